// The subsidies of a planned removable prosthesis. Jaws are rows in
// jaw-position order (kieferzeilen.h): position 1 is 18 (48), 16 is 28 (38).
// A case gives the findings, the standard care (items as on the line, read
// into planning letters), the therapy and the jaw's flags as letters:
// "a" atrophied, "m" cast partial denture wanted, "s" no support-pin
// registration, "9" the 98e flag, "i" interim total, "r" repair, "n" no root
// cap. Every test resets the engine state and sets the mode and the clock.
#include "engine/subsidy/planzuschuss_prothese.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/motorzustand.h"
#include "engine/subsidy/planzuschuesse.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/planungssatz.h"
#include "tests/engine/subsidy/beidemodi.h"
#include "tests/engine/subsidy/listentexte.h"

namespace {

class PlanzuschussProthese : public AmStichtag {};

struct Fall {
  bool oberkiefer;
  const char* befunde;
  const char* regel;
  const char* therapie;
  const char* flags;
  const char* erwartet;
  const char* hinweise;
  bool klammerprothese;
  bool fz75;
};

struct Ergebnis {
  std::string nummern;
  std::string hinweise;
  bool klammerprothese = false;
  bool fz75 = false;
};

bool Flag(const char* flags, char c) { return std::string(flags).find(c) != std::string::npos; }

Ergebnis Ausfuehren(const Fall& f, const Tg_ba& gba = Tg_ba{}) {
  TKieferplanung k = PlanungMitRegel(f.oberkiefer, f.befunde, f.regel);
  k.therapie = Kiefer(f.therapie);
  // The planning record holds "+" where nothing is planned.
  for (std::string& t : k.therapie) {
    if (t.empty()) t = "+";
  }
  TFestzuschuss liste;
  Hinweisliste hinweise;
  Ergebnis e;
  e.klammerprothese = e.fz75 = true;
  ProthesenFestzuschuesse(k, f.oberkiefer, liste, hinweise, gba, Flag(f.flags, 'a'), Flag(f.flags, 'm'),
                          Flag(f.flags, 's'), Flag(f.flags, '9'), Flag(f.flags, 'i'), Flag(f.flags, 'r'),
                          Flag(f.flags, 'n'), e.klammerprothese, e.fz75);
  e.nummern = Nummern(liste);
  e.hinweise = HinweisText(hinweise);
  return e;
}

void Pruefen(const Fall* anfang, const Fall* ende, const Tg_ba& gba = Tg_ba{}) {
  for (const Fall* f = anfang; f != ende; ++f) {
    const Ergebnis e = Ausfuehren(*f, gba);
    const std::string fall = std::string(f->befunde) + " / " + f->regel + " / " + f->therapie + " / " + f->flags;
    EXPECT_EQ(e.nummern, f->erwartet) << fall;
    EXPECT_EQ(e.hinweise, f->hinweise) << fall;
    EXPECT_EQ(e.klammerprothese, f->klammerprothese) << fall;
    EXPECT_EQ(e.fz75, f->fz75) << fall;
  }
}

constexpr const char* kAlleF = "f f f f f f f f f f f f f f f f";
constexpr const char* kE2bis15 = "+ E E E E E E E E E E E E E E +";
constexpr const char* kAlleE = "E E E E E E E E E E E E E E E E";

TEST_F(PlanzuschussProthese, OhneEigeneZaehne) {
  const Fall faelle[] = {
      // Total prostheses: 4.2 above, 4.4 below, each with 4.9 for both jaws.
      {OK, kAlleF, kE2bis15, kAlleE, "", "4.2[OK] 4.9[OK,UK]", "mgtotale rrgebiss", false, false},
      {UK, kAlleF, kE2bis15, kAlleE, "", "4.4[UK] 4.9[OK,UK]", "mgtotale rrgebiss", false, false},
      // No support-pin registration; the metal base with the 98e flag.
      {OK, kAlleF, kE2bis15, kAlleE, "s9", "4.2[OK] 4.5[OK]", "mgtotale rrgebiss", false, false},
      // An interim total prosthesis: 5.4, no 4.9.
      {OK, kAlleF, kE2bis15, kAlleE, "i", "5.4[OK]", "mgtotale", false, false},
      // Only "KP"/"BP" planned: no prosthesis number, no 4.9.
      {OK, kAlleF, kE2bis15, "KP BP . . . . . . . . . . . . . .", "", "", "mgtotale", false, false},
      // The existing prosthesis keeps a replaced tooth at 17: extension 6.4,
      // the first planned replacement covered, the closed gap at 14 not paid.
      {OK, "f e f f )( f f f f f f f f f f f", "+ + E E E E E E E E E E E E E +",
       "E . E E E E E E E E E E E E E E", "", "6.4[OK] 6.4.1[15,13-27]x11", "erweit mgtotale", false, false},
      // The same as a repair: no extension, and still no 4.9.
      {OK, "f e f f )( f f f f f f f f f f f", "+ + E E E E E E E E E E E E E +",
       "E . E E E E E E E E E E E E E E", "r", "", "mgtotale", false, false},
      // The lower jaw has no extension case: its total prosthesis.
      {UK, "f e f f f f f f f f f f f f f f", "+ + E E E E E E E E E E E E E +",
       "E . E E E E E E E E E E E E E E", "", "4.4[UK] 4.9[OK,UK]", "mgtotale rrgebiss", false, false},
      // A total prosthesis on implants: 7.7 with the jaw's own text when
      // atrophied, never 4.9.
      {OK, "f fi e e e e e fi fi e e e e e fi f", "+ E + + + + + E E + + + + + E +",
       ". SR . . . . . SR SR . . . . . SR .", "a", "7.7[OK]", "mgtotale", false, false},
      {UK, "f fi e e e e e fi fi e e e e e fi f", "+ E + + + + + E E + + + + + E +",
       ". SR . . . . . SR SR . . . . . SR .", "a", "7.7[UK]", "mgtotale", false, false},
      {OK, "f fi e e e e e fi fi e e e e e fi f", "+ E + + + + + E E + + + + + E +",
       ". SR . . . . . SR SR . . . . . SR .", "", "", "mgtotale", false, false},
      // Four implants beside replaced teeth: the implant-borne prosthesis 7.5.
      {OK, "e e e i e i e e e e i e i e e e", kAlleE, "E E E ST E ST E E E E ST E ST E E E", "", "7.5[OK]",
       "iproth", false, true},
      // Atrophied without teeth: at most four connectors 7.6, those nearest
      // the midline, and the metal base with the 98e flag.
      {OK, "e e e i e i e e e e i e i e i e", kAlleE, "E E E ST E ST E E E E ST E ST E SR E", "a9",
       "7.5[OK] 7.6[15,13,23,25]x4 4.5[OK]", "iproth", false, true},
  };
  Pruefen(std::begin(faelle), std::end(faelle));
}

// At most four connectors 7.6 in an atrophied jaw, the same for a jaw and its
// mirror (position p at 17 - p): those nearest the midline, and of two at
// equal distance the one on the side whose entries, read from the midline
// outwards, first differ with the smaller one. Each case in both jaws, the
// case and its mirror written out.
TEST_F(PlanzuschussProthese, HoechstensVierKonnektorenSeitengleich) {
  struct Seite {
    const char* befunde;
    const char* therapie;
    const char* oben;   // the subsidies in the upper jaw
    const char* unten;  // the same rows in the lower jaw
  };
  struct Paar {
    Seite fall;
    Seite spiegel;
  };
  const Paar faelle[] = {
      // Five connectors: the one at the end of the row is left out on
      // either side.
      {{"e e e i e i e e e e i e i e i e", "E E E ST E ST E E E E ST E ST E SR E", "7.5[OK] 7.6[15,13,23,25]x4",
        "7.5[UK] 7.6[35,33,43,45]x4"},
       {"e i e i e i e e e e i e i e e e", "E SR E ST E ST E E E E ST E ST E E E", "7.5[OK] 7.6[15,13,23,25]x4",
        "7.5[UK] 7.6[35,33,43,45]x4"}},
      // Two at equal distance for the last place: the side of the replaced
      // tooth beside the midline ("e" before "i").
      {{"e e e i e i e i e e i e i e e e", "E E E ST E ST E ST E E ST E ST E E E", "7.5[OK] 7.6[13,11,23,25]x4",
        "7.5[UK] 7.6[35,33,41,43]x4"},
       {"e e e i e i e e i e i e i e e e", "E E E ST E ST E E ST E ST E ST E E E", "7.5[OK] 7.6[15,13,21,23]x4",
        "7.5[UK] 7.6[33,31,43,45]x4"}},
      // Connectors by the three kinds of therapy, six of them: the four
      // nearest the midline.
      {{"e i e i e e i i i e e e e i e e", "E SKO E SR E E ST SKO SR E E E E ST E E", "7.5[OK] 7.6[15,12-21]x4",
        "7.5[UK] 7.6[31-42,45]x4"},
       {"e e i e e e e i i i e e i e i e", "E E ST E E E E SR SKO ST E E SR E SKO E", "7.5[OK] 7.6[11-22,25]x4",
        "7.5[UK] 7.6[35,32-41]x4"}},
  };
  for (const Paar& f : faelle) {
    for (const Seite* s : {&f.fall, &f.spiegel}) {
      for (const bool oberkiefer : {OK, UK}) {
        const Fall fall = {oberkiefer, s->befunde, kAlleE, s->therapie, "a", oberkiefer ? s->oben : s->unten,
                           "iproth", false, true};
        Pruefen(&fall, &fall + 1);
      }
    }
  }
}

TEST_F(PlanzuschussProthese, VerbandsmodusMetallbasis) {
  ModusSetzen("Orvan");
  const Fall faelle[] = {
      {OK, kAlleF, kE2bis15, kAlleE, "", "4.2[OK] 4.9[OK,UK] 4.5[OK]", "mgtotale rrgebiss", false, false},
  };
  Pruefen(std::begin(faelle), std::end(faelle));
}

TEST_F(PlanzuschussProthese, VerbandsmodusExostose) {
  ModusSetzen("ORVAN");
  const Fall faelle[] = {
      {OK, "f f f f f f t f f f k f f f f f", "+ E E E E E + E E E + E E E E +", "E E E E E E . E E E . E E E E E", "s",
       "4.1[OK] 4.5[OK]", "exostose rrgebiss", false, false},
  };
  Pruefen(std::begin(faelle), std::end(faelle));
}

TEST_F(PlanzuschussProthese, ErweiterungVor2007OhneEinzelzaehne) {
  plattform::HeuteSetzen({2006, 6, 1});
  const Fall faelle[] = {
      {OK, "f e f f )( f f f f f f f f f f f", "+ + E E E E E E E E E E E E E +",
       "E . E E E E E E E E E E E E E E", "", "6.4[OK]", "erweit mgtotale", false, false},
  };
  Pruefen(std::begin(faelle), std::end(faelle));
}

TEST_F(PlanzuschussProthese, Restgebiss) {
  const Fall faelle[] = {
      // No retention element: interim 5.3.
      {OK, "f f f f f f k f f f k f f f f f", "+ E E E E E + E E E + E E E E +", "E E E E E E . E E E . E E E E E", "",
       "5.3[OK]", "interim", false, false},
      // A clasp anchors the prosthesis: 4.1 with the hint "totale".
      {OK, "f f f f f f k f f f k f f f f f", "+ E E E E E H E E E + E E E E +", "E E E E E E H E E E . E E E E E", "",
       "4.1[OK]", "totale", false, false},
      // A cast partial denture wanted counts as an anchor: 4.3 below.
      {UK, "f f f f f f t f f f k f f f f f", "+ E E E E E + E E E + E E E E +", "E E E E E E . E E E . E E E E E", "m",
       "4.3[UK]", "totale", false, false},
      // A telescope without therapy retains, but anchors nothing: 4.1 with
      // "rrgebiss", and 4.9 as the plan is one of a total prosthesis over the
      // remaining teeth; no 4.1 with the no-root-cap flag, no 4.9 without
      // support-pin registration; the metal base for exostoses with 98e.
      {OK, "f f f f f f t f f f k f f f f f", "+ E E E E E + E E E + E E E E +", "E E E E E E . E E E . E E E E E", "",
       "4.1[OK] 4.9[OK,UK]", "rrgebiss", false, false},
      {OK, "f f f f f f t f f f k f f f f f", "+ E E E E E + E E E + E E E E +", "E E E E E E . E E E . E E E E E", "n",
       "4.9[OK,UK]", "rrgebiss", false, false},
      {OK, "f f f f f f t f f f k f f f f f", "+ E E E E E + E E E + E E E E +", "E E E E E E . E E E . E E E E E",
       "s9", "4.1[OK] 4.5[OK]", "exostose rrgebiss", false, false},
  };
  Pruefen(std::begin(faelle), std::end(faelle));
}

TEST_F(PlanzuschussProthese, Teilprothese) {
  const char* leer = ". . . . . . . . . . . . . . . .";
  const Fall faelle[] = {
      // Interim prostheses by the number of teeth: 5.1, 5.2, 5.3.
      {OK, ". . . f f f . . . . . . . . . .", "+ + + E E E + + + + + + + + + +", ". . . E E E . . . . . . . . . .", "",
       "5.1[OK]", "interim", false, false},
      {OK, ". . . f f f f f . . . . . . . .", "+ + + E E E E E + + + + + + + +", ". . . E E E E E . . . . . . . .", "",
       "5.2[OK]", "interim", false, false},
      {OK, ". . . f f f f f f f f f . . . .", "+ + + E E E E E E E E E + + + +", ". . . E E E E E E E E E . . . .", "",
       "5.3[OK]", "interim", false, false},
      // A missing third molar beside a replaced second molar counts too.
      {OK, "f f f f f . . . . . . . . . . .", "+ E E E E + + + + + + + + + + +", ". E E E E . . . . . . . . . . .", "",
       "5.2[OK]", "interim", false, false},
      // Sixteen prosthesis therapies: 5.4.
      {OK, ". . . f f . . . . . . . . . . .", "+ + + E E + + + + + + + + + + +", kAlleE, "", "5.4[OK]", "interim",
       false, false},
      // Replacements planned as "KP" only: the cast-clasp prosthesis 3.1 with
      // the hint naming the teeth.
      {OK, ". . . f f . . . . . . . . . . .", "+ + + E E + + + + + + + + + + +", ". . . KP KP . . . . . . . . . . .",
       "", "3.1[OK]", "intmogu|15,14", true, false},
      // A clasp crown: the cast-clasp road, 3.1; not with the no-root-cap flag.
      {OK, ". . . f f . . . . . . . . . . .", "+ + + E E KH + + + + + + + + + +", ". . . E E KH . . . . . . . . . .",
       "", "3.1[OK]", "", true, false},
      {OK, ". . . f f . . . . . . . . . . .", "+ + + E E KH + + + + + + + + + +", ". . . E E KH . . . . . . . . . .",
       "n", "", "", false, false},
      // Replacements only at closed gaps earn nothing.
      {OK, ". . . )( . . . . . . . . . . . .", "+ + + E + + + + + + + + + + + +", ". . . E . . . . . . . . . . . .", "",
       "", "", false, false},
      // An existing prosthesis beside a single new gap: no extension, 6.5.
      {OK, ". . . e f f . . . . . . . . . .", "+ + + + E E + + + + + + + + + +", ". . . . E E . . . . . . . . . .", "",
       "6.5[OK] 6.5.1[13]", "erweit", false, false},
      // Every new replacement beside a replaced tooth: extension 6.4.
      {OK, ". . . e f f e . . . . . . . . .", "+ + + + E E + + + + + + + + + +", ". . . . E E . . . . . . . . . .", "",
       "6.4[OK] 6.4.1[13]", "erweit", false, false},
      {OK, ". . . e f f e . . . . . . . . .", "+ + + + E E + + + + + + + + + +", ". . . . E E . . . . . . . . . .", "r",
       "", "", false, false},
      // Nothing planned at all.
      {OK, leer, "+ + + + + + + + + + + + + + + +", leer, "", "", "", false, false},
  };
  Pruefen(std::begin(faelle), std::end(faelle));
}

TEST_F(PlanzuschussProthese, TeilprotheseAufImplantaten) {
  // Four implants beside replaced teeth and new replacements: with a replaced
  // tooth that stays 7.7, with the person-named exception 3.1, else 7.5.
  const Fall mitBleibendem = {OK, "e e f i e i e e e e i e i . . .", "+ + E + E + E E E E + E + + + +",
                              ". . E SK E SK E E E E SK E SK . . .", "", "7.7[OK]", "", false, false};
  const Fall ohne = {OK, ". . f i e i e e e e i e i . . .", "+ + E + E + E E E E + E + + + +",
                     ". . E SK E SK E E E E SK E SK . . .", "", "7.5[OK]", "iproth", false, true};
  Pruefen(&mitBleibendem, &mitBleibendem + 1);
  Pruefen(&ohne, &ohne + 1);

  Tg_ba gba;
  gba.ostrimmi_ok[5] = "Y";
  const Fall ausnahme = {OK, ". . f i e i e e e e i e i . . .", "+ + E + E + E E E E + E + + + +",
                         ". . E SK E SK E E E E SK E SK . . .", "", "3.1[OK]", "", true, false};
  Pruefen(&ausnahme, &ausnahme + 1, gba);

  // A finding change in the jaw leaves the implants to the ordinary roads:
  // here the interim prosthesis of seven teeth.
  Tg_ba geaendert;
  geaendert.ok_befundveraenderung = "15";
  const Fall mitAenderung = {OK, ". . f i e i e e e e i e i . . .", "+ + E + E + E E E E + E + + + +",
                             ". . E SK E SK E E E E SK E SK . . .", "", "5.2[OK]", "interim", false, false};
  Pruefen(&mitAenderung, &mitAenderung + 1, geaendert);
}

// --- Counts and tests -----------------------------------------------------------------

TEST_F(PlanzuschussProthese, ErsatzstellenZaehlen) {
  struct ZFall {
    const char* befunde;
    const char* regel;
    const char* therapie;
    int anzahl;
  };
  const ZFall faelle[] = {
      {kAlleF, kE2bis15, kAlleE, 16},
      // A root "r" under a planned replacement is no position to replace.
      {"f r f f f f f f f f f f f f r f", kE2bis15, kAlleE, 14},
      // Unplanned replaced teeth count; at 17 only beside a missing 18.
      {"f e e . . . . . . . . . . . e .", "+ + + + + + + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 3},
      {". e e . . . . . . . . . . . e .", "+ + + + + + + + + + + + + + + +", ". . . . . . . . . . . . . . . .", 1},
      // A therapy on a replaced tooth without planning letter does not count.
      {". . e . . . . . . . . . . . . .", "+ + + + + + + + + + + + + + + +", ". . KP . . . . . . . . . . . . .", 0},
  };
  for (const auto& f : faelle) {
    TKieferplanung k = PlanungMitRegel(OK, f.befunde, f.regel);
    k.therapie = Kiefer(f.therapie);
    EXPECT_EQ(ErsatzstellenZaehlen(k), f.anzahl) << f.befunde << " / " << f.regel;
  }
  TKieferplanung leer = PlanungMitRegel(OK, kAlleF, kE2bis15);
  leer.planung.clear();
  EXPECT_EQ(ErsatzstellenZaehlen(leer), 0);
}

TEST_F(PlanzuschussProthese, ImplantatTests) {
  struct IFall {
    const char* befunde;
    const char* regel;
    const char* therapie;
    bool sw;
    bool fw;
    bool nichtNur;
    int implantate;
    bool getragen;
  };
  const IFall faelle[] = {
      {". . f i e i e e e e i e i . . .", "+ + E + E + E E E E + E + + + +", ". . E SK E SK E E E E SK E SK . . .",
       false, false, true, 4, false},
      {". . . i e i e e e e i e i . . .", "+ + + + E + E E E E + E + + + +", ". . . SK E SK E E E E SK E SK . . .",
       false, false, false, 4, true},
      // sw set: never implant-borne.
      {". . . i e i e e e e i e i . . .", "+ + + + E + E E E E + E + + + +", ". . . SK E SK E E E E SK E SK . . .",
       true, false, false, 4, false},
      // Three implants are too few; fw alone makes it implant-borne.
      {". . . i e i e e e e i e . . . .", "+ + + + E + E E E E + E + + + +", ". . . SK E SK E E E E SK E . . . .",
       false, false, false, 0, false},
      {". . . i e i e e e e i e . . . .", "+ + + + E + E E E E + E + + + +", ". . . SK E SK E E E E SK E . . . .",
       false, true, false, 0, true},
      // No replacement planned: the count is 0.
      {". . . i e i e e e e i e i . . .", "+ + + + + + + + + + + + + + + +", ". . . SK . SK . . . . SK . SK . . .",
       false, false, false, 0, false},
      // A tooth to extract besides the superstructures.
      {". x . i e i e e e e i e i . . .", "+ + + + E + E E E E + E + + + +", ". . . SK E SK E E E E SK E SK . . .",
       false, false, true, 4, false},
  };
  for (const auto& f : faelle) {
    TKieferplanung k = PlanungMitRegel(OK, f.befunde, f.regel);
    k.therapie = Kiefer(f.therapie);
    int n = -1;
    EXPECT_EQ(NichtNurSuprakonstruktion(k), f.nichtNur) << f.befunde << " / " << f.therapie;
    EXPECT_EQ(ImplantatgetragenPruefen(k, f.sw, f.fw, n), f.getragen) << f.befunde << " / " << f.therapie;
    EXPECT_EQ(n, f.implantate) << f.befunde << " / " << f.therapie;
  }
}

TEST_F(PlanzuschussProthese, KleineZaehlungen) {
  TKieferplanung k = PlanungMitRegel(OK, "f f )( f . t . . . . . . . . f f", "+ E E E + + + + + + + + + + E +");
  k.therapie = Kiefer(". E . BP AP . SKP . KP . . . . . E .");
  int h = -1, e = -1;
  LueckenschlussErsatzZaehlen(k, h, e);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(e, 4);
  EXPECT_EQ(ProthesentherapienZaehlen(k), 5);
  EXPECT_EQ(InterimszaehneZaehlen(k), 7);
  EXPECT_EQ(ErsatzMitTherapieZaehlen(k), 3);
  EXPECT_EQ(ErsatzstellenZahntexte(k, OK), "17 16 15 27");
  EXPECT_TRUE(IstReineProthesentherapie(k));
  EXPECT_TRUE(HatUnversorgtenHalteanker(k));
  EXPECT_FALSE(TherapienNurKpOderBp(k));
  EXPECT_FALSE(HatSuprakonstruktionUndErsatz(k));

  k.therapie = Kiefer(". E . . . . . . . . . . . . SKO .");
  EXPECT_TRUE(HatSuprakonstruktionUndErsatz(k));
  EXPECT_FALSE(IstReineProthesentherapie(k));
  k.therapie = Kiefer(". KP . BP . . . . . . . . . . . .");
  EXPECT_TRUE(TherapienNurKpOderBp(k));
}

}  // namespace
