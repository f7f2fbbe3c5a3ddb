// The therapy codes the user may enter at each tooth (the allowed-codes lines
// of the result document), the position zones and finding tests the
// standard-care proposals share, the implant-superstructure form of a code,
// and whether a cover denture is possible and sensible for a jaw.
//
// Numberings:
// - allowed-codes array (`erlaubt`): a Tplan, entry p = chart position 1..32;
// - jaw position k (Kieferposition 1..16): chart position k in the upper jaw,
//   33 - k in the lower (PositionSpiegeln); the jaw record's `hkpbefund`,
//   `therapie` and a therapy row (Tkiefereingabe) are read at entry k, its
//   planning strings (`befund`, `planung`, `klammern`, `verblendung`) at
//   character k - 1, `originalbefund` at the chart position;
// - a position outside 1..16 (or 1..32 for chart positions) is outside every
//   zone and answers false to every finding test.
//
// An allowed-codes item is empty (nothing allowed) or a comma list beginning
// with a comma: ",KM,KV,TV"; a code is never listed twice. Codes and findings
// compare without regard to case unless a routine says otherwise. Nothing
// here throws.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"

// --- Position zones ----------------------------------------------------------------

// Veneering zone: jaw positions 4..13 in the upper jaw, 5..12 in the lower.
bool ImVerblendbereich(bool oberkiefer, Kieferposition k);
// Wider veneering zone: jaw positions 3..14 upper, 4..13 lower.
bool ImErweitertenVerblendbereich(bool oberkiefer, Kieferposition k);
// Posterior tooth: jaw position below 4 or above 13 (either jaw).
bool IstSeitenzahnstelle(Kieferposition k);
// Chart-position zones: front 6..11 and 22..27; veneering 4..13 and 21..28;
// incisors 7..10 and 23..26.
bool IstFrontzahnPosition(Position p);
bool IstVerblendPosition(Position p);
bool IstSchneidezahnPosition(Position p);

// --- Finding tests on the jaw's effective finding (`hkpbefund`) at k -----------------

// "fi", "sw" or "i".
bool IstImplantatstelle(const TKieferplanung& kiefer, Kieferposition k);
// The same set as IstImplantatstelle.
bool IstImplantatbefund(const TKieferplanung& kiefer, Kieferposition k);
// "fi" or "sw".
bool IstFiOderSwBefund(const TKieferplanung& kiefer, Kieferposition k);
// "sx".
bool IstSxBefund(const TKieferplanung& kiefer, Kieferposition k);
// Empty (blank, "+" or "."), "t", "k" or "i".
bool IstIntakterBefund(const TKieferplanung& kiefer, Kieferposition k);
// ".", "+" or blank.
bool IstLeereBefundstelle(const TKieferplanung& kiefer, Kieferposition k);

// A gap the proposals may fill: the finding chain and `originalbefund` show
// a gap, replaced tooth or pontic (IstLueckeErsetztOderBrueckenglied), or the
// effective finding is "sx"; an implant position never counts. A position
// outside 1..16 counts as a gap.
bool IstLueckenstelle(bool oberkiefer, const TKieferplanung& kiefer, Kieferposition k);

// A gap a bridge would span: IstLueckeOderErsetzt on the chain and
// `originalbefund`, with an effective finding other than "sw", "i", "fi".
bool IstBrueckenluecke(bool oberkiefer, const TKieferplanung& kiefer, Kieferposition k);

// The gap spans of the jaw: the maximal runs of IstBrueckenluecke positions
// over 1..16, each entered once (SpanneHinzufuegen), then lowered by their
// closed gaps ")(" of `originalbefund` with spans left empty dropped
// (SpannenOhneLueckenschluesseReihe). `spannen` is replaced.
void LueckenspannenErmitteln(bool oberkiefer, const TKieferplanung& kiefer, tspannen& spannen);

// --- Counts of present teeth (VorhandeneZaehneZaehlen on `originalbefund`) ---------

// At most 3 present teeth.
bool DeckprotheseMoeglich(bool oberkiefer, const TKieferplanung& kiefer);
// 1 to 6 present teeth.
bool DeckprotheseSinnvoll(bool oberkiefer, const TKieferplanung& kiefer);
// At most 8 present teeth.
bool HoechstensAchtZaehne(bool oberkiefer, const TKieferplanung& kiefer);

// --- Code tests ----------------------------------------------------------------------

// The code anchors on an implant: it begins with "ST", or begins with "S" and
// contains "O".
bool IstImplantatAnkerKuerzel(std::string_view code);
// The jaw's `planung` holds a letter other than "+", at least one "E" and no
// "T" (letters compared exactly).
bool NurErsatzOhneTeleskop(const TKieferplanung& kiefer);

// --- Comma lists of codes --------------------------------------------------------------

