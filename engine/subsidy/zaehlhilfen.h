// Small helpers the subsidy-finding and standard-care rules share: counting
// the standing teeth of a jaw, taking closed gaps ")(" out of gap spans, and
// raising or lowering one digit of a per-position digit string (such as
// `brueckenanker` of Trili3).
//
// Numberings: a finding array (Tplan, TPlaneingabe, `originalbefund`) is
// indexed by chart position 1..32; a Befundliste by line = chart position;
// spans (tspannen) hold jaw positions 1..16, read at the chart position
// PositionSpiegeln(oberkiefer, p). Codes compare without regard to case.
#pragma once

#include <string>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/zeilenliste.h"

// True when the entry at chart position `position` is a missing finding: "f",
// "x", "ix", ")(", "b", "e" or "ew". A position outside 1..32 gives false.
bool IstFehlenderReiheneintrag(Position position, const Tplan& befunde);

// The number of chart positions of the jaw (1..16 for the upper jaw, 17..32
// for the lower) whose finding is not a missing finding
// (IstFehlenderReiheneintrag); empty entries count as standing.
int VorhandeneZaehneZaehlen(bool oberkiefer, const Tplan& befunde);

// For each span in order: counts its jaw positions anfang..ende whose finding
// in `befundliste` is ")("; lowers laenge by that count and drops the span
// when laenge is then 0 or less. Kept spans keep their order, anfang and ende.
// Positions outside 1..16 and lines the list lacks count as no closed gap.
void SpannenOhneLueckenschluesse(tspannen& spannen, bool oberkiefer, const Befundliste& befundliste);

// The laenge one span keeps under SpannenOhneLueckenschluesse: its laenge
// less its closed gaps, 0 when the span would be dropped. For a single span
// without building an array.
int SpanneOhneLueckenschluesse(const Tspanne& spanne, bool oberkiefer, const Befundliste& befundliste);

// The same, reading the finding of each jaw position from a finding array in
// chart order.
void SpannenOhneLueckenschluesseReihe(tspannen& spannen, bool oberkiefer, const Tplan& befunde);

// Changes the digit at chart position `position` (1..32, character
// position - 1) of a 32-character digit string. A string of any other length
// first becomes 32 blanks. The character reads as its digit, a blank or any
// other character as 0. `senken`: lowered by one when above 0 (a blank or
// "0" stays as it is); otherwise raised by one when below 9 (a blank becomes
// "1", "9" stays). A position outside 1..32 changes nothing beyond the reset.
void ZifferAnStelleAendern(std::string& ziffern, Position position, bool senken);
