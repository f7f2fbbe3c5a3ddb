// The planning of a repair case: from the repairs entered at the teeth (option
// words of the repair element table, reparaturen.h) the elements of the
// repair rule base are built for every position, the repaired state of the
// dentition is worked out (which crowns, telescopes and replaced teeth are
// renewed, and the plan of that state), its standard care and subsidy
// findings are determined, the repair rule base "REP07" gives the fee, lab
// and material positions, and its subsidy positions become subsidies.
//
// Numbering: Zahnreihe texts are 32 comma items in chart order (chart
// position 1..32: upper jaw 18..11, 21..28; lower jaw 38..31, 41..48); Tplan
// arrays are indexed by chart position 1..32; "below" means towards the
// jaw's first chart position (1 or 17), "above" towards its last (16 or 32).
// A symbol list holds one line per element, its symbol, "=" and the FDI
// numbers of its teeth separated by blanks (ReparatursymboleSammeln).
// Findings are read without regard to case; an entry that is blank, "." or
// "+" counts as no finding. Text is Windows-1252. Nothing here throws for
// any input.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"
#include "engine/rules/regelanwendung.h"
#include "engine/subsidy/hinweise.h"

// Plans the repairs of `reparaturliste` (the option words per tooth,
// Zahnreihe) for the findings `befund` (F), the standard care `regelplan`
// (R), the display list `zeigeplan` (Z, read by the hint evaluation) and the
// therapy `therapie` (T). `rili` and `gba` are read through copies and stay
// unchanged.
// - No option word of the element table in the list: nothing is touched.
// - The repair analysis refuses the entered repairs: `meldung` receives its
//   message; nothing else is touched.
// - Otherwise `positionen` is replaced by the positions of the repair base,
//   `ergebnisliste` by the base's result per position (Zahnreihe, fill "+"),
//   and the subsidies of the base's "fez_" positions are appended to
//   `festzuschuesse`; `meldung` stays as it came.
// `schonmalgerechnet` is updated as ReparaturenAnalysieren does.
// `fluegel` marks the wings of adhesive bridges (a Zahnmaske of 32 places,
// non-blank at a wing; the findings hold crowns there): their subsidies are
// set by FluegelZuschuesseSetzen before they are appended.
void ReparaturenErmitteln(std::string_view befund, std::string_view regelplan, std::string_view zeigeplan,
                          bool& schonmalgerechnet, std::string& meldung, Tpositionen& positionen,
                          std::string& ergebnisliste, TFestzuschuss& festzuschuesse, const Trili3& rili,
                          const Tg_ba& gba, std::string_view reparaturliste, std::string_view therapie,
                          std::string_view fluegel = {});

// A re-cemented or mended fixed denture earns its subsidy per tooth, but the
// wing of an adhesive bridge its own one per wing, whichever repair took the
// bridge out and put it back: the teeth of a "fez_6.8" position that `fluegel`
// marks (Zahnmaske, non-blank places) move to "fez_6.8.1", one per wing; a
// wing that already has a "fez_6.8.1" position of its appointment is not
// counted twice. Positions whose tooth text is not a list of single teeth
// with one count per tooth stay as they are.
void FluegelZuschuesseSetzen(Tpositionen& positionen, std::string_view fluegel);

// The answer to entered repairs that the planning refused with `ablehnung`
// (its message, lines joined by LF CR): `meldung` := the message as red HTML
// (characters escaped, every line break a "<br>"), `markierung` := a
// Zahnmaske with "X" at every chart position where an option word of the
// element table was entered in `reparaturliste` (Zahnreihe). A blank
// `ablehnung` leaves both as they are.
void ReparaturAblehnungMelden(std::string_view ablehnung, std::string_view reparaturliste, std::string& meldung,
                              std::string& markierung);

// --- Steps (for tests) --------------------------------------------------------

// The lab list of the repair base, from the entered symbol list
// `eingegeben`, the planned list `symbole` (as PlanungselementeBilden rewrote
// it), the planning elements and the findings:
// - "kronenreparatur" at every crown named with the crown repair "WDE_K_R"
//   in `eingegeben` that `symbole` no longer names there and whose planned
//   elements (the three of `plan`) hold a bridge's lab element
//   ("WDR_B_..."): the crown goes to the lab with its bridge, which sets it
//   again, and the lab still mends the crown (the bridge's lab element bills
//   the lab lines of the crown repair there);
// - kMitDerBrueckeImLabor at every position with a finding whose planned
//   elements (all of them) hold a bridge element ("WDE_B_..." or
//   "WDR_B_..."): an anchor or pontic of a bridge set again or mended, or a
//   crown splinted beyond an anchor and named with the bridge, which leaves
//   the mouth with it. The rules count the crowns among them as the
//   bridge's (95a or 95b); a crown that merely stands beside an anchor
//   carries no bridge element.
// Items of one position are joined by ","; empty elsewhere.
Tplan ReparaturLaborliste(const Ttextfeld& eingegeben, const Ttextfeld& symbole, const Tplanungselemente& elemente,
                          const Tplan& befund);

