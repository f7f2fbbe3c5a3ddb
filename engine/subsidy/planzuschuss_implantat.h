// The subsidies of planned implant superstructures (planning letter "S") in
// one jaw: 7.1 for a single implant crown in a gap closed by teeth, 7.2 for a
// superstructure with its veneer 1.3 or 2.7 (2.7 inside a bridge span), 7.7
// for an implant-borne total prosthesis, or nothing with a hint that says why
// ("swverblend|", "swnix72|", "swident|" with tooth lists).
//
// Positions are jaw positions 1..16 (character p - 1 of the planning
// strings, item p of `hkpbefund` and `therapie`); b, t, L, V stand for
// finding, therapy, planning letter and veneer mark. Codes compare without
// regard to case. Positions outside 1..16 are read as described per
// predicate and never written. Nothing throws.
#pragma once

#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/hinweise.h"

// Goes through the jaw positions from the midline outwards (8, 9, 7, 10, ...,
// 1, 16) and adds the subsidies in that order. Of the superstructures that
// reach the 7.2 step, four earn 7.2: those whose 7.2 with its veneer (1.3 or
// 2.7, when the veneer is still unpaid) is the highest amount, among equal
// amounts those first in SeitenfreieReihenfolge (hoechstzahl.h), so that
// the mirrored jaw pays the mirrored positions. The others, and all of them
// when `klammerprothese` (3.1 was given) is set, go to the hint
// "swverblend|". A pontic of a superstructure bridge
// reaches the 7.2 step too: a position without planning letter whose therapy
// begins with "B" (without therapy: whose finding is "b"), in a run of such
// pontics (closed gaps included) that borders on one side a superstructure
// reaching the 7.2 step and on neither side another planning letter, and
// not in a one-sided telescope bridge; it earns no veneer here.
// `nichtNurSuprakonstruktion` is the result of NichtNurSuprakonstruktion on
// the record. Reads from `gba` for the jaw: sw and fw, the "Y" marks of
// ostrimmi_ok/_uk, swansteck_ok/_uk (one character per jaw position, a
// non-blank one marks it) and hybrid_ok/_uk with hybrid_ok_befaender/
// _uk_befaender. Paid veneers get "+" in `verblendung` (not those of 7.1).
// `atrophiert` is not read.
void SuprakonstruktionsFestzuschuesse(TKieferplanung& kiefer, bool oberkiefer, TFestzuschuss& zuschuesse,
                                      Hinweisliste& hinweise, const Tg_ba& gba, bool atrophiert,
                                      bool nichtNurSuprakonstruktion, bool klammerprothese);

// --- Position predicates ---------------------------------------------------------

// The neighbour on the side of position 1 (Links) or of position 16 (Rechts)
// is present: `position` is 1 (16); or the next position that way, one
// further when that one is a closed gap ")(", lies beyond the jaw or has a
// present finding: blank, ".", "ww", "k", "kw", "t", "tw", "r", "rw", "a" or
// "pw".
bool NachbarLinksVorhanden(const Tbefund& befunde, Kieferposition position);
bool NachbarRechtsVorhanden(const Tbefund& befunde, Kieferposition position);
// Both neighbours are present.
bool NachbarnVorhanden(const Tbefund& befunde, Kieferposition position);

// A tooth without planned care: the planning character `zeichen` is empty,
// "+" or ".", and the finding `befund` holds no "w" or "x" and is not "i",
// "f" or "b".
bool IstUnversorgterZahn(std::string_view zeichen, std::string_view befund);
// The neighbours of `position` are teeth without planned care (at 1 only
// position 2, at 16 only 15).
bool NachbarnUnversorgt(const TKieferplanung& kiefer, Kieferposition position);

// `position` lies within one of the jaw's planned bridge spans
// (BrueckenspannenErmitteln).
bool IstInBrueckenspanne(const TKieferplanung& kiefer, Kieferposition position);

// The t at `position` begins with "ST" and the run of therapies around it
// that begin with "B" or contain "T" reaches from position 4 or lower to a
// position above 12.
bool IstSuprakonstruktionsbruecke(const Tbefund& therapien, Kieferposition position);
