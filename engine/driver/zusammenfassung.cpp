// The cost overview is built in a fixed order of steps, each a block below:
// the chained codes are expanded into a working list, the per-tooth factors
// split fee positions, the implant and augmentation materials come first,
// then one line per working entry, the metals and prefabricated parts, the
// group sums, the totals, the fixed subsidy and the patient's share. The
// totals are read from the lines' amount texts, so each sum is the sum of
// what the lines show.
#include "engine/driver/zusammenfassung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/driver/ergebnislisten.h"
#include "engine/driver/fallakte.h"
#include "engine/driver/gebuehrenkatalog.h"
#include "engine/driver/laborpreise.h"
#include "engine/foundation/gebuehren.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/mengen.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/runden.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

namespace {

constexpr std::string_view kGoae = "go\xE4_";

bool HatPraefix(std::string_view code, std::string_view praefix) {
  return plattform::BeginntMitOhneFall(code, praefix);
}

std::string Rest(std::string_view code) { return std::string(code.size() > 4 ? code.substr(4) : std::string_view()); }

// Appends a summary line, built in its place in the list: the text is
// `textvorsatz` + `textus`, the group `gruppenvorsatz` + `gruppe`.
void SummenzeileAnhaengen(tZADA& zeilen, std::string_view textvorsatz, std::string_view textus,
                          std::string_view gruppenvorsatz, std::string_view gruppe, long double euro) {
  tZA& z = zeilen.emplace_back();
  z.textus.reserve(textvorsatz.size() + textus.size());
  z.textus.append(textvorsatz).append(textus);
  z.gruppe.reserve(gruppenvorsatz.size() + gruppe.size());
  z.gruppe.append(gruppenvorsatz).append(gruppe);
  z.euro = GeldText(euro, 2);
}

void SummenzeileAnhaengen(tZADA& zeilen, std::string_view textus, std::string_view gruppe, long double euro) {
  SummenzeileAnhaengen(zeilen, {}, textus, {}, gruppe, euro);
}

Ttextfeld Zeilen(std::string_view text) {
  Ttextfeld zeilen;
  // A setting left empty has no lines: nothing to split.
  if (text.empty()) return zeilen;
  for (const std::string& z : TextTeilenAn(AllesErsetzen(text, "\r", ""), '\n')) {
    if (!IstLeer(z)) zeilen.push_back(z);
  }
  return zeilen;
}

// True when a code chains further codes ("&") or carries a bracket ("[").
bool IstVerkettet(std::string_view code) {
  return std::any_of(code.begin(), code.end(), [](char c) { return c == '&' || c == '['; });
}

// The chained codes "a&b&c" and "a[...]" as up to three working entries;
// every other entry moves over as it is: only a chained code changes its
// entry.
Tpositionen Ausklappen(Tpositionen positionen) {
  Tpositionen liste;
  liste.reserve(positionen.size() + positionen.size() / 2);
  for (Tposition& p : positionen) {
    if (!IstVerkettet(p.gebnr)) {
      liste.push_back(std::move(p));
      continue;
    }
    // At most three parts, copied out of the code before the entry moves
    // on: the entry itself becomes the last part.
    std::array<std::string, 3> teile;
    std::size_t anzahl = 0;
    std::string_view rest = p.gebnr;
    while (anzahl < 2) {
      const std::size_t und = rest.find('&');
      if (und == std::string_view::npos) break;
      teile[anzahl++] = rest.substr(0, und);
      rest.remove_prefix(und + 1);
    }
    teile[anzahl++] = rest;
    // Each part starts from the entry; the last part takes the entry itself.
    const auto ausDemEintrag = [&](std::size_t teil) {
      return teil + 1 == anzahl ? std::move(p) : Tposition(p);
    };
    // The first part without its bracket.
    Tposition erste = ausDemEintrag(0);
    erste.gebnr = std::move(teile[0]);
    if (const std::size_t klammer = erste.gebnr.find('['); klammer != std::string::npos) {
      erste.gebnr = Getrimmt(std::string_view(erste.gebnr).substr(0, klammer));
    }
    liste.push_back(std::move(erste));
    // The second part, count 0 when it begins with "?".
    if (anzahl > 1) {
      Tposition zweite = ausDemEintrag(1);
      zweite.gebnr = AllesErsetzen(teile[1], "?", "");
      if (teile[1].starts_with('?')) zweite.anz = 0;
      liste.push_back(std::move(zweite));
    }
    if (anzahl > 2) {
      Tposition dritte = ausDemEintrag(2);
      dritte.gebnr = std::move(teile[2]);
      liste.push_back(std::move(dritte));
    }
  }
  return liste;
}

// The fee-list line of each working entry, looked up once: empty for an entry
// that is no fee or whose number the fee list lacks.
using Tgebuehrenzeilen = std::vector<std::optional<TGozZeile>>;

bool IstGebuehr(std::string_view code) {
  return HatPraefix(code, "goz_") || HatPraefix(code, "goz+") || HatPraefix(code, kGoae);
}

// The per-tooth factors of the fee entries; split entries are appended and
// visited too. Gives the fee-list line of every entry, the split ones
// included (they keep their entry's code).
Tgebuehrenzeilen FaktorenJeZahn(Tpositionen& liste, const Tplan& zahnfaktoren) {
  Tgebuehrenzeilen zeilen;
  zeilen.reserve(liste.size());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    GozFaktorAbtrennen(liste, i);
    const std::string& code = liste[i].gebnr;
    std::optional<TGozZeile>& gefunden = zeilen.emplace_back();
    if (!IstGebuehr(code)) continue;
    const TGozZeile* zeile = GozPositionZeile(Rest(code));
    if (zeile == nullptr) continue;
    const TGozZeile& z = gefunden.emplace(*zeile);
    if (IstLeer(z.eingabe) || IstLeer(liste[i].zahn)) continue;
    const std::string vorher = liste[i].faktor;
    Tpositionen weitere = GozPositionAufteilen(zahnfaktoren, z.eingabe, liste[i]);
    if (IstLeer(liste[i].faktor)) liste[i].faktor = vorher;
    for (Tposition& w : weitere) liste.push_back(std::move(w));
  }
  return zeilen;
}

