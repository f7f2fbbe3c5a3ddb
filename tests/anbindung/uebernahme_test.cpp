// One poll of the result file: take-over by rename, the copy of the last
// result deleted first, a failed rename tried again later, a result file or
// a copy's name that can never serve reported.

#include "anbindung/uebernahme.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/dateigrenze.h"

namespace {

class UebernahmeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = std::filesystem::temp_directory_path().string() + "/uebernahme_XXXXXX";
    ordner_ = mkdtemp(muster.data());
    aus_ = ordner_ + "/ANBINDUNG.AUS";
    tmp_ = ordner_ + "/ANBINDUNG.TMP";
  }
  void TearDown() override {
    std::error_code fehler;
    std::filesystem::remove_all(ordner_, fehler);
  }
  static void Schreiben(const std::string& pfad, const std::string& text) {
    std::ofstream(pfad, std::ios::binary) << text;
  }
  std::string ordner_, aus_, tmp_;
};

}  // namespace

TEST_F(UebernahmeTest, OhneErgebnisNichts) {
  const Uebernahme u = ErgebnisUebernehmen(aus_, tmp_);
  EXPECT_EQ(u.stand, Uebernahmestand::keine);
  EXPECT_TRUE(u.text.empty());
}

TEST_F(UebernahmeTest, ErgebnisWirdUmbenanntUndGelesen) {
  Schreiben(aus_, "[Befund]\r\n11=f\xE4\r\n");
  const Uebernahme u = ErgebnisUebernehmen(aus_, tmp_);
  EXPECT_EQ(u.stand, Uebernahmestand::uebernommen);
  EXPECT_EQ(u.text, "[Befund]\r\n11=f\xE4\r\n");
  EXPECT_FALSE(std::filesystem::exists(aus_));
  EXPECT_TRUE(std::filesystem::exists(tmp_));
}

TEST_F(UebernahmeTest, AlteKopieWirdZuerstGeloescht) {
  Schreiben(tmp_, "alt");
  EXPECT_EQ(ErgebnisUebernehmen(aus_, tmp_).stand, Uebernahmestand::keine);
  EXPECT_FALSE(std::filesystem::exists(tmp_));
  Schreiben(tmp_, "alt");
  Schreiben(aus_, "neu");
  const Uebernahme u = ErgebnisUebernehmen(aus_, tmp_);
  EXPECT_EQ(u.stand, Uebernahmestand::uebernommen);
  EXPECT_EQ(u.text, "neu");
}

TEST_F(UebernahmeTest, EinOrdnerAnStelleDerKopieBeendetDieAbfrage) {
  // A non-empty folder in the copy's place can be neither deleted nor
  // replaced: no result can ever be taken over, and the result stays.
  std::filesystem::create_directories(tmp_ + "/inhalt");
  Schreiben(aus_, "ergebnis");
  const Uebernahme u = ErgebnisUebernehmen(aus_, tmp_);
  EXPECT_EQ(u.stand, Uebernahmestand::unbrauchbar);
  EXPECT_EQ(u.fehler, tmp_ + " ist ein Ordner, der nicht leer ist");
  EXPECT_TRUE(std::filesystem::exists(aus_));
  std::filesystem::remove_all(tmp_);
  EXPECT_EQ(ErgebnisUebernehmen(aus_, tmp_).stand, Uebernahmestand::uebernommen);
  // An empty folder there is deleted like a copy.
  std::filesystem::remove(tmp_);
  std::filesystem::create_directory(tmp_);
  EXPECT_EQ(ErgebnisUebernehmen(aus_, tmp_).stand, Uebernahmestand::keine);
  EXPECT_FALSE(std::filesystem::exists(tmp_));
}

// What the folder's rights forbid for good ends the polling, for the user
// nobody (a child that gives up root): another user's copy in a shared
// folder (1777, the sticky bit forbids replacing it) or in a folder nobody
// may not write, and a rename such a folder forbids. The result stays as it
// was, and so does the other user's copy. In a shared folder nobody's own
// copy goes and the result is taken over, its copy nobody's alone (0600,
// whatever mode the main program's umask gave the result).
TEST_F(UebernahmeTest, RechteDesOrdnersBeendenDieAbfrage) {
  constexpr uid_t kNobody = 65534;
  struct Fall {
    const char* was;
    mode_t ordner;    // the folder's mode; root's
    uid_t kopie;      // the owner of a copy lying there; -1: none
    Uebernahmestand stand;
    const char* fehler;  // "%AUS", "%TMP" the paths
  };
  const uid_t keine = static_cast<uid_t>(-1);
  const Fall faelle[] = {
      {"shared folder, root's copy", 01777, 0, Uebernahmestand::unbrauchbar,
       "%TMP gehört einem anderen Benutzer (Benutzerkennung 0) und lässt sich nicht ersetzen"},
      {"root's folder, root's copy", 0755, 0, Uebernahmestand::unbrauchbar,
       "%TMP gehört einem anderen Benutzer (Benutzerkennung 0) und lässt sich nicht ersetzen"},
      {"root's folder, no copy", 0755, keine, Uebernahmestand::unbrauchbar,
       "%AUS lässt sich nicht in %TMP umbenennen - Rechteproblem?"},
      {"shared folder, nobody's copy", 01777, kNobody, Uebernahmestand::uebernommen, ""},
      {"shared folder, no copy", 01777, keine, Uebernahmestand::uebernommen, ""},
  };
  ::chmod(ordner_.c_str(), 0755);
  int nummer = 0;
  for (const Fall& f : faelle) {
    const std::string ordner = ordner_ + "/fall" + std::to_string(++nummer);
    std::filesystem::create_directories(ordner);
    ::chmod(ordner.c_str(), f.ordner);
    const std::string aus = ordner + "/ANBINDUNG.AUS", tmp = ordner + "/ANBINDUNG.TMP";
    Schreiben(aus, "[Festzuschuss]\r\n1.1=11;1\r\n");
    ::chmod(aus.c_str(), 0644);
    ::chown(aus.c_str(), kNobody, kNobody);
    if (f.kopie != keine) {
      Schreiben(tmp, "Kopie");
      ::chmod(tmp.c_str(), 0600);
      ::chown(tmp.c_str(), f.kopie, f.kopie);
    }
    const std::string antwort =
        testhilfe::ImKind(testhilfe::Nutzer{kNobody, kNobody, {}}, 0, [&aus, &tmp] {
          const Uebernahme u = ErgebnisUebernehmen(aus, tmp);
          return std::to_string(static_cast<int>(u.stand)) + "|" + u.fehler;
        });
    std::string fehler = f.fehler;
    for (const auto& [marke, pfad] : {std::pair<std::string, std::string>{"%AUS", aus}, {"%TMP", tmp}})
      for (std::size_t pos; (pos = fehler.find(marke)) != std::string::npos;) fehler.replace(pos, marke.size(), pfad);
    EXPECT_EQ(antwort, std::to_string(static_cast<int>(f.stand)) + "|" + fehler) << f.was;
    struct stat info {};
    if (f.stand == Uebernahmestand::uebernommen) {
      EXPECT_FALSE(std::filesystem::exists(aus)) << f.was;
      ASSERT_EQ(::stat(tmp.c_str(), &info), 0) << f.was;
      EXPECT_EQ(info.st_mode & 07777, 0600u) << f.was;
      EXPECT_EQ(info.st_uid, kNobody) << f.was;
    } else {
      EXPECT_TRUE(std::filesystem::exists(aus)) << f.was;
      if (f.kopie != keine) {
        std::ifstream kopie(tmp, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kopie), std::istreambuf_iterator<char>()), "Kopie")
            << f.was;
      }
    }
  }
}

