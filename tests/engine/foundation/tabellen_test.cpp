// Tests of the SQLite table store. Every test works on databases in its own
// temporary folder, resets the engine state first and sets the clock.
#include "engine/foundation/tabellen.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"

namespace {

namespace fs = std::filesystem;

const Ttextfeld kDefinitionen = {"PARAMETER;BEZE;WERT", "MAT;_M_TYP;M_BEZ;M_PREIS", "PEB;_L_ZAL;L_BEZ"};
const Ttextfeld kBeschriftungen = {"Bezeichnung;Wert", "Kuerzel;Text;Preis;Zuviel", "K\xFCrzel;Text"};

class Tabellen : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2024, 3, 5});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner = fs::path(::testing::TempDir()) /
             ("tabellen_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    plattform::HostOrdnerUmleiten(ordner.string());
  }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    fs::remove_all(ordner);
  }

  int Oeffnen(const std::string& name = "ZADA.db3", bool wal = false) {
    int index = -7;
    EXPECT_TRUE(DatenbankOeffnen(name, false, wal, index)) << name;
    return index;
  }

  // The first cell of a query, or "<keine Zeile>".
  static std::string Wert(int index, const std::string& sql) {
    Tgitter g;
    if (!SqlAbfrage(index, sql, g)) return "<keine Zeile>";
    return g.cells[0][0];
  }

  // All rows of a query, cells joined by "|", rows by "\n".
  static std::string Alles(int index, const std::string& sql) {
    Tgitter g;
    if (!SqlAbfrage(index, sql, g)) return {};
    std::string text;
    for (std::int32_t z = 0; z < g.rowcount(); ++z) {
      for (std::int32_t s = 0; s < g.colcount(); ++s) text += (s ? "|" : "") + g.cells[s][z];
      text += "\n";
    }
    return text;
  }

  static std::string Schema(int index) {
    return Alles(index, "select type, name, tbl_name, sql from sqlite_master order by type, name;");
  }

  fs::path ordner;
};

TEST(TabellenSqlWert, Literale) {
  struct Fall {
    const char* ein;
    const char* aus;
  };
  const Fall faelle[] = {{"abc", "'abc'"},
                         {"O'Brien", "'O''Brien'"},
                         {"''", "''''''"},
                         {"a'; DROP TABLE x; --", "'a''; DROP TABLE x; --'"},
                         {" a ", "' a '"},
                         {"   ", "NULL"},
                         {"", "NULL"},
                         {"\t\r\n", "NULL"},
                         {"M\xFC"
                          "ller",
                          "'M\xFC"
                          "ller'"}};
  for (const auto& f : faelle) EXPECT_EQ(SqlWert(f.ein), f.aus) << f.ein;
}

TEST(TabellenDefinition, ZeileUndRest) {
  struct Fall {
    const char* schluessel;
    const char* zeile;
    const char* rest;
  };
  const Fall faelle[] = {{"PARAMETER", "PARAMETER;BEZE;WERT", "BEZE;WERT"},
                         {"mat", "MAT;_M_TYP;M_BEZ;M_PREIS", "_M_TYP;M_BEZ;M_PREIS"},
                         {"MA", "", ""},
                         {"", "", ""},
                         {"BEL", "", ""}};
  for (const auto& f : faelle) {
    EXPECT_EQ(DefinitionZeile(f.schluessel, kDefinitionen), f.zeile) << f.schluessel;
    EXPECT_EQ(DefinitionRest(f.schluessel, kDefinitionen), f.rest) << f.schluessel;
  }
}

TEST_F(Tabellen, OeffnenBeimHostUndMitPfad) {
  // a bare name lies beside the host program
  const int a = Oeffnen("ZADA.db3");
  EXPECT_EQ(a, 0);
  EXPECT_TRUE(fs::exists(ordner / "ZADA.db3"));
  EXPECT_EQ(Wert(a, "PRAGMA journal_mode;"), "delete");

  // a path is taken as given and its folders are created; "\" counts as "/"
  const std::string mitPfad = (ordner / "a" / "b").string() + "\\einstellungen.db3";
  const int b = Oeffnen(mitPfad, true);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(fs::exists(ordner / "a" / "b" / "einstellungen.db3"));
  EXPECT_EQ(Wert(b, "PRAGMA journal_mode;"), "wal");
  EXPECT_EQ(Motorzustand().datenbanken[1].name, (ordner / "a" / "b" / "einstellungen.db3").string());

  // an existing file beside the host program is found without regard to case
  const int c = Oeffnen("zada.DB3");
  EXPECT_EQ(Motorzustand().datenbanken[static_cast<std::size_t>(c)].name, (ordner / "ZADA.db3").string());
}

TEST_F(Tabellen, OeffnenScheitert) {
  int index = 42;
  EXPECT_FALSE(DatenbankOeffnen("   ", false, false, index));
  EXPECT_EQ(index, 42) << "a blank name leaves the index untouched";
  EXPECT_TRUE(Motorzustand().datenbanken.empty());

  // a file where the folder should be: the database cannot be opened
  std::ofstream(ordner / "datei.txt") << "x";
  EXPECT_FALSE(DatenbankOeffnen((ordner / "datei.txt" / "x.db3").string(), false, false, index));
  EXPECT_EQ(index, -1);
  ASSERT_EQ(Motorzustand().datenbanken.size(), 1u) << "the entry stays in the table";
  EXPECT_FALSE(Motorzustand().datenbanken[0].offen);

  // the next database gets the next number
  EXPECT_EQ(Oeffnen("ZADA.db3"), 1);
}

