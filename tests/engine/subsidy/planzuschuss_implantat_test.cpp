// The subsidies of planned implant superstructures. Jaws are rows in
// jaw-position order (kieferzeilen.h): in the upper jaw position 1 is 18, 8
// is 11, 9 is 21, 16 is 28. The standard care is a row of items ("S", "SV")
// read into planning letters as the planning record does. Every test resets
// the engine state and sets the mode and the clock.
#include "engine/subsidy/planzuschuss_implantat.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/motorzustand.h"
#include "engine/subsidy/planzuschuesse.h"
#include "engine/subsidy/planzuschuss_prothese.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/planungssatz.h"
#include "tests/engine/subsidy/beidemodi.h"
#include "tests/engine/subsidy/listentexte.h"

namespace {

class PlanzuschussImplantat : public AmStichtag {};

struct Fall {
  const char* befunde;
  const char* regel;
  const char* therapie;
  bool klammerprothese;
  const char* erwartet;
  const char* hinweise;
};

struct Ergebnis {
  std::string nummern;
  std::string hinweise;
  TKieferplanung kiefer;
};

Ergebnis Ausfuehren(const Fall& f, const Tg_ba& gba = Tg_ba{}) {
  Ergebnis e;
  e.kiefer = PlanungMitRegel(OK, f.befunde, f.regel);
  e.kiefer.therapie = Kiefer(f.therapie);
  for (std::string& t : e.kiefer.therapie) {
    if (t.empty()) t = "+";
  }
  TFestzuschuss liste;
  Hinweisliste hinweise;
  SuprakonstruktionsFestzuschuesse(e.kiefer, OK, liste, hinweise, gba, false, NichtNurSuprakonstruktion(e.kiefer),
                                   f.klammerprothese);
  e.nummern = Nummern(liste);
  e.hinweise = HinweisText(hinweise);
  return e;
}

void Pruefen(const Fall* anfang, const Fall* ende, const Tg_ba& gba = Tg_ba{}) {
  for (const Fall* f = anfang; f != ende; ++f) {
    const Ergebnis e = Ausfuehren(*f, gba);
    const std::string fall = std::string(f->befunde) + " / " + f->regel + " / " + f->therapie;
    EXPECT_EQ(e.nummern, f->erwartet) << fall;
    EXPECT_EQ(e.hinweise, f->hinweise) << fall;
  }
}

TEST_F(PlanzuschussImplantat, Suprakonstruktionen) {
  const Fall faelle[] = {
      // Six superstructures on implants: the four nearest the midline earn
      // 7.2, 13 and 14 go to the hint.
      {". . . . i i i i i i . . . . . .", "+ + + + S S S S S S + + + + + +", ". . . . SK SK SK SK SK SK . . . . . .",
       false, "7.2[12-22]x4", "swident|12-22 swverblend|14,13"},
      // Beside a cast-clasp prosthesis none earns 7.2.
      {". . . . i i i i i i . . . . . .", "+ + + + S S S S S S + + + + + +", ". . . . SK SK SK SK SK SK . . . . . .",
       true, "", "swverblend|14-22"},
      // A single implant crown between two standing teeth: 7.1, with its
      // veneer 1.3.
      {". . . . . . . . . . . i . . . .", "+ + + + + + + + + + + SV + + + +", ". . . . . . . . . . . SKV . . . .",
       false, "7.1[24] 1.3[24]", ""},
      // A missing tooth beside it: a superstructure; beside two untreated
      // teeth (a closed gap is one) the single crown.
      {". . . . . . . . . . )( i f . . .", "+ + + + + + + + + + + S + + + +", ". . . . . . . . . . . SK . . . .",
       false, "7.2[24]", "swident|24"},
      {". . . . . . . . . . )( i c . . .", "+ + + + + + + + + + + S + + + +", ". . . . . . . . . . . SK . . . .",
       false, "7.1[24]", ""},
      // A veneered superstructure: 7.2 and 1.3.
      {". . . . . . . . . f f i . . . .", "+ + + + + + + + + + + SV + + + +", ". . . . . . . . . . . SKV . . . .",
       false, "7.2[24] 1.3[24]", "swident|24"},
      // A superstructure inside a bridge span: the veneer is 2.7.
      {". . . i f k . . . . . . . . . .", "+ + + SV B K + + + + + + + + + +", ". . . SKV B K . . . . . . . . . .",
       false, "7.2[15] 2.7[15]", "swident|15"},
      // An "S" at a closed gap earns nothing.
      {". . . . . . . . . f )( . . . . .", "+ + + + + + + + + + S + + + + +", ". . . . . . . . . . SK . . . . .",
       false, "", ""},
      // Root-cap superstructures, replacements and telescopes outside a long
      // superstructure bridge earn nothing here.
      {". . . . . . . . . f i f . . . .", "+ + + + + + + + + + S + + + + +", ". . . . . . . . . . SR . . . . .", false,
       "", ""},
      {". . . . . . . . . f i f . . . .", "+ + + + + + + + + + S + + + + +", ". . . . . . . . . . ST . . . . .", false,
       "", ""},
      // A pontic carried by one telescope only.
      {". . . . . . . . . t f . . . . .", "+ + + + + + + + + + S + + + + +", ". . . . . . . . . T B . . . . .",
       false, "", ""},
  };
  Pruefen(std::begin(faelle), std::end(faelle));
}

TEST_F(PlanzuschussImplantat, ImplantatgetrageneProthese) {
  // Implants with attachments beside the planned replacements of an existing
  // prosthesis: 7.7 once for the jaw.
  const Fall fall = {". e . i e i e e e e i e i . . .", "+ + + S E S E E E E S E S + + +",
                     ". . . SKO E SKO E E E E SKO E SKO . . .", false, "7.7[OK]", ""};
  Pruefen(&fall, &fall + 1);
  // Without a replaced tooth that stays: nothing.
  const Fall ohne = {". . . i e i e e e e i e i . . .", "+ + + S E S E E E E S E S + + +",
                     ". . . SKO E SKO E E E E SKO E SKO . . .", false, "", ""};
  Pruefen(&ohne, &ohne + 1);
}

TEST_F(PlanzuschussImplantat, AusnahmenUndHinweise) {
  // The person-named exception: no single implant crown at that place.
  Tg_ba gba;
  gba.ostrimmi_ok[12] = "Y";
  const Fall einzel = {". . . . . . . . . . . i . . . .", "+ + + + + + + + + + + S + + + +",
                       ". . . . . . . . . . . SK . . . .", false, "7.2[24]", "swident|24"};
  Pruefen(&einzel, &einzel + 1, gba);

  // With a changed superstructure finding there and sw set: nothing, and no
  // identity hint is given under sw anyway.
  gba.ok_swangesteckt = true;
  gba.swansteck_ok = std::string(16, ' ');
  gba.swansteck_ok[11] = 'X';
  const Fall angesteckt = {". . . . . . . . . . . i . . . .", "+ + + + + + + + + + + S + + + +",
                           ". . . . . . . . . . . SK . . . .", false, "", ""};
  Pruefen(&angesteckt, &angesteckt + 1, gba);
  gba.swansteck_ok[11] = ' ';
  const Fall ohneIdent = {". . . . . . . . . . . i . . . .", "+ + + + + + + + + + + S + + + +",
                          ". . . . . . . . . . . SK . . . .", false, "7.2[24]", ""};
  Pruefen(&ohneIdent, &ohneIdent + 1, gba);

  // Hybrid bridges with changed findings are named after the loop, also when
  // no superstructure is planned.
  Tg_ba hybrid;
  hybrid.hybrid_ok = "13 12";
  hybrid.hybrid_ok_befaender = "14";
  const Fall nichts = {". . . . . . . . . . . . . . . .", "+ + + + + + + + + + + + + + + +",
                       ". . . . . . . . . . . . . . . .", false, "", "swnix72|13,12|14"};
  Pruefen(&nichts, &nichts + 1, hybrid);
}

TEST_F(PlanzuschussImplantat, VerblendungWirdVerbraucht) {
  const Fall fall = {". . . . . . . . . f f i . . . .", "+ + + + + + + + + + + SV + + + +",
                     ". . . . . . . . . . . SKV . . . .", false, "7.2[24] 1.3[24]", "swident|24"};
  const Ergebnis e = Ausfuehren(fall);
  EXPECT_EQ(e.kiefer.verblendung, std::string(16, '+'));
  // A single implant crown keeps its veneer mark.
  const Fall einzel = {". . . . . . . . . . . i . . . .", "+ + + + + + + + + + + SV + + + +",
                       ". . . . . . . . . . . SKV . . . .", false, "7.1[24] 1.3[24]", ""};
  EXPECT_EQ(Ausfuehren(einzel).kiefer.verblendung[11], 'V');
}

// Only four superstructures of a jaw earn 7.2; which four is no matter of the
// side: a jaw and its mirror (position p at 17 - p) pay the mirrored
// positions, and where the veneers make the choice matter, the four that
// bring the most. Each case in both jaws, the case and its mirror written
// out.
TEST_F(PlanzuschussImplantat, HoechstensVierSeitengleich) {
  struct Seite {
    const char* befunde;
    const char* regel;
    const char* therapie;
    const char* oben;        // the subsidies in the upper jaw
    const char* obenHinweise;
    const char* unten;       // the same rows in the lower jaw
    const char* untenHinweise;
  };
  struct Paar {
    bool klammerprothese;
    Seite fall;
    Seite spiegel;
  };
  const Paar faelle[] = {
      // Six on implants, one veneered at the end of the row: the veneered one
      // and three of the four nearest the midline; of the two at equal
      // distance the one on the side of the veneer ("SK" before "SKV").
      {false,
       {". . . . . i i i i i i . . . . .", "+ + + + + S S S S S SV + + + + +", ". . . . . SK SK SK SK SK SKV . . . . .",
        "7.2[12-21,23]x4 1.3[23]", "swident|12-21,23 swverblend|13,22", "7.2[33,31-42]x4 1.3[33]",
        "swident|33,31-42 swverblend|32,43"},
       {". . . . . i i i i i i . . . . .", "+ + + + + SV S S S S S + + + + +", ". . . . . SKV SK SK SK SK SK . . . . .",
        "7.2[13,11-22]x4 1.3[13]", "swident|13,11-22 swverblend|12,23", "7.2[32-41,43]x4 1.3[43]",
        "swident|32-41,43 swverblend|33,42"}},
      // Five alike, one side one short: the three nearest the midline and,
      // of the two at equal distance, the one on the side with the empty
      // place at the midline.
      {false,
       {". . . . . i i i . i i . . . . .", "+ + + + + S S S + S S + + + + +", ". . . . . SK SK SK . SK SK . . . . .",
        "7.2[12,11,22,23]x4", "swident|12,11,22,23 swverblend|13", "7.2[33,32,41,42]x4",
        "swident|33,32,41,42 swverblend|43"},
       {". . . . . i i . i i i . . . . .", "+ + + + + S S + S S S + + + + +", ". . . . . SK SK . SK SK SK . . . . .",
        "7.2[13,12,21,22]x4", "swident|13,12,21,22 swverblend|23", "7.2[32,31,42,43]x4",
        "swident|32,31,42,43 swverblend|33"}},
      // A veneer in a bridge span (2.7) and one outside (1.3) both paid, and
      // the two without a veneer nearest the midline.
      {false,
       {". . . i f k . i i i . . i f . .", "+ + + SV B K + S S S + + SV + + +",
        ". . . SKV B K . SK SK SK . . SKV . . .", "7.2[15,11,21,25]x4 2.7[15] 1.3[25]",
        "swident|15,11,21,25 swverblend|22", "7.2[35,31,41,45]x4 2.7[45] 1.3[35]",
        "swident|35,31,41,45 swverblend|32"},
       {". . f i . . i i i . k f i . . .", "+ + + SV + + S S S + K B SV + + +",
        ". . . SKV . . SK SK SK . K B SKV . . .", "7.2[15,11,21,25]x4 1.3[15] 2.7[25]",
        "swident|15,11,21,25 swverblend|12", "7.2[35,31,41,45]x4 1.3[45] 2.7[35]",
        "swident|35,31,41,45 swverblend|42"}},
      // A pontic of a superstructure bridge counts within the four and earns
      // no veneer: the veneered superstructure further out before the
      // unveneered ones beside the bridge.
      {false,
       {". . . . . . i f i i i . i f . .", "+ + + + + + S + S S S + SV + + +", ". . . . . . SK B SK SK SK . SKV . . .",
        "7.2[12-21,25]x4 1.3[25]", "swident|12-21,25 swverblend|22,23", "7.2[35,31-42]x4 1.3[35]",
        "swident|35,31-42 swverblend|33,32"},
       {". . f i . i i i f i . . . . . .", "+ + + SV + S S S + S + + + + + +", ". . . SKV . SK SK SK B SK . . . . . .",
        "7.2[15,11-22]x4 1.3[15]", "swident|15,11-22 swverblend|13,12", "7.2[32-41,45]x4 1.3[45]",
        "swident|32-41,45 swverblend|42,43"}},
      // Six alike reaching further on one side: the four nearest the midline
      // either way.
      {false,
       {". . . . i i i i i i . . . . . .", "+ + + + S S S S S S + + + + + +", ". . . . SK SK SK SK SK SK . . . . . .",
        "7.2[12-22]x4", "swident|12-22 swverblend|14,13", "7.2[32-42]x4", "swident|32-42 swverblend|43,44"},
       {". . . . . . i i i i i i . . . .", "+ + + + + + S S S S S S + + + +", ". . . . . . SK SK SK SK SK SK . . . .",
        "7.2[12-22]x4", "swident|12-22 swverblend|23,24", "7.2[32-42]x4", "swident|32-42 swverblend|34,33"}},
      // Beside a cast-clasp prosthesis none is paid, whatever the veneers.
      {true,
       {". . . . . i i i i i i . . . . .", "+ + + + + S S S S S SV + + + + +", ". . . . . SK SK SK SK SK SKV . . . . .",
        "", "swverblend|13-23", "", "swverblend|33-43"},
       {". . . . . i i i i i i . . . . .", "+ + + + + SV S S S S S + + + + +", ". . . . . SKV SK SK SK SK SK . . . . .",
        "", "swverblend|13-23", "", "swverblend|33-43"}},
  };
  for (const Paar& f : faelle) {
    for (const Seite* s : {&f.fall, &f.spiegel}) {
      for (const bool oberkiefer : {OK, UK}) {
        TKieferplanung kiefer = PlanungMitRegel(oberkiefer, s->befunde, s->regel);
        kiefer.therapie = Kiefer(s->therapie);
        for (std::string& t : kiefer.therapie) {
          if (t.empty()) t = "+";
        }
        TFestzuschuss liste;
        Hinweisliste hinweise;
        SuprakonstruktionsFestzuschuesse(kiefer, oberkiefer, liste, hinweise, Tg_ba{}, false,
                                         NichtNurSuprakonstruktion(kiefer), f.klammerprothese);
        const std::string fall = std::string(oberkiefer ? "OK " : "UK ") + s->befunde + " / " + s->regel + " / " +
                                 s->therapie;
        EXPECT_EQ(Nummern(liste), oberkiefer ? s->oben : s->unten) << fall;
        EXPECT_EQ(HinweisText(hinweise), oberkiefer ? s->obenHinweise : s->untenHinweise) << fall;
      }
    }
  }
}

// --- Predicates -----------------------------------------------------------------------

TEST_F(PlanzuschussImplantat, Nachbarn) {
  struct NFall {
    const char* befunde;
    int position;
    bool links;
    bool rechts;
  };
  const NFall faelle[] = {
      {". . . . . i . . . . . . . . . .", 6, true, true},
      {". . . . f i k . . . . . . . . .", 6, false, true},
      // One closed gap is stepped over; the tooth behind it counts.
      {". . . . ww )( i )( f . . . . . . .", 7, true, false},
      // The jaw's ends.
      {"i f . . . . . . . . . . . . . .", 1, true, false},
      {". . . . . . . . . . . . . . )( i", 16, true, true},
      {". . . . . . . . . . . . . . e i", 16, false, true},
  };
  for (const auto& f : faelle) {
    const Tbefund b = Kiefer(f.befunde);
    EXPECT_EQ(NachbarLinksVorhanden(b, Kieferposition(f.position)), f.links) << f.befunde << " @" << f.position;
    EXPECT_EQ(NachbarRechtsVorhanden(b, Kieferposition(f.position)), f.rechts) << f.befunde << " @" << f.position;
    EXPECT_EQ(NachbarnVorhanden(b, Kieferposition(f.position)), f.links && f.rechts) << f.befunde << " @" << f.position;
  }

  EXPECT_TRUE(IstUnversorgterZahn("+", "c"));
  EXPECT_TRUE(IstUnversorgterZahn("", ""));
  for (const char* befund : {"kw", "x", "ix", "i", "f", "b"}) EXPECT_FALSE(IstUnversorgterZahn("+", befund)) << befund;
  EXPECT_FALSE(IstUnversorgterZahn("K", "c"));

  const TKieferplanung k = PlanungMitRegel(OK, ". c . i . . . . . . . . . . . .", "+ + + S K + + + + + + + + + + +");
  EXPECT_TRUE(NachbarnUnversorgt(k, Kieferposition(1)));
  EXPECT_TRUE(NachbarnUnversorgt(k, Kieferposition(2)));
  EXPECT_FALSE(NachbarnUnversorgt(k, Kieferposition(4)));
  EXPECT_TRUE(NachbarnUnversorgt(k, Kieferposition(16)));
}

TEST_F(PlanzuschussImplantat, Suprakonstruktionsbruecke) {
  const Tbefund lang = Kiefer(". . . ST B B B T B B B B ST . . .");
  EXPECT_TRUE(IstSuprakonstruktionsbruecke(lang, Kieferposition(4)));
  EXPECT_TRUE(IstSuprakonstruktionsbruecke(lang, Kieferposition(13)));
  EXPECT_FALSE(IstSuprakonstruktionsbruecke(lang, Kieferposition(8)));  // no "ST" there
  const Tbefund kurz = Kiefer(". . . . ST B B B T B B B ST . . .");
  EXPECT_FALSE(IstSuprakonstruktionsbruecke(kurz, Kieferposition(5)));

  TKieferplanung k = PlanungMitRegel(OK, ". . . k f k . . . . . . . . . .", "+ + + K B K + + + + + + + + + +");
  k.therapie = Kiefer(". . . K B K . . . . . . . . . .");
  EXPECT_TRUE(IstInBrueckenspanne(k, Kieferposition(4)));
  EXPECT_TRUE(IstInBrueckenspanne(k, Kieferposition(6)));
  EXPECT_FALSE(IstInBrueckenspanne(k, Kieferposition(7)));
}

}  // namespace
