/*
 * Tests the builders for the result lists. Collectors turn positions into ";"-separated line texts
 * with point and amount sums; readers parse such lines back into rows. Direct row builders must
 * give exactly the rows the readers recover, so each is checked against the line path over varied
 * cases. Further tests cover the lab and material lists, position and subsidy rows, and the
 * fixed-count field split and quoted join. The fixture resets engine state and fixes the current
 * date, so fee and subsidy lookups give stable amounts.
 */
#include "engine/driver/ergebnislisten.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/foundation/gebuehren.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"

namespace {

class Ergebnislisten : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2025, 3, 1});
  }
  void TearDown() override {
    plattform::HeuteZuruecksetzen();
    MotorzustandZuruecksetzen();
  }
};

// Builds a position from code, tooth text, count and factor, leaving its other fields default.
Tposition Pos(const char* code, const char* zahn, std::int32_t anz, const char* faktor = "") {
  Tposition p;
  p.gebnr = code;
  p.zahn = zahn;
  p.anz = anz;
  p.faktor = faktor;
  return p;
}

// Codes starting "bem_" are sorted into four lists by their number; the GOZ position is ignored. A
// blank tooth is written as "OK,UK", and 98ak is written as 98a. pflichtPunkte 296 is 2 × 148, the
// points read back for 20a below, and begleitAnzahl sums the counts.
TEST_F(Ergebnislisten, BemaListen) {
  const Tpositionen positionen = {Pos("bem_20a", "11", 2), Pos("bem_98ak", "", 1), Pos("bem_01", "", 3),
                                  Pos("bem_24c", "12", 1), Pos("goz_2210", "11", 1)};
  TBemaListen listen;
  listen.pflicht.push_back("alt");
  BemaZeilenSammeln(positionen, listen);
  // The "alt" entry is gone, so each collected list replaces what was there.
  EXPECT_EQ(listen.pflicht, Ttextfeld({"11;2;20a"}));
  EXPECT_EQ(listen.pflichtPunkte, 296);
  EXPECT_EQ(listen.wahl, Ttextfeld({"OK,UK;1;98a"}));
  EXPECT_EQ(listen.wahlPunkte, 29);
  EXPECT_EQ(listen.begleit, Ttextfeld({"OK,UK;3;01"}));
  EXPECT_EQ(listen.begleitAnzahl, 3);
  EXPECT_EQ(listen.nach, Ttextfeld({"12;1;24c"}));
  EXPECT_EQ(listen.nachPunkte, 7);
  tBEMAx reihen;
  // "x;y" has the wrong number of fields and gives no row. "1;1;zz" has an unknown number and
  // still gives a row, but with empty points and text; that makes 3 rows from 4 lines.
  BemaZeilenLesen({"16;1;20a", "x;y", "OK,UK;3;01", "1;1;zz"}, reihen);
  ASSERT_EQ(reihen.size(), 3u);
  EXPECT_EQ(reihen[0].punkte, "148");
  EXPECT_EQ(reihen[0].text, "Metallische Vollkrone");
  EXPECT_EQ(reihen[1].zahn, "OK,UK");
  EXPECT_EQ(reihen[1].punkte, "18");
  EXPECT_TRUE(reihen[2].punkte.empty());
  EXPECT_TRUE(reihen[2].text.empty());
}

TEST_F(Ergebnislisten, GozFaktorAbtrennen) {
  struct Fall {
    const char* code;
    const char* neuerCode;
    const char* faktor;
  };
  // The factor after "*" is split off only when digits follow the "goz_" prefix; "goz_*3" and any
  // "bem_" code stay as they are.
  const Fall faelle[] = {{"goz_2210*3,5", "goz_2210", "3,5"}, {"goz_*3", "goz_*3", ""},
                         {"goz_2*3", "goz_2", "3"},           {"bem_20a*2", "bem_20a*2", ""}};
  for (const auto& f : faelle) {
    Tpositionen p = {Pos(f.code, "11", 1)};
    GozFaktorAbtrennen(p, 0);
    // Calling a second time leaves an already split position unchanged.
    GozFaktorAbtrennen(p, 5);
    EXPECT_EQ(p[0].gebnr, f.neuerCode) << f.code;
    EXPECT_EQ(p[0].faktor, f.faktor) << f.code;
  }
}

