// The kind of prosthesis of a jaw from findings, finding chain and therapy.
// The finding chain is given by hand, as BefundketteBilden would write it.
#include "engine/subsidy/ersatzart.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/subsidy/zahnreihen.h"

namespace {

using zahnreihen::kPlus;
using zahnreihen::kPunkte;
using zahnreihen::Zahnreihe;

constexpr const char* kRuhig = "~~~~~~~~~~~~~~~~";  // 16 chain characters "~"

const char* Name(Ttherapieart a) {
  switch (a) {
    case taFestKombi: return "taFestKombi";
    case taSchlappen: return "taSchlappen";
    case taUnbekannt: return "taUnbekannt";
  }
  return "?";
}

// Findings rows, the chain of each jaw (16 characters, chart order), the jaw.
struct KettenFall {
  const char* oben;
  const char* unten;
  std::string kette;
  bool oberkiefer;
  Ttherapieart erwartet;
};

std::string Kette(const char* oben, const char* unten) { return std::string(oben) + unten; }

TEST(Ersatzart, AusBefundkette) {
  const KettenFall faelle[] = {
      // Replaced teeth under an existing prosthesis, nothing anchored.
      {". . e e . . . . . . . e ew . . .", kPunkte, Kette(kRuhig, kRuhig), true, taSchlappen},
      // One telescope with chain "~" anchors it.
      {". . e e . . . . . . t e ew . . .", kPunkte, Kette(kRuhig, kRuhig), true, taFestKombi},
      {". . e e . . . . . . KO e ew . . .", kPunkte, Kette(kRuhig, kRuhig), true, taFestKombi},
      // A telescope whose chain says renewal does not count; "tw" always does.
      {". . e e . . . . . . t e . . . .", kPunkte, Kette("~~~~~~~~~~w~~~~~", kRuhig), true, taSchlappen},
      {". . e e . . . . . . tw e . . . .", kPunkte, Kette("~~~~~~~~~~w~~~~~", kRuhig), true, taFestKombi},
      // Replaced teeth under a new prosthesis ("f" in the chain) do not count.
      {". . e e . . . . . . . . . . . .", kPunkte, Kette("~~ff~~~~~~~~~~~~", kRuhig), true, taUnbekannt},
      // No replaced tooth at all.
      {"k k . . . . . . . . . . . . k k", kPunkte, Kette(kRuhig, kRuhig), true, taUnbekannt},
      // An implant next to a replaced tooth anchors; one not next to it does not.
      {". . i e . . . . . . . . . . . .", kPunkte, Kette(kRuhig, kRuhig), true, taFestKombi},
      {". . i . e . . . . . . . . . . .", kPunkte, Kette(kRuhig, kRuhig), true, taSchlappen},
      // "Next to" stays within the jaw: 28 and 38 are no neighbours.
      {". . e . . . . . . . . . . . . i", "e . . . . . . . . . . . . . . .", Kette(kRuhig, kRuhig), true, taSchlappen},
      // The lower jaw reads chart positions 17..32 only.
      {". . e . . . . . . . . . . . . .", ". . . . . t e . . . . . . . . .", Kette(kRuhig, kRuhig), false, taFestKombi},
      {". . e . . . . . . . . . . . . .", kPunkte, Kette(kRuhig, kRuhig), false, taUnbekannt},
  };
  for (const KettenFall& f : faelle)
    EXPECT_STREQ(Name(ErsatzartAusBefundkette(Zahnreihenposten(Zahnreihe(f.oben, f.unten)), f.kette, f.oberkiefer)), Name(f.erwartet))
        << f.oben << " | " << f.unten << " chain " << f.kette;
}

struct TherapieFall {
  const char* befund;  // upper-jaw findings; the lower jaw is empty
  const char* therapie;
  std::string kette;
  Ttherapieart erwartet;
};

TEST(Ersatzart, AusBefundUndTherapie) {
  const TherapieFall faelle[] = {
      {". . e e . . . . . . . . . . . .", kPlus, Kette(kRuhig, kRuhig), taSchlappen},
      // Replaced teeth that get a new "E" or "B" do not count: no kind.
      {". . e e . . . . . . . . . . . .", "+ + E B + + + + + + + + + + + +", Kette(kRuhig, kRuhig), taUnbekannt},
      // A planned telescope on a sound tooth or on a "tw" anchors.
      {". . e e . . . . . . . . . . . .", "+ + + + + T + + + + + + + + + +", Kette(kRuhig, kRuhig), taFestKombi},
      {". . e e . tw . . . . . . . . . .", "+ + + + + T + + + + + + + + + +", Kette(kRuhig, kRuhig), taFestKombi},
      // A "tw" without a planned telescope does not.
      {". . e e . tw . . . . . . . . . .", kPlus, Kette(kRuhig, kRuhig), taSchlappen},
      {". . e e . . . . . . r . . . . .", kPlus, Kette(kRuhig, kRuhig), taFestKombi},
      // Without replaced teeth there is no kind, whatever is anchored.
      {". . . . . t . . . . . . . . . .", kPlus, Kette(kRuhig, kRuhig), taUnbekannt},
  };
  for (const TherapieFall& f : faelle)
    EXPECT_STREQ(Name(ErsatzartAusBefundUndTherapie(Zahnreihenposten(Zahnreihe(f.befund, kPunkte)), f.kette,
                                                    Zahnreihenposten(Zahnreihe(f.therapie, kPlus)), true)),
                 Name(f.erwartet))
        << f.befund << " / " << f.therapie;
}

TEST(Ersatzart, AusBefund) {
  struct Fall {
    const char* befund;
    Ttherapieart erwartet;
  };
  const Fall faelle[] = {
      {". . e e . . . . . . . . . . . .", taSchlappen},
      {". . E EW . . . . . . . . . . . .", taSchlappen},
      {". . e e . . . . . . rw . . . . .", taFestKombi},
      {". . e e . . . . . . tw . . . . .", taFestKombi},
      {". . e i . . . . . . . . . . . .", taFestKombi},
      // A jaw without replaced teeth counts as fixed.
      {kPunkte, taFestKombi},
      {"f f f f f f f f f f f f f f f f", taFestKombi},
  };
  for (const Fall& f : faelle)
    EXPECT_STREQ(Name(ErsatzartAusBefund(Zahnreihenposten(Zahnreihe(f.befund, kPunkte)), true)), Name(f.erwartet)) << f.befund;
}

TEST(Ersatzart, AusTherapie) {
  const TherapieFall faelle[] = {
      {kPunkte, "+ + E E + + + + + + + E E + + +", "", taSchlappen},
      {kPunkte, "+ + E E + T + + + + + E E + + +", "", taFestKombi},
      {kPunkte, "+ + E E + TV + + + + + E E + + +", "", taFestKombi},
      // An existing retainer without therapy anchors the new replacements.
      {". . . . . ko . . . . . . . . . .", "+ + E E + + + + + + + E E + + +", "", taFestKombi},
      {". . . . . ko . . . . . . . . . .", "+ + E E + K + + + + + E E + + +", "", taSchlappen},
      // Replacements and superstructures over the whole jaw.
      {kPunkte, "E E E E E E E E S S S S SV SV SV SV", "", taFestKombi},
      // Fewer: the inner positions decide; a sound jaw gives fixed ...
      {kPunkte, "+ + E E + + + + + S + + + + + +", "", taFestKombi},
      // ... an existing replaced tooth without therapy at 3..14 a plain one ...
      {". . . . . . . . . . . e . . . .", "+ + E E + + + + + S + + + + + +", "", taSchlappen},
      // ... but not at position 2.
      {". e . . . . . . . . . . . . . .", "+ + E E + + + + + S + + + + + +", "", taFestKombi},
      // No replacement planned: the existing prosthesis decides.
      {". . . . e e . . . . . . . . . .", "+ + + + + + + K + + + + + + + +", "", taSchlappen},
      {". . . . e e . . . . . t . . . .", "+ + + + + + + K + + + + + + + +", "", taFestKombi},
      {". . . . e e . . . . . . . . . .", kPlus, "", taSchlappen},
      {kPunkte, kPlus, "", taFestKombi},
  };
  for (const TherapieFall& f : faelle)
    EXPECT_STREQ(Name(ErsatzartAusTherapie(Zahnreihenposten(Zahnreihe(f.therapie, kPlus)),
                                      Zahnreihenposten(Zahnreihe(f.befund, kPunkte)), true)),
                 Name(f.erwartet))
        << f.befund << " / " << f.therapie;
}

TEST(Ersatzart, FalscheLaengenGebenUnbekannt) {
  const std::string befund = Zahnreihe(". . e e . . . . . . . . . . . .", kPunkte);
  const std::string therapie = Zahnreihe("+ + E E + + + + + + + + + + + +", kPlus);
  const std::string kette = Kette(kRuhig, kRuhig);
  const std::string kurz = befund.substr(0, befund.rfind(','));  // 31 items
  const std::string zuLang = befund + ",.";
  const Zahnreihenposten b(befund), t(therapie), k(kurz), l(zuLang), plus("+"), leer("");
  EXPECT_EQ(ErsatzartAusBefundkette(k, kette, true), taUnbekannt);
  EXPECT_EQ(ErsatzartAusBefundkette(l, kette, true), taUnbekannt);
  EXPECT_EQ(ErsatzartAusBefundkette(b, kette.substr(1), true), taUnbekannt);
  EXPECT_EQ(ErsatzartAusBefundkette(b, kette + "~", true), taUnbekannt);
  EXPECT_EQ(ErsatzartAusBefundUndTherapie(b, kette, plus, true), taUnbekannt);
  EXPECT_EQ(ErsatzartAusBefundUndTherapie(b, "", t, true), taUnbekannt);
  EXPECT_EQ(ErsatzartAusBefund(leer, true), taUnbekannt);
  EXPECT_EQ(ErsatzartAusTherapie(t, k, true), taUnbekannt);
  EXPECT_EQ(ErsatzartAusTherapie(k, b, true), taUnbekannt);
}

// TherapieartErmitteln: therapy and findings rows of the jaw under test, the
// result, the interim flag and the interim mask of that jaw afterwards.
struct ArtFall {
  const char* therapie;
  const char* befund;
  bool oberkiefer;
  Ttherapieart erwartet;
  bool interim;
  const char* maske;  // 16 characters of the jaw, chart order
};

std::string JawMaske(const std::string& maske, bool oberkiefer) {
  return maske.size() == 32 ? maske.substr(oberkiefer ? 0 : 16, 16) : "size " + std::to_string(maske.size());
}

TEST(Ersatzart, TherapieartErmitteln) {
  constexpr const char* kLeereMaske = "                ";
  const ArtFall faelle[] = {
      // Sixteen replacements: a plain interim prosthesis over the whole jaw.
      {"E E E E E E E E E E E E E E E E", kPunkte, true, taSchlappen, true, "EEEEEEEEEEEEEEEE"},
      {"E E E E E E E E E E E E E E E E", kPunkte, false, taSchlappen, true, "EEEEEEEEEEEEEEEE"},
      // Provisional replacements count as replacements.
      {"+ + + BP + + E + + + + AP + + + +", kPunkte, true, taSchlappen, true, "   E  E    E    "},
      // "SKP" also begins with "S": a superstructure, so no interim prosthesis.
      {"+ + + BP + + E + + + + AP SKP + + +", kPunkte, true, taSchlappen, false, kLeereMaske},
      // With a retention element it stays plain but is no interim prosthesis.
      {"+ + E E + KH + + + + + + + + + +", kPunkte, true, taSchlappen, false, kLeereMaske},
      // One telescope elsewhere makes it combined.
      {"+ + E E + + + + + + T + + + + +", kPunkte, true, taFestKombi, false, kLeereMaske},
      // "T" in any case, "O", "R", "=", "-" only as capitals.
      {"+ + E E + + + + + + t + + + + +", kPunkte, true, taFestKombi, false, kLeereMaske},
      {"+ + E EO + + + + + + + + + + + +", kPunkte, true, taFestKombi, false, kLeereMaske},
      {"+ + E Eo + + + + + + + + + + + +", kPunkte, true, taSchlappen, true, "  EE            "},
      {"+ + E E + K= + + + + + + + + + +", kPunkte, true, taFestKombi, false, kLeereMaske},
      {"+ + E E + K- + + + + + + + + + +", kPunkte, true, taFestKombi, false, kLeereMaske},
      {"+ + E E + KR + + + + + + + + + +", kPunkte, true, taFestKombi, false, kLeereMaske},
      // Existing retainers without therapy anchor too; an implant only next
      // to a replaced tooth "e" or "ew".
      {"+ + E E + + + + + + + + + + + +", ". . . . . . r . . . . . . . . .", true, taFestKombi, false, kLeereMaske},
      {"+ + E E + + + + + + + + + + + +", ". . . . . i ew . . . . . . . . .", true, taFestKombi, false, kLeereMaske},
      {"+ + E E + + + + + + + + + + + +", ". . . . . i . . . . . . . . . .", true, taSchlappen, true, "  EE            "},
      // Replacements with superstructures: plain unless they fill the jaw.
      {"+ + E E + + + + + + SB + + + + +", kPunkte, true, taSchlappen, false, kLeereMaske},
      {"E E E E E E E E SB SB SB SB SB SB SB SB", kPunkte, true, taFestKombi, false, kLeereMaske},
      // No therapy in the jaw.
      {kPlus, ". . e e . . . . . . . . . . . .", true, taUnbekannt, false, kLeereMaske},
      // No replacement planned: existing replaced teeth at 3..14 decide.
      {"+ + + + + K + + + + + + + + + +", ". . . . . . . e . . . . . . . .", true, taSchlappen, false, kLeereMaske},
      {"+ + + + + K + + + + + + + + + +", ". . . . . . . e . . . ko . . . .", true, taFestKombi, false, kLeereMaske},
      {"+ + + + + K + + + + + + + + + +", ". e . . . . . . . . . . . . . .", true, taFestKombi, false, kLeereMaske},
      {"+ + + + + K + + + + + + + + + +", kPunkte, true, taFestKombi, false, kLeereMaske},
  };
  for (const ArtFall& f : faelle) {
    Trili3 rili;
    rili.kreuzINT_ok = true;  // stale flags of both jaws
    rili.kreuzINT_uk = true;
    const std::string therapie = f.oberkiefer ? Zahnreihe(f.therapie, kPlus) : Zahnreihe(kPlus, f.therapie);
    const std::string befund = f.oberkiefer ? Zahnreihe(f.befund, kPunkte) : Zahnreihe(kPunkte, f.befund);
    EXPECT_STREQ(Name(TherapieartErmitteln(therapie, befund, f.oberkiefer, rili)), Name(f.erwartet))
        << f.therapie << " / " << f.befund;
    EXPECT_EQ(f.oberkiefer ? rili.kreuzINT_ok : rili.kreuzINT_uk, f.interim) << f.therapie << " / " << f.befund;
    EXPECT_TRUE(f.oberkiefer ? rili.kreuzINT_uk : rili.kreuzINT_ok) << "other jaw's flag kept: " << f.therapie;
    EXPECT_EQ(JawMaske(rili.interimsersatz, f.oberkiefer), f.maske) << f.therapie << " / " << f.befund;
    EXPECT_EQ(JawMaske(rili.interimsersatz, !f.oberkiefer), kLeereMaske) << f.therapie;
  }
}

TEST(Ersatzart, TherapieartErmittelnMitSchlechtenListen) {
  // The flag is cleared and the mask prepared even when the lists are bad.
  Trili3 rili;
  rili.kreuzINT_uk = true;
  EXPECT_EQ(TherapieartErmitteln("E,E,E", Zahnreihe(kPunkte, kPunkte), false, rili), taUnbekannt);
  EXPECT_FALSE(rili.kreuzINT_uk);
  EXPECT_EQ(rili.interimsersatz, std::string(32, ' '));

  // An existing mask keeps its marks; a short one is padded before writing.
  rili.interimsersatz = "E";
  EXPECT_EQ(TherapieartErmitteln(Zahnreihe(kPlus, "+ + + + + + + + + + + + + + + E"), Zahnreihe(kPunkte, kPunkte),
                                 false, rili),
            taSchlappen);
  EXPECT_TRUE(rili.kreuzINT_uk);
  EXPECT_EQ(rili.interimsersatz, "E" + std::string(30, ' ') + "E");
}

}  // namespace
