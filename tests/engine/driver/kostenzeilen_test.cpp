/*
 * Checks that KostenzeilenBilden sorts one set of typed positions into the engine's cost lists,
 * one row in each list, and that GOZ positions land in ZADA with their code and factor rewritten.
 * The fixture resets the shared engine state and fixes today's date before each test, and undoes
 * both afterwards, so results depend neither on the clock nor on earlier tests. A second call
 * shows that position rows are written only when will_positionen is set.
 */
#include "engine/driver/kostenzeilen.h"

#include <gtest/gtest.h>

#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"

namespace {

class Kostenzeilen : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2025, 3, 1});
  }
  void TearDown() override {
    plattform::HeuteZuruecksetzen();
    MotorzustandZuruecksetzen();
  }
};

Tposition Pos(const char* code, const char* zahn, std::int32_t anz) {
  Tposition p;
  p.gebnr = code;
  p.zahn = zahn;
  p.anz = anz;
  return p;
}

TEST_F(Kostenzeilen, AlleListenAusDenPositionen) {
  Tpositionen haupt = {Pos("bem_20a", "46", 1),      Pos("bem_98ak", "", 1),   Pos("bem_01", "", 1),
                       Pos("goz_221*3,5", "47", 1), Pos("goz+221", "45", 1),  Pos("bem-f1", "44", 1),
                       Pos("bel_001 0", "", 2),     Pos("beb_0001", "", 1),   Pos("pel_001 0", "", 1),
                       Pos("peb_0001", "", 1),      Pos("lab_zahnfront", "46", 1), Pos("met_goldguss", "46", 3),
                       Pos("mat_alginat", "", 1)};
  Tpositionen zweite = {Pos("goz_241", "46", 3)};
  Tkieferzustand zustand;
  tnutzerparams p;
  Tmotor motor;
  // This stale row is seeded on purpose: the check that POS_XL is empty afterwards proves the call
  // replaces the list rather than appending to it.
  motor.POS_XL.push_back({});
  KostenzeilenBilden(haupt, zweite, zustand, p, "", {{"1.1", "46", "1", 0, 0}}, motor);
  EXPECT_EQ(motor.BEMA_Pflicht.size(), 1u);
  EXPECT_EQ(motor.BEMA_Pflicht[0].punkte, "148");
  EXPECT_EQ(motor.BEMA_Wahl.size(), 1u);
  EXPECT_EQ(motor.BEMA_Begleit.size(), 1u);
  EXPECT_EQ(motor.GOZ_ZE.size(), 1u);
  EXPECT_EQ(motor.GOZ_GA.size(), 1u);
  EXPECT_EQ(motor.GOZ_MKV.size(), 1u);
  ASSERT_EQ(motor.BEMA_MKV.size(), 1u);
  EXPECT_EQ(motor.BEMA_MKV[0].anzahl, "-1");
  EXPECT_EQ(motor.BEL.size(), 1u);
  EXPECT_EQ(motor.BEB.size(), 1u);
  EXPECT_EQ(motor.PEL.size(), 1u);
  EXPECT_EQ(motor.PEB.size(), 1u);
  EXPECT_EQ(motor.LAB.size(), 1u);
  EXPECT_EQ(motor.MET.size(), 1u);
  EXPECT_EQ(motor.MAT.size(), 1u);
  EXPECT_TRUE(motor.POS_XL.empty());
  // The GOZ rows rewrote the code and factor the cost overview reads.
  bool fez = false;
  bool umgeschrieben = false;
  for (const tZA& z : motor.ZADA) {
    fez = fez || z.gruppe == "+FEZ";
    // The typed "goz_221*3,5" must come out split into the code goz_221 and the factor written
    // with four decimals, 3,5000.
    umgeschrieben = umgeschrieben || (z.kuerzel == "goz_221" && z.zahn == "47" && z.faktor == "3,5000");
  }
  EXPECT_TRUE(fez);
  EXPECT_TRUE(umgeschrieben);
  // The position rows only on request.
  p.will_positionen = true;
  KostenzeilenBilden(haupt, zweite, zustand, p, "", {}, motor);
  // There is one row for each position of haupt, so zweite's position adds none.
  EXPECT_EQ(motor.POS_XL.size(), haupt.size());
}

}  // namespace
