// The choice of the positions a subsidy capped per jaw pays for. Jaws are
// rows in jaw-position order (kieferzeilen.h): position 8 and 9 stand beside
// the midline, p and 17 - p mirror each other. Every case is written out
// together with its mirror, and the wanted orders and choices of both are
// written out too.
#include "engine/subsidy/hoechstzahl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/subsidy/beidemodi.h"
#include "tests/engine/subsidy/planungssatz.h"

namespace {

class Hoechstzahl : public AmStichtag {};

// A jaw record from its findings, standard-care row and therapy row.
TKieferplanung Jaw(const char* befunde, const char* regel, const char* therapie) {
  TKieferplanung k = PlanungMitRegel(OK, befunde, regel);
  k.therapie = Kiefer(therapie);
  for (std::string& t : k.therapie) {
    if (t.empty()) t = "+";
  }
  return k;
}

std::string ReihenfolgeText(const TKieferplanung& k) {
  std::string text;
  for (const Kieferposition p : SeitenfreieReihenfolge(k)) text += (text.empty() ? "" : " ") + std::to_string(p.nr);
  return text;
}

constexpr const char* kLeer = ". . . . . . . . . . . . . . . .";
constexpr const char* kPlus = "+ + + + + + + + + + + + + + + +";
constexpr const char* kVonLinks = "8 9 7 10 6 11 5 12 4 13 3 14 2 15 1 16";
constexpr const char* kVonRechts = "9 8 10 7 11 6 12 5 13 4 14 3 15 2 16 1";

TEST_F(Hoechstzahl, SeitenfreieReihenfolge) {
  struct Seite {
    const char* befunde;
    const char* regel;
    const char* therapie;
    const char* reihenfolge;
  };
  struct Paar {
    Seite fall;
    Seite spiegel;
  };
  const Paar faelle[] = {
      // Both sides alike: the side of position 8 first.
      {{kLeer, kPlus, kLeer, kVonLinks}, {kLeer, kPlus, kLeer, kVonLinks}},
      {{". . . . i i i i i i i i . . . .", "+ + + + S S S S S S S S + + + +", kLeer, kVonLinks},
       {". . . . i i i i i i i i . . . .", "+ + + + S S S S S S S S + + + +", kLeer, kVonLinks}},
      // The first difference from the midline decides for every distance:
      // an empty finding reads before "i".
      {{". . . . . . . i . . . . . . . .", kPlus, kLeer, kVonRechts},
       {". . . . . . . . i . . . . . . .", kPlus, kLeer, kVonLinks}},
      {{". . . . i . . i i . . . k . . .", kPlus, kLeer, kVonRechts},
       {". . . k . . . i i . . i . . . .", kPlus, kLeer, kVonLinks}},
      // Alike findings, the therapy decides ("SK" before "SKV").
      {{". . . . . i i i i i i . . . . .", "+ + + + + S S S S S SV + + + + +", ". . . . . SK SK SK SK SK SKV . . . . .",
        kVonLinks},
       {". . . . . i i i i i i . . . . .", "+ + + + + SV S S S S S + + + + +", ". . . . . SKV SK SK SK SK SK . . . . .",
        kVonRechts}},
      // Alike findings and therapies, the planning letters decide.
      {{". . . . . . . f f . . . . . . .", "+ + + + + + + E + + + + + + + +", kLeer, kVonRechts},
       {". . . . . . . f f . . . . . . .", "+ + + + + + + + E + + + + + + +", kLeer, kVonLinks}},
  };
  for (const Paar& f : faelle) {
    for (const Seite* s : {&f.fall, &f.spiegel}) {
      EXPECT_EQ(ReihenfolgeText(Jaw(s->befunde, s->regel, s->therapie)), s->reihenfolge)
          << s->befunde << " / " << s->regel << " / " << s->therapie;
    }
  }
}

TEST_F(Hoechstzahl, Auswahl) {
  struct Seite {
    const char* befunde;
    std::vector<Hoechstzahlbewerber> bewerber;
    int hoechstens;
    const char* gewaehlt;  // the chosen positions in ascending order
  };
  struct Paar {
    Seite fall;
    Seite spiegel;
  };
  const long double a = 243.98L;      // 7.2 alone
  const long double v = a + 134.44L;  // 7.2 with the veneer 1.3
  const long double b = a + 132.44L;  // 7.2 with the veneer 2.7
  const Kieferposition p1(1), p3(3), p4(4), p5(5), p6(6), p7(7), p8(8), p9(9), p10(10), p11(11), p12(12), p13(13),
      p14(14), p16(16);
  const Paar faelle[] = {
      // Amounts alike: nearest the midline; 4 and 13 stand alike far, the
      // side whose first different entry from the midline is smaller wins
      // (the empty 9 before the implant at 8).
      {{". . . i . i . i . . i . i . . .", {{p4, a}, {p6, a}, {p8, a}, {p11, a}, {p13, a}}, 4, "6 8 11 13"},
       {". . . i . i . . i . i . i . . .", {{p13, a}, {p11, a}, {p9, a}, {p6, a}, {p4, a}}, 4, "4 6 9 11"}},
      // The veneer counts first: 12 with 7.2 and 1.3 before 7 and 10 nearer
      // the midline; 8 and 9, then 7 or 10 by the side.
      {{". . . . . . i i i i . i . . . .", {{p7, a}, {p8, a}, {p9, a}, {p10, a}, {p12, v}}, 4, "7 8 9 12"},
       {". . . . i . i i i i . . . . . .", {{p5, v}, {p7, a}, {p8, a}, {p9, a}, {p10, a}}, 4, "5 8 9 10"}},
      // 1.3 brings more than 2.7: the 1.3 at 3 before the 2.7 at 11.
      {{". . i . . . . i i i i . . . . .", {{p3, v}, {p8, b}, {p9, b}, {p10, b}, {p11, b}}, 4, "3 8 9 10"},
       {". . . . . i i i i . . . . i . .", {{p6, b}, {p7, b}, {p8, b}, {p9, b}, {p14, v}}, 4, "7 8 9 14"}},
      // Two veneers at the jaw's ends and four without near the midline.
      {{"i . . . . . . i i i i . . . . i", {{p1, v}, {p8, a}, {p9, a}, {p10, a}, {p11, a}, {p16, v}}, 4, "1 8 9 16"},
       {"i . . . . i i i i . . . . . . i", {{p1, v}, {p6, a}, {p7, a}, {p8, a}, {p9, a}, {p16, v}}, 4, "1 8 9 16"}},
      // Fewer than the cap: all of them; a cap of 0 or less: none.
      {{". . . . . . . i i . . . . . . .", {{p8, a}, {p9, v}}, 4, "8 9"},
       {". . . . . . . i i . . . . . . .", {{p9, a}, {p8, v}}, 4, "8 9"}},
      {{". . . . . . . i i . . . . . . .", {{p8, a}, {p9, v}}, 0, ""},
       {". . . . . . . i i . . . . . . .", {{p9, a}, {p8, v}}, -1, ""}},
      // A position named twice counts once; positions outside 1..16 none.
      {{". . . . . i . i . . . . . . . .", {{p8, a}, {p8, v}, {Kieferposition(0), v}, {Kieferposition(17), v},
                                             {p6, a}}, 2, "6 8"},
       {". . . . . . . . i . i . . . . .", {{p9, a}, {p9, v}, {Kieferposition(-1), v}, {Kieferposition(99), v},
                                             {p11, a}}, 2, "9 11"}},
      // A cap of one among alike amounts at one distance: the side decides.
      {{". . . . . . . i i . . . . . . k", {{p8, a}, {p9, a}}, 1, "8"},
       {"k . . . . . . i i . . . . . . .", {{p8, a}, {p9, a}}, 1, "9"}},
  };
  for (const Paar& f : faelle) {
    for (const Seite* s : {&f.fall, &f.spiegel}) {
      const std::array<bool, 17> gewaehlt = HoechstzahlAuswaehlen(Jaw(s->befunde, kPlus, kLeer), s->bewerber,
                                                                  s->hoechstens);
      std::string text;
      for (int p = 1; p <= 16; ++p) {
        if (gewaehlt[static_cast<std::size_t>(p)]) text += (text.empty() ? "" : " ") + std::to_string(p);
      }
      EXPECT_EQ(text, s->gewaehlt) << s->befunde << " cap " << s->hoechstens;
      EXPECT_FALSE(gewaehlt[0]) << s->befunde;
    }
  }
}

}  // namespace
