// The finding change and renewal: from the findings as entered and the planned
// therapy, the effective findings that the subsidy rules work on.
//
// The entered codes describe the mouth as it is; the subsidy rules need the
// state that counts for the planned treatment. An implant superstructure that
// is renewed identically keeps "sw" (renewal of a superstructure); one that is
// renewed non-identically, whose surroundings change, or that becomes part of a
// new removable or tooth-implant-connected construction counts as a missing
// tooth again ("fi"). Replaced teeth under a new prosthesis become "ew";
// pontics on renewal-needing implant anchors lose their meaning ("f").
//
// Numberings:
// - Zahnreihe texts: 32 comma-separated items in chart order (chart position
//   1..32); an empty item is "." in findings and "+" in therapies. A text of
//   fewer than 32 items is read as 32 blank entries.
// - Jaw arrays (Tbefund): 16 entries in jaw-position order 1..16; the upper jaw
//   is chart positions 1..16, the lower jaw chart positions 32 down to 17
//   (PositionSpiegeln). Jaw position 1 is tooth 18 or 48, 16 is 28 or 38.
// - A jaw position is "planned" when its therapy entry is neither blank, "+"
//   nor ".".
// Codes compare without regard to case unless a routine says otherwise. No
// routine here throws for bad input.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/jekiefer.h"

// The whole finding change for both jaws. `befunde` is the Zahnreihe of the
// entered findings, `therapie` the planned therapy with the superstructure
// "S" already taken off (ZahnreiheOhneS). `rili` must carry Ersatz_ok_neu and
// Ersatz_uk_neu (a new prosthesis of the jaw).
//
// `wirksam` receives the effective findings: 32 items in chart order joined
// with ",", "." for a blank item. It is empty when `befunde` is blank; then
// nothing else is written. Otherwise the routine rewrites in `gba` the fields
// ok_/uk_fwangesteckt, quellerand, ok_/uk_swangesteckt, swansteck_ok/_uk,
// nichtidentisch_ok/_uk, ostrimmi_ok/_uk, ok_/uk_befundveraenderung,
// ok_/uk_sw_wird_f, hybrid_ok/_uk and hybrid_ok/_uk_befaender (tooth lists are
// FDI numbers each followed by one blank), in `rili` the flags
// tarvest_implantatprothese_ok/_uk, and adds hint keys ("befaender|",
// "ni_erneu|", "swwirdkw|", "swunda1|", "ixbef|", "swbleibtsw|", "swbruecke|",
// each followed by normalised tooth lists) to the hint list of the jaw
// concerned.
void BefundaenderungErmitteln(std::string_view befunde, std::string_view therapie, Tg_ba& gba, Trili3& rili,
                              std::string& wirksam, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk);
// The same with the therapy's items as ZahnreiheGeteilt reads them
// (`therapiereihe`), for a caller that has split the therapy already.
void BefundaenderungErmitteln(std::string_view befunde, const Tplan& therapiereihe, Tg_ba& gba, Trili3& rili,
                              std::string& wirksam, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk);

// What the finding change gave for one findings text, therapy and pair of
// new-prosthesis choices: a caller that runs the determination more than once
// on the same input keeps it and hands it on instead of running the change
// again (it reads nothing else, so a second run would give the same).
struct TBefundaenderung {
  std::string befunde;       // the input it was run with
  std::string therapie;
  bool ersatzOkNeu = false;  // the choices it was run with (Ersatz_ok_neu/_uk_neu)
  bool ersatzUkNeu = false;
  std::string wirksam;       // the effective findings
  JeKiefer<Hinweisliste> hinweise;  // the hint keys it added to empty lists
  Tg_ba gba;                 // a record holding the fields it wrote
  bool tarvestOk = false;    // tarvest_implantatprothese_ok/_uk as it set them
  bool tarvestUk = false;
};

// Runs the finding change on fresh records with the new-prosthesis choices
// of `rili`.
TBefundaenderung BefundaenderungAufnehmen(std::string_view befunde, std::string_view therapie, const Trili3& rili);
// The same with the therapy's items as ZahnreiheGeteilt reads them.
TBefundaenderung BefundaenderungAufnehmen(std::string_view befunde, std::string_view therapie,
                                          const Tplan& therapiereihe, const Trili3& rili);

// Whether the recorded change was run on these findings and therapy with the
// new-prosthesis choices of `rili`.
bool BefundaenderungPasst(const TBefundaenderung& aenderung, std::string_view befunde, std::string_view therapie,
                          const Trili3& rili);

// Writes what the recorded change wrote, as BefundaenderungErmitteln would
// on the same input: the fields of `gba` it names (only when the effective
// findings are not empty), the tarvest flags of `rili`, and adds its hint
// keys to the lists; gives the effective findings.
const std::string& BefundaenderungEinspielen(const TBefundaenderung& aenderung, Tg_ba& gba, Trili3& rili,
                                             Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk);

// --- The steps, for tests and for the rules that share them ----------------------