TEST_F(Tabellen, UngueltigerIndexTutNichts) {
  const int a = Oeffnen();
  Tgitter g;
  g.Size(2, 3);
  for (const int index : {-1, 1, 99}) {
    EXPECT_NO_THROW(SqlAusfuehren(index, "this is not sql")) << index;
    EXPECT_NO_THROW(SqlSchnellAusfuehren(index, "this is not sql")) << index;
    EXPECT_NO_THROW(DatenbankSchliessen(index)) << index;
    EXPECT_FALSE(SqlAbfrage(index, "select 1;", g)) << index;
    EXPECT_EQ(g.rowcount(), 3) << "the grid is untouched for index " << index;
    EXPECT_EQ(ZeilenZaehlen(index, "PARAMETER"), 0) << index;
  }
  EXPECT_EQ(Wert(a, "select 1;"), "1");
}

TEST_F(Tabellen, SchliessenUndWiederOeffnen) {
  const int a = Oeffnen();
  SqlAusfuehren(a, "create table T (A TEXT); insert into T values ('x');");
  DatenbankSchliessen(a);
  EXPECT_FALSE(Motorzustand().datenbanken[0].offen);
  // execution and queries open the entry again
  EXPECT_EQ(Wert(a, "select A from T;"), "x");
  EXPECT_TRUE(Motorzustand().datenbanken[0].offen);
}

TEST_F(Tabellen, AbfrageInsGitter) {
  const int a = Oeffnen();
  SqlAusfuehren(a, "create table T (A TEXT, B INTEGER); insert into T values ('  x  ', 1); insert into T values "
                   "(NULL, 2);");
  Tgitter g;
  g.Size(5, 5);
  ASSERT_TRUE(SqlAbfrage(a, "select A, B from T order by B;", g));
  ASSERT_EQ(g.colcount(), 2);
  ASSERT_EQ(g.rowcount(), 2);
  EXPECT_EQ(g.cells[0][0], "x") << "cells are trimmed";
  EXPECT_EQ(g.cells[1][0], "1");
  EXPECT_EQ(g.cells[0][1], "") << "NULL reads as empty";
  EXPECT_FALSE(SqlAbfrage(a, "select A from T where B > 5;", g));
  EXPECT_EQ(g.colcount(), 1);
  EXPECT_EQ(g.rowcount(), 0);
  // errors reach the caller
  EXPECT_THROW(SqlAbfrage(a, "select * from FEHLT;", g), SqliteFehler);
  EXPECT_THROW(SqlAusfuehren(a, "create tabel X (A);"), SqliteFehler);
  EXPECT_THROW(ZeilenZaehlen(a, "FEHLT"), SqliteFehler);
  // a NUL character would cut the text short in SQLite: refused as a whole
  EXPECT_THROW(SqlAusfuehren(a, std::string("insert into T values ('a\0'); drop table T; --');", 48)),
               SqliteFehler);
  EXPECT_EQ(Wert(a, "select count(*) from T;"), "2");
}

TEST_F(Tabellen, AnlegenUndErweitern) {
  const int a = Oeffnen();
  TabellenAnlegen(a, kDefinitionen, kBeschriftungen);

  // PARAMETER: bookkeeping columns around the defined ones, three triggers,
  // and the caption row with the key ^SATZID
  Tgitter info;
  ASSERT_TRUE(SqlAbfrage(a, "PRAGMA table_info(PARAMETER);", info));
  std::string spalten;
  for (std::int32_t z = 0; z < info.rowcount(); ++z) spalten += info.cells[1][z] + ":" + info.cells[2][z] + " ";
  EXPECT_EQ(spalten, "xSNR:INTEGER xZEIT:TEXT BEZE:TEXT WERT:TEXT xSATZ:TEXT ");
  EXPECT_EQ(Alles(a, "select name from sqlite_master where type='trigger' and tbl_name='PARAMETER' order by name;"),
            "alt_zeit_PARAMETER\nneu_zeit_1_PARAMETER\nneu_zeit_PARAMETER\n");
  EXPECT_EQ(Alles(a, "select xSNR, BEZE, WERT, xSATZ from PARAMETER;"), "1|Bezeichnung|Wert|^SATZID\n");
  EXPECT_EQ(Wert(a, "select length(xZEIT) from PARAMETER;"), "19");

  // MAT: the index of the "_" column; the caption text has four items for
  // three columns
  EXPECT_EQ(ZeilenZaehlen(a, "MAT"), 0) << "caption count differs: no caption row";
  EXPECT_EQ(Wert(a, "select sql from sqlite_master where name='_M_TYPMAT';"),
            "CREATE INDEX _M_TYPMAT ON MAT (M_TYP)");

  // a second run changes nothing
  const std::string vorher = Schema(a) + Alles(a, "select * from PARAMETER;");
  TabellenAnlegen(a, kDefinitionen, kBeschriftungen);
  EXPECT_EQ(Schema(a) + Alles(a, "select * from PARAMETER;"), vorher);

  // an upgraded definition adds its new columns as plain TEXT ("#" included:
  // no UNIQUE on an added column), twice with no change the second time
  const Ttextfeld neu = {"PARAMETER;BEZE;WERT;#NEU;_ZUSATZ", "MAT;_M_TYP;M_BEZ;M_PREIS"};
  TabellenAnlegen(a, neu, kBeschriftungen);
  ASSERT_TRUE(SqlAbfrage(a, "PRAGMA table_info(PARAMETER);", info));
  spalten.clear();
  for (std::int32_t z = 0; z < info.rowcount(); ++z) spalten += info.cells[1][z] + ":" + info.cells[2][z] + " ";
  EXPECT_EQ(spalten, "xSNR:INTEGER xZEIT:TEXT BEZE:TEXT WERT:TEXT xSATZ:TEXT NEU:TEXT ZUSATZ:TEXT ");
  EXPECT_NO_THROW(SqlAusfuehren(a, "insert into PARAMETER (BEZE, NEU) values ('a', 'gleich'), ('b', 'gleich');"));
  const std::string nachErweitern = Schema(a);
  EXPECT_NE(nachErweitern.find("_ZUSATZPARAMETER"), std::string::npos) << nachErweitern;
  TabellenAnlegen(a, neu, kBeschriftungen);
  EXPECT_EQ(Schema(a), nachErweitern);
  EXPECT_EQ(ZeilenZaehlen(a, "PARAMETER"), 3);
}

