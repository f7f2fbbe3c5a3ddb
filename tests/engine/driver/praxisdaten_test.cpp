// Tests of the practice-data import. Every test copies the practice folder
// tests/fixtures/praxis/ (an installation with its data files, the lab
// sub-folders "Zahnwerk", "A" and "B" and a second practice with the key
// "Praxis2") into
// its own temporary folder, points the host folder there, resets the engine
// state and sets the clock first.
#include "engine/driver/praxisdaten.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/driver/aufruf.h"
#include "engine/driver/gebuehrenkatalog.h"
#include "engine/driver/praxisordner.h"
#include "engine/foundation/json.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/packen.h"
#include "engine/foundation/tabellen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/foundation/pruefsumme.h"
#include "platform/cp1252.h"
#include "platform/dateilesen.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"

namespace {

namespace fs = std::filesystem;

class Praxisdaten : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2025, 3, 1});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's name holds "/": one folder all the same.
    std::string name = info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    basis = fs::path(::testing::TempDir()) / ("praxisdaten_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(basis);
    fs::create_directories(basis / "host");
    basis = fs::canonical(basis);
    fs::copy(fs::path(PLAVO_FIXTURES) / "praxis", basis / "praxis", fs::copy_options::recursive);
    praxis = (basis / "praxis").string() + "/";
    plattform::HostOrdnerUmleiten((basis / "host").string());
    // The installation search stays inside the test folder: drive C is an
    // empty folder of a Wine prefix of its own.
    fs::create_directories(basis / "wine" / "dosdevices");
    fs::create_directories(basis / "laufwerk_c");
    fs::create_directory_symlink(basis / "laufwerk_c", basis / "wine" / "dosdevices" / "c:");
    setenv("WINEPREFIX", (basis / "wine").c_str(), 1);
    setenv("XDG_DATA_HOME", (basis / "daten").c_str(), 1);
    unsetenv("PLAVO_PRAXISORDNER");
  }
  void TearDown() override {
    plattform::LesesperreSetzen(nullptr);
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    unsetenv("WINEPREFIX");
    unsetenv("XDG_DATA_HOME");
    unsetenv("PLAVO_PRAXISORDNER");
    fs::remove_all(basis);
  }

  int Oeffnen() {
    int db = -7;
    EXPECT_TRUE(ZadaOeffnen(db));
    return db;
  }

  static std::string Abfrage(int db, const std::string& sql) {
    Tgitter g;
    if (!SqlAbfrage(db, sql, g)) return "<keine Zeile>";
    return g.cells[0][0];
  }

  // The rows of a table (caption row excluded) as "cell|cell|...", in order.
  static std::vector<std::string> Reihen(int db, const std::string& sql) {
    Tgitter g;
    std::vector<std::string> zeilen;
    if (!SqlAbfrage(db, sql, g)) return zeilen;
    for (std::int32_t z = 0; z < g.rowcount(); ++z) {
      std::string zeile;
      for (std::int32_t s = 0; s < g.colcount(); ++s) zeile += (s ? "|" : "") + g.cells[s][z];
      zeilen.push_back(zeile);
    }
    return zeilen;
  }

  // What the database holds of the imports: the stamps, stored lists and
  // rates (PARAMETER), and the tables the XML files fill (MAT, PEB).
  static std::vector<std::string> Importstand() {
    const int db = Motorzustand().praxisdaten.zada;
    std::vector<std::string> zeilen = Reihen(db, "select BEZE,WERT from PARAMETER order by BEZE;");
    for (const char* abfrage : {"select M_TYP,M_BEZ,M_PLU,M_PREIS from MAT order by xSNR;",
                                "select L_ZAL,L_BEZ,L_EUR from PEB order by xSNR;"}) {
      const std::vector<std::string> tabelle = Reihen(db, abfrage);
      zeilen.insert(zeilen.end(), tabelle.begin(), tabelle.end());
    }
    return zeilen;
  }

  // Writes the file anew, keeping its last-write time.
  static void InhaltTauschen(const fs::path& datei, const std::string& inhalt) {
    const auto zeit = fs::last_write_time(datei);
    std::ofstream(datei, std::ios::binary) << inhalt;
    fs::last_write_time(datei, zeit);
  }

  static void Schreiben(const fs::path& datei, const std::string& inhalt) {
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << inhalt;
  }

  // Moves the file's last-write time on by a minute.
  static void Beruehren(const fs::path& datei) {
    fs::last_write_time(datei, fs::last_write_time(datei) + std::chrono::minutes(1));
  }

  // Gives the practice's lab lists and those of the labs "A" and "B" one
  // common last-write time, as files copied together have.
  void LaborlistenGleichAlt() {
    const fs::path daten = basis / "praxis" / "Daten";
    const auto zeit = fs::last_write_time(daten / "bel.xml");
    for (const char* ordner : {"", "LAB/A/", "LAB/B/"}) {
      for (const char* datei : {"bel.xml", "lap.xml"}) fs::last_write_time(daten / (std::string(ordner) + datei), zeit);
    }
  }

  // The daily backup of "ZADA.db3" beside the host is taken, so that opening
  // it again does not wait for a backup.
  void SicherungVorwegnehmen() const { DatenbankSichern((basis / "host" / "ZADA.db3").string()); }

  fs::path basis;
  std::string praxis;
};

// The time of a stored key of a file's content (its time stamp, a blank and
// the SHA-256 of its bytes).
std::string Zeitteil(const std::string& schluessel) { return schluessel.substr(0, schluessel.find(' ')); }

const std::string kXml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";

// Whether the hint keys name a practice file whose path begins with `pfad`
// (a key "praxisdatei|<file>|<why>"), for a reason that begins with `grund`
// (blanks and commas as the keys write them: "&#32;", "&#44;").
bool NenntDatei(const Ttextfeld& hinweise, const std::string& pfad, const std::string& grund) {
  return std::any_of(hinweise.begin(), hinweise.end(), [&](const std::string& h) {
    if (!h.starts_with("praxisdatei|" + pfad)) return false;
    const std::size_t strich = h.rfind('|');
    return h.compare(strich + 1, grund.size(), grund) == 0;
  });
}

const std::string kUnvollstaendig = "endet&#44;&#32;bevor&#32;ihr&#32;XML-Dokument&#32;vollst\xE4ndig&#32;ist";
const std::string kUnverstaendlich = "ist&#32;keine&#32;wohlgeformte&#32;XML-Datei&#32;(";

TEST_F(Praxisdaten, ImportFuelltTabellenUndKostenstelle) {
  const int db = Oeffnen();
  std::string wahl = "unverÃ¤ndert";
  PraxisdatenImportieren(db, praxis, "", wahl, "");

  // Materials, keyed without regard to case.
  EXPECT_EQ(Reihen(db, "select M_TYP,M_BEZ,M_PLU,M_PREIS from MAT where xSNR<>1 order by xSNR;"),
            (std::vector<std::string>{"alginat|Alginat-Abformmasse, Beutel 500 g|AL-500|4,80",
                                      "silikon|Pr\xE4zisionsabformung Silikon, je Abdruck|SI-220|12,40",
                                      "ANAEST|An\xE4sthesie-Zylinderampulle|AN-017|0,95"}));
  // Practice-lab prices: BEB texts, the BEL text for "001-0" (number kept with
  // its "-"), an unknown number skipped.
  EXPECT_EQ(Reihen(db, "select L_ZAL,L_BEZ,L_EUR from PEB where xSNR<>1 order by xSNR;"),
            (std::vector<std::string>{"0001|Modell aus Hartgips|18,50", "0010|S\xE4gemodell|32,00",
                                      "001-0|Modell|9,20"}));
  // Work factors, the build-up choice among them.
  EXPECT_EQ(Reihen(db, "select F_NAM,F_FAK from FAK where xSNR<>1 order by xSNR;"),
            (std::vector<std::string>{"aufbauwahl|Dentin-Aufbau 2", "Krone|2,3", "Br\xFC""cke|2,5",
                                      "Teleskopkrone|3,0", "Veneer|2,8"}));
  EXPECT_EQ(wahl, "da2");
  // Profiles: PRO, then SOW.
  EXPECT_EQ(Reihen(db, "select P_WNK,P_BEZ,P_LOW from PRO where xSNR<>1 order by xSNR;"),
            (std::vector<std::string>{"12|Vollkeramik im Frontzahnbereich bevorzugt|j",
                                      "14|Keine hochgoldhaltigen Legierungen|n", "20|Farbbestimmung im Labor|j"}));
  EXPECT_EQ(ProfildatenLesen(), " 12.j 14.n 20.j");
  // Association, lab and hourly rate in PARAMETER.
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='KZV';"), "Nordrhein");
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='LABORSATZ';"), "82");
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='STUNDENSATZ';"), "320");
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='BEL-DATEN/';"),
            "p001-0=8,75\r\np102-1=98,40\r\na102-1=1");
  EXPECT_NE(Abfrage(db, "select WERT from PARAMETER where BEZE='MAT-ZEITSTEMPEL';"), "<keine Zeile>");
  EXPECT_EQ(Abfrage(db, "select count(*) from BEL;"), "1");  // the caption row only

  // The cost unit and the factor table got the same data.
  const TKostenstelle& k = Motorzustand().kosten;
  EXPECT_EQ(k.kzvBereich, "Nordrhein");
  EXPECT_EQ(k.laborsatz, 82);
  EXPECT_EQ(k.stundensatz, 320);
  EXPECT_EQ(k.materialTabelle.rowcount(), 3);
  EXPECT_EQ(k.pebTabelle.rowcount(), 3);
  EXPECT_EQ(k.belDaten, (Ttextfeld{"p001-0=8,75", "p102-1=98,40", "a102-1=1"}));
  EXPECT_EQ(k.lapDaten, (Ttextfeld{"p0001=21,00", "k0002=0010", "n0003=0004"}));
  EXPECT_EQ(Motorzustand().faktortabelle.rowcount(), 5);
  std::string text, bestellnummer, preis;
  ASSERT_TRUE(MaterialTabelleSuchen("anaest", text, bestellnummer, preis));
  EXPECT_EQ(preis, "0,95");
  ASSERT_TRUE(PebTabelleSuchen("001-0", text, preis));
  EXPECT_EQ(text, "Modell");
}

TEST_F(Praxisdaten, ZweiterLaufNimmtUnveraenderteDateienAusDemSpeicher) {
  const int db = Oeffnen();
  std::string wahl;
  PraxisdatenImportieren(db, praxis, "", wahl, "");

  // New contents under the old time stamps (a file system with coarse
  // stamps, a rewrite within one tick): a stored copy stands only for the
  // bytes it was made from, so the files are read again.
  const fs::path daten = basis / "praxis" / "Daten";
  InhaltTauschen(daten / "MAT" / "abfo.xml", kXml + "<m>\r\n<anzahl>1</anzahl>\r\n<typ1>neu</typ1>\r\n</m>\r\n");
  InhaltTauschen(daten / "beb.xml", kXml + "<p>\r\n<p0002>77,00</p0002>\r\n</p>\r\n");
  InhaltTauschen(daten / "bel.xml", kXml + "<b>\r\n<p001-0>1,00</p001-0>\r\n</b>\r\n");
  InhaltTauschen(daten / "lap.xml", kXml + "<l>\r\n<p0001>1,00</p0001>\r\n</l>\r\n");
  InhaltTauschen(basis / "praxis" / "tellbrix.ini", "[Therapierechner]\r\nKZV=Hessen\r\nBEB-Satz=99\r\n");
  InhaltTauschen(daten / "BEH" / "1" / "KZV.xml", kXml + "<k>\r\n<stdsatz>999</stdsatz>\r\n</k>\r\n");
  InhaltTauschen(daten / "PRO" / "12.j", "Anderer Titel\r\n");
  // The cost unit forgets everything; the second import must restore it.
  Motorzustand().kosten = TKostenstelle{};
  Motorzustand().faktortabelle = Tgitter{};
  Motorzustand().praxisdaten.profildaten.clear();
  const int db2 = db;
  PraxisdatenImportieren(db2, praxis, "", wahl, "");
  const TKostenstelle& k = Motorzustand().kosten;
  EXPECT_EQ(k.materialTabelle.rowcount(), 1);
  EXPECT_EQ(k.pebTabelle.rowcount(), 1);
  EXPECT_EQ(k.belDaten, (Ttextfeld{"p001-0=1,00"}));
  EXPECT_EQ(k.lapDaten, (Ttextfeld{"p0001=1,00"}));
  EXPECT_EQ(k.kzvBereich, "Hessen");
  EXPECT_EQ(k.laborsatz, 99);
  EXPECT_EQ(k.stundensatz, 999);
  EXPECT_EQ(ProfildatenLesen(), " 12.j 14.n 20.j");
  EXPECT_EQ(Abfrage(db2, "select P_BEZ from PRO where P_WNK='12';"), "Anderer Titel");
  // Unchanged files (time and bytes): the stored copies, which the cost unit
  // gets back after it forgot everything.
  Motorzustand().kosten = TKostenstelle{};
  PraxisdatenImportieren(db2, praxis, "", wahl, "");
  EXPECT_EQ(k.materialTabelle.rowcount(), 1);
  EXPECT_EQ(k.belDaten, (Ttextfeld{"p001-0=1,00"}));
  EXPECT_EQ(k.kzvBereich, "Hessen");
  EXPECT_EQ(k.stundensatz, 999);

  // A new time stamp imports the file again; rows it no longer names are gone.
  Beruehren(daten / "beb.xml");
  Beruehren(basis / "praxis" / "tellbrix.ini");
  PraxisdatenImportieren(db2, praxis, "", wahl, "");
  EXPECT_EQ(k.pebTabelle.rowcount(), 1);
  EXPECT_EQ(Reihen(db2, "select L_ZAL,L_EUR from PEB where xSNR<>1 order by xSNR;"),
            (std::vector<std::string>{"0002|77,00"}));
  std::string text, preis;
  ASSERT_TRUE(PebTabelleSuchen("0002", text, preis));
  EXPECT_EQ(preis, "77,00");
  EXPECT_EQ(k.kzvBereich, "Hessen");
  EXPECT_EQ(k.laborsatz, 99);
  EXPECT_EQ(k.belDaten, (Ttextfeld{"p001-0=1,00"}));
}

// Missing data files give empty data, never what an earlier import stored
// (the stored stamps and copies of the lab lists are emptied too); the
// association file, there and unchanged, gives its stored association and
// lab rate.
TEST_F(Praxisdaten, FehlendeDateienGebenLeeres) {
  const int db = Oeffnen();
  std::string wahl = "af9";
  PraxisdatenImportieren(db, praxis, "", wahl, "");
  const fs::path daten = basis / "praxis" / "Daten";
  for (const char* datei : {"MAT/abfo.xml", "beb.xml", "bel.xml", "lap.xml", "techfakt12.txt", "BEH/1/KZV.xml"}) {
    fs::remove(daten / datei);
  }
  Motorzustand().kosten.laborsatz = 55;
  Motorzustand().kosten.stundensatz = 123;
  wahl = "af9";
  PraxisdatenImportieren(db, praxis, "", wahl, "");
  const TKostenstelle& k = Motorzustand().kosten;
  // Materials, practice lab and lab lists: empty.
  EXPECT_EQ(k.materialTabelle.rowcount(), 0);
  EXPECT_EQ(k.pebTabelle.rowcount(), 0);
  EXPECT_TRUE(k.belDaten.empty());
  EXPECT_TRUE(k.lapDaten.empty());
  EXPECT_EQ(Abfrage(db, "select WERT is null from PARAMETER where BEZE='BEL-DATEN/';"), "1");
  EXPECT_EQ(Abfrage(db, "select WERT is null from PARAMETER where BEZE='BEL-ZEITSTEMPEL/';"), "1");
  // No factor file: the build-up choice stays, the factor table is empty.
  EXPECT_EQ(wahl, "af9");
  EXPECT_EQ(Motorzustand().faktortabelle.rowcount(), 0);
  // Association and lab rate from the unchanged file; no hourly rate of the
  // practice: the rate after loading, not the stored 320.
  EXPECT_EQ(k.kzvBereich, "Nordrhein");
  EXPECT_EQ(k.laborsatz, 82);
  EXPECT_EQ(k.stundensatz, TKostenstelle{}.stundensatz);
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='STUNDENSATZ';"), "320");
}

// A materials file without materials stores nothing, not even its stamp, and
// the cost unit gets none (not those of the import before); an association
// file without an association leaves the practice's region unknown, says so
// and stores nothing either, and so does a missing one.
TEST_F(Praxisdaten, DateiOhneMaterialOderVerbandSpeichertNichts) {
  const int db = Oeffnen();
  std::string wahl;
  PraxisdatenImportieren(db, praxis, "", wahl, "");
  const std::string stempel = Abfrage(db, "select WERT from PARAMETER where BEZE='MAT-ZEITSTEMPEL';");
  const std::string kzvStempel = Abfrage(db, "select WERT from PARAMETER where BEZE='KZV-ZEITSTEMPEL';");
  const fs::path daten = basis / "praxis" / "Daten";
  Schreiben(daten / "MAT" / "abfo.xml", kXml + "<m>\r\n<anzahl>0</anzahl>\r\n</m>\r\n");
  Beruehren(daten / "MAT" / "abfo.xml");
  const std::string ini = "[Therapierechner]\r\nBEB-Satz=60\r\n";
  Schreiben(basis / "praxis" / "tellbrix.ini", ini);
  Beruehren(basis / "praxis" / "tellbrix.ini");
  const std::string datei = HinweisParameter((basis / "praxis" / "tellbrix.ini").string());
  EXPECT_EQ(PraxisdatenImportieren(db, praxis, "", wahl, ""), (Ttextfeld{"praxiskzv||" + datei, "praxisregion"}));
  EXPECT_EQ(Motorzustand().kosten.kzvBereich, "");
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='MAT-ZEITSTEMPEL';"), stempel);
  EXPECT_EQ(Motorzustand().kosten.materialTabelle.rowcount(), 0);
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='KZV-ZEITSTEMPEL';"), kzvStempel);
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='KZV';"), "Nordrhein");
  // So is a missing association file, whatever the database holds.
  fs::remove(basis / "praxis" / "tellbrix.ini");
  EXPECT_EQ(PraxisdatenImportieren(db, praxis, "", wahl, ""), (Ttextfeld{"praxisdatei|" + datei + "|fehlt", "praxisregion"}));
  EXPECT_EQ(Motorzustand().kosten.kzvBereich, "");
}

// Materials and practice-lab prices under an unchanged stamp: the stored
// materials end the step even when their table was emptied (the cost unit
// then has none, whatever it held before); an emptied practice-lab table is
// filled from the file again.
TEST_F(Praxisdaten, UnveraenderterStempelMitGeleerterTabelle) {
  const int db = Oeffnen();
  std::string wahl;
  PraxisdatenImportieren(db, praxis, "", wahl, "");
  SqlAusfuehren(db, "delete from MAT where xSNR<>1; delete from PEB where xSNR<>1;");
  Tgitter marke;
  marke.Size(5, 1);
  marke.cells[0][0] = "marke";
  MaterialTabelleSetzen(marke);
  PraxisdatenImportieren(db, praxis, "", wahl, "");
  EXPECT_EQ(Motorzustand().kosten.materialTabelle.rowcount(), 0);
  EXPECT_EQ(Abfrage(db, "select count(*) from MAT;"), "1");
  EXPECT_EQ(Motorzustand().kosten.pebTabelle.rowcount(), 3);
  EXPECT_EQ(Abfrage(db, "select count(*) from PEB;"), "4");
}

TEST_F(Praxisdaten, PraxisschluesselWaehltOrdnerTabellenUndParameter) {
  const int db = Oeffnen();
  std::string wahl;
  PraxisdatenImportieren(db, praxis, "Praxis2", wahl, "");
  EXPECT_EQ(wahl, "af1");
  EXPECT_EQ(Reihen(db, "select M_TYP,M_BEZ,M_PREIS from Praxis2_MAT where xSNR<>1;"),
            (std::vector<std::string>{"alginat|Alginat, Gro\xDFpackung|3,90"}));
  EXPECT_EQ(Reihen(db, "select L_ZAL,L_EUR from Praxis2_PEB where xSNR<>1;"), (std::vector<std::string>{"0002|24,00"}));
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='Praxis2_KZV';"), "Bayern");
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='Praxis2_LABORSATZ';"), "88");
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='Praxis2_STUNDENSATZ';"), "280");
  EXPECT_EQ(Abfrage(db, "select count(*) from PARAMETER where BEZE='KZV';"), "0");
  EXPECT_EQ(Abfrage(db, "select count(*) from MAT;"), "1");  // the caption row only
  // Its own PRO folder; no SOW folder of its own: the installation's.
  EXPECT_EQ(ProfildatenLesen(), " 30.j 20.j");
  // Without lab lists of its own, the practice has none.
  EXPECT_TRUE(Motorzustand().kosten.belDaten.empty());
  // The practice record of the key.
  Tpraxis p;
  ASSERT_TRUE(PraxisLesen(praxis, "Praxis2", p));
  EXPECT_EQ(p.zahnarzt, "Zahnarztpraxis am Markt");
  EXPECT_EQ(p.ort, "M\xFCnchen");
  EXPECT_EQ(p.behname, "Dr. Felix Huber");
  EXPECT_FALSE(p.praxisgemeinschaft);
  // The key's tables are made once per process, whatever its case.
  PraxisdatenImportieren(db, praxis, "PRAXIS2", wahl, "");
  EXPECT_EQ(Motorzustand().praxisdaten.vorbereiteteSchluessel, (Ttextfeld{"Praxis2"}));
}

