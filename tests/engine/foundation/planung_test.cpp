#include "engine/foundation/planung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace {

static_assert(sizeof(Ttherapieart) == 1 && sizeof(Tr3) == 1 && sizeof(Tfreiendunversorgt) == 1);

TEST(Planung, AufzaehlungenInIhrerFolge) {
  EXPECT_EQ(static_cast<int>(taFestKombi), 0);
  EXPECT_EQ(static_cast<int>(taSchlappen), 1);
  EXPECT_EQ(static_cast<int>(taUnbekannt), 2);
  EXPECT_EQ(static_cast<int>(r3Erfuellt), 0);
  EXPECT_EQ(static_cast<int>(r3Nichterfuellt), 1);
  EXPECT_EQ(static_cast<int>(r3Unbekannt), 2);
  EXPECT_EQ(static_cast<int>(fu_nein), 0);
  EXPECT_EQ(static_cast<int>(fu_ja), 1);
  EXPECT_EQ(static_cast<int>(fu_moeglich), 2);
}

// A fresh record stands at the first value of each enumeration: "not
// decided" has to be set by whoever means it.
TEST(Planung, FrischesTrili3StehtAufErstenWerten) {
  const Trili3 r3;
  EXPECT_EQ(r3.therapie_ok, taFestKombi);
  EXPECT_EQ(r3.therapie_uk, taFestKombi);
  EXPECT_EQ(r3.Status_ok, r3Erfuellt);
  EXPECT_EQ(r3.Status_uk, r3Erfuellt);
  EXPECT_EQ(r3.fu_ok, fu_nein);
  EXPECT_EQ(r3.fu_uk, fu_nein);
  EXPECT_EQ(r3.ersatz_ok, 0);
  EXPECT_EQ(r3.kombi_uk, 0);
  EXPECT_FALSE(r3.kreuzINT_ok);
  EXPECT_FALSE(r3.nix_wkappe_uk);
  EXPECT_TRUE(r3.oxymoron.empty());
  EXPECT_TRUE(r3.aw.empty());
}

TEST(Planung, FrischeSaetzeSindLeer) {
  const Tspanne spanne;
  EXPECT_EQ(spanne.anfang, 0);
  EXPECT_EQ(spanne.ende, 0);
  EXPECT_EQ(spanne.laenge, 0);
  const Tg_ba gba;
  EXPECT_FALSE(gba.orvanunterbrochen);
  EXPECT_EQ(gba.quellerand[32], "");
  EXPECT_EQ(gba.ostrimmi_uk[16], "");
  const Tadresse adresse;
  EXPECT_EQ(adresse.hkp_y1, 0);
  EXPECT_FALSE(adresse.eigenlabor);
  const Tvippvorschlag vipp;
  EXPECT_EQ(vipp.eigen, 0.0L);
}

TEST(Planung, KieferreihenZaehlenBisSechzehn) {
  Tkiefereingabe kiefer;
  kiefer[16] = "K";
  EXPECT_EQ(kiefer.eintraege.back(), "K");
  EXPECT_THROW((void)kiefer[17], std::out_of_range);
  EXPECT_THROW((void)kiefer[0], std::out_of_range);
  Toriginalbefund befund;
  befund[32] = "f";
  EXPECT_EQ(befund.eintraege.back(), "f");
}

// Copies are full copies: a proposal changed after copying the proposals
// leaves the original alone (its caption included).
TEST(Planung, KopienSindUnabhaengig) {
  Tvorschlaege vorschlaege;
  Tkiefervorschlag regel;
  regel.name = "Regelversorgung";
  regel.beschriftung = "Regelversorgung";
  regel.vorschlag[3] = "K";
  vorschlaege.ok.push_back(regel);

  Tvorschlaege kopie = vorschlaege;
  EXPECT_EQ(kopie, vorschlaege);
  kopie.ok[0].vorschlag[3] = "T";
  kopie.ok[0].beschriftung = "Implantatversorgung";
  kopie.ok.push_back(regel);
  EXPECT_EQ(vorschlaege.ok.size(), 1u);
  EXPECT_EQ(vorschlaege.ok[0].vorschlag[3], "K");
  EXPECT_EQ(vorschlaege.ok[0].beschriftung, "Regelversorgung");
  EXPECT_NE(kopie, vorschlaege);
}

}  // namespace
