// Tests of the decision-tree evaluator: walks through the compiled-in base
// "kzv" and through small bases built here, the name matching of the condition
// table, and the end of chains that return to their own rules.
#include "engine/rules/regelauswertung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/rules/regelbasis.h"
#include "platform/kollation.h"

namespace {

Tkiefer LeererKiefer() {
  Tkiefer kiefer;
  kiefer.plan = kiefer.wurz = kiefer.halt = kiefer.wbhzaehne = std::string(32, ' ');
  return kiefer;
}

// A base of the given rules lines (without header) and name.
Tbasis Basis(std::string name, std::vector<std::string> regeln) {
  Tbasis basis;
  basis.name = std::move(name);
  regeln.insert(regeln.begin(), "Regel,Bedingung,Parameter,Wahr,Falsch");
  basis.regeln.LoadFromConst(std::span<const std::string>(regeln));
  return basis;
}

std::string Auswerten(const Tbasis& basis, std::string zahn, std::string_view ziel, Tkiefer& kiefer,
                      bool nurRegUnterstrich = false) {
  Tgitter gitter;
  return RegelAuswerten(basis, zahn, ziel, "", "", kiefer, gitter, nurRegUnterstrich);
}

class Kzv : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    BasisLaden("kzv", kzv);
    kiefer = LeererKiefer();
  }
  Tbasis kzv;
  Tkiefer kiefer;
};

TEST_F(Kzv, KassenkroneAmZahn16) {
  kiefer.befu[3] = "kw";  // tooth 16
  EXPECT_EQ(Auswerten(kzv, "16", "reg_bmf", kiefer), "bem_bmf");
  kiefer.privat = true;
  EXPECT_EQ(Auswerten(kzv, "16", "reg_bmf", kiefer), "REG_203");
}

TEST_F(Kzv, Ketten) {
  struct Fall {
    const char* befund16;
    bool privat;
    const char* zahn;
    const char* ziel;
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {"kw", false, "16", "reg_akr", "bem_ekr"},  // HatKassenkrone -> reg_ekr -> IstKroneVorhanden
      {"kw", true, "16", "reg_akr", "goz_229"},   // private: reg_229 -> crown in the findings
      {"c", true, "16", "reg_akr", ""},           // no crown: empty target
      {"ww", false, "16", "reg_exc", ""},
      {"ww", true, "16", "reg_exc", "goz_307"},
      {"", false, "16", "reg_inj", "gum_009"},  // Oberkiefer
      {"", false, "36", "reg_inj", "gum_010"},
      {"", false, "", "reg_inj", "gum_010"},    // blank tooth: Falsch without asking
      {"", false, "  ", "reg_inj", "gum_010"},
      {"", false, "16", "reg_anae", "gum_009"},   // reg_anae -> Falsch "reg_inj" -> Oberkiefer
      {"kw", false, "16", "reg_anae", "gum_i-ze"},  // HatKassenkrone -> reg_i-ze
      {"", false, "13", "reg_zemschraub", "gum_zement"},
      {"", false, "16", "reg_zemschraub", "gum_schraub"},
      {"", false, "16", "bem_bmf", "bem_bmf"},     // no rule id: a leaf
      {"", false, "16", "reg_gibtsnicht", "reg_gibtsnicht"},
      {"", false, "16", "", ""},
  };
  for (const auto& f : faelle) {
    kiefer.befu[3] = f.befund16;
    kiefer.privat = f.privat;
    EXPECT_EQ(Auswerten(kzv, f.zahn, f.ziel, kiefer), f.ergebnis) << f.ziel << " " << f.zahn << " " << f.befund16;
  }
}

