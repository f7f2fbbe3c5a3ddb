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
  // The mark comes first: FF FE for little endian, FE FF for big endian. Each char then becomes
  // one 16-bit unit with a zero high byte, so only characters below U+0100 can be written. For
  // example, "a" gives 61 00 (little) or 00 61 (big).
  std::string aus = klein ? "\xFF\xFE"s : "\xFE\xFF"s;
  for (const char c : ascii) {
    // The byte E4 stands for "ä" and becomes the unit U+00E4: E4 00 little endian, 00 E4 big
    // endian.
    if (c == '\xE4') {  // "ä" as U+00E4
      aus += klein ? "\xE4\x00"s : "\x00\xE4"s;
    } else {
      aus += klein ? std::string{c, '\0'} : std::string{'\0', c};
    }
  }
  return aus;
}

// Each case gives the input bytes and the exact lines expected, one "name=value" per element that
// holds text.
TEST(Xml, WohlgeformteFormenLesenWieXml) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::vector<std::string> zeilen;
  };
  // The declaration plus CRLF that most cases put in front of the document, so the root sits on
  // the second line.
  const std::string d = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
  // Some expected values rest on Windows-1252 being the output. &#8364; and &#x20AC; both become
  // the byte 80. A reference to a character with no Windows-1252 byte stays as written, while a
  // raw UTF-8 character with none becomes "?". Blanks at a value's ends are dropped, and text
  // beside child elements gives no line.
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
      {"doppelt maskiertes Und", d + "<s><a>A&amp;amp;B</a></s>", {"a=A&B"}},
      {"Zeichenreferenzen", d + "<s><a>&#65;&#x42;&#228;&#8364;&#x20AC;</a></s>", {"a=AB\xE4\x80\x80"}},
      {"Zeichen ausserhalb von Windows-1252", "<?xml version='1.0' encoding='utf-8'?><s><a>&#x141;ukasz \xC5\x81</a></s>",
       {"a=&#x141;ukasz ?"}},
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
  // The cases share nothing, so each gets a fresh field and a fresh error record.
  for (const Fall& f : faelle) {
    // The field starts with "alt", so the exact comparison below proves the reader replaces the
    // field rather than appending to it.
    Ttextfeld zeilen{"alt"};
    XmlFehler fehler;
    // On failure, the case name with the error's line, column and reason is printed, so the broken
    // case shows at once.
    EXPECT_EQ(XmlZerlegen(f.bytes, zeilen, &fehler), XmlStand::ganz)
        << f.name << ": " << fehler.zeile << ":" << fehler.spalte << " " << fehler.grund;
    // The expected strings are copied into a Ttextfeld so the two compare as equal containers, in
    // order.
    EXPECT_EQ(zeilen, Ttextfeld(f.zeilen.begin(), f.zeilen.end())) << f.name;
  }
}

// Every input here must give a verdict other than ganz, leave no lines and give a reason. Cut-off
// input gives abgebrochen; broken structure gives nichtWohlgeformt.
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
      {"< im Wert", d + "<a>1 < 2</a>", XmlStand::nichtWohlgeformt, 2},
      {"Attribut ohne Anfuehrung", d + "<a w=EUR>1</a>", XmlStand::nichtWohlgeformt, 2},
      {"Deklaration nicht am Anfang", "\r\n" + d + "<a/>", XmlStand::nichtWohlgeformt, 2},
      {"Element offen gelassen", d + "<bel>\r\n<p0001>1</p0001>\r\n<p0002>2\r\n</bel>", XmlStand::nichtWohlgeformt, 5},
      {"zweite Wurzel nach Leerzeile", d + "<bel><a>1</a></bel>\r\n\r\n<bel><a>2</a></bel>", XmlStand::nichtWohlgeformt,
       4},
      {"mit Marke abgeschnitten", "\xFF\xFE<\0a\0>\0"s, XmlStand::abgebrochen, 0},
      {"UTF-16 mit halbem Zeichen", "\xFF\xFE<\0a\0/\0>\0\x20"s, XmlStand::abgebrochen, 0},
      {"UTF-8 mit Marke, Byte kein UTF-8", "\xEF\xBB\xBF<s>\r\n<a>K\xE4se</a></s>", XmlStand::nichtWohlgeformt, 2},
      {"Byte ohne Zeichen in ISO-8859-6", "<?xml version='1.0' encoding='ISO-8859-6'?>\n<s><a>\xA1</a></s>",
       XmlStand::nichtWohlgeformt, 2},
  };
  for (const Fall& f : faelle) {
    // The field is seeded so that the emptiness check below proves an earlier content is cleared
    // on failure too.
    Ttextfeld zeilen{"alt"};
    XmlFehler fehler;
    EXPECT_EQ(XmlZerlegen(f.bytes, zeilen, &fehler), f.stand) << f.name;
    EXPECT_TRUE(zeilen.empty()) << f.name;
    // Every failure must carry a non-empty reason, not only a verdict.
    EXPECT_FALSE(fehler.grund.empty()) << f.name;
    // The line is checked only where the case gives one; a cut-off document has no single
    // offending place.
    if (f.zeile != 0) {
      EXPECT_EQ(fehler.zeile, f.zeile) << f.name;
    }
  }
}

