// What the condition families of the rule engine share about the tooth they
// are asked for: its chart position, its jaw, and that jaw of the case record
// seen as rows of 16 jaw positions in chart order (jaw position k is chart
// position k in the upper jaw and 16 + k in the lower jaw). Also the item and
// code comparisons the families use on findings and therapies.
//
// Every operation is a pure function of its arguments and never throws for
// bad input: positions outside a row read as a blank letter or an empty entry.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"
#include "platform/kollation.h"

// The tooth's chart position: the position of TextZuZahl of the text; when
// there is none and `auchKieferwort` is set, "OK" gives 1 and "UK" 17
// (without regard to case). 0 when the text names no position.
int ZahnPositionLesen(std::string_view zahn, bool auchKieferwort = true);

// Positions up to 16 (0 included) belong to the upper jaw.
inline bool IstOberkieferPosition(int position) { return position <= 16; }
// The chart position before a jaw's first one: 0 (upper) or 16 (lower).
inline int KieferBasis(bool oben) { return oben ? 0 : 16; }
// The jaw position 1..16 of a chart position (0 stays 0).
inline int KieferStelleVon(int position) { return position - KieferBasis(IstOberkieferPosition(position)); }

// Character i (counted from 1) of the text; a blank when i < 1 or i exceeds
// the text's length.
inline char BuchstabeAn(std::string_view text, int i) {
  if (i < 1 || static_cast<std::size_t>(i) > text.size()) return ' ';
  return text[static_cast<std::size_t>(i - 1)];
}

// A letter row of one jaw: 16 characters, one per jaw position, kept in the
// record itself (reading a jaw takes no heap text). Reads as a text of 16
// characters wherever a std::string_view is taken; starts as blanks.
struct Buchstabenzeile {
  std::array<char, 16> zeichen = Leer();

  operator std::string_view() const { return {zeichen.data(), zeichen.size()}; }
  char& operator[](std::size_t i) { return zeichen[i]; }
  char operator[](std::size_t i) const { return zeichen[i]; }
  // How many places hold `c`.
  int Anzahl(char c) const;
  // Whether any place holds `c`.
  bool Enthaelt(char c) const { return Anzahl(c) > 0; }

 private:
  static constexpr std::array<char, 16> Leer() {
    std::array<char, 16> leer{};
    leer.fill(' ');
    return leer;
  }
};

// One jaw of a case record. The letter rows hold 16 characters (a letter text
// shorter than 32 reads as blanks); the entry rows are addressed 1..16, and
// index 0 and 17 hold empty entries. The entries are not copied: they are
// the record's own texts, so the rows are valid as long as the record they
// were read from stays unchanged.
struct Kieferzeilen {
  bool oben = true;
  int basis = 0;  // KieferBasis(oben)
  Buchstabenzeile plan;
  Buchstabenzeile halt;
  std::array<const std::string*, 18> befund = LeereEintraege();
  std::array<const std::string*, 18> therapie = LeereEintraege();

  // The entries at jaw position k; empty outside 1..16.
  const std::string& Befund(int k) const { return *befund[Index(k)]; }
  const std::string& Therapie(int k) const { return *therapie[Index(k)]; }
  // The chart position of jaw position k.
  int Position(int k) const { return basis + k; }

 private:
  static std::size_t Index(int k) { return k < 1 || k > 16 ? 0 : static_cast<std::size_t>(k); }
  static std::array<const std::string*, 18> LeereEintraege() {
    static const std::string leer;
    std::array<const std::string*, 18> eintraege;
    eintraege.fill(&leer);
    return eintraege;
  }
};

// The chart range of the jaws a tooth list names: 1..16 or 17..32 when it
// names positions of one jaw only, else (both jaws, or none) 1..32.
struct Kieferbereich {
  int von = 1;
  int bis = 32;
  int Anzahl() const { return bis - von + 1; }
};
// From a position mask (places 1..32 marked with any non-blank character).
Kieferbereich KieferbereichDerMaske(std::string_view maske);
// From a tooth list (ZahnlisteMarkieren).
Kieferbereich KieferbereichDerListe(std::string_view zahn);

// The rows of the upper (`oben`) or the lower jaw of the record; its entries
// are read in place (see Kieferzeilen).
Kieferzeilen KieferzeilenLesen(const Tkiefer& kiefer, bool oben);

// The parameter's items (KommaTextTeilen); empty items are dropped.
Ttextfeld PostenLesen(std::string_view parameter);

// Comparisons without regard to case (an empty `teil` is contained in no
// text), from the platform's case folding.
using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
// True when the text equals one of the codes as a whole word, without regard
// to case.
inline bool IstCodeAus(std::string_view text, std::initializer_list<std::string_view> codes) {
  return plattform::GleichEinemOhneFall(text, codes);
}

// The finding codes of missing, replaced or implant positions that end a
// row of present teeth: "f", "x", "ix", "ew", ")(", "fi", "e", "sw".
bool IstLueckenbefund(std::string_view befund);
