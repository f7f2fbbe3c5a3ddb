// The tooth lists of a case read once: a Zahnreihe text split into its 32
// items, and one jaw's 16 items taken from those items, so that a routine
// that needs both jaws, or several lists of the same text, reads the text
// only once and hands the items on.
//
// Numberings: Tplan holds chart positions 1..32 (upper jaw 18..11, 21..28;
// lower jaw 38..31, 41..48); a jaw row (Tkiefereingabe) holds jaw positions
// 1..16, the upper jaw's jaw position k being chart position k, the lower
// jaw's chart position 33 - k.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/zahnschema.h"

// One jaw's 16 items of the 32 items `reihe`. For the items that
// ZahnreiheTeilen read from a text this is exactly what KieferreiheTeilen
// reads from the same text (all items empty for a text of fewer than 32
// items).
Tkiefereingabe KieferreiheAus(const Tplan& reihe, bool oberkiefer);

// The items of the therapy text with its superstructure "S" codes taken off:
// ZahnreiheTeilen of ZahnreiheOhneS(therapie), which is never fewer than 32
// items ("+" for an empty one).
Tplan TherapieOhneSGeteilt(std::string_view therapie);

// ZahnreiheOhneS of `ohneS`, where `ohneS` is ZahnreiheOhneS(therapie): the
// items of a therapy without quotes read back from `ohneS` unchanged and are
// free of S codes already, so `ohneS` itself; a therapy with quotes is read
// again.
std::string ZahnreiheOhneSErneut(std::string_view therapie, std::string_view ohneS);
