#include "platform/dateikodierung.h"

#include "platform/cp1252.h"

namespace plattform {
namespace {

constexpr std::string_view kMarkeUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kMarkeUtf16le = "\xFF\xFE";
constexpr std::string_view kMarkeUtf16be = "\xFE\xFF";

std::string_view Marke(Dateikodierung kodierung) {
  switch (kodierung) {
    case Dateikodierung::utf8: return kMarkeUtf8;
    case Dateikodierung::utf16le: return kMarkeUtf16le;
    case Dateikodierung::utf16be: return kMarkeUtf16be;
    case Dateikodierung::ansi: break;
  }
  return {};
}

std::u16string Utf16Einheiten(std::string_view bytes, bool bigEndian) {
  std::u16string aus;
  aus.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    aus.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
  }
  return aus;
}

void Utf16Anhaengen(std::string& aus, std::u16string_view einheiten, bool bigEndian) {
  aus.reserve(aus.size() + 2 * einheiten.size());
  for (char16_t c : einheiten) {
    const char hoch = static_cast<char>(c >> 8), tief = static_cast<char>(c & 0xFF);
    if (bigEndian) aus += {hoch, tief};
    else aus += {tief, hoch};
  }
}

// UTF-16 units as UTF-8 that gives the same units back: a surrogate pair
// becomes its code point's four bytes, every other unit the bytes of its
// value, a lone surrogate too (three bytes ED A0 80 to ED BF BF, which no
// valid UTF-8 text holds and lenient readers take as one invalid character).
std::string Utf16GetreuZuUtf8(std::u16string_view einheiten) {
  std::string aus;
  aus.reserve(einheiten.size());
  for (std::size_t i = 0; i < einheiten.size(); ++i) {
    char32_t c = einheiten[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < einheiten.size() && einheiten[i + 1] >= 0xDC00 &&
        einheiten[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (einheiten[i + 1] - 0xDC00u);
      ++i;
    }
    if (c < 0x80) {
      aus += static_cast<char>(c);
    } else if (c < 0x800) {
      aus += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      aus += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      aus += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return aus;
}

// The way back: UTF-8 to UTF-16 units, the three bytes of a lone surrogate
// to that unit. Any other invalid sequence becomes "?" per byte.
std::u16string Utf8GetreuZuUtf16(std::string_view text) {
  std::u16string aus;
  aus.reserve(text.size());
  const auto folge = [&](std::size_t pos) { return pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80; };
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    char32_t c = 0;
    std::size_t laenge = 0;
    if (b0 < 0x80) {
      c = b0;
      laenge = 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF && folge(pos + 1)) {
      c = (b0 & 0x1Fu) << 6 | (static_cast<unsigned char>(text[pos + 1]) & 0x3Fu);
      laenge = 2;
    } else if ((b0 & 0xF0) == 0xE0 && folge(pos + 1) && folge(pos + 2)) {
      c = (b0 & 0x0Fu) << 12 | (static_cast<unsigned char>(text[pos + 1]) & 0x3Fu) << 6 |
          (static_cast<unsigned char>(text[pos + 2]) & 0x3Fu);
      laenge = c >= 0x800 ? 3 : 0;
    } else if (b0 >= 0xF0 && b0 <= 0xF4 && folge(pos + 1) && folge(pos + 2) && folge(pos + 3)) {
      c = (b0 & 0x07u) << 18 | (static_cast<unsigned char>(text[pos + 1]) & 0x3Fu) << 12 |
          (static_cast<unsigned char>(text[pos + 2]) & 0x3Fu) << 6 | (static_cast<unsigned char>(text[pos + 3]) & 0x3Fu);
      laenge = c >= 0x10000 && c <= 0x10FFFF ? 4 : 0;
    }
    if (laenge == 0) {
      aus.push_back(u'?');
      ++pos;
      continue;
    }
    pos += laenge;
    if (c >= 0x10000) {
      aus.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      aus.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      aus.push_back(static_cast<char16_t>(c));
    }
  }
  return aus;
}

bool Utf16(Dateikodierung kodierung) {
  return kodierung == Dateikodierung::utf16le || kodierung == Dateikodierung::utf16be;
}

}  // namespace

Dateikodierung KodierungErkennen(std::string_view bytes) {
  if (bytes.starts_with(kMarkeUtf8)) return Dateikodierung::utf8;
  if (bytes.starts_with(kMarkeUtf16le)) return Dateikodierung::utf16le;
  if (bytes.starts_with(kMarkeUtf16be)) return Dateikodierung::utf16be;
  return Dateikodierung::ansi;
}

std::string DateitextLesen(std::string_view bytes, Dateikodierung& kodierung) {
  kodierung = KodierungErkennen(bytes);
  const std::string_view rest = bytes.substr(Marke(kodierung).size());
  switch (kodierung) {
    case Dateikodierung::utf8: return Utf8ZuCp1252(rest);
    case Dateikodierung::utf16le: return Utf16ZuCp1252(Utf16Einheiten(rest, false));
    case Dateikodierung::utf16be: return Utf16ZuCp1252(Utf16Einheiten(rest, true));
    case Dateikodierung::ansi: break;
  }
  return std::string(rest);
}

std::string DateitextLesen(std::string_view bytes) {
  Dateikodierung kodierung = Dateikodierung::ansi;
  return DateitextLesen(bytes, kodierung);
}

std::string DateitextAlsUtf8(std::string_view bytes) {
  const Dateikodierung kodierung = KodierungErkennen(bytes);
  const std::string_view rest = bytes.substr(Marke(kodierung).size());
  switch (kodierung) {
    case Dateikodierung::utf8: return std::string(rest);
    case Dateikodierung::utf16le: return Utf16ZuUtf8(Utf16Einheiten(rest, false));
    case Dateikodierung::utf16be: return Utf16ZuUtf8(Utf16Einheiten(rest, true));
    case Dateikodierung::ansi: break;
  }
  return Cp1252ZuUtf8(rest);
}

std::string DateitextGetreuLesen(std::string_view bytes, Dateikodierung& kodierung) {
  kodierung = KodierungErkennen(bytes);
  const std::string_view rest = bytes.substr(Marke(kodierung).size());
  switch (kodierung) {
    case Dateikodierung::utf16le: return Utf16GetreuZuUtf8(Utf16Einheiten(rest, false));
    case Dateikodierung::utf16be: return Utf16GetreuZuUtf8(Utf16Einheiten(rest, true));
    case Dateikodierung::utf8:
    case Dateikodierung::ansi: break;
  }
  return std::string(rest);
}

std::string DateitextUngeradesEnde(std::string_view bytes) {
  const Dateikodierung kodierung = KodierungErkennen(bytes);
  if (!Utf16(kodierung) || (bytes.size() - Marke(kodierung).size()) % 2 == 0) return {};
  return std::string(bytes.substr(bytes.size() - 1));
}

std::string DateitextGetreuSchreiben(std::string_view text, Dateikodierung kodierung) {
  std::string aus(Marke(kodierung));
  switch (kodierung) {
    case Dateikodierung::utf16le:
    case Dateikodierung::utf16be:
      Utf16Anhaengen(aus, Utf8GetreuZuUtf16(text), kodierung == Dateikodierung::utf16be);
      break;
    case Dateikodierung::utf8:
    case Dateikodierung::ansi:
      aus += text;
      break;
  }
  return aus;
}

}  // namespace plattform