TEST_F(Praxisdaten, UnsichereSchluesselWerdenAbgelehnt) {
  const int db = Oeffnen();
  const std::string tabellen = Abfrage(db, "select count(*) from sqlite_master;");
  const char* schlecht[] = {"x;drop", "../Ein", "a b", "Praxis2'--", "a/b", "a\\b", "P\xE4x", "\"P\"",
                            "123456789012345678901234567890123", "Praxis2_MAT; DROP TABLE MAT"};
  for (const char* s : schlecht) {
    EXPECT_FALSE(PraxisschluesselGueltig(s)) << s;
    std::string wahl;
    EXPECT_THROW(PraxisdatenImportieren(db, praxis, s, wahl, ""), std::invalid_argument) << s;
    Tpraxis p;
    EXPECT_FALSE(PraxisLesen(praxis, s, p)) << s;
    EXPECT_EQ(PraxisDatei(praxis, s, "beb.xml"), "") << s;
  }
  EXPECT_EQ(Abfrage(db, "select count(*) from sqlite_master;"), tabellen);
  for (const char* s : {"", "Praxis2", "P_2", "12345678901234567890123456789012"}) {
    EXPECT_TRUE(PraxisschluesselGueltig(s)) << s;
  }
}

TEST_F(Praxisdaten, LabornameIstEinOrdnerUndNichtMehr) {
  const int db = Oeffnen();
  std::string wahl;
  // The lab's own lists.
  PraxisdatenImportieren(db, praxis, "", wahl, "Zahnwerk");
  const Ttextfeld bel = {"p001-0=7,90", "p102-1=104,00"};
  EXPECT_EQ(Motorzustand().kosten.belDaten, bel);
  EXPECT_EQ(Motorzustand().kosten.lapDaten, (Ttextfeld{"p0001=19,80"}));
  const std::string kListen = "select BEZE,WERT from PARAMETER where BEZE like 'BEL-%' or BEZE like 'LAP-%';";
  const std::vector<std::string> gespeichert = Reihen(db, kListen);
  ASSERT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='BEL-DATEN/Zahnwerk';"), "p001-0=7,90\r\np102-1=104,00");
  // Decoys beside and outside the lab folder.
  const std::string koeder = kXml + "<b>\r\n<p001-0=0,01</p001-0>\r\n</b>\r\n";
  Schreiben(basis / "praxis" / "Daten" / "x" / "bel.xml", koeder);
  Schreiben(basis / "praxis" / "Daten" / "LAB" / "a" / "b" / "bel.xml", koeder);
  Schreiben(basis / "x" / "bel.xml", koeder);
  // A name that is not one plain folder name leaves only the lab's lists
  // unread: no error, empty lists, the stored list and every other step as
  // without the lab.
  const std::string zuLang(65, 'a');
  const std::string schlecht[] = {"../x", "a/b", "..",    ".",   "a\\b", "../../../x", ".hidden",
                                  "/etc", "C:x", "a\x01" "b", "a\tb", "a\x7F" "b", zuLang};
  for (const std::string& l : schlecht) {
    EXPECT_FALSE(LabornameGueltig(l)) << l;
    EXPECT_EQ(LaborDatei(praxis, "", l, "bel.xml"), "") << l;
    Motorzustand().kosten.belDaten = {"vorher"};
    Motorzustand().kosten.lapDaten = {"vorher"};
    Motorzustand().kosten.kzvBereich.clear();
    wahl.clear();
    EXPECT_NO_THROW(PraxisdatenImportieren(db, praxis, "", wahl, l)) << l;
    EXPECT_TRUE(Motorzustand().kosten.belDaten.empty()) << l;
    EXPECT_TRUE(Motorzustand().kosten.lapDaten.empty()) << l;
    EXPECT_EQ(Motorzustand().kosten.kzvBereich, "Nordrhein") << l;
    EXPECT_EQ(wahl, "da2") << l;
    EXPECT_EQ(Reihen(db, kListen), gespeichert) << l;
  }
  // The lab's unchanged list is served from the store again afterwards.
  PraxisdatenImportieren(db, praxis, "", wahl, "Zahnwerk");
  EXPECT_EQ(Motorzustand().kosten.belDaten, bel);
  // Umlauts, "&", blanks and other punctuation are ordinary lab names; the
  // lab folder is found by its UTF-8 name.
  const std::string gut[] = {"", "Zahnwerk", "Labor-Nord.2", "a_b", "Zahn werk", "Zahntechnik-M\xFCller", "A&B",
                             std::string(64, 'a')};
  for (const std::string& l : gut) EXPECT_TRUE(LabornameGueltig(l)) << l;
  fs::copy(basis / "praxis" / "Daten" / "LAB" / "Zahnwerk", basis / "praxis" / "Daten" / "LAB" / "Zahntechnik-M\u00fcller",
           fs::copy_options::recursive);
  Motorzustand().kosten.belDaten.clear();
  PraxisdatenImportieren(db, praxis, "", wahl, "Zahntechnik-M\xFCller");
  EXPECT_EQ(Motorzustand().kosten.belDaten, bel);
}

// The lists of the practice and of the labs "A" and "B", bearing one common
// time stamp.
const Ttextfeld kBelPraxis = {"p001-0=8,75", "p102-1=98,40", "a102-1=1"};
const Ttextfeld kLapPraxis = {"p0001=21,00", "k0002=0010", "n0003=0004"};
const Ttextfeld kBelA = {"p102-1=111,11"};
const Ttextfeld kLapA = {"p0001=11,11"};
const Ttextfeld kBelB = {"p102-1=222,22"};
const Ttextfeld kLapB = {"p0001=22,22"};

// Labs whose lists bear the same last-write time as each other and as the
// practice's own: each gets its own lists, in any order of requests, and
// again in a new process that finds them in the database.
TEST_F(Praxisdaten, LaborlistenJeLaborBeiGleichemStempel) {
  LaborlistenGleichAlt();
  struct Fall {
    const char* labor;
    const Ttextfeld& bel;
    const Ttextfeld& lap;
  };
  const Fall faelle[] = {{"A", kBelA, kLapA}, {"B", kBelB, kLapB},          {"", kBelPraxis, kLapPraxis},
                         {"A", kBelA, kLapA}, {"", kBelPraxis, kLapPraxis}, {"B", kBelB, kLapB}};
  int db = -1;
  for (const char* lauf : {"erster Prozess", "zweiter Prozess"}) {
    MotorzustandZuruecksetzen();
    db = Oeffnen();
    for (const Fall& f : faelle) {
      std::string wahl;
      PraxisdatenImportieren(db, praxis, "", wahl, f.labor);
      EXPECT_EQ(Motorzustand().kosten.belDaten, f.bel) << lauf << ", Labor \"" << f.labor << "\"";
      EXPECT_EQ(Motorzustand().kosten.lapDaten, f.lap) << lauf << ", Labor \"" << f.labor << "\"";
    }
    SicherungVorwegnehmen();
  }
  // Every lab's stamp and list under a name of its own.
  EXPECT_EQ(Reihen(db, "select BEZE from PARAMETER where BEZE like 'BEL-%' order by BEZE;"),
            (std::vector<std::string>{"BEL-DATEN/", "BEL-DATEN/A", "BEL-DATEN/B", "BEL-ZEITSTEMPEL/",
                                      "BEL-ZEITSTEMPEL/A", "BEL-ZEITSTEMPEL/B"}));
}

// A database written while one stamp and list served every lab: an entry
// without the lab may hold another lab's list under the very stamp of the
// file at hand; it is never taken, the lists are read from the files.
TEST_F(Praxisdaten, LaborlisteOhneLaborImSpeicherWirdNeuGelesen) {
  LaborlistenGleichAlt();
  const int db = Oeffnen();
  const std::string stempel = Zeitstempel((basis / "praxis" / "Daten" / "bel.xml").string());
  ZadaParameterSetzen(db, "", "BEL-ZEITSTEMPEL", stempel);
  ZadaParameterSetzen(db, "", "BEL-DATEN", "p102-1=111,11\r\n");
  ZadaParameterSetzen(db, "", "LAP-ZEITSTEMPEL", stempel);
  ZadaParameterSetzen(db, "", "LAP-DATEN", "p0001=11,11\r\n");
  std::string wahl;
  PraxisdatenImportieren(db, praxis, "", wahl, "");
  EXPECT_EQ(Motorzustand().kosten.belDaten, kBelPraxis);
  EXPECT_EQ(Motorzustand().kosten.lapDaten, kLapPraxis);
  PraxisdatenImportieren(db, praxis, "", wahl, "B");
  EXPECT_EQ(Motorzustand().kosten.belDaten, kBelB);
  EXPECT_EQ(Motorzustand().kosten.lapDaten, kLapB);
}

// A lab's file that goes away empties its stored list and stamp: brought
// back under its old time, it is read again rather than served as empty. A
// lab without files writes nothing.
TEST_F(Praxisdaten, LaborlisteKommtUnterAlterZeitZurueck) {
  const int db = Oeffnen();
  const fs::path datei = basis / "praxis" / "Daten" / "LAB" / "A" / "bel.xml";
  const fs::path weg = basis / "praxis" / "bel.xml.weg";
  std::string wahl;
  PraxisdatenImportieren(db, praxis, "", wahl, "A");
  fs::rename(datei, weg);
  PraxisdatenImportieren(db, praxis, "", wahl, "A");
  EXPECT_TRUE(Motorzustand().kosten.belDaten.empty());
  fs::rename(weg, datei);
  PraxisdatenImportieren(db, praxis, "", wahl, "A");
  EXPECT_EQ(Motorzustand().kosten.belDaten, kBelA);
  const std::string zeilen = Abfrage(db, "select count(*) from PARAMETER;");
  PraxisdatenImportieren(db, praxis, "", wahl, "Gibt es nicht");
  EXPECT_TRUE(Motorzustand().kosten.belDaten.empty());
  EXPECT_EQ(Abfrage(db, "select count(*) from PARAMETER;"), zeilen);
}

// A lab folder with umlauts is found in every spelling of the lab name.
TEST_F(Praxisdaten, UmlautLaborInJederSchreibung) {
  const int db = Oeffnen();
  const fs::path ordner = basis / "praxis" / "Daten" / "LAB" / "M\u00fcller";
  Schreiben(ordner / "bel.xml", kXml + "<bel>\r\n<p102-1>333,33</p102-1>\r\n</bel>\r\n");
  for (const char* labor : {"M\xFCller", "m\xFCller", "M\xDCLLER", "m\xDCller", "M\xFCLLER"}) {
    EXPECT_EQ(LaborDatei(praxis, "", labor, "BEL.XML"), (ordner / "bel.xml").string()) << labor;
    Motorzustand().kosten.belDaten.clear();
    std::string wahl;
    PraxisdatenImportieren(db, praxis, "", wahl, labor);
    EXPECT_EQ(Motorzustand().kosten.belDaten, (Ttextfeld{"p102-1=333,33"})) << labor;
  }
}

TEST_F(Praxisdaten, ParameterSindGebundeneWerte) {
  const int db = Oeffnen();
  const std::string feindlich = "x\"); DELETE FROM PARAMETER; --'";
  ZadaParameterSetzen(db, "", feindlich, feindlich);
  std::string wert;
  ZadaParameterLesen(db, "", feindlich, wert);
  EXPECT_EQ(wert, feindlich);
  EXPECT_TRUE(ZadaParameterVorhanden(db, "", feindlich));
  ZadaParameterSetzen(db, "K", "NAME", "eins");
  ZadaParameterSetzen(db, "K", "NAME", "zwei");
  EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='K_NAME';"), "zwei");
  EXPECT_EQ(Abfrage(db, "select count(*) from PARAMETER where BEZE='K_NAME';"), "1");
  // A blank value: NULL with Setzen, nothing at all with Schreiben.
  ZadaParameterSetzen(db, "K", "NAME", " ");
  EXPECT_EQ(Abfrage(db, "select WERT is null from PARAMETER where BEZE='K_NAME';"), "1");
  ZadaParameterSchreiben(db, "", "NEU", "");
  EXPECT_FALSE(ZadaParameterVorhanden(db, "", "NEU"));
  ZadaParameterLesen(db, "", "NEU", wert);
  EXPECT_EQ(wert, "");
  EXPECT_EQ(ParameterSchluessel("", "KZV"), "KZV");
  EXPECT_EQ(ParameterSchluessel("P1", "KZV"), "P1_KZV");
}

TEST_F(Praxisdaten, MehrereParameterInEinerAbfrage) {
  const int db = Oeffnen();
  ZadaParameterSetzen(db, "", "EINS", "1");
  ZadaParameterSetzen(db, "", "NULLWERT", " ");
  ZadaParameterSetzen(db, "K", "ZWEI", "zwei");
  ZadaParameterSetzen(db, "", "ZWEI", "ohne Schl\xFCssel");
  const std::string feindlich = "x'); DELETE FROM PARAMETER; --";
  ZadaParameterSetzen(db, "", feindlich, "feind");
  // A key with two rows: the first row counts, as for the single read.
  SqlMitWertenAusfuehren(db, "insert into PARAMETER (BEZE,WERT) values (?,?);", {"EINS", "2"});
  struct Fall {
    const char* schluessel;
    std::vector<std::string_view> namen;
  };
  const Fall faelle[] = {
      {"", {"EINS", "ZWEI"}},          {"", {"ZWEI", "EINS", "FEHLT"}}, {"K", {"ZWEI", "EINS"}},
      {"", {"NULLWERT", "EINS"}},      {"", {"EINS", "EINS"}},          {"", {feindlich, "FEHLT", "ZWEI"}},
      {"", {}},
  };
  for (const Fall& f : faelle) {
    Ttextfeld werte = {"alt"};
    ZadaParameterLesen(db, f.schluessel, f.namen, werte);
    ASSERT_EQ(werte.size(), f.namen.size()) << f.schluessel;
    for (std::size_t i = 0; i < f.namen.size(); ++i) {
      std::string einzeln = "alt";
      ZadaParameterLesen(db, f.schluessel, f.namen[i], einzeln);
      EXPECT_EQ(werte[i], einzeln) << f.schluessel << " " << f.namen[i];
    }
  }
  std::string wert;
  ZadaParameterLesen(db, "", "EINS", wert);
  EXPECT_EQ(wert, "1");
  EXPECT_EQ(Abfrage(db, "select count(*) from PARAMETER;"), "7");
}

TEST_F(Praxisdaten, ZadaBeimHostOderImBenutzerordner) {
  // A writable host folder holds the database.
  EXPECT_TRUE(OrdnerBeschreibbar((basis / "host").string()));
  EXPECT_EQ(ZadaDatei(), "ZADA.db3");
  int db = -1;
  ASSERT_TRUE(ZadaOeffnen(db));
  EXPECT_TRUE(fs::exists(basis / "host" / "ZADA.db3"));
  ZadaSchliessen(db);
  // A folder nobody may write to, root included: the user's data folder.
  EXPECT_FALSE(OrdnerBeschreibbar("/proc/"));
  EXPECT_FALSE(OrdnerBeschreibbar((basis / "fehlt").string()));
  plattform::HostOrdnerUmleiten("/proc/");
  const std::string benutzer = (basis / "daten" / "Orvan" / "ZADA.db3").string();
  EXPECT_EQ(ZadaDatei(), benutzer);
  ASSERT_TRUE(ZadaOeffnen(db));
  EXPECT_TRUE(fs::exists(benutzer));
  EXPECT_EQ(Abfrage(db, "select count(*) from sqlite_master where name='PRO';"), "1");
}

TEST_F(Praxisdaten, PraxisLesenFuelltDenDatensatz) {
  Tpraxis p;
  p.kzv = "bleibt";
  ASSERT_TRUE(PraxisLesen(praxis, "", p));
  EXPECT_EQ(p.zahnarzt, "Zahnarztpraxis Dr. Jana Albers");
  EXPECT_EQ(p.strasse, "K\xF6nigsallee 12a");
  EXPECT_EQ(p.hnr, "12a");
  EXPECT_EQ(p.plz, "40212");
  EXPECT_EQ(p.ort, "D\xFCsseldorf");
  EXPECT_EQ(p.partner, "Dr. Timo Brandt");
  EXPECT_EQ(p.telefon, "0211 555 0101");
  EXPECT_EQ(p.fax, "0211 555 0102");
  EXPECT_TRUE(p.praxisgemeinschaft);
  EXPECT_EQ(p.behname, "Dr. Jana Albers");
  EXPECT_EQ(p.behbez, "Zahn\xE4rztin");
  EXPECT_EQ(p.stundensatz, "320");
  EXPECT_EQ(p.kzv, "bleibt");
  EXPECT_FALSE(p.mitinhalt);
  // No stamp file: false.
  fs::remove(basis / "praxis" / "Daten" / "BEH" / "1" / "Stempel.xml");
  Tpraxis leer;
  EXPECT_FALSE(PraxisLesen(praxis, "", leer));
}

// --- The folder of the practice software ---

TEST_F(Praxisdaten, InstallationAufDenLaufwerken) {
  // Drive C of the prefix and a drive D.
  fs::create_directories(basis / "laufwerk_d");
  fs::create_directory_symlink(basis / "laufwerk_d", basis / "wine" / "dosdevices" / "d:");
  std::string ordner;
  EXPECT_FALSE(InstallationSuchen(ordner));
  const auto laufwerke = Laufwerke();
  ASSERT_EQ(laufwerke.size(), 2u);
  EXPECT_EQ(laufwerke[0].first, 'C');
  EXPECT_EQ(laufwerke[1].first, 'D');

  // One installation below C:\Program Files\Tellbrix (names in any case).
  const fs::path c = basis / "laufwerk_c" / "program files" / "TellBrix" / "Bin";
  Schreiben(c / "TELLBRIX.EXE", "x");
  ASSERT_TRUE(InstallationSuchen(ordner));
  EXPECT_EQ(ordner, c.string() + "/");

  // A second one on D: whose practice stamp is newer wins.
  const fs::path d = basis / "laufwerk_d" / "tellbrix";
  Schreiben(d / "tellbrix.exe", "x");
  Schreiben(c / "daten" / "beh" / "1" / "stempel.xml", "alt");
  Schreiben(d / "Daten" / "BEH" / "1" / "Stempel.xml", "neu");
  Beruehren(d / "Daten" / "BEH" / "1" / "Stempel.xml");
  ASSERT_TRUE(InstallationSuchen(ordner));
  EXPECT_EQ(ordner, d.string() + "/");
  // A folder with a network pointer is never chosen.
  Schreiben(d / "Netzwerkpfad.txt", "\\\\server\\tellbrix\r\n");
  ASSERT_TRUE(InstallationSuchen(ordner));
  EXPECT_EQ(ordner, c.string() + "/");
  // A Windows path through the drives.
  EXPECT_EQ(WindowsPfadAufloesen("D:\\TELLBRIX\\TellBrix.exe"), (d / "tellbrix.exe").string());
  EXPECT_EQ(WindowsPfadAufloesen("Q:\\Tellbrix\\tellbrix.exe"), "");
}

// A shell link whose local base path is the target (header, link info with a
// volume id, no strings).
std::string LinkAuf(const std::string& ziel) {
  const auto u32 = [](std::uint32_t w) {
    std::string b(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) b[i] = static_cast<char>((w >> (8 * i)) & 0xFF);
    return b;
  };
  std::string kopf = u32(0x4C) + std::string("\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46", 16) + u32(0x2);
  kopf.resize(0x4C, '\0');
  const std::string volume = u32(0x10) + u32(3) + u32(0x1234) + u32(0x10);
  const std::uint32_t basis = 0x1C + static_cast<std::uint32_t>(volume.size());
  const std::uint32_t suffix = basis + static_cast<std::uint32_t>(ziel.size()) + 1;
  std::string info = u32(0) + u32(0x1C) + u32(1) + u32(0x1C) + u32(basis) + u32(0) + u32(suffix) + volume + ziel +
                     std::string(2, '\0');
  info.replace(0, 4, u32(static_cast<std::uint32_t>(info.size())));
  return kopf + info + u32(0);
}

