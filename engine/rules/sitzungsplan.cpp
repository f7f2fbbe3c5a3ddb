#include "engine/rules/sitzungsplan.h"

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/foundation/zahnschema.h"
#include "engine/rules/regelaufloesung.h"
#include "engine/rules/regelbasis.h"
#include "platform/kollation.h"
#include "platform/uhr.h"

namespace {

// Columns of the appointment plan.
constexpr int kPlanSitzung = 0;
constexpr int kPlanSymbole = 17;
constexpr int kPlanRang = 18;
constexpr int kPlanSpalten = 19;
constexpr int kPlanZeilenNeu = 8;
constexpr const char* kRangLeer = "99999";

namespace el = elementspalte;
namespace ls = elementlistenspalte;

// A cell of the symbol grid, read in place; empty outside the grid.
std::string_view Symbolzelle(const Tgitter& g, int k, int zeile) {
  if (k >= g.colcount() || zeile >= g.rowcount()) return {};
  return Zelle(g, k, zeile);
}

// The rows of retention, plan and build-up of a jaw.
struct Elementzeilen {
  int halt;
  int plan;
  int aufbau;
};

Elementzeilen ZeilenDesKiefers(bool oberkiefer) { return oberkiefer ? Elementzeilen{0, 1, 2} : Elementzeilen{2, 1, 0}; }

int ChartPosition(bool oberkiefer, int k) { return oberkiefer ? k : 33 - k; }

// The date key of an appointment: today plus `rang` days, "dd.mm.yyyy".
// Day and month take two digits, the year four; a year outside 0..9999 is
// written as printf writes it.
std::string Datumsschluessel(std::string_view rang) {
  const plattform::Datum tag = plattform::AusTagesNummer(plattform::TagesNummer(plattform::Heute()) + TextZuZahl(rang));
  if (tag.jahr < 0 || tag.jahr > 9999 || tag.tag < 0 || tag.tag > 99 || tag.monat < 0 || tag.monat > 99) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", tag.tag, tag.monat, tag.jahr);
    return text;
  }
  const auto ziffer = [](int wert) { return static_cast<char>('0' + wert % 10); };
  const char text[10] = {ziffer(tag.tag / 10),    ziffer(tag.tag),          '.',
                         ziffer(tag.monat / 10),  ziffer(tag.monat),        '.',
                         ziffer(tag.jahr / 1000), ziffer(tag.jahr / 100),   ziffer(tag.jahr / 10),
                         ziffer(tag.jahr)};
  return std::string(text, sizeof text);
}

// Sets the letter at chart position `c` (1-based) of a 32-character text.
void BuchstabeSetzen(std::string& text, int c, char buchstabe) {
  if (text.size() < 32) text.resize(32, ' ');
  text[static_cast<std::size_t>(c - 1)] = buchstabe;
}

// The Funkt. letters (ElementFunktion) of the symbols of one jaw's
// positions, each symbol looked up in the elements table once: positions
// mostly repeat a few symbols, and every position without a symbol asks for
// the empty one. Symbols are told apart byte for byte (texts differing in
// case are looked up each on their own, with the same answer); the views
// must stay valid while the memo is used. Past its room it looks up.
class Funktionsmerker {
 public:
  explicit Funktionsmerker(const Tbasis& basis) : basis_(basis) {}

  char operator()(std::string_view symbol) {
    for (std::size_t i = 0; i < anzahl_; ++i) {
      if (symbole_[i] == symbol) return buchstaben_[i];
    }
    const char buchstabe = ElementFunktion(basis_, symbol);
    if (anzahl_ < kRaum) {
      symbole_[anzahl_] = symbol;
      buchstaben_[anzahl_] = buchstabe;
      ++anzahl_;
    }
    return buchstabe;
  }

 private:
  static constexpr std::size_t kRaum = 16;
  const Tbasis& basis_;
  std::array<std::string_view, kRaum> symbole_{};
  std::array<char, kRaum> buchstaben_{};
  std::size_t anzahl_ = 0;
};

// Whether two element keys are equal without regard to case. Keys of one
// plan share their date and often their appointment, and differ in the symbol
// at their end: they are compared from the end, which tells unequal keys
// apart after a character or two.
bool SchluesselGleich(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i] && plattform::GrossZeichen(a[i]) != plattform::GrossZeichen(b[i])) return false;
  }
  return true;
}

