// Same-kind and different-kind care: the hint keys each jaw receives or
// loses, and the neighbour helpers. Jaws are written as rows in jaw-position
// order (kieferzeilen.h): the upper jaw from 18 to 11 and 21 to 28, the lower
// jaw from 48 to 41 and 31 to 38. Hint keys are compared as a set (sorted
// byte-wise here), whatever order the list keeps.
#include "engine/subsidy/gleichartigkeit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/subsidy/zahnlisten.h"
#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/zahnreihentext.h"

namespace {

Hinweisliste Liste(std::string_view schluessel) {
  Hinweisliste liste;
  std::istringstream ein{std::string(schluessel)};
  for (std::string s; ein >> s;) liste.Hinzufuegen(s);
  return liste;
}

std::string Schluessel(const Hinweisliste& liste) {
  std::vector<std::string> zeilen = liste.Zeilen();
  std::sort(zeilen.begin(), zeilen.end());
  std::string text;
  for (const std::string& z : zeilen) text += (text.empty() ? "" : " ") + z;
  return text;
}

struct HinweisFall {
  const char* name;
  const char* befund_ok = kLeer;
  const char* rv_ok = kLeer;
  const char* therapie_ok = kLeer;
  const char* klassen_ok = kLeer;
  const char* befund_uk = kLeer;
  const char* rv_uk = kLeer;
  const char* therapie_uk = kLeer;
  const char* klassen_uk = kLeer;
  const char* hinweise_ok = "";
  const char* hinweise_uk = "";
  const char* nb = "";
  const char* schneidezahnbruecke = "";
  bool atro_ok = false;
  bool atro_uk = false;
  const char* erwartet_ok = "";
  const char* erwartet_uk = "";
};

// 32 characters with "N" at the chart positions of the listed teeth.
std::string NbMarken(std::string_view zaehne) {
  if (zaehne.empty()) return {};
  std::string marken(32, ' ');
  std::istringstream ein{std::string(zaehne)};
  for (int zahn = 0; ein >> zahn;) marken[static_cast<std::size_t>(ZahnZuPosition(zahn) - 1)] = 'N';
  return marken;
}

TEST(Gleichartigkeit, HinweiseJeKiefer) {
  const char* kBruecke = ". . . . . T B B B B T . . . . .";
  const HinweisFall faelle[] = {
      // Telescopes at 13 and 23 with pontics between them.
      {.name = "telebr",
       .therapie_ok = kBruecke,
       .klassen_ok = ". . . . . a a a a a a . . . . .",
       .erwartet_ok = "tele508|13,23 telebr"},
      {.name = "telebrg",
       .therapie_ok = kBruecke,
       .klassen_ok = ". . . . . g g g g g g . . . . .",
       .erwartet_ok = "tele508|13,23 telebrg"},
      // Telescopes on teeth whose standard care is a crown with clasps.
      {.name = "gleicher",
       .rv_ok = ". . . . . KH E E E E KH . . . . .",
       .therapie_ok = ". . . . . T E E E E T . . . . .",
       .erwartet_ok = "gleicher|13,23 prothese"},
      {.name = "gleichnix",
       .rv_ok = ". . . . . KH B B B B KH . . . . .",
       .therapie_ok = kBruecke,
       .klassen_ok = ". . . . . a . . . . . . . . . .",
       .erwartet_ok = "gleichnix|13,23|13,23 tele508|13"},
      // Every planned position different: implant telescopes.
      {.name = "imptele gleich markiert",
       .rv_ok = ". . . . . KH E E E E KH . . . . .",
       .therapie_ok = ". . . . . ST E E E E ST . . . . .",
       .klassen_ok = ". . . . . a a a a a a . . . . .",
       .erwartet_ok = "imptele tele508|13,23"},
      // Telescopes where the standard care has none.
      {.name = "anders",
       .rv_ok = ". . . . . H . . . . . . . . . .",
       .therapie_ok = ". . . . . T E E E E T . . . . .",
       .erwartet_ok = "anders|13,23"},
      {.name = "imptele",
       .therapie_ok = ". . . . . ST E E E E ST . . . . .",
       .erwartet_ok = "imptele"},
      // A further telescope beside standard-care telescopes.
      {.name = "gleich",
       .rv_ok = ". . . . . TH E E E E TH . . . . .",
       .therapie_ok = ". . . . T T E E E E T . . . . .",
       .erwartet_ok = "gleich|14 prothese"},
      // An attachment beside a prosthesis tooth is an anchor element.
      {.name = "geschiebe",
       .therapie_ok = ". . . . . KO E E E E KO . . . . .",
       .erwartet_ok = "anders|13,23"},
      // Pontics on a telescope beside a different-kind prosthesis.
      {.name = "bmanders",
       .therapie_ok = ". . . . . T B T E E . . . . . .",
       .klassen_ok = ". . . . . a a a . . . . . . . .",
       .erwartet_ok = "anders|13,11 bmanders|12 tele508|13,11"},
      // Crowns on wisdom teeth.
      {.name = "8er",
       .therapie_ok = "K B K . . . . . . . . . . . . K",
       .therapie_uk = "K B K . . . . . . . . . . . . K",
       .erwartet_ok = "ankerauf8|18 kroneauf8|28",
       .erwartet_uk = "ankerauf8|48 kroneauf8|38"},
      // The opposite jaw is empty.
      {.name = "rili3!", .hinweise_ok = "rili3-", .erwartet_ok = "rili3! rili3-"},
      {.name = "rili3! mit e",
       .befund_uk = ". . . . . . . . . . . . . e . .",
       .hinweise_ok = "rili3-",
       .erwartet_ok = "rili3-"},
      {.name = "rili3! mit Therapie",
       .therapie_uk = ". . . . . . K . . . . . . . . .",
       .hinweise_ok = "rili3-",
       .erwartet_ok = "rili3-"},
      {.name = "rili3! unten",
       .hinweise_uk = "rili3-",
       .erwartet_uk = "rili3! rili3-"},
      // A same-kind letter set by hand.
      {.name = "gleichodm",
       .klassen_ok = ". . . G . . . . . . . . . . . .",
       .klassen_uk = ". . . g . . . . . . . . . . . .",
       .erwartet_ok = "gleichodm"},
      // Prosthesis teeth under the incisor-bridge exception.
      {.name = "altersheim",
       .therapie_ok = ". . . . . . E E . . . . . . . .",
       .klassen_ok = ". . . . . . z a . . . . . . . .",
       .schneidezahnbruecke = "      XX        ",
       .erwartet_ok = "altersheim|12"},
      {.name = "altersheim unmarkiert",
       .therapie_ok = ". . . . . . E . . . . . . . . .",
       .klassen_ok = ". . . . . . z . . . . . . . . .",
       .schneidezahnbruecke = "       X        "},
      // "lunde" needs a prosthesis tooth of the same kind on a closed gap.
      {.name = "lunde weg", .therapie_ok = ". . . . . E . . . . . . . . . .", .hinweise_ok = "lunde|13"},
      {.name = "lunde bleibt",
       .befund_ok = ". . . . . )( . . . . . . . . . .",
       .therapie_ok = ". . . . . E . . . . . . . . . .",
       .hinweise_ok = "lunde|13",
       .erwartet_ok = "lunde|13"},
      {.name = "lunde andersartig",
       .befund_ok = ". . . . . )( . . . . . . . . . .",
       .therapie_ok = ". . . . . E . . . . . . . . . .",
       .klassen_ok = ". . . . . a . . . . . . . . . .",
       .hinweise_ok = "lunde|13"},
      // Gaps closed by orthodontics.
      {.name = "luecken", .befund_ok = ". . )( . . )( . . . . . . . . . .", .erwartet_ok = "luecken"},
      {.name = "luecken am 8er", .befund_uk = "f . )( . . . . . . . . . . . . .", .erwartet_uk = "luecken"},
      {.name = "luecken einzeln", .befund_ok = ". . )( . . . . . . . . . . . . ."},
      {.name = "luecken freiend", .befund_ok = "f f )( . . )( . . . . . . . . . ."},
      // A veneer hint needs veneered standard care in the posterior region.
      {.name = "verblend weg", .hinweise_ok = "verblend|13", .hinweise_uk = "verblend"},
      {.name = "verblend bleibt",
       .rv_ok = ". . KV . . . . . . . . . . . . .",
       .rv_uk = ". . . KV . . . . . . . . . . . .",
       .hinweise_ok = "verblend|13",
       .hinweise_uk = "verblend",
       .erwartet_ok = "verblend|13",
       .erwartet_uk = "verblend"},
      {.name = "verblend unten vorn",
       .rv_uk = ". . . . KV . . . . . . . . . . .",
       .hinweise_uk = "verblend"},
      // The incisor hint needs a bridge in the front region.
      {.name = "schneide weg", .hinweise_ok = "eb schneide"},
      {.name = "schneide bleibt",
       .therapie_ok = ". . . . . . . B . . . . . . . .",
       .hinweise_ok = "eb schneide",
       .erwartet_ok = "eb schneide"},
      {.name = "atrophiert", .atro_uk = true, .erwartet_uk = "atrophiert"},
      // Replaced teeth without therapy: the existing prosthesis stays.
      {.name = "vorhersatz",
       .befund_ok = ". . . . e . . . . . . . . . . .",
       .hinweise_ok = "rili3",
       .erwartet_ok = "vorhersatz"},
      {.name = "rili3 bleibt", .hinweise_ok = "rili3", .erwartet_ok = "rili3"},
      // Single findings.
      {.name = "rgleich", .rv_ok = ". . . . . R . . . . . . . . . .", .erwartet_ok = "rgleich|13"},
      {.name = "enbe", .nb = "36", .erwartet_uk = "enbe|36"},
      {.name = "skb1", .befund_ok = ". . . . fi . . . . . . . . . . .", .erwartet_ok = "skb1|14"},
      {.name = "skb1 mit Nachbar", .befund_ok = ". . . k fi . . . . . . . . . . ."},
      {.name = "privat",
       .therapie_ok = ". . . . . . K . . . . . . . . .",
       .klassen_ok = ". . . . . . p . . . . . . . . .",
       .erwartet_ok = "privat|12"},
      {.name = "urwieder",
       .befund_ok = ". . ur . . . . . . . . . . . . .",
       .rv_ok = ". . K . . . . . . . . . . . . .",
       .erwartet_ok = "urwieder|16"},
      // Reduced residual dentition.
      {.name = "rrg46",
       .befund_ok = "f f f k f f f f f f f f f f k f",
       .rv_ok = "E E E T E E E E E E E E E E T E",
       .erwartet_ok = "rrg46|15,27"},
      {.name = "rrg46i",
       .befund_ok = "f f f k f f f f f f f f f f k f",
       .rv_ok = "E E E T E E E E E E E E E E T E",
       .therapie_ok = "SR . . . . . . . . . . . . . . .",
       .erwartet_ok = "rrg46i|15,27"},
      {.name = "rrgnix46",
       .befund_ok = "f f f k f f . f f f f f f f k f",
       .rv_ok = "E E E T E E E E E E E E E E T E",
       .erwartet_ok = "rrg46|15,27 rrgnix46|12"},
      // Partial crowns beside a bridge inside the veneer region.
      {.name = "pv", .therapie_ok = ". . . . . PK B . . . . . . . . .", .erwartet_ok = "pv"},
      {.name = "pv hinten", .therapie_ok = ". PK B . . . . . . . . . . . . ."},
      // A closed gap at 25 widens the veneer region to 26.
      {.name = "pv erweitert",
       .befund_ok = ". . . . . . . . . . . . )( . . .",
       .therapie_ok = ". . . . . . . . . . . . . PK B .",
       .erwartet_ok = "pv"},
      {.name = "pv nicht erweitert", .therapie_ok = ". . . . . . . . . . . . . PK B ."},
      // Root caps under telescopes.
      {.name = "wktele",
       .rv_ok = ". . . . . TH . . . . . . . . . .",
       .therapie_ok = ". . . . . R . . . . . . . . . .",
       .erwartet_ok = "-wktele|13"},
      {.name = "rmitt",
       .therapie_ok = ". . . . . R . . . . T . . . . .",
       .erwartet_ok = "-rmitt|13 anders|23"},
      // Implant-borne combined care against crowns in the opposite jaw.
      {.name = "ikombi",
       .befund_ok = "f i e e e e e e e e e e e e i f",
       .therapie_uk = ". . . . . . . . . . . . . K . .",
       .erwartet_ok = "ikombi"},
      {.name = "ikombi ohne Kronen", .befund_ok = "f i e e e e e e e e e e e e i f"},
      // "1-1-1" does not apply to renewed replaced teeth beside superstructures.
      {.name = "1-1-1 weg",
       .befund_ok = ". . . ew sw . . . . . . . . . . .",
       .befund_uk = ". . . ew sw . . . . . . . . . . .",
       .hinweise_ok = "1-1-1",
       .hinweise_uk = "1-1-1|UK"},
      {.name = "1-1-1 bleibt",
       .befund_ok = ". . . ew . . . . . . . . . . . .",
       .hinweise_ok = "1-1-1",
       .erwartet_ok = "1-1-1"},
  };
  for (const HinweisFall& f : faelle) {
    Hinweisliste ok = Liste(f.hinweise_ok), uk = Liste(f.hinweise_uk);
    Trili3 rili;
    rili.okatromoeglich = f.atro_ok;
    rili.ukatromoeglich = f.atro_uk;
    rili.schneidezahnbruecke = f.schneidezahnbruecke;
    GleichartigkeitErmitteln(Zahnreihe(f.befund_ok, f.befund_uk), Zahnreihe(f.rv_ok, f.rv_uk, '+'),
                             TherapieOhneSGeteilt(Zahnreihe(f.therapie_ok, f.therapie_uk, '+')), Zahnreihe(f.klassen_ok, f.klassen_uk, '+'),
                             NbMarken(f.nb), ok, uk, rili);
    EXPECT_EQ(Schluessel(ok), f.erwartet_ok) << f.name << " (OK)";
    EXPECT_EQ(Schluessel(uk), f.erwartet_uk) << f.name << " (UK)";
  }
}

TEST(Gleichartigkeit, NachbarHolen) {
  const Tbefund eintraege = Kiefer("a b c d e f g h i j k l m n o p");
  const Tbefund befund = Kiefer(". )( )( . . . . . . . . . . . )( .");
  EXPECT_EQ(NachbarRechtsHolen(eintraege, befund, Kieferposition(5)), "d");
  EXPECT_EQ(NachbarRechtsHolen(eintraege, befund, Kieferposition(4)), "a");
  EXPECT_EQ(NachbarRechtsHolen(eintraege, befund, Kieferposition(1)), "");
  EXPECT_EQ(NachbarLinksHolen(eintraege, befund, Kieferposition(14)), "p");
  EXPECT_EQ(NachbarLinksHolen(eintraege, befund, Kieferposition(16)), "");
  EXPECT_EQ(NachbarLinksHolen(eintraege, befund, Kieferposition(0)), "");
  const Tbefund nurLuecken = Kiefer(")( )( )( . . . . . . . . . . . . .");
  EXPECT_EQ(NachbarRechtsHolen(eintraege, nurLuecken, Kieferposition(4)), "");
}

TEST(Gleichartigkeit, BrueckengliedAnTeleskop) {
  struct Fall {
    const char* therapie;
    int position;
    bool erwartet;
  };
  const Fall faelle[] = {
      // A pontic in the middle of a run T, B, B, B, T hangs on a telescope.
      {". . T B B B T . . . . . . . . .", 5, true},
      {". . T B B B K . . . . . . . . .", 5, true},
      {". . K B B B T . . . . . . . . .", 4, true},
      {". . K B B B K . . . . . . . . .", 5, false},
      {". . T B B B T . . . . . . . . .", 3, false},
      // A run reaching the jaw's end: the end position is where that walk
      // stops.
      {". . . . . . . . . . . . . T B B", 16, true},
      {". . . . . . . . . . . . . K B B", 16, false},
      {"B B T . . . . . . . . . . . . .", 1, true},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(IstBrueckengliedAnTeleskop(Kiefer(f.therapie), Kieferposition(f.position)), f.erwartet)
        << f.therapie << " @" << f.position;
}

TEST(Gleichartigkeit, KroneNebenBrueckeUndGeschiebeNebenErsatz) {
  struct Fall {
    const char* befund;
    const char* eintraege;
    int position;
    bool krone;
    bool geschiebe;
  };
  const Fall faelle[] = {
      {kLeer, ". . KV B . . . . . . . . . . . .", 3, true, false},
      {kLeer, ". . B K . . . . . . . . . . . .", 4, true, false},
      {kLeer, ". . KV . B . . . . . . . . . . .", 3, false, false},
      // One closed gap is passed by one more position, a second is not.
      {". . . )( . . . . . . . . . . . .", ". . KV . B . . . . . . . . . . .", 3, true, false},
      {". . . )( )( . . . . . . . . . . .", ". . KV . . B . . . . . . . . . .", 3, false, false},
      // At the jaw's end the missing neighbour is the position itself.
      {kLeer, "KB . . . . . . . . . . . . . . .", 1, false, false},
      {kLeer, "BK . . . . . . . . . . . . . . .", 1, true, false},
      {kLeer, "K B . . . . . . . . . . . . . .", 1, true, false},
      {kLeer, ". . . . . . . . . . . . . . E KO", 16, false, true},
      {". . . . )( . . . . . . . . . . .", ". . . KO . E . . . . . . . . . .", 4, false, true},
      {kLeer, ". . . KO . E . . . . . . . . . .", 4, false, false},
  };
  for (const Fall& f : faelle) {
    const Tbefund befund = Kiefer(f.befund), eintraege = Kiefer(f.eintraege);
    EXPECT_EQ(IstKroneNebenBruecke(befund, eintraege, Kieferposition(f.position)), f.krone) << f.eintraege;
    EXPECT_EQ(GeschiebeNebenErsatz(befund, eintraege, Kieferposition(f.position)), f.geschiebe) << f.eintraege;
  }
  EXPECT_FALSE(IstKroneNebenBruecke(Kiefer(kLeer), Kiefer(kLeer), Kieferposition(17)));
}

TEST(Gleichartigkeit, TeleskopbrueckeErkennen) {
  int a = -1, g = -1;
  EXPECT_TRUE(TeleskopbrueckeErkennen(Kiefer(". . T B B T . . . . . . . . . ."),
                                      Kiefer(". . a aA G . . . . . . . . . . ."), a, g));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(g, 1);
  // A prosthesis tooth in the jaw: no telescope bridge.
  EXPECT_FALSE(TeleskopbrueckeErkennen(Kiefer(". . T B B T . . . . . . . E . ."),
                                       Kiefer(". . a a a a . . . . . . . . . ."), a, g));
  EXPECT_EQ(a, 2);
  // Pontics without a class letter are not counted.
  EXPECT_FALSE(TeleskopbrueckeErkennen(Kiefer(". . T B B T . . . . . . . . . ."), Kiefer(kLeer), a, g));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(g, 0);
}

}  // namespace
