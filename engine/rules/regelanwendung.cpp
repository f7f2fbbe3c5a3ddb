// The four entries share one road: a per-tooth case record (Tzusatzinfo) and
// one symbol grid per jaw go into BasisAnwenden, whose result grid (one row
// per position, columns as in regelaufloesung.h) is joined and turned into
// Tposition records, and whose element list becomes the element lines.
//
// Symbol grids have 19 columns; column k (1..16) is jaw position k, i.e.
// chart position k in the upper jaw and 33 - k in the lower jaw. Rows 0..2
// hold retention, plan and build-up in chart order: the upper grid top down,
// the lower grid bottom up, so that the plan row is row 1 in both.
#include "engine/rules/regelanwendung.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/foundation/gebuehren.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/mengen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/kieferkonstruktion.h"
#include "engine/rules/kieferlisten.h"
#include "engine/rules/regelaufloesung.h"
#include "engine/rules/sitzungsplan.h"
#include "platform/kollation.h"

namespace es = ergebnisspalte;

namespace {

constexpr int kSymbolSpalten = 19;

namespace ls = elementlistenspalte;

int ChartPosition(bool oberkiefer, int k) { return oberkiefer ? k : 33 - k; }

std::string Fdi(int pos) { return std::to_string(PositionZuZahn(Position(pos))); }

// The fee a result id bills by the fee-position list: its schedule prefix,
// the number as billed and the single fee; nothing for an id the list does
// not hold.
struct Abrechnung {
  std::string praefix;
  std::string gebNr;
  long double satz = 0;
  bool gefunden = false;
};

Abrechnung AbrechnungVon(std::string_view id) {
  Abrechnung a;
  const std::size_t strich = id.find('_');
  if (strich == std::string_view::npos || strich == 0) return a;
  TGozZeile zeile;
  if (!GozZeileSuchen(id.substr(0, strich), id.substr(strich + 1), zeile) || zeile.gebNr.empty()) return a;
  a.praefix = std::string(id.substr(0, strich));
  a.gebNr = zeile.gebNr;
  a.satz = zeile.satz;
  a.gefunden = true;
  return a;
}

// A fee counted per appointment and region ("<") is one fee whatever service
// of the fee list it comes from (GOZ 2030 as adhesive technique, as special
// measures when preparing, ...): rows of mode "<" that bill the same number
// of the same schedule at the same single fee take the id of the first of
// them in the grid's order, so that they are joined as rows of one id. True
// when an id was changed.
bool RegionenGebuehrenVereinen(Tgitter& ergebnis) {
  std::vector<std::pair<Abrechnung, std::string>> erste;
  bool geaendert = false;
  for (int z = 0; z < ergebnis.rowcount(); ++z) {
    if (Zelle(ergebnis, es::kModus, z) != "<") continue;
    std::string& id = Zelle(ergebnis, es::kZiel, z);
    const Abrechnung a = AbrechnungVon(id);
    if (!a.gefunden) continue;
    const auto gleich = std::find_if(erste.begin(), erste.end(), [&a](const auto& e) {
      return e.first.praefix == a.praefix && e.first.gebNr == a.gebNr && e.first.satz == a.satz;
    });
    if (gleich == erste.end()) {
      erste.emplace_back(a, id);
    } else if (!plattform::GleichOhneFall(gleich->second, id)) {
      id = gleich->second;
      geaendert = true;
    }
  }
  return geaendert;
}

// A Zahnreihe read item by item for the main entry: "+", "." and "+." are
// empty; items past 32 are ignored.
Tplan ZahnreiheLesen(std::string_view text) {
  Tplan liste;
  const Ttextfeld teile = KommaTextTeilen(text);
  for (std::size_t i = 0; i < teile.size() && i < 32; ++i) {
    const std::string& item = teile[i];
    liste[static_cast<int>(i) + 1] = item == "+" || item == "." || item == "+." ? std::string() : item;
  }
  return liste;
}

// 32 "." items joined by ",".
std::string LeereArtDesZe() {
  std::string text = ".";
  for (int i = 1; i < 32; ++i) text += ",.";
  return text;
}

std::string ZahlText(std::int64_t zahl) { return std::to_string(zahl); }

// The element lines of an element list: teeth, a blank, label.
void ElementzeilenFuellen(const Tgitter& elementliste, Ttextfeld& elementzeilen, Ttextfeld* elementsymbole) {
  elementzeilen.clear();
  if (elementsymbole != nullptr) elementsymbole->clear();
  if (elementliste.colcount() <= ls::kSymbol) return;
  for (int z = 0; z < elementliste.rowcount(); ++z) {
    elementzeilen.push_back(Zelle(elementliste, ls::kZahn, z) + " " + Zelle(elementliste, ls::kLabel, z));
    if (elementsymbole != nullptr) elementsymbole->push_back(Zelle(elementliste, ls::kSymbol, z));
  }
}

// One row per distinct non-blank text of a per-tooth column (sorted without
// regard to case) with the normalised list of the teeth carrying it.
void TextzeilenAnfuegen(Tgitter& elementliste, const Tplan& spalte, const Tplan* nurWoLeer) {
  std::vector<std::pair<std::string, std::string>> texte;  // text, FDI list
  for (int p = 1; p <= 32; ++p) {
    if (nurWoLeer != nullptr && !IstLeer((*nurWoLeer)[p])) continue;
    const std::string text = Getrimmt(spalte[p]);
    if (text.empty()) continue;
    auto vorhanden = std::find_if(texte.begin(), texte.end(),
                                  [&](const auto& t) { return plattform::GleichOhneFall(t.first, text); });
    if (vorhanden == texte.end()) {
      texte.emplace_back(text, Fdi(p));
    } else {
      vorhanden->second += "," + Fdi(p);
    }
  }
  std::stable_sort(texte.begin(), texte.end(), [](const auto& a, const auto& b) {
    return plattform::KollationOhneFall(a.first, b.first) < 0;
  });
  if (elementliste.colcount() < 3) elementliste.Size(3, elementliste.rowcount());
  for (const auto& [text, zaehne] : texte) {
    elementliste.AddRow();
    const int z = elementliste.rowcount() - 1;
    Zelle(elementliste, ls::kZahn, z) = ZahnlisteNormieren(zaehne);
    Zelle(elementliste, ls::kLabel, z) = text;
  }
}

// --- Planning elements -------------------------------------------------------

// The symbol grid of one jaw from the planning elements: upper jaw rows 0..2
// = slots 1..3, lower jaw rows 0..2 = slots 3..1; further rows the overflow.
Tgitter SymbolgitterAusPlanung(const Tplanungselemente& elemente, bool oberkiefer, bool mitUeberlauf) {
  std::size_t ueberlauf = 0;
  if (mitUeberlauf) {
    for (int k = 1; k <= 16; ++k) ueberlauf = std::max(ueberlauf, elemente[ChartPosition(oberkiefer, k)].ueberlauf.size());
  }
  Tgitter gitter;
  gitter.Size(kSymbolSpalten, 3 + static_cast<std::int32_t>(ueberlauf));
  for (int k = 1; k <= 16; ++k) {
    const Tplanungselement& e = elemente[ChartPosition(oberkiefer, k)];
    for (int slot = 0; slot < 3; ++slot) {
      Zelle(gitter, k, oberkiefer ? slot : 2 - slot) = e.plan[static_cast<std::size_t>(slot)];
    }
    if (!mitUeberlauf) continue;
    for (std::size_t i = 0; i < e.ueberlauf.size(); ++i) Zelle(gitter, k, 3 + static_cast<int>(i)) = e.ueberlauf[i];
  }
  return gitter;
}

// The lists the fee-schedule entries hand to the jaw record.
struct Wunschlisten {
  Tplan span, blok, dreh, impl, ging, karies;
};

// Runs the base over the planning elements; the result (without same-kind
// share) and the element list.
void PlanungselementeAuswerten(std::string_view basisname, std::string_view wunschliste,
                               const Tplanungselemente& elemente, std::string_view laborname,
                               std::string_view profil, bool zweizeitig, bool hatinlays, const Tplan& befund,
                               const Tplan& therapie, const Wunschlisten& listen, Tgitter& ergebnis,
                               Tgitter& elementliste, Ttextfeld* meldungen) {
  const Tgitter oben = SymbolgitterAusPlanung(elemente, true, true);
  const Tgitter unten = SymbolgitterAusPlanung(elemente, false, true);
  Tzusatzinfo info;
  info.befund = befund;
  for (int p = 1; p <= 32; ++p) {
    std::string tp = therapie[p];
    tp.erase(std::remove(tp.begin(), tp.end(), '+'), tp.end());
    info.tp[p] = tp;
  }
  info.span = listen.span;
  info.blok = listen.blok;
  info.dreh = listen.dreh;
  info.impl = listen.impl;
  info.ging = listen.ging;
  info.karies = listen.karies;
  info.wunschliste = std::string(wunschliste);
  info.hatinlays = hatinlays;
  info.zweizeitig = zweizeitig;
  info.willgoz2012 = BeiGoz2012();
  info.profil = std::string(profil);
  info.laborname = std::string(laborname);
  info.mit_FAL = false;
  Tgitter gleichartig;
  BasisAnwenden(basisname, oben, unten, info, elementliste, gleichartig, ergebnis, meldungen);
}

// The shared end of both fee-schedule entries.
void PlanungselementePositionen(std::string_view basisname, std::string_view wunschliste,
                                const Tplanungselemente& elemente, std::string_view laborname,
                                std::string_view profil, bool zweizeitig, bool hatinlays, const Tplan& befund,
                                const Tplan& therapie, const Wunschlisten& listen, Tpositionen& positionen,
                                Ttextfeld& elementzeilen, Ttextfeld* meldungen) {
  Tgitter ergebnis, elementliste;
  PlanungselementeAuswerten(basisname, wunschliste, elemente, laborname, profil, zweizeitig, hatinlays, befund,
                            therapie, listen, ergebnis, elementliste, meldungen);
  ergebnis.SortByColumns(Tintarray{es::kDatum, es::kZiel}, true);
  if (!plattform::GleichOhneFall(basisname, "GOZ")) PositionenZusammenfassen(ergebnis);
  positionen = PositionenAusErgebnis(std::move(ergebnis), false);
  ElementlisteZusammenfassen(elementliste);
  ElementzeilenFuellen(elementliste, elementzeilen, nullptr);
}

// --- Implant wishes ----------------------------------------------------------

// The wish lists of the implant entry, one per kind.
struct Implantatwuensche {
  Tplan impl, ging, bohr, haut, gran, netz, loch, dreh, blok, span, part, sili, sile, rohr;
};

struct Wunschpraefix {
  std::string_view praefix;
  std::size_t schnitt;
  Tplan Implantatwuensche::*liste;
};

// First match wins, so "SPAN+" stands before "SPAN".
constexpr Wunschpraefix kWunschpraefixe[] = {
    {"IMPL+", 5, &Implantatwuensche::impl}, {"GING+", 5, &Implantatwuensche::ging},
    {"BOHR+", 5, &Implantatwuensche::bohr}, {"HAUT", 4, &Implantatwuensche::haut},
    {"GRAN+", 5, &Implantatwuensche::gran}, {"NETZ+", 5, &Implantatwuensche::netz},
    {"LOCH+", 5, &Implantatwuensche::loch}, {"DREH+", 5, &Implantatwuensche::dreh},
    {"BLOK", 4, &Implantatwuensche::blok},  {"SPAN+", 4, &Implantatwuensche::part},
    {"SPAN", 4, &Implantatwuensche::span},  {"SILI", 4, &Implantatwuensche::sili},
    {"SILE+", 4, &Implantatwuensche::sile}, {"ROHR+", 4, &Implantatwuensche::rohr},
};

bool ListeHatEintrag(const Tplan& liste) {
  return std::any_of(liste.begin(), liste.end(), [](const std::string& e) { return !IstLeer(e); });
}

// Every position with an entry gets name "|" the teeth of all entries.
Tplan Begleitliste(const Tplan& liste, std::string_view name) {
  Tplan begleit;
  if (!ListeHatEintrag(liste)) return begleit;
  std::string maske(32, ' ');
  for (int p = 1; p <= 32; ++p) {
    if (!IstLeer(liste[p])) maske[static_cast<std::size_t>(p - 1)] = 'X';
  }
  const std::string text = std::string(name) + "|" + MarkierteZaehne(maske, 'X');
  for (int p = 1; p <= 32; ++p) {
    if (!IstLeer(liste[p])) begleit[p] = text;
  }
  return begleit;
}

void WuenscheLesen(std::string_view angaben, Implantatwuensche& w, Tkieferzustand& zustand) {
  // "$0D" stands for a line break.
  std::string text;
  const std::string gross = plattform::Gross(angaben);
  for (std::size_t i = 0; i < angaben.size();) {
    if (gross.compare(i, 3, "$0D") == 0) {
      text += '\r';
      i += 3;
    } else {
      text += angaben[i++];
    }
  }
  std::string zeile;
  Ttextfeld zeilen;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      zeilen.push_back(zeile);
      zeile.clear();
    } else {
      zeile += c;
    }
  }
  zeilen.push_back(zeile);

  for (const auto& z : zeilen) {
    const auto gleich = z.find('=');
    if (gleich == std::string::npos) continue;
    const std::string name = Getrimmt(std::string_view(z).substr(0, gleich));
    const std::string wert = Getrimmt(std::string_view(z).substr(gleich + 1));
    if (plattform::GleichOhneFall(name, "ZZ")) {
      zustand.zweizeitig = TextZuZahl(wert) == 1;
      continue;
    }
    const int pos = ZahnZuPosition(TextZuZahl(name));
    if (pos < 1 || pos > 32) continue;
    for (std::string item : TextTeilenAn(wert, '\\')) {
      std::replace(item.begin(), item.end(), '~', '-');
      for (const auto& p : kWunschpraefixe) {
        if (!BeginntMitOhneFall(item, p.praefix)) continue;
        (w.*p.liste)[pos] = Getrimmt(std::string_view(item).substr(std::min(p.schnitt, item.size())));
        break;
      }
    }
  }

  // An external sinus lift covers the neighbouring molar region.
  if (ListeHatEintrag(w.sile)) {
    for (const auto& [von, bis, ziele] : {std::tuple{1, 8, std::array{3, 4, 5}}, std::tuple{9, 16, std::array{12, 13, 14}}}) {
      std::string letzter;
      for (int p = von; p <= bis; ++p) {
        if (!IstLeer(w.sile[p])) letzter = w.sile[p];
      }
      if (letzter.empty()) continue;
      for (const int p : ziele) w.sile[p] = letzter;
    }
  }
}

}  // namespace

