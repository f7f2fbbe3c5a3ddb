// Telescopes, clasps and the additional incisor bridge of a cast-clasp jaw.
// Findings are written as jaw rows (kieferzeilen.h: jaw position 1 first,
// "." empty), chains, care and retention strings as their 16 characters in
// jaw-position order; the findings as entered are the same row. Every test
// resets the engine state and sets the clock.
#include "engine/subsidy/teleskopfaelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/beidemodi.h"

namespace {

struct Lauf {
  std::string versorgung;
  std::string halteelemente = std::string(16, '+');
  Hinweisliste hinweise;
  Tg_ba gba;
  Trili3 w;
};

void Festlegen(Lauf& l, bool oberkiefer, const char* befunde, const char* kette) {
  l.gba.eingabebefund = Reihe(oberkiefer, befunde);
  TeleskopeUndKlammernFestlegen(kette, "~~~~~~~~~~~~~~~~", std::string(), oberkiefer, l.versorgung, l.halteelemente,
                                l.hinweise, Liste(oberkiefer, befunde), l.gba, l.w);
}

// A mask of Trili3 (32 characters in chart order) as the positions of one
// jaw, "." for a blank.
std::string Maske(const std::string& maske, bool oberkiefer) {
  std::string t;
  for (int p = 1; p <= 16; ++p) {
    const std::size_t i = static_cast<std::size_t>(PositionSpiegeln(oberkiefer, Kieferposition(p)).nr - 1);
    t += i < maske.size() && maske[i] != ' ' ? maske[i] : '.';
  }
  return t;
}

class Teleskopfaelle : public AmStichtag {};

TEST_F(Teleskopfaelle, VorplanungSperrtNurImOberkiefer) {
  // Telescopes to renew on both canines with gaps behind them; the previous
  // plan had crowns there beside pontics.
  const char* befunde = "f f f f f tw . . . . tw f f f f f";
  const char* kette = "fffffw~~~~wfffff";
  for (bool oberkiefer : {true, false}) {
    Lauf l;
    l.versorgung = "EEEEE++++++EEEEE";
    for (int p : {6, 11}) {
      l.gba.letztetherapie[p] = "K";
      l.gba.letzteregelversorgung[p] = "K";
    }
    l.gba.letzteregelversorgung[7] = "B";
    l.gba.letzteregelversorgung[10] = "B";
    Festlegen(l, oberkiefer, befunde, kette);
    if (oberkiefer) {
      EXPECT_EQ(l.versorgung, "EEEEE++++++EEEEE");
      EXPECT_TRUE(l.hinweise.Enthaelt("nix32|" + ZahnlisteStellenNormieren("13,23"))) << l.hinweise.Zeile(0);
      EXPECT_TRUE(l.hinweise.Enthaelt("tele2"));
    } else {
      EXPECT_EQ(l.versorgung, "EEEEET++++TEEEEE");
      EXPECT_FALSE(l.hinweise.Enthaelt("tele2"));
    }
    EXPECT_TRUE(l.hinweise.Enthaelt("teleskope")) << oberkiefer;
  }
}

struct Brueckenfall {
  const char* name;
  const char* befunde;
  const char* kette;
  const char* versorgung;
  const char* versorgungDanach;
  const char* schneidezahnbruecke;
  const char* anker;
  std::vector<std::string> hinweise;
};

TEST_F(Teleskopfaelle, ZusaetzlicheSchneidezahnbruecke) {
  const Brueckenfall faelle[] = {
      {"one open incisor gap at 11", "f f . . . . . f . . . . . . f f", "ff~~~~~f~~~~~~ff", "EE+++++E++++++EE",
       "EE++++ZBZ+++++EE", ".......B........", "......1.1.......", {"schneide"}},
      {"a gap 11 to 22 over a closed gap at 21", "f f . . . . . f )( f . . . . f f", "ff~~~~~f-f~~~~ff",
       "EE+++++EEE++++EE", "EE++++ZBBBZ+++EE", ".......BBB......", "................", {"schneide"}},
      {"single gaps at 12 and 22: no incisor bridge", "f f . . . . f . . f . . . . f f", "ff~~~~f~~f~~~~ff",
       "EE++++E++E++++EE", "EE++++E++E++++EE", "................", "................", {}},
      {"a gap at 22 with a gap over 13 and 12: more than one gap", "f f . . . f f . . f . . . . f f",
       "ff~~~ff~~f~~~~ff", "EE+++EE++E++++EE", "EE+++EE++E++++EE", "................", "................",
       {"luecke2"}},
      {"an anchor with a telescope finding", "f f . . . . t f . . . . . . f f", "ff~~~~~f~~~~~~ff",
       "EE+++++E++++++EE", "EE+++++E++++++EE", "................", "................", {"teleanker"}},
  };
  for (const Brueckenfall& f : faelle) {
    Lauf l;
    l.versorgung = f.versorgung;
    Festlegen(l, OK, f.befunde, f.kette);
    EXPECT_EQ(l.versorgung, f.versorgungDanach) << f.name;
    EXPECT_EQ(Maske(l.w.schneidezahnbruecke, OK), f.schneidezahnbruecke) << f.name;
    EXPECT_EQ(Maske(l.w.brueckenanker, OK), f.anker) << f.name;
    for (const std::string& h : f.hinweise) EXPECT_TRUE(l.hinweise.Enthaelt(h)) << f.name << ": " << h;
    if (f.hinweise.empty()) {
      EXPECT_FALSE(l.hinweise.Enthaelt("schneide")) << f.name;
      EXPECT_FALSE(l.hinweise.Enthaelt("luecke2")) << f.name;
    }
    EXPECT_FALSE(l.gba.geteilteschneidezahnluecke);
  }
}

TEST_F(Teleskopfaelle, KeineSchneidezahnbrueckeImUnterkiefer) {
  Lauf l;
  l.versorgung = "EE+++++E++++++EE";
  Festlegen(l, UK, "f f . . . . . f . . . . . . f f", "ff~~~~~f~~~~~~ff");
  EXPECT_EQ(l.versorgung, "EE+++++E++++++EE");
  EXPECT_EQ(l.w.schneidezahnbruecke, std::string(32, ' '));
}

TEST_F(Teleskopfaelle, Schneidezahnspannen) {
  struct Spannenfall {
    const char* befunde;
    const char* ein;
    const char* aus;
    int ausserhalb;
  };
  const Spannenfall faelle[] = {
      {kLeer, "", "", 0},
      {kLeer, "8-8:1", "8-8:1", 0},
      // Longest first.
      {kLeer, "7-7:1 9-10:2", "9-10:2 7-7:1", 0},
      // Too long, or reaching past the incisors: counted outside.
      {kLeer, "7-9:3", "", 1},
      {kLeer, "6-7:2", "", 1},
      {kLeer, "2-3:2", "", 0},
      // A closed gap at the start is passed over before the test.
      {". . . . . )( . . . . . . . . . .", "6-7:1", "6-7:1", 0},
  };
  for (const Spannenfall& f : faelle) {
    tspannen spannen;
    std::string ein = f.ein;
    for (std::size_t i = 0; i < ein.size();) {
      int a = 0, e = 0, n = 0, gelesen = 0;
      std::sscanf(ein.c_str() + i, "%d-%d:%d%n", &a, &e, &n, &gelesen);
      spannen.push_back({a, e, n});
      i += static_cast<std::size_t>(gelesen);
      while (i < ein.size() && ein[i] == ' ') ++i;
    }
    int ausserhalb = -1;
    EXPECT_EQ(SchneidezahnspannenVorhanden(spannen, OK, Liste(OK, f.befunde), ausserhalb), *f.aus != '\0') << f.ein;
    EXPECT_EQ(SpannenText(spannen), f.aus) << f.ein;
    EXPECT_EQ(ausserhalb, f.ausserhalb) << f.ein;
  }
}

TEST_F(Teleskopfaelle, OrvanFall) {
  Tg_ba gba;
  gba.orvan_fall_gefunden_uk = true;
  EXPECT_TRUE(OrvanFallGefunden(UK, gba));
  EXPECT_FALSE(OrvanFallGefunden(OK, gba));
}

}  // namespace
