// The SQLite table store: a table of open databases addressed by index, plain
// SQL execution and queries into a grid, a generic layer of tables described
// by one line of text, and the daily zip backup of a database file.
//
// Databases. `DatenbankOeffnen` appends an entry to the engine-wide table of
// databases (Motorzustand().datenbanken) and returns its index; entries are
// never removed, closing one leaves it in the table. An index is valid when it
// lies between 0 and the number of entries minus 1.
//
// Text. SQL texts and cells are Windows-1252 bytes; they go to SQLite and come
// back as they are, so readers of such a database must use the same
// convention. Values taken from outside enter SQL text only through `SqlWert`.
//
// Table definitions. One text of items separated by ";": item 1 is the table
// name, each further item a column name, optionally marked by a first
// character "#" (key column: TEXT UNIQUE NOT NULL) or "_" (indexed column). A
// definition with fewer than two items is ignored. With a prefix P the table
// is named P + "_" + name; with a blank prefix, name. Table names (prefix
// included) and column names may hold only the ASCII letters, digits and "_";
// any other name is rejected with std::invalid_argument before any SQL runs.
//
// Every generic table has, besides its defined columns (TEXT, in definition
// order): xSNR (INTEGER PRIMARY KEY AUTOINCREMENT; row 1 is the caption row),
// xZEIT (time of the last insert or update, SQLite's current UTC time, set by
// trigger) and, last, xSATZ (record key: 44 upper-case hexadecimal digits set
// by trigger; the caption row holds "^SATZID").
//
// Grids of TabelleAbgleichen and TabelleLesen: one row per record, columns 0
// to n-1 the n defined columns in definition order, column n the record key.
//
// Failures: opening reports false and never throws; executing and querying
// throw SqliteFehler (datenbank.h) for anything SQLite rejects. Callers work
// one at a time; nothing here is locked.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/datenbank.h"
#include "engine/foundation/gitter.h"
#include "engine/foundation/textwerkzeuge.h"

// --- Databases and SQL ---

// Checks a name that is to stand in SQL text as a table or column name: it
// must be non-empty and hold only A-Z, a-z, 0-9 and "_". Otherwise throws
// std::invalid_argument with a message that names `art` ("Tabellenname") and
// the rejected name.
void BezeichnerPruefen(std::string_view name, const char* art);

// Opens (creating when missing) the database file and appends it to the table
// of databases. A blank name returns false and leaves `index` untouched. A name
// holding "/" or "\" is taken as it stands ("\" read as "/"); a bare file name
// lies beside the host program (an existing file found there without regard to
// case). The file's folder is created. With `sichern` the file is first backed
// up (DatenbankSichern); when that wrote an archive, the call waits 5 s. On
// success `index` is the new entry's number, the journal mode is set to WAL
// (`wal`) or DELETE, and the result is true; when the file cannot be opened,
// `index` is -1, the result false, and the entry stays in the table. With
// `wartezeitMs` above 0 every statement on the entry, the journal-mode
// statement first, waits that long for a lock another connection holds
// (TDB::wartezeitMs). Throws SqliteFehler only when SQLite rejects the
// journal-mode statement (a lock held past the wait among the reasons).
bool DatenbankOeffnen(const std::string& dateiname, bool sichern, bool wal, int& index, int wartezeitMs = 0);

// Closes the entry when the index is valid and it is open; a close SQLite
// refuses is ignored (the entry then still counts as open).
void DatenbankSchliessen(int index);

// Executes the SQL text (one or more statements) on the database, opening its
// entry again when needed. Nothing happens for an invalid index or an entry
// that cannot be opened. Throws SqliteFehler on the first statement SQLite
// rejects; the statements before it stay executed.
void SqlAusfuehren(int index, std::string_view sql);

// As SqlAusfuehren, with "PRAGMA synchronous=off;" before and
// "PRAGMA synchronous=on;" after the text. When the text fails, a transaction
// it left open is rolled back, synchronous is switched on again all the same,
// and the SQL error is thrown.
void SqlSchnellAusfuehren(int index, std::string_view sql);

// Runs the query into the grid (see SqlTextAbfragen, datenbank.h: one grid row
// per result row from row 0, cells trimmed, NULL as empty). True only when the
// index is valid, the entry is open (or opens) and at least one row came back;
// the grid is left untouched when the query does not run.
bool SqlAbfrage(int index, std::string_view sql, Tgitter& gitter);

