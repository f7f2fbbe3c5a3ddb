// Tests of rule and block resolution on small bases built here: an element
// grid goes in, the result grid is checked row by row. The 2012 supplement is
// the compiled-in base "goz2012". Each test resets the engine state; the
// element grids carry fixed date keys, so no clock is needed.
#include "engine/rules/regelaufloesung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/zahnschema.h"

namespace {

namespace sp = ergebnisspalte;

Tkiefer LeererKiefer() {
  Tkiefer kiefer;
  kiefer.plan = kiefer.wurz = kiefer.halt = kiefer.wbhzaehne = std::string(32, ' ');
  return kiefer;
}

Tbasis Basis(std::string name, std::vector<std::string> regeln, std::vector<std::string> bloecke) {
  Tbasis basis;
  basis.name = std::move(name);
  regeln.insert(regeln.begin(), "Regel,Bedingung,Parameter,Wahr,Falsch");
  bloecke.insert(bloecke.begin(), "K\xFCrzel,Sitzung,Rang,Modus,Leistung,Mult.,Begr\xFCndung");
  basis.regeln.LoadFromConst(std::span<const std::string>(regeln));
  basis.bloecke.LoadFromConst(std::span<const std::string>(bloecke));
  return basis;
}

struct Elementzeile {
  const char* datum;
  const char* sitzung;
  const char* zaehne;
  const char* kuerzel;
  const char* rang;
};

Tgitter Elementgitter(const std::vector<Elementzeile>& zeilen) {
  Tgitter g;
  g.Size(6, 0);
  for (const auto& z : zeilen) {
    g.AddRow();
    const int r = g.rowcount() - 1;
    g.cells[0][r] = std::string(z.datum) + z.sitzung + z.kuerzel;
    g.cells[1][r] = z.datum;
    g.cells[2][r] = z.sitzung;
    g.cells[3][r] = z.zaehne;
    g.cells[4][r] = z.kuerzel;
    g.cells[5][r] = z.rang;
  }
  return g;
}

// The rows as "id teeth quantity mode" texts, in grid order.
std::vector<std::string> Zeilen(const Tgitter& g) {
  std::vector<std::string> aus;
  for (int r = 0; r < g.rowcount(); ++r) {
    aus.push_back(g.cells[sp::kZiel][r] + " " + g.cells[sp::kZaehne][r] + " " + g.cells[sp::kAnzahl][r] + " " +
                  g.cells[sp::kModus][r]);
  }
  return aus;
}

class Aufloesung : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    kiefer = LeererKiefer();
  }
  std::vector<std::string> Anwenden(const Tbasis& basis, const std::vector<Elementzeile>& zeilen) {
    Tgitter ergebnis;
    meldungen.clear();
    RegelnUndBloeckeAnwenden(basis, Elementgitter(zeilen), ergebnis, kiefer, &meldungen);
    EXPECT_EQ(ergebnis.colcount(), sp::kAnzahlSpalten);
    letztes = ergebnis;
    return Zeilen(ergebnis);
  }
  Tkiefer kiefer;
  std::vector<std::string> meldungen;
  Tgitter letztes;
};

TEST_F(Aufloesung, ZusammenfassenNachModus) {
  struct Fall {
    const char* modusA;
    const char* modusB;
    const char* leistung;
    std::vector<std::string> erwartet;
  };
  // The rows end sorted by date, id and mode ("=" before letters).
  const Fall faelle[] = {
      {"Z", "Z", "bel_1", {"bel_1 11 21 2 Z"}},
      {"3", "3", "bel_1", {"bel_1 11 3 3", "bel_1 21 3 3"}},
      {"Z", "=", "goz_508", {"goz_508 21 1 =", "goz_508 11 1 Z"}},
      {"z", "=", "GOZ_508", {"GOZ_508 21 1 =", "GOZ_508 11 1 z"}},
      {"Z", "Z", "goz_508", {"goz_508 11 21 2 Z"}},
      {"B", "=", "goz_507", {"goz_507 21 1 =", "goz_507 11 1 B"}},
      {"Z", "=", "goz_507", {"goz_507 11 21 2 Z"}},
      {"Z", "D", "bel_1", {"bel_1 OK,UK 2 D"}},  // the merged row takes mode "D"
  };
  for (const auto& f : faelle) {
    const Tbasis basis = Basis("b", {}, {std::string("A,Labor,500,") + f.modusA + "," + f.leistung + ",,",
                                         std::string("B,Labor,500,") + f.modusB + "," + f.leistung + ",,"});
    EXPECT_EQ(Anwenden(basis, {{"01.02.2025", "Labor", "11", "A", "500"}, {"01.02.2025", "Labor", "21", "B", "500"}}),
              f.erwartet)
        << f.modusA << " " << f.modusB << " " << f.leistung;
  }
}

