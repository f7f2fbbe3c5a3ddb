/*
 * Tests the engine's fee-catalogue lookups, money formatting and cost settings against the
 * embedded catalogue CSV files (BEMA, GOZ, GOÄ, GOZ surcharges and the fee-position list). Many
 * tests recompute the expected answer from the raw catalogue lines with KatalogSpalten, so the
 * lookup functions and the column splitter are checked against each other. The fixture resets the
 * shared engine state and pins the current date before and after every test. The BEMA walk test
 * also resets partway through, to show that remembered lookups give the same answers when built
 * afresh.
 */
#include "engine/driver/gebuehrenkatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/cp1252.h"
#include "platform/kollation.h"
#include "platform/uhr.h"

namespace {

// Fixture shared by the TEST_F cases. Every test begins and ends with reset engine state and a
// fixed current date, so remembered lookups and cost settings from one test cannot leak into the
// next, and date-dependent values stay put.
class Gebuehrenkatalog : public ::testing::Test {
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

// Checks the row count and the header line of each embedded catalogue, then the arithmetic of
// every GOZ line.
TEST_F(Gebuehrenkatalog, KatalogeHabenIhreZeilen) {
  struct Fall {
    const char* datei;
    const char* kopf;
    std::size_t datenzeilen;
  };
  // The counts are data rows only, so each file must hold one more line than listed: its header
  // line.
  const Fall faelle[] = {
      {"engine/katalog/bema.csv", "BEMANR;KURZ;TEXT;PUNKTE", 275},
      {"engine/katalog/goz.csv", "GEBNR;BESCHREIBUNG;PUNKTE;EINFACHSATZ", 204},
      {"engine/katalog/goae.csv", "GOAE;SCHWELLE;TEXT;PUNKTE;EINFACH;BESTIMMUNG", 775},
      {"engine/katalog/goz_zuschlaege.csv", "GEBNR;BESCHREIBUNG;PUNKTE;EINFACHSATZ", 6},
  };
  for (const auto& f : faelle) {
    const auto zeilen = EingebetteteDatei(f.datei);
    ASSERT_EQ(zeilen.size(), f.datenzeilen + 1) << f.datei;
    EXPECT_EQ(zeilen[0], f.kopf) << f.datei;
  }
  // Every GOZ line has four columns and a single fee of points × point value.
  const auto goz = EingebetteteDatei("engine/katalog/goz.csv");
  for (std::size_t i = 1; i < goz.size(); ++i) {
    const auto spalten = KatalogSpalten(goz[i]);
    ASSERT_EQ(spalten.size(), 4u) << goz[i];
    // The GOZ single-fee column is written with a leading space and two decimals, for example "
    // 12,50", so the comparison adds that space to the GeldText result.
    EXPECT_EQ(spalten[3], " " + GeldText(TextZuZahl(spalten[2]) * kGozPunktwert, 2)) << goz[i];
  }
}

TEST_F(Gebuehrenkatalog, GoaeZeilenNachPunktenUndSchwelle) {
  // Every GOÄ line: six columns, a single fee of points × point value, a
  // threshold of 1,0, 1,15, 1,8 or the default; single-rate lines say so.
  const auto goae = EingebetteteDatei("engine/katalog/goae.csv");
  for (std::size_t i = 1; i < goae.size(); ++i) {
    const auto spalten = KatalogSpalten(goae[i]);
    ASSERT_EQ(spalten.size(), 6u) << goae[i];
    // Unlike GOZ, the GOÄ single fee is kept inside double quotes, so the expected text is wrapped
    // in quotes.
    EXPECT_EQ(spalten[4], "\"" + GeldText(TextZuZahl(spalten[3]) * kGoaePunktwert, 2) + "\"") << goae[i];
    // Thresholds are stored as hundredths without a comma: "100", "115" and "180". An empty column
    // means the default threshold.
    EXPECT_TRUE(spalten[1].empty() || spalten[1] == "100" || spalten[1] == "115" || spalten[1] == "180") << goae[i];
    if (spalten[1] == "100") {
      EXPECT_FALSE(spalten[5].empty()) << goae[i];
    }
    int zeile = 0;
    // GoaeZeileSuchen must return this very row index. A number that appeared twice would resolve
    // to its first row, and the later row would fail this check.
    EXPECT_TRUE(GoaeZeileSuchen(spalten[0], zeile)) << goae[i];
    EXPECT_EQ(zeile, static_cast<int>(i)) << goae[i];  // no number twice
  }
  // Numbers the GOÄ does not have, or that no section open to dentists holds.
  for (const char* nummer : {"9", "10", "103", "1411", "5001", "600", "3550"}) {
    int zeile = 0;
    EXPECT_FALSE(GoaeZeileSuchen(nummer, zeile)) << nummer;
  }
}

// Compares the points column of the fee-position list with the points the GOZ and GOÄ lookups
// return.
TEST_F(Gebuehrenkatalog, GebuehrenlisteStimmtMitDenKatalogenUeberein) {
  // The fee-position list's points of GOZ 2012 and GOÄ numbers equal the
  // catalogues' (the partial lines of 9100 carry a half and a third).
  const auto liste = EingebetteteDatei("engine/katalog/gebuehren.csv");
  int geprueft = 0;
  for (std::size_t i = 1; i < liste.size(); ++i) {
    // Lines beginning with "//" are comments in the fee-position list and are skipped.
    if (liste[i].starts_with("//")) continue;
    const Ttextfeld f = KommaTextTeilen(liste[i]);
    // Only rows with exactly ten comma-separated fields are compared. The goz_9100 partial rows
    // are skipped because they carry a fraction of the points.
    if (f.size() != 10 || f[0].starts_with("goz_9100/")) continue;
    const std::string& nummer = f[3];
    std::int32_t punkte = 0;
    // A number starting with the byte \xC4 is looked up as GOÄ. Anything else counts only if it is
    // a four-character GOZ number that GozPunkteSuchen finds. All other rows are skipped.
    if (nummer.starts_with("\xC4")) {
      std::string schwelle;
      GoaePositionSuchen(nummer, punkte, schwelle);
    } else if (nummer.size() != 4 || !GozPunkteSuchen(nummer, punkte)) {
      continue;
    }
    EXPECT_EQ(TextZuZahl(f[9]), punkte) << liste[i];
    ++geprueft;
  }
  // Guards against a vacuous pass. If a format change made every row fall through the skips above,
  // fewer than 101 rows would be checked and the test would fail.
  EXPECT_GT(geprueft, 100);
}

TEST_F(Gebuehrenkatalog, GeldText) {
  struct Fall {
    long double wert;
    int stellen;
    const char* text;
  };
  // Worked cases: 2,345 at two decimals becomes "2,35" and -2,345 becomes "-2,35". Zero decimals
  // drop the comma ("7"). -0,001 rounds to zero and is written without a minus sign. 1e30 comes
  // out as the bound "900000000000000,00".
  const Fall faelle[] = {{12.5L, 2, "12,50"},   {2.345L, 2, "2,35"},      {-2.345L, 2, "-2,35"},
                         {1.1456L, 4, "1,1456"}, {0.00004L, 4, "0,0000"}, {2.25L, 1, "2,3"},
                         {7.0L, 0, "7"},         {-0.001L, 2, "0,00"},    {1e30L, 2, "900000000000000,00"}};
  for (const auto& f : faelle) EXPECT_EQ(GeldText(f.wert, f.stellen), f.text) << static_cast<double>(f.wert);
}

// Every number of decimals rounds its last kept decimal half away from zero
// and writes the decimals with their leading zeros; fewer than 0 decimals
// count as 0, more than 4 as 4.
TEST_F(Gebuehrenkatalog, GeldTextJeStellenzahl) {
  struct Fall {
    long double wert;
    int stellen;
    const char* text;
  };
  // Traces for 1234,5675: -1 decimals behaves like 0 ("1235") and 5 like 4 ("1234,5675"). -0,0123
  // at one decimal rounds to zero and loses its sign ("0,0"), while at two decimals it keeps it
  // ("-0,01").
  const Fall faelle[] = {
      {1234.5675L, -1, "1235"},     {1234.5675L, 0, "1235"},      {1234.5675L, 1, "1234,6"},
      {1234.5675L, 2, "1234,57"},   {1234.5675L, 3, "1234,568"},  {1234.5675L, 4, "1234,5675"},
      {1234.5675L, 5, "1234,5675"}, {-1234.5675L, 0, "-1235"},    {-1234.5675L, 3, "-1234,568"},
      {0.0123L, 4, "0,0123"},       {0.0123L, 3, "0,012"},        {0.0123L, 2, "0,01"},
      {0.0123L, 1, "0,0"},          {-0.0123L, 1, "0,0"},         {-0.0123L, 2, "-0,01"},
      {0.5L, 0, "1"},               {-0.5L, 0, "-1"},             {0.05L, 1, "0,1"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(GeldText(f.wert, f.stellen), f.text) << static_cast<double>(f.wert) << " " << f.stellen;
  }
}

// The value of a money text is the value read back from the text, bit for
// bit, also for -0 and the bound.
TEST_F(Gebuehrenkatalog, GeldWertWieDerGeleseneText) {
  // The values include ±0, ±1e30 beyond the bound, ties such as 0,005, a repeating fraction and a
  // quiet NaN. Each is run for every decimal count from -1 to 5, so the clamping of the decimal
  // count is covered too.
  const long double werte[] = {12.5L,  2.345L, -2.345L, 1.1456L, 0.00004L, 2.25L,        7.0L, -0.001L, 1e30L,
                               -1e30L, 0.0L,   -0.0L,   0.005L,  -0.005L,  1234.5678L,   1.0L / 3.0L, 98.765432L,
                               std::numeric_limits<long double>::quiet_NaN()};
  for (const long double w : werte) {
    for (int stellen = -1; stellen <= 5; ++stellen) {
      const long double gelesen = TextZuZahlReal(GeldText(w, stellen));
      const long double wert = GeldWert(w, stellen);
      // The first 10 bytes are compared with memcmp instead of ==. NaN never equals itself under
      // ==, and -0 equals 0, so only a byte comparison shows that the values are identical.
      EXPECT_EQ(std::memcmp(&gelesen, &wert, 10), 0) << static_cast<double>(w) << " " << stellen;
    }
  }
}

TEST_F(Gebuehrenkatalog, SpaltenUndAnfuehrungszeichen) {
  // The raw line has an empty second column, a quoted column holding a semicolon and a trailing
  // semicolon. It must split into six columns, with quotes kept on the quoted one and an empty
  // last column.
  const auto spalten = KatalogSpalten(R"(32;;"a; b";400;"23,31";)");
  ASSERT_EQ(spalten.size(), 6u);
  EXPECT_EQ(spalten[2], "\"a; b\"");
  EXPECT_EQ(spalten[5], "");
  // Quotes are removed only as a matching pair around the text. A lone quote or an opening quote
  // with no closing one is returned unchanged.
  EXPECT_EQ(AnfuehrungszeichenEntfernen("\"x\""), "x");
  EXPECT_EQ(AnfuehrungszeichenEntfernen("\""), "\"");
  EXPECT_EQ(AnfuehrungszeichenEntfernen("\"x"), "\"x");
}

TEST_F(Gebuehrenkatalog, SpaltenTabelle) {
  struct Fall {
    const char* zeile;
    std::vector<std::string> spalten;
  };
  // Edge cases of the splitter. An empty line still yields one empty column. A semicolon between
  // quotes does not split, even when the quotes sit inside a column ("a\"b;c\"d"). An unclosed
  // quote runs to the end of the line ("x;\"y;z").
  const Fall faelle[] = {
      {"", {""}},
      {";", {"", ""}},
      {"a;", {"a", ""}},
      {";a", {"", "a"}},
      {"\"", {"\""}},
      {"\";\"", {"\";\""}},
      {"\"\";\"\"", {"\"\"", "\"\""}},
      {"a\"b;c\"d;e", {"a\"b;c\"d", "e"}},
      {"x;\"y;z", {"x", "\"y;z"}},
      {"1;2;3", {"1", "2", "3"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(KatalogSpalten(f.zeile), f.spalten) << f.zeile;
}

TEST_F(Gebuehrenkatalog, BemaPositionSuchen) {
  struct Fall {
    const char* nummer;
    const char* bemaNummer;
    const char* punkte;
    const char* art;
  };
  // BemaPositionSuchen maps aliases and suffixes to catalogue numbers: "98ak" becomes "98a", "af1"
  // becomes "13a", "20a-ze" becomes "20a", and " 01 " is trimmed. "OPG" resolves to a
  // \xC4-prefixed number. Points come back with two decimals, such as "29,00".
  const Fall faelle[] = {{"98ak", "98a", "29,00", "ZE"}, {"af1", "13a", "32,00", "KCH"},
                         {"20a-ze", "20a", "148,00", "ZE"}, {"01", "01", "18,00", "KCH"},
                         {" 01 ", "01", "18,00", "KCH"},    {"OPG", "\xC4" "935d", "36,00", "KCH"}};
  for (const auto& f : faelle) {
    std::string text, punktwert, punkte, nummer, art;
    ASSERT_TRUE(BemaPositionSuchen(f.nummer, text, punktwert, punkte, nummer, art)) << f.nummer;
    EXPECT_EQ(nummer, f.bemaNummer) << f.nummer;
    EXPECT_EQ(punkte, f.punkte) << f.nummer;
    EXPECT_EQ(art, f.art) << f.nummer;
    EXPECT_FALSE(text.empty()) << f.nummer;
    EXPECT_NE(text.front(), '"') << f.nummer;
    // The point value depends on the kind. ZE rows get PunktwertZE() at four decimals, and all
    // other rows get the fixed text "1,1456".
    EXPECT_EQ(punktwert, std::string(f.art) == "ZE" ? GeldText(PunktwertZE(), 4) : "1,1456") << f.nummer;
  }
  // Every output starts as "x". After a failed lookup the first output must still read "x", so
  // failure leaves the outputs alone.
  std::string a = "x", b = "x", c = "x", d = "x", e = "x";
  EXPECT_FALSE(BemaPositionSuchen(" ", a, b, c, d, e));
  EXPECT_FALSE(BemaPositionSuchen("zz9", a, b, c, d, e));
  EXPECT_EQ(a, "x");
}

TEST_F(Gebuehrenkatalog, BemaTextSuchen) {
  std::string text, punkte, kurz;
  // BemaTextSuchen returns the points column as stored, with no decimals ("29"), unlike
  // BemaPositionSuchen's "29,00".
  ASSERT_TRUE(BemaTextSuchen("98ak", text, punkte, kurz));
  EXPECT_EQ(punkte, "29");
  ASSERT_TRUE(BemaTextSuchen("20a-ze", text, punkte, kurz));
  EXPECT_EQ(text, "Metallische Vollkrone");
  EXPECT_EQ(punkte, "148");
  ASSERT_TRUE(BemaTextSuchen("13a", text, punkte, kurz));
  // The third output is the catalogue's short-name column. For "13a" that is "F1".
  EXPECT_EQ(kurz, "F1");
  EXPECT_FALSE(BemaTextSuchen("", text, punkte, kurz));
  // Prosthetic points equal those of the dated constants.
  const auto bema = EingebetteteDatei("engine/katalog/bema.csv");
  for (std::size_t i = 1; i < bema.size(); ++i) {
    const auto spalten = KatalogSpalten(bema[i]);
    ASSERT_EQ(spalten.size(), 4u) << bema[i];
    std::int32_t punkte32 = 0;
    // BemaPunkte answers only for some numbers. For each number it knows, its points must equal
    // the catalogue's points column.
    if (BemaPunkte(spalten[0], punkte32)) {
      EXPECT_EQ(TextZuZahl(spalten[3]), punkte32) << bema[i];
    }
  }
}

// Texts of prosthetic numbers that once named other services, as the result
// rows show them: each names the service the fixed-subsidy guideline's
// standard-care lines list under that number.
TEST_F(Gebuehrenkatalog, BemaTexteDerZahnersatznummern) {
  struct Fall {
    const char* nummer;
    const char* text;  // UTF-8
  };
  const Fall faelle[] = {
      {"24b", "Wiedereinsetzen oder Erneuerung einer Facette (Verblendung) an einer Krone"},
      {"24bi", "Wiedereinsetzen oder Erneuerung einer Facette (Verblendung) an einer Krone auf einem Implantat"},
      {"24c", "Abnahme und Wiederbefestigung einer provisorischen Krone"},
      {"24ci", "Abnahme und Wiederbefestigung einer provisorischen Krone auf einem Implantat"},
      {"89", "Beseitigung grober Artikulations- und Okklusionsstörungen vor der Eingliederung"},
      {"90", "Wurzelstiftkappe"},
      {"91d", "Teleskopierende Krone als Brückenanker oder Prothesenanker"},
      {"91d/2", "Teleskopierende Krone, Erneuerung des Primär- oder Sekundärteils (halbe Gebühr)"},
      {"91e", "Geschiebe bei geteilten Brücken"},
      {"92", "Brückenspanne oder Freiendbrückenglied, je Spanne"},
      {"93a", "Adhäsivbrücke mit Metallgerüst mit einem Flügel"},
      {"93b", "Adhäsivbrücke mit Metallgerüst mit zwei Flügeln"},
      {"95a", "Wiedereinsetzen einer Brücke mit zwei Ankern"},
      {"95b", "Wiedereinsetzen einer Brücke mit mehr als zwei Ankern"},
      {"95c", "Wiedereinsetzen oder Erneuerung einer Facette (Verblendung) an einem Brückenanker oder Brückenglied"},
      {"95d", "Abnahme und Wiederbefestigung einer provisorischen Brücke"},
      {"98b", "Funktionsabformung im Oberkiefer mit individuellem Löffel"},
      {"98bi", "Funktionsabformung im Oberkiefer mit individuellem Löffel bei Implantatversorgung"},
      {"98c", "Funktionsabformung im Unterkiefer mit individuellem Löffel"},
      {"98ci", "Funktionsabformung im Unterkiefer mit individuellem Löffel bei Implantatversorgung"},
      {"98d", "Intraorale Stützstiftregistrierung zur Feststellung der Zentrallage"},
      {"98di", "Intraorale Stützstiftregistrierung zur Feststellung der Zentrallage bei Implantaten"},
      {"98f", "Halte- und Stützvorrichtungen"},
  };
  for (const Fall& f : faelle) {
    std::string text, punkte, kurz;
    ASSERT_TRUE(BemaTextSuchen(f.nummer, text, punkte, kurz)) << f.nummer;
    // Catalogue texts come back in CP1252, so they are converted to UTF-8 before comparison with
    // the UTF-8 literals above.
    EXPECT_EQ(plattform::Cp1252ZuUtf8(text), f.text) << f.nummer;
  }
}

// The short form of every prosthetic number the guideline's standard-care
// lines name holds the words of that line ("98b Funktionsabdruck OK") and
// none that name another number's service.
TEST_F(Gebuehrenkatalog, BemaTexteWieDieRegelversorgungDerRichtlinie) {
  struct Fall {
    const char* nummer;
    std::vector<const char*> enthaelt;     // UTF-8, case ignored
    std::vector<const char*> enthaeltNie;  // UTF-8, case ignored
  };
  const Fall faelle[] = {
      {"18a", {"konfektionier", "stift"}, {"gegossen"}},
      {"18b", {"gegossen", "stift"}, {"konfektionier"}},
      {"19", {"provisorisch"}, {"stift"}},
      {"20a", {"metallische vollkrone"}, {"verblend", "teilkrone"}},
      {"20b", {"verblend"}, {"teilkrone"}},
      {"20c", {"metallische teilkrone"}, {"verblend"}},
      {"21", {"provisorische krone", "stift"}, {}},
      {"24a", {"wiedereinsetzen", "krone"}, {"provisorisch", "facette"}},
      {"24b", {"facette"}, {"provisorisch"}},
      {"24c", {"provisorisch", "abnahme"}, {"stiftverankerung", "facette"}},
      {"89", {"beseitigung grober", "artikulation"}, {}},
      {"90", {"wurzelstiftkappe"}, {"telesk"}},
      {"91a", {"brückenanker", "metallische vollkrone"}, {}},
      {"91b", {"brückenanker", "verblend"}, {}},
      {"91c", {"brückenanker", "metallische teilkrone"}, {}},
      {"91d", {"telesk"}, {}},
      {"91d/2", {"telesk", "halbe"}, {}},
      {"91e", {"geschiebe", "geteilten brücken"}, {"adhäsiv", "flügel"}},
      {"92", {"brückenspanne"}, {"sattel"}},
      {"93a", {"adhäsivbrücke", "metallgerüst", "einem flügel"}, {}},
      {"93b", {"adhäsivbrücke", "metallgerüst", "zwei flügeln"}, {}},
      {"95a", {"wiedereinsetzen einer brücke", "zwei ankern"}, {"mehr als"}},
      {"95b", {"wiedereinsetzen einer brücke", "mehr als zwei ankern"}, {"wiederherstellung"}},
      {"95c", {"facette"}, {"provisorisch"}},
      {"95d", {"provisorischen brücke"}, {"brückenglied"}},
      {"96a", {"partielle prothese"}, {}},
      {"96b", {"partielle prothese"}, {}},
      {"96c", {"partielle prothese"}, {}},
      {"97a", {"oberkiefer"}, {"unterkiefer"}},
      {"97b", {"unterkiefer"}, {"oberkiefer"}},
      {"98a", {"individuell", "abformung"}, {"funktion"}},
      {"98b", {"funktionsabformung", "oberkiefer"}, {"unterkiefer", "stützstift"}},
      {"98c", {"funktionsabformung", "unterkiefer"}, {"oberkiefer", "stützstift"}},
      {"98d", {"stützstiftregistrierung"}, {"funktionsabformung"}},
      {"98e", {"metallbasis"}, {"partiell"}},
      {"98f", {"halte- und stützvorrichtung"}, {"unterfütterung", "gegossen"}},
      {"98g", {"metallbasis"}, {"totale"}},
      {"98h/1", {"gegossene halte- und stützvorrichtung"}, {}},
      {"98h/2", {"gegossene halte- und stützvorrichtung"}, {}},
      {"100a", {"wiederherstellung", "ohne abformung"}, {}},
      {"100b", {"wiederherstellung", "mit abformung"}, {}},
      {"100c", {"teilunterfütterung"}, {}},
      {"100d", {"vollständige unterfütterung"}, {"randgestaltung"}},
      {"100e", {"vollständige unterfütterung", "randgestaltung", "oberkiefer"}, {"unterkiefer"}},
      {"100f", {"vollständige unterfütterung", "randgestaltung", "unterkiefer"}, {"oberkiefer"}},
  };
  // Both sides are compared in the catalogue's encoding. The UTF-8 word is converted to CP1252 and
  // then lowercased, just as the catalogue text is lowercased below.
  const auto klein = [](std::string_view utf8) { return plattform::Klein(plattform::Utf8ZuCp1252(utf8)); };
  for (const Fall& f : faelle) {
    std::string text, punkte, kurz;
    ASSERT_TRUE(BemaTextSuchen(f.nummer, text, punkte, kurz)) << f.nummer;
    const std::string t = plattform::Klein(text);
    // The readable form serves only the failure message.
    const std::string lesbar = plattform::Cp1252ZuUtf8(text);
    for (const char* wort : f.enthaelt)
      EXPECT_NE(t.find(klein(wort)), std::string::npos) << f.nummer << " \"" << wort << "\": " << lesbar;
    for (const char* wort : f.enthaeltNie)
      EXPECT_EQ(t.find(klein(wort)), std::string::npos) << f.nummer << " \"" << wort << "\": " << lesbar;
  }
}

// The BEMA lookups remember each number's line; every answer, a second
// asking and one after a reset included, equals that of a walk over the
// catalogue's lines: the first line beginning with the number, else the first
// holding it as an inner column, case ignored.
TEST_F(Gebuehrenkatalog, BemaSuchenWieDerZeilengang) {
  const auto bema = EingebetteteDatei("engine/katalog/bema.csv");
  // Reference lookup that walks the catalogue. It first searches for a row starting with "NR;" and
  // only then for ";NR;" anywhere in a row, both in uppercase after trimming. It returns 0 when
  // nothing matches, which is free to use as a marker because row 0 is the header.
  const auto zeileImGang = [&](std::string_view nummer) -> int {
    const std::string nr = plattform::Gross(Getrimmt(nummer));
    for (std::size_t i = 1; i < bema.size(); ++i) {
      if (plattform::Gross(bema[i]).starts_with(nr + ";")) return static_cast<int>(i);
    }
    for (std::size_t i = 1; i < bema.size(); ++i) {
      if (plattform::Gross(bema[i]).find(";" + nr + ";") != std::string::npos) return static_cast<int>(i);
    }
    return 0;
  };
  // The hand-picked inputs cover case variants, padding, an embedded semicolon ("13a;x"), a bare
  // "-ze", the empty string and numbers that are absent.
  std::vector<std::string> nummern = {"98ak", "af1", "AF2", "20a-ze", "20A-ZE", " 01 ", "zz9", "-ze", "13a;x", "",
                                      "F1",   "f3",  "opg", "7b",     "98d"};
  // Every row's number and short name are added, plus its lowercased number with "-ze", so every
  // catalogue row is looked up several ways.
  for (std::size_t i = 1; i < bema.size(); ++i) {
    const auto spalten = KatalogSpalten(bema[i]);
    nummern.push_back(spalten[0]);
    nummern.push_back(spalten[1]);
    nummern.push_back(plattform::Klein(spalten[0]) + "-ze");
  }
  // Round 0 builds the remembered lines and round 1 must answer from them identically. Round 2
  // resets the engine state first, so the remembered lines are rebuilt from scratch.
  for (int runde = 0; runde < 3; ++runde) {
    if (runde == 2) MotorzustandZuruecksetzen();
    for (const std::string& nummer : nummern) {
      // BemaTextSuchen: "-ze" removed exactly, "98ak" read as "98a".
      std::string nr = AllesErsetzen(nummer, "-ze", "");
      if (plattform::GleichOhneFall(nr, "98ak")) nr = "98a";
      // An empty input is expected to fail even though the walk could match something.
      const int zeile = IstLeer(nummer) ? 0 : zeileImGang(nr);
      // The "x" markers show that a failed lookup leaves all three outputs untouched, as the check
      // on "xxx" below requires.
      std::string text = "x", punkte = "x", kurz = "x";
      ASSERT_EQ(BemaTextSuchen(nummer, text, punkte, kurz), zeile > 0) << nummer;
      if (zeile == 0) {
        EXPECT_EQ(text + punkte + kurz, "xxx") << nummer;
      } else {
        const auto spalten = KatalogSpalten(bema[static_cast<std::size_t>(zeile)]);
        EXPECT_EQ(text, AnfuehrungszeichenEntfernen(spalten[2])) << nummer;
        EXPECT_EQ(punkte, spalten[3]) << nummer;
        EXPECT_EQ(kurz, spalten[1]) << nummer;
      }
      // BemaPositionSuchen on the numbers without a "-ze" (its own rules for
      // "-ze" and "af1" are covered above).
      if (plattform::Enthaelt(plattform::Klein(nummer), "-ze") || plattform::GleichEinemOhneFall(nummer, {"af1", "af2"})) {
        continue;
      }
      std::string punktwert = "x", bemaNummer = "x", art = "x";
      text = punkte = "x";
      ASSERT_EQ(BemaPositionSuchen(nummer, text, punktwert, punkte, bemaNummer, art), zeile > 0) << nummer;
      if (zeile == 0) continue;
      const auto spalten = KatalogSpalten(bema[static_cast<std::size_t>(zeile)]);
      std::int32_t zePunkte = 0;
      const bool ze = BemaPunkte(spalten[0], zePunkte);
      EXPECT_EQ(text, AnfuehrungszeichenEntfernen(spalten[2])) << nummer;
      EXPECT_EQ(bemaNummer, spalten[0]) << nummer;
      // Points come back with ",00" appended to the catalogue's whole-number column. Whether
      // BemaPunkte knows the number decides between ZE and KCH, and the point value follows the
      // kind.
      EXPECT_EQ(punkte, spalten[3] + ",00") << nummer;
      EXPECT_EQ(art, ze ? "ZE" : "KCH") << nummer;
      EXPECT_EQ(punktwert, ze ? GeldText(PunktwertZE(), 4) : "1,1456") << nummer;
    }
  }
}

TEST_F(Gebuehrenkatalog, GoaePositionSuchen) {
  struct Fall {
    const char* nummer;
    std::int32_t punkte;
    const char* schwelle;
  };
  // Lookups that miss still yield 0 points and a threshold: "" gives 2,30, and the unknown \xC4
  // "5999" gives 1,80. Leading zeros are not stripped, so \xC4 "0001" misses. "32" without the
  // prefix is still found.
  const Fall faelle[] = {{"\xC4" "5000", 50, "1,80"}, {"\xC4" "2", 30, "1,80"},  {"\xC4" "1", 80, "2,30"},
                         {"\xC4" "0001", 0, "2,30"},  {"32", 400, "2,30"},       {"\xC4" "442", 400, "1,00"},
                         {"", 0, "2,30"},             {"\xC4" "5999", 0, "1,80"},
                         // Published points and thresholds: surgery, the jaw-fracture numbers,
                         // the section thresholds (E and the numbers section A lists 1,8; M and
                         // 437 1,15; surcharges 1,0) and the percentage surcharges without points.
                         {"\xC4" "2254", 739, "2,30"},  {"\xC4" "2697", 350, "2,30"}, {"\xC4" "2702", 300, "2,30"},
                         {"\xC4" "2392A", 1000, "2,30"}, {"\xC4" "250a", 40, "1,80"},  {"\xC4" "538", 40, "1,80"},
                         {"\xC4" "1401", 60, "1,80"},   {"\xC4" "3511", 50, "1,15"},  {"\xC4" "437", 500, "1,15"},
                         {"\xC4" "K1", 120, "1,00"},    {"\xC4" "440", 400, "1,00"},  {"\xC4" "441", 0, "1,00"},
                         {"\xC4" "5298", 0, "1,00"},    {"\xC4" "5377", 800, "1,00"}, {"\xC4" "5004", 400, "1,80"},
                         {"\xC4" "4852", 174, "1,80"},  {"\xC4" "2321", 227, "2,30"}};
  for (const auto& f : faelle) {
    // Points start at -1 so the test shows that every call writes them, including calls that miss.
    std::int32_t punkte = -1;
    std::string schwelle;
    GoaePositionSuchen(f.nummer, punkte, schwelle);
    EXPECT_EQ(punkte, f.punkte) << f.nummer;
    EXPECT_EQ(schwelle, f.schwelle) << f.nummer;
  }
  int zeile = 0;
  // GoaeZeileSuchen trims its input, so " 2 " resolves to row 2.
  EXPECT_TRUE(GoaeZeileSuchen(" 2 ", zeile));
  EXPECT_EQ(zeile, 2);
}

TEST_F(Gebuehrenkatalog, GebuehrBetragBerechnen) {
  // 2200 by its catalogue points, whatever the single fee says.
  EXPECT_EQ(GebuehrBetragBerechnen("2200", "1,00", "2,3"), std::nearbyintl(2.3L * 100 * 1322 * kGozPunktwert) * 0.01L);
  // 9999 is missing: the points the single fee stands for.
  EXPECT_EQ(GebuehrBetragBerechnen("9999", "11,25", "1"), std::nearbyintl(100.0L * 200 * kGozPunktwert) * 0.01L);
  // An empty factor or a blank single fee yields an amount of exactly 0.
  EXPECT_EQ(GebuehrBetragBerechnen("2200", "1,00", ""), 0.0L);
  EXPECT_EQ(GebuehrBetragBerechnen("2200", " ", "2,3"), 0.0L);
  // GOÄ by its points.
  EXPECT_EQ(GebuehrBetragBerechnen("\xC4" "1", "4,66", "1,8"), std::nearbyintl(1.8L * 100 * 80 * kGoaePunktwert) * 0.01L);
  // According to the expected expression, the third argument multiplies the points before cents
  // are rounded, and the factor is applied only afterwards.
  EXPECT_EQ(GoaeBetragText("80", "2,3", 2), GeldText(2.3L * std::nearbyintl(80.0L * 100 * 2 * kGoaePunktwert) * 0.01L, 2));
}

TEST_F(Gebuehrenkatalog, GozPunkteUndZuschlaege) {
  std::int32_t punkte = 0;
  EXPECT_TRUE(GozPunkteSuchen("2210", punkte));
  EXPECT_EQ(punkte, 1678);
  // GozPunkteSuchen requires an exact match. Unlike ZuschlagSuchen below, it does not trim, so "
  // 2210" misses.
  EXPECT_FALSE(GozPunkteSuchen(" 2210", punkte));
  EXPECT_FALSE(GozPunkteSuchen("", punkte));
  std::string text, satz;
  ASSERT_TRUE(ZuschlagSuchen("0120", text, satz));
  EXPECT_EQ(satz, "0,00");
  // ZuschlagSuchen trims its input, and the text it returns has its quotes removed.
  ASSERT_TRUE(ZuschlagSuchen(" 0530 ", text, satz));
  EXPECT_EQ(satz, "123,73");
  EXPECT_NE(text.front(), '"');
  EXPECT_FALSE(ZuschlagSuchen("0600", text, satz));
}

TEST_F(Gebuehrenkatalog, Einstellungen) {
  // These are the defaults after the reset in SetUp: 90 for the lab rate and 350 for the hourly
  // rate.
  EXPECT_EQ(Motorzustand().kosten.laborsatz, 90);
  EXPECT_EQ(Motorzustand().kosten.stundensatz, 350);
  LaborsatzSetzen("75");
  EXPECT_EQ(Motorzustand().kosten.laborsatz, 75);
  // For the lab rate, "0" restores the default of 90, unparsable text leaves 90 in place, and a
  // negative value such as -5 is stored as given.
  LaborsatzSetzen("0");
  EXPECT_EQ(Motorzustand().kosten.laborsatz, 90);
  LaborsatzSetzen("abc");
  EXPECT_EQ(Motorzustand().kosten.laborsatz, 90);
  LaborsatzSetzen("-5");
  EXPECT_EQ(Motorzustand().kosten.laborsatz, -5);
  StundensatzSetzen("200");
  StundensatzSetzen("0");
  StundensatzSetzen("-1");
  // The hourly rate behaves differently. "0" and "-1" leave the previous 200 in place; they do not
  // restore the default.
  EXPECT_EQ(Motorzustand().kosten.stundensatz, 200);
  KzvBereichSetzen("Nordrhein");
  EXPECT_EQ(Motorzustand().kosten.kzvBereich, "Nordrhein");
  // Lines may end in CRLF or LF. Keys are matched without regard to case: "p001-0" is stored and
  // read back as "P001-0".
  BelDatenSetzen("p001-0=12,50\r\nA001-0=x\n");
  EXPECT_EQ(DatenWert(Motorzustand().kosten.belDaten, "P001-0"), "12,50");
  EXPECT_EQ(DatenWert(Motorzustand().kosten.belDaten, "a001-0"), "x");
  // An empty text clears the stored data completely.
  BelDatenSetzen("");
  EXPECT_TRUE(Motorzustand().kosten.belDaten.empty());
}

TEST_F(Gebuehrenkatalog, PraxisTabellen) {
  Tgitter material;
  // The first row is the header. "naht" and "NAHT" both match the search for "Naht" regardless of
  // case, and prices are read without their quotes.
  material.LoadFromConst({"M_TYP,M_BEZ,M_PLU,M_PREIS", "naht,N\xE4htmaterial,4711,\"3,20\"",
                          "NAHT,\"Naht neu\",4712,\"3,50\""});
  MaterialTabelleSetzen(material);
  std::string text, nummer, preis;
  ASSERT_TRUE(MaterialTabelleSuchen("Naht", text, nummer, preis));
  EXPECT_EQ(text, "Naht neu");  // the last matching row
  EXPECT_EQ(preis, "3,50");
  EXPECT_FALSE(MaterialTabelleSuchen("feile", text, nummer, preis));
  Tgitter peb;
  // The PEB table is looked up by its L_ZAL column, and the price comes back without quotes.
  peb.LoadFromConst({"L_ZAL,L_BEZ,L_EUR", "8213,Implantatkrone,\"120,00\""});
  PebTabelleSetzen(peb);
  ASSERT_TRUE(PebTabelleSuchen("8213", text, preis));
  EXPECT_EQ(preis, "120,00");
}

}  // namespace

namespace {

// The first N columns as views are the first N columns KatalogSpalten gives,
// the missing ones empty.
template <std::size_t N>
void WieKatalogSpalten(std::string_view zeile) {
  const auto erwartet = KatalogSpalten(zeile);
  const auto spalten = KatalogSpaltenAnsicht<N>(zeile);
  for (std::size_t i = 0; i < N; ++i) {
    // Columns past the end of the line must come back as an empty, default-constructed view.
    EXPECT_EQ(spalten[i], i < erwartet.size() ? std::string_view(erwartet[i]) : std::string_view()) << zeile;
  }
}

}  // namespace

TEST(KatalogSpaltenAnsicht, WieKatalogSpalten) {
  // The lines cover the empty line, quoted semicolons, a trailing semicolon, more columns than N,
  // and an unclosed quote. N of 1, 4 and 6 checks truncation as well as padding.
  for (const char* zeile : {"", ";", "a", "a;b", "a;\"b;c\";d", "\"a;b\"", "a;;c;", "a;\"b\";c;d;e;f", "\"offen;x"}) {
    WieKatalogSpalten<1>(zeile);
    WieKatalogSpalten<4>(zeile);
    WieKatalogSpalten<6>(zeile);
  }
  for (const char* datei : {"engine/katalog/bema.csv", "engine/katalog/goz.csv", "engine/katalog/goae.csv"}) {
    // Every line of the three catalogues is checked, header included, at the four and six column
    // widths the catalogues use.
    for (const auto& zeile : EingebetteteDatei(datei)) {
      WieKatalogSpalten<4>(zeile);
      WieKatalogSpalten<6>(zeile);
    }
  }
}
