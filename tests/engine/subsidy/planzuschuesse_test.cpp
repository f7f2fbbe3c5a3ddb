// The subsidies of a planned therapy for a whole case, the subsidy list
// operations, the contradiction marks and the two tests other steps ask.
// Jaws are rows in jaw-position order (kieferzeilen.h): position 1 is 18 or
// 48. The standard-care line of the case tests is a fixture under
// tests/fixtures/planzuschuesse/. Every test resets the engine state and sets
// the mode and the clock.
#include "engine/subsidy/planzuschuesse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/subsidy/zahnlisten.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/planungssatz.h"
#include "tests/engine/subsidy/zahnreihentext.h"
#include "tests/engine/subsidy/beidemodi.h"

namespace {

constexpr const char* kAlleF = "f f f f f f f f f f f f f f f f";
constexpr const char* kAlleE = "E E E E E E E E E E E E E E E E";
constexpr const char* kPlusZeile = "+ + + + + + + + + + + + + + + +";

std::string Fixture(const char* name) {
  std::ifstream ein(std::string(PLAVO_FIXTURES) + "/planzuschuesse/" + name);
  std::string zeile;
  std::getline(ein, zeile);
  return zeile;
}

class Planzuschuesse : public AmStichtag {};

const TFestzuschussSatz* Zeile(const TFestzuschuss& liste, const char* nummer) {
  const int i = FestzuschussSuchen(liste, nummer);
  return i < 0 ? nullptr : &liste[static_cast<std::size_t>(i)];
}

std::string Nummern(const TFestzuschuss& liste) {
  std::string text;
  for (const auto& z : liste) text += (text.empty() ? "" : " ") + z.nummer + "[" + z.zaehne + "]";
  return text;
}

// --- The whole case ----------------------------------------------------------------

TEST_F(Planzuschuesse, ZahnloserOberkieferMitProthese) {
  const std::string regel = Fixture("regel_ok_totale.txt");
  ASSERT_FALSE(regel.empty());
  TFestzuschuss liste;
  Hinweisliste ok, uk;
  Tg_ba gba;
  Trili3 rili;
  Tkieferzustand zustand;
  FestzuschuessePlanungErmitteln(Zahnreihe(kAlleF), regel, Zahnreihe(kAlleE, kPlusZeile, '+'), liste, ok, uk, gba,
                                 rili, zustand);
  EXPECT_EQ(Nummern(liste), "4.2[OK] 4.9[OK,UK]");
  ASSERT_NE(Zeile(liste, "4.2"), nullptr);
  EXPECT_EQ(Zeile(liste, "4.2")->anzahl, 1);
  EXPECT_EQ(Zeile(liste, "4.9")->anzahl, 1);
  // The finding change marks a planned jaw of missing teeth as renewed
  // non-identically (sw), so the hint is the one with superstructures.
  EXPECT_TRUE(gba.ok_swangesteckt);
  EXPECT_EQ(ok.Zeilen(), (std::vector<std::string>{"mgtotale", "rrgebissi"}));
  EXPECT_TRUE(uk.Leer());
  EXPECT_FALSE(rili.fz75_ok);
  EXPECT_EQ(rili.oxymoron, std::string(32, ' '));
}

TEST_F(Planzuschuesse, VerbandsmodusGibtMetallbasis) {
  ModusSetzen("Orvan");
  TFestzuschuss liste;
  Hinweisliste ok, uk;
  Tg_ba gba;
  Trili3 rili;
  Tkieferzustand zustand;
  FestzuschuessePlanungErmitteln(Zahnreihe(kAlleF), Fixture("regel_ok_totale.txt"),
                                 Zahnreihe(kAlleE, kPlusZeile, '+'), liste, ok, uk, gba, rili, zustand);
  EXPECT_EQ(Nummern(liste), "4.2[OK] 4.9[OK,UK] 4.5[OK]");
}

TEST_F(Planzuschuesse, Stuetzstiftregistrat49NurEinmal) {
  // Both jaws without teeth: each adds "OK UK" to 4.9, which counts once.
  const std::string regel = Zahnreihe("+ E E E E E E E E E E E E E E +", "+ E E E E E E E E E E E E E E +", '+');
  TFestzuschuss liste;
  Hinweisliste ok, uk;
  Tg_ba gba;
  Trili3 rili;
  Tkieferzustand zustand;
  FestzuschuessePlanungErmitteln(Zahnreihe(kAlleF, kAlleF), regel, Zahnreihe(kAlleE, kAlleE, '+'), liste, ok, uk,
                                 gba, rili, zustand);
  EXPECT_EQ(Nummern(liste), "4.2[OK] 4.9[OK,UK] 4.4[UK]");
  const TFestzuschussSatz* z49 = Zeile(liste, "4.9");
  ASSERT_NE(z49, nullptr);
  EXPECT_EQ(z49->anzahl, 1);
  EXPECT_EQ(z49->zahnnummern, " OK UK OK UK ");
}

TEST_F(Planzuschuesse, OhneTherapieNurWidersprueche) {
  // A crown of the standard care on the implant at 13 and at 43: no subsidy,
  // but both places are marked (chart positions 6 and 27).
  const std::string befunde = Zahnreihe(". . . . . i . . . . . . . . . .", ". . . . . i . . . . . . . . . .");
  const std::string regel = Zahnreihe("+ + + + + K + + + + + + + + + +", "+ + + + + K + + + + + + + + + +", '+');
  TFestzuschuss liste;
  Hinweisliste ok, uk;
  Tg_ba gba;
  Trili3 rili;
  Tkieferzustand zustand;
  FestzuschuessePlanungErmitteln(befunde, regel, Zahnreihe(kPlusZeile, kPlusZeile, '+'), liste, ok, uk, gba, rili,
                                 zustand);
  EXPECT_TRUE(liste.empty());
  std::string erwartet(32, ' ');
  erwartet[5] = 'X';
  erwartet[26] = 'X';
  EXPECT_EQ(rili.oxymoron, erwartet);
}

TEST_F(Planzuschuesse, KurzeZeilenAendernNichts) {
  TFestzuschuss liste;
  Hinweisliste ok, uk;
  Tg_ba gba;
  Trili3 rili;
  rili.oxymoron = "unverändert";
  Tkieferzustand zustand;
  FestzuschuessePlanungErmitteln("f,f,f", "E,E", "E,E,E", liste, ok, uk, gba, rili, zustand);
  EXPECT_TRUE(liste.empty());
  EXPECT_TRUE(ok.Leer());
  EXPECT_EQ(rili.oxymoron, "unverändert");
}

TEST_F(Planzuschuesse, BrueckenankerDesFallsBleibt) {
  // A bridge 16-14: the anchors named by the bridge number need their digits.
  const std::string befunde = Zahnreihe(". . . f . . . . . . . . . . . .");
  const std::string regel = Zahnreihe("+ + K B K + + + + + + + + + + +", kPlusZeile, '+');
  const std::string therapie = Zahnreihe("+ + K B K + + + + + + + + + + +", kPlusZeile, '+');
  Tkieferzustand zustand;
  zustand.brueckenanker = std::string(32, ' ');
  zustand.brueckenanker[2] = '2';
  zustand.brueckenanker[4] = '2';
  const std::string vorher = zustand.brueckenanker;
  TFestzuschuss liste;
  Hinweisliste ok, uk;
  Tg_ba gba;
  Trili3 rili;
  FestzuschuessePlanungErmitteln(befunde, regel, therapie, liste, ok, uk, gba, rili, zustand);
  EXPECT_EQ(Nummern(liste), "2.1[16-14]");
  EXPECT_EQ(zustand.brueckenanker, vorher);
}

// --- One jaw -------------------------------------------------------------------------

TEST_F(Planzuschuesse, Kiefer75NurKronen) {
  // 7.5 given: only crowns off the combination places are paid; the bridge is
  // not.
  TKieferplanung k = PlanungMitRegel(OK, "f f f i e i e e e e i f i f f f", "E E E K E K E E E E K B K E E E");
  k.therapie = Kiefer("E E E SK E STV E E E E K B K E E E");
  Tg_ba gba;
  TFestzuschuss liste;
  Hinweisliste hinweise;
  std::string anker = "kurz";
  bool fz75 = false;
  KieferFestzuschuesseErmitteln(k, OK, liste, hinweise, gba, anker, false, false, false, false, false, false, false,
                                fz75);
  EXPECT_TRUE(fz75);
  EXPECT_EQ(anker, std::string(32, ' '));
  EXPECT_NE(FestzuschussSuchen(liste, "7.5"), -1);
  EXPECT_EQ(FestzuschussSuchen(liste, "2.1"), -1);
  EXPECT_TRUE(hinweise.Enthaelt("iproth"));
  ASSERT_NE(FestzuschussSuchen(liste, "1.1"), -1);
  EXPECT_EQ(liste[static_cast<std::size_t>(FestzuschussSuchen(liste, "1.1"))].zahnnummern, " 15 23 25 ");
}

// --- The subsidy list --------------------------------------------------------------

TEST_F(Planzuschuesse, ListeHinzufuegenUndSuchen) {
  TFestzuschuss liste;
  FestzuschussHinzufuegen(liste, "1.1", "13");
  FestzuschussHinzufuegen(liste, "2.1", "15 14 13");
  FestzuschussHinzufuegen(liste, "1.1", "14");
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].nummer, "1.1");
  EXPECT_EQ(liste[0].anzahl, 2);
  EXPECT_EQ(liste[0].zahnnummern, " 13 14 ");
  EXPECT_EQ(FestzuschussSuchen(liste, "2.1"), 1);
  EXPECT_EQ(FestzuschussSuchen(liste, "7.7"), -1);
  EXPECT_EQ(FestzuschussMitZahnSuchen(liste, "1.1", "14"), 0);
  EXPECT_EQ(FestzuschussMitZahnSuchen(liste, "2.1", "OK"), -1);

  FestzuschussHinzufuegen(liste, "7.7", "OK");
  EXPECT_EQ(FestzuschussMitZahnSuchen(liste, "7.7", "ok"), 2);

  FestzuschussAnzahlBegrenzen(liste, "1.1", 1);
  EXPECT_EQ(liste[0].anzahl, 1);
  FestzuschussAnzahlBegrenzen(liste, "2.1", 5);
  EXPECT_EQ(liste[1].anzahl, 1);
  FestzuschussAnzahlBegrenzen(liste, "4.9", 1);
  EXPECT_EQ(liste.size(), 3u);

  FestzuschussZaehneNormieren(liste);
  EXPECT_EQ(liste[0].zaehne, "14,13");
  EXPECT_EQ(liste[1].zaehne, "15-13");
  EXPECT_EQ(liste[2].zaehne, "OK");
}

