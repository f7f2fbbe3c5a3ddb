// The subsidy-finding determination of whole cases. Findings and therapy are
// written as jaw rows (zahnreihentext.h: jaw position 1 first, "." empty);
// the standard-care line is read back per jaw in the same order. Every test
// resets the engine state and sets the clock.
#include "engine/subsidy/festzuschussbefund.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/zahnreihentext.h"
#include "tests/engine/subsidy/beidemodi.h"

namespace {

constexpr const char* kPlus = "+ + + + + + + + + + + + + + + +";

struct Ergebnis {
  std::string zeile;
  Hinweisliste ok;
  Hinweisliste uk;
  int anzahl = -1;
  Tg_ba gba;
  Trili3 rili;
};

// Takes the determination's answer into the test's record.
void Aufnehmen(Ergebnis& e, TFestzuschussbefund befund) {
  e.zeile = std::move(befund.regelversorgung);
  e.ok = std::move(befund.hinweise.ok);
  e.uk = std::move(befund.hinweise.uk);
  e.anzahl = befund.anzahl;
}

// One jaw of the standard-care line as a row in jaw-position order.
std::string JawRow(const std::string& zeile, bool oberkiefer) {
  const Ttextfeld items = KommaTextTeilen(zeile);
  std::string row;
  for (int p = 1; p <= 16; ++p) {
    const int stelle = PositionSpiegeln(oberkiefer, Kieferposition(p)).nr;
    if (p > 1) row += ' ';
    row += stelle - 1 < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(stelle - 1)] : "?";
  }
  return row;
}

// Findings and therapies of whole cases for comparing two ways of running
// the determination: a therapy with superstructures, renewals without a
// therapy, replaced teeth under implants, "nb", "fi" and pontics between
// teeth to extract, and short lists.
struct Eingabefall {
  std::string befunde, therapie;
};
std::vector<Eingabefall> Eingabefaelle() {
  return {
      {Zahnreihe(". . . f . . . . . . . . . . . .", kLeer), Zahnreihe("+ + SB + + + + + + + + + + + + +", kPlus, '+')},
      {Zahnreihe("f ww ww f ww ww k ww ww k ww f f ww ww f", "f ww k f ww ww k k ww ww f ww k f ww f"), ""},
      {Zahnreihe("f e e e f k k k k k k f e e e f", ". . i f . . ww ww . . . . x . . ."),
       Zahnreihe("+ E E E + + + + + + + + E E E +", "+ + SK SB + + K K + + + + + + + +", '+')},
      {Zahnreihe("f x b x f . . . . . . f b f x .", ". . nb . sw . . . . . . . fi fi . ."), ""},
      {"f,f,ww", "SB,K"},
  };
}

class Festzuschussbefund : public AmStichtag {
 protected:

  static Ergebnis Ermitteln(const char* befundeOk, const char* befundeUk, const char* therapieOk = kPlus,
                            const char* therapieUk = kPlus) {
    Ergebnis e;
    e.rili.therapie_ok = taUnbekannt;
    e.rili.therapie_uk = taUnbekannt;
    Aufnehmen(e, FestzuschussBefundErmitteln(Zahnreihe(befundeOk, befundeUk), Zahnreihe(therapieOk, therapieUk, '+'),
                                             e.zeile, e.gba, e.rili));
    return e;
  }
};

TEST_F(Festzuschussbefund, KronenOben) {
  // 16 ww 26 ww.
  const Ergebnis e = Ermitteln(". . ww . . . . . . . . . . ww . .", kLeer);
  EXPECT_EQ(JawRow(e.zeile, OK), "+ + K + + + + + + + + + + K + +");
  EXPECT_EQ(JawRow(e.zeile, UK), kPlus);
  EXPECT_EQ(e.anzahl, 2);
  EXPECT_EQ(e.ok.Zeilen(), std::vector<std::string>{"kronen"});
  EXPECT_TRUE(e.uk.Leer());
}

