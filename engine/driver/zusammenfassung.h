// The cost overview of a case, the list ZADA of the result: one line per fee,
// lab item, metal and material with its euro amount, then the group sums, the
// totals, the fixed subsidy, the patient's share and the estimated treatment
// and documentation time.
//
// A cost line is a `tZA` row; a summary line has only `textus`, `euro` and a
// `gruppe` beginning with "+". Amounts are written with two decimals, unit
// prices with four (GeldText, gebuehrenkatalog.h). Groups: "ZE" and "KCH"
// (BEMA prosthetic / other), "NTL" (BEMA additional numbers), "MKV"
// (additional-cost agreement), "ZEP" (prosthetic GOZ numbers), "GOZ", "GOÄ",
// "BEL", "BEB", "LAB", "MET" (commercial lab), "MAT" (practice materials),
// "PEB", "PEL", "PEZ" (practice lab).
//
// Per-tooth inputs are Zahnreihe columns of the case state, indexed by chart
// position 1..32. Reads the clock (subsidy amounts), the cost unit's
// settings and the engine-wide GOZ switch, which it sets. Nothing here
// reports an error or throws for bad input: unknown numbers give lines whose
// text ends in "???" or lines without amount.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/driver/ergebnis.h"
#include "engine/driver/metalle.h"
#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/rules/regelanwendung.h"

// Splits a fee position by the per-tooth factors of the case. `zahnfaktoren`
// holds per chart position a comma list of items "letter + factor" ("P3.5").
// The position's teeth (marked with the first character of `eingabe`) form
// groups of one factor: under a mode (`pfg`) containing "Z" each tooth by the
// last item of its letter; under a mode containing "B", "K", "H", "O", "U" or
// "2" each run of marked teeth within one jaw by the highest factor of its
// teeth (a run without a factor above 0 joins none). Without a group nothing
// changes. When every tooth joined a group the position takes the teeth and
// factor of the first group, else it keeps the teeth left over and its
// factor; its count is recomputed (AnzahlNachModusEinfach). Each other group
// comes back as a copy of the position with its teeth, count and factor.
Tpositionen GozPositionAufteilen(const Tplan& zahnfaktoren, std::string_view eingabe, Tposition& position);

// Builds the ZADA rows (emptied first) of the positions: chained codes
// expanded ("goz_220&?goz_221"), per-tooth factors applied, the implant and
// augmentation materials of the case state priced by `imppreise` and
// `knapreise`, the fee, material and practice-lab lines, the metal and
// prefabricated-part lines, then the group sums, totals, the fixed subsidy of
// `festzuschuesse` by `bonusproz`, the patient's share, the time estimate and
// the lab list line. `artdesze` is the kind list A of the case (32 marks as
// one text). No rows at all for an empty position array. The positions are
// taken over as the working list, so a caller that needs them no more moves
// them in.
void ZadaZeilenBilden(Tpositionen positionen, const Tkieferzustand& zustand, std::string_view laborliste,
                      std::string_view artdesze, std::int32_t bonusproz, const tfez& festzuschuesse,
                      const tnutzerparams& parameter, const TLegierung& legierung, tZADA& zeilen);
