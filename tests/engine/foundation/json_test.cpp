#include "engine/foundation/json.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// Lines joined by CR inside one pair of braces, as the document is written.
std::string Dokument(std::initializer_list<std::string> zeilen) {
  std::string text = "{";
  bool erste = true;
  for (const auto& z : zeilen) {
    if (!erste) text += '\r';
    text += z;
    erste = false;
  }
  return text + "}";
}

TEST(Json, BeispielDokument) {
  tJSON j;
  ASSERT_TRUE(JsonAnfang(j));
  JsonPaar(j, "Version", "3.2.7");
  JsonPaar(j, "ID", "42");
  JsonFeldStart(j, "Liste", "Zahn,Anzahl", "");
  JsonObjekt(j, "11,1", "");
  JsonObjekt(j, "12,2", "");
  JsonFeldEnde(j);
  const std::string erwartet =
      "{\"Version\":\"3.2.7\"\r,\"ID\":42\r,\"Liste\":[\r{\r \"Zahn\":\"11\"\r,\"Anzahl\":\"1\"\r}\r"
      ",{\r \"Zahn\":\"12\"\r,\"Anzahl\":\"2\"\r}\r]}";
  EXPECT_EQ(JsonText(j), erwartet);
  EXPECT_TRUE(j.rumpf.empty());
  EXPECT_TRUE(j.kopf.empty());
}

TEST(Json, ZahlenregelDerPaare) {
  struct Fall {
    const char* wert;
    const char* zeile;
  };
  const Fall faelle[] = {
      {"815", "\"k\":815"},
      {"0815", "\"k\":\"0815\""},
      {"123456789", "\"k\":123456789"},
      {"1234567890", "\"k\":\"1234567890\""},
      {"0", "\"k\":\"0\""},
      {"007", "\"k\":\"007\""},
      {"-5", "\"k\":\"-5\""},
      {"3.5", "\"k\":\"3.5\""},
      {" 12", "\"k\":\" 12\""},
      {"12 ", "\"k\":\"12 \""},
      {"1", "\"k\":1"},
      {"", "\"k\":\"\""},
  };
  for (const auto& f : faelle) {
    tJSON j;
    JsonPaar(j, "k", f.wert);
    EXPECT_EQ(JsonText(j), Dokument({f.zeile})) << "Wert '" << f.wert << "'";
  }
}

