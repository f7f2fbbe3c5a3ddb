// Counting rules for reduced dentition and full dentures, asked through the
// rule evaluator.
#include "engine/rules/zaehlregeln.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/rules/kieferbild.h"

namespace {

// A row of n letters `a` from jaw position 1 on, the rest `rest`.
std::string Reihe(int n, char a, char rest) {
  std::string zeile;
  for (int i = 0; i < 16; ++i) {
    if (i > 0) zeile += ' ';
    zeile += i < n ? a : rest;
  }
  return zeile;
}

struct Fall {
  const char* bedingung;
  const char* zahn;
  std::function<Kieferbild()> bild;
  const char* erwartet;
  const char* warum;
};

void AllePruefen(const std::vector<Fall>& faelle) {
  for (const Fall& f : faelle) {
    Kieferbild b = f.bild();
    EXPECT_EQ(Fragen(f.bedingung, f.zahn, b.kiefer).ergebnis, f.erwartet)
        << f.bedingung << " for " << f.zahn << ": " << f.warum;
  }
}

// Twelve "E" at 17 to 22, the findings of 18 and 28 "f" with nothing planned
// there, crowns at 26 and 27.
Kieferbild ZwoelfMitEnden() {
  Kieferbild b;
  b.Plan(Kiefer::OK, ". E E E E E E E E E E E E K K .").Befund(Kiefer::OK, "f . . . . . . . . . . . . . . f");
  return b;
}

// n "E" from jaw position 1, the rest of the jaw `rest`.
std::function<Kieferbild()> Ersetzt(int n, char rest = 'K', Kiefer k = Kiefer::OK) {
  return [=] {
    Kieferbild b;
    b.Plan(k, Reihe(n, 'E', rest));
    return b;
  };
}

// The findings of both jaws, each as sixteen words.
std::function<Kieferbild()> Befunde(const char* oben, const char* unten) {
  return [=] {
    Kieferbild b;
    b.Befund(Kiefer::OK, oben).Befund(Kiefer::UK, unten);
    return b;
  };
}

// A jaw with no finding.
constexpr const char* kLeer = ". . . . . . . . . . . . . . . .";

TEST(Zaehlregeln, JederNameAntwortetUeberDieAuswertung) {
  const auto befundE = [](int n) {
    return [n] {
      Kieferbild b;
      b.Befund(Kiefer::OK, Reihe(n, 'e', 'k'));
      return b;
    };
  };
  AllePruefen({
      {"Reduz. Restgebiss", "11", ZwoelfMitEnden, "ja", "12 + 2 ends"},
      {"Reduz. Restgebiss u. Tele", "11", Ersetzt(16), "ja", "16 E"},
      {"Reduz. Restgebiss u. Kassenkronen", "11", Ersetzt(13), "ja", "13 E and a K"},
      {"IstBefundReduzRestgebiss", "11", befundE(13), "ja", "13 e"},
      {"IstBefundReduzRestgebissMitTele", "11", befundE(16), "ja", "16 e"},
      {"IstBefundZahnarm", "11", befundE(11), "ja", "11 e"},
      {"BeiPlanungErsatzMitTele", "11",
       [] {
         Kieferbild b;
         b.Therapie(Kiefer::OK, "E . . T . . . . . . . . . . . .");
         return b;
       },
       "ja", "E and T"},
      {"BeiTotaler", "11", Ersetzt(13), "ja", "13 E"},
      {"BeiTotalerBis4", "11", Ersetzt(12), "ja", "12 E"},
      {"BeiTotalerBis0", "11", Ersetzt(15), "ja", "15 E"},
      {"BeiTotaler_16_OderDeckprothese", "11", Ersetzt(15), "ja", "15 E"},
      {"BeiTotalerOderDeckprothese", "11", Ersetzt(13), "ja", "13 E"},
      {"BeiTotalerOderDeckprotheseImBefund", "11", befundE(16), "ja", "16 e"},
      {"BeiTotalerOderDeckprotheseAufImplantatenImBefund", "11", befundE(16), "ja", "16 e"},
      {"BeiKSTBasis", "11", Ersetzt(13, '.'), "ja", "13 E, no crown"},
      {"KeineHalteelemente", "11", [] { return Kieferbild(); }, "ja", "nothing"},
      {"KeineHalteelementeUndNichtTotale", "11", [] { return Kieferbild(); }, "ja", "nothing"},
      {"ImBefundImplantatverankert", "11",
       [] {
         Kieferbild b;
         b.Befund(Kiefer::OK, ". . . e fi . . . . . . . . . . .");
         return b;
       },
       "ja", "an implant and a replaced tooth"},
  });
}

TEST(Zaehlregeln, Totale) {
  Kieferbild mogu = Ersetzt(15, 'T')();
  mogu.kiefer.okmogu = true;
  AllePruefen({
      // The thresholds 12, 13 and 15 in replaced positions.
      {"BeiTotaler", "11", Ersetzt(12), "nein", "12 E"},
      {"BeiTotaler", "11", Ersetzt(13), "ja", "13 E"},
      {"BeiTotalerBis4", "11", Ersetzt(11), "nein", "11 E"},
      {"BeiTotalerBis4", "11", Ersetzt(12), "ja", "12 E"},
      {"BeiTotalerBis0", "11", Ersetzt(14), "nein", "14 E"},
      {"BeiTotalerBis0", "11", Ersetzt(15), "ja", "15 E"},
      {"BeiTotalerBis0", "36", Ersetzt(15, 'K', Kiefer::UK), "ja", "15 E lower jaw"},
      {"BeiTotalerBis0", "11", Ersetzt(15, 'K', Kiefer::UK), "nein", "the other jaw"},
      // Root caps count as replaced; a telescope or a clasp prevents.
      {"BeiTotaler", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E E E E E E R r K K");
         return b;
       },
       "ja", "12 E + 2 root caps"},
      {"BeiTotaler", "11", Ersetzt(15, 'T'), "nein", "a telescope"},
      {"BeiTotaler", "11",
       [] {
         Kieferbild b = Ersetzt(15)();
         b.Befund(Kiefer::OK, ". . . . . . . . . . . . . . . t");
         return b;
       },
       "nein", "a telescope finding"},
      {"BeiTotaler", "11",
       [] {
         Kieferbild b = Ersetzt(15)();
         b.Halt(Kiefer::OK, ". . . . . . . . . . . . . . . H");
         return b;
       },
       "nein", "a clasp"},
      {"BeiTotaler", "11",
       [] {
         Kieferbild b = Ersetzt(16)();
         b.Halt(Kiefer::OK, ". . . . . . . . . . . . . . . H");
         return b;
       },
       "ja", "16 replaced decides at once"},
      // Completion of the ends: 12 + 18 + 28.
      {"BeiTotaler", "11", ZwoelfMitEnden, "ja", "12 + 2 ends = 14"},
      {"BeiTotaler", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, ". E E E E E E E E E E K K K K .").Befund(Kiefer::OK, "f . . . . . . . . . . . . . . f");
         return b;
       },
       "nein", "10 is not more than 10"},
      {"BeiTotalerBis4", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, ". E E E E E E E E E E K K K K .").Befund(Kiefer::OK, "f . . . . . . . . . . . . . . f");
         return b;
       },
       "nein", "no completion at 10"},
      {"BeiTotaler", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "K E E E E E E E E E E E E K K .").Befund(Kiefer::OK, "f . . . . . . . . . . . . . . )(");
         return b;
       },
       "ja", "12 + closed gap at 28 (18 is planned)"},
      // Telescopes allowed when no cast partial denture is wanted or an
      // overdenture is.
      {"BeiTotalerOderDeckprothese", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, Reihe(13, 'E', 'K')).kiefer.plan[13] = 'T';
         return b;
       },
       "ja", "13 E and a T without mogu"},
      {"BeiTotalerOderDeckprothese", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, Reihe(13, 'E', 'K')).kiefer.plan[13] = 'T';
         b.kiefer.okmogu = true;
         return b;
       },
       "nein", "13 E and a T with mogu"},
      {"BeiTotalerOderDeckprothese", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, Reihe(13, 'E', 'K')).kiefer.plan[13] = 'T';
         b.kiefer.okmogu = true;
         b.kiefer.okdeck = true;
         return b;
       },
       "ja", "13 E and a T with mogu and overdenture"},
      {"BeiTotalerOderDeckprothese", "11", Ersetzt(10, 'T'), "ja", "10 E + 6 T = 16"},
      {"BeiTotalerOderDeckprothese", "11", Ersetzt(9, 'T'), "ja", "9 E + 7 T = 16"},
      {"BeiTotalerOderDeckprothese", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, Reihe(9, 'E', 'T')).kiefer.plan[15] = 'K';
         return b;
       },
       "nein", "9 E + 6 T = 15"},
      {"BeiTotaler_16_OderDeckprothese", "11", Ersetzt(14), "nein", "14 E"},
      {"BeiTotaler_16_OderDeckprothese", "11", Ersetzt(15, 'T'), "ja", "15 E and a T without mogu"},
      {"BeiTotaler_16_OderDeckprothese", "11", [mogu] { return mogu; }, "nein", "15 E and a T with mogu"},
      {"BeiKSTBasis", "11", Ersetzt(13), "nein", "a crown"},
      {"BeiKSTBasis", "11", Ersetzt(12, '.'), "nein", "12 E"},
      {"BeiKSTBasis", "41", Ersetzt(13, '.', Kiefer::UK), "ja", "13 E lower jaw"},
  });
}

