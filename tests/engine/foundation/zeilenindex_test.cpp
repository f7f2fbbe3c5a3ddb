// Tests of the indexed line lookups: on real compiled-in catalogues each
// lookup must give the line a walk over the lines gives, for every key the
// files hold (first pieces and inner pieces, in other case), for absent keys
// and for keys holding the separator; an unknown file gives 0.
#include "engine/foundation/zeilenindex.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/motorzustand.h"
#include "platform/kollation.h"

namespace {

// The walk the index stands in for.
int AnfangGelaufen(std::string_view datei, std::string_view schluessel, char trenner, bool ohneFall) {
  const auto zeilen = EingebetteteDatei(datei);
  const std::string muster = std::string(schluessel) + trenner;
  for (std::size_t k = 1; k < zeilen.size(); ++k) {
    if (ohneFall ? plattform::BeginntMitOhneFall(zeilen[k], muster) : plattform::BeginntMit(zeilen[k], muster))
      return static_cast<int>(k);
  }
  return 0;
}

int InnenGelaufen(std::string_view datei, std::string_view schluessel, char trenner, bool ohneFall) {
  const auto zeilen = EingebetteteDatei(datei);
  const std::string muster = trenner + std::string(schluessel) + trenner;
  for (std::size_t k = 1; k < zeilen.size(); ++k) {
    if (ohneFall ? plattform::EnthaeltOhneFall(zeilen[k], muster) : plattform::Enthaelt(zeilen[k], muster))
      return static_cast<int>(k);
  }
  return 0;
}

// Keys to try on a file: every piece of every line between separators, each
// also in upper and lower case, and a few that are in no line.
std::set<std::string> Schluessel(std::string_view datei, char trenner) {
  std::set<std::string> alle = {"", "gibtesnicht", "ZZZ", " ", std::string(1, trenner) + "x",
                                "a" + std::string(1, trenner) + "b"};
  for (std::string_view zeile : EingebetteteDatei(datei)) {
    std::size_t anfang = 0;
    for (;;) {
      const std::size_t ende = zeile.find(trenner, anfang);
      const std::string stueck(zeile.substr(anfang, ende == std::string_view::npos ? ende : ende - anfang));
      alle.insert(stueck);
      alle.insert(plattform::Gross(stueck));
      alle.insert(plattform::Klein(stueck));
      if (ende == std::string_view::npos) break;
      anfang = ende + 1;
    }
    // Two pieces with the separator between them, from the line's start.
    const std::size_t erstes = zeile.find(trenner);
    if (erstes != std::string_view::npos) {
      const std::size_t zweites = zeile.find(trenner, erstes + 1);
      if (zweites != std::string_view::npos) alle.insert(std::string(zeile.substr(0, zweites)));
    }
  }
  return alle;
}

TEST(Zeilenindex, GibtDieZeileDesDurchlaufs) {
  struct Fall {
    std::string_view datei;
    char trenner;
  };
  const Fall faelle[] = {
      {"engine/katalog/bema.csv", ';'},
      {"engine/katalog/goae.csv", ';'},
      {"engine/katalog/gebuehren.csv", ','},
  };
  MotorzustandZuruecksetzen();
  for (const Fall& f : faelle) {
    ASSERT_GT(EingebetteteDatei(f.datei).size(), 100u) << f.datei;
    for (const std::string& s : Schluessel(f.datei, f.trenner)) {
      for (const bool ohneFall : {false, true}) {
        EXPECT_EQ(ZeileMitAnfang(f.datei, s, f.trenner, ohneFall), AnfangGelaufen(f.datei, s, f.trenner, ohneFall))
            << f.datei << " [" << s << "] ohneFall " << ohneFall;
        EXPECT_EQ(ZeileMitInnenfeld(f.datei, s, f.trenner, ohneFall), InnenGelaufen(f.datei, s, f.trenner, ohneFall))
            << f.datei << " [" << s << "] ohneFall " << ohneFall;
      }
    }
  }
}

TEST(Zeilenindex, BekannteZeilen) {
  MotorzustandZuruecksetzen();
  // BEMA 01 by its number and by its short code; the header line never.
  const int nr01 = ZeileMitAnfang("engine/katalog/bema.csv", "01", ';', true);
  ASSERT_GT(nr01, 0);
  EXPECT_TRUE(EingebetteteDatei("engine/katalog/bema.csv")[static_cast<std::size_t>(nr01)].starts_with("01;"));
  const std::string_view kopf = EingebetteteDatei("engine/katalog/bema.csv")[0];
  EXPECT_EQ(ZeileMitAnfang("engine/katalog/bema.csv", kopf.substr(0, kopf.find(';')), ';', true), 0) << kopf;
  // The full crown (2012 number 2210) in the fee-position list, exactly only.
  EXPECT_GT(ZeileMitAnfang("engine/katalog/gebuehren.csv", "gon_221", ',', false), 0);
  EXPECT_EQ(ZeileMitAnfang("engine/katalog/gebuehren.csv", "GON_221", ',', false), 0);
  EXPECT_EQ(ZeileMitAnfang("engine/katalog/gebuehren.csv", "GON_221", ',', true),
            ZeileMitAnfang("engine/katalog/gebuehren.csv", "gon_221", ',', false));
}

TEST(Zeilenindex, UnbekannteDateiUndZuruecksetzen) {
  MotorzustandZuruecksetzen();
  EXPECT_EQ(ZeileMitAnfang("engine/katalog/gibtesnicht.csv", "01", ';', true), 0);
  EXPECT_EQ(ZeileMitInnenfeld("engine/katalog/gibtesnicht.csv", "01", ';', true), 0);
  EXPECT_GT(ZeileMitAnfang("engine/katalog/bema.csv", "01", ';', true), 0);
  EXPECT_FALSE(Motorzustand().zeilenindizes.empty());
  MotorzustandZuruecksetzen();
  EXPECT_TRUE(Motorzustand().zeilenindizes.empty());
  EXPECT_GT(ZeileMitAnfang("engine/katalog/bema.csv", "01", ';', true), 0);
}

}  // namespace
