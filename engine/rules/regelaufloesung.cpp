#include "engine/rules/regelaufloesung.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/foundation/mengen.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/bedingungen.h"
#include "engine/rules/bedingungsfamilien.h"
#include "engine/rules/regelauswertung.h"
#include "engine/rules/regelbasis.h"
#include "platform/kollation.h"

namespace {

namespace sp = ergebnisspalte;

namespace el = elementspalte;

bool BeginntGenau(std::string_view text, std::string_view anfang) { return text.starts_with(anfang); }

using plattform::BeginntMitOhneFall;

// The check before several steps: nothing for an empty grid; a blank target in
// row 0 removes that row; nothing more when the grid is then one row with a
// blank target. False when the step has nothing to do.
bool LeerzeilePruefen(Tgitter& g) {
  if (g.rowcount() == 0) return false;
  if (IstLeer(Zelle(g, sp::kZiel, 0))) g.RemoveRow(0);
  if (g.rowcount() == 0) return false;
  return !(g.rowcount() == 1 && IstLeer(Zelle(g, sp::kZiel, 0)));
}

// Whether a row's target begins with "gum_" (without regard to case): a block
// group is left.
bool BlockgruppeUebrig(const Tgitter& g) {
  if (g.rowcount() == 0) return false;
  // The target column is walked once, without a bounds check per row.
  for (const std::string& ziel : g.cells[sp::kZiel]) {
    if (BeginntMitOhneFall(ziel, "gum_")) return true;
  }
  return false;
}

// The markers of the second phase that rows' targets begin with (exactly).
struct Markerzeilen {
  bool reg = false;  // "REG_": a rule row waiting for its pass
  bool max = false;  // "MAX_": deferred until no "REG_" row is left
  bool xam = false;  // "XAM_": deferred to the very end
};

// One walk over the target column answers for all three markers; it ends
// once all three are found. Only a target with "_" as its fourth byte can
// begin with a marker, so most targets are passed over unread.
Markerzeilen MarkerzeilenSuchen(const Tgitter& g) {
  Markerzeilen m;
  if (g.rowcount() == 0) return m;
  for (const std::string& ziel : g.cells[sp::kZiel]) {
    if (ziel.size() < 4 || ziel[3] != '_') continue;
    const std::string_view anfang(ziel.data(), 4);
    if (anfang == "REG_") {
      m.reg = true;
    } else if (anfang == "MAX_") {
      m.max = true;
    } else if (anfang == "XAM_") {
      m.xam = true;
    } else {
      continue;
    }
    if (m.reg && m.max && m.xam) break;
  }
  return m;
}

// The deferred markers: in every row beginning `praefix` each occurrence
// becomes "REG_". False when there was no such row.
bool MarkerFreigeben(Tgitter& g, std::string_view praefix) {
  bool gefunden = false;
  for (int z = 0; z < g.rowcount(); ++z) {
    std::string& ziel = Zelle(g, sp::kZiel, z);
    if (!BeginntGenau(ziel, praefix)) continue;
    ziel = AllesErsetzen(ziel, praefix, "REG_");
    gefunden = true;
  }
  return gefunden;
}

void Melden(std::vector<std::string>* meldungen, const std::string& meldung) {
  if (meldungen == nullptr || meldung.empty()) return;
  if (std::find(meldungen->begin(), meldungen->end(), meldung) == meldungen->end()) meldungen->push_back(meldung);
}

// Rows with a blank target are removed, all at once.
void ZeilenOhneZielEntfernen(Tgitter& g) {
  if (g.rowcount() == 0) return;
  // The target column is walked read only; the marks are made only once a
  // row without target is met, which most grids do not have.
  std::vector<bool> ohneZiel;
  std::size_t z = 0;
  for (const std::string& ziel : std::as_const(g).cells[sp::kZiel]) {
    if (IstLeer(ziel)) {
      if (ohneZiel.empty()) ohneZiel.resize(static_cast<std::size_t>(g.rowcount()), false);
      ohneZiel[z] = true;
    }
    ++z;
  }
  if (!ohneZiel.empty()) g.RemoveRows(ohneZiel);
}

// Modes that never merge: a non-empty part of "123456".
bool NieZusammenfassen(std::string_view modus) {
  return !modus.empty() && std::string_view("123456").find(modus) != std::string_view::npos;
}

// A mode that weighs each tooth by a value table of its own (crowns,
// veneered crowns, pontics, ... of an alloy).
bool WiegtNachTabelle(std::string_view modus) {
  return !modus.empty() && std::string_view("gmvRcCTt").find(modus.front()) != std::string_view::npos;
}

// Two modes of one position that must stay in separate rows. A row counts
// all its teeth by its one mode, so a line that weighs its teeth by a table
// joins only a row of the same mode: the alloy of a bridge's pontics is
// weighed by the pontic table, not by the crown table of its anchors
// because an anchor's line happened to come first, and a bridge and its
// left-right mirror weigh alike whichever element the jaw's walk meets first.
bool ModiUnvertraeglich(std::string_view leistung, std::string_view a, std::string_view b) {
  if (a != b && (WiegtNachTabelle(a) || WiegtNachTabelle(b))) return true;
  auto paar = [&](std::string_view x, std::string_view y) {
    return (plattform::GleichOhneFall(a, x) && plattform::GleichOhneFall(b, y)) ||
           (plattform::GleichOhneFall(a, y) && plattform::GleichOhneFall(b, x));
  };
  if (plattform::GleichOhneFall(leistung, "goz_508")) return paar("Z", "=");
  if (plattform::GleichOhneFall(leistung, "goz_507")) return paar("B", "=");
  return false;
}

// Mode, Sitzung and Rang of row `ziel` from a block line, the row `herkunft`
// (the row the group stood in, not yet changed) giving what the line leaves
// open: a blank line mode keeps that row's mode in the 2012 supplement; a
// blank line Sitzung keeps its appointment and Rang.
void ModusUndSitzungSetzen(Tgitter& g, int ziel, int herkunft, const TBlockAnsicht& satz, bool goz2012) {
  const Tgitter& lesen = g;
  if (!(goz2012 && IstLeer(satz.Modus))) {
    Zelle(g, sp::kModus, ziel) = satz.Modus;
  } else if (ziel != herkunft) {
    Zelle(g, sp::kModus, ziel) = Zelle(lesen, sp::kModus, herkunft);
  }
  if (!IstLeer(satz.sitzung)) {
    Zelle(g, sp::kSitzung, ziel) = satz.sitzung;
    Zelle(g, sp::kRang, ziel) = satz.reihe;
  } else if (ziel != herkunft) {
    Zelle(g, sp::kSitzung, ziel) = Zelle(lesen, sp::kSitzung, herkunft);
    Zelle(g, sp::kRang, ziel) = Zelle(lesen, sp::kRang, herkunft);
  }
}

// The block lines of the row at hand, for the walks over a whole grid: one
// list per thread, kept from call to call, so that a walk allocates no list
// once it has grown. Each walk takes it for its own rows and calls no other
// walk that takes it meanwhile.
std::vector<TBlockAnsicht>& BlockzeilenpufferDesThreads() {
  thread_local std::vector<TBlockAnsicht> saetze;
  return saetze;
}

// The work lists of the tooth-by-tooth evaluation: one set per thread, kept
// from call to call, so that an evaluation allocates no list once they have
// grown. An evaluation clears each before it uses it and runs no other
// evaluation meanwhile (the rule walks it calls do not evaluate rows).
struct Zahnauswertungspuffer {
  std::vector<Kommaeintrag> zaehne;
  Ttextfeld ergebnisse;
  std::string zahn;
  std::string meldung;
  std::string gesammelt;
  std::vector<std::size_t> verschieden;
  std::vector<std::size_t> vertreter;
  std::vector<std::size_t> platz;
  Ttextfeld zaehneJeErgebnis;
  std::vector<int> auszuwerten;
};

Zahnauswertungspuffer& ZahnauswertungspufferDesThreads() {
  thread_local Zahnauswertungspuffer puffer;
  return puffer;
}

// Whether the first lines of the group lead back to a group met before (the
// group itself or one it leads to): such a row would be expanded without end.
// `erste` is the group's first line (the caller has read it already).
bool GruppeKreist(const Tbasis& basis, std::string_view gruppe, std::string_view erste) {
  // A first line that is no group ends the chain at once (the usual case).
  if (!BeginntMitOhneFall(erste, "gum_")) return false;
  // The groups met, as views into the base's blocks table (or `gruppe`).
  std::vector<std::string_view> gesehen{gruppe};
  std::vector<TBlockAnsicht> saetze;
  std::string_view aktuell = erste;
  while (BeginntMitOhneFall(aktuell, "gum_")) {
    for (const auto g : gesehen) {
      if (plattform::GleichOhneFall(g, aktuell)) return true;
    }
    BlocksaetzeAnsehen(basis, aktuell, saetze);
    if (saetze.empty()) return false;
    gesehen.push_back(aktuell);
    aktuell = saetze[0].Leistung;
  }
  return false;
}

// What a pass of the resolution works on: every cell of the result grid but
// the trace, column by column, and the plan letters of the jaw record, the one part
// of it a condition may change (the conditions get the rest read only,
// regelauswertung.h). No step reads the trace, so when a pass leaves this as
// it was, every further pass would do the same again and only lengthen the
// traces.
struct Aufloesungsstand {
  std::string texte;                 // the cells' texts one after another
  std::vector<std::uint32_t> enden;  // where each cell's text ends in texte
  std::string plan;
};

// Notes the grid's cells and the plan letters into `stand`, replacing what it
// held. The cells are noted in one text and a list of their ends, not as a
// string each; a state kept from pass to pass (and from call to call, see
// StandDesThreads) keeps its room, so noting it again allocates nothing once
// it has grown.
void StandNotieren(const Tgitter& g, const Tkiefer& kiefer, Aufloesungsstand& stand) {
  stand.plan = kiefer.plan;
  stand.texte.clear();
  stand.enden.clear();
  // Column by column: each column is walked once, without a bounds check per
  // cell. WieVorher compares in the same order.
  for (int s = 0; s < g.colcount(); ++s) {
    if (s == sp::kSpur) continue;
    for (const std::string& text : g.cells[s]) {
      stand.texte += text;
      stand.enden.push_back(static_cast<std::uint32_t>(stand.texte.size()));
    }
  }
}

// The states a resolution compares, one per loop that compares them (the
// block-group loop runs inside a pass of the second phase, so the two are
// kept apart): one set per thread, kept from call to call.
enum class Standschleife { blockgruppen, zweitePhase };
Aufloesungsstand& StandDesThreads(Standschleife schleife) {
  thread_local std::array<Aufloesungsstand, 2> staende;
  return staende[static_cast<std::size_t>(schleife)];
}

// A kept state that has grown past the room of a large case gives it back
// when its loop ends, so that one huge grid does not hold its room for the
// thread's lifetime.
void StandBegrenzen(Aufloesungsstand& stand) {
  constexpr std::size_t kZellenBehalten = 1u << 16;
  if (stand.enden.capacity() > kZellenBehalten || stand.texte.capacity() > 16 * kZellenBehalten) {
    stand = Aufloesungsstand{};
  }
}

// Whether the grid and the jaw record are still as the state noted them,
// compared in place.
bool WieVorher(const Aufloesungsstand& vorher, const Tgitter& g, const Tkiefer& kiefer) {
  const std::size_t spalten = g.colcount() > sp::kSpur ? static_cast<std::size_t>(g.colcount()) - 1
                                                       : static_cast<std::size_t>(g.colcount());
  if (vorher.enden.size() != static_cast<std::size_t>(g.rowcount()) * spalten) return false;
  // The plan letters first: one comparison that may spare the cells.
  if (vorher.plan != kiefer.plan) return false;
  const std::string_view texte = vorher.texte;
  std::size_t i = 0;
  std::size_t anfang = 0;
  for (int s = 0; s < g.colcount(); ++s) {
    if (s == sp::kSpur) continue;
    for (const std::string& text : g.cells[s]) {
      const std::size_t ende = vorher.enden[i++];
      if (texte.substr(anfang, ende - anfang) != text) return false;
      anfang = ende;
    }
  }
  return true;
}

// Block expansion: one result row per block line of each element row, lines
// of the same appointment and position merged.
void BloeckeAusbreiten(const Tbasis& basis, const Tgitter& elemente, Tgitter& g) {
  if (elemente.colcount() <= el::kKuerzel) return;
  std::vector<TBlockAnsicht>& saetze = BlockzeilenpufferDesThreads();  // the lines of the element row at hand
  // The hash of every row's target, in row order: the merge test walks these
  // and looks at a row's texts only where the hash matches. Targets do not
  // change here, and rows are only appended. The list keeps its room from
  // run to run.
  const std::hash<std::string_view> streuwert;
  thread_local std::vector<std::size_t> zielStreuwerte;
  zielStreuwerte.clear();
  for (const std::string& leistung : std::as_const(g).cells[sp::kZiel]) zielStreuwerte.push_back(streuwert(leistung));
  // A line joined into a row adds ";" and its position to the row's trace,
  // and its position is the row's target: the joins are counted per row and
  // each trace grows once, to its whole length, when all lines are in.
  thread_local std::vector<int> verbunden;
  verbunden.assign(zielStreuwerte.size(), 0);
  for (int e = 0; e < elemente.rowcount(); ++e) {
    const std::string& datum = Zelle(elemente, el::kDatum, e);
    const std::string& zaehne = Zelle(elemente, el::kZaehne, e);
    BlocksaetzeDerSitzungAnsehen(basis, Zelle(elemente, el::kKuerzel, e), Zelle(elemente, el::kSitzung, e), saetze);
    for (const auto& satz : saetze) {
      // Merge test: the first row of the same date and position with a
      // compatible mode takes the line (the position, compared exactly, is
      // tested first: it rules out most rows at the least cost).
      const std::size_t satzStreuwert = streuwert(satz.Leistung);
      int ziel = -1;
      if (!NieZusammenfassen(satz.Modus)) {
        const Tgitter& lesen = g;
        for (std::size_t z = 0; z < zielStreuwerte.size(); ++z) {
          if (zielStreuwerte[z] != satzStreuwert) continue;
          const int zeile = static_cast<int>(z);
          if (Zelle(lesen, sp::kZiel, zeile) == satz.Leistung &&
              plattform::GleichOhneFall(Zelle(lesen, sp::kDatum, zeile), datum) &&
              !ModiUnvertraeglich(satz.Leistung, Zelle(lesen, sp::kModus, zeile), satz.Modus)) {
            ziel = zeile;
            break;
          }
        }
      }
      if (ziel >= 0) {
        std::string& zaehneDerZeile = Zelle(g, sp::kZaehne, ziel);
        zaehneDerZeile += ' ';
        zaehneDerZeile += zaehne;
        if (satz.Modus == "D") Zelle(g, sp::kModus, ziel) = "D";
        ++verbunden[static_cast<std::size_t>(ziel)];
        continue;
      }
      // Otherwise a new row.
      g.AddRow();
      const int z = g.rowcount() - 1;
      zielStreuwerte.push_back(satzStreuwert);
      verbunden.push_back(0);
      Zelle(g, sp::kDatum, z) = datum;
      Zelle(g, sp::kZiel, z) = satz.Leistung;
      Zelle(g, sp::kZaehne, z) = zaehne;
      Zelle(g, sp::kMult, z) = satz.Multiplikator;
      Zelle(g, sp::kModus, z) = satz.Modus;
      Zelle(g, sp::kSitzung, z) = satz.sitzung;
      Zelle(g, sp::kGrund, z) = satz.Grund;
      Zelle(g, sp::kSpur, z) = satz.Leistung;
      Zelle(g, sp::kRang, z) = satz.reihe;
    }
  }
  // The traces of the rows that lines joined.
  const Tgitter& lesen = g;
  for (std::size_t z = 0; z < verbunden.size(); ++z) {
    const int anzahl = verbunden[z];
    if (anzahl == 0) continue;
    const int zeile = static_cast<int>(z);
    const std::string& leistung = Zelle(lesen, sp::kZiel, zeile);
    std::string& spur = Zelle(g, sp::kSpur, zeile);
    spur.reserve(spur.size() + static_cast<std::size_t>(anzahl) * (leistung.size() + 1));
    for (int i = 0; i < anzahl; ++i) spur.append(1, ';').append(leistung);
  }
}

// Once-per-case removal: a position of mode "F" or "Y" is kept once, and
// not at all beside a row of the same position in another mode, which
// already bills it (an articulator of a denture's jaw stands for the
// articulator the crowns of the case would bring). The rows of the grid
// follow the elements from one end of the jaw to the other, so the test
// looks at the rows above and below alike: the answer is the same whichever
// side of the jaw the elements stand on.
void EinmalPositionenEntfernen(Tgitter& g) {
  if (!LeerzeilePruefen(g)) return;
  const auto einmal = [](const std::string& modus) { return modus == "F" || modus == "Y"; };
  int z = 0;
  while (z < g.rowcount()) {
    const Tgitter& lesen = g;
    const std::string& modus = Zelle(lesen, sp::kModus, z);
    bool doppelt = false;
    if (einmal(modus)) {
      // The rows above in any mode, the rows below in another mode.
      const std::string& ziel = Zelle(lesen, sp::kZiel, z);
      for (int j = 0; j < lesen.rowcount() && !doppelt; ++j) {
        if (j == z || (j > z && einmal(Zelle(lesen, sp::kModus, j)))) continue;
        doppelt = plattform::GleichOhneFall(Zelle(lesen, sp::kZiel, j), ziel);
      }
    }
    if (doppelt) {
      g.RemoveRow(z);
    } else {
      ++z;
    }
  }
}

// Block groups, before and within the second phase: until none is left
// (bounded), each pass followed by the "reg_" rows. A pass that changes
// nothing ends the loop: a group without lines would otherwise be walked up to
// the limit.
void BlockgruppenBisZumEnde(const Tbasis& basis, Tgitter& g, Tkiefer& kiefer, std::vector<std::string>* meldungen) {
  // The first pass resolves what a well-formed base needs; the state is
  // compared only from the second pass on.
  int durchlaeufe = 0;
  Aufloesungsstand& stand = StandDesThreads(Standschleife::blockgruppen);
  while (BlockgruppeUebrig(g) && durchlaeufe < kBlockgruppenDurchlaeufe) {
    const bool vergleichen = durchlaeufe > 0;
    if (vergleichen) StandNotieren(g, kiefer, stand);
    BlockgruppenAufloesen(basis, g, meldungen);
    ZielJeZahnAuswerten(basis, g, kiefer, "reg_", meldungen);
    ++durchlaeufe;
    if (vergleichen && WieVorher(stand, g, kiefer)) break;
  }
  StandBegrenzen(stand);
}

// Second phase, one pass: the first "REG_" row is evaluated against the whole
// grid. Says whether there was such a row and whether its target or teeth
// changed.
enum class Regzeile { keine, unveraendert, geaendert };
Regzeile ErsteRegZeileAuswerten(const Tbasis& basis, Tgitter& g, Tkiefer& kiefer,
                                std::vector<std::string>* meldungen) {
  if (!LeerzeilePruefen(g)) return Regzeile::keine;
  for (int z = 0; z < g.rowcount(); ++z) {
    // The row's cells are read in place: the evaluation only reads the grid.
    const Tgitter& lesen = g;
    const std::string& ziel = Zelle(lesen, sp::kZiel, z);
    if (!BeginntGenau(ziel, "REG_")) continue;
    std::string zahn = Zelle(lesen, sp::kZaehne, z);
    std::string meldung;
    std::string ergebnis =
        RegelAuswerten(basis, zahn, ziel, Zelle(lesen, sp::kSitzung, z), Zelle(lesen, sp::kModus, z), kiefer, g, true,
                       &meldung);
    Melden(meldungen, meldung);
    const bool geaendert = ergebnis != ziel || zahn != Zelle(lesen, sp::kZaehne, z);
    std::string& spur = Zelle(g, sp::kSpur, z);
    spur += '=';
    spur += ergebnis;
    Zelle(g, sp::kZiel, z) = std::move(ergebnis);
    Zelle(g, sp::kZaehne, z) = std::move(zahn);
    return geaendert ? Regzeile::geaendert : Regzeile::unveraendert;
  }
  return Regzeile::keine;
}

// Second phase: the 2012 fee-schedule supplement on the fee positions.
void Goz2012Anwenden(Tgitter& g, Tkiefer& kiefer, std::vector<std::string>* meldungen) {
  std::string meldung;
  const std::shared_ptr<const Tbasis> geladen = BasisGeteilt("goz2012", meldung);
  const Tbasis& zusatz = *geladen;
  ZielJeZahnAuswerten(zusatz, g, kiefer, "goz", meldungen);
  ZielJeZahnAuswerten(zusatz, g, kiefer, "go\xE4", meldungen);
  BlockgruppenAufloesen(zusatz, g, meldungen);
  ZielJeZahnAuswerten(zusatz, g, kiefer, "goz", meldungen);
  ZielJeZahnAuswerten(zusatz, g, kiefer, "go\xE4", meldungen);
  BlockgruppenAufloesen(zusatz, g, meldungen);
}

// The message when the releases of deferred rows reached their limit.
std::string FreigabeMeldung() {
  return "MAX_/XAM_-Regeln nach " + std::to_string(kRegDurchlaeufe) + " Freigaben nicht aufgel\xF6st";
}

// The second phase: "REG_" rows one per pass, then the deferred rows.
void ZweitePhase(const Tbasis& basis, Tgitter& g, Tkiefer& kiefer, std::vector<std::string>* meldungen) {
  int regDurchlaeufe = 0;  // R: passes that ended with "REG_" rows left
  int freigaben = 0;       // releases of "MAX_" and "XAM_" rows
  bool zusatzAngewandt = false;
  // A pass whose "REG_" row came back unchanged may have been the first of
  // passes that change nothing; the state before the next pass is kept to see.
  bool regUnveraendert = false;
  for (;;) {
    Aufloesungsstand& vorher = StandDesThreads(Standschleife::zweitePhase);
    const bool vergleichen = regUnveraendert;
    if (vergleichen) StandNotieren(g, kiefer, vorher);
    // a. Sort by target.
    g.SortByColumn(sp::kZiel, true);
    // b. One "REG_" row.
    regUnveraendert = ErsteRegZeileAuswerten(basis, g, kiefer, meldungen) == Regzeile::unveraendert;
    // c. Block groups.
    BlockgruppenBisZumEnde(basis, g, kiefer, meldungen);
    // The markers left, as the steps below first see them.
    Markerzeilen marker = MarkerzeilenSuchen(g);
    // d. "REG_" rows left: another pass, up to the limit. A pass that
    //    changed nothing would be repeated unchanged up to the limit, so the
    //    limit counts as reached at once (with its message).
    if (marker.reg) {
      ++regDurchlaeufe;
      if (regDurchlaeufe < kRegDurchlaeufe) {
        if (!vergleichen || !WieVorher(vorher, g, kiefer)) continue;
        regDurchlaeufe = kRegDurchlaeufe;
      }
      if (regDurchlaeufe == kRegDurchlaeufe) {
        Melden(meldungen, "REG_-Regeln nach " + std::to_string(kRegDurchlaeufe) + " Durchl\xE4ufen nicht aufgel\xF6st");
      }
    }
    // A chain that keeps producing deferred markers is released at most
    // kRegDurchlaeufe times; the markers then stay as ids, and the 2012
    // supplement is still applied to the rest.
    const bool freigabeErlaubt = freigaben < kRegDurchlaeufe;
    // e. "MAX_" rows become "REG_" rows once no "REG_" row is left.
    if (marker.max) {
      if (freigabeErlaubt) {
        MarkerFreigeben(g, "MAX_");
        ++freigaben;
        continue;
      }
      Melden(meldungen, FreigabeMeldung());
    }
    // f. The 2012 fee-schedule supplement, once.
    if (kiefer.willgoz2012 && !zusatzAngewandt) {
      zusatzAngewandt = true;
      Goz2012Anwenden(g, kiefer, meldungen);
      marker = MarkerzeilenSuchen(g);
    }
    // g. "XAM_" rows come last.
    if (marker.xam) {
      if (freigabeErlaubt) {
        MarkerFreigeben(g, "XAM_");
        ++freigaben;
        continue;
      }
      Melden(meldungen, FreigabeMeldung());
    }
    StandBegrenzen(vorher);
    return;
  }
}

}  // namespace

