// The file argument of anbindung as given on its command line, through the
// program itself (offscreen, where its messages go to the standard error
// output). A blank or a tab at either end of the path is part of the file's
// name: a first start copies the file of exactly that name into the result
// file, which it takes over; a later start hands exactly that file to the
// running instance, which takes it over. The files themselves stay byte for
// byte. A later start whose path names nothing says so, the path between „
// and “, and ends with exit code 1. Of starts close together, the first
// takes its own file over before it answers the others.
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/programmordner.h"

namespace fs = std::filesystem;

namespace {

struct Fall {
  const char* was;
  std::vector<Datei> dateien;
  std::string argument;     // "%" stands for the case's folder, the working folder
  std::string uebernommen;  // the patient whose file is taken over; empty: none
  std::string meldung;      // of a later start that is refused; "%" the folder
};

std::string NichtDa(const std::string& pfad) {
  return "anbindung: Dateifehler: Datei nicht übergeben: „" + pfad + "“ ist nicht vorhanden";
}

const std::vector<Fall>& Faelle() {
  static const std::vector<Fall> faelle = {
      {"blank at the end, both files", {{"u.ini", "Anna Ohne"}, {"u.ini ", "Bernd Endblank"}}, "%/u.ini ",
       "Bernd Endblank", ""},
      {"blank at the end, only the file without", {{"u.ini", "Anna Ohne"}}, "%/u.ini ", "", NichtDa("%/u.ini ")},
      {"no blank, both files", {{"u.ini", "Anna Ohne"}, {"u.ini ", "Bernd Endblank"}}, "%/u.ini", "Anna Ohne", ""},
      {"no blank, only the file with", {{"u.ini ", "Bernd Endblank"}}, "%/u.ini", "", NichtDa("%/u.ini")},
      {"blank at the start (relative), both files", {{"u.ini", "Anna Ohne"}, {" u.ini", "Clara Anfangsblank"}},
       " u.ini", "Clara Anfangsblank", ""},
      {"blank at the start (relative), only the file without", {{"u.ini", "Anna Ohne"}}, " u.ini", "",
       NichtDa("%/ u.ini")},
      {"blank at the start (absolute), only the file without", {{"u.ini", "Anna Ohne"}}, " %/u.ini", "",
       NichtDa("%/ %/u.ini")},
      {"blanks at both ends (relative), both files", {{"u.ini", "Anna Ohne"}, {" u.ini ", "Dora Beidseits"}},
       " u.ini ", "Dora Beidseits", ""},
      {"tab at the end, both files", {{"u.ini", "Anna Ohne"}, {"u.ini\t", "Emil Tab"}}, "%/u.ini\t", "Emil Tab", ""},
      // The tab shows as the replacement character.
      {"tab at the end, only the file without", {{"u.ini", "Anna Ohne"}}, "%/u.ini\t", "",
       NichtDa("%/u.ini\uFFFD")},
      // A name in Windows-1252 bytes ("ü" is FC), which is no UTF-8.
      {"a name that is no UTF-8", {{"M\xFCller.ini", "Hans M\xFCller"}, {"M\uFFFDller.ini", "Falsch"}},
       "%/M\xFCller.ini", "Hans M\xFCller", ""},
      {"a folder named with the blank", {{"u.ini", "Anna Ohne"}, {"u.ini ", ""}}, "%/u.ini ", "",
       "anbindung: Dateifehler: Datei nicht übergeben: „%/u.ini “ ist keine Datei"},
  };
  return faelle;
}

class Aufrufpfad : public ProgrammImOrdner {
 protected:
  // The user `heim`'s environment: data, configuration (the main program
  // installed), runtime and temporary folder of its own.
  static QProcessEnvironment Umgebung(const fs::path& heim) { return AnbindungUmgebung(heim); }

  // anbindung in the folder `ordner`; an empty `argument` gives none.
  static std::unique_ptr<QProcess> Starten(const QProcessEnvironment& umgebung, const fs::path& ordner,
                                           const std::string& argument) {
    return ProgrammStarten(QStringLiteral(PLAVO_ANBINDUNG), umgebung, ordner,
                           argument.empty() ? std::nullopt : std::optional<std::string>(argument));
  }

  // Every file of the case as it was, and no other.
  static void Unveraendert(const Fall& f, const fs::path& o) {
    std::size_t anzahl = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(o)) ++anzahl;
    EXPECT_EQ(anzahl, f.dateien.size()) << f.was;
    for (const Datei& d : f.dateien) {
      if (d.patient.empty())
        EXPECT_TRUE(fs::is_directory(o / d.name)) << f.was;
      else
        EXPECT_EQ(Lesen(o / d.name), Befund(d.patient)) << f.was << ": „" << d.name << "“";
    }
  }
};

