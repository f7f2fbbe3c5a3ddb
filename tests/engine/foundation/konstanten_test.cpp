// Dated constants: every test sets the clock and points the host folder at a
// fresh temporary folder, where it places the marker files it needs.
#include "engine/foundation/konstanten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hostordner.h"
#include "platform/uhr.h"

namespace {

namespace fs = std::filesystem;
using plattform::Datum;

std::string DatumText(const Datum& d) {
  return std::to_string(d.tag) + "." + std::to_string(d.monat) + "." + std::to_string(d.jahr);
}

class Konstanten : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner_ = fs::path(::testing::TempDir()) / (std::string("konstanten_") + info->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    plattform::HostOrdnerUmleiten(ordner_.string());
  }
  void TearDown() override {
    plattform::HostOrdnerUmleiten("");
    plattform::HeuteZuruecksetzen();
    fs::remove_all(ordner_);
  }
  void MarkerAnlegen(const std::string& name) { std::ofstream(ordner_ / name) << "egal"; }
  void MarkerEntfernen(const std::string& name) { fs::remove(ordner_ / name); }

  fs::path ordner_;
};

// --- FestzuschussBetrag ---

struct BetragFall {
  Datum heute;
  const char* nummer;
  const char* marker;  // empty: none
  long double betrag;
};

TEST_F(Konstanten, FestzuschussBetragNachZeitraumUndMarker) {
  const BetragFall faelle[] = {
      {{2024, 3, 15}, "4.1", "", 901.15L},
      {{2024, 3, 15}, "4.1", "abJanuar2025.txt", 940.91L},
      {{2024, 3, 15}, "4.1", "ABJANUAR2025.TXT", 940.91L},  // found without regard to case
      {{2025, 12, 31}, "4.1", "", 940.91L},
      {{2025, 12, 31}, "4.1", "abJanuar2026.txt", 994.80L},
      {{2026, 1, 1}, "4.1", "", 994.80L},
      {{2026, 1, 1}, "4.1", "abJanuar2026.txt", 994.80L},
      {{2024, 3, 15}, "4.1", "abJanuar2026.txt", 901.15L},
      {{2020, 9, 30}, "1.1", "", 161.95L},
      {{2020, 9, 30}, "1.1", "abOktober2020.txt", 321.35L},
      {{2020, 10, 1}, "1.1", "", 321.35L},
      {{2019, 6, 1}, "6.8.1", "", 0.00L},
      {{2020, 6, 1}, "6.8.1", "", 32.38L},
      // A marker only advances the period that contains today.
      {{2023, 6, 1}, "4.1", "abJanuar2025.txt", 864.71L},
      {{2020, 6, 1}, "1.1", "abJanuar2021.txt", 161.95L},
      {{2020, 11, 1}, "1.1", "abJanuar2021.txt", 332.09L},
      {{2021, 5, 1}, "3.2", "abJanuar2022.txt", 566.23L},
      {{2022, 5, 1}, "3.2", "abJanuar2023.txt", 591.16L},
      {{2023, 5, 1}, "3.2", "abJanuar2024.txt", 616.11L},
      {{2025, 5, 1}, "3.2", "abJanuar2026.txt", 667.91L},
      {{2019, 5, 1}, "3.2", "abOktober2020.txt", 262.09L},
      // The last cell of the table and numbers in the middle.
      {{2014, 3, 31}, "7.7", "", 41.85L},
      {{2017, 6, 1}, "6.10", "", 180.00L},
      {{2025, 1, 1}, "6.4.1", "", 31.57L},
      {{2026, 1, 1}, "6.4.1", "", 33.08L},
      {{2030, 1, 1}, "2.2", "", 1051.84L},
      {{2000, 1, 1}, "1.1", "", 126.61L},
  };
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    if (*f.marker) MarkerAnlegen(f.marker);
    long double betrag = -1.0L;
    EXPECT_TRUE(FestzuschussBetrag(f.nummer, betrag)) << f.nummer;
    EXPECT_EQ(betrag, f.betrag) << f.nummer << " am " << DatumText(f.heute) << " Marker " << f.marker;
    if (*f.marker) MarkerEntfernen(f.marker);
  }
}