void LeerenMitSpalten(Tgitter& g, int spalten, int zeilen) {
  g = Tgitter{};
  g.Size(spalten, zeilen);
}

// A symbol list as SitzungsplanFuellen keeps it: " a b" becomes "|a|b|".
std::string SymbolListe(std::string_view liste) {
  std::string aus;
  aus.reserve(liste.size() + 1);
  for (const char c : liste) aus += c == ' ' ? '|' : c;
  aus += '|';
  return aus;
}

bool SpaltenLeer(const Tgitter& plan) {
  for (int k = 1; k <= 16 && k < plan.colcount(); ++k) {
    for (int z = 0; z < plan.rowcount(); ++z) {
      if (!IstLeer(Zelle(plan, k, z))) return false;
    }
  }
  return true;
}

}  // namespace

void SitzungsplanFuellen(const Ttextfeld& schluessel, const Ttextfeld& symbole, Tgitter& plan, bool oberkiefer) {
  // Each key: the Rang (its first three characters) and the Sitzung, read
  // in place.
  const auto rangVon = [&](std::size_t i) { return std::string_view(schluessel[i]).substr(0, 3); };
  const auto sitzungVon = [&](std::size_t i) {
    const std::string_view s = schluessel[i];
    return s.size() > 3 ? s.substr(3) : std::string_view();
  };
  // The symbol lists in the form "|a|b|".
  std::vector<std::string> listen;
  listen.reserve(symbole.size());
  for (const auto& s : symbole) listen.push_back(SymbolListe(s));

  // A plan without entries in its tooth columns starts afresh; otherwise
  // the appointments that are gone are cleared out from the bottom up.
  if (SpaltenLeer(plan)) {
    LeerenMitSpalten(plan, kPlanSpalten, kPlanZeilenNeu);
  } else {
    auto bekannt = [&](const std::string& sitzung) {
      for (std::size_t i = 0; i < schluessel.size(); ++i) {
        if (plattform::GleichOhneFall(sitzungVon(i), sitzung)) return true;
      }
      return false;
    };
    int z = plan.rowcount() - 1;
    while (z >= 0 && !IstLeer(Zelle(plan, kPlanSitzung, z))) {
      if (bekannt(Zelle(plan, kPlanSitzung, z))) {
        --z;
        continue;
      }
      const bool ersetzen = plan.rowcount() < 9;
      plan.RemoveRow(z);
      if (ersetzen && oberkiefer) {
        plan.InsertRow(0);
        for (int s = 0; s < plan.colcount(); ++s) Zelle(plan, s, 0).clear();
        // The rows above z moved down by one: row z is the next to look at.
      } else {
        if (ersetzen) plan.AddRow();
        --z;
      }
    }
  }

  // Each appointment in key order: its row gets the symbols; a new
  // appointment takes a blank row (upper jaw the lowest, lower jaw the
  // highest) or a new one (upper jaw at the top, lower jaw at the bottom).
  // Each symbol list is used here for the last time: it moves into the plan.
  for (std::size_t i = 0; i < schluessel.size(); ++i) {
    const std::string_view sitzung = sitzungVon(i);
    std::string liste = i < listen.size() ? std::move(listen[i]) : std::string("|");
    int vorhanden = -1;
    for (int z = 0; z < plan.rowcount(); ++z) {
      if (!IstLeer(Zelle(plan, kPlanSitzung, z)) && plattform::GleichOhneFall(Zelle(plan, kPlanSitzung, z), sitzung)) {
        vorhanden = z;
      }
    }
    if (vorhanden >= 0) {
      Zelle(plan, kPlanSymbole, vorhanden) = std::move(liste);
      continue;
    }
    int frei = -1;
    if (oberkiefer) {
      for (int z = plan.rowcount() - 1; z >= 0 && frei < 0; --z) {
        if (IstLeer(Zelle(plan, kPlanSitzung, z))) frei = z;
      }
      if (frei < 0) {
        plan.InsertRow(0);
        frei = 0;
      }
    } else {
      for (int z = 0; z < plan.rowcount() && frei < 0; ++z) {
        if (IstLeer(Zelle(plan, kPlanSitzung, z))) frei = z;
      }
      if (frei < 0) {
        plan.AddRow();
        frei = plan.rowcount() - 1;
      }
    }
    for (int s = 0; s < plan.colcount(); ++s) Zelle(plan, s, frei).clear();
    Zelle(plan, kPlanSitzung, frei) = sitzung;
    Zelle(plan, kPlanSymbole, frei) = std::move(liste);
    Zelle(plan, kPlanRang, frei) = rangVon(i);
  }

  // Blank rows sort last in time; upper jaw descending, lower ascending.
  for (int z = 0; z < plan.rowcount(); ++z) {
    if (IstLeer(Zelle(plan, kPlanSitzung, z))) Zelle(plan, kPlanRang, z) = kRangLeer;
  }
  plan.SortByColumn(kPlanRang, !oberkiefer);
}

