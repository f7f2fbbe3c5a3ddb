// The per-jaw decision of the standard care and the guideline-A3 tests.
//
// KieferversorgungFestlegen decides for one jaw which kind of standard care
// its findings call for: crowns only, bridges (subsidy group 2), a removable
// cast-clasp prosthesis (group 3), the few-teeth rules, or the restoration or
// extension of an existing prosthesis. It counts the jaw's missing teeth,
// closed gaps, gaps and free ends, applies guideline A3 and the rule for a
// free end of the last two molars, writes one hint key per decision and hands
// the placement of the care letters to the crown, bridge and prosthesis
// rules.
//
// Numberings: jaw strings use jaw positions 1..16 (versorgungskette.h);
// position 1 is tooth 18 or 48 ("right"), 16 is 28 or 38 ("left"); the
// finding of a jaw position is the Befundliste line PositionSpiegeln(jaw, p);
// Zahnreihe texts and TPlaneingabe arrays are in chart order 1..32. Codes
// compare without regard to case. Nothing throws.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/zeilenliste.h"

// The measures the decision of a jaw reads first, from the jaw chain as it
// is handed over and the finding list: the missing teeth (FehlendeZaehlen),
// the standing teeth (StehendeZaehneZaehlen), the gap measures
// (LueckenmasseErmitteln) and the closed gaps (LueckenschluesseZaehlen). A
// caller that decides the same jaw again on the same chain and list reads
// them once.
struct TKiefermasse {
  int fehlend = 0;
  int stehend = 0;
  Lueckenmasse luecken;
  int schluesse = 0;
};
TKiefermasse KiefermasseErmitteln(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);

// The standard care of one jaw. `kette` is the jaw chain (the prosthesis
// rules may turn replaced teeth into "f"), `gegenkette` the opposing jaw's
// chain, `startkette` the jaw's chain before the finding chain's follow-up
// rules (accepted, not read). `versorgung` and `halteelemente` are filled
// with "+" to the chain's length when empty and receive the care and the
// retention elements; `oxymoron` is w.oxymoron (or a mask the caller writes
// back). Writes the jaw's fu_ok/fu_uk and, before 16.7.2010, Status_ok/_uk of
// `w`; hint keys go to `hinweise`. `therapie` is the planned therapy without
// S codes (Zahnreihe). A chain of only "~" leaves everything as it is.
// `masse`, when given, is KiefermasseErmitteln of this chain and list, read
// already.
void KieferversorgungFestlegen(std::string& kette, std::string_view gegenkette, std::string_view startkette,
                               bool oberkiefer, std::string& versorgung, std::string& halteelemente,
                               std::string& oxymoron, Hinweisliste& hinweise, Trili3& w, const Befundliste& befundliste,
                               std::string_view therapie, Tg_ba& gba, const TKiefermasse* masse = nullptr);

// All characters of the jaw chain are "~" (an empty chain counts too).
bool IstKetteOhneBefund(std::string_view kette);

// The finding at chart position `position` is "f", "x", "ix", ")(", "e" or
// "ew", or "b" outside an existing bridge (IstInVorhandenerBruecke).
bool IstFehlendAusserBruecke(Position position, const Befundliste& befundliste, bool oberkiefer);

// The chart positions of the jaw (1..16 or 17..32) for which
// IstFehlendAusserBruecke is false; a pontic inside an existing bridge counts
// as standing.
int StehendeZaehneZaehlen(bool oberkiefer, const Befundliste& befundliste);

// Guideline A3 of the jaw `oberkiefer`, judged on the opposing jaw's chain.
// From 16.7.2010 on: true, `rili` untouched. Before: by the opposing jaw's
// kind of prosthesis and GegenkieferA3Pruefen; the jaw's Status_ok/_uk of
// `rili` receives r3Erfuellt or r3Nichterfuellt.
bool RichtlinieA3Pruefen(bool oberkiefer, Trili3& rili, std::string_view gegenkette, const Befundliste& befundliste,
                         const Tg_ba& gba);

// The opposing-jaw test behind RichtlinieA3Pruefen: `gegenOberkiefer` is the
// opposing jaw itself, `ersetzt` and `kombi` its replaced and retention
// counts of Trili3.
bool GegenkieferA3Pruefen(bool gegenOberkiefer, std::string_view gegenkette, int ersetzt, int kombi,
                          const Befundliste& befundliste, const Tg_ba& gba);

// A canine is missing: position 6 (or 11) is an open gap, or its finding is
// ")(" while position 5 (or 12) is "f" or "x".
bool EckzahnFehlt(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);

// The guideline-A3 hint of a jaw with gaps: writes "eckzahn", "rili3-",
// "rili3" or "vorhersatz" and gives true when bridges may be given.
// `neueVersorgung` is "new care allowed". RichtlinieA3HinweisBereich: the
// same with the side ranges narrowed by the free ends (positions
// rechts + 1..5 and 12..16 - links).
bool RichtlinieA3Hinweis(std::string_view kette, bool oberkiefer, bool neueVersorgung, const Befundliste& befundliste,
                         Hinweisliste& hinweise);
bool RichtlinieA3HinweisBereich(std::string_view kette, bool oberkiefer, bool neueVersorgung,
                                const Befundliste& befundliste, Hinweisliste& hinweise, int rechts, int links);

// A free end of the last two molars that carries nothing planned: both free
// ends of the jaw are tested (their hints thrown away); a free end of length
// 2 passes only when its two chart positions have an empty therapy in
// `letztetherapie` and an item other than "fi" in `webbefu` (a Zahnreihe;
// an empty text has empty items). True when both sides pass; `rechts` and
// `links` receive the free end's length of a side that passed, else 0.
bool KurzesFreiendePruefen(std::string_view webbefu, std::string_view kette, bool oberkiefer,
                           const Befundliste& befundliste, const TPlaneingabe& letztetherapie, int& rechts, int& links);