TEST_F(Ergebnislisten, GozListen) {
  Tpositionen positionen = {Pos("goz_221*3,5", "11", 1), Pos("goz_221", "12", 2), Pos("goz_001", "", 1),
                            Pos("goz_zz99", "", 1), Pos("goz_800", "", 1, "1,2")};
  TGozListen listen;
  GozZeilenSammeln(false, false, positionen, listen);
  TGozZeile z;
  ASSERT_TRUE(GozPositionSuchen("221", z));
  // The line shows the standard factor, the amount uses 3.5.
  ASSERT_EQ(listen.ze.size(), 2u);
  // The line shows the standard factor 2,3 and its rate 94,37, and 221 is displayed as 2210.
  EXPECT_EQ(listen.ze[0], "11;1;221;2210;" + std::string("94,37") + ";2,3;" + z.bezeichnung);
  const long double erste = AufCentAbschneiden(z.satz * 3.5L);
  const long double zweite = AufCentAbschneiden(z.satz * 2.3L) * 2;
  // Each line amount is cut down to cents, then rounded to whole euros with trunc(x + 0.5), and
  // only then summed. The second line multiplies the cent amount by its count 2.
  EXPECT_EQ(listen.zeSumme, std::trunc(erste + 0.5L) + std::trunc(zweite + 0.5L));
  // The text shows a split factor as "*3,5" and a count as "2x", and writes an unknown code as
  // given. goz_zz99 appears here even though it produces no ZE or KC line.
  EXPECT_EQ(listen.zeText, "2210*3,5, 2x2210, goz_zz99");
  EXPECT_EQ(positionen[0].gebnr, "goz_221");
  // Collecting also rewrites the caller's positions: the code loses its suffix, which moves into
  // faktor.
  EXPECT_EQ(positionen[0].faktor, "3,5");
  ASSERT_EQ(listen.kc.size(), 2u);
  EXPECT_TRUE(listen.kc[0].starts_with("OK,UK;1;001;0010;"));
  // A position's own faktor shows in the text as "*1,2", just like a split factor.
  EXPECT_EQ(listen.kcText, "0010, 8000*1,2");
  // Privately, ZE sums are not rounded to euros.
  positionen = {Pos("goz_221*3,5", "11", 1)};
  GozZeilenSammeln(true, false, positionen, listen);
  // The lists are reused, so each call replaces the earlier sum and text.
  EXPECT_EQ(listen.zeSumme, erste);
  EXPECT_EQ(listen.zeText, "2210*3,5");
  // An unknown code met first leaves the text beginning with ", ".
  positionen = {Pos("goz_zz99", "", 1), Pos("goz_221", "11", 1)};
  GozZeilenSammeln(true, false, positionen, listen);
  EXPECT_EQ(listen.zeText, ", goz_zz99, 2210");
  tGOZ reihen;
  // "1;2;3" lacks the seven fields a GOZ line needs and is skipped.
  GozZeilenLesen({listen.ze[0], "1;2;3"}, reihen);
  ASSERT_EQ(reihen.size(), 1u);
  EXPECT_EQ(reihen[0].rfaktor, "2,3");
  EXPECT_EQ(reihen[0].esatz, "94,37");
}

// Compares the five fields that BEMA rows carry.
bool GleicheReihen(const tBEMAx& a, const tBEMAx& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].zahn != b[i].zahn || a[i].anzahl != b[i].anzahl || a[i].nummer != b[i].nummer ||
        a[i].punkte != b[i].punkte || a[i].text != b[i].text) {
      return false;
    }
  }
  return true;
}

