// The hold on the hand-back of a hand-over file and its gate.
//
// While the window works on a hand-over file, each value of its [Befund] and
// [Therapie] belongs to the practice until the user enters its tooth: a
// value the chart left out, or one a calculation dropped or changed at a
// tooth the user has not entered, holds the hand-back back ("open") until
// the user enters that tooth in the list of the value's section. The gate
// is opened by a completed full calculation of the case on screen and
// closed by anything that changes that case. Positions are chart positions
// 1..32; others are passed over (nothing is open or the user's there).
// Main thread only.
#pragma once

#include "engine/foundation/typen.h"

#include <array>
#include <string>

class tRueckgabesperre {
 public:
  // The hand-over mode starts with the findings and therapies the chart took
  // from the file (Zahnreihe texts, fills "." and "+"): nothing open, no
  // tooth the user's, the gate closed.
  void Starten(const std::string& befunde, const std::string& therapien);
  // True from Starten on: the hand-back writes to the file.
  bool Aktiv() const { return aktiv_; }

  // The value of the section at the position ([Befund] when `befund`, else
  // [Therapie]) holds the hand-back back until the user enters it.
  void Oeffnen(int position, bool befund);
  bool ZahnOffen(int position) const;
  bool ZaehneOffen() const;

  // True when the user has entered the position since the file was read.
  bool NutzerZahn(int position) const;
  // The user picked in the finding list (`befund`) or the therapy list of
  // the position: the tooth is the user's, and a value of that section open
  // there is open no longer. True when it closed one.
  bool Eingegeben(int position, bool befund);
  // A typed line's findings and therapies (Zahnreihe texts): the positions
  // where they give other codes than the file's are the user's (the fills
  // and blanks count as the empty entry). Nothing outside the hand-over mode.
  void Getippt(const std::string& befunde, const std::string& therapien);
  // The chart's therapies before and after a change made on the user's pick
  // (an alternative): the positions whose therapy it changed are the
  // user's. Nothing outside the hand-over mode.
  void TherapienGeaendert(const Tplan& vorher, const Tplan& nachher);
  // The chart was cleared: every position is the user's.
  void AllesDesNutzers();
  // A value of the file that the hand-back would write changed at the
  // position: true, and the value opened in its section, when the user has
  // not entered that tooth; false at a tooth of the user's, and outside the
  // hand-over mode.
  bool Halten(int position, bool befund);

  // The gate: open from a completed full calculation that allows the
  // hand-back until anything closes it.
  bool Bereit() const { return bereit_; }
  void Freigeben() { bereit_ = true; }
  void Sperren() { bereit_ = false; }

 private:
  static bool Gueltig(int position) { return position >= 1 && position <= 32; }

  bool aktiv_ = false;
  bool bereit_ = false;
  // Per position 1..32 (index 0 unused).
  std::array<bool, 33> offeneBefunde_{};
  std::array<bool, 33> offeneTherapien_{};
  std::array<bool, 33> nutzer_{};
  // What the chart took from the file.
  std::string befunde_;
  std::string therapien_;
};
