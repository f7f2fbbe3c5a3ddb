// The telescope prosthesis, telescope bridge and attachment prosthesis
// builders, called directly on one jaw with its gap spans. Findings and
// standard care are rows in jaw-position order (kieferzeilen.h). These
// builders do not ask the mode; the engine state is reset all the same.
#include "engine/subsidy/teleskopalternativen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/motorzustand.h"
#include "engine/subsidy/alternativen.h"
#include "engine/subsidy/erlaubtecodes.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/planungssatz.h"
#include "tests/engine/subsidy/beidemodi.h"

namespace {

std::string Codes(const Tkiefereingabe& r) {
  std::string t;
  for (int k = 1; k <= 16; ++k) t += (k > 1 ? " " : "") + (r[k].empty() ? std::string(".") : r[k]);
  return t;
}

using Erbauer = void (*)(std::string_view, std::string_view, const tspannen&, Tvorschlag&, Tplan&,
                         const TKieferplanung&, bool);

struct Lauf {
  Tvorschlag liste;
  Tplan erlaubt;
  bool angefuegt() const { return liste.size() == 2; }
  const Tkiefervorschlag& neu() const { return liste.back(); }
};

Lauf Bauen(Erbauer erbauer, bool oberkiefer, const char* befunde, const char* regel) {
  const TKieferplanung kiefer = PlanungMitRegel(oberkiefer, befunde, regel);
  tspannen spannen;
  LueckenspannenErmitteln(oberkiefer, kiefer, spannen);
  Lauf l;
  l.liste.resize(1);
  l.liste[0].vorschlag = Kiefer(regel);
  erbauer("neu", "Neuer Vorschlag", spannen, l.liste, l.erlaubt, kiefer, oberkiefer);
  return l;
}

class Teleskopalternativen : public AmStichtag {};

TEST_F(Teleskopalternativen, TeleskopeMitGegenanker) {
  // Telescopes beside the free end and around the gap; all of them on the
  // side of position 1, so the first crown on the other side is a counter-anchor.
  const Lauf l = Bauen(TeleskopeVorschlagen, OK, "f f f . f . . . . . . . k . . .",
                       "E E E K E K + + + + + K + + + +");
  ASSERT_TRUE(l.angefuegt());
  EXPECT_EQ(Codes(l.neu().vorschlag), "E E E TV E TV . . . . . TV . . . .");
  EXPECT_EQ(l.neu().name, "neu");
  // A single "E" between two telescopes may be a veneered pontic.
  EXPECT_TRUE(KommalisteEnthaelt(l.erlaubt[5], "BV")) << l.erlaubt[5];
}

TEST_F(Teleskopalternativen, EinTeleskopReichtNicht) {
  const Lauf l = Bauen(TeleskopeVorschlagen, OK, "f f f f . . . . . . . . . . . .", "E E E E K + + + + + + + + + + +");
  EXPECT_FALSE(l.angefuegt());
  // What the builder allowed on the way stays allowed.
  EXPECT_TRUE(KommalisteEnthaelt(l.erlaubt[5], "TV")) << l.erlaubt[5];
}

TEST_F(Teleskopalternativen, TeleskopbrueckeOhneBrueckenglied) {
  const Lauf l = Bauen(TeleskopbrueckeVorschlagen, OK, ". . k . . k . . . . . . . . . .",
                       "+ + K + + K + + + + + + + + + +");
  ASSERT_TRUE(l.angefuegt());
  EXPECT_EQ(l.neu().name, "teleskope vollverbl.");
  EXPECT_EQ(l.neu().beschriftung, "Klammerfreie vollverbl. Teleskopprothese");
  EXPECT_EQ(Codes(l.neu().vorschlag), ". . T . . TM . . . . . . . . . .");
}

TEST_F(Teleskopalternativen, TeleskopbrueckeMitBruecke) {
  const Lauf l = Bauen(TeleskopbrueckeVorschlagen, OK, ". . . f f . . . . . . . . . . .",
                       "+ + K E E K + + + + + + + + + +");
  ASSERT_TRUE(l.angefuegt());
  EXPECT_EQ(l.neu().name, "neu");
  EXPECT_EQ(Codes(l.neu().vorschlag), ". . T BM BM TM . . . . . . . . . .");
}

TEST_F(Teleskopalternativen, FreiendenAusserhalbDesVerblendbereichs) {
  // Lower jaw: the teeth beside the free ends (jaw positions 4 and 13) lie
  // outside its veneering zone 5..12.
  const char* befunde = "f f f . . . . . . . . . . f f f";
  const char* regel = "E E E + + + + + + + + + + E E E";
  const Lauf tb = Bauen(TeleskopbrueckeVorschlagen, UK, befunde, regel);
  EXPECT_EQ(tb.neu().vorschlag[4], "T");
  EXPECT_EQ(tb.neu().vorschlag[13], "TM");
  const Lauf g = Bauen(GeschiebeVorschlagen, UK, befunde, regel);
  ASSERT_TRUE(g.angefuegt());
  EXPECT_EQ(g.neu().vorschlag[4], "KO");
  EXPECT_EQ(g.neu().vorschlag[13], "KVO");
  // Jaw position 4 of the lower jaw is chart position 29 (44).
  EXPECT_TRUE(KommalisteEnthaelt(g.erlaubt[29], "KO")) << g.erlaubt[29];
}

TEST_F(Teleskopalternativen, GeschiebeGegenankerOderVerworfen) {
  // Attachments on the side of position 1 only: the first crown on the other
  // side becomes "KMO".
  const Lauf mit = Bauen(GeschiebeVorschlagen, OK, "f f f f . . . . . . . k . . . .",
                         "E E E E K + + + + + + K + + + +");
  ASSERT_TRUE(mit.angefuegt());
  EXPECT_EQ(Codes(mit.neu().vorschlag), "E E E E KMO . . . . . . KMO . . . .");
  // No crown and no clasp on the other side: dropped.
  const Lauf ohne = Bauen(GeschiebeVorschlagen, OK, "f f f f . . . . . . . . . . . .",
                          "E E E E K + + + + + + + + + + +");
  EXPECT_FALSE(ohne.angefuegt());
}

TEST_F(Teleskopalternativen, GeschiebeOhneHerausnehmbaresWirdFestsitzend) {
  const Lauf l = Bauen(GeschiebeVorschlagen, OK, ". . . f . . . . . . . . . . . .", "+ + K B K + + + + + + + + + + +");
  ASSERT_TRUE(l.angefuegt());
  EXPECT_EQ(l.neu().name, "Festsitzend");
  EXPECT_EQ(l.neu().beschriftung, "Festsitzender Zahnersatz");
  // Jaw position 3 lies outside the veneering zone: an unveneered crown.
  EXPECT_EQ(Codes(l.neu().vorschlag), ". . K BM KM . . . . . . . . . . .");
}

TEST_F(Teleskopalternativen, GeschiebeFrontlueckeGebruecktSeitenlueckeHerausnehmbar) {
  // 12 to 21 (jaw positions 7 to 9): bridged across the midline.
  const Lauf front = Bauen(GeschiebeVorschlagen, OK, ". . f . . . f f f . . . . . . .",
                           "+ + E K + K E E E K + + + + + +");
  ASSERT_TRUE(front.angefuegt());
  // Second anchors for the three-tooth bridge; nothing removable is left.
  EXPECT_EQ(Codes(front.neu().vorschlag), ". KM BM KM KM KM BM BM BM KM KM . . . . .");
  EXPECT_EQ(front.neu().name, "Festsitzend");
  // 17 to 15 (jaw positions 2 to 4): removable, held by attachments.
  const Lauf seite = Bauen(GeschiebeVorschlagen, OK, ". f f f . . . . . . . . f . . .",
                           "K E E E K + + + + + + K E K + +");
  ASSERT_TRUE(seite.angefuegt());
  EXPECT_EQ(Codes(seite.neu().vorschlag).substr(0, 11), "KH E E E KM") << Codes(seite.neu().vorschlag);
}

TEST_F(Teleskopalternativen, GegenankerSuchen) {
  const auto tag = [](int k) -> char { return k == 3 ? 'H' : (k == 5 || k == 12) ? 'K' : 0; };
  char markierung = 'x';
  EXPECT_EQ(GegenankerSuchen(Kiefer(". . . . . . . . . . . . . . T ."), 'T', tag, markierung), 5);
  EXPECT_EQ(markierung, 'K');
  EXPECT_EQ(GegenankerSuchen(Kiefer(". t . . . . . . . . . . . . . ."), 'T', tag, markierung), 12);
  EXPECT_EQ(GegenankerSuchen(Kiefer(". . . . . . . . . . . . . . . ."), 'T', tag, markierung), 0);
  EXPECT_EQ(markierung, 0);
  const auto nurH = [](int k) -> char { return k == 3 ? 'H' : 0; };
  EXPECT_EQ(GegenankerSuchen(Kiefer(". . . . . . . . . . . KMO . . . ."), 'O', nurH, markierung), 3);
  EXPECT_EQ(markierung, 'H');
}

}  // namespace
