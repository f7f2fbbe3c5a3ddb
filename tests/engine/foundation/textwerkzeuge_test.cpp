#include "engine/foundation/textwerkzeuge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/kollation.h"

namespace {

// Items joined with "|" so that a case table can state a whole split result.
std::string Zeigen(const Ttextfeld& feld) {
  std::string s = std::to_string(feld.size()) + ":";
  for (std::size_t i = 0; i < feld.size(); ++i) s += (i ? "|" : "") + feld[i];
  return s;
}

TEST(Textwerkzeuge, IstLeer) {
  struct Fall { std::string ein; bool leer; };
  const Fall faelle[] = {
      {"", true},        {" ", true},         {" \t\r\n ", true}, {std::string("\0\x01 ", 3), true},
      {"a", false},      {"  a  ", false},    {"\xA0", false},    {".", false},
  };
  for (const auto& f : faelle) EXPECT_EQ(IstLeer(f.ein), f.leer) << "[" << f.ein << "]";
}

TEST(Textwerkzeuge, GetrimmtUndNurZiffern) {
  EXPECT_EQ(Getrimmt(" \t a b \r\n"), "a b");
  EXPECT_EQ(Getrimmt("   "), "");
  struct Fall { const char* ein; const char* aus; };
  const Fall faelle[] = {{"a1b2c3", "123"}, {"", ""}, {"   ", ""}, {"12.05.2020", "12052020"}, {"abc", ""}};
  for (const auto& f : faelle) EXPECT_EQ(NurZiffern(f.ein), f.aus) << f.ein;
}

TEST(Textwerkzeuge, PfadMitTrenner) {
  struct Fall { const char* ein; const char* aus; };
  const Fall faelle[] = {{"/opt/plavo", "/opt/plavo/"}, {"/opt/plavo/", "/opt/plavo/"}, {"", "/"},
                         {"daten", "daten/"},           {"a\\", "a\\/"}};
  for (const auto& f : faelle) EXPECT_EQ(PfadMitTrenner(f.ein), f.aus) << f.ein;
}

TEST(Textwerkzeuge, DatumKurz) {
  struct Fall { const char* ein; const char* aus; };
  const Fall faelle[] = {
      {"1.2.2020", "01.02.20"},   {"01.02.2020", "01.02.20"}, {"12.1.2020", "12.01.20"},
      {"1.12.2020", "01.12.20"},  {"01.02.20", "01.02.20"},   {"1.2.20", "01.02.20"},
      {"", ""},                   {"   ", "   "},            {"x.1.2020", "x.1.2020"},
      {" 1.2.2020", " 1.2.2020"}, {"2020", "2020"},
  };
  for (const auto& f : faelle) EXPECT_EQ(DatumKurz(f.ein), f.aus) << f.ein;
}

TEST(Textwerkzeuge, AufCentRundenGeradeBeiGleichstand) {
  struct Fall { long double ein; long double cent; };
  const Fall faelle[] = {
      {2.125L, 212}, {2.375L, 238}, {1.5L, 150},   {0.125L, 12}, {0.375L, 38},
      {-2.125L, -212}, {-2.375L, -238}, {0.0L, 0}, {1234.5678L, 123457}, {0.004L, 0},
  };
  for (const auto& f : faelle) {
    const long double aus = AufCentRunden(f.ein);
    EXPECT_EQ(std::nearbyintl(aus * 100.0L), f.cent) << static_cast<double>(f.ein);
    EXPECT_NEAR(static_cast<double>(aus - f.cent / 100.0L), 0.0, 1e-15) << static_cast<double>(f.ein);
  }
  EXPECT_TRUE(std::isinf(AufCentRunden(std::numeric_limits<long double>::infinity())));
}

TEST(Textwerkzeuge, KommaTextTeilen) {
  struct Fall { std::string ein; const char* aus; };
  const Fall faelle[] = {
      {"a b,c", "2:a b|c"},
      {"a,,b", "3:a||b"},
      {"x^y,z", "2:x y|z"},
      {"\"a,b\",c", "2:a,b|c"},
      {"abc", "1:abc"},
      {"a b", "1:a b"},                 // no comma: the whole text
      {"", "1:"},                       // no comma: one empty item
      {",", "2:|"},
      {"a,", "2:a|"},
      {"a, b", "2:a| b"},               // the blank after the comma is kept
      {"\"a b\",c", "2:a b|c"},
      {"\"a\"\"b\",c", "2:a\"b|c"},     // doubled quote
      {"x\ty,z", "3:x|y|z"},            // a tab still separates
      {"  lead,x", "2:  lead|x"},
      {"a ,b", "2:a |b"},                 // a blank before the comma stays too
      {"\"a^b c\",d", "2:a b c|d"},       // "^" inside quotes is a blank as well
      {std::string("a b,c\0,d", 9), "2:a b|c"},  // NUL ends the text
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Zeigen(KommaTextTeilen(f.ein)), f.aus) << "[" << f.ein << "]";
    Ttextfeld feld = {"alt", "alt"};
    KommaTextTeilen(f.ein, feld);
    EXPECT_EQ(Zeigen(feld), f.aus) << "replaces contents: [" << f.ein << "]";
  }
}