TEST(Zaehlregeln, ReduziertesRestgebiss) {
  const auto implantatTeleskope = [](bool klammer) {
    return [klammer] {
      Kieferbild b;
      b.Plan(Kiefer::OK, "t E E E E E E t t E E E E E E t").Befund(Kiefer::OK, "fi . . . . . . fi fi . . . . . . fi");
      if (klammer) b.Halt(Kiefer::OK, ". H . . . . . . . . . . . . . .");
      return b;
    };
  };
  AllePruefen({
      {"Reduz. Restgebiss", "11", ZwoelfMitEnden, "ja", "12 + 2 ends"},
      {"Reduz. Restgebiss", "11", Ersetzt(12), "nein", "12 E, 4 crowns"},
      {"Reduz. Restgebiss", "11", Ersetzt(13), "ja", "13 E"},
      {"Reduz. Restgebiss", "11", implantatTeleskope(false), "ja", "12 E + 4 implant telescopes"},
      {"Reduz. Restgebiss", "11", implantatTeleskope(true), "nein", "with a clasp"},
      // Pontics before a telescope: only the last one is replaced.
      {"Reduz. Restgebiss", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E E E E E B B T K K");
         return b;
       },
       "nein", "11 E + 1 changed pontic"},
      {"Reduz. Restgebiss", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E E E E E T B B K K");
         return b;
       },
       "ja", "11 E + 2 changed pontics"},
      // A closed gap beside an "E" counts as replaced.
      {"Reduz. Restgebiss", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E E E E E E . K K K").Befund(Kiefer::OK, ". . . . . . . . . . . . )( . . .");
         return b;
       },
       "ja", "12 E + closed gap"},
      {"Reduz. Restgebiss", "31",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::UK, Reihe(13, 'E', 'K'));
         return b;
       },
       "ja", "13 E lower jaw"},
      // With telescopes.
      {"Reduz. Restgebiss u. Tele", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E . . . E E E E E E").Befund(Kiefer::OK, ". . . . . . . t t t . . . . . .");
         return b;
       },
       "ja", "13 E + three telescope findings"},
      {"Reduz. Restgebiss u. Tele", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E . . . E E E E E E").Befund(Kiefer::OK, ". . . . . . . t t t . . . . . .");
         b.kiefer.okmogu = true;
         return b;
       },
       "nein", "telescope findings only, mogu"},
      {"Reduz. Restgebiss u. Tele", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E T . . E E E E E E").Befund(Kiefer::OK, ". . . . . . . . t t . . . . . .");
         b.kiefer.okmogu = true;
         return b;
       },
       "ja", "a planned telescope, mogu"},
      {"Reduz. Restgebiss u. Tele", "11",
       [] {
         Kieferbild b = Ersetzt(15)();
         b.kiefer.plan[15] = ' ';
         return b;
       },
       "nein", "a position with neither finding nor plan"},
      {"Reduz. Restgebiss u. Tele", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, Reihe(13, 'E', 'R'));
         return b;
       },
       "ja", "13 E + 3 root caps"},
      {"Reduz. Restgebiss u. Tele", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E E E E E t t t t t").Befund(Kiefer::OK, ". . . . . . . . . . . fi fi fi fi fi");
         return b;
       },
       "ja", "11 E + 5 implant telescopes"},
      {"Reduz. Restgebiss u. Tele", "11",
       [] {
         Kieferbild b;
         b.Plan(Kiefer::OK, "E E E E E E E E E E t t t t t t").Befund(Kiefer::OK, ". . . . . . . . . . fi fi fi fi fi fi");
         return b;
       },
       "ja", "10 E + 6 implant telescopes"},
      {"Reduz. Restgebiss u. Kassenkronen", "11", Ersetzt(16), "ja", "16 E"},
      {"Reduz. Restgebiss u. Kassenkronen", "11", Ersetzt(13, '.'), "nein", "no crown"},
      {"Reduz. Restgebiss u. Kassenkronen", "11", Ersetzt(12), "nein", "12 E"},
  });
}