TEST(Json, Maskierung) {
  struct Fall {
    std::string ein;
    std::string aus;
  };
  const Fall faelle[] = {
      {"C:/x\\y", "C:\\/x\\\\y"},
      {"a\"b", "a\\\"b"},
      {"\r\n\f\b\t", "\\r\\n\\f\\b\\t"},
      {"\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "\\u00E4\\u00F6\\u00FC\\u00C4\\u00D6\\u00DC\\u00DF"},
      // Other accented letters and other control characters stay as they are.
      {"\xE9\x01\x7F\xA7", "\xE9\x01\x7F\xA7"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\\u00E4", "\\\\u00E4"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(JsonMaskieren(f.ein), f.aus) << f.ein;
    tJSON j;
    JsonPaar(j, "t", f.ein);
    EXPECT_EQ(JsonText(j), "{\"t\":\"" + f.aus + "\"}") << f.ein;
  }
}

// Texts are tested eight bytes at a time; every byte value at every place of
// such a group, in texts of every length up to three groups, is masked as the
// byte-by-byte replacement masks it.
TEST(Json, MaskierungJedesBytesAnJederStelle) {
  const auto einzeln = [](std::string_view text) {
    std::string aus;
    for (char c : text) {
      switch (c) {
        case '\\': aus += "\\\\"; break;
        case '/': aus += "\\/"; break;
        case '"': aus += "\\\""; break;
        case '\r': aus += "\\r"; break;
        case '\n': aus += "\\n"; break;
        case '\f': aus += "\\f"; break;
        case '\b': aus += "\\b"; break;
        case '\t': aus += "\\t"; break;
        default: {
          const auto b = static_cast<unsigned char>(c);
          if (b == 0xE4 || b == 0xF6 || b == 0xFC || b == 0xC4 || b == 0xD6 || b == 0xDC || b == 0xDF) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            aus += "\\u00";
            aus += kHex[b >> 4];
            aus += kHex[b & 15];
          } else {
            aus += c;
          }
        }
      }
    }
    return aus;
  };
  for (int b = 0; b < 256; ++b) {
    for (std::size_t laenge = 1; laenge <= 24; ++laenge) {
      for (std::size_t stelle = 0; stelle < laenge; ++stelle) {
        std::string text(laenge, 'a');
        text[stelle] = static_cast<char>(b);
        // A second byte of the same value further on, where there is room.
        if (stelle + 9 < laenge) text[stelle + 9] = static_cast<char>(b);
        EXPECT_EQ(JsonMaskieren(text), einzeln(text)) << b << " " << laenge << " " << stelle;
      }
    }
  }
}

// Two bytes of the kinds a group can hold (escaped, accented but kept,
// control but kept, plain) at every pair of places of texts up to three
// groups long, as a Base64 text with its line breaks and slashes has them.
TEST(Json, MaskierungZweierBytesInEinerGruppe) {
  const char arten[] = {'/', '\r', '\n', '"', '\xE4', '\xDF', '\xE9', '\x01', '\x7F', 'Z'};
  const std::string erwartet[] = {"\\/", "\\r", "\\n", "\\\"", "\\u00E4", "\\u00DF", "\xE9", "\x01", "\x7F", "Z"};
  for (std::size_t laenge = 2; laenge <= 24; ++laenge) {
    for (std::size_t i = 0; i < laenge; ++i) {
      for (std::size_t j = i + 1; j < laenge; ++j) {
        for (std::size_t a = 0; a < std::size(arten); ++a) {
          for (std::size_t b = 0; b < std::size(arten); ++b) {
            std::string text(laenge, 'q');
            text[i] = arten[a];
            text[j] = arten[b];
            const std::string soll = std::string(i, 'q') + erwartet[a] + std::string(j - i - 1, 'q') + erwartet[b] +
                                     std::string(laenge - j - 1, 'q');
            ASSERT_EQ(JsonMaskieren(text), soll) << laenge << " " << i << " " << j << " " << a << " " << b;
          }
        }
      }
    }
  }
}

TEST(Json, SchluesselBleibtUnveraendert) {
  tJSON j;
  JsonPaar(j, "a\"b/c\xE4", "x");
  EXPECT_EQ(JsonText(j), "{\"a\"b/c\xE4\":\"x\"}");
}

TEST(Json, LeeresFeld) {
  tJSON j;
  JsonPaar(j, "a", "1");
  JsonFeldStart(j, "Leer", "x,y", "");
  JsonFeldEnde(j);
  EXPECT_EQ(JsonText(j), Dokument({"\"a\":1", ",\"Leer\":[", "]"}));
}

TEST(Json, FeldAlsErsteZeileOhneKomma) {
  tJSON j;
  JsonFeldStart(j, "L", "x", "");
  JsonObjekt(j, "1", "");
  JsonFeldEnde(j);
  JsonPaar(j, "n", "2");
  EXPECT_EQ(JsonText(j), Dokument({"\"L\":[", "{", " \"x\":\"1\"", "}", "]", ",\"n\":2"}));
}

TEST(Json, FeldwertFehler) {
  tJSON j;
  JsonFeldStart(j, "L", "a,b", "");
  JsonObjekt(j, "1,2", "");
  const auto vorher = j.rumpf;
  try {
    JsonObjekt(j, "1,2,3", "");
    FAIL() << "kein Fehler";
  } catch (const JsonFeldwertFehler& e) {
    EXPECT_STREQ(e.what(), "JSON_Feldwert: 3<>2Wert=1,2,3");
  }
  // The lines written before stay.
  EXPECT_EQ(j.rumpf, vorher);

  JsonFeldStart(j, "M", "a;b;c", ";");
  try {
    JsonObjekt(j, "x;y", ";");
    FAIL() << "kein Fehler";
  } catch (const JsonFeldwertFehler& e) {
    EXPECT_STREQ(e.what(), "JSON_Feldwert: 2<>3Wert=x;y");
  }
}

TEST(Json, AnfangMitOffenenZeilen) {
  tJSON j;
  JsonPaar(j, "a", "1");
  j.nixweg = true;
  EXPECT_FALSE(JsonAnfang(j));
  EXPECT_EQ(j.rumpf, "\"a\":1");
  EXPECT_TRUE(j.nixweg);

  JsonText(j);
  j.kopf = {"k"};
  EXPECT_TRUE(JsonAnfang(j));
  EXPECT_FALSE(j.nixweg);
  EXPECT_TRUE(j.kopf.empty());
}

TEST(Json, DokumentOhneZeilenUndMitEinerZeile) {
  tJSON j;
  EXPECT_EQ(JsonText(j), "{}");
  JsonPaar(j, "a", "b");
  EXPECT_EQ(JsonText(j), "{\"a\":\"b\"}");
  EXPECT_EQ(JsonText(j), "{}");
}

TEST(Json, RauteSchluesselSchreibtRohenWert) {
  tJSON j;
  JsonFeldStart(j, "L", "#Preis;Name;Zahl", ";");
  JsonObjekt(j, "1.5;a/b;42", ";");
  JsonObjekt(j, "{\"x\":1};;007", ";");
  JsonFeldEnde(j);
  EXPECT_EQ(JsonText(j), Dokument({"\"L\":[", "{", " \"Preis\":1.5", ",\"Name\":\"a\\/b\"", ",\"Zahl\":\"42\"",
                                   "}", ",{", " \"Preis\":{\"x\":1}", ",\"Name\":\"\"", ",\"Zahl\":\"007\"", "}",
                                   "]"}));
}

TEST(Json, KopfUndWerteTeilen) {
  // Without a separator: comma text, quotes group, blanks inside kept.
  tJSON j;
  JsonFeldStart(j, "L", "a b,c", "");
  ASSERT_EQ(j.kopf, (Ttextfeld{"a b", "c"}));
  JsonObjekt(j, "\"x,y\",z w", "");
  // With a separator: its first character only.
  JsonFeldStart(j, "M", "p|q", "|;");
  ASSERT_EQ(j.kopf, (Ttextfeld{"p", "q"}));
  JsonObjekt(j, "1,2|", "|;");
  EXPECT_EQ(JsonText(j), Dokument({"\"L\":[", "{", " \"a b\":\"x,y\"", ",\"c\":\"z w\"", "}", ",\"M\":[", "{",
                                   " \"p\":\"1,2\"", ",\"q\":\"\"", "}"}));
}

// A pair whose escaped value is appended in place writes the same lines as
// the pair given the value as it stands, the number rule and nixweg
// included, in every writer state: first line or not, group start set or
// not, nixweg on or off.
TEST(Json, PaarMitAngehaengtemWert) {
  const std::vector<std::string> werte = {"",         " ",          "12",      "0123", "123456789",
                                          "1234567890", "a/b\r\n", "a/b\r\n\"c\xE4\\"};
  for (const bool nixweg : {false, true}) {
    for (const bool gruppestart : {false, true}) {
      for (const bool ersteZeile : {false, true}) {
        for (const std::string& wert : werte) {
          tJSON a, b;
          JsonAnfang(a);
          JsonAnfang(b);
          if (!ersteZeile) {
            JsonPaar(a, "V", "v");
            JsonPaar(b, "V", "v");
          }
          a.nixweg = b.nixweg = nixweg;
          a.gruppestart = b.gruppestart = gruppestart;
          JsonPaar(a, "K", wert);
          JsonPaarMaskiertAnhaengen(b, "K", [&](std::string& text) { text += JsonMaskieren(wert); });
          EXPECT_EQ(b.rumpf, a.rumpf) << wert << " " << nixweg << gruppestart << ersteZeile;
          EXPECT_EQ(b.gruppestart, a.gruppestart) << wert << " " << nixweg << gruppestart << ersteZeile;
          JsonPaar(a, "L", "x");
          JsonPaarMaskiertAnhaengen(b, "L", [](std::string& text) { text += "x"; });
          EXPECT_EQ(JsonText(b), JsonText(a)) << wert << " " << nixweg << gruppestart << ersteZeile;
        }
      }
    }
  }
}

TEST(Json, Nixweg) {
  tJSON j;
  JsonPaar(j, "a", "1");
  j.nixweg = true;
  j.gruppestart = true;
  JsonPaar(j, "leer", " ");
  EXPECT_TRUE(j.gruppestart) << "a left-out pair keeps the group start";
  JsonPaar(j, "b", "x");
  EXPECT_FALSE(j.gruppestart);
  JsonFeldStart(j, "L", "erst,zweit,dritt", "");
  JsonObjekt(j, ",,3", "");
  JsonObjekt(j, "1,,", "");
  JsonFeldEnde(j);
  EXPECT_EQ(JsonText(j), Dokument({"\"a\":1", "\"b\":\"x\"", ",\"L\":[", "{", " \"erst\":\"\"", ",\"dritt\":\"3\"",
                                   "}", ",{", " \"erst\":\"1\"", "}", "]"}));
}

TEST(Json, Gruppenstart) {
  tJSON j;
  JsonPaar(j, "a", "1");
  j.gruppestart = true;
  JsonFeldStart(j, "L", "x", "");
  EXPECT_FALSE(j.gruppestart);
  JsonFeldEnde(j);
  j.gruppestart = true;
  JsonPaar(j, "b", "2");
  JsonPaar(j, "c", "3");
  EXPECT_EQ(JsonText(j), Dokument({"\"a\":1", "\"L\":[", "]", "\"b\":2", ",\"c\":3"}));

  // A group start on an empty document is used up by its first line, so the
  // second line still gets its comma.
  ASSERT_TRUE(JsonAnfang(j));
  j.gruppestart = true;
  JsonPaar(j, "a", "1");
  EXPECT_FALSE(j.gruppestart);
  JsonPaar(j, "b", "2");
  EXPECT_EQ(JsonText(j), Dokument({"\"a\":1", ",\"b\":2"}));
}

TEST(Json, ZahnreiheFuerErgebnis) {
  std::string text = "+,., 13 ,ab";
  for (int i = 5; i <= 32; ++i) text += ",x" + std::to_string(i);
  Tplan plan;
  ZahnreiheFuerErgebnis(text, plan);
  EXPECT_EQ(plan[1], " ");
  EXPECT_EQ(plan[2], " ");
  EXPECT_EQ(plan[3], "13");
  EXPECT_EQ(plan[4], "ab");
  EXPECT_EQ(plan[32], "x32");

  // Fewer than 32 items: the entries stay as they were.
  Tplan vorher = plan;
  ZahnreiheFuerErgebnis("a,b,c", plan);
  EXPECT_EQ(plan, vorher);
}

// The items read in place give what splitting the text and taking
// ErgebnisEintrag of each item gives, also for quoted items, "^", blanks and
// texts of more or fewer than 32 items.
TEST(Json, ZahnreiheFuerErgebnisWieGeteilt) {
  const auto reihe = [](std::string_view erstes, int anzahl) {
    std::string text(erstes);
    for (int i = 2; i <= anzahl; ++i) text += i % 4 == 0 ? ",+" : i % 4 == 1 ? ", k ." : ",kw";
    return text;
  };
  const std::string faelle[] = {reihe("a", 32), reihe("\"x,y\"", 32), reihe("a^b", 32), reihe(" ^ ", 33),
                                reihe("a\tb", 32), reihe("+", 40), reihe("a", 31), reihe("\"\"\"q\"", 32), ""};
  for (const std::string& text : faelle) {
    Tplan erwartet;
    erwartet[7] = "vorher";
    Tplan plan = erwartet;
    const Ttextfeld teile = KommaTextTeilen(text);
    if (teile.size() >= 32) {
      for (int i = 1; i <= 32; ++i) erwartet[i] = ErgebnisEintrag(teile[static_cast<std::size_t>(i - 1)]);
    }
    ZahnreiheFuerErgebnis(text, plan);
    EXPECT_EQ(plan, erwartet) << text;
  }
}

TEST(Json, ErgebnisEintrag) {
  struct Fall {
    const char* ein;
    const char* aus;
  };
  const Fall faelle[] = {{"+", " "}, {".", " "}, {" k ", "k"}, {"", ""}, {"++", "++"}, {" + ", "+"}};
  for (const auto& f : faelle) EXPECT_EQ(ErgebnisEintrag(f.ein), f.aus) << "'" << f.ein << "'";
}

}  // namespace

