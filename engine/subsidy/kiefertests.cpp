/*
 * Classifies the positions of one jaw as gaps, replaced teeth, implant gaps or natural teeth and
 * builds jaw-level judgements from those tests: free ends and gaps behind the canine or premolar
 * on each side, telescope cases, counts of missing teeth and closed gaps, runs and spans of gaps,
 * and front-region checks. Each test reads a chain `kette` (one letter per jaw position 1..16,
 * letter k at index k - 1) together with the jaw's findings, either a Befundliste or a chart row
 * Tplan, reached through PositionSpiegeln. The letters 'f', '-' and 'x' mark gaps, and 's' marks
 * an implant gap when the finding at that place agrees. The simple entry and gap tests feed the
 * side tests, and those feed the telescope cases. The run helpers feed the counts, largest-gap
 * measures and spans. The only writes outside return values are hints appended to a Hinweisliste
 * and the orvan flag of a Tg_ba.
 */
#include "engine/subsidy/kiefertests.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/rules/spannen.h"
#include "engine/subsidy/zaehlhilfen.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;
using plattform::KleinZeichen;

namespace {

// True for p below 1 or beyond the chain's last letter; the gap tests below return true for such a
// position, so a chain shorter than 16 letters reads as gaps at its far end.
bool Ausserhalb(std::string_view kette, int p) { return p < 1 || static_cast<std::size_t>(p) > kette.size(); }

// The chain's letter at jaw position p, folded to lower case; '\0' outside.
char Buchstabe(std::string_view kette, int p) {
  return Ausserhalb(kette, p) ? '\0' : KleinZeichen(kette[static_cast<std::size_t>(p - 1)]);
}

// `auswahl` is a set of single letters, not a range: "f-x" matches 'f', '-' and 'x' only. The '\0'
// returned outside the chain never matches.
bool BuchstabeIst(std::string_view kette, int p, std::string_view auswahl) {
  const char c = Buchstabe(kette, p);
  return c != '\0' && auswahl.find(c) != std::string_view::npos;
}

// A function-local static, so Befund and Eintrag can return a reference for out-of-range positions
// that stays valid after they return.
const std::string& Leer() {
  static const std::string leer;
  return leer;
}

// The effective finding of jaw position p; empty outside 1..16.
const std::string& Befund(const Befundliste& liste, bool oberkiefer, int p) {
  // PositionSpiegeln is reached only for jaw positions 1..16; anything else reads as an empty
  // finding.
  if (p < 1 || p > 16) return Leer();
  return ZeilenlisteEintrag(liste, PositionSpiegeln(oberkiefer, Kieferposition(p)));
}

// The chart-array entry of jaw position p; empty outside 1..16.
const std::string& Eintrag(const Tplan& reihe, bool oberkiefer, int p) {
  if (p < 1 || p > 16) return Leer();
  return reihe[PositionSpiegeln(oberkiefer, Kieferposition(p)).nr];
}

bool Geschlossen(const std::string& befund) { return GleichOhneFall(befund, ")("); }

}  // namespace

// --- Entry tests ---------------------------------------------------------------

bool ReiheneintragGleich(const Tplan& reihe, bool oberkiefer, Kieferposition position, std::string_view text) {
  if (position.nr < 1 || position.nr > 16) return false;
  return GleichOhneFall(Eintrag(reihe, oberkiefer, position.nr), text);
}

bool ReiheneintragBeginntMit(const Tplan& reihe, bool oberkiefer, Kieferposition position, std::string_view text) {
  if (position.nr < 1 || position.nr > 16) return false;
  return BeginntMitOhneFall(Eintrag(reihe, oberkiefer, position.nr), text);
}

bool ListeneintragGleich(const Befundliste& befundliste, bool oberkiefer, Kieferposition position,
                         std::string_view text) {
  if (position.nr < 1 || position.nr > 16) return false;
  return GleichOhneFall(Befund(befundliste, oberkiefer, position.nr), text);
}

// Blank items are whatever IstLeer accepts plus the placeholders "+" and ".", compared exactly.
bool IstLeerstelle(std::string_view code) { return IstLeer(code) || code == "+" || code == "."; }

bool IstImplantatAnStelle(std::string_view kette, Kieferposition position, const Tbefund& kiefer) {
  // The chain is read only for its length: a position past its end, or above 16, is no implant
  // even when the findings row holds "fi", "sw" or "i" there.
  if (Ausserhalb(kette, position.nr) || position.nr > 16) return false;
  return GleichEinemOhneFall(kiefer[position.nr], {"fi", "sw", "i"});
}

// Same bounds rule as IstImplantatAnStelle; the item test itself matches IstLeerstelle.
bool IstStelleLeer(std::string_view kette, Kieferposition position, const Tbefund& kiefer) {
  if (Ausserhalb(kette, position.nr) || position.nr > 16) return false;
  const std::string& e = kiefer[position.nr];
  return e == "." || e == "+" || IstLeer(e);
}