TEST_F(Praxisdaten, InstallationUeberDesktopVerknuepfung) {
  const std::string heim = (basis / "heim").string();
  const char* altesHeim = std::getenv("HOME");
  const std::string gemerkt = altesHeim != nullptr ? altesHeim : "";
  setenv("HOME", heim.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (basis / "heim" / "konfig").c_str(), 1);
  fs::create_directories(basis / "laufwerk_d");
  fs::create_directory_symlink(basis / "laufwerk_d", basis / "wine" / "dosdevices" / "d:");
  // An installation in a folder the drive search does not look at.
  const fs::path programm = basis / "laufwerk_d" / "Praxis" / "TB" / "tellbrix.exe";
  Schreiben(programm, "x");
  Schreiben(basis / "heim" / "Desktop" / "Tellbrix.lnk", LinkAuf("D:\\PRAXIS\\tb\\TellBrix.exe"));
  Schreiben(basis / "heim" / "Desktop" / "Anderes.lnk", LinkAuf("D:\\Praxis\\TB\\anderes.exe"));
  std::string ordner;
  const bool gefunden = InstallationSuchen(ordner);
  // A link to a missing program counts for nothing.
  fs::remove(programm);
  std::string keiner;
  const bool ohneProgramm = InstallationSuchen(keiner);
  if (gemerkt.empty()) unsetenv("HOME");
  else setenv("HOME", gemerkt.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(gefunden);
  EXPECT_EQ(ordner, (basis / "laufwerk_d" / "Praxis" / "TB").string() + "/");
  EXPECT_FALSE(ohneProgramm);
}

TEST_F(Praxisdaten, HostOrdnerUndNetzwerkpfad) {
  std::string ordner;
  // The program beside the host: the host folder.
  Schreiben(basis / "host" / "Tellbrix.EXE", "x");
  ASSERT_TRUE(PraxisprogrammOrdner(ordner));
  EXPECT_EQ(ordner, (basis / "host").string() + "/");
  // A network pointer to a folder holding the program: that folder.
  Schreiben(basis / "host" / "netzwerkpfad.txt", praxis + "\r\n");
  ASSERT_TRUE(PraxisprogrammOrdner(ordner));
  EXPECT_EQ(ordner, praxis);
  // A pointer to a folder without it: the host again.
  Schreiben(basis / "host" / "netzwerkpfad.txt", (basis / "leer").string() + "\r\n");
  ASSERT_TRUE(PraxisprogrammOrdner(ordner));
  EXPECT_EQ(ordner, (basis / "host").string() + "/");
}

TEST_F(Praxisdaten, ErfolgloseSucheWirdNichtWiederholt) {
  std::string ordner;
  EXPECT_FALSE(PraxisprogrammOrdner(ordner));
  Schreiben(basis / "laufwerk_c" / "Tellbrix" / "tellbrix.exe", "x");
  EXPECT_FALSE(PraxisprogrammOrdner(ordner));
  // A new process (the state reset) searches again.
  MotorzustandZuruecksetzen();
  ASSERT_TRUE(PraxisprogrammOrdner(ordner));
  EXPECT_EQ(ordner, (basis / "laufwerk_c" / "Tellbrix").string() + "/");
}

// --- The practice-data step of a request ---

tnutzerparams Parameter(const std::string& kode, const std::string& profil = "") {
  tnutzerparams p;
  p.kode = kode;
  p.profil = profil;
  p.aufbau = std::string(63, ',');
  for (std::size_t i = 0; i < p.aufbau.size(); i += 2) p.aufbau[i] = '+';
  return p;
}

// Findings ww at 12 and 11 and c at 21, crowns planned at 12 and 21.
std::string Befund() {
  std::string b;
  for (int k = 1; k <= 32; ++k) b += std::string(k > 1 ? "," : "") + (k == 7 || k == 8 ? "ww" : k == 9 ? "c" : ".");
  return b;
}
std::string Therapie() {
  std::string t;
  for (int k = 1; k <= 32; ++k) t += std::string(k > 1 ? "," : "") + (k == 7 || k == 9 ? "K" : "+");
  return t;
}

TEST_F(Praxisdaten, SchrittMitKonfiguriertemOrdner) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  tnutzerparams p = Parameter("+praxis &Zahnwerk");
  PraxisdatenEinbringen(Therapie(), Befund(), p);
  EXPECT_EQ(p.kode, "+praxis &Zahnwerk");
  EXPECT_TRUE(p.praxis.mitinhalt);
  EXPECT_EQ(p.praxis.zahnarzt, "Zahnarztpraxis Dr. Jana Albers");
  EXPECT_EQ(p.profil, " 12.j 14.n 20.j");
  // The build-up choice enters the treated teeth with a build-up finding.
  Tplan aufbau;
  ZahnreiheFuerErgebnis(p.aufbau, aufbau);
  EXPECT_EQ(aufbau[7], "da2");
  EXPECT_TRUE(IstLeer(aufbau[8])) << aufbau[8];  // no therapy
  EXPECT_EQ(aufbau[9], "da2");
  EXPECT_EQ(Motorzustand().kosten.belDaten, (Ttextfeld{"p001-0=7,90", "p102-1=104,00"}));
  EXPECT_EQ(Motorzustand().praxisdaten.praxisordner, praxis);
  // Profile words of the request stay; without "+praxis" no record.
  tnutzerparams q = Parameter("&Zahnwerk", "12.n");
  PraxisdatenEinbringen(Therapie(), Befund(), q);
  EXPECT_EQ(q.profil, "12.n");
  EXPECT_FALSE(q.praxis.mitinhalt);
}

TEST_F(Praxisdaten, SchrittMitGefundenemUndGespeichertemOrdner) {
  // The program beside the host: found, then stored.
  fs::copy(basis / "praxis", basis / "host", fs::copy_options::recursive);
  tnutzerparams p = Parameter("+praxis");
  PraxisdatenEinbringen(Therapie(), Befund(), p);
  EXPECT_TRUE(p.praxis.mitinhalt);
  const int db = Motorzustand().praxisdaten.zada;
  std::string gespeichert;
  ZadaParameterLesen(db, "", "MEROVIAPFAD", gespeichert);
  EXPECT_EQ(gespeichert, (basis / "host").string() + "/");
  // The stored folder is used as long as it holds the program.
  ZadaParameterSetzen(db, "", "MEROVIAPFAD", praxis);
  fs::remove(basis / "host" / "TellBrix.exe");
  tnutzerparams q = Parameter("+praxis");
  PraxisdatenEinbringen(Therapie(), Befund(), q);
  EXPECT_EQ(Motorzustand().praxisdaten.praxisordner, praxis);
  // The PARAMETER setting configures a folder too.
  ZadaParameterSetzen(db, "", "PRAXISORDNER", (basis / "host").string());
  std::string konfiguriert;
  ZadaParameterLesen(db, "", "PRAXISORDNER", konfiguriert);
  EXPECT_EQ(KonfigurierterPraxisordner(konfiguriert), (basis / "host").string() + "/");
  tnutzerparams r = Parameter("+praxis");
  PraxisdatenEinbringen(Therapie(), Befund(), r);
  EXPECT_EQ(Motorzustand().praxisdaten.praxisordner, (basis / "host").string() + "/");
}

TEST_F(Praxisdaten, UnerreichbarePraxisdatenLeerenDenKode) {
  struct Fall {
    const char* name;
    const char* konfiguriert;  // nullptr: none
    const char* kode;
  };
  const std::string fehlt = (basis / "gibt_es_nicht").string();
  const Fall faelle[] = {
      {"keine Installation", nullptr, "+praxis &Zahnwerk"},
      {"konfigurierter Ordner fehlt", fehlt.c_str(), "+praxis"},
  };
  for (const auto& f : faelle) {
    // A fresh process and database (a reopened one would be backed up first).
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
    if (f.konfiguriert != nullptr) setenv("PLAVO_PRAXISORDNER", f.konfiguriert, 1);
    else unsetenv("PLAVO_PRAXISORDNER");
    tnutzerparams p = Parameter(f.kode);
    const std::string aufbau = p.aufbau;
    EXPECT_NO_THROW(PraxisdatenEinbringen(Therapie(), Befund(), p)) << f.name;
    EXPECT_EQ(p.kode, "") << f.name;
    EXPECT_FALSE(p.praxis.mitinhalt) << f.name;
    EXPECT_EQ(p.profil, "") << f.name;
    EXPECT_EQ(p.aufbau, aufbau) << f.name;
    EXPECT_TRUE(Motorzustand().kosten.belDaten.empty()) << f.name;
    // Only a configured practice whose data are missing is worth a hint.
    EXPECT_EQ(p.ohne_praxisdaten, f.konfiguriert != nullptr) << f.name;
  }
}

// A lab name that is no plain folder name costs only the lab's own lists:
// the import, the practice record, the profiles and the build-up choice run.
TEST_F(Praxisdaten, UngueltigerLabornameLeertNurDieLaborlisten) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  for (const char* kode : {"&Zahntechnik:M\xFCller +praxis", "+praxis &../x", "+praxis &a/b", "+praxis &a\\b"}) {
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
    tnutzerparams p = Parameter(kode);
    PraxisdatenEinbringen(Therapie(), Befund(), p);
    EXPECT_EQ(p.kode, kode);
    EXPECT_TRUE(p.praxis.mitinhalt) << kode;
    EXPECT_EQ(p.praxis.zahnarzt, "Zahnarztpraxis Dr. Jana Albers") << kode;
    EXPECT_EQ(p.profil, " 12.j 14.n 20.j") << kode;
    Tplan aufbau;
    ZahnreiheFuerErgebnis(p.aufbau, aufbau);
    EXPECT_EQ(aufbau[7], "da2") << kode;
    EXPECT_EQ(Motorzustand().kosten.laborsatz, 82) << kode;
    EXPECT_EQ(Motorzustand().kosten.kzvBereich, "Nordrhein") << kode;
    EXPECT_TRUE(Motorzustand().kosten.belDaten.empty()) << kode;
    EXPECT_TRUE(Motorzustand().kosten.lapDaten.empty()) << kode;
  }
}

// Through the exported entry: the practice record and the build-up choice
// reach the result document.
TEST_F(Praxisdaten, AnfrageMitPraxisdaten) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const ZeAntwort a = ZeFragen("12 ww K 11 ww K (+praxis &Zahnwerk) @kzv");
  ASSERT_FALSE(a.dokument.empty()) << a.roh;
  Tpraxis p;
  ASSERT_TRUE(Base64ZuDatensatz(AllesErsetzen(AllesErsetzen(Wert(a.dokument, "PRAXIS"), "\\r", ""), "\\n", ""), p));
  EXPECT_EQ(p.zahnarzt, "Zahnarztpraxis Dr. Jana Albers");
  EXPECT_EQ(p.stundensatz, "320");
  EXPECT_TRUE(p.mitinhalt);
  EXPECT_EQ(Wert(a.dokument, "Aufbau").substr(0, 20), "+,+,+,+,+,+,da2,da2,");
  EXPECT_EQ(Motorzustand().kosten.laborsatz, 82);
  EXPECT_EQ(Motorzustand().kosten.kzvBereich, "Nordrhein");

  // Without a reachable practice: the same request calculates, without them.
  MotorzustandZuruecksetzen();
  fs::remove(basis / "host" / "ZADA.db3");
  unsetenv("PLAVO_PRAXISORDNER");
  const ZeAntwort b = ZeFragen("12 ww K 11 ww K (+praxis &Zahnwerk) @kzv");
  ASSERT_FALSE(b.dokument.empty()) << b.roh;
  EXPECT_EQ(Wert(b.dokument, "PRAXIS"), "");
  EXPECT_EQ(Wert(b.dokument, "Aufbau").substr(0, 20), "+,+,+,+,+,+,+,+,+,+,");
}

// The value `feld` of the answer's first row of the lab position `kuerzel`
// ("bel_102 1"), or "<none>" when the answer has no such row.
std::string Laborwert(const std::string& dokument, const std::string& kuerzel, std::string_view feld) {
  const std::size_t p = dokument.find("\"Kuerzel\":\"" + kuerzel + "\"");
  if (p == std::string::npos) return "<none>";
  return Wert(dokument.substr(p), feld);
}

// The amount of the crown's lab position (BEL number 102 1); "<none>"
// without it.
std::string KronenLaborpreis(const std::string& dokument) { return Laborwert(dokument, "bel_102 1", "euro"); }

// The command-line tool in a folder of its own, beside its own link (or copy)
// of the engine library: the host folder of its processes, which holds their
// "ZADA.db3".
fs::path ProgrammordnerAnlegen(const fs::path& ordner) {
  fs::create_directories(ordner);
  for (const fs::path& quelle : {fs::path(PLAVO_ZECLI), fs::path(PLAVO_RULOMAT)}) {
    std::error_code fehler;
    fs::create_hard_link(quelle, ordner / quelle.filename(), fehler);
    if (fehler) fs::copy_file(quelle, ordner / quelle.filename());
  }
  return ordner;
}

// One request in a process of its own: what the tool prints. `vorher` are
// shell commands run before the tool in its shell (limits, signals).
std::string ZecliFragen(const fs::path& programm, const std::string& praxis, const std::string& anfrage,
                        const std::string& vorher = "") {
  const std::string befehl = vorher + " PLAVO_HEUTE=2025-03-01 PLAVO_PRAXISORDNER='" + praxis + "' exec '" +
                             (programm / "zecli").string() + "' '" + anfrage + "' 2>/dev/null";
  std::string ausgabe;
  FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) return ausgabe;
  char puffer[4096];
  std::size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) ausgabe.append(puffer, n);
  pclose(rohr);
  return ausgabe;
}

// Each request in a process of its own, the labs' lists and the practice's
// bearing one time stamp: every answer carries its own lab's price, the
// later processes taking the lists from the database.
TEST_F(Praxisdaten, LaborpreiseInJeEinemNeuenProzess) {
  LaborlistenGleichAlt();
  const fs::path programm = ProgrammordnerAnlegen(basis / "programm");
  // The day's backup exists already: no process waits for one.
  Schreiben(programm / "DASI" / "2025-03-01_ZADA.zip", "");
  struct Fall {
    const char* anfrage;
    const char* euro;
  };
  const Fall faelle[] = {{"16 ww 16 K (&A) @kzv", "111,11"},
                         {"16 ww 16 K (&B) @kzv", "222,22"},
                         {"16 ww 16 K @kzv", "98,40"},
                         {"16 ww 16 K (&A) @kzv", "111,11"},
                         {"16 ww 16 K (&B) @kzv", "222,22"}};
  for (const Fall& f : faelle) {
    const std::string ausgabe = ZecliFragen(programm, praxis, f.anfrage);
    EXPECT_EQ(KronenLaborpreis(ausgabe), f.euro) << f.anfrage << "\n" << ausgabe.substr(0, 200);
  }
  EXPECT_TRUE(fs::exists(programm / "ZADA.db3"));
}

// Another connection holds the write lock of "ZADA.db3" while a request opens
// it, and lets go 300 ms later: the request waits for it and answers with the
// lab's prices.
TEST_F(Praxisdaten, GesperrteDatenbankWirdAbgewartet) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const std::string anfrage = "16 ww 16 K (&A) @kzv";
  ASSERT_EQ(KronenLaborpreis(ZeFragen(anfrage).dokument), "111,11");
  // A new process opens the database again.
  MotorzustandZuruecksetzen();
  SicherungVorwegnehmen();
  sqlite3* andere = nullptr;
  ASSERT_EQ(sqlite3_open((basis / "host" / "ZADA.db3").c_str(), &andere), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(andere, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread freigabe([andere] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(andere, "COMMIT;", nullptr, nullptr, nullptr);
  });
  const ZeAntwort a = ZeFragen(anfrage);
  freigabe.join();
  sqlite3_close(andere);
  ASSERT_FALSE(a.dokument.empty()) << a.roh;
  EXPECT_EQ(Wert(a.dokument, "Meldung"), "");
  EXPECT_EQ(KronenLaborpreis(a.dokument), "111,11");
  EXPECT_EQ(Motorzustand().kosten.belDaten, kBelA);
}

// A hint of a result that did not use all of the practice's data (the data
// as a whole, a file, the association or the region), in the upper jaw's
// hint keys and texts.
bool HatPraxisdatenHinweis(const std::string& dokument) {
  const std::string kom = Wert(dokument, "KOM-OK");
  const bool schluessel = kom.find("praxisdaten") != std::string::npos || kom.find("praxisdatei|") != std::string::npos ||
                          kom.find("praxiskzv|") != std::string::npos || kom.find("praxisregion") != std::string::npos;
  const std::string text = Wert(dokument, "BEM-OK");
  return schluessel && (text.find("Praxisdaten nicht verwendet") != std::string::npos ||
                        text.find("Praxisdatei nicht verwendet") != std::string::npos ||
                        text.find("KZV der Praxis nicht erkannt") != std::string::npos ||
                        text.find("Region der Praxis unbekannt") != std::string::npos);
}

// A pipe in place of a practice data file or of a rule-base file beside the
// host is never read: the request answers at once (reading a pipe that no
// program writes to would wait for ever, and every other caller with it). A
// practice file is there but cannot be read: the answer uses none of its
// data, not those an earlier import stored either, and says so; the other
// files' data stand (the lab's crown at 111,11). No time is measured: a
// request that hangs fails by the test's timeout.
TEST_F(Praxisdaten, RohrStattDateiAntwortetSofort) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  struct Fall {
    const char* datei;    // below the practice folder, or beside the host with "host/"
    const char* anfrage;
    const char* antwort;  // the answer's beginning when it is an error, else nullptr
    const char* kzv;      // the association handed on
    int stundensatz;
    bool datensatz;       // the answer carries the practice record
  };
  const Fall faelle[] = {
      {"tellbrix.ini", "16 ww 16 K (&A) @kzv", nullptr, "", 320, false},
      {"Daten/BEH/1/KZV.xml", "16 ww 16 K (+praxis &A) @kzv", nullptr, "Nordrhein", 350, true},
      {"Daten/BEH/1/Stempel.xml", "16 ww 16 K (+praxis &A) @kzv", nullptr, "Nordrhein", 320, false},
      {"host/rohr.elemente", "16 ww @rohr.", "-Die Datei \"", "", 0, false},
  };
  for (const Fall& f : faelle) {
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
    std::error_code fehler;
    // An import with the real files first: the association, the lab and
    // hourly rates are stored.
    ASSERT_EQ(KronenLaborpreis(ZeFragen("16 ww 16 K (&A) @kzv").dokument), "111,11") << f.datei;
    const std::string name = f.datei;
    const fs::path pfad = name.starts_with("host/") ? basis / name : basis / "praxis" / name;
    if (name.starts_with("host/")) {
      for (const char* teil : {"rohr.regel", "rohr.block"}) Schreiben(basis / "host" / teil, "BEZ\n");
    }
    // The file steps aside for the pipe and comes back afterwards.
    const fs::path beiseite = pfad.string() + ".beiseite";
    fs::rename(pfad, beiseite, fehler);
    ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0) << f.datei;
    // A later request of the same process reads the folder anew.
    const ZeAntwort a = ZeFragen(f.anfrage);
    fs::remove(pfad, fehler);
    fs::rename(beiseite, pfad, fehler);
    if (f.antwort != nullptr) {
      EXPECT_TRUE(a.roh.starts_with(f.antwort)) << f.datei << ": " << a.roh.substr(0, 120);
      continue;
    }
    ASSERT_FALSE(a.dokument.empty()) << f.datei << ": " << a.roh.substr(0, 120);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.datei;
    EXPECT_EQ(KronenLaborpreis(a.dokument), "111,11") << f.datei;
    EXPECT_TRUE(HatPraxisdatenHinweis(a.dokument)) << f.datei;
    EXPECT_NE(Wert(a.dokument, "KOM-OK").find("ist&#32;eine&#32;Pipe&#44;&#32;keine&#32;Datei"), std::string::npos)
        << f.datei;
    EXPECT_EQ(Wert(a.dokument, "PRAXIS").empty(), !f.datensatz) << f.datei;
    EXPECT_EQ(Motorzustand().kosten.kzvBereich, f.kzv) << f.datei;
    EXPECT_EQ(Motorzustand().kosten.stundensatz, f.stundensatz) << f.datei;
    // The file back, the practice's data count again.
    const ZeAntwort b = ZeFragen(f.anfrage);
    EXPECT_EQ(KronenLaborpreis(b.dokument), "111,11") << f.datei;
    EXPECT_FALSE(HatPraxisdatenHinweis(b.dokument)) << f.datei;
  }
}

