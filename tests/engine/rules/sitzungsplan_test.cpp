// Tests of the appointment plans, the element grid and the application of a
// base to both jaws. The end-to-end case loads the small base
// tests/fixtures/regeln/probe.{elemente,regel,block} through the file route
// (copied into a temporary host folder) and compares the element list and
// both result grids with the stored grids probe_*.csv beside it. Every test
// that builds date keys sets the clock.
#include "engine/rules/sitzungsplan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/rules/regelaufloesung.h"
#include "engine/rules/regelbasis.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(PLAVO_FIXTURES) / "regeln";

// A symbol grid of one jaw: `zellen` holds (jaw position, row, symbol).
struct Zelle {
  int k;
  int zeile;
  const char* symbol;
};

Tgitter Symbolgitter(const std::vector<Zelle>& zellen, int zeilen = 3) {
  Tgitter g;
  g.Size(19, zeilen);
  for (const auto& z : zellen) g.cells[z.k][z.zeile] = z.symbol;
  return g;
}

// The case of the stored grids: upper jaw 16 crown with cast post, 15 pontic,
// 14 crown of the same kind, 13 clasp; lower jaw crowns at 46 and 36.
Tgitter ProbeOben() { return Symbolgitter({{3, 1, "K~K"}, {3, 2, "wsg"}, {4, 1, "B~B"}, {5, 1, "KV~KM"}, {6, 0, "H~H"}}); }
Tgitter ProbeUnten() { return Symbolgitter({{3, 1, "K~K"}, {14, 1, "K~K"}}); }
Tzusatzinfo ProbeInfo() {
  Tzusatzinfo info;
  info.befund[3] = "kw";
  info.befund[5] = "k";
  info.befund[19] = "ww";
  info.befund[30] = "k";
  return info;
}

void GitterVergleichen(const Tgitter& ist, const fs::path& datei) {
  Tgitter soll;
  soll.LoadFromFile(datei.string());
  ASSERT_EQ(ist.rowcount(), soll.rowcount() - 1) << datei;
  ASSERT_EQ(ist.colcount(), soll.colcount()) << datei;
  for (int z = 0; z < ist.rowcount(); ++z) {
    for (int s = 0; s < ist.colcount(); ++s) {
      EXPECT_EQ(ist.cells[s][z], soll.cells[s][z + 1]) << datei.filename() << " row " << z << " column " << s;
    }
  }
}

class Sitzungsplan : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    host = fs::path(::testing::TempDir()) /
           ("sitzungsplan_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(host);
    fs::create_directories(host);
    for (const char* datei : {"probe.elemente", "probe.regel", "probe.block"}) {
      fs::copy_file(kFixtures / datei, host / datei);
    }
    plattform::HostOrdnerUmleiten(host.string());
    plattform::HeuteSetzen({2024, 3, 28});
  }
  void TearDown() override {
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    MotorzustandZuruecksetzen();
    fs::remove_all(host);
  }
  fs::path host;
};

TEST_F(Sitzungsplan, ProbeGegenGespeicherteGitter) {
  Tgitter liste, gleich, ergebnis;
  std::vector<std::string> meldungen;
  BasisAnwenden("probe.", ProbeOben(), ProbeUnten(), ProbeInfo(), liste, gleich, ergebnis, &meldungen);
  EXPECT_TRUE(meldungen.empty());
  GitterVergleichen(liste, kFixtures / "probe_elementliste.csv");
  GitterVergleichen(ergebnis, kFixtures / "probe_ergebnis.csv");
  GitterVergleichen(gleich, kFixtures / "probe_ergebnis_gleichartig.csv");
}

// The appointments come in Rang order whatever today's date: sorted as plain
// text, date keys that begin with the day of the month would put "Labor"
// before "Präparation" on some days, and the once-per-case position goz_006
// would move to the other appointment.
TEST_F(Sitzungsplan, ReihenfolgeDerSitzungenUnabhaengigVomTag) {
  Tgitter bezug;
  const plattform::Datum tage[] = {{2024, 3, 28}, {2024, 1, 1}, {2024, 6, 15}, {2023, 12, 31}, {2025, 2, 3}};
  for (const auto& tag : tage) {
    plattform::HeuteSetzen(tag);
    Tgitter liste, gleich, ergebnis;
    BasisAnwenden("probe.", ProbeOben(), ProbeUnten(), ProbeInfo(), liste, gleich, ergebnis);
    if (bezug.rowcount() == 0) bezug = ergebnis;
    ASSERT_EQ(ergebnis.rowcount(), bezug.rowcount()) << tag.tag << "." << tag.monat << "." << tag.jahr;
    for (int z = 0; z < ergebnis.rowcount(); ++z) {
      for (int s = 1; s < ergebnis.colcount(); ++s) {  // all but the date key
        EXPECT_EQ(ergebnis.cells[s][z], bezug.cells[s][z])
            << tag.tag << "." << tag.monat << "." << tag.jahr << " row " << z << " column " << s;
      }
    }
  }
}

