// The decision-tree evaluator: follows a chain of rules of a loaded rule base
// for one result row and one tooth context until it reaches a target that is
// no rule. Each rule names one condition (the condition table below); its
// answer selects the rule's Wahr or Falsch target, which is followed in turn.
//
// One walk, step by step:
// 1. The result is the target; an empty (blank) target ends the walk.
// 2. In a base named "2012..." a target beginning "goz" or "goä" is looked up
//    as "reg" + the target without its first three characters.
// 3. Only a rule id is followed: with `nurRegUnterstrich` an id whose first
//    four characters are "reg_" (without regard to case), otherwise one whose
//    first three are "reg" (with regard to case).
// 4. An id without a rules row is a leaf: the result stays the target.
// 5. The Bedingung is matched against the condition table in table order
//    (names by equality or, where marked, as a prefix, without regard to case);
//    the parameter is the Bedingung after its first ":".
// 6. Conditions marked T take the Falsch target at once for a blank tooth
//    text; conditions marked R take Falsch on yes and Wahr on no.
// 7. A Bedingung that matches no name gives "???_" + the id as looked up.
// The tooth text is shared along the walk: a condition that replaces it does so
// for the rest of the chain, and the caller sees the text as the walk left it.
//
// A chain that keeps returning to rules is cut after kRegelTiefeMax rules: the
// result is then "???_" + the id at which the walk stopped, and `meldung` (when
// given) names it. The compiled-in bases have chains of at most five rules.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/foundation/gitter.h"
#include "engine/foundation/typen.h"
#include "engine/rules/regelbasis.h"

struct TGebietsmerker;  // bedingungsfamilien.h

// Everything a condition may be given for one question.
struct TBedingungsfrage {
  std::string& zahn;          // the tooth text of the walk (shared, may be replaced)
  std::string_view parameter; // the Bedingung after its first ":"
  std::string_view id;        // the rule id being evaluated (after the rewrite)
  std::string_view sitzung;   // the appointment of the result row
  std::string_view modus;     // the mode of the result row
  // The jaw record, read only but for its plan letters: `plan` is kiefer.plan,
  // the one part of the record a condition may change.
  const Tkiefer& kiefer;
  std::string& plan;
  const Tgitter& gitter;      // the result grid (read only)
  // Where the area conditions keep what they selected from `gitter` while it
  // stays unchanged; null for none.
  TGebietsmerker* merker = nullptr;
};

// Marks of a condition name.
enum TBedingungsmerkmal : std::uint8_t {
  kPraefix = 1,      // the name matches as a prefix (else as a whole)
  kZahnPruefen = 2,  // T: a blank tooth text takes Falsch without asking
  kUmgekehrt = 4,    // R: yes takes Falsch, no takes Wahr
};

using TBedingungspruefung = bool (*)(TBedingungsfrage& frage);

struct TBedingungseintrag {
  std::string_view name;  // Windows-1252
  std::uint8_t merkmale;
  TBedingungspruefung pruefung;
};

// The condition table in the order the names are tried.
std::span<const TBedingungseintrag> Bedingungstabelle();

// The longest chain of rules one walk follows.
inline constexpr int kRegelTiefeMax = 256;

// The rule steps the walks over one base took last, one per depth of the
// chain: the id looked up, whether the base has a rules row for it, that
// row's columns and its condition entry. Walks that follow the same ids (the
// teeth of one result row, rows of one target) take a step from here instead
// of looking it up again. A step is taken only for the same base and
// condition table and an id of the same text, so what it gives is what the
// lookup would give; the base must stay unchanged while the steps are kept.
class TRegelschritte {
 public:
  struct Schritt {
    std::string id;
    bool gefunden = false;
    TRegelAnsicht satz;
    const TBedingungseintrag* eintrag = nullptr;
  };
  // The depths kept; deeper steps are looked up every time.
  static constexpr int kTiefen = 8;

  // The step at `tiefe` for `id`: `bekannt` tells whether it was kept
  // already (the same base, table and id text). Otherwise the place now holds
  // the id, and the caller fills in the rest. Null beyond kTiefen.
  Schritt* Nehmen(const Tbasis& basis, std::span<const TBedingungseintrag> tabelle, int tiefe, std::string_view id,
                  bool& bekannt);

 private:
  const Tbasis* basis_ = nullptr;
  const TBedingungseintrag* tabelle_ = nullptr;
  std::size_t tabellengroesse_ = 0;
  std::array<Schritt, kTiefen> schritte_{};
  std::array<bool, kTiefen> belegt_{};
};

// Follows `ziel` as described above and returns the result. `zahn` is the tooth
// context (usually one FDI number), `sitzung` and `modus` those of the grid
// row, `gitter` the result grid the grid conditions read (no condition writes
// it, so `ziel`, `sitzung` and `modus` may be views of its cells). `meldung`,
// when given, receives a message when the walk was cut (otherwise it is left
// as it is). `merker`, when given, is handed to the conditions that keep
// what they select from `gitter` (TGebietsmerker, bedingungsfamilien.h): the
// caller empties it before it changes `gitter`. `schritte`, when given, keeps
// the steps of the walk for the next walk over the same base (TRegelschritte).
// No exception of its own.
std::string RegelAuswerten(const Tbasis& basis, std::string& zahn, std::string_view ziel, std::string_view sitzung,
                           std::string_view modus, Tkiefer& kiefer, const Tgitter& gitter, bool nurRegUnterstrich,
                           std::string* meldung = nullptr, TGebietsmerker* merker = nullptr,
                           TRegelschritte* schritte = nullptr);

// The same with another condition table (tests put stand-ins in place).
std::string RegelAuswerten(const Tbasis& basis, std::string& zahn, std::string_view ziel, std::string_view sitzung,
                           std::string_view modus, Tkiefer& kiefer, const Tgitter& gitter, bool nurRegUnterstrich,
                           std::span<const TBedingungseintrag> tabelle, std::string* meldung = nullptr,
                           TGebietsmerker* merker = nullptr, TRegelschritte* schritte = nullptr);