// Every period with its first and last day, for one number.
TEST_F(Konstanten, FestzuschussBetragZeitraumgrenzen) {
  struct Fall {
    Datum heute;
    long double betrag;
  };
  const Fall faelle[] = {
      {{2014, 3, 31}, 300.36L},  {{2014, 4, 1}, 319.73L},   {{2014, 12, 31}, 319.73L},
      {{2015, 1, 1}, 319.77L},   {{2015, 12, 31}, 319.77L}, {{2016, 1, 1}, 324.45L},
      {{2016, 3, 31}, 324.45L},  {{2016, 4, 1}, 330.13L},   {{2016, 12, 31}, 330.13L},
      {{2017, 1, 1}, 336.50L},   {{2018, 3, 31}, 336.50L},  {{2018, 4, 1}, 350.95L},
      {{2018, 6, 30}, 350.95L},  {{2018, 7, 1}, 360.03L},   {{2018, 12, 31}, 360.03L},
      {{2019, 1, 1}, 363.46L},   {{2019, 12, 31}, 363.46L}, {{2020, 1, 1}, 374.38L},
      {{2020, 9, 30}, 374.38L},  {{2020, 10, 1}, 742.41L},  {{2020, 12, 31}, 742.41L},
      {{2021, 1, 1}, 767.67L},   {{2021, 12, 31}, 767.67L}, {{2022, 1, 1}, 785.23L},
      {{2022, 12, 31}, 785.23L}, {{2023, 1, 1}, 811.74L},   {{2023, 12, 31}, 811.74L},
      {{2024, 1, 1}, 845.99L},   {{2024, 12, 31}, 845.99L}, {{2025, 1, 1}, 883.29L},
      {{2025, 12, 31}, 883.29L}, {{2026, 1, 1}, 921.60L},
  };
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    long double betrag = 0.0L;
    ASSERT_TRUE(FestzuschussBetrag("2.1", betrag));
    EXPECT_EQ(betrag, f.betrag) << "2.1 am " << DatumText(f.heute);
  }
}

TEST_F(Konstanten, FestzuschussBetragUnbekannteNummer) {
  plattform::HeuteSetzen({2024, 3, 15});
  for (const char* nummer : {"7.8", "", "1", "1.10", "6.8.2", " 1.1", "1.1 ", "x"}) {
    long double betrag = 12.34L;
    EXPECT_FALSE(FestzuschussBetrag(nummer, betrag)) << '"' << nummer << '"';
    EXPECT_EQ(betrag, 12.34L) << '"' << nummer << '"';
  }
}

TEST_F(Konstanten, FestzuschussNummernInIhrerOrdnung) {
  const auto& nummern = FestzuschussNummern();
  ASSERT_EQ(nummern.size(), 48u);
  EXPECT_EQ(nummern.front(), "1.1");
  EXPECT_EQ(nummern[27], "6.0");
  EXPECT_EQ(nummern[32], "6.4.1");
  EXPECT_EQ(nummern[38], "6.8.1");
  EXPECT_EQ(nummern[40], "6.10");
  EXPECT_EQ(nummern.back(), "7.7");
  // Every listed number has an amount in every period.
  plattform::HeuteSetzen({2024, 3, 15});
  for (const auto& n : nummern) {
    long double betrag = -1.0L;
    EXPECT_TRUE(FestzuschussBetrag(n, betrag)) << n;
    EXPECT_GT(betrag, 0.0L) << n;
  }
}

