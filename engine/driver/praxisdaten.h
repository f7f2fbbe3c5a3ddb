// The practice data of the practice-management software Tellbrix: its own
// materials, practice-lab prices, BEL and LAP price lists, work factors,
// profiles, association, lab and hourly rates and the practice record. Before
// every calculation they are imported into the engine's database "ZADA.db3"
// and handed to the cost unit (gebuehrenkatalog.h) and the factor table
// (wunschspalten.h). A file whose last-write time and bytes equal those of its
// last import (its key: the time and the SHA-256 of its bytes) is not parsed
// again: the stored copy is used.
//
// Folders. The practice folder is the practice software's folder, given with
// a trailing "/". Every path below it is found without regard to case
// ("DATEN/EIN/" finds "Daten/Ein/"). A practice key selects one practice of
// an installation serving several: its files lie below "DATEN/EIN/<key>/",
// and every table and PARAMETER key carries "<key>_" in front. A lab name
// selects the lab sub-folder "LAB/<name>/" of the BEL and LAP lists.
//
// Safe names. The practice key and the lab name come from outside and become
// a table name and a path component. Both are checked first
// (PraxisschluesselGueltig, LabornameGueltig): the import refuses a practice
// key that fails; a lab name that fails only leaves the lab's own BEL and LAP
// lists unread (empty), and every other step runs. Every value in SQL is a
// bound parameter.
//
// Database. "ZADA.db3" lies beside the host program when its folder is
// writable, else in "Orvan/" of the user's local application data
// ($XDG_DATA_HOME or ~/.local/share). Tables (a "_" marks an indexed column):
//   PARAMETER (BEZE, WERT)           time stamps, stored texts, rates
//   MAT (_M_TYP, M_BEZ, M_PLU, M_PREIS)  materials: key, text, order no., price
//   PEB (_L_ZAL, L_BEZ, L_EUR)       practice-lab prices: number, text, euros
//   FAK (_F_NAM, F_FAK)              work factors: name, factor
//   PRO (_P_WNK, P_BEZ, P_LOW)       profiles: code, caption, "j"/"n"
//   BEL (_B_ZAL, B_BEZ, B_EUR)       created, not written by the import
//
// Stamps are a file's last-write time (Zeitstempel), a blank and the SHA-256
// of its bytes, compared without regard to case: a copy stands only for the
// bytes it was made from, also where the file system keeps coarse times.
// The BEL and LAP lists keep stamp and stored text per lab, under the
// PARAMETER names "BEL-ZEITSTEMPEL/<lab>" and "BEL-DATEN/<lab>" (the same
// with "LAP"; "<lab>" the lab name as the request gives it, empty for none).
//
// Re-import. A changed file replaces its table (MAT, PEB, FAK, PRO) with
// exactly the rows it names, together with its stamp: a row the file no
// longer names is gone, so the table holds what a fresh database would. All
// one import stores is stored in one transaction.
//
// Files that cannot be used. Each file stands for its own data alone: a file
// that is there but cannot be used loses its own data, and every other file's
// data stand. Its step then goes on as for a missing file (below), stores
// nothing of it (its table, stamp and stored copy stay as the last good
// import left them, so the file is read again as soon as it can be used),
// and the import's result names it with a hint key
// "praxisdatei|<file>|<why>". A stored copy never stands in for a file that
// cannot be used: what a request gets depends on the practice folder alone,
// not on what an earlier import stored. A file cannot be used when it:
//   - cannot be read: no read permission, a read error, a folder, a pipe, a
//     device or a link to nothing in its place (in a profile folder: any
//     entry but a regular file), or a folder that cannot be listed;
//   - changed while it was read (its size, last-write or change time differ
//     before and after the read, plattform::Lesefehler::veraendert), three
//     times in a row: the practice program is writing it;
//   - is a practice XML file that is empty, ends before its document does,
//     or is not well-formed (an element left open, a second root; xml.h);
//   - is a materials file that counts more materials than it holds.
// A file of lines ("tellbrix.ini", "merovia.ini", "techfakt12.txt", a
// profile) is read as it stands, its last line with or without a line
// break; an empty one holds no lines.
//
// What stands in for a file that cannot be used, step by step (as for the
// missing file):
//   materials "MAT/abfo.xml"       no materials of the practice;
//   practice-lab prices "beb.xml"  no practice-lab prices (BEB items are
//                                  priced by planned time and lab rate);
//   lab lists "bel.xml", "lap.xml" no list (BEL items take the price list of
//                                  the practice's region);
//   work factors "techfakt12.txt"  no factors, no build-up choice;
//   profiles                       the profiles of the other files of the
//                                  profile folders;
//   association file               no association and lab rate: the region
//                                  is unknown, BEL items are priced by the
//                                  list of Baden-Württemberg, and the result
//                                  says so ("praxisregion");
//   hourly rate "KZV.xml"          the rate after loading;
//   the data folder "DATEN"        every file below it, as missing; the
//                                  association file beside it stands.
// Errors of the database (SqliteFehler) pass through the import. State (the
// database handle, the profile text, the keys whose tables exist) lives in
// Motorzustand().praxisdaten; engine calls come one at a time.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/foundation/gitter.h"
#include "engine/foundation/typen.h"

