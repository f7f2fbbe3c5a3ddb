// The copies of the hand-over demonstration and their folder are the
// user's alone whatever the umask: a file written is 0600 (a new one from
// its first byte, one lying there before the new bytes go in; another
// user's file is not written into), a folder made is 0700, a folder of the
// user's open to others without the sticky bit is closed to them, a shared
// folder (sticky bit) or another user's folder is left as it is. The tests
// run as root; "another user" is nobody (65534).
#include "anbindung/privatdatei.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/testordner.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

void Schreiben(const fs::path& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

std::string Lesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

mode_t Modus(const fs::path& pfad) {
  struct stat eintrag {};
  return ::lstat(pfad.c_str(), &eintrag) == 0 ? eintrag.st_mode & 07777 : 0;
}

class Privatdatei : public MitEigenemOrdner {};

TEST_F(Privatdatei, KopienNurFuerDenBenutzer) {
  enum class Liegt { nichts, eigene0644, eigeneMitZweitemNamen, fremde0666 };
  struct Fall {
    const char* was;
    Liegt liegt;
    bool geschrieben;
    const char* ursache;  // when not written
    mode_t modus;         // afterwards
  };
  const std::vector<Fall> faelle = {
      {"new file", Liegt::nichts, true, "", 0600},
      {"own file 0644", Liegt::eigene0644, true, "", 0600},
      {"own file 0666 with a second name", Liegt::eigeneMitZweitemNamen, true, "", 0600},
      {"nobody's file 0666", Liegt::fremde0666, false,
       "gehört einem anderen Benutzer (Benutzerkennung 65534) und wird nicht überschrieben", 0666},
  };
  const std::string neu = "[Patient]\r\nName=Anna Neu\r\n";
  for (const mode_t maske : {mode_t{022}, mode_t{000}}) {
    for (const Fall& f : faelle) {
      const std::string was = std::string(f.was) + ", umask " + std::to_string(maske);
      const fs::path ordner = ordner_ / ("u" + std::to_string(maske));
      fs::remove_all(ordner);
      fs::create_directories(ordner);
      const fs::path pfad = ordner / "Anna.PLAVO";
      const std::string alt = "[Patient]\r\nName=Alt\r\n";
      if (f.liegt != Liegt::nichts) {
        Schreiben(pfad, alt);
        ::chmod(pfad.c_str(), f.liegt == Liegt::eigene0644 ? 0644 : 0666);
      }
      if (f.liegt == Liegt::eigeneMitZweitemNamen) fs::create_hard_link(pfad, ordner / "zweiter Name");
      if (f.liegt == Liegt::fremde0666) {
        ASSERT_EQ(::chown(pfad.c_str(), kNobody, kNobody), 0);
      }
      const mode_t vorher = ::umask(maske);
      std::string ursache = "nicht geleert";
      const bool geschrieben = PrivatSchreiben(pfad.string(), neu, &ursache);
      ::umask(vorher);
      EXPECT_EQ(geschrieben, f.geschrieben) << was;
      EXPECT_EQ(ursache, f.ursache) << was;
      EXPECT_EQ(Lesen(pfad), f.geschrieben ? neu : alt) << was;
      EXPECT_EQ(Modus(pfad), f.modus) << was;
      // Nothing else beside it (no temporary file left).
      const std::vector<std::string> namen = f.liegt == Liegt::eigeneMitZweitemNamen
                                                 ? std::vector<std::string>{"Anna.PLAVO", "zweiter Name"}
                                                 : std::vector<std::string>{"Anna.PLAVO"};
      EXPECT_EQ(Eintraege(ordner), namen) << was;
    }
  }
}

TEST_F(Privatdatei, OrdnerNurFuerDenBenutzer) {
  struct Fall {
    const char* was;
    int liegt;  // the folder's mode before; -1 missing (its parent too), -2 a file
    uid_t besitzer;
    bool ordner;      // a folder lies there afterwards
    mode_t modus;     // its mode afterwards
    mode_t eltern;    // its parent's
  };
  const std::vector<Fall> faelle = {
      {"missing, its parent too", -1, 0, true, 0700, 0700},
      {"own 0755", 0755, 0, true, 0700, 0755},
      {"own 0777", 0777, 0, true, 0700, 0755},
      {"own 2775", 02775, 0, true, 02700, 0755},
      {"own 1777, shared", 01777, 0, true, 01777, 0755},
      {"nobody's 0755", 0755, kNobody, true, 0755, 0755},
      {"a file", -2, 0, false, 0644, 0755},
  };
  for (const mode_t maske : {mode_t{022}, mode_t{000}}) {
    int nummer = 0;
    for (const Fall& f : faelle) {
      const std::string was = std::string(f.was) + ", umask " + std::to_string(maske);
      const fs::path eltern = ordner_ / ("u" + std::to_string(maske) + "-" + std::to_string(++nummer));
      const fs::path ordner = eltern / "Orvan";
      if (f.liegt != -1) {
        fs::create_directories(eltern);
        ::chmod(eltern.c_str(), 0755);
      }
      if (f.liegt == -2) {
        Schreiben(ordner, "");
        ::chmod(ordner.c_str(), 0644);
      } else if (f.liegt >= 0) {
        fs::create_directories(ordner);
        ASSERT_EQ(::chown(ordner.c_str(), f.besitzer, f.besitzer), 0);
        ::chmod(ordner.c_str(), static_cast<mode_t>(f.liegt));
      }
      const mode_t vorher = ::umask(maske);
      const bool da = PrivatenOrdnerAnlegen(ordner.string());
      ::umask(vorher);
      EXPECT_EQ(da, f.ordner) << was;
      EXPECT_EQ(Modus(ordner), f.modus) << was;
      EXPECT_EQ(Modus(eltern), f.eltern) << was;
    }
  }
}

}  // namespace