// An existing table without the row number column: xSNR is checked like a
// defined column and added, so reading (which leaves out row 1) works; xZEIT
// and xSATZ always count as present and are not added.
TEST_F(Tabellen, ErweiternErgaenztFehlendeZeilennummer) {
  const int a = Oeffnen();
  SqlAusfuehren(a, "CREATE TABLE ALT (xZEIT TEXT, A TEXT, xSATZ TEXT);");
  SqlAusfuehren(a, "INSERT INTO ALT (A) VALUES ('erste'), ('zweite');");
  TabellenAnlegen(a, {"ALT;A;B"}, {""});
  Tgitter info;
  ASSERT_TRUE(SqlAbfrage(a, "PRAGMA table_info(ALT);", info));
  std::string spalten;
  for (std::int32_t z = 0; z < info.rowcount(); ++z) spalten += info.cells[1][z] + ":" + info.cells[2][z] + " ";
  EXPECT_EQ(spalten, "xZEIT:TEXT A:TEXT xSATZ:TEXT B:TEXT xSNR:TEXT ");
  Tgitter g;
  EXPECT_NO_THROW(EXPECT_FALSE(TabelleLesen(a, "", "ALT;A;B", g, "", "")))
      << "xSNR is NULL in the old rows, so no row passes xSNR<>1";
}

TEST_F(Tabellen, KurzeDefinitionWirdIgnoriert) {
  const int a = Oeffnen();
  TabellenAnlegen(a, {"NURNAME", ""}, {"x", ""});
  EXPECT_EQ(Schema(a), "");
  Tgitter g;
  EXPECT_FALSE(TabelleLesen(a, "", "NURNAME", g, "", ""));
  EXPECT_NO_THROW(TabelleAbgleichen(a, "", "NURNAME", g));
}

TEST_F(Tabellen, FeindlicheNamenWerdenAbgelehnt) {
  const int a = Oeffnen();
  TabellenAnlegen(a, kDefinitionen, kBeschriftungen);
  const std::string vorher = Schema(a);
  struct Fall {
    const char* prefix;
    const char* definition;
  };
  const Fall faelle[] = {{"", "X; DROP TABLE PARAMETER;A"},
                         {"", "PARAMETER--;A"},
                         {"", "T;A B"},
                         {"", "T;A);DROP TABLE PARAMETER;--"},
                         {"", "T;\"A\""},
                         {"", "T;"},
                         {"", "T;#"},
                         {"p'x", "PARAMETER;BEZE;WERT"},
                         {"P 1", "PARAMETER;BEZE;WERT"},
                         {"\xC4rzte", "PARAMETER;BEZE;WERT"}};
  Tgitter g;
  g.Size(3, 1);
  g.cells[0][0] = "x";
  for (const auto& f : faelle) {
    const std::string was = std::string(f.prefix) + " / " + f.definition;
    EXPECT_THROW(TabellenAnlegenMitPrefix(a, f.prefix, {f.definition}, {""}), std::invalid_argument) << was;
    EXPECT_THROW(TabelleAbgleichen(a, f.prefix, f.definition, g), std::invalid_argument) << was;
    EXPECT_THROW(TabelleLesen(a, f.prefix, f.definition, g, "", ""), std::invalid_argument) << was;
  }
  EXPECT_THROW(ZeilenZaehlen(a, "PARAMETER; DROP TABLE MAT"), std::invalid_argument);
  try {
    ZeilenZaehlen(a, "x y");
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "Tabellenname nicht erlaubt: \"x y\" (erlaubt sind nur A-Z, a-z, 0-9 und _)");
  }
  // a rejected definition among good ones stops the whole call before any SQL
  EXPECT_THROW(TabellenAnlegen(a, {"NEU;A", "BOESE;A-B"}, {"", ""}), std::invalid_argument);
  EXPECT_EQ(Schema(a), vorher);
}

