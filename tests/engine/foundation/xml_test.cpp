// Tests of the XML reader: every form XML allows reads as XML defines it,
// the engine's own rules on top (which elements give lines, collapsed white
// space, Windows-1252 text), and every document that is not well-formed or
// ends too early reads as such, with no lines.
#include "engine/foundation/xml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The bytes of a text in UTF-16 (little or big endian) with its mark.
std::string Utf16(std::string_view ascii, bool klein) {
  std::string aus = klein ? "\xFF\xFE"s : "\xFE\xFF"s;
  for (const char c : ascii) {
    if (c == '\xE4') {  // "ä" as U+00E4
      aus += klein ? "\xE4\x00"s : "\x00\xE4"s;
    } else {
      aus += klein ? std::string{c, '\0'} : std::string{'\0', c};
    }
  }
  return aus;
}

TEST(Xml, WohlgeformteFormenLesenWieXml) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::vector<std::string> zeilen;
  };
  const std::string d = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
  const Fall faelle[] = {
      {"eine Zeile je Element", d + "<bel>\r\n<p001-0>8,75</p001-0>\r\n<p102-1>98,40</p102-1>\r\n</bel>\r\n",
       {"p001-0=8,75", "p102-1=98,40"}},
      {"alles auf einer Zeile", d + "<bel><p001-0>8,75</p001-0><p102-1>98,40</p102-1></bel>",
       {"p001-0=8,75", "p102-1=98,40"}},
      {"Tabulatoren um den Wert", d + "<bel><p102-1>\t98,40\t</p102-1></bel>", {"p102-1=98,40"}},
      {"Wert auf eigener Zeile", d + "<bel>\n<p102-1>\n  98,40\n</p102-1>\n</bel>", {"p102-1=98,40"}},
      {"Leerraum innen wird ein Blank", d + "<s><ort>Bad \t\r\n Ems</ort></s>", {"ort=Bad Ems"}},
      {"Attribut", d + "<bel><p102-1 w=\"EUR\">98,40</p102-1></bel>", {"p102-1=98,40"}},
      {"Attribute mit > und Zeilenumbruch", d + "<bel a='1>2'\n b=\"x\"><p102-1\n w='EUR'>98,40</p102-1 ></bel>",
       {"p102-1=98,40"}},
      {"Kommentare", d + "<!-- a <b> -->\r\n<bel><!--x--><p102-1>98<!-- y -->,40</p102-1></bel><!-- z -->",
       {"p102-1=98,40"}},
      {"Verarbeitungsanweisung", d + "<?pi x?><bel><?pi y?><p102-1>98,40</p102-1></bel>", {"p102-1=98,40"}},
      {"vordefinierte Entitaeten", d + "<s><a>x &lt; y &amp;&gt; &quot;&apos;</a></s>", {"a=x < y &> \"'"}},
      {"doppelt maskiertes Und", d + "<s><a>A&amp;amp;B</a></s>", {"a=A&amp;B"}},
      {"Zeichenreferenzen", d + "<s><a>&#65;&#x42;&#228;&#8364;&#x20AC;</a></s>", {"a=AB\xE4\x80\x80"}},
      {"Zeichen ausserhalb von Windows-1252", d + "<s><a>&#x141;ukasz</a></s>", {"a=?ukasz"}},
      {"CDATA", d + "<bel><p102-1><![CDATA[98,40]]></p102-1><t><![CDATA[<a> & b]]></t></bel>",
       {"p102-1=98,40", "t=<a> & b"}},
      {"Werte in Klammern bleiben", d + "<s><a>{abc}</a></s>", {"a={abc}"}},
      {"Deklaration ueber zwei Zeilen", "<?xml version=\"1.0\"\r\n encoding=\"windows-1252\"?>\r\n<bel><p102-1>98,40</p102-1></bel>",
       {"p102-1=98,40"}},
      {"Deklaration auf der Zeile der Wurzel", d.substr(0, d.size() - 2) + "<bel><p102-1>98,40</p102-1></bel>",
       {"p102-1=98,40"}},
      {"ohne Deklaration", "<bel><p102-1>98,40</p102-1></bel>", {"p102-1=98,40"}},
      {"Deklaration mit standalone", "<?xml version='1.0' encoding='windows-1252' standalone='yes'?><s><a>1</a></s>",
       {"a=1"}},
      {"DOCTYPE mit interner Entitaet", "<?xml version='1.0'?><!DOCTYPE s [<!ENTITY e 'Euro'>]><s><a>&e;</a></s>",
       {"a=Euro"}},
      {"windows-1252 deklariert", "<?xml version='1.0' encoding='Windows-1252'?><s><ort>D\xFCsseldorf \x80</ort></s>",
       {"ort=D\xFCsseldorf \x80"}},
      {"cp1252 deklariert", "<?xml version='1.0' encoding='cp1252'?><s><ort>K\xF6nigsallee</ort></s>",
       {"ort=K\xF6nigsallee"}},
      {"utf-8 deklariert", "<?xml version=\"1.0\" encoding=\"utf-8\"?><s><strasse>K\xC3\xB6nigsallee</strasse></s>",
       {"strasse=K\xF6nigsallee"}},
      {"iso-8859-1 deklariert", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><s><ort>D\xFCsseldorf</ort></s>",
       {"ort=D\xFCsseldorf"}},
      {"UTF-8 mit Bytefolgemarke", "\xEF\xBB\xBF<?xml version=\"1.0\"?><s><ort>D\xC3\xBCsseldorf</ort></s>",
       {"ort=D\xFCsseldorf"}},
      {"UTF-8 ohne Deklaration", "<s><ort>D\xC3\xBCsseldorf</ort></s>", {"ort=D\xFCsseldorf"}},
      {"UTF-16 LE mit Marke", Utf16("<?xml version=\"1.0\"?><s><ort>F\xE4hre</ort></s>", true), {"ort=F\xE4hre"}},
      {"UTF-16 BE mit Marke", Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><s><ort>F\xE4hre</ort></s>", false),
       {"ort=F\xE4hre"}},
      {"Zeilenenden CR", d + "<bel>\r<p102-1>98,40</p102-1>\r</bel>\r", {"p102-1=98,40"}},
      {"leere Elemente geben nichts", d + "<bel><p001-0></p001-0><p1/><p2>\r\n</p2><p102-1>98,40</p102-1></bel>",
       {"p102-1=98,40"}},
      {"leere Wurzel", d + "<bel/>", {}},
      {"Wurzel mit Text", d + "<stdsatz>320</stdsatz>", {"stdsatz=320"}},
      {"verschachtelt", d + "<a><b><c>1</c></b><d>2</d></a>", {"c=1", "d=2"}},
      {"Text neben Elementen ist kein Wert", d + "<a>x<b>1</b>y</a>", {"b=1"}},
      {"Namensraum-Praefix bleibt", d + "<a xmlns:t='urn:x'><t:b>1</t:b></a>", {"t:b=1"}},
      {"Leerraum nach der Wurzel", d + "<a><b>1</b></a>\r\n\r\n  ", {"b=1"}},
  };
  for (const Fall& f : faelle) {
    Ttextfeld zeilen{"alt"};
    XmlFehler fehler;
    EXPECT_EQ(XmlZerlegen(f.bytes, zeilen, &fehler), XmlStand::ganz)
        << f.name << ": " << fehler.zeile << ":" << fehler.spalte << " " << fehler.grund;
    EXPECT_EQ(zeilen, Ttextfeld(f.zeilen.begin(), f.zeilen.end())) << f.name;
  }
}