// True for every code outside the list, so blanks and unknown codes count as simple findings.
bool IstEinfacherBefund(std::string_view code) {
  return !GleichEinemOhneFall(code,
                              {"fi", "i", "r", "e", "ew", "x", "f", "ix", "sw", "rw", "pw", "b", "t", "ko", ")("});
}

// --- Implant gaps and gaps ---------------------------------------------------

bool IstImplantatluecke(std::string_view kette, Kieferposition position, bool oberkiefer,
                        const Befundliste& befundliste) {
  // The letter 's' alone is not enough: the finding must also show the tooth gone ("b", "x", "ix",
  // "f") or a closed gap ")(". Example: letter 's' with finding "k" is no implant gap.
  return Buchstabe(kette, position.nr) == 's' &&
         GleichEinemOhneFall(Befund(befundliste, oberkiefer, position.nr), {"b", "x", "ix", "f", ")("});
}

bool IstImplantatlueckeInReihe(std::string_view kette, Kieferposition position, bool oberkiefer, const Tplan& reihe) {
  // The row variant accepts "sx" where the list variant accepts ")(", so a closed gap under 's' is
  // an implant gap only in the list variant.
  return Buchstabe(kette, position.nr) == 's' &&
         GleichEinemOhneFall(Eintrag(reihe, oberkiefer, position.nr), {"b", "x", "ix", "f", "sx"});
}

bool IstLuecke(std::string_view kette, Kieferposition position, bool oberkiefer, const Befundliste& befundliste) {
  // Positions outside the chain count as gaps before any letter is read.
  if (Ausserhalb(kette, position.nr)) return true;
  return BuchstabeIst(kette, position.nr, "f-x") || IstImplantatluecke(kette, position, oberkiefer, befundliste);
}

// Gives the same answer as IstLuecke for every input.
bool IstLuecke2(std::string_view kette, Kieferposition position, bool oberkiefer, const Befundliste& befundliste) {
  return IstLuecke(kette, position, oberkiefer, befundliste);
}

bool IstFehlendOderImplantatluecke(std::string_view kette, Kieferposition position, bool oberkiefer,
                                   const Befundliste& befundliste) {
  // Unlike IstLuecke, the letter '-' alone does not make a gap here; 'f', 'x' or an implant gap is
  // needed.
  if (Ausserhalb(kette, position.nr)) return true;
  return BuchstabeIst(kette, position.nr, "fx") || IstImplantatluecke(kette, position, oberkiefer, befundliste);
}

bool IstLueckeOderErsetztInListe(std::string_view kette, Kieferposition position, bool oberkiefer,
                                 const Befundliste& befundliste) {
  // Widens IstLuecke by replaced teeth "e" and "ew" and by closed-gap findings, whatever the chain
  // letter.
  if (Ausserhalb(kette, position.nr)) return true;
  return BuchstabeIst(kette, position.nr, "f-x") ||
         GleichEinemOhneFall(Befund(befundliste, oberkiefer, position.nr), {")(", "e", "ew"}) ||
         IstImplantatluecke(kette, position, oberkiefer, befundliste);
}

bool IstKeinNatuerlicherZahn(std::string_view kette, Kieferposition position, bool oberkiefer,
                             const Befundliste& befundliste) {
  // Implants "sw" and "i" in the findings also count as no natural tooth; Seite::NatuerlicherZahn
  // is the negation of this test.
  if (Ausserhalb(kette, position.nr)) return true;
  return BuchstabeIst(kette, position.nr, "f-x") ||
         GleichEinemOhneFall(Befund(befundliste, oberkiefer, position.nr), {")(", "e", "ew", "sw", "i"}) ||
         IstImplantatluecke(kette, position, oberkiefer, befundliste);
}

bool IstLueckeOderErsetzt(std::string_view kette, Kieferposition position, bool oberkiefer, const Tplan& reihe) {
  if (Ausserhalb(kette, position.nr)) return true;
  // The row variant of IstLueckeOderErsetztInListe; its implant-gap test uses the row codes,
  // including "sx".
  return BuchstabeIst(kette, position.nr, "f-x") ||
         GleichEinemOhneFall(Eintrag(reihe, oberkiefer, position.nr), {")(", "e", "ew"}) ||
         IstImplantatlueckeInReihe(kette, position, oberkiefer, reihe);
}

bool IstLueckeErsetztOderBrueckenglied(std::string_view kette, Kieferposition position, bool oberkiefer,
                                       const Tplan& reihe) {
  if (Ausserhalb(kette, position.nr)) return true;
  // As IstLueckeOderErsetzt, with pontics "b" in the row counting too.
  return BuchstabeIst(kette, position.nr, "f-x") ||
         GleichEinemOhneFall(Eintrag(reihe, oberkiefer, position.nr), {")(", "e", "ew", "b"}) ||
         IstImplantatlueckeInReihe(kette, position, oberkiefer, reihe);
}

