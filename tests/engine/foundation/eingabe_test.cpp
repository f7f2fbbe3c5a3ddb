#include "engine/foundation/eingabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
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

// A word handed out in `Eingabeteile::ueberlauf`, as the tests expect it.
struct Ueberlauferwartung {
  int position;
  Eingabeliste liste;
  const char* wort;
  Ueberlaufart art = Ueberlaufart::kieferende;
};

void UeberlaufPruefen(const Eingabeteile& teile, const std::vector<Ueberlauferwartung>& erwartet,
                      const char* eingabe) {
  ASSERT_EQ(teile.ueberlauf.size(), erwartet.size()) << eingabe;
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(teile.ueberlauf[i].position, erwartet[i].position) << eingabe;
    EXPECT_EQ(teile.ueberlauf[i].liste, erwartet[i].liste) << eingabe;
    EXPECT_EQ(teile.ueberlauf[i].wort, erwartet[i].wort) << eingabe;
    EXPECT_EQ(teile.ueberlauf[i].art, erwartet[i].art) << eingabe;
  }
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

// A repetition that copies a word with a mark in it ends: the copies are not
// read again, and one word is written at most 39 times. Every line below once
// grew without end (".3f" right behind a group's teeth was once read as the
// code "f" after a mark that repeated nothing; now such a mark begins a word
// that is no code, which runs to the next blank).
TEST(EingabeZerlegen, WiederholungEndet) {
  struct Fall {
    const char* eingabe;
    const char* getrennt;  // KompaktnotationTrennen, or nullptr
    Eintraege befund;      // the findings, or nothing to check
  };
  const Fall faelle[] = {
      {"36 f46.3f.5 @kzv", "36 f 46 .3f.5 @kzv", {{19, "f"}, {30, ".3f.5"}}},
      {"36f 46.3f.5 @kzv", "36 f 46 .3f.5 @kzv", {{19, "f"}, {30, ".3f.5"}}},
      {"o6f46.3ww.5 @kzv", nullptr, {}},
      {"13oK.4g*3 @kzv", "13 oK .4g*3 @kzv", {}},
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
  struct Fall {
    const char* eingabe;
    Eintraege befund;
    Eintraege therapie;
    std::vector<Ueberlauferwartung> ueberlauf;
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
    UeberlaufPruefen(teile, f.ueberlauf, f.eingabe);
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

// A code glued to characters that begin no word of the notation (a quote,
// the delete character 127, a byte outside ASCII) keeps them: the word stays
// at the tooth it was typed for, and no word is shifted onto the teeth after
// it; the characters 1 to 32 still part words.
// A quote never joins words, so that no option word or rule basis hides in
// a code. Letters and digits after a code still begin a word of their own
// ("36fq" is "f" and "q", as "36fx" is "f" and "x").
TEST(EingabeZerlegen, WortMitZeichenOhneBedeutung) {
  struct Fall {
    const char* eingabe;
    Eintraege befund;
    const char* optionen;
    Eintraege reparatur = {};
  };
  const Fall faelle[] = {
      {"36 f\" 45 ww @kzv", {{19, "f\""}, {29, "ww"}}, "@kzv\r\n"},
      {"36 f\x7f @kzv", {{19, "f\x7f"}}, "@kzv\r\n"},
      {"36f\x7f" "45ww", {{19, "f\x7f"}, {29, "ww"}}, ""},
      {"36 f\x01 45 ww", {{19, "f"}, {29, "ww"}}, ""},
      {"36 k'x 45ww +okdeck", {{19, "k'"}, {20, "x"}, {29, "ww"}}, "+okdeck\r\n"},
      {"36 f\xE4 37 x", {{19, "f\xE4"}, {18, "x"}}, ""},
      {"36 f\"\"", {{19, "f\"\""}}, ""},
      // With a repetition mark the word is no code either: it stays one
      // word, with its mark, at its tooth.
      {"36 f\".2", {{19, "f\".2"}}, ""},
      // A word that begins with a quote stays one word; the words after it
      // keep their places.
      {"36 \"f 45 ww @kzv", {{19, "\"f"}, {29, "ww"}}, "@kzv\r\n"},
      {"36 f \"x y\" +okdeck @kzv", {{19, "f"}, {20, "\"x"}, {21, "y\""}}, "+okdeck\r\n@kzv\r\n"},
      {"36 k 36 >\"wd >ek\" @kzv", {{19, "k"}}, "@kzv\r\n", {{19, "\"wd"}, {20, "ek\""}}},
      // Letters after a code.
      {"36fq", {{19, "f"}, {20, "q"}}, ""},
      {"36fx", {{19, "f"}, {20, "x"}}, ""},
  };
  // The entries as the engine reads them back from the list.
  const auto gelesen = [](const std::string& liste, char fueller) {
    const Tplan plan = ZahnreiheGeteilt(liste);
    Eintraege eintraege;
    for (int p = 1; p <= 32; ++p) {
      if (plan[p] != std::string(1, fueller)) eintraege.emplace(p, plan[p]);
    }
    return eintraege;
  };
  for (const Fall& f : faelle) {
    Eingabeteile teile;
    ASSERT_TRUE(EingabeZerlegen(f.eingabe, false, teile)) << f.eingabe;
    EXPECT_EQ(gelesen(teile.befund, '.'), f.befund) << f.eingabe;
    EXPECT_EQ(gelesen(teile.reparatur, '+'), f.reparatur) << f.eingabe;
    EXPECT_EQ(teile.optionen, f.optionen) << f.eingabe;
    // Every list holds 32 entries.
    for (const std::string* liste : {&teile.befund, &teile.therapie, &teile.reparatur}) {
      EXPECT_EQ(KommaTextTeilen(*liste).size(), 32u) << f.eingabe;
    }
  }
}

// A line whose repetition marks are read: the entries of the finding,
// therapy and lab lists (by chart position) and the words handed out past
// the jaw's end or the repetition limit.
struct Wiederholungsfall {
  const char* eingabe;
  Eintraege befund;
  Eintraege therapie;
  std::vector<Ueberlauferwartung> ueberlauf;
  Eintraege labor = {};
};

// Each line's lists, its words handed out, and 32 entries in every list.
void WiederholungsfaellePruefen(std::span<const Wiederholungsfall> faelle) {
  for (const Wiederholungsfall& f : faelle) {
    Eingabeteile teile;
    ASSERT_TRUE(EingabeZerlegen(f.eingabe, false, teile)) << f.eingabe;
    EXPECT_EQ(teile.befund, Reihe(f.befund, '.')) << f.eingabe;
    EXPECT_EQ(teile.therapie, Reihe(f.therapie, '+')) << f.eingabe;
    EXPECT_EQ(teile.labor, Reihe(f.labor, '+')) << f.eingabe;
    UeberlaufPruefen(teile, f.ueberlauf, f.eingabe);
    for (const std::string* liste : {&teile.befund, &teile.therapie, &teile.labor}) {
      EXPECT_EQ(KommaTextTeilen(*liste).size(), 32u) << f.eingabe;
    }
  }
}

// A mark whose count runs on past 39 ("ww.40": a further digit follows the
// count and begins no tooth group) repeats nothing: the word stands once,
// and the repetition is handed out as typed, with the tooth its group runs
// from. A count that a tooth group follows is read as before.
TEST(EingabeZerlegen, WiederholungUeberDieGrenze) {
  using enum Eingabeliste;
  using enum Ueberlaufart;
  const Wiederholungsfall faelle[] = {
      {"11 ww.40", {{8, "ww"}}, {}, {{8, befund, "ww.40", wiederholung}}},
      {"11 ww*40", {{8, "ww"}}, {}, {{8, befund, "ww*40", wiederholung}}},
      {"11 ww#40 21 k", {{8, "ww"}, {9, "k"}}, {}, {{8, befund, "ww#40", wiederholung}}},
      {"11 ww . 40", {{8, "ww"}}, {}, {{8, befund, "ww.40", wiederholung}}},
      {"36 f.123 37 k", {{19, "f"}, {18, "k"}}, {}, {{19, befund, "f.123", wiederholung}}},
      {"36f.50k", {{19, "f"}, {20, "k"}}, {}, {{19, befund, "f.50", wiederholung}}},
      {"11 f ww.40", {{8, "f"}, {9, "ww"}}, {}, {{8, befund, "ww.40", wiederholung}}},
      {"11 f.3.40", {{8, "f"}}, {}, {{8, befund, "f.3.40", wiederholung}}},
      {"11 K.45", {}, {{8, "K"}}, {{8, therapie, "K.45", wiederholung}}},
      {"11 SKIZ#99", {}, {{8, "SKIZ"}}, {{8, therapie, "SKIZ#99", wiederholung}}},
      {"36 &KV.40", {}, {}, {{19, labor, "KV.40", wiederholung}}, {{19, "KV"}}},
      {"28 f ww.40", {{16, "f"}}, {}, {{16, befund, "ww.40", wiederholung}}},
      // Counts the notation reads: a tooth group or a blank follows.
      {"36 f.441 f", Von(19, 22, "f", {{25, "f"}}), {}, {}},
      {"36 f.3445ww",
       Von(19, 32, "f", {{29, "ww"}}),
       {},
       {{19, befund, "f", kieferende}, {29, befund, "f", verdeckt}}},
      {"11 ww.39", Von(8, 16, "ww"), {}, {{8, befund, "ww", kieferende}}},
      {"11 ww.4 0", Von(8, 11, "ww", {{12, "0"}}), {}, {}},
  };
  WiederholungsfaellePruefen(faelle);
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

// A word with repetition marks that the notation cannot carry out stands
// once, at the tooth it was typed for, and is handed on with all its marks
// as typed: marks that follow one another belong to the word, also after a
// count past the limit ("ww.40.2") and before it ("ww.3.40"); characters
// glued to the word or to a count that begin no word ("ww.3\"", "ww\".3")
// make the whole one word that is no code, which takes the word's place in
// its list. No copy and no part of the marks goes to the teeth after it.
// Therapy words alike; their marks that follow one another add up as those
// of findings do.
TEST(EingabeZerlegen, WortMitWiederholungWieGetippt) {
  using enum Eingabeliste;
  using enum Ueberlaufart;
  const Wiederholungsfall faelle[] = {
      // Glued characters after the count.
      {"17 ww.3\"", {{2, "ww.3\""}}, {}, {}},
      {"36 f.2\" 45 ww", {{19, "f.2\""}, {29, "ww"}}, {}, {}},
      {"11 ww#3\" 12 f", {{8, "ww#3\""}, {7, "f"}}, {}, {}},
      {"36 f*2\x7f 37 k", {{19, "f*2\x7f"}, {18, "k"}}, {}, {}},
      {"36 f.2\xE4k", {{19, "f.2\xE4"}, {20, "k"}}, {}, {}},
      // Glued characters in the word.
      {"17 ww\".3", {{2, "ww\".3"}}, {}, {}},
      {"17 ww\".3.2 16 k", {{2, "ww\".3.2"}, {3, "k"}}, {}, {}},
      // Marks after a count past the limit, and before it.
      {"11 ww.40.2", {{8, "ww"}}, {}, {{8, befund, "ww.40.2", wiederholung}}},
      {"11 ww*40.2 21 k", {{8, "ww"}, {9, "k"}}, {}, {{8, befund, "ww*40.2", wiederholung}}},
      {"11 ww.3.40", {{8, "ww"}}, {}, {{8, befund, "ww.3.40", wiederholung}}},
      {"11 ww.2.3.40.2 f", {{8, "ww"}, {9, "f"}}, {}, {{8, befund, "ww.2.3.40.2", wiederholung}}},
      // Both: the word is no code.
      {"11 ww.40\"", {{8, "ww.40\""}}, {}, {}},
      {"11 ww.3.40\" 21 k", {{8, "ww.3.40\""}, {9, "k"}}, {}, {}},
      // Therapy words and wishes.
      {"17 ww 17 K.3\"", {{2, "ww"}}, {{2, "K.3\""}}, {}},
      {"17 K\".3", {}, {{2, "K\".3"}}, {}},
      {"11 K.40.2", {}, {{8, "K"}}, {{8, therapie, "K.40.2", wiederholung}}},
      {"11 K.3.40", {}, {{8, "K"}}, {{8, therapie, "K.3.40", wiederholung}}},
      {"11 K.3.2", {}, Von(8, 11, "K"), {}},
      {"11 K.39.39", {}, Von(8, 16, "K"), {{8, therapie, "K", kieferende}}},
      {"36 &KV.2\"", {}, {}, {}, {{19, "KV.2\""}}},
      // Marks that the notation carries out stay as they were.
      {"36 f.3.2", Von(19, 22, "f"), {}, {}},
      {"36 f.2 k.2", {{19, "f"}, {20, "f"}, {21, "k"}, {22, "k"}}, {}, {}},
  };
  WiederholungsfaellePruefen(faelle);
}

// A repetition mark with no code of its own group before it (right behind
// the group's teeth, or before any code) repeats no code of another group,
// reads no count behind blanks and joins no teeth to the next group: it
// begins a word that is no code, as typed up to the next blank or separator,
// which takes a word's place in its group (by case: a finding) and is handed
// out as unlesbar at every tooth it stands at. A word that a later group
// replaces at its tooth is handed out as verdeckt, once per tooth and list;
// the same word written again is not.
TEST(EingabeZerlegen, UnlesbaresUndVerdecktesWort) {
  using enum Eingabeliste;
  using enum Ueberlaufart;
  const Wiederholungsfall faelle[] = {
      // Marks with no code before them, behind the first group's teeth ...
      {"45 .3 36 f", {{29, ".3"}, {19, "f"}}, {}, {{29, befund, ".3", unlesbar}}},
      {"45 .3", {{29, ".3"}}, {}, {{29, befund, ".3", unlesbar}}},
      {"45.3 36 f", {{29, ".3"}, {19, "f"}}, {}, {{29, befund, ".3", unlesbar}}},
      {"45 . 36 f", {{19, "f"}}, {}, {{29, befund, ".", unlesbar}}},
      {"45 #3 36 f", {{29, "#3"}, {19, "f"}}, {}, {{29, befund, "#3", unlesbar}}},
      {"45 *2\" 46 f", {{29, "*2\""}, {30, "f"}}, {}, {{29, befund, "*2\"", unlesbar}}},
      {"45.3f 36 f", {{29, ".3f"}, {19, "f"}}, {}, {{29, befund, ".3f", unlesbar}}},
      {"45 #3#3*2 36 f", {{29, "#3#3*2"}, {19, "f"}}, {}, {{29, befund, "#3#3*2", unlesbar}}},
      {"45 .3,36 f", {{29, ".3"}, {19, "f"}}, {}, {{29, befund, ".3", unlesbar}}},
      {"45 .3 f", {{29, ".3"}, {30, "f"}}, {}, {{29, befund, ".3", unlesbar}}},
      {"44,45 .3", {{28, ".3"}, {29, ".3"}}, {}, {{28, befund, ".3", unlesbar}, {29, befund, ".3", unlesbar}}},
      {"17 .3 16 kw", {{2, ".3"}, {3, "kw"}}, {}, {{2, befund, ".3", unlesbar}}},
      // ... behind a later group's teeth, where no code of another group is
      // repeated ...
      {"36 f 45 #3 37 k", {{19, "f"}, {29, "#3"}, {18, "k"}}, {}, {{29, befund, "#3", unlesbar}}},
      {"36 f 45 .3", {{19, "f"}, {29, ".3"}}, {}, {{29, befund, ".3", unlesbar}}},
      {"17 ww 17 .3 K", {{2, ".3"}}, {{2, "K"}}, {{2, befund, "ww", verdeckt}, {2, befund, ".3", unlesbar}}},
      // Marks behind a code are carried out as before.
      {"36 f .3", Von(19, 21, "f"), {}, {}},
      {"45 ww K .2", {{29, "ww"}}, {{29, "K"}, {30, "K"}}, {}},
      // Words a later group replaces at their tooth.
      {"36 q 36 k", {{19, "k"}}, {}, {{19, befund, "q", verdeckt}}},
      {"17 ww\" 17 kw", {{2, "kw"}}, {}, {{2, befund, "ww\"", verdeckt}}},
      {"17 ww.3\" 17 kw", {{2, "kw"}}, {}, {{2, befund, "ww.3\"", verdeckt}}},
      {"17 .3 17 kw", {{2, "kw"}}, {}, {{2, befund, ".3", unlesbar}, {2, befund, ".3", verdeckt}}},
      {"11 ww.40 11 k", {{8, "k"}}, {}, {{8, befund, "ww.40", wiederholung}, {8, befund, "ww", verdeckt}}},
      {"36 q 36 r 36 q 36 k", {{19, "k"}}, {}, {{19, befund, "q", verdeckt}, {19, befund, "r", verdeckt}}},
      {"13-15 q 14 k", {{4, "q"}, {5, "k"}, {6, "q"}}, {}, {{5, befund, "q", verdeckt}}},
      {"11 ww 11 Q 11 K", {{8, "ww"}}, {{8, "K"}}, {{8, therapie, "Q", verdeckt}}},
      {"36 &KV 36 &KM", {}, {}, {{19, labor, "KV", verdeckt}}, {{19, "KM"}}},
      {"36 f 36 f", {{19, "f"}}, {}, {}},
  };
  WiederholungsfaellePruefen(faelle);

  // "OK" and "UK" are teeth, no therapy: no mark repeats them, and the mark
  // stands at each of their teeth.
  for (const char* zeile : {"OK .3 36 f", "36 f OK.3"}) {
    Eingabeteile teile;
    ASSERT_TRUE(EingabeZerlegen(zeile, false, teile)) << zeile;
    EXPECT_EQ(teile.befund, Reihe(Von(1, 16, ".3", {{19, "f"}}), '.')) << zeile;
    EXPECT_EQ(teile.therapie, Reihe({}, '+')) << zeile;
    ASSERT_EQ(teile.ueberlauf.size(), 16u) << zeile;
    for (int p = 1; p <= 16; ++p) {
      const Ueberlauf& u = teile.ueberlauf[static_cast<std::size_t>(p - 1)];
      EXPECT_EQ(u.position, p) << zeile;
      EXPECT_EQ(u.wort, ".3") << zeile;
      EXPECT_EQ(u.art, unlesbar) << zeile;
    }
  }
}

// Every repetition mark, with and without a count, glued to a tooth, glued
// to a code, alone between groups and behind a group's teeth: a mark with a
// count behind a code repeats it; a "#" without a count is a blank between
// words; a "." or "*" without a count behind a code is that code's mark
// without its count: the code's word with the mark stands at the code's
// tooth, handed out as unlesbar; a mark with no code of its group before it
// ("." and "*" alone, "#" with its count) is a word that is no code at the
// tooth it was typed at. Behind a blank, a tooth number is the next group,
// no count.
TEST(EingabeZerlegen, MarkeJederArt) {
  using enum Eingabeliste;
  using enum Ueberlaufart;
  const Wiederholungsfall faelle[] = {
      // "#" without a count: a blank.
      {"36#f", {{19, "f"}}, {}, {}},
      {"36 #f", {{19, "f"}}, {}, {}},
      {"36 f#", {{19, "f"}}, {}, {}},
      {"36 f# 45 ww", {{19, "f"}, {29, "ww"}}, {}, {}},
      {"36 f # 45 ww", {{19, "f"}, {29, "ww"}}, {}, {}},
      {"36 f 37#k", {{19, "f"}, {18, "k"}}, {}, {}},
      {"45 # 36 f", {{29, "f"}, {19, "f"}}, {}, {}},
      {"36 K # 45 K", {}, {{19, "K"}, {29, "K"}}, {}},
      {"36 K#", {}, {{19, "K"}}, {}},
      {"36 f #k", {{19, "f"}, {20, "k"}}, {}, {}},
      // "#" with a count: repeats the code before it, or is a word that is
      // no code right behind teeth.
      {"36 f#3", Von(19, 21, "f"), {}, {}},
      {"36 f # 3", Von(19, 21, "f"), {}, {}},
      {"36#3 f", {{19, "#3"}, {20, "f"}}, {}, {{19, befund, "#3", unlesbar}}},
      {"45 #3 37 k", {{29, "#3"}, {18, "k"}}, {}, {{29, befund, "#3", unlesbar}}},
      {"36 K#3", {}, Von(19, 21, "K"), {}},
      // "." without a count.
      {"36.f", {{19, ".f"}}, {}, {{19, befund, ".f", unlesbar}}},
      {"36 f.", {{19, "f."}}, {}, {{19, befund, "f.", unlesbar}}},
      {"36 f .", {{19, "f."}}, {}, {{19, befund, "f.", unlesbar}}},
      {"36 f . 45 ww", {{19, "f."}, {29, "ww"}}, {}, {{19, befund, "f.", unlesbar}}},
      {"36 f.k", {{19, "f.k"}}, {}, {{19, befund, "f.k", unlesbar}}},
      {"36 f ww.", {{19, "f"}, {20, "ww."}}, {}, {{20, befund, "ww.", unlesbar}}},
      {"44,45 f .", {{28, "f."}, {29, "f."}}, {}, {{28, befund, "f.", unlesbar}, {29, befund, "f.", unlesbar}}},
      {"45 . 36 f", {{19, "f"}}, {}, {{29, befund, ".", unlesbar}}},
      {"36 K.", {}, {{19, "K."}}, {}},
      {"36 K .", {}, {{19, "K."}}, {{19, therapie, "K.", unlesbar}}},
      {"36 K 37 f .", {{18, "f."}}, {{19, "K"}}, {{18, befund, "f.", unlesbar}}},
      {"36 &KV .", {}, {}, {{19, labor, "KV.", unlesbar}}, {{19, "KV."}}},
      // "." with a count.
      {"36 f.3", Von(19, 21, "f"), {}, {}},
      {"36 f .3 45 ww", Von(19, 21, "f", {{29, "ww"}}), {}, {}},
      {"36.3 f", {{19, ".3"}, {20, "f"}}, {}, {{19, befund, ".3", unlesbar}}},
      {"45 .3 36 f", {{29, ".3"}, {19, "f"}}, {}, {{29, befund, ".3", unlesbar}}},
      // "*" without a count.
      {"36*f", {{19, "*f"}}, {}, {{19, befund, "*f", unlesbar}}},
      {"36 f*", {{19, "f*"}}, {}, {{19, befund, "f*", unlesbar}}},
      {"36 f * 45 ww", {{19, "f*"}, {29, "ww"}}, {}, {{19, befund, "f*", unlesbar}}},
      {"45 * 36 f", {{29, "*"}, {19, "f"}}, {}, {{29, befund, "*", unlesbar}}},
      {"36 K*", {}, {{19, "K*"}}, {{19, therapie, "K*", unlesbar}}},
      {"36 K * 45 K", {}, {{19, "K*"}, {29, "K"}}, {{19, therapie, "K*", unlesbar}}},
      // "*" with a count.
      {"36 f*3", Von(19, 21, "f"), {}, {}},
      {"36 K*2", {}, Von(19, 20, "K"), {}},
      {"36*3 f", {{19, "*3"}, {20, "f"}}, {}, {{19, befund, "*3", unlesbar}}},
      {"45 *3 37 k", {{29, "*3"}, {18, "k"}}, {}, {{29, befund, "*3", unlesbar}}},
  };
  WiederholungsfaellePruefen(faelle);
}

// A repetition mark is read alike whatever groups stand before it: after a
// therapy, a wish, an option, a profile word, a word that is no code or a
// group whose teeth cannot be read, a marked line gives the lists and the
// handed-out words of the line that writes its copies out. The chart runs
// 18..11 21..28 and 38..31 41..48: after 45 come 46, 47, 48; after 14 come
// 13, 12; after 11 comes 21; after 36 comes 35.
TEST(EingabeZerlegen, MarkeGleichWasDavorSteht) {
  const auto zerlegt = [](const std::string& zeile) {
    Eingabeteile teile;
    EXPECT_TRUE(EingabeZerlegen(zeile, false, teile)) << zeile;
    std::vector<std::string> ergebnis{teile.befund, teile.therapie, teile.labor, teile.aufbau, teile.reparatur,
                                      teile.optionen, teile.profil};
    for (const Ueberlauf& u : teile.ueberlauf) {
      ergebnis.push_back(std::to_string(u.position) + " " + std::to_string(static_cast<int>(u.liste)) + " " +
                         std::to_string(static_cast<int>(u.art)) + " " + u.wort);
    }
    return ergebnis;
  };
  // The groups before the marked line.
  const char* const davor[] = {
      "",
      // Findings, therapies, several teeth, ranges, jaws.
      "16 ww", "16 ww 16 K", "42 K", "42 k", "36 f 36 B", "14,15 ww 14,15 K", "13-23 f 13-23 K", "16-14 KV",
      "ok E", "OK K", "uk e", "ok ew 13-23g 11f", "16ww16K", "16 K ww",
      // Repairs, options, wishes, profile words, a price.
      "16 k 16 >wdek", "16 k >wdek", "16 ww 16 K +reduz", "16 ww +reduz", "+reduz 16 ww", "16 ww 16 K @kzv",
      "16 ww 16 K &zirkon", "16 ww 16 K /af1", "16 ww 16 K mehr.j", "16 ww 16 K splitcast.j", "16 ww 16 K 12.n",
      "16 ww 16 K = 120", "16 ww 16 K \x80" "120",
      // Words that are no code, and groups whose teeth cannot be read.
      "16 q", "16 ww 16 Q", "16 ww 16 Kw", "16 ww 16 K\"", "17-15-13 K", "16 ww 16 K 17-15-13 ww",
      // Marks before: carried out, without a count, "#" as a blank, a mark
      // no code stood before.
      "16 ww 16 K.2", "16 ww.2 16 K .2", "16 ww 16 K*", "16 ww 16 K#", "16 ww 16 K 17 .3", "16 ww 16 K 12 t.2",
  };
  struct Paar {
    const char* markiert;
    const char* ausgeschrieben;
  };
  const Paar paare[] = {
      // A finding, every mark form.
      {"45 t.2", "45 t 46 t"},
      {"45 t*2", "45 t 46 t"},
      {"45 t#2", "45 t 46 t"},
      {"45 t .2", "45 t 46 t"},
      {"45 t # 2", "45 t 46 t"},
      {"45 t.3.2", "45 t 46 t 47 t 48 t"},
      {"45 t*2#2", "45 t 46 t 47 t"},
      {"45t.2", "45 t 46 t"},
      {"45 f.2", "45 f 46 f"},
      {"45 ww.2", "45 ww 46 ww"},
      {"45 pkw.2", "45 pkw 46 pkw"},
      {"45 ww.2 f", "45 ww 46 ww 47 f"},
      {"45 f ww.2", "45 f 46 ww 47 ww"},
      {"14 t.3", "14 t 13 t 12 t"},
      {"11 ww.2", "11 ww 21 ww"},
      {"36 f.2", "36 f 35 f"},
      {"44,45 t.2", "44,45 t 46 t"},
      {"44-46 t.2", "44-46 t 47 t"},
      // A therapy, every mark form.
      {"45 K.2", "45 K 46 K"},
      {"45 K*2", "45 K 46 K"},
      {"45 K#2", "45 K 46 K"},
      {"45 K .2", "45 K 46 K"},
      {"45 KV.3.2", "45 KV 46 KV 47 KV 48 KV"},
      {"44-46 K.2", "44-46 K 47 K"},
      // Both in one group, a wish.
      {"45 t K.2", "45 t K K"},
      {"45 K t.2", "45 K t t"},
      {"45 ww.2 K.2", "45 ww ww K K"},
      {"45 &KV.2", "45 &KV &KV"},
  };
  for (const char* vorn : davor) {
    const std::string v = *vorn == '\0' ? "" : std::string(vorn) + " ";
    for (const Paar& p : paare) {
      EXPECT_EQ(zerlegt(v + p.markiert), zerlegt(v + p.ausgeschrieben)) << v << p.markiert;
      // And with a group behind it.
      EXPECT_EQ(zerlegt(v + p.markiert + " 18 k"), zerlegt(v + p.ausgeschrieben + " 18 k")) << v << p.markiert;
    }
  }
}

// Behind a therapy group, marks and words that the notation cannot carry out
// are handed out as they are in a line of findings alone: a count past the
// limit, a mark without its count, glued characters, copies past the jaw's
// end, a mark no code stood before. Profile words, prices and wishes behind
// a therapy stay whole.
TEST(EingabeZerlegen, HinterTherapieWieVorn) {
  using enum Eingabeliste;
  using enum Ueberlaufart;
  const Wiederholungsfall faelle[] = {
      {"16 K 45 t.40", {{29, "t"}}, {{3, "K"}}, {{29, befund, "t.40", wiederholung}}},
      {"16 K 45 t.", {{29, "t."}}, {{3, "K"}}, {{29, befund, "t.", unlesbar}}},
      {"16 K 45 t*", {{29, "t*"}}, {{3, "K"}}, {{29, befund, "t*", unlesbar}}},
      {"16 K 45 t.2\"", {{29, "t.2\""}}, {{3, "K"}}, {}},
      {"16 K 48 t.2", {{32, "t"}}, {{3, "K"}}, {{32, befund, "t"}}},
      {"16 K 45 .3", {{29, ".3"}}, {{3, "K"}}, {{29, befund, ".3", unlesbar}}},
      {"16 K 45 #3 46 f", {{29, "#3"}, {30, "f"}}, {{3, "K"}}, {{29, befund, "#3", unlesbar}}},
      {"16 K .2 45 t.2", {{29, "t"}, {30, "t"}}, {{3, "K"}, {4, "K"}}, {}},
      {"16 K 45ww", {{29, "ww"}}, {{3, "K"}}, {}},
      {"16 K 45kww", {{29, "k"}, {30, "ww"}}, {{3, "K"}}, {}},
      {"16 K 45 t#", {{29, "t"}}, {{3, "K"}}, {}},
      {"16 K = 1234 45 t.2", {{3, "="}, {4, "1234"}, {29, "t"}, {30, "t"}}, {{3, "K"}}, {}},
      {"16 K &zirkon.2 45 t", {{29, "t"}}, {{3, "K"}}, {}, {{3, "zirkon.2"}}},
  };
  WiederholungsfaellePruefen(faelle);
  struct Wortfall {
    const char* eingabe;
    const char* profil;
    const char* optionen;
  };
  const Wortfall woerter[] = {
      {"16 K splitcast.j 45 t.2", "splitcast.j", ""},
      {"16 K 45 t.2 12.n", "12.n", ""},
      {"16 K 45 t.2 abc.j +reduz @kzv", "abc.j", "+reduz\r\n@kzv\r\n"},
      {"16 K 45 t.2 45f.j", "45f.j", ""},
      {"16 K +okdeck 45 t.2", "", "+okdeck\r\n"},
  };
  for (const Wortfall& f : woerter) {
    Eingabeteile teile;
    ASSERT_TRUE(EingabeZerlegen(f.eingabe, false, teile)) << f.eingabe;
    EXPECT_EQ(teile.befund, Reihe({{29, "t"}, {30, "t"}}, '.')) << f.eingabe;
    EXPECT_EQ(teile.therapie, Reihe({{3, "K"}}, '+')) << f.eingabe;
    EXPECT_EQ(teile.profil, f.profil) << f.eingabe;
    EXPECT_EQ(teile.optionen, f.optionen) << f.eingabe;
    EXPECT_TRUE(teile.ueberlauf.empty()) << f.eingabe;
  }
}

// A group whose teeth cannot be read places none of its words and is handed
// out with its teeth as typed, position 0; the groups before and after it
// are placed. "1" and "19" are no tooth words: they are words of the group
// before. Empty items between commas are no teeth: "17,,16" is 17 and 16.
TEST(EingabeZerlegen, UnlesbareZahnangabe) {
  using enum Eingabeliste;
  using enum Ueberlaufart;
  const Wiederholungsfall faelle[] = {
      {"36 f 17-15-13 ww", {{19, "f"}}, {}, {{0, befund, "17-15-13", zahnangabe}}},
      {"36 f 17-19 ww", {{19, "f"}}, {}, {{0, befund, "17-19", zahnangabe}}},
      {"36 f 17- ww", {{19, "f"}}, {}, {{0, befund, "17-", zahnangabe}}},
      {"46 f 17 -ww", {{30, "f"}}, {}, {{0, befund, "17-", zahnangabe}}},
      {"36 f -17 ww", {{19, "f"}}, {}, {{0, befund, "-17", zahnangabe}}},
      {"36 f 17-15-13 ww 45 k", {{19, "f"}, {29, "k"}}, {}, {{0, befund, "17-15-13", zahnangabe}}},
      {"17-15-13 ww", {}, {}, {{0, befund, "17-15-13", zahnangabe}}},
      {"36 f 17-15-13", {{19, "f"}}, {}, {{0, befund, "17-15-13", zahnangabe}}},
      {"36 f ok-uk K", {{19, "f"}}, {}, {{0, befund, "ok-uk", zahnangabe}}},
      {"36 f 17--15 K", {{19, "f"}}, {}, {{0, befund, "17--15", zahnangabe}}},
      {"36 f 17-15- &KV >wdeb", {{19, "f"}}, {}, {{0, befund, "17-15-", zahnangabe}}},
      {"36 f 14,17-15-13 ww", {{19, "f"}}, {}, {{0, befund, "14,17-15-13", zahnangabe}}},
      {"36f17-15-13ww", {{19, "f"}}, {}, {{0, befund, "17-15-13", zahnangabe}}},
      {"36 f -", {{19, "f"}}, {}, {{0, befund, "-", zahnangabe}}},
      // Readable: "1" and "19" are words of the group before, ",," is one
      // separator.
      {"36 f 1 ww", {{19, "f"}, {20, "1"}, {21, "ww"}}, {}, {}},
      {"36 f 19 ww", {{19, "f"}, {20, "19"}, {21, "ww"}}, {}, {}},
      {"36 f 17,,16 ww", {{19, "f"}, {2, "ww"}, {3, "ww"}}, {}, {}},
  };
  WiederholungsfaellePruefen(faelle);
}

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
      // Reading goes on behind a word that begins nothing: a therapy, a
      // wish, a price; option and profile words before the first group.
      {"16 ww 16 K 45 t.2", "16 ww 16 K 45 t   t "},
      {"16 K 45ww", "16 K 45 ww"},
      {"16 K &zirkon 45 t.3.2", "16 K &zirkon 45 t   t t   t "},
      {"16 K = 120 45 t.2", "16 K = 120 45 t   t "},
      {"16 K splitcast.j 45 t.2", "16 K splitcast.j 45 t   t "},
      {"+reduz 16ww 45 t.2", "+reduz 16 ww 45 t   t "},
      {"mehr.j 16 ww.2", "mehr.j 16 ww   ww "},
      {"+reduz 16 ww 45 t.2 12.n", "+reduz 16 ww 45 t   t  12.n"},
      {"mehr.j 16 ww.2 splitcast.j", "mehr.j 16 ww   ww  splitcast.j"},
      {"45f.j", "45 f .j"},  // a tooth group begins the word: the first group
      {"36K .3", "36K .3"},  // no finding code: the trimmed input
  };
  for (const auto& f : faelle) EXPECT_EQ(KompaktnotationTrennen(f.ein), f.aus) << f.ein;
}

// The two repeating steps written the plain way, inserting into the line as
// they read it: every insertion moves the rest of the line, so their work
// grows with the square of the line. The steps build their result once
// instead; both ways must give the same text.
namespace einfuegend {

bool Wortgrenze(char c) { return std::string_view(" ,:#!;_-?*\x80").find(c) != std::string_view::npos; }
bool Wortanfang(char c) { return c == '&' || c == '/'; }

std::string WortVor(const std::string& s, std::size_t bis) {
  std::size_t von = bis;
  while (von > 0 && !Wortgrenze(s[von - 1])) {
    --von;
    if (Wortanfang(s[von])) break;
  }
  return s.substr(von, bis - von);
}

void BlankEinfuegen(std::string& s, std::size_t& p) {
  if (p < s.size() && s[p] != ' ') s.insert(p++, 1, ' ');
}

std::string Getrimmt(const std::string& s) {
  std::size_t a = 0, e = s.size();
  while (a < e && static_cast<unsigned char>(s[a]) <= 32) ++a;
  while (e > a && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(a, e - a);
}

bool EndetWort(char c) { return static_cast<unsigned char>(c) <= 32 || Wortgrenze(c) || Wortanfang(c); }

std::size_t WortEnde(const std::string& s, std::size_t p) {
  for (++p; p < s.size() && !EndetWort(s[p]);) ++p;
  return p;
}

// A word of its own at p, after blanks and separators, ending ".j" or ".n".
bool ProfilwortFolgt(const std::string& s, std::size_t p) {
  const auto trenner = [](char c) { return c == ' ' || (Wortgrenze(c) && c != '*' && c != '#'); };
  while (p < s.size() && trenner(s[p])) ++p;
  if (p >= s.size() || (p > 0 && !EndetWort(s[p - 1]))) return false;
  const std::string wort = s.substr(p, WortEnde(s, p) - p);
  return wort.size() >= 2 && wort[wort.size() - 2] == '.' &&
         (std::tolower(static_cast<unsigned char>(wort.back())) == 'j' ||
          std::tolower(static_cast<unsigned char>(wort.back())) == 'n');
}

// Behind a separator or a word that begins nothing the notation reads; a
// price behind "=" or the euro sign goes with it unless it is a tooth.
std::size_t Ueberspringen(const std::string& s, std::size_t p) {
  const std::size_t anfang = p;
  const auto trenner = [](char c) { return EndetWort(c) && !Wortanfang(c) && c != '*' && c != '#' && c != '\x80'; };
  if (EndetWort(s[p]) && !Wortanfang(s[p])) {
    for (++p; p < s.size() && trenner(s[p]);) ++p;
  } else {
    p = WortEnde(s, p);
  }
  const std::string wort = s.substr(anfang, p - anfang);
  if (wort != "=" && wort != "\x80") return p;
  while (p < s.size() && s[p] == ' ') ++p;
  if (p >= s.size() || EndetWort(s[p])) return p;
  const std::size_t ende = WortEnde(s, p);
  return IstZahnangabe(s.substr(p, ende - p)) ? p : ende;
}

std::string Kompakt(const std::string& text) {
  const std::string eingabe = Getrimmt(text);
  std::string s = eingabe;
  std::string klein = s;
  for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s.empty() || klein == "24a" || klein == "24b") return s;
  std::size_t p = 0;
  // Option and profile words before the first tooth group stay as typed.
  const auto trenner = [](char c) { return c == ' ' || (Wortgrenze(c) && c != '*' && c != '#'); };
  const auto davor = [&] {
    std::size_t zahn = p;
    return s[p] == '+' || s[p] == '@' || (ProfilwortFolgt(s, p) && !ZahnanfangLesen(s, zahn));
  };
  while (p < s.size() && davor()) {
    for (p = WortEnde(s, p); p < s.size() && trenner(s[p]);) ++p;
  }
  const std::size_t vorn = p;
  if (!ZahnanfangLesen(s, p)) return s;
  BlankEinfuegen(s, p);
  for (const char* wort : {"wsg", "wsa"}) {
    for (std::size_t i = vorn; i + 3 <= s.size(); ++i) {
      std::string drei = s.substr(i, 3);
      for (char& c : drei) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (drei != wort) continue;
      s.replace(i, 3, " " + std::string(wort) + " ");
      i += 4;
    }
  }
  int kuerzel = 0, exemplare = 0, streuner = 0;
  std::size_t letzterBis = 0, m = 0;
  // A code of the group stands right before the reading place.
  bool direkt = false;
  // Reading went on behind a word that began nothing, or began behind
  // option or profile words.
  bool weiter = vorn > 0;
  const auto markeFolgt = [&](std::size_t q) {
    while (q < s.size() && s[q] == ' ') ++q;
    return q < s.size() && (s[q] == '.' || s[q] == '*' || s[q] == '#') ? q : std::string::npos;
  };
  do {
    m = p;
    while (!(weiter && ProfilwortFolgt(s, p)) && BefundkuerzelLesen(s, p)) {
      ++kuerzel;
      letzterBis = p;
      exemplare = 1;
      direkt = true;
      BlankEinfuegen(s, p);
    }
    int n = 0;
    if (const std::size_t stelle = markeFolgt(p);
        !direkt && stelle != std::string::npos && s[stelle] == '#' &&
        (stelle + 1 >= s.size() || s[stelle + 1] < '1' || s[stelle + 1] > '9')) {
      // A "#" without a count where no code of the group stands before it:
      // a blank, passed over.
      p = stelle + 1;
    } else if (!direkt && stelle != std::string::npos) {
      // A mark no code of its group stands before: a word as typed, to the
      // next blank or separator other than a mark.
      if (!weiter) ++streuner;
      p = stelle + 1;
      const auto marke = [](char c) { return c == '.' || c == '*' || c == '#'; };
      while (p < s.size() && static_cast<unsigned char>(s[p]) > 32 && (!Wortgrenze(s[p]) || marke(s[p])) &&
             !Wortanfang(s[p])) {
        ++p;
      }
    } else if (WiederholungLesen(s, p, n)) {
      const std::string letzter = WortVor(s, letzterBis);
      const int dazu = letzter.empty() ? 0 : std::min(n - 1, 39 - exemplare);
      exemplare += dazu;
      std::string kopien;
      for (int i = 0; i < dazu; ++i) kopien += letzter + " ";
      if (!kopien.empty()) {
        s.insert(p, kopien);
        p += kopien.size();
        continue;
      }
    }
    for (std::size_t vor = p;; vor = p) {
      if (!(weiter && ProfilwortFolgt(s, p)) && ZahnanfangLesen(s, p)) {
        direkt = false;
        BlankEinfuegen(s, p);
        continue;
      }
      if (!direkt && markeFolgt(vor) != std::string::npos) p = vor;
      break;
    }
    // A word that begins nothing: passed over, reading goes on behind it.
    if (p == m && p < s.size()) {
      p = Ueberspringen(s, p);
      direkt = false;
      weiter = true;
    }
  } while (p < s.size() && p != m);
  return kuerzel > 0 || streuner > 0 ? s : eingabe;
}

std::string Therapien(const std::string& text) {
  const std::string eingabe = Getrimmt(text);
  std::string s = eingabe;
  const auto anfang = [](char c) { return std::string_view("KSHBETRDIPA").find(c) != std::string_view::npos; };
  int woerter = 0;
  std::string letzter;
  std::size_t p = 0, start = 0;
  do {
    while (p < s.size() && !anfang(s[p])) ++p;
    start = p;
    if (TherapiekuerzelLesen(s, p)) {
      ++woerter;
      const auto marke = [](char c) { return c == '.' || c == '*' || c == '#'; };
      while (p < s.size() && !Wortgrenze(s[p]) && !Wortanfang(s[p]) && !marke(s[p])) ++p;
      letzter = WortVor(s, p);
      // "OK" and "UK" are teeth: no mark repeats them.
      if (IstZahnangabe(letzter)) continue;
    }
    int n = 0;
    if (WiederholungLesen(s, p, n)) {
      std::string kopien;
      for (int i = 1; i < n; ++i) kopien += letzter + " ";
      s.insert(p, kopien);
      p += kopien.size();
    }
  } while (p < s.size() && p != start);
  return woerter > 0 ? s : eingabe;
}

}  // namespace einfuegend

TEST(EingabeZerlegen, TrennenWieEinfuegend) {
  const char* const zeilen[] = {
      // Repetition marks, alone, chained, after words a reader took in part.
      "36f.3", "36 f.3.2", "36 f .3 45 ww*2", "36 f#4 k", "25 pkw.2 27 k", "36 wbh.3", "36 sx.2", "36 f.39.39.39",
      "11 ww.9 21 x*2", "36 f46.3f.5 @kzv", "13oK.4g*3 @kzv", "36.6.3f.36", "17  -.3g.39", "36 f.0 k", "36 f.x",
      "36 f.441 f", "36 f.3445ww", "o6f4637f46.3ww.611f461.ww1wwk5,uk\n*2",
      // Ranges and tooth groups.
      "13-23 f 13-23 E +okint", "18-38 x k", "ok ew 13-23g 11f", "16-26 K 17 E.3", "36 1234 K", "ok uk f ww",
      "14 15 16 f", "36f45ww37k.3 +goz88 +pos", "16kw15k14 KV.2", "uk b", "- f +okatro +okdeck", "24a", " 24B ",
      // Mixed case, therapy repetitions.
      "36 f Bv", "36 ww Kh", "36 f 36 qE", "46 SKIZ.2", "36 STVIS*2", "36 SKV*2 11 E", "36 K.x", "36 KV.3 K*2 E#2",
      "36WSG 37wsa", "36wsgwsa 37 WsA.2", "36sbwstwix",
      // Bracketed texts, wishes and repairs, options and the rule basis.
      "16 ww 16 K (&Praxislabor) @GOZ", "[Kasse] 26 ww 26 KV &Labor1 /da +nem +bonus20 @fez", "{x}",
      "36 &zirkon /af1 K", "36 &KV.2", "16 k >wdek", "12 k 11 b 21 k >wdeb 12 >wdeb 11 >wdeb 21",
      "15 k 14 b 13 k 15,14,13 >wdebad 13 >ernvvl @kzv", "36 f +okdeck @kzv", "36 f Mod.j X.N",
      "36 K = 1234", "36 K \x80" "120", "36 f?k!x;e_b:c",
      // Marks without a count, "#" between words, tooth numbers behind a
      // blank after a mark.
      "36#f", "36 #f 45 ww", "36 f # 45 ww", "45 # 3 36 f", "36 f 37#k", "45 #3 37 k", "36 f . 45 ww", "36 K # 45 K",
      "36 f*", "36 K*", "36 f # 3", "36 f . 12 K.3", "36 f 17-15-13 ww",
      // Groups behind a word that begins nothing, words before the first
      // group.
      "16 ww 16 K 45 t.2", "42 K 45 f*2", "36 f 36 B 45 ww#2 k", "16 K .2 45 t.3.2", "16 K 45ww", "16 k >wdek 45 t.2",
      "16 K &zirkon.2 /af1 45 t.2", "16 K = 120 45 t.2", "16 K \x80 120 45 t.2", "16 K = 45 t.2", "16 K mehr.j 12.n",
      "16 K 45 t.2 splitcast.j 45f.j", "16 K 45 t 46 f.", "16 K 45 .3 46 #3", "36K .3", "36K*2", "16 K:45 t.2",
      "+reduz 16ww 45 t.2", "mehr.j @kzv 16 ww.2", "+wsgx 16 wsg.2", "16 q 45 nx.2", "45f.j", "12.n 16 ww.2",
      "+reduz 16 ww 45 f splitcast.j 12.n",
  };
  for (const char* zeile : zeilen) {
    EXPECT_EQ(KompaktnotationTrennen(zeile), einfuegend::Kompakt(zeile)) << zeile;
    EXPECT_EQ(TherapienWiederholen(zeile), einfuegend::Therapien(zeile)) << zeile;
    EXPECT_EQ(TherapienWiederholen(KompaktnotationTrennen(zeile)), einfuegend::Therapien(einfuegend::Kompakt(zeile)))
        << zeile;
  }
}

// A long line costs as much as its length: each step builds its result once.
// Inserting into the line, the lines below took minutes.
TEST(EingabeZerlegen, LangeZeile) {
  const std::size_t n = 3'000'000;
  const std::string buchstaben = "11 " + std::string(n, 'f');
  const std::string getrennt = KompaktnotationTrennen(buchstaben);
  ASSERT_EQ(getrennt.size(), 3 + 2 * n - 1);
  EXPECT_EQ(getrennt.substr(0, 9), "11 f f f ");
  EXPECT_EQ(std::count(getrennt.begin(), getrennt.end(), 'f'), static_cast<std::ptrdiff_t>(n));

  std::string therapien = "11";
  for (std::size_t i = 0; i < n / 4; ++i) therapien += " K.2";
  const std::string wiederholt = TherapienWiederholen(therapien);
  EXPECT_EQ(std::count(wiederholt.begin(), wiederholt.end(), 'K'), static_cast<std::ptrdiff_t>(n / 2));

  // The whole parse: the teeth from 11 on get an "f" each; the tenth runs
  // past the jaw's end.
  Eingabeteile teile;
  ASSERT_TRUE(EingabeZerlegen(buchstaben.substr(0, 300'003) + " @kzv", false, teile));
  EXPECT_EQ(teile.befund, Reihe(Von(8, 16, "f"), '.'));
  ASSERT_EQ(teile.ueberlauf.size(), 1u);
  EXPECT_EQ(teile.optionen, "@kzv\r\n");
  // Behind a therapy: words that begin nothing, runs of separators, marked
  // findings, profile words.
  std::string hinten = "11 K";
  for (std::size_t i = 0; i < n / 16; ++i) hinten += " Q &x f.2 a.j";
  hinten += " " + std::string(n, ':') + " " + std::string(n, 'K') + " 45 t.2";
  const std::string hintenGetrennt = KompaktnotationTrennen(hinten);
  EXPECT_EQ(std::count(hintenGetrennt.begin(), hintenGetrennt.end(), 'f'), static_cast<std::ptrdiff_t>(n / 8));
  EXPECT_TRUE(hintenGetrennt.ends_with(" 45 t   t ")) << hintenGetrennt.substr(hintenGetrennt.size() - 20);
  // Repair words of many groups on one tooth, each kept once.
  std::string reparaturen;
  for (int i = 0; i < 100'000; ++i) reparaturen += "11 >r" + std::to_string(i % 50'000) + " ";
  ASSERT_TRUE(EingabeZerlegen(reparaturen, false, teile));
  const Tplan liste = ZahnreiheGeteilt(teile.reparatur);
  EXPECT_EQ(std::count(liste[8].begin(), liste[8].end(), ' '), 49'999);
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
      {".3", true, 3, "  ", 2},          {"* 12x", false, 0, "* 12x", 2}, {" .9", true, 9, "   ", 3},
      {"#39", true, 39, "   ", 2},       {".40", true, 4, "  0", 2},     {"#0", false, 0, "#0", 1},
      {".", false, 0, ".", 1},           {"* 9x", true, 9, "   x", 3},           {"x", false, 0, "x", 0},        {"", false, 0, "", 0},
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