void SitzungsplanAufbauen(const Tbasis& basis, bool oberkiefer, const Tgitter& symbolgitter, Tgitter& elementliste,
                          Tgitter& planGleichartig, Tgitter& symbolgitterGleichartig, Tgitter& plan) {
  const Elementzeilen zeilen = ZeilenDesKiefers(oberkiefer);
  // The appointments' keys and symbol lists, with room for the appointments
  // of a usual base from the start.
  Ttextfeld symbole, schluessel;
  symbole.reserve(8);
  schluessel.reserve(8);
  std::string label, kuerzel;  // of the element at hand, one buffer each for all

  // Every element of the jaw: its appointments and a line of the element
  // list (plan row first, then retention, build-up and the overflow rows).
  for (int k = 1; k <= 16; ++k) {
    // The plan row, retention and build-up, then the overflow rows.
    const int reihenfolge[3] = {zeilen.plan, zeilen.halt, zeilen.aufbau};
    for (int i = 0; i < 3 || i < symbolgitter.rowcount(); ++i) {
      const int z = i < 3 ? reihenfolge[i] : i;
      const std::string_view zelle = OhneRand(Symbolzelle(symbolgitter, k, z));
      if (zelle.empty()) continue;
      ElementLesen(basis, zelle, label, kuerzel);
      BlockZahnSammeln(basis, kuerzel, zelle, symbole, schluessel);
      elementliste.AddRow();
      const int neu = elementliste.rowcount() - 1;
      Zelle(elementliste, ls::kZahn, neu) = std::to_string(PositionZuZahn(Position(ChartPosition(oberkiefer, k))));
      Zelle(elementliste, ls::kLabel, neu) = label;
      Zelle(elementliste, ls::kSymbol, neu) = zelle;
    }
  }
  // The jaw's appointment plan.
  SitzungsplanFuellen(schluessel, symbole, plan, oberkiefer);

  // The elements of the same kind ("G~"), rows 0 to 2 only.
  symbole.clear();
  schluessel.clear();
  LeerenMitSpalten(symbolgitterGleichartig, symbolgitter.colcount(), symbolgitter.rowcount());
  for (int k = 1; k <= 16; ++k) {
    for (const int z : {zeilen.plan, zeilen.halt, zeilen.aufbau}) {
      const std::string_view zelle = OhneRand(Symbolzelle(symbolgitter, k, z));
      if (zelle.empty()) continue;
      ElementLesen(basis, zelle, label, kuerzel);
      if (kuerzel.size() < 2 || !plattform::GleichOhneFall(std::string_view(kuerzel).substr(0, 2), "G~")) continue;
      BlockZahnSammeln(basis, kuerzel, zelle, symbole, schluessel);
      Zelle(symbolgitterGleichartig, k, z) = Zelle(symbolgitter, k, z);
    }
  }
  // The same-kind appointment plan.
  SitzungsplanFuellen(schluessel, symbole, planGleichartig, oberkiefer);
}

void KieferbuchstabenLeeren(Tkiefer& kiefer) {
  kiefer.plan.assign(32, ' ');
  kiefer.wurz.assign(32, ' ');
  kiefer.halt.assign(32, ' ');
}

