// The tooth notation: the numberings in which the engine speaks about teeth,
// the tooth-list texts (Zahnliste) with their normal form, the mark texts
// (Zahnmaske), the per-tooth comma texts (Zahnreihe) and the small per-tooth
// tables (tooth widths, multi-rooted teeth, front teeth).
//
// Numberings:
// - FDI tooth number as the user types it (11..48 permanent, 51..85 deciduous);
// - chart position 1..32 (Position): 1..8 = 18..11, 9..16 = 21..28 (upper
//   jaw, "OK"), 17..24 = 38..31, 25..32 = 41..48 (lower jaw, "UK"); p and
//   33 - p are antagonists;
// - slot 1..56 (Stelle): 1..32 are the chart positions, 33..52 the deciduous
//   teeth 55..51, 61..65, 75..71, 81..85; 53..56 exist only as places in
//   56-character masks;
// - jaw position 1..16 (Kieferposition): upper jaw 18..11, 21..28, lower jaw
//   48..41, 31..38; chart position p of the upper jaw is jaw position p, of the
//   lower jaw 33 - p.
//
// Texts:
// - Zahnreihe: one comma text of 32 items in chart order; an empty item is "."
//   in finding lists and "+" in therapy, lab, build-up and repair lists; blank,
//   "." and "+" all mean nothing at that tooth. Held in memory as a Tplan.
// - Kieferreihe: one jaw as 16 entries in jaw-position order (items 1..16 of a
//   Zahnreihe, or items 32 down to 17).
// - Zahnmaske: one character per place, 32 (chart positions) or 56 (slots);
//   a blank (code 32) leaves the place unmarked, any other character marks it;
//   the engine writes "X" unless the caller passes another mark.
// - Zahnliste: see ZahnlisteZuPositionen.
//
// All operations are pure functions of their arguments; none keeps state and
// none throws for bad input. Texts are Windows-1252.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// A chart position 1..32; 0 stands for "no position".
struct Position {
  int nr = 0;
  constexpr Position() = default;
  constexpr explicit Position(int n) : nr(n) {}
  constexpr operator int() const { return nr; }
};

// A slot 1..56 (chart positions and deciduous teeth); 0 stands for "no slot".
struct Stelle {
  int nr = 0;
  constexpr Stelle() = default;
  constexpr explicit Stelle(int n) : nr(n) {}
  constexpr operator int() const { return nr; }
};

// A position 1..16 within one jaw, counted from the distal end on the
// patient's right (18 or 48) to the distal end on the left (28 or 38).
struct Kieferposition {
  int nr = 0;
  constexpr Kieferposition() = default;
  constexpr explicit Kieferposition(int n) : nr(n) {}
  constexpr operator int() const { return nr; }
};

// The places a tooth list names, in the order of its items. They are taken off
// from the back: last pushed first.
using Positionsstapel = std::vector<Position>;
using Stellenstapel = std::vector<Stelle>;

// ---------------------------------------------------------------------------
// Numbering conversions. No failures; out-of-range input gives the value named.

// Chart position of a permanent tooth; Position(0) for any other number.
Position ZahnZuPosition(int zahn);
// FDI number of a chart position; 0 outside 1..32.
int PositionZuZahn(Position p);
// Slot 1..52 of a permanent or deciduous tooth; Stelle(0) for no tooth.
Stelle ZahnZuStelle(int zahn);
// FDI number of a slot; 0 outside 1..52.
int StelleZuZahn(Stelle s);
// StelleZuZahn as decimal text ("0" outside 1..52).
std::string StelleZuZahntext(Stelle s);

// FDI number of a jaw position (oberkiefer = upper jaw); 1 for a jaw position
// outside 1..16.
int KieferPositionZuZahn(bool oberkiefer, Kieferposition k);
// The FDI number of a jaw position as text: upper "1" + (9 - k) up to 8,
// "2" + (k - 8) above; lower "4" + (9 - k) and "3" + (k - 8). Empty for a jaw
// position outside 1..16.
std::string KieferPositionZuZahntext(bool oberkiefer, Kieferposition k);
// The texts of the jaw positions erste..letzte joined by single blanks; empty
// when letzte < erste. The range is cut to 1..16.
std::string KieferPositionenZuZahntexten(bool oberkiefer, Kieferposition erste, Kieferposition letzte);