TEST(Textwerkzeuge, KommaTextRohTeilen) {
  struct Fall { std::string ein; const char* aus; };
  const Fall faelle[] = {
      {"a b,c", "3:a|b|c"},
      {"", "0:"},
      {"  \t ", "0:"},
      {",", "2:|"},
      {"a,,", "3:a||"},
      {"a, ", "1:a"},                       // blanks after the last comma: no empty item
      {"a , b", "2:a|b"},
      {"\"a b\",\"\"", "2:a b|"},
      {"\"ab", "1:ab"},                     // unclosed quote runs to the end
      {"\"a\"b,c", "3:a|b|c"},
      {std::string("a\0b,c", 5), "1:a"},    // NUL ends the text
      {"\xE4\xF6,\xFC", "2:\xE4\xF6|\xFC"}, // bytes above 127 are ordinary characters
  };
  for (const auto& f : faelle) EXPECT_EQ(Zeigen(KommaTextRohTeilen(f.ein)), f.aus) << "[" << f.ein << "]";
}

// Appends every word of 1 to `laenge` characters over `zeichen` to `texte`.
void WoerterAnfuegen(const std::string& zeichen, int laenge, std::vector<std::string>& texte) {
  std::vector<std::string> stufe = {""};
  for (int l = 1; l <= laenge; ++l) {
    std::vector<std::string> naechste;
    for (const auto& t : stufe) {
      for (char c : zeichen) naechste.push_back(t + c);
    }
    texte.insert(texte.end(), naechste.begin(), naechste.end());
    stufe = std::move(naechste);
  }
}

// The comma-text split as it was written before the item reader: every item
// copied out of the text, the blank protection applied afterwards. The reader
// must give the same items for every text.
namespace referenz {

std::string QuotiertesElement(std::string_view text, std::size_t& pos) {
  std::string element;
  ++pos;
  while (pos < text.size() && text[pos] != '\0') {
    if (text[pos] == '"') {
      if (pos + 1 < text.size() && text[pos + 1] == '"') {
        element += '"';
        pos += 2;
        continue;
      }
      ++pos;
      return element;
    }
    element += text[pos];
    ++pos;
  }
  return element;
}

Ttextfeld Zerlegen(std::string_view text, bool blankSchuetzen) {
  Ttextfeld feld;
  if (blankSchuetzen && text.find(',') == std::string_view::npos) return {std::string(text)};
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const auto istTrenner = [&](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32 && !(blankSchuetzen && c == ' ');
  };
  std::size_t pos = 0;
  const auto ueberspringen = [&] {
    while (pos < text.size() && istTrenner(text[pos])) ++pos;
  };
  ueberspringen();
  while (pos < text.size()) {
    if (text[pos] == '"') {
      feld.push_back(QuotiertesElement(text, pos));
    } else {
      const std::size_t anfang = pos;
      while (pos < text.size() && !istTrenner(text[pos]) && text[pos] != ',') ++pos;
      feld.emplace_back(text.substr(anfang, pos - anfang));
    }
    if (blankSchuetzen) std::replace(feld.back().begin(), feld.back().end(), '^', ' ');
    ueberspringen();
    if (pos < text.size() && text[pos] == ',') {
      if (pos + 1 == text.size()) feld.emplace_back();
      ++pos;
      ueberspringen();
    }
  }
  return feld;
}

}  // namespace referenz

