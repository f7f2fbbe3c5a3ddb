// Code classes, veneer region, bridge spans, unplanned free ends, existing
// bridges and the two scores. Jaws as readable rows (kieferzeilen.h).
#include "engine/subsidy/planungspraedikate.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/subsidy/kieferzeilen.h"

namespace {

TEST(Planungspraedikate, Codeklassen) {
  // Flags: IstFehlenderZahn, IstFehlendOderErsetzt, IstFehlendOderFi,
  // IstVersorgungsbedarf, IstOhneEintrag, IstZahnVorhanden, IstLeerOderPlus.
  struct Fall {
    const char* code;
    const char* flags;
  };
  const Fall faelle[] = {
      {"f", "1110000"},   {"X", "1110000"},   {"ix", "1110000"},  {")(", "1000000"},  {"b", "1000000"},
      {"e", "1100000"},   {"ew", "1110000"},  {"fi", "0010000"},  {"ww", "0001010"},  {"KW", "0001010"},
      {"pw", "0001010"},  {"wsk", "0001010"}, {"wsg", "0001010"}, {"wsa", "0001010"}, {"tw", "0001010"},
      {"ur", "0001010"},  {"k", "0000010"},   {"ko", "0000010"},  {"t", "0000010"},   {"nb", "0000010"},
      {"r", "0000010"},   {"rw", "0000010"},  {"sw", "0000000"},  {"i", "0000000"},   {"c", "0000000"},
      {".", "0000110"},   {"+", "0000111"},   {"", "0000111"},    {"  ", "0000111"},  {" + ", "0000000"},
  };
  for (const Fall& f : faelle) {
    const std::string ist = {IstFehlenderZahn(f.code) ? '1' : '0',     IstFehlendOderErsetzt(f.code) ? '1' : '0',
                             IstFehlendOderFi(f.code) ? '1' : '0',     IstVersorgungsbedarf(f.code) ? '1' : '0',
                             IstOhneEintrag(f.code) ? '1' : '0',       IstZahnVorhanden(f.code) ? '1' : '0',
                             IstLeerOderPlus(f.code) ? '1' : '0'};
    EXPECT_EQ(ist, f.flags) << "\"" << f.code << "\"";
    EXPECT_EQ(IstFehlenderZahn2(f.code), IstFehlenderZahn(f.code)) << f.code;
    EXPECT_EQ(IstVersorgungsbedarfUrSchalter(f.code), IstVersorgungsbedarf(f.code)) << f.code;
    EXPECT_EQ(IstLeerstelle2(f.code), IstOhneEintrag(f.code)) << f.code;
  }
}

TEST(Planungspraedikate, ListeneintragHolen) {
  const std::vector<std::string> liste = {"a", "b", "c"};
  struct Fall {
    int index, unten, oben;
    const char* erwartet;
  };
  const Fall faelle[] = {{1, 0, 2, "b"}, {1, 2, 2, ""}, {2, 0, 1, ""}, {3, 0, 5, ""}, {-1, -5, 5, ""}, {0, 0, 0, "a"}};
  for (const Fall& f : faelle) {
    std::string text = "alt";
    ListeneintragHolen(liste, f.index, f.unten, text, f.oben);
    EXPECT_EQ(text, f.erwartet) << f.index << " in " << f.unten << ".." << f.oben;
  }
}

TEST(Planungspraedikate, Verblendbereich) {
  struct Fall {
    bool oberkiefer;
    const char* befunde;
    const char* bereich;  // per jaw position 1..16
    int uebersprungen;
  };
  const Fall faelle[] = {
      {OK, kLeer, "0001111111111000", 0},
      {UK, kLeer, "0000111111110000", 0},
      {OK, ". . . . . . . . . . . . )( . . .", "0001111111111100", 1},
      {UK, ". . . . . . )( )( . . . . . . . .", "0011111111110000", 2},
      // A closed gap outside the region moves nothing.
      {OK, ". )( . . . . . . . . . . . . )( .", "0001111111111000", 0},
      // A moved bound is examined as well.
      {OK, ". . . . . . . . . . . . )( )( . .", "0001111111111110", 2},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.oberkiefer, f.befunde);
    // The region read once answers every position as the single question does.
    const Verblendbereich bereich = VerblendbereichErmitteln(f.oberkiefer, l);
    std::string ist;
    std::string einmal;
    for (int p = 1; p <= 16; ++p) {
      int zaehler = 10;
      const bool drin = IstImVerblendbereich(f.oberkiefer, Kieferposition(p), l, zaehler);
      ist += drin ? '1' : '0';
      EXPECT_EQ(zaehler, drin ? 10 + f.uebersprungen : 10) << f.befunde << " at " << p;
      int zaehlerEinmal = 10;
      einmal += bereich.Enthaelt(Kieferposition(p), zaehlerEinmal) ? '1' : '0';
      EXPECT_EQ(zaehlerEinmal, zaehler) << f.befunde << " at " << p;
    }
    EXPECT_EQ(ist, f.bereich) << f.befunde;
    EXPECT_EQ(einmal, f.bereich) << f.befunde;
  }
}