// Walks that keep their steps for the walks after them give what walks
// without kept steps give: over the chains of the base with changing teeth
// and findings, twice over in turn, switching to another base (and back) and
// with a chain deeper than the steps kept.
TEST_F(Kzv, GemerkteSchritteGebenDieWegeOhneSie) {
  Tbasis tief = Basis("tief", {"reg_1,Oberkiefer,,reg_2,nein", "reg_2,Oberkiefer,,reg_3,nein",
                               "reg_3,Oberkiefer,,reg_4,nein", "reg_4,Oberkiefer,,reg_5,nein",
                               "reg_5,Oberkiefer,,reg_6,nein", "reg_6,Oberkiefer,,reg_7,nein",
                               "reg_7,Oberkiefer,,reg_8,nein", "reg_8,Oberkiefer,,reg_9,nein",
                               "reg_9,Oberkiefer,,reg_10,nein", "reg_10,Frontzahn,,vorn,hinten"});
  struct Fall {
    const Tbasis* basis;
    const char* befund16;
    const char* zahn;
    const char* ziel;
  };
  const Fall faelle[] = {
      {&kzv, "kw", "16", "reg_akr"},   {&kzv, "kw", "16", "reg_akr"},        {&kzv, "c", "16", "reg_akr"},
      {&kzv, "", "16", "reg_inj"},     {&kzv, "", "36", "reg_inj"},          {&kzv, "", "", "reg_inj"},
      {&kzv, "", "16", "reg_anae"},    {&kzv, "kw", "16", "reg_anae"},       {&tief, "", "11", "reg_1"},
      {&tief, "", "16", "reg_1"},      {&tief, "", "36", "reg_1"},           {&kzv, "", "13", "reg_zemschraub"},
      {&kzv, "", "16", "reg_zemschraub"}, {&kzv, "", "16", "reg_gibtsnicht"}, {&kzv, "kw", "16", "reg_bmf"},
      {&tief, "", "11", "reg_1"},      {&kzv, "ww", "16", "reg_exc"},        {&kzv, "", "16", "bem_bmf"},
  };
  TRegelschritte schritte;
  Tgitter gitter;
  for (int runde = 0; runde < 2; ++runde) {
    for (const auto& f : faelle) {
      kiefer.befu[3] = f.befund16;
      kiefer.privat = runde == 1;
      std::string zahnOhne = f.zahn;
      std::string zahnMit = f.zahn;
      const std::string ohne = RegelAuswerten(*f.basis, zahnOhne, f.ziel, "", "", kiefer, gitter, false);
      const std::string mit =
          RegelAuswerten(*f.basis, zahnMit, f.ziel, "", "", kiefer, gitter, false, nullptr, nullptr, &schritte);
      EXPECT_EQ(mit, ohne) << f.basis->name << " " << f.ziel << " " << f.zahn << " " << f.befund16 << " " << runde;
      EXPECT_EQ(zahnMit, zahnOhne) << f.basis->name << " " << f.ziel << " " << f.zahn;
    }
  }
  EXPECT_EQ(Auswerten(tief, "11", "reg_1", kiefer), "vorn");
}

TEST_F(Kzv, ReinerBrueckenankerUndStift) {
  kiefer.plan[3] = 'B';  // pontic at 15 beside 16
  EXPECT_EQ(Auswerten(kzv, "16", "reg_227s", kiefer), "goz_512");
  kiefer.wurz[2] = 's';  // cast post at 16
  EXPECT_EQ(Auswerten(kzv, "16", "reg_227s", kiefer), "goz_513");
  kiefer.plan[3] = ' ';
  EXPECT_EQ(Auswerten(kzv, "16", "reg_227s", kiefer), "goz_228");
}

TEST_F(Kzv, RegZielNurMitUnterstrich) {
  kiefer.befu[3] = "k";
  // "REG_" is a leaf unless nurRegUnterstrich; then it is followed (its
  // condition is a result-grid condition).
  EXPECT_EQ(Auswerten(kzv, "16", "REG_203", kiefer, false), "REG_203");
  EXPECT_NE(Auswerten(kzv, "16", "REG_203", kiefer, true), "REG_203");
}