// A Kürzel with lines in three appointments.
Tbasis DreiSitzungen() {
  Tbasis basis;
  basis.name = "drei";
  basis.elemente.LoadFromConst({"Symbol,Behandlungselement,K\xFCrzel,Zeile,Funkt.", "K~K,Krone,K~K,P,K",
                                "KV~KM,Verblendkrone,G~KM,P,K", "H~H,Klammer,H~H,H,H"});
  basis.bloecke.LoadFromConst({"K\xFCrzel,Sitzung,Rang,Modus,Leistung,Mult.,Begr\xFCndung",
                               "K~K,Eingliederung,700,Z,bem_e,,", "K~K,Pr\xE4paration,300,Z,bem_p,,",
                               "K~K,Labor,500,Z,bel_l,,", "G~KM,Labor,500,Z,bel_g,,", "H~H,Labor,500,Z,bel_h,,"});
  return basis;
}

std::vector<std::string> Spalte(const Tgitter& g, int spalte) {
  std::vector<std::string> aus;
  for (int z = 0; z < g.rowcount(); ++z) aus.push_back(g.cells[spalte][z]);
  return aus;
}

TEST_F(Sitzungsplan, PlanreihenfolgeJeKiefer) {
  const Tbasis basis = DreiSitzungen();
  const std::vector<std::string> leer(5, "99999");
  struct Fall {
    bool oberkiefer;
    std::vector<std::string> raenge;
    std::vector<std::string> sitzungen;
  };
  std::vector<std::string> oben = leer, unten{"300", "500", "700"};
  oben.insert(oben.end(), {"700", "500", "300"});
  unten.insert(unten.end(), leer.begin(), leer.end());
  const Fall faelle[] = {
      {true, oben, {"", "", "", "", "", "Eingliederung", "Labor", "Pr\xE4paration"}},
      {false, unten, {"Pr\xE4paration", "Labor", "Eingliederung", "", "", "", "", ""}},
  };
  for (const auto& f : faelle) {
    Tgitter liste, planGleich, symboleGleich, plan;
    liste.Size(3, 0);
    const Tgitter symbole = Symbolgitter({{3, 1, "K~K"}, {14, 1, "K~K"}, {5, f.oberkiefer ? 0 : 2, "H~H"}});
    SitzungsplanAufbauen(basis, f.oberkiefer, symbole, liste, planGleich, symboleGleich, plan);
    EXPECT_EQ(plan.colcount(), 19);
    EXPECT_EQ(Spalte(plan, 18), f.raenge) << f.oberkiefer;
    EXPECT_EQ(Spalte(plan, 0), f.sitzungen) << f.oberkiefer;
    // The symbols of each appointment, each once.
    const int labor = f.oberkiefer ? 6 : 1;
    EXPECT_EQ(plan.cells[17][labor], "|K~K|H~H|") << f.oberkiefer;
    EXPECT_EQ(plan.cells[17][f.oberkiefer ? 7 : 0], "|K~K|") << f.oberkiefer;
    // No element of the same kind: an empty same-kind plan.
    EXPECT_EQ(Spalte(planGleich, 18), std::vector<std::string>(8, "99999")) << f.oberkiefer;
    EXPECT_EQ(liste.rowcount(), 3) << f.oberkiefer;
  }
}