// Every text of up to five characters over the characters the rules treat
// apart, and a few longer ones: the reader and both splits built on it give
// the items of the reference split.
TEST(Textwerkzeuge, KommaleserWieReferenz) {
  const std::string zeichen = std::string("a,\" ^\t", 6) + std::string(1, '\0');
  std::vector<std::string> texte = {
      "18,17,16,15,14,13,12,11,21,22,23,24,25,26,27,28,38,37,36,35,34,33,32,31,41,42,43,44,45,46,47,48",
      "\"a\"\"b^c\" , d^e,\"x", "ok,uk 13-23,\"1 1\",", "  \t,,\"\",\" \"\"\" ,x", "a\"b\"c,^\"^\""};
  WoerterAnfuegen(zeichen, 5, texte);
  texte.push_back("");
  for (const auto& text : texte) {
    for (bool blankSchuetzen : {false, true}) {
      const Ttextfeld soll = referenz::Zerlegen(text, blankSchuetzen);
      Ttextfeld gelesen;
      Kommaleser leser(text, blankSchuetzen);
      for (Kommaeintrag eintrag; leser.Naechster(eintrag);) {
        gelesen.push_back(eintrag.Text());
        if (eintrag.woertlich) {
          EXPECT_EQ(eintrag.roh, gelesen.back()) << "[" << text << "]";
        }
      }
      EXPECT_EQ(gelesen, soll) << "[" << text << "] " << blankSchuetzen;
      EXPECT_EQ(blankSchuetzen ? KommaTextTeilen(text) : KommaTextRohTeilen(text), soll)
          << "[" << text << "] " << blankSchuetzen;
    }
  }
}

// The first items read in one go are, field for field, those the reader
// hands out one by one, for every text of the reference test's kind and for
// room for fewer, as many and more items than the text has.
TEST(Textwerkzeuge, KommaEintraegeLesenWieKommaleser) {
  const std::string zeichen = std::string("a,\" ^\t", 6) + std::string(1, '\0');
  std::vector<std::string> texte = {
      "18,17,16,15,14,13,12,11,21,22,23,24,25,26,27,28,38,37,36,35,34,33,32,31,41,42,43,44,45,46,47,48",
      ".,.,KV,.,\xE4 b,,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,",
      "+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,\"K V\",+,x^y", "a b", "\"a\"", ""};
  WoerterAnfuegen(zeichen, 5, texte);
  for (const auto& text : texte) {
    for (bool blankSchuetzen : {false, true}) {
      std::vector<Kommaeintrag> soll;
      Kommaleser leser(text, blankSchuetzen);
      for (Kommaeintrag eintrag; leser.Naechster(eintrag);) soll.push_back(eintrag);
      for (std::size_t platz : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{32}, std::size_t{40}}) {
        std::vector<Kommaeintrag> posten(platz);
        const std::size_t n = KommaEintraegeLesen(text, blankSchuetzen, posten);
        const std::string fall = "[" + text + "] " + std::to_string(blankSchuetzen) + " " + std::to_string(platz);
        ASSERT_EQ(n, std::min(platz, soll.size())) << fall;
        for (std::size_t i = 0; i < n; ++i) {
          EXPECT_EQ(posten[i].roh, soll[i].roh) << fall << " item " << i;
          EXPECT_EQ(posten[i].quotiert, soll[i].quotiert) << fall << " item " << i;
          EXPECT_EQ(posten[i].blankGeschuetzt, soll[i].blankGeschuetzt) << fall << " item " << i;
          EXPECT_EQ(posten[i].woertlich, soll[i].woertlich) << fall << " item " << i;
        }
      }
    }
  }
}

