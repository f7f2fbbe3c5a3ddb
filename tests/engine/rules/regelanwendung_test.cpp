// The entries run over the small base "anw" in tests/fixtures/regeln/anwendung,
// loaded through the file route (three files beside the host program, base
// name "anw."): a crown, a same-kind crown, a bridge, a removable prosthesis
// with a clasp, a repair, a fee-schedule wish and implant wishes.
#include "engine/rules/regelanwendung.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/regelaufloesung.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"

namespace {

constexpr const char* kBasis = "anw.";

class Regelanwendung : public testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen(plattform::Datum{2025, 3, 10});
    plattform::HostOrdnerUmleiten(std::string(PLAVO_FIXTURES) + "/regeln/anwendung");
  }
  void TearDown() override {
    plattform::HostOrdnerUmleiten("");
    plattform::HeuteZuruecksetzen();
  }
};

// A Zahnreihe with the given items at FDI teeth, `leer` elsewhere.
std::string Reihe(std::initializer_list<std::pair<int, const char*>> items, const char* leer) {
  Tplan plan;
  for (const auto& [fdi, text] : items) plan[ZahnZuPosition(fdi)] = text;
  return ZahnreiheVerbinden(plan, leer[0]);
}

// "id|teeth|mode|quantity|appointment|Rang" per position, "faktor" when set.
std::string Darstellung(const Tpositionen& positionen) {
  std::string text;
  for (const auto& p : positionen) {
    if (!text.empty()) text += "\n";
    text += p.gebnr + "|" + p.zahn + "|" + p.pfg + "|" + std::to_string(p.anz) + "|" + p.sitzung + "|" + p.reihe;
    if (!p.faktor.empty()) text += "|*" + p.faktor;
  }
  return text;
}

std::string Zeilen(const Ttextfeld& zeilen) {
  std::string text;
  for (const auto& z : zeilen) text += (text.empty() ? "" : "\n") + z;
  return text;
}

struct Hauptlauf {
  Tpositionen positionen, gleichartig;
  Ttextfeld zeilen, symbole;
  std::string artdesze;
};

Hauptlauf Planen(const std::string& befund, const std::string& rv, const std::string& tp,
                 const Tkieferzustand& zustand = {}) {
  Hauptlauf l;
  l.artdesze = std::string(32, ' ');
  PositionenErmitteln(kBasis, befund, rv, tp, l.artdesze, l.positionen, l.gleichartig, l.zeilen, l.symbole, zustand,
                      TFestzuschuss{});
  return l;
}

TEST_F(Regelanwendung, Krone) {
  const Hauptlauf l = Planen(Reihe({}, "."), Reihe({{16, "K"}}, "+"), Reihe({{16, "K"}}, "+"));
  // "^" in an id is a blank; the multipliers "0" and "1" give no factor; the
  // abutment impression of two appointments is one position of both.
  EXPECT_EQ(Darstellung(l.positionen),
            "bel_102 0|16|Z|1|Labor|500\n"
            "bel_abform|16|3|6|Pr\xE4paration/Eingliederung|300/700\n"
            "bem_20a|16|Z|1|Pr\xE4paration|300\n"
            "goz_009|16|Z|1|Pr\xE4paration|300");
  EXPECT_EQ(Darstellung(l.gleichartig), "");
  EXPECT_EQ(Zeilen(l.zeilen), "16 Krone");
  EXPECT_EQ(Zeilen(l.symbole), "K~K");
  EXPECT_EQ(l.artdesze, "+,+,z,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+");
}

TEST_F(Regelanwendung, GleichartigeKroneMitFaktor) {
  const Hauptlauf l = Planen(Reihe({}, "."), Reihe({{16, "KV"}}, "+"), Reihe({{16, "KM"}}, "+"));
  EXPECT_EQ(Darstellung(l.positionen), "goz_2210|16|Z|1|Pr\xE4paration|300|*3.5");
  EXPECT_EQ(Darstellung(l.gleichartig), "goz_2210|16|Z|1|Pr\xE4paration|300|*3.5");
  EXPECT_EQ(Zeilen(l.zeilen), "16 Gleichartige Krone vollverblendet");
  EXPECT_EQ(l.artdesze, "+,+,g,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+");
}

