// The request-text parser.
//
// EingabeZerlegen works in this order:
//   1. a blank line gives empty lists;
//   2. the texts in "{}", "()" and "[]" are cut out;
//   3. compact notation is split ("36f45ww" -> "36 f 45 ww");
//   4. therapy repetitions are expanded ("K.3" -> "K K K");
//   5. separators become blanks (some become words of their own);
//   6. the text is split into words;
//   7. multi-tooth words ("1234" -> 12, 13, 14) are expanded;
//   8. option words ("+...", "@...") and
//   9. profile words ("....j", "....n") are taken out;
//  10./11. the words are cut into groups: a run of tooth words, then a run of
//      other words;
//  12. the other words of a group are sorted into its five code lines by
//      prefix and case (a word of mixed case by its first letter);
//  13. the code lines are distributed to the positions the group names;
//  14. the findings "l" and "g" are rewritten;
//  15. the five lists are joined as Zahnreihe texts (a word that begins
//      with a double quote written in quotes).
//
// Distribution (13): when a group names one position f, its code words go to
// f, f + 1, f + 2 ...; when it names several, each gets the first word and the
// further words go to the places after the highest of them. No word goes past
// the last tooth of the jaw it starts in: chart order runs on from 28 to 38,
// a tooth nobody typed, and ends at 48. The first word that would is handed
// out as an overflow, and the rest of its line stays unplaced.
//
// Repetitions (3, 4): a mark repeats the word before it; the copies are
// inserted after the mark and reading goes on behind them. A copied word may
// hold a mark of its own (".3f" where ".3" began no tooth group); read again,
// it would copy itself without end.
#include "engine/foundation/eingabe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

