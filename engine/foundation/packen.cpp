// zlib packing and Base64 text. The compressor is libdeflate's whole-buffer
// zlib compressor at level 8, the lowest whose stream carries zlib's
// maximum-compression header (78 DA): on the full 32-tooth case it comes out
// smaller than zlib's level 9 in less than half its time, on smaller
// documents up to a few dozen bytes larger; every lower level is larger on
// all of the recorded answers, and only levels 11 and 12, at several times
// zlib's time, are never larger. The decompressor is zlib's and works stream
// to stream: the input is fed in pieces of at most 1 MiB and the output
// collected in pieces of the same size.
#include "engine/foundation/packen.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/foundation/satzstrom.h"
#include "platform/cp1252.h"

namespace {

constexpr std::size_t kStueck = 1048576;  // 1 MiB copy buffer
constexpr int kPackStufe = 8;              // libdeflate's compression level
constexpr std::size_t kZeichenJeZeile = 76;  // 57 input bytes
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

Bytef* Zeiger(const char* p) { return reinterpret_cast<Bytef*>(const_cast<char*>(p)); }

// The alphabet index of a Base64 character, or -1.
int Base64Wert(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The four characters of one group of three bytes, of which `n` (1 to 3)
// are data, the rest padded with "=".
void GruppeSchreiben(char* ziel, const unsigned char* quelle, std::size_t n) {
  std::uint32_t block = static_cast<std::uint32_t>(quelle[0]) << 16;
  if (n > 1) block |= static_cast<std::uint32_t>(quelle[1]) << 8;
  if (n > 2) block |= quelle[2];
  ziel[0] = kAlphabet[(block >> 18) & 0x3F];
  ziel[1] = kAlphabet[(block >> 12) & 0x3F];
  ziel[2] = n > 1 ? kAlphabet[(block >> 6) & 0x3F] : '=';
  ziel[3] = n > 2 ? kAlphabet[block & 0x3F] : '=';
}

// The two Base64 characters of every 12-bit value, so that a whole group of
// three bytes is written as two entries of this table.
struct TZeichenpaare {
  std::array<char, 2 * 4096> zeichen{};
  constexpr TZeichenpaare() {
    for (std::size_t wert = 0; wert < 4096; ++wert) {
      zeichen[2 * wert] = kAlphabet[wert >> 6];
      zeichen[2 * wert + 1] = kAlphabet[wert & 0x3F];
    }
  }
};

constexpr TZeichenpaare kZeichenpaare;

// The four characters of a group of three data bytes.
void VolleGruppeSchreiben(char* ziel, const unsigned char* quelle) {
  const std::uint32_t block = static_cast<std::uint32_t>(quelle[0]) << 16 |
                              static_cast<std::uint32_t>(quelle[1]) << 8 | quelle[2];
  std::memcpy(ziel, &kZeichenpaare.zeichen[2 * (block >> 12)], 2);
  std::memcpy(ziel + 2, &kZeichenpaare.zeichen[2 * (block & 0xFFF)], 2);
}

// The two ways the Base64 text is written. `Schlicht` is the text itself.
// `FuerJson` is the same text escaped for a JSON string value: each "/" as
// "\/" and each CR LF as the four characters "\r\n"; no other character of
// the alphabet, of "=" or of a line break needs an escape.
struct Schlicht {
  static constexpr std::string_view kZeilenende = "\r\n";
  // Room for `zeichen` Base64 characters and `zeilen` line breaks.
  static constexpr std::size_t Hoechstens(std::size_t zeichen, std::size_t zeilen) { return zeichen + 2 * zeilen; }
  static char* GruppeSchreiben(char* ziel, const unsigned char* quelle) {
    VolleGruppeSchreiben(ziel, quelle);
    return ziel + 4;
  }
  static char* ZeichenSchreiben(char* ziel, char c) {
    *ziel++ = c;
    return ziel;
  }
};

// The escaped characters of every 12-bit value: up to four bytes ("\/\/"),
// padded to four so that they go over in one fixed-size copy, and their number.
struct TZeichenpaareFuerJson {
  std::array<char, 4 * 4096> zeichen{};
  std::array<std::uint8_t, 4096> laenge{};
  constexpr TZeichenpaareFuerJson() {
    for (std::size_t wert = 0; wert < 4096; ++wert) {
      std::size_t n = 0;
      for (const char c : {kAlphabet[wert >> 6], kAlphabet[wert & 0x3F]}) {
        if (c == '/') zeichen[4 * wert + n++] = '\\';
        zeichen[4 * wert + n++] = c;
      }
      laenge[wert] = static_cast<std::uint8_t>(n);
    }
  }
};

constexpr TZeichenpaareFuerJson kZeichenpaareFuerJson;

struct FuerJson {
  static constexpr std::string_view kZeilenende = "\\r\\n";
  static constexpr std::size_t Hoechstens(std::size_t zeichen, std::size_t zeilen) {
    return 2 * zeichen + 4 * zeilen;
  }
  static char* PaarSchreiben(char* ziel, std::uint32_t wert) {
    std::memcpy(ziel, &kZeichenpaareFuerJson.zeichen[4 * wert], 4);
    return ziel + kZeichenpaareFuerJson.laenge[wert];
  }
  static char* GruppeSchreiben(char* ziel, const unsigned char* quelle) {
    const std::uint32_t block = static_cast<std::uint32_t>(quelle[0]) << 16 |
                                static_cast<std::uint32_t>(quelle[1]) << 8 | quelle[2];
    return PaarSchreiben(PaarSchreiben(ziel, block >> 12), block & 0xFFF);
  }
  static char* ZeichenSchreiben(char* ziel, char c) {
    if (c == '/') *ziel++ = '\\';
    *ziel++ = c;
    return ziel;
  }
};

// The Base64 text appended to `aus`.
template <class Schreibweise>
void Base64Anhaengen(std::string_view bytes, std::string& aus) {
  // Room for the whole text first: four characters per started group of
  // three bytes and a line break after every full line, the last one
  // included; the text is cut to what was written at the end.
  const std::size_t zeichen = (bytes.size() + 2) / 3 * 4;
  const std::size_t alt = aus.size();
  aus.resize(alt + Schreibweise::Hoechstens(zeichen, zeichen / kZeichenJeZeile));
  char* ziel = aus.data() + alt;
  const auto* quelle = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t rest = bytes.size();
  // Whole lines: 57 bytes give 76 characters and CR LF.
  constexpr std::size_t kBytesJeZeile = kZeichenJeZeile / 4 * 3;
  while (rest >= kBytesJeZeile) {
    for (std::size_t g = 0; g < kBytesJeZeile; g += 3) ziel = Schreibweise::GruppeSchreiben(ziel, quelle + g);
    ziel = std::copy(Schreibweise::kZeilenende.begin(), Schreibweise::kZeilenende.end(), ziel);
    quelle += kBytesJeZeile;
    rest -= kBytesJeZeile;
  }
  // The rest: a line of fewer groups, or of 19 whose last is padded, which
  // fills the line and so takes its break too.
  const bool vollerRest = (rest + 2) / 3 * 4 == kZeichenJeZeile;
  for (; rest > 0; quelle += 3) {
    const std::size_t n = std::min<std::size_t>(3, rest);
    char gruppe[4];
    GruppeSchreiben(gruppe, quelle, n);
    for (const char c : gruppe) ziel = Schreibweise::ZeichenSchreiben(ziel, c);
    rest -= n;
  }
  if (vollerRest) ziel = std::copy(Schreibweise::kZeilenende.begin(), Schreibweise::kZeilenende.end(), ziel);
  aus.resize(static_cast<std::size_t>(ziel - aus.data()));
}

// True when every byte is below 128, so that the text is its own UTF-8 form.
// Eight bytes are tested at a time.
bool NurAscii(std::string_view text) {
  constexpr std::uint64_t kHoheBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t gruppe = 0;
    std::memcpy(&gruppe, text.data() + i, sizeof gruppe);
    if ((gruppe & kHoheBits) != 0) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  }
  return true;
}

// The UTF-8 bytes of every Windows-1252 byte, from the platform's one table.
struct TUtf8Tabelle {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<std::uint8_t, 256> laenge{};
  TUtf8Tabelle() {
    for (int b = 0; b < 256; ++b) {
      const std::string utf8 = plattform::Cp1252ZuUtf8(std::string(1, static_cast<char>(b)));
      laenge[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(utf8.size());
      for (std::size_t i = 0; i < utf8.size(); ++i) bytes[static_cast<std::size_t>(b)][i] = utf8[i];
    }
  }
};

std::string AlsUtf8(std::string_view ansi) {
  static const TUtf8Tabelle tabelle;
  std::string aus(ansi.size() * 3, '\0');
  char* ziel = aus.data();
  for (char c : ansi) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      *ziel++ = c;
      continue;
    }
    const std::uint8_t n = tabelle.laenge[b];
    for (std::uint8_t i = 0; i < n; ++i) *ziel++ = tabelle.bytes[b][i];
  }
  aus.resize(static_cast<std::size_t>(ziel - aus.data()));
  return aus;
}