// --- Names ---------------------------------------------------------------

// A practice key may be blank (a single practice) or 1 to 32 of the ASCII
// letters, digits and "_": it then names a folder and a table prefix.
bool PraxisschluesselGueltig(std::string_view schluessel);

// A lab name may be blank (no lab) or one plain folder name of 1 to 64
// characters (Windows-1252 bytes): any character but "/", "\", ":" and the
// control characters (codes 0 to 31 and 127), not beginning with ".". So
// "Zahntechnik-Müller" and "A&B" are lab names; "..", "a/b", "a\b" and
// "C:x" are not.
bool LabornameGueltig(std::string_view labor);

// The PARAMETER key of a name: key + "_" + name, or the name alone for a
// blank key.
std::string ParameterSchluessel(std::string_view schluessel, std::string_view name);

// --- Files ---------------------------------------------------------------

// The last-write time of the file as "JJJJ-MM-TTThh:mm:ss.nnnnnnnnn" in
// local time, to the nanosecond the file system keeps (a stamp stored in the
// older form with whole seconds never equals it, so such a file is imported
// again); empty when the path is empty or names no file.
std::string Zeitstempel(const std::string& datei);

// A practice data file: "DATEN/<name>", with a key "DATEN/EIN/<key>/<name>",
// below the practice folder, found without regard to case; empty when nothing
// bears the name. Whatever bears it is found, a folder or a dangling link
// too: the import tells a missing file from one it cannot read. `name` may
// hold "/" ("MAT/abfo.xml").
std::string PraxisDatei(std::string_view ordner, std::string_view schluessel, std::string_view name);

// A lab data file: "DATEN/", with a key "EIN/<key>/", with a lab name
// "LAB/<lab>/", then the name; found as PraxisDatei, the lab name taken as
// its UTF-8 file-system form. Empty for a lab name or key that is not valid.
std::string LaborDatei(std::string_view ordner, std::string_view schluessel, std::string_view labor,
                       std::string_view name);

// --- The database --------------------------------------------------------

// Whether a file can be created in the folder (tried by creating and removing
// a probe file, so that it holds for every user, root included).
bool OrdnerBeschreibbar(const std::string& ordner);

// The name DatenbankOeffnen takes for "ZADA.db3": the bare name (beside the
// host program) when the host folder is writable, else the full path in the
// per-user data folder; empty when there is neither.
std::string ZadaDatei();

// Opens "ZADA.db3" (backup on, journal mode DELETE) and creates or upgrades
// its six tables. Every statement on it, from the first on, waits up to 5 s
// for a lock another connection or process holds. False, `index` -1, when the
// file cannot be opened or its tables cannot be made; never throws.
bool ZadaOeffnen(int& index);

// Closes the database (nothing for an index that is not open).
void ZadaSchliessen(int index);

// The WERT of PARAMETER key ParameterSchluessel(schluessel, name); empty when
// there is none (or NULL).
void ZadaParameterLesen(int db, std::string_view schluessel, std::string_view name, std::string& wert);

// The WERT of several PARAMETER keys ParameterSchluessel(schluessel, name),
// read in one query, so in one read of the database: `werte` gets one value
// per name in the order of `namen`, each what ZadaParameterLesen gives for
// it (the first row of the key; empty when there is none or NULL).
void ZadaParameterLesen(int db, std::string_view schluessel, std::span<const std::string_view> namen,
                        Ttextfeld& werte);

// Whether the PARAMETER key has a row.
bool ZadaParameterVorhanden(int db, std::string_view schluessel, std::string_view name);

// Updates the row of the key or inserts one; a blank value is stored as NULL.
void ZadaParameterSetzen(int db, std::string_view schluessel, std::string_view name, std::string_view wert);

// The same, but a blank value writes nothing.
void ZadaParameterSchreiben(int db, std::string_view schluessel, std::string_view name, std::string_view wert);

