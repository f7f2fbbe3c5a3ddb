// The per-jaw care decision and guideline A3. Findings and therapies are
// written as jaw rows (kieferzeilen.h: jaw position 1 first, "." empty),
// chains and care strings as their 16 characters in jaw-position order.
// Every test resets the engine state and sets the clock: guideline A3 looks
// at the opposing jaw only before 16.7.2010.
#include "engine/subsidy/kieferentscheidung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/beidemodi.h"

namespace {

constexpr const char* kOhne = ". . . . . . . . . . . . . . . .";

struct Entscheidung {
  std::string versorgung;
  std::string halteelemente;
  Hinweisliste hinweise;
  Trili3 w;
};

// The decision for the upper jaw; `gegenart` is the lower jaw's kind of
// prosthesis.
Entscheidung Entscheiden(const char* befunde, const char* kette, const char* therapie = kOhne,
                         Ttherapieart gegenart = taUnbekannt, bool interim = false) {
  Entscheidung e;
  e.w.therapie_uk = gegenart;
  e.w.Status_ok = e.w.Status_uk = r3Unbekannt;
  e.w.kreuzINT_ok = interim;
  Tg_ba gba;
  gba.eingabebefund = Reihe(OK, befunde);
  gba.letztetherapie = Reihe(OK, therapie);
  std::string jaw = kette;
  KieferversorgungFestlegen(jaw, "~~~~~~~~~~~~~~~~", jaw, OK, e.versorgung, e.halteelemente, e.w.oxymoron,
                            e.hinweise, e.w, Liste(OK, befunde), ZahnreiheVerbinden(Reihe(OK, therapie), '+'), gba);
  return e;
}

class Kieferentscheidung : public AmStichtag {};

TEST_F(Kieferentscheidung, OhneBefundKeineVersorgung) {
  const Entscheidung e = Entscheiden(kOhne, "~~~~~~~~~~~~~~~~");
  EXPECT_EQ(e.versorgung, "++++++++++++++++");
  EXPECT_TRUE(e.hinweise.Leer());
}

struct Fall {
  const char* name;
  const char* befunde;
  const char* kette;
  const char* versorgung;
  std::vector<std::string> hinweise;
};

TEST_F(Kieferentscheidung, Entscheidungen) {
  const Fall faelle[] = {
      {"crowns only", ". . ww . . . . . . . . . . . . .", "~~w~~~~~~~~~~~~~", "++K+++++++++++++", {"kronen"}},
      {"one gap: bridge", ". . . f . . . . . . . . . . . .", "~~~f~~~~~~~~~~~~", "++ZBZ+++++++++++", {"rili3"}},
      {"three standing teeth: few-teeth care", "f f f f f f . . . f f f f f f f", "ffffff~~~fffffff",
       "EEEEEETTTEEEEEEE", {}},
      {"more than four missing: cast clasp", ". f f f . . f f . . . . f . . .", "~fff~~ff~~~~f~~~",
       "+EEE++EE++++E+++", {"mogu5"}},
      {"four incisors in one gap: front region", ". . . . . . f f f f . . . . . .", "~~~~~~ffff~~~~~~",
       "+++++ZBBBBZ+++++", {"front4"}},
      {"six missing with two closed gaps count four; the gap reaches beyond the front",
       ". . . f f )( )( f f . . . . . . .", "~~~ff--ff~~~~~~~", "+++EEEEEE+++++++", {"fluecke", "luecke", "lunde|13,12"}},
      {"a free end of the last two molars without therapy: bridges", "f f . . . . . . . . . . . . . .",
       "ff~~~~~~~~~~~~~~", "++++++++++++++++", {"nixaetsch", "rili3"}},
      {"a longer free end: cast clasp", "f f f . . . . . . . . . . . . .", "fff~~~~~~~~~~~~~", "EEE+++++++++++++",
       {"mogu3"}},
  };
  for (const Fall& f : faelle) {
    const Entscheidung e = Entscheiden(f.befunde, f.kette);
    EXPECT_EQ(e.versorgung, f.versorgung) << f.name;
    EXPECT_EQ(e.hinweise.Zeilen(), f.hinweise) << f.name;
  }
}

// The measures read once are the single counts, and a decision handed them
// decides as one that reads them itself.
TEST_F(Kieferentscheidung, MasseEinmalGelesen) {
  struct Jaw {
    const char* befunde;
    const char* kette;
  };
  const Jaw faelle[] = {
      {". . ww . . . . . . . . . . . . .", "~~w~~~~~~~~~~~~~"},
      {". . . f . . . . . . . . . . . .", "~~~f~~~~~~~~~~~~"},
      {"f f f f f f . . . f f f f f f f", "ffffff~~~fffffff"},
      {". f f f . . f f . . . . f . . .", "~fff~~ff~~~~f~~~"},
      {". . . f f )( )( f f . . . . . . .", "~~~ff--ff~~~~~~~"},
      {"f f f . . . . . . . . . . . . .", "fff~~~~~~~~~~~~~"},
      {"b e ew x ix . . . . . . . . . . .", "bffxf~~~~~~~~~~~"},
  };
  for (const Jaw& f : faelle) {
    for (const bool ok : {true, false}) {
      const Befundliste liste = Liste(ok, f.befunde);
      const TKiefermasse m = KiefermasseErmitteln(f.kette, ok, liste);
      EXPECT_EQ(m.fehlend, FehlendeZaehlen(f.kette, ok, liste)) << f.kette;
      EXPECT_EQ(m.stehend, StehendeZaehneZaehlen(ok, liste)) << f.kette;
      EXPECT_EQ(m.luecken.luecken, LueckenZaehlen(f.kette, ok, liste)) << f.kette;
      Kieferposition ende(0);
      EXPECT_EQ(m.luecken.groesste, GroessteLuecke(f.kette, ende, ok, liste)) << f.kette;
      EXPECT_EQ(m.luecken.groessteEnde.nr, ende.nr) << f.kette;
      EXPECT_EQ(m.schluesse, LueckenschluesseZaehlen(f.kette, ok, liste)) << f.kette;
    }
    const Befundliste liste = Liste(OK, f.befunde);
    const TKiefermasse m = KiefermasseErmitteln(f.kette, OK, liste);
    Entscheidung selbst, gegeben;
    Tg_ba gbaSelbst, gbaGegeben;
    std::string ketteSelbst = f.kette, ketteGegeben = f.kette;
    KieferversorgungFestlegen(ketteSelbst, "~~~~~~~~~~~~~~~~", f.kette, OK, selbst.versorgung, selbst.halteelemente,
                              selbst.w.oxymoron, selbst.hinweise, selbst.w, liste, "", gbaSelbst);
    KieferversorgungFestlegen(ketteGegeben, "~~~~~~~~~~~~~~~~", f.kette, OK, gegeben.versorgung,
                              gegeben.halteelemente, gegeben.w.oxymoron, gegeben.hinweise, gegeben.w, liste, "",
                              gbaGegeben, &m);
    EXPECT_EQ(ketteGegeben, ketteSelbst) << f.kette;
    EXPECT_EQ(gegeben.versorgung, selbst.versorgung) << f.kette;
    EXPECT_EQ(gegeben.halteelemente, selbst.halteelemente) << f.kette;
    EXPECT_EQ(gegeben.hinweise.Zeilen(), selbst.hinweise.Zeilen()) << f.kette;
  }
}

struct A3Fall {
  const char* name;
  plattform::Datum heute;
  Ttherapieart gegenart;
  const char* therapie;
  bool interim;
  std::vector<std::string> hinweise;
  Tfreiendunversorgt freiende;
  Tr3 status;
};

TEST_F(Kieferentscheidung, FreiendeDerLetztenMolarenUndRichtlinieA3) {
  // 18 and 17 missing, nothing else.
  const char* befunde = "f f . . . . . . . . . . . . . .";
  const char* kette = "ff~~~~~~~~~~~~~~";
  const char* am17 = ". E . . . . . . . . . . . . . .";
  const A3Fall faelle[] = {
      {"current date: A3 holds whatever the opposing jaw", {2024, 3, 15}, taSchlappen, kOhne, false,
       {"nixaetsch", "rili3"}, fu_ja, r3Unbekannt},
      {"16.7.2010 is the first day without the opposing jaw", {2010, 7, 16}, taSchlappen, kOhne, false,
       {"nixaetsch", "rili3"}, fu_ja, r3Unbekannt},
      {"before: a fixed opposing jaw meets A3", {2010, 7, 15}, taFestKombi, kOhne, false, {"nixaetsch", "rili3"},
       fu_ja, r3Erfuellt},
      {"before: a plain removable opposing jaw fails A3; the front-region hint allows bridges", {2009, 6, 1},
       taSchlappen, kOhne, false, {"nixaetsch", "rili3"}, fu_ja, r3Nichterfuellt},
      {"a therapy planned at 17: cast clasp", {2024, 3, 15}, taUnbekannt, am17, false, {"aetsch"}, fu_moeglich,
       r3Unbekannt},
      {"interim prosthesis: any free end is a free-end situation", {2024, 3, 15}, taUnbekannt, kOhne, true,
       {"aetsch", "mogu3"}, fu_nein, r3Unbekannt},
  };
  for (const A3Fall& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    const Entscheidung e = Entscheiden(befunde, kette, f.therapie, f.gegenart, f.interim);
    EXPECT_EQ(e.hinweise.Zeilen(), f.hinweise) << f.name;
    EXPECT_EQ(e.w.fu_ok, f.freiende) << f.name;
    EXPECT_EQ(e.w.Status_ok, f.status) << f.name;
    EXPECT_EQ(e.w.Status_uk, r3Unbekannt) << f.name;
  }
}

TEST_F(Kieferentscheidung, VierSchneidezaehneVorUndNach2010) {
  const char* befunde = ". . . . . . f f f f . . . . . .";
  const char* kette = "~~~~~~ffff~~~~~~";
  plattform::HeuteSetzen({2009, 6, 1});
  Entscheidung e = Entscheiden(befunde, kette, kOhne, taSchlappen);
  EXPECT_EQ(e.hinweise.Zeilen(), std::vector<std::string>{"schneide4"});
  EXPECT_EQ(e.versorgung, "+++++ZBBBBZ+++++");
  plattform::HeuteSetzen({2024, 3, 15});
  e = Entscheiden(befunde, kette, kOhne, taSchlappen);
  EXPECT_EQ(e.hinweise.Zeilen(), std::vector<std::string>{"front4"});
}

TEST_F(Kieferentscheidung, GegenkieferA3) {
  // The opposing (lower) jaw's net missing teeth and existing prosthesis.
  struct Gegenfall {
    const char* befunde;
    const char* kette;
    int ersetzt;
    int kombi;
    bool erwartet;
  };
  const Gegenfall faelle[] = {
      // Nothing missing, no prosthesis.
      {kOhne, "~~~~~~~~~~~~~~~~", 0, 0, true},
      // Nothing missing, a plain prosthesis without posterior gaps.
      {kOhne, "~~~~~~~~~~~~~~~~", 2, 0, false},
      // Five missing teeth calling for a prosthesis.
      {". f f f . . . . . . . f f . . .", "~fff~~~~~~~ff~~~", 0, 0, false},
      // One missing tooth: bridge care.
      {". . . f . . . . . . . . . . . .", "~~~f~~~~~~~~~~~~", 0, 0, true},
  };
  for (const Gegenfall& f : faelle) {
    Tg_ba gba;
    EXPECT_EQ(GegenkieferA3Pruefen(UK, f.kette, f.ersetzt, f.kombi, Liste(UK, f.befunde), gba), f.erwartet)
        << f.befunde << " " << f.ersetzt;
  }
}

TEST_F(Kieferentscheidung, StehendeZaehneUndEckzahn) {
  // A pontic inside an existing bridge stands; one outside does not.
  EXPECT_EQ(StehendeZaehneZaehlen(OK, Liste(OK, "k b k . . . . . . . . . . . . .")), 16);
  EXPECT_EQ(StehendeZaehneZaehlen(OK, Liste(OK, "f x . . . . . . . )( . . . . . e")), 12);
  EXPECT_TRUE(EckzahnFehlt("~~~~~f~~~~~~~~~~", OK, Liste(OK, ". . . . . f . . . . . . . . . .")));
  EXPECT_TRUE(EckzahnFehlt("~~~~f-~~~~~~~~~~", OK, Liste(OK, ". . . . f )( . . . . . . . . . .")));
  EXPECT_FALSE(EckzahnFehlt("~~~~~-~~~~~~~~~~", OK, Liste(OK, ". . . . . )( . . . . . . . . . .")));
  EXPECT_TRUE(IstKetteOhneBefund("~~~~~~~~~~~~~~~~"));
  EXPECT_FALSE(IstKetteOhneBefund("~~~~~~~~~~~~~~~w"));
}

}  // namespace
