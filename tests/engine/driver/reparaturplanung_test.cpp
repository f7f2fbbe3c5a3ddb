#include "engine/driver/reparaturplanung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/reparaturen.h"
#include "engine/foundation/eingabe.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/zahnschema.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"
#include "tests/engine/subsidy/zahnreihentext.h"

namespace {

int Pos(int zahn) { return ZahnZuPosition(zahn); }

// The elements of one position, overflow included.
std::vector<std::string> Elemente(const Tplanungselemente& e, int zahn) {
  std::vector<std::string> liste;
  for (const std::string& s : e[Pos(zahn)].plan) {
    if (!s.empty()) liste.push_back(s);
  }
  for (const std::string& s : e[Pos(zahn)].ueberlauf) liste.push_back(s);
  return liste;
}

// The repair list of an upper-jaw row of option words; several words at one
// tooth are joined by "+" in the row ("wdeb+wdebvv").
std::string Reparaturliste(std::string_view oben) {
  Tplan liste;
  ZahnreiheTeilen(Zahnreihe(oben, kLeer, '+'), liste);
  for (std::string& eintrag : liste) {
    if (eintrag != "+") eintrag = AllesErsetzen(eintrag, "+", " ");
  }
  return ZahnreiheVerbinden(liste, '+');
}

struct Gebildet {
  Ttextfeld symbole;
  Tplan verblendung;
  Tplanungselemente elemente;
};

Gebildet Bilden(std::string_view befundOben, std::string_view reparaturOben) {
  Gebildet g;
  g.symbole = ReparatursymboleSammeln(Reparaturliste(reparaturOben));
  Tplan befund;
  ZahnreiheTeilen(Zahnreihe(befundOben), befund);
  PlanungselementeBilden(g.symbole, g.verblendung, befund, g.elemente);
  return g;
}

using Liste = std::vector<std::string>;

// --- Elements -----------------------------------------------------------------

// Upper-jaw findings and repair words (jaw positions 1 to 16) and, per
// tooth, the elements planned there.
struct Elementfall {
  const char* befund;
  const char* reparatur;
  std::vector<std::pair<int, Liste>> elemente;
};

void ElementePruefen(const Elementfall& f) {
  const Gebildet g = Bilden(f.befund, f.reparatur);
  for (const auto& [zahn, elemente] : f.elemente) {
    EXPECT_EQ(Elemente(g.elemente, zahn), elemente) << f.befund << " / " << f.reparatur << " at " << zahn;
  }
}

TEST(Planungselemente, VerblendungImLaborAnBrueckenankern) {
  // "ernvvl" at the anchors 13 and 11 of the bridge 13-11: the veneer renewal
  // covers the pontic 12 as well.
  const Gebildet g = Bilden(". . . . . k b k . . . . . . . .", ". . . . . ernvvl . ernvvl . . . . . . . .");
  EXPECT_EQ(g.symbole, (Ttextfeld{"ERN_VERBL_IK%=13 11", "WDR_%_1= 13 12 11"}));
  EXPECT_EQ(g.verblendung[Pos(13)], "V");
  EXPECT_EQ(g.verblendung[Pos(12)], "");
  EXPECT_EQ(g.verblendung[Pos(11)], "V");
  EXPECT_EQ(Elemente(g.elemente, 13), (Liste{"ERN_VERBL_IKB", "WDR_B_1"}));
  EXPECT_EQ(Elemente(g.elemente, 12), (Liste{"WDR_B_1"}));
  EXPECT_EQ(Elemente(g.elemente, 11), (Liste{"ERN_VERBL_IKB", "WDR_B_1"}));
}

TEST(Planungselemente, GroessteBrueckenreparaturGiltFuerDieSpanne) {
  // "wdeb" at 13 and 12, "wdebvv" at 12 and 11: 13 keeps WDE_B_0, 12 and 11
  // carry WDE_B_1.
  const Gebildet g = Bilden(". . . . . k b k . . . . . . . .", ". . . . . wdeb wdeb+wdebvv wdebvv . . . . . . . .");
  EXPECT_EQ(g.symbole, (Ttextfeld{"WDE_B_0= 13", "WDE_B_1= 12 11"}));
  EXPECT_EQ(Elemente(g.elemente, 13), (Liste{"WDE_B_0"}));
  EXPECT_EQ(Elemente(g.elemente, 12), (Liste{"WDE_B_1"}));
  EXPECT_EQ(Elemente(g.elemente, 11), (Liste{"WDE_B_1"}));
  EXPECT_EQ(g.verblendung[Pos(13)], "");
  EXPECT_EQ(g.verblendung[Pos(12)], "v");
  EXPECT_EQ(g.verblendung[Pos(11)], "v");
}

// A bridge mended in the lab is taken out and set again: beside a lab
// repair in its span, a tooth only re-cemented ("wdeb") is mended with the
// bridge, as a tooth without a word of its own ("WDR_B_0" outside the veneer
// zone).
TEST(Planungselemente, WiedereinsetzenGehtInDerLaborreparaturAuf) {
  const Elementfall faelle[] = {
      {". . . . . k b k . . . . . . . .", ". . . . . wdeb+ernvvl wdeb wdeb . . . . . . . .",
       {{13, {"ERN_VERBL_IKB", "WDR_B_1"}}, {12, {"WDR_B_1"}}, {11, {"WDR_B_1"}}}},
      {". . . . . k b k . . . . . . . .", ". . . . . wdeb wdeb wdeb+ernvvl . . . . . . . .",
       {{13, {"WDR_B_1"}}, {12, {"WDR_B_1"}}, {11, {"ERN_VERBL_IKB", "WDR_B_1"}}}},
      {". k b k . . . . . . . . . . . .", ". wdeb wdeb wdeb+ernvvl . . . . . . . . . . . .",
       {{17, {"WDR_B_0"}}, {16, {"WDR_B_0"}}, {15, {"ERN_VERBL_IKB", "WDR_B_1"}}}},
  };
  for (const Elementfall& f : faelle) ElementePruefen(f);
}

// A bridge mended in the lab takes with it the crowns splinted beyond its
// anchors that are named for re-cementing with it: they are planned as its
// anchors ("WDR_B_..."), not as single crowns, and a crown that borders a
// pontic of its own, or is named for nothing but its own crown, stays apart.
// A unit named for adhesive re-cementing keeps that element beside the lab
// repair.
TEST(Planungselemente, LaborreparaturNimmtVerblockteKronenUndAdhaesivesMit) {
  const Elementfall faelle[] = {
      {". . k b k k . . . . . . . . . .", ". . wdeb wdeb wdeb+ernvvl wdeb . . . . . . . . . .",
       {{16, {"WDR_B_0"}}, {15, {"WDR_B_1"}}, {14, {"ERN_VERBL_IKB", "WDR_B_1"}}, {13, {"WDR_B_1"}}}},
      // Outside the veneer zone the splinted crown carries the bridge's lab
      // repair without a veneer.
      {". k k b k . . . . . . . . . . .", ". wdeb wdeb wdeb wdeb+ernvvl . . . . . . . . . . .",
       {{17, {"WDR_B_0"}}, {16, {"WDR_B_0"}}, {15, {"WDR_B_1"}}, {14, {"ERN_VERBL_IKB", "WDR_B_1"}}}},
      // A crown re-cemented on its own stays a single crown.
      {". . k b k k . . . . . . . . . .", ". . . . ernvvl wdek . . . . . . . . . .",
       {{14, {"ERN_VERBL_IKB", "WDR_B_1"}}, {13, {"WDE_K_0"}}}},
      // The crown beyond is the anchor of a bridge of its own.
      {". . k b k k b k . . . . . . . .", ". . wdeb wdeb wdeb+ernvvl wdeb wdeb wdeb . . . . . . . .",
       {{14, {"ERN_VERBL_IKB", "WDR_B_1"}}, {13, {"WDE_B_0"}}, {12, {"WDE_B_0"}}, {11, {"WDE_B_0"}}}},
      // Adhesive re-cementing beside the veneer renewed in the lab.
      {". . . k b k . . . . . . . . . .", ". . . wdebad wdebad wdebad+ernvvl . . . . . . . . . .",
       {{15, {"WDE_B_3", "WDR_B_1"}}, {14, {"WDE_B_3", "WDR_B_1"}}, {13, {"WDE_B_3", "ERN_VERBL_IKB", "WDR_B_1"}}}},
      {". . k b k k . . . . . . . . . .", ". . wdebad wdebad wdebad+ernvvl wdebad . . . . . . . . . .",
       {{14, {"WDE_B_3", "ERN_VERBL_IKB", "WDR_B_1"}}, {13, {"WDE_B_3", "WDR_B_1"}}}},
  };
  for (const Elementfall& f : faelle) ElementePruefen(f);
}

TEST(Planungselemente, EinzelkroneLoestProzentAlsKroneAuf) {
  const Gebildet g = Bilden(". . k . . . . . . . . . . . . .", ". . ernvvl . . . . . . . . . . . . .");
  EXPECT_EQ(Elemente(g.elemente, 16), (Liste{"ERN_VERBL_IKK", "WDR_K_1"}));
}

TEST(Planungselemente, VierteElementInDenUeberlauf) {
  const Gebildet g = Bilden(". . k . . . . . . . . . . . . .", ". . einschl+wdek+repk+wdekad . . . . . . . . . . . . .");
  const Tplanungselement& e = g.elemente[Pos(16)];
  EXPECT_EQ(e.nr, 5);
  EXPECT_EQ(e.plan[0], "EINSCHLEIFEN");
  EXPECT_EQ(e.plan[2], "WDE_K_R");
  EXPECT_EQ(e.ueberlauf, (Liste{"WDE_K_3"}));
}

TEST(Planungselemente, SpannenendeOhneBefundBekommtNichts) {
  // The pontic 17 lies between the jaw end 18 (no finding) and the anchor 16:
  // the span is 18..16, but 18 has nothing whose veneer could be renewed.
  const Gebildet g = Bilden(". b k . . . . . . . . . . . . .", ". . ernvvl . . . . . . . . . . . . .");
  EXPECT_TRUE(Elemente(g.elemente, 18).empty());
  // 17 lies outside the veneer zone: the veneer of its pontic stays.
  EXPECT_EQ(Elemente(g.elemente, 17), (Liste{"WDR_B_0"}));
  EXPECT_EQ(Elemente(g.elemente, 16), (Liste{"ERN_VERBL_IKB", "WDR_B_1"}));
  // A "%" element entered at a position without a finding gives nothing.
  const Gebildet leer = Bilden(". . . . . . . . . . . . . . . .", ". . wustko . . . . . . . . . . . . .");
  EXPECT_TRUE(Elemente(leer.elemente, 16).empty());
}

TEST(Planungselemente, AlternativenWerdenAngehaengt) {
  EXPECT_EQ(SymbolAlternativenTrennen({"A|B=13 11", "B=12", "C|D=14"}), (Ttextfeld{"A=13 11", "B=12 13 11", "C=14", "D=14"}));
  EXPECT_TRUE(SymbolAlternativenTrennen({}).empty());
  EXPECT_EQ(WiedereinsetzKennzeichen("wdr_%_2"), "M");
  EXPECT_EQ(WiedereinsetzKennzeichen("WDE_B_0"), "");
}

// --- Bridges --------------------------------------------------------------------

TEST(Brueckenspanne, Faelle) {
  struct Fall {
    const char* oben;  // upper-jaw findings
    int zahn;
    const char* spanne;  // "first-last" as teeth, "" for none
  };
  const Fall faelle[] = {
      // Closed bridge: pontic, anchors.
      {". . . . . k b k . . . . . . . .", 12, "13-11"},
      {". . . . . k b k . . . . . . . .", 13, "13-11"},
      {". . . . . k b k . . . . . . . .", 11, "13-11"},
      // A crown inside a long bridge is a pontic.
      {". . . k b k b k . . . . . . . .", 13, "15-11"},
      // Free-end bridge: the crown beside the anchor is the second anchor.
      {". . k k b b . . . . . . . . . .", 14, "16-13"},
      {". . k k b b . . . . . . . . . .", 16, "16-13"},
      // A pontic at the jaw end: the span reaches the empty end position.
      {". b k . . . . . . . . . . . . .", 17, "18-16"},
      // No bridge.
      {". . k . . . . . . . . . . . . .", 16, ""},
      {". . . . b . . . . . . . . . . .", 14, ""},
      {". . . . t . . . . . . . . . . .", 14, ""},
  };
  for (const Fall& f : faelle) {
    Tplan befund;
    ZahnreiheTeilen(Zahnreihe(f.oben), befund);
    int a = 0, b = 0;
    const bool da = Brueckenspanne(befund, Pos(f.zahn), a, b);
    const std::string text =
        da ? std::to_string(PositionZuZahn(Position(a))) + "-" + std::to_string(PositionZuZahn(Position(b))) : "";
    EXPECT_EQ(text, f.spanne) << f.oben << " at " << f.zahn;
  }
}

// A free-end bridge whose pontic stands at the jaw's end or next to it has no
// anchor at that end: like an open bridge it takes the crown beside its
// anchor as second anchor, in both jaws and on both sides; a third crown
// beyond stays outside. A one-anchor bridge keeps its span to the jaw's end.
TEST(Brueckenspanne, FreiendbrueckeAmKieferende) {
  struct Fall {
    const char* oben;   // upper-jaw findings, 18..28
    const char* unten;  // lower-jaw findings, 48..41 31..38
    int zahn;
    const char* spanne;  // "first-last" as teeth in chart order, "" for none
  };
  const char* const leer = ". . . . . . . . . . . . . . . .";
  const Fall faelle[] = {
      // 15 k 16 k 17 b: the pontic beside the empty jaw end 18.
      {". b k k . . . . . . . . . . . .", leer, 17, "18-15"},
      {". b k k . . . . . . . . . . . .", leer, 16, "18-15"},
      {". b k k . . . . . . . . . . . .", leer, 15, "18-15"},
      // 16 k 17 k 18 b: the pontic at the jaw end itself.
      {"b k k . . . . . . . . . . . . .", leer, 18, "18-16"},
      {"b k k . . . . . . . . . . . . .", leer, 17, "18-16"},
      {"b k k . . . . . . . . . . . . .", leer, 16, "18-16"},
      // 14 k 15 k 16 k 17 b: the crown 14 beyond the second anchor stays out.
      {". b k k k . . . . . . . . . . .", leer, 17, "18-15"},
      {". b k k k . . . . . . . . . . .", leer, 14, ""},
      // A missing tooth at the jaw end is no anchor either.
      {"f b k k . . . . . . . . . . . .", leer, 17, "18-15"},
      // The other side and the lower jaw.
      {". . . . . . . . . . . . k k b .", leer, 27, "25-28"},
      {". . . . . . . . . . . . . k k b", leer, 28, "26-28"},
      {leer, ". b k k . . . . . . . . . . . .", 47, "45-48"},
      {leer, ". b k k . . . . . . . . . . . .", 45, "45-48"},
      {leer, "b k k . . . . . . . . . . . . .", 48, "46-48"},
      {leer, ". . . . . . . . . . . . k k b .", 37, "38-35"},
      {leer, ". . . . . . . . . . . . . k k b", 36, "38-36"},
      {leer, ". b k k k . . . . . . . . . . .", 44, ""},
      {leer, ". b k k k . . . . . . . . . . .", 47, "45-48"},
      // Unchanged: one anchor, a bounded bridge at the jaw end, a free-end
      // bridge open toward the middle.
      {". b k . . . . . . . . . . . . .", leer, 17, "18-16"},
      {". k b k . . . . . . . . . . . .", leer, 17, "17-15"},
      {". k b k k . . . . . . . . . . .", leer, 14, ""},
      {". . . . k k b . . . . . . . . .", leer, 12, "14-12"},
  };
  for (const Fall& f : faelle) {
    Tplan befund;
    ZahnreiheTeilen(Zahnreihe(f.oben, f.unten), befund);
    int a = 0, b = 0;
    const bool da = Brueckenspanne(befund, Pos(f.zahn), a, b);
    const std::string text =
        da ? std::to_string(PositionZuZahn(Position(a))) + "-" + std::to_string(PositionZuZahn(Position(b))) : "";
    EXPECT_EQ(text, f.spanne) << f.oben << " / " << f.unten << " at " << f.zahn;
  }
}

TEST(Brueckenspanne, KroneTeleskopUndVerblendzone) {
  Tplan befund;
  ZahnreiheTeilen(Zahnreihe(". . k k b b . k . t b e . . . .", ". . . . . . . . . . . . . . . ."), befund);
  EXPECT_FALSE(KroneOhneBruecke(befund, Pos(16)));  // second anchor of the free end
  EXPECT_FALSE(KroneOhneBruecke(befund, Pos(15)));  // anchor
  EXPECT_TRUE(KroneOhneBruecke(befund, Pos(11)));
  EXPECT_FALSE(KroneOhneBruecke(befund, Pos(14)));  // no crown
  EXPECT_TRUE(IstTeleskopBrueckenglied('b', befund, Pos(23)));  // beside the telescope 22
  EXPECT_FALSE(IstTeleskopBrueckenglied('b', befund, Pos(14)));
  EXPECT_FALSE(IstTeleskopBrueckenglied('k', befund, Pos(23)));

  // The veneer zone 15..25 (4..13) and 34..44 (21..28), widened by gap
  // closures between its ends and the middle.
  Tplan luecke;
  ZahnreiheTeilen(Zahnreihe(". . . . )( . . . . . . . . . . .", ". . . . . . . . . . . )( . . . ."), luecke);
  struct Fall {
    int zahn;
    bool imBereich;
  };
  const Fall faelle[] = {{16, false}, {15, true}, {25, true}, {26, false}, {44, true}, {45, false}, {34, true}, {35, false}};
  for (const Fall& f : faelle) EXPECT_EQ(VerblendbereichDerPosition(befund, Pos(f.zahn)), f.imBereich) << f.zahn;
  EXPECT_TRUE(VerblendbereichDerPosition(luecke, Pos(16)));
  EXPECT_FALSE(VerblendbereichDerPosition(luecke, Pos(17)));
  EXPECT_TRUE(VerblendbereichDerPosition(luecke, Pos(35)));
  EXPECT_FALSE(VerblendbereichDerPosition(luecke, Pos(36)));
}

// --- Repaired state -------------------------------------------------------------

struct Zustand {
  std::string befund;
  Tplan plan;
};

Zustand Reparieren(std::string_view oben, std::string_view unten, std::string_view maskeOben,
                   std::string_view maskeUnten = kLeer) {
  Zustand z;
  z.befund = Zahnreihe(oben, unten);
  ReparaturzustandBilden(z.befund, Zahnreihe(maskeOben, maskeUnten, '+'), z.plan);
  return z;
}

TEST(Reparaturzustand, VerblendungAnBrueckenankerErneuertDieBruecke) {
  const Zustand z = Reparieren(". . k b b k . . . . . . . . . .", kLeer, ". . . . . v . . . . . . . . . .");
  EXPECT_EQ(z.befund, Zahnreihe(". . kw b b kw . . . . . . . . . ."));
  EXPECT_EQ(z.plan[Pos(16)], "K");  // outside the veneer zone
  EXPECT_EQ(z.plan[Pos(15)], "BV");
  EXPECT_EQ(z.plan[Pos(14)], "BV");
  EXPECT_EQ(z.plan[Pos(13)], "KV");
}

// A veneer renewed at any unit of a free-end bridge whose pontic stands at
// or next to the jaw's end renews both anchors and the pontic.
TEST(Reparaturzustand, VerblendungAnFreiendbrueckeAmKieferende) {
  struct Fall {
    const char* befund;  // upper-jaw findings, 18..28
    const char* maske;
    const char* erneuert;  // findings after the repair
    const char* plan;
  };
  const Fall faelle[] = {
      {". b k k . . . . . . . . . . . .", ". v . . . . . . . . . . . . . .", ". b kw kw . . . . . . . . . . . .",
       ". B K KV . . . . . . . . . . . ."},
      {". b k k . . . . . . . . . . . .", ". . . v . . . . . . . . . . . .", ". b kw kw . . . . . . . . . . . .",
       ". B K KV . . . . . . . . . . . ."},
      {"b k k . . . . . . . . . . . . .", "v . . . . . . . . . . . . . . .", "b kw kw . . . . . . . . . . . . .",
       "B K K . . . . . . . . . . . . ."},
      {". . . . . . . . . . . . k k b .", ". . . . . . . . . . . . v . . .", ". . . . . . . . . . . . kw kw b .",
       ". . . . . . . . . . . . KV K B ."},
      // The crown beyond the second anchor keeps its own.
      {". b k k k . . . . . . . . . . .", ". v . . . . . . . . . . . . . .", ". b kw kw k . . . . . . . . . . .",
       ". B K KV . . . . . . . . . . . ."},
  };
  for (const Fall& f : faelle) {
    const Zustand z = Reparieren(f.befund, kLeer, f.maske);
    EXPECT_EQ(z.befund, Zahnreihe(f.erneuert)) << f.befund << " / " << f.maske;
    EXPECT_EQ(ZahnreiheVerbinden(z.plan, '.'), Zahnreihe(f.plan)) << f.befund << " / " << f.maske;
  }
}

TEST(Reparaturzustand, KronenUndBrueckenglieder) {
  const Zustand z = Reparieren(". . k ko . ko b . . . . . . . . .", kLeer, ". . b k . k b . . . . . . . . .");
  EXPECT_EQ(z.plan[Pos(16)], "K");
  EXPECT_EQ(z.plan[Pos(15)], "KVO");
  EXPECT_EQ(z.plan[Pos(13)], "KVO");
  EXPECT_EQ(z.plan[Pos(12)], "BV");
  Tplan f;
  ZahnreiheTeilen(z.befund, f);
  EXPECT_EQ(f[Pos(16)], "kw");
  EXPECT_EQ(f[Pos(15)], "kw");
  EXPECT_EQ(f[Pos(12)], "b");
}

TEST(Reparaturzustand, TeleskopErneuertDieProtheseDesKiefers) {
  // Lower jaw: telescopes 43 and 33, replaced teeth behind them, a pontic 41.
  const Zustand z = Reparieren(kLeer, ". e e e e t . b . . t e e e e .", kLeer, ". . . . . . . . . . t . . . . .");
  Tplan f;
  ZahnreiheTeilen(z.befund, f);
  EXPECT_EQ(f[Pos(43)], "tw");
  EXPECT_EQ(f[Pos(33)], "tw");
  EXPECT_EQ(f[Pos(46)], "ew");
  EXPECT_EQ(z.plan[Pos(43)], "TV");
  EXPECT_EQ(z.plan[Pos(33)], "TV");
  EXPECT_EQ(z.plan[Pos(36)], "E");
  EXPECT_EQ(z.plan[Pos(41)], "");  // pontics get no plan beside replaced teeth
  // Without replaced teeth the pontic is renewed with the telescopes.
  const Zustand ohne = Reparieren(kLeer, ". . . . . t . b . . t . . . . .", kLeer, ". . . . . . . . . . t . . . . .");
  EXPECT_EQ(ohne.plan[Pos(41)], "BV");
}

TEST(Reparaturzustand, BasisUndGeschiebe) {
  // "e": the denture of the jaw with its attachment crowns.
  const Zustand e = Reparieren("e e ko . . . . . . . . . . . . .", kLeer, "e . . . . . . . . . . . . . . .");
  EXPECT_EQ(e.plan[Pos(18)], "E");
  EXPECT_EQ(e.plan[Pos(16)], "T");
  // "o" at an attachment crown: the crown and the other attachments.
  const Zustand o = Reparieren("e e ko . . . . . . . . . . ko e e", kLeer, ". . o . . . . . . . . . . . . .");
  Tplan f;
  ZahnreiheTeilen(o.befund, f);
  EXPECT_EQ(f[Pos(16)], "kw");
  EXPECT_EQ(f[Pos(26)], "kw");
  EXPECT_EQ(f[Pos(27)], "ew");
  EXPECT_EQ(o.plan[Pos(16)], "T");
  EXPECT_EQ(o.plan[Pos(26)], "T");
  EXPECT_EQ(o.plan[Pos(28)], "E");
  // A blank mask changes nothing.
  std::string befund = Zahnreihe("e e ko . . . . . . . . . . . . .");
  const std::string vorher = befund;
  Tplan plan;
  plan[1] = "X";
  ReparaturzustandBilden(befund, "", plan);
  EXPECT_EQ(befund, vorher);
  EXPECT_EQ(plan[1], "");
}

TEST(Reparaturzustand, HinweiszaehneAusVerbietendenHinweisen) {
  Hinweisliste ok, uk;
  ok.Hinzufuegen("-vorstand|13,12");
  ok.Hinzufuegen("nix32|14");
  uk.Hinzufuegen("-einanker|36");
  std::string erwartet(32, ' ');
  for (int zahn : {13, 12, 36}) erwartet[static_cast<std::size_t>(Pos(zahn) - 1)] = 'x';
  EXPECT_EQ(HinweiszaehneMarkieren(ok, uk), erwartet);
  EXPECT_EQ(HinweiszaehneMarkieren({}, {}), std::string(32, ' '));
}

// --- The planning ----------------------------------------------------------------

class Planung : public AmErstenMaerz2025 {
 protected:
  struct Ergebnis {
    std::string meldung = "unchanged";
    Tpositionen positionen{Tposition{"alt", "", "", "", "", "", "", 1}};
    std::string ergebnisliste = "unchanged";
    TFestzuschuss festzuschuesse;
    bool schonmalgerechnet = false;
  };
  static Ergebnis Planen(std::string_view befundOben, std::string_view reparaturOben) {
    Ergebnis e;
    const std::string leer = Zahnreihe(kLeer, kLeer, '+');
    ReparaturenErmitteln(Zahnreihe(befundOben), leer, leer, e.schonmalgerechnet, e.meldung, e.positionen,
                         e.ergebnisliste, e.festzuschuesse, Trili3{}, Tg_ba{}, Reparaturliste(reparaturOben), leer);
    return e;
  }
};

bool HatPosition(const Tpositionen& positionen, std::string_view gebnr) {
  for (const Tposition& p : positionen) {
    if (p.gebnr == gebnr) return true;
  }
  return false;
}

TEST_F(Planung, BrueckenverblendungGibtPositionenUndZuschuss) {
  const Ergebnis e = Planen(". . . . . k b k . . . . . . . .", ". . . . . ernvvl . ernvvl . . . . . . . .");
  EXPECT_EQ(e.meldung, "unchanged");
  EXPECT_TRUE(HatPosition(e.positionen, "bem_95c")) << e.positionen.size();
  EXPECT_FALSE(HatPosition(e.positionen, "alt"));
  Tplan liste;
  ZahnreiheTeilen(e.ergebnisliste, liste);
  EXPECT_NE(e.ergebnisliste, "unchanged");
  bool verblendung = false;
  for (const TFestzuschussSatz& s : e.festzuschuesse) verblendung = verblendung || (s.nummer == "6.9" && s.zaehne == "13,11");
  EXPECT_TRUE(verblendung);
  EXPECT_TRUE(e.schonmalgerechnet);
}

TEST_F(Planung, UnbekannteWoerterAendernNichts) {
  const Ergebnis e = Planen(". . . . . k b k . . . . . . . .", ". . . . . xyz . WDEK . . . . . . . .");
  EXPECT_EQ(e.meldung, "unchanged");
  EXPECT_EQ(e.ergebnisliste, "unchanged");
  ASSERT_EQ(e.positionen.size(), 1u);
  EXPECT_EQ(e.positionen[0].gebnr, "alt");
  EXPECT_TRUE(e.festzuschuesse.empty());
  EXPECT_FALSE(e.schonmalgerechnet);
}

TEST_F(Planung, AbgelehnteEingabeGibtNurDieMeldung) {
  // Re-cementing a bridge where there is none.
  const Ergebnis e = Planen(". . . . . . . . . . . . . . . .", ". . . . . wdeb . . . . . . . . . .");
  EXPECT_NE(e.meldung, "unchanged");
  EXPECT_FALSE(e.meldung.empty());
  EXPECT_EQ(e.ergebnisliste, "unchanged");
  ASSERT_EQ(e.positionen.size(), 1u);
  EXPECT_TRUE(e.festzuschuesse.empty());
}

// "36 k >wdek >ernvvl": the request places its second repair word on the
// position after 36, which is 35; the planning refuses it there with its
// message and plans nothing. Both words at 36 plan the combined repair.
TEST_F(Planung, ZweiterReparaturwortGehtAnDenNaechstenZahn) {
  const std::string leer = Zahnreihe(kLeer, kLeer, '+');
  struct Fall {
    const char* anfrage;
    const char* meldung;  // empty: planned
  };
  const Fall faelle[] = {
      {"36 k >wdek >ernvvl", "Zahn 35 kann nicht verwendet werden!"},
      {"36 k >ernvvl >wdek", "Zahn 35 hat keine konventionelle Krone!"},
      {"36 k 36 >wdek 36 >ernvvl", ""},
      {"36 k 36 >ernvvl 36 >wdek", ""},
  };
  for (const Fall& f : faelle) {
    Eingabeteile teile;
    ASSERT_TRUE(EingabeZerlegen(f.anfrage, false, teile)) << f.anfrage;
    Ergebnis e;
    ReparaturenErmitteln(teile.befund, leer, leer, e.schonmalgerechnet, e.meldung, e.positionen, e.ergebnisliste,
                         e.festzuschuesse, Trili3{}, Tg_ba{}, teile.reparatur, leer);
    if (*f.meldung != '\0') {
      EXPECT_EQ(e.meldung, f.meldung) << f.anfrage;
      EXPECT_TRUE(e.festzuschuesse.empty()) << f.anfrage;
      continue;
    }
    EXPECT_EQ(e.meldung, "unchanged") << f.anfrage;
    EXPECT_TRUE(HatPosition(e.positionen, "bem_24a")) << f.anfrage;
    EXPECT_TRUE(HatPosition(e.positionen, "bem_24b")) << f.anfrage;
    ASSERT_EQ(e.festzuschuesse.size(), 1u) << f.anfrage;
    EXPECT_EQ(e.festzuschuesse[0].nummer, "6.8") << f.anfrage;
  }
}

// --- Subsidies of adhesive-bridge wings ----------------------------------------

// A position as "id|teeth|count|appointment".
std::string Zeile(const Tposition& p) {
  return p.gebnr + "|" + p.zahn + "|" + std::to_string(p.anz) + "|" + p.sitzung;
}

Tposition Position(std::string id, std::string zahn, int anz, std::string sitzung = "Eingliederung") {
  Tposition p;
  p.gebnr = std::move(id);
  p.zahn = std::move(zahn);
  p.anz = anz;
  p.sitzung = std::move(sitzung);
  p.pfg = "Z";
  return p;
}

TEST(FluegelZuschuesse, SechsAchtAnFluegelnWirdJeFluegel) {
  // Wings at 12 and 21 (chart positions 7 and 9), a crown elsewhere.
  std::string fluegel(32, ' ');
  fluegel[static_cast<std::size_t>(Pos(12) - 1)] = 'X';
  fluegel[static_cast<std::size_t>(Pos(21) - 1)] = 'X';
  struct Fall {
    std::vector<Tposition> ein;
    Liste aus;
    const char* warum;
  };
  const std::vector<Fall> faelle = {
      {{Position("fez_6.8", "12,21", 2)}, {"fez_6.8.1|12,21|2|Eingliederung"}, "both wings"},
      {{Position("fez_6.8", "16,12", 2)},
       {"fez_6.8|16|1|Eingliederung", "fez_6.8.1|12|1|Eingliederung"},
       "a crown and a wing"},
      {{Position("fez_6.8", "16", 1)}, {"fez_6.8|16|1|Eingliederung"}, "a crown alone"},
      {{Position("fez_6.8.1", "12,21", 2), Position("fez_6.8", "12,21", 2)},
       {"fez_6.8.1|12,21|2|Eingliederung"},
       "wings already counted in the appointment"},
      {{Position("fez_6.8.1", "12", 1, "Abnahme"), Position("fez_6.8", "12", 1)},
       {"fez_6.8.1|12|1|Abnahme", "fez_6.8.1|12|1|Eingliederung"},
       "counted in another appointment"},
      {{Position("fez_6.9", "12", 1), Position("bem_95a", "12 21", 1)},
       {"fez_6.9|12|1|Eingliederung", "bem_95a|12 21|1|Eingliederung"},
       "other positions stay"},
      {{Position("fez_6.8", "OK", 1)}, {"fez_6.8|OK|1|Eingliederung"}, "no single teeth"},
  };
  for (const Fall& f : faelle) {
    Tpositionen positionen(f.ein.begin(), f.ein.end());
    FluegelZuschuesseSetzen(positionen, fluegel);
    Liste zeilen;
    for (const Tposition& p : positionen) zeilen.push_back(Zeile(p));
    EXPECT_EQ(zeilen, f.aus) << f.warum;
  }
  // Without wings nothing changes.
  Tpositionen positionen{Position("fez_6.8", "12,21", 2)};
  FluegelZuschuesseSetzen(positionen, "");
  EXPECT_EQ(Zeile(positionen[0]), "fez_6.8|12,21|2|Eingliederung");
}

TEST(ReparaturAblehnung, MeldungUndMarkierung) {
  // Repairs entered at 12 and 21 (chart positions 7 and 9), and a word the
  // table does not know at 16 (position 2).
  const std::string liste = Zahnreihe(". fremd . . . . wdeb . wdeb . . . . . . .", kLeer, '+');
  struct Fall {
    const char* ablehnung;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"12 21 Wiedereins. Br\xFC" "cke:\r...und wo ist das Br\xFC" "ckenglied!???",
       "<font color=\"red\"><b>12 21 Wiedereins. Br\xFC" "cke:<br>...und wo ist das Br\xFC"
       "ckenglied!??" "?</b></font>"},
      {"Zahn 12 hat keine konventionelle Krone!\n\rZahn 21 <k>\n\r",
       "<font color=\"red\"><b>Zahn 12 hat keine konventionelle Krone!<br>Zahn 21 &lt;k&gt;</b></font>"},
  };
  for (const Fall& f : faelle) {
    std::string meldung = "alt", markierung = "alt";
    ReparaturAblehnungMelden(f.ablehnung, liste, meldung, markierung);
    EXPECT_EQ(meldung, f.meldung) << f.ablehnung;
    EXPECT_EQ(markierung, "      X X" + std::string(23, ' ')) << f.ablehnung;
  }
  // Nothing refused: both stay.
  std::string meldung = "alt", markierung = "alt";
  ReparaturAblehnungMelden(" ", liste, meldung, markierung);
  EXPECT_EQ(meldung, "alt");
  EXPECT_EQ(markierung, "alt");
}

}  // namespace