// The BEMA rows built straight from the positions against the rows read back
// from each line list, with the same sums: every list, "98ak", unknown
// numbers, both jaws for blank teeth, ";" in a tooth text (no row) and
// rows left from before (emptied).
TEST_F(Ergebnislisten, BemaReihenWieGelesenenZeilen) {
  const std::vector<Tpositionen> faelle = {
      {Pos("bem_20a", "11", 2), Pos("bem_98ak", "", 1), Pos("bem_01", "", 3), Pos("bem_24c", "12", 1),
       Pos("goz_2210", "11", 1)},
      {Pos("bem_zz", "11;12", 1), Pos("bem_20a", "11;12", 1), Pos("BEM_20b", "13", 4), Pos("bem_98a", " ", 1)},
      {},
  };
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    TBemaListen zeilen;
    BemaZeilenSammeln(faelle[i], zeilen);
    std::array<tBEMAx, 4> gelesen;
    BemaZeilenLesen(zeilen.pflicht, gelesen[0]);
    BemaZeilenLesen(zeilen.wahl, gelesen[1]);
    BemaZeilenLesen(zeilen.nach, gelesen[2]);
    BemaZeilenLesen(zeilen.begleit, gelesen[3]);
    TBemaListen summen;
    std::array<tBEMAx, 4> direkt;
    // Each direct list starts with one stale row, which must be gone afterwards, since the
    // read-back lists start empty.
    for (tBEMAx& r : direkt) r.resize(1);
    BemaReihenSammeln(faelle[i], summen, direkt[0], direkt[1], direkt[2], direkt[3]);
    for (std::size_t k = 0; k < direkt.size(); ++k) EXPECT_TRUE(GleicheReihen(direkt[k], gelesen[k])) << i << k;
    // BemaReihenSammeln fills only the sums of summen and leaves its line lists empty.
    EXPECT_TRUE(summen.pflicht.empty() && summen.wahl.empty() && summen.nach.empty() && summen.begleit.empty());
    EXPECT_EQ(summen.pflichtPunkte, zeilen.pflichtPunkte) << i;
    EXPECT_EQ(summen.wahlPunkte, zeilen.wahlPunkte) << i;
    EXPECT_EQ(summen.nachPunkte, zeilen.nachPunkte) << i;
    EXPECT_EQ(summen.begleitAnzahl, zeilen.begleitAnzahl) << i;
  }
}

// Compares all seven text fields of two GOZ row lists.
bool GleicheReihen(const tGOZ& a, const tGOZ& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::array<const std::string*, 7> x = {&a[i].zahn, &a[i].anzahl, &a[i].kuerzel, &a[i].nummer,
                                                 &a[i].esatz, &a[i].rfaktor, &a[i].text};
    const std::array<const std::string*, 7> y = {&b[i].zahn, &b[i].anzahl, &b[i].kuerzel, &b[i].nummer,
                                                 &b[i].esatz, &b[i].rfaktor, &b[i].text};
    for (std::size_t k = 0; k < x.size(); ++k) {
      if (*x[k] != *y[k]) return false;
    }
  }
  return true;
}

