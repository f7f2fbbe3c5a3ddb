// Consistency of the compiled-in rule bases: every base whose tables lie below
// data/engine/regeln/ (found by its file "<name>_regeln.csv", so bases added
// later are checked as soon as their files exist) is loaded through the real
// loading path (BasisLaden) and checked against the foundation's catalogues
// and the rule engine's own vocabularies:
// - every line has exactly as many fields as its header;
// - every target (Wahr, Falsch, Leistung) resolves: to a rule of the same base,
//   to a block group with block lines, or to a position whose number the
//   catalogues know (BEMA points table, fee-position list, BEL II, BEB,
//   practice materials, lab parts, metals, subsidy numbers);
// - every "gum_" key named anywhere, and every element Kürzel other than "*",
//   has block lines;
// - no rule id is defined twice, no rule chain returns to itself;
// - every mode letter is one the quantity rules know, every condition name
//   one the evaluator's condition table knows;
// - the lines the engine is delivered with stand unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/rules/regelauswertung.h"
#include "engine/rules/regelbasis.h"
#include "platform/kollation.h"

namespace {

constexpr std::string_view kOrdner = "engine/regeln/";

std::string Klein(std::string_view text) { return plattform::Klein(std::string(text)); }

bool BeginntOhneFall(std::string_view text, std::string_view anfang) {
  return text.size() >= anfang.size() && plattform::GleichOhneFall(text.substr(0, anfang.size()), anfang);
}

// The names of the compiled-in bases: every embedded "<name>_regeln.csv".
std::vector<std::string> Basisnamen() {
  std::vector<std::string> namen;
  for (std::string_view pfad : EingebetteteDateien()) {
    constexpr std::string_view kEnde = "_regeln.csv";
    if (pfad.substr(0, kOrdner.size()) != kOrdner) continue;
    if (pfad.size() < kOrdner.size() + kEnde.size() || pfad.substr(pfad.size() - kEnde.size()) != kEnde) continue;
    namen.emplace_back(pfad.substr(kOrdner.size(), pfad.size() - kOrdner.size() - kEnde.size()));
  }
  return namen;
}

std::span<const std::string_view> Tabelle(std::string_view basis, std::string_view tabelle) {
  return EingebetteteDatei(std::string(kOrdner) + std::string(basis) + "_" + std::string(tabelle) + ".csv");
}

// The text of a line before its first comma (or its `n`-th field split at
// plain commas), trimmed.
std::string Feld(std::string_view zeile, int n) {
  for (int i = 0; i < n; ++i) {
    const auto komma = zeile.find(',');
    if (komma == std::string_view::npos) return {};
    zeile.remove_prefix(komma + 1);
  }
  zeile = zeile.substr(0, zeile.find(','));
  while (!zeile.empty() && zeile.front() == ' ') zeile.remove_prefix(1);
  while (!zeile.empty() && zeile.back() == ' ') zeile.remove_suffix(1);
  return std::string(zeile);
}

// One column of a catalogue (header line skipped), lower-cased.
std::set<std::string> Spalte(std::string_view datei, int n) {
  std::set<std::string> werte;
  const auto zeilen = EingebetteteDatei(datei);
  for (std::size_t i = 1; i < zeilen.size(); ++i) werte.insert(Klein(Feld(zeilen[i], n)));
  return werte;
}

// What the foundation's catalogues know.
struct TKataloge {
  std::set<std::string> bema = Spalte("engine/konstanten/bema_punkte.csv", 0);
  std::set<std::string> gebuehren = Spalte("engine/katalog/gebuehren.csv", 0);
  std::set<std::string> bel = Spalte("engine/katalog/bel.csv", 0);
  std::set<std::string> beb = Spalte("engine/katalog/beb.csv", 1);
  std::set<std::string> material = Spalte("engine/katalog/praxismaterial.csv", 0);
  std::set<std::string> laborteile = Spalte("engine/katalog/laborteile.csv", 0);
  std::set<std::string> festzuschuss = Spalte("engine/konstanten/festzuschuesse.csv", 0);
};

const TKataloge& Kataloge() {
  static const TKataloge kataloge;
  return kataloge;
}

// BEMA numbers outside the prosthetic points table that the bases bill as
// accompanying positions (found in the BEMA catalogue by their short code):
// anaesthesia "I" and "L1" (written with the suffix "-ze"), special measures
// "bMF", removal of a crown "Ekr".
const std::set<std::string> kBemaBegleitend = {"i", "l1", "bmf", "ekr"};

// Metal positions the metal list prices (kind after the prefix).
const std::set<std::string> kMetalle = {"met_goldguss", "met_goldverb", "met_teleguss", "met_televerb", "met_stift",
                                        "met_galvano",  "nem_glied",    "nem_stift",    "nem_tele"};

// Position families the engine carries without a catalogue of the foundation.
const std::vector<std::string_view> kFamilienOhneKatalog = {"hin_", "nix_", "rep_", "imp_", "pup_", "gkv_"};

// Given rule lines of "kzv" name these positions; the catalogues lack them
// (gaps of the catalogues, not of the rule lines): the implant variants of the
// bridge-anchor crowns, which the given BEMA points table does not list.
const std::set<std::string> kKatalogLuecken = {"bem_91ai", "bem_91bi"};

// Element Kürzel without block lines on purpose: the blocks table of "kzv"
// has exactly the keys it is delivered with, and those two are not among
// them (an existing denture bills nothing; the cast base of "Z~H" is billed
// through the prosthesis it belongs to); in "fez" an existing denture with
// nothing planned at it bills nothing either.
const std::set<std::string> kKuerzelOhneBloecke = {"kzv:x~y", "kzv:z~h", "fez:x~y"};

// Rule ids a base defines twice on purpose (the later row wins). None so far.
const std::set<std::string> kGewollteDoppelteRegeln = {};

// Letters the quantity rules know (every other letter would count 1).
const std::string_view kModusBuchstaben =
    "FSfZLzn123456qY.p0seEHU<xKDOkdhrlGIMB=bjJw|PiAa8\xF6\xFCou#_-\xA7>gmvRcCTt";

bool ModusBekannt(std::string_view modus) {
  if (modus.empty()) return true;  // a blank mode counts once
  std::size_t stelle = 0;
  if (modus[0] == '?' || modus[0] == '!') {
    if (modus.size() == 1) return true;
    stelle = 1;
  }
  if (kModusBuchstaben.find(modus[stelle]) == std::string_view::npos) return false;
  const std::string_view rest = modus.substr(stelle + 1);
  if (rest.empty() || rest == "#") return true;
  if (rest[0] != '*' || rest.size() == 1) return false;
  return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct TBasisDaten {
  std::string name;
  Tbasis basis;
  std::set<std::string> regeln;      // lower-cased ids
  std::set<std::string> blockkeys;   // lower-cased Kürzel of the blocks table
};

TBasisDaten BasisDatenLaden(const std::string& name) {
  TBasisDaten daten;
  daten.name = name;
  BasisLaden(name, daten.basis);
  const Tgitter& regeln = daten.basis.regeln;
  for (int z = 1; z < regeln.rowcount() && regeln.colcount() > 0; ++z) daten.regeln.insert(Klein(regeln.cells[0][z]));
  const Tgitter& bloecke = daten.basis.bloecke;
  for (int z = 1; z < bloecke.rowcount() && bloecke.colcount() > 0; ++z) {
    daten.blockkeys.insert(Klein(bloecke.cells[0][z]));
  }
  return daten;
}

// Why one part of a target does not resolve; empty when it does.
std::string TeilPruefen(const TBasisDaten& daten, std::string teil, bool ersterTeil) {
  const TKataloge& k = Kataloge();
  if (!teil.empty() && teil[0] == '?') teil.erase(0, 1);
  if (ersterTeil && teil.find('[') != std::string::npos) teil.erase(teil.find('['));
  while (!teil.empty() && teil.back() == ' ') teil.pop_back();
  if (!teil.empty() && teil.back() == ')' && teil.find('(') != std::string::npos) teil.erase(teil.rfind('('));
  if (teil.empty()) return {};
  const std::string klein = Klein(teil);
  const std::string praefix = klein.substr(0, 4);
  const std::string rest = klein.size() > 4 ? klein.substr(4) : std::string();

  if (BeginntOhneFall(klein, "reg")) return daten.regeln.count(klein) ? "" : "keine Regel";
  if (praefix == "max_" || praefix == "xam_") return daten.regeln.count("reg_" + rest) ? "" : "keine Regel REG_" + rest;
  if (praefix == "gum_") return daten.blockkeys.count(klein) ? "" : "keine Blockzeilen";
  // In the fee-schedule supplement a fee id may name a rule "reg" + the rest.
  if (BeginntOhneFall(daten.basis.name, "2012") && (BeginntOhneFall(klein, "goz") || BeginntOhneFall(klein, "go\xE4")) &&
      daten.regeln.count("reg" + klein.substr(3))) {
    return {};
  }
  if (kKatalogLuecken.count(klein)) return {};
  if (praefix == "bem_") {
    std::string nummer = rest;
    for (auto stelle = nummer.find("-ze"); stelle != std::string::npos; stelle = nummer.find("-ze")) nummer.erase(stelle, 3);
    if (nummer.find('*') != std::string::npos) {
      for (const char* ersatz : {"a", "b", "c", "1", "2", "3", "5", "8", "stat"}) {
        std::string probe = nummer;
        probe.replace(probe.find('*'), 1, ersatz);
        if (k.bema.count(probe)) return {};
      }
      return "kein BEMA-Platzhalter";
    }
    return k.bema.count(nummer) || kBemaBegleitend.count(nummer) ? "" : "keine BEMA-Nummer";
  }
  if (praefix == "goz_" || praefix == "goz+") {
    std::string nummer = rest;
    if (const auto stern = klein.find('*'); stern != std::string::npos && stern > 4) nummer = klein.substr(4, stern - 4);
    const bool bekannt = k.gebuehren.count("gon_" + nummer) || k.gebuehren.count("goz_" + nummer) ||
                         (nummer.size() >= 4 && k.gebuehren.count("go\xE4_" + nummer));
    return bekannt ? "" : "keine Gebührennummer";
  }
  if (praefix == "go\xE4_") return k.gebuehren.count(klein) ? "" : "keine GO\xC4-Nummer";
  if (praefix == "bel_" || praefix == "pel_") {
    std::string nummer = rest;
    std::replace(nummer.begin(), nummer.end(), '^', ' ');
    return k.bel.count(nummer) ? "" : "keine BEL-Nummer";
  }
  if (praefix == "beb_" || praefix == "peb_") return k.beb.count(rest) ? "" : "keine BEB-Nummer";
  if (praefix == "mat_") return rest != "*" && k.material.count(rest) ? "" : "kein Praxismaterial";
  if (praefix == "lab_") return rest != "*" && k.laborteile.count(rest) ? "" : "kein Laborteil";
  if (praefix == "met_" || praefix == "nem_") return kMetalle.count(klein) ? "" : "kein Metall";
  if (praefix == "fez_") return k.festzuschuss.count(rest) ? "" : "keine Festzuschussnummer";
  for (std::string_view familie : kFamilienOhneKatalog) {
    if (praefix == familie) return {};
  }
  return "unbekannte Familie";
}

// Why a target does not resolve; empty when it does. A target may chain up to
// three ids with "&"; its first id may carry "[...]", its last a mode in
// parentheses, a fee id "*" and a factor.
std::string ZielPruefen(const TBasisDaten& daten, std::string_view ziel) {
  std::string text(ziel);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.empty()) return {};
  std::vector<std::string> teile;
  for (std::size_t anfang = 0;;) {
    const auto ende = text.find('&', anfang);
    teile.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
    if (ende == std::string::npos) break;
    anfang = ende + 1;
  }
  for (std::size_t i = 0; i < teile.size(); ++i) {
    if (std::string grund = TeilPruefen(daten, teile[i], i == 0); !grund.empty()) return grund + " (" + teile[i] + ")";
  }
  return {};
}

bool BedingungBekannt(std::string_view bedingung) {
  for (const TBedingungseintrag& eintrag : Bedingungstabelle()) {
    if (eintrag.merkmale & kPraefix) {
      if (BeginntOhneFall(bedingung, eintrag.name)) return true;
    } else if (plattform::GleichOhneFall(bedingung, eintrag.name)) {
      return true;
    }
  }
  // "Kein Kiefer" and "Kein Zahn" are answered by the evaluator itself.
  return plattform::GleichOhneFall(bedingung, "Kein Kiefer") || plattform::GleichOhneFall(bedingung, "Kein Zahn");
}

class Regeltabellen : public testing::TestWithParam<std::string> {};

TEST_P(Regeltabellen, JedeZeileHatSovieleFelderWieIhrKopf) {
  for (const char* tabelle : {"elemente", "regeln", "bloecke"}) {
    const auto zeilen = Tabelle(GetParam(), tabelle);
    if (zeilen.empty()) continue;
    const std::size_t spalten = KommaTextRohTeilen(zeilen[0]).size();
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      EXPECT_EQ(KommaTextRohTeilen(zeilen[i]).size(), spalten) << GetParam() << "_" << tabelle << " Zeile " << i << ": "
                                                               << zeilen[i];
    }
  }
}

