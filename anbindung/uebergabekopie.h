// Where the copy of a finding file is written for a hand-over. When the
// result file cannot be written, the main program saves its results into the
// hand-over file, that is, into this copy; a copy that holds them is never
// written over: the new copy goes under the next free name beside it
// ("Meier Anna.PLAVO", then "Meier Anna-2.PLAVO", "Meier Anna-3.PLAVO", ...).
// Paths are the file system's bytes.
#pragma once

#include <map>
#include <string>
#include <string_view>

// True when the INI text holds a section that only the main program's
// hand-back writes: [Regelversorgung], [BEMA], [GOZ], [Festzuschuss] or
// [Gleich-Anders] (names without regard to case). A byte-order mark selects
// the text's encoding.
bool HaeltErgebnisse(std::string_view text);

// The `nummer`-th name of the copy `kopie`: 1 gives `kopie`; a higher number
// is put before the extension of the file name with a "-" ("-2"), or after a
// name without one. Where that name is longer than the folder takes (its
// limit of name length, 255 bytes on the usual file systems), the stem is
// shortened to fit, never inside a UTF-8 character (an extension too long
// for that: the name with its extension), so that every number still gives
// a name of its own. Empty when `kopie` is empty or `nummer` is below 1.
std::string KopieDatei(const std::string& kopie, int nummer);

// The highest number KopieDatei is asked for by KopieWaehlen.
constexpr int kHoechsteKopie = 9999;

// What a window wrote last to each copy path, byte for byte.
using GeschriebeneKopien = std::map<std::string, std::string>;

// The path the copy `text` is to be written to: the first name of
// KopieDatei(kopie, 1, 2, ...) under which nothing lies, or something other
// than a regular file (the write refuses a folder or a pipe and says so), or a
// regular file that may be written over: one holding `text` already, one
// holding exactly what `geschrieben` says was written there last, or, for a
// file `geschrieben` does not know, one that does not HaeltErgebnisse. A file
// that cannot be read is kept. Empty when `kopie` is empty or no name of the
// first kHoechsteKopie is free.
std::string KopieWaehlen(const std::string& kopie, std::string_view text, const GeschriebeneKopien& geschrieben);
