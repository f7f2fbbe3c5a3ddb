// The finding change: effective findings, the working record and the hints.
// Findings and therapies of a case are written as two jaw rows in chart order
// (upper 18..28, lower 38..31 41..48); jaw arrays in jaw-position order.
#include "engine/subsidy/befundaenderung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/zahnreihen.h"
#include "tests/engine/subsidy/listentexte.h"

namespace {

using zahnreihen::kPlus;
using zahnreihen::kPunkte;
using zahnreihen::Zahnreihe;
using zahnreihen::Zeilen;

struct Lauf {
  std::string wirksam;
  Tg_ba gba;
  Trili3 rili;
  Hinweisliste ok;
  Hinweisliste uk;
};

Lauf Ermitteln(const std::string& befunde, const std::string& therapie, Trili3 rili = {}) {
  Lauf l;
  l.rili = rili;
  BefundaenderungErmitteln(befunde, therapie, l.gba, l.rili, l.wirksam, l.ok, l.uk);
  return l;
}

std::string Marken(const Tkiefereingabe& k) {
  std::string text;
  for (int p = 1; p <= 16; ++p) text += (p > 1 ? " " : "") + (k[p].empty() ? std::string("_") : k[p]);
  return text;
}

TEST(Befundaenderung, OhneImplantateUnveraendert) {
  const std::string befunde = Zahnreihe("f k k . . ww c . . . . . . k f .", ". . . . x . . . . kw . . . . . .");
  const std::string therapie = Zahnreihe("+ + K + + + + + + + + + + + + +", kPlus);
  const Lauf l = Ermitteln(befunde, therapie);
  EXPECT_EQ(l.wirksam, befunde);
  EXPECT_TRUE(l.ok.Leer());
  EXPECT_TRUE(l.uk.Leer());
  EXPECT_FALSE(l.gba.ok_swangesteckt);
  EXPECT_FALSE(l.gba.nichtidentisch_ok);
  EXPECT_EQ(l.gba.swansteck_ok, std::string(16, ' '));
}

TEST(Befundaenderung, LeereBefundeBeendenFrueh) {
  Lauf l;
  l.gba.ok_befundveraenderung = "11 ";
  BefundaenderungErmitteln("", Zahnreihe(kPlus, kPlus), l.gba, l.rili, l.wirksam, l.ok, l.uk);
  EXPECT_EQ(l.wirksam, "");
  EXPECT_EQ(l.gba.ok_befundveraenderung, "11 ");
}

TEST(Befundaenderung, Implantatprothesenfall) {
  const Lauf l = Ermitteln(Zahnreihe("sw e e fi e e e sw sw e e e fi e e sw", kPunkte), Zahnreihe(kPlus, kPlus));
  EXPECT_TRUE(l.rili.tarvest_implantatprothese_ok);
  EXPECT_FALSE(l.rili.tarvest_implantatprothese_uk);
  EXPECT_EQ(Zeilen(l.wirksam), "sw e e sw e e e sw sw e e e sw e e sw | " + std::string(kPunkte));
}

TEST(Befundaenderung, SwNebenGeplanterExtraktion) {
  // 26 is a superstructure beside 25, which is extracted and replaced.
  const Lauf l = Ermitteln(Zahnreihe(". . . . . . . . . . . . x sw . .", kPunkte),
                           Zahnreihe("+ + + + + + + + + + + + E + + +", kPlus));
  EXPECT_EQ(Zeilen(l.wirksam), ". . . . . . . . . . . . x fi . . | " + std::string(kPunkte));
  EXPECT_EQ(l.gba.ok_sw_wird_f, "26 ");
  EXPECT_EQ(l.gba.ok_befundveraenderung, "25 ");
  EXPECT_TRUE(l.gba.ok_swangesteckt);
  EXPECT_EQ(l.gba.swansteck_ok, std::string(13, ' ') + "X  ");
  EXPECT_TRUE(l.gba.nichtidentisch_ok);
  EXPECT_EQ(HinweisText(l.ok), "befaender|25|26");
  EXPECT_TRUE(l.uk.Leer());
}

TEST(Befundaenderung, NichtidentischeErneuerung) {
  // A telescope planned on the crown 13 that needs renewal: the renewal is not
  // identical, the superstructure 16 counts missing.
  const Lauf l = Ermitteln(Zahnreihe(". . sw . . kw . . . . . . . . . .", kPunkte),
                           Zahnreihe("+ + + + + T + + + + + + + + + +", kPlus));
  EXPECT_EQ(Zeilen(l.wirksam), ". . fi . . kw . . . . . . . . . . | " + std::string(kPunkte));
  EXPECT_TRUE(l.gba.nichtidentisch_ok);
  EXPECT_FALSE(l.gba.nichtidentisch_uk);
  EXPECT_TRUE(l.gba.ok_swangesteckt);
  EXPECT_EQ(l.gba.ok_sw_wird_f, "16 ");
  EXPECT_EQ(HinweisText(l.ok), "ni_erneu|13");
  // A superstructure renewed on its own stays and is explained.
  const Lauf s = Ermitteln(Zahnreihe(". . sw . . . . . . . . . . . . .", kPunkte),
                           Zahnreihe("+ + SK + + + + + + + + + + + + +", kPlus));
  EXPECT_EQ(Zeilen(s.wirksam).substr(0, 7), ". . sw ");
  EXPECT_FALSE(s.gba.nichtidentisch_ok);
  EXPECT_EQ(s.gba.ok_sw_wird_f, "");
}

TEST(Befundaenderung, SuprakonstruktionFuerSichNebenNeuerLuecke) {
  // A gap planned at 25 elsewhere in the upper jaw: the superstructure 17
  // keeps its finding when it is renewed as a crown of its own, and counts
  // missing when it has no therapy, carries a telescope or borders a
  // replaced tooth.
  struct Fall {
    const char* therapie;  // upper jaw, 18..28
    const char* wirksam17;
    const char* swWirdF;
  };
  const Fall faelle[] = {
      {"+ SK + + + + + + + + + K B K + +", "sw", ""},
      {"+ SKM + + + + + + + + + KM BM KM + +", "sw", ""},
      {"+ SK + + + + + + + + + + E + + +", "sw", ""},
      {"+ + + + + + + + + + + K B K + +", "fi", "17 "},
      {"+ STV + + + + + + + + + K B K + +", "fi", "17 "},
      {"E SK + + + + + + + + + K B K + +", "fi", "17 "},
  };
  const std::string befunde = Zahnreihe(". sw . . . . . . . . . ww f ww . .", kPunkte);
  for (const Fall& f : faelle) {
    const Lauf l = Ermitteln(befunde, Zahnreihe(f.therapie, kPlus));
    EXPECT_EQ(Zeilen(l.wirksam).substr(2, 2), f.wirksam17) << f.therapie;
    EXPECT_EQ(l.gba.ok_sw_wird_f, f.swWirdF) << f.therapie;
  }
}

TEST(Befundaenderung, SuprakroneAlsBrueckenankerNebenNeuerLuecke) {
  // A gap bridged between two superstructures renewed as crowns, or between a
  // superstructure and a crowned tooth over replaced teeth to renew, leaves
  // them their finding, also beside a new gap elsewhere in the jaw.
  struct Fall {
    const char* befunde;   // upper jaw, 18..28
    const char* therapie;  // upper jaw, 18..28
    const char* swWirdF;
  };
  const Fall faelle[] = {
      {". f k kw sw f sw . . . . . . . . .", "KM BM KM KM SKM BM SKM + + + + + + + + +", ""},
      {". . . . . . . . . . . . sw ew sw .", "+ + + + + + + + + + + + SKM BM SKM +", ""},
      {". . . . . k f k . . . . sw ew sw .", "+ + + + + KM BM KM + + + + SKM BM SKM +", ""},
      // A replaced tooth to renew bridged between a crowned tooth and a
      // superstructure: a fixed bridge, partly tooth-borne.
      {"k ew ew sw . . . . . . . . . . . .", "KM BM BM SKM + + + + + + + + + + + +", ""},
      {". . . . . . . . . . . . sw ew ew .", "+ + + + + + + + + + + + SKM BM BM KM", ""},
      // A superstructure that anchors a fixed bridge with a tooth keeps its
      // finding beside a new bridge elsewhere in the jaw.
      {". k f k . . . sw ew . . . . . . .", "+ KM BM KM + + + SKM BM KM + + + + + +", ""},
      {". k f k . . . sw f . . . . . . .", "+ KM BM KM + + + SKM BM KM + + + + + +", ""},
      // Beside a replaced tooth of a prosthesis the superstructure counts
      // missing.
      {". f k kw sw f sw . . . . . . . . .", "KM BM KM KM SKM E SKM + + + + + + + + +", "14 12 "},
  };
  for (const Fall& f : faelle) {
    const Lauf l = Ermitteln(Zahnreihe(f.befunde, kPunkte), Zahnreihe(f.therapie, kPlus));
    EXPECT_EQ(l.gba.ok_sw_wird_f, f.swWirdF) << f.befunde << " / " << f.therapie;
    if (std::string(f.swWirdF).empty()) {
      EXPECT_EQ(Zeilen(l.wirksam).substr(0, std::string(f.befunde).size()), f.befunde) << f.therapie;
    }
  }
}

TEST(Befundaenderung, HybridbrueckeOberkiefer) {
  // Crown 16, pontic 15, implant crown 14: a bridge of tooth and implant.
  const Lauf l = Ermitteln(Zahnreihe(". . . f sw . . . . . . . . . . .", kPunkte),
                           Zahnreihe("+ + K B SK + + + + + + + + + + +", kPlus));
  EXPECT_EQ(Marken(l.gba.ostrimmi_ok), "+ + Y Y Y + + + + + + + + + + +");
  EXPECT_EQ(l.gba.hybrid_ok_befaender, "15 ");
  EXPECT_EQ(l.gba.hybrid_ok, "16 15 14 ");
  EXPECT_EQ(Zeilen(l.wirksam), ". . . f sw . . . . . . . . . . . | " + std::string(kPunkte));
  EXPECT_EQ(l.gba.ok_sw_wird_f, "");
  // The superstructure of a bridge over a gap is treated like a crown.
  EXPECT_EQ(HinweisText(l.ok), "swwirdkw|14");
}

TEST(Befundaenderung, HybridbrueckeUnterkieferEigeneMarken) {
  // The same bridge at 46, 45, 44: the lower jaw's own marks and kw list.
  const Lauf l = Ermitteln(Zahnreihe(kPunkte, ". . . . . . . . . . . sw f . . ."),
                           Zahnreihe(kPlus, "+ + + + + + + + + + + SK B K + +"));
  EXPECT_EQ(Marken(l.gba.ostrimmi_uk), "+ + Y Y Y + + + + + + + + + + +");
  EXPECT_EQ(Marken(l.gba.ostrimmi_ok), "+ + + + + + + + + + + + + + + +");
  EXPECT_EQ(l.gba.hybrid_uk_befaender, "45 ");
  EXPECT_EQ(HinweisText(l.uk), "swwirdkw|44");
  EXPECT_TRUE(l.ok.Leer());
}

TEST(Befundaenderung, ErsatzUnterNeuerProtheseNurImKiefer) {
  Trili3 rili;
  rili.Ersatz_uk_neu = true;
  const Lauf l = Ermitteln(Zahnreihe(". . e . . . . . . . . . . . . .", ". . e . . . . . . . . . . . . ."),
                           Zahnreihe(kPlus, kPlus), rili);
  EXPECT_EQ(Zeilen(l.wirksam), ". . e . . . . . . . . . . . . . | . . ew . . . . . . . . . . . . .");
}

TEST(Befundaenderung, IxNebenSuperstrukturUndHinweis) {
  const Lauf l = Ermitteln(Zahnreihe(". . ix . . sw . . . . . . . . ix .", kPunkte), Zahnreihe(kPlus, kPlus));
  EXPECT_EQ(Zeilen(l.wirksam), ". . sx . . sw . . . . . . . . sx . | " + std::string(kPunkte));
  EXPECT_EQ(HinweisText(l.ok), "ixbef|16,27");
  const Lauf ohne = Ermitteln(Zahnreihe(kPunkte, ". . ix . . . . . . . . . . . . ."), Zahnreihe(kPlus, kPlus));
  EXPECT_EQ(Zeilen(ohne.wirksam), std::string(kPunkte) + " | . . x . . . . . . . . . . . . .");
}

TEST(Befundaenderung, GeplantesImplantatAnGeplanterLuecke) {
  // An implant crown 16 anchoring a bridge that needs renewal is renewed as
  // a superstructure; the pontic of the new tooth-implant bridge counts
  // missing.
  const Lauf l = Ermitteln(Zahnreihe(". . i b kw . . . . . . . . . . .", kPunkte),
                           Zahnreihe("+ + SK B K + + + + + + + + + + +", kPlus));
  EXPECT_EQ(Zeilen(l.wirksam).substr(0, 13), ". . sw f kw .");
  // An implant without any bridge in the jaw stays an intact implant.
  const Lauf o = Ermitteln(Zahnreihe(". . i f k . . . . . . . . . . .", kPunkte),
                           Zahnreihe("+ + SK B K + + + + + + + + + + +", kPlus));
  EXPECT_EQ(Zeilen(o.wirksam).substr(0, 11), ". . i f k .");
  // With teeth on both sides the implant stays an intact implant.
  const Lauf k = Ermitteln(Zahnreihe(". . k i k . . . . . . . . . . .", kPunkte),
                           Zahnreihe("+ + + SK + + + + + + + + + + + +", kPlus));
  EXPECT_EQ(Zeilen(k.wirksam).substr(0, 11), ". . k i k .");
}

TEST(Befundaenderung, LueckenschlussZuBrueckenglied) {
  struct Fall {
    const char* oben;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {". k )( b k . . . . . . . . . . .", ". k b b k . . . . . . . . . . ."},
      {". k )( )( b . . . . . . . . . . .", ". k b b b . . . . . . . . . . ."},
      {". b )( b k . . . . . . . . . . .", ". b )( b k . . . . . . . . . . ."},
      {". k )( k b . . . . . . . . . . .", ". k )( k b . . . . . . . . . . ."},
      {")( b k . . . . . . . . . . . . .", ")( b k . . . . . . . . . . . . ."},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Zeilen(LueckenschlussZuBrueckenglied(Zahnreihe(f.oben, kPunkte))),
              std::string(f.erwartet) + " | " + kPunkte)
        << f.oben;
  // Without a pontic the text stays exactly as it was.
  EXPECT_EQ(LueckenschlussZuBrueckenglied("k,)(,k"), "k,)(,k");
}

// The items handed on between the steps against joining and splitting again.
TEST(Befundaenderung, BefundpostenWiederGeteilt) {
  const auto verbunden = [](const Ttextfeld& posten) {
    std::string text;
    for (std::size_t i = 0; i < posten.size(); ++i)
      text += (i > 0 ? "," : "") + (IstLeer(posten[i]) ? std::string(".") : posten[i]);
    return text;
  };
  const auto geteilt = [](const std::string& text) { return IstLeer(text) ? Ttextfeld() : KommaTextTeilen(text); };
  const std::vector<Ttextfeld> faelle = {
      {},
      {"k"},
      {" "},
      {"\"k,b\""},
      {"k", "", "b"},
      {"k", " ", "  ", "sw"},
      {" k", "b ", "a b"},
      {"k^b", "x"},
      {"\"k", "b"},
      {"k\"", "b"},
      {"k\tb", "x"},
      {"k", "\t"},
      {"k", std::string("a\0b", 3)},
      {"\xe4", "\xfc", "\x81"},
      {"k", "b", "k", ")(", "f", "i", "sw", "fi", "ew", "e", "."},
  };
  for (const Ttextfeld& posten : faelle) {
    const std::string text = verbunden(posten);
    EXPECT_EQ(BefundpostenWiederGeteilt(posten), geteilt(text)) << text;
  }
}

TEST(Befundaenderung, BrueckengliedNebenBefundEntfernen) {
  struct Fall {
    const char* befunde;
    const char* code;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"ix b b k . . . . . . . . . . . .", "ix", "ix f f k . . . . . . . . . . . ."},
      {"k b )( b ix . . . . . . . . . . .", "ix", "k f f f ix . . . . . . . . . . ."},
      {"b b ix . . . . . . . . . . . . .", "ix", "f f ix . . . . . . . . . . . . ."},
      {"k b k ix . . . . . . . . . . . .", "ix", "k b k ix . . . . . . . . . . . ."},
      {"fs b k . . . . . . . . . . . . .", "fs", "fs f k . . . . . . . . . . . . ."},
  };
  for (const Fall& f : faelle) {
    Tbefund b = Kiefer(f.befunde);
    BrueckengliedNebenBefundEntfernen(b, f.code);
    EXPECT_EQ(b, Kiefer(f.erwartet)) << f.befunde;
  }
  // The planned form leaves runs without planned positions alone.
  Tbefund b = Kiefer("fi b k . . . . . . . . . . . . .");
  GeplantesBrueckengliedNebenBefundEntfernen(b, Kiefer(kLeer), "fi");
  EXPECT_EQ(b, Kiefer("fi b k . . . . . . . . . . . . ."));
  GeplantesBrueckengliedNebenBefundEntfernen(b, Kiefer(". B . . . . . . . . . . . . . ."), "fi");
  EXPECT_EQ(b, Kiefer("fi f k . . . . . . . . . . . . ."));
}

