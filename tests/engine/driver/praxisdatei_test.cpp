// Tests of one practice file that cannot be used beside intact ones: it loses
// its own data, every other file's data stand, and the answer names it and
// why. Every test copies the practice folder tests/fixtures/praxis/ (the
// Nordrhein practice: BEL 013 0 at the Nordrhein list's 27,33, its own
// 102 1 at 98,40) into its own temporary folder, configures it as the
// practice folder, points the host folder there, resets the engine state and
// sets the clock first.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/aufruf.h"
#include "engine/driver/praxisdaten.h"
#include "engine/foundation/motorzustand.h"
#include "platform/dateilesen.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"

namespace {

namespace fs = std::filesystem;

class Praxisdatei : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2026, 3, 1});
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    basis = fs::path(::testing::TempDir()) / ("praxisdatei_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(basis);
    fs::create_directories(basis / "host");
    basis = fs::canonical(basis);
    plattform::HostOrdnerUmleiten((basis / "host").string());
    setenv("XDG_DATA_HOME", (basis / "daten").c_str(), 1);
    FixtureKopieren();
    setenv("PLAVO_PRAXISORDNER", praxis.c_str(), 1);
  }
  void TearDown() override {
    plattform::LesezwischenfallSetzen(nullptr);
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    unsetenv("XDG_DATA_HOME");
    unsetenv("PLAVO_PRAXISORDNER");
    fs::remove_all(basis);
  }

  // The practice folder as the fixture gives it.
  void FixtureKopieren() {
    fs::remove_all(basis / "praxis");
    fs::copy(fs::path(PLAVO_FIXTURES) / "praxis", basis / "praxis", fs::copy_options::recursive);
    praxis = (basis / "praxis").string() + "/";
  }

  // A fresh process with a fresh database.
  void FrischerProzess() {
    MotorzustandZuruecksetzen();
    fs::remove(basis / "host" / "ZADA.db3");
  }

  fs::path basis;
  std::string praxis;
};

const std::string kXml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";

void Schreiben(const fs::path& datei, const std::string& inhalt) {
  fs::create_directories(datei.parent_path());
  std::ofstream(datei, std::ios::binary) << inhalt;
}

// The value `feld` of the answer's first row of the lab position `kuerzel`
// ("bel_102 1"), or "<none>".
std::string Laborwert(const std::string& dokument, const std::string& kuerzel, std::string_view feld) {
  const std::size_t p = dokument.find("\"Kuerzel\":\"" + kuerzel + "\"");
  if (p == std::string::npos) return "<none>";
  return Wert(dokument.substr(p), feld);
}

// The practice record the answer carries: name of the practice and treating
// dentist; "<none>" without one.
std::string Datensatz(const std::string& dokument) {
  const std::string text = Wert(dokument, "PRAXIS");
  Tpraxis p;
  if (text.empty() || !Base64ZuDatensatz(AllesErsetzen(AllesErsetzen(text, "\\r", ""), "\\n", ""), p)) {
    return "<none>";
  }
  return p.zahnarzt + " / " + p.behname;
}

// What a request used of the practice's data, one datum a field: the engine's
// cost unit, factor table and profile data after the request, and the
// answer's prices, build-up choice and practice record.
struct Stand {
  int materialien;
  int praxislabor;
  int belZeilen;
  int lapZeilen;
  int faktoren;
  const char* profile;
  const char* kzv;
  int laborsatz;
  int stundensatz;
  const char* sockel;  // BEL 013 0, unit price
  const char* krone;   // BEL 102 1, unit price
  bool aufbauwahl;     // "da2" at the treated build-up teeth
  const char* datensatz;
};