TEST_F(Regelanwendung, Bruecke) {
  const Hauptlauf l = Planen(Reihe({{14, "f"}}, "."), Reihe({{15, "K"}, {14, "B"}, {13, "K"}}, "+"),
                             Reihe({{15, "K"}, {14, "B"}, {13, "K"}}, "+"));
  EXPECT_EQ(Darstellung(l.positionen),
            "bel_102 0|15,13|Z|2|Labor|500\n"
            "bel_abform|15,13|3|12|Pr\xE4paration/Eingliederung|300/700\n"
            "bel_bgl|14|Z|1|Labor|500\n"
            "bem_20a|15,13|Z|2|Pr\xE4paration|300\n"
            "bem_91|14|<|1|Pr\xE4paration|300\n"
            "goz_009|15,13|Z|2|Pr\xE4paration|300");
  EXPECT_EQ(Zeilen(l.zeilen), "14 Br\xFC" "ckenglied\n15,13 Krone");
}

TEST_F(Regelanwendung, ModellgussprotheseMitKlammerUndLabortext) {
  Tkieferzustand zustand;
  zustand.labor[ZahnZuPosition(37)] = "NEM";
  const Hauptlauf l = Planen(Reihe({{36, "f"}, {35, "f"}}, "."), Reihe({{37, "KH"}, {36, "E"}, {35, "E"}}, "+"),
                             Reihe({{37, "KH"}, {36, "E"}, {35, "E"}}, "+"), zustand);
  EXPECT_EQ(Darstellung(l.positionen),
            "bel_102 0|37|Z|1|Labor|500\n"
            "bel_abform|37|3|6|Pr\xE4paration/Eingliederung|300/700\n"
            "bel_e|36,35|Z|2|Labor|500\n"
            "bel_klammer|37|Z|1|Labor|500\n"
            "bem_20a|37|Z|1|Pr\xE4paration|300\n"
            "bem_96a|UK|K|1|Abformung|300\n"
            "goz_010|37|Z|1|Pr\xE4paration|300\n"
            "mat_alginat|OK,UK|d|2|Abformung|300");
  EXPECT_EQ(Zeilen(l.zeilen), "37 Gegossene Klammer\n37 Krone\n36,35 Modellgussprothese\n37 NEM");
  EXPECT_EQ(Zeilen(l.symbole), "H~H\nK~K\nE~E\n");
  EXPECT_EQ(l.artdesze, "+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,z,z,z,+,+,+,+,+,+,+,+,+,+,+,+");
}

TEST_F(Regelanwendung, UnbekannteBasisGibtNichts) {
  Hauptlauf l;
  l.positionen.push_back(Tposition{});
  l.zeilen.push_back("alt");
  l.artdesze = std::string(32, ' ');
  PositionenErmitteln("nix", Reihe({}, "."), Reihe({{16, "K"}}, "+"), Reihe({{16, "K"}}, "+"), l.artdesze,
                      l.positionen, l.gleichartig, l.zeilen, l.symbole, Tkieferzustand{}, TFestzuschuss{});
  EXPECT_TRUE(l.positionen.empty());
  EXPECT_TRUE(l.gleichartig.empty());
  // No element of the base is named: no line carries a label.
  for (const auto& z : l.zeilen) EXPECT_EQ(z.back(), ' ') << z;
}

