// Mode, period and path helpers. Every test resets the engine state, sets the
// clock and points the host folder at a fresh temporary folder.
#include "engine/foundation/modus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/typen.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"

namespace {

namespace fs = std::filesystem;

class Modus : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner_ = fs::path(::testing::TempDir()) / (std::string("modus_") + info->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    plattform::HostOrdnerUmleiten(ordner_.string());
    plattform::HeuteSetzen({2024, 3, 15});  // point value of the period: 1.0827
  }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    plattform::HeuteZuruecksetzen();
    fs::remove_all(ordner_);
  }
  void DateiAnlegen(const fs::path& relativ, const std::string& inhalt) {
    fs::create_directories((ordner_ / relativ).parent_path());
    std::ofstream(ordner_ / relativ, std::ios::binary) << inhalt;
  }

  fs::path ordner_;
};

TEST_F(Modus, OrvanModus) {
  EXPECT_FALSE(IstOrvanModus());
  EXPECT_TRUE(IstNichtOrvanModus());
  for (const char* modus : {"ORVAN", "Orvan", "orvan"}) {
    ModusSetzen(modus);
    EXPECT_TRUE(IstOrvanModus()) << modus;
    EXPECT_FALSE(IstNichtOrvanModus()) << modus;
  }
  for (const char* modus : {"", "ORVANX", " ORVAN", "BERATER"}) {
    ModusSetzen(modus);
    EXPECT_FALSE(IstOrvanModus()) << '"' << modus << '"';
  }
}

TEST_F(Modus, BeraterVor2008) {
  struct Fall {
    const char* modus;
    plattform::Datum heute;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"BERATER", {2007, 12, 31}, true}, {"berater", {2007, 12, 31}, true},
      {"BERATER", {2008, 1, 1}, false},  {"", {2007, 12, 31}, false},
      {"ORVAN", {2005, 1, 1}, false},
  };
  for (const auto& f : faelle) {
    ModusSetzen(f.modus);
    plattform::HeuteSetzen(f.heute);
    EXPECT_EQ(BeraterVor2008(), f.erwartet) << f.modus << " " << f.heute.jahr << "-" << f.heute.monat;
    EXPECT_EQ(NichtBeraterVor2008(), !f.erwartet) << f.modus;
  }
}

TEST_F(Modus, Datumstests) {
  plattform::HeuteSetzen({2010, 7, 15});
  EXPECT_TRUE(Vor16Juli2010());
  plattform::HeuteSetzen({2010, 7, 16});
  EXPECT_FALSE(Vor16Juli2010());
  plattform::HeuteSetzen({2006, 12, 31});
  EXPECT_TRUE(VorJanuar2007());
  plattform::HeuteSetzen({2007, 1, 1});
  EXPECT_FALSE(VorJanuar2007());
  EXPECT_FALSE(ImmerFalsch());
}

TEST_F(Modus, NeueGozNummern) {
  EXPECT_TRUE(NeueGozNummern());
  EXPECT_FALSE(BeiGoz2012());
  NeueGozNummernSetzen();
  EXPECT_TRUE(NeueGozNummern());
  EXPECT_TRUE(BeiGoz2012());
}

// Cut toward zero in long double: values whose double form lies just below
// the cent (0.29 is 0.28999... as a double) keep their cent.
TEST_F(Modus, AufCentAbschneiden) {
  struct Fall {
    const char* text;
    long long cent;
  };
  const Fall faelle[] = {
      {"0,29", 29},      {"1,15", 115},     {"8,20", 820},     {"0,57", 57},      {"4,35", 435},
      {"9,95", 995},     {"16,08", 1608},   {"1,13", 113},     {"2,349", 234},    {"-2,349", -234},
      {"2,3499", 234},   {"0,009", 0},      {"-0,009", 0},     {"901,15", 90115}, {"0", 0},
      {"123456,78", 12345678},
  };
  for (const auto& f : faelle) {
    const long double wert = AufCentAbschneiden(TextZuZahlReal(f.text));
    EXPECT_EQ(std::llround(wert * 100.0L), f.cent) << f.text;
    EXPECT_LT(std::fabs(wert - static_cast<long double>(f.cent) * 0.01L), 1e-15L) << f.text;
  }
  // A product formed in long double keeps its cent as well.
  EXPECT_EQ(std::llround(AufCentAbschneiden(0.29L * 3.0L) * 100.0L), 87);
  EXPECT_EQ(std::llround(AufCentAbschneiden(1.15L * 2.0L) * 100.0L), 230);
}

