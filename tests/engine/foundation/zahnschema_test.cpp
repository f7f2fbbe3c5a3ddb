/*
 * Checks the engine's tooth numbering: the conversions between two-digit tooth numbers, positions
 * 1–32, slots 1–52 (33–52 for the teeth 51–85) and jaw positions 1–16, plus the parsing,
 * normalising, marking and counting of tooth lists and the 32-item rows kept in a Tplan. Small
 * helpers build marking masks with places counted from 1 and turn stacks into int vectors for
 * comparison. The normal-form memo lives in the engine state, so the tests that use it reset that
 * state before and after. A reference parser in the namespace referenz is run against the real
 * parser on every list of up to four pieces. The real parser must match it in places, verdict and
 * offending item.
 */
#include "engine/foundation/zahnschema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/kollation.h"

namespace {

// Places count from 1: Maske(5, {2}) gives " X   ". Every other place stays blank.
std::string Maske(int laenge, std::initializer_list<int> plaetze, char zeichen = 'X') {
  std::string m(static_cast<std::size_t>(laenge), ' ');
  for (int p : plaetze) m[static_cast<std::size_t>(p - 1)] = zeichen;
  return m;
}

// Marks each range from a to b inclusive: MaskeBereiche(5, {{2, 3}}) gives " XX  ".
std::string MaskeBereiche(int laenge, std::initializer_list<std::pair<int, int>> bereiche) {
  std::string m(static_cast<std::size_t>(laenge), ' ');
  for (auto [a, b] : bereiche) {
    for (int p = a; p <= b; ++p) m[static_cast<std::size_t>(p - 1)] = 'X';
  }
  return m;
}

// Copies a stack's entries, in stack order, into plain ints so two stacks compare and print as
// vectors.
std::vector<int> Zahlen(const Positionsstapel& s) { return {s.begin(), s.end()}; }
std::vector<int> Zahlen(const Stellenstapel& s) { return {s.begin(), s.end()}; }

// All ints from von to bis inclusive; empty when von > bis.
std::vector<int> Folge(int von, int bis) {
  std::vector<int> v;
  for (int i = von; i <= bis; ++i) v.push_back(i);
  return v;
}

// --- Numberings --------------------------------------------------------------

TEST(Zahnschema, PositionenUndZaehne) {
  // The tooth at position p is zaehne[p - 1]: the upper jaw runs 18…11, 21…28, then the lower jaw
  // runs 38…31, 41…48.
  const int zaehne[32] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28,
                          38, 37, 36, 35, 34, 33, 32, 31, 41, 42, 43, 44, 45, 46, 47, 48};
  for (int p = 1; p <= 32; ++p) {
    const int zahn = zaehne[p - 1];
    EXPECT_EQ(PositionZuZahn(Position(p)), zahn) << p;
    EXPECT_EQ(ZahnZuPosition(zahn), p) << zahn;
    // For positions 1–32, the slot and the position of a tooth are the same number.
    EXPECT_EQ(ZahnZuStelle(zahn), p) << zahn;
    EXPECT_EQ(StelleZuZahn(Stelle(p)), zahn) << p;
    // Antagonists: p and 33 - p.
    EXPECT_EQ(PositionZuZahn(Position(33 - p)) % 10, zahn % 10) << p;
  }
  // 36 stands at index 18 of the table, so its position is 19.
  EXPECT_EQ(ZahnZuPosition(36), 19);
  EXPECT_EQ(ZahnZuPosition(37), 18);
  EXPECT_EQ(ZahnZuPosition(38), 17);
  // A number that names no tooth gives position 0, including a second digit 9, 0 or above 8, and
  // deciduous teeth such as 55 and 51.
  for (int keiner : {19, 20, 30, 49, 55, 0, -11, 10, 51, 88, 1000}) EXPECT_EQ(ZahnZuPosition(keiner), 0) << keiner;
  // Positions outside 1–32 give tooth 0.
  for (int p : {0, 33, -1, 56}) EXPECT_EQ(PositionZuZahn(Position(p)), 0) << p;
}

TEST(Zahnschema, Stellen) {
  struct Fall { int zahn; int stelle; };
  // Deciduous teeth take slots 33–52: 55…51 are 33…37, 61…65 are 38…42, 75…71 are 43…47 and 81…85
  // are 48…52. The last case shows 11 keeping slot 8.
  const Fall faelle[] = {{55, 33}, {51, 37}, {61, 38}, {65, 42}, {75, 43}, {71, 47}, {81, 48}, {85, 52}, {11, 8}};
  for (const auto& f : faelle) {
    EXPECT_EQ(ZahnZuStelle(f.zahn), f.stelle) << f.zahn;
    EXPECT_EQ(StelleZuZahn(Stelle(f.stelle)), f.zahn) << f.stelle;
    EXPECT_EQ(StelleZuZahntext(Stelle(f.stelle)), std::to_string(f.zahn)) << f.stelle;
  }
  // Each of the 52 slots survives the round trip through its tooth number.
  for (int s = 1; s <= 52; ++s) EXPECT_EQ(ZahnZuStelle(StelleZuZahn(Stelle(s))), s) << s;
  for (int keiner : {0, 19, 50, 56, 60, 66, 70, 76, 80, 86, 90}) EXPECT_EQ(ZahnZuStelle(keiner), 0) << keiner;
  // A slot outside 1–52 gives tooth 0 and the text "0".
  for (int s : {0, 53, 56, -3}) {
    EXPECT_EQ(StelleZuZahn(Stelle(s)), 0) << s;
    EXPECT_EQ(StelleZuZahntext(Stelle(s)), "0") << s;
  }
}

