// The standard care of a jaw that rests on implants: a jaw with a planned
// first implant care ("fi") or a superstructure needing renewal ("sw")
// together with a standard-care plan gets its standard care rewritten as a
// bridge on implants and teeth or as a prosthesis held by implant telescopes
// or root caps, with the codes the user may choose at the teeth concerned.
//
// Numberings:
// - the working plan (`arbeitsplan`) and the allowed-codes array (`erlaubt`)
//   are Tplan, entry p = chart position 1..32;
// - a standard-care row or therapy row (Tkiefereingabe) holds one jaw's 16
//   codes by jaw position 1..16 (upper jaw: chart positions 1..16; lower
//   jaw: chart positions 32 down to 17);
// - the jaw record (TKieferplanung) is read at jaw positions as described in
//   erlaubtecodes.h;
// - spans (tspannen) hold jaw positions.
// Codes and findings compare without regard to case. Nothing here throws;
// positions outside 1..16 read as empty codes and findings.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/hinweise.h"

// --- Finding sets ------------------------------------------------------------------------

// "f", "x", "ix", "e", "ew" or "b".
bool IstFehlenderBefund(std::string_view befund);
// "f", "x", "ix", "sx", ")(", "b", "e", "ew", "sw" or "fi": a position without a
// tooth of its own. (The rule engine's IstLueckenbefund, kieferzeilen.h, is a
// different set; this one lives in its own namespace.)
namespace implantatversorgung {
bool IstLueckenbefund(std::string_view befund);
}
// "t", "k", "ko" or "i": a tooth that already carries a retainer.
bool IstVersorgterPfeiler(std::string_view befund);

// --- Conversions -------------------------------------------------------------------------

// "S" put before a code beginning with "K" or "T" (but not "S") when the
// finding is "fi", "sw" or "fs"; otherwise the code.
std::string SuprakonstruktionsKuerzelBefund(std::string_view code, std::string_view befund);

// The number of "fi" and "sw" effective findings when all 16 are
// IstLueckenbefund, else 0.
int ImplantatbefundeZaehlen(const TKieferplanung& kiefer);
// "R" (root cap) when 1 to 4 implants carry an edentulous jaw, else "TV" / "T".
std::string WurzelkappeOderTV(const TKieferplanung& kiefer);
std::string WurzelkappeOderT(const TKieferplanung& kiefer);

// --- Span helpers ------------------------------------------------------------------------

// The maximal runs of positions for which IstLueckeOderErsetzt holds (chain
// and `originalbefund`) and whose effective finding is none of "sw", "i",
// "e", "fi"; lowered by their closed gaps (SpannenOhneLueckenschluesseReihe).
void OffeneLueckenspannenErmitteln(bool oberkiefer, const TKieferplanung& kiefer, tspannen& spannen);
// Each span's laenge lowered by the effective findings ")(" inside it; spans
// that reach 0 or less are dropped, the others keep their order.
void SpannenOhneLueckenschluesseKiefer(const TKieferplanung& kiefer, tspannen& spannen);
// Some span begins at k + 1 (with k + 1 > 1) or ends at k - 1 (with
// k - 1 <= 15).
bool IstSpannenNachbar(const tspannen& spannen, int k);
// The run of positions from 1 upwards (Vorn) or from 16 downwards (Hinten)
// that are IstBrueckenluecke while their row code does not begin with "B";
// `laenge` receives the run's length (0 without a run). True when the run,
// less its closed gaps, remains and is shorter than 3.
bool FreiendeVornKurz(bool oberkiefer, const TKieferplanung& kiefer, const Tkiefereingabe& reihe, int& laenge);
bool FreiendeHintenKurz(bool oberkiefer, const TKieferplanung& kiefer, const Tkiefereingabe& reihe, int& laenge);

// --- The implant standard care -------------------------------------------------------------

// Decides for both jaws whether the standard care rests on implants. The
// therapy rows are cut from `therapieOhneS` (a Zahnreihe without implant
// prefixes) and put into superstructure form against the effective findings;
// each jaw's row comes from `arbeitsplan`, and a jaw found to be an implant
// case gets its row tidied and written back. Sets `implantatOk` /
// `implantatUk`, `okatromoeglich` / `ukatromoeglich` of `rili` (true only for
// an implant-borne prosthesis on at most four implant telescopes), adds to
// `erlaubt` and may add the hint "impew|..." to a jaw's list.
void ImplantatRegelversorgung(Tplan& arbeitsplan, const TPlanung& planung, Tplan& erlaubt, bool& implantatOk,
                              bool& implantatUk, Trili3& rili, std::string_view therapieOhneS,
                              Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, const Tg_ba& gba);

// One jaw: false, changing nothing but `atroMoeglich` (set false), when the
// jaw holds no "fi" and either no "sw" or no standard-care letter. Otherwise
// rewrites `reihe` as a bridge (ImplantatBrueckeMoeglich) or a prosthesis and
// answers true. `planung` is the case's record; `kiefer` is the jaw's record
// within it.
bool ImplantatRegelversorgungKiefer(bool oberkiefer, Tkiefereingabe& reihe, const TPlanung& planung,
                                    Hinweisliste& hinweise, const Tkiefereingabe& therapie, bool swangesteckt,
                                    bool& atroMoeglich, Tplan& erlaubt, const TKieferplanung& kiefer);

// Whether the gaps allow a bridge on implants: true without spans; false when
// a span is longer than 3 or more than 8 positions 2..15 are missing (`n`);
// false with a finding "t" in 2..15 when the standard-care row `reihe`
// replaces a tooth ("E") or a telescope outside the canine and first premolar
// borders a span (a bridge would crown it); true without "ew" there; true with a pontic "b" there or when the
// superstructure findings were not changed (`swangesteckt` false); otherwise
// the hint "impew|" with the teeth of the "ew" positions is added and the
// answer is false.
bool ImplantatBrueckeMoeglich(const tspannen& spannen, int n, bool oberkiefer, Hinweisliste& hinweise,
                              const TKieferplanung& kiefer, bool swangesteckt, const Tkiefereingabe& reihe);

// The bridge branch: spans bridged on implant and tooth anchors.
void ImplantatBrueckenVersorgen(const tspannen& spannen, bool oberkiefer, const TKieferplanung& kiefer,
                                Tkiefereingabe& reihe, Tplan& erlaubt);

// A bridge-branch code at jaw position k: "SKM" on "fi" or "sw"; at an
// implant of the finding chain ("s") derived from the existing finding;
// elsewhere the code unchanged.
std::string ImplantatKuerzelAnpassen(std::string_view code, Kieferposition k, bool oberkiefer,
                                     const TKieferplanung& kiefer);

// The prosthesis branch: replaced teeth, telescopes or root caps on implants
// and teeth, and the atrophy flag.
void ImplantatProtheseVersorgen(const tspannen& spannen, bool oberkiefer, const TKieferplanung& kiefer,
                                const Tkiefereingabe& therapie, bool& atroMoeglich, Tkiefereingabe& reihe,
                                Tplan& erlaubt);
