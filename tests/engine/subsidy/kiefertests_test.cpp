// The jaw tests: entries, gaps, free ends, counts, gap spans and regions. A
// jaw is given as its finding chain (16 letters, jaw position 1 first) and its
// effective findings as a row (kieferzeilen.h).
#include "engine/subsidy/kiefertests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/engine/subsidy/kieferzeilen.h"

namespace {

// A chain of sixteen '~'. In the tables below, every '~' position reads as a standing tooth unless
// its finding makes it a gap or a replaced tooth.
constexpr const char* kGesund = "~~~~~~~~~~~~~~~~";

// One jaw: chain, jaw and findings.
struct Jaw {
  const char* kette;
  bool oberkiefer;
  const char* befunde;
};

// Builds the failure message that names a test jaw by its jaw, chain and findings.
std::string Name(const Jaw& j) {
  return std::string(j.oberkiefer ? "OK " : "UK ") + "\"" + j.kette + "\" / " + j.befunde;
}

TEST(Kiefertests, Eintraege) {
  const Tplan reihe = Reihe(UK, "kv . . . . . . . . . . . . . . SK");
  // The chart entry "kv" equals "KV", so case is ignored. The same check against the other jaw
  // fails.
  EXPECT_TRUE(ReiheneintragGleich(reihe, UK, Kieferposition(1), "KV"));
  EXPECT_FALSE(ReiheneintragGleich(reihe, OK, Kieferposition(1), "KV"));
  EXPECT_TRUE(ReiheneintragBeginntMit(reihe, UK, Kieferposition(16), "s"));
  // Positions 17 and 0 are false even for the empty text, which matches any entry inside 1..16.
  EXPECT_FALSE(ReiheneintragBeginntMit(reihe, UK, Kieferposition(17), ""));
  EXPECT_FALSE(ReiheneintragGleich(reihe, UK, Kieferposition(0), ""));
  const Befundliste liste = Liste(OK, ". )( . . . . . . . . . . . . . .");
  EXPECT_TRUE(ListeneintragGleich(liste, OK, Kieferposition(2), ")("));
  EXPECT_FALSE(ListeneintragGleich(liste, UK, Kieferposition(2), ")("));

  struct Fall {
    const char* code;
    bool leerstelle;
    bool einfach;
  };
  // IstLeerstelle holds only for the empty text, all spaces, "+" and "."; " + " with surrounding
  // spaces is not blank. Every blank also counts as a simple finding, as do "k", "ww", "KW" and
  // "c".
  const Fall faelle[] = {
      {"", true, true},     {"  ", true, true},  {"+", true, true},    {".", true, true},   {" + ", false, true},
      {"k", false, true},   {"ww", false, true}, {"KW", false, true},  {"c", false, true},  {"FI", false, false},
      {"i", false, false},  {"r", false, false}, {"e", false, false},  {"EW", false, false}, {"x", false, false},
      {"f", false, false},  {"ix", false, false}, {"sw", false, false}, {"rw", false, false}, {"pw", false, false},
      {"b", false, false},  {"t", false, false}, {"ko", false, false}, {")(", false, false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(IstLeerstelle(f.code), f.leerstelle) << "\"" << f.code << "\"";
    EXPECT_EQ(IstEinfacherBefund(f.code), f.einfach) << "\"" << f.code << "\"";
  }
}

TEST(Kiefertests, ImplantatUndLeerAnStelle) {
  // Positions 1..3 ("fi", "SW", "i") read as implants and 4..5 ("." and "+") as empty, while "x"
  // at 6 is neither.
  const Tbefund k = Kiefer("fi SW i . + x . . . . . . . . . k");
  const std::string kette = kGesund;
  const bool implantat[] = {true, true, true, false, false, false};
  const bool leer[] = {false, false, false, true, true, false};
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(IstImplantatAnStelle(kette, Kieferposition(p), k), implantat[p - 1]) << p;
    EXPECT_EQ(IstStelleLeer(kette, Kieferposition(p), k), leer[p - 1]) << p;
  }
  // Outside the chain both are false.
  EXPECT_FALSE(IstImplantatAnStelle("~~", Kieferposition(3), k));
  EXPECT_FALSE(IstStelleLeer("~~", Kieferposition(4), k));
  EXPECT_FALSE(IstStelleLeer(kette, Kieferposition(0), k));
}

TEST(Kiefertests, Lueckentests) {
  // Columns: IstLuecke, IstFehlendOderImplantatluecke, IstLueckeOderErsetztInListe,
  // IstKeinNatuerlicherZahn, IstOffeneLuecke; and the chart-array forms
  // IstLueckeOderErsetzt, IstLueckeErsetztOderBrueckenglied,
  // IstLueckeOderSonderbefund, IstOffeneLueckeInReihe, IstImplantatluecke(InReihe).
  struct Fall {
    char buchstabe;
    const char* befund;
    const char* liste;  // expected letters for the list tests, "1" true, "0" false
    const char* reihe;  // expected for the chart-array tests
    bool implantatluecke;
    bool implantatlueckeReihe;
  };
  // The chain letter at position 7 and its finding decide together. For example, '~' with ")(" is
  // no gap but is still gap-or-replaced. 's' with ")(" is an implant gap in the list form but not
  // in the chart-array form, so the two forms may disagree on the same jaw.
  const Fall faelle[] = {
      {'f', "f", "11111", "1111", false, false},
      {'x', "x", "11111", "1111", false, false},
      {'-', ")(", "10110", "1110", false, false},
      {'f', ")(", "11110", "1110", false, false},
      {'~', ")(", "00110", "1110", false, false},
      {'~', "e", "00110", "1110", false, false},
      {'~', "EW", "00110", "1100", false, false},
      {'~', "sw", "00010", "0000", false, false},
      {'~', "i", "00010", "0010", false, false},
      {'~', "b", "00000", "0110", false, false},
      {'~', "k", "00000", "0000", false, false},
      {'s', "b", "11111", "1111", true, true},
      {'s', "f", "11111", "1111", true, true},
      {'s', ")(", "11110", "1110", true, false},
      {'s', "sx", "00000", "1111", false, true},
      {'s', "fi", "00000", "0010", false, false},
      {'b', "b", "00000", "0110", false, false},
      {'w', "pw", "00000", "0010", false, false},
  };
  for (const Fall& f : faelle) {
    for (bool ok : {OK, UK}) {
      std::string kette = kGesund;
      kette[6] = f.buchstabe;  // jaw position 7
      // Puts the finding as the seventh token of an otherwise empty row, matching chain position
      // 7.
      const std::string zeile = std::string(". . . . . . ") + f.befund + " . . . . . . . . .";
      const Befundliste l = Liste(ok, zeile);
      const Tplan r = Reihe(ok, zeile);
      const Kieferposition p(7);
      const std::string liste = {IstLuecke(kette, p, ok, l) ? '1' : '0',
                                 IstFehlendOderImplantatluecke(kette, p, ok, l) ? '1' : '0',
                                 IstLueckeOderErsetztInListe(kette, p, ok, l) ? '1' : '0',
                                 IstKeinNatuerlicherZahn(kette, p, ok, l) ? '1' : '0',
                                 IstOffeneLuecke(kette, p, ok, l) ? '1' : '0'};
      const std::string reihe = {IstLueckeOderErsetzt(kette, p, ok, r) ? '1' : '0',
                                 IstLueckeErsetztOderBrueckenglied(kette, p, ok, r) ? '1' : '0',
                                 IstLueckeOderSonderbefund(kette, p, ok, r) ? '1' : '0',
                                 IstOffeneLueckeInReihe(kette, p, ok, r) ? '1' : '0'};
      const std::string name = std::string(1, f.buchstabe) + " / " + f.befund + (ok ? " OK" : " UK");
      EXPECT_EQ(liste, f.liste) << name;
      EXPECT_EQ(reihe, f.reihe) << name;
      // The "2" forms must give the same answer as the first forms for every case and for both
      // jaws.
      EXPECT_EQ(IstLuecke2(kette, p, ok, l), IstLuecke(kette, p, ok, l)) << name;
      EXPECT_EQ(IstOffeneLuecke2(kette, p, ok, l), IstOffeneLuecke(kette, p, ok, l)) << name;
      EXPECT_EQ(IstImplantatluecke(kette, p, ok, l), f.implantatluecke) << name;
      EXPECT_EQ(IstImplantatlueckeInReihe(kette, p, ok, r), f.implantatlueckeReihe) << name;
      // The other jaw's lines are not read.
      EXPECT_FALSE(IstOffeneLuecke(kGesund, p, !ok, l)) << name;
    }
  }
}

TEST(Kiefertests, AusserhalbIstLuecke) {
  // Positions 0, 17 and -3 lie outside the jaw and count as gaps, open gaps and not a natural
  // tooth, but never as an implant gap.
  const Befundliste l = Liste(OK, kLeer);
  const Tplan r;
  for (int p : {0, 17, -3}) {
    const Kieferposition k(p);
    EXPECT_TRUE(IstLuecke(kGesund, k, OK, l)) << p;
    EXPECT_TRUE(IstOffeneLuecke(kGesund, k, OK, l)) << p;
    EXPECT_TRUE(IstKeinNatuerlicherZahn(kGesund, k, OK, l)) << p;
    EXPECT_TRUE(IstLueckeOderSonderbefund(kGesund, k, OK, r)) << p;
    EXPECT_TRUE(IstOffeneLueckeInReihe(kGesund, k, OK, r)) << p;
    EXPECT_FALSE(IstImplantatluecke(kGesund, k, OK, l)) << p;
  }
  // An empty chain makes every position a gap.
  EXPECT_TRUE(IstLuecke("", Kieferposition(8), UK, l));
  EXPECT_TRUE(IstLueckeOderErsetzt("", Kieferposition(8), UK, r));
}

TEST(Kiefertests, FreiendenUndLueckenHinterEckzahnUndPraemolar) {
  // Result letters: FreiendBisEckzahn, FreiendBisPraemolar, LueckeHinterEckzahn,
  // LueckeHinterPraemolar; first the side of position 1 ("Rechts"), then the
  // mirrored jaw for the side of position 16 ("Links").
  struct Fall {
    Jaw jaw;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {{"fffff~~~~~~~~~~~", OK, kLeer}, "1000"},
      {{"fffff~~~~~~~~~~~", OK, ". . . . . sw . . . . . . . . . ."}, "0000"},
      {{"fffff~~~~~~~~~~~", UK, ". . . . . i . . . . . . . . . ."}, "0000"},
      {{"ffff~~~~~~~~~~~~", OK, kLeer}, "0100"},
      {{"~~~ff~~~~~~~~~~~", OK, kLeer}, "0010"},
      // A closed gap in the pair behind the canine needs a third gap.
      {{"~~~f-~~~~~~~~~~~", OK, ". . . . )( . . . . . . . . . . ."}, "0000"},
      {{"~~ff-~~~~~~~~~~~", UK, ". . . . )( . . . . . . . . . . ."}, "0010"},
      // Replaced teeth "e" count as gaps.
      {{"~~~~~~~~~~~~~~~~", OK, ". . . e e . . . . . . . . . . ."}, "0010"},
      {{"~~ff~~~~~~~~~~~~", OK, kLeer}, "0001"},
      {{"~~ff~~~~~~~~~~~~", OK, ". . . . sw . . . . . . . . . . ."}, "0000"},
      {{"~f-f~~~~~~~~~~~~", OK, ". . )( . . . . . . . . . . . . ."}, "0001"},
      {{"~~-f~~~~~~~~~~~~", OK, ". . )( . . . . . . . . . . . . ."}, "0000"},
      // Free end to the premolar: the canine's neighbour stands.
      {{"ffffffff~~~~~~~~", OK, kLeer}, "0000"},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.jaw.oberkiefer, f.jaw.befunde);
    const bool ok = f.jaw.oberkiefer;
    const std::string rechts = {FreiendBisEckzahnRechts(f.jaw.kette, ok, l) ? '1' : '0',
                                FreiendBisPraemolarRechts(f.jaw.kette, ok, l) ? '1' : '0',
                                LueckeHinterEckzahnRechts(f.jaw.kette, ok, l) ? '1' : '0',
                                LueckeHinterPraemolarRechts(f.jaw.kette, ok, l) ? '1' : '0'};
    EXPECT_EQ(rechts, f.erwartet) << Name(f.jaw);
    // The same jaw mirrored: position p goes to 17 - p.
    std::string kette(f.jaw.kette);
    std::reverse(kette.begin(), kette.end());
    // The list has 33 slots and is indexed through PositionSpiegeln, so the slot of a jaw position
    // depends on the jaw.
    Befundliste gespiegelt(33);
    for (int p = 1; p <= 16; ++p)
      gespiegelt[PositionSpiegeln(ok, Kieferposition(17 - p))] = l[PositionSpiegeln(ok, Kieferposition(p))];
    const std::string links = {FreiendBisEckzahnLinks(kette, ok, gespiegelt) ? '1' : '0',
                               FreiendBisPraemolarLinks(kette, ok, gespiegelt) ? '1' : '0',
                               LueckeHinterEckzahnLinks(kette, ok, gespiegelt) ? '1' : '0',
                               LueckeHinterPraemolarLinks(kette, ok, gespiegelt) ? '1' : '0'};
    EXPECT_EQ(links, f.erwartet) << "mirrored " << Name(f.jaw);
  }
}

