// Rule bases: loading a base of three tables (elements, rules, blocks) by
// name, and the row lookups the rule engine makes in them.
//
// Table formats (CSV as Tgitter loads it, row 0 the column names):
//   elements "Symbol,Behandlungselement,Kürzel,Zeile,Funkt."
//   rules    "Regel,Bedingung,Parameter,Wahr,Falsch"
//   blocks   "Kürzel,Sitzung,Rang,Modus,Leistung,Mult.,Begründung"
// Every lookup starts at row 1 and compares keys without regard to case. A
// grid with too few columns (an empty base) finds nothing. The lookups find
// their rows through the index of the grid (Tgitter::ZeilenMit), so a base
// that is read many times is searched once per key column.
//
// All texts are Windows-1252.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// Loads the base `name` into `basis` (its previous grids are replaced):
// 1. a name ending in "." is a base of three files beside the host program,
//    name + "elemente", name + "regel", name + "block" (found without regard
//    to case); only when all three exist are they loaded, and the base is
//    named `name` without its final "."; otherwise the name becomes empty and
//    the grids stay empty;
// 2. otherwise a name containing "." is looked up in the rule database; when
//    it delivers all three tables they are loaded and the base takes the name
//    the database gives (the part before the first ".");
// 3. otherwise the compiled-in bases "kzv", "fez", "rep07", "goz" are found
//    by name without regard to case; "goz2012" loads its rules and blocks only
//    (no elements) and is named "2012";
// 4. any other name leaves the grids empty and keeps the name.
// A name that could reach outside the host program's folder or into a query
// (a path separator, "..", or any character other than letters, digits, "_",
// "-" and ".") loads nothing and opens nothing: the base gets an empty name
// and empty grids, and the result is a message naming the rejected name.
// Otherwise the result is empty. A compiled-in table whose data file is
// absent loads as an empty grid.
// A base file whose data line has fewer fields than its header throws
// EGitterFormat (gitter.h), as Tgitter's file loading does; errors of the rule
// database reach the caller as that access raises them.
// The compiled-in tables are read from their embedded lines once per engine
// state (see BasisGeteilt); loading one again copies the grids read then.
std::string BasisLaden(std::string_view name, Tbasis& basis);

// The base `name` for reading only, with the grids and name that BasisLaden
// gives it; `meldung` receives BasisLaden's result. A compiled-in base is
// loaded on its first use and then shared by every call, kept in the engine
// state (motorzustand.h) until MotorzustandZuruecksetzen; a base from files
// or from the rule database is loaded afresh on every call, since those may
// change between calls. Throws as BasisLaden does.
std::shared_ptr<const Tbasis> BasisGeteilt(std::string_view name, std::string& meldung);

// True when `name` may be used as a base name; otherwise false and the
// message BasisLaden reports.
bool BasisnameZulaessig(std::string_view name, std::string& meldung);

// Empties the three grids of the base (its name stays).
void BasisFreigeben(Tbasis& basis);

// The folder of the host program with a trailing "/", followed by `datei`.
std::string ProgrammPfad(std::string_view datei);

// Columns 1 to 4 of the rules row whose Regel equals `id` (Bedingung,
// Parameter, Wahr, Falsch); the last matching row wins. False, and `satz`
// unchanged, when no row matches.
bool RegelZeileLesen(const Tbasis& basis, std::string_view id, TRegelSatz& satz);

// The same columns as views into the base's rules grid, valid while the base
// is neither changed nor freed; nothing is copied.
struct TRegelAnsicht {
  std::string_view Bedingung;
  std::string_view Parameter;
  std::string_view Wahr;
  std::string_view Falsch;
};
bool RegelZeileAnsehen(const Tbasis& basis, std::string_view id, TRegelAnsicht& satz);

// The symbol cut before its first "*" (a symbol-grid cell may carry "*" and a
// suffix after the symbol); the whole text when it holds no "*".
std::string_view VorStern(std::string_view symbol);

// The first character of the Funkt. of the element whose Symbol equals
// `symbol` cut before its first "*"; a blank when that Funkt. is empty or no
// element matches. The last matching row wins.
char ElementFunktion(const Tbasis& basis, std::string_view symbol);

// The Kürzel of the element whose Symbol equals `symbol` cut before its first
// "*"; empty when none matches. The last matching row wins.
std::string ElementKuerzel(const Tbasis& basis, std::string_view symbol);

// Behandlungselement and Kürzel of the element whose Symbol equals `symbol`
// as it stands (nothing is cut); both empty when none matches. The last
// matching row wins.
void ElementLesen(const Tbasis& basis, std::string_view symbol, std::string& label, std::string& kuerzel);

// Appends to `saetze`, in table order, one line for every blocks row whose
// Kürzel equals `kuerzel` and whose Sitzung equals `sitzung`.
void BlocksaetzeDerSitzung(const Tbasis& basis, std::string_view kuerzel, std::string_view sitzung,
                           Tblocksaetze& saetze);

// The same for every blocks row of the Kürzel, whatever its appointment.
void BlocksaetzeLesen(const Tbasis& basis, std::string_view kuerzel, Tblocksaetze& saetze);

// The lines of BlocksaetzeLesen and BlocksaetzeDerSitzung as views into the
// base's blocks grid, valid while the base is neither changed nor freed;
// nothing is copied.
struct TBlockAnsicht {
  std::string_view Modus;
  std::string_view Leistung;
  std::string_view Multiplikator;
  std::string_view Grund;
  std::string_view sitzung;
  std::string_view reihe;
};
std::vector<TBlockAnsicht> BlocksaetzeAnsehen(const Tbasis& basis, std::string_view kuerzel);
// The same lines into `saetze` (replaced), for callers that look up many
// Kürzel with one buffer; the same for the lines of one appointment below.
void BlocksaetzeAnsehen(const Tbasis& basis, std::string_view kuerzel, std::vector<TBlockAnsicht>& saetze);
std::vector<TBlockAnsicht> BlocksaetzeDerSitzungAnsehen(const Tbasis& basis, std::string_view kuerzel,
                                                        std::string_view sitzung);
void BlocksaetzeDerSitzungAnsehen(const Tbasis& basis, std::string_view kuerzel, std::string_view sitzung,
                                  std::vector<TBlockAnsicht>& saetze);

// For every blocks row of `kuerzel`, in table order: the key Rang + Sitzung is
// added to `schluessel`, a list kept sorted by the locale collation without
// regard to case that ignores duplicates; `symbole` runs parallel to it: for a
// new key (or a key without an entry in `symbole` yet) " " + symbol is inserted
// at the key's index; for an existing key " " + symbol is appended to its entry
// unless the entry, with a blank added at its end, already holds
// " " + symbol + " " (compared with regard to case).
void BlockZahnSammeln(const Tbasis& basis, std::string_view kuerzel, std::string_view symbol,
                      Ttextfeld& symbole, Ttextfeld& schluessel);