void ZielJeZahnAuswerten(const Tbasis& basis, Tgitter& g, Tkiefer& kiefer, std::string_view praefix,
                         std::vector<std::string>* meldungen) {
  if (!LeerzeilePruefen(g)) return;
  const Tgitter& lesen = g;
  Zahnauswertungspuffer& puffer = ZahnauswertungspufferDesThreads();
  // The teeth of the row at hand as items of its tooth text (views into the
  // cell, which stays unchanged until the row is written), one buffer for all
  // rows.
  std::vector<Kommaeintrag>& zaehne = puffer.zaehne;
  Ttextfeld& ergebnisse = puffer.ergebnisse;
  std::string& zahn = puffer.zahn;
  std::string& meldung = puffer.meldung;
  // The teeth as the evaluations left them, and the grouping of different
  // results: buffers for all rows, cleared per row.
  std::string& gesammelt = puffer.gesammelt;
  std::vector<std::size_t>& verschieden = puffer.verschieden;  // indexes into ergebnisse, in collation order
  std::vector<std::size_t>& vertreter = puffer.vertreter;      // per tooth, the index of its distinct result
  std::vector<std::size_t>& platz = puffer.platz;              // by index into ergebnisse, the place in verschieden
  Ttextfeld& zaehneJeErgebnis = puffer.zaehneJeErgebnis;       // by place in verschieden, the teeth that gave it
  // What the area conditions select from the grid, kept while the teeth of
  // one row are evaluated: the grid changes only once they are done.
  TGebietsmerker merker;
  // The rule steps of the walks, for the walks after them: the teeth of a row
  // and rows of one target follow the same rules.
  TRegelschritte schritte;
  // The rows to evaluate, found in one walk of the target column. Evaluating
  // a row writes only that row and inserts its copies before it: the rows
  // after it keep their targets and move down by the copies inserted.
  std::vector<int>& auszuwerten = puffer.auszuwerten;
  auszuwerten.clear();
  int zeile = 0;
  for (const std::string& ziel : lesen.cells[sp::kZiel]) {
    if (BeginntGenau(ziel, praefix)) {
      // Room for every row from the first found on: the list grows once.
      if (auszuwerten.empty()) auszuwerten.reserve(static_cast<std::size_t>(lesen.rowcount() - zeile));
      auszuwerten.push_back(zeile);
    }
    ++zeile;
  }
  // Room for the teeth of a whole chart and their results, taken once for
  // all rows.
  if (!auszuwerten.empty()) {
    zaehne.reserve(32);
    ergebnisse.reserve(32);
  }
  int eingefuegt = 0;
  for (const int gefunden : auszuwerten) {
    int z = gefunden + eingefuegt;
    // The row's cells are read in place: the evaluations only read the grid,
    // and the row is written once they are done.
    const std::string& ziel = Zelle(lesen, sp::kZiel, z);
    const std::string& sitzung = Zelle(lesen, sp::kSitzung, z);
    const std::string& modus = Zelle(lesen, sp::kModus, z);
    const std::string& zaehneText = Zelle(lesen, sp::kZaehne, z);
    zaehne.clear();
    Kommaleser leser(zaehneText, false);
    for (Kommaeintrag eintrag; leser.Naechster(eintrag);) zaehne.push_back(eintrag);
    meldung.clear();

    // One tooth or none: the whole tooth text; the row keeps its teeth.
    if (zaehne.size() <= 1) {
      zahn = zaehneText;
      std::string ergebnis = RegelAuswerten(basis, zahn, ziel, sitzung, modus, kiefer, g, false, &meldung, nullptr, &schritte);
      Melden(meldungen, meldung);
      std::string& spur = Zelle(g, sp::kSpur, z);
      spur += '=';
      spur += ergebnis;
      Zelle(g, sp::kZiel, z) = std::move(ergebnis);
      continue;
    }

    // Several teeth: each tooth on its own, against the same grid.
    merker.Leeren();
    ergebnisse.clear();
    gesammelt.clear();
    for (const Kommaeintrag& zahnVorher : zaehne) {
      zahnVorher.Schreiben(zahn);
      ergebnisse.push_back(RegelAuswerten(basis, zahn, ziel, sitzung, modus, kiefer, g, false, &meldung, &merker, &schritte));
      Melden(meldungen, meldung);
      gesammelt += ' ';
      gesammelt += zahn;
    }
    const bool alleGleich = std::all_of(ergebnisse.begin(), ergebnisse.end(), [&](const std::string& e) {
      return plattform::GleichOhneFall(e, ergebnisse.front());
    });

    if (alleGleich) {
      // One result: the row takes it, and the teeth as the evaluations left
      // them unless they name the same teeth.
      if (!ZahnlistenGleichNormiert(gesammelt, zaehneText)) Zelle(g, sp::kZaehne, z) = gesammelt;
      std::string& spur = Zelle(g, sp::kSpur, z);
      spur += '=';
      spur += ergebnisse.back();
      Zelle(g, sp::kZiel, z) = std::move(ergebnisse.back());
      continue;
    }

    // Different results: the distinct results (of texts that collate alike,
    // the first), sorted, each with the teeth that produced it; the row takes
    // the first, a copy before it each other. Each tooth notes the result it
    // joined, so its teeth are grouped without comparing the texts again.
    verschieden.clear();
    vertreter.assign(ergebnisse.size(), 0);
    const auto vor = [&](std::size_t a, const std::string& b) {
      return plattform::KollationOhneFall(ergebnisse[a], b) < 0;
    };
    for (std::size_t t = 0; t < ergebnisse.size(); ++t) {
      // A result equal to the one before joins the same distinct result
      // (equal texts collate alike): neighbouring teeth mostly agree.
      if (t > 0 && ergebnisse[t] == ergebnisse[t - 1]) {
        vertreter[t] = vertreter[t - 1];
        continue;
      }
      const auto stelle = std::lower_bound(verschieden.begin(), verschieden.end(), ergebnisse[t], vor);
      if (stelle != verschieden.end() && plattform::KollationOhneFall(ergebnisse[*stelle], ergebnisse[t]) == 0) {
        vertreter[t] = *stelle;
      } else {
        vertreter[t] = t;
        verschieden.insert(stelle, t);
      }
    }
    platz.assign(ergebnisse.size(), 0);
    for (std::size_t i = 0; i < verschieden.size(); ++i) platz[verschieden[i]] = i;
    zaehneJeErgebnis.resize(verschieden.size());
    for (std::string& liste : zaehneJeErgebnis) liste.assign(1, ' ');
    for (std::size_t t = 0; t < zaehne.size(); ++t) {
      std::string& liste = zaehneJeErgebnis[platz[vertreter[t]]];
      zaehne[t].Schreiben(zahn);
      liste += zahn;
      liste += ' ';
    }
    Zelle(g, sp::kZiel, z) = ergebnisse[verschieden[0]];
    Zelle(g, sp::kZaehne, z) = zaehneJeErgebnis[0];
    // The copies, all inserted at once; the row moves down past them.
    const int kopien = static_cast<int>(verschieden.size()) - 1;
    g.InsertRows(z, kopien);
    for (std::size_t i = 1; i < verschieden.size(); ++i) {
      Zelle(g, sp::kZiel, z) = std::move(ergebnisse[verschieden[i]]);
      Zelle(g, sp::kZaehne, z) = std::move(zaehneJeErgebnis[i]);
      ++z;
    }
    eingefuegt += kopien;
  }
}