TEST(Textwerkzeuge, TextTeilenAnUndTextTeilen) {
  struct Fall { const char* ein; char trenner; const char* an; const char* teilen; };
  const Fall faelle[] = {
      {"a;b;", ';', "3:a|b|", "3:a|b|"},
      {"a;b", ';', "2:a|b", "2:a|b"},
      {"a;b", ',', "1:a;b", "1:a;b"},
      {"", ';', "1:", "1:"},
      {";", ';', "2:|", "2:|"},
      {"abc", ';', "1:abc", "1:abc"},
      {"a b,c", ',', "2:a b|c", "2:a b|c"},
      {"\"a,b\",c", ',', "3:\"a|b\"|c", "2:a,b|c"},  // TextTeilenAn does not quote
      {"a|b c", '|', "2:a|b c", "2:a|b c"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Zeigen(TextTeilenAn(f.ein, f.trenner)), f.an) << f.ein << " at " << f.trenner;
    EXPECT_EQ(Zeigen(TextTeilen(f.ein, f.trenner)), f.teilen) << f.ein << " at " << f.trenner;
  }
}

TEST(Textwerkzeuge, Verbinden) {
  EXPECT_EQ(TextVerbinden({}, ';'), "");
  EXPECT_EQ(TextVerbinden({"a"}, ';'), "a");
  EXPECT_EQ(TextVerbinden({"a", "", "b"}, ';'), "a;;b");
  EXPECT_EQ(KommaTextVerbinden({"a b", "c,d", ""}), "a b,c,d,");
  EXPECT_EQ(KommaTextVerbinden({}), "");
}

