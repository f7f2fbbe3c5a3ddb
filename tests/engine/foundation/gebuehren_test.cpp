// Tests of the fee-position list: its embedded content (line count, key order,
// columns, amounts) and the lookups on it and on the small number lists.
#include "engine/foundation/gebuehren.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/cp1252.h"
#include "platform/kollation.h"

namespace {

// Windows-1252 text from a UTF-8 literal.
std::string W(std::string_view utf8) { return plattform::Utf8ZuCp1252(utf8); }

// Splits a key list at each ", " into its parts, in order, keeping empty parts. For example, "001,
// 002" gives {"001", "002"}. An empty text gives one empty part, because the loop runs once with
// anfang == size.
std::vector<std::string> Teilen(std::string_view text) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  // The <= lets a text that ends in ", " still produce its final empty part. The break below is
  // the only exit once no separator remains.
  while (anfang <= text.size()) {
    const std::size_t ende = text.find(", ", anfang);
    // When no separator is left, the rest of the text from anfang becomes the last part.
    teile.emplace_back(text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
    if (ende == std::string_view::npos) break;
    // Skip both characters of the separator, so the next part starts after the blank.
    anfang = ende + 2;
  }
  return teile;
}

// The keys of each schedule in the order the list holds them.
const char* const kGozKeys =
    "001, 002, 003, 004, 005, 006, 0065, 0065s, 007, 007ze, 008, 009, 009ze, 009p, 010, 010ze, 0110, 0110st, "
    "xx0110, 100, 101, 102, 1040, 200, 201, x2020, 203, 203kd, 203ad, 203aw, 203ze, 203s, 204, 204ze, 205, 205ze, "
    "x205, 206, 2060af, x2060, 2060, 207, 207ze, 208, 2080af, x2080, 2080, 209, 209ze, 210, 2100af, x2100, 2100, "
    "211, 212, 2120, 2120§6, x2120§6, _2120, 213, 2130, 214, 215, m215§6, x215§6, y215§6, s215§6, 216, m216§6, "
    "2160apex, x216§6, y216§6, s216§6, 217, _217§6, m217§6, x217§6, y217§6, s217§6, s218§6, 217k, 218, x218, "
    "218ze, 219, 2195, x2195, 2197, 2197af, 220, 221, 222, 225, 226, 227, 228, 229, 2290, 229§6, 229ze, 230§6, "
    "230, 231, 231a, 232, 232a, 232av, 233, 233ze, 234, 235, 236, 237, 238, 239, 239w, 240, 240x, 241, 241x, "
    "x0120wk, x0110, 241w, 242, 243, 244, 300, 301, 302sp, 302, 3020, 307, 307ze, 308, 324imp, 330, 3300, 4000a, "
    "404, 405, 405ze, 406, 407, 407ze, 4070ze, 4075ze, 408, 413, 413§6, 4110, 4138, 413§6s, 500, 501, 502, 503, "
    "503§6, x503§6, 504, 504/2, 507, 507x, 507p, 508, 508s, 508r, 508t, 509, 510, 511, 512, 513, 515, 5150, "
    "515§6, 515ap, 514, 517, 517k, 517kp, 517i, 517g, 518, 518g, 519, 519g, 520, 521, 521x, 522, 523, 525, 525i, "
    "526, 527, 528, 528i, 528d, 532, 532§6, 534, 534§6, 6010, 6010§6, 619, 700, 700§6, 701§6, 708, 709, 800§6, "
    "800, 8000, __8000a, 801, 8010, 801s, 801§6, 802, 8020, 802§6, 803, 8035, 804, 805, 806, 8065, 8065a, 808, "
    "809, 810, 900, __9000a, 9003, 9005, 901, 902, 903, 904, 905, 908, 908§6, 909, 9090, 9100, 9100/2, 9100/3, "
    "9110, 9120, 9130, 9140, 9140§6, 9140x2, 9150, 9160, 9160zu, 0500, 0500x, 0510, 0520, 0530, 5000, 5000ze, "
    "5004i, 5004iv, 5004ixn, 5035ze, __5370";
// The 48 keys of the "gon" rows. The list test checks this count and that the keys appear in list
// order.
const char* const kGonKeys =
    "003, 205, 205ze, 207, 207ze, 209, 209ze, 215, 216, 217, 219, 220, 221, 222, 3222sp, 227, 241, 241§6, 241w, "
    "243, 244, 302sp, 3045, 3045sp, 500, 501, 502, 503, 504, 504/2, 512, 514, 708, 709, 800, 801§6, 802, 802§6, "
    "803, 805, 806, 808, 809, 810, 900, 901, 904, 905";
// The 25 keys of the "goä" rows. Their prefix is looked up through W, so it matches the
// Windows-1252 bytes in the list.
const char* const kGoaeKeys =
    "0001, 0003, 0006, 0442, 0442x, 0443, 0443x, 0444, 0444x, 0445, 0445x, x2007, 2254, 2255, 2381, 2382, 2442, "
    "2675, 2697, 2702, 2730, 2732, 5004, 5370, 5377";

// The mode letters that the quantity rule knows.
const std::string kModi = W("FSfZLzn12q3456Y.p0seEH<xKDOUkdhrlGIMB=bjJw|PiAa8öüou#_-§>gmvRcCTt");

// A decimal-comma amount as the list writes it: digits, ",", one or two digits.
bool IstKommabetrag(std::string_view s) {
  // The comma must exist, must not be first, and must be followed by one or two characters. For
  // example, "73,11" and "1,0" pass, while ",5", "1," and "1,234" fail here.
  const auto komma = s.find(',');
  if (komma == std::string_view::npos || komma == 0 || s.size() - komma - 1 < 1 || s.size() - komma - 1 > 2)
    return false;
  // Both sides must be non-empty digit runs, so "a,11" and "1,-5" are rejected.
  return IstZiffernfolge(s.substr(0, komma)) && IstZiffernfolge(s.substr(komma + 1));
}

// Resetting the engine state before and after each test keeps the numbering switch and any rows
// cached by earlier lookups from leaking between tests.
class GebuehrenTest : public ::testing::Test {
 protected:
  void SetUp() override { MotorzustandZuruecksetzen(); }
  void TearDown() override { MotorzustandZuruecksetzen(); }
};

TEST_F(GebuehrenTest, ListeHatKopfUndAlleSchluesselInIhrerReihenfolge) {
  // Row 0 is the header, so every loop below starts at index 1.
  const auto zeilen = GebuehrenListe();
  // The count is 348: one header, one comment line, and the 268 + 48 + 25 + 3 + 2 keyed rows
  // counted below.
  ASSERT_EQ(zeilen.size(), 348u);
  EXPECT_EQ(zeilen[0], W("Kürzel,Zahn,\"Abrechnung je\",Geb.-Nr.,Bezeichnung,Satz,Mult.,Eingabe,Modus,Punkte"));

  std::map<std::string, std::vector<std::string>> nachPraefix;
  std::set<std::string> schluessel;
  int kommentare = 0;
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    // The key is the text before the first comma. A line with no comma would give the whole line
    // as its key.
    const std::string k(zeilen[i].substr(0, zeilen[i].find(',')));
    if (k.starts_with("//")) {
      ++kommentare;
      // The comment line must hold no underscore. The other tests rely on this to tell it apart
      // from keyed rows.
      EXPECT_EQ(k.find('_'), std::string::npos) << k;
      continue;
    }
    // A false second member from insert means the key was already seen.
    EXPECT_TRUE(schluessel.insert(k).second) << "doppelt: " << k;
    const auto strich = k.find('_');
    // ASSERT ends the test here, because the split below needs an underscore to exist.
    ASSERT_NE(strich, std::string::npos) << k;
    // The split is at the first underscore only. So "goz__8000a" files "_8000a" under "goz", which
    // is why some expected numbers begin with underscores.
    nachPraefix[k.substr(0, strich)].push_back(k.substr(strich + 1));
  }
  EXPECT_EQ(kommentare, 1);
  EXPECT_EQ(nachPraefix.size(), 5u);
  EXPECT_EQ(nachPraefix["goz"], Teilen(W(kGozKeys)));
  EXPECT_EQ(nachPraefix["gon"], Teilen(W(kGonKeys)));
  EXPECT_EQ(nachPraefix[W("goä")], Teilen(W(kGoaeKeys)));
  EXPECT_EQ(nachPraefix["mat"], (std::vector<std::string>{"alg", "hyd", "imp"}));
  EXPECT_EQ(nachPraefix["lab"], (std::vector<std::string>{"gew", "zal"}));
  EXPECT_EQ(nachPraefix["goz"].size(), 268u);
  EXPECT_EQ(nachPraefix["gon"].size(), 48u);
  EXPECT_EQ(nachPraefix[W("goä")].size(), 25u);
  // The material rows close the list; the last line is the "mat_imp" row.
  EXPECT_TRUE(zeilen.back().starts_with("mat_imp,"));
}