// The rows built straight from the positions against the rows read back from
// the lines, with the same rewritten positions: fees of both
// lists, unknown codes, factors split off and raised, a tray beside one
// crown, a tooth text holding ";" (its line reads back as no row), both
// numberings and both kinds of case.
TEST_F(Ergebnislisten, GozReihenWieGelesenenZeilen) {
  const std::vector<Tpositionen> faelle = {
      {Pos("goz_221*3,5", "11", 1), Pos("goz_221", "12", 2), Pos("goz_001", "", 1), Pos("goz_zz99", "", 1),
       Pos("goz_800", "", 1, "1,2")},
      {Pos("goz_517", "", 1), Pos("goz_221", "11", 1)},
      {Pos("goz_517", "", 1), Pos("goz_001", "", 1)},
      {Pos("goz_221", "11;12", 1), Pos("goz_221", "13", 1, "1,5"), Pos("bem_20a", "11", 1)},
      {Pos("goz_0110*2,3", "", 1), Pos("goz_x0110", "", 3)},
      {},
  };
  // Every case runs under all four combinations of the private and goz88 flags.
  for (const bool privat : {false, true}) {
    for (const bool goz88 : {false, true}) {
      for (std::size_t i = 0; i < faelle.size(); ++i) {
        // Two copies are needed because both collectors rewrite positions; the final check
        // requires them to rewrite identically.
        Tpositionen a = faelle[i];
        Tpositionen b = faelle[i];
        TGozListen zeilen;
        GozZeilenSammeln(privat, goz88, a, zeilen);
        tGOZ ze, kc;
        GozZeilenLesen(zeilen.ze, ze);
        GozZeilenLesen(zeilen.kc, kc);
        // GozReihenSammeln appends, unlike the BEMA builder, so the stale first row must survive
        // and is removed before comparing.
        tGOZ zeDirekt(1);
        zeDirekt[0].zahn = "vorher";
        tGOZ kcDirekt;
        GozReihenSammeln(privat, goz88, b, zeDirekt, kcDirekt);
        ASSERT_FALSE(zeDirekt.empty());
        EXPECT_EQ(zeDirekt.front().zahn, "vorher") << "rows are appended";
        zeDirekt.erase(zeDirekt.begin());
        EXPECT_TRUE(GleicheReihen(zeDirekt, ze)) << i << privat << goz88;
        EXPECT_TRUE(GleicheReihen(kcDirekt, kc)) << i << privat << goz88;
        EXPECT_EQ(b, a) << i;
      }
    }
  }
  // The tooth text with ";" gives a line but no row.
  Tpositionen p = {Pos("goz_221", "11;12", 1)};
  tGOZ ze, kc;
  GozReihenSammeln(false, false, p, ze, kc);
  EXPECT_TRUE(ze.empty());
  EXPECT_TRUE(kc.empty());
}

TEST_F(Ergebnislisten, ZuschlaegeZumEinfachenSatz) {
  // The microscope surcharge is billed once at the single rate: 22,50, not
  // 51,75 at 2,3, whatever factor the code carries.
  for (const char* code : {"goz_0110", "goz_0110st", "goz_x0110", "goz_xx0110", "goz_0110*2,3"}) {
    Tpositionen positionen = {Pos(code, "", 1)};
    TGozListen listen;
    GozZeilenSammeln(false, false, positionen, listen);
    ASSERT_EQ(listen.kc.size(), 1u) << code;
    // Whatever the code variant, the KC line carries 0110 with rate 22,50 and factor 1,0.
    EXPECT_NE(listen.kc[0].find(";0110;22,50;1,0;"), std::string::npos) << listen.kc[0];
    EXPECT_EQ(listen.kcSumme, 22.50L) << code;
  }
}

TEST_F(Ergebnislisten, GozFaktorAufMindestens23) {
  // A fee with an input letter on teeth: a factor below 2.3 becomes 2,30.
  Tpositionen positionen = {Pos("goz_221", "11", 1, "1,5")};
  TGozListen listen;
  GozZeilenSammeln(false, false, positionen, listen);
  // The raised factor is written back with two decimals, and that text is used in zeText.
  EXPECT_EQ(positionen[0].faktor, "2,30");
  EXPECT_EQ(listen.zeText, "2210*2,30");
}