// One of the six tables ("MAT", "PEB", "FAK", "PRO", "BEL", "PARAMETER") of
// the key, read into the grid: every record but the caption row, columns the
// defined columns in order, then the record key. The key's tables are made
// first when this process has not made them yet. A table without records
// gives an empty grid of those columns. False for no record.
bool ZadaTabelleLesen(int db, std::string_view schluessel, std::string_view tabelle, Tgitter& gitter);

// --- The import ----------------------------------------------------------

// A practice file (or folder), or a value in one, that cannot be used.
// Hinweis() is the hint key the result names it by: "praxisdaten" (the data
// as a whole), or one that names the file or the value at fault (below). The
// parameters of a key are HTML text with "|" and "%" written as character
// references (HinweisParameter).
class PraxisdatenUnbrauchbar : public std::runtime_error {
 public:
  explicit PraxisdatenUnbrauchbar(const std::string& meldung, std::string hinweis = "praxisdaten")
      : std::runtime_error(meldung), hinweis_(std::move(hinweis)) {}
  const std::string& Hinweis() const { return hinweis_; }

 private:
  std::string hinweis_;
};

// A text as the parameter of a hint key: HTML text, with "|" (which parts a
// key), "%" (which marks a placeholder), and ",", the blank and "^" (which
// the comma text of the hint keys would split at, quote or turn into a blank)
// as character references, so that it stands in the hint text as written.
std::string HinweisParameter(std::string_view text);

// The hint key "praxisdatei|<file>|<reason>" of a practice file (its path in
// Windows-1252) that cannot be used.
std::string PraxisdateiHinweis(std::string_view datei, std::string_view grund);

// The hint key of a result whose practice region is unknown (no association
// file, or one that cannot be used or names no association): BEL items are
// priced by the list of Baden-Württemberg.
inline constexpr std::string_view kHinweisRegionUnbekannt = "praxisregion";

// A practice file (its path in Windows-1252) that cannot be used, and why
// (`grund`, the words that follow the file's name in the hint: "ist ein
// Ordner, keine Datei", "ist leer" ...).
class PraxisdateiUnbrauchbar : public PraxisdatenUnbrauchbar {
 public:
  PraxisdateiUnbrauchbar(const std::string& datei, const std::string& grund)
      : PraxisdatenUnbrauchbar("Die Praxisdatei \"" + datei + "\" " + grund + ".", PraxisdateiHinweis(datei, grund)) {}
};

// A practice data file that is there but cannot be read (see the top of this
// header), or a data folder that cannot be listed; `grund` says what is in
// the way.
class PraxisdateiUnlesbar : public PraxisdateiUnbrauchbar {
 public:
  PraxisdateiUnlesbar(const std::string& datei, const std::string& grund) : PraxisdateiUnbrauchbar(datei, grund) {}
};

// A practice file that is not whole: an XML file that is empty or ends
// before its document does, a materials file that counts more materials
// than it holds, or a file that kept changing while it was read.
class PraxisdateiUnvollstaendig : public PraxisdateiUnbrauchbar {
 public:
  PraxisdateiUnvollstaendig(const std::string& datei, const std::string& grund)
      : PraxisdateiUnbrauchbar(datei, grund) {}
};

// A practice XML file that is not well-formed XML at a place before its end
// (XmlStand::nichtWohlgeformt): `stelle` says where and why, as the parser
// names it.
class PraxisdateiUnverstaendlich : public PraxisdateiUnbrauchbar {
 public:
  PraxisdateiUnverstaendlich(const std::string& datei, const std::string& stelle)
      : PraxisdateiUnbrauchbar(datei, "ist keine wohlgeformte XML-Datei (" + stelle + ")") {}
};

// A practice XML file the reader does not take, well-formed or not
// (XmlStand::abgelehnt): larger or nested deeper than it reads, a reference
// to an external entity (a file outside, which is never read), an encoding
// label no encoding answers to. `grund` says which, and where.
class PraxisdateiNichtGelesen : public PraxisdateiUnbrauchbar {
 public:
  PraxisdateiNichtGelesen(const std::string& datei, const std::string& grund)
      : PraxisdateiUnbrauchbar(datei, "wird nicht gelesen (" + grund + ")") {}
};

