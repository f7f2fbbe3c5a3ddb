/*
 * Tests ZadaZeilenBilden, which turns a list of positions plus jaw state, lab list, kind text,
 * bonus, subsidy entries, user parameters and alloy into summary rows, and also tests
 * GozPositionAufteilen. In the expected rows the position rows come first, then sum rows whose
 * gruppe starts with "+" in a fixed order. The fixture calls MotorzustandZuruecksetzen and sets a
 * fixed today through plattform::HeuteSetzen before each test, and resets both afterwards, so
 * date-dependent rules and tables set by one test do not reach the next. The helpers build
 * positions and look up sum rows by group name.
 */
#include "engine/driver/zusammenfassung.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/driver/gebuehrenkatalog.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/typen.h"
#include "platform/uhr.h"

namespace {

// The members zustand, parameter and legierung are passed to every Bilden call, so a test changes
// them before building and the change holds for the rest of that test.
class Zusammenfassung : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2025, 3, 1});
  }
  void TearDown() override {
    plattform::HeuteZuruecksetzen();
    MotorzustandZuruecksetzen();
  }

  // ZadaZeilenBilden takes the lab list before the kind text, while Bilden takes them the other
  // way round; the defaults give no bonus, no subsidy entries, no kind and no lab list.
  tZADA Bilden(const Tpositionen& positionen, std::int32_t bonus = 0, const tfez& fez = {},
               std::string_view artdesze = "", std::string_view laborliste = "") {
    tZADA zeilen;
    ZadaZeilenBilden(positionen, zustand, laborliste, artdesze, bonus, fez, parameter, legierung, zeilen);
    return zeilen;
  }

  Tkieferzustand zustand;
  tnutzerparams parameter;
  TLegierung legierung;
};

Tposition Pos(const char* code, const char* zahn, std::int32_t anz, const char* faktor = "", const char* pfg = "") {
  Tposition p;
  p.gebnr = code;
  p.zahn = zahn;
  p.anz = anz;
  p.faktor = faktor;
  p.pfg = pfg;
  return p;
}

// Returns the first row whose group matches exactly, or nullptr; tests that dereference the result
// directly rely on that row being there.
const tZA* Gruppe(const tZADA& zeilen, std::string_view gruppe) {
  for (const tZA& z : zeilen) {
    if (z.gruppe == gruppe) return &z;
  }
  return nullptr;
}

// A missing group gives -1, so a sum that lacks a group fails the comparison instead of crashing.
long double Euro(const tZADA& zeilen, std::string_view gruppe) {
  const tZA* z = Gruppe(zeilen, gruppe);
  return z ? TextZuZahlReal(z->euro) : -1.0L;
}

// The row list starts with one row and must come back empty, so the call clears its output; the
// Goz2012 flag is set to false first and is true afterwards, so the call also sets that flag.
TEST_F(Zusammenfassung, LeerOhneZeilen) {
  BeiGoz2012Setzen(false);
  tZADA zeilen = {tZA{}};
  ZadaZeilenBilden({}, zustand, "", "", 0, {}, parameter, legierung, zeilen);
  EXPECT_TRUE(zeilen.empty());
  EXPECT_TRUE(BeiGoz2012());
}

// "&" splits a code into rows on the same tooth, a "?" part gets count 0 and 0,00 euros, and a
// trailing "[x] " is dropped from the code.
TEST_F(Zusammenfassung, VerketteteCodes) {
  const tZADA zeilen = Bilden({Pos("goz_220&?goz_221", "11", 1), Pos("goz_220[x] ", "12", 1)});
  ASSERT_GE(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0].kuerzel, "goz_220");
  EXPECT_EQ(zeilen[1].kuerzel, "goz_221");
  EXPECT_EQ(zeilen[1].anzahl, "0");
  EXPECT_EQ(zeilen[1].euro, "0,00");
  EXPECT_EQ(zeilen[2].kuerzel, "goz_220");
  EXPECT_EQ(zeilen[2].zahn, "12");
}