// --- Shared steps ----------------------------------------------------------

void Tplanungselemente::Eintragen(int pos, std::string item) {
  Tplanungselement& e = (*this)[pos];
  if (e.nr >= 1 && e.nr <= 3) {
    e.plan[static_cast<std::size_t>(e.nr - 1)] = std::move(item);
  } else {
    e.ueberlauf.push_back(std::move(item));
  }
  ++e.nr;
}

void PositionenZusammenfassen(Tgitter& ergebnis) {
  if (ergebnis.colcount() < es::kAnzahlSpalten) return;
  if (ergebnis.rowcount() > 1) {
    ergebnis.SortByColumn(es::kZiel, true);
    if (RegionenGebuehrenVereinen(ergebnis)) ergebnis.SortByColumn(es::kZiel, true);
    // A position counted per region ("<") is billed per appointment and
    // region: the teeth of the row being joined into, by the date key of
    // each appointment it holds, as they were before joining.
    int regionenZeile = -1;
    std::vector<std::pair<std::string, std::string>> zaehneJeSitzung;
    int z = 1;
    while (z < ergebnis.rowcount()) {
      const int o = z - 1;
      const std::string& idOben = Zelle(ergebnis, es::kZiel, o);
      if (!plattform::GleichOhneFall(idOben, Zelle(ergebnis, es::kZiel, z)) || BeginntMitOhneFall(idOben, "mat_")) {
        ++z;
        continue;
      }
      const std::string zaehne = ZahnlisteNormieren(Zelle(ergebnis, es::kZaehne, o) + "," + Zelle(ergebnis, es::kZaehne, z));
      const std::string& modusOben = Zelle(ergebnis, es::kModus, o);
      const std::string& modusUnten = Zelle(ergebnis, es::kModus, z);
      std::string anzahl;
      if (modusOben == "<" && modusUnten == "<") {
        if (regionenZeile != o) {
          regionenZeile = o;
          zaehneJeSitzung.assign(1, {Zelle(ergebnis, es::kDatum, o), Zelle(ergebnis, es::kZaehne, o)});
        }
        const std::string& sitzung = Zelle(ergebnis, es::kDatum, z);
        const auto gleicheSitzung = std::find_if(zaehneJeSitzung.begin(), zaehneJeSitzung.end(),
                                                 [&sitzung](const auto& s) { return plattform::GleichOhneFall(s.first, sitzung); });
        if (gleicheSitzung == zaehneJeSitzung.end()) {
          zaehneJeSitzung.emplace_back(sitzung, Zelle(ergebnis, es::kZaehne, z));
        } else {
          gleicheSitzung->second += "," + Zelle(ergebnis, es::kZaehne, z);
        }
        std::int64_t regionen = 0;
        for (const auto& [datum, zaehneDerSitzung] : zaehneJeSitzung) {
          regionen += AnzahlNachModusEinfach(ZahnlisteNormieren(zaehneDerSitzung), "<");
        }
        anzahl = ZahlText(regionen);
      } else {
        anzahl = ZahlText(static_cast<std::int64_t>(TextZuZahl(Zelle(ergebnis, es::kAnzahl, o))) +
                          TextZuZahl(Zelle(ergebnis, es::kAnzahl, z)));
      }
      Zelle(ergebnis, es::kZaehne, o) = zaehne;
      Zelle(ergebnis, es::kAnzahl, o) = anzahl;
      if (modusOben != modusUnten) Zelle(ergebnis, es::kModus, o) = modusOben + " " + modusUnten;
      Zelle(ergebnis, es::kSpur, o) += "/" + Zelle(ergebnis, es::kSpur, z);
      if (!plattform::GleichOhneFall(Zelle(ergebnis, es::kRang, o), Zelle(ergebnis, es::kRang, z))) {
        if (IstLeer(Zelle(ergebnis, es::kRang, o))) {
          Zelle(ergebnis, es::kRang, o) = Zelle(ergebnis, es::kRang, z);
          Zelle(ergebnis, es::kSitzung, o) = Zelle(ergebnis, es::kSitzung, z);
        } else {
          Zelle(ergebnis, es::kRang, o) += "/" + Zelle(ergebnis, es::kRang, z);
          Zelle(ergebnis, es::kSitzung, o) += "/" + Zelle(ergebnis, es::kSitzung, z);
        }
      }
      ergebnis.RemoveRow(z);
    }
  }

  // The mode written in parentheses behind an id, only in a result of two
  // rows or more.
  if (ergebnis.rowcount() <= 1) return;
  int z = 0;
  while (z < ergebnis.rowcount()) {
    std::string& id = Zelle(ergebnis, es::kZiel, z);
    const auto auf = id.find('(');
    if (auf == std::string::npos || id.find(')') == std::string::npos) {
      ++z;
      continue;
    }
    std::string modus = id.substr(auf + 1);
    modus.erase(std::remove(modus.begin(), modus.end(), ')'), modus.end());
    id.erase(auf);
    if (!IstLeer(modus)) {
      Zelle(ergebnis, es::kModus, z) = plattform::GleichOhneFall(Getrimmt(modus), "Z905") ? kModusStattZ905 : modus;
    }
    const std::string& neu = Zelle(ergebnis, es::kModus, z);
    const int anzahl = AnzahlNachModusEinfach(Zelle(ergebnis, es::kZaehne, z), neu.empty() ? " " : neu.substr(0, 1));
    Zelle(ergebnis, es::kAnzahl, z) = ZahlText(anzahl);
    if (anzahl == 0) {
      ergebnis.RemoveRow(z);
    } else {
      ++z;
    }
  }
}

