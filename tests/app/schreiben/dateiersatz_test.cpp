// The replacement of a file by new bytes: only once every byte is on the
// disk (also when the writer is killed half-way), and the causes a failed
// save is named with.
#include "app/schreiben/schreiben.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <iostream>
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

// The kernel's switch for links in sticky folders open to all
// (fs.protected_symlinks), set for the life of this object and put back as
// it was found at its end. Where it cannot be written (a read-only
// /proc/sys), it stays as it is and Gesetzt() says so.
class LinkSchutz {
 public:
  explicit LinkSchutz(char wert) {
    vorher_ = Lesen();
    if (vorher_ == 0) return;
    gesetzt_ = vorher_ == wert || Schreiben(wert);
  }
  LinkSchutz(const LinkSchutz&) = delete;
  LinkSchutz& operator=(const LinkSchutz&) = delete;
  ~LinkSchutz() {
    if (vorher_ != 0 && Lesen() != vorher_) Schreiben(vorher_);
  }
  bool Gesetzt() const { return gesetzt_; }
  static char Lesen() {
    char wert = 0;
    std::ifstream("/proc/sys/fs/protected_symlinks") >> wert;
    return wert;
  }

 private:
  static bool Schreiben(char wert) {
    std::ofstream datei("/proc/sys/fs/protected_symlinks");
    datei << wert << '\n';
    datei.close();
    return !datei.fail() && Lesen() == wert;
  }
  char vorher_ = 0;
  bool gesetzt_ = false;
};

