// Removable prosthesis care of one jaw: the cast-clasp care with its
// telescopes and clasps, and the few-teeth care. Findings are written as jaw
// rows (kieferzeilen.h: jaw position 1 first, "." empty), chains, care and
// retention strings as their 16 characters in jaw-position order. The
// findings as entered (`eingabebefund`) are the same row. Every test resets
// the engine state and sets the clock.
#include "engine/subsidy/prothesenversorgung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/beidemodi.h"

namespace {

struct Fall {
  const char* name;
  bool oberkiefer;
  const char* befunde;
  const char* kette;
  bool ersatzNeu;
  const char* versorgung;
  const char* halteelemente;
  std::vector<std::string> hinweise;
};

struct Ausgang {
  std::string kette;
  std::string versorgung;
  std::string halteelemente;
  Hinweisliste hinweise;
  Trili3 w;
};

Ausgang Modellguss(const Fall& f, const char* therapie = ". . . . . . . . . . . . . . . .") {
  Ausgang a;
  a.kette = f.kette;
  (f.oberkiefer ? a.w.Ersatz_ok_neu : a.w.Ersatz_uk_neu) = f.ersatzNeu;
  Tg_ba gba;
  gba.eingabebefund = Reihe(f.oberkiefer, f.befunde);
  gba.letztetherapie = Reihe(f.oberkiefer, therapie);
  Tplan therapieReihe = Reihe(f.oberkiefer, therapie);
  ModellgussversorgungFestlegen(a.kette, "~~~~~~~~~~~~~~~~", ZahnreiheVerbinden(therapieReihe, '+'), f.oberkiefer,
                                a.versorgung, a.halteelemente, a.hinweise, Liste(f.oberkiefer, f.befunde), gba, a.w);
  return a;
}

class Prothesenversorgung : public AmStichtag {};

TEST_F(Prothesenversorgung, ModellgussUndKlammern) {
  const Fall faelle[] = {
      {"only 18 and 17 missing: prosthesis teeth elsewhere are not renewed", OK, "f f . . e . . . . . . . . . . .",
       "ff~~~~~~~~~~~~~~", true, "EE++++++++++++++", "++++++++++++++++", {}},
      {"a replaced tooth alone at 18 is dropped; clasps mirrored, 13 moved to 14 is blocked by the gap", OK,
       "f . . f f . . . . . . . . . . .", "f~~ff~~~~~~~~~~~", false, "+++EE+++++++++++", "++H++H+++++H+H++",
       {"tele2"}},
      {"a closed gap between two standing teeth gets no replaced tooth", OK, "f f . )( . . . . . . . . . f f f",
       "ff~-~~~~~~~~~fff", false, "EE+++++++++++EEE", "++H+++++++++H+++", {"lunde|15"}},
      {"a root cap to renew without implant neighbours", OK, "f f . . rw . . . . . . . . . f f", "ff~~r~~~~~~~~~ff",
       false, "EE++R+++++++++EE", "++H++++++++++H++", {"wkappe"}},
      {"telescopes on both canines", OK, "f f f f f . . . . . . f f f f f", "fffff~~~~~~fffff", false,
       "EEEEET++++TEEEEE", "+++++H++++H+++++", {"teleskope"}},
      {"premolar telescopes: the clasp beside the replaced 42 goes; each side holds on its telescope", UK,
       "f f f f . . f . . . . . f f f f", "ffff~~f~~~~~ffff", false, "EEEET+E++++TEEEE", "++++H++++++H++++",
       {"teleskope"}},
      {"... in the upper jaw the gap at 12 takes an incisor bridge instead", OK, "f f f f . . f . . . . . f f f f",
       "ffff~~f~~~~~ffff", false, "EEEETZBZ+++TEEEE", "++++H++++++H++++", {"schneide", "teleskope"}},
      {"a clasp on 13 beside a replaced 12 moves to 14", OK, ". . . . . . f . . . . . . . . .", "~~~~~~f~~~~~~~~~",
       false, "++++++E+++++++++", "++++H++++++H++++", {}},
      {"... but not onto an implant at 14", OK, ". . . . i . f . . . . . . . . .", "~~~~~~f~~~~~~~~~", false,
       "++++++E+++++++++", "+++++H+++++H++++", {}},
      {"an existing prosthesis tooth keeps the jaw without clasps", OK, "f f . . e . . . . . . . . . f f",
       "ff~~~~~~~~~~~~ff", false, "EE++++++++++++EE", "++++++++++++++++", {}},
      {"the lower jaw alike", UK, "f f . . e . . . . . . . . . f f", "ff~~~~~~~~~~~~ff", false, "EE++++++++++++EE",
       "++++++++++++++++", {}},
  };
  for (const Fall& f : faelle) {
    const Ausgang a = Modellguss(f);
    EXPECT_EQ(a.versorgung, f.versorgung) << f.name;
    EXPECT_EQ(a.halteelemente, f.halteelemente) << f.name;
    EXPECT_EQ(a.hinweise.Zeilen(), f.hinweise) << f.name;
  }
}

TEST_F(Prothesenversorgung, WurzelkappeOhneRegelversorgung) {
  const Fall f{"", UK, "f f . . rw . . . . . . . . . f f", "ff~~r~~~~~~~~~ff", false, "", "", {}};
  const Ausgang a = Modellguss(f);
  EXPECT_TRUE(a.w.nix_wkappe_uk);
  EXPECT_FALSE(a.w.nix_wkappe_ok);
  EXPECT_EQ(a.versorgung, "EE++R+++++++++EE");
}

TEST_F(Prothesenversorgung, NeuerErsatzWirdFehlend) {
  // The new prosthesis renews the replaced teeth 14 and 13: they turn into
  // missing teeth of the chain.
  const Fall f{"", OK, "f f f . e e . . . . . . . . . .", "fff~~~~~~~~~~~~~", true, "", "", {}};
  const Ausgang a = Modellguss(f);
  EXPECT_EQ(a.kette, "fff~ff~~~~~~~~~~");
  EXPECT_EQ(a.versorgung, "EEE+EE++++++++++");
}

TEST_F(Prothesenversorgung, WenigeZaehne) {
  // The few-teeth care: telescopes or root caps on the remaining teeth.
  const Fall faelle[] = {
      {"two standing teeth get telescopes", OK, "f f f f f f . . f f f f f f f f", "ffffff~~ffffffff", false,
       "EEEEEETTEEEEEEEE", "++++++++++++++++", {}},
      {"renewed prosthesis teeth leave three or fewer teeth: few-teeth care", OK,
       "f f f f f e . . e f f f f f f f", "fffff~~~~fffffff", true, "EEEEEETTEEEEEEEE", "++++++++++++++++", {}},
      {"two standing teeth, one root cap: not many root caps", OK, "f f f f f f rw . f f f f f f f f",
       "ffffffr~ffffffff", false, "EEEEEE+TEEEEEEEE", "++++++++++++++++", {}},
      {"three standing teeth, two root caps: many root caps", OK, "f f f f f rw rw . f f f f f f f f",
       "fffffrr~ffffffff", false, "EEEEERR+EEEEEEEE", "++++++++++++++++", {}},
      {"crowned teeth get telescopes", UK, "f f f f f f k k f f f f f f f f", "ffffff~~ffffffff", false,
       "EEEEEETTEEEEEEEE", "++++++++++++++++", {}},
      {"crowned teeth get root caps when root caps are many", UK, "f f f f f r r k f f f f f f f f",
       "fffff~~~ffffffff", false, "EEEEE++REEEEEEEE", "++++++++++++++++", {}},
  };
  for (const Fall& f : faelle) {
    const Ausgang a = Modellguss(f);
    EXPECT_EQ(a.versorgung, f.versorgung) << f.name;
    EXPECT_EQ(a.halteelemente, f.halteelemente) << f.name;
    EXPECT_EQ(a.hinweise.Zeilen(), f.hinweise) << f.name;
  }
}

TEST_F(Prothesenversorgung, WenigeZaehneMitGeplantemErsatz) {
  const char* therapie = "E E E E E . . . E E E E E E E E";
  const Fall ohneTeleskop{"", OK, "f f f f f rw rw k f f f f f f f f", "fffffrr~ffffffff", false, "", "", {}};
  EXPECT_EQ(Modellguss(ohneTeleskop, therapie).hinweise.Zeilen(), std::vector<std::string>{"wkgesund"});
  const Fall mitTeleskop{"", OK, "f f f f f rw rw t f f f f f f f f", "fffffrr~ffffffff", false, "", "", {}};
  EXPECT_EQ(Modellguss(mitTeleskop, therapie).hinweise.Zeilen(), (std::vector<std::string>{"teleintakt", "-wktele"}));
}

TEST_F(Prothesenversorgung, NurEndzahnLuecken) {
  struct Endfall {
    const char* befunde;
    const char* kette;
    const char* versorgung;
    int anzahl;
    bool erwartet;
  };
  const Endfall faelle[] = {
      {". . . . . . . . . . . . . . . .", "ff~~~~~~~~~~~~~~", "EE++++++++++++++", 2, true},
      {". . . . . . . . . . . . . . . .", "~~~~~~~~~~~~~~ff", "++++++++++++++EE", 2, true},
      {". . . . . . . . . . . . . )( . .", "~~~~~~~~~~~~~-ff", "+++++++++++++EEE", 3, true},
      {". )( . . . . . . . . . . . . . .", "f-f~~~~~~~~~~~~~", "EEE+++++++++++++", 3, true},
      {". . . . . . . . . . . . . . . .", "ff~~~~~~~~~~~~ff", "EE++++++++++++EE", 4, true},
      {". . )( . . . . . . . . . . . . .", "ff-~~~~~~~~~~~ff", "EEE+++++++++++EE", 5, true},
      {". . )( . . . . . . . . . . )( . .", "ff-~~~~~~~~~~-ff", "EEE++++++++++EEE", 6, true},
      // A lone replaced tooth at 18 does not count: two replaced, one left.
      {". . . . . . . . . . . . . . . .", "f~~~~f~~~~~~~~~~", "E++++E++++++++++", 2, false},
      {". . . . . . . . . . . . . . . .", "~~~~ff~~~~~~~~~~", "++++EE++++++++++", 2, false},
  };
  for (const Endfall& f : faelle)
    EXPECT_EQ(NurEndzahnLuecken(OK, Liste(OK, f.befunde), f.anzahl, f.kette, f.versorgung), f.erwartet) << f.kette;
}

TEST_F(Prothesenversorgung, ZaehneZaehlen) {
  EXPECT_EQ(KettenzaehneZaehlen("ff-x~~~~~~~~~~wb"), 12);
  const Befundliste liste = Liste(UK, "f x ix )( b e ew k . . . . . . . .");
  EXPECT_EQ(StehendeListenzaehneZaehlen(UK, liste), 9);
  EXPECT_EQ(StehendeListenzaehneZaehlen(OK, liste), 16);
  EXPECT_TRUE(ImplantatNachbarRechts(Liste(OK, "i . . . . . . . . . . . . . . ."), OK, Kieferposition(2)));
  EXPECT_FALSE(ImplantatNachbarRechts(Liste(OK, "i . . . . . . . . . . . . . . ."), OK, Kieferposition(1)));
  EXPECT_TRUE(ImplantatNachbarLinks(Liste(OK, ". . . . . . . . . . . . . . . sw"), OK, Kieferposition(15)));
  EXPECT_FALSE(ImplantatNachbarLinks(Liste(OK, ". . . . . . . . . . . . . . . sw"), OK, Kieferposition(16)));
}

}  // namespace
