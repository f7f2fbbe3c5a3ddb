// The replacement of a file by new bytes: only once every byte is on the
// disk (also when the writer is killed half-way), and the causes a failed
// save is named with.
#include "app/dateiersatz.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/uebergabedatei.h"
#include "tests/app/testordner.h"

namespace fs = std::filesystem;

namespace {

class Dateiersatz : public ::testing::Test {
 protected:
  void SetUp() override {
    SchreibSchrittSetzen(nullptr);
    ordner_ = EigenerTestordner();
  }
  void TearDown() override {
    SchreibSchrittSetzen(nullptr);
    fs::remove_all(ordner_);
  }
  std::string Lesen(const fs::path& pfad) {
    std::string text;
    EXPECT_TRUE(UebergabeDateiLesen(pfad.string(), text)) << pfad;
    return text;
  }
  void Schreiben(const fs::path& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

  fs::path ordner_;
};

void Abbrechen() { raise(SIGKILL); }

TEST_F(Dateiersatz, AbgebrochenerSchreiberLaesstAlteDateiGanz) {
  const fs::path datei = ordner_ / "fall.ini";
  const std::string alt = "[Befund]\r\n19=f\r\n";
  Schreiben(datei, alt);
  // A text of several blocks; the writer is killed after the first.
  std::string gross = "[Befund]\r\n";
  for (int i = 0; i < 20000; ++i) gross += "Schluessel" + std::to_string(i) + "=Wert\r\n";
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    SchreibSchrittSetzen(Abbrechen);
    DateiAtomarSchreiben(datei.string(), gross);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(Lesen(datei), alt);

  // Uninterrupted, the new text replaces the old one whole.
  ASSERT_TRUE(DateiAtomarSchreiben(datei.string(), gross));
  EXPECT_EQ(Lesen(datei), gross);
}

// A save that fails names its cause, and nothing is left in the folder.
TEST_F(Dateiersatz, SchreibfehlerNenntUrsache) {
  fs::create_directory(ordner_ / "ordner");
  ASSERT_EQ(mkfifo((ordner_ / "fifo").c_str(), 0600), 0);
  Schreiben(ordner_ / "datei", "x");
  struct Fall {
    fs::path pfad;
    std::string ursache;
  };
  const Fall faelle[] = {
      {ordner_ / "ordner", "ist ein Ordner"},
      {ordner_ / "fifo", "ist keine gewöhnliche Datei"},
      {ordner_ / "datei" / "aus.ini", "kann nicht angelegt werden: „" + (ordner_ / "datei").string() + "“ ist kein Ordner"},
      {ordner_ / "datei" / "tief" / "aus.ini",
       "kann nicht angelegt werden: „" + (ordner_ / "datei").string() + "“ ist kein Ordner"},
  };
  for (const Fall& f : faelle) {
    std::string ursache;
    EXPECT_FALSE(DateiAtomarSchreiben(f.pfad.string(), "neu", &ursache)) << f.pfad;
    EXPECT_EQ(ursache, f.ursache) << f.pfad;
  }
  std::string ursache = "vorher";
  EXPECT_FALSE(DateiAtomarSchreiben(std::string("a\0b", 3), "neu", &ursache));
  EXPECT_EQ(ursache, "ist kein gültiger Dateiname");
  EXPECT_TRUE(DateiAtomarSchreiben((ordner_ / "neu" / "aus.ini").string(), "neu", &ursache));
  EXPECT_EQ(ursache, "");
  EXPECT_EQ(Lesen(ordner_ / "datei"), "x");
  int eintraege = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner_)) ++eintraege;
  EXPECT_EQ(eintraege, 4);  // ordner, fifo, datei, neu

  // The causes the system reports.
  const std::pair<int, const char*> nummern[] = {
      {EACCES, "ist schreibgeschützt"},
      {EPERM, "ist schreibgeschützt"},
      {EROFS, "liegt auf einem schreibgeschützten Datenträger"},
      {EISDIR, "ist ein Ordner"},
      {ENOSPC, "kann nicht gespeichert werden: der Datenträger ist voll"},
  };
  for (const auto& [nummer, text] : nummern) EXPECT_EQ(SchreibfehlerUrsache(nummer), text) << nummer;
  EXPECT_TRUE(SchreibfehlerUrsache(EIO).starts_with("kann nicht gespeichert werden (")) << SchreibfehlerUrsache(EIO);
}

}  // namespace