// Every beginning of a whole document short of its end is cut off, never
// taken for the whole; the whole one reads.
TEST(Xml, JederAnfangIstAbgebrochen) {
  // The document packs many forms into a few lines: the UTF-8 mark, the declaration, a comment, an
  // attribute, tabs around a value, CDATA, a two-byte UTF-8 "ü" and an entity.
  const std::string ganz =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- k -->\r\n<bel>\r\n"
      "<p102-1 w=\"EUR\">\t98,40\t</p102-1>\r\n<t><![CDATA[x]]></t>\r\n<o>D\xC3\xBC&amp;</o>\r\n</bel>";
  Ttextfeld zeilen;
  // ASSERT stops the test here if the whole document fails, since every prefix check below rests
  // on the whole one reading.
  ASSERT_EQ(XmlZerlegen(ganz, zeilen), XmlStand::ganz);
  EXPECT_EQ(zeilen, (Ttextfeld{"p102-1=98,40", "t=x", "o=D\xFC&"}));
  // Each length from 0 up to one short of the whole is tried. This includes cuts inside the
  // three-byte mark, inside the two-byte "ü" and just before the final ">". Each prefix must say
  // abgebrochen, never ganz or nichtWohlgeformt.
  for (std::size_t n = 0; n < ganz.size(); ++n) {
    EXPECT_EQ(XmlZerlegen(ganz.substr(0, n), zeilen), XmlStand::abgebrochen) << n;
    // The field still holds the three lines from the whole read before the first prefix, so an
    // empty field here proves the reader clears it.
    EXPECT_TRUE(zeilen.empty()) << n;
  }
}

// The bytes of a text in UTF-16 (little or big endian), each byte of
// `latin1` the character of that value, with or without the mark.
std::string Utf16Text(std::string_view latin1, bool klein, bool marke) {
  // Without the mark, the reader must find the width and byte order from the bytes alone.
  std::string aus = marke ? (klein ? "\xFF\xFE"s : "\xFE\xFF"s) : ""s;
  // Each byte is taken as the Latin-1 character of that value, not as Windows-1252: F6 becomes F6
  // 00 (little) or 00 F6 (big).
  for (const char c : latin1) aus += klein ? std::string{c, '\0'} : std::string{'\0', c};
  return aus;
}

// Gives the verdict's name so that a failed EXPECT_STREQ prints a word instead of an enum number.
// "?" is returned only for a value outside the four named ones.
const char* Name(XmlStand s) {
  switch (s) {
    case XmlStand::ganz:
      return "ganz";
    case XmlStand::abgebrochen:
      return "abgebrochen";
    case XmlStand::nichtWohlgeformt:
      return "nichtWohlgeformt";
    case XmlStand::abgelehnt:
      return "abgelehnt";
  }
  return "?";
}

// A case that must read as ganz, with the lines it must give.
struct Lesefall {
  const char* name;
  std::string bytes;
  std::vector<std::string> zeilen;  // Windows-1252
};

// Seeds the field, reads, and demands the verdict ganz and exactly the expected lines in order. On
// a wrong verdict, the error's place and reason are printed.
void LesenWieGewollt(const Lesefall& f) {
  Ttextfeld zeilen{"alt"};
  XmlFehler fehler;
  const XmlStand stand = XmlZerlegen(f.bytes, zeilen, &fehler);
  // The verdict is compared as text, through Name, so a wrong verdict shows by name in the failure
  // message.
  EXPECT_STREQ(Name(stand), "ganz") << f.name << ": " << fehler.zeile << ":" << fehler.spalte << " " << fehler.grund;
  EXPECT_EQ(zeilen, Ttextfeld(f.zeilen.begin(), f.zeilen.end())) << f.name;
}

