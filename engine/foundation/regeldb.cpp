#include "engine/foundation/regeldb.h"

#include "engine/foundation/datenbank.h"
#include "engine/foundation/gitter.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/tabellen.h"
#include "platform/dateilesen.h"
#include "platform/hostordner.h"

namespace {

// Runs a query on the rule database, opening the connection first when it is
// not open. False, without rows, when it cannot be opened.
bool RegelAbfrage(const std::string& sql, Tgitter& gitter) {
  TDB& db = Motorzustand().regeldb;
  if (!db.offen) {
    // the file beside the host program; without it SQLite's private temporary
    // database (empty name), in which the tables do not exist. Only a regular
    // file counts: a pipe or a folder of that name counts as missing.
    const std::string datei = plattform::DateiBeimHost(kRegelDatenbank);
    db.name = plattform::IstRegulaereDatei(datei) ? datei : std::string();
    db.nurLesen = !db.name.empty();
  }
  if (!DatenbankVerbinden(db, true)) return false;
  return SqlTextAbfragen(db, sql, gitter, Zellkodierung::utf8);
}

std::string ErsteZelle(const Tgitter& gitter) {
  if (gitter.rowcount() < 1 || gitter.colcount() < 1) return {};
  return gitter.cells[0][0];
}

}  // namespace

bool HoechsteVersion(std::string_view name, std::string_view tabelle, std::string& version) {
  BezeichnerPruefen(tabelle, "Tabellenname");
  Tgitter ergebnis;
  if (!RegelAbfrage("select MAX(VERSION) from " + std::string(tabelle) + " where BEZ like " + SqlWert(name) + ";",
                    ergebnis)) {
    return false;
  }
  version = ErsteZelle(ergebnis);
  return true;
}

std::string RegelDaten(std::string_view name, std::string_view tabelle) {
  // The newest version of the name (empty when the name has no row)
  std::string version;
  if (!HoechsteVersion(name, tabelle, version)) return {};  // nothing found
  // The text stored under that version
  Tgitter ergebnis;
  if (!RegelAbfrage("select DATEN from " + std::string(tabelle) + " where BEZ like " + SqlWert(name) +
                        " and VERSION like " + SqlWert(version) + ";",
                    ergebnis)) {
    return {};
  }
  return ErsteZelle(ergebnis);
}

Ttextfeld TextZuZeilen(std::string_view text) {
  Ttextfeld zeilen;
  if (IstLeer(text)) return zeilen;
  std::size_t anfang = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    zeilen.emplace_back(text.substr(anfang, i - anfang));
    // CR LF is one line break
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    anfang = i;
  }
  if (anfang < text.size()) zeilen.emplace_back(text.substr(anfang));
  return zeilen;
}

bool RegelbasisAusDatenbank(std::string_view regelbasis, std::string& basisname, Ttextfeld& elemente,
                            Ttextfeld& regeln, Ttextfeld& bloecke) {
  basisname = std::string(regelbasis.substr(0, regelbasis.find('.')));
  elemente = TextZuZeilen(RegelDaten(basisname, "ELEMENTE"));
  bloecke = TextZuZeilen(RegelDaten(basisname, "BLOCK"));
  regeln = TextZuZeilen(RegelDaten(basisname, "REGEL"));
  return !elemente.empty() && !regeln.empty() && !bloecke.empty();
}