TEST(Zaehlregeln, BrueckengliederAnTeleskop) {
  struct {
    std::string ein, aus;
  } faelle[] = {
      {"....BBT.........", "....BET........."},
      {"...TBB..........", "...TEE.........."},
      {"B T.............", "B T............."},  // position 1 is not walked
      {"..tBBBK.........", "..tEEEK........."},
  };
  for (auto& f : faelle) {
    std::string b = f.ein;
    BrueckengliederAnTeleskopErsetzen(b);
    EXPECT_EQ(b, f.aus) << f.ein;
  }
}

TEST(Zaehlregeln, Befunde) {
  AllePruefen({
      {"IstBefundReduzRestgebiss", "11", Befunde("e e e e e e e e e e e e k k k k", kLeer), "nein", "12 e"},
      {"IstBefundReduzRestgebiss", "11", Befunde("e e e e e e e e e e e e e k k k", kLeer), "ja", "13 e"},
      {"IstBefundReduzRestgebiss", "11", Befunde("e e e e e e e e e e e e i i r i", kLeer), "ja", "12 e + 4 anchors"},
      {"IstBefundReduzRestgebiss", "11", Befunde("f e e e e e e e e e e e k k k f", kLeer), "ja", "f at both ends"},
      {"IstBefundReduzRestgebiss", "11", Befunde("k f e e e e e e e e e e e k k k", kLeer), "nein", "f only counts at the ends"},
      {"IstBefundReduzRestgebiss", "41", Befunde(kLeer, "e e e e e e e e e e e e e k k k"), "ja", "lower jaw"},
      {"IstBefundReduzRestgebiss", "11,41", Befunde("e e e e e e e e e e e e e k k k", "e e e e e e e e e e e e e k k k"),
       "nein", "26 of 32"},
      {"IstBefundReduzRestgebissMitTele", "11", Befunde("e e e e e e e e e e e e e k k k", kLeer), "nein", "13 e, no telescope"},
      {"IstBefundReduzRestgebissMitTele", "11", Befunde("e e e e e e e e e e e e e k t k", kLeer), "ja", "13 e and a t"},
      {"IstBefundReduzRestgebissMitTele", "11", Befunde("e e e e e e e e e e e e e ko k k", kLeer), "ja", "13 e and a ko"},
      {"IstBefundZahnarm", "11", Befunde("ex ex ex ex ex . . . . . . . . . . .", kLeer), "nein", "10"},
      {"IstBefundZahnarm", "11", Befunde("ex ex ex ex ex f . . . . . . . . . .", kLeer), "ja", "11, ex twice"},
      {"IstBefundZahnarm", "11", Befunde("ex ex ex ex ex . . . . . . . . . . .", "f . . . . . . . . . . . . . . ."),
       "nein", "the other jaw"},
      {"IstBefundZahnarm", "11,31", Befunde("ex ex ex ex ex . . . . . . . . . . .", "f . . . . . . . . . . . . . . ."),
       "ja", "both jaws"},
      {"ImBefundImplantatverankert", "11", Befunde(". . . . e e sw . . . . . . . . .", kLeer), "ja", "sw beside e"},
      {"ImBefundImplantatverankert", "11", Befunde(". . . . e e . . . sw . . . . . .", kLeer), "nein", "sw alone"},
      {"ImBefundImplantatverankert", "11", Befunde(". . . . . . fi . . . . . . . . .", kLeer), "nein", "no replaced tooth"},
      {"ImBefundImplantatverankert", "11", Befunde("f . . . . . . . . sw . . . . . .", kLeer), "nein", "one end missing and a lone sw"},
      {"ImBefundImplantatverankert", "11", Befunde("f e e e e e e e e e e e sw . . .", kLeer), "ja", "12 replaced: e >= n - 4"},
  });
}