TEST_F(Planzuschuesse, AnzahlBleibtImZahlbereich) {
  TFestzuschuss liste{{"1.1", "", " ", std::numeric_limits<std::int32_t>::max()}};
  FestzuschussHinzufuegen(liste, "1.1", "13");
  EXPECT_EQ(liste[0].anzahl, std::numeric_limits<std::int32_t>::max());
}

// --- Extension of an existing prosthesis ---------------------------------------------

TEST_F(Planzuschuesse, IstKeineErweiterung) {
  struct Fall {
    const char* befunde;
    const char* planung;
    bool keine;
  };
  const Fall faelle[] = {
      // A planned replacement beside a replaced tooth extends the prosthesis.
      {". . . . e f . . . . . . . . . .", "+++++E++++++++++", false},
      // One gap without a replaced tooth beside it: no extension.
      {". . . . e f . . . f . . . . . .", "+++++E+++E++++++", true},
      // A telescope beside the gap: no extension.
      {". . . . e f t . . . . . . . . .", "+++++E++++++++++", true},
      // Nothing planned at a gap.
      {". . . . e f . . . . . . . . . .", "++++++++++++++++", true},
      // A replacement at a standing tooth does not count.
      {". . . . e . . . . . . . . . . .", "+++++E++++++++++", true},
      // Position 16 is no gap position, 15 looks at 16.
      {". . . . . . . . . . . . . . x ew", "++++++++++++++EE", false},
  };
  for (const auto& f : faelle) {
    const TKieferplanung k = Planung(OK, f.befunde, f.planung);
    EXPECT_EQ(IstKeineErweiterung(k), f.keine) << f.befunde << " / " << f.planung;
  }
}

