#include "platform/dateilesen.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/platform/leseeintraege.h"

namespace {

namespace fs = std::filesystem;

// Every kind of entry in a data file's place: only a regular file (also
// through a link) is read; a pipe, a device, a socket or a folder counts as
// missing and answers at once (a pipe that waits fails by the test's time
// limit).
TEST(Dateilesen, NurRegulaereDateienWerdenGelesen) {
  const fs::path ordner = fs::path(testing::TempDir()) / ("dateilesen_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  fs::create_directories(ordner / "ordner");
  std::ofstream(ordner / "datei", std::ios::binary) << "Inhalt\r\nzweite Zeile";
  std::ofstream(ordner / "leer", std::ios::binary).flush();
  fs::create_symlink(ordner / "datei", ordner / "verweis");
  ASSERT_EQ(::mkfifo((ordner / "rohr").c_str(), 0600), 0);
  // A socket in the folder.
  const std::string sockel = (ordner / "sockel").string();
  int steckdose = -1;
  ASSERT_NO_FATAL_FAILURE(SockelAnlegen(sockel, steckdose));

  struct Fall {
    std::string pfad;
    bool gelesen;
    const char* inhalt;
  };
  const Fall faelle[] = {
      {(ordner / "datei").string(), true, "Inhalt\r\nzweite Zeile"},
      {(ordner / "verweis").string(), true, "Inhalt\r\nzweite Zeile"},
      {(ordner / "leer").string(), true, ""},
      {(ordner / "fehlt").string(), false, "vorher"},
      {(ordner / "ordner").string(), false, "vorher"},
      {(ordner / "rohr").string(), false, "vorher"},
      {sockel, false, "vorher"},
      {"/dev/null", false, "vorher"},
      {"", false, "vorher"},
  };
  for (const Fall& f : faelle) {
    std::string bytes = "vorher";
    EXPECT_EQ(plattform::RegulaereDateiLesen(f.pfad, bytes), f.gelesen) << f.pfad;
    EXPECT_EQ(bytes, f.inhalt) << f.pfad;
    EXPECT_EQ(plattform::IstRegulaereDatei(f.pfad), f.gelesen) << f.pfad;
  }

  // At most the bytes asked for.
  std::string anfang;
  EXPECT_TRUE(plattform::RegulaereDateiLesen((ordner / "datei").string(), anfang, 6));
  EXPECT_EQ(anfang, "Inhalt");

  ::close(steckdose);
  fs::remove_all(ordner);
}

// Why a path is not read: the system's error number, or the kind of what
// opened but is no regular file; both 0 for a file read.
TEST(Dateilesen, SagtWarumNicht) {
  const fs::path ordner = fs::path(testing::TempDir()) / ("dateilesen_warum_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  ASSERT_NO_FATAL_FAILURE(LeseeintraegeAnlegen(ordner, "Inhalt"));
  const std::string sockel = (ordner / "sockel").string();
  int steckdose = -1;
  ASSERT_NO_FATAL_FAILURE(SockelAnlegen(sockel, steckdose));
  const std::string gesperrt = (ordner / "gesperrt").string();
  plattform::LesesperreSetzen([gesperrt](const std::string& pfad) { return pfad == gesperrt; });

  struct Fall {
    std::string pfad;
    int fehlernummer;
    unsigned art;
  };
  const Fall faelle[] = {
      {(ordner / "datei").string(), 0, 0},
      {(ordner / "fehlt").string(), ENOENT, 0},
      {(ordner / "ins_leere").string(), ENOENT, 0},
      {(ordner / "kreis_a").string(), ELOOP, 0},
      {(ordner / "datei" / "x").string(), ENOTDIR, 0},
      {gesperrt, EACCES, 0},
      {"", ENOENT, 0},
      {(ordner / "ordner").string(), 0, S_IFDIR},
      {(ordner / "rohr").string(), 0, S_IFIFO},
      {"/dev/null", 0, S_IFCHR},
      {sockel, ENXIO, 0},
  };
  for (const Fall& f : faelle) {
    std::string bytes;
    plattform::Lesefehler fehler{-1, 1};
    EXPECT_EQ(plattform::RegulaereDateiLesen(f.pfad, bytes, fehler), f.fehlernummer == 0 && f.art == 0) << f.pfad;
    EXPECT_EQ(fehler.fehlernummer, f.fehlernummer) << f.pfad;
    EXPECT_EQ(fehler.art, f.art) << f.pfad;
  }
  plattform::LesesperreSetzen(nullptr);
  ::close(steckdose);
  fs::remove_all(ordner);
}

// A file another program writes while it is read is known by its size, its
// last-write time or its change time moving during the read, never by its
// bytes: a file without a final line break, cut inside a line or empty, read
// while nothing touches it, is read as it stands.
TEST(Dateilesen, AenderungWaehrendDesLesens) {
  const fs::path ordner = fs::path(testing::TempDir()) / ("dateilesen_aenderung_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  const fs::path datei = ordner / "tellbrix.ini";
  const auto schreiben = [&](const std::string& inhalt) { std::ofstream(datei, std::ios::binary) << inhalt; };
  struct Fall {
    const char* name;
    const char* inhalt;
    std::function<void()> waehrend;  // done during the read
    bool veraendert;
  };
  const Fall faelle[] = {
      {"nothing, no final line break", "[Therapierechner]\r\nKZV=Nordrhein", [] {}, false},
      {"nothing, cut inside a line", "[Therapierechner]\r\nKZV=Sachs", [] {}, false},
      {"nothing, empty", "", [] {}, false},
      {"appended to", "KZV=Nordrhein\r\n", [&] { std::ofstream(datei, std::ios::binary | std::ios::app) << "x"; },
       true},
      {"written anew, as long", "KZV=Nordrhein\r\n", [&] { schreiben("KZV=Westfalen\r\n"); }, true},
      {"emptied", "KZV=Nordrhein\r\n", [&] { schreiben(""); }, true},
      {"a new last-write time", "KZV=Nordrhein\r\n",
       [&] {
         const timespec zeiten[2] = {{UTIME_OMIT, UTIME_OMIT}, {1000000000, 5}};
         ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0), 0);
       },
       true},
      {"its mode changed (the change time)", "KZV=Nordrhein\r\n", [&] { ::chmod(datei.c_str(), 0640); }, true},
  };
  for (const Fall& f : faelle) {
    schreiben(f.inhalt);
    ::chmod(datei.c_str(), 0644);
    plattform::LesezwischenfallSetzen([&](const std::string& pfad) {
      if (fs::path(pfad) == datei) f.waehrend();
    });
    std::string bytes;
    plattform::Lesefehler fehler;
    const bool gelesen = plattform::RegulaereDateiLesen(datei.string(), bytes, fehler);
    plattform::LesezwischenfallSetzen(nullptr);
    EXPECT_TRUE(gelesen) << f.name;
    EXPECT_EQ(fehler.veraendert, f.veraendert) << f.name;
    if (!f.veraendert) {
      EXPECT_EQ(bytes, f.inhalt) << f.name;
    }
  }
  fs::remove_all(ordner);
}

}  // namespace
