#include "engine/foundation/xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
                                 "<?XML version=\"1.0\"?><Patient>\r\n"
                                 "  <Name>M\xFCller &amp; S\xF6hne</Name>\r\n"
                                 "<Nr>0815</Nr><Leer></Leer><Blank> </Blank>\n"
                                 "<Wert>a&#0;b</Wert>\r"
                                 "<Roh>p\0q</Roh>\n"s
                                 "</Patient>\n");
  Ttextfeld zeilen = {"alt"};
  XmlLesen(pfad, zeilen);
  const Ttextfeld erwartet = {"Name=M\xFCller & S\xF6hne", "Nr=0815", "Wert=a\0b"s, "Roh=p\0q"s};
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
      {"leer", ""},
      {"nur die Deklaration", "<?xml version=\"1.0\"?>\r\n"},
      {"kein Element", "kein XML\r\n"},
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

// One document in every layout the practice software may write it: the
// same lines, and a whole document the reader takes as written.
TEST(Xml, JedesLayoutLiestGleich) {
  const std::string kopf = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
  struct Fall {
    const char* was;
    std::string text;
  };
  const Fall faelle[] = {
      {"one element a line, CR LF",
       kopf + "\r\n<bel>\r\n<p001-0>8,75</p001-0>\r\n<p102-1>98,40</p102-1>\r\n<a102-1>1</a102-1>\r\n</bel>\r\n"},
      {"one element a line, LF", kopf + "\n<bel>\n<p001-0>8,75</p001-0>\n<p102-1>98,40</p102-1>\n<a102-1>1</a102-1>\n</bel>\n"},
      {"one element a line, CR", kopf + "\r<bel>\r<p001-0>8,75</p001-0>\r<p102-1>98,40</p102-1>\r<a102-1>1</a102-1>\r</bel>\r"},
      {"all on one line", kopf + "<bel><p001-0>8,75</p001-0><p102-1>98,40</p102-1><a102-1>1</a102-1></bel>"},
      {"all on one line after the declaration's",
       kopf + "\r\n<bel><p001-0>8,75</p001-0><p102-1>98,40</p102-1><a102-1>1</a102-1></bel>\r\n"},
      {"without the declaration", "<bel>\r\n<p001-0>8,75</p001-0>\r\n<p102-1>98,40</p102-1>\r\n<a102-1>1</a102-1>\r\n</bel>\r\n"},
      {"without the declaration, on one line", "<bel><p001-0>8,75</p001-0><p102-1>98,40</p102-1><a102-1>1</a102-1></bel>"},
      {"root on the declaration's line",
       kopf + "<bel>\r\n<p001-0>8,75</p001-0>\r\n<p102-1>98,40</p102-1>\r\n<a102-1>1</a102-1>\r\n</bel>\r\n"},
      {"values on lines of their own",
       kopf + "\r\n<bel>\r\n<p001-0>\r\n8,75\r\n</p001-0>\r\n<p102-1>\r\n98,40\r\n</p102-1>\r\n<a102-1>\r\n1\r\n</a102-1>\r\n</bel>\r\n"},
      {"values indented on lines of their own, LF",
       kopf + "\n<bel>\n  <p001-0>\n    8,75\n  </p001-0>\n  <p102-1>\n    98,40\n  </p102-1>\n  <a102-1>\n    1\n  </a102-1>\n</bel>\n"},
      {"tags broken over lines",
       kopf + "\r\n<bel\r\n>\r\n<p001-0\r\n>8,75</p001-0\r\n>\r\n<p102-1>98,40</p102-1><a102-1>1</a102-1\r\n></bel\r\n>"},
      {"a comment and an instruction between the elements",
       kopf + "\r\n<!-- Preise -->\r\n<bel>\r\n<p001-0>8,75</p001-0><!-- x -->\r\n<?pi y?><p102-1>98,<!-- z -->40</p102-1>\r\n<a102-1>1</a102-1>\r\n</bel>\r\n"},
      {"the declaration without its end", "<?xml version=\"1.0\"\r\n<bel>\r\n<p001-0>8,75</p001-0>\r\n<p102-1>98,40</p102-1>\r\n<a102-1>1</a102-1>\r\n</bel>"},
  };
  for (const Fall& f : faelle) {
    Ttextfeld zeilen = {"alt"};
    EXPECT_EQ(XmlTextZerlegen(f.text, zeilen), XmlStand::ganz) << f.was;
    EXPECT_EQ(zeilen, (Ttextfeld{"p001-0=8,75", "p102-1=98,40", "a102-1=1"})) << f.was;
  }
  // A value within its line stays as written; over lines it reads as on one.
  struct Wert {
    std::string text;
    Ttextfeld zeilen;
  };
  const Wert werte[] = {
      {"<a>\r\n<h>12a </h>\r\n</a>", {"h=12a "}},
      {"<a>\r\n<h>\r\n 12a \r\n</h>\r\n</a>", {"h=12a"}},
      {"<a><n>Zahn\r\n  \xE4rztin</n></a>", {"n=Zahn \xE4rztin"}},
      {"<a><n>\r\n\r\n</n><m></m><o> </o></a>", {}},
      {"<a><n>&lt;\r\n&amp;amp;</n></a>", {"n=< &"}},
      {"<a><n>x</n><e/><b><c>1</c></b></a>", {"n=x", "c=1"}},
  };
  for (const Wert& w : werte) {
    Ttextfeld zeilen;
    EXPECT_EQ(XmlTextZerlegen(w.text, zeilen), XmlStand::ganz) << Sichtbar(w.text);
    EXPECT_EQ(zeilen, w.zeilen) << Sichtbar(w.text);
  }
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
      {"no declaration, root cut off", "<beb>\r\n<p0001>1</p0001>\r\n", abgebrochen, 1},
      {"no declaration, root closed", "<beb>\r\n<p0001>1</p0001>\r\n</beb>\r\n", ganz, 1},
      {"whole on one line", "<?xml version=\"1.0\"?><beb><p0001>1</p0001></beb>", ganz, 1},
      // Whole by its root, but not as the reader can take it as written.
      {"text before the root", "Kopie\r\n<beb>\r\n<p0001>1</p0001>\r\n</beb>\r\n", keinXml, 1},
      {"text after the root", kopf + "<beb>\r\n<p0001>1</p0001>\r\n</beb>\r\n1</p0001>\r\n", keinXml, 1},
      {"a second root", kopf + "<beb>\r\n<p0001>1</p0001>\r\n</beb>\r\n<p0010>2</p0010>\r\n", keinXml, 2},
      {"text beside the elements", kopf + "<beb>\r\n18,50\r\n<p0001>1</p0001>\r\n</beb>\r\n", keinXml, 1},
      {"text and an element in one element", kopf + "<beb>\r\n<p0001>1<b>2</b></p0001>\r\n</beb>\r\n", keinXml, 1},
      {"an element left open", kopf + "<beb>\r\n<p0001>\r\n<p0010>2</p0010>\r\n</beb>\r\n", keinXml, 1},
      {"a closing tag without its opening one", kopf + "<beb>\r\n</p0001>\r\n</beb>\r\n", keinXml, 0},
      {"a CDATA section", kopf + "<beb>\r\n<p0001><![CDATA[1]]></p0001>\r\n</beb>\r\n", keinXml, 0},
      {"cut in a comment after the root", kopf + "<beb>\r\n</beb>\r\n<!-- x", keinXml, 0},
      // Not a whole document however few lines it has: nothing, blanks, the
      // declaration alone or cut inside it, text without any element.
      {"nothing", "", abgebrochen, 0},
      {"a line break", "\r\n", abgebrochen, 0},
      {"blanks", " \t \r\n  \r\n", abgebrochen, 0},
      {"the declaration alone", kopf, abgebrochen, 0},
      {"the declaration alone, no line break", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>", abgebrochen, 0},
      {"cut in the declaration", "<?xml vers", abgebrochen, 0},
      {"cut after its first character", "<", abgebrochen, 0},
      {"the declaration and blank lines", kopf + "\r\n  \r\n", abgebrochen, 0},
      {"no element at all", "kein XML\r\nnur Unsinn\r\n", abgebrochen, 0},
  };
  for (const Fall& f : faelle) {
    Ttextfeld zeilen = {"alt"};
    EXPECT_EQ(XmlTextZerlegen(f.text, zeilen), f.stand) << f.was;
    EXPECT_EQ(zeilen.size(), f.zeilen) << f.was;
    EXPECT_EQ(XmlWurzelGeschlossen(f.text), f.stand != abgebrochen) << f.was;
  }
}

