// Every road of a start of anbindung with a file, through the real program
// (offscreen, where its messages go to the standard error output), on the
// real file system: a start ends with exit code 0 only when its file was
// taken over and shown (a first start then runs its window; a later one
// ends once the running instance has shown it); on every other road it
// names the file and the cause and ends with exit code 1, and the file is
// left nowhere it could later be set aside as an older result. What the
// main program refuses is refused for the same cause (the function the
// main program reads its argument with). The copies and "Orvan/" are the
// user's alone, whatever the umask.
//
// The tests run as root; "another user" is nobody (65534): a start runs as
// nobody by giving up root in the child before the program starts, in a
// shared folder (mode 1777) where root's "ANBINDUNG.TMP" lies.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/uebergabedatei.h"
#include "tests/app/programmordner.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

void Schreiben(const fs::path& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

mode_t Modus(const fs::path& pfad) {
  struct stat eintrag {};
  return ::lstat(pfad.c_str(), &eintrag) == 0 ? eintrag.st_mode & 07777 : 0;
}

uid_t Besitzer(const fs::path& pfad) {
  struct stat eintrag {};
  return ::lstat(pfad.c_str(), &eintrag) == 0 ? eintrag.st_uid : static_cast<uid_t>(-1);
}

// How a start went: whether it still ran when it was ended (a first start
// whose window runs), its exit code otherwise, and its message lines
// ("anbindung: ...").
struct Lauf {
  bool lief = false;
  int rc = -1;
  std::vector<std::string> meldungen;
};

std::vector<std::string> Meldungszeilen(const std::string& ausgabe) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  while (anfang < ausgabe.size()) {
    std::size_t ende = ausgabe.find('\n', anfang);
    if (ende == std::string::npos) ende = ausgabe.size();
    const std::string zeile = ausgabe.substr(anfang, ende - anfang);
    if (zeile.rfind("anbindung: ", 0) == 0) zeilen.push_back(zeile);
    anfang = ende + 1;
  }
  return zeilen;
}

QProcessEnvironment Umgebung(const fs::path& heim, uid_t benutzer) { return AnbindungUmgebung(heim, benutzer); }

// anbindung started as `benutzer` with the umask `maske` and the argument
// `datei` (none when empty).
std::unique_ptr<QProcess> Starten(const QProcessEnvironment& umgebung, uid_t benutzer, mode_t maske,
                                  const std::string& datei) {
  auto prozess = std::make_unique<QProcess>();
  prozess->setProcessEnvironment(umgebung);
  prozess->setProgram(QStringLiteral(PLAVO_ANBINDUNG));
  if (!datei.empty()) prozess->setArguments({QString::fromStdString(datei)});
  prozess->setChildProcessModifier([benutzer, maske] {
    ::umask(maske);
    if (benutzer != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(benutzer) != 0 || ::setuid(benutzer) != 0))
      ::_exit(99);
  });
  prozess->start();
  return prozess;
}

// Waits until the start has ended, or until `fertig` holds and it still
// runs half a second later (a first start whose window runs), then ends it.
Lauf Abwarten(QProcess& prozess, const std::function<bool()>& fertig) {
  Lauf lauf;
  prozess.waitForStarted(10000);
  QElapsedTimer uhr;
  uhr.start();
  while (prozess.state() != QProcess::NotRunning && !fertig() && uhr.elapsed() < 30000) prozess.waitForFinished(20);
  if (prozess.state() != QProcess::NotRunning) prozess.waitForFinished(500);
  lauf.lief = prozess.state() != QProcess::NotRunning;
  if (lauf.lief) {
    prozess.kill();
    prozess.waitForFinished(10000);
  } else {
    lauf.rc = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -2;
  }
  lauf.meldungen = Meldungszeilen(prozess.readAllStandardError().toStdString());
  return lauf;
}

// The running instance of `benutzer`, started without a file, once it
// listens.
std::unique_ptr<QProcess> InstanzStarten(const QProcessEnvironment& umgebung, const fs::path& heim, uid_t benutzer) {
  auto instanz = Starten(umgebung, benutzer, 022, "");
  QElapsedTimer uhr;
  uhr.start();
  while (!fs::exists(heim / "laufzeit/ANBINDUNG-PLAVO") && instanz->state() != QProcess::NotRunning &&
         uhr.elapsed() < 20000)
    instanz->waitForFinished(20);
  EXPECT_TRUE(fs::exists(heim / "laufzeit/ANBINDUNG-PLAVO")) << instanz->readAllStandardError().toStdString();
  return instanz;
}

// Whether a regular file lies at `pfad` that holds `text`.
bool DateiHaelt(const fs::path& pfad, const std::string& text) {
  std::error_code egal;
  return fs::is_regular_file(pfad, egal) && Lesen(pfad) == text;
}

