// Tooth notation.
//
// Parsing a tooth list (the slot variant differs only in its formulas and in
// not skipping blank items):
//   1. a list that is blank after trimming fails with nothing pushed;
//   2. the text is split into items by the string list's comma-text rules;
//   3. each item in order: "ok" pushes 1..16, "uk" 17..32; an item without "-"
//      is read as a number and converted; 0 ends the parse with that item as
//      the offending text;
//   4. an item with "-": every "-" becomes ","; the result must split into
//      exactly two parts, both converting to a place; every place from the
//      lower to the higher is pushed, lowest first.
// Normalising marks every parsed place in a mask of 56 places and writes each
// maximal run of marked places by the range-text rule.
#include "engine/foundation/zahnschema.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/kollation.h"

namespace {

constexpr int kPositionen = 32;
constexpr int kStellen = 56;

// Tooth widths in millimetres by chart position 1..32.
constexpr std::array<int, kPositionen> kZahnbreiteMm = {11, 11, 12, 7, 8, 9, 8, 9, 9, 8, 9, 8, 7, 12, 11, 11,
                                                       10, 11, 9,  7, 7, 7, 6, 5, 5, 6, 7, 7, 7, 9,  11, 10};

// "1" at the chart positions of the multi-rooted teeth.
constexpr std::string_view kMehrwurzlig = "11101000000101111110000000000111";
static_assert(kMehrwurzlig.size() == kPositionen);

// Tooth lists whose normal forms the engine state keeps at most; a
// calculation normalises a few hundred different lists.
constexpr std::size_t kNormalformMemoMax = 20000;

// "ok" or "uk" without regard to case.
bool IstKieferwort(std::string_view eintrag, char erster) {
  return eintrag.size() == 2 && plattform::KleinZeichen(eintrag[0]) == erster &&
         plattform::KleinZeichen(eintrag[1]) == 'k';
}

bool IstFrontposition(int p) { return (p >= 6 && p <= 11) || (p >= 22 && p <= 27); }

// ---------------------------------------------------------------------------
// The parser shared by the position and the slot variant.

struct PositionsSchema {
  using Platz = Position;
  static constexpr bool kLeereUeberspringen = true;
  static Position Umrechnen(int zahn) { return ZahnZuPosition(zahn); }
  static int Zahn(int platz) { return PositionZuZahn(Position(platz)); }
  static std::string Bereich(int a, int b) { return PositionsbereichText(Position(a), Position(b)); }
};

struct StellenSchema {
  using Platz = Stelle;
  static constexpr bool kLeereUeberspringen = false;
  static Stelle Umrechnen(int zahn) { return ZahnZuStelle(zahn); }
  static int Zahn(int platz) { return StelleZuZahn(Stelle(platz)); }
  static std::string Bereich(int a, int b) { return StellenbereichText(Stelle(a), Stelle(b)); }
};

// True when the item holds no quote, no "^" and no character up to the
// blank: splitting it by the comma-text rules then splits at its commas alone.
bool IstSchlicht(std::string_view eintrag) {
  for (char c : eintrag) {
    if (c == '"' || c == '^' || static_cast<unsigned char>(c) <= 32) return false;
  }
  return true;
}

// The two tooth numbers of a range item: the item with every "-" turned into
// "," must split by KommaTextTeilen into exactly two parts, each read with
// TextZuZahl. False when it does not.
bool BereichLesen(std::string_view eintrag, int& a, int& b) {
  if (IstSchlicht(eintrag)) {
    const std::size_t strich = eintrag.find('-');
    if (eintrag.find('-', strich + 1) != std::string_view::npos) return false;
    a = TextZuZahl(eintrag.substr(0, strich));
    b = TextZuZahl(eintrag.substr(strich + 1));
    return true;
  }
  std::string teile(eintrag);
  std::replace(teile.begin(), teile.end(), '-', ',');
  const Ttextfeld zwei = KommaTextTeilen(teile);
  if (zwei.size() != 2) return false;
  a = TextZuZahl(zwei[0]);
  b = TextZuZahl(zwei[1]);
  return true;
}

// Parses a tooth list and hands the places of its items to `ablegen` in item
// order, one run at a time: ablegen(von, bis) stands for von, von + 1 ... bis
// (von <= bis). The runs of the items before an invalid one are handed out.
template <class Schema, class Ablage>
bool ListeLesen(std::string_view liste, Ablage&& ablegen, std::string& fehler) {
  fehler.clear();
  // A blank list names nothing and is no valid list.
  if (IstLeer(liste)) return false;
  // Items by the comma-text rules: commas and blanks separate.
  Kommaleser leser(liste, false);
  std::string umgeschrieben;
  for (Kommaeintrag posten; leser.Naechster(posten);) {
    const std::string_view eintrag = posten.Ansicht(umgeschrieben);
    // Blank items are skipped by the position variant only.
    if (IstLeer(eintrag)) {
      if (Schema::kLeereUeberspringen) continue;
      fehler = eintrag;
      return false;
    }
    // A whole jaw.
    const bool ok = IstKieferwort(eintrag, 'o');
    if (ok || IstKieferwort(eintrag, 'u')) {
      const int von = ok ? 1 : 17;
      ablegen(von, von + 15);
      continue;
    }
    // A single tooth number.
    if (eintrag.find('-') == std::string_view::npos) {
      const int platz = Schema::Umrechnen(TextZuZahl(eintrag));
      if (platz == 0) {
        fehler = eintrag;
        return false;
      }
      ablegen(platz, platz);
      continue;
    }
    // A range: exactly two tooth numbers joined by "-".
    int zahnA = 0;
    int zahnB = 0;
    if (!BereichLesen(eintrag, zahnA, zahnB)) {
      fehler = eintrag;
      return false;
    }
    const int a = Schema::Umrechnen(zahnA);
    const int b = Schema::Umrechnen(zahnB);
    if (a == 0 || b == 0) {
      fehler = eintrag;
      return false;
    }
    ablegen(std::min(a, b), std::max(a, b));
  }
  return true;
}

// The places a list names as one bit per place (bit p - 1 for place p).
using Platzbits = std::uint64_t;
static_assert(kStellen <= 64);

// The bits of the places von..bis (1 <= von <= bis <= kStellen).
Platzbits Lauf(int von, int bis) { return ((Platzbits{1} << bis) - 1) & ~((Platzbits{1} << (von - 1)) - 1); }

bool Gesetzt(Platzbits bits, int platz) { return (bits >> (platz - 1)) & 1U; }

// The places of a valid list as bits; false for a blank or invalid list.
template <class Schema>
bool ListeAlsBits(std::string_view liste, Platzbits& bits, std::string& fehler) {
  bits = 0;
  return ListeLesen<Schema>(liste, [&](int von, int bis) { bits |= Lauf(von, bis); }, fehler);
}

// The normal form of the runs of non-blank places of a mask.
template <class Schema>
std::string MaskeZuListe(std::string_view maske) {
  std::string ergebnis;
  const int laenge = static_cast<int>(maske.size());
  int i = 1;
  while (i <= laenge) {
    if (maske[static_cast<std::size_t>(i - 1)] == ' ') {
      ++i;
      continue;
    }
    int j = i;
    while (j < laenge && maske[static_cast<std::size_t>(j)] != ' ') ++j;
    ergebnis += Trenner(ergebnis) + Schema::Bereich(i, j);
    i = j + 1;
  }
  return ergebnis;
}

// Normal form of a list, or the list itself when it does not parse.
template <class Schema>
std::string Normieren(std::string_view liste, std::string& fehler) {
  Platzbits bits = 0;
  if (!ListeAlsBits<Schema>(liste, bits, fehler)) return std::string(liste);
  std::array<char, kStellen> maske;
  for (int platz = 1; platz <= kStellen; ++platz) maske[static_cast<std::size_t>(platz - 1)] = Gesetzt(bits, platz) ? 'X' : ' ';
  return MaskeZuListe<Schema>(std::string_view(maske.data(), maske.size()));
}

// Writes `zeichen` at the places of the bits, lowest first; none beyond the
// mask's end.
void BitsMarkieren(Platzbits bits, char zeichen, std::string& maske) {
  for (; bits != 0; bits &= bits - 1) {
    const auto stelle = static_cast<std::size_t>(std::countr_zero(bits));
    if (stelle >= maske.size()) break;
    maske[stelle] = zeichen;
  }
}

template <class Schema>
void Markieren(std::string_view liste, char zeichen, std::string& maske) {
  Platzbits bits = 0;
  std::string fehler;
  if (!ListeAlsBits<Schema>(liste, bits, fehler)) return;
  BitsMarkieren(bits, zeichen, maske);
}

// Pushes every place of each run, lowest first.
template <class Platz>
auto Stapeln(std::vector<Platz>& stapel) {
  return [&stapel](int von, int bis) {
    for (int p = von; p <= bis; ++p) stapel.push_back(Platz(p));
  };
}

// The chart positions a tooth list names, as bits 0..31 for positions 1..32;
// -1 for a blank or invalid list. Positions are always 1..32, and marking
// and jaw tests ask only which positions are named, not in what order, so
// the bits carry all they need. The rule engine reads the same few lists
// again and again: each is read once per engine state, and the memo is
// emptied when it has grown large.
std::int64_t PositionsbitsDerListe(std::string_view liste) {
  return GemerktOderErmittelt(Motorzustand().zahnlistenpositionen, liste, kNormalformMemoMax, [liste] {
    Platzbits platzbits = 0;
    std::string fehler;
    return ListeAlsBits<PositionsSchema>(liste, platzbits, fehler) ? static_cast<std::int64_t>(platzbits)
                                                                   : std::int64_t{-1};
  });
}

// The blank-separated numbers of the places holding the mark, normalised.
template <class Schema>
std::string Markierte(std::string_view maske, char zeichen, int& anzahl) {
  std::string liste = " ";
  anzahl = 0;
  for (std::size_t i = 0; i < maske.size(); ++i) {
    if (maske[i] != zeichen) continue;
    ++anzahl;
    liste += std::to_string(Schema::Zahn(static_cast<int>(i) + 1));
    liste += ' ';
  }
  std::string fehler;
  return Normieren<Schema>(liste, fehler);
}

bool Eintraege(const Tplan& plan, Position a, Position b, auto&& bedingung) {
  for (int p = std::max<int>(a, 1); p <= std::min<int>(b, kPositionen); ++p) {
    if (bedingung(plan[p])) return true;
  }
  return false;
}

int EintraegeZaehlen(const Tplan& plan, Position a, Position b, auto&& bedingung) {
  int n = 0;
  for (int p = std::max<int>(a, 1); p <= std::min<int>(b, kPositionen); ++p) {
    if (bedingung(plan[p])) ++n;
  }
  return n;
}

}  // namespace

