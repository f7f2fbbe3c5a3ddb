// The check of a request's codes: unknown finding, therapy and repair codes
// are answered with a message naming the code and its tooth, and nothing is
// calculated; every code of the engine's code sets passes.
#include "engine/driver/kuerzelpruefung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/reparaturen.h"
#include "engine/foundation/eingabe.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/zahnschema.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"

namespace {

using Kuerzelpruefung = AmErstenMaerz2026;

// The finding codes of both code sets: the parser's codes, the codes valid
// from 1.7.2022 that stand for one of them, the root posts and the finding
// chain's "sx".
constexpr const char* kBefundkuerzel[] = {
    "ww", "ur", "k",  "kw", "ko", "b",   "bw",  "e",   "ew",  "f",   "pkw", "pw", "x",  "tw",  "t",  ")(",
    "r",  "rw", "ix", "a",  "l",  "g",   "wsg", "wsk", "wsa", "fi",  "i",   "sw", "nb", "c",   "ab", "abw",
    "aw", "sb", "sbw", "se", "sk", "so", "st",  "sew", "skw", "sow", "stw", "wb", "wbh", "sx"};

// The therapy codes: the parser's codes and the superstructure codes with
// their "S"; every code that begins with "S" also with each implant marker.
std::vector<std::string> Therapiekuerzel() {
  constexpr const char* kOhneMarke[] = {
      "K",   "KH",  "SKH", "KO",  "SKO", "KM",  "KMO", "SKMO", "KMH", "KV",  "KVO", "SKVO", "SK",  "SKM", "SKV", "KVH",
      "SKVH", "H",  "B",   "BV",  "BM",  "E",   "EO",  "T",    "ST",  "TV",  "STV", "TM",   "STM", "KP",  "BP",  "PK",
      "PKM", "R",   "SR",  "DA1", "DA2", "DA3", "DA4", "IN1",  "IN2", "IN3", "A",   "ABV",  "ABM", "AP",  "SBV", "SBM",
      "SO",  "SEO", "SE",  "SB",  "SKP"};
  std::vector<std::string> kuerzel;
  for (const std::string k : kOhneMarke) {
    kuerzel.push_back(k);
    if (!k.starts_with('S')) continue;
    for (const char* marke : {"IS", "IZ", "IO", "II"}) kuerzel.push_back(k + marke);
  }
  return kuerzel;
}

// The mask with "X" at the given chart positions.
std::string Maske(std::initializer_list<int> positionen) {
  std::string maske(32, ' ');
  for (int p : positionen) maske[static_cast<std::size_t>(p - 1)] = 'X';
  return maske;
}

// The message as the document writes it (quotes, "/" and "ü" escaped).
std::string Rot(const std::string& zeilen) { return "<font color=\\\"red\\\"><b>" + zeilen + "<\\/b><\\/font>"; }

// The line of a code past the last tooth of the jaw, after "Zahn NN: ".
std::string UeberDasEnde(const std::string& kuerzel) {
  return kuerzel + " reicht \\u00FCber den letzten Zahn des Kiefers hinaus!";
}

// The line of a repetition past the limit, after the code.
std::string ZuOft() { return "wird \\u00F6fter als 39-mal wiederholt!"; }

// A request the engine answers with a message alone.
struct Meldungsfall {
  const char* anfrage;
  std::string meldung;
  std::string markierung;
};

// The request of `f` answered with its message and marks, and nothing
// calculated: no list of the result holds a row, and there is no plan.
void NurGemeldet(const Meldungsfall& f) {
  MotorzustandZuruecksetzen();
  const ZeAntwort a = ZeFragen(f.anfrage);
  ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
  EXPECT_EQ(Wert(a.dokument, "Meldung"), f.meldung) << f.anfrage;
  EXPECT_EQ(Wert(a.dokument, "Markierung"), f.markierung) << f.anfrage;
  for (const char* liste : {"Festzuschuesse", "BEMA-Pflicht", "BEL", "GOZ", "Reparaturen"}) {
    EXPECT_TRUE(Zeilen(a.dokument, liste).empty()) << f.anfrage << ": " << liste;
  }
  EXPECT_EQ(Wert(a.dokument, "Therapieplan"), "") << f.anfrage;
}

// A code the engine does not know: the message names it and its tooth, the
// positions are marked, and no list of the result holds a row.
TEST_F(Kuerzelpruefung, UnbekanntesKuerzelWirdGemeldet) {
  const Meldungsfall faelle[] = {
      // A word after ">" that names no repair element.
      {"35 36 37 e 34 k 36 >sprunq @kzv", Rot("Zahn 36: Reparaturk\\u00FCrzel \x84sprunq\x93 ist unbekannt!"),
       Maske({19})},
      {"35 36 37 e 34 k 36 >erw @kzv", Rot("Zahn 36: Reparaturk\\u00FCrzel \x84""erw\x93 ist unbekannt!"), Maske({19})},
      // An option word is known only as the table writes it.
      {"16 k >WDEK @kzv", Rot("Zahn 16: Reparaturk\\u00FCrzel \x84WDEK\x93 ist unbekannt!"), Maske({3})},
      // The second repair word goes to the next tooth, as the parser places it.
      {"35 36 37 e 34 k 36 >sprung >sprunq @kzv", Rot("Zahn 35: Reparaturk\\u00FCrzel \x84sprunq\x93 ist unbekannt!"),
       Maske({20})},
      // A finding code: "fq" is read as "f" at 36 and "q" at the next place
      // of the chart, tooth 35.
      {"36 fq @kzv", Rot("Zahn 35: Befundk\\u00FCrzel \x84q\x93 ist unbekannt!"), Maske({20})},
      {"36 q @kzv", Rot("Zahn 36: Befundk\\u00FCrzel \x84q\x93 ist unbekannt!"), Maske({19})},
      {"14 kw 36 q 46 zz @kzv",
       Rot("Zahn 36: Befundk\\u00FCrzel \x84q\x93 ist unbekannt!<br>Zahn 46: Befundk\\u00FCrzel \x84zz\x93 ist "
           "unbekannt!"),
       Maske({19, 30})},
      // A therapy code.
      {"36 f Q @kzv", Rot("Zahn 36: Therapiek\\u00FCrzel \x84Q\x93 ist unbekannt!"), Maske({19})},
      {"11 ww KX @kzv", Rot("Zahn 11: Therapiek\\u00FCrzel \x84KX\x93 ist unbekannt!"), Maske({8})},
      // Without a rule basis too; the code is written as HTML text.
      {"36 f 45 ww 45 <q>", Rot("Zahn 45: Befundk\\u00FCrzel \x84&lt;q&gt;\x93 ist unbekannt!"), Maske({29})},
      // A word of mixed case is named as typed, as a code of the kind of its
      // first letter.
      {"36 f Bv @kzv", Rot("Zahn 36: Therapiek\\u00FCrzel \x84" "Bv\x93 ist unbekannt!"), Maske({19})},
      {"36 ww Kh @kzv", Rot("Zahn 36: Therapiek\\u00FCrzel \x84Kh\x93 ist unbekannt!"), Maske({19})},
      {"36 f 36 Eq @kzv", Rot("Zahn 36: Therapiek\\u00FCrzel \x84" "Eq\x93 ist unbekannt!"), Maske({19})},
      {"36 f 36 qE @kzv", Rot("Zahn 36: Befundk\\u00FCrzel \x84qE\x93 ist unbekannt!"), Maske({19})},
      {"46 k 46 Kq @kzv", Rot("Zahn 46: Therapiek\\u00FCrzel \x84Kq\x93 ist unbekannt!"), Maske({30})},
      {"36 f 36 EQ @kzv", Rot("Zahn 36: Therapiek\\u00FCrzel \x84" "EQ\x93 ist unbekannt!"), Maske({19})},
      // A word that begins with a double quote.
      {"44 k 44 >\"wdek @kzv", Rot("Zahn 44: Reparaturk\\u00FCrzel \x84&quot;wdek\x93 ist unbekannt!"), Maske({28})},
      // A repetition or a further code that would run past the last tooth
      // of the jaw (28 and 48; 27 is position 15) is named at the tooth it
      // runs from, with the first code that found no tooth.
      {"28 ww.3 @kzv", Rot("Zahn 28: " + UeberDasEnde("Befundk\\u00FCrzel \x84ww\x93")), Maske({16})},
      {"27 ww.5 @kzv", Rot("Zahn 27: " + UeberDasEnde("Befundk\\u00FCrzel \x84ww\x93")), Maske({15})},
      {"48 ww.3 @kzv", Rot("Zahn 48: " + UeberDasEnde("Befundk\\u00FCrzel \x84ww\x93")), Maske({32})},
      {"28 ww f @kzv", Rot("Zahn 28: " + UeberDasEnde("Befundk\\u00FCrzel \x84" "f\x93")), Maske({16})},
      {"28 ww 28 K.2 @kzv", Rot("Zahn 28: " + UeberDasEnde("Therapiek\\u00FCrzel \x84K\x93")), Maske({16})},
      {"48 k 48 >wdek >ernvvl @kzv", Rot("Zahn 48: " + UeberDasEnde("Reparaturk\\u00FCrzel \x84" "ernvvl\x93")),
       Maske({32})},
      {"36 f 46.3 f.5 @kzv",
       Rot("Zahn 46: Befundk\\u00FCrzel \x84.3\x93 ist unbekannt!<br>Zahn 46: " +
           UeberDasEnde("Befundk\\u00FCrzel \x84" "f\x93")),
       Maske({30})},
      // A code glued to characters that begin no word is named at its
      // tooth as typed; the rule basis is no code.
      {"36 f\" 45 ww @kzv", Rot("Zahn 36: Befundk\\u00FCrzel \x84" "f&quot;\x93 ist unbekannt!"), Maske({19})},
      {"36 f\x7f @kzv", Rot("Zahn 36: Befundk\\u00FCrzel \x84" "f\x7f\x93 ist unbekannt!"), Maske({19})},
      {"36 \"f 45 ww @kzv", Rot("Zahn 36: Befundk\\u00FCrzel \x84&quot;f\x93 ist unbekannt!"), Maske({19})},
      // A repetition past the limit of its mark is named at its tooth with
      // the mark and count as typed.
      {"11 ww.40 @kzv", Rot("Zahn 11: Befundk\\u00FCrzel \x84ww.40\x93 " + ZuOft()), Maske({8})},
      {"11 ww*40 @kzv", Rot("Zahn 11: Befundk\\u00FCrzel \x84ww*40\x93 " + ZuOft()), Maske({8})},
      {"36 f 46 K#45 @kzv", Rot("Zahn 46: Therapiek\\u00FCrzel \x84K#45\x93 " + ZuOft()), Maske({30})},
      // A repair word takes no repetition: the mark is part of the word.
      {"16 k 16 >wdek.50 @kzv", Rot("Zahn 16: Reparaturk\\u00FCrzel \x84wdek.50\x93 ist unbekannt!"), Maske({3})},
      // A word whose repetition marks cannot be carried out is named once,
      // at the tooth it was typed for, as typed with all its marks: glued
      // characters that begin no word make it unknown, a count past the
      // limit is named as such; nothing of it lands on the teeth after it.
      {"17 ww.3\" @kzv", Rot("Zahn 17: Befundk\\u00FCrzel \x84ww.3&quot;\x93 ist unbekannt!"), Maske({2})},
      {"36 f.2\" 45 ww @kzv", Rot("Zahn 36: Befundk\\u00FCrzel \x84" "f.2&quot;\x93 ist unbekannt!"), Maske({19})},
      {"11 ww.40.2 @kzv", Rot("Zahn 11: Befundk\\u00FCrzel \x84ww.40.2\x93 " + ZuOft()), Maske({8})},
      {"11 ww.3.40 @kzv", Rot("Zahn 11: Befundk\\u00FCrzel \x84ww.3.40\x93 " + ZuOft()), Maske({8})},
      {"11 ww*40.2 21 k @kzv", Rot("Zahn 11: Befundk\\u00FCrzel \x84ww*40.2\x93 " + ZuOft()), Maske({8})},
      {"11 ww.40\" @kzv", Rot("Zahn 11: Befundk\\u00FCrzel \x84ww.40&quot;\x93 ist unbekannt!"), Maske({8})},
      {"17 ww\".3 @kzv", Rot("Zahn 17: Befundk\\u00FCrzel \x84ww&quot;.3\x93 ist unbekannt!"), Maske({2})},
      {"11 ww#3\" 12 f @kzv", Rot("Zahn 11: Befundk\\u00FCrzel \x84ww#3&quot;\x93 ist unbekannt!"), Maske({8})},
      {"36 f.2\x7f 45 ww @kzv", Rot("Zahn 36: Befundk\\u00FCrzel \x84" "f.2\x7f\x93 ist unbekannt!"), Maske({19})},
      {"17 ww 17 K.3\" @kzv", Rot("Zahn 17: Therapiek\\u00FCrzel \x84K.3&quot;\x93 ist unbekannt!"), Maske({2})},
      {"11 ww 11 K.40.2 @kzv", Rot("Zahn 11: Therapiek\\u00FCrzel \x84K.40.2\x93 " + ZuOft()), Maske({8})},
      {"11 ww 11 K.3.2 21 Q @kzv", Rot("Zahn 21: Therapiek\\u00FCrzel \x84Q\x93 ist unbekannt!"), Maske({9})},
  };
  for (const Meldungsfall& f : faelle) ASSERT_NO_FATAL_FAILURE(NurGemeldet(f));
}

// Every word the parser cannot read is named at the tooth it was typed for,
// whatever follows it: nothing following, another group naming the same
// tooth (which once answered silently with the later group's code), another
// group naming other teeth. For every kind of such word (an unknown code, a
// repetition mark with no code of its group before it, a mark that cannot
// be carried out, a stray quote), in both jaws (17 and 16 are chart positions
// 2 and 3, 45 and 46 are 29 and 30), findings and therapies. A mark has no
// case: it is named as a finding, also among therapies. Nothing is
// calculated.
TEST_F(Kuerzelpruefung, UnlesbaresWortAmGetipptenZahn) {
  const std::string befund = "Befundk\\u00FCrzel \x84";
  const std::string therapie = "Therapiek\\u00FCrzel \x84";
  const std::string unbekannt = "\x93 ist unbekannt!";
  const Meldungsfall faelle[] = {
      // An unknown finding code.
      {"17 q @kzv", Rot("Zahn 17: " + befund + "q" + unbekannt), Maske({2})},
      {"17 q 17 kw @kzv", Rot("Zahn 17: " + befund + "q" + unbekannt), Maske({2})},
      {"17 q 16 kw @kzv", Rot("Zahn 17: " + befund + "q" + unbekannt), Maske({2})},
      {"45 q @kzv", Rot("Zahn 45: " + befund + "q" + unbekannt), Maske({29})},
      {"45 q 45 kw @kzv", Rot("Zahn 45: " + befund + "q" + unbekannt), Maske({29})},
      {"45 q 46 kw @kzv", Rot("Zahn 45: " + befund + "q" + unbekannt), Maske({29})},
      {"36 q 36 k @kzv", Rot("Zahn 36: " + befund + "q" + unbekannt), Maske({19})},
      // Named as often as it differs, in the order typed.
      {"36 q 36 q @kzv", Rot("Zahn 36: " + befund + "q" + unbekannt), Maske({19})},
      {"36 q 36 z @kzv", Rot("Zahn 36: " + befund + "q" + unbekannt + "<br>Zahn 36: " + befund + "z" + unbekannt),
       Maske({19})},
      {"36 q 36 f 36 z 36 k @kzv",
       Rot("Zahn 36: " + befund + "q" + unbekannt + "<br>Zahn 36: " + befund + "z" + unbekannt), Maske({19})},
      // A repetition mark with no code of its group before it: it repeats
      // nothing, joins no teeth, and is named as typed up to the next blank.
      {"17 .3 @kzv", Rot("Zahn 17: " + befund + ".3" + unbekannt), Maske({2})},
      {"17 .3 17 kw @kzv", Rot("Zahn 17: " + befund + ".3" + unbekannt), Maske({2})},
      {"17 .3 16 kw @kzv", Rot("Zahn 17: " + befund + ".3" + unbekannt), Maske({2})},
      {"45 .3 @kzv", Rot("Zahn 45: " + befund + ".3" + unbekannt), Maske({29})},
      {"45 .3 45 kw @kzv", Rot("Zahn 45: " + befund + ".3" + unbekannt), Maske({29})},
      {"45 .3 46 kw @kzv", Rot("Zahn 45: " + befund + ".3" + unbekannt), Maske({29})},
      {"45 .3 36 f @kzv", Rot("Zahn 45: " + befund + ".3" + unbekannt), Maske({29})},
      {"45 . 36 f @kzv", Rot("Zahn 45: " + befund + "." + unbekannt), Maske({29})},
      {"45 #3 36 f @kzv", Rot("Zahn 45: " + befund + "#3" + unbekannt), Maske({29})},
      {"45 *2\" 46 f @kzv", Rot("Zahn 45: " + befund + "*2&quot;" + unbekannt), Maske({29})},
      {"45.3f 36 f @kzv", Rot("Zahn 45: " + befund + ".3f" + unbekannt), Maske({29})},
      {"36 f 45 #3 37 k @kzv", Rot("Zahn 45: " + befund + "#3" + unbekannt), Maske({29})},
      {"36 f 45 .3 @kzv", Rot("Zahn 45: " + befund + ".3" + unbekannt), Maske({29})},
      {"36 f . @kzv", Rot("Zahn 36: " + befund + "f." + unbekannt), Maske({19})},
      {"17 ww 17 .3 K @kzv", Rot("Zahn 17: " + befund + ".3" + unbekannt), Maske({2})},
      // A mark that cannot be carried out.
      {"17 ww.3\" 17 kw @kzv", Rot("Zahn 17: " + befund + "ww.3&quot;" + unbekannt), Maske({2})},
      {"17 ww.3\" 16 kw @kzv", Rot("Zahn 17: " + befund + "ww.3&quot;" + unbekannt), Maske({2})},
      {"45 ww.3\" 45 kw @kzv", Rot("Zahn 45: " + befund + "ww.3&quot;" + unbekannt), Maske({29})},
      {"45 ww.40 @kzv", Rot("Zahn 45: " + befund + "ww.40\x93 " + ZuOft()), Maske({29})},
      {"45 ww.40 45 kw @kzv", Rot("Zahn 45: " + befund + "ww.40\x93 " + ZuOft()), Maske({29})},
      {"45 ww.40 46 kw @kzv", Rot("Zahn 45: " + befund + "ww.40\x93 " + ZuOft()), Maske({29})},
      // A stray quote, glued to a code and alone.
      {"17 ww\" @kzv", Rot("Zahn 17: " + befund + "ww&quot;" + unbekannt), Maske({2})},
      {"17 ww\" 17 kw @kzv", Rot("Zahn 17: " + befund + "ww&quot;" + unbekannt), Maske({2})},
      {"17 ww\" 16 kw @kzv", Rot("Zahn 17: " + befund + "ww&quot;" + unbekannt), Maske({2})},
      {"45 \" @kzv", Rot("Zahn 45: " + befund + "&quot;" + unbekannt), Maske({29})},
      {"45 \" 45 f @kzv", Rot("Zahn 45: " + befund + "&quot;" + unbekannt), Maske({29})},
      {"45 \" 46 f @kzv", Rot("Zahn 45: " + befund + "&quot;" + unbekannt), Maske({29})},
      // Therapies: an unknown code, a mark that cannot be carried out, a
      // stray quote.
      {"17 ww 17 Q @kzv", Rot("Zahn 17: " + therapie + "Q" + unbekannt), Maske({2})},
      {"17 ww 17 Q 17 K @kzv", Rot("Zahn 17: " + therapie + "Q" + unbekannt), Maske({2})},
      {"17 ww 17 Q 16 ww 16 K @kzv", Rot("Zahn 17: " + therapie + "Q" + unbekannt), Maske({2})},
      {"45 ww 45 Q @kzv", Rot("Zahn 45: " + therapie + "Q" + unbekannt), Maske({29})},
      {"45 ww 45 Q 45 K @kzv", Rot("Zahn 45: " + therapie + "Q" + unbekannt), Maske({29})},
      {"45 ww 45 Q 46 ww 46 K @kzv", Rot("Zahn 45: " + therapie + "Q" + unbekannt), Maske({29})},
      {"17 ww 17 K.3\" 17 KV @kzv", Rot("Zahn 17: " + therapie + "K.3&quot;" + unbekannt), Maske({2})},
      {"45 ww 45 K.3\" 46 ww 46 KV @kzv", Rot("Zahn 45: " + therapie + "K.3&quot;" + unbekannt), Maske({29})},
      {"45 ww 45 K.40 45 KV @kzv", Rot("Zahn 45: " + therapie + "K.40\x93 " + ZuOft()), Maske({29})},
      {"17 ww 17 K\" @kzv", Rot("Zahn 17: " + therapie + "K&quot;" + unbekannt), Maske({2})},
      {"17 ww 17 K\" 17 KV @kzv", Rot("Zahn 17: " + therapie + "K&quot;" + unbekannt), Maske({2})},
      {"45 ww 45 K\" 46 ww 46 K @kzv", Rot("Zahn 45: " + therapie + "K&quot;" + unbekannt), Maske({29})},
      // Before the finding of the same tooth: the finding first.
      {"36 q 36 Q 36 f 36 K @kzv",
       Rot("Zahn 36: " + befund + "q" + unbekannt + "<br>Zahn 36: " + therapie + "Q" + unbekannt), Maske({19})},
  };
  for (const Meldungsfall& f : faelle) ASSERT_NO_FATAL_FAILURE(NurGemeldet(f));
}

// A group whose teeth cannot be read is named by its teeth as typed, with no
// position marked, and nothing is calculated; so is a mark nothing carried
// out behind a code, at the code's tooth. "#" without a count separates
// words: such a line is answered as the line with a blank in its place.
TEST_F(Kuerzelpruefung, ZahnangabeUndMarkeAmGetipptenZahn) {
  const std::string zahnangabe = "Zahnangabe \x84";
  const std::string befund = "Befundk\\u00FCrzel \x84";
  const std::string therapie = "Therapiek\\u00FCrzel \x84";
  const std::string unbekannt = "\x93 ist unbekannt!";
  const Meldungsfall faelle[] = {
      {"36 f 17-15-13 ww @kzv", Rot(zahnangabe + "17-15-13" + unbekannt), Maske({})},
      {"36 f 17-19 ww @kzv", Rot(zahnangabe + "17-19" + unbekannt), Maske({})},
      {"36 f 17- ww @kzv", Rot(zahnangabe + "17-" + unbekannt), Maske({})},
      {"46 f 17 -ww @kzv", Rot(zahnangabe + "17-" + unbekannt), Maske({})},
      {"36 f -17 ww @kzv", Rot(zahnangabe + "-17" + unbekannt), Maske({})},
      {"17-15-13 ww @kzv", Rot(zahnangabe + "17-15-13" + unbekannt), Maske({})},
      {"36 f 17-15-13 K @kzv", Rot(zahnangabe + "17-15-13" + unbekannt), Maske({})},
      {"36 f 17-15- >wdeb @kzv", Rot(zahnangabe + "17-15-" + unbekannt), Maske({})},
      // Each group once, in the order typed, before the teeth's lines.
      {"36 q 17- ww 17- K 27- k @kzv",
       Rot(zahnangabe + "17-" + unbekannt + "<br>" + zahnangabe + "27-" + unbekannt + "<br>Zahn 36: " + befund + "q" +
           unbekannt),
       Maske({19})},
      // "1" and "19" are no teeth: words of the group before, at their place.
      {"36 f 1 ww @kzv", Rot("Zahn 35: " + befund + "1" + unbekannt), Maske({20})},
      {"36 f 19 ww @kzv", Rot("Zahn 35: " + befund + "19" + unbekannt), Maske({20})},
      // Marks without a count behind a code, at the code's tooth.
      {"36 f. @kzv", Rot("Zahn 36: " + befund + "f." + unbekannt), Maske({19})},
      {"36 f . 45 ww @kzv", Rot("Zahn 36: " + befund + "f." + unbekannt), Maske({19})},
      {"36 f * 45 ww @kzv", Rot("Zahn 36: " + befund + "f*" + unbekannt), Maske({19})},
      {"46 f* @kzv", Rot("Zahn 46: " + befund + "f*" + unbekannt), Maske({30})},
      {"36 ww 36 K. @kzv", Rot("Zahn 36: " + therapie + "K." + unbekannt), Maske({19})},
      {"36 ww 36 K* @kzv", Rot("Zahn 36: " + therapie + "K*" + unbekannt), Maske({19})},
      // A mark with a count and no code of its group stays named.
      {"45 #3 37 k @kzv", Rot("Zahn 45: " + befund + "#3" + unbekannt), Maske({29})},
  };
  for (const Meldungsfall& f : faelle) ASSERT_NO_FATAL_FAILURE(NurGemeldet(f));

  struct Gleich {
    const char* mitRaute;
    const char* ohne;
  };
  // (The parser's tests hold every place of a "#"; these few go the whole
  // way through the engine.)
  const Gleich gleich[] = {{"36#f @kzv", "36 f @kzv"},
                           {"36 f # 45 ww @kzv", "36 f 45 ww @kzv"},
                           {"36 f 37#k @kzv", "36 f 37 k @kzv"},
                           {"16 ww 16 K # 26 ww 26 K @kzv", "16 ww 16 K 26 ww 26 K @kzv"}};
  for (const Gleich& g : gleich) {
    MotorzustandZuruecksetzen();
    const ZeAntwort mit = ZeFragen(g.mitRaute);
    MotorzustandZuruecksetzen();
    const ZeAntwort ohne = ZeFragen(g.ohne);
    ASSERT_FALSE(mit.dokument.empty()) << g.mitRaute << ": " << mit.roh.substr(0, 200);
    EXPECT_EQ(Wert(mit.dokument, "Meldung"), "") << g.mitRaute;
    for (const char* feld : {"Befund", "Therapieplan", "Markierung"}) {
      EXPECT_EQ(Wert(mit.dokument, feld), Wert(ohne.dokument, feld)) << g.mitRaute << ": " << feld;
    }
    for (const char* liste : {"Festzuschuesse", "BEMA-Pflicht", "BEL", "GOZ"}) {
      EXPECT_EQ(Zeilen(mit.dokument, liste), Zeilen(ohne.dokument, liste)) << g.mitRaute << ": " << liste;
    }
  }
}

// Lines whose repetition copies a word with a mark of its own (".3f", where
// ".3" began no tooth group) once made the engine run without end. Each is
// answered: with the message naming what it cannot take (a mark right behind
// a group's teeth begins a word that is no code, up to the next blank), or
// with "-" for a line without a tooth group; a tooth part that does not read
// ("17 -") is named.
TEST_F(Kuerzelpruefung, WiederholungWirdBeantwortet) {
  struct Fall {
    const char* anfrage;
    const char* meldung;  // a line of the message; "-": the answer "-"; "": a result
  };
  const std::string punkt3f = "Zahn 46: Befundk\\u00FCrzel \x84.3f.5\x93 ist unbekannt!";
  const std::string punkt4g = "Zahn 18: Befundk\\u00FCrzel \x84.4g*3\x93 ist unbekannt!<br>Zahn 17: ";
  const Fall faelle[] = {
      {"36 f46.3f.5 @kzv", punkt3f.c_str()},
      {"36f 46.3f.5 @kzv", punkt3f.c_str()},
      {"o6f46.3ww.5 @kzv", "-"},
      {"13oK.4g*3 @kzv", punkt4g.c_str()},
      // Lines the fuzz target found.
      {"o6f4637f46.3ww.611f461.ww1wwk5,uk\n*2", "-"},
      {"36.6.3f.36", "Zahn 36: Befundk\\u00FCrzel \x84.6.3f.36\x93 ist unbekannt!"},
      {"17  -.3g.39", "Zahnangabe \x84" "17-\x93 ist unbekannt!"},
  };
  for (const Fall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    if (std::string_view(f.meldung) == "-") {
      EXPECT_EQ(a.roh, "-") << f.anfrage;
      continue;
    }
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    const std::string meldung = Wert(a.dokument, "Meldung");
    if (*f.meldung == '\0') {
      EXPECT_EQ(meldung, "") << f.anfrage;
    } else {
      EXPECT_NE(meldung.find(f.meldung), std::string::npos) << f.anfrage << ": " << meldung;
    }
  }
}

// Requests written with the codes of every code set pass the check: the
// answer carries no message of it.
TEST_F(Kuerzelpruefung, BekannteKuerzelGehenDurch) {
  const char* const anfragen[] = {
      "36 f 45 ww @kzv",
      "36f45ww37k.3 @kzv",
      "17 ww.3 @kzv",
      "16-26 K 17 E.3 @kzv",
      "ok ew 13-23g 11f @kzv",
      "46 f 46 SKIS @kzv",
      "14 skw SKV 15 sbw SBV 16 skw SKV @kzv",
      "13 sk 14 st 15 so 16 se 17 sew 18 sb @kzv",
      "26 ww 26 KV &Labor1 /da +nem +bonus20 @fez",
      "16 ww /da @kzv",
      "16 ww 16 K (&Praxislabor) [Kasse] {x} @GOZ",
      "36 wb @kzv",
      "11 aw 21 aw @kzv",
      "12 a 11 ab 21 a 12,11,21 >wdebad @kzv",
      "46 e 45 e 44 e >zanbef @kzv",
      "35 36 37 e 34 k 36 >sprung 34 >gklamrep @kzv",
      "35 36 37 e 34 x 33 k 34 >erwzankst @kzv",
      "16 pkw 17 ur 15 nb 14 ix 13 l 12 c @kzv",
      // A known code that a later group replaces at its tooth.
      "36 f 36 k @kzv",
      "17 ww 17 wb @kzv",
      "17 ww 17 K 17 KV @kzv",
      "46 f 46 SKIS 46 SKVIS @kzv",
  };
  for (const char* anfrage : anfragen) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(anfrage);
    // The code check comes first: a case that a later check refuses ("-"
    // and its message) has passed it.
    if (a.dokument.empty()) {
      EXPECT_TRUE(a.roh.starts_with("-")) << anfrage;
      EXPECT_EQ(a.roh.find("unbekannt"), std::string::npos) << anfrage;
      continue;
    }
    EXPECT_EQ(Wert(a.dokument, "Meldung").find("unbekannt"), std::string::npos) << anfrage;
  }
}

