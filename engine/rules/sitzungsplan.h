// Appointment plans and the element grid: applies one rule base to both jaws
// of a case.
//
// Input per jaw is a symbol grid (19 columns, at least 3 rows): column k
// (1..16) is jaw position k — chart position k in the upper jaw, 33 - k in the
// lower jaw. Rows 0..2 hold the three element rows in chart order: upper jaw
// 0 retention, 1 plan, 2 build-up; lower jaw 0 build-up, 1 plan, 2 retention.
// Rows from 3 on hold further elements of a position (overflow). A cell may
// carry "*" and a suffix after the symbol, cut off for the element lookups.
//
// Three stages: the treatment elements of each jaw with their labels (the
// element list); per jaw an appointment plan, the appointments (Sitzung and
// Rang of the blocks table) in which the jaw's elements have block lines; and
// the element grid (one row per appointment and element, with its teeth) that
// regelaufloesung.h resolves into positions. All of it twice: for every
// element, and for the elements whose Kürzel begins "G~" (the share of the
// plan of the same kind as the standard care).
//
// Appointment plan (19 columns, 8 rows when new): 0 Sitzung, 1..16 unused
// (kept empty), 17 the symbols with block lines in the appointment written
// "|a|b|", 18 the Rang ("99999" for a blank row). Sorted by column 18,
// descending for the upper jaw and ascending for the lower jaw, so that the
// earliest appointment lies next to the teeth in both halves of a chart.
//
// Element list (3 columns, both jaws): 0 FDI tooth, 1 label, 2 symbol.
//
// Element grid (6 columns): 0 key (date key + Sitzung + symbol), 1 date key
// (today plus Rang days, "dd.mm.yyyy"), 2 Sitzung, 3 teeth (FDI numbers
// separated by blanks), 4 symbol, replaced by the element's Kürzel before
// resolution, 5 Rang. Before resolution the rows are sorted by the date key as
// a date, so that the appointments come in Rang order on every day.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/gitter.h"
#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// Columns of the element list.
namespace elementlistenspalte {
inline constexpr int kZahn = 0;  // FDI tooth
inline constexpr int kLabel = 1;
inline constexpr int kSymbol = 2;
inline constexpr int kAnzahlSpalten = 3;
}  // namespace elementlistenspalte

// The per-tooth case record from which the jaw record Tkiefer of a run is
// built. Per-tooth lists are indexed by chart position 1..32; the fields mean
// what the Tkiefer fields they become mean.
struct Tzusatzinfo {
  Tplan befund;
  Tplan labor;
  Tplan implantat;
  Tplan implantatpraep;
  Tplan implantiert;
  Tplan aufbau;
  Tplan rsp;
  Tplan rv;
  Tplan artdesze;
  Tplan verblendung;
  Tplan tp;
  Tplan dreh;
  Tplan span;
  Tplan blok;
  Tplan tele;
  Tplan peka;
  Tplan impl;
  Tplan ging;
  Tplan karies;
  Tplan inlay;
  Tplan fllg;
  bool privat = false;
  bool okmogu = false;
  bool ukmogu = false;
  bool keinemodelle = false;
  bool keinloeffel = false;
  bool keinregistrat = false;
  bool ok_98e = false;
  bool uk_98e = false;
  bool ok_98eprivat = false;
  bool uk_98eprivat = false;
  bool leichte_tele = false;
  bool will_ok_interimstotale = false;
  bool will_uk_interimstotale = false;
  bool riliverletzt = false;
  bool falvorhanden = false;
  bool nem = false;
  bool hatinlays = false;
  std::string laborname;
  std::string wunschliste;
  std::string profil;
  std::string r3wbh;  // 32 characters, non-blank where a root canal is treated
  twbhn wbh;
  TFestzuschuss fezu;
  bool willgoz2012 = false;
  bool zweizeitig = false;
  bool fal_immer_auch_bei_RV = false;
  bool mit_FAL = false;
  bool okdeckpro = false;
  bool ukdeckpro = false;
  bool abdruck_digital = false;
  std::string falnummern;

  bool operator==(const Tzusatzinfo&) const = default;
};

// Applies the base `basisname` to both jaws: fills the element list and the
// results of the whole plan and of its same-kind share (each sorted by
// position id, column 1, ascending). The caller owns the grids; they are
// replaced. A base that loads empty gives an empty element list and empty
// results. `meldungen`, when given, receives the loader's report on a
// rejected base name and the resolution's messages.
void BasisAnwenden(std::string_view basisname, const Tgitter& symbolgitterOben, const Tgitter& symbolgitterUnten,
                   const Tzusatzinfo& zusatzinfo, Tgitter& elementliste, Tgitter& ergebnisGleichartig,
                   Tgitter& ergebnis, std::vector<std::string>* meldungen = nullptr);

// The preparation of one jaw: appends the jaw's elements to the element list
// and builds the jaw's appointment plan, its same-kind symbol grid (the cells
// whose Kürzel begins "G~", same size as the symbol grid) and the same-kind
// appointment plan.
void SitzungsplanAufbauen(const Tbasis& basis, bool oberkiefer, const Tgitter& symbolgitter, Tgitter& elementliste,
                          Tgitter& planGleichartig, Tgitter& symbolgitterGleichartig, Tgitter& plan);

// Turns the appointment keys (Rang + Sitzung) and the parallel symbol lists
// (" a b") of BlockZahnSammeln into the appointment plan of one jaw.
void SitzungsplanFuellen(const Ttextfeld& schluessel, const Ttextfeld& symbole, Tgitter& plan, bool oberkiefer);

// The jaw record of one run, built from the case record: letter texts of 32
// blanks, the per-tooth lists, flags and texts, wbhzaehne ("X" at every
// treated root canal) and fz (the subsidy numbers per position).
Tkiefer KieferAusZusatzinfo(const Tzusatzinfo& zusatzinfo);

// The jaw's letters (plan, wurz, halt): 32 blanks each, as a run starts them.
void KieferbuchstabenLeeren(Tkiefer& kiefer);

// Builds the element grid of both jaws (replaced) and resolves it into
// `ergebnis` (replaced); the teeth of every result row are normalised.
// `kiefer` is a jaw record built by KieferAusZusatzinfo, which may serve
// several runs: a run blanks the letters first and changes nothing but the
// letters, so the record leaves each run as the next one may take it.
void KieferpaarAuswerten(const Tbasis& basis, Tkiefer& kiefer, const Tgitter& symbolgitterOben,
                         const Tgitter& planOben, const Tgitter& symbolgitterUnten, const Tgitter& planUnten,
                         Tgitter& elementgitter, Tgitter& ergebnis, std::vector<std::string>* meldungen = nullptr);

// One jaw's letters (plan, wurz, halt of `kiefer`) and element rows: for each
// appointment of the plan and each jaw position, the position's symbols that
// have block lines in that appointment are entered into the element grid.
void ElementeSammeln(const Tbasis& basis, bool oberkiefer, Tkiefer& kiefer, Tgitter& elementgitter,
                     const Tgitter& symbolgitter, const Tgitter& plan);