TEST_F(Tabellen, MitPrefix) {
  const int a = Oeffnen();
  TabellenAnlegenMitPrefix(a, "P01", kDefinitionen, kBeschriftungen);
  TabellenAnlegenMitPrefix(a, "  ", {"PARAMETER;BEZE;WERT"}, {"Bezeichnung;Wert"});
  EXPECT_EQ(ZeilenZaehlen(a, "P01_PARAMETER"), 1);
  EXPECT_EQ(ZeilenZaehlen(a, "PARAMETER"), 1) << "a blank prefix leaves the name alone";
  Tgitter g;
  g.Size(3, 1);
  g.cells[0][0] = "KZV";
  g.cells[1][0] = "Nordrhein";
  TabelleAbgleichen(a, "P01", "PARAMETER;BEZE;WERT", g);
  ASSERT_TRUE(TabelleLesen(a, "P01", "PARAMETER;BEZE;WERT", g, "", ""));
  EXPECT_EQ(g.cells[1][0], "Nordrhein");
  EXPECT_FALSE(TabelleLesen(a, "", "PARAMETER;BEZE;WERT", g, "", ""));
}

TEST_F(Tabellen, AbgleichenUndLesen) {
  const int a = Oeffnen();
  TabellenAnlegen(a, kDefinitionen, kBeschriftungen);
  const std::string def = "PEB;_L_ZAL;L_BEZ";
  const std::string schwierig = "O'Brien's \"Gips\"; -- '' \xE4\xDF\x80";

  // new rows (blank key) are inserted; a fully blank row is skipped
  Tgitter g;
  g.Size(3, 4);
  const char* werte[4][2] = {{"A1", "Alginat"}, {"", ""}, {"B2", nullptr}, {"C3", "   "}};
  for (int z = 0; z < 4; ++z) {
    g.cells[0][z] = werte[z][0];
    g.cells[1][z] = werte[z][1] ? werte[z][1] : schwierig;
  }
  TabelleAbgleichen(a, "", def, g);
  EXPECT_EQ(ZeilenZaehlen(a, "PEB"), 4) << "three records and the caption row";
  EXPECT_EQ(Wert(a, "select L_ZAL || '|' || L_BEZ || '|' || xSATZ from PEB where xSNR=1;"), "K\xFCrzel|Text|^SATZID");
  EXPECT_EQ(Wert(a, "select count(*) from PEB where L_BEZ is NULL;"), "1") << "a blank value is stored as NULL";
  std::string hex;
  for (const char zeichen : schwierig) {
    const auto c = static_cast<unsigned char>(zeichen);
    const char* ziffern = "0123456789ABCDEF";
    hex += ziffern[c >> 4];
    hex += ziffern[c & 15];
  }
  EXPECT_EQ(Wert(a, "select hex(L_BEZ) from PEB where L_ZAL='B2';"), hex)
      << "Windows-1252 bytes are stored as they are";

  // reading: no caption row, keys of 44 upper-case hex digits, quotes intact
  Tgitter gelesen;
  ASSERT_TRUE(TabelleLesen(a, "", def, gelesen, "", "L_ZAL"));
  ASSERT_EQ(gelesen.rowcount(), 3);
  ASSERT_EQ(gelesen.colcount(), 3);
  EXPECT_EQ(gelesen.cells[0][0], "A1");
  EXPECT_EQ(gelesen.cells[1][1], schwierig);
  for (std::int32_t z = 0; z < 3; ++z) {
    const std::string& key = gelesen.cells[2][z];
    EXPECT_EQ(key.size(), 44u) << key;
    EXPECT_EQ(key.find_first_not_of("0123456789ABCDEF"), std::string::npos) << key;
  }
  ASSERT_TRUE(TabelleLesen(a, "", def, gelesen, "L_ZAL like " + SqlWert("b%"), ""));
  EXPECT_EQ(gelesen.rowcount(), 1);
  EXPECT_FALSE(TabelleLesen(a, "", def, gelesen, "L_ZAL='ZZ'", ""));

  // unchanged rows write nothing; a changed cell updates its column only
  ASSERT_TRUE(TabelleLesen(a, "", def, gelesen, "", "L_ZAL"));
  const std::string vorher = Wert(a, "select total_changes();");
  TabelleAbgleichen(a, "", def, gelesen);
  EXPECT_EQ(Wert(a, "select total_changes();"), vorher) << "equal rows give no statement";
  gelesen.cells[1][0] = "Alginat 'fein'";
  TabelleAbgleichenOhneLoeschen(a, "", def, gelesen);
  EXPECT_EQ(Wert(a, "select L_BEZ from PEB where L_ZAL='A1';"), "Alginat 'fein'");

  // a key whose cells are all blank: left alone without deleting, deleted
  // with; a key that matches nothing gives nothing
  Tgitter weg;
  weg.Size(3, 2);
  weg.cells[2][0] = gelesen.cells[2][2];
  weg.cells[0][1] = "X";
  weg.cells[2][1] = std::string(44, 'F');
  TabelleAbgleichenOhneLoeschen(a, "", def, weg);
  EXPECT_EQ(ZeilenZaehlen(a, "PEB"), 4);
  TabelleAbgleichen(a, "", def, weg);
  EXPECT_EQ(ZeilenZaehlen(a, "PEB"), 3);
  EXPECT_EQ(Wert(a, "select count(*) from PEB where L_ZAL='C3';"), "0");
  EXPECT_EQ(Wert(a, "select count(*) from PEB where L_ZAL='X';"), "0");

  // the caption row never comes back
  ASSERT_FALSE(TabelleLesen(a, "", "PARAMETER;BEZE;WERT", gelesen, "", ""));
  EXPECT_EQ(gelesen.rowcount(), 0);

  // row 1 counts as the caption row also when a table has none: its first
  // record gets the key ^SATZID and is not read back
  Tgitter mat;
  mat.Size(4, 2);
  mat.cells[0][0] = "erster";
  mat.cells[0][1] = "zweiter";
  TabelleAbgleichen(a, "", "MAT;_M_TYP;M_BEZ;M_PREIS", mat);
  EXPECT_EQ(Wert(a, "select xSATZ from MAT where M_TYP='erster';"), "^SATZID");
  ASSERT_TRUE(TabelleLesen(a, "", "MAT;_M_TYP;M_BEZ;M_PREIS", mat, "", ""));
  EXPECT_EQ(mat.rowcount(), 1);
  EXPECT_EQ(mat.cells[0][0], "zweiter");
}