// The practice's database cannot be used in a new process: held locked by
// another program past the wait, no database, a folder in its place, or the
// host folder full (no file may grow). The request answers its results with
// the regional prices, no message, and the hint that says so.
TEST_F(Praxisdaten, UnbrauchbareDatenbankImNeuenProzessMitHinweis) {
  LaborlistenGleichAlt();
  struct Fall {
    const char* name;
    const char* vorher;  // shell commands before the tool
  };
  const Fall faelle[] = {
      {"gesperrt", ""},
      {"keine Datenbank", ""},
      {"Ordner", ""},
      {"Ordner voll", "trap '' XFSZ; ulimit -f 0;"},
  };
  const std::string anfrage = "16 ww 16 K (&A) @kzv";
  for (const Fall& f : faelle) {
    const fs::path programm = ProgrammordnerAnlegen(basis / ("programm_" + std::to_string(&f - faelle)));
    // The day's backup exists already: no process waits for one.
    Schreiben(programm / "DASI" / "2025-03-01_ZADA.zip", "");
    const fs::path zada = programm / "ZADA.db3";
    const std::string name = f.name;
    sqlite3* andere = nullptr;
    if (name == "gesperrt") {
      // A first process imports the practice data; then another program
      // holds the database locked while the second process asks.
      ASSERT_EQ(KronenLaborpreis(ZecliFragen(programm, praxis, anfrage)), "111,11");
      ASSERT_EQ(sqlite3_open(zada.c_str(), &andere), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(andere, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    } else if (name == "keine Datenbank") {
      Schreiben(zada, "Dies ist keine Datenbank, sondern ein Text von mehr als hundert Zeichen, "
                      "damit SQLite ihn als Kopf einer Datenbankdatei liest und ablehnt.\n");
    } else if (name == "Ordner") {
      fs::create_directories(zada / "innen");
    }
    const std::string ausgabe = ZecliFragen(programm, praxis, anfrage, f.vorher);
    if (andere != nullptr) {
      sqlite3_exec(andere, "COMMIT;", nullptr, nullptr, nullptr);
      sqlite3_close(andere);
    }
    ASSERT_FALSE(ausgabe.empty()) << f.name;
    EXPECT_NE(ausgabe.front(), '-') << f.name << ": " << ausgabe.substr(0, 200);
    EXPECT_EQ(Wert(ausgabe, "Meldung"), "") << f.name;
    EXPECT_EQ(KronenLaborpreis(ausgabe), "104,55") << f.name;
    EXPECT_TRUE(HatPraxisdatenHinweis(ausgabe)) << f.name << ": " << Wert(ausgabe, "BEM-OK");
  }
}

// A process that answered with the practice's data once, then finds the
// database locked past the wait: the answer keeps its results with the
// regional prices and the hint, nothing of the earlier import stays; once the
// lock is gone the practice's data count again, without the hint.
TEST_F(Praxisdaten, GesperrteDatenbankNachErsterAntwortMitHinweis) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const std::string anfrage = "16 ww 16 K (&A) @kzv";
  struct Schritt {
    bool gesperrt;
    const char* euro;
    bool hinweis;
  };
  const Schritt schritte[] = {{false, "111,11", false}, {true, "104,55", true}, {false, "111,11", false}};
  for (const Schritt& s : schritte) {
    sqlite3* andere = nullptr;
    if (s.gesperrt) {
      ASSERT_EQ(sqlite3_open((basis / "host" / "ZADA.db3").c_str(), &andere), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(andere, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const ZeAntwort a = ZeFragen(anfrage);
    if (andere != nullptr) {
      sqlite3_exec(andere, "COMMIT;", nullptr, nullptr, nullptr);
      sqlite3_close(andere);
    }
    ASSERT_FALSE(a.dokument.empty()) << s.gesperrt << ": " << a.roh.substr(0, 120);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << s.gesperrt;
    EXPECT_EQ(KronenLaborpreis(a.dokument), s.euro) << s.gesperrt;
    EXPECT_EQ(HatPraxisdatenHinweis(a.dokument), s.hinweis) << s.gesperrt;
    if (s.gesperrt) {
      EXPECT_EQ(Motorzustand().kosten.kzvBereich, "");
      EXPECT_TRUE(Motorzustand().kosten.belDaten.empty());
      EXPECT_EQ(ProfildatenLesen(), "");
    }
  }
}


// The answer of ZE to the request, asked in a child process of this one (so
// with this process's engine state) that is given `frist` to answer: the
// unpacked document, or the answer as given when it is an error answer;
// nothing when the child gave no answer in time (it is then ended). A request
// that waits for ever thus fails its test instead of holding the run up.
std::optional<std::string> ZeFragenMitFrist(const std::string& anfrage, std::chrono::milliseconds frist) {
  int rohr[2];
  if (::pipe(rohr) != 0) return std::nullopt;
  const pid_t kind = ::fork();
  if (kind < 0) {
    ::close(rohr[0]);
    ::close(rohr[1]);
    return std::nullopt;
  }
  if (kind == 0) {
    ::close(rohr[0]);
    const ZeAntwort a = ZeFragen(anfrage);
    const std::string& text = a.dokument.empty() ? a.roh : a.dokument;
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
      const ssize_t n = ::write(rohr[1], text.data() + geschrieben, text.size() - geschrieben);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      geschrieben += static_cast<std::size_t>(n);
    }
    ::_exit(geschrieben == text.size() ? 0 : 1);
  }
  ::close(rohr[1]);
  std::string text;
  bool vollstaendig = false;
  const auto ende = std::chrono::steady_clock::now() + frist;
  for (;;) {
    const auto rest =
        std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now()).count();
    if (rest <= 0) break;
    pollfd warten{rohr[0], POLLIN, 0};
    const int bereit = ::poll(&warten, 1, static_cast<int>(rest));
    if (bereit < 0 && errno == EINTR) continue;
    if (bereit <= 0) break;
    char puffer[65536];
    const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      vollstaendig = n == 0;
      break;
    }
    text.append(puffer, static_cast<std::size_t>(n));
  }
  ::close(rohr[0]);
  if (!vollstaendig) ::kill(kind, SIGKILL);
  int status = 0;
  while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
  }
  if (!vollstaendig || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

constexpr std::chrono::seconds kAntwortfrist{60};

// An environment variable set (or, for a null value, removed) for the
// object's lifetime, and restored afterwards.
class Umgebungswert {
 public:
  Umgebungswert(const char* name, const char* wert) : name_(name) {
    if (const char* alt = std::getenv(name); alt != nullptr) alt_ = alt;
    if (wert == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, wert, 1);
    }
  }
  ~Umgebungswert() {
    if (alt_) {
      setenv(name_, alt_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  Umgebungswert(const Umgebungswert&) = delete;
  Umgebungswert& operator=(const Umgebungswert&) = delete;

 private:
  const char* name_;
  std::optional<std::string> alt_;
};

// With no practice folder configured, the search for the practice software
// reads the user's folder settings and the shell links on the desktop; every
// request may read the point-value file and the rule database beside the
// host. A pipe in place of any of them counts as missing: the request answers
// at once, and as it answers when the file is not there at all.
TEST_F(Praxisdaten, RohrAufDemSuchwegZaehltAlsFehlend) {
  const fs::path heim = basis / "heim";
  fs::create_directories(heim / "Desktop");
  fs::create_directories(heim / ".config");
  const Umgebungswert heimGesetzt("HOME", heim.c_str());
  const Umgebungswert konfigurationOhne("XDG_CONFIG_HOME", nullptr);
  // The point-value file counts only beside its marker file.
  Schreiben(basis / "host" / "Daten" / "PRO" / "zerechnung.j", "");
  // The practice database and its day's backup exist: no request waits for
  // a backup.
  ZeFragen("16 ww");
  SicherungVorwegnehmen();
  struct Fall {
    const char* datei;  // below the test folder
    const char* anfrage;
  };
  const Fall faelle[] = {
      {"heim/Desktop/Tellbrix.lnk", "16 ww 16 K @kzv"},
      {"heim/.config/user-dirs.dirs", "16 ww 16 K @kzv"},
      {"host/punktwerte.ini", "16 ww 16 K @kzv"},
      {"host/KALK.db3", "16 ww 16 K @rohr.basis"},
  };
  for (const Fall& f : faelle) {
    const fs::path pfad = basis / f.datei;
    ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0) << f.datei;
    MotorzustandZuruecksetzen();
    const std::optional<std::string> mitRohr = ZeFragenMitFrist(f.anfrage, kAntwortfrist);
    fs::remove(pfad);
    MotorzustandZuruecksetzen();
    const std::optional<std::string> ohne = ZeFragenMitFrist(f.anfrage, kAntwortfrist);
    ASSERT_TRUE(mitRohr.has_value()) << f.datei << ": no answer in time";
    ASSERT_TRUE(ohne.has_value()) << f.datei;
    EXPECT_FALSE(mitRohr->empty()) << f.datei;
    EXPECT_TRUE(*mitRohr == *ohne) << f.datei << ": " << mitRohr->substr(0, 200) << "\n" << ohne->substr(0, 200);
  }
}

// The unit price of the lab row "001 0" (model) of the answer.
std::string ModellLaborpreis(const std::string& dokument) { return Laborwert(dokument, "bel_001 0", "satz"); }

// A request that finds no practice data answers as the first request of a
// fresh engine does, also after an earlier request of the same process
// imported a lab's prices from a practice folder: the configured folder moved
// away, emptied or unreadable, the folder found by the search moved away, or
// no longer holding the practice software's program. Each road is taken with
// the request without the code part and with the very request that imported.
// Where a practice was configured, the answer says that its data are not
// used.
enum class Weg { konfiguriertVerschoben, konfiguriertLeer, konfiguriertUnlesbar, gefundenVerschoben,
                 gefundenOhneProgramm };

struct OhneDatenFall {
  const char* name;
  Weg weg;
  bool konfiguriert;  // the folder is configured, else found by the search
  bool mitKode;       // the second request is the first one, code part and all
};

class OhnePraxisordner : public Praxisdaten, public ::testing::WithParamInterface<OhneDatenFall> {};

TEST_P(OhnePraxisordner, KeinePreiseFruehererEinfuhr) {
  const OhneDatenFall& f = GetParam();
  plattform::HeuteSetzen({2026, 12, 15});
  // Statutory bridges: their models are the lab row "001 0".
  const std::string mitPraxis = "14 kw 36 f 45 ww 46 f 46 B 47 K 45 K (+praxis&Zahnwerk)";
  const std::string anfrage = f.mitKode ? mitPraxis : "14 kw 36 f 45 ww 46 f 46 B 47 K 45 K";
  // The practice folder: configured, or installed where the search finds it.
  fs::path ordner = basis / "praxis";
  if (f.konfiguriert) {
    setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  } else {
    ordner = basis / "laufwerk_c" / "TELLBRIX";
    fs::copy(basis / "praxis", ordner, fs::copy_options::recursive);
  }
  const ZeAntwort erste = ZeFragen(mitPraxis);
  ASSERT_FALSE(erste.dokument.empty()) << erste.roh.substr(0, 200);
  ASSERT_EQ(ModellLaborpreis(erste.dokument), "7,9000");
  // The folder goes away, is emptied, cannot be read or loses its program.
  switch (f.weg) {
    case Weg::gefundenOhneProgramm: fs::remove(ordner / "TellBrix.exe"); break;
    case Weg::konfiguriertUnlesbar:
      // The folder and everything below it, as without read permission.
      plattform::LesesperreSetzen([ordner](const std::string& pfad) { return pfad.starts_with(ordner.string()); });
      break;
    default:
      fs::rename(ordner, basis / "beiseite");
      if (f.weg == Weg::konfiguriertLeer) fs::create_directory(ordner);
      break;
  }
  const ZeAntwort danach = ZeFragen(anfrage);
  // The same request to a fresh engine (the database on disk as it is).
  SicherungVorwegnehmen();
  MotorzustandZuruecksetzen();
  const ZeAntwort frisch = ZeFragen(anfrage);
  plattform::LesesperreSetzen(nullptr);
  ASSERT_FALSE(frisch.dokument.empty()) << frisch.roh.substr(0, 200);
  EXPECT_EQ(ModellLaborpreis(frisch.dokument), "8,4500");
  // The whole document, compared without printing it.
  EXPECT_TRUE(danach.dokument == frisch.dokument);
  EXPECT_EQ(ModellLaborpreis(danach.dokument), "8,4500");
  EXPECT_EQ(Wert(danach.dokument, "PRAXIS"), "");
  // A configured practice whose data are not used is named; without one
  // configured there is nothing amiss.
  EXPECT_EQ(HatPraxisdatenHinweis(danach.dokument), f.konfiguriert);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, OhnePraxisordner,
    ::testing::Values(OhneDatenFall{"KonfiguriertVerschoben", Weg::konfiguriertVerschoben, true, false},
                      OhneDatenFall{"KonfiguriertVerschobenMitKode", Weg::konfiguriertVerschoben, true, true},
                      OhneDatenFall{"KonfiguriertLeer", Weg::konfiguriertLeer, true, false},
                      OhneDatenFall{"KonfiguriertLeerMitKode", Weg::konfiguriertLeer, true, true},
                      OhneDatenFall{"KonfiguriertUnlesbar", Weg::konfiguriertUnlesbar, true, false},
                      OhneDatenFall{"KonfiguriertUnlesbarMitKode", Weg::konfiguriertUnlesbar, true, true},
                      OhneDatenFall{"GefundenVerschoben", Weg::gefundenVerschoben, false, false},
                      OhneDatenFall{"GefundenVerschobenMitKode", Weg::gefundenVerschoben, false, true},
                      OhneDatenFall{"GefundenOhneProgramm", Weg::gefundenOhneProgramm, false, false},
                      OhneDatenFall{"GefundenOhneProgrammMitKode", Weg::gefundenOhneProgramm, false, true}),
    [](const ::testing::TestParamInfo<OhneDatenFall>& fall) { return std::string(fall.param.name); });

// A lab's list that is there but cannot be read (for the superuser too: the
// read is barred in the file layer) is not stored as read: the request
// answers with the regional prices and the hint that the practice data were
// not used, and once the list can be read, the next process (or request)
// takes the lab's prices from it. A list written again within the second of
// its last import is read again, and a list stamped in whole seconds by an
// older database is imported again.
TEST_F(Praxisdaten, UnlesbareOderNeuGeschriebeneLaborlisteWirdNeuGelesen) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const fs::path liste = basis / "praxis" / "Daten" / "LAB" / "A" / "bel.xml";
  // The list was written a tenth of a second into a whole second.
  const auto sekunde = std::chrono::floor<std::chrono::seconds>(fs::last_write_time(liste));
  fs::last_write_time(liste, sekunde + std::chrono::milliseconds(100));
  enum class Vorher { sperren, sperrenUndBeruehren, entsperren, imSelbenSekundeNeu, alterStempel };
  struct Schritt {
    const char* name;
    Vorher vorher;
    bool neuerProzess;
    const char* euro;
    bool hinweis;
  };
  const Schritt schritte[] = {
      {"unreadable in a fresh process", Vorher::sperren, true, "104,55", true},
      {"readable again, next process", Vorher::entsperren, true, "111,11", false},
      {"changed and unreadable in the same process", Vorher::sperrenUndBeruehren, false, "104,55", true},
      {"readable again, same process", Vorher::entsperren, false, "111,11", false},
      {"rewritten within the second", Vorher::imSelbenSekundeNeu, true, "333,33", false},
      {"stamp of an older database", Vorher::alterStempel, true, "333,33", false},
  };
  const std::string anfrage = "16 ww 16 K (&A) @kzv";
  for (const Schritt& s : schritte) {
    switch (s.vorher) {
      case Vorher::sperrenUndBeruehren:
        Beruehren(liste);
        [[fallthrough]];
      case Vorher::sperren:
        plattform::LesesperreSetzen([liste](const std::string& pfad) { return fs::path(pfad) == liste; });
        break;
      case Vorher::entsperren: plattform::LesesperreSetzen(nullptr); break;
      case Vorher::imSelbenSekundeNeu: {
        // Half a second later than the import, within the same second.
        const auto zuletzt = fs::last_write_time(liste);
        std::ofstream(liste, std::ios::binary) << kXml << "<bel>\r\n<p102-1>333,33</p102-1>\r\n</bel>\r\n";
        fs::last_write_time(liste, std::chrono::floor<std::chrono::seconds>(zuletzt) + std::chrono::milliseconds(600));
        break;
      }
      case Vorher::alterStempel: {
        // What an older engine stored: the whole-second stamp of this very
        // file with another list.
        int db = Motorzustand().praxisdaten.zada;
        ASSERT_GE(db, 0);
        const std::string stempel = Zeitstempel(liste.string());
        ZadaParameterSetzen(db, "", "BEL-ZEITSTEMPEL/A", stempel.substr(0, stempel.find('.')));
        ZadaParameterSetzen(db, "", "BEL-DATEN/A", "p102-1=1,00\r\n");
        break;
      }
    }
    if (s.neuerProzess) {
      MotorzustandZuruecksetzen();
      SicherungVorwegnehmen();
    }
    const ZeAntwort a = ZeFragen(anfrage);
    ASSERT_FALSE(a.dokument.empty()) << s.name << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << s.name;
    EXPECT_EQ(KronenLaborpreis(a.dokument), s.euro) << s.name;
    EXPECT_EQ(HatPraxisdatenHinweis(a.dokument), s.hinweis) << s.name << ": " << Wert(a.dokument, "BEM-OK");
  }
  plattform::LesesperreSetzen(nullptr);
}

// How a practice file is made unusable in the tests below. Root reads every
// file, so "cannot be read" is made by what stands in the file's place, or by
// the read bar of the file layer where no read permission is meant.
enum class Eingriff {
  keiner,        // nothing changes
  ordner,        // a folder in the file's place
  datei,         // a plain file in the folder's place
  link,          // a link to nothing in the file's place
  rohr,          // a pipe in the file's place
  sperre,        // the file cannot be read, as without read permission
  entfernt,      // the file is gone
  ohneKzv,       // the association file names no association
  ordnerWeg,     // the configured practice folder moved away
  ordnerLeer,    // the configured practice folder emptied
};

// Makes `pfad` unusable as `eingriff` says; the returned function undoes it,
// so that the file can be read again.
std::function<void()> Eingreifen(Eingriff eingriff, const fs::path& pfad) {
  const fs::path beiseite = pfad.string() + ".beiseite";
  const auto zurueck = [pfad, beiseite] {
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
    fs::rename(beiseite, pfad);
  };
  switch (eingriff) {
    case Eingriff::keiner: return [] {};
    case Eingriff::sperre:
      plattform::LesesperreSetzen([pfad](const std::string& p) { return fs::path(p) == pfad; });
      return [] { plattform::LesesperreSetzen(nullptr); };
    case Eingriff::ohneKzv: {
      const auto zeit = fs::last_write_time(pfad);
      fs::rename(pfad, beiseite);
      std::ofstream(pfad, std::ios::binary) << "[Therapierechner]\r\nBEB-Satz=82\r\n";
      fs::last_write_time(pfad, zeit + std::chrono::minutes(1));
      return zurueck;
    }
    default: break;
  }
  fs::rename(pfad, beiseite);
  switch (eingriff) {
    case Eingriff::ordner:
    case Eingriff::ordnerLeer: fs::create_directory(pfad); break;
    case Eingriff::datei: std::ofstream(pfad, std::ios::binary) << "x"; break;
    case Eingriff::link: fs::create_symlink(pfad.parent_path() / "gibt-es-nicht", pfad); break;
    case Eingriff::rohr: EXPECT_EQ(::mkfifo(pfad.c_str(), 0600), 0) << pfad; break;
    default: break;
  }
  return zurueck;
}

// The configured practice's data, or part of them: an earlier request
// imported the lab's prices (the model 001 0 at the lab Zahnwerk's 7,90),
// then one of the practice's files or its folder can no longer be used. The
// same request answers alike in the process that imported, in a fresh
// process on the same database and in a fresh process with a fresh
// database, never with a copy an earlier request stored: a file that cannot
// be used loses its own data (the lab's BEL list: 001 0 at the Nordrhein
// list's 8,43; the association file: 013 0 at 28,48, the list of
// Baden-Wuerttemberg, since the region is unknown), the others' stand, and
// the hint says so; without the folder the practice's data are not used at
// all (001 0 at 8,45, 013 0 at 28,48). Once the file can be used again, the
// practice's prices count again, in the same process.
struct WegFall {
  const char* name;
  const char* datei;  // below the practice folder; empty: the folder itself
  Eingriff eingriff;
  const char* modell;  // BEL 001 0
  const char* sockel;  // BEL 013 0
  bool hinweis;
};

class EineAntwort : public Praxisdaten, public ::testing::WithParamInterface<WegFall> {};

TEST_P(EineAntwort, WasImmerGespeichertIst) {
  const WegFall& f = GetParam();
  plattform::HeuteSetzen({2026, 12, 15});
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const std::string anfrage = "14 kw 36 f 45 ww 46 f (+praxis&Zahnwerk)";
  const fs::path zada = basis / "host" / "ZADA.db3";
  ASSERT_EQ(ModellLaborpreis(ZeFragen(anfrage).dokument), "7,9000");
  const fs::path pfad = IstLeer(f.datei) ? basis / "praxis" : basis / "praxis" / f.datei;
  const std::function<void()> zuruecknehmen = Eingreifen(f.eingriff, pfad);
  // The process that imported; a fresh one on its database; a fresh one
  // with a fresh database.
  const ZeAntwort gleich = ZeFragen(anfrage);
  SicherungVorwegnehmen();
  MotorzustandZuruecksetzen();
  const ZeAntwort neu = ZeFragen(anfrage);
  MotorzustandZuruecksetzen();
  fs::remove(zada);
  const ZeAntwort leer = ZeFragen(anfrage);
  zuruecknehmen();
  const ZeAntwort wieder = ZeFragen(anfrage);
  ASSERT_FALSE(gleich.dokument.empty()) << gleich.roh.substr(0, 200);
  EXPECT_EQ(Wert(gleich.dokument, "Meldung"), "");
  EXPECT_EQ(ModellLaborpreis(gleich.dokument), f.modell);
  EXPECT_EQ(Laborwert(gleich.dokument, "bel_013 0", "satz"), f.sockel);
  EXPECT_EQ(HatPraxisdatenHinweis(gleich.dokument), f.hinweis);
  // The whole documents, compared without printing them.
  EXPECT_TRUE(neu.dokument == gleich.dokument) << "a fresh process differs";
  EXPECT_TRUE(leer.dokument == gleich.dokument) << "a fresh database differs";
  EXPECT_EQ(ModellLaborpreis(wieder.dokument), "7,9000");
  EXPECT_FALSE(HatPraxisdatenHinweis(wieder.dokument));
}

INSTANTIATE_TEST_SUITE_P(
    Wege, EineAntwort,
    ::testing::Values(
        WegFall{"NichtsGeaendert", "", Eingriff::keiner, "7,9000", "27,3300", false},
        WegFall{"BelListeEinOrdner", "Daten/LAB/Zahnwerk/bel.xml", Eingriff::ordner, "8,4300", "27,3300", true},
        WegFall{"BelListeEinLinkInsLeere", "Daten/LAB/Zahnwerk/bel.xml", Eingriff::link, "8,4300", "27,3300", true},
        WegFall{"BelListeOhneLeserecht", "Daten/LAB/Zahnwerk/bel.xml", Eingriff::sperre, "8,4300", "27,3300", true},
        WegFall{"LapListeEinRohr", "Daten/LAB/Zahnwerk/lap.xml", Eingriff::rohr, "7,9000", "27,3300", true},
        WegFall{"PraxislaborpreiseEinOrdner", "Daten/beb.xml", Eingriff::ordner, "7,9000", "27,3300", true},
        WegFall{"MaterialienEinLinkInsLeere", "Daten/MAT/abfo.xml", Eingriff::link, "7,9000", "27,3300", true},
        WegFall{"ArbeitsfaktorenEinRohr", "Daten/techfakt12.txt", Eingriff::rohr, "7,9000", "27,3300", true},
        WegFall{"StundensatzEinOrdner", "Daten/BEH/1/KZV.xml", Eingriff::ordner, "7,9000", "27,3300", true},
        WegFall{"DatenordnerEineDatei", "Daten", Eingriff::datei, "8,4300", "27,3300", true},
        WegFall{"VerbandsdateiEntfernt", "tellbrix.ini", Eingriff::entfernt, "7,9000", "28,4800", true},
        WegFall{"VerbandsdateiOhneKzv", "tellbrix.ini", Eingriff::ohneKzv, "7,9000", "28,4800", true},
        WegFall{"VerbandsdateiEinOrdner", "tellbrix.ini", Eingriff::ordner, "7,9000", "28,4800", true},
        WegFall{"OrdnerVerschoben", "", Eingriff::ordnerWeg, "8,4500", "28,4800", true},
        WegFall{"OrdnerGeleert", "", Eingriff::ordnerLeer, "8,4500", "28,4800", true},
        // No hourly rate of the practice: the rest of its data count, the
        // rate is the one after loading, not the one the earlier import
        // stored.
        WegFall{"StundensatzEntfernt", "Daten/BEH/1/KZV.xml", Eingriff::entfernt, "7,9000", "27,3300", false}),
    [](const ::testing::TestParamInfo<WegFall>& fall) { return std::string(fall.param.name); });

// The practice-lab prices ("beb.xml") written anew but unreadable are not
// stored as read: nothing of the file is stored (its stamp neither), the
// request answers without its prices (the other files' data stand) and says so, and once the
// file can be read, its new prices count (PEB 0001 at 25,00, no longer the
// 18,50 of the earlier import), in the same process as in a fresh one.
TEST_F(Praxisdaten, UnlesbarePraxislaborpreiseWerdenNeuGelesen) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  struct Fall {
    const char* name;
    Eingriff eingriff;
    bool neuerProzess;
  };
  const Fall faelle[] = {{"without read permission, same process", Eingriff::sperre, false},
                         {"without read permission, fresh process", Eingriff::sperre, true},
                         {"a folder, same process", Eingriff::ordner, false},
                         {"a folder, fresh process", Eingriff::ordner, true},
                         {"a dangling link, same process", Eingriff::link, false},
                         {"a dangling link, fresh process", Eingriff::link, true}};
  const std::string anfrage = "16 ww 16 K (&A) @kzv";
  const fs::path beb = basis / "praxis" / "Daten" / "beb.xml";
  const std::string alt = [&] {
    std::ifstream ein(beb, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
  }();
  for (const Fall& f : faelle) {
    const std::string name = f.name;
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
    Schreiben(beb, alt);
    std::string text, preis;
    ASSERT_FALSE(HatPraxisdatenHinweis(ZeFragen(anfrage).dokument)) << name;
    ASSERT_TRUE(PebTabelleSuchen("0001", text, preis)) << name;
    ASSERT_EQ(preis, "18,50") << name;
    const std::string stempel = Abfrage(Motorzustand().praxisdaten.zada,
                                        "select WERT from PARAMETER where BEZE='PEB-ZEITSTEMPEL';");
    // New prices, under a new stamp, that cannot be read.
    Schreiben(beb, AllesErsetzen(alt, "18,50", "25,00"));
    Beruehren(beb);
    const std::function<void()> zuruecknehmen = Eingreifen(f.eingriff, beb);
    if (f.neuerProzess) {
      SicherungVorwegnehmen();
      MotorzustandZuruecksetzen();
    }
    const ZeAntwort a = ZeFragen(anfrage);
    ASSERT_FALSE(a.dokument.empty()) << name << ": " << a.roh.substr(0, 200);
    EXPECT_TRUE(HatPraxisdatenHinweis(a.dokument)) << name;
    // The lab's list stands: only the practice-lab prices are lost.
    EXPECT_EQ(KronenLaborpreis(a.dokument), "111,11") << name;
    EXPECT_FALSE(PebTabelleSuchen("0001", text, preis)) << name;
    const int db = Motorzustand().praxisdaten.zada;
    EXPECT_EQ(Abfrage(db, "select WERT from PARAMETER where BEZE='PEB-ZEITSTEMPEL';"), stempel) << name;
    EXPECT_EQ(Abfrage(db, "select L_EUR from PEB where L_ZAL='0001';"), "18,50") << name;
    // Readable again: its prices.
    zuruecknehmen();
    const ZeAntwort b = ZeFragen(anfrage);
    EXPECT_FALSE(HatPraxisdatenHinweis(b.dokument)) << name;
    EXPECT_EQ(KronenLaborpreis(b.dokument), "111,11") << name;
    ASSERT_TRUE(PebTabelleSuchen("0001", text, preis)) << name;
    EXPECT_EQ(preis, "25,00") << name;
  }
}

// A changed file leaves its table with exactly the rows it names: a row the
// file dropped is gone, and the answer and the table are those a fresh
// database gives for the same folder.
TEST_F(Praxisdaten, NeueinfuhrHinterlaesstGenauDieZeilenDerDatei) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const fs::path daten = basis / "praxis" / "Daten";
  struct Fall {
    const char* name;
    const char* anfrage;
    std::function<void()> aendern;  // drops one row from the practice's files
    const char* zeilen;             // the table's rows, as a query
    const char* weg;                // the key of the dropped row
    const char* nichtMehr;          // a text the answer no longer holds, or nullptr
  };
  const std::string mat2 = kXml +
                           "<material>\r\n<anzahl>2</anzahl>\r\n"
                           "<typ1>alginat</typ1>\r\n<bez1>Alginat</bez1>\r\n"
                           "<plu1>AL-500</plu1>\r\n<preis1>4,80</preis1>\r\n"
                           "<typ2>silikon</typ2>\r\n<bez2>Silikon</bez2>\r\n"
                           "<plu2>SI-220</plu2>\r\n<preis2>12,40</preis2>\r\n"
                           "</material>\r\n";
  const Fall faelle[] = {
      {"materials", "11 f @kzv",
       [&] {
         Schreiben(daten / "MAT" / "abfo.xml", mat2);
         Beruehren(daten / "MAT" / "abfo.xml");
       },
       "select M_TYP,M_BEZ,M_PLU,M_PREIS from MAT where xSNR<>1 order by xSNR;", "ANAEST", "Zylinderampulle"},
      {"practice-lab prices", "16 ww 16 K @kzv",
       [&] {
         Schreiben(daten / "beb.xml", kXml + "<beb>\r\n<p0010>33,00</p0010>\r\n<p0001>18,50</p0001>\r\n</beb>\r\n");
         Beruehren(daten / "beb.xml");
       },
       "select L_ZAL,L_BEZ,L_EUR from PEB where xSNR<>1 order by xSNR;", "001-0", nullptr},
      {"work factors", "16 ww 16 K @kzv",
       [&] { Schreiben(daten / "techfakt12.txt", "aufbauwahl=Dentin-Aufbau 2\r\nKrone=2,3\r\n"); },
       "select F_NAM,F_FAK from FAK where xSNR<>1 order by xSNR;", "Veneer", nullptr},
      {"profiles", "16 ww 16 K @kzv", [&] { fs::remove(daten / "PRO" / "14.n"); },
       "select P_WNK,P_BEZ,P_LOW from PRO where xSNR<>1 order by xSNR;", "14", nullptr},
  };
  const auto alleZeilen = [](const char* abfrage) { return Reihen(Motorzustand().praxisdaten.zada, abfrage); };
  for (const Fall& f : faelle) {
    // The practice's files as given, imported into a fresh database.
    fs::remove_all(basis / "praxis");
    fs::copy(fs::path(PLAVO_FIXTURES) / "praxis", basis / "praxis", fs::copy_options::recursive);
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
    ASSERT_FALSE(ZeFragen(f.anfrage).dokument.empty()) << f.name;
    // One row dropped from the files: imported again into that database ...
    f.aendern();
    const ZeAntwort warm = ZeFragen(f.anfrage);
    const std::vector<std::string> warmZeilen = alleZeilen(f.zeilen);
    const std::string warmProfile = ProfildatenLesen();
    // ... and into a fresh one.
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
    const ZeAntwort frisch = ZeFragen(f.anfrage);
    ASSERT_FALSE(frisch.dokument.empty()) << f.name;
    EXPECT_EQ(warm.dokument, frisch.dokument) << f.name;
    EXPECT_EQ(warmZeilen, alleZeilen(f.zeilen)) << f.name;
    EXPECT_EQ(warmProfile, ProfildatenLesen()) << f.name;
    for (const std::string& zeile : warmZeilen) EXPECT_FALSE(zeile.starts_with(std::string(f.weg) + "|")) << f.name;
    // The material the file dropped is billed no more.
    if (f.nichtMehr != nullptr) {
      EXPECT_EQ(warm.dokument.find(f.nichtMehr), std::string::npos) << f.name;
    }
  }
}

// A file that cannot be read exactly, or a write that fails half-way, leaves
// the table and its stamp as they were: a failed import never empties a
// table, nor leaves half of one.
TEST_F(Praxisdaten, FehlgeschlageneNeueinfuhrLaesstDieTabelle) {
  const fs::path daten = basis / "praxis" / "Daten";
  enum class Erwartet { unvollstaendig, unverstaendlich, unlesbar, sqlFehler };
  struct Fall {
    const char* name;
    const char* tabelle;
    const char* stempel;  // its PARAMETER stamp, or nullptr
    std::function<void(int db)> eingreifen;
    Erwartet erwartet;
  };
  const Fall faelle[] = {
      {"materials counted but missing", "MAT", "MAT-ZEITSTEMPEL",
       [&](int) {
         Schreiben(daten / "MAT" / "abfo.xml",
                   kXml + "<material>\r\n<anzahl>3</anzahl>\r\n<typ1>alginat</typ1>\r\n<preis1>1,00</preis1>\r\n"
                          "<typ2>silikon</typ2>\r\n<preis2>2,00</preis2>\r\n</material>\r\n");
         Beruehren(daten / "MAT" / "abfo.xml");
       },
       Erwartet::unvollstaendig},
      {"materials: a huge count", "MAT", "MAT-ZEITSTEMPEL",
       [&](int) {
         Schreiben(daten / "MAT" / "abfo.xml",
                   kXml + "<material>\r\n<anzahl>2000000000</anzahl>\r\n<typ1>alginat</typ1>\r\n</material>\r\n");
         Beruehren(daten / "MAT" / "abfo.xml");
       },
       Erwartet::unvollstaendig},
      {"materials: the write fails half-way", "MAT", "MAT-ZEITSTEMPEL",
       [&](int db) {
         SqlAusfuehren(db, "CREATE TRIGGER halt BEFORE INSERT ON MAT WHEN NEW.M_TYP='silikon' "
                           "BEGIN SELECT RAISE(ABORT,'halt'); END;");
         Beruehren(daten / "MAT" / "abfo.xml");
       },
       Erwartet::sqlFehler},
      {"practice-lab prices: no XML", "PEB", "PEB-ZEITSTEMPEL",
       [&](int) {
         Schreiben(daten / "beb.xml", "halb geschrieben");
         Beruehren(daten / "beb.xml");
       },
       Erwartet::unverstaendlich},
      {"practice-lab prices: empty", "PEB", "PEB-ZEITSTEMPEL",
       [&](int) {
         Schreiben(daten / "beb.xml", "");
         Beruehren(daten / "beb.xml");
       },
       Erwartet::unvollstaendig},
      {"practice-lab prices: whole, text before the root", "PEB", "PEB-ZEITSTEMPEL",
       [&](int) {
         Schreiben(daten / "beb.xml", "Preise\r\n<praxislabor>\r\n<p0001>25,00</p0001>\r\n</praxislabor>\r\n");
         Beruehren(daten / "beb.xml");
       },
       Erwartet::unverstaendlich},
      {"practice-lab prices: the write fails half-way", "PEB", "PEB-ZEITSTEMPEL",
       [&](int db) {
         SqlAusfuehren(db, "CREATE TRIGGER halt BEFORE INSERT ON PEB WHEN NEW.L_ZAL='0010' "
                           "BEGIN SELECT RAISE(ABORT,'halt'); END;");
         Beruehren(daten / "beb.xml");
       },
       Erwartet::sqlFehler},
      {"work factors: the write fails half-way", "FAK", nullptr,
       [&](int db) {
         SqlAusfuehren(db, "CREATE TRIGGER halt BEFORE INSERT ON FAK WHEN NEW.F_NAM='Veneer' "
                           "BEGIN SELECT RAISE(ABORT,'halt'); END;");
         Schreiben(daten / "techfakt12.txt", "aufbauwahl=Dentin-Aufbau 2\r\nKrone=9,9\r\nVeneer=1,0\r\n");
       },
       Erwartet::sqlFehler},
      {"profiles: a folder that cannot be listed", "PRO", "PROFILDATEN",
       [&](int) {
         fs::remove(daten / "SOW" / "20.j");
         const std::string pro = (daten / "PRO").string();
         plattform::LesesperreSetzen([pro](const std::string& pfad) { return pfad.starts_with(pro); });
       },
       Erwartet::unlesbar},
      {"profiles: the write fails half-way", "PRO", "PROFILDATEN",
       [&](int db) {
         SqlAusfuehren(db, "CREATE TRIGGER halt BEFORE INSERT ON PRO WHEN NEW.P_WNK='14' "
                           "BEGIN SELECT RAISE(ABORT,'halt'); END;");
         fs::remove(daten / "SOW" / "20.j");
       },
       Erwartet::sqlFehler},
  };
  for (const Fall& f : faelle) {
    fs::remove_all(basis / "praxis");
    fs::copy(fs::path(PLAVO_FIXTURES) / "praxis", basis / "praxis", fs::copy_options::recursive);
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
    const int db = Oeffnen();
    std::string wahl;
    PraxisdatenImportieren(db, praxis, "", wahl, "");
    const std::string zeilen = std::string("select * from ") + f.tabelle + " order by xSNR;";
    const std::vector<std::string> vorher = Reihen(db, zeilen);
    const std::string stempel =
        f.stempel ? Abfrage(db, std::string("select WERT from PARAMETER where BEZE='") + f.stempel + "';") : "";
    f.eingreifen(db);
    // A file that cannot be used is named; a database error passes through.
    const std::string datenordner = (basis / "praxis" / "Daten").string();
    switch (f.erwartet) {
      case Erwartet::unvollstaendig:
        EXPECT_TRUE(NenntDatei(PraxisdatenImportieren(db, praxis, "", wahl, ""), datenordner, "")) << f.name;
        break;
      case Erwartet::unlesbar:
        EXPECT_TRUE(NenntDatei(PraxisdatenImportieren(db, praxis, "", wahl, ""), datenordner + "/PRO",
                               "kann&#32;nicht&#32;aufgelistet&#32;werden"))
            << f.name;
        break;
      case Erwartet::sqlFehler:
        EXPECT_THROW(PraxisdatenImportieren(db, praxis, "", wahl, ""), SqliteFehler) << f.name;
        break;
      case Erwartet::unverstaendlich:
        EXPECT_TRUE(NenntDatei(PraxisdatenImportieren(db, praxis, "", wahl, ""), datenordner, kUnverstaendlich))
            << f.name;
        break;
    }
    plattform::LesesperreSetzen(nullptr);
    EXPECT_EQ(Reihen(db, zeilen), vorher) << f.name;
    if (f.stempel) {
      EXPECT_EQ(Abfrage(db, std::string("select WERT from PARAMETER where BEZE='") + f.stempel + "';"), stempel)
          << f.name;
    }
    // No transaction is left open: the database takes writes as before.
    EXPECT_NO_THROW(SqlAusfuehren(db, "BEGIN IMMEDIATE; COMMIT;")) << f.name;
  }
}

// A named lab whose price lists are not used gets a hint that names it and
// says why; its lab items are priced as without the lab. A lab that is read
// gets none, in a second request from the stored lists too, also from a list
// written on one line without its declaration. The lists that yield no price
// are whole documents: one without elements, one whose element has no value;
// a list that is no whole document leaves the practice's data unused
// altogether (LeereOderAngefangeneXmlDateiIstUnvollstaendig).
TEST_F(Praxisdaten, NichtVerwendetesLaborWirdGenannt) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const fs::path labor = basis / "praxis" / "Daten" / "LAB";
  Schreiben(labor / "Kaputt" / "bel.xml", kXml + "<bel>\r\n</bel>\r\n");
  Schreiben(labor / "Kaputt" / "lap.xml", kXml + "<lap>\r\n<p0001>19,00</p0001>\r\n</lap>\r\n");
  Schreiben(labor / "Beide" / "bel.xml", "<bel>\r\n<p001-0></p001-0>\r\n</bel>\r\n");
  Schreiben(labor / "Beide" / "lap.xml", kXml + "<lap/>\r\n");
  Schreiben(labor / "OhneKopf" / "bel.xml", "<bel><p001-0>1,00</p001-0></bel>");
  fs::create_directories(labor / "Leer");
  struct Fall {
    const char* kode;
    const char* satz;     // BEL 001 0
    const char* hinweis;  // the hint key in the upper jaw's keys, or nullptr
    const char* text;     // a piece of the upper jaw's hint text
  };
  const Fall faelle[] = {
      {"", "8,7500", nullptr, nullptr},
      {"(&Zahnwerk)", "7,9000", nullptr, nullptr},
      {"(&Gibtsnicht)", "8,4300", "laborfehlt|Gibtsnicht", "keine Preisliste des Labors \x84Gibtsnicht\x93"},
      {"(&Leer)", "8,4300", "laborfehlt|Leer", "keine Preisliste des Labors \x84Leer\x93"},
      {"(&Kaputt)", "8,4300", "laborliste|Kaputt|bel.xml", "Die Preisliste bel.xml des Labors \x84Kaputt\x93"},
      {"(&Beide)", "8,4300", "laborliste|Beide|bel.xml,laborliste|Beide|lap.xml", "Preisliste lap.xml"},
      {"(&OhneKopf)", "1,0000", nullptr, nullptr},
      {"(& Zahnwerk)", "8,7500", "laborohnename", "Nach \x84&amp;\x93 steht kein Laborname"},
      {"(+praxis&)", "8,7500", "laborohnename", "Labor ohne Namen"},
      {"(+praxis&a/b)", "8,4300", "laborname|a/b", "Der Laborname \x84" "a/b\x93"},
      {"(&<i>x|y%1)", "8,4300", "laborfehlt|&lt;i&gt;x&#124;y&#37;1", "Labors \x84&lt;i&gt;x&#124;y&#37;1\x93"},
  };
  for (const Fall& f : faelle) {
    const std::string anfrage = std::string("16 ww 16 K ") + f.kode + " @kzv";
    for (const bool frisch : {true, false}) {
      if (frisch) {
        MotorzustandZuruecksetzen();
        fs::remove(basis / "host" / "ZADA.db3");
      }
      const ZeAntwort a = ZeFragen(anfrage);
      ASSERT_FALSE(a.dokument.empty()) << anfrage << ": " << a.roh.substr(0, 200);
      const std::string name = anfrage + (frisch ? " (fresh)" : " (stored)");
      EXPECT_EQ(Laborwert(a.dokument, "bel_001 0", "satz"), f.satz) << name;
      EXPECT_FALSE(HatPraxisdatenHinweis(a.dokument)) << name << ": the practice's data are used";
      const std::string schluessel = Wert(a.dokument, "KOM-OK");
      // The text as the document writes it (JSON escapes).
      const std::string text = Wert(a.dokument, "BEM-OK");
      if (f.hinweis == nullptr) {
        EXPECT_EQ(schluessel.find("labor"), std::string::npos) << name << ": " << schluessel;
        EXPECT_EQ(text.find("nicht verwendet"), std::string::npos) << name;
      } else {
        EXPECT_NE(schluessel.find(JsonMaskieren(f.hinweis)), std::string::npos) << name << ": " << schluessel;
        EXPECT_NE(text.find("Praxisdaten nicht verwendet"), std::string::npos) << name << ": " << text;
        EXPECT_NE(text.find(JsonMaskieren(f.text)), std::string::npos) << name << ": " << text;
        EXPECT_EQ(text.find("<i>"), std::string::npos) << name << ": a lab name is no HTML";
      }
    }
  }
}

