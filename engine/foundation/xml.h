// The reader of the practice software's small XML files, on top of the XML
// parser expat. A file is read as XML defines it: its encoding from its
// byte-order mark or its declaration (UTF-8 without either), whitespace,
// attributes, comments, processing instructions, the five predefined
// entities, character references and CDATA sections as XML means them. What
// the engine takes of a document is its own rule: every element that holds
// no element gives a line "name=value" in document order, its value the
// element's character data with XML white space collapsed (see
// XmlZerlegen); an element that holds elements is walked into, and character
// data beside its elements is no value. Attributes never change a name or a
// value. A value written in braces is returned as it stands, braces included.
//
// Text is Windows-1252: names and values are converted from the parser's
// UTF-8 with the platform's one table (platform/cp1252.h); a character the
// code page lacks becomes "?".
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/textwerkzeuge.h"

// The whole text of a (non-XML) practice file in Windows-1252: a byte-order
// mark selects UTF-8 or UTF-16, otherwise the bytes are taken as they are.
// False, `text` unchanged, when the path names no regular file (a folder, a
// pipe, a device) or the file cannot be opened or read; a pipe answers at
// once. Never throws.
bool DateiTextLesen(const std::string& dateiname, std::string& text);

// The same conversion for bytes already read.
std::string TextAusBytes(std::string_view bytes);

// What a document is to the reader.
enum class XmlStand {
  ganz,              // well-formed: its lines are read
  abgebrochen,       // the bytes end before the document does: nothing at
                     // all, blanks, the declaration alone, or cut anywhere
                     // before the root's closing tag ends (a file read while
                     // it is being written)
  nichtWohlgeformt,  // not well-formed XML at some place before its end
};

// Where and why a document is not well-formed: the line and column (from 1)
// the parser names, and its reason.
struct XmlFehler {
  unsigned long zeile = 0;
  unsigned long spalte = 0;
  std::string grund;
};

// The lines of a document's bytes (the file's bytes as they are, not
// converted): one name + "=" + value for every element that holds no
// element, in document order; an element whose value is empty gives none.
// The value is the element's character data (references and CDATA sections
// resolved) taken as XML Schema takes a value whose white space is
// "collapse", as it is for every number: the white space at either end
// (blanks, tabs, CR, LF) is dropped and every run of it inside is one blank.
// So "<p102-1>\t98,40\t</p102-1>", a value on a line of its own and
// `<p102-1 w="EUR">98,40</p102-1>` all read "p102-1=98,40". Encodings the
// reader knows: UTF-8, UTF-16 (by mark or declaration), ISO-8859-1, US-ASCII
// and Windows-1252 (declared "windows-1252" or "cp1252"); any other declared
// encoding makes the document not well-formed. `zeilen` is cleared first; it
// holds the lines of a whole document only (empty otherwise). `fehler`, when
// given, says where a document that is not whole failed.
XmlStand XmlZerlegen(std::string_view bytes, Ttextfeld& zeilen, XmlFehler* fehler = nullptr);

// Clears `zeilen`, then, when the file is a regular file that can be read and
// a whole document, adds its lines (XmlZerlegen).
void XmlLesen(const std::string& dateiname, Ttextfeld& zeilen);
