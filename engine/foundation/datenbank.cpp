#include "engine/foundation/datenbank.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/foundation/gitter.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/cp1252.h"
#include "platform/dateilesen.h"

SqliteFehler::SqliteFehler(int code, const std::string& meldung) : std::runtime_error(meldung), code_(code) {}

namespace {

// At most this many statements are kept prepared per connection; a statement
// beyond them is prepared for its one use and finalized after it.
constexpr std::size_t kBehalteneAnweisungen = 32;

void AnweisungenFreigeben(TSqliteHandle& handle) {
  for (auto& [sql, stmt] : handle.anweisungen) sqlite3_finalize(stmt);
  handle.anweisungen.clear();
}

}  // namespace

TSqliteHandle::~TSqliteHandle() {
  AnweisungenFreigeben(*this);
  if (db != nullptr) sqlite3_close_v2(db);
}

namespace {

bool IstOffen(const TDB& eintrag) { return eintrag.offen && eintrag.DB && eintrag.DB->db != nullptr; }

[[noreturn]] void FehlerWerfen(sqlite3* db, int code) {
  const char* meldung = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw SqliteFehler(code, meldung != nullptr ? meldung : "SQLite-Fehler");
}

sqlite3* OffenerHandle(TDB& eintrag) {
  if (!IstOffen(eintrag)) throw SqliteFehler(SQLITE_MISUSE, "Datenbank nicht offen: " + eintrag.name);
  return eintrag.DB->db;
}

// Finalizes the statement when the scope ends, also on an exception.
struct Anweisung {
  sqlite3_stmt* stmt = nullptr;
  ~Anweisung() {
    if (stmt != nullptr) sqlite3_finalize(stmt);
  }
};

// Walks the statements of the text; for each result row calls zeile(stmt).
template <typename ZeileFn>
void Durchlaufen(sqlite3* db, std::string_view sql, ZeileFn&& zeile) {
  if (sql.find('\0') != std::string_view::npos) {
    throw SqliteFehler(SQLITE_MISUSE, "SQL-Text mit NUL-Zeichen abgelehnt");
  }
  const char* rest = sql.data();
  const char* ende = sql.data() + sql.size();
  while (rest < ende) {
    Anweisung a;
    const char* weiter = nullptr;
    const int rc = sqlite3_prepare_v2(db, rest, static_cast<int>(ende - rest), &a.stmt, &weiter);
    if (rc != SQLITE_OK) FehlerWerfen(db, rc);
    if (weiter == nullptr || weiter <= rest) weiter = ende;
    rest = weiter;
    if (a.stmt == nullptr) continue;  // only blanks or a comment
    for (;;) {
      const int schritt = sqlite3_step(a.stmt);
      if (schritt == SQLITE_DONE) break;
      if (schritt != SQLITE_ROW) FehlerWerfen(db, schritt);
      zeile(a.stmt);
    }
  }
}

}  // namespace

bool DatenbankVerbinden(TDB& eintrag, bool leererNameErlaubt) {
  if (IstOffen(eintrag)) return true;
  eintrag.offen = false;
  if (IstLeer(eintrag.name) && !(leererNameErlaubt && eintrag.name.empty())) return false;
  // Something in the name's place that is no regular file (a pipe, a device,
  // a folder) is not handed to SQLite: it opens a database to be read only
  // with a plain open, which waits for a writer when a pipe stands there.
  std::error_code fehler;
  if (!eintrag.name.empty() && std::filesystem::exists(eintrag.name, fehler) &&
      !plattform::IstRegulaereDatei(eintrag.name)) {
    return false;
  }
  auto handle = std::make_shared<TSqliteHandle>();
  const int flags = eintrag.nurLesen ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  const int rc = sqlite3_open_v2(eintrag.name.c_str(), &handle->db, flags, nullptr);
  if (rc != SQLITE_OK) return false;  // the handle's destructor closes what SQLite allocated
  // The wait for a lock is a property of the connection: set here, it holds
  // for the very first statement, and again after a reopening.
  if (eintrag.wartezeitMs > 0) sqlite3_busy_timeout(handle->db, eintrag.wartezeitMs);
  eintrag.DB = std::move(handle);
  eintrag.offen = true;
  return true;
}

void DatenbankTrennen(TDB& eintrag) {
  if (!IstOffen(eintrag)) return;
  AnweisungenFreigeben(*eintrag.DB);
  if (sqlite3_close(eintrag.DB->db) != SQLITE_OK) return;
  eintrag.DB->db = nullptr;
  eintrag.DB.reset();
  eintrag.offen = false;
}

void OffeneTransaktionVerwerfen(TDB& eintrag) {
  if (!IstOffen(eintrag) || sqlite3_get_autocommit(eintrag.DB->db) != 0) return;
  sqlite3_exec(eintrag.DB->db, "ROLLBACK;", nullptr, nullptr, nullptr);
}

