// The result pages: font sizes, the subsidy/bonus table with its amounts
// before and after 1.10.2020, grouping, hiding and marking of positions, the
// hints page, the code lists and the date of the subsidy amounts.
#include "app/plavotabellen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/kuerzelsatz.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"
#include "tests/app/testordner.h"

namespace {

// Each test gets a folder of its own, to which the host folder is redirected, so the marker files
// the tests lay there are the ones the code under test sees; the date is fixed at 2.3.2026 unless
// a test sets another.
class Ergebnisseiten : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = EigenerTestordner();
    plattform::HostOrdnerUmleiten(ordner_.string());
    // Passes false to NeuerKuerzelsatzSetzen so that every test starts from the same code-set
    // setting.
    NeuerKuerzelsatzSetzen(false);
    plattform::HeuteSetzen({2026, 3, 2});
  }
  void TearDown() override {
    // Resets the date and the redirect before the folder goes, so no later test sees this test's
    // date or markers.
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    std::filesystem::remove_all(ordner_);
  }
  // Writes an empty file of that name; only its presence matters to the code under test.
  void Marker(const char* name) { std::ofstream(ordner_ / name) << ""; }

  std::filesystem::path ordner_;
};

// Counts matches that may overlap, because the search resumes one byte past the last match: "aa"
// in "aaa" gives 2.
std::size_t Anzahl(const std::string& text, const std::string& teil) {
  std::size_t n = 0;
  for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++n;
  return n;
}

// 10 is the length of "font-size:"; stoi stops at the first non-digit, so "16pt" gives 16. Only
// the first occurrence counts, and -1 means the page has none.
int Schriftgrad(const std::string& seite) {
  const std::size_t i = seite.find("font-size:");
  return i == std::string::npos ? -1 : std::stoi(seite.substr(i + 10));
}

// A subsidy row at tooth 36 with the given number, rate and count; the last field stays empty.
tFEZ Fez(const char* nummer, const char* satz, const char* anzahl = "1") { return {"36", anzahl, nummer, satz, ""}; }

// Each row maps a base size to the size each page uses; the error message always gets twice the
// base, e.g. 16 gives 32 and 13 gives 26.
TEST_F(Ergebnisseiten, Schriftgroessen) {
  struct Fall {
    int a, liste, zuschuss, bema, meldung, impressum;
  };
  const Fall faelle[] = {{16, 19, 16, 15, 32, 18}, {10, 10, 10, 9, 20, 9}, {13, 15, 13, 12, 26, 13}, {8, 7, 8, 7, 16, 6}};
  Tmotor m;
  // Filled so that the BEMA, GOZ and hints pages are not empty, because an empty Tmotor gives ""
  // and thus -1.
  m.BEMA_Pflicht = {{"36", "1", "19", "", "Provisorium"}};
  m.GOZ_ZE = {{"36", "1", "", "2210", "", "", "Krone"}};
  m.bem_ok = "Hinweis";
  for (const auto& f : faelle) {
    EXPECT_EQ(Schriftgrad(BefundKuerzelTabelle(f.a)), f.liste) << f.a;
    EXPECT_EQ(Schriftgrad(FestzuschussTabelleHtml(f.a, {Fez("1.1", "100.00")}, true)), f.zuschuss) << f.a;
    EXPECT_EQ(Schriftgrad(FestzuschussUebersicht(f.a)), f.zuschuss) << f.a;
    EXPECT_EQ(Schriftgrad(BemaTabelleHtml(f.a, m)), f.bema) << f.a;
    EXPECT_EQ(Schriftgrad(GozTabelleHtml(f.a, m)), f.bema) << f.a;
    EXPECT_EQ(Schriftgrad(HinweiseHtml(f.a, m)), f.bema) << f.a;
    EXPECT_EQ(Schriftgrad(FehlermeldungHtml(f.a, "x")), f.meldung) << f.a;
    EXPECT_EQ(SchriftImpressum(f.a), f.impressum) << f.a;
  }
}