// A repetition mark writes the same code on every tooth it reaches:
// "X c.2" gives the lists of "X c Y c" (Y the next place of the chart), for
// every code of both code sets, alone and between other groups.
TEST(Kuerzelsaetze, WiederholungGleichAusgeschrieben) {
  std::vector<std::string> kuerzel(std::begin(kBefundkuerzel), std::end(kBefundkuerzel));
  for (std::string& k : Therapiekuerzel()) kuerzel.push_back(std::move(k));
  const auto zerlegt = [](const std::string& anfrage) {
    Eingabeteile teile;
    EXPECT_TRUE(EingabeZerlegen(anfrage, false, teile)) << anfrage;
    return std::vector<std::string>{teile.befund, teile.therapie, teile.labor, teile.aufbau, teile.reparatur};
  };
  // The tooth `schritt` places of the chart after tooth x.
  const auto danach = [](int x, int schritt) {
    return std::to_string(PositionZuZahn(Position(ZahnZuPosition(x) + schritt)));
  };
  for (const std::string& k : kuerzel) {
    for (const int x : {36, 25, 14}) {
      const std::string x1 = std::to_string(x) + " ";
      const std::string zwei = x1 + k + " " + danach(x, 1) + " " + k;
      const std::string drei = zwei + " " + danach(x, 2) + " " + k;
      EXPECT_EQ(zerlegt(x1 + k + ".2"), zerlegt(zwei)) << k;
      EXPECT_EQ(zerlegt(x1 + k + "*3"), zerlegt(drei)) << k;
      EXPECT_EQ(zerlegt("18 k " + x1 + k + ".2 48 k"), zerlegt("18 k " + zwei + " 48 k")) << k;
    }
  }
}