// Chained codes at the start, in the middle and at the end of the list, with
// plain entries between them: each part takes the chained entry's place in
// order, and the plain entries keep theirs.
TEST_F(Zusammenfassung, VerketteteCodesAnIhremPlatz) {
  // Case one traces "xb&xc&xd&xe" into three rows with "xd&xe" kept whole; "xg[1] " loses its
  // bracket, while "xg[&]" splits into "xg" and "]".
  struct Fall {
    Tpositionen positionen;
    std::vector<std::pair<std::string, std::string>> erwartet;  // code and teeth of the first lines
  };
  const std::vector<Fall> faelle = {
      {{Pos("xa", "11", 1), Pos("xb&xc&xd&xe", "12", 1), Pos("xf", "13", 1), Pos("xg[1] ", "14", 1),
        Pos("xh&?xi", "15", 2)},
       {{"xa", "11"}, {"xb", "12"}, {"xc", "12"}, {"xd&xe", "12"}, {"xf", "13"}, {"xg", "14"}, {"xh", "15"},
        {"xi", "15"}}},
      {{Pos("xb&xc", "21", 1), Pos("xa", "22", 1)}, {{"xb", "21"}, {"xc", "21"}, {"xa", "22"}}},
      {{Pos("xa", "31", 1), Pos("xg[&]", "32", 1)}, {{"xa", "31"}, {"xg", "32"}, {"]", "32"}}},
      {{Pos("xa", "41", 1), Pos("xf", "42", 1)}, {{"xa", "41"}, {"xf", "42"}}},
  };
  for (const Fall& f : faelle) {
    const tZADA zeilen = Bilden(f.positionen);
    // Checked before indexing; the later access at erwartet.size() also needs at least one sum row
    // after the position rows.
    ASSERT_GE(zeilen.size(), f.erwartet.size());
    for (std::size_t i = 0; i < f.erwartet.size(); ++i) {
      EXPECT_EQ(zeilen[i].kuerzel, f.erwartet[i].first) << i;
      EXPECT_EQ(zeilen[i].zahn, f.erwartet[i].second) << i;
    }
    // The line after them is the first group sum.
    EXPECT_TRUE(zeilen[f.erwartet.size()].gruppe.starts_with("+")) << f.erwartet.size();
  }
  // The count of a "?" part is 0.
  const tZADA zeilen = Bilden({Pos("xh&?xi", "15", 2)});
  // The first part keeps the position's count of 2.
  EXPECT_EQ(zeilen[0].anzahl, "2");
  EXPECT_EQ(zeilen[1].anzahl, "0");
}

TEST_F(Zusammenfassung, Gebuehrenzeilen) {
  // Practice factors are "code=factor" lines ending in CRLF; here goz_221 gets 3,5.
  parameter.impfak = "goz_221=3,5\r\n";
  const tZADA zeilen = Bilden({Pos("goz_221", "11", 1), Pos("goz_220", "12", 2, "0,5"),
                               Pos("go\xE4_0001", "", 1, "1,8"), Pos("bem_20a", "21", 1), Pos("bem_01", "", 1),
                               Pos("bem-f2", "22", 1), Pos("xyz_1", "", 1), Pos("bem_zz", "", 1)});
  ASSERT_GE(zeilen.size(), 8u);
  // A practice factor replaces the position's factor.
  EXPECT_EQ(zeilen[0].faktor, "3,5000");
  EXPECT_EQ(zeilen[0].gruppe, "ZEP");
  EXPECT_EQ(zeilen[0].gebnr, "2210");
  EXPECT_EQ(zeilen[0].satz, "94,3700");
  EXPECT_EQ(zeilen[0].schwelle, "2,30");
  // The expected amount is factor 3.5 times 1678 points times the point value, scaled by 100,
  // rounded to whole cents and scaled back.
  EXPECT_EQ(zeilen[0].euro, GeldText(std::nearbyintl(3.5L * 100 * 1678 * kGozPunktwert) * 0.01L, 2));
  // A factor below 1 gives way to the standard factor.
  EXPECT_EQ(zeilen[1].faktor, "2,3000");
  // A GOÄ fee by the GOÄ point value.
  EXPECT_EQ(zeilen[2].gruppe, "GO\xC4");
  EXPECT_EQ(zeilen[2].euro, GeldText(std::nearbyintl(1.8L * 100 * 80 * kGoaePunktwert) * 0.01L, 2));
  // BEMA lines.
  EXPECT_EQ(zeilen[3].gruppe, "ZE");
  EXPECT_EQ(zeilen[3].satz, "148,00");
  // A BEMA amount is the 148 of satz times the factor shown in the row.
  EXPECT_EQ(zeilen[3].euro, GeldText(148 * TextZuZahlReal(zeilen[3].faktor), 2));
  EXPECT_EQ(zeilen[4].gruppe, "KCH");
  EXPECT_EQ(zeilen[4].faktor, "1,1456");
  EXPECT_EQ(zeilen[5].gruppe, "MKV");
  EXPECT_EQ(zeilen[5].gebnr, "13b");
  // The hyphenated code gives count -1, and the amount below is the negative fee of 39 times the
  // KCH factor 1.1456.
  EXPECT_EQ(zeilen[5].anzahl, "-1");
  EXPECT_EQ(zeilen[5].euro, GeldText(-39 * 1.1456L, 2));
  // Unknown prefixes and numbers.
  EXPECT_EQ(zeilen[6].textus, "xyz_1???");
  EXPECT_EQ(zeilen[7].textus, "bem_zz???");
  EXPECT_TRUE(zeilen[7].euro.empty());
  // GOÄ counts in no total; ZE and ZEP count in HKP.
  EXPECT_EQ(GeldText(Euro(zeilen, "+HKP"), 2),
            GeldText(Euro(zeilen, "+ZE") + Euro(zeilen, "+ZEP") + Euro(zeilen, "+GOZ") + Euro(zeilen, "+MKV"), 2));
}