// A practice XML file cut off before its root element closes, as one read
// while the practice program is still writing it: after an opening tag, in
// the middle of a value, or just before the root's closing tag. The request
// uses none of that file's data, the others' stand, and says so; the database keeps every
// table and stamp as the last complete import left them. The whole file,
// written again, imports as before.
TEST_F(Praxisdaten, AbgeschnitteneXmlDateiIstUnvollstaendig) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  struct Fall {
    const char* datei;    // below the practice folder
    const char* kode;     // the request's code part
    const char* stempel;  // the PARAMETER stamp of its import, or nullptr
  };
  const Fall faelle[] = {
      {"Daten/beb.xml", "+praxis", "PEB-ZEITSTEMPEL"},
      {"Daten/bel.xml", "+praxis", "BEL-ZEITSTEMPEL/"},
      {"Daten/lap.xml", "+praxis", "LAP-ZEITSTEMPEL/"},
      {"Daten/LAB/Zahnwerk/bel.xml", "+praxis &Zahnwerk", "BEL-ZEITSTEMPEL/Zahnwerk"},
      {"Daten/LAB/Zahnwerk/lap.xml", "+praxis &Zahnwerk", "LAP-ZEITSTEMPEL/Zahnwerk"},
      {"Daten/MAT/abfo.xml", "+praxis", "MAT-ZEITSTEMPEL"},
      {"Daten/BEH/1/KZV.xml", "+praxis", "BEH-ZEITSTEMPEL"},
      {"Daten/BEH/1/Stempel.xml", "+praxis", nullptr},
  };
  // Where a file is cut: right after the first opening tag inside the root,
  // after the first character of the first value of two characters or
  // more, just before the root's closing tag.
  const auto nachOeffnendemTag = [](const std::string& t) {
    const std::size_t wurzel = t.find('>', t.find('<', t.find("?>") + 2));
    return t.substr(0, t.find('>', t.find('<', wurzel)) + 1);
  };
  const auto imWert = [](const std::string& t) {
    for (std::size_t p = t.find('>', t.find('<', t.find("?>") + 2));;) {
      const std::size_t auf = t.find('<', p);
      const std::size_t wert = t.find('>', auf) + 1;
      const std::size_t zu = t.find('<', wert);
      if (t[auf + 1] != '/' && zu - wert >= 2) return t.substr(0, wert + 1);
      p = zu + 1;
    }
  };
  const auto vorDemSchluss = [](const std::string& t) { return t.substr(0, t.rfind("</")); };
  const std::pair<const char*, std::function<std::string(const std::string&)>> schnitte[] = {
      {"after an opening tag", nachOeffnendemTag},
      {"in a value", imWert},
      {"before the root's closing tag", vorDemSchluss},
  };
  const auto stempel = [](const char* name) {
    return Abfrage(Motorzustand().praxisdaten.zada, std::string("select WERT from PARAMETER where BEZE='") + name +
                                                        "';");
  };
  for (const Fall& f : faelle) {
    const fs::path pfad = basis / "praxis" / f.datei;
    std::string ganz;
    ASSERT_TRUE(plattform::RegulaereDateiLesen(pfad.string(), ganz)) << f.datei;
    // The whole files imported.
    tnutzerparams vorher = Parameter(f.kode);
    PraxisdatenEinbringen(Therapie(), Befund(), vorher);
    ASSERT_FALSE(vorher.ohne_praxisdaten) << f.datei;
    for (const auto& [schnitt, schneiden] : schnitte) {
      const std::string name = std::string(f.datei) + ", cut " + schnitt;
      const std::vector<std::string> gespeichert = Importstand();
      const std::string alterStempel = f.stempel ? stempel(f.stempel) : "";
      // The file cut off, with a new last-write time: its data are not
      // used, the others' are, it is named, and nothing of it is stored.
      const std::string teil = schneiden(ganz);
      ASSERT_LT(teil.size(), ganz.size()) << name;
      Schreiben(pfad, teil);
      Beruehren(pfad);
      tnutzerparams p = Parameter(f.kode);
      PraxisdatenEinbringen(Therapie(), Befund(), p);
      EXPECT_FALSE(p.ohne_praxisdaten) << name;
      EXPECT_EQ(p.kode, f.kode) << name;
      EXPECT_NE(std::find(p.praxishinweise.begin(), p.praxishinweise.end(),
                          "praxisdatei|" + pfad.string() +
                              "|endet&#44;&#32;bevor&#32;ihr&#32;XML-Dokument&#32;vollst\xE4ndig&#32;ist"),
                p.praxishinweise.end())
          << name;
      EXPECT_EQ(p.praxis.mitinhalt, std::string(f.datei) != "Daten/BEH/1/Stempel.xml") << name;
      const bool belListe = std::string(f.datei) == (std::string(f.kode).find('&') == std::string::npos
                                                         ? "Daten/bel.xml"
                                                         : "Daten/LAB/Zahnwerk/bel.xml");
      EXPECT_EQ(Motorzustand().kosten.belDaten.empty(), belListe) << name;
      EXPECT_EQ(Importstand(), gespeichert) << name;
      // The whole file again: imported, with its new stamp.
      Schreiben(pfad, ganz);
      Beruehren(pfad);
      tnutzerparams q = Parameter(f.kode);
      PraxisdatenEinbringen(Therapie(), Befund(), q);
      EXPECT_FALSE(q.ohne_praxisdaten) << name;
      EXPECT_EQ(q.praxis.zahnarzt, vorher.praxis.zahnarzt) << name;
      EXPECT_EQ(q.praxis.stundensatz, vorher.praxis.stundensatz) << name;
      EXPECT_EQ(Motorzustand().kosten.belDaten, vorher.kode.find('&') == std::string::npos
                                                     ? (Ttextfeld{"p001-0=8,75", "p102-1=98,40", "a102-1=1"})
                                                     : (Ttextfeld{"p001-0=7,90", "p102-1=104,00"}))
          << name;
      if (f.stempel) {
        EXPECT_NE(stempel(f.stempel), alterStempel) << name;
        EXPECT_NE(stempel(f.stempel), "<keine Zeile>") << name;
      }
    }
  }
  // The request of a "beb.xml" cut after "<p0001>": the hint, and the
  // practice-lab prices of the last complete import stay stored.
  const fs::path beb = basis / "praxis" / "Daten" / "beb.xml";
  std::string ganz;
  ASSERT_TRUE(plattform::RegulaereDateiLesen(beb.string(), ganz));
  const std::vector<std::string> gespeichert = Importstand();
  Schreiben(beb, ganz.substr(0, ganz.find("<p0001>") + 7));
  Beruehren(beb);
  const ZeAntwort a = ZeFragen("16 ww 16 K @kzv");
  ASSERT_FALSE(a.dokument.empty()) << a.roh.substr(0, 200);
  EXPECT_EQ(Wert(a.dokument, "Meldung"), "");
  EXPECT_TRUE(HatPraxisdatenHinweis(a.dokument));
  EXPECT_EQ(Importstand(), gespeichert);
}

