// Repairs of implant-borne crowns and bridges are not planned: a repair word
// at a superstructure is answered with a message and no subsidy, as the
// README says. A natural crown beside an implant is repaired as any natural
// crown: its subsidy and its BEMA number are those of a tooth, whatever
// implant finding stands beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/driver/dokument.h"

namespace {

struct Fall {
  const char* anfrage;
  const char* meldung;  // as the document writes it (escapes as written)
};

class ImplantatReparatur : public AmErstenMaerz2026 {};

TEST_F(ImplantatReparatur, WirdMitMeldungAbgelehnt) {
  const Fall faelle[] = {
      {"36 sk 36 >wdek @kzv", "Zahn 36 hat keine konventionelle Krone!"},
      {"21 sk 21 >ernvvl @kzv", "Zahn 21 kann nicht verwendet werden!"},
      {"11 sk 11 >ernvvm @kzv", "Zahn 11 kann nicht verwendet werden!"},
      {"24 sk 25 sb 26 sk 24,25,26 >wdeb @kzv",
       "Zahn 24 ist nicht Teil einer Br\\u00FCcke!<br>Zahn 26 ist nicht Teil einer Br\\u00FCcke!"},
  };
  for (const Fall& f : faelle) {
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh;
    EXPECT_NE(Wert(a.dokument, "Meldung").find(f.meldung), std::string::npos)
        << f.anfrage << ": " << Wert(a.dokument, "Meldung");
    EXPECT_TRUE(Zuschusszeilen(a.dokument).empty()) << f.anfrage;
  }
}

// The subsidy and BEMA rows of an answer, each "number|count|teeth" as the
// answer writes them, subsidies first; "-" alone when the answer is
// refused, "Meldung" when it carries a message.
std::vector<std::string> Abrechnung(const std::string& anfrage) {
  const ZeAntwort a = ZeFragen(anfrage);
  if (a.roh.starts_with("-")) return {"-"};
  if (!Wert(a.dokument, "Meldung").empty()) return {"Meldung"};
  std::vector<std::string> zeilen = Zuschusszeilen(a.dokument);
  for (const auto& zeile : ZeilenMitNamen(a.dokument, "BEMA-Pflicht")) {
    zeilen.push_back(Feldwert(zeile, "Nummer") + "|" + Feldwert(zeile, "Anzahl") + "|" + Feldwert(zeile, "Zahn"));
  }
  for (const auto& zeile : ZeilenMitNamen(a.dokument, "GOZ-ZE")) {
    zeilen.push_back("GOZ " + Feldwert(zeile, "Nummer"));
  }
  return zeilen;
}

// Every implant finding a request may type, of the older and the newer code
// set: intact ("i", "sk", "so", "st"), to renew ("sw", "skw", "sow", "stw"),
// without superstructure ("fi"), to remove ("ix").
const char* const kImplantatbefunde[] = {"i", "fi", "sw", "ix", "sk", "so", "st", "skw", "sow", "stw"};

// The teeth of one quadrant, in the order the answer names them: the upper
// right and lower left quadrants run from the back to the middle.
std::string Zaehne(int q, std::vector<int> n) {
  std::sort(n.begin(), n.end());
  if (q == 1 || q == 3) std::reverse(n.begin(), n.end());
  std::string text;
  for (const int z : n) text += (text.empty() ? "" : ",") + std::to_string(q * 10 + z);
  return text;
}

// The range of a bridge from its mesial tooth `a` to its distal tooth `b`, as
// the answer writes it.
std::string Spanne(int q, int a, int b) {
  const int von = q == 1 || q == 3 ? b : a;
  const int bis = q == 1 || q == 3 ? a : b;
  return std::to_string(q * 10 + von) + "-" + std::to_string(q * 10 + bis);
}

// A crown re-cemented, alone ("wdek") or as an anchor of a bridge ("wdeb"),
// with every implant finding beside it on either side, at every place of all
// four quadrants, under the association's basis and the GOZ basis: 6.8 per
// crown with 24a or 95a, never 7.4 or 24ai; a case and its mirror alike.
TEST_F(ImplantatReparatur, NebenDemImplantatBleibtDieKroneEinZahn) {
  int gefragt = 0;
  for (const char* basis : {"@kzv", "@goz"}) {
    for (const char* implantat : kImplantatbefunde) {
      for (const int q : {1, 2, 3, 4}) {
        const std::string i = implantat;
        // A single crown at n with the implant at n - 1 or n + 1.
        for (int n = 1; n <= 8; ++n) {
          for (const int neben : {n - 1, n + 1}) {
            if (neben < 1 || neben > 8) continue;
            const std::string k = std::to_string(q * 10 + n);
            const std::string anfrage =
                std::to_string(q * 10 + neben) + " " + i + " " + k + " k " + k + " >wdek " + basis;
            const std::vector<std::string> soll = {"6.8|1|" + k, "24a|1|" + k};
            EXPECT_EQ(Abrechnung(anfrage), soll) << anfrage;
            ++gefragt;
          }
        }
        // A bridge n, n + 1, n + 2 with the implant beyond either end.
        for (int n = 1; n <= 6; ++n) {
          for (const int neben : {n - 1, n + 3}) {
            if (neben < 1 || neben > 8) continue;
            std::string bruecke;
            for (int z = n; z <= n + 2; ++z) bruecke += std::to_string(q * 10 + z) + (z == n + 1 ? " b " : " k ");
            std::string genannt = std::to_string(q * 10 + n) + "," + std::to_string(q * 10 + n + 1) + "," +
                                  std::to_string(q * 10 + n + 2);
            const std::string anfrage =
                std::to_string(q * 10 + neben) + " " + i + " " + bruecke + genannt + " >wdeb " + basis;
            const std::vector<std::string> soll = {"6.8|2|" + Zaehne(q, {n, n + 2}), "95a|1|" + Spanne(q, n, n + 2)};
            EXPECT_EQ(Abrechnung(anfrage), soll) << anfrage;
            ++gefragt;
          }
        }
      }
    }
  }
  // (14 crowns + 10 bridges) x 4 quadrants x 10 findings x 2 bases.
  EXPECT_EQ(gefragt, 24 * 4 * 10 * 2);
}

// The veneer of a crown beside an implant renewed in the mouth or in the
// lab: 6.9 in the veneer zone (15 to 25, 34 to 44), nothing outside it, and
// the natural tooth's 24b, never 7.3 or 24bi; renewed in the lab the crown
// is set again (6.8, 24a). The rows written out.
TEST_F(ImplantatReparatur, VerblendungNebenDemImplantat) {
  const struct {
    const char* anfrage;
    std::vector<std::string> soll;
  } faelle[] = {
      {"44 k 45 fi 44 >ernvvm @kzv", {"6.9|1|44", "24b|1|44"}},
      {"34 k 35 sw 34 >ernvvm @kzv", {"6.9|1|34", "24b|1|34"}},
      {"14 k 13 skw 14 >ernvvm @kzv", {"6.9|1|14", "24b|1|14"}},
      {"24 k 23 fi 24 >ernvvm @goz", {"6.9|1|24", "24b|1|24"}},
      {"46 k 47 fi 46 >ernvvm @kzv", {"24b|1|46"}},
      {"36 k 37 sw 36 >ernvvm @kzv", {"24b|1|36"}},
      {"16 k 17 sow 16 >ernvvm @kzv", {"24b|1|16"}},
      {"26 k 27 stw 26 >ernvvm @kzv", {"24b|1|26"}},
      {"45 k 44 sw 45 >ernvvl @kzv", {"6.8|1|45", "19|1|45", "24a|1|45", "24b|1|45"}},
      {"35 k 34 sw 35 >ernvvl @kzv", {"6.8|1|35", "19|1|35", "24a|1|35", "24b|1|35"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(Abrechnung(f.anfrage), f.soll) << f.anfrage;
}

}  // namespace