TEST(Kiefertests, MindestensFehlendeUndTeleskopfaelle) {
  struct Fall {
    Jaw jaw;
    int fehlende;  // the largest threshold MindestensFehlende still reaches
    const char* teleskop;  // EckzahnEckzahn, PraemolarPraemolar, PraemolarEckzahn, EckzahnPraemolar
  };
  const Fall faelle[] = {
      {{kGesund, OK, kLeer}, 0, "0000"},
      // Missing teeth at the distal ends do not count, implant gaps do.
      {{"f~~~~~~~~~~~~~~f", OK, kLeer}, 0, "0000"},
      {{"s~~~~~~~~~~~~~~s", UK, "f . . . . . . . . . . . . . . b"}, 2, "0000"},
      // Closed gaps do not count; replaced teeth do.
      {{"~f-~~~~~~~~~~~~~", OK, ". . )( . . . . . . . . . . . . ."}, 1, "0000"},
      {{"~~~~~~~~~~~~~~~~", OK, ". . e ew . . . . . . . . . . . ."}, 2, "0000"},
      // Free ends to both canines: canine situation on both sides.
      {{"fffff~~~~~~fffff", OK, kLeer}, 8, "1000"},
      {{"~~~ff~~~~~~ff~~~", UK, kLeer}, 4, "1000"},
      {{"~~ff~~~~~~~~ff~~", OK, kLeer}, 4, "0100"},
      {{"~~ff~~~~~~~ff~~~", OK, kLeer}, 4, "0010"},
      {{"~~~ff~~~~~~~ff~~", OK, kLeer}, 4, "0001"},
      // Three gaps only: no telescope case.
      {{"~~~ff~~~~~~f~~~~", OK, kLeer}, 3, "0000"},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.jaw.oberkiefer, f.jaw.befunde);
    const bool ok = f.jaw.oberkiefer;
    // Checking n true and n + 1 false pins fehlende as the exact largest threshold reached. For
    // example, the all-gap canine case counts 8, with positions 1..5 and 12..16 missing but distal
    // 1 and 16 left out.
    EXPECT_TRUE(MindestensFehlende(f.jaw.kette, f.fehlende, ok, l)) << Name(f.jaw);
    EXPECT_FALSE(MindestensFehlende(f.jaw.kette, f.fehlende + 1, ok, l)) << Name(f.jaw);
    Hinweisliste h;
    Tg_ba gba;
    // Passing true lets a found case add the hint "teleskope"; the checks below expect exactly one
    // hint whenever any letter is '1'.
    const std::string fall = {
        TeleskopfallEckzahnEckzahn(ok, true, f.jaw.kette, l, h, gba) ? '1' : '0',
        TeleskopfallPraemolarPraemolar(ok, true, f.jaw.kette, l, h, gba) ? '1' : '0',
        TeleskopfallPraemolarEckzahn(ok, true, f.jaw.kette, l, h, gba) ? '1' : '0',
        TeleskopfallEckzahnPraemolar(ok, true, f.jaw.kette, l, h, gba) ? '1' : '0',
    };
    EXPECT_EQ(fall, f.teleskop) << Name(f.jaw);
    EXPECT_EQ(h.Enthaelt("teleskope"), fall != "0000") << Name(f.jaw);
    EXPECT_EQ(h.Anzahl(), fall != "0000" ? 1 : 0) << Name(f.jaw);
    // BeidseitigeLueckenHinterEckzahn must agree with the canine-to-canine case for every jaw.
    EXPECT_EQ(BeidseitigeLueckenHinterEckzahn(ok, f.jaw.kette, l, gba), fall[0] == '1') << Name(f.jaw);
  }
}

