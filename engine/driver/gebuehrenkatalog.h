// The fee side of the cost unit: the compiled-in catalogues of BEMA, GOZ 2012,
// GOÄ and the GOZ surcharges with their lookups, the euro amount of a single
// fee, the fixed point values, the money texts of the cost lists, and the
// cost unit's settings (region, lab and treatment hourly rates, the
// practice's material and practice-lab tables, its BEL and LAP data), which
// the import of the practice data fills through the setters below.
//
// Catalogues: data files engine/katalog/bema.csv ("BEMANR;KURZ;TEXT;PUNKTE"),
// goz.csv and goz_zuschlaege.csv ("GEBNR;BESCHREIBUNG;PUNKTE;EINFACHSATZ")
// and goae.csv ("GOAE;SCHWELLE;TEXT;PUNKTE;EINFACH;BESTIMMUNG"). Line 0 is the
// header and is never matched; data lines count from 1. Columns are separated
// by ";" outside double quotes.
//
// The settings live in Motorzustand().kosten (engine/foundation/motorzustand.h)
// and keep their values from one request to the next; MotorzustandZuruecksetzen
// brings back the values after loading (rates 90 and 350, the rest empty).
//
// Texts are Windows-1252; numbers and keywords are compared without regard to
// case unless a routine says otherwise. Nothing here reports an error or
// throws: a missing or blank number gives "not found", 0 points or 0 euros.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/gitter.h"
#include "engine/foundation/textwerkzeuge.h"

// Point values in euros.
inline constexpr long double kGoaePunktwert = 0.0582873L;
inline constexpr long double kGozPunktwert = 0.0562421L;
inline constexpr long double kKchPunktwert = 1.1456L;

// The money text of the cost lists: the value as a currency amount (value ×
// 10000 rounded to the nearest integer, ties to even), written with `stellen`
// decimals (0..4), the last kept decimal rounded half away from zero, with a
// decimal comma and no thousands separator ("12,50"; 2.345 with 2 decimals is
// "2,35"). A value beyond ±9e14 is written as that bound; NaN as 0.
std::string GeldText(long double wert, int stellen);

// The value of the text GeldText(wert, stellen), as TextZuZahlReal reads it
// back, worked out without writing the text.
long double GeldWert(long double wert, int stellen);

// The columns of a catalogue line, split at every ";" outside double quotes;
// empty columns remain; quotes stay in the columns.
std::vector<std::string> KatalogSpalten(std::string_view zeile);

// The first N columns of a catalogue line, split as KatalogSpalten splits it,
// as views into the line; a column the line lacks is empty.
template <std::size_t N>
std::array<std::string_view, N> KatalogSpaltenAnsicht(std::string_view zeile) {
  std::array<std::string_view, N> spalten{};
  std::size_t spalte = 0;
  bool inAnfuehrung = false;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < zeile.size() && spalte < N; ++i) {
    if (zeile[i] == '"') {
      inAnfuehrung = !inAnfuehrung;
    } else if (zeile[i] == ';' && !inAnfuehrung) {
      spalten[spalte++] = zeile.substr(anfang, i - anfang);
      anfang = i + 1;
    }
  }
  if (spalte < N) spalten[spalte] = zeile.substr(anfang);
  return spalten;
}

// The text without one pair of enclosing double quotes: the first and last
// character are removed when the text is longer than one character and both
// are '"'; any other text comes back unchanged.
std::string AnfuehrungszeichenEntfernen(std::string_view text);

// --- BEMA ---

// The data line (1..275) of the BEMA number: the first line that begins with
// the trimmed number followed by ";", else the first that contains ";" +
// number + ";" anywhere (a short code: "F1" finds 13a). False when neither.
bool BemaZeileSuchen(std::string_view nummer, int& zeile);

// The fee-line lookup of a BEMA number. The whole numbers "98ak", "af1" and
// "af2" are read as "98a", "f1" and "f2"; a number ending in "-ze" loses every
// "-ze". On success: `text` without quotes, `punkte` = PUNKTE followed by
// ",00", `bemaNummer` = the catalogue's BEMANR, and for a prosthetic number
// (BemaPunkte knows the catalogue number) `punktwert` = PunktwertZEDerAnfrage() with four
// decimals and `art` "ZE", otherwise "1,1456" and "KCH". A blank number or one
// the catalogue lacks gives false with the outputs unchanged.
bool BemaPositionSuchen(std::string_view nummer, std::string& text, std::string& punktwert, std::string& punkte,
                        std::string& bemaNummer, std::string& art);

