// The reader of the practice software's small XML files, on top of the XML
// parser expat. A file reads as its writer meant it, the way practice
// programs write these files: its encoding by its byte-order mark, else by
// the label its declaration names, else UTF-8 where that fits its bytes and
// Windows-1252 where not; the reader's entities in any letter case and an
// unknown one kept as written; nothing fetched from outside the file (see
// XmlZerlegen). Whitespace, attributes, comments, processing instructions,
// character references and CDATA sections read as XML means them. What the
// engine takes of a document is its own rule: every element that holds no
// element gives a line "name=value" in document order, its value the
// element's character data with XML white space collapsed; an element that
// holds elements is walked into, and character data beside its elements is
// no value. Attributes never change a name or a value. A value written in
// braces is returned as it stands, braces included.
//
// Text is Windows-1252: names and values are converted from the parser's
// UTF-8 with the platform's one table (platform/cp1252.h); a character the
// code page lacks becomes "?" (a character reference to one stays as
// written).
#pragma once

#include <cstddef>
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
  nichtWohlgeformt,  // not well-formed XML at some place before its end,
                     // or bytes that are no text in its encoding
  abgelehnt,         // not read, well-formed or not: larger than
                     // kXmlGroessteDatei bytes, elements nested deeper than
                     // kXmlGroessteTiefe, character data past
                     // kXmlGroessterText bytes, a reference to an external
                     // entity (a file elsewhere, never fetched), an encoding
                     // label no encoding answers to
};

// The bounds past which a document is not read (XmlStand::abgelehnt). A
// practice file holds some hundred elements two or three deep in a few
// kilobytes; these bounds are far beyond any such file and keep the memory a
// document can take to some ten megabytes.
inline constexpr std::size_t kXmlGroessteDatei = 16u << 20;  // bytes of the file
inline constexpr std::size_t kXmlGroessteTiefe = 256;        // elements open at once
inline constexpr std::size_t kXmlGroessterText = 64u << 20;  // bytes of character data, entities expanded

// Where and why a document is not whole: the line and column (from 1) and
// the reason, in expat's English words for what XML refuses, in German
// (Windows-1252) for what this reader refuses.
struct XmlFehler {
  unsigned long zeile = 0;
  unsigned long spalte = 0;
  std::string grund;
};

// The lines of a document's bytes (the file's bytes as they are, not
// converted): one name + "=" + value for every element that holds no
// element, in document order; an element whose value is empty gives none.
//
// The encoding: a byte-order mark says UTF-8, UTF-16 LE or BE, whatever the
// declaration says (and so do the bytes "<?" in UTF-16 without a mark).
// Else the declaration's label as the Encoding Standard reads it
// (plattform::KodierungDesEtiketts): "ISO-8859-1", "latin1", "US-ASCII",
// "ascii" name Windows-1252 and read 0x84 as the low quotation mark;
// "ISO-8859-15" its own encoding, and so every encoding the standard knows,
// through iconv; a label it does not know, or one of its "replacement"
// encodings, is not read (abgelehnt). A label "UTF-8", a UTF-16 label (which
// a declaration read in single bytes cannot mean) and no label at all give
// UTF-8 when the bytes are UTF-8 throughout and Windows-1252 when not, as a
// Windows program that writes "<?xml version="1.0"?>" over its code page
// means. The declaration is the reader's alone: its version and
// "standalone" change nothing, and it may be written in capitals.
//
// The value is the element's character data (references and CDATA sections
// resolved) taken as XML Schema takes a value whose white space is
// "collapse", as it is for every number: the white space at either end
// (blanks, tabs, CR, LF) is dropped and every run of it inside is one blank.
// So "<p102-1>\t98,40\t</p102-1>", a value on a line of its own and
// `<p102-1 w="EUR">98,40</p102-1>` all read "p102-1=98,40".
//
// Entities: the five of XML, "li" ("{"), "re" ("}") and "nbsp" (a blank,
// collapsed like any other) in any letter case; "&amp;amp;" (any case) is
// one "&", as a writer that escapes twice means it. A character reference
// to U+0080..U+009F is the Windows-1252 character of that byte ("&#150;" a
// dash), as HTML reads it; one to a character the code page lacks stays as
// written ("&#300;"). An entity the document declares reads as declared; a
// name declared nowhere stays as written ("&foo;"). An "&" that begins no
// reference (no name or "#" number before a ";": "Meier & Sohn",
// "A&B", "&;", "&#65" without ";") reads as written, as practice programs
// write it, and so does a character reference to a character XML does not
// allow ("&#0;", "&#1;", "&#xFFFE;"), in character data and in attribute
// values; "&#X41;" reads as "&#x41;", as HTML reads it. "]]>" in character
// data reads as written. Comments, CDATA sections, processing instructions
// and the DOCTYPE read as XML reads them. Nothing outside the
// file is read: an external DTD or parameter entity counts as empty, and a
// reference to an external general entity in the text makes the document
// abgelehnt, naming the entity and its file.
//
// `zeilen` is cleared first; it holds the lines of a whole document only
// (empty otherwise). `fehler`, when given, says where and why a document
// that is not whole failed.
XmlStand XmlZerlegen(std::string_view bytes, Ttextfeld& zeilen, XmlFehler* fehler = nullptr);