TEST(Kiefertests, TeleskopfallHinweisUndOrvanFall) {
  const Befundliste l = Liste(UK, kLeer);
  Hinweisliste h;
  Tg_ba gba;
  gba.orvan_fall_gefunden_ok = true;
  gba.orvan_fall_gefunden_uk = true;
  // With false as the second argument, a found lower-jaw case adds no hint and clears only the
  // lower jaw's flag.
  EXPECT_TRUE(TeleskopfallEckzahnEckzahn(UK, false, "fffff~~~~~~fffff", l, h, gba));
  EXPECT_TRUE(h.Leer());
  EXPECT_FALSE(gba.orvan_fall_gefunden_uk);
  EXPECT_TRUE(gba.orvan_fall_gefunden_ok);
  // The other three leave the flag as it is.
  gba.orvan_fall_gefunden_uk = true;
  TeleskopfallPraemolarPraemolar(UK, true, "~~ff~~~~~~~~ff~~", l, h, gba);
  EXPECT_TRUE(gba.orvan_fall_gefunden_uk);
  // OrvanFallSetzen changes only the flag of the jaw it is given.
  OrvanFallSetzen(gba, OK, false);
  EXPECT_FALSE(gba.orvan_fall_gefunden_ok);
  EXPECT_TRUE(gba.orvan_fall_gefunden_uk);
}

