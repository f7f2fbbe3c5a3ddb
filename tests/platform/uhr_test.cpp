#include "platform/uhr.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/hostordner.h"
#include "platform/olestring.h"

namespace {

TEST(Uhr, PlavoHeuteSetztDasDatum) {
  plattform::HeuteZuruecksetzen();
  setenv("PLAVO_HEUTE", "2024-03-15", 1);
  EXPECT_EQ(plattform::Heute(), (plattform::Datum{2024, 3, 15}));
  setenv("PLAVO_HEUTE", "2024-02-30", 1);  // impossible: the system's date counts
  EXPECT_NE(plattform::Heute(), (plattform::Datum{2024, 2, 30}));
  EXPECT_EQ(plattform::Heute(), plattform::Jetzt().datum);
  plattform::HeuteSetzen({2020, 9, 30});
  EXPECT_EQ(plattform::Heute(), (plattform::Datum{2020, 9, 30}));
  setenv("PLAVO_HEUTE", "2024-03-15", 1);  // the date set in the program comes first
  EXPECT_EQ(plattform::Heute(), (plattform::Datum{2020, 9, 30}));
  EXPECT_EQ(plattform::Jetzt().datum, (plattform::Datum{2020, 9, 30}));
  plattform::HeuteZuruecksetzen();
  unsetenv("PLAVO_HEUTE");
  EXPECT_EQ(plattform::Heute(), plattform::Jetzt().datum);  // the system's date
}

TEST(Uhr, TagesNummern) {
  struct Fall { plattform::Datum d; long n; };
  const Fall faelle[] = {{{1899, 12, 30}, 0}, {{1900, 1, 1}, 2}, {{2000, 2, 29}, 36585}, {{2024, 3, 15}, 45366}};
  for (const auto& f : faelle) {
    EXPECT_EQ(plattform::TagesNummer(f.d), f.n) << f.n;
    EXPECT_EQ(plattform::AusTagesNummer(f.n), f.d) << f.n;
  }
}

TEST(OleString, LaengeUndFreigabe) {
  plattform::OleString s = plattform::OleStringAusAnsi("Z\xE4hne");
  EXPECT_EQ(plattform::OleStringLaenge(s), 5u);
  EXPECT_EQ(s[1], u'\u00E4');
  EXPECT_EQ(s[5], u'\0');
  EXPECT_EQ(plattform::OleStringZuAnsi(s), "Z\xE4hne");
  plattform::OleStringFreigeben(s);
  plattform::OleStringFreigeben(nullptr);
  EXPECT_EQ(plattform::OleStringLaenge(nullptr), 0u);
  EXPECT_EQ(plattform::OleStringZuAnsi(nullptr), "");
}

TEST(HostOrdner, DateiOhneFallFinden) {
  const std::string tmp = testing::TempDir() + "hostordner_test/";
  std::system(("rm -rf '" + tmp + "' && mkdir -p '" + tmp + "Daten/PRO' && touch '" + tmp + "abJanuar2025.txt' '" +
               tmp + "Daten/PRO/x.xml'").c_str());
  plattform::HostOrdnerUmleiten(tmp);
  EXPECT_EQ(plattform::HostOrdner(), tmp);
  EXPECT_EQ(plattform::DateiBeimHost("ABJANUAR2025.TXT"), tmp + "abJanuar2025.txt");
  EXPECT_EQ(plattform::DateiBeimHost("daten\\pro\\X.XML"), tmp + "Daten/PRO/x.xml");
  EXPECT_EQ(plattform::DateiBeimHost("fehlt.txt"), "");
  EXPECT_EQ(plattform::DateiBeimHost("abjanuar2025.TXT/x"), "");  // below a file: nothing
  EXPECT_EQ(plattform::DateiBeimHost("DATEN"), tmp + "Daten");
  EXPECT_EQ(plattform::DateiBeimHost("../hostordner_test/abJanuar2025.txt"), "");
  plattform::HostOrdnerUmleiten("");
  EXPECT_NE(plattform::HostOrdner(), tmp);
}

}  // namespace