void BlockgruppenAufloesen(const Tbasis& basis, Tgitter& g, std::vector<std::string>* meldungen) {
  if (g.rowcount() == 1 && IstLeer(Zelle(g, sp::kZiel, 0))) return;
  const bool goz2012 = IstGoz2012Basis(basis);
  const Tgitter& lesen = g;
  // The lines of the group at hand, one buffer for all rows.
  std::vector<TBlockAnsicht>& saetze = BlockzeilenpufferDesThreads();
  int z = 0;
  while (z < g.rowcount()) {
    const std::string& gruppe = Zelle(lesen, sp::kZiel, z);
    if (!BeginntMitOhneFall(gruppe, "gum_")) {
      ++z;
      continue;
    }
    BlocksaetzeAnsehen(basis, gruppe, saetze);
    if (saetze.empty()) {
      ++z;
      continue;
    }
    // A group that leads back to itself keeps its id.
    if (GruppeKreist(basis, gruppe, saetze[0].Leistung)) {
      Melden(meldungen, "Bausteingruppe ohne Ende: " + gruppe + " f\xFChrt auf sich selbst");
      ++z;
      continue;
    }

    // Every further line: a new row before the row, all inserted at once
    // (the row moves down past them). They start empty and are filled from
    // the row's own texts, read before the row takes line 1: every column of
    // the result grid is written, and columns beyond those take the row's
    // texts, as a copy of the row would.
    const int weitere = static_cast<int>(saetze.size()) - 1;
    g.LeereZeilenEinfuegen(z, weitere);
    const int zeile = z + weitere;
    const std::string& grund = Zelle(lesen, sp::kGrund, zeile);
    for (int i = 1; i <= weitere; ++i, ++z) {
      const TBlockAnsicht& satz = saetze[static_cast<std::size_t>(i)];
      for (int s = sp::kAnzahlSpalten; s < g.colcount(); ++s) Zelle(g, s, z) = Zelle(lesen, s, zeile);
      Zelle(g, sp::kDatum, z) = Zelle(lesen, sp::kDatum, zeile);
      Zelle(g, sp::kZaehne, z) = Zelle(lesen, sp::kZaehne, zeile);
      Zelle(g, sp::kZiel, z) = satz.Leistung;
      ModusUndSitzungSetzen(g, z, zeile, satz, goz2012);
      const bool gebuehr = BeginntMitOhneFall(satz.Leistung, "goz") || BeginntMitOhneFall(satz.Leistung, "gum_");
      Zelle(g, sp::kMult, z) = gebuehr ? satz.Multiplikator : std::string_view("0");
      const bool mitGrund = BeginntMitOhneFall(satz.Leistung, "goz_") || BeginntMitOhneFall(satz.Leistung, "gum_");
      Zelle(g, sp::kGrund, z) = mitGrund ? (IstLeer(grund) ? satz.Grund : std::string_view(grund)) : std::string_view();
      Zelle(g, sp::kAnzahl, z) = Zelle(lesen, sp::kAnzahl, zeile);
      Zelle(g, sp::kSpur, z) = Zelle(lesen, sp::kSpur, zeile);
    }

    // The row takes line 1.
    const TBlockAnsicht& erste = saetze[0];
    Zelle(g, sp::kZiel, zeile) = erste.Leistung;
    ModusUndSitzungSetzen(g, zeile, zeile, erste, goz2012);
    Zelle(g, sp::kMult, zeile) = erste.Multiplikator;
    if (IstLeer(Zelle(lesen, sp::kGrund, zeile))) Zelle(g, sp::kGrund, zeile) = erste.Grund;
    // The row is examined again with its new target: a group leading to a
    // group is resolved at once.
  }
}

