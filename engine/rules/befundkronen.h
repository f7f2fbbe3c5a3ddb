// Crowns and bridges in the findings: whether a tooth carries a single crown
// or belongs to a bridge as the findings record it, whether that bridge is
// multi-span, has more than two crowns (counting the positions with a
// standard care or set again with a bridge: its abutments, and beyond an
// abutment the crowns the lab list marks as set again or mended with the
// bridge), or is veneered only
// inside the veneering zone; and
// "Kasseneinzelkrone", which reads the plan letters. The
// conditions are declared in bedingungsfamilien.h; this header adds the
// helpers they share.
//
// The findings are read as a finding-letter text T of 32 characters in chart
// order: character p is the first character of the finding of chart position
// p ("k" crown, "b" pontic, ")" closed gap), a blank for an empty finding.
// Rewritten texts use "b" for a pontic or a crown inside a pontic run, "B" for
// an abutment next to a pontic and "k" for a crown outside bridges. Positions
// are chart positions; lo and hi are the bounds of the tooth's jaw (1 and 16,
// or 17 and 32).
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/rules/bedingungsfamilien.h"

// The mark of the lab list at a unit of a bridge that a repair sets again or
// mends as one piece: its anchors and pontics, and the crowns splinted beyond
// an anchor and named with the bridge. A crown beyond an anchor without it is
// no crown of the bridge.
inline constexpr std::string_view kMitDerBrueckeImLabor = "mitbruecke";

// The finding-letter text of the record.
std::string BefundbuchstabenLesen(const Tkiefer& kiefer);

// True when the nearest character left of i, stepping over ")" characters,
// is c; positions lo..i-1 are examined (false for i <= lo).
bool BefundbuchstabeLinks(std::string_view t, int i, int lo, char c);
// The same to the right, positions i+1..hi.
bool BefundbuchstabeRechts(std::string_view t, int i, int hi, char c);

// The tooth at i is the outer crown of a free-end bridge whose pontic lies two
// places to its left (right).
bool FreiendbrueckeLinks(std::string_view t, int i, int lo);
bool FreiendbrueckeRechts(std::string_view t, int i, int hi);

// The extent anfang..ende of the bridge at position x of the rewritten text:
// from a pontic "b" over its run, from an abutment "B" over the pontics on its
// side; a bridge open at one end takes a further crown "k" at its other end.
// Both 0 when T[x] is neither "b" nor "B". The extent never leaves lo..hi: a
// pontic run that reaches the jaw's end ends the extent there.
void BrueckenAusdehnung(std::string_view t, int x, int lo, int hi, int& anfang, int& ende);

// The runs of `buchstabe` (compared without regard to case) in the positions
// von to the smaller of bis and 16 of the text.
tspannen BuchstabenSpannen(std::string_view text, int von, int bis, char buchstabe);

// The 16 plan letters of one jaw: every run of "B" or "b" next to a "k" or "t"
// (exactly) is rewritten to "b" throughout (a bridge on private crowns).
void PrivatbrueckenAbsetzen(std::string& buchstaben);