// The elements of every position from the symbol list and the findings
// (`befund`, 32 entries): the list is rewritten with alternatives split and
// bridge repairs spread over their bridge (BrueckenreparaturenAusdehnen),
// `verblendung` receives the veneer letters, `elemente` is reset and filled
// line by line, tooth by tooth; a "%" in a symbol is resolved from the
// position's finding ("K" or "B" on a crown, "TB" on a pontic beside a
// telescope, else the finding's first letter in upper case). A position
// without a finding gets no element of a "%" symbol.
void PlanungselementeBilden(Ttextfeld& symbole, Tplan& verblendung, const Tplan& befund,
                            Tplanungselemente& elemente);

// The symbol list with every name "A|B|..." split: "A" keeps the line's place
// and teeth; each further name follows after all lines with the same teeth,
// added to the teeth of a line of that name when the list already holds one
// with teeth.
Ttextfeld SymbolAlternativenTrennen(const Ttextfeld& symbole);

// Rewrites the symbol list from `kopie`: the teeth with a finding of the
// bridge symbols "WDE_B_..." and "WDR_%_..." (case ignored) leave their line
// and get their veneer letter appended in `verblendung`; a crown named with a
// bridge word and with the crown repair "WDE_K_R" counts as named "WDR_%_0"
// (mended in the lab, it takes its bridge along); each bridge span then
// carries the greatest symbol of its positions and of the crowns splinted
// beyond its anchors (a chain of crowns, each named with a "WDE_B_" symbol
// and none bordering a pontic of its own); a "WDE_B_0" of its own stays; a
// "WDR_%_" symbol also goes on the span's positions without a symbol
// ("WDR_%_0" outside the veneer zone unless the symbol is "WDR_%_2"; nothing
// at a position without a finding); beside a "WDR_%_" symbol a position
// whose own symbol is "WDE_B_0" counts as one without a symbol (the lab
// repair takes the bridge out and sets it again), and a crown splinted
// beyond an anchor of such a span gets the span's lab symbol (the greatest
// one where its own symbol is a lab symbol) with "%" resolved to "B", as one
// of the bridge's anchors; a position with a lab symbol that was named
// "WDE_B_3" (adhesive re-cementing) keeps "WDE_B_3" as a further element.
// A crown that is set again with its bridge (named with a bridge word, or
// leaving the mouth with a bridge mended in the lab) leaves the lines of the
// crown symbols "WDE_K_...": the bridge sets it again; where the crown
// symbol was "WDE_K_3" or "WDE_K_4" (adhesive) the position gets "WDE_B_3"
// in place of its "WDE_B_" symbol, or beside its lab symbol. The teeth are
// written back to the lines of their final symbols in chart order, a new
// line appended for a symbol without one. Last, at a crown named with a
// bridge word that is splinted beyond the bridge's anchor (so that "%"
// would read "K"), every other symbol with "%" moves to a line with "%"
// resolved to "B".
void BrueckenreparaturenAusdehnen(const Ttextfeld& kopie, const Tplan& befund, Tplan& verblendung,
                                  Ttextfeld& symbole);

// "v" for WDE_B_1, "m" for WDE_B_2, "V" for WDR_%_1, "M" for WDR_%_2 (names
// compared without regard to case); empty for any other name.
std::string WiedereinsetzKennzeichen(std::string_view name);

// The bridge span of chart position `p` in its jaw: true with `erste` <
// `letzte` (chart positions of the same jaw) when p is a pontic, a bridge
// anchor or a crown beside an anchor that lies in a span of more than one
// position; false otherwise (also for p outside 1..32), `erste`/`letzte`
// then unchanged. A gap closure ")(" is passed over where the rules say so;
// a span may end on the jaw's first or last position even when that holds no
// finding. A bridge with no anchor at one end (open there, or reaching the
// jaw's end) takes the crown right beside its anchor at the other end into
// its span as the second anchor of a free-end bridge, as KroneOhneBruecke
// counts it.
bool Brueckenspanne(const Tplan& befund, int p, int& erste, int& letzte);

// True when chart position p holds a crown ("k...") that belongs to no
// bridge: no pontic is its nearest neighbour past gap closures, and it is not
// the second anchor of a free-end bridge.
bool KroneOhneBruecke(const Tplan& befund, int p);

// True when `buchstabe` is "b" and the nearest finding below or above p in
// its jaw, past gap closures and pontics, is a telescope "t".
bool IstTeleskopBrueckenglied(char buchstabe, const Tplan& befund, int p);

// True when chart position p lies in the veneer zone of its jaw: upper jaw
// 4..13, lower jaw 21..28, each end moved outwards by one for every gap
// closure ")(" between it and the jaw's middle (positions 4..8 and 9..13,
// 21..24 and 25..28).
bool VerblendbereichDerPosition(const Tplan& befund, int p);

// The repaired state: the findings `befundliste` (Zahnreihe; comes back
// joined with fill "+") with renewed crowns "kw", telescopes "tw" and
// replaced teeth "ew", and per position the plan `plan` (emptied first) of
// that state ("K", "B", "T" with "V" in the veneer zone 4..13 and 21..28,
// "KO"/"KVO", "E"), by the repair letters of `maske` (Zahnreihe, letters
// compared without regard to case). A blank mask changes nothing.
void ReparaturzustandBilden(std::string& befundliste, std::string_view maske, Tplan& plan);

// A mask of 32 characters: "x" at every chart position named by the tooth
// list after "|" of a line that begins "-" in either hint list, else blank.
std::string HinweiszaehneMarkieren(const Hinweisliste& hinweiseOk, const Hinweisliste& hinweiseUk);
