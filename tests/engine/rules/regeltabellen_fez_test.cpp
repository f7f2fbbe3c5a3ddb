// Consistency of the compiled-in rule bases "fez" (the default basis of the
// main calculation) and "goz" (planning from the fee-schedule wish lists):
// every line has as many fields as its header, every rule names a condition
// the evaluator knows, every target resolves (to a rule of the base, a block
// group with lines, or a position whose number the foundation's catalogues
// know), every mode letter is one the quantity rules know, the rule chains
// end, and the elements cover the codes the construction analysis and the
// wish lists produce. A few typical rule walks of "fez" close the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/gebuehren.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/regelauswertung.h"
#include "engine/rules/regelbasis.h"
#include "platform/cp1252.h"
#include "platform/kollation.h"

namespace {

std::string Klein(std::string_view text) { return plattform::Klein(text); }

bool BeginntOhneFall(std::string_view text, std::string_view anfang) {
  return text.size() >= anfang.size() && plattform::GleichOhneFall(text.substr(0, anfang.size()), anfang);
}

// Column 0 (or the given column) of an embedded table, from its line 1 on.
std::set<std::string> Schluessel(std::string_view datei, int spalte = 0) {
  std::set<std::string> menge;
  const auto zeilen = EingebetteteDatei(datei);
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    std::string_view z = zeilen[i];
    for (int s = 0; s < spalte; ++s) z = z.substr(std::min(z.size(), z.find(',') + 1));
    menge.insert(Klein(z.substr(0, z.find(','))));
  }
  return menge;
}

// The catalogues a position id of a rule base may name.
struct Kataloge {
  std::set<std::string> material = Schluessel("engine/katalog/praxismaterial.csv");
  std::set<std::string> laborteile = Schluessel("engine/katalog/laborteile.csv");
  std::set<std::string> bel = Schluessel("engine/katalog/bel.csv");
  std::set<std::string> beb = Schluessel("engine/katalog/beb.csv", 1);
  std::set<std::string> gebuehren = Schluessel("engine/katalog/gebuehren.csv");
};

const Kataloge& Katalog() {
  static const Kataloge k;
  return k;
}

// BEMA numbers of part 1 that the bases name by their short codes (anaesthesia,
// special measures, crown removal); they are listed with the accompanying
// services, whose points the BEMA catalogue of the cost calculation gives.
const std::set<std::string> kBemaTeil1{"bmf", "ekr", "i-ze", "l1-ze"};

bool BemaBekannt(const std::string& nummer) {
  std::int32_t punkte = 0;
  if (kBemaTeil1.count(Klein(nummer)) != 0) return true;
  if (nummer.find('*') == std::string::npos) return BemaPunkte(nummer, punkte);
  // A placeholder the size letters or digits of the mode replace.
  for (const char* ersatz : {"a", "b", "c", "1", "2"}) {
    std::string n = nummer;
    n.replace(n.find('*'), 1, ersatz);
    if (BemaPunkte(n, punkte)) return true;
  }
  return false;
}

// One part of a position id (chained ids are split at "&").
bool PositionBekannt(std::string teil) {
  std::erase(teil, '?');
  if (const auto klammer = teil.find('['); klammer != std::string::npos) teil.erase(klammer);
  if (!teil.empty() && teil.back() == ')') teil.erase(teil.rfind('('));
  if (teil.size() <= 4) return false;
  const std::string praefix = Klein(teil.substr(0, 4));
  std::string rest = teil.substr(4);
  const Kataloge& k = Katalog();
  TGozZeile zeile;
  if (praefix == "goz_" || praefix == "goz+" || praefix == "go\xE4_") {
    if (const auto stern = rest.find('*'); stern != std::string::npos) rest.erase(stern);
    return GozPositionSuchen(rest, zeile) || GozZeileSuchen(praefix.substr(0, 3), rest, zeile);
  }
  if (praefix == "bem_") return BemaBekannt(rest);
  if (praefix == "bel_") {
    std::replace(rest.begin(), rest.end(), '^', ' ');
    return k.bel.count(Klein(rest)) != 0;
  }
  if (praefix == "beb_") return k.beb.count(Klein(rest)) != 0;
  if (praefix == "mat_") return k.material.count(Klein(rest)) != 0 || k.gebuehren.count(Klein(teil)) != 0;
  if (praefix == "lab_") return k.laborteile.count(Klein(rest)) != 0 || k.gebuehren.count(Klein(teil)) != 0;
  if (praefix == "fez_") {
    long double betrag = 0;
    return FestzuschussBetrag(rest, betrag);
  }
  if (praefix == "met_") {
    static const std::set<std::string> metalle{"goldguss", "goldverb", "teleguss", "televerb", "stift", "galvano"};
    return metalle.count(Klein(rest)) != 0;
  }
  if (praefix == "nem_") {
    static const std::set<std::string> nem{"glied", "stift", "tele"};
    return nem.count(Klein(rest)) != 0;
  }
  return false;
}