// A line that weighs its teeth by a value table joins only a row of the same
// mode: the anchors of a bridge are weighed by the crown table, its pontic by
// the pontic table, whichever element comes first (the order of the jaw's
// walk, which a left-right mirror reverses). A line of another mode beside a
// table mode stays apart as well. Rows as "id teeth quantity mode", the
// teeth in normal form.
TEST_F(Aufloesung, TabellenmodiBleibenGetrennt) {
  struct Fall {
    const char* modusA;
    const char* modusB;
    std::vector<std::string> erwartet;
  };
  // A: teeth 37 and 35 (crown table 4.3 + 3.9, pontic table 3.2 + 2.5), B:
  // tooth 36 (pontic table 3.2, crown table 4.3, veneer table 3.7).
  const Fall faelle[] = {
      {"g", "m", {"met_goldguss 37,35 8 g", "met_goldguss 36 3 m"}},
      {"m", "g", {"met_goldguss 36 4 g", "met_goldguss 37,35 6 m"}},
      {"g", "v", {"met_goldguss 37,35 8 g", "met_goldguss 36 4 v"}},
      {"g", "g", {"met_goldguss 37-35 12 g"}},  // 12.5, ties to even
      {"m", "m", {"met_goldguss 37-35 9 m"}},   // 3.2 + 2.5 + 3.2 = 8.9
      {"Z", "g", {"met_goldguss 36 4 g", "met_goldguss 37,35 2 Z"}},
      {"g", "Z", {"met_goldguss 37,35 8 g", "met_goldguss 36 1 Z"}},
  };
  for (const auto& f : faelle) {
    const Tbasis basis = Basis("b", {}, {std::string("A,Labor,500,") + f.modusA + ",met_goldguss,,",
                                         std::string("B,Labor,500,") + f.modusB + ",met_goldguss,,"});
    for (const bool aZuerst : {true, false}) {
      const Elementzeile a{"01.02.2025", "Labor", "37 35", "A", "500"};
      const Elementzeile b{"01.02.2025", "Labor", "36", "B", "500"};
      Anwenden(basis, aZuerst ? std::vector<Elementzeile>{a, b} : std::vector<Elementzeile>{b, a});
      std::vector<std::string> zeilen;
      for (int r = 0; r < letztes.rowcount(); ++r) {
        std::string zaehne = letztes.cells[sp::kZaehne][r];
        std::replace(zaehne.begin(), zaehne.end(), ' ', ',');
        zeilen.push_back(letztes.cells[sp::kZiel][r] + " " + ZahnlisteNormieren(zaehne) + " " +
                         letztes.cells[sp::kAnzahl][r] + " " + letztes.cells[sp::kModus][r]);
      }
      EXPECT_EQ(zeilen, f.erwartet) << f.modusA << " " << f.modusB << (aZuerst ? ", A first" : ", B first");
    }
  }
}