// The lookup of the BEMA result rows: every "-ze" (exact case) removed, the
// whole number "98ak" read as "98a"; on success `text` without quotes,
// `punkte` = PUNKTE unchanged and `kurz` = KURZ. A blank number or one the
// catalogue lacks gives false with the outputs unchanged.
bool BemaTextSuchen(std::string_view nummer, std::string& text, std::string& punkte, std::string& kurz);

// --- GOZ and GOÄ ---

// The points of the first GOZ data line that begins with the number as given
// (untrimmed) followed by ";" and has exactly four columns; lines with another
// column count are passed over. A blank number is not found.
bool GozPunkteSuchen(std::string_view nummer, std::int32_t& punkte);

// The data line (from 1) of the GOÄ number (trimmed) by its first column.
bool GoaeZeileSuchen(std::string_view nummer, int& zeile);

// The points (0 when not found) and the threshold factor text of a GOÄ number:
// one leading "Ä" and then one leading "0" are removed; the threshold is the
// line's SCHWELLE × 0.01 with two decimals when SCHWELLE is not blank, else
// "1,80" for a four-character number beginning with "5", else "2,30".
void GoaePositionSuchen(std::string_view nummer, std::int32_t& punkte, std::string& schwelle);

// The euro amount of a single fee: 0 when the single fee or the factor text is
// blank. A number beginning with "Ä" is priced by its GOÄ points: Round(factor
// × 100 × points × kGoaePunktwert) × 0.01. Any other number by the GOZ points
// of its digits, or Round(single fee / kGozPunktwert) when the GOZ catalogue
// lacks it: Round(factor × 100 × points × kGozPunktwert) × 0.01. Round is to
// the nearest integer, ties to even; both texts are read with TextZuZahlReal.
long double GebuehrBetragBerechnen(std::string_view nummer, std::string_view einfachsatz, std::string_view faktor);

// The amount text (two decimals) of `anzahl` GOÄ fees: factor × Round(points ×
// 100 × anzahl × kGoaePunktwert) × 0.01.
std::string GoaeBetragText(std::string_view punkte, std::string_view faktor, std::int32_t anzahl);

// The surcharge line of the number (trimmed): every one of the six lines is
// compared; a matching line with exactly four columns gives its text without
// quotes and its trimmed single fee, and the result true. Blank: false.
bool ZuschlagSuchen(std::string_view nummer, std::string& text, std::string& einfachsatz);

// --- Practice tables and data lines ---

// The value of the first line "name=value" of the list whose name equals
// `name` without regard to case; empty when there is none.
std::string DatenWert(const Ttextfeld& zeilen, std::string_view name);

// The last row of the material table whose column 0 equals the key (ASCII
// letters without regard to case): its columns 1, 2 and 3 (text, order number,
// price). False with the outputs unchanged when no row matches.
bool MaterialTabelleSuchen(std::string_view schluessel, std::string& text, std::string& bestellnummer,
                           std::string& preis);
// As MaterialTabelleSuchen over the practice-lab table: columns 1 and 2 (text,
// price in euros).
bool PebTabelleSuchen(std::string_view schluessel, std::string& text, std::string& preis);

// --- Setters of the cost unit (called by the practice-data import) ---

// The region text, stored unchanged.
void KzvBereichSetzen(std::string_view text);
// The lab rate: the integer value of the text (TextZuZahl); 0, which includes
// a text that is not a number, stores 90; any other value is stored.
void LaborsatzSetzen(std::string_view text);
// The treatment rate: stored only when the integer value is above 0.
void StundensatzSetzen(std::string_view text);
// The tables become copies of the given grids.
void MaterialTabelleSetzen(const Tgitter& tabelle);
void PebTabelleSetzen(const Tgitter& tabelle);
// The data lines become the lines of the text (lines end at CR LF, LF or CR;
// an empty text empties the list).
void BelDatenSetzen(std::string_view text);
void LapDatenSetzen(std::string_view text);