TEST_F(Regelanwendung, UnzulaessigerBasisnameWirdGemeldet) {
  Hauptlauf l;
  l.artdesze = std::string(32, ' ');
  Ttextfeld meldungen;
  PositionenErmitteln("../kzv", Reihe({}, "."), Reihe({{16, "K"}}, "+"), Reihe({{16, "K"}}, "+"), l.artdesze,
                      l.positionen, l.gleichartig, l.zeilen, l.symbole, Tkieferzustand{}, TFestzuschuss{}, &meldungen);
  EXPECT_TRUE(l.positionen.empty());
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_NE(meldungen[0].find("../kzv"), std::string::npos) << meldungen[0];
}

TEST_F(Regelanwendung, Reparatur) {
  Tplanungselemente elemente;
  elemente.Eintragen(ZahnZuPosition(46), "rb");
  Tplan befund, verblendung, rv, tp, artdesze;
  for (int p = 1; p <= 32; ++p) {
    rv[p] = "+";
    tp[p] = "+";
    artdesze[p] = "+";
  }
  tp[ZahnZuPosition(46)] = "K";
  Tpositionen positionen{Tposition{}};
  Ttextfeld zeilen{"alt"};
  ReparaturPositionenErmitteln(kBasis, elemente, positionen, zeilen, befund, verblendung, Tplan{}, rv, tp, artdesze,
                               false);
  EXPECT_EQ(Darstellung(positionen), "bel_rep|46|Z|1|Reparatur|300\nbem_100a||F|1|Reparatur|300");
  EXPECT_EQ(Zeilen(zeilen), "46 Bruchreparatur");
  // The repaired crown without care is work without standard care.
  EXPECT_EQ(ZahnreiheVerbinden(artdesze, '+'), "+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,+,p,+,+");
}

TEST_F(Regelanwendung, GozWuensche) {
  struct Fall {
    const char* wuensche;
    const char* positionen;
    const char* zeilen;
  };
  const Fall faelle[] = {
      // "~" is read as "_"; the first three wishes are planned.
      {"goz~2200\\x\\a\\b", "goz_2200|11|Z|1|Behandlung|300", "11 \n11 Krone nach Wunsch"},
      {"x\\a\\b\\goz_2200", "", "11 "},
  };
  for (const auto& f : faelle) {
    std::string artdesze;
    Tpositionen positionen, leer{Tposition{}};
    Ttextfeld zeilen{"alt"};
    GozPositionenErmitteln(kBasis, "", "", Reihe({}, "."), Reihe({{11, f.wuensche}}, "+"), artdesze, positionen,
                           leer, zeilen);
    EXPECT_EQ(Darstellung(positionen), f.positionen) << f.wuensche;
    EXPECT_EQ(Zeilen(zeilen), f.zeilen) << f.wuensche;
    EXPECT_EQ(artdesze, ".,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.,.") << f.wuensche;
    EXPECT_TRUE(leer.empty()) << f.wuensche;
  }
}

TEST_F(Regelanwendung, Implantatwuensche) {
  std::string artdesze;
  Tpositionen positionen, leer;
  Ttextfeld zeilen;
  Tkieferzustand zustand;
  ImplantatPositionenErmitteln(kBasis, "", "", Reihe({}, "."), Reihe({}, "+"),
                               "16=IMPL+Typ A\\GRAN+1ml$0d15 = GRAN+0,5ml\\HAUT+\rZZ=0", artdesze, positionen, leer,
                               zeilen, zustand);
  EXPECT_EQ(Darstellung(positionen), "goz_9010|16|Z|1|Implantation|300\ngoz_9090||F|1|Implantation|300");
  EXPECT_EQ(Zeilen(zeilen), "15 \n16 Implantat\n16,15 Knochenersatzmaterial");
  EXPECT_EQ(zustand.impl[ZahnZuPosition(16)], "Typ A");
  EXPECT_EQ(zustand.gran[ZahnZuPosition(15)], "0,5ml");
  EXPECT_EQ(zustand.haut[ZahnZuPosition(15)], "+");
  EXPECT_FALSE(zustand.zweizeitig);
}