// Each surcharge row must show factor 1 and threshold 1, and the prefixes "x", "xx" and the suffix
// "st" all map to the same number 0110.
TEST_F(Zusammenfassung, ZuschlagszeilenZumEinfachenSatz) {
  // A surcharge row with count 1 shows the single fee: 22,50 for the
  // microscope (0110), not 51,75; the GOÄ surgery surcharge likewise.
  struct Fall {
    const char* code;
    const char* gebnr;
    const char* euro;
  };
  const Fall faelle[] = {{"goz_0110", "0110", "22,50"},   {"goz_0110st", "0110", "22,50"},
                         {"goz_x0110", "0110", "22,50"},  {"goz_xx0110", "0110", "22,50"},
                         {"goz_0500", "0500", "22,50"},   {"go\xE4_0442", "\xC4" "442", "23,31"}};
  for (const auto& f : faelle) {
    const tZADA zeilen = Bilden({Pos(f.code, "", 1)});
    ASSERT_FALSE(zeilen.empty()) << f.code;
    EXPECT_EQ(zeilen[0].gebnr, f.gebnr) << f.code;
    EXPECT_EQ(zeilen[0].faktor, "1,0000") << f.code;
    EXPECT_EQ(zeilen[0].schwelle, "1,00") << f.code;
    EXPECT_EQ(zeilen[0].euro, f.euro) << f.code;
  }
}