TEST_F(Festzuschussbefund, BrueckeUnten) {
  // 46 f.
  const Ergebnis e = Ermitteln(kLeer, ". . f . . . . . . . . . . . . .");
  const Ttextfeld items = KommaTextTeilen(e.zeile);
  ASSERT_EQ(items.size(), 32u);
  EXPECT_EQ(items[28], "K");
  EXPECT_EQ(items[29], "B");
  EXPECT_EQ(items[30], "K");
  EXPECT_EQ(e.anzahl, 3);
  EXPECT_EQ(e.rili.brueckenanker.substr(28, 3), "2 2");
  EXPECT_EQ(e.uk.Zeilen(), std::vector<std::string>{"rili3"});
  EXPECT_TRUE(e.ok.Leer());
}

TEST_F(Festzuschussbefund, HinweiseDerBefundkette) {
  // An implant to remove at 18 gives no standard care: the upper jaw loses
  // the hint of the finding chain; the lower jaw keeps its own beside the
  // hint of its bridge. The lists are sorted, so only membership is tested.
  const Ergebnis e = Ermitteln("ix . . . . . . . . . . . . . . .", ". . ix . . . . . . . . . . . . .");
  EXPECT_TRUE(e.ok.Leer());
  EXPECT_EQ(JawRow(e.zeile, OK), kPlus);
  EXPECT_TRUE(e.uk.Enthaelt("ixbef|" + ZahnlisteStellenNormieren("46")));
  EXPECT_TRUE(e.uk.Enthaelt("rili3"));
  EXPECT_EQ(e.uk.Anzahl(), 2);
}

TEST_F(Festzuschussbefund, LeererBefund) {
  const Ergebnis e = Ermitteln(kLeer, kLeer);
  EXPECT_EQ(e.zeile, Zahnreihe(kPlus, kPlus, '+'));
  EXPECT_EQ(e.anzahl, 0);
  EXPECT_TRUE(e.ok.Leer());
  EXPECT_TRUE(e.uk.Leer());
  EXPECT_EQ(e.rili.oxymoron, std::string(32, ' '));
  EXPECT_EQ(e.rili.nb, std::string(32, ' '));
}

TEST_F(Festzuschussbefund, BefundtextOhne32Eintraege) {
  Ergebnis e;
  e.ok.Hinzufuegen("alt");
  e.zeile = "K";
  Aufnehmen(e, FestzuschussBefundErmitteln("f,f,ww", "", e.zeile, e.gba, e.rili));
  EXPECT_EQ(e.zeile, Zahnreihe(kPlus, kPlus, '+'));
  EXPECT_EQ(e.anzahl, 0);
  EXPECT_TRUE(e.ok.Leer());
  EXPECT_TRUE(e.uk.Leer());
  EXPECT_EQ(e.rili.oxymoron, std::string(32, ' '));
  EXPECT_EQ(e.rili.nb, std::string(32, ' '));
}

TEST_F(Festzuschussbefund, VerblendgrenzeUeberLueckenschluss) {
  // 15 needs a crown, 14 is a closed gap: the veneer border moves to 16.
  const Ergebnis e = Ermitteln(". . . ww )( . . . . . . . . . . .", kLeer);
  EXPECT_EQ(JawRow(e.zeile, OK), "+ + + KV + + + + + + + + + + + +");
  EXPECT_EQ(e.ok.Zeilen(), (std::vector<std::string>{"kronen", "verblend"}));
  EXPECT_EQ(e.anzahl, 1);
}

TEST_F(Festzuschussbefund, VerkuerzteZahnreiheInBeidenKiefern) {
  // 18 17 16 and 26 27 28 missing above and below: the shortened arch needs
  // no standard care, and no hint stays.
  const char* row = "f f f . . . . . . . . . . f f f";
  const Ergebnis e = Ermitteln(row, row);
  EXPECT_EQ(e.zeile, Zahnreihe(kPlus, kPlus, '+'));
  EXPECT_EQ(e.anzahl, 0);
  EXPECT_TRUE(e.ok.Leer());
  EXPECT_TRUE(e.uk.Leer());
}

TEST_F(Festzuschussbefund, ModellgussMitKlammern) {
  // Five teeth missing in the upper jaw.
  const Ergebnis e = Ermitteln(". f f f . . f f . . . . . . . .", kLeer);
  // Clasps beside the gaps, mirrored to the other side, moved off the
  // canines.
  EXPECT_EQ(JawRow(e.zeile, OK), "H E E E H + E E + + + H + + + H");
  EXPECT_TRUE(e.ok.Enthaelt("mogu5"));
  EXPECT_EQ(e.anzahl, 9);
}