// --- Contradictions ----------------------------------------------------------------

TEST_F(Planzuschuesse, IstInBefundbruecke) {
  struct Fall {
    const char* befunde;
    int position;
    bool drin;
  };
  const Fall faelle[] = {
      {". . k b k . . . . . . . . . . .", 3, true},
      {". . k b k . . . . . . . . . . .", 4, true},
      {". . k b k . . . . . . . . . . .", 6, false},
      // A standing tooth is never in a bridge.
      {". . k b k . . . . . . . . . . .", 2, false},
      // Two anchors on one side of a pontic without an anchor on the other.
      {". . . b k k . . . . . . . . . .", 6, true},
      {". . . . . . . . . . k k b . . .", 11, true},
      // At the jaw's end the pontic itself stands where the missing side is
      // looked for, so the second anchor is not reached.
      {"b k k . . . . . . . . . . . . .", 2, true},
      {"b k k . . . . . . . . . . . . .", 3, false},
      // An anchor between two pontics belongs to the bridge.
      {". k b k b k . . . . . . . . . .", 6, true},
      // A crown without a pontic is no bridge.
      {". . k . k . . . . . . . . . . .", 3, false},
      // Implants and partial crowns anchor too.
      {". . i b pw . . . . . . . . . . .", 3, true},
      {". . i b pw . . . . . . . . . . .", 17, false},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(IstInBefundbruecke(Kiefer(f.befunde), Kieferposition(f.position)), f.drin)
        << f.befunde << " @" << f.position;
  }
}

