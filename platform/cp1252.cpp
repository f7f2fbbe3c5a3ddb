#include "platform/cp1252.h"

#include <algorithm>
#include <array>

namespace plattform {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the table is Latin-1.
constexpr char16_t kObereSteuerzone[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void Utf8Anhaengen(std::string& aus, char32_t c) {
  if (c < 0x80) {
    aus.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    aus.push_back(static_cast<char>(0xC0 | (c >> 6)));
    aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    aus.push_back(static_cast<char>(0xE0 | (c >> 12)));
    aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    aus.push_back(static_cast<char>(0xF0 | (c >> 18)));
    aus.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at `pos`; false on an invalid one (the position
// then moves on by one byte). With `surrogate`, the three bytes of a
// surrogate's value (ED A0 80 to ED BF BF) are read as that unit.
bool Utf8Lesen(std::string_view s, std::size_t& pos, char32_t& c, bool surrogate = false) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  const std::size_t laenge = Utf8Sequenzlaenge(b0);
  if (laenge == 0) {
    ++pos;
    return false;
  }
  // The lead byte's own bits of the code point.
  static constexpr unsigned kMaske[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  c = b0 & kMaske[laenge];
  const int folge = static_cast<int>(laenge) - 1;
  if (pos + static_cast<std::size_t>(folge) >= s.size()) {
    ++pos;
    return false;
  }
  for (int i = 1; i <= folge; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    if (!IstUtf8Folgebyte(b)) {
      ++pos;
      return false;
    }
    c = (c << 6) | (b & 0x3Fu);
  }
  static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  pos += static_cast<std::size_t>(folge) + 1;
  if (c < kMinimum[folge] || c > 0x10FFFF || (!surrogate && c >= 0xD800 && c <= 0xDFFF)) return false;
  return true;
}

// Calls `zeichen` with every code point of the UTF-8 text, with "?" for each
// invalid sequence; with `surrogate`, a surrogate's three bytes give that
// unit (Utf8Lesen).
template <typename F>
void Utf8Zeichenweise(std::string_view utf8, F zeichen, bool surrogate = false) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = 0;
    if (!Utf8Lesen(utf8, pos, c, surrogate)) c = U'?';
    zeichen(c);
  }
}

// The code point at `i`; a surrogate pair is joined (`i` then stands on its
// second half), a lone surrogate comes back as it is.
char32_t Utf16Lesen(std::u16string_view s, std::size_t& i) {
  char32_t c = s[i];
  if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
    c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00u);
    ++i;
  }
  return c;
}

// The UTF-16 unit of every byte, for converting whole texts.
constexpr std::array<char16_t, 256> Utf16Tabelle() {
  std::array<char16_t, 256> t{};
  for (unsigned b = 0; b < 256; ++b) {
    t[b] = static_cast<char16_t>(b >= 0x80 && b < 0xA0 ? kObereSteuerzone[b - 0x80] : b);
  }
  return t;
}
constexpr std::array<char16_t, 256> kUtf16 = Utf16Tabelle();

// The bytes 0x80..0x9F by their code points, sorted by code point, for the
// way back from a code point to its byte.
struct Rueckweg {
  char16_t zeichen;
  unsigned char byte;
};

constexpr std::array<Rueckweg, 32> Rueckwege() {
  std::array<Rueckweg, 32> t{};
  for (unsigned i = 0; i < 32; ++i) t[i] = {kObereSteuerzone[i], static_cast<unsigned char>(0x80 + i)};
  std::sort(t.begin(), t.end(), [](const Rueckweg& a, const Rueckweg& b) { return a.zeichen < b.zeichen; });
  return t;
}
constexpr std::array<Rueckweg, 32> kZurueck = Rueckwege();

// The byte of every code point up to the highest one the code page has
// (U+2122), "?" where it has none.
constexpr std::size_t kTabellenEnde = 0x2123;
constexpr std::array<unsigned char, kTabellenEnde> Cp1252Tabelle() {
  std::array<unsigned char, kTabellenEnde> t{};
  for (std::size_t c = 0; c < kTabellenEnde; ++c) {
    t[c] = static_cast<unsigned char>(c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? c : '?');
  }
  for (unsigned b = 0x80; b < 0xA0; ++b) t[kObereSteuerzone[b - 0x80]] = static_cast<unsigned char>(b);
  return t;
}
constexpr std::array<unsigned char, kTabellenEnde> kNachCp1252 = Cp1252Tabelle();
static_assert(std::ranges::max(kObereSteuerzone) == kTabellenEnde - 1);

}  // namespace

char32_t Cp1252ZuUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kObereSteuerzone[byte - 0x80];
  return byte;
}

bool UnicodeZuCp1252(char32_t zeichen, unsigned char& byte) {
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
    byte = static_cast<unsigned char>(zeichen);
    return true;
  }
  const auto* stelle = std::lower_bound(kZurueck.begin(), kZurueck.end(), zeichen,
                                        [](const Rueckweg& r, char32_t c) { return r.zeichen < c; });
  if (stelle == kZurueck.end() || stelle->zeichen != zeichen) return false;
  byte = stelle->byte;
  return true;
}

