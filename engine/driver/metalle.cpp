// Both builders work on a copy of the metal positions of one prefix. Outside
// the non-precious class the copy is merged first: a telescope entry is billed
// as the gold alloy of its kind ("met_teleguss" as "met_goldguss"), and when
// any veneering alloy occurs, cast alloy is billed as veneering alloy too. A
// merged entry hands its grams and teeth to the first entry of the target
// code and keeps count 0, so it yields no line of its own.
#include "engine/driver/metalle.h"

#include <cmath>
#include <vector>

#include "engine/driver/ergebnislisten.h"
#include "engine/driver/gebuehrenkatalog.h"
#include "engine/driver/laborpreise.h"
#include "engine/foundation/daten.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/runden.h"
#include "engine/foundation/tabellenzeilen.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

namespace {

struct Klasse {
  bool nem = false;
  std::string name;     // "NEM", "SPAR", "REDUZ" or "EM"
  std::string praefix;  // "nem_" or "met_"
  long double gewichtsfaktor = 1.0L;
};

Klasse KlasseWaehlen(bool nem, const TLegierung& l) {
  Klasse k;
  k.nem = nem;
  k.name = nem ? "NEM" : l.spar ? "SPAR" : l.reduz ? "REDUZ" : "EM";
  k.praefix = nem ? "nem_" : "met_";
  // Non-precious counts are pieces: only grams of a precious alloy are
  // converted.
  if (nem) return k;
  if (l.reduz) k.gewichtsfaktor = 14.0L / 18.0L;
  else if (l.spar) k.gewichtsfaktor = 11.0L / 18.0L;
  return k;
}

// Every occurrence of `alt` replaced by `neu`, case ignored.
std::string ErsetzenOhneFall(std::string_view text, std::string_view alt, std::string_view neu) {
  std::string ergebnis;
  for (std::size_t i = 0; i < text.size();) {
    if (plattform::BeginntMitOhneFall(text.substr(i), alt)) {
      ergebnis += neu;
      i += alt.size();
    } else {
      ergebnis += text[i++];
    }
  }
  return ergebnis;
}

// Moves the entries whose code contains `von` into the first entry of the code
// with `von` replaced by `nach`; every such entry takes the replaced code.
void Zusammenfassen(Tpositionen& liste, std::size_t i, std::string_view von, std::string_view nach) {
  const std::string ziel = ErsetzenOhneFall(liste[i].gebnr, von, nach);
  for (std::size_t j = 0; j < liste.size(); ++j) {
    if (!plattform::GleichOhneFall(liste[j].gebnr, ziel)) continue;
    liste[j].anz += liste[i].anz;
    liste[i].anz = 0;
    liste[j].zahn = ZahnlisteNormieren(liste[j].zahn + "," + liste[i].zahn);
    liste[i].zahn.clear();
    break;
  }
  liste[i].gebnr = ziel;
}

// The working list of the alloy positions, merged outside the non-precious
// class.
Tpositionen Arbeitsliste(const Tpositionen& positionen, const Klasse& klasse) {
  Tpositionen liste;
  for (const Tposition& p : positionen) {
    if (plattform::BeginntMitOhneFall(p.gebnr, klasse.praefix) && !IstGalvanoOderStift(klasse.nem, p.gebnr)) {
      liste.push_back(p);
    }
  }
  if (klasse.nem) return liste;
  // Telescope metal into the gold alloy of its kind.
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (plattform::EnthaeltOhneFall(liste[i].gebnr, "tele")) Zusammenfassen(liste, i, "tele", "gold");
  }
  // Cast alloy into veneering alloy when any veneering alloy occurs.
  bool verblendet = false;
  for (const Tposition& p : liste) verblendet = verblendet || plattform::EnthaeltOhneFall(p.gebnr, "verb");
  if (verblendet) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
      if (!plattform::EnthaeltOhneFall(liste[i].gebnr, "verb")) Zusammenfassen(liste, i, "guss", "verb");
    }
  }
  return liste;
}

std::string Art(std::string_view code) { return std::string(code.size() > 4 ? code.substr(4) : std::string_view()); }