TEST_F(GebuehrenTest, JedeZeileHatGueltigeSpalten) {
  const auto zeilen = GebuehrenListe();
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    const std::string_view z = zeilen[i];
    if (z.starts_with("//")) continue;
    // Each data row must split into exactly the ten header columns: key, tooth, billing unit, fee
    // number, description, rate, multiplier, input, mode and points.
    const Ttextfeld f = KommaTextTeilen(z);
    ASSERT_EQ(f.size(), 10u) << z;
    EXPECT_TRUE(f[1] == "Ja" || f[1] == "Nein") << z;
    EXPECT_FALSE(IstLeer(f[2])) << z;
    EXPECT_FALSE(IstLeer(f[3])) << z;
    EXPECT_FALSE(IstLeer(f[4])) << z;
    EXPECT_TRUE(IstKommabetrag(f[5])) << z;
    EXPECT_TRUE(IstKommabetrag(f[6])) << z;
    // The input column is empty or a single character.
    EXPECT_LE(f[7].size(), 1u) << z;
    ASSERT_EQ(f[8].size(), 1u) << z;
    // The mode column is exactly one character, which must occur in kModi.
    EXPECT_NE(kModi.find(f[8][0]), std::string::npos) << z;
    EXPECT_TRUE(IstZiffernfolge(f[9])) << z;
    // Satz and Mult. are written in double quotes.
    EXPECT_NE(z.find("\"" + f[5] + "\",\"" + f[6] + "\""), std::string_view::npos) << z;
    // The single fee is the points times the point value, rounded to cents. Two positions of the
    // 1988 schedule have fractional points; their line holds the whole points and the published fee.
    static const std::map<std::string, long double> kBruchpunkte{
        {"goz_405", 10.9L}, {"goz_405ze", 10.9L}, {"goz_406", 6.4L}};
    // Points are read from the last column as a whole number.
    const std::int32_t punkte = TextZuZahl(f[9]);
    // Rows whose fee number starts with the byte 0xC4 (the "Ä..." numbers of the goä rows) use the
    // first point value. For example, goä 0001 has 80 × 0.0582873 = 4.66, and goz 221 has 1300 ×
    // 0.0562421 = 73.11.
    const long double punktwert = f[3].starts_with("\xC4") ? 0.0582873L : 0.0562421L;
    if (const auto bruch = kBruchpunkte.find(f[0]); bruch != kBruchpunkte.end()) {
      // The cast truncates, so 10.9 must be written as 10 and 6.4 as 6.
      EXPECT_EQ(punkte, static_cast<std::int32_t>(bruch->second)) << z;
      // Here the fee comes from the fractional points: 10.9 × 0.0562421 rounds to 0.61, whereas
      // the written 10 points would give 0.56.
      EXPECT_EQ(std::llround(TextZuZahlReal(f[5]) * 100), std::llround(bruch->second * punktwert * 100)) << z;
    } else if (punkte > 0) {
      EXPECT_EQ(std::llround(TextZuZahlReal(f[5]) * 100), std::llround(punkte * punktwert * 100)) << z;
    }
    // Surcharges are billed only at the single rate.
    if (f[4].starts_with("Zuschlag")) {
      EXPECT_EQ(f[6], "1,0") << z;
    }
    // The 2012 numbering has four-digit fee numbers.
    if (z.starts_with("gon_")) {
      EXPECT_EQ(f[3].size(), 4u) << z;
      EXPECT_TRUE(IstZiffernfolge(f[3])) << z;
    }
  }
}

