/*
 * Helpers that read one jaw of the 32-item lists. KieferbereichVon and KieferbereichDer map a jaw
 * flag or a chart position to positions 1..16 or 17..32, and Laeufe splits a jaw into maximal runs
 * of items with a given prefix. The Tkieferlisten tests read through Befund, Rv and Tp, so a
 * neighbour outside the jaw reads as empty. The bridge walks return 0 for none, which
 * TherapieBeginntMit treats as false.
 */
#include "engine/rules/kieferlisten.h"

#include "engine/foundation/textwerkzeuge.h"
#include "platform/kollation.h"

Tkieferbereich KieferbereichVon(bool oberkiefer) {
  return oberkiefer ? Tkieferbereich{true, 1, 16} : Tkieferbereich{false, 17, 32};
}

Tkieferbereich KieferbereichDer(int pos) { return KieferbereichVon(pos <= 16); }

std::vector<Tlauf> Laeufe(const Tplan& liste, const Tkieferbereich& kiefer, std::string_view praefix) {
  std::vector<Tlauf> laeufe;
  int pos = kiefer.erste;
  while (pos <= kiefer.letzte) {
    if (!BeginntMitOhneFall(liste[pos], praefix)) {
      ++pos;
      continue;
    }
    Tlauf lauf{pos, pos};
    while (lauf.ende < kiefer.letzte && BeginntMitOhneFall(liste[lauf.ende + 1], praefix)) ++lauf.ende;
    laeufe.push_back(lauf);
    pos = lauf.ende + 1;
  }
  return laeufe;
}

bool Tkieferlisten::IstFehlend(int pos) const {
  return GleichEinemOhneFall(Befund(pos), {"f", "x", "ix", "e", "ew", ")(", "fi"}) || GleichOhneFall(Tp(pos), "E") ||
         GleichOhneFall(Rv(pos), "E");
}

bool Tkieferlisten::IstImplantatstelle(int pos) const {
  return GleichEinemOhneFall(Befund(pos), {"fi", "i", "sw"}) || BeginntMitOhneFall(Tp(pos), "S");
}

int Tkieferlisten::BrueckeLinks(int pos) const {
  int q = pos - 1;
  while (q > kiefer.erste && BeginntMitOhneFall(Tp(q), "B")) --q;
  // Reaching the jaw's first position gives 0 even if that item is not a bridge. Example: for pos
  // 3 in the upper jaw with Tp(2) "B", q ends at 1 and the result is 0.
  return q > kiefer.erste ? q : 0;
}

int Tkieferlisten::BrueckeRechts(int pos) const {
  int q = pos + 1;
  while (q < kiefer.letzte && BeginntMitOhneFall(Tp(q), "B")) ++q;
  return q < kiefer.letzte ? q : 0;
}

bool Tkieferlisten::TherapieBeginntMit(int pos, std::initializer_list<std::string_view> praefixe) const {
  if (pos == 0) return false;
  for (const auto p : praefixe) {
    if (BeginntMitOhneFall(Tp(pos), p)) return true;
  }
  return false;
}
