// The engine's compiled-in fee-position list of the private fee schedules
// (GOZ in the 1988 and the 2012 numbering, GOÄ, a few material and lab lines)
// with its lookups, and the small fixed number lists of the cost calculation:
// prosthetic GOZ numbers, the BEMA positions that options can deselect and
// the BEMA numbers of build-up fillings.
//
// The fee-position list is the data file engine/katalog/gebuehren.csv: a
// header line, then one CSV line per fee with the columns Kürzel, Zahn,
// "Abrechnung je", Geb.-Nr., Bezeichnung, Satz, Mult., Eingabe, Modus,
// Punkte. A key is a schedule prefix ("goz", "gon", "goä", "mat", "lab"),
// "_" and a number with optional variant letters ("goz_221", "gon_220",
// "goä_0001", "mat_imp"). One line begins with "//" and is never found.
//
// All texts are Windows-1252. The lookups remember their answers in the
// engine state (motorzustand.h); the only engine-wide setting read is the
// switch NeueGozNummern (modus.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The six values a lookup in the fee-position list yields.
struct TGozZeile {
  std::string gebNr;        // Geb.-Nr.: the fee number as billed ("221", "2200", "Ä1")
  std::string bezeichnung;  // Bezeichnung: the service text
  long double satz = 0;     // Satz: the single fee in euros
  long double mult = 0;     // Mult.: the default multiplier
  std::string eingabe;      // Eingabe: the input letter of per-tooth factors (often empty)
  std::int32_t punkte = 0;  // Punkte: the points (0 when the column is not a number)
};

// A line of the BEMA catalogue (engine/katalog/bema.csv, kept by the cost
// unit in engine/driver/gebuehrenkatalog.h) read into its columns.
struct TBemaZeile {
  std::string nummer;       // BEMANR as written
  std::string kurz;         // KURZ as written
  std::string text;         // TEXT without one pair of enclosing quotes
  std::string punkte;       // PUNKTE as written
  bool zahnersatz = false;  // the dated constants know the number's prosthetic points
};

// Looks up the first data line that begins with praefix + "_" + nummer + ","
// (bytes compared exactly: case counts, "GOZ" finds nothing). On a hit the
// line is split by the comma-text rules (KommaTextTeilen) and `zeile` is set
// from its columns: Satz and Mult. read with TextZuZahlReal (decimal comma),
// Punkte with TextZuZahl; a missing column gives an empty text or 0. Without a
// hit `zeile` is reset to its empty state and the result is false.
bool GozZeileSuchen(std::string_view praefix, std::string_view nummer, TGozZeile& zeile);

// Looks the number up by schedule order: while NeueGozNummern() is on under
// "gon" first; then, for a number of four or more characters, under "goz" and
// then "goä"; for a shorter number under "goz" only. The first hit counts.
// Afterwards, while NeueGozNummern() is on, a Geb.-Nr. of exactly three digits
// gets "0" appended ("221" becomes "2210"). False, with `zeile` reset, when no
// schedule holds the number.
bool GozPositionSuchen(std::string_view nummer, TGozZeile& zeile);

// GozPositionSuchen's answer for the number, worked out once per engine state
// and state of the switch NeueGozNummern: the row (its Geb.-Nr. in the form
// GozPositionSuchen gives), or null when no schedule holds the number. The
// row stays valid until the next call.
const TGozZeile* GozPositionZeile(std::string_view nummer);

// True when the GOZ number, with one trailing "x" or "X" removed, equals one of
// the prosthetic numbers of the 1988 or the 2012 numbering (data file
// engine/katalog/ze_nummern.txt), case ignored: "221x" and "5170" are, "229"
// is not.
bool IstZePosition(std::string_view nummer);

// True for the BEMA numbers "7b", "98ak" and "98d" (case ignored), the
// positions that the options "nix7b", "nix98a" and "nix98d" deselect.
bool IstBemaWahlleistung(std::string_view nummer);

// For the build-up codes "f1" to "f4" (case ignored): true, with the BEMA
// number "13a" to "13d" and its points 32, 39, 49 or 58. False for any other
// code; the outputs are then left unchanged.
bool FuellungZuBema(std::string_view code, std::string& bemaNummer, std::int32_t& punkte);

// True when the text is not empty and consists of the digits 0 to 9 only.
bool IstZiffernfolge(std::string_view text);

// The lines of the fee-position list as embedded: line 0 is the header, then
// the data lines in their order.
std::span<const std::string_view> GebuehrenListe();