bool IstLueckeOderSonderbefund(std::string_view kette, Kieferposition position, bool oberkiefer, const Tplan& reihe) {
  if (Ausserhalb(kette, position.nr)) return true;
  // Here the letter 's' counts on its own, without the finding check of the implant-gap tests.
  return BuchstabeIst(kette, position.nr, "f-xs") ||
         GleichEinemOhneFall(Eintrag(reihe, oberkiefer, position.nr),
                             {"fi", "i", "r", "e", "rw", "pw", "ko", "b", "t", ")("});
}

bool IstOffeneLuecke(std::string_view kette, Kieferposition position, bool oberkiefer,
                     const Befundliste& befundliste) {
  if (Ausserhalb(kette, position.nr)) return true;
  // A closed gap is never open, even under a gap letter or as an implant gap, but a position
  // outside the chain still returns true first.
  if (Geschlossen(Befund(befundliste, oberkiefer, position.nr))) return false;
  return BuchstabeIst(kette, position.nr, "f-x") || IstImplantatluecke(kette, position, oberkiefer, befundliste);
}

bool IstOffeneLuecke2(std::string_view kette, Kieferposition position, bool oberkiefer,
                      const Befundliste& befundliste) {
  return IstOffeneLuecke(kette, position, oberkiefer, befundliste);
}

bool IstOffeneLueckeInReihe(std::string_view kette, Kieferposition position, bool oberkiefer, const Tplan& reihe) {
  if (Ausserhalb(kette, position.nr)) return true;
  // Same order of tests on a chart row: outside the chain first, then a ")(" entry, then the gap
  // letters and row implant gaps.
  if (Geschlossen(Eintrag(reihe, oberkiefer, position.nr))) return false;
  return BuchstabeIst(kette, position.nr, "f-x") || IstImplantatlueckeInReihe(kette, position, oberkiefer, reihe);
}

// --- Free ends and posterior gaps of one side ------------------------------------

namespace {

// Binds one chain, jaw and findings list for the side tests; the list is held by reference, so a
// Seite lives only inside the call that builds it. A side gap is IstLueckeOderErsetztInListe, so
// replaced teeth and closed gaps count as missing.
struct Seite {
  std::string_view kette;
  bool oberkiefer;
  const Befundliste& liste;

  bool Luecke(int p) const { return IstLueckeOderErsetztInListe(kette, Kieferposition(p), oberkiefer, liste); }
  // An empty range (von greater than bis) holds, for example on the left side when the chain is
  // shorter than 12 letters.
  bool Lueckenbereich(int von, int bis) const {
    for (int p = von; p <= bis; ++p)
      if (!Luecke(p)) return false;
    return true;
  }
  bool NatuerlicherZahn(int p) const { return !IstKeinNatuerlicherZahn(kette, Kieferposition(p), oberkiefer, liste); }
  bool Lueckenschluss(int p) const { return Geschlossen(Befund(liste, oberkiefer, p)); }
  // The left-side tests walk to the chain's length, not to 16.
  int Letzte() const { return static_cast<int>(kette.size()); }
};

}  // namespace

// Right free end up to position 6: a natural tooth at 6 and every position 1..5 a gap or replaced
// tooth.
bool FreiendBisEckzahnRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const Seite s{kette, oberkiefer, befundliste};
  return s.NatuerlicherZahn(6) && s.Lueckenbereich(1, 5);
}

bool FreiendBisPraemolarRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const Seite s{kette, oberkiefer, befundliste};
  // With the canine case excluded and 6 natural, 1..4 being gaps means this is true only when
  // position 5 is not a gap; position 5 itself is not required to be natural.
  return !FreiendBisEckzahnRechts(kette, oberkiefer, befundliste) && s.NatuerlicherZahn(6) && s.Lueckenbereich(1, 4);
}

// Needs a natural tooth at 6, no free end up to it, and gaps at 5 and 4.
bool LueckeHinterEckzahnRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const Seite s{kette, oberkiefer, befundliste};
  if (!s.NatuerlicherZahn(6) || FreiendBisEckzahnRechts(kette, oberkiefer, befundliste)) return false;
  if (!s.Luecke(5) || !s.Luecke(4)) return false;
  // A closed gap in the pair does not make a gap of two teeth: one more needed.
  if (s.Lueckenschluss(5) || s.Lueckenschluss(4)) return s.Luecke(3);
  return true;
}