// The unit price of a material entry "a|b|..." in a price list: the first
// "|"-item between 1 and 1500 of the first line holding both a and b.
bool Materialpreis(std::string_view eintrag, const Ttextfeld& preisliste, long double& preis) {
  const Ttextfeld teile = TextTeilenAn(eintrag, '|');
  if (teile.size() < 2) return false;
  const std::string a = Getrimmt(teile[0]);
  const std::string b = Getrimmt(teile[1]);
  for (const std::string& zeile : preisliste) {
    if (!plattform::EnthaeltOhneFall(zeile, a) || !plattform::EnthaeltOhneFall(zeile, b)) continue;
    for (const std::string& feld : TextTeilenAn(zeile, '|')) {
      const long double wert = TextZuZahlReal(feld);
      if (wert > 1.0L && wert < 1500.0L) {
        preis = wert;
        return true;
      }
    }
    return false;
  }
  return false;
}

struct Materialspalte {
  const Tplan Tkieferzustand::*spalte;
  const char* kuerzel;
  bool inSpannen;
  bool knochenaufbau;
};

// The implant and augmentation materials, in this order.
constexpr Materialspalte kMaterialspalten[] = {
    {&Tkieferzustand::ging, "mat_GING+", false, false}, {&Tkieferzustand::bohr, "mat_BOHR+", false, false},
    {&Tkieferzustand::gran, "mat_GRAN+", true, true},   {&Tkieferzustand::netz, "mat_NETZ+", true, true},
    {&Tkieferzustand::sile, "mat_SILE+", true, true},   {&Tkieferzustand::loch, "mat_LOCH+", true, true},
    {&Tkieferzustand::dreh, "mat_DREH+", false, true},
};

