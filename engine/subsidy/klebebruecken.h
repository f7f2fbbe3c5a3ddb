// Adhesive-bridge findings and the implant findings of the newer code set,
// turned into the findings the subsidy rules know, before those rules run.
//
// All texts are Zahnreihe texts: 32 comma-separated items in chart order
// (item k = chart position k, 1..32; 1..16 upper jaw 18..11, 21..28; 17..32
// lower jaw 38..31, 41..48). A blank item is written "." on output.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/typen.h"

// Converts the adhesive-bridge findings, then the implant findings, of a
// finding line. Adhesive findings (compared without regard to case):
//   "a" -> "k" (wing), "ab" -> "b" (pontic), "aw" -> no finding (wing in need
//   of renewal, marked "X" in the mask), "abw" -> "f".
// When at least one item is an adhesive finding, every item is converted and
// `maske` becomes a Zahnreihe of 32 items, "X" at the "aw" positions and "."
// elsewhere. When none is, `maske` keeps whatever it held and the items stay
// as they are. Either way the 32 items, joined with "." for blank items, go
// through ZahnreiheSBefundeUmsetzen into `umgesetzt`.
// A line of fewer than 32 items is read as 32 blank items (ZahnreiheTeilen),
// so it gives 32 "." and leaves the mask alone; items past 32 are ignored.
void AdhaesivbrueckenUmsetzen(std::string_view befunde, std::string& maske, std::string& umgesetzt);

// The same on the items of a finding line that reads back byte for byte
// (ZahnreiheIstWoertlich, zahnlisten.h), converted in place: afterwards the
// items joined with "." for blank items are what the text form writes to
// `umgesetzt`, and every blank item reads ".", as it does when that text is
// split again. `maske` as in the text form.
void AdhaesivbrueckenUmsetzen(Tplan& befunde, std::string& maske);

// The finding line with SBefundUmsetzen applied to each of its 32 items,
// joined again with "." for blank items. A line of fewer than 32 items gives
// 32 "."; items past 32 are ignored.
std::string ZahnreiheSBefundeUmsetzen(std::string_view befunde);

// One finding of the newer code set as its base finding, compared exactly
// (case matters: "SB" is no such finding):
//   "bw", "sb", "sbw" -> "b"; "pkw" -> "pw"; "se" -> "e"; "sew" -> "ew";
//   "sk", "so", "st" -> "i"; "skw", "sow", "stw" -> "sw".
// Every other finding comes back unchanged.
std::string SBefundUmsetzen(std::string_view befund);