// The same pattern one place further in: 5 natural, no premolar free end, gaps at 4 and 3, and 2
// needed too when either of them is closed.
bool LueckeHinterPraemolarRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const Seite s{kette, oberkiefer, befundliste};
  if (!s.NatuerlicherZahn(5) || FreiendBisPraemolarRechts(kette, oberkiefer, befundliste)) return false;
  if (!s.Luecke(4) || !s.Luecke(3)) return false;
  if (s.Lueckenschluss(4) || s.Lueckenschluss(3)) return s.Luecke(2);
  return true;
}

// Mirror of the right test: 11 natural and every position from 12 to the chain's end a gap or
// replaced tooth.
bool FreiendBisEckzahnLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const Seite s{kette, oberkiefer, befundliste};
  return s.NatuerlicherZahn(11) && s.Lueckenbereich(12, s.Letzte());
}

bool FreiendBisPraemolarLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const Seite s{kette, oberkiefer, befundliste};
  // Unlike the right side this does not test position 12; with the canine case excluded and 13
  // onward gaps, it holds only when 12 is not a gap.
  return !FreiendBisEckzahnLinks(kette, oberkiefer, befundliste) && s.NatuerlicherZahn(11) &&
         s.Lueckenbereich(13, s.Letzte());
}

bool LueckeHinterEckzahnLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const Seite s{kette, oberkiefer, befundliste};
  // Mirror of LueckeHinterEckzahnRechts on positions 11, 12, 13 and 14.
  if (!s.NatuerlicherZahn(11) || FreiendBisEckzahnLinks(kette, oberkiefer, befundliste)) return false;
  if (!s.Luecke(12) || !s.Luecke(13)) return false;
  if (s.Lueckenschluss(12) || s.Lueckenschluss(13)) return s.Luecke(14);
  return true;
}

bool LueckeHinterPraemolarLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const Seite s{kette, oberkiefer, befundliste};
  // Mirror of LueckeHinterPraemolarRechts on positions 12, 13, 14 and 15.
  if (!s.NatuerlicherZahn(12) || FreiendBisPraemolarLinks(kette, oberkiefer, befundliste)) return false;
  if (!s.Luecke(13) || !s.Luecke(14)) return false;
  if (s.Lueckenschluss(13) || s.Lueckenschluss(14)) return s.Luecke(15);
  return true;
}

// No position counts twice: the first loop needs letter 'f'/'x' or finding "e"/"ew", an implant
// gap needs letter 's' and a finding outside "e"/"ew". The second loop also counts an implant gap
// whose finding is ")(". Example: 'f' at 3 and 4, "e" at 10, implant gap at 16 gives 4, so
// schwelle 4 holds.
bool MindestensFehlende(std::string_view kette, int schwelle, bool oberkiefer, const Befundliste& befundliste) {
  int anzahl = 0;
  // Missing or replaced teeth between the distal ends, closed gaps not counted.
  for (int p = 2; p <= 15; ++p) {
    const std::string& b = Befund(befundliste, oberkiefer, p);
    if ((BuchstabeIst(kette, p, "fx") || GleichEinemOhneFall(b, {"e", "ew"})) && !Geschlossen(b)) ++anzahl;
  }
  // Implant gaps count everywhere, the distal ends included.
  for (int p = 1; p <= 16; ++p)
    if (IstImplantatluecke(kette, Kieferposition(p), oberkiefer, befundliste)) ++anzahl;
  return anzahl >= schwelle;
}

namespace {

// Each side qualifies either as a free end or as a gap behind the tooth named; these four feed the
// telescope cases.
bool EckzahnRechts(std::string_view k, bool ok, const Befundliste& l) {
  return FreiendBisEckzahnRechts(k, ok, l) || LueckeHinterEckzahnRechts(k, ok, l);
}
bool EckzahnLinks(std::string_view k, bool ok, const Befundliste& l) {
  return FreiendBisEckzahnLinks(k, ok, l) || LueckeHinterEckzahnLinks(k, ok, l);
}
bool PraemolarRechts(std::string_view k, bool ok, const Befundliste& l) {
  return FreiendBisPraemolarRechts(k, ok, l) || LueckeHinterPraemolarRechts(k, ok, l);
}
bool PraemolarLinks(std::string_view k, bool ok, const Befundliste& l) {
  return FreiendBisPraemolarLinks(k, ok, l) || LueckeHinterPraemolarLinks(k, ok, l);
}

bool Teleskopfall(bool rechts, bool links, bool oberkiefer, bool mitHinweis, std::string_view kette,
                  const Befundliste& befundliste, Hinweisliste& hinweise) {
  // Both sides must qualify and at least 4 teeth be missing by MindestensFehlende; the hint, under
  // the key "teleskope", is appended only when the case holds and mitHinweis is set.
  const bool fall = rechts && links && MindestensFehlende(kette, 4, oberkiefer, befundliste);
  if (fall && mitHinweis)
    HinweisAnfuegen(hinweise,
                    "befund nach 3.2: notwendigkeit einer dentalen verankerung durch teleskope bei mehr als 4 "
                    "fehlenden z\xE4hnen",
                    "teleskope");
  return fall;
}

}  // namespace

