// Crowns and bridges in the findings, asked through the rule evaluator.
#include "engine/rules/befundkronen.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/rules/kieferbild.h"

namespace {

constexpr const char* kLeer = ". . . . . . . . . . . . . . . .";

struct Fall {
  const char* bedingung;
  const char* zahn;
  std::function<Kieferbild()> bild;
  const char* erwartet;
};

void AllePruefen(const std::vector<Fall>& faelle) {
  for (const Fall& f : faelle) {
    Kieferbild b = f.bild();
    EXPECT_EQ(Fragen(f.bedingung, f.zahn, b.kiefer).ergebnis, f.erwartet) << f.bedingung << " for " << f.zahn;
  }
}

// Findings of the upper and the lower jaw; every finding gets a standard care.
std::function<Kieferbild()> Befunde(const char* oben, const char* unten = kLeer) {
  return [=] {
    Kieferbild b;
    b.Befund(Kiefer::OK, oben).Befund(Kiefer::UK, unten);
    for (int p = 1; p <= 32; ++p) {
      if (!b.kiefer.befu[p].empty()) b.kiefer.rv[p] = "K";
    }
    return b;
  };
}

// The same findings, every one set again with its bridge by a repair (the
// lab list's mark): crowns beyond an anchor are splinted to the bridge.
std::function<Kieferbild()> Verbunden(const char* oben, const char* unten = kLeer) {
  return [=] {
    Kieferbild b = Befunde(oben, unten)();
    for (int p = 1; p <= 32; ++p) {
      if (!b.kiefer.befu[p].empty()) b.kiefer.labor[p] = std::string(kMitDerBrueckeImLabor);
    }
    return b;
  };
}

std::function<Kieferbild()> Plan(const char* oben, const char* unten = kLeer) {
  return [=] {
    Kieferbild b;
    b.Plan(Kiefer::OK, oben).Plan(Kiefer::UK, unten);
    return b;
  };
}

TEST(Befundkronen, JederNameAntwortetUeberDieAuswertung) {
  AllePruefen({
      {"IstEinzelkroneImBefund", "15", Befunde(". . . k . . . . . . . . . . . ."), "ja"},
      {"IstEinzelkroneImBefundGOZ", "15", Befunde(". . . k . . . . . . . . . . . ."), "ja"},
      {"BeiMehrspannigerBr\xFC" "cke", "14", Befunde(". . . k b k b k . . . . . . . ."), "ja"},
      {"HatMehrAlsZweiAnker", "14", Befunde(". . . k b k b k . . . . . . . ."), "ja"},
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "14", Befunde(". . . k b k . . . . . . . . . ."), "ja"},
      {"Kasseneinzelkrone", "14", Plan(". . . k B K . . . . . . . . . ."), "ja"},
  });
}

TEST(Befundkronen, Einzelkrone) {
  AllePruefen({
      // k b k at 13 12 11.
      {"IstEinzelkroneImBefund", "13", Befunde(". . . . . k b k . . . . . . . ."), "nein"},
      {"IstEinzelkroneImBefund", "11", Befunde(". . . . . k b k . . . . . . . ."), "nein"},
      {"IstEinzelkroneImBefund", "12", Befunde(". . . . . k b k . . . . . . . ."), "nein"},
      {"IstEinzelkroneImBefund", "15", Befunde(". . . k . . . . . . . . . . . ."), "ja"},
      // A closed gap between crown and pontic.
      {"IstEinzelkroneImBefund", "15", Befunde(". . . k )( b k . . . . . . . . ."), "nein"},
      {"IstEinzelkroneImBefundGOZ", "15", Befunde(". . . k )( b k . . . . . . . . ."), "nein"},
      // Free-end bridge b k k at 13 12 11.
      {"IstEinzelkroneImBefund", "11", Befunde(". . . . . b k k . . . . . . . ."), "nein"},
      {"IstEinzelkroneImBefundGOZ", "11", Befunde(". . . . . b k k . . . . . . . ."), "ja"},
      {"IstEinzelkroneImBefund", "11", Befunde(". . . . k b k k . . . . . . . ."), "ja"},  // no free end
      // Free end to the right in the lower jaw: k k b at 41 42 43.
      {"IstEinzelkroneImBefund", "41", Befunde(kLeer, ". . . . . . . . k k b . . . . ."), "nein"},
      {"IstEinzelkroneImBefundGOZ", "41", Befunde(kLeer, ". . . . . . . . k k b . . . . ."), "ja"},
      // Jaw ends: 28 and 38 are no neighbours.
      {"IstEinzelkroneImBefund", "28", Befunde(". . . . . . . . . . . . . . . k", "b . . . . . . . . . . . . . . ."), "ja"},
      {"IstEinzelkroneImBefund", "38", Befunde(". . . . . . . . . . . . . . . b", "k . . . . . . . . . . . . . . ."), "ja"},
      {"IstEinzelkroneImBefund", "48", Befunde(kLeer, ". . . . . . . . . . . . . . b k"), "nein"},
      {"IstEinzelkroneImBefund", "OK,UK", Befunde("k . . . . . . . . . . . . . . ."), "nein"},
  });
}