TEST_F(Ergebnisseiten, BetraegeVorUndAbOktober2020) {
  struct Fall {
    plattform::Datum heute;
    const char* satz;
    int anzahl;
    const char* spalten[4];
  };
  // From 1.10.2020 the columns are 60, 70, 75 and 100 % of rate times count, e.g. 100.00 x 2 gives
  // 120,00 … 200,00; before that, 100, 120, 130 and 200 %. A comma is also accepted as the decimal
  // sign, and an empty rate gives zeros.
  const Fall faelle[] = {
      {{2020, 10, 1}, "100.00", 2, {"120,00", "140,00", "150,00", "200,00"}},
      {{2020, 9, 30}, "100.00", 2, {"200,00", "240,00", "260,00", "400,00"}},
      {{2020, 9, 30}, "100,00", 1, {"100,00", "120,00", "130,00", "200,00"}},
      // 75 % of 12.34 is 9.255: half a cent and more goes up (from 0.49 on).
      {{2025, 1, 1}, "12.34", 1, {"7,40", "8,64", "9,26", "12,34"}},
      {{2025, 1, 1}, "", 3, {"0,00", "0,00", "0,00", "0,00"}},
  };
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    std::string s[4];
    FestzuschussBetraege(f.satz, f.anzahl, s[0], s[1], s[2], s[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i], f.spalten[i]) << f.satz << " x " << f.anzahl << " Spalte " << i;
  }
  // The marker file moves the change date forward.
  plattform::HeuteSetzen({2020, 9, 30});
  // On 30.9.2020 the old amounts would give 200,00; with the marker the first column is 60 % of
  // 200, 120,00.
  Marker("ABOKTOBER2020.TXT");
  std::string s[4];
  FestzuschussBetraege("100.00", 2, s[0], s[1], s[2], s[3]);
  EXPECT_EQ(s[0], "120,00");
}

TEST_F(Ergebnisseiten, CentAufrundenAnDenGrenzen) {
  struct Fall {
    long double ein, aus;
  };
  // 12.34495 rounds up to 12.35 while 12.3448 stays 12.34; 0.125 goes to 0.13.
  const Fall faelle[] = {{12.34495L, 12.35L}, {12.3448L, 12.34L}, {0.125L, 0.13L}, {0.124L, 0.12L},
                         {1.0L, 1.0L},       {-0.125L, -0.11L}, {0.0L, 0.0L}};
  for (const auto& f : faelle) EXPECT_EQ(CentAufrunden(f.ein), f.aus) << static_cast<double>(f.ein);
}

TEST_F(Ergebnisseiten, BetragTextDeutsch) {
  struct Fall {
    long double ein;
    const char* aus;
  };
  // A comma as the decimal sign and no thousands separator; 0.005 gives 0,01, while -0.004 gives
  // "0,00" with no minus sign.
  const Fall faelle[] = {{0, "0,00"},          {1234567.891L, "1234567,89"}, {0.005L, "0,01"},
                         {-2.5L, "-2,50"},      {-0.004L, "0,00"},             {1e30L, "922337203685477,58"},
                         {0.00005L, "0,00"}};
  for (const auto& f : faelle) EXPECT_EQ(BetragText(f.ein), f.aus) << static_cast<double>(f.ein);
}

