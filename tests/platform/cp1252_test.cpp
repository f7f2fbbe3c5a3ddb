#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/olestring.h"

namespace {

TEST(Cp1252, JedesByteUeberlebtDieRundreise) {
  for (int b = 0; b < 256; ++b) {
    const std::string ansi(1, static_cast<char>(b));
    EXPECT_EQ(plattform::Utf8ZuCp1252(plattform::Cp1252ZuUtf8(ansi)), ansi) << b;
    EXPECT_EQ(plattform::Utf16ZuCp1252(plattform::Cp1252ZuUtf16(ansi)), ansi) << b;
  }
}

// Texts of every length up to three runs of sixteen bytes, all ASCII or with
// one byte of the upper half at each place: each unit is the byte's code point,
// and the string block holds exactly these units and a closing zero.
TEST(Cp1252, Utf16JedeLaengeUndStelle) {
  for (std::size_t laenge = 0; laenge <= 49; ++laenge) {
    for (std::size_t stelle = 0; stelle <= laenge; ++stelle) {
      std::string ansi;
      for (std::size_t i = 0; i < laenge; ++i) ansi += static_cast<char>('a' + i % 26);
      if (stelle < laenge) ansi[stelle] = static_cast<char>(0x80 + stelle % 128);
      const std::u16string utf16 = plattform::Cp1252ZuUtf16(ansi);
      ASSERT_EQ(utf16.size(), laenge);
      for (std::size_t i = 0; i < laenge; ++i) {
        EXPECT_EQ(static_cast<char32_t>(utf16[i]), plattform::Cp1252ZuUnicode(static_cast<unsigned char>(ansi[i])))
            << laenge << " " << stelle << " " << i;
      }
      plattform::OleString ole = plattform::OleStringAusAnsi(ansi);
      EXPECT_EQ(plattform::OleStringAnsicht(ole), utf16) << laenge << " " << stelle;
      EXPECT_EQ(ole[laenge], u'\0');
      plattform::OleStringFreigeben(ole);
    }
  }
}

// UTF-16 to Windows-1252 for every length up to three runs of eight units,
// all ASCII or with one other unit at each place (a byte of the upper half,
// the euro sign, an unmappable sign, a surrogate pair, a lone surrogate):
// each unit or pair gives one byte, "?" where there is none.
TEST(Cp1252, Utf16ZuCp1252JedeLaengeUndStelle) {
  struct Einsatz {
    std::u16string einheiten;
    char byte;
  };
  const Einsatz einsaetze[] = {{u"\u00E4", '\xE4'}, {u"\u20AC", '\x80'}, {u"\u221E", '?'},
                               {u"\U0001F600", '?'}, {std::u16string(1, char16_t(0xD800)), '?'}};
  for (const Einsatz& e : einsaetze) {
    for (std::size_t laenge = 0; laenge <= 25; ++laenge) {
      for (std::size_t stelle = 0; stelle <= laenge; ++stelle) {
        std::u16string utf16;
        std::string erwartet;
        for (std::size_t i = 0; i < laenge; ++i) {
          if (i == stelle) {
            utf16 += e.einheiten;
            erwartet += e.byte;
          } else {
            utf16 += static_cast<char16_t>('a' + i % 26);
            erwartet += static_cast<char>('a' + i % 26);
          }
        }
        EXPECT_EQ(plattform::Utf16ZuCp1252(utf16), erwartet) << laenge << " " << stelle;
      }
    }
  }
}

// Every code point up to past the last one of the table, and a few beyond:
// a byte exactly when one byte stands for it.
TEST(Cp1252, UnicodeZuCp1252WieDieTabelle) {
  std::vector<int> byteVon(0x10000, -1);
  for (int b = 255; b >= 0; --b) byteVon[plattform::Cp1252ZuUnicode(static_cast<unsigned char>(b))] = b;
  for (char32_t c = 0; c < 0x10000; ++c) {
    unsigned char byte = 0;
    const bool da = plattform::UnicodeZuCp1252(c, byte);
    ASSERT_EQ(da, byteVon[c] >= 0) << std::hex << static_cast<unsigned>(c);
    if (da) {
      EXPECT_EQ(byte, byteVon[c]) << std::hex << static_cast<unsigned>(c);
    }
  }
  unsigned char byte = 0;
  for (const char32_t c : {char32_t{0x10000}, char32_t{0x120AC}, char32_t{0x10FFFF}}) {
    EXPECT_FALSE(plattform::UnicodeZuCp1252(c, byte)) << std::hex << static_cast<unsigned>(c);
  }
}

// Every unit that is no surrogate, all in one text: the byte of its code
// point, "?" where the code page has none.
TEST(Cp1252, Utf16ZuCp1252JedeEinheit) {
  std::u16string utf16;
  std::string erwartet;
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    utf16 += static_cast<char16_t>(c);
    unsigned char byte = '?';
    if (!plattform::UnicodeZuCp1252(c, byte)) byte = '?';
    erwartet += static_cast<char>(byte);
  }
  const std::string ansi = plattform::Utf16ZuCp1252(utf16);
  ASSERT_EQ(ansi.size(), erwartet.size());
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    ASSERT_EQ(ansi[i], erwartet[i]) << std::hex << static_cast<unsigned>(utf16[i]);
  }
}

