// Per-jaw feature flags: small classifiers that sum up one jaw's findings,
// planned therapy and standard care in a few flags. Is the jaw a repair or an
// extension of an existing prosthesis, do findings need treatment, do implants
// stand next to replaced teeth, is a bridge pontic, an intact crown, a
// telescope or a renewal present, is the therapy a prosthesis rather than
// bridges, and the three-valued interim-denture state.
//
// Numberings:
// - Zahnreihe texts: 32 comma-separated items in chart order (chart position
//   1..32, "." or "+" for an empty item); a text of fewer than 32 items leaves
//   every item empty.
// - Per-jaw rows (Tbefund, Tkiefereingabe): jaw positions 1..16 (upper jaw
//   chart position k, lower jaw chart position 33 - k).
// - The walking counts (*JeKiefer) read the 32 items in chart order and treat
//   chart positions 1..16 and 17..32 as the two jaws.
//
// Each routine on texts has a twin on the lists already read
// (zahnlisten.h), for callers that read several flags of the same lists.
//
// Codes are compared without regard to case. Nothing here fails or throws;
// every routine is a pure function of its arguments.
#pragma once

#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/subsidy/jekiefer.h"

// The flags of one jaw that BefundMerkmaleBerechnen derives.
struct TBefundMerkmale {
  bool reparatur = false;            // repair case of an existing prosthesis
  bool arbeitNoetig = false;         // some finding needs treatment
  bool implantat = false;            // an implant "i" is present
  bool implantatNebenErsatz = false;  // an implant stands next to "e" or "b"
  bool erweiterung = false;          // extension case of an existing prosthesis
  Tjaneinweissnicht interim = Tjaneinweissnicht::nein;  // interim-denture state

  bool operator==(const TBefundMerkmale&) const = default;
};

// The flags of one jaw from its 16 findings and its 16 therapy items (jaw
// positions 1..16; the caller has already removed the superstructure "S"
// codes from the therapy). Blank, "." and "+" items mean nothing there.
TBefundMerkmale BefundMerkmaleBerechnen(const Tbefund& befund, const Tbefund& therapie);

// Both jaws: `befund` and `therapie` are Zahnreihe texts; the therapy is
// passed through ZahnreiheOhneS first.
JeKiefer<TBefundMerkmale> KieferBefundMerkmale(std::string_view befund, std::string_view therapie);

// The same on lists already read: `befund` as ZahnreiheTeilen reads the
// findings, `therapieOhneS` as TherapieOhneSGeteilt reads the therapy.
JeKiefer<TBefundMerkmale> KieferBefundMerkmale(const Tplan& befund, const Tplan& therapieOhneS);

// The repair flag of BefundMerkmaleBerechnen with the record's `hkpbefund` as
// the findings and its `therapie` as the therapy.
bool KieferplanungMerkmalPruefen(const TKieferplanung& kiefer);

// Whether one jaw's therapy is a prosthesis rather than bridges, and whether
// its standard care is empty.
struct TProtheseStattBruecke {
  bool prothese = false;        // more therapy items begin with "E" than with "B" (at least one "E")
  bool versorgungLeer = false;  // every standard-care item is blank, "+", "." or "H"

  bool operator==(const TProtheseStattBruecke&) const = default;
};

// One jaw's 16 therapy items and 16 standard-care items (jaw positions). A
// jaw without any therapy is a prosthesis case with empty care.
TProtheseStattBruecke ProtheseStattBrueckePruefen(const Tkiefereingabe& therapie,
                                                  const Tkiefereingabe& regelversorgung);

// Both jaws: `regelversorgung` and `therapie` are Zahnreihe texts; the therapy
// is passed through ZahnreiheOhneS first.
JeKiefer<TProtheseStattBruecke> ProtheseStattBrueckeJeKiefer(std::string_view regelversorgung,
                                                             std::string_view therapie);

// The same on lists already read: `regelversorgung` as ZahnreiheTeilen reads
// it, `therapieOhneS` as TherapieOhneSGeteilt reads the therapy.
JeKiefer<TProtheseStattBruecke> ProtheseStattBrueckeJeKiefer(const Tplan& regelversorgung,
                                                             const Tplan& therapieOhneS);

// Counts on the 32 items of a Zahnreihe text, per jaw; each jaw's flag is true when
// its count is above 0. The walks used:
// - a crown before (after) a position: walking to lower (higher) chart
//   positions within the jaw, passing "b" and ")(", the first other item is
//   "k"; a walk that leaves the jaw finds nothing;
// - a pontic before (after): the same passing ")(" only, the first other item
//   is "b".
// Findings: pontics "b" with a crown before or after.
JeKiefer<bool> BrueckengliedJeKiefer(std::string_view befund);
JeKiefer<bool> BrueckengliedJeKiefer(const Tplan& befund);
// Findings: crowns "k" or "ko" with neither a pontic before nor after.
JeKiefer<bool> IntakteKroneJeKiefer(std::string_view befund);
JeKiefer<bool> IntakteKroneJeKiefer(const Tplan& befund);
// Findings: telescopes "t" or replaced teeth "e".
JeKiefer<bool> TeleskopOderErsetztJeKiefer(std::string_view befund);
JeKiefer<bool> TeleskopOderErsetztJeKiefer(const Tplan& befund);
// Findings: renewals "tw" or "ew".
JeKiefer<bool> ErneuerungJeKiefer(std::string_view befund);
JeKiefer<bool> ErneuerungJeKiefer(const Tplan& befund);
// Therapy (passed through ZahnreiheOhneS first): pontics "B" with a crown
// before or after, items containing "K", and items "E" or "H".
JeKiefer<bool> ZahnersatzTherapieJeKiefer(std::string_view therapie);
// The same on the therapy as TherapieOhneSGeteilt reads it.
JeKiefer<bool> ZahnersatzTherapieJeKiefer(const Tplan& therapieOhneS);
