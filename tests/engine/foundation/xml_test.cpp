#include "engine/foundation/xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace std::string_literals;

std::string Sichtbar(std::string_view s) {
  std::string aus;
  for (char c : s) {
    if (static_cast<unsigned char>(c) < 32) {
      aus += "\\x" + std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
    } else {
      aus += c;
    }
  }
  return aus;
}

std::string Datei(const std::string& name, const std::string& inhalt) {
  const std::string pfad = testing::TempDir() + "xml_test_" + name;
  std::ofstream(pfad, std::ios::binary) << inhalt;
  return pfad;
}

TEST(Xml, EntitaetenDekodieren) {
  struct Fall {
    std::string ein;
    std::string aus;
  };
  const Fall faelle[] = {
      {"&AmP;", "&"},
      {"&#65;", "A"},
      {"&#300;", "&#300;"},
      {"&#-1;", "&#-1;"},
      {"&#;", "&#;"},
      {"&;", "&;"},
      {"&foo;", "&foo;"},
      {"a & b; c", "a & b; c"},
      {"&lt&gt;", "&lt>"},
      {"&li;x&RE;", "{x}"},
      {"&lt;&gt;&quot;&apos;&nbsp;", "<>\"' "},
      {"&&lt;", "&<"},
      // The ";" is looked for among the next seven bytes only.
      {"&#00065;", "A"},
      {"&#000065;", "&#000065;"},
      {"&abcdef;", "&abcdef;"},
      // The class library's number reading also takes "$" and "x" hex.
      {"&#x41;", "A"},
      {"&#$42;", "B"},
      {"&#228;", "\xE4"},
      // A character 0 is kept, and so is everything after it.
      {"&#0;", "\0"s},
      {"a&#0;b&#0;", "a\0b\0"s},
      {"x\0&lt;"s, "x\0<"s},
      {"&", "&"},
      {"ende&", "ende&"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(XmlEntitaetenDekodieren(f.ein), f.aus) << Sichtbar(f.ein);
  }
}

TEST(Xml, ZeileZerlegen) {
  struct Fall {
    std::string zeile;
    std::vector<std::string> elemente;  // tag=value, in order
  };
  const Fall faelle[] = {
      {"<a>1</a><b>x &lt; y</b>", {"a=1", "b=x < y"}},
      {"  <a>1</a>  \t", {"a=1"}},
      {"<a>", {}},
      {"<a><b>x</b></a>", {"a="}},
      {"<item id=\"5\">v</item>", {"item id=\"5\"=v"}},
      {"<a>1</a", {}},
      {"x<a>1</a>", {}},
      {"", {}},
      {"   ", {}},
      {"<a>&amp;amp;</a>", {"a=&"}},
      {"<a>&AMP;Amp;lt;</a>", {"a=&lt;"}},
      {"<a>{geheim}</a>", {"a={geheim}"}},
      {"<a>&li;x&re;</a>", {"a={x}"}},
      {"<a>p&#0;q</a><b>2</b>", {"a=p\0q"s, "b=2"}},
  };
  for (const auto& f : faelle) {
    std::string zeile = f.zeile;
    std::string tag;
    std::string wert;
    std::vector<std::string> gefunden;
    while (XmlZeileZerlegen(zeile, tag, wert)) gefunden.push_back(tag + "=" + wert);
    EXPECT_EQ(gefunden, f.elemente) << Sichtbar(f.zeile);
  }
}

TEST(Xml, ZeileZerlegenLaesstRestStehen) {
  std::string zeile = "<a>1</a> <b>2</b>";
  std::string tag;
  std::string wert;
  ASSERT_TRUE(XmlZeileZerlegen(zeile, tag, wert));
  EXPECT_EQ(tag, "a");
  EXPECT_EQ(wert, "1");
  EXPECT_EQ(zeile, " <b>2</b>");
}

TEST(Xml, DateiLesen) {
  const std::string pfad = Datei("gut.xml",
                                 "<?XML version=\"1.0\"?><x>nie</x>\r\n"
                                 "<Patient>\r\n"
                                 "  <Name>M\xFCller &amp; S\xF6hne</Name>\r\n"
                                 "<Nr>0815</Nr><Leer></Leer>\n"
                                 "<Wert>a&#0;b</Wert>\r"
                                 "<Roh>p\0q</Roh>\n"s
                                 "</Patient>\n");
  Ttextfeld zeilen = {"alt"};
  XmlLesen(pfad, zeilen);
  const Ttextfeld erwartet = {"Name=M\xFCller & S\xF6hne", "Nr=0815", "Leer=", "Wert=a\0b"s, "Roh=p\0q"s};
  EXPECT_EQ(zeilen, erwartet);
}

TEST(Xml, DateiMitBytefolgemarke) {
  // UTF-8 with its mark: "ä" arrives as Windows-1252 E4.
  Ttextfeld zeilen;
  XmlLesen(Datei("utf8.xml", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<a>\xC3\xA4</a>\n"), zeilen);
  EXPECT_EQ(zeilen, Ttextfeld{"a=\xE4"});

  // UTF-16 little endian; a character the code page lacks becomes "?".
  const std::u16string text = u"<?xml?>\r\n<b>\u00fc\u4e00</b>\r\n";
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  XmlLesen(Datei("utf16.xml", bytes), zeilen);
  EXPECT_EQ(zeilen, Ttextfeld{"b=\xFC?"});
}

TEST(Xml, DateienOhneErgebnis) {
  struct Fall {
    const char* was;
    std::string inhalt;
  };
  const Fall faelle[] = {
      {"nur eine Zeile", "<?xml version=\"1.0\"?><a>1</a>"},
      {"ohne Deklaration", "<a>1</a>\n<b>2</b>\n"},
      {"Deklaration nicht am Anfang", " <?xml?>\n<b>2</b>\n"},
      {"leer", ""},
  };
  for (const auto& f : faelle) {
    Ttextfeld zeilen = {"alt"};
    XmlLesen(Datei("leer.xml", f.inhalt), zeilen);
    EXPECT_TRUE(zeilen.empty()) << f.was;
  }
  Ttextfeld zeilen = {"alt"};
  XmlLesen(testing::TempDir() + "xml_test_fehlt.xml", zeilen);
  EXPECT_TRUE(zeilen.empty());
  XmlLesen(testing::TempDir(), zeilen);
  EXPECT_TRUE(zeilen.empty());
}

TEST(Xml, KleineHelfer) {
  EXPECT_EQ(AsciiGross("aZ\xE4\x7Bm1"), "AZ\xE4\x7BM1");
  EXPECT_TRUE(XmlIstLeer(" \t\r\n"));
  EXPECT_FALSE(XmlIstLeer(" x "));
}

// A text cut off before its root element closes, as a file read while it is
// still being written, is told from a whole one; the lines are those of the
// reader either way.
TEST(Xml, AbgeschnittenerText) {
  const std::string kopf = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
  struct Fall {
    const char* was;
    std::string text;
    XmlStand stand;
    std::size_t zeilen;  // lines the reader gives
  };
  using enum XmlStand;
  const Fall faelle[] = {
      {"whole", kopf + "<beb>\r\n<p0001>18,50</p0001>\r\n<p0010>32,00</p0010>\r\n</beb>\r\n", ganz, 2},
      {"whole, no line break at the end", kopf + "<beb>\r\n<p0001>18,50</p0001>\r\n</beb>", ganz, 1},
      {"closing tag in other case, with a blank", kopf + "<beb>\r\n<p0001>1</p0001>\r\n</BEB >\r\n", ganz, 1},
      {"root with an attribute", kopf + "<beb version=\"2\">\r\n<p0001>1</p0001>\r\n</beb>\r\n", ganz, 1},
      {"empty-element root", kopf + "<beb/>\r\n", ganz, 0},
      {"comment and instruction before the root", kopf + "<!-- x -->\r\n<?pi y?>\r\n<a>\r\n<b>1</b>\r\n</a>\r\n", ganz,
       1},
      {"root on the declaration's line", "<?xml version=\"1.0\"?><a>\r\n<b>1</b>\r\n</a>\r\n", ganz, 1},
      {"root of the same name inside", kopf + "<kzv>\r\n<kzv>1</kzv>\r\n</kzv>\r\n", ganz, 1},
      {"cut after an opening tag", kopf + "<beb>\r\n<p0001>", abgebrochen, 0},
      {"cut in a value", kopf + "<beb>\r\n<p0001>18,50</p0001>\r\n<p0010>3", abgebrochen, 1},
      {"cut before the root's closing tag", kopf + "<beb>\r\n<p0001>18,50</p0001>\r\n", abgebrochen, 1},
      {"cut in the root's closing tag", kopf + "<beb>\r\n<p0001>18,50</p0001>\r\n</be", abgebrochen, 1},
      {"cut in the root's start tag", kopf + "<be", abgebrochen, 0},
      {"no root after the declaration", kopf + "\r\n", abgebrochen, 0},
      {"only the same name inside closes", kopf + "<kzv>\r\n<kzv>1</kzv>\r\n", abgebrochen, 1},
      {"a longer name does not close it", kopf + "<beb>\r\n<p1>1</p1>\r\n</bebx>\r\n", abgebrochen, 1},
      {"a closing tag in a comment does not close it", kopf + "<beb>\r\n<!-- </beb> -->\r\n", abgebrochen, 0},
      {"cut in a comment", kopf + "<beb>\r\n<!-- </beb>", abgebrochen, 0},
      {"no declaration", "<beb>\r\n<p0001>1</p0001>\r\n", keinXml, 0},
      {"one line", kopf, keinXml, 0},
  };
  for (const Fall& f : faelle) {
    Ttextfeld zeilen = {"alt"};
    EXPECT_EQ(XmlTextZerlegen(f.text, zeilen), f.stand) << f.was;
    EXPECT_EQ(zeilen.size(), f.zeilen) << f.was;
    EXPECT_EQ(XmlWurzelGeschlossen(f.text), f.stand == ganz) << f.was;
  }
}

}  // namespace