bool Preis(const Klasse& klasse, const TLegierung& l, std::string_view code, std::string_view region,
           long double& preis, std::string& name) {
  return MetallPreisSuchen(l.reduz, l.spar, klasse.nem, Art(code), region, Motorzustand().kosten.belDaten, preis,
                           name);
}

// Posts (outside the non-precious class) and electroformed gold, one line per
// position with a price and a count above 0.
template <typename Anhaengen>
void StiftUndGalvano(const Tpositionen& positionen, const Klasse& klasse, const TLegierung& l,
                     std::string_view region, Anhaengen anhaengen) {
  for (std::string_view praefix : {"met_stift", "met_galvano"}) {
    if (klasse.nem && praefix == "met_stift") continue;
    for (const Tposition& p : positionen) {
      if (!plattform::BeginntMitOhneFall(p.gebnr, praefix)) continue;
      long double preis = 0.0L;
      std::string name;
      if (Preis(klasse, l, p.gebnr, region, preis, name) && p.anz > 0) anhaengen(p, preis, name);
    }
  }
}

// One line of the metal price list, split and converted once.
struct TMetallzeile {
  std::string art;
  std::string klasse;
  std::string belNummer;
  std::string name;
  long double vorgabe = 0.0L;  // the default price in euros
};

// The lines of the metal price list below its header that split into at
// least five comma-text items, in file order; lines with fewer never match.
const std::vector<TMetallzeile>& Metallzeilen() {
  static const std::vector<TMetallzeile> zeilen =
      TabellenzeilenLesen<TMetallzeile>("engine/katalog/metallpreise.csv", 5, [](const Ttextfeld& f) {
        return TMetallzeile{f[0], f[1], f[2], f[3], TextZuZahlReal(f[4])};
      });
  return zeilen;
}

}  // namespace

bool MetallPreisSuchen(bool reduz, bool spar, bool nem, std::string_view art, std::string_view region,
                       const Ttextfeld& belDaten, long double& preis, std::string& name) {
  preis = 0.0L;
  const std::string klasse = spar ? "SPAR" : reduz ? "REDUZ" : "";
  const std::string_view gesucht = nem && plattform::GleichOhneFall(art, "stift") ? "glied" : art;
  for (const TMetallzeile& zeile : Metallzeilen()) {
    if (!plattform::GleichOhneFall(zeile.art, gesucht)) continue;
    if (zeile.klasse != "*" && !plattform::GleichOhneFall(zeile.klasse, klasse)) continue;
    const std::string& belNummer = zeile.belNummer;
    name = zeile.name;
    const long double vorgabe = zeile.vorgabe;
    // Telescope parts: the list price of their BEL number, else the default.
    if (plattform::GleichOhneFall(gesucht, "tele")) {
      std::string text;
      const bool gefunden = BelPreisSuchen(region, belNummer, preis, text);
      const std::string eigener = DatenWert(belDaten, "p" + AllesErsetzen(belNummer, " ", "-"));
      if (!IstLeer(eigener)) preis = TextZuZahlReal(eigener);
      if (!gefunden || !(preis > 0.0L)) preis = vorgabe;
      return true;
    }
    // Fixed prices.
    if (belNummer.empty()) {
      preis = vorgabe;
      return true;
    }
    // The practice price of the region, else the default.
    std::string text;
    if (BelPraxispreisSuchen(region, belNummer, belDaten, preis, text) && preis > 0.01L) {
      name = text;
    } else {
      preis = vorgabe;
    }
    return true;
  }
  name = "Legierung";
  preis = 85.0L;
  return false;
}

bool IstGalvanoOderStift(bool nem, std::string_view code) {
  return plattform::GleichOhneFall(code, "met_galvano") || (!nem && plattform::GleichOhneFall(code, "met_stift"));
}

bool NemFlag(const Tplan& nemz, bool legNem) { return legNem || !ZahnreiheIstLeer(nemz); }