TEST(Kiefertests, Zaehlen) {
  struct Fall {
    Jaw jaw;
    int fehlende;
    int lueckenschluesse;
    int luecken;
    int schaltluecken;
    int groesste;
    int letzte;
  };
  // Example: "~~~f-f" with ")(" at 5 gives 3 missing, 1 closed gap, 1 gap and 1 bounded gap. The
  // largest gap is 2 because '-' adds no length, and it ends at 6.
  const Fall faelle[] = {
      {{kGesund, OK, kLeer}, 0, 0, 0, 0, 0, 0},
      // "f-f" at 4..6 is one gap; "--" alone is none.
      {{"~~~f-f~~~~~~~~~~", OK, ". . . . )( . . . . . . . . . . ."}, 3, 1, 1, 1, 2, 6},
      {{"~~~~~~~--~~~~~~~", OK, ". . . . . . . )( )( . . . . . . ."}, 2, 2, 0, 0, 0, 0},
      // Two runs of size 3: the last position of the first.
      {{"~fff~~~~~~xxx~~~", UK, kLeer}, 6, 0, 2, 2, 3, 4},
      // Free ends: counted by LueckenZaehlen, not between standing teeth.
      {{"fff~~~~~~~~~~~ff", OK, kLeer}, 3, 0, 2, 0, 2, 3},
      // Implant gaps count at the ends as well.
      {{"s~~~~f~~~~~~~~~~", UK, "x . . . . . . . . . . . . . . ."}, 2, 0, 1, 1, 1, 6},
      // A closed gap with a pontic letter counts as closed.
      {{"~~b~~~~~~~~~~~~~", OK, ". . )( . . . . . . . . . . . . ."}, 0, 1, 0, 0, 0, 0},
      {{"ffffffffffffffff", OK, kLeer}, 14, 0, 1, 0, 14, 15},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.jaw.oberkiefer, f.jaw.befunde);
    const bool ok = f.jaw.oberkiefer;
    EXPECT_EQ(FehlendeZaehlen(f.jaw.kette, ok, l), f.fehlende) << Name(f.jaw);
    EXPECT_EQ(LueckenschluesseZaehlen(f.jaw.kette, ok, l), f.lueckenschluesse) << Name(f.jaw);
    EXPECT_EQ(LueckenZaehlen(f.jaw.kette, ok, l), f.luecken) << Name(f.jaw);
    EXPECT_EQ(LueckenmasseErmitteln(f.jaw.kette, ok, l).schaltluecken, f.schaltluecken) << Name(f.jaw);
    // Preset to 99 to show that GroessteLuecke always overwrites the end position, with 0 when the
    // jaw has no gap.
    Kieferposition letzte(99);
    EXPECT_EQ(GroessteLuecke(f.jaw.kette, letzte, ok, l), f.groesste) << Name(f.jaw);
    EXPECT_EQ(letzte.nr, f.letzte) << Name(f.jaw);
    // The three measures from one reading of the gaps.
    const Lueckenmasse masse = LueckenmasseErmitteln(f.jaw.kette, ok, l);
    EXPECT_EQ(masse.luecken, f.luecken) << Name(f.jaw);
    EXPECT_EQ(masse.schaltluecken, f.schaltluecken) << Name(f.jaw);
    EXPECT_EQ(masse.groesste, f.groesste) << Name(f.jaw);
    EXPECT_EQ(masse.groessteEnde.nr, f.letzte) << Name(f.jaw);
  }
}