TEST_F(Regelanwendung, ZweizeitigOhneImplantat) {
  struct Fall {
    const char* angaben;
    bool zweizeitig;
  };
  const Fall faelle[] = {
      {"ZZ=1$0D16=IMPL+x", true},
      {"ZZ=0$0D16=IMPL+x", false},
      {"ZZ=0$0D16=GRAN+x", true},
      {"16=IMPL+", true},  // a wish without implant type names no implant
  };
  for (const auto& f : faelle) {
    std::string artdesze;
    Tpositionen positionen, leer;
    Ttextfeld zeilen;
    Tkieferzustand zustand;
    ImplantatPositionenErmitteln(kBasis, "", "", "", "", f.angaben, artdesze, positionen, leer, zeilen, zustand);
    EXPECT_EQ(zustand.zweizeitig, f.zweizeitig) << f.angaben;
  }
}

TEST_F(Regelanwendung, AeussererSinusliftReichtUeberDieMolaren) {
  std::string artdesze;
  Tpositionen positionen, leer;
  Ttextfeld zeilen;
  Tkieferzustand zustand;
  ImplantatPositionenErmitteln(kBasis, "", "", "", "", "17=SILE+", artdesze, positionen, leer, zeilen, zustand);
  std::string markiert;
  for (int p = 1; p <= 32; ++p) {
    if (!zustand.sile[p].empty()) markiert += std::to_string(PositionZuZahn(Position(p))) + " ";
  }
  EXPECT_EQ(markiert, "17 16 15 14 ");
}

// A result grid of rows "id|teeth|quantity|mode|Rang|appointment|trace".
Tgitter Ergebnisgitter(std::initializer_list<std::array<const char*, 7>> zeilen) {
  Tgitter g;
  g.Size(ergebnisspalte::kAnzahlSpalten, 0);
  for (const auto& z : zeilen) {
    g.AddRow();
    const int r = g.rowcount() - 1;
    g.cells[ergebnisspalte::kZiel][r] = z[0];
    g.cells[ergebnisspalte::kZaehne][r] = z[1];
    g.cells[ergebnisspalte::kAnzahl][r] = z[2];
    g.cells[ergebnisspalte::kModus][r] = z[3];
    g.cells[ergebnisspalte::kRang][r] = z[4];
    g.cells[ergebnisspalte::kSitzung][r] = z[5];
    g.cells[ergebnisspalte::kSpur][r] = z[6];
  }
  return g;
}

std::string Gitterdarstellung(const Tgitter& g) {
  std::string text;
  for (int r = 0; r < g.rowcount(); ++r) {
    if (!text.empty()) text += "\n";
    for (const int s : {ergebnisspalte::kZiel, ergebnisspalte::kZaehne, ergebnisspalte::kAnzahl,
                        ergebnisspalte::kModus, ergebnisspalte::kRang, ergebnisspalte::kSitzung,
                        ergebnisspalte::kSpur}) {
      text += g.cells[s][r] + (s == ergebnisspalte::kSpur ? "" : "|");
    }
  }
  return text;
}

