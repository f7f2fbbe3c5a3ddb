// The proposal check: a findings-only request earns the same subsidies
// (numbers and counts) as the request made of its answer's findings and the
// therapy the engine proposed in that answer, written back tooth by tooth as
// the main program's chart sends it (each tooth, its finding code, its therapy
// code). Subsidies follow the findings: a therapy that is the engine's own
// proposal must not change them.
//
// The requests: every findings-only request of the recorded answers' table
// (under "@kzv"), a set of generated ones, conventional and with implant
// findings ("sw", "i", "sk", "skw", "sbw") beside bridges, crowns, telescopes
// and dentures, and the bridge shapes of erzeugteanfragen.h in every quadrant
// (tooth bridges beside superstructure bridges, existing bridges on a tooth
// to crown or an intact crown). The generator is deterministic. Requests that
// the engine refuses findings-only (a message, an error answer) or for which
// it proposes no therapy are not compared; a proposal that the engine refuses
// when it is written back fails, as the proposal is the engine's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/foundation/eingabe.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"
#include "tests/engine/driver/erzeugteanfragen.h"
#include "tests/engine/driver/sollanfragen.h"
#include "tests/engine/driver/zufall.h"

namespace {

// Requests whose written-back form rightly earns other subsidies, each with
// the reason; none at present.
struct Ausnahme {
  std::string anfrage;
  std::string grund;
};
const std::vector<Ausnahme> kAusnahmen = {};

bool IstAusnahme(const std::string& anfrage) {
  for (const Ausnahme& a : kAusnahmen) {
    if (anfrage == a.anfrage) return true;
  }
  return false;
}

// The subsidies of an answer as "number|count", sorted.
std::string Zuschuesse(const std::string& dokument) {
  std::vector<std::string> zeilen;
  for (const std::string& zeile : Zuschusszeilen(dokument)) zeilen.push_back(zeile.substr(0, zeile.rfind('|')));
  std::sort(zeilen.begin(), zeilen.end());
  std::string text;
  for (const std::string& z : zeilen) text += (text.empty() ? "" : ", ") + z;
  return text;
}

// The option words of a request (those beginning "+" or "@"), each after a
// blank.
std::string Optionen(const std::string& anfrage) {
  std::istringstream woerter(anfrage);
  std::string optionen;
  for (std::string wort; woerter >> wort;) {
    if (wort.starts_with("+") || wort.starts_with("@")) optionen += " " + wort;
  }
  return optionen;
}

// The request line of the answer's findings and proposed therapy: per chart
// position that holds either, the tooth, its finding code, its therapy code.
std::string Rueckschrift(const std::string& befund, const std::string& therapie) {
  const std::vector<std::string> b = TextTeilenAn(befund, ',');
  const std::vector<std::string> t = TextTeilenAn(therapie, ',');
  std::string zeile;
  for (int p = 1; p <= 32; ++p) {
    const std::size_t i = static_cast<std::size_t>(p - 1);
    const std::string f = i < b.size() && b[i] != "." ? b[i] : "";
    const std::string k = i < t.size() && t[i] != "+" ? t[i] : "";
    if (f.empty() && k.empty()) continue;
    if (!zeile.empty()) zeile += ' ';
    zeile += std::to_string(PositionZuZahn(Position(p)));
    if (!f.empty()) zeile += " " + f;
    if (!k.empty()) zeile += " " + k;
  }
  return zeile;
}

// The request holds teeth and no therapy, lab, build-up or repair word.
bool NurBefunde(const std::string& anfrage) {
  Eingabeteile teile;
  if (!EingabeZerlegen(anfrage, false, teile)) return false;
  const auto leer = [](const std::string& reihe) {
    for (const std::string& p : TextTeilenAn(reihe, ',')) {
      if (p != "+" && !p.empty()) return false;
    }
    return true;
  };
  bool befund = false;
  for (const std::string& p : TextTeilenAn(teile.befund, ',')) befund = befund || (p != "." && !p.empty());
  return befund && leer(teile.therapie) && leer(teile.labor) && leer(teile.aufbau) && leer(teile.reparatur);
}

// --- Generated requests ------------------------------------------------------

// One jaw's 16 finding codes by jaw position ("" for a healthy tooth).
using Kiefer = std::vector<std::string>;

void Setzen(Kiefer& k, int position, const std::string& code) {
  if (position >= 1 && position <= 16) k[static_cast<std::size_t>(position - 1)] = code;
}

// A conventional jaw: gaps with teeth in need of crowns beside them, crowns,
// telescopes, replaced teeth of a denture.
Kiefer KonventionellerKiefer(Zufall& z) {
  Kiefer k(16, "");
  static const std::vector<std::string> kEinzeln = {"ww", "kw", "k", "f", "x", "c", "", "", "t", "tw", "e", "ew"};
  const int art = z.Bis(5);
  if (art == 0) {
    // A bridge situation: a gap of one to three teeth between teeth in need.
    const int laenge = 1 + z.Bis(3);
    const int anfang = 2 + z.Bis(12 - laenge);
    Setzen(k, anfang, z.Bis(2) ? "ww" : "kw");
    for (int i = 1; i <= laenge; ++i) Setzen(k, anfang + i, "f");
    Setzen(k, anfang + laenge + 1, z.Bis(2) ? "ww" : "kw");
  } else if (art == 1) {
    // A denture: several replaced or missing teeth.
    for (int p = 1; p <= 16; ++p) Setzen(k, p, z.Bis(3) ? (z.Bis(2) ? "e" : "f") : (z.Bis(2) ? "ww" : ""));
  } else if (art == 2) {
    // Telescopes beside missing teeth.
    for (int p = 1; p <= 16; ++p) Setzen(k, p, z.Bis(2) ? "f" : "");
    Setzen(k, 5 + z.Bis(2), "tw");
    Setzen(k, 11 + z.Bis(2), z.Bis(2) ? "tw" : "ww");
  } else {
    // Single codes here and there.
    const int anzahl = 1 + z.Bis(4);
    for (int i = 0; i < anzahl; ++i) Setzen(k, 1 + z.Bis(16), z.Eines(kEinzeln));
  }
  return k;
}

// A jaw with an implant finding beside another kind of care.
Kiefer ImplantatKiefer(Zufall& z) {
  Kiefer k(16, "");
  static const std::vector<std::string> kImplantat = {"sw", "skw", "i", "sk", "sw", "skw"};
  const int art = z.Bis(6);
  // The implant, away from the other work.
  const int implantat = 1 + z.Bis(6);
  Setzen(k, implantat, z.Eines(kImplantat));
  if (art == 0) {
    // A bridge situation on the other side of the jaw.
    const int anfang = 10 + z.Bis(4);
    Setzen(k, anfang, "ww");
    Setzen(k, anfang + 1, "f");
    Setzen(k, anfang + 2, "ww");
  } else if (art == 1) {
    // A crown elsewhere.
    Setzen(k, 9 + z.Bis(7), z.Bis(2) ? "ww" : "kw");
  } else if (art == 2) {
    // Telescopes and missing teeth.
    for (int p = 9; p <= 16; ++p) Setzen(k, p, z.Bis(3) ? "f" : "");
    Setzen(k, 11 + z.Bis(2), "tw");
  } else if (art == 3) {
    // A denture beside it.
    for (int p = 9; p <= 16; ++p) Setzen(k, p, z.Bis(3) ? "e" : "ww");
  } else if (art == 4) {
    // A superstructure bridge to renew.
    const int anfang = 9 + z.Bis(4);
    Setzen(k, anfang, "skw");
    Setzen(k, anfang + 1, "sbw");
    Setzen(k, anfang + 2, z.Bis(2) ? "sbw" : "skw");
    if (k[static_cast<std::size_t>(anfang + 1)] == "sbw") Setzen(k, anfang + 3, "skw");
  } else {
    // A gap beside the implant.
    Setzen(k, implantat + 1, "f");
    Setzen(k, implantat + 2, "ww");
  }
  return k;
}

// A jaw with implants among teeth: a gap between two implants, implant
// crowns beside tooth crowns, implant telescopes among telescopes and
// replaced teeth of a combined denture.
Kiefer ImplantatMischKiefer(Zufall& z) {
  Kiefer k(16, "");
  static const std::vector<std::string> kImplantat = {"sw", "skw", "i", "sk", "sw", "skw"};
  static const std::vector<std::string> kKrone = {"ww", "kw", "k", "sw", "skw"};
  static const std::vector<std::string> kZahn = {"ww", "kw", "k", "t", "tw", "ur", "", ""};
  static const std::vector<std::string> kFehlt = {"f", "x", "e", "ew", "b"};
  const int art = z.Bis(4);
  if (art == 0) {
    // A gap of one to three teeth between two implants.
    const int laenge = 1 + z.Bis(3);
    const int anfang = 2 + z.Bis(12 - laenge);
    Setzen(k, anfang, z.Eines(kImplantat));
    for (int i = 1; i <= laenge; ++i) Setzen(k, anfang + i, z.Bis(4) ? "f" : "x");
    Setzen(k, anfang + laenge + 1, z.Eines(kImplantat));
  } else if (art == 1) {
    // A row of crowns, some on implants, with a gap here and there.
    const int anfang = 1 + z.Bis(8);
    const int laenge = 3 + z.Bis(5);
    for (int p = anfang; p < anfang + laenge; ++p) Setzen(k, p, z.Bis(4) ? z.Eines(kKrone) : "f");
  } else {
    // Implant telescopes: teeth, telescopes and implants among missing and
    // replaced teeth.
    for (int p = 1; p <= 16; ++p) {
      const int wahl = z.Bis(6);
      Setzen(k, p, wahl < 2 ? z.Eines(kFehlt) : wahl < 4 ? z.Eines(kZahn) : wahl == 4 ? "sw" : "");
    }
    Setzen(k, 1 + z.Bis(16), "tw");
    // One draw after the other, so that every compiler draws them in the
    // same order (the order of a call's arguments is not fixed).
    const bool implantat = z.Bis(2) != 0;
    const int stelle = 1 + z.Bis(16);
    Setzen(k, stelle, implantat ? "i" : "sw");
  }
  return k;
}

std::string KieferText(bool oberkiefer, const Kiefer& k) {
  std::string text;
  for (int p = 1; p <= 16; ++p) {
    const std::string& code = k[static_cast<std::size_t>(p - 1)];
    if (code.empty()) continue;
    if (!text.empty()) text += ' ';
    text += KieferPositionZuZahntext(oberkiefer, Kieferposition(p)) + " " + code;
  }
  return text;
}

std::vector<std::string> ErzeugteAnfragen() {
  std::vector<std::string> anfragen;
  Zufall z(20260301);
  const auto dazu = [&](const std::string& ok, const std::string& uk) {
    const std::string a = ok.empty() ? uk : (uk.empty() ? ok : ok + " " + uk);
    if (!a.empty()) anfragen.push_back(a + " @kzv");
  };
  for (int i = 0; i < 280; ++i) {
    const bool oben = z.Bis(2) == 0;
    const Kiefer k = KonventionellerKiefer(z);
    const Kiefer gegen = z.Bis(3) == 0 ? KonventionellerKiefer(z) : Kiefer(16, "");
    dazu(KieferText(true, oben ? k : gegen), KieferText(false, oben ? gegen : k));
  }
  for (int i = 0; i < 120; ++i) {
    const bool oben = z.Bis(2) == 0;
    const Kiefer k = ImplantatKiefer(z);
    const Kiefer gegen = z.Bis(4) == 0 ? KonventionellerKiefer(z) : Kiefer(16, "");
    dazu(KieferText(true, oben ? k : gegen), KieferText(false, oben ? gegen : k));
  }
  return anfragen;
}

// Requests of the widened generator: implants beside gaps, crowns and
// telescopes.
std::vector<std::string> ErzeugteImplantatAnfragen() {
  std::vector<std::string> anfragen;
  Zufall z(20260302);
  for (int i = 0; i < 200; ++i) {
    const bool oben = z.Bis(2) == 0;
    const Kiefer k = ImplantatMischKiefer(z);
    const std::string a = KieferText(oben, k);
    if (!a.empty()) anfragen.push_back(a + " @kzv");
  }
  return anfragen;
}

// --- The check -----------------------------------------------------------------

class Vorschlagsprobe : public EigenerHostordnerAmErstenMaerz2026 {
 protected:
  Vorschlagsprobe() : EigenerHostordnerAmErstenMaerz2026("vorschlagsprobe") {}

