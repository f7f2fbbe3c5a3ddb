// The chart model: entering codes position by position, the lines built from
// it and the code algebra. Chart positions: 6 = 13, 7 = 12, 14 = 26,
// 19 = 36, 29 = 45, 30 = 46.
#include "app/erfassung.h"

#include <gtest/gtest.h>

#include "app/kuerzelsatz.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"
#include "tests/app/testordner.h"

namespace {

class Erfassung : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = EigenerTestordner();
    plattform::HostOrdnerUmleiten(ordner_.string());
    NeuerKuerzelsatzSetzen(false);
    plattform::HeuteSetzen({2022, 5, 2});
  }
  void TearDown() override {
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    NeuerKuerzelsatzSetzen(false);
    std::filesystem::remove_all(ordner_);
  }
  std::filesystem::path ordner_;

  // Codes entered one after another, each at its position.
  tErfassung Eingeben(std::initializer_list<std::pair<const char*, int>> codes) {
    tErfassung e;
    for (const auto& [k, p] : codes) KuerzelUmschalten(e, k, Position(p));
    return e;
  }
};

// A Zahnreihe of 32 items with the given entries (chart positions), others
// written as `fuell`.
std::string Reihe(std::initializer_list<std::pair<int, const char*>> eintraege, char fuell) {
  Tplan plan;
  for (const auto& [p, t] : eintraege) plan[p] = t;
  return ZahnreiheVerbinden(plan, fuell);
}

TEST_F(Erfassung, ZweimalEingebenNimmtDenKodeWieder) {
  tErfassung e = Eingeben({{"ww", 7}, {"K", 7}});
  EXPECT_EQ(PlanZeile(e, false), "12 ww K");
  KuerzelUmschalten(e, "K", Position(7));
  EXPECT_EQ(PlanZeile(e, false), "12 ww");
  KuerzelUmschalten(e, "ww", Position(7));
  EXPECT_EQ(PlanZeile(e, false), "");
  EXPECT_TRUE(e.empty());
}

TEST_F(Erfassung, PlanZeileFasstZahnlistenZusammen) {
  tErfassung e = Eingeben({{"f", 19}, {"ww", 29}, {"ww", 30}, {"K", 29}, {"K", 30}});
  EXPECT_EQ(PlanZeile(e, false), "36 f 45,46 ww K");
  EXPECT_EQ(BefundZeile(e, false), "36 f 45,46 ww");
  EXPECT_EQ(TherapieZeile(e), "45,46 K");
  EXPECT_EQ(BefundSchluessel(e), Reihe({{19, "f"}, {29, "ww"}, {30, "ww"}}, '.'));
}

TEST_F(Erfassung, BefundWirftNichtErlaubteTherapieHinaus) {
  struct Fall {
    const char* neu;
    const char* zeile;
  };
  // "K" is not allowed for "f"; "K" of the list of "kw" allows "KV". Codes
  // stand in the order they were first entered.
  const Fall faelle[] = {{"f", "46 f"}, {"kw", "46 KV kw"}, {"x", "46 x"}};
  for (const auto& f : faelle) {
    tErfassung e = Eingeben({{"ww", 30}, {"KV", 30}});
    KuerzelUmschalten(e, f.neu, Position(30));
    EXPECT_EQ(PlanZeile(e, false), f.zeile) << f.neu;
  }
}

TEST_F(Erfassung, EinBefundUndEineTherapieJePosition) {
  tErfassung e = Eingeben({{"ww", 30}, {"K", 30}, {"kw", 30}, {"KV", 30}});
  EXPECT_EQ(PlanZeile(e, false), "46 kw KV");
  KuerzelUmschalten(e, "Y", Position(30));
  EXPECT_EQ(PlanZeile(e, false), "46 kw");
  KuerzelUmschalten(e, "K", Position(30));
  KuerzelUmschalten(e, "g", Position(30));
  EXPECT_EQ(PlanZeile(e, false), "");
}