// ---------------------------------------------------------------------------
// Numbering conversions.

Position ZahnZuPosition(int zahn) {
  if (zahn >= 11 && zahn <= 18) return Position(19 - zahn);
  if (zahn >= 21 && zahn <= 28) return Position(zahn - 12);
  if (zahn >= 31 && zahn <= 38) return Position(55 - zahn);
  if (zahn >= 41 && zahn <= 48) return Position(zahn - 16);
  return Position(0);
}

int PositionZuZahn(Position p) {
  if (p >= 1 && p <= 8) return 19 - p;
  if (p >= 9 && p <= 16) return p + 12;
  if (p >= 17 && p <= 24) return 55 - p;
  if (p >= 25 && p <= 32) return p + 16;
  return 0;
}

Stelle ZahnZuStelle(int zahn) {
  if (const Position p = ZahnZuPosition(zahn); p != 0) return Stelle(p);
  if (zahn >= 51 && zahn <= 55) return Stelle(88 - zahn);
  if (zahn >= 61 && zahn <= 65) return Stelle(zahn - 23);
  if (zahn >= 71 && zahn <= 75) return Stelle(118 - zahn);
  if (zahn >= 81 && zahn <= 85) return Stelle(zahn - 33);
  return Stelle(0);
}

int StelleZuZahn(Stelle s) {
  if (s >= 1 && s <= 32) return PositionZuZahn(Position(s));
  if (s >= 33 && s <= 37) return 88 - s;
  if (s >= 38 && s <= 42) return s + 23;
  if (s >= 43 && s <= 47) return 118 - s;
  if (s >= 48 && s <= 52) return s + 33;
  return 0;
}