TEST(Kiefertests, FehlendeImBereich) {
  const char* kette = "fxf-~~~~~~~~~fxf";
  const Befundliste l = Liste(OK, ". . )( . . . . . . . . . . . . .");
  struct Fall {
    int von, bis, erwartet;
  };
  // Only positions 2, 14 and 15 count. Position 1 and 16 are distal ends and position 3 carries
  // ")(", so 1..3 gives 1 and 14..16 gives 2. Wide ranges act like 1..16, and a reversed range
  // gives 0.
  const Fall faelle[] = {{1, 16, 3}, {-5, 40, 3}, {1, 3, 1}, {14, 16, 2}, {15, 2, 0}, {16, 16, 0}};
  for (const Fall& f : faelle)
    EXPECT_EQ(FehlendeImBereichZaehlen(kette, Kieferposition(f.von), Kieferposition(f.bis), OK, l), f.erwartet)
        << f.von << ".." << f.bis;
}

TEST(Kiefertests, ErsetzteOhneE) {
  TKieferplanung p;
  // "e" stands at 1, 2, 3, 4, 6, 7 and 16. Leaving out 1 and 16 gives 5, and the "E" and "e" in
  // the plan at positions 2 and 4 take it down to 3.
  p.hkpbefund = Kiefer("e e E e . e e . . . . . . . . e");
  p.planung = "+E+e++++++++++++";
  // Positions 1 and 16 are not counted; "E" (any case) in the plan excludes.
  EXPECT_EQ(ErsetzteOhneEZaehlen(p), 3);
  // An empty plan excludes nothing, so all five inner replaced teeth count.
  p.planung.clear();
  EXPECT_EQ(ErsetzteOhneEZaehlen(p), 5);
}