TEST_F(Planzuschuesse, Widerspruchsstellen) {
  struct Fall {
    const char* befunde;
    const char* regel;
    const char* therapie;
    int position;
    bool widerspruch;
    bool kroneMitKlammer;
  };
  const Fall faelle[] = {
      // A crown on an implant (13).
      {". . . . . i . . . . . . . . . .", "+ + + + + K + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 6, true,
       false},
      // A superstructure telescope on an implant.
      {". . . . . i . . . . . . . . . .", "+ + + + + + + + + + + + + + + +", ". . . . . ST . . . . . . . . . .", 6,
       true, false},
      // A crown on a telescope: allowed at 13, not at 16.
      {". . . . . t . . . . . . . . . .", "+ + + + + K + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 6,
       false, false},
      {". . t . . . . . . . . . . . . .", "+ + K + + + + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 3, true,
       false},
      // A crown on a replaced tooth.
      {". . . . e . . . . . . . . . . .", "+ + + + K + + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 5, true,
       false},
      // A telescope on a crown.
      {". . . . k . . . . . . . . . . .", "+ + + + T + + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 5, true,
       false},
      // A crown on a crown: only inside an existing bridge.
      {". . k b k . . . . . . . . . . .", "+ + K + + + + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 3, true,
       false},
      {". . k . . . . . . . . . . . . .", "+ + K + + + + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 3,
       false, false},
      // A crown on a crown with the therapy "H" is a clasp crown.
      {". . k b k . . . . . . . . . . .", "+ + K + + + + + + + + + + + + +", ". . H . . . . . . . . . . . . .", 3, true,
       true},
  };
  for (const auto& f : faelle) {
    TKieferplanung k = PlanungMitRegel(OK, f.befunde, f.regel);
    k.therapie = Kiefer(f.therapie);
    EXPECT_EQ(IstWiderspruchsstelle(k, Kieferposition(f.position)), f.widerspruch) << f.befunde << " " << f.regel;
    EXPECT_EQ(IstKroneMitKlammer(k, Kieferposition(f.position)), f.kroneMitKlammer) << f.befunde << " " << f.regel;
  }
}

TEST_F(Planzuschuesse, WiderspruecheMarkierenJeKiefer) {
  // The clasp crown is cleared even where the bridge rule marks it.
  TKieferplanung k = PlanungMitRegel(UK, ". . k b k i . . . . . . . . . .", "+ + K + + K + + + + + + + + + +");
  k.therapie = Kiefer(". . H . . . . . . . . . . . . .");
  Trili3 rili;
  rili.oxymoron = std::string(32, ' ');
  rili.oxymoron[29] = 'X';
  WiderspruecheMarkieren(k, UK, rili);
  std::string erwartet(32, ' ');
  erwartet[26] = 'X';  // 43 on the implant
  EXPECT_EQ(rili.oxymoron, erwartet);

  Trili3 leer;
  WiderspruecheMarkieren(k, UK, leer);
  EXPECT_EQ(leer.oxymoron.size(), 32u);
}

TEST_F(Planzuschuesse, KombinationsstellenAusblenden) {
  TKieferplanung k = Planung(OK, ". . . . . . . . . . . . . . . .", "KKKKK+++++++++");
  k.therapie = Kiefer("T KO H kh K . . . . . . . . . . .");
  KombinationsstellenAusblenden(k);
  EXPECT_EQ(k.planung, "++++K+++++++++++");
}

// --- Restoration of an existing denture ----------------------------------------------