tZA Materialzeile(std::string_view kuerzel, bool knochenaufbau, std::string_view eintrag, bool trimmen,
                  const Ttextfeld& preisliste, std::string zahn, int anzahl) {
  tZA z;
  z.zahn = std::move(zahn);
  z.anzahl = std::to_string(anzahl);
  z.kuerzel = std::string(kuerzel);
  z.reihe = knochenaufbau ? "951" : "950";
  z.sitzung = knochenaufbau ? "Materialien Knochenaufbau" : "Materialien Implantation";
  z.faktor = "1.0";
  z.gruppe = "GOZ";
  const Ttextfeld teile = TextTeilenAn(eintrag, '|');
  const std::string& name = teile.size() > 1 ? teile[1] : teile[0];
  z.textus = "\xA7" "4(3) GOZ " + (trimmen ? Getrimmt(name) : name);
  long double preis = 0.0L;
  if (Materialpreis(eintrag, preisliste, preis)) z.euro = GeldText(preis * anzahl, 2);
  return z;
}

void Materialien(const Tkieferzustand& kz, const tnutzerparams& p, tZADA& zeilen) {
  const Ttextfeld imppreise = Zeilen(p.imppreise);
  const Ttextfeld knapreise = Zeilen(p.knapreise);
  // Implants: one line per tooth.
  if (!ZahnreiheIstLeer(kz.impl)) {
    for (int k = 1; k <= 32; ++k) {
      if (IstLeer(kz.impl[k])) continue;
      zeilen.push_back(Materialzeile("mat_IMPL+", false, kz.impl[k], false, imppreise,
                                     std::to_string(PositionZuZahn(Position(k))), 1));
    }
  }
  // The other materials: one line per distinct entry.
  for (const Materialspalte& m : kMaterialspalten) {
    const Tplan& spalte = kz.*m.spalte;
    if (ZahnreiheIstLeer(spalte)) continue;
    std::vector<std::string> eintraege;
    for (const std::string& e : spalte) {
      if (!EintragIstLeer(e) && std::find(eintraege.begin(), eintraege.end(), e) == eintraege.end()) {
        eintraege.push_back(e);
      }
    }
    std::sort(eintraege.begin(), eintraege.end(),
              [](const std::string& a, const std::string& b) { return plattform::Kollation(a, b) < 0; });
    for (const std::string& e : eintraege) {
      std::string maske(32, ' ');
      int zaehne = 0;
      for (int k = 1; k <= 32; ++k) {
        if (spalte[k] == e) {
          maske[static_cast<std::size_t>(k - 1)] = 'X';
          ++zaehne;
        }
      }
      const int anzahl = m.inSpannen ? SpannenZaehlen(maske) : zaehne;
      zeilen.push_back(Materialzeile(m.kuerzel, m.knochenaufbau, e, true, m.knochenaufbau ? knapreise : imppreise,
                                     MarkierteZaehne(maske, 'X'), anzahl));
    }
  }
}

// The factor of a fee line: the practice's implant or augmentation factor of
// the code, else the entry's factor from 1 on, else the standard factor.
std::string Gebuehrenfaktor(const Tposition& e, const TGozZeile& z, const Ttextfeld& impfak, const Ttextfeld& knafak,
                            bool praxisfaktoren) {
  if (praxisfaktoren) {
    std::string wert = DatenWert(impfak, e.gebnr);
    if (IstLeer(wert)) wert = DatenWert(knafak, e.gebnr);
    if (!IstLeer(wert)) return GeldText(TextZuZahlReal(wert), 4);
  }
  const long double eigener = TextZuZahlReal(e.faktor);
  return GeldText(eigener >= 1.0L ? eigener : z.mult, 4);
}

// The fields of PositionsfelderFuellen from a working entry whose teeth,
// mode, appointment and sequence nothing reads again: those move into the
// row; code, count and factor, which the priced fields still read, are
// copied.
void PositionsfelderUebernehmen(Tposition& e, tZA& z) {
  z.zahn = std::move(e.zahn);
  z.anzahl = std::to_string(e.anz);
  z.kuerzel = e.gebnr;
  z.faktor = e.faktor;
  z.pfg = std::move(e.pfg);
  z.sitzung = std::move(e.sitzung);
  z.reihe = std::move(e.reihe);
}

