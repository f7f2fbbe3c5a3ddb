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
    case Dateikodierung::utf16le: return Utf16ZuUtf8Getreu(Utf16Einheiten(rest, false));
    case Dateikodierung::utf16be: return Utf16ZuUtf8Getreu(Utf16Einheiten(rest, true));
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
      Utf16Anhaengen(aus, Utf8ZuUtf16Getreu(text), kodierung == Dateikodierung::utf16be);
      break;
    case Dateikodierung::utf8:
    case Dateikodierung::ansi:
      aus += text;
      break;
  }
  return aus;
}

}  // namespace plattform