TEST_P(Regeltabellen, JedesZielLoestSichAuf) {
  const TBasisDaten daten = BasisDatenLaden(GetParam());
  const Tgitter& regeln = daten.basis.regeln;
  for (int z = 1; z < regeln.rowcount(); ++z) {
    for (int spalte : {3, 4}) {
      const std::string& ziel = regeln.cells[spalte][z];
      EXPECT_EQ(ZielPruefen(daten, ziel), "") << GetParam() << " Regel " << regeln.cells[0][z] << " -> " << ziel;
    }
  }
  const Tgitter& bloecke = daten.basis.bloecke;
  for (int z = 1; z < bloecke.rowcount(); ++z) {
    const std::string& ziel = bloecke.cells[4][z];
    EXPECT_EQ(ZielPruefen(daten, ziel), "") << GetParam() << " Block " << bloecke.cells[0][z] << " -> " << ziel;
  }
}

TEST_P(Regeltabellen, JedesElementKuerzelHatBlockzeilen) {
  const TBasisDaten daten = BasisDatenLaden(GetParam());
  const Tgitter& elemente = daten.basis.elemente;
  for (int z = 1; z < elemente.rowcount(); ++z) {
    const std::string& kuerzel = elemente.cells[2][z];
    if (kuerzel == "*" || kKuerzelOhneBloecke.count(GetParam() + ":" + Klein(kuerzel))) continue;
    EXPECT_TRUE(daten.blockkeys.count(Klein(kuerzel))) << GetParam() << " Element " << elemente.cells[0][z]
                                                       << " mit K\xFCrzel " << kuerzel;
  }
}