// Replacing a table: afterwards it holds exactly the grid's rows in grid
// order, whatever it held before; a statement that fails leaves it as it was,
// also inside a transaction the caller holds.
TEST_F(Tabellen, ErsetzenHinterlaesstGenauDasGitter) {
  const int a = Oeffnen();
  TabellenAnlegen(a, kDefinitionen, kBeschriftungen);
  const std::string def = "PEB;_L_ZAL;L_BEZ";
  auto gitter = [](std::initializer_list<std::pair<const char*, const char*>> zeilen) {
    Tgitter g;
    g.Size(3, 0);
    for (const auto& [nr, text] : zeilen) {
      g.AddRow();
      g.cells[0][g.rowcount() - 1] = nr;
      g.cells[1][g.rowcount() - 1] = text;
      g.cells[2][g.rowcount() - 1] = "KEY-NOT-READ";
    }
    return g;
  };
  const auto inhalt = [&] { return Alles(a, "select L_ZAL, L_BEZ from PEB where xSNR<>1 order by xSNR;"); };
  struct Fall {
    const char* name;
    Tgitter gitter;
    const char* danach;
  };
  const Fall faelle[] = {
      {"in ein leeres", gitter({{"A1", "Alginat"}, {"B2", "Gips"}, {"C3", "O'Brien"}}),
       "A1|Alginat\nB2|Gips\nC3|O'Brien\n"},
      {"eine Reihe weniger", gitter({{"A1", "Alginat"}, {"C3", "O'Brien"}}), "A1|Alginat\nC3|O'Brien\n"},
      {"andere Folge, eine neue", gitter({{"D4", "Wachs"}, {"A1", "Alginat fein"}}), "D4|Wachs\nA1|Alginat fein\n"},
      {"leere Reihen zaehlen nicht", gitter({{"", ""}, {"E5", ""}}), "E5|\n"},
      {"nichts", gitter({}), ""},
  };
  for (const Fall& f : faelle) {
    TabelleErsetzen(a, "", def, f.gitter);
    EXPECT_EQ(inhalt(), f.danach) << f.name;
    EXPECT_EQ(Wert(a, "select L_ZAL || '|' || xSATZ from PEB where xSNR=1;"), "K\xFCrzel|^SATZID") << f.name;
    EXPECT_EQ(Wert(a, "select count(*) from PEB where xSATZ='KEY-NOT-READ';"), "0") << f.name;
  }

  // A failing insert (a column the table lacks) leaves the rows as they were.
  TabelleErsetzen(a, "", def, gitter({{"A1", "Alginat"}, {"B2", "Gips"}}));
  const std::string vorher = inhalt();
  EXPECT_THROW(TabelleErsetzen(a, "", "PEB;_L_ZAL;L_BEZ;GIBTSNICHT", gitter({{"X9", "neu"}})), SqliteFehler);
  EXPECT_EQ(inhalt(), vorher);
  // Inside the caller's transaction: the caller's own writes stay.
  SqlAusfuehren(a, "BEGIN; insert into PARAMETER (BEZE,WERT) values ('x','1');");
  EXPECT_THROW(TabelleErsetzen(a, "", "PEB;_L_ZAL;L_BEZ;GIBTSNICHT", gitter({{"X9", "neu"}})), SqliteFehler);
  EXPECT_EQ(inhalt(), vorher);
  TabelleErsetzen(a, "", def, gitter({{"Y8", "im Vorgang"}}));
  SqlAusfuehren(a, "COMMIT;");
  EXPECT_EQ(inhalt(), "Y8|im Vorgang\n");
  EXPECT_EQ(Wert(a, "select WERT from PARAMETER where BEZE='x';"), "1");
}

