// Standing-tooth count, spans without closed gaps and the digit string.
#include "engine/subsidy/zaehlhilfen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/subsidy/kieferzeilen.h"

namespace {

TEST(Zaehlhilfen, VorhandeneZaehne) {
  struct Fall {
    bool oberkiefer;
    const char* zeile;
    int erwartet;
  };
  const Fall faelle[] = {
      {OK, "f f f f f f f f f f f f f f f f", 0},
      {UK, "F X IX )( B E EW f f f f f f f f f", 0},
      {OK, "k t i r . + ww sw fi c kw f x ix e ew", 11},
      {UK, kLeer, 16},
      {UK, "f . . . . . . . . . . . . . . f", 14},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(VorhandeneZaehneZaehlen(f.oberkiefer, Reihe(f.oberkiefer, f.zeile)), f.erwartet) << f.zeile;
    // The other jaw of the array is empty: all standing.
    EXPECT_EQ(VorhandeneZaehneZaehlen(!f.oberkiefer, Reihe(f.oberkiefer, f.zeile)), 16) << f.zeile;
  }
}

TEST(Zaehlhilfen, FehlenderReiheneintrag) {
  Tplan r;
  r[1] = "EW";
  r[32] = "k";
  EXPECT_TRUE(IstFehlenderReiheneintrag(Position(1), r));
  EXPECT_FALSE(IstFehlenderReiheneintrag(Position(32), r));
  EXPECT_FALSE(IstFehlenderReiheneintrag(Position(2), r));
  EXPECT_FALSE(IstFehlenderReiheneintrag(Position(0), r));
  EXPECT_FALSE(IstFehlenderReiheneintrag(Position(33), r));
}

TEST(Zaehlhilfen, SpannenOhneLueckenschluesse) {
  struct Fall {
    bool oberkiefer;
    const char* zeile;
    tspannen spannen;
    const char* erwartet;
  };
  const Fall faelle[] = {
      // One closed gap in a span of three: laenge 2.
      {OK, ". . f )( f . . . . . . . . . . .", {{3, 5, 3}}, "3-5:2"},
      // A span of closed gaps alone disappears; the order of the rest stays.
      {UK, ". )( )( . . . f f . . . . . . . .", {{7, 8, 2}, {2, 3, 2}, {1, 1, 1}}, "7-8:2 1-1:1"},
      {OK, kLeer, {}, ""},
      // A laenge already lowered is lowered further and the span may vanish.
      {OK, ")( f . . . . . . . . . . . . . .", {{1, 2, 1}}, ""},
      // Positions outside the jaw count as no closed gap.
      {OK, ")( . . . . . . . . . . . . . . )(", {{0, 1, 2}, {16, 17, 2}}, "0-1:1 16-17:1"},
  };
  for (const Fall& f : faelle) {
    tspannen liste = f.spannen;
    SpannenOhneLueckenschluesse(liste, f.oberkiefer, Liste(f.oberkiefer, f.zeile));
    EXPECT_EQ(SpannenText(liste), f.erwartet) << f.zeile;
    tspannen reihe = f.spannen;
    SpannenOhneLueckenschluesseReihe(reihe, f.oberkiefer, Reihe(f.oberkiefer, f.zeile));
    EXPECT_EQ(SpannenText(reihe), f.erwartet) << f.zeile;
    // Each span alone keeps the laenge the array form leaves it, 0 when dropped.
    for (const Tspanne& s : f.spannen) {
      tspannen allein = {s};
      SpannenOhneLueckenschluesse(allein, f.oberkiefer, Liste(f.oberkiefer, f.zeile));
      EXPECT_EQ(SpanneOhneLueckenschluesse(s, f.oberkiefer, Liste(f.oberkiefer, f.zeile)),
                allein.empty() ? 0 : allein.front().laenge)
          << f.zeile << " " << s.anfang << "-" << s.ende;
    }
  }
}

TEST(Zaehlhilfen, UnterkieferLiestSpiegelstelle) {
  // Jaw position 1 of the lower jaw is chart position 32 (48).
  Befundliste liste(33);
  liste[32] = ")(";
  tspannen s = {{1, 2, 2}};
  SpannenOhneLueckenschluesse(s, UK, liste);
  EXPECT_EQ(SpannenText(s), "1-2:1");
  s = {{1, 2, 2}};
  SpannenOhneLueckenschluesse(s, OK, liste);
  EXPECT_EQ(SpannenText(s), "1-2:2");
  // A short list reads as empty lines.
  s = {{1, 2, 2}};
  SpannenOhneLueckenschluesse(s, UK, Befundliste(3, ")("));
  EXPECT_EQ(SpannenText(s), "1-2:2");
}

TEST(Zaehlhilfen, ZifferAnStelleAendern) {
  const std::string leer(32, ' ');
  struct Fall {
    std::string vorher;
    int position;
    bool senken;
    std::string nachher;
  };
  auto mit = [&](int p, char c) {
    std::string s = leer;
    s[static_cast<std::size_t>(p - 1)] = c;
    return s;
  };
  const Fall faelle[] = {
      {leer, 5, false, mit(5, '1')},
      {leer, 5, true, leer},
      {mit(5, '9'), 5, false, mit(5, '9')},
      {mit(5, '0'), 5, true, mit(5, '0')},
      {mit(32, '3'), 32, true, mit(32, '2')},
      {mit(1, '3'), 1, false, mit(1, '4')},
      {mit(7, 'a'), 7, true, mit(7, 'a')},
      {mit(7, 'a'), 7, false, mit(7, '1')},
      {std::string(31, '5'), 3, false, mit(3, '1')},
      {std::string(33, '5'), 3, true, leer},
      {"", 2, false, mit(2, '1')},
      {mit(4, '4'), 0, false, mit(4, '4')},
      {mit(4, '4'), 33, true, mit(4, '4')},
  };
  for (const Fall& f : faelle) {
    std::string s = f.vorher;
    ZifferAnStelleAendern(s, Position(f.position), f.senken);
    EXPECT_EQ(s, f.nachher) << "\"" << f.vorher << "\" at " << f.position << (f.senken ? " lowered" : " raised");
  }
}

}  // namespace