TEST_F(Zusammenfassung, MaterialUndPraxislabor) {
  Tgitter material;
  // The first line is the header; prices are quoted because they use a decimal comma.
  material.LoadFromConst({"M_TYP,M_BEZ,M_PLU,M_PREIS", "naht,Nahtmaterial,1,\"4,00\"", "alginat,Alginat,2,\"2,50\""});
  MaterialTabelleSetzen(material);
  Tgitter peb;
  peb.LoadFromConst({"L_ZAL,L_BEZ,L_EUR", "8213,Implantatkrone,\"100,00\"", "0001,Modell,\"10,00\"",
                     "001-0,\"Modell BEL\",\"8,00\""});
  PebTabelleSetzen(peb);
  const tZADA zeilen = Bilden({Pos("mat_naht", "", 2), Pos("mat_alginat", "", 1), Pos("peb_8213", "11", 1),
                               Pos("peb_0001", "", 1), Pos("pel_001 0", "", 2), Pos("mat_gibtsnicht", "", 1)});
  EXPECT_EQ(zeilen[0].gruppe, "GOZ");
  EXPECT_EQ(zeilen[0].textus, "\xA7" "4(3) GOZ Nahtmaterial");
  EXPECT_EQ(zeilen[0].euro, "8,00");
  EXPECT_EQ(zeilen[1].gruppe, "MAT");
  EXPECT_EQ(zeilen[1].faktor, "1,0000");
  EXPECT_EQ(zeilen[2].gruppe, "PEZ");
  EXPECT_EQ(zeilen[3].gruppe, "PEB");
  EXPECT_EQ(zeilen[4].gruppe, "PEL");
  EXPECT_EQ(zeilen[4].euro, "16,00");
  EXPECT_EQ(zeilen[5].textus, "mat_gibtsnicht???");
  EXPECT_EQ(Euro(zeilen, "+GOZ"), 8.0L);
  EXPECT_EQ(Euro(zeilen, "+PRX"), 2.5L + 100 + 10 + 16);
  // PRX is 2,50 + 100 + 10 + 16 = 128,50, and PAT adds the 8,00 of GOZ to make 136,50.
  EXPECT_EQ(Euro(zeilen, "+PAT"), 8.0L + 2.5L + 100 + 10 + 16);
  // The practice-lab number 8213 stays out of the subsidy's limit.
  const tZADA haerte = Bilden({Pos("peb_8213", "11", 1), Pos("peb_0001", "", 1)}, 100, {{"1.1", "", "1", 0, 0}}, "a");
  EXPECT_EQ(Gruppe(haerte, "+FEZ")->textus, "keine RV: FZ = Gesamtbetrag");
  EXPECT_EQ(Euro(haerte, "+FEZ"), 10.0L);
}

TEST_F(Zusammenfassung, LaborGruppenMitMehrwertsteuer) {
  KzvBereichSetzen("Nordrhein");
  // Region and lab prices feed the BEL rows: 2 × 25 + 1 × 50 = 100 net, and the sum row shows
  // 107,00, which is 100 plus 7 percent.
  BelDatenSetzen("p001-0=25\np002-1=50");
  const tZADA zeilen = Bilden({Pos("bel_001 0", "11", 2), Pos("bel_002 1", "11", 1)});
  EXPECT_EQ(zeilen[0].gruppe, "BEL");
  EXPECT_EQ(zeilen[0].gebnr, "001 0");
  EXPECT_EQ(zeilen[0].satz, "25,0000");
  EXPECT_EQ(zeilen[0].euro, "50,00");
  const tZA* summe = Gruppe(zeilen, "+BEL");
  ASSERT_NE(summe, nullptr);
  EXPECT_EQ(summe->textus, "Summe Gruppe BEL");
  EXPECT_EQ(summe->euro, "107,00");
  EXPECT_EQ(Euro(zeilen, "+MUL"), 107.0L);
}

TEST_F(Zusammenfassung, FestzuschussNachBonus) {
  long double g = 0;
  ASSERT_TRUE(FestzuschussBetrag("1.1", g));
  const tfez fez = {{"1.1", "11", "1", 0, 0}};
  // Enough costs that the subsidy stays below the total.
  BelDatenSetzen("p001-0=5000");
  const Tpositionen positionen = {Pos("bel_001 0", "11", 1), Pos("bem_20a", "11", 1)};
  struct Fall {
    std::int32_t bonus;
    long double faktor;
  };
  // Bonus codes 1 and 2 must give the same rate as 20 and 30: 0 → 60, 20 → 70, 30 → 75 percent.
  const Fall faelle[] = {{0, 0.6L}, {20, 0.7L}, {1, 0.7L}, {30, 0.75L}, {2, 0.75L}};
  for (const auto& f : faelle) {
    const tZADA zeilen = Bilden(positionen, f.bonus, fez);
    const tZA* z = Gruppe(zeilen, "+FEZ");
    ASSERT_NE(z, nullptr) << f.bonus;
    EXPECT_EQ(z->textus, "Festzuschuss laut Orvan (Plavo)") << f.bonus;
    // The expected amount adds 0.51 cent before cutting, so 123.49 cents become 124 but 123.48
    // become 123.
    EXPECT_EQ(z->euro, GeldText(std::trunc(g * f.faktor * 100 + 0.51L) / 100, 2)) << f.bonus;
    // The patient's own share must equal the patient total minus the subsidy.
    EXPECT_EQ(GeldText(Euro(zeilen, "+EIG"), 2), GeldText(Euro(zeilen, "+PAT") - Euro(zeilen, "+FEZ"), 2));
  }
  // Before October 2020 the bonus 20 is 120 percent.
  plattform::HeuteSetzen({2020, 3, 1});
  long double alt = 0;
  ASSERT_TRUE(FestzuschussBetrag("1.1", alt));
  // With the earlier today, bonus 20 must give 1.2 times the subsidy amount looked up for that
  // date.
  EXPECT_EQ(Gruppe(Bilden(positionen, 20, fez), "+FEZ")->euro, GeldText(std::trunc(alt * 1.2L * 100 + 0.51L) / 100, 2));
}