// The code occurs as a whole item of the list (",code," within the list with a
// comma added on each side). An empty code is contained in no list.
bool KommalisteEnthaelt(std::string_view liste, std::string_view code);
// Unless contained: appends "," and the code, or sets the code alone when the
// list is empty.
void KuerzelHinzufuegen(std::string& liste, std::string_view code);
// When contained: takes the code out, its comma with it; a leading comma of
// the list stays (",K,KV" without "K" is ",KV").
void KuerzelStreichen(std::string& liste, std::string_view code);

// --- Superstructure form and allowing ------------------------------------------------

// The code in its implant-superstructure form at jaw position k. Unchanged: a
// blank code, a code beginning with "S", "AP", and every code at a position
// that is not IstImplantatstelle. Otherwise a code beginning with "K" or "T"
// gets the prefix "S" ("KM" -> "SKM"); at a finding "fi" or "sw" a code
// beginning with "E" becomes "STV", one beginning with "B" "SKM", any other
// gets the prefix "S"; at a finding "i" other codes stay unchanged.
std::string SuprakonstruktionsKuerzel(const TKieferplanung& kiefer, bool oberkiefer, Kieferposition k,
                                      std::string_view code);

// Allows `code` at jaw position k: nothing for "+"; the code is converted with
// SuprakonstruktionsKuerzel; nothing when the result is blank, or is "H" while
// the effective finding contains "w"; otherwise the result is added to the
// item of the chart position (",code" in an empty item, else ",code"
// appended unless listed). A position outside 1..16 changes nothing.
void TherapieZulassen(bool oberkiefer, Kieferposition k, Tplan& erlaubt, const TKieferplanung& kiefer,
                      std::string_view code);

// The jaw's base layer of allowed codes from its standard-care letters,
// effective findings and `therapie` row (16 planned codes by jaw position,
// without implant prefixes), and the jaw's cover-denture flags: `sinnvoll`
// is DeckprotheseSinnvoll, `moeglich` is DeckprotheseMoeglich. Codes of the
// association mode's exclusions (IstOrvanModus) are left out there.
void TherapiekuerzelJeKiefer(bool oberkiefer, const TKieferplanung& kiefer, Tplan& erlaubt, bool& moeglich,
                             bool& sinnvoll, const Tkiefereingabe& therapie);

// Completes one position's item `liste` (chart position p) by fixed rules on
// the codes it already holds, its own `originalbefund` finding, the findings
// of its neighbours in jaw order (towards jaw position 1 and towards 16; empty
// beyond the jaw's ends) and its effective finding. `vorher` and `nachher`
// are the items of chart positions p - 1 and p + 1; with `adhaesiv` set an
// incisor may gain adhesive-bridge codes and a neighbour crown the code "A".
void TherapiekuerzelErgaenzen(std::string& liste, std::string& vorher, std::string& nachher, bool adhaesiv,
                              Position p, std::string_view eigenerBefund, std::string_view nachbarBefund1,
                              std::string_view nachbarBefund16, std::string_view wirksamerBefund);

// --- One jaw's row under construction ----------------------------------------------------

// The codes of one jaw being built (a standard-care row or a proposal), with
// the conversion and allowing at its jaw positions 1..16. Reads outside
// 1..16 give an empty code, the planning letter ' ', false zone and gap
// tests (Luecke: true, as IstLueckenstelle); writes and allows outside 1..16
// do nothing. Holds references: it must not outlive its arguments.
struct Kieferbau {
  bool oberkiefer;
  const TKieferplanung& kiefer;
  Tkiefereingabe& codes;
  Tplan& erlaubt;

  // SuprakonstruktionsKuerzel at k.
  std::string Conv(int k, std::string_view code) const;
  // TherapieZulassen of each code at k.
  void Zulassen(int k, std::initializer_list<std::string_view> liste) const;
  // TherapieZulassen of each code of `liste` at k and then, outside the
  // veneer zone (Zone), of each code of `ausserhalbDerZone`, with the
  // position read once for both.
  void Zulassen(int k, std::initializer_list<std::string_view> liste,
                std::initializer_list<std::string_view> ausserhalbDerZone) const;
  // ImVerblendbereich, IstLueckenstelle at k.
  bool Zone(int k) const;
  bool Luecke(int k) const;
  // The code at k.
  const std::string& Code(int k) const;
  void Setzen(int k, std::string code) const;
  // The `planung`, `klammern`, `verblendung` letter and the chain character at k.
  char Planung(int k) const;
  char Klammer(int k) const;
  char Verblendung(int k) const;
  char Kette(int k) const;
  // The effective finding at k.
  const std::string& Befund(int k) const;
  // A bridge over the gap `s` (jaw positions): every position becomes the
  // pontic "BM" with BM, E, BV and B allowed, and each standing neighbour on
  // either side inside the jaw becomes the anchor "KM" and is handed to `anker`.
  void BrueckeSetzen(const Tspanne& s, const std::function<void(int)>& anker) const;
};
