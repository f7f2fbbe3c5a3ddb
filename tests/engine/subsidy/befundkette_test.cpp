// The finding chain: one character per chart position from the effective
// findings, refined at bridges. Findings and therapies are written as two
// jaw rows in chart order (upper 18..28, lower 38..31 41..48).
#include "engine/subsidy/befundkette.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/subsidy/klebebruecken.h"
#include "tests/engine/subsidy/zahnreihen.h"

namespace {

using zahnreihen::kPlus;
using zahnreihen::kPunkte;
using zahnreihen::Zahnreihe;

struct Ergebnis {
  std::string kette;
  std::string ausgang;
  Befundliste liste;
  Trili3 rili;
  Tg_ba gba;
  Hinweisliste ok;
  Hinweisliste uk;
};

Ergebnis Bilden(const std::string& befunde, const std::string& therapie, Trili3 rili = {}) {
  Ergebnis e;
  e.rili = rili;
  BefundketteBilden(befunde, therapie, Zahnreihe(kPlus, kPlus), e.kette, e.ausgang, e.liste, e.rili, e.ok, e.uk,
                    e.gba);
  return e;
}

// Chain characters von..bis (chart positions).
std::string Teil(const std::string& kette, int von, int bis) {
  return kette.substr(static_cast<std::size_t>(von - 1), static_cast<std::size_t>(bis - von + 1));
}

TEST(Befundkette, ZeichenKleinerFaelle) {
  struct Fall {
    const char* oben;
    const char* therapieOben;
    int von;
    int bis;
    const char* ausgang;  // before the bridge refinement
    const char* kette;    // refined
  };
  const Fall faelle[] = {
      // Adhesive bridge as entered: wing, pontic, wing; all members intact.
      {". . . . . . a a a . . . . . . .", kPlus, 7, 9, "KbK", "K~K"},
      // Crown in need of renewal, pontic, crown: the whole bridge is renewed.
      {". . kw b k . . . . . . . . . . .", kPlus, 3, 5, "wb~", "wfw"},
      // Planned therapy elsewhere in the jaw, none at the pontic and crown.
      {". . kw b k . . . . . . . . . . .", "+ + + + + + + + + + + K + + + +", 3, 5, "wb~", "w~~"},
      // An intact bridge.
      {". . k b k . . . . . . . . . . .", kPlus, 3, 5, "~b~", "~~~"},
      // Closed gap at 17 beside a missing 18; beside a sound 18; beside an 18
      // to extract.
      {"f )( . . . . . . . . . . . . . .", kPlus, 1, 3, "f-~", "f-~"},
      {"k )( k . . . . . . . . . . . . .", kPlus, 1, 3, "~-~", "~-~"},
      {"x )( . . . . . . . . . . . . . .", kPlus, 1, 3, "xf~", "xf~"},
      // A closed gap at the jaw's end is missing; beside a pontic a pontic.
      {")( . . . . . . . . . . . . . . .", kPlus, 1, 1, "f", "f"},
      // Codes of their own; an implant to remove beside a superstructure is one.
      {"r t ko tw rw pw ur sw sx i c kw ww ix zz .", kPlus, 1, 16, "~~~wrpwss~~wws?~", "~~~wrpwss~~wws?~"},
      // Pontic between two teeth to extract.
      {". . x b x . . . . . . . . . . .", kPlus, 3, 5, "xbx", "xfx"},
      // A tooth in need of renewal without crown beside the pontic ends the
      // bridge open: the bridge is renewed, whether that tooth is planned or
      // not.
      {". . ww b t . . . . . . . . . . .", kPlus, 3, 5, "wb~", "wf~"},
      {". . ww b t . . . . . . . . . . .", "+ + TV E + + + + + + + + + + + +", 3, 5, "wb~", "wf~"},
      {". . t b ww . . . . . . . . . . .", "+ + + E TV + + + + + + + + + + +", 3, 5, "~bw", "~fw"},
      // The same with a crown as the anchor left: renewed, the crown with it.
      {". . ww b k . . . . . . . . . . .", kPlus, 3, 5, "wb~", "wfw"},
      // A bridge still held by two anchors stands as a cantilever beside the
      // tooth, through an intermediate abutment or a second splinted crown.
      {"k b k b ww . . . . . . . . . . .", kPlus, 1, 5, "~b~bw", "~~~~w"},
      {". . k k b ww . . . . . . . . . .", kPlus, 3, 6, "~~bw", "~~~w"},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = Bilden(Zahnreihe(f.oben, kPunkte), Zahnreihe(f.therapieOben, kPlus));
    EXPECT_EQ(Teil(e.ausgang, f.von, f.bis), f.ausgang) << f.oben << " / " << f.therapieOben;
    EXPECT_EQ(Teil(e.kette, f.von, f.bis), f.kette) << f.oben << " / " << f.therapieOben;
    EXPECT_EQ(e.kette.size(), 32u);
  }
}

TEST(Befundkette, KlebebrueckenzaehlerLaeuftUeberDieGanzeListe) {
  // The counter assumes three members: a second bridge continues it.
  const Ergebnis e =
      Bilden(Zahnreihe(". . . . . . a a a . . . . . . .", ". . . . . . a a a . . . . . . ."), Zahnreihe(kPlus, kPlus));
  EXPECT_EQ(Teil(e.ausgang, 7, 9), "KbK");
  EXPECT_EQ(Teil(e.ausgang, 23, 25), "KbK");
  // A bridge of two members shifts the counter for the next one.
  const Ergebnis z = Bilden(Zahnreihe(". . . . . . a a . a a a . . . .", kPunkte), Zahnreihe(kPlus, kPlus));
  EXPECT_EQ(Teil(z.ausgang, 7, 12), "Kb~KKb");
}

TEST(Befundkette, KlebebrueckeNachDerUmsetzung) {
  // The main calculation converts adhesive findings first: "a" is a crown,
  // "ab" a pontic; the intact bridge is of no relevance.
  std::string maske;
  std::string umgesetzt;
  AdhaesivbrueckenUmsetzen(Zahnreihe(". . . . . . a ab a . . . . . . .", kPunkte), maske, umgesetzt);
  const Ergebnis e = Bilden(umgesetzt, Zahnreihe(kPlus, kPlus));
  EXPECT_EQ(Teil(e.ausgang, 7, 9), "~b~");
  EXPECT_EQ(Teil(e.kette, 7, 9), "~~~");
}

TEST(Befundkette, ListeUndZaehler) {
  Trili3 rili;
  const Ergebnis e = Bilden(Zahnreihe("e e . . fi . c nb . . r t ko . e e", "e . wsg b wsk . . . . . . . . . . ."),
                            Zahnreihe(kPlus, kPlus), rili);
  ASSERT_EQ(e.liste.size(), 33u);
  EXPECT_EQ(e.liste[0], "");
  // "fi" counts as missing and is noted as an implant.
  EXPECT_EQ(e.liste[5], "f");
  EXPECT_EQ(e.kette[4], 'f');
  EXPECT_EQ(e.rili.implantate[4], 'I');
  EXPECT_EQ(e.rili.fuellungen[6], 'C');
  // "nb" is taken out and marked.
  EXPECT_EQ(e.liste[8], "");
  EXPECT_EQ(e.rili.nb[7], 'N');
  EXPECT_EQ(e.rili.nb.size(), 32u);
  // "ko" is a crown and a retainer.
  EXPECT_EQ(e.liste[13], "k");
  EXPECT_EQ(e.rili.kombi_ok, 3);
  // Replaced teeth at the jaw's ends are not counted.
  EXPECT_EQ(e.rili.ersatz_ok, 2);
  EXPECT_EQ(e.rili.ersatz_uk, 0);
  EXPECT_EQ(e.rili.Status_ok, r3Unbekannt);
  EXPECT_EQ(e.rili.Status_uk, r3Unbekannt);
  // A retained root beside a pontic is a crown to renew, else a tooth.
  EXPECT_EQ(e.liste[19], "kw");
  EXPECT_EQ(e.liste[21], "kw");
  const Ergebnis w = Bilden(Zahnreihe(kPunkte, ". . wsa . . . . . . . . . . . . ."), Zahnreihe(kPlus, kPlus));
  EXPECT_EQ(w.liste[19], "ww");
}

TEST(Befundkette, ErsatzUnterNeuerProthese) {
  Trili3 rili;
  rili.Ersatz_ok_neu = true;
  const Ergebnis e = Bilden(Zahnreihe(". e . . . . . . . . . . . . . .", ". e . . . . . . . . . . . . . ."),
                            Zahnreihe(kPlus, kPlus), rili);
  EXPECT_EQ(e.liste[2], "f");
  EXPECT_EQ(e.kette[1], 'f');
  EXPECT_EQ(e.liste[18], "e");
  EXPECT_EQ(e.kette[17], '~');
  EXPECT_EQ(e.rili.ersatz_ok, 0);
  EXPECT_EQ(e.rili.ersatz_uk, 1);
}

TEST(Befundkette, KurzeListeGibtLeereKette) {
  Ergebnis e;
  e.ausgang = "vorher";
  BefundketteBilden("", "", "", e.kette, e.ausgang, e.liste, e.rili, e.ok, e.uk, e.gba);
  EXPECT_EQ(e.kette, std::string(32, '~'));
  EXPECT_EQ(e.ausgang, "vorher");
  EXPECT_EQ(e.rili.nb, std::string(32, ' '));
  EXPECT_EQ(e.rili.implantate, std::string(32, ' '));
}

TEST(Befundkette, NbBefundeEntfernen) {
  std::string befunde = Zahnreihe("nb k NB . . . . . . . . . . . . f", kPunkte);
  NbBefundeEntfernen(befunde);
  EXPECT_EQ(befunde, Zahnreihe(". k . . . . . . . . . . . . . f", kPunkte));
}

TEST(Befundkette, Brueckenanker) {
  // Chart positions 1..16 of an upper jaw chain.
  const Befundliste liste = ZeilenlisteAusZahnreihe(Zahnreihe(". k b b k )( b k e b k . . . . .", kPunkte));
  struct Fall {
    int position;
    int rechts;
    bool offenRechts;
    int links;
    bool offenLinks;
  };
  const std::string kette = "~~bb~-b~~b~~~~~~";
  const Fall faelle[] = {
      // Intermediate abutment 5 between the runs 3-4 and 7: the walks go on.
      {3, 2, false, 8, false},
      {7, 2, false, 8, false},
      // Replaced tooth "e" at 9 is an open end.
      {10, 10, true, 11, false},
      // No pontic: the position itself.
      {1, 1, false, 1, false},
  };
  for (const Fall& f : faelle) {
    bool offen = true;
    EXPECT_EQ(int(BrueckenankerRechtsSuchen(kette, Position(f.position), Position(1), Position(16), liste, offen)),
              f.rechts)
        << f.position;
    EXPECT_EQ(offen, f.offenRechts) << f.position;
    EXPECT_EQ(int(BrueckenankerLinksSuchen(kette, Position(f.position), Position(1), Position(16), liste, offen)),
              f.links)
        << f.position;
    EXPECT_EQ(offen, f.offenLinks) << f.position;
  }
}

TEST(Befundkette, BrueckengliedFrei) {
  const std::string kette = "bb~fb-bw~~~~~~~~";
  EXPECT_TRUE(BrueckengliedFreiRechts(kette, Position(2), Position(1), Position(16)));   // passes the jaw's start
  EXPECT_FALSE(BrueckengliedFreiLinks(kette, Position(2), Position(1), Position(16)));  // stops at "~"
  EXPECT_TRUE(BrueckengliedFreiRechts(kette, Position(7), Position(1), Position(16)));  // stops at "f"
  EXPECT_TRUE(BrueckengliedFreiLinks(kette, Position(7), Position(1), Position(16)));   // stops at "w"
  EXPECT_FALSE(BrueckengliedFreiRechts(kette, Position(3), Position(1), Position(16)));  // no pontic
  EXPECT_TRUE(BrueckengliedFreiRechts(kette, Position(20), Position(1), Position(16)));  // outside
}

}  // namespace

