// Removable prostheses and special cases: after the subsidy findings, the
// standard care and the free-end and bridge rules, the standard care of both
// jaws is compared position by position with the planned therapy and the
// findings, and corrected by the rules for removable prostheses (telescopes
// and attachments the therapy does not carry, clasps, root caps, partial
// crowns, adhesive bridges, interim prostheses, reduced residual dentition,
// crowns that need no renewal) and by the guideline A2 check. Every rule that
// finds something adds a hint key to the jaw's list; keys beginning with "-"
// make the later subsidy drop discard the case's subsidies.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/subsidy/hinweise.h"

// Applies the special-case rules to both jaws in their fixed order.
//
// - `befunde`: the finding Zahnreihe ("." for empty items).
// - `ankermarken`: the free-end mask of TherapieRegelnAnwenden, 32
//   characters, "F" (case ignored) at a chart position where a free-end
//   bridge set an anchor crown into the standard care; any other length
//   counts as 32 blanks.
// - `rili`: reads `kreuzINT_ok`/`_uk` (interim prosthesis), `oxymoron` (one
//   character per chart position; other than blank: care not feasible
//   otherwise, "b" exempt where said) and `brueckenanker`; sets (never
//   clears) `nix_wkappe_ok`/`_uk` when a standard-care telescope is dropped in
//   a jaw whose standard care holds a root cap.
// - `gba`: `bef2022` (a Zahnreihe; fewer than 32 items read as no findings)
//   gives the returned therapy its superstructure codes (SKuerzelSetzen).
// - `therapie`: the planned therapy Zahnreihe; comes back revised, in
//   superstructure codes, "+" for empty items. A therapy of fewer than 32
//   items counts as no therapy and comes back as 32 "+" (the callers always
//   pass 32 items; debug builds assert it).
// - `regelversorgung`, `regelversorgungKopie`: the standard care and its
//   second copy (the caller passes the same text); both come back revised,
//   "+" for empty items, "____" as "+". Some rules change only one of them.
// - `plan`: receives the final standard-care item of every chart position
//   (empty where there is none).
// - `hinweiseOk`, `hinweiseUk`: the jaws' hint lists.
//
// A standard care of other than 32 items ends the call at once: nothing
// changes, `plan` is not written. Nothing throws for bad input.
void FestzuschussSonderfaelle(std::string_view befunde, std::string_view ankermarken, Trili3& rili, const Tg_ba& gba,
                              std::string& therapie, std::string& regelversorgung, std::string& regelversorgungKopie,
                              Tplan& plan, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk);
// The same with the therapy's items as TherapieOhneSGeteilt reads them
// (`therapieOhneS`, read before `therapie` changes here).
void FestzuschussSonderfaelle(std::string_view befunde, std::string_view ankermarken, Trili3& rili, const Tg_ba& gba,
                              std::string& therapie, const Tplan& therapieOhneS, std::string& regelversorgung,
                              std::string& regelversorgungKopie, Tplan& plan, Hinweisliste& hinweiseOk,
                              Hinweisliste& hinweiseUk);

// The finding is "f", "x", "ix", ")(", "b", "e", "ew" or "fi" (case ignored).
bool IstFehlenderZahnOderFi(std::string_view befund);

// "+" for an item that is blank after trimming or equals "____", else the
// item unchanged.
std::string PlanEintragNormieren(std::string_view eintrag);