TEST_F(Aufloesung, EinmalProFallUndGleichePositionen) {
  const Tbasis basis = Basis("b",
                             {"reg_1,Oberkiefer,Einzelzahn,bel_z,bel_z", "reg_2,Frontzahn,Einzelzahn,bel_z,bel_z",
                              "reg_3,Oberkiefer,Einzelzahn,bel_f,bel_f", "reg_4,Frontzahn,Einzelzahn,bel_f,bel_f"},
                             {"A,Pr\xE4paration,300,F,goz_006,,", "A,Pr\xE4paration,300,Z,reg_1,,",
                              "A,Pr\xE4paration,300,Z,reg_2,,", "A,Pr\xE4paration,300,f,reg_3,,",
                              "A,Pr\xE4paration,300,f,reg_4,,", "B,Labor,500,F,goz_006,,"});
  // goz_006 is kept for the first appointment only; the two rules that end in
  // bel_z give two rows that are joined; mode "f" never joins.
  EXPECT_EQ(Anwenden(basis, {{"01.02.2025", "Pr\xE4paration", "11", "A", "300"},
                             {"01.05.2025", "Labor", "21", "B", "500"}}),
            (std::vector<std::string>{"bel_f  1 f", "bel_f  1 f", "bel_z 11 1 Z", "goz_006  1 F"}));
  EXPECT_EQ(letztes.cells[sp::kSitzung][3], "Pr\xE4paration");
  const std::string spur = letztes.cells[sp::kSpur][2];
  EXPECT_TRUE(spur == "reg_1=bel_z,reg_2=bel_z" || spur == "reg_2=bel_z,reg_1=bel_z") << spur;
}

// A once-per-case position beside the same position in another mode: the
// other mode bills it, whether its row comes before or after; two
// once-per-case rows alone give one.
TEST_F(Aufloesung, EinmalProFallNebenAnderemModus) {
  const Tbasis basis = Basis("b", {}, {"A,Labor,500,F,bel_a,,", "B,Labor,500,O,bel_a,,", "C,Labor,500,F,bel_a,,"});
  struct Fall {
    std::vector<Elementzeile> elemente;
    std::vector<std::string> erwartet;
  };
  const Fall faelle[] = {
      {{{"01.02.2025", "Labor", "16", "A", "500"}, {"01.05.2025", "Labor", "26", "B", "500"}}, {"bel_a OK 1 O"}},
      {{{"01.02.2025", "Labor", "26", "B", "500"}, {"01.05.2025", "Labor", "16", "A", "500"}}, {"bel_a OK 1 O"}},
      {{{"01.02.2025", "Labor", "16", "A", "500"}, {"01.05.2025", "Labor", "26", "C", "500"}}, {"bel_a  1 F"}},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Anwenden(basis, f.elemente), f.erwartet) << f.elemente[0].kuerzel << " then " << f.elemente[1].kuerzel;
  }
}

TEST_F(Aufloesung, GleichePositionenOhneDatumsvergleich) {
  Tgitter g;
  g.Size(sp::kAnzahlSpalten, 3);
  const char* zeilen[][4] = {{"01.05.2025", "bel_x", "21", "b"}, {"01.02.2025", "bel_x", "11", "a"},
                             {"01.06.2025", "bel_y", "11", "c"}};
  for (int r = 0; r < 3; ++r) {
    g.cells[sp::kDatum][r] = zeilen[r][0];
    g.cells[sp::kZiel][r] = zeilen[r][1];
    g.cells[sp::kZaehne][r] = zeilen[r][2];
    g.cells[sp::kSpur][r] = zeilen[r][3];
    g.cells[sp::kModus][r] = "Z";
  }
  GleichePositionenVereinen(g);
  // Sorted by date as a date, then joined with the row above.
  ASSERT_EQ(g.rowcount(), 2);
  EXPECT_EQ(g.cells[sp::kZiel][0], "bel_x");
  EXPECT_EQ(g.cells[sp::kDatum][0], "01.02.2025");
  EXPECT_EQ(g.cells[sp::kZaehne][0], "11,21");
  EXPECT_EQ(g.cells[sp::kSpur][0], "a,b");
  EXPECT_EQ(g.cells[sp::kZiel][1], "bel_y");
}

