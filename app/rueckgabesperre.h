// The hold on the hand-back of a hand-over file and its gate.
//
// While the window works on a hand-over file, each value of its [Befund] and
// [Therapie] belongs to the practice until the user enters its tooth: a
// value the chart left out, or one a calculation dropped or changed where
// the chart no longer holds what the user entered there (at a tooth the user
// has not entered: the file's value), holds the hand-back back ("open")
// until the user enters that tooth in the list of the value's section. So a
// value of the file is written back changed only as the user entered it,
// never as a calculation made it without a word. The gate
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
  // the position, and the chart holds there now the finding `befund` and
  // the therapy `therapie` (as BefundeJePosition and TherapienJePosition
  // give them): the tooth is the user's with these codes, and a value of
  // that section open there is open no longer. True when it closed one.
  bool Eingegeben(int position, bool befund, const std::string& befundJetzt, const std::string& therapieJetzt);
  // A typed line's findings and therapies (Zahnreihe texts): the positions
  // where they give other codes than the file's are the user's, with the
  // typed codes, and so are those the user had entered before (the fills
  // and blanks count as the empty entry). Nothing outside the hand-over
  // mode.
  void Getippt(const std::string& befunde, const std::string& therapien);
  // The chart's therapies before and after a change made on the user's pick
  // (an alternative), with its findings after it: the positions whose
  // therapy it changed are the user's, with the codes the chart holds there
  // now. Nothing outside the hand-over mode.
  void TherapienGeaendert(const Tplan& vorher, const Tplan& befunde, const Tplan& nachher);
  // The chart was cleared: every position is the user's, with nothing.
  void AllesDesNutzers();
  // A value of the file that the hand-back would write changed at the
  // position, the chart holding there `schema` in the value's section:
  // true, and the value opened in its section, unless the user has entered
  // that tooth and the chart holds there what the user entered (the fills
  // and blanks count as the empty entry); false outside the hand-over mode.
  bool Halten(int position, bool befund, const std::string& schema);

  // The gate: open from a completed full calculation that allows the
  // hand-back until anything closes it.
  bool Bereit() const { return bereit_; }
  void Freigeben() { bereit_ = true; }
  void Sperren() { bereit_ = false; }

 private:
  static bool Gueltig(int position) { return position >= 1 && position <= 32; }
  // The position (1..32) is the user's with these codes.
  void Merken(int position, const std::string& befund, const std::string& therapie);

  bool aktiv_ = false;
  bool bereit_ = false;
  // Per position 1..32 (index 0 unused).
  std::array<bool, 33> offeneBefunde_{};
  std::array<bool, 33> offeneTherapien_{};
  std::array<bool, 33> nutzer_{};
  // At the user's positions: the finding and therapy the user entered.
  std::array<std::string, 33> nutzerBefunde_{};
  std::array<std::string, 33> nutzerTherapien_{};
  // What the chart took from the file.
  std::string befunde_;
  std::string therapien_;
};
