// The quantity rules work on a mask of 56 places (one per slot; only the chart
// positions 1..32 are ever marked) built from the tooth list. Jaws are the
// positions 1..16 (upper) and 17..32 (lower); their halves 1..8, 9..16,
// 17..24, 25..32; their front teeth 6..11 and 22..27. A run is a maximal
// stretch of neighbouring marked positions within the range looked at.
//
// Sums over the per-tooth value tables (engine/mengen/zahnwerte.csv) are
// formed exactly, in thousandths (every table value has one decimal, every
// factor at most three), and rounded to the nearest integer, ties to even. A
// sum of decimal fractions in binary floating point depends on its order:
// 4.3 + 4.3 + 3.9 and 3.9 + 4.3 + 4.3 fall on either side of 12.5, so a bridge
// and its left-right mirror would weigh 12 and 13 grams.
#include "engine/foundation/mengen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

namespace {

using plattform::GleichOhneFall;

constexpr int kMaskenLaenge = 56;

// --- The per-tooth value tables ---

// A per-tooth value in thousandths; whole numbers, so sums of them are exact
// in long double far beyond any quantity.
using Tausendstel = long double;

struct Zahnwerte {
  // Index 0..31 = chart position 1..32.
  std::array<Tausendstel, 32> G{}, V{}, M{}, C{}, R{}, W{}, T{};
};

// A table value as written ("4.3", "12", "0.25") in thousandths; false for a
// text that is no decimal number of at most three decimals.
bool TausendstelLesen(std::string_view text, Tausendstel& wert) {
  const std::size_t punkt = text.find('.');
  const std::string_view ganz = text.substr(0, punkt);
  const std::string_view bruch = punkt == std::string_view::npos ? std::string_view() : text.substr(punkt + 1);
  const auto ziffern = [](std::string_view t) {
    return t.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (ganz.empty() || ganz.size() > 6 || bruch.size() > 3 || !ziffern(ganz) || !ziffern(bruch)) return false;
  if (punkt != std::string_view::npos && bruch.empty()) return false;
  long long zahl = 0;
  for (const char c : ganz) zahl = zahl * 10 + (c - '0');
  for (std::size_t i = 0; i < 3; ++i) zahl = zahl * 10 + (i < bruch.size() ? bruch[i] - '0' : 0);
  wert = static_cast<Tausendstel>(zahl);
  return true;
}

const Zahnwerte& ZahnwerteTabelle() {
  static const Zahnwerte werte = [] {
    constexpr std::string_view datei = "engine/mengen/zahnwerte.csv";
    const auto zeilen = EingebetteteDatei(datei);
    const auto fehler = [&](std::size_t zeile, const std::string& was) {
      throw std::logic_error(std::string(datei) + ":" + std::to_string(zeile) + ": " + was);
    };
    if (zeilen.size() != 33) fehler(0, "expected a header and 32 lines");
    Zahnwerte w;
    std::array<std::array<Tausendstel, 32>*, 7> spalten = {&w.G, &w.V, &w.M, &w.C, &w.R, &w.W, &w.T};
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      const Ttextfeld f = TextTeilenAn(zeilen[i], ',');
      if (f.size() != 8 || TextZuZahl(f[0]) != static_cast<int>(i)) fehler(i + 1, "bad line");
      for (std::size_t s = 0; s < spalten.size(); ++s) {
        if (!TausendstelLesen(f[s + 1], (*spalten[s])[i - 1])) fehler(i + 1, "not a number: " + f[s + 1]);
      }
    }
    return w;
  }();
  return werte;
}

// --- Masks ---

struct Bereich {
  int von;
  int bis;
};

constexpr Bereich kKiefer[2] = {{1, 16}, {17, 32}};
constexpr Bereich kFront[2] = {{6, 11}, {22, 27}};
constexpr Bereich kHaelften[2][2] = {{{1, 8}, {9, 16}}, {{17, 24}, {25, 32}}};

// `maske` becomes the mask of the tooth list, in the storage it already has.
void MaskeFuellen(std::string_view zahnliste, std::string& maske) {
  maske.assign(kMaskenLaenge, ' ');
  ZahnlisteMarkieren(zahnliste, 'X', maske);
}

std::string MaskeAus(std::string_view zahnliste) {
  std::string maske;
  MaskeFuellen(zahnliste, maske);
  return maske;
}

bool Markiert(const std::string& maske, int p) {
  return p >= 1 && p <= static_cast<int>(maske.size()) && maske[static_cast<std::size_t>(p - 1)] != ' ';
}

void Setzen(std::string& maske, int p, bool markiert) { maske[static_cast<std::size_t>(p - 1)] = markiert ? 'X' : ' '; }

int Anzahl(const std::string& maske, Bereich b) { return MarkierungenZaehlen(maske, b.von, b.bis); }

// The lengths of the runs of marked places within b, left to right.
std::vector<int> Laeufe(const std::string& maske, Bereich b) {
  std::vector<int> laengen;
  int laenge = 0;
  for (int p = b.von; p <= b.bis; ++p) {
    if (Markiert(maske, p)) {
      ++laenge;
    } else if (laenge > 0) {
      laengen.push_back(laenge);
      laenge = 0;
    }
  }
  if (laenge > 0) laengen.push_back(laenge);
  return laengen;
}

int LaeufeZaehlen(const std::string& maske, Bereich b) { return static_cast<int>(Laeufe(maske, b).size()); }

// The letter H: per jaw 0 without marks; 1 when all marks are front teeth or
// one half has none; else 2.
int ZaehlungH(const std::string& maske) {
  int summe = 0;
  for (int k = 0; k < 2; ++k) {
    const int n = Anzahl(maske, kKiefer[k]);
    if (n == 0) continue;
    const bool nurFront = Anzahl(maske, kFront[k]) == n;
    const bool halbLeer = Anzahl(maske, kHaelften[k][0]) == 0 || Anzahl(maske, kHaelften[k][1]) == 0;
    summe += (nurFront || halbLeer) ? 1 : 2;
  }
  return summe;
}

long double Runden(long double wert) { return std::nearbyint(wert); }

// A quantity beyond the int range (digits of a therapy text, a multiplier of
// the mode) is clamped to that range; it must not overflow.
int Begrenzt(long double wert) {
  if (std::isnan(wert)) return 0;
  if (wert >= static_cast<long double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (wert <= static_cast<long double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(wert);
}

int AlsZahl(long double wert) { return Begrenzt(Runden(wert)); }

// An exact sum in thousandths as a quantity: the nearest whole number, ties
// to even. The quotient is correctly rounded, so it lands on a half exactly
// when the sum does.
int TausendstelAlsZahl(Tausendstel summe) { return AlsZahl(summe / 1000.0L); }

bool BeginntMitOhneFall(std::string_view text, char zeichen) {
  return !text.empty() && plattform::GrossZeichen(text.front()) == plattform::GrossZeichen(zeichen);
}

bool EnthaeltKTR(std::string_view therapie) {
  for (char c : therapie) {
    const char g = plattform::GrossZeichen(c);
    if (g == 'K' || g == 'T' || g == 'R') return true;
  }
  return false;
}

char PlanBuchstabe(const Tkiefer& kiefer, int p) {
  return p >= 1 && p <= static_cast<int>(kiefer.plan.size()) ? kiefer.plan[static_cast<std::size_t>(p - 1)] : ' ';
}

// --- The wish list ---

// The value text of the wish line `name` (names without regard to case, the
// first line counts); false when there is none.
bool WunschLesen(std::string_view liste, std::string_view name, std::string& wert) {
  std::size_t pos = 0;
  while (pos <= liste.size()) {
    std::size_t ende = liste.find('\n', pos);
    if (ende == std::string_view::npos) ende = liste.size();
    std::string_view zeile = liste.substr(pos, ende - pos);
    pos = ende + 1;
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) continue;
    if (GleichOhneFall(zeile.substr(0, gleich), name)) {
      wert = std::string(zeile.substr(gleich + 1));
      return true;
    }
  }
  return false;
}

// The wished value of a key: the line of the key itself, else of the key
// without its 4-character prefix and without everything from its first "[".
std::string WunschwertText(std::string_view liste, std::string_view schluessel) {
  std::string wert;
  if (WunschLesen(liste, schluessel, wert)) return wert;
  std::string kurz(schluessel);
  if (kurz.size() > 4) kurz.erase(0, 4);
  const std::size_t klammer = kurz.find('[');
  if (klammer != std::string::npos) kurz.erase(klammer);
  if (WunschLesen(liste, kurz, wert)) return wert;
  return {};
}

// --- Letters with rules of their own ---

// The antagonists (position 33 - p for every listed p) as a tooth list; a
// single blank when the list names no position.
std::string Antagonisten(std::string_view zahnliste) {
  const std::string maske = MaskeAus(zahnliste);
  std::string gegen(kMaskenLaenge, ' ');
  for (int p = 1; p <= 32; ++p) {
    if (Markiert(maske, p)) Setzen(gegen, 33 - p, true);
  }
  return MarkierteZaehne(gegen, 'X');
}

// The key rule of "A" and "a": a "*" in the key takes the size class of the
// count and the quantity becomes 1; otherwise the quantity is the count.
int Schluesselregel(int a, std::string& schluessel) {
  if (schluessel.find('*') == std::string::npos) return a;
  const char* klasse = a >= 9 ? "stat" : a >= 6 ? "8" : a >= 3 ? "5" : "2";
  schluessel = AllesErsetzen(schluessel, "*", klasse);
  return 1;
}

// The size letter of a jaw for "o" (upper, k = 0) and "u" (lower, k = 1).
char Groessenbuchstabe(const std::string& maske, int k, const Tkiefer& kiefer) {
  const int basis = kKiefer[k].von - 1;  // place i of the jaw is position basis + i
  std::array<bool, 17> t{};
  std::array<bool, 17> e{};
  for (int i = 1; i <= 16; ++i) t[static_cast<std::size_t>(i)] = Markiert(maske, basis + i);
  // A marked place at either end whose neighbour is unmarked does not count.
  if (t[1] && !t[2]) t[1] = false;
  if (t[16] && !t[15]) t[16] = false;
  const std::array<bool, 17> t1 = t;
  // e: the replaced teeth over a closed gap; in the lower jaw they leave t.
  for (int i = 1; i <= 16; ++i) {
    const int p = basis + i;
    e[static_cast<std::size_t>(i)] =
        plattform::GrossZeichen(PlanBuchstabe(kiefer, p)) == 'E' && kiefer.befu[p] == ")(";
    if (k == 1 && e[static_cast<std::size_t>(i)]) t[static_cast<std::size_t>(i)] = false;
  }
  // Inside the jaw, e keeps only places whose neighbours were unmarked in t
  // once the lone end marks were dropped.
  for (int i = 2; i <= 15; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (e[s] && !(!t1[s - 1] && !t1[s + 1])) e[s] = false;
  }
  // The size by the marks of t less those of e.
  const auto zaehlen = [](const std::array<bool, 17>& a) { return static_cast<int>(std::count(a.begin() + 1, a.end(), true)); };
  const int d = zaehlen(t) - zaehlen(e);
  return d <= 4 ? 'a' : d > 8 ? 'c' : 'b';
}

// The second mask of "_" and "#": in each jaw whose blok entries include "-",
// exactly the positions whose blok entry is "-".
std::string Blockmaske(const Tkiefer& kiefer) {
  std::string maske(kMaskenLaenge, ' ');
  for (const Bereich& kiefer_b : kKiefer) {
    for (int p = kiefer_b.von; p <= kiefer_b.bis; ++p) {
      if (kiefer.blok[p] == "-") Setzen(maske, p, true);
    }
  }
  return maske;
}

// The span and block rule of "#", applied to the mask.
void SpannenUndBloecke(std::string& maske, const Tkiefer& kiefer) {
  // A jaw with bone-chip entries "-" counts exactly those positions.
  for (const Bereich& b : kKiefer) {
    bool hatSpan = false;
    for (int p = b.von; p <= b.bis; ++p) hatSpan = hatSpan || kiefer.span[p] == "-";
    if (!hatSpan) continue;
    for (int p = b.von; p <= b.bis; ++p) Setzen(maske, p, kiefer.span[p] == "-");
  }
  // The bone-block mask.
  const std::string block = Blockmaske(kiefer);
  // Where a jaw has blocks: only in front, the front leaves the mask;
  // otherwise every half with a block leaves it.
  for (int k = 0; k < 2; ++k) {
    const int n = Anzahl(block, kKiefer[k]);
    if (n == 0) continue;
    if (Anzahl(block, kFront[k]) == n) {
      for (int p = kFront[k].von; p <= kFront[k].bis; ++p) Setzen(maske, p, false);
      continue;
    }
    for (const Bereich& h : kHaelften[k]) {
      if (Anzahl(block, h) == 0) continue;
      for (int p = h.von; p <= h.bis; ++p) Setzen(maske, p, false);
    }
  }
}

// The bridges touched ("-"): the runs of "b" findings that hold a marked
// position, counted per jaw.
int BrueckenBeruehrt(const std::string& maske, const Tkiefer& kiefer) {
  // The first character of each finding.
  std::array<char, 33> f{};
  for (int p = 1; p <= 32; ++p) f[static_cast<std::size_t>(p)] = kiefer.befu[p].empty() ? ' ' : kiefer.befu[p].front();
  // A crown between bridge members (over closed gaps ")") is a bridge
  // member; earlier changes count for later positions.
  const auto naechstes = [&](int p, int schritt, Bereich b) {
    for (int q = p + schritt; q >= b.von && q <= b.bis; q += schritt) {
      if (f[static_cast<std::size_t>(q)] != ')') return f[static_cast<std::size_t>(q)];
    }
    return '\0';
  };
  for (int k = 0; k < 2; ++k) {
    for (int p = kKiefer[k].von + 1; p <= kKiefer[k].bis - 1; ++p) {
      if (f[static_cast<std::size_t>(p)] != 'k') continue;
      if (naechstes(p, -1, kKiefer[k]) == 'b' && naechstes(p, +1, kKiefer[k]) == 'b') f[static_cast<std::size_t>(p)] = 'b';
    }
  }
  // Every stretch of "b" around a marked position goes to the result.
  std::string ergebnis(kMaskenLaenge, ' ');
  for (int p = 1; p <= 32; ++p) {
    if (!Markiert(maske, p) || f[static_cast<std::size_t>(p)] != 'b') continue;
    int von = p;
    int bis = p;
    while (von > 1 && f[static_cast<std::size_t>(von - 1)] == 'b') --von;
    while (bis < 32 && f[static_cast<std::size_t>(bis + 1)] == 'b') ++bis;
    for (int q = von; q <= bis; ++q) Setzen(ergebnis, q, true);
  }
  // Its runs, per jaw.
  return LaeufeZaehlen(ergebnis, kKiefer[0]) + LaeufeZaehlen(ergebnis, kKiefer[1]);
}

// The gap rule ("§").
int Luecken(std::string maske, const Tkiefer& kiefer) {
  // Only positions whose therapy holds "K", "T" or "R" stay marked.
  for (int p = 1; p <= 32; ++p) {
    if (!EnthaeltKTR(kiefer.tp[p])) Setzen(maske, p, false);
  }
  // Per jaw still marked: the runs of its unmarked places plus its
  // positions with such a therapy.
  int summe = 0;
  for (const Bereich& b : kKiefer) {
    if (Anzahl(maske, b) == 0) continue;
    std::string frei(kMaskenLaenge, ' ');
    int mitTherapie = 0;
    for (int p = b.von; p <= b.bis; ++p) {
      Setzen(frei, p, !Markiert(maske, p));
      if (EnthaeltKTR(kiefer.tp[p])) ++mitTherapie;
    }
    summe += LaeufeZaehlen(frei, b) + mitTherapie;
  }
  return summe;
}

// The number formed by the digits "1" to "9" of a text (0 when there are none).
long double ZiffernZahl(std::string_view text) {
  long double zahl = 0.0L;
  for (char c : text) {
    if (c >= '1' && c <= '9') zahl = zahl * 10.0L + static_cast<long double>(c - '0');
  }
  return zahl;
}

// The bridge widening of "b": the listed positions with the whole bridges of
// the plan around them.
std::string Brueckenerweiterung(std::string_view zahnliste, const Tkiefer& kiefer) {
  std::array<char, 33> plan{};
  for (int p = 1; p <= 32; ++p) plan[static_cast<std::size_t>(p)] = PlanBuchstabe(kiefer, p);
  for (int p = 2; p <= 15; ++p) {
    const auto s = static_cast<std::size_t>(p);
    if (plan[s] == 'K' && plan[s - 1] == 'B' && plan[s + 1] == 'B') plan[s] = 'B';
  }
  Positionsstapel stapel;
  std::string fehler;
  if (!ZahnlisteZuPositionen(zahnliste, stapel, fehler)) return std::string(zahnliste);
  std::string maske(kMaskenLaenge, ' ');
  for (const Position a : stapel) {
    const Bereich b = a <= 16 ? kKiefer[0] : kKiefer[1];
    Setzen(maske, a, true);
    for (int schritt : {-1, +1}) {
      // A listed pontic reaches the crown right beside it: without this the
      // bridge would lose the anchor next to the tooth the rule names.
      const int nachbar = a + schritt;
      if (plan[static_cast<std::size_t>(a)] == 'B' && nachbar >= b.von && nachbar <= b.bis &&
          plan[static_cast<std::size_t>(nachbar)] == 'K') {
        Setzen(maske, nachbar, true);
        continue;
      }
      for (int q = a + schritt; q >= b.von && q <= b.bis && plan[static_cast<std::size_t>(q)] == 'B'; q += schritt) {
        Setzen(maske, q, true);
        const int weiter = q + schritt;
        if (weiter >= b.von && weiter <= b.bis && plan[static_cast<std::size_t>(weiter)] == 'K') {
          Setzen(maske, weiter, true);
          break;
        }
      }
    }
  }
  return PositionsmaskeZuZahnliste(maske);
}

// The listed positions within or outside the front, in normal form; an
// invalid list unchanged.
std::string FrontAuswahl(std::string_view zahnliste, bool front) {
  Positionsstapel stapel;
  std::string fehler;
  if (!ZahnlisteZuPositionen(zahnliste, stapel, fehler)) return std::string(zahnliste);
  std::string maske(kMaskenLaenge, ' ');
  for (const Position p : stapel) {
    const bool istFront = (p >= 6 && p <= 11) || (p >= 22 && p <= 27);
    if (istFront == front) Setzen(maske, p, true);
  }
  return PositionsmaskeZuZahnliste(maske);
}

}  // namespace

int AnzahlNachModus(std::string& zahnliste, std::string& modus, std::string& schluessel, const Tkiefer& kiefer) {
  std::string maske;
  return AnzahlNachModus(zahnliste, modus, schluessel, kiefer, maske);
}

int AnzahlNachModus(std::string& zahnliste, std::string& modus, std::string& schluessel, const Tkiefer& kiefer,
                    std::string& maske) {
  char buchstabe = ' ';
  int multiplikator = 1;

  // Wish forms: the wish list may name the count ("!") or drop the
  // position ("?"); otherwise the letter after the sign counts.
  if (!modus.empty() && (modus[0] == '?' || modus[0] == '!')) {
    const std::string wertText = WunschwertText(kiefer.wunschliste, schluessel);
    const int wert = TextZuZahl(wertText);
    if (modus[0] == '!' && wert > 0) {
      modus = wertText;
      return wert;
    }
    if (modus[0] == '?' && wert < -2) {
      modus = "0";
      return 0;
    }
    buchstabe = modus.size() > 1 ? modus[1] : ' ';
  } else {
    // Other modes: the letter, a multiplier after "*", the antagonists
    // after "#".
    buchstabe = modus.empty() ? ' ' : modus[0];
    const std::string_view rest = modus.size() > 1 ? std::string_view(modus).substr(1) : std::string_view();
    if (!rest.empty() && rest[0] == '*') {
      multiplikator = TextZuZahl(rest.substr(1));
      if (multiplikator == 0) multiplikator = 1;
    } else if (!rest.empty() && rest[0] == '#') {
      const std::string gegen = Antagonisten(zahnliste);
      if (!IstLeer(gegen)) zahnliste = zahnliste + "," + gegen;
    }
  }

  // Once per case needs no teeth.
  int anzahl = 1;
  if (buchstabe != 'F' && buchstabe != 'S' && buchstabe != 'f') {
    // The letter applied to the mask of the tooth list.
    MaskeFuellen(zahnliste, maske);
    const Bereich alle{1, kMaskenLaenge};
    const Zahnwerte& werte = ZahnwerteTabelle();
    // Sum of a table over the marked positions.
    // (A superstructure weighs 1.75 times the tooth's value: 7/4 of a
    // multiple of 100 thousandths is still whole.)
    const auto tabellensumme = [&](const std::array<Tausendstel, 32>& tabelle, bool mitS) {
      Tausendstel summe = 0.0L;
      for (int p = 1; p <= 32; ++p) {
        if (!Markiert(maske, p)) continue;
        Tausendstel w = tabelle[static_cast<std::size_t>(p - 1)];
        if (mitS && BeginntMitOhneFall(kiefer.tp[p], 'S')) w = w * 7.0L / 4.0L;
        summe += w;
      }
      return TausendstelAlsZahl(summe);
    };

    switch (buchstabe) {
      case 'Z': case 'L': case 'z': case 'n': case '1':
        anzahl = Anzahl(maske, alle);
        break;
      case '2': case 'q':
        anzahl = 2 * Anzahl(maske, alle);
        break;
      case '3': case '4': case '5': case '6':
        anzahl = (buchstabe - '0') * Anzahl(maske, alle);
        break;
      case 'Y':
        anzahl = 2;
        break;
      case '.':
        anzahl = 4;
        break;
      case 'p':
        anzahl = 5;
        break;
      case '0':
        anzahl = 0;
        break;
      case 's':
        anzahl = 2;
        zahnliste = " ";
        break;
      case 'e':
        anzahl = Anzahl(maske, {2, 15}) + Anzahl(maske, {18, 31});
        break;
      case 'E': {
        // Closed gaps do not count; then the first tooth of each jaw (without
        // the third molars) is left out.
        for (int p = 1; p <= 32; ++p) {
          if (kiefer.befu[p] == ")(") Setzen(maske, p, false);
        }
        const int q = std::max(0, Anzahl(maske, {2, 15}) - 1) + std::max(0, Anzahl(maske, {18, 31}) - 1);
        if (q > 0) {
          for (const Bereich b : {Bereich{2, 15}, Bereich{18, 31}}) {
            for (int p = b.von; p <= b.bis; ++p) {
              if (Markiert(maske, p)) {
                Setzen(maske, p, false);
                break;
              }
            }
          }
          zahnliste = MarkierteZaehne(maske, 'X');
        }
        anzahl = q;
        break;
      }
      case 'H':
        anzahl = ZaehlungH(maske);
        break;
      case '<': case 'x': {
        constexpr Bereich teile[2][3] = {{{1, 5}, {6, 11}, {12, 16}}, {{17, 21}, {22, 27}, {28, 32}}};
        anzahl = 0;
        for (const auto& kiefer_teile : teile) {
          for (const Bereich& t : kiefer_teile) anzahl += Anzahl(maske, t) > 0 ? 1 : 0;
        }
        break;
      }
      case 'K': case 'D': case 'O': case 'U': case 'k': case 'd':
        anzahl = (Anzahl(maske, kKiefer[0]) > 0 ? 1 : 0) + (Anzahl(maske, kKiefer[1]) > 0 ? 1 : 0);
        if (buchstabe == 'O' && anzahl == 1) zahnliste = "OK";
        if (buchstabe == 'U' && anzahl == 1) zahnliste = "UK";
        break;
      case 'h':
        anzahl = (Anzahl(maske, {17, 24}) > 0 ? 1 : 0) + (Anzahl(maske, {25, 32}) > 0 ? 1 : 0);
        break;
      case 'r':
        anzahl = 0;
        for (const auto& haelften : kHaelften) {
          for (const Bereich& h : haelften) anzahl += Anzahl(maske, h) > 0 ? 1 : 0;
        }
        break;
      case 'l':
        anzahl = 0;
        for (const Bereich& b : kKiefer) {
          const int n = Anzahl(maske, b);
          anzahl += n == 16 ? 1 : n;
        }
        break;
      case 'G': {
        const int kiefermitMarken = (Anzahl(maske, kKiefer[0]) > 0 ? 1 : 0) + (Anzahl(maske, kKiefer[1]) > 0 ? 1 : 0);
        anzahl = kiefermitMarken == 1 ? 1 : 0;
        if (anzahl == 0) schluessel.clear();
        break;
      }
      case 'I':
        anzahl = Anzahl(maske, kFront[0]) + Anzahl(maske, kFront[1]);
        if (anzahl == 0) schluessel.clear();
        break;
      case 'M':
        anzahl = Anzahl(maske, {2, 5}) + Anzahl(maske, {12, 15}) + Anzahl(maske, {18, 21}) + Anzahl(maske, {28, 31});
        if (anzahl == 0) schluessel.clear();
        break;
      case 'B': case '=': case 'b':
        anzahl = SpannenZaehlen(maske);
        break;
      case 'j':
        anzahl = 2 * SpannenZaehlen(maske);
        break;
      case 'J':
        anzahl = Anzahl(maske, alle) + SpannenZaehlen(maske);
        break;
      case 'w':
        anzahl = 0;
        for (int k = 0; k < 2; ++k) {
          const int r = LaeufeZaehlen(maske, kKiefer[k]);
          if (r == 0) continue;
          const int h1 = std::min(2, LaeufeZaehlen(maske, kHaelften[k][0]));
          const int h2 = std::min(2, LaeufeZaehlen(maske, kHaelften[k][1]));
          anzahl += h1 + h2 - (r < h1 + h2 ? 1 : 0);
        }
        break;
      case '|': {
        // The unmarked neighbours of marked positions within each jaw.
        std::string nachbarn(kMaskenLaenge, ' ');
        for (const Bereich& b : kKiefer) {
          for (int p = b.von; p <= b.bis; ++p) {
            if (Markiert(maske, p)) continue;
            const bool links = p > b.von && Markiert(maske, p - 1);
            const bool rechts = p < b.bis && Markiert(maske, p + 1);
            if (links || rechts) Setzen(nachbarn, p, true);
          }
        }
        zahnliste = PositionsmaskeZuZahnliste(nachbarn);
        anzahl = Anzahl(nachbarn, alle);
        break;
      }
      case 'P':
      case 'i':
        anzahl = 0;
        if (Anzahl(maske, kKiefer[0]) == 0) break;
        for (const Bereich& h : kHaelften[0]) {
          for (int n : Laeufe(maske, h)) {
            if (buchstabe == 'P') {
              anzahl += n <= 3 ? 1 : (n - 3) / 3 + 2;
            } else {
              anzahl += (n + 1) / 2;
            }
          }
        }
        break;
      case 'A': {
        int a = 0;
        for (const Bereich& b : kKiefer) {
          int summe = 0;
          for (int n : Laeufe(maske, b)) summe += n <= 3 ? 1 : (n - 3) / 2 + 2;
          a += std::min(7, summe);
        }
        anzahl = Schluesselregel(a, schluessel);
        break;
      }
      case 'a': {
        // A single unmarked place between two marked ones is completed, left
        // to right over the whole mask.
        for (int p = 2; p < kMaskenLaenge; ++p) {
          if (Markiert(maske, p - 1) && Markiert(maske, p + 1)) Setzen(maske, p, true);
        }
        int a = 0;
        for (const Bereich& b : kKiefer) {
          int summe = 0;
          for (int n : Laeufe(maske, b)) summe += (n + 2) / 3;
          a += std::min(6, summe);
        }
        anzahl = Schluesselregel(a, schluessel);
        break;
      }
      case '8': {
        const bool mehrere = Anzahl(maske, kKiefer[0]) > 1 || Anzahl(maske, kKiefer[1]) > 1;
        schluessel = AllesErsetzen(schluessel, "*", mehrere ? "2" : "1");
        anzahl = 1;
        break;
      }
      case '\xF6':  // ö
        schluessel = AllesErsetzen(schluessel, "*", Anzahl(maske, kKiefer[0]) == 16 ? "2" : "1");
        anzahl = 1;
        break;
      case '\xFC':  // ü
        schluessel = AllesErsetzen(schluessel, "*", Anzahl(maske, kKiefer[1]) == 16 ? "3" : "1");
        anzahl = 1;
        break;
      case 'o':
      case 'u': {
        const int k = buchstabe == 'o' ? 0 : 1;
        schluessel = AllesErsetzen(schluessel, "*", std::string(1, Groessenbuchstabe(maske, k, kiefer)));
        for (int p = kKiefer[1 - k].von; p <= kKiefer[1 - k].bis; ++p) Setzen(maske, p, false);
        zahnliste = MarkierteZaehne(maske, 'X');
        anzahl = Anzahl(maske, alle) == 0 ? 0 : 1;
        break;
      }
      case '#':
        SpannenUndBloecke(maske, kiefer);
        zahnliste = MarkierteZaehne(maske, 'X');
        anzahl = Anzahl(maske, alle) == 0 ? 0 : ZaehlungH(maske);
        break;
      case '_': {
        const std::string block = Blockmaske(kiefer);
        zahnliste = MarkierteZaehne(block, 'X');
        anzahl = Anzahl(block, alle) == 0 ? 0 : ZaehlungH(block);
        break;
      }
      case '-':
        anzahl = BrueckenBeruehrt(maske, kiefer);
        break;
      case '\xA7':  // §
        anzahl = Luecken(maske, kiefer);
        break;
      case '>':
        anzahl = 2 * Luecken(maske, kiefer);
        break;
      case 'g':
        anzahl = tabellensumme(werte.G, true);
        break;
      case 'm':
        anzahl = tabellensumme(werte.M, true);
        break;
      case 'v':
        anzahl = tabellensumme(werte.V, true);
        break;
      case 'R': {
        // An implant counts 1.25 times the number in its therapy.
        Tausendstel summe = 300.0L;
        for (int p = 1; p <= 32; ++p) {
          if (!Markiert(maske, p)) continue;
          summe += BeginntMitOhneFall(kiefer.tp[p], 'I') ? 1250.0L * ZiffernZahl(kiefer.tp[p])
                                                          : werte.R[static_cast<std::size_t>(p - 1)];
        }
        anzahl = TausendstelAlsZahl(summe);
        break;
      }
      case 'c':
        anzahl = tabellensumme(werte.C, false);
        break;
      case 'C':
        anzahl = tabellensumme(werte.W, false);
        break;
      case 'T':
        anzahl = tabellensumme(werte.T, false);
        break;
      case 't': {
        Tausendstel summe = 0.0L;
        for (int p = 1; p <= 32; ++p) {
          if (!Markiert(maske, p)) continue;
          const auto i = static_cast<std::size_t>(p - 1);
          summe += werte.G[i] + werte.V[i] + 600.0L;
        }
        if (kiefer.leichte_tele) summe /= 2.0L;
        anzahl = TausendstelAlsZahl(summe);
        break;
      }
      default:
        anzahl = 1;
        break;
    }
  }

  // The multiplier; the product is clamped to the int range.
  const std::int64_t produkt = static_cast<std::int64_t>(anzahl) * multiplikator;
  return static_cast<int>(std::clamp<std::int64_t>(produkt, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

namespace {

// The texts AnzahlNachModusEinfach hands to AnzahlNachModus, kept from call to
// call: the rules ask for the count of almost every result row, and reusing
// the storage spares a heap text for the copied list and one for the mask each
// time. Each call overwrites all of them before use.
struct Einfachzaehlung {
  std::string liste;
  std::string modus;
  std::string schluessel;
  std::string maske;
};

}  // namespace

int AnzahlNachModusEinfach(std::string_view zahnliste, std::string_view modus) {
  thread_local Einfachzaehlung texte;
  texte.liste.assign(zahnliste);
  texte.modus.assign(modus);
  texte.schluessel.assign("nix");
  static const Tkiefer leer{};
  return AnzahlNachModus(texte.liste, texte.modus, texte.schluessel, leer, texte.maske);
}

std::string ZahnangabeNachModus(std::string_view zahnliste, std::string_view modus, const Tkiefer& kiefer) {
  if (IstLeer(zahnliste)) return {};
  const char buchstabe = modus.empty() ? ' ' : modus[0];
  switch (buchstabe) {
    case 'D': case 'Y': case 'd':
      return "OK,UK";
    case 'F': case 'S': case 'f':
      return {};
    case 'K': case 'k':
      return ZahnlisteZuKiefer(zahnliste);
    case 'G': {
      Positionsstapel stapel;
      std::string fehler;
      if (!ZahnlisteZuPositionen(zahnliste, stapel, fehler)) return {};
      bool oben = false;
      bool unten = false;
      for (const Position p : stapel) (p <= 16 ? oben : unten) = true;
      if (oben && !unten) return "UK";
      if (unten && !oben) return "OK";
      return {};
    }
    case 'I':
      return FrontAuswahl(zahnliste, true);
    case 'M':
      return FrontAuswahl(zahnliste, false);
    case 'b':
      return Brueckenerweiterung(zahnliste, kiefer);
    default:
      return std::string(zahnliste);
  }
}

void ZahnangabeNachModusSetzen(std::string& zahnliste, std::string_view modus, const Tkiefer& kiefer) {
  if (IstLeer(zahnliste)) {
    zahnliste.clear();
    return;
  }
  switch (modus.empty() ? ' ' : modus[0]) {
    case 'D': case 'Y': case 'd':
      // Both jaws: written only when the text is not that already.
      if (zahnliste != "OK,UK") zahnliste = "OK,UK";
      return;
    case 'F': case 'S': case 'f':
      zahnliste.clear();
      return;
    case 'G': case 'I': case 'M': case 'b':
      break;
    case 'K': case 'k':
      // A list that names whole jaws already is its own jaw text.
      if (zahnliste == "OK" || zahnliste == "UK" || zahnliste == "OK,UK") return;
      break;
    default:
      return;
  }
  zahnliste = ZahnangabeNachModus(zahnliste, modus, kiefer);
}

bool TEinmalListe::OhneFallKleiner::operator()(std::string_view a, std::string_view b) const {
  return plattform::VergleichOhneFall(a, b) < 0;
}

TEinmalListe EinmalListeAnlegen() { return TEinmalListe{}; }

bool EinmalPruefen(TEinmalListe& liste, std::string_view schluessel, std::string_view modus) {
  if (modus == "F" || modus == "Y") return true;
  return liste.schluessel.emplace(schluessel).second;
}

void EinmalListeFreigeben(TEinmalListe& liste) { liste.schluessel.clear(); }
