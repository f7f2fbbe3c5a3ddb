#include "engine/foundation/eingabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/foundation/zahnschema.h"

namespace {

// A per-tooth list by chart position; positions not named are empty.
using Eintraege = std::map<int, std::string>;

std::string Reihe(const Eintraege& eintraege, char fueller) {
  Tplan plan;
  for (const auto& [p, w] : eintraege) plan[p] = w;
  return ZahnreiheVerbinden(plan, fueller);
}

// `e` with the positions von..bis it does not name yet holding `wort`.
Eintraege Von(int von, int bis, const std::string& wort, Eintraege e = {}) {
  for (int p = von; p <= bis; ++p) e.emplace(p, wort);
  return e;
}

struct Zerlegung {
  const char* eingabe;
  Eintraege befund;
  Eintraege therapie = {};
  Eintraege labor = {};
  Eintraege aufbau = {};
  Eintraege reparatur = {};
  bool gAlsPlus = false;
};

void Pruefen(const Zerlegung& f) {
  Eingabeteile teile;
  EXPECT_TRUE(EingabeZerlegen(f.eingabe, f.gAlsPlus, teile)) << f.eingabe;
  EXPECT_EQ(teile.befund, Reihe(f.befund, '.')) << f.eingabe;
  EXPECT_EQ(teile.therapie, Reihe(f.therapie, '+')) << f.eingabe;
  EXPECT_EQ(teile.labor, Reihe(f.labor, '+')) << f.eingabe;
  EXPECT_EQ(teile.aufbau, Reihe(f.aufbau, '+')) << f.eingabe;
  EXPECT_EQ(teile.reparatur, Reihe(f.reparatur, '+')) << f.eingabe;
}

// Chart positions used below: 11 = 8, 12 = 7, 13 = 6, 14 = 5, 15 = 4, 16 = 3,
// 17 = 2, 21 = 9, 24 = 12, 25 = 13, 26 = 14, 27 = 15, 28 = 16, 34 = 21,
// 35 = 20, 36 = 19, 37 = 18, 38 = 17, 44 = 28, 45 = 29, 46 = 30, 47 = 31,
// 48 = 32.

TEST(EingabeZerlegen, BeispieleUndRandfaelle) {
  const Zerlegung faelle[] = {
      // The documented examples, with the chart positions of the tooth
      // notation (36 is position 19, the next position after it is 35).
      {"36 f 45 ww", {{19, "f"}, {29, "ww"}}},
      {"36f45ww", {{19, "f"}, {29, "ww"}}},
      {"ok ew 13-23g 11f", Von(12, 16, "ew", Von(1, 5, "ew", {{8, "f"}}))},
      {"36f.3", {{19, "f"}, {20, "f"}, {21, "f"}}},
      {"36 K.3", {}, {{19, "K"}, {20, "K"}, {21, "K"}}},
      {"16-26 K 17 E.3", {}, Von(5, 14, "K", {{2, "E"}, {3, "E"}, {4, "E"}})},
      {"36 >a >b", {}, {}, {}, {}, {{19, "a"}, {20, "b"}}},
      {"36kww", {{19, "k"}, {20, "ww"}}},
      {"36kwww", {{19, "kw"}, {20, "ww"}}},
      {"36 1234 K", {}, {{19, "K"}, {7, "K"}, {6, "K"}, {5, "K"}}},
      {"36 f +okdeck @kzv", {{19, "f"}}},
      // "g" becomes "+" when asked.
      {"ok ew 13-23g 11f", Von(12, 16, "ew", Von(1, 5, "ew", Von(6, 11, "+", {{8, "f"}}))), {}, {}, {}, {}, true},
      // Separators.
      {"36,f;45:ww", {{19, "f"}, {29, "ww"}}},
      {"13 - 23 K", {}, Von(6, 11, "K")},
      {"18-38 x", Von(1, 17, "x")},
      {"uk b", Von(17, 32, "b")},
      {"OK K", {}, Von(1, 16, "K")},
      // Several positions: each gets the first word, the others follow the
      // highest position (35 is position 20, so "k" goes to 21 = tooth 34).
      {"35 36 f k", {{19, "f"}, {20, "f"}, {21, "k"}}},
      // Words past the last tooth of the jaw find no place (see
      // UeberDasKieferende).
      {"47 f k x", {{31, "f"}, {32, "k"}}},
      // Lab, build-up and repair prefixes.
      {"36 &zirkon /af1 K", {}, {{19, "K"}}, {{19, "zirkon"}}, {{19, "af1"}}},
      {"36 >a 36 >b", {}, {}, {}, {}, {{19, "a b"}}},
      {"36 >a 36 >a", {}, {}, {}, {}, {{19, "a"}}},
      // A word of mixed case goes to the line of its first letter; "l" is
      // the closed gap.
      {"36 Kw f", {{19, "f"}}, {{19, "Kw"}}},
      {"36 l 37 L", {{19, ")("}}, {{18, "L"}}},
      // Later groups override earlier ones.
      {"36 f 36 k", {{19, "k"}}},
      // An invalid tooth group is skipped, the others are kept.
      {"36 f - k 11 x", {{19, "f"}, {8, "x"}}},
      // After "=" a multi-tooth word stays a word.
      {"36 K = 1234", {{19, "="}, {20, "1234"}}, {{19, "K"}}},
      {"36 K \x80" "120", {{19, "="}, {20, "120"}}, {{19, "K"}}},
      // A tooth group without codes gives nothing.
      {"36", {}},
      {"36 11", {}},
      // Compact notation with several codes and a therapy repetition.
      {"16kw15k14 KV.2", {{3, "kw"}, {4, "k"}}, {{5, "KV"}, {6, "KV"}}},
      {"36 ) (", {{19, ")"}, {20, "("}}},
      {"36)(", {{19, ")("}}},
      {"36 wsg", {{19, "wsg"}}},
      {"36wsk", {{19, "wsk"}}},
      {"36WSG 37wsa", {{19, "wsg"}, {18, "wsa"}}},  // set apart and written in lower case
      {"36 sbw stw ix", {{19, "sbw"}, {20, "stw"}, {21, "ix"}}},
      {"36sbwstwix", {{19, "sbw"}, {20, "stw"}, {21, "ix"}}},
  };
  for (const auto& f : faelle) Pruefen(f);
}

// Every word of a tooth group reaches a list as typed, so that the check of
// the codes sees it; a repetition repeats the whole word before its mark.
TEST(EingabeZerlegen, WoerterWieGetippt) {
  const Zerlegung faelle[] = {
      // The root posts are one code, also glued.
      {"36 wbh", {{19, "wbh"}}},
      {"36wbh45ww", {{19, "wbh"}, {29, "ww"}}},
      {"36 wb", {{19, "wb"}}},
      // Mixed case: to the line of the first letter.
      {"36 f Bv", {{19, "f"}}, {{19, "Bv"}}},
      {"36 ww Kh", {{19, "ww"}}, {{19, "Kh"}}},
      {"36 f 36 Eq", {{19, "f"}}, {{19, "Eq"}}},
      {"36 f 36 qE", {{19, "qE"}}},
      {"46 k 46 Kq", {{30, "k"}}, {{30, "Kq"}}},
      {"36 f 3Bv", {{19, "f"}}, {{19, "3Bv"}}},
      // Repetitions of codes whose first letter a reader did not take.
      {"24 k 25 pkw.2 27 k", {{12, "k"}, {13, "pkw"}, {14, "pkw"}, {15, "k"}}},
      {"25 wb.2", {{13, "wb"}, {14, "wb"}}},
      {"26 e 27 ur.2", {{14, "e"}, {15, "ur"}, {16, "ur"}}},
      {"36 wbh.3", {{19, "wbh"}, {20, "wbh"}, {21, "wbh"}}},
      {"36 sx.2", {{19, "sx"}, {20, "sx"}}},
      {"46 SKIZ.2", {}, {{30, "SKIZ"}, {31, "SKIZ"}}},
      {"36 STVIS*2", {}, {{19, "STVIS"}, {20, "STVIS"}}},
      {"36 &KV.2", {}, {}, {{19, "KV"}, {20, "KV"}}},
  };
  for (const auto& f : faelle) Pruefen(f);

  // A repair word that begins with a double quote is read back from the
  // list as it stands (the list is a comma text, which quotes).
  struct Zitat { const char* eingabe; const char* wort; };
  const Zitat zitate[] = {{"44 k 44 >\"wdek", "\"wdek"}, {"44 k 44 >\"wd\"ek\" 44 >wdek", "\"wd\"ek\" wdek"}};
  for (const auto& f : zitate) {
    Eingabeteile teile;
    ASSERT_TRUE(EingabeZerlegen(f.eingabe, false, teile)) << f.eingabe;
    EXPECT_EQ(ZahnreiheGeteilt(teile.befund)[28], "k") << f.eingabe;
    const Tplan reparaturen = ZahnreiheGeteilt(teile.reparatur);
    for (int p = 1; p <= 32; ++p) EXPECT_EQ(reparaturen[p], p == 28 ? f.wort : "+") << f.eingabe << " " << p;
  }
}

// A repetition that copies a word with a mark in it (".3f", where ".3"
// began no tooth group) ends: the copies are not read again, and one word is
// written at most 39 times. Every line below once grew without end.
TEST(EingabeZerlegen, WiederholungEndet) {
  struct Fall {
    const char* eingabe;
    const char* getrennt;  // KompaktnotationTrennen, or nullptr
    Eintraege befund;      // the findings, or nothing to check
  };
  const Fall faelle[] = {
      {"36 f46.3f.5 @kzv", "36 f 46 .3f   .3f .3f .3f .3f  @kzv", {{19, "f"}, {30, ".3f"}, {31, ".3f"}, {32, ".3f"}}},
      {"36f 46.3f.5 @kzv", "36 f 46 .3f   .3f .3f .3f .3f  @kzv", {{19, "f"}, {30, ".3f"}, {31, ".3f"}, {32, ".3f"}}},
      {"o6f46.3ww.5 @kzv", nullptr, {}},
      {"13oK.4g*3 @kzv", "13 oK .4g   .4g .4g  @kzv", {}},
      {"o6f4637f46.3ww.611f461.ww1wwk5,uk\n*2", nullptr, {}},
      {"36.6.3f.36", nullptr, {}},
      {"17  -.3g.39", nullptr, {}},
      // Marks that follow one another add up, to 39 at most.
      {"36 f.3.2", "36 f   f f   f ", {{19, "f"}, {20, "f"}, {21, "f"}, {22, "f"}}},
      {"36 f.39.39.39", nullptr, Von(19, 32, "f")},
  };
  for (const Fall& f : faelle) {
    if (f.getrennt != nullptr) {
      EXPECT_EQ(KompaktnotationTrennen(f.eingabe), f.getrennt) << f.eingabe;
    }
    Eingabeteile teile;
    EingabeZerlegen(f.eingabe, false, teile);
    if (!f.befund.empty()) {
      EXPECT_EQ(teile.befund, Reihe(f.befund, '.')) << f.eingabe;
    }
  }
  // A long word, however many marks follow it, stands 39 times.
  std::string lang = "36 " + std::string(500, 'n') + "f";
  for (int i = 0; i < 500; ++i) lang += ".39";
  const std::string getrennt = KompaktnotationTrennen(lang);
  EXPECT_EQ(std::count(getrennt.begin(), getrennt.end(), 'f'), 39) << getrennt.size();
}

// The words after a group's first follow it in chart order up to the last
// tooth of its jaw (28 is position 16, 48 is 32); the first word past it is
// handed out, with the position the words run from, and nothing goes onto a
// tooth nobody typed.
TEST(EingabeZerlegen, UeberDasKieferende) {
  struct Erwartet {
    int position;
    Eingabeliste liste;
    const char* wort;
  };
  struct Fall {
    const char* eingabe;
    Eintraege befund;
    Eintraege therapie;
    std::vector<Erwartet> ueberlauf;
    Eintraege reparatur = {};
  };
  using enum Eingabeliste;
  const Fall faelle[] = {
      {"28 ww.3", {{16, "ww"}}, {}, {{16, befund, "ww"}}},
      {"27 ww.5", {{15, "ww"}, {16, "ww"}}, {}, {{15, befund, "ww"}}},
      {"48 ww.3", {{32, "ww"}}, {}, {{32, befund, "ww"}}},
      {"28 ww f", {{16, "ww"}}, {}, {{16, befund, "f"}}},
      {"47 f k x", {{31, "f"}, {32, "k"}}, {}, {{31, befund, "x"}}},
      {"28 K.3 28 f", {{16, "f"}}, {{16, "K"}}, {{16, therapie, "K"}}},
      {"26 27 28 f 26 27 28 K B", Von(14, 16, "f"), Von(14, 16, "K"), {{16, therapie, "B"}}},
      {"28 ww.3 38 k", {{16, "ww"}, {17, "k"}}, {}, {{16, befund, "ww"}}},
      {"28 k 28 >wdek >ernvvl", {{16, "k"}}, {}, {{16, reparatur, "ernvvl"}}, {{16, "wdek"}}},
      {"ok uk f ww", Von(1, 32, "f"), {}, {{32, befund, "ww"}}},
      // Within the jaw: from 18 on towards the midline, from 11 across it to
      // 28, from 38 to 48.
      {"18 ww.3", Von(1, 3, "ww"), {}, {}},
      {"11 f.9", Von(8, 16, "f"), {}, {}},
      {"11 f.10", Von(8, 16, "f"), {}, {{8, befund, "f"}}},
      {"38 k.16", Von(17, 32, "k"), {}, {}},
      {"46 ww.3 46 K.3", Von(30, 32, "ww"), Von(30, 32, "K"), {}},
      {"18-38 x k", Von(1, 17, "x", {{18, "k"}}), {}, {}},
  };
  for (const Fall& f : faelle) {
    Eingabeteile teile;
    ASSERT_TRUE(EingabeZerlegen(f.eingabe, false, teile)) << f.eingabe;
    EXPECT_EQ(teile.befund, Reihe(f.befund, '.')) << f.eingabe;
    EXPECT_EQ(teile.therapie, Reihe(f.therapie, '+')) << f.eingabe;
    EXPECT_EQ(teile.reparatur, Reihe(f.reparatur, '+')) << f.eingabe;
    ASSERT_EQ(teile.ueberlauf.size(), f.ueberlauf.size()) << f.eingabe;
    for (std::size_t i = 0; i < f.ueberlauf.size(); ++i) {
      EXPECT_EQ(teile.ueberlauf[i].position, f.ueberlauf[i].position) << f.eingabe;
      EXPECT_EQ(teile.ueberlauf[i].liste, f.ueberlauf[i].liste) << f.eingabe;
      EXPECT_EQ(teile.ueberlauf[i].wort, f.ueberlauf[i].wort) << f.eingabe;
    }
  }
  // Lab and build-up words alike; a later line starts empty.
  Eingabeteile teile;
  ASSERT_TRUE(EingabeZerlegen("28 &x &y /a /b", false, teile));
  EXPECT_EQ(teile.labor, Reihe({{16, "x"}}, '+'));
  EXPECT_EQ(teile.aufbau, Reihe({{16, "a"}}, '+'));
  ASSERT_EQ(teile.ueberlauf.size(), 2u);
  EXPECT_EQ(teile.ueberlauf[0].liste, Eingabeliste::labor);
  EXPECT_EQ(teile.ueberlauf[1].liste, Eingabeliste::aufbau);
  ASSERT_TRUE(EingabeZerlegen("36 f", false, teile));
  EXPECT_TRUE(teile.ueberlauf.empty());
}

TEST(EingabeZerlegen, LeereZeile) {
  for (const char* leer : {"", "   ", "\t\r\n"}) {
    Eingabeteile teile;
    teile.optionen = "alt";
    teile.geschweift = "alt";
    EXPECT_TRUE(EingabeZerlegen(leer, false, teile)) << "[" << leer << "]";
    EXPECT_EQ(teile.befund, Reihe({}, '.'));
    EXPECT_EQ(teile.therapie, Reihe({}, '+'));
    EXPECT_EQ(teile.labor, Reihe({}, '+'));
    EXPECT_EQ(teile.aufbau, Reihe({}, '+'));
    EXPECT_EQ(teile.reparatur, Reihe({}, '+'));
    // No other output is written.
    EXPECT_EQ(teile.optionen, "alt");
    EXPECT_EQ(teile.geschweift, "alt");
  }
}

TEST(EingabeZerlegen, OhneZahngruppe) {
  struct Fall { const char* eingabe; bool ergebnis; const char* geschweift; };
  const Fall faelle[] = {
      {"f 36", false, ""},    {"{x}", true, "x"},    {"{ }", false, " "},       {"- 36 f", false, ""},
      {"24a", false, ""},     {"1234", false, ""},   {"K 36 {y} +a", true, "y"}, {"36K", false, ""},
      {"Zahn 36 f", false, ""},
  };
  for (const auto& f : faelle) {
    Eingabeteile teile;
    teile.befund = "befund";
    teile.therapie = "therapie";
    teile.labor = "labor";
    teile.aufbau = "aufbau";
    teile.reparatur = "reparatur";
    EXPECT_EQ(EingabeZerlegen(f.eingabe, false, teile), f.ergebnis) << f.eingabe;
    EXPECT_EQ(teile.geschweift, f.geschweift) << f.eingabe;
    // The lists keep the caller's values.
    EXPECT_EQ(teile.befund, "befund") << f.eingabe;
    EXPECT_EQ(teile.therapie, "therapie") << f.eingabe;
    EXPECT_EQ(teile.labor, "labor") << f.eingabe;
    EXPECT_EQ(teile.aufbau, "aufbau") << f.eingabe;
    EXPECT_EQ(teile.reparatur, "reparatur") << f.eingabe;
  }
}

TEST(EingabeZerlegen, OptionenProfilUndKlammern) {
  struct Fall {
    const char* eingabe;
    const char* optionen;
    const char* profil;
    const char* kode;
    const char* eckig;
    const char* geschweift;
    Eintraege befund;
  };
  const Fall faelle[] = {
      {"36 f +okdeck @kzv", "+okdeck\r\n@kzv\r\n", "", "", "", "", {{19, "f"}}},
      {"+ukatro 36 f", "+ukatro\r\n", "", "", "", "", {{19, "f"}}},  // options are taken out before grouping
      {"36 f Mod.j X.N", "", "Mod.j,X.N", "", "", "", {{19, "f"}}},
      {"36 f (abc) [def] {ghi}", "", "", "abc", "def", "ghi", {{19, "f"}}},
      {"{a}36 (b)f[c]", "", "", "b", "c", "a", {{19, "f"}}},
      {"36 f ]x[", "", "", "", "", "", {{19, "f"}, {20, "]x["}}},
      {"36 f (x", "", "", "", "", "", {{19, "f"}, {20, "(x"}}},
      {"36 f (a (b) c)", "", "", "a (b", "", "", {{19, "f"}, {20, "c"}, {21, ")"}}},
  };
  for (const auto& f : faelle) {
    Eingabeteile teile;
    const bool ok = EingabeZerlegen(f.eingabe, false, teile);
    EXPECT_EQ(teile.optionen, f.optionen) << f.eingabe;
    EXPECT_EQ(teile.profil, f.profil) << f.eingabe;
    EXPECT_EQ(teile.kode, f.kode) << f.eingabe;
    EXPECT_EQ(teile.eckig, f.eckig) << f.eingabe;
    EXPECT_EQ(teile.geschweift, f.geschweift) << f.eingabe;
    EXPECT_TRUE(ok) << f.eingabe;
    EXPECT_EQ(teile.befund, Reihe(f.befund, '.')) << f.eingabe;
  }
}

// --- The steps -----------------------------------------------------------------

TEST(EingabeZerlegen, KompaktnotationTrennen) {
  struct Fall { const char* ein; const char* aus; };
  const Fall faelle[] = {
      {"36f45ww", "36 f 45 ww"},
      {"36kww", "36 k ww"},
      {"36kwww", "36 kw ww"},
      {"36f.3", "36 f   f f "},
      {"24a", "24a"},
      {" 24B ", "24B"},
      {"", ""},
      {"  36K ", "36K"},  // no finding code: the trimmed input
      {"f36", "f36"},     // no leading tooth group
      {"36 K.3", "36 K.3"},
      {"ok ew 13-23g 11f", "ok ew 13 -23 g 11 f"},
      {"36wbh", "36 wbh"},
      {"36wbhf", "36 wbh f"},
      {"25 pkw.2", "25 pkw   pkw "},
      {"27 ur.2", "27 ur   ur "},
  };
  for (const auto& f : faelle) EXPECT_EQ(KompaktnotationTrennen(f.ein), f.aus) << f.ein;
}

TEST(EingabeZerlegen, TherapienWiederholen) {
  struct Fall { const char* ein; const char* aus; };
  const Fall faelle[] = {
      {"36 K.3", "36 K  K K "},
      {"16-26 K 17 E.3", "16-26 K 17 E  E E "},
      {"36 K.1", "36 K  "},
      {"36 f", "36 f"},
      {"  36 KV ", "36 KV"},
      {"36 K.x", "36 K.x"},
      {"36 SKV*2 11 E", "36 SKV  SKV  11 E"},
      {"46 SKIZ.2", "46 SKIZ  SKIZ "},
      {"46 SKIS.2", "46 SKIS  SKIS "},
  };
  for (const auto& f : faelle) EXPECT_EQ(TherapienWiederholen(f.ein), f.aus) << f.ein;
}

TEST(EingabeZerlegen, Leser) {
  struct Befund { const char* s; std::size_t p; bool ok; std::size_t danach; };
  const Befund befunde[] = {
      {"kww", 0, true, 1},  {"kwww", 0, true, 2}, {"ww", 0, true, 2},   {"wsk", 0, true, 3},  {"wsa", 0, true, 3},
      {"abw", 0, true, 3},  {"sbw", 0, true, 3},  {"stw", 0, true, 3},  {"sb", 0, true, 2},   {"n", 0, false, 1},
      {"nx", 0, false, 1},  {"Z", 0, false, 0},   {"  f", 0, true, 3},  {")(", 0, true, 2},   {"fi", 0, true, 2},
      {"f1", 0, true, 1},   {"ur", 0, true, 2},   {"uk", 0, false, 1},  {"", 0, false, 0},    {"x f", 0, true, 1},
      {"k w", 0, true, 1},  {"36 f", 3, true, 4}, {"K", 0, false, 0},   {"ew", 0, true, 2},   {"c", 0, true, 1},
      {"wb", 0, true, 2},   {"wbh", 0, true, 3},  {"wbw", 0, true, 2},  {"wh", 0, false, 1},
  };
  for (const auto& f : befunde) {
    std::size_t p = f.p;
    EXPECT_EQ(BefundkuerzelLesen(f.s, p), f.ok) << f.s;
    EXPECT_EQ(p, f.danach) << f.s;
  }

  struct Zahn { const char* s; bool ok; std::size_t danach; };
  const Zahn zaehne[] = {{"36", true, 2},   {"OK x", true, 2},  {"1234f", true, 4}, {"-.,36", true, 5},
                         {"5", false, 0},   {"19", false, 1},   {"3", false, 1},    {"", false, 0},
                         {"uk", true, 2},   {" f", false, 1},   {"3k", true, 2}};
  for (const auto& f : zaehne) {
    std::size_t p = 0;
    EXPECT_EQ(ZahnanfangLesen(f.s, p), f.ok) << f.s;
    EXPECT_EQ(p, f.danach) << f.s;
  }

  struct Wiederholung { const char* s; bool ok; int anzahl; const char* danach; std::size_t p; };
  const Wiederholung wiederholungen[] = {
      {".3", true, 3, "  ", 2},          {"* 12x", true, 12, "    x", 3}, {" .9", true, 9, "   ", 3},
      {"#39", true, 39, "   ", 2},       {".40", true, 4, "  0", 2},     {"#0", false, 0, "#0", 1},
      {".", false, 0, ".", 1},           {"x", false, 0, "x", 0},        {"", false, 0, "", 0},
  };
  for (const auto& f : wiederholungen) {
    std::string s = f.s;
    std::size_t p = 0;
    int anzahl = 0;
    EXPECT_EQ(WiederholungLesen(s, p, anzahl), f.ok) << f.s;
    if (f.ok) {
      EXPECT_EQ(anzahl, f.anzahl) << f.s;
    }
    EXPECT_EQ(s, f.danach) << f.s;
    EXPECT_EQ(p, f.p) << f.s;
  }

  struct Therapie { const char* s; bool ok; std::size_t danach; };
  const Therapie therapien[] = {{"KMO x", true, 3}, {"k", false, 0}, {" .SKV1", true, 6}, {"", false, 0}, {"DA12", true, 4}};
  for (const auto& f : therapien) {
    std::size_t p = 0;
    EXPECT_EQ(TherapiekuerzelLesen(f.s, p), f.ok) << f.s;
    EXPECT_EQ(p, f.danach) << f.s;
  }
}

TEST(EingabeZerlegen, Kuerzel) {
  struct Fall { const char* wort; bool zahn; bool befund; bool therapie; };
  const Fall faelle[] = {
      {"11", true, false, false},  {"48", true, false, false},  {"19", false, false, false}, {"ok", true, false, false},
      {"Uk", true, false, false},  {"-", true, false, false},   {"ww", false, true, false},  {"WW", false, false, false},
      {")(", false, true, false},  {"aw", false, true, false},  {"K", false, false, true},   {"k", false, true, false},
      {"SKMO", false, false, true}, {"DA4", false, false, true}, {"da4", false, false, false}, {"AP", false, false, true},
      {"", false, false, false},   {"111", false, false, false}, {"50", false, false, false}, {"fi", false, true, false},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(IstZahnangabe(f.wort), f.zahn) << f.wort;
    EXPECT_EQ(IstBefundkuerzel(f.wort), f.befund) << f.wort;
    EXPECT_EQ(IstTherapiekuerzel(f.wort), f.therapie) << f.wort;
  }

  struct Vereinfachung { const char* ein; const char* aus; };
  const Vereinfachung v[] = {{"bw", "b"},  {"sb", "b"},   {"sbw", "b"},  {"pkw", "pw"}, {"se", "e"},   {"sk", "i"},
                             {"so", "i"},  {"st", "i"},   {"sew", "ew"}, {"skw", "sw"}, {"sow", "sw"}, {"stw", "sw"},
                             {"BW", "BW"}, {"ww", "ww"},  {"", ""},      {"b", "b"}};
  for (const auto& f : v) EXPECT_EQ(BefundkuerzelVereinfachen(f.ein), f.aus) << f.ein;
}

TEST(Optionswoerter, ZeilenUndAnfangOhneFall) {
  EXPECT_EQ(Optionszeilen("+UK\r\n +gkv \r\n\r\n@kzv\r\n"), (Ttextfeld{"+UK", "+gkv", "@kzv"}));
  EXPECT_TRUE(Optionszeilen("").empty());
  struct Fall {
    const char* text;
    const char* wort;
    bool gilt;
  };
  const Fall faelle[] = {
      {"+okdeck\r\n", "okdeck", true},    {"+OKDECK\r\n", "okdeck", true}, {"+bonus100\r\n", "bonus1", true},
      {"+pr\r\n", "pri", false},          {"okdeck\r\n", "okdeck", false}, {"@okdeck\r\n", "okdeck", false},
      {"+ okdeck\r\n", "okdeck", false},  {"+alt\r\n+nem\r\n", "nem", true}, {"", "nem", false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(HasOption(std::string_view(f.text), f.wort), f.gilt) << f.text << " " << f.wort;
    EXPECT_EQ(HasOption(Optionszeilen(f.text), f.wort), f.gilt) << f.text << " " << f.wort;
  }
}

}  // namespace