TEST(Befundkette, TabelleEingespieltWieGebildet) {
  // A table read once and played into a record gives and writes what
  // building the table on that record gives and writes, whatever marks the
  // record held before; a table read with other choices or from another
  // text does not fit.
  const std::string faelle[] = {
      Zahnreihe("f e e e f k k k k k k f e e e f", ". . i f . . ww ww . . . . x . . ."),
      Zahnreihe(". fi c nb ko r t tw rw a a a . . wsg b", "c fi ew e )( f x ix sw pw . . . . . ."),
      "f,f,ww",
      "",
  };
  std::string marken(32, ' ');
  marken[3] = 'I';
  marken[20] = 'C';
  const std::string vorher[] = {"", std::string(32, ' '), marken, "IC"};
  for (const std::string& wirksam : faelle) {
    for (const bool neu : {false, true}) {
      for (const std::string& alt : vorher) {
        Trili3 gebildet;
        gebildet.Ersatz_ok_neu = neu;
        gebildet.implantate = alt;
        gebildet.fuellungen = alt;
        gebildet.nb = "alt";
        Trili3 eingespielt = gebildet;
        std::string kette;
        Befundliste liste;
        const bool voll = BefundkettentabelleBilden(wirksam, kette, liste, gebildet);
        const TBefundkettentabelle tabelle = BefundkettentabelleLesen(wirksam, eingespielt);
        ASSERT_TRUE(BefundkettentabellePasst(tabelle, wirksam, eingespielt)) << wirksam;
        BefundkettentabelleEinspielen(tabelle, eingespielt);
        EXPECT_EQ(tabelle.voll, voll) << wirksam;
        EXPECT_EQ(tabelle.kette, kette) << wirksam;
        EXPECT_EQ(tabelle.befundliste, liste) << wirksam;
        EXPECT_TRUE(eingespielt == gebildet) << wirksam << " / " << alt << " / " << neu;
        Trili3 andere = eingespielt;
        andere.Ersatz_ok_neu = !neu;
        EXPECT_FALSE(BefundkettentabellePasst(tabelle, wirksam, andere)) << wirksam;
        EXPECT_FALSE(BefundkettentabellePasst(tabelle, wirksam + ",", eingespielt)) << wirksam;
      }
    }
  }
}