bool operator==(const Stand& a, const Stand& b) {
  return a.materialien == b.materialien && a.praxislabor == b.praxislabor && a.belZeilen == b.belZeilen &&
         a.lapZeilen == b.lapZeilen && a.faktoren == b.faktoren && std::string(a.profile) == b.profile &&
         std::string(a.kzv) == b.kzv && a.laborsatz == b.laborsatz && a.stundensatz == b.stundensatz &&
         std::string(a.sockel) == b.sockel && std::string(a.krone) == b.krone && a.aufbauwahl == b.aufbauwahl &&
         std::string(a.datensatz) == b.datensatz;
}

std::ostream& operator<<(std::ostream& aus, const Stand& s) {
  return aus << "{MAT " << s.materialien << ", PEB " << s.praxislabor << ", BEL " << s.belZeilen << ", LAP "
             << s.lapZeilen << ", FAK " << s.faktoren << ", Profile \"" << s.profile << "\", KZV \"" << s.kzv
             << "\", Laborsatz " << s.laborsatz << ", Stundensatz " << s.stundensatz << ", 013 0 " << s.sockel
             << ", 102 1 " << s.krone << ", Aufbauwahl " << s.aufbauwahl << ", Datensatz \"" << s.datensatz
             << "\"}";
}

// The request: crowns on build-up teeth 12 and 21 (the build-up choice), a
// crown at 16 (BEL 102 1), a bridge 45-47 (BEL 013 0), the practice record.
const char* const kAnfrage = "12 ww 12 K 21 c 21 K 16 ww 16 K 45 ww 46 f 47 ww 45 K 46 B 47 K (+praxis) @kzv";

// Strings the stand points into live as long as the test.
struct StandMitText {
  Stand stand;
  std::string profile, kzv, sockel, krone, datensatz;
};

StandMitText StandLesen(const std::string& dokument) {
  const TMotorzustand& z = Motorzustand();
  StandMitText s;
  s.profile = z.praxisdaten.profildaten;
  s.kzv = z.kosten.kzvBereich;
  s.sockel = Laborwert(dokument, "bel_013 0", "satz");
  s.krone = Laborwert(dokument, "bel_102 1", "satz");
  s.datensatz = Datensatz(dokument);
  s.stand = {z.kosten.materialTabelle.rowcount(),
             z.kosten.pebTabelle.rowcount(),
             static_cast<int>(z.kosten.belDaten.size()),
             static_cast<int>(z.kosten.lapDaten.size()),
             z.faktortabelle.rowcount(),
             s.profile.c_str(),
             s.kzv.c_str(),
             z.kosten.laborsatz,
             z.kosten.stundensatz,
             s.sockel.c_str(),
             s.krone.c_str(),
             Wert(dokument, "Aufbau").find("da2") != std::string::npos,
             s.datensatz.c_str()};
  return s;
}

const Stand kIntakt = {3,  3,     3,   3,       5,     " 12.j 14.n 20.j", "Nordrhein", 82, 320, "27,3300", "98,4000", true,
                       "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"};

// How a file is made unusable. Root reads every file, so "cannot be read"
// is what stands in the file's place.
enum class Art { inhalt, ordner, rohr, datei, entfernt };

struct Fall {
  const char* name;
  const char* datei;  // below the practice folder
  Art art;
  std::string inhalt;  // Art::inhalt: the file's new bytes
  // The hint keys wanted in the upper jaw's keys, the practice folder written
  // "{P}" (as the document writes it: "/" as "\/", "ä" as "\u00E4").
  std::vector<std::string> hinweise;
  bool regionUnbekannt;  // the key "praxisregion" too
  Stand stand;
};

// Parts of hint keys as the document writes them: HTML character references
// for blanks and commas, JSON escapes for "/" and "ä".
const std::string kNichtWohlgeformt = "ist&#32;keine&#32;wohlgeformte&#32;XML-Datei&#32;(Zeile&#32;";
const std::string kOrdner = "ist&#32;ein&#32;Ordner&#44;&#32;keine&#32;Datei";

std::string Ersetzt(std::string text, const std::string& praxis) {
  return AllesErsetzen(text, "{P}", AllesErsetzen(praxis, "/", "\\/"));
}

