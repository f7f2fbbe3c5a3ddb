// The therapy rules for free ends and bridges: after the subsidy findings and
// the standard care of a case are known, the planned therapy and the standard
// care are revised jaw by jaw (removable replacement of renewal-needed teeth,
// bridges ending in a free end, pontics without anchors, adhesive bridges,
// root caps, attachments, clasps, implant crowns, crowns on teeth with
// insufficient retention). What the rules change or doubt is reported as hint
// keys.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/subsidy/hinweise.h"

// Applies the free-end and bridge rules to both jaws, the upper jaw first.
//
// - `rili`: `aw` (a Zahnreihe: a non-blank item other than "+" or "." marks a
//   renewal-needed adhesive bridge) is read; the digits of `brueckenanker`
//   (one per chart position, character p - 1 = chart position p) are lowered
//   at a standard-care anchor that a free-end bridge gives up and raised at
//   the anchor it takes instead (ZifferAnStelleAendern; a text that is not 32
//   characters long first becomes 32 blanks when a digit changes).
// - `befunde`: the finding Zahnreihe ("." for empty items), after the
//   adhesive-bridge conversion.
// - `regelversorgung`: the standard-care Zahnreihe; comes back with its
//   revised items, "+" for every empty item.
// - `dummE`: set (never cleared) when a removable replacement "E" was added
//   at a free end.
// - `hinweiseOk`, `hinweiseUk`: the jaws' hint lists; keys are added.
// - `therapieErgebnis`: receives the revised therapy per chart position, with
//   the implant prefixes put back from `befundeUnkonvertiert` and the
//   implant-borne codes in superstructure form ("SR" always as "SO"); an item
//   that a rule cleared is empty.
// - `befundeUnkonvertiert`: the finding Zahnreihe as requested, before the
//   adhesive-bridge conversion.
// - `therapie`: the planned therapy Zahnreihe, in any notation; the rules work
//   on its plain codes (ZahnreiheOhneS).
// - `freiendmaske`: becomes 32 characters, "F" at every chart position where
//   a free-end bridge put an anchor crown into the standard care, else blank.
//
// Every Zahnreihe should hold 32 items; a missing item reads as empty (a
// therapy of fewer than 32 items as no therapy at all), items past 32 are
// ignored. Nothing throws for bad input.
void TherapieRegelnAnwenden(Trili3& rili, std::string_view befunde, std::string& regelversorgung, bool& dummE,
                            Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, Tplan& therapieErgebnis,
                            std::string_view befundeUnkonvertiert, std::string_view therapie,
                            std::string& freiendmaske);
// The same with the therapy's items as TherapieOhneSGeteilt reads them.
void TherapieRegelnAnwenden(Trili3& rili, std::string_view befunde, std::string& regelversorgung, bool& dummE,
                            Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, Tplan& therapieErgebnis,
                            std::string_view befundeUnkonvertiert, std::string_view therapie,
                            const Tplan& therapieOhneS, std::string& freiendmaske);