TEST(Befundaenderung, BrueckenAufSuperstrukturen) {
  struct Fall {
    const char* befunde;
    const char* therapie;
    const char* erwartet;
  };
  const Fall faelle[] = {
      // A bridge on the superstructure 17 beside the planned gap 14 loses its
      // pontic.
      {". sw b k f . . . . . . . . . . .", ". . . . E . . . . . . . . . . .", ". sw f k f . . . . . . . . . . ."},
      // Without a planned gap it stays.
      {". sw b k f . . . . . . . . . . .", kLeer, ". sw b k f . . . . . . . . . . ."},
      // A bridge on teeth only is left alone.
      {". k b )( b k f . . . . . . . . .", ". . . . . . E . . . . . . . . .", ". k b )( b k f . . . . . . . . ."},
      // A superstructure bridge renewed in its form keeps its pontic beside
      // the new bridge that its anchor carries, on either side; beside a gap
      // planned otherwise it loses it.
      {". sw b sw f kw . . . . . . . . . .", ". SK B SK B K . . . . . . . . . .",
       ". sw b sw f kw . . . . . . . . . ."},
      {". kw f sw b i . . . . . . . . . .", ". K B SK B SK . . . . . . . . . .",
       ". kw f sw b i . . . . . . . . . ."},
      {". sw b sw f kw . . . . . . . . . .", ". SK B SK E K . . . . . . . . . .",
       ". sw f sw f kw . . . . . . . . . ."},
  };
  for (const Fall& f : faelle) {
    Tbefund b = Kiefer(f.befunde);
    BrueckenAnSwMarkieren(b, Kiefer(f.therapie));
    EXPECT_EQ(b, Kiefer(f.erwartet)) << f.befunde << " / " << f.therapie;
  }
  // A superstructure beside a planned gap, past pontics and closed gaps.
  Tbefund b = Kiefer(". sw b )( f . . . . . . . . . . .");
  SwNebenGeplanterLueckeMarkieren(b, Kiefer(". . . . E . . . . . . . . . . ."));
  EXPECT_EQ(b, Kiefer(". fs b )( f . . . . . . . . . . ."));
  // An implant crown joined to renewal-needing bridges becomes a superstructure.
  Tbefund i = Kiefer("i b kw . . . . . . . . . . . . .");
  BrueckenAnKwSwMarkieren(i);
  EXPECT_EQ(i, Kiefer("sw b kw . . . . . . . . . . . . ."));
}