TEST(Kiefertests, SpanneHinzufuegen) {
  tspannen s;
  // The length is ende - anfang + 1, so 3..5 gives 3. The second call, again starting at 3, leaves
  // the list unchanged.
  SpanneHinzufuegen(s, 3, 5);
  SpanneHinzufuegen(s, 3, 9);
  SpanneHinzufuegen(s, 1, 1);
  EXPECT_EQ(SpannenText(s), "3-5:3 1-1:1");
}

TEST(Kiefertests, Lueckenspannen) {
  struct Fall {
    Jaw jaw;
    int von, bis;
    const char* spannen;
    bool pruefen;  // LueckenspannenPruefen
  };
  const Fall faelle[] = {
      {{kGesund, OK, kLeer}, 1, 16, "", false},
      // Distal ends never belong to a span; "-" adds no length.
      {{"ff~f-f~~~~~~~~ff", OK, ". . . . )( . . . . . . . . . . ."}, 1, 16, "2-2:1 4-6:2 15-15:1", false},
      {{"~~~--~~~~~~~~~~~", UK, kLeer}, 1, 16, "", false},
      {{"~ff~~~~~~~~fff~~", OK, kLeer}, 3, 12, "3-3:1 12-12:1", false},
      // Two spans of equal length.
      {{"~ff~~~~~~~~ff~~~", OK, kLeer}, 1, 16, "2-3:2 12-13:2", true},
      // A single tooth between gaps counts as missing: one span.
      {{"~ff~fff~~~~~~~~~", OK, kLeer}, 1, 16, "2-3:2 5-7:3", false},
      {{"~ff~~~fff~~f~~~~", OK, kLeer}, 1, 16, "2-3:2 7-9:3 12-12:1", true},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.jaw.oberkiefer, f.jaw.befunde);
    // Preloaded with a stale span to show that LueckenspannenSammeln empties the list before
    // collecting.
    tspannen s = {{9, 9, 1}};
    LueckenspannenSammeln(f.jaw.kette, Kieferposition(f.von), Kieferposition(f.bis), s, f.jaw.oberkiefer, l);
    EXPECT_EQ(SpannenText(s), f.spannen) << Name(f.jaw);
    EXPECT_EQ(LueckenspannenPruefen(f.jaw.kette, f.jaw.oberkiefer, l), f.pruefen) << Name(f.jaw);
  }
}

