// Two checks the main calculation runs on the planned therapy: teeth that lose
// their antagonist because the opposite jaw has the longer unrestored free end
// (elongation), and whether a position flagged as not realisable carries a
// planned therapy.
//
// Numberings: findings and therapies are Zahnreihe texts of 32 items in chart
// order (chart position 1..32); masks are 32 characters, character k - 1 for
// chart position k. Inside a jaw, jaw positions 1..16 run from 18/48 (the
// patient's right) to 28/38 (the left).
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/typen.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/jekiefer.h"

// For each side (jaw position 1, then 16) the unplanned free end of each jaw
// is measured (findings "f", "x", "ix", "b", "ew" with therapy blank or "+",
// from the side's end inwards; closed gaps not counted; counted from 2 on).
// The jaw with the shorter (or no) free end is the target: its teeth facing
// the longer free end, from the second position from the end up to the
// length, are flagged unless missing, inside an existing bridge or planned as
// a crown beside a planned pontic. `maske` becomes 32 blanks with "X" at the
// flagged chart positions; each jaw with flagged teeth gets the hint key
// "elong|" + its normalised tooth list. The therapy is read without its
// superstructure "S" (ZahnreiheOhneS); lists of fewer than 32 items read as
// blank entries.
// `therapieOhneS` holds the therapy's items as TherapieOhneSGeteilt reads
// them.
void ElongationenPruefen(std::string_view befunde, const Tplan& therapieOhneS, Hinweisliste& hinweiseOk,
                         std::string& maske, Hinweisliste& hinweiseUk);
// The same on the findings' items as ZahnreiheGeteilt reads them.
void ElongationenPruefen(const Tplan& befunde, const Tplan& therapieOhneS, Hinweisliste& hinweiseOk,
                         std::string& maske, Hinweisliste& hinweiseUk);

// Per jaw: whether a chart position flagged in `planmaske` (the `oxymoron` of
// Trili3; any non-blank character flags) has a planned therapy (neither blank
// nor "+"); the upper jaw is chart positions 1..16, the lower 17..32. A
// therapy of fewer than 32 items or a mask of fewer than 32 characters flags
// nothing; characters past 32 are not read.
JeKiefer<bool> TherapieAnMarkierungen(std::string_view planmaske, std::string_view therapie);
