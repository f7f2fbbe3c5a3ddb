#include "engine/rules/regelbasis.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/foundation/daten.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/regeldb.h"
#include "platform/hostordner.h"
#include "platform/kollation.h"

namespace {

// Column indices of the three tables.
constexpr int kElementSymbol = 0;
constexpr int kElementLabel = 1;
constexpr int kElementKuerzel = 2;
constexpr int kElementFunktion = 4;
constexpr int kRegelId = 0;
constexpr int kBlockKuerzel = 0;
constexpr int kBlockSitzung = 1;
constexpr int kBlockRang = 2;
constexpr int kBlockModus = 3;
constexpr int kBlockLeistung = 4;
constexpr int kBlockMult = 5;
constexpr int kBlockGrund = 6;

// A compiled-in base: its name and the data files of its tables below data/
// (an absent file gives an empty grid).
struct EingebauteBasis {
  std::string_view name;
  std::string_view elemente;  // empty: the base has no elements table
  std::string_view regeln;
  std::string_view bloecke;
  std::string_view basisname;  // the name the loaded base carries
};

constexpr std::array<EingebauteBasis, 5> kEingebauteBasen{{
    {"kzv", "engine/regeln/kzv_elemente.csv", "engine/regeln/kzv_regeln.csv", "engine/regeln/kzv_bloecke.csv",
     "kzv"},
    {"fez", "engine/regeln/fez_elemente.csv", "engine/regeln/fez_regeln.csv", "engine/regeln/fez_bloecke.csv",
     "fez"},
    {"rep07", "engine/regeln/rep07_elemente.csv", "engine/regeln/rep07_regeln.csv",
     "engine/regeln/rep07_bloecke.csv", "rep07"},
    {"goz", "engine/regeln/goz_elemente.csv", "engine/regeln/goz_regeln.csv", "engine/regeln/goz_bloecke.csv",
     "goz"},
    {"goz2012", "", "engine/regeln/goz2012_regeln.csv", "engine/regeln/goz2012_bloecke.csv", "2012"},
}};

bool HatSpalte(const Tgitter& gitter, int spalte) { return gitter.colcount() > spalte; }

// The last row from 1 on whose `spalte` equals `schluessel` without regard to
// case; -1 when there is none. The grid's index finds all such rows in table
// order.
int LetzteZeileMit(const Tgitter& gitter, int spalte, std::string_view schluessel) {
  const auto zeilen = gitter.ZeilenMit(spalte, schluessel);
  return zeilen.empty() ? -1 : zeilen.back();
}

// Letters, digits, "_", "-" and "." (umlauts and "ß" count as letters).
bool ZeichenImNamenErlaubt(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) return true;
  if (c == '_' || c == '-' || c == '.') return true;
  switch (b) {
    case 0xE4: case 0xF6: case 0xFC: case 0xC4: case 0xD6: case 0xDC: case 0xDF:
      return true;
    default:
      return false;
  }
}

void TabelleLaden(Tgitter& gitter, std::string_view datei) {
  if (datei.empty()) return;
  gitter.LoadFromConst(EingebetteteDatei(datei), datei);
}

// The compiled-in base that `name` selects (without regard to case); null
// for any other name. Names with "." or other characters never match.
const EingebauteBasis* EingebauteBasisZu(std::string_view name) {
  for (const auto& eingebaut : kEingebauteBasen) {
    if (plattform::GleichOhneFall(name, eingebaut.name)) return &eingebaut;
  }
  return nullptr;
}

// The compiled-in base, read from its embedded lines on first use and kept
// in the engine state from then on.
const std::shared_ptr<const Tbasis>& EingebauteBasisGeladen(const EingebauteBasis& eingebaut) {
  auto& basen = Motorzustand().eingebauteBasen;
  const auto vorhanden = basen.find(eingebaut.name);
  if (vorhanden != basen.end()) return vorhanden->second;
  auto basis = std::make_shared<Tbasis>();
  TabelleLaden(basis->elemente, eingebaut.elemente);
  TabelleLaden(basis->regeln, eingebaut.regeln);
  TabelleLaden(basis->bloecke, eingebaut.bloecke);
  basis->name = std::string(eingebaut.basisname);
  return basen.emplace(std::string(eingebaut.name), std::move(basis)).first->second;
}