std::string StelleZuZahntext(Stelle s) { return std::to_string(StelleZuZahn(s)); }

int KieferPositionZuZahn(bool oberkiefer, Kieferposition k) {
  if (k < 1 || k > 16) return 1;
  if (oberkiefer) return k <= 8 ? 19 - k : k + 12;
  return k <= 8 ? 49 - k : k + 22;
}

std::string KieferPositionZuZahntext(bool oberkiefer, Kieferposition k) {
  // Outside the jaw the formula would name a tooth that is not there ("19").
  if (k < 1 || k > 16) return {};
  if (k <= 8) return (oberkiefer ? "1" : "4") + std::to_string(9 - k);
  return (oberkiefer ? "2" : "3") + std::to_string(k - 8);
}

std::string KieferPositionenZuZahntexten(bool oberkiefer, Kieferposition erste, Kieferposition letzte) {
  std::string ergebnis;
  for (int k = std::max<int>(erste, 1); k <= std::min<int>(letzte, 16); ++k) {
    if (!ergebnis.empty()) ergebnis += ' ';
    ergebnis += KieferPositionZuZahntext(oberkiefer, Kieferposition(k));
  }
  return ergebnis;
}

bool IstOberkiefer(std::string_view zahn) {
  const Position p = ZahnZuPosition(TextZuZahl(zahn));
  return p >= 1 && p <= 16;
}

