// Writer and reader of the record byte form (layout in satzstrom.h). Both are
// visitors of the record's field list, so a field added to the list is
// written and read alike; the field count in the header catches a reader of
// another list.
#include "engine/foundation/satzstrom.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

static_assert(std::numeric_limits<long double>::digits <= 64,
              "the amount form keeps 64 mantissa bits");

constexpr std::string_view kMarke = "PLVS";

enum Kennung : char {
  kBool = 'b',
  kAntwort = 'j',
  kText = 's',
  kBetrag = 'e',
  kPlan = 'p',
  kBehandlungen = 'w',
  kLeistungssatz = 'l',
  kAltlabor = 'a',
};

enum Klasse : unsigned char { kNull = 0, kEndlich = 1, kUnendlich = 2, kKeineZahl = 3 };

// The exponents frexp gives for finite long double values other than zero:
// from the smallest subnormal (0.5 * 2^-16444) to the largest normal value.
constexpr std::int32_t kKleinsterExponent =
    std::numeric_limits<long double>::min_exponent - std::numeric_limits<long double>::digits + 1;
constexpr std::int32_t kGroessterExponent = std::numeric_limits<long double>::max_exponent;

template <class S>
std::uint32_t FeldAnzahl(const S& satz) {
  std::uint32_t anzahl = 0;
  FelderBesuchen(satz, [&](const char*, const auto&) { ++anzahl; });
  return anzahl;
}

// ---------------------------------------------------------------- writing

// The little-endian bytes of an integer written at `ziel`; returns the end.
template <class Z>
char* GanzzahlSchreiben(char* ziel, Z z) {
  for (std::size_t i = 0; i < sizeof z; ++i) *ziel++ = static_cast<char>(static_cast<unsigned char>(z >> (8 * i)));
  return ziel;
}

// Room for the byte form of a whole case state, so that the buffer seldom
// grows.
constexpr std::size_t kSatzVorrat = 8 * 1024;

class Schreiber {
 public:
  std::string& bytes;

  void Byte(unsigned char b) { bytes += static_cast<char>(b); }

  void Zahl32(std::uint32_t z) {
    char teil[sizeof z];
    bytes.append(teil, GanzzahlSchreiben(teil, z));
  }

  void Zahl64(std::uint64_t z) {
    char teil[sizeof z];
    bytes.append(teil, GanzzahlSchreiben(teil, z));
  }

  void RoherText(const std::string& t) {
    Zahl32(static_cast<std::uint32_t>(t.size()));
    bytes += t;
  }

  // One field with its tag; sub-records recurse through their field list.
  void operator()(const char*, const bool& b) {
    Byte(kBool);
    Byte(b ? 1 : 0);
  }
  void operator()(const char*, const Tjaneinweissnicht& a) {
    Byte(kAntwort);
    Byte(static_cast<unsigned char>(a));
  }
  void operator()(const char*, const std::string& t) {
    Byte(kText);
    RoherText(t);
  }
  void operator()(const char*, const long double& x) {
    Byte(kBetrag);
    Byte(std::signbit(x) ? 1 : 0);
    if (std::isnan(x)) {
      Byte(kKeineZahl);
    } else if (std::isinf(x)) {
      Byte(kUnendlich);
    } else if (x == 0.0L) {
      Byte(kNull);
    } else {
      int exponent = 0;
      const long double bruch = std::frexp(std::fabs(x), &exponent);  // in [0.5, 1)
      Byte(kEndlich);
      Zahl32(static_cast<std::uint32_t>(static_cast<std::int32_t>(exponent)));
      Zahl64(static_cast<std::uint64_t>(std::ldexp(bruch, 64)));
    }
  }
  // A plan's tag and texts go into room taken once for all of them.
  void operator()(const char*, const Tplan& plan) {
    std::size_t hoechstens = 1;
    for (const std::string& eintrag : plan) hoechstens += sizeof(std::uint32_t) + eintrag.size();
    const std::size_t alt = bytes.size();
    bytes.resize(alt + hoechstens);
    char* ziel = bytes.data() + alt;
    *ziel++ = kPlan;
    for (const std::string& eintrag : plan) {
      ziel = GanzzahlSchreiben(ziel, static_cast<std::uint32_t>(eintrag.size()));
      if (!eintrag.empty()) {
        std::memcpy(ziel, eintrag.data(), eintrag.size());
        ziel += eintrag.size();
      }
    }
  }
  void operator()(const char*, const twbhn& liste) {
    Byte(kBehandlungen);
    Zahl32(static_cast<std::uint32_t>(liste.size()));
    for (const twbh& w : liste) FelderBesuchen(w, *this);
  }
  void operator()(const char*, const Tleistungssatz& l) {
    Byte(kLeistungssatz);
    FelderBesuchen(l, *this);
  }
  void operator()(const char*, const taltlabor& a) {
    Byte(kAltlabor);
    FelderBesuchen(a, *this);
  }
};

