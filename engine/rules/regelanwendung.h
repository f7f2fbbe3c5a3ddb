// The rule application to both jaws: the four entries through which the
// calculation driver obtains the fee, laboratory and material positions of a
// case from a rule base.
//
// - PositionenErmitteln: a planned prosthesis (findings, standard care,
//   therapy) under any base but the fee-schedule base; the construction
//   analysis (kieferkonstruktion.h) gives the symbols.
// - GozPositionenErmitteln: the fee-schedule wishes per tooth (base "GOZ").
// - ImplantatPositionenErmitteln: the same with implant and augmentation
//   wishes.
// - ReparaturPositionenErmitteln: repairs (base "REP07").
//
// Each entry builds the per-tooth case record and the symbol grids of both
// jaws, applies the base (sitzungsplan.h, BasisAnwenden), joins equal
// positions and returns them as Tpositionen with the lines of the treatment
// elements. The caller's lists and arrays are emptied first. A base name that
// loads nothing gives no positions and no element lines; no entry raises an
// error of its own.
//
// Per-tooth lists (Tplan) are indexed by chart position 1..32.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/gitter.h"
#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// One position of the result.
struct Tposition {
  std::string gebnr;    // position id (result column 1), every "^" replaced by a blank
  std::string zahn;     // tooth text (column 2)
  std::string pfg;      // mode (column 5)
  std::string sitzung;  // appointment name (column 6)
  std::string faktor;   // multiplier (column 4); only from PositionenErmitteln and only above 1
  std::string reihe;    // Rang (column 9)
  std::string woher;    // trace (column 8)
  std::int32_t anz = 0;  // quantity (column 3 read as a whole number)

  bool operator==(const Tposition&) const = default;
};

// The positions in the order of the finished result grid.
using Tpositionen = std::vector<Tposition>;

// The planned items of one chart position: the first three in `plan`, the
// further ones in `ueberlauf`; `nr` is the next free slot (1 when empty).
struct Tplanungselement {
  std::int32_t nr = 1;
  std::array<std::string, 3> plan{};
  std::vector<std::string> ueberlauf;

  bool operator==(const Tplanungselement&) const = default;
};

// The planning elements of the 32 chart positions, addressed 1..32 (an index
// outside throws std::out_of_range).
struct Tplanungselemente {
  std::array<Tplanungselement, 32> elemente{};

  Tplanungselement& operator[](int pos) { return elemente.at(Stelle(pos)); }
  const Tplanungselement& operator[](int pos) const { return elemente.at(Stelle(pos)); }

  // Enters `item` into the next free slot of the position, after the third
  // into the overflow.
  void Eintragen(int pos, std::string item);

 private:
  static std::size_t Stelle(int pos) {
    if (pos < 1 || pos > 32) throw std::out_of_range("Planungselemente: Stelle " + std::to_string(pos));
    return static_cast<std::size_t>(pos - 1);
  }
};

// A planned prosthesis under the base `basisname`:
// - befund, regelversorgung, therapie: Zahnreihe texts (findings, standard
//   care, therapy); items "+", "." and "+." mean nothing, items past 32 are
//   ignored, missing items are empty;
// - artdesze: in, 32 class letters, one character per chart position (a text
//   shorter than 32 characters gives none); out, the class letters the
//   construction analysis rewrote, as a comma list with "+" for none;
// - positionen: all positions of the plan; positionenGleichartig: those of the
//   elements whose Kürzel begins "G~";
// - elementzeilen: one line per treatment element, its normalised tooth list,
//   a blank and its label, then one line per distinct text of the case
//   state's columns labor, implantat, peka (where labor is blank) and inlay;
//   elementsymbole: the symbol of each line, empty for the added lines.
void PositionenErmitteln(std::string_view basisname, std::string_view befund, std::string_view regelversorgung,
                         std::string_view therapie, std::string& artdesze, Tpositionen& positionen,
                         Tpositionen& positionenGleichartig, Ttextfeld& elementzeilen, Ttextfeld& elementsymbole,
                         const Tkieferzustand& zustand, const TFestzuschuss& festzuschuss,
                         Ttextfeld* meldungen = nullptr);

