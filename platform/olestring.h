// OLE strings: length-prefixed UTF-16 texts that cross the library borders.
// Layout as Windows hosts expect it: a 32-bit byte count, the UTF-16 code
// units, a terminating zero unit; the pointer points at the first unit. The
// callee allocates answers with OleStringAnlegen, the caller frees them with
// OleStringFreigeben (which accepts a null pointer). A null pointer reads as
// the empty text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plattform {

using OleString = char16_t*;

OleString OleStringAnlegen(std::u16string_view text);
// Allocates room for `einheiten` units, zero-filled, for callers that fill it.
OleString OleStringAnlegenLeer(std::uint32_t einheiten);
void OleStringFreigeben(OleString s);
// Number of UTF-16 units; 0 for a null pointer.
std::uint32_t OleStringLaenge(const char16_t* s);
std::u16string_view OleStringAnsicht(const char16_t* s);

// Conversions for the engine's Windows-1252 text.
OleString OleStringAusAnsi(std::string_view ansi);
std::string OleStringZuAnsi(const char16_t* s);

}  // namespace plattform