// --- PunktwertZE ---

TEST_F(Modus, PunktwertZE) {
  struct Fall {
    const char* beschreibung;
    const char* ini;     // nullptr: no "punktwerte.ini"
    const char* iniName;
    const char* marker;  // nullptr: no "zerechnung.j"
    long double wert;
  };
  const Fall faelle[] = {
      {"keine Dateien", nullptr, "", nullptr, 1.0827L},
      {"Datei und Marker", "[Punktwerte]\r\nZE=1,2\r\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.2L},
      {"Dezimalpunkt", "[Punktwerte]\nZE=1.15\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.15L},
      {"ohne Marker", "[Punktwerte]\nZE=1,2\n", "punktwerte.ini", nullptr, 1.0827L},
      {"Marker ohne Datei", nullptr, "", "Daten/PRO/zerechnung.j", 1.0827L},
      {"zu klein", "[Punktwerte]\nZE=0,005\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"genau 0,01", "[Punktwerte]\nZE=0,01\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 0.01L},
      {"negativ", "[Punktwerte]\nZE=-1\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"kein Schluessel", "[Punktwerte]\nKCH=1,2\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"keine Zahl", "[Punktwerte]\nZE=abc\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"genau 100", "[Punktwerte]\nZE=100\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 100.0L},
      {"ueber 100", "[Punktwerte]\nZE=100,01\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"zwanzig Stellen", "[Punktwerte]\nZE=99999999999999999999\n", "punktwerte.ini", "Daten/PRO/zerechnung.j",
       1.0827L},
      {"unendlich gross", "[Punktwerte]\nZE=1e4000\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"unendlich", "[Punktwerte]\nZE=inf\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"keine Zahl (nan)", "[Punktwerte]\nZE=nan\n", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"leere Datei", "", "punktwerte.ini", "Daten/PRO/zerechnung.j", 1.0827L},
      {"Gross- und Kleinschreibung", "[PUNKTWERTE]\nze=1,3\n", "PunktWerte.INI", "daten/pro/ZERECHNUNG.J", 1.3L},
      {"Marker am falschen Ort", "[Punktwerte]\nZE=1,2\n", "punktwerte.ini", "zerechnung.j", 1.0827L},
      {"Schluessel zweimal: der letzte", "[Punktwerte]\nZE=1,2\nze=1,4\n", "punktwerte.ini",
       "Daten/PRO/zerechnung.j", 1.4L},
      {"Sektion zweimal", "[Punktwerte]\nZE=1,2\n[Andere]\nZE=2\n[punktwerte]\nZE=1,3\n", "punktwerte.ini",
       "Daten/PRO/zerechnung.j", 1.3L},
  };
  for (const auto& f : faelle) {
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    if (f.ini) DateiAnlegen(f.iniName, f.ini);
    if (f.marker) DateiAnlegen(f.marker, "");
    EXPECT_EQ(PunktwertZE(), f.wert) << f.beschreibung;
  }
}

TEST_F(Modus, PunktwertZEFolgtDemZeitraum) {
  plattform::HeuteSetzen({2024, 3, 15});
  DateiAnlegen("abJanuar2025.txt", "");
  EXPECT_EQ(PunktwertZE(), 1.1304L);
  plattform::HeuteSetzen({2019, 3, 15});
  EXPECT_EQ(PunktwertZE(), 0.9297L);
}

TEST_F(Modus, PunktwertZEWirdJedesMalNeuGelesen) {
  DateiAnlegen("Daten/PRO/zerechnung.j", "");
  DateiAnlegen("punktwerte.ini", "[Punktwerte]\nZE=1,2\n");
  EXPECT_EQ(PunktwertZE(), 1.2L);
  DateiAnlegen("punktwerte.ini", "[Punktwerte]\nZE=1,4\n");
  EXPECT_EQ(PunktwertZE(), 1.4L);
  fs::remove(ordner_ / "Daten/PRO/zerechnung.j");
  EXPECT_EQ(PunktwertZE(), 1.0827L);
}

TEST_F(Modus, UnlesbarePunktwertdateiIstEinFehler) {
  DateiAnlegen("Daten/PRO/zerechnung.j", "");
  // A regular file that opens but cannot be read, for root too: the
  // process's own memory, read from address 0, which is never mapped.
  fs::create_symlink("/proc/self/mem", ordner_ / "punktwerte.ini");
  ASSERT_TRUE(fs::is_regular_file(ordner_ / "punktwerte.ini"));
  try {
    PunktwertZE();
    ADD_FAILURE() << "no error for an unreadable file";
  } catch (const std::runtime_error& fehler) {
    EXPECT_NE(std::string(fehler.what()).find("Datei kann nicht gelesen werden: "), std::string::npos)
        << fehler.what();
  }
}

// Within one request the first value holds; after it, and without one, the
// file is read on every use again.
TEST_F(Modus, PunktwertZEEinmalJeAnfrage) {
  DateiAnlegen("Daten/PRO/zerechnung.j", "");
  DateiAnlegen("punktwerte.ini", "[Punktwerte]\nZE=1,2\n");
  {
    const TJeAnfrage anfrage;
    EXPECT_EQ(PunktwertZEDerAnfrage(), 1.2L);
    DateiAnlegen("punktwerte.ini", "[Punktwerte]\nZE=1,4\n");
    EXPECT_EQ(PunktwertZEDerAnfrage(), 1.2L);
    EXPECT_EQ(PunktwertZE(), 1.4L);
  }
  EXPECT_EQ(PunktwertZEDerAnfrage(), 1.4L);
  DateiAnlegen("punktwerte.ini", "[Punktwerte]\nZE=1,6\n");
  EXPECT_EQ(PunktwertZEDerAnfrage(), 1.6L);
  {
    const TJeAnfrage anfrage;
    EXPECT_EQ(PunktwertZEDerAnfrage(), 1.6L);
  }
}

// A marker file is looked for once per request: one laid down during a
// request counts from the next request on; outside a request at once.
TEST_F(Modus, MarkerEinmalJeAnfrage) {
  plattform::HeuteSetzen({2025, 12, 31});
  {
    const TJeAnfrage anfrage;
    EXPECT_TRUE(VorJanuar2026());
    DateiAnlegen("abJanuar2026.txt", "");
    EXPECT_FALSE(MarkerVorhanden("abJanuar2026.txt"));
    EXPECT_TRUE(VorJanuar2026());
  }
  EXPECT_TRUE(MarkerVorhanden("abJanuar2026.txt"));
  EXPECT_FALSE(VorJanuar2026());
  {
    const TJeAnfrage anfrage;
    EXPECT_FALSE(VorJanuar2026());
    fs::remove(ordner_ / "abJanuar2026.txt");
    EXPECT_FALSE(VorJanuar2026());
  }
  EXPECT_TRUE(VorJanuar2026());
}

// An error is not kept: within the same request the next use tries again.
TEST_F(Modus, PunktwertZEFehlerWirdNichtGemerkt) {
  DateiAnlegen("Daten/PRO/zerechnung.j", "");
  fs::create_symlink("/proc/self/mem", ordner_ / "punktwerte.ini");
  const TJeAnfrage anfrage;
  EXPECT_THROW(PunktwertZEDerAnfrage(), std::runtime_error);
  fs::remove(ordner_ / "punktwerte.ini");
  EXPECT_EQ(PunktwertZEDerAnfrage(), 1.0827L);
}

// A file up to the bound is read as any other, to its last byte; a longer
// one counts as malformed however it begins, and is not read whole: a sparse
// file of 256 MiB answers at once.
TEST_F(Modus, PunktwertdateiUeberDerGrenzeGibtDenZeitraum) {
  DateiAnlegen("Daten/PRO/zerechnung.j", "");
  const std::string wert = "[Punktwerte]\r\nZE=1,2\r\n";
  // A comment line that fills the file to `laenge` bytes with the key at its
  // end.
  const auto amEnde = [&](std::size_t laenge) {
    return ";" + std::string(laenge - wert.size() - 3, 'x') + "\r\n" + wert;
  };
  struct Fall {
    const char* beschreibung;
    std::string inhalt;
    std::uintmax_t laenge;  // the file cut or stretched with NUL bytes to this
    long double erwartet;
  };
  const Fall faelle[] = {
      {"Schluessel am Ende, genau an der Grenze", amEnde(kPunktwertdateiHoechstens), kPunktwertdateiHoechstens,
       1.2L},
      {"ein Byte ueber der Grenze", amEnde(kPunktwertdateiHoechstens + 1), kPunktwertdateiHoechstens + 1, 1.0827L},
      {"Nullbytes bis zur Grenze", wert, kPunktwertdateiHoechstens, 1.2L},
      {"Nullbytes ueber die Grenze", wert, kPunktwertdateiHoechstens + 1, 1.0827L},
      {"256 MiB", wert, std::uintmax_t{256} << 20, 1.0827L},
  };
  for (const auto& f : faelle) {
    DateiAnlegen("punktwerte.ini", f.inhalt);
    fs::resize_file(ordner_ / "punktwerte.ini", f.laenge);
    EXPECT_EQ(PunktwertZE(), f.erwartet) << f.beschreibung;
  }
}

TEST_F(Modus, PunktwertdateiAlsOrdnerZaehltNicht) {
  // A folder of that name is no point-value file: the period value.
  DateiAnlegen("Daten/PRO/zerechnung.j", "");
  fs::create_directories(ordner_ / "punktwerte.ini");
  EXPECT_EQ(PunktwertZE(), 1.0827L);
}

// --- Paths ---

TEST_F(Modus, BackslashesBereinigen) {
  const std::pair<const char*, const char*> faelle[] = {
      {"\\\\server\\\\share", "\\\\server\\share"},
      {"\\\\server\\share", "\\\\server\\share"},
      {"c:\\\\daten\\\\pro", "c:\\daten\\pro"},
      {"a\\\\\\b", "a\\\\b"},  // one pass: three become two
      {"a\\b", "a\\b"},
      {"//host//daten", "//host/daten"},
      {"/opt//plavo//Daten/PRO//x.ini", "/opt/plavo/Daten/PRO/x.ini"},
      {"", ""},
      {"\\", "\\"},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(BackslashesBereinigen(ein), aus) << ein;
}

TEST_F(Modus, ProfilDatei) {
  const std::string host = plattform::HostOrdner();
  EXPECT_EQ(ProfilOrdner(), host + "Daten/PRO/");
  EXPECT_EQ(ProfilDatei("profil.ini"), host + "Daten/PRO/profil.ini");
  EXPECT_EQ(ProfilDatei("/profil.ini"), host + "Daten/PRO/profil.ini");
  // An existing folder and file are found without regard to case.
  DateiAnlegen("daten/pro/Profil.INI", "");
  EXPECT_EQ(ProfilOrdner(), host + "daten/pro/");
  EXPECT_EQ(ProfilDatei("profil.ini"), host + "daten/pro/Profil.INI");
  EXPECT_EQ(ProfilDatei("neu.ini"), host + "daten/pro/neu.ini");
}

}  // namespace