  // A request asked findings-only and its proposal written back as therapy.
  struct Rueckfrage {
    ZeAntwort befunde;
    std::string rueck;  // the written-back request
    ZeAntwort therapie;
  };

  // Asks the request and then its proposal written back; nullopt when the
  // request is refused or proposes no therapy.
  std::optional<Rueckfrage> Fragen(const std::string& anfrage) {
    Rueckfrage r{ZeFragen(anfrage), "", {}};
    if (r.befunde.dokument.empty() || !Wert(r.befunde.dokument, "Meldung").empty()) return std::nullopt;
    const std::string zeile =
        Rueckschrift(Wert(r.befunde.dokument, "Befund"), Wert(r.befunde.dokument, "Therapieplan"));
    if (zeile.empty() || NurBefunde(zeile)) return std::nullopt;
    r.rueck = zeile + Optionen(anfrage);
    r.therapie = ZeFragen(r.rueck);
    return r;
  }

  // Compares every request of the list; returns the number compared. The
  // written-back proposal must be answered (a refusal fails, as the proposal
  // is the engine's own) and earn the same subsidies.
  int Pruefen(const std::vector<std::string>& anfragen) {
    int verglichen = 0;
    for (const std::string& anfrage : anfragen) {
      const std::optional<Rueckfrage> r = Fragen(anfrage);
      if (!r) continue;
      ++verglichen;
      if (IstAusnahme(anfrage)) continue;
      EXPECT_EQ(Wert(r->therapie.dokument, "Meldung"), "")
          << anfrage << "\n  written back: " << r->rueck << "\n  is refused"
          << (r->therapie.dokument.empty() ? ": " + r->therapie.roh : std::string());
      EXPECT_EQ(Zuschuesse(r->befunde.dokument), Zuschuesse(r->therapie.dokument))
          << anfrage << "\n  written back: " << r->rueck << "\n  message: " << Wert(r->therapie.dokument, "Meldung");
    }
    return verglichen;
  }

