// The conditions of the patient-information template: which teeth of a case
// satisfy a condition such as ".K?", "x@UK", ".E!.H?;.T?" or "<4+37", which
// of them count as anchor teeth, and the phrases ("dem Zahn ", "Die Zähne
// ... sind") that the template's placeholders receive.
//
// A condition is a comma text of items (blanks inside an item stay; in a
// condition of more than one item a "^" comes back as a blank, so the
// operator "^" works only in a condition of one item). Each item adds its
// matching teeth; a tooth counts once. The kinds of item, the first that
// applies: "A&B" (both elements at the tooth), "A!B" (A, and B nowhere in the
// jaw), "A\B" (A with build-up codes, and not B at the tooth), "A/B" (A and B
// at the tooth), "A^B" (A, and B somewhere in the jaw), "A@teeth" (A at a
// listed tooth), the words GKV, GOZ, FAL, 3D, -3D, KNA, REP, HKP, WBH,
// ~WBHGKV, ~WBHGOZ, ~WBH2, ~WBHREV, LOS, a number n (exactly n teeth
// present), "<n" and ">n" (a count below or above n: the teeth listed after
// "+", the listed teeth with a present neighbour after "~", else the present
// teeth), "#gran", "#netz", "#dre", "#zem", "#sof" (graft, membrane, implant
// fixing), "#name" (a wish at the tooth or for the whole case), else an
// element. In the nested forms the elements of B are separated by ";"; a
// nested condition more than 32 levels deep matches nothing.
//
// An element: "#x" a wish at the tooth; a lower-case code a finding ("ws?"
// any root-canal finding); ".code" the therapy, "*code" the material, any
// other code the standard care; a code ending "?" names a code group
// (KuerzelgruppePruefen). Codes compare with regard to case.
//
// Numbering: chart positions 1..32 (upper jaw 18..11, 21..28; lower jaw
// 38..31, 41..48); Tplan arrays are indexed by chart position. A scope is an
// integer: 0 the whole mouth, 1..16 the upper jaw, above 16 the lower jaw,
// -p the single chart position p (a p outside 1..32 is an empty scope).
// Text is Windows-1252. Nothing here throws for any input.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// The case view the conditions read; filled by the patient-information text
// (aufklaerung.h). Every per-position entry is a text.
struct Aufklaerungsfall {
  Tplan befund;           // simplified finding, "-" appended for a root-canal mark; "g" for none
  Tplan regelversorgung;  // standard-care code; "+" or empty for none
  Tplan therapie;         // therapy code without its S prefix; "N" for none
  Tplan material;         // the code itself for milled ceramics, "E", "Z", "M" or empty
  Tplan aufbau;           // "+da", "+f" or empty
  Tplan zahn;             // the FDI number as text
  std::array<Ttextfeld, 33> wuensche{};  // wish names per position, index 0 the whole case
  std::array<twbh, 33> wbh{};            // root-canal record per position (index 1..32)
  Tplan granulat;     // bone-graft material
  Tplan membran;      // membrane material
  Tplan befestigung;  // implant fixing "ZEM", "DRE", "SOF" or empty
  bool dreiD = false;        // optical impression
  bool wbhWunsch = false;    // a wish names a root-canal item ("WBH-...")
  bool zweizeitig = false;   // bone build-up in a separate appointment
  bool fal = false;          // function analysis
  bool reparatur = false;    // the case is a repair
  bool privat = false;       // private plan
};

// The phrases of one evaluation.
struct Aufklaerungsphrasen {
  std::string liste;       // the teeth in normal form, parts separated by blanks ("11 21", "18-28")
  std::string dativ;       // "dem Zahn " / "den Zähnen " + teeth
  std::string satz;        // "Der Zahn " + teeth + " ist" / "Die Zähne " + teeth + " sind"
  std::string ankerListe;  // the anchor teeth as `liste`, empty without anchors
  std::string ankerSatz;   // the anchor teeth as `satz`, empty without anchors
};

// Evaluates the condition over the scope. True when at least one tooth
// matched; then `phrasen` is filled (teeth in normal form, "OK" written
// "18-28", "UK" "38-48"; singular for exactly one tooth). False leaves
// `phrasen` as it came. `abschnitt` (the template section) is passed to
// nested evaluations only. A blank condition matches nothing.
bool AufklaerungsbedingungPruefen(std::string_view bedingung, const Aufklaerungsfall& fall, int abschnitt,
                                  int bereich, Aufklaerungsphrasen& phrasen);

// One element at chart position p (1..32; any other p gives false).
bool ElementAmZahnPruefen(const Aufklaerungsfall& fall, std::string_view element, int p);

// As ElementAmZahnPruefen, except that an element beginning "+" is compared
// with the position's build-up code without regard to case.
bool ElementMitAufbauPruefen(const Aufklaerungsfall& fall, std::string_view element, int p);

// Code comparison: without "?" the element equals the code; with "?" the
// element is one of the group names K?, T?, P?, B?, H?, O?, M?, E?, I?, D?,
// SK?, ST? and the code one of its members; any other "?" element is false.
// With regard to case.
bool KuerzelgruppePruefen(std::string_view element, std::string_view kuerzel);

// Finding comparison: every "-" leaves the finding; without "?" the element
// equals it; "ws?" matches a finding that had a "-" or is "wsa", "wsg",
// "wsk" or "wbh"; any other "?" element is false. With regard to case.
bool BefundkuerzelPruefen(std::string_view element, std::string_view befund);

// False when a neighbour of p (p - 1, p + 1, each kept within p's jaw, so at
// a jaw end p stands for itself) begins "B" or p's own code contains "O" or
// "H" (case ignored); else true. False for p outside 1..32.
bool IstEinzelkrone(const Tplan& plan, int p);

// The positions erste..letzte (cut to 1..32) where the element holds, as FDI
// numbers in `zaehne`, and those of them whose therapy is no single crown
// (IstEinzelkrone false) in `anker`; both lists are replaced. True when a
// position matched.
bool ZaehneMitElement(const Aufklaerungsfall& fall, std::string_view element, int erste, int letzte,
                      Ttextfeld& zaehne, Ttextfeld& anker);

// The number of positions erste..letzte (cut to 1..32) whose finding is none
// of "f", "ew", "e", "x", "ix".
int VorhandeneZaehneImBereich(const Aufklaerungsfall& fall, int erste, int letzte);

// The number of positions of the tooth list that have a present neighbour
// (p - 1 or p + 1 in the same jaw); 0 for a blank or invalid list.
int ZaehneMitNachbarnZaehlen(const Aufklaerungsfall& fall, std::string_view zahnliste);
