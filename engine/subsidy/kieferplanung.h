// The planning record of a jaw (TKieferplanung, planung.h) seen from the
// standard care: one planning letter per position plus the marks for veneer,
// retention element and attachment; and the span helpers that turn a jaw's
// 16 items into runs of positions (tspannen), sort them and shorten them by
// closed gaps.
//
// Positions are jaw positions 1..16 (Kieferposition): in the upper jaw
// position k is chart position k (18..11, 21..28), in the lower jaw chart
// position 33 - k (48..41, 31..38). A planning string has one character per
// jaw position, character k at index k - 1; a place beyond its end reads as
// a blank. The 16 items of a jaw are a Tkiefereingabe (Tbefund), item k =
// jaw position k. Spans hold jaw positions; laenge is ende - anfang + 1 unless
// a routine lowers it for closed gaps ")(".
//
// No routine throws; positions outside 1..16 are skipped as stated.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/zeilenliste.h"

// --- Planning letters ------------------------------------------------------------

// Sets `planung`, `verblendung`, `klammern` and `geschiebe` of the jaw to 16
// "+" each, then reads the standard-care items `eintraege[erster]` to
// `eintraege[letzter]` (0-based item numbers of a Zahnreihe text: the upper
// jaw reads 0 to 15, the lower jaw 31 down to 16; the direction follows from
// the two numbers) and gives item n of that reading (n = 1..16) to jaw
// position n through PlanungszeichenSetzen. At most 16 items are read; an
// item number outside the list leaves its position "+".
void PlanungszeichenFuellen(const Zahnreihenposten& eintraege, int erster, int letzter, TKieferplanung& kiefer);

// The letters of one standard-care item at one jaw position, the item taken
// in upper case: a "V" gives `verblendung` "V" and is taken out, then an "M"
// gives `verblendung` "M" (so "VM" ends "M") and is taken out, an "O" gives
// `geschiebe` "O", an "H" gives `klammern` "H", each taken out once; the
// first character left, if any, becomes the `planung` letter ("+" stays "+",
// "KVH" gives "K" with "V" and "H", "PK" gives "P", "H" alone leaves
// `planung` as it was). The four strings are padded with "+" to 16
// characters first when shorter. A position outside 1..16 changes nothing.
void PlanungszeichenSetzen(std::string_view eintrag, TKieferplanung& kiefer, Kieferposition position);

// --- Spans of items -------------------------------------------------------------

// True when the item at the position begins with `text` (case ignored); false
// for a position outside 1..16.
bool BeginntMitText(std::string_view text, const Tkiefereingabe& eintraege, Kieferposition position);

// Empties `spannen`, then adds every maximal run of neighbouring positions
// whose item begins with `text` (BeginntMitText) once, in the order of the
// runs' first positions, through SpanneHinzufuegen. An empty text matches
// every item: the single run 1..16.
void SpannenMitPraefix(std::string_view text, const Tkiefereingabe& eintraege, tspannen& spannen);

// Runs of items equal to `code` (case ignored) between `erste` (raised to 1)
// and `letzte` (lowered to 16): `spannen` is emptied, and each run that
// starts in that range at an item equal to the code, extended while the next
// item up to `letzte` equals it, becomes one span; scanning goes on behind it.
void CodelaeufeErmitteln(const Tkiefereingabe& eintraege, Kieferposition erste, Kieferposition letzte,
                         tspannen& spannen, std::string_view code);

// As CodelaeufeErmitteln, but after the start an item ")(" (a closed gap
// inside a bridge) extends the run as well, so a run may end on ")(".
void CodelaeufeMitLueckenschluss(const Tkiefereingabe& eintraege, Kieferposition erste, Kieferposition letzte,
                                 tspannen& spannen, std::string_view code);

// --- Bridge runs of a planning string ----------------------------------------------

// Runs of pontics "B" (exact case) in a planning string: `spannen` is
// emptied; a run may start at any position from `erste` (at least 1) to
// `letzte` but never beyond 15, and is extended while the next character is
// "B" and the run's current end has not passed that last start position, so
// a run starting at 15 can end at 16 (and one starting at or before a lower
// `letzte` can end one behind it). Scanning goes on behind each run.
void BrueckenlaeufeErmitteln(std::string_view planung, Kieferposition erste, Kieferposition letzte,
                             tspannen& spannen);

// Bridge runs across single anchor crowns: on a copy of the planning string
// every position 2..15 that is not "B" but stands between two "B" becomes
// "B"; then BrueckenlaeufeErmitteln over 1..16. `planung` is not changed.
void BrueckenlaeufeGefuellt(std::string_view planung, tspannen& spannen);

// --- Span lists ----------------------------------------------------------------------

// Sorts the spans by laenge, longest first; spans of equal laenge keep their
// order. A list of 0 or 1 spans is left unchanged; in a longer list spans
// whose laenge is below 0 are dropped.
void SpannenNachLaengeSortieren(tspannen& spannen);

// Lowers the laenge of every span whose ende is not below its anfang by one
// for each of its positions whose `hkpbefund` is ")(" (closed gap). Spans are
// kept, also with laenge 0; positions outside 1..16 are not read.
void SpannenUmLueckenschluesseKuerzen(const TKieferplanung& kiefer, tspannen& spannen);