  // The requests of the list whose written-back proposal earns otherwise,
  // each with both answers' subsidies; `verglichen` counts the compared ones.
  std::vector<std::string> Abweichungen(const std::vector<std::string>& anfragen, int& verglichen) {
    std::vector<std::string> abweichend;
    verglichen = 0;
    for (const std::string& anfrage : anfragen) {
      const std::optional<Rueckfrage> r = Fragen(anfrage);
      if (!r) continue;
      ++verglichen;
      const bool abgelehnt = !Wert(r->therapie.dokument, "Meldung").empty();
      if (Zuschuesse(r->befunde.dokument) == Zuschuesse(r->therapie.dokument) && !abgelehnt) continue;
      abweichend.push_back(anfrage + "\n  findings only: " + Zuschuesse(r->befunde.dokument) +
                           "\n  written back:  " + Zuschuesse(r->therapie.dokument) + (abgelehnt ? " (refused)" : ""));
    }
    return abweichend;
  }
};

TEST_F(Vorschlagsprobe, AnfragenDerSollantworten) {
  std::vector<std::string> anfragen;
  for (const std::string& a : sollanfragen::Grundanfragen()) {
    // The request under the association's rule basis, as the main program
    // asks for a proposal.
    std::istringstream woerter(a);
    std::string ohne;
    for (std::string wort; woerter >> wort;) {
      if (wort.starts_with("@")) continue;
      ohne += (ohne.empty() ? "" : " ") + wort;
    }
    const std::string anfrage = ohne + " @kzv";
    if (NurBefunde(ohne) && std::find(anfragen.begin(), anfragen.end(), anfrage) == anfragen.end()) {
      anfragen.push_back(anfrage);
    }
  }
  EXPECT_GT(Pruefen(anfragen), 5);
}

// --- Superstructures beside a gap ----------------------------------------------

// A findings-only request with the subsidies ("number|count", sorted) it
// earns, alike when its proposal is written back; `nurGenannte`: no subsidy
// of either answer names a tooth the request does not name.
struct Suprafall {
  std::string anfrage;
  std::string zuschuesse;
  bool nurGenannte;
  std::string hinweis = "";  // a hint key the written-back answer carries in the jaw's comment
};

void PrintTo(const Suprafall& fall, std::ostream* os) { *os << fall.anfrage; }

// The teeth a subsidy row's tooth text names ("24-26", "15,14", "OK").
std::vector<int> ZaehneDerZeile(const std::string& zahntext) {
  std::vector<int> zaehne;
  for (const std::string& teil : TextTeilenAn(zahntext, ',')) {
    const std::size_t strich = teil.find('-');
    const int von = std::atoi(teil.substr(0, strich).c_str());
    const int bis = strich == std::string::npos ? von : std::atoi(teil.substr(strich + 1).c_str());
    if (von == 0 || bis == 0) continue;
    // A range runs along the chart, which crosses the midline.
    const int pv = ZahnZuPosition(von).nr;
    const int pb = ZahnZuPosition(bis).nr;
    for (int p = std::min(pv, pb); p <= std::max(pv, pb); ++p) zaehne.push_back(PositionZuZahn(Position(p)));
  }
  return zaehne;
}

std::string UngenannteZaehne(const std::string& anfrage, const std::string& dokument) {
  std::istringstream woerter(anfrage);
  std::vector<std::string> genannt;
  for (std::string wort; woerter >> wort;) genannt.push_back(wort);
  std::string fremd;
  for (const std::string& zeile : Zuschusszeilen(dokument)) {
    for (const int zahn : ZaehneDerZeile(zeile.substr(zeile.rfind('|') + 1))) {
      if (std::find(genannt.begin(), genannt.end(), std::to_string(zahn)) == genannt.end())
        fremd += " " + std::to_string(zahn);
    }
  }
  return fremd;
}

class SuprakonstruktionNebenLuecke : public Vorschlagsprobe, public ::testing::WithParamInterface<Suprafall> {};

TEST_P(SuprakonstruktionNebenLuecke, VorschlagUndRueckschriftVerdienenGleich) {
  const Suprafall& fall = GetParam();
  const std::string anfrage = fall.anfrage + " @kzv";
  const ZeAntwort befunde = ZeFragen(anfrage);
  ASSERT_FALSE(befunde.dokument.empty()) << anfrage;
  EXPECT_EQ(Wert(befunde.dokument, "Meldung"), "") << anfrage;
  EXPECT_EQ(Zuschuesse(befunde.dokument), fall.zuschuesse) << anfrage;
  const std::string zeile = Rueckschrift(Wert(befunde.dokument, "Befund"), Wert(befunde.dokument, "Therapieplan"));
  ASSERT_FALSE(NurBefunde(zeile)) << anfrage << ": no therapy proposed";
  const std::string rueck = zeile + " @kzv";
  const ZeAntwort therapie = ZeFragen(rueck);
  EXPECT_EQ(Wert(therapie.dokument, "Meldung"), "") << rueck;
  EXPECT_EQ(Zuschuesse(therapie.dokument), fall.zuschuesse) << rueck;
  if (!fall.hinweis.empty()) {
    const std::string kommentar = Wert(therapie.dokument, "KOM-OK") + Wert(therapie.dokument, "KOM-UK");
    EXPECT_NE(kommentar.find(fall.hinweis), std::string::npos) << rueck << ": " << kommentar;
  }
  if (fall.nurGenannte) {
    EXPECT_EQ(UngenannteZaehne(fall.anfrage, befunde.dokument), "") << anfrage;
    EXPECT_EQ(UngenannteZaehne(fall.anfrage, therapie.dokument), "") << rueck;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SuprakonstruktionNebenLuecke,
    ::testing::Values(
        // An intact superstructure beside a gap anchors the bridge as a
        // natural tooth would.
        Suprafall{"24 kw 25 f 26 sk", "2.1|1, 2.7|2", false}, Suprafall{"34 ww 35 f 36 sk", "2.1|1, 2.7|1", false},
        Suprafall{"34 k 35 f 36 sk", "2.1|1, 2.7|1", false},
        Suprafall{"34 f 35 sk 36 f 37 k", "2.1|1, 2.5|1, 2.7|2", false},
        // A bridge on a tooth and a superstructure to renew, pontic included.
        Suprafall{"24 kw 25 bw 26 skw", "2.1|1, 2.7|2", true}, Suprafall{"14 skw 15 bw 16 kw", "2.1|1, 2.7|2", true},
        // A gap between two superstructures to renew: the bridge between them.
        Suprafall{"44 sw 45 f 46 sw", "2.1|1, 2.7|1", true, "swbruecke|44-46"},
        Suprafall{"14 sw 15 f 16 sw", "2.1|1, 2.7|2", true, "swbruecke|16-14"},
        Suprafall{"14 skw 15 f 16 skw", "2.1|1, 2.7|2", true, "swbruecke|16-14"},
        // The same beside an intact implant crown.
        Suprafall{"11 sw 21 f 22 sk", "2.1|1, 2.7|3", true, "swbruecke|11-22"},
        Suprafall{"22 sw 23 f 24 f 25 f 26 i", "2.3|1, 2.7|4", true, "swbruecke|22-26"},
        Suprafall{"45 sw 44 f 43 x 42 f 41 sk", "2.3|1, 2.7|4", true, "swbruecke|41-45"},
        // A superstructure bridge to renew in its form: the pontic and the
        // anchor beside the gap in the veneer area earn the bridge veneer.
        Suprafall{"14 skw 15 sbw 16 skw", "2.7|2, 7.2|3", true},
        // A bridge between superstructures keeps them beside a new bridge
        // elsewhere in the jaw, also over a replaced tooth to renew.
        Suprafall{"17 f 16 k 15 kw 14 skw 13 f 12 sw", "1.1|1, 1.3|1, 2.1|2, 2.7|3", false, "swbruecke|14-12"},
        Suprafall{"27 f 26 k 25 kw 24 skw 23 f 22 sw", "1.1|1, 1.3|1, 2.1|2, 2.7|3", false, "swbruecke|22-24"},
        Suprafall{"25 sw 26 ew 27 sw", "2.1|1, 2.7|1", true, "swbruecke|25-27"},
        Suprafall{"15 sw 16 ew 17 sw", "2.1|1, 2.7|1", true, "swbruecke|17-15"},
        // A bridge over replaced teeth to renew between a tooth and a
        // superstructure is partly tooth-borne: the superstructure stays.
        Suprafall{"17 ew 16 ew 15 sw", "2.2|1, 2.7|1", false}, Suprafall{"27 ew 26 ew 25 sw", "2.2|1, 2.7|1", false},
        Suprafall{"47 ew 46 ew 45 sw", "2.2|1", false}, Suprafall{"16 ew 15 sw", "2.1|1, 2.7|1", false},
        // The same beside a new bridge or a bridge over a replaced tooth
        // elsewhere in the jaw.
        Suprafall{"31 sw 37 i 41 ew 43 ur 46 f", "1.1|1, 1.3|1, 2.1|2, 2.7|3", false},
        Suprafall{"13 sw 18 i 21 ew 24 ew 25 sw", "1.3|1, 2.1|2, 2.7|6, 7.1|1", false},
        // A crown on an "ur" tooth anchors the bridge beside a superstructure.
        Suprafall{"45 sw 44 ur 43 x 42 sw", "2.1|1, 2.7|3, 7.1|1", true},
        Suprafall{"35 sw 34 ur 33 x 32 sw", "2.1|1, 2.7|3, 7.1|1", true},
        Suprafall{"47 b 46 i 45 sw 44 ur 43 x 42 sw 41 tw 31 kw 32 sw 33 b 35 f 37 f 38 ur",
                  "1.1|2, 1.3|3, 2.1|2, 2.5|1, 2.7|4, 7.2|3", false},
        // An existing telescope away from the gaps leaves the fixed standard
        // care fixed: the proposal renews the superstructures as crowns. (It
        // once made the proposal a prosthesis whose implant telescope at 22
        // turned the superstructure into a missing tooth when written back.)
        Suprafall{"14 ew 13 ww 11 t 21 k 22 sw 23 kw 24 x 25 f", "1.3|1, 2.1|1, 2.2|1, 2.7|6, 7.1|1", false},
        Suprafall{"24 ew 23 ww 21 t 11 k 12 sw 13 kw 14 x 15 f", "1.3|1, 2.1|1, 2.2|1, 2.7|6, 7.1|1", false},
        Suprafall{"11 t 21 k 22 sw 23 f 24 f 25 f 26 kw", "2.3|1, 2.7|4", true},
        Suprafall{"48 tw 47 t 46 ww 45 sw 42 x 31 i 37 sw 38 f", "1.1|2, 2.1|1, 2.7|3, 7.1|1, 7.2|1", false},
        Suprafall{"38 tw 37 t 36 ww 35 sw 32 x 41 i 47 sw 48 f", "1.1|2, 2.1|1, 2.7|3, 7.1|1, 7.2|1", false},
        Suprafall{"18 ew 17 kw 16 sw 15 sw 14 sw 13 sw 12 sw 11 kw 21 x 22 tw 24 t 25 f 28 f",
                  "1.1|1, 1.3|4, 2.1|2, 2.7|5, 7.2|4", false},
        // A short free end beside a superstructure: the cantilever pontic
        // gets its second anchor, also where the standard care holds a clasp.
        Suprafall{"18 f 17 f 16 f 15 sw", "3.1|1", true}, Suprafall{"28 f 27 f 26 f 25 sw", "3.1|1", true},
        Suprafall{"48 f 47 f 46 f 45 sw", "3.1|1", true}, Suprafall{"38 f 37 f 36 f 35 sw", "3.1|1", true},
        // A pontic beside a tooth to crown is renewed with its bridge, also
        // when that tooth is planned. (The plan at 41 once made the pontic 42
        // count as intact, and guideline A2 refused the written-back proposal.)
        Suprafall{"47 x 46 tw 44 ur 43 t 42 b 41 ww 31 sw 32 x 33 tw 35 f 36 f 37 i 38 ur", "1.1|5, 1.3|3, 3.1|1", true},
        Suprafall{"37 x 36 tw 34 ur 33 t 32 b 31 ww 41 sw 42 x 43 tw 45 f 46 f 47 i 48 ur", "1.1|5, 1.3|3, 3.1|1",
                  true},
        // A tooth bridge beside a superstructure bridge to renew, in every
        // quadrant: the new bridge counts the shared superstructure as a
        // natural tooth (2.1 and its veneers), the superstructure bridge is
        // renewed in its form, and its pontic and far anchor earn 7.2 and
        // their veneers. (The bridge between the implants once took the
        // hybrid mark of its neighbour on the patient's left only, and the
        // written-back pontic counted as a gap, 2.5.)
        Suprafall{"11 kw 12 f 13 skw 14 sb 15 sk", "2.1|1, 2.7|5, 7.2|2", true},
        Suprafall{"21 kw 22 f 23 skw 24 sb 25 sk", "2.1|1, 2.7|5, 7.2|2", true},
        Suprafall{"31 kw 32 f 33 skw 34 sb 35 sk", "2.1|1, 2.7|4, 7.2|2", true},
        Suprafall{"41 kw 42 f 43 skw 44 sb 45 sk", "2.1|1, 2.7|4, 7.2|2", true},
        Suprafall{"21 kw 22 f 23 sw 24 sbw 25 skw", "2.1|1, 2.7|5, 7.2|2", true},
        Suprafall{"31 kw 32 f 33 sk 34 sb 35 skw", "2.1|1, 2.7|4, 7.2|2", true}));

// --- Bridges with a tooth to crown beside their pontic ---------------------------

// A request (findings only, or with the dentist's plan) with the subsidies
// ("number|count", sorted) it earns; a findings-only request earns them alike
// with its proposal written back.
struct Brueckenfall {
  std::string anfrage;
  std::string zuschuesse;
};

void PrintTo(const Brueckenfall& fall, std::ostream* os) { *os << fall.anfrage; }

class BrueckeNebenKronenzahn : public Vorschlagsprobe, public ::testing::WithParamInterface<Brueckenfall> {};

TEST_P(BrueckeNebenKronenzahn, BeantwortetUndRueckschriftGleich) {
  const Brueckenfall& fall = GetParam();
  const std::string anfrage = fall.anfrage + " @kzv";
  const ZeAntwort antwort = ZeFragen(anfrage);
  ASSERT_FALSE(antwort.dokument.empty()) << anfrage;
  EXPECT_EQ(Wert(antwort.dokument, "Meldung"), "") << anfrage;
  EXPECT_EQ(Zuschuesse(antwort.dokument), fall.zuschuesse) << anfrage;
  if (!NurBefunde(fall.anfrage)) return;
  const std::string zeile = Rueckschrift(Wert(antwort.dokument, "Befund"), Wert(antwort.dokument, "Therapieplan"));
  ASSERT_FALSE(NurBefunde(zeile)) << anfrage << ": no therapy proposed";
  const std::string rueck = zeile + " @kzv";
  const ZeAntwort therapie = ZeFragen(rueck);
  EXPECT_EQ(Wert(therapie.dokument, "Meldung"), "") << rueck;
  EXPECT_EQ(Zuschuesse(therapie.dokument), fall.zuschuesse) << rueck;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BrueckeNebenKronenzahn,
    ::testing::Values(
        // A bridge whose anchor on one side is a tooth to crown, the crown
        // lost, rests on its other anchor alone: it is renewed on both
        // teeth, the intact crown of that anchor with it. (The crown planned
        // there was once refused as a crown on an existing bridge's anchor.)
        Brueckenfall{"36 ww 35 b 34 k", "2.1|1, 2.7|1"}, Brueckenfall{"46 ww 45 b 44 k", "2.1|1, 2.7|1"},
        Brueckenfall{"26 ww 25 b 24 k", "2.1|1, 2.7|2"}, Brueckenfall{"16 ww 15 b 14 k", "2.1|1, 2.7|2"},
        Brueckenfall{"36 ww 35 bw 34 k", "2.1|1, 2.7|1"}, Brueckenfall{"26 ww 25 bw 24 k", "2.1|1, 2.7|2"},
        Brueckenfall{"36 ww K 35 b B 34 k K", "2.1|1, 2.7|1"}, Brueckenfall{"16 ww K 15 b B 14 k K", "2.1|1, 2.7|2"},
        Brueckenfall{"37 k 36 b 35 ww 34 f 33 k", "2.1|1, 2.5|1, 2.7|2"},
        Brueckenfall{"47 k 46 b 45 ww 44 f 43 k", "2.1|1, 2.5|1, 2.7|2"},
        Brueckenfall{"27 k 26 b 25 ww 24 f 23 k", "2.1|1, 2.5|1, 2.7|3"},
        Brueckenfall{"17 k 16 b 15 ww 14 f 13 k", "2.1|1, 2.5|1, 2.7|3"},
        // A bridge still held by two anchors stands as a cantilever beside
        // the tooth to crown, which anchors the new bridge over the gap
        // beyond. (The tooth once made the bridge one to renew, and the four
        // missing teeth a denture.)
        Brueckenfall{"18 k 17 b 16 k 15 b 14 ww 13 f 12 f 11 kw 21 kw", "1.1|1, 1.3|1, 2.2|1, 2.7|4"},
        Brueckenfall{"28 k 27 b 26 k 25 b 24 ww 23 f 22 f 21 kw 11 kw", "1.1|1, 1.3|1, 2.2|1, 2.7|4"},
        Brueckenfall{"38 k 37 b 36 k 35 b 34 ww 33 f 32 f 31 kw 41 kw", "1.1|1, 1.3|1, 2.2|1, 2.7|4"},
        Brueckenfall{"48 k 47 b 46 k 45 b 44 ww 43 f 42 f 41 kw 31 kw", "1.1|1, 1.3|1, 2.2|1, 2.7|4"}));

TEST_F(Vorschlagsprobe, ErzeugteAnfragen) { EXPECT_GT(Pruefen(ErzeugteAnfragen()), 250); }

// Tooth bridges beside superstructure bridges and existing bridges on a tooth
// to crown or an intact crown, findings only, in every quadrant.
TEST_F(Vorschlagsprobe, Brueckenformen) {
  std::vector<std::string> anfragen;
  for (const std::string& a : erzeugteanfragen::Brueckenformen()) {
    if (NurBefunde(a)) anfragen.push_back(a);
  }
  EXPECT_EQ(anfragen.size(), 240u);
  EXPECT_GT(Pruefen(anfragen), 100);
}

// --- Implants beside gaps, crowns and telescopes --------------------------------

// The widened generator's requests whose written-back proposal is known to
// earn otherwise; they are reported, not failed, until they are built.
const std::vector<std::string> kBekannteAbweichungen = {
    // The written-back proposal is refused: the implant care bridges the
    // replaced teeth 17 and 16 of the prosthesis to renew from 15 alone (18 is
    // a replaced tooth). Kept as a prosthesis they join the superstructure 15
    // to it when written back, so 15 counts missing there and not in the
    // findings-only answer.
    "18 e 17 ew 16 ew 15 sw 14 k 13 tw 12 x 11 f 22 tw 25 ww 26 sw 28 f @kzv",
};

TEST_F(Vorschlagsprobe, ErzeugteImplantatAnfragen) {
  int verglichen = 0;
  const std::vector<std::string> abweichend = Abweichungen(ErzeugteImplantatAnfragen(), verglichen);
  EXPECT_GT(verglichen, 100);
  int bekannt = 0;
  for (const std::string& a : abweichend) {
    const std::string anfrage = a.substr(0, a.find('\n'));
    if (std::find(kBekannteAbweichungen.begin(), kBekannteAbweichungen.end(), anfrage) !=
        kBekannteAbweichungen.end()) {
      ++bekannt;
      std::cout << "known, not yet built: " << a << "\n";
    } else {
      ADD_FAILURE() << a;
    }
  }
  std::cout << verglichen << " compared, " << bekannt << " known differences\n";
}

}  // namespace
