// The working state of the rules that revise the standard care after the
// therapy is known: one jaw as a range of chart positions, and the four
// per-tooth lists the special-case rules read and rewrite.
//
// Numbering: every index here is a chart position 1..32 (the upper jaw 1..16
// = teeth 18..11, 21..28; the lower jaw 17..32 = teeth 38..31, 41..48); the
// lists are 33-line lists (zeilenliste.h) whose line k is chart position k and
// whose line 0 is an empty placeholder. "Before" a position means the next
// lower chart position, "after" the next higher one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/zeilenliste.h"

// One jaw as the chart positions erste..letzte (1..16 or 17..32).
struct Kieferabschnitt {
  bool oberkiefer = true;
  int erste = 1;
  int letzte = 16;

  static constexpr Kieferabschnitt Von(bool oben) {
    return oben ? Kieferabschnitt{true, 1, 16} : Kieferabschnitt{false, 17, 32};
  }
  constexpr bool Enthaelt(int position) const { return position >= erste && position <= letzte; }
  // The first half of the jaw is erste..erste + 7, the second half the rest.
  constexpr bool InErsterHaelfte(int position) const { return position <= erste + 7; }
  // 0 for the first half, 1 for the second.
  constexpr int Haelfte(int position) const { return InErsterHaelfte(position) ? 0 : 1; }
};

// The working lists of the special-case rules, each a 33-line list read and
// written at chart positions 1..32. Reading a line outside the list gives an
// empty text (ZeilenlisteEintrag); the rules write only inside 1..32.
struct Sonderfalllisten {
  Zeilenliste rv;   // the standard care
  Zeilenliste rv2;  // its second copy, which some rules leave as it was
  Zeilenliste the;  // the planned therapy in plain codes (ZahnreiheOhneS)
  Zeilenliste bef;  // the findings

  const std::string& RV(int position) const { return ZeilenlisteEintrag(rv, Position(position)); }
  const std::string& RV2(int position) const { return ZeilenlisteEintrag(rv2, Position(position)); }
  const std::string& THE(int position) const { return ZeilenlisteEintrag(the, Position(position)); }
  const std::string& BEF(int position) const { return ZeilenlisteEintrag(bef, Position(position)); }
};

// Line `position` of a 33-line list for writing. The caller keeps the
// position within 1..32 and the list at 33 lines (std::vector::at guards it).
inline std::string& ZeileAn(Zeilenliste& liste, int position) { return liste.at(static_cast<std::size_t>(position)); }

// Writes the code into the standard care and its second copy at `position`
// (1..32).
inline void BeideSetzen(Sonderfalllisten& l, int position, const std::string& code) {
  ZeileAn(l.rv, position) = code;
  ZeileAn(l.rv2, position) = code;
}

// A run of neighbouring chart positions anfang..ende (inclusive).
struct Positionslauf {
  int anfang = 0;
  int ende = 0;

  bool operator==(const Positionslauf&) const = default;
};

// The maximal runs of neighbouring positions of the jaw whose line begins with
// `anfang` (case ignored), each once, in chart order.
std::vector<Positionslauf> LaeufeMitPraefix(const Zeilenliste& liste, const Kieferabschnitt& kiefer,
                                            std::string_view anfang);