TEST(Befundaenderung, ErsatzAusdehnen) {
  struct Fall {
    const char* therapie;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {". ST E E B . . . . . . . . . . .", ". E E E E . . . . . . . . . . ."},
      {". SKO E K . . . . . . . . . . . .", ". E E K . . . . . . . . . . . ."},
      {"ST E E E E E E E E E E E E E B .", "ST E E E E E E E E E E E E E B ."},
      {"ST E E E E E E E E E E E E B . .", "E E E E E E E E E E E E E E . ."},
  };
  for (const Fall& f : faelle) {
    Tbefund t = Kiefer(f.therapie);
    ErsatzAusdehnen(t);
    EXPECT_EQ(t, Kiefer(f.erwartet)) << f.therapie;
  }
}

TEST(Befundaenderung, IstKombiTherapie) {
  EXPECT_TRUE(IstKombiTherapie(Kiefer("ST E E T . . . . . . . . . . . .")));
  EXPECT_TRUE(IstKombiTherapie(Kiefer("SKO E EO . . . . . . . . . . . . .")));
  EXPECT_FALSE(IstKombiTherapie(Kiefer("ST E E K . . . . . . . . . . . .")));
  EXPECT_FALSE(IstKombiTherapie(Kiefer("K E E T . . . . . . . . . . . .")));
}

