// Planning letters of a jaw and the span helpers. Jaw rows are written in
// jaw-position order (kieferzeilen.h); spans as "anfang-ende:laenge".
#include "engine/subsidy/kieferplanung.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/zahnreihen.h"

namespace {

// The four letter strings of a jaw as "planung/verblendung/klammern/geschiebe".
std::string Buchstaben(const TKieferplanung& k) {
  return k.planung + "/" + k.verblendung + "/" + k.klammern + "/" + k.geschiebe;
}

// Each entry is written at jaw position 5 of a record already padded to sixteen '+' per string.
// The table shows which of the four strings each letter lands in. "kvh" and "KVH" give the same
// result, "VM" and "MV" agree, and a repeated letter may go to a second string, as in "HH" →
// "H+H+".
TEST(Kieferplanung, PlanungszeichenSetzen) {
  struct Fall {
    const char* eintrag;
    const char* zeichen;  // planung, verblendung, klammern, geschiebe at the position
  };
  const Fall faelle[] = {
      {"BV", "BV++"},  {"E", "E+++"},   {"H", "++H+"},   {"+", "++++"},  {"KVH", "KVH+"}, {"PK", "P+++"},
      {"EO", "E++O"},  {"kvh", "KVH+"}, {"VM", "+M++"},  {"MV", "+M++"}, {"KVV", "KV++"}, {"TMOH", "TMHO"},
      {"OK", "K++O"},  {"", "++++"},    {"S", "S+++"},   {"R", "R+++"},  {"VVK", "VV++"}, {"HH", "H+H+"},
      {"ooK", "O++O"}, {"\xE4k", "\xC4+++"}, {"vmohK", "KMHO"}, {"KHVMOHV", "KMHO"},
  };
  for (const Fall& f : faelle) {
    TKieferplanung k;
    PlanungszeichenFuellen(Zahnreihenposten(""), 0, 15, k);
    PlanungszeichenSetzen(f.eintrag, k, Kieferposition(5));
    // Jaw position 5 is string index 4: positions count from 1, string indices from 0.
    const std::string an5 = {k.planung[4], k.verblendung[4], k.klammern[4], k.geschiebe[4]};
    EXPECT_EQ(an5, f.zeichen) << f.eintrag;
    // Nothing else changes.
    k.planung[4] = k.verblendung[4] = k.klammern[4] = k.geschiebe[4] = '+';
    EXPECT_EQ(Buchstaben(k), std::string(16, '+') + "/" + std::string(16, '+') + "/" + std::string(16, '+') + "/" +
                                 std::string(16, '+'))
        << f.eintrag;
  }
}

TEST(Kieferplanung, PlanungszeichenSetzenAufLeeremSatz) {
  // A fresh record gets its strings padded with "+"; positions outside
  // 1..16 change nothing.
  TKieferplanung k;
  // On an empty record, writing at position 16 pads every string to 16 characters. Klammern and
  // geschiebe are padded too, although they receive no letter.
  PlanungszeichenSetzen("KV", k, Kieferposition(16));
  EXPECT_EQ(Buchstaben(k), "+++++++++++++++K/+++++++++++++++V/++++++++++++++++/++++++++++++++++");
  TKieferplanung leer;
  // Positions 0 and 17 lie outside 1..16, so not even padding happens; all strings stay empty.
  PlanungszeichenSetzen("KV", leer, Kieferposition(0));
  PlanungszeichenSetzen("KV", leer, Kieferposition(17));
  EXPECT_EQ(Buchstaben(leer), "///");
}

TEST(Kieferplanung, PlanungszeichenFuellen) {
  // Upper jaw 18..28, lower jaw 38..31, 41..48 in chart order.
  const std::string text = zahnreihen::Zahnreihe("BV + KH + + + + + + + + + E EO T TV",
                                                 "K + + + + + + + + + + + H + + PK");
  const Zahnreihenposten eintraege(text);
  TKieferplanung ok;
  // The preset text shows that filling replaces the string's old contents rather than appending to
  // them.
  ok.planung = "alt";
  // Items 0..15 go in ascending order to jaw positions 1..16. For example, item 2 "KH" puts K into
  // planung and H into klammern at position 3.
  PlanungszeichenFuellen(eintraege, 0, 15, ok);
  EXPECT_EQ(Buchstaben(ok), "B+K+++++++++EETT/V++++++++++++++V/++H+++++++++++++/+++++++++++++O++");
  // The lower jaw reads items 31 down to 16: jaw position 1 is 48.
  TKieferplanung uk;
  // Reading downward maps item 31 to position 1 and item 16 to position 16. The lower-jaw "H" is
  // item 28, so it lands at position 31 - 28 + 1 = 4.
  PlanungszeichenFuellen(eintraege, 31, 16, uk);
  EXPECT_EQ(Buchstaben(uk), "P++++++++++++++K/++++++++++++++++/+++H++++++++++++/++++++++++++++++");
  // Item numbers the list lacks leave "+"; at most 16 items are read.
  TKieferplanung kurz;
  // The list form "K,B" gives items 0 and 1; positions 3..16 stay '+'.
  PlanungszeichenFuellen(Zahnreihenposten("K,B"), 0, 15, kurz);
  EXPECT_EQ(kurz.planung, "KB++++++++++++++");
  // The range 0..31 would be 32 items, but only the first 16 are read, so the result matches the
  // 0..15 fill.
  PlanungszeichenFuellen(eintraege, 0, 31, kurz);
  EXPECT_EQ(kurz.planung, ok.planung);
  // Items -2 and -1 do not exist and give '+' at positions 1 and 2. Item 0 then lands at position
  // 3, and items 12 and 13 ("E", "EO") fill positions 15 and 16.
  PlanungszeichenFuellen(eintraege, -2, 13, kurz);
  EXPECT_EQ(kurz.planung, "++B+K+++++++++EE");
}

// Spans are ordered by length, longest first, and spans of equal length keep their input order
// (4-6 before 8-10). A negative length drops a span only when there are at least two spans.
TEST(Kieferplanung, SpannenNachLaengeSortieren) {
  struct Fall {
    tspannen ein;
    const char* aus;
  };
  const Fall faelle[] = {
      {{{1, 2, 2}, {4, 6, 3}, {8, 10, 3}, {12, 12, 1}}, "4-6:3 8-10:3 1-2:2 12-12:1"},
      {{{1, 1, 1}, {3, 4, 2}, {6, 8, 3}}, "6-8:3 3-4:2 1-1:1"},
      {{{3, 6, 0}, {8, 9, 2}, {11, 11, 0}}, "8-9:2 3-6:0 11-11:0"},
      // Below 0: never picked.
      {{{3, 6, -1}, {8, 9, 2}}, "8-9:2"},
      {{{3, 6, -1}, {8, 9, -2}}, ""},
      // 0 or 1 spans stay as they are.
      {{{3, 6, -1}}, "3-6:-1"},
      {{}, ""},
  };
  for (const Fall& f : faelle) {
    tspannen s = f.ein;
    SpannenNachLaengeSortieren(s);
    EXPECT_EQ(SpannenText(s), f.aus) << SpannenText(f.ein);
  }
}

// The spans cover adjacent positions whose entry starts with the text. "KV" matches both "KV" and
// "KVH" but not "K", and lower case in the text or the row gives the same spans as upper case.
TEST(Kieferplanung, SpannenMitPraefix) {
  struct Fall {
    const char* text;
    const char* zeile;
    const char* spannen;
  };
  const Fall faelle[] = {
      {"B", "K B BV K B . . . . . . . . . . .", "2-3:2 5-5:1"},
      {"b", "K B bv K B . . . . . . . . . . .", "2-3:2 5-5:1"},
      {"B", "B B . . . . . . . . . . . . B BM", "1-2:2 15-16:2"},
      {"E", "K B BV K B . . . . . . . . . . .", ""},
      {"KV", "KV KVH K KV . . . . . . . . . . . .", "1-2:2 4-4:1"},
      // An empty text matches every item.
      {"", "K B BV K B . . . . . . . . . . .", "1-16:16"},
  };
  for (const Fall& f : faelle) {
    tspannen s{{9, 9, 1}};  // emptied first
    SpannenMitPraefix(f.text, Kiefer(f.zeile), s);
    EXPECT_EQ(SpannenText(s), f.spannen) << f.text << " over " << f.zeile;
  }
  const Tbefund k = Kiefer("K B BV K B . . . . . . . . . . .");
  // Position 3 holds "BV", which starts with "b". Positions 0 and 17 are false even for the empty
  // text, which matches every position inside the jaw.
  EXPECT_TRUE(BeginntMitText("b", k, Kieferposition(3)));
  EXPECT_FALSE(BeginntMitText("B", k, Kieferposition(4)));
  EXPECT_FALSE(BeginntMitText("", k, Kieferposition(0)));
  EXPECT_FALSE(BeginntMitText("", k, Kieferposition(17)));
}

// A span is a run of 'B' in planung that starts within erste..letzte. A start of 0 acts like 1
// (compare the rows starting at 0 and at 3), and a lone 'B' at position 16 yields nothing while
// lone ones at 6 and 8 do.
TEST(Kieferplanung, BrueckenlaeufeErmitteln) {
  struct Fall {
    const char* planung;
    int erste;
    int letzte;
    const char* spannen;
  };
  const Fall faelle[] = {
      {"++++++++++++++BB", 1, 16, "15-16:2"},
      {"+++++++++++++++B", 1, 16, ""},
      {"BBB+KB+B++++++++", 1, 16, "1-3:3 6-6:1 8-8:1"},
      {"BBBBB+++++++++++", 3, 16, "3-5:3"},
      {"BBBBB+++++++++++", 0, 16, "1-5:5"},
      // A run within the start range takes one pontic behind it.
      {"++BBBBBB++++++++", 1, 4, "3-5:3"},
      {"++BBBBBB++++++++", 1, 2, ""},
      // Lower-case letters are no pontics; a short string reads blanks.
      {"bbB+++++++++++++", 1, 16, "3-3:1"},
      {"+BB", 1, 16, "2-3:2"},
      {"", 1, 16, ""},
  };
  for (const Fall& f : faelle) {
    tspannen s{{9, 9, 1}};
    BrueckenlaeufeErmitteln(f.planung, Kieferposition(f.erste), Kieferposition(f.letzte), s);
    EXPECT_EQ(SpannenText(s), f.spannen) << f.planung << " " << f.erste << ".." << f.letzte;
  }
}

// Unlike plain runs, a single non-'B' letter between two 'B's joins them: "+BKB" gives 2-4:3 and
// "B+BB" at 13..16 gives 13-16:4. Two letters in between ("BKKB") keep the runs apart, and a 'K'
// at either end is never included.
TEST(Kieferplanung, BrueckenlaeufeGefuellt) {
  struct Fall {
    const char* planung;
    const char* spannen;
  };
  const Fall faelle[] = {
      {"+BKB++++++++++++", "2-4:3"},
      {"+BKKB+++++++++++", "2-2:1 5-5:1"},
      {"BKBKB+++++++B+BB", "1-5:5 13-16:4"},
      {"KB++++++++++++BK", "2-2:1 15-15:1"},
  };
  for (const Fall& f : faelle) {
    tspannen s;
    const std::string planung = f.planung;
    BrueckenlaeufeGefuellt(planung, s);
    EXPECT_EQ(SpannenText(s), f.spannen) << f.planung;
    EXPECT_EQ(planung, f.planung);
  }
}

// Each span loses one unit of length for every ")(" inside it. For example, 3-6 covers the ")(" at
// 4 and 5, so 4 becomes 2, and 15-17 covers only the ")(" at 16, so 3 becomes 2. The reversed span
// 12-11 keeps its length.
TEST(Kieferplanung, SpannenUmLueckenschluesseKuerzen) {
  TKieferplanung k;
  k.hkpbefund = Kiefer(". . k )( )( k . . )( )( . . . . . )(");
  tspannen s{{3, 6, 4}, {9, 10, 2}, {12, 11, 5}, {15, 17, 3}, {1, 2, 2}};
  SpannenUmLueckenschluesseKuerzen(k, s);
  EXPECT_EQ(SpannenText(s), "3-6:2 9-10:0 12-11:5 15-17:2 1-2:2");
}

// Both functions collect runs of positions whose finding is the code, and "B" matches "b". The
// Lueckenschluss form also lets ")(" positions extend a run and counts them in the length: ". b b
// )( b" gives 2-5:4 instead of 2-3 and 5-5. The range -5..40 acts like 1..16, and a reversed range
// gives nothing.
TEST(Kieferplanung, Codelaeufe) {
  struct Fall {
    const char* zeile;
    int erste;
    int letzte;
    const char* code;
    const char* ohne;  // CodelaeufeErmitteln
    const char* mit;   // CodelaeufeMitLueckenschluss
  };
  const Fall faelle[] = {
      {". b b )( b . b . . . . . . . . .", 1, 16, "b", "2-3:2 5-5:1 7-7:1", "2-5:4 7-7:1"},
      {". B b )( b . b . . . . . . . . .", 1, 16, "b", "2-3:2 5-5:1 7-7:1", "2-5:4 7-7:1"},
      // A closed gap does not start a run, but may end one.
      {")( b )( )( . . . . . . . . . . b )(", 1, 16, "b", "2-2:1 15-15:1", "2-4:3 15-16:2"},
      // The range limits starts and ends.
      {". b b b b . . . . . . . . . . .", 3, 4, "b", "3-4:2", "3-4:2"},
      {"b b . . . . . . . . . . . . b b", -5, 40, "b", "1-2:2 15-16:2", "1-2:2 15-16:2"},
      {"b b . . . . . . . . . . . . b b", 5, 4, "b", "", ""},
      {"x x f . . . . . . . . . . x . .", 1, 16, "x", "1-2:2 14-14:1", "1-2:2 14-14:1"},
  };
  for (const Fall& f : faelle) {
    const Tbefund k = Kiefer(f.zeile);
    tspannen s{{9, 9, 1}};
    CodelaeufeErmitteln(k, Kieferposition(f.erste), Kieferposition(f.letzte), s, f.code);
    EXPECT_EQ(SpannenText(s), f.ohne) << f.code << " in " << f.zeile << " " << f.erste << ".." << f.letzte;
    // Reloading the stale span checks that the second function also empties its output first.
    s = {{9, 9, 1}};
    CodelaeufeMitLueckenschluss(k, Kieferposition(f.erste), Kieferposition(f.letzte), s, f.code);
    EXPECT_EQ(SpannenText(s), f.mit) << f.code << " in " << f.zeile << " " << f.erste << ".." << f.letzte;
  }
}

}  // namespace
