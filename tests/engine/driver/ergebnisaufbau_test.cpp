/*
 * Tests amount formatting and the helpers that build the subsidy and alternative rows.
 * CentAufrunden and BetragMitPunkt turn long double amounts into two-decimal text with a point.
 * Bonuswert depends on the date set through plattform::HeuteSetzen, and FestzuschussZeilenBilden
 * fills display rows and price records side by side. The fixture resets engine-wide state and the
 * clock, because the mode text and the date persist between tests.
 */
#include "engine/driver/ergebnisaufbau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/driver/alternativzeilen.h"
#include "engine/driver/fallakte.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"

namespace {

class Ergebnisaufbau : public ::testing::Test {
 protected:
  // Resetting before and after keeps a mode or state left by another test from leaking in or out.
  void SetUp() override { MotorzustandZuruecksetzen(); }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
  }
};

// 12.345 becomes 12.35, while 12.344 and 12.3448 both stay at 12.34.
TEST(Centrundung, AbNeunundvierzigHundertstelCentAufwaerts) {
  EXPECT_EQ(BetragMitPunkt(CentAufrunden(12.345L)), "12.35");
  EXPECT_EQ(BetragMitPunkt(CentAufrunden(12.344L)), "12.34");
  EXPECT_EQ(BetragMitPunkt(CentAufrunden(12.3448L)), "12.34");
}

TEST(Betragstext, ZweiStellenMitPunkt) {
  EXPECT_EQ(BetragMitPunkt(883.29L), "883.29");
  EXPECT_EQ(BetragMitPunkt(0.0L), "0.00");
  EXPECT_EQ(BetragMitPunkt(1234567.5L), "1234567.50");
  EXPECT_EQ(BetragMitPunkt(-3.1L), "-3.10");
}

TEST(Betragstext, WieDieFormatierteAusgabe) {
  // The text agrees with the C library's "%lld.%02lld" of the whole cents
  // across signs, roundings, carries into the euros and large amounts.
  const long double werte[] = {0.0L,    0.004L,  -0.004L, 0.005L,  0.01L,     0.099L,         0.995L,
                               -0.995L, 9.999L,  10.0L,   99.995L, -123.456L, 100000000.01L, 9.2e15L,
                               -7.05L,  1e-30L,  0.5L,    12.3449L};
  for (const long double wert : werte) {
    // The reference rounds the magnitude to whole cents, and prints a minus only when the cents
    // are non-zero. For example, -0.004 gives 0 cents and "0.00", 9.999 gives 1000 cents and
    // "10.00" with a carry into the euros, and -123.456 gives 12346 cents and "-123.46".
    const long double cent = std::round(std::fabs(wert) * 100.0L);
    const long long ganz = static_cast<long long>(cent);
    char erwartet[48];
    std::snprintf(erwartet, sizeof erwartet, "%s%lld.%02lld", wert < 0 && ganz != 0 ? "-" : "", ganz / 100,
                  ganz % 100);
    EXPECT_EQ(BetragMitPunkt(wert), erwartet) << static_cast<double>(wert);
  }
  // Infinity and amounts too large for the cent range both format as "0.00".
  EXPECT_EQ(BetragMitPunkt(std::numeric_limits<long double>::infinity()), "0.00");
  EXPECT_EQ(BetragMitPunkt(1e30L), "0.00");
}

TEST_F(Ergebnisaufbau, BonuswertJeZeitraum) {
  struct Fall {
    plattform::Datum heute;
    long double betrag;
    int bonus;
    const char* wert;
  };
  const Fall faelle[] = {
      // From 1.10.2020 the subsidy is 60, 70 or 75 % or the whole amount.
      {{2021, 1, 1}, 100.0L, 0, "60.00"},
      {{2021, 1, 1}, 100.0L, 20, "70.00"},
      {{2021, 1, 1}, 100.0L, 30, "75.00"},
      {{2021, 1, 1}, 100.0L, 100, "100.00"},
      {{2021, 1, 1}, 100.0L, 1, "70.00"},
      {{2021, 1, 1}, 100.0L, 2, "75.00"},
      // Before, the bonus adds to the amount.
      {{2019, 6, 1}, 389.76L, 30, "506.69"},
      {{2019, 6, 1}, 389.76L, 20, "467.71"},
      {{2019, 6, 1}, 389.76L, 100, "779.52"},
      // The words 1 and 2 are the 20 % and the 30 % step in either period.
      {{2019, 6, 1}, 389.76L, 1, "467.71"},
      {{2019, 6, 1}, 389.76L, 2, "506.69"},
      {{2019, 5, 1}, 157.23L, 2, "204.40"},
      {{2019, 6, 1}, 389.76L, 0, "389.76"},
      // 1.5 in 2015 with 30 %: 88.85 × 1.3 = 115.505 goes up, as the
      // published table has it.
      {{2015, 6, 1}, 88.85L, 30, "115.51"},
  };
  // Each case sets the date before calling Bonuswert, so the period is chosen by that date alone.
  // For example, 389.76 × 1.2 = 467.712 gives 467.71, and 157.23 × 1.3 = 204.399 gives 204.40.
  for (const Fall& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    EXPECT_EQ(BetragMitPunkt(Bonuswert(f.betrag, f.bonus)), f.wert) << f.heute.jahr << " " << f.bonus;
  }
}

