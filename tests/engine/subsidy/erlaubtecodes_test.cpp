// Allowed therapy codes per tooth: comma lists, the superstructure form of a
// code, the per-jaw base layer and the per-tooth completion. Jaws are written
// as rows in jaw-position order (kieferzeilen.h); the planning letters as
// 16-character strings. Tests that depend on the mode reset the engine state
// and set the mode and the clock; association mode ("ORVAN") comes first.
#include "engine/subsidy/erlaubtecodes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/motorzustand.h"
#include "platform/kollation.h"
#include "platform/uhr.h"
#include "tests/engine/subsidy/planungssatz.h"
#include "tests/engine/subsidy/beidemodi.h"

namespace {

TEST(Kommaliste, EnthaeltHinzufuegenStreichen) {
  struct Fall {
    const char* liste;
    const char* code;
    bool enthalten;
    const char* hinzu;
    const char* weg;
  };
  const Fall faelle[] = {
      {"", "K", false, "K", ""},
      {",K", "K", true, ",K", ""},
      {",K,KV", "KV", true, ",K,KV", ",K"},
      {",K,KV", "K", true, ",K,KV", ",KV"},
      {",KV,KVH", "KVH", true, ",KV,KVH", ",KV"},
      {",KVH", "KV", false, ",KVH,KV", ",KVH"},  // whole items only
      {"K,KV", "K", true, "K,KV", "KV"},
      {",km", "KM", true, ",km", ""},  // case ignored
      {",K", "", false, ",K", ",K"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(KommalisteEnthaelt(f.liste, f.code), f.enthalten) << f.liste << " / " << f.code;
    std::string hinzu = f.liste;
    if (*f.code) KuerzelHinzufuegen(hinzu, f.code);
    EXPECT_EQ(hinzu, f.hinzu) << f.liste << " + " << f.code;
    std::string weg = f.liste;
    KuerzelStreichen(weg, f.code);
    EXPECT_EQ(weg, f.weg) << f.liste << " - " << f.code;
  }
}

// The item scan against the plain definition: "," + liste + "," searched for
// "," + code + "," in upper case, the first find replaced by ",".
TEST(Kommaliste, WieDieUmrahmteSuche) {
  const auto enthalten = [](const std::string& liste, const std::string& code) {
    return !code.empty() && plattform::Gross("," + liste + ",").find(plattform::Gross("," + code + ",")) !=
                                std::string::npos;
  };
  const auto gestrichen = [&](const std::string& liste, const std::string& code) {
    if (!enthalten(liste, code)) return liste;
    std::string umrahmt = "," + liste + ",";
    const std::string gesucht = plattform::Gross("," + code + ",");
    umrahmt.replace(plattform::Gross(umrahmt).find(gesucht), gesucht.size(), ",");
    return umrahmt.substr(1, umrahmt.size() - 2);
  };
  const char* listen[] = {"",        ",",         "K",          ",K",       "K,",       ",,K,,",   "K,K",
                          ",K,k,KV", "KV,K",      ",KV,KVH,KV", "\xe4,\xc4", " K,K ",    "K,KV,K", ",,",
                          "KM,km,K", ",PK,PKM,P", "a,b,c,d,e",  "K,K,K"};
  const char* codes[] = {"K", "k", "KV", "KVH", "\xc4", "PK", "P", "", "K,KV", ",K", "c", "K "};
  for (const char* liste : listen) {
    for (const char* code : codes) {
      EXPECT_EQ(KommalisteEnthaelt(liste, code), enthalten(liste, code)) << liste << " / " << code;
      std::string weg = liste;
      KuerzelStreichen(weg, code);
      EXPECT_EQ(weg, gestrichen(liste, code)) << liste << " - " << code;
    }
  }
}

TEST(Zonen, KieferUndTabellenpositionen) {
  struct Fall {
    int k;
    bool verblendOk, verblendUk, erweitertOk, erweitertUk, seitenzahn;
  };
  const Fall faelle[] = {
      {1, false, false, false, false, true},  {3, false, false, true, false, true},
      {4, true, false, true, true, false},    {5, true, true, true, true, false},
      {12, true, true, true, true, false},    {13, true, false, true, true, false},
      {14, false, false, true, false, true},  {16, false, false, false, false, true},
  };
  for (const Fall& f : faelle) {
    const Kieferposition k(f.k);
    EXPECT_EQ(ImVerblendbereich(OK, k), f.verblendOk) << f.k;
    EXPECT_EQ(ImVerblendbereich(UK, k), f.verblendUk) << f.k;
    EXPECT_EQ(ImErweitertenVerblendbereich(OK, k), f.erweitertOk) << f.k;
    EXPECT_EQ(ImErweitertenVerblendbereich(UK, k), f.erweitertUk) << f.k;
    EXPECT_EQ(IstSeitenzahnstelle(k), f.seitenzahn) << f.k;
  }
  for (int p = 1; p <= 32; ++p) {
    const int zahn = PositionZuZahn(Position(p)) % 10;
    EXPECT_EQ(IstFrontzahnPosition(Position(p)), zahn <= 3) << p;
    EXPECT_EQ(IstVerblendPosition(Position(p)), zahn <= 5 && (p <= 16 || zahn <= 4)) << p;
    EXPECT_EQ(IstSchneidezahnPosition(Position(p)), zahn <= 2) << p;
  }
}

TEST(Suprakonstruktion, KuerzelAmImplantat) {
  const TKieferplanung kiefer = Planung(OK, "fi sw i . f . . . . . . . . . . .");
  struct Fall {
    int k;
    const char* code;
    const char* aus;
  };
  const Fall faelle[] = {
      {1, "KM", "SKM"}, {1, "TV", "STV"}, {1, "E", "STV"},  {1, "B", "SKM"}, {1, "BM", "SKM"},
      {1, "R", "SR"},   {1, "SKM", "SKM"}, {1, "AP", "AP"}, {1, "", ""},     {1, " ", " "},
      {2, "EO", "STV"}, {2, "H", "SH"},   {3, "KM", "SKM"}, {3, "E", "E"},   {3, "B", "B"},
      {4, "KM", "KM"},  {5, "E", "E"},    {17, "KM", "KM"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(SuprakonstruktionsKuerzel(kiefer, OK, Kieferposition(f.k), f.code), f.aus) << f.k << " " << f.code;
}

TEST(Suprakonstruktion, TherapieZulassen) {
  const TKieferplanung kiefer = Planung(UK, "fi . kw ww . . . . . . . . . . . .");
  Tplan erlaubt;
  // Jaw position 2 of the lower jaw is chart position 31 (47).
  TherapieZulassen(UK, Kieferposition(2), erlaubt, kiefer, "K");
  EXPECT_EQ(erlaubt[31], ",K");
  TherapieZulassen(UK, Kieferposition(2), erlaubt, kiefer, "KV");
  EXPECT_EQ(erlaubt[31], ",K,KV");
  TherapieZulassen(UK, Kieferposition(2), erlaubt, kiefer, "K");
  TherapieZulassen(UK, Kieferposition(2), erlaubt, kiefer, "+");
  EXPECT_EQ(erlaubt[31], ",K,KV");
  // At "fi" codes are stored in superstructure form.
  for (const char* code : {"KM", "E", "B"}) TherapieZulassen(UK, Kieferposition(1), erlaubt, kiefer, code);
  EXPECT_EQ(erlaubt[32], ",SKM,STV");
  // No clasp on a tooth to renew.
  for (int k : {2, 3, 4}) TherapieZulassen(UK, Kieferposition(k), erlaubt, kiefer, "H");
  EXPECT_EQ(erlaubt[31], ",K,KV,H");
  EXPECT_EQ(erlaubt[30], "");
  EXPECT_EQ(erlaubt[29], "");
  // Outside the jaw nothing happens.
  TherapieZulassen(UK, Kieferposition(17), erlaubt, kiefer, "K");
  TherapieZulassen(UK, Kieferposition(0), erlaubt, kiefer, "K");
  int belegt = 0;
  for (const std::string& e : erlaubt) belegt += !e.empty();
  EXPECT_EQ(belegt, 2);
}

// Allowing a batch of codes at once (Kieferbau::Zulassen) gives the item that
// allowing them one by one (TherapieZulassen) gives: on empty, short and long
// items, items of other case, codes listed twice in a batch, codes with a
// comma, and at an implant (superstructure forms) and a renewal ("H" left out).
TEST(Suprakonstruktion, ZulassenImStapelWieEinzeln) {
  const TKieferplanung kiefer = Planung(UK, "fi . kw ww . . . . . . . . . . . .");
  std::string lang;
  for (int i = 0; i < 60; ++i) lang += ",C" + std::to_string(i);
  struct Fall {
    std::string posten;
    std::initializer_list<std::string_view> codes;
  };
  const Fall faelle[] = {
      {"", {"K", "KV", "K", "H"}},
      {",K", {"K", "KV", "TV"}},
      {"km,kv", {"KM", "KV", "T", "t"}},
      {",K,KV", {"KV,TV", "TV", "K,X", "X"}},
      {lang, {"C59", "C3", "KM", "KM", "C61"}},
      {lang + ",KM", {"KM", "km", "E"}},
      {",", {"", "+", "K"}},
  };
  for (const Fall& f : faelle) {
    for (int k = 1; k <= 4; ++k) {
      Tplan einzeln;
      einzeln[PositionSpiegeln(UK, Kieferposition(k))] = f.posten;
      Tplan stapel = einzeln;
      for (std::string_view code : f.codes) TherapieZulassen(UK, Kieferposition(k), einzeln, kiefer, code);
      Tkiefereingabe codes;
      const Kieferbau bau{UK, kiefer, codes, stapel};
      bau.Zulassen(k, f.codes);
      EXPECT_EQ(stapel, einzeln) << f.posten << " at " << k;
    }
  }
}

// Allowing a batch and then, outside the veneer zone, a second batch in one
// call gives the item that allowing every code one by one gives, inside and
// outside the zone, at an implant and a renewal, and outside the jaw.
TEST(Suprakonstruktion, ZulassenMitZoneWieEinzeln) {
  const TKieferplanung kiefer = Planung(UK, "fi . kw ww . . . . . . . . . . . sw");
  struct Fall {
    std::string posten;
    std::initializer_list<std::string_view> immer;
    std::initializer_list<std::string_view> ausserhalb;
  };
  const Fall faelle[] = {
      {"", {"BM", "BV", "E"}, {"B"}},
      {",K", {"KM", "KV", "TV", "TM", "KVO", "KMO"}, {"K", "T", "KO"}},
      {"km,kv", {"KM", "KV"}, {"K", "KM", "H"}},
      {",H", {"H"}, {"H", "KH"}},
  };
  for (const Fall& f : faelle) {
    for (int k : {0, 1, 3, 4, 5, 8, 12, 13, 16, 17}) {
      Tplan einzeln;
      if (k >= 1 && k <= 16) einzeln[PositionSpiegeln(UK, Kieferposition(k))] = f.posten;
      Tplan zusammen = einzeln;
      for (std::string_view code : f.immer) TherapieZulassen(UK, Kieferposition(k), einzeln, kiefer, code);
      if (!ImVerblendbereich(UK, Kieferposition(k))) {
        for (std::string_view code : f.ausserhalb) TherapieZulassen(UK, Kieferposition(k), einzeln, kiefer, code);
      }
      Tkiefereingabe codes;
      const Kieferbau bau{UK, kiefer, codes, zusammen};
      bau.Zulassen(k, f.immer, f.ausserhalb);
      EXPECT_EQ(zusammen, einzeln) << f.posten << " at " << k;
    }
  }
}

TEST(Lueckenstellen, LueckeUndBrueckenluecke) {
  const TKieferplanung kiefer = Planung(OK, "f x b e ew )( sx fi sw i . k f . . .");
  //                                        1 2 3 4 5  6  7  8  9  10 . 12 13
  const bool luecke[] = {true, true, true, true, true, true, true, false, false, false, false, false, true};
  const bool bruecke[] = {true, true, false, true, true, true, false, false, false, false, false, false, true};
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(IstLueckenstelle(OK, kiefer, Kieferposition(k)), luecke[k - 1]) << k;
    EXPECT_EQ(IstBrueckenluecke(OK, kiefer, Kieferposition(k)), bruecke[k - 1]) << k;
  }
  tspannen spannen;
  LueckenspannenErmitteln(OK, kiefer, spannen);
  // The closed gap at 6 shortens the first span.
  EXPECT_EQ(SpannenText(spannen), "1-2:2 4-6:2 13-13:1");
}

class Jekiefer : public InBeidenModi {};

INSTANTIATE_TEST_SUITE_P(Modi, Jekiefer, ::testing::Values("ORVAN", ""));

TEST_P(Jekiefer, AufbauUndAufbaufuellungenNurAusserhalbDesVerbands) {
  const TKieferplanung kiefer = Planung(OK, ". . k f k . . . . . . . . . . .", "++KBK+++++++++++");
  Tplan erlaubt;
  bool moeglich = true, sinnvoll = true;
  TherapiekuerzelJeKiefer(OK, kiefer, erlaubt, moeglich, sinnvoll, Kiefer(kLeer));
  EXPECT_EQ(erlaubt[1].find("DA1") != std::string::npos, !Verband()) << erlaubt[1];
  EXPECT_EQ(erlaubt[10].find("IN3") != std::string::npos, !Verband()) << erlaubt[10];
  // A planned crown gets no build-up; the gap gets pontics.
  EXPECT_EQ(erlaubt[3].find("DA1"), std::string::npos) << erlaubt[3];
  // In the veneering zone: no unveneered pontic.
  EXPECT_EQ(erlaubt[4], ",BM,BV,E");
  EXPECT_TRUE(KommalisteEnthaelt(erlaubt[3], "K")) << erlaubt[3];
  EXPECT_TRUE(KommalisteEnthaelt(erlaubt[3], "TV")) << erlaubt[3];
  // Ten and more teeth: no cover denture.
  EXPECT_FALSE(moeglich);
  EXPECT_FALSE(sinnvoll);
}

TEST_P(Jekiefer, DeckprotheseNachZahnzahl) {
  struct Fall {
    const char* befunde;
    bool moeglich, sinnvoll;
  };
  const Fall faelle[] = {
      {"f f f f k f f f f f k f f f f k", true, true},    // three teeth
      {"f f f f f f f f f f f f f f f f", true, false},   // none
      {"f f k k k f f f f f k k k k f f", false, false},  // seven
      {"f f k k k f f f f f k k k f f f", false, true},   // six
  };
  for (const Fall& f : faelle) {
    const TKieferplanung kiefer = Planung(UK, f.befunde, "EEEEEEEEEEEEEEEE");
    Tplan erlaubt;
    bool moeglich = false, sinnvoll = false;
    TherapiekuerzelJeKiefer(UK, kiefer, erlaubt, moeglich, sinnvoll, Kiefer(kLeer));
    EXPECT_EQ(moeglich, f.moeglich) << f.befunde;
    EXPECT_EQ(sinnvoll, f.sinnvoll) << f.befunde;
  }
}

TEST_P(Jekiefer, GeschiebeErsatzZwischenVerankertenSeiten) {
  // Eight teeth: the gaps between standing teeth may take "EO".
  const char* acht = "f f f . kw f f kw f f f . . . . .";
  // Nine teeth: no "EO" by the span rule.
  const char* neun = "f f . . kw f f kw f f f . . . . .";
  for (const char* befunde : {acht, neun}) {
    const TKieferplanung kiefer = Planung(OK, befunde, "EEEK+EE+EEE+++++");
    Tplan erlaubt;
    bool moeglich = false, sinnvoll = false;
    TherapiekuerzelJeKiefer(OK, kiefer, erlaubt, moeglich, sinnvoll, Kiefer(kLeer));
    const bool mitEO = befunde == acht;
    for (int k : {6, 7, 9, 10, 11}) EXPECT_EQ(KommalisteEnthaelt(erlaubt[k], "EO"), mitEO) << befunde << " @" << k;
    // The free end is not anchored on both sides.
    for (int k : {1, 2}) EXPECT_FALSE(KommalisteEnthaelt(erlaubt[k], "EO")) << befunde << " @" << k;
  }
}

TEST_P(Jekiefer, Ergaenzen) {
  struct Fall {
    const char* liste;
    int p;             // chart position
    const char* eigen;  // own finding
    const char* wirksam;
    const char* ausserhalb;  // expected outside association mode
    const char* verband;     // expected in association mode
  };
  const Fall faelle[] = {
      // A front tooth never keeps a post crown, even with "PKM".
      {",PKM,KM", 7, "", "", ",PKM,KM,KP", ",PKM,KM"},
      // A posterior untreated tooth may take one.
      {",KM", 3, "", "", ",KM,PK,KP", ",KM,PK"},
      // Pontics bring their forms and the provisional pontic.
      {",B", 20, "f", "f", ",B,BM,E,BV,BP,EO", ",B,BM,E,BV,EO"},
      // A tooth needing root-canal work takes no clasp.
      {",H,K", 3, "ur", "ur", ",K,KH,KP", ",K,KH"},
      // A pontic of an existing bridge takes no crown.
      {",K,KV,BM", 4, "b", "b", ",BM,BP", ",BM"},
      // Implant crowns, with their unveneered forms outside the veneering zone.
      {",SKM", 1, "fi", "fi", ",SKM,SKV,SK,KP", ",SKM,SKV,SK"},
      {",STV", 8, "fi", "fi", ",STV,SKMO,SKVO,SR", ",STV,SKMO,SKVO,SR"},
      // A root cap to renew.
      {"", 5, "tw", "tw", ",R", ",R"},
  };
  for (const Fall& f : faelle) {
    std::string liste = f.liste, vorher, nachher;
    TherapiekuerzelErgaenzen(liste, vorher, nachher, false, Position(f.p), f.eigen, "", "", f.wirksam);
    // An empty list gains its first code without the leading comma.
    std::string erwartet = Verband() ? f.verband : f.ausserhalb;
    if (*f.liste == '\0' && !erwartet.empty()) erwartet.erase(0, 1);
    EXPECT_EQ(liste, erwartet) << f.liste << " @" << f.p << " " << f.eigen;
  }
}

TEST_P(Jekiefer, AdhaesivbrueckeAmSchneidezahn) {
  // 12 missing between an untreated 13 and 11: the pontic may be adhesive and
  // the neighbours' crowns take the wing "A".
  std::string vorher = ",KM,KV", liste = ",BM,BV,E", nachher = ",KM,KV";
  TherapiekuerzelErgaenzen(liste, vorher, nachher, true, Position(7), "f", ".", ".", "f");
  EXPECT_TRUE(KommalisteEnthaelt(liste, "ABV")) << liste;
  EXPECT_TRUE(KommalisteEnthaelt(liste, "ABM")) << liste;
  EXPECT_TRUE(KommalisteEnthaelt(vorher, "A")) << vorher;
  EXPECT_TRUE(KommalisteEnthaelt(nachher, "A")) << nachher;

  // Switched off, beside a pontic, or between crowned neighbours: nothing.
  struct Fall {
    bool schalter;
    const char* nachbarListe;
    const char* nachbarBefund;
  };
  const Fall faelle[] = {{false, ",KM,KV", "."}, {true, ",BM,BV", "."}, {true, ",KM,KV", "k"}};
  for (const Fall& f : faelle) {
    std::string l = ",BM,BV,E", v = f.nachbarListe, n = f.nachbarListe;
    TherapiekuerzelErgaenzen(l, v, n, f.schalter, Position(7), "f", f.nachbarBefund, f.nachbarBefund, "f");
    EXPECT_FALSE(KommalisteEnthaelt(l, "ABV")) << f.schalter << f.nachbarListe << f.nachbarBefund;
    EXPECT_FALSE(KommalisteEnthaelt(v, "A")) << f.schalter << f.nachbarListe << f.nachbarBefund;
  }
}

}  // namespace
