// The parser of the request text: one line of compact tooth notation such as
// "36 f 45 ww", "ok ew 13-23g 11f" or "16-26 K 17 E.3 +okdeck @kzv" becomes the
// five per-tooth lists of a case (findings, therapy, lab, build-up, repair) as
// Zahnreihe texts, plus the option words, the profile words and three
// bracketed texts, which the calculation driver interprets.
//
// The parser validates only the tooth words; every other word is carried into
// a list by its case and prefix: lower case = finding, upper case = therapy,
// a word of mixed case by its first letter, "&" = lab wish, "/" = build-up
// wish, ">" = repair. No word of a tooth group is lost, so that the engine's
// check of the codes sees every word as typed. It reports nothing and throws
// nothing for user input. It keeps no state.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"

// The parsed request in memory: five arrays indexed by chart position 1..32.
struct Tkomplett {
  TPlaneingabe bef;  // findings              (Zahnreihe fill ".")
  TPlaneingabe ter;  // therapy               (fill "+")
  TPlaneingabe lab;  // lab wishes            (fill "+")
  TPlaneingabe auf;  // build-up wishes       (fill "+")
  TPlaneingabe rep;  // repairs, several words of one tooth joined by blanks (fill "+")
};

// The five lists of a request, in the order of Tkomplett.
enum class Eingabeliste { befund, therapie, labor, aufbau, reparatur };

// The most a repetition mark writes one word ("f.39"); a count past it
// ("f.40") repeats nothing.
inline constexpr int kMeisteWiederholungen = 39;

// Why a word of a tooth group is handed out.
enum class Ueberlaufart {
  kieferende,    // it found no tooth: it would go past the last tooth of its jaw
  wiederholung,  // it stood with a repetition mark whose count runs past
                 // kMeisteWiederholungen; it is written once
  unlesbar,      // a repetition mark with no code of its group before it,
                 // or a code with a mark that nothing carried out
  verdeckt,      // a later group wrote another word at its tooth
  zahnangabe     // a group whose teeth cannot be read
};

// A word of a tooth group handed out with the lists.
// - kieferende: the words after a group's first go to the teeth that follow
//   it in chart order (a repetition's copies among them), but never past the
//   last tooth of the jaw they start in (28 or 48): the first word that would
//   is named here, and it and the words after it in its list are not placed.
// - wiederholung: the word with its mark and count as typed ("ww.40",
//   "KV#45"; a wish without its "&", "/" or ">"), and with the marks that
//   follow it or go before it ("ww.40.2", "ww.3.40"); the word itself stands
//   once in its list, and no copy of it. Where it would go past the last
//   tooth of the jaw, it is named so instead of as a kieferende.
// - unlesbar: a repetition mark that no code of its own group stands before
//   (right behind the group's teeth: "45 .3 36 f", "36 f 45 #3", "45 . 36 f";
//   or left standing where nothing could read it: "36 f ."), with what is
//   glued to it up to the next blank or separator, as typed (".3", "#3",
//   "*2\"", "."). It repeats nothing and joins no teeth: it is a word of its
//   group that is no code, standing in its list (by case, as every word) at
//   the tooth it falls on; a lone "." stands there as nothing. Named at every
//   tooth it stands at. A mark that nothing carried out right behind a code
//   of its group ("36 f.", "36 f .", "36 f . 45 ww", "36 K*") is that
//   code's mark without its count: the code's word with the mark as typed
//   ("f.", "K*") stands at the code's tooth instead, handed out so.
// - zahnangabe: a group whose teeth cannot be read ("17-15-13 ww", "17-19
//   ww", "17- ww", "36 f -17 ww"): `wort` is its teeth as typed, "-"
//   joining its neighbours and "," between other tooth words ("17-15-13",
//   "17-", "-17"); `position` is 0. None of its words is placed.
// - verdeckt: a word of the findings, therapy, lab or build-up list that a
//   later group replaced at the same tooth ("36 q 36 k" hands out "q" at 36),
//   each word once per tooth and list; a word replaced by the same word, and
//   an empty one, are not handed out. Named at that tooth by whoever needs
//   every word as typed (the check of the codes names an unknown one).
struct Ueberlauf {
  int position = 0;  // chart position 1..32 the words run from (the group's
                     // tooth, or the highest of its teeth); for unlesbar and
                     // verdeckt the tooth the word stood at; 0 for zahnangabe
  Eingabeliste liste = Eingabeliste::befund;
  std::string wort;  // as typed
  Ueberlaufart art = Ueberlaufart::kieferende;
};