void ElementlisteZusammenfassen(Tgitter& elementliste) {
  if (elementliste.rowcount() <= 1 || elementliste.colcount() <= ls::kSymbol) return;
  elementliste.SortByColumn(ls::kLabel, true);
  int z = 1;
  while (z < elementliste.rowcount()) {
    if (!plattform::GleichOhneFall(Zelle(elementliste, ls::kLabel, z - 1), Zelle(elementliste, ls::kLabel, z))) {
      ++z;
      continue;
    }
    Zelle(elementliste, ls::kZahn, z - 1) =
        ZahnlisteNormieren(Zelle(elementliste, ls::kZahn, z - 1) + "," + Zelle(elementliste, ls::kZahn, z));
    elementliste.RemoveRow(z);
  }
}

Tpositionen PositionenAusErgebnis(Tgitter&& ergebnis, bool mitFaktor) {
  Tpositionen positionen;
  if (ergebnis.colcount() < es::kAnzahlSpalten) return positionen;
  positionen.reserve(static_cast<std::size_t>(ergebnis.rowcount()));
  // The columns taken once; each text moves from its cell into the position,
  // which is built in its place in the list.
  const auto ziele = ergebnis.cells[es::kZiel];
  const auto zaehne = ergebnis.cells[es::kZaehne];
  const auto modi = ergebnis.cells[es::kModus];
  const auto sitzungen = ergebnis.cells[es::kSitzung];
  const auto faktoren = ergebnis.cells[es::kMult];
  const auto raenge = ergebnis.cells[es::kRang];
  const auto spuren = ergebnis.cells[es::kSpur];
  const auto anzahlen = ergebnis.cells[es::kAnzahl];
  for (std::ptrdiff_t z = 0; z < ergebnis.rowcount(); ++z) {
    if (IstLeer(ziele[z])) continue;
    Tposition& p = positionen.emplace_back();
    p.gebnr = std::move(ziele[z]);
    std::replace(p.gebnr.begin(), p.gebnr.end(), '^', ' ');
    p.zahn = std::move(zaehne[z]);
    p.pfg = std::move(modi[z]);
    p.sitzung = std::move(sitzungen[z]);
    if (mitFaktor && TextZuZahlReal(faktoren[z]) > 1.0L) p.faktor = std::move(faktoren[z]);
    p.reihe = std::move(raenge[z]);
    p.woher = std::move(spuren[z]);
    p.anz = TextZuZahl(anzahlen[z]);
  }
  return positionen;
}

