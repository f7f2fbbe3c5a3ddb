// The chart model: what the user has entered in the tooth chart, code by code,
// and the texts built from it (the request line, the findings-only line, the
// findings key, the per-position arrays of the hand-over file). It also holds
// the two finding-code sets with the finding codes offered per position, the
// therapy codes each finding allows, the translation of new codes into the
// base codes the engine understands, and the rewriting of therapy codes into
// their implant-borne forms.
//
// Positions are chart positions 1..32 (1..8 = 18..11, 9..16 = 21..28,
// 17..24 = 38..31, 25..32 = 41..48). A Zahnreihe is a comma text of 32 items
// in chart order; arrays of 32 entries are Tplan, indexed by chart position.
// Codes are compared exactly (with regard to case) unless a routine says
// otherwise. Everything is a pure function of its arguments, the active code
// set (NeuerKuerzelsatz, kuerzelsatz.h) and the model passed by reference;
// nothing throws for bad input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"

// One code as entered and the positions it is entered at: `schema` has 32
// characters, "X" at chart position p (character p - 1) where the code stands,
// a blank elsewhere.
struct tPlankuerzel {
  std::string kuerzel;
  std::string schema;
};

// At most one entry per code, in the order the codes were first entered.
using tErfassung = std::vector<tPlankuerzel>;

// --- Kinds of code and tooth groups ---

// A finding code: equal to its lower-case form and not beginning "/"
// (")(" counts).
bool IstBefundKuerzel(std::string_view kuerzel);
// A therapy code: equal to its upper-case form and not ")(".
bool IstTherapieKuerzel(std::string_view kuerzel);
// A build-up code: begins with "/".
bool IstAufbauKuerzel(std::string_view kuerzel);
// Positions 6, 11, 22, 27 (teeth 13, 23, 33, 43).
bool IstEckzahn(Position p);
// Positions 7..10 and 23..26.
bool IstSchneidezahn(Position p);

// --- Lists ---

// The finding codes offered at the position, as a comma list of the active
// set (" " is the empty entry).
std::string BefundAuswahlListe(Position p);
// The same of the set named: the new one when `neu`, else the old one.
std::string BefundAuswahlListe(Position p, bool neu);
// The therapy codes the finding allows at the position, as a comma list
// ending in the empty entry " "; " " alone when no row of the active set's
// table holds the finding. Canines get "A," and incisors "A,ABV,ABM," in
// front unless the finding begins with "s" (any case).
std::string TherapieAuswahlListe(std::string_view befund, Position p);
// The same of the set named: the new one when `neu`, else the old one.
std::string TherapieAuswahlListe(std::string_view befund, Position p, bool neu);
// True when an item of the findings Zahnreihe is a code only the new set has
// (or, for HatAlteKuerzel, only the old set: "i", "sw"). A text of fewer than
// 32 items gives false.
bool HatNeueKuerzel(std::string_view befunde);
bool HatAlteKuerzel(std::string_view befunde);

// --- Codes the chart knows ---

// True for a finding code that a finding list of the chart offers (either
// code set, any tooth group) or that the table of allowed therapies names
// ("g", "wsa", "l" ...); a blank entry, "." and "+" count. With regard to
// case.
bool BefundImSchema(std::string_view kuerzel);
// True for a therapy code that a therapy list of the chart may offer (either
// set, the adhesive-bridge codes included), also in its implant form
// (TherapieErlaubt); a blank entry, "." and "+" count. With regard to case.
bool TherapieImSchema(std::string_view kuerzel);
// True when the finding list of the position offers exactly this code in
// either code set (with regard to case; the empty entry is no code).
bool BefundAngeboten(std::string_view kuerzel, Position p);
// True when a therapy list of the position may offer exactly this code: a
// therapy that some finding of either set allows there, the adhesive-bridge
// codes of the front teeth included (with regard to case; the empty entry is
// no code).
bool TherapieAngeboten(std::string_view kuerzel, Position p);
// True when the therapy list of the position, filled for that finding
// (TherapieAuswahlListe, then ImplantatTherapieBereinigen), offers exactly
// this code in either code set, or the code is the form the chart gives an
// offered bridge or prosthesis code that rests on implants ("SB" for "B",
// "SO" for "SR"). A blank finding, "." and "+" are the finding list's empty
// entry. With regard to case; the empty entry is no code.
bool TherapieZumBefundAngeboten(std::string_view kuerzel, std::string_view befund, Position p);
// True when an entry of the findings Zahnreihe is no finding of the chart or
// an entry of the therapy Zahnreihe no therapy of the chart (the chart would
// take a therapy it does not know off its position, or keep a finding it
// does not offer).
bool KuerzelAusserhalbDesSchemas(std::string_view befunde, std::string_view therapien);

// An entry of a hand-over's findings or therapies that the model would not
// take as what its section says: the model tells findings from therapies by
// their case.
struct tFremdesKuerzel {
  Position position;  // chart position 1..32
  bool befund = false;  // from the findings (else from the therapies)
  std::string kuerzel;  // trimmed
};
// The entries of the findings Zahnreihe that are no finding code
// (IstBefundKuerzel: "WW", "Ww", "/P") and of the therapy Zahnreihe that are
// no therapy code or a finding code as well ("kv", "Kv", "12"), in chart
// order, findings before therapies of a position. Blank entries, "." and "+"
// are never named; a text of fewer than 32 items names nothing.
std::vector<tFremdesKuerzel> ArtFremdeKuerzel(std::string_view befunde, std::string_view therapien);