TEST_F(Aufloesung, RegelJeZahnMitVerschiedenenErgebnissen) {
  const Tbasis basis = Basis("b", {"reg_a,Frontzahn,Einzelzahn,bem_front,bem_seite", "reg_o,Oberkiefer,Einzelzahn,x,x"},
                             {"A,Labor,500,3,reg_a,,", "A,Labor,500,Z,reg_o,,"});
  // Grid after block expansion, evaluated step by step.
  Tgitter g;
  g.Size(sp::kAnzahlSpalten, 2);
  g.cells[sp::kZiel][0] = "reg_a";
  g.cells[sp::kZaehne][0] = "13 14 12 15";
  g.cells[sp::kSpur][0] = "reg_a";
  g.cells[sp::kZiel][1] = "reg_o";
  g.cells[sp::kZaehne][1] = "11,21";
  g.cells[sp::kSpur][1] = "reg_o";
  ZielJeZahnAuswerten(basis, g, kiefer, "reg_");
  ASSERT_EQ(g.rowcount(), 3);
  // The row of the later result comes first; each with its teeth.
  EXPECT_EQ(g.cells[sp::kZiel][0], "bem_seite");
  EXPECT_EQ(g.cells[sp::kZaehne][0], " 14 15 ");
  EXPECT_EQ(g.cells[sp::kZiel][1], "bem_front");
  EXPECT_EQ(g.cells[sp::kZaehne][1], " 13 12 ");
  EXPECT_EQ(g.cells[sp::kSpur][0], "reg_a");  // not extended on a split
  EXPECT_EQ(g.cells[sp::kSpur][1], "reg_a");
  // Equal results: one row, the trace extended, the teeth kept.
  EXPECT_EQ(g.cells[sp::kZiel][2], "x");
  EXPECT_EQ(g.cells[sp::kZaehne][2], "11,21");
  EXPECT_EQ(g.cells[sp::kSpur][2], "reg_o=x");
}

// Rows split before a later row move it down: every row of the prefix is
// evaluated once, wherever the copies before it put it.
TEST_F(Aufloesung, GeteilteZeilenVerschiebenSpaetere) {
  const Tbasis basis = Basis("b", {"reg_a,Frontzahn,Einzelzahn,bem_front,bem_seite"}, {});
  Tgitter g;
  g.Size(sp::kAnzahlSpalten, 4);
  const char* const ziele[] = {"reg_a", "bem_x", "reg_a", "reg_a"};
  const char* const zaehne[] = {"13 14", "11", "15 12", "11"};
  for (int r = 0; r < 4; ++r) {
    g.cells[sp::kZiel][r] = ziele[r];
    g.cells[sp::kZaehne][r] = zaehne[r];
  }
  ZielJeZahnAuswerten(basis, g, kiefer, "reg_");
  struct Zeile {
    const char* ziel;
    const char* zaehne;
  };
  const Zeile erwartet[] = {{"bem_seite", " 14 "}, {"bem_front", " 13 "}, {"bem_x", "11"},
                            {"bem_seite", " 15 "}, {"bem_front", " 12 "}, {"bem_front", "11"}};
  ASSERT_EQ(g.rowcount(), 6);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(g.cells[sp::kZiel][r], erwartet[r].ziel) << r;
    EXPECT_EQ(g.cells[sp::kZaehne][r], erwartet[r].zaehne) << r;
  }
}

