// The table store. Statements of a generic table T with columns C1..Cn (marks
// "#" and "_" removed) are:
//   CREATE TABLE IF NOT EXISTS T (xSNR INTEGER PRIMARY KEY AUTOINCREMENT,
//     xZEIT TEXT , C1 TEXT[ UNIQUE NOT NULL], ..., xSATZ TEXT);
//   trigger neu_zeit_T     stamps xZEIT and a random xSATZ on every insert but row 1
//   trigger neu_zeit_1_T   stamps xZEIT and xSATZ "^SATZID" on the insert of row 1
//   trigger alt_zeit_T     stamps xZEIT on every update
//   CREATE INDEX IF NOT EXISTS _CkT ON T (Ck);   one per "_" column
// One statement per line; the lines of all definitions are joined by CR LF and
// executed in one go. Every statement is "IF NOT EXISTS", so running them
// again changes nothing; columns added to a definition later are added by
// ALTER TABLE (as plain TEXT) before the indexes are created, so that an index
// may name an added column.
//
// Names only ever enter SQL text after the character check below; values only
// through SqlWert.
#include "engine/foundation/tabellen.h"

#include <sqlite3.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/foundation/isodatum.h"
#include "engine/foundation/kennzeichen.h"
#include "engine/foundation/motorzustand.h"
#include "platform/hostordner.h"
#include "platform/kollation.h"
#include "platform/uhr.h"