// The document of `anfrage` is that of `ausgeschrieben` but for the request
// it repeats.
void WieAusgeschrieben(const char* anfrage, const std::string& dokument, const char* ausgeschrieben) {
  MotorzustandZuruecksetzen();
  std::string erwartet = ZeFragen(ausgeschrieben).dokument;
  // The request as the document writes it ("/" escaped).
  const auto eingabe = [](std::string_view text) {
    std::string wert;
    for (char c : text) wert += c == '/' ? std::string("\\/") : std::string(1, c);
    return "\"Eingabe\":\"" + wert + "\"";
  };
  const std::size_t stelle = erwartet.find(eingabe(ausgeschrieben));
  ASSERT_NE(stelle, std::string::npos) << ausgeschrieben;
  erwartet.replace(stelle, eingabe(ausgeschrieben).size(), eingabe(anfrage));
  EXPECT_TRUE(dokument == erwartet) << anfrage << " / " << ausgeschrieben;
}

// Requests that the check passes, answered as the code was meant: the root
// post "wbh" as one code, a repeated code as the request that writes it out.
TEST_F(Kuerzelpruefung, GetippteKuerzelWieGemeint) {
  struct Fall {
    const char* anfrage;
    const char* ausgeschrieben;  // the request that must give the same answer, or nullptr
    std::vector<std::string> zuschuesse;
  };
  const Fall faelle[] = {
      {"36 wbh @kzv", nullptr, {"1.1|1|36"}},
      {"24 k 25 pkw.2 27 k @kzv", "24 k 25 pkw 26 pkw 27 k @kzv", {"1.2|2|25,26"}},
      {"25 wb.2 @kzv", "25 wb 26 wb @kzv", {"1.1|2|25,26", "1.3|1|25"}},
      {"26 e 27 ur.2 @kzv", "26 e 27 ur 28 ur @kzv", {"1.1|2|27,28"}},
  };
  for (const Fall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung").find("unbekannt"), std::string::npos) << f.anfrage;
    EXPECT_EQ(Zuschusszeilen(a.dokument), f.zuschuesse) << f.anfrage;
    if (f.ausgeschrieben != nullptr) WieAusgeschrieben(f.anfrage, a.dokument, f.ausgeschrieben);
  }
}

