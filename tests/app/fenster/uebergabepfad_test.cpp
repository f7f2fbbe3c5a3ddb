// The hand-over path of plavo3 as given on its command line, through the
// program itself (offscreen, with PLAVO_RUECKGABE_UND_ENDE: it writes the
// patient line and the page it shows, presses the hand-back and ends). A
// blank or a tab at either end of the path is part of the file's name: the
// file of exactly that name is read and receives the results, a file whose
// name lacks them stays byte for byte, and a path that names nothing is said
// on the red page between „ and “, and nothing is written. Also files whose
// names are near the longest a folder takes (255 bytes). A file a hand-back
// was killed in the middle of writing is put back before it is read.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/schreiben/schreiben.h"
#include "tests/app/programmordner.h"

namespace fs = std::filesystem;

namespace {

// What the red page says of a path that names nothing.
std::string NichtDa(const std::string& pfad) {
  return "Fehler bei der Übergabe! Die Übergabedatei mit dem Befund konnte nicht gelesen werden... „" + pfad +
         "“ ist nicht vorhanden.";
}

class Uebergabepfad : public ProgrammImOrdner {
 protected:
  // plavo3 started in its own folder `ordner` (its working folder, the
  // files of the case in it) with `argument`; its settings in a folder
  // beside it.
  std::unique_ptr<QProcess> Starten(const fs::path& ordner, const std::string& argument) {
    const fs::path heim = ordner.string() + ".heim";
    fs::create_directories(heim);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), QString::fromStdString(heim.string()));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(heim.string()));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(heim.string()));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(heim.string()));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("PLAVO_HEUTE"), QStringLiteral("2026-03-01"));
    umgebung.insert(QStringLiteral("PLAVO_RUECKGABE_UND_ENDE"), QStringLiteral("1"));
    umgebung.remove(QStringLiteral("PLAVO_FOTO_UND_ENDE"));
    // Under the sanitizers: pass over what the system's libraries keep.
    umgebung.insert(QStringLiteral("LSAN_OPTIONS"),
                    QStringLiteral("suppressions=" PLAVO_FIXTURES "/app/lsan_plavo3.supp:") +
                        umgebung.value(QStringLiteral("LSAN_OPTIONS")));
    return ProgrammStarten(QStringLiteral(PLAVO_PLAVO3), umgebung, ordner, argument);
  }
};