template <class S>
void Schreiben(const S& satz, char art, std::string& bytes) {
  Schreiber s{bytes};
  s.bytes.clear();
  s.bytes.reserve(kSatzVorrat);
  s.bytes += kMarke;
  s.Byte(kSatzstromVersion);
  s.Byte(static_cast<unsigned char>(art));
  s.Zahl32(FeldAnzahl(satz));
  FelderBesuchen(satz, s);
}

// ---------------------------------------------------------------- reading

// Reads from the front of the bytes; after the first fault every further read
// fails too, so a visitor can run through the whole list and be asked once.
class Leser {
 public:
  explicit Leser(std::string_view b) : rest_(b) {}

  bool gut = true;

  bool Ende() const { return rest_.empty(); }

  bool Byte(unsigned char& b) {
    if (!gut || rest_.empty()) return gut = false;
    b = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return true;
  }

  bool Zahl32(std::uint32_t& z) {
    std::uint64_t w = 0;
    if (!Bytes(4, w)) return false;
    z = static_cast<std::uint32_t>(w);
    return true;
  }

  bool Zahl64(std::uint64_t& z) { return Bytes(8, z); }

  bool Roh(std::string_view& teil, std::size_t laenge) {
    if (!gut || rest_.size() < laenge) return gut = false;
    teil = rest_.substr(0, laenge);
    rest_.remove_prefix(laenge);
    return true;
  }

  bool Kennung(char erwartet) {
    unsigned char b = 0;
    if (!Byte(b)) return false;
    if (b != static_cast<unsigned char>(erwartet)) return gut = false;
    return true;
  }

  bool RoherText(std::string& t) {
    std::uint32_t laenge = 0;
    std::string_view teil;
    if (!Zahl32(laenge) || !Roh(teil, laenge)) return false;
    t.assign(teil);
    return true;
  }