// An implant carries a denture when a replaced tooth of its own jaw stands
// beside it; one that stands apart, or one that is to be removed, does not.
TEST(Zaehlregeln, ImplantatTraegtNurNebenErsetztemZahn) {
  AllePruefen({
      {"ImBefundImplantatverankert", "11", Befunde(". . . . e e i . . . . . . . . .", kLeer), "ja", "i beside e"},
      {"ImBefundImplantatverankert", "11", Befunde(". . . . e e . . . i . . . . . .", kLeer), "nein", "i apart"},
      {"ImBefundImplantatverankert", "11", Befunde(". . . . e e fi . . . . . . . . .", kLeer), "ja", "fi beside e"},
      {"ImBefundImplantatverankert", "11", Befunde(". . . . e e . . . fi . . . . . .", kLeer), "nein", "fi apart"},
      {"ImBefundImplantatverankert", "11", Befunde(". . . . e e ix . . . . . . . . .", kLeer), "nein", "ix beside e"},
      {"ImBefundImplantatverankert", "11", Befunde("f e e e e e e e e e e e ix . . .", kLeer), "nein",
       "12 replaced and only an ix"},
      {"ImBefundImplantatverankert", "11", Befunde("f e e e e e e e e e e e i . . .", kLeer), "ja", "12 replaced and an i"},
      // The lower jaw: replaced 34 to 37 with a crown at 44 and an implant at
      // 46 apart; with the implant at 38 beside 37.
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, ". . i . k . . . . . . e e e e ."), "nein", "46 i apart"},
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, ". i . . k . . . . . . e e e e ."), "nein", "47 i apart"},
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, ". ix . . k . . . . . . e e e e ."), "nein", "47 ix"},
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, ". . . . . . . . . . . k e e e i"), "ja", "38 i beside 37"},
      // 28 and 38 follow each other in chart order but lie in two jaws.
      {"ImBefundImplantatverankert", "11,31", Befunde(". . . . . . . . . . . . . . . sw", ". . . . . . . . . . . . . . . e"),
       "nein", "sw at 28, e at 38"},
      {"ImBefundImplantatverankert", "11,31", Befunde(". . . . . . . . . . . . . . . i", ". . . . . . . . . . . . . . . e"),
       "nein", "i at 28, e at 38"},
  });
}

