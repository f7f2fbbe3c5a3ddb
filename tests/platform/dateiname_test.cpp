#include "platform/dateiname.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/hostordner.h"

namespace {

namespace fs = std::filesystem;

// Names in UTF-8, as the file system holds them.
TEST(Dateiname, GleichOhneFallFaltetBuchstabenUndUmlaute) {
  struct Fall {
    const char* a;
    const char* b;
    bool gleich;
  };
  const Fall faelle[] = {
      {"M\u00fcller", "M\u00fcller", true},
      {"M\u00fcller", "m\u00fcller", true},
      {"M\u00fcller", "M\u00dcLLER", true},
      {"M\u00fcller", "m\u00dcller", true},
      {"\u00c4rzte \u00d6l", "\u00e4RZTE \u00f6L", true},
      {"ABJANUAR2025.TXT", "abJanuar2025.txt", true},
      {"", "", true},
      // Only the umlauts fold: "ß", accented letters and the Windows-1252
      // bytes of the umlauts compare exactly.
      {"Stra\u00dfe", "STRA\u00dfE", true},
      {"\u00dfe", "SSE", false},
      {"\u00e9t\u00e9", "\u00c9T\u00c9", false},
      {"M\xFCller", "M\xDCLLER", false},
      {"M\u00fcller", "Muller", false},
      {"M\u00fcller", "M\u00fcllerx", false},
      // The second byte of an umlaut folds only after its lead byte C3:
      // "Ĥ" (C4 A4) is not "Ą" (C4 84).
      {"\u0124", "\u0104", false},
      {"a\xA4", "a\x84", false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(plattform::DateinameGleichOhneFall(f.a, f.b), f.gleich) << f.a << " / " << f.b;
    EXPECT_EQ(plattform::DateinameGleichOhneFall(f.b, f.a), f.gleich) << f.b << " / " << f.a;
    // The upper-case forms agree exactly when the names do.
    EXPECT_EQ(plattform::Utf8Gross(f.a) == plattform::Utf8Gross(f.b), f.gleich) << f.a << " / " << f.b;
  }
}

TEST(Dateiname, EndetMitOhneFall) {
  EXPECT_TRUE(plattform::DateinameEndetMitOhneFall("Praxis/TELLBRIX.EXE", "tellbrix.exe"));
  EXPECT_TRUE(plattform::DateinameEndetMitOhneFall("Gr\u00fc\u00dfe.\u00dcBER", "\u00fcber"));
  EXPECT_TRUE(plattform::DateinameEndetMitOhneFall("x", ""));
  EXPECT_FALSE(plattform::DateinameEndetMitOhneFall("exe", "tellbrix.exe"));
  EXPECT_FALSE(plattform::DateinameEndetMitOhneFall("Gr\u00fc\u00dfe", "SSE"));
}

// The lookup below a folder finds a folder with umlauts in every spelling.
TEST(Dateiname, SucheFindetUmlautordnerInJederSchreibung) {
  const fs::path ordner = fs::path(testing::TempDir()) / "dateiname_umlaute";
  fs::remove_all(ordner);
  fs::create_directories(ordner / "LAB" / "M\u00fcller");
  std::ofstream(ordner / "LAB" / "M\u00fcller" / "bel.xml") << "x";
  const std::string erwartet = (ordner / "LAB" / "M\u00fcller" / "bel.xml").string();
  for (const char* labor : {"M\u00fcller", "m\u00fcller", "M\u00dcLLER", "m\u00dcLLER", "M\u00dcller"}) {
    const std::string relativ = std::string("lab/") + labor + "/BEL.XML";
    EXPECT_EQ(plattform::DateiSuchenOhneFall(ordner.string(), relativ), erwartet) << labor;
    const plattform::OrdnerlistenBehalten behalten;
    EXPECT_EQ(plattform::DateiSuchenOhneFall(ordner.string(), relativ), erwartet) << labor << " (kept lists)";
  }
  EXPECT_EQ(plattform::DateiSuchenOhneFall(ordner.string(), "LAB/Muller/bel.xml"), "");
  fs::remove_all(ordner);
}

// A name cut to a number of bytes ends between two characters: never after
// a lead byte without all of its character.
TEST(Dateiname, Utf8AnfangSchneidetZwischenZeichen) {
  struct Fall {
    std::string name;
    std::size_t hoechstens;
    std::string anfang;
  };
  const Fall faelle[] = {
      {"abc", 5, "abc"},
      {"abc", 3, "abc"},
      {"abcdef", 3, "abc"},
      {"abc", 0, ""},
      {"", 0, ""},
      // "ü" is C3 BC, "€" E2 82 AC, "😀" F0 9F 98 80.
      {"M\u00fcller", 1, "M"},
      {"M\u00fcller", 2, "M"},
      {"M\u00fcller", 3, "M\u00fc"},
      {"a\u20acb", 1, "a"},
      {"a\u20acb", 2, "a"},
      {"a\u20acb", 3, "a"},
      {"a\u20acb", 4, "a\u20ac"},
      {"\u20ac\u20ac", 5, "\u20ac"},
      {"x\U0001F600y", 2, "x"},
      {"x\U0001F600y", 4, "x"},
      {"x\U0001F600y", 5, "x\U0001F600"},
      {"\u00e4\u00e4\u00e4", 5, "\u00e4\u00e4"},
      // Bytes that form no UTF-8 character are characters of one byte:
      // Windows-1252 text, stray continuation bytes, a lead byte without
      // its continuation.
      {"M\xFCller", 2, "M\xFC"},
      {"\x80\x80\x80\x80\x80", 2, "\x80\x80"},
      {"a\xE2" "bc", 2, "a\xE2"},
      {"\xC3\xBC\xBC\xBC\xBC\xBC", 4, "\xC3\xBC\xBC\xBC"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(plattform::Utf8Anfang(f.name, f.hoechstens), f.anfang) << f.name << " " << f.hoechstens;
}

}  // namespace