// --- PositionenErmitteln -------------------------------------------------------

namespace {

// The case run of the main entry: the construction analysis, the case
// record, the symbol grids and the base.
void FallAuswerten(std::string_view basisname, std::string_view befundText, std::string_view rvText,
                   std::string_view therapieText, std::string& artdesze, const Tkieferzustand& zustand,
                   const TFestzuschuss& festzuschuss, Tgitter& ergebnis, Tgitter& ergebnisGleichartig,
                   Tgitter& elementliste, Ttextfeld* meldungen) {
  // The lists; the class letters only from a text of 32 characters or more.
  const Tplan befund = ZahnreiheLesen(befundText);
  const Tplan rv = ZahnreiheLesen(rvText);
  const Tplan tp = ZahnreiheLesen(therapieText);
  Tplan klassen = KlassenAusText(artdesze);

  // The construction analysis.
  Tplan aufbau, plan, halt;
  KieferKonstruktionAnalysieren(befund, rv, tp, zustand, klassen, aufbau, plan, halt);

  // The case record.
  Tzusatzinfo info;
  info.befund = befund;
  info.tp = tp;
  info.artdesze = klassen;
  info.labor = zustand.labor;
  info.implantat = zustand.implantat;
  info.implantatpraep = zustand.implantatpraep;
  info.implantiert = zustand.implantiert;
  info.aufbau = zustand.aufbau;
  info.rsp = zustand.rsp;
  info.dreh = zustand.dreh;
  info.span = zustand.span;
  info.blok = zustand.blok;
  info.tele = zustand.tele;
  info.peka = zustand.peka;
  info.impl = zustand.impl;
  info.ging = zustand.ging;
  info.karies = zustand.karies;
  info.inlay = zustand.inlay;
  for (int p = 1; p <= 32; ++p) {
    for (const Tplan* fllg : {&zustand.fllg4, &zustand.fllg3, &zustand.fllg2, &zustand.fllg1}) {
      if (!IstLeer((*fllg)[p])) {
        info.fllg[p] = (*fllg)[p];
        break;
      }
    }
  }
  info.privat = zustand.privathkp;
  info.okmogu = zustand.okmogu;
  info.ukmogu = zustand.ukmogu;
  info.keinemodelle = zustand.Planungsmodelle_sollweg;
  info.keinloeffel = zustand.Indivloeffel_sollweg;
  info.keinregistrat = zustand.Stuetzstiftregistrat_sollweg;
  info.fal_immer_auch_bei_RV = zustand.ExtraFAL;
  const bool klasseGAP = std::any_of(klassen.begin(), klassen.end(), [](const std::string& k) {
    return GleichEinemOhneFall(k, {"g", "a", "p"});
  });
  info.falvorhanden = zustand.ExtraFAL && (zustand.privathkp || klasseGAP);
  info.ok_98e = zustand.OK_98e;
  info.uk_98e = zustand.UK_98e;
  info.ok_98eprivat = zustand.OK_98eprivat;
  info.uk_98eprivat = zustand.UK_98eprivat;
  info.will_ok_interimstotale = zustand.istinterimstotale_ok;
  info.will_uk_interimstotale = zustand.istinterimstotale_uk;
  info.laborname = zustand.laborname;
  info.nem = zustand.nem;
  info.leichte_tele = zustand.leichte_teleskope;
  info.wbh = zustand.wbh;
  info.fezu = festzuschuss;
  info.willgoz2012 = zustand.beigoz2012;
  info.okdeckpro = zustand.okdeck;
  info.ukdeckpro = zustand.ukdeck;
  info.profil = zustand.profil;
  info.mit_FAL = zustand.mit_FAL;
  info.abdruck_digital = zustand.digitaler_abdruck;
  info.r3wbh = zustand.r3wbh;
  info.falnummern = zustand.falziffern;

  // The symbol grids: the upper jaw top down, the lower jaw bottom up.
  Tgitter oben, unten;
  oben.Size(kSymbolSpalten, 3);
  unten.Size(kSymbolSpalten, 3);
  for (int k = 1; k <= 16; ++k) {
    const int po = ChartPosition(true, k);
    Zelle(oben, k, 0) = halt[po];
    Zelle(oben, k, 1) = plan[po];
    Zelle(oben, k, 2) = aufbau[po];
    const int pu = ChartPosition(false, k);
    Zelle(unten, k, 0) = aufbau[pu];
    Zelle(unten, k, 1) = plan[pu];
    Zelle(unten, k, 2) = halt[pu];
  }
  BasisAnwenden(basisname, oben, unten, info, elementliste, ergebnisGleichartig, ergebnis, meldungen);

  // The rewritten class letters.
  artdesze = KlassenAlsKommatext(klassen);
}

}  // namespace