// First starts, each as a user of its own, all at once: the file of exactly
// the name given reaches the result file and is taken over (into
// "ANBINDUNG.TMP"); where the path names nothing, nothing is.
TEST_F(Aufrufpfad, ErsterStartNimmtDieDateiDesGenauenNamens) {
  const std::vector<Fall>& faelle = Faelle();
  std::vector<std::unique_ptr<QProcess>> programme;
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const fs::path o = ordner_ / ("fall" + std::to_string(i));
    DateienAnlegen(faelle[i].dateien, o);
    programme.push_back(Starten(Umgebung(ordner_ / ("heim" + std::to_string(i))), o,
                                Ersetzt(faelle[i].argument, o.string())));
  }
  // The results of every case: taken over within the first ticks; a case
  // that takes nothing over is given as long, two and a half seconds.
  const auto orvan = [this](std::size_t i) { return ordner_ / ("heim" + std::to_string(i)) / "daten/Orvan"; };
  const auto gewollt = [&](std::size_t i) {
    return faelle[i].uebernommen.empty() ? std::string() : Befund(faelle[i].uebernommen);
  };
  QElapsedTimer uhr;
  uhr.start();
  for (bool fertig = false; !fertig && uhr.elapsed() < 10000;) {
    QThread::msleep(50);
    fertig = uhr.elapsed() > 2500;
    for (std::size_t i = 0; i < faelle.size(); ++i)
      if (!gewollt(i).empty() && Lesen(orvan(i) / "ANBINDUNG.TMP") != gewollt(i)) fertig = false;
  }
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const Fall& f = faelle[i];
    const bool lief = programme[i]->state() != QProcess::NotRunning;
    programme[i]->kill();
    programme[i]->waitForFinished(10000);
    const std::string fehler = programme[i]->readAllStandardError().toStdString();
    // What a first start says of a path that names nothing is not looked
    // at here.
    if (!f.uebernommen.empty()) {
      EXPECT_TRUE(lief) << f.was << "\n" << fehler;
    }
    EXPECT_EQ(Lesen(orvan(i) / "ANBINDUNG.TMP") + Lesen(orvan(i) / "ANBINDUNG.AUS"), gewollt(i))
        << f.was << "\n" << fehler;
    Unveraendert(f, ordner_ / ("fall" + std::to_string(i)));
  }
}

// Later starts, one after the other, to one running instance: the file of
// exactly the name given is handed over and taken (exit code 0); a path that
// names nothing is said and refused (exit code 1), and nothing is taken.
TEST_F(Aufrufpfad, WeitererStartUebergibtDieDateiDesGenauenNamens) {
  const fs::path heim = ordner_ / "heim";
  const QProcessEnvironment umgebung = Umgebung(heim);
  const fs::path orvan = heim / "daten/Orvan";
  auto instanz = Starten(umgebung, ordner_, "");
  // The running instance listens once its socket is there.
  QElapsedTimer uhr;
  uhr.start();
  while (!fs::exists(heim / "laufzeit/ANBINDUNG-PLAVO") && uhr.elapsed() < 10000) instanz->waitForFinished(20);
  ASSERT_TRUE(fs::exists(heim / "laufzeit/ANBINDUNG-PLAVO")) << instanz->readAllStandardError().toStdString();

  const std::vector<Fall>& faelle = Faelle();
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const Fall& f = faelle[i];
    const fs::path o = ordner_ / ("fall" + std::to_string(i));
    DateienAnlegen(f.dateien, o);
    std::error_code egal;
    fs::remove(orvan / "ANBINDUNG.TMP", egal);
    auto spaeter = Starten(umgebung, o, Ersetzt(f.argument, o.string()));
    ASSERT_TRUE(spaeter->waitForFinished(30000)) << f.was;
    const std::string fehler = spaeter->readAllStandardError().toStdString();
    if (f.uebernommen.empty()) {
      EXPECT_EQ(spaeter->exitCode(), 1) << f.was << "\n" << fehler;
      EXPECT_NE(fehler.find(Ersetzt(f.meldung, o.string())), std::string::npos)
          << f.was << "\nwant: " << Ersetzt(f.meldung, o.string()) << "\nhave: " << fehler;
      EXPECT_FALSE(fs::exists(orvan / "ANBINDUNG.TMP")) << f.was;
      EXPECT_FALSE(fs::exists(orvan / "ANBINDUNG.AUS")) << f.was;
    } else {
      EXPECT_EQ(spaeter->exitCode(), 0) << f.was << "\n" << fehler;
      EXPECT_EQ(Lesen(orvan / "ANBINDUNG.TMP"), Befund(f.uebernommen)) << f.was << "\n" << fehler;
    }
    Unveraendert(f, o);
  }
  instanz->kill();
  instanz->waitForFinished(10000);
}