TEST_F(Ergebnislisten, EinLoeffelAlsEinzigeProthetikIstKc) {
  // One prosthetic fee that is the one tray of the call: every line is KC.
  Tpositionen positionen = {Pos("goz_517", "", 1), Pos("goz_001", "", 1)};
  TGozListen listen;
  GozZeilenSammeln(false, false, positionen, listen);
  EXPECT_TRUE(listen.ze.empty());
  EXPECT_EQ(listen.kc.size(), 2u);
  // Beside a crown the tray is a ZE line again.
  positionen = {Pos("goz_517", "", 1), Pos("goz_221", "11", 1)};
  // Because the lists are reused, KC is emptied here and the tray moves to ZE with the crown.
  GozZeilenSammeln(false, false, positionen, listen);
  EXPECT_EQ(listen.ze.size(), 2u);
  EXPECT_TRUE(listen.kc.empty());
}

// Only "goz+" and "bem-" codes count here. bem-f2 gives a line with the count negated, while the
// unknown bem-x9 and goz+zz give none. The BEMA list is appended to, keeping "vorher", and the GOZ
// line has the same seven-field form as the GOZ lists.
TEST_F(Ergebnislisten, MkvListen) {
  Tpositionen positionen = {Pos("goz+221", "11", 1), Pos("bem-f2", "12", 2), Pos("bem-x9", "", 1),
                            Pos("goz+zz", "", 1)};
  Ttextfeld bema = {"vorher"};
  Ttextfeld goz;
  MkvZeilenSammeln(positionen, false, false, bema, goz);
  EXPECT_EQ(bema, Ttextfeld({"vorher", "12;-2;13b"}));
  ASSERT_EQ(goz.size(), 1u);
  EXPECT_EQ(goz[0], "11;1;221;2210;94,37;2,3;Vollkrone");
}

// The rows' fields in order, one text per field.
Ttextfeld Felder(const tBEL& reihen) {
  Ttextfeld felder;
  for (const tBELS& r : reihen) felder.insert(felder.end(), {r.zahn, r.anzahl, r.nummer, r.text});
  return felder;
}

TEST_F(Ergebnislisten, LaborUndMaterial) {
  const Tpositionen positionen = {Pos("bel_001 0", "11,12", 2), Pos("bel_999 9", "", 1), Pos("pel_001 0", "11", 1),
                                  Pos("beb_0001", "11", 1),     Pos("peb_0001", "", 1),   Pos("lab_zahnfront", "11", 2),
                                  Pos("mat_alginat", "", 1),    Pos("mat_unbekannt", "", 1)};
  tBEL bel, pel;
  tBEB beb, peb;
  Ttextfeld lab, mat;
  BelReihenBilden(positionen, bel);
  PelReihenBilden(positionen, pel);
  BebReihenBilden(positionen, beb);
  PebReihenBilden(positionen, peb);
  LabZeilenSammeln(positionen, lab);
  MatZeilenSammeln(positionen, mat);
  // In these cases a field holding a comma or a blank comes out quoted, and bel_999 9, an unknown
  // number, gives no row. Each prefix fills only its own list.
  EXPECT_EQ(Felder(bel), Ttextfeld({"\"11,12\"", "2", "\"001 0\"", "Modell"}));
  EXPECT_EQ(Felder(pel), Ttextfeld({"11", "1", "\"001 0\"", "Modell"}));
  EXPECT_EQ(Felder(beb), Ttextfeld({"11", "1", "0001", "\"Modell aus Hartgips\""}));
  EXPECT_EQ(Felder(peb), Ttextfeld({"", "1", "0001", "\"Modell aus Hartgips\""}));
  ASSERT_EQ(lab.size(), 1u);
  EXPECT_TRUE(lab[0].starts_with("11;2;lab_zahnfront;")) << lab[0];
  EXPECT_EQ(mat, Ttextfeld({";1;alginat;Alginat"}));
  ASSERT_EQ(bel.size(), 1u);
  EXPECT_EQ(bel[0].nummer, "\"001 0\"");
  tLAB labReihen;
  LabZeilenLesen(lab, labReihen);
  EXPECT_EQ(labReihen.size(), 1u);
  tMAT matReihen;
  // A material line needs exactly four fields; the text is the fourth.
  MatZeilenLesen({"a;b;c", "a;b;c;d"}, matReihen);
  ASSERT_EQ(matReihen.size(), 1u);
  EXPECT_EQ(matReihen[0].text, "d");
  EXPECT_EQ(beb.size(), 1u);
}