TEST_F(Aufloesung, BlockgruppenInEinemDurchlauf) {
  const Tbasis basis = Basis("b", {}, {"gum_a,,001,Z,gum_b,,", "gum_b,Labor,500,K,bel_b1,2,grund",
                                       "gum_b,,001,Z,mat_b2,3,x", "gum_b,,001,Z,goz_b3,4,", "gum_s,,001,Z,gum_s,,",
                                       "gum_s,,001,Z,bel_s,,"});
  Tgitter g;
  g.Size(sp::kAnzahlSpalten, 1);
  g.cells[sp::kDatum][0] = "01.02.2025";
  g.cells[sp::kZiel][0] = "gum_a";
  g.cells[sp::kZaehne][0] = "11";
  g.cells[sp::kModus][0] = "Z";
  g.cells[sp::kSitzung][0] = "Pr\xE4paration";
  g.cells[sp::kRang][0] = "300";
  g.cells[sp::kSpur][0] = "spur";
  BlockgruppenAufloesen(basis, g);
  // gum_a leads to gum_b within the same pass; the copies stand before the
  // row, which keeps line 1.
  ASSERT_EQ(g.rowcount(), 3);
  struct Zeile {
    const char* ziel;
    const char* mult;
    const char* modus;
    const char* sitzung;
    const char* rang;
    const char* grund;
  };
  const Zeile erwartet[] = {
      {"mat_b2", "0", "Z", "Pr\xE4paration", "300", ""},
      {"goz_b3", "4", "Z", "Pr\xE4paration", "300", ""},
      {"bel_b1", "2", "K", "Labor", "500", "grund"},
  };
  for (int r = 0; r < 3; ++r) {
    const Zeile& e = erwartet[r];
    EXPECT_EQ(g.cells[sp::kZiel][r], e.ziel) << r;
    EXPECT_EQ(g.cells[sp::kMult][r], e.mult) << r;
    EXPECT_EQ(g.cells[sp::kModus][r], e.modus) << r;
    EXPECT_EQ(g.cells[sp::kSitzung][r], e.sitzung) << r;
    EXPECT_EQ(g.cells[sp::kRang][r], e.rang) << r;
    EXPECT_EQ(g.cells[sp::kGrund][r], e.grund) << r;
    EXPECT_EQ(g.cells[sp::kZaehne][r], "11") << r;
    EXPECT_EQ(g.cells[sp::kDatum][r], "01.02.2025") << r;
    EXPECT_EQ(g.cells[sp::kSpur][r], "spur") << r;
  }
  // A group that leads back to itself ends; its id stays.
  Tgitter s;
  s.Size(sp::kAnzahlSpalten, 1);
  s.cells[sp::kZiel][0] = "gum_s";
  s.cells[sp::kZaehne][0] = "11";
  BlockgruppenAufloesen(basis, s);
  EXPECT_EQ(s.cells[sp::kZiel][s.rowcount() - 1], "gum_s");
  // A group without lines stays as it is.
  Tgitter leer;
  leer.Size(sp::kAnzahlSpalten, 1);
  leer.cells[sp::kZiel][0] = "gum_nix";
  BlockgruppenAufloesen(basis, leer);
  EXPECT_EQ(leer.rowcount(), 1);
  EXPECT_EQ(leer.cells[sp::kZiel][0], "gum_nix");
}

// A group whose first line leads back to itself (directly or through other
// groups) is never expanded: its id stays, the other groups resolve, and the
// loop is reported; the grid does not grow from pass to pass.
TEST_F(Aufloesung, KreisendeBlockgruppeBleibtStehen) {
  const Tbasis basis = Basis("b", {}, {"A,Labor,500,Z,gum_s,,", "A,Labor,500,Z,gum_a,,", "A,Labor,500,Z,gum_ok,,",
                                       "gum_s,,001,Z,gum_s,,", "gum_s,,001,Z,bel_s,,", "gum_a,,001,Z,gum_b,,",
                                       "gum_b,,001,Z,GUM_A,,", "gum_b,,001,Z,bel_b,,", "gum_ok,,001,Z,bel_ok,,"});
  EXPECT_EQ(Anwenden(basis, {{"01.02.2025", "Labor", "16", "A", "500"}}),
            (std::vector<std::string>{"bel_ok 16 1 Z", "gum_a 16 1 Z", "gum_s 16 1 Z"}));
  ASSERT_EQ(meldungen.size(), 2u);
  EXPECT_NE(meldungen[0].find("gum_s"), std::string::npos) << meldungen[0];
  EXPECT_NE(meldungen[1].find("gum_a"), std::string::npos) << meldungen[1];
}