Tkiefer KieferAusZusatzinfo(const Tzusatzinfo& info) {
  Tkiefer kiefer;
  KieferbuchstabenLeeren(kiefer);
  // Per-tooth lists.
  kiefer.befu = info.befund;
  kiefer.labor = info.labor;
  kiefer.implantat = info.implantat;
  kiefer.implantatpraep = info.implantatpraep;
  kiefer.implantiert = info.implantiert;
  kiefer.aufbau = info.aufbau;
  kiefer.rsp = info.rsp;
  kiefer.rv = info.rv;
  kiefer.artdesze = info.artdesze;
  kiefer.verblendung = info.verblendung;
  kiefer.tp = info.tp;
  kiefer.dreh = info.dreh;
  kiefer.span = info.span;
  kiefer.blok = info.blok;
  kiefer.tele = info.tele;
  kiefer.peka = info.peka;
  kiefer.impl = info.impl;
  kiefer.ging = info.ging;
  kiefer.karies = info.karies;
  kiefer.inlay = info.inlay;
  kiefer.fllg = info.fllg;
  // Flags and texts.
  kiefer.privat = info.privat;
  kiefer.okmogu = info.okmogu;
  kiefer.ukmogu = info.ukmogu;
  kiefer.riliverletzt = info.riliverletzt;
  kiefer.keinemodelle = info.keinemodelle;
  kiefer.keineloeffel = info.keinloeffel;
  kiefer.keinregistrat = info.keinregistrat;
  kiefer.falvorhanden = info.falvorhanden;
  kiefer.fal_auch_bei_rv = info.fal_immer_auch_bei_RV;
  kiefer.ok_98e = info.ok_98e;
  kiefer.uk_98e = info.uk_98e;
  kiefer.ok_98eprivat = info.ok_98eprivat;
  kiefer.uk_98eprivat = info.uk_98eprivat;
  kiefer.will_ok_interimstotale = info.will_ok_interimstotale;
  kiefer.will_uk_interimstotale = info.will_uk_interimstotale;
  kiefer.nem = info.nem;
  kiefer.laborname = info.laborname;
  kiefer.wunschliste = info.wunschliste;
  kiefer.leichte_tele = info.leichte_tele;
  kiefer.hatinlays = info.hatinlays;
  kiefer.willgoz2012 = info.willgoz2012;
  kiefer.zweizeitig = info.zweizeitig;
  kiefer.mit_FAL = info.mit_FAL;
  kiefer.falziffern = info.falnummern;
  kiefer.profil = info.profil;
  kiefer.okdeck = info.okdeckpro;
  kiefer.ukdeck = info.ukdeckpro;
  kiefer.abfodigital = info.abdruck_digital;
  // Root-canal treatments: "X" at each treated tooth.
  kiefer.wbhzaehne = std::string(32, ' ');
  for (const auto& wbh : info.wbh) {
    const int pos = ZahnZuPosition(TextZuZahl(wbh.zahn));
    if (pos != 0) kiefer.wbhzaehne[static_cast<std::size_t>(pos - 1)] = 'X';
  }
  for (std::size_t i = 0; i < 32 && i < info.r3wbh.size(); ++i) {
    if (info.r3wbh[i] != ' ') kiefer.wbhzaehne[i] = 'X';
  }
  // Subsidy numbers per position.
  // One mask for all numbers; each position's list grows in place.
  std::string maske;
  for (const auto& satz : info.fezu) {
    maske.assign(32, ' ');
    ZahnlisteMarkieren(satz.zaehne, 'X', maske);
    for (int pos = 1; pos <= 32; ++pos) {
      if (maske[static_cast<std::size_t>(pos - 1)] == ' ') continue;
      std::string& fz = kiefer.fz[pos];
      if (!fz.empty()) fz += ',';
      fz += satz.nummer;
    }
  }
  return kiefer;
}