// The four lab row lists in one walk against each list built on its own,
// with rows left from before (emptied), mixed case, unknown numbers and ";".
TEST_F(Ergebnislisten, LaborReihenInEinemGang) {
  const std::vector<Tpositionen> faelle = {
      {Pos("bel_001 0", "11,12", 2), Pos("bel_999 9", "", 1), Pos("pel_001 0", "11", 1), Pos("beb_0001", "11", 1),
       Pos("peb_0001", "", 1), Pos("BEL_001 0", "13", 1), Pos("Peb_0001", "14;15", 1), Pos("lab_zahnfront", "11", 2),
       Pos("bel_", "", 1), Pos("be", "", 1)},
      {Pos("beb_0001", "21", 3), Pos("goz_221", "11", 1)},
      {},
  };
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    tBEL bel, pel;
    tBEB beb, peb;
    BelReihenBilden(faelle[i], bel);
    PelReihenBilden(faelle[i], pel);
    BebReihenBilden(faelle[i], beb);
    PebReihenBilden(faelle[i], peb);
    // The outputs start with stale rows, one or two, and must end equal to the separately built
    // lists, so the one-pass builder replaces their contents.
    tBEL bel1(1), pel1(2);
    tBEB beb1(1), peb1(1);
    LaborReihenBilden(faelle[i], bel1, pel1, beb1, peb1);
    EXPECT_EQ(Felder(bel1), Felder(bel)) << i;
    EXPECT_EQ(Felder(pel1), Felder(pel)) << i;
    EXPECT_EQ(Felder(beb1), Felder(beb)) << i;
    EXPECT_EQ(Felder(peb1), Felder(peb)) << i;
  }
}

// The lab part and material rows built straight from the positions against
// the rows read back from their lines: quoted teeth, unknown keywords, a
// tooth text with ";" (no row) and rows left from before (emptied).
TEST_F(Ergebnislisten, LabUndMatReihenWieGelesenenZeilen) {
  const std::vector<Tpositionen> faelle = {
      {Pos("lab_zahnfront", "11,12", 2), Pos("lab_unbekannt", "", 1), Pos("mat_alginat", "", 1),
       Pos("mat_unbekannt", "", 1), Pos("LAB_zahnfront", "13", 1), Pos("MAT_alginat", "21 22", 3)},
      {Pos("lab_zahnfront", "11;12", 1), Pos("mat_alginat", "11;12", 1), Pos("mat_alginat", "14", 1),
       Pos("lab_", "", 1), Pos("mat_", "", 1)},
      {},
  };
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    Ttextfeld lab, mat;
    LabZeilenSammeln(faelle[i], lab);
    MatZeilenSammeln(faelle[i], mat);
    tLAB labGelesen;
    tMAT matGelesen;
    LabZeilenLesen(lab, labGelesen);
    MatZeilenLesen(mat, matGelesen);
    // The one stale row in each direct list must be gone, because the size check requires it to
    // match the read-back list.
    tLAB labDirekt(1);
    tMAT matDirekt(1);
    LabReihenSammeln(faelle[i], labDirekt);
    MatReihenSammeln(faelle[i], matDirekt);
    ASSERT_EQ(labDirekt.size(), labGelesen.size()) << i;
    for (std::size_t k = 0; k < labDirekt.size(); ++k) {
      const tLABS& a = labDirekt[k];
      const tLABS& b = labGelesen[k];
      EXPECT_TRUE(a.zahn == b.zahn && a.anzahl == b.anzahl && a.kuerzel == b.kuerzel && a.nummer == b.nummer &&
                  a.text == b.text)
          << i << " " << k;
    }
    ASSERT_EQ(matDirekt.size(), matGelesen.size()) << i;
    for (std::size_t k = 0; k < matDirekt.size(); ++k) {
      const tMATS& a = matDirekt[k];
      const tMATS& b = matGelesen[k];
      EXPECT_TRUE(a.zahn == b.zahn && a.anzahl == b.anzahl && a.kuerzel == b.kuerzel && a.text == b.text)
          << i << " " << k;
    }
  }
}