// The fee-schedule wishes: `therapie` holds per chart position the wishes,
// several separated by "\" (the first three are planned, "~" is read as "_").
// artdesze becomes 32 "." items joined by ","; positionenLeer is only emptied.
void GozPositionenErmitteln(std::string_view basisname, std::string_view wunschliste, std::string_view profil,
                            std::string_view befund, std::string_view therapie, std::string& artdesze,
                            Tpositionen& positionen, Tpositionen& positionenLeer, Ttextfeld& elementzeilen,
                            Ttextfeld* meldungen = nullptr);

// The implant and augmentation wishes: `implantatangaben` holds lines
// name "=" value (a line break may be written "$0D"); the name "ZZ" sets
// zustand.zweizeitig (value 1), any other name is an FDI tooth whose value
// lists "\"-separated wishes such as "IMPL+type", "HAUT+", "SPAN-". The entry
// writes the wish columns of `zustand` (impl, ging, bohr, haut, gran, netz,
// loch, dreh, blok, span, part, sili, sile) and zweizeitig (set whenever no
// implant is wished). Otherwise as GozPositionenErmitteln.
void ImplantatPositionenErmitteln(std::string_view basisname, std::string_view wunschliste, std::string_view profil,
                                  std::string_view befund, std::string_view therapie,
                                  std::string_view implantatangaben, std::string& artdesze, Tpositionen& positionen,
                                  Tpositionen& positionenLeer, Ttextfeld& elementzeilen, Tkieferzustand& zustand,
                                  Ttextfeld* meldungen = nullptr);

// A repair: the repair planning's items per chart position with its findings,
// veneer, lab, standard-care and therapy lists (the lab list tells the rule
// base what the lab does at a position beside the planned items, read by
// "ImLabor:" and "HatImLabor:"). `artdesze` (in and out) is
// rewritten by the construction analysis (one letter or empty per position);
// `richtlinieVerletzt` becomes riliverletzt of the jaw record.
void ReparaturPositionenErmitteln(std::string_view basisname, const Tplanungselemente& planungselemente,
                                  Tpositionen& positionen, Ttextfeld& elementzeilen, const Tplan& befund,
                                  const Tplan& verblendung, const Tplan& labor, const Tplan& regelversorgung,
                                  const Tplan& therapie, Tplan& artdesze, bool richtlinieVerletzt,
                                  Ttextfeld* meldungen = nullptr);

// Every entry takes, last, an optional list that receives the reports of the
// rule run (a rejected base name, a rule chain or block group without end).

// --- The steps shared by the entries (for tests) ---------------------------

// Joins the rows of a result grid (10 columns, as regelaufloesung.h) that
// carry the same position id (without regard to case, "mat_" ids never): the
// rows are sorted by id; rows of mode "<" (counted per appointment and
// region) whose ids bill the same number of one schedule at the same single
// fee in the fee-position list (gebuehren.h: "goz_203ad" and "goz_203ze" are
// both GOZ 2030) first take the id of the first of them in that order; the
// upper row gets the normalised joined teeth, the
// quantity (for two "<" modes the regions counted per appointment, by the
// date key of column 0, and summed over the appointments: a region treated
// in two appointments counts twice; else the sum), both modes when they
// differ, both traces joined by "/", and the Rang and appointment of both
// joined by "/" when the Rang differs (the lower row's when the upper Rang is
// blank); the lower row is removed. Then, in a grid of two rows or more, an id
// ending in a mode in parentheses ("bel_001(Z905)") gives its mode ("Z905"
// stands for "3") to the row and is cut before "("; the row's quantity is
// counted again with that mode, and a quantity of 0 removes the row.
void PositionenZusammenfassen(Tgitter& ergebnis);

// Joins the rows of an element list (0 teeth, 1 label, 2 symbol) with the
// same label (without regard to case); the list is sorted by label first.
void ElementlisteZusammenfassen(Tgitter& elementliste);

// The positions of a result grid, one per row with a target; `mitFaktor`
// fills `faktor` where the multiplier read as a decimal number is above 1.
// The texts are taken out of the grid, not copied: the grid keeps its rows
// and columns, with its cells in an unspecified state.
Tpositionen PositionenAusErgebnis(Tgitter&& ergebnis, bool mitFaktor);