TEST_F(Aufloesung, LeererModusIm2012ZusatzBleibt) {
  const Tbasis zusatz = Basis("2012", {}, {"gum_w,,001,,goz_241,,", "gum_w,,001,!0,goz_x0110[0-1],,"});
  const Tbasis andere = Basis("b", {}, {"gum_w,,001,,goz_241,,", "gum_w,,001,!0,goz_x0110[0-1],,"});
  for (const Tbasis* basis : {&zusatz, &andere}) {
    Tgitter g;
    g.Size(sp::kAnzahlSpalten, 1);
    g.cells[sp::kZiel][0] = "gum_w";
    g.cells[sp::kModus][0] = "Z";
    BlockgruppenAufloesen(*basis, g);
    ASSERT_EQ(g.rowcount(), 2);
    EXPECT_EQ(g.cells[sp::kModus][1], basis == &zusatz ? "Z" : "") << basis->name;
    EXPECT_EQ(g.cells[sp::kModus][0], "!0") << basis->name;
  }
}

// "MAX_" is released once no "REG_" row is left, before the 2012 supplement;
// "XAM_" after it. A "REG_" leaf without a rule keeps the second phase going
// until the pass limit.
TEST_F(Aufloesung, ZweitePhaseUndGoz2012) {
  const Tbasis basis =
      Basis("b", {"REG_m,\"Kein Zahn\",Einzelzahn,,goz_228", "REG_x,\"Kein Zahn\",Einzelzahn,,goz_513",
                  "REG_r,Frontzahn,Einzelzahn,REG_zzz,REG_zzz"},
            {"A,Labor,500,Z,MAX_m,,", "A,Labor,500,Z,XAM_x,,", "A,Labor,500,Z,REG_r,,"});
  const std::vector<Elementzeile> zeilen{{"01.02.2025", "Labor", "16", "A", "500"}};
  struct Fall {
    bool goz2012;
    std::vector<std::string> erwartet;
  };
  const Fall faelle[] = {
      {false, {"REG_zzz 16 1 Z", "goz_228 16 1 Z", "goz_513 16 1 Z"}},
      {true, {"REG_zzz 16 1 Z", "goz_227*2.8 16 1 Z", "goz_513 16 1 Z"}},
  };
  for (const auto& f : faelle) {
    kiefer.willgoz2012 = f.goz2012;
    auto zeilenErgebnis = Anwenden(basis, zeilen);
    std::sort(zeilenErgebnis.begin(), zeilenErgebnis.end());
    EXPECT_EQ(zeilenErgebnis, f.erwartet) << f.goz2012;
    ASSERT_EQ(meldungen.size(), 1u) << f.goz2012;
    EXPECT_NE(meldungen[0].find("432"), std::string::npos) << meldungen[0];
  }
}

// A "REG_" rule that keeps handing back a "MAX_" marker is released a bounded
// number of times; the 2012 supplement is still applied to the other rows.
TEST_F(Aufloesung, KreisendeFreigabeBehaeltDenGoz2012Zusatz) {
  const Tbasis basis = Basis("b", {"REG_kreis,\"Kein Zahn\",Einzelzahn,MAX_kreis,MAX_kreis"},
                             {"A,Labor,500,Z,MAX_kreis,,", "A,Labor,500,Z,goz_228,,"});
  const std::vector<Elementzeile> zeilen{{"01.02.2025", "Labor", "16", "A", "500"}};
  struct Fall {
    bool goz2012;
    const char* gebuehr;
  };
  const Fall faelle[] = {{false, "goz_228 16 1 Z"}, {true, "goz_227*2.8 16 1 Z"}};
  for (const auto& f : faelle) {
    kiefer.willgoz2012 = f.goz2012;
    const auto ergebnis = Anwenden(basis, zeilen);
    EXPECT_THAT(ergebnis, ::testing::Contains(std::string(f.gebuehr))) << f.goz2012;
    ASSERT_EQ(meldungen.size(), 1u) << f.goz2012;
    EXPECT_NE(meldungen[0].find("MAX_"), std::string::npos) << meldungen[0];
  }
}