TEST(Zahnschema, Kieferpositionen) {
  for (int k = 1; k <= 16; ++k) {
    // In the upper jaw, jaw position k is position k; in the lower jaw, it is position 33 - k. So
    // lower 1 is position 32, tooth 48.
    EXPECT_EQ(KieferPositionZuZahn(true, Kieferposition(k)), PositionZuZahn(Position(k))) << k;
    EXPECT_EQ(KieferPositionZuZahn(false, Kieferposition(k)), PositionZuZahn(Position(33 - k))) << k;
    EXPECT_EQ(KieferPositionZuZahntext(true, Kieferposition(k)), std::to_string(PositionZuZahn(Position(k)))) << k;
    EXPECT_EQ(KieferPositionZuZahntext(false, Kieferposition(k)), std::to_string(PositionZuZahn(Position(33 - k))))
        << k;
  }
  EXPECT_EQ(KieferPositionZuZahntext(false, Kieferposition(1)), "48");
  EXPECT_EQ(KieferPositionZuZahntext(false, Kieferposition(16)), "38");
  EXPECT_EQ(KieferPositionZuZahntext(true, Kieferposition(9)), "21");
  // Outside the jaw: 1 as number, no text.
  for (int k : {0, 17, -1}) {
    EXPECT_EQ(KieferPositionZuZahn(true, Kieferposition(k)), 1) << k;
    EXPECT_EQ(KieferPositionZuZahn(false, Kieferposition(k)), 1) << k;
    EXPECT_EQ(KieferPositionZuZahntext(true, Kieferposition(k)), "") << k;
  }
  struct Fall { bool ok; int von; int bis; const char* text; };
  // Ranges are inclusive. von > bis gives "". Ends outside 1–16 are clipped: 0..2 gives "18 17"
  // and 15..20 gives "37 38". Lower 7..10 is positions 26, 25, 24, 23, that is 42 41 31 32.
  const Fall faelle[] = {{true, 1, 3, "18 17 16"}, {false, 7, 10, "42 41 31 32"}, {true, 5, 5, "14"},
                         {true, 5, 4, ""},         {true, 0, 2, "18 17"},         {false, 15, 20, "37 38"}};
  for (const auto& f : faelle) {
    EXPECT_EQ(KieferPositionenZuZahntexten(f.ok, Kieferposition(f.von), Kieferposition(f.bis)), f.text)
        << f.ok << " " << f.von << ".." << f.bis;
  }
}

TEST(Zahnschema, ZahntestsUndTabellen) {
  struct Fall { const char* zahn; bool ober; bool front; bool mehrwurzlig; };
  const Fall faelle[] = {
      {"18", true, false, true},  {"17", true, false, true},  {"16", true, false, true},  {"15", true, false, false},
      {"14", true, false, true},  {"13", true, true, false},   {"11", true, true, false},  {"23", true, true, false},
      {"24", true, false, true},  {"25", true, false, false}, {"26", true, false, true},  {"28", true, false, true},
      {"38", false, false, true}, {"36", false, false, true}, {"35", false, false, false}, {"33", false, true, false},
      {"43", false, true, false}, {"44", false, false, false}, {"46", false, false, true}, {"48", false, false, true},
      {"13x", true, true, false}, {"55", false, false, false}, {"", false, false, false},  {"ok", false, false, false},
      {"19", false, false, false}};
  for (const auto& f : faelle) {
    EXPECT_EQ(IstOberkiefer(f.zahn), f.ober) << f.zahn;
    EXPECT_EQ(IstFrontzahn(f.zahn), f.front) << f.zahn;
    EXPECT_EQ(IstMehrwurzlig(f.zahn), f.mehrwurzlig) << f.zahn;
  }
  struct Breite { int von; int bis; int mm; };
  // The cases show that a reversed range gives 0 and that a range wholly beyond 32 gives 0.
  const Breite breiten[] = {{4, 6, 24}, {6, 4, 0}, {1, 1, 11}, {1, 32, 274}, {0, 2, 22}, {31, 40, 21}, {33, 40, 0}};
  for (const auto& b : breiten) {
    EXPECT_EQ(LueckenbreiteMm(Position(b.von), Position(b.bis)), b.mm) << b.von << ".." << b.bis;
  }
}

// --- Tooth lists over positions ------------------------------------------------

TEST(Zahnliste, ZuPositionen) {
  struct Fall { const char* liste; std::vector<int> positionen; };
  // Ranges read in either order and run by position, so "18-38" crossing the jaws gives 1…17. A
  // number reads from its leading digits, so "13x" is 13. A quoted item keeps its comma and stays
  // one item, so "\"13, 14\"" reads as 13. Empty and blank items are skipped.
  const Fall faelle[] = {
      {"36", {19}},
      {"13-23", {6, 7, 8, 9, 10, 11}},
      {"23-13", {6, 7, 8, 9, 10, 11}},
      {"11,21 36", {8, 9, 19}},
      {"ok", Folge(1, 16)},
      {"UK", Folge(17, 32)},
      {"18-38", Folge(1, 17)},
      {"13x", {6}},
      {"x10", {3}},  // read as a hexadecimal number: 16
      {",,13,,", {6}},
      {",", {}},
      {"\"13, 14\"", {6}},
      {"13 \" \"", {6}},       // a quoted blank item is blank and skipped
      {"\"\t\",11", {8}},
  };
  for (const auto& f : faelle) {
    Positionsstapel stapel;
    // The error is seeded to show that a successful read clears it.
    std::string fehler = "alt";
    EXPECT_TRUE(ZahnlisteZuPositionen(f.liste, stapel, fehler)) << f.liste;
    EXPECT_EQ(fehler, "") << f.liste;
    EXPECT_EQ(Zahlen(stapel), f.positionen) << f.liste;
  }
}