// Every beginning of every XML file of the practice, as read while the
// practice program writes the file anew (emptied, then written byte by byte),
// each under a new last-write time: up to the end of the root's closing tag
// the file is incomplete and its stamp stays that of the last whole import;
// from there on it is imported under its own stamp. The practice record's
// files ("Stempel.xml", "KZV.xml") are read as the record is (PraxisLesen),
// "KZV.xml" by the import too. The end of the closing tag is written out per
// file.
TEST_F(Praxisdaten, JederAnfangEinerXmlDateiBisZumSchlusstagIstUnvollstaendig) {
  // No work factors: their table is written on every import, which the many
  // imports here need not wait for.
  fs::remove(basis / "praxis" / "Daten" / "techfakt12.txt");
  fs::remove(basis / "praxis" / "Daten" / "Ein" / "Praxis2" / "techfakt12.txt");
  struct Fall {
    const char* datei;       // below the practice folder
    const char* schluessel;  // the practice key
    const char* labor;       // the lab name
    const char* stempel;     // its PARAMETER stamp, or nullptr: not read by the import
    const char* datensatz;   // name of the practice, treating dentist, or nullptr: not read for the record
    std::size_t ende;        // the byte just after the root's closing tag
  };
  const Fall faelle[] = {
      {"Daten/MAT/abfo.xml", "", "", "MAT-ZEITSTEMPEL", nullptr, 431},
      {"Daten/beb.xml", "", "", "PEB-ZEITSTEMPEL", nullptr, 208},
      {"Daten/bel.xml", "", "", "BEL-ZEITSTEMPEL/", nullptr, 127},
      {"Daten/lap.xml", "", "", "LAP-ZEITSTEMPEL/", nullptr, 124},
      {"Daten/LAB/A/bel.xml", "", "A", "BEL-ZEITSTEMPEL/A", nullptr, 85},
      {"Daten/LAB/A/lap.xml", "", "A", "LAP-ZEITSTEMPEL/A", nullptr, 82},
      {"Daten/LAB/B/bel.xml", "", "B", "BEL-ZEITSTEMPEL/B", nullptr, 85},
      {"Daten/LAB/B/lap.xml", "", "B", "LAP-ZEITSTEMPEL/B", nullptr, 82},
      {"Daten/LAB/Zahnwerk/bel.xml", "", "Zahnwerk", "BEL-ZEITSTEMPEL/Zahnwerk", nullptr, 108},
      {"Daten/LAB/Zahnwerk/lap.xml", "", "Zahnwerk", "LAP-ZEITSTEMPEL/Zahnwerk", nullptr, 82},
      {"Daten/BEH/1/KZV.xml", "", "", "BEH-ZEITSTEMPEL", "Zahnarztpraxis Dr. Jana Albers, Dr. Jana Albers", 197},
      {"Daten/BEH/1/Stempel.xml", "", "", nullptr, "Zahnarztpraxis Dr. Jana Albers, Dr. Jana Albers", 325},
      {"Daten/Ein/Praxis2/MAT/abfo.xml", "Praxis2", "", "MAT-ZEITSTEMPEL", nullptr, 192},
      {"Daten/Ein/Praxis2/beb.xml", "Praxis2", "", "PEB-ZEITSTEMPEL", nullptr, 98},
      {"Daten/Ein/Praxis2/BEH/1/KZV.xml", "Praxis2", "", "BEH-ZEITSTEMPEL", "Zahnarztpraxis am Markt, Dr. Felix Huber",
       166},
      {"Daten/Ein/Praxis2/BEH/1/Stempel.xml", "Praxis2", "", nullptr, "Zahnarztpraxis am Markt, Dr. Felix Huber", 215},
  };
  const int db = Oeffnen();
  for (const Fall& f : faelle) {
    const fs::path pfad = basis / "praxis" / f.datei;
    std::string ganz;
    ASSERT_TRUE(plattform::RegulaereDateiLesen(pfad.string(), ganz)) << f.datei;
    ASSERT_LT(f.ende, ganz.size()) << f.datei;
    const auto zeit = fs::last_write_time(pfad);
    const auto gespeichert = [&] {
      std::string wert;
      ZadaParameterLesen(db, f.schluessel, f.stempel, wert);
      return wert;
    };
    std::string wahl;
    // The whole files imported.
    PraxisdatenImportieren(db, praxis, f.schluessel, wahl, f.labor);
    std::string stempel;
    if (f.stempel) {
      stempel = gespeichert();
      ASSERT_EQ(Zeitteil(stempel), Zeitstempel(pfad.string())) << f.datei;
    }
    for (std::size_t n = 0; n <= ganz.size(); ++n) {
      const std::string name = std::string(f.datei) + ", first " + std::to_string(n) + " bytes";
      const bool ganzesDokument = n >= f.ende;
      Schreiben(pfad, ganz.substr(0, n));
      fs::last_write_time(pfad, zeit + std::chrono::seconds(n + 1));
      if (f.stempel) {
        const Ttextfeld hinweise = PraxisdatenImportieren(db, praxis, f.schluessel, wahl, f.labor);
        if (ganzesDokument) {
          EXPECT_FALSE(NenntDatei(hinweise, pfad.string(), "")) << name;
          stempel = Zeitstempel(pfad.string()) + " " + Sha256Hex(ganz.substr(0, n));
        } else {
          EXPECT_TRUE(NenntDatei(hinweise, pfad.string(), n == 0 ? std::string("ist&#32;leer") : kUnvollstaendig))
              << name;
        }
        EXPECT_EQ(gespeichert(), stempel) << name;
      }
      if (f.datensatz) {
        Tpraxis p;
        if (ganzesDokument) {
          EXPECT_TRUE(PraxisLesen(praxis, f.schluessel, p)) << name;
          EXPECT_EQ(p.zahnarzt + ", " + p.behname, f.datensatz) << name;
        } else {
          EXPECT_THROW(PraxisLesen(praxis, f.schluessel, p), PraxisdateiUnvollstaendig) << name;
        }
      }
    }
  }
}

// A practice XML file read in the moment the practice program writes it
// anew (emptied, then written): nothing, blanks, the declaration line alone
// or cut inside it; or a file without any element, or with text before its
// root. The request uses none of that file's data and says so, the others'
// stand: a lab list's prices are the region's, never a list emptied under a
// new stamp; a record file that cannot be used fills none of its fields (a
// stamp file that cannot be used sends no record at all). The stored lists,
// rates and stamps stay as the last whole import left them; the whole file, written again,
// brings the practice's prices, practitioner and address back.
TEST_F(Praxisdaten, LeereOderAngefangeneXmlDateiIstUnvollstaendig) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const std::pair<const char*, std::string> inhalte[] = {
      {"empty", ""},
      {"blanks", "  \r\n\t\r\n"},
      {"the declaration line", kXml},
      {"the declaration without its line break", kXml.substr(0, kXml.size() - 2)},
      {"cut in the declaration", "<?xml vers"},
      {"no element", "kein XML\r\nnur Unsinn\r\n"},
      {"text before a whole root", "Kopie\r\n<liste>\r\n<p102-1>1,00</p102-1>\r\n</liste>\r\n"},
  };
  struct Fall {
    const char* datei;  // below the practice folder
    const char* kode;   // the request's code part
    const char* krone;  // the lab price of the crown (BEL 102 1) from the whole files
    const char* ohne;   // the same without the file's data
    const char* satz;   // the practice record without the file's data
  };
  const char* const ganzerSatz =
      "Zahnarztpraxis Dr. Jana Albers, K\xF6nigsallee 12a, Dr. Jana Albers, Zahn\xE4rztin, 320";
  const Fall faelle[] = {
      {"Daten/bel.xml", "+praxis", "98,40", "104,55", ganzerSatz},
      {"Daten/lap.xml", "+praxis", "98,40", "98,40", ganzerSatz},
      {"Daten/LAB/Zahnwerk/bel.xml", "+praxis &Zahnwerk", "104,00", "104,55", ganzerSatz},
      {"Daten/LAB/Zahnwerk/lap.xml", "+praxis &Zahnwerk", "104,00", "104,00", ganzerSatz},
      {"Daten/BEH/1/KZV.xml", "+praxis", "98,40", "98,40", "Zahnarztpraxis Dr. Jana Albers, K\xF6nigsallee 12a, , , "},
      {"Daten/BEH/1/Stempel.xml", "+praxis", "98,40", "98,40", "<none>"},
  };
  // The practice record the answer carries: name, street, practitioner,
  // title and rate; "<none>" without one.
  const auto datensatz = [](const std::string& dokument) {
    const std::string text = Wert(dokument, "PRAXIS");
    Tpraxis p;
    if (text.empty() || !Base64ZuDatensatz(AllesErsetzen(AllesErsetzen(text, "\\r", ""), "\\n", ""), p)) {
      return std::string("<none>");
    }
    return p.zahnarzt + ", " + p.strasse + ", " + p.behname + ", " + p.behbez + ", " + p.stundensatz;
  };
  const std::string praxisdatensatz =
      "Zahnarztpraxis Dr. Jana Albers, K\xF6nigsallee 12a, Dr. Jana Albers, Zahn\xE4rztin, 320";
  for (const Fall& f : faelle) {
    const fs::path pfad = basis / "praxis" / f.datei;
    std::string ganz;
    ASSERT_TRUE(plattform::RegulaereDateiLesen(pfad.string(), ganz)) << f.datei;
    const std::string anfrage = std::string("16 ww 16 K (") + f.kode + ") @kzv";
    for (const auto& [was, inhalt] : inhalte) {
      const std::string name = std::string(f.datei) + ", " + was;
      // The whole files: the practice's prices and record.
      const ZeAntwort vorher = ZeFragen(anfrage);
      ASSERT_FALSE(vorher.dokument.empty()) << name << ": " << vorher.roh.substr(0, 200);
      ASSERT_FALSE(HatPraxisdatenHinweis(vorher.dokument)) << name;
      ASSERT_EQ(KronenLaborpreis(vorher.dokument), f.krone) << name;
      ASSERT_EQ(datensatz(vorher.dokument), praxisdatensatz) << name;
      const std::vector<std::string> gespeichert = Importstand();
      // The file emptied or begun anew, under a new last-write time.
      Schreiben(pfad, inhalt);
      Beruehren(pfad);
      const ZeAntwort a = ZeFragen(anfrage);
      ASSERT_FALSE(a.dokument.empty()) << name << ": " << a.roh.substr(0, 200);
      EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << name;
      EXPECT_TRUE(HatPraxisdatenHinweis(a.dokument)) << name;
      EXPECT_EQ(KronenLaborpreis(a.dokument), f.ohne) << name;
      EXPECT_EQ(datensatz(a.dokument), f.satz) << name;
      EXPECT_EQ(Importstand(), gespeichert) << name;
      // The whole file again, under a new last-write time.
      Schreiben(pfad, ganz);
      Beruehren(pfad);
      const ZeAntwort b = ZeFragen(anfrage);
      EXPECT_FALSE(HatPraxisdatenHinweis(b.dokument)) << name;
      EXPECT_EQ(KronenLaborpreis(b.dokument), f.krone) << name;
      EXPECT_EQ(datensatz(b.dokument), praxisdatensatz) << name;
    }
  }
}