namespace {

constexpr int kPositionen = 32;
// The last chart position of each jaw: 28 and 48.
constexpr int kOberkieferEnde = 16;

// The most a repetition writes one word: the largest count a mark can give.
constexpr int kMeisteExemplare = 39;

constexpr std::array<std::string_view, 33> kBefundkuerzel = {
    "ww", "ur", "k",  "kw",  "ko",  "b",   "bw", "e",  "ew", "f",  "pkw", "pw", "x",  "tw", "t",  ")(", "r",
    "rw", "ix", "a",  "l",   "g",   "wsg", "wsk", "wsa", "fi", "i",  "sw",  "nb", "c",  "ab", "abw", "aw"};

constexpr std::array<std::string_view, 46> kTherapiekuerzel = {
    "K",  "KH",  "SKH", "KO",  "SKO", "KM",  "KMO", "SKMO", "KMH", "KV",  "KVO", "SKVO", "SK",  "SKM", "SKV", "KVH",
    "SKVH", "H", "B",   "BV",  "BM",  "E",   "EO",  "T",    "ST",  "TV",  "STV", "TM",   "STM", "KP",  "BP",  "PK",
    "PKM", "R",  "SR",  "DA1", "DA2", "DA3", "DA4", "IN1",  "IN2", "IN3", "A",   "ABV",  "ABM", "AP"};

// A first letter of a finding code of the compact notation, whether it may
// stand alone, and the second letters that may follow it.
struct Befundbuchstabe {
  char erster;
  bool allein;
  std::string_view zweite;
};

constexpr std::array<Befundbuchstabe, 18> kBefundbuchstaben = {{
    {'a', true, "bw"}, {'b', true, "w"},  {'c', true, ""},       {'e', true, "w"},  {'f', true, "i"},
    {'g', true, ""},   {'i', true, "x"},  {'k', true, "wo"},     {'l', true, ""},   {'n', false, "b"},
    {'p', false, "w"}, {'r', true, "w"},  {'s', false, "wbekot"}, {'t', true, "w"},  {'u', false, "r"},
    {'w', false, "wsb"}, {'x', true, ""},  {')', false, "("},
}};

// A set of characters, tested by table lookup (the readers test every
// character of the line several times).
class Zeichenmenge {
 public:
  constexpr explicit Zeichenmenge(std::string_view zeichen) {
    for (char c : zeichen) enthalten_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool operator()(char c) const { return enthalten_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> enthalten_{};
};

constexpr Zeichenmenge kTherapieAnfang("KSHBETRDIPA");
constexpr Zeichenmenge kTherapieFolge("KHOMVTPRAN1234B");
constexpr Zeichenmenge kZahnTrenner(" .,-");
// Tooth groups are read on the lower-cased text: the upper-case letters are
// in the sets as well.
constexpr Zeichenmenge kZahnErster("1234ouOU");
constexpr Zeichenmenge kZahnZweiter("12345678kK");
constexpr Zeichenmenge kZahnWeitere("12345678");
constexpr Zeichenmenge kWiederholung(".*#");
constexpr Zeichenmenge kMehrzahnErster("1234");
// The characters that end a word: the blank and the separators that become
// blanks or words of their own. "&" and "/" begin a word of their own.
constexpr Zeichenmenge kWortgrenze(" ,:#!;_-?*\x80");
constexpr Zeichenmenge kWortanfang("&/");

bool In(std::string_view menge, char c) { return menge.find(c) != std::string_view::npos; }

// A two-letter word compared without regard to case ("ok", "uk").
bool IstWortOhneFall(std::string_view wort, char a, char b) {
  return wort.size() == 2 && plattform::KleinZeichen(wort[0]) == a && plattform::KleinZeichen(wort[1]) == b;
}

// Index into kBefundbuchstaben + 1 by character; 0 for no first letter.
constexpr std::array<std::uint8_t, 256> kBefundbuchstabenIndex = [] {
  std::array<std::uint8_t, 256> index{};
  for (std::size_t i = 0; i < kBefundbuchstaben.size(); ++i) {
    index[static_cast<unsigned char>(kBefundbuchstaben[i].erster)] = static_cast<std::uint8_t>(i + 1);
  }
  return index;
}();

const Befundbuchstabe* BefundbuchstabeSuchen(char c) {
  const std::uint8_t i = kBefundbuchstabenIndex[static_cast<unsigned char>(c)];
  return i == 0 ? nullptr : &kBefundbuchstaben[i - 1u];
}

// The word that ends before `bis`: a repetition mark repeats the whole word
// before it, also where a reader took only its end for a code ("pkw", "SKIZ").
std::string WortVor(std::string_view s, std::size_t bis) {
  std::size_t von = bis;
  while (von > 0 && !kWortgrenze(s[von - 1])) {
    --von;
    if (kWortanfang(s[von])) break;
  }
  return std::string(s.substr(von, bis - von));
}

void BlankEinfuegenWennNoetig(std::string& s, std::size_t& p) {
  if (p < s.size() && s[p] != ' ') {
    s.insert(p, 1, ' ');
    ++p;
  }
}

// Compact notation, before the codes are read: every "wsg" and "wsa" (case
// ignored) stands apart as " wsg " and " wsa ". Doing both in one pass gives
// the same text as one after the other: neither replacement can make or
// break the other's word.
std::string WsgWsaFreistellen(const std::string& s) {
  std::string ergebnis;
  std::size_t von = 0;
  for (std::size_t i = 0; i + 3 <= s.size(); ++i) {
    if ((s[i] != 'w' && s[i] != 'W') || (s[i + 1] != 's' && s[i + 1] != 'S')) continue;
    const char dritter = plattform::KleinZeichen(s[i + 2]);
    if (dritter != 'g' && dritter != 'a') continue;
    if (ergebnis.empty()) ergebnis.reserve(s.size() + 8);
    ergebnis.append(s, von, i - von);
    ergebnis += dritter == 'g' ? " wsg " : " wsa ";
    von = i + 3;
    i += 2;
  }
  if (von == 0) return s;
  ergebnis.append(s, von, std::string::npos);
  return ergebnis;
}

// The bracketed texts: cuts the first `auf`...`zu` pair out of the text.
std::string KlammerAusschneiden(std::string& text, char auf, char zu) {
  const std::size_t a = text.find(auf);
  const std::size_t z = text.find(zu);
  if (a == std::string::npos || z == std::string::npos || z < a) return {};
  std::string inhalt = text.substr(a + 1, z - a - 1);
  text.erase(a, z - a + 1);
  return inhalt;
}

// Separators become blanks or words of their own; runs of blanks
// shrink to one blank.
std::string TrennerErsetzen(const std::string& s) {
  std::string aus;
  aus.reserve(s.size() + s.size() / 2);
  const auto anfuegen = [&](std::string_view teil) {
    for (char c : teil) {
      if (c == ' ' && !aus.empty() && aus.back() == ' ') continue;
      aus += c;
    }
  };
  for (char c : s) {
    switch (c) {
      case ' ': case ',': case ':': case '#': case '!': case ';': case '_': anfuegen(" "); break;
      case '-': anfuegen(" - "); break;
      case '?': anfuegen(" ? "); break;
      case '&': anfuegen(" &"); break;
      case '/': anfuegen(" /"); break;
      case '*': anfuegen(" * "); break;
      case '\x80': anfuegen(" = "); break;  // the euro sign
      default: aus += c;
    }
  }
  return aus;
}

// A profile word: one ending ".j" or ".n" (case ignored).
bool IstProfilwort(const std::string& w) {
  if (w.size() < 2 || w[w.size() - 2] != '.') return false;
  const char letzter = plattform::KleinZeichen(w.back());
  return letzter == 'j' || letzter == 'n';
}

// A multi-tooth word: "1234" stands for the teeth 12, 13 and 14.
bool IstMehrzahnwort(const std::string& w) {
  if (w.size() < 3 || !kMehrzahnErster(w[0])) return false;
  return std::all_of(w.begin() + 1, w.end(), kZahnWeitere);
}

// The five code lines of one group, in the order of Tkomplett.
struct Kodezeilen {
  std::array<std::vector<std::string>, 5> zeilen;  // bef, ter, lab, auf, rep
};

enum Liste { kBef = 0, kTer = 1, kLab = 2, kAuf = 3, kRep = 4 };
static_assert(static_cast<int>(Eingabeliste::reparatur) == kRep, "the lists in the order of Tkomplett");

// The characters that lower-casing (upper-casing) leaves as they are.
std::array<bool, 256> Fixpunkte(char (*falten)(char)) {
  std::array<bool, 256> bleibt{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    bleibt[static_cast<std::size_t>(b)] = falten(c) == c;
  }
  return bleibt;
}

// Sorts one word of a group's code part into its code line.
void WortEinsortieren(const std::string& wort, Kodezeilen& k) {
  auto ablegen = [&](Liste l, std::string w) {
    if (!w.empty()) k.zeilen[l].push_back(std::move(w));
  };
  if (wort[0] == '&') return ablegen(kLab, wort.substr(1));
  if (wort[0] == '/') return ablegen(kAuf, wort.substr(1));
  if (wort[0] == '>') return ablegen(kRep, wort.substr(1));
  static const std::array<bool, 256> kBleibtKlein = Fixpunkte(plattform::KleinZeichen);
  static const std::array<bool, 256> kBleibtGross = Fixpunkte(plattform::GrossZeichen);
  const auto unveraendert = [&](const std::array<bool, 256>& bleibt) {
    return std::all_of(wort.begin(), wort.end(), [&](char c) { return bleibt[static_cast<unsigned char>(c)]; });
  };
  if (unveraendert(kBleibtKlein)) return ablegen(kBef, wort);
  if (unveraendert(kBleibtGross)) return ablegen(kTer, wort);
  // A word of mixed case ("Bv", "qE") is no code; it goes to the line of its
  // first letter, so that the check of the codes names it as typed.
  const auto ersterBuchstabe = std::find_if(wort.begin(), wort.end(), [&](char c) {
    return !kBleibtKlein[static_cast<unsigned char>(c)] || !kBleibtGross[static_cast<unsigned char>(c)];
  });
  ablegen(kBleibtGross[static_cast<unsigned char>(*ersterBuchstabe)] ? kTer : kBef, wort);
}

bool EnthaeltWort(const std::string& eintrag, const std::string& wort) {
  std::size_t von = 0;
  while (von <= eintrag.size()) {
    std::size_t bis = eintrag.find(' ', von);
    if (bis == std::string::npos) bis = eintrag.size();
    if (eintrag.compare(von, bis - von, wort) == 0) return true;
    von = bis + 1;
  }
  return false;
}

// Distribution of one word to one position: replaces, or for repairs appends
// once.
void Eintragen(Tkomplett& k, Liste l, int p, const std::string& wort) {
  TPlaneingabe* listen[] = {&k.bef, &k.ter, &k.lab, &k.auf, &k.rep};
  std::string& eintrag = (*listen[l])[p];
  if (l != kRep) {
    eintrag = wort;
  } else if (eintrag.empty()) {
    eintrag = wort;
  } else if (!EnthaeltWort(eintrag, wort)) {
    eintrag += ' ';
    eintrag += wort;
  }
}

// Distribution of one group's code lines to its positions; a word that would
// go past the last tooth of the jaw is handed out in `ueberlauf`.
void Verteilen(const Positionsstapel& positionen, const Kodezeilen& k, Tkomplett& komplett,
               std::vector<Ueberlauf>& ueberlauf) {
  for (int l = kBef; l <= kRep; ++l) {
    const auto& woerter = k.zeilen[static_cast<std::size_t>(l)];
    if (woerter.empty()) continue;
    // One position: the first word goes to it. Several positions: each gets
    // the first word. The further words follow the position, or the highest
    // of the positions.
    int von = 0;
    for (int p : positionen) {
      Eintragen(komplett, static_cast<Liste>(l), p, woerter[0]);
      von = std::max(von, p);
    }
    // The further words, up to the last tooth of the jaw.
    const int ende = von <= kOberkieferEnde ? kOberkieferEnde : kPositionen;
    for (std::size_t i = 1; i < woerter.size(); ++i) {
      if (i > static_cast<std::size_t>(ende - von)) {
        ueberlauf.push_back({von, static_cast<Eingabeliste>(l), woerter[i]});
        break;
      }
      Eintragen(komplett, static_cast<Liste>(l), von + static_cast<int>(i), woerter[i]);
    }
  }
}

// A list as its Zahnreihe text. A word that begins with a double quote is
// written in quotes, its quotes doubled, so that the comma text reads it back
// as it stands instead of running to the next quote.
std::string ListeVerbinden(TPlaneingabe liste, char fueller) {
  for (std::string& eintrag : liste) {
    if (eintrag.starts_with('"')) eintrag = '"' + AllesErsetzen(eintrag, "\"", "\"\"") + '"';
  }
  return ZahnreiheVerbinden(liste, fueller);
}

void LeereListenSchreiben(Eingabeteile& teile) {
  const Tplan leer;
  teile.ueberlauf.clear();
  teile.befund = ZahnreiheVerbinden(leer, '.');
  teile.therapie = ZahnreiheVerbinden(leer, '+');
  teile.labor = teile.therapie;
  teile.aufbau = teile.therapie;
  teile.reparatur = teile.therapie;
}

}  // namespace

// ---------------------------------------------------------------------------

bool IstZahnangabe(std::string_view wort) {
  if (wort == "-") return true;
  if (wort.size() != 2) return false;
  if (kMehrzahnErster(wort[0]) && kZahnWeitere(wort[1])) return true;
  return IstWortOhneFall(wort, 'o', 'k') || IstWortOhneFall(wort, 'u', 'k');
}

bool IstBefundkuerzel(std::string_view wort) {
  return std::find(kBefundkuerzel.begin(), kBefundkuerzel.end(), wort) != kBefundkuerzel.end();
}

bool IstTherapiekuerzel(std::string_view wort) {
  return std::find(kTherapiekuerzel.begin(), kTherapiekuerzel.end(), wort) != kTherapiekuerzel.end();
}

std::string BefundkuerzelVereinfachen(std::string_view kuerzel) {
  struct Paar { std::string_view von, nach; };
  static constexpr Paar kPaare[] = {{"bw", "b"},  {"sb", "b"},  {"sbw", "b"}, {"pkw", "pw"}, {"se", "e"},
                                    {"sk", "i"},  {"so", "i"},  {"st", "i"},  {"sew", "ew"}, {"skw", "sw"},
                                    {"sow", "sw"}, {"stw", "sw"}};
  for (const auto& paar : kPaare) {
    if (paar.von == kuerzel) return std::string(paar.nach);
  }
  return std::string(kuerzel);
}

bool ZahnanfangLesen(std::string_view s, std::size_t& p) {
  while (p < s.size() && kZahnTrenner(s[p])) ++p;
  if (p >= s.size()) return false;
  if (!kZahnErster(s[p])) return false;
  ++p;
  if (p >= s.size() || !kZahnZweiter(s[p])) return false;
  ++p;
  while (p < s.size() && kZahnWeitere(s[p])) ++p;
  return true;
}

bool BefundkuerzelLesen(std::string_view s, std::size_t& p) {
  // Blanks before the code.
  while (p < s.size() && s[p] == ' ') ++p;
  if (p >= s.size()) return false;
  // The first letter.
  const char c = s[p];
  const Befundbuchstabe* b = BefundbuchstabeSuchen(c);
  if (b == nullptr) return false;
  // A letter that always stands alone.
  ++p;
  if (b->zweite.empty()) return true;
  // End of the text after the first letter.
  if (p >= s.size()) return b->allein;
  // No second letter follows.
  const char c2 = s[p];
  if (c2 == ' ' || !In(b->zweite, c2)) return b->allein;
  // "kww": the letter stands alone and "ww" follows (but "kwww" is "kw", "ww").
  if (c2 == 'w' && p + 1 < s.size() && s[p + 1] == 'w' && (p + 2 >= s.size() || s[p + 2] != 'w')) return true;
  // The second letter.
  ++p;
  // "wsk", "wsg", "wsa".
  if (c2 == 's' && p < s.size() && In("kga", s[p])) ++p;
  // The root posts "wb" and "wbh".
  if (c == 'w' && c2 == 'b') {
    if (p < s.size() && s[p] == 'h') ++p;
    return true;
  }
  // "abw".
  if (c2 == 'b' && p < s.size() && s[p] == 'w') ++p;
  // "sbw", "sew", "skw", "sow", "stw".
  if (c == 's' && p < s.size() && s[p] == 'w') ++p;
  return true;
}

bool WiederholungLesen(std::string& s, std::size_t& p, int& anzahl) {
  while (p < s.size() && s[p] == ' ') ++p;
  if (p >= s.size() || !kWiederholung(s[p])) return false;
  const std::size_t m = p;
  ++p;
  while (p < s.size() && s[p] == ' ') ++p;
  if (p >= s.size()) return false;
  const std::size_t ziffer = p;
  std::size_t letzte = p;
  const char c = s[p];
  if (c >= '4' && c <= '9') {
    anzahl = c - '0';
  } else if (c >= '1' && c <= '3') {
    anzahl = c - '0';
    if (p + 1 < s.size() && s[p + 1] >= '0' && s[p + 1] <= '9') {
      anzahl = anzahl * 10 + (s[p + 1] - '0');
      letzte = p + 1;
    }
  } else {
    return false;
  }
  std::fill(s.begin() + static_cast<std::ptrdiff_t>(m), s.begin() + static_cast<std::ptrdiff_t>(letzte) + 1, ' ');
  p = ziffer + 1;
  return true;
}

bool TherapiekuerzelLesen(std::string_view s, std::size_t& p) {
  while (p < s.size() && kZahnTrenner(s[p])) ++p;
  if (p >= s.size() || !kTherapieAnfang(s[p])) return false;
  ++p;
  while (p < s.size() && kTherapieFolge(s[p])) ++p;
  return true;
}

std::string KompaktnotationTrennen(std::string_view text) {
  // Words that are never split.
  const std::string eingabe = Getrimmt(text);
  std::string s = eingabe;
  if (s.empty() || plattform::GleichOhneFall(s, "24a") || plattform::GleichOhneFall(s, "24b")) return s;
  // Only a line that begins with a tooth group is compact notation.
  std::size_t p = 0;
  if (!ZahnanfangLesen(s, p)) return s;
  // A blank after the first tooth group.
  BlankEinfuegenWennNoetig(s, p);
  // "wsg" and "wsa" stand apart.
  s = WsgWsaFreistellen(s);
  // Passes over finding codes, one repetition and tooth groups, until a
  // pass makes no progress.
  int kuerzel = 0;
  // The end of the last code read, as its place in s: the text before p
  // never changes.
  std::size_t letzterBis = 0;
  // How often the word of the last code stands so far.
  int exemplare = 0;
  std::size_t m = 0;
  do {
    m = p;
    while (BefundkuerzelLesen(s, p)) {
      ++kuerzel;
      letzterBis = p;
      exemplare = 1;
      BlankEinfuegenWennNoetig(s, p);
    }
    int n = 0;
    if (WiederholungLesen(s, p, n)) {
      // The word of the last code, with any letters before it that began
      // no code of their own ("pkw", "wbh", "sx"); marks that follow one
      // another ("f.3.2") add to the same word.
      const std::string letzter = WortVor(s, letzterBis);
      const int dazu = letzter.empty() ? 0 : std::min(n - 1, kMeisteExemplare - exemplare);
      exemplare += dazu;
      std::string kopien;
      kopien.reserve(static_cast<std::size_t>(dazu) * (letzter.size() + 1));
      for (int i = 0; i < dazu; ++i) kopien.append(letzter).push_back(' ');
      // The copies are text as typed: reading goes on behind them, with the
      // next pass.
      if (!kopien.empty()) {
        s.insert(p, kopien);
        p += kopien.size();
        continue;
      }
    }
    while (ZahnanfangLesen(s, p)) BlankEinfuegenWennNoetig(s, p);
  } while (p < s.size() && p != m);
  // Without any finding code the line is left as it was.
  return kuerzel > 0 ? s : eingabe;
}

std::string TherapienWiederholen(std::string_view text) {
  const std::string eingabe = Getrimmt(text);
  std::string s = eingabe;
  int woerter = 0;
  std::string letzter;
  std::size_t p = 0;
  std::size_t start = 0;
  do {
    while (p < s.size() && !kTherapieAnfang(s[p])) ++p;
    start = p;
    if (TherapiekuerzelLesen(s, p)) {
      ++woerter;
      // The rest of the word belongs to it ("SKIZ"): a repetition mark after
      // the word repeats the whole word.
      while (p < s.size() && !kWortgrenze(s[p]) && !kWortanfang(s[p]) && !kWiederholung(s[p])) ++p;
      letzter = WortVor(s, p);
    }
    int n = 0;
    if (WiederholungLesen(s, p, n)) {
      std::string kopien;
      for (int i = 1; i < n; ++i) kopien += letzter + " ";
      s.insert(p, kopien);
      p += kopien.size();
    }
  } while (p < s.size() && p != start);
  return woerter > 0 ? s : eingabe;
}

bool EingabeZerlegen(std::string_view eingabe, bool gAlsPlus, Eingabeteile& teile) {
  // A blank line: empty lists, nothing else.
  if (IstLeer(eingabe)) {
    LeereListenSchreiben(teile);
    return true;
  }

  // The bracketed texts, braces first.
  std::string text(eingabe);
  teile.geschweift = KlammerAusschneiden(text, '{', '}');
  teile.kode = KlammerAusschneiden(text, '(', ')');
  teile.eckig = KlammerAusschneiden(text, '[', ']');

  // Compact notation, then therapy repetitions.
  text = TherapienWiederholen(KompaktnotationTrennen(text));

  // Separators.
  text = TrennerErsetzen(text);

  // Words: blanks become commas, split by the comma-text rules; empty
  // words are dropped.
  std::replace(text.begin(), text.end(), ' ', ',');
  Ttextfeld roh;
  roh.reserve(text.size() / 2 + 1);
  KommaTextRohTeilen(text, roh);
  roh.erase(std::remove_if(roh.begin(), roh.end(), [](const std::string& w) { return w.empty(); }), roh.end());

  // Multi-tooth words (only when there are at least two words), unless a
  // price ("=") stands before them. Option words and profile words are
  // taken out.
  const bool mehrzahnwoerter = roh.size() >= 2;
  std::vector<std::string> woerter;
  woerter.reserve(roh.size() + 8);
  teile.optionen.clear();
  Ttextfeld profil;
  bool nachPreis = false;  // the word before is "="
  for (std::string& w : roh) {
    const bool preis = nachPreis;
    nachPreis = w == "=";
    if (mehrzahnwoerter && !preis && IstMehrzahnwort(w)) {
      for (std::size_t j = 1; j < w.size(); ++j) woerter.push_back(std::string{w[0], w[j]});
    } else if (w[0] == '+' || w[0] == '@') {
      teile.optionen += w;
      teile.optionen += "\r\n";
    } else if (IstProfilwort(w)) {
      profil.push_back(w);
    } else {
      woerter.push_back(std::move(w));
    }
  }
  teile.profil = KommaTextQuotiertVerbinden(profil);

  // Grouping, only when the line begins with a tooth word other
  // than "-".
  if (woerter.empty() || !IstZahnangabe(woerter[0]) || woerter[0] == "-") return !IstLeer(teile.geschweift);

  Tkomplett komplett;
  teile.ueberlauf.clear();
  Positionsstapel positionen;
  std::string fehler;
  Kodezeilen kodes;
  std::size_t i = 0;
  while (i < woerter.size()) {
    // The tooth part: its tooth words joined by ",", ",-," becoming "-".
    std::string zaehne;
    for (; i < woerter.size() && IstZahnangabe(woerter[i]); ++i) {
      if (!zaehne.empty()) zaehne += ',';
      zaehne += woerter[i];
    }
    zaehne = AllesErsetzen(zaehne, ",-,", "-");
    // The code part, sorted into the five code lines.
    for (auto& zeile : kodes.zeilen) zeile.clear();
    for (; i < woerter.size() && !IstZahnangabe(woerter[i]); ++i) WortEinsortieren(woerter[i], kodes);
    // Distribution; a tooth part that does not parse is skipped.
    positionen.clear();
    if (!ZahnlisteZuPositionen(zaehne, positionen, fehler) || positionen.empty()) continue;
    Verteilen(positionen, kodes, komplett, teile.ueberlauf);
  }

  // "l" is the closed gap ")("; "g" becomes "+" or nothing.
  for (std::string& e : komplett.bef) {
    if (e.size() == 1 && plattform::KleinZeichen(e[0]) == 'l') {
      e = ")(";
    } else if (e == "g") {
      e = gAlsPlus ? "+" : "";
    }
  }

  // The five Zahnreihe texts.
  teile.befund = ListeVerbinden(std::move(komplett.bef), '.');
  teile.therapie = ListeVerbinden(std::move(komplett.ter), '+');
  teile.labor = ListeVerbinden(std::move(komplett.lab), '+');
  teile.aufbau = ListeVerbinden(std::move(komplett.auf), '+');
  teile.reparatur = ListeVerbinden(std::move(komplett.rep), '+');
  return true;
}

Ttextfeld Optionszeilen(std::string_view optionstext) {
  Ttextfeld zeilen;
  for (const std::string& zeile : TextTeilenAn(optionstext, '\n')) {
    std::string z = Getrimmt(zeile);
    if (!z.empty()) zeilen.push_back(std::move(z));
  }
  return zeilen;
}

bool HasOption(const Ttextfeld& optionszeilen, std::string_view wort) {
  const std::string gesucht = "+" + std::string(wort);
  for (const std::string& zeile : optionszeilen) {
    if (plattform::BeginntMitOhneFall(zeile, gesucht)) return true;
  }
  return false;
}

bool HasOption(std::string_view optionstext, std::string_view wort) {
  return HasOption(Optionszeilen(optionstext), wort);
}