// Bytes spread over the whole code page, as a packed answer carries them,
// come back unchanged.
TEST(Cp1252, GepackteBytesUeberlebenDieRundreise) {
  std::string bytes;
  unsigned zustand = 12345;
  for (int i = 0; i < 5000; ++i) {
    zustand = zustand * 1103515245u + 12345u;
    bytes += static_cast<char>(zustand >> 23);
  }
  EXPECT_EQ(plattform::Utf16ZuCp1252(plattform::Cp1252ZuUtf16(bytes)), bytes);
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

// UTF-8 to UTF-16 and back: every character, a surrogate pair beyond the
// BMP, and "?" for what is no UTF-8.
TEST(Cp1252, Utf8ZuUtf16) {
  struct Fall { const char* utf8; std::u16string utf16; };
  const Fall faelle[] = {{"", u""},
                         {"a\xC5\x81\xE2\x82\xAC", u"a\u0141\u20AC"},
                         {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
                         {"a\xFF" "b\xC3", u"a?b?"},
                         {"\xED\xA0\x80", u"?"}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(plattform::Utf8ZuUtf16(f.utf8), f.utf16) << f.utf8;
    if (plattform::IstUtf8(f.utf8)) {
      EXPECT_EQ(plattform::Utf16ZuUtf8(f.utf16), f.utf8) << f.utf8;
    }
  }
}

// The faithful pair loses nothing of a UTF-16 text: a lone surrogate, of
// either half and in any order, goes to the three bytes of its value and
// comes back as that unit, where the lenient pair gives "?".
TEST(Cp1252, Utf16GetreuUeberUtf8) {
  struct Fall { std::u16string utf16; const char* utf8; const char* nachsichtig; };
  const Fall faelle[] = {{u"Er\xD800ika", "Er\xED\xA0\x80ika", "Er?ika"},
                         {u"\xDFFF", "\xED\xBF\xBF", "?"},
                         {u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80", "??"},
                         {u"\U0001F600\xD83D", "\xF0\x9F\x98\x80\xED\xA0\xBD", "\xF0\x9F\x98\x80?"},
                         {u"a\u20AC", "a\xE2\x82\xAC", "a\xE2\x82\xAC"}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(plattform::Utf16ZuUtf8Getreu(f.utf16), f.utf8) << f.utf8;
    EXPECT_EQ(plattform::Utf8ZuUtf16Getreu(f.utf8), f.utf16) << f.utf8;
    EXPECT_EQ(plattform::Utf16ZuUtf8(f.utf16), f.nachsichtig) << f.utf8;
  }
  // What is no UTF-8 and no surrogate's value stays "?".
  EXPECT_EQ(plattform::Utf8ZuUtf16Getreu("a\xFF" "b\xC3"), u"a?b?");
}

TEST(Cp1252, IstUtf8) {
  EXPECT_TRUE(plattform::IstUtf8(""));
  EXPECT_TRUE(plattform::IstUtf8("/tmp/\xC3\xBC" "ber.aus"));
  EXPECT_FALSE(plattform::IstUtf8("/tmp/\xFC" "ber.aus"));
  EXPECT_FALSE(plattform::IstUtf8("\xC3"));
}

}  // namespace