TEST(Zahnliste, UngueltigeListen) {
  struct Fall { const char* liste; const char* fehler; std::vector<int> bleibt; };
  // Blanks separate items, so in "11 - 12" the lone "-" is the offending item after 11 was pushed.
  // An empty or blank list fails with an empty error. "ok,okk" fails only after ok has pushed
  // 1–16.
  const Fall faelle[] = {
      {"13,99", "99", {6}},        {"99", "99", {}},         {"13-99", "13-99", {}}, {"11,13-23-24", "13-23-24", {8}},
      {"13--23", "13--23", {}},    {"-13", "-13", {}},       {"x", "x", {}},         {"55", "55", {}},
      {"ok,okk", "okk", Folge(1, 16)}, {"11 - 12", "-", {8}}, {"", "", {}},         {"  ", "", {}},         {"\t\n", "", {}},
  };
  for (const auto& f : faelle) {
    Positionsstapel stapel;
    std::string fehler;
    EXPECT_FALSE(ZahnlisteZuPositionen(f.liste, stapel, fehler)) << f.liste;
    EXPECT_EQ(fehler, f.fehler) << f.liste;
    // Positions of the items before the invalid one stay pushed.
    EXPECT_EQ(Zahlen(stapel), f.bleibt) << f.liste;
  }
}

TEST(Zahnliste, Normieren) {
  struct Fall { const char* ein; const char* aus; };
  // Items come out in position order, written as tooth numbers. Whole jaws become OK and UK, and a
  // range is cut at the jaw border: "16-36" gives "16-28,38-36". Duplicates merge. Two adjacent
  // places are written as two numbers, three or more as a range: "48 47 46" is positions 30–32,
  // giving "46-48". Positions 6 and 8 are not adjacent, so "11 13" gives "13,11".
  const Fall faelle[] = {
      {"ok,uk", "OK,UK"},     {"11,21", "11,21"},   {"13-23", "13-23"},       {"23-13", "13-23"},
      {"16-36", "16-28,38-36"}, {",", ""},          {"", ""},                 {"uk", "UK"},
      {"18-11,21-28", "OK"},  {"48 47 46", "46-48"}, {"28,38", "28,38"},      {"27,28,38", "27,28,38"},
      {"18-38", "OK,38"},     {"28-48", "28,UK"},   {"36", "36"},             {"13,13,13", "13"},
      {"11 13", "13,11"},     {"18-48", "OK,UK"},   {"41-43,31,32", "32-43"},
  };
  // Starting from an empty memo makes the first call for each list work its normal form out.
  MotorzustandZuruecksetzen();
  for (const auto& f : faelle) {
    std::string fehler = "alt";
    EXPECT_EQ(ZahnlisteNormieren(f.ein, fehler), f.aus) << f.ein;
    EXPECT_EQ(fehler, "") << f.ein;
    // Worked out, then taken from the engine state's memo: the same text.
    EXPECT_EQ(ZahnlisteNormieren(f.ein), f.aus) << f.ein;
    EXPECT_EQ(ZahnlisteNormieren(f.ein), f.aus) << "again: " << f.ein;
  }
  // The calls above must have filled the memo kept in the engine state.
  EXPECT_FALSE(Motorzustand().zahnlistennormalformen.empty());
  // Resetting the engine state empties the memo.
  MotorzustandZuruecksetzen();
  EXPECT_TRUE(Motorzustand().zahnlistennormalformen.empty());
  // An invalid list comes back unchanged, whether its form was memoised or not; with an error
  // string, it names the offending item.
  EXPECT_EQ(ZahnlisteNormieren("13,99"), "13,99");  // an invalid list, memo or not
  EXPECT_EQ(ZahnlisteNormieren("13,99"), "13,99");
  std::string fehler;
  EXPECT_EQ(ZahnlisteNormieren("13,99", fehler), "13,99");
  EXPECT_EQ(fehler, "99");
  // A blank list comes back as given, with an empty error.
  EXPECT_EQ(ZahnlisteNormieren(" ", fehler), " ");
  EXPECT_EQ(fehler, "");
}