// The sum in cents of the 48 amounts of each period, P1 to P17, guards the
// compiled-in table against edits; each amount must hold its cent exactly.
TEST_F(Konstanten, FestzuschussSummenJeZeitraum) {
  struct Fall {
    Datum heute;
    long long cent;
  };
  const Fall faelle[] = {
      {{2026, 1, 1}, 2051394}, {{2025, 1, 1}, 1951350}, {{2024, 1, 1}, 1868887}, {{2023, 1, 1}, 1793294}, {{2022, 1, 1}, 1731714},
      {{2021, 1, 1}, 1693068}, {{2020, 10, 1}, 1633361}, {{2020, 1, 1}, 825682}, {{2019, 1, 1}, 798495},
      {{2018, 7, 1}, 789334},  {{2018, 4, 1}, 773937},   {{2017, 1, 1}, 717869}, {{2016, 4, 1}, 704266},
      {{2016, 1, 1}, 688784},  {{2015, 1, 1}, 680814},   {{2014, 4, 1}, 678526}, {{2014, 3, 31}, 640091},
  };
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    long long summe = 0;
    for (const auto& n : FestzuschussNummern()) {
      long double betrag = 0.0L;
      ASSERT_TRUE(FestzuschussBetrag(n, betrag)) << n;
      const long long cent = std::llround(betrag * 100.0L);
      EXPECT_EQ(static_cast<long double>(cent) / 100.0L, betrag) << n << " am " << DatumText(f.heute);
      summe += cent;
    }
    EXPECT_EQ(summe, f.cent) << DatumText(f.heute);
  }
}

// A marker placed or removed while the program runs counts at once.
TEST_F(Konstanten, MarkerWirdJedesMalNeuGeprueft) {
  plattform::HeuteSetzen({2024, 3, 15});
  long double betrag = 0.0L;
  ASSERT_TRUE(FestzuschussBetrag("4.1", betrag));
  EXPECT_EQ(betrag, 901.15L);
  MarkerAnlegen("abJanuar2025.txt");
  ASSERT_TRUE(FestzuschussBetrag("4.1", betrag));
  EXPECT_EQ(betrag, 940.91L);
  MarkerEntfernen("abJanuar2025.txt");
  ASSERT_TRUE(FestzuschussBetrag("4.1", betrag));
  EXPECT_EQ(betrag, 901.15L);
}

TEST_F(Konstanten, OrdnerMitMarkernamenZaehltNicht) {
  plattform::HeuteSetzen({2024, 3, 15});
  fs::create_directories(ordner_ / "abJanuar2025.txt");
  EXPECT_FALSE(MarkerVorhanden("abJanuar2025.txt"));
  EXPECT_TRUE(VorJanuar2025());
}

TEST_F(Konstanten, FehlenderHostordnerHeisstKeinMarker) {
  plattform::HostOrdnerUmleiten((ordner_ / "gibt_es_nicht").string());
  plattform::HeuteSetzen({2024, 3, 15});
  EXPECT_FALSE(MarkerVorhanden("abJanuar2025.txt"));
  long double betrag = 0.0L;
  ASSERT_TRUE(FestzuschussBetrag("4.1", betrag));
  EXPECT_EQ(betrag, 901.15L);
}

// --- Point value ---

TEST_F(Konstanten, PunktwertZENachDatum) {
  struct Fall {
    Datum heute;
    const char* marker;
    long double wert;
  };
  const Fall faelle[] = {
      {{2006, 3, 31}, "", 0.7143L},  {{2006, 4, 1}, "", 0.7235L},   {{2006, 12, 31}, "", 0.7235L},
      {{2007, 1, 1}, "", 0.7316L},   {{2009, 4, 1}, "", 0.7454L},   {{2010, 1, 1}, "", 0.7533L},
      {{2011, 1, 1}, "", 0.7620L},   {{2012, 1, 1}, "", 0.7771L},   {{2014, 3, 31}, "", 0.7771L},
      {{2014, 4, 1}, "", 0.8490L},   {{2015, 1, 1}, "", 0.8358L},   {{2016, 1, 1}, "", 0.8605L},
      {{2016, 4, 1}, "", 0.8605L},   {{2017, 1, 1}, "", 0.8820L},   {{2018, 4, 1}, "", 0.8820L},
      {{2018, 7, 1}, "", 0.9296L},   {{2019, 1, 1}, "", 0.9297L},   {{2020, 1, 1}, "", 0.9576L},
      {{2020, 10, 1}, "", 0.9576L},  {{2021, 1, 1}, "", 0.9818L},   {{2022, 1, 1}, "", 1.0043L},
      {{2023, 1, 1}, "", 1.0389L},   {{2024, 1, 1}, "", 1.0827L},   {{2024, 12, 31}, "", 1.0827L},
      {{2025, 1, 1}, "", 1.1304L},   {{2025, 12, 31}, "", 1.1304L}, {{2026, 1, 1}, "", 1.1844L},
      {{2040, 1, 1}, "", 1.1844L},
      // No step on 1.10.2020, whatever the marker.
      {{2020, 9, 30}, "abOktober2020.txt", 0.9576L},
      {{2020, 11, 1}, "abJanuar2021.txt", 0.9818L},
      {{2024, 3, 15}, "abJanuar2025.txt", 1.1304L},
      {{2023, 3, 15}, "abJanuar2024.txt", 1.0827L},
      {{2019, 3, 15}, "abJanuar2025.txt", 0.9297L},
      {{2025, 12, 31}, "abJanuar2026.txt", 1.1844L},
      {{2024, 12, 31}, "abJanuar2026.txt", 1.0827L},
  };
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    if (*f.marker) MarkerAnlegen(f.marker);
    EXPECT_EQ(PunktwertZENachDatum(), f.wert) << DatumText(f.heute) << " Marker " << f.marker;
    if (*f.marker) MarkerEntfernen(f.marker);
  }
}

