// The check of a request's codes before anything is calculated: every
// finding code, therapy code and repair word must belong to a code set the
// engine knows. A slip of the pen ("36 fq", "36 f Q", ">sprunq") would
// otherwise be calculated as something else, or silently drop the whole
// repair; it is answered with a message that names the code and its tooth.
// So is a code that the parser found no tooth for: the words after a group's
// first, a repetition's copies among them, that would run past the last
// tooth of the jaw ("28 ww.3", "28 ww f"); a repetition past the limit
// of its mark ("11 ww.40"); a repetition mark with no code before it
// ("45 .3 36 f"); a code with a mark nothing carried out ("36 f."); and an
// unknown code that a later group replaced at its tooth ("36 q 36 k"):
// every word the parser could not read is named at the tooth it was typed
// for, whatever follows it. A group whose teeth cannot be read ("17-15-13
// ww") is named by its teeth as typed; it has no tooth.
//
// Known are:
// - findings: the parser's finding codes (IstBefundkuerzel), the codes of the
//   set valid from 1.7.2022 that stand for one of them
//   (BefundkuerzelVereinfachen: "bw", "sb", "sbw", "pkw", "se", "sk", "so",
//   "st", "sew", "skw", "sow", "stw"), the root-post findings "wb" and "wbh"
//   that the calculation reads as "ww", and the finding chain's "sx";
// - therapies: the parser's therapy codes (IstTherapiekuerzel), also with the
//   "S" of a superstructure (SKuerzelEntfernen: "SB", "SBV", "SBM", "SE",
//   "SEO", "SO", "SKP") and a superstructure code with its implant marker
//   "IS", "IZ", "IO" or "II" ("SKIS");
// - repairs: the option words of the repair element table as the table
//   writes them (ReparaturelementSuchen).
// Codes compare with regard to case, as the parser sorts them by case.
//
// Numbering: Zahnreihe texts are 32 comma items in chart order (chart
// position 1..32: upper jaw 18..11, 21..28; lower jaw 38..31, 41..48); the
// mask is 32 characters, character k - 1 for chart position k. Text is
// Windows-1252. Nothing here throws for any input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/eingabe.h"

// True when the finding code is known (see above); a blank entry, "." and
// "+" count as known.
bool BefundkuerzelBekannt(std::string_view kuerzel);

// True when the therapy code is known (see above); a blank entry, "." and
// "+" count as known.
bool TherapiekuerzelBekannt(std::string_view kuerzel);

// Checks the finding list (fill "."), the therapy list and the repair list
// (fill "+") as the parser gives them, and the words the parser handed out:
// first the groups whose teeth cannot be read ("Zahnangabe „17-15-13“ ist
// unbekannt!", each once, in the order typed, no position marked), then
// position by position in chart order: the marks no code stood before and
// the unknown replaced findings of the position (Ueberlaufart unlesbar,
// verdeckt), the finding, the same for the therapy, each repair word of the
// entry (words separated by blanks), then the overflows that run from the
// position. Each line once per position. Replaced words that are known, and
// replaced wishes, are not named. True when some code is unknown or some
// overflow is there:
// `meldung` is then the red HTML message, one line per unknown code ("Zahn
// 37: Befundkürzel „q“ ist unbekannt!", "Therapiekürzel", "Reparaturkürzel";
// a mark no code stood before alike: "Zahn 45: Befundkürzel „.3“ ist
// unbekannt!")
// and per overflow ("Zahn 28: Befundkürzel „ww“ reicht über den letzten Zahn
// des Kiefers hinaus!", also "Laborwunsch" and "Aufbauwunsch"; for a
// repetition past the limit "Zahn 11: Befundkürzel „ww.40“ wird öfter als
// 39-mal wiederholt!"), the codes
// written as HTML text, and `markierung` marks the positions concerned with
// "X" (32 blanks when only groups without a readable tooth are named).
// False otherwise, with both outputs empty. Lists of other than 32 items
// are read as far as they go; an overflow at a position outside 1..32 is
// left out.
bool KuerzelfehlerMelden(std::string_view befund, std::string_view therapie, std::string_view reparatur,
                         const std::vector<Ueberlauf>& ueberlauf, std::string& meldung, std::string& markierung);
