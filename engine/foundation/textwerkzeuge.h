// Text and number helpers used throughout the engine: the blank test, splitting
// and joining of comma texts, number reading with a decimal comma, cent
// rounding, the short date form, a sort that returns its permutation and the
// character substitution for texts the system stores scrambled.
//
// All texts are Windows-1252 (one character is one byte). Every operation is a
// pure function or changes only the array passed in; none keeps state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Ttextfeld = std::vector<std::string>;
using Tintarray = std::vector<std::int32_t>;

// True for the characters with a code up to 32 (blanks, tabs, line breaks,
// NUL), which trimming removes.
inline bool IstBisLeerzeichen(char c) { return static_cast<unsigned char>(c) <= 32; }

// True when nothing is left of the text after removing all characters with a
// code up to 32 (blanks, tabs, line breaks, NUL) from both ends. Inline: the
// rules ask it of almost every entry they pass.
inline bool IstLeer(std::string_view text) {
  for (char c : text) {
    if (!IstBisLeerzeichen(c)) return false;
  }
  return true;
}

// The text without the characters with a code up to 32 at both ends.
std::string Getrimmt(std::string_view text);
// The same as a view into `text`, without a copy.
inline std::string_view OhneRand(std::string_view text) {
  std::size_t anfang = 0;
  std::size_t ende = text.size();
  while (anfang < ende && IstBisLeerzeichen(text[anfang])) ++anfang;
  while (ende > anfang && IstBisLeerzeichen(text[ende - 1])) --ende;
  return text.substr(anfang, ende - anfang);
}

// The digits "0" to "9" of the text in their order; empty for a blank text.
std::string NurZiffern(std::string_view text);

// The path with the path separator "/" appended when it does not end with one.
// An empty path gives "/". A path ending in "\" gets "/" appended as well:
// paths inside the system are written with "/".
std::string PfadMitTrenner(std::string_view pfad);


// The short date "dd.mm.yy" of a date text "d.m.yyyy" with one- or two-digit
// day and month: a blank text or one that does not start with a digit comes
// back unchanged; a one-digit day and month get a leading "0"; a text of then
// exactly 10 characters loses its century. Other texts come back with only
// these steps applied ("1.2.20" gives "01.02.20").
std::string DatumKurz(std::string_view datum);

// A text folded to upper case (plattform::GrossZeichen) or lower case
// (plattform::KleinZeichen), as plattform::Gross and plattform::Klein fold it,
// for looking it up in a table keyed by folded texts: a short text is folded
// into a buffer of its own, so the lookup makes no heap text; a longer one
// goes to a heap text. Text() is valid while the object lives, which is
// therefore neither copied nor moved.
class GefalteterText {
 public:
  enum class Fall : unsigned char { gross, klein };
  GefalteterText(std::string_view text, Fall fall);
  GefalteterText(const GefalteterText&) = delete;
  GefalteterText& operator=(const GefalteterText&) = delete;
  std::string_view Text() const { return text_; }

 private:
  std::array<char, 32> puffer_;
  std::string lang_;
  std::string_view text_;
};

// The value rounded to two decimals: wert * 100 rounded to the nearest
// integer, ties to even, times 0.01 — all in long double. Infinity and NaN come
// back unchanged.
long double AufCentRunden(long double wert);

// Splits a comma text into `feld` (its previous contents are replaced).
// A text without "," gives one item, the whole text (an empty text gives one
// empty item). Otherwise blanks inside items are kept: every blank is replaced
// by "^" before splitting by the comma-text rules (KommaTextRohTeilen) and
// turned back afterwards, so a "^" of the input comes out as a blank.
void KommaTextTeilen(std::string_view text, Ttextfeld& feld);
Ttextfeld KommaTextTeilen(std::string_view text);