// The crowns are counted per bridge, the jaw's last positions included: a
// crown at 18, 28, 38 or 48 is one like any other, and two bridges whose
// anchor crowns stand side by side keep their own two anchors each. A crown
// beyond an anchor counts when set again with the bridge.
TEST(Befundkronen, AnkerJeBrueckeBisZumKieferende) {
  // 45 k 46 k 47 b 48 k; 18 k 17 k 16 b 15 k; 38 k 37 b 36 k.
  constexpr const char* kBis48 = ". . . . . . . . . . . . k k b k";
  constexpr const char* kAb18 = "k k b k . . . . . . . . . . . .";
  constexpr const char* kAb38 = "k b k . . . . . . . . . . . . .";
  // The bridges 42-44 and 45-47; the same with a third anchor at 48.
  constexpr const char* kZweiBruecken = ". . . . . . . . . k b k k b k .";
  constexpr const char* kZweiBrueckenMit48 = ". . . . . . . . . k b k k b k k";
  struct Gruppe {
    const char* oben;
    const char* unten;
    std::vector<const char*> zaehne;
    const char* erwartet;
  };
  const Gruppe gruppen[] = {
      {kLeer, kBis48, {"48", "47", "46", "45"}, "ja"},
      {kAb18, kLeer, {"18", "17", "16", "15"}, "ja"},
      {kLeer, kAb38, {"38", "37", "36"}, "nein"},
      {kLeer, kZweiBruecken, {"42", "43", "44", "45", "46", "47"}, "nein"},
      {kLeer, kZweiBrueckenMit48, {"45", "46", "47", "48"}, "ja"},
      {kLeer, kZweiBrueckenMit48, {"42", "43", "44"}, "nein"},
      // A crown that belongs to no bridge.
      {kLeer, ". . . . . . . k . . . . . . . .", {"31"}, "nein"},
  };
  std::vector<Fall> faelle;
  for (const Gruppe& g : gruppen) {
    for (const char* zahn : g.zaehne) {
      faelle.push_back({"HatMehrAlsZweiAnker", zahn, Verbunden(g.oben, g.unten), g.erwartet});
      // Not set again with the bridge, the crown beyond its anchor is none
      // of its: every bridge here has two anchors of its own.
      faelle.push_back({"HatMehrAlsZweiAnker", zahn, Befunde(g.oben, g.unten), "nein"});
    }
  }
  AllePruefen(faelle);
}

