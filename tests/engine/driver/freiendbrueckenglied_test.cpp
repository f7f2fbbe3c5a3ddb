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

// --- Free-end bridges on two or three crowns --------------------------------------

// A bridge of `kronen` crowns and one pontic in quadrant q over the teeth
// q`erster` to q`erster + kronen`; the pontic is the unit at `glied` (0: the
// unit nearest the midline). With the pontic at either end the bridge is a
// free-end bridge; its bounded twin has the pontic between two crowns.
struct Einheiten {
  int q;
  int erster;
  int kronen;
  int glied;
};

// Which units a request names with its word.
enum class Genannt { Alle, NurGlied, NurKronen };

// The words that renew a bridge's veneer: vestibular or full, in the mouth
// or in the lab, which takes the bridge off.
const char* const kErneuerungsworte[] = {"ernvvm", "ernvom", "ernvvl", "ernvol"};
// The words that set a bridge again.
const char* const kWiedereinsetzworte[] = {"wdeb", "wdebvv", "wdebvo", "wdebad"};
// The root posts, repaired with the veneers: made up, adhesive, cast.
const char* const kWurzelstiftworte[] = {"wustko", "wustad", "wustgo"};

// The case of the bridge `e` with `wort` at the units `genannt`, and the rows
// it earns, written from the bridge's units:
// - the bridge is its pontic and the unit on each side of it, or the two
//   units beside it where it stands at an end; a third crown stands beside
//   the bridge as a crown of its own;
// - setting the bridge again: 6.8 per named crown and 95a (95b for three
//   crowns) over the named units; named without its pontic or at one tooth
//   only, the request is refused with a message;
// - a root post at each named crown: 1.4 with 18a (1.5 with 18b for a cast
//   post) and 19; named at the pontic, the request is refused;
// - a renewed veneer: 95c per named unit of the bridge, 6.9 per named unit
//   in the veneer zone, 24b at the crown beside the bridge where named; in
//   the lab also 6.8 per anchor and at the named crown beside, 95a over the
//   bridge, 19 per unit the lab takes and 24a at the named crown beside.
Fall VerblendungsfallBilden(const Einheiten& e, const char* wort, Genannt genannt) {
  std::vector<int> zaehne;
  for (int i = 0; i <= e.kronen; ++i) zaehne.push_back(e.q * 10 + e.erster + i);
  const int glied = zaehne[static_cast<std::size_t>(e.glied)];
  std::set<int> bruecke = {glied};
  if (e.glied == 0) {
    bruecke.insert({zaehne[1], zaehne[2]});
  } else if (e.glied == e.kronen) {
    bruecke.insert({zaehne[zaehne.size() - 2], zaehne[zaehne.size() - 3]});
  } else {
    bruecke.insert({zaehne[static_cast<std::size_t>(e.glied - 1)], zaehne[static_cast<std::size_t>(e.glied + 1)]});
  }
  std::string befunde;
  std::string liste;
  std::set<int> benannt;
  for (const int z : zaehne) {
    befunde += std::to_string(z) + (z == glied ? " b " : " k ");
    const bool nennen = genannt == Genannt::Alle || (genannt == Genannt::NurGlied) == (z == glied);
    if (!nennen) continue;
    liste += (liste.empty() ? "" : ",") + std::to_string(z);
    benannt.insert(z);
  }
  const std::string w = wort;
  Fall f{befunde + liste + " >" + w + " @kzv", {}};

  if (w.starts_with("wdeb")) {
    if (!benannt.contains(glied) || benannt.size() == 1) {
      f.soll = {"Meldung"};
      return f;
    }
    std::set<int> kronen = benannt;
    kronen.erase(glied);
    f.soll.push_back("Z 6.8|" + std::to_string(kronen.size()) + "|" + ZahnText(kronen));
    f.soll.push_back(std::string("B ") + (kronen.size() > 2 ? "95b" : "95a") + "|1|" + ZahnText(benannt));
    std::sort(f.soll.begin(), f.soll.end());
    return f;
  }
  if (w.starts_with("wust")) {
    if (benannt.contains(glied)) {
      f.soll = {"Meldung"};
      return f;
    }
    const std::string anzahl = std::to_string(benannt.size()) + "|" + ZahnText(benannt);
    const bool gegossen = w == "wustgo";
    f.soll = {std::string("Z ") + (gegossen ? "1.5|" : "1.4|") + anzahl,
              std::string("B ") + (gegossen ? "18b|" : "18a|") + anzahl, "B 19|" + anzahl};
    std::sort(f.soll.begin(), f.soll.end());
    return f;
  }
  const bool imLabor = w.ends_with("l");
  std::set<int> daneben;
  for (const int z : benannt)
    if (!bruecke.contains(z)) daneben.insert(z);
  if (imLabor) {
    std::set<int> kronen = bruecke;
    kronen.erase(glied);
    kronen.insert(daneben.begin(), daneben.end());
    f.soll.push_back("Z 6.8|" + std::to_string(kronen.size()) + "|" + ZahnText(kronen));
    f.soll.push_back("B 95a|1|" + ZahnText(bruecke));
    std::set<int> abgenommen = bruecke;
    abgenommen.insert(daneben.begin(), daneben.end());
    f.soll.push_back("B 19|" + std::to_string(abgenommen.size()) + "|" + ZahnText(abgenommen));
    for (const int z : daneben) f.soll.push_back("B 24a|1|" + std::to_string(z));
  }
  for (const int z : daneben) f.soll.push_back("B 24b|1|" + std::to_string(z));
  std::set<int> verblendet;
  std::set<int> sichtbar;
  for (const int z : benannt) {
    if (bruecke.contains(z)) verblendet.insert(z);
    if (ImVerblendbereich(z)) sichtbar.insert(z);
  }
  f.soll.push_back("B 95c|" + std::to_string(verblendet.size()) + "|" + ZahnText(verblendet));
  if (!sichtbar.empty()) f.soll.push_back("Z 6.9|" + std::to_string(sichtbar.size()) + "|" + ZahnText(sichtbar));
  std::sort(f.soll.begin(), f.soll.end());
  return f;
}