TEST(Xml, NichtWohlgeformtOderAbgebrochen) {
  struct Fall {
    const char* name;
    std::string bytes;
    XmlStand stand;
    unsigned long zeile;  // 0: not checked
  };
  const std::string d = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
  const Fall faelle[] = {
      {"leer", "", XmlStand::abgebrochen, 0},
      {"Blanks", " \r\n\t", XmlStand::abgebrochen, 0},
      {"Deklaration allein", d, XmlStand::abgebrochen, 0},
      {"Deklaration abgeschnitten", "<?xml vers", XmlStand::abgebrochen, 0},
      {"nach dem Anfangstag", d + "<bel><p0001>", XmlStand::abgebrochen, 0},
      {"im Wert", d + "<bel><p0001>12,", XmlStand::abgebrochen, 0},
      {"im Schlusstag", d + "<bel><p0001>12</p0001></be", XmlStand::abgebrochen, 0},
      {"im Kommentar", d + "<bel><!-- x", XmlStand::abgebrochen, 0},
      {"im CDATA", d + "<bel><a><![CDATA[x", XmlStand::abgebrochen, 0},
      {"mitten in UTF-8", "<?xml version='1.0' encoding='utf-8'?><s><a>\xC3", XmlStand::abgebrochen, 0},
      {"falsches Schlusstag", d + "<bel>\r\n<a>1</b>\r\n</bel>", XmlStand::nichtWohlgeformt, 3},
      {"Gross und klein", d + "<bel><a>1</A></bel>", XmlStand::nichtWohlgeformt, 2},
      {"zweite Wurzel", d + "<a/>\r\n<b/>", XmlStand::nichtWohlgeformt, 3},
      {"Text nach der Wurzel", d + "<a/>x", XmlStand::nichtWohlgeformt, 2},
      {"Text vor der Wurzel", d + "x<a/>", XmlStand::nichtWohlgeformt, 2},
      {"unbekannte Entitaet", d + "<a>&nbsp;</a>", XmlStand::nichtWohlgeformt, 2},
      {"Entitaet in Grossbuchstaben", d + "<a>&AMP;</a>", XmlStand::nichtWohlgeformt, 2},
      {"nacktes Und", d + "<a>A & B</a>", XmlStand::nichtWohlgeformt, 2},
      {"Zeichen 0", d + "<a>&#0;</a>", XmlStand::nichtWohlgeformt, 2},
      {"< im Wert", d + "<a>1 < 2</a>", XmlStand::nichtWohlgeformt, 2},
      {"Attribut ohne Anfuehrung", d + "<a w=EUR>1</a>", XmlStand::nichtWohlgeformt, 2},
      {"Deklaration nicht am Anfang", "\r\n" + d + "<a/>", XmlStand::nichtWohlgeformt, 2},
      {"Windows-1252 ohne Deklaration", "<s><ort>D\xFCsseldorf</ort></s>", XmlStand::nichtWohlgeformt, 1},
      {"unbekannte Kodierung", "<?xml version='1.0' encoding='ebcdic-x'?><a/>", XmlStand::nichtWohlgeformt, 1},
      {"UTF-8 deklariert, Windows-1252 geschrieben", "<?xml version='1.0' encoding='utf-8'?><s><a>\xE4x</a></s>",
       XmlStand::nichtWohlgeformt, 1},
  };
  for (const Fall& f : faelle) {
    Ttextfeld zeilen{"alt"};
    XmlFehler fehler;
    EXPECT_EQ(XmlZerlegen(f.bytes, zeilen, &fehler), f.stand) << f.name;
    EXPECT_TRUE(zeilen.empty()) << f.name;
    EXPECT_FALSE(fehler.grund.empty()) << f.name;
    if (f.zeile != 0) {
      EXPECT_EQ(fehler.zeile, f.zeile) << f.name;
    }
  }
}

