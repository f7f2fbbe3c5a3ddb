/*
 * Tests the metal pricing and the metal lines built from a plan's positions. MetallPreisSuchen is
 * checked against a reference walk over the embedded metal price list and against fixed prices.
 * MetallZeilenSammeln is checked against the semicolon lines it builds for each alloy class, and
 * MetZeilenLesen against reading them back. MetallKostenzeilen is checked against its cost rows
 * and the non-precious sum it returns. BelDatenSetzen and KzvBereichSetzen set state that later
 * calls read, so each test starts and ends with a reset of the engine state.
 */
#include "engine/driver/metalle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/driver/gebuehrenkatalog.h"
#include "engine/driver/laborpreise.h"
#include "engine/foundation/daten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/kollation.h"
#include "engine/foundation/motorzustand.h"

namespace {

// Resets the engine state before and after each test, so practice data or a region set in one test
// cannot change the prices another test expects.
class Metalle : public ::testing::Test {
 protected:
  void SetUp() override { MotorzustandZuruecksetzen(); }
  void TearDown() override { MotorzustandZuruecksetzen(); }
};

// Builds a position with a fixed session "Labor" and row "500"; the cost-row test expects that
// session back in each row.
Tposition Pos(const char* code, const char* zahn, std::int32_t anz) {
  Tposition p;
  p.gebnr = code;
  p.zahn = zahn;
  p.anz = anz;
  p.sitzung = "Labor";
  p.reihe = "500";
  return p;
}

// A plan holding "X" at the one given index; the tests pass it as the plan to mark non-precious
// metal per tooth without the NEM option.
Tplan NemMarke(int position) {
  Tplan plan;
  plan[position] = "X";
  return plan;
}

// The metal list is split and converted once; every kind of the list (and a
// few that are not), under every class and with and without practice data,
// gives what the walk over the list's lines gives.
TEST_F(Metalle, MetallPreisSuchenWieDerGang) {
  // Reference lookup: skips the header line and takes the first row whose kind matches and whose
  // class is "*" or the asked class. SPAR wins over REDUZ when both flags are set, and under NEM a
  // post ("stift") is searched as a bridge unit ("glied").
  const auto gelaufen = [](bool reduz, bool spar, bool nem, std::string_view art, std::string_view region,
                           const Ttextfeld& belDaten, long double& preis, std::string& name) {
    preis = 0.0L;
    const std::string klasse = spar ? "SPAR" : reduz ? "REDUZ" : "";
    const std::string_view gesucht = nem && plattform::GleichOhneFall(art, "stift") ? "glied" : art;
    const auto zeilen = EingebetteteDatei("engine/katalog/metallpreise.csv");
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      const Ttextfeld felder = KommaTextTeilen(zeilen[i]);
      if (felder.size() < 5 || !plattform::GleichOhneFall(felder[0], gesucht)) continue;
      if (felder[1] != "*" && !plattform::GleichOhneFall(felder[1], klasse)) continue;
      const std::string& belNummer = felder[2];
      name = felder[3];
      const long double vorgabe = TextZuZahlReal(felder[4]);
      // Telescope rows price by the region's BEL list, then by the practice's "p" entry if one is
      // given. They fall back to the row's default when nothing is found or the price is not above
      // 0, and the row's own name is kept.
      if (plattform::GleichOhneFall(gesucht, "tele")) {
        std::string text;
        const bool gefunden = BelPreisSuchen(region, belNummer, preis, text);
        const std::string eigener = DatenWert(belDaten, "p" + AllesErsetzen(belNummer, " ", "-"));
        if (!IstLeer(eigener)) preis = TextZuZahlReal(eigener);
        if (!gefunden || !(preis > 0.0L)) preis = vorgabe;
        return true;
      }
      // A row without a BEL number always takes its default price.
      if (belNummer.empty()) {
        preis = vorgabe;
        return true;
      }
      std::string text;
      // Only a practice or list price above 0.01 is used, and then the BEL text replaces the row's
      // name; otherwise the default price applies and the row's name stays.
      if (BelPraxispreisSuchen(region, belNummer, belDaten, preis, text) && preis > 0.01L) {
        name = text;
      } else {
        preis = vorgabe;
      }
      return true;
    }
    // No matching row: the name "Legierung" at 85 and a false result, as the "gold" case further
    // down expects.
    name = "Legierung";
    preis = 85.0L;
    return false;
  };
  // Every first field of the list, the header's included, plus an empty, an unknown and an
  // upper-case kind.
  std::set<std::string> arten = {"", "gibtesnicht", "Stift", "TELE"};
  for (std::string_view zeile : EingebetteteDatei("engine/katalog/metallpreise.csv")) {
    arten.insert(std::string(zeile.substr(0, zeile.find(','))));
  }
  const Ttextfeld praxis = {"p970-0=14", "p990-0=77,5", "p994-0=0"};
  for (const std::string& art : arten) {
    // The three low bits select reduz, spar and nem, so all eight combinations are run, each with
    // and without practice data.
    for (int flaggen = 0; flaggen < 8; ++flaggen) {
      for (const Ttextfeld& belDaten : {Ttextfeld{}, praxis}) {
        const bool reduz = (flaggen & 1) != 0;
        const bool spar = (flaggen & 2) != 0;
        const bool nem = (flaggen & 4) != 0;
        // Expected and actual values start out different, so an output the lookup leaves unset
        // fails the comparison.
        long double sollPreis = -1.0L;
        long double istPreis = -2.0L;
        std::string sollName = "alt";
        std::string istName = "alt";
        const bool soll = gelaufen(reduz, spar, nem, art, "Nordrhein", belDaten, sollPreis, sollName);
        EXPECT_EQ(MetallPreisSuchen(reduz, spar, nem, art, "Nordrhein", belDaten, istPreis, istName), soll)
            << art << " " << flaggen;
        EXPECT_EQ(istPreis, sollPreis) << art << " " << flaggen;
        EXPECT_EQ(istName, sollName) << art << " " << flaggen;
      }
    }
  }
}