// The quoted join gives every item back whole through KommaTextTeilen: hint
// keys with a tooth list, verbal lines with blanks, empty items.
TEST(Textwerkzeuge, KommaTextQuotiertVerbinden) {
  struct Fall {
    Ttextfeld ein;
    const char* text;
  };
  const Fall faelle[] = {
      {{"ankerauf8|38,48", "kronen"}, "\"ankerauf8|38,48\",kronen"},
      {{"a3luecke", "-einanker|15"}, "a3luecke,-einanker|15"},
      {{"12,11 Krone", "14 Br\xFC" "cke"}, "\"12,11 Krone\",\"14 Br\xFC" "cke\""},
      {{"a", "", "b"}, "a,,b"},
      {{"regio|46,47"}, "\"regio|46,47\""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(KommaTextQuotiertVerbinden(f.ein), f.text) << f.text;
    EXPECT_EQ(KommaTextTeilen(f.text), f.ein) << f.text;
  }
  EXPECT_EQ(KommaTextQuotiertVerbinden({}), "");
}

TEST(Textwerkzeuge, AllesErsetzen) {
  struct Fall { std::string text, alt, neu, aus; };
  const Fall faelle[] = {
      {"11,-,13", ",-,", "-", "11-13"}, {"a*b*", "*", "stat", "astatbstat"}, {"aaa", "aa", "b", "ba"},
      {"REG_x", "REG_", "REG_", "REG_x"}, {"xax", "a", "aa", "xaax"},        {"abc", "", "z", "abc"},
      {"", "a", "b", ""},                {"abc", "d", "e", "abc"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(AllesErsetzen(f.text, f.alt, f.neu), f.aus) << "[" << f.text << "] " << f.alt << " -> " << f.neu;
  }
}

TEST(Textwerkzeuge, BeiBedarfQuoten) {
  struct Fall { std::string ein; std::string aus; };
  const Fall faelle[] = {
      {"a b", "\"a b\""}, {"ab", "ab"},       {"a,b", "\"a,b\""},          {"a\"b", "a\"b"},
      {"", ""},           {"a\tb", "\"a\tb\""}, {"say \"x\"", "\"say \"x\"\""},
  };
  for (const auto& f : faelle) EXPECT_EQ(BeiBedarfQuoten(f.ein), f.aus) << "[" << f.ein << "]";
}

TEST(Textwerkzeuge, EntwuerfelnTabelle) {
  // Entries of the table file, so a table that failed to load shows here.
  struct Fall { char ein; char aus; };
  const Fall faelle[] = {{'a', '2'}, {'2', 'a'}, {'!', 'P'}, {'~', 'O'}, {' ', ' '},
                         {'\n', '\n'}, {'\x7F', '\x7F'}, {'\xE4', '\xA4'}, {'\x80', '\xC0'}};
  for (const auto& f : faelle) {
    EXPECT_EQ(ZeichenEntwuerfeln(f.ein), f.aus) << static_cast<int>(static_cast<unsigned char>(f.ein));
  }
  // A permutation of all 256 bytes that is its own inverse.
  std::set<unsigned char> bilder;
  for (int k = 0; k < 256; ++k) {
    const char c = static_cast<char>(k);
    bilder.insert(static_cast<unsigned char>(ZeichenEntwuerfeln(c)));
    EXPECT_EQ(ZeichenEntwuerfeln(ZeichenEntwuerfeln(c)), c) << k;
  }
  EXPECT_EQ(bilder.size(), 256u);
  EXPECT_EQ(Entwuerfeln("abc"), "234");
  const std::string text = "Zuschuss f\xFCr Br\xFC" "cke,\r\n42 \x80";
  EXPECT_EQ(Entwuerfeln(Entwuerfeln(text)), text);
  EXPECT_NE(Entwuerfeln(text), text);
  EXPECT_EQ(Entwuerfeln(""), "");
}

TEST(Textwerkzeuge, TextfeldSortieren) {
  struct Fall { Ttextfeld ein; Ttextfeld aus; Tintarray permutation; };
  const Fall faelle[] = {
      {{}, {}, {}},
      {{"x"}, {"x"}, {0}},
      {{"b", "a"}, {"a", "b"}, {1, 0}},
      {{"a", "a"}, {"a", "a"}, {0, 1}},
      {{"b", "a", "c"}, {"a", "b", "c"}, {1, 0, 2}},
      // Equal items: the order the steps produce, not a stable order.
      {{"c", "b", "b", "a", "b"}, {"a", "b", "b", "b", "c"}, {3, 2, 4, 1, 0}},
      {{"a", "a", "b", "a", "a"}, {"a", "a", "a", "a", "b"}, {0, 1, 4, 3, 2}},
      // The locale's order: case after letters, umlaut as its base letter,
      // punctuation before digits before letters.
      {{"B", "a", "b"}, {"a", "b", "B"}, {1, 2, 0}},
      {{"b", "\xE4", "a"}, {"a", "\xE4", "b"}, {2, 1, 0}},
      {{"a", "1", "_"}, {"_", "1", "a"}, {2, 1, 0}},
  };
  for (const auto& f : faelle) {
    Ttextfeld feld = f.ein;
    Tintarray permutation = {99, 99, 99, 99, 99, 99, 99};
    TextfeldSortieren(feld, permutation);
    EXPECT_EQ(feld, f.aus) << Zeigen(f.ein);
    EXPECT_EQ(permutation, f.permutation) << Zeigen(f.ein);
  }
}

TEST(Textwerkzeuge, TextfeldSortierenGrosseFelder) {
  // Larger arrays end sorted, and the permutation maps back to the input.
  for (int n : {3, 4, 7, 16, 100, 257}) {
    Ttextfeld ein;
    for (int i = 0; i < n; ++i) ein.push_back(std::to_string((i * 7919) % 101));
    Ttextfeld feld = ein;
    Tintarray permutation;
    TextfeldSortieren(feld, permutation);
    ASSERT_EQ(permutation.size(), feld.size()) << n;
    for (std::size_t i = 0; i < feld.size(); ++i) {
      EXPECT_EQ(feld[i], ein[static_cast<std::size_t>(permutation[i])]) << n << " at " << i;
      if (i > 0) {
        EXPECT_LE(plattform::Kollation(feld[i - 1], feld[i]), 0) << n << " at " << i;
      }
    }
  }
}

TEST(Textwerkzeuge, Anhaengen) {
  Tintarray zahlen;
  ZahlAnhaengen(zahlen, 3);
  ZahlAnhaengen(zahlen, -1);
  EXPECT_EQ(zahlen, (Tintarray{3, -1}));
  Ttextfeld texte;
  TextAnhaengen(texte, "a");
  TextAnhaengen(texte, "");
  EXPECT_EQ(texte, (Ttextfeld{"a", ""}));
  NichtsTun();
}

TEST(Textwerkzeuge, TextZuZahl) {
  struct Fall { std::string ein; std::int32_t aus; };
  const Fall faelle[] = {
      {"13x", 13},
      {"-5x", -5},
      {"x10", 16},
      {"", 0},
      {"  42", 42},
      {"\t7", 7},
      {"+7", 7},
      {"$FF", 255},
      {"0x1f", 31},
      {"0X1F", 31},
      {"X1g", 1},
      {"-$10", -16},
      {"-x10", -16},
      {"2147483647", 2147483647},
      {"2147483648", 214748364},  // stops before the overflow
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"99999999999", 999999999},
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", -1},
      {"$123456789", 0x12345678},
      {"12 3", 12},
      {"abc", 0},
      {"-", 0},
      {"- 5", 0},
      {"0", 0},
      {"007", 7},
      {"3,5", 3},
  };
  for (const auto& f : faelle) EXPECT_EQ(TextZuZahl(f.ein), f.aus) << "[" << f.ein << "]";
}

// Plain decimals of every length up to 21 digits and every place of the
// point, in both signs and with the decimal comma, read exactly as strtold
// reads them in the "C" locale (the correctly rounded long double).
TEST(Textwerkzeuge, TextZuZahlRealWieStrtold) {
  const std::string ziffern = "918273645509182736455";
  for (std::size_t laenge = 1; laenge <= ziffern.size(); ++laenge) {
    for (std::size_t punkt = 0; punkt <= laenge; ++punkt) {
      for (const char* vorzeichen : {"", "-", "+"}) {
        const std::string mitPunkt =
            vorzeichen + ziffern.substr(0, punkt) + "." + ziffern.substr(punkt, laenge - punkt);
        const long double soll = std::strtold(mitPunkt.c_str(), nullptr);
        std::string mitKomma = mitPunkt;
        mitKomma[mitKomma.find('.')] = ',';
        EXPECT_EQ(TextZuZahlReal(mitPunkt), soll) << mitPunkt;
        EXPECT_EQ(TextZuZahlReal(mitKomma), soll) << mitKomma;
        EXPECT_EQ(TextZuZahlReal(mitKomma + " EUR"), soll) << mitKomma;
      }
    }
  }
  for (const char* text : {"0,1", "0,3", "2,675", "1234567,89", "0,000000000000000000000000001", "-0", "00012,50"}) {
    EXPECT_EQ(TextZuZahlReal(text), std::strtold(AllesErsetzen(text, ",", ".").c_str(), nullptr)) << text;
  }
  EXPECT_TRUE(std::signbit(TextZuZahlReal("-0")));
}

// The reference reading: blanks removed and commas turned into points first,
// then the longest prefix of the number grammar read by strtold.
long double ZahlNachReferenz(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c != ' ') s += c == ',' ? '.' : c;
  }
  std::size_t pos = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
  std::size_t ziffern = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos, ++ziffern;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos, ++ziffern;
  }
  if (ziffern == 0) return 0.0L;
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
    std::size_t e = pos + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    if (e < s.size() && s[e] >= '0' && s[e] <= '9') {
      while (e < s.size() && s[e] >= '0' && s[e] <= '9') ++e;
      pos = e;
    }
  }
  return std::strtold(s.substr(0, pos).c_str(), nullptr);
}

