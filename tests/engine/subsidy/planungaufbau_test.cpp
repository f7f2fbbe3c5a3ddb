// The planning record of both jaws from findings, therapy and standard care.
// Lists are written as two jaw rows in chart order (upper 18..28, lower
// 38..31 41..48).
#include "engine/subsidy/planungaufbau.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/subsidy/zahnreihen.h"

namespace {

using zahnreihen::kPlus;
using zahnreihen::kPunkte;
using zahnreihen::Zahnreihe;

std::string Eintraege(const Tbefund& b) {
  std::string text;
  for (int k = 1; k <= 16; ++k) text += (k > 1 ? " " : "") + (b[k].empty() ? std::string("_") : b[k]);
  return text;
}

TEST(Planungaufbau, BeideKiefer) {
  const std::string befunde = Zahnreihe(". . kw b k . c . . . . . . . . f", ". . . . . . . . . . . . . . x e");
  const std::string regel = Zahnreihe("+ + KVH BV KV + + + + + + + + + + E", "+ + + + + + + + + + + + + + + E");
  Trili3 rili;
  rili.Ersatz_uk_neu = true;
  Tg_ba gba;
  TPlanung planung;
  ASSERT_TRUE(PlanungAufbauen(befunde, Zahnreihe(kPlus, kPlus), regel, planung, gba, rili));

  // Upper jaw: jaw position k is chart position k.
  EXPECT_EQ(planung.ok.befund, "~~wfw~~~~~~~~~~f");
  EXPECT_EQ(planung.ok.planung, "++KBK++++++++++E");
  EXPECT_EQ(planung.ok.verblendung, "++VVV+++++++++++");
  EXPECT_EQ(planung.ok.klammern, "++H+++++++++++++");
  EXPECT_EQ(planung.ok.geschiebe, std::string(16, '+'));
  EXPECT_EQ(Eintraege(planung.ok.hkpbefund), ". . kw b k . c . . . . . . . . f");
  EXPECT_EQ(planung.ok.fuellungen[7], "C");
  EXPECT_EQ(planung.ok.fuellungen[1], " ");

  // Lower jaw: jaw position 1 is chart position 32 (48). The effective
  // finding keeps "ew"; the chain and its list count it missing.
  EXPECT_EQ(Eintraege(planung.uk.hkpbefund), "ew x . . . . . . . . . . . . . .");
  EXPECT_EQ(planung.uk.befund.substr(0, 2), "fx");
  EXPECT_EQ(planung.uk.planung, "E+++++++++++++++");

  // Both jaws hold all 32 items of the chain's finding list in chart order.
  EXPECT_EQ(planung.ok.originalbefund, planung.uk.originalbefund);
  EXPECT_EQ(planung.ok.originalbefund[3], "kw");
  EXPECT_EQ(planung.ok.originalbefund[32], "f");
  EXPECT_EQ(planung.ok.originalbefund[31], "x");
  // The therapy is left to the caller.
  EXPECT_EQ(planung.ok.therapie, Tbefund{});
}

TEST(Planungaufbau, KurzeZeilenBauenNichts) {
  TPlanung planung;
  planung.ok.befund = "unberuehrt";
  const TPlanung vorher = planung;
  Trili3 rili;
  Tg_ba gba;
  EXPECT_FALSE(PlanungAufbauen(Zahnreihe(kPunkte, kPunkte), Zahnreihe(kPlus, kPlus), "K,K", planung, gba, rili));
  EXPECT_EQ(planung, vorher);
  EXPECT_FALSE(PlanungAufbauen("", Zahnreihe(kPlus, kPlus), Zahnreihe(kPlus, kPlus), planung, gba, rili));
  EXPECT_EQ(planung, vorher);
}

}  // namespace

TEST(Planungaufbau, GelesenerTabelleWieOhne) {
  // A chain table read from the same effective findings gives the record,
  // `gba` and `rili` that building without it gives; one read from other
  // findings is not used.
  const std::string befunde = Zahnreihe(". . kw b k . c . . fi . . . . . f", ". . . . nb . . . . . . . . . x e");
  const std::string regel = Zahnreihe("+ + KVH BV KV + + + + + + + + + + E", "+ + + + + + + + + + + + + + + E");
  const std::string andere = Zahnreihe(". . . . . . . . . . . . . . . .", kPunkte);
  for (const bool gleich : {true, false}) {
    Trili3 rili;
    rili.Ersatz_uk_neu = true;
    rili.fuellungen = std::string(32, ' ');
    rili.fuellungen[0] = 'C';
    Trili3 riliMit = rili;
    Tg_ba gba, gbaMit;
    TPlanung planung, planungMit;
    // The table of the effective findings the finding change gives, or of
    // other findings.
    std::string wirksam;
    {
      Tg_ba g;
      Trili3 r = rili;
      Hinweisliste ok, uk;
      BefundaenderungErmitteln(gleich ? befunde : andere, Zahnreihe(kPlus, kPlus), g, r, wirksam, ok, uk);
    }
    const std::string& gelesen = wirksam;
    const TBefundkettentabelle tabelle = BefundkettentabelleLesen(gelesen, rili);
    ASSERT_TRUE(PlanungAufbauen(befunde, Zahnreihe(kPlus, kPlus), regel, planung, gba, rili));
    ASSERT_TRUE(
        PlanungAufbauen(befunde, Zahnreihe(kPlus, kPlus), regel, planungMit, gbaMit, riliMit, nullptr, &tabelle));
    EXPECT_TRUE(planungMit == planung) << gelesen;
    EXPECT_TRUE(gbaMit == gba) << gelesen;
    EXPECT_TRUE(riliMit == rili) << gelesen;
  }
}