bool Base64Dekodieren(std::string_view text, std::string& bytes) {
  std::string aus;
  aus.reserve(text.size() / 4 * 3);
  std::uint32_t block = 0;
  int imBlock = 0;
  int fuellung = 0;
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') {
      // Padding only in the last two places of the last group.
      if (imBlock < 2) return false;
      ++fuellung;
      block <<= 6;
      if (++imBlock == 4) {
        aus += static_cast<char>((block >> 16) & 0xFF);
        if (fuellung == 1) aus += static_cast<char>((block >> 8) & 0xFF);
        imBlock = 0;
        block = 0;
      }
      continue;
    }
    const int wert = Base64Wert(c);
    if (wert < 0 || fuellung > 0) return false;
    block = (block << 6) | static_cast<std::uint32_t>(wert);
    if (++imBlock == 4) {
      aus += static_cast<char>((block >> 16) & 0xFF);
      aus += static_cast<char>((block >> 8) & 0xFF);
      aus += static_cast<char>(block & 0xFF);
      imBlock = 0;
      block = 0;
    }
  }
  if (imBlock != 0) return false;
  bytes = std::move(aus);
  return true;
}

}  // namespace

std::string TextPacken(std::string_view bytes) {
  // The compressor and its output buffer are kept per thread from call to
  // call: setting up a compressor costs about as much as packing a small
  // document, and the buffer then needs no clearing. Neither carries anything
  // from one call into the next.
  struct Packer {
    libdeflate_compressor* packer = libdeflate_alloc_compressor(kPackStufe);
    std::unique_ptr<char[]> puffer;
    std::size_t groesse = 0;
    ~Packer() { libdeflate_free_compressor(packer); }
  };
  thread_local Packer p;
  if (p.packer == nullptr) p.packer = libdeflate_alloc_compressor(kPackStufe);
  if (p.packer == nullptr) throw std::bad_alloc();
  const std::size_t grenze = libdeflate_zlib_compress_bound(p.packer, bytes.size());
  if (p.groesse < grenze) {
    p.puffer.reset(new char[grenze]);
    p.groesse = grenze;
  }
  const std::size_t laenge =
      libdeflate_zlib_compress(p.packer, bytes.data(), bytes.size(), p.puffer.get(), p.groesse);
  return std::string(p.puffer.get(), laenge);
}