TEST_F(Erfassung, ZweiteiligeKodes) {
  // On an empty position "x>E" enters E and then x.
  tErfassung e = Eingeben({{"x>E", 30}});
  EXPECT_EQ(PlanZeile(e, false), "46 E x");
  // A build-up part keeps the finding the position holds.
  e = Eingeben({{"ww", 30}, {"x>/a1", 30}});
  EXPECT_EQ(BefundAnPosition(e, Position(30)), "ww");
  EXPECT_EQ(KuerzelSuchen(e, "/a1"), 1);
  // The part before "!" is the code.
  e = Eingeben({{"ww", 30}, {"K!3", 30}});
  EXPECT_EQ(PlanZeile(e, false), "46 ww K");
}

TEST_F(Erfassung, NeueKodesUndIhreBasis) {
  plattform::HeuteSetzen({2022, 7, 1});
  tErfassung e = Eingeben({{"skw", 14}});
  EXPECT_EQ(PlanZeile(e, false), "26 sw");
  EXPECT_EQ(PlanZeile(e, true), "26 skw");
  e = Eingeben({{"sb", 14}, {"SB", 14}});
  EXPECT_EQ(PlanZeile(e, false), "26 b B");
}

TEST_F(Erfassung, TherapieAuswahl) {
  struct Fall {
    bool neu;
    const char* befund;
    int p;
    const char* liste;
  };
  const Fall faelle[] = {
      {true, "sk", 6, "SK,SKO,SKV,SKM,ST,STV,STM,SO,H, "},
      {true, "ww", 6, "A,K,KH,KO,KM,KMH,KMO,KV,KVH,KVO,PK,PKM,T,TV,TM,H,R, "},
      {true, "f", 7, "A,ABV,ABM,E,EO,B,BV,BM, "},
      {true, ".", 19, "K,KH,KO,KM,KMH,KMO,KV,KVH,KVO,PK,PKM,T,TV,TM,H,R, "},
      {true, "sew", 19, "SE,SEO,SB,SBV,SBM"},
      {true, "zz", 19, " "},
      {false, "", 19, "K,KH,KO,KM,KMH,KMO,KV,KVH,KVO,PK,PKM,T,TV,TM,H,R, "},
      {false, ".", 19, " "},
      {false, "sw", 6, "SK,SKO,SKV,SKM,ST,STV,STM,SR,H, "},
      {false, "nb", 7, "A,ABV,ABM, "},
  };
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.neu ? plattform::Datum{2022, 7, 1} : plattform::Datum{2022, 6, 30});
    EXPECT_EQ(TherapieAuswahlListe(f.befund, Position(f.p)), f.liste) << f.befund << " an " << f.p;
  }
}

TEST_F(Erfassung, BefundAuswahlJeZahngruppeUndSatz) {
  EXPECT_EQ(BefundAuswahlListe(Position(6)), "ww,x,f,kw,b,ew,tw,fi,sw,ix,rw,ur,aw,a, ,)(,k,b,ko,e,t,r,i,nb");
  NeuerKuerzelsatzSetzen(true);
  EXPECT_EQ(BefundAuswahlListe(Position(19)),
            "ww,x,f,kw,bw,pkw,pw,ew,tw,fi,sbw,skw,stw,sew,sow,ix,rw,ur, ,)(,k,b,e,t,r,sb,sk,so,st,se,nb");
}

TEST_F(Erfassung, NeueUndAlteKodesErkennen) {
  EXPECT_TRUE(HatNeueKuerzel(Reihe({{19, "sk"}}, '.')));
  EXPECT_FALSE(HatNeueKuerzel(Reihe({{19, "sw"}}, '.')));
  EXPECT_TRUE(HatAlteKuerzel(Reihe({{19, "sw"}}, '.')));
  EXPECT_FALSE(HatNeueKuerzel("sk,sk,sk"));
}