// One statement with its "?" parameters bound to the values in order (a blank
// value binds NULL): values taken from outside enter SQL this way, never as
// text. The query form puts the rows into the grid as SqlAbfrage does and is
// true only when at least one row came back; nothing runs for an invalid
// index or an entry that cannot be opened (the grid is then untouched).
// Throws SqliteFehler as SqlMitWertenAbfragen (datenbank.h) does.
void SqlMitWertenAusfuehren(int index, std::string_view sql, const Ttextfeld& werte);
bool SqlAbfrageMitWerten(int index, std::string_view sql, const Ttextfeld& werte, Tgitter& gitter);

// The SQL literal of a text: "NULL" for a blank text, else the text in single
// quotes with every single quote inside doubled.
std::string SqlWert(std::string_view text);

// The number in the first cell of "select count(*) from " + table, or 0 when
// the query yields no row (or the index is invalid). Throws
// std::invalid_argument for a table name outside the allowed characters.
int ZeilenZaehlen(int index, std::string_view tabelle);

// Copies the database file into its daily zip archive: folder "DASI/" beside
// the file, archive name today's date "JJJJ-MM-TT", "_" and the file's name
// with its extension replaced by ".zip"; the archive holds the file under its
// name, deflate-compressed. The archive is (re)written unless it exists, both
// file times can be read, and either the archive is not older than the
// database file or the two times lie less than 24 hours apart. True when it
// wrote the archive; false when the file does not exist, the archive was up to
// date, or the archive could not be written (no partial archive stays).
bool DatenbankSichern(const std::string& dateiname);

// The first definition that begins with key + ";" (without regard to case), or
// empty.
std::string DefinitionZeile(std::string_view schluessel, const Ttextfeld& definitionen);

// The same definition without everything up to and including its first ";".
std::string DefinitionRest(std::string_view schluessel, const Ttextfeld& definitionen);

// --- Generic tables ---

// Creates the tables of the definitions (with their triggers and indexes),
// adds the columns a definition names that an existing table lacks (plain
// TEXT), and writes the caption row of each empty table whose caption text
// (`beschriftungen`[k] for definition k, items separated by ";") has exactly
// one item per defined column. Repeating it changes nothing.
void TabellenAnlegen(int index, const Ttextfeld& definitionen, const Ttextfeld& beschriftungen);

// The same with the table names prefixed.
void TabellenAnlegenMitPrefix(int index, std::string_view prefix, const Ttextfeld& definitionen,
                              const Ttextfeld& beschriftungen);

// Writes the grid's rows into the table, all statements in one go: a row with a
// blank key is inserted; a row whose key matches exactly one record updates
// the columns whose stored text differs (exact comparison); a row with a key
// whose defined cells are all blank deletes that record. Fully blank rows,
// unchanged rows and keys that match no or several records give nothing.
void TabelleAbgleichen(int index, std::string_view prefix, std::string_view definition, const Tgitter& gitter);

// The same, except that a row with a key whose defined cells are all blank is
// left alone: nothing is ever deleted.
void TabelleAbgleichenOhneLoeschen(int index, std::string_view prefix, std::string_view definition,
                                   const Tgitter& gitter);

// Makes the table's records, the caption row aside, exactly the grid's rows in
// grid order: every other record is deleted and each grid row that is not
// blank in all its defined cells is inserted (its record-key column is not
// read; the new records get new keys). All of it is one transaction, also
// inside a transaction the caller holds (as a savepoint of it): when a
// statement fails, the table is left as it was and the SqliteFehler is
// thrown. A definition of fewer than two items changes nothing.
void TabelleErsetzen(int index, std::string_view prefix, std::string_view definition, const Tgitter& gitter);

// Reads every record but the caption row into the grid (layout above), with the
// optional condition (an SQL expression, "(" ")" put around it) and order (an
// SQL ORDER BY list). Condition and order are SQL written by the caller: a
// value from outside enters them only through SqlWert. True when at least one
// record came back.
bool TabelleLesen(int index, std::string_view prefix, std::string_view definition, Tgitter& gitter,
                  std::string_view bedingung, std::string_view ordnung);
