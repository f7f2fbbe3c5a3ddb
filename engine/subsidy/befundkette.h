// The finding chain: one character per chart position that says what the
// position means for the subsidy rules.
//
//   "~" of no relevance (sound, crowned, filled, replaced under an intact
//       prosthesis, implant with an intact crown)
//   "f" missing (also a replaced tooth under a new prosthesis, an implant
//       position that counts as missing)
//   "x" tooth or implant to be extracted     "b" pontic
//   "K" wing of an adhesive bridge            "-" closed gap between teeth
//   "w" tooth, crown or bridge member in need of renewal
//   "s" implant superstructure in need of renewal
//   "p", "r" partial crown, attachment in need of renewal
//   "?" a finding code without a rule of its own
//
// Numberings: chains are 32 characters, character k - 1 for chart position k;
// Zahnreihe texts are 32 items in chart order; the finding list is a 33-line
// Befundliste (line 0 empty, line k = chart position k). The upper jaw is
// chart positions 1..16, the lower jaw 17..32.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/zeilenliste.h"

// Builds the chain from the entered findings and the planned therapy (without
// the superstructure "S", ZahnreiheOhneS) after the finding change
// (BefundaenderungErmitteln, which also writes `gba`, `rili` and the hints).
// `plan` is the standard-care Zahnreihe; only its item count is read.
//
// On return `befundliste` holds 33 lines: line 0 empty, line k the effective
// finding of chart position k with the chain's replacements ("e" under a new
// prosthesis, "ew", "fi" become "f"; "ko" becomes "k"; "wsg"/"wsk"/"wsa"
// become "kw" beside a pontic, else "ww"; "nb" a blank). `kette` receives the
// refined chain, `ausgangskette` the chain before the bridge refinement.
// In `rili`: ersatz_ok/_uk (replaced teeth kept under an existing prosthesis,
// chart positions 1, 16, 17, 32 not counted), kombi_ok/_uk (retainers "r", "t",
// "ko", "tw", "rw"), Status_ok/_uk := r3Unbekannt, nb ("N" where the effective
// finding was "nb"), implantate ("I" where it was "fi"), fuellungen ("C" where
// it was "c"); implantate and fuellungen are first made 32 blanks when they are
// shorter.
//
// When the effective findings do not hold exactly 32 items, `kette` becomes 32
// "~", `befundliste` holds the raw items without line 0 and `ausgangskette`
// is left as it was.
void BefundketteBilden(std::string_view befunde, std::string_view therapie, std::string_view plan,
                       std::string& kette, std::string& ausgangskette, Befundliste& befundliste, Trili3& rili,
                       Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, Tg_ba& gba);

// BefundketteBilden after its finding change, for a caller that has just run
// BefundaenderungErmitteln on the same findings, therapy and `rili` (the
// finding change reads only Ersatz_ok_neu and Ersatz_uk_neu of `rili` and
// writes the same fields every time, so running it again would change
// nothing). `wirksam` is the effective-findings text it gave.
void BefundketteAusWirksamenBilden(std::string_view wirksam, std::string_view therapie, std::string_view plan,
                                   std::string& kette, std::string& ausgangskette, Befundliste& befundliste,
                                   Trili3& rili);

// The two parts of BefundketteAusWirksamenBilden, for a caller that builds
// chains for several standard-care lines from the same effective findings
// and record state: the chain table gives the finding list, the chain before
// the bridge refinement and the fields of `rili` named above; false, with
// `kette` 32 "~" and the raw items in `befundliste`, when the effective
// findings do not hold exactly 32 items (then nothing is refined). The
// refinement then turns a copy of the table's chain into `kette` and the
// table's chain into `ausgangskette`.
bool BefundkettentabelleBilden(std::string_view wirksam, std::string& kette, Befundliste& befundliste,
                               Trili3& rili);
void BefundketteVerfeinern(std::string_view therapie, std::string_view plan, std::string& kette,
                           std::string& ausgangskette, const Befundliste& befundliste);

// The chain table of one effective-findings text read into a record of its
// own: everything BefundkettentabelleBilden gives and writes, for a caller
// that needs the table on several records. It depends only on the text and
// the new-prosthesis choices (Ersatz_ok_neu, Ersatz_uk_neu) of the record.
struct TBefundkettentabelle {
  std::string wirksam;         // the effective findings it was read from
  bool ersatzOkNeu = false;    // the choices it was read with
  bool ersatzUkNeu = false;
  bool voll = false;           // what BefundkettentabelleBilden gave
  std::string kette;           // the chain before the bridge refinement
  Befundliste befundliste;     // the finding list
  std::string nb;              // `nb` as written
  std::int32_t ersatzOk = 0, ersatzUk = 0, kombiOk = 0, kombiUk = 0;
  std::string implantatmarken;  // 32 characters, "I" where it marks an implant
  std::string fuellungsmarken;  // 32 characters, "C" where it marks a filling
};

// Reads the table of `wirksam` with the choices of `rili`.
TBefundkettentabelle BefundkettentabelleLesen(std::string_view wirksam, const Trili3& rili);

// Whether the table was read from this text with the choices of `rili`.
bool BefundkettentabellePasst(const TBefundkettentabelle& tabelle, std::string_view wirksam, const Trili3& rili);

// Writes to `rili` what BefundkettentabelleBilden on the table's text writes
// for a record with the table's choices: `nb`, the counters, the statuses,
// and the marks added to `implantate` and `fuellungen` (first made 32 blanks
// when shorter). What it gives besides are the table's `voll`, `kette` and
// `befundliste`.
void BefundkettentabelleEinspielen(const TBefundkettentabelle& tabelle, Trili3& rili);

// Every item "nb" of the findings Zahnreihe becomes blank; the text is written
// back with "." for blank items (32 items; a shorter text reads as blanks).
void NbBefundeEntfernen(std::string& befunde);

// Bridge walkers on a chain over one jaw's chart positions erste..letzte (1..16
// or 17..32); findings are read at their Befundliste line.
//
// The anchor of the pontic at `position` towards `erste`: a position outside
// erste..letzte or without "b" comes back as it is. The walk passes "b", "-"
// and "x" and returns `erste` when it reaches it. The candidate is the position
// before the walk's end (or the end itself when it is "x"). A candidate "f", or
// one whose finding is "ww", "a", "." (or blank), "e" or "ew", is an open end:
// `offen` is set and the position after the candidate is returned. A candidate
// behind which, past closed gaps "-", another pontic follows is an
// intermediate abutment: the walk goes on there. Otherwise the candidate.
Position BrueckenankerRechtsSuchen(std::string_view kette, Position position, Position erste, Position letzte,
                                   const Befundliste& befundliste, bool& offen);
// The same towards `letzte`.
Position BrueckenankerLinksSuchen(std::string_view kette, Position position, Position erste, Position letzte,
                                  const Befundliste& befundliste, bool& offen);

// Whether the pontic at `position` stands free towards `erste`: true outside
// erste..letzte; false when the character is no "b"; otherwise the walk passes
// "b" and "-": true when it passes `erste`, else true exactly when it stops at
// "f", "x" or "w".
bool BrueckengliedFreiRechts(std::string_view kette, Position position, Position erste, Position letzte);
// The same towards `letzte`.
bool BrueckengliedFreiLinks(std::string_view kette, Position position, Position erste, Position letzte);
