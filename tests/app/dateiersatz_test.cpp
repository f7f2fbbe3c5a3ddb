// The replacement of a file by new bytes: only once every byte is on the
// disk (also when the writer is killed half-way), and the causes a failed
// save is named with.
#include "app/dateiersatz.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/uebergabedatei.h"
#include "tests/app/dateigrenze.h"
#include "tests/app/uebergabebytes.h"
#include "tests/app/testordner.h"

namespace fs = std::filesystem;
using testhilfe::Lesen;
using testhilfe::Schreiben;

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

  fs::path ordner_;
};

void Abbrechen() { raise(SIGKILL); }

// A text of several blocks.
std::string GrosserText() {
  std::string gross = "[Befund]\r\n";
  for (int i = 0; i < 20000; ++i) gross += "Schluessel" + std::to_string(i) + "=Wert\r\n";
  return gross;
}

// The text written to `datei` by a writer killed after its first block;
// true when it was killed so.
bool AbgebrochenSchreiben(const fs::path& datei, const std::string& text) {
  const pid_t kind = fork();
  if (kind < 0) return false;
  if (kind == 0) {
    SchreibSchrittSetzen(Abbrechen);
    DateiAtomarSchreiben(datei.string(), text);
    _exit(0);
  }
  int status = 0;
  return waitpid(kind, &status, 0) == kind && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(Dateiersatz, AbgebrochenerSchreiberLaesstAlteDateiGanz) {
  const fs::path datei = ordner_ / "fall.ini";
  const std::string alt = "[Befund]\r\n19=f\r\n";
  Schreiben(datei, alt);
  const std::string gross = GrosserText();
  ASSERT_TRUE(AbgebrochenSchreiben(datei, gross));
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

using testhilfe::ImKind;
using testhilfe::GruppenNummer;
using testhilfe::Nutzer;
using testhilfe::NutzerNummer;

// A saved file keeps its owner, group, mode and every name it has, whoever
// saves it: root gives the new file the old one's owner and group; a member
// of the file's group who cannot (another user's file in a group folder)
// writes it in place, as does anyone for a file with a second name. The
// wants per row written out: the answer and its cause, then owner, group,
// mode, number of names, what every name holds, whether it is still the
// same file (written in place), and the folder's entries afterwards
// (nothing left beside it).
TEST_F(Dateiersatz, BesitzerRechteUndNamenBleiben) {
  ALS_ROOT();
  const uid_t nobody = NutzerNummer("nobody"), daemon = NutzerNummer("daemon");
  const gid_t nogroup = GruppenNummer("nogroup"), staff = GruppenNummer("staff");
  ASSERT_NE(nobody, static_cast<uid_t>(-1));
  ASSERT_NE(daemon, static_cast<uid_t>(-1));
  ASSERT_NE(nogroup, static_cast<gid_t>(-1));
  ASSERT_NE(staff, static_cast<gid_t>(-1));
  // Another member of the group: a user of its own, in staff.
  const Nutzer mitglied{4711, 4711, {staff}};
  const std::string neu = "[Befund]\r\n3=kw\r\n";
  struct Fall {
    const char* name;
    bool gruppenordner;  // root:staff 2775, else root:root 0755
    uid_t uid;
    gid_t gid;
    mode_t modus;
    bool zweiterName;  // a hard link "zweit.ini" beside it
    bool alsMitglied;
    rlim_t grenze;     // the writer's file size limit, 0 none
    bool gespeichert;
    const char* ursache;
    uid_t uidDanach;
    gid_t gidDanach;
    mode_t modusDanach;
    nlink_t namenDanach;
    bool gleicheDatei;  // the same inode afterwards (written in place)
    const char* inhalt;  // what every name holds afterwards
  };
  const Fall faelle[] = {
      {"nobody 600, root", false, nobody, nogroup, 0600, false, false, 0, true, "", nobody, nogroup, 0600, 1, false,
       "neu"},
      {"daemon 660 im Gruppenordner, root", true, daemon, staff, 0660, false, false, 0, true, "", daemon, staff, 0660, 1,
       false, "neu"},
      {"daemon 660 im Gruppenordner, Mitglied", true, daemon, staff, 0660, false, true, 0, true, "", daemon, staff, 0660,
       1, true, "neu"},
      {"eigene 640 im Gruppenordner, Mitglied", true, 4711, staff, 0640, false, true, 0, true, "", 4711, staff, 0640, 1,
       false, "neu"},
      {"daemon 640 im Gruppenordner, Mitglied", true, daemon, staff, 0640, false, true, 0, false, "ist schreibgeschützt",
       daemon, staff, 0640, 1, true, "alt"},
      {"nobody 644 mit zweitem Namen, root", false, nobody, nogroup, 0644, true, false, 0, true, "", nobody, nogroup,
       0644, 2, true, "neu"},
      {"daemon 660 mit zweitem Namen, Mitglied", true, daemon, staff, 0660, true, true, 0, true, "", daemon, staff, 0660,
       2, true, "neu"},
      // In place, and the write stops short: the old bytes are put back.
      {"zweiter Name, Datei zu groß", false, nobody, nogroup, 0600, true, false, 15, false,
       "kann nicht gespeichert werden: der Datenträger ist voll", nobody, nogroup, 0600, 2, true, "alt"},
      {"daemon 660 im Gruppenordner, Mitglied, Datei zu groß", true, daemon, staff, 0660, false, true, 15, false,
       "kann nicht gespeichert werden: der Datenträger ist voll", daemon, staff, 0660, 1, true, "alt"},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    const fs::path ordner = ordner_ / std::to_string(++nummer);
    fs::create_directory(ordner);
    ASSERT_EQ(::chown(ordner.c_str(), 0, f.gruppenordner ? staff : 0), 0);
    ASSERT_EQ(::chmod(ordner.c_str(), f.gruppenordner ? 02775 : 0755), 0);
    const fs::path datei = ordner / "fall.ini";
    const std::string alt = "[Befund]\r\n3=k\r\n";
    Schreiben(datei, alt);
    ASSERT_EQ(::chown(datei.c_str(), f.uid, f.gid), 0) << f.name;
    ASSERT_EQ(::chmod(datei.c_str(), f.modus), 0) << f.name;
    if (f.zweiterName) fs::create_hard_link(datei, ordner / "zweit.ini");
    struct stat vorher {};
    ASSERT_EQ(::stat(datei.c_str(), &vorher), 0);

    const std::string antwort = ImKind(f.alsMitglied ? std::optional<Nutzer>(mitglied) : std::nullopt, f.grenze, [&] {
      std::string ursache = "vorher";
      const bool gespeichert = DateiAtomarSchreiben(datei.string(), neu, &ursache);
      return std::string(gespeichert ? "ja:" : "nein:") + ursache;
    });
    EXPECT_EQ(antwort, std::string(f.gespeichert ? "ja:" : "nein:") + f.ursache) << f.name;

    struct stat danach {};
    ASSERT_EQ(::stat(datei.c_str(), &danach), 0) << f.name;
    EXPECT_EQ(danach.st_uid, f.uidDanach) << f.name;
    EXPECT_EQ(danach.st_gid, f.gidDanach) << f.name;
    EXPECT_EQ(danach.st_mode & 07777, f.modusDanach) << f.name;
    EXPECT_EQ(danach.st_nlink, f.namenDanach) << f.name;
    if (f.gleicheDatei) {
      EXPECT_EQ(danach.st_ino, vorher.st_ino) << f.name;
    }
    const std::string inhalt = std::string(f.inhalt) == "neu" ? neu : alt;
    EXPECT_EQ(Lesen(datei), inhalt) << f.name;
    std::vector<std::string> eintraege{"fall.ini"};
    if (f.zweiterName) {
      EXPECT_EQ(Lesen(ordner / "zweit.ini"), inhalt) << f.name;
      eintraege.push_back("zweit.ini");
    }
    EXPECT_EQ(Eintraege(ordner), eintraege) << f.name;
  }
}

}  // namespace