TEST(Zahnliste, Bereichstexte) {
  struct Fall { int a; int b; const char* text; };
  // A run of two places is written as two numbers (16..17 gives "28,38"), a run of three or more
  // as a range. Runs are cut at the jaw border, and a full jaw is written OK or UK.
  const Fall faelle[] = {{8, 8, "11"},   {1, 16, "OK"},         {17, 32, "UK"},   {1, 32, "OK,UK"},     {16, 17, "28,38"},
                         {3, 19, "16-28,38-36"}, {6, 11, "13-23"}, {1, 17, "OK,38"}, {16, 32, "28,UK"}, {25, 27, "41-43"}};
  for (const auto& f : faelle) {
    EXPECT_EQ(PositionsbereichText(Position(f.a), Position(f.b)), f.text) << f.a << ".." << f.b;
  }
  // Places 1–2 are a run of two, so they give "18,17"; 6–11 give "13-23"; the lone 19 gives "36".
  EXPECT_EQ(PositionsmaskeZuZahnliste(MaskeBereiche(32, {{1, 2}, {6, 11}, {19, 19}})), "18,17,13-23,36");
  EXPECT_EQ(PositionsmaskeZuZahnliste(MaskeBereiche(32, {{1, 32}})), "OK,UK");
  EXPECT_EQ(PositionsmaskeZuZahnliste(std::string(32, ' ')), "");
  // Any non-blank char counts as marked, and a mask shorter than 32 works: places 1, 2 and 4 give
  // 18, 17 and 15.
  EXPECT_EQ(PositionsmaskeZuZahnliste("ab c"), "18,17,15");
  // The separator to put before the next item: none for an empty list, a comma otherwise.
  EXPECT_EQ(Trenner(""), "");
  EXPECT_EQ(Trenner("11"), ",");
}

TEST(Zahnliste, ZuZahlen) {
  struct Fall { const char* liste; std::vector<std::string> zahlen; };
  // The cases show the items in reverse order, each range's teeth ascending. "13-11,21" gives 21
  // first, then 11, 12, 13. An invalid list gives nothing.
  const Fall faelle[] = {
      {"13-11,21", {"21", "11", "12", "13"}},
      {"36 11", {"11", "36"}},
      {"11-13", {"11", "12", "13"}},
      {"13,99", {}},
      {"", {}},
      {",", {}},
  };
  for (const auto& f : faelle) {
    // The seed shows that the vector is replaced, not appended to.
    std::vector<std::string> zahlen = {"vorher"};
    ZahnlisteZuZahlen(f.liste, zahlen);
    EXPECT_EQ(zahlen, f.zahlen) << f.liste;
  }
}

TEST(Zahnliste, Markieren) {
  struct Fall { const char* liste; int laenge; std::string aus; };
  // An invalid list marks no place at all, not even the valid items before the bad one. Places
  // beyond the mask's length are skipped.
  const Fall faelle[] = {
      {"11,21", 32, Maske(32, {8, 9})},
      {"13,99", 32, std::string(32, ' ')},  // nothing, also not at 13
      {"", 32, std::string(32, ' ')},
      {"11,28", 10, Maske(10, {8})},  // 28 is position 16, beyond the mask
      {"uk", 32, MaskeBereiche(32, {{17, 32}})},
  };
  for (const auto& f : faelle) {
    std::string maske(static_cast<std::size_t>(f.laenge), ' ');
    ZahnlisteMarkieren(f.liste, 'X', maske);
    EXPECT_EQ(maske, f.aus) << f.liste;
  }
  // Marking with another char overwrites only the listed places; the X at place 1 stays.
  std::string maske = Maske(32, {1});
  ZahnlisteMarkieren("11", 'Y', maske);
  EXPECT_EQ(maske, Maske(32, {8}, 'Y').replace(0, 1, "X"));
}

TEST(Zahnliste, MarkierteZaehne) {
  struct Fall { std::string maske; char zeichen; const char* aus; int anzahl; };
  // A mask with no marks in the given char gives " " and a count of 0. A different char does not
  // count. A marked place beyond 32 gives "0" as its item, with blanks around each item.
  const Fall faelle[] = {
      {std::string(32, ' '), 'X', " ", 0},
      {Maske(32, {8, 9}), 'X', "11,21", 2},
      {Maske(32, {8, 9}), 'Y', " ", 0},
      {MaskeBereiche(32, {{1, 16}}), 'X', "OK", 16},
      {MaskeBereiche(32, {{3, 19}}), 'X', "16-28,38-36", 17},
      {Maske(56, {40}), 'X', " 0 ", 1},          // beyond the positions: the list itself
      {Maske(56, {8, 40}), 'X', " 11 0 ", 2},
      {"", 'X', " ", 0},
  };
  for (const auto& f : faelle) {
    int anzahl = -1;
    EXPECT_EQ(MarkierteZaehne(f.maske, f.zeichen), f.aus) << "[" << f.maske << "]";
    // The counting variant must give the same text and report the number of marked places.
    EXPECT_EQ(MarkierteZaehneZaehlen(f.maske, f.zeichen, anzahl), f.aus) << "[" << f.maske << "]";
    EXPECT_EQ(anzahl, f.anzahl) << "[" << f.maske << "]";
  }
}