// Only a file is a result; anything else in its place is never written by
// the main program and ends the polling, left as it is.
TEST_F(UebernahmeTest, NurEineDateiIstEinErgebnis) {
  struct Fall {
    const char* was;
    void (*anlegen)(const std::string& pfad);
    const char* grund;
  };
  const Fall faelle[] = {
      {"Ordner", [](const std::string& p) { std::filesystem::create_directory(p); }, " ist ein Ordner"},
      {"Pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, " ist eine Pipe"},
      {"Verweis ins Leere", [](const std::string& p) { std::filesystem::create_symlink(p + ".fehlt", p); },
       " ist ein Verweis ins Leere"},
  };
  for (const Fall& f : faelle) {
    f.anlegen(aus_);
    const Uebernahme u = ErgebnisUebernehmen(aus_, tmp_);
    EXPECT_EQ(u.stand, Uebernahmestand::unbrauchbar) << f.was;
    EXPECT_EQ(u.fehler, aus_ + f.grund) << f.was;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aus_))) << f.was;
    std::filesystem::remove(aus_);
  }
  EXPECT_EQ(ErgebnisUebernehmen("", tmp_).stand, Uebernahmestand::keine);
  EXPECT_EQ(ErgebnisUebernehmen(aus_, "").stand, Uebernahmestand::keine);
}

// An older result is set aside under the first free name; names kept
// already are never replaced.
TEST_F(UebernahmeTest, AltesErgebnisUnterFreiemNamen) {
  struct Fall {
    std::vector<std::string> vorhanden;  // older results kept already
    std::string erwartet;
  };
  const Fall faelle[] = {
      {{}, "ANBINDUNG-ALT.AUS"},
      {{"ANBINDUNG-ALT.AUS"}, "ANBINDUNG-ALT-2.AUS"},
      {{"ANBINDUNG-ALT.AUS", "ANBINDUNG-ALT-2.AUS"}, "ANBINDUNG-ALT-3.AUS"},
      {{"ANBINDUNG-ALT-2.AUS"}, "ANBINDUNG-ALT.AUS"},
  };
  for (const Fall& f : faelle) {
    std::filesystem::remove_all(ordner_);
    std::filesystem::create_directories(ordner_);
    for (const std::string& name : f.vorhanden) Schreiben(ordner_ + "/" + name, "fr\xFCher " + name);
    Schreiben(aus_, "neu");
    const Beiseitelegung b = AltesErgebnisBeiseitelegen(aus_);
    EXPECT_EQ(b.stand, Beiseitestand::beiseitegelegt) << f.erwartet;
    EXPECT_EQ(b.pfad, ordner_ + "/" + f.erwartet) << f.erwartet;
    EXPECT_FALSE(std::filesystem::exists(aus_)) << f.erwartet;
    std::ifstream kopie(ordner_ + "/" + f.erwartet, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kopie), std::istreambuf_iterator<char>()), "neu")
        << f.erwartet;
    for (const std::string& name : f.vorhanden) {
      std::ifstream alt(ordner_ + "/" + name, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(alt), std::istreambuf_iterator<char>()),
                "fr\xFCher " + name)
          << f.erwartet;
    }
  }
}

TEST_F(UebernahmeTest, OhneErgebnisNichtsBeiseite) {
  EXPECT_EQ(AltesErgebnisBeiseitelegen(aus_).stand, Beiseitestand::keins);
  EXPECT_EQ(AltesErgebnisBeiseitelegen("").stand, Beiseitestand::keins);
  // A folder in the result file's place is no result.
  std::filesystem::create_directories(aus_);
  EXPECT_EQ(AltesErgebnisBeiseitelegen(aus_).stand, Beiseitestand::keins);
  EXPECT_TRUE(std::filesystem::is_directory(aus_));
}
