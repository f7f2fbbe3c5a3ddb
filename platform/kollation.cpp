#include "platform/kollation.h"

#include <array>

namespace plattform {
namespace {

// One character's place in the first pass of the word sort.
struct Gewicht {
  int klasse = 0;     // 0 punctuation and symbols, 1 digits, 2 letters
  int basis = 0;      // byte, digit or base letter
  int akzent = 0;     // 0 plain, > 0 accented
  int fall = 0;       // 0 lower, 1 upper
};

// Base letter of the Latin-1 letters in 0xC0..0xFF ("ß" is handled apart);
// 0 for the two signs in that range.
constexpr char kLatin1Basis[64 + 1] =
    "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"   // 0xC0..0xDF (0xD7 multiplication sign, 0xDE thorn, 0xDF sharp s)
    "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";  // 0xE0..0xFF (0xF7 division sign)

bool IstKlein(unsigned char b) {
  return (b >= 'a' && b <= 'z') || (b >= 0xDF && b != 0xF7) || b == 0x9A || b == 0x9C || b == 0x9E;
}

// The weight of one byte in the first pass; '-' and '\'' are skipped, "ß"
// stands for two weights.
enum class Art : unsigned char { normal, auslassen, doppelS };

struct Eintrag {
  Gewicht gewicht;
  Art art = Art::normal;
};

Eintrag Gewichten(unsigned char b) {
  if (b == '-' || b == '\'') return {{}, Art::auslassen};
  if (b >= '0' && b <= '9') return {{1, b, 0, 0}};
  if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) return {{2, b | 0x20, 0, b <= 'Z' ? 1 : 0}};
  if (b == 0xDF) return {{2, 's', 1, 0}, Art::doppelS};
  char basis = 0;
  if (b >= 0xC0) basis = kLatin1Basis[b - 0xC0];
  if (b == 0x8A || b == 0x9A) basis = 's';
  if (b == 0x8E || b == 0x9E) basis = 'z';
  if (b == 0x9F) basis = 'y';
  if (b == 0x8C || b == 0x9C) basis = 'o';
  if (b == 0x83) basis = 'f';
  if (basis != 0) return {{2, basis, b, IstKlein(b) ? 0 : 1}};
  return {{0, b, 0, 0}};
}

const std::array<Eintrag, 256>& Tabelle() {
  static const std::array<Eintrag, 256> tabelle = [] {
    std::array<Eintrag, 256> t{};
    for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = Gewichten(static_cast<unsigned char>(b));
    return t;
  }();
  return tabelle;
}

// Walks the weights of a text one by one, without building a list; sorting
// compares texts very often.
class Gewichtsleser {
 public:
  explicit Gewichtsleser(std::string_view text) : text_(text) {}

  bool Naechstes(Gewicht& g) {
    if (zweitesS_) {
      zweitesS_ = false;
      g = {2, 's', 1, 0};
      return true;
    }
    const auto& tabelle = Tabelle();
    while (pos_ < text_.size()) {
      const Eintrag& e = tabelle[static_cast<unsigned char>(text_[pos_++])];
      if (e.art == Art::auslassen) continue;
      zweitesS_ = e.art == Art::doppelS;
      g = e.gewicht;
      return true;
    }
    return false;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool zweitesS_ = false;
};

int Stufe(std::string_view a, std::string_view b, int Gewicht::*feld, bool mitKlasse) {
  Gewichtsleser la(a);
  Gewichtsleser lb(b);
  Gewicht ga;
  Gewicht gb;
  for (;;) {
    const bool hatA = la.Naechstes(ga);
    const bool hatB = lb.Naechstes(gb);
    if (!hatA || !hatB) return hatA == hatB ? 0 : (hatA ? 1 : -1);
    if (mitKlasse && ga.klasse != gb.klasse) return ga.klasse < gb.klasse ? -1 : 1;
    if (ga.*feld != gb.*feld) return ga.*feld < gb.*feld ? -1 : 1;
  }
}

int Bytes(std::string_view a, std::string_view b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int Vergleichen(std::string_view a, std::string_view b, bool mitFall) {
  // Texts equal byte for byte (the common case, and the costliest to collate).
  if (a == b) return 0;
  if (int r = Stufe(a, b, &Gewicht::basis, true)) return r;
  if (int r = Stufe(a, b, &Gewicht::akzent, false)) return r;
  if (mitFall) {
    if (int r = Stufe(a, b, &Gewicht::fall, false)) return r;
    return Bytes(a, b);
  }
  return VergleichOhneFall(a, b);
}

}  // namespace

std::string KollationsSchluessel(std::string_view text, bool mitFall) {
  // Level by level as Vergleichen compares: each weight is written with a
  // first byte of at least 1 and each level ends with a 0, so a text that runs
  // out first sorts first within its level.
  std::string schluessel;
  schluessel.reserve(text.size() * 5 + 4);
  Gewichtsleser basis(text);
  for (Gewicht g; basis.Naechstes(g);) {
    schluessel.push_back(static_cast<char>(g.klasse + 1));
    schluessel.push_back(static_cast<char>(g.basis));
  }
  schluessel.push_back('\0');
  Gewichtsleser akzent(text);
  for (Gewicht g; akzent.Naechstes(g);) {
    schluessel.push_back(static_cast<char>(1 + (g.akzent >> 8)));
    schluessel.push_back(static_cast<char>(g.akzent & 0xFF));
  }
  schluessel.push_back('\0');
  if (mitFall) {
    Gewichtsleser fall(text);
    for (Gewicht g; fall.Naechstes(g);) schluessel.push_back(static_cast<char>(g.fall + 1));
    schluessel.push_back('\0');
    schluessel.append(text);
  } else {
    schluessel.append(Gross(text));
  }
  return schluessel;
}

std::string Gross(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = GrossZeichen(c);
  return s;
}

std::string Klein(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = KleinZeichen(c);
  return s;
}

int VergleichOhneFall(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(GrossZeichen(a[i]));
    const auto y = static_cast<unsigned char>(GrossZeichen(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

bool EnthaeltOhneFall(std::string_view text, std::string_view teil) {
  if (teil.empty() || teil.size() > text.size()) return false;
  // Only places whose first character matches are compared further.
  const char erstes = GrossZeichen(teil[0]);
  for (std::size_t i = 0; i + teil.size() <= text.size(); ++i) {
    if (GrossZeichen(text[i]) != erstes) continue;
    std::size_t j = 1;
    while (j < teil.size() && GrossZeichen(text[i + j]) == GrossZeichen(teil[j])) ++j;
    if (j == teil.size()) return true;
  }
  return false;
}

int Kollation(std::string_view a, std::string_view b) { return Vergleichen(a, b, true); }

int KollationOhneFall(std::string_view a, std::string_view b) { return Vergleichen(a, b, false); }

}  // namespace plattform
