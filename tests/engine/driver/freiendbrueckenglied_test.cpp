// A bridge set again or mended keeps what its anchors and its veneers earn
// whatever pontic stands beyond one of its ends: 6.8 per anchor crown, 95a
// for two anchors and 95b for three, 95c and 6.9 for a renewed veneer, and
// nothing billed privately. Named with the bridge word, or taken off for the
// lab with the bridge, the free-end pontic goes with the bridge: it is billed
// with it once (the bridge's 95a/95b names it, the provisional counts it) and
// earns nothing of its own. A case and its mirror earn alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/driver/dokument.h"

namespace {

class Freiendbrueckenglied : public EigenerHostordnerAmErstenMaerz2026 {
 protected:
  Freiendbrueckenglied() : EigenerHostordnerAmErstenMaerz2026("freiendbrueckenglied") {}
};

// The permanent teeth in chart order: a range "a-b" of the answer names the
// teeth from a to b in this order.
const int kSchema[] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28,
                       38, 37, 36, 35, 34, 33, 32, 31, 41, 42, 43, 44, 45, 46, 47, 48};

int Stelle(int zahn) {
  for (int i = 0; i < 32; ++i)
    if (kSchema[i] == zahn) return i;
  return -1;
}

// The teeth of a tooth text of the answer ("44,46", "44-47", "15-12"),
// ascending by number.
std::set<int> Zaehne(const std::string& text) {
  std::set<int> zaehne;
  std::size_t a = 0;
  while (a <= text.size()) {
    const std::size_t e = std::min(text.find(',', a), text.size());
    const std::string item = text.substr(a, e - a);
    const std::size_t strich = item.find('-');
    if (strich == std::string::npos) {
      if (!item.empty()) zaehne.insert(std::stoi(item));
    } else {
      const int von = Stelle(std::stoi(item.substr(0, strich)));
      const int bis = Stelle(std::stoi(item.substr(strich + 1)));
      for (int i = std::min(von, bis); i <= std::max(von, bis) && von >= 0; ++i) zaehne.insert(kSchema[i]);
    }
    a = e + 1;
  }
  return zaehne;
}

std::string ZahnText(const std::set<int>& zaehne) {
  std::string text;
  for (const int z : zaehne) text += (text.empty() ? "" : ",") + std::to_string(z);
  return text;
}

// The rows that bill a case: subsidies ("Z"), BEMA ("B") and the private
// GOZ rows ("G"), each "kind number|count|teeth" with the teeth ascending,
// sorted; "-" alone when the answer is refused, "Meldung" when it carries a
// message.
std::vector<std::string> Abrechnung(const std::string& anfrage) {
  const ZeAntwort a = ZeFragen(anfrage);
  if (a.roh.starts_with("-")) return {"-"};
  if (!Wert(a.dokument, "Meldung").empty()) return {"Meldung"};
  std::vector<std::string> zeilen;
  for (const auto& [art, name] : {std::pair{"Z ", "Festzuschuesse"}, std::pair{"B ", "BEMA-Pflicht"},
                                  std::pair{"G ", "GOZ-ZE"}}) {
    for (const auto& zeile : ZeilenMitNamen(a.dokument, name)) {
      zeilen.push_back(art + Feldwert(zeile, "Nummer") + "|" + Feldwert(zeile, "Anzahl") + "|" +
                       ZahnText(Zaehne(Feldwert(zeile, "Zahn"))));
    }
  }
  std::sort(zeilen.begin(), zeilen.end());
  return zeilen;
}

// The mirrored tooth: quadrant 1 <-> 2, 3 <-> 4.
int Gespiegelt(int zahn) {
  const int q = zahn / 10;
  return (q % 2 == 1 ? q + 1 : q - 1) * 10 + zahn % 10;
}

std::string ZeileGespiegelt(const std::string& zeile) {
  const std::size_t strich = zeile.rfind('|');
  std::set<int> zaehne;
  for (const int z : Zaehne(zeile.substr(strich + 1))) zaehne.insert(Gespiegelt(z));
  return zeile.substr(0, strich + 1) + ZahnText(zaehne);
}

// The veneer zone of the subsidy 6.9: 15 to 25 and 34 to 44.
bool ImVerblendbereich(int zahn) {
  const int q = zahn / 10;
  const int n = zahn % 10;
  return q <= 2 ? n <= 5 : n <= 4;
}

// A bridge of one quadrant, its codes from the mesial unit outwards: two
// anchors with one pontic, two anchors with two pontics, three anchors.
struct Form {
  std::vector<const char*> kuerzel;
};
const Form kFormen[] = {{{"k", "b", "k"}}, {{"k", "b", "b", "k"}}, {{"k", "b", "k", "b", "k"}}};

// The pontic codes a request may type; all of them are a pontic "b" to the
// engine.
const char* const kBrueckenglieder[] = {"b", "bw", "sb", "sbw", "ab"};