bool IstFrontzahn(std::string_view zahn) { return IstFrontposition(ZahnZuPosition(TextZuZahl(zahn))); }

bool IstMehrwurzlig(std::string_view zahn) {
  const Position p = ZahnZuPosition(TextZuZahl(zahn));
  return p != 0 && kMehrwurzlig[static_cast<std::size_t>(p - 1)] == '1';
}

int LueckenbreiteMm(Position erste, Position letzte) {
  int summe = 0;
  for (int p = std::max<int>(erste, 1); p <= std::min<int>(letzte, kPositionen); ++p) {
    summe += kZahnbreiteMm[static_cast<std::size_t>(p - 1)];
  }
  return summe;
}

// ---------------------------------------------------------------------------
// Tooth lists over chart positions.

bool ZahnlisteZuPositionen(std::string_view liste, Positionsstapel& stapel, std::string& fehler) {
  return ListeLesen<PositionsSchema>(liste, Stapeln(stapel), fehler);
}

std::string PositionsbereichText(Position a, Position b) {
  if (a == b) return std::to_string(PositionZuZahn(a));
  if (a == 1 && b == 16) return "OK";
  if (a == 17 && b == 32) return "UK";
  if (a == 1 && b == 32) return "OK,UK";
  if (b == a + 1) return std::to_string(PositionZuZahn(a)) + "," + std::to_string(PositionZuZahn(b));
  // A run across the jaw border is written as its upper and its lower part.
  if (a <= 16 && b > 16) return PositionsbereichText(a, Position(16)) + "," + PositionsbereichText(Position(17), b);
  return std::to_string(PositionZuZahn(a)) + "-" + std::to_string(PositionZuZahn(b));
}

std::string PositionsmaskeZuZahnliste(std::string_view maske) { return MaskeZuListe<PositionsSchema>(maske); }

std::string ZahnlisteNormieren(std::string_view liste, std::string& fehler) {
  return Normieren<PositionsSchema>(liste, fehler);
}

namespace {

// The normal form of the list out of the engine state's memo, worked out on
// a miss. The normal form depends on the text alone; the rule engine asks for
// the same few lists again and again, so each is worked out once per engine
// state. The memo is emptied when it has grown large, so the reference holds
// until the next lookup.
const std::string& GemerkteNormalform(std::string_view liste) {
  return GemerktOderErmittelt(Motorzustand().zahnlistennormalformen, liste, kNormalformMemoMax, [liste] {
    std::string fehler;
    return Normieren<PositionsSchema>(liste, fehler);
  });
}

}  // namespace

std::string ZahnlisteNormieren(std::string_view liste) { return GemerkteNormalform(liste); }

void ZahnlisteNormierenIn(std::string& liste) {
  const std::string& normal = GemerkteNormalform(liste);
  if (normal != liste) liste.assign(normal);
}

bool ZahnlistenGleichNormiert(std::string_view a, std::string_view b) {
  // Room for both forms first: the second lookup then cannot empty the memo
  // that holds the first form.
  auto& memo = Motorzustand().zahnlistennormalformen;
  if (memo.size() + 2 > kNormalformMemoMax) memo.clear();
  const std::string& normalA = GemerkteNormalform(a);
  return normalA == GemerkteNormalform(b);
}

void ZahnlisteZuZahlen(std::string_view liste, std::vector<std::string>& zahlen) {
  zahlen.clear();
  // Room for a whole chart at once, so that the lists do not grow by steps.
  Positionsstapel stapel;
  stapel.reserve(32);
  std::string fehler;
  if (!ZahnlisteZuPositionen(liste, stapel, fehler)) return;
  zahlen.reserve(stapel.size());
  // Taken off the stack: last pushed first.
  for (auto it = stapel.rbegin(); it != stapel.rend(); ++it) zahlen.push_back(std::to_string(PositionZuZahn(*it)));
}