TEST(Befundkronen, MehrspannigUndAnker) {
  AllePruefen({
      {"BeiMehrspannigerBr\xFC" "cke", "14", Befunde(". . . k b k b k . . . . . . . ."), "ja"},
      {"BeiMehrspannigerBr\xFC" "cke", "12", Befunde(". . . k b k b k . . . . . . . ."), "ja"},
      {"BeiMehrspannigerBr\xFC" "cke", "13", Befunde(". . . k b k b k . . . . . . . ."), "ja"},
      {"BeiMehrspannigerBr\xFC" "cke", "15", Befunde(". . . k b k b k . . . . . . . ."), "nein"},
      {"BeiMehrspannigerBr\xFC" "cke", "14", Befunde(". . . k b b k . . . . . . . . ."), "nein"},
      {"BeiMehrspannigerBr\xFC" "cke", "45", Befunde(kLeer, ". . . . . . . . . . . k b k b k"), "ja"},
      // k b k at 15 14 13: two anchors; k b k b k at 15 to 11: three.
      {"HatMehrAlsZweiAnker", "15", Befunde(". . . k b k . . . . . . . . . ."), "nein"},
      {"HatMehrAlsZweiAnker", "14", Befunde(". . . k b k . . . . . . . . . ."), "nein"},
      {"HatMehrAlsZweiAnker", "13", Befunde(". . . k b k . . . . . . . . . ."), "nein"},
      {"HatMehrAlsZweiAnker", "15", Befunde(". . . k b k b k . . . . . . . ."), "ja"},
      {"HatMehrAlsZweiAnker", "14", Befunde(". . . k b k b k . . . . . . . ."), "ja"},
      {"HatMehrAlsZweiAnker", "11", Befunde(". . . k b k b k . . . . . . . ."), "ja"},
      {"HatMehrAlsZweiAnker", "21", Befunde(". . . k b k b k . . . . . . . ."), "nein"},
      // A pontic at a bridge's free end set again with it counts without a
      // standard care of its own: the bridge 18-13 has three crowns at 18 too.
      {"HatMehrAlsZweiAnker", "18",
       [] {
         Kieferbild b = Verbunden("b k b k b k . . . . . . . . . .")();
         b.kiefer.rv[1] = "";
         return b;
       },
       "ja"},
      {"HatMehrAlsZweiAnker", "18",
       [] {
         Kieferbild b = Befunde("b k b k b k . . . . . . . . . .")();
         b.kiefer.rv[1] = "";
         return b;
       },
       "nein"},
      // Without a standard-care entry a finding does not count.
      {"HatMehrAlsZweiAnker", "14",
       [] {
         Kieferbild b = Befunde(". . . k b k b k . . . . . . . .")();
         b.kiefer.rv[8] = "";
         return b;
       },
       "nein"},
  });
}

// A row of crowns set again with the bridge joins it on either side of its
// pontics: k b k k and k k b k both have three crowns, in either half of a
// jaw, and every tooth of the bridge answers alike; the same crowns merely
// standing beside an anchor join no bridge.
TEST(Befundkronen, GeschienteKronenNurMitDerBruecke) {
  struct Reihe {
    const char* zahn;
    const char* oben;
    const char* unten;
    const char* verbunden;
  };
  const Reihe reihen[] = {
      {"14", ". . . k b k k . . . . . . . . .", kLeer, "ja"},
      {"14", ". . . k k b k . . . . . . . . .", kLeer, "ja"},
      {"15", ". . . k k b k . . . . . . . . .", kLeer, "ja"},
      {"12", ". . . k k b k . . . . . . . . .", kLeer, "ja"},
      {"23", ". . . . . . . . . . k k b k . .", kLeer, "ja"},
      {"26", ". . . . . . . . . . k b k k . .", kLeer, "ja"},
      {"43", kLeer, ". . . . . . . . . . k k b k . .", "ja"},
      {"33", kLeer, ". . k b k k . . . . . . . . . .", "ja"},
      {"44", kLeer, ". . . . . . . . . . . k b k . .", "nein"},
      {"22", ". . . . . . . . . k k k b k . .", kLeer, "ja"},
  };
  std::vector<Fall> faelle;
  for (const Reihe& r : reihen) {
    faelle.push_back({"HatMehrAlsZweiAnker", r.zahn, Verbunden(r.oben, r.unten), r.verbunden});
    faelle.push_back({"HatMehrAlsZweiAnker", r.zahn, Befunde(r.oben, r.unten), "nein"});
  }
  AllePruefen(faelle);
}

TEST(Befundkronen, Ausdehnung) {
  struct {
    const char* t;  // 32 letters
    int x;
    int anfang, ende;
  } faelle[] = {
      {"...BbB..........................", 5, 4, 6},
      {"...BbB..........................", 4, 4, 6},
      {"...BbB..........................", 6, 4, 6},
      {"..kbbB..........................", 4, 4, 6},  // open on the left
      {"...bbBk.........................", 4, 4, 7},  // open on the left: a crown on the right
      {"...Bbb.k........................", 5, 4, 6},  // open on the right
      {"..kBbb..........................", 5, 3, 6},  // open on the right: a crown on the left
      {"...Bbbk.........................", 4, 4, 6},
      {"..kk............................", 3, 0, 0},
      // Runs that reach a jaw's end stop there.
      {"bbB.............................", 1, 1, 3},
      {"..............Bb................", 16, 15, 16},
      {"..............Bbbb..............", 16, 15, 16},
      {"...............bbbB.............", 17, 17, 19},
      {"...............bbbB.............", 19, 17, 19},
      {"............................Bbbb", 31, 29, 32},
  };
  for (const auto& f : faelle) {
    const int lo = f.x <= 16 ? 1 : 17;
    int anfang = -1, ende = -1;
    BrueckenAusdehnung(f.t, f.x, lo, lo + 15, anfang, ende);
    EXPECT_EQ(anfang, f.anfang) << f.t << " at " << f.x;
    EXPECT_EQ(ende, f.ende) << f.t << " at " << f.x;
  }
}