TEST(Planungspraedikate, Brueckenspannen) {
  struct Fall {
    const char* therapien;
    const char* befunde;
    const char* spannen;
  };
  const Fall faelle[] = {
      {"K B B K . . . . . . . . . . . .", kLeer, "1-4:4"},
      // A free-end bridge takes both crowns on its anchored side.
      {"K K B B . . . . . . . . . . . .", kLeer, "1-4:4"},
      {". . . . . . . . . . . . KV KV BV BV", kLeer, "13-16:4"},
      // A crown between two pontics belongs to the bridge.
      {". K B K B K . . . . . . . . . .", kLeer, "2-6:5"},
      // Closed gaps inside a bridge and between a pontic and its anchor.
      {". K B + B K . . . . . . . . . .", ". . . )( . . . . . . . . . . . .", "2-6:5"},
      {". K + B K . . . . . . . . . . .", ". . )( . . . . . . . . . . . . .", "2-5:4"},
      // Two bridges; a telescope anchors as well.
      {"K B K . T B B T . . . . . . . .", kLeer, "1-3:3 5-8:4"},
      {". . . . . . . . . . . . . . . .", kLeer, ""},
      // A pontic without anchors stays a span of its own.
      {". . . . . . . B . . . . . . . .", kLeer, "8-8:1"},
  };
  for (const Fall& f : faelle) {
    TKieferplanung p;
    p.therapie = Kiefer(f.therapien);
    p.hkpbefund = Kiefer(f.befunde);
    tspannen s = {{9, 9, 1}};
    BrueckenspannenErmitteln(p, s);
    EXPECT_EQ(SpannenText(s), f.spannen) << f.therapien << " / " << f.befunde;
  }
}

TEST(Planungspraedikate, UnversorgteFreienden) {
  struct Fall {
    const char* befunde;
    const char* therapien;
    int rechts;
    int links;
  };
  const Fall faelle[] = {
      {"f f k . . . . . . . . . . . . .", kLeer, 2, 0},
      {"f k . . . . . . . . . . . . . .", kLeer, 1, 0},
      {"x ix b ew k . . . . . . . . . f f", "+ + + + + . . . . . . . . . + .", 4, 2},
      {"f f f . . . . . . . . . . . . .", ". B . . . . . . . . . . . . . .", 1, 0},
      {"k . . . . . . . . . . . . . . e", kLeer, 0, 0},
      {"f f f f f f f f f f f f f f f f", kLeer, 16, 16},
  };
  for (const Fall& f : faelle) {
    const Tbefund b = Kiefer(f.befunde);
    const Tbefund t = Kiefer(f.therapien);
    int laenge = -1;
    EXPECT_EQ(UnversorgtesFreiendeRechts(b, t, laenge), f.rechts > 1) << f.befunde;
    EXPECT_EQ(laenge, f.rechts) << f.befunde;
    laenge = -1;
    EXPECT_EQ(UnversorgtesFreiendeLinks(b, t, laenge), f.links > 1) << f.befunde;
    EXPECT_EQ(laenge, f.links) << f.befunde;
  }
  // A therapy "." is an entry: the position is not unplanned.
  Tbefund b = Kiefer("f f . . . . . . . . . . . . . .");
  Tbefund t;
  t[2] = ".";
  int laenge = -1;
  EXPECT_FALSE(UnversorgtesFreiendeRechts(b, t, laenge));
  EXPECT_EQ(laenge, 1);
}