// The same test as the canine-canine telescope case, but without a hint and without touching gba.
bool BeidseitigeLueckenHinterEckzahn(bool oberkiefer, std::string_view kette, const Befundliste& befundliste,
                                     const Tg_ba& /*gba*/) {
  return EckzahnRechts(kette, oberkiefer, befundliste) && EckzahnLinks(kette, oberkiefer, befundliste) &&
         MindestensFehlende(kette, 4, oberkiefer, befundliste);
}

// Writes only the flag of the given jaw; the other jaw's flag is left as it was.
void OrvanFallSetzen(Tg_ba& gba, bool oberkiefer, bool wert) {
  (oberkiefer ? gba.orvan_fall_gefunden_ok : gba.orvan_fall_gefunden_uk) = wert;
}

bool TeleskopfallEckzahnEckzahn(bool oberkiefer, bool mitHinweis, std::string_view kette,
                                const Befundliste& befundliste, Hinweisliste& hinweise, Tg_ba& gba) {
  // Only this variant clears the jaw's flag, and it does so before testing, so the flag is false
  // afterwards whatever the result.
  OrvanFallSetzen(gba, oberkiefer, false);
  return Teleskopfall(EckzahnRechts(kette, oberkiefer, befundliste), EckzahnLinks(kette, oberkiefer, befundliste),
                      oberkiefer, mitHinweis, kette, befundliste, hinweise);
}

bool TeleskopfallPraemolarPraemolar(bool oberkiefer, bool mitHinweis, std::string_view kette,
                                    const Befundliste& befundliste, Hinweisliste& hinweise, Tg_ba& /*gba*/) {
  return Teleskopfall(PraemolarRechts(kette, oberkiefer, befundliste),
                      PraemolarLinks(kette, oberkiefer, befundliste), oberkiefer, mitHinweis, kette, befundliste,
                      hinweise);
}

bool TeleskopfallPraemolarEckzahn(bool oberkiefer, bool mitHinweis, std::string_view kette,
                                  const Befundliste& befundliste, Hinweisliste& hinweise, Tg_ba& /*gba*/) {
  return Teleskopfall(PraemolarRechts(kette, oberkiefer, befundliste), EckzahnLinks(kette, oberkiefer, befundliste),
                      oberkiefer, mitHinweis, kette, befundliste, hinweise);
}

bool TeleskopfallEckzahnPraemolar(bool oberkiefer, bool mitHinweis, std::string_view kette,
                                  const Befundliste& befundliste, Hinweisliste& hinweise, Tg_ba& /*gba*/) {
  return Teleskopfall(EckzahnRechts(kette, oberkiefer, befundliste), PraemolarLinks(kette, oberkiefer, befundliste),
                      oberkiefer, mitHinweis, kette, befundliste, hinweise);
}

// --- Counting --------------------------------------------------------------------

int FehlendeZaehlen(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  int anzahl = 0;
  // Unlike MindestensFehlende, the letter '-' counts here, closed-gap findings are not excluded
  // and "e"/"ew" do not count; implant gaps again count on 1..16.
  for (int p = 2; p <= 15; ++p)
    if (BuchstabeIst(kette, p, "fx-")) ++anzahl;
  for (int p = 1; p <= 16; ++p)
    if (IstImplantatluecke(kette, Kieferposition(p), oberkiefer, befundliste)) ++anzahl;
  return anzahl;
}

int LueckenschluesseZaehlen(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  int anzahl = 0;
  // A closed gap counts where the finding is ")(" and the chain letter is '-', 'f', 'b' or 's', on
  // positions 2..15 only.
  for (int p = 2; p <= 15; ++p)
    if (Geschlossen(Befund(befundliste, oberkiefer, p)) && BuchstabeIst(kette, p, "-fbs")) ++anzahl;
  return anzahl;
}

int FehlendeImBereichZaehlen(std::string_view kette, Kieferposition von, Kieferposition bis, bool oberkiefer,
                             const Befundliste& befundliste) {
  // The range is clamped to 2..15; a von above bis after clamping gives 0.
  const int erste = std::max(von.nr, 2);
  const int letzte = std::min(bis.nr, 15);
  int anzahl = 0;
  for (int p = erste; p <= letzte; ++p)
    if (BuchstabeIst(kette, p, "fx") && !Geschlossen(Befund(befundliste, oberkiefer, p))) ++anzahl;
  return anzahl;
}