bool TextEntpacken(std::string_view gepackt, std::string& bytes) {
  z_stream strom{};
  if (inflateInit(&strom) != Z_OK) return false;
  std::string aus;
  std::string puffer(kStueck, '\0');
  std::size_t gelesen = 0;
  int ergebnis = Z_OK;
  while (true) {
    if (strom.avail_in == 0 && gelesen < gepackt.size()) {
      const std::size_t stueck = std::min(kStueck, gepackt.size() - gelesen);
      strom.next_in = Zeiger(gepackt.data() + gelesen);
      strom.avail_in = static_cast<uInt>(stueck);
      gelesen += stueck;
    }
    strom.next_out = Zeiger(puffer.data());
    strom.avail_out = static_cast<uInt>(puffer.size());
    ergebnis = inflate(&strom, Z_NO_FLUSH);
    aus.append(puffer.data(), puffer.size() - strom.avail_out);
    if (ergebnis == Z_STREAM_END) break;
    if (ergebnis == Z_BUF_ERROR) {
      // No progress possible: the input ended before the stream did.
      if (strom.avail_in == 0 && gelesen == gepackt.size()) break;
      continue;
    }
    if (ergebnis != Z_OK) break;
  }
  const bool ganz = ergebnis == Z_STREAM_END && strom.avail_in == 0 && gelesen == gepackt.size();
  inflateEnd(&strom);
  if (!ganz) return false;
  bytes = std::move(aus);
  return true;
}