// The table: the files lying in the case's folder (name and patient), the
// argument ("%" stands for the folder's path), and the wants: the patient
// shown, the text on the red page (empty: none), whether the hand-back
// wrote, and which file it wrote to. Every other file stays byte for byte,
// and no file is added.
TEST_F(Uebergabepfad, DerPfadGiltWieGegeben) {
  struct Fall {
    const char* was;
    std::vector<Datei> dateien;
    std::string argument;
    std::string patient;     // shown; empty: none
    std::string seite;       // on the red page, "%" the folder; empty: no red page
    std::string geschrieben; // the file that receives the results; empty: none
  };
  const std::string d255(249, 'd');
  std::string euro;
  for (int i = 0; i < 82; ++i) euro += "\u20ac";
  const std::vector<Fall> faelle = {
      {"blank at the end, both files", {{"u.ini", "Anna Ohne"}, {"u.ini ", "Bernd Endblank"}}, "%/u.ini ",
       "Bernd Endblank", "", "u.ini "},
      {"blank at the end, only the file without", {{"u.ini", "Anna Ohne"}}, "%/u.ini ", "", NichtDa("%/u.ini "), ""},
      {"no blank, both files", {{"u.ini", "Anna Ohne"}, {"u.ini ", "Bernd Endblank"}}, "%/u.ini", "Anna Ohne", "",
       "u.ini"},
      {"no blank, only the file with", {{"u.ini ", "Bernd Endblank"}}, "%/u.ini", "", NichtDa("%/u.ini"), ""},
      {"two blanks at the end, only one blank's file", {{"u.ini ", "Bernd Endblank"}}, "%/u.ini  ", "",
       NichtDa("%/u.ini  "), ""},
      {"blank at the start (relative), both files", {{"u.ini", "Anna Ohne"}, {" u.ini", "Clara Anfangsblank"}},
       " u.ini", "Clara Anfangsblank", "", " u.ini"},
      {"blank at the start (relative), only the file without", {{"u.ini", "Anna Ohne"}}, " u.ini", "",
       NichtDa(" u.ini"), ""},
      {"blank at the start (absolute), only the file without", {{"u.ini", "Anna Ohne"}}, " %/u.ini", "",
       NichtDa(" %/u.ini"), ""},
      {"blanks at both ends (relative), both files", {{"u.ini", "Anna Ohne"}, {" u.ini ", "Dora Beidseits"}},
       " u.ini ", "Dora Beidseits", "", " u.ini "},
      {"tab at the end, both files", {{"u.ini", "Anna Ohne"}, {"u.ini\t", "Emil Tab"}}, "%/u.ini\t", "Emil Tab", "",
       "u.ini\t"},
      // The tab shows as the replacement character.
      {"tab at the end, only the file without", {{"u.ini", "Anna Ohne"}}, "%/u.ini\t", "", NichtDa("%/u.ini\uFFFD"),
       ""},
      {"a folder named with the blank", {{"u.ini", "Anna Ohne"}, {"u.ini ", ""}}, "%/u.ini ", "",
       "Fehler bei der Übergabe! Die Übergabedatei mit dem Befund konnte nicht gelesen werden... „%/u.ini “ ist "
       "keine Datei.",
       ""},
      {"blanks only", {{"u.ini", "Anna Ohne"}}, "  ", "", NichtDa("  "), ""},
      {"empty argument: no hand-over", {{"u.ini", "Anna Ohne"}}, "", "", "", ""},
      // A name in Windows-1252 bytes ("ü" is FC), which is no UTF-8; the
      // other file has the name that a conversion to text would make of it.
      {"a name that is no UTF-8, both files", {{"M\xFCller.ini", "Hans Mueller"}, {"M\uFFFDller.ini", "Falsch"}},
       "%/M\xFCller.ini", "Hans Mueller", "", "M\xFCller.ini"},
      {"a name of 255 bytes", {{d255 + ".PLAVO", "Fritz Lang"}}, "%/" + d255 + ".PLAVO", "Fritz Lang", "",
       d255 + ".PLAVO"},
      {"a name of 252 bytes in characters of three", {{euro + ".PLAVO", "Gerda Euro"}}, "%/" + euro + ".PLAVO",
       "Gerda Euro", "", euro + ".PLAVO"},
  };

  // Every case in its own folder, the programs all at once.
  std::vector<std::unique_ptr<QProcess>> programme;
  std::vector<fs::path> ordner;
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const fs::path o = ordner_ / ("fall" + std::to_string(i));
    DateienAnlegen(faelle[i].dateien, o);
    ordner.push_back(o);
    programme.push_back(Starten(o, Ersetzt(faelle[i].argument, o.string())));
  }

  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const Fall& f = faelle[i];
    QProcess& p = *programme[i];
    ASSERT_TRUE(p.waitForFinished(90000)) << f.was;
    const std::string aus = p.readAllStandardOutput().toStdString();
    const std::string fehler = p.readAllStandardError().toStdString();
    const std::string o = ordner[i].string();
    // What the program said, line by line.
    std::map<std::string, std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t ende = aus.find('\n'); ende != std::string::npos; anfang = ende + 1, ende = aus.find('\n', anfang)) {
      const std::string zeile = aus.substr(anfang, ende - anfang);
      const std::size_t trenner = zeile.find(": ");
      if (trenner != std::string::npos) zeilen[zeile.substr(0, trenner)] = zeile.substr(trenner + 2);
    }
    EXPECT_EQ(zeilen["Patient"], f.patient) << f.was << "\n" << aus << fehler;
    if (f.seite.empty())
      EXPECT_EQ(zeilen["Seite"].find("Fehler bei der Übergabe"), std::string::npos) << f.was << "\n" << aus;
    else
      EXPECT_NE(zeilen["Seite"].find(Ersetzt(f.seite, o)), std::string::npos)
          << f.was << "\nwant: " << Ersetzt(f.seite, o) << "\nhave: " << zeilen["Seite"];
    EXPECT_EQ(zeilen["Rueckgabe"], f.geschrieben.empty() ? "keine" : "geschrieben") << f.was << "\n" << aus << fehler;
    EXPECT_EQ(p.exitCode(), f.geschrieben.empty() ? 1 : 0) << f.was;

    // The file written holds its own patient and the results; every other
    // file is as it was, and there is no other.
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner[i])) namen.push_back(eintrag.path().filename().string());
    EXPECT_EQ(namen.size(), f.dateien.size()) << f.was;
    for (const Datei& d : f.dateien) {
      if (d.patient.empty()) {
        EXPECT_TRUE(fs::is_directory(ordner[i] / d.name)) << f.was;
        continue;
      }
      const std::string jetzt = Lesen(ordner[i] / d.name);
      if (d.name == f.geschrieben) {
        EXPECT_EQ(jetzt.rfind(Befund(d.patient), 0), 0u) << f.was << ": " << jetzt;
        EXPECT_NE(jetzt.find("\r\n[Festzuschuss]\r\n"), std::string::npos) << f.was << ": " << jetzt;
      } else {
        EXPECT_EQ(jetzt, Befund(d.patient)) << f.was << ": „" << d.name << "“ was changed";
      }
    }
  }
}