TEST_F(Metalle, MetallPreisSuchen) {
  struct Fall {
    bool reduz, spar, nem;
    const char* art;
    long double preis;
    const char* name;
    bool ergebnis;
  };
  const Fall faelle[] = {
      {false, true, false, "goldguss", 60.0L, "Sparlegierung", true},
      {true, false, false, "goldguss", 75.0L, "EM-reduzierte Gusslegierung", true},
      {false, false, false, "goldguss", 71.0L, "Gusslegierung Edelmetall", true},
      {false, false, false, "goldverb", 82.0L, "Edelmetall-Legierung, aufbrennf.", true},
      {false, false, false, "stift", 80.0L, "Gusslegierung Edelmetall", true},
      {false, false, false, "galvano", 120.0L, "Galvano-Gold", true},
      {false, false, false, "gold", 85.0L, "Legierung", false},
  };
  for (const auto& f : faelle) {
    long double preis = 0;
    std::string name;
    // No practice data is given and the region is "baden", so these prices are the list's own.
    EXPECT_EQ(MetallPreisSuchen(f.reduz, f.spar, f.nem, f.art, "baden", {}, preis, name), f.ergebnis) << f.art;
    EXPECT_EQ(preis, f.preis) << f.art;
    EXPECT_EQ(name, f.name) << f.art;
  }
  // Under NEM a post is priced as a bridge unit, by the list of 970 0.
  long double glied = 0, stift = 0;
  std::string name;
  ASSERT_TRUE(MetallPreisSuchen(false, false, true, "glied", "Nordrhein", {}, glied, name));
  ASSERT_TRUE(MetallPreisSuchen(false, false, true, "stift", "Nordrhein", {}, stift, name));
  EXPECT_EQ(stift, glied);
  // Telescope parts keep their name and take the practice's price.
  ASSERT_TRUE(MetallPreisSuchen(false, false, true, "tele", "Nordrhein", {"p970-0=14"}, stift, name));
  EXPECT_EQ(stift, 14.0L);
  EXPECT_EQ(name, "Nichtedelmetall je Prim\xE4r-/Sekund\xE4rteil");
  // A practice price of 0 is not above 0, so the row's default of 12 applies.
  ASSERT_TRUE(MetallPreisSuchen(false, false, true, "tele", "Nordrhein", {"p970-0=0"}, stift, name));
  EXPECT_EQ(stift, 12.0L);
}

TEST_F(Metalle, SparUndReduziertRechnenDasGewichtUm) {
  // 18 grams of cast gold come out as 11 under SPAR and as 14 under REDUZ; both calls append to
  // the same line list.
  const Tpositionen positionen = {Pos("met_goldguss", "11", 18)};
  Ttextfeld zeilen;
  std::string zaehne;
  MetallZeilenSammeln(positionen, {}, {true, false, false}, zeilen, zaehne);
  MetallZeilenSammeln(positionen, {}, {false, true, false}, zeilen, zaehne);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0], "11;11;goldguss;SPAR;Sparlegierung");
  EXPECT_EQ(zeilen[1], "11;14;goldguss;REDUZ;\"EM-reduzierte Gusslegierung\"");
  EXPECT_EQ(zaehne, "11");
}

