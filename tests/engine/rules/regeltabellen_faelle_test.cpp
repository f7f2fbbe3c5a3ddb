// Typical cases through the rule application with the compiled-in base "kzv":
// each case plans one kind of prosthesis (findings, standard care and therapy
// as Zahnreihe texts) and states positions a dentist would expect among the
// result, and positions that must not appear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/rules/regelanwendung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "platform/uhr.h"

namespace {

// A Zahnreihe of 32 items with `eintraege` (FDI tooth, code) set, `fuell` elsewhere.
std::string Reihe(const std::vector<std::pair<int, std::string>>& eintraege, const std::string& fuell) {
  static const int kFdi[32] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28,
                               38, 37, 36, 35, 34, 33, 32, 31, 41, 42, 43, 44, 45, 46, 47, 48};
  std::vector<std::string> items(32, fuell);
  for (const auto& [zahn, code] : eintraege) {
    for (int i = 0; i < 32; ++i) {
      if (kFdi[i] == zahn) items[static_cast<std::size_t>(i)] = code;
    }
  }
  std::string text;
  for (std::size_t i = 0; i < 32; ++i) text += (i ? "," : "") + items[i];
  return text;
}

// One typical case: findings, standard care and therapy by FDI tooth.
struct TFallPlan {
  const char* name;
  std::vector<std::pair<int, std::string>> befund, regelversorgung, therapie;
};

std::string Liste(const Tpositionen& positionen) {
  std::string text;
  for (const Tposition& p : positionen) text += p.gebnr + "[" + p.zahn + "]x" + std::to_string(p.anz) + " ";
  return text;
}

// The seven typical cases that both the association's base and the default
// base are run through, in this order.
std::vector<TFallPlan> TypischeFaelle() {
  const std::vector<std::pair<int, std::string>> teleBefund = {
      {13, "ww"}, {23, "ww"}, {17, "f"}, {16, "f"}, {15, "f"}, {14, "f"}, {12, "f"},
      {11, "f"},  {21, "f"},  {22, "f"}, {24, "f"}, {25, "f"}, {26, "f"}, {27, "f"}};
  const std::vector<std::pair<int, std::string>> tele = {
      {13, "T"}, {23, "T"}, {17, "E"}, {16, "E"}, {15, "E"}, {14, "E"}, {12, "E"},
      {11, "E"}, {21, "E"}, {22, "E"}, {24, "E"}, {25, "E"}, {26, "E"}, {27, "E"}};
  const std::vector<std::pair<int, std::string>> totalBefund = {
      {18, "f"}, {17, "f"}, {16, "f"}, {15, "f"}, {14, "f"}, {13, "f"}, {12, "f"}, {11, "f"},
      {21, "f"}, {22, "f"}, {23, "f"}, {24, "f"}, {25, "f"}, {26, "f"}, {27, "f"}, {28, "f"}};
  const std::vector<std::pair<int, std::string>> total = {
      {17, "E"}, {16, "E"}, {15, "E"}, {14, "E"}, {13, "E"}, {12, "E"}, {11, "E"},
      {21, "E"}, {22, "E"}, {23, "E"}, {24, "E"}, {25, "E"}, {26, "E"}, {27, "E"}};
  const std::vector<std::pair<int, std::string>> klammer = {{36, "E"}, {35, "E"}, {34, "KH"},
                                                            {44, "KH"}, {45, "E"}, {46, "E"}};
  return {
      {"Einzelkrone 46", {{46, "ww"}}, {{46, "K"}}, {{46, "K"}}},
      {"Dreigliedrige Brücke 45-47", {{45, "ww"}, {46, "f"}, {47, "ww"}}, {{45, "K"}, {46, "B"}, {47, "K"}},
       {{45, "K"}, {46, "B"}, {47, "K"}}},
      {"Verblendete Brücke 13-11", {{13, "ww"}, {12, "f"}, {11, "ww"}}, {{13, "KV"}, {12, "BV"}, {11, "KV"}},
       {{13, "KV"}, {12, "BV"}, {11, "KV"}}},
      {"Klammerprothese UK", {{36, "f"}, {35, "f"}, {34, "ww"}, {44, "ww"}, {45, "f"}, {46, "f"}}, klammer, klammer},
      {"Teleskopprothese OK", teleBefund, tele, tele},
      {"Totalprothese OK", totalBefund, total, total},
      {"Implantatkrone 36", {{36, "i"}}, {{36, "SK"}}, {{36, "SKM"}}},
  };
}

// The positions of `plan` under `basis` (the clock set, the engine state reset).
Tpositionen FallRechnen(const char* basis, const TFallPlan& plan, Tkieferzustand zustand = {}) {
  MotorzustandZuruecksetzen();
  plattform::HeuteSetzen(plattform::Datum{2025, 3, 1});
  std::string artdesze;
  Tpositionen positionen, gleichartig;
  Ttextfeld zeilen, symbole;
  TFestzuschuss festzuschuss{};
  PositionenErmitteln(basis, Reihe(plan.befund, "."), Reihe(plan.regelversorgung, "+"), Reihe(plan.therapie, "+"),
                      artdesze, positionen, gleichartig, zeilen, symbole, zustand, festzuschuss);
  return positionen;
}

struct TFallListen {
  std::vector<std::string> erwartet;        // position ids that must appear
  std::vector<std::string> ausgeschlossen;  // position ids that must not appear
};

