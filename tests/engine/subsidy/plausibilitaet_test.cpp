// Plausibility check of the findings: which check refuses a case, with which
// code, teeth and message lines, and the per-jaw renewal flags. Findings are
// written as FDI tooth numbers with their code ("23 b 22 k"); every tooth
// not named has no finding.
#include "engine/subsidy/plausibilitaet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "engine/foundation/zahnschema.h"

namespace {

// A Zahnreihe text from "tooth code" pairs; the other items are `fueller`.
std::string Zaehne(std::string_view paare, char fueller) {
  Tplan reihe;
  std::istringstream ein{std::string(paare)};
  for (int zahn = 0; ein >> zahn;) {
    std::string code;
    ein >> code;
    const Position p = ZahnZuPosition(zahn);
    if (p < 1) ADD_FAILURE() << "no tooth " << zahn << " in \"" << paare << "\"";
    else reihe[p] = code;
  }
  return ZahnreiheVerbinden(reihe, fueller);
}
std::string Befunde(std::string_view paare) { return Zaehne(paare, '.'); }
std::string Therapien(std::string_view paare) { return Zaehne(paare, '+'); }

struct Ergebnis {
  int code = -1;
  Ttextfeld fehler;
  Ttextfeld meldungen;
  bool ersatz_ok = false;
  bool ersatz_uk = false;
};

Ergebnis Pruefen(std::string_view befund, std::string_view therapie = "") {
  Ergebnis e;
  const TPlausibilitaet p = PlausibilitaetsHinweise(Befunde(befund), Therapien(therapie));
  e.code = p.pruefcode;
  e.fehler = p.fehler;
  e.meldungen = p.meldungen;
  e.ersatz_ok = p.ersatzGeplant.ok;
  e.ersatz_uk = p.ersatzGeplant.uk;
  return e;
}

constexpr const char* kRot = "<font color=red><b>";

TEST(Plausibilitaet, CodesUndZaehne) {
  struct Fall {
    const char* befund;
    int code;
    const char* ersteZeile;  // the start of the first message line; empty for no refusal
  };
  const Fall faelle[] = {
      {"", 0, ""},
      {"18 k 17 k 16 b 15 k 36 x 37 f", 0, ""},
      // Adhesive-bridge wing without its pontic.
      {"22 a", 3, "Bereich 22:"},
      {"22 a 23 ab", 0, ""},
      {"12 a 11 a 21 ab", 0, ""},
      {"12 a 11 a 21 k", 3, "Bereich 12,11:"},
      // Pontics without anchors.
      {"23 b", 4, "Bereich 23:"},
      {"23 B", 4, "Bereich 23:"},
      {"23 b 33 b", 4, "Bereich 23,33:"},
      {"23 b 24 b 25 b", 4, "Bereich 23-25:"},
      {"23 b 22 k", 0, ""},
      {"23 b 22 x", 0, ""},
      {"23 b 24 k", 0, ""},
      {"23 b 24 )( 25 k", 0, ""},
      // An anchor across a closed gap.
      {"23 b 22 )( 21 k", 0, ""},
      {"23 b 24 b 22 )( 21 kw", 0, ""},
      {"23 b 24 b 22 )( 21 k", 9, "Mehrspannige Freiendbr\xFC" "cke 23,24:"},
      // Root caps without a prosthesis, and in a residual dentition that is
      // not reduced.
      {"13 r", 1, "Bereich 13:"},
      {"13 r 14 e", 8, "Bereich 13:"},
      {"13 r 14 )( 15 e", 8, "Bereich 13:"},
      {"18 f 17 f 16 f 15 f 14 e 13 r 12 f 11 f 21 f 22 f 23 f", 8, "Bereich 13:"},
      {"18 f 17 f 16 f 15 f 14 e 13 r 12 f 11 f 21 f 22 f 23 f 24 f", 0, ""},
      // Telescopes without a prosthesis.
      {"13 t", 5, "Bereich 13:"},
      {"13 tw 43 t", 5, "Bereich 13,43:"},
      {"13 t 14 f", 0, ""},
      {"13 t 28 fi 27 i", 0, ""},
      // Closed gaps not beside natural teeth.
      {"21 )(", 0, ""},
      {"11 )( 21 )(", 0, ""},
      {"18 )( 17 )( 16 e", 6, "Bereich 18,17:"},
      {"18 f 17 )( 16 )( 15 k", 6, "Bereich 17:"},
      {"48 f 47 )( 46 )( 45 k", 6, "Bereich 47:"},
      // Closed gaps without a tooth on either side, or beyond them.
      {"18 f 17 f 16 f 15 f 14 f 13 f 12 f 11 f 21 )( 22 f 23 f 24 f 25 f 26 f 27 f 28 f", 12, "Bereich 21:"},
      {"27 )( 28 f", 12, "Bereich 27:"},
      {"17 )( 18 e", 12, "Bereich 17:"},
      // "ur" without a prosthesis.
      {"16 ur", 16, "K\xFCrzel \"ur\" im Bereich 16:"},
      {"16 ur 36 f", 16, "K\xFCrzel \"ur\" im Bereich 16:"},
      {"16 ur 15 f", 0, ""},
      {"16 ur 28 fi", 0, ""},
      {"16 ur 24 kw 25 b 26 k", 0, ""},
      // Free-end bridges of more than one pontic.
      {"23 b 24 b 22 k", 9, "Mehrspannige Freiendbr\xFC" "cke 23,24:"},
      {"23 b 24 )( 25 b 22 k", 9, "Mehrspannige Freiendbr\xFC" "cke 23-25:"},
      {"23 b 24 )( 22 k", 0, ""},
      {"23 b 24 b 22 kw", 0, ""},
      {"23 b 24 b 22 k 25 x", 0, ""},
      {"23 b 24 b 22 k 25 fi", 0, ""},
      // Replaced wisdom teeth.
      {"18 e", 11, "Prothese zum Ersatz von 18?"},
      {"38 ew", 11, "Prothese zum Ersatz von 38?"},
      {"18 e 17 e", 0, ""},
      {"28 e 27 fi", 0, ""},
      // "nb" without an implant beside it.
      {"36 nb 35 fi", 0, ""},
      {"36 nb 35 )( 34 sw", 0, ""},
      // "ko" without a prosthesis.
      {"16 ko", 13, "K\xFCrzel \"ko\" im Bereich 16:"},
      {"16 ko 15 b 14 k", 0, ""},
      {"16 ko 24 e", 0, ""},
      // A bridge between a cemented crown and a telescope.
      {"13 t 12 b 11 k", 10, "Br\xFC" "cke im Bereich 12:"},
      {"21 k 22 b 23 b 24 tw", 10, "Br\xFC" "cke im Bereich 22,23:"},
      {"13 t 12 b 11 b 21 t", 0, ""},
      {"13 t 12 b 11 k 21 sw", 0, ""},
      // Two checks that would object: only the earlier one speaks.
      {"23 b 13 r", 4, "Bereich 23:"},
      {"18 e 16 ko", 11, "Prothese zum Ersatz von 18?"},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = Pruefen(f.befund);
    EXPECT_EQ(e.code, f.code) << f.befund;
    if (f.code == 0) {
      EXPECT_TRUE(e.fehler.empty()) << f.befund;
      EXPECT_TRUE(e.meldungen.empty()) << f.befund;
      continue;
    }
    ASSERT_EQ(e.fehler.size(), 1u) << f.befund;
    ASSERT_FALSE(e.meldungen.empty()) << f.befund;
    EXPECT_EQ(e.meldungen[0].rfind(std::string(kRot) + f.ersteZeile, 0), 0u)
        << f.befund << ": " << e.meldungen[0];
  }
}

// A case and its left-right mirror are judged alike, the message naming the
// mirrored teeth: an implant beside the pontics of a free-end bridge is a
// renewal anchor on either side, and closed gaps without a tooth beyond them
// are named in both halves of a jaw. Teeth of both jaws are named jaw by jaw:
// 28 and 38 stand side by side on the chart, but no run of teeth reaches
// from one jaw into the other, as 18 and 48 never do, for every message that
// names teeth.
TEST(Plausibilitaet, SpiegelbildGleich) {
  struct Fall {
    const char* befund;
    const char* spiegel;
    int code;
    const char* ersteZeile;       // empty for no refusal
    const char* ersteZeileSpiegel;
  };
  const Fall faelle[] = {
      {"23 b 24 b 22 i", "13 b 14 b 12 i", 0, "", ""},
      {"33 b 34 b 32 i", "43 b 44 b 42 i", 0, "", ""},
      {"25 b 26 b 24 i", "15 b 16 b 14 i", 0, "", ""},
      {"35 b 36 b 34 )( 33 i", "45 b 46 b 44 )( 43 i", 0, "", ""},
      {"23 b 24 b 22 k", "13 b 14 b 12 k", 9, "Mehrspannige Freiendbr\xFC" "cke 23,24:",
       "Mehrspannige Freiendbr\xFC" "cke 14,13:"},
      {"27 )( 28 f 16 )( 17 f 18 f", "17 )( 18 f 26 )( 27 f 28 f", 12, "Bereich 16,27:", "Bereich 17,26:"},
      {"37 )( 38 f 46 )( 47 f 48 f", "47 )( 48 f 36 )( 37 f 38 f", 12, "Bereich 37,46:", "Bereich 36,47:"},
      {"27 )( 28 f", "17 )( 18 f", 12, "Bereich 27:", "Bereich 17:"},
      {"28 b 38 b 37 b", "18 b 48 b 47 b", 4, "Bereich 28,38,37:", "Bereich 18,47,48:"},
      {"27 b 28 b 38 b", "17 b 18 b 48 b", 4, "Bereich 27,28,38:", "Bereich 18,17,48:"},
      {"27 r 28 r 38 r 37 r", "17 r 18 r 48 r 47 r", 8, "Bereich 27,28,38,37:", "Bereich 18,17,47,48:"},
      {"26 r 27 r 28 r 38 r 37 r 36 r", "16 r 17 r 18 r 48 r 47 r 46 r", 8, "Bereich 26-28,38-36:",
       "Bereich 18-16,46-48:"},
      {"27 ur 28 ur 38 ur 37 ur", "17 ur 18 ur 48 ur 47 ur", 16, "K\xFCrzel \"ur\" im Bereich 27,28,38,37:",
       "K\xFCrzel \"ur\" im Bereich 18,17,47,48:"},
      {"27 ko 28 ko 38 ko 37 ko", "17 ko 18 ko 48 ko 47 ko", 13, "K\xFCrzel \"ko\" im Bereich 27,28,38,37:",
       "K\xFCrzel \"ko\" im Bereich 18,17,47,48:"},
      {"26 k 27 b 28 b 38 b 37 b 36 k", "16 k 17 b 18 b 48 b 47 b 46 k", 9,
       "Mehrspannige Freiendbr\xFC" "cke 27,28,38,37:", "Mehrspannige Freiendbr\xFC" "cke 18,17,47,48:"},
  };
  for (const Fall& f : faelle) {
    for (const bool gespiegelt : {false, true}) {
      const char* befund = gespiegelt ? f.spiegel : f.befund;
      const char* ersteZeile = gespiegelt ? f.ersteZeileSpiegel : f.ersteZeile;
      const Ergebnis e = Pruefen(befund);
      EXPECT_EQ(e.code, f.code) << befund;
      if (f.code == 0) {
        EXPECT_TRUE(e.meldungen.empty()) << befund;
        continue;
      }
      ASSERT_FALSE(e.meldungen.empty()) << befund;
      EXPECT_EQ(e.meldungen[0].rfind(std::string(kRot) + ersteZeile, 0), 0u) << befund << ": " << e.meldungen[0];
    }
  }
}

TEST(Plausibilitaet, MeldungBrueckeOhneAnker) {
  const Ergebnis e = Pruefen("23 b");
  EXPECT_EQ(e.code, 4);
  const Ttextfeld erwartet = {
      "<font color=red><b>Bereich 23:</b></font><br>",
      "<font color=red><b>Beim eingegebenen Br\xFC" "ckenbefund fehlen die</b></font> ",
      "<font color=red><b>Br\xFC" "ckenanker.</b></font>",
  };
  EXPECT_EQ(e.meldungen, erwartet);
  EXPECT_EQ(e.fehler, Ttextfeld{"BrueckenOhneAnkerPruefen: 23"});
}

TEST(Plausibilitaet, MeldungErsetzterWeisheitszahn) {
  const Ergebnis e = Pruefen("18 e");
  EXPECT_EQ(e.code, 11);
  const Ttextfeld erwartet = {
      "<font color=red><b>Prothese zum Ersatz von 18?</b></font><br>",
      "<font color=red><b>Bitte kontrollieren und korrigieren Sie den</b></font> ",
      "<font color=red><b>eingegebenen Befund, indem Sie \"f\" statt \"ew\" oder \"e\" eingeben.</b></font>",
  };
  EXPECT_EQ(e.meldungen, erwartet);
}

TEST(Plausibilitaet, MeldungNbOhneZaehne) {
  const Ergebnis e = Pruefen("36 nb");
  EXPECT_EQ(e.code, 18);
  const Ttextfeld erwartet = {
      "<font color=red><b>Nicht behandlungsbed\xFCrftig ohne Implantatplanung?</b></font><br>",
      "<font color=red><b>Bitte kontrollieren und korrigieren Sie den eingegebenen</b></font> ",
      "<font color=red><b>Befund, indem Sie \"nb\" nur neben dem Befund \"fi\" eingeben.</b></font>",
  };
  EXPECT_EQ(e.meldungen, erwartet);
}

TEST(Plausibilitaet, MeldungenDerLueckenschluesseUnterscheidenSichInDenLeerzeichen) {
  const Ergebnis sechs = Pruefen("18 f 17 )( 16 )( 15 k");
  const Ergebnis zwoelf = Pruefen("27 )( 28 f");
  ASSERT_EQ(sechs.meldungen.size(), 5u);
  ASSERT_EQ(zwoelf.meldungen.size(), 5u);
  EXPECT_EQ(sechs.meldungen[1], "<font color=red><b>Ein L\xFC" "ckenschluss entsteht durch Wanderung der </b></font>");
  EXPECT_EQ(zwoelf.meldungen[1], "<font color=red><b>Ein L\xFC" "ckenschluss entsteht durch Wanderung der</b></font> ");
  EXPECT_EQ(sechs.meldungen[4], "<font color=red><b>grenzt nicht an einen nat\xFCrlichen Zahn an.</b></font>");
  EXPECT_EQ(zwoelf.meldungen[4], "<font color=red><b>grenzt nicht an einen nat\xFCrlichen Zahn an.</b></font> ");
}

TEST(Plausibilitaet, ZeilenzahlJeCode) {
  struct Fall {
    const char* befund;
    int code;
    std::size_t zeilen;
  };
  const Fall faelle[] = {
      {"22 a", 3, 4},  {"23 b", 4, 3},           {"13 r", 1, 4},        {"13 t", 5, 4},
      {"16 ur", 16, 7}, {"23 b 24 b 22 k", 9, 3}, {"16 ko", 13, 6},       {"13 t 12 b 11 k", 10, 6},
      {"13 r 14 e", 8, 5},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = Pruefen(f.befund);
    EXPECT_EQ(e.code, f.code) << f.befund;
    EXPECT_EQ(e.meldungen.size(), f.zeilen) << f.befund;
  }
}

TEST(Plausibilitaet, ErsatzGeplantAuchBeiAbweisung) {
  struct Fall {
    const char* befund;
    const char* therapie;
    int code;
    bool ok;
    bool uk;
  };
  const Fall faelle[] = {
      // Upper jaw position 14 (tooth 26): refused for the pontic at 23 and
      // still marked.
      {"26 e 23 b", "26 E", 4, true, false},
      {"26 e", "26 B", 0, true, false},
      {"26 e", "26 SE", 0, true, false},
      {"36 e", "36 EO", 0, false, true},
      {"26 e", "26 K", 0, false, false},
      {"26 f", "26 E", 0, false, false},
      // Wisdom-tooth positions do not count.
      {"28 e 27 e", "28 E", 0, false, false},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = Pruefen(f.befund, f.therapie);
    EXPECT_EQ(e.code, f.code) << f.befund << " / " << f.therapie;
    EXPECT_EQ(e.ersatz_ok, f.ok) << f.befund << " / " << f.therapie;
    EXPECT_EQ(e.ersatz_uk, f.uk) << f.befund << " / " << f.therapie;
  }
}

// The jaws whose teeth the check that refuses names; a later check that
// would object in the other jaw does not run.
TEST(Plausibilitaet, KieferDerAbweisung) {
  struct Fall {
    const char* befund;
    int code;
    bool ok;
    bool uk;
  };
  const Fall faelle[] = {
      {"23 b", 4, true, false},
      {"36 b", 4, false, true},
      {"23 b 36 b", 4, true, true},
      {"16 k 15 b 14 k 36 b", 4, false, true},
      {"23 b 37 f 38 e", 4, true, false},
      {"37 f 38 e", 11, false, true},
      {"23 k 22 b 21 k", 0, false, false},
  };
  for (const Fall& f : faelle) {
    const TPlausibilitaet p = PlausibilitaetsHinweise(Befunde(f.befund), Therapien(""));
    EXPECT_EQ(p.pruefcode, f.code) << f.befund;
    EXPECT_EQ(p.kiefer.ok, f.ok) << f.befund;
    EXPECT_EQ(p.kiefer.uk, f.uk) << f.befund;
  }
}

TEST(Plausibilitaet, UnvollstaendigeBefundlistePrueftNichts) {
  for (const char* befund : {"", "23,b", "b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b,b"}) {
    const TPlausibilitaet p = PlausibilitaetsHinweise(befund, "");
    EXPECT_EQ(p.pruefcode, 0) << befund;
    EXPECT_TRUE(p.fehler.empty()) << befund;
    EXPECT_TRUE(p.meldungen.empty()) << befund;
    EXPECT_EQ(p.ersatzGeplant, JeKiefer<bool>{}) << befund;
  }
}

}  // namespace