void ZahnangabenSetzen(Tgitter& g, const Tkiefer& kiefer) {
  if (!LeerzeilePruefen(g)) return;
  // Modes and teeth taken as columns once: only texts of the tooth column
  // change, never the rows.
  const auto modi = std::as_const(g).cells[sp::kModus];
  const auto zaehne = g.cells[sp::kZaehne];
  for (std::size_t z = 0; z < modi.size(); ++z) {
    const std::string& modus = modi[static_cast<std::ptrdiff_t>(z)];
    if (modus.empty()) continue;
    ZahnangabeNachModusSetzen(zaehne[static_cast<std::ptrdiff_t>(z)], std::string_view(modus).substr(0, 1), kiefer);
  }
  ZeilenOhneZielEntfernen(g);
}

void GleichePositionenVereinen(Tgitter& g) {
  if (g.rowcount() <= 1) return;
  g.SortByColumns(Tintarray{sp::kDatum, sp::kZiel, sp::kModus}, true);
  // Modes counted per tooth or per table never join.
  static constexpr std::string_view kNieVereint[] = {"k", "f", "d", "z", "1", "2", "3",
                                                     "4", "5", "6", "t", "g", "v"};
  // Each row is compared with the row before it once the joined rows are
  // gone: the last row kept. A joined row is marked and all of them are
  // removed together at the end.
  std::vector<bool> vereint(static_cast<std::size_t>(g.rowcount()), false);
  // Targets and modes are read as columns taken once; only teeth and traces
  // are written, and the rows stay until the end.
  const auto ziele = std::as_const(g).cells[sp::kZiel];
  const auto modi = std::as_const(g).cells[sp::kModus];
  // Both rows' teeth, joined in one buffer for all rows.
  std::string verbunden;
  std::ptrdiff_t vorige = 0;
  for (std::ptrdiff_t z = 1; z < static_cast<std::ptrdiff_t>(ziele.size()); ++z) {
    const std::string& modus = modi[z];
    const bool vereinbar =
        plattform::GleichOhneFall(ziele[z], ziele[vorige]) && modus == modi[vorige] &&
        std::find(std::begin(kNieVereint), std::end(kNieVereint), modus) == std::end(kNieVereint);
    if (!vereinbar) {
      vorige = z;
      continue;
    }
    const auto zaehne = g.cells[sp::kZaehne];
    verbunden.assign(zaehne[vorige]).append(1, ',').append(zaehne[z]);
    zaehne[vorige] = ZahnlisteNormieren(verbunden);
    // The joined trace grows once, to its whole length.
    const auto spuren = g.cells[sp::kSpur];
    std::string& spur = spuren[vorige];
    spur.reserve(spur.size() + 1 + spuren[z].size());
    spur += ',';
    spur += spuren[z];
    vereint[static_cast<std::size_t>(z)] = true;
  }
  g.RemoveRows(vereint);
}

