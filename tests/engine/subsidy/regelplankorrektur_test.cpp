// Corrections of the standard-care plan by neighbours and case flags. Lists
// are written as two jaw rows in chart order (upper 18..28, lower 38..31
// 41..48).
#include "engine/subsidy/regelplankorrektur.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/subsidy/zahnlisten.h"
#include "tests/engine/subsidy/zahnreihen.h"

namespace {

using zahnreihen::kPlus;
using zahnreihen::kPunkte;
using zahnreihen::Zahnreihe;
using zahnreihen::Zeilen;

// A standard-care plan: "." in a row stands for the empty entry "+".
std::string Plan(std::string_view oben, std::string_view unten) {
  std::string text = Zahnreihe(oben, unten);
  std::string plan;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool allein =
        text[i] == '.' && (i == 0 || text[i - 1] == ',') && (i + 1 == text.size() || text[i + 1] == ',');
    plan += allein ? '+' : text[i];
  }
  return plan;
}

struct Eingabe {
  std::string plan;
  std::string befunde = Zahnreihe(kPunkte, kPunkte);
  std::string therapie = Zahnreihe(kPlus, kPlus);
  std::string nb = std::string(32, ' ');
  std::string markierungen = Zahnreihe(kPunkte, kPunkte);
  bool okatrophiert = false;
  bool ukatrophiert = false;
  bool fz75Ok = false;
  bool fz75Uk = false;
};

struct Ausgabe {
  std::string plan;
  std::string markierungen;
  Hinweisliste ok;
  Hinweisliste uk;
};

Ausgabe Pruefen(const Eingabe& e) {
  Ausgabe a;
  a.markierungen = e.markierungen;
  RegelplanNachbarnPruefen(e.plan, a.markierungen, e.befunde, e.nb, TherapieOhneSGeteilt(e.therapie), e.okatrophiert, e.ukatrophiert,
                           e.fz75Ok, e.fz75Uk, a.ok, a.uk, a.plan);
  return a;
}

constexpr const char* kEOben = "E E E E E E E E E E E E E E E E";

TEST(Regelplankorrektur, SKuerzelNebenBruecken) {
  struct Fall {
    const char* plan;
    const char* nb;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {". . S B . . . . . . . . . . . .", "", "+ + K B + + + + + + + + + + + +"},
      {". . SK . . . . . . . . . . . . .", "", "+ + + + + + + + + + + + + + + +"},
      {". . SE . . . . . . . . . . . . .", " N N", "+ + SE + + + + + + + + + + + + +"},
      // The end position is its own outer neighbour.
      {"S B . . . . . . . . . . . . . .", "", "K B + + + + + + + + + + + + + +"},
      {". . . . . . . . . . . . . . B S", "", "+ + + + + + + + + + + + + + B K"},
      // A lower-case "s" alone is no superstructure code.
      {". . s . . . . . . . . . . . . .", "", "+ + s + + + + + + + + + + + + +"},
  };
  for (const Fall& f : faelle) {
    Eingabe e;
    e.plan = Plan(f.plan, kPunkte);
    e.nb = std::string(f.nb) + std::string(32 - std::string(f.nb).size(), ' ');
    EXPECT_EQ(Zeilen(Pruefen(e).plan), std::string(f.erwartet) + " | " + kPlus) << f.plan << " nb \"" << f.nb << "\"";
  }
}

TEST(Regelplankorrektur, AtrophierterOberkiefer) {
  Eingabe e;
  e.plan = Plan(kEOben, kPunkte);
  e.befunde = Zahnreihe(". . . . . fi . . . . . . . . . .", kPunkte);
  e.therapie = Zahnreihe("+ + B + + + + + + + + + + + + +", kPlus);
  e.markierungen = Zahnreihe("_ _ a _ _ _ _ _ _ _ _ _ _ _ _ _", kPunkte);
  e.okatrophiert = true;
  const Ausgabe a = Pruefen(e);
  EXPECT_EQ(Zeilen(a.plan), "SE SE SE SE SE SE SE SE SE SE SE SE SE SE SE SE | " + std::string(kPlus));
  EXPECT_TRUE(a.ok.Enthaelt("ostrimmel"));
  EXPECT_TRUE(a.uk.Leer());
  // The adhesive tag under a planned bridge becomes "g"; blanks are written as
  // single blanks.
  EXPECT_EQ(a.markierungen.substr(0, 8), " , ,g, ,");
  EXPECT_EQ(a.markierungen.size(), 63u);
}