// --- BEMA ---

TEST_F(Konstanten, BemaPunkte) {
  struct Fall {
    const char* nummer;
    std::int32_t punkte;
  };
  const Fall faelle[] = {
      {"7b", 19},    {"7B", 19},     {"98ak", 29},  {"98AK", 29},  {"98h/1", 29}, {"98H/2", 50},
      {"91d/2", 95}, {"91d", 190},   {"24ci", 7},   {"24c", 7},    {"93a", 240},  {"93b", 335},
      {"100fi", 81}, {"100FI", 81},  {"21", 28},    {"19i", 19},   {"20c", 187},  {"90", 154},
      {"89", 16},    {"97bi", 290},  {"99a", 19},   {"100ai", 30}, {"95d", 18},   {"98g", 44},
  };
  for (const auto& f : faelle) {
    std::int32_t punkte = -1;
    EXPECT_TRUE(BemaPunkte(f.nummer, punkte)) << f.nummer;
    EXPECT_EQ(punkte, f.punkte) << f.nummer;
  }
  for (const char* nummer : {"12", "", "01", "7", "98", "98ak ", "100g", "91d/3"}) {
    std::int32_t punkte = 4711;
    EXPECT_FALSE(BemaPunkte(nummer, punkte)) << '"' << nummer << '"';
    EXPECT_EQ(punkte, 4711) << '"' << nummer << '"';
  }
}

TEST_F(Konstanten, IstBemaZusatznummer) {
  for (const char* n : {"24c", "24C", "95d", "95D", "24ci", "24CI"}) EXPECT_TRUE(IstBemaZusatznummer(n)) << n;
  for (const char* n : {"24", "24b", "95di", "95", "", "24c "}) EXPECT_FALSE(IstBemaZusatznummer(n)) << n;
}

// --- Period tests ---