TEST(Befundkronen, NurImVerblendbereichVerblendet) {
  const auto verblendet = [](const char* oben, const char* unten, std::initializer_list<int> positionen) {
    return [=] {
      Kieferbild b = Befunde(oben, unten)();
      for (int p : positionen) b.kiefer.verblendung[p] = "V";
      return b;
    };
  };
  AllePruefen({
      // Without a bridge: the veneering zone of the tooth.
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "15", Befunde(kLeer), "ja"},
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "16", Befunde(kLeer), "nein"},
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "16", Befunde(". . k . . . . . . . . . . . . ."), "nein"},
      // k b k at 16 15 14: the crown at 16 lies outside the zone.
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "14",
       verblendet(". . k b k . . . . . . . . . . .", kLeer, {3, 4, 5}), "nein"},
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "14",
       verblendet(". . k b k . . . . . . . . . . .", kLeer, {4, 5}), "ja"},
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "16",
       verblendet(". . k b k . . . . . . . . . . .", kLeer, {4, 5}), "ja"},
      // Lower jaw: k b k at 44 45 46, veneered throughout.
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "45",
       verblendet(kLeer, ". . . . . . . . . . . k b k . .", {28, 29, 30}), "nein"},
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "44",
       verblendet(kLeer, ". . . . . . . . . . . k b k . .", {28}), "ja"},
      // A pontic run at the start of the lower jaw (b b k at 38 37 36) covers
      // 38 to 36, not the upper jaw's 28.
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "37",
       verblendet(". . . . . . . . . . . . . . . k", "b b k . . . . . . . . . . . . .", {16}), "ja"},
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "37",
       verblendet(kLeer, "b b k . . . . . . . . . . . . .", {18}), "nein"},
      // A pontic run at the start of the upper jaw (b b k at 18 17 16) is a
      // bridge from 18 on: nothing veneered, so yes, although 17 itself lies
      // outside the zone.
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "17",
       verblendet("b b k . . . . . . . . . . . . .", kLeer, {}), "ja"},
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "17",
       verblendet("b b k . . . . . . . . . . . . .", kLeer, {3}), "nein"},
      // A pontic run at the end of the upper jaw (k b b at 26 27 28) does not
      // reach the lower jaw's 38.
      {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", "27",
       verblendet(". . . . . . . . . . . . . k b b", "k . . . . . . . . . . . . . . .", {17}), "ja"},
  });
}

TEST(Befundkronen, Kasseneinzelkrone) {
  AllePruefen({
      {"Kasseneinzelkrone", "14", Plan(". . . k B K . . . . . . . . . ."), "ja"},
      {"Kasseneinzelkrone", "14", Plan(". . . K B K . . . . . . . . . ."), "nein"},
      {"Kasseneinzelkrone", "14", Plan(". . . K . K . . . . . . . . . ."), "nein"},
      {"Kasseneinzelkrone", "14", Plan(". . . K . . . . . . . . . . . ."), "ja"},
      {"Kasseneinzelkrone", "14", Plan(". . . T . . . . . . . . . . . ."), "nein"},
      {"Kasseneinzelkrone", "14", Plan("B B t . . K . . . . . . . . . ."), "ja"},
      {"Kasseneinzelkrone", "14", Plan(". . . K . . . . . . . . . . B t"), "ja"},
      {"Kasseneinzelkrone", "14", Plan("B B K . . . . . . . . . . . . ."), "nein"},
      {"Kasseneinzelkrone", "14", Plan(kLeer, ". . . K B K . . . . . . . . . ."), "ja"},
      {"Kasseneinzelkrone", "34", Plan(kLeer, ". . . K B K . . . . . . . . . ."), "nein"},
  });
  std::string b = "..tBBK.bB.......";
  PrivatbrueckenAbsetzen(b);
  EXPECT_EQ(b, "..tbbK.bB.......");
}

}  // namespace