// Findings text: only when it contains ")(" and "b", in each jaw a ")(" at chart
// positions 2..15 or 18..31 whose nearest entry that is no ")(" (within the
// jaw, judged on the text as given) is "b" on one side and "k" on the other
// becomes "b". The result is the items joined with ",", "." for a blank item;
// a text without ")(" or "b" comes back as it was, one of fewer than 32 items
// only joined again.
std::string LueckenschlussZuBrueckenglied(std::string_view befunde);

// Sets tarvest_implantatprothese_ok/_uk to false; when the findings contain
// "fi", every jaw that is an implant-borne prosthesis case
// (IstSuprakonstruktionsfall) gets its flag set and its "fi" entries turned
// into "sw". The findings text is rebuilt with its items in their order, a
// blank entry or "____" written as "." (a blank text stays empty; a text of
// fewer than 32 items is no prosthesis case).
void SuprakonstruktionsfallAnwenden(std::string_view therapie, std::string& befunde, Trili3& rili);

// In a jaw whose Ersatz_ok_neu / Ersatz_uk_neu is set every "e" becomes "ew".
// The items are joined with "." for blank items; a blank text gives "", a text
// of fewer than 32 items is only joined again.
std::string ErsatzNeuAnwenden(std::string_view befunde, const Trili3& rili);

// The items that splitting the joined items gives back: KommaTextTeilen of
// the items joined with ",", a blank item written as ".", and none for a blank
// text. With at least two items that hold no comma, quote, "^" or character
// below the blank, these are the items themselves with "." for a blank item;
// other items are joined and split.
Ttextfeld BefundpostenWiederGeteilt(const Ttextfeld& posten);

// Jaw arrays. A pontic run is a maximal run of entries "b" or ")(" holding at
// least one "b"; its neighbour is the entry just outside it (after it for a
// run from position 1, before it for a run up to 16, either for an inner run).

// Every pontic run (entries beginning with "b", or ")(") whose neighbour is
// "kw" or "sw" counts as renewal-needing; an implant "i" next to such a run
// becomes "sw".
void BrueckenAnKwSwMarkieren(Tbefund& befunde);

// Pontics hanging on an "sw": every pontic run whose neighbour is "sw", and
// every position 2..15 between two such runs, counts as such a bridge; where
// the bridge, widened by one position over a neighbouring crown, partial crown,
// superstructure or implant, borders a planned "f", "x", "fi" or "fs", its
// pontics "b" become "f".
void BrueckenAnSwMarkieren(Tbefund& befunde, const Tbefund& therapien);

// Every pontic run with the neighbour `code` becomes "f" throughout. True when
// an entry changed.
bool BrueckengliedNebenBefundEntfernen(Tbefund& befunde, std::string_view code);
// The same for the runs in which at least one position is planned.
bool GeplantesBrueckengliedNebenBefundEntfernen(Tbefund& befunde, const Tbefund& therapien, std::string_view code);

// For each planned position 2..15 with the finding "f", "x", "fi" or "fs": the
// first entry towards 1 (towards 16) beyond entries ")(", "b" and "ew" becomes
// "fs" when it is "sw" (position 1 or 16 at the latest). True when an entry
// changed.
bool SwNebenGeplanterLueckeMarkieren(Tbefund& befunde, const Tbefund& therapien);

// True when the finding at `position` is not "i", or when neither nearest
// neighbour that is no ")(" (searched within 2..15) is a gap "f", "x", "ix"
// unless that gap is the jaw's unplanned free end on its side.
bool ImplantatAnFreiendePruefen(const Tbefund& befunde, const Tbefund& therapien, Kieferposition position);

// One round: unless the jaw holds exactly one run of "E" therapies (")(" inside
// allowed) of 13 or more positions, the entry just before and just after each
// such run becomes "E" when it begins with "ST", "SR" or "B", or begins with
// "S" and contains "O". True when an entry changed.
bool ErsatzAusdehnen(Tbefund& therapien);

// Marks the tooth-implant-connected (hybrid) bridges of a therapy copy: every
// planned entry from the left to the right neighbour of such a bridge (and a
// second anchor crown beyond an empty neighbour) becomes `zeichen`. A bridge is
// a run of therapies beginning with "B" (a closed gap ")(" in the findings or
// the therapy inside), a single other therapy between two "B" joined in; it is
// hybrid when its anchors are a crown "K"/"P" and an implant crown "SK", or one
// anchor is marked already (unless both its anchors are implant crowns "SK").
void HybridbrueckenMarkieren(Tbefund& therapien, const Tbefund& befunde, std::string_view zeichen);

// On copies: 16 rounds of ErsatzAusdehnen and HybridbrueckenMarkieren with "Y".
// True when a "Y" was set and no entry is exactly "E".
bool IstHybridOhneErsatz(const Tbefund& therapien, const Tbefund& befunde);
// The same preparation; true when some "Y" position has the finding "f" or "x".
bool IstHybridUeberLuecke(const Tbefund& therapien, const Tbefund& befunde);

// Among the planned therapies one begins with "ST" or is "SKO", "SKVO", "SKMO";
// one begins with "E"; one begins with "T" or "H" or contains "O".
bool IstKombiTherapie(const Tbefund& therapien);