void MetallZeilenSammeln(const Tpositionen& positionen, const Tplan& nemz, const TLegierung& legierung,
                         Ttextfeld& zeilen, std::string& zaehne) {
  constexpr std::string_view kRegion = "baden";
  const Klasse klasse = KlasseWaehlen(NemFlag(nemz, legierung.nem), legierung);
  // The alloy lines, in grams of the chosen alloy.
  std::string gesammelt;
  for (const Tposition& e : Arbeitsliste(positionen, klasse)) {
    long double preis = 0.0L;
    std::string name;
    if (!Preis(klasse, legierung, e.gebnr, kRegion, preis, name)) continue;
    const long double gramm = static_cast<long double>(e.anz) * klasse.gewichtsfaktor;
    if (gramm <= 0.01L) continue;
    zeilen.push_back(QuotierteFeldzeile({e.zahn, std::to_string(static_cast<long long>(GanzRunden(gramm))),
                                         Art(e.gebnr), klasse.name, name}));
    gesammelt += Trenner(gesammelt) + e.zahn;
  }
  // Posts and electroformed gold by their own count.
  StiftUndGalvano(positionen, klasse, legierung, kRegion,
                  [&](const Tposition& p, long double, const std::string& name) {
                    zeilen.push_back(
                        QuotierteFeldzeile({p.zahn, std::to_string(p.anz), Art(p.gebnr), klasse.name, name}));
                  });
  // The teeth of the alloy lines.
  zaehne = ZahnlisteNormieren(gesammelt);
}

void MetZeilenLesen(const Ttextfeld& zeilen, tMET& reihen) {
  reihen.clear();
  reihen.reserve(zeilen.size());
  std::array<std::string_view, 5> felder;
  for (const std::string& zeile : zeilen) {
    if (ZeilenfelderTeilen(zeile, felder)) ReiheAnhaengen(felder, reihen);
  }
}

long double MetallKostenzeilen(tZADA& zeilen, const Tpositionen& positionen, const Tplan& nemz,
                               const TLegierung& legierung) {
  const std::string region = Motorzustand().kosten.kzvBereich;
  const Klasse klasse = KlasseWaehlen(NemFlag(nemz, legierung.nem), legierung);
  const auto zeile = [&](const Tposition& p, long double menge, long double preis, const std::string& name) {
    // Built in its place in the list.
    tZA& z = zeilen.emplace_back();
    z.zahn = p.zahn;
    z.kuerzel = p.gebnr;
    z.anzahl = GeldText(menge, 2);
    z.satz = GeldText(preis, 4);
    z.euro = GeldText(menge * preis, 2);
    z.sitzung = p.sitzung;
    z.reihe = p.reihe;
    z.textus = name;
    z.gruppe = "MET";
  };
  // The alloy lines, in grams of the chosen alloy.
  for (const Tposition& e : Arbeitsliste(positionen, klasse)) {
    long double preis = 0.0L;
    std::string name;
    if (!Preis(klasse, legierung, e.gebnr, region, preis, name)) continue;
    const long double gramm = static_cast<long double>(e.anz) * klasse.gewichtsfaktor;
    if (gramm <= 0.01L) continue;
    zeile(e, gramm, preis, name);
  }
  // Posts and electroformed gold by their own count.
  StiftUndGalvano(positionen, klasse, legierung, region,
                  [&](const Tposition& p, long double preis, const std::string& name) {
                    zeile(p, static_cast<long double>(p.anz), preis, name);
                  });
  // The non-precious sum with VAT: what the metal would cost in non-precious
  // alloy, so its pieces are priced as non-precious whatever the plan's own
  // alloy (a post as a unit of 970 0, not as precious post alloy).
  const Klasse nichtedel = KlasseWaehlen(true, legierung);
  long double summe = 0.0L;
  for (const Tposition& p : positionen) {
    if (!plattform::BeginntMitOhneFall(p.gebnr, "nem_")) continue;
    long double preis = 0.0L;
    std::string name;
    if (Preis(nichtedel, legierung, p.gebnr, region, preis, name) && p.anz > 0) {
      summe += AufCentRunden(static_cast<long double>(p.anz) * preis);
    }
  }
  return summe * 1.07L;
}