// Tests on a tooth number given as text (read with TextZuZahl, so "13x" is 13).
// True when the chart position is 1..16.
bool IstOberkiefer(std::string_view zahn);
// True for the front teeth 13..23 and 33..43 (positions 6..11 and 22..27).
bool IstFrontzahn(std::string_view zahn);
// True for the multi-rooted teeth 18, 17, 16, 14, 24, 26, 27, 28, 38, 37, 36,
// 46, 47, 48; false for any number that is no permanent tooth.
bool IstMehrwurzlig(std::string_view zahn);

// Sum of the tooth widths in millimetres of the chart positions erste..letzte;
// 0 when letzte < erste. The range is cut to 1..32.
int LueckenbreiteMm(Position erste, Position letzte);

// ---------------------------------------------------------------------------
// Tooth lists over chart positions.
//
// A Zahnliste is split into items like a string list's comma text: commas and
// every character up to and including the blank separate, a double-quoted item
// may hold separators. An item is "ok" (positions 1..16) or "uk" (17..32),
// compared without regard to case; a tooth number, read with TextZuZahl (so
// "13x" is 13); or two tooth numbers joined by "-", naming every place from
// the lower to the higher of the two ("13-23" is 13, 12, 11, 21, 22, 23).
//
// The normal form lists each run of consecutive places: one place as its
// number, 1..16 as "OK", 17..32 as "UK", 1..32 as "OK,UK", two places as two
// numbers joined by ",", a longer run as "first-last"; runs joined by ",".
// A run from the upper into the lower jaw is written as its upper part up to
// position 16, ",", and its lower part from position 17.

// Parses the list and pushes the positions of its items in item order (a range
// lowest first); blank items (",,") are skipped. True when every item is valid.
// At the first invalid item: false, `fehler` = that item, and the positions of
// the items before it stay pushed. A blank list: false, `fehler` empty, nothing
// pushed. `fehler` is cleared on success.
bool ZahnlisteZuPositionen(std::string_view liste, Positionsstapel& stapel, std::string& fehler);

// The normal-form text of the run a..b.
std::string PositionsbereichText(Position a, Position b);

// The normal form of all runs of marked places of a position mask. Marked
// places beyond 32 give the number 0 in the text.
std::string PositionsmaskeZuZahnliste(std::string_view maske);

// The normal form of the list; "," gives an empty text. A blank or invalid
// list comes back unchanged, the offending item in `fehler` (empty when the
// list is valid or blank).
std::string ZahnlisteNormieren(std::string_view liste, std::string& fehler);
std::string ZahnlisteNormieren(std::string_view liste);
// `liste` receives its own normal form (as ZahnlisteNormieren(liste)); its
// room is reused, so a list already in normal form costs no new text.
void ZahnlisteNormierenIn(std::string& liste);
// True when both lists have the same normal form (ZahnlisteNormieren(a) ==
// ZahnlisteNormieren(b)), compared without copying either form.
bool ZahnlistenGleichNormiert(std::string_view a, std::string_view b);

// `zahlen` is cleared and receives one FDI number per listed position, in the
// order the positions come off the stack: the last item's positions first, a
// range highest first. A blank or invalid list leaves it empty.
void ZahnlisteZuZahlen(std::string_view liste, std::vector<std::string>& zahlen);

// Writes `zeichen` at every listed position that lies within the mask's length.
// A blank or invalid list changes nothing (also not at items before the
// invalid one).
void ZahnlisteMarkieren(std::string_view liste, char zeichen, std::string& maske);

// The normal form of the positions whose place in the mask holds `zeichen`;
// a single blank when none does. A marked place beyond 32 makes the list
// invalid: then the blank-separated list of numbers itself comes back
// (" 11 0 ").
std::string MarkierteZaehne(std::string_view maske, char zeichen);
// As MarkierteZaehne; `anzahl` = the number of places holding `zeichen`.
std::string MarkierteZaehneZaehlen(std::string_view maske, char zeichen, int& anzahl);

// The number of non-blank characters at the places erste..letzte (1-based);
// the range is cut to the mask.
int MarkierungenZaehlen(std::string_view maske, int erste, int letzte);

// The number of runs of marked places within positions 1..16 plus those within
// 17..32; a jaw marked on all 16 places counts 0. Places beyond the mask's end
// count as unmarked.
int SpannenZaehlen(std::string_view maske);