// The mode letters of the quantity rules; a mode may carry "*n" or "#", and a
// wish form "?" or "!" puts its letter second.
bool ModusBekannt(std::string_view modus) {
  static const std::string_view kBuchstaben =
      "FSfZLzn123456qY.p0seEHx<KDOUkdhrlGIMB=bjJw|PiAa8\xF6\xFCou#_-\xA7>gmvRcCTt";
  if (modus.empty()) return true;
  if (modus[0] == '?' || modus[0] == '!') {
    if (modus.size() == 1) return true;
    modus.remove_prefix(1);
  }
  if (kBuchstaben.find(modus[0]) == std::string_view::npos) return false;
  const std::string_view rest = modus.substr(1);
  if (rest.empty() || rest == "#") return true;
  return rest.size() > 1 && rest[0] == '*' && IstZiffernfolge(rest.substr(1));
}

bool BedingungBekannt(std::string_view bedingung) {
  for (const auto& eintrag : Bedingungstabelle()) {
    if ((eintrag.merkmale & kPraefix) != 0 ? BeginntOhneFall(bedingung, eintrag.name)
                                           : plattform::GleichOhneFall(bedingung, eintrag.name)) {
      return true;
    }
  }
  return false;
}

struct Basisfall {
  const char* name;
  int elementspalten;
};

class Regeltabellen : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    BasisLaden(GetParam(), basis);
    ASSERT_GT(basis.regeln.rowcount(), 1) << GetParam();
    for (int z = 1; z < basis.regeln.rowcount(); ++z) regeln.insert(Klein(basis.regeln.cells[0][z]));
    for (int z = 1; z < basis.bloecke.rowcount(); ++z) bloecke.insert(Klein(basis.bloecke.cells[0][z]));
  }
  void TearDown() override { MotorzustandZuruecksetzen(); }

  // An empty target yields nothing; rules and groups must exist in the base;
  // every other target is a position id, possibly chained with "&".
  std::string Fehler(const std::string& ziel) const {
    if (IstLeer(ziel)) return {};
    if (BeginntOhneFall(ziel, "reg") || ziel.rfind("MAX_", 0) == 0 || ziel.rfind("XAM_", 0) == 0) {
      std::string id = ziel;
      if (ziel.rfind("MAX_", 0) == 0 || ziel.rfind("XAM_", 0) == 0) id = "REG_" + ziel.substr(4);
      return regeln.count(Klein(id)) != 0 ? std::string() : "rule without rules row";
    }
    if (BeginntOhneFall(ziel, "gum_")) return bloecke.count(Klein(ziel)) != 0 ? std::string() : "group without lines";
    std::string rest = ziel;
    for (;;) {
      const auto und = rest.find('&');
      if (!PositionBekannt(rest.substr(0, und))) return "position unknown to the catalogues";
      if (und == std::string::npos) return {};
      rest.erase(0, und + 1);
    }
  }

  Tbasis basis;
  std::set<std::string> regeln;
  std::set<std::string> bloecke;
};

TEST_P(Regeltabellen, HeadersAndFieldCounts) {
  // The grids are loaded from the embedded lines; a line with fewer fields
  // would have thrown, so compare the raw lines with the header instead.
  const std::string stamm = "engine/regeln/" + Klein(GetParam());
  for (const auto& [datei, spalten] : std::vector<std::pair<std::string, std::size_t>>{
           {stamm + "_elemente.csv", 5}, {stamm + "_regeln.csv", 5}, {stamm + "_bloecke.csv", 7}}) {
    const auto zeilen = EingebetteteDatei(datei);
    ASSERT_FALSE(zeilen.empty()) << datei;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      Ttextfeld felder;
      KommaTextRohTeilen(zeilen[i], felder);
      EXPECT_EQ(felder.size(), spalten) << datei << " line " << i + 1 << ": " << plattform::Cp1252ZuUtf8(zeilen[i]);
    }
  }
  EXPECT_EQ(basis.elemente.colcount(), 5);
  EXPECT_EQ(basis.regeln.colcount(), 5);
  EXPECT_EQ(basis.bloecke.colcount(), 7);
}