void AnzahlenBestimmen(Tgitter& g, const Tkiefer& kiefer) {
  std::string modus;
  std::string maske;  // the mask of each row's teeth, in one buffer for all rows
  if (g.rowcount() > 0) {
    // The columns taken once: teeth, target and quantity are rewritten in
    // their cells; the mode only as a copy, which decides whether the row
    // stays.
    const auto modi = std::as_const(g).cells[sp::kModus];
    const auto ziele = g.cells[sp::kZiel];
    const auto zaehne = g.cells[sp::kZaehne];
    const auto anzahlen = g.cells[sp::kAnzahl];
    for (std::ptrdiff_t z = 0; z < static_cast<std::ptrdiff_t>(modi.size()); ++z) {
      const std::string& modusZelle = modi[z];
      modus.assign(modusZelle.empty() ? std::string_view(" ") : std::string_view(modusZelle));
      std::string& schluessel = ziele[z];
      const int anzahl = AnzahlNachModus(zaehne[z], modus, schluessel, kiefer, maske);
      const bool behalten = anzahl != 0 || (!modus.empty() && (modus[0] == '0' || modus[0] == '?' || modus[0] == '!'));
      if (!behalten) schluessel.clear();
      anzahlen[z] = std::to_string(anzahl);
    }
  }
  ZeilenOhneZielEntfernen(g);
}