// The fee line of an entry with its fee-list line `g`, whose service text
// moves into the line.
void Gebuehrenzeile(const Tposition& e, TGozZeile& g, tZA& z, const Ttextfeld& impfak,
                    const Ttextfeld& knafak) {
  const std::string nummer = Rest(e.gebnr);
  const bool mkv = HatPraefix(e.gebnr, "goz+");
  // The service text without " (ZE)": most texts have none and move as
  // they are.
  constexpr std::string_view kZeVermerk = " (ZE)";
  z.textus = std::move(g.bezeichnung);
  if (z.textus.find(kZeVermerk) != std::string::npos) z.textus = AllesErsetzen(z.textus, kZeVermerk, "");
  z.gebnr = g.gebNr;
  if (plattform::EndetMit(z.gebnr, "\xA7" "6")) z.gebnr = AllesErsetzen(z.gebnr, "\xA7" "6", "a");
  z.satz = GeldText(g.satz, 4);
  z.schwelle = GeldText(g.mult, 2);
  z.faktor = Gebuehrenfaktor(e, g, impfak, knafak, !mkv);
  const long double anzahl = static_cast<long double>(e.anz);
  if (mkv) {
    z.gruppe = "MKV";
    z.euro = GeldText(anzahl * GebuehrBetragBerechnen(z.gebnr, z.satz, z.faktor), 2);
    return;
  }
  if (IstZePosition(nummer)) z.gruppe = "ZEP";
  else z.gruppe = HatPraefix(e.gebnr, kGoae) ? "GO\xC4" : "GOZ";
  long double einzeln = 0.0L;
  if (g.punkte == 0) {
    einzeln = GebuehrBetragBerechnen(z.gebnr, z.satz, z.faktor);
  } else {
    const long double punktwert = plattform::BeginntMitOhneFall(z.gebnr, "\xC4") ? kGoaePunktwert : kGozPunktwert;
    einzeln = GanzRunden(TextZuZahlReal(z.faktor) * 100.0L * static_cast<long double>(g.punkte) * punktwert) *
              0.01L;
  }
  z.euro = GeldText(anzahl * einzeln, 2);
}

bool Bemazeile(const Tposition& e, tZA& z, bool mkv) {
  std::string nummer = Rest(e.gebnr);
  if (plattform::GleichOhneFall(nummer, "98ak")) nummer = "98a";
  std::string text, punktwert, punkte, bemaNummer, art;
  if (!BemaPositionSuchen(nummer, text, punktwert, punkte, bemaNummer, art)) return false;
  // The found texts move into the line and are read from there.
  z.textus = std::move(text);
  z.gebnr = std::move(bemaNummer);
  z.satz = std::move(punkte);
  z.faktor = std::move(punktwert);
  const long double anzahl = mkv ? -static_cast<long double>(e.anz) : static_cast<long double>(e.anz);
  if (mkv) z.anzahl = std::to_string(-static_cast<std::int64_t>(e.anz));
  z.euro = GeldText(TextZuZahlReal(z.satz) * anzahl * TextZuZahlReal(z.faktor), 2);
  if (mkv) z.gruppe = "MKV";
  else if (IstBemaZusatznummer(z.gebnr)) z.gruppe = "NTL";
  else z.gruppe = std::move(art);
  return true;
}

bool PraxismaterialZeile(const Tposition& e, tZA& z) {
  const std::string schluessel = Rest(e.gebnr);
  std::string text, bestellnummer, preis;
  if (!MaterialTabelleSuchen(schluessel, text, bestellnummer, preis)) return false;
  z.textus = std::move(text);
  z.satz = std::move(preis);
  z.faktor = "1,0000";
  z.gruppe = "MAT";
  z.euro = GeldText(TextZuZahlReal(z.satz) * static_cast<long double>(e.anz), 2);
  // Materials billed under the GOZ.
  if (plattform::GleichEinemOhneFall(schluessel,
                                     {"feile", "anaest", "glasstift", "abdeckset", "naht", "knochen", "anker"})) {
    if (!z.textus.starts_with('\xA7')) z.textus = "\xA7" "4(3) GOZ " + z.textus;
    z.gruppe = "GOZ";
    z.faktor = "1,0";
    z.schwelle = "1.0";
  }
  return true;
}