// The statement texts as SQLite receives them (its statement trace), so that
// the practice software's tools, which read these databases, keep finding the
// same schema and the same statements.
TEST_F(Tabellen, SqlTexteBleibenWortgleich) {
  const int a = Oeffnen();
  TabellenAnlegen(a, {"PAR;#BEZE;WERT;_IX"}, {"Bezeichnung;Wert;Index"});
  auto schema = [&](const std::string& name) {
    return Wert(a, "select sql from sqlite_master where name=" + SqlWert(name) + ";");
  };
  EXPECT_EQ(schema("PAR"),
            "CREATE TABLE PAR (xSNR INTEGER PRIMARY KEY AUTOINCREMENT, xZEIT TEXT , BEZE TEXT UNIQUE NOT NULL, "
            "WERT TEXT, IX TEXT, xSATZ TEXT)");
  EXPECT_EQ(schema("_IXPAR"), "CREATE INDEX _IXPAR ON PAR (IX)");
  EXPECT_EQ(schema("neu_zeit_PAR"),
            "CREATE TRIGGER neu_zeit_PAR AFTER INSERT ON PAR WHEN NEW.rowid<>1\r\n"
            "BEGIN UPDATE PAR SET xZEIT=DATETIME('NOW'),xSATZ=HEX(RANDOMBLOB(22)) WHERE rowid=NEW.rowid; END");
  EXPECT_EQ(schema("neu_zeit_1_PAR"),
            "CREATE TRIGGER neu_zeit_1_PAR AFTER INSERT ON PAR WHEN NEW.rowid=1\r\n"
            "BEGIN UPDATE PAR SET xZEIT=DATETIME('NOW'),xSATZ=\"^SATZID\" WHERE rowid=NEW.rowid; END");
  EXPECT_EQ(schema("alt_zeit_PAR"),
            "CREATE TRIGGER alt_zeit_PAR AFTER UPDATE ON PAR\r\n"
            "BEGIN UPDATE PAR SET xZEIT=DATETIME('NOW') WHERE rowid=OLD.rowid; END");

  // the statements of synchronising, counting and reading
  Ttextfeld texte;
  sqlite3* db = Motorzustand().datenbanken[static_cast<std::size_t>(a)].DB->db;
  sqlite3_trace_v2(
      db, SQLITE_TRACE_STMT,
      [](unsigned, void* ziel, void*, void* text) {
        const std::string sql = static_cast<const char*>(text);
        if (!sql.starts_with("--")) static_cast<Ttextfeld*>(ziel)->push_back(sql);  // not trigger steps
        return 0;
      },
      &texte);
  Tgitter g;
  g.Size(4, 1);
  g.cells[0][0] = "KZV";
  g.cells[1][0] = "O'Neill";
  TabelleAbgleichen(a, "", "PAR;#BEZE;WERT;_IX", g);
  Tgitter gelesen;
  ASSERT_TRUE(TabelleLesen(a, "", "PAR;#BEZE;WERT;_IX", gelesen, "WERT<>''", "BEZE"));
  const std::string schluessel = gelesen.cells[3][0];
  gelesen.cells[1][0] = "neu";
  TabelleAbgleichen(a, "", "PAR;#BEZE;WERT;_IX", gelesen);
  gelesen.cells[0][0] = gelesen.cells[1][0] = "";
  TabelleAbgleichen(a, "", "PAR;#BEZE;WERT;_IX", gelesen);
  EXPECT_EQ(ZeilenZaehlen(a, "PAR"), 1);
  sqlite3_trace_v2(db, 0, nullptr, nullptr);

  const std::string wo = " WHERE xSATZ LIKE '" + schluessel + "';";
  const Ttextfeld erwartet = {
      "PRAGMA synchronous=off;",
      "INSERT INTO PAR (BEZE,WERT,IX) VALUES ('KZV','O''Neill',NULL);",
      "PRAGMA synchronous=on;",
      "SELECT BEZE,WERT,IX,xSATZ FROM PAR WHERE (xSNR<>1) AND (WERT<>'') ORDER BY BEZE;",
      "SELECT BEZE,WERT,IX FROM PAR" + wo,
      "PRAGMA synchronous=off;",
      "UPDATE PAR SET WERT='neu'" + wo,
      "PRAGMA synchronous=on;",
      "SELECT BEZE,WERT,IX FROM PAR" + wo,
      "PRAGMA synchronous=off;",
      "DELETE FROM PAR" + wo,
      "PRAGMA synchronous=on;",
      "select count(*) from PAR",
  };
  ASSERT_EQ(texte.size(), erwartet.size()) << TextVerbinden(texte, '\n');
  for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(texte[i], erwartet[i]) << i;
}

