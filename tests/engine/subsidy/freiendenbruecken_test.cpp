// Free-end and bridge rules of the planned therapy. Each jaw is written as a
// row in jaw-position order (upper 18..11 21..28, lower 48..41 31..38; "."
// an empty item), see kieferzeilen.h.
#include "engine/subsidy/freiendenbruecken.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/zahnschema.h"
#include "tests/engine/subsidy/zahnreihentext.h"
#include "tests/engine/subsidy/listentexte.h"

namespace {

// Gathers what one run of TherapieRegelnAnwenden leaves behind: the planned therapy joined back
// into a line, the standard-care line after the rules, the mask, the bridge anchors taken from the
// records, the dummE flag and each jaw's hint list as text.
struct Ergebnis {
  std::string therapie;  // Zahnreihe, "+" for empty items
  std::string regelversorgung;
  std::string maske;
  std::string anker;
  bool dummE = false;
  std::string hinweiseOk;
  std::string hinweiseUk;
};

// Every row defaults to kLeer, so a case sets only the jaws it uses; an empty aw tells Anwenden to
// build an empty two-jaw row for it.
struct Eingabe {
  const char* befundOben = kLeer;
  const char* therapieOben = kLeer;
  const char* regelOben = kLeer;
  const char* befundUnten = kLeer;
  const char* therapieUnten = kLeer;
  const char* regelUnten = kLeer;
  std::string aw;
  // One character per chart position, all blank, so a test can set a single anchor digit by index,
  // as in StandardCareAnchorMovesToTheFreeEndBridge.
  std::string brueckenanker = std::string(32, ' ');
};

// Runs the rules once on fresh records and reads the results back: the standard-care line and the
// mask are filled in place, the anchors come out of rili, the therapy out of the plan.
Ergebnis Anwenden(const Eingabe& ein) {
  Trili3 rili;
  // An empty aw still gives rili.aw a full row for both jaws, so the rules never see a short list
  // here.
  rili.aw = ein.aw.empty() ? Zahnreihe(kLeer, kLeer) : ein.aw;
  rili.brueckenanker = ein.brueckenanker;
  const std::string befunde = Zahnreihe(ein.befundOben, ein.befundUnten);
  // The '+' argument writes empty items as "+", the same form the therapy is read back in, so
  // expectations built with Oben compare directly.
  std::string regel = Zahnreihe(ein.regelOben, ein.regelUnten, '+');
  Ergebnis e;
  Hinweisliste ok;
  Hinweisliste uk;
  Tplan therapie;
  // The findings line is passed twice: once beside the records, once beside the therapy line.
  TherapieRegelnAnwenden(rili, befunde, regel, e.dummE, ok, uk, therapie, befunde,
                         Zahnreihe(ein.therapieOben, ein.therapieUnten, '+'), e.maske);
  // Joined with '+' so that an item the rules cleared reads "+", as in the case where removable
  // replacement beyond a bridge at the jaw end is dropped.
  e.therapie = ZahnreiheVerbinden(therapie, '+');
  e.regelversorgung = regel;
  e.anker = rili.brueckenanker;
  e.hinweiseOk = HinweisText(ok);
  e.hinweiseUk = HinweisText(uk);
  return e;
}

// Upper-jaw row with an empty lower jaw in the same '+' form as Anwenden's results. Example: row
// position 4 is tooth 15, position 5 tooth 14, so B B there become the "E E" with hint
// "freib|15,14" below.
std::string Oben(const char* zeile) { return Zahnreihe(zeile, kLeer, '+'); }

// Only the upper jaw is filled in each case, so the lower hint list must stay empty; hints are
// compared as one text of "code|teeth" entries separated by spaces.
TEST(TherapieRegelnAnwenden, UpperJawTherapyAndHints) {
  struct Fall {
    const char* name;
    const char* befund;
    const char* therapie;
    const char* regel;
    const char* ergebnis;   // therapy
    const char* hinweise;   // upper hint list
  };
  // Each case: name, findings, therapy and standard care going in, then the expected therapy and
  // upper hints.
  const Fall faelle[] = {
      {"renewal-needed replacements, jaw otherwise planned: replaced anew",
       ". . . . ew ew . . . . . . . . . .", ". . . . . . . . . K . . . . . .", kLeer,
       ". . . . E E . . . K . . . . . .", ""},
      {"renewal-needed replacements, jaw without any therapy: unchanged",
       ". . . . ew ew . . . . . . . . . .", kLeer, kLeer, kLeer, ""},
      {"half of the renewal-needed replacements planned: the other stays",
       ". . . . ew ew . . . . . . . . . .", ". . . . E . . . . . . . . . . .", kLeer,
       ". . . . E . . . . . . . . . . .", ""},
      {"bridge with crowns on both sides: no hint",
       ". . . . f f . . . . . . . . . .", ". . . K B B K . . . . . . . . .", kLeer,
       ". . . K B B K . . . . . . . . .", ""},
      {"pontics without any crown float and become removable replacement",
       ". . . f f . . . . . . . . . . .", ". . . B B . . . . . . . . . . .", kLeer,
       ". . . E E . . . . . . . . . . .", "freib|15,14"},
      {"two free-end pontics on real findings; a later run is judged as well",
       "f f . . . . . . . . . . f . . .", "B B K K . . . . . . . K B . . .", kLeer,
       "B B K K . . . . . . . K B . . .", "-einanker|25 -frei22|18,17"},
      {"two free-end pontics ending on a telescope",
       "f f . . . . . . . . . . . . . .", "B B T T . . . . . . . . . . . .", kLeer,
       "B B T T . . . . . . . . . . . .", "-freit22|18,17"},
      {"free-end bridge with one crown anchor",
       ". . . f . . . . . . . . . . . .", ". . . B K . . . . . . . . . . .", kLeer,
       ". . . B K . . . . . . . . . . .", "-einanker|15"},
      {"free-end pontic on 13 in front of a gap bounded by a tooth",
       ". . . . . f f . . . . . . . . .", ". . . . K B . . . . . . . . . .", kLeer,
       ". . . . K B . . . . . . . . . .", "-einanker|13 -schalt367|13"},
      {"clasps: none on an attachment crown, none without removable replacement",
       ". . . ko . . . . . . . . . . . .", ". . . KH . KH . . . . . . . . . .", ". . . . . T . . . . . . . . . .",
       ". . . K . KH . . . . . . . . . .", ""},
      {"removable replacement beyond a bridge at the jaw end is dropped",
       "f f . . . . . . . . . . . . . .", "E B K . . . . . . . . . . . . .", kLeer,
       "+ B K . . . . . . . . . . . . .", "-einanker|17"},
      {"single removable tooth at the jaw end beside an empty position",
       "f . . . . . . . . . . . . . . f", "E . . . . . . . . . . . . . . E", kLeer, kLeer, ""},
      {"adhesive pontic gets one wing on the tooth after it",
       ". . . . . . . f . . . . . . . .", ". . . . . . . ABV . . . . . . . .", kLeer,
       ". . . . . . . ABV A . . . . . . .", ""},
      {"adhesive wing without a pontic beside it is dropped",
       ". . . . . . . . . . . . . . . .", ". . . . . . A . . . . . . . . .", kLeer,
       ". . . . . . + . . . . . . . . .", ""},
      {"removable replacement reaches the free end where the standard care does",
       "f f f . . . . . . . . . . . . .", ". . E . . . . . . . . . . . . .", "E E E . . . . . . . . . . . . .",
       "E E E . . . . . . . . . . . . .", ""},
      {"crown on an implant becomes a superstructure",
       ". . . . . i . . . . . . . . . .", ". . . . . K . . . . . . . . . .", kLeer,
       ". . . . . SK . . . . . . . . . .", ""},
      {"root cap with telescopes on roots and a removable replacement",
       "f r . . . . . . . . . . . . . .", "E T R K . . . . . . . . . . . .", kLeer,
       "E R R K . . . . . . . . . . . .", ""},
      {"attachment replacement spreads to replaced teeth between anchors",
       ". . . f f f . . . . . . . . . .", ". . K E EO E K . . . . . . . . .", kLeer,
       ". . K EO EO EO K . . . . . . . . .", ""},
      {"\"SR\" comes out as \"SO\"",
       ". . . . . . . . . . . . . . . .", ". . . . . SR . . . . . . . . . .", kLeer,
       ". . . . . SO . . . . . . . . . .", ""},
  };
  // The case name is added to every failure, since the rows alone are hard to tell apart.
  for (const auto& f : faelle) {
    Eingabe ein;
    ein.befundOben = f.befund;
    ein.therapieOben = f.therapie;
    ein.regelOben = f.regel;
    const Ergebnis e = Anwenden(ein);
    EXPECT_EQ(e.therapie, Oben(f.ergebnis)) << f.name;
    EXPECT_EQ(e.hinweiseOk, f.hinweise) << f.name;
    EXPECT_EQ(e.hinweiseUk, "") << f.name;
  }
}

// Every bridge of a jaw is judged, whichever comes first along the chart: a
// case and its mirror (each row read backwards, the hints naming the mirrored
// teeth) get the same verdicts. Floating pontics, replaced removably, are no
// free-end pontics of a bridge and stop nothing.
TEST(TherapieRegelnAnwenden, JedeBrueckeBeiderSeitenGeprueft) {
  // One orientation of a case; the mirror swaps the rows end for end and expects the hints with
  // the mirrored tooth numbers.
  struct Seite {
    const char* befundOben;
    const char* therapieOben;
    const char* befundUnten;
    const char* therapieUnten;
    const char* hinweiseOk;
    const char* hinweiseUk;
  };
  // The same case written from the left and from the right of the chart.
  struct Fall {
    const char* name;
    Seite links;
    Seite rechts;
  };
  const Fall faelle[] = {
      {"floating pontics, then a free-end bridge on one crown",
       {"k b b k . . . . k b k . . . . .", ". B B . . . . . K BV . . . . . .", kLeer, kLeer,
        "-einanker|22 freib|17,16", ""},
       {". . . . . k b k . . . . k b b k", ". . . . . . BV K . . . . . B B .", kLeer, kLeer,
        "-einanker|12 freib|26,27", ""}},
      {"a free-end bridge with two free-end pontics, then floating pontics",
       {". . . . . pw f f k . . ww . k f x", ". . . . . PK B BV . . . KM . . BM B", kLeer, kLeer,
        "-frei22|12,11 freib|27,28", ""},
       {"x f k . ww . . k f f pw . . . . .", "B BM . . KM . . . BV B PK . . . . .", kLeer, kLeer,
        "-frei22|21,22 freib|18,17", ""}},
      {"lower jaw: a free-end bridge on one telescope beside floating pontics",
       {kLeer, kLeer, ". . . . k b b k . . f tw . . . .", ". . . . . B BV . . . B TV . . . .", "",
        "-einankert|33 freib|42,43 -schalt367|33"},
       {kLeer, kLeer, ". . . . tw f . . k b b k . . . .", ". . . . TV B . . . BV B . . . . .", "",
        "-einankert|43 freib|33,32 -schalt367|43"}},
      {"two free-end bridges with two free-end pontics each",
       {"f f . . . . . . . . . . f f . .", "B B K K . . . . . . . K B B . .", kLeer, kLeer,
        "-frei22|18,17,25,26", ""},
       {". . f f . . . . . . . . . . f f", ". . B B K . . . . . . . K K B B", kLeer, kLeer,
        "-frei22|16,15,27,28", ""}},
  };
  // Both orientations run through the same path; a failure of the right one is marked "(mirror)".
  for (const Fall& f : faelle) {
    for (const Seite* seite : {&f.links, &f.rechts}) {
      Eingabe ein;
      ein.befundOben = seite->befundOben;
      ein.therapieOben = seite->therapieOben;
      ein.befundUnten = seite->befundUnten;
      ein.therapieUnten = seite->therapieUnten;
      const Ergebnis e = Anwenden(ein);
      EXPECT_EQ(e.hinweiseOk, seite->hinweiseOk) << f.name << (seite == &f.links ? "" : " (mirror)");
      EXPECT_EQ(e.hinweiseUk, seite->hinweiseUk) << f.name << (seite == &f.links ? "" : " (mirror)");
    }
  }
}

// Findings f at 14, therapy K B at 15 and 14, standard care B at 14 and KV at 13, with an anchor
// digit at 13.
TEST(TherapieRegelnAnwenden, StandardCareAnchorMovesToTheFreeEndBridge) {
  Eingabe ein;
  ein.befundOben = ". . . . f . . . . . . . . . . .";
  ein.therapieOben = ". . . K B . . . . . . . . . . .";
  ein.regelOben = ". . . . B KV . . . . . . . . . .";
  ein.brueckenanker[5] = '1';  // chart position 6, tooth 13
  const Ergebnis e = Anwenden(ein);
  // 13 loses its standard-care crown and its anchor digit; 15 becomes the
  // standard-care anchor, marked "F".
  EXPECT_EQ(e.regelversorgung, Oben(". . . KV B . . . . . . . . . . ."));
  // Index 3 of the mask is chart position 4, tooth 15, the new standard-care anchor.
  EXPECT_EQ(e.maske, std::string(3, ' ') + "F" + std::string(28, ' '));
  // Index 3 (tooth 15) now holds "1"; index 5 (tooth 13) holds "0" in place of the "1" set before
  // the run.
  EXPECT_EQ(e.anker.substr(0, 6), "   1 0");
  EXPECT_EQ(e.hinweiseOk, "-einanker|14 freiendkl|15");
}

// The same gap as the previous test, but 15 is an implant under a superstructure: the crown at 13
// stays and 15 gains "KV".
TEST(TherapieRegelnAnwenden, ImplantAnchorKeepsTheStandardCareBeyondTheFreeEnd) {
  Eingabe ein;
  ein.befundOben = ". . . i f . . . . . . . . . . .";
  ein.therapieOben = ". . . SK B . . . . . . . . . . .";
  ein.regelOben = ". . . . B KV . . . . . . . . . .";
  const Ergebnis e = Anwenden(ein);
  EXPECT_EQ(e.regelversorgung, Oben(". . . KV B KV . . . . . . . . . ."));
  // Index 3 (tooth 15) gets "1"; index 5 stays blank because this test sets no anchor there.
  EXPECT_EQ(e.anker.substr(0, 6), "   1  ");
}

// Findings "ur" at row position 5 (upper 14, lower 44): beside a telescope in the standard care
// the "KV" there is dropped and a hint names the jaw; beside a crown the line stays as it was and
// no hint is given.
TEST(TherapieRegelnAnwenden, InsufficientRetentionUnderTelescopes) {
  struct Fall {
    bool oben;
    const char* regel;
    const char* regelDanach;
    const char* hinweis;
  };
  const char* befund = ". . . . ur . . . . . . . . . . .";
  const Fall faelle[] = {
      {true, ". . T . KV . . . . . . . . . . .", ". . T . . . . . . . . . . . . .", "nixur32|OK"},
      {false, ". . T . KV . . . . . . . . . . .", ". . T . . . . . . . . . . . . .", "nixur32|UK"},
      {true, ". . K . KV . . . . . . . . . . .", ". . K . KV . . . . . . . . . . .", ""},
  };
  for (const auto& f : faelle) {
    Eingabe ein;
    (f.oben ? ein.befundOben : ein.befundUnten) = befund;
    (f.oben ? ein.regelOben : ein.regelUnten) = f.regel;
    const Ergebnis e = Anwenden(ein);
    // The expected line carries the tested jaw and an empty other jaw, in the '+' form of
    // Anwenden's result.
    const std::string erwartet = f.oben ? Zahnreihe(f.regelDanach, kLeer, '+') : Zahnreihe(kLeer, f.regelDanach, '+');
    EXPECT_EQ(e.regelversorgung, erwartet) << f.regel;
    EXPECT_EQ(f.oben ? e.hinweiseOk : e.hinweiseUk, f.hinweis) << f.regel;
    EXPECT_EQ(f.oben ? e.hinweiseUk : e.hinweiseOk, "") << f.regel;
  }
}

// Lower jaw: f at 48, therapy E at 47 only, standard care E at 48 and 47, so the therapy is
// extended to 48 and the flag is set.
TEST(TherapieRegelnAnwenden, RemovableReplacementAtTheFreeEndSetsTheFlag) {
  Eingabe ein;
  ein.befundUnten = "f . . . . . . . . . . . . . . .";
  ein.therapieUnten = ". E . . . . . . . . . . . . . .";
  ein.regelUnten = "E E . . . . . . . . . . . . . .";
  const Ergebnis e = Anwenden(ein);
  EXPECT_TRUE(e.dummE);
  EXPECT_EQ(e.therapie, Zahnreihe(kLeer, "E E . . . . . . . . . . . . . .", '+'));

  // A copy whose standard care stops at 47 like the therapy: nothing is extended and the flag
  // stays false.
  Eingabe ohne = ein;
  ohne.regelUnten = ". E . . . . . . . . . . . . . .";
  EXPECT_FALSE(Anwenden(ohne).dummE);
}

TEST(TherapieRegelnAnwenden, RenewalNeededAdhesiveBridgeMovesTheWings) {
  Eingabe ein;
  ein.befundOben = ". . . . . . . f . . . . . . . .";
  ein.therapieOben = ". . . . . . . ABV . . . . . . . .";
  // The adhesive wing at 12 needs renewal: the wing goes there, and the one
  // the pontic would get at 21 is dropped.
  ein.aw = Zahnreihe(". . . . . . X . . . . . . . . .", kLeer);
  // Row position 7 is tooth 12 and position 8 tooth 11.
  const Ergebnis e = Anwenden(ein);
  // Position 9 (tooth 21) reads "+", where the adhesive-pontic case of the first test gets its
  // "A".
  EXPECT_EQ(e.therapie, Oben(". . . . . . A ABV + . . . . . . ."));
}

// Empty findings and therapy still give full-length output: a standard-care line of empty items, a
// 32-blank mask replacing the "x" set before, an empty therapy and no hints.
TEST(TherapieRegelnAnwenden, EmptyInputGivesEmptyLists) {
  Trili3 rili;
  std::string regel;
  std::string maske = "x";
  bool dummE = false;
  Hinweisliste ok;
  Hinweisliste uk;
  Tplan therapie;
  TherapieRegelnAnwenden(rili, "", regel, dummE, ok, uk, therapie, "", "", maske);
  EXPECT_EQ(regel, Oben(kLeer));
  EXPECT_EQ(maske, std::string(32, ' '));
  EXPECT_EQ(ZahnreiheVerbinden(therapie, '+'), Oben(kLeer));
  EXPECT_TRUE(ok.Leer());
  EXPECT_TRUE(uk.Leer());
}

}  // namespace
