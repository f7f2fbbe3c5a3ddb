// Access to the rule database: rule bases stored as texts, each under the rule
// base's name with a version number, in three tables ELEMENTE, REGEL and BLOCK
// (columns BEZ = rule base name, VERSION, DATEN = the whole text, one table
// line per text line). The newest version of each text wins.
//
// The database is the file "KALK.db3" beside the host program (found without
// regard to case), opened read-only on the first lookup and kept open (engine
// state, Motorzustand().regeldb). When there is no such file (a pipe, a
// device or a folder of that name counts as none), the connection
// is SQLite's private temporary database, which holds none of the tables, so
// every lookup fails with SQLite's "no such table" error.
//
// SQL text goes to SQLite as Windows-1252 bytes; cells are decoded from UTF-8
// into Windows-1252 and trimmed.
//
// Failures: an error SQLite reports during a lookup (a missing table above
// all) is thrown to the caller as SqliteFehler (datenbank.h); the rule-base
// loader lets it end the request with that message. A connection that cannot
// be opened is not reported: the lookup finds nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/textwerkzeuge.h"

// The file name of the rule database beside the host program.
inline constexpr std::string_view kRegelDatenbank = "KALK.db3";

// Loads the three texts of a rule base. `basisname` := the part of `regelbasis`
// before its first "." (all of it when there is none); each out array receives
// the lines of the newest DATEN of that name in ELEMENTE, REGEL and BLOCK
// (empty when there is none). True only when all three arrays are non-empty.
// Throws SqliteFehler (see above).
bool RegelbasisAusDatenbank(std::string_view regelbasis, std::string& basisname, Ttextfeld& elemente,
                            Ttextfeld& regeln, Ttextfeld& bloecke);

// The DATEN text of the newest version of `name` in the table, or empty. The
// name is compared with LIKE (ASCII letters without regard to case). Throws
// std::invalid_argument for a table name outside A-Z, a-z, 0-9, "_".
std::string RegelDaten(std::string_view name, std::string_view tabelle);

// True when "select MAX(VERSION) ..." for the name returns a row; `version` is
// then its first cell (empty when no row of that name exists).
bool HoechsteVersion(std::string_view name, std::string_view tabelle, std::string& version);

// The lines of the text, split at CR LF, LF or CR; a last line break adds no
// empty line; a blank text gives no lines.
Ttextfeld TextZuZeilen(std::string_view text);