void ZahnlisteMarkieren(std::string_view liste, char zeichen, std::string& maske) {
  const std::int64_t bits = PositionsbitsDerListe(liste);
  if (bits < 0) return;
  BitsMarkieren(static_cast<Platzbits>(bits), zeichen, maske);
}

std::string MarkierteZaehne(std::string_view maske, char zeichen) {
  int anzahl = 0;
  return Markierte<PositionsSchema>(maske, zeichen, anzahl);
}

std::string MarkierteZaehneZaehlen(std::string_view maske, char zeichen, int& anzahl) {
  return Markierte<PositionsSchema>(maske, zeichen, anzahl);
}

namespace {

constexpr std::uint64_t kJedesByte = 0x0101010101010101ULL;
constexpr std::uint64_t kNiedereBits = 0x7F7F7F7F7F7F7F7FULL;

// The number of the eight bytes of `w` that are not blanks: a byte is one
// when, with the blank taken off by exclusive or, any of its bits is left.
int NichtLeerzeichenImWort(std::uint64_t w) {
  const std::uint64_t x = w ^ (kJedesByte * ' ');
  const std::uint64_t gesetzt = (((x & kNiedereBits) + kNiedereBits) | x) & ~kNiedereBits;
  return std::popcount(gesetzt);
}

}  // namespace

int MarkierungenZaehlen(std::string_view maske, int erste, int letzte) {
  const int bis = std::min(letzte, static_cast<int>(maske.size()));
  const int von = std::max(erste, 1);
  if (von > bis) return 0;
  // Eight places at a time, the rest one by one.
  const char* zeiger = maske.data() + (von - 1);
  std::size_t rest = static_cast<std::size_t>(bis - von + 1);
  int n = 0;
  for (; rest >= sizeof(std::uint64_t); rest -= sizeof(std::uint64_t), zeiger += sizeof(std::uint64_t)) {
    std::uint64_t wort = 0;
    std::memcpy(&wort, zeiger, sizeof wort);
    n += NichtLeerzeichenImWort(wort);
  }
  for (; rest > 0; --rest, ++zeiger) {
    if (*zeiger != ' ') ++n;
  }
  return n;
}

int SpannenZaehlen(std::string_view maske) {
  const auto markiert = [&](int p) { return p <= static_cast<int>(maske.size()) && maske[static_cast<std::size_t>(p - 1)] != ' '; };
  int spannen = 0;
  for (int von : {1, 17}) {
    int imKiefer = 0;
    int markierte = 0;
    for (int p = von; p < von + 16; ++p) {
      if (!markiert(p)) continue;
      ++markierte;
      if (p == von || !markiert(p - 1)) ++imKiefer;
    }
    // A jaw marked on all its places has no span.
    if (markierte < 16) spannen += imKiefer;
  }
  return spannen;
}

std::string ZahnlisteZuKiefer(std::string_view liste) {
  const std::int64_t bits = PositionsbitsDerListe(liste);
  if (bits < 0) return std::string(liste);
  const bool ok = (bits & 0xFFFF) != 0;
  const bool uk = (bits >> 16 & 0xFFFF) != 0;
  if (ok && uk) return "OK,UK";
  if (ok) return "OK";
  if (uk) return "UK";
  return {};
}

// ---------------------------------------------------------------------------
// Tooth lists over slots.

bool ZahnlisteZuStellen(std::string_view liste, Stellenstapel& stapel, std::string& fehler) {
  return ListeLesen<StellenSchema>(liste, Stapeln(stapel), fehler);
}

std::string StellenbereichText(Stelle a, Stelle b) {
  if (a == b) return StelleZuZahntext(a);
  if (a == 1 && b == 16) return "OK";
  if (a == 17 && b == 32) return "UK";
  if (a == 1 && b == 32) return "OK,UK";
  if (b == a + 1) return StelleZuZahntext(a) + "," + StelleZuZahntext(b);
  return StelleZuZahntext(a) + "-" + StelleZuZahntext(b);
}

std::string StellenmaskeZuZahnliste(std::string_view maske) { return MaskeZuListe<StellenSchema>(maske); }

