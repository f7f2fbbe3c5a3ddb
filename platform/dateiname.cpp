// A UTF-8 umlaut is two bytes, the lead byte C3 and a second byte that differs
// by 0x20 between the capital and the small letter. Folding byte by byte, a
// second byte is folded only after a C3, which in well-formed UTF-8 is always
// the lead byte of its character; the C3 itself never changes, so two names
// that agree up to a byte agree on whether that byte follows a C3.
#include "platform/dateiname.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/cp1252.h"

namespace plattform {
namespace {

// The byte in upper case, given the byte before it in its name (0 at the
// start).
unsigned char Gross(unsigned char byte, unsigned char davor) {
  if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 0x20);
  if (davor == 0xC3 && (byte == 0xA4 || byte == 0xB6 || byte == 0xBC)) return static_cast<unsigned char>(byte - 0x20);
  return byte;
}

bool IstFolgebyte(char c) { return IstUtf8Folgebyte(static_cast<unsigned char>(c)); }

// The bytes of the character a lead byte begins: only C2 to F4 begin a
// well-formed character of more than one byte (1 for any other byte).
std::size_t Zeichenlaenge(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0xC2 && byte <= 0xF4 ? Utf8Sequenzlaenge(byte) : 1;
}

}  // namespace

bool DateinameGleichOhneFall(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char davor = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y && Gross(x, davor) != Gross(y, davor)) return false;
    davor = x;
  }
  return true;
}

std::string Utf8Gross(std::string_view text) {
  std::string aus(text);
  unsigned char davor = 0;
  for (char& c : aus) {
    const auto byte = static_cast<unsigned char>(c);
    c = static_cast<char>(Gross(byte, davor));
    davor = byte;
  }
  return aus;
}

bool DateinameEndetMitOhneFall(std::string_view name, std::string_view ende) {
  // A well-formed `ende` begins with a lead byte, which never matches the
  // second byte of a character of `name`: the comparison cannot begin inside
  // a character.
  return name.size() >= ende.size() && DateinameGleichOhneFall(name.substr(name.size() - ende.size()), ende);
}

std::string_view Utf8Anfang(std::string_view name, std::size_t hoechstens) {
  if (name.size() <= hoechstens) return name;
  // The byte after the cut begins a character, or continues the one whose
  // lead byte lies at most three bytes before it.
  std::size_t anfang = hoechstens;
  while (anfang > 0 && hoechstens - anfang < 3 && IstFolgebyte(name[anfang])) --anfang;
  if (anfang < hoechstens && Zeichenlaenge(name[anfang]) > hoechstens - anfang) return name.substr(0, anfang);
  return name.substr(0, hoechstens);
}

std::size_t NamensgrenzeDesOrdners(const std::string& ordner) {
  errno = 0;
  const long grenze = ::pathconf(ordner.empty() ? "." : ordner.c_str(), _PC_NAME_MAX);
  if (grenze > 0) return static_cast<std::size_t>(grenze);
  return errno == 0 ? 0 : NAME_MAX;
}

}  // namespace plattform
