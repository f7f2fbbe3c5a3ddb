// The last cleaning of each jaw's hint list before subsidies are shown and
// costed, and the drop of the case's subsidies that a forbidding hint asks
// for.
//
// A hint list (hinweise.h) holds subsidy numbers ("3.1") and hint keys, some
// followed by "|" and a tooth list ("nix32|13,23"). A key whose first
// character is "-" forbids a subsidy for the jaw ("-vorstand"); one that
// begins with "-rilia2" forbids it under guideline A2 only, which outside the
// association's mode keeps the subsidies.
//
// Plans and therapies are Zahnreihe texts of 32 items in chart order; a jaw's
// 16 items are taken with KieferreiheTeilen (jaw position 1..16; a text of
// fewer than 32 items gives 16 empty items). Keys and codes compare without
// regard to case. Line numbers of a hint list count from 0.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/jekiefer.h"

// The first line (in list order) that begins with `text`, case ignored: true
// and its line number in `index`; false and -1 when there is none.
bool PraefixEintragSuchen(const Hinweisliste& hinweise, std::string_view text, int& index);

// Removes the line equal to `schluessel` (case ignored), or else the first line
// that begins with it; nothing when neither exists.
void HinweisEntfernen(Hinweisliste& hinweise, std::string_view schluessel);

// Removes the line equal to `schluessel` (case ignored), if there is one.
void HinweisEntfernenExakt(Hinweisliste& hinweise, std::string_view schluessel);

// What the evaluation of one jaw's hints found.
struct Verwerfung {
  bool verwerfen = false;  // a line begins with "-": the jaw's subsidy is forbidden
  bool a2 = false;         // such a line begins with "-rilia2" (guideline A2)
};

// Cleans the hint list of one jaw (`oberkiefer`: the upper jaw) by the jaw's
// standard-care plan `regelplan` and planned `therapie`:
// - removes keys that a more specific key or the plan makes pointless (the
//   prosthesis keys under "interim", "skb1" under "enbe|...", "teleskope"
//   without a planned telescope, "rili3" without a planned pontic, ...);
// - gives `verwerfen` when a line begins with "-" or `schonVerworfen` came
//   set (a drop another jaw found counts as if this jaw had a "-" line), and
//   `a2` when a "-" line begins with "-rilia2";
// - with `verwerfen`, keeps only the lines that begin with "-";
// - adds "rilia1" when `regelA1` is set (also after that reduction);
// - from 16.7.2010 on (Vor16Juli2010 false) removes "rili3" and "rili3-".
// No failure; the texts may have any length.
Verwerfung FestzuschussHinweiseAuswerten(Hinweisliste& hinweise, bool schonVerworfen, bool regelA1, bool oberkiefer,
                                         std::string_view regelplan, std::string_view therapie);

// The same on the lists already read (zahnlisten.h): `regelplan` as
// ZahnreiheTeilen reads it, `therapieOhneS` as TherapieOhneSGeteilt reads the
// therapy; for callers that clean both jaws' lists.
Verwerfung FestzuschussHinweiseAuswerten(Hinweisliste& hinweise, bool schonVerworfen, bool regelA1, bool oberkiefer,
                                         const Tplan& regelplan, const Tplan& therapieOhneS);

// Drops the case's subsidies as the jaws' findings ask: `festzuschuesse` is
// emptied and `regelplan` becomes 32 items "+" joined by ",".
// In the association's mode (IstOrvanModus) that happens when either jaw's
// `verwerfen` is set; in every other mode only for a jaw whose `verwerfen`
// is set while its `a2` is not. Otherwise both stay as they are.
void FestzuschussVerwerfen(TFestzuschuss& festzuschuesse, const JeKiefer<Verwerfung>& verwerfung,
                           std::string& regelplan);
