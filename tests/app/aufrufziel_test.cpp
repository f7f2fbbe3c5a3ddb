// The result file a hand-over's "Aufruf" names: the paths no practice
// program can mean, and where a relative path is taken from.
#include "app/aufrufziel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/testordner.h"

namespace fs = std::filesystem;

namespace {

class Aufrufziel : public MitEigenemOrdner {};

TEST_F(Aufrufziel, UnmoeglicheZiele) {
  struct Fall {
    const char* aufruf;
    bool unmoeglich;
  };
  const Fall faelle[] = {
      {"/praxis/erg.aus", false}, {"erg.aus", false},      {"aus/erg.aus", false},  {"Ergebnis \xE4.aus", false},
      {"C:\\a\\erg.aus", true},   {"C:/a/erg.aus", true},  {"c:erg.aus", true},     {"a\\erg.aus", true},
      {"\"erg.aus\"", true},      {"erg<1.aus", true},     {"erg>1.aus", true},     {"erg|1.aus", true},
      {"erg*.aus", true},         {"erg?.aus", true},      {"erg\x7F.aus", true},   {"erg\t.aus", true},
      {"neu/", true},             {"neu/.", true},         {"neu/..", true},        {"", true},
  };
  for (const Fall& f : faelle) EXPECT_EQ(UnmoeglichesZiel(f.aufruf), f.unmoeglich) << f.aufruf;
}

// A relative path is taken from the hand-over file's folder; a link that
// leads nowhere, a folder or a pipe is no result file.
TEST_F(Aufrufziel, ZielNebenDerUebergabedatei) {
  const std::string o = ordner_.string();
  const std::string datei = o + "/fall.ini";
  fs::create_directory(ordner_ / "ordner");
  fs::create_symlink(ordner_ / "fehlt" / "erg.aus", ordner_ / "ins_leere");
  ASSERT_EQ(::mkfifo((ordner_ / "rohr").c_str(), 0600), 0);
  std::ofstream(ordner_ / "da.aus") << "x";
  fs::create_symlink(ordner_ / "da.aus", ordner_ / "verweis");
  struct Fall {
    std::string aufruf;
    std::string ziel;
  };
  const Fall faelle[] = {
      {"erg.aus", o + "/erg.aus"},
      {"aus/erg.aus", o + "/aus/erg.aus"},
      {"/srv/erg.aus", "/srv/erg.aus"},
      {"da.aus", o + "/da.aus"},
      {"verweis", o + "/verweis"},
      {"ordner", ""},
      {"ins_leere", ""},
      {"rohr", ""},
      {"C:\\erg.aus", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(AufrufZiel(datei, f.aufruf), f.ziel) << f.aufruf;
  EXPECT_TRUE(KeineGewoehnlicheDatei(o + "/rohr"));
  EXPECT_FALSE(KeineGewoehnlicheDatei(o + "/ordner"));
  EXPECT_FALSE(KeineGewoehnlicheDatei(o + "/da.aus"));
  EXPECT_TRUE(LinkInsLeere(o + "/ins_leere"));
  EXPECT_FALSE(LinkInsLeere(o + "/verweis"));
}

}  // namespace
