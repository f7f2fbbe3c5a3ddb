#include "engine/driver/aufklaerungsbedingung.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/zahnschema.h"
#include "tests/engine/subsidy/kieferzeilen.h"

namespace {

int Pos(int zahn) { return ZahnZuPosition(zahn); }

// A case view from jaw rows; "." leaves the default (finding "g", standard
// care "+", therapy "N").
Aufklaerungsfall Fall(std::string_view befundOk, std::string_view befundUk, std::string_view rvOk,
                      std::string_view rvUk, std::string_view thOk, std::string_view thUk) {
  Aufklaerungsfall f;
  const Tplan bo = Reihe(OK, befundOk), bu = Reihe(UK, befundUk);
  const Tplan ro = Reihe(OK, rvOk), ru = Reihe(UK, rvUk);
  const Tplan to = Reihe(OK, thOk), tu = Reihe(UK, thUk);
  for (int p = 1; p <= 32; ++p) {
    const bool oben = p <= 16;
    const std::string& b = oben ? bo[p] : bu[p];
    const std::string& r = oben ? ro[p] : ru[p];
    const std::string& t = oben ? to[p] : tu[p];
    f.befund[p] = b.empty() ? "g" : b;
    f.regelversorgung[p] = r.empty() ? "+" : r;
    f.therapie[p] = t.empty() ? "N" : t;
    f.zahn[p] = std::to_string(PositionZuZahn(Position(p)));
  }
  return f;
}

// Upper jaw: 18 to extract, 16 root-canal treated ("ww" with the mark),
// 15 missing, 11 to renew; standard care: bridge 16-14 and a crown 11;
// therapy: the bridge, a veneered crown 11, a denture tooth 25 and a crown
// with an attachment 28. Lower jaw: 48 and 38 to extract, 36 "wbh" with the
// standard care KV, the therapy KV at 46 only.
Aufklaerungsfall Beispiel() {
  Aufklaerungsfall f = Fall("x . ww- f . . . ww . . . . . . . .", "x . . . . . . . . . . . . wbh . x",
                            ". . K B K . . K . . . . . . . .", ". . . . . . . . . . . . . KV . .",
                            ". . K B K . . KV . . . . E . . KH", ". . KV . . . . . . . . . . . . .");
  f.wuensche[static_cast<std::size_t>(Pos(36))] = {"9010"};
  f.granulat[Pos(36)] = "Bio-Oss";
  f.befestigung[Pos(46)] = "ZEM";
  f.aufbau[Pos(11)] = "+da";
  return f;
}

constexpr const char* kAlle = "18-28 38-48";
constexpr const char* kNichts = "<false>";

TEST(Aufklaerungsbedingung, Bedingungen) {
  const Aufklaerungsfall fall = Beispiel();
  struct Fall {
    const char* bedingung;
    int bereich;
    const char* liste;       // kNichts: the evaluation is false
    const char* anker = "";  // the anchor list
  };
  const Fall faelle[] = {
      // Standard care, therapy and code groups.
      {"K?", 0, "16 14 11 36", "16 14"},
      {"K?", -Pos(46), kNichts},
      {".K?", 17, "46"},
      {".K?", 1, "16 14 11 28", "16 14 28"},
      {"KV", 0, "36"},
      // A standard-care pontic: its sound crowned neighbours are anchors.
      {"B", 0, "15", "14"},
      // Findings; the root-canal mark is passed over, "ws?" sees it.
      {"ww", 0, "16 11"},
      {"ws?", 0, "16 36"},
      {"x", 0, "18 38 48"},
      // Two elements at one tooth; a third part is ignored.
      {"ww&K&x", 0, "16 11", "16"},
      // A with B somewhere in the jaw; "^" only in a condition of one item.
      {".E^.H?;.T", 0, "25"},
      {"x,.E^.H?;.T", 0, "18 38 48"},
      // A and B nowhere in the jaw.
      {".E!.H?;.T?", 0, kNichts},
      {".E!.T?", 0, "25"},
      // A and not B at the tooth; A and B at the tooth.
      {"ws?\\.K?", 0, "36"},
      {"x/.N", 0, "18 38 48"},
      {"ww/.KV", 0, "11"},
      // A at the listed teeth.
      {"x@UK", 0, "38 48"},
      {"x@38 48", 0, "38 48"},
      {"x@48", 0, "48"},
      {"K?@16 11", 0, "16 11", "16"},
      // Counts: 28 teeth present (four to extract or missing), 14 above.
      {"28", 0, kAlle},
      {"27", 0, kNichts},
      {"14", 1, "18-28"},
      {"<29", 0, kAlle},
      {"<28", 0, kNichts},
      {">27", 0, kAlle},
      {"<4+37,36", 0, kAlle},
      {">0~36", 0, kAlle},
      {">1~36 38", 0, kAlle},
      {">2~36 38", 0, kNichts},
      // Words.
      {"GKV", 0, kAlle},
      {"GOZ", 0, kNichts},
      {"REP", 0, kNichts},
      {"hkp", 0, kAlle},
      {"LOS", 0, kAlle},
      {"LOS", 17, kNichts},
      {"WBH", 0, kNichts},
      // Wishes, graft, fixing, build-up.
      {"#9010", 0, "36"},
      {"#9011", 0, kNichts},
      {"#GRAN", 0, "36"},
      {"#netz", 0, kNichts},
      {"#zem", 0, "46"},
      {"#dre", 0, kNichts},
      {"+da", 0, "11"},
      // Nothing.
      {"", 0, kNichts},
      {"3482,T,TV", 0, kNichts},
      {"Q?", 0, kNichts},
  };
  for (const Fall& f : faelle) {
    Aufklaerungsphrasen ph;
    ph.liste = kNichts;
    const bool wahr = AufklaerungsbedingungPruefen(f.bedingung, fall, 7, f.bereich, ph);
    EXPECT_EQ(wahr, std::string(f.liste) != kNichts) << f.bedingung << " scope " << f.bereich;
    EXPECT_EQ(ph.liste, f.liste) << f.bedingung << " scope " << f.bereich;
    if (wahr) {
      EXPECT_EQ(ph.ankerListe, f.anker) << f.bedingung << " scope " << f.bereich;
    }
  }
}

TEST(Aufklaerungsbedingung, WoerterNachFallmerkmalen) {
  Aufklaerungsfall fall = Fall(kLeer, kLeer, kLeer, kLeer, kLeer, kLeer);
  fall.privat = true;
  fall.reparatur = true;
  fall.dreiD = true;
  fall.wbhWunsch = true;
  fall.wbh[static_cast<std::size_t>(Pos(36))] = {"36", "3", "II", "2", "Revision", false};
  fall.wbh[static_cast<std::size_t>(Pos(11))] = {"11", "1", "", "1", "", true};
  struct Fall {
    const char* wort;
    const char* liste;
  };
  const Fall faelle[] = {{"GKV", kNichts},  {"GOZ", kAlle},        {"REP", kAlle},     {"HKP", kNichts},
                         {"3D", kAlle},     {"-3D", kNichts},      {"FAL", kNichts},   {"KNA", kNichts},
                         {"WBH", "11 36"},  {"~WBHGKV", "36"},     {"~WBHGOZ", "11"},  {"~WBH2", "36"},
                         {"~WBHREV", "36"}};
  for (const Fall& f : faelle) {
    Aufklaerungsphrasen ph;
    ph.liste = kNichts;
    AufklaerungsbedingungPruefen(f.wort, fall, 0, 0, ph);
    EXPECT_EQ(ph.liste, f.liste) << f.wort;
  }
  // Without the root-canal wish the records count for nothing.
  fall.wbhWunsch = false;
  Aufklaerungsphrasen ph;
  EXPECT_FALSE(AufklaerungsbedingungPruefen("WBH", fall, 0, 0, ph));
}

TEST(Aufklaerungsbedingung, Phrasen) {
  Aufklaerungsfall fall = Fall("x . . . . . . x x . . . . . . .", "x . . . . . . . . . . . . . . .", kLeer, kLeer,
                               kLeer, kLeer);
  Aufklaerungsphrasen ph;
  ASSERT_TRUE(AufklaerungsbedingungPruefen("x@OK", fall, 0, 0, ph));
  EXPECT_EQ(ph.liste, "18 11 21");
  EXPECT_EQ(ph.dativ, "den Z\xE4hnen 18,11,21");
  EXPECT_EQ(ph.satz, "Die Z\xE4hne 18,11,21 sind");
  EXPECT_EQ(ph.ankerListe, "");
  ASSERT_TRUE(AufklaerungsbedingungPruefen("x@11-21", fall, 0, 0, ph));
  EXPECT_EQ(ph.liste, "11 21");
  EXPECT_EQ(ph.dativ, "den Z\xE4hnen 11,21");
  ASSERT_TRUE(AufklaerungsbedingungPruefen("x@UK", fall, 0, 0, ph));
  EXPECT_EQ(ph.dativ, "dem Zahn 48");
  EXPECT_EQ(ph.satz, "Der Zahn 48 ist");
  // A whole jaw is written as its range.
  ASSERT_TRUE(AufklaerungsbedingungPruefen("GKV", fall, 0, 1, ph));
  EXPECT_EQ(ph.liste, "18-28");
  EXPECT_EQ(ph.satz, "Die Z\xE4hne 18-28 sind");
  // A false evaluation leaves the phrases alone.
  ASSERT_FALSE(AufklaerungsbedingungPruefen("GOZ", fall, 0, 0, ph));
  EXPECT_EQ(ph.liste, "18-28");
  // Anchors of a bridge: the sentence form.
  fall.therapie[Pos(16)] = "K";
  fall.therapie[Pos(15)] = "B";
  fall.therapie[Pos(14)] = "K";
  ASSERT_TRUE(AufklaerungsbedingungPruefen(".K?", fall, 0, 0, ph));
  EXPECT_EQ(ph.ankerListe, "16 14");
  EXPECT_EQ(ph.ankerSatz, "Die Z\xE4hne 16,14 sind");
}

TEST(Aufklaerungsbedingung, Kuerzelgruppen) {
  struct Fall {
    const char* element;
    const char* kuerzel;
    bool passt;
  };
  const Fall faelle[] = {{"K?", "KV", true},   {"K?", "kv", false},  {"K?", "T", false},    {"T?", "TR", true},
                         {"H?", "KVH", true},  {"O?", "EO", true},   {"M?", "BM", true},    {"E?", "EO", true},
                         {"I?", "IN2", true},  {"D?", "DA4", true},  {"SK?", "SKVO", true}, {"ST?", "SR", true},
                         {"P?", "PKM", true},  {"B?", "BP", true},   {"X?", "X", false},    {"KV", "KV", true},
                         {"KV", "K", false}};
  for (const Fall& f : faelle) EXPECT_EQ(KuerzelgruppePruefen(f.element, f.kuerzel), f.passt) << f.element << " " << f.kuerzel;

  const Fall befunde[] = {{"ww", "ww-", true},   {"ws?", "ww-", true}, {"ws?", "wbh", true}, {"ws?", "wsk", true},
                          {"ws?", "ww", false},  {"x", "x", true},     {"x", "X", false},    {"w?", "ww", false}};
  for (const Fall& f : befunde) EXPECT_EQ(BefundkuerzelPruefen(f.element, f.kuerzel), f.passt) << f.element << " " << f.kuerzel;
}

TEST(Aufklaerungsbedingung, EinzelkroneUndZaehlungen) {
  Tplan plan;
  plan[Pos(18)] = "K";
  plan[Pos(17)] = "B";
  plan[Pos(13)] = "KO";
  plan[Pos(11)] = "K";
  plan[Pos(28)] = "K";
  EXPECT_FALSE(IstEinzelkrone(plan, Pos(18)));  // beside a pontic
  EXPECT_FALSE(IstEinzelkrone(plan, Pos(13)));  // an attachment
  EXPECT_TRUE(IstEinzelkrone(plan, Pos(11)));
  EXPECT_TRUE(IstEinzelkrone(plan, Pos(28)));  // the jaw end stands for itself
  EXPECT_FALSE(IstEinzelkrone(plan, 0));

  const Aufklaerungsfall fall = Beispiel();
  EXPECT_EQ(VorhandeneZaehneImBereich(fall, 1, 16), 14);
  EXPECT_EQ(VorhandeneZaehneImBereich(fall, 17, 32), 14);
  EXPECT_EQ(VorhandeneZaehneImBereich(fall, -5, 40), 28);
  // 15 is missing with present neighbours; 48 has its neighbour 47.
  EXPECT_EQ(ZaehneMitNachbarnZaehlen(fall, "15 48"), 2);
  EXPECT_EQ(ZaehneMitNachbarnZaehlen(fall, "abc"), 0);
  Ttextfeld zaehne, anker;
  EXPECT_TRUE(ZaehneMitElement(fall, ".K?", 1, 16, zaehne, anker));
  EXPECT_EQ(zaehne, (Ttextfeld{"16", "14", "11", "28"}));
  EXPECT_EQ(anker, (Ttextfeld{"16", "14", "28"}));  // bridge anchors and the attachment crown
}

}  // namespace