TEST_F(Metalle, TeleskopmetallWirdGold) {
  Ttextfeld zeilen;
  std::string zaehne;
  // The telescope cast part joins the gold cast entry: its tooth goes in front and the counts add,
  // 3 + 5 = 8.
  MetallZeilenSammeln({Pos("met_teleguss", "13", 3), Pos("met_goldguss", "11,12", 5)}, {}, {}, zeilen, zaehne);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0], "13-11;8;goldguss;EM;\"Gusslegierung Edelmetall\"");
  // Without a gold entry it becomes one of its own.
  zeilen.clear();
  MetallZeilenSammeln({Pos("met_teleguss", "13", 3)}, {}, {}, zeilen, zaehne);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0], "13;3;goldguss;EM;\"Gusslegierung Edelmetall\"");
  // Veneering alloy takes the cast alloy in: each cast entry joins the first
  // entry that already has the veneering code, which after the first move is
  // the renamed first cast entry.
  zeilen.clear();
  // The result depends on the order of the positions: with the cast entries on either side of the
  // veneering entry, two lines remain.
  MetallZeilenSammeln({Pos("met_goldguss", "11", 4), Pos("met_goldverb", "21", 6), Pos("met_goldguss", "22", 1)},
                      {}, {}, zeilen, zaehne);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0], "22;1;goldverb;EM;\"Edelmetall-Legierung, aufbrennf.\"");
  EXPECT_EQ(zeilen[1], "\"11,21\";10;goldverb;EM;\"Edelmetall-Legierung, aufbrennf.\"");
  zeilen.clear();
  // With the veneering entry first, both cast entries join it: 6 + 4 + 1 = 11.
  MetallZeilenSammeln({Pos("met_goldverb", "21", 6), Pos("met_goldguss", "11", 4), Pos("met_goldguss", "22", 1)},
                      {}, {}, zeilen, zaehne);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0], "11-22;11;goldverb;EM;\"Edelmetall-Legierung, aufbrennf.\"");
}

TEST_F(Metalle, StiftUndGalvano) {
  Ttextfeld zeilen;
  std::string zaehne;
  // The post with a count of 0 produces no line, so two lines remain.
  const Tpositionen positionen = {Pos("met_galvano", "11", 2), Pos("met_stift", "12", 1), Pos("met_stift", "13", 0)};
  MetallZeilenSammeln(positionen, {}, {true, false, false}, zeilen, zaehne);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0], "12;1;stift;SPAR;\"Gusslegierung Edelmetall\"");
  EXPECT_EQ(zeilen[1], "11;2;galvano;SPAR;Galvano-Gold");
  EXPECT_EQ(zaehne, "");
  tMET reihen;
  // Reads the lines back into rows; the class lands in the number field. A line with too few
  // fields leaves the result empty.
  MetZeilenLesen(zeilen, reihen);
  ASSERT_EQ(reihen.size(), 2u);
  EXPECT_EQ(reihen[1].text, "Galvano-Gold");
  EXPECT_EQ(reihen[0].nummer, "SPAR");
  MetZeilenLesen({"a;b"}, reihen);
  EXPECT_TRUE(reihen.empty());
}

TEST_F(Metalle, EinNemMerkmalEntscheidetBeideListen) {
  // A per-tooth NEM mark without the option: telescope parts are non-precious
  // parts in the metal list, in the cost lines and in the NEM sum.
  const Tpositionen positionen = {Pos("nem_tele", "13,23", 4), Pos("nem_glied", "12", 1)};
  Ttextfeld zeilen;
  std::string zaehne;
  // The per-tooth mark alone makes the telescope parts non-precious, and the NEM class appears in
  // the line.
  MetallZeilenSammeln(positionen, NemMarke(6), {}, zeilen, zaehne);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0], "\"13,23\";4;tele;NEM;\"Nichtedelmetall je Prim\xE4r-/Sekund\xE4rteil\"");
  tZADA kosten;
  const long double nem = MetallKostenzeilen(kosten, positionen, NemMarke(6), {});
  ASSERT_EQ(kosten.size(), 2u);
  EXPECT_EQ(kosten[0].gruppe, "MET");
  EXPECT_EQ(kosten[0].anzahl, "4,00");
  long double summe = 0;
  for (const tZA& z : kosten) summe += TextZuZahlReal(z.euro);
  // The non-precious sum equals the cost rows' euros times 1.07.
  EXPECT_EQ(GeldText(nem, 2), GeldText(summe * 1.07L, 2));
}