std::string Cp1252ZuUtf8(std::string_view ansi) {
  std::string aus;
  aus.reserve(ansi.size() + ansi.size() / 8);
  for (char ch : ansi) Utf8Anhaengen(aus, Cp1252ZuUnicode(static_cast<unsigned char>(ch)));
  return aus;
}

void Cp1252ZuUtf16Schreiben(std::string_view ansi, char16_t* ziel) {
  // Runs of 16 ASCII bytes, the usual case, are widened without the table.
  constexpr std::size_t kLauf = 16;
  const auto* quelle = reinterpret_cast<const unsigned char*>(ansi.data());
  const std::size_t n = ansi.size();
  std::size_t i = 0;
  for (; i + kLauf <= n; i += kLauf) {
    unsigned char hoch = 0;
    for (std::size_t k = 0; k < kLauf; ++k) hoch |= quelle[i + k];
    if ((hoch & 0x80) == 0) {
      for (std::size_t k = 0; k < kLauf; ++k) ziel[i + k] = static_cast<char16_t>(quelle[i + k]);
    } else {
      for (std::size_t k = 0; k < kLauf; ++k) ziel[i + k] = kUtf16[quelle[i + k]];
    }
  }
  for (; i < n; ++i) ziel[i] = kUtf16[quelle[i]];
}

std::u16string Cp1252ZuUtf16(std::string_view ansi) {
  std::u16string aus(ansi.size(), u'\0');
  Cp1252ZuUtf16Schreiben(ansi, aus.data());
  return aus;
}

std::string Utf8ZuCp1252(std::string_view utf8) {
  std::string aus;
  aus.reserve(utf8.size());
  Utf8Zeichenweise(utf8, [&aus](char32_t c) {
    unsigned char b = '?';
    if (!UnicodeZuCp1252(c, b)) b = '?';
    aus.push_back(static_cast<char>(b));
  });
  return aus;
}

bool Utf8ZuCp1252Streng(std::string_view utf8, std::string& ansi, std::size_t& fehlerstelle) {
  ansi.clear();
  ansi.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t anfang = pos;
    char32_t c = 0;
    unsigned char b = 0;
    if (!Utf8Lesen(utf8, pos, c) || !UnicodeZuCp1252(c, b)) {
      fehlerstelle = anfang;
      return false;
    }
    ansi.push_back(static_cast<char>(b));
  }
  return true;
}

std::size_t Utf8Sequenzlaenge(unsigned char byte) {
  if (byte < 0x80) return 1;
  if ((byte & 0xE0) == 0xC0) return 2;
  if ((byte & 0xF0) == 0xE0) return 3;
  if ((byte & 0xF8) == 0xF0) return 4;
  return 0;
}

bool IstUtf8Folgebyte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IstUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    char32_t c = 0;
    if (!Utf8Lesen(bytes, pos, c)) return false;
  }
  return true;
}

std::string Utf16ZuCp1252(std::u16string_view utf16) {
  // Every unit gives at most one byte: the text is written in place and cut
  // to its length at the end. A unit below the table's end is looked up
  // without a branch on its value: packed answers travel as one byte per unit
  // and their bytes are spread evenly over the code page, so a test per unit
  // would be guessed wrong for about every other one.
  std::string aus(utf16.size(), '\0');
  char* ziel = aus.data();
  const std::size_t n = utf16.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t einheit = utf16[i];
    if (einheit < kNachCp1252.size()) {
      *ziel++ = static_cast<char>(kNachCp1252[einheit]);
      continue;
    }
    // Beyond the table no unit has a byte; a surrogate pair is one character.
    Utf16Lesen(utf16, i);
    *ziel++ = '?';
  }
  aus.resize(static_cast<std::size_t>(ziel - aus.data()));
  return aus;
}

namespace {

// UTF-16 to UTF-8; a lone surrogate as the three bytes of its value when
// `getreu`, else as "?".
std::string Utf16NachUtf8(std::u16string_view utf16, bool getreu) {
  std::string aus;
  aus.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char32_t c = Utf16Lesen(utf16, i);
    Utf8Anhaengen(aus, !getreu && c >= 0xD800 && c <= 0xDFFF ? U'?' : c);
  }
  return aus;
}

// UTF-8 to UTF-16; with `getreu`, a surrogate's three bytes give that unit.
std::u16string Utf8NachUtf16(std::string_view utf8, bool getreu) {
  std::u16string aus;
  aus.reserve(utf8.size());
  Utf8Zeichenweise(
      utf8,
      [&aus](char32_t c) {
        if (c >= 0x10000) {
          aus.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
          aus.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
          aus.push_back(static_cast<char16_t>(c));
        }
      },
      getreu);
  return aus;
}

}  // namespace

std::string Utf16ZuUtf8(std::u16string_view utf16) { return Utf16NachUtf8(utf16, false); }
std::string Utf16ZuUtf8Getreu(std::u16string_view utf16) { return Utf16NachUtf8(utf16, true); }
std::u16string Utf8ZuUtf16(std::string_view utf8) { return Utf8NachUtf16(utf8, false); }
std::u16string Utf8ZuUtf16Getreu(std::string_view utf8) { return Utf8NachUtf16(utf8, true); }

}  // namespace plattform
