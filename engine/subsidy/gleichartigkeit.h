// Same-kind ("gleichartig") and different-kind ("andersartig") care. A planned
// therapy that keeps the kind of care of the standard care but adds elements
// is of the same kind; one that changes it (telescopes or attachments on a
// prosthesis whose standard care has clasps only, implant-borne prostheses,
// telescope bridges) is of a different kind, which changes how the case is
// billed. The rule engine's construction analysis has already written one
// class letter per position (kieferklassen.h); the step here reads those
// letters with the findings, standard care and therapy of each jaw and writes
// the hint keys that explain the classification, and removes hint keys of
// earlier steps that do not apply.
//
// Numberings:
// - Zahnreihe texts: 32 comma-separated items in chart order (chart position
//   1..32); a text of fewer than 32 items leaves every item empty.
// - Jaw rows (Tbefund): jaw positions 1..16; jaw position k is chart position
//   k in the upper jaw and 33 - k in the lower jaw (position 1 is tooth 18 or
//   48, position 16 tooth 28 or 38). "Rechts" means towards jaw position 1,
//   "Links" towards 16.
// - The 33-line finding list (zeilenliste.h): line = chart position.
//
// Codes compare without regard to case; class letters compare exactly ("g"
// and "G" are different letters). A class letter item is "one of" a set of
// letters when it is a non-empty text contained in that set ("aA" covers "a",
// "A" and "aA"). An item is blank when it is blank after trimming, "+" or ".".
// Tooth lists in hint keys are normalised (ZahnlisteStellenNormieren).
// Nothing here throws.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/zeilenliste.h"

// The whole step for both jaws, upper jaw first:
// - befund, regelversorgung, therapie: Zahnreihe texts; the therapy is taken
//   through ZahnreiheOhneS;
// - klassen: the class letters as a Zahnreihe text (one letter per item, "+"
//   or blank for none; KlassenAlsKommatext);
// - nb: 32 characters in chart order, non-blank where the finding was "nb"
//   (the `nb` of Trili3); any other length marks nothing;
// - rili: okatromoeglich / ukatromoeglich (the jaw may be declared atrophied)
//   and schneidezahnbruecke (per upper-jaw position, character k - 1 for jaw
//   position k; non-blank marks the incisor-bridge exception) are read.
// Hint keys are added to and deleted from `hinweise_ok` and `hinweise_uk`;
// nothing else is written.
// `therapieOhneS` holds the therapy's items as TherapieOhneSGeteilt reads
// them.
void GleichartigkeitErmitteln(std::string_view befund, std::string_view regelversorgung, const Tplan& therapieOhneS,
                              std::string_view klassen, std::string_view nb, Hinweisliste& hinweise_ok,
                              Hinweisliste& hinweise_uk, const Trili3& rili);
// The same with the findings, the standard care and the class letters also
// given as their items as ZahnreiheGeteilt reads them (`befundreihe` the
// items of `befund`).
void GleichartigkeitErmitteln(std::string_view befund, const Tplan& befundreihe, const Tplan& regelreihe,
                              const Tplan& therapieOhneS, const Tplan& klassenreihe, std::string_view nb,
                              Hinweisliste& hinweise_ok, Hinweisliste& hinweise_uk, const Trili3& rili);

// The rules of one jaw (upper jaw when `oberkiefer`), on its jaw rows:
// findings, standard care, therapy (without "S" codes), the opposite jaw's
// therapy, class letters and "nb" marks; `befundliste` is the 33-line finding
// list of the case (for the veneer region); `atrophieMoeglich` adds the key
// "atrophiert".
void GleichartigkeitJeKiefer(bool oberkiefer, const Tbefund& befund, const Tbefund& regelversorgung,
                             const Tbefund& therapie, const Tbefund& gegenTherapie, const Tbefund& klassen,
                             const Tbefund& nb, const Befundliste& befundliste, bool atrophieMoeglich,
                             Hinweisliste& hinweise);

// The item of `eintraege` at the nearest jaw position below `position`
// (Rechts, towards 1) or above it (Links, towards 16) whose finding in
// `befund` is not ")(", any number of closed gaps passed; empty when there is
// none (also for a position outside 1..16).
std::string NachbarRechtsHolen(const Tbefund& eintraege, const Tbefund& befund, Kieferposition position);
std::string NachbarLinksHolen(const Tbefund& eintraege, const Tbefund& befund, Kieferposition position);

// The therapy at `position` begins with "B" and the pontic hangs on a
// telescope: walking from the position over the pontics "B..." towards 16,
// or towards 1, the first position that is no pontic (or the jaw's end
// position reached on the way) has a therapy containing "T", on at least one
// side. False for a position outside 1..16.
bool IstBrueckengliedAnTeleskop(const Tbefund& therapie, Kieferposition position);

// The item at `position` (1..16) contains "K" and the item at a neighbour
// begins with "B". The neighbours are position - 1 and position + 1; one
// whose finding is ")(" is passed by one more position; neither goes beyond 1
// or 16 (at the end positions the missing neighbour is the position itself).
// False for a position outside 1..16.
bool IstKroneNebenBruecke(const Tbefund& befund, const Tbefund& eintraege, Kieferposition position);

// The same neighbour rule with an attachment "O" in the therapy at `position`
// and a prosthesis "E..." at the neighbour.
bool GeschiebeNebenErsatz(const Tbefund& befund, const Tbefund& therapie, Kieferposition position);

// A telescope bridge: counts the pontics "B..." that hang on a telescope
// (IstBrueckengliedAnTeleskop) by their class letter, `anzahlA` for one of
// "aA", else `anzahlG` for one of "gG" (both set to 0 first). True when some
// therapy contains "T", at least one such pontic was counted and no therapy
// begins with "E".
bool TeleskopbrueckeErkennen(const Tbefund& therapie, const Tbefund& klassen, int& anzahlA, int& anzahlG);