// The set holds views into zeilen, so zeilen must outlive it. The row is compared byte for byte,
// quotes included.
TEST_F(GebuehrenTest, GegebeneZeilen) {
  const auto zeilen = GebuehrenListe();
  std::set<std::string_view> alle(zeilen.begin(), zeilen.end());
  EXPECT_TRUE(alle.count("goz_221,Ja,Zahn,221,\"Vollkrone\",\"73,11\",\"2,3\",P,Z,1300"));
  TGozZeile z;
  ASSERT_TRUE(GozZeileSuchen("gon", "220", z));
  // A three-digit "gon" number gives a four-digit fee number with a trailing 0.
  EXPECT_EQ(z.gebNr, "2200");
}

TEST_F(GebuehrenTest, GozZeileSuchen) {
  struct Fall {
    const char* praefix;
    const char* nummer;
    bool gefunden;
    const char* gebNr;
    const char* bezeichnung;
    long double satz, mult;
    const char* eingabe;
    std::int32_t punkte;
  };
  // Each case gives the prefix and number asked for, whether a row is found, and the fields that
  // row must carry.
  const Fall faelle[] = {
      {"goz", "221", true, "221", "Vollkrone", 73.11L, 2.3L, "P", 1300},
      {"gon", "221", true, "2210", "Vollkrone", 94.37L, 2.3L, "P", 1678},
      {"gon", "220", true, "2200", "Vollkrone, Tangentialpräparation", 74.35L, 2.3L, "P", 1322},
      {"goä", "0001", true, "Ä1", "Beratung", 4.66L, 2.3L, "", 80},
      {"goä", "5004", true, "Ä5004", "Panoramaschichtaufnahme", 23.31L, 1.8L, "", 400},
      {"mat", "imp", true, "Mat", "Implantat mit Einbringpfosten", 350.0L, 1.0L, "", 0},
      {"goz", "x0120wk", true, "0120", "Zuschlag Laser, Wurzelkanal", 0.0L, 1.0L, "", 0},
      {"goz", "504/2", true, "504/2", "Teleskopkrone, Doppelkrone zweiteilig", 92.8L, 2.3L, "T", 1650},
      {"goz", "2120§6", true, "2120§6", "Kompositrestauration Höckeraufbau, analog", 43.31L, 2.3L, "4", 770},
      // Figures checked against the published schedules (GOZ 2012, GOZ 1988, GOÄ).
      {"gon", "500", true, "5000", "Brückenanker, Vollkrone (Tangentialpräparation)", 57.14L, 2.3L, "P", 1016},
      {"gon", "504", true, "5040", "Teleskopkrone", 146.51L, 2.3L, "T", 2605},
      {"gon", "227", true, "2270", "Provisorium im direkten Verfahren mit Abformung", 15.19L, 2.3L, "", 270},
      {"goz", "901", true, "901", "Präparieren einer Knochenkavität für ein enossales Implantat", 27.0L, 2.3L, "I", 480},
      {"goz", "700", true, "700", "Aufbissbehelf ohne adjustierte Oberfläche", 15.19L, 2.3L, "", 270},
      {"goz", "405", true, "405", "Entfernung harter und weicher Zahnbeläge einschließlich Polieren", 0.61L, 2.3L, "", 10},
      {"goä", "2730", true, "Ä2730", "Lagerbildung beim Aufbau des Alveolarfortsatzes", 29.14L, 2.3L, "", 500},
      {"goä", "2255", true, "Ä2255", "Freie Verpflanzung eines Knochens oder von Knochenteilen", 86.27L, 2.3L, "", 1480},
      // Case counts, the number must be whole, the prefix must match.
      {"GOZ", "221", false, "", "", 0, 0, "", 0},
      {"goz", "221X", false, "", "", 0, 0, "", 0},
      {"goz", "22", false, "", "", 0, 0, "", 0},
      {"goz", "517K", false, "", "", 0, 0, "", 0},
      {"gon", "001", false, "", "", 0, 0, "", 0},
      {"goz", "", false, "", "", 0, 0, "", 0},
      {"", "", false, "", "", 0, 0, "", 0},
      {"mat", "IMP", false, "", "", 0, 0, "", 0},
      // The comment line is never found.
      {"/", "/Material und Labor", false, "", "", 0, 0, "", 0},
      {"//", "Material und Labor", false, "", "", 0, 0, "", 0},
      {"//Material und Labor", "", false, "", "", 0, 0, "", 0},
  };
  // The second round takes the lines read in the first from the engine state.
  for (const int runde : {1, 2}) {
    for (const Fall& f : faelle) {
      const std::string fall = std::string(f.praefix) + "_" + f.nummer + " round " + std::to_string(runde);
      TGozZeile z;
      // The fields are prefilled so a miss can be seen resetting them. The failing cases expect an
      // empty fee number and 0 points, not "alt" and 7.
      z.gebNr = "alt";
      z.punkte = 7;
      // Prefix and number go through W, because the list's keys hold Windows-1252 bytes such as
      // the ä of "goä" and the § of "2120§6".
      ASSERT_EQ(GozZeileSuchen(W(f.praefix), W(f.nummer), z), f.gefunden) << fall;
      EXPECT_EQ(z.gebNr, W(f.gebNr)) << fall;
      EXPECT_EQ(z.bezeichnung, W(f.bezeichnung)) << fall;
      // Amounts are compared after rounding, to cents for the rate and to tenths for the
      // multiplier, so long-double noise does not matter.
      EXPECT_EQ(std::llround(z.satz * 100), std::llround(f.satz * 100)) << fall;
      EXPECT_EQ(std::llround(z.mult * 10), std::llround(f.mult * 10)) << fall;
      EXPECT_EQ(z.eingabe, f.eingabe) << fall;
      EXPECT_EQ(z.punkte, f.punkte) << fall;
    }
  }
}