// Splits by the comma-text rules alone, the rules of the class library's
// string list (no blank protection; `feld` is replaced):
// - characters with codes 1 to 32 before an item are skipped;
// - an item that starts with a double quote runs to the matching closing
//   quote, a doubled quote inside standing for one quote; an unclosed quote
//   runs to the end of the text;
// - any other item runs up to the next "," or the next character with a code
//   1 to 32, so blanks separate items too;
// - consecutive commas give empty items; a text ending in "," gives an empty
//   last item; an empty or blank text gives no item;
// - a NUL character ends the text.
void KommaTextRohTeilen(std::string_view text, Ttextfeld& feld);
Ttextfeld KommaTextRohTeilen(std::string_view text);

// One item of a comma text as it stands in the text, before its quotes and
// its blank protection are undone. `roh` points into the text read and lives
// as long as that text does.
struct Kommaeintrag {
  // The item without its enclosing double quotes; a quoted item still holds
  // its doubled quotes.
  std::string_view roh;
  // The item was quoted: each doubled quote in `roh` stands for one quote.
  bool quotiert = false;
  // The item was split with blank protection: each "^" stands for a blank.
  bool blankGeschuetzt = false;
  // `roh` is already the item's text: it holds no doubled quote to undo and
  // no "^" that stands for a blank.
  bool woertlich = true;

  // The item's text, as KommaTextTeilen or KommaTextRohTeilen gives it, into
  // `ziel` (its previous contents are replaced; its storage is reused).
  void Schreiben(std::string& ziel) const {
    if (woertlich) {
      // Clearing and appending reuses the storage without the overlap checks
      // of a general assignment.
      ziel.clear();
      ziel.append(roh.data(), roh.size());
    } else {
      Umschreiben(ziel);
    }
  }
  std::string Text() const;
  // The item's text as a view: `roh` itself when it is literal, otherwise
  // written into `puffer` (the view then lives as long as `puffer` is left
  // unchanged).
  std::string_view Ansicht(std::string& puffer) const {
    if (woertlich) return roh;
    Umschreiben(puffer);
    return puffer;
  }

 private:
  void Umschreiben(std::string& ziel) const;
};

// Reads the items of a comma text one after the other, exactly as
// KommaTextTeilen (`blankSchuetzen`) or KommaTextRohTeilen split it, without
// building an array or copying an item. The text must outlive the reader and
// the items it hands out.
class Kommaleser {
 public:
  Kommaleser(std::string_view text, bool blankSchuetzen);

  // True and the next item in `eintrag`; false when no item is left.
  bool Naechster(Kommaeintrag& eintrag);

 private:
  enum class Rest : unsigned char { keiner, ganzerText, leeresLetztes };

  std::string_view text_;
  std::size_t pos_ = 0;
  bool blankSchuetzen_ = false;
  // What is owed before the text is read on: a text without "," read with
  // blank protection is one whole item; a "," at the very end of the text
  // still owes its empty last item.
  Rest rest_ = Rest::keiner;
};

// The first items of a comma text, at most `posten.size()` of them, into
// `posten` in order, each exactly as a Kommaleser(text, blankSchuetzen) hands
// it out; the number of items read (fewer when the text has fewer items).
// Entries beyond that number are left in an unspecified state. The text must
// outlive the items. Most texts hold no quote, no "^" and no separator but
// ",": their items are read in one pass over the text.
std::size_t KommaEintraegeLesen(std::string_view text, bool blankSchuetzen, std::span<Kommaeintrag> posten);

// Splits at every occurrence of the separator, without quoting (`feld` is
// replaced): "a;b;" gives "a", "b" and an empty last item; an empty text gives
// one empty item.
void TextTeilenAn(std::string_view text, Ttextfeld& feld, char trenner);
Ttextfeld TextTeilenAn(std::string_view text, char trenner);

// "," splits with KommaTextTeilen; another separator that occurs in the text
// splits with TextTeilenAn; a separator that does not occur gives one item,
// the whole text. `feld` is replaced.
void TextTeilen(std::string_view text, Ttextfeld& feld, char trenner);
Ttextfeld TextTeilen(std::string_view text, char trenner);