TEST(Regelauswertung, PraefixTest) {
  Tkiefer kiefer = LeererKiefer();
  const Tbasis basis = Basis("b", {"reg_a,Oberkiefer,Einzelzahn,w,f", "Reg_a,Oberkiefer,Einzelzahn,w,f",
                                   "reg+a,Oberkiefer,Einzelzahn,w,f", "regx,Oberkiefer,Einzelzahn,w,f"});
  struct Fall {
    const char* ziel;
    bool nurRegUnterstrich;
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {"reg_a", false, "w"}, {"reg_a", true, "w"},   {"REG_A", false, "REG_A"}, {"REG_A", true, "w"},
      {"Reg_a", false, "Reg_a"}, {"Reg_a", true, "w"}, {"reg+a", false, "w"},    {"reg+a", true, "reg+a"},
      {"regx", false, "w"},   {"regx", true, "regx"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Auswerten(basis, "11", f.ziel, kiefer, f.nurRegUnterstrich), f.ergebnis)
        << f.ziel << " " << f.nurRegUnterstrich;
  }
}

TEST(Regelauswertung, GebuehrenzieleImZusatz2012) {
  Tkiefer kiefer = LeererKiefer();
  const std::vector<std::string> regeln{"reg_218,Oberkiefer,Einzelzahn,goz_218x,goz_218y",
                                        "reg+2060,Oberkiefer,Einzelzahn,goz+neu,goz+alt",
                                        "reg_0442,Oberkiefer,Einzelzahn,ja,nein"};
  const Tbasis zusatz = Basis("2012", regeln);
  struct Fall {
    const char* ziel;
    const char* zahn;
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {"goz_218", "11", "goz_218x"},   {"goz_218", "31", "goz_218y"}, {"GOZ_218", "11", "goz_218x"},
      {"goz+2060", "11", "goz+neu"},  {"go\xE4_0442", "11", "ja"},     {"goz_219", "11", "goz_219"},
      {"gozz", "11", "gozz"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Auswerten(zusatz, f.zahn, f.ziel, kiefer), f.ergebnis) << f.ziel;
  // Another base reads fee positions as leaves.
  const Tbasis andere = Basis("kzv", regeln);
  EXPECT_EQ(Auswerten(andere, "11", "goz_218", kiefer), "goz_218");
  // A rewritten target that leads to another fee position of the supplement:
  // the chain goes on through it.
  const Tbasis kette = Basis("2012x", {"reg_1,Oberkiefer,Einzelzahn,goz_2,x", "reg_2,Oberkiefer,Einzelzahn,goz_3,y"});
  EXPECT_EQ(Auswerten(kette, "11", "goz_1", kiefer), "goz_3");
}

TEST(Regelauswertung, UnbekannteBedingung) {
  Tkiefer kiefer = LeererKiefer();
  const Tbasis basis = Basis("b", {"reg_bmf,HatKassenkroneX,Einzelzahn,w,f", "reg_a,Oberkiefer,Einzelzahn,reg_bmf,f",
                                   "reg_leer,,Einzelzahn,w,f"});
  EXPECT_EQ(Auswerten(basis, "16", "reg_bmf", kiefer), "???_reg_bmf");
  EXPECT_EQ(Auswerten(basis, "16", "reg_a", kiefer), "???_reg_bmf");
  EXPECT_EQ(Auswerten(basis, "16", "reg_leer", kiefer), "???_reg_leer");
  // The id after the fee-schedule rewrite is named.
  const Tbasis zusatz = Basis("2012", {"reg_5,Unbekannt,Einzelzahn,w,f"});
  EXPECT_EQ(Auswerten(zusatz, "16", "goz_5", kiefer), "???_reg_5");
}

TEST(Regelauswertung, KeinZahnUndZahnKurzschluss) {
  Tkiefer kiefer = LeererKiefer();
  kiefer.befu[3] = "kw";
  const Tbasis basis = Basis("b", {"reg_kz,\"Kein Zahn\",Einzelzahn,w,f", "reg_kk,\"kein kiefer\",Einzelzahn,w,f",
                                   "reg_kasse,HatKassenkrone,Einzelzahn,w,f",
                                   "reg_gesund,MindestensEinZahnGesund,Kiefer,w,f"});
  struct Fall {
    const char* ziel;
    const char* zahn;
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {"reg_kz", "", "w"},         {"reg_kz", "   ", "w"},    {"reg_kz", "11", "f"},
      {"reg_kk", "", "w"},         {"reg_kk", "OK", "f"},     {"reg_kasse", "16", "w"},
      {"reg_kasse", " 16 ", "w"},  {"reg_kasse", "", "f"},    {"reg_kasse", "  ", "f"},
      {"reg_gesund", "", "w"},  // asked even without a tooth
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Auswerten(basis, f.zahn, f.ziel, kiefer), f.ergebnis) << f.ziel << " '" << f.zahn << "'";
  }
}

