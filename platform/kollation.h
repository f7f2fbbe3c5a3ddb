// Case folding and the collation that stands in for the user's locale.
// All texts are Windows-1252. "Without regard to case" folds the ASCII letters
// and the umlauts (ä/Ä, ö/Ö, ü/Ü); nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plattform {

namespace detail {
// Folding tables: ASCII letters and the three umlauts, all else unchanged.
constexpr std::array<unsigned char, 256> FaltTabelle(bool gross) {
  std::array<unsigned char, 256> t{};
  for (int b = 0; b < 256; ++b) {
    int z = b;
    if (gross && ((b >= 'a' && b <= 'z') || b == 0xE4 || b == 0xF6 || b == 0xFC)) z = b - 32;
    if (!gross && ((b >= 'A' && b <= 'Z') || b == 0xC4 || b == 0xD6 || b == 0xDC)) z = b + 32;
    t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(z);
  }
  return t;
}
inline constexpr std::array<unsigned char, 256> kGross = FaltTabelle(true);
inline constexpr std::array<unsigned char, 256> kKlein = FaltTabelle(false);
}  // namespace detail

// Inline: lookups in rule tables fold case for every row they pass.
inline char GrossZeichen(char c) { return static_cast<char>(detail::kGross[static_cast<unsigned char>(c)]); }
inline char KleinZeichen(char c) { return static_cast<char>(detail::kKlein[static_cast<unsigned char>(c)]); }
std::string Gross(std::string_view text);
std::string Klein(std::string_view text);

// Byte-wise comparison of the case-folded texts: < 0, 0, > 0.
int VergleichOhneFall(std::string_view a, std::string_view b);
inline bool GleichOhneFall(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && GrossZeichen(a[i]) != GrossZeichen(b[i])) return false;
  return true;
}

// The text tests of the whole code base. Each comes as a pair: the plain name
// compares exactly, the name ending in "OhneFall" compares without regard to
// case (ASCII letters and umlauts). All take the text under test first.

inline bool Gleich(std::string_view a, std::string_view b) { return a == b; }

// True when `text` begins with `anfang`; an empty `anfang` begins every text.
inline bool BeginntMit(std::string_view text, std::string_view anfang) { return text.starts_with(anfang); }
inline bool BeginntMitOhneFall(std::string_view text, std::string_view anfang) {
  return text.size() >= anfang.size() && GleichOhneFall(text.substr(0, anfang.size()), anfang);
}

// True when `text` ends with `ende`; an empty `ende` ends every text.
inline bool EndetMit(std::string_view text, std::string_view ende) { return text.ends_with(ende); }
inline bool EndetMitOhneFall(std::string_view text, std::string_view ende) {
  return text.size() >= ende.size() && GleichOhneFall(text.substr(text.size() - ende.size()), ende);
}

// True when `teil` occurs in `text`; an empty `teil` occurs in no text.
inline bool Enthaelt(std::string_view text, std::string_view teil) {
  return !teil.empty() && text.find(teil) != std::string_view::npos;
}
bool EnthaeltOhneFall(std::string_view text, std::string_view teil);

// True when `text` equals one of `auswahl`.
inline bool GleichEinem(std::string_view text, std::initializer_list<std::string_view> auswahl) {
  for (std::string_view a : auswahl)
    if (text == a) return true;
  return false;
}
// Inline: the rules test entries against short lists of codes everywhere, and
// inlined the lengths and letters of the codes are known where it is called.
inline bool GleichEinemOhneFall(std::string_view text, std::initializer_list<std::string_view> auswahl) {
  for (std::string_view a : auswahl)
    if (GleichOhneFall(text, a)) return true;
  return false;
}

// The word sort of the German locale, the same on every machine. First pass:
// "-" and "'" are ignored; punctuation and symbols sort before digits, digits
// before letters; letters compare without regard to case, umlauts and other
// accented letters as their base letters, "ß" as "ss". Ties are broken by the
// accents, then lower case before upper case, then by the plain bytes.
int Kollation(std::string_view a, std::string_view b);

// The same without the case tie-break: texts that differ only in case compare
// equal unless their bytes differ after folding.
int KollationOhneFall(std::string_view a, std::string_view b);

// A byte string whose plain byte order is the order of Kollation (mitFall) or
// KollationOhneFall: for sorting many texts, compute each key once.
std::string KollationsSchluessel(std::string_view text, bool mitFall);

}  // namespace plattform
