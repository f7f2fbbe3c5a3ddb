// The main calculation of one case: findings, therapy and call parameters in,
// the result record written as the result document out.
//
// The calculation runs, in a fixed order: the plausibility check of the
// findings, the subsidy-finding determination (twice: the first run gives the
// standard care the second run reads), the repair analysis, the standard care
// with its proposals, the therapy rules, the special cases of the subsidy
// rules, the subsidies of the planned therapy, the rule base that gives the
// fee, lab and material positions, the elongation and same-kind checks and
// the evaluation of the hint keys. It ends early with a message (field
// "Meldung" of the document) where a case cannot be calculated; the result
// assembly (ergebnisaufbau.h) fills the document otherwise.
//
// Numbering: Zahnreihe texts are 32 comma items in chart order (chart
// position 1..32: upper jaw 18..11, 21..28; lower jaw 38..31, 41..48); masks
// are 32 characters, character k - 1 for chart position k. Text is
// Windows-1252.
#pragma once

#include <string>
#include <string_view>

#include "engine/driver/ergebnis.h"
#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/subsidy/jekiefer.h"

// What one calculation gives besides the document.
struct Rechenergebnis {
  std::string regelplan;   // the standard care of the subsidy-finding step (Zahnreihe)
  std::string hinweiseOk;  // the hint keys of the upper jaw, one a line (CR LF)
  std::string hinweiseUk;  // the hint keys of the lower jaw, one a line (CR LF)
  std::string dokument;    // the result document
  std::string fehler;      // blank, or the message lines refusing the case
  bool plausibel = false;  // the plausibility check found nothing; no caller reads it
};

// Calculates the case of the finding list (Zahnreihe, fill ".") and the
// therapy list (fill "+") under the call parameters, which it may change
// (`okersatz`, `ukersatz`, `nicht_realisierbar`). The engine-wide mode text
// is set from the request's own basis: "Orvan" for the rule basis "kzv"
// (case ignored), else empty (ModusSetzen), so every request answers as the
// first one after loading would. The document is always written,
// also for a refused case, whose message lines go to `fehler` as well.
// With entered repairs (`hat_reparatur`) the same case without them is
// calculated first, up to its result or its early end, for the hint on the
// new care beside the repairs ("neuneben"), judged per jaw; when that case
// ends early for one jaw only, the other jaw's findings and therapy are
// calculated once more on their own. The engine-wide GOZ-2012 flag is put
// back after these calculations.
// Lists of other than 32 items are read as far as they go; a finding list of
// fewer than 32 items counts as empty. Exceptions of the callees (a hint key
// without a text resource, a broken rule-base file) pass through; `parameter`
// is then left in an unspecified state (it moves into the calculation).
void Rechnen(const std::string& befund, const std::string& therapie, tnutzerparams& parameter,
             Rechenergebnis& ergebnis);

// Refuses the case of an input that cannot be calculated, without
// calculating anything: the document holds the head fields, `meldung` (HTML)
// and `markierung` (a mask of 32 characters) and the case state as prepared
// for the calculation; the answer is the document, `fehler` stays blank.
// The lists and `parameter` are taken as by Rechnen.
void EingabeAbweisen(const std::string& befund, const std::string& therapie, tnutzerparams& parameter,
                     std::string_view meldung, std::string_view markierung, Rechenergebnis& ergebnis);

// --- Steps of the calculation (for tests) -----------------------------------
// All take and give Zahnreihe texts; a list of fewer than 32 items reads as
// 32 blank items. Codes compare without regard to case unless said otherwise.

// Each wisdom tooth 18, 28, 38, 48 whose finding begins with "e" becomes "f"
// when its neighbour 17, 27, 37, 47 is not a missing tooth
// (IstFehlenderZahn). The list comes back joined with fill ".".
void WeisheitszahnBefundKorrigieren(std::string& befund);

// A finding "c" becomes blank and character k - 1 of `rili.fuellungen`
// becomes "C"; a finding "wbh" or "wb" becomes "ww" and character k - 1 of
// `rili.wbh` becomes "W"; every other position gets a blank in both masks.
// A mask shorter than 32 characters is first made 32 blanks. Exact case.
// The list comes back joined with fill ".".
void FuellungenUndWbhMarkieren(std::string& befund, Trili3& rili);

// The kinds of prosthesis of both jaws from the therapy and the findings
// (TherapieartErmitteln), and the new-denture and implant ticks from the
// call parameters.
void TherapieartenSetzen(Trili3& rili, std::string_view therapie, const tnutzerparams& parameter,
                         std::string_view befund);

// The findings with every item "c" blank; fill ".".
std::string CBefundeEntfernen(std::string_view befund);

// `b` when it has more items that are neither blank nor "+" than `a`, else
// `a`.
std::string VollereZahnreihe(std::string_view a, std::string_view b);

// The 32 items joined with ",", a blank item written as `fueller`.
std::string ZahnreiheMitFuellzeichen(const Tplan& eintraege, char fueller);

// Some chart position 6..11 (teeth 13..23) holds a standard-care item
// beginning "E" and a therapy item beginning "B".
bool FrontProtheseStattBruecke(std::string_view therapie, std::string_view regelversorgung);

// Some chart position 6..11 holds a therapy item beginning "E" and a
// standard-care item beginning "B".
bool FrontBrueckeStattProthese(std::string_view therapie, std::string_view regelversorgung);

// Some chart position 6..11 holds a therapy item beginning "E"; false
// whenever FrontBrueckeStattProthese is false for every standard care.
bool FrontProtheseGeplant(std::string_view therapie);

// Some subsidy is one for restoring a denture: its number begins "6.2" or
// "6.4" (plastic-base denture), "6.5" (metal-base denture) or "7.7"
// (implant-borne full denture).
bool HatProthesenwiederherstellungszuschuss(const TFestzuschuss& festzuschuesse);

// The jaws of the subsidies for restoring a denture (as above): those their
// teeth lie in; both for a row whose teeth name no jaw.
JeKiefer<bool> ProthesenwiederherstellungszuschussKiefer(const TFestzuschuss& festzuschuesse);

// With a mask of 32 characters: every position whose mask character is not
// blank, whose finding is "i" and whose therapy item does not begin with "S"
// gets "S" before its therapy item. The therapy comes back joined with fill
// "+" when something changed, else as it came.
std::string ImplantatStellenMarkieren(std::string_view therapie, std::string_view maske, std::string_view befund);

// The standard care of the therapy: `regelversorgung` when the therapy is
// empty; otherwise the subsidy-finding determination and the special cases
// run again with the therapy on copies of the records, and their standard
// care is the answer.
std::string RegelversorgungNachTherapie(std::string_view befund, std::string_view therapie,
                                        std::string_view regelversorgung, const Trili3& rili, const Tg_ba& gba,
                                        const Tplan& planung, std::string_view regelversorgungOri,
                                        std::string_view planungstext);

// True when a rule-base name may become a file name beside the host program:
// not empty, only letters a-z and A-Z, digits, "_", "-" and ".", no ".." and
// no leading ".".
bool BasisdateinameZulaessig(std::string_view name);

// The therapy of the first proposal of each jaw: upper chart positions 1..16
// are the upper proposal's items 1..16, lower chart positions 17..32 the lower
// proposal's items 16 down to 1; a jaw without proposals gives 16 blank
// items. Joined with fill "+".
std::string TherapieAusVorschlaegen(const Tvorschlaege& vorschlaege);