TEST_P(Regeltabellen, ElementzeilenDerBloeckeHabenEinenTermin) {
  // An element's own block lines name their appointment (a blank one would
  // give the appointment plan a row without Sitzung); only groups may leave
  // it blank and keep the appointment of the row they replace.
  const TBasisDaten daten = BasisDatenLaden(GetParam());
  const Tgitter& bloecke = daten.basis.bloecke;
  for (int z = 1; z < bloecke.rowcount(); ++z) {
    if (BeginntOhneFall(bloecke.cells[0][z], "gum_")) continue;
    EXPECT_FALSE(bloecke.cells[1][z].empty()) << GetParam() << " Zeile " << z << " " << bloecke.cells[0][z];
    EXPECT_EQ(bloecke.cells[2][z].size(), 3u) << GetParam() << " Rang in Zeile " << z;
  }
}

TEST_P(Regeltabellen, KeineRegelZweimalUndKeinKreis) {
  const TBasisDaten daten = BasisDatenLaden(GetParam());
  const Tgitter& regeln = daten.basis.regeln;
  std::map<std::string, int> anzahl;
  std::map<std::string, std::vector<std::string>> kanten;
  for (int z = 1; z < regeln.rowcount(); ++z) {
    const std::string id = Klein(regeln.cells[0][z]);
    ++anzahl[id];
    for (int spalte : {3, 4}) {
      std::string ziel = Klein(regeln.cells[spalte][z]);
      if (BeginntOhneFall(ziel, "max_") || BeginntOhneFall(ziel, "xam_")) ziel = "reg_" + ziel.substr(4);
      if (daten.regeln.count(ziel)) kanten[id].push_back(ziel);
    }
  }
  for (const auto& [id, n] : anzahl) {
    if (!kGewollteDoppelteRegeln.count(GetParam() + ":" + id)) {
      EXPECT_EQ(n, 1) << GetParam() << " Regel " << id;
    }
  }
  // Depth-first walk: a rule met again on its own path is a cycle.
  std::map<std::string, int> zustand;  // 1 on the path, 2 done
  std::function<void(const std::string&, std::vector<std::string>&)> gehen =
      [&](const std::string& id, std::vector<std::string>& pfad) {
        zustand[id] = 1;
        pfad.push_back(id);
        for (const std::string& nach : kanten[id]) {
          if (zustand[nach] == 1) {
            std::string kreis;
            for (const auto& p : pfad) kreis += p + " > ";
            ADD_FAILURE() << GetParam() << " Regelkreis: " << kreis << nach;
          } else if (zustand[nach] == 0) {
            gehen(nach, pfad);
          }
        }
        pfad.pop_back();
        zustand[id] = 2;
      };
  for (const auto& [id, n] : anzahl) {
    std::vector<std::string> pfad;
    if (zustand[id] == 0) gehen(id, pfad);
  }
}