// The word at the bridge's first pontic: none; a veneer renewed in the lab,
// which takes the bridge off; a veneer renewed in the mouth.
const char* const kVerblendworte[] = {"", "ernvvl", "ernvvm"};

struct Fall {
  std::string anfrage;
  std::vector<std::string> soll;
};

// The case of a bridge of `form` in quadrant q from its tooth `erster`, with
// `glied` at the free end beyond it (`distal`: beyond its last unit), named
// with the bridge word or not, with `verblendung` at its first pontic; and
// the rows it earns, written from the bridge's anchors (`brueckenwort` sets
// the bridge again, veneered or adhesively: the rows are the same): 6.8 per anchor,
// 95a for two anchors and 95b for three, named with the free-end pontic when
// that goes with the bridge; a renewed veneer: 95c and, in the veneer zone,
// 6.9 at its pontic, and in the lab the provisional 19 for every unit the
// lab takes, the free-end pontic among them.
Fall FallBilden(const Form& form, int q, int erster, bool distal, const char* glied, bool benannt,
                const char* verblendung, const char* brueckenwort = "wdeb") {
  const int n = static_cast<int>(form.kuerzel.size());
  const int frei = distal ? erster + n : erster - 1;
  std::string befunde;
  std::string genannt;
  std::set<int> anker;
  std::set<int> einheiten;
  int erstesGlied = 0;
  for (int i = std::min(frei, erster); i <= std::max(frei, erster + n - 1); ++i) {
    const int zahn = q * 10 + i;
    const bool inBruecke = i != frei;
    const std::string kuerzel = inBruecke ? form.kuerzel[static_cast<std::size_t>(i - erster)] : glied;
    befunde += std::to_string(zahn) + " " + kuerzel + " ";
    if (inBruecke || benannt) genannt += (genannt.empty() ? "" : ",") + std::to_string(zahn);
    if (inBruecke) einheiten.insert(zahn);
    if (inBruecke && kuerzel == "k") anker.insert(zahn);
    if (inBruecke && kuerzel == "b" && erstesGlied == 0) erstesGlied = zahn;
  }
  const std::string wort = verblendung;
  std::string anfrage = befunde + genannt + " >" + brueckenwort;
  if (!wort.empty()) anfrage += " " + std::to_string(erstesGlied) + " >" + wort;
  anfrage += " @kzv";

  const int freiZahn = q * 10 + frei;
  const bool imLabor = wort == "ernvvl" || wort == "ernvol";
  std::set<int> bruecke = einheiten;
  if (benannt || imLabor) bruecke.insert(freiZahn);
  std::vector<std::string> soll;
  soll.push_back("Z 6.8|" + std::to_string(anker.size()) + "|" + ZahnText(anker));
  soll.push_back(std::string("B ") + (anker.size() > 2 ? "95b" : "95a") + "|1|" + ZahnText(bruecke));
  if (!wort.empty()) {
    soll.push_back("B 95c|1|" + std::to_string(erstesGlied));
    if (ImVerblendbereich(erstesGlied)) soll.push_back("Z 6.9|1|" + std::to_string(erstesGlied));
  }
  if (imLabor) {
    einheiten.insert(freiZahn);
    soll.push_back("B 19|" + std::to_string(einheiten.size()) + "|" + ZahnText(einheiten));
  }
  std::sort(soll.begin(), soll.end());
  return {anfrage, soll};
}

// Every pontic code beyond either end of every bridge form, at every place
// of the quadrant where the pontic is a permanent tooth, in all four
// quadrants, named with the bridge word and not, without a veneer word and
// with a veneer renewed in the lab or in the mouth; each case also against
// its mirror.
TEST_F(Freiendbrueckenglied, AnkerUndVerblendungBehaltenIhreZuschuesse) {
  int gefragt = 0;
  for (const Form& form : kFormen) {
    const int n = static_cast<int>(form.kuerzel.size());
    for (const bool distal : {true, false}) {
      // The places where the free-end pontic is a tooth 1..8 of the quadrant.
      const int von = distal ? 1 : 2;
      const int bis = distal ? 8 - n : 9 - n;
      for (int erster = von; erster <= bis; ++erster) {
        for (const char* glied : kBrueckenglieder) {
          for (const bool benannt : {false, true}) {
            for (const char* verblendung : kVerblendworte) {
              for (const int q : {1, 3}) {
                const Fall f = FallBilden(form, q, erster, distal, glied, benannt, verblendung);
                const Fall spiegel = FallBilden(form, q + 1, erster, distal, glied, benannt, verblendung);
                const std::vector<std::string> ist = Abrechnung(f.anfrage);
                const std::vector<std::string> istSpiegel = Abrechnung(spiegel.anfrage);
                EXPECT_EQ(ist, f.soll) << f.anfrage;
                EXPECT_EQ(istSpiegel, spiegel.soll) << spiegel.anfrage;
                std::vector<std::string> zurueck;
                for (const std::string& zeile : istSpiegel) zurueck.push_back(ZeileGespiegelt(zeile));
                std::sort(zurueck.begin(), zurueck.end());
                EXPECT_EQ(zurueck, ist) << f.anfrage << " / " << spiegel.anfrage;
                gefragt += 2;
              }
            }
          }
        }
      }
    }
  }
  // (5 + 5 + 4 + 4 + 3 + 3 places) x 5 codes x 2 x 3 words x 4 quadrants.
  EXPECT_EQ(gefragt, 24 * 5 * 2 * 3 * 4);
}