// Starts with a file close together, for a user with no instance running:
// the one that becomes the running instance takes its own file over before
// it answers any other start, so nothing is set aside as an older result;
// each other start's file is taken over in its turn, and that start ends
// with exit code 0 and says nothing. Then nothing waits in the result file,
// and "ANBINDUNG.TMP" holds the file of a later start, never the running
// instance's own. The second of two starts comes as soon as the first
// listens, well within the first second of its window; twelve come at once.
TEST_F(Aufrufpfad, StartsKurzNacheinander) {
  struct Starts {
    const char* was;
    int starts;
    bool zweiterSobaldDerErsteHoert;
    const char* gezeigt;  // the patient in "ANBINDUNG.TMP" at the end; null: any but the running instance's
  };
  const Starts faelle[] = {
      {"two starts, the second as soon as the first listens", 2, true, "Start 2"},
      {"twelve starts at once", 12, false, nullptr},
  };
  for (const Starts& f : faelle) {
    const std::string n = std::to_string(f.starts);
    const fs::path heim = ordner_ / ("heim " + n);
    const fs::path o = ordner_ / ("dateien " + n);
    const QProcessEnvironment umgebung = Umgebung(heim);
    std::vector<Datei> dateien;
    for (int i = 1; i <= f.starts; ++i)
      dateien.push_back({"Start " + std::to_string(i) + ".PLAVO", "Start " + std::to_string(i)});
    DateienAnlegen(dateien, o);

    std::vector<std::unique_ptr<QProcess>> starts;
    QElapsedTimer uhr;
    uhr.start();
    for (const Datei& d : dateien) {
      starts.push_back(Starten(umgebung, o, (o / d.name).string()));
      if (!f.zweiterSobaldDerErsteHoert || starts.size() > 1) continue;
      while (!fs::exists(heim / "laufzeit/ANBINDUNG-PLAVO") && starts[0]->state() != QProcess::NotRunning &&
             uhr.elapsed() < 20000)
        starts[0]->waitForFinished(5);
      ASSERT_TRUE(fs::exists(heim / "laufzeit/ANBINDUNG-PLAVO")) << f.was << "\n"
                                                                 << starts[0]->readAllStandardError().toStdString();
    }
    // Every start but the running instance ends once it has its answer.
    const auto laufend = [&starts] {
      std::vector<std::size_t> offen;
      for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i]->state() != QProcess::NotRunning && !starts[i]->waitForFinished(5)) offen.push_back(i);
      return offen;
    };
    std::vector<std::size_t> offen = laufend();
    while (offen.size() > 1 && uhr.elapsed() < 60000) offen = laufend();
    ASSERT_EQ(offen.size(), 1u) << f.was;
    const std::size_t erster = offen.front();
    if (f.zweiterSobaldDerErsteHoert) {
      EXPECT_EQ(erster, 0u) << f.was;
    }

    for (std::size_t i = 0; i < starts.size(); ++i) {
      if (i == erster) continue;
      const std::string fehler = starts[i]->readAllStandardError().toStdString();
      EXPECT_EQ(starts[i]->exitStatus(), QProcess::NormalExit) << f.was << ": " << dateien[i].name;
      EXPECT_EQ(starts[i]->exitCode(), 0) << f.was << ": " << dateien[i].name << "\n" << fehler;
      EXPECT_EQ(fehler.find("anbindung: "), std::string::npos) << f.was << ": " << dateien[i].name << "\n" << fehler;
    }
    // What the folder holds once every later start has its answer.
    const fs::path orvan = heim / "daten/Orvan";
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(orvan)) namen.push_back(e.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"ANBINDUNG.TMP"}) << f.was;
    const std::string tmp = Lesen(orvan / "ANBINDUNG.TMP");
    if (f.gezeigt != nullptr) {
      EXPECT_EQ(tmp, Befund(f.gezeigt)) << f.was;
    } else {
      EXPECT_NE(tmp, Befund(dateien[erster].patient)) << f.was;
      EXPECT_TRUE(std::any_of(dateien.begin(), dateien.end(), [&tmp](const Datei& d) { return tmp == Befund(d.patient); }))
          << f.was << "\n" << tmp;
    }

    // The running instance said nothing either.
    starts[erster]->kill();
    starts[erster]->waitForFinished(10000);
    const std::string fehler = starts[erster]->readAllStandardError().toStdString();
    EXPECT_EQ(fehler.find("anbindung: "), std::string::npos) << f.was << "\n" << fehler;
    std::size_t anzahl = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(o)) ++anzahl;
    EXPECT_EQ(anzahl, dateien.size()) << f.was;
    for (const Datei& d : dateien) EXPECT_EQ(Lesen(o / d.name), Befund(d.patient)) << f.was << ": " << d.name;
  }
}

}  // namespace