// The items joined with the separator; empty for no items. Nothing is quoted.
std::string TextVerbinden(const Ttextfeld& feld, char trenner);

// TextVerbinden with ",".
std::string KommaTextVerbinden(const Ttextfeld& feld);

// The items as a comma text that KommaTextTeilen reads back item for item:
// each item through BeiBedarfQuoten, joined with ",". An item holding "," or a
// blank ("ankerauf8|38,48", "12,11 Krone") comes back whole; empty for no
// items. Quotes inside an item are not doubled, so an item that itself
// begins with a double quote does not come back unchanged.
std::string KommaTextQuotiertVerbinden(const Ttextfeld& feld);

// The text with every occurrence of `alt` replaced by `neu`, left to right;
// the search goes on behind each replacement, so an inserted `neu` is never
// searched again ("aaa", "aa", "b" gives "ba"). An empty `alt` leaves the text
// unchanged.
std::string AllesErsetzen(std::string_view text, std::string_view alt, std::string_view neu);

// The text in double quotes when it contains "," or any character with a code
// up to 32 (an empty text is returned unchanged); quotes inside are not
// doubled.
std::string BeiBedarfQuoten(std::string_view text);

// Appends the text to `ziel` as BeiBedarfQuoten gives it, without building a
// text of its own; what `ziel` held before stays in front.
void BeiBedarfQuotiertAnhaengen(std::string& ziel, std::string_view text);

// Every character replaced by its entry of the substitution table for texts
// the system stores scrambled. The table (256 entries, one per byte) is the
// data file engine/texte/entwuerfeln.txt. It is a permutation and its own
// inverse, so the same substitution also scrambles: Entwuerfeln(Entwuerfeln(t))
// is t. Control characters (codes 0 to 31, 127) and the blank stay as they are,
// so line structure survives.
std::string Entwuerfeln(std::string_view text);
char ZeichenEntwuerfeln(char zeichen);

// Sorts `feld` in place by the collation of the user's locale with regard to
// case (plattform::Kollation) and sets `permutation` (replaced) so that entry i
// holds the index that the item now standing at i had before sorting. The sort
// is the system's own shell sort; it is not stable, and the order it gives to
// items that collate equal is part of its contract.
void TextfeldSortieren(Ttextfeld& feld, Tintarray& permutation);

// Append one value.
void ZahlAnhaengen(Tintarray& feld, std::int32_t zahl);
void TextAnhaengen(Ttextfeld& feld, std::string_view text);

// The leading integer of the text: blanks (codes up to 32) are skipped, then an
// optional "-" or "+", then "$", "x", "X", "0x" or "0X" start a hexadecimal
// number, otherwise decimal digits follow. Reading stops at the first
// character that does not belong to the number or before the value would
// leave the 32-bit range; the value read so far is the result. An empty text
// gives 0. "13x" gives 13, "-5x" gives -5, "x10" gives 16.
std::int32_t TextZuZahl(std::string_view text);

// The leading decimal number of the text after removing all blanks (" ") and
// turning every "," into ".": optional sign, digits, optional "." and fraction
// digits (".5" is read too), optional exponent introduced by "E" or "e".
// Reading stops at the first character that does not belong to the number, as
// TextZuZahl does: "12,5 EUR" gives 12.5, "1.234,5" gives 1.234. A text that
// does not start with a number (empty, "abc", "-", "e5") gives 0. Beyond the
// range of long double: infinity with the text's sign, or 0. Read in long
// double without regard to the locale, never through double.
long double TextZuZahlReal(std::string_view text);

// The decimal text of the integer, left-padded with `fuellzeichen` to `breite`
// characters; a longer text is returned unchanged ("-" counts as a character
// and stays in front of the padding: -7, width 4, "0" gives "00-7").
std::string ZahlAuffuellen(std::int64_t zahl, int breite, char fuellzeichen);

// No effect; the subsidy rules call it as an inert step.
void NichtsTun();