TEST(Regelplankorrektur, AtrophiertMitFehlendenEndzaehnen) {
  // 14 prostheses and missing end teeth without plan: upper jaw yes.
  Eingabe e;
  e.plan = Plan(". E E E E E E E E E E E E E E .", kPunkte);
  e.befunde = Zahnreihe("f . . . . . . . . . . . . . . x", kPunkte);
  e.okatrophiert = true;
  const Ausgabe a = Pruefen(e);
  EXPECT_EQ(Zeilen(a.plan), "SE SE SE SE SE SE SE SE SE SE SE SE SE SE SE SE | " + std::string(kPlus));
  EXPECT_TRUE(a.ok.Enthaelt("ostrimmel"));
  // The lower jaw has no end count; the markings stay as they were.
  Eingabe u;
  u.plan = Plan(kPunkte, ". E E E E E E E E E E E E E E .");
  u.befunde = Zahnreihe(kPunkte, "f . . . . . . . . . . . . . . x");
  u.ukatrophiert = true;
  const Ausgabe b = Pruefen(u);
  EXPECT_EQ(Zeilen(b.plan), std::string(kPlus) + " | + E E E E E E E E E E E E E E +");
  EXPECT_TRUE(b.uk.Leer());
  EXPECT_EQ(b.markierungen, u.markierungen);
  // The lower jaw counts a prosthesis in the therapy as well.
  u.plan = Plan(kPunkte, ". E E E E E E E E E E E E E E .");
  u.therapie = Zahnreihe(kPlus, "E + + + + + + + + + + + + + + E");
  EXPECT_TRUE(Pruefen(u).uk.Enthaelt("ostrimmel"));
}

TEST(Regelplankorrektur, Fall75) {
  Eingabe e;
  e.plan = Plan("E K E . . . . . . . . . . . . .", "E K . . . . . . . . . . . . . .");
  e.markierungen = Zahnreihe(". a . . . . . . . . . . . . . .", kPunkte);
  e.fz75Ok = true;
  e.fz75Uk = true;
  e.ukatrophiert = true;
  EXPECT_EQ(Zeilen(Pruefen(e).plan),
            "+ + + + + + + + + + + + + + + + | E K + + + + + + + + + + + + + +");
}

TEST(Regelplankorrektur, AdhaesivbrueckeImFrontzahnbereich) {
  struct Fall {
    const char* plan;
    const char* therapie;
    const char* erwartet;
    bool hinweis;
  };
  const Fall faelle[] = {
      // ABV at 11 (chart 8): the crowns beside it without therapy go.
      {". . . . . . KV KV K . . . . . . .", "+ + + + + + + ABV + + + + + + + +",
       "+ + + + + + + ABV + + + + + + + +", true},
      // With therapy "A" at 12 the crown there becomes a wing.
      {". . . . . . KV KV K . . . . . . .", "+ + + + + + A ABV A + + + + + + +",
       "+ + + + + + A ABV A + + + + + + +", true},
      // A prosthesis in the plan stays.
      {". . . . . . . E . . . . . . . .", "+ + + + + + + ABM + + + + + + + +", "+ + + + + + + E + + + + + + + +",
       false},
      // 13 (chart 6) lies outside the region.
      {". . . . . K . . . . . . . . . .", "+ + + + + ABV + + + + + + + + + +", "+ + + + + K + + + + + + + + + +",
       false},
  };
  for (const Fall& f : faelle) {
    Eingabe e;
    e.plan = Plan(f.plan, kPunkte);
    e.therapie = Zahnreihe(f.therapie, kPlus);
    const Ausgabe a = Pruefen(e);
    EXPECT_EQ(Zeilen(a.plan), std::string(f.erwartet) + " | " + kPlus) << f.plan << " / " << f.therapie;
    EXPECT_EQ(a.ok.Enthaelt("avam"), f.hinweis) << f.plan << " / " << f.therapie;
  }
  // Lower jaw: 23..27 only; ABM at 48 (chart 28) changes nothing.
  Eingabe u;
  u.plan = Plan(kPunkte, ". . . . . . . . . . K . . . . .");
  u.therapie = Zahnreihe(kPlus, "+ + + + + + + + + + + ABM + + + +");
  const Ausgabe a = Pruefen(u);
  EXPECT_EQ(Zeilen(a.plan), std::string(kPlus) + " | + + + + + + + + + + K + + + + +");
  EXPECT_TRUE(a.uk.Leer());
  u.therapie = Zahnreihe(kPlus, "+ + + + + + + + + + ABM + + + + +");
  EXPECT_TRUE(Pruefen(u).uk.Enthaelt("avam"));
}

TEST(Regelplankorrektur, KurzeListenSindLeer) {
  Eingabe e;
  e.plan = "S,B";
  EXPECT_EQ(Pruefen(e).plan, Zahnreihe(kPlus, kPlus));
}

}  // namespace