namespace {

// The Base64 text of the text's UTF-8 form appended to `aus`.
template <class Schreibweise>
void TextKodiertAnhaengen(std::string_view text, std::string& aus) {
  // A text of ASCII bytes only is encoded as it stands, without a copy.
  if (NurAscii(text)) {
    Base64Anhaengen<Schreibweise>(text, aus);
  } else {
    Base64Anhaengen<Schreibweise>(AlsUtf8(text), aus);
  }
}

}  // namespace

std::string TextZuBase64(std::string_view text) {
  std::string aus;
  TextKodiertAnhaengen<Schlicht>(text, aus);
  return aus;
}

void TextZuBase64FuerJsonAnhaengen(std::string_view text, std::string& aus) {
  TextKodiertAnhaengen<FuerJson>(text, aus);
}

bool Base64ZuText(std::string_view base64, std::string& text) {
  std::string utf8;
  if (!Base64Dekodieren(base64, utf8)) return false;
  std::string ansi;
  std::size_t fehlerstelle = 0;
  if (!plattform::Utf8ZuCp1252Streng(utf8, ansi, fehlerstelle)) return false;
  text = std::move(ansi);
  return true;
}

std::string DatensatzZuBase64(const Tkieferzustand& satz) { return TextZuBase64(DatensatzZuBytes(satz)); }
std::string DatensatzZuBase64(const Tpraxis& satz) { return TextZuBase64(DatensatzZuBytes(satz)); }

void DatensatzZuBase64FuerJsonAnhaengen(const Tkieferzustand& satz, std::string& aus) {
  // The byte form is written into a buffer kept per thread from call to
  // call, so that each result document does not take and give back a large
  // block; a buffer grown beyond the usual size is given back.
  constexpr std::size_t kBytesVorratMax = 64 * 1024;
  thread_local std::string bytes;
  DatensatzZuBytes(satz, bytes);
  TextZuBase64FuerJsonAnhaengen(bytes, aus);
  if (bytes.capacity() > kBytesVorratMax) std::string().swap(bytes);
}
void DatensatzZuBase64FuerJsonAnhaengen(const Tpraxis& satz, std::string& aus) {
  TextZuBase64FuerJsonAnhaengen(DatensatzZuBytes(satz), aus);
}

namespace {

template <class S>
bool AusBase64(std::string_view base64, S& satz) {
  std::string bytes;
  return Base64ZuText(base64, bytes) && BytesZuDatensatz(bytes, satz);
}

}  // namespace

bool Base64ZuDatensatz(std::string_view base64, Tkieferzustand& satz) { return AusBase64(base64, satz); }
bool Base64ZuDatensatz(std::string_view base64, Tpraxis& satz) { return AusBase64(base64, satz); }