TEST_P(Regeltabellen, EveryConditionIsKnown) {
  for (int z = 1; z < basis.regeln.rowcount(); ++z) {
    const std::string& id = basis.regeln.cells[0][z];
    EXPECT_TRUE(BeginntOhneFall(id, "reg_")) << id;
    EXPECT_TRUE(BedingungBekannt(basis.regeln.cells[1][z]))
        << id << ": " << plattform::Cp1252ZuUtf8(basis.regeln.cells[1][z]);
  }
}

TEST_P(Regeltabellen, EveryTargetResolves) {
  for (int z = 1; z < basis.regeln.rowcount(); ++z) {
    for (int spalte : {3, 4}) {
      const std::string& ziel = basis.regeln.cells[spalte][z];
      EXPECT_EQ(Fehler(ziel), "") << "rule " << basis.regeln.cells[0][z] << " -> " << plattform::Cp1252ZuUtf8(ziel);
    }
  }
  for (int z = 1; z < basis.bloecke.rowcount(); ++z) {
    const std::string& ziel = basis.bloecke.cells[4][z];
    EXPECT_EQ(Fehler(ziel), "") << "block " << plattform::Cp1252ZuUtf8(basis.bloecke.cells[0][z]) << " -> "
                                << plattform::Cp1252ZuUtf8(ziel);
  }
}

TEST_P(Regeltabellen, BlockLinesHaveKnownModesAndRanks) {
  for (int z = 1; z < basis.bloecke.rowcount(); ++z) {
    const std::string wo = plattform::Cp1252ZuUtf8(basis.bloecke.cells[0][z]) + " / " +
                           plattform::Cp1252ZuUtf8(basis.bloecke.cells[4][z]);
    EXPECT_TRUE(ModusBekannt(basis.bloecke.cells[3][z])) << wo << ": mode " << basis.bloecke.cells[3][z];
    const std::string& rang = basis.bloecke.cells[2][z];
    EXPECT_TRUE(rang.size() == 3 && IstZiffernfolge(rang)) << wo << ": Rang " << rang;
    EXPECT_TRUE(basis.bloecke.cells[6][z].empty()) << wo;
  }
}

// Every element bills through its blocks, except an existing denture with
// nothing planned at it ("X~Y"), which bills nothing.
TEST_P(Regeltabellen, EveryElementKuerzelHasBlocks) {
  for (int z = 1; z < basis.elemente.rowcount(); ++z) {
    const std::string& kuerzel = basis.elemente.cells[2][z];
    if (kuerzel == "*" || kuerzel == "X~Y") continue;
    EXPECT_EQ(bloecke.count(Klein(kuerzel)), 1u) << plattform::Cp1252ZuUtf8(basis.elemente.cells[0][z]) << " -> "
                                                 << plattform::Cp1252ZuUtf8(kuerzel);
  }
}

TEST_P(Regeltabellen, RuleChainsEndWithinFiveRules) {
  std::map<std::string, int> tiefe;  // -1 while on the walk
  std::function<int(const std::string&)> laufen = [&](const std::string& id) -> int {
    const std::string schl = Klein(id);
    if (regeln.count(schl) == 0) return 0;
    if (auto it = tiefe.find(schl); it != tiefe.end()) {
      EXPECT_NE(it->second, -1) << "cycle through " << id;
      return it->second < 0 ? 0 : it->second;
    }
    tiefe[schl] = -1;
    TRegelSatz satz;
    RegelZeileLesen(basis, id, satz);
    int tiefste = 0;
    for (const std::string& ziel : {satz.Wahr, satz.Falsch}) {
      if (BeginntOhneFall(ziel, "reg")) tiefste = std::max(tiefste, laufen(ziel));
    }
    return tiefe[schl] = tiefste + 1;
  };
  for (int z = 1; z < basis.regeln.rowcount(); ++z) {
    EXPECT_LE(laufen(basis.regeln.cells[0][z]), 5) << basis.regeln.cells[0][z];
  }
}