// However many positions are replaced, an implant that stands between
// natural crowns carries none of the denture; one beside a replaced tooth
// still does.
TEST(Zaehlregeln, ImplantatZwischenKronenTraegtNichts) {
  AllePruefen({
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, "k e e e e e e e e k i k e e e e"), "nein", "12 replaced, 33 i"},
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, "e e e e e e e e e k i k e e e e"), "nein", "13 replaced, 33 i"},
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, "f e e e e e e e e k sw k e e e f"), "nein",
       "11 replaced and two ends, 33 sw"},
      {"ImBefundImplantatverankert", "16", Befunde("e e e e e e e k i k e e e e e e", kLeer), "nein", "upper jaw, 11 i"},
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, "k e e e e e e e e k i e e e e e"), "ja", "33 i beside 34 e"},
      {"ImBefundImplantatverankert", "36", Befunde(kLeer, "e e e e e e e e e e i e e e e e"), "ja", "edentulous, 33 i"},
  });
}

// The complete denture on implants in the findings: implant findings count as
// the anchors of a cover denture, as telescopes do; the plain condition
// does not count them.
TEST(Zaehlregeln, TotaleAufImplantatenImBefund) {
  constexpr const char* kName = "BeiTotalerOderDeckprotheseAufImplantatenImBefund";
  AllePruefen({
      {kName, "36", Befunde(kLeer, "e e e e e i e e e e i e e e e e"), "ja", "14 e + 2 i"},
      {kName, "36", Befunde(kLeer, "e e e e e sw e e e e fi e e e e e"), "ja", "14 e + sw + fi"},
      {kName, "36", Befunde(kLeer, "e e e e e e e e e e e e e e e e"), "ja", "16 e"},
      {kName, "36", Befunde(kLeer, "f e e e e e e e e e e e i t i f"), "ja", "11 e + 2 ends + i, t, i"},
      {kName, "36", Befunde(kLeer, "e e e e e i e e e e i e e e k e"), "nein", "a crown"},
      {kName, "36", Befunde(kLeer, "e e e e e ix e e e e i e e e e e"), "nein", "an implant to be removed"},
      {kName, "36", Befunde(kLeer, ". . . . . . . . . . . k e e e i"), "nein", "a partial denture on an implant"},
      {kName, "16", Befunde(kLeer, "e e e e e i e e e e i e e e e e"), "nein", "the other jaw"},
      {"BeiTotalerOderDeckprotheseImBefund", "36", Befunde(kLeer, "e e e e e i e e e e i e e e e e"), "nein",
       "14 e + 2 i without implants as anchors"},
  });
}