TEST_F(Ergebnisaufbau, ZuschusszeilenMitBetragUndText) {
  plattform::HeuteSetzen({2025, 3, 1});
  // Each entry holds a number, a region text, a tooth text and a count. The region becomes the
  // row's zahn and the price record's region.
  const TFestzuschuss liste = {{"2.1", "45-47", "45 46 47", 1}, {"1.1", "16,26", "16 26", 2}, {"9.9", "11", "11", 1}};
  tFEZU zeilen;
  tfez preise;
  FestzuschussZeilenBilden(liste, false, 30, false, zeilen, preise);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0].zahn, "45-47");
  EXPECT_EQ(zeilen[0].anzahl, "1");
  EXPECT_EQ(zeilen[0].nummer, "2.1");
  // The rate text reflects the 30 bonus for the set date.
  EXPECT_EQ(zeilen[0].satz, "662.47");  // 883.29 × 0.75
  EXPECT_EQ(zeilen[0].blabla, "Br\xFC" "cke, 1 fehlender Zahn");
  EXPECT_EQ(zeilen[1].anzahl, "2");
  EXPECT_EQ(zeilen[1].blabla, "Krone");
  // A number without an amount: no rate, counted 0.
  EXPECT_EQ(zeilen[2].satz, "");
  ASSERT_EQ(preise.size(), 3u);
  EXPECT_EQ(preise[0].betrag, 883.29L);
  EXPECT_EQ(BetragMitPunkt(preise[0].bonusbetrag), "662.47");
  EXPECT_EQ(preise[1].region, "16,26");
  // An unknown number still gets a price record, with both amounts at zero.
  EXPECT_EQ(preise[2].betrag, 0.0L);
  EXPECT_EQ(preise[2].bonusbetrag, 0.0L);

  // Under the association's basis the rate is the amount itself.
  zeilen.clear();
  preise.clear();
  // With the fifth argument true, the row shows the plain amount, while the price record still
  // carries the bonus amount.
  FestzuschussZeilenBilden(liste, false, 30, true, zeilen, preise);
  EXPECT_EQ(zeilen[0].satz, "883.29");
  EXPECT_EQ(BetragMitPunkt(preise[0].bonusbetrag), "662.47");

  // The engine-wide mode text left by an earlier request does not decide it.
  ModusSetzen("Orvan");
  zeilen.clear();
  preise.clear();
  FestzuschussZeilenBilden(liste, false, 30, false, zeilen, preise);
  EXPECT_EQ(zeilen[0].satz, "662.47");

  // A private plan, or an empty list, gives no rows.
  zeilen.clear();
  preise.clear();
  // Both calls append into the cleared containers, so the emptiness proves that neither the
  // private flag nor the empty list adds anything.
  FestzuschussZeilenBilden(liste, true, 30, false, zeilen, preise);
  FestzuschussZeilenBilden({}, false, 30, false, zeilen, preise);
  EXPECT_TRUE(zeilen.empty());
  EXPECT_TRUE(preise.empty());
}

TEST(Alternativzeilen, LeereUndDoppelteVorschlaegeFallenWeg) {
  Tvorschlag v(4);
  v[0].name = "Regelversorgung";
  v[0].beschriftung = "Standardversorgung";
  v[0].vorschlag[2] = "K";
  v[0].vorschlag[3] = "B";
  v[0].vorschlag[4] = "K";
  v[1].name = "Leer";
  v[1].vorschlag[5] = "+";
  v[2].name = "Gleich";
  v[2].vorschlag[2] = "k";
  v[2].vorschlag[3] = "b";
  v[2].vorschlag[4] = "k";
  v[3].name = "Voll";
  v[3].vorschlag[2] = "KM";
  // The output list is replaced, not appended to: the "alt" row is gone afterwards.
  tALT zeilen = {{"alt", "", ""}};
  AlternativenZeilenBilden(v, zeilen);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].name, "Regelversorgung");
  EXPECT_EQ(zeilen[0].beschriftung, "Standardversorgung");
  // The sixteen entries, indices 1 to 16, are joined by commas, with "+" for an empty entry.
  // "Leer", holding only "+", counts as empty. "Gleich" differs from the first proposal only in
  // letter case, so it is dropped as a duplicate despite its different name.
  EXPECT_EQ(zeilen[0].therapie16, "+,K,B,K,+,+,+,+,+,+,+,+,+,+,+,+");
  EXPECT_EQ(zeilen[1].therapie16, "+,KM,+,+,+,+,+,+,+,+,+,+,+,+,+,+");
}

}  // namespace
