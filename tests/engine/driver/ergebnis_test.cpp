/*
 * Tests the result document writer. ErgebnisJsonOhneZustand and ErgebnisJsonMitZustand build one
 * JSON text whose fields each start on a new CR-separated line. Zeilen splits that text back into
 * lines and Anzahl counts exact matches, so most checks compare whole lines rather than
 * substrings. The tests cover field order and defaults, image fields that appear only when set,
 * and value escaping. They also check that rows given as field lists write the same bytes as the
 * backslash-joined JsonFeldStart/JsonObjekt/JsonFeldEnde path, the Base64 state and PRAXIS fields,
 * and the helpers Zeilenfelder and ZahnreiheAlsZeilen.
 */
#include "engine/driver/ergebnis.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/json.h"
#include "engine/foundation/packen.h"

namespace {

// The document's lines (split at CR) without the enclosing braces.
Ttextfeld Zeilen(const std::string& dokument) {
  // substr(1, size - 2) drops the first and the last character, so the document must hold at least
  // its two braces. For example, "{a\rb}" becomes "a\rb" and then {"a", "b"}.
  return TextTeilenAn(std::string_view(dokument).substr(1, dokument.size() - 2), '\r');
}

// Counts lines that equal zeile exactly; each comparison adds its bool as 0 or 1.
std::size_t Anzahl(const Ttextfeld& zeilen, const std::string& zeile) {
  std::size_t n = 0;
  for (const auto& z : zeilen) n += z == zeile;
  return n;
}

// The KIZU64 line of a case state: its Base64 text through the writer's
// escaping.
std::string KizuZeile(const Tkieferzustand& zustand) {
  // The expected line is framed by CR on both sides, so a find() with it matches only a whole line
  // and not a prefix of a longer value.
  const std::string base64 = DatensatzZuBase64(zustand);
  return "\r,\"KIZU64\":\"" +
         AllesErsetzen(AllesErsetzen(AllesErsetzen(base64, "/", "\\/"), "\r", "\\r"), "\n", "\\n") + "\"\r";
}

// An empty record gives version, date and ID, then the text fields as "", the flags as "F", and
// each list field as an opening "[" line followed by its own "]" line.
TEST(Ergebnis, LeeresErgebnisListetAlleFelderInIhrerFolge) {
  Tmotor m;
  m.version = "3.2.7";
  const std::string dokument = ErgebnisJsonOhneZustand(m);
  // Checking the start also proves that no image line appears between ID and Eingabe when both
  // images are empty.
  EXPECT_TRUE(dokument.starts_with("{\"Version\":\"3.2.7\"\r,\"Versionsdatum\":\"\"\r,\"ID\":\"\"\r,\"Eingabe\":\"\""));
  EXPECT_TRUE(dokument.ends_with("]}"));
  const Ttextfeld zeilen = Zeilen(dokument);

  const char* paare[] = {"Eingabe", "Parameter", "Meldung", "Markierung", "Therapiekorrektur", "Elongationen",
                         "Befund", "Therapieplan", "Labor", "Aufbau", "Regelplan", "Zeigeplan", "Gesamtplan",
                         "ArtdesZE", "TPkuerzel", "KOM-OK", "KOM-UK", "BEM-OK", "BEM-UK", "VERBAL", "PATAUF",
                         "KIZU64", "PRAXIS"};
  const char* flaggen[] = {"PrivatHKP", "NEM", "SPAR", "REDUZ", "OKDECKMOEGLICH", "UKDECKMOEGLICH",
                           "OKATROMOEGLICH", "UKATROMOEGLICH", "OKDECK", "UKDECK", "OKATRO", "UKATRO",
                           "OKPENG", "UKPENG"};
  const char* felder[] = {"Festzuschuesse", "Reparaturen", "BEMA-Pflicht", "BEMA-Wahl", "BEMA-Nachtrag",
                          "BEMA-Begleit", "GOZ-ZE", "GOZ-KC", "GOZ-GA", "GOZ-MKV", "BEMA-MKV", "BEL", "BEB",
                          "PEL", "PEB", "LAB", "MET", "MAT", "POS", "ZADA", "ALT-OK", "ALT-UK"};
  // The expected lines are built in the writer's order, so the EXPECT_EQ below checks both order
  // and completeness.
  Ttextfeld erwartet = {"\"Version\":\"3.2.7\"", ",\"Versionsdatum\":\"\"", ",\"ID\":\"\""};
  for (const char* p : paare) erwartet.push_back(",\"" + std::string(p) + "\":\"\"");
  for (const char* f : flaggen) erwartet.push_back(",\"" + std::string(f) + "\":\"F\"");
  for (const char* f : felder) {
    erwartet.push_back(",\"" + std::string(f) + "\":[");
    erwartet.emplace_back("]");
  }
  EXPECT_EQ(zeilen, erwartet);
  // Exactly 22 "]" lines, one per list field, means no other line of the document is a bare "]".
  EXPECT_EQ(Anzahl(zeilen, "]"), 22u);
}

TEST(Ergebnis, BilderNurWennNichtLeer) {
  Tmotor m;
  m.okbild = " ";
  m.ukbild = "U";
  // A blank-only OK image counts as empty and gets no line at all. The UK image therefore lands at
  // index 3, right after Version, Versionsdatum and ID, and before Eingabe.
  const Ttextfeld zeilen = Zeilen(ErgebnisJsonMitZustand(m, Tkieferzustand{}));
  EXPECT_EQ(Anzahl(zeilen, ",\"OK-Bild\":\" \""), 0u);
  EXPECT_EQ(zeilen[3], ",\"UK-Bild\":\"U\"");
  EXPECT_EQ(zeilen[4], ",\"Eingabe\":\"\"");
}

TEST(Ergebnis, WerteNachDenRegelnDesSchreibers) {
  Tmotor m;
  m.parameter = "12";
  m.eingabe = "\xE4 \xE9";  // ä stays escaped, é unchanged
  m.meldung = "0815";
  m.verbal = "1234567890";
  m.TPkuerzel = "a\r\nb";
  m.FEZ.push_back({"11", "12", "1.1", "382.09", "Krone"});
  const Ttextfeld zeilen = Zeilen(ErgebnisJsonOhneZustand(m));
  // Parameter is written bare as a number, while Meldung "0815" and VERBAL stay quoted strings. CR
  // and LF in TPkuerzel become the escapes \r and \n.
  EXPECT_EQ(Anzahl(zeilen, ",\"Parameter\":12"), 1u);
  EXPECT_EQ(Anzahl(zeilen, ",\"Eingabe\":\"\\u00E4 \xE9\""), 1u);
  EXPECT_EQ(Anzahl(zeilen, ",\"Meldung\":\"0815\""), 1u);
  EXPECT_EQ(Anzahl(zeilen, ",\"VERBAL\":\"1234567890\""), 1u);
  EXPECT_EQ(Anzahl(zeilen, ",\"TPkuerzel\":\"a\\r\\nb\""), 1u);
  // The second field of the FEZ row is its Anzahl. It is written as the quoted "12" inside the
  // element object.
  EXPECT_EQ(Anzahl(zeilen, ",\"Anzahl\":\"12\""), 1u);  // quoted inside an element
}

TEST(Ergebnis, ZeilenMitRueckstrichBleibenGanz) {
  Tmotor m;
  m.MAT.push_back({"11", "1", "Abf.", "Silikon \\ Polyether"});
  const Ttextfeld zeilen = Zeilen(ErgebnisJsonOhneZustand(m));
  EXPECT_EQ(Anzahl(zeilen, ",\"Text\":\"Silikon \\\\ Polyether\""), 1u);
}

TEST(Ergebnis, OhneRueckstrichWieDerZeilentextSchreiber) {
  // Rows as field lists give the bytes rows joined with "\" gave.
  Tmotor m;
  // The ZADA row carries a fourteenth field that the header below does not name. Zeilenfelder
  // stops at 13 fields, so that value never reaches the document.
  m.ZADA.push_back({"11", "1", "K", "2,3", "Z", "300", "1", "goz_2210", "Vollkrone", "73,11", "168,15", "2,3",
                    "GOZ", "nicht geschrieben"});
  m.ALT_OK.push_back({"Regelversorgung", "Regel", "K,K,+"});
  tJSON json;
  JsonAnfang(json);
  JsonFeldStart(json, "ZADA", "Zahn\\Anzahl\\Kuerzel\\Faktor\\PFG\\Sitzung\\Reihe\\gebnr\\textus\\satz\\euro\\schwelle\\gruppe", "\\");
  JsonObjekt(json, "11\\1\\K\\2,3\\Z\\300\\1\\goz_2210\\Vollkrone\\73,11\\168,15\\2,3\\GOZ", "\\");
  JsonFeldEnde(json);
  JsonFeldStart(json, "ALT-OK", "Name\\Beschriftung\\Therapie16", "\\");
  JsonObjekt(json, "Regelversorgung\\Regel\\K,K,+", "\\");
  JsonFeldEnde(json);
  const std::string erwartet = JsonText(json);
  const std::string dokument = ErgebnisJsonOhneZustand(m);
  // Starts after the opening brace and runs through the ZADA list's closing "\r]" plus one more
  // character.
  const std::string zada = erwartet.substr(1, erwartet.find("\r]") + 2);
  EXPECT_NE(dokument.find(zada), std::string::npos);
  // Runs from the ALT-OK line to just before the final closing brace of the expected document.
  const std::string alt = erwartet.substr(erwartet.find("\r,\"ALT-OK\""), erwartet.size() - 1 - erwartet.find("\r,\"ALT-OK\""));
  EXPECT_NE(dokument.find(alt), std::string::npos);
}

TEST(Ergebnis, ZustandUndPraxisAlsBase64) {
  Tmotor m;
  Tkieferzustand zustand;
  zustand.profil = "profil.j";
  const std::string ohne = ErgebnisJsonOhneZustand(m);
  // With no state given, KIZU64 and PRAXIS are both empty and sit next to each other at the end.
  EXPECT_NE(ohne.find("\r,\"KIZU64\":\"\"\r,\"PRAXIS\":\"\"\r"), std::string::npos);
  const std::string mit = ErgebnisJsonMitZustand(m, zustand);
  EXPECT_EQ(mit.find("\r,\"KIZU64\":\"\"\r"), std::string::npos);

  EXPECT_NE(mit.find(KizuZeile(zustand)), std::string::npos);

  m.PRAXIS.zahnarzt = "Dr. Muster";
  // Setting only the dentist leaves PRAXIS empty; the field is filled once mitinhalt is true.
  EXPECT_NE(ErgebnisJsonMitZustand(m, zustand).find(",\"PRAXIS\":\"\"\r"), std::string::npos);
  m.PRAXIS.mitinhalt = true;
  EXPECT_EQ(ErgebnisJsonMitZustand(m, zustand).find(",\"PRAXIS\":\"\"\r"), std::string::npos);
}

TEST(Ergebnis, ZustandWieGegeben) {
  // The case state given is written as its own Base64 text, whatever else the
  // record holds; another state gives another document, the same state the
  // same one.
  Tkieferzustand zustand;
  zustand.profil = "profil.j";
  zustand.okatro = true;
  zustand.labor[4] = "vmk";
  Tmotor m;
  m.befund = "f,ww";
  const std::string dokument = ErgebnisJsonMitZustand(m, zustand);
  EXPECT_NE(dokument.find(KizuZeile(zustand)), std::string::npos);
  // The same record and state give byte-identical output.
  EXPECT_EQ(ErgebnisJsonMitZustand(m, zustand), dokument);
  EXPECT_NE(ErgebnisJsonMitZustand(m, Tkieferzustand{}), dokument);
}

// Zeilenfelder returns a row's fields in member order. tGOS gives all seven fields, while tZA
// gives 13 of its 14, dropping the trailing member.
TEST(Ergebnis, FeldlistenInSatzfolge) {
  EXPECT_EQ(Zeilenfelder(tGOS{"11", "1", "K", "2210", "73,11", "2,3", "Krone"}),
            (Ttextfeld{"11", "1", "K", "2210", "73,11", "2,3", "Krone"}));
  tZA za{"z", "a", "k", "f", "p", "s", "r", "g", "t", "sa", "e", "sc", "gr", "id"};
  const Ttextfeld felder = Zeilenfelder(za);
  EXPECT_EQ(felder.size(), 13u);
  EXPECT_EQ(felder.back(), "gr");
}

TEST(Ergebnis, ZahnreiheAlsZeilen) {
  Tplan plan;
  plan[1] = "K";
  plan[32] = "E";
  const std::string text = ZahnreiheAlsZeilen(plan);
  EXPECT_TRUE(text.starts_with("K\r\n\r\n"));
  EXPECT_TRUE(text.ends_with("\r\nE\r\n"));
  // Entries 1 to 32 each end in CRLF, and an empty entry gives an empty line. Splitting at LF
  // gives 32 pieces plus the empty one after the last LF, which makes 33.
  EXPECT_EQ(TextTeilenAn(text, '\n').size(), 33u);
}

}  // namespace