// A marked finding or therapy behind any group, a therapy's among them, is
// answered as the request that writes its copies out (by hand, in chart
// order: 45, 46, 47, 48; 24, 25; 36, 35; 16, 15): no code is named unknown,
// and the case is calculated alike whatever stands before the mark.
TEST_F(Kuerzelpruefung, MarkeHinterJederGruppeWieAusgeschrieben) {
  struct Fall {
    const char* anfrage;
    const char* ausgeschrieben;
    bool zuschuesse = true;  // false: no subsidy (a crown at a tooth with no finding, a pontic without anchors)
  };
  const Fall faelle[] = {
      // Behind a therapy.
      {"16 ww 16 K 45 t.2 @kzv", "16 ww 16 K 45 t 46 t @kzv"},
      {"42 K 45 f.2 @kzv", "42 K 45 f 46 f @kzv", false},
      {"36 f 36 B 45 ww.2 @kzv", "36 f 36 B 45 ww 46 ww @kzv", false},
      {"16 ww 16 K 45 t*2 @kzv", "16 ww 16 K 45 t 46 t @kzv"},
      {"42 K 45 f*2 @kzv", "42 K 45 f 46 f @kzv", false},
      {"36 f 36 B 45 ww*2 @kzv", "36 f 36 B 45 ww 46 ww @kzv", false},
      {"16 ww 16 K 45 t#2 @kzv", "16 ww 16 K 45 t 46 t @kzv"},
      {"16 ww 16 K 45 ww.3.2 @kzv", "16 ww 16 K 45 ww 46 ww 47 ww 48 ww @kzv"},
      {"16 ww 16 K 45 t.2 @goz", "16 ww 16 K 45 t 46 t @goz"},
      {"45 ww 46 ww 45 KV 36 f.2 @fez", "45 ww 46 ww 45 KV 36 f 35 f @fez"},
      // Behind several teeth, a range, a jaw.
      {"14,15 ww 14,15 K 24 pw.2 @kzv", "14,15 ww 14,15 K 24 pw 25 pw @kzv"},
      {"13-23 f 13-23 E 36 ww.2 @kzv", "13-23 f 13-23 E 36 ww 35 ww @kzv"},
      {"ok e 13 k 23 k 45 ww.2 @kzv", "ok e 13 k 23 k 45 ww 46 ww @kzv"},
      // Behind a repair, an option, a wish, a profile word.
      {"16 k 16 >wdek 45 ww.2 @kzv", "16 k 16 >wdek 45 ww 46 ww @kzv"},
      {"16 ww 16 K +reduz 45 ww.2 @kzv", "16 ww 16 K +reduz 45 ww 46 ww @kzv"},
      {"+reduz 16 ww 45 ww.2 @kzv", "+reduz 16 ww 45 ww 46 ww @kzv"},
      {"16 ww 16 K &zirkon 45 ww.2 @kzv", "16 ww 16 K &zirkon 45 ww 46 ww @kzv"},
      {"16 ww 16 K /af1 45 ww.2 @kzv", "16 ww 16 K /af1 45 ww 46 ww @kzv"},
      {"16 ww 16 K mehr.j 45 ww.2 @kzv", "16 ww 16 K mehr.j 45 ww 46 ww @kzv"},
      // A therapy's mark, and a finding's behind a therapy of its own group.
      {"16 ww 16 KV 45 ww 45 K.2 @kzv", "16 ww 16 KV 45 ww 45 K 46 K @kzv"},
      {"16 ww 16 K 45 ww 45 KV .2 @kzv", "16 ww 16 K 45 ww 45 KV 46 KV @kzv"},
      {"16 K ww.2 @kzv", "16 K ww ww @kzv"},
  };
  for (const Fall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung").find("unbekannt"), std::string::npos) << f.anfrage;
    EXPECT_EQ(Zuschusszeilen(a.dokument).empty(), !f.zuschuesse) << f.anfrage;
    WieAusgeschrieben(f.anfrage, a.dokument, f.ausgeschrieben);
  }
}