// On 1.3.2021 the page reads "Stand 1.1.2021"; grouped, the rows come as main rows (1.1, 2.1),
// then the disparallel group (2.6), then the indication-dependent group (4.5).
TEST_F(Ergebnisseiten, ZuschussTabelleGruppiertUndSumme) {
  plattform::HeuteSetzen({2021, 3, 1});
  const tFEZU zeilen = {Fez("4.5", "10.00"), Fez("1.1", "100.00", "2"), Fez("2.6", "20.00"), Fez("2.1", "50.00")};
  const std::string seite = FestzuschussTabelleHtml(16, zeilen, true);
  // The first input row went into a group: the first main row (index 1) is white.
  const std::size_t eins = seite.find("id=\"FZ1.1\"");
  const std::size_t zwei = seite.find("id=\"FZ2.1\"");
  const std::size_t disparallel = seite.find("Bei disparallelen Pfeilerz\xE4hnen:");
  const std::size_t indikation = seite.find("Indikationsabh\xE4ngig:");
  const std::size_t sechs = seite.find("id=\"FZ2.6\"");
  const std::size_t vier = seite.find("id=\"FZ4.5\"");
  ASSERT_NE(vier, std::string::npos);
  EXPECT_LT(eins, zwei);
  EXPECT_LT(zwei, disparallel);
  EXPECT_LT(disparallel, sechs);
  EXPECT_LT(sechs, indikation);
  EXPECT_LT(indikation, vier);
  EXPECT_NE(seite.find("<tr bgcolor=\"FFFFFF\"><td width=3% id=\"FZ1.1\">1.1</td>"), std::string::npos);
  EXPECT_NE(seite.find("<tr bgcolor=\"FFFFFF\"><td width=3% id=\"FZ2.1\">"), std::string::npos);
  EXPECT_NE(seite.find("<tr bgcolor=\"FFFFFF\"><td width=3% id=\"FZ2.6\">"), std::string::npos);
  EXPECT_NE(seite.find("Stand 1.1.2021"), std::string::npos);
  EXPECT_NE(seite.find("60%<br>ohne Bonus"), std::string::npos);
  // The sum adds the shown amounts: 60 % of 10, 200, 20 and 50 = 168,00.
  EXPECT_NE(seite.find("<tfoot><b><tr  bgcolor=\"CECECE\"><td width=3%>&nbsp;</td><td width=15%>Summe</td><td "
                       "width=2% align=\"right\">\x80</td><td width=20% align=\"right\">168,00</td>"),
            std::string::npos)
      << seite;
  // The last column adds the full amounts: 10 + 2 x 100 + 20 + 50 = 280,00.
  EXPECT_NE(seite.find("<td width=20% align=\"right\">280,00</td></tr></b></tfoot>"), std::string::npos);
  // Nothing may follow the table but the closing of the body.
  EXPECT_TRUE(seite.ends_with("</tbody></table>\r\n</body></html>"));

  // Ungrouped, "4.5" keeps its place; no group rows, no sum.
  const std::string flach = FestzuschussTabelleHtml(16, zeilen, false);
  // Ungrouped, the rows keep their input order, so 4.5 stays before 1.1.
  EXPECT_LT(flach.find("id=\"FZ4.5\""), flach.find("id=\"FZ1.1\""));
  EXPECT_EQ(flach.find("Indikationsabh"), std::string::npos);
  EXPECT_EQ(flach.find("Summe"), std::string::npos);
}

TEST_F(Ergebnisseiten, UebersichtAllerZuschuesse) {
  // The full list runs from 1.1 to 7.7 with 48 rows, each with count "1" and a rate written with a
  // comma.
  const tFEZU alle = AlleFestzuschuesse();
  ASSERT_EQ(alle.size(), 48u);
  EXPECT_EQ(alle.front().nummer, "1.1");
  EXPECT_EQ(alle.back().nummer, "7.7");
  EXPECT_EQ(alle.front().anzahl, "1");
  EXPECT_NE(alle.front().satz.find(','), std::string::npos);
  const std::string seite = FestzuschussUebersicht(16);
  EXPECT_EQ(Anzahl(seite, "<td width=3% id=\"FZ"), 48u);
  EXPECT_EQ(seite.find("Summe"), std::string::npos);
  // Above the table, in the page's size, the line that tells it from a result.
  const std::size_t zeile = seite.find(
      "<b>F\xFCr den eingegebenen Fall ergibt sich kein Festzuschuss. Die Tabelle zeigt die Betr\xE4ge aller "
      "Festzusch\xFCsse.</b>");
  ASSERT_NE(zeile, std::string::npos);
  EXPECT_LT(seite.find("<body>"), zeile);
  EXPECT_LT(zeile, seite.find("<table"));
  EXPECT_NE(seite.find("font-size:16pt\"><b>F\xFCr den"), std::string::npos);
  // The table itself is the plain one.
  const std::string tabelle = FestzuschussTabelleHtml(16, alle, false);
  // Everything from "<table" on must equal the ungrouped table of the same rows, so the overview
  // adds only the line above it.
  EXPECT_NE(seite.find(tabelle.substr(tabelle.find("<table"))), std::string::npos);
}

