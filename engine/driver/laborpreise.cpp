// The regional list is chosen by the region's prefix; the prefixes are tested
// in a fixed order because one region's prefix can begin another's
// ("sachsenan" before "sachs"). The price lists are read once into an index
// of their lines by number; the other tables are searched line by line.
#include "engine/driver/laborpreise.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/driver/gebuehrenkatalog.h"
#include "engine/foundation/daten.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/tabellenzeilen.h"
#include "platform/cp1252.h"
#include "platform/kollation.h"

namespace {

// Region prefix, the file of its price list and the association's name, in
// the order of the test.
struct TRegion {
  std::string_view praefix;
  std::string_view datei;
  std::string_view name;
};
constexpr std::array<TRegion, 17> kRegionen{{
    {"sachsenan", "bel_san", "Sachsen-Anhalt"},
    {"baden", "bel_bw", "Baden-W\xFCrttemberg"},
    {"bayer", "bel_by", "Bayern"},
    {"berli", "bel_be", "Berlin"},
    {"brand", "bel_bbg", "Brandenburg"},
    {"breme", "bel_hb", "Bremen"},
    {"hambu", "bel_hh", "Hamburg"},
    {"hesse", "bel_hs", "Hessen"},
    {"meckl", "bel_mvo", "Mecklenburg-Vorpommern"},
    {"nordr", "bel_nr", "Nordrhein"},
    {"niede", "bel_ns", "Niedersachsen"},
    {"rhein", "bel_rp", "Rheinland-Pfalz"},
    {"saarl", "bel_saa", "Saarland"},
    {"sachs", "bel_sa", "Sachsen"},
    {"schle", "bel_sh", "Schleswig-Holstein"},
    {"th\xFCri", "bel_th", "Th\xFCringen"},
    {"westf", "bel_wl", "Westfalen-Lippe"},
}};

// The regions without a prefix of their own take the list of "baden".
constexpr std::size_t kStandardregion = 1;
static_assert(kRegionen[kStandardregion].praefix == "baden");

// The place in kRegionen of the region's list: "-" removed, the first prefix
// it begins with.
std::size_t Regionsnummer(std::string_view region) {
  const std::string ohneStrich = AllesErsetzen(region, "-", "");
  for (std::size_t i = 0; i < kRegionen.size(); ++i) {
    if (plattform::BeginntMitOhneFall(ohneStrich, kRegionen[i].praefix)) return i;
  }
  return kStandardregion;
}

// A regional price list read once: its lines, and for the text before the
// first comma of each data line, in upper case, the data lines that begin
// with it in file order. A number without a comma begins exactly those lines
// that are listed under it.
struct TPreisliste {
  std::span<const std::string_view> zeilen;
  std::unordered_map<std::string, std::vector<std::size_t>> anfaenge;
};

const std::array<TPreisliste, kRegionen.size()>& Preislisten() {
  static const std::array<TPreisliste, kRegionen.size()> listen = [] {
    std::array<TPreisliste, kRegionen.size()> l;
    for (std::size_t r = 0; r < kRegionen.size(); ++r) {
      l[r].zeilen = EingebetteteDatei("engine/katalog/belpreise/" + std::string(kRegionen[r].datei) + ".csv");
      for (std::size_t i = 1; i < l[r].zeilen.size(); ++i) {
        const std::string_view zeile = l[r].zeilen[i];
        const std::size_t komma = zeile.find(',');
        if (komma != std::string_view::npos) l[r].anfaenge[plattform::Gross(zeile.substr(0, komma))].push_back(i);
      }
    }
    return l;
  }();
  return listen;
}

// The name of a practice-data entry: letter and number with its blank "-".
std::string DatenName(char buchstabe, std::string_view nummer) {
  return std::string(1, buchstabe) + AllesErsetzen(nummer, " ", "-");
}

// The table of prefabricated parts as KommaTextTeilen items of each line.
struct Konfektionsteil {
  std::string schluessel, belNummer, kurztext, langtext;
  long double preis = 0.0L;
  bool regional = false;
};

// The data lines of the compiled-in table with at least six items, in file
// order, read once.
const std::vector<Konfektionsteil>& Konfektionsteile() {
  static const std::vector<Konfektionsteil> teile =
      TabellenzeilenLesen<Konfektionsteil>("engine/katalog/konfektionsteile.csv", 6, [](const Ttextfeld& f) {
        return Konfektionsteil{f[0], f[1], f[2], f[3], TextZuZahlReal(f[4]), !IstLeer(f[5])};
      });
  return teile;
}

// The first part whose keyword is the one asked for, case ignored.
bool KonfektionsteilZeile(std::string_view schluessel, Konfektionsteil& teil) {
  for (const Konfektionsteil& t : Konfektionsteile()) {
    if (!plattform::GleichOhneFall(t.schluessel, schluessel)) continue;
    teil = t;
    return true;
  }
  return false;
}

// A line of the regional factors: region prefix ("*" for every region) and
// factor.
struct TRegionalfaktor {
  std::string region;
  long double faktor = 1.0L;
};

// The data lines of the compiled-in table with at least two items, in file
// order, read once.
const std::vector<TRegionalfaktor>& Regionalfaktoren() {
  static const std::vector<TRegionalfaktor> faktoren =
      TabellenzeilenLesen<TRegionalfaktor>("engine/katalog/regionalfaktoren.csv", 2, [](const Ttextfeld& f) {
        return TRegionalfaktor{f[0], TextZuZahlReal(f[1])};
      });
  return faktoren;
}

}  // namespace