TEST_F(Aufloesung, KreisendeRegelkette) {
  const Tbasis basis = Basis("b", {"reg_a,Oberkiefer,Einzelzahn,reg_b,x", "reg_b,Oberkiefer,Einzelzahn,reg_a,y"},
                             {"A,Labor,500,Z,reg_a,,"});
  EXPECT_EQ(Anwenden(basis, {{"01.02.2025", "Labor", "16", "A", "500"}}),
            (std::vector<std::string>{"???_reg_a 16 1 Z"}));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_NE(meldungen[0].find("reg_a"), std::string::npos) << meldungen[0];
  // The lower jaw leaves the circle at once.
  EXPECT_EQ(Anwenden(basis, {{"01.02.2025", "Labor", "36", "A", "500"}}), (std::vector<std::string>{"x 36 1 Z"}));
  EXPECT_TRUE(meldungen.empty());
}

std::size_t Vorkommen(const std::string& text, const std::string& teil) {
  std::size_t anzahl = 0;
  for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + teil.size())) ++anzahl;
  return anzahl;
}

// Ids that no rule or block of a malformed table defines stay in the result,
// the pass limit is reported as before, and the passes stop as soon as one
// changes nothing: the traces show a handful of evaluations, not hundreds.
TEST_F(Aufloesung, UndefinierteZieleBeendenDieDurchlaeufe) {
  const Tbasis basis = Basis("b", {"reg_ok,Oberkiefer,Einzelzahn,bel_ok,bel_uk"},
                             {"A,Labor,500,Z,gum_nix,,", "A,Labor,500,Z,reg_nix,,", "A,Labor,500,Z,REG_fehlt,,",
                              "A,Labor,500,Z,reg_ok,,", "A,Labor,500,Z,bel_1,,"});
  auto zeilen = Anwenden(basis, {{"01.02.2025", "Labor", "16", "A", "500"}});
  std::sort(zeilen.begin(), zeilen.end());
  EXPECT_EQ(zeilen, (std::vector<std::string>{"REG_fehlt 16 1 Z", "bel_1 16 1 Z", "bel_ok 16 1 Z", "gum_nix 16 1 Z",
                                              "reg_nix 16 1 Z"}));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_NE(meldungen[0].find("432"), std::string::npos) << meldungen[0];
  for (int r = 0; r < letztes.rowcount(); ++r) {
    const std::string& ziel = letztes.cells[sp::kZiel][r];
    const std::string& spur = letztes.cells[sp::kSpur][r];
    EXPECT_LE(Vorkommen(spur, "="), 8u) << ziel << ": " << spur.substr(0, 80);
  }
}

TEST_F(Aufloesung, AnzahlenUndLeereZiele) {
  const Tbasis basis = Basis("b", {"reg_leer,Oberkiefer,Einzelzahn,,bel_unten"},
                             {"A,Labor,500,I,bem_front,,", "A,Labor,500,0,bem_null,,", "A,Labor,500,Z,reg_leer,,",
                              "A,Labor,500,O,bel_o,,", "A,Labor,500,Z*2,bel_2,,"});
  EXPECT_EQ(Anwenden(basis, {{"01.02.2025", "Labor", "16 15", "A", "500"}}),
            (std::vector<std::string>{"bel_2 16 15 4 Z*2", "bel_o OK 1 O", "bem_null 16 15 0 0"}));
}

TEST_F(Aufloesung, LeeresElementgitter) {
  const Tbasis basis = Basis("b", {}, {"A,Labor,500,Z,bel_1,,"});
  EXPECT_TRUE(Anwenden(basis, {}).empty());
  EXPECT_TRUE(Anwenden(basis, {{"01.02.2025", "Labor", "16", "X", "500"}}).empty());
  EXPECT_TRUE(Anwenden(Tbasis{}, {{"01.02.2025", "Labor", "16", "A", "500"}}).empty());
}

}  // namespace