// The fixture file's text in another line layout; `ganz` is the file as the
// practice software writes it: the declaration on a line of its own, one
// element a line, CR LF.
struct Layout {
  const char* name;
  std::function<std::string(const std::string&)> aus;
};

// What follows the declaration's line.
std::string NachDeklaration(const std::string& t) { return t.substr(t.find("\r\n") + 2); }

// Without its declaration a document is UTF-8, as XML reads one without a
// declaration or a byte-order mark.
std::string OhneDeklaration(const std::string& t) { return plattform::Cp1252ZuUtf8(NachDeklaration(t)); }

// Every element of a line "<x>v</x>" with its value on a line of its own.
std::string WerteAufEigenerZeile(const std::string& t) {
  std::string aus;
  for (std::size_t p = 0; p < t.size();) {
    const std::size_t e = t.find("\r\n", p);
    const std::string zeile = t.substr(p, e - p);
    p = e + 2;
    const std::size_t auf = zeile.find('>');
    const std::size_t zu = zeile.rfind("</");
    const bool element = zeile.starts_with("<") && !zeile.starts_with("<?") && auf != std::string::npos &&
                         zu != std::string::npos && zu > auf;
    aus += element ? zeile.substr(0, auf + 1) + "\r\n" + zeile.substr(auf + 1, zu - auf - 1) + "\r\n" + zeile.substr(zu)
                   : zeile;
    aus += "\r\n";
  }
  return aus;
}

const Layout kLayouts[] = {
    {"CR LF, as written", [](const std::string& t) { return t; }},
    {"LF", [](const std::string& t) { return AllesErsetzen(t, "\r\n", "\n"); }},
    {"CR", [](const std::string& t) { return AllesErsetzen(t, "\r\n", "\r"); }},
    {"the root on the declaration's line",
     [](const std::string& t) { return t.substr(0, t.find("\r\n")) + NachDeklaration(t); }},
    {"without the declaration", OhneDeklaration},
    {"all on one line", [](const std::string& t) { return AllesErsetzen(t, "\r\n", ""); }},
    {"all on one line, without the declaration",
     [](const std::string& t) { return AllesErsetzen(OhneDeklaration(t), "\r\n", ""); }},
    {"values on lines of their own", WerteAufEigenerZeile},
    {"values on lines of their own, LF",
     [](const std::string& t) { return AllesErsetzen(WerteAufEigenerZeile(t), "\r\n", "\n"); }},
};

// Every XML file of the practice in every line layout the practice software
// may write it (kLayouts): the declaration on its own line, on the root's
// line or missing, every element on one line, each value on a line of its
// own, lines ending in CR LF, LF or CR. Each is used as written: imported
// under its own stamp with exactly the data the fixture names, written out
// per file, and a request prices with the practice's lists without the hint.
// A whole file the reader cannot take as written (text before its root, a
// second root after it) is refused, and nothing of it is stored.
TEST_F(Praxisdaten, JedeXmlDateiInJedemLayout) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  // No work factors: their table is written on every import.
  fs::remove(basis / "praxis" / "Daten" / "techfakt12.txt");
  fs::remove(basis / "praxis" / "Daten" / "Ein" / "Praxis2" / "techfakt12.txt");
  enum class Art { material, praxislabor, bel, lap, behandler, stempel };
  struct Fall {
    const char* datei;       // below the practice folder
    const char* schluessel;  // the practice key
    const char* labor;       // the lab name
    Art art;
    const char* stempel;  // its PARAMETER stamp, or nullptr: not read by the import
    Ttextfeld soll;       // what the file yields (`ergibt` below)
    const char* krone;    // BEL 102 1 in "16 ww 16 K (+praxis[ &lab]) @kzv", nullptr: no request
  };
  const Fall faelle[] = {
      {"Daten/MAT/abfo.xml", "", "", Art::material, "MAT-ZEITSTEMPEL",
       {"alginat|Alginat-Abformmasse, Beutel 500 g|AL-500|4,80",
        "silikon|Pr\xE4zisionsabformung Silikon, je Abdruck|SI-220|12,40",
        "ANAEST|An\xE4sthesie-Zylinderampulle|AN-017|0,95"},
       "98,40"},
      {"Daten/beb.xml", "", "", Art::praxislabor, "PEB-ZEITSTEMPEL",
       {"0001|Modell aus Hartgips|18,50", "0010|S\xE4gemodell|32,00", "001-0|Modell|9,20"}, "98,40"},
      {"Daten/bel.xml", "", "", Art::bel, "BEL-ZEITSTEMPEL/", {"p001-0=8,75", "p102-1=98,40", "a102-1=1"}, "98,40"},
      {"Daten/lap.xml", "", "", Art::lap, "LAP-ZEITSTEMPEL/", {"p0001=21,00", "k0002=0010", "n0003=0004"}, "98,40"},
      {"Daten/LAB/A/bel.xml", "", "A", Art::bel, "BEL-ZEITSTEMPEL/A", {"p102-1=111,11"}, "111,11"},
      {"Daten/LAB/A/lap.xml", "", "A", Art::lap, "LAP-ZEITSTEMPEL/A", {"p0001=11,11"}, "111,11"},
      {"Daten/LAB/B/bel.xml", "", "B", Art::bel, "BEL-ZEITSTEMPEL/B", {"p102-1=222,22"}, "222,22"},
      {"Daten/LAB/B/lap.xml", "", "B", Art::lap, "LAP-ZEITSTEMPEL/B", {"p0001=22,22"}, "222,22"},
      {"Daten/LAB/Zahnwerk/bel.xml", "", "Zahnwerk", Art::bel, "BEL-ZEITSTEMPEL/Zahnwerk",
       {"p001-0=7,90", "p102-1=104,00"}, "104,00"},
      {"Daten/LAB/Zahnwerk/lap.xml", "", "Zahnwerk", Art::lap, "LAP-ZEITSTEMPEL/Zahnwerk", {"p0001=19,80"}, "104,00"},
      {"Daten/BEH/1/KZV.xml", "", "", Art::behandler, "BEH-ZEITSTEMPEL",
       {"Dr. Jana Albers", "Zahn\xE4rztin", "Praxisgemeinschaft", "320", "Stundensatz 320"}, "98,40"},
      {"Daten/BEH/1/Stempel.xml", "", "", Art::stempel, nullptr,
       {"Zahnarztpraxis Dr. Jana Albers", "K\xF6nigsallee 12a", "12a", "40212", "D\xFCsseldorf", "Dr. Timo Brandt",
        "0211 555 0101", "0211 555 0102"},
       "98,40"},
      {"Daten/Ein/Praxis2/MAT/abfo.xml", "Praxis2", "", Art::material, "MAT-ZEITSTEMPEL",
       {"alginat|Alginat, Gro\xDFpackung|AL-1000|3,90"}, nullptr},
      {"Daten/Ein/Praxis2/beb.xml", "Praxis2", "", Art::praxislabor, "PEB-ZEITSTEMPEL",
       {"0002|Modell aus Superhartgips|24,00"}, nullptr},
      {"Daten/Ein/Praxis2/BEH/1/KZV.xml", "Praxis2", "", Art::behandler, "BEH-ZEITSTEMPEL",
       {"Dr. Felix Huber", "", "keine Praxisgemeinschaft", "280", "Stundensatz 280"}, nullptr},
      {"Daten/Ein/Praxis2/BEH/1/Stempel.xml", "Praxis2", "", Art::stempel, nullptr,
       {"Zahnarztpraxis am Markt", "Marktplatz 3", "3", "80331", "M\xFCnchen", "", "", ""}, nullptr},
  };
  // A first request opens the database.
  ASSERT_FALSE(ZeFragen("16 ww 16 K @kzv").dokument.empty());
  const int db = Motorzustand().praxisdaten.zada;
  std::string wahl;
  // What the file gave the import and the practice record.
  const auto ergibt = [&](const Fall& f) -> Ttextfeld {
    const std::string tabelle = std::string(f.schluessel) + (IstLeer(f.schluessel) ? "" : "_");
    Tpraxis p;
    switch (f.art) {
      case Art::material: {
        const std::vector<std::string> r =
            Reihen(db, "select M_TYP,M_BEZ,M_PLU,M_PREIS from " + tabelle + "MAT where xSNR<>1 order by xSNR;");
        return Ttextfeld(r.begin(), r.end());
      }
      case Art::praxislabor: {
        const std::vector<std::string> r =
            Reihen(db, "select L_ZAL,L_BEZ,L_EUR from " + tabelle + "PEB where xSNR<>1 order by xSNR;");
        return Ttextfeld(r.begin(), r.end());
      }
      case Art::bel:
        return Motorzustand().kosten.belDaten;
      case Art::lap:
        return Motorzustand().kosten.lapDaten;
      case Art::behandler:
        PraxisLesen(praxis, f.schluessel, p);
        return {p.behname, p.behbez, p.praxisgemeinschaft ? "Praxisgemeinschaft" : "keine Praxisgemeinschaft",
                p.stundensatz, "Stundensatz " + std::to_string(Motorzustand().kosten.stundensatz)};
      case Art::stempel:
        PraxisLesen(praxis, f.schluessel, p);
        return {p.zahnarzt, p.strasse, p.hnr, p.plz, p.ort, p.partner, p.telefon, p.fax};
    }
    return {};
  };
  const auto gespeicherterStempel = [&](const Fall& f) {
    std::string wert;
    ZadaParameterLesen(db, f.schluessel, f.stempel, wert);
    return wert;
  };
  int sekunde = 0;
  for (const Fall& f : faelle) {
    const fs::path pfad = basis / "praxis" / f.datei;
    std::string ganz;
    ASSERT_TRUE(plattform::RegulaereDateiLesen(pfad.string(), ganz)) << f.datei;
    const auto zeit = fs::last_write_time(pfad);
    const auto schreiben = [&](const std::string& inhalt) {
      Schreiben(pfad, inhalt);
      fs::last_write_time(pfad, zeit + std::chrono::seconds(++sekunde));
    };
    const std::string kode = std::string("+praxis") + (IstLeer(f.labor) ? "" : std::string(" &") + f.labor);
    for (const Layout& layout : kLayouts) {
      const std::string name = std::string(f.datei) + ", " + layout.name;
      schreiben(layout.aus(ganz));
      EXPECT_FALSE(NenntDatei(PraxisdatenImportieren(db, praxis, f.schluessel, wahl, f.labor), pfad.string(), ""))
          << name;
      if (f.stempel) {
        EXPECT_EQ(Zeitteil(gespeicherterStempel(f)), Zeitstempel(pfad.string())) << name;
      }
      EXPECT_EQ(ergibt(f), f.soll) << name;
      if (f.krone) {
        const ZeAntwort a = ZeFragen("16 ww 16 K (" + kode + ") @kzv");
        ASSERT_FALSE(a.dokument.empty()) << name << ": " << a.roh.substr(0, 200);
        EXPECT_FALSE(HatPraxisdatenHinweis(a.dokument)) << name;
        EXPECT_EQ(Wert(a.dokument, "KOM-OK").find("labor"), std::string::npos) << name;
        EXPECT_EQ(KronenLaborpreis(a.dokument), f.krone) << name;
      }
    }
    // Whole, but not as the reader can take it as written.
    const std::pair<const char*, std::string> unverstaendlich[] = {
        {"text before the root", ganz.substr(0, ganz.find("\r\n") + 2) + "Kopie\r\n" + OhneDeklaration(ganz)},
        {"a second root after it", ganz + "<p0001>1,00</p0001>\r\n"},
    };
    for (const auto& [was, inhalt] : unverstaendlich) {
      const std::string name = std::string(f.datei) + ", " + was;
      schreiben(ganz);
      PraxisdatenImportieren(db, praxis, f.schluessel, wahl, f.labor);
      const std::vector<std::string> gespeichert = Importstand();
      const std::string stempel = f.stempel ? gespeicherterStempel(f) : "";
      schreiben(inhalt);
      if (f.stempel) {
        EXPECT_TRUE(NenntDatei(PraxisdatenImportieren(db, praxis, f.schluessel, wahl, f.labor), pfad.string(),
                               kUnverstaendlich))
            << name;
        EXPECT_EQ(gespeicherterStempel(f), stempel) << name;
      }
      if (f.art == Art::behandler || f.art == Art::stempel) {
        Tpraxis p;
        EXPECT_THROW(PraxisLesen(praxis, f.schluessel, p), PraxisdateiUnverstaendlich) << name;
      }
      EXPECT_EQ(Importstand(), gespeichert) << name;
    }
    schreiben(ganz);
  }
}

// The bytes of a Windows-1252 text in UTF-16 with its mark.
std::string Utf16MitMarke(const std::string& ansi, bool klein) {
  std::string aus = klein ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t e : plattform::Cp1252ZuUtf16(ansi)) {
    const char hoch = static_cast<char>(e >> 8);
    const char tief = static_cast<char>(e & 0xFF);
    aus += klein ? std::string{tief, hoch} : std::string{hoch, tief};
  }
  return aus;
}

// The practice's XML files as practice programs write them: a lab name with
// "ü" in "beb.xml" and "bel.xml", the practice record with "ö", "ü" and the
// quotation marks and dash of Windows-1252, in every encoding form (a
// declaration without encoding over Windows-1252 bytes, none at all, the
// labels "ISO-8859-1", "latin1", "ISO-8859-15", UTF-8 and UTF-16 with a mark
// before a stale "windows-1252", UTF-8 without either) and with every
// entity form of those programs ("&nbsp;" in any case, "&LI;", "&RE;",
// "&AMP;amp;", decimal references, an unknown name). Each is imported whole:
// the practice-lab prices, the BEL list, the practice record as written
// out, and a request prices the crown with the practice's 98,40 and the
// model with Nordrhein's 27,33, without a hint.
TEST_F(Praxisdaten, PraxisdateienInJederKodierungUndJederEntitaet) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const std::string deklaration = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
  const auto neueDeklaration = [&](const std::string& neu) {
    return [=](const std::string& t) { return AllesErsetzen(t, deklaration, neu); };
  };
  // The entities in the record's and the lists' values.
  const auto entitaeten = [](const std::string& t) {
    std::string aus = t;
    for (const auto& [von, nach] : std::vector<std::pair<std::string, std::string>>{
             {"\xFC", "&#252;"}, {"\xF6", "&#246;"}, {"\x84", "&#132;"}, {"\x93", "&#147;"}, {"\x96", "&#150;"},
             {"<p102-1>98,40", "<p102-1>98,40&nbsp;"}, {"<p0001>18,50", "<p0001>&NBSP;18,50"},
             {"Dr. Timo Brandt", "Dr.&Nbsp;Timo Brandt"}, {"0211 555 0101", "&LI;0211&RE; 555 0101 &AMP;amp; &foo;"}}) {
      aus = AllesErsetzen(aus, von, nach);
    }
    return aus;
  };
  struct Form {
    const char* name;
    std::function<std::string(const std::string&)> bytes;  // from the Windows-1252 text
    const char* telefon;
  };
  const Form formen[] = {
      {"Windows-1252, declaration without encoding", neueDeklaration("<?xml version=\"1.0\"?>"), "0211 555 0101"},
      {"Windows-1252 without declaration", neueDeklaration(""), "0211 555 0101"},
      {"Windows-1252, declaration in capitals",
       neueDeklaration("<?XML VERSION=\"1.0\" ENCODING=\"WINDOWS-1252\"?>"), "0211 555 0101"},
      {"ISO-8859-1", neueDeklaration("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), "0211 555 0101"},
      {"latin1", neueDeklaration("<?xml version=\"1.0\" encoding=\"latin1\"?>"), "0211 555 0101"},
      {"ISO-8859-15", neueDeklaration("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"), "0211 555 0101"},
      {"UTF-8 without mark and declaration", [&](const std::string& t) { return plattform::Cp1252ZuUtf8(neueDeklaration("")(t)); },
       "0211 555 0101"},
      {"UTF-8 mark before windows-1252", [](const std::string& t) { return "\xEF\xBB\xBF" + plattform::Cp1252ZuUtf8(t); },
       "0211 555 0101"},
      {"UTF-16 LE mark before windows-1252", [](const std::string& t) { return Utf16MitMarke(t, true); },
       "0211 555 0101"},
      {"UTF-16 BE mark before windows-1252", [](const std::string& t) { return Utf16MitMarke(t, false); },
       "0211 555 0101"},
      {"entities", entitaeten, "{0211} 555 0101 & &foo;"},
      {"entities, UTF-8 mark", [&](const std::string& t) { return "\xEF\xBB\xBF" + plattform::Cp1252ZuUtf8(entitaeten(t)); },
       "{0211} 555 0101 & &foo;"},
  };
  const fs::path daten = basis / "praxis" / "Daten";
  // The fixture's files with the characters of this test, in Windows-1252.
  const std::pair<fs::path, std::pair<std::string, std::string>> dateien[] = {
      {daten / "beb.xml", {"<name>Eigenlabor Praxis Dr. Albers</name>", "<name>Eigenlabor Dr. M\xFCller</name>"}},
      {daten / "bel.xml", {"<bel>\r\n", "<bel>\r\n<name>Labor K\xF6nig</name>\r\n"}},
      {daten / "BEH" / "1" / "Stempel.xml",
       {"<praxisname>Zahnarztpraxis Dr. Jana Albers</praxisname>",
        "<praxisname>\x84Zahnarztpraxis Albers\x93 \x96 Dr. Jana Albers</praxisname>"}},
  };
  std::vector<std::string> texte;
  for (const auto& [pfad, ersetzung] : dateien) {
    std::string text;
    ASSERT_TRUE(plattform::RegulaereDateiLesen(pfad.string(), text)) << pfad;
    ASSERT_NE(text.find(ersetzung.first), std::string::npos) << pfad;
    texte.push_back(AllesErsetzen(text, ersetzung.first, ersetzung.second));
  }
  const std::string anfrage = "16 ww 16 K (+praxis) @kzv";
  int sekunde = 0;
  for (const Form& form : formen) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
      const fs::path& pfad = dateien[i].first;
      const auto zeit = fs::last_write_time(pfad);
      Schreiben(pfad, form.bytes(texte[i]));
      fs::last_write_time(pfad, zeit + std::chrono::seconds(++sekunde));
    }
    const ZeAntwort a = ZeFragen(anfrage);
    ASSERT_FALSE(a.dokument.empty()) << form.name << ": " << a.roh.substr(0, 200);
    EXPECT_FALSE(HatPraxisdatenHinweis(a.dokument)) << form.name << "\n" << Wert(a.dokument, "BEM-OK");
    EXPECT_EQ(KronenLaborpreis(a.dokument), "98,40") << form.name;
    EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), "27,33") << form.name;
    const int db = Motorzustand().praxisdaten.zada;
    EXPECT_EQ(Reihen(db, "select L_ZAL,L_BEZ,L_EUR from PEB where xSNR<>1 order by xSNR;"),
              (std::vector<std::string>{"0001|Modell aus Hartgips|18,50", "0010|S\xE4gemodell|32,00",
                                        "001-0|Modell|9,20"}))
        << form.name;
    EXPECT_EQ(Motorzustand().kosten.belDaten,
              (Ttextfeld{"name=Labor K\xF6nig", "p001-0=8,75", "p102-1=98,40", "a102-1=1"}))
        << form.name;
    Tpraxis p;
    try {
      EXPECT_TRUE(PraxisLesen(praxis, "", p)) << form.name;
    } catch (const std::exception& e) {
      ADD_FAILURE() << form.name << ": " << e.what();
    }
    EXPECT_EQ(p.zahnarzt, "\x84Zahnarztpraxis Albers\x93 \x96 Dr. Jana Albers") << form.name;
    EXPECT_EQ(p.strasse, "K\xF6nigsallee 12a") << form.name;
    EXPECT_EQ(p.ort, "D\xFCsseldorf") << form.name;
    EXPECT_EQ(p.partner, "Dr. Timo Brandt") << form.name;
    EXPECT_EQ(p.telefon, form.telefon) << form.name;
  }
}