// Every row must be reachable by its own prefix and number.
TEST_F(GebuehrenTest, KeineSucheFindetDieKommentarzeile) {
  // Every key of the list finds its own line; nothing finds the "//" line.
  const auto zeilen = GebuehrenListe();
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    const std::string_view k = zeilen[i].substr(0, zeilen[i].find(','));
    const auto strich = k.find('_');
    // A key without an underscore may only be the comment line.
    if (strich == std::string_view::npos) {
      EXPECT_TRUE(k.starts_with("//")) << k;
      continue;
    }
    TGozZeile z;
    // The key splits at the first underscore, the same way as in the list test above.
    EXPECT_TRUE(GozZeileSuchen(k.substr(0, strich), k.substr(strich + 1), z)) << k;
  }
}

TEST_F(GebuehrenTest, GozPositionSuchen) {
  struct Fall {
    const char* nummer;
    bool neueNummern;
    bool gefunden;
    const char* gebNr;
    const char* bezeichnung;
    std::int32_t punkte;
  };
  // Each case fixes the switch for the new numbering and gives the expected result. With the
  // switch on, a three-digit number resolves to its "gon" row, with a "0" appended to the fee
  // number.
  const Fall faelle[] = {
      // The 2012 numbering first, three-digit fee numbers in the 2012 form.
      {"221", true, true, "2210", "Vollkrone", 1678},
      {"220", true, true, "2200", "Vollkrone, Tangentialpräparation", 1322},
      {"001", true, true, "0010", "Eingehende Untersuchung", 100},
      {"517k", true, true, "5170", "Abformung mit individuellem Löffel, Kombinationsarbeit", 200},
      {"504/2", true, true, "5040", "Teleskopkrone, Doppelkrone zweiteilig", 2605},
      {"2120§6", true, true, "2120§6", "Kompositrestauration Höckeraufbau, analog", 770},
      {"2060", true, true, "2060", "Kompositfüllung einflächig", 527},
      // Four characters and more: GOZ before GOÄ.
      {"0001", true, true, "Ä1", "Beratung", 80},
      {"5004", true, true, "Ä5004", "Panoramaschichtaufnahme", 400},
      {"5004i", true, true, "Ä5004", "Panoramaschichtaufnahme, Implantatplanung", 400},
      {"x2007", true, true, "Ä2007", "Entfernung von Fäden", 40},
      {"0500", true, true, "0500", "Zuschlag ambulante OP bis 499 Punkte", 400},
      // Material and lab lines have other prefixes; unknown numbers.
      {"imp", true, false, "", "", 0},
      {"gew", true, false, "", "", 0},
      {"9999", true, false, "", "", 0},
      {"", true, false, "", "", 0},
      {"221X", true, false, "", "", 0},
      // With the 2012 numbering switched off: no "gon", no appended "0".
      {"221", false, true, "221", "Vollkrone", 1300},
      {"001", false, true, "001", "Eingehende Untersuchung", 100},
      {"3045", false, false, "", "", 0},
      {"0001", false, true, "Ä1", "Beratung", 80},
  };
  for (const Fall& f : faelle) {
    // Each case starts from a fresh engine state, so a row read in one case cannot answer the
    // next.
    MotorzustandZuruecksetzen();
    Motorzustand().neueGozNummern = f.neueNummern;
    TGozZeile z;
    // Keys of "mat" and "lab" rows are not found without their prefix. "3045" exists only among
    // the "gon" rows, so it is not found when the switch is off.
    ASSERT_EQ(GozPositionSuchen(W(f.nummer), z), f.gefunden) << f.nummer << " " << f.neueNummern;
    EXPECT_EQ(z.gebNr, W(f.gebNr)) << f.nummer << " " << f.neueNummern;
    EXPECT_EQ(z.bezeichnung, W(f.bezeichnung)) << f.nummer;
    EXPECT_EQ(z.punkte, f.punkte) << f.nummer;
  }
}

