// Rule and block resolution: turns the element grid of a case (one row per
// appointment and treatment element, with the teeth that carry it) into the
// result grid of fee, laboratory and material positions.
//
// Element grid (input, 6 columns): 0 key, 1 appointment date key
// "dd.mm.yyyy", 2 Sitzung, 3 teeth (FDI numbers separated by blanks),
// 4 element Kürzel, 5 Rang.
//
// Result grid (output, 10 columns): 0 date key, 1 target / position id,
// 2 teeth, 3 quantity, 4 multiplier, 5 mode, 6 Sitzung, 7 reason, 8 trace
// (the targets the row went through: "=" per evaluation, ";" per block line
// merged in, "," per row joined), 9 Rang.
//
// The steps, in order: block expansion of the element rows; removal of
// repeated once-per-case positions (modes "F", "Y"; such a row also gives way
// to a row of the same position in another mode, above or below it, so the
// answer does not depend on the order of the elements); evaluation of the "reg_"
// rows tooth by tooth; block groups "gum_" (at most kBlockgruppenDurchlaeufe
// passes); tooth texts by mode; the second phase, one "REG_" row per pass
// (at most kRegDurchlaeufe passes with "REG_" rows left), then the release of
// "MAX_" rows, the 2012 fee-schedule supplement when the jaw record asks for
// it, and the release of "XAM_" rows; finally tooth texts, once-per-case
// removal, joining of equal positions and the quantities.
//
// Both loops also end at the first pass that changes nothing but the traces
// (an id no rule or block defines stays as it is): every further pass would
// repeat it. The result and the messages are those of running to the limit;
// only the trace of such a row records the passes actually made.
#pragma once

#include <string>
#include <vector>

#include "engine/foundation/gitter.h"
#include "engine/foundation/typen.h"

// Columns of the result grid.
namespace ergebnisspalte {
inline constexpr int kDatum = 0;
inline constexpr int kZiel = 1;
inline constexpr int kZaehne = 2;
inline constexpr int kAnzahl = 3;
inline constexpr int kMult = 4;
inline constexpr int kModus = 5;
inline constexpr int kSitzung = 6;
inline constexpr int kGrund = 7;
inline constexpr int kSpur = 8;
inline constexpr int kRang = 9;
inline constexpr int kAnzahlSpalten = 10;
}  // namespace ergebnisspalte

// Columns of the element grid (the input above; sitzungsplan.h builds it).
namespace elementspalte {
inline constexpr int kSchluessel = 0;  // date key + Sitzung + symbol
inline constexpr int kDatum = 1;       // date key "dd.mm.yyyy"
inline constexpr int kSitzung = 2;
inline constexpr int kZaehne = 3;    // FDI numbers separated by blanks
inline constexpr int kKuerzel = 4;   // the symbol, replaced by its Kürzel before resolution
inline constexpr int kRang = 5;
inline constexpr int kAnzahlSpalten = 6;
}  // namespace elementspalte

// Passes of the block-group resolution, and the passes of the second phase
// that may end with "REG_" rows left.
inline constexpr int kBlockgruppenDurchlaeufe = 864;
inline constexpr int kRegDurchlaeufe = 432;

// Fills `ergebnis` (rebuilt from scratch) from the element grid with the rules
// and blocks of `basis`. `kiefer` is the jaw record of the case, read by the
// conditions and the quantity functions (a condition may change its plan
// letters). Never fails: unresolvable targets stay in the result as ids (a
// block group without lines keeps its "gum_" id, a "REG_" chain cut after
// kRegDurchlaeufe passes keeps its "REG_" id, an unknown condition gives
// "???_" + rule id). `meldungen`, when given, receives one message per rule
// chain that had to be cut (regelauswertung.h) and per pass limit reached.
void RegelnUndBloeckeAnwenden(const Tbasis& basis, const Tgitter& elementgitter, Tgitter& ergebnis, Tkiefer& kiefer,
                              std::vector<std::string>* meldungen = nullptr);

// The single steps, for the appointment plans and for tests. Each works on the
// result grid as described above.

// Evaluates every row whose target begins exactly with `praefix`, tooth by
// tooth (rows with several teeth whose teeth lead to different targets are
// split, the row of the later target in sort order first).
void ZielJeZahnAuswerten(const Tbasis& basis, Tgitter& ergebnis, Tkiefer& kiefer, std::string_view praefix,
                         std::vector<std::string>* meldungen = nullptr);

// Replaces every "gum_" row by the block lines of its group (one pass). A
// group whose first line leads back to itself, directly or through further
// groups, could never be resolved: its row is left with its "gum_" id and
// `meldungen`, when given, receives a message naming the group.
void BlockgruppenAufloesen(const Tbasis& basis, Tgitter& ergebnis, std::vector<std::string>* meldungen = nullptr);

// The tooth text of every row with a mode by ZahnangabeNachModus; then rows
// without target are removed.
void ZahnangabenSetzen(Tgitter& ergebnis, const Tkiefer& kiefer);

// Sorts by date key, target and mode, and joins rows of the same target and
// mode (except the per-tooth modes), their teeth and traces joined.
void GleichePositionenVereinen(Tgitter& ergebnis);

// The quantity of every row by AnzahlNachModus; rows whose quantity is 0 lose
// their target (unless the mode begins "0", "?" or "!") and are removed.
void AnzahlenBestimmen(Tgitter& ergebnis, const Tkiefer& kiefer);