TEST(Zaehlregeln, HalteelementeUndTotaleImBefund) {
  const auto bild = [](const char* plan, const char* halt, const char* befund) {
    return [=] {
      Kieferbild b;
      b.Plan(Kiefer::UK, plan).Halt(Kiefer::UK, halt).Befund(Kiefer::UK, befund);
      return b;
    };
  };
  AllePruefen({
      {"KeineHalteelemente", "36", bild(kLeer, ". . . . . . . . O . . . . . . .", kLeer), "nein", "one attachment"},
      {"KeineHalteelemente", "36", bild(". . . . . . . r . . . . . . . .", kLeer, kLeer), "ja", "a private root cap"},
      {"KeineHalteelemente", "36", bild(". . . . . . . R . . . . . . . .", kLeer, kLeer), "nein", "a root cap"},
      {"KeineHalteelemente", "36", bild(kLeer, kLeer, ". . . ko . . . . . . . . . . . ."), "nein", "a finding ko"},
      {"KeineHalteelemente", "16", bild(kLeer, ". . . . . . . . O . . . . . . .", kLeer), "ja", "the other jaw"},
      {"KeineHalteelementeUndNichtTotale", "36", bild(". . . . . . . r . . . . . . . .", kLeer, kLeer), "nein", "r"},
      {"KeineHalteelementeUndNichtTotale", "36", bild(kLeer, kLeer, ". . . r . . . . . . . . . . . ."), "nein", "finding r"},
      {"KeineHalteelementeUndNichtTotale", "36", bild("E E E E E E E E E E E E E E E .", kLeer, kLeer), "ja", "15 E"},
      {"KeineHalteelementeUndNichtTotale", "36", bild("E E E E E E E E E E E E E E E E", kLeer, kLeer), "nein", "16 E"},
      // Findings only, with regard to case.
      {"BeiTotalerOderDeckprotheseImBefund", "36", bild(kLeer, kLeer, "e e e e e e e e e e e e e e e e"), "ja", "16 e"},
      {"BeiTotalerOderDeckprotheseImBefund", "36", bild(kLeer, kLeer, "E E E E E E E E E E E E E E E E"), "nein", "E"},
      {"BeiTotalerOderDeckprotheseImBefund", "36", bild(kLeer, kLeer, "f e e e e e e e e e e e t t t f"), "ja",
       "11 e + 2 ends + 3 t"},
      {"BeiTotalerOderDeckprotheseImBefund", "36", bild(kLeer, kLeer, "f e e e e e e e e e e e t t k f"), "nein",
       "11 e + 2 ends + 2 t"},
      {"BeiTotalerOderDeckprotheseImBefund", "36", bild(kLeer, kLeer, "f e e e e e e e e e e t t t t f"), "nein",
       "10 e: no completion"},
      {"BeiTotalerOderDeckprotheseImBefund", "36", bild(kLeer, kLeer, "r e e e e e e e e e e e e t t t"), "ja",
       "13 e or r + 3 t"},
      // Planned replacement with telescopes over the jaws of the tooth list.
      {"BeiPlanungErsatzMitTele", "36",
       [] {
         Kieferbild b;
         b.Therapie(Kiefer::UK, ". . . . . . . . . . . . . . . E").Therapie(Kiefer::OK, ". . . . KO . . . . . . . . . . .");
         return b;
       },
       "nein", "attachment in the other jaw"},
      {"BeiPlanungErsatzMitTele", "36,16",
       [] {
         Kieferbild b;
         b.Therapie(Kiefer::UK, ". . . . . . . . . . . . . . . E").Therapie(Kiefer::OK, ". . . . KO . . . . . . . . . . .");
         return b;
       },
       "ja", "both jaws"},
      {"BeiPlanungErsatzMitTele", "36",
       [] {
         Kieferbild b;
         b.Therapie(Kiefer::UK, ". . . . . . . . . . . . . . KE tk");
         return b;
       },
       "nein", "no therapy begins with E"},
  });
}

// A text that names no position counts as the upper jaw.
TEST(Zaehlregeln, TextOhnePositionZaehltAlsOberkiefer) {
  Kieferbild oben = Ersetzt(16)();
  Kieferbild unten = Ersetzt(16, 'K', Kiefer::UK)();
  EXPECT_EQ(Fragen("BeiTotaler", "ok,uk", oben.kiefer).ergebnis, "ja");
  EXPECT_EQ(Fragen("BeiTotaler", "ok,uk", unten.kiefer).ergebnis, "nein");
  EXPECT_EQ(Fragen("BeiTotaler", "UK", unten.kiefer).ergebnis, "ja");
}

}  // namespace