// The lab rows of each prefix: quoted teeth, numbers and texts, blank and
// negative counts, a ";" in a field (no row), unknown numbers, other prefixes
// and case-blind prefixes; rows from before are replaced.
TEST_F(Ergebnislisten, LaborreihenJePraefix) {
  const Tpositionen positionen = {
      Pos("bel_001 0", "11,12", 2), Pos("bel_999 9", "", 1),   Pos("BEL_001 0", "", -3), Pos("bel_001 0", "11;12", 1),
      Pos("pel_001 0", "11", 1),    Pos("pel_0010", " 21", 0),  Pos("beb_0001", "11", 1), Pos("Beb_0001", "OK,UK", 4),
      Pos("beb_00;1", "11", 1),     Pos("peb_0001", "", 1),     Pos("peb_x", "", 1),      Pos("lab_zahnfront", "11", 2),
      Pos("bel_", "11", 1),         Pos("beb", "", 1)};
  // The table holds BebReihenBilden and PebReihenBilden as the same function pointer type as the
  // BEL builders, so tBEB must be the same type as tBEL.
  const struct {
    void (*bilden)(const Tpositionen&, tBEL&);
    Ttextfeld felder;
  } faelle[] = {
      {BelReihenBilden, {"\"11,12\"", "2", "\"001 0\"", "Modell", "", "-3", "\"001 0\"", "Modell"}},
      {PelReihenBilden, {"11", "1", "\"001 0\"", "Modell"}},
      {BebReihenBilden,
       {"11", "1", "0001", "\"Modell aus Hartgips\"", "\"OK,UK\"", "4", "0001", "\"Modell aus Hartgips\""}},
      {PebReihenBilden, {"", "1", "0001", "\"Modell aus Hartgips\""}},
  };
  for (const auto& f : faelle) {
    // Each list starts with a stale "alt" row, which must be replaced.
    tBEL reihen = {tBELS{"alt", "", "", ""}};
    f.bilden(positionen, reihen);
    EXPECT_EQ(Felder(reihen), f.felder);
  }
}

TEST_F(Ergebnislisten, PositionenUndZuschuesse) {
  Tposition p = Pos("fez_1.1", "11", 2);
  p.pfg = "Z";
  p.sitzung = "Labor";
  p.reihe = "500";
  const Tpositionen positionen = {p, Pos("fez_9.9", "", 1)};
  tPOS pos;
  // Each position gives one row; kuerzel keeps the whole code, and count and reihe are copied as
  // text.
  PosZeilenBilden(positionen, pos);
  ASSERT_EQ(pos.size(), 2u);
  EXPECT_EQ(pos[0].kuerzel, "fez_1.1");
  EXPECT_EQ(pos[0].anzahl, "2");
  EXPECT_EQ(pos[0].reihe, "500");
  TFestzuschuss fz = {{"2.1", "", "", 1}};
  long double betrag = 0;
  ASSERT_TRUE(FestzuschussBetrag("1.1", betrag));
  // The returned total covers only the fez_ positions: 1.1 twice, rounded to cents. The existing
  // 2.1 entry adds nothing, and fez_9.9, which has no amount, adds neither to the total nor to the
  // list. This leaves two entries.
  EXPECT_EQ(FestzuschuesseAusPositionen(positionen, fz), AufCentRunden(2 * betrag));
  ASSERT_EQ(fz.size(), 2u);
  EXPECT_EQ(fz[1].nummer, "1.1");
  EXPECT_EQ(fz[1].zaehne, "11");
  EXPECT_EQ(fz[1].anzahl, 2);
  // Blank tooth text maps to both jaws.
  EXPECT_EQ(ZaehneOderKiefer(" "), "OK,UK");
}

}  // namespace