// Every text of up to five characters over digits, both points, blanks,
// signs, the exponent letter and a tab: the same value, sign of zero
// included, as the reference reading.
TEST(Textwerkzeuge, TextZuZahlRealWieReferenz) {
  const std::string zeichen = "1,. -+e\t9";
  std::vector<std::string> texte = {"12 345,678 9", "1,5e2", "1,5 e 2", "-,5", "9999999999999999999",
                                    "99999999999999999999", "1.2.3", "+-1", "1e+", "\xE4" "5"};
  WoerterAnfuegen(zeichen, 5, texte);
  for (const auto& text : texte) {
    const long double soll = ZahlNachReferenz(text);
    const long double ist = TextZuZahlReal(text);
    EXPECT_EQ(ist, soll) << "[" << text << "]";
    EXPECT_EQ(std::signbit(ist), std::signbit(soll)) << "[" << text << "]";
  }
}

TEST(Textwerkzeuge, TextZuZahlReal) {
  struct Fall { const char* ein; long double aus; };
  const Fall faelle[] = {
      {"1,5", 1.5L},         {"1 234,5", 1234.5L}, {"-2,25", -2.25L},  {"+3", 3.0L},
      {"", 0.0L},            {"abc", 0.0L},        {"1e3", 1000.0L},   {"2,5E-1", 0.25L},
      {".5", 0.5L},          {"12,5 EUR", 12.5L},  {"1e", 1.0L},       {"-", 0.0L},
      {"1.234,5", 1.234L},   {"0,1", 0.1L},        {"123456789012,34", 123456789012.34L},
      {"-0,005", -0.005L},   {"e5", 0.0L},         {" 7 ", 7.0L},
  };
  for (const auto& f : faelle) EXPECT_EQ(TextZuZahlReal(f.ein), f.aus) << "[" << f.ein << "]";
  // Read in long double: 0.1 is not the double nearest to 0.1.
  EXPECT_NE(TextZuZahlReal("0,1"), static_cast<long double>(0.1));
  EXPECT_TRUE(std::isinf(TextZuZahlReal("1e999999")));
  EXPECT_EQ(TextZuZahlReal("1e-999999"), 0.0L);
}