namespace {

TEST(Json, ElementAlsFeldliste) {
  tJSON text;
  tJSON liste;
  for (tJSON* j : {&text, &liste}) {
    ASSERT_TRUE(JsonAnfang(*j));
    JsonFeldStart(*j, "MAT", "Zahn\\Text", "\\");
  }
  JsonObjekt(text, "11\\Alginat", "\\");
  JsonObjekt(liste, Ttextfeld{"11", "Alginat"});
  // A backslash inside a value is escaped, not a separator.
  JsonObjekt(liste, Ttextfeld{"12", "a\\b"});
  JsonFeldEnde(text);
  JsonFeldEnde(liste);
  const std::string ohne = JsonText(text);
  const std::string mit = JsonText(liste);
  EXPECT_EQ(mit.substr(0, ohne.size() - 3), ohne.substr(0, ohne.size() - 3));
  EXPECT_NE(mit.find(",{\r \"Zahn\":\"12\"\r,\"Text\":\"a\\\\b\"\r}"), std::string::npos) << mit;
}

TEST(Json, FeldlisteMitFalscherAnzahl) {
  tJSON j;
  ASSERT_TRUE(JsonAnfang(j));
  JsonFeldStart(j, "MAT", "Zahn\\Text", "\\");
  try {
    JsonObjekt(j, Ttextfeld{"11", "a", "b"});
    FAIL() << "no exception";
  } catch (const JsonFeldwertFehler& f) {
    EXPECT_STREQ(f.what(), "JSON_Feldwert: 3<>2Wert=11\\a\\b");
  }
}

}  // namespace