TEST(RegeltabellenFaelle, TypischeVersorgungenMitKzv) {
  // Per case of TypischeFaelle, in its order.
  const std::vector<TFallListen> listen = {
      {{"bem_20a", "bel_102 1", "bel_001 0"}, {"bem_91a", "bem_92"}},
      {{"bem_91a", "bem_92", "bem_19", "bel_110 0", "bel_102 1"}, {"bem_20a"}},
      {{"bem_91b", "bem_92", "bel_110 0", "bel_102 4", "bel_160 0"}, {}},
      {{"bem_96a", "bem_20a", "bel_204 1", "bel_201 0"},
       // the cast clasp is BEL II 204 1 alone: no Bonwill clasp, no withdrawn or made-up clasp numbers
       {"bel_205 0", "bel_202 3", "bel_204 0", "bel_304 1"}},
      {{"bem_91d", "bel_120 0"}, {"bel_341 0"}},
      {{"bem_97a", "bel_301 0"}, {"bem_96a", "bem_96b", "bem_96c", "bel_306 0"}},
      {{"goz_221", "goz_905"}, {"bem_20a"}},
  };
  const std::vector<TFallPlan> faelle = TypischeFaelle();
  ASSERT_EQ(faelle.size(), listen.size());
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const Tpositionen positionen = FallRechnen("kzv", faelle[i]);
    auto hat = [&](const std::string& id) {
      return std::any_of(positionen.begin(), positionen.end(), [&](const Tposition& p) { return p.gebnr == id; });
    };
    for (const std::string& id : listen[i].erwartet) {
      EXPECT_TRUE(hat(id)) << faelle[i].name << ": " << id << " fehlt in " << Liste(positionen);
    }
    for (const std::string& id : listen[i].ausgeschlossen) {
      EXPECT_FALSE(hat(id)) << faelle[i].name << ": " << id << " unerwartet in " << Liste(positionen);
    }
  }
  MotorzustandZuruecksetzen();
  plattform::HeuteZuruecksetzen();
}

}  // namespace