TEST_F(Ergebnisseiten, BemaTabelle) {
  Tmotor m;
  // The 91e rows of the required list at 36 and 46 go into the disparallel group and the 98d row
  // at "OK" into the indication-dependent one; the optional 91e row (e) stays among the main rows.
  m.BEMA_Pflicht = {{"36", "1", "91e", "", "a"}, {"36", "1", "19", "", "b"}, {"46", "1", "91e", "", "c"},
                    {"OK", "1", "98d", "", "d"}};
  m.BEMA_Wahl = {{"46", "1", "91e", "", "e"}};
  const std::string seite = BemaTabelleHtml(16, m);
  // Main rows: 19, then the optional 91e; then the disparallel group in order.
  const std::size_t b = seite.find("<td width=75%>b</td>");
  const std::size_t e = seite.find("<td width=75%>e</td>");
  const std::size_t kopf = seite.find("<b>Bei disparallelen Pfeilerz\xE4hnen:</b>");
  const std::size_t a = seite.find("<td width=75%>a</td>");
  const std::size_t c = seite.find("<td width=75%>c</td>");
  const std::size_t ind = seite.find("<b>Indikationsabh\xE4ngig:</b>");
  const std::size_t d = seite.find("<td width=75%>d</td>");
  EXPECT_LT(b, e);
  EXPECT_LT(e, kopf);
  EXPECT_LT(kopf, a);
  EXPECT_LT(a, c);
  EXPECT_LT(c, ind);
  EXPECT_LT(ind, d);
  // The first main row is grey, the first row of a group white.
  EXPECT_NE(seite.find("<tr bgcolor=\"F0F0F0\"><td width=8%>19</td>"), std::string::npos);
  EXPECT_NE(seite.find("<tr bgcolor=\"FFFFFF\"><td width=8%>91e</td><td width=75%>a</td>"), std::string::npos);

  Tmotor nurDisparallel;
  // The upper-case "91E" is grouped too; with only grouped rows the page is "", the same as for an
  // empty Tmotor.
  nurDisparallel.BEMA_Pflicht = {{"36", "1", "91E", "", "a"}};
  EXPECT_EQ(BemaTabelleHtml(16, nurDisparallel), "");
  EXPECT_EQ(BemaTabelleHtml(16, Tmotor{}), "");
}

TEST_F(Ergebnisseiten, GozTabelleBlendetAusUndMarkiert) {
  struct Fall {
    const char* nummer;
    bool gezeigt;
  };
  // Hidden: 2030, 0090, 708 and numbers that begin with the byte \xC4 or \xE4; shown: 2197, 5000,
  // 5150, 51501 and 2210.
  const Fall faelle[] = {{"2030", false}, {"0090", false}, {"2197", true}, {"5000", true}, {"\xC4" "5000", false},
                         {"\xE4" "5000", false}, {"5150", true}, {"51501", true}, {"708", false}, {"2210", true}};
  for (const auto& f : faelle) {
    Tmotor m;
    m.GOZ_ZE = {{"36", "1", "", f.nummer, "", "", "t"}};
    const std::string seite = GozTabelleHtml(16, m);
    EXPECT_EQ(seite.find(std::string("<td width=5%>") + f.nummer + "</td>") != std::string::npos, f.gezeigt)
        << f.nummer;
    // Even where its only row is hidden the page is made, so hiding differs from an empty Tmotor,
    // which gives "".
    EXPECT_NE(seite.find("</tbody></table>"), std::string::npos) << f.nummer;
    // "Statt 5150" appears only for exactly 5150, not for 51501.
    EXPECT_EQ(seite.find("Statt 5150") != std::string::npos, std::string(f.nummer) == "5150") << f.nummer;
  }
  // "5000" is cut to "500", while "203" is returned unchanged.
  EXPECT_EQ(GozNummerKuerzen("5000"), "500");
  EXPECT_EQ(GozNummerKuerzen("203"), "203");
  EXPECT_EQ(GozTabelleHtml(16, Tmotor{}), "");
}

TEST_F(Ergebnisseiten, Hinweise) {
  Tmotor m;
  // The byte \xA6 splits the hints into rows, alternating white and grey and starting with white;
  // only the upper jaw is filled, so no lower jaw heading appears.
  m.bem_ok = "erster\xA6zweiter";
  const std::string seite = HinweiseHtml(16, m);
  EXPECT_NE(seite.find("<b>Hinweise Oberkiefer</b>"), std::string::npos);
  EXPECT_NE(seite.find("<tr bgcolor=\"FFFFFF\"><td width=100%>erster</td></tr>"), std::string::npos);
  EXPECT_NE(seite.find("<tr bgcolor=\"F0F0F0\"><td width=100%>zweiter</td></tr>"), std::string::npos);
  EXPECT_EQ(seite.find("Unterkiefer"), std::string::npos);
  EXPECT_EQ(seite.find("<tbody>"), std::string::npos);
  EXPECT_EQ(HinweiseHtml(16, Tmotor{}), "");
}

