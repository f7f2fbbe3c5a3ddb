// The implant-borne standard care of a jaw. Findings, standard care and
// therapy are upper-jaw rows in jaw-position order (kieferzeilen.h); the
// planning letters are read off the standard care as the planning record
// does. The rules here do not depend on the mode or the date.
#include "engine/subsidy/suprakonstruktion.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/subsidy/erlaubtecodes.h"
#include "tests/engine/subsidy/planungssatz.h"
#include "tests/engine/subsidy/zahnreihentext.h"

namespace {

constexpr const char* kPlusZeile = "+ + + + + + + + + + + + + + + +";

std::string Codes(const Tkiefereingabe& r) {
  std::string t;
  for (int k = 1; k <= 16; ++k) t += (k > 1 ? " " : "") + (r[k].empty() ? std::string(".") : r[k]);
  return t;
}

struct Ergebnis {
  Tkiefereingabe reihe;  // the upper jaw's standard care afterwards
  Tplan erlaubt;
  bool implantat = false;
  bool atrophie = false;
  Hinweisliste hinweise;
};

// ImplantatRegelversorgung on an upper jaw; the lower jaw is empty.
Ergebnis Oben(const char* befunde, const char* regel, const char* therapie = kLeer, bool swangesteckt = false) {
  TPlanung planung;
  planung.ok = PlanungMitRegel(OK, befunde, regel);
  planung.uk = Planung(UK, kLeer);
  Tplan arbeit = Reihe(OK, regel);
  for (int p = 17; p <= 32; ++p) arbeit[p] = "+";
  Tg_ba gba;
  gba.ok_swangesteckt = swangesteckt;
  Trili3 rili;
  rili.ukatromoeglich = true;  // written for both jaws
  Ergebnis e;
  bool implantatUk = true;
  Hinweisliste hinweiseUk;
  ImplantatRegelversorgung(arbeit, planung, e.erlaubt, e.implantat, implantatUk, rili,
                           Zahnreihe(therapie, kLeer, '+'), e.hinweise, hinweiseUk, gba);
  EXPECT_FALSE(implantatUk);
  EXPECT_FALSE(rili.ukatromoeglich);
  for (int k = 1; k <= 16; ++k) e.reihe[k] = arbeit[k];
  e.atrophie = rili.okatromoeglich;
  return e;
}

TEST(Suprakonstruktion, KeinImplantatfall) {
  // "sw" in a jaw without any standard-care letter, and no "fi": nothing
  // changes.
  const Ergebnis e = Oben(". . k . k . . . . . sw . . . . .", kPlusZeile);
  EXPECT_FALSE(e.implantat);
  EXPECT_EQ(Codes(e.reihe), kPlusZeile);
  EXPECT_EQ(e.erlaubt, Tplan{});
  EXPECT_FALSE(e.atrophie);
  // With a standard-care letter anywhere in the jaw the "sw" makes an implant
  // case (the count runs over the whole jaw).
  EXPECT_TRUE(Oben(". . k f k . . . . . sw . . . . .", "+ + K B K + + + + + + + + + + +").implantat);
  // "fi" alone is enough.
  EXPECT_TRUE(Oben(". . . . . . . . . . fi . . . . .", kPlusZeile).implantat);
}

TEST(Suprakonstruktion, ZahnloserKieferAufZweiImplantaten) {
  const Ergebnis e = Oben("f f f fi f f f f f f f f fi f f f", "E E E T E E E E E E E E T E E E",
                          "E E E STV E E E E E E E E STV E E E");
  ASSERT_TRUE(e.implantat);
  // Two implants: root caps on the implants, replaced teeth elsewhere.
  EXPECT_EQ(Codes(e.reihe), "E E E SR E E E E E E E E SR E E E");
  EXPECT_TRUE(e.atrophie);
  EXPECT_TRUE(KommalisteEnthaelt(e.erlaubt[4], "SKM")) << e.erlaubt[4];
  EXPECT_TRUE(KommalisteEnthaelt(e.erlaubt[1], "E")) << e.erlaubt[1];
}

TEST(Suprakonstruktion, FuenfImplantateTragenTeleskope) {
  const Ergebnis e = Oben("f fi f fi f f fi f f f fi f f fi f f", "E T E T E E T E E E T E E T E E");
  ASSERT_TRUE(e.implantat);
  // Five implants are too many for root caps: implant telescopes (veneered in
  // the veneering zone), and no atrophied jaw with five of them. The lone
  // replaced tooth at position 1 goes.
  EXPECT_EQ(Codes(e.reihe), ". ST E STV E E STV E E E STV E E ST E E");
  EXPECT_FALSE(e.atrophie);
  EXPECT_TRUE(KommalisteEnthaelt(e.erlaubt[2], "SR")) << e.erlaubt[2];
}

TEST(Suprakonstruktion, VierzaehnigeLueckeWirdProthese) {
  // An implant and a gap of four teeth: a prosthesis, not a bridge.
  const Ergebnis e = Oben(". . . f f f f . . fi . . . . . .", "+ + K B B B B K + S + + + + + +");
  ASSERT_TRUE(e.implantat);
  EXPECT_EQ(Codes(e.reihe), "+ + TV E E E E TV + STV + + + + + +");
  // The same implant beside a gap of three teeth: a bridge on teeth.
  const Ergebnis b = Oben(". . . f f f . . . fi . . . . . .", "+ + K B B B K + + S + + + + + +");
  ASSERT_TRUE(b.implantat);
  // The neighbours of the implant that no bridge needs are cleared.
  EXPECT_EQ(Codes(b.reihe), "+ + KM BM BM BM KM + . SKM . + + + + +");
}

TEST(Suprakonstruktion, ErneuerteSuprakonstruktionNebenEw) {
  // An "ew" gap, no pontic, superstructures changed, no telescope: the hint
  // names the tooth and the prosthesis branch runs.
  const Ergebnis e = Oben(". . . ew . . . fi . . . . . . . .", "+ + K E K + + S + + + + + + + +", kLeer, true);
  ASSERT_TRUE(e.implantat);
  EXPECT_TRUE(e.hinweise.Enthaelt("impew|15")) << (e.hinweise.Leer() ? "" : e.hinweise.Zeile(0));
  EXPECT_EQ(Codes(e.reihe), "+ + TV E TV + + STV + + + + + + + +");
  // Without the changed superstructures: a bridge, no hint.
  const Ergebnis b = Oben(". . . ew . . . fi . . . . . . . .", "+ + K E K + + S + + + + + + + +", kLeer, false);
  EXPECT_TRUE(b.hinweise.Leer());
  EXPECT_EQ(Codes(b.reihe), "+ + KM BM KM + . SKM . + + + + + + +");
}

// An upper jaw that is an implant case and the standard care it gets.
struct Reihenfall {
  const char* befunde;
  const char* regel;
  const char* aus;
};

void ReihenPruefen(std::initializer_list<Reihenfall> faelle) {
  for (const Reihenfall& f : faelle) {
    const Ergebnis e = Oben(f.befunde, f.regel);
    ASSERT_TRUE(e.implantat) << f.befunde;
    EXPECT_EQ(Codes(e.reihe), f.aus) << f.befunde << " / " << f.regel;
  }
}

TEST(Suprakonstruktion, BestehendesTeleskopImKiefer) {
  // An existing telescope "t" beside fixed standard care: a bridge on the
  // implant and the teeth, as the standard care is.
  ReihenPruefen({
      // A telescope away from the gaps (11) beside a superstructure to renew
      // and a bridge over two gaps.
      {". . . . . . . t k sw kw x f . . .", "+ + + + + + + + + SV KV BV BV K + +",
       "+ + + + + + + + + SKM KM BM BM KM + +"},
      // A telescope on the first premolar may carry the bridge's crown.
      {". . . . . . . . . sw . t f . . .", "+ + + + + + + + + SV + KV BV K + +",
       "+ + + + + + + + + SKM + KM BM KM + +"},
      // The standard care replaces teeth: the telescope keeps the jaw removable.
      {". . . . . . . t k sw kw x f f f f", "+ + + + + + + + + SV KV E E E E +",
       "+ + + + + + + + + STV TV E E E E +"},
      // A telescope on the second premolar would carry the bridge's crown:
      // removable.
      {". . . . . . . . . sw . . t f . .", "+ + + + + + + + + SV + + KV BV K +",
       "+ + + + + + + + + STV + + TV E TV +"},
  });
}

TEST(Suprakonstruktion, KroneAufUrBleibtBrueckenanker) {
  // A crown on an "ur" tooth beside a superstructure goes, unless a pontic
  // beside it makes it a bridge anchor.
  ReihenPruefen({
      {". . . sw ur x sw . . . . . . . . .", "+ + + S KV BV SV + + + + + + + + +",
       "+ + + SKM KM BM SKM + + + + + + + + +"},
      {". . . sw ur . . . . k f k . . . .", "+ + + S KV + + + + KV BV KV + + + +",
       "+ + + SKM . + + + + KM BM KM + + + +"},
  });
}

TEST(Suprakonstruktion, FreiendgliedBekommtZweitenAnker) {
  // A short free end beside a superstructure: the cantilever pontic and its
  // second anchor crown, also where the standard care put a clasp there.
  ReihenPruefen({
      {"f f f sw . . . . . . . . . . . .", "E E E SV + + + + + + + + + + + +",
       ". . BM SKM KM + + + + + + + + + + +"},
      {"f f f sw . . . . . . . . . . . .", "E E E SV H + + + + + + + + H + +",
       ". . BM SKM KM + + + + + + + + . + +"},
  });
}

TEST(Suprakonstruktion, EinzelnerErsatzAmKieferendeEntfaellt) {
  // A replaced tooth "e" without standard care keeps the short free ends in
  // place; a lone "E" at position 1 then goes, a pair stays.
  const Ergebnis einzeln = Oben("f . . fi . . . . . e . . . . . .", "E + + S + + + + + + + + + + + +");
  ASSERT_TRUE(einzeln.implantat);
  EXPECT_EQ(einzeln.reihe[1], "");
  const Ergebnis paar = Oben("f f . fi . . . . . e . . . . . .", "E E + S + + + + + + + + + + + +");
  ASSERT_TRUE(paar.implantat);
  EXPECT_EQ(paar.reihe[1], "E");
  EXPECT_EQ(paar.reihe[2], "E");
}

TEST(Suprakonstruktion, ImplantatKuerzelAnpassen) {
  // Chain character "s" (an implant of the finding chain) at every position.
  TKieferplanung kiefer = Planung(OK, "kw tw ko b sx e i ur fi sw . . . . . .", std::string(16, '+'),
                                  std::string(16, '+'), std::string(16, '+'), "ssssssssss~~~~~~");
  struct Fall {
    int k;
    const char* code;
    const char* aus;
  };
  const Fall faelle[] = {
      {1, "", "KM"},      // outside the veneering zone
      {2, "", "TM"},      {3, "", "KOM"},  // outside the zone an "O" is not veneered
      {4, "", "BM"},      {5, "", "BM"},  {6, "", "E"},
      {7, "", "SKM"},     // no replaced neighbour in the jaw's therapy
      {8, "", "UR"},      {8, "KM", "KM"},
      {9, "E", "SKM"},    {10, "", "SKM"},  // "fi" and "sw" whatever the chain says
      {11, "B", "B"},     // a standing tooth keeps its code
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(ImplantatKuerzelAnpassen(f.code, Kieferposition(f.k), OK, kiefer), f.aus) << f.k << " " << f.code;
  // In the veneering zone a telescope or attachment crown is veneered.
  kiefer.hkpbefund[4] = "tw";
  EXPECT_EQ(ImplantatKuerzelAnpassen("", Kieferposition(4), OK, kiefer), "TV");
  kiefer.hkpbefund[5] = "kw";
  EXPECT_EQ(ImplantatKuerzelAnpassen("", Kieferposition(5), OK, kiefer), "KM");
  // An implant beside a replaced tooth of the therapy and no pontic: telescope.
  kiefer.therapie[6] = "E";
  EXPECT_EQ(ImplantatKuerzelAnpassen("", Kieferposition(7), OK, kiefer), "STV");
  kiefer.therapie[8] = "BM";
  EXPECT_EQ(ImplantatKuerzelAnpassen("", Kieferposition(7), OK, kiefer), "SKM");
}

TEST(Suprakonstruktion, Hilfen) {
  EXPECT_EQ(SuprakonstruktionsKuerzelBefund("KM", "fi"), "SKM");
  EXPECT_EQ(SuprakonstruktionsKuerzelBefund("TV", "FS"), "STV");
  EXPECT_EQ(SuprakonstruktionsKuerzelBefund("SKM", "fi"), "SKM");
  EXPECT_EQ(SuprakonstruktionsKuerzelBefund("E", "sw"), "E");
  EXPECT_EQ(SuprakonstruktionsKuerzelBefund("KM", "i"), "KM");

  const tspannen spannen{{3, 4, 2}, {10, 10, 1}};
  EXPECT_TRUE(IstSpannenNachbar(spannen, 2));
  EXPECT_TRUE(IstSpannenNachbar(spannen, 5));
  EXPECT_TRUE(IstSpannenNachbar(spannen, 11));
  EXPECT_FALSE(IstSpannenNachbar(spannen, 3));
  EXPECT_FALSE(IstSpannenNachbar(tspannen{{1, 2, 2}}, 0));

  // Closed gaps shorten spans; spans left empty go.
  const TKieferplanung kiefer = Planung(OK, ". )( )( f . . . . . . . . . . . .");
  tspannen s{{2, 3, 2}, {2, 4, 3}};
  SpannenOhneLueckenschluesseKiefer(kiefer, s);
  EXPECT_EQ(SpannenText(s), "2-4:1");

  // Short free ends: the run of gaps without pontics from each end.
  const TKieferplanung enden = Planung(OK, "f f . . . . . . . . . . f f f f");
  int v = 0, h = 0;
  EXPECT_TRUE(FreiendeVornKurz(OK, enden, Kiefer(kLeer), v));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(FreiendeHintenKurz(OK, enden, Kiefer(kLeer), h));
  EXPECT_EQ(h, 4);
  EXPECT_FALSE(FreiendeVornKurz(OK, enden, Kiefer("B B . . . . . . . . . . . . . ."), v));
  EXPECT_EQ(v, 0);
}

}  // namespace