TEST(PositionenZusammenfassen, GleichePositionen) {
  struct Fall {
    const char* name;
    Tgitter gitter;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"Rang und Sitzung beider",
       Ergebnisgitter({{"bel_1", "11", "1", "Z", "500", "Labor", "a"}, {"bel_1", "12", "1", "Z", "300", "Prep", "b"}}),
       "bel_1|12,11|2|Z|500/300|Labor/Prep|a/b"},
      {"Rang oben leer",
       Ergebnisgitter({{"x_1", "11", "1", "Z", "", "", "a"}, {"x_1", "21", "1", "Z", "700", "Ein", "b"}}),
       "x_1|11,21|2|Z|700|Ein|a/b"},
      {"zweimal < wird neu gezaehlt",
       Ergebnisgitter({{"bem_91", "11", "1", "<", "300", "P", "a"}, {"bem_91", "21", "1", "<", "300", "P", "b"}}),
       "bem_91|11,21|1|<|300|P|a/b"},
      {"verschiedene Modi werden addiert",
       Ergebnisgitter({{"goz_1", "11", "1", "Z", "300", "P", "a"}, {"GOZ_1", "12", "2", "3", "300", "P", "b"}}),
       "goz_1|12,11|3|Z 3|300|P|a/b"},
      {"Material bleibt getrennt",
       Ergebnisgitter({{"mat_alginat", "OK,UK", "1", "d", "300", "P", "a"},
                       {"mat_alginat", "OK,UK", "1", "d", "300", "P", "b"}}),
       "mat_alginat|OK,UK|1|d|300|P|a\nmat_alginat|OK,UK|1|d|300|P|b"},
      {"Modus in Klammern bei einer Zeile", Ergebnisgitter({{"bel_2(Z905)", "11,12", "1", "Z", "300", "P", "a"}}),
       "bel_2(Z905)|11,12|1|Z|300|P|a"},
      {"Modus in Klammern bei zwei Zeilen",
       Ergebnisgitter({{"bel_2(Z905)", "11,12", "1", "Z", "300", "P", "a"}, {"bel_3", "11", "1", "Z", "300", "P", "b"}}),
       "bel_2|11,12|6|3|300|P|a\nbel_3|11|1|Z|300|P|b"},
      {"Modus in Klammern mit Menge 0",
       Ergebnisgitter({{"bel_4(0)", "11", "1", "Z", "300", "P", "a"}, {"bel_5", "11", "1", "Z", "300", "P", "b"}}),
       "bel_5|11|1|Z|300|P|b"},
  };
  for (const auto& f : faelle) {
    Tgitter g = f.gitter;
    PositionenZusammenfassen(g);
    EXPECT_EQ(Gitterdarstellung(g), f.erwartet) << f.name;
  }
}