std::vector<Fall> Faelle() {
  return {
      {"MaterialElementOffen", "Daten/MAT/abfo.xml", Art::inhalt,
       kXml + "<material>\r\n<anzahl>1</anzahl>\r\n<typ1>alginat\r\n</material>\r\n",
       {"praxisdatei|{P}Daten\\/MAT\\/abfo.xml|" + kNichtWohlgeformt + "5"}, false,
       {0, 3, 3, 3, 5, " 12.j 14.n 20.j", "Nordrhein", 82, 320, "27,3300", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"PraxislaborZweiteWurzel", "Daten/beb.xml", Art::inhalt,
       kXml + "<praxislabor>\r\n<p0001>18,50</p0001>\r\n</praxislabor>\r\n<praxislabor/>\r\n",
       {"praxisdatei|{P}Daten\\/beb.xml|" + kNichtWohlgeformt + "5"}, false,
       {3, 0, 3, 3, 5, " 12.j 14.n 20.j", "Nordrhein", 82, 320, "27,3300", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"BelAbgeschnitten", "Daten/bel.xml", Art::inhalt, kXml + "<bel>\r\n<p001-0>8,75</p001-0>\r\n<p102-1>98,",
       {"praxisdatei|{P}Daten\\/bel.xml|endet&#44;&#32;bevor&#32;ihr&#32;XML-Dokument&#32;vollst\\u00E4ndig&#32;ist"},
       false,
       {3, 3, 0, 3, 5, " 12.j 14.n 20.j", "Nordrhein", 82, 320, "27,3300", "104,5500", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"BelLeer", "Daten/bel.xml", Art::inhalt, "",
       {"praxisdatei|{P}Daten\\/bel.xml|ist&#32;leer"}, false,
       {3, 3, 0, 3, 5, " 12.j 14.n 20.j", "Nordrhein", 82, 320, "27,3300", "104,5500", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"LapEinOrdner", "Daten/lap.xml", Art::ordner, "", {"praxisdatei|{P}Daten\\/lap.xml|" + kOrdner}, false,
       {3, 3, 3, 0, 5, " 12.j 14.n 20.j", "Nordrhein", 82, 320, "27,3300", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"ArbeitsfaktorenEinRohr", "Daten/techfakt12.txt", Art::rohr, "",
       {"praxisdatei|{P}Daten\\/techfakt12.txt|ist&#32;eine&#32;Pipe&#44;&#32;keine&#32;Datei"}, false,
       {3, 3, 3, 3, 0, " 12.j 14.n 20.j", "Nordrhein", 82, 320, "27,3300", "98,4000", false,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"ProfilEinOrdner", "Daten/PRO/14.n", Art::ordner, "", {"praxisdatei|{P}Daten\\/PRO\\/14.n|" + kOrdner}, false,
       {3, 3, 3, 3, 5, " 12.j 20.j", "Nordrhein", 82, 320, "27,3300", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"VerbandEinOrdner", "tellbrix.ini", Art::ordner, "", {"praxisdatei|{P}tellbrix.ini|" + kOrdner}, true,
       {3, 3, 3, 3, 5, " 12.j 14.n 20.j", "", 90, 320, "28,4800", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"VerbandEntfernt", "tellbrix.ini", Art::entfernt, "", {"praxisdatei|{P}tellbrix.ini|fehlt"}, true,
       {3, 3, 3, 3, 5, " 12.j 14.n 20.j", "", 90, 320, "28,4800", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"VerbandOhneRegion", "tellbrix.ini", Art::inhalt, "[Therapierechner]\r\nKZV=Nord\r\nBEB-Satz=82\r\n",
       {"praxiskzv|Nord|{P}tellbrix.ini"}, true,
       {3, 3, 3, 3, 5, " 12.j 14.n 20.j", "", 90, 320, "28,4800", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"VerbandLeer", "tellbrix.ini", Art::inhalt, "", {"praxisdatei|{P}tellbrix.ini|ist&#32;leer"}, true,
       {3, 3, 3, 3, 5, " 12.j 14.n 20.j", "", 90, 320, "28,4800", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / Dr. Jana Albers"}},
      {"StundensatzElementOffen", "Daten/BEH/1/KZV.xml", Art::inhalt,
       kXml + "<kzv>\r\n<behname1>Dr. Jana Albers\r\n<stdsatz>320</stdsatz>\r\n</kzv>\r\n",
       {"praxisdatei|{P}Daten\\/BEH\\/1\\/KZV.xml|" + kNichtWohlgeformt + "5"}, false,
       {3, 3, 3, 3, 5, " 12.j 14.n 20.j", "Nordrhein", 82, 350, "27,3300", "98,4000", true,
        "Zahnarztpraxis Dr. Jana Albers / "}},
      {"StempelZweiteWurzel", "Daten/BEH/1/Stempel.xml", Art::inhalt,
       kXml + "<stempel>\r\n<praxisname>X</praxisname>\r\n</stempel>\r\n<stempel/>\r\n",
       {"praxisdatei|{P}Daten\\/BEH\\/1\\/Stempel.xml|" + kNichtWohlgeformt + "5"}, false,
       {3, 3, 3, 3, 5, " 12.j 14.n 20.j", "Nordrhein", 82, 320, "27,3300", "98,4000", true, "<none>"}},
      {"DatenordnerEineDatei", "Daten", Art::datei, "",
       {"praxisdatei|{P}Daten|ist&#32;eine&#32;Datei&#44;&#32;kein&#32;Ordner"}, false,
       {0, 0, 0, 0, 0, "", "Nordrhein", 82, 350, "27,3300", "104,5500", false, "<none>"}},
  };
}

void PrintTo(const Fall& f, std::ostream* aus) { *aus << f.name; }

// Makes the file unusable as the case says.
void Eingreifen(const Fall& f, const fs::path& pfad) {
  fs::remove_all(pfad);
  switch (f.art) {
    case Art::inhalt: Schreiben(pfad, f.inhalt); break;
    case Art::ordner: fs::create_directories(pfad / "innen"); break;
    case Art::rohr: ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0) << pfad; break;
    case Art::datei: Schreiben(pfad, "x"); break;
    case Art::entfernt: break;
  }
}

// The whole folder: the wants of the cases below start from it.
TEST_F(Praxisdatei, GanzerOrdner) {
  const ZeAntwort a = ZeFragen(kAnfrage);
  ASSERT_FALSE(a.dokument.empty()) << a.roh.substr(0, 200);
  EXPECT_EQ(StandLesen(a.dokument).stand, kIntakt);
  EXPECT_EQ(Wert(a.dokument, "KOM-OK").find("praxis"), std::string::npos) << Wert(a.dokument, "KOM-OK");
}

class EineDatei : public Praxisdatei, public ::testing::WithParamInterface<Fall> {};

// Each file of the import made unusable in turn, beside the intact others:
// its own data are lost, every other datum is as with the whole folder, the
// upper jaw's hints name the file and why, and "praxisregion" stands exactly
// where the region is unknown (BEL 013 0 then at Baden-Württemberg's 28,48).
// Three requests each: a fresh database, the same process again (the other
// files from their stored copies), a fresh process on that database. The
// whole file back, the whole folder's data count again.
TEST_P(EineDatei, KostetNurIhreDaten) {
  const Fall& f = GetParam();
  Eingreifen(f, basis / "praxis" / f.datei);
  for (const char* weg : {"fresh database", "same process", "fresh process"}) {
    const std::string wo = std::string(f.name) + ", " + weg;
    if (std::string_view(weg) == "fresh process") MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(kAnfrage);
    ASSERT_FALSE(a.dokument.empty()) << wo << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << wo;
    EXPECT_EQ(StandLesen(a.dokument).stand, f.stand) << wo;
    const std::string kom = Wert(a.dokument, "KOM-OK");
    for (const std::string& hinweis : f.hinweise) {
      EXPECT_NE(kom.find(Ersetzt(hinweis, praxis)), std::string::npos) << wo << "\nwanted " << hinweis << "\nin " << kom;
    }
    EXPECT_EQ(kom.find("praxisregion") != std::string::npos, f.regionUnbekannt) << wo << ": " << kom;
    // The practice's data as a whole were used: no hint says otherwise.
    EXPECT_EQ(kom.find("praxisdaten"), std::string::npos) << wo << ": " << kom;
    const std::string text = Wert(a.dokument, "BEM-OK");
    EXPECT_TRUE(text.find("Praxisdatei nicht verwendet") != std::string::npos ||
                text.find("KZV der Praxis nicht erkannt") != std::string::npos)
        << wo << ": " << text;
    EXPECT_EQ(text.find("Preisliste Baden-W\\u00FCrttemberg") != std::string::npos, f.regionUnbekannt) << wo;
    EXPECT_EQ(text.find("regionalen Preise"), std::string::npos) << wo;
  }
  // The file whole again.
  FixtureKopieren();
  const ZeAntwort b = ZeFragen(kAnfrage);
  EXPECT_EQ(StandLesen(b.dokument).stand, kIntakt) << f.name << ", whole again";
  EXPECT_EQ(Wert(b.dokument, "KOM-OK").find("praxis"), std::string::npos) << f.name << ", whole again";
}

INSTANTIATE_TEST_SUITE_P(Dateien, EineDatei, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& fall) { return std::string(fall.param.name); });

// A file of lines saved without a final line break (as Notepad saves one)
// reads whole, its last line included, in a fresh database and from the
// stored copy alike: no hint.
TEST_F(Praxisdatei, ZeilendateiOhneLetztenZeilenumbruchIstGanz) {
  struct Zeilenfall {
    const char* datei;
    const char* inhalt;
    const char* kzv;
    int laborsatz;
    const char* sockel;  // BEL 013 0
    int faktoren;
    bool aufbauwahl;
  };
  const Zeilenfall faelle[] = {
      {"tellbrix.ini", "[Therapierechner]\r\nKZV=Nordrhein\r\nBEB-Satz=82", "Nordrhein", 82, "27,33", 5, true},
      {"tellbrix.ini", "[Therapierechner]\r\nBEB-Satz=82\r\nKZV=Nordrhein", "Nordrhein", 82, "27,33", 5, true},
      {"tellbrix.ini", "[Therapierechner]\r\nBEB-Satz=82\r\nKZV=Sachsen-Anhalt", "Sachsen-Anhalt", 82, "22,61", 5,
       true},
      {"tellbrix.ini", "[Therapierechner]\nKZV=Bayern\nBEB-Satz=60", "Bayern", 60, "8,77", 5, true},
      {"Daten/techfakt12.txt", "Krone=2,3\r\nVeneer=2,8\r\naufbauwahl=Dentin-Aufbau 2", "Nordrhein", 82, "27,33", 3,
       true},
      {"Daten/techfakt12.txt", "aufbauwahl=Dentin-Aufbau 2", "Nordrhein", 82, "27,33", 1, true},
  };
  for (const Zeilenfall& f : faelle) {
    FixtureKopieren();
    FrischerProzess();
    Schreiben(basis / "praxis" / f.datei, f.inhalt);
    for (const char* weg : {"fresh database", "stored copy"}) {
      const std::string wo = std::string(f.datei) + " \"" + f.inhalt + "\", " + weg;
      const ZeAntwort a = ZeFragen(kAnfrage);
      ASSERT_FALSE(a.dokument.empty()) << wo;
      EXPECT_EQ(Motorzustand().kosten.kzvBereich, f.kzv) << wo;
      EXPECT_EQ(Motorzustand().kosten.laborsatz, f.laborsatz) << wo;
      EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), f.sockel) << wo;
      EXPECT_EQ(Motorzustand().faktortabelle.rowcount(), f.faktoren) << wo;
      EXPECT_EQ(Wert(a.dokument, "Aufbau").find("da2") != std::string::npos, f.aufbauwahl) << wo;
      EXPECT_EQ(Wert(a.dokument, "KOM-OK").find("praxis"), std::string::npos) << wo << ": " << Wert(a.dokument, "KOM-OK");
    }
  }
  // The last factor line without its break keeps its value.
  EXPECT_EQ(Motorzustand().faktortabelle.cells[1][0], "Dentin-Aufbau 2");
}

// The association file of a practice key ("merovia.ini") without a final
// line break, and one that cannot be used, through the import itself: the
// association and lab rate of the whole file; for the unusable one no
// association, and the rest of that practice's data stand.
TEST_F(Praxisdatei, MeroviaIniOhneZeilenumbruchUndUnbrauchbar) {
  int db = -1;
  ASSERT_TRUE(ZadaOeffnen(db));
  const fs::path ini = basis / "praxis" / "Daten" / "Ein" / "Praxis2" / "merovia.ini";
  struct Merovia {
    std::string inhalt;
    bool ordner;
    const char* kzv;
    int laborsatz;
    std::vector<std::string> hinweise;
  };
  const Merovia faelle[] = {
      {"[Therapierechner]\r\nKZV=Bayern\r\nBEB-Satz=88", false, "Bayern", 88, {}},
      {"[Therapierechner]\r\nBEB-Satz=88\r\nKZV=Bayern", false, "Bayern", 88, {}},
      {"", true, "", 90, {"praxisdatei|{P}Daten/Ein/Praxis2/merovia.ini|" + kOrdner, "praxisregion"}},
  };
  for (const Merovia& f : faelle) {
    fs::remove_all(ini);
    if (f.ordner) fs::create_directories(ini);
    else Schreiben(ini, f.inhalt);
    for (int mal = 1; mal <= 2; ++mal) {
      const std::string wo = "\"" + f.inhalt + "\", import " + std::to_string(mal);
      std::string wahl;
      const Ttextfeld hinweise = PraxisdatenImportieren(db, praxis, "Praxis2", wahl, "");
      EXPECT_EQ(Motorzustand().kosten.kzvBereich, f.kzv) << wo;
      EXPECT_EQ(Motorzustand().kosten.laborsatz, f.laborsatz) << wo;
      EXPECT_EQ(Motorzustand().kosten.stundensatz, 280) << wo;
      EXPECT_EQ(wahl, "af1") << wo;
      Ttextfeld gewollt;
      for (const std::string& h : f.hinweise) gewollt.push_back(AllesErsetzen(h, "{P}", praxis));
      EXPECT_EQ(hinweise, gewollt) << wo;
    }
  }
  ZadaSchliessen(db);
}

// A file that changes while it is read (the practice program writing it) is
// known by its size and times moving during the read: read again, it counts
// when a later read finds it still; changing in every read, it is named as
// being written and loses its data, the rest stand. Its last byte plays no
// part: the whole files end without a line break.
TEST_F(Praxisdatei, DateiDieSichBeimLesenAendert) {
  const fs::path ini = basis / "praxis" / "tellbrix.ini";
  struct Aenderung {
    const char* name;
    int wieOft;          // the reads of the file during which it changes
    const char* kzv;     // the association handed on
    const char* sockel;  // BEL 013 0
    const char* hinweis;  // wanted in the upper jaw's keys, "" for none
  };
  const Aenderung faelle[] = {
      {"never", 0, "Bayern", "8,77", ""},
      {"during the first read", 1, "Bayern", "8,77", ""},
      {"during two reads", 2, "Bayern", "8,77", ""},
      {"during every read", 1000, "", "28,48",
       "praxisdatei|{P}tellbrix.ini|\\u00E4ndert&#32;sich&#32;w\\u00E4hrend&#32;des&#32;Lesens&#32;(sie&#32;wird&#32;"
       "gerade&#32;geschrieben)"},
  };
  for (const Aenderung& f : faelle) {
    FrischerProzess();
    Schreiben(ini, "[Therapierechner]\r\nKZV=Bayern\r\nBEB-Satz=82");
    int lesungen = 0;
    // During a read the writer puts the whole text anew, one byte longer
    // each time (a blank at the end of a line).
    plattform::LesezwischenfallSetzen([&](const std::string& pfad) {
      if (fs::path(pfad) != ini || lesungen >= f.wieOft) return;
      ++lesungen;
      Schreiben(ini, "[Therapierechner]\r\nKZV=Bayern\r\nBEB-Satz=82" + std::string(lesungen, ' '));
    });
    const ZeAntwort a = ZeFragen(kAnfrage);
    plattform::LesezwischenfallSetzen(nullptr);
    ASSERT_FALSE(a.dokument.empty()) << f.name;
    EXPECT_EQ(Motorzustand().kosten.kzvBereich, f.kzv) << f.name;
    EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), f.sockel) << f.name;
    const std::string kom = Wert(a.dokument, "KOM-OK");
    if (std::string_view(f.hinweis).empty()) {
      EXPECT_EQ(kom.find("praxis"), std::string::npos) << f.name << ": " << kom;
    } else {
      EXPECT_NE(kom.find(Ersetzt(f.hinweis, praxis)), std::string::npos) << f.name << ": " << kom;
      EXPECT_NE(kom.find("praxisregion"), std::string::npos) << f.name << ": " << kom;
    }
    // The other files' data stand.
    EXPECT_EQ(Motorzustand().kosten.belDaten.size(), 3u) << f.name;
    EXPECT_EQ(Motorzustand().kosten.stundensatz, 320) << f.name;
  }
}

// The database cannot be used (a folder in its place): the practice's data
// are not used and the answer says so, but the region of the readable
// "tellbrix.ini" prices (013 0 at the Nordrhein 27,33, lab rate 82); without
// a readable one the answer says the region is unknown (28,48).
TEST_F(Praxisdatei, OhneDatenbankZaehltDieRegion) {
  fs::create_directories(basis / "host" / "ZADA.db3" / "innen");
  struct Dbfall {
    const char* name;
    bool iniOrdner;
    const char* kzv;
    int laborsatz;
    const char* sockel;
    bool regionHinweis;
  };
  const Dbfall faelle[] = {{"tellbrix.ini readable", false, "Nordrhein", 82, "27,33", false},
                           {"tellbrix.ini a folder", true, "", 90, "28,48", true}};
  for (const Dbfall& f : faelle) {
    MotorzustandZuruecksetzen();
    if (f.iniOrdner) {
      fs::remove(basis / "praxis" / "tellbrix.ini");
      fs::create_directories(basis / "praxis" / "tellbrix.ini" / "innen");
    }
    const ZeAntwort a = ZeFragen(kAnfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.name << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Motorzustand().kosten.kzvBereich, f.kzv) << f.name;
    EXPECT_EQ(Motorzustand().kosten.laborsatz, f.laborsatz) << f.name;
    EXPECT_EQ(Laborwert(a.dokument, "bel_013 0", "euro"), f.sockel) << f.name;
    EXPECT_EQ(Laborwert(a.dokument, "bel_102 1", "satz"), "104,5500") << f.name;
    const std::string kom = Wert(a.dokument, "KOM-OK");
    EXPECT_NE(kom.find("praxisdaten"), std::string::npos) << f.name << ": " << kom;
    EXPECT_EQ(kom.find("praxisregion") != std::string::npos, f.regionHinweis) << f.name << ": " << kom;
    EXPECT_EQ(Wert(a.dokument, "PRAXIS"), "") << f.name;
  }
}

}  // namespace