void ElementeSammeln(const Tbasis& basis, bool oberkiefer, Tkiefer& kiefer, Tgitter& elementgitter,
                     const Tgitter& symbolgitter, const Tgitter& plan) {
  const Elementzeilen zeilen = ZeilenDesKiefers(oberkiefer);
  const bool ueberlauf = symbolgitter.rowcount() > 3;
  if (plan.colcount() <= kPlanRang) return;

  // What a position brings is the same in every appointment, so it is read
  // once: its tooth, its letters and its symbols in the order they are
  // entered, each with the text "|" + symbol + "|" that finds it in an
  // appointment's symbol list. The symbols of all positions stand in one
  // list, as views into the symbol grid (unchanged while this runs); each
  // position names its stretch of it. The search texts stand one after
  // another in one buffer, each symbol noting where its own begins.
  struct Symbol {
    std::string_view text;
    std::size_t musterAnfang;  // "|" + text + "|" in `muster`, text.size() + 2 long
  };
  struct Platz {
    int c;
    std::string zahn;
    char planBuchstabe, wurzBuchstabe, haltBuchstabe;
    std::size_t erstes, ende;  // its symbols: symbole[erstes] up to before symbole[ende]
  };
  std::vector<Symbol> symbole;
  std::string muster;
  std::vector<Platz> stellen;
  stellen.reserve(16);
  symbole.reserve(16 * 3);
  Funktionsmerker funktion(basis);
  for (int k = 1; k <= 16; ++k) {
    // The symbols of the position, cut before "*".
    const std::string_view halt = VorStern(Symbolzelle(symbolgitter, k, zeilen.halt));
    const std::string_view planSymbol = VorStern(Symbolzelle(symbolgitter, k, zeilen.plan));
    const std::string_view aufbau = VorStern(Symbolzelle(symbolgitter, k, zeilen.aufbau));
    if (halt.empty() && planSymbol.empty() && aufbau.empty() && !ueberlauf) continue;
    const int c = ChartPosition(oberkiefer, k);
    Platz stelle{c, std::to_string(PositionZuZahn(Position(c))), funktion(planSymbol), funktion(aufbau),
                  funktion(halt), symbole.size(), 0};
    const auto aufnehmen = [&](std::string_view text) {
      if (IstLeer(text)) return;
      symbole.push_back({text, muster.size()});
      muster.append(1, '|').append(text).append(1, '|');
    };
    aufnehmen(planSymbol);
    aufnehmen(halt);
    aufnehmen(aufbau);
    for (int z = 3; z < symbolgitter.rowcount(); ++z) aufnehmen(VorStern(Symbolzelle(symbolgitter, k, z)));
    stelle.ende = symbole.size();
    stellen.push_back(std::move(stelle));
  }

  // The positions' letters, the same for every appointment of the plan.
  if (plan.rowcount() > 0) {
    for (const Platz& stelle : stellen) {
      BuchstabeSetzen(kiefer.plan, stelle.c, stelle.planBuchstabe);
      BuchstabeSetzen(kiefer.wurz, stelle.c, stelle.wurzBuchstabe);
      BuchstabeSetzen(kiefer.halt, stelle.c, stelle.haltBuchstabe);
    }
  }

  std::string schluessel;  // the element key, built in one buffer
  for (int p = 0; p < plan.rowcount(); ++p) {
    const std::string& sitzung = Zelle(plan, kPlanSitzung, p);
    const std::string& liste = Zelle(plan, kPlanSymbole, p);
    const std::string& rang = Zelle(plan, kPlanRang, p);
    std::string datum;  // the appointment's date key, made when first needed
    for (const Platz& stelle : stellen) {
      // Each symbol with block lines in this appointment joins its
      // element row (or starts one).
      for (std::size_t i = stelle.erstes; i < stelle.ende; ++i) {
        const Symbol& symbol = symbole[i];
        if (liste.find(std::string_view(muster).substr(symbol.musterAnfang, symbol.text.size() + 2)) ==
            std::string::npos)
          continue;
        if (datum.empty()) datum = Datumsschluessel(rang);
        schluessel.assign(datum).append(sitzung).append(symbol.text);
        // The last row of the same key; the key column is walked once.
        int vorhanden = -1;
        int e = 0;
        for (const std::string& vorhandenerSchluessel : std::as_const(elementgitter).cells[el::kSchluessel]) {
          if (SchluesselGleich(vorhandenerSchluessel, schluessel)) vorhanden = e;
          ++e;
        }
        if (vorhanden >= 0) {
          std::string& zaehne = Zelle(elementgitter, el::kZaehne, vorhanden);
          zaehne += ' ';
          zaehne += stelle.zahn;
          continue;
        }
        elementgitter.AddRow();
        const int neu = elementgitter.rowcount() - 1;
        Zelle(elementgitter, el::kSchluessel, neu) = schluessel;
        Zelle(elementgitter, el::kDatum, neu) = datum;
        Zelle(elementgitter, el::kSitzung, neu) = sitzung;
        Zelle(elementgitter, el::kZaehne, neu) = stelle.zahn;
        Zelle(elementgitter, el::kKuerzel, neu) = symbol.text;
        Zelle(elementgitter, el::kRang, neu) = rang;
      }
    }
  }
}