// A fee counted per appointment and region ("<") is joined over every id of
// the fee list that bills it: GOZ 2030 as adhesive technique ("goz_203ad"),
// as special measures when preparing ("goz_203ze") or any other of its
// services is one 2030 per appointment and jaw half or front region. The
// date key (column 0) tells the appointments apart. Rows of another mode,
// of another fee or of the same number at another single fee stay apart.
TEST(PositionenZusammenfassen, GleicheGebuehrUeberAlleKuerzel) {
  struct Zeile {
    const char* datum;
    const char* id;
    const char* zaehne;
    const char* modus;
    const char* rang;
    const char* sitzung;
  };
  struct Fall {
    const char* name;
    std::vector<Zeile> zeilen;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"2030 adhaesiv und beim Praeparieren am selben Zahn",
       {{"1", "goz_203ze", "22", "<", "100", "Abnahme"}, {"1", "goz_203ad", "22", "<", "100", "Abnahme"}},
       "goz_203ad|22|1|<|100|Abnahme"},
      {"2030 in beiden Kieferhaelften",
       {{"1", "goz_203ad", "14", "<", "100", "Abnahme"}, {"1", "goz_203ze", "24", "<", "100", "Abnahme"}},
       "goz_203ad|14,24|2|<|100|Abnahme"},
      {"2030 im Frontzahnbereich mit drei Kuerzeln",
       {{"1", "goz_203s", "12", "<", "100", "Abnahme"},
        {"1", "goz_203ze", "11", "<", "100", "Abnahme"},
        {"1", "goz_203ad", "21", "<", "100", "Abnahme"}},
       "goz_203ad|12-21|1|<|100|Abnahme"},
      {"2030 in zwei Sitzungen",
       {{"1", "goz_203ze", "22", "<", "100", "Abnahme"}, {"2", "goz_203ad", "22", "<", "700", "Eingliederung"}},
       "goz_203ad|22|2|<|700/100|Eingliederung/Abnahme"},
      {"anderer Modus bleibt getrennt",
       {{"1", "goz_203ze", "22", "<", "100", "Abnahme"}, {"1", "goz_203ad", "22", "Z", "100", "Abnahme"}},
       "goz_203ad|22|1|Z|100|Abnahme\ngoz_203ze|22|1|<|100|Abnahme"},
      {"gleiche Nummer, anderer Satz",
       {{"1", "goz_9100", "14", "<", "300", "OP"}, {"1", "goz_9100/2", "15", "<", "300", "OP"}},
       "goz_9100|14|1|<|300|OP\ngoz_9100/2|15|1|<|300|OP"},
      {"BEMA bleibt bei seinem Kuerzel",
       {{"1", "bem_bmf", "22", "<", "100", "Abnahme"}, {"1", "goz_203ad", "22", "<", "100", "Abnahme"}},
       "bem_bmf|22|1|<|100|Abnahme\ngoz_203ad|22|1|<|100|Abnahme"},
  };
  for (const Fall& f : faelle) {
    MotorzustandZuruecksetzen();
    Tgitter g;
    g.Size(ergebnisspalte::kAnzahlSpalten, 0);
    for (const Zeile& z : f.zeilen) {
      g.AddRow();
      const int r = g.rowcount() - 1;
      g.cells[ergebnisspalte::kDatum][r] = z.datum;
      g.cells[ergebnisspalte::kZiel][r] = z.id;
      g.cells[ergebnisspalte::kZaehne][r] = z.zaehne;
      g.cells[ergebnisspalte::kAnzahl][r] = "1";
      g.cells[ergebnisspalte::kModus][r] = z.modus;
      g.cells[ergebnisspalte::kRang][r] = z.rang;
      g.cells[ergebnisspalte::kSitzung][r] = z.sitzung;
    }
    PositionenZusammenfassen(g);
    std::string text;
    for (int r = 0; r < g.rowcount(); ++r) {
      if (!text.empty()) text += "\n";
      for (const int s : {ergebnisspalte::kZiel, ergebnisspalte::kZaehne, ergebnisspalte::kAnzahl,
                          ergebnisspalte::kModus, ergebnisspalte::kRang}) {
        text += g.cells[s][r] + "|";
      }
      text += g.cells[ergebnisspalte::kSitzung][r];
    }
    EXPECT_EQ(text, f.erwartet) << f.name;
  }
}

TEST(ElementlisteZusammenfassen, GleicheBezeichnung) {
  Tgitter g;
  g.Size(3, 0);
  for (const auto& [zahn, label, symbol] : {std::tuple{"11", "Krone", "K~K"}, std::tuple{"21", "Br\xFC" "ckenglied", "B~B"},
                                             std::tuple{"22", "krone", "K~K"}}) {
    g.AddRow();
    g.cells[0][g.rowcount() - 1] = zahn;
    g.cells[1][g.rowcount() - 1] = label;
    g.cells[2][g.rowcount() - 1] = symbol;
  }
  ElementlisteZusammenfassen(g);
  ASSERT_EQ(g.rowcount(), 2);
  EXPECT_EQ(g.cells[0][0] + " " + g.cells[1][0], "21 Br\xFC" "ckenglied");
  EXPECT_EQ(g.cells[0][1] + " " + g.cells[2][1], "11,22 K~K");
}

TEST(Planungselemente, DreiPlaetzeDannUeberlauf) {
  Tplanungselemente e;
  for (const char* item : {"a", "b", "c", "d", "e"}) e.Eintragen(5, item);
  EXPECT_EQ(e[5].nr, 6);
  EXPECT_EQ(e[5].plan[0] + e[5].plan[1] + e[5].plan[2], "abc");
  EXPECT_EQ(e[5].ueberlauf, (std::vector<std::string>{"d", "e"}));
  EXPECT_THROW(e[33], std::out_of_range);
}

}  // namespace
