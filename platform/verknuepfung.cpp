// Shell-link parsing. The file is read whole and parsed into a fresh record;
// only a link that parses completely is handed out. Every block's size and
// every offset is checked against the block that holds it (the header against
// the file, the link info against the rest of the file, a path offset against
// the link info), so no lying value can make the reader look outside the
// bytes it was given.
#include "platform/verknuepfung.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/cp1252.h"
#include "platform/dateilesen.h"

namespace plattform {
namespace {

constexpr std::size_t kHoechstGroesse = 16u << 20;
constexpr std::uint32_t kKopfGroesse = 0x4C;
// {00021401-0000-0000-C000-000000000046} as stored in the file.
constexpr std::array<unsigned char, 16> kLinkKlasse = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                       0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Link flags.
constexpr std::uint32_t kHatIdListe = 1u << 0;
constexpr std::uint32_t kHatLinkInfo = 1u << 1;
constexpr std::uint32_t kHatName = 1u << 2;
constexpr std::uint32_t kHatRelativenPfad = 1u << 3;
constexpr std::uint32_t kHatArbeitsordner = 1u << 4;
constexpr std::uint32_t kHatArgumente = 1u << 5;
constexpr std::uint32_t kHatSymbolort = 1u << 6;
constexpr std::uint32_t kIstUnicode = 1u << 7;
constexpr std::uint32_t kOhneLinkInfo = 1u << 8;

// Link-info flags.
constexpr std::uint32_t kLokalerPfad = 1u << 0;
constexpr std::uint32_t kNetzwerkPfad = 1u << 1;

std::uint16_t Lese16(std::string_view b, std::size_t pos) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[pos]) |
                                    static_cast<unsigned char>(b[pos + 1]) << 8);
}

std::uint32_t Lese32(std::string_view b, std::size_t pos) {
  return static_cast<std::uint32_t>(Lese16(b, pos)) | static_cast<std::uint32_t>(Lese16(b, pos + 2)) << 16;
}

// A little-endian 32-bit value at `pos`, if the block holds all four bytes.
std::optional<std::uint32_t> Wert32(std::string_view block, std::size_t pos) {
  if (pos > block.size() || block.size() - pos < 4) return std::nullopt;
  return Lese32(block, pos);
}

// The zero-terminated ANSI text at `pos` inside `block`; none when `pos` lies
// outside or no terminator follows inside the block.
std::optional<std::string> AnsiText(std::string_view block, std::size_t pos) {
  if (pos >= block.size()) return std::nullopt;
  const std::size_t ende = block.find('\0', pos);
  if (ende == std::string_view::npos) return std::nullopt;
  return std::string(block.substr(pos, ende - pos));
}

// The zero-terminated UTF-16LE text at `pos` inside `block`.
std::optional<std::string> UnicodeText(std::string_view block, std::size_t pos) {
  std::u16string text;
  for (std::size_t i = pos; i < block.size() && block.size() - i >= 2; i += 2) {
    const char16_t c = Lese16(block, i);
    if (c == 0) return Utf16ZuCp1252(text);
    text += c;
  }
  return std::nullopt;
}

// A text of the string data: a 16-bit character count, then the characters.
std::optional<std::string> ZaehlText(std::string_view b, std::size_t& pos, bool unicode) {
  if (b.size() - pos < 2) return std::nullopt;
  const std::size_t anzahl = Lese16(b, pos);
  pos += 2;
  const std::size_t laenge = anzahl * (unicode ? 2 : 1);
  if (b.size() - pos < laenge) return std::nullopt;
  std::string text;
  if (unicode) {
    std::u16string utf16;
    for (std::size_t i = 0; i < anzahl; ++i) utf16 += static_cast<char16_t>(Lese16(b, pos + 2 * i));
    text = Utf16ZuCp1252(utf16);
  } else {
    text.assign(b.substr(pos, laenge));
  }
  pos += laenge;
  return text;
}

// The network share of a common network relative link block: NetName.
std::optional<std::string> Netzname(std::string_view block) {
  const auto groesse = Wert32(block, 0);
  if (!groesse || *groesse < 0x14 || *groesse > block.size()) return std::nullopt;
  const std::string_view cnrl = block.substr(0, *groesse);
  const auto netzOffset = Wert32(cnrl, 8);
  if (!netzOffset || *netzOffset < 0x14) return std::nullopt;
  if (*netzOffset > 0x14) {
    // The block carries Unicode offsets after its fixed part.
    if (const auto uni = Wert32(cnrl, 0x14); uni && *uni >= 0x14) {
      if (auto text = UnicodeText(cnrl, *uni)) return text;
      return std::nullopt;
    }
  }
  return AnsiText(cnrl, *netzOffset);
}