// Stand-ins for conditions of the later families, through a copy of the
// condition table.
std::string gelesenerParameter;
bool antwortDerAttrappe = false;

std::vector<TBedingungseintrag> TabelleMitAttrappe(std::string_view name) {
  std::vector<TBedingungseintrag> tabelle(Bedingungstabelle().begin(), Bedingungstabelle().end());
  for (auto& eintrag : tabelle) {
    if (eintrag.name == name) {
      eintrag.pruefung = [](TBedingungsfrage& f) {
        gelesenerParameter = std::string(f.parameter);
        return antwortDerAttrappe;
      };
    }
  }
  return tabelle;
}

TEST(Regelauswertung, UmgekehrteGebietsbedingung) {
  Tkiefer kiefer = LeererKiefer();
  const Tbasis basis = Basis("kzv", {"REG_97al,ImGebiet:97a,Einzelzahn,leer,bem_96*"});
  const auto tabelle = TabelleMitAttrappe("ImGebiet:");
  Tgitter gitter;
  for (const bool antwort : {true, false}) {
    antwortDerAttrappe = antwort;
    std::string zahn = "16";
    EXPECT_EQ(RegelAuswerten(basis, zahn, "REG_97al", "", "", kiefer, gitter, true, tabelle),
              antwort ? "bem_96*" : "leer")
        << antwort;
    EXPECT_EQ(gelesenerParameter, "97a");
  }
}

TEST(Regelauswertung, NameOhneRuecksichtAufGrossschreibung) {
  Tkiefer kiefer = LeererKiefer();
  const Tbasis basis = Basis("b", {"reg_f,hatfezu:4.9,Einzelzahn,ja,nein", "reg_o,OBERKIEFER,Einzelzahn,ja,nein",
                                   "reg_u,BeiBefund\xE4nderung,Einzelzahn,ja,nein",
                                   "reg_p,beiplanung:T,Einzelzahn,ja,nein"});
  const auto tabelle = TabelleMitAttrappe("HatFezu:");
  antwortDerAttrappe = true;
  Tgitter gitter;
  std::string zahn = "16";
  EXPECT_EQ(RegelAuswerten(basis, zahn, "reg_f", "", "", kiefer, gitter, false, tabelle), "ja");
  EXPECT_EQ(gelesenerParameter, "4.9");
  EXPECT_EQ(Auswerten(basis, "16", "reg_o", kiefer), "ja");
  kiefer.befu[3] = "f";  // a missing tooth at 16 (jaw position 3)
  EXPECT_EQ(Auswerten(basis, "16", "reg_u", kiefer), "ja");
  kiefer.plan[2] = 't';
  EXPECT_EQ(Auswerten(basis, "16", "reg_p", kiefer), "ja");
}

TEST(Regelauswertung, ErsetzterZahntextGiltFuerDieRestlicheKette) {
  Tkiefer kiefer = LeererKiefer();
  const Tbasis basis = Basis("b", {"reg_a,HatTherapieAmZahn:K,Einzelzahn,reg_b,keine",
                                   "reg_b,Frontzahn,Einzelzahn,front,seite"});
  struct Fall {
    int position;
    const char* ergebnis;
    const char* zahnDanach;
  };
  const Fall faelle[] = {{3, "seite", "16"}, {8, "front", "11"}};
  for (const auto& f : faelle) {
    kiefer.tp = Tplan{};
    kiefer.tp[f.position] = "K";
    std::string zahn = "OK";
    Tgitter gitter;
    EXPECT_EQ(RegelAuswerten(basis, zahn, "reg_a", "", "", kiefer, gitter, false), f.ergebnis) << f.position;
    EXPECT_EQ(zahn, f.zahnDanach) << f.position;
  }
  // No match: the text stays.
  kiefer.tp = Tplan{};
  std::string zahn = "OK";
  Tgitter gitter;
  EXPECT_EQ(RegelAuswerten(basis, zahn, "reg_a", "", "", kiefer, gitter, false), "keine");
  EXPECT_EQ(zahn, "OK");
}

