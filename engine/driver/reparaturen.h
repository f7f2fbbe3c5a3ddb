// Repairs of existing dentures: which repairs the findings of a case allow
// (each with its option word and text, offered as the result's repair rows),
// the checks of repairs the user entered at the teeth, the teeth added to an
// extension automatically, and the repair mask that takes repaired positions
// out of a plan.
//
// The repair element table is the data file engine/reparatur/elemente.csv:
// a header, then one row per element: Symbol (the element of the repair rule
// base), Behandlungselement (option word "=" display text), Kürzel, Zeile
// ("P", or "?" and a prerequisite element, optionally "@" and finding
// letters) and Funkt. (the repair letter: "s" grinding in, "v" veneers and
// root posts, "k" single crowns, "b" bridges, "r" denture cleaning, "e"
// denture base and teeth, "u" relining with border moulding, "E" clasps and
// bars, "x" extension by a tooth, "a" extension of the base, "t" telescopes,
// "o" attachments; "*" for an element that is never offered). Letters are
// compared with regard to case. The order of the rows is the order of the
// records.
//
// Numbering: Zahnreihe texts are 32 comma items in chart order 1..32; tooth
// lists are FDI numbers as text. Text is Windows-1252. Nothing here throws
// for any input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"

// One repair that applies to a case.
struct trepsatz {
  std::string element;       // the Symbol of the table row
  std::string beschreibung;  // the display text
  std::string gebiet;        // the teeth, a tooth-list text (may be blank)
  std::string frage;         // the prerequisite element (only with teeth)
  std::string kuerzel;       // the option word

  bool operator==(const trepsatz&) const = default;
};
using trepsaetze = std::vector<trepsatz>;

// One row of the repair element table.
struct Reparaturelement {
  std::string symbol;
  std::string behandlungselement;  // option word "=" text
  std::string kuerzel;
  std::string zeile;
  std::string funktion;  // the repair letter, "*" for none
};

// The rows of the table in file order (read once).
const std::vector<Reparaturelement>& Reparaturelemente();

// The element an entered repair word names: the last row whose text holds
// the word followed by "=" (case matters) and whose Behandlungselement begins
// with it and "=" (case ignored); so a word is an option word only as the
// table writes it. Null for an empty word or one that names no element.
const Reparaturelement* ReparaturelementSuchen(std::string_view wort);

// The entered repairs as a symbol list: one line per element, Symbol "=" and
// the FDI numbers of its teeth separated by blanks, in the order the elements
// were first found. An entry of the repair list (Zahnreihe, fill "+") is split
// at blanks; a word is an option word only as the table writes it (case
// matters). Entries blank, "+" or "." add nothing.
Ttextfeld ReparatursymboleSammeln(std::string_view reparaturliste);

// Which repairs apply to the findings (`befund`) under the standard care
// (`regelversorgung`), with the entered repairs of `symbole`:
// - `saetze` receives one record per element that applies, in table order;
// - `maske` the repair letters per position (Zahnreihe, fill "+"), "x" for
//   an extension tooth;
// - `meldung` the input-check messages, lines joined by LF CR, each line
//   once (compared without regard to case).
// Every output is reset first. The answer is true when the mask holds an
// entry. `schonmalgerechnet` is set when the analysis ends without a message
// (then extension teeth are no longer added automatically), else left as it
// came.
bool ReparaturenAnalysieren(std::string_view befund, std::string_view regelversorgung, const Ttextfeld& symbole,
                            bool& schonmalgerechnet, trepsaetze& saetze, std::string& maske, std::string& meldung);

// Takes the positions of the repair mask out of a plan list (Zahnreihe): the
// anchors "K" of a pontic "B" whose position is in the mask leave the mask
// first; then every position still in the mask gets "+". The plan comes back
// without "S" prefixes, joined with fill "+". A blank mask changes nothing.
void ReparaturstellenFreigeben(std::string& plan, std::string_view maske);