TEST_F(Konstanten, Zeitraumtests) {
  struct Fall {
    const char* name;
    bool (*test)();
    Datum stichtag;
  };
  const Fall faelle[] = {
      {"VorJanuar2007", VorJanuar2007, {2007, 1, 1}}, {"VorApril2009", VorApril2009, {2009, 4, 1}},
      {"VorJanuar2010", VorJanuar2010, {2010, 1, 1}}, {"VorJanuar2011", VorJanuar2011, {2011, 1, 1}},
      {"VorJanuar2012", VorJanuar2012, {2012, 1, 1}}, {"VorApril2014", VorApril2014, {2014, 4, 1}},
      {"VorJanuar2015", VorJanuar2015, {2015, 1, 1}}, {"VorJanuar2016", VorJanuar2016, {2016, 1, 1}},
      {"VorApril2016", VorApril2016, {2016, 4, 1}},   {"VorJanuar2017", VorJanuar2017, {2017, 1, 1}},
      {"VorApril2018", VorApril2018, {2018, 4, 1}},   {"VorJuli2018", VorJuli2018, {2018, 7, 1}},
      {"VorJanuar2019", VorJanuar2019, {2019, 1, 1}}, {"VorJanuar2020", VorJanuar2020, {2020, 1, 1}},
      {"VorOktober2020", VorOktober2020, {2020, 10, 1}}, {"VorJanuar2021", VorJanuar2021, {2021, 1, 1}},
      {"VorJanuar2022", VorJanuar2022, {2022, 1, 1}}, {"VorJanuar2023", VorJanuar2023, {2023, 1, 1}},
      {"VorJanuar2024", VorJanuar2024, {2024, 1, 1}}, {"VorJanuar2025", VorJanuar2025, {2025, 1, 1}},
      {"VorJanuar2026", VorJanuar2026, {2026, 1, 1}},
  };
  for (const auto& f : faelle) {
    const long tag = plattform::TagesNummer(f.stichtag);
    plattform::HeuteSetzen(plattform::AusTagesNummer(tag - 1));
    EXPECT_TRUE(f.test()) << f.name << " am Vortag";
    plattform::HeuteSetzen(f.stichtag);
    EXPECT_FALSE(f.test()) << f.name << " am Stichtag";
  }
}

TEST_F(Konstanten, ZeitraumtestsMitMarker) {
  struct Fall {
    const char* name;
    bool (*test)();
    const char* marker;
    Datum heute;  // a day before the change
  };
  const Fall faelle[] = {
      {"VorOktober2020", VorOktober2020, "abOktober2020.txt", {2020, 9, 30}},
      {"VorJanuar2021", VorJanuar2021, "abJanuar2021.txt", {2020, 12, 31}},
      {"VorJanuar2022", VorJanuar2022, "abJanuar2022.txt", {2021, 12, 31}},
      {"VorJanuar2023", VorJanuar2023, "abJanuar2023.txt", {2022, 12, 31}},
      {"VorJanuar2024", VorJanuar2024, "abJanuar2024.txt", {2023, 12, 31}},
      {"VorJanuar2025", VorJanuar2025, "AbJanuar2025.TXT", {2024, 12, 31}},
      {"VorJanuar2026", VorJanuar2026, "abJanuar2026.txt", {2025, 12, 31}},
  };
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    EXPECT_TRUE(f.test()) << f.name << " ohne Marker";
    MarkerAnlegen(f.marker);
    EXPECT_FALSE(f.test()) << f.name << " mit " << f.marker;
    MarkerEntfernen(f.marker);
  }
}

TEST_F(Konstanten, AbOktober2020IstDieVerneinung) {
  plattform::HeuteSetzen({2020, 9, 30});
  EXPECT_FALSE(AbOktober2020());
  MarkerAnlegen("abOktober2020.txt");
  EXPECT_TRUE(AbOktober2020());
  MarkerEntfernen("abOktober2020.txt");
  plattform::HeuteSetzen({2020, 10, 1});
  EXPECT_TRUE(AbOktober2020());
}

TEST_F(Konstanten, HeuteAusUmgebungsvariable) {
  plattform::HeuteZuruecksetzen();
  ::setenv("PLAVO_HEUTE", "2020-09-30", 1);
  long double betrag = 0.0L;
  EXPECT_TRUE(FestzuschussBetrag("1.1", betrag));
  EXPECT_EQ(betrag, 161.95L);
  ::setenv("PLAVO_HEUTE", "2020-10-01", 1);
  EXPECT_TRUE(FestzuschussBetrag("1.1", betrag));
  EXPECT_EQ(betrag, 321.35L);
  ::unsetenv("PLAVO_HEUTE");
}

// --- Per-jaw list operations ---

TEST_F(Konstanten, PositionSpiegeln) {
  EXPECT_EQ(PositionSpiegeln(true, Kieferposition(1)), 1);
  EXPECT_EQ(PositionSpiegeln(true, Kieferposition(16)), 16);
  EXPECT_EQ(PositionSpiegeln(false, Kieferposition(1)), 32);
  EXPECT_EQ(PositionSpiegeln(false, Kieferposition(8)), 25);
  EXPECT_EQ(PositionSpiegeln(false, Kieferposition(16)), 17);
}