void SqlTextAusfuehren(TDB& eintrag, std::string_view sql) {
  Durchlaufen(OffenerHandle(eintrag), sql, [](sqlite3_stmt*) {});
}

namespace {

// Appends the current result row of the statement to the grid; the first row
// sizes the grid to the statement's column count.
void ZeileUebernehmen(sqlite3_stmt* stmt, Tgitter& gitter, bool& erste, Zellkodierung kodierung) {
  const int spalten = sqlite3_column_count(stmt);
  if (erste) {
    gitter.Size(spalten, 1);
    erste = false;
  } else {
    gitter.AddRow();
  }
  const std::int32_t zeile = gitter.rowcount() - 1;
  const int n = spalten < gitter.colcount() ? spalten : gitter.colcount();
  for (int s = 0; s < n; ++s) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, s));
    std::string_view roh;
    if (text != nullptr) roh = std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, s)));
    gitter.cells[s][zeile] = kodierung == Zellkodierung::utf8 ? Getrimmt(plattform::Utf8ZuCp1252(roh)) : Getrimmt(roh);
  }
}

// A statement of SqlMitWertenAbfragen: the kept one for the text when there
// is one, otherwise freshly prepared and kept if there is room. Whatever way
// it ends, the statement is left reset with its values unbound (a kept one)
// or finalized (one prepared for this use only).
class Wertanweisung {
 public:
  Wertanweisung(TSqliteHandle& handle, std::string_view sql) {
    for (const auto& [text, stmt] : handle.anweisungen) {
      if (text == sql) {
        stmt_ = stmt;
        behalten_ = true;
        return;
      }
    }
    const bool platz = handle.anweisungen.size() < kBehalteneAnweisungen;
    const char* weiter = nullptr;
    const int rc = sqlite3_prepare_v3(handle.db, sql.data(), static_cast<int>(sql.size()),
                                      platz ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_, &weiter);
    if (rc != SQLITE_OK) FehlerWerfen(handle.db, rc);
    if (stmt_ == nullptr) throw SqliteFehler(SQLITE_MISUSE, "SQL-Text ohne Anweisung");
    if (weiter != nullptr && !IstLeer(std::string_view(weiter, static_cast<std::size_t>(sql.data() + sql.size() - weiter)))) {
      sqlite3_finalize(stmt_);
      throw SqliteFehler(SQLITE_MISUSE, "SQL-Text mit mehr als einer Anweisung abgelehnt");
    }
    if (platz) {
      handle.anweisungen.emplace_back(std::string(sql), stmt_);
      behalten_ = true;
    }
  }
  ~Wertanweisung() {
    if (stmt_ == nullptr) return;
    if (behalten_) {
      sqlite3_reset(stmt_);
      sqlite3_clear_bindings(stmt_);
    } else {
      sqlite3_finalize(stmt_);
    }
  }
  Wertanweisung(const Wertanweisung&) = delete;
  Wertanweisung& operator=(const Wertanweisung&) = delete;
  sqlite3_stmt* stmt() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool behalten_ = false;
};

}  // namespace

bool SqlMitWertenAbfragen(TDB& eintrag, std::string_view sql, const std::vector<std::string>& werte, Tgitter& gitter,
                          Zellkodierung kodierung) {
  sqlite3* db = OffenerHandle(eintrag);
  if (sql.find('\0') != std::string_view::npos) {
    throw SqliteFehler(SQLITE_MISUSE, "SQL-Text mit NUL-Zeichen abgelehnt");
  }
  const Wertanweisung a(*eintrag.DB, sql);
  sqlite3_stmt* stmt = a.stmt();
  if (static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt)) != werte.size()) {
    throw SqliteFehler(SQLITE_RANGE, "Anzahl der SQL-Werte passt nicht zur Anweisung");
  }
  for (std::size_t k = 0; k < werte.size(); ++k) {
    const int nr = static_cast<int>(k + 1);
    const std::string& w = werte[k];
    const int b = IstLeer(w) ? sqlite3_bind_null(stmt, nr)
                             : sqlite3_bind_text(stmt, nr, w.data(), static_cast<int>(w.size()), SQLITE_TRANSIENT);
    if (b != SQLITE_OK) FehlerWerfen(db, b);
  }
  gitter.Size(1, 0);
  bool erste = true;
  for (;;) {
    const int schritt = sqlite3_step(stmt);
    if (schritt == SQLITE_DONE) break;
    if (schritt != SQLITE_ROW) FehlerWerfen(db, schritt);
    ZeileUebernehmen(stmt, gitter, erste, kodierung);
  }
  return !erste;
}

bool SqlTextAbfragen(TDB& eintrag, std::string_view sql, Tgitter& gitter, Zellkodierung kodierung) {
  sqlite3* db = OffenerHandle(eintrag);
  gitter.Size(1, 0);
  bool erste = true;
  Durchlaufen(db, sql, [&](sqlite3_stmt* stmt) { ZeileUebernehmen(stmt, gitter, erste, kodierung); });
  return !erste;
}
