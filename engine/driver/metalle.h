// Metals and alloys: turns the rule engine's metal positions into the metal
// list MET of the result and into the metal cost lines with the
// non-precious-metal sum of the cost overview.
//
// Metal positions: "met_goldguss", "met_goldverb", "met_teleguss",
// "met_televerb", "met_stift", "met_galvano" (count = grams of a high-gold
// reference alloy) and "nem_glied", "nem_stift", "nem_tele" (count = pieces);
// the kind is the code without its four-character prefix. Codes are compared
// without regard to case.
//
// One non-precious flag decides the alloy class, the metal prefix, whether
// telescope and cast metal are merged, and the prices, in both builders: the
// option `leg_nem` or any per-tooth NEM mark (an entry of the case's `nemz`
// column other than blank, "+" or "."). Under it the class is "NEM", the
// prefix "nem_", nothing is merged and "stift" is priced as "glied".
// Otherwise the class is "SPAR" (`leg_spar`), "REDUZ" (`leg_reduz`) or "EM",
// with the prefix "met_". Outside NEM the weight factor 11/18 (`leg_spar`) or
// 14/18 (`leg_reduz`, which wins) converts reference grams into grams of the
// alloy; non-precious pieces ("nem_" counts, under NEM) are never converted,
// nor are posts and electroformed gold.
//
// Prices: data file engine/katalog/metallpreise.csv (kind, class, BEL number,
// default name, default price), looked up in the BEL II lists with the
// practice's prices (laborpreise.h). Nothing here throws.
#pragma once

#include <string>
#include <string_view>

#include "engine/driver/ergebnis.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"
#include "engine/rules/regelanwendung.h"

// The alloy options of one calculation.
struct TLegierung {
  bool spar = false;   // `leg_spar`
  bool reduz = false;  // `leg_reduz`
  bool nem = false;    // `leg_nem`
};

// The price and name of a kind of metal under the class the flags give (`nem`
// is the non-precious flag): a kind with a BEL number takes the practice price
// of the region unless that lookup fails or gives at most 0.01, then the
// default; "tele" is always named "Nichtedelmetall je Primär-/Sekundärteil"
// and costs the list price of 970 0 (or the practice's p970-0), 12 when the
// list has no price above 0. False, with 85 euros and the name "Legierung",
// only for a kind outside the table.
bool MetallPreisSuchen(bool reduz, bool spar, bool nem, std::string_view art, std::string_view region,
                       const Ttextfeld& belDaten, long double& preis, std::string& name);

// True for "met_galvano", and without the non-precious flag also for
// "met_stift" (the whole code, case ignored).
bool IstGalvanoOderStift(bool nem, std::string_view code);

// The non-precious flag: `leg_nem`, or a per-tooth NEM mark in `nemz`.
bool NemFlag(const Tplan& nemz, bool legNem);

// Appends the MET lines "teeth;grams;kind;class;name" (every field but the
// grams through BeiBedarfQuoten) of the metal positions, priced for the region
// "baden": the positions of the prefix (without galvano and, outside NEM,
// posts), merged outside NEM (telescope into gold, cast into veneering alloy
// when any veneering alloy occurs), each with Round(count × weight factor)
// grams when that exceeds 0.01; then, outside NEM, each post and in every
// case each electroformed-gold position with a count above 0 and its count.
// `zaehne` = the normal form of the teeth of the alloy lines, blank-joined.
void MetallZeilenSammeln(const Tpositionen& positionen, const Tplan& nemz, const TLegierung& legierung,
                         Ttextfeld& zeilen, std::string& zaehne);

// The MET rows of the lines with exactly five ";"-fields (teeth, grams, kind,
// class, name); the rows are emptied first.
void MetZeilenLesen(const Ttextfeld& zeilen, tMET& reihen);

// Appends the metal cost lines (group "MET") of the positions, priced for the
// region KzvBereich, as MetallZeilenSammeln chooses them: `anzahl` the grams
// with two decimals, `satz` the price with four, `euro` grams × price with two.
// Returns the non-precious sum: AufCentRunden(count × price) over every "nem_"
// position with a price and a count above 0, times 1.07, each priced as
// non-precious whatever the class ("nem_stift" as a unit of 970 0).
long double MetallKostenzeilen(tZADA& zeilen, const Tpositionen& positionen, const Tplan& nemz,
                               const TLegierung& legierung);
