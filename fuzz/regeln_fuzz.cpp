// Rule application over the compiled-in bases, with a jaw state built from a
// fuzzed request line. The input is a few lines:
//   line 0  the base: "k" kzv, "f" fez, "r" rep07, "g" goz (fee schedule and
//           implants), any other first byte picks one of these four by its
//           value; "#" and a name load the base of that name instead, from
//           the files lines 4 on give (see below). The bytes after the first
//           set the case state's flags, bit by bit in field order.
//   line 1  the request line: findings, therapy and repair words
//   line 2  a request line whose therapy words are the standard care
//   line 3  the incoming class letters (kzv, fez), the wish list (goz) or
//           the implant data (goz), as they stand
//   line 4… with "#": the files "<name>elemente", "<name>regel" and
//           "<name>block", separated by lines "%%"
// A compiled-in base never throws; a base from files may throw its format
// error, as documented; a name with "." (the rule database) is not tried.
//
// Runs in CI: 1800
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/eingabe.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/regelanwendung.h"
#include "engine/rules/regelbasis.h"
#include "fuzz/fuzzhilfe.h"

namespace {

constexpr std::string_view kBasen[] = {"kzv", "fez", "rep07", "goz"};

std::string_view BasisWaehlen(char zeichen) {
  switch (zeichen) {
    case 'k': return "kzv";
    case 'f': return "fez";
    case 'r': return "rep07";
    case 'g': return "goz";
    default: return kBasen[static_cast<unsigned char>(zeichen) % 4];
  }
}

// The three table files of a base read from files, beside the host program.
void BasisdateienSchreiben(std::string_view name, const std::vector<std::string_view>& zeilen) {
  static constexpr std::string_view kEndungen[] = {"elemente", "regel", "block"};
  std::string inhalt[3];
  std::size_t teil = 0;
  for (std::size_t k = 4; k < zeilen.size(); ++k) {
    if (zeilen[k] == "%%") {
      if (++teil == 3) break;
      continue;
    }
    inhalt[teil] += std::string(zeilen[k]) + "\n";
  }
  for (std::size_t i = 0; i < 3; ++i) fuzzhilfe::Datei(std::string(name) + std::string(kEndungen[i]), inhalt[i]);
}

void Anwenden(std::string_view basis, const std::vector<std::string_view>& zeilen, const Tkieferzustand& zustand) {
  Eingabeteile anfrage;
  EingabeZerlegen(fuzzhilfe::Zeile(zeilen, 1), false, anfrage);
  Eingabeteile versorgung;
  EingabeZerlegen(fuzzhilfe::Zeile(zeilen, 2), false, versorgung);
  const std::string_view zeile3 = fuzzhilfe::Zeile(zeilen, 3);
  // Lists of a line without a tooth group stay empty; the entries read them
  // as empty at every position.
  Ttextfeld meldungen;
  Ttextfeld elementzeilen;

  if (basis == "rep07" || basis == "REP07") {
    // Repairs: the repair words of each position are its planned items.
    Tplan befund, verblendung, rv, tp, artdesze, reparatur;
    ZahnreiheTeilen(anfrage.befund, befund);
    ZahnreiheTeilen(versorgung.therapie, rv);
    ZahnreiheTeilen(anfrage.therapie, tp);
    ZahnreiheTeilen(anfrage.reparatur, reparatur);
    Tplanungselemente elemente;
    for (int p = 1; p <= 32; ++p) {
      for (const std::string& wort : TextTeilen(reparatur[p], ' ')) {
        if (!IstLeer(wort) && wort != "+") elemente.Eintragen(p, wort);
      }
    }
    Tpositionen positionen;
    ReparaturPositionenErmitteln(basis, elemente, positionen, elementzeilen, befund, verblendung, Tplan{}, rv, tp,
                                 artdesze, zustand.privathkp, &meldungen);
  }
  if (basis != "rep07") {
    // A planned prosthesis.
    std::string artdesze(zeile3.substr(0, 32));
    artdesze.resize(32, ' ');
    Tpositionen positionen, gleichartig;
    Ttextfeld symbole;
    PositionenErmitteln(basis, anfrage.befund, versorgung.therapie, anfrage.therapie, artdesze, positionen,
                        gleichartig, elementzeilen, symbole, zustand, TFestzuschuss{}, &meldungen);
  }
  if (basis == "goz" || basis.size() > 3) {
    // Fee-schedule wishes and implants.
    std::string artdesze;
    Tpositionen positionen, leer;
    GozPositionenErmitteln(basis, zeile3, anfrage.profil, anfrage.befund, anfrage.therapie, artdesze, positionen,
                           leer, elementzeilen, &meldungen);
    Tkieferzustand implantatzustand = zustand;
    ImplantatPositionenErmitteln(basis, zeile3, anfrage.profil, anfrage.befund, anfrage.therapie, zeile3, artdesze,
                                 positionen, leer, elementzeilen, implantatzustand, &meldungen);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzhilfe::Starten();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::vector<std::string_view> zeilen = fuzzhilfe::Zeilen(fuzzhilfe::Text(daten, groesse));
  const std::string_view kopf = zeilen.front();
  if (kopf.empty()) return 0;

  Tkieferzustand zustand;
  if (kopf[0] != '#') {
    fuzzhilfe::SchalterSetzen(kopf.substr(1), zustand);
    Anwenden(BasisWaehlen(kopf[0]), zeilen, zustand);
    return 0;
  }

  // A base of the given name. An inadmissible name loads nothing and is
  // reported; a name with "." would ask the rule database and is left out;
  // any other name is read from the files written here, and a malformed file
  // throws its format error, as its loading documents.
  const std::string_view name = kopf.substr(1);
  std::string meldung;
  if (!BasisnameZulaessig(name, meldung)) {
    Anwenden(name, zeilen, zustand);
    return 0;
  }
  if (name.find('.') != std::string_view::npos || name.size() > 64) return 0;
  // Files of earlier inputs go first: names are found without regard to case.
  for (const auto& eintrag : std::filesystem::directory_iterator(fuzzhilfe::Arbeitsordner())) {
    std::filesystem::remove_all(eintrag.path());
  }
  BasisdateienSchreiben(name, zeilen);
  try {
    Anwenden(name, zeilen, zustand);
  } catch (const EGitterFormat&) {
  }
  return 0;
}