// --- Editing the model (positions outside 1..32 change nothing) ---

// Removes the entries whose schema is blank, keeping the order.
void ErfassungBereinigen(tErfassung& e);
// Takes every code off the position.
void PositionLeeren(tErfassung& e, Position p);
// Empties the model.
void ErfassungLeeren(tErfassung& e);
// Takes every therapy code off the position (entries may be left blank).
void TherapieAnPositionLeeren(tErfassung& e, Position p);
// The first therapy code entered at the position; false when there is none.
bool TherapieAnPosition(const tErfassung& e, Position p, std::string& therapie);
// False when the position holds a therapy code that begins with a non-empty
// item of the comma list ("K" allows "KV"); true otherwise, also when the
// position holds no therapy.
bool TherapieNichtErlaubt(const tErfassung& e, Position p, std::string_view liste);
// The first finding code at the position, or empty.
std::string BefundAnPosition(const tErfassung& e, Position p);
// The last finding code at the position, or empty; then every code is taken
// off the position.
std::string BefundAnPositionEntnehmen(tErfassung& e, Position p);
// Takes that finding code (exactly) off the position; nothing for a code that
// is no finding.
void BefundAnPositionAustragen(tErfassung& e, std::string_view kuerzel, Position p);
// Keeps at most one finding and one other code per position: a finding takes
// every other finding off the position, any other code every other code that
// is no finding; nothing for a build-up code.
void GleicheArtAnPositionLeeren(tErfassung& e, std::string_view kuerzel, Position p);
// The part of the code before its first "!", the whole code without one.
std::string KuerzelVorAusrufezeichen(std::string_view kuerzel);
// The index of the entry of exactly that code, or -1.
int KuerzelSuchen(const tErfassung& e, std::string_view kuerzel);

// The one way codes get into the model: "Y" takes the therapy off the
// position, "g" everything; any other code is entered, or taken off again when
// it stands there already. A code "a>b" enters b, then a or the finding the
// position held before.
void KuerzelUmschalten(tErfassung& e, std::string_view kuerzel, Position p);

// --- Builders (all but BefundSchluessel first remove blank entries) ---

// The request line: per tooth list (in order of first appearance) the list and
// its codes, e.g. "36 f 45,46 ww K"; findings through BefundKuerzelBasis,
// other codes through TherapieBereinigen and TherapieKuerzelBasis (`behalten`:
// new codes kept as they are). Empty for an empty model.
std::string PlanZeile(tErfassung& e, bool behalten);
// The findings-only line: per finding entry its tooth list and code, ungrouped.
std::string BefundZeile(tErfassung& e, bool behalten);
// The therapy-only line (every code that is no finding, cleaned); used only
// for its blankness.
std::string TherapieZeile(tErfassung& e);
// The first finding per position as a Zahnreihe with fill ".".
std::string BefundSchluessel(const tErfassung& e);
// Writes each finding code (TherapienJePosition: each therapy code, build-up
// codes such as "/P" left out) into the entries of its positions, later
// entries over earlier ones; other entries keep what the caller put there.
void BefundeJePosition(tErfassung& e, Tplan& eintraege);
void TherapienJePosition(tErfassung& e, Tplan& eintraege);

// --- Code algebra ---

// New finding codes as their base codes ("skw" -> "sw", "pkw" -> "pw" ...)
// unless `behalten`.
std::string BefundKuerzelBasis(std::string_view kuerzel, bool behalten);
// New therapy codes as their base codes (SBV -> BV, SBM -> BM, SO -> SR,
// SEO -> EO, SE -> E, SB -> B) unless `behalten`.
std::string TherapieKuerzelBasis(std::string_view kuerzel, bool behalten);
// Without regard to case, in this order: "&°" and "°" removed, "Y" removed,
// "L" -> "H", "Q" -> "O".
std::string TherapieBereinigen(std::string_view kuerzel);
// The code in its implant-borne form at the position of the therapy
// Zahnreihe `plan`: "SR" -> "SO"; B, BM, BV, E, EO get an "S" in front where
// ImplantatgetragenAnPosition holds; unchanged for an empty code, an empty
// plan entry at p or another code.
std::string TherapieKuerzelImplantatAnPosition(std::string_view kuerzel, std::string_view plan, Position p);
// Whether a bridge or prosthesis code at p rests on implants of its jaw
// (entries: the therapy per chart position).
bool ImplantatgetragenAnPosition(Position p, std::string_view kuerzel, const Tplan& eintraege);
// Drops PK, PKM and A from a list that holds an implant superstructure code.
void ImplantatTherapieBereinigen(Ttextfeld& liste);
// True for a blank code, or when an item of the comma list equals the code or
// the code without its letters "S" (any case).
bool TherapieErlaubt(std::string_view liste, std::string_view kuerzel);
// Every item of the comma list through TherapieKuerzelImplantatAnPosition.
std::string KuerzelListeUmsetzen(std::string_view liste, Position p, std::string_view plan);
// Takes a therapy proposal (entries, chart positions) apart against the
// findings: when any entry is not allowed for its finding, or is a third
// adhesive-bridge code of its jaw, or an "A" without an adhesive-bridge
// neighbour, the entries become the tested and converted proposal without
// them; otherwise they stay unchanged. Nothing for blank findings.
void PlanVorschlagUebernehmen(Tplan& eintraege, std::string_view plan, std::string_view befunde);