std::string Nummeriert(int anzahl) {
  std::string text;
  for (int i = 1; i <= anzahl; ++i) text += (i > 1 ? ",a" : "a") + std::to_string(i);
  return text;
}

TEST_F(Konstanten, KieferreiheTeilen) {
  Tkiefereingabe ok;
  Tkiefereingabe uk;
  KieferreiheTeilen(Nummeriert(40), true, ok);
  KieferreiheTeilen(Nummeriert(40), false, uk);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(ok[k], "a" + std::to_string(k)) << "OK " << k;
    EXPECT_EQ(uk[k], "a" + std::to_string(33 - k)) << "UK " << k;
  }
  // Fewer than 32 items leave the array as it was.
  Tkiefereingabe alt;
  for (int k = 1; k <= 16; ++k) alt[k] = "x";
  Tkiefereingabe kiefer = alt;
  KieferreiheTeilen(Nummeriert(31), true, kiefer);
  EXPECT_EQ(kiefer, alt);
  KieferreiheTeilen("", false, kiefer);
  EXPECT_EQ(kiefer, alt);
  // Blanks inside items are kept.
  KieferreiheTeilen("a b," + Nummeriert(31), true, kiefer);
  EXPECT_EQ(kiefer[1], "a b");
}

TEST_F(Konstanten, KieferreiheIstLeerUndEnthaelt) {
  Tkiefereingabe kiefer;
  EXPECT_TRUE(KieferreiheIstLeer(kiefer));
  kiefer[1] = ".";
  kiefer[2] = "+";
  kiefer[3] = " \t";
  EXPECT_TRUE(KieferreiheIstLeer(kiefer));
  kiefer[16] = "K";
  EXPECT_FALSE(KieferreiheIstLeer(kiefer));
  EXPECT_TRUE(KieferreiheEnthaelt(kiefer, "k"));
  EXPECT_TRUE(KieferreiheEnthaelt(kiefer, "K"));
  EXPECT_FALSE(KieferreiheEnthaelt(kiefer, "KB"));
  EXPECT_TRUE(KieferreiheEnthaelt(kiefer, "+"));
}

TEST_F(Konstanten, ZahnreiheAus33Zeilen) {
  std::vector<std::string> liste(33);
  liste[0] = "kopf";
  liste[1] = "f";
  liste[32] = "ww";
  liste[5] = " ";
  std::string erwartet = "f";
  for (int i = 2; i <= 31; ++i) erwartet += ",.";
  erwartet += ",ww";
  EXPECT_EQ(ZahnreiheAus33Zeilen(liste, '.'), erwartet);
  EXPECT_EQ(ZahnreiheAus33Zeilen(std::vector<std::string>(32, "x"), '.'), "");
  EXPECT_EQ(ZahnreiheAus33Zeilen(std::vector<std::string>(34, "x"), '.'), "");
  EXPECT_EQ(ZahnreiheAus33Zeilen({}, '+'), "");
}

