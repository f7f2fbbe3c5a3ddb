// The kind of removable prosthesis of one jaw: held only by clasps or resting
// on the mucosa (taSchlappen), combined and anchored on telescopes,
// attachments or bars (taFestKombi), or not to be told (taUnbekannt).
//
// Four classifications read the existing replacement from the findings, the
// finding chain or a therapy-like line (the subsidy-finding determination
// passes its new standard-care line there); TherapieartErmitteln classifies
// the planned therapy for the main calculation and records an interim
// prosthesis in the Trili3.
//
// Lists: findings and therapy are Zahnreihe texts of exactly 32 items in chart
// order, item k = chart position k (1..32); the finding chain is 32
// characters, character k = chart position k (as BefundketteBilden builds
// it). The jaw is chart positions 1..16 (`oberkiefer`) or 17..32. A finding
// stands "next to" a code when the item at the chart position one below or one
// above, within the jaw, is that code. Codes compare without regard to case
// unless a routine says otherwise; "+" (no therapy) and "." (no finding) are
// codes like any other here, a blank item is neither.
//
// Each classification also takes its lists already split (Zahnreihenposten),
// for a caller that classifies both jaws or several ways from the same
// lists; it answers as on the texts the items were read from.
//
// Bad input: a findings or therapy text that does not split into exactly 32
// items, or a chain that is not exactly 32 characters long, gives taUnbekannt.
// No routine throws.
#pragma once

#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/subsidy/zeilenliste.h"

// From the findings and the finding chain. R = findings "e"/"ew" whose chain
// character is "~"; H = findings "t"/"ko"/"r" whose chain character is "~",
// findings "tw", findings "i" with chain "~" next to a finding "e".
// H > 0: taFestKombi; else R > 0: taSchlappen; else taUnbekannt.
Ttherapieart ErsatzartAusBefundkette(const Zahnreihenposten& befunde, std::string_view kette, bool oberkiefer);

// From the findings, the chain and a therapy line. R = findings "e"/"ew" with
// chain "~" whose therapy is neither "E" nor "B"; H = findings "t"/"ko"/"r"
// with chain "~", findings "tw" or "." whose therapy is "T", findings "i" with
// chain "~" next to a finding "e". R = 0: taUnbekannt; R > 0 and H = 0:
// taSchlappen; R > 0 and H > 0: taFestKombi.
Ttherapieart ErsatzartAusBefundUndTherapie(const Zahnreihenposten& befunde, std::string_view kette,
                                           const Zahnreihenposten& therapie, bool oberkiefer);

// From the findings alone. R = findings "e"/"ew"; H = findings "t", "ko",
// "r", "tw", "rw", and findings "i" next to a finding "e". R > 0 and H = 0:
// taSchlappen; every other case taFestKombi (also a jaw without replaced
// teeth). Gives taUnbekannt only for a findings text of other than 32 items.
Ttherapieart ErsatzartAusBefund(const Zahnreihenposten& befunde, bool oberkiefer);

// From a therapy line and the findings. E = therapies exactly "E"; H =
// therapies "T"/"TV", findings "ko"/"t"/"r" whose therapy is "+", findings "i"
// whose therapy is "+" next to a finding "e"; S = therapies "S"/"SV".
// E > 0, H = 0, S = 0: taSchlappen. E > 0, H = 0, S > 0 with S + E = 16, or
// E > 0 and H > 0: taFestKombi. Otherwise over the inner positions (3..14 or
// 19..30): K = findings "e"/"ew" whose therapy is "+", H2 = findings
// "t"/"ko"/"r" whose therapy is "+" and findings "i" whose therapy is "+" next
// to a finding "e"; K > 0 and H + H2 = 0: taSchlappen, else taFestKombi.
Ttherapieart ErsatzartAusTherapie(const Zahnreihenposten& therapie, const Zahnreihenposten& befunde,
                                  bool oberkiefer);

// The kind of the planned therapy of one jaw, for the main calculation.
// First, whatever the input: a blank `interimsersatz` of `rili` becomes 32
// blanks (a shorter non-blank one is padded with blanks to 32), and the jaw's
// kreuzINT_ok / kreuzINT_uk becomes false. Then (bad lists: taUnbekannt):
// - no therapy in the jaw (every therapy exactly "+"): taUnbekannt;
// - only replacements ("E..." or "BP"/"AP"/"SKP"), nothing anchored and no
//   superstructure: taSchlappen; without any retention element ("H") it is
//   an interim prosthesis: the jaw's kreuzINT flag becomes true and every
//   such position gets "E" at its chart position in `interimsersatz`;
// - replacements "E..." with superstructures "S..." and nothing anchored:
//   taSchlappen, or taFestKombi when the two fill all 16 positions;
// - replacements with anchored work: taFestKombi;
// - else by the inner positions (3..14 or 19..30): existing replaced teeth
//   without therapy and no anchorage anywhere give taSchlappen, all else
//   taFestKombi.
// "Anchored" counts therapies containing "T" (any case) or "O", "R", "=", "-"
// (exact case), and findings "ko"/"t"/"r", and "i" next to "e"/"ew", whose
// therapy is "+". Other fields of `rili` stay as they were.
Ttherapieart TherapieartErmitteln(std::string_view therapie, std::string_view befunde, bool oberkiefer,
                                  Trili3& rili);