TEST(Textwerkzeuge, ZahlAuffuellen) {
  struct Fall { std::int64_t zahl; int breite; char fuell; const char* aus; };
  const Fall faelle[] = {
      {7, 3, '0', "007"}, {1234, 3, '0', "1234"}, {-7, 4, '0', "00-7"}, {5, 0, 'x', "5"},
      {12, 4, ' ', "  12"}, {0, 2, '0', "00"},     {5, -3, '0', "5"},
  };
  for (const auto& f : faelle) EXPECT_EQ(ZahlAuffuellen(f.zahl, f.breite, f.fuell), f.aus) << f.zahl << "/" << f.breite;
}

// The folded text is the one plattform::Gross and plattform::Klein give, for
// short texts in the object's own buffer and for long ones beyond it.
TEST(Textwerkzeuge, GefalteterTextWieGrossUndKlein) {
  const std::string faelle[] = {
      "",          "a",         "Ab1-x",       "\xE4\xF6\xFC\xC4\xD6\xDC\xDF", std::string("a\0B", 3),
      "98ak",      "ZE-Nr",     std::string(32, 'q'), std::string(33, 'Q'),  "Eine lange Nummer mit Umlaut \xE4 am Ende",
  };
  for (const std::string& text : faelle) {
    const GefalteterText gross(text, GefalteterText::Fall::gross);
    const GefalteterText klein(text, GefalteterText::Fall::klein);
    EXPECT_EQ(gross.Text(), plattform::Gross(text)) << "[" << text << "]";
    EXPECT_EQ(klein.Text(), plattform::Klein(text)) << "[" << text << "]";
  }
}

}  // namespace