INSTANTIATE_TEST_SUITE_P(FezUndGoz, Regeltabellen, ::testing::Values("FEZ", "goz"));

// Construction codes the jaw construction analysis writes (standard care,
// class prefixes, fixed words, private plans, implants, build-ups) each have
// an element in "fez".
TEST(RegeltabelleFez, ElementsCoverTheConstructionCodes) {
  Tbasis fez;
  BasisLaden("fez", fez);
  const char* codes[] = {
      "K~K",    "KV~KV", "PK~PK", "B~B",    "BV~BV",  "E~E",    "T~T",   "TV~TV",  "R~R",   "H~H",   "A~H",
      "Z~H",    "G~H",   "~H",    "O~O",    "~O",     "~-",     "~=",    "~E",     "G~EE",  "A~EE",  "G~ED",
      "G~EMG",  "G~R",   "G~A",   "BV~AV2", "B~AV2",  "~BC",    "L~B",   "LA~B",   "LE~B",  "LB~B",  "LK~B",
      "LT~B",   "L~BP",  "L~AP",  "L~E",    "X~Y",    "X~E",    "Y~E",   "E~AP",   "KV~A",  "K~A",   "~A",
      "E~AV",   "E~AM",  "E~ABV", "E~ABM",  "BV~AV",  "BV~ABV", "wsg",   "wsk",    "G~wsa", "A~wsg", "A~wsk",
      "~wsg",   "~wsk",  "~wsa",  "G~K",    "G~KV",   "G~KM",   "G~PK",  "G~PKM",  "G~B",   "G~BV",  "G~BM",
      "G~T",    "G~TV",  "G~TM",  "A~K",    "A~KV",   "A~KM",   "A~PK",  "A~PKM",  "A~B",   "A~BV",  "A~BM",
      "A~E",    "A~T",   "A~TV",  "A~TM",   "A~R",    "~K",     "~KV",   "~KM",    "~PK",   "~PKM",  "~B",
      "~BV",    "~BM",   "~T",    "~TV",    "~TM",    "~R",     "Z~SK",  "Z~SKV",  "Z~SKM", "G~SK",  "G~SKV",
      "G~SKM",  "A~SK",  "A~SKV", "A~SKM",  "P~SK",   "P~SKV",  "P~SKM", "~SK",    "~SKV",  "~SKM",  "Z~ST",
      "G~ST",   "A~ST",  "A~STV", "A~STM",  "P~ST",   "~ST",    "Z~SR",  "G~SR",   "A~SR",  "P~SR",  "E~B",
      "G~E",    "BV~E"};
  for (const char* code : codes) {
    std::string label, kuerzel;
    ElementLesen(fez, code, label, kuerzel);
    EXPECT_FALSE(kuerzel.empty()) << code;
  }
}

// The treatment codes of the fee-schedule wish lists: root canals and the
// planning items of the implant and augmentation wishes.
TEST(RegeltabelleGoz, ElementsCoverTheWishListCodes) {
  Tbasis goz;
  BasisLaden("GOZ", goz);
  EXPECT_EQ(goz.name, "goz");
  std::string label, kuerzel;
  ElementLesen(goz, "WK1", label, kuerzel);
  EXPECT_EQ(plattform::Cp1252ZuUtf8(label), "Wurzelkanalaufbereitung (1 Kanal)");
  EXPECT_EQ(kuerzel, "WK1");
  EXPECT_EQ(ElementFunktion(goz, "WK1"), ' ');
  for (const char* code : {"WK1", "WK2", "WK3", "WK4", "WF1", "WF4", "impl+", "HAUT+", "HAUT-", "GRAN+", "NETZ+",
                           "LOCH+", "DREH+", "BLOK+", "BLOK-", "SPAN+", "SPAN-", "SILI+", "SILE+", "ROHR+"}) {
    ElementLesen(goz, code, label, kuerzel);
    EXPECT_FALSE(kuerzel.empty()) << code;
  }
}

