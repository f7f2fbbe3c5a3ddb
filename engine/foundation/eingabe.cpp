// The request-text parser.
//
// EingabeZerlegen works in this order:
//   1. a blank line gives empty lists;
//   2. the texts in "{}", "()" and "[]" are cut out;
//   3. compact notation is split ("36f45ww" -> "36 f 45 ww"), behind words
//      it cannot read as well ("16 K 45ww" -> "16 K 45 ww");
//   4. therapy repetitions are expanded ("K.3" -> "K K K");
//   5. separators become blanks (some become words of their own);
//   6. the text is split into words at blanks and separators (a quote joins
//      no words);
//   7. multi-tooth words ("1234" -> 12, 13, 14) are expanded;
//   8. option words ("+...", "@...") and
//   9. profile words ("....j", "....n") are taken out;
//  10./11. the words are cut into groups: a run of tooth words, then a run of
//      other words;
//  12. the other words of a group are sorted into its five code lines by
//      prefix and case (a word of mixed case by its first letter);
//  13. the code lines are distributed to the positions the group names;
//  14. the findings "l" and "g" are rewritten;
//  15. the five lists are joined as Zahnreihe texts (a word that begins
//      with a double quote written in quotes).
//
// Distribution (13): when a group names one position f, its code words go to
// f, f + 1, f + 2 ...; when it names several, each gets the first word and the
// further words go to the places after the highest of them. No word goes past
// the last tooth of the jaw it starts in: chart order runs on from 28 to 38,
// a tooth nobody typed, and ends at 48. The first word that would is handed
// out as an overflow, and the rest of its line stays unplaced.
//
// Repetitions (3, 4): a mark repeats the word before it; the copies are
// inserted after the mark and reading goes on behind them. A copied word may
// hold a mark of its own (".3f" where ".3" began no tooth group); read again,
// it would copy itself without end. A count past 39 repeats nothing: the
// place of its word is followed through steps 4 to 6, and the word is handed
// out with its marks and counts as typed, at the tooth its group runs from.
// A word with marks that holds, or has glued to a count, characters that
// begin no word is no code: it is not repeated, and the whole of it as typed
// takes the word's place when the words are read.
//
// Steps 3 and 4 read the line from front to back and insert only at their
// reading place: what lies before it is final. Each builds its result once,
// appending, so that a line of a million codes costs a million steps, not a
// million times the line.
#include "engine/foundation/eingabe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