// The target path of the link-info block: the local base path (or the network
// share) followed by the common path suffix. `ok` turns false on a block that
// does not hold together.
std::optional<std::string> LinkInfoPfad(std::string_view info, bool& ok) {
  ok = false;
  const auto kopf = Wert32(info, 4);
  const auto flags = Wert32(info, 8);
  if (!kopf || !flags || *kopf < 0x1C || *kopf > info.size()) return std::nullopt;
  const bool mitUnicode = *kopf >= 0x24;
  // An offset must point behind the block's header and into the block.
  auto offset = [&](std::size_t feld) -> std::optional<std::uint32_t> {
    const auto o = Wert32(info, feld);
    if (!o || *o < *kopf || *o >= info.size()) return std::nullopt;
    return o;
  };

  std::string suffix;
  if (const auto o = Wert32(info, 0x18); o && *o != 0) {
    const auto so = offset(0x18);
    if (!so) return std::nullopt;
    const auto s = AnsiText(info, *so);
    if (!s) return std::nullopt;
    suffix = *s;
  }
  if (mitUnicode) {
    if (const auto o = Wert32(info, 0x20); o && *o != 0) {
      const auto so = offset(0x20);
      if (!so) return std::nullopt;
      const auto s = UnicodeText(info, *so);
      if (!s) return std::nullopt;
      suffix = *s;
    }
  }

  std::optional<std::string> basis;
  if (*flags & kLokalerPfad) {
    const auto bo = offset(0x10);
    if (!bo) return std::nullopt;
    basis = AnsiText(info, *bo);
    if (!basis) return std::nullopt;
    if (mitUnicode) {
      if (const auto o = Wert32(info, 0x1C); o && *o != 0) {
        const auto uo = offset(0x1C);
        if (!uo) return std::nullopt;
        basis = UnicodeText(info, *uo);
        if (!basis) return std::nullopt;
      }
    }
  } else if (*flags & kNetzwerkPfad) {
    const auto no = offset(0x14);
    if (!no) return std::nullopt;
    basis = Netzname(info.substr(*no));
    if (!basis) return std::nullopt;
    if (!suffix.empty() && !basis->empty() && basis->back() != '\\') *basis += '\\';
  }
  ok = true;
  if (!basis) return std::nullopt;
  return *basis + suffix;
}

}  // namespace

bool VerknuepfungAusBytes(std::string_view b, TShellLinkInfo& info) {
  // Header: its size, the link class and the values it carries.
  if (b.size() < kKopfGroesse || Lese32(b, 0) != kKopfGroesse) return false;
  for (std::size_t i = 0; i < kLinkKlasse.size(); ++i) {
    if (static_cast<unsigned char>(b[4 + i]) != kLinkKlasse[i]) return false;
  }
  const std::uint32_t flags = Lese32(b, 20);
  TShellLinkInfo neu;
  neu.IconIndex = static_cast<std::int32_t>(Lese32(b, 56));
  neu.ShowCmd = static_cast<std::int32_t>(Lese32(b, 60));
  neu.HotKey = Lese16(b, 64);
  std::size_t pos = kKopfGroesse;

  // The target id list is skipped: a 16-bit size, then that many bytes.
  if (flags & kHatIdListe) {
    if (b.size() - pos < 2) return false;
    const std::size_t groesse = Lese16(b, pos);
    pos += 2;
    if (b.size() - pos < groesse) return false;
    pos += groesse;
  }

  // The link info: its size counts itself and must lie inside the file.
  std::optional<std::string> pfad;
  if ((flags & kHatLinkInfo) && !(flags & kOhneLinkInfo)) {
    const auto groesse = Wert32(b, pos);
    if (!groesse || *groesse < 0x1C || *groesse > b.size() - pos) return false;
    bool ok = false;
    pfad = LinkInfoPfad(b.substr(pos, *groesse), ok);
    if (!ok) return false;
    pos += *groesse;
  } else if (flags & kHatLinkInfo) {
    // Present but to be ignored: still skipped by its size.
    const auto groesse = Wert32(b, pos);
    if (!groesse || *groesse < 4 || *groesse > b.size() - pos) return false;
    pos += *groesse;
  }

  // The string data, each present by its flag, in this order.
  const bool unicode = (flags & kIstUnicode) != 0;
  std::string relativ;
  const std::pair<std::uint32_t, std::string*> texte[] = {
      {kHatName, &neu.Description},        {kHatRelativenPfad, &relativ},
      {kHatArbeitsordner, &neu.WorkingDirectory}, {kHatArgumente, &neu.Arguments},
      {kHatSymbolort, &neu.IconLocation},
  };
  for (const auto& [flag, ziel] : texte) {
    if (!(flags & flag)) continue;
    auto text = ZaehlText(b, pos, unicode);
    if (!text) return false;
    *ziel = std::move(*text);
  }

  // Without a path in the link info the relative path stands in.
  neu.PathName = pfad ? *pfad : relativ;
  info = std::move(neu);
  return true;
}

bool VerknuepfungLesen(const std::string& dateiname, TShellLinkInfo& info) {
  // Only a regular file is read, opened without waiting: a pipe or a device
  // in a link's place counts as missing. One byte more than the limit tells
  // a file that is too large.
  std::string bytes;
  if (!RegulaereDateiLesen(dateiname, bytes, kHoechstGroesse + 1)) return false;
  if (bytes.size() > kHoechstGroesse) return false;
  return VerknuepfungAusBytes(bytes, info);
}

}  // namespace plattform