TEST(Kiefertests, FreiendeVorhanden) {
  struct Fall {
    Jaw jaw;
    const char* erwartet;  // Rechts/LinksVorhanden, Rechts/LinksMitErsetzten
    int laengeRechts;
    int laengeLinks;
  };
  // Example: "ff~...~f" gives free ends of length 2 on the side of position 1 and 1 on the side of
  // position 16. The third jaw reports no free end yet sets laengeRechts to 1, so the length is
  // written even when the result is false.
  const Fall faelle[] = {
      {{kGesund, OK, kLeer}, "0000", 0, 0},
      {{"ff~~~~~~~~~~~~~f", OK, kLeer}, "1010", 2, 1},
      {{"f-~~~~~~~~~~~~--", UK, ". )( . . . . . . . . . . . . )( )("}, "0000", 1, 0},
      {{"f~~~~~~~~~~~~~~~", OK, ". e . . . . . . . . . . . . ew e"}, "0011", 1, 0},
      {{"~~~~~~~~~~~~~~~~", UK, "e e . . . . . . . . . . . . . ."}, "0010", 0, 0},
      {{"ffffffffffffffff", OK, kLeer}, "1111", 16, 15},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.jaw.oberkiefer, f.jaw.befunde);
    const bool ok = f.jaw.oberkiefer;
    const std::string r = {FreiendeRechtsVorhanden(f.jaw.kette, ok, l) ? '1' : '0',
                           FreiendeLinksVorhanden(f.jaw.kette, ok, l) ? '1' : '0',
                           FreiendeRechtsMitErsetzten(f.jaw.kette, ok, l) ? '1' : '0',
                           FreiendeLinksMitErsetzten(f.jaw.kette, ok, l) ? '1' : '0'};
    EXPECT_EQ(r, f.erwartet) << Name(f.jaw);
    Hinweisliste h;
    // Starting at -1 shows that FreiendeRechts writes the length in every case of the table.
    int laenge = -1;
    EXPECT_EQ(FreiendeRechts(f.jaw.kette, ok, l, laenge, h), f.erwartet[0] == '1') << Name(f.jaw);
    EXPECT_EQ(laenge, f.laengeRechts) << Name(f.jaw);
    laenge = -1;
    EXPECT_EQ(FreiendeLinks(f.jaw.kette, ok, l, laenge, h), f.erwartet[1] == '1') << Name(f.jaw);
    EXPECT_EQ(laenge, f.laengeLinks) << Name(f.jaw);
  }
}

