// The INI text: reading without regard to case, the rules for repeated
// sections and keys, writing, and the indexed reader checked line for line
// against the plain reference of tests/platform/initext_referenz.h.
#include "platform/initext.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1252.h"
#include "tests/platform/initext_referenz.h"

namespace {

using plattform::DoppelterSchluessel;
using plattform::DoppelteSektion;
using plattform::IniText;
using plattform::Zeichensatz;

constexpr DoppelteSektion kSektionsregeln[] = {DoppelteSektion::zusammenfuehren, DoppelteSektion::verwerfen};
constexpr DoppelterSchluessel kSchluesselregeln[] = {DoppelterSchluessel::ersetzen, DoppelterSchluessel::behalten};

// A text of random lines built from pieces that meet every rule: sections
// and keys that differ only in case (also the umlauts), blanks and control
// bytes to trim, comments, lines before the first section, lines without "=",
// empty names, brackets that open no section, and every line end.
std::string Zufallstext(std::mt19937& zufall) {
  static const char* const kStuecke[] = {
      "[A]",   "[a]",    " [ B ] ", "[\xE4]", "[\xC4]", "[]",    "[",     "]",     "[x]y",  "[\x81]",
      "k=v",   "K = w",  "\xF6=1",  "\xD6=2",  "x",      "=y",    " =  ",  ";c=1",  "; [A]", "\t\x01k2=\x1Fz ",
      "k=v=w", "\xFC\xDC=u", "\xDC\xFC=U", "a=",   "ab",     "[AB]",  "[Ab]",  "\xE9=e", "\xC9=E", "",
      "[A] ; c", "[B]]", "[a ; c]",
  };
  static const char* const kEnden[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r"};
  std::string text;
  const int zeilen = std::uniform_int_distribution<int>(0, 24)(zufall);
  for (int i = 0; i < zeilen; ++i) {
    text += kStuecke[std::uniform_int_distribution<std::size_t>(0, std::size(kStuecke) - 1)(zufall)];
    text += kEnden[std::uniform_int_distribution<std::size_t>(0, std::size(kEnden) - 1)(zufall)];
  }
  return text;
}

// Thousands of generated texts read by both readers under every rule, in
// Windows-1252 and, converted, in UTF-8: the same sections, lines, first
// values and written text; then the same writes and deletions on both.
TEST(IniText, GleichWieReferenz) {
  std::mt19937 zufall(20240301);
  const char* const kNamen[] = {"a", "B", "\xC4", "x", "neu", "K", "\xF6", "", "ab"};
  const auto name = [&] { return kNamen[std::uniform_int_distribution<std::size_t>(0, std::size(kNamen) - 1)(zufall)]; };
  for (int durchgang = 0; durchgang < 3000; ++durchgang) {
    const std::string text = Zufallstext(zufall);
    for (const DoppelteSektion sektionen : kSektionsregeln) {
      for (const DoppelterSchluessel schluessel : kSchluesselregeln) {
        initext_referenz::Ini referenz = initext_referenz::Lesen(text, sektionen, schluessel);
        IniText ini(text, sektionen, schluessel);
        ASSERT_TRUE(initext_referenz::Gleich(ini, referenz)) << text;
        const IniText utf8(plattform::Cp1252ZuUtf8(text), sektionen, schluessel, Zeichensatz::utf8);
        ASSERT_TRUE(initext_referenz::Gleich(utf8, referenz, [](std::string_view t) { return plattform::Cp1252ZuUtf8(t); })) << text;

        for (int schritt = 0; schritt < 4; ++schritt) {
          const std::string s = name(), k = name();
          switch (std::uniform_int_distribution<int>(0, 2)(zufall)) {
            case 0:
              ini.Schreiben(s, k, "w" + std::to_string(schritt));
              initext_referenz::Schreiben(referenz, s, k, "w" + std::to_string(schritt));
              break;
            case 1:
              ini.SchluesselLoeschen(s, k);
              initext_referenz::SchluesselLoeschen(referenz, s, k);
              break;
            default:
              ini.SektionLoeschen(s);
              initext_referenz::SektionLoeschen(referenz, s);
              break;
          }
          ASSERT_TRUE(initext_referenz::Gleich(ini, referenz)) << text << " / " << schritt;
        }
      }
    }
  }
}

// In UTF-8 the umlauts' two-byte sequences fold like the Windows-1252 bytes;
// no other character does, and every character of a name is kept.
TEST(IniText, Utf8OhneFall) {
  const IniText ini("[\xC3\x84rzte]\r\n\xC3\xBC=1\r\n[\xC3\xA4RZTE]\r\nx=2\r\n[\xC5\x81\xC3\xB3" "d\xC5\xBA]\r\n"
                    "\xC3\x9C=3\r\n[\xC5\x9A\xC3\xB3" "d\xC5\xBA]\r\n\xC3\xA9=4\r\n\xC3\x89=5\r\n",
                    DoppelteSektion::verwerfen, DoppelterSchluessel::behalten, Zeichensatz::utf8);
  EXPECT_EQ(ini.Sektionen(), (std::vector<std::string>{"\xC3\x84rzte", "\xC5\x81\xC3\xB3" "d\xC5\xBA",
                                                       "\xC5\x9A\xC3\xB3" "d\xC5\xBA"}));
  EXPECT_EQ(ini.Lesen("\xC3\xA4rzte", "\xC3\x9C"), "1");
  EXPECT_FALSE(ini.WertVorhanden("\xC3\xA4rzte", "x"));
  // "é" and "É" are two keys; "Ł" and "Ś" name two sections.
  EXPECT_EQ(ini.Lesen("\xC5\x9A\xC3\xB3" "d\xC5\xBA", "\xC3\x89"), "5");
  EXPECT_FALSE(ini.WertVorhanden("\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC3\xA9"));
}

// Many keys in one section and many sections: every key is found, the last
// one as the first (the reader indexes names as it goes).
TEST(IniText, VieleSchluesselUndSektionen) {
  std::string eine = "[Befund]\r\n", viele;
  for (int i = 0; i < 20000; ++i) {
    eine += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    viele += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
  }
  eine += "K0=doppelt\r\n";
  const IniText ini(eine, DoppelteSektion::verwerfen, DoppelterSchluessel::behalten);
  EXPECT_EQ(ini.Lesen("befund", "K19999"), "19999");
  EXPECT_EQ(ini.Lesen("befund", "k0"), "0");
  EXPECT_EQ(ini.Schluessel("Befund").size(), 20001u);
  const IniText sektionen(viele);
  EXPECT_EQ(sektionen.Sektionen().size(), 20000u);
  EXPECT_EQ(sektionen.Lesen("s19999", "K"), "19999");
  EXPECT_EQ(IniText(sektionen.Text()).Text(), sektionen.Text());
}

TEST(IniText, LesenOhneFallUndSchreiben) {
  plattform::IniText ini("vorher=x\r\n[Befund]\r\n1 = f \r\n; Kommentar\r\n2=ww\n[PROGRAMM]\nAufruf=C:\\a.aus\nleer\n");
  EXPECT_EQ(ini.Lesen("befund", "1"), "f");
  EXPECT_EQ(ini.Lesen("Befund", "2"), "ww");
  EXPECT_EQ(ini.Lesen("Programm", "aufruf"), "C:\\a.aus");
  EXPECT_TRUE(ini.WertVorhanden("programm", "LEER"));
  EXPECT_EQ(ini.Lesen("Befund", "3", "-"), "-");
  EXPECT_FALSE(ini.SektionVorhanden("vorher"));

  ini.Schreiben("befund", "1", "k");
  ini.Schreiben("Therapie", "1", "K");
  EXPECT_EQ(ini.Text(), "[Befund]\r\n1=k\r\n2=ww\r\n\r\n[PROGRAMM]\r\nAufruf=C:\\a.aus\r\nleer=\r\n\r\n"
                        "[Therapie]\r\n1=K\r\n\r\n");
  ini.SektionLoeschen("PROGRAMM");
  ini.SchluesselLoeschen("Befund", "2");
  EXPECT_EQ(ini.Sektionen(), (std::vector<std::string>{"Befund", "Therapie"}));
  EXPECT_EQ(ini.SektionsZeilen("befund"), (std::vector<std::string>{"1=k"}));
}

// What begins a section, as the system's profile functions read a header:
// the name between the "[" and the last "]", trimmed, and nothing of what
// follows that "]"; a line without "]" begins none. Each spelling with the
// name it gives written out ("-": no header).
// Every spelling of a header line: the section's name (IniKopf), the text
// after its "]" that could carry a value (IniKopfRest: anything but blanks
// and a comment), and what the reader makes of the line and of a key line
// under it: that section's, and the text after the "]" no key of it.
TEST(IniText, Abschnittskopf) {
  struct Fall {
    const char* zeile;
    const char* name;  // "-": no header
    const char* rest;
  };
  const Fall faelle[] = {
      {"[Befund]", "Befund", ""},
      {"[Befund] ; vom Praxisprogramm", "Befund", ""},
      {"[Befund];x", "Befund", ""},
      {"[Befund] x", "Befund", "x"},
      {" \t[Befund]\t; x ", "Befund", ""},
      {"[ Befund ]", "Befund", ""},
      {"[\tBefund\t]", "Befund", ""},
      {"[BEFUND]", "BEFUND", ""},
      {"[Befund]]", "Befund]", ""},
      {"[Befund] ; [alt]", "Befund] ; [alt", ""},
      {"[Befund ; x]", "Befund ; x", ""},
      {"[]", "", ""},
      {"[Befund", "-", ""},
      {"[Befund ; x", "-", ""},
      {"Befund]", "-", ""},
      {"; [Befund]", "-", ""},
      {"", "-", ""},
      // Text after the "]" that could carry a value; a comment there cannot.
      {"[Befund] 19=f", "Befund", "19=f"},
      {"[Befund]19=f", "Befund", "19=f"},
      {"[Befund] ; 19=f", "Befund", ""},
      {"[Befund]\t19=f\t", "Befund", "19=f"},
      {"\t[Befund]\t19 = f ; x", "Befund", "19 = f ; x"},
      {"[Befund]x", "Befund", "x"},
      {"[Befund]\tx", "Befund", "x"},
      {"[Befund] \t", "Befund", ""},
      {"[Befund]]19=f", "Befund]", "19=f"},
      {"[Befund 19=f", "-", ""},
  };
  for (const Fall& f : faelle) {
    const std::optional<std::string_view> name = plattform::IniKopf(f.zeile);
    EXPECT_EQ(name ? std::string(*name) : std::string("-"), f.name) << f.zeile;
    EXPECT_EQ(plattform::IniKopfRest(f.zeile), f.rest) << f.zeile;
    // The reader takes the same: a key under the line is that section's,
    // and nothing after the "]" is one.
    const IniText ini(std::string(f.zeile) + "\r\n3=k\r\n");
    EXPECT_EQ(ini.Sektionen(), name ? std::vector<std::string>{f.name} : std::vector<std::string>{}) << f.zeile;
    EXPECT_EQ(ini.SektionsZeilen(f.name), name ? std::vector<std::string>{"3=k"} : std::vector<std::string>{})
        << f.zeile;
  }
}

TEST(IniText, DoppelteSektion) {
  const std::string text = "[Befund]\r\n1=f\r\n[Therapie]\r\n1=K\r\n[befund]\r\n1=ww\r\n2=x\r\n";
  // Merged by default: the later value wins, the later key joins.
  const plattform::IniText zusammen(text);
  EXPECT_EQ(zusammen.Lesen("Befund", "1"), "ww");
  EXPECT_EQ(zusammen.Lesen("Befund", "2"), "x");
  // Dropped: the first section of the name wins, the second is gone with its
  // lines, also when written back.
  const plattform::IniText erste(text, plattform::DoppelteSektion::verwerfen);
  EXPECT_EQ(erste.Lesen("Befund", "1"), "f");
  EXPECT_FALSE(erste.WertVorhanden("Befund", "2"));
  EXPECT_EQ(erste.Text(), "[Befund]\r\n1=f\r\n\r\n[Therapie]\r\n1=K\r\n\r\n");
}

TEST(IniText, DoppelterSchluessel) {
  const std::string text = "[Befund]\r\n5=kw\r\n5=f\r\n6=x\r\n";
  // Replaced by default: the later value wins, one line is written.
  EXPECT_EQ(plattform::IniText(text).Lesen("Befund", "5"), "f");
  EXPECT_EQ(plattform::IniText(text).Text(), "[Befund]\r\n5=f\r\n6=x\r\n\r\n");
  // Kept: the first value is read and written to, both lines stay; deleting
  // the key removes both.
  plattform::IniText behalten(text, plattform::DoppelteSektion::verwerfen, plattform::DoppelterSchluessel::behalten);
  EXPECT_EQ(behalten.Lesen("Befund", "5"), "kw");
  EXPECT_EQ(behalten.Text(), "[Befund]\r\n5=kw\r\n5=f\r\n6=x\r\n\r\n");
  behalten.Schreiben("befund", "5", "ww");
  EXPECT_EQ(behalten.SektionsZeilen("Befund"), (std::vector<std::string>{"5=ww", "5=f", "6=x"}));
  behalten.SchluesselLoeschen("Befund", "5");
  EXPECT_EQ(behalten.SektionsZeilen("Befund"), (std::vector<std::string>{"6=x"}));
  // A line appended beside a key's line: reading still finds the first.
  behalten.ZeileAnfuegen("befund", "6", "y");
  behalten.ZeileAnfuegen("Therapie", "6", "K");
  EXPECT_EQ(behalten.Lesen("Befund", "6"), "x");
  EXPECT_EQ(behalten.Text(), "[Befund]\r\n6=x\r\n6=y\r\n\r\n[Therapie]\r\n6=K\r\n\r\n");
}

}  // namespace