// A hand-back killed in the middle of writing the file in place (a file
// with a second name, of five blocks: killed after the file's second block,
// behind the journal's header, its five blocks of old bytes and five of new
// ones and two syncs) leaves it torn:
// the new patient at its head, the old lines after. The next start puts the
// old bytes back before it reads the file, says so, shows the old patient
// and hands the results back into the file, leaving nothing beside it.
TEST_F(Uebergabepfad, UnterbrocheneRueckgabeWirdZurueckgesetzt) {
  const fs::path ordner = ordner_ / "fall";
  fs::create_directories(ordner);
  const fs::path datei = ordner / "u.ini";
  std::string zeilen;
  for (int i = 0; zeilen.size() < (5u << 16) - 100; ++i) zeilen += ";Zeile " + std::to_string(i) + "\r\n";
  const std::string alt = Befund("Anna Alt") + zeilen, neu = Befund("Bernd Neu") + zeilen;
  std::ofstream(datei, std::ios::binary) << alt;
  fs::create_hard_link(datei, ordner / "u2.ini");
  static int grenze = 0;
  const pid_t schreiber = ::fork();
  if (schreiber == 0) {
    // The writer's per-user data folder is the next start's.
    const fs::path heim = ordner.string() + ".heim";
    fs::create_directories(heim);
    ::setenv("XDG_DATA_HOME", heim.c_str(), 1);
    SchreibSchrittSetzen([] {
      if (++grenze == 1 + 5 + 5 + 2 + 2) ::kill(::getpid(), SIGKILL);
    });
    DateiAtomarSchreiben(datei.string(), neu);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(schreiber, &status, 0), schreiber);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  const std::string zerrissen = Lesen(datei);
  ASSERT_TRUE(zerrissen != alt && zerrissen != neu && zerrissen.rfind(Befund("Bernd Neu"), 0) == 0);

  const auto p = Starten(ordner, datei.string());
  ASSERT_TRUE(p->waitForFinished(90000));
  const std::string aus = p->readAllStandardOutput().toStdString();
  const std::string fehler = p->readAllStandardError().toStdString();
  EXPECT_NE(fehler.find("plavo3: Das Speichern von „" + datei.string() +
                        "“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.\n"),
            std::string::npos)
      << fehler;
  EXPECT_NE(aus.find("Patient: Anna Alt\n"), std::string::npos) << aus << fehler;
  EXPECT_NE(aus.find("Rueckgabe: geschrieben\n"), std::string::npos) << aus << fehler;
  EXPECT_EQ(p->exitCode(), 0);
  const std::string jetzt = Lesen(datei);
  EXPECT_EQ(jetzt.rfind(Befund("Anna Alt"), 0), 0u) << jetzt.substr(0, 200);
  EXPECT_NE(jetzt.find("\r\n[Festzuschuss]\r\n"), std::string::npos);
  EXPECT_EQ(Lesen(ordner / "u2.ini"), jetzt);
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner)) namen.push_back(eintrag.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"u.ini", "u2.ini"}));
}