namespace {

constexpr int kPositionen = 32;
// The last chart position of each jaw: 28 and 48.
constexpr int kOberkieferEnde = 16;

// The most a repetition writes one word: the largest count a mark can give.
constexpr int kMeisteExemplare = kMeisteWiederholungen;

constexpr std::array<std::string_view, 33> kBefundkuerzel = {
    "ww", "ur", "k",  "kw",  "ko",  "b",   "bw", "e",  "ew", "f",  "pkw", "pw", "x",  "tw", "t",  ")(", "r",
    "rw", "ix", "a",  "l",   "g",   "wsg", "wsk", "wsa", "fi", "i",  "sw",  "nb", "c",  "ab", "abw", "aw"};

constexpr std::array<std::string_view, 46> kTherapiekuerzel = {
    "K",  "KH",  "SKH", "KO",  "SKO", "KM",  "KMO", "SKMO", "KMH", "KV",  "KVO", "SKVO", "SK",  "SKM", "SKV", "KVH",
    "SKVH", "H", "B",   "BV",  "BM",  "E",   "EO",  "T",    "ST",  "TV",  "STV", "TM",   "STM", "KP",  "BP",  "PK",
    "PKM", "R",  "SR",  "DA1", "DA2", "DA3", "DA4", "IN1",  "IN2", "IN3", "A",   "ABV",  "ABM", "AP"};

// A first letter of a finding code of the compact notation, whether it may
// stand alone, and the second letters that may follow it.
struct Befundbuchstabe {
  char erster;
  bool allein;
  std::string_view zweite;
};

constexpr std::array<Befundbuchstabe, 18> kBefundbuchstaben = {{
    {'a', true, "bw"}, {'b', true, "w"},  {'c', true, ""},       {'e', true, "w"},  {'f', true, "i"},
    {'g', true, ""},   {'i', true, "x"},  {'k', true, "wo"},     {'l', true, ""},   {'n', false, "b"},
    {'p', false, "w"}, {'r', true, "w"},  {'s', false, "wbekot"}, {'t', true, "w"},  {'u', false, "r"},
    {'w', false, "wsb"}, {'x', true, ""},  {')', false, "("},
}};

// A set of characters, tested by table lookup (the readers test every
// character of the line several times).
class Zeichenmenge {
 public:
  constexpr explicit Zeichenmenge(std::string_view zeichen) {
    for (char c : zeichen) enthalten_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool operator()(char c) const { return enthalten_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> enthalten_{};
};

constexpr Zeichenmenge kTherapieAnfang("KSHBETRDIPA");
constexpr Zeichenmenge kTherapieFolge("KHOMVTPRAN1234B");
constexpr Zeichenmenge kZahnTrenner(" .,-");
// Tooth groups are read on the lower-cased text: the upper-case letters are
// in the sets as well.
constexpr Zeichenmenge kZahnErster("1234ouOU");
constexpr Zeichenmenge kZahnZweiter("12345678kK");
constexpr Zeichenmenge kZahnWeitere("12345678");
constexpr Zeichenmenge kWiederholung(".*#");
constexpr Zeichenmenge kMehrzahnErster("1234");
// The characters that end a word: the blank and the separators that become
// blanks or words of their own. "&" and "/" begin a word of their own.
constexpr Zeichenmenge kWortgrenze(" ,:#!;_-?*\x80");
constexpr Zeichenmenge kWortanfang("&/");

bool In(std::string_view menge, char c) { return menge.find(c) != std::string_view::npos; }

// A two-letter word compared without regard to case ("ok", "uk").
bool IstWortOhneFall(std::string_view wort, char a, char b) {
  return wort.size() == 2 && plattform::KleinZeichen(wort[0]) == a && plattform::KleinZeichen(wort[1]) == b;
}

// Index into kBefundbuchstaben + 1 by character; 0 for no first letter.
constexpr std::array<std::uint8_t, 256> kBefundbuchstabenIndex = [] {
  std::array<std::uint8_t, 256> index{};
  for (std::size_t i = 0; i < kBefundbuchstaben.size(); ++i) {
    index[static_cast<unsigned char>(kBefundbuchstaben[i].erster)] = static_cast<std::uint8_t>(i + 1);
  }
  return index;
}();

const Befundbuchstabe* BefundbuchstabeSuchen(char c) {
  const std::uint8_t i = kBefundbuchstabenIndex[static_cast<unsigned char>(c)];
  return i == 0 ? nullptr : &kBefundbuchstaben[i - 1u];
}

// The word that ends before `bis`: a repetition mark repeats the whole word
// before it, also where a reader took only its end for a code ("pkw", "SKIZ").
std::string WortVor(std::string_view s, std::size_t bis) {
  std::size_t von = bis;
  while (von > 0 && !kWortgrenze(s[von - 1])) {
    --von;
    if (kWortanfang(s[von])) break;
  }
  return std::string(s.substr(von, bis - von));
}

// The characters that may begin a word of the compact notation: letters and
// digits, the separators, the repetition marks, the prefixes of lab, build-up
// and repair wishes, options, profile words and prices, and the brackets. A
// blank goes in front of them where a code ends; any other character (a
// quote, the delete character 127, a byte outside ASCII) belongs to the code's
// word, so that the word reaches its tooth as typed.
constexpr Zeichenmenge kBeginntWort =
    Zeichenmenge("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                 " ,:#!;-_?*\x80.&/>+@=()[]{}");

bool GehoertZumWort(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b > 32 && !kBeginntWort(c);
}

// A word holding such a character is no code of the notation.
bool HatFremdzeichen(std::string_view wort) { return std::any_of(wort.begin(), wort.end(), GehoertZumWort); }

// Behind the characters glued to a count at `bis` that begin no word.
std::size_t HinterFremdzeichen(std::string_view s, std::size_t bis) {
  while (bis < s.size() && GehoertZumWort(s[bis])) ++bis;
  return bis;
}

// The end of a word that a mark no code stands before begins: a blank, a
// separator other than a mark, or the beginning of a wish.
bool EndetStreuner(char c) {
  return static_cast<unsigned char>(c) <= 32 || (kWortgrenze(c) && !kWiederholung(c)) || kWortanfang(c);
}

// The end of a word as the words are read at last: a blank, a separator, or
// the beginning of a wish ("&", "/").
bool EndetWort(char c) { return static_cast<unsigned char>(c) <= 32 || kWortgrenze(c) || kWortanfang(c); }

// A profile word: one ending ".j" or ".n" (case ignored).
bool IstProfilwort(std::string_view w) {
  if (w.size() < 2 || w[w.size() - 2] != '.') return false;
  const char letzter = plattform::KleinZeichen(w.back());
  return letzter == 'j' || letzter == 'n';
}

// Behind the word that begins at `anfang`: a wish's "&" or "/" belongs to
// its word.
std::size_t Wortende(std::string_view s, std::size_t anfang) {
  std::size_t p = anfang + 1;
  while (p < s.size() && !EndetWort(s[p])) ++p;
  return p;
}

// A blank or a separator other than a repetition mark.
bool IstTrenner(char c) { return c == ' ' || (kWortgrenze(c) && !kWiederholung(c)); }

// A profile word begins at p, after blanks and separators, as a word of its
// own ("mehr.j", "12.j", "&abc.n", ".j"; not the end of "f.j").
bool ProfilwortFolgt(std::string_view s, std::size_t p) {
  while (p < s.size() && IstTrenner(s[p])) ++p;
  if (p >= s.size() || (p > 0 && !EndetWort(s[p - 1]))) return false;
  return IstProfilwort(s.substr(p, Wortende(s, p) - p));
}

// Behind what begins at p and is no finding code, no mark and no tooth group
// (p on a character that is no blank): a run of separators, or a word up to
// the next blank or separator (a therapy, a wish, an option, a word that is
// no code). The price behind "=" or the euro sign goes with it, unless it is
// a tooth.
std::size_t HinterFremdwort(std::string_view s, std::size_t p) {
  const auto trenner = [](char c) { return EndetWort(c) && !kWortanfang(c) && !kWiederholung(c); };
  const std::size_t anfang = p;
  if (EndetWort(s[p]) && !kWortanfang(s[p])) {
    for (++p; p < s.size() && trenner(s[p]) && s[p] != '\x80';) ++p;
  } else {
    p = Wortende(s, p);
  }
  const std::string_view wort = s.substr(anfang, p - anfang);
  if (wort != "=" && wort != "\x80") return p;
  while (p < s.size() && s[p] == ' ') ++p;
  if (p >= s.size() || EndetWort(s[p])) return p;
  const std::size_t preisEnde = Wortende(s, p);
  return IstZahnangabe(s.substr(p, preisEnde - p)) ? p : preisEnde;
}

// A "#" that no count follows right behind it is a blank between words.
bool RauteOhneZaehler(std::string_view s, std::size_t stelle) {
  return s[stelle] == '#' && (stelle + 1 >= s.size() || s[stelle + 1] < '1' || s[stelle + 1] > '9');
}

// A mark that no code of its group stands before is no mark: the word it
// begins runs, as typed, to the next blank or separator, further marks
// included ("45 .3 36 f", "45 #3\"", "45 .", "45 .3*2"). A "#" without a
// count right behind it begins no such word: it is a blank ("36#f", "45 #
// 36 f"). At p, after blanks: on such a mark, p goes behind that word and
// the result is true; otherwise p stays.
bool StreunerLesen(std::string_view s, std::size_t& p) {
  std::size_t q = p;
  while (q < s.size() && s[q] == ' ') ++q;
  if (q >= s.size() || !kWiederholung(s[q]) || RauteOhneZaehler(s, q)) return false;
  ++q;
  while (q < s.size() && !EndetStreuner(s[q])) ++q;
  p = q;
  return true;
}

// A mark next at p, after blanks.
bool MarkeFolgt(std::string_view s, std::size_t p) {
  while (p < s.size() && s[p] == ' ') ++p;
  return p < s.size() && kWiederholung(s[p]);
}

// A repetition mark as it stands in the text, read without changing it.
struct Marke {
  std::size_t stelle = 0;   // the mark
  std::size_t ziffer = 0;   // the first digit of the count
  std::size_t ende = 0;     // behind the last digit of the count
  int anzahl = 0;
};

// WiederholungLesen without changing the text: p moves as it states.
bool MarkeLesen(std::string_view s, std::size_t& p, Marke& marke) {
  while (p < s.size() && s[p] == ' ') ++p;
  if (p >= s.size() || !kWiederholung(s[p])) return false;
  marke.stelle = p;
  ++p;
  const std::size_t hinterMarke = p;
  while (p < s.size() && s[p] == ' ') ++p;
  if (p >= s.size()) return false;
  const char c = s[p];
  if (c < '1' || c > '9') return false;
  // Behind a blank, a tooth number begins the next group: it is no count
  // ("36 f # 45 ww").
  if (std::size_t zahn = p; p > hinterMarke && ZahnanfangLesen(s, zahn)) return false;
  marke.ziffer = p;
  marke.ende = p + 1;
  marke.anzahl = c - '0';
  if (c <= '3' && p + 1 < s.size() && s[p + 1] >= '0' && s[p + 1] <= '9') {
    marke.anzahl = marke.anzahl * 10 + (s[p + 1] - '0');
    ++marke.ende;
  }
  p = marke.ziffer + 1;
  return true;
}

// A count that runs on past what a mark may give: a further digit follows the
// count directly and begins no tooth group there ("ww.40", "f.123"; but
// "ww.441" is four times "ww" and then tooth 41). The count as typed is then
// the whole run of digits, more than 39. `bis` is set behind the run.
bool ZaehlerLaeuftWeiter(std::string_view s, const Marke& marke, std::size_t& bis) {
  if (marke.ende >= s.size() || s[marke.ende] < '0' || s[marke.ende] > '9') return false;
  std::size_t zahn = marke.ende;
  if (ZahnanfangLesen(s, zahn)) return false;
  bis = marke.ende;
  while (bis < s.size() && s[bis] >= '0' && s[bis] <= '9') ++bis;
  return true;
}

// A word whose repetition the notation cannot carry out: it stands once in
// the text, beginning at `stelle`; `getippt` is the word with its marks and
// counts as typed. Either a count runs past the limit (the word stays and
// the repetition is handed out), or characters that begin no word are glued
// to the word or to a count ("ww.3\"", "f\".2"): then it is no code at all,
// and `getippt` takes the word's place in its list, as typed.
struct Zuoft {
  std::size_t stelle;
  std::string getippt;
  bool alsWort = false;
};

// The characters von..bis of the text become blanks (a mark read).
void Blanken(std::string& s, std::size_t von, std::size_t bis) {
  std::fill(s.begin() + static_cast<std::ptrdiff_t>(von), s.begin() + static_cast<std::ptrdiff_t>(bis), ' ');
}

// A repetition past the limit: `wort` at `stelle`, with the mark and the
// digits up to `bis` as typed.
Zuoft ZuoftAus(std::size_t stelle, const std::string& wort, std::string_view s, const Marke& marke, std::size_t bis) {
  return {stelle, wort + s[marke.stelle] + std::string(s.substr(marke.ziffer, bis - marke.ziffer))};
}

// The marks read so far right behind the last word (no tooth group between):
// marks that follow one another belong to the same word ("ww.3.2"). Once a
// count runs past the limit or glued characters make the word no code, the
// word and all its marks are one typed word: the copies made so far go, and
// the word stands once.
struct Markenkette {
  bool direkt = false;    // the reading place is right behind the word or its marks
  std::string getippt;    // the marks with their counts (and glued characters)
  std::size_t kopienAb = std::string::npos;  // where its copies begin in the result
  std::size_t eintrag = std::string::npos;   // its entry in the typed words
  std::size_t eingetragen = 0;                // how much of `getippt` the entry holds
  bool alsWort = false;

  // A new word: no marks yet (the text's buffer is kept, a line may hold
  // a word for every other character).
  void Neu() {
    direkt = true;
    getippt.clear();
    kopienAb = std::string::npos;
    eintrag = std::string::npos;
    eingetragen = 0;
    alsWort = false;
  }
  // A mark read with its count up to `bis` and glued characters up to `ende`.
  void Dazu(std::string_view s, const Marke& marke, std::size_t ende) {
    getippt += s[marke.stelle];
    getippt.append(s, marke.ziffer, ende - marke.ziffer);
  }
  // The word `wort` at `stelle` with the marks so far as one typed word,
  // entered in `zuoft` (or its entry given the marks read since); the result
  // is cut back to before the copies.
  void Eintragen(std::size_t stelle, const std::string& wort, std::vector<Zuoft>& zuoft, std::string& aus) {
    if (kopienAb != std::string::npos) aus.resize(kopienAb);
    kopienAb = std::string::npos;
    if (eintrag == std::string::npos) {
      eintrag = zuoft.size();
      zuoft.push_back({stelle, wort, alsWort});
    }
    zuoft[eintrag].getippt.append(getippt, eingetragen);
    zuoft[eintrag].alsWort = alsWort;
    eingetragen = getippt.size();
  }
};

// The text of a step that reads its input from front to back and writes only
// behind its reading place: what lies before the reading place p is final
// and stands in `aus`; the input from `q` on is still to come. Inserting "at
// p" appends to `aus`, so the step costs the length of its result, however
// many insertions it makes. The input may change ahead of p (a mark read
// becomes blanks).
class Schrittext {
 public:
  explicit Schrittext(std::string eingabe) : s(std::move(eingabe)) { aus.reserve(s.size() + s.size() / 4 + 16); }

  // The input up to p into the result.
  void Nachziehen(std::size_t p) {
    aus.append(s, q, p - q);
    q = p;
  }
  // The place in the text as it would stand after the insertions so far.
  std::size_t Stelle(std::size_t p) const { return aus.size() + (p - q); }
  // Text inserted at p.
  void Einfuegen(std::size_t p, std::string_view text) {
    Nachziehen(p);
    aus.append(text);
  }
  std::string Ergebnis() {
    Nachziehen(s.size());
    return std::move(aus);
  }

  std::string s;    // the input, ahead of p as the readers change it
  std::string aus;  // the result before p
  std::size_t q = 0;
};

// Compact notation, before the codes are read: every "wsg" and "wsa" (case
// ignored) stands apart as " wsg " and " wsa ". Doing both in one pass gives
// the same text as one after the other: neither replacement can make or
// break the other's word.
std::string WsgWsaFreistellen(const std::string& s) {
  std::string ergebnis;
  std::size_t von = 0;
  for (std::size_t i = 0; i + 3 <= s.size(); ++i) {
    if ((s[i] != 'w' && s[i] != 'W') || (s[i + 1] != 's' && s[i + 1] != 'S')) continue;
    const char dritter = plattform::KleinZeichen(s[i + 2]);
    if (dritter != 'g' && dritter != 'a') continue;
    if (ergebnis.empty()) ergebnis.reserve(s.size() + 8);
    ergebnis.append(s, von, i - von);
    ergebnis += dritter == 'g' ? " wsg " : " wsa ";
    von = i + 3;
    i += 2;
  }
  if (von == 0) return s;
  ergebnis.append(s, von, std::string::npos);
  return ergebnis;
}

// The bracketed texts: cuts the first `auf`...`zu` pair out of the text.
std::string KlammerAusschneiden(std::string& text, char auf, char zu) {
  const std::size_t a = text.find(auf);
  const std::size_t z = text.find(zu);
  if (a == std::string::npos || z == std::string::npos || z < a) return {};
  std::string inhalt = text.substr(a + 1, z - a - 1);
  text.erase(a, z - a + 1);
  return inhalt;
}

// Separators become blanks or words of their own; runs of blanks
// shrink to one blank. The places of the repetitions past the limit move
// with the text. A repetition mark that begins a word is one that no step
// before carried out (those became blanks): it stays, "*" too (also glued
// to the end of a word) and "#" with a count right behind it, and so do the
// marks in the word it begins, up to the next blank or other separator;
// that word is no code, and `streuner` gets its places in the result, in
// order. A "#" without a count is a blank.
std::string TrennerErsetzen(const std::string& s, std::vector<Zuoft>& zuoft, std::vector<std::size_t>& streuner) {
  std::string aus;
  aus.reserve(s.size() + s.size() / 2);
  const auto anfuegen = [&](std::string_view teil) {
    for (char c : teil) {
      if (c == ' ' && !aus.empty() && aus.back() == ' ') continue;
      aus += c;
    }
  };
  std::size_t naechste = 0;
  bool imStreuner = false;  // in a word a mark begins: its marks stay
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    bool bleibt = false;  // the character itself stands in the result
    if (imStreuner && EndetStreuner(c)) imStreuner = false;
    const bool wortanfang = aus.empty() || static_cast<unsigned char>(aus.back()) <= 32;
    if (kWiederholung(c) && (wortanfang || c == '*') && !RauteOhneZaehler(s, i)) {
      // A mark nothing carried out, at the beginning of a word; a "*" glued
      // to the end of a word begins one as well.
      if (!wortanfang) anfuegen(" ");
      streuner.push_back(aus.size());
      imStreuner = true;
      bleibt = true;
    } else if (imStreuner) {
      bleibt = true;
    } else {
      switch (c) {
        case ' ': case ',': case ':': case '#': case '!': case ';': case '_': anfuegen(" "); break;
        case '-': anfuegen(" - "); break;
        case '?': anfuegen(" ? "); break;
        case '*': anfuegen(" * "); break;
        case '\x80': anfuegen(" = "); break;  // the euro sign
        case '&': case '/': anfuegen(" "); bleibt = true; break;
        default: bleibt = true;
      }
    }
    // A repetition's word begins with a character that stays.
    for (; naechste < zuoft.size() && zuoft[naechste].stelle <= i; ++naechste) {
      zuoft[naechste].stelle = zuoft[naechste].stelle == i && bleibt ? aus.size() : std::string::npos;
    }
    if (bleibt) aus += c;
  }
  for (; naechste < zuoft.size(); ++naechste) zuoft[naechste].stelle = std::string::npos;
  return aus;
}

// The words of the text, one after the other, with their places: the
// stretches between blanks, commas and the other characters with the codes
// 1 to 32; a NUL ends the text. A quote is a character like any other: it
// never joins words, so that no word (an option, the rule basis) hides in a
// code.
class Wortleser {
 public:
  explicit Wortleser(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

  bool Naechstes(std::string_view& wort, std::size_t& anfang) {
    while (pos_ < text_.size() && Trennt(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return false;
    anfang = pos_;
    while (pos_ < text_.size() && !Trennt(text_[pos_])) ++pos_;
    wort = text_.substr(anfang, pos_ - anfang);
    return true;
  }

 private:
  static bool Trennt(char c) {
    const auto b = static_cast<unsigned char>(c);
    return c == ',' || (b >= 1 && b <= 32);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// A multi-tooth word: "1234" stands for the teeth 12, 13 and 14.
bool IstMehrzahnwort(std::string_view w) {
  if (w.size() < 3 || !kMehrzahnErster(w[0])) return false;
  return std::all_of(w.begin() + 1, w.end(), kZahnWeitere);
}

// The tooth word of a quadrant digit "1".."4" and a tooth digit "1".."8", a
// text that lives as long as the program.
std::string_view Zahnwort(char quadrant, char zahn) {
  static constexpr std::array<char, 4 * 8 * 2> kZahnwoerter = [] {
    std::array<char, 4 * 8 * 2> t{};
    for (int q = 0; q < 4; ++q) {
      for (int z = 0; z < 8; ++z) {
        t[static_cast<std::size_t>((q * 8 + z) * 2)] = static_cast<char>('1' + q);
        t[static_cast<std::size_t>((q * 8 + z) * 2 + 1)] = static_cast<char>('1' + z);
      }
    }
    return t;
  }();
  return {kZahnwoerter.data() + ((quadrant - '1') * 8 + (zahn - '1')) * 2, 2};
}

// The five code lines of one group, in the order of Tkomplett.
struct Kodezeilen {
  std::array<std::vector<std::string>, 5> zeilen;  // bef, ter, lab, auf, rep
  // Beside each word: the repetition past the limit it stood with, as
  // typed, or nothing.
  std::array<std::vector<std::string>, 5> zuoft;
  // Beside each word: whether it is a mark no code stood before.
  std::array<std::vector<bool>, 5> unlesbar;
  // The line of the word sorted in last, or none.
  int letzte = -1;
};

enum Liste { kBef = 0, kTer = 1, kLab = 2, kAuf = 3, kRep = 4 };
static_assert(static_cast<int>(Eingabeliste::reparatur) == kRep, "the lists in the order of Tkomplett");

// The characters that lower-casing (upper-casing) leaves as they are.
std::array<bool, 256> Fixpunkte(char (*falten)(char)) {
  std::array<bool, 256> bleibt{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    bleibt[static_cast<std::size_t>(b)] = falten(c) == c;
  }
  return bleibt;
}

// Sorts one word of a group's code part into its code line, with the
// repetition past the limit it stood with (empty for none) and whether it is
// a mark no code stood before.
void WortEinsortieren(std::string_view wort, std::string_view zuoft, bool unlesbar, Kodezeilen& k) {
  auto ablegen = [&](Liste l, std::string_view w) {
    // Distribution places no more words of a line than a jaw has teeth and
    // names the first it cannot place; the others are not kept.
    if (w.empty() || k.zeilen[l].size() > static_cast<std::size_t>(kPositionen)) return;
    k.zeilen[l].emplace_back(w);
    k.unlesbar[l].push_back(unlesbar);
    k.letzte = l;
    // The prefix is no part of the wish, as typed or not.
    k.zuoft[l].emplace_back(zuoft.empty() || l < kLab || zuoft[0] != wort[0] ? zuoft : zuoft.substr(1));
  };
  if (wort[0] == '&') return ablegen(kLab, wort.substr(1));
  if (wort[0] == '/') return ablegen(kAuf, wort.substr(1));
  if (wort[0] == '>') return ablegen(kRep, wort.substr(1));
  static const std::array<bool, 256> kBleibtKlein = Fixpunkte(plattform::KleinZeichen);
  static const std::array<bool, 256> kBleibtGross = Fixpunkte(plattform::GrossZeichen);
  const auto unveraendert = [&](const std::array<bool, 256>& bleibt) {
    return std::all_of(wort.begin(), wort.end(), [&](char c) { return bleibt[static_cast<unsigned char>(c)]; });
  };
  if (unveraendert(kBleibtKlein)) return ablegen(kBef, wort);
  if (unveraendert(kBleibtGross)) return ablegen(kTer, wort);
  // A word of mixed case ("Bv", "qE") is no code; it goes to the line of its
  // first letter, so that the check of the codes names it as typed.
  const auto ersterBuchstabe = std::find_if(wort.begin(), wort.end(), [&](char c) {
    return !kBleibtKlein[static_cast<unsigned char>(c)] || !kBleibtGross[static_cast<unsigned char>(c)];
  });
  ablegen(kBleibtGross[static_cast<unsigned char>(*ersterBuchstabe)] ? kTer : kBef, wort);
}

// The lists being filled, with the repair words each position holds so far
// and the words replaced there so far, per list (a line of many groups must
// not search its entries again and again).
struct Verteilung {
  Tkomplett komplett;
  std::array<std::unordered_set<std::string>, kPositionen + 1> reparaturwoerter;
  std::array<std::array<std::unordered_set<std::string>, kPositionen + 1>, kRep> verdeckt;
};

// Distribution of one word to one position: replaces, or for repairs appends
// once. A word replaced by another is handed out, once per position and
// list.
void Eintragen(Verteilung& v, Liste l, int p, const std::string& wort, std::vector<Ueberlauf>& ueberlauf) {
  TPlaneingabe* listen[] = {&v.komplett.bef, &v.komplett.ter, &v.komplett.lab, &v.komplett.auf, &v.komplett.rep};
  std::string& eintrag = (*listen[l])[p];
  if (l != kRep) {
    if (!EintragIstLeer(eintrag) && eintrag != wort &&
        v.verdeckt[static_cast<std::size_t>(l)][static_cast<std::size_t>(p)].insert(eintrag).second) {
      ueberlauf.push_back({p, static_cast<Eingabeliste>(l), eintrag, Ueberlaufart::verdeckt});
    }
    eintrag = wort;
  } else if (v.reparaturwoerter[static_cast<std::size_t>(p)].insert(wort).second) {
    if (!eintrag.empty()) eintrag += ' ';
    eintrag += wort;
  }
}

// Distribution of one group's code lines to its positions; a word that would
// go past the last tooth of the jaw, and a word that stood with a repetition
// past the limit, is handed out in `ueberlauf`.
void Verteilen(const Positionsstapel& positionen, const Kodezeilen& k, Verteilung& komplett,
               std::vector<Ueberlauf>& ueberlauf) {
  for (int l = kBef; l <= kRep; ++l) {
    const auto& woerter = k.zeilen[static_cast<std::size_t>(l)];
    const auto& zuoft = k.zuoft[static_cast<std::size_t>(l)];
    const auto& unlesbar = k.unlesbar[static_cast<std::size_t>(l)];
    if (woerter.empty()) continue;
    // A word that is a mark no code stood before is named where it stands.
    const auto eintragen = [&](int p, std::size_t i) {
      Eintragen(komplett, static_cast<Liste>(l), p, woerter[i], ueberlauf);
      if (unlesbar[i]) ueberlauf.push_back({p, static_cast<Eingabeliste>(l), woerter[i], Ueberlaufart::unlesbar});
    };
    // One position: the first word goes to it. Several positions: each gets
    // the first word. The further words follow the position, or the highest
    // of the positions.
    int von = 0;
    for (int p : positionen) {
      eintragen(p, 0);
      von = std::max(von, p);
    }
    const auto zuOft = [&](std::size_t i) {
      if (zuoft[i].empty()) return;
      ueberlauf.push_back({von, static_cast<Eingabeliste>(l), zuoft[i], Ueberlaufart::wiederholung});
    };
    zuOft(0);
    // The further words, up to the last tooth of the jaw.
    const int ende = von <= kOberkieferEnde ? kOberkieferEnde : kPositionen;
    for (std::size_t i = 1; i < woerter.size(); ++i) {
      if (i > static_cast<std::size_t>(ende - von)) {
        if (zuoft[i].empty()) {
          ueberlauf.push_back({von, static_cast<Eingabeliste>(l), woerter[i]});
        } else {
          zuOft(i);
        }
        break;
      }
      eintragen(von + static_cast<int>(i), i);
      zuOft(i);
    }
  }
}

// The groups of a line, fed word by word: a run of tooth words, then a run
// of other words. A group's tooth part is its tooth words joined by ",",
// ",-," becoming "-"; its other words are sorted into its code lines. Each
// group is distributed when the next begins, and the last at the end; a
// group whose tooth part does not parse is handed out instead.
class Gruppierung {
 public:
  void Zahnwort(std::string_view wort) {
    if (inKodes_) Abschliessen();
    if (!zaehne_.empty()) zaehne_ += ',';
    zaehne_ += wort;
    // The teeth as typed: "-" joins its neighbours, other words stand
    // apart by ",".
    if (!getippt_.empty() && getippt_.back() != '-' && wort != "-") getippt_ += ',';
    getippt_ += wort;
  }
  // A word of the group's codes. A mark that nothing carried out right
  // behind a code of the group ("36 f.", "36 f .", "36 K*") is that code's
  // mark without its count: it joins the code's word, which stands as typed
  // at its tooth and is named there ("f.").
  void Kodewort(std::string_view wort, std::string_view zuoft, bool unlesbar) {
    // A number right behind a "-" that ends the teeth is typed as the end of
    // the range ("17-19"); only a group that cannot be read shows it.
    if (!inKodes_ && getippt_.ends_with('-') && wort[0] >= '0' && wort[0] <= '9') getippt_ += wort;
    inKodes_ = true;
    if (unlesbar && kodes_.letzte >= 0) {
      const auto l = static_cast<std::size_t>(kodes_.letzte);
      kodes_.zeilen[l].back() += wort;
      kodes_.unlesbar[l].back() = true;
      return;
    }
    WortEinsortieren(wort, zuoft, unlesbar, kodes_);
  }
  // A group whose teeth cannot be read ("17-15-13", "17-", "-17") places
  // none of its words: it is handed out with its teeth as typed.
  void Abschliessen() {
    zaehne_ = AllesErsetzen(zaehne_, ",-,", "-");
    positionen_.clear();
    if (ZahnlisteZuPositionen(zaehne_, positionen_, fehler_) && !positionen_.empty()) {
      Verteilen(positionen_, kodes_, verteilung, ueberlauf);
    } else {
      ueberlauf.push_back({0, Eingabeliste::befund, getippt_, Ueberlaufart::zahnangabe});
    }
    zaehne_.clear();
    getippt_.clear();
    for (auto& zeile : kodes_.zeilen) zeile.clear();
    for (auto& zeile : kodes_.zuoft) zeile.clear();
    for (auto& zeile : kodes_.unlesbar) zeile.clear();
    kodes_.letzte = -1;
    inKodes_ = false;
  }

  Verteilung verteilung;
  std::vector<Ueberlauf> ueberlauf;

 private:
  std::string zaehne_;
  std::string getippt_;
  Kodezeilen kodes_;
  bool inKodes_ = false;
  Positionsstapel positionen_;
  std::string fehler_;
};

// A list as its Zahnreihe text. A word that begins with a double quote is
// written in quotes, its quotes doubled, so that the comma text reads it back
// as it stands instead of running to the next quote.
std::string ListeVerbinden(TPlaneingabe liste, char fueller) {
  for (std::string& eintrag : liste) {
    if (eintrag.starts_with('"')) eintrag = '"' + AllesErsetzen(eintrag, "\"", "\"\"") + '"';
  }
  return ZahnreiheVerbinden(liste, fueller);
}

void LeereListenSchreiben(Eingabeteile& teile) {
  const Tplan leer;
  teile.ueberlauf.clear();
  teile.befund = ZahnreiheVerbinden(leer, '.');
  teile.therapie = ZahnreiheVerbinden(leer, '+');
  teile.labor = teile.therapie;
  teile.aufbau = teile.therapie;
  teile.reparatur = teile.therapie;
}

// KompaktnotationTrennen, handing out the repetitions past the limit in the
// order of the text, each with the place of its word in the result.
std::string KompaktnotationTrennenMit(std::string_view text, std::vector<Zuoft>& zuoft) {
  // Words that are never split.
  const std::string eingabe = Getrimmt(text);
  if (eingabe.empty() || plattform::GleichOhneFall(eingabe, "24a") || plattform::GleichOhneFall(eingabe, "24b")) {
    return eingabe;
  }
  // Only a line that begins with a tooth group is compact notation. Option
  // and profile words before it ("+reduz 16 ww", "mehr.j 16 ww") are taken
  // out of the line with the words, so the groups begin behind them; they
  // stay as typed. A word that begins with a tooth group ("45f.j") is the
  // first group.
  std::size_t p = 0;
  const auto wortVorDenGruppen = [&] {
    if (eingabe[p] == '+' || eingabe[p] == '@') return true;
    std::size_t zahn = p;
    return ProfilwortFolgt(eingabe, p) && !ZahnanfangLesen(eingabe, zahn);
  };
  while (p < eingabe.size() && wortVorDenGruppen()) {
    p = Wortende(eingabe, p);
    while (p < eingabe.size() && IstTrenner(eingabe[p])) ++p;
  }
  const std::size_t vorn = p;
  if (!ZahnanfangLesen(eingabe, p)) return eingabe;
  // A blank after the first tooth group; "wsg" and "wsa" stand apart behind
  // the words before it (the tooth group before p holds neither).
  std::string anfang = eingabe;
  if (p < anfang.size() && anfang[p] != ' ') anfang.insert(p++, 1, ' ');
  Schrittext t(vorn == 0 ? WsgWsaFreistellen(anfang) : anfang.substr(0, vorn) + WsgWsaFreistellen(anfang.substr(vorn)));
  const std::string& s = t.s;
  // Passes over finding codes, one repetition and tooth groups, until a
  // pass makes no progress.
  int kuerzel = 0;
  int streuner = 0;
  // The end of the last code read, as its place in the result, and how often
  // its word stands so far.
  std::size_t letzterBis = 0;
  int exemplare = 0;
  // The word of the last code, read when a mark needs it, and whether it
  // holds characters that begin no word.
  std::string letzter;
  bool letzterFremd = false;
  bool letzterGelesen = false;
  const auto wortDesKuerzels = [&]() -> const std::string& {
    if (!letzterGelesen) {
      letzter = WortVor(t.aus, letzterBis);
      letzterFremd = HatFremdzeichen(letzter);
    }
    letzterGelesen = true;
    return letzter;
  };
  Markenkette kette;
  // Reading has gone on behind a word that began nothing the notation reads,
  // or began behind option or profile words. From there on a profile word is
  // passed over whole ("16 K 45 t.2 12.n"), as it stood before.
  bool hinterFremdwort = vorn > 0;
  const auto profilwort = [&] { return hinterFremdwort && ProfilwortFolgt(s, p); };
  // A pass that moves the reading place on makes progress: the result before
  // it only grows behind it, except where a typed word drops its copies.
  std::size_t m = 0;
  do {
    m = p;
    while (!profilwort() && BefundkuerzelLesen(s, p)) {
      ++kuerzel;
      // Characters that begin no word stay with the code ("f\"").
      while (p < s.size() && GehoertZumWort(s[p])) ++p;
      t.Nachziehen(p);
      letzterBis = t.aus.size();
      letzterGelesen = false;
      exemplare = 1;
      kette.Neu();
      if (p < s.size() && s[p] != ' ') t.aus.push_back(' ');
    }
    Marke marke;
    std::size_t raute = p;
    while (raute < s.size() && s[raute] == ' ') ++raute;
    if (!kette.direkt && raute < s.size() && RauteOhneZaehler(s, raute)) {
      // A "#" without a count where no code of the group stands before it
      // is a blank: a count behind it repeats no code of another group.
      p = raute + 1;
    } else if (!kette.direkt && StreunerLesen(s, p)) {
      // A mark right behind a group's teeth (or before any code) repeats no
      // code of another group and reads no count behind blanks: it stays as
      // typed, a word that is no code, and reading goes on behind it. The
      // line is compact notation all the same, unless the mark stands behind
      // a word that began nothing (as "36K .3", which is no line of groups).
      if (!hinterFremdwort) ++streuner;
    } else if (MarkeLesen(s, p, marke)) {
      std::size_t bis = marke.ende;
      const bool zuViel = ZaehlerLaeuftWeiter(s, marke, bis);
      const std::size_t ende = HinterFremdzeichen(s, bis);
      wortDesKuerzels();
      const bool fremd = ende > bis || letzterFremd;
      if (kette.direkt && !wortDesKuerzels().empty()) kette.Dazu(s, marke, ende);
      if (kette.direkt && !letzter.empty() && (zuViel || fremd || kette.eintrag != std::string::npos)) {
        // The word and its marks as typed stand once, at the word's place:
        // a count past the limit is handed out, glued characters make the
        // whole one word that is no code. Further marks join it.
        kette.alsWort = kette.alsWort || fremd;
        kette.Eintragen(letzterBis - letzter.size(), letzter, zuoft, t.aus);
        Blanken(t.s, marke.stelle, ende);
        p = ende;
        exemplare = 1;
        continue;
      }
      if (zuViel && !wortDesKuerzels().empty()) {
        // A count past the limit: the word stands once; the repetition as
        // typed is handed out. Reading goes on behind the count.
        zuoft.push_back(ZuoftAus(letzterBis - letzter.size(), letzter, s, marke, bis));
        Blanken(t.s, marke.stelle, bis);
        p = bis;
      } else {
        Blanken(t.s, marke.stelle, marke.ende);
        // The word of the last code, with any letters before it that began
        // no code of their own ("pkw", "wbh", "sx"); marks that follow one
        // another ("f.3.2") add to the same word, to 39 in all.
        const int dazu = exemplare >= kMeisteExemplare || wortDesKuerzels().empty()
                             ? 0
                             : std::min(marke.anzahl - 1, kMeisteExemplare - exemplare);
        if (dazu > 0) {
          // The copies are text as typed: reading goes on behind them, with
          // the next pass.
          exemplare += dazu;
          t.Nachziehen(p);
          if (kette.direkt && kette.kopienAb == std::string::npos) kette.kopienAb = t.aus.size();
          for (int i = 0; i < dazu; ++i) t.aus.append(letzter).push_back(' ');
          continue;
        }
      }
    }
    // Tooth groups. A mark behind them is read by the next pass, not skipped
    // as if it led to a tooth.
    for (std::size_t vor = p;; vor = p) {
      if (!profilwort() && ZahnanfangLesen(s, p)) {
        kette.direkt = false;
        if (p < s.size() && s[p] != ' ') t.Einfuegen(p, " ");
        continue;
      }
      if (!kette.direkt && MarkeFolgt(s, vor)) p = vor;
      break;
    }
    // A word that begins no code, no mark and no tooth group (a therapy, a
    // wish, an option, a word that is no code) stays as it is, and reading
    // goes on behind it: a later group is read alike whatever groups stand
    // before it ("16 K 45 t.2" as "45 t.2"). A mark behind that word
    // repeats no finding.
    if (p == m && p < s.size()) {
      p = HinterFremdwort(s, p);
      kette.direkt = false;
      hinterFremdwort = true;
    }
  } while (p < s.size() && p != m);
  // Without any finding code or stray mark the line is left as it was.
  return kuerzel > 0 || streuner > 0 ? t.Ergebnis() : eingabe;
}

// TherapienWiederholen on the result of KompaktnotationTrennenMit: its
// repetitions past the limit move with the text, and those found here join
// them in the order of the text.
std::string TherapienWiederholenMit(std::string_view text, std::vector<Zuoft>& zuoft) {
  // The repetitions found before stand in `text`; they move with the text.
  const std::string_view getrimmt = OhneRand(text);
  const std::string eingabe(getrimmt);
  const std::size_t vorn = static_cast<std::size_t>(getrimmt.data() - text.data());
  for (Zuoft& z : zuoft) z.stelle -= std::min(z.stelle, vorn);
  std::size_t verschoben = 0;
  Schrittext t(eingabe);
  const std::string& s = t.s;
  const auto nachziehen = [&](std::size_t bis) {
    for (; verschoben < zuoft.size() && zuoft[verschoben].stelle < bis; ++verschoben) {
      zuoft[verschoben].stelle = t.aus.size() + (zuoft[verschoben].stelle - t.q);
    }
    t.Nachziehen(bis);
  };
  std::vector<Zuoft> neue;
  int woerter = 0;
  std::size_t p = 0;
  std::size_t start = 0;
  do {
    while (p < s.size() && !kTherapieAnfang(s[p])) ++p;
    start = p;
    if (!TherapiekuerzelLesen(s, p)) continue;
    ++woerter;
    // The rest of the word belongs to it ("SKIZ"): a repetition mark after
    // the word repeats the whole word.
    while (p < s.size() && !kWortgrenze(s[p]) && !kWortanfang(s[p]) && !kWiederholung(s[p])) ++p;
    nachziehen(p);
    const std::size_t letzterBis = t.aus.size();
    const std::string letzter = WortVor(t.aus, letzterBis);
    const bool wortFremd = HatFremdzeichen(letzter);
    // The teeth "OK" and "UK" (in any case) are no therapy: a mark behind
    // them has no code before it and stays for the words.
    if (IstZahnangabe(letzter)) continue;
    // The marks behind the word, one after the other: their copies add up,
    // to 39 in all ("K.3.2" is four times "K").
    Markenkette kette;
    kette.Neu();
    int exemplare = 1;
    Marke marke;
    while (MarkeLesen(s, p, marke)) {
      std::size_t bis = marke.ende;
      const bool zuViel = ZaehlerLaeuftWeiter(s, marke, bis);
      const std::size_t ende = HinterFremdzeichen(s, bis);
      kette.Dazu(s, marke, ende);
      if (zuViel || ende > bis || wortFremd || kette.eintrag != std::string::npos) {
        // The word and its marks as typed stand once: a count past the
        // limit is handed out, glued characters make the whole one word
        // that is no code.
        kette.alsWort = kette.alsWort || ende > bis || wortFremd;
        kette.Eintragen(letzterBis - letzter.size(), letzter, neue, t.aus);
        Blanken(t.s, marke.stelle, ende);
        p = ende;
        exemplare = 1;
        continue;
      }
      Blanken(t.s, marke.stelle, marke.ende);
      nachziehen(p);
      const int dazu = std::min(marke.anzahl - 1, kMeisteExemplare - exemplare);
      if (dazu > 0 && kette.kopienAb == std::string::npos) kette.kopienAb = t.aus.size();
      for (int i = 0; i < dazu; ++i) t.aus.append(letzter).push_back(' ');
      exemplare += dazu;
    }
  } while (p < s.size() && p != start);
  if (woerter == 0) return eingabe;
  nachziehen(s.size());
  // The repetitions of both steps in the order of the text.
  const std::size_t alte = zuoft.size();
  zuoft.insert(zuoft.end(), std::make_move_iterator(neue.begin()), std::make_move_iterator(neue.end()));
  std::inplace_merge(zuoft.begin(), zuoft.begin() + static_cast<std::ptrdiff_t>(alte), zuoft.end(),
                     [](const Zuoft& a, const Zuoft& b) { return a.stelle < b.stelle; });
  return std::move(t.aus);
}

}  // namespace

// ---------------------------------------------------------------------------

bool IstZahnangabe(std::string_view wort) {
  if (wort == "-") return true;
  if (wort.size() != 2) return false;
  if (kMehrzahnErster(wort[0]) && kZahnWeitere(wort[1])) return true;
  return IstWortOhneFall(wort, 'o', 'k') || IstWortOhneFall(wort, 'u', 'k');
}

bool IstBefundkuerzel(std::string_view wort) {
  return std::find(kBefundkuerzel.begin(), kBefundkuerzel.end(), wort) != kBefundkuerzel.end();
}

bool IstTherapiekuerzel(std::string_view wort) {
  return std::find(kTherapiekuerzel.begin(), kTherapiekuerzel.end(), wort) != kTherapiekuerzel.end();
}

std::string BefundkuerzelVereinfachen(std::string_view kuerzel) {
  struct Paar { std::string_view von, nach; };
  static constexpr Paar kPaare[] = {{"bw", "b"},  {"sb", "b"},  {"sbw", "b"}, {"pkw", "pw"}, {"se", "e"},
                                    {"sk", "i"},  {"so", "i"},  {"st", "i"},  {"sew", "ew"}, {"skw", "sw"},
                                    {"sow", "sw"}, {"stw", "sw"}};
  for (const auto& paar : kPaare) {
    if (paar.von == kuerzel) return std::string(paar.nach);
  }
  return std::string(kuerzel);
}

bool ZahnanfangLesen(std::string_view s, std::size_t& p) {
  while (p < s.size() && kZahnTrenner(s[p])) ++p;
  if (p >= s.size()) return false;
  if (!kZahnErster(s[p])) return false;
  ++p;
  if (p >= s.size() || !kZahnZweiter(s[p])) return false;
  ++p;
  while (p < s.size() && kZahnWeitere(s[p])) ++p;
  return true;
}

bool BefundkuerzelLesen(std::string_view s, std::size_t& p) {
  // Blanks before the code.
  while (p < s.size() && s[p] == ' ') ++p;
  if (p >= s.size()) return false;
  // The first letter.
  const char c = s[p];
  const Befundbuchstabe* b = BefundbuchstabeSuchen(c);
  if (b == nullptr) return false;
  // A letter that always stands alone.
  ++p;
  if (b->zweite.empty()) return true;
  // End of the text after the first letter.
  if (p >= s.size()) return b->allein;
  // No second letter follows.
  const char c2 = s[p];
  if (c2 == ' ' || !In(b->zweite, c2)) return b->allein;
  // "kww": the letter stands alone and "ww" follows (but "kwww" is "kw", "ww").
  if (c2 == 'w' && p + 1 < s.size() && s[p + 1] == 'w' && (p + 2 >= s.size() || s[p + 2] != 'w')) return true;
  // The second letter.
  ++p;
  // "wsk", "wsg", "wsa".
  if (c2 == 's' && p < s.size() && In("kga", s[p])) ++p;
  // The root posts "wb" and "wbh".
  if (c == 'w' && c2 == 'b') {
    if (p < s.size() && s[p] == 'h') ++p;
    return true;
  }
  // "abw".
  if (c2 == 'b' && p < s.size() && s[p] == 'w') ++p;
  // "sbw", "sew", "skw", "sow", "stw".
  if (c == 's' && p < s.size() && s[p] == 'w') ++p;
  return true;
}

bool WiederholungLesen(std::string& s, std::size_t& p, int& anzahl) {
  Marke marke;
  if (!MarkeLesen(s, p, marke)) return false;
  Blanken(s, marke.stelle, marke.ende);
  anzahl = marke.anzahl;
  return true;
}

bool TherapiekuerzelLesen(std::string_view s, std::size_t& p) {
  while (p < s.size() && kZahnTrenner(s[p])) ++p;
  if (p >= s.size() || !kTherapieAnfang(s[p])) return false;
  ++p;
  while (p < s.size() && kTherapieFolge(s[p])) ++p;
  return true;
}

std::string KompaktnotationTrennen(std::string_view text) {
  std::vector<Zuoft> zuoft;
  return KompaktnotationTrennenMit(text, zuoft);
}

std::string TherapienWiederholen(std::string_view text) {
  std::vector<Zuoft> zuoft;
  return TherapienWiederholenMit(text, zuoft);
}

bool EingabeZerlegen(std::string_view eingabe, bool gAlsPlus, Eingabeteile& teile) {
  // A blank line: empty lists, nothing else.
  if (IstLeer(eingabe)) {
    LeereListenSchreiben(teile);
    return true;
  }

  // The bracketed texts, braces first.
  std::string text(eingabe);
  teile.geschweift = KlammerAusschneiden(text, '{', '}');
  teile.kode = KlammerAusschneiden(text, '(', ')');
  teile.eckig = KlammerAusschneiden(text, '[', ']');

  // Compact notation, then therapy repetitions; a repetition past the limit
  // of its mark leaves its word once and is named with it.
  std::vector<Zuoft> zuoft;
  text = TherapienWiederholenMit(KompaktnotationTrennenMit(text, zuoft), zuoft);

  // Separators.
  std::vector<std::size_t> streuner;
  text = TrennerErsetzen(text, zuoft, streuner);

  // Words, read in place in the text. Multi-tooth words (only when there
  // are at least two words), unless a price ("=") stands before them. Option
  // words and profile words are taken out. Grouping, only when the first
  // other word is a tooth word other than "-". A repetition past the limit
  // goes with the word it begins with.
  std::string_view w;
  std::size_t anfang = 0;
  const bool mehrzahnwoerter = [&] {
    Wortleser zwei(text);
    return zwei.Naechstes(w, anfang) && zwei.Naechstes(w, anfang);
  }();
  enum class Gruppen { offen, ja, nein } gruppen = Gruppen::offen;
  Gruppierung gruppierung;
  const auto behalten = [&](std::string_view wort, std::string_view zuoftWort, bool unlesbar) {
    if (gruppen == Gruppen::offen) gruppen = IstZahnangabe(wort) && wort != "-" ? Gruppen::ja : Gruppen::nein;
    if (gruppen == Gruppen::nein) return;
    if (IstZahnangabe(wort)) {
      gruppierung.Zahnwort(wort);
    } else {
      gruppierung.Kodewort(wort, zuoftWort, unlesbar);
    }
  };
  std::string optionen;
  Ttextfeld profil;
  bool nachPreis = false;  // the word before is "="
  std::size_t z = 0;
  std::size_t st = 0;
  for (Wortleser woerter(text); woerter.Naechstes(w, anfang);) {
    const bool preis = nachPreis;
    nachPreis = w == "=";
    if (mehrzahnwoerter && !preis && IstMehrzahnwort(w)) {
      for (std::size_t j = 1; j < w.size(); ++j) behalten(Zahnwort(w[0], w[j]), {}, false);
    } else if (w[0] == '+' || w[0] == '@') {
      optionen += w;
      optionen += "\r\n";
    } else if (IstProfilwort(w)) {
      profil.emplace_back(w);
    } else {
      while (z < zuoft.size() && zuoft[z].stelle < anfang) ++z;
      const bool mitZuoft = z < zuoft.size() && zuoft[z].stelle == anfang;
      while (st < streuner.size() && streuner[st] < anfang) ++st;
      const bool unlesbar = st < streuner.size() && streuner[st] == anfang;
      if (mitZuoft && zuoft[z].alsWort) {
        // A word that is no code, with its marks: it stands as typed.
        behalten(zuoft[z].getippt, {}, false);
      } else {
        behalten(w, mitZuoft ? std::string_view(zuoft[z].getippt) : std::string_view(), unlesbar);
      }
    }
  }
  teile.optionen = std::move(optionen);
  teile.profil = KommaTextQuotiertVerbinden(profil);
  if (gruppen != Gruppen::ja) return !IstLeer(teile.geschweift);
  gruppierung.Abschliessen();
  teile.ueberlauf = std::move(gruppierung.ueberlauf);
  Tkomplett& komplett = gruppierung.verteilung.komplett;

  // "l" is the closed gap ")("; "g" becomes "+" or nothing.
  for (std::string& e : komplett.bef) {
    if (e.size() == 1 && plattform::KleinZeichen(e[0]) == 'l') {
      e = ")(";
    } else if (e == "g") {
      e = gAlsPlus ? "+" : "";
    }
  }

  // The five Zahnreihe texts.
  teile.befund = ListeVerbinden(std::move(komplett.bef), '.');
  teile.therapie = ListeVerbinden(std::move(komplett.ter), '+');
  teile.labor = ListeVerbinden(std::move(komplett.lab), '+');
  teile.aufbau = ListeVerbinden(std::move(komplett.auf), '+');
  teile.reparatur = ListeVerbinden(std::move(komplett.rep), '+');
  return true;
}

Ttextfeld Optionszeilen(std::string_view optionstext) {
  Ttextfeld zeilen;
  for (const std::string& zeile : TextTeilenAn(optionstext, '\n')) {
    std::string z = Getrimmt(zeile);
    if (!z.empty()) zeilen.push_back(std::move(z));
  }
  return zeilen;
}

bool HasOption(const Ttextfeld& optionszeilen, std::string_view wort) {
  const std::string gesucht = "+" + std::string(wort);
  for (const std::string& zeile : optionszeilen) {
    if (plattform::BeginntMitOhneFall(zeile, gesucht)) return true;
  }
  return false;
}

bool HasOption(std::string_view optionstext, std::string_view wort) {
  return HasOption(Optionszeilen(optionstext), wort);
}