// Normalising in place and comparing normal forms give what comparing and
// assigning the copied normal forms gives, also when the memo is full.
TEST(Zahnliste, NormierenInUndGleichNormiertWieNormieren) {
  MotorzustandZuruecksetzen();
  const std::string listen[] = {"", ",", "11", "11,12", "12,11", "11-13", "11,12,13", "OK", "18-11,21-28",
                                "ok", "x7", "11 12", "31-38,41-48", "UK"};
  // The second pass repeats every comparison with the memo just short of its bound.
  for (int voll = 0; voll < 2; ++voll) {
    for (const std::string& a : listen) {
      std::string inPlatz = a;
      ZahnlisteNormierenIn(inPlatz);
      EXPECT_EQ(inPlatz, ZahnlisteNormieren(a)) << "[" << a << "]";
      for (const std::string& b : listen) {
        if (voll == 1) {
          // A memo just short of full: the comparison must not lose the first form.
          auto& memo = Motorzustand().zahnlistennormalformen;
          // Fills the memo with dummy keys f0, f1, … until it holds 19,999 entries, so that
          // storing one more form fills it.
          for (int k = 0; memo.size() < 20000 - 1; ++k) memo.emplace("f" + std::to_string(k), "");
        }
        // The in-place comparison must agree with comparing the two normal forms as returned by
        // ZahnlisteNormieren.
        EXPECT_EQ(ZahnlistenGleichNormiert(a, b), ZahnlisteNormieren(a) == ZahnlisteNormieren(b))
            << "[" << a << "] [" << b << "]";
      }
    }
  }
  // Resets again so the filled memo does not reach later tests.
  MotorzustandZuruecksetzen();
}

TEST(Zahnliste, MarkierungenUndSpannenZaehlen) {
  struct Markierungen { const char* maske; int von; int bis; int n; };
  // Any non-blank char counts, so "X X  Y" over 1..6 gives 3. The range is clipped to the mask,
  // and a reversed range gives 0.
  const Markierungen m[] = {{"X X  Y", 1, 6, 3}, {"X X  Y", 2, 3, 1}, {"X X  Y", 0, 100, 3},
                            {"X X  Y", 5, 2, 0}, {"", 1, 32, 0},      {"XX", -5, 1, 1}};
  for (const auto& f : m) EXPECT_EQ(MarkierungenZaehlen(f.maske, f.von, f.bis), f.n) << f.maske << f.von << f.bis;
  // Whole charts, counted eight places at a time, against counting place by
  // place: every byte value at every place, ranges of every length.
  const auto gezaehlt = [](const std::string& maske, int von, int bis) {
    int n = 0;
    for (int i = std::max(von, 1); i <= std::min(bis, static_cast<int>(maske.size())); ++i)
      if (maske[static_cast<std::size_t>(i - 1)] != ' ') ++n;
    return n;
  };
  for (int byte = 0; byte < 256; ++byte) {
    std::string maske(32, ' ');
    // Puts the byte at every third place, and at place 32 that byte with its top bit flipped. This
    // way every byte value, including a blank, meets both the fast and the plain count.
    for (std::size_t p = 0; p < maske.size(); p += 3) maske[p] = static_cast<char>(byte);
    maske[31] = static_cast<char>(byte ^ 0x80);
    // Starts from 0 to 33 and lengths of 0, 7, 8 and 9 cross every eight-place boundary; ends 16,
    // 32 and 40 test the jaw border and clipping.
    for (int von = 0; von <= 33; von += 1)
      for (int bis : {von, von + 7, von + 8, von + 9, 16, 32, 40})
        EXPECT_EQ(MarkierungenZaehlen(maske, von, bis), gezaehlt(maske, von, bis)) << byte << " " << von << " " << bis;
  }

  struct Spannen { std::string maske; int n; };
  // The cases show the following. A whole jaw counts as no span: 1–16 adds nothing, so only 20–22
  // counts. Places beyond 32 never count. In "X X", the two X are separate spans.
  const Spannen s[] = {
      {MaskeBereiche(32, {{1, 16}, {20, 22}}), 1},
      {MaskeBereiche(32, {{3, 5}, {7, 7}, {30, 30}}), 3},
      {MaskeBereiche(32, {{1, 32}}), 0},
      {std::string(32, ' '), 0},
      {MaskeBereiche(32, {{16, 17}}), 2},  // the jaw border ends a span
      {MaskeBereiche(32, {{1, 15}}), 1},
      {"X X", 2},                          // places beyond the end are unmarked
      {MaskeBereiche(56, {{40, 50}}), 0},
  };
  for (const auto& f : s) EXPECT_EQ(SpannenZaehlen(f.maske), f.n) << "[" << f.maske << "]";
}

TEST(Zahnliste, ZuKiefer) {
  struct Fall { const char* ein; const char* aus; };
  // An invalid or blank list comes back as given; an empty list gives "".
  const Fall faelle[] = {{"11", "OK"}, {"31", "UK"},     {"18-38", "OK,UK"}, {"ok uk", "OK,UK"},
                         {",", ""},    {"", ""},         {"13,99", "13,99"}, {" ", " "}};
  for (const auto& f : faelle) EXPECT_EQ(ZahnlisteZuKiefer(f.ein), f.aus) << f.ein;
}

// --- Tooth lists over slots ----------------------------------------------------