// The association file ("tellbrix.ini", with a key "merovia.ini") is missing,
// or its "KZV" names no association, or more than one (KzvErkennen: "KZV=",
// "KZV=Nord", "KZV=Gibtsnicht"): the region, and with it the BEL price list,
// of the practice is unknown. The hint names the file that is missing
// ("praxisdatei|<file>|fehlt"), or the value read and its file
// ("praxiskzv|<value>|<file>").
class VerbandUnbekannt : public PraxisdatenUnbrauchbar {
 public:
  // The association file `datei` is missing.
  explicit VerbandUnbekannt(const std::string& datei)
      : PraxisdatenUnbrauchbar("Die Praxisdatei \"" + datei + "\" fehlt: die Praxisdaten nennen keine KZV.",
                               PraxisdateiHinweis(datei, "fehlt")) {}
  // The value `wert` read from `datei` names no association, or several.
  VerbandUnbekannt(const std::string& wert, const std::string& datei)
      : PraxisdatenUnbrauchbar("Die KZV \"" + wert + "\" in \"" + datei + "\" ist keine der 17 KZVen.",
                               "praxiskzv|" + HinweisParameter(wert) + "|" + HinweisParameter(datei)) {}
};

// The association and lab rate of the practice's association file
// ("tellbrix.ini" in the practice folder, with a key
// "DATEN/EIN/<key>/merovia.ini"), read without the database: `kzv` one of the
// 17 names (KzvErkennen), `laborsatz` the value of "BEB-Satz" ("75" when
// there is none). Throws VerbandUnbekannt when the file is missing or names
// no association, PraxisdateiUnbrauchbar when it cannot be used (above).
void VerbandLesen(std::string_view ordner, std::string_view schluessel, std::string& kzv, std::string& laborsatz);

// Imports the practice data in this order: materials, practice-lab prices,
// lab list BEL, lab list LAP, work factors (which give `aufbauwahl`: "da" or
// "af" followed by digits, empty, or unchanged when there is no factor file),
// profiles, association and lab rate, hourly rate. `ordner` ends with "/".
// The cost unit, the factor table and the profile data start as after
// loading (PraxisdatenVerwerfen), so nothing an earlier import handed on
// stays. Throws std::invalid_argument (German message) for a key that is not
// valid, before anything is read; SqliteFehler for database errors (nothing
// of the import is then stored: one transaction, and what was handed on
// before is incomplete). A file that cannot be used throws nothing: its step
// goes on as without it (see the top of this header), and the result names
// it.
//
// The result: hint keys, in the order of the steps, each once:
//   "praxisdatei|<file>|<why>" a practice file or folder that cannot be
//                              used, and why (PraxisdateiUnbrauchbar); for
//                              a missing association file "fehlt";
//   "praxiskzv|<value>|<file>" the association file's value names no
//                              association (VerbandUnbekannt);
//   "praxisregion"             the practice's region is unknown, for
//                              whichever of the two reasons above;
// and for a named lab whose price lists are not used (its BEL and LAP items
// are then priced as without the lab: from the region's BEL list and the
// practice-lab prices):
//   "laborname|<lab>"          the lab name is no plain folder name
//                              (LabornameGueltig): no list is read at all;
//   "laborfehlt|<lab>"         the lab has neither "bel.xml" nor "lap.xml"
//                              (its folder is missing or holds neither);
//   "laborliste|<lab>|<file>"  the lab's "bel.xml" or "lap.xml" is a whole
//                              document but yields no price (no element
//                              with a value).
// "<lab>" and "<file>" are HTML text ("&", "<", ">", the double quote, "|"
// and "%" as character references), so that they stand in a hint text as
// written.
Ttextfeld PraxisdatenImportieren(int db, std::string_view ordner, std::string_view schluessel,
                                 std::string& aufbauwahl, std::string_view labor);

// The profile data of the last import: for every profile, a blank, its code,
// "." and "j" or "n" (" 12.j 14.n").
std::string ProfildatenLesen();

// Drops what earlier imports handed on: the cost unit's settings (association,
// lab and hourly rates, materials, practice-lab prices, BEL and LAP data), the
// factor table and the profile data go back to their state after loading, so
// the regional prices count. The database and the folder stay as they are.
void PraxisdatenVerwerfen();

// Fills the practice record from "Daten/BEH/1/Stempel.xml" (with a key
// "Daten/EIN/<key>/BEH/1/Stempel.xml") and the "KZV.xml" beside it: name,
// street and house number, town, postcode, partner, telephone, fax from the
// first; shared practice, treating dentist's name and title, hourly rate from
// the second. `kzv`, `ustid` and `mitinhalt` are not touched. True when the
// first file exists and can be used; false also for a key that is not valid.
// A file that cannot be used (PraxisdateiUnbrauchbar) fills no field: with
// `hinweise` its hint key is added there (once) and the other file is read
// as without it (a stamp file that cannot be used counts as missing: false);
// without `hinweise` the exception is thrown.
bool PraxisLesen(std::string_view ordner, std::string_view schluessel, Tpraxis& praxis,
                 Ttextfeld* hinweise = nullptr);