void PositionenErmitteln(std::string_view basisname, std::string_view befund, std::string_view regelversorgung,
                         std::string_view therapie, std::string& artdesze, Tpositionen& positionen,
                         Tpositionen& positionenGleichartig, Ttextfeld& elementzeilen, Ttextfeld& elementsymbole,
                         const Tkieferzustand& zustand, const TFestzuschuss& festzuschuss,
                         Ttextfeld* meldungen) {
  positionen.clear();
  positionenGleichartig.clear();
  elementzeilen.clear();
  elementsymbole.clear();

  // The therapy without the S codes, and the case run.
  const std::string therapieOhneS = ZahnreiheOhneS(therapie);
  Tgitter ergebnis, gleichartig, elementliste;
  FallAuswerten(basisname, befund, regelversorgung, therapieOhneS, artdesze, zustand, festzuschuss, ergebnis,
                gleichartig, elementliste, meldungen);

  // All positions, joined.
  PositionenZusammenfassen(ergebnis);
  positionen = PositionenAusErgebnis(std::move(ergebnis), true);

  // The element list, then the case state's per-tooth texts.
  ElementlisteZusammenfassen(elementliste);
  if (elementliste.colcount() < 3) elementliste.Size(3, elementliste.rowcount());
  TextzeilenAnfuegen(elementliste, zustand.labor, nullptr);
  TextzeilenAnfuegen(elementliste, zustand.implantat, nullptr);
  TextzeilenAnfuegen(elementliste, zustand.peka, &zustand.labor);
  TextzeilenAnfuegen(elementliste, zustand.inlay, nullptr);

  // The element lines and their symbols.
  ElementzeilenFuellen(elementliste, elementzeilen, &elementsymbole);

  // The same-kind positions.
  PositionenZusammenfassen(gleichartig);
  positionenGleichartig = PositionenAusErgebnis(std::move(gleichartig), true);
}