TEST_F(Planzuschuesse, IstWiederherstellung) {
  struct Fall {
    const char* befunde_ok;
    const char* therapie_ok;
    const char* regel_ok;
    bool wiederherstellung;
  };
  const char* kPunkte = ". . . . . . . . . . . . . . . .";
  const Fall faelle[] = {
      // A replaced tooth at 27 without therapy, a replacement planned at 26.
      {". . . . . . . . . . . . . f e .", ". . . . . . . . . . . . . E . .", kPunkte, true},
      // The replaced tooth has a therapy itself: nothing to restore.
      {". . . . . . . . . . . . . f e .", ". . . . . . . . . . . . . E E .", kPunkte, false},
      // Only a third molar replaced: not inside the jaw.
      {". . . . . . . . . . . . . . f e", ". . . . . . . . . . . . . . E .", kPunkte, false},
      // A crown of the standard care on the replaced tooth.
      {". . . . . . . . . . . . . . e .", ". . . . . . . . . . . . . . . .", "+ + + + + + + + + + + + + + KV +", true},
      // No standard care: a telescope planned anywhere in the jaw, even at 18.
      {"t . . . . . . . . . . . . . e .", "T . . . . . . . . . . . . . . .", kPunkte, true},
      {"t . . . . . . . . . . . . . e .", "T . . . . . . . . . . . . . . .", "+ + + + + + + + + + + + + + + E", false},
      // An S code is taken off before the test: "SE" is a replacement.
      {". . . . . . . . . . . . . fi e .", ". . . . . . . . . . . . . SE . .", kPunkte, true},
  };
  for (const auto& f : faelle) {
    const std::string befunde = Zahnreihe(f.befunde_ok);
    const std::string therapie = Zahnreihe(f.therapie_ok, kPunkte, '+');
    const std::string regel = Zahnreihe(f.regel_ok, kPunkte, '+');
    EXPECT_EQ(IstWiederherstellung(befunde, TherapieOhneSGeteilt(therapie), regel), f.wiederherstellung)
        << f.befunde_ok << " / " << f.therapie_ok << " / " << f.regel_ok;
  }
  // The lower jaw is tested over its own inner positions.
  EXPECT_TRUE(IstWiederherstellung(Zahnreihe(kPunkte, ". e f . . . . . . . . . . . . ."),
                                   TherapieOhneSGeteilt(Zahnreihe(kPunkte, ". . E . . . . . . . . . . . . .", '+')),
                                   Zahnreihe(kPunkte, kPunkte, '+')));
}

// Each jaw is tested for itself: the restoration belongs to the jaw of its
// replaced tooth.
TEST_F(Planzuschuesse, IstWiederherstellungJeKiefer) {
  struct Fall {
    const char* befunde_ok;
    const char* befunde_uk;
    const char* therapie_ok;
    const char* therapie_uk;
    bool ok;
    bool uk;
  };
  const char* kPunkte = ". . . . . . . . . . . . . . . .";
  const Fall faelle[] = {
      {". . . . . . . . . . . . . f e .", kPunkte, ". . . . . . . . . . . . . E . .", kPunkte, true, false},
      {kPunkte, ". e f . . . . . . . . . . . . .", kPunkte, ". . E . . . . . . . . . . . . .", false, true},
      {". . . . . . . . . . . . . f e .", ". e f . . . . . . . . . . . . .", ". . . . . . . . . . . . . E . .",
       ". . E . . . . . . . . . . . . .", true, true},
      // A replacement planned in the other jaw restores nothing here.
      {". . . . . . . . . . . . . f e .", ". . f . . . . . . . . . . . . .", kPunkte, ". . E . . . . . . . . . . . . .",
       false, false},
  };
  for (const auto& f : faelle) {
    const Tplan befunde = ZahnreiheGeteilt(Zahnreihe(f.befunde_ok, f.befunde_uk));
    const Tplan therapie = TherapieOhneSGeteilt(Zahnreihe(f.therapie_ok, f.therapie_uk, '+'));
    const Tplan regel = ZahnreiheGeteilt(Zahnreihe(kPunkte, kPunkte, '+'));
    EXPECT_EQ(KieferIstWiederherstellung(befunde, therapie, regel, true), f.ok) << f.befunde_ok << " / " << f.befunde_uk;
    EXPECT_EQ(KieferIstWiederherstellung(befunde, therapie, regel, false), f.uk) << f.befunde_ok << " / " << f.befunde_uk;
    EXPECT_EQ(IstWiederherstellung(befunde, therapie, regel), f.ok || f.uk) << f.befunde_ok << " / " << f.befunde_uk;
  }
}

}  // namespace