void RegelnUndBloeckeAnwenden(const Tbasis& basis, const Tgitter& elementgitter, Tgitter& ergebnis, Tkiefer& kiefer,
                              std::vector<std::string>* meldungen) {
  // Block expansion into an empty grid of ten columns.
  ergebnis = Tgitter{};
  ergebnis.Size(sp::kAnzahlSpalten, 0);
  BloeckeAusbreiten(basis, elementgitter, ergebnis);
  // Once-per-case positions.
  EinmalPositionenEntfernen(ergebnis);
  // The "reg_" rules, tooth by tooth.
  ZielJeZahnAuswerten(basis, ergebnis, kiefer, "reg_", meldungen);
  // Block groups.
  BlockgruppenBisZumEnde(basis, ergebnis, kiefer, meldungen);
  // Tooth texts by mode.
  ZahnangabenSetzen(ergebnis, kiefer);
  // Second phase: "REG_" rows one at a time, then "MAX_", the 2012
  // supplement and "XAM_".
  ZweitePhase(basis, ergebnis, kiefer, meldungen);
  // Finishing.
  ZahnangabenSetzen(ergebnis, kiefer);
  EinmalPositionenEntfernen(ergebnis);
  ZahnangabenSetzen(ergebnis, kiefer);
  GleichePositionenVereinen(ergebnis);
  AnzahlenBestimmen(ergebnis, kiefer);
}