TEST_F(Festzuschussbefund, WerteFuerDieFolgendenRegeln) {
  Ergebnis e;
  e.rili.therapie_ok = taUnbekannt;
  e.rili.therapie_uk = taUnbekannt;
  e.rili.fz75_ok = true;
  e.rili.webbefu = "x";
  const std::string befunde = Zahnreihe(". . . f . . . . . . . . . . . .", kLeer);
  const std::string therapie = Zahnreihe("+ + SB + + + + + + + + + + + + +", kPlus, '+');
  Aufnehmen(e, FestzuschussBefundErmitteln(befunde, therapie, e.zeile, e.gba, e.rili));
  // The findings, the therapy without S codes and the incoming line.
  EXPECT_EQ(e.gba.eingabebefund[4], "f");
  EXPECT_EQ(e.gba.letztetherapie[3], "B");
  // Fields outside the determination stay.
  EXPECT_TRUE(e.rili.fz75_ok);
  EXPECT_EQ(e.rili.webbefu, "x");
  EXPECT_EQ(e.rili.therapie_ok, taUnbekannt);
  // The bridge 16-14 anchors on 16 and 14 in both runs; the incisor-bridge
  // mask is set up only by the cast-clasp rules.
  EXPECT_EQ(e.rili.brueckenanker.substr(0, 6), "  2 2 ");
  EXPECT_EQ(e.rili.schneidezahnbruecke, "");
}

TEST(Regelversorgungseintrag, Eintraege) {
  struct Fall {
    const char* befunde;
    int position;
    char versorgung;
    char halteelement;
    const char* eintrag;
    int anzahl;
  };
  const Fall faelle[] = {
      {kLeer, 2, '+', '+', "+", 0},
      {kLeer, 2, 'K', '+', "K", 1},
      {kLeer, 6, 'K', '+', "KV", 1},
      {kLeer, 6, 'Z', '+', "KV", 1},
      {kLeer, 2, 'Z', 'H', "KH", 1},
      {kLeer, 6, 'K', 'H', "KVH", 1},
      {kLeer, 2, '+', 'H', "H", 1},
      {kLeer, 6, 'E', '+', "E", 1},
      {kLeer, 6, 'T', 'H', "TV", 1},
      {kLeer, 6, 'P', '+', "PK", 1},
      {kLeer, 8, 'S', '+', "SV", 1},
      // At a closed gap only the crown is veneered.
      {". . . . . . . )( . . . . . . . .", 8, 'B', '+', "B", 1},
      {". . . . . . . )( . . . . . . . .", 8, 'K', '+', "KV", 1},
  };
  for (const Fall& f : faelle) {
    std::string versorgung(16, '+'), halte(16, '+');
    versorgung[static_cast<std::size_t>(f.position - 1)] = f.versorgung;
    halte[static_cast<std::size_t>(f.position - 1)] = f.halteelement;
    int anzahl = 0, verschoben = 0;
    const Befundliste liste = Liste(OK, f.befunde);
    EXPECT_EQ(RegelversorgungseintragBilden(OK, Kieferposition(f.position), versorgung, halte, anzahl, verschoben,
                                            liste, VerblendbereichErmitteln(OK, liste)),
              f.eintrag)
        << f.position << f.versorgung << f.halteelement;
    EXPECT_EQ(anzahl, f.anzahl) << f.position << f.versorgung;
  }
  // A position past the strings reads "+".
  int anzahl = 0, verschoben = 0;
  const Befundliste liste = Liste(UK, kLeer);
  EXPECT_EQ(RegelversorgungseintragBilden(UK, Kieferposition(3), "K", "H", anzahl, verschoben, liste,
                                          VerblendbereichErmitteln(UK, liste)),
            "+");
  EXPECT_EQ(anzahl, 0);
}

}  // namespace

