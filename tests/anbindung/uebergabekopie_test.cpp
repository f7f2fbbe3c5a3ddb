// Where the copy of a finding file is written: never over a copy that holds
// the main program's results, else under its own name.

#include "anbindung/uebergabekopie.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(Uebergabekopie, KopieDatei) {
  struct Fall {
    const char* kopie;
    int nummer;
    const char* name;
  };
  const Fall faelle[] = {
      {"/o/Meier Anna.PLAVO", 1, "/o/Meier Anna.PLAVO"}, {"/o/Meier Anna.PLAVO", 2, "/o/Meier Anna-2.PLAVO"},
      {"/o/a.b.PLAVO", 13, "/o/a.b-13.PLAVO"},          {"/o/ohne", 2, "/o/ohne-2"},
      {"", 2, ""},                                       {"/o/x.PLAVO", 0, ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(KopieDatei(f.kopie, f.nummer), f.name) << f.kopie << " " << f.nummer;
}

class UebergabekopieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = std::filesystem::temp_directory_path().string() + "/kopie_XXXXXX";
    ordner_ = mkdtemp(muster.data());
  }
  void TearDown() override {
    std::error_code fehler;
    std::filesystem::remove_all(ordner_, fehler);
  }
  std::string ordner_;
};

// The further names of a copy whose name is near the longest a folder takes
// (255 bytes here): the stem gives up its end for the number, never inside
// a character; an extension too long for that gives up the end of the whole
// name. Each number gives a name of its own.
TEST_F(UebergabekopieTest, KopieDateiBleibtInDerGrenzeDesOrdners) {
  ASSERT_EQ(::pathconf(ordner_.c_str(), _PC_NAME_MAX), 255) << "a folder of a usual file system";
  std::string euro;
  for (int i = 0; i < 83; ++i) euro += "\u20ac";  // 249 bytes
  std::string euro82;
  for (int i = 0; i < 82; ++i) euro82 += "\u20ac";  // 246 bytes
  struct Fall {
    std::string name;
    int nummer;
    std::string weitere;
  };
  const Fall faelle[] = {
      // Room enough: as ever.
      {std::string(240, 'a') + ".PLAVO", 2, std::string(240, 'a') + "-2.PLAVO"},
      {std::string(247, 'a') + ".PLAVO", 2, std::string(247, 'a') + "-2.PLAVO"},
      // 255 bytes and 254.
      {std::string(249, 'a') + ".PLAVO", 2, std::string(247, 'a') + "-2.PLAVO"},
      {std::string(249, 'a') + ".PLAVO", 10, std::string(246, 'a') + "-10.PLAVO"},
      {std::string(248, 'a') + ".PLAVO", 2, std::string(247, 'a') + "-2.PLAVO"},
      {std::string(248, 'a') + ".PLAVO", 9999, std::string(244, 'a') + "-9999.PLAVO"},
      // "€" is three bytes: 247 bytes of the stem would cut one.
      {euro + ".PLAVO", 2, euro82 + "-2.PLAVO"},
      {euro + ".PLAVO", 10, euro82 + "-10.PLAVO"},
      {euro + ".PLAVO", 100, euro82.substr(0, 243) + "-100.PLAVO"},
      // Without an extension.
      {std::string(255, 'o'), 2, std::string(253, 'o') + "-2"},
      // An extension of 254 bytes.
      {"a." + std::string(253, 'x'), 2, "a." + std::string(251, 'x') + "-2"},
  };
  for (const Fall& f : faelle) {
    ASSERT_LE(f.name.size(), 255u);
    EXPECT_EQ(KopieDatei(ordner_ + "/" + f.name, f.nummer), ordner_ + "/" + f.weitere)
        << f.name.size() << " " << f.nummer;
  }
}

TEST_F(UebergabekopieTest, KopieMitErgebnissenBleibt) {
  const std::string neu = "[Befund]\r\n5=kw\r\n\r\n[Programm]\r\nAufruf=/o/ANBINDUNG.AUS\r\n\r\n";
  const std::string frueher = "[Befund]\r\n5=kw\r\n19=f\r\n\r\n";
  const std::string ergebnis = "[Befund]\r\n5=kw\r\n\r\n[BEMA]\r\n19=36;1\r\n\r\n";
  struct Fall {
    const char* was;
    const char* erste;    // what lies under the first name (nullptr: nothing)
    const char* zweite;   // under the second
    const char* notiert;  // what the window wrote under the first name (nullptr: nothing)
    int gewaehlt;         // the name chosen
  };
  const Fall faelle[] = {
      {"nichts da", nullptr, nullptr, nullptr, 1},
      {"dieselbe Kopie", neu.c_str(), nullptr, nullptr, 1},
      {"eine frühere Kopie", frueher.c_str(), nullptr, nullptr, 1},
      {"Ergebnisse", ergebnis.c_str(), nullptr, nullptr, 2},
      {"Ergebnisse, Sektion klein", "[Befund]\r\n5=kw\r\n\r\n[festzuschuss]\r\n1.1=11;1\r\n", nullptr, nullptr, 2},
      {"Ergebnisse mit UTF-8-Marke", "\xEF\xBB\xBF[Gleich-Anders]\r\n5=A\r\n", nullptr, nullptr, 2},
      {"selbst geschrieben, mit Ergebnissen der Praxis", ergebnis.c_str(), nullptr, ergebnis.c_str(), 1},
      {"selbst geschrieben, seitdem geändert", frueher.c_str(), nullptr, neu.c_str(), 2},
      {"zweiter Name auch mit Ergebnissen", ergebnis.c_str(), ergebnis.c_str(), nullptr, 3},
      {"zweiter Name eine frühere Kopie", ergebnis.c_str(), frueher.c_str(), nullptr, 2},
  };
  const std::string kopie = ordner_ + "/Meier Anna.PLAVO";
  for (const Fall& f : faelle) {
    for (int nummer = 1; nummer <= 3; ++nummer) std::filesystem::remove(KopieDatei(kopie, nummer));
    if (f.erste != nullptr) std::ofstream(KopieDatei(kopie, 1), std::ios::binary) << f.erste;
    if (f.zweite != nullptr) std::ofstream(KopieDatei(kopie, 2), std::ios::binary) << f.zweite;
    GeschriebeneKopien geschrieben;
    if (f.notiert != nullptr) geschrieben[kopie] = f.notiert;
    EXPECT_EQ(KopieWaehlen(kopie, neu, geschrieben), KopieDatei(kopie, f.gewaehlt)) << f.was;
  }
}

TEST_F(UebergabekopieTest, OrdnerStattKopieWirdGenannt) {
  // The write refuses it and says so; no other name is taken.
  const std::string kopie = ordner_ + "/Meier Anna.PLAVO";
  std::filesystem::create_directories(kopie + "/x");
  EXPECT_EQ(KopieWaehlen(kopie, "[Befund]\r\n", {}), kopie);
  EXPECT_EQ(KopieWaehlen("", "[Befund]\r\n", {}), "");
}

}  // namespace