// An "&" that begins no reference, as practice programs write it in a name
// ("M\xFCller & S\xF6hne"), reads as written in every file of the practice:
// the record, the lab's list beside its prices, the practice's own lab list.
TEST_F(Praxisdaten, NacktesUndLiestWieGeschrieben) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const fs::path daten = basis / "praxis" / "Daten";
  const std::pair<fs::path, std::pair<std::string, std::string>> dateien[] = {
      {daten / "beb.xml", {"<name>Eigenlabor Praxis Dr. Albers</name>", "<name>M\xFCller & S\xF6hne</name>"}},
      {daten / "bel.xml", {"<bel>\r\n", "<bel>\r\n<name>Labor K\xF6nig & S\xF6hne &amp; Co</name>\r\n"}},
      {daten / "BEH" / "1" / "Stempel.xml",
       {"<praxisname>Zahnarztpraxis Dr. Jana Albers</praxisname>",
        "<praxisname>&Albers & Partner&</praxisname>"}},
      {daten / "BEH" / "1" / "Stempel.xml", {"<telefon>0211 555 0101</telefon>", "<telefon>0211&555 &; 0101</telefon>"}},
  };
  int sekunde = 0;
  for (const auto& [pfad, ersetzung] : dateien) {
    std::string text;
    ASSERT_TRUE(plattform::RegulaereDateiLesen(pfad.string(), text)) << pfad;
    ASSERT_NE(text.find(ersetzung.first), std::string::npos) << pfad;
    const auto zeit = fs::last_write_time(pfad);
    Schreiben(pfad, AllesErsetzen(text, ersetzung.first, ersetzung.second));
    fs::last_write_time(pfad, zeit + std::chrono::seconds(++sekunde));
  }
  const ZeAntwort a = ZeFragen("16 ww 16 K (+praxis) @kzv");
  ASSERT_FALSE(a.dokument.empty()) << a.roh.substr(0, 200);
  EXPECT_FALSE(HatPraxisdatenHinweis(a.dokument)) << Wert(a.dokument, "BEM-OK");
  EXPECT_EQ(KronenLaborpreis(a.dokument), "98,40");
  EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), "27,33");
  const int db = Motorzustand().praxisdaten.zada;
  EXPECT_EQ(Reihen(db, "select L_ZAL,L_BEZ,L_EUR from PEB where xSNR<>1 order by xSNR;"),
            (std::vector<std::string>{"0001|Modell aus Hartgips|18,50", "0010|S\xE4gemodell|32,00",
                                      "001-0|Modell|9,20"}));
  EXPECT_EQ(Motorzustand().kosten.belDaten,
            (Ttextfeld{"name=Labor K\xF6nig & S\xF6hne & Co", "p001-0=8,75", "p102-1=98,40", "a102-1=1"}));
  Tpraxis p;
  try {
    EXPECT_TRUE(PraxisLesen(praxis, "", p));
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  EXPECT_EQ(p.zahnarzt, "&Albers & Partner&");
  EXPECT_EQ(p.telefon, "0211&555 &; 0101");
  EXPECT_EQ(p.strasse, "K\xF6nigsallee 12a");
}

// Every entry of a profile folder stands for a profile: a pipe, a folder
// (empty or holding files) or a dangling link in place of a profile file
// cannot be read as one. The request loses that profile and says so, as for
// every other practice file that is there but cannot be read; the other
// profiles (and a regular file inside such a folder) and the rest of the
// practice's data stand, and the stored profiles stay. The file back, the
// profiles count again.
TEST_F(Praxisdaten, ProfilordnerHaeltNurLesbareDateien) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  struct Fall {
    const char* was;
    const char* datei;  // below the practice folder
    std::function<void(const fs::path&)> anlegen;
    const char* profile;  // the profile data of the request
  };
  const Fall faelle[] = {
      {"a pipe", "Daten/PRO/12.j", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, " 14.n 20.j"},
      {"an empty folder", "Daten/PRO/12.j", [](const fs::path& p) { fs::create_directory(p); }, " 14.n 20.j"},
      {"a folder holding a profile", "Daten/PRO/12.j",
       [](const fs::path& p) { Schreiben(p / "13.j", "Titel\r\n"); }, " 13.j 14.n 20.j"},
      {"a dangling link", "Daten/PRO/12.j", [&](const fs::path& p) { fs::create_symlink(basis / "fehlt", p); },
       " 14.n 20.j"},
      {"a folder among the other profiles", "Daten/SOW/20.j", [](const fs::path& p) { fs::create_directory(p); },
       " 12.j 14.n"},
  };
  const auto profile = [] {
    return Reihen(Motorzustand().praxisdaten.zada, "select P_WNK,P_BEZ,P_LOW from PRO where xSNR<>1 order by xSNR;");
  };
  const std::string anfrage = "16 ww 16 K (+praxis) @kzv";
  for (const Fall& f : faelle) {
    const fs::path pfad = basis / "praxis" / f.datei;
    const ZeAntwort vorher = ZeFragen(anfrage);
    ASSERT_FALSE(HatPraxisdatenHinweis(vorher.dokument)) << f.was;
    ASSERT_EQ(ProfildatenLesen(), " 12.j 14.n 20.j") << f.was;
    const std::vector<std::string> gespeichert = Importstand();
    const std::vector<std::string> gespeicherteProfile = profile();
    const fs::path beiseite = basis / "beiseite";
    fs::rename(pfad, beiseite);
    f.anlegen(pfad);
    // Twice: the list of files changed, then the same list again.
    for (int mal = 1; mal <= 2; ++mal) {
      const std::string name = std::string(f.was) + ", request " + std::to_string(mal);
      const ZeAntwort a = ZeFragen(anfrage);
      ASSERT_FALSE(a.dokument.empty()) << name << ": " << a.roh.substr(0, 200);
      EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << name;
      EXPECT_TRUE(HatPraxisdatenHinweis(a.dokument)) << name;
      EXPECT_EQ(KronenLaborpreis(a.dokument), "98,40") << name;
      EXPECT_NE(Wert(a.dokument, "PRAXIS"), "") << name;
      EXPECT_EQ(ProfildatenLesen(), f.profile) << name;
      EXPECT_EQ(Importstand(), gespeichert) << name;
      EXPECT_EQ(profile(), gespeicherteProfile) << name;
    }
    fs::remove_all(pfad);
    fs::rename(beiseite, pfad);
    const ZeAntwort b = ZeFragen(anfrage);
    EXPECT_FALSE(HatPraxisdatenHinweis(b.dokument)) << f.was;
    EXPECT_EQ(KronenLaborpreis(b.dokument), "98,40") << f.was;
    EXPECT_EQ(ProfildatenLesen(), " 12.j 14.n 20.j") << f.was;
  }
}

// The practice's association from "tellbrix.ini": named whole, in any letter
// case, it chooses its region's BEL list (013 0 at the Nordrhein 27,33, with
// the practice's own 98,40 for 102 1). Cut at any length, run on or unknown
// it names no region the engine knows, though a prefix might choose a list
// ("Nordr"): the region is unknown and the answer says so (013 0 at 28,48,
// the list of Baden-Wuerttemberg), as with "KZV=" alone, in a second
// request too, and nothing of the file is stored; the practice's other data
// stand (102 1 at its own 98,40). A stored copy of an unknown association
// under the file's stamp is not used: the file is read again.
TEST_F(Praxisdaten, VerbandNurMitGanzemNamen) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  struct Fall {
    std::string kzv;
    const char* modell;   // BEL 013 0
    const char* krone;    // BEL 102 1
    const char* bereich;  // the association handed on; empty: unknown
  };
  std::vector<Fall> faelle = {
      {"Nordrhein", "27,33", "98,40", "Nordrhein"},
      {"NORDRHEIN", "27,33", "98,40", "Nordrhein"},
      {"nordrhein", "27,33", "98,40", "Nordrhein"},
      {"nORDrHEIN", "27,33", "98,40", "Nordrhein"},
      {"Nordrhein ; Kommentar", "27,33", "98,40", "Nordrhein"},
      {"Bayern", "8,77", "98,40", "Bayern"},
      {"Sachsen", "27,15", "98,40", "Sachsen"},
      {"sachsen-anhalt", "22,61", "98,40", "Sachsen-Anhalt"},
      {"Sachsen Anhalt", "22,61", "98,40", "Sachsen-Anhalt"},
      {"TH\xDCRINGEN", "27,52", "98,40", "Th\xFCringen"},
      {"Baden-Wuerttemberg", "28,48", "98,40", "Baden-W\xFCrttemberg"},
      {"Baden-W\xC3\xBCrttemberg", "28,48", "98,40", "Baden-W\xFCrttemberg"},
      {"Westfalen Lippe", "32,93", "98,40", "Westfalen-Lippe"},
      {"Mecklenburg Vorpommern", "25,27", "98,40", "Mecklenburg-Vorpommern"},
      {"Gibtsnicht", "28,48", "98,40", ""},
      {"Nordrhein-Westfalen", "28,48", "98,40", ""},
      {"NordrheinX", "28,48", "98,40", ""},
  };
  // "Nordrhein" cut at every length, down to "KZV=" alone.
  for (std::size_t n = 0; n < std::string("Nordrhein").size(); ++n) {
    faelle.push_back({std::string("Nordrhein").substr(0, n), "28,48", "98,40", ""});
  }
  const std::string anfrage = "16 ww 16 K (+praxis) @kzv";
  const fs::path ini = basis / "praxis" / "tellbrix.ini";
  int sekunde = 0;
  const auto schreiben = [&](const std::string& kzv) {
    const auto zeit = fs::last_write_time(ini);
    Schreiben(ini, "[Allgemein]\r\nVersion=7.4\r\n\r\n[Therapierechner]\r\nKZV=" + kzv + "\r\nBEB-Satz=82\r\n");
    fs::last_write_time(ini, zeit + std::chrono::seconds(++sekunde));
  };
  for (const Fall& f : faelle) {
    const bool bekannt = !std::string(f.bereich).empty();
    // The whole name first: stored with its stamp.
    schreiben("Nordrhein");
    ASSERT_FALSE(HatPraxisdatenHinweis(ZeFragen(anfrage).dokument)) << f.kzv;
    const std::vector<std::string> gespeichert = Importstand();
    schreiben(f.kzv);
    for (int mal = 1; mal <= 2; ++mal) {
      const std::string name = "KZV=" + f.kzv + ", request " + std::to_string(mal);
      const ZeAntwort a = ZeFragen(anfrage);
      ASSERT_FALSE(a.dokument.empty()) << name << ": " << a.roh.substr(0, 200);
      EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << name;
      EXPECT_EQ(HatPraxisdatenHinweis(a.dokument), !bekannt) << name;
      EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), f.modell) << name;
      EXPECT_EQ(KronenLaborpreis(a.dokument), f.krone) << name;
      EXPECT_EQ(Motorzustand().kosten.kzvBereich, f.bereich) << name;
      if (!bekannt) {
        // The hint names the value read.
        EXPECT_NE(Wert(a.dokument, "BEM-OK").find("nicht erkannt (\x84" + f.kzv + "\x93)"), std::string::npos) << name;
        EXPECT_EQ(Importstand(), gespeichert) << name;
      }
    }
  }
  // A copy stored by an older import under the file's stamp: the file is
  // read instead.
  schreiben("Nordrhein");
  ASSERT_FALSE(HatPraxisdatenHinweis(ZeFragen(anfrage).dokument));
  ZadaParameterSetzen(Motorzustand().praxisdaten.zada, "", "KZV", "Nord");
  const ZeAntwort a = ZeFragen(anfrage);
  EXPECT_FALSE(HatPraxisdatenHinweis(a.dokument));
  EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), "27,33");
}

// A practice file that is not whole, not well-formed or not read by the XML
// reader (an external entity, 300 elements deep, larger than 16 MB, an
// unknown encoding), wherever it stands in the order of the import: the
// request loses that file's data alone (the practice's BEL list: 102 1 at
// the region's 104,55; the association file: 013 0 at Baden-Wuerttemberg's
// 28,48), the others' stand (the build-up choice, the practice's own
// prices), its hint names the file and why, and the file's own stamp is not
// stored; in a second request alike. The file written whole again is used
// at once.
TEST_F(Praxisdaten, UnbrauchbareDateiWirdMitHinweisGenannt) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  struct Fall {
    const char* datei;  // below the practice folder
    std::string inhalt;
    const char* grund;    // in the hint, after the file's name
    const char* stempel;  // the file's PARAMETER stamp, or nullptr
    const char* sockel;   // BEL 013 0
    const char* krone;    // BEL 102 1
  };
  const std::string nicht = "ist&#32;keine&#32;wohlgeformte&#32;XML-Datei&#32;(Zeile&#32;";
  const std::string endet = "endet&#44;&#32;bevor&#32;ihr&#32;XML-Dokument&#32;vollst\\u00E4ndig&#32;ist";
  const std::string leer = "ist&#32;leer";
  const std::string gelesen = "wird&#32;nicht&#32;gelesen&#32;(Zeile&#32;";
  std::string tief;  // 300 elements deep
  for (int i = 0; i < 300; ++i) tief += "<e>";
  const std::string groesser = "wird&#32;nicht&#32;gelesen&#32;(gr\\u00F6\\u00DFer&#32;als&#32;16&#32;MB)";
  const Fall faelle[] = {
      {"Daten/bel.xml", kXml + "<bel>\r\n<p102-1>98,40</p102-2>\r\n</bel>\r\n", nicht.c_str(), "BEL-ZEITSTEMPEL/",
       "27,33", "104,55"},
      {"Daten/bel.xml", "<bel><p102-1>98,40</p102-1></bel><bel/>", nicht.c_str(), "BEL-ZEITSTEMPEL/", "27,33",
       "104,55"},
      {"Daten/beb.xml", "<p><p0001>18,50</p0001><p0010>32,00</p>", nicht.c_str(), "PEB-ZEITSTEMPEL", "27,33",
       "98,40"},
      {"Daten/MAT/abfo.xml", kXml + "<m>\r\n<anzahl>1</anzahl>\r\n<typ1>a</typ1>\r\n", endet.c_str(),
       "MAT-ZEITSTEMPEL", "27,33", "98,40"},
      {"Daten/BEH/1/KZV.xml", "", leer.c_str(), "BEH-ZEITSTEMPEL", "27,33", "98,40"},
      {"Daten/BEH/1/Stempel.xml", kXml, endet.c_str(), nullptr, "27,33", "98,40"},
      {"tellbrix.ini", "", leer.c_str(), "KZV-ZEITSTEMPEL", "28,48", "98,40"},
      {"Daten/bel.xml",
       kXml + "<!DOCTYPE bel [<!ENTITY preis SYSTEM \"/etc/hostname\">]>\r\n<bel>\r\n<p102-1>&preis;</p102-1>\r\n</bel>\r\n",
       gelesen.c_str(), "BEL-ZEITSTEMPEL/", "27,33", "104,55"},
      {"Daten/beb.xml", kXml + tief, gelesen.c_str(), "PEB-ZEITSTEMPEL", "27,33", "98,40"},
      {"Daten/lap.xml", kXml + "<lap>" + std::string(16u << 20, ' ') + "</lap>", groesser.c_str(),
       "LAP-ZEITSTEMPEL/", "27,33", "98,40"},
      {"Daten/BEH/1/Stempel.xml", "<?xml version=\"1.0\" encoding=\"ebcdic-x\"?>\r\n<s/>\r\n", gelesen.c_str(),
       nullptr, "27,33", "98,40"},
  };
  const std::string anfrage = "16 ww 16 K (+praxis) @kzv";
  const auto stempel = [](const char* name) {
    return Abfrage(Motorzustand().praxisdaten.zada, std::string("select WERT from PARAMETER where BEZE='") + name +
                                                        "';");
  };
  int sekunde = 0;
  for (const Fall& f : faelle) {
    const fs::path pfad = basis / "praxis" / f.datei;
    const std::string name = std::string(f.datei) + ": " + f.inhalt.substr(0, 60);
    // The whole files first.
    const ZeAntwort vorher = ZeFragen(anfrage);
    ASSERT_FALSE(HatPraxisdatenHinweis(vorher.dokument)) << name;
    ASSERT_EQ(Wert(vorher.dokument, "Aufbau").find("da2"), 4u) << name;
    const std::string alterStempel = f.stempel ? stempel(f.stempel) : "";
    std::string ganz;
    ASSERT_TRUE(plattform::RegulaereDateiLesen(pfad.string(), ganz)) << name;
    const auto zeit = fs::last_write_time(pfad);
    Schreiben(pfad, f.inhalt);
    fs::last_write_time(pfad, zeit + std::chrono::seconds(++sekunde));
    for (int mal = 1; mal <= 2; ++mal) {
      const std::string wo = name + ", request " + std::to_string(mal);
      const ZeAntwort a = ZeFragen(anfrage);
      ASSERT_FALSE(a.dokument.empty()) << wo;
      EXPECT_TRUE(HatPraxisdatenHinweis(a.dokument)) << wo;
      const std::string hinweis = Wert(a.dokument, "BEM-OK");
      // The document writes "/" as "\/" and "\xE4" as "\u00E4".
      const std::string datei = AllesErsetzen(pfad.string(), "/", "\\/");
      EXPECT_NE(hinweis.find("nicht verwendet (\x84" + datei + "\x93)"), std::string::npos) << wo << "\n" << hinweis;
      EXPECT_NE(hinweis.find(std::string(" der Praxis ") + f.grund), std::string::npos) << wo << "\n" << hinweis;
      EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), f.sockel) << wo;
      EXPECT_EQ(KronenLaborpreis(a.dokument), f.krone) << wo;
      EXPECT_EQ(Wert(a.dokument, "Aufbau").find("da2"), 4u) << wo;
      if (f.stempel) {
        EXPECT_EQ(stempel(f.stempel), alterStempel) << wo;
      }
    }
    // Whole again: used at once.
    Schreiben(pfad, ganz);
    fs::last_write_time(pfad, zeit + std::chrono::seconds(++sekunde));
    const ZeAntwort danach = ZeFragen(anfrage);
    EXPECT_FALSE(HatPraxisdatenHinweis(danach.dokument)) << name;
    EXPECT_EQ(KronenLaborpreis(danach.dokument), "98,40") << name;
  }
}

// Sets the file's last-write time to the whole second `sekunde`, as a file
// system with coarse stamps keeps it.
void ZeitSetzen(const fs::path& datei, std::time_t sekunde) {
  const timespec zeiten[2] = {{sekunde, 0}, {sekunde, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0), 0) << datei;
}

// Two versions of a file under one time stamp, on a file system whose
// stamps keep 2 seconds: "tellbrix.ini" written short ("KZV=Sachsen", no
// line break after it) and whole ("KZV=Sachsen-Anhalt"). Each is read as
// it stands (a file without a final line break is whole): the short one
// with Saxony's list (013 0 at 27,15), the whole one with Saxony-Anhalt's
// (22,61), in this process and in a new one, whichever was read first; the
// stored copy of the one never stands for the other.
TEST_F(Praxisdaten, GleicheZeitAndererInhalt) {
  setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  const fs::path ini = basis / "praxis" / "tellbrix.ini";
  const std::string ganz = "[Therapierechner]\r\nKZV=Sachsen-Anhalt\r\nBEB-Satz=82\r\n";
  const std::string abgeschnitten = "[Therapierechner]\r\nKZV=Sachsen";
  const std::time_t sekunde = 1767261600;  // 2026-01-01, an even second
  const std::string anfrage = "11 f (+praxis) @kzv";
  struct Schritt {
    std::string inhalt;
    bool neuerProzess;
    const char* modell;  // BEL 013 0
    bool hinweis;
  };
  const std::vector<std::vector<Schritt>> folgen = {
      // Whole, short, whole again.
      {{ganz, false, "22,61", false}, {abgeschnitten, false, "27,15", false}, {ganz, false, "22,61", false},
       {ganz, true, "22,61", false}},
      // Short first (a fresh database), then whole.
      {{abgeschnitten, false, "27,15", false}, {ganz, false, "22,61", false}, {ganz, true, "22,61", false}},
      // Another region under the same time.
      {{ganz, false, "22,61", false},
       {"[Therapierechner]\r\nKZV=Sachsen\r\nBEB-Satz=82\r\n", false, "27,15", false},
       {ganz, true, "22,61", false}},
  };
  for (std::size_t i = 0; i < folgen.size(); ++i) {
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
    for (std::size_t k = 0; k < folgen[i].size(); ++k) {
      const Schritt& s = folgen[i][k];
      const std::string wo = "sequence " + std::to_string(i) + ", step " + std::to_string(k);
      if (s.neuerProzess) {
        MotorzustandZuruecksetzen();
        SicherungVorwegnehmen();
      }
      Schreiben(ini, s.inhalt);
      ZeitSetzen(ini, sekunde);
      const ZeAntwort a = ZeFragen(anfrage);
      ASSERT_FALSE(a.dokument.empty()) << wo;
      EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), s.modell) << wo;
      EXPECT_EQ(HatPraxisdatenHinweis(a.dokument), s.hinweis) << wo;
    }
  }
}

}  // namespace