bool Praxislaborzeile(const Tposition& e, tZA& z, bool belNummerierung) {
  const std::string nummer = Rest(e.gebnr);
  const std::string schluessel = belNummerierung ? AllesErsetzen(nummer, " ", "-") : nummer;
  std::string text, preis;
  if (!PebTabelleSuchen(schluessel, text, preis)) return false;
  z.textus = std::move(text);
  z.gebnr = nummer;
  z.satz = std::move(preis);
  z.faktor = "1,0000";
  z.euro = GeldText(static_cast<long double>(e.anz) * TextZuZahlReal(z.satz), 2);
  if (belNummerierung) z.gruppe = "PEL";
  else z.gruppe = plattform::GleichEinem(nummer, {"0732", "8213", "8123"}) ? "PEZ" : "PEB";
  return true;
}

// The lab lines of the commercial lab, by BEL or BEB. The entry gives its
// fields over to the line (PositionsfelderUebernehmen).
void Laborzeile(Tposition& e, bool privathkp, tZADA& zeilen) {
  std::string nummer = Rest(e.gebnr);
  std::string text;
  long double preis = 0.0L;
  const bool bel = HatPraefix(e.gebnr, "bel_");
  if (bel ? !BelKostenpreis(nummer, text, preis) : !BebKostenpreis(nummer, privathkp, text, preis)) return;
  // Lab lines leave the rule's mode column empty.
  tZA& z = zeilen.emplace_back();
  PositionsfelderUebernehmen(e, z);
  z.pfg.clear();
  z.gebnr = std::move(nummer);
  z.textus = std::move(text);
  z.satz = GeldText(preis, 4);
  z.euro = GeldText(static_cast<long double>(e.anz) * preis, 2);
  z.gruppe = bel ? "BEL" : "BEB";
}

// The sum of the amount texts of each group's lines, each summed in line
// order. Read once before the group sums are appended: their lines belong to
// groups of their own ("+" and the group), so they would add to none. A case
// has a handful of groups, so they are kept in one short list in the order
// they first occur.
struct TGruppenbetrag {
  std::string gruppe;
  long double summe = 0.0L;
};
using Tgruppensummen = std::vector<TGruppenbetrag>;

Tgruppensummen GruppenSummieren(const tZADA& zeilen) {
  Tgruppensummen summen;
  summen.reserve(16);
  for (const tZA& z : zeilen) {
    auto it = std::find_if(summen.begin(), summen.end(), [&](const TGruppenbetrag& g) { return g.gruppe == z.gruppe; });
    if (it == summen.end()) it = summen.insert(summen.end(), TGruppenbetrag{z.gruppe});
    it->summe += TextZuZahlReal(z.euro);
  }
  return summen;
}

long double Gruppensumme(tZADA& zeilen, const Tgruppensummen& summen, std::string_view gruppe, long double faktor) {
  const auto it = std::find_if(summen.begin(), summen.end(), [&](const TGruppenbetrag& g) { return g.gruppe == gruppe; });
  long double summe = it == summen.end() ? 0.0L : it->summe;
  summe *= faktor;
  SummenzeileAnhaengen(zeilen, "Summe Gruppe ", gruppe, "+", gruppe, summe);
  return summe;
}

// The amounts of all subsidy lines, each summed as its two-decimal text.
struct Zuschusssummen {
  long double basis = 0.0L, bonus20 = 0.0L, bonus30 = 0.0L, haerte = 0.0L;
};

Zuschusssummen Zuschuesse(const tfez& festzuschuesse) {
  Zuschusssummen s;
  const bool neu = AbOktober2020();
  const auto plus = [](long double& summe, long double wert) { summe += GeldWert(wert, 2); };
  for (const tfurz& f : festzuschuesse) {
    long double g = 0.0L;
    FestzuschussBetrag(f.nummer, g);
    const auto k = static_cast<long double>(TextZuZahl(f.anzahl));
    if (neu) {
      plus(s.basis, CentAufrunden(g * 0.6L) * k);
      plus(s.bonus20, CentAufrunden(g * 0.7L) * k);
      plus(s.bonus30, CentAufrunden(g * 0.75L) * k);
      plus(s.haerte, AufCentRunden(g) * k);
    } else {
      plus(s.basis, k * g);
      plus(s.bonus20, CentAufrunden(g * 1.2L) * k);
      plus(s.bonus30, CentAufrunden(g * 1.3L) * k);
      plus(s.haerte, AufCentRunden(2.0L * g) * k);
    }
  }
  return s;
}

}  // namespace

