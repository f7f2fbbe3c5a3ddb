// One SQLite database connection (`TDB`) and the three things done on it:
// opening it lazily, executing SQL text and running a query into a grid.
// The table store (tabellen.h) keeps a table of these; the rule database access
// (regeldb.h) keeps one of its own. Both live in the engine state object.
//
// SQL text goes to SQLite as it stands: inside the engine text is Windows-1252,
// so these bytes are what SQLite stores in its text values. Cells are read back
// either as the same bytes (`Zellkodierung::ansi`) or decoded from UTF-8
// (`Zellkodierung::utf8`) for databases written by other programs.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Tgitter;
struct sqlite3;
struct sqlite3_stmt;

// An error SQLite reported while executing SQL text or running a query (a
// syntax error, a missing table, a locked database ...). what() is SQLite's
// message.
class SqliteFehler : public std::runtime_error {
 public:
  SqliteFehler(int code, const std::string& meldung);
  // SQLite's result code.
  int code() const { return code_; }

 private:
  int code_;
};

// Owns one open SQLite handle. Copies of a TDB share it; the handle is closed
// when the last copy goes away (a reset of the engine state) unless
// DatenbankTrennen closed it before. It also keeps the statements of
// SqlMitWertenAbfragen prepared, by their SQL text, so that a query asked on
// every request is compiled once per connection; SQLite compiles a kept
// statement anew by itself when the schema changes.
struct TSqliteHandle {
  sqlite3* db = nullptr;
  std::vector<std::pair<std::string, sqlite3_stmt*>> anweisungen;
  TSqliteHandle() = default;
  TSqliteHandle(const TSqliteHandle&) = delete;
  TSqliteHandle& operator=(const TSqliteHandle&) = delete;
  ~TSqliteHandle();
};

// One database: the connection, whether it is open, and its full file name
// (a file system path as the platform layer gives it).
struct TDB {
  std::shared_ptr<TSqliteHandle> DB;
  bool offen = false;
  std::string name;
  // How SQLite opens the file: read and write (creating a missing file), or
  // read only.
  bool nurLesen = false;
  // How long a statement waits for a lock that another connection holds
  // before it fails with SQLITE_BUSY; 0 fails at once. Set on the connection
  // as it opens, before any statement runs.
  int wartezeitMs = 0;
};

// The table of databases of the table store (tabellen.h), addressed by index.
using TDaBa = std::vector<TDB>;

enum class Zellkodierung { ansi, utf8 };

// Opens the connection when it is not open: an open entry is used as it is; a
// blank name fails; otherwise the file is opened (created when missing unless
// `nurLesen`) and given the entry's `wartezeitMs`; a name that stands for
// something other than a regular file (a pipe, a device, a folder) fails
// without being opened. With `leererNameErlaubt` an
// empty name opens SQLite's private temporary database instead of failing.
// Never throws; false when the entry is not open afterwards.
bool DatenbankVerbinden(TDB& eintrag, bool leererNameErlaubt = false);

// Closes the connection of an open entry. A close that SQLite refuses is
// ignored; the entry then still counts as open. Never throws.
void DatenbankTrennen(TDB& eintrag);

// Rolls back a transaction left open on the entry (by SQL text that failed
// half-way); nothing when none is open. Never throws.
void OffeneTransaktionVerwerfen(TDB& eintrag);

// Executes the SQL text (one or more statements) on the open entry: each
// statement is prepared and stepped to its end, one after another, until the
// text is used up. Throws SqliteFehler on the first statement SQLite rejects;
// the statements before it stay executed. A text holding a NUL character is
// rejected as a whole (SqliteFehler with SQLITE_MISUSE), since SQLite would
// read only up to it. The entry must be open.
void SqlTextAusfuehren(TDB& eintrag, std::string_view sql);

// Runs the SQL text on the open entry and puts the result rows into the grid:
// the grid is first set to one column and no rows; the first row sizes it to
// that row's column count with one row, each later row adds a row (cells of
// columns beyond the grid's are dropped). Each cell is the column's text,
// decoded as asked and trimmed (characters up to code 32 at both ends); NULL
// gives an empty cell. True when at least one row came back. Throws
// SqliteFehler as SqlTextAusfuehren does.
bool SqlTextAbfragen(TDB& eintrag, std::string_view sql, Tgitter& gitter, Zellkodierung kodierung);

// One statement with its "?" parameters bound, in order, to `werte`: a blank
// value binds NULL (as SqlWert writes it), any other value its bytes as text.
// The result rows go into the grid as SqlTextAbfragen puts them; a statement
// that yields no rows leaves the grid with one column and no row. True when
// at least one row came back. Throws SqliteFehler when SQLite rejects the
// statement, when the text holds more than one statement or a NUL character,
// or when the number of values differs from the number of parameters. The
// entry must be open.
bool SqlMitWertenAbfragen(TDB& eintrag, std::string_view sql, const std::vector<std::string>& werte, Tgitter& gitter,
                          Zellkodierung kodierung);
