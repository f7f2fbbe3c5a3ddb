#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, JedesByteUeberlebtDieRundreise) {
  for (int b = 0; b < 256; ++b) {
    const std::string ansi(1, static_cast<char>(b));
    EXPECT_EQ(plattform::Utf8ZuCp1252(plattform::Cp1252ZuUtf8(ansi)), ansi) << b;
    EXPECT_EQ(plattform::Utf16ZuCp1252(plattform::Cp1252ZuUtf16(ansi)), ansi) << b;
  }
}

TEST(Cp1252, BekannteZeichen) {
  struct Fall { const char* utf8; const char* ansi; };
  const Fall faelle[] = {{"ä", "\xE4"}, {"§", "\xA7"}, {"€", "\x80"}, {"ß", "\xDF"}, {"„“", "\x84\x93"}, {"Ü", "\xDC"}};
  for (const auto& f : faelle) {
    EXPECT_EQ(plattform::Utf8ZuCp1252(f.utf8), f.ansi) << f.utf8;
    EXPECT_EQ(plattform::Cp1252ZuUtf8(f.ansi), f.utf8) << f.utf8;
  }
}

TEST(Cp1252, StrengMeldetFehlerstelle) {
  std::string ansi;
  std::size_t stelle = 0;
  EXPECT_TRUE(plattform::Utf8ZuCp1252Streng("Zähne", ansi, stelle));
  EXPECT_EQ(ansi, "Z\xE4hne");
  EXPECT_FALSE(plattform::Utf8ZuCp1252Streng("ab\xE2\x88\x9E", ansi, stelle));  // infinity sign
  EXPECT_EQ(stelle, 2u);
  EXPECT_FALSE(plattform::Utf8ZuCp1252Streng("a\xC3", ansi, stelle));  // cut sequence
  EXPECT_EQ(stelle, 1u);
  EXPECT_EQ(plattform::Utf8ZuCp1252("a\xFF" "b"), "a?b");
}

TEST(Cp1252, IstUtf8) {
  EXPECT_TRUE(plattform::IstUtf8(""));
  EXPECT_TRUE(plattform::IstUtf8("/tmp/\xC3\xBC" "ber.aus"));
  EXPECT_FALSE(plattform::IstUtf8("/tmp/\xFC" "ber.aus"));
  EXPECT_FALSE(plattform::IstUtf8("\xC3"));
}

}  // namespace