namespace {

namespace fs = std::filesystem;

// The lines joined by CR LF into one SQL text.
std::string ZeilenVerbinden(const Ttextfeld& zeilen) {
  std::string sql;
  for (const auto& z : zeilen) {
    if (!sql.empty()) sql += "\r\n";
    sql += z;
  }
  return sql;
}

// --- Names ---

bool ErlaubtesZeichen(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// One table definition, split and checked.
struct Definition {
  std::string tabelle;    // prefixed name
  Ttextfeld markiert;     // the column items as written, marks included
  Ttextfeld spalten;      // the column names, marks removed
  std::string spaltenliste;  // the column names joined by ","
};

std::string Tabellenname(std::string_view prefix, std::string_view name) {
  if (IstLeer(prefix)) return std::string(name);
  return std::string(prefix) + "_" + std::string(name);
}

// False for a definition of fewer than two items, which every operation
// ignores. Throws std::invalid_argument for a name outside the allowed
// characters.
bool DefinitionLesen(std::string_view prefix, std::string_view text, Definition& d) {
  Ttextfeld items = TextTeilen(text, ';');
  if (items.size() < 2) return false;
  d.markiert.assign(items.begin() + 1, items.end());
  KennzeichenEntfernen(items);
  d.tabelle = Tabellenname(prefix, items[0]);
  BezeichnerPruefen(d.tabelle, "Tabellenname");
  d.spalten.assign(items.begin() + 1, items.end());
  for (const auto& spalte : d.spalten) BezeichnerPruefen(spalte, "Spaltenname");
  d.spaltenliste = TextVerbinden(d.spalten, ',');
  return true;
}

// --- The table of databases ---

TDB* Eintrag(int index) {
  auto& tabelle = Motorzustand().datenbanken;
  if (index < 0 || static_cast<std::size_t>(index) >= tabelle.size()) return nullptr;
  return &tabelle[static_cast<std::size_t>(index)];
}

// The entry, opened when needed; nullptr for an invalid index or an entry that
// does not open.
TDB* OffenerEintrag(int index) {
  TDB* e = Eintrag(index);
  if (e == nullptr || !DatenbankVerbinden(*e)) return nullptr;
  return e;
}

// A bare file name lies beside the host program; a path stands as given.
std::string VollerName(const std::string& dateiname) {
  if (dateiname.find_first_of("/\\") != std::string::npos) {
    std::string pfad = dateiname;
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
    return pfad;
  }
  const std::string vorhanden = plattform::DateiBeimHost(dateiname);
  return vorhanden.empty() ? plattform::HostOrdner() + dateiname : vorhanden;
}

// --- Backup ---

// The file name with its extension (from the last ".") replaced by ".zip".
std::string MitZipEndung(const std::string& name) {
  const auto punkt = name.rfind('.');
  return (punkt == std::string::npos ? name : name.substr(0, punkt)) + ".zip";
}

bool ArchivAktuell(const fs::path& archiv, const fs::path& datei) {
  std::error_code fehler;
  if (!fs::exists(archiv, fehler)) return false;
  const auto zeitArchiv = fs::last_write_time(archiv, fehler);
  if (fehler) return false;
  const auto zeitDatei = fs::last_write_time(datei, fehler);
  if (fehler) return false;
  if (zeitArchiv >= zeitDatei) return true;
  return zeitDatei - zeitArchiv < std::chrono::hours(24);
}

bool ZipSchreiben(const fs::path& archiv, const fs::path& datei) {
  int fehlercode = 0;
  zip_t* zip = zip_open(archiv.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehlercode);
  if (zip == nullptr) return false;
  zip_source_t* quelle = zip_source_file(zip, datei.c_str(), 0, 0);
  if (quelle == nullptr) {
    zip_discard(zip);
    return false;
  }
  const zip_int64_t nummer =
      zip_file_add(zip, datei.filename().c_str(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
  if (nummer < 0) {
    zip_source_free(quelle);
    zip_discard(zip);
    return false;
  }
  if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(nummer), ZIP_CM_DEFLATE, 0) != 0 ||
      zip_close(zip) != 0) {
    zip_discard(zip);
    return false;
  }
  return true;
}

// --- Generic tables ---

void AnlegenAnweisungen(const Definition& d, Ttextfeld& zeilen, Ttextfeld& indexzeilen) {
  const std::string& t = d.tabelle;
  // The table with its bookkeeping columns; "#" columns are unique keys
  std::string anlegen = "CREATE TABLE IF NOT EXISTS " + t + " (xSNR INTEGER PRIMARY KEY AUTOINCREMENT, xZEIT TEXT ";
  for (std::size_t k = 0; k < d.spalten.size(); ++k) {
    const bool schluessel = !d.markiert[k].empty() && d.markiert[k][0] == '#';
    anlegen += ", " + d.spalten[k] + (schluessel ? " TEXT UNIQUE NOT NULL" : " TEXT");
  }
  anlegen += ", xSATZ TEXT);";
  zeilen.push_back(anlegen);

  // One index per "_" column, in ascending order of the marked names, each
  // name once
  Ttextfeld indexspalten;
  for (const auto& m : d.markiert) {
    if (m.empty() || m[0] != '_') continue;
    const auto stelle = std::lower_bound(indexspalten.begin(), indexspalten.end(), m, [](const auto& a, const auto& b) {
      return plattform::KollationOhneFall(a, b) < 0;
    });
    if (stelle != indexspalten.end() && plattform::KollationOhneFall(*stelle, m) == 0) continue;
    indexspalten.insert(stelle, m);
  }
  for (const auto& m : indexspalten) {
    indexzeilen.push_back("CREATE INDEX IF NOT EXISTS " + m + t + " ON " + t + " (" + m.substr(1) + ");");
  }

  // 3.-5. the triggers that stamp time and record key
  zeilen.push_back("CREATE TRIGGER IF NOT EXISTS neu_zeit_" + t + " AFTER INSERT ON " + t + " WHEN NEW.rowid<>1");
  zeilen.push_back("BEGIN UPDATE " + t + " SET xZEIT=DATETIME('NOW'),xSATZ=HEX(RANDOMBLOB(22)) WHERE rowid=NEW.rowid; END;");
  zeilen.push_back("CREATE TRIGGER IF NOT EXISTS neu_zeit_1_" + t + " AFTER INSERT ON " + t + " WHEN NEW.rowid=1");
  zeilen.push_back("BEGIN UPDATE " + t + " SET xZEIT=DATETIME('NOW'),xSATZ=\"^SATZID\" WHERE rowid=NEW.rowid; END;");
  zeilen.push_back("CREATE TRIGGER IF NOT EXISTS alt_zeit_" + t + " AFTER UPDATE ON " + t);
  zeilen.push_back("BEGIN UPDATE " + t + " SET xZEIT=DATETIME('NOW') WHERE rowid=OLD.rowid; END;");
}

// Adds the defined columns the existing table lacks, as plain TEXT. A table
// that does not exist yields no column information and gets nothing.
void TabelleErweitern(int index, const Definition& d) {
  Tgitter info;
  if (!SqlAbfrage(index, "PRAGMA table_info(\"" + d.tabelle + "\");", info)) return;
  Ttextfeld vorhanden;
  for (std::int32_t z = 0; z < info.rowcount(); ++z) {
    if (info.colcount() > 1) vorhanden.push_back(info.cells[1][z]);
  }
  // xZEIT and xSATZ always count as present; xSNR is checked like a defined
  // column, so a table made without it gets it (the reads filter on it)
  vorhanden.push_back("xZEIT");
  vorhanden.push_back("xSATZ");
  Ttextfeld gepruefte = d.spalten;
  gepruefte.push_back("xSNR");
  for (const auto& spalte : gepruefte) {
    const bool da = std::any_of(vorhanden.begin(), vorhanden.end(),
                                [&](const std::string& v) { return plattform::GleichOhneFall(v, spalte); });
    if (!da) SqlSchnellAusfuehren(index, "ALTER TABLE " + d.tabelle + " ADD COLUMN " + spalte + " TEXT;");
  }
}

void Abgleichen(int index, std::string_view prefix, std::string_view definition, const Tgitter& gitter,
                bool loeschen) {
  Definition d;
  if (!DefinitionLesen(prefix, definition, d)) return;
  const std::int32_t n = static_cast<std::int32_t>(d.spalten.size());
  const std::string& t = d.tabelle;

  Ttextfeld anweisungen;
  for (std::int32_t z = 0; z < gitter.rowcount(); ++z) {
    auto zelle = [&](std::int32_t s) -> std::string {
      return s < gitter.colcount() ? gitter.cells[s][z] : std::string();
    };
    // a row blank in all its cells is skipped
    bool zeileLeer = true;
    for (std::int32_t s = 0; s < gitter.colcount() && zeileLeer; ++s) zeileLeer = IstLeer(zelle(s));
    if (zeileLeer) continue;

    const std::string schluessel = zelle(n);
    // a new record: insert all defined columns
    if (IstLeer(schluessel)) {
      Ttextfeld werte;
      for (std::int32_t s = 0; s < n; ++s) werte.push_back(SqlWert(zelle(s)));
      anweisungen.push_back("INSERT INTO " + t + " (" + d.spaltenliste + ") VALUES (" + TextVerbinden(werte, ',') +
                            ");");
      continue;
    }

    // a known record: only when its key matches exactly one record
    Tgitter gespeichert;
    const std::string wo = " WHERE xSATZ LIKE " + SqlWert(schluessel) + ";";
    if (!SqlAbfrage(index, "SELECT " + d.spaltenliste + " FROM " + t + wo, gespeichert)) continue;
    if (gespeichert.rowcount() != 1) continue;

    bool alleLeer = true;
    for (std::int32_t s = 0; s < n && alleLeer; ++s) alleLeer = IstLeer(zelle(s));
    if (alleLeer) {
      // all defined cells blank: the record goes (and is left alone when
      // nothing may be deleted)
      if (loeschen) anweisungen.push_back("DELETE FROM " + t + wo);
      continue;
    }

    // otherwise the columns whose stored text differs are updated
    Ttextfeld zuweisungen;
    for (std::int32_t s = 0; s < n; ++s) {
      const std::string alt = s < gespeichert.colcount() ? gespeichert.cells[s][0] : std::string();
      if (alt != zelle(s)) zuweisungen.push_back(d.spalten[static_cast<std::size_t>(s)] + "=" + SqlWert(zelle(s)));
    }
    if (!zuweisungen.empty()) anweisungen.push_back("UPDATE " + t + " SET " + TextVerbinden(zuweisungen, ',') + wo);
  }

  if (!anweisungen.empty()) SqlSchnellAusfuehren(index, ZeilenVerbinden(anweisungen));
}

// Writes the caption row into an empty table when the caption text has one
// item per defined column; being the table's first row it gets the key
// "^SATZID".
void BeschriftungszeileAnlegen(int index, std::string_view prefix, std::string_view definition, const Definition& d,
                               std::string_view beschriftung) {
  if (ZeilenZaehlen(index, d.tabelle) != 0) return;
  const Ttextfeld texte = TextTeilen(beschriftung, ';');
  if (texte.size() != d.spalten.size()) return;
  const auto n = static_cast<std::int32_t>(texte.size());
  Tgitter zeile;
  zeile.Size(n + 1, 1);
  for (std::int32_t s = 0; s < n; ++s) zeile.cells[s][0] = texte[static_cast<std::size_t>(s)];
  Abgleichen(index, prefix, definition, zeile, false);
}

void Anlegen(int index, std::string_view prefix, const Ttextfeld& definitionen, const Ttextfeld& beschriftungen) {
  // every definition is split and checked before any SQL runs
  std::vector<Definition> gelesen(definitionen.size());
  std::vector<bool> gueltig(definitionen.size(), false);
  for (std::size_t k = 0; k < definitionen.size(); ++k) gueltig[k] = DefinitionLesen(prefix, definitionen[k], gelesen[k]);

  // All tables and triggers in one SQL text
  Ttextfeld zeilen;
  Ttextfeld indexzeilen;
  for (std::size_t k = 0; k < definitionen.size(); ++k) {
    if (gueltig[k]) AnlegenAnweisungen(gelesen[k], zeilen, indexzeilen);
  }
  if (!zeilen.empty()) SqlAusfuehren(index, ZeilenVerbinden(zeilen));

  // Columns a newer definition names are added to existing tables
  for (std::size_t k = 0; k < definitionen.size(); ++k) {
    if (!gueltig[k]) continue;
    std::this_thread::sleep_for(std::chrono::milliseconds(108));
    TabelleErweitern(index, gelesen[k]);
  }

  // the indexes last: an index on a column just added to an existing table
  // could not be created before it
  if (!indexzeilen.empty()) SqlAusfuehren(index, ZeilenVerbinden(indexzeilen));

  // Caption rows of empty tables
  for (std::size_t k = 0; k < definitionen.size(); ++k) {
    if (!gueltig[k]) continue;
    const std::string beschriftung = k < beschriftungen.size() ? beschriftungen[k] : std::string();
    BeschriftungszeileAnlegen(index, prefix, definitionen[k], gelesen[k], beschriftung);
  }
}

}  // namespace

// --- Databases and SQL ---

void BezeichnerPruefen(std::string_view name, const char* art) {
  if (!name.empty() && std::all_of(name.begin(), name.end(), ErlaubtesZeichen)) return;
  throw std::invalid_argument(std::string(art) + " nicht erlaubt: \"" + std::string(name) +
                              "\" (erlaubt sind nur A-Z, a-z, 0-9 und _)");
}

bool DatenbankOeffnen(const std::string& dateiname, bool sichern, bool wal, int& index, int wartezeitMs) {
  if (IstLeer(dateiname)) return false;
  auto& zustand = Motorzustand();
  if (!zustand.sqliteBereit) {
    sqlite3_initialize();
    zustand.datenbanken.clear();
    zustand.sqliteBereit = true;
  }
  TDB neu;
  neu.name = VollerName(dateiname);
  neu.wartezeitMs = wartezeitMs;
  zustand.datenbanken.push_back(neu);
  const int nummer = static_cast<int>(zustand.datenbanken.size()) - 1;

  std::error_code fehler;
  const fs::path ordner = fs::path(neu.name).parent_path();
  if (!ordner.empty()) fs::create_directories(ordner, fehler);

  if (sichern && DatenbankSichern(neu.name)) std::this_thread::sleep_for(std::chrono::milliseconds(5000));

  TDB& eintrag = zustand.datenbanken[static_cast<std::size_t>(nummer)];
  if (!DatenbankVerbinden(eintrag)) {
    index = -1;
    return false;
  }
  index = nummer;
  SqlTextAusfuehren(eintrag, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
  return true;
}

void DatenbankSchliessen(int index) {
  // The SQLite library stays set up once a database was opened; it is not
  // shut down here.
  if (TDB* e = Eintrag(index)) DatenbankTrennen(*e);
}

void SqlAusfuehren(int index, std::string_view sql) {
  if (TDB* e = OffenerEintrag(index)) SqlTextAusfuehren(*e, sql);
}

void SqlSchnellAusfuehren(int index, std::string_view sql) {
  TDB* e = OffenerEintrag(index);
  if (e == nullptr) return;
  SqlTextAusfuehren(*e, "PRAGMA synchronous=off;");
  try {
    SqlTextAusfuehren(*e, sql);
  } catch (...) {
    // synchronous goes back on also when the text failed; a transaction the
    // text opened would forbid that, so it is rolled back first
    OffeneTransaktionVerwerfen(*e);
    try {
      SqlTextAusfuehren(*e, "PRAGMA synchronous=on;");
    } catch (...) {
      // the first error is the one the caller needs
    }
    throw;
  }
  SqlTextAusfuehren(*e, "PRAGMA synchronous=on;");
}

bool SqlAbfrage(int index, std::string_view sql, Tgitter& gitter) {
  TDB* e = OffenerEintrag(index);
  if (e == nullptr) return false;
  return SqlTextAbfragen(*e, sql, gitter, Zellkodierung::ansi);
}

void SqlMitWertenAusfuehren(int index, std::string_view sql, const Ttextfeld& werte) {
  TDB* e = OffenerEintrag(index);
  if (e == nullptr) return;
  Tgitter ergebnis;
  SqlMitWertenAbfragen(*e, sql, werte, ergebnis, Zellkodierung::ansi);
}

bool SqlAbfrageMitWerten(int index, std::string_view sql, const Ttextfeld& werte, Tgitter& gitter) {
  TDB* e = OffenerEintrag(index);
  if (e == nullptr) return false;
  return SqlMitWertenAbfragen(*e, sql, werte, gitter, Zellkodierung::ansi);
}

std::string SqlWert(std::string_view text) {
  if (IstLeer(text)) return "NULL";
  std::string wert = "'";
  for (const char c : text) {
    if (c == '\'') wert += '\'';
    wert += c;
  }
  wert += '\'';
  return wert;
}

int ZeilenZaehlen(int index, std::string_view tabelle) {
  BezeichnerPruefen(tabelle, "Tabellenname");
  Tgitter ergebnis;
  if (!SqlAbfrage(index, "select count(*) from " + std::string(tabelle), ergebnis)) return 0;
  return TextZuZahl(ergebnis.cells[0][0]);
}

bool DatenbankSichern(const std::string& dateiname) {
  std::error_code fehler;
  const fs::path datei(dateiname);
  if (!fs::is_regular_file(datei, fehler)) return false;
  const fs::path ordner = datei.parent_path() / "DASI";
  fs::create_directories(ordner, fehler);
  const fs::path archiv =
      ordner / (IsoDatum(plattform::Heute()) + "_" + MitZipEndung(datei.filename().string()));
  if (ArchivAktuell(archiv, datei)) return false;
  // Something other than a regular file in the archive's place (a pipe, a
  // folder) is left alone: the archive library would open it to read.
  if (fs::exists(archiv, fehler) && !fs::is_regular_file(archiv, fehler)) return false;
  return ZipSchreiben(archiv, datei);
}

std::string DefinitionZeile(std::string_view schluessel, const Ttextfeld& definitionen) {
  const std::string anfang = std::string(schluessel) + ";";
  for (const auto& d : definitionen) {
    if (d.size() >= anfang.size() && plattform::GleichOhneFall(std::string_view(d).substr(0, anfang.size()), anfang)) {
      return d;
    }
  }
  return {};
}

std::string DefinitionRest(std::string_view schluessel, const Ttextfeld& definitionen) {
  const std::string zeile = DefinitionZeile(schluessel, definitionen);
  const auto trenner = zeile.find(';');
  return trenner == std::string::npos ? std::string() : zeile.substr(trenner + 1);
}

// --- Generic tables ---

void TabellenAnlegen(int index, const Ttextfeld& definitionen, const Ttextfeld& beschriftungen) {
  Anlegen(index, {}, definitionen, beschriftungen);
}

void TabellenAnlegenMitPrefix(int index, std::string_view prefix, const Ttextfeld& definitionen,
                              const Ttextfeld& beschriftungen) {
  Anlegen(index, prefix, definitionen, beschriftungen);
}

void TabelleAbgleichen(int index, std::string_view prefix, std::string_view definition, const Tgitter& gitter) {
  Abgleichen(index, prefix, definition, gitter, true);
}

void TabelleAbgleichenOhneLoeschen(int index, std::string_view prefix, std::string_view definition,
                                   const Tgitter& gitter) {
  Abgleichen(index, prefix, definition, gitter, false);
}

void TabelleErsetzen(int index, std::string_view prefix, std::string_view definition, const Tgitter& gitter) {
  Definition d;
  if (!DefinitionLesen(prefix, definition, d)) return;
  const std::int32_t n = static_cast<std::int32_t>(d.spalten.size());
  // A savepoint rather than BEGIN: it opens a transaction of its own, or
  // nests in one the caller holds. The delete comes first, so the write lock
  // is the first lock taken and a lock held elsewhere is waited for.
  Ttextfeld anweisungen = {"SAVEPOINT tabelle_ersetzen;", "DELETE FROM " + d.tabelle + " WHERE xSNR<>1;"};
  for (std::int32_t z = 0; z < gitter.rowcount(); ++z) {
    Ttextfeld werte;
    bool leer = true;
    for (std::int32_t s = 0; s < n; ++s) {
      const std::string zelle = s < gitter.colcount() ? gitter.cells[s][z] : std::string();
      if (!IstLeer(zelle)) leer = false;
      werte.push_back(SqlWert(zelle));
    }
    if (leer) continue;
    anweisungen.push_back("INSERT INTO " + d.tabelle + " (" + d.spaltenliste + ") VALUES (" +
                          TextVerbinden(werte, ',') + ");");
  }
  anweisungen.push_back("RELEASE tabelle_ersetzen;");
  try {
    SqlAusfuehren(index, ZeilenVerbinden(anweisungen));
  } catch (...) {
    // Back to the state before the savepoint. When SQLite has rolled the
    // whole transaction back already (a full disk), the savepoint is gone
    // and there is nothing left to undo.
    if (TDB* e = Eintrag(index)) {
      try {
        SqlTextAusfuehren(*e, "ROLLBACK TO tabelle_ersetzen; RELEASE tabelle_ersetzen;");
      } catch (...) {
        // the first error is the one the caller needs
      }
    }
    throw;
  }
}

bool TabelleLesen(int index, std::string_view prefix, std::string_view definition, Tgitter& gitter,
                  std::string_view bedingung, std::string_view ordnung) {
  gitter.Size(gitter.colcount(), 0);
  Definition d;
  if (!DefinitionLesen(prefix, definition, d)) return false;
  std::string sql = "SELECT " + d.spaltenliste + ",xSATZ FROM " + d.tabelle + " WHERE (xSNR<>1)";
  if (!IstLeer(bedingung)) sql += " AND (" + std::string(bedingung) + ")";
  if (!IstLeer(ordnung)) sql += " ORDER BY " + std::string(ordnung);
  sql += ";";
  return SqlAbfrage(index, sql, gitter);
}
