#include "platform/olestring.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/cp1252.h"

namespace plattform {

namespace {

// A string block of `einheiten` units with its length in front and the
// closing zero unit written; the units themselves are zero when `nullen`,
// otherwise left for the caller to fill.
OleString Block(std::uint32_t einheiten, bool nullen) {
  const std::size_t bytes = sizeof(std::uint32_t) + (static_cast<std::size_t>(einheiten) + 1) * sizeof(char16_t);
  auto* block = static_cast<unsigned char*>(nullen ? std::calloc(1, bytes) : std::malloc(bytes));
  if (block == nullptr) throw std::bad_alloc();
  const std::uint32_t laenge = einheiten * static_cast<std::uint32_t>(sizeof(char16_t));
  std::memcpy(block, &laenge, sizeof laenge);
  auto* s = reinterpret_cast<OleString>(block + sizeof(std::uint32_t));
  s[einheiten] = u'\0';
  return s;
}

}  // namespace

OleString OleStringAnlegenLeer(std::uint32_t einheiten) { return Block(einheiten, true); }

OleString OleStringAnlegen(std::u16string_view text) {
  OleString s = Block(static_cast<std::uint32_t>(text.size()), false);
  if (!text.empty()) std::memcpy(s, text.data(), text.size() * sizeof(char16_t));
  return s;
}

void OleStringFreigeben(OleString s) {
  if (s == nullptr) return;
  std::free(reinterpret_cast<unsigned char*>(s) - sizeof(std::uint32_t));
}

std::uint32_t OleStringLaenge(const char16_t* s) {
  if (s == nullptr) return 0;
  std::uint32_t laenge = 0;
  std::memcpy(&laenge, reinterpret_cast<const unsigned char*>(s) - sizeof(std::uint32_t), sizeof laenge);
  return laenge / static_cast<std::uint32_t>(sizeof(char16_t));
}

std::u16string_view OleStringAnsicht(const char16_t* s) {
  if (s == nullptr) return {};
  return {s, OleStringLaenge(s)};
}

OleString OleStringAusAnsi(std::string_view ansi) {
  // Converted straight into the block: every unit is written, so it is not
  // zero-filled first.
  OleString s = Block(static_cast<std::uint32_t>(ansi.size()), false);
  Cp1252ZuUtf16Schreiben(ansi, s);
  return s;
}

std::string OleStringZuAnsi(const char16_t* s) { return Utf16ZuCp1252(OleStringAnsicht(s)); }

}  // namespace plattform