// With count 3 the subsidy would exceed the costs, so it must equal the ZE sum and leave an own
// share of 0.
TEST_F(Zusammenfassung, FestzuschussHoechstensGesamtbetrag) {
  const tZADA zeilen = Bilden({Pos("bem_20a", "11", 1)}, 0, {{"1.1", "11", "3", 0, 0}});
  const tZA* z = Gruppe(zeilen, "+FEZ");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->textus, "Festzuschuss = Gesamtbetrag");
  EXPECT_EQ(z->euro, GeldText(Euro(zeilen, "+ZE"), 2));
  EXPECT_EQ(Euro(zeilen, "+EIG"), 0.0L);
}

// Bonus 100 picks the subsidy text by case: standard care, non-precious alloy, precious metal
// beside it, and kind "a" with high lab costs, where the amount is the looked-up subsidy rounded
// to the cent.
TEST_F(Zusammenfassung, Haertefall) {
  const tfez fez = {{"1.1", "11", "1", 0, 0}};
  // Standard care without metal: the whole amount.
  tZADA zeilen = Bilden({Pos("bem_20a", "11", 1)}, 100, fez);
  EXPECT_EQ(Gruppe(zeilen, "+FEZ")->textus, "RV: Festzuschuss = Gesamtbetrag");
  // Standard care in non-precious metal.
  legierung.nem = true;
  zeilen = Bilden({Pos("bem_20a", "11", 1), Pos("nem_glied", "11", 1)}, 100, fez);
  EXPECT_EQ(Gruppe(zeilen, "+FEZ")->textus, "RV in NEM: Festzuschuss = Gesamtbetrag");
  // With only non-precious metal, the NEM sum must equal the MET sum.
  EXPECT_EQ(GeldText(Euro(zeilen, "+NEM"), 2), GeldText(Euro(zeilen, "+MET"), 2));
  // Precious metal beside it.
  legierung.nem = false;
  zeilen = Bilden({Pos("bem_20a", "11", 1), Pos("met_goldguss", "11", 2), Pos("nem_glied", "12", 1)}, 100, fez);
  EXPECT_EQ(Gruppe(zeilen, "+FEZ")->textus, "Festzuschuss = Gesamtbetrag bei NEM");
  // Different-kind care: the supplementary subsidy.
  BelDatenSetzen("p001-0=5000");
  zeilen = Bilden({Pos("bem_20a", "11", 1), Pos("bel_001 0", "11", 1)}, 100, fez, "a");
  long double g = 0;
  FestzuschussBetrag("1.1", g);
  EXPECT_EQ(Gruppe(zeilen, "+FEZ")->textus, "keine RV: erg\xE4nzender Festzuschuss");
  EXPECT_EQ(Gruppe(zeilen, "+FEZ")->euro, GeldText(AufCentRunden(g), 2));
}