void KieferpaarAuswerten(const Tbasis& basis, Tkiefer& kiefer, const Tgitter& symbolgitterOben,
                         const Tgitter& planOben, const Tgitter& symbolgitterUnten, const Tgitter& planUnten,
                         Tgitter& elementgitter, Tgitter& ergebnis, std::vector<std::string>* meldungen) {
  // An empty element grid; the jaw's letters start blank in every run.
  LeerenMitSpalten(elementgitter, el::kAnzahlSpalten, 1);
  KieferbuchstabenLeeren(kiefer);

  // The elements of the upper jaw, then of the lower jaw.
  ElementeSammeln(basis, true, kiefer, elementgitter, symbolgitterOben, planOben);
  ElementeSammeln(basis, false, kiefer, elementgitter, symbolgitterUnten, planUnten);

  // The Kürzel of each element; the rows in date order. The date keys
  // begin with the day of the month, so they are sorted as dates: sorted as
  // plain text their order would change from day to day.
  if (elementgitter.rowcount() > 0) {
    if (IstLeer(Zelle(elementgitter, el::kSchluessel, 0))) elementgitter.RemoveRow(0);
    const bool nurLeerzeile = elementgitter.rowcount() == 1 && IstLeer(Zelle(elementgitter, el::kSchluessel, 0));
    if (elementgitter.rowcount() > 0 && !nurLeerzeile) {
      for (int e = 0; e < elementgitter.rowcount(); ++e) {
        Zelle(elementgitter, el::kKuerzel, e) = ElementKuerzel(basis, Zelle(elementgitter, el::kKuerzel, e));
      }
      elementgitter.SortByColumns(Tintarray{el::kDatum}, true);
    }
  }

  // Rules and blocks.
  RegelnUndBloeckeAnwenden(basis, elementgitter, ergebnis, kiefer, meldungen);

  // Normalised tooth lists.
  if (ergebnis.rowcount() == 0) return;
  for (std::string& zaehne : ergebnis.cells[ergebnisspalte::kZaehne]) ZahnlisteNormierenIn(zaehne);
}

void BasisAnwenden(std::string_view basisname, const Tgitter& symbolgitterOben, const Tgitter& symbolgitterUnten,
                   const Tzusatzinfo& zusatzinfo, Tgitter& elementliste, Tgitter& ergebnisGleichartig,
                   Tgitter& ergebnis, std::vector<std::string>* meldungen) {
  // The base (a compiled-in base is shared, read-only, with every run).
  std::string meldung;
  const std::shared_ptr<const Tbasis> geladen = BasisGeteilt(basisname, meldung);
  const Tbasis& basis = *geladen;
  if (meldungen != nullptr && !meldung.empty()) meldungen->push_back(meldung);

  // Both jaws' plans; the element list is filled on the way.
  LeerenMitSpalten(elementliste, ls::kAnzahlSpalten, 0);
  Tgitter planOben, planUnten, planObenGleich, planUntenGleich, symboleObenGleich, symboleUntenGleich;
  SitzungsplanAufbauen(basis, true, symbolgitterOben, elementliste, planObenGleich, symboleObenGleich, planOben);
  SitzungsplanAufbauen(basis, false, symbolgitterUnten, elementliste, planUntenGleich, symboleUntenGleich,
                       planUnten);

  // All elements. The jaw record is built once for both runs: a run
  // changes only its letters, which each run starts afresh.
  Tkiefer kiefer = KieferAusZusatzinfo(zusatzinfo);
  Tgitter elementgitter;
  KieferpaarAuswerten(basis, kiefer, symbolgitterOben, planOben, symbolgitterUnten, planUnten, elementgitter,
                      ergebnis, meldungen);
  ergebnis.SortByColumn(ergebnisspalte::kZiel, true);

  // The elements of the same kind.
  KieferpaarAuswerten(basis, kiefer, symboleObenGleich, planObenGleich, symboleUntenGleich, planUntenGleich,
                      elementgitter, ergebnisGleichartig, meldungen);
  ergebnisGleichartig.SortByColumn(ergebnisspalte::kZiel, true);

  // The base is released with `geladen` (a shared one stays in the engine
  // state).
}