namespace {

// The fixed-count split gives the fields TextTeilenAn gives, and succeeds
// exactly when their number is the one asked for.
template <std::size_t N>
void WieTextTeilenAn(std::string_view zeile) {
  const Ttextfeld erwartet = TextTeilenAn(zeile, ';');
  std::array<std::string_view, N> felder;
  // The split must succeed exactly when TextTeilenAn finds N fields. For example, "a;b;" gives
  // "a", "b" and "", so only N = 3 succeeds.
  const bool genau = ZeilenfelderTeilen(zeile, felder);
  ASSERT_EQ(genau, erwartet.size() == N) << zeile << " N=" << N;
  if (!genau) return;
  for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(felder[i], erwartet[i]) << zeile << " Feld " << i;
}

}  // namespace

TEST(Zeilenfelder, WieTextTeilenAn) {
  for (const char* zeile : {"", ";", ";;", "a", "a;b", "a;b;c", ";b;c", "a;b;", "a;;c", "\"11,12\";2;x;Text mit Blank",
                            "11;1;goz_2200;2200;12,34;2,3;Krone", "a;b;c;d;e;f;g;h", "OK,UK;-1;13a"}) {
    WieTextTeilenAn<1>(zeile);
    WieTextTeilenAn<3>(zeile);
    WieTextTeilenAn<4>(zeile);
    WieTextTeilenAn<5>(zeile);
    WieTextTeilenAn<7>(zeile);
  }
}

TEST(Zeilenfelder, ReiheInFeldreihenfolge) {
  const std::array<std::string_view, 5> felder = {"11", "2", "lab_x", "0010", "Text"};
  std::vector<tLABS> reihen(1);
  // Appends one row with the fields in member order: zahn, anzahl, kuerzel, nummer, text. The
  // existing row stays first.
  ReiheAnhaengen(felder, reihen);
  ASSERT_EQ(reihen.size(), 2U);
  const tLABS& reihe = reihen[1];
  EXPECT_EQ(reihe.zahn, "11");
  EXPECT_EQ(reihe.anzahl, "2");
  EXPECT_EQ(reihe.kuerzel, "lab_x");
  EXPECT_EQ(reihe.nummer, "0010");
  EXPECT_EQ(reihe.text, "Text");
}

TEST(QuotierteFeldzeile, WieDieEinzelnGequotetenFelder) {
  // The line agrees with each field through BeiBedarfQuoten joined by ";".
  const std::vector<std::array<std::string, 5>> faelle = {
      {"11", "2", "edel", "Goldlegierung", "Bio 2000"},
      {"13,12,11", "1", "verb", "", "Name, mit Komma"},
      {"", "0", "", "", ""},
      {" ", "-3", "a\tb", "\"zitat\"", "x\x01y"},
      {"48", "12", "galvano", "Klasse", "Ende "},
  };
  for (const auto& f : faelle) {
    // The reference quotes each field on its own and joins the results with ";", as
    // QuotierteFeldzeile must.
    const std::string erwartet = BeiBedarfQuoten(f[0]) + ";" + BeiBedarfQuoten(f[1]) + ";" + BeiBedarfQuoten(f[2]) +
                                 ";" + BeiBedarfQuoten(f[3]) + ";" + BeiBedarfQuoten(f[4]);
    EXPECT_EQ(QuotierteFeldzeile({f[0], f[1], f[2], f[3], f[4]}), erwartet) << f[0] << "|" << f[4];
  }
}
