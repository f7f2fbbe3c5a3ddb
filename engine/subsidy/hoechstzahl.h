// The choice of the positions that a subsidy capped per jaw pays for ("at
// most four per jaw", as 7.2 and 7.6 are). The guideline caps the count and
// does not say which positions count; the choice here never depends on the
// side of the jaw: a case and its mirror (quadrants 1<->2, 3<->4) choose
// mirrored positions, and where the choice changes the amount the insured
// receives the most.
//
// Positions are jaw positions 1..16 (item p of `hkpbefund`, character p - 1
// of the planning strings of TKieferplanung); position 8 and 9 stand beside
// the midline, p and 17 - p mirror each other. Nothing throws.
#pragma once

#include <array>
#include <vector>

#include "engine/foundation/planung.h"
#include "engine/foundation/zahnschema.h"

// The 16 jaw positions from the midline outwards, both positions of one
// distance next to each other: 8 and 9, then 7 and 10, ..., then 1 and 16.
// Within each pair, the side of the jaw whose positions, read from the
// midline outwards, first differ from their mirror positions with the
// smaller entries (compared byte by byte: effective finding, therapy,
// filling, finding chain, planning, veneer, clasp and attachment marks)
// comes first, at every distance. A jaw whose two sides read alike takes
// position 8's side first. So the mirrored jaw gives the mirrored order.
std::array<Kieferposition, 16> SeitenfreieReihenfolge(const TKieferplanung& kiefer);

// One position that a capped subsidy could pay for, with the amount in euros
// that paying it brings (the subsidy and what comes with it, such as a
// veneer).
struct Hoechstzahlbewerber {
  Kieferposition stelle;
  long double betrag = 0.0L;
};

// Which of `bewerber` are paid when at most `hoechstens` can be: the highest
// amounts first; among equal amounts the earlier in SeitenfreieReihenfolge.
// Entry p (1..16) of the result is true for a chosen position; entry 0 and
// every position not among `bewerber` are false. A position named twice or
// outside 1..16 is taken once or not at all; `hoechstens` of 0 or less
// chooses none.
std::array<bool, 17> HoechstzahlAuswaehlen(const TKieferplanung& kiefer, std::vector<Hoechstzahlbewerber> bewerber,
                                           int hoechstens);
