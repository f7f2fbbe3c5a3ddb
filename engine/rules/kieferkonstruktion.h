// The construction analysis of a case: per chart position the short codes
// under which the elements table of a rule base lists the planned work, and
// the class letters (kieferklassen.h) that say what kind of work it is.
//
// Three rows of codes per position, each code written left part "~" right
// part:
// - retention row ("H" in the elements table): clasps, attachments, bars and
//   the like, built from the retention letters "H", "O", "o", "-", "=" of the
//   standard care and the therapy ("H~H", "~H", "A~H", "G~H", "O~O", "~O",
//   "~-", "~=", "E~E", "~E", "G~EE"), and "Z~H", the cast base, at the jaw's
//   first position without a retention code, only in a jaw whose plan holds
//   a removable denture on a cast base;
// - construction row ("P"): the crown, bridge or prosthesis itself; the left
//   part is the standard-care code ("KV~KM") or a class prefix ("G" same kind,
//   "A" different kind, "Z" standard-care implant work, "L", "LA" or "L" plus
//   the care's first letter for a closed gap, "X"/"Y" an existing denture),
//   an empty left part is work without standard care ("~K"); the right part is
//   the therapy without retention letters or a fixed word ("EE" special
//   system, "ED" overdenture, "EMG" private cast base, "BC" chairside ceramic
//   pontic, "Y" existing denture);
// - build-up row ("B"): the post build-up finding ("wsg", "wsk"), "G~wsa" or
//   "A~" plus the finding.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/typen.h"

// Analyses both jaws of a case. All lists are in chart order (32 items);
// an item that is blank, "." or "+" means nothing at that position:
// - befund: the findings; rv: the standard care; tp: the therapy with the
//   implant codes already reduced to their plain form (ZahnreiheOhneS);
// - zustand: the case state; read are okatro, ukatro, okmogu, ukmogu,
//   privathkp, istinterimstotale_ok/_uk, okdeck, ukdeck, deckmoeglich_ok/_uk,
//   OK_98eprivat, UK_98eprivat, labor and brueckenanker;
// - klassen: in, the class letters that came with the case (one letter or
//   blank per item); out, the rewritten class letters (one letter or empty);
// - aufbau, plan, halt: out, the build-up, construction and retention rows;
//   each is replaced.
// Pure text work on the lists; reads no table, no failure.
void KieferKonstruktionAnalysieren(const Tplan& befund, const Tplan& rv, const Tplan& tp, const Tkieferzustand& zustand,
                                   Tplan& klassen, Tplan& aufbau, Tplan& plan, Tplan& halt);

// The class letters of a text of one character per chart position (a blank
// is no letter). A text shorter than 32 characters gives no letters at all.
Tplan KlassenAusText(std::string_view text);

// The class letters as a comma list of 32 items, "+" for a position without
// a letter.
std::string KlassenAlsKommatext(const Tplan& klassen);