int ErsetzteOhneEZaehlen(const TKieferplanung& planung) {
  int anzahl = 0;
  // Counts positions 2..15 whose hkpbefund is "e" but whose planning letter is not 'e' in either
  // case; a planning string too short to reach p counts as not 'e'.
  for (int p = 2; p <= 15; ++p) {
    const bool e = static_cast<std::size_t>(p) <= planung.planung.size() &&
                   KleinZeichen(planung.planung[static_cast<std::size_t>(p - 1)]) == 'e';
    if (GleichOhneFall(planung.hkpbefund[p], "e") && !e) ++anzahl;
  }
  return anzahl;
}

namespace {

// One run of IstLuecke positions: first and last position.
struct Lauf {
  int anfang;
  int ende;
};

// The runs of one stretch of a jaw, held in place: runs are separated by at
// least one position, so the 16 positions of a jaw hold at most 8.
class Lauffolge {
 public:
  // No bounds check: Laeufe appends only maximal runs within 1..16, each separated from the next
  // by a non-gap, so the count stays within 8.
  void Anfuegen(Lauf lauf) { laeufe_[anzahl_++] = lauf; }
  const Lauf* begin() const { return laeufe_.data(); }
  const Lauf* end() const { return laeufe_.data() + anzahl_; }

 private:
  std::array<Lauf, 8> laeufe_;
  std::size_t anzahl_ = 0;
};

// The IstLuecke answer of every jaw position 1..16 (index 0 unused), read
// once for the measures that walk the jaw more than once.
using Lueckenbild = std::array<bool, 17>;

// IstLuecke is evaluated once per position here; later measures read the array instead.
Lueckenbild LueckenbildLesen(std::string_view kette, bool oberkiefer, const Befundliste& liste) {
  Lueckenbild bild{};
  for (int p = 1; p <= 16; ++p)
    bild[static_cast<std::size_t>(p)] = IstLuecke(kette, Kieferposition(p), oberkiefer, liste);
  return bild;
}

// The runs of positions within von..bis for which `luecke` holds, in order;
// von..bis lies within the jaw positions 1..16.
template <typename Test>
Lauffolge Laeufe(int von, int bis, Test luecke) {
  // Each run is maximal: the inner while extends it, and the for's increment then skips the
  // non-gap that ended it. Example: gaps at 3, 4 and 7 give {3,4} and {7,7}.
  Lauffolge laeufe;
  const int letzte = std::min(bis, 16);
  for (int p = std::max(von, 1); p <= letzte; ++p) {
    if (!luecke(p)) continue;
    const int anfang = p;
    while (p + 1 <= letzte && luecke(p + 1)) ++p;
    laeufe.Anfuegen({anfang, p});
  }
  return laeufe;
}

// The runs of IstLuecke positions within von..bis, in order.
Lauffolge Luecklaeufe(std::string_view kette, int von, int bis, bool oberkiefer, const Befundliste& liste) {
  // Calls IstLuecke per position; for the same range it yields the same runs as the image variant
  // below.
  return Laeufe(von, bis, [&](int p) { return IstLuecke(kette, Kieferposition(p), oberkiefer, liste); });
}

Lauffolge Luecklaeufe(const Lueckenbild& bild, int von, int bis) {
  return Laeufe(von, bis, [&](int p) { return bild[static_cast<std::size_t>(p)]; });
}

// Runs that hold a letter other than "-" (closed gaps alone are no gap).
int OffeneLaeufe(std::string_view kette, const Lauffolge& laeufe) {
  // A position past the chain's end reads '\0', which is not '-', so a run reaching there counts
  // as open.
  int anzahl = 0;
  for (const Lauf& l : laeufe) {
    for (int p = l.anfang; p <= l.ende; ++p) {
      if (Buchstabe(kette, p) != '-') {
        ++anzahl;
        break;
      }
    }
  }
  return anzahl;
}

// Example: gaps at 1, 2, 5, 6 and 16 stop erste at 3 and letzte at 15, leaving only the run 5..6,
// which gives 1 if one of its letters is not '-'. A jaw of gaps only gives erste 16, letzte 1, an
// empty range and 0.
int SchaltlueckenIn(std::string_view kette, const Lueckenbild& bild) {
  // The stretch between the outermost standing positions: free ends lie outside.
  int erste = 1;
  while (erste < 16 && bild[static_cast<std::size_t>(erste)]) ++erste;
  int letzte = 16;
  while (letzte > 1 && bild[static_cast<std::size_t>(letzte)]) --letzte;
  return OffeneLaeufe(kette, Luecklaeufe(bild, erste, std::min(letzte, 15)));
}

int GroessteLueckeIn(const Lauffolge& laeufe, Kieferposition& letzte, bool oberkiefer,
                     const Befundliste& befundliste) {
  // Size counts positions whose finding is not ")("; letzte is reset to 0 so it stays 0 when no
  // run has an open position. Example: runs {3,4} with 4 closed and {8,9} give sizes 1 and 2, so 2
  // with letzte 9.
  int groesste = 0;
  letzte = Kieferposition(0);
  for (const Lauf& l : laeufe) {
    int groesse = 0;
    for (int p = l.anfang; p <= l.ende; ++p)
      if (!Geschlossen(Befund(befundliste, oberkiefer, p))) ++groesse;
    // Strictly larger: of equal runs the first keeps its last position.
    if (groesse > groesste) {
      groesste = groesse;
      letzte = Kieferposition(l.ende);
    }
  }
  return groesste;
}

}  // namespace