namespace {

// The quantity of `id` among the positions; -1 when it is absent.
int Anzahl(const Tpositionen& positionen, const std::string& id) {
  for (const Tposition& p : positionen) {
    if (p.gebnr == id) return p.anz;
  }
  return -1;
}

struct TErwartung {
  std::string id;
  int anzahl;  // the expected quantity; -1: the position must not appear; 0: any quantity
};

void Pruefen(const char* name, const Tpositionen& positionen, const std::vector<TErwartung>& erwartet) {
  for (const TErwartung& e : erwartet) {
    const int n = Anzahl(positionen, e.id);
    if (e.anzahl < 0) {
      EXPECT_EQ(n, -1) << name << ": " << e.id << " unerwartet in " << Liste(positionen);
    } else if (e.anzahl == 0) {
      EXPECT_GE(n, 0) << name << ": " << e.id << " fehlt in " << Liste(positionen);
    } else {
      EXPECT_EQ(n, e.anzahl) << name << ": " << e.id << " in " << Liste(positionen);
    }
  }
}

// Typical repairs through the repair base "REP07": the repair elements per
// tooth with the findings they rest on, with and without the guideline case.
struct TReparatur {
  const char* name;
  std::vector<std::pair<int, std::string>> elemente, befund;
  bool richtlinieVerletzt;
  std::vector<TErwartung> erwartet;
};

TEST(RegeltabellenFaelle, TypischeReparaturenMitRep07) {
  MotorzustandZuruecksetzen();
  plattform::HeuteSetzen(plattform::Datum{2025, 3, 1});
  const std::vector<TReparatur> faelle = {
      // Recementing a crown: BEMA 24a, lower-jaw block anaesthesia, subsidy 6.8.
      {"Krone 46 wiedereinsetzen", {{46, "WDE_K_0"}}, {{46, "k"}}, false,
       {{"bem_24a", 1}, {"bem_l1-ze", 1}, {"fez_6.8", 1}, {"goz_231", -1}}},
      // Outside the guideline the same work is private: GOZ 231, no subsidy.
      {"Krone 46 wiedereinsetzen privat", {{46, "WDE_K_0"}}, {{46, "k"}}, true,
       {{"goz_231", 1}, {"goz_010ze", 1}, {"bem_24a", -1}, {"fez_6.8", -1}}},
      // A crack in an upper denture mended in the lab without impression:
      // BEMA 100a, BEL 801 0 + 802 1, subsidy 6.1, sore spots BEMA 89.
      {"Sprung OK-Prothese", {{16, "SPRUNG"}}, {{16, "e"}, {15, "e"}}, false,
       {{"bem_100a", 1}, {"bel_801 0", 1}, {"bel_802 1", 1}, {"fez_6.1", 1}, {"bem_89", 1}, {"bem_100b", -1},
        {"fez_6.0", -1}}},
      // Recementing a three-unit bridge: BEMA 95a once, the block anaesthesia
      // once for the jaw half.
      {"Brücke 45-47 wiedereinsetzen", {{45, "WDE_B_0"}, {46, "WDE_B_0"}, {47, "WDE_B_0"}},
       {{45, "k"}, {46, "b"}, {47, "k"}}, false, {{"bem_95a", 1}, {"bem_l1-ze", 1}, {"bem_95b", -1}, {"fez_6.8", 2}}},
      // A bridge fixed again adhesively: 6.8 per cemented tooth (the repair
      // planning moves a wing's to 6.8.1), the adhesive fixing per anchor.
      {"Adhäsivbrücke 12-21 wiedereinsetzen", {{12, "WDE_B_3"}, {11, "WDE_B_3"}, {21, "WDE_B_3"}},
       {{12, "k"}, {11, "b"}, {21, "k"}}, false,
       {{"fez_6.8", 2}, {"fez_6.8.1", -1}, {"bem_95a", 1}, {"goz_2197", 2}}},
      // A veneered bridge taken off so that the lab renews the veneer of its
      // anchor 13: provisional BEMA 19 per unit, BEL 820 0 and a metal joint
      // (807 0; BEL II has no separate solder or laser position) at the
      // renewed unit only, recementing BEMA 95a, 95c for the veneer.
      {"Brücke 13-11 im Labor",
       {{13, "ERN_VERBL_IKB"}, {13, "WDR_B_1"}, {12, "WDR_B_1"}, {11, "WDR_B_1"}},
       {{13, "k"}, {12, "b"}, {11, "k"}},
       false,
       {{"bem_95a", 1}, {"bem_95c", 1}, {"bem_19", 3}, {"bel_820 0", 1}, {"bel_807 0", 1}, {"bel_807 1", -1}}},
      // Extending a resin denture by one tooth: BEMA 100b, BEL 802 3, subsidy 6.4.
      {"Erweiterung Kunststoff", {{35, "ERWEITERUNG"}}, {{36, "e"}, {37, "e"}, {34, "w"}, {35, "f"}}, false,
       {{"bem_100b", 1}, {"bel_802 3", 1}, {"fez_6.4", 1}, {"fez_6.5", -1}}},
      // Extending a cast-base denture by two teeth: subsidy 6.5.
      {"Erweiterung Modellguss", {{35, "ERWEITERUNG_MG"}, {34, "ERWEITERUNG_MG"}},
       {{36, "e"}, {37, "e"}, {34, "f"}, {35, "f"}}, false,
       {{"fez_6.5", 1}, {"fez_6.5.1", 1}, {"bel_802 3", 2}, {"fez_6.4", -1}, {"fez_6.4.1", -1}}},
      // Extending a resin denture by three teeth: 6.4 once, 6.4.1 for each
      // further tooth.
      {"Erweiterung Kunststoff um drei Zähne", {{35, "ERWEITERUNG"}, {34, "ERWEITERUNG"}, {33, "ERWEITERUNG"}},
       {{36, "e"}, {37, "e"}, {33, "x"}, {34, "x"}, {35, "x"}}, false,
       {{"fez_6.4", 1}, {"fez_6.4.1", 2}, {"bel_802 3", 3}, {"fez_6.5.1", -1}}},
      // Relining a partial denture in the lab: the complete indirect relining
      // BEMA 100d with BEL 809 0, whatever the denture replaces; subsidy 6.6.
      {"Unterfütterung Teilprothese", {{16, "UFI"}}, {{16, "e"}}, false,
       {{"bem_100d", 1}, {"bel_809 0", 1}, {"fez_6.6", 1}, {"bem_100c", -1}, {"bel_808 0", -1}, {"fez_6.7", -1}}},
      // Relining a complete denture: 6.7.
      {"Unterfütterung Totalprothese", {{16, "UFI"}},
       {{18, "e"}, {17, "e"}, {16, "e"}, {15, "e"}, {14, "e"}, {13, "e"}, {12, "e"}, {11, "e"},
        {21, "e"}, {22, "e"}, {23, "e"}, {24, "e"}, {25, "e"}, {26, "e"}, {27, "e"}, {28, "e"}},
       false, {{"fez_6.7", 1}, {"fez_6.6", -1}}},
      // Relining with functional border: BEMA 100e in the upper jaw, also on a
      // partial denture, with the complete relining BEL 809 0 and no base
      // unit beside it.
      {"Unterfütterung mit Randgestaltung", {{16, "UFU"}}, {{16, "e"}}, false,
       {{"bem_100e", 1}, {"bel_809 0", 1}, {"bel_801 0", -1}, {"bem_100c", -1}, {"bel_806 1", -1}}},
      // Relining and rebasing: the base renewal 810 0 stands for both.
      {"Unterfütterung mit Rebasierung", {{16, "UFR"}}, {{16, "e"}}, false,
       {{"bel_810 0", 1}, {"bel_809 0", -1}, {"bel_806 1", -1}}},
      // A new cast clasp in a cast-base denture: the clasp 204 1, incorporated
      // (802 5) and joined to the cast (807 0).
      {"Gegossene Klammer erneuern", {{34, "KLAMMER_ERNEUERN"}}, {{34, "w"}, {35, "e"}, {36, "e"}}, false,
       {{"bel_801 0", 1}, {"bel_204 1", 1}, {"bel_802 5", 1}, {"bel_807 0", 1}, {"bel_204 0", -1}}},
      // A secondary telescope re-attached to the cast base: incorporated as a
      // retention element and joined to the metal.
      {"Sekundärteleskop wiederbefestigen", {{13, "TELE_ANMOGU_U"}}, {{13, "t"}, {12, "e"}, {11, "e"}}, false,
       {{"bem_100b", 1}, {"bel_802 5", 1}, {"bel_807 0", 1}, {"bel_341 0", -1}, {"bel_807 1", -1}}},
      // A veneer of a telescope renewed in the lab: a denture repair (801 0)
      // and the repair of the crown unit 820 0.
      {"Teleskopverblendung im Labor", {{13, "ERN_VERBL_IKT"}}, {{13, "t"}, {12, "e"}}, false,
       {{"bem_100b", 1}, {"bel_801 0", 1}, {"bel_820 0", 1}, {"bel_811 1", -1}, {"bel_341 0", -1}}},
      // A friction element exchanged: the prefabricated part 813 0.
      {"Friktionselement erneuern", {{13, "TELE_FRIKTION"}}, {{13, "t"}, {12, "e"}}, false,
       {{"bel_813 0", 1}, {"lab_friktion", 1}, {"bel_801 0", 1}, {"bel_815 0", -1}, {"bel_801 8", -1}}},
      // Every lab repair of a denture carries the base unit: 801 0, on an
      // implant-anchored denture 801 8 instead.
      {"Friktionselement auf Implantaten", {{13, "TELE_FRIKTION"}}, {{13, "it"}, {12, "e"}, {11, "e"}}, false,
       {{"bel_813 0", 1}, {"bel_801 8", 1}, {"bel_801 0", -1}}},
      // Primary and secondary telescope of one tooth renewed: no 6.10; the
      // secondary alone: 6.10.
      {"Primär- und Sekundärteleskop erneuern", {{13, "TELE_NEUP"}, {13, "TELE_NEUS"}}, {{13, "t"}, {12, "e"}}, false,
       {{"bem_91d/2", 0}, {"fez_6.10", -1}}},
      {"Sekundärteleskop erneuern", {{13, "TELE_NEUS"}}, {{13, "t"}, {12, "e"}}, false, {{"fez_6.10", 1}}},
      {"Geschiebe aktivieren", {{23, "GESCH_AKTIVIEREN"}}, {{23, "k"}, {24, "e"}, {25, "e"}}, false,
       {{"bel_813 0", 1}, {"bel_801 0", 1}, {"bel_933 0", 1}, {"bel_801 8", -1}}},
  };
  for (const TReparatur& f : faelle) {
    Tplanungselemente elemente;
    Tplan befund, verblendung, labor, regelversorgung, therapie, artdesze;
    for (int p = 1; p <= 32; ++p) regelversorgung[p] = therapie[p] = artdesze[p] = "+";
    for (const auto& [zahn, code] : f.befund) befund[ZahnZuPosition(zahn)] = code;
    for (const auto& [zahn, element] : f.elemente) elemente.Eintragen(ZahnZuPosition(zahn), element);
    Tpositionen positionen;
    Ttextfeld zeilen;
    ReparaturPositionenErmitteln("REP07", elemente, positionen, zeilen, befund, verblendung, labor, regelversorgung,
                                 therapie, artdesze, f.richtlinieVerletzt);
    Pruefen(f.name, positionen, f.erwartet);
  }
  plattform::HeuteZuruecksetzen();
}

// Typical removable prostheses through the default base "FEZ": each lab
// position once per jaw or once per tooth, never once more through a second
// group. Set-up and finishing count the replaced teeth without third molars.
struct TFezFall {
  const char* name;
  std::vector<std::pair<int, std::string>> befund, versorgung;  // the plan is the standard care
  std::vector<TErwartung> erwartet;
};

std::vector<std::pair<int, std::string>> Alle(std::initializer_list<int> zaehne, const std::string& code) {
  std::vector<std::pair<int, std::string>> liste;
  for (int z : zaehne) liste.emplace_back(z, code);
  return liste;
}

TEST(RegeltabellenFaelle, HerausnehmbarerErsatzMitFez) {
  const auto okZaehne = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28};
  const auto ukZaehne = {38, 37, 36, 35, 34, 33, 32, 31, 41, 42, 43, 44, 45, 46, 47, 48};
  const std::vector<TFezFall> faelle = {
      // Cast partial denture, clasps on 14 and 24: one metal base (98g with
      // 201 0 and its duplicate model 002 1), two cast clasps (98h/2 once),
      // six teeth set up and finished once each, no bent clasps; the clasps
      // rest on natural teeth, so no rest seat on a crown (103 1).
      {"Modellgussprothese OK",
       {{17, "f"}, {16, "f"}, {15, "f"}, {25, "f"}, {26, "f"}, {27, "f"}},
       {{17, "E"}, {16, "E"}, {15, "E"}, {14, "H"}, {24, "H"}, {25, "E"}, {26, "E"}, {27, "E"}},
       {{"bel_201 0", 1}, {"bel_204 1", 2}, {"bel_301 0", 1}, {"bel_361 0", 1}, {"bel_302 0", 6}, {"bel_362 0", 6},
        {"bel_012 0", 2}, {"bel_380 0", -1}, {"bem_98g", 1}, {"bel_002 1", 1}, {"bem_98h/2", 1}, {"bel_103 1", -1}}},
      // Complete dentures: fourteen teeth, no metal base, no clasps.
      {"Totalprothese OK", Alle(okZaehne, "f"), Alle({17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27}, "E"),
       {{"bel_301 0", 1}, {"bel_361 0", 1}, {"bel_302 0", 14}, {"bel_362 0", 14}, {"bel_201 0", -1},
        {"bel_380 0", -1}, {"bel_204 1", -1}, {"bem_98e", -1}}},
      {"Totalprothese UK", Alle(ukZaehne, "f"), Alle({37, 36, 35, 34, 33, 32, 31, 41, 42, 43, 44, 45, 46, 47}, "E"),
       {{"bel_301 0", 1}, {"bel_361 0", 1}, {"bel_302 0", 14}, {"bel_362 0", 14}, {"bel_201 0", -1},
        {"bel_380 0", -1}, {"bem_98e", -1}}},
      // Resin partial denture (interim): bent clasps on the four teeth beside
      // the gaps, no metal base.
      {"Kunststoffprothese OK", {{16, "f"}, {15, "f"}, {25, "f"}, {26, "f"}},
       {{16, "E"}, {15, "E"}, {25, "E"}, {26, "E"}},
       {{"bel_301 0", 1}, {"bel_361 0", 1}, {"bel_302 0", 4}, {"bel_362 0", 4}, {"bel_380 0", 4}, {"bel_201 0", -1},
        {"bem_98e", -1}}},
      // Telescope denture on 13 and 23: two telescopes, one metal base, twelve
      // teeth.
      {"Teleskopprothese OK",
       {{13, "ww"}, {23, "ww"}, {17, "f"}, {16, "f"}, {15, "f"}, {14, "f"}, {12, "f"}, {11, "f"}, {21, "f"}, {22, "f"},
        {24, "f"}, {25, "f"}, {26, "f"}, {27, "f"}},
       {{13, "T"}, {23, "T"}, {17, "E"}, {16, "E"}, {15, "E"}, {14, "E"}, {12, "E"}, {11, "E"}, {21, "E"}, {22, "E"},
        {24, "E"}, {25, "E"}, {26, "E"}, {27, "E"}},
       {{"bel_120 0", 2}, {"bel_201 0", 1}, {"bel_301 0", 1}, {"bel_361 0", 1}, {"bel_302 0", 12}, {"bel_362 0", 12},
        {"bel_380 0", -1}, {"bem_98g", 1}, {"bem_98h/1", -1}, {"bem_98h/2", -1}, {"bel_005 5", 1}}},
  };
  for (const TFezFall& f : faelle) {
    for (bool interim : {false, true}) {
      MotorzustandZuruecksetzen();
      plattform::HeuteSetzen(plattform::Datum{2025, 3, 1});
      Tkieferzustand zustand{};
      // The interim flag says what the one denture is; it adds no second set-up.
      zustand.istinterimstotale_ok = zustand.istinterimstotale_uk = interim;
      std::string artdesze;
      Tpositionen positionen, gleichartig;
      Ttextfeld zeilen, symbole;
      TFestzuschuss festzuschuss{};
      PositionenErmitteln("FEZ", Reihe(f.befund, "."), Reihe(f.versorgung, "+"), Reihe(f.versorgung, "+"), artdesze,
                          positionen, gleichartig, zeilen, symbole, zustand, festzuschuss);
      Pruefen((std::string(f.name) + (interim ? " (interim)" : "")).c_str(), positionen, f.erwartet);
    }
  }
  MotorzustandZuruecksetzen();
  plattform::HeuteZuruecksetzen();
}