void LeereGitter(Tbasis& basis) {
  basis.elemente = Tgitter{};
  basis.regeln = Tgitter{};
  basis.bloecke = Tgitter{};
}

TBlockAnsicht BlockzeileAnsehen(const Tgitter& bloecke, int zeile) {
  const auto zelle = [&](int spalte) { return std::string_view(bloecke.cells[spalte][zeile]); };
  return {zelle(kBlockModus), zelle(kBlockLeistung), zelle(kBlockMult),
          zelle(kBlockGrund), zelle(kBlockSitzung),  zelle(kBlockRang)};
}

// The line as its own texts (the two records list the same fields in the
// same order).
TBlocksatz Kopie(const TBlockAnsicht& a) {
  return {std::string(a.Modus), std::string(a.Leistung), std::string(a.Multiplikator),
          std::string(a.Grund), std::string(a.sitzung),  std::string(a.reihe)};
}

}  // namespace

bool BasisnameZulaessig(std::string_view name, std::string& meldung) {
  const bool zulaessig = name.find("..") == std::string_view::npos &&
                         std::all_of(name.begin(), name.end(), ZeichenImNamenErlaubt);
  if (!zulaessig) {
    meldung = "Unzul\xE4ssiger Name der Regelbasis: \"" + std::string(name) + "\"";
  }
  return zulaessig;
}

std::string BasisLaden(std::string_view name, Tbasis& basis) {
  // The base takes the name; three new empty grids.
  basis.name = std::string(name);
  LeereGitter(basis);

  // A name that could reach outside the host folder or into a query loads
  // nothing and is reported.
  std::string meldung;
  if (!BasisnameZulaessig(name, meldung)) {
    basis.name.clear();
    return meldung;
  }

  // Files: a name ending in "." names three files beside the host program;
  // all three must exist.
  if (!name.empty() && name.back() == '.') {
    const std::string stamm(name);
    const std::string elemente = plattform::DateiBeimHost(stamm + "elemente");
    const std::string regeln = plattform::DateiBeimHost(stamm + "regel");
    const std::string bloecke = plattform::DateiBeimHost(stamm + "block");
    if (elemente.empty() || regeln.empty() || bloecke.empty()) {
      basis.name.clear();
      return {};
    }
    basis.elemente.LoadFromFile(elemente);
    basis.regeln.LoadFromFile(regeln);
    basis.bloecke.LoadFromFile(bloecke);
    basis.name = stamm.substr(0, stamm.size() - 1);
    return {};
  }

  // Database: a name with "." is looked up in the rule database; only a base
  // with all three tables counts.
  if (name.find('.') != std::string_view::npos) {
    std::string basisname;
    Ttextfeld elemente, regeln, bloecke;
    if (RegelbasisAusDatenbank(std::string(name), basisname, elemente, regeln, bloecke)) {
      basis.elemente.LoadFromConst(std::span<const std::string>(elemente), name);
      basis.regeln.LoadFromConst(std::span<const std::string>(regeln), name);
      basis.bloecke.LoadFromConst(std::span<const std::string>(bloecke), name);
      basis.name = basisname;
      return {};
    }
  }

  // The compiled-in bases by name without regard to case, copied
  // from the engine state's grids.
  if (const EingebauteBasis* eingebaut = EingebauteBasisZu(name)) {
    const Tbasis& geladen = *EingebauteBasisGeladen(*eingebaut);
    basis.elemente = geladen.elemente;
    basis.regeln = geladen.regeln;
    basis.bloecke = geladen.bloecke;
    basis.name = geladen.name;
    return {};
  }

  // Any other name loads nothing and keeps its name.
  return {};
}

std::shared_ptr<const Tbasis> BasisGeteilt(std::string_view name, std::string& meldung) {
  // A compiled-in base is the engine state's. Its names hold no ".", so the
  // files beside the host and the database never come into question.
  if (const EingebauteBasis* eingebaut = EingebauteBasisZu(name)) {
    meldung.clear();
    return EingebauteBasisGeladen(*eingebaut);
  }
  auto basis = std::make_shared<Tbasis>();
  meldung = BasisLaden(name, *basis);
  return basis;
}

void BasisFreigeben(Tbasis& basis) { LeereGitter(basis); }