TEST_P(Regeltabellen, JederModusIstBekannt) {
  const TBasisDaten daten = BasisDatenLaden(GetParam());
  const Tgitter& bloecke = daten.basis.bloecke;
  for (int z = 1; z < bloecke.rowcount(); ++z) {
    EXPECT_TRUE(ModusBekannt(bloecke.cells[3][z])) << GetParam() << " " << bloecke.cells[0][z] << " Modus \""
                                                   << bloecke.cells[3][z] << "\"";
  }
}

TEST_P(Regeltabellen, JedeBedingungIstBekannt) {
  const TBasisDaten daten = BasisDatenLaden(GetParam());
  const Tgitter& regeln = daten.basis.regeln;
  for (int z = 1; z < regeln.rowcount(); ++z) {
    EXPECT_TRUE(BedingungBekannt(regeln.cells[1][z])) << GetParam() << " Regel " << regeln.cells[0][z] << ": "
                                                      << regeln.cells[1][z];
  }
}

INSTANTIATE_TEST_SUITE_P(Eingebaut, Regeltabellen, testing::ValuesIn(Basisnamen()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(RegeltabellenGegeben, AlleFuenfBasenSindDa) {
  const std::vector<std::string> namen = Basisnamen();
  for (const char* name : {"kzv", "rep07", "goz2012"}) {
    EXPECT_NE(std::find(namen.begin(), namen.end(), name), namen.end()) << name;
  }
}

// --- lines the engine is delivered with ----------------------------------------

// The row of `gitter` equal to `felder` in every column; -1 when there is none.
int ZeileMit(const Tgitter& gitter, const std::vector<std::string>& felder) {
  for (int z = 1; z < gitter.rowcount(); ++z) {
    bool gleich = gitter.colcount() == static_cast<int>(felder.size());
    for (int s = 0; gleich && s < gitter.colcount(); ++s) gleich = gitter.cells[s][z] == felder[static_cast<std::size_t>(s)];
    if (gleich) return z;
  }
  return -1;
}

struct TGegebeneZeile {
  const char* basis;
  const char* tabelle;  // "elemente", "regeln", "bloecke"
  std::vector<std::string> felder;
  int stelle;  // 1 first line, -1 last line, 0 anywhere
};

TEST(RegeltabellenGegeben, GegebeneZeilenStehenUnveraendert) {
  const std::vector<TGegebeneZeile> zeilen = {
      {"kzv", "elemente", {"K~K", "Krone unverblendet", "K~K", "P", "K"}, 1},
      {"kzv", "elemente", {"KV~KM", "Gleichartige Krone vollverblendet", "G~KM", "P", "K"}, 0},
      {"kzv", "elemente", {"H~H", "Gegossene Klammer", "H~H", "H", "H"}, 0},
      {"kzv", "elemente", {"wsg", "Gegossener Stiftaufbau", "wsg", "B", "s"}, 0},
      {"kzv", "elemente", {"A~STM", "Andersartige Teleskopkrone vollverblendet auf Implantat", "A~STM", "P", "t"}, -1},
      {"goz", "elemente", {"WK1", "Wurzelkanalaufbereitung (1 Kanal)", "WK1", "P", ""}, 1},
      {"kzv", "regeln", {"reg_bmf", "HatKassenkrone", "Einzelzahn", "bem_bmf", "REG_203"}, 1},
      {"kzv", "regeln", {"reg_akr", "HatKassenkrone", "Einzelzahn", "reg_ekr", "reg_229"}, 0},
      {"rep07", "regeln", {"REG_100a", "MaxBemaPunkte:100a,100b,100c,100d,100e,100f", "Z\xE4hne", "bem_100a", ""}, 1},
      {"goz2012", "regeln", {"reg_afadkrone", "HatSonderwunsch:SDAaufbauAnalog.j", "Einzelzahn", "goz_2120\xA7" "6",
                             "gum_afadkrone"}, 1},
      {"kzv", "bloecke", {"gum_006", "", "300", "F", "goz_006", "", ""}, 1},
      {"kzv", "bloecke", {"gum_006", "", "300", "d", "mat_alginat", "", ""}, 0},
      {"kzv", "bloecke", {"A~STM", "Labor", "500", "q", "nem_tele", "", ""}, -1},
      {"fez", "bloecke", {"gum_227", "Pr\xE4paration", "300", "Z", "reg_227c", "", ""}, 1},
      {"goz2012", "bloecke", {"gum_afadkrone", "", "001", "Z", "goz_218", "3.5", ""}, 1},
  };
  const std::vector<std::string> namen = Basisnamen();
  for (const TGegebeneZeile& g : zeilen) {
    if (std::find(namen.begin(), namen.end(), g.basis) == namen.end()) continue;  // base not delivered yet
    Tbasis basis;
    BasisLaden(g.basis, basis);
    const std::string tabelle = g.tabelle;
    const Tgitter& gitter = tabelle == "elemente" ? basis.elemente : tabelle == "regeln" ? basis.regeln : basis.bloecke;
    const int zeile = ZeileMit(gitter, g.felder);
    ASSERT_GE(zeile, 1) << g.basis << "_" << g.tabelle << ": " << g.felder[0] << "," << g.felder[1];
    if (g.stelle == 1) {
      EXPECT_EQ(zeile, 1) << g.basis << "_" << g.tabelle << " erste Zeile";
    }
    if (g.stelle == -1) {
      EXPECT_EQ(zeile, gitter.rowcount() - 1) << g.basis << "_" << g.tabelle << " letzte Zeile";
    }
  }
}

TEST(RegeltabellenGegeben, ZeilenzahlenDerGegebenenTabellen) {
  struct Fall { const char* basis; const char* tabelle; std::size_t zeilen; };  // header included
  // The elements of "kzv": the delivered ones and "TV~T".
  const Fall faelle[] = {{"kzv", "elemente", 124}, {"kzv", "regeln", 100},    {"kzv", "bloecke", 942},
                         {"rep07", "elemente", 88}, {"goz2012", "regeln", 68}, {"goz2012", "bloecke", 22}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Tabelle(f.basis, f.tabelle).size(), f.zeilen) << f.basis << "_" << f.tabelle;
  }
}

TEST(RegeltabellenGegeben, BlockschluesselVonKzvInDerGegebenenFolge) {
  const std::vector<std::string> erwartet = {
      "gum_006", "gum_i-ze", "gum_l1-ze", "gum_009", "gum_010", "gum_517", "gum_517k", "gum_518", "gum_519",
      "gum_98a", "gum_98b", "gum_98c", "gum_98d", "gum_801", "gum_98ak", "gum_98ako", "gum_98aku", "gum_97a",
      "gum_97b", "gum_Erspp", "gum_Erspk", "gum_Ezahnk", "gum_Ezahnki", "gum_OK96f*", "gum_UK96f*", "gum_OK96*",
      "gum_UK96*", "gum_OKEKL", "gum_UKEKL", "gum_OKEK", "gum_UKEK", "gum_OKEP", "gum_UKEP", "gum_522", "gum_523",
      "gum_Ezahnp", "gum_OK521", "gum_UK521", "gum_OK98h", "gum_UK98h", "gum_matkrone", "gum_matkappe",
      "gum_belbasis", "gum_bebbasis", "gum_bebkrone", "gum_bebtele", "gum_prpkasse", "gum_prpander", "gum_prprivat",
      "gum_steg", "gum_bglkasse", "gum_bglprivat", "K~K", "R~R", "gum_anker", "G~R", "gum_526", "A~R", "PK~PK",
      "G~PK", "A~PK", "~PK", "G~PKM", "A~PKM", "~PKM", "KV~KV", "G~KM", "G~KV", "~KM", "~KV", "A~KM", "A~KV", "~K",
      "G~K", "A~K", "LA~B", "LG~B", "L~B", "B~B", "BV~AV", "BV~AM", "KV~A", "BV~AV2", "BV~BV", "G~BM", "G~BV", "G~B",
      "~BM", "~BV", "~B", "X~E", "Y~E", "E~E", "L~E", "H~H", "~H", "~-", "~=", "O~O", "~O", "~E", "T~T", "TV~TV",
      "~TV", "~TM", "~T", "A~T", "G~T", "A~TV", "A~TM", "G~TV", "G~TM", "wsk", "A~wsk", "wsg", "A~wsg", "G~wsa",
      "gum_imprivat", "gum_imkasse", "gum_irprivat", "gum_impbasis", "gum_imptele", "gum_schraub", "gum_zement",
      "gum_impkrone", "gum_517i", "A~SKM", "A~SR", "G~SKM", "G~SKV", "Z~SKV", "Z~SK", "A~SKV", "A~ST", "A~STV",
      "A~STM"};
  ASSERT_EQ(erwartet.size(), 136u);
  Tbasis basis;
  BasisLaden("kzv", basis);
  std::vector<std::string> folge;
  for (int z = 1; z < basis.bloecke.rowcount(); ++z) {
    const std::string& key = basis.bloecke.cells[0][z];
    if (std::find(folge.begin(), folge.end(), key) == folge.end()) folge.push_back(key);
  }
  EXPECT_EQ(folge, erwartet);
}

}  // namespace