// "OK,UK", "OK" or "UK" by the jaws the listed positions touch; empty when they
// touch none (","). A blank or invalid list comes back unchanged.
std::string ZahnlisteZuKiefer(std::string_view liste);

// ---------------------------------------------------------------------------
// Tooth lists over slots: the same grammar with the slot numbering (deciduous
// teeth included), except that a blank item (",,", or the list ",") is
// invalid. The slot normal form does not split a run at the jaw border.

// As ZahnlisteZuPositionen, over slots; a blank item is the offending item.
bool ZahnlisteZuStellen(std::string_view liste, Stellenstapel& stapel, std::string& fehler);
// The slot normal-form text of the run a..b.
std::string StellenbereichText(Stelle a, Stelle b);
// The slot normal form of all runs of marked places (places 53..56 give 0).
std::string StellenmaskeZuZahnliste(std::string_view maske);
// The slot normal form; an invalid or blank list comes back unchanged with the
// offending item in `fehler`.
std::string ZahnlisteStellenPruefen(std::string_view liste, std::string& fehler);
// ZahnlisteStellenPruefen without the offending item.
std::string ZahnlisteStellenNormieren(std::string_view liste);
// The tooth numbers of chart positions (1..32, the caller keeps them in
// range), in the slot normal form.
std::string ZahnlisteAusPositionen(const std::vector<int>& positionen);
// As ZahnlisteMarkieren, over slots.
void ZahnlisteStellenMarkieren(std::string_view liste, char zeichen, std::string& maske);
// As MarkierteZaehne, over slots (places 53..56 make the list invalid).
std::string MarkierteStellen(std::string_view maske, char zeichen);

// "," for a non-empty text, else an empty text: the joint before the next run.
std::string Trenner(std::string_view text);

// ---------------------------------------------------------------------------
// Zahnreihe texts and per-tooth arrays (Tplan, TPlaneingabe). Text comparisons
// ignore case. Ranges a..b are chart positions, cut to 1..32; b < a gives false
// or 0.

// The first 32 items of the comma text as KommaTextTeilen splits it, each
// still as it stands in the text (Kommaeintrag::Schreiben gives its text);
// false when the text has fewer than 32 items. Nothing is copied.
using Zahnreiheneintraege = std::array<Kommaeintrag, 32>;
bool ZahnreiheEintraegeLesen(std::string_view text, Zahnreiheneintraege& posten);

// Splits the comma text with KommaTextTeilen and copies items 1..32 into the
// array; items beyond 32 are ignored. A text of fewer than 32 items leaves the
// array exactly as it was. True when the items were written.
bool ZahnreiheTeilen(std::string_view text, Tplan& plan);
// The text split as by ZahnreiheTeilen into an array of blanks: a text of
// fewer than 32 items gives 32 blank entries.
Tplan ZahnreiheGeteilt(std::string_view text);
// The entry, or the fill character when the entry is blank.
std::string EintragOderFueller(std::string_view eintrag, char fueller);
// The 32 entries joined with ",", each blank entry written as `fueller` ("."
// for findings, "+" for the other lists).
std::string ZahnreiheVerbinden(const Tplan& plan, char fueller);
// True when the entry, trimmed, is empty, "+" or ".".
bool EintragIstLeer(std::string_view eintrag);
// True when every entry is blank, "+" or ".".
bool ZahnreiheIstLeer(const Tplan& plan);
// True when every entry is blank or ".".
bool BefundreiheIstLeer(const Tplan& plan);
// The text split as by ZahnreiheTeilen into an array of blanks is empty by
// ZahnreiheIstLeer; a text of fewer than 32 items therefore counts as empty.
bool ZahnreiheTextIstLeer(std::string_view text);
// True when one of the 32 entries equals `text`.
bool ZahnreiheEnthaelt(const Tplan& plan, std::string_view text);
// True when an entry of a..b contains `text` (an empty text is contained in
// nothing).
bool BereichEnthaelt(const Tplan& plan, std::string_view text, Position a, Position b);
// True when an entry of a..b equals `text`.
bool BereichEnthaeltGenau(const Tplan& plan, std::string_view text, Position a, Position b);
// The number of entries of a..b equal to `text`.
int BereichZaehlen(const Tplan& plan, std::string_view text, Position a, Position b);
// The number of entries of a..b that are blank, "." or "+".
int BereichLeerZaehlen(const Tplan& plan, Position a, Position b);