TEST_F(Konstanten, SKuerzelEntfernen) {
  const std::pair<const char*, const char*> faelle[] = {
      {"SBV", "BV"}, {"SBM", "BM"}, {"SB", "B"},   {"SE", "E"},   {"SEO", "EO"}, {"SO", "SR"},
      {"SKP", "KP"}, {"sb", "sb"},  {"Se", "Se"},  {"K", "K"},    {"", ""},      {"SR", "SR"},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(SKuerzelEntfernen(ein), aus) << ein;
}

TEST_F(Konstanten, ZahnreiheOhneS) {
  std::string ein = "SBV,SO,sb,+,";
  std::string aus = "BV,SR,sb,+,+";
  for (int i = 6; i <= 32; ++i) {
    ein += ",SE";
    aus += ",E";
  }
  EXPECT_EQ(ZahnreiheOhneS(ein), aus);
  std::string leer = "+";
  for (int i = 2; i <= 32; ++i) leer += ",+";
  EXPECT_EQ(ZahnreiheOhneS("SB,SE"), leer);
}

TEST_F(Konstanten, SKuerzelSetzen) {
  struct Fall {
    const char* code;
    const char* befund;
    const char* aus;
  };
  const Fall faelle[] = {
      {"E", "sw", "SE"},   {"E", "Fi", "SE"},  {"E", "f", "E"},     {"e", "sw", "e"},
      {"EO", "s", "SEO"},  {"B", "SW", "SB"},  {"BV", "sk", "SBV"}, {"BM", "fi", "SBM"},
      {"SR", "sw", "SO"},  {"KP", "sw", "KP"}, {"K", "sw", "K"},    {"B", "", "B"},
      {"B", "fix", "B"},   {"B", " sw", "B"},  {"SE", "sw", "SE"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(SKuerzelSetzen(f.code, f.befund), f.aus) << f.code << " bei " << f.befund;
  }
}

TEST_F(Konstanten, ModusStattZ905) { EXPECT_STREQ(kModusStattZ905, "3"); }

}  // namespace

// The per-tooth splits read the items in place; they give what splitting the
// whole text into strings first gave, for texts with quotes, "^", blanks,
// separators and too few or too many items.
TEST(Zahnreihentexte, TeilenWieUeberKommaTextTeilen) {
  const std::vector<std::string> stuecke = {"SBV", "\"S\"\"O\"", "a^b", " SE ", "", "\t", "\"x,y\"", "SKP"};
  std::vector<std::string> texte;
  for (int anzahl : {1, 31, 32, 33, 40}) {
    for (std::size_t versatz = 0; versatz < stuecke.size(); ++versatz) {
      std::string text;
      for (int i = 0; i < anzahl; ++i) {
        if (i > 0) text += ',';
        text += stuecke[(versatz + static_cast<std::size_t>(i) * (versatz + 1)) % stuecke.size()];
      }
      texte.push_back(text);
    }
  }
  texte.push_back(std::string(63, ','));
  texte.push_back("");
  // Texts whose items are all blank ("", "+", ".", blanks around them, quoted
  // or not) but one, at each place.
  const std::vector<std::string> leere = {"+", ".", " + ", "\" . \"", "", "\t"};
  for (int anders = 0; anders <= 32; ++anders) {
    std::string text;
    for (int i = 0; i < 32; ++i) {
      if (i > 0) text += ',';
      text += i == anders ? std::string("K") : leere[static_cast<std::size_t>(i) % leere.size()];
    }
    texte.push_back(text);
  }
  for (const auto& text : texte) {
    const Ttextfeld felder = KommaTextTeilen(text);
    const bool genug = felder.size() >= 32;

    Tplan soll;
    Tplan ist;
    for (int p = 1; p <= 32; ++p) soll[p] = ist[p] = "alt" + std::to_string(p);
    if (genug) {
      for (int p = 1; p <= 32; ++p) soll[p] = felder[static_cast<std::size_t>(p - 1)];
    }
    ZahnreiheTeilen(text, ist);
    EXPECT_EQ(ist, soll) << "[" << text << "]";
    EXPECT_EQ(ZahnreiheTextIstLeer(text), ZahnreiheIstLeer(ZahnreiheGeteilt(text))) << "[" << text << "]";

    for (bool oberkiefer : {true, false}) {
      Tkiefereingabe sollKiefer;
      Tkiefereingabe istKiefer;
      for (int k = 1; k <= 16; ++k) {
        sollKiefer[k] = istKiefer[k] = "alt";
        if (genug) sollKiefer[k] = soll[PositionSpiegeln(oberkiefer, Kieferposition(k))];
      }
      KieferreiheTeilen(text, oberkiefer, istKiefer);
      EXPECT_EQ(istKiefer, sollKiefer) << "[" << text << "] " << oberkiefer;
    }

    Tplan ohneS;
    if (genug) {
      for (int p = 1; p <= 32; ++p) ohneS[p] = SKuerzelEntfernen(felder[static_cast<std::size_t>(p - 1)]);
    }
    EXPECT_EQ(ZahnreiheOhneS(text), ZahnreiheVerbinden(ohneS, '+')) << "[" << text << "]";
  }
}