TEST(Zahnliste, Stellen) {
  struct Fall { const char* ein; const char* aus; const char* fehler; };
  // Over slots, deciduous teeth are valid and a range may run across them: "18-55" stays. An empty
  // item between commas makes the list come back unchanged with an empty error, as do "," and "".
  // A blank item is the offending item over slots, unlike over positions.
  const Fall faelle[] = {
      {"55-65", "55-65", ""},     {"65-55", "55-65", ""},  {"55,54", "55,54", ""},  {"16-36", "16-36", ""},
      {"ok,uk", "OK,UK", ""},     {"13-23", "13-23", ""},  {"85", "85", ""},        {"18-55", "18-55", ""},
      {"13,99", "13,99", "99"},   {",", ",", ""},          {"13,,14", "13,,14", ""}, {"", "", ""},
      {"56", "56", "56"},         {"11 51", "11,51", ""},  {"48,55", "48,55", ""},
      {"13 \" \"", "13 \" \"", " "},  // a blank item is invalid over slots
  };
  for (const auto& f : faelle) {
    std::string fehler = "alt";
    EXPECT_EQ(ZahnlisteStellenPruefen(f.ein, fehler), f.aus) << f.ein;
    EXPECT_EQ(fehler, f.fehler) << f.ein;
    EXPECT_EQ(ZahnlisteStellenNormieren(f.ein), f.aus) << f.ein;
  }
  Stellenstapel stapel;
  std::string fehler;
  // 55–53 are slots 33–35 and 61 is slot 38.
  EXPECT_TRUE(ZahnlisteZuStellen("55-53 61", stapel, fehler));
  EXPECT_EQ(Zahlen(stapel), (std::vector<int>{33, 34, 35, 38}));
  // The stack is cleared because the parser appends to it.
  stapel.clear();
  // The empty item fails with an empty error, after 11 (slot 8) was pushed.
  EXPECT_FALSE(ZahnlisteZuStellen("11,,12", stapel, fehler));
  EXPECT_EQ(fehler, "");
  EXPECT_EQ(Zahlen(stapel), (std::vector<int>{8}));

  EXPECT_EQ(StellenbereichText(Stelle(3), Stelle(19)), "16-36");
  EXPECT_EQ(StellenbereichText(Stelle(16), Stelle(17)), "28,38");
  EXPECT_EQ(StellenbereichText(Stelle(1), Stelle(32)), "OK,UK");
  // Slots 33–37 are 55–51, a range; 48–49 are 81 and 82, a run of two written singly.
  EXPECT_EQ(StellenmaskeZuZahnliste(MaskeBereiche(56, {{33, 37}, {48, 49}})), "55-51,81,82");

  std::string maske(56, ' ');
  ZahnlisteStellenMarkieren("55,85,11", 'X', maske);
  EXPECT_EQ(maske, Maske(56, {33, 52, 8}));
  std::string kurz(32, ' ');
  // 55 is slot 33, beyond a 32-place mask, so only 11 is marked.
  ZahnlisteStellenMarkieren("55,11", 'X', kurz);
  EXPECT_EQ(kurz, Maske(32, {8}));
  std::string unveraendert(56, ' ');
  // An invalid list marks nothing, not even 55.
  ZahnlisteStellenMarkieren("55,99", 'X', unveraendert);
  EXPECT_EQ(unveraendert, std::string(56, ' '));

  EXPECT_EQ(MarkierteStellen(MaskeBereiche(56, {{33, 37}}), 'X'), "55-51");
  EXPECT_EQ(MarkierteStellen(std::string(56, ' '), 'X'), " ");
  // Slot 53 is beyond the slots, so the list shows "0".
  EXPECT_EQ(MarkierteStellen(Maske(56, {53}), 'X'), " 0 ");
}

// --- Zahnreihe -----------------------------------------------------------------

std::string Posten(int n, const char* muster) {
  std::string t;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) t += ',';
    t += muster + std::to_string(i);
  }
  return t;
}

// The tooth-list parser as it was written before it read items in place:
// the list split into strings, a range rewritten and split again, every
// place pushed. The parser must give the same places and the same offending
// item for every list.
namespace referenz {

template <class Platz>
bool ListeLesen(std::string_view liste, bool stellen, std::vector<Platz>& stapel, std::string& fehler) {
  // The same number reader serves both kinds; 0 from either conversion marks an invalid tooth.
  const auto umrechnen = [stellen](int zahn) { return stellen ? int(ZahnZuStelle(zahn)) : int(ZahnZuPosition(zahn)); };
  fehler.clear();
  // A blank list fails with an empty offending item.
  if (IstLeer(liste)) return false;
  for (const std::string& eintrag : KommaTextRohTeilen(liste)) {
    // Over positions a blank item is skipped; over slots it is the offending item.
    if (IstLeer(eintrag)) {
      if (!stellen) continue;
      fehler = eintrag;
      return false;
    }
    const std::string klein = plattform::Klein(eintrag);
    // The jaw words match in any case and push 1–16 or 17–32, whether positions or slots.
    if (klein == "ok" || klein == "uk") {
      const int von = klein == "ok" ? 1 : 17;
      for (int p = von; p < von + 16; ++p) stapel.push_back(Platz(p));
      continue;
    }
    if (eintrag.find('-') == std::string::npos) {
      const int platz = umrechnen(TextZuZahl(eintrag));
      if (platz == 0) {
        fehler = eintrag;
        return false;
      }
      stapel.push_back(Platz(platz));
      continue;
    }
    // A range is rewritten with commas and split again. Unless exactly two parts come back, the
    // whole item is the offending one.
    std::string teile = eintrag;
    std::replace(teile.begin(), teile.end(), '-', ',');
    const Ttextfeld zwei = KommaTextTeilen(teile);
    if (zwei.size() != 2) {
      fehler = eintrag;
      return false;
    }
    const int a = umrechnen(TextZuZahl(zwei[0]));
    const int b = umrechnen(TextZuZahl(zwei[1]));
    if (a == 0 || b == 0) {
      fehler = eintrag;
      return false;
    }
    // A range pushes every place from the lower to the higher end, whichever end was written
    // first.
    for (int p = std::min(a, b); p <= std::max(a, b); ++p) stapel.push_back(Platz(p));
  }
  return true;
}

}  // namespace referenz