TEST_F(Tabellen, GebundeneWerteBleibenWerte) {
  const int db = Oeffnen();
  TabellenAnlegen(db, kDefinitionen, kBeschriftungen);
  // Texts that would end a literal or the statement stay plain values.
  const Ttextfeld feindlich = {"a'b", "x\"; DROP TABLE MAT; --", "'); DELETE FROM PARAMETER; --"};
  for (const std::string& wert : feindlich) {
    SqlMitWertenAusfuehren(db, "insert into PARAMETER (BEZE,WERT) values (?,?);", {wert, wert + "!"});
    Tgitter g;
    ASSERT_TRUE(SqlAbfrageMitWerten(db, "select WERT from PARAMETER where BEZE=?;", {wert}, g)) << wert;
    EXPECT_EQ(g.cells[0][0], wert + "!") << wert;
  }
  EXPECT_EQ(ZeilenZaehlen(db, "PARAMETER"), 4);
  EXPECT_EQ(Wert(db, "select count(*) from MAT;"), "0");
  // A blank value binds NULL, as SqlWert writes it.
  SqlMitWertenAusfuehren(db, "insert into PARAMETER (BEZE,WERT) values (?,?);", {"LEER", "  "});
  EXPECT_EQ(Wert(db, "select count(*) from PARAMETER where BEZE='LEER' and WERT is null;"), "1");
  // No row: false, one empty column.
  Tgitter g;
  EXPECT_FALSE(SqlAbfrageMitWerten(db, "select WERT from PARAMETER where BEZE=?;", {"FEHLT"}, g));
  EXPECT_EQ(g.rowcount(), 0);
  // Wrong number of values, a second statement: refused before anything runs.
  EXPECT_THROW(SqlMitWertenAusfuehren(db, "delete from PARAMETER where BEZE=?;", {}), SqliteFehler);
  EXPECT_THROW(SqlMitWertenAusfuehren(db, "delete from PARAMETER where BEZE=?; delete from PARAMETER;", {"LEER"}),
               SqliteFehler);
  EXPECT_EQ(ZeilenZaehlen(db, "PARAMETER"), 5);
  // An invalid index does nothing.
  EXPECT_FALSE(SqlAbfrageMitWerten(99, "select 1 where ?;", {"1"}, g));
  EXPECT_NO_THROW(SqlMitWertenAusfuehren(-1, "delete from PARAMETER;", {}));
}

