// The plausibility check of the entered findings: before any subsidy is
// determined, the findings must describe a dentition that can exist (bridge
// pontics need anchors, root caps and telescopes serve a prosthesis, a closed
// gap needs natural neighbours, ...). The first implausible pattern found
// refuses the case with red HTML message lines naming the teeth; the same
// call tells per jaw whether the planned therapy renews replaced teeth of an
// existing prosthesis (the jaw's "Ersatz" flag).
//
// Numberings:
// - Zahnreihe texts: 32 comma-separated items in chart order (chart position
//   1..32).
// - Jaw rows (Tbefund): jaw positions 1..16; jaw position k is chart position
//   k in the upper jaw and 33 - k in the lower jaw. In the per-jaw checks
//   "Links" means towards jaw position 1 (position - 1), "Rechts" towards 16
//   (position + 1); a position outside 1..16 holds no code.
// - Tooth texts: FDI tooth numbers joined by blanks, normalised with
//   ZahnlisteStellenNormieren before they reach a message.
//
// Codes compare without regard to case. Nothing here throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/subsidy/jekiefer.h"

// The check codes, in the order the checks run (the value is the code the
// caller receives; 0 when no check fired).
enum Plausibilitaetscode : std::uint8_t {
  kPlausibel = 0,
  kAdhaesivbrueckeOhneGlied = 3,
  kBrueckeOhneAnker = 4,
  kWurzelkappeOhneProthese = 1,
  kTeleskopOhneProthese = 5,
  kLueckenschlussNichtNatuerlich = 6,
  kLueckenschlussOhneNachbar = 12,
  kWurzelkappeImRestgebiss = 8,
  kUrOhneProthese = 16,
  kMehrspannigeFreiendbruecke = 9,
  kErsetzterWeisheitszahn = 11,
  kNbOhneImplantat = 18,
  kKoOhneProthese = 13,
  kEinseitigeTeleskopbruecke = 10,
};

// What the check of one case gives.
struct TPlausibilitaet {
  Ttextfeld fehler;                     // one entry ("<check>: <teeth>") when a check fires
  Ttextfeld meldungen;                  // the message lines (HTML) of the check that fired
  std::uint8_t pruefcode = kPlausibel;  // 0, or the code of the check that fired
  JeKiefer<bool> kiefer;                // the jaws whose teeth the check that fired names
  JeKiefer<bool> ersatzGeplant;         // the jaw's therapy renews replaced teeth (ErsatzGeplant)
};

// The check of one case. `befund` and `therapie` are Zahnreihe texts of the
// findings (adhesive-bridge findings already converted) and of the planned
// therapy (its "S" codes are taken off first; a therapy of other than 32
// items is aligned to the end). A non-empty `fehler` refuses the case. A
// finding text of other than 32 items checks nothing and refuses nothing.
TPlausibilitaet PlausibilitaetsHinweise(std::string_view befund, std::string_view therapie);

// The ordered checks over both jaws' 16 findings and therapies. The first
// check whose tooth text (upper jaw, then lower jaw) is not empty fires: its
// entry goes to `fehler`, its lines to `meldungen`, its code to `pruefcode`,
// the jaws it names teeth of to `kiefer`; later checks do not run. Afterwards, independent of the checks, the Ersatz
// flags are set (ErsatzGeplant).
TPlausibilitaet PlausibilitaetPruefen(const JeKiefer<Tbefund>& befund, const JeKiefer<Tbefund>& therapie);

// Some position 2..15 has the finding "e" and a therapy beginning with "E" or
// "B".
bool ErsatzGeplant(const Tbefund& befund, const Tbefund& therapie);

// The per-jaw checks. Each takes the jaw's 16 findings and the jaw (true =
// upper) and appends the FDI numbers of the teeth it objects to, each after a
// blank separator, to `zaehne`.

// Code 3, only with an "a": each run of "a" with no "ab" before or after it
// (an adhesive-bridge wing without its pontic).
void AdhaesivbrueckenPruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 4, only with a "b": each run of pontics (closed gaps inside included)
// with neither an anchor nor a tooth to be extracted on either side.
void BrueckenOhneAnkerPruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 1, only with "r" or "rw": each root cap whose nearest items on both
// sides are none of "e", "ew", "f", "x", "r", "rw".
void WurzelkappenOhneProthesePruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 5, only with "t" or "tw" and no "f", "e", "ew", "fi" in the jaw: each
// telescope whose nearest items on both sides are none of "b", "e", "ew",
// "f", "x", "t", "tw", "fi".
void TeleskopeOhneProthesePruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 6, only with ")(": each closed gap beside another closed gap with no
// natural tooth reached on either side.
void MehrfacherLueckenschlussPruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 6, only with ")(": the first closed gap of a run of missing teeth from
// position 1 (up to 15) or from position 16 (down to 2) holding more than one.
void FreiendLueckenschluessePruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 12, only with ")(": closed gaps without a tooth reached on either side;
// failing those, the closed gaps at 16..9 without a tooth towards 16 and at
// 1..8 without a tooth towards 1.
void LueckenschlussOhneNachbarPruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 8, only with "r" or "rw": every root cap when fewer than 10 teeth are
// missing, to be extracted or replaced.
void WurzelkappenImRestgebissPruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 16, only with "ur": every "ur" when the jaw has no missing, replaced or
// implant position and no crown to renew beside a pontic.
void UrOhneProthesePruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 9: each run of more than one pontic (closed gaps not counted) anchored
// on exactly one side, with no renewal anchor on either side.
void MehrspannigeFreiendbrueckenPruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 11, only with "e" or "ew": a replaced wisdom tooth at position 1 (16)
// whose neighbour 2 (15) is neither "e", "ew" nor "fi".
void ErsetzteWeisheitszaehnePruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 18, only with "nb": each "nb" whose nearest items on both sides are
// neither "fi" nor "sw".
void NbOhneImplantatPruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 13, only with "ko" and no "e"/"ew" in the jaw: each "ko" with no "b" as
// the nearest item on either side.
void KoOhneProthesePruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
// Code 10: each run of pontics anchored on both sides (an anchor not followed
// by "sw") of which exactly one side is a telescope.
void EinseitigeTeleskopbrueckePruefen(const Tbefund& befund, bool oberkiefer, std::string& zaehne);