Tpositionen GozPositionAufteilen(const Tplan& zahnfaktoren, std::string_view eingabe, Tposition& position) {
  // Without a mode nothing is split.
  const std::string modus = position.pfg;
  if (IstLeer(modus) || eingabe.empty()) return {};
  const char buchstabe = eingabe[0];
  // The teeth of the position.
  std::string maske(32, ' ');
  ZahnlisteMarkieren(position.zahn, buchstabe, maske);
  struct Gruppe {
    std::string faktor;
    std::string maske = std::string(32, ' ');
  };
  std::vector<Gruppe> gruppen;
  const auto beitreten = [&](const std::string& faktor, int k) {
    auto it = std::find_if(gruppen.begin(), gruppen.end(), [&](const Gruppe& g) { return g.faktor == faktor; });
    if (it == gruppen.end()) it = gruppen.insert(gruppen.end(), Gruppe{faktor});
    it->maske[static_cast<std::size_t>(k - 1)] = 'X';
    maske[static_cast<std::size_t>(k - 1)] = ' ';
  };
  // The factor of the last item of the letter in a tooth's factor text. The
  // items are read in place, as KommaTextTeilen splits them; an item that
  // must be rewritten goes into one buffer used for every item.
  std::string puffer;
  const auto faktorDes = [&](int k, std::string& faktor) {
    bool gefunden = false;
    Kommaleser leser(zahnfaktoren[k], true);
    for (Kommaeintrag eintrag; leser.Naechster(eintrag);) {
      const std::string_view item = eintrag.Ansicht(puffer);
      if (!item.empty() && item[0] == buchstabe) {
        faktor.assign(item.substr(1));
        gefunden = true;
      }
    }
    return gefunden;
  };
  if (plattform::Enthaelt(modus, "Z")) {
    // Per tooth: each tooth by its own factor.
    for (int k = 1; k <= 32; ++k) {
      std::string faktor;
      if (maske[static_cast<std::size_t>(k - 1)] != ' ' && faktorDes(k, faktor)) beitreten(faktor, k);
    }
  } else if (modus.find_first_of("BKHOU2") != std::string::npos) {
    // Per run of teeth within one jaw: the highest factor of the run.
    for (int anfang = 1; anfang <= 32;) {
      if (maske[static_cast<std::size_t>(anfang - 1)] == ' ') {
        ++anfang;
        continue;
      }
      const int kieferende = anfang <= 16 ? 16 : 32;
      int ende = anfang;
      while (ende < kieferende && maske[static_cast<std::size_t>(ende)] != ' ') ++ende;
      std::string hoechster;
      long double wert = 0.0L;
      for (int k = anfang; k <= ende; ++k) {
        std::string faktor;
        if (faktorDes(k, faktor) && TextZuZahlReal(faktor) > wert) {
          wert = TextZuZahlReal(faktor);
          hoechster = faktor;
        }
      }
      if (wert > 0.0L) {
        for (int k = anfang; k <= ende; ++k) beitreten(hoechster, k);
      }
      anfang = ende + 1;
    }
  }
  // No group: the position stays as it was.
  if (gruppen.empty()) return {};
  const std::string moduszeichen = modus.substr(0, 1);
  const bool alleVerteilt = maske.find_first_not_of(' ') == std::string::npos;
  std::size_t erste = 0;
  if (alleVerteilt) {
    position.zahn = MarkierteZaehne(gruppen[0].maske, 'X');
    position.faktor = gruppen[0].faktor;
    erste = 1;
  } else {
    position.zahn = MarkierteZaehne(maske, buchstabe);
  }
  position.anz = AnzahlNachModusEinfach(position.zahn, moduszeichen);
  // Every other group as a position of its own.
  Tpositionen weitere;
  for (std::size_t i = erste; i < gruppen.size(); ++i) {
    Tposition kopie = position;
    kopie.zahn = MarkierteZaehne(gruppen[i].maske, 'X');
    kopie.anz = AnzahlNachModusEinfach(kopie.zahn, moduszeichen);
    kopie.faktor = gruppen[i].faktor;
    weitere.push_back(std::move(kopie));
  }
  return weitere;
}

