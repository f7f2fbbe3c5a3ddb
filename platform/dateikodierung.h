// The encoding of a text file as the platform's string lists read it: a
// byte-order mark at the start selects UTF-8 (EF BB BF), UTF-16 little endian
// (FF FE) or UTF-16 big endian (FE FF); a file without one is in the system
// ANSI code page, Windows-1252. Reading turns such a file into the program's
// Windows-1252 text (characters the code page lacks become "?"); writing
// turns the text back into the encoding it came in, with its mark, so that a
// file read and written again keeps its encoding.
#pragma once

#include <string>
#include <string_view>

namespace plattform {

enum class Dateikodierung { ansi, utf8, utf16le, utf16be };

// The encoding the file's first bytes select.
Dateikodierung KodierungErkennen(std::string_view bytes);

// The file's text without its mark, in Windows-1252; `kodierung` receives the
// encoding found. A UTF-16 file of an odd length loses its last byte.
std::string DateitextLesen(std::string_view bytes, Dateikodierung& kodierung);
std::string DateitextLesen(std::string_view bytes);

// The file's text without its mark as UTF-8, with every character it holds
// (a file without mark: its Windows-1252 bytes converted).
std::string DateitextAlsUtf8(std::string_view bytes);

// The bytes of a file in `kodierung` that holds the Windows-1252 text `ansi`,
// its mark first.
std::string DateitextSchreiben(std::string_view ansi, Dateikodierung kodierung);

}  // namespace plattform