// The seven typical cases through the default base "FEZ": a statutory plan
// bills the BEMA positions of the work and no GOZ beside them (the implant
// crown is different-kind work and is billed by the GOZ alone); each work
// carries one metal line; every denture sets up its teeth with their
// material. A private plan bills the GOZ instead.
// The lab follows the same split: statutory work is billed by BEL II alone,
// private and different-kind work by BEB alone, from the models, articulator
// and bite registration to the trays and the work itself.
struct TFezErwartung {
  bool privat;
  std::vector<TErwartung> erwartet;
};

TEST(RegeltabellenFaelle, TypischeFaelleMitFez) {
  std::vector<TFallPlan> faelle = TypischeFaelle();
  // Two private bridge plans beside the seven typical cases: an old two-span
  // bridge 17-13 with an inner anchor on 15 renewed (index 7), and two new
  // single-span bridges 15-13 and 23-25 in one jaw (index 8).
  const std::vector<std::pair<int, std::string>> zweispannig = {
      {17, "K"}, {16, "B"}, {15, "K"}, {14, "B"}, {13, "K"}};
  const std::vector<std::pair<int, std::string>> zweiBruecken = {{15, "K"}, {14, "B"}, {13, "K"},
                                                                 {23, "K"}, {24, "B"}, {25, "K"}};
  faelle.push_back({"Zweispannige Brücke 17-13",
                    {{17, "kw"}, {16, "bw"}, {15, "kw"}, {14, "bw"}, {13, "kw"}}, zweispannig, zweispannig});
  faelle.push_back({"Brücken 15-13 und 23-25",
                    {{15, "ww"}, {14, "f"}, {13, "ww"}, {23, "ww"}, {24, "f"}, {25, "ww"}}, zweiBruecken,
                    zweiBruecken});
  // Per case of TypischeFaelle, in its order; a second entry for a case is its private variant.
  const std::vector<std::pair<std::size_t, TFezErwartung>> listen = {
      {0, {false, {{"bem_20a", 1}, {"bem_19", 1}, {"bel_102 1", 1}, {"bem_91a", -1}, {"nem_glied", -1}}}},
      // Private crown: the situation models of GOZ 006 (BEB 0005), the working
      // models, sawn model, articulator and socket, bite plate and wall, the
      // crown and the shipping, each by its BEB number.
      {0, {true, {{"goz_221", 1}, {"goz_227", 1}, {"goz_003", 1}, {"goz_404", 1}, {"bem_20a", -1}, {"bem_19", -1},
                  {"bem_7b", -1}, {"bem_89", -1}, {"goz_508", -1}, {"goz_006", 1}, {"beb_0005", 2}, {"beb_0001", 2},
                  {"beb_0002", 1}, {"beb_0010", 1}, {"beb_0025", 1}, {"beb_0402", 0}, {"beb_0040", 1},
                  {"beb_0041", 1}, {"beb_1001", 1}, {"beb_8807", 2}}}},
      // The provisional pontic is BEMA 19 as well, not GOZ 227.
      {1, {false, {{"bem_91a", 2}, {"bem_92", 1}, {"bem_19", 3}, {"bel_110 0", 1}, {"bel_102 1", 2}, {"bem_20a", -1},
                   {"bel_001 0", 0}, {"bel_012 0", 0}, {"bel_021 3", 1}, {"bel_022 0", 1}}}},
      // Private bridge: GOZ 501 per anchor and 507 for the span; a plain pontic
      // has no connecting element (508 belongs to attachments and bars of
      // dentures). The lab bills anchors (1001), pontic (1028) and the models
      // and registration by BEB.
      {1, {true, {{"goz_501", 2}, {"goz_507", 1}, {"goz_508t", -1}, {"goz_508", -1}, {"beb_1001", 2}, {"beb_1028", 1},
                  {"beb_0001", 2}, {"beb_0002", 1}, {"beb_0010", 1}, {"beb_0040", 1}, {"beb_0041", 1},
                  {"beb_8807", 2}, {"bem_91a", -1}, {"bem_92", -1}}}},
      {2, {false, {{"bem_91b", 2}, {"bem_92", 1}, {"bem_19", 3}, {"bel_102 4", 2}, {"bel_160 0", 3}}}},
      // Cast partial: 96a, the cast base 98g once with its metal base 201 0
      // and duplicate model 002 1, the two cast clasps 98h/2 once per jaw, but
      // no metal base 98e (a supplement of 97a/97b) and no GOZ 521.
      {3, {false, {{"bem_96a", 1}, {"bem_20a", 2}, {"bem_98g", 1}, {"bem_98h/2", 1}, {"bel_204 1", 2}, {"bel_201 0", 1},
                   {"bel_002 1", 1},
                   {"lab_zahnseite", 4}, {"bem_98e", -1}, {"goz_521", -1}, {"beb_5409", -1}, {"bel_021 1", 1}}}},
      // Private clasp denture: GOZ 521 once, the tray 517 with its BEB tray
      // (0030), the clasps (3106 with their rests 3121), set-up per tooth
      // (5001) and the crowns (1001) by BEB; models and bite registration by
      // BEB as well. The clasps are part of the denture: no connecting element
      // (508 with bolt or telescope) beside them; shipping once, by BEB 8807.
      {3, {true, {{"goz_521", 1}, {"goz_517", 1}, {"beb_0030", 1}, {"beb_3106", 2}, {"beb_3121", 2}, {"beb_5000", 1},
                  {"beb_5001", 4}, {"beb_1001", 2}, {"beb_0001", 0}, {"beb_0040", 1}, {"beb_0041", 1},
                  {"goz_508r", -1}, {"goz_508t", -1}, {"goz_508", -1}, {"beb_8807", 2}, {"lab_versand", -1},
                  {"bem_96a", -1}, {"bem_98a", -1}, {"bem_98g", -1}}}},
      {4, {false, {{"bem_91d", 2}, {"bem_96c", 1}, {"bel_120 0", 2}, {"lab_zahnfront", 4}, {"lab_zahnseite", 8},
                   {"met_teleguss", 0}, {"nem_tele", -1}, {"bem_98e", -1}, {"goz_521", -1}, {"beb_5400", -1}}}},
      {5, {false, {{"bem_97a", 1}, {"bem_98b", 1}, {"bel_301 0", 1}, {"bel_361 0", 1}, {"bel_302 0", 14},
                   {"lab_zahnfront", 6}, {"lab_zahnseite", 8}, {"bem_96a", -1}, {"bem_96b", -1}, {"bem_96c", -1},
                   {"bem_98e", -1}, {"goz_522", -1}, {"beb_5402", -1}}}},
      // Private complete denture: GOZ 522 alone, the functional impression 518
      // instead of the tray 517, the lab itemised once per tooth.
      {5, {true, {{"goz_522", 1}, {"goz_518", 1}, {"goz_003", 1}, {"beb_5000", 1}, {"beb_5001", 14}, {"beb_5104", 6},
                  {"goz_521", -1}, {"goz_517", -1}, {"beb_5402", -1}, {"bem_97a", -1}, {"beb_0031", 1},
                  {"beb_0001", 0}, {"beb_0402", 0}, {"beb_0040", 1}, {"beb_0041", 1}}}},
      // The implant crown is different-kind work: its lab is BEB even in a
      // statutory plan, and no BEL line stands beside it.
      {6, {false, {{"goz_221", 1}, {"goz_905", 1}, {"goz_404", 1}, {"bem_20a", -1}, {"bem_7b", -1}, {"bem_89", -1},
                   {"beb_0007", 1}, {"beb_0005", 0}}}},
      // Private two-span bridge renewed: the old crowns removed (229), GOZ
      // 501 per anchor (the inner anchor 15 included) and 507 per span; no
      // connecting element for a pontic.
      {7, {true, {{"goz_229", 3}, {"goz_501", 3}, {"goz_507", 2}, {"goz_508t", -1}, {"goz_508", -1}, {"beb_1001", 3},
                  {"beb_1028", 2}, {"beb_8807", 2}, {"bem_91a", -1}, {"bem_92", -1}}}},
      // Two private bridges in one jaw: four anchors, two spans.
      {8, {true, {{"goz_501", 4}, {"goz_507", 2}, {"goz_508t", -1}, {"goz_508", -1}, {"beb_1001", 4}, {"beb_1028", 2},
                  {"beb_8807", 2}, {"bem_91a", -1}, {"bem_92", -1}}}},
  };
  for (const auto& [index, erwartung] : listen) {
    ASSERT_LT(index, faelle.size());
    const TFallPlan& fall = faelle[index];
    Tkieferzustand zustand{};
    zustand.privathkp = erwartung.privat;
    const Tpositionen positionen = FallRechnen("FEZ", fall, zustand);
    const std::string name = std::string(fall.name) + (erwartung.privat ? " (privat)" : "");
    Pruefen(name.c_str(), positionen, erwartung.erwartet);
    // The one different-kind case among the statutory plans: the implant crown.
    const bool andersartig = !erwartung.privat && index == 6;
    int metalle = 0, beb = 0;
    for (const Tposition& p : positionen) {
      const std::string praefix = p.gebnr.substr(0, 4);
      if (praefix == "met_" || praefix == "nem_") ++metalle;
      if (praefix == "beb_") ++beb;
      // Statutory standard care bills no GOZ beside the BEMA; a private plan no BEMA.
      if (erwartung.privat) {
        EXPECT_NE(praefix, "bem_") << name << ": " << p.gebnr << " in " << Liste(positionen);
      } else if (!andersartig) {
        EXPECT_NE(praefix, "goz_") << name << ": " << p.gebnr << " in " << Liste(positionen);
      }
      // Statutory work is billed by BEL II, private and different-kind work by
      // BEB, never both in one case.
      if (erwartung.privat || andersartig) {
        EXPECT_NE(praefix, "bel_") << name << ": " << p.gebnr << " in " << Liste(positionen);
      } else {
        EXPECT_NE(praefix, "beb_") << name << ": " << p.gebnr << " in " << Liste(positionen);
      }
    }
    EXPECT_LE(metalle, 1) << name << ": " << Liste(positionen);
    // Shipping is one catalogue line per case (BEL 933 0 or BEB 8807), never
    // a lab part "versand" beside it, counted by the shipments: the
    // impression to the lab and the work back.
    int versandzeilen = 0, versand = 0;
    for (const Tposition& p : positionen) {
      if (p.gebnr == "bel_933 0" || p.gebnr == "beb_8807" || p.gebnr == "lab_versand") {
        ++versandzeilen;
        versand += p.anz;
      }
    }
    EXPECT_EQ(versandzeilen, 1) << name << ": " << Liste(positionen);
    EXPECT_EQ(versand, 2) << name << ": " << Liste(positionen);
    if (erwartung.privat || andersartig) {
      EXPECT_GT(beb, 0) << name << ": " << Liste(positionen);
    }
  }
  MotorzustandZuruecksetzen();
  plattform::HeuteZuruecksetzen();
}