void ZadaZeilenBilden(Tpositionen positionen, const Tkieferzustand& zustand, std::string_view laborliste,
                      std::string_view artdesze, std::int32_t bonusproz, const tfez& festzuschuesse,
                      const tnutzerparams& parameter, const TLegierung& legierung, tZADA& zeilen) {
  // Start: the 2012 numbering for every fee lookup from here on.
  zeilen.clear();
  NeueGozNummernSetzen();
  if (positionen.empty()) return;

  // Chained codes become working entries of their own.
  Tpositionen liste = Ausklappen(std::move(positionen));

  // Per-tooth factors split fee entries.
  Tgebuehrenzeilen gebuehrenzeilen = FaktorenJeZahn(liste, zustand.zahnfaktoren);

  // Implant and augmentation materials come first.
  Materialien(zustand, parameter, zeilen);

  // One line per fee, material and practice-lab entry; room for them and
  // for the sum lines after them. Only the metal and prefabricated-part
  // entries are read after this loop, so each entry it makes a line of gives
  // its fields over to the line.
  zeilen.reserve(zeilen.size() + liste.size() + 32);
  const Ttextfeld impfak = Zeilen(parameter.impfak);
  const Ttextfeld knafak = Zeilen(parameter.knafak);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    Tposition& e = liste[i];
    const std::string& code = e.gebnr;
    if (HatPraefix(code, "bel_") || HatPraefix(code, "beb_")) {
      Laborzeile(e, zustand.privathkp, zeilen);
      continue;
    }
    if (HatPraefix(code, "met_") || HatPraefix(code, "nem_") || HatPraefix(code, "lab_")) continue;
    // Every other entry gives a line, built in its place in the list.
    tZA& z = zeilen.emplace_back();
    PositionsfelderUebernehmen(e, z);
    bool bekannt = true;
    if (IstGebuehr(code)) {
      // A fee the fee list lacks keeps the entry's fields only. Each entry's
      // fee-list line is read for this line only.
      if (gebuehrenzeilen[i]) Gebuehrenzeile(e, *gebuehrenzeilen[i], z, impfak, knafak);
    } else if (HatPraefix(code, "bem_") || HatPraefix(code, "bem-")) {
      bekannt = Bemazeile(e, z, HatPraefix(code, "bem-"));
    } else if (HatPraefix(code, "mat_")) {
      bekannt = PraxismaterialZeile(e, z);
    } else if (HatPraefix(code, "peb_") || HatPraefix(code, "pel_")) {
      bekannt = Praxislaborzeile(e, z, HatPraefix(code, "pel_"));
    } else {
      bekannt = false;
    }
    if (!bekannt) z.textus = code + "???";
  }

  // Metals, then the prefabricated parts.
  const long double nemSumme = MetallKostenzeilen(zeilen, liste, zustand.nemz, legierung);
  const TKostenstelle& kosten = Motorzustand().kosten;
  for (const Tposition& e : liste) {
    if (!HatPraefix(e.gebnr, "lab_")) continue;
    std::string belNummer, langtext, kurztext;
    long double preis = 0.0L;
    if (!KonfektionsteilSuchen(kosten.kzvBereich, Rest(e.gebnr), kosten.belDaten, belNummer, langtext, kurztext,
                               preis)) {
      continue;
    }
    tZA& z = zeilen.emplace_back();
    PositionsfelderFuellen(e, z);
    z.pfg.clear();
    z.textus = std::move(langtext);
    z.satz = GeldText(preis, 4);
    z.euro = GeldText(static_cast<long double>(e.anz) * preis, 2);
    z.gruppe = "LAB";
  }

  // Group sums in their fixed order; GOÄ lines count in no total.
  const Tgruppensummen summen = GruppenSummieren(zeilen);
  const long double ze = Gruppensumme(zeilen, summen, "ZE", 1.0L);
  const long double zep = Gruppensumme(zeilen, summen, "ZEP", 1.0L);
  const long double goz = Gruppensumme(zeilen, summen, "GOZ", 1.0L);
  const long double mkv = Gruppensumme(zeilen, summen, "MKV", 1.0L);
  const long double hkp = ze + zep + goz + mkv;
  const long double ntl = Gruppensumme(zeilen, summen, "NTL", 1.0L);
  const long double kch = Gruppensumme(zeilen, summen, "KCH", 1.0L);
  const long double hon = hkp + kch + ntl;
  const long double bel = Gruppensumme(zeilen, summen, "BEL", 1.07L);
  const long double beb = Gruppensumme(zeilen, summen, "BEB", 1.07L);
  const long double lab = Gruppensumme(zeilen, summen, "LAB", 1.07L);
  const long double labor = bel + beb + lab;
  const long double met = Gruppensumme(zeilen, summen, "MET", 1.07L);
  const long double mul = labor + met;
  const long double mat = Gruppensumme(zeilen, summen, "MAT", 1.0L);
  const long double peb = Gruppensumme(zeilen, summen, "PEB", 1.0L);
  const long double pel = Gruppensumme(zeilen, summen, "PEL", 1.0L);
  const long double pez = Gruppensumme(zeilen, summen, "PEZ", 1.0L);
  const long double prx = mat + peb + pel + pez;

  // Totals.
  const long double pat = prx + mul + hkp + ntl;
  SummenzeileAnhaengen(zeilen, "Summe HKP", "+HKP", hkp);
  SummenzeileAnhaengen(zeilen, "Summe NEM", "+NEM", nemSumme);
  SummenzeileAnhaengen(zeilen, "Summe Labor", "+MUL", mul);
  SummenzeileAnhaengen(zeilen, "Summe Honorar", "+HON", hon);
  SummenzeileAnhaengen(zeilen, "Summe Praxislabor", "+PRX", prx);
  SummenzeileAnhaengen(zeilen, "Summe Patient", "+PAT", pat);

  // The fixed subsidy by the bonus chosen.
  const long double gesamtMitNem = prx - pez + labor + nemSumme + ze;
  const long double gesamt = prx - pez + mul + ze;
  const Zuschusssummen s = Zuschuesse(festzuschuesse);
  std::string text = "Festzuschuss laut Orvan (Plavo)";
  long double zuschuss = s.basis;
  if (bonusproz == 1 || bonusproz == 20) zuschuss = s.bonus20;
  if (bonusproz == 2 || bonusproz == 30) zuschuss = s.bonus30;
  if (bonusproz == 100) {
    // Hardship: the whole amount up to its limit.
    if (plattform::EnthaeltOhneFall(artdesze, "a") || plattform::EnthaeltOhneFall(artdesze, "g")) {
      zuschuss = s.haerte;
      text = "keine RV: erg\xE4nzender Festzuschuss";
      if (gesamtMitNem < zuschuss) {
        zuschuss = gesamtMitNem;
        text = "keine RV: FZ = Gesamtbetrag";
      }
    } else if (std::fabs(met + nemSumme) < 0.01L) {
      zuschuss = ntl + gesamt;
      text = "RV: Festzuschuss = Gesamtbetrag";
    } else {
      zuschuss = ntl + gesamtMitNem;
      text = std::fabs(met - nemSumme) < 0.01L ? "RV in NEM: Festzuschuss = Gesamtbetrag"
                                                : "Festzuschuss = Gesamtbetrag bei NEM";
    }
  } else if (bonusproz < 100 && gesamt < zuschuss) {
    zuschuss = ntl + gesamt;
    text = "Festzuschuss = Gesamtbetrag";
  }
  SummenzeileAnhaengen(zeilen, text, "+FEZ", zuschuss);

  // The patient's share, the time estimate and the lab list.
  SummenzeileAnhaengen(zeilen, "Eigenanteil Patient", "+EIG", pat - zuschuss);
  if (kosten.stundensatz > 0) {
    const long double stunden = hon / static_cast<long double>(kosten.stundensatz);
    SummenzeileAnhaengen(zeilen, "Behandlungszeit (Min.)", "+BEH", GanzRunden(stunden * 48.0L));
    SummenzeileAnhaengen(zeilen, "Dokumentation/Beratung (Min.)", "+DOK", GanzRunden(stunden * 12.0L));
  }
  if (!IstLeer(laborliste)) SummenzeileAnhaengen(zeilen, laborliste, "+LAL", 0.0L);
}