int LueckenZaehlen(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  // Runs are taken within 2..15, so positions 1 and 16 never belong to a counted gap.
  return OffeneLaeufe(kette, Luecklaeufe(kette, 2, 15, oberkiefer, befundliste));
}

int GroessteLuecke(std::string_view kette, Kieferposition& letzte, bool oberkiefer, const Befundliste& befundliste) {
  return GroessteLueckeIn(Luecklaeufe(kette, 2, 15, oberkiefer, befundliste), letzte, oberkiefer, befundliste);
}

Lueckenmasse LueckenmasseErmitteln(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  // A single IstLuecke pass feeds all three measures; luecken and groesste equal what
  // LueckenZaehlen and GroessteLuecke return for the same inputs.
  const Lueckenbild bild = LueckenbildLesen(kette, oberkiefer, befundliste);
  const Lauffolge innen = Luecklaeufe(bild, 2, 15);
  Lueckenmasse masse;
  masse.luecken = OffeneLaeufe(kette, innen);
  masse.schaltluecken = SchaltlueckenIn(kette, bild);
  masse.groesste = GroessteLueckeIn(innen, masse.groessteEnde, oberkiefer, befundliste);
  return masse;
}

// --- Spans (jaw positions) ---------------------------------------------------------

void SpanneHinzufuegen(tspannen& spannen, int anfang, int ende) { SpanneEintragen(spannen, anfang, ende); }

void LueckenspannenSammeln(std::string_view kette, Kieferposition von, Kieferposition bis, tspannen& spannen,
                           bool oberkiefer, const Befundliste& befundliste) {
  // von and bis are clamped to 2..15, and a run whose letters are all '-' is dropped. Example: a
  // run 4..6 with letters f, -, x becomes {4, 6, 2}.
  spannen.clear();
  for (const Lauf& l : Luecklaeufe(kette, std::max(von.nr, 2), std::min(bis.nr, 15), oberkiefer, befundliste)) {
    // Closed gaps "-" of the chain add nothing to the span's length.
    int laenge = 0;
    for (int p = l.anfang; p <= l.ende; ++p)
      if (Buchstabe(kette, p) != '-') ++laenge;
    if (laenge > 0) spannen.push_back({l.anfang, l.ende, laenge});
  }
}

namespace {

// The free end at jaw position 1 (rechts) or 16: the run of qualifying
// positions from the end inwards as one span, less its closed gaps; the
// remaining laenge, 0 when the end does not qualify or nothing remains.
template <typename Test>
int Freiendlaenge(bool rechts, bool oberkiefer, const Befundliste& befundliste, Test gilt) {
  // The right walk may reach 16, while the left one stops at 2, so position 1 never joins a left
  // free end; before the closed gaps are taken out, laenge is the run's width.
  Tspanne spanne;
  if (rechts) {
    if (!gilt(1)) return 0;
    int ende = 1;
    while (ende < 16 && gilt(ende + 1)) ++ende;
    spanne = {1, ende, ende};
  } else {
    if (!gilt(16)) return 0;
    int anfang = 16;
    while (anfang > 2 && gilt(anfang - 1)) --anfang;
    spanne = {anfang, 16, 16 - anfang + 1};
  }
  return SpanneOhneLueckenschluesse(spanne, oberkiefer, befundliste);
}

int FreiendeLaenge(bool rechts, std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  return Freiendlaenge(rechts, oberkiefer, befundliste,
                       [&](int p) { return IstLuecke(kette, Kieferposition(p), oberkiefer, befundliste); });
}

int FreiendeLaengeMitErsetzten(bool rechts, std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  // Replaced teeth "e"/"ew" extend the free end in addition to IstLuecke gaps.
  return Freiendlaenge(rechts, oberkiefer, befundliste, [&](int p) {
    return IstLuecke(kette, Kieferposition(p), oberkiefer, befundliste) ||
           GleichEinemOhneFall(Befund(befundliste, oberkiefer, p), {"e", "ew"});
  });
}

bool FreiendeMitHinweis(bool rechts, std::string_view kette, bool oberkiefer, const Befundliste& befundliste,
                        int& laenge, Hinweisliste& hinweise) {
  // laenge is always written; only a free end longer than one position counts.
  laenge = FreiendeLaenge(rechts, kette, oberkiefer, befundliste);
  if (laenge > 1) return true;
  // One missing molar beside a closed gap, a tooth behind it: the first molar
  // moved distally into the place of the second, so there is no free end.
  const int luecke = rechts ? 2 : 15;
  const int zahn = rechts ? 3 : 14;
  if (laenge == 1 && Geschlossen(Befund(befundliste, oberkiefer, luecke)) &&
      !IstFehlendOderImplantatluecke(kette, Kieferposition(zahn), oberkiefer, befundliste) &&
      !GleichEinemOhneFall(Befund(befundliste, oberkiefer, zahn), {"e", "ew"})) {
    HinweisAnfuegen(hinweise,
                    rechts ? "distale wanderung des 6ers rechts - keine freiendsituation"
                           : "distale wanderung des 6ers links - keine freiendsituation",
                    "distal6");
  }
  return false;
}

}  // namespace