// A statutory crown beside work the lab bills by BEB in the same jaw (a
// same-kind fully veneered crown, an implant crown): the jaw's models,
// articulator and shipping are billed once, by BEL II; the BEB counterparts
// drop out while the BEB work itself stays. Beside the implant crown the
// statutory crown is a single crown: no planning models by BEMA 7b and no
// bite-registration base and rim, so the planning models of the private
// implant work are its own (BEB 0005).
TEST(RegeltabellenFaelle, GemischterKieferMitFezBilligtModelleEinmal) {
  const std::vector<TErwartung> basis = {
      {"bel_001 0", 0}, {"bel_012 0", 0}, {"bel_933 0", 2}, {"beb_0001", -1}, {"beb_0002", -1}, {"beb_0010", -1},
      {"beb_0025", -1}, {"beb_0040", -1}, {"beb_0041", -1}, {"beb_8807", -1}};
  struct TGemischt {
    TFallPlan fall;
    std::vector<TErwartung> dazu;
  };
  const std::vector<TGemischt> faelle = {
      {{"Kassenkrone 46, gleichartige Vollverblendkrone 36", {{46, "ww"}, {36, "ww"}}, {{46, "K"}, {36, "K"}},
        {{46, "K"}, {36, "KM"}}},
       {{"beb_1099", 1}, {"bel_021 3", 1}, {"bel_022 0", 1}, {"beb_0005", -1}, {"beb_0402", -1}}},
      {{"Kassenkrone 46, Implantatkrone 36", {{46, "ww"}, {36, "i"}}, {{46, "K"}, {36, "SK"}}, {{46, "K"}, {36, "SKM"}}},
       {{"beb_0007", 1}, {"bel_021 3", -1}, {"bel_022 0", -1}, {"bem_7b", -1}, {"beb_0005", 0}}},
  };
  for (const TGemischt& f : faelle) {
    const Tpositionen positionen = FallRechnen("FEZ", f.fall);
    std::vector<TErwartung> erwartet = basis;
    erwartet.push_back({"bel_102 1", 1});
    erwartet.insert(erwartet.end(), f.dazu.begin(), f.dazu.end());
    Pruefen(f.fall.name, positionen, erwartet);
  }
  MotorzustandZuruecksetzen();
  plattform::HeuteZuruecksetzen();
}

