// The standard-care step of a calculation: turns the case's standard-care
// plan into the per-jaw proposals the user sees (entry 0 the standard care,
// then the alternatives), the standard-care and allowed-codes arrays, the
// cover-denture flags, and rewrites codes that rest on implants into their
// implant-superstructure form.
//
// Numberings: Zahnreihe texts and the 32-entry arrays (Tplan) are in chart
// order, chart position 1..32; proposal codes (`vorschlag`) are by jaw
// position 1..16, chart position k in the upper jaw and 33 - k in the lower
// (PositionSpiegeln). Codes compare without regard to case unless said
// otherwise.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/befundaenderung.h"
#include "engine/subsidy/befundkette.h"
#include "engine/subsidy/hinweise.h"

// Determines the standard care of both jaws.
//
// - `befunde`: the finding list ("." for empty items), read only.
// - `regelplan`: the standard-care plan list ("+" for empty items) of the
//   subsidy-finding determination, read only.
// - `therapie`: the therapy list ("+" for empty items); comes back joined
//   with "+" for empty items, in implant-superstructure codes where the
//   standard care rests on implants, every "SR" as "SO". A list of fewer
//   than 32 items comes back as 32 "+".
// - `regelversorgung`: per chart position the standard-care code (empty where
//   none).
// - `erlaubt`: per chart position the allowed codes (",KM,KV,..."); passed in
//   empty by the caller and filled.
// - `vorschlaege`: `ok` and `uk` rebuilt, entry 0 "Regelversorgung" /
//   "Standardversorgung", or "Implantate" / "Implantatversorgung" with
//   `okimplantat` / `ukimplantat` set for an implant-borne jaw (which gets no
//   alternatives); `kz`, `okr` and `ukr` are not touched.
// - `gba`, `rili`: read and updated by the finding change; `rili` receives the
//   atrophy and cover-denture flags of both jaws.
// - `hinweiseOk`, `hinweiseUk`: hint keys are added.
// - `aufgenommen`: a finding change recorded earlier, played back where it
//   fits (PlanungAufbauen); without one the change is run.
// - `tabelle`: a chain table read earlier, played back where it fits
//   (PlanungAufbauen); without one the table is read.
//
// When the planning record cannot be built (the plan list or the effective
// findings hold fewer than 32 items) the proposals and the standard-care array
// stay as passed, no allowed codes are added, and only the implant
// conversions of the arrays and the therapy list run; nothing is reported.
// Lists with more than 32 items are read up to item 32.
//
// Outside association mode (IstOrvanModus) a jaw that may be declared
// atrophied never reports a cover denture as possible. When a step throws,
// that rule is still applied to `rili` and the exception passes on; the
// other arguments then hold what the steps wrote before it (the calculation
// that called is abandoned). `befunde` and `regelplan` must not view any of
// the records written.
void RegelversorgungErmitteln(std::string_view befunde, std::string_view regelplan, std::string& therapie,
                              Tplan& regelversorgung, Tplan& erlaubt, Tvorschlaege& vorschlaege, Tg_ba& gba,
                              Trili3& rili, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk,
                              const TBefundaenderung* aufgenommen = nullptr,
                              const TBefundkettentabelle* tabelle = nullptr);

// --- Implant-superstructure codes ------------------------------------------------------------

// Each code of a comma list in superstructure form: "SR" -> "SO", "BM" -> "SBM",
// "BV" -> "SBV", "B" -> "SB", "E" -> "SE", "EO" -> "SEO" (compared with
// regard to case); other codes unchanged; joined again with commas (",BM,E"
// gives ",SBM,SE").
std::string TherapieKuerzelImplantat(std::string_view liste);

// Whether `code` at chart position `position` rests on implants, judged within
// its jaw (chart positions 1..16 or 17..32) of the 32 standard-care codes
// `codes`: "SR" or "SO" (case ignored) always; a code beginning with "E" when
// the jaw holds "SO", "SR" or a code beginning with "ST" or "SE"; a code
// beginning with "B" when its run of pontics and replaced teeth ends upwards
// on a code beginning with "SK", "ST" or "SR" (false when the run leaves the
// jaw), or its run of pontics ends downwards within the jaw on "SK" or "ST".
// Other codes, and positions outside 1..32, give false. Apart from the first
// test, codes compare with regard to case.
bool IstImplantatgetragen(Position position, std::string_view code, const Tplan& codes);

// The same tests within one proposal's 16 codes (jaw position 1..16), except
// that "SR" or "SO" alone does not make a code implant-borne.
bool IstImplantatgetragenImVorschlag(Kieferposition position, std::string_view code, const Tkiefereingabe& codes);

// Two single-tooth gaps among the incisors separated by one standing incisor
// (a finding counts as absent when it is "f", "x", "ix", "e" or "ew"): in the
// upper jaw absent at chart positions 7 and 9 with 8 standing, or absent at
// 8 and 10 with 9 standing; in the lower jaw the same with 23, 25, 24 and
// 24, 26, 25. `befunde` holds the 32 findings in chart order.
bool AdhaesivbrueckeAusgeschlossen(Position position, const Tplan& befunde);