// Every free-end bridge on two or three crowns, its pontic at either end, at
// every place of the quadrant, in all four quadrants, with every word that
// renews its veneer, repairs a root post or sets it again, naming all its
// units, only the pontic or only the crowns; beside each its bounded twin of
// the same units; each case also against its mirror.
TEST_F(Freiendbrueckenglied, FreiendbrueckeWieSchaltbruecke) {
  std::vector<const char*> worte(std::begin(kErneuerungsworte), std::end(kErneuerungsworte));
  worte.insert(worte.end(), std::begin(kWiedereinsetzworte), std::end(kWiedereinsetzworte));
  worte.insert(worte.end(), std::begin(kWurzelstiftworte), std::end(kWurzelstiftworte));
  int gefragt = 0;
  for (const int kronen : {2, 3}) {
    for (const bool distal : {true, false}) {
      // The pontic at the end away from the midline on the teeth 3..8, or
      // at the end toward it on the teeth 1..(8 - kronen).
      for (int erster = 1; erster + kronen <= 8; ++erster) {
        if (distal && erster + kronen < 3) continue;
        const int glied = distal ? kronen : 0;
        const int zwilling = distal ? kronen - 1 : 1;
        for (const char* wort : worte) {
          for (const Genannt genannt : {Genannt::Alle, Genannt::NurGlied, Genannt::NurKronen}) {
            for (const int q : {1, 3}) {
              for (const int g : {glied, zwilling}) {
                const Fall f = VerblendungsfallBilden({q, erster, kronen, g}, wort, genannt);
                const Fall spiegel = VerblendungsfallBilden({q + 1, erster, kronen, g}, wort, genannt);
                const std::vector<std::string> ist = Abrechnung(f.anfrage);
                const std::vector<std::string> istSpiegel = Abrechnung(spiegel.anfrage);
                EXPECT_EQ(ist, f.soll) << f.anfrage;
                EXPECT_EQ(istSpiegel, spiegel.soll) << spiegel.anfrage;
                std::vector<std::string> zurueck;
                for (const std::string& zeile : istSpiegel)
                  zurueck.push_back(zeile == "Meldung" ? zeile : ZeileGespiegelt(zeile));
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
  // ((6 + 5) places distal + (6 + 5) toward the midline) x 11 words x 3
  // namings x 2 quadrants and their mirrors x 2 (free end and twin).
  EXPECT_EQ(gefragt, 22 * 11 * 3 * 4 * 2);
}

// Free-end bridges at the jaw's end and elsewhere, each beside its bounded twin,
// with the rows written out.
TEST_F(Freiendbrueckenglied, FreiendbrueckenMitVerblendung) {
  const Fall faelle[] = {
      // Renewed in the mouth: 95c per unit, 6.9 in the veneer zone.
      {"15 k 16 k 17 b 15,16,17 >ernvvm @kzv", {"B 95c|3|15,16,17", "Z 6.9|1|15"}},
      {"15 k 16 b 17 k 15,16,17 >ernvvm @kzv", {"B 95c|3|15,16,17", "Z 6.9|1|15"}},
      {"25 k 26 k 27 b 25,26,27 >ernvvm @kzv", {"B 95c|3|25,26,27", "Z 6.9|1|25"}},
      {"25 k 26 b 27 k 25,26,27 >ernvvm @kzv", {"B 95c|3|25,26,27", "Z 6.9|1|25"}},
      {"26 k 27 k 28 b 28 >ernvom @kzv", {"B 95c|1|28"}},
      {"26 k 27 b 28 k 27 >ernvom @kzv", {"B 95c|1|27"}},
      {"35 k 36 k 37 b 35,36 >ernvom @kzv", {"B 95c|2|35,36"}},
      {"35 k 36 b 37 k 35,37 >ernvom @kzv", {"B 95c|2|35,37"}},
      // Renewed in the lab: the anchors' 6.8, 95a, 19 for every unit.
      {"45 k 46 k 47 b 45,46,47 >ernvvl @kzv",
       {"B 19|3|45,46,47", "B 95a|1|45,46,47", "B 95c|3|45,46,47", "Z 6.8|2|45,46"}},
      {"45 k 46 b 47 k 45,46,47 >ernvvl @kzv",
       {"B 19|3|45,46,47", "B 95a|1|45,46,47", "B 95c|3|45,46,47", "Z 6.8|2|45,47"}},
      {"35 k 36 k 37 b 35,36,37 >ernvvl @kzv",
       {"B 19|3|35,36,37", "B 95a|1|35,36,37", "B 95c|3|35,36,37", "Z 6.8|2|35,36"}},
      {"35 k 36 b 37 k 35,36,37 >ernvvl @kzv",
       {"B 19|3|35,36,37", "B 95a|1|35,36,37", "B 95c|3|35,36,37", "Z 6.8|2|35,37"}},
      // Named at the pontic only, the bridge keeps its anchor 45.
      {"45 k 46 k 47 b 47 >ernvvl @kzv", {"B 19|3|45,46,47", "B 95a|1|45,46,47", "B 95c|1|47", "Z 6.8|2|45,46"}},
      {"45 k 46 b 47 k 46 >ernvvl @kzv", {"B 19|3|45,46,47", "B 95a|1|45,46,47", "B 95c|1|46", "Z 6.8|2|45,47"}},
      // The pontic at the jaw's end.
      {"46 k 47 k 48 b 46,47,48 >ernvol @kzv",
       {"B 19|3|46,47,48", "B 95a|1|46,47,48", "B 95c|3|46,47,48", "Z 6.8|2|46,47"}},
      {"46 k 47 b 48 k 46,47,48 >ernvol @kzv",
       {"B 19|3|46,47,48", "B 95a|1|46,47,48", "B 95c|3|46,47,48", "Z 6.8|2|46,48"}},
      {"16 k 17 k 18 b 16,17,18 >ernvvl @kzv",
       {"B 19|3|16,17,18", "B 95a|1|16,17,18", "B 95c|3|16,17,18", "Z 6.8|2|16,17"}},
      // Three crowns: the crown beside the bridge is renewed as a crown.
      {"44 k 45 k 46 k 47 b 44,45,46,47 >ernvvl @kzv",
       {"B 19|4|44,45,46,47", "B 24a|1|44", "B 24b|1|44", "B 95a|1|45,46,47", "B 95c|3|45,46,47", "Z 6.8|3|44,45,46",
        "Z 6.9|1|44"}},
      {"44 k 45 k 46 b 47 k 44,45,46,47 >ernvvl @kzv",
       {"B 19|4|44,45,46,47", "B 24a|1|44", "B 24b|1|44", "B 95a|1|45,46,47", "B 95c|3|45,46,47", "Z 6.8|3|44,45,47",
        "Z 6.9|1|44"}},
      {"14 k 15 k 16 k 17 b 14,15,16,17 >ernvvm @kzv", {"B 24b|1|14", "B 95c|3|15,16,17", "Z 6.9|2|14,15"}},
      {"14 k 15 k 16 b 17 k 14,15,16,17 >ernvvm @kzv", {"B 24b|1|14", "B 95c|3|15,16,17", "Z 6.9|2|14,15"}},
      // A missing tooth at the jaw's end is no anchor.
      {"48 f 47 b 46 k 45 k 45,46,47 >ernvvl @kzv",
       {"B 19|3|45,46,47", "B 95a|1|45,46,47", "B 95c|3|45,46,47", "Z 6.8|2|45,46"}},
      // Root posts at the crowns.
      {"46 k 47 k 48 b 46,47 >wustko @kzv", {"B 18a|2|46,47", "B 19|2|46,47", "Z 1.4|2|46,47"}},
      {"46 k 47 b 48 k 46,48 >wustko @kzv", {"B 18a|2|46,48", "B 19|2|46,48", "Z 1.4|2|46,48"}},
      {"15 k 16 k 17 b 16 >wustgo @kzv", {"B 18b|1|16", "B 19|1|16", "Z 1.5|1|16"}},
      // Set again: as before.
      {"45 k 46 k 47 b 45,46,47 >wdeb @kzv", {"B 95a|1|45,46,47", "Z 6.8|2|45,46"}},
      {"44 k 45 k 46 k 47 b 44,45,46,47 >wdebvv @kzv", {"B 95b|1|44,45,46,47", "Z 6.8|3|44,45,46"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Abrechnung(f.anfrage), f.soll) << f.anfrage;
}

}  // namespace