// Typical fee-schedule wishes through the base "GOZ", in the 1988 numbering
// and with the 2012 supplement.
struct TGozFall {
  const char* name;
  bool goz2012;
  const char* therapie;         // wishes at tooth 36 (GozPositionenErmitteln), or empty
  const char* implantatangaben;  // implant wishes (ImplantatPositionenErmitteln), or empty
  std::vector<TErwartung> erwartet;
};

TEST(RegeltabellenFaelle, TypischeGozWuensche) {
  const std::vector<TGozFall> faelle = {
      // Root canal treatment of a three-canal molar: trepanation, vital
      // extirpation, length measurement, preparation, electro-physical-chemical
      // disinfection and filling per canal, rubber dam, block anaesthesia.
      {"Wurzelbehandlung 36, 3 Kanäle", false, "WK3\\WF3", "",
       {{"goz_239", 1}, {"goz_236", 3}, {"goz_240", 3}, {"goz_241", 3}, {"goz_242", 3}, {"goz_244", 3}, {"goz_204", 0},
        {"goz_010", 0}, {"goz_239w", -1}}},
      // The same under GOZ 2012: the preparation carries the file material, the
      // cavity is closed temporarily (2020).
      {"Wurzelbehandlung 36, 3 Kanäle, GOZ 2012", true, "WK3\\WF3", "",
       {{"goz_241&?mat_feile", 3}, {"goz_244", 3}, {"goz_242", 3}, {"goz_x2020", 1}, {"goz_241", -1}}},
      // A single implant with augmentation and membrane, placed in two stages:
      // analysis, orientation template, insertion, augmentation, membrane,
      // uncovering.
      {"Implantat 36 mit Augmentation", false, "", "ZZ=1$0D36=IMPL+Typ A\\GRAN+1ml\\NETZ+x",
       {{"goz_900", 1}, {"goz_9003", 1}, {"goz_901", 1}, {"goz_903", 1}, {"goz_9100", 1}, {"goz_4138", 1},
        {"goz_904", 1}, {"goz_9005", -1}}},
      // Under GOZ 2012 the insertion is one position (9010): 903 falls away.
      {"Implantat 36 mit Augmentation, GOZ 2012", true, "", "ZZ=1$0D36=IMPL+Typ A\\GRAN+1ml\\NETZ+x",
       {{"goz_901", 1}, {"goz_9100", 1}, {"goz_904", 1}, {"goz_903", -1}, {"go\xE4_2442", -1}}},
      // Placed in one stage: no uncovering.
      {"Implantat 36 einzeitig", false, "", "ZZ=0$0D36=IMPL+Typ A", {{"goz_901", 1}, {"goz_904", -1}}},
  };
  for (const TGozFall& f : faelle) {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen(plattform::Datum{2025, 3, 1});
    BeiGoz2012Setzen(f.goz2012);
    std::string artdesze;
    Tpositionen positionen, leer;
    Ttextfeld zeilen;
    if (*f.implantatangaben == '\0') {
      GozPositionenErmitteln("GOZ", "", "", Reihe({}, "."), Reihe({{36, f.therapie}}, "+"), artdesze, positionen, leer,
                             zeilen);
    } else {
      Tkieferzustand zustand;
      ImplantatPositionenErmitteln("GOZ", "", "", Reihe({}, "."), Reihe({}, "+"), f.implantatangaben, artdesze,
                                   positionen, leer, zeilen, zustand);
    }
    Pruefen(f.name, positionen, f.erwartet);
  }
  MotorzustandZuruecksetzen();
  plattform::HeuteZuruecksetzen();
}