// The files a practice program writes, in every encoding form: a mark, a
// declared label, neither. A mark outweighs a stale label; a label reads as
// browsers read it (ISO-8859-1, latin1 and US-ASCII as Windows-1252, which
// Windows programs write under those names); without either, UTF-8 where
// the bytes are UTF-8 and Windows-1252 where not. The values as the engine
// holds them, in Windows-1252.
TEST(Xml, JedeKodierungWieIhrSchreiberSieMeint) {
  // The address in single bytes, where F6 is "ö" in Windows-1252. Each case puts a declaration, a
  // mark or a transcoding in front of it, and all must give the same two lines.
  const std::string strasse = "<stempel>\r\n<strasse>K\xF6nigsallee</strasse>\r\n<hausnummer>12a</hausnummer>\r\n</stempel>\r\n";
  // The same address with "ö" as the UTF-8 pair C3 B6.
  const std::string strasseUtf8 = "<stempel>\r\n<strasse>K\xC3\xB6nigsallee</strasse>\r\n<hausnummer>12a</hausnummer>\r\n</stempel>\r\n";
  const std::vector<std::string> koenigsallee = {"strasse=K\xF6nigsallee", "hausnummer=12a"};
  // A mark outweighs a declared "windows-1252", as in the UTF-8-mark and UTF-16 cases. A label of
  // UTF-8 over bytes that are no UTF-8 reads as Windows-1252. A label of UTF-16 over single bytes
  // reads them as single bytes. In ISO-8859-15, A4 becomes the Windows-1252 byte 80 and two other
  // bytes move as well. In windows-1250 and cp866, a byte whose character has no Windows-1252 byte
  // becomes "?".
  const Lesefall faelle[] = {
      {"Windows-1252, Deklaration ohne Kodierung", "<?xml version=\"1.0\"?>\r\n" + strasse, koenigsallee},
      {"Windows-1252 ohne Deklaration", strasse, koenigsallee},
      {"Windows-1252, Deklaration mit standalone", "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n" + strasse,
       koenigsallee},
      {"Windows-1252, Deklaration in Grossbuchstaben",
       "<?XML VERSION=\"1.0\" ENCODING=\"WINDOWS-1252\"?>\r\n" + strasse, koenigsallee},
      {"Windows-1252, Version 1.1", "<?xml version=\"1.1\"?>\r\n" + strasse, koenigsallee},
      {"UTF-8 ohne Deklaration", strasseUtf8, koenigsallee},
      {"UTF-8, Deklaration ohne Kodierung", "<?xml version=\"1.0\"?>\r\n" + strasseUtf8, koenigsallee},
      {"UTF-8 deklariert, Windows-1252 geschrieben", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + strasse,
       koenigsallee},
      {"UTF-8-Marke vor windows-1252", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + strasseUtf8,
       koenigsallee},
      {"UTF-16 LE mit Marke vor windows-1252",
       Utf16Text("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + strasse, true, true), koenigsallee},
      {"UTF-16 BE mit Marke vor windows-1252",
       Utf16Text("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + strasse, false, true), koenigsallee},
      {"UTF-16 LE ohne Marke", Utf16Text("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n" + strasse, true, false),
       koenigsallee},
      {"UTF-16 BE ohne Marke", Utf16Text("<?xml version=\"1.0\"?>\r\n" + strasse, false, false), koenigsallee},
      {"UTF-16 deklariert in einzelnen Bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n" + strasse,
       koenigsallee},
      {"latin1", "<?xml version=\"1.0\" encoding=\"latin1\"?>\r\n" + strasse, koenigsallee},
      {"US-ASCII", "<?xml version='1.0' encoding='US-ASCII'?>\r\n" + strasse, koenigsallee},
      {"ascii", "<?xml version='1.0' encoding=' ascii '?>\r\n" + strasse, koenigsallee},
      {"cp1252", "<?xml version='1.0' encoding='cp1252'?>\r\n" + strasse, koenigsallee},
      {"x-user-defined", "<?xml version='1.0' encoding='x-user-defined'?>\r\n" + strasse, koenigsallee},
      {"ISO-8859-1 mit Windows-1252-Zeichen",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<s>\r\n<ort>\x84" "Am Markt\x93 \x96 D\xFCren \x80</ort>\r\n</s>\r\n",
       {"ort=\x84" "Am Markt\x93 \x96 D\xFCren \x80"}},
      {"ISO-8859-15", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<s>\r\n<preis>12,00 \xA4</preis>\r\n"
                      "<bez>M\xFCller \xBD" "uvre \xA6</bez>\r\n</s>\r\n",
       {"preis=12,00 \x80", "bez=M\xFCller \x9Cuvre \x8A"}},
      {"L9", "<?xml version=\"1.0\" encoding=\"L9\"?><s><preis>\xA4</preis></s>", {"preis=\x80"}},
      {"windows-1250", "<?xml version=\"1.0\" encoding=\"windows-1250\"?><s><n>\x8A" "koda \xB9 \xFC</n></s>",
       {"n=\x8Akoda ? \xFC"}},
      {"IBM866 und Zeichen ausserhalb", "<?xml version=\"1.0\" encoding=\"cp866\"?><s><n>\x80 1</n></s>",
       {"n=? 1"}},
      {"Shift_JIS in ASCII", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><s><n>Praxis 1</n></s>",
       {"n=Praxis 1"}},
  };
  // Each case runs on its own through LesenWieGewollt, so one failure does not hide the others.
  for (const Lesefall& f : faelle) LesenWieGewollt(f);
}

// Every entity and reference a practice program writes: XML's five, "LI",
// "RE" and "NBSP" in any letter case, a twice escaped "&", decimal
// references, an unknown name kept as written.
TEST(Xml, JedeEntitaetWieIhrSchreiberSieMeint) {
  // The same declaration prefix, so each value sits in a Windows-1252 document.
  const std::string d = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
  // Wraps a value in <s><a>…</a></s> after the declaration, so each case gives the single line
  // "a=…".
  const auto wert = [&](const std::string& text) { return d + "<s>\r\n<a>" + text + "</a>\r\n</s>\r\n"; };
  // The cases show the following. NBSP in any case reads as a blank and is dropped at a value's
  // ends. LI and RE give "{" and "}". One extra level of escaping on "&" collapses: "&amp;amp;"
  // gives "&", but "&amp;amp;amp;" gives "&amp;". &#129; keeps the byte 81. &#300; stays as
  // written, having no Windows-1252 byte. A DOCTYPE that declares nbsp outweighs the built-in
  // blank, giving A0.
  const Lesefall faelle[] = {
      {"nbsp", wert("98,40&nbsp;"), {"a=98,40"}},
      {"NBSP innen", wert("Dr.&NBSP;Albers"), {"a=Dr. Albers"}},
      {"Nbsp", wert("A&Nbsp;&nbsp;B"), {"a=A B"}},
      {"LI und RE", wert("&LI;abc&RE;"), {"a={abc}"}},
      {"li und re", wert("&li;x&re;"), {"a={x}"}},
      {"Re und rE", wert("&Li;x&Re;&rE;"), {"a={x}}"}},
      {"AMP", wert("M\xFCller &AMP; S\xF6hne"), {"a=M\xFCller & S\xF6hne"}},
      {"Amp und aMp", wert("&Amp;&aMp;"), {"a=&&"}},
      {"LT GT QUOT APOS", wert("&LT;&Gt;&QUOT;&Apos;"), {"a=<>\"'"}},
      {"die fuenf klein", wert("&lt;&gt;&quot;&apos;&amp;"), {"a=<>\"'&"}},
      {"amp;amp;", wert("A&amp;amp;B"), {"a=A&B"}},
      {"AMP;amp;", wert("A&AMP;amp;B"), {"a=A&B"}},
      {"amp;AMP;", wert("A&amp;AMP;B"), {"a=A&B"}},
      {"dreifach", wert("A&amp;amp;amp;B"), {"a=A&amp;B"}},
      {"amp; dann Text amp", wert("A&amp; amp;B"), {"a=A& amp;B"}},
      {"&#65;", wert("&#65;&#066;"), {"a=AB"}},
      {"&#252; und &#220;", wert("D&#252;ren &#220;"), {"a=D\xFCren \xDC"}},
      {"&#150; &#132; &#147;", wert("&#132;x&#147; &#150; &#128;"), {"a=\x84x\x93 \x96 \x80"}},
      {"&#129; unbelegt", wert("&#129;"), {"a=\x81"}},
      {"&#300; bleibt", wert("&#300;"), {"a=&#300;"}},
      {"&#8364; ist Euro", wert("&#8364;"), {"a=\x80"}},
      {"&#x2013; ist Strich", wert("&#x2013;"), {"a=\x96"}},
      {"unbekannte bleibt", wert("&foo;"), {"a=&foo;"}},
      {"unbekannte gross", wert("x&FOO;y &euro;"), {"a=x&FOO;y &euro;"}},
      {"unbekannte Umlaut", wert("&f\xFC;"), {"a=&f\xFC;"}},
      {"CDATA bleibt wie geschrieben", wert("<![CDATA[&amp;amp; &nbsp;]]>"), {"a=&amp;amp; &nbsp;"}},
      {"deklarierte Entitaet gilt",
       "<?xml version='1.0'?><!DOCTYPE s [<!ENTITY nbsp '&#160;'><!ENTITY e 'Euro'>]><s><a>1&nbsp;&e;</a></s>",
       {"a=1\xA0" "Euro"}},
      {"standalone mit unbekannter",
       "<?xml version='1.0' encoding='windows-1252' standalone='yes'?><s><a>1&nbsp;2&foo;</a></s>", {"a=1 2&foo;"}},
      {"Entitaet im Attribut", d + "<s><a w='&nbsp;&foo;'>1</a></s>", {"a=1"}},
      {"ohne Deklaration", "<s><a>&LI;1&RE;&NBSP;</a></s>", {"a={1}"}},
  };
  // Each case runs on its own through LesenWieGewollt.
  for (const Lesefall& f : faelle) LesenWieGewollt(f);
}

// An "&" that begins no reference reads as written, as practice programs
// mean it: at a value's ends or inside it, before a blank,
// before a letter without ";", "&;", "& ;", a name that is no XML name, a
// character reference without ";" or to a character XML does not allow
// (its control characters and 0 among them), in an attribute value, several
// in one value and beside real references. "]]>" in a value reads as
// written. In a CDATA section, a comment, a processing instruction and the
// DOCTYPE nothing changes.
TEST(Xml, NacktesUndWieGeschrieben) {
  const std::string d = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
  // Wraps a value in <s><a>…</a></s> after the declaration, so each case gives the single line
  // "a=…".
  const auto wert = [&](const std::string& text) { return d + "<s>\r\n<a>" + text + "</a>\r\n</s>\r\n"; };
  // A character reference in either hex form works: &#X41; gives "A", as in HTML. References to 0,
  // to control characters, to surrogates, to FFFE and FFFF, to values above 10FFFF or to numbers
  // too large stay as written. A tab and CRLF around a bare "&" collapse to single blanks. In the
  // DOCTYPE case, &e; expands to its declared text with &amp; resolved.
  const Lesefall faelle[] = {
      {"am Anfang", wert("& Co"), {"a=& Co"}},
      {"am Anfang vor Buchstaben", wert("&Co"), {"a=&Co"}},
      {"am Ende", wert("Meier &"), {"a=Meier &"}},
      {"am Ende ohne Blank", wert("Meier&"), {"a=Meier&"}},
      {"allein", wert("&"), {"a=&"}},
      {"in der Mitte", wert("M\xFCller & S\xF6hne"), {"a=M\xFCller & S\xF6hne"}},
      {"vor Buchstaben ohne Semikolon", wert("A&B"), {"a=A&B"}},
      {"vor Name und Blank", wert("A&amp B"), {"a=A&amp B"}},
      {"&;", wert("x &; y"), {"a=x &; y"}},
      {"& ;", wert("x & ; y"), {"a=x & ; y"}},
      {"kein Name", wert("&1a; &-x; &a b;"), {"a=&1a; &-x; &a b;"}},
      {"&#300 ohne Semikolon", wert("&#300 &#65"), {"a=&#300 &#65"}},
      {"&#; und &#x;", wert("&#; &#x; &#abc; &#xg;"), {"a=&#; &#x; &#abc; &#xg;"}},
      {"&#0;", wert("1&#0;2"), {"a=1&#0;2"}},
      {"Steuerzeichen", wert("&#1;&#8;&#x1F;&#11;"), {"a=&#1;&#8;&#x1F;&#11;"}},
      {"keine Zeichen", wert("&#55296;&#xDFFF;&#xFFFE;&#65535;&#x110000;&#99999999999999999999;"),
       {"a=&#55296;&#xDFFF;&#xFFFE;&#65535;&#x110000;&#99999999999999999999;"}},
      {"&#X41; wie HTML", wert("&#X41;&#X2013;"), {"a=A\x96"}},
      {"mehrere", wert("1 & 2 &amp; 3 & 4 &"), {"a=1 & 2 & 3 & 4 &"}},
      {"neben Entitaeten", wert("&&amp;&nbsp;&&LI;&"), {"a=&& &{&"}},
      {"vor doppelt maskiertem", wert("&&amp;amp;"), {"a=&&"}},
      {"Tabulator und Zeilenende", wert("A\t&\r\nB"), {"a=A & B"}},
      {"]]> im Wert", wert("x]]>y ]]&gt;"), {"a=x]]>y ]]>"}},
      {"im Attribut", d + "<s><a w=\"M\xFCller & S\xF6hne\" v='&' x='&#0;&amp;'>1</a><b w='&'/></s>", {"a=1"}},
      {"im Attribut mit > und Wert mit &", d + "<s><a w='>&'>A & B</a></s>", {"a=A & B"}},
      {"CDATA bleibt", wert("<![CDATA[A & B &amp; &#0; ]]]]>"), {"a=A & B &amp; &#0; ]]"}},
      {"CDATA neben nacktem Und", wert("& <![CDATA[&amp;]]> &"), {"a=& &amp; &"}},
      {"Kommentar bleibt", d + "<!-- it's <b & --><s><!-- a & ' \" --><a>A & B<!-- ]]> & --></a></s>",
       {"a=A & B"}},
      {"Verarbeitungsanweisung bleibt", d + "<?pi a & ' b?><s><a><?pi &?>&</a></s>", {"a=&"}},
      {"DOCTYPE bleibt",
       "<?xml version='1.0'?><!DOCTYPE s [<!-- it's & --><?pi ' & ?><!ENTITY e \"Meier &amp; Sohn > ' [\">"
       "<!ATTLIST a w CDATA '&#38;'>]><s><a>&e; & x</a></s>",
       {"a=Meier & Sohn > ' [ & x"}},
      {"UTF-8", "\xEF\xBB\xBF<s><a>D\xC3\xBCren & K\xC3\xB6ln &\xC3\xBC</a></s>", {"a=D\xFCren & K\xF6ln &\xFC"}},
      {"UTF-16", Utf16Text("<s><a>A & B &</a></s>", true, true), {"a=A & B &"}},
      {"Name mit Umlaut bleibt Entitaet", wert("&f\xFC; &\xFC;"), {"a=&f\xFC; &\xFC;"}},
      {"Name mit Zeichen ausserhalb der Namen", "<s><a>&f\xE2\x82\xAC; &\xC2\xB7x;</a></s>",
       {"a=&f\x80; &\xB7x;"}},
  };
  // Each case runs on its own through LesenWieGewollt.
  for (const Lesefall& f : faelle) LesenWieGewollt(f);
}

// The place of a fault after an "&" that begins no reference: the line and
// column as the document holds them (of a wrong closing tag, its name).
TEST(Xml, StelleNachNacktemUnd) {
  const std::string d = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
  struct Fall {
    const char* name;
    std::string bytes;
    unsigned long zeile;
    unsigned long spalte;
  };
  const Fall faelle[] = {
      {"ohne Und", d + "<s><a>A + B</a><b>1</c></s>", 2, 22},
      {"ein Und", d + "<s><a>A & B</a><b>1</c></s>", 2, 22},
      {"zwei Und und Entitaet", d + "<s><a>& &amp; &</a><b>1</c></s>", 2, 26},
      {"Und im Attribut", d + "<s><a w='&'>]]></a><b>1</c></s>", 2, 26},
      {"Und auf der Zeile davor", d + "<s><a>A & B</a>\r\n<b>1</c></s>", 3, 7},
  };
  for (const Fall& f : faelle) {
    // The seeded field must end empty, as with every failure.
    Ttextfeld zeilen{"alt"};
    XmlFehler fehler;
    EXPECT_EQ(XmlZerlegen(f.bytes, zeilen, &fehler), XmlStand::nichtWohlgeformt) << f.name;
    EXPECT_TRUE(zeilen.empty()) << f.name;
    EXPECT_EQ(fehler.zeile, f.zeile) << f.name;
    // The reason is printed with the column, since a wrong column is easiest to judge against it.
    EXPECT_EQ(fehler.spalte, f.spalte) << f.name << ": " << fehler.grund;
  }
}

// A case whose verdict is not ganz, with a piece of text its reason must contain.
struct Ablehnfall {
  const char* name;
  std::string bytes;
  XmlStand stand;
  const char* grund;  // a part of the reason
};

// What no writer makes and what the reader does not take: the verdict and
// its reason, no line at all.
void AbgelehntWieGewollt(const Ablehnfall& f) {
  // The field is seeded so the emptiness check proves it is cleared.
  Ttextfeld zeilen{"alt"};
  XmlFehler fehler;
  const XmlStand stand = XmlZerlegen(f.bytes, zeilen, &fehler);
  // Verdicts are compared by name so a mismatch prints words; the reason is printed too.
  EXPECT_STREQ(Name(stand), Name(f.stand)) << f.name << ": " << fehler.grund;
  EXPECT_TRUE(zeilen.empty()) << f.name;
  // Only a part of the reason is demanded, found anywhere in it, so the rest of its wording is
  // free.
  EXPECT_NE(fehler.grund.find(f.grund), std::string::npos) << f.name << ": " << fehler.grund;
}

// Nothing outside the file is read: an external general entity in the text
// stops the reading and is named with its file; an external DTD or
// parameter entity is not read, so the entities it declares stay as
// written. The files named exist and hold what would show.
TEST(Xml, NichtsAusserhalbDerDatei) {
  // Both files go under the test framework's temporary directory, so the paths named in the
  // documents exist.
  const std::string geheim = testing::TempDir() + "xml_test_geheim.txt";
  const std::string dtd = testing::TempDir() + "xml_test_geheim.dtd";
  // Writes a marker that would appear in a value if the external entity were read.
  std::ofstream(geheim, std::ios::binary) << "GEHEIM";
  // A DTD declaring preis, whose value would show if the DTD were read.
  std::ofstream(dtd, std::ios::binary) << "<!ENTITY preis \"99,00\">";
  const std::string d = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
  // The expected reason is Windows-1252 text, with the entity name and the file path each set
  // between the bytes 84 and 93. The path is built into the reason, so the reason must name the
  // file as written in the document.
  AbgelehntWieGewollt({"externe Entitaet",
                       d + "<!DOCTYPE s [<!ENTITY preis SYSTEM \"" + geheim + "\">]>\r\n<s><p0001>&preis;</p0001></s>",
                       XmlStand::abgelehnt, ("die Entit\xE4t \x84preis\x93 verweist auf die Datei \x84" + geheim).c_str()});
  // A PUBLIC identifier with a system path is rejected the same way; only the quoted name is
  // demanded.
  AbgelehntWieGewollt({"externe Entitaet mit PUBLIC",
                       d + "<!DOCTYPE s [<!ENTITY p PUBLIC \"-//X//Y\" \"" + geheim + "\">]><s><a>x&p;</a></s>",
                       XmlStand::abgelehnt, "\x84p\x93"});
  // Declaring an external entity without using it does not stop the reading.
  LesenWieGewollt({"externe Entitaet nicht verwendet",
                   d + "<!DOCTYPE s [<!ENTITY preis SYSTEM \"" + geheim + "\">]><s><a>1</a></s>", {"a=1"}});
  // With the external DTD unread, &preis; stays as written, while the engine's own &nbsp; still
  // reads as a blank and is dropped at the end.
  LesenWieGewollt({"externe DTD", d + "<!DOCTYPE s SYSTEM \"" + dtd + "\"><s><a>&preis;&nbsp;</a></s>", {"a=&preis;"}});
  // The parameter entity %p; is not expanded, so preis stays undeclared and is kept as written.
  LesenWieGewollt({"externe Parameterentitaet",
                   d + "<!DOCTYPE s [<!ENTITY % p SYSTEM \"" + dtd + "\"> %p;]><s><a>&preis;</a></s>", {"a=&preis;"}});
}

// The bounds: a document as deep and as large as they allow reads; one
// element deeper, one byte larger, more text from entities than they allow,
// a million elements deep, are not read and say why.
TEST(Xml, GrenzenFuerTiefeUndGroesse) {
  // Builds n - 1 <e> wrappers around <a>1</a>, so the document is n levels deep with <a> counted:
  // tief(256) has 255 <e> and one <a>.
  const auto tief = [](std::size_t n) {
    std::string text;
    for (std::size_t i = 1; i < n; ++i) text += "<e>";
    text += "<a>1</a>";
    for (std::size_t i = 1; i < n; ++i) text += "</e>";
    return text;
  };
  LesenWieGewollt({"256 tief", tief(256), {"a=1"}});
  AbgelehntWieGewollt({"257 tief", tief(257), XmlStand::abgelehnt, "mehr als 256 Ebenen tief"});
  // A million levels must be rejected with the same reason as 257, not run out of stack.
  AbgelehntWieGewollt({"eine Million tief", tief(1'000'000),
                       XmlStand::abgelehnt, "mehr als 256 Ebenen tief"});
  const std::string anfang = "<s><a>1</a>";
  const std::string ende = "</s>";
  // Exactly 16 MiB (16,777,216 bytes): the elements plus blanks between </a> and </s>, which are
  // white space between elements and give no line.
  std::string gross = anfang + std::string(16u * 1024 * 1024 - anfang.size() - ende.size(), ' ') + ende;
  ASSERT_EQ(gross.size(), 16u * 1024 * 1024);
  LesenWieGewollt({"16 MB", gross, {"a=1"}});
  // One more blank after <a>1</a> makes the document 16,777,217 bytes, one above the bound, while
  // leaving it well-formed.
  gross.insert(anfang.size(), " ");
  AbgelehntWieGewollt({"16 MB und ein Byte", gross, XmlStand::abgelehnt, "gr\xF6\xDF" "er als 16 MB"});
  // 9 levels of ten: 10^9 bytes of text from a few hundred.
  std::string lachen = "<?xml version='1.0'?><!DOCTYPE s [<!ENTITY l0 'hahahahaha'>";
  // Each entity l1…l9 is ten references to the one before, so the expanded text grows tenfold at
  // each level: l0 is 10 bytes and l1 is 100.
  for (int i = 1; i <= 9; ++i) {
    lachen += "<!ENTITY l" + std::to_string(i) + " '";
    for (int j = 0; j < 10; ++j) lachen += "&l" + std::to_string(i - 1) + ";";
    lachen += "'>";
  }
  lachen += "]><s><a>&l9;</a></s>";
  // The reason must contain this Windows-1252 word, which the expansion limit's message uses.
  AbgelehntWieGewollt({"Entitaeten vervielfachen", lachen, XmlStand::abgelehnt, "Ma\xDF"});
  // A label the reader does not know is rejected, with the label quoted in the reason.
  AbgelehntWieGewollt({"unbekannte Kodierung", "<?xml version='1.0' encoding='ebcdic-x'?><a>1</a>",
                       XmlStand::abgelehnt, "die Kodierung \x84" "ebcdic-x\x93 ist unbekannt"});
  // A label whose encoding the reader cannot read as characters is also rejected, naming the
  // label.
  AbgelehntWieGewollt({"Kodierung ohne Zeichen", "<?xml version='1.0' encoding='ISO-2022-KR'?><a>1</a>",
                       XmlStand::abgelehnt, "\x84ISO-2022-KR\x93"});
}

TEST(Xml, TextAusBytes) {
  // Bytes without a mark come back as they are.
  EXPECT_EQ(TextAusBytes("K\xF6nig"), "K\xF6nig");
  // The UTF-8 mark is dropped and "ö" (C3 B6) becomes the single Windows-1252 byte F6.
  EXPECT_EQ(TextAusBytes("\xEF\xBB\xBFK\xC3\xB6nig"), "K\xF6nig");
  // UTF-16 little endian with mark: K 00 F6 00 gives "K" and F6.
  EXPECT_EQ(TextAusBytes("\xFF\xFEK\0\xF6\0"s), "K\xF6");
  // The same text as UTF-16 big endian gives the same bytes.
  EXPECT_EQ(TextAusBytes("\xFE\xFF\0K\0\xF6"s), "K\xF6");
}

}  // namespace