// Every beginning of a whole document short of its end is cut off, never
// taken for the whole; the whole one reads.
TEST(Xml, JederAnfangIstAbgebrochen) {
  const std::string ganz =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- k -->\r\n<bel>\r\n"
      "<p102-1 w=\"EUR\">\t98,40\t</p102-1>\r\n<t><![CDATA[x]]></t>\r\n<o>D\xC3\xBC&amp;</o>\r\n</bel>";
  Ttextfeld zeilen;
  ASSERT_EQ(XmlZerlegen(ganz, zeilen), XmlStand::ganz);
  EXPECT_EQ(zeilen, (Ttextfeld{"p102-1=98,40", "t=x", "o=D\xFC&"}));
  for (std::size_t n = 0; n < ganz.size(); ++n) {
    EXPECT_EQ(XmlZerlegen(ganz.substr(0, n), zeilen), XmlStand::abgebrochen) << n;
    EXPECT_TRUE(zeilen.empty()) << n;
  }
}

TEST(Xml, DateiLesen) {
  const std::string pfad = testing::TempDir() + "xml_test_datei.xml";
  std::ofstream(pfad, std::ios::binary) << "<?xml version='1.0' encoding='utf-8'?><s><a>\xC3\xA4</a></s>";
  Ttextfeld zeilen{"alt"};
  XmlLesen(pfad, zeilen);
  EXPECT_EQ(zeilen, (Ttextfeld{"a=\xE4"}));
  XmlLesen(pfad + ".fehlt", zeilen);
  EXPECT_TRUE(zeilen.empty());
  std::ofstream(pfad, std::ios::binary) << "<s><a>1</a>";
  zeilen = {"alt"};
  XmlLesen(pfad, zeilen);
  EXPECT_TRUE(zeilen.empty());
}

TEST(Xml, TextAusBytes) {
  EXPECT_EQ(TextAusBytes("K\xF6nig"), "K\xF6nig");
  EXPECT_EQ(TextAusBytes("\xEF\xBB\xBFK\xC3\xB6nig"), "K\xF6nig");
  EXPECT_EQ(TextAusBytes("\xFF\xFEK\0\xF6\0"s), "K\xF6");
  EXPECT_EQ(TextAusBytes("\xFE\xFF\0K\0\xF6"s), "K\xF6");
}

}  // namespace
