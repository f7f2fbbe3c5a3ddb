// The reader of the practice software's small XML files. It builds no
// document tree: every element that holds only text yields a line
// "tag=value" with the value entity-decoded, in file order, and an
// element that holds elements is walked into. How the document is laid out
// in lines does not change what it reads: the declaration on a line of its
// own, on the root's line or missing, every element on one line, a value on
// a line of its own, lines ending in LF, CR or CR LF. A value written in
// braces is returned as it stands, braces included; attributes stay part of
// the tag.
//
// Text is Windows-1252. Lengths are explicit throughout: a value holding the
// character 0 (from "&#0;") keeps it and everything after it.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/textwerkzeuge.h"

// The whole text of the file in Windows-1252, read as XmlLesen reads it (a
// byte-order mark selects UTF-8 or UTF-16, otherwise the bytes are taken as
// they are). False, `text` unchanged, when the path names no regular file (a
// folder, a pipe, a device) or the file cannot be opened or read; a pipe
// answers at once. Never throws.
bool DateiTextLesen(const std::string& dateiname, std::string& text);

// Clears `zeilen`, then, when the file can be read, adds the lines of its
// text as XmlTextZerlegen gives them. The file is read like the class library
// read text files: a byte-order mark selects UTF-8 or UTF-16 (little or big
// endian), otherwise the bytes are Windows-1252; characters the code page
// lacks become "?".
void XmlLesen(const std::string& dateiname, Ttextfeld& zeilen);

// What a text is to the reader besides its lines.
enum class XmlStand {
  keinXml,      // a whole document by XmlWurzelGeschlossen, but one the reader
                // cannot take as written: text outside the elements of text
                // (before or after the root, or beside the elements of an
                // element), a second root, a closing tag without its opening
                // one, an element left open, or a CDATA section
  abgebrochen,  // not a whole document: its root element does not close
                // (XmlWurzelGeschlossen), or no root element begins at all
  ganz          // its root element closes, and the reader takes its lines
};

// The lines of a text (a file already read with DateiTextLesen): one
// tag + "=" + value for every element that holds only text, in text order;
// an element without text, or with blanks alone, gives none ("<a></a>" reads
// as "<a>", a line break and "</a>" do). The value is the element's text entity-decoded ("&amp;amp;"
// counts as "&amp;"); a value or tag that runs over lines reads as on one
// line (every run of blanks and line breaks that holds a line break one
// blank, the ends trimmed), one within a line stays as written. Comments and
// processing instructions are passed over, the declaration at the start
// (ending with its "?>", or else with its line) too. The lines are given
// whatever the result; the result tells a text the reader takes as written
// from one that is not a whole document, as a file read while it is still
// being written is (nothing at all, blanks, the declaration alone or cut
// inside it, or cut anywhere before the root's closing tag ends), and from a
// whole one it cannot take as written.
XmlStand XmlTextZerlegen(const std::string& text, Ttextfeld& zeilen);

// Whether the root element of the text closes. The root is the first element
// after the declaration ("<?xml ... ?>"; other processing instructions,
// comments and "<!...>" declarations before it are passed over). It closes
// with its own closing tag (names without regard to case; elements of the
// same name inside it are counted), or as an empty-element tag ("<liste/>").
// False when no root element begins, or when the text ends inside its start
// tag, its content or before its closing tag's ">". What follows the closing
// tag is not looked at.
bool XmlWurzelGeschlossen(std::string_view text);

// Takes the element at the front of one line off: true when one was taken,
// and `zeile` then holds the rest after the element's closing ">". `tag` is
// the text of the opening tag (attributes included), `wert` the decoded text
// up to the next "<". False for a blank line, a line not beginning with "<"
// after trimming, or a missing ">" or "<"; `tag` and `wert` may then be set
// already, and `zeile` is left trimmed or partly consumed.
bool XmlZeileZerlegen(std::string& zeile, std::string& tag, std::string& wert);

// Decodes the entities of a value: "&#N;" with a decimal (or "$"/"x" hex)
// number from 0 to 255 becomes that byte; the names LT, GT, LI, RE, AMP, QUOT,
// APOS and NBSP (without regard to case) become "<", ">", "{", "}", "&", the
// double quote, "'" and a blank. An "&" without ";" among the next seven
// bytes, and any other entity, is copied unchanged.
std::string XmlEntitaetenDekodieren(std::string_view text);

// True when the text is empty after trimming.
bool XmlIstLeer(std::string_view text);

// The letters a to z turned into A to Z; all other bytes unchanged.
std::string AsciiGross(std::string_view text);