// Non-precious counts are pieces: "+spar" and "+reduz" convert grams of a
// precious alloy only, so four telescope parts stay four in the metal list,
// the cost lines and the non-precious sum.
TEST_F(Metalle, NemStueckeOhneGewichtsfaktor) {
  // With 970 0 at 12: four telescope pieces give 4 × 12 = 48,00, and (4 + 1) × 12 × 1.07 = 64,20
  // for the sum.
  BelDatenSetzen("p970-0=12");
  const Tpositionen positionen = {Pos("nem_tele", "13,23", 4), Pos("nem_glied", "12", 1)};
  const TLegierung legierungen[] = {{false, false, false}, {true, false, false}, {false, true, false}};
  for (const TLegierung& l : legierungen) {
    const std::string name = l.spar ? "spar" : l.reduz ? "reduz" : "em";
    Ttextfeld zeilen;
    std::string zaehne;
    MetallZeilenSammeln(positionen, NemMarke(6), l, zeilen, zaehne);
    ASSERT_EQ(zeilen.size(), 2u) << name;
    EXPECT_EQ(zeilen[0], "\"13,23\";4;tele;NEM;\"Nichtedelmetall je Prim\xE4r-/Sekund\xE4rteil\"") << name;
    EXPECT_TRUE(zeilen[1].starts_with("12;1;glied;NEM;")) << name << ": " << zeilen[1];
    tZADA kosten;
    const long double nem = MetallKostenzeilen(kosten, positionen, NemMarke(6), l);
    ASSERT_EQ(kosten.size(), 2u) << name;
    EXPECT_EQ(kosten[0].anzahl, "4,00") << name;
    EXPECT_EQ(kosten[0].euro, "48,00") << name;
    EXPECT_EQ(kosten[1].anzahl, "1,00") << name;
    // The metal lines and the non-precious sum price the same pieces.
    EXPECT_EQ(GeldText(nem, 2), "64,20") << name;
  }
  // Precious alloy is still converted.
  Ttextfeld zeilen;
  std::string zaehne;
  MetallZeilenSammeln({Pos("met_goldguss", "11", 18)}, {}, {true, false, false}, zeilen, zaehne);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0], "11;11;goldguss;SPAR;Sparlegierung");
}

// The non-precious sum is what the metal would cost in non-precious alloy:
// a post is a unit of 970 0 whatever the plan's alloy, never the precious
// post alloy of 80 euros.
TEST_F(Metalle, NemSummePreistNichtedel) {
  BelDatenSetzen("p970-0=13,08");
  // The 20 grams of cast gold add nothing to the non-precious sum, and the posts count as units
  // under every class, NEM included.
  const Tpositionen positionen = {Pos("met_goldguss", "44-42", 20), Pos("nem_stift", "33,43", 2)};
  const TLegierung legierungen[] = {
      {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
  for (const TLegierung& l : legierungen) {
    tZADA kosten;
    // 2 × 13,08 × 1,07.
    EXPECT_EQ(GeldText(MetallKostenzeilen(kosten, positionen, {}, l), 2), "27,99")
        << l.spar << l.reduz << l.nem;
  }
}

TEST_F(Metalle, Kostenzeilen) {
  // Under SPAR, 18 grams become 11 at 60, giving 660,00, and galvano is 2 × 120 = 240,00. With no
  // non-precious positions the sum is 0.
  KzvBereichSetzen("Bayern");
  tZADA kosten;
  const long double nem =
      MetallKostenzeilen(kosten, {Pos("met_goldguss", "11", 18), Pos("met_galvano", "21", 2)}, {}, {true, false, false});
  ASSERT_EQ(kosten.size(), 2u);
  EXPECT_EQ(kosten[0].zahn, "11");
  EXPECT_EQ(kosten[0].kuerzel, "met_goldguss");
  EXPECT_EQ(kosten[0].anzahl, "11,00");
  EXPECT_EQ(kosten[0].satz, "60,0000");
  EXPECT_EQ(kosten[0].euro, "660,00");
  EXPECT_EQ(kosten[0].textus, "Sparlegierung");
  EXPECT_EQ(kosten[0].sitzung, "Labor");
  EXPECT_EQ(kosten[1].anzahl, "2,00");
  EXPECT_EQ(kosten[1].euro, "240,00");
  EXPECT_EQ(nem, 0.0L);
  // Two bridge units at 12 euros.
  BelDatenSetzen("p970-0=12");
  kosten.clear();
  // 2 × 12 × 1.07 = 25,68.
  EXPECT_EQ(GeldText(MetallKostenzeilen(kosten, {Pos("nem_glied", "11,12", 2)}, {}, {false, false, true}), 2), "25,68");
}

}  // namespace
