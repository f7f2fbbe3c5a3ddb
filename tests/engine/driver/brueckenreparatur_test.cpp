// Repairs of a bridge billed by the units the repair treats, request by
// request as a practice enters them: a crown named with the bridge word is
// set again with the bridge, anaesthesia and its material stand at the teeth
// the repair treats, and GOZ 2030 counts once per appointment and region
// whatever service bills it. The rows are written "number|count|teeth".
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "tests/engine/driver/dokument.h"

namespace {

using Liste = std::vector<std::string>;

// The rows of the answer list `schluessel` whose number followed by "|"
// begins with one of `anfaenge` ("2030|" for the number 2030 alone, "feinabf"
// by its abbreviation); all rows when none is given.
Liste Reihen(const std::string& dokument, std::string_view schluessel, std::vector<std::string_view> anfaenge = {}) {
  Liste zeilen;
  for (const auto& zeile : ZeilenMitNamen(dokument, schluessel)) {
    std::string nummer = Feldwert(zeile, "Nummer");
    if (nummer.empty()) nummer = Feldwert(zeile, "Kuerzel");
    bool passt = anfaenge.empty();
    for (const std::string_view anfang : anfaenge) passt = passt || (nummer + "|").starts_with(anfang);
    if (passt) zeilen.push_back(nummer + "|" + Feldwert(zeile, "Anzahl") + "|" + Feldwert(zeile, "Zahn"));
  }
  return zeilen;
}

struct Antwort {
  Liste zuschuesse;
  Liste bema;        // BEMA-Pflicht, all rows
  Liste adhaesiv;    // GOZ 2030 and 2197
  Liste labor;       // BEL 807 0 and 820 0
  Liste anaesthesie; // BEMA i-ze and l1-ze, GOZ 0090 and 0100
  Liste material;    // fine impression material
};

// The answer to a request in the engine as it stands.
Antwort Auslesen(const std::string& anfrage) {
  const ZeAntwort a = ZeFragen(anfrage);
  EXPECT_FALSE(a.dokument.empty()) << anfrage << ": " << a.roh.substr(0, 200);
  EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << anfrage;
  Antwort antwort;
  antwort.zuschuesse = Zuschusszeilen(a.dokument);
  antwort.bema = Reihen(a.dokument, "BEMA-Pflicht");
  antwort.adhaesiv = Reihen(a.dokument, "GOZ-KC", {"2030|", "2197|"});
  antwort.labor = Reihen(a.dokument, "BEL", {"807 0", "820 0"});
  antwort.anaesthesie = Reihen(a.dokument, "BEMA-Begleit", {"i-ze", "l1-ze"});
  for (const std::string& zeile : Reihen(a.dokument, "GOZ-KC", {"0090|", "0100|"})) antwort.anaesthesie.push_back(zeile);
  antwort.material = Reihen(a.dokument, "MAT", {"feinabf"});
  return antwort;
}

// The answer to a request in a freshly reset engine.
Antwort Fragen(const std::string& anfrage) {
  MotorzustandZuruecksetzen();
  return Auslesen(anfrage);
}

using Brueckenreparatur = AmErstenMaerz2026;

// The bridge 44-46 with the crown 47 splinted beyond its anchor, all four
// named with the bridge word: a crown word at 47 (none, the three plain
// re-cementing words, the two adhesive ones, the crown repair) beside a
// veneer renewed in the lab at no unit, the pontic, the anchor or the
// splinted crown. The bridge sets 47 again: no 24a (nor 19 and 24b as for a
// lone crown), 95b for its three crowns, a veneer renewed at 47 is a
// bridge's (95c); an adhesive word fixes the bridge adhesively at 47 (GOZ
// 2197, 2030); the crown repair takes the bridge to the lab (19 per unit)
// and the lab still mends the crown (807 0 and 820 0 at 47, once beside a
// veneer renewed there).
TEST_F(Brueckenreparatur, KroneMitDemBrueckenwortJeKronenwortUndLaborstelle) {
  struct Fall {
    std::string anfrage;
    Liste bema;
    Liste adhaesiv;
    Liste labor;
  };
  const Liste adh47 = {"2030|1|47", "2197|1|47"};
  const Liste labor = {"19|4|44-47", "95b|1|44-47"};
  const std::vector<Fall> faelle = {
      // No lab word.
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb @kzv", {"95b|1|44-47"}, {}, {}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >wdek @kzv", {"95b|1|44-47"}, {}, {}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >wdevvk @kzv", {"95b|1|44-47"}, {}, {}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >wdevok @kzv", {"95b|1|44-47"}, {}, {}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >wdekad @kzv", {"95b|1|44-47"}, adh47, {}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >wdekads @kzv", {"95b|1|44-47"}, adh47, {}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >repk @kzv", labor, {}, {"807 0|1|47", "820 0|1|47"}},
      // The lab word at the pontic.
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"}, {},
       {"807 0|1|45", "820 0|1|45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >wdek @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {}, {"807 0|1|45", "820 0|1|45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >wdevvk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {}, {"807 0|1|45", "820 0|1|45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >wdevok @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {}, {"807 0|1|45", "820 0|1|45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >wdekad @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       adh47, {"807 0|1|45", "820 0|1|45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >wdekads @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       adh47, {"807 0|1|45", "820 0|1|45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {}, {"807 0|2|45,47", "820 0|2|45,47"}},
      // The lab word at the anchor.
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 46 >ernvvl @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|46"}, {},
       {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 46 >ernvvl 47 >wdek @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|46"},
       {}, {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 46 >ernvvl 47 >wdevvk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|46"},
       {}, {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 46 >ernvvl 47 >wdevok @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|46"},
       {}, {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 46 >ernvvl 47 >wdekad @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|46"},
       adh47, {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 46 >ernvvl 47 >wdekads @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|46"},
       adh47, {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 46 >ernvvl 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|46"},
       {}, {"807 0|2|46,47", "820 0|2|46,47"}},
      // The lab word at the splinted crown itself.
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvvl @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|47"}, {},
       {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvvl 47 >wdek @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|47"},
       {}, {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvvl 47 >wdevvk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|47"},
       {}, {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvvl 47 >wdevok @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|47"},
       {}, {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvvl 47 >wdekad @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|47"},
       adh47, {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvvl 47 >wdekads @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|47"},
       adh47, {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvvl 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|47"},
       {}, {"807 0|1|47", "820 0|1|47"}},
  };
  for (const Fall& f : faelle) {
    const Antwort a = Fragen(f.anfrage);
    EXPECT_EQ(a.zuschuesse, Liste{"6.8|3|44,46,47"}) << f.anfrage;
    EXPECT_EQ(a.bema, f.bema) << f.anfrage;
    EXPECT_EQ(a.adhaesiv, f.adhaesiv) << f.anfrage;
    EXPECT_EQ(a.labor, f.labor) << f.anfrage;
  }
}

// The same in the other three quadrants; a veneer renewed at the splinted
// crown in the mouth or fully in the lab (95c); a crown word at an anchor of
// a bridge of two anchors: 95a, no 24a.
TEST_F(Brueckenreparatur, KroneMitDemBrueckenwortInAllenQuadranten) {
  struct Fall {
    std::string anfrage;
    Liste zuschuesse;
    Liste bema;
    Liste adhaesiv;
  };
  const std::vector<Fall> faelle = {
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 17 >wdek @kzv", {"6.8|3|17,16,14"}, {"95b|1|17-14"}, {}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 15 >ernvvl 17 >wdekad @kzv", {"6.8|3|17,16,14", "6.9|1|15"},
       {"19|4|17-14", "95b|1|17-14", "95c|1|15"}, {"2030|1|17", "2197|1|17"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 17 >ernvvl @kzv", {"6.8|3|17,16,14"},
       {"19|4|17-14", "95b|1|17-14", "95c|1|17"}, {}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 17 >repk @kzv", {"6.8|3|17,16,14"}, {"19|4|17-14", "95b|1|17-14"}, {}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 27 >wdek @kzv", {"6.8|3|24,26,27"}, {"95b|1|24-27"}, {}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 25 >ernvvl 27 >wdekad @kzv", {"6.8|3|24,26,27", "6.9|1|25"},
       {"19|4|24-27", "95b|1|24-27", "95c|1|25"}, {"2030|1|27", "2197|1|27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 27 >ernvvl @kzv", {"6.8|3|24,26,27"},
       {"19|4|24-27", "95b|1|24-27", "95c|1|27"}, {}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 27 >repk @kzv", {"6.8|3|24,26,27"}, {"19|4|24-27", "95b|1|24-27"}, {}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 37 >wdek @kzv", {"6.8|3|37,36,34"}, {"95b|1|37-34"}, {}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 35 >ernvvl 37 >wdekad @kzv", {"6.8|3|37,36,34"},
       {"19|4|37-34", "95b|1|37-34", "95c|1|35"}, {"2030|1|37", "2197|1|37"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 37 >ernvvl @kzv", {"6.8|3|37,36,34"},
       {"19|4|37-34", "95b|1|37-34", "95c|1|37"}, {}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 37 >repk @kzv", {"6.8|3|37,36,34"}, {"19|4|37-34", "95b|1|37-34"}, {}},
      // A veneer renewed in the mouth or fully in the lab at the splinted
      // crown is a bridge's; not named with the bridge word, the crown's own.
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvvm @kzv", {"6.8|3|44,46,47"}, {"95b|1|44-47", "95c|1|47"},
       {"2030|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >ernvol @kzv", {"6.8|3|44,46,47"},
       {"19|4|44-47", "95b|1|44-47", "95c|1|47"}, {}},
      {"44 k 45 b 46 k 47 k 44,45,46 >wdeb 47 >ernvvm @kzv", {"6.8|2|44,46"}, {"24b|1|47", "95a|1|44-46"},
       {"2030|1|47"}},
      // A crown word at an anchor of a bridge of two anchors.
      {"44 k 45 b 46 k 44,45,46 >wdeb 46 >wdek @kzv", {"6.8|2|44,46"}, {"95a|1|44-46"}, {}},
      {"44 k 45 b 46 k 44,45,46 >wdeb 46 >wdekad @kzv", {"6.8|2|44,46"}, {"95a|1|44-46"}, {"2030|1|46", "2197|1|46"}},
      {"44 k 45 b 46 k 44,45,46 >wdeb 46 >repk @kzv", {"6.8|2|44,46"}, {"19|3|44-46", "95a|1|44-46"}, {}},
      {"14 k 15 b 16 k 14,15,16 >wdeb 14 >wdekads @kzv", {"6.8|2|16,14"}, {"95a|1|16-14"},
       {"2030|1|14", "2197|1|14"}},
      {"44 k 45 b 46 k 44,45,46 >wdebad 46 >wdekad @kzv", {"6.8|2|44,46"}, {"95a|1|44-46"},
       {"2030|1|44,46", "2197|2|44,46"}},
      // A crown leaving the mouth with a bridge mended in the lab, not named
      // with the bridge word, asking for adhesive fixing or a repair.
      {"15 k 14 b 13 k 13 >ernvvl 15 >wdekad @kzv", {"6.8|2|15,13", "6.9|1|13"},
       {"19|3|15-13", "95a|1|15-13", "95c|1|13"}, {"2030|1|15", "2197|1|15"}},
      {"15 k 14 b 13 k 13 >ernvvl 15 >repk @kzv", {"6.8|2|15,13", "6.9|1|13"},
       {"19|3|15-13", "95a|1|15-13", "95c|1|13"}, {}},
  };
  for (const Fall& f : faelle) {
    const Antwort a = Fragen(f.anfrage);
    EXPECT_EQ(a.zuschuesse, f.zuschuesse) << f.anfrage;
    EXPECT_EQ(a.bema, f.bema) << f.anfrage;
    EXPECT_EQ(a.adhaesiv, f.adhaesiv) << f.anfrage;
  }
}

// The crown repair at a crown named with the bridge word, splinted beyond
// the anchor or an anchor itself, for every bridge word, with and without a
// veneer renewed in the lab at the pontic, in all four quadrants: the bridge
// goes to the lab and sets the crown again (19 per unit, 95b for its three
// crowns, no 24a), and the lab mends the crown (807 0 and 820 0 there, once
// each, beside the pontic's own).
TEST_F(Brueckenreparatur, KronenreparaturMitDerBrueckeImLabor) {
  struct Fall {
    std::string anfrage;
    Liste bema;
    Liste labor;
  };
  const std::vector<Fall> faelle = {
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|45,47", "820 0|2|45,47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 46 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 46 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|45,46", "820 0|2|45,46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 44 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|44", "820 0|1|44"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 44 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|44,45", "820 0|2|44,45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvv 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvv 45 >ernvvl 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|45,47", "820 0|2|45,47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvv 46 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvv 45 >ernvvl 46 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|45,46", "820 0|2|45,46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvv 44 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|44", "820 0|1|44"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvv 45 >ernvvl 44 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|44,45", "820 0|2|44,45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvo 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvo 45 >ernvvl 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|45,47", "820 0|2|45,47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvo 46 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvo 45 >ernvvl 46 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|45,46", "820 0|2|45,46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvo 44 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|44", "820 0|1|44"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebvo 45 >ernvvl 44 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|44,45", "820 0|2|44,45"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebad 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebad 45 >ernvvl 47 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|45,47", "820 0|2|45,47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebad 46 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|46", "820 0|1|46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebad 45 >ernvvl 46 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|45,46", "820 0|2|45,46"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebad 44 >repk @kzv", {"19|4|44-47", "95b|1|44-47"},
       {"807 0|1|44", "820 0|1|44"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdebad 45 >ernvvl 44 >repk @kzv", {"19|4|44-47", "95b|1|44-47", "95c|1|45"},
       {"807 0|2|44,45", "820 0|2|44,45"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 37 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|37", "820 0|1|37"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 35 >ernvvl 37 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|37,35", "820 0|2|37,35"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 36 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|36", "820 0|1|36"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 35 >ernvvl 36 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|36,35", "820 0|2|36,35"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 34 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|34", "820 0|1|34"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 35 >ernvvl 34 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|35,34", "820 0|2|35,34"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvv 37 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|37", "820 0|1|37"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvv 35 >ernvvl 37 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|37,35", "820 0|2|37,35"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvv 36 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|36", "820 0|1|36"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvv 35 >ernvvl 36 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|36,35", "820 0|2|36,35"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvv 34 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|34", "820 0|1|34"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvv 35 >ernvvl 34 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|35,34", "820 0|2|35,34"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvo 37 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|37", "820 0|1|37"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvo 35 >ernvvl 37 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|37,35", "820 0|2|37,35"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvo 36 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|36", "820 0|1|36"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvo 35 >ernvvl 36 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|36,35", "820 0|2|36,35"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvo 34 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|34", "820 0|1|34"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebvo 35 >ernvvl 34 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|35,34", "820 0|2|35,34"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebad 37 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|37", "820 0|1|37"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebad 35 >ernvvl 37 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|37,35", "820 0|2|37,35"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebad 36 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|36", "820 0|1|36"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebad 35 >ernvvl 36 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|36,35", "820 0|2|36,35"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebad 34 >repk @kzv", {"19|4|37-34", "95b|1|37-34"},
       {"807 0|1|34", "820 0|1|34"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdebad 35 >ernvvl 34 >repk @kzv", {"19|4|37-34", "95b|1|37-34", "95c|1|35"},
       {"807 0|2|35,34", "820 0|2|35,34"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 17 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|17", "820 0|1|17"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 15 >ernvvl 17 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|17,15", "820 0|2|17,15"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 16 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|16", "820 0|1|16"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 15 >ernvvl 16 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|16,15", "820 0|2|16,15"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 14 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|14", "820 0|1|14"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 15 >ernvvl 14 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|15,14", "820 0|2|15,14"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvv 17 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|17", "820 0|1|17"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvv 15 >ernvvl 17 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|17,15", "820 0|2|17,15"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvv 16 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|16", "820 0|1|16"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvv 15 >ernvvl 16 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|16,15", "820 0|2|16,15"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvv 14 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|14", "820 0|1|14"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvv 15 >ernvvl 14 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|15,14", "820 0|2|15,14"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvo 17 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|17", "820 0|1|17"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvo 15 >ernvvl 17 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|17,15", "820 0|2|17,15"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvo 16 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|16", "820 0|1|16"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvo 15 >ernvvl 16 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|16,15", "820 0|2|16,15"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvo 14 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|14", "820 0|1|14"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebvo 15 >ernvvl 14 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|15,14", "820 0|2|15,14"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebad 17 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|17", "820 0|1|17"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebad 15 >ernvvl 17 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|17,15", "820 0|2|17,15"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebad 16 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|16", "820 0|1|16"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebad 15 >ernvvl 16 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|16,15", "820 0|2|16,15"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebad 14 >repk @kzv", {"19|4|17-14", "95b|1|17-14"},
       {"807 0|1|14", "820 0|1|14"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdebad 15 >ernvvl 14 >repk @kzv", {"19|4|17-14", "95b|1|17-14", "95c|1|15"},
       {"807 0|2|15,14", "820 0|2|15,14"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 27 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|27", "820 0|1|27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 25 >ernvvl 27 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|25,27", "820 0|2|25,27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 26 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|26", "820 0|1|26"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 25 >ernvvl 26 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|25,26", "820 0|2|25,26"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 24 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|24", "820 0|1|24"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 25 >ernvvl 24 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|24,25", "820 0|2|24,25"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvv 27 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|27", "820 0|1|27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvv 25 >ernvvl 27 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|25,27", "820 0|2|25,27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvv 26 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|26", "820 0|1|26"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvv 25 >ernvvl 26 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|25,26", "820 0|2|25,26"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvv 24 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|24", "820 0|1|24"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvv 25 >ernvvl 24 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|24,25", "820 0|2|24,25"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvo 27 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|27", "820 0|1|27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvo 25 >ernvvl 27 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|25,27", "820 0|2|25,27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvo 26 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|26", "820 0|1|26"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvo 25 >ernvvl 26 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|25,26", "820 0|2|25,26"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvo 24 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|24", "820 0|1|24"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebvo 25 >ernvvl 24 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|24,25", "820 0|2|24,25"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebad 27 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|27", "820 0|1|27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebad 25 >ernvvl 27 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|25,27", "820 0|2|25,27"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebad 26 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|26", "820 0|1|26"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebad 25 >ernvvl 26 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|25,26", "820 0|2|25,26"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebad 24 >repk @kzv", {"19|4|24-27", "95b|1|24-27"},
       {"807 0|1|24", "820 0|1|24"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdebad 25 >ernvvl 24 >repk @kzv", {"19|4|24-27", "95b|1|24-27", "95c|1|25"},
       {"807 0|2|24,25", "820 0|2|24,25"}},
      // A bridge of two anchors: 95a.
      {"44 k 45 b 46 k 44,45,46 >wdeb 46 >repk @kzv", {"19|3|44-46", "95a|1|44-46"}, {"807 0|1|46", "820 0|1|46"}},
      // A crown leaving the mouth with a bridge mended in the lab, not named
      // with the bridge word.
      {"15 k 14 b 13 k 13 >ernvvl 15 >repk @kzv", {"19|3|15-13", "95a|1|15-13", "95c|1|13"},
       {"807 0|2|15,13", "820 0|2|15,13"}},
      // Controls: a crown mended on its own keeps its 24a.
      {"47 k 47 >repk @kzv", {"19|1|47", "24a|1|47"}, {"807 0|1|47", "820 0|1|47"}},
      {"44 k 45 b 46 k 47 k 44,45,46 >wdeb 47 >repk @kzv", {"19|1|47", "24a|1|47", "95a|1|44-46"},
       {"807 0|1|47", "820 0|1|47"}},
  };
  for (const Fall& f : faelle) {
    const Antwort a = Fragen(f.anfrage);
    EXPECT_EQ(a.bema, f.bema) << f.anfrage;
    EXPECT_EQ(a.labor, f.labor) << f.anfrage;
  }
}

// A case and its left-right mirror earn alike, for every crown word and lab
// place of the table above: the same rows but for the teeth.
TEST_F(Brueckenreparatur, KroneMitDemBrueckenwortGespiegeltGleich) {
  const auto ohneZaehne = [](const Liste& zeilen) {
    Liste kurz;
    for (const std::string& zeile : zeilen) kurz.push_back(zeile.substr(0, zeile.rfind('|')));
    return kurz;
  };
  const char* const laborstellen[][2] = {{"", ""}, {"45", "35"}, {"46", "36"}, {"47", "37"}};
  const char* const kronenwoerter[] = {"", "wdek", "wdevvk", "wdevok", "wdekad", "wdekads", "repk"};
  for (const auto& [rechts, links] : laborstellen) {
    for (const char* wort : kronenwoerter) {
      std::string a = "44 k 45 b 46 k 47 k 44,45,46,47 >wdeb";
      std::string b = "34 k 35 b 36 k 37 k 34,35,36,37 >wdeb";
      if (*rechts != '\0') {
        a += std::string(" ") + rechts + " >ernvvl";
        b += std::string(" ") + links + " >ernvvl";
      }
      if (*wort != '\0') {
        a += std::string(" 47 >") + wort;
        b += std::string(" 37 >") + wort;
      }
      a += " @kzv";
      b += " @kzv";
      const Antwort ra = Fragen(a);
      const Antwort rb = Fragen(b);
      EXPECT_EQ(ohneZaehne(ra.zuschuesse), ohneZaehne(rb.zuschuesse)) << a << " / " << b;
      EXPECT_EQ(ohneZaehne(ra.bema), ohneZaehne(rb.bema)) << a << " / " << b;
      EXPECT_EQ(ohneZaehne(ra.adhaesiv), ohneZaehne(rb.adhaesiv)) << a << " / " << b;
      EXPECT_EQ(ohneZaehne(ra.labor), ohneZaehne(rb.labor)) << a << " / " << b;
      EXPECT_EQ(ohneZaehne(ra.anaesthesie), ohneZaehne(rb.anaesthesie)) << a << " / " << b;
    }
  }
}

// Anaesthesia (BEMA I or L1, GOZ 0090 or 0100) and the fine impression
// material stand at the teeth the repair treats: the anchors and crowns of a
// bridge set again or taken to the lab, never a pontic that has no tooth to
// anaesthetise, not even where its own veneer is renewed (the material
// stands there then).
TEST_F(Brueckenreparatur, AnaesthesieNurAnBehandeltenZaehnen) {
  struct Fall {
    std::string anfrage;
    Liste anaesthesie;
    Liste material;
  };
  const std::vector<Fall> faelle = {
      {"14 k 13 b 12 b 11 b 21 b 22 b 23 b 24 k 14,13,12,11,21,22,23,24 >wdebad @kzv", {"i-ze|2|14,24"},
       {"feinabf|2|14,24"}},
      {"14 k 13 b 12 b 11 b 21 b 22 b 23 b 24 k 14,13,12,11,21,22,23,24 >wdeb @kzv", {"i-ze|2|14,24"},
       {"feinabf|2|14,24"}},
      {"14 k 13 b 12 b 11 b 21 b 22 b 23 b 24 k 14,13,12,11,21,22,23,24 >wdebvv @goz", {"i-ze|2|14,24"},
       {"feinabf|2|14,24"}},
      {"44 k 43 b 42 b 41 b 31 b 32 b 33 b 34 k 44,43,42,41,31,32,33,34 >wdebad @kzv", {"l1-ze|2|34,44"},
       {"feinabf|2|34,44"}},
      {"15 k 14 b 13 k 15,14,13 >wdeb @kzv", {"i-ze|2|15,13"}, {"feinabf|2|15,13"}},
      {"45 k 44 b 43 k 45,44,43 >wdeb @kzv", {"l1-ze|1|43,45"}, {"feinabf|2|43,45"}},
      {"12 a 11 ab 21 a 12,11,21 >wdebad @kzv", {"i-ze|2|12,21"}, {"feinabf|2|12,21"}},
      // Taken to the lab for the veneer of an anchor.
      {"14 k 13 b 12 b 11 b 21 b 22 b 23 b 24 k 14 >ernvvl @kzv", {"i-ze|2|14,24"}, {"feinabf|2|14,24"}},
      // A pontic whose own veneer is renewed, in the mouth and in the lab.
      {"14 k 13 b 12 b 11 b 21 b 22 b 23 b 24 k 14,13,12,11,21,22,23,24 >wdebad 12 >ernvvm @kzv",
       {"i-ze|2|14,24"}, {"feinabf|3|14,12,24"}},
      {"13 k 12 b 11 b 21 k 12 >ernvvl @kzv", {"i-ze|2|13,21"}, {"feinabf|3|13,12,21"}},
      // A free-end bridge on two crowns side by side, its pontic on a canine.
      {"21 k 22 k 23 b 21,22,23 >wdeb 22 >wustad @kzv", {"i-ze|3|21,22"}, {"feinabf|2|21,22"}},
      {"11 k 12 k 13 b 11,12,13 >wdeb 12 >wustad @kzv", {"i-ze|3|12,11"}, {"feinabf|2|12,11"}},
      {"41 k 42 k 43 b 41,42,43 >wdeb 42 >wustad @kzv", {"l1-ze|2|41,42"}, {"feinabf|2|41,42"}},
      // Billed privately, a free-end bridge on one crown: GOZ 0090 in the
      // upper, 0100 in the lower jaw.
      {"21 k 22 b 21,22 >wdeb 21 >wustad @kzv", {"0090|2|21"}, {"feinabf|1|21"}},
      {"42 k 43 b 42,43 >wdeb 42 >wustad @kzv", {"0100|2|42"}, {"feinabf|1|42"}},
  };
  for (const Fall& f : faelle) {
    const Antwort a = Fragen(f.anfrage);
    EXPECT_EQ(a.anaesthesie, f.anaesthesie) << f.anfrage;
    EXPECT_EQ(a.material, f.material) << f.anfrage;
  }
}

// GOZ 2030 counts once per appointment and jaw half or front region over
// every service that bills it: the adhesive post and the special measures
// when preparing at the same tooth in the same appointment are one 2030; in
// two appointments they are two.
TEST_F(Brueckenreparatur, Goz2030EinmalJeSitzungUndRegionUeberAlleLeistungen) {
  struct Fall {
    std::string anfrage;
    Liste adhaesiv;
  };
  const std::vector<Fall> faelle = {
      {"21 k 22 k 23 b 21,22,23 >wdeb 22 >wustad @kzv", {"2030|1|22", "2197|1|22"}},
      {"21 k 22 k 23 b 21,22,23 >wdeb 22 >wustad @goz", {"2030|1|22", "2197|1|22"}},
      {"11 k 12 k 13 b 11,12,13 >wdeb 12 >wustad @kzv", {"2030|1|12", "2197|1|12"}},
      {"31 k 32 k 33 b 31,32,33 >wdeb 32 >wustad @kzv", {"2030|1|32", "2197|1|32"}},
      {"41 k 42 k 43 b 41,42,43 >wdeb 42 >wustad @kzv", {"2030|1|42", "2197|1|42"}},
      // Two appointments of one region stay two.
      {"14 k 14 >wustad 14 >wdekads @goz", {"2030|2|14", "2197|2|14"}},
      {"23 k 23 >wustad 23 >ernvvm @kzv", {"2030|2|23", "2197|1|23"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Fragen(f.anfrage).adhaesiv, f.adhaesiv) << f.anfrage;
}

// The engine without practice data, so that a sweep asks quickly: its state
// is reset once for the whole test.
class BrueckengliedOhnePraxis : public EigenerHostordnerAmErstenMaerz2026 {
 protected:
  BrueckengliedOhnePraxis() : EigenerHostordnerAmErstenMaerz2026("brueckenglied") {}
};

// No anaesthesia at a pontic, whatever word renews its veneer: every veneer
// word at each pontic of bridges of three to six units in all four
// quadrants, alone or beside every bridge word naming the whole bridge. A
// veneer renewed in the mouth at the pontic alone treats no tooth; set again
// with the bridge word, or taken off for the lab, the bridge has its anchors
// anaesthetised, and only them: once, or twice where the adhesive bridge
// word fixes the bridge from the lab in an appointment of its own.
TEST_F(BrueckengliedOhnePraxis, KeineAnaesthesieAmBrueckenglied) {
  struct Bruecke {
    std::vector<const char*> kuerzel;
    int erster;                   // the quadrant's tooth of its first code
    std::vector<int> glieder;     // the quadrant's teeth of its pontics
    const char* anker[4];         // the anchors' anaesthesia in quadrants 1 to 4
    const char* ankerZweimal[4];  // the same in two appointments
  };
  const Bruecke bruecken[] = {
      {{"k", "b", "k"},
       4,
       {5},
       {"i-ze|2|16,14", "i-ze|2|24,26", "l1-ze|1|36,34", "l1-ze|1|44,46"},
       {"i-ze|4|16,14", "i-ze|4|24,26", "l1-ze|2|36,34", "l1-ze|2|44,46"}},
      {{"k", "b", "b", "k"},
       3,
       {4, 5},
       {"i-ze|2|16,13", "i-ze|2|23,26", "l1-ze|1|36,33", "l1-ze|1|43,46"},
       {"i-ze|4|16,13", "i-ze|4|23,26", "l1-ze|2|36,33", "l1-ze|2|43,46"}},
      {{"k", "b", "k", "b", "k"},
       3,
       {4, 6},
       {"i-ze|3|17,15,13", "i-ze|3|23,25,27", "l1-ze|1|37,35,33", "l1-ze|1|43,45,47"},
       {"i-ze|6|17,15,13", "i-ze|6|23,25,27", "l1-ze|2|37,35,33", "l1-ze|2|43,45,47"}},
      {{"k", "b", "b", "b", "b", "k"},
       2,
       {3, 4, 5, 6},
       {"i-ze|2|17,12", "i-ze|2|22,27", "l1-ze|1|37,32", "l1-ze|1|42,47"},
       {"i-ze|4|17,12", "i-ze|4|22,27", "l1-ze|2|37,32", "l1-ze|2|42,47"}},
  };
  struct Verblendwort {
    const char* wort;
    bool imLabor;
  };
  const Verblendwort verblendwoerter[] = {{"ernvvm", false}, {"ernvom", false}, {"ernvvl", true}, {"ernvol", true}};
  const std::string brueckenwoerter[] = {"", "wdeb", "wdebvv", "wdebvo", "wdebad"};
  int gefragt = 0;
  for (const Bruecke& b : bruecken) {
    for (const int q : {1, 2, 3, 4}) {
      std::string befunde;
      std::string zaehne;
      for (std::size_t i = 0; i < b.kuerzel.size(); ++i) {
        const std::string zahn = std::to_string(q * 10 + b.erster + static_cast<int>(i));
        befunde += zahn + " " + b.kuerzel[i] + " ";
        zaehne += (zaehne.empty() ? "" : ",") + zahn;
      }
      const std::size_t k = static_cast<std::size_t>(q - 1);
      for (const int glied : b.glieder) {
        for (const Verblendwort& v : verblendwoerter) {
          for (const std::string& brueckenwort : brueckenwoerter) {
            std::string anfrage = befunde;
            if (!brueckenwort.empty()) anfrage += zaehne + " >" + brueckenwort + " ";
            anfrage += std::to_string(q * 10 + glied) + " >" + v.wort + " @kzv";
            Liste soll;
            if (v.imLabor && brueckenwort == "wdebad") {
              soll = {b.ankerZweimal[k]};
            } else if (v.imLabor || !brueckenwort.empty()) {
              soll = {b.anker[k]};
            }
            EXPECT_EQ(Auslesen(anfrage).anaesthesie, soll) << anfrage;
            ++gefragt;
          }
        }
      }
    }
  }
  EXPECT_EQ(gefragt, 9 * 4 * 4 * 5);
}

}  // namespace