// The remembered row is the one the lookup gives, for either state of the
// switch, asked for first, again and after the switch was turned.
TEST_F(GebuehrenTest, GozPositionZeileWieDieSuche) {
  // "2120\xA7" "6" is split into two literals so the hex escape stops before the 6. The numbers
  // are given unconverted, so the § must already be the single byte. "221" comes again last, so it
  // is asked after the other numbers.
  const char* nummern[] = {"221", "220", "001", "517k", "504/2", "2120\xA7" "6", "2060", "0001", "5004",
                           "x2007", "0500", "imp", "9999", "", "221X", "3045", "221"};
  // Both starting states of the switch, two rounds, and both switch values per round. A row
  // remembered under one state must not be returned under the other.
  for (const bool zuerstNeu : {true, false}) {
    MotorzustandZuruecksetzen();
    for (int runde = 0; runde < 2; ++runde) {
      for (const bool neu : {zuerstNeu, !zuerstNeu}) {
        for (const char* nummer : nummern) {
          Motorzustand().neueGozNummern = neu;
          TGozZeile erwartet;
          const bool gefunden = GozPositionSuchen(nummer, erwartet);
          const TGozZeile* zeile = GozPositionZeile(nummer);
          // A null pointer must match exactly the cases where the lookup reports no row.
          ASSERT_EQ(zeile != nullptr, gefunden) << nummer << " " << neu;
          if (zeile == nullptr) continue;
          EXPECT_EQ(zeile->gebNr, erwartet.gebNr) << nummer << " " << neu;
          EXPECT_EQ(zeile->bezeichnung, erwartet.bezeichnung) << nummer;
          // Exact equality is expected here, since both values come from the same row and are not
          // rounded.
          EXPECT_EQ(zeile->satz, erwartet.satz) << nummer;
          EXPECT_EQ(zeile->mult, erwartet.mult) << nummer;
          EXPECT_EQ(zeile->eingabe, erwartet.eingabe) << nummer;
          EXPECT_EQ(zeile->punkte, erwartet.punkte) << nummer;
        }
      }
    }
  }
}