  void operator()(const char*, bool& b) {
    unsigned char w = 0;
    if (!Kennung(kBool) || !Byte(w)) return;
    if (w > 1) {
      gut = false;
      return;
    }
    b = w == 1;
  }
  void operator()(const char*, Tjaneinweissnicht& a) {
    unsigned char w = 0;
    if (!Kennung(kAntwort) || !Byte(w)) return;
    if (w > static_cast<unsigned char>(Tjaneinweissnicht::ja)) {
      gut = false;
      return;
    }
    a = static_cast<Tjaneinweissnicht>(w);
  }
  void operator()(const char*, std::string& t) {
    if (Kennung(kText)) RoherText(t);
  }
  void operator()(const char*, long double& x) {
    unsigned char vorzeichen = 0;
    unsigned char klasse = 0;
    if (!Kennung(kBetrag) || !Byte(vorzeichen) || !Byte(klasse)) return;
    if (vorzeichen > 1) {
      gut = false;
      return;
    }
    long double betrag = 0.0L;
    switch (klasse) {
      case kNull: break;
      case kUnendlich: betrag = std::numeric_limits<long double>::infinity(); break;
      case kKeineZahl: betrag = std::numeric_limits<long double>::quiet_NaN(); break;
      case kEndlich: {
        std::uint32_t e = 0;
        std::uint64_t m = 0;
        if (!Zahl32(e) || !Zahl64(m)) return;
        // A mantissa written by the writer always has its top bit set.
        if ((m >> 63) == 0) {
          gut = false;
          return;
        }
        // The exponent is signed; one that long double cannot hold would turn
        // into infinity or zero, so it is refused.
        const auto exponent = static_cast<std::int32_t>(e);
        if (exponent < kKleinsterExponent || exponent > kGroessterExponent) {
          gut = false;
          return;
        }
        betrag = std::ldexp(static_cast<long double>(m), exponent - 64);
        break;
      }
      default: gut = false; return;
    }
    x = vorzeichen ? -betrag : betrag;
  }
  void operator()(const char*, Tplan& plan) {
    if (!Kennung(kPlan)) return;
    for (std::string& eintrag : plan) {
      if (!RoherText(eintrag)) return;
    }
  }
  void operator()(const char*, twbhn& liste) {
    std::uint32_t anzahl = 0;
    if (!Kennung(kBehandlungen) || !Zahl32(anzahl)) return;
    // Each entry takes at least one byte per field, so a count beyond the
    // remaining bytes is a lie; it must not reserve memory.
    if (anzahl > rest_.size()) {
      gut = false;
      return;
    }
    liste.assign(anzahl, twbh{});
    for (twbh& w : liste) {
      FelderBesuchen(w, *this);
      if (!gut) return;
    }
  }
  void operator()(const char*, Tleistungssatz& l) {
    if (Kennung(kLeistungssatz)) FelderBesuchen(l, *this);
  }
  void operator()(const char*, taltlabor& a) {
    if (Kennung(kAltlabor)) FelderBesuchen(a, *this);
  }

 private:
  bool Bytes(int anzahl, std::uint64_t& z) {
    std::string_view teil;
    if (!Roh(teil, static_cast<std::size_t>(anzahl))) return false;
    z = 0;
    for (int i = anzahl - 1; i >= 0; --i) {
      z = (z << 8) | static_cast<unsigned char>(teil[static_cast<std::size_t>(i)]);
    }
    return true;
  }

  std::string_view rest_;
};

template <class S>
bool Lesen(std::string_view bytes, S& satz, char art) {
  Leser l(bytes);
  std::string_view marke;
  unsigned char version = 0;
  unsigned char gelesen = 0;
  std::uint32_t anzahl = 0;
  if (!l.Roh(marke, kMarke.size()) || marke != kMarke) return false;
  if (!l.Byte(version) || version != kSatzstromVersion) return false;
  if (!l.Byte(gelesen) || gelesen != static_cast<unsigned char>(art)) return false;
  S neu{};
  if (!l.Zahl32(anzahl) || anzahl != FeldAnzahl(neu)) return false;
  FelderBesuchen(neu, l);
  if (!l.gut || !l.Ende()) return false;
  satz = std::move(neu);
  return true;
}

}  // namespace

std::string DatensatzZuBytes(const Tkieferzustand& satz) {
  std::string bytes;
  Schreiben(satz, 'K', bytes);
  return bytes;
}
std::string DatensatzZuBytes(const Tpraxis& satz) {
  std::string bytes;
  Schreiben(satz, 'P', bytes);
  return bytes;
}
void DatensatzZuBytes(const Tkieferzustand& satz, std::string& bytes) { Schreiben(satz, 'K', bytes); }

bool BytesZuDatensatz(std::string_view bytes, Tkieferzustand& satz) { return Lesen(bytes, satz, 'K'); }
bool BytesZuDatensatz(std::string_view bytes, Tpraxis& satz) { return Lesen(bytes, satz, 'P'); }
