#include "platform/hostordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
