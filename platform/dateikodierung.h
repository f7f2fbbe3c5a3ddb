// The encoding of a text file as the platform's string lists read it: a
// byte-order mark at the start selects UTF-8 (EF BB BF), UTF-16 little endian
// (FF FE) or UTF-16 big endian (FE FF); a file without one is in the system
// ANSI code page, Windows-1252. Reading turns such a file into the program's
// Windows-1252 text (characters the code page lacks become "?"). The
// faithful form loses nothing: a file with a mark is read as UTF-8, so that
// lines a reader passes on unchanged keep every byte, and is written back in
// the encoding it came in, with its mark.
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

// The file's text without its mark in a form that keeps every character: a
// file without a mark gives its Windows-1252 bytes as they stand, a file with
// one gives UTF-8 (a UTF-8 file its bytes as they stand, invalid ones too; a
// UTF-16 file converted, a lone surrogate as the three bytes of its value,
// ED A0 80 to ED BF BF, which lenient UTF-8 readers take as one invalid
// character). A UTF-16 file's odd last byte is no character and not in the
// text (DateitextUngeradesEnde). `kodierung` receives the encoding.
std::string DateitextGetreuLesen(std::string_view bytes, Dateikodierung& kodierung);

// The odd last byte of a UTF-16 file, half a character, which the text does
// not hold; empty for any other file.
std::string DateitextUngeradesEnde(std::string_view bytes);

// The bytes of a file in `kodierung`, its mark first, that holds `text` in
// the form DateitextGetreuLesen gives for that encoding. A text read and
// written again, followed by DateitextUngeradesEnde, comes back byte for
// byte in every encoding.
std::string DateitextGetreuSchreiben(std::string_view text, Dateikodierung kodierung);

}  // namespace plattform
