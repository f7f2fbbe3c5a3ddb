// One of the real programs (plavo3, anbindung) started by a test in a folder
// of the case: the hand-over files lying in it, the program's working folder,
// and one argument that reaches the program byte for byte, also where its
// bytes are no UTF-8.
#pragma once

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/testordner.h"

// The whole file at `pfad` as bytes; empty where there is none.
inline std::string Lesen(const std::filesystem::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// A hand-over file of the patient `name`: a gap at tooth 36.
inline std::string Befund(const std::string& name) {
  return "[Patient]\r\nName=" + name + "\r\n\r\n[Befund]\r\n19=f\r\n";
}

// `text` with every "%" replaced by `ordner`.
inline std::string Ersetzt(std::string text, const std::string& ordner) {
  for (std::size_t pos = text.find('%'); pos != std::string::npos; pos = text.find('%', pos + ordner.size()))
    text.replace(pos, 1, ordner);
  return text;
}

// One entry of a case's folder.
struct Datei {
  std::string name;
  std::string patient;  // empty: a folder
};

// The folder `ordner` with the entries `dateien` in it: a hand-over file of
// each patient, a folder where there is none.
inline void DateienAnlegen(const std::vector<Datei>& dateien, const std::filesystem::path& ordner) {
  std::filesystem::create_directories(ordner);
  for (const Datei& d : dateien) {
    if (d.patient.empty())
      std::filesystem::create_directories(ordner / d.name);
    else
      std::ofstream(ordner / d.name, std::ios::binary) << Befund(d.patient);
  }
}

// The environment of a user below `heim` for anbindung: its data folder
// "heim/daten" (not made here, the program makes it), its configuration
// naming the main program's installation folder, a runtime, a cache and a
// temporary folder of its own (0700, owned by `benutzer`), offscreen.
inline QProcessEnvironment AnbindungUmgebung(const std::filesystem::path& heim, uid_t benutzer = 0) {
  for (const char* o : {"konfig/Orvan", "laufzeit", "temp"}) std::filesystem::create_directories(heim / o);
  for (const char* o : {"laufzeit", "temp"}) {
    ::chmod((heim / o).c_str(), 0700);
    EXPECT_EQ(::chown((heim / o).c_str(), benutzer, benutzer), 0);
  }
  std::ofstream(heim / "konfig/Orvan/Plavo.conf", std::ios::binary)
      << "[General]\nVerzeichnis=" << (heim / "installation").string() << "\n";
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  const auto setzen = [&](const char* name, const std::filesystem::path& wert) {
    umgebung.insert(QString::fromLatin1(name), QString::fromStdString(wert.string()));
  };
  setzen("HOME", heim);
  setzen("XDG_DATA_HOME", heim / "daten");
  setzen("XDG_CONFIG_HOME", heim / "konfig");
  setzen("XDG_CONFIG_DIRS", heim / "keine");
  setzen("XDG_RUNTIME_DIR", heim / "laufzeit");
  setzen("XDG_CACHE_HOME", heim / "temp");
  setzen("TMPDIR", heim / "temp");
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return umgebung;
}

// Starts `programm` with the environment `umgebung` in the working folder
// `ordner`, with the one `argument` (none where it is absent). A QString
// keeps UTF-8 byte for byte; other bytes are written as octal escapes, which
// the shell's printf turns back into the bytes ("_" keeps a line break at
// the end).
inline std::unique_ptr<QProcess> ProgrammStarten(const QString& programm, const QProcessEnvironment& umgebung,
                                                 const std::filesystem::path& ordner,
                                                 const std::optional<std::string>& argument) {
  auto prozess = std::make_unique<QProcess>();
  prozess->setProcessEnvironment(umgebung);
  prozess->setWorkingDirectory(QString::fromStdString(ordner.string()));
  QStringList argumente;
  if (!argument) {
    prozess->setProgram(programm);
  } else if (QString::fromStdString(*argument).toStdString() == *argument) {
    prozess->setProgram(programm);
    argumente << QString::fromStdString(*argument);
  } else {
    std::string escapes;
    for (const char c : *argument) {
      const auto byte = static_cast<unsigned char>(c);
      char puffer[8];
      std::snprintf(puffer, sizeof puffer, "\\0%03o", byte);
      escapes += byte >= 0x80 || byte == '\\' ? std::string(puffer) : std::string(1, c);
    }
    prozess->setProgram(QStringLiteral("/bin/sh"));
    argumente << QStringLiteral("-c") << QStringLiteral("x=\"$(printf '%b_' \"$1\")\"; exec \"$0\" \"${x%_}\"")
              << programm << QString::fromStdString(escapes);
  }
  prozess->setArguments(argumente);
  prozess->start();
  return prozess;
}

// A test that starts the real programs: the Qt core it needs for QProcess,
// and an empty folder of its own, removed afterwards.
class ProgrammImOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char* argv[] = {program_invocation_short_name, nullptr};
      new QCoreApplication(argc, argv);
    }
    ordner_ = EigenerTestordner();
  }
  void TearDown() override { std::filesystem::remove_all(ordner_); }

  std::filesystem::path ordner_;
};