std::vector<std::string> Namen(const fs::path& ordner) {
  std::vector<std::string> namen;
  std::error_code egal;
  for (const auto& e : fs::directory_iterator(ordner, egal)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

const std::string kAnna = "[Patient]\r\nName=Anna Start\r\n\r\n[Befund]\r\n19=f\r\n";
const std::string kFremd = "[Patient]\r\nName=Root Fremd\r\n\r\n[Festzuschuss]\r\n1.1=11;1\r\n";

class Startwege : public ProgrammImOrdner {};

// What the main program refuses (a path that names no regular file, a file
// that is no hand-over text) is refused by every start before anything is
// written, with the main program's cause: exit code 1, one message naming
// the file, nothing in "Orvan/"; a later start leaves the running
// instance's shown file as it was (a later start's "/proc/self/environ" is
// its own environment, never the running instance's).
TEST_F(Startwege, AbgelehnteDateienWieImHauptprogramm) {
  const fs::path o = ordner_ / "dateien";
  fs::create_directories(o / "Ordner.ini/inhalt");
  Schreiben(o / "leer.ini", "");
  Schreiben(o / "blank.ini", " \r\n\t\r\n");
  Schreiben(o / "null.ini", std::string("[Patient]\r\nName=A\0B\r\n", 21));
  Schreiben(o / "ohne.ini", "Name=Anna\r\n19=f\r\n");
  Schreiben(o / "datei", kAnna);
  ASSERT_EQ(::mkfifo((o / "Rohr.ini").c_str(), 0600), 0);
  fs::create_symlink(o / "weg", o / "Verweis.ini");
  struct Fall {
    std::string datei;
    const char* ursache;  // the main program's, written out
  };
  const std::vector<Fall> faelle = {
      {(o / "leer.ini").string(), "ist leer"},
      {(o / "blank.ini").string(), "ist leer"},
      {(o / "null.ini").string(), "enthält ein Nullzeichen und ist keine Textdatei"},
      {"/proc/self/environ", "enthält ein Nullzeichen und ist keine Textdatei"},
      {(o / "ohne.ini").string(), "enthält keinen Abschnitt"},
      {(o / "Ordner.ini").string(), "ist keine Datei"},
      {(o / "Rohr.ini").string(), "ist keine Datei"},
      {"/dev/null", "ist keine Datei"},
      {(o / "Fehlt.ini").string(), "ist nicht vorhanden"},
      {(o / "Verweis.ini").string(), "ist nicht vorhanden"},
      {(o / "datei/x.ini").string(), "ist nicht vorhanden"},
  };

  // The running instance for the later starts shows a file of its own.
  const fs::path heim = ordner_ / "heim";
  const QProcessEnvironment umgebung = Umgebung(heim, 0);
  Schreiben(o / "erste.ini", kAnna);
  auto instanz = Starten(umgebung, 0, 022, (o / "erste.ini").string());
  const fs::path orvan = heim / "daten/Orvan";
  QElapsedTimer uhr;
  uhr.start();
  while ((!fs::exists(heim / "laufzeit/ANBINDUNG-PLAVO") || Lesen(orvan / "ANBINDUNG.TMP") != kAnna) &&
         instanz->state() != QProcess::NotRunning && uhr.elapsed() < 20000)
    instanz->waitForFinished(20);
  ASSERT_EQ(Lesen(orvan / "ANBINDUNG.TMP"), kAnna) << instanz->readAllStandardError().toStdString();

  for (const Fall& f : faelle) {
    // The main program's own function gives the same cause.
    std::string text, ursache;
    EXPECT_FALSE(UebergabeDateiAnnehmen(f.datei, text, ursache)) << f.datei;
    EXPECT_EQ(ursache, f.ursache) << f.datei;
    const std::string meldung = "anbindung: Dateifehler: Datei nicht übergeben: „" + f.datei + "“ " + f.ursache;

    // A first start.
    const fs::path eigen = ordner_ / "erster";
    fs::remove_all(eigen);
    auto erster = Starten(Umgebung(eigen, 0), 0, 022, f.datei);
    const Lauf e = Abwarten(*erster, [] { return false; });
    EXPECT_FALSE(e.lief) << f.datei;
    EXPECT_EQ(e.rc, 1) << f.datei;
    EXPECT_EQ(e.meldungen, std::vector<std::string>{meldung}) << f.datei;
    EXPECT_EQ(Namen(eigen / "daten/Orvan"), std::vector<std::string>{}) << f.datei;

    // A later start.
    auto spaeter = Starten(umgebung, 0, 022, f.datei);
    const Lauf s = Abwarten(*spaeter, [] { return false; });
    EXPECT_EQ(s.rc, 1) << f.datei;
    EXPECT_EQ(s.meldungen, std::vector<std::string>{meldung}) << f.datei;
    EXPECT_EQ(Namen(orvan), std::vector<std::string>{"ANBINDUNG.TMP"}) << f.datei;
    EXPECT_EQ(Lesen(orvan / "ANBINDUNG.TMP"), kAnna) << f.datei;
  }
  EXPECT_EQ(instanz->state(), QProcess::Running);
  instanz->kill();
  instanz->waitForFinished(10000);
}

// A start whose file is written and then cannot be taken over ends with
// exit code 1 and names the file and the cause, first and later start
// alike; the file is taken out of the result file again, so the next start
// sets nothing aside as an older result. Another user's "ANBINDUNG.TMP" in
// a shared folder (1777) stands in the way of nobody's take-over for good:
// refused with its owner named (the folder's sticky bit forbids replacing
// it). A start whose file is taken over ends with exit code 0 (a later
// start) or runs its window (a first start), also in a shared folder,
// where its copy is its own and private and the folder stays shared.
TEST_F(Startwege, UebernahmeOderAblehnungMitUrsache) {
  enum class Lage { eigenerOrdner, geteilterOrdnerFremdeKopie, geteilterOrdnerFrei, tmpOrdner, ausOrdner };
  struct Fall {
    const char* was;
    Lage lage;
    uid_t benutzer;
    const char* ursache;  // after "Sie kann nicht übernommen werden: " or the file's path; null: taken over
  };
  const std::vector<Fall> faelle = {
      {"own folder", Lage::eigenerOrdner, 0, nullptr},
      {"own folder, as nobody", Lage::eigenerOrdner, kNobody, nullptr},
      {"shared folder, root's ANBINDUNG.TMP, as nobody", Lage::geteilterOrdnerFremdeKopie, kNobody,
       "Sie kann nicht übernommen werden: %/ANBINDUNG.TMP gehört einem anderen Benutzer (Benutzerkennung 0) und "
       "lässt sich nicht ersetzen."},
      {"shared folder, nothing in it, as nobody", Lage::geteilterOrdnerFrei, kNobody, nullptr},
      {"ANBINDUNG.TMP a folder", Lage::tmpOrdner, 0,
       "Sie kann nicht übernommen werden: %/ANBINDUNG.TMP ist ein Ordner, der nicht leer ist."},
      {"ANBINDUNG.AUS a folder", Lage::ausOrdner, 0, "%/ANBINDUNG.AUS ist ein Ordner"},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    for (const bool weiterer : {false, true}) {
      const std::string was = std::string(f.was) + (weiterer ? ", later start" : ", first start");
      const fs::path heim = ordner_ / ("heim" + std::to_string(++nummer));
      const QProcessEnvironment umgebung = Umgebung(heim, f.benutzer);
      const fs::path orvan = heim / "daten/Orvan";
      fs::create_directories(heim / "daten");
      ::chown((heim / "daten").c_str(), f.benutzer, f.benutzer);
      if (f.lage == Lage::geteilterOrdnerFremdeKopie || f.lage == Lage::geteilterOrdnerFrei) {
        fs::create_directories(orvan);
        ::chmod(orvan.c_str(), 01777);
      }
      if (f.lage == Lage::geteilterOrdnerFremdeKopie) {
        Schreiben(orvan / "ANBINDUNG.TMP", kFremd);
        ::chmod((orvan / "ANBINDUNG.TMP").c_str(), 0600);
      }
      if (f.lage == Lage::tmpOrdner) fs::create_directories(orvan / "ANBINDUNG.TMP/inhalt");
      if (f.lage == Lage::ausOrdner) fs::create_directories(orvan / "ANBINDUNG.AUS/inhalt");
      const std::vector<std::string> vorher = Namen(orvan);
      const fs::path datei = heim / "Anna Start.PLAVO";
      Schreiben(datei, kAnna);
      ::chmod(datei.c_str(), 0600);
      ::chown(datei.c_str(), f.benutzer, f.benutzer);

      std::unique_ptr<QProcess> instanz;
      if (weiterer) instanz = InstanzStarten(umgebung, heim, f.benutzer);
      auto start = Starten(umgebung, f.benutzer, 022, datei.string());
      const Lauf lauf = Abwarten(*start, [&] { return !weiterer && DateiHaelt(orvan / "ANBINDUNG.TMP", kAnna); });
      if (f.ursache == nullptr) {
        EXPECT_EQ(lauf.lief, !weiterer) << was;
        if (weiterer) {
          EXPECT_EQ(lauf.rc, 0) << was;
        }
        EXPECT_EQ(lauf.meldungen, std::vector<std::string>{}) << was;
        EXPECT_EQ(Namen(orvan), std::vector<std::string>{"ANBINDUNG.TMP"}) << was;
        EXPECT_EQ(Lesen(orvan / "ANBINDUNG.TMP"), kAnna) << was;
        EXPECT_EQ(Besitzer(orvan / "ANBINDUNG.TMP"), f.benutzer) << was;
        EXPECT_EQ(Modus(orvan / "ANBINDUNG.TMP"), 0600u) << was;
        EXPECT_EQ(Modus(orvan), f.lage == Lage::geteilterOrdnerFrei ? 01777u : 0700u) << was;
      } else {
        EXPECT_FALSE(lauf.lief) << was;
        EXPECT_EQ(lauf.rc, 1) << was;
        const std::string titel = weiterer ? "Anbindung-Plavo" : "Dateifehler";
        EXPECT_EQ(lauf.meldungen, std::vector<std::string>{Ersetzt("anbindung: " + titel +
                                                                       ": Datei nicht übergeben: „" + datei.string() +
                                                                       "“ " + f.ursache,
                                                                   orvan.string())})
            << was;
        // Nothing left of the file, nothing else changed.
        EXPECT_EQ(Namen(orvan), vorher) << was;
        if (f.lage == Lage::geteilterOrdnerFremdeKopie) {
          EXPECT_EQ(Lesen(orvan / "ANBINDUNG.TMP"), kFremd) << was;
          EXPECT_EQ(Besitzer(orvan / "ANBINDUNG.TMP"), 0u) << was;
        }
      }
      EXPECT_EQ(Lesen(datei), kAnna) << was;
      if (instanz) {
        EXPECT_EQ(instanz->state(), QProcess::Running) << was;
        instanz->kill();
        instanz->waitForFinished(10000);
      }

      // The next start sets nothing aside: no file of this start waits in
      // the result file.
      auto naechster = Starten(umgebung, f.benutzer, 022, "");
      QThread::msleep(1500);
      const Lauf danach = Abwarten(*naechster, [] { return true; });
      EXPECT_TRUE(danach.lief) << was;
      for (const std::string& zeile : danach.meldungen)
        EXPECT_EQ(zeile.find("älteres Ergebnis"), std::string::npos) << was << "\n" << zeile;
      for (const std::string& name : Namen(orvan)) EXPECT_EQ(name.find("ANBINDUNG-ALT"), std::string::npos) << was;
    }
  }
}

// Whatever the umask a start gets, its folder "Orvan/" is made for the user
// alone (0700, its missing data folder too) and the copy it takes over is
// 0600; an "Orvan/" of the user that is open to others (made by an earlier
// version under the umask 022) is closed to them; a shared folder with the
// sticky bit stays shared.
TEST_F(Startwege, KopieUndOrdnerNurFuerDenBenutzer) {
  enum class Ordner { fehlt, offen, geteilt };
  struct Fall {
    const char* was;
    mode_t maske;
    Ordner ordner;
    mode_t daten;  // the data folder's mode afterwards
    mode_t orvan;  // Orvan's
  };
  const std::vector<Fall> faelle = {
      {"umask 022, no folder", 022, Ordner::fehlt, 0700, 0700},
      {"umask 000, no folder", 000, Ordner::fehlt, 0700, 0700},
      {"umask 022, Orvan 0755", 022, Ordner::offen, 0755, 0700},
      {"umask 000, Orvan 0777", 000, Ordner::offen, 0755, 0700},
      {"umask 000, Orvan 1777", 000, Ordner::geteilt, 0755, 01777},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    const fs::path heim = ordner_ / ("heim" + std::to_string(++nummer));
    const QProcessEnvironment umgebung = Umgebung(heim, 0);
    const fs::path orvan = heim / "daten/Orvan";
    if (f.ordner != Ordner::fehlt) {
      fs::create_directories(orvan);
      ::chmod((heim / "daten").c_str(), 0755);
      ::chmod(orvan.c_str(), f.ordner == Ordner::geteilt ? 01777 : f.maske == 0 ? 0777 : 0755);
    }
    const fs::path datei = heim / "Anna Start.PLAVO";
    Schreiben(datei, kAnna);
    ::chmod(datei.c_str(), 0600);
    auto start = Starten(umgebung, 0, f.maske, datei.string());
    const Lauf lauf = Abwarten(*start, [&] { return DateiHaelt(orvan / "ANBINDUNG.TMP", kAnna); });
    EXPECT_TRUE(lauf.lief) << f.was;
    EXPECT_EQ(lauf.meldungen, std::vector<std::string>{}) << f.was;
    EXPECT_EQ(Modus(heim / "daten"), f.daten) << f.was;
    EXPECT_EQ(Modus(orvan), f.orvan) << f.was;
    EXPECT_EQ(Namen(orvan), std::vector<std::string>{"ANBINDUNG.TMP"}) << f.was;
    EXPECT_EQ(Modus(orvan / "ANBINDUNG.TMP"), 0600u) << f.was;
  }
}

}  // namespace