// Every beginning of every XML file of the practice folder of the tests, as
// a file read while the practice program writes it anew, byte by byte: not a
// whole document up to the end of its root's closing tag, a whole one from
// there on. The end of the closing tag is written out per file.
TEST(Xml, JederAnfangDerPraxisdateien) {
  struct Fall {
    const char* datei;    // below tests/fixtures/praxis/
    const char* schluss;  // the root's closing tag
    std::size_t ende;     // the byte just after it
  };
  const Fall faelle[] = {
      {"Daten/BEH/1/KZV.xml", "</kzv>", 197},
      {"Daten/BEH/1/Stempel.xml", "</stempel>", 325},
      {"Daten/Ein/Praxis2/BEH/1/KZV.xml", "</kzv>", 166},
      {"Daten/Ein/Praxis2/BEH/1/Stempel.xml", "</stempel>", 215},
      {"Daten/Ein/Praxis2/MAT/abfo.xml", "</material>", 192},
      {"Daten/Ein/Praxis2/beb.xml", "</praxislabor>", 98},
      {"Daten/LAB/A/bel.xml", "</bel>", 85},
      {"Daten/LAB/A/lap.xml", "</lap>", 82},
      {"Daten/LAB/B/bel.xml", "</bel>", 85},
      {"Daten/LAB/B/lap.xml", "</lap>", 82},
      {"Daten/LAB/Zahnwerk/bel.xml", "</bel>", 108},
      {"Daten/LAB/Zahnwerk/lap.xml", "</lap>", 82},
      {"Daten/MAT/abfo.xml", "</material>", 431},
      {"Daten/beb.xml", "</praxislabor>", 208},
      {"Daten/bel.xml", "</bel>", 127},
      {"Daten/lap.xml", "</lap>", 124},
  };
  // Every XML file of the folder is in the table.
  std::size_t dateien = 0;
  for (const auto& eintrag : std::filesystem::recursive_directory_iterator(PLAVO_FIXTURES "/praxis")) {
    if (eintrag.path().extension() == ".xml") ++dateien;
  }
  EXPECT_EQ(dateien, std::size(faelle));
  for (const Fall& f : faelle) {
    std::ifstream ein(std::string(PLAVO_FIXTURES "/praxis/") + f.datei, std::ios::binary);
    const std::string ganz{std::istreambuf_iterator<char>(ein), {}};
    const std::string schluss = f.schluss;
    ASSERT_GE(f.ende, schluss.size()) << f.datei;
    ASSERT_EQ(ganz.substr(f.ende - schluss.size(), schluss.size()), schluss) << f.datei;
    ASSERT_GT(ganz.size(), f.ende) << f.datei << ": the file goes on after its root";
    Ttextfeld alle;
    ASSERT_EQ(XmlTextZerlegen(ganz, alle), XmlStand::ganz) << f.datei;
    for (std::size_t n = 0; n <= ganz.size(); ++n) {
      const std::string anfang = ganz.substr(0, n);
      const XmlStand soll = n < f.ende ? XmlStand::abgebrochen : XmlStand::ganz;
      Ttextfeld zeilen = {"alt"};
      EXPECT_EQ(XmlTextZerlegen(anfang, zeilen), soll) << f.datei << ", first " << n << " bytes";
      EXPECT_EQ(XmlWurzelGeschlossen(anfang), n >= f.ende) << f.datei << ", first " << n << " bytes";
      // A whole beginning gives every line of the file.
      if (n >= f.ende) {
        EXPECT_EQ(zeilen, alle) << f.datei << ", first " << n << " bytes";
      }
    }
  }
}

}  // namespace
