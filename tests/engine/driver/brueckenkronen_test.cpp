// A bridge set again bills 95b exactly when three or more crowns belong to
// it: its anchors, and beyond an anchor the crowns splinted to it, which the
// bridge word names with it. Whatever finding stands at the tooth beyond
// either end of the bridge, it makes the bridge no longer; named with the
// bridge word, a crown there is one of the bridge's crowns, any other
// finding is answered as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/driver/dokument.h"

namespace {

class Brueckenkronen : public EigenerHostordnerAmErstenMaerz2026 {
 protected:
  Brueckenkronen() : EigenerHostordnerAmErstenMaerz2026("brueckenkronen") {}
};

// What sets the bridge again: "-" when the plausibility check refuses the
// case, "Meldung" when the repair's input check answers with a message,
// else the numbers that bill it (BEMA 95a or 95b, GOZ 5100 when billed
// privately), each with its count when that is not 1, joined by blanks.
std::string Wiedereinsetzen(const std::string& anfrage) {
  const ZeAntwort a = ZeFragen(anfrage);
  if (a.roh.starts_with("-")) return "-";
  if (!Wert(a.dokument, "Meldung").empty()) return "Meldung";
  std::string nummern;
  const auto anhaengen = [&nummern](const auto& zeile) {
    const std::string anzahl = Feldwert(zeile, "Anzahl");
    nummern += (nummern.empty() ? "" : " ") + Feldwert(zeile, "Nummer") + (anzahl == "1" ? "" : "x" + anzahl);
  };
  for (const auto& zeile : ZeilenMitNamen(a.dokument, "BEMA-Pflicht")) {
    if (Feldwert(zeile, "Nummer") == "95a" || Feldwert(zeile, "Nummer") == "95b") anhaengen(zeile);
  }
  for (const auto& zeile : ZeilenMitNamen(a.dokument, "GOZ-ZE")) {
    if (Feldwert(zeile, "Nummer") == "5100") anhaengen(zeile);
  }
  return nummern;
}

// A bridge in one quadrant: its codes from the quadrant's tooth `erster`
// (1 central incisor .. 8 wisdom tooth) outwards.
struct Bruecke {
  std::vector<const char*> kuerzel;
  int erster;
  bool dreiAnker;  // three anchors of its own
};

const Bruecke kBruecken[] = {
    {{"k", "b", "k"}, 4, false},
    {{"k", "b", "b", "k"}, 3, false},
    {{"k", "b", "k", "b", "k"}, 3, true},
    {{"k", "b", "b", "b", "b", "k"}, 2, false},
};

// Every finding code a request may type, and what sets a bridge of two and
// of three anchors again with that finding at the tooth beyond one of its
// ends (kAnDenEnden holds what differs at a wisdom tooth): not named with
// the bridge word, and named with it.
struct Soll {
  const char* befund;
  const char* zweiOhne;
  const char* zweiMit;
  const char* dreiOhne;
  const char* dreiMit;
  // A unit of the bridge: taken off for the lab, the bridge goes whole, and
  // the unit with it as though named.
  bool einheit = false;
};

const Soll kSoll[] = {
    // A crown, intact or to renew: named with the bridge word it is splinted
    // to the bridge, a third crown; beside it, it is none of the bridge's.
    {"k", "95a", "95b", "95b", "95b"},
    {"kw", "95a", "95b", "95b", "95b"},
    // A wing of an adhesive bridge is set as a crown.
    {"a", "95a", "95b", "95b", "95b"},
    // A crown with an attachment, telescopes and root caps beside no
    // denture: refused by the plausibility check.
    {"ko", "-", "-", "-", "-"},
    {"t", "-", "-", "-", "-"},
    {"tw", "-", "-", "-", "-"},
    {"r", "-", "-", "-", "-"},
    {"rw", "-", "-", "-", "-"},
    {"ur", "-", "-", "-", "-"},
    {"nb", "-", "-", "-", "-"},
    // A pontic beyond the anchor makes the bridge a free-end bridge; named
    // with the bridge word, or taken off for the lab with it, it goes with
    // the bridge, which its anchors bill as before.
    {"b", "95a", "95a", "95b", "95b", true},
    {"bw", "95a", "95a", "95b", "95b", true},
    {"sb", "95a", "95a", "95b", "95b", true},
    {"sbw", "95a", "95a", "95b", "95b", true},
    {"ab", "95a", "95a", "95b", "95b", true},
    // Every other finding is no unit of a bridge: named with the bridge
    // word, the repair's input check answers "ist nicht Teil einer Brücke".
    {"ww", "95a", "Meldung", "95b", "Meldung"},
    {"pkw", "95a", "Meldung", "95b", "Meldung"},
    {"pw", "95a", "Meldung", "95b", "Meldung"},
    {"e", "95a", "Meldung", "95b", "Meldung"},
    {"ew", "95a", "Meldung", "95b", "Meldung"},
    {"f", "95a", "Meldung", "95b", "Meldung"},
    {"x", "95a", "Meldung", "95b", "Meldung"},
    {")(", "95a", "Meldung", "95b", "Meldung"},
    {"ix", "95a", "Meldung", "95b", "Meldung"},
    {"l", "95a", "Meldung", "95b", "Meldung"},
    {"g", "95a", "Meldung", "95b", "Meldung"},
    {"wsg", "95a", "Meldung", "95b", "Meldung"},
    {"wsk", "95a", "Meldung", "95b", "Meldung"},
    {"wsa", "95a", "Meldung", "95b", "Meldung"},
    {"fi", "95a", "Meldung", "95b", "Meldung"},
    {"i", "95a", "Meldung", "95b", "Meldung"},
    {"sw", "95a", "Meldung", "95b", "Meldung"},
    {"c", "95a", "Meldung", "95b", "Meldung"},
    {"abw", "95a", "Meldung", "95b", "Meldung"},
    {"aw", "95a", "Meldung", "95b", "Meldung"},
    {"se", "95a", "Meldung", "95b", "Meldung"},
    {"sk", "95a", "Meldung", "95b", "Meldung"},
    {"so", "95a", "Meldung", "95b", "Meldung"},
    {"st", "95a", "Meldung", "95b", "Meldung"},
    {"sew", "95a", "Meldung", "95b", "Meldung"},
    {"skw", "95a", "Meldung", "95b", "Meldung"},
    {"sow", "95a", "Meldung", "95b", "Meldung"},
    {"stw", "95a", "Meldung", "95b", "Meldung"},
    {"wb", "95a", "Meldung", "95b", "Meldung"},
    {"wbh", "95a", "Meldung", "95b", "Meldung"},
};

// Where the tooth beyond the bridge is a wisdom tooth (8) and the answer
// differs.
struct Abweichung {
  const char* befund;
  std::vector<int> zaehne;
  Soll soll;
};

const Abweichung kAnDenEnden[] = {
    // A closed gap or a gap at the end of the jaw is refused by the
    // plausibility check.
    {")(", {8}, {")(", "-", "-", "-", "-"}},
    {"l", {8}, {"l", "-", "-", "-", "-"}},
};

// The wants of `befund` at the quadrant's tooth `zahn`.
const Soll& SollFuer(const Soll& s, int zahn) {
  for (const Abweichung& a : kAnDenEnden) {
    if (std::string_view(a.befund) == s.befund &&
        std::find(a.zaehne.begin(), a.zaehne.end(), zahn) != a.zaehne.end()) {
      return a.soll;
    }
  }
  return s;
}

// The request of a bridge in quadrant q with `befund` at its tooth `neben`
// (a quadrant's tooth number), named with the bridge word or not, written in
// the order of the quadrant's teeth; `imLabor`: the veneer of its first
// pontic renewed in the lab, so the bridge is taken off for the lab.
std::string Anfrage(const Bruecke& b, int q, int neben, const char* befund, bool benannt, bool imLabor) {
  std::string befunde;
  std::string zaehne;
  const int letzter = b.erster + static_cast<int>(b.kuerzel.size()) - 1;
  for (int i = std::min(neben, b.erster); i <= std::max(neben, letzter); ++i) {
    const std::string zahn = std::to_string(q * 10 + i);
    const bool inBruecke = i >= b.erster && i <= letzter;
    befunde += zahn + " " + (inBruecke ? b.kuerzel[static_cast<std::size_t>(i - b.erster)] : befund) + " ";
    if (inBruecke || benannt) zaehne += (zaehne.empty() ? "" : ",") + zahn;
  }
  const std::string laborwort = imLabor ? " " + std::to_string(q * 10 + b.erster + 1) + " >ernvvl" : "";
  return befunde + zaehne + " >wdeb" + laborwort + " @kzv";
}

// Every finding beyond each end of bridges of three to six units, in all four
// quadrants, named with the bridge word and not, the bridge set again in the
// mouth or taken off for the lab.
TEST_F(Brueckenkronen, JederBefundNebenDerBrueckeInAllenQuadranten) {
  int gefragt = 0;
  for (const Soll& s : kSoll) {
    for (const Bruecke& b : kBruecken) {
      const int letzter = b.erster + static_cast<int>(b.kuerzel.size()) - 1;
      for (const int q : {1, 2, 3, 4}) {
        for (const int neben : {b.erster - 1, letzter + 1}) {
          for (const bool benannt : {false, true}) {
            const Soll& w = SollFuer(s, neben);
            for (const bool imLabor : {false, true}) {
              const bool mit = benannt || (imLabor && w.einheit);
              const char* soll = b.dreiAnker ? (mit ? w.dreiMit : w.dreiOhne) : (mit ? w.zweiMit : w.zweiOhne);
              const std::string anfrage = Anfrage(b, q, neben, s.befund, benannt, imLabor);
              EXPECT_EQ(Wiedereinsetzen(anfrage), soll) << anfrage;
              ++gefragt;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(gefragt, 45 * 4 * 4 * 2 * 2 * 2);
}

// The requests of the report and their mirrors, with the teeth the rows
// name: a crown to renew beside a bridge of two anchors leaves it at 95a; a
// bridge renewed in the lab keeps its veneer's 95c.
TEST_F(Brueckenkronen, KroneZumErneuernNebenDerBruecke) {
  struct Fall {
    std::string anfrage;
    std::vector<std::string> bema;
  };
  const std::vector<Fall> faelle = {
      {"44 k 45 b 46 k 47 kw 44,45,46 >wdeb @kzv", {"95a|1|44-46"}},
      {"34 k 35 b 36 k 37 kw 34,35,36 >wdeb @kzv", {"95a|1|36-34"}},
      {"14 k 15 b 16 k 17 kw 14,15,16 >wdeb @kzv", {"95a|1|16-14"}},
      {"24 k 25 b 26 k 27 kw 24,25,26 >wdeb @kzv", {"95a|1|24-26"}},
      {"43 kw 44 k 45 b 46 k 44,45,46 >wdeb 45 >ernvvl @kzv", {"95a|1|44-46", "95c|1|45"}},
      {"33 kw 34 k 35 b 36 k 34,35,36 >wdeb 35 >ernvvl @kzv", {"95a|1|36-34", "95c|1|35"}},
      // Named with the bridge word, the crown is splinted to it.
      {"44 k 45 b 46 k 47 kw 44,45,46,47 >wdeb @kzv", {"95b|1|44-47"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb @kzv", {"95b|1|44-47"}},
      // A free-end pontic named with a bridge of three anchors: one bridge,
      // one 95b.
      {"13 k 14 b 15 k 16 b 17 k 18 b 13,14,15,16,17,18 >wdeb @kzv", {"95b|1|18-13"}},
  };
  for (const Fall& f : faelle) {
    const ZeAntwort a = ZeFragen(f.anfrage);
    std::vector<std::string> bema;
    for (const auto& zeile : ZeilenMitNamen(a.dokument, "BEMA-Pflicht")) {
      if (!Feldwert(zeile, "Nummer").starts_with("95")) continue;
      bema.push_back(Feldwert(zeile, "Nummer") + "|" + Feldwert(zeile, "Anzahl") + "|" + Feldwert(zeile, "Zahn"));
    }
    EXPECT_EQ(bema, f.bema) << f.anfrage;
  }
}

}  // namespace