// Every list of up to four pieces from a set that covers the grammar's
// corners (quotes, "^", blanks, "-", jaw words, numbers out of range).
TEST(Zahnliste, LesenWieReferenz) {
  // Thirteen pieces, so the lists of one to four pieces number 13 + 169 + 2,197 + 28,561 = 30,940,
  // plus the seven hand-written ones.
  const std::vector<std::string> stuecke = {"13", "21", "48", "55", "ok", "Uk", "-", ",", " ", "\"", "x", "^", "0"};
  std::vector<std::string> listen = {"", "\"13 - 21\"", "\"1\"\"3\"", "13-,", "-13", "13--14", "ok,ok,uk"};
  std::vector<std::string> stufe = {""};
  // Each level appends every piece to every list of the level before, so every sequence of up to
  // four pieces is built.
  for (int laenge = 1; laenge <= 4; ++laenge) {
    std::vector<std::string> naechste;
    for (const auto& l : stufe) {
      for (const auto& t : stuecke) naechste.push_back(l + t);
    }
    listen.insert(listen.end(), naechste.begin(), naechste.end());
    stufe = std::move(naechste);
  }
  for (const auto& liste : listen) {
    // Both stacks start with position 7, so a mismatch in whether the parser keeps earlier entries
    // would show.
    Positionsstapel sollP = {Position(7)};
    std::string sollFehler;
    const bool sollOk = referenz::ListeLesen(liste, false, sollP, sollFehler);
    Positionsstapel istP = {Position(7)};
    // Seeded so that the parser must clear the error itself.
    std::string istFehler = "alt";
    EXPECT_EQ(ZahnlisteZuPositionen(liste, istP, istFehler), sollOk) << "[" << liste << "]";
    EXPECT_EQ(Zahlen(istP), Zahlen(sollP)) << "[" << liste << "]";
    EXPECT_EQ(istFehler, sollFehler) << "[" << liste << "]";

    Stellenstapel sollS;
    // sollFehler is reused here; ListeLesen clears it first.
    const bool sollStellenOk = referenz::ListeLesen(liste, true, sollS, sollFehler);
    Stellenstapel istS;
    EXPECT_EQ(ZahnlisteZuStellen(liste, istS, istFehler), sollStellenOk) << "[" << liste << "]";
    EXPECT_EQ(Zahlen(istS), Zahlen(sollS)) << "[" << liste << "]";
    EXPECT_EQ(istFehler, sollFehler) << "[" << liste << "]";

    // Marking, the normal form and the jaws follow from the places read (the
    // first entry of the stack was there before).
    const std::vector<int> alle = Zahlen(sollP);
    // Drops the seeded position 7, leaving only the places this list gave.
    const std::vector<int> plaetze(alle.begin() + 1, alle.end());
    std::string sollMaske(40, ' ');
    // Marking expects nothing for an invalid list, even if valid items came before the bad one.
    if (sollOk) {
      for (int p : plaetze) sollMaske[static_cast<std::size_t>(p - 1)] = '#';
    }
    std::string maske(40, ' ');
    ZahnlisteMarkieren(liste, '#', maske);
    EXPECT_EQ(maske, sollMaske) << "[" << liste << "]";
    // A three-place mask must get exactly the first three places of the full marking; places
    // beyond it are skipped.
    std::string kurz(3, ' ');
    ZahnlisteMarkieren(liste, '#', kurz);
    EXPECT_EQ(kurz, sollMaske.substr(0, 3)) << "[" << liste << "]";

    std::string normalMaske(56, ' ');
    for (int p : plaetze) normalMaske[static_cast<std::size_t>(p - 1)] = 'X';
    std::string fehler;
    // A valid list's normal form is the text of its marked positions; an invalid list comes back
    // unchanged.
    EXPECT_EQ(ZahnlisteNormieren(liste, fehler), sollOk ? PositionsmaskeZuZahnliste(normalMaske) : liste)
        << "[" << liste << "]";
    std::string stellenMaske(56, ' ');
    for (int s : Zahlen(sollS)) stellenMaske[static_cast<std::size_t>(s - 1)] = 'X';
    EXPECT_EQ(ZahnlisteStellenNormieren(liste), sollStellenOk ? StellenmaskeZuZahnliste(stellenMaske) : liste)
        << "[" << liste << "]";

    const bool ok = std::any_of(plaetze.begin(), plaetze.end(), [](int p) { return p <= 16; });
    const bool uk = std::any_of(plaetze.begin(), plaetze.end(), [](int p) { return p > 16; });
    // An invalid list comes back as given. Otherwise the result names the jaws its places touch,
    // or is "" when it has none.
    const std::string kiefer = !sollOk ? liste : ok && uk ? "OK,UK" : ok ? "OK" : uk ? "UK" : "";
    EXPECT_EQ(ZahnlisteZuKiefer(liste), kiefer) << "[" << liste << "]";
  }
}