// The outputs of EingabeZerlegen, in the order its callers read them.
struct Eingabeteile {
  std::string befund;      // Zahnreihe texts of the five lists
  std::string therapie;
  std::string labor;
  std::string aufbau;
  std::string reparatur;
  std::string optionen;    // the words beginning "+" or "@", one a line, each ended by CR LF
  std::string profil;      // the words ending ".j" or ".n", as a comma text
  std::string kode;        // the text between "(" and ")"
  std::string eckig;       // the text between "[" and "]"
  std::string geschweift;  // the text between "{" and "}"
  std::vector<Ueberlauf> ueberlauf;  // words past the last tooth of a jaw or
                                     // past the repetition limit, marks no
                                     // code stands before, words a later
                                     // group replaced, and groups whose
                                     // teeth cannot be read, in the order
                                     // the groups are distributed
};

// Parses one request line. `gAlsPlus` turns the finding "g" into "+" (set) or
// into a blank (clear; the engine's ZE passes it clear).
//
// Result true when the line is blank, when it holds at least one tooth group
// (its first word is a tooth word other than "-"), or when the text between
// "{" and "}" is not blank.
// - Blank line: the findings become 32 items ".", the other four lists 32
//   items "+"; no other output is written.
// - Otherwise options, profile and the three bracketed texts are always
//   written; the five lists only when the line holds a tooth group. A line
//   without one leaves them as the caller passed them in.
// - `ueberlauf` is written with the five lists (empty for a blank line).
// A repetition writes a word at most 39 times in all, also where marks follow
// one another ("f.9.9.9.9.9", "K.3.2"); a count past 39 writes it once and is
// handed out in `ueberlauf` with all the marks of the word. A word with marks
// that holds, or has glued to a count, a character that begins no word of
// the notation (a quote, the delete character 127, a byte outside ASCII:
// "ww.3\"", "f\".2") is no code: it stands once at its tooth as typed, its
// marks included. A repetition mark with no code of its group before it
// ("45 .3 36 f") is such a word as well, handed out as unlesbar; it keeps
// its group apart from the next. Words are separated by blanks and
// separators only: a quote is a character like any other. The work grows
// with the length of the line, not faster.
bool EingabeZerlegen(std::string_view eingabe, bool gAlsPlus, Eingabeteile& teile);

// True for the 35 tooth words "11".."18", "21".."28", "31".."38", "41".."48",
// "OK", "UK" and "-", compared without regard to case.
bool IstZahnangabe(std::string_view wort);
// True for one of the 33 finding codes ("ww", "k", "f", ")(" ...), with regard
// to case.
bool IstBefundkuerzel(std::string_view wort);
// True for one of the 46 therapy codes ("K", "KV", "E", "DA1" ...), with regard
// to case.
bool IstTherapiekuerzel(std::string_view wort);
// The base code of a finding code, with regard to case: "bw", "sb", "sbw" ->
// "b"; "pkw" -> "pw"; "se" -> "e"; "sk", "so", "st" -> "i"; "sew" -> "ew";
// "skw", "sow", "stw" -> "sw"; every other text unchanged.
std::string BefundkuerzelVereinfachen(std::string_view kuerzel);

// --- Steps of the parser, for its tests ------------------------------------
// Indices are 0-based; "p within s" is p < s.size(). Each reader moves p also
// when it fails, as stated.