std::string ZahnlisteStellenPruefen(std::string_view liste, std::string& fehler) {
  return Normieren<StellenSchema>(liste, fehler);
}

std::string ZahnlisteStellenNormieren(std::string_view liste) {
  std::string fehler;
  return Normieren<StellenSchema>(liste, fehler);
}

std::string ZahnlisteAusPositionen(const std::vector<int>& positionen) {
  std::string text;
  for (int p : positionen) text += std::to_string(PositionZuZahn(Position(p))) + " ";
  return ZahnlisteStellenNormieren(text);
}

void ZahnlisteStellenMarkieren(std::string_view liste, char zeichen, std::string& maske) {
  Markieren<StellenSchema>(liste, zeichen, maske);
}

std::string MarkierteStellen(std::string_view maske, char zeichen) {
  int anzahl = 0;
  return Markierte<StellenSchema>(maske, zeichen, anzahl);
}

std::string Trenner(std::string_view text) { return text.empty() ? std::string() : std::string(","); }

// ---------------------------------------------------------------------------
// Zahnreihe texts and per-tooth arrays.

bool ZahnreiheEintraegeLesen(std::string_view text, Zahnreiheneintraege& posten) {
  return KommaEintraegeLesen(text, true, posten) == posten.size();
}

bool ZahnreiheTeilen(std::string_view text, Tplan& plan) {
  Zahnreiheneintraege posten;
  if (!ZahnreiheEintraegeLesen(text, posten)) return false;
  for (std::size_t i = 0; i < posten.size(); ++i) posten[i].Schreiben(plan.eintraege[i]);
  return true;
}

Tplan ZahnreiheGeteilt(std::string_view text) {
  Tplan plan;
  ZahnreiheTeilen(text, plan);
  return plan;
}

std::string EintragOderFueller(std::string_view eintrag, char fueller) {
  return IstLeer(eintrag) ? std::string(1, fueller) : std::string(eintrag);
}

std::string ZahnreiheVerbinden(const Tplan& plan, char fueller) {
  std::string text;
  text.reserve(64);
  for (const std::string& eintrag : plan) {
    if (!text.empty()) text += ',';
    if (IstLeer(eintrag)) {
      text += fueller;
    } else {
      text += eintrag;
    }
  }
  return text;
}

bool EintragIstLeer(std::string_view eintrag) {
  const std::string_view kern = OhneRand(eintrag);
  return kern.empty() || kern == "+" || kern == ".";
}

bool ZahnreiheIstLeer(const Tplan& plan) {
  return std::all_of(plan.begin(), plan.end(), [](const std::string& e) { return EintragIstLeer(e); });
}

bool BefundreiheIstLeer(const Tplan& plan) {
  return std::all_of(plan.begin(), plan.end(), [](const std::string& e) {
    const std::string_view kern = OhneRand(e);
    return kern.empty() || kern == ".";
  });
}

bool ZahnreiheTextIstLeer(std::string_view text) {
  // A text of fewer than 32 items splits into blanks only.
  Zahnreiheneintraege posten;
  if (!ZahnreiheEintraegeLesen(text, posten)) return true;
  std::string geschrieben;
  for (const Kommaeintrag& eintrag : posten) {
    if (!EintragIstLeer(eintrag.Ansicht(geschrieben))) return false;
  }
  return true;
}

bool ZahnreiheEnthaelt(const Tplan& plan, std::string_view text) {
  return std::any_of(plan.begin(), plan.end(), [&](const std::string& e) { return plattform::GleichOhneFall(e, text); });
}

bool BereichEnthaelt(const Tplan& plan, std::string_view text, Position a, Position b) {
  return Eintraege(plan, a, b, [&](const std::string& e) { return plattform::EnthaeltOhneFall(e, text); });
}

bool BereichEnthaeltGenau(const Tplan& plan, std::string_view text, Position a, Position b) {
  return Eintraege(plan, a, b, [&](const std::string& e) { return plattform::GleichOhneFall(e, text); });
}

int BereichZaehlen(const Tplan& plan, std::string_view text, Position a, Position b) {
  return EintraegeZaehlen(plan, a, b, [&](const std::string& e) { return plattform::GleichOhneFall(e, text); });
}

int BereichLeerZaehlen(const Tplan& plan, Position a, Position b) {
  return EintraegeZaehlen(plan, a, b, [](const std::string& e) { return EintragIstLeer(e); });
}