// --- The fee-schedule entries --------------------------------------------------

void GozPositionenErmitteln(std::string_view basisname, std::string_view wunschliste, std::string_view profil,
                            std::string_view befund, std::string_view therapie, std::string& artdesze,
                            Tpositionen& positionen, Tpositionen& positionenLeer, Ttextfeld& elementzeilen,
                            Ttextfeld* meldungen) {
  // The planning elements and the lists.
  Tplanungselemente elemente;
  const Tplan befundliste = ZahnreiheGeteilt(befund);
  Tplan therapieliste = ZahnreiheGeteilt(therapie);

  // The wishes of each position, at most three.
  for (int p = 1; p <= 32; ++p) {
    if (EintragIstLeer(therapieliste[p])) continue;
    std::string item = therapieliste[p];
    std::replace(item.begin(), item.end(), '~', '_');
    const Ttextfeld teile = TextTeilenAn(item, '\\');
    for (std::size_t i = 0; i < teile.size() && i < 3; ++i) elemente.Eintragen(p, teile[i]);
    therapieliste[p].clear();
  }

  // The outputs.
  positionen.clear();
  positionenLeer.clear();
  elementzeilen.clear();
  artdesze = LeereArtDesZe();

  // The base.
  PlanungselementePositionen(basisname, wunschliste, elemente, "", profil, false, true, befundliste, therapieliste,
                             Wunschlisten{}, positionen, elementzeilen, meldungen);
}