TEST_F(Festzuschussbefund, EinmalGeleseneEingabeWieDerText) {
  // Findings and therapy read once give, run after run, what the texts give:
  // the line, the hints, the count and the records.
  for (const Eingabefall& f : Eingabefaelle()) {
    const TFestzuschussEingabe eingabe = FestzuschussEingabeLesen(f.befunde, f.therapie);
    Ergebnis text, gelesen;
    for (Ergebnis* e : {&text, &gelesen}) {
      e->rili.therapie_ok = taUnbekannt;
      e->rili.therapie_uk = taUnbekannt;
    }
    for (int lauf = 0; lauf < 2; ++lauf) {
      Aufnehmen(text, FestzuschussBefundErmitteln(f.befunde, f.therapie, text.zeile, text.gba, text.rili));
      Aufnehmen(gelesen, FestzuschussBefundErmitteln(eingabe, gelesen.zeile, gelesen.gba, gelesen.rili));
      EXPECT_EQ(gelesen.zeile, text.zeile) << f.befunde << " / " << f.therapie << " run " << lauf;
      EXPECT_EQ(gelesen.ok.Zeilen(), text.ok.Zeilen()) << f.befunde << " run " << lauf;
      EXPECT_EQ(gelesen.uk.Zeilen(), text.uk.Zeilen()) << f.befunde << " run " << lauf;
      EXPECT_EQ(gelesen.anzahl, text.anzahl) << f.befunde << " run " << lauf;
      EXPECT_TRUE(gelesen.gba == text.gba) << f.befunde << " run " << lauf;
      EXPECT_TRUE(gelesen.rili == text.rili) << f.befunde << " run " << lauf;
    }
  }
}

TEST_F(Festzuschussbefund, GeteilterVorlaufWieZweiLaeufe) {
  // A first pass on copies of the records and a second on the records
  // themselves give the same when they share one part built before them as
  // when each builds its own: the lines, the hints, the counts and the
  // records, with a recorded finding change and without one.
  for (const Eingabefall& f : Eingabefaelle()) {
    for (const bool aufgenommen : {false, true}) {
      Trili3 start;
      start.therapie_ok = taUnbekannt;
      start.therapie_uk = taUnbekannt;
      const TFestzuschussEingabe eingabe = aufgenommen ? FestzuschussEingabeLesen(f.befunde, f.therapie, start)
                                                       : FestzuschussEingabeLesen(f.befunde, f.therapie);
      Ergebnis einzeln, geteilt;
      einzeln.rili = geteilt.rili = start;
      {
        Tg_ba gba = einzeln.gba;
        Trili3 rili = einzeln.rili;
        einzeln.zeile = FestzuschussBefundErmitteln(eingabe, "", gba, rili).regelversorgung;
        Aufnehmen(einzeln, FestzuschussBefundErmitteln(eingabe, einzeln.zeile, einzeln.gba, einzeln.rili));
      }
      {
        const TFestzuschussVorlauf vorlauf = FestzuschussVorlaufBilden(eingabe, geteilt.gba, geteilt.rili);
        Tg_ba gba = geteilt.gba;
        Trili3 rili = geteilt.rili;
        geteilt.zeile = FestzuschussBefundErmitteln(eingabe, vorlauf, "", gba, rili).regelversorgung;
        Aufnehmen(geteilt, FestzuschussBefundErmitteln(eingabe, vorlauf, geteilt.zeile, geteilt.gba, geteilt.rili));
      }
      EXPECT_EQ(geteilt.zeile, einzeln.zeile) << f.befunde << " / " << f.therapie << " " << aufgenommen;
      EXPECT_EQ(geteilt.ok.Zeilen(), einzeln.ok.Zeilen()) << f.befunde << " " << aufgenommen;
      EXPECT_EQ(geteilt.uk.Zeilen(), einzeln.uk.Zeilen()) << f.befunde << " " << aufgenommen;
      EXPECT_EQ(geteilt.anzahl, einzeln.anzahl) << f.befunde << " " << aufgenommen;
      EXPECT_TRUE(geteilt.gba == einzeln.gba) << f.befunde << " " << aufgenommen;
      EXPECT_TRUE(geteilt.rili == einzeln.rili) << f.befunde << " " << aufgenommen;
    }
  }
}