TEST_F(GebuehrenTest, GozPositionSuchenLiefertDenSatzVon2012) {
  // After the reset the new numbering is on. The test depends on that default.
  ASSERT_TRUE(NeueGozNummern());
  TGozZeile z;
  ASSERT_TRUE(GozPositionSuchen("221", z));
  // 9437 cents is the rate of the "gon" row for 221, not the 7311 of the "goz" row.
  EXPECT_EQ(std::llround(z.satz * 100), 9437);
  EXPECT_EQ(std::llround(z.mult * 10), 23);
  EXPECT_EQ(z.eingabe, "P");
}

TEST_F(GebuehrenTest, IstZePosition) {
  struct Fall {
    const char* nummer;
    bool ze;
  };
  // A trailing single x or X is ignored and case does not matter, as "221x", "221X" and "517K"
  // show. A leading x, a double xx and a trailing blank make a number not match.
  const Fall faelle[] = {
      {"221x", true},   {"221X", true},  {"221", true},   {"229", false},  {"221xx", false}, {"x221", false},
      {"003", true},    {"0030", true},  {"0065", true},  {"534", true},   {"5340", true},   {"503§6", true},
      {"503§6x", true}, {"504/2", true}, {"517K", true},  {"517KP", true}, {"5170", true},   {"516", true},
      {"2180", true},   {"218", false},  {"", false},     {"x", false},    {"X", false},     {"5004", false},
      {"2210 ", false}, {"0060", true},  {"006", true},   {"4040", true},  {"404", true},    {"405", false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(IstZePosition(W(f.nummer)), f.ze) << f.nummer;
}

// The prosthetic numbers answer from a set read once; for every number of
// the list (in upper, lower and given case, with "x" or "X", cut short or
// longer) it gives what the walk over the list gives.
TEST_F(GebuehrenTest, IstZePositionWieDerGang) {
  // The reference walk reads the same embedded number list that IstZePosition answers from.
  const auto liste = EingebetteteDatei("engine/katalog/ze_nummern.txt");
  const auto gelaufen = [&](std::string_view nummer) {
    // Only one trailing x or X is removed. So "221xx" becomes "221x" and is then compared ignoring
    // case against each entry.
    if (!nummer.empty() && (nummer.back() == 'x' || nummer.back() == 'X')) nummer.remove_suffix(1);
    for (std::string_view eintrag : liste) {
      if (plattform::GleichOhneFall(eintrag, nummer)) return true;
    }
    return false;
  };
  // Edge inputs: the empty text, the bare letters that strip down to empty, and an umlaut in both
  // cases.
  std::vector<std::string> nummern = {"", "x", "X", "xx", W("ä"), W("Ä")};
  for (std::string_view eintrag : liste) {
    const std::string e(eintrag);
    for (const std::string& n : {e, plattform::Gross(e), plattform::Klein(e), e + "x", e + "X", e + "xx",
                                 e.substr(0, e.size() - 1), e + "0", " " + e}) {
      nummern.push_back(n);
    }
  }
  for (const std::string& n : nummern) EXPECT_EQ(IstZePosition(n), gelaufen(n)) << n;
}

TEST_F(GebuehrenTest, IstBemaWahlleistung) {
  struct Fall {
    const char* nummer;
    bool wahl;
  };
  // Only "7b", "98ak" and "98d" count, in either case. Neighbours such as "98a", "98e" and "7bx",
  // and a leading blank, do not.
  const Fall faelle[] = {{"7b", true},   {"7B", true},  {"98ak", true}, {"98AK", true}, {"98d", true},
                         {"98D", true},  {"98a", false}, {"7", false},   {"7bx", false}, {"", false},
                         {" 7b", false}, {"98e", false}};
  for (const Fall& f : faelle) EXPECT_EQ(IstBemaWahlleistung(f.nummer), f.wahl) << f.nummer;
}

TEST_F(GebuehrenTest, FuellungZuBema) {
  struct Fall {
    const char* code;
    bool gefunden;
    const char* bema;
    std::int32_t punkte;
  };
  // The codes f1 to f4 map to 13a to 13d with 32, 39, 49 and 58 points, in either case. On a miss
  // both output arguments keep their prior values ("alt", -1).
  const Fall faelle[] = {{"f1", true, "13a", 32},  {"F2", true, "13b", 39},  {"f3", true, "13c", 49},
                         {"F4", true, "13d", 58},  {"f5", false, "alt", -1}, {"f", false, "alt", -1},
                         {"af1", false, "alt", -1}, {"", false, "alt", -1},  {"f1 ", false, "alt", -1}};
  for (const Fall& f : faelle) {
    std::string bema = "alt";
    std::int32_t punkte = -1;
    EXPECT_EQ(FuellungZuBema(f.code, bema, punkte), f.gefunden) << f.code;
    EXPECT_EQ(bema, f.bema) << f.code;
    EXPECT_EQ(punkte, f.punkte) << f.code;
  }
}

TEST_F(GebuehrenTest, IstZiffernfolge) {
  struct Fall {
    const char* text;
    bool ziffern;
  };
  // Only a non-empty run of ASCII digits passes. A blank, a sign or a comma anywhere makes it
  // fail.
  const Fall faelle[] = {{"0", true},     {"0123456789", true}, {"", false},  {" 12", false},
                         {"12 ", false},  {"12a", false},       {"-1", false}, {"1,5", false}};
  for (const Fall& f : faelle) EXPECT_EQ(IstZiffernfolge(f.text), f.ziffern) << f.text;
}

}  // namespace
