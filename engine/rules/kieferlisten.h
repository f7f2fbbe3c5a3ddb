// Reading one jaw out of the 32-item lists of a case: the shared vocabulary of
// the construction analysis (kieferkonstruktion.h) and the class letters
// (kieferklassen.h).
//
// The lists are Tplan values in chart order (1..16 upper jaw, 17..32 lower
// jaw). A jaw view reads only its own 16 positions: an item before its first
// or after its last position reads as an empty text, so neighbour tests at the
// jaw ends need no bounds of their own.
//
// Text tests are the platform's (kollation.h). Positions are chart positions throughout; 0 means "none".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/typen.h"
#include "platform/kollation.h"

// --- Text tests ------------------------------------------------------------

using plattform::BeginntMit;
using plattform::BeginntMitOhneFall;
using plattform::Enthaelt;
using plattform::EnthaeltOhneFall;
using plattform::Gleich;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

// --- Jaws ------------------------------------------------------------------

// The chart positions of one jaw: 1..16 or 17..32.
struct Tkieferbereich {
  bool oberkiefer = true;
  int erste = 1;
  int letzte = 16;

  bool Enthaelt(int pos) const { return pos >= erste && pos <= letzte; }
};

// The upper jaw (true) or the lower jaw.
Tkieferbereich KieferbereichVon(bool oberkiefer);

// The jaw of a chart position 1..32.
Tkieferbereich KieferbereichDer(int pos);

// The text an item outside the jaw reads as.
inline const std::string kEintragAusserhalb;

// The item of `liste` at `pos`; an empty text when `pos` lies outside the jaw.
inline const std::string& Eintrag(const Tplan& liste, const Tkieferbereich& kiefer, int pos) {
  return kiefer.Enthaelt(pos) ? liste[pos] : kEintragAusserhalb;
}

// A run of neighbouring positions [anfang, ende] of one jaw.
struct Tlauf {
  int anfang = 0;
  int ende = 0;
};

// The maximal runs of the jaw whose item begins with `praefix` (without regard
// to case), from left to right. An empty prefix matches every item.
std::vector<Tlauf> Laeufe(const Tplan& liste, const Tkieferbereich& kiefer, std::string_view praefix);

// The jaw view of the findings, standard care and therapy of a case, with the
// tests both the analysis and the class letters use.
struct Tkieferlisten {
  const Tplan& befund;
  const Tplan& rv;  // standard care
  const Tplan& tp;  // therapy
  Tkieferbereich kiefer;

  const std::string& Befund(int pos) const { return Eintrag(befund, kiefer, pos); }
  const std::string& Rv(int pos) const { return Eintrag(rv, kiefer, pos); }
  const std::string& Tp(int pos) const { return Eintrag(tp, kiefer, pos); }

  // Missing: the finding is "f", "x", "ix", "e", "ew", ")(" or "fi", or the
  // therapy or the standard care equals "E".
  bool IstFehlend(int pos) const;

  // Implant position: the finding is "fi", "i" or "sw", or the therapy begins
  // with "S".
  bool IstImplantatstelle(int pos) const;

  // The bridge walk to the left: from the position before `pos`, positions
  // whose therapy begins with "B" are skipped; the first other position is
  // the result. 0 when the walk reaches the jaw's first position: the jaw's
  // end is never reported (it closes the walk).
  int BrueckeLinks(int pos) const;

  // The mirror image: 0 when the walk reaches the jaw's last position.
  int BrueckeRechts(int pos) const;

  // True when the therapy of `pos` (a walk result; 0 is none) begins with one
  // of the prefixes.
  bool TherapieBeginntMit(int pos, std::initializer_list<std::string_view> praefixe) const;
};