void ImplantatPositionenErmitteln(std::string_view basisname, std::string_view wunschliste, std::string_view profil,
                                  std::string_view befund, std::string_view therapie,
                                  std::string_view implantatangaben, std::string& artdesze, Tpositionen& positionen,
                                  Tpositionen& positionenLeer, Ttextfeld& elementzeilen, Tkieferzustand& zustand,
                                  Ttextfeld* meldungen) {
  // The outputs.
  positionen.clear();
  positionenLeer.clear();
  elementzeilen.clear();
  artdesze = LeereArtDesZe();

  // The wishes per tooth.
  Implantatwuensche w;
  WuenscheLesen(implantatangaben, w, zustand);

  // Empty planning elements.
  Tplanungselemente elemente;

  // The wish columns of the case state.
  zustand.impl = w.impl;
  zustand.ging = w.ging;
  zustand.bohr = w.bohr;
  zustand.haut = w.haut;
  zustand.gran = w.gran;
  zustand.netz = w.netz;
  zustand.loch = w.loch;
  zustand.dreh = w.dreh;
  zustand.blok = w.blok;
  zustand.span = w.span;
  zustand.part = w.part;
  zustand.sili = w.sili;
  zustand.sile = w.sile;

  // The companion lists of the materials spread over several teeth.
  const Tplan granBegleit = Begleitliste(w.gran, "gran");
  const Tplan netzBegleit = Begleitliste(w.netz, "netz");
  const Tplan lochBegleit = Begleitliste(w.loch, "loch");
  const Tplan drehBegleit = Begleitliste(w.dreh, "dreh");
  const Tplan sileBegleit = Begleitliste(w.sile, "sile");

  // The planning items, kind by kind.
  auto eintragen = [&](const Tplan& liste, auto&& passt, std::string_view item) {
    for (int p = 1; p <= 32; ++p) {
      if (passt(liste[p])) elemente.Eintragen(p, std::string(item));
    }
  };
  auto belegt = [](const std::string& e) { return !IstLeer(e); };
  auto ist = [](std::string_view wert) { return [wert](const std::string& e) { return GleichOhneFall(Getrimmt(e), wert); }; };
  eintragen(w.impl, belegt, "impl+");
  eintragen(w.haut, ist("-"), "haut-");
  eintragen(w.haut, ist("+"), "haut+");
  eintragen(granBegleit, belegt, "gran+");
  eintragen(netzBegleit, belegt, "netz+");
  eintragen(lochBegleit, belegt, "loch+");
  eintragen(drehBegleit, belegt, "dreh+");
  eintragen(w.blok, ist("-"), "blok-");
  eintragen(w.blok, ist("+"), "blok+");
  eintragen(w.span, ist("-"), "span-");
  eintragen(w.part, ist("+"), "span+");
  eintragen(w.sili, belegt, "sili+");
  eintragen(sileBegleit, belegt, "sile+");
  eintragen(w.rohr, ist("+"), "rohr+");

  // Without implants the augmentation runs in two stages.
  if (!ListeHatEintrag(w.impl)) zustand.zweizeitig = true;

  // The base.
  Wunschlisten listen;
  listen.span = w.span;
  listen.blok = w.blok;
  listen.dreh = drehBegleit;
  listen.impl = w.impl;
  listen.ging = w.ging;
  PlanungselementePositionen(basisname, wunschliste, elemente, zustand.laborname, profil, zustand.zweizeitig, true,
                             ZahnreiheGeteilt(befund), ZahnreiheGeteilt(therapie), listen, positionen, elementzeilen,
                             meldungen);
}