// Positions the base "GOZ" bills once for the case and also per tooth: the
// membrane (4138) of an external sinus lift on the profile wish "membran.j"
// is one for the case's sinus lifts and stays beside the membranes wished per
// tooth ("NETZ+"), on either side of either jaw; harvested bone (9090) on
// "eigenknochen.j" is billed once, also beside a bone harvest at the same
// tooth. In the 1988 numbering and with the 2012 supplement alike.
TEST(RegeltabellenFaelle, EinmalProFallNebenJeZahn) {
  struct Fall {
    const char* implantatangaben;
    const char* profil;
    std::vector<TErwartung> erwartet;  // the quantities summed over the position's rows; -1: none
  };
  const Fall faelle[] = {
      {"16=IMPL+\\SILE+$0D36=IMPL+\\NETZ+x", "membran.j", {{"goz_4138", 2}, {"goz_9120", 1}}},
      {"26=IMPL+\\SILE+$0D46=IMPL+\\NETZ+x", "membran.j", {{"goz_4138", 2}, {"goz_9120", 1}}},
      {"11=IMPL+\\NETZ+x$0D26=IMPL+\\SILE+", "membran.j", {{"goz_4138", 2}, {"goz_9120", 1}}},
      {"21=IMPL+\\NETZ+x$0D16=IMPL+\\SILE+", "membran.j", {{"goz_4138", 2}, {"goz_9120", 1}}},
      {"16=IMPL+\\SILE+$0D26=IMPL+\\SILE+", "membran.j", {{"goz_4138", 1}, {"goz_9120", 2}}},
      {"16=IMPL+\\SILE+", "membran.j", {{"goz_4138", 1}}},
      {"16=IMPL+\\SILE+", "", {{"goz_4138", -1}, {"goz_9120", 1}}},
      {"16=IMPL+\\NETZ+x$0D36=IMPL+\\NETZ+x", "", {{"goz_4138", 2}}},
      {"36=IMPL+\\GRAN+1ml", "eigenknochen.j", {{"goz_9090", 1}, {"goz_9100", 1}}},
      {"36=IMPL+\\GRAN+1ml\\SPAN-", "eigenknochen.j", {{"goz_9090", 1}, {"goz_9100", 1}}},
  };
  for (const bool goz2012 : {false, true}) {
    for (const Fall& f : faelle) {
      MotorzustandZuruecksetzen();
      plattform::HeuteSetzen(plattform::Datum{2025, 3, 1});
      BeiGoz2012Setzen(goz2012);
      std::string artdesze;
      Tpositionen positionen, leer;
      Ttextfeld zeilen;
      Tkieferzustand zustand;
      ImplantatPositionenErmitteln("GOZ", "", f.profil, Reihe({}, "."), Reihe({}, "+"), f.implantatangaben, artdesze,
                                   positionen, leer, zeilen, zustand);
      // A position billed in two rows (once and per tooth) counts both.
      for (const TErwartung& e : f.erwartet) {
        int summe = -1;
        for (const Tposition& p : positionen) {
          if (p.gebnr == e.id) summe = std::max(summe, 0) + p.anz;
        }
        EXPECT_EQ(summe, e.anzahl) << f.implantatangaben << " | " << f.profil << (goz2012 ? " | 2012" : "") << ": "
                                   << e.id << " in " << Liste(positionen);
      }
    }
  }
  MotorzustandZuruecksetzen();
  plattform::HeuteZuruecksetzen();
}

}  // namespace