// A link is followed exactly where the kernel follows it for the same user:
// root writing through a link that another user (nobody) placed in a sticky
// folder open to all (root's) reaches root's private file in another folder
// only where the kernel's fs.protected_symlinks is off; a link of root's
// own there, a link of the folder's owner in its sticky folder, and a link
// in a folder open to all without the sticky bit are followed either way.
// The same holds for the start's repair through the link (a torn file whose
// write was killed, with its journal). Run with the switch as found, and,
// where it can be set, with it on and off (put back afterwards). The wants
// per row are written out for both settings, and checked against the
// kernel's own answer: an open(O_WRONLY) of the link in the test.
TEST_F(Dateiersatz, LinkWirdNurGefolgtWoDerKernFolgt) {
  ALS_ROOT();
  const testhilfe::Nutzer nobody{65534, 65534, {65534}};
  enum class Ordnerart { rootSticky, nobodySticky, offenOhneSticky };
  struct Fall {
    const char* was;
    Ordnerart ordner;
    bool vonNobody;     // the link made by nobody, else by root
    bool mitSchutz;     // followed with fs.protected_symlinks = 1
    bool ohneSchutz;    // followed with fs.protected_symlinks = 0
  };
  const Fall faelle[] = {
      {"nobody's link in root's sticky folder 1777", Ordnerart::rootSticky, true, false, true},
      {"root's link in root's sticky folder 1777", Ordnerart::rootSticky, false, true, true},
      {"nobody's link in nobody's sticky folder 1777", Ordnerart::nobodySticky, true, true, true},
      {"nobody's link in root's folder 0777 without sticky bit", Ordnerart::offenOhneSticky, true, true, true},
  };
  const std::string geheim = "[Befund]\r\n19=f\r\n", neu = "EINGESCHLEUST\r\n";
  std::string alt = "[Befund]\r\n19=f\r\n", halb = "[Befund]\r\n36=k\r\n";
  for (int i = 0; alt.size() < (5u << 16) - 100; ++i) {
    alt += ";Zeile " + std::to_string(i) + "\r\n";
    halb += ";Reihe " + std::to_string(i) + "\r\n";
  }

  std::vector<char> einstellungen{LinkSchutz::Lesen()};
  for (const char w : {'1', '0'})
    if (w != einstellungen.front()) einstellungen.push_back(w);
  int runde = 0;
  for (const char einstellung : einstellungen) {
    ++runde;
    // Everything laid out before the switch is touched.
    struct Aufbau {
      fs::path link, ziel, torn, tornLink;
    };
    std::vector<Aufbau> aufbau;
    int nummer = 0;
    for (const Fall& f : faelle) {
      const fs::path basis = ordner_ / ("runde" + std::to_string(runde)) / std::to_string(++nummer);
      const fs::path privat = basis / "privat", offen = basis / "offen";
      fs::create_directories(privat);
      fs::create_directories(offen);
      ASSERT_EQ(::chmod(basis.c_str(), 0755), 0);
      ASSERT_EQ(::chmod(privat.c_str(), 0700), 0);
      const uid_t besitzer = f.ordner == Ordnerart::nobodySticky ? 65534 : 0;
      ASSERT_EQ(::chown(offen.c_str(), besitzer, besitzer), 0);
      ASSERT_EQ(::chmod(offen.c_str(), f.ordner == Ordnerart::offenOhneSticky ? 0777 : 01777), 0);
      Aufbau a{offen / "u.ini", privat / "geheim.ini", privat / "zerrissen.ini", offen / "z.ini"};
      Schreiben(a.ziel, geheim);
      ASSERT_EQ(::chmod(a.ziel.c_str(), 0600), 0);
      // A file whose write in place (it has a second name) was killed after
      // its second block: torn, with its journal beside it.
      Schreiben(a.torn, alt);
      ASSERT_EQ(::chmod(a.torn.c_str(), 0600), 0);
      fs::create_hard_link(a.torn, privat / "zweit.ini");
      const pid_t schreiber = ::fork();
      if (schreiber == 0) {
        static int schritte = 0;
        SchreibSchrittSetzen([] {
          if (++schritte == 1 + 5 + 5 + 2 + 2) ::raise(SIGKILL);
        });
        DateiAtomarSchreiben(a.torn.string(), halb);
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(schreiber, &status, 0), schreiber);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << f.was;
      const std::string zerrissen = Lesen(a.torn);
      ASSERT_TRUE(zerrissen != alt && zerrissen != halb) << f.was;
      const auto verknuepfen = [&](const fs::path& ziel, const fs::path& link) {
        if (!f.vonNobody) return ::symlink(ziel.c_str(), link.c_str()) == 0 ? std::string("ja") : std::string("nein");
        return testhilfe::ImKind(nobody, 0, [&] {
          return ::symlink(ziel.c_str(), link.c_str()) == 0 ? std::string("ja") : std::string("nein");
        });
      };
      ASSERT_EQ(verknuepfen(a.ziel, a.link), "ja") << f.was;
      ASSERT_EQ(verknuepfen(a.torn, a.tornLink), "ja") << f.was;
      struct stat l {};
      ASSERT_EQ(::lstat(a.link.c_str(), &l), 0);
      ASSERT_EQ(l.st_uid, f.vonNobody ? 65534u : 0u) << f.was;
      aufbau.push_back(a);
    }

    // With the switch set: the kernel's answer, the writer's and the
    // repair's; nothing else while it is set.
    std::vector<bool> kern, geschrieben, repariert;
    std::vector<std::string> ursachen;
    bool gesetzt = false;
    {
      const LinkSchutz schutz(einstellung);
      gesetzt = schutz.Gesetzt();
      for (const Aufbau& a : aufbau) {
        const int fd = ::open(a.link.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        kern.push_back(fd >= 0);
        if (fd >= 0) ::close(fd);
        std::string ursache;
        geschrieben.push_back(DateiAtomarSchreiben(a.link.string(), neu, &ursache));
        ursachen.push_back(ursache);
        repariert.push_back(!UnterbrochenesSchreibenBeheben(a.tornLink.string()).empty());
      }
    }
    EXPECT_EQ(LinkSchutz::Lesen(), einstellungen.front()) << "the switch is put back";
    if (!gesetzt) {
      // Not settable here (a read-only /proc/sys): the setting found was
      // tried against the kernel's answer, this one cannot be.
      std::cout << "fs.protected_symlinks cannot be set to " << einstellung << " here; tried as found ("
                << einstellungen.front() << ") only\n";
      continue;
    }
    for (std::size_t i = 0; i < aufbau.size(); ++i) {
      const Fall& f = faelle[i];
      const Aufbau& a = aufbau[i];
      const bool folgt = einstellung == '1' ? f.mitSchutz : f.ohneSchutz;
      const std::string fall = std::string(f.was) + ", protected_symlinks=" + einstellung;
      // The premise: the kernel follows the link exactly where the row says.
      EXPECT_EQ(kern[i], folgt) << fall;
      EXPECT_EQ(geschrieben[i], folgt) << fall;
      EXPECT_EQ(ursachen[i], folgt ? "" : "ist schreibgeschützt") << fall;
      EXPECT_EQ(Lesen(a.ziel), folgt ? neu : geheim) << fall;
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(a.link))) << fall;
      EXPECT_EQ(Eintraege(a.ziel.parent_path()),
                folgt ? (std::vector<std::string>{"geheim.ini", "zerrissen.ini", "zweit.ini"})
                      : (std::vector<std::string>{".zerrissen.ini.journal", "geheim.ini", "zerrissen.ini", "zweit.ini"}))
          << fall;
      EXPECT_EQ(repariert[i], folgt) << fall;
      // Put back whole where followed, else still torn (its text too long
      // to show).
      EXPECT_EQ(Lesen(a.torn) == alt, folgt) << fall;
      EXPECT_EQ(Eintraege(a.link.parent_path()), (std::vector<std::string>{"u.ini", "z.ini"})) << fall;
    }
  }
}

}  // namespace