// --- Repairs -----------------------------------------------------------------

void ReparaturPositionenErmitteln(std::string_view basisname, const Tplanungselemente& planungselemente,
                                  Tpositionen& positionen, Ttextfeld& elementzeilen, const Tplan& befund,
                                  const Tplan& verblendung, const Tplan& labor, const Tplan& regelversorgung,
                                  const Tplan& therapie, Tplan& artdesze, bool richtlinieVerletzt,
                                  Ttextfeld* meldungen) {
  positionen.clear();
  elementzeilen.clear();

  // The symbol grids, without overflow rows; the case record.
  const Tgitter oben = SymbolgitterAusPlanung(planungselemente, true, false);
  const Tgitter unten = SymbolgitterAusPlanung(planungselemente, false, false);
  Tzusatzinfo info;
  info.befund = befund;
  info.rv = regelversorgung;
  info.verblendung = verblendung;
  info.labor = labor;
  info.riliverletzt = richtlinieVerletzt;
  info.willgoz2012 = BeiGoz2012();

  // The class letters of the repaired positions: the analysis sees no care
  // where nothing is planned.
  Tplan rvAnalyse;
  for (int p = 1; p <= 32; ++p) rvAnalyse[p] = therapie[p] == "+" ? std::string("+") : regelversorgung[p];
  Tkieferzustand zustand;
  zustand.IstReparatur = true;
  Tplan aufbau, plan, halt;
  KieferKonstruktionAnalysieren(befund, rvAnalyse, therapie, zustand, artdesze, aufbau, plan, halt);
  for (int p = 1; p <= 32; ++p) {
    if (therapie[p] != "+" && !IstLeer(therapie[p])) info.artdesze[p] = artdesze[p];
  }

  // The base; the result sorted by appointment and id, joined.
  Tgitter ergebnis, gleichartig, elementliste;
  BasisAnwenden(basisname, oben, unten, info, elementliste, gleichartig, ergebnis, meldungen);
  ergebnis.SortByColumns(Tintarray{es::kDatum, es::kZiel}, true);
  PositionenZusammenfassen(ergebnis);
  positionen = PositionenAusErgebnis(std::move(ergebnis), false);

  // The element lines.
  ElementlisteZusammenfassen(elementliste);
  ElementzeilenFuellen(elementliste, elementzeilen, nullptr);
}
