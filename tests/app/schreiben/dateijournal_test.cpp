// A practice's file written by DateiAtomarSchreiben, killed or signalled at
// every boundary of the write, and the next start's recovery: the file is
// the old case or the new one whole under every name, no copy of it is
// readable by anyone who cannot read the file, and whatever grants access
// to it (owner, group, mode, ACL, extended attributes, names) stays. The
// tests set owners and users and run as root, as CI runs them.
#include "app/schreiben/schreiben.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/uebergabedatei.h"
#include "engine/foundation/pruefsumme.h"
#include "tests/app/dateigrenze.h"
#include "tests/app/testordner.h"

namespace fs = std::filesystem;
using testhilfe::ImKind;
using testhilfe::GruppenNummer;
using testhilfe::Nutzer;
using testhilfe::NutzerNummer;

namespace {

// AddressSanitizer keeps its shadow memory in terabytes of address space, so
// under it no process can live with a limit on its address space: there the
// start runs without one, and the plain build checks that a huge journal is
// never read whole.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAdressgrenzeMoeglich = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAdressgrenzeMoeglich = false;
#else
constexpr bool kAdressgrenzeMoeglich = true;
#endif
#else
constexpr bool kAdressgrenzeMoeglich = true;
#endif

std::string Roh(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void RohSchreiben(const fs::path& pfad, const std::string& bytes) { std::ofstream(pfad, std::ios::binary) << bytes; }

// Exactly `groesse` bytes of INI lines, each line's value marked with
// `zeichen`, so that old and new bytes differ at every line.
std::string Text(char zeichen, std::size_t groesse) {
  std::string text = "[Befund]\r\n";
  for (int i = 0; text.size() < groesse; ++i) text += "Schluessel" + std::to_string(i) + "=Wert" + zeichen + "\r\n";
  text.resize(groesse);
  return text;
}

// The file's ACL as getfacl writes it on one line (names of users).
std::string Acl(const fs::path& pfad) {
  acl_t acl = acl_get_file(pfad.c_str(), ACL_TYPE_ACCESS);
  if (acl == nullptr) return "keine ACL";
  char* text = acl_to_any_text(acl, nullptr, ',', 0);
  std::string ergebnis = text != nullptr ? text : "unlesbar";
  acl_free(text);
  acl_free(acl);
  return ergebnis;
}

bool AclSetzen(const fs::path& pfad, const char* text, acl_type_t art = ACL_TYPE_ACCESS) {
  acl_t acl = acl_from_text(text);
  if (acl == nullptr) return false;
  const bool gesetzt = acl_set_file(pfad.c_str(), art, acl) == 0;
  acl_free(acl);
  return gesetzt;
}

std::string Attribut(const fs::path& pfad, const char* name) {
  char wert[256];
  const ssize_t n = ::getxattr(pfad.c_str(), name, wert, sizeof wert);
  return n < 0 ? std::string("fehlt") : std::string(wert, static_cast<std::size_t>(n));
}

// Whether `nutzer` can open the file for reading.
bool LesbarFuer(const Nutzer& nutzer, const fs::path& pfad) {
  return ImKind(nutzer, 0, [&] {
           const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
           if (fd < 0) return std::string("nein");
           ::close(fd);
           return std::string("ja");
         }) == "ja";
}

// The boundaries a writer child passes; at `gTodBei` it is killed with
// `gSignal` (sent to the whole process, as `kill` does).
int gGrenze = 0;
int gTodBei = 0;
int gSignal = SIGKILL;
void Zaehlen() {
  if (++gGrenze == gTodBei) ::kill(::getpid(), gSignal);
}

// How a writer child that is signalled at boundary `todBei` ended: the
// signal that ended it, or 0 for a normal end (its answer in `gespeichert`).
int SchreiberImKind(const fs::path& datei, const std::string& bytes, int todBei, int signal, bool* gespeichert = nullptr) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    gGrenze = 0;
    gTodBei = todBei;
    gSignal = signal;
    SchreibSchrittSetzen(Zaehlen);
    const bool ja = DateiAtomarSchreiben(datei.string(), bytes);
    ::_exit(ja ? 0 : 1);
  }
  int status = 0;
  if (kind < 0 || ::waitpid(kind, &status, 0) != kind) return -1;
  if (gespeichert != nullptr) *gespeichert = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

class Dateijournal : public MitEigenemOrdner {
 protected:
  // The per-user data folder of the test's users (the writers' records of
  // open journals) beside the test's folder, removed with it.
  void SetUp() override {
    MitEigenemOrdner::SetUp();
    daten_ = ordner_.string() + ".daten";
    fs::remove_all(daten_);
    ::setenv("XDG_DATA_HOME", daten_.c_str(), 1);
    SchreibSchrittSetzen(nullptr);
    LeseWarteSetzen(nullptr);
  }
  void TearDown() override {
    SchreibSchrittSetzen(nullptr);
    LeseWarteSetzen(nullptr);
    MitEigenemOrdner::TearDown();
    fs::remove_all(daten_);
  }
  fs::path daten_;
};

// A writer killed (SIGKILL) at every boundary of its write of a file of
// several blocks, of nobody:nogroup with an ACL granting daemon read and an
// attribute, on both roads, then the next start (by the file's other name
// where it has one). Block size 64 KiB: the old file 1 MiB (16 blocks),
// the new one 1.5 MiB (24 blocks). The boundaries counted by hand:
// - in place (a second name): the journal's header (1), its 16 blocks of
//   old bytes (2-17) and 24 blocks of new ones (18-41), its sync (42), the
//   folder's sync (43); the file's 24 blocks (44-67), its sync (68); the
//   journal's removal (69). The journal is whole from the kill after its
//   last block (41) on; until the file's first block (44) the start finds
//   the file unchanged and says so, from there on it says it put the old
//   bytes back; until the journal is gone (69) the start finds the old
//   file, after it the new one.
// - the rename road (one name): the new file's 24 blocks (1-24), its sync
//   (25), the rename (26). Until the rename the start finds the old file,
//   and removes the new one's remains; from it on the new file.
// Every leftover copy (journal or new file) has the file's owner, group,
// mode and ACL: nobody (the owner) and daemon (the ACL) may read it, a
// member of nogroup (group::---) and another user may not.
TEST_F(Dateijournal, TodAnJederGrenzeLaesstAltOderNeuGanz) {
  ALS_ROOT();
  const uid_t nobody = NutzerNummer("nobody"), daemon = NutzerNummer("daemon");
  const gid_t nogroup = GruppenNummer("nogroup");
  ASSERT_NE(nobody, static_cast<uid_t>(-1));
  ASSERT_NE(daemon, static_cast<uid_t>(-1));
  ASSERT_NE(nogroup, static_cast<gid_t>(-1));
  const Nutzer alsNobody{nobody, nogroup, {nogroup}};
  const Nutzer alsDaemon{daemon, GruppenNummer("daemon"), {}};
  const Nutzer gruppenmitglied{4713, 4713, {nogroup}};
  const Nutzer fremder{4712, 4712, {}};
  const std::string alt = Text('a', 1 << 20), neu = Text('n', 3 << 19);
  const char* const kAcl = "user::rw-,user:daemon:r--,group::---,mask::r--,other::---";

  struct Weg {
    const char* name;
    bool zweiterName;
    int grenzen;        // boundaries of the whole write
    int ganzesJournal;  // first kill after which a whole journal lies there (0: none)
    int ersterBlock;    // first kill after which the file is changed (0: none)
  };
  const Weg wege[] = {{"im Ort", true, 69, 41, 44}, {"Umbenennen", false, 26, 0, 0}};
  for (const Weg& w : wege) {
    const fs::path ordner = ordner_ / (w.zweiterName ? "ort" : "umbenennen");
    fs::create_directory(ordner);
    const fs::path datei = ordner / "u.ini", zweit = ordner / "zweit.ini";
    RohSchreiben(datei, alt);
    ASSERT_EQ(::chown(datei.c_str(), nobody, nogroup), 0);
    ASSERT_TRUE(AclSetzen(datei, kAcl));
    ASSERT_EQ(::setxattr(datei.c_str(), "user.praxis", "1", 1, 0), 0);
    if (w.zweiterName) fs::create_hard_link(datei, zweit);
    const std::vector<std::string> eintraege =
        w.zweiterName ? std::vector<std::string>{"u.ini", "zweit.ini"} : std::vector<std::string>{"u.ini"};
    struct stat vorher {};
    ASSERT_EQ(::stat(datei.c_str(), &vorher), 0);
    ASSERT_EQ(vorher.st_mode & 07777, 0640u);
    const fs::path start = w.zweiterName ? zweit : datei;

    for (int tod = 1; tod <= w.grenzen + 1; ++tod) {
      const std::string fall = std::string(w.name) + ", Tod an Grenze " + std::to_string(tod);
      bool gespeichert = false;
      const int ende = SchreiberImKind(datei, neu, tod, SIGKILL, &gespeichert);
      ASSERT_EQ(ende, tod <= w.grenzen ? SIGKILL : 0) << fall;
      if (tod > w.grenzen) {
        EXPECT_TRUE(gespeichert) << fall;
      }

      // What a kill left beside the file: closed as the file is.
      for (const std::string& name : Eintraege(ordner)) {
        if (name == "u.ini" || name == "zweit.ini") continue;
        const fs::path kopie = ordner / name;
        struct stat s {};
        ASSERT_EQ(::stat(kopie.c_str(), &s), 0) << fall << " " << name;
        EXPECT_EQ(s.st_uid, nobody) << fall << " " << name;
        EXPECT_EQ(s.st_gid, nogroup) << fall << " " << name;
        EXPECT_EQ(s.st_mode & 07777, 0640u) << fall << " " << name;
        EXPECT_EQ(Acl(kopie), Acl(datei)) << fall << " " << name;
        if (tod % 8 == 1 || tod == w.ganzesJournal) {
          EXPECT_TRUE(LesbarFuer(alsNobody, kopie)) << fall << " " << name;
          EXPECT_TRUE(LesbarFuer(alsDaemon, kopie)) << fall << " " << name;
          EXPECT_FALSE(LesbarFuer(gruppenmitglied, kopie)) << fall << " " << name;
          EXPECT_FALSE(LesbarFuer(fremder, kopie)) << fall << " " << name;
        }
      }

      // The next start.
      const std::vector<Wiederherstellung> gefunden = UnterbrochenesSchreibenBeheben(start.string());
      const bool altBleibt = tod < w.grenzen;
      const bool gemeldet = w.ganzesJournal != 0 && tod >= w.ganzesJournal && tod < w.grenzen;
      ASSERT_EQ(gefunden.size(), gemeldet ? 1u : 0u) << fall;
      if (gemeldet) {
        EXPECT_TRUE(gefunden[0].gelungen) << fall;
        EXPECT_EQ(gefunden[0].text,
                  "Das Speichern von „" + start.string() +
                      (tod >= w.ersterBlock ? "“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt."
                                            : "“ wurde unterbrochen, bevor sich die Datei änderte; sie ist unverändert."))
            << fall;
      }
      EXPECT_EQ(Eintraege(ordner), eintraege) << fall;
      const std::string inhalt = Roh(datei);
      EXPECT_TRUE(inhalt == (altBleibt ? alt : neu))
          << fall << ": " << inhalt.size() << " bytes, " << (inhalt == alt ? "alt" : inhalt == neu ? "neu" : "zerrissen");
      if (w.zweiterName) {
        EXPECT_TRUE(Roh(zweit) == inhalt) << fall;
      }
      struct stat danach {};
      ASSERT_EQ(::stat(datei.c_str(), &danach), 0) << fall;
      EXPECT_EQ(danach.st_uid, nobody) << fall;
      EXPECT_EQ(danach.st_gid, nogroup) << fall;
      EXPECT_EQ(danach.st_mode & 07777, 0640u) << fall;
      EXPECT_EQ(danach.st_nlink, w.zweiterName ? 2u : 1u) << fall;
      EXPECT_EQ(Acl(datei), "user::rw-,user:daemon:r--,group::---,mask::r--,other::---") << fall;
      EXPECT_EQ(Attribut(datei, "user.praxis"), "1") << fall;
      if (w.zweiterName) {
        EXPECT_EQ(danach.st_ino, vorher.st_ino) << fall;
      }
      if (!altBleibt) RohSchreiben(datei, alt);  // the old case again for the next kill (same file)
      if (HasFatalFailure()) return;
    }
  }
}

// A writer that stands in the middle of writing a file in place (4 MiB, the
// writer standing after its 160th boundary: after the journal's 131, inside
// the file's 64 blocks) is left alone by a start (its journal is held: not
// one of a killed writer), and a reader of these programs that comes then
// waits and gets the new text whole once the writer goes on.
TEST_F(Dateijournal, LaufenderSchreiberBleibtUnberuehrt) {
  const fs::path datei = ordner_ / "u.ini";
  const std::string alt = Text('a', 4 << 20), neu = Text('n', 4 << 20);
  RohSchreiben(datei, alt);
  fs::create_hard_link(datei, ordner_ / "zweit.ini");
  int steht[2], weiter[2], wartet[2];
  ASSERT_EQ(::pipe(steht), 0);
  ASSERT_EQ(::pipe(weiter), 0);
  ASSERT_EQ(::pipe(wartet), 0);
  const pid_t schreiber = ::fork();
  if (schreiber == 0) {
    for (int fd : {steht[0], weiter[1], wartet[0], wartet[1]}) ::close(fd);
    static int rohrSteht = steht[1], rohrWeiter = weiter[0];
    SchreibSchrittSetzen([] {
      if (++gGrenze != 160) return;
      char c = 's';
      (void)!::write(rohrSteht, &c, 1);
      (void)!::read(rohrWeiter, &c, 1);
    });
    ::_exit(DateiAtomarSchreiben(datei.string(), neu) ? 0 : 1);
  }
  ::close(steht[1]);
  ::close(weiter[0]);
  // However the test ends, the writer goes on and is waited for.
  const struct Weiter {
    int fd;
    pid_t kind;
    ~Weiter() {
      if (::close(fd) == 0) ::waitpid(kind, nullptr, 0);
    }
  } weiterGuard{weiter[1], schreiber};
  char c = 0;
  ASSERT_EQ(::read(steht[0], &c, 1), 1);  // the writer stands in the middle of the file
  EXPECT_TRUE(UnterbrochenesSchreibenBeheben(datei.string()).empty());
  EXPECT_TRUE(UnterbrochenesSchreibenImOrdnerBeheben(ordner_.string()).empty());
  EXPECT_EQ(Eintraege(ordner_), (std::vector<std::string>{".u.ini.journal", "u.ini", "zweit.ini"}));

  const pid_t leser = ::fork();
  if (leser == 0) {
    ::close(wartet[0]);
    static int rohrWartet = wartet[1];
    LeseWarteSetzen([] {
      char w = 'w';
      (void)!::write(rohrWartet, &w, 1);
    });
    std::string text, ursache;
    const bool gelesen = UebergabeDateiLesen(datei.string(), text, &ursache);
    ::_exit(!gelesen ? 3 : text == neu ? 0 : text == alt ? 1 : 2);
  }
  ::close(wartet[1]);
  const ssize_t n = ::read(wartet[0], &c, 1);  // the reader waits (or, not waiting, has ended)
  EXPECT_EQ(n, 1) << "der Leser hat nicht gewartet";
  ASSERT_EQ(::write(weiter[1], "w", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(leser, &status, 0), leser);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "0 neu ganz, 1 alt ganz, 2 zerrissen, 3 nicht gelesen";
  ASSERT_EQ(::waitpid(schreiber, &status, 0), schreiber);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {steht[0], wartet[0]}) ::close(fd);
  EXPECT_TRUE(Roh(datei) == neu);
  EXPECT_EQ(Eintraege(ordner_), (std::vector<std::string>{"u.ini", "zweit.ini"}));
}

// A termination request (SIGTERM, SIGINT, SIGHUP) sent to the writer in the
// middle of its write (the new file's 10th block of 24) ends its write in
// the normal road, and only then ends the process: the file holds the new
// bytes whole, nothing is left beside it, on both roads.
TEST_F(Dateijournal, SignalMittenImSchreibenNachDemSchreiben) {
  const std::string alt = Text('a', 1 << 20), neu = Text('n', 3 << 19);
  const int signale[] = {SIGTERM, SIGINT, SIGHUP};
  // In place: the journal's 16 + 24 blocks and 3 more boundaries come first.
  const std::pair<bool, int> wege[] = {{true, 43 + 10}, {false, 10}};
  int nummer = 0;
  for (const auto& [zweiterName, grenze] : wege) {
    for (const int signal : signale) {
      const std::string fall = std::string(zweiterName ? "im Ort, " : "Umbenennen, ") + ::strsignal(signal);
      const fs::path ordner = ordner_ / std::to_string(++nummer);
      fs::create_directory(ordner);
      const fs::path datei = ordner / "u.ini";
      RohSchreiben(datei, alt);
      if (zweiterName) fs::create_hard_link(datei, ordner / "zweit.ini");
      EXPECT_EQ(SchreiberImKind(datei, neu, grenze, signal), signal) << fall;
      EXPECT_TRUE(Roh(datei) == neu) << fall << ": " << (Roh(datei) == alt ? "alt" : "zerrissen");
      EXPECT_EQ(Eintraege(ordner),
                (zweiterName ? std::vector<std::string>{"u.ini", "zweit.ini"} : std::vector<std::string>{"u.ini"}))
          << fall;
    }
  }
}

// A file size limit reached midway (200 KB; the old file 100 KB, the new
// one 300 KB: on the rename road inside the new file, in place inside the
// journal, which holds both) in a process that ignores SIGXFSZ, as both
// programs do from their start on (SchreibsignaleEinrichten), ends the
// write in the error road: the old bytes stay, the cause is named, nothing
// is left, and the writer lives on. Where the process does not ignore it,
// the signal ends the writer midway, and the next start finds the old
// bytes and nothing beside them.
TEST_F(Dateijournal, DateigrenzeFuehrtInDenFehlerweg) {
  const std::string alt = Text('a', 100000), neu = Text('n', 300000);
  int nummer = 0;
  for (const bool zweiterName : {true, false}) {
    for (const bool eingerichtet : {true, false}) {
      const std::string fall = std::string(zweiterName ? "im Ort" : "Umbenennen") + (eingerichtet ? ", eingerichtet" : "");
      const fs::path ordner = ordner_ / std::to_string(++nummer);
      fs::create_directory(ordner);
      const fs::path datei = ordner / "u.ini";
      RohSchreiben(datei, alt);
      if (zweiterName) fs::create_hard_link(datei, ordner / "zweit.ini");
      const std::string antwort = ImKind(
          std::nullopt, 200000,
          [&] {
            if (eingerichtet) SchreibsignaleEinrichten();
            std::string ursache;
            const bool gespeichert = DateiAtomarSchreiben(datei.string(), neu, &ursache);
            return std::string(gespeichert ? "ja:" : "nein:") + ursache;
          },
          false);
      EXPECT_EQ(antwort, eingerichtet ? "nein:kann nicht gespeichert werden: der Datenträger ist voll" : "abgestürzt")
          << fall;
      EXPECT_TRUE(UnterbrochenesSchreibenBeheben(datei.string()).empty()) << fall;
      EXPECT_TRUE(Roh(datei) == alt) << fall;
      EXPECT_EQ(Eintraege(ordner),
                (zweiterName ? std::vector<std::string>{"u.ini", "zweit.ini"} : std::vector<std::string>{"u.ini"}))
          << fall;
    }
  }
  // The start's setting alone: a plain write past the limit fails instead
  // of ending the process.
  const fs::path datei = ordner_ / "roh";
  const std::string antwort = ImKind(
      std::nullopt, 1000,
      [&] {
        SchreibsignaleEinrichten();
        const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string bytes(2000, 'x');
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        const ssize_t m = ::write(fd, bytes.data(), bytes.size());
        ::close(fd);
        return std::to_string(n) + "," + std::to_string(m) + "," + std::to_string(errno == EFBIG);
      },
      false);
  EXPECT_EQ(antwort, "1000,-1,1");
}

// Whatever grants access to a file before its hand-back grants the same
// after it, on both roads, whoever writes it. The wants per row: the ACL
// as getfacl writes it, the mode, the attribute "user.praxis", whether
// nobody may read the file and whether a member of its group may, and
// whether it is still the same file (written in place).
TEST_F(Dateijournal, RechteUndAttributeBleibenAufBeidenWegen) {
  ALS_ROOT();
  const uid_t nobody = NutzerNummer("nobody");
  const gid_t nogroup = GruppenNummer("nogroup"), staff = GruppenNummer("staff");
  ASSERT_NE(nobody, static_cast<uid_t>(-1));
  const Nutzer alsNobody{nobody, nogroup, {nogroup}};
  const Nutzer eigner{4711, 4711, {staff}};
  const Nutzer rootGruppe{4714, 4714, {0}};
  struct Fall {
    const char* name;
    bool zweiterName;
    bool alsEigner;            // written by its owner 4711, else by root
    const char* acl;           // the file's ACL before
    const char* ordnerAcl;     // the folder's default ACL (null: none)
    const char* sicherheit;    // an attribute "security.praxis" (null: none)
    const char* aclDanach;
    mode_t modusDanach;
    bool nobodyLiest;
    bool gruppeLiest;
    bool gleicheDatei;
  };
  const Fall faelle[] = {
      {"ACL und Attribut, ein Name, root", false, false, "user::rw-,user:nobody:rw-,group::---,mask::rw-,other::---",
       nullptr, nullptr, "user::rw-,user:nobody:rw-,group::---,mask::rw-,other::---", 0660, true, false, false},
      {"ACL und Attribut, zweiter Name, root", true, false,
       "user::rw-,user:nobody:rw-,group::---,mask::rw-,other::---", nullptr, nullptr,
       "user::rw-,user:nobody:rw-,group::---,mask::rw-,other::---", 0660, true, false, true},
      {"ohne ACL im Ordner mit Standard-ACL, root", false, false, "user::rw-,group::---,other::---",
       "user::rwx,user:nobody:rwx,group::r-x,mask::rwx,other::---", nullptr, "user::rw-,group::---,other::---", 0600,
       false, false, false},
      {"ACL und Attribut, ein Name, der Eigner", false, true,
       "user::rw-,user:nobody:r--,group::---,mask::r--,other::---", nullptr, nullptr,
       "user::rw-,user:nobody:r--,group::---,mask::r--,other::---", 0640, true, false, false},
      {"Attribut, das der Eigner nicht setzen darf", false, true,
       "user::rw-,user:nobody:r--,group::---,mask::r--,other::---", nullptr, "geheim",
       "user::rw-,user:nobody:r--,group::---,mask::r--,other::---", 0640, true, false, true},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    const fs::path ordner = ordner_ / std::to_string(++nummer);
    fs::create_directory(ordner);
    ASSERT_EQ(::chmod(ordner.c_str(), 0777), 0);
    if (f.ordnerAcl != nullptr) {
      ASSERT_TRUE(AclSetzen(ordner, f.ordnerAcl, ACL_TYPE_DEFAULT)) << f.name;
    }
    const fs::path datei = ordner / "u.ini";
    RohSchreiben(datei, "[Befund]\r\n3=k\r\n");
    ASSERT_EQ(::chown(datei.c_str(), f.alsEigner ? 4711 : 0, f.alsEigner ? 4711 : 0), 0) << f.name;
    ASSERT_EQ(::chmod(datei.c_str(), 0600), 0) << f.name;
    ASSERT_TRUE(AclSetzen(datei, f.acl)) << f.name;
    ASSERT_EQ(::setxattr(datei.c_str(), "user.praxis", "1", 1, 0), 0) << f.name;
    if (f.sicherheit != nullptr) {
      ASSERT_EQ(::setxattr(datei.c_str(), "security.praxis", f.sicherheit, std::strlen(f.sicherheit), 0), 0) << f.name;
    }
    if (f.zweiterName) fs::create_hard_link(datei, ordner / "zweit.ini");
    struct stat vorher {};
    ASSERT_EQ(::stat(datei.c_str(), &vorher), 0);

    const std::string antwort = ImKind(f.alsEigner ? std::optional<Nutzer>(eigner) : std::nullopt, 0, [&] {
      std::string ursache;
      return std::string(DateiAtomarSchreiben(datei.string(), "[Befund]\r\n3=kw\r\n", &ursache) ? "ja" : "nein:") +
             ursache;
    });
    EXPECT_EQ(antwort, "ja") << f.name;
    EXPECT_EQ(Roh(datei), "[Befund]\r\n3=kw\r\n") << f.name;
    struct stat danach {};
    ASSERT_EQ(::stat(datei.c_str(), &danach), 0);
    EXPECT_EQ(Acl(datei), f.aclDanach) << f.name;
    EXPECT_EQ(danach.st_mode & 07777, f.modusDanach) << f.name;
    EXPECT_EQ(danach.st_uid, vorher.st_uid) << f.name;
    EXPECT_EQ(danach.st_gid, vorher.st_gid) << f.name;
    EXPECT_EQ(Attribut(datei, "user.praxis"), "1") << f.name;
    if (f.sicherheit != nullptr) {
      EXPECT_EQ(Attribut(datei, "security.praxis"), f.sicherheit) << f.name;
    }
    EXPECT_EQ(danach.st_ino == vorher.st_ino, f.gleicheDatei) << f.name;
    EXPECT_EQ(LesbarFuer(alsNobody, datei), f.nobodyLiest) << f.name;
    EXPECT_EQ(LesbarFuer(rootGruppe, datei), f.gruppeLiest) << f.name;
    EXPECT_EQ(Eintraege(ordner),
              (f.zweiterName ? std::vector<std::string>{"u.ini", "zweit.ini"} : std::vector<std::string>{"u.ini"}))
        << f.name;
  }
}

// A member of the file's group writes another user's file in place (it
// cannot give a new file that owner): killed in the middle of the file, it
// leaves a journal of its own, with the file's group, mode and an ACL entry
// granting the file's owner what the owner may do with the file; a user
// outside the group may not read it. The writer's next start puts the old
// bytes back.
TEST_F(Dateijournal, JournalEinesGruppenmitglieds) {
  ALS_ROOT();
  const uid_t daemon = NutzerNummer("daemon");
  const gid_t staff = GruppenNummer("staff");
  ASSERT_NE(daemon, static_cast<uid_t>(-1));
  ASSERT_NE(staff, static_cast<gid_t>(-1));
  const Nutzer mitglied{4711, 4711, {staff}};
  const Nutzer alsDaemon{daemon, GruppenNummer("daemon"), {}};
  const Nutzer fremder{4712, 4712, {}};
  ASSERT_EQ(::chown(ordner_.c_str(), 0, staff), 0);
  ASSERT_EQ(::chmod(ordner_.c_str(), 02775), 0);
  const fs::path datei = ordner_ / "u.ini";
  const std::string alt = Text('a', 3 << 16), neu = Text('n', 5 << 16);
  RohSchreiben(datei, alt);
  ASSERT_EQ(::chown(datei.c_str(), daemon, staff), 0);
  ASSERT_EQ(::chmod(datei.c_str(), 0660), 0);

  // The journal: header, 3 + 5 blocks, 2 syncs; then the file's first block.
  const std::string ende = ImKind(mitglied, 0, [&] {
    const int signal = SchreiberImKind(datei, neu, 1 + 3 + 5 + 2 + 1, SIGKILL);
    return std::to_string(signal);
  });
  ASSERT_EQ(ende, std::to_string(SIGKILL));
  const fs::path journal = ordner_ / ".u.ini.journal";
  struct stat s {};
  ASSERT_EQ(::stat(journal.c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, 4711u);
  EXPECT_EQ(s.st_gid, staff);
  EXPECT_EQ(Acl(journal), "user::rw-,user:daemon:r--,group::r--,mask::r--,other::---");
  EXPECT_TRUE(LesbarFuer(alsDaemon, journal));
  EXPECT_FALSE(LesbarFuer(fremder, journal));

  const std::string start = ImKind(mitglied, 0, [&] {
    std::string texte;
    for (const Wiederherstellung& w : UnterbrochenesSchreibenBeheben(datei.string()))
      texte += (w.gelungen ? "ja:" : "nein:") + w.text;
    return texte;
  });
  EXPECT_EQ(start, "ja:Das Speichern von „" + datei.string() + "“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.");
  EXPECT_TRUE(Roh(datei) == alt);
  EXPECT_EQ(Eintraege(ordner_), std::vector<std::string>{"u.ini"});
  ASSERT_EQ(::stat(datei.c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, daemon);
  EXPECT_EQ(s.st_mode & 07777, 0660u);
}

// The start of anbindung looks at every file of its folder: a file torn by
// a killed write in place gets its old bytes back, the remains of a killed
// replacement go, and what is not this program's (a file of that kind of
// name that is no journal) or belongs to a running writer stays. A journal
// the start cannot read is named and stays.
TEST_F(Dateijournal, StartRaeumtDenOrdnerAuf) {
  ALS_ROOT();
  const std::string alt = Text('a', 3 << 16), neu = Text('n', 5 << 16);
  const fs::path zerrissen = ordner_ / "ANBINDUNG.AUS", ersetzt = ordner_ / "Meier Anna.PLAVO";
  RohSchreiben(zerrissen, alt);
  fs::create_hard_link(zerrissen, ordner_ / "zweit");
  RohSchreiben(ersetzt, alt);
  ASSERT_EQ(SchreiberImKind(zerrissen, neu, 1 + 3 + 5 + 2 + 2, SIGKILL), SIGKILL);
  ASSERT_EQ(SchreiberImKind(ersetzt, neu, 2, SIGKILL), SIGKILL);
  RohSchreiben(ordner_ / ".notiz.journal", "Notiz");
  RohSchreiben(ordner_ / ".x.123-4.tmp", "gehalten");
  // Held by another process (a running writer): a child holds it.
  int bereit[2], ende[2];
  ASSERT_EQ(::pipe(bereit), 0);
  ASSERT_EQ(::pipe(ende), 0);
  const pid_t halter = ::fork();
  if (halter == 0) {
    ::close(bereit[0]);
    ::close(ende[1]);
    const int fd = ::open((ordner_ / ".x.123-4.tmp").c_str(), O_RDONLY);
    ::flock(fd, LOCK_EX);
    char c = 'b';
    (void)!::write(bereit[1], &c, 1);
    (void)!::read(ende[0], &c, 1);
    ::_exit(0);
  }
  ::close(bereit[1]);
  ::close(ende[0]);
  char c = 0;
  ASSERT_EQ(::read(bereit[0], &c, 1), 1);
  ::close(bereit[0]);
  {
    // However the test ends, the holder lets go and is waited for.
    const struct Loslassen {
      int fd;
      pid_t kind;
      ~Loslassen() {
        if (::close(fd) == 0) ::waitpid(kind, nullptr, 0);
      }
    } loslassen{ende[1], halter};
    const std::vector<Wiederherstellung> gefunden = UnterbrochenesSchreibenImOrdnerBeheben(ordner_.string());
    ASSERT_EQ(gefunden.size(), 1u);
    EXPECT_TRUE(gefunden[0].gelungen);
    EXPECT_EQ(gefunden[0].text, "Das Speichern von „" + zerrissen.string() +
                                    "“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.");
    EXPECT_TRUE(Roh(zerrissen) == alt);
    EXPECT_TRUE(Roh(ersetzt) == alt);
    EXPECT_EQ(Eintraege(ordner_),
              (std::vector<std::string>{".notiz.journal", ".x.123-4.tmp", "ANBINDUNG.AUS", "Meier Anna.PLAVO", "zweit"}));
  }

  // A journal the starting user cannot read: named, left, the file not put
  // back (here: readable by root alone, the start by another user).
  ASSERT_EQ(SchreiberImKind(zerrissen, neu, 1 + 3 + 5 + 2 + 2, SIGKILL), SIGKILL);
  ASSERT_EQ(::chmod((ordner_ / ".ANBINDUNG.AUS.journal").c_str(), 0600), 0);
  ASSERT_EQ(::chmod(zerrissen.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(ordner_.c_str(), 0777), 0);
  const std::string antwort = ImKind(Nutzer{4712, 4712, {}}, 0, [&] {
    std::string texte;
    for (const Wiederherstellung& w : UnterbrochenesSchreibenBeheben(zerrissen.string()))
      texte += (w.gelungen ? "ja:" : "nein:") + w.text;
    return texte;
  });
  EXPECT_EQ(antwort, "nein:Das Speichern von „" + zerrissen.string() + "“ wurde unterbrochen; seine Sicherung „" +
                         (ordner_ / ".ANBINDUNG.AUS.journal").string() +
                         "“ ist nicht lesbar.");
  EXPECT_TRUE(fs::exists(ordner_ / ".ANBINDUNG.AUS.journal"));
}

// ---------------------------------------------------------------------------
// Whose journal the start applies, to which file, and when.

// A number as the journal writes it: 8 bytes, little-endian.
std::string Le64(std::uint64_t zahl) {
  std::string bytes;
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((zahl >> (8 * i)) & 0xFF));
  return bytes;
}

// A whole journal as a writer of format 2 lays it down, byte by byte: the
// mark, the format, device and inode, the lengths of old and new bytes and
// of the name, the name, the SHA-256 (hex) of all of that with the old and
// new bytes, the old bytes, the new ones.
std::string JournalBytes(const std::string& name, const struct stat& datei, const std::string& alt, const std::string& neu) {
  std::string kopf = "PLAVOJNL" + Le64(2) + Le64(datei.st_dev) + Le64(datei.st_ino) + Le64(alt.size()) +
                     Le64(neu.size()) + Le64(name.size()) + name;
  return kopf + Sha256Hex(kopf + alt + neu) + alt + neu;
}

// The results of a start as one text: "ja:" or "nein:" and the sentence,
// each on a line.
std::string Ergebnisse(const std::vector<Wiederherstellung>& gefunden) {
  std::string texte;
  for (const Wiederherstellung& w : gefunden) texte += std::string(w.gelungen ? "ja:" : "nein:") + w.text + "\n";
  return texte;
}

// A start of the file `datei` as `nutzer` (with a per-user data folder of
// its own at `daten`, made for it), its results.
std::string StartAls(const Nutzer& nutzer, const fs::path& daten, const fs::path& datei) {
  fs::create_directories(daten);
  EXPECT_EQ(::chown(daten.c_str(), nutzer.uid, nutzer.gid), 0);
  return ImKind(nutzer, 0, [&] {
    ::setenv("XDG_DATA_HOME", daten.c_str(), 1);
    return Ergebnisse(UnterbrochenesSchreibenBeheben(datei.string()));
  });
}

// A hand-back of `bytes` into `datei` as `nutzer`: "ja", or "nein:" and
// the cause.
std::string SchreibenAls(const Nutzer& nutzer, const fs::path& daten, const fs::path& datei, const std::string& bytes) {
  return ImKind(nutzer, 0, [&] {
    ::setenv("XDG_DATA_HOME", daten.c_str(), 1);
    std::string ursache;
    return DateiAtomarSchreiben(datei.string(), bytes, &ursache) ? std::string("ja") : "nein:" + ursache;
  });
}

// What other users or the starting user put beside a root-only file of a
// shared, sticky, world-writable folder under its journal's or a
// leftover's name is never applied, removed or read past its header, never
// blocks the file and is named; the file stays as it is, another file
// (root-only, elsewhere) too, and the next hand-back (in place: the file
// has a second name) writes the file, leaving what lies there as it was.
// The start is root's, as CI runs; "nobody" plants in a child of its own.
TEST_F(Dateijournal, FremdeJournaleBleibenLiegen) {
  ALS_ROOT();
  const uid_t nobody = NutzerNummer("nobody");
  const gid_t nogroup = GruppenNummer("nogroup");
  ASSERT_NE(nobody, static_cast<uid_t>(-1));
  const Nutzer alsNobody{nobody, nogroup, {nogroup}};
  const std::string inhalt = "[Befund]\r\n11=f\r\n", neu = "[Befund]\r\n11=k\r\n";

  enum class Art { datei, verweis, zweiterName, rohr, sparsam };
  struct Fall {
    const char* was;
    bool alsNobody;          // planted by nobody, else by root
    const char* name;        // the entry's name beside u.ini
    Art art;
    const char* kopfname;    // the file name its header records (Art::datei, sparsam: a journal)
    mode_t modus;
    const char* acl;         // null: none
    const char* text;        // the start's result, "…" for the folder
  };
  const Fall faelle[] = {
      {"Journal von nobody", true, ".u.ini.journal", Art::datei, "u.ini", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie gehört einem "
       "anderen Benutzer.\n"},
      {"Journal von nobody, eigener Name", true, ".u.ini.0-1.journal", Art::datei, "u.ini", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.0-1.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie gehört "
       "einem anderen Benutzer.\n"},
      {"absoluter Name im Kopf", false, ".u.ini.journal", Art::datei, "/opfer/geheim", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie ist die "
       "Sicherung einer anderen Datei.\n"},
      {"../ im Kopf", false, ".u.ini.journal", Art::datei, "../opfer/geheim", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie ist die "
       "Sicherung einer anderen Datei.\n"},
      {"andere Datei des Ordners im Kopf", false, ".u.ini.journal", Art::datei, "anders.ini", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie ist die "
       "Sicherung einer anderen Datei.\n"},
      {"Verweis auf ein Journal", false, ".u.ini.journal", Art::verweis, "u.ini", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie ist ein "
       "Verweis.\n"},
      {"Journal mit zweitem Namen", false, ".u.ini.journal", Art::zweiterName, "u.ini", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie hat mehr als "
       "einen Namen.\n"},
      {"für die Gruppe schreibbar", false, ".u.ini.journal", Art::datei, "u.ini", 0660, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: andere Benutzer "
       "dürfen sie ändern.\n"},
      {"ACL: nobody darf schreiben", false, ".u.ini.journal", Art::datei, "u.ini", 0600,
       "user::rw-,user:nobody:rw-,group::---,mask::rw-,other::---",
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: andere Benutzer "
       "dürfen sie ändern.\n"},
      {"Pipe", false, ".u.ini.journal", Art::rohr, "u.ini", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie ist keine "
       "gewöhnliche Datei.\n"},
      {"unlesbar, von nobody", true, ".u.ini.journal", Art::datei, "u.ini", 0000, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie gehört einem "
       "anderen Benutzer.\n"},
      {"kein Journal", false, ".u.ini.journal", Art::datei, nullptr, 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie ist keine "
       "Sicherung dieses Programms.\n"},
      {"4 GiB, Kopf mit 4 GiB alten Bytes", false, ".u.ini.journal", Art::sparsam, "u.ini", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie ist größer, als "
       "eine Sicherung dieses Programms sein kann.\n"},
      {"4 GiB hinter einem kleinen Journal", false, ".u.ini.journal", Art::sparsam, nullptr, 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie ist größer, als "
       "eine Sicherung dieses Programms sein kann.\n"},
      {"4 GiB von nobody", true, ".u.ini.journal", Art::sparsam, "u.ini", 0600, nullptr,
       "ja:Die Sicherung „…/.u.ini.journal“ von „…/u.ini“ wird nicht angewandt und bleibt liegen: sie gehört einem "
       "anderen Benutzer.\n"},
      {"Rest einer Ersetzung von nobody", true, ".u.ini.123-1.tmp", Art::datei, nullptr, 0600, nullptr,
       "ja:Die Datei „…/.u.ini.123-1.tmp“ neben „…/u.ini“ wird nicht entfernt: sie gehört einem anderen Benutzer.\n"},
  };
  const fs::path opfer = ordner_ / "opfer";
  fs::create_directory(opfer);
  ASSERT_EQ(::chmod(opfer.c_str(), 0700), 0);
  RohSchreiben(opfer / "geheim", "GEHEIM\n");
  ASSERT_EQ(::chmod((opfer / "geheim").c_str(), 0600), 0);
  int nummer = 0;
  for (const Fall& f : faelle) {
    const fs::path ordner = ordner_ / ("geteilt" + std::to_string(++nummer));
    fs::create_directory(ordner);
    ASSERT_EQ(::chmod(ordner.c_str(), 01777), 0);
    const fs::path datei = ordner / "u.ini", eintrag = ordner / f.name;
    RohSchreiben(datei, inhalt);
    ASSERT_EQ(::chmod(datei.c_str(), 0600), 0);
    fs::create_hard_link(datei, ordner / "zweit.ini");
    RohSchreiben(ordner / "anders.ini", inhalt);
    struct stat s {};
    ASSERT_EQ(::stat(datei.c_str(), &s), 0);
    // A journal that would put "EINGESCHLEUST" into the file it names,
    // which now holds what its new bytes say.
    const std::string bytes = f.kopfname == nullptr ? std::string("Notiz")
                                                    : JournalBytes(f.kopfname, s, "EINGESCHLEUST VON NOBODY\n", inhalt);
    const auto anlegen = [&]() -> std::string {
      switch (f.art) {
        case Art::datei:
          RohSchreiben(eintrag, bytes);
          break;
        case Art::verweis:
          RohSchreiben(ordner_ / ("ziel" + std::to_string(nummer)), bytes);
          fs::create_symlink(ordner_ / ("ziel" + std::to_string(nummer)), eintrag);
          return "ok";
        case Art::zweiterName:
          RohSchreiben(eintrag, bytes);
          fs::create_hard_link(eintrag, ordner_ / ("zweitjournal" + std::to_string(nummer)));
          break;
        case Art::rohr:
          if (::mkfifo(eintrag.c_str(), 0600) != 0) return "keine Pipe";
          return "ok";
        case Art::sparsam: {
          // Its header claims 4 GiB of old bytes, or a small journal runs on
          // to 4 GiB.
          const std::string kopf =
              f.kopfname != nullptr
                  ? "PLAVOJNL" + Le64(2) + Le64(s.st_dev) + Le64(s.st_ino) + Le64(std::uint64_t{4} << 30) + Le64(0) +
                        Le64(5) + "u.ini"
                  : JournalBytes("u.ini", s, "EINGESCHLEUST VON NOBODY\n", inhalt);
          RohSchreiben(eintrag, kopf);
          if (::truncate(eintrag.c_str(), (off_t{4} << 30) + 100) != 0) return "kein truncate";
          break;
        }
      }
      if (::chmod(eintrag.c_str(), f.modus) != 0) return "kein chmod";
      if (f.acl != nullptr && !AclSetzen(eintrag, f.acl)) return "keine ACL";
      return "ok";
    };
    if (f.alsNobody) {
      ASSERT_EQ(ImKind(alsNobody, 0, anlegen), "ok") << f.was;
    } else {
      ASSERT_EQ(anlegen(), "ok") << f.was;
    }
    struct stat vorher {};
    ASSERT_EQ(::lstat(eintrag.c_str(), &vorher), 0) << f.was;

    // The start (with no more than 1 GiB of memory: a journal read whole
    // would not fit), then the folder's start as anbindung makes it.
    const std::string erwartet = std::string(f.text);
    std::string soll;
    for (std::size_t pos = 0; pos < erwartet.size();) {
      const std::size_t stelle = erwartet.find("…", pos);
      if (stelle == std::string::npos) {
        soll += erwartet.substr(pos);
        break;
      }
      soll += erwartet.substr(pos, stelle - pos) + ordner.string();
      pos = stelle + std::string("…").size();
    }
    const std::string start = ImKind(std::nullopt, 0, [&] {
      if (kAdressgrenzeMoeglich) {
        const rlimit speicher{rlim_t{1} << 30, rlim_t{1} << 30};
        if (::setrlimit(RLIMIT_AS, &speicher) != 0) return std::string("keine Grenze");
      }
      return Ergebnisse(UnterbrochenesSchreibenBeheben(datei.string()));
    });
    EXPECT_EQ(start, soll) << f.was;
    EXPECT_EQ(Ergebnisse(UnterbrochenesSchreibenImOrdnerBeheben(ordner.string())), soll) << f.was;
    EXPECT_EQ(Roh(datei), inhalt) << f.was;
    EXPECT_EQ(Roh(opfer / "geheim"), "GEHEIM\n") << f.was;
    struct stat danach {};
    EXPECT_EQ(::lstat(eintrag.c_str(), &danach), 0) << f.was << ": entfernt";
    EXPECT_EQ(danach.st_ino, vorher.st_ino) << f.was;
    EXPECT_EQ(danach.st_size, vorher.st_size) << f.was;
    EXPECT_EQ(danach.st_mtim.tv_nsec, vorher.st_mtim.tv_nsec) << f.was;

    // The hand-back goes on, in place, and what lies there stays.
    std::string ursache;
    EXPECT_TRUE(DateiAtomarSchreiben(datei.string(), neu, &ursache)) << f.was << ": " << ursache;
    EXPECT_EQ(Roh(datei), neu) << f.was;
    EXPECT_EQ(Roh(ordner / "zweit.ini"), neu) << f.was;
    EXPECT_EQ(::lstat(eintrag.c_str(), &danach), 0) << f.was << ": entfernt";
    EXPECT_EQ(danach.st_ino, vorher.st_ino) << f.was;
    std::vector<std::string> namen{"anders.ini", "u.ini", "zweit.ini", f.name};
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(Eintraege(ordner), namen) << f.was;
    fs::remove_all(ordner);
  }
}

// A killed hand-back (in place: the file has a second name; old 3 blocks,
// new 5; killed after the file's second block), and what became of the file
// since: the old bytes go back only when the file holds exactly what the
// write can have left; anything the practice program wrote since (in place,
// the same file) stays, and the journal goes, the user told.
TEST_F(Dateijournal, NurWasDerAbbruchHinterliessWirdZurueckgesetzt) {
  const std::string alt = Text('a', 3 << 16), neu = Text('n', 5 << 16);
  struct Fall {
    const char* was;
    std::string danach;  // the file's bytes written in place after the kill ("": left torn)
    std::string sollDatei;
    const char* text;
  };
  const std::string p4712 = "[Patient]\r\nPatientennummer=4712\r\n";
  const Fall faelle[] = {
      {"zerrissen gelassen", "", alt, "ja:Das Speichern von „…“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.\n"},
      {"neu ganz", neu, alt, "ja:Das Speichern von „…“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.\n"},
      {"alt ganz", alt, alt, "ja:Das Speichern von „…“ wurde unterbrochen, bevor sich die Datei änderte; sie ist unverändert.\n"},
      {"Patient 4712, kürzer", p4712, p4712,
       "ja:Das Speichern von „…“ wurde unterbrochen; die Datei wurde seither neu geschrieben und bleibt, wie sie ist. "
       "Ihre Sicherung „…/.u.ini.journal“ wurde entfernt.\n"},
      {"Patient 4712, so lang wie alt", p4712 + alt.substr(p4712.size()), p4712 + alt.substr(p4712.size()),
       "ja:Das Speichern von „…“ wurde unterbrochen; die Datei wurde seither neu geschrieben und bleibt, wie sie ist. "
       "Ihre Sicherung „…/.u.ini.journal“ wurde entfernt.\n"},
      {"Patient 4712 über neu", p4712 + neu.substr(p4712.size()), p4712 + neu.substr(p4712.size()),
       "ja:Das Speichern von „…“ wurde unterbrochen; die Datei wurde seither neu geschrieben und bleibt, wie sie ist. "
       "Ihre Sicherung „…/.u.ini.journal“ wurde entfernt.\n"},
      {"neu und ein Byte mehr", neu + "x", neu + "x",
       "ja:Das Speichern von „…“ wurde unterbrochen; die Datei wurde seither neu geschrieben und bleibt, wie sie ist. "
       "Ihre Sicherung „…/.u.ini.journal“ wurde entfernt.\n"},
      {"ein Byte der Mitte anders", alt.substr(0, 100000) + "X" + alt.substr(100001), alt.substr(0, 100000) + "X" + alt.substr(100001),
       "ja:Das Speichern von „…“ wurde unterbrochen; die Datei wurde seither neu geschrieben und bleibt, wie sie ist. "
       "Ihre Sicherung „…/.u.ini.journal“ wurde entfernt.\n"},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    const fs::path ordner = ordner_ / std::to_string(++nummer);
    fs::create_directory(ordner);
    const fs::path datei = ordner / "u.ini";
    RohSchreiben(datei, alt);
    fs::create_hard_link(datei, ordner / "zweit.ini");
    // The journal: header, 3 + 5 blocks, 2 syncs; the file's 2 blocks.
    ASSERT_EQ(SchreiberImKind(datei, neu, 1 + 3 + 5 + 2 + 2, SIGKILL), SIGKILL) << f.was;
    ASSERT_TRUE(Roh(datei) != alt && Roh(datei) != neu) << f.was;
    struct stat vorher {};
    ASSERT_EQ(::stat(datei.c_str(), &vorher), 0);
    if (!f.danach.empty()) {
      // As a practice program writes: cut and written anew, the same file.
      const int fd = ::open(datei.c_str(), O_WRONLY | O_TRUNC);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::write(fd, f.danach.data(), f.danach.size()), static_cast<ssize_t>(f.danach.size()));
      ::close(fd);
    }
    std::string soll = f.text;
    for (std::size_t pos; (pos = soll.find("…/")) != std::string::npos;) soll.replace(pos, std::string("…").size(), ordner.string());
    for (std::size_t pos; (pos = soll.find("„…“")) != std::string::npos;)
      soll.replace(pos, std::string("„…“").size(), "„" + datei.string() + "“");
    EXPECT_EQ(Ergebnisse(UnterbrochenesSchreibenBeheben(datei.string())), soll) << f.was;
    EXPECT_TRUE(Roh(datei) == f.sollDatei) << f.was;
    struct stat danach {};
    ASSERT_EQ(::stat(datei.c_str(), &danach), 0);
    EXPECT_EQ(danach.st_ino, vorher.st_ino) << f.was;
    EXPECT_EQ(Eintraege(ordner), (std::vector<std::string>{"u.ini", "zweit.ini"})) << f.was;
    // Applied once: the next start finds nothing.
    EXPECT_EQ(Ergebnisse(UnterbrochenesSchreibenBeheben(datei.string())), "") << f.was;
    EXPECT_TRUE(Roh(datei) == f.sollDatei) << f.was;
  }
}

// Journals another user cannot remove, in a sticky world-writable folder
// (a member's journal; the file owner's journal started by another user
// who may write the file): applied at most once, by a user who trusts it,
// never again, never blocking a hand-back; the owner's hand-back is never
// rolled back by a member's start.
TEST_F(Dateijournal, JournalImStickyOrdner) {
  ALS_ROOT();
  const gid_t staff = GruppenNummer("staff");
  ASSERT_NE(staff, static_cast<gid_t>(-1));
  const Nutzer eigner{4711, 4711, {staff}}, mitglied{4713, 4713, {staff}};
  const fs::path datenEigner = ordner_.string() + ".daten/4711", datenMitglied = ordner_.string() + ".daten/4713";
  const std::string alt = Text('a', 3 << 16), neu = Text('n', 5 << 16), spaeter = Text('s', 4 << 16);
  const fs::path ordner = ordner_ / "geteilt";
  fs::create_directory(ordner);
  ASSERT_EQ(::chmod(ordner.c_str(), 01777), 0);
  ASSERT_EQ(::chmod(ordner_.c_str(), 0755), 0);
  const fs::path datei = ordner / "u.ini", journal = ordner / ".u.ini.journal";
  const std::string jpfad = journal.string(), dpfad = datei.string();
  const auto neuerFall = [&](mode_t modus) {
    fs::remove_all(ordner / "u.ini");
    fs::remove_all(ordner / "zweit.ini");
    RohSchreiben(datei, alt);
    ASSERT_EQ(::chown(datei.c_str(), 4711, staff), 0);
    ASSERT_EQ(::chmod(datei.c_str(), modus), 0);
    fs::create_hard_link(datei, ordner / "zweit.ini");
  };
  const auto toetenAls = [&](const Nutzer& nutzer, const fs::path& daten) {
    fs::create_directories(daten);
    EXPECT_EQ(::chown(daten.c_str(), nutzer.uid, nutzer.gid), 0);
    return ImKind(nutzer, 0, [&] {
      ::setenv("XDG_DATA_HOME", daten.c_str(), 1);
      return std::to_string(SchreiberImKind(datei, neu, 1 + 3 + 5 + 2 + 2, SIGKILL));
    });
  };

  // 1. The member's journal (its own, the owner's file of the group):
  // the owner's start leaves it and names it; the owner's hand-back writes;
  // the member's start finds the owner's case and removes its journal.
  neuerFall(0660);
  ASSERT_EQ(toetenAls(mitglied, datenMitglied), std::to_string(SIGKILL));
  struct stat s {};
  ASSERT_EQ(::stat(jpfad.c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, 4713u);
  EXPECT_EQ(StartAls(eigner, datenEigner, datei),
            "ja:Die Sicherung „" + jpfad + "“ von „" + dpfad +
                "“ wird nicht angewandt und bleibt liegen: sie gehört einem anderen Benutzer.\n");
  EXPECT_EQ(SchreibenAls(eigner, datenEigner, datei, spaeter), "ja");
  EXPECT_TRUE(Roh(datei) == spaeter);
  EXPECT_EQ(StartAls(mitglied, datenMitglied, datei),
            "ja:Das Speichern von „" + dpfad +
                "“ wurde unterbrochen; die Datei wurde seither neu geschrieben und bleibt, wie sie ist. Ihre Sicherung „" +
                jpfad + "“ wurde entfernt.\n");
  EXPECT_TRUE(Roh(datei) == spaeter);
  EXPECT_EQ(Eintraege(ordner), (std::vector<std::string>{"u.ini", "zweit.ini"}));

  // 2. The owner's journal, started by the member (who may write the file
  // but not remove the journal): put back once, recorded as settled; the
  // member's hand-back of the same case writes it, and the next start
  // leaves it as it is.
  neuerFall(0666);
  ASSERT_EQ(toetenAls(eigner, datenEigner), std::to_string(SIGKILL));
  ASSERT_EQ(::stat(jpfad.c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, 4711u);
  EXPECT_EQ(StartAls(mitglied, datenMitglied, datei),
            "ja:Das Speichern von „" + dpfad + "“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt. "
            "Ihre Sicherung „" + jpfad + "“ lässt sich nicht entfernen und wird nicht noch einmal angewandt.\n");
  EXPECT_TRUE(Roh(datei) == alt);
  for (int mal = 1; mal <= 2; ++mal) {
    const std::string fall = "Rückgabe " + std::to_string(mal);
    EXPECT_EQ(SchreibenAls(mitglied, datenMitglied, datei, neu), "ja") << fall;
    EXPECT_TRUE(Roh(datei) == neu) << fall;
    EXPECT_EQ(StartAls(mitglied, datenMitglied, datei),
              "ja:Die Sicherung „" + jpfad + "“ von „" + dpfad +
                  "“ wird nicht angewandt und bleibt liegen: sie wurde bereits angewandt und lässt sich nicht entfernen.\n")
        << fall;
    EXPECT_TRUE(Roh(datei) == neu) << fall;
  }
  EXPECT_EQ(Eintraege(ordner), (std::vector<std::string>{".u.ini.journal", "u.ini", "zweit.ini"}));
}

// A hand-back killed through one name of the file; the next start by the
// same user through another name, in another folder, or of a copy of the
// folder (bytes, owner, mode and times kept, as cp -a copies; another
// device and inode): the old case whole or the new one, never the torn
// bytes, and a journal is removed only when its file no longer holds them.
TEST_F(Dateijournal, StartUeberAndereNamenUndKopien) {
  const std::string alt = Text('a', 3 << 16), neu = Text('n', 5 << 16);
  struct Fall {
    const char* was;
    int tod;              // the kill's boundary
    bool kopie;           // started at a copy of the folder (else through the other name)
    const char* text;     // "…" the name started
    bool alt;             // the file started holds the old bytes whole afterwards (else the new)
  };
  const Fall faelle[] = {
      {"anderer Ordner, zerrissen", 1 + 3 + 5 + 2 + 2, false,
       "ja:Das Speichern von „…“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.\n", true},
      {"anderer Ordner, vor dem ersten Block", 1 + 3 + 5 + 2, false,
       "ja:Das Speichern von „…“ wurde unterbrochen, bevor sich die Datei änderte; sie ist unverändert.\n", true},
      {"anderer Ordner, neu ganz, Sicherung noch da", 1 + 3 + 5 + 2 + 5 + 1, false,
       "ja:Das Speichern von „…“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.\n", true},
      {"Kopie, zerrissen", 1 + 3 + 5 + 2 + 2, true,
       "ja:Das Speichern von „…“ wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt.\n", true},
      {"Kopie, vor dem ersten Block", 1 + 3 + 5 + 2, true,
       "ja:Das Speichern von „…“ wurde unterbrochen, bevor sich die Datei änderte; sie ist unverändert.\n", true},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    const fs::path a = ordner_ / ("a" + std::to_string(++nummer)), b = ordner_ / ("b" + std::to_string(nummer));
    fs::create_directory(a);
    fs::create_directory(b);
    const fs::path datei = a / "u.ini", anderer = b / "v.ini";
    RohSchreiben(datei, alt);
    fs::create_hard_link(datei, anderer);
    ASSERT_EQ(SchreiberImKind(datei, neu, f.tod, SIGKILL), SIGKILL) << f.was;
    fs::path start = anderer;
    if (f.kopie) {
      // The folder copied: every file's bytes, owner, mode and times.
      const fs::path c = ordner_ / ("c" + std::to_string(nummer));
      fs::create_directory(c);
      for (const std::string& name : Eintraege(a)) {
        fs::copy_file(a / name, c / name);
        struct stat s {};
        ASSERT_EQ(::stat((a / name).c_str(), &s), 0);
        ASSERT_EQ(::chown((c / name).c_str(), s.st_uid, s.st_gid), 0);
        ASSERT_EQ(::chmod((c / name).c_str(), s.st_mode & 07777), 0);
        const timespec zeiten[2] = {s.st_atim, s.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, (c / name).c_str(), zeiten, 0), 0);
      }
      ASSERT_EQ(Eintraege(c), (std::vector<std::string>{".u.ini.journal", "u.ini"})) << f.was;
      start = c / "u.ini";
    }
    std::string soll = f.text;
    soll.replace(soll.find("„…“"), std::string("„…“").size(), "„" + start.string() + "“");
    EXPECT_EQ(Ergebnisse(UnterbrochenesSchreibenBeheben(start.string())), soll) << f.was;
    EXPECT_TRUE(Roh(start) == (f.alt ? alt : neu)) << f.was << ": " << (Roh(start) == alt ? "alt" : Roh(start) == neu ? "neu" : "zerrissen");
    EXPECT_EQ(Eintraege(start.parent_path()), (std::vector<std::string>{start.filename().string()})) << f.was;
    if (!f.kopie) {
      EXPECT_EQ(Eintraege(a), (std::vector<std::string>{"u.ini"})) << f.was;
      // The record of the journal went with it: nothing found again.
      EXPECT_EQ(Ergebnisse(UnterbrochenesSchreibenBeheben(datei.string())), "") << f.was;
      // A hand-back through the other name, then a start through the first:
      // the new case stays.
      EXPECT_TRUE(DateiAtomarSchreiben(anderer.string(), neu)) << f.was;
      EXPECT_EQ(Ergebnisse(UnterbrochenesSchreibenBeheben(datei.string())), "") << f.was;
      EXPECT_TRUE(Roh(datei) == neu) << f.was;
    }
  }
}

}  // namespace