TEST_F(Erfassung, ImplantatgetrageneFormen) {
  struct Fall {
    std::string plan;
    const char* kuerzel;
    int p;
    const char* aus;
  };
  const Fall faelle[] = {
      // A pontic between implant crowns.
      {Reihe({{3, "SK"}, {4, "B"}, {5, "SK"}}, '+'), "B", 4, "SB"},
      // A run of pontics reaching the jaw's end stays.
      {Reihe({{14, "K"}, {15, "B"}, {16, "B"}}, '+'), "B", 15, "B"},
      // Towards position 1 only crowns and telescopes count.
      {Reihe({{3, "SK"}, {4, "B"}, {5, "K"}}, '+'), "B", 4, "SB"},
      {Reihe({{3, "SR"}, {4, "B"}, {5, "K"}}, '+'), "B", 4, "B"},
      // A replaced tooth of a prosthesis on an implant bar.
      {Reihe({{20, "SO"}, {25, "E"}}, '+'), "E", 25, "SE"},
      {Reihe({{20, "E"}, {25, "E"}}, '+'), "E", 25, "E"},
      {Reihe({{20, "SR"}}, '+'), "SR", 20, "SO"},
      {Reihe({{20, "SK"}}, '+'), "SK", 20, "SK"},
      // Nothing at an empty entry of the plan.
      {Reihe({{3, "SK"}, {5, "SK"}}, '+'), "B", 4, "B"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(TherapieKuerzelImplantatAnPosition(f.kuerzel, f.plan, Position(f.p)), f.aus) << f.plan;
  EXPECT_EQ(KuerzelListeUmsetzen("B,BV, ", Position(4), Reihe({{3, "SK"}, {4, "B"}, {5, "SK"}}, '+')), "SB,SBV, ");
}

TEST_F(Erfassung, KodeAlgebra) {
  EXPECT_EQ(TherapieBereinigen("KL"), "KH");
  EXPECT_EQ(TherapieBereinigen("Y"), "");
  EXPECT_EQ(TherapieBereinigen("kq&\xB0y"), "kO");
  EXPECT_EQ(TherapieKuerzelBasis("SBV", false), "BV");
  EXPECT_EQ(TherapieKuerzelBasis("SKP", false), "SKP");
  EXPECT_EQ(TherapieKuerzelBasis("SO", true), "SO");
  EXPECT_TRUE(TherapieErlaubt("E,B, ", "SB"));
  EXPECT_TRUE(TherapieErlaubt("K,KV, ", "SKV"));
  EXPECT_FALSE(TherapieErlaubt("K,KV, ", "KM"));
  EXPECT_TRUE(TherapieErlaubt("K", " "));
  Ttextfeld liste = {"SK", "PK", "A", "PKM", "K"};
  ImplantatTherapieBereinigen(liste);
  EXPECT_EQ(liste, (Ttextfeld{"SK", "K"}));
  liste = {"PK", "A"};
  ImplantatTherapieBereinigen(liste);
  EXPECT_EQ(liste.size(), 2u);
}

// The codes the chart knows, of either set, and those it does not: a typed
// slip ("F", "KQ", "q") or a code only the engine reads ("wb").
TEST_F(Erfassung, KuerzelImSchema) {
  for (const char* befund : {"f", "ww", "abw", "skw", "i", "sw", "g", ")(", "l", ".", " ", ""})
    EXPECT_TRUE(BefundImSchema(befund)) << befund;
  for (const char* befund : {"q", "WW", "Ww", "wb", "F"}) EXPECT_FALSE(BefundImSchema(befund)) << befund;
  for (const char* therapie : {"K", "KVO", "E", "SBV", "SB", "SO", "SR", "ABM", "A", "+", " "})
    EXPECT_TRUE(TherapieImSchema(therapie)) << therapie;
  for (const char* therapie : {"F", "KQ", "k", "Kv", "ww"}) EXPECT_FALSE(TherapieImSchema(therapie)) << therapie;
  EXPECT_FALSE(KuerzelAusserhalbDesSchemas(Reihe({{29, "ww"}}, '.'), Reihe({{29, "K"}}, '+')));
  EXPECT_TRUE(KuerzelAusserhalbDesSchemas(Reihe({{29, "ww"}}, '.'), Reihe({{19, "F"}}, '+')));
  EXPECT_TRUE(KuerzelAusserhalbDesSchemas(Reihe({{19, "q"}}, '.'), Reihe({}, '+')));
}

// The codes the lists of one tooth offer, exactly, in either set: a finding
// of the tooth's group, a therapy some finding allows there, the
// adhesive-bridge codes only on the front teeth.
TEST_F(Erfassung, KuerzelDesZahns) {
  struct Fall {
    const char* kuerzel;
    int position;
    bool befund;  // a finding, else a therapy
    bool angeboten;
  };
  const Fall faelle[] = {
      {"f", 19, true, true},     {"skw", 19, true, true},   {"sw", 19, true, true},   {"i", 22, true, true},
      {"ko", 19, true, true},    {"pw", 19, true, true},    {"pw", 8, true, false},   {"abw", 8, true, true},
      {"abw", 6, true, false},   {"aw", 6, true, true},     {"aw", 19, true, false},  {"g", 19, true, false},
      {"wsa", 19, true, false},  {"WW", 19, true, false},   {"ww ", 19, true, false}, {"", 19, true, false},
      {" ", 19, true, false},    {"f", 0, true, false},     {"f", 33, true, false},   {"K", 19, false, true},
      {"SBV", 19, false, true},  {"SR", 19, false, true},   {"SO", 19, false, true},  {"A", 6, false, true},
      {"A", 5, false, false},    {"ABV", 7, false, true},   {"ABV", 6, false, false}, {"k", 19, false, false},
      {"KQ", 19, false, false},  {"SSK", 19, false, false}, {"B,K", 19, false, false}, {" ", 19, false, false},
  };
  for (const Fall& f : faelle) {
    const bool angeboten = f.befund ? BefundAngeboten(f.kuerzel, Position(f.position))
                                    : TherapieAngeboten(f.kuerzel, Position(f.position));
    EXPECT_EQ(angeboten, f.angeboten) << f.kuerzel << " " << f.position << (f.befund ? " Befund" : " Therapie");
  }
}

// The therapies the list of one tooth offers for its finding, exactly, in
// either set: the finding's row (the empty entry's for a tooth without
// finding), the adhesive-bridge codes on front teeth unless the list holds
// implant codes, and the implant-borne forms the chart gives bridge and
// prosthesis codes.
TEST_F(Erfassung, TherapieZumBefundDesZahns) {
  struct Fall {
    const char* kuerzel;
    const char* befund;
    int position;
    bool angeboten;
  };
  const Fall faelle[] = {
      {"B", "k", 3, false},    {"K", "k", 3, true},      {"B", "f", 19, true},     {"BV", "f", 19, true},
      {"K", "f", 19, false},   {"SB", "f", 19, true},    {"SEO", "x", 19, true},   {"SK", "ww", 19, false},
      {"K", "", 19, true},     {"K", ".", 19, true},     {"K", "g", 19, true},     {"B", "", 19, false},
      {"SK", "i", 19, true},   {"SO", "i", 19, true},    {"SR", "sw", 19, true},   {"H", "sw", 19, true},
      {"SB", "sew", 19, true}, {"SB", "skw", 19, false}, {"R", "r", 19, true},     {"K", "nb", 19, false},
      {"A", "ww", 6, true},    {"A", "i", 6, false},     {"A", "ww", 5, false},    {"ABV", "ww", 7, true},
      {"ABV", "ww", 6, false}, {"ABV", "sw", 7, false},  {"k", "k", 3, false},     {"", "f", 19, false},
      {" ", "f", 19, false},   {"B", "f", 0, false},     {"B", "f", 33, false},    {"B,K", "f", 19, false},
      {"SSB", "f", 19, false}, {"B", "F", 19, false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(TherapieZumBefundAngeboten(f.kuerzel, f.befund, Position(f.position)), f.angeboten)
        << f.kuerzel << " " << f.befund << " " << f.position;
  // The same answer whichever set is active.
  NeuerKuerzelsatzSetzen(!NeuerKuerzelsatz());
  for (const Fall& f : faelle)
    EXPECT_EQ(TherapieZumBefundAngeboten(f.kuerzel, f.befund, Position(f.position)), f.angeboten)
        << f.kuerzel << " " << f.befund << " " << f.position;
}

// Hand-over values of the wrong kind for their section: the model tells
// findings from therapies by case, so each would be dropped or taken as the
// other kind.
TEST_F(Erfassung, ArtFremdeKuerzel) {
  const std::string befunde = Reihe({{5, "kw"}, {19, "Ww"}, {29, "WW"}, {30, "zz"}}, '.');
  const std::string therapien = Reihe({{5, "K"}, {19, "kv"}, {20, "/P"}, {30, "12"}}, '+');
  const auto fremde = ArtFremdeKuerzel(befunde, therapien);
  struct Soll {
    int position;
    bool befund;
    const char* kuerzel;
  };
  const Soll soll[] = {{19, true, "Ww"}, {19, false, "kv"}, {29, true, "WW"}, {30, false, "12"}};
  ASSERT_EQ(fremde.size(), std::size(soll));
  for (std::size_t i = 0; i < fremde.size(); ++i) {
    EXPECT_EQ(fremde[i].position.nr, soll[i].position) << i;
    EXPECT_EQ(fremde[i].befund, soll[i].befund) << i;
    EXPECT_EQ(fremde[i].kuerzel, soll[i].kuerzel) << i;
  }
  EXPECT_TRUE(ArtFremdeKuerzel("WW,KV", "kv").empty());
}

TEST_F(Erfassung, LeererTherapiekodeErscheintNirgends) {
  tErfassung e = {{"Y", std::string(19, ' ') + "X" + std::string(12, ' ')}};
  EXPECT_EQ(TherapieZeile(e), "");
  EXPECT_EQ(PlanZeile(e, false), "");
}

TEST_F(Erfassung, VorschlagUebernehmen) {
  const std::string befunde = Reihe({{7, "f"}, {8, "f"}, {9, "f"}, {10, "f"}}, '.');
  // A third adhesive-bridge part of the jaw is dropped.
  Tplan vorschlag;
  vorschlag[7] = "ABV";
  vorschlag[8] = "ABM";
  vorschlag[9] = "ABV";
  PlanVorschlagUebernehmen(vorschlag, "", befunde);
  EXPECT_EQ(ZahnreiheVerbinden(vorschlag, '+'), Reihe({{7, "ABV"}, {8, "ABM"}}, '+'));

  // An anchor without an adhesive pontic beside it is dropped.
  Tplan anker;
  anker[7] = "A";
  anker[10] = "E";
  PlanVorschlagUebernehmen(anker, "", befunde);
  EXPECT_EQ(ZahnreiheVerbinden(anker, '+'), Reihe({{10, "E"}}, '+'));

  // Nothing rejected: the entries stay as given, also unconverted.
  const std::string plan = Reihe({{7, "SK"}, {8, "B"}, {9, "SK"}}, '+');
  const std::string implantat = Reihe({{7, "fi"}, {8, "f"}, {9, "fi"}}, '.');
  Tplan gut;
  gut[7] = "SK";
  gut[8] = "B";
  gut[9] = "SK";
  PlanVorschlagUebernehmen(gut, plan, implantat);
  EXPECT_EQ(gut[8], "B");
  // With one rejection, the converted proposal is taken.
  gut[20] = "K";
  PlanVorschlagUebernehmen(gut, plan, implantat);
  EXPECT_EQ(gut[8], "SB");
  EXPECT_EQ(gut[20], "");
}

TEST_F(Erfassung, JePositionUndLeeren) {
  tErfassung e = Eingeben({{"ww", 30}, {"K", 30}, {"f", 19}, {"/a1", 19}});
  Tplan befunde, therapien;
  therapien[1] = "vorher";
  BefundeJePosition(e, befunde);
  TherapienJePosition(e, therapien);
  EXPECT_EQ(befunde[30], "ww");
  EXPECT_EQ(befunde[19], "f");
  EXPECT_EQ(therapien[30], "K");
  EXPECT_EQ(therapien[1], "vorher");
  EXPECT_EQ(BefundAnPositionEntnehmen(e, Position(30)), "ww");
  EXPECT_EQ(PlanZeile(e, false), "36 f /a1");
  ErfassungLeeren(e);
  EXPECT_TRUE(e.empty());
  KuerzelUmschalten(e, "f", Position(33));
  KuerzelUmschalten(e, " ", Position(3));
  EXPECT_TRUE(e.empty());
}

}  // namespace
