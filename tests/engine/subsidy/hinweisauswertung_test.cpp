// Cleaning of the per-jaw hint lists and the subsidy drop. Every test resets
// the engine state (mode text) and sets the clock.
#include "engine/subsidy/hinweisauswertung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/typen.h"
#include "platform/kollation.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/zahnreihen.h"
#include "tests/engine/subsidy/beidemodi.h"

namespace {

using zahnreihen::kPlus;
using zahnreihen::Zahnreihe;

Hinweisliste Liste(const std::vector<std::string>& schluessel) {
  Hinweisliste l;
  for (const std::string& s : schluessel) l.Hinzufuegen(s);
  return l;
}

std::string Text(const Hinweisliste& l) {
  std::string t;
  for (const std::string& z : l) t += (t.empty() ? "" : " ") + ("[" + z + "]");
  return t;
}

class Hinweisauswertung : public AmStichtag {};

TEST_F(Hinweisauswertung, PraefixEintragSuchen) {
  const Hinweisliste l = Liste({"nix32|13,23", "3.1", "teleskope", "Tele2"});
  struct Fall {
    const char* text;
    const char* zeile;  // the line found; nullptr: none
  };
  const Fall faelle[] = {{"nix32", "nix32|13,23"}, {"NIX32|", "nix32|13,23"}, {"tele", "Tele2"},
                         {"teleskope", "teleskope"}, {"3.", "3.1"},          {"nix33", nullptr},
                         {"", "3.1"}};
  for (const Fall& f : faelle) {
    int index = 99;
    const bool gefunden = PraefixEintragSuchen(l, f.text, index);
    EXPECT_EQ(gefunden, f.zeile != nullptr) << f.text;
    if (f.zeile) {
      EXPECT_EQ(l.Zeile(index), f.zeile) << f.text;
      // The first line in list order that begins with the text.
      for (int i = 0; i < index; ++i) EXPECT_FALSE(plattform::BeginntMitOhneFall(l.Zeile(i), f.text)) << f.text;
    } else {
      EXPECT_EQ(index, -1) << f.text;
    }
  }
  int index = 5;
  EXPECT_FALSE(PraefixEintragSuchen(Hinweisliste{}, "", index));
  EXPECT_EQ(index, -1);
}

TEST_F(Hinweisauswertung, HinweisEntfernen) {
  struct Fall {
    std::vector<std::string> liste;
    const char* schluessel;
    std::vector<std::string> danach;
    std::vector<std::string> exaktDanach;
  };
  const Fall faelle[] = {
      // The equal line goes first, before any line it begins.
      {{"tele2", "teleskope", "teleskopex"}, "teleskope", {"tele2", "teleskopex"}, {"tele2", "teleskopex"}},
      // Without an equal line, the first that begins with the key.
      {{"keintele|13", "keintele|24"}, "keintele|", {"keintele|24"}, {"keintele|13", "keintele|24"}},
      {{"keintele|13"}, "KEINTELE|", {}, {"keintele|13"}},
      {{"Mogu5"}, "mogu5", {}, {}},
      {{"mogu3"}, "mogu5", {"mogu3"}, {"mogu3"}},
      {{}, "mogu5", {}, {}},
  };
  for (const Fall& f : faelle) {
    Hinweisliste l = Liste(f.liste);
    HinweisEntfernen(l, f.schluessel);
    EXPECT_EQ(Text(l), Text(Liste(f.danach))) << f.schluessel << " from " << Text(Liste(f.liste));
    Hinweisliste e = Liste(f.liste);
    HinweisEntfernenExakt(e, f.schluessel);
    EXPECT_EQ(Text(e), Text(Liste(f.exaktDanach))) << f.schluessel << " exactly from " << Text(Liste(f.liste));
  }
}

// One cleaning of the upper jaw's list: the upper rows of standard care and
// therapy (the lower jaw has none), the incoming drop flag, the A1 flag and
// the date; the list and the two flags afterwards.
struct Fall {
  std::vector<std::string> liste;
  const char* plan;
  const char* therapie;
  bool verwerfenVorher;
  bool regelA1;
  plattform::Datum heute;
  std::vector<std::string> danach;
  bool verwerfen;
  bool a2;
};

constexpr plattform::Datum k2024{2024, 3, 15};
constexpr plattform::Datum k2009{2009, 12, 31};
// Standard care with a telescope at 13, replacements at 15 and 25 and a
// pontic at 22, with a therapy at each of them.
constexpr const char* kPlanVoll = "+ + E + + TV + + + B + + + E + +";
constexpr const char* kTherapieVoll = "+ + E + + TV + + + BV + + + E + +";

void Pruefen(const Fall& f) {
  plattform::HeuteSetzen(f.heute);
  Hinweisliste l = Liste(f.liste);
  const Verwerfung v = FestzuschussHinweiseAuswerten(l, f.verwerfenVorher, f.regelA1, true, Zahnreihe(f.plan, kPlus),
                                                     Zahnreihe(f.therapie, kPlus));
  const std::string fall = Text(Liste(f.liste)) + " plan " + f.plan + " therapy " + f.therapie;
  EXPECT_EQ(Text(l), Text(Liste(f.danach))) << fall;
  EXPECT_EQ(v.verwerfen, f.verwerfen) << fall;
  EXPECT_EQ(v.a2, f.a2) << fall;
}

TEST_F(Hinweisauswertung, VerbietendeSchluessel) {
  const Fall faelle[] = {
      // A forbidding key leaves only itself and sets the drop flag.
      {{"3.1", "-vorstand", "mogu5"}, kPlus, kPlus, false, false, k2024, {"-vorstand"}, true, false},
      {{"3.1", "-vorstand", "mogu5"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"-vorstand"}, true, false},
      // Guideline A2 sets the A2 flag as well.
      {{"-rilia2|13,23"}, kPlus, kPlus, false, false, k2024, {"-rilia2|13,23"}, true, true},
      {{"-RILIA2", "-vorstand", "4.1"}, kPlus, kPlus, false, false, k2024, {"-RILIA2", "-vorstand"}, true, true},
      // A drop flag that comes in set reduces the list too.
      {{"3.1", "4.2", "mogu5"}, kPlanVoll, kTherapieVoll, true, false, k2024, {}, true, false},
      // No forbidding key: nothing dropped; a key ending in "-" forbids nothing.
      {{"3.1", "rili3-"}, kPlanVoll, kTherapieVoll, false, false, k2009, {"3.1", "rili3-"}, false, false},
      // Guideline A1 is added, also to a reduced list.
      {{"3.1"}, kPlus, kPlus, false, true, k2024, {"3.1", "rilia1"}, false, false},
      {{"3.1", "-vorstand"}, kPlus, kPlus, false, true, k2024, {"-vorstand", "rilia1"}, true, false},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

TEST_F(Hinweisauswertung, SpeziellereSchluesselErsetzenAllgemeine) {
  const Fall faelle[] = {
      // An interim prosthesis needs no hints on the final one.
      {{"interim", "teleskope", "mgtotale"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"interim"}, false, false},
      {{"INTERIM", "mogu5", "mogu3", "aetsch", "rrgebiss", "3.1"}, kPlanVoll, kTherapieVoll, false, false, k2024,
       {"INTERIM", "3.1"}, false, false},
      // Removing falls back to the first line that begins with the key.
      {{"interim", "teleskope2"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"interim"}, false, false},
      {{"enbe|13", "skb1"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"enbe|13"}, false, false},
      {{"skb1"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"skb1"}, false, false},
      {{"rrgnix46|13", "keintele|14"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"rrgnix46|13"}, false, false},
      {{"swwirdfi|13", "swwirdf|14"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"swwirdfi|13"}, false, false},
      {{"impankert|15", "stbranker", "teleskope"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"impankert|15"},
       false, false},
      {{"iproth", "rrgebiss"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"iproth"}, false, false},
      {{"nix32|OK", "teleskope", "tele2"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"nix32|OK"}, false, false},
      // "aetsch" replaces the prosthesis options, and goes without therapy.
      {{"aetsch", "mogu5", "mogu3"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"aetsch"}, false, false},
      {{"aetsch", "mogu5", "mogu3"}, kPlanVoll, kPlus, false, false, k2024, {}, false, false},
      {{"aetsch"}, kPlanVoll, ". . . . . . . . . . . . . . . .", false, false, k2024, {}, false, false},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

TEST_F(Hinweisauswertung, SchluesselNachRegelversorgung) {
  const Fall faelle[] = {
      // "teleskope" needs a standard-care telescope.
      {{"teleskope"}, kPlanVoll, kTherapieVoll, false, false, k2024, {"teleskope"}, false, false},
      {{"teleskope"}, "+ + E + + K + + + B + + + E + +", kTherapieVoll, false, false, k2024, {}, false, false},
      // ... removed exactly: a longer key stays.
      {{"teleskope2"}, "+ + E + + K + + + B + + + E + +", kTherapieVoll, false, false, k2024, {"teleskope2"}, false,
       false},
      // The prosthesis options need a standard-care replacement at 3..14
      // whose therapy holds no root cap "R".
      {{"mogu5", "mogu3", "mgtotale"}, "+ + E + + + + + + + + + + + + +", "+ + E + + + + + + + + + + + + +", false,
       false, k2024, {"mogu5", "mogu3", "mgtotale"}, false, false},
      {{"mogu5", "mogu3", "mgtotale"}, "+ + E + + + + + + + + + + + + +", "+ + ER + + + + + + + + + + + + +", false,
       false, k2024, {}, false, false},
      {{"mogu5", "mogu3", "mgtotale"}, "+ E + + + + + + + + + + + + E +", "+ E + + + + + + + + + + + + E +", false,
       false, k2024, {}, false, false},
      // The therapy is read with its superstructure "S" taken off: "SO" is a
      // root cap "SR".
      {{"mogu5"}, "+ + E + + + + + + + + + + + + +", "+ + SO + + + + + + + + + + + + +", false, false, k2024, {},
       false, false},
      {{"mogu5"}, "+ + EV + + + + + + + + + + + + +", "+ + SE + + + + + + + + + + + + +", false, false, k2024,
       {"mogu5"}, false, false},
      // The bridge guideline hint needs a standard-care pontic, and ended on
      // 16.7.2010.
      {{"rili3"}, kPlanVoll, kTherapieVoll, false, false, k2009, {"rili3"}, false, false},
      {{"rili3"}, kPlanVoll, kTherapieVoll, false, false, {2010, 7, 15}, {"rili3"}, false, false},
      {{"rili3"}, kPlanVoll, kTherapieVoll, false, false, {2010, 7, 16}, {}, false, false},
      {{"rili3"}, kPlanVoll, kTherapieVoll, false, false, k2024, {}, false, false},
      {{"rili3"}, "+ + E + + TV + + + K + + + E + +", kTherapieVoll, false, false, k2009, {}, false, false},
      {{"rili3-", "rili3x"}, kPlus, kPlus, false, false, k2009, {"rili3-", "rili3x"}, false, false},
      {{"rili3-", "rili3x"}, kPlus, kPlus, false, false, k2024, {"rili3x"}, false, false},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

TEST_F(Hinweisauswertung, UnterkieferLiestSeineEigenenPositionen) {
  // The lower jaw's standard care with a telescope at 33 and a replacement
  // at 46; the upper jaw has none.
  const std::string plan = Zahnreihe(kPlus, "+ + + + + T + + + + + + + E + +");
  const std::string therapie = Zahnreihe(kPlus, "+ + + + + T + + + + + + + E + +");
  Hinweisliste unten = Liste({"teleskope", "mogu5"});
  FestzuschussHinweiseAuswerten(unten, false, false, false, plan, therapie);
  EXPECT_EQ(Text(unten), Text(Liste({"teleskope", "mogu5"})));
  Hinweisliste oben = Liste({"teleskope", "mogu5"});
  FestzuschussHinweiseAuswerten(oben, false, false, true, plan, therapie);
  EXPECT_EQ(Text(oben), "");
}

TEST_F(Hinweisauswertung, GemeinsamesVerwerfenImReparaturfall) {
  // One drop flag for both jaws: the upper jaw's forbidding key makes the
  // lower jaw keep only its own forbidding keys.
  Hinweisliste oben = Liste({"-reparatur|13", "3.1"});
  Hinweisliste unten = Liste({"4.1", "-nix|44", "mogu5"});
  const Verwerfung o =
      FestzuschussHinweiseAuswerten(oben, false, false, true, Zahnreihe(kPlus, kPlus), Zahnreihe(kPlus, kPlus));
  const Verwerfung u =
      FestzuschussHinweiseAuswerten(unten, o.verwerfen, false, false, Zahnreihe(kPlus, kPlus), Zahnreihe(kPlus, kPlus));
  EXPECT_TRUE(u.verwerfen);
  EXPECT_EQ(Text(oben), "[-reparatur|13]");
  EXPECT_EQ(Text(unten), "[-nix|44]");

  Hinweisliste ohne = Liste({"4.1"});
  const Verwerfung w =
      FestzuschussHinweiseAuswerten(ohne, u.verwerfen, false, false, Zahnreihe(kPlus, kPlus), Zahnreihe(kPlus, kPlus));
  EXPECT_TRUE(w.verwerfen);
  EXPECT_EQ(Text(ohne), "");
}

TEST_F(Hinweisauswertung, FestzuschussVerwerfen) {
  struct VFall {
    const char* modus;
    bool verwerfenOk, verwerfenUk, a2Ok, a2Uk;
    bool verworfen;
  };
  const VFall faelle[] = {
      {"", false, false, false, false, false},
      {"", true, false, false, false, true},
      {"", false, true, false, false, true},
      // Outside the association's mode guideline A2 keeps the subsidies.
      {"", true, false, true, false, false},
      {"", false, true, false, true, false},
      {"", true, true, true, false, true},
      {"BERATER", true, true, false, true, true},
      // The association drops on any forbidding key.
      {"ORVAN", true, false, true, false, true},
      {"Orvan", false, true, false, true, true},
      {"orvan", false, false, true, true, false},
  };
  for (const VFall& f : faelle) {
    MotorzustandZuruecksetzen();
    ModusSetzen(f.modus);
    TFestzuschuss fz{{"3.1", "13-23", "13 12 11 21 22 23", 1}, {"4.2", "OK", "", 1}};
    const std::string planVorher = Zahnreihe("+ + E + + TV + + + B + + + E + +", kPlus);
    std::string plan = planVorher;
    FestzuschussVerwerfen(fz, {{f.verwerfenOk, f.a2Ok}, {f.verwerfenUk, f.a2Uk}}, plan);
    const std::string fall = std::string("mode \"") + f.modus + "\" drop " + std::to_string(f.verwerfenOk) +
                             std::to_string(f.verwerfenUk) + " a2 " + std::to_string(f.a2Ok) + std::to_string(f.a2Uk);
    EXPECT_EQ(fz.empty(), f.verworfen) << fall;
    EXPECT_EQ(plan, f.verworfen ? Zahnreihe(kPlus, kPlus) : planVorher) << fall;
  }
}

}  // namespace