TEST_F(Ergebnisseiten, Fehlermeldung) {
  const std::string seite = FehlermeldungHtml(10, "<b>Fehler</b>");
  // The whole page is compared byte for byte: the "[?]" in kStilTabelle becomes twice the base
  // size (20 for 10), and the message is put in unescaped.
  EXPECT_EQ(seite,
            "<html><head><style type=\"text/css\">" + std::string(kStilTabelle).replace(
                                                          std::string(kStilTabelle).find("[?]"), 3, "20") +
                "</style></head><body><table width=100% id=\"tabelle\"><caption><b><font "
                "color=\"red\">FEHLERMELDUNG</font></b></caption>\r\n<tbody><tr bgcolor=\"FFFFFF\"><td "
                "width=100%><b>Fehler</b></td></tr>\r\n</tbody></table>\r\n</body></html>");
}

TEST_F(Ergebnisseiten, KodelistenJeSatz) {
  plattform::HeuteSetzen({2022, 6, 30});
  // On 30.6.2022 the list has 25 codes and is headed "bis 30.6.2022"; the marker switches to the
  // 34 codes "ab 1.7.2022".
  std::string seite = BefundKuerzelTabelle(16);
  EXPECT_EQ(Anzahl(seite, "<td width=15%>"), 25u);
  EXPECT_NE(seite.find("bis 30.6.2022"), std::string::npos);
  EXPECT_NE(seite.find("<td width=15%>ew</td><td width=85%>ersetzter, aber erneuerungsbed\xFCrftiger Zahn</td>"),
            std::string::npos);
  EXPECT_NE(seite.find("bitte \"ew\" eintragen"), std::string::npos);
  EXPECT_NE(seite.find("<tr bgcolor=\"F0F0F0\"><td width=15%>a</td>"), std::string::npos);
  Marker("abjuli2022.txt");
  seite = BefundKuerzelTabelle(16);
  EXPECT_EQ(Anzahl(seite, "<td width=15%>"), 34u);
  EXPECT_NE(seite.find("ab 1.7.2022"), std::string::npos);
}

TEST_F(Ergebnisseiten, StandDerZuschuesse) {
  struct Fall {
    plattform::Datum heute;
    const char* stand;
  };
  // 30.9.2020 gives 1.1.2020 and 1.10.2020 gives 1.10.2020; a date in 2025 gives 1.1.2025 up to
  // the year's last day.
  const Fall faelle[] = {{{2006, 3, 31}, "1.1.2005"}, {{2007, 6, 1}, "1.1.2008"},  {{2008, 7, 1}, "1.7.2008"},
                         {{2014, 4, 1}, "1.4.2014"},  {{2020, 9, 30}, "1.1.2020"}, {{2020, 10, 1}, "1.10.2020"},
                         {{2024, 12, 31}, "1.1.2024"}, {{2025, 1, 1}, "1.1.2025"}, {{2025, 12, 31}, "1.1.2025"},
                         {{2026, 1, 1}, "1.1.2026"}};
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    EXPECT_EQ(FestzuschussStand(), f.stand) << f.heute.jahr << "-" << f.heute.monat << "-" << f.heute.tag;
  }
  // The marker of 2026 advances only a day of 2025.
  Marker("abJanuar2026.txt");
  plattform::HeuteSetzen({2024, 6, 1});
  EXPECT_EQ(FestzuschussStand(), "1.1.2024");
  plattform::HeuteSetzen({2025, 12, 31});
  EXPECT_EQ(FestzuschussStand(), "1.1.2026");
  // The result goes back without any other call, so the marker is looked up on each call.
  std::filesystem::remove(ordner_ / "abJanuar2026.txt");
  EXPECT_EQ(FestzuschussStand(), "1.1.2025");
  plattform::HeuteSetzen({2024, 6, 1});
  // The marker of 2025, unlike that of 2026, advances a day of 2024 to 1.1.2025.
  Marker("abJanuar2025.txt");
  EXPECT_EQ(FestzuschussStand(), "1.1.2025");
}

TEST_F(Ergebnisseiten, Nummernlisten) {
  // Spot checks of the number lists: "98DI" is indication-dependent while "98" is not, and only
  // the exact "5150" counts as 5150, not "51500".
  EXPECT_TRUE(IstIndikationsabhaengig("98DI"));
  EXPECT_FALSE(IstIndikationsabhaengig("98"));
  EXPECT_TRUE(IstDisparallel("2.6"));
  EXPECT_TRUE(IstAusgeblendeteNummer("M215\xA7" "6"));
  EXPECT_FALSE(IstNummer5150("51500"));
}

}  // namespace
