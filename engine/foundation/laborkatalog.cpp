// The catalogues are searched line by line in file order, as the first (BEB)
// or last (BEL) matching line decides; the BEB lookup goes through an index of
// the same first lines and the items of every line split once, the BEL lookup
// through a table of the texts those last lines give (the walk remains for
// numbers holding a comma). The keyword tables, that index and those items
// are built once from constant compiled-in data; they are not engine state.
#include "engine/foundation/laborkatalog.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/tabellenzeilen.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/kollation.h"

namespace {

constexpr std::string_view kBel = "engine/katalog/bel.csv";
constexpr std::string_view kBeb = "engine/katalog/beb.csv";
constexpr std::string_view kLaborteile = "engine/katalog/laborteile.csv";
constexpr std::string_view kPraxismaterial = "engine/katalog/praxismaterial.csv";

// The keyword of the row that holds the texts for any other keyword.
constexpr std::string_view kSonstige = "*";

const std::string& Feld(const Ttextfeld& felder, std::size_t i) {
  static const std::string leer;
  return i < felder.size() ? felder[i] : leer;
}

// The rows of a keyword table below its header line, split as comma texts.
std::vector<Ttextfeld> Tabelle(std::string_view datei) {
  return TabellenzeilenLesen<Ttextfeld>(datei, 0, [](Ttextfeld&& felder) { return std::move(felder); });
}

// The row of the keyword, or the "*" row when the keyword is not in the table.
const Ttextfeld& Zeile(const std::vector<Ttextfeld>& tabelle, std::string_view schluessel, bool& gefunden) {
  static const Ttextfeld leer;
  const Ttextfeld* sonstige = &leer;
  gefunden = false;
  for (const Ttextfeld& z : tabelle) {
    if (Feld(z, 0) == kSonstige) {
      sonstige = &z;
    } else if (plattform::GleichOhneFall(Feld(z, 0), schluessel)) {
      gefunden = true;
      return z;
    }
  }
  return *sonstige;
}

// The BEB list read once: for every line (header included) the items that
// BebTextSuchen gives, and an index of the first line in which each text that
// stands between two neighbouring commas occurs, keyed by that text in lower
// case: the line BebTextSuchen finds by ",number,".
struct TBebKatalog {
  struct Zeile {
    std::string text, planzeit;
  };
  std::vector<Zeile> zeilen;
  std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> index;

  TBebKatalog() {
    const auto linien = EingebetteteDatei(kBeb);
    zeilen.reserve(linien.size());
    for (std::size_t i = 0; i < linien.size(); ++i) {
      const std::string_view zeile = linien[i];
      const Ttextfeld felder = KommaTextTeilen(zeile);
      zeilen.push_back({Feld(felder, 2), Feld(felder, 0)});
      std::size_t komma = zeile.find(',');
      while (komma != std::string_view::npos) {
        const std::size_t naechstes = zeile.find(',', komma + 1);
        if (naechstes == std::string_view::npos) break;
        index.emplace(plattform::Klein(zeile.substr(komma + 1, naechstes - komma - 1)), i);
        komma = naechstes;
      }
    }
  }
};

// The BEL list read once: for the text before the first comma of each line
// (header included), in upper case, the second item of the last such line
// that splits into exactly two comma-text items: the text BelTextSuchen finds
// for that number.
using TBelTexte = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

TBelTexte BelTexte() {
  TBelTexte texte;
  for (std::string_view zeile : EingebetteteDatei(kBel)) {
    const std::size_t komma = zeile.find(',');
    if (komma == std::string_view::npos) continue;
    const Ttextfeld felder = KommaTextTeilen(zeile);
    if (felder.size() == 2) texte[plattform::Gross(zeile.substr(0, komma))] = felder[1];
  }
  return texte;
}

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;

}  // namespace

bool BelTextSuchen(std::string_view nummer, std::string& text) {
  text.clear();
  if (nummer.find(',') == std::string_view::npos) {
    // A number without a comma is the text before the first comma of the
    // lines that begin with it, so the table of those texts answers.
    static const TBelTexte tabelle = BelTexte();
    const auto it = tabelle.find(GefalteterText(nummer, GefalteterText::Fall::gross).Text());
    if (it != tabelle.end()) text = it->second;
    return !IstLeer(text);
  }
  std::string anfang(nummer);
  anfang += ',';
  for (std::string_view zeile : EingebetteteDatei(kBel)) {
    if (!BeginntMitOhneFall(zeile, anfang)) continue;
    const Ttextfeld felder = KommaTextTeilen(zeile);
    if (felder.size() == 2) text = felder[1];
  }
  return !IstLeer(text);
}

bool BebTextSuchen(std::string_view nummer, std::string& text, std::string& planzeit) {
  text.clear();
  planzeit.clear();
  static const TBebKatalog katalog;
  const std::size_t anzahl = katalog.zeilen.size();
  std::size_t treffer = anzahl;
  if (nummer.find(',') == std::string_view::npos) {
    // A number without a comma lies exactly between two neighbouring commas
    // of the line that holds it, so the index of those fields finds its line.
    const auto it = katalog.index.find(GefalteterText(nummer, GefalteterText::Fall::klein).Text());
    if (it != katalog.index.end()) treffer = it->second;
  } else {
    const auto zeilen = EingebetteteDatei(kBeb);
    std::string teil = ",";
    teil += nummer;
    teil += ',';
    for (std::size_t i = 0; i < zeilen.size() && treffer == anzahl; ++i) {
      if (EnthaeltOhneFall(zeilen[i], teil)) treffer = i;
    }
  }
  if (treffer == anzahl) return false;
  text = katalog.zeilen[treffer].text;
  planzeit = katalog.zeilen[treffer].planzeit;
  return true;
}

bool LaborteilSuchen(std::string_view schluessel, std::string& kurztext, std::string& langtext,
                     std::string& belNummer) {
  static const std::vector<Ttextfeld> tabelle = Tabelle(kLaborteile);
  bool gefunden = false;
  const Ttextfeld& z = Zeile(tabelle, schluessel, gefunden);
  // The row gives BEL number and short text.
  belNummer = Feld(z, 1);
  kurztext = Feld(z, 2);
  // The BEL list's text is the long text when the list has the number.
  std::string belText;
  if (!IstLeer(belNummer) && BelTextSuchen(belNummer, belText)) {
    langtext = belText;
  } else {
    langtext = Feld(z, 3);
  }
  return gefunden;
}

bool PraxismaterialText(std::string_view schluessel, std::string& kurztext, std::string& langtext) {
  static const std::vector<Ttextfeld> tabelle = Tabelle(kPraxismaterial);
  bool gefunden = false;
  const Ttextfeld& z = Zeile(tabelle, schluessel, gefunden);
  kurztext = Feld(z, 1);
  if (gefunden) langtext = Feld(z, 2);
  return gefunden;
}