TEST(Planungspraedikate, InVorhandenerBruecke) {
  struct Fall {
    bool oberkiefer;
    const char* befunde;
    const char* erwartet;  // per jaw position 1..16
  };
  const Fall faelle[] = {
      {OK, "k b k . . . . . . . . . . . . .", "1110000000000000"},
      {UK, "k b . . . . . . . . . . . . . .", "1100000000000000"},
      // A crown between two pontics is part of the bridge.
      {OK, "k b k b k . . . . . . . . . . .", "1111100000000000"},
      {OK, "k b b fi b k . . . . . . . . . .", "1111110000000000"},
      // A pontic at the distal end.
      {UK, "b k k . . . . . . . . . . . . .", "1100000000000000"},
      // Anchored towards 16 only: the region moves one position that way.
      {OK, ". b k k k . . . . . . . . . . .", "0111000000000000"},
      {OK, ". . . . . . . . . . . k k k b .", "0000000000001110"},
      // No pontic: no bridge.
      {OK, "k k k . . . . . . . . . . . . .", "0000000000000000"},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.oberkiefer, f.befunde);
    std::string ist;
    for (int p = 1; p <= 16; ++p)
      ist += IstInVorhandenerBruecke(l, f.oberkiefer, PositionSpiegeln(f.oberkiefer, Kieferposition(p))) ? '1' : '0';
    EXPECT_EQ(ist, f.erwartet) << (f.oberkiefer ? "OK " : "UK ") << f.befunde;
    // The other jaw's positions are never inside.
    EXPECT_FALSE(IstInVorhandenerBruecke(l, f.oberkiefer, PositionSpiegeln(!f.oberkiefer, Kieferposition(2))));
  }
  EXPECT_FALSE(IstInVorhandenerBruecke(Liste(OK, kLeer), OK, Position(0)));
  EXPECT_FALSE(IstInVorhandenerBruecke(Liste(UK, kLeer), UK, Position(33)));
}

TEST(Planungspraedikate, Halteelemente) {
  // One position (jaw position 5) carries the marks; the rest is empty.
  struct Fall {
    char klammer, geschiebe, plan;
    const char* befund;
    const char* therapie;
    int halteelemente;
    int ankerkronen;
  };
  const Fall faelle[] = {
      {'H', '+', '+', "", "+", 1, 1},
      {'+', 'O', '+', "", "+", 1, 0},
      {'+', '+', 'T', "", "+", 1, 0},
      {'+', '+', 'R', "", "+", 1, 0},
      {'+', '+', '+', "t", "+", 1, 0},
      {'+', '+', '+', "ko", "+", 1, 1},
      {'+', '+', '+', "r", "TK", 1, 0},
      {'+', '+', '+', "", "T", 1, 0},
      {'+', '+', '+', "i", "+", 1, 0},
      {'+', '+', 'K', "i", "+", 0, 0},
      {'+', '+', '+', "ko", "KO", 1, 1},
      {'+', '+', '+', "t", "TO", 2, 0},
      {'+', '+', '+', "", "EO", 1, 0},
      {'+', '+', '+', "", "ST", 1, 0},
      {'+', '+', '+', "", "SR", 1, 0},
      {'H', 'O', 'T', "t", "+", 4, 1},
      // The scores compare exactly.
      {'+', '+', '+', "T", "+", 0, 0},
      {'+', '+', '+', "", "t", 0, 0},
  };
  for (const Fall& f : faelle) {
    TKieferplanung p;
    p.planung = p.klammern = p.geschiebe = std::string(16, '+');
    for (int k = 1; k <= 16; ++k) p.therapie[k] = "+";
    p.klammern[4] = f.klammer;
    p.geschiebe[4] = f.geschiebe;
    p.planung[4] = f.plan;
    p.hkpbefund[5] = f.befund;
    p.therapie[5] = f.therapie;
    const std::string name = std::string(1, f.klammer) + f.geschiebe + f.plan + " " + f.befund + " " + f.therapie;
    EXPECT_EQ(HalteelementeZaehlen(p), f.halteelemente) << name;
    EXPECT_EQ(AnkerkronenZaehlen(p), f.ankerkronen) << name;
  }
}

TEST(Planungspraedikate, Ankerkronen) {
  struct Fall {
    const char* therapien;
    int erwartet;
  };
  const Fall faelle[] = {
      {"+ + + E K + + + + + + + + + + +", 1},
      {"+ + + + K E + + + + + + + + + +", 1},
      {"+ + + E K E + + + + + + + + + +", 1},
      {"+ + + B T + + + + + + + + + + +", 1},
      {"+ + + B KT B + + + + + + + + + +", 1},
      // At the ends a position is its own outer neighbour.
      {"EK + + + + + + + + + + + + + + +", 1},
      {"+ + + + + + + + + + + + + + + BT", 1},
      {"+ + + + + + + + + + + + + + + T", 0},
      {"+ + + e k + + + + + + + + + + +", 0},
  };
  for (const Fall& f : faelle) {
    TKieferplanung p;
    p.klammern = std::string(16, '+');
    p.therapie = Kiefer(f.therapien);
    EXPECT_EQ(AnkerkronenZaehlen(p), f.erwartet) << f.therapien;
  }
}

}  // namespace