TEST(Befundaenderung, HybridbrueckenMarkieren) {
  struct Fall {
    const char* therapie;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {". . K B SK . . . . . . . . . . .", ". . Y Y Y . . . . . . . . . . ."},
      {". . K B K . . . . . . . . . . .", ". . K B K . . . . . . . . . . ."},
      // An empty neighbour beside a pair of anchor crowns.
      {". . . B SK K . . . . . . . . . .", ". . . Y Y Y . . . . . . . . . ."},
      // Telescopes at both ends count as crowns without a prosthesis.
      {". . T B ST . . . . . . . . . . .", ". . Y Y Y . . . . . . . . . . ."},
      {". . T B SK . . . . . . . . . . .", ". . T B SK . . . . . . . . . . ."},
      // A bridge between two implant crowns beside a hybrid bridge stays
      // unmarked, on either side of it.
      {". . K B SK B SK . . . . . . . . .", ". . Y Y Y B SK . . . . . . . . ."},
      {". . SK B SK B K . . . . . . . . .", ". . SK B Y Y Y . . . . . . . . ."},
  };
  for (const Fall& f : faelle) {
    Tbefund t = Kiefer(f.therapie);
    HybridbrueckenMarkieren(t, Kiefer(kLeer), "Y");
    EXPECT_EQ(t, Kiefer(f.erwartet)) << f.therapie;
  }
}

}  // namespace

