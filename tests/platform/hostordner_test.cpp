#include "platform/hostordner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A host folder of its own for each test, given back afterwards.
class Ordnerlisten : public testing::Test {
 protected:
  void SetUp() override {
    ordner_ = testing::TempDir() + "ordnerlisten_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ + "Daten/PRO");
    Anlegen("Daten/PRO/x.xml");
    plattform::HostOrdnerUmleiten(ordner_);
  }
  void TearDown() override {
    plattform::HostOrdnerUmleiten("");
    fs::remove_all(ordner_);
  }
  void Anlegen(const std::string& relativ) { std::ofstream(ordner_ + relativ) << "x"; }

  std::string ordner_;
};

// Kept lists answer the search without regard to case: a file laid down
// under another case after its folder was listed is found only once the
// last scope ends; the exact name is still asked of the file system.
TEST_F(Ordnerlisten, GeltenBisZumEndeDesAeusserstenBereichs) {
  {
    const plattform::OrdnerlistenBehalten aussen;
    EXPECT_EQ(plattform::DateiBeimHost("ABJANUAR2026.TXT"), "");
    Anlegen("abJanuar2026.txt");
    EXPECT_EQ(plattform::DateiBeimHost("ABJANUAR2026.TXT"), "");
    EXPECT_EQ(plattform::DateiBeimHost("abJanuar2026.txt"), ordner_ + "abJanuar2026.txt");
    {
      const plattform::OrdnerlistenBehalten innen;
      EXPECT_EQ(plattform::DateiBeimHost("ABJANUAR2026.TXT"), "");
    }
    EXPECT_EQ(plattform::DateiBeimHost("abjanuar2026.TXT"), "");
    // A folder first listed now sees what it holds now.
    Anlegen("Daten/PRO/zerechnung.j");
    EXPECT_EQ(plattform::DateiBeimHost("daten\\pro\\ZERECHNUNG.J"), ordner_ + "Daten/PRO/zerechnung.j");
  }
  EXPECT_EQ(plattform::DateiBeimHost("ABJANUAR2026.TXT"), ordner_ + "abJanuar2026.txt");
}

// With and without kept lists the lookups give the same paths, including
// the refusals of parts that would leave the folder.
TEST_F(Ordnerlisten, GleicheAntwortenWieOhne) {
  Anlegen("PunktWerte.ini");
  const char* const faelle[] = {"punktwerte.ini", "PUNKTWERTE.INI", "daten/PRO/X.XML", "DATEN", "fehlt.txt",
                                "punktwerte.ini/x", "../x", "Daten//PRO", "./Daten"};
  for (const char* fall : faelle) {
    const std::string ohne = plattform::DateiBeimHost(fall);
    const plattform::OrdnerlistenBehalten behalten;
    EXPECT_EQ(plattform::DateiBeimHost(fall), ohne) << fall;
    EXPECT_EQ(plattform::DateiBeimHost(fall), ohne) << fall << " (second lookup)";
  }
}

// A later scope takes the list kept from an earlier one only while the
// folder is unchanged: every change between the two is seen, including one
// whose folder's modification time was set back afterwards (as unpacking an
// archive does). The folder rests before the first scope, so that its list is
// kept as trustworthy and the second scope must notice the change.
TEST_F(Ordnerlisten, FolgenderBereichSiehtJedeAenderung) {
  struct Fall {
    const char* name;
    const char* vorher;  // present before the first scope, or nullptr
    std::function<void(const std::string& ordner)> aendern;
    const char* nachher;  // found by the second scope, or "" for none
  };
  const Fall faelle[] = {
      {"angelegt", nullptr, [](const std::string& o) { std::ofstream(o + "AbJanuar2026.txt") << "x"; },
       "AbJanuar2026.txt"},
      {"geloescht", "abJanuar2026.txt", [](const std::string& o) { fs::remove(o + "abJanuar2026.txt"); }, ""},
      {"umbenannt", "abJanuar2026.txt",
       [](const std::string& o) { fs::rename(o + "abJanuar2026.txt", o + "ABJANUAR2026.txt"); }, "ABJANUAR2026.txt"},
      {"Zeit zurueckgesetzt", nullptr,
       [](const std::string& o) {
         struct stat vorher {};
         ASSERT_EQ(::stat(o.c_str(), &vorher), 0);
         std::ofstream(o + "abjanuar2026.txt") << "x";
         const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, o.c_str(), zeiten, 0), 0);
       },
       "abjanuar2026.txt"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    if (fall.vorher != nullptr) Anlegen(fall.vorher);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    {
      const plattform::OrdnerlistenBehalten erster;
      const std::string gefunden = plattform::DateiBeimHost("abjanuar2026.TXT");
      EXPECT_EQ(gefunden, fall.vorher != nullptr ? ordner_ + fall.vorher : "");
    }
    fall.aendern(ordner_);
    const plattform::OrdnerlistenBehalten zweiter;
    const std::string erwartet = *fall.nachher != '\0' ? ordner_ + fall.nachher : "";
    EXPECT_EQ(plattform::DateiBeimHost("abjanuar2026.TXT"), erwartet);
    EXPECT_EQ(plattform::DateiBeimHost("abjanuar2026.TXT"), erwartet) << "second lookup";
  }
}

// The host folder is the executable's folder with a closing separator; it is
// read once while lists are kept and is the same folder as without them.
TEST(OrdnerlistenHost, HostOrdnerUnveraendert) {
  plattform::HostOrdnerUmleiten("");
  const std::string ohne = plattform::HostOrdner();
  EXPECT_EQ(ohne, std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
  const plattform::OrdnerlistenBehalten behalten;
  EXPECT_EQ(plattform::HostOrdner(), ohne);
  EXPECT_EQ(plattform::HostOrdner(), ohne);
}

}  // namespace