TEST(Regelauswertung, KreisendeKetteEndetMitMeldung) {
  Tkiefer kiefer = LeererKiefer();
  const Tbasis basis = Basis("b", {"reg_a,Oberkiefer,Einzelzahn,reg_b,x", "reg_b,Oberkiefer,Einzelzahn,reg_a,y",
                                   "reg_selbst,Frontzahn,Einzelzahn,reg_selbst,reg_selbst"});
  struct Fall {
    const char* ziel;
    const char* zahn;
    const char* ergebnis;
  };
  const Fall faelle[] = {{"reg_a", "16", "???_reg_a"}, {"reg_selbst", "11", "???_reg_selbst"},
                         {"reg_a", "36", "x"}};  // the lower jaw leaves the circle at once
  for (const auto& f : faelle) {
    std::string zahn = f.zahn;
    std::string meldung;
    Tgitter gitter;
    EXPECT_EQ(RegelAuswerten(basis, zahn, f.ziel, "", "", kiefer, gitter, false, &meldung), f.ergebnis) << f.ziel;
    if (std::string(f.ergebnis).starts_with("???_")) {
      EXPECT_NE(meldung.find(std::string(f.ergebnis).substr(4)), std::string::npos) << meldung;
      EXPECT_NE(meldung.find(std::to_string(kRegelTiefeMax)), std::string::npos) << meldung;
    } else {
      EXPECT_EQ(meldung, "") << f.ziel;
    }
  }
}

// The condition of a Bedingung is kept by where its text stands: a text
// changed in place (a short text keeps its storage) is matched afresh, and
// each answer is the one of the text standing there at the time.
TEST(Regelauswertung, GeaenderterBedingungstextAmSelbenOrt) {
  MotorzustandZuruecksetzen();
  Tkiefer kiefer = LeererKiefer();
  Tbasis basis = Basis("b", {"reg_a,Oberkiefer,Einzelzahn,ja,nein"});
  std::string& bedingung = Zelle(basis.regeln, 1, 1);
  const char* ort = bedingung.data();
  struct Fall {
    const char* bedingung;
    const char* zahn;
    const char* ergebnis;
  };
  const Fall faelle[] = {{"Oberkiefer", "16", "ja"},   {"Frontzahn", "16", "nein"}, {"Frontzahn", "11", "ja"},
                         {"Oberkiefer", "36", "nein"}, {"Kein Zahn", "16", "nein"}, {"Unbekannt", "16", "???_reg_a"}};
  for (const auto& f : faelle) {
    bedingung = f.bedingung;
    ASSERT_EQ(bedingung.data(), ort) << f.bedingung;
    EXPECT_EQ(Auswerten(basis, f.zahn, "reg_a", kiefer), f.ergebnis) << f.bedingung << " " << f.zahn;
    // Asked again, from the kept entry.
    EXPECT_EQ(Auswerten(basis, f.zahn, "reg_a", kiefer), f.ergebnis) << f.bedingung << " " << f.zahn;
  }
}

// Every name of the table is reached by its own Bedingung: no earlier name
// (a prefix name above all) takes it away.
TEST(Regelauswertung, KeinNameWirdVerdeckt) {
  const auto tabelle = Bedingungstabelle();
  for (std::size_t i = 0; i < tabelle.size(); ++i) {
    const std::string bedingung = std::string(tabelle[i].name) + (tabelle[i].merkmale & kPraefix ? "1" : "");
    for (std::size_t j = 0; j < i; ++j) {
      const std::string_view name = tabelle[j].name;
      const bool passt = (tabelle[j].merkmale & kPraefix)
                             ? bedingung.size() >= name.size() &&
                                   plattform::GleichOhneFall(std::string_view(bedingung).substr(0, name.size()), name)
                             : plattform::GleichOhneFall(bedingung, name);
      EXPECT_FALSE(passt) << tabelle[i].name << " is taken by " << name;
    }
  }
  EXPECT_EQ(tabelle.size(), 170u);
}

}  // namespace
