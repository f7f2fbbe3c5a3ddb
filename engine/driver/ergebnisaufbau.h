// The last stage of a calculation that ran without an early end: the result
// record is filled from the working lists, the subsidy rows get their
// amounts, the fee positions become rows, and the document is written.
//
// Numbering: Zahnreihe texts are 32 comma items in chart order 1..32; masks
// are 32 characters, character k - 1 for chart position k. Amounts are euros
// in long double. Text is Windows-1252.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/driver/ergebnis.h"
#include "engine/driver/reparaturen.h"
#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/rules/regelanwendung.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/jekiefer.h"

// The working state of one calculation, created fresh for every case.
struct Tfallrechnung {
  tnutzerparams parameter;        // the call parameters
  std::string befundAngefragt;    // the findings as requested
  std::string befund;             // F: the findings as calculated
  std::string therapie;           // T: the therapy
  std::string regelplan;          // R: the standard care
  std::string gesamtplan;         // the standard care of the subsidy-finding step
  std::string webPlanOri;         // the standard care kept before the special cases
  std::string zeigeplan;          // Z: the list used for display
  std::string artdesze;           // A: the kind list
  std::string nb;                 // the "nb" marks of the findings (32 characters)
  std::string elongationen;       // the elongation mask (32 characters)
  std::string therapiekorrektur;  // the therapy the rules proposed, when it differs
  std::string reparaturtext;      // the messages of the repair analysis
  std::string reparaturmaske;     // M: the repair mask (Zahnreihe)
  std::string planungstext;       // the planning text of the therapy rules
  std::string basisname;          // the rule base of the positions
  JeKiefer<Hinweisliste> hinweise;          // the hint keys of each jaw
  JeKiefer<Hinweisliste> planungshinweise;  // the hint keys of each jaw's planned subsidies
  Ttextfeld verbal;           // the verbal-description lines of the rule base
  Ttextfeld zweiteRegelliste;  // the element symbols of the rule base
  std::span<const std::string_view> kasse;  // the patient-information template: its compiled-in lines
  Tplan implantatkronen;      // per chart position the implant-crown name
  Tplan planung;              // per chart position the standard-care code
  Tplan tpKuerzel;            // per chart position the allowed therapy codes
  Tplan vorgeschlageneTherapie;
  Tvorschlaege vorschlaege;
  Tkieferzustand zustand;  // the case state (KIZU)
  Trili3 rili;
  Tg_ba gba;
  TFestzuschuss festzuschuesse;
  trepsaetze reparaturen;
  Tpositionen positionen;        // the main position array
  Tpositionen positionenGozGa;   // the second array (GOZ-GA)
  bool reparatur = false;        // the findings look like a repair of existing dentures
  bool erweiterung = false;      // the findings look like an extension
  bool reparaturfall = false;    // the repair analysis marked positions
  bool schonmalgerechnet = false;
};

// `CentAufrunden` (fallakte.h) of the bonus value of a subsidy amount by the
// bonus percentage of the request (20, 30, 100, 1, 2, anything else no
// bonus): from 1.10.2020 (AbOktober2020) 100 gives the amount, 30 and 2 the
// amount × 0.75, 20 and 1 × 0.7, any other × 0.6; before that, 100 gives the
// amount × 2, 30 and 2 × 1.3, 20 and 1 × 1.2, any other the amount. Reads the
// clock.
long double Bonuswert(long double betrag, std::int32_t bonusprozent);

// The amount with exactly two decimals and a decimal point, whatever the
// locale ("883.29"); no thousands separator.
std::string BetragMitPunkt(long double betrag);

// The subsidy rows of the list, in list order: `FEZ` rows (teeth, count,
// number, amount written BetragMitPunkt, short text) and priced rows.
// `satz` is the amount when `orvan` is set (the request's basis is the
// association's, IstOrvanBasis), else the bonus value; a number without an
// amount gets an empty `satz` and counts 0. Nothing is added when the list is
// empty or `privathkp` is set.
void FestzuschussZeilenBilden(const TFestzuschuss& festzuschuesse, bool privathkp, std::int32_t bonusprozent,
                              bool orvan, tFEZU& zeilen, tfez& preise);

// The result document carries the patient information: not for repairs and
// not under the association's basis. Its template is read only then.
bool PatientenaufklaerungGewuenscht(const tnutzerparams& parameter);

// Fills the result record from the working state and writes its document with
// the case state of `fall` into `dokument`. The case state is written from
// the case, not taken into the record; the main position array moves into
// the cost overview and the findings as requested, the therapy, the standard
// care, the display list, the kind list, the elongation mask and the therapy
// correction move into the record:
// `fall.positionen`, `befundAngefragt`, `therapie`, `regelplan`, `zeigeplan`,
// `artdesze`, `elongationen` and `therapiekorrektur` are not to be read
// afterwards. When the call parameters' `ohne_praxisdaten` is set, the hint
// key "praxisdaten" joins the upper jaw's hint keys (the practice's data
// could not be used). Exceptions of the hint texts pass through.
void ErgebnisAufbauen(Tfallrechnung& fall, Tmotor& motor, std::string& dokument);

// The hint keys of a jaw as a comma text that gives each key back whole, its
// tooth list included ("ankerauf8|38,48").
std::string AlsKommatext(const Hinweisliste& hinweise);

// The hint texts of both jaws (HinweiseFormatieren of each jaw's keys as a
// comma text): `bem_ok` with its alert `peng_ok`, `bem_uk` with `peng_uk`.
// Exceptions of the hint texts pass through.
void HinweistexteFuellen(const JeKiefer<Hinweisliste>& hinweise, Tmotor& motor);

// The fields every document has, also that of an early end: version and
// version date, caller tag, options and the request without its bracket part.
void MotorKopfFuellen(const tnutzerparams& parameter, Tmotor& motor);
