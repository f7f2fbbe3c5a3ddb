// Per-jaw feature flags: repair and extension cases, work needed, implants,
// interim state, prosthesis rather than bridges, and the walking counts.
#include "engine/subsidy/kiefermerkmale.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/zahnreihentext.h"

namespace {

using J = Tjaneinweissnicht;

std::string Text(J j) {
  switch (j) {
    case J::ja:
      return "ja";
    case J::nein:
      return "nein";
    case J::weissnicht:
      return "weissnicht";
  }
  return "?";
}

// The flags as one readable text: R repair, A work needed, I implant, N
// implant beside a replaced tooth or pontic, W extension; then the interim
// state.
std::string Text(const TBefundMerkmale& m) {
  std::string t;
  t += m.reparatur ? 'R' : '-';
  t += m.arbeitNoetig ? 'A' : '-';
  t += m.implantat ? 'I' : '-';
  t += m.implantatNebenErsatz ? 'N' : '-';
  t += m.erweiterung ? 'W' : '-';
  return t + " " + Text(m.interim);
}

TEST(Kiefermerkmale, BefundMerkmaleBerechnen) {
  struct Fall {
    const char* befund;
    const char* therapie;
    const char* erwartet;
  };
  const Fall faelle[] = {
      // Interim state of a jaw without standing teeth.
      {"f f f f f f f f f f f f f f f f", kLeer, "----- nein"},
      {"x x x x x x f f f f f f f f f f", kLeer, "----- ja"},
      {"x x x f f f f f f f f f f f f f", kLeer, "----- weissnicht"},
      {"b b f f f f f f f f f f f f f f", kLeer, "----- nein"},
      // All missing with replaced teeth: the "f" beside "e" at 4 is to be
      // extracted; an existing prosthesis is extended and repaired.
      {"f e e f f f f f f f f f f f f f", kLeer, "R---W weissnicht"},
      // An "f" between "e" and a standing tooth counts as to be extracted.
      {". . . e f . . . . . . . . . . .", kLeer, "R---W nein"},
      {". . . E F . . . . . . . . . . .", kLeer, "R---W nein"},
      // An "f" not beside "e" is a gap of the existing prosthesis only.
      {". . . e . f . . . . . . . . . .", kLeer, "R---- nein"},
      // A gap with a planned therapy is no gap of the prosthesis.
      {". . . e . f . . . . . . . . . .", ". . . . . E . . . . . . . . . .", "----W nein"},
      // A renewal "ew" is never a repair case.
      {". . . e f ew . . . . . . . . . .", kLeer, "-A--W nein"},
      // Replaced teeth without a gap: no repair.
      {". . . e . . . . . . . . . . . .", kLeer, "----- nein"},
      {". . . e . . . x . . . . . . . .", kLeer, "R---W nein"},
      // Crowns without replaced teeth: no repair.
      {". . k . . x . . . . . . . . . .", kLeer, "----- nein"},
      // A newly planned prosthesis tooth extends the prosthesis.
      {". . . e . . . . . . . . . . . .", ". . . . . . E . . . . . . . . .", "----W nein"},
      // Gaps only at the wisdom teeth are no gaps of the arch.
      {"f e . . . . . . . . . . . . . .", kLeer, "----- nein"},
      // Work needed from findings and from adhesive work.
      {". . . ww . . . . . . . . . . . .", kLeer, "-A--- nein"},
      {". . . wsk . . . . . . . . . . . .", kLeer, "-A--- nein"},
      {". . . abw . . . . . . . . . . . .", kLeer, "-A--- nein"},
      {"fi . . . . . . . . . . . . . . .", kLeer, "-A--- nein"},
      {". . A . . . . . . . . . . . . .", kLeer, "----- nein"},
      {". . . . . . . . . . . . . . . .", ". . A . . . . . . . . . . . . .", "-A--- nein"},
      {". . . f . . . . . . . . . . . .", ". . . AB . . . . . . . . . . . .", "-A--- nein"},
      {". . . . . . . . . . . . . . . .", "A . . . . . . . . . . . . . . .", "----- nein"},
      // Implants beside replaced teeth or pontics, closed gaps passed.
      {". . . e )( i k . . . . . . . . .", kLeer, "--IN- nein"},
      {". . . k i )( b . . . . . . . . .", kLeer, "--IN- nein"},
      {". . . k i k . . . . . . . . . .", kLeer, "--I-- nein"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Text(BefundMerkmaleBerechnen(Kiefer(f.befund), Kiefer(f.therapie))), f.erwartet)
        << f.befund << " / " << f.therapie;
}

TEST(Kiefermerkmale, KieferBefundMerkmaleBeiderKiefer) {
  // Upper jaw: an extraction gap in an existing prosthesis. Lower jaw: an
  // implant beside a replaced tooth over a closed gap, and a planned "SE"
  // that counts as a new prosthesis tooth once its "S" is taken off.
  const std::string befund = Zahnreihe(". . . e x . . . . . . . . . . .", ". . . . . e )( i . . . . . . . .");
  const std::string therapie = Zahnreihe(kLeer, ". . . . . . . . . . SE . . . . .", '+');
  const JeKiefer<TBefundMerkmale> m = KieferBefundMerkmale(befund, therapie);
  EXPECT_TRUE(m.ok.reparatur);
  EXPECT_FALSE(m.uk.reparatur);
  EXPECT_FALSE(m.ok.arbeitNoetig);
  EXPECT_FALSE(m.uk.arbeitNoetig);
  EXPECT_FALSE(m.ok.implantat);
  EXPECT_TRUE(m.uk.implantat);
  EXPECT_FALSE(m.ok.implantatNebenErsatz);
  EXPECT_TRUE(m.uk.implantatNebenErsatz);
  EXPECT_TRUE(m.ok.erweiterung);
  EXPECT_TRUE(m.uk.erweiterung);
  EXPECT_EQ(m.ok.interim, J::nein);
  EXPECT_EQ(m.uk.interim, J::nein);
}

TEST(Kiefermerkmale, KurzeZahnreiheGibtLeereKiefer) {
  EXPECT_EQ(KieferBefundMerkmale("f,f,f", ""), JeKiefer<TBefundMerkmale>{});
}

TEST(Kiefermerkmale, KieferplanungMerkmalPruefen) {
  TKieferplanung kiefer;
  kiefer.hkpbefund = Kiefer(". . . e . x . . . . . . . . . .");
  EXPECT_TRUE(KieferplanungMerkmalPruefen(kiefer));
  // The therapy is read: the missing tooth gets a planned prosthesis tooth.
  kiefer.hkpbefund = Kiefer(". . . e . f . . . . . . . . . .");
  EXPECT_TRUE(KieferplanungMerkmalPruefen(kiefer));
  kiefer.therapie = Kiefer(". . . . . E . . . . . . . . . .");
  EXPECT_FALSE(KieferplanungMerkmalPruefen(kiefer));
}

TEST(Kiefermerkmale, ProtheseStattBruecke) {
  struct Fall {
    const char* therapie;
    const char* regelversorgung;
    bool prothese;
    bool leer;
  };
  const Fall faelle[] = {
      {"E E E B B . . . . . . . . . . .", kLeer, true, true},
      {"E E B B . . . . . . . . . . . .", "K . . . . . . . . . . . . . . .", false, false},
      {kLeer, "K B K . . . . . . . . . . . . .", true, true},
      {"K . . . . . . . . . . . . . . .", "H H . . . . . . . . . . . . . .", false, true},
      {"E . . . . . . . . . . . . . . .", "EH . . . . . . . . . . . . . . .", true, false},
      {"BV E . . . . . . . . . . . . . .", kLeer, false, true},
  };
  for (const Fall& f : faelle) {
    const TProtheseStattBruecke m = ProtheseStattBrueckePruefen(Kiefer(f.therapie), Kiefer(f.regelversorgung));
    EXPECT_EQ(m.prothese, f.prothese) << f.therapie << " / " << f.regelversorgung;
    EXPECT_EQ(m.versorgungLeer, f.leer) << f.therapie << " / " << f.regelversorgung;
  }
}

TEST(Kiefermerkmale, ProtheseStattBrueckeJeKiefer) {
  // "SE" counts as "E": three of them against two pontics in the upper jaw;
  // the lower jaw has two of each.
  const std::string therapie =
      Zahnreihe("SE SE SE B B . . . . . . . . . . .", "E E SB B . . . . . . . . . . . .", '+');
  const std::string rv = Zahnreihe(kLeer, ". . H . . . . . . . . . . . . K", '+');
  const JeKiefer<TProtheseStattBruecke> m = ProtheseStattBrueckeJeKiefer(rv, therapie);
  EXPECT_TRUE(m.ok.prothese);
  EXPECT_FALSE(m.uk.prothese);
  EXPECT_TRUE(m.ok.versorgungLeer);
  EXPECT_FALSE(m.uk.versorgungLeer);
}

TEST(Kiefermerkmale, ZaehlungenJeKiefer) {
  using Zaehlung = JeKiefer<bool> (*)(std::string_view);
  struct Fall {
    const char* name;
    Zaehlung zaehlung;
    const char* oben;
    const char* unten;
    bool ok;
    bool uk;
  };
  const Fall faelle[] = {
      {"glied", BrueckengliedJeKiefer, "k b k . . . . . . . . . . . . .", kLeer, true, false},
      // A pontic between a pontic and a crown is a bridge pontic.
      {"glied", BrueckengliedJeKiefer, ". b b k . . . . . . . . . . . .", kLeer, true, false},
      {"glied", BrueckengliedJeKiefer, "k )( b . . . . . . . . . . . . .", kLeer, true, false},
      {"glied", BrueckengliedJeKiefer, ". b . kv . . . . . . . . . . . .", kLeer, false, false},
      // The walk stays inside its jaw: 28 and 38 are neighbours in chart order.
      {"glied", BrueckengliedJeKiefer, ". . . . . . . . . . . . . . . k", ". . . . . . . . . . . . . . . b", false,
       false},
      {"glied", BrueckengliedJeKiefer, kLeer, ". . . . . . . . . . . . . . k b", false, true},
      {"krone", IntakteKroneJeKiefer, "k . . . . . . . . . . . . . . .", kLeer, true, false},
      {"krone", IntakteKroneJeKiefer, kLeer, ". . . ko . . . . . . . . . . . .", false, true},
      // A crown next to a closed gap followed by a pontic is no intact crown.
      {"krone", IntakteKroneJeKiefer, "k )( b . . . . . . . . . . . . .", kLeer, false, false},
      {"krone", IntakteKroneJeKiefer, "k b k . . . . . . . . . . . . .", kLeer, false, false},
      {"teleskop", TeleskopOderErsetztJeKiefer, "t . . . . . . . . . . . . . . .", ". e . . . . . . . . . . . . . .",
       true, true},
      {"teleskop", TeleskopOderErsetztJeKiefer, "tw . . . . . . . . . . . . . . .", kLeer, false, false},
      {"erneuerung", ErneuerungJeKiefer, "tw . . . . . . . . . . . . . . .", ". . ew . . . . . . . . . . . . .",
       true, true},
      {"erneuerung", ErneuerungJeKiefer, "kw . . . . . . . . . . . . . . .", "e . . . . . . . . . . . . . . .",
       false, false},
  };
  for (const Fall& f : faelle) {
    const auto [ok, uk] = f.zaehlung(Zahnreihe(f.oben, f.unten));
    EXPECT_EQ(ok, f.ok) << f.name << ": " << f.oben << " / " << f.unten;
    EXPECT_EQ(uk, f.uk) << f.name << ": " << f.oben << " / " << f.unten;
  }
}

TEST(Kiefermerkmale, ZahnersatzTherapieJeKiefer) {
  struct Fall {
    const char* oben;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"B B . . . . . . . . . . . . . .", false},
      // "KV" is no crown for the pontic walk but contains "K".
      {"KV B . . . . . . . . . . . . . .", true},
      {"K B K . . . . . . . . . . . . .", true},
      {"E . . . . . . . . . . . . . . .", true},
      {"H . . . . . . . . . . . . . . .", true},
      {"SE . . . . . . . . . . . . . . .", true},
      {"EH . . . . . . . . . . . . . . .", false},
      {"BV SB . . . . . . . . . . . . . .", false},
      {kLeer, false},
  };
  for (const Fall& f : faelle) {
    const auto [ok, uk] = ZahnersatzTherapieJeKiefer(Zahnreihe(f.oben, kLeer, '+'));
    EXPECT_EQ(ok, f.erwartet) << f.oben;
    EXPECT_FALSE(uk) << f.oben;
  }
}

}  // namespace