TEST(Kuerzelsaetze, BefundkuerzelBekannt) {
  for (const char* k : kBefundkuerzel) EXPECT_TRUE(BefundkuerzelBekannt(k)) << k;
  for (const char* k : {"", ".", "+", " "}) EXPECT_TRUE(BefundkuerzelBekannt(k)) << k;
  const char* const unbekannt[] = {"q", "fq", "W", "F", "ww3", "*", "?", "=", "zz", "sbv", "kk", "fs", "fw"};
  for (const char* k : unbekannt) EXPECT_FALSE(BefundkuerzelBekannt(k)) << k;
}

TEST(Kuerzelsaetze, TherapiekuerzelBekannt) {
  for (const std::string& k : Therapiekuerzel()) EXPECT_TRUE(TherapiekuerzelBekannt(k)) << k;
  for (const char* k : {"", "+"}) EXPECT_TRUE(TherapiekuerzelBekannt(k)) << k;
  const char* const unbekannt[] = {"Q", "KX", "DA", "KIS", "SIS", "k", "S", "EE", "1"};
  for (const char* k : unbekannt) EXPECT_FALSE(TherapiekuerzelBekannt(k)) << k;
}

// Every option word of the repair element table passes, as the table writes
// it; the words of the rows without an option word name no element.
TEST(Kuerzelsaetze, ReparaturwoerterDerTabelle) {
  int woerter = 0;
  for (const Reparaturelement& e : Reparaturelemente()) {
    const std::size_t gleich = e.behandlungselement.find('=');
    if (gleich == std::string::npos) continue;
    const std::string wort = e.behandlungselement.substr(0, gleich);
    EXPECT_NE(ReparaturelementSuchen(wort), nullptr) << wort;
    ++woerter;
  }
  EXPECT_EQ(woerter, 58);
  for (const char* wort : {"", "erw", "sprunq", "WDEK", "ERWEITERUNG", "wdek=", "=Einschleifen"}) {
    EXPECT_EQ(ReparaturelementSuchen(wort), nullptr) << wort;
  }
}

TEST(Kuerzelsaetze, ListenOhneUnbekanntesGebenNichts) {
  std::string meldung = "alt";
  std::string markierung = "alt";
  EXPECT_FALSE(KuerzelfehlerMelden(".,.,.", "+", "", {}, meldung, markierung));
  EXPECT_EQ(meldung, "");
  EXPECT_EQ(markierung, "");
}

}  // namespace