// Splits compact notation ("36f45ww" -> "36 f 45 ww", "36f.3" -> "36 f f f")
// by inserting blanks after tooth groups and finding codes and expanding
// finding repetitions; a repetition repeats the whole word before its mark
// ("25 pkw.2" -> "25 pkw pkw"). The copies are text as typed, never read
// again: a mark or tooth group inside a copied word does not count. One word
// is written at most 39 times in all. A code keeps the characters glued to
// it that begin no word of the notation ("36 f\"" stays "36 f\"": a quote,
// the delete character 127, a byte outside ASCII); a blank goes only before a
// letter, a digit or a sign of the notation. A count that runs on past 39
// ("f.40": a digit follows the count and begins no tooth group) repeats
// nothing; the mark and count become blanks, and so do the marks that follow
// the word, and the copies of marks before them go. A word that holds, or
// has glued to a count, a character that begins no word is not repeated
// either: its marks and those characters become blanks. A mark with no
// code of its own group before it (no code read yet, or only teeth since the
// last: "45 .3 36 f", "36 f 45 #3 37 k") is read as no mark: it stays as
// typed, with what is glued to it up to the next blank or separator, its
// count is not looked for behind blanks ("45 . 36 f" keeps tooth 36), and no
// tooth group is read through it. A word that begins no finding code, mark
// or tooth group (a therapy, a wish, a repair word, an option, a price with
// its amount, a word that is no code) stays as it is, and reading goes on
// behind it, so that a later group is split alike whatever stands before it
// ("16 K 45 t.2" -> "16 K 45 t t"); a mark behind such a word repeats
// nothing. Option and profile words before the first tooth group stay as
// they are and the line is read from that group on ("+reduz 16ww"). Behind
// either, a profile word (".j", ".n") stays whole. The result is the
// trimmed input when neither a finding code nor such a mark was read, and the trimmed input for
// "24a" and "24b" (case ignored). The work is linear in the length of the
// result.
std::string KompaktnotationTrennen(std::string_view text);

// Expands therapy repetitions ("K.3" -> "K K K"); a repetition repeats the
// whole word before its mark ("SKIZ.2" -> "SKIZ SKIZ"), and the copies are
// not read again. Marks that follow one another add up ("K.3.2": four times,
// 39 at most). A count past 39, and a word with glued characters that begin
// no word, repeat nothing, as above. The result is
// the trimmed input when no therapy word was read. The work is linear in the
// length of the result.
std::string TherapienWiederholen(std::string_view text);

// A tooth group at p (on the lower-cased text): skips any of " .,-", then
// needs one of "1234ou" (fails with p at it otherwise), then one of
// "12345678k" (fails with p after the first character otherwise), then takes
// all following "12345678". On success p stands after the group.
bool ZahnanfangLesen(std::string_view s, std::size_t& p);

// A finding code of the compact notation at p (case-sensitive): skips blanks;
// fails at the end or at a character that begins no finding code (p at it).
// On success p stands after the code; the root posts "wb" and "wbh" are one
// code each.
bool BefundkuerzelLesen(std::string_view s, std::size_t& p);

// A repetition mark at p: skips blanks, needs ".", "*" or "#", skips blanks,
// then a count of one digit 4..9 or of a digit 1..3 with an optional second
// digit. On success the mark and the count are replaced by blanks in s,
// p stands after the first count digit and `anzahl` holds the count.
bool WiederholungLesen(std::string& s, std::size_t& p, int& anzahl);

// A therapy word at p: skips any of " .,-", needs one of "KSHBETRDIPA", then
// takes all following "KHOMVTPRAN1234B".
bool TherapiekuerzelLesen(std::string_view s, std::size_t& p);

// --- Option words ---------------------------------------------------------

// The option lines of the parser's `optionen` text (lines ended by CR LF),
// each trimmed, blank lines left out.
Ttextfeld Optionszeilen(std::string_view optionstext);

// True when some option line begins with "+" followed by the word, compared
// without regard to case. A line also matches every word that is a prefix of
// its text: "+bonus100" matches "bonus1", "+privat" matches "pri".
bool HasOption(const Ttextfeld& optionszeilen, std::string_view wort);
// The same on the parser's option text (Optionszeilen first).
bool HasOption(std::string_view optionstext, std::string_view wort);