// A hand-back killed in the middle of writing the result file that
// [Programm] "Aufruf" names (a file with a second name, so written in
// place: killed after its second block, behind the journal's header, its
// blocks and two syncs) leaves that file torn and its journal beside it.
// The next start with the same hand-over file puts the result file's old
// bytes back, before anything reads or writes it, says so, and the
// hand-back then writes the results into it whole (through both its
// names), leaving no journal; the hand-over file stays byte for byte. The
// table: where "Aufruf" points and where the second name lies ("%" the
// case's folder), and the wants written out.
TEST_F(Uebergabepfad, UnterbrocheneRueckgabeInsAufrufzielWirdZurueckgesetzt) {
  struct Fall {
    const char* was;
    std::string aufruf;     // the value of "Aufruf"
    std::string ergebnis;   // the result file ("%" the folder)
    std::string zweit;      // its second name
    std::string meldung;    // what the start says, on the standard error output
    std::vector<std::string> ergebnisordner;  // the result file's folder afterwards
  };
  const std::vector<Fall> faelle = {
      {"relative, second name beside it", "ERG.AUS", "%/ERG.AUS", "%/ERG2.AUS",
       "plavo3: Das Speichern von „%/ERG.AUS“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.\n",
       {"ERG.AUS", "ERG2.AUS", "u.ini"}},
      {"absolute, in another folder, second name in a third", "%/aus/ERG.AUS", "%/aus/ERG.AUS", "%/kopie/ERG.AUS",
       "plavo3: Das Speichern von „%/aus/ERG.AUS“ wurde unterbrochen; die bisherige Fassung wurde "
       "wiederhergestellt.\n",
       {"ERG.AUS"}},
      {"relative into a subfolder, second name in the hand-over's folder", "aus/ERG.AUS", "%/aus/ERG.AUS",
       "%/ERG.KOPIE",
       "plavo3: Das Speichern von „%/aus/ERG.AUS“ wurde unterbrochen; die bisherige Fassung wurde "
       "wiederhergestellt.\n",
       {"ERG.AUS"}},
  };
  // The result file's former content (of the practice program, read
  // since), and what the killed hand-back was writing: five blocks each,
  // differing all along.
  std::string alt = "[Ergebnis]\r\nVorher=1\r\n", halb = "[Ergebnis]\r\nHalb=1\r\n";
  for (int i = 0; alt.size() < (5u << 16) - 100; ++i) {
    alt += ";Zeile " + std::to_string(i) + "\r\n";
    halb += ";Reihe " + std::to_string(i) + "\r\n";
  }
  int nummer = 0;
  for (const Fall& f : faelle) {
    const fs::path ordner = ordner_ / ("fall" + std::to_string(++nummer));
    const std::string o = ordner.string();
    const fs::path ergebnis = Ersetzt(f.ergebnis, o), zweit = Ersetzt(f.zweit, o);
    fs::create_directories(ergebnis.parent_path());
    fs::create_directories(zweit.parent_path());
    const std::string uebergabe = "[Programm]\r\nAufruf=" + Ersetzt(f.aufruf, o) + "\r\n\r\n" + Befund("Anna Alt");
    std::ofstream(ordner / "u.ini", std::ios::binary) << uebergabe;
    std::ofstream(ergebnis, std::ios::binary) << alt;
    fs::create_hard_link(ergebnis, zweit);

    static int schritte = 0;
    schritte = 0;
    const pid_t schreiber = ::fork();
    if (schreiber == 0) {
      SchreibSchrittSetzen([] {
        if (++schritte == 1 + 5 + 5 + 2 + 2) ::kill(::getpid(), SIGKILL);
      });
      DateiAtomarSchreiben(ergebnis.string(), halb);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(schreiber, &status, 0), schreiber) << f.was;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << f.was;
    const std::string zerrissen = Lesen(ergebnis);
    ASSERT_TRUE(zerrissen != alt && zerrissen != halb && zerrissen.rfind("[Ergebnis]\r\nHalb=1", 0) == 0) << f.was;
    ASSERT_TRUE(fs::exists(ergebnis.parent_path() / ".ERG.AUS.journal")) << f.was;

    const auto p = Starten(ordner, (ordner / "u.ini").string());
    ASSERT_TRUE(p->waitForFinished(90000)) << f.was;
    const std::string aus = p->readAllStandardOutput().toStdString();
    const std::string fehler = p->readAllStandardError().toStdString();
    EXPECT_NE(fehler.find(Ersetzt(f.meldung, o)), std::string::npos) << f.was << "\n" << fehler;
    EXPECT_NE(aus.find("Patient: Anna Alt\n"), std::string::npos) << f.was << "\n" << aus << fehler;
    EXPECT_NE(aus.find("Rueckgabe: geschrieben\n"), std::string::npos) << f.was << "\n" << aus << fehler;
    EXPECT_EQ(p->exitCode(), 0) << f.was;
    // The results whole in the result file, under both its names; the
    // hand-over file as it was; no journal left.
    const std::string jetzt = Lesen(ergebnis);
    EXPECT_EQ(jetzt.rfind(uebergabe, 0), 0u) << f.was << ": " << jetzt.substr(0, 200);
    EXPECT_NE(jetzt.find("\r\n[Festzuschuss]\r\n"), std::string::npos) << f.was << ": " << jetzt.substr(0, 200);
    EXPECT_TRUE(Lesen(zweit) == jetzt) << f.was;
    EXPECT_EQ(Lesen(ordner / "u.ini"), uebergabe) << f.was;
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ergebnis.parent_path()))
      if (!fs::is_directory(eintrag.path())) namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, f.ergebnisordner) << f.was;
  }
}

}  // namespace