TEST(RegeltabelleFez, FirstBlocksLineIsTheProvisionalGroup) {
  Tbasis fez;
  BasisLaden("FEZ", fez);
  ASSERT_GT(fez.bloecke.rowcount(), 1);
  EXPECT_EQ(fez.bloecke.cells[0][1], "gum_227");
  EXPECT_EQ(fez.bloecke.cells[1][1], "Pr\xE4paration");
  EXPECT_EQ(fez.bloecke.cells[2][1], "300");
  EXPECT_EQ(fez.bloecke.cells[3][1], "Z");
  EXPECT_EQ(fez.bloecke.cells[4][1], "reg_227c");
  EXPECT_EQ(fez.bloecke.cells[5][1], "");
  EXPECT_EQ(fez.bloecke.cells[6][1], "");
}

// Typical walks through the rules of "fez" for one tooth.
Tkiefer LeererKiefer() {
  Tkiefer kiefer;
  kiefer.plan = kiefer.wurz = kiefer.halt = kiefer.wbhzaehne = std::string(32, ' ');
  return kiefer;
}

struct Walk {
  const char* ziel;
  const char* zahn;
  bool privat;
  const char* befund;  // finding at the tooth
  char wurzel;         // root letter at the tooth
  const char* erwartet;
};

class RegelwegeFez : public ::testing::TestWithParam<Walk> {};

TEST_P(RegelwegeFez, FollowsTheChain) {
  MotorzustandZuruecksetzen();
  const Walk& w = GetParam();
  Tbasis fez;
  BasisLaden("FEZ", fez);
  Tkiefer kiefer = LeererKiefer();
  kiefer.privat = w.privat;
  const int position = ZahnZuPosition(TextZuZahl(w.zahn));
  ASSERT_GT(position, 0) << w.zahn;
  kiefer.befu[position] = w.befund;
  kiefer.wurz[static_cast<std::size_t>(position - 1)] = w.wurzel;
  std::string zahn = w.zahn;
  Tgitter gitter;
  EXPECT_EQ(RegelAuswerten(fez, zahn, w.ziel, "Pr\xE4paration", "Z", kiefer, gitter, false), w.erwartet)
      << w.ziel << " for " << w.zahn << (w.privat ? " (private)" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Typisch, RegelwegeFez,
    ::testing::Values(
        // Provisional crown: BEMA 19, with a cast post BEMA 21, private GOZ 227.
        Walk{"reg_227c", "16", false, "ww", ' ', "bem_19"}, Walk{"reg_227c", "16", false, "ww", 's', "bem_21"},
        Walk{"reg_227c", "16", true, "ww", ' ', "goz_227"},
        // Anaesthesia: a statutory crown in the upper jaw infiltrates, in the
        // lower jaw blocks the nerve; private work takes the GOZ groups.
        Walk{"reg_anae", "16", false, "ww", ' ', "gum_i-ze"}, Walk{"reg_anae", "36", false, "ww", ' ', "gum_l1-ze"},
        Walk{"reg_anae", "16", true, "ww", ' ', "gum_009"}, Walk{"reg_anae", "46", true, "ww", ' ', "gum_010"},
        // A single crown of the standard care (no bridge around it).
        Walk{"reg_20a", "16", false, "ww", ' ', "bem_20a"}, Walk{"reg_20c", "25", false, "ww", ' ', "bem_20c"},
        // Veneered crown: inside the veneering limits 20b, outside 20a.
        Walk{"reg_20b", "14", false, "ww", ' ', "bem_20b"}, Walk{"reg_20b", "17", false, "ww", ' ', "bem_20a"},
        // Crown removal only where the finding has a crown.
        Walk{"reg_akr", "16", false, "kw", ' ', "bem_ekr"}, Walk{"reg_akr", "16", true, "kw", ' ', "goz_229"},
        Walk{"reg_akr", "16", true, "ww", ' ', ""},
        // Post build-up of the standard care.
        Walk{"reg_18b", "24", false, "ww", ' ', "bem_18b"},
        // Aftercare: a private plan checks the occlusion (GOZ 404); a
        // statutory plan without replaced teeth bills nothing for it.
        Walk{"reg_kontrolle", "16", true, "ww", ' ', "goz_404"}, Walk{"reg_kontrolle", "16", false, "ww", ' ', ""},
        // Registration without a gothic-arch wish: the plain centric record.
        Walk{"reg_fal801", "16", true, "ww", ' ', "goz_801"}, Walk{"reg_fal802", "16", true, "ww", ' ', "goz_802"}));

}  // namespace