std::string ProgrammPfad(std::string_view datei) { return plattform::HostOrdner() + std::string(datei); }

bool RegelZeileAnsehen(const Tbasis& basis, std::string_view id, TRegelAnsicht& satz) {
  if (!HatSpalte(basis.regeln, 4)) return false;
  const int zeile = LetzteZeileMit(basis.regeln, kRegelId, id);
  if (zeile < 0) return false;
  satz.Bedingung = basis.regeln.cells[1][zeile];
  satz.Parameter = basis.regeln.cells[2][zeile];
  satz.Wahr = basis.regeln.cells[3][zeile];
  satz.Falsch = basis.regeln.cells[4][zeile];
  return true;
}

bool RegelZeileLesen(const Tbasis& basis, std::string_view id, TRegelSatz& satz) {
  TRegelAnsicht ansicht;
  if (!RegelZeileAnsehen(basis, id, ansicht)) return false;
  satz.Bedingung = ansicht.Bedingung;
  satz.Parameter = ansicht.Parameter;
  satz.Wahr = ansicht.Wahr;
  satz.Falsch = ansicht.Falsch;
  return true;
}

std::string_view VorStern(std::string_view symbol) { return symbol.substr(0, symbol.find('*')); }

char ElementFunktion(const Tbasis& basis, std::string_view symbol) {
  if (!HatSpalte(basis.elemente, kElementFunktion)) return ' ';
  const int zeile = LetzteZeileMit(basis.elemente, kElementSymbol, VorStern(symbol));
  if (zeile < 0) return ' ';
  const std::string& funktion = basis.elemente.cells[kElementFunktion][zeile];
  return funktion.empty() ? ' ' : funktion[0];
}

std::string ElementKuerzel(const Tbasis& basis, std::string_view symbol) {
  if (!HatSpalte(basis.elemente, kElementKuerzel)) return {};
  const int zeile = LetzteZeileMit(basis.elemente, kElementSymbol, VorStern(symbol));
  if (zeile < 0) return {};
  return basis.elemente.cells[kElementKuerzel][zeile];
}

void ElementLesen(const Tbasis& basis, std::string_view symbol, std::string& label, std::string& kuerzel) {
  label.clear();
  kuerzel.clear();
  if (!HatSpalte(basis.elemente, kElementKuerzel)) return;
  const int zeile = LetzteZeileMit(basis.elemente, kElementSymbol, symbol);
  if (zeile < 0) return;
  label = basis.elemente.cells[kElementLabel][zeile];
  kuerzel = basis.elemente.cells[kElementKuerzel][zeile];
}

std::vector<TBlockAnsicht> BlocksaetzeDerSitzungAnsehen(const Tbasis& basis, std::string_view kuerzel,
                                                        std::string_view sitzung) {
  std::vector<TBlockAnsicht> saetze;
  BlocksaetzeDerSitzungAnsehen(basis, kuerzel, sitzung, saetze);
  return saetze;
}

void BlocksaetzeDerSitzungAnsehen(const Tbasis& basis, std::string_view kuerzel, std::string_view sitzung,
                                  std::vector<TBlockAnsicht>& saetze) {
  saetze.clear();
  const Tgitter& bloecke = basis.bloecke;
  if (!HatSpalte(bloecke, kBlockGrund)) return;
  // The Kürzel's lines bound the count: the buffer grows at most once.
  const std::span<const std::int32_t> zeilen = bloecke.ZeilenMit(kBlockKuerzel, kuerzel);
  saetze.reserve(zeilen.size());
  for (const int zeile : zeilen) {
    if (plattform::GleichOhneFall(bloecke.cells[kBlockSitzung][zeile], sitzung)) {
      saetze.push_back(BlockzeileAnsehen(bloecke, zeile));
    }
  }
}

std::vector<TBlockAnsicht> BlocksaetzeAnsehen(const Tbasis& basis, std::string_view kuerzel) {
  std::vector<TBlockAnsicht> saetze;
  BlocksaetzeAnsehen(basis, kuerzel, saetze);
  return saetze;
}