TEST_F(Sitzungsplan, ElementzeilenUndBuchstaben) {
  const Tbasis basis = DreiSitzungen();
  // Upper jaw: crowns at 26 (jaw position 14) and 16 (3), a crown of the same
  // kind with a suffix at 15, a clasp at 14.
  const Tgitter oben = Symbolgitter({{14, 1, "K~K"}, {3, 1, "K~K"}, {4, 1, "KV~KM*x"}, {5, 0, "H~H"}});
  const Tgitter unten = Symbolgitter({});
  Tgitter liste, planObenGleich, symboleObenGleich, planOben, planUntenGleich, symboleUntenGleich, planUnten;
  liste.Size(3, 0);
  SitzungsplanAufbauen(basis, true, oben, liste, planObenGleich, symboleObenGleich, planOben);
  SitzungsplanAufbauen(basis, false, unten, liste, planUntenGleich, symboleUntenGleich, planUnten);
  // The cell with a suffix has no label and no appointment (looked up whole).
  EXPECT_EQ(Spalte(liste, 0), (std::vector<std::string>{"16", "15", "14", "26"}));
  EXPECT_EQ(Spalte(liste, 1), (std::vector<std::string>{"Krone", "", "Klammer", "Krone"}));
  EXPECT_EQ(Spalte(liste, 2), (std::vector<std::string>{"K~K", "KV~KM*x", "H~H", "K~K"}));

  Tgitter elementgitter, ergebnis;
  Tkiefer kiefer = KieferAusZusatzinfo(Tzusatzinfo{});
  KieferpaarAuswerten(basis, kiefer, oben, planOben, unten, planUnten, elementgitter, ergebnis);
  // One row per appointment and element; two teeth of one symbol in jaw
  // position order; the Kürzel replaces the symbol; rows in date order.
  ASSERT_EQ(elementgitter.rowcount(), 4);
  EXPECT_EQ(Spalte(elementgitter, 1),
            (std::vector<std::string>{"22.01.2025", "10.08.2025", "10.08.2025", "26.02.2026"}));
  EXPECT_EQ(elementgitter.cells[3][0], "16 26");
  EXPECT_EQ(elementgitter.cells[4][0], "K~K");
  EXPECT_EQ(elementgitter.cells[0][0], "22.01.2025Pr\xE4paration" "K~K");
  EXPECT_EQ(elementgitter.cells[5][0], "300");
  EXPECT_EQ(Spalte(ergebnis, 1), (std::vector<std::string>{"bem_p", "bel_h", "bel_l", "bem_e"}));
  EXPECT_EQ(ergebnis.cells[2][0], "16,26");
}

TEST_F(Sitzungsplan, BuchstabenDesKiefers) {
  const Tbasis basis = DreiSitzungen();
  const Tgitter oben = Symbolgitter({{3, 1, "K~K"}, {4, 1, "KV~KM*x"}, {5, 0, "H~H"}});
  const Tgitter unten = Symbolgitter({{3, 1, "K~K"}, {3, 2, "H~H"}});
  Tgitter liste, pg, sg, planOben, planUnten;
  liste.Size(3, 0);
  SitzungsplanAufbauen(basis, true, oben, liste, pg, sg, planOben);
  SitzungsplanAufbauen(basis, false, unten, liste, pg, sg, planUnten);
  Tkiefer kiefer = KieferAusZusatzinfo(Tzusatzinfo{});
  Tgitter elementgitter;
  elementgitter.Size(6, 1);
  ElementeSammeln(basis, true, kiefer, elementgitter, oben, planOben);
  ElementeSammeln(basis, false, kiefer, elementgitter, unten, planUnten);
  std::string plan(32, ' '), halt(32, ' ');
  plan[2] = 'K';   // 16
  plan[3] = 'K';   // 15: "KV~KM*x" cut before "*" for the letter
  halt[4] = 'H';   // 14
  plan[29] = 'K';  // 46: lower jaw position 3 is chart position 30
  halt[29] = 'H';
  EXPECT_EQ(kiefer.plan, plan);
  EXPECT_EQ(kiefer.halt, halt);
  EXPECT_EQ(kiefer.wurz, std::string(32, ' '));

  // A plan without rows has no appointment to set the letters in: the jaw
  // record keeps its letters and no element row is added.
  Tgitter leererPlan;
  leererPlan.Size(19, 0);
  Tkiefer unberuehrt = KieferAusZusatzinfo(Tzusatzinfo{});
  ElementeSammeln(basis, true, unberuehrt, elementgitter, oben, leererPlan);
  EXPECT_EQ(unberuehrt.plan, std::string(32, ' '));
  EXPECT_EQ(unberuehrt.halt, std::string(32, ' '));
  EXPECT_EQ(elementgitter.rowcount(), 5);
}