TEST(Zahnreihe, TeilenUndVerbinden) {
  Tplan plan;
  plan[1] = "bleibt";
  // 31 items are too few: the call fails and the plan keeps its entries.
  EXPECT_FALSE(ZahnreiheTeilen(Posten(31, "a"), plan));
  EXPECT_EQ(plan[1], "bleibt");
  EXPECT_EQ(plan[2], "");
  // 33 items are taken, with the first 32 landing at 1–32.
  EXPECT_TRUE(ZahnreiheTeilen(Posten(33, "a"), plan));
  EXPECT_EQ(plan[1], "a1");
  EXPECT_EQ(plan[32], "a32");
  // A single item fails and leaves the plan as it was.
  EXPECT_FALSE(ZahnreiheTeilen("x", plan));
  EXPECT_EQ(plan[1], "a1");

  Tplan leer;
  // Empty entries are replaced by the filler, so an empty plan gives 32 fillers joined by commas.
  const std::string punkte = ZahnreiheVerbinden(leer, '.');
  EXPECT_EQ(punkte, ".,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.");
  EXPECT_TRUE(ZahnreiheTextIstLeer(punkte));
  // A text with fewer than 32 items also counts as an empty row.
  EXPECT_TRUE(ZahnreiheTextIstLeer(Posten(31, "K")));  // fewer than 32 items
  EXPECT_FALSE(ZahnreiheTextIstLeer(Posten(32, "K")));

  Tplan gemischt;
  gemischt[1] = "K";
  gemischt[2] = "  ";
  gemischt[32] = "a b";
  // The blank entry at 2 and the empty entries become the filler; "a b" keeps its inner blank.
  const std::string text = ZahnreiheVerbinden(gemischt, '+');
  EXPECT_EQ(text, "K,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,a b");
  Tplan zurueck;
  // Splitting does not undo the filler: entry 2 comes back as "+", not as two blanks.
  ZahnreiheTeilen(text, zurueck);
  EXPECT_EQ(zurueck[1], "K");
  EXPECT_EQ(zurueck[2], "+");
  EXPECT_EQ(zurueck[32], "a b");

  EXPECT_EQ(EintragOderFueller(" ", '+'), "+");
  EXPECT_EQ(EintragOderFueller("K", '+'), "K");
}

TEST(Zahnreihe, Leertests) {
  struct Fall { const char* eintrag; bool leer; };
  // A single blank, "+", "." or tab counts as empty, also with blanks around it; a doubled or
  // mixed filler does not.
  const Fall faelle[] = {{" ", true}, {"+", true}, {".", true}, {"", true}, {" + ", true},
                         {"K", false}, {"++", false}, {"+.", false}, {"\t", true}};
  for (const auto& f : faelle) EXPECT_EQ(EintragIstLeer(f.eintrag), f.leer) << "[" << f.eintrag << "]";

  Tplan plan;
  EXPECT_TRUE(ZahnreiheIstLeer(plan));
  EXPECT_TRUE(BefundreiheIstLeer(plan));
  plan[5] = ".";
  plan[6] = "+";
  // "." and "+" leave a tooth row empty but not a finding row.
  EXPECT_TRUE(ZahnreiheIstLeer(plan));
  EXPECT_FALSE(BefundreiheIstLeer(plan));
  plan[6] = "f";
  EXPECT_FALSE(ZahnreiheIstLeer(plan));
}

TEST(Zahnreihe, Bereiche) {
  Tplan plan;
  plan[1] = "KV";
  plan[2] = "kv";
  plan[3] = "ww";
  plan[17] = "SKV";
  plan[32] = "+";
  // The whole entry matches in any letter case, so "Kv" finds "KV" but "K" finds nothing.
  EXPECT_TRUE(ZahnreiheEnthaelt(plan, "Kv"));
  EXPECT_FALSE(ZahnreiheEnthaelt(plan, "K"));

  struct Fall { const char* text; int a; int b; bool enthaelt; bool genau; int zahl; };
  // BereichEnthaelt looks for the text inside entries, in any case: "kv" is found in "SKV" at 17,
  // and "k" in "KV". BereichEnthaeltGenau and BereichZaehlen need the whole entry to match: ""
  // matches the 27 empty entries. Reversed ranges give false and 0, and out-of-range ends are
  // clipped.
  const Fall faelle[] = {
      {"kv", 1, 32, true, true, 2},  {"kv", 3, 16, false, false, 0}, {"kv", 3, 17, true, false, 0},
      {"k", 1, 2, true, false, 0},   {"KV", 2, 1, false, false, 0},  {"kv", -5, 100, true, true, 2},
      {"", 1, 32, false, true, 27},  {"ww", 3, 3, true, true, 1},
  };
  for (const auto& f : faelle) {
    const Position a(f.a), b(f.b);
    EXPECT_EQ(BereichEnthaelt(plan, f.text, a, b), f.enthaelt) << f.text << " " << f.a << ".." << f.b;
    EXPECT_EQ(BereichEnthaeltGenau(plan, f.text, a, b), f.genau) << f.text << " " << f.a << ".." << f.b;
    EXPECT_EQ(BereichZaehlen(plan, f.text, a, b), f.zahl) << f.text << " " << f.a << ".." << f.b;
  }
  // Entries 1, 2, 3 and 17 hold text, so 28 of 32 are empty, "+" at 32 among them.
  EXPECT_EQ(BereichLeerZaehlen(plan, Position(1), Position(32)), 28);
  // The range is clipped to 30–32, all empty.
  EXPECT_EQ(BereichLeerZaehlen(plan, Position(30), Position(40)), 3);
  // A reversed range counts nothing.
  EXPECT_EQ(BereichLeerZaehlen(plan, Position(3), Position(1)), 0);
}

}  // namespace