TEST_F(Zusammenfassung, ZeitUndLaborliste) {
  Motorzustand().kosten.stundensatz = 350;
  // 700 euros of fees: 2 hours.
  Tgitter peb;
  const tZADA zeilen = Bilden({Pos("goz_221", "11", 1)}, 0, {}, "", "Labor Muster");
  const long double hon = Euro(zeilen, "+HON");
  // Treatment time is the fees divided by the hourly rate, times 48, rounded; documentation time
  // uses 12. With 700 in fees that gives 96 and 24.
  EXPECT_EQ(Euro(zeilen, "+BEH"), std::nearbyintl(hon / 350 * 48));
  EXPECT_EQ(Euro(zeilen, "+DOK"), std::nearbyintl(hon / 350 * 12));
  // The lab list text ends the rows as the LAL group with 0,00.
  EXPECT_EQ(zeilen.back().gruppe, "+LAL");
  EXPECT_EQ(zeilen.back().textus, "Labor Muster");
  EXPECT_EQ(zeilen.back().euro, "0,00");
  // The order of the summary lines.
  std::vector<std::string> gruppen;
  for (const tZA& z : zeilen) {
    if (z.gruppe.starts_with('+')) gruppen.push_back(z.gruppe);
  }
  // All 25 sum groups must appear, in this order.
  const std::vector<std::string> erwartet = {"+ZE",  "+ZEP", "+GOZ", "+MKV", "+NTL", "+KCH", "+BEL", "+BEB",
                                             "+LAB", "+MET", "+MAT", "+PEB", "+PEL", "+PEZ", "+HKP", "+NEM",
                                             "+MUL", "+HON", "+PRX", "+PAT", "+FEZ", "+EIG", "+BEH", "+DOK", "+LAL"};
  EXPECT_EQ(gruppen, erwartet);
}

TEST_F(Zusammenfassung, ImplantatMaterialien) {
  // Index 9 yields tooth 21 and reihe "950"; the implant price is the third field of imppreise.
  zustand.impl[9] = "Marke|Typ A";
  zustand.gran[3] = "Bio|Granulat 0,5g";
  zustand.gran[4] = "Bio|Granulat 0,5g";
  zustand.gran[6] = "Bio|Granulat 0,5g";
  parameter.imppreise = "Marke|Typ A|250,00|x";
  parameter.knapreise = "Bio|Granulat 0,5g|0,5|89,90";
  const tZADA zeilen = Bilden({Pos("bem_01", "", 1)});
  ASSERT_GE(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0].kuerzel, "mat_IMPL+");
  EXPECT_EQ(zeilen[0].zahn, "21");
  EXPECT_EQ(zeilen[0].textus, "\xA7" "4(3) GOZ Typ A");
  EXPECT_EQ(zeilen[0].euro, "250,00");
  EXPECT_EQ(zeilen[0].reihe, "950");
  EXPECT_EQ(zeilen[1].kuerzel, "mat_GRAN+");
  EXPECT_EQ(zeilen[1].anzahl, "2");  // two runs: 16-15 and 13
  // Two runs at the 89,90 of knapreise give 179,80; these material rows come before the position
  // rows.
  EXPECT_EQ(zeilen[1].euro, "179,80");
  EXPECT_EQ(zeilen[1].sitzung, "Materialien Knochenaufbau");
  EXPECT_EQ(zeilen[2].kuerzel, "bem_01");
}

TEST_F(Zusammenfassung, FaktorenJeZahn) {
  Tplan faktoren;
  faktoren[8] = "P3.5";  // tooth 11
  faktoren[9] = "P3.5";  // tooth 21
  faktoren[10] = "P2.0";  // tooth 22
  Tposition p = Pos("goz_221", "11-22", 3, "", "Z");
  // With pfg "Z", teeth sharing factor 3.5 stay in p as a comma list with count 2, and tooth 22 is
  // split off into its own position; factors keep the plan's decimal point.
  const Tpositionen weitere = GozPositionAufteilen(faktoren, "P", p);
  EXPECT_EQ(p.zahn, "11,21");
  EXPECT_EQ(p.faktor, "3.5");
  EXPECT_EQ(p.anz, 2);
  ASSERT_EQ(weitere.size(), 1u);
  EXPECT_EQ(weitere[0].zahn, "22");
  EXPECT_EQ(weitere[0].faktor, "2.0");
  EXPECT_EQ(weitere[0].anz, 1);
  // A run takes its highest factor; teeth without a factor stay.
  Tposition b = Pos("goz_221", "12-21", 3, "2,3", "B");
  Tplan nur11;
  nur11[8] = "P3.0";
  EXPECT_TRUE(GozPositionAufteilen(nur11, "P", b).empty());
  EXPECT_EQ(b.zahn, "12-21");
  EXPECT_EQ(b.faktor, "3.0");
  // Without a mode nothing changes.
  Tposition o = Pos("goz_221", "11", 1, "2,3", "");
  EXPECT_TRUE(GozPositionAufteilen(faktoren, "P", o).empty());
  EXPECT_EQ(o.faktor, "2,3");
}

}  // namespace