std::string KzvFaltung(std::string_view wert) {
  std::string_view ohneKommentar = wert.substr(0, wert.find(';'));
  std::string text(ohneKommentar);
  // A value in UTF-8 ("Baden-WÃ¼rttemberg" read as bytes) is read as the same
  // characters in Windows-1252; pure ASCII is the same in both.
  if (plattform::IstUtf8(text)) text = plattform::Utf8ZuCp1252(text);
  std::string aus;
  aus.reserve(text.size() + 4);
  for (const char c : text) {
    switch (static_cast<unsigned char>(c)) {
      case 0xE4: case 0xC4: aus += "ae"; break;
      case 0xF6: case 0xD6: aus += "oe"; break;
      case 0xFC: case 0xDC: aus += "ue"; break;
      case 0xDF: aus += "ss"; break;
      case ' ': case '\t': case '-': break;
      default: aus += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return aus;
}

std::vector<std::string_view> KzvErkennen(std::string_view wert) {
  const std::string gefaltet = KzvFaltung(wert);
  std::vector<std::string_view> namen;
  if (gefaltet.empty()) return namen;
  for (const TRegion& r : kRegionen) {
    if (KzvFaltung(r.name) == gefaltet) namen.push_back(r.name);
  }
  return namen;
}

bool KzvBekannt(std::string_view kzv) { return KzvErkennen(kzv).size() == 1; }

std::string BelPreislisteKopf(std::string_view region) {
  const auto liste = Preislisten()[Regionsnummer(region)].zeilen;
  return liste.empty() ? std::string() : std::string(liste[0]);
}

namespace {

// BelPreisSuchen's answer, worked out from the region's list and the BEL
// catalogue.
TBelPreisGemerkt BelPreisErmitteln(std::string_view region, std::string_view nummer) {
  TBelPreisGemerkt antwort;
  long double& preis = antwort.preis;
  std::string& text = antwort.text;
  bool gefunden = false;
  // The region's list, its first line of the number with a price.
  const TPreisliste& liste = Preislisten()[Regionsnummer(region)];
  const auto lesen = [&](std::size_t i) {
    const Ttextfeld felder = KommaTextTeilen(liste.zeilen[i]);
    if (felder.size() < 2) return false;
    preis = TextZuZahlReal(felder[1]);
    gefunden = true;
    if (felder.size() == 3) text = felder[2];
    return true;
  };
  if (nummer.find(',') == std::string_view::npos) {
    const auto it = liste.anfaenge.find(plattform::Gross(nummer));
    if (it != liste.anfaenge.end()) {
      for (std::size_t i : it->second) {
        if (lesen(i)) break;
      }
    }
  } else {
    const std::string anfang = std::string(nummer) + ",";
    for (std::size_t i = 1; i < liste.zeilen.size(); ++i) {
      if (plattform::BeginntMitOhneFall(liste.zeilen[i], anfang) && lesen(i)) break;
    }
  }
  // The catalogue's text where the list has none.
  if (text.empty()) BelTextSuchen(nummer, text);
  antwort.gefunden = gefunden || !text.empty();
  return antwort;
}

}  // namespace

bool BelPreisSuchen(std::string_view region, std::string_view nummer, long double& preis, std::string& text) {
  // Each region and number is worked out once per engine state: the lists
  // are compiled in. The numbers come partly from the practice's data, so
  // the memory starts afresh once it holds kHoechstensGemerkt of them.
  constexpr std::size_t kHoechstensGemerkt = 4096;
  std::string schluessel;
  schluessel.reserve(region.size() + 1 + nummer.size());
  schluessel.append(region).append(1, '\0').append(nummer);
  const TBelPreisGemerkt& gemerkt = GemerktOderErmittelt(Motorzustand().belpreise, schluessel, kHoechstensGemerkt,
                                                         [&] { return BelPreisErmitteln(region, nummer); });
  preis = gemerkt.preis;
  text = gemerkt.text;
  return gemerkt.gefunden;
}

bool BelPraxispreisSuchen(std::string_view region, std::string_view nummer, const Ttextfeld& belDaten,
                          long double& preis, std::string& text) {
  if (!BelPreisSuchen(region, nummer, preis, text)) return false;
  if (!belDaten.empty()) {
    const std::string eigener = DatenWert(belDaten, DatenName('p', nummer));
    if (!IstLeer(eigener)) preis = TextZuZahlReal(eigener);
  }
  return true;
}

long double Regionalfaktor(std::string_view region, long double preis) {
  for (const TRegionalfaktor& f : Regionalfaktoren()) {
    if (f.region == "*" || plattform::BeginntMitOhneFall(region, f.region)) return preis * f.faktor;
  }
  return preis;
}

bool KonfektionsteilSuchen(std::string_view region, std::string_view schluessel, const Ttextfeld& belDaten,
                           std::string& belNummer, std::string& langtext, std::string& kurztext, long double& preis) {
  // Start empty.
  belNummer.clear();
  preis = 0.0L;
  Konfektionsteil teil;
  // A keyword outside the table.
  if (!KonfektionsteilZeile(schluessel, teil)) {
    kurztext = "sonstiges";
    langtext = "Sonstiges";
    preis = 11.11L;
    return false;
  }
  kurztext = teil.kurztext;
  // Parts without a BEL number keep their fixed price and texts.
  if (teil.belNummer.empty()) {
    langtext = teil.langtext;
    preis = teil.preis;
    return true;
  }
  // Parts with a BEL number: the practice price of the region, else the
  // default.
  belNummer = teil.belNummer;
  std::string gefunden;
  const bool ok = BelPraxispreisSuchen(region, belNummer, belDaten, preis, gefunden);
  const bool versand = plattform::GleichOhneFall(teil.schluessel, "versand");
  if (!ok || (!versand && preis <= 0.01L)) {
    langtext = teil.langtext;
    preis = teil.regional ? Regionalfaktor(region, teil.preis) : teil.preis;
    if (plattform::GleichEinemOhneFall(teil.schluessel, {"vitafront", "vitaseite"})) kurztext = teil.langtext;
  } else {
    langtext = gefunden;
  }
  return true;
}

void BebPraxisdatenAnwenden(std::string_view region, std::string& nummer, bool privathkp, std::string& text,
                            std::string& preistext, bool& neueNummer) {
  const Ttextfeld& lap = Motorzustand().kosten.lapDaten;
  const Ttextfeld& bel = Motorzustand().kosten.belDaten;
  preistext.clear();
  // Every entry of the item is looked up in the LAP data first: without them
  // nothing changes.
  if (lap.empty()) return;
  // The replacement number and the dash mark of the item.
  const std::string ersatz = DatenWert(lap, "n" + nummer);
  if (!IstLeer(ersatz)) neueNummer = true;
  std::string strich = DatenWert(lap, "a" + nummer);
  const auto eigenerPreis = [&] {
    preistext = DatenWert(lap, "p" + nummer);
    if (!IstLeer(ersatz)) nummer = ersatz;
  };
  std::string k = privathkp ? std::string() : Getrimmt(DatenWert(lap, "k" + nummer));
  if (privathkp || IstLeer(k)) {
    // A private plan, or no mapping: the practice's own price.
    eigenerPreis();
  } else {
    // A mapping: "=" keeps the item's number and text.
    const bool behalten = k.starts_with('=');
    if (behalten) k.erase(0, 1);
    const bool istBetrag = k.find_first_of(",.") != std::string::npos;
    if (!istBetrag && k.size() == 4) k.insert(3, " ");
    long double belPreis = 0.0L;
    std::string belText;
    if (!istBetrag && BelPreisSuchen(region, k, belPreis, belText)) {
      // A BEL number: its price, its text and its dash mark.
      if (!behalten) {
        text = belText;
        nummer = k;
      }
      strich = DatenWert(bel, DatenName('a', k));
      preistext = DatenWert(bel, DatenName('p', k));
      if (IstLeer(preistext)) preistext = GeldText(belPreis, 2);
    } else {
      // A price, or a BEL number the list does not know.
      preistext = k;
    }
  }
  // The dash mark in front of the text.
  if (!IstLeer(strich) && !IstLeer(text) && !text.starts_with('-')) text = "-" + text;
}

bool BebKostenpreis(std::string& nummer, bool privathkp, std::string& text, long double& preis) {
  std::string planzeit;
  if (!BebZeitSuchen(nummer, text, planzeit)) return false;
  const TKostenstelle& kosten = Motorzustand().kosten;
  preis = AufCentRunden(static_cast<long double>(TextZuZahl(planzeit)) * 0.01L *
                        static_cast<long double>(kosten.laborsatz) / 60.0L);
  std::string preistext;
  bool neueNummer = false;
  BebPraxisdatenAnwenden(kosten.kzvBereich, nummer, privathkp, text, preistext, neueNummer);
  if (!IstLeer(preistext)) preis = TextZuZahlReal(preistext);
  return preis > 0.1L;
}

bool BelKostenpreis(std::string_view nummer, std::string& text, long double& preis) {
  const TKostenstelle& kosten = Motorzustand().kosten;
  const std::string_view region =
      kosten.kzvBereich.starts_with('-') ? std::string_view("baden") : std::string_view(kosten.kzvBereich);
  if (!BelPreisSuchen(region, nummer, preis, text)) return false;
  if (!kosten.belDaten.empty()) {
    const std::string eigener = DatenWert(kosten.belDaten, DatenName('p', nummer));
    if (!IstLeer(eigener)) preis = TextZuZahlReal(eigener);
  }
  return preis >= 0.01L || preis <= -0.01L;
}