bool FreiendeRechtsVorhanden(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  // Greater than 1: a single missing end position is no free end.
  return FreiendeLaenge(true, kette, oberkiefer, befundliste) > 1;
}

bool FreiendeLinksVorhanden(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  return FreiendeLaenge(false, kette, oberkiefer, befundliste) > 1;
}

bool FreiendeRechtsMitErsetzten(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  return FreiendeLaengeMitErsetzten(true, kette, oberkiefer, befundliste) > 1;
}

bool FreiendeLinksMitErsetzten(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  return FreiendeLaengeMitErsetzten(false, kette, oberkiefer, befundliste) > 1;
}

bool FreiendeRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste, int& laenge,
                    Hinweisliste& hinweise) {
  return FreiendeMitHinweis(true, kette, oberkiefer, befundliste, laenge, hinweise);
}

bool FreiendeLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste, int& laenge,
                   Hinweisliste& hinweise) {
  return FreiendeMitHinweis(false, kette, oberkiefer, befundliste, laenge, hinweise);
}

bool LueckenspannenPruefen(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  // A single standing tooth between two gaps counts as missing.
  std::string kopie(kette);
  // Filling tests IstLuecke on the original chain, not the copy. Example: gaps at 4, 6 and 8 with
  // teeth at 5 and 7 fill both teeth, giving one span 4..8, and each filled 'f' adds to that
  // span's laenge.
  for (int p = 3; p <= 14; ++p) {
    if (Ausserhalb(kette, p)) continue;
    if (!IstLuecke(kette, Kieferposition(p), oberkiefer, befundliste) &&
        IstLuecke(kette, Kieferposition(p - 1), oberkiefer, befundliste) &&
        IstLuecke(kette, Kieferposition(p + 1), oberkiefer, befundliste))
      kopie[static_cast<std::size_t>(p - 1)] = 'f';
  }
  tspannen spannen;
  LueckenspannenSammeln(kopie, Kieferposition(1), Kieferposition(16), spannen, oberkiefer, befundliste);
  SpannenOhneLueckenschluesse(spannen, oberkiefer, befundliste);
  // True for three or more spans, or for two spans of equal laenge once closed gaps are taken out;
  // one span or none gives false.
  return spannen.size() > 2 || (spannen.size() == 2 && spannen[0].laenge == spannen[1].laenge);
}

// --- Regions ---------------------------------------------------------------------

bool IstFrontzahnStelle(Kieferposition position) { return position.nr >= 6 && position.nr <= 11; }

// Front positions are 6..11, incisor positions 7..10.
bool IstSchneidezahnStelle(Kieferposition position) { return position.nr >= 7 && position.nr <= 10; }

namespace {

bool NurLueckenIn(std::string_view kette, int start, bool oberkiefer, const Befundliste& befundliste,
                  bool (*imBereich)(Kieferposition)) {
  // start below 1 gives false. For a start in 2..15 the two walks together cover 2..15, so the
  // result does not depend on where start lies: true when every gap there is in the region or has
  // the finding ")(". Positions 1 and 16 are then not read.
  if (start < 1) return false;
  auto erlaubt = [&](int p) {
    if (!IstLuecke(kette, Kieferposition(p), oberkiefer, befundliste) || imBereich(Kieferposition(p))) return true;
    return Geschlossen(Befund(befundliste, oberkiefer, p));
  };
  for (int p = start; p >= 2; --p)
    if (!erlaubt(p)) return false;
  for (int p = start; p <= 15; ++p)
    if (!erlaubt(p)) return false;
  return true;
}

}  // namespace

bool NurFrontzahnLuecken(std::string_view kette, Kieferposition start, bool oberkiefer,
                         const Befundliste& befundliste) {
  return NurLueckenIn(kette, start.nr, oberkiefer, befundliste, IstFrontzahnStelle);
}

bool NurSchneidezahnLuecken(std::string_view kette, Kieferposition start, bool oberkiefer,
                            const Befundliste& befundliste) {
  return NurLueckenIn(kette, start.nr, oberkiefer, befundliste, IstSchneidezahnStelle);
}