void BlocksaetzeAnsehen(const Tbasis& basis, std::string_view kuerzel, std::vector<TBlockAnsicht>& saetze) {
  saetze.clear();
  const Tgitter& bloecke = basis.bloecke;
  if (!HatSpalte(bloecke, kBlockGrund)) return;
  const std::span<const std::int32_t> zeilen = bloecke.ZeilenMit(kBlockKuerzel, kuerzel);
  saetze.reserve(zeilen.size());
  for (const int zeile : zeilen) saetze.push_back(BlockzeileAnsehen(bloecke, zeile));
}

void BlocksaetzeDerSitzung(const Tbasis& basis, std::string_view kuerzel, std::string_view sitzung,
                           Tblocksaetze& saetze) {
  for (const auto& ansicht : BlocksaetzeDerSitzungAnsehen(basis, kuerzel, sitzung)) saetze.push_back(Kopie(ansicht));
}

void BlocksaetzeLesen(const Tbasis& basis, std::string_view kuerzel, Tblocksaetze& saetze) {
  for (const auto& ansicht : BlocksaetzeAnsehen(basis, kuerzel)) saetze.push_back(Kopie(ansicht));
}

namespace {

// Whether `liste` with a blank added at its end holds `eintrag` followed by a
// blank: an occurrence of `eintrag` that ends the list or stands before a
// blank.
bool EintragVorLeerzeichen(std::string_view liste, std::string_view eintrag) {
  for (std::size_t stelle = liste.find(eintrag); stelle != std::string_view::npos;
       stelle = liste.find(eintrag, stelle + 1)) {
    const std::size_t ende = stelle + eintrag.size();
    if (ende == liste.size() || liste[ende] == ' ') return true;
  }
  return false;
}

}  // namespace

void BlockZahnSammeln(const Tbasis& basis, std::string_view kuerzel, std::string_view symbol,
                      Ttextfeld& symbole, Ttextfeld& schluessel) {
  const Tgitter& bloecke = basis.bloecke;
  if (!HatSpalte(bloecke, kBlockRang)) return;
  std::string eintrag;
  eintrag.reserve(symbol.size() + 1);
  eintrag.append(1, ' ').append(symbol);
  std::string schl;
  // Rang and Sitzung of the line before and the index its key got: lines of
  // one appointment follow each other, and a line of the same Rang and
  // Sitzung as the one before finds its key where that one left it (the list
  // has not changed since).
  std::string_view vorigerRang, vorigeSitzung;
  std::size_t vorigerIndex = 0;
  bool vorige = false;
  // Whether the line before left " " + symbol in the entry at its key's index:
  // a line of the same key then finds it there and changes nothing.
  bool eingetragen = false;
  for (const int zeile : bloecke.ZeilenMit(kBlockKuerzel, kuerzel)) {
    const std::string_view rang = bloecke.cells[kBlockRang][zeile];
    const std::string_view sitzung = bloecke.cells[kBlockSitzung][zeile];
    std::size_t index = vorigerIndex;
    bool neu = false;
    if (vorige && eingetragen && rang == vorigerRang && sitzung == vorigeSitzung) continue;
    if (!vorige || rang != vorigerRang || sitzung != vorigeSitzung) {
      schl.assign(rang).append(sitzung);
      // The sorted list: the index of the key, and whether it was there. The
      // list holds no two keys that collate alike, so a key found as it is
      // stands where the collating search would find it; the search runs only
      // for a key not found so.
      auto stelle = std::find(schluessel.begin(), schluessel.end(), schl);
      if (stelle == schluessel.end()) {
        stelle = std::lower_bound(schluessel.begin(), schluessel.end(), schl,
                                  [](const std::string& a, const std::string& b) {
                                    return plattform::KollationOhneFall(a, b) < 0;
                                  });
        neu = stelle == schluessel.end() || plattform::KollationOhneFall(*stelle, schl) != 0;
      }
      index = static_cast<std::size_t>(stelle - schluessel.begin());
      if (neu) schluessel.insert(stelle, schl);
      vorige = true;
      vorigerRang = rang;
      vorigeSitzung = sitzung;
      vorigerIndex = index;
    }
    if (neu || index >= symbole.size()) {
      const std::size_t stelle = std::min(index, symbole.size());
      symbole.insert(symbole.begin() + static_cast<std::ptrdiff_t>(stelle), eintrag);
      eingetragen = stelle == index;
    } else {
      if (!EintragVorLeerzeichen(symbole[index], eintrag)) symbole[index] += eintrag;
      eingetragen = true;
    }
  }
}