TEST(Kiefertests, DistaleWanderungDesSechsers) {
  struct Fall {
    Jaw jaw;
    bool rechts;
    bool hinweis;
  };
  const Fall faelle[] = {
      // Only 18 missing, a closed gap at 17, 16 standing: the 6 moved distally.
      {{"f-~~~~~~~~~~~~~~", OK, ". )( . . . . . . . . . . . . . ."}, true, true},
      {{"f~~~~~~~~~~~~~~~", UK, ". )( . . . . . . . . . . . . . ."}, true, true},
      // Nothing missing behind the closed gap, or a replaced tooth in front of it.
      {{"~-~~~~~~~~~~~~~~", OK, ". )( . . . . . . . . . . . . . ."}, true, false},
      {{"f-~~~~~~~~~~~~~~", OK, ". )( e . . . . . . . . . . . . ."}, true, false},
      {{"f~~~~~~~~~~~~~~~", OK, kLeer}, true, false},
      // The side of position 16: with "e" at 14 nothing is added.
      {{"~~~~~~~~~~~~~~-f", UK, ". . . . . . . . . . . . . . )( ."}, false, true},
      {{"~~~~~~~~~~~~~~-f", UK, ". . . . . . . . . . . . . e )( ."}, false, false},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.jaw.oberkiefer, f.jaw.befunde);
    Hinweisliste h;
    int laenge = -1;
    // None of these jaws counts as a free end. The hint "distal6" is the only entry the call may
    // add, and when it appears the length is 1.
    const bool freiend = f.rechts ? FreiendeRechts(f.jaw.kette, f.jaw.oberkiefer, l, laenge, h)
                                  : FreiendeLinks(f.jaw.kette, f.jaw.oberkiefer, l, laenge, h);
    EXPECT_FALSE(freiend) << Name(f.jaw);
    EXPECT_EQ(h.Enthaelt("distal6"), f.hinweis) << Name(f.jaw);
    EXPECT_EQ(h.Anzahl(), f.hinweis ? 1 : 0) << Name(f.jaw);
    if (f.hinweis) {
      EXPECT_EQ(laenge, 1) << Name(f.jaw);
    }
  }
}

TEST(Kiefertests, Bereiche) {
  for (int p = 0; p <= 17; ++p) {
    // Front-tooth positions are 6..11 and incisor positions 7..10. Positions 0 and 17 are neither.
    EXPECT_EQ(IstFrontzahnStelle(Kieferposition(p)), p >= 6 && p <= 11) << p;
    EXPECT_EQ(IstSchneidezahnStelle(Kieferposition(p)), p >= 7 && p <= 10) << p;
  }
  struct Fall {
    Jaw jaw;
    int start;
    bool front;
    bool schneide;
  };
  // Gaps at 7..10 pass both tests, gaps at 6..10 only the front-tooth test, and gaps at 5..10
  // neither. Start 0 gives false even for a healthy jaw, while start 1 gives true.
  const Fall faelle[] = {
      {{"~~~~~~ffff~~~~~~", OK, kLeer}, 8, true, true},
      {{"~~~~~fffff~~~~~~", OK, kLeer}, 8, true, false},
      {{"~~~~ffffff~~~~~~", OK, kLeer}, 8, false, false},
      // Closed gaps outside the region are allowed.
      {{"~~~~-ffff-~~~~~~", UK, ". . . . )( . . . . )( . . . . . ."}, 8, true, false},
      // Distal ends are not walked.
      {{"f~~~~~ffff~~~~~f", OK, kLeer}, 8, true, true},
      {{kGesund, OK, kLeer}, 0, false, false},
      {{kGesund, OK, kLeer}, 1, true, true},
  };
  for (const Fall& f : faelle) {
    const Befundliste l = Liste(f.jaw.oberkiefer, f.jaw.befunde);
    EXPECT_EQ(NurFrontzahnLuecken(f.jaw.kette, Kieferposition(f.start), f.jaw.oberkiefer, l), f.front)
        << Name(f.jaw) << " from " << f.start;
    EXPECT_EQ(NurSchneidezahnLuecken(f.jaw.kette, Kieferposition(f.start), f.jaw.oberkiefer, l), f.schneide)
        << Name(f.jaw) << " from " << f.start;
  }
}

}  // namespace