// The other words of the class on every bridge form at every place, named
// and not, in all four quadrants: the bridge set again with its veneers
// ("wdebvv", "wdebvo") or adhesively ("wdebad"), and a full veneer renewed
// in the lab ("ernvol") or in the mouth ("ernvom").
TEST_F(Freiendbrueckenglied, JedesWortDerBruecke) {
  struct Worte {
    const char* bruecke;
    const char* verblendung;
  };
  const Worte worte[] = {{"wdebvv", ""}, {"wdebvo", ""}, {"wdebad", ""}, {"wdeb", "ernvol"}, {"wdeb", "ernvom"}};
  int gefragt = 0;
  for (const Form& form : kFormen) {
    const int n = static_cast<int>(form.kuerzel.size());
    for (const bool distal : {true, false}) {
      for (int erster = distal ? 1 : 2; erster <= (distal ? 8 - n : 9 - n); ++erster) {
        for (const bool benannt : {false, true}) {
          for (const Worte& w : worte) {
            for (const int q : {1, 2, 3, 4}) {
              const Fall f = FallBilden(form, q, erster, distal, "b", benannt, w.verblendung, w.bruecke);
              EXPECT_EQ(Abrechnung(f.anfrage), f.soll) << f.anfrage;
              ++gefragt;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(gefragt, 24 * 2 * 5 * 4);
}

// The requests of the report, with the rows written out, and their mirrors.
TEST_F(Freiendbrueckenglied, FaelleDesBerichts) {
  const Fall faelle[] = {
      {"44 k 45 b 46 k 47 b 44,45,46,47 >wdeb @kzv", {"B 95a|1|44,45,46,47", "Z 6.8|2|44,46"}},
      {"34 k 35 b 36 k 37 b 34,35,36,37 >wdeb @kzv", {"B 95a|1|34,35,36,37", "Z 6.8|2|34,36"}},
      {"44 k 45 b 46 k 47 b 44,45,46 >wdeb @kzv", {"B 95a|1|44,45,46", "Z 6.8|2|44,46"}},
      {"44 k 45 b 46 k 47 b 44,45,46 >wdeb 45 >ernvvl @kzv",
       {"B 19|4|44,45,46,47", "B 95a|1|44,45,46,47", "B 95c|1|45", "Z 6.8|2|44,46"}},
      {"34 k 35 b 36 k 37 b 34,35,36 >wdeb 35 >ernvvl @kzv",
       {"B 19|4|34,35,36,37", "B 95a|1|34,35,36,37", "B 95c|1|35", "Z 6.8|2|34,36"}},
      // A free-end pontic on a bridge of three anchors joins it: one 95b.
      {"43 k 44 k 45 b 46 k 47 b 43,44,45,46,47 >wdeb @kzv", {"B 95b|1|43,44,45,46,47", "Z 6.8|3|43,44,46"}},
      {"33 k 34 k 35 b 36 k 37 b 33,34,35,36,37 >wdeb @kzv", {"B 95b|1|33,34,35,36,37", "Z 6.8|3|33,34,36"}},
      // A free-end bridge on two crowns side by side.
      {"45 k 46 k 47 b 45,46,47 >wdeb @kzv", {"B 95a|1|45,46,47", "Z 6.8|2|45,46"}},
      {"35 k 36 k 37 b 35,36,37 >wdeb @kzv", {"B 95a|1|35,36,37", "Z 6.8|2|35,36"}},
      // An adhesive bridge with one wing at a canine keeps its 6.8.1.
      {"13 ab 12 a 13,12 >wdebad @kzv", {"B 95a|1|12,13", "Z 6.8.1|1|12"}},
      {"23 ab 22 a 23,22 >wdebad @kzv", {"B 95a|1|22,23", "Z 6.8.1|1|22"}},
      // A crown bridge on one anchor earns no subsidy, wherever it stands.
      {"13 b 12 k 13,12 >wdeb @kzv", {"G 5100|1|12,13"}},
      {"23 b 22 k 23,22 >wdeb @kzv", {"G 5100|1|22,23"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Abrechnung(f.anfrage), f.soll) << f.anfrage;
}

}  // namespace