// A query with values is compiled once per connection and kept: it must still
// see what another connection writes, follow a changed table, recover from a
// failed step, let the connection close, and work beyond the kept number.
TEST_F(Tabellen, BehalteneAnweisungenBleibenRichtig) {
  const int db = Oeffnen();
  SqlAusfuehren(db, "create table T (A TEXT, B TEXT); create table U (A TEXT UNIQUE);");
  const std::string abfrage = "select B from T where A=?;";
  Tgitter g;
  EXPECT_FALSE(SqlAbfrageMitWerten(db, abfrage, {"x"}, g));
  sqlite3* fremd = nullptr;
  ASSERT_EQ(sqlite3_open((ordner / "ZADA.db3").c_str(), &fremd), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(fremd, "insert into T values ('x', 'eins');", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_TRUE(SqlAbfrageMitWerten(db, abfrage, {"x"}, g));
  EXPECT_EQ(g.cells[0][0], "eins");
  // Another connection rebuilds the table with other columns.
  ASSERT_EQ(sqlite3_exec(fremd, "drop table T; create table T (B TEXT, C TEXT, A TEXT); "
                                "insert into T values ('zwei', 'c', 'x');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(fremd);
  ASSERT_TRUE(SqlAbfrageMitWerten(db, abfrage, {"x"}, g));
  EXPECT_EQ(g.cells[0][0], "zwei");
  // A step that fails leaves the statement usable with new values.
  const std::string einfuegen = "insert into U (A) values (?);";
  SqlMitWertenAusfuehren(db, einfuegen, {"a"});
  EXPECT_THROW(SqlMitWertenAusfuehren(db, einfuegen, {"a"}), SqliteFehler);
  SqlMitWertenAusfuehren(db, einfuegen, {"b"});
  EXPECT_EQ(ZeilenZaehlen(db, "U"), 2);
  // More distinct statements than are kept: each still answers, every time.
  for (int runde = 0; runde < 2; ++runde) {
    for (int i = 0; i < 40; ++i) {
      const std::string sql = "select ? || '" + std::to_string(i) + "';";
      ASSERT_TRUE(SqlAbfrageMitWerten(db, sql, {"w"}, g)) << i;
      EXPECT_EQ(g.cells[0][0], "w" + std::to_string(i));
    }
  }
  // Kept statements do not keep the connection from closing.
  DatenbankSchliessen(db);
  EXPECT_FALSE(Motorzustand().datenbanken[0].offen);
  ASSERT_TRUE(SqlAbfrageMitWerten(db, abfrage, {"x"}, g));
  EXPECT_EQ(g.cells[0][0], "zwei");
}

TEST_F(Tabellen, SchnellAusfuehrenStelltSynchronousWiederHer) {
  const int a = Oeffnen();
  SqlAusfuehren(a, "create table T (A TEXT);");
  EXPECT_EQ(Wert(a, "PRAGMA synchronous;"), "2") << "SQLite's default (FULL)";

  SqlSchnellAusfuehren(a, "insert into T values ('a');");
  EXPECT_EQ(Wert(a, "PRAGMA synchronous;"), "1") << "\"on\" is NORMAL";
  SqlAusfuehren(a, "PRAGMA synchronous=FULL;");

  struct Fall {
    const char* sql;
    const char* zeilen;
  };
  const Fall faelle[] = {
      {"insert into T values ('b'); insert into FEHLT values (1);", "2"},
      {"insert into T values ('c'); kaputt;", "3"},
      {"BEGIN; insert into T values ('d'); insert into FEHLT values (1); COMMIT;", "3"},
  };
  for (const auto& f : faelle) {
    EXPECT_THROW(SqlSchnellAusfuehren(a, f.sql), SqliteFehler) << f.sql;
    EXPECT_EQ(Wert(a, "PRAGMA synchronous;"), "1") << f.sql;
    EXPECT_EQ(Wert(a, "select count(*) from T;"), f.zeilen) << f.sql;
    SqlAusfuehren(a, "PRAGMA synchronous=FULL;");
  }
  // no transaction was left open
  EXPECT_NO_THROW(SqlSchnellAusfuehren(a, "BEGIN; insert into T values ('e'); COMMIT;"));
  EXPECT_EQ(Wert(a, "select count(*) from T;"), "4");
}

// --- Backup ---

std::string DateiInhalt(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// The entries of a zip archive as name, compression method and content.
struct ZipEintrag {
  std::string name;
  int methode = -1;
  std::string inhalt;
};

std::vector<ZipEintrag> ZipLesen(const fs::path& archiv) {
  std::vector<ZipEintrag> eintraege;
  int fehler = 0;
  zip_t* zip = zip_open(archiv.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
  if (zip == nullptr) {
    ADD_FAILURE() << "zip_open " << archiv << " " << fehler;
    return eintraege;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
    ZipEintrag e;
    e.name = st.name;
    e.methode = st.comp_method;
    e.inhalt.resize(st.size);
    zip_file_t* datei = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    EXPECT_EQ(zip_fread(datei, e.inhalt.data(), st.size), static_cast<zip_int64_t>(st.size));
    zip_fclose(datei);
    eintraege.push_back(e);
  }
  zip_close(zip);
  return eintraege;
}

std::vector<std::string> Archive(const fs::path& ordner) {
  std::vector<std::string> namen;
  if (!fs::exists(ordner)) return namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

TEST_F(Tabellen, SichernEinmalAmTag) {
  EXPECT_FALSE(DatenbankSichern((ordner / "ZADA.db3").string())) << "no file, no archive";
  EXPECT_FALSE(fs::exists(ordner / "DASI"));

  const int a = Oeffnen("ZADA.db3");
  TabellenAnlegen(a, kDefinitionen, kBeschriftungen);
  DatenbankSchliessen(a);
  const fs::path db = ordner / "ZADA.db3";

  // the first backup of the day writes the archive, deflated, holding the file
  ASSERT_TRUE(DatenbankSichern(db.string()));
  EXPECT_EQ(Archive(ordner / "DASI"), std::vector<std::string>{"2024-03-05_ZADA.zip"});
  const auto eintraege = ZipLesen(ordner / "DASI" / "2024-03-05_ZADA.zip");
  ASSERT_EQ(eintraege.size(), 1u);
  EXPECT_EQ(eintraege[0].name, "ZADA.db3");
  EXPECT_EQ(eintraege[0].methode, ZIP_CM_DEFLATE);
  EXPECT_EQ(eintraege[0].inhalt, DateiInhalt(db));

  // later the same day: up to date, also after the database changed
  EXPECT_FALSE(DatenbankSichern(db.string()));
  SqlAusfuehren(a, "insert into PARAMETER (BEZE) values ('neu');");
  DatenbankSchliessen(a);
  fs::last_write_time(db, fs::last_write_time(db) + std::chrono::hours(1));
  EXPECT_FALSE(DatenbankSichern(db.string()));

  // an archive 24 hours or more older than the database is written again
  const fs::path archiv = ordner / "DASI" / "2024-03-05_ZADA.zip";
  fs::last_write_time(archiv, fs::last_write_time(db) - std::chrono::hours(24));
  EXPECT_TRUE(DatenbankSichern(db.string()));
  EXPECT_EQ(ZipLesen(archiv).at(0).inhalt, DateiInhalt(db));

  // the next day gets its own archive
  plattform::HeuteSetzen({2024, 3, 6});
  EXPECT_TRUE(DatenbankSichern(db.string()));
  EXPECT_EQ(Archive(ordner / "DASI"), (std::vector<std::string>{"2024-03-05_ZADA.zip", "2024-03-06_ZADA.zip"}));

  // the archive name replaces the last extension, or adds one
  std::ofstream(ordner / "ohne") << "x";
  std::ofstream(ordner / "a.b.db3") << "y";
  EXPECT_TRUE(DatenbankSichern((ordner / "ohne").string()));
  EXPECT_TRUE(DatenbankSichern((ordner / "a.b.db3").string()));
  EXPECT_TRUE(fs::exists(ordner / "DASI" / "2024-03-06_ohne.zip"));
  EXPECT_TRUE(fs::exists(ordner / "DASI" / "2024-03-06_a.b.zip"));
}

TEST_F(Tabellen, OeffnenMitSicherung) {
  const int a = Oeffnen("ZADA.db3");
  SqlAusfuehren(a, "create table T (A TEXT);");
  DatenbankSchliessen(a);

  // opening with the backup flag writes the day's archive (and then waits)
  const auto start = std::chrono::steady_clock::now();
  int b = -7;
  ASSERT_TRUE(DatenbankOeffnen("ZADA.db3", true, false, b));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4900));
  EXPECT_EQ(b, 1);
  EXPECT_EQ(Archive(ordner / "DASI"), std::vector<std::string>{"2024-03-05_ZADA.zip"});

  // a second open the same day finds it up to date and does not wait
  const auto zweiter = std::chrono::steady_clock::now();
  ASSERT_TRUE(DatenbankOeffnen("ZADA.db3", true, false, b));
  EXPECT_LT(std::chrono::steady_clock::now() - zweiter, std::chrono::milliseconds(2000));
}

}  // namespace