TEST_F(Sitzungsplan, GleichartigerAnteil) {
  const Tbasis basis = DreiSitzungen();
  const Tgitter oben = Symbolgitter({{3, 1, "K~K"}, {4, 1, "KV~KM"}});
  Tgitter liste, planGleich, symboleGleich, plan;
  liste.Size(3, 0);
  SitzungsplanAufbauen(basis, true, oben, liste, planGleich, symboleGleich, plan);
  EXPECT_EQ(symboleGleich.colcount(), 19);
  EXPECT_EQ(symboleGleich.rowcount(), 3);
  EXPECT_EQ(symboleGleich.cells[4][1], "KV~KM");
  EXPECT_EQ(symboleGleich.cells[3][1], "");
  EXPECT_EQ(planGleich.cells[0][7], "Labor");
  EXPECT_EQ(planGleich.cells[17][7], "|KV~KM|");
}

TEST_F(Sitzungsplan, PlanFuellenBehaeltBekannteSitzungen) {
  // A plan with an entry in its tooth columns is kept: appointments that are
  // gone are cleared, known ones get the new symbols.
  Tgitter plan;
  plan.Size(19, 8);
  plan.cells[0][7] = "Labor";
  plan.cells[18][7] = "500";
  plan.cells[0][6] = "Alt";
  plan.cells[18][6] = "600";
  plan.cells[5][0] = "x";
  SitzungsplanFuellen({"500Labor", "300Pr\xE4paration"}, {" A B", " C"}, plan, false);
  EXPECT_EQ(plan.rowcount(), 8);
  std::vector<std::string> sitzungen = Spalte(plan, 0);
  EXPECT_EQ(std::count(sitzungen.begin(), sitzungen.end(), "Alt"), 0);
  const auto labor = std::find(sitzungen.begin(), sitzungen.end(), "Labor") - sitzungen.begin();
  const auto praep = std::find(sitzungen.begin(), sitzungen.end(), "Pr\xE4paration") - sitzungen.begin();
  ASSERT_LT(labor, 8);
  ASSERT_LT(praep, 8);
  EXPECT_LT(praep, labor);  // lower jaw ascending
  EXPECT_EQ(plan.cells[17][static_cast<int>(labor)], "|A|B|");
  EXPECT_EQ(plan.cells[17][static_cast<int>(praep)], "|C|");
}

TEST_F(Sitzungsplan, KieferAusZusatzinfo) {
  Tzusatzinfo info;
  info.befund[3] = "kw";
  info.tp[3] = "K";
  info.keinloeffel = true;
  info.fal_immer_auch_bei_RV = true;
  info.okdeckpro = true;
  info.abdruck_digital = true;
  info.falnummern = "8000";
  info.wbh = {twbh{"16", "3", "", "", "", false}, twbh{"99", "", "", "", "", false}};
  info.r3wbh = std::string(31, ' ') + "X";
  info.fezu = {TFestzuschussSatz{"1.1", "16,15", "", 1}, TFestzuschussSatz{"2.1", "15-13", "", 1}};
  const Tkiefer kiefer = KieferAusZusatzinfo(info);
  EXPECT_EQ(kiefer.befu[3], "kw");
  EXPECT_EQ(kiefer.tp[3], "K");
  EXPECT_TRUE(kiefer.keineloeffel);
  EXPECT_TRUE(kiefer.fal_auch_bei_rv);
  EXPECT_TRUE(kiefer.okdeck);
  EXPECT_FALSE(kiefer.ukdeck);
  EXPECT_TRUE(kiefer.abfodigital);
  EXPECT_EQ(kiefer.falziffern, "8000");
  EXPECT_EQ(kiefer.plan, std::string(32, ' '));
  std::string wbh(32, ' ');
  wbh[2] = wbh[31] = 'X';
  EXPECT_EQ(kiefer.wbhzaehne, wbh);
  EXPECT_EQ(kiefer.fz[3], "1.1");
  EXPECT_EQ(kiefer.fz[4], "1.1,2.1");
  EXPECT_EQ(kiefer.fz[6], "2.1");
  EXPECT_EQ(kiefer.fz[7], "");
}

TEST_F(Sitzungsplan, LeereOderAbgewieseneBasis) {
  for (const char* name : {"unbekannt", "../probe.", "nicht."}) {
    Tgitter liste, gleich, ergebnis;
    std::vector<std::string> meldungen;
    BasisAnwenden(name, ProbeOben(), ProbeUnten(), ProbeInfo(), liste, gleich, ergebnis, &meldungen);
    EXPECT_EQ(ergebnis.rowcount(), 0) << name;
    EXPECT_EQ(gleich.rowcount(), 0) << name;
    EXPECT_EQ(meldungen.size(), std::string(name).starts_with("..") ? 1u : 0u) << name;
  }
}

}  // namespace