namespace {

// Every field the finding change writes, as one text, to compare two records.
std::string Geschrieben(const Tg_ba& g, const Trili3& r) {
  std::string text;
  for (bool b : {g.ok_fwangesteckt, g.uk_fwangesteckt, g.ok_swangesteckt, g.uk_swangesteckt, g.nichtidentisch_ok,
                 g.nichtidentisch_uk, r.tarvest_implantatprothese_ok, r.tarvest_implantatprothese_uk})
    text += b ? '1' : '0';
  for (const std::string* s : {&g.swansteck_ok, &g.swansteck_uk, &g.ok_befundveraenderung, &g.uk_befundveraenderung,
                               &g.ok_sw_wird_f, &g.uk_sw_wird_f, &g.hybrid_ok, &g.hybrid_uk, &g.hybrid_ok_befaender,
                               &g.hybrid_uk_befaender})
    text += "|" + *s;
  text += "|" + Marken(g.ostrimmi_ok) + "|" + Marken(g.ostrimmi_uk) + "|";
  for (int p = 1; p <= 32; ++p) text += g.quellerand[p] + ",";
  return text;
}

TEST(Befundaenderung, AufgenommenWieErmittelt) {
  // The recorded change played back into records that held other values
  // writes what a run of the change on them writes, for every kind of case.
  struct Fall {
    std::string befunde;
    std::string therapie;
    bool ersatzUk;
  };
  const Fall faelle[] = {
      {Zahnreihe(". . . . . . . . . . . . x sw . .", kPunkte), Zahnreihe("+ + + + + + + + + + + + E + + +", kPlus), false},
      {Zahnreihe(". . sw . . kw . . . . . . . . . .", kPunkte), Zahnreihe("+ + + + + T + + + + + + + + + +", kPlus), false},
      {Zahnreihe(". . . f sw . . . . . . . . . . .", kPunkte), Zahnreihe("+ + K B SK + + + + + + + + + + +", kPlus), false},
      {Zahnreihe("sw e e fi e e e sw sw e e e fi e e sw", kPunkte), Zahnreihe(kPlus, kPlus), false},
      {Zahnreihe(". . e . . . . . . . . . . . . .", ". . e . . . . . . . . . . . . ."), Zahnreihe(kPlus, kPlus), true},
      {Zahnreihe(". . ix . . sw . . . . . . . . ix .", kPunkte), Zahnreihe(kPlus, kPlus), false},
      {"", Zahnreihe(kPlus, kPlus), false},
      {"f,f,ww", "SB,K", false},
  };
  for (const Fall& f : faelle) {
    Trili3 wahl;
    wahl.Ersatz_uk_neu = f.ersatzUk;
    const TBefundaenderung aufgenommen = BefundaenderungAufnehmen(f.befunde, f.therapie, wahl);
    EXPECT_TRUE(BefundaenderungPasst(aufgenommen, f.befunde, f.therapie, wahl)) << f.befunde;

    Lauf direkt;
    Lauf gespielt;
    for (Lauf* l : {&direkt, &gespielt}) {
      l->rili = wahl;
      l->rili.tarvest_implantatprothese_ok = true;
      l->gba.ok_befundveraenderung = "11 ";
      l->gba.hybrid_uk = "41 ";
      l->gba.nichtidentisch_uk = true;
      l->gba.eingabebefund[3] = "k";
      l->ok.Hinzufuegen("vorher");
    }
    BefundaenderungErmitteln(f.befunde, f.therapie, direkt.gba, direkt.rili, direkt.wirksam, direkt.ok, direkt.uk);
    gespielt.wirksam = BefundaenderungEinspielen(aufgenommen, gespielt.gba, gespielt.rili, gespielt.ok, gespielt.uk);
    EXPECT_EQ(gespielt.wirksam, direkt.wirksam) << f.befunde;
    EXPECT_EQ(Geschrieben(gespielt.gba, gespielt.rili), Geschrieben(direkt.gba, direkt.rili)) << f.befunde;
    EXPECT_EQ(gespielt.gba.eingabebefund[3], "k");
    EXPECT_EQ(gespielt.ok.Zeilen(), direkt.ok.Zeilen()) << f.befunde;
    EXPECT_EQ(gespielt.uk.Zeilen(), direkt.uk.Zeilen()) << f.befunde;
  }
}

TEST(Befundaenderung, AufgenommenPasstNurZurEigenenEingabe) {
  const std::string befunde = Zahnreihe(". . e . . . . . . . . . . . . .", kPunkte);
  const std::string therapie = Zahnreihe(kPlus, kPlus);
  const TBefundaenderung a = BefundaenderungAufnehmen(befunde, therapie, Trili3{});
  Trili3 neu;
  neu.Ersatz_ok_neu = true;
  EXPECT_TRUE(BefundaenderungPasst(a, befunde, therapie, Trili3{}));
  EXPECT_FALSE(BefundaenderungPasst(a, befunde, therapie, neu));
  EXPECT_FALSE(BefundaenderungPasst(a, Zahnreihe(". . f . . . . . . . . . . . . .", kPunkte), therapie, Trili3{}));
  EXPECT_FALSE(BefundaenderungPasst(a, befunde, Zahnreihe("+ + E + + + + + + + + + + + + +", kPlus), Trili3{}));
}

}  // namespace
