// Each import step follows the same pattern: a missing file hands empty data
// on (or none, leaving the cost unit as after loading); every file that is
// there is read whole, and when its key (its time stamp and the SHA-256 of
// its bytes) equals the stored one, the stored copy is handed on; otherwise
// the file is parsed and its table replaced by exactly the rows the file
// names (a row the file no longer names is gone, so the table is what a
// fresh database would hold), together with its key. The work factors have
// no key and are read on every import; the profile files are listed and read
// on every import and compared with the stored lists of file names and keys.
//
// What a request gets depends on the practice folder alone, never on what an
// earlier request handed on or stored: the import starts from the cost unit
// as after loading; a stored copy stands only for a file that is there, can
// be used and bears the stamp of its import; a missing file never brings a
// stored copy back. A file that is there but cannot be used throws
// PraxisdatenUnbrauchbar inside its step, before the step stores anything;
// the import catches it per step (Schritt), rolls back what the step did,
// hands on what a missing file gives and keeps the hint key, and goes on
// with the next step: one file's failure costs no other file its data.
#include "engine/driver/praxisdaten.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "engine/driver/gebuehrenkatalog.h"
#include "engine/driver/hinweistexte.h"
#include "engine/driver/laborpreise.h"
#include "engine/foundation/dateien.h"
#include "engine/foundation/isodatum.h"
#include "engine/foundation/laborkatalog.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/pruefsumme.h"
#include "engine/foundation/regeldb.h"
#include "engine/foundation/tabellen.h"
#include "engine/foundation/wunschspalten.h"
#include "engine/foundation/xml.h"
#include "platform/cp1252.h"
#include "platform/dateilesen.h"
#include "platform/hostordner.h"
#include "platform/initext.h"
#include "platform/kollation.h"
#include "platform/ordner.h"

using plattform::BeginntMitOhneFall;
using plattform::GleichOhneFall;

namespace {

namespace fs = std::filesystem;

// How long a statement on "ZADA.db3" waits for a lock another process holds.
constexpr int kZadaWartezeitMs = 5000;

constexpr const char* kDefMat = "MAT;_M_TYP;M_BEZ;M_PLU;M_PREIS";
constexpr const char* kDefPeb = "PEB;_L_ZAL;L_BEZ;L_EUR";
constexpr const char* kDefFak = "FAK;_F_NAM;F_FAK";
constexpr const char* kDefPro = "PRO;_P_WNK;P_BEZ;P_LOW";

const Ttextfeld& Definitionen() {
  static const Ttextfeld d = {"PARAMETER;BEZE;WERT", kDefMat, kDefPeb, kDefFak, kDefPro, "BEL;_B_ZAL;B_BEZ;B_EUR"};
  return d;
}

const Ttextfeld& Beschriftungen() {
  static const Ttextfeld b = {"Bezeichnung;Wert", "K\xFCrzel;Text;Bestellnummer;Preis", "K\xFCrzel;Text;Preis",
                              "Bezeichnung;Wert",  "Kode;Bezeichnung;Ja/Nein",            "K\xFCrzel;Text;Preis"};
  return b;
}

bool ZeichenErlaubt(char c, std::string_view weitere) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         weitere.find(c) != std::string_view::npos;
}

bool NurErlaubt(std::string_view name, std::size_t hoechstens, std::string_view weitere) {
  if (name.empty() || name.size() > hoechstens) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) { return ZeichenErlaubt(c, weitere); });
}

void SchluesselPruefen(std::string_view schluessel) {
  if (!PraxisschluesselGueltig(schluessel)) {
    throw std::invalid_argument("Ung\xFCltiger Praxisschl\xFCssel: \"" + std::string(schluessel) + "\"");
  }
}

// The table prefix of a key: the key itself, nothing for a blank key.
std::string Prefix(std::string_view schluessel) { return IstLeer(schluessel) ? std::string() : std::string(schluessel); }

// The definition of a table by its name.
std::string DefinitionVon(std::string_view tabelle) { return DefinitionZeile(tabelle, Definitionen()); }

// Makes the key's tables once per process; the keys made are kept sorted,
// without regard to case.
void TabellenVorbereiten(int db, std::string_view schluessel) {
  if (IstLeer(schluessel)) return;
  Ttextfeld& bekannt = Motorzustand().praxisdaten.vorbereiteteSchluessel;
  const auto kleiner = [](const std::string& a, std::string_view b) { return plattform::VergleichOhneFall(a, b) < 0; };
  const auto stelle = std::lower_bound(bekannt.begin(), bekannt.end(), schluessel, kleiner);
  if (stelle != bekannt.end() && GleichOhneFall(*stelle, schluessel)) return;
  TabellenAnlegenMitPrefix(db, schluessel, Definitionen(), Beschriftungen());
  bekannt.insert(stelle, std::string(schluessel));
}

// The number of defined columns of a definition.
std::int32_t Spaltenzahl(std::string_view definition) {
  return static_cast<std::int32_t>(TextTeilenAn(definition, ';').size()) - 1;
}

// The table's rows become exactly the grid's, in its order (TabelleErsetzen).
void TabelleSchreiben(int db, std::string_view schluessel, std::string_view tabelle, const Tgitter& gitter) {
  TabelleErsetzen(db, Prefix(schluessel), DefinitionVon(tabelle), gitter);
}

// The row whose column 0 matches the key (exactly or without regard to
// case); a new row is appended when none does. Rows count from 0.
std::int32_t ZeileFuer(Tgitter& gitter, std::string_view schluessel, bool ohneFall) {
  for (std::int32_t z = 0; z < gitter.rowcount(); ++z) {
    const std::string& zelle = gitter.cells[0][z];
    if (ohneFall ? GleichOhneFall(zelle, schluessel) : zelle == schluessel) return z;
  }
  gitter.AddRow();
  return gitter.rowcount() - 1;
}

// An empty grid of the table's columns (defined columns and the record key).
Tgitter LeeresGitter(std::string_view definition) {
  Tgitter gitter;
  gitter.Size(Spaltenzahl(definition) + 1, 0);
  return gitter;
}

// The writes of one import as one transaction: the tables, their stamps and
// the texts stored with them change together or not at all, so a stored stamp
// never stands for rows of another version of its file, nor for a request
// that used none of the practice's data. BEGIN IMMEDIATE takes
// the write lock first, waiting for one held elsewhere; without Abschliessen
// everything is rolled back.
class Schreibvorgang {
 public:
  explicit Schreibvorgang(int db) : db_(db) { SqlAusfuehren(db_, "BEGIN IMMEDIATE;"); }
  Schreibvorgang(const Schreibvorgang&) = delete;
  Schreibvorgang& operator=(const Schreibvorgang&) = delete;
  ~Schreibvorgang() {
    if (fertig_) return;
    try {
      SqlAusfuehren(db_, "ROLLBACK;");
    } catch (...) {
      // SQLite may have rolled back by itself already; the error that ended
      // the step is the one that counts
    }
  }
  void Abschliessen() {
    SqlAusfuehren(db_, "COMMIT;");
    fertig_ = true;
  }

 private:
  int db_;
  bool fertig_ = false;
};

// The path of a practice file in Windows-1252, as hints and messages name it.
std::string Name(const std::string& pfad) { return plattform::Utf8ZuCp1252(pfad); }

// What keeps a practice file from being read, as the words after its name.
std::string Lesehindernis(const std::string& pfad, const plattform::Lesefehler& fehler) {
  switch (fehler.art) {
    case 0: break;
    case S_IFDIR: return "ist ein Ordner, keine Datei";
    case S_IFIFO: return "ist eine Pipe, keine Datei";
    case S_IFCHR:
    case S_IFBLK: return "ist ein Ger\xE4t, keine Datei";
    default: return "ist keine gew\xF6hnliche Datei";
  }
  struct stat eintrag {};
  switch (fehler.fehlernummer) {
    case ENOENT:
    case ELOOP:
      if (::lstat(pfad.c_str(), &eintrag) == 0 && S_ISLNK(eintrag.st_mode)) return "ist ein Verweis ins Leere";
      return "ist nicht mehr vorhanden";
    case EACCES:
    case EPERM: return "darf nicht gelesen werden (keine Leseberechtigung)";
    case EISDIR: return "ist ein Ordner, keine Datei";
    case ENXIO: return "ist keine gew\xF6hnliche Datei";
    default: break;
  }
  return "kann nicht gelesen werden (Fehler " + std::to_string(fehler.fehlernummer) + ")";
}

// The practice file or folder (its path in the file system's UTF-8) cannot be
// read.
[[noreturn]] void Unlesbar(const std::string& pfad, const std::string& grund = "kann nicht gelesen werden") {
  throw PraxisdateiUnlesbar(Name(pfad), grund);
}

// The practice file is not whole, for the reason given.
[[noreturn]] void Unvollstaendig(const std::string& pfad, const std::string& grund) {
  throw PraxisdateiUnvollstaendig(Name(pfad), grund);
}

// A practice file read whole: its path, its bytes, and the key its stored
// copy is kept under: its last-write time and the SHA-256 of its bytes. A
// stored copy stands only for the bytes it was made from, so a file that
// changed without a new time stamp (a file system that keeps whole or even
// seconds, a rewrite within one tick) is read again. The time is taken
// before the bytes: a file written between the two bears a new time at the
// next request.
struct Praxisdatei {
  std::string pfad;
  std::string bytes;
  std::string schluessel;
};

// How often a file that changes while it is read is read before it counts as
// being written.
constexpr int kLeseversuche = 3;

// Reads the file whole. A file that changed while it was read (another
// program writing it: its size or times moved, plattform::Lesefehler) is read
// again; one that changes in every read is not whole.
Praxisdatei DateiLesen(const std::string& pfad) {
  for (int versuch = 1; versuch <= kLeseversuche; ++versuch) {
    Praxisdatei datei{pfad, {}, Zeitstempel(pfad)};
    plattform::Lesefehler fehler;
    if (!plattform::RegulaereDateiLesen(pfad, datei.bytes, fehler)) Unlesbar(pfad, Lesehindernis(pfad, fehler));
    if (fehler.veraendert) continue;
    datei.schluessel += " " + Sha256Hex(datei.bytes);
    return datei;
  }
  Unvollstaendig(pfad, "\xE4ndert sich w\xE4hrend des Lesens (sie wird gerade geschrieben)");
}

// The text of a practice file of lines ("tellbrix.ini", "merovia.ini",
// "techfakt12.txt", a profile), read as DateiTextLesen reads it: every line
// as it stands, the last one with or without a line break.
std::string Zeilentext(const Praxisdatei& datei) { return TextAusBytes(datei.bytes); }

// Whether the bytes hold nothing but a byte-order mark and white space.
bool OhneInhalt(std::string_view bytes) {
  for (const std::string_view marke : {std::string_view("\xEF\xBB\xBF"), std::string_view("\xFF\xFE"),
                                       std::string_view("\xFE\xFF")}) {
    if (bytes.starts_with(marke)) {
      bytes.remove_prefix(marke.size());
      break;
    }
  }
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; });
}

// The name=value lines of a practice XML file (XmlZerlegen). A file that is
// empty, ends before its document does, or is not well-formed cannot be
// used; one beyond the reader's bounds or naming a file outside is not read:
// nothing of any may pass as the whole, nor as a file without data.
Ttextfeld PraxisXmlZeilen(const Praxisdatei& datei) {
  Ttextfeld zeilen;
  XmlFehler fehler;
  const XmlStand stand = XmlZerlegen(datei.bytes, zeilen, &fehler);
  const std::string stelle =
      (fehler.zeile == 0 ? std::string()
                         : "Zeile " + std::to_string(fehler.zeile) + ", Spalte " + std::to_string(fehler.spalte) + ": ") +
      fehler.grund;
  switch (stand) {
    case XmlStand::abgebrochen:
      if (OhneInhalt(datei.bytes)) Unvollstaendig(datei.pfad, "ist leer");
      Unvollstaendig(datei.pfad, "endet, bevor ihr XML-Dokument vollst\xE4ndig ist");
    case XmlStand::nichtWohlgeformt:
      throw PraxisdateiUnverstaendlich(Name(datei.pfad), stelle);
    case XmlStand::abgelehnt:
      throw PraxisdateiNichtGelesen(Name(datei.pfad), stelle);
    case XmlStand::ganz:
      break;
  }
  return zeilen;
}

// The name=value lines of a practice XML file (PraxisXmlZeilen), looked up by
// name without regard to case; a name given twice keeps its first value.
class XmlWerte {
 public:
  explicit XmlWerte(const Praxisdatei& datei) : zeilen_(PraxisXmlZeilen(datei)) {
    for (const std::string& zeile : zeilen_) {
      const std::size_t gleich = zeile.find('=');
      if (gleich == std::string::npos) continue;
      werte_.emplace(plattform::Gross(std::string_view(zeile).substr(0, gleich)), zeile.substr(gleich + 1));
    }
  }
  std::string operator()(std::string_view name) const {
    const auto it = werte_.find(plattform::Gross(name));
    return it == werte_.end() ? std::string() : it->second;
  }
  const Ttextfeld& Zeilen() const { return zeilen_; }

 private:
  Ttextfeld zeilen_;
  std::unordered_map<std::string, std::string> werte_;
};

// The stored stamp equals the file's (non-empty) stamp.
bool StempelGleich(int db, std::string_view schluessel, std::string_view name, const std::string& stempel) {
  if (IstLeer(stempel)) return false;
  std::string gespeichert;
  ZadaParameterLesen(db, schluessel, name, gespeichert);
  return GleichOhneFall(stempel, gespeichert);
}

std::string Gespeichert(int db, std::string_view schluessel, std::string_view name) {
  std::string wert;
  ZadaParameterLesen(db, schluessel, name, wert);
  return wert;
}


// A folder below the practice folder, found without regard to case, with a
// trailing "/"; empty when there is none.
std::string UnterOrdner(std::string_view ordner, std::string_view relativ) {
  const std::string pfad = plattform::DateiSuchenOhneFall(ordner, relativ);
  std::error_code fehler;
  if (pfad.empty() || !fs::is_directory(pfad, fehler)) return {};
  return PfadMitTrenner(pfad);
}

// Adds the hint key unless the list holds it already.
void HinweisHinzufuegen(Ttextfeld& hinweise, const std::string& schluessel) {
  if (std::find(hinweise.begin(), hinweise.end(), schluessel) == hinweise.end()) hinweise.push_back(schluessel);
}

// Runs one import step inside a savepoint. A file of the step that cannot be
// used (PraxisdatenUnbrauchbar) ends the step: what it stored is rolled
// back, `ersatz` hands on what stands in for the file, and the file's hint
// key is kept. Database errors pass through.
template <class Schritt, class Ersatz>
void SchrittAusfuehren(int db, Ttextfeld& hinweise, Schritt&& schritt, Ersatz&& ersatz) {
  SqlAusfuehren(db, "SAVEPOINT importschritt;");
  try {
    schritt();
  } catch (const PraxisdatenUnbrauchbar& fehler) {
    SqlAusfuehren(db, "ROLLBACK TO importschritt;");
    SqlAusfuehren(db, "RELEASE importschritt;");
    HinweisHinzufuegen(hinweise, fehler.Hinweis());
    ersatz();
    return;
  }
  SqlAusfuehren(db, "RELEASE importschritt;");
}

// The regular files of the folder tree, sorted by the word sort without
// regard to case. Every entry of the tree stands for a profile, so each must
// be a regular file (checked on every import, also while the list of files
// is unchanged): a sub-folder, a pipe, a device or a dangling link in the
// tree is named in `hinweise` and left out, and so is a folder whose entries
// cannot be listed (its profiles are then unknown); `vollstaendig` is then
// cleared.
Ttextfeld DateienDesBaums(const std::string& ordner, Ttextfeld& hinweise, bool& vollstaendig) {
  Ttextfeld alle;
  if (ordner.empty()) return alle;
  if (!plattform::OrdnerLesbar(ordner)) {
    HinweisHinzufuegen(hinweise, PraxisdateiHinweis(Name(ordner), "kann nicht aufgelistet werden"));
    vollstaendig = false;
    return alle;
  }
  DateienRekursiv(ordner, "", alle);
  Ttextfeld dateien;
  for (const std::string& pfad : alle) {
    std::error_code fehler;
    if (fs::is_regular_file(pfad, fehler)) {
      dateien.push_back(pfad);
      continue;
    }
    plattform::Lesefehler lesefehler;
    std::string bytes;
    plattform::RegulaereDateiLesen(pfad, bytes, lesefehler, 0);
    const std::string grund = lesefehler.art == 0 && lesefehler.fehlernummer == 0 ? std::string("ist keine gew\xF6hnliche Datei")
                                                                                    : Lesehindernis(pfad, lesefehler);
    HinweisHinzufuegen(hinweise, PraxisdateiHinweis(Name(pfad), grund));
    vollstaendig = false;
  }
  std::sort(dateien.begin(), dateien.end(),
            [](const std::string& a, const std::string& b) { return plattform::KollationOhneFall(a, b) < 0; });
  return dateien;
}

// --- The import steps ---

void MaterialienImportieren(int db, std::string_view ordner, std::string_view schluessel) {
  const std::string datei = PraxisDatei(ordner, schluessel, "MAT/abfo.xml");
  // No file: the cost unit gets no materials.
  if (datei.empty()) {
    Tgitter leer;
    leer.Size(Spaltenzahl(kDefMat) + 1, 0);
    MaterialTabelleSetzen(leer);
    return;
  }
  const Praxisdatei gelesen = DateiLesen(datei);
  // Unchanged file: the stored table when it holds rows; an emptied table
  // leaves the cost unit without materials.
  const std::string& stempel = gelesen.schluessel;
  if (StempelGleich(db, schluessel, "MAT-ZEITSTEMPEL", stempel)) {
    Tgitter gitter;
    if (ZadaTabelleLesen(db, schluessel, "MAT", gitter)) MaterialTabelleSetzen(gitter);
    return;
  }
  // A file without materials changes nothing, not even the stamp.
  const XmlWerte xml(gelesen);
  const std::int32_t n = TextZuZahl(xml("anzahl"));
  if (n <= 0) return;
  // The file's materials in file order, each key once (case ignored: a
  // repeated key gives its row the later values). A material counted but
  // without its key (more counted than the file holds, or a file written
  // half-way) makes the file incomplete: its table and stamp stay as they
  // were, and the request goes on without the practice's data.
  const std::string zuViele = "z\xE4hlt " + std::to_string(n) + " Materialien, enth\xE4lt aber weniger";
  if (n > static_cast<std::int32_t>(xml.Zeilen().size())) Unvollstaendig(datei, zuViele);
  Tgitter gitter = LeeresGitter(kDefMat);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::string nr = std::to_string(i);
    const std::string typ = xml("typ" + nr);
    if (IstLeer(typ)) Unvollstaendig(datei, zuViele);
    const std::int32_t z = ZeileFuer(gitter, typ, true);
    gitter.cells[0][z] = typ;
    gitter.cells[1][z] = xml("bez" + nr);
    gitter.cells[2][z] = xml("plu" + nr);
    gitter.cells[3][z] = xml("preis" + nr);
  }
  // The table becomes exactly these rows, with the stamp.
  TabelleSchreiben(db, schluessel, "MAT", gitter);
  ZadaParameterSetzen(db, schluessel, "MAT-ZEITSTEMPEL", stempel);
  MaterialTabelleSetzen(gitter);
}

void PraxislaborImportieren(int db, std::string_view ordner, std::string_view schluessel) {
  const std::string datei = PraxisDatei(ordner, schluessel, "beb.xml");
  // No file: the cost unit gets no practice-lab prices.
  if (datei.empty()) {
    Tgitter leer;
    leer.Size(Spaltenzahl(kDefPeb) + 1, 0);
    PebTabelleSetzen(leer);
    return;
  }
  const Praxisdatei gelesen = DateiLesen(datei);
  // Unchanged file and a stored table with rows: that table.
  const std::string& stempel = gelesen.schluessel;
  if (StempelGleich(db, schluessel, "PEB-ZEITSTEMPEL", stempel)) {
    Tgitter gitter;
    if (ZadaTabelleLesen(db, schluessel, "PEB", gitter)) {
      PebTabelleSetzen(gitter);
      return;
    }
  }
  // A file that cannot be read, or that is cut off, stores nothing, its
  // stamp neither, so it is read as soon as it can be. A whole file without
  // prices empties the table.
  const XmlWerte xml(gelesen);
  // Every line "p<number>" with a BEB text, else a BEL text (the number with
  // blanks for "-"), gives the row of the number as written; a number given
  // twice keeps its place and takes the later values.
  Tgitter gitter = LeeresGitter(kDefPeb);
  for (const std::string& zeile : xml.Zeilen()) {
    const std::size_t gleich = zeile.find('=');
    const std::string name = zeile.substr(0, gleich);
    if (!BeginntMitOhneFall(name, "p")) continue;
    const std::string nummer = name.substr(1);
    std::string text;
    std::string planzeit;
    if (!BebTextSuchen(nummer, text, planzeit) && !BelTextSuchen(AllesErsetzen(nummer, "-", " "), text)) continue;
    const std::int32_t z = ZeileFuer(gitter, nummer, false);
    gitter.cells[0][z] = nummer;
    gitter.cells[1][z] = text;
    gitter.cells[2][z] = gleich == std::string::npos ? std::string() : zeile.substr(gleich + 1);
  }
  // The table becomes exactly these rows, with the stamp.
  TabelleSchreiben(db, schluessel, "PEB", gitter);
  ZadaParameterSetzen(db, schluessel, "PEB-ZEITSTEMPEL", stempel);
  PebTabelleSetzen(gitter);
}

// The PARAMETER name of a lab list's stamp or stored text: the name, "/" and
// the lab as the request names it ("BEL-DATEN/Zahnwerk"; "BEL-DATEN/" without
// a lab). Each lab keeps its own stamp and list, so that labs whose files bear
// the same last-write time (files copied together) never get each other's
// list. A lab name never holds "/", so no two labs share a name; the names
// without "/", under which one list served every lab, are never read, and
// their lists are imported again.
std::string LaborlistenName(std::string_view name, std::string_view labor) {
  return std::string(name) + "/" + std::string(labor);
}

// What became of a lab list: its file is missing, or there but cannot be
// used (named by its own hint), or yields no price, or its prices are handed
// on.
enum class Laborlistenstand { fehlt, unbrauchbar, leer, gelesen };

// The BEL or LAP list of the lab: its name=value lines as one text.
Laborlistenstand LaborlisteImportieren(int db, std::string_view ordner, std::string_view schluessel,
                                       std::string_view labor, std::string_view dateiname, std::string_view art,
                                       void (*setzen)(std::string_view)) {
  // A lab name that is no plain folder name: the lab's list stays unread, the
  // cost unit gets none and the stored lists stay as they were.
  if (!LabornameGueltig(labor)) {
    setzen("");
    return Laborlistenstand::fehlt;
  }
  const std::string stempelName = LaborlistenName(std::string(art) + "-ZEITSTEMPEL", labor);
  const std::string datenName = LaborlistenName(std::string(art) + "-DATEN", labor);
  const std::array<std::string_view, 2> namen = {stempelName, datenName};
  Ttextfeld gespeichert;
  ZadaParameterLesen(db, schluessel, namen, gespeichert);
  const std::string datei = LaborDatei(ordner, schluessel, labor, dateiname);
  // No file: the cost unit gets none. A stored list of the lab is emptied
  // together with its stamp, so that a file that comes back under its old
  // time is read again rather than served as empty.
  if (datei.empty()) {
    if (!IstLeer(gespeichert[0]) || !IstLeer(gespeichert[1])) {
      ZadaParameterSetzen(db, schluessel, datenName, " ");
      ZadaParameterSetzen(db, schluessel, stempelName, " ");
    }
    setzen("");
    return Laborlistenstand::fehlt;
  }
  const Praxisdatei gelesen = DateiLesen(datei);
  // Unchanged file: the stored text.
  const std::string& stempel = gelesen.schluessel;
  if (!IstLeer(stempel) && GleichOhneFall(stempel, gespeichert[0])) {
    setzen(gespeichert[1]);
    return IstLeer(gespeichert[1]) ? Laborlistenstand::leer : Laborlistenstand::gelesen;
  }
  // Else the file's lines, stored with the new stamp. A file that cannot be
  // read, or that is no whole document (also an empty one), is not stored as
  // read: the stamp and list of its last good import stay, so it is read
  // again once it can be. A whole document without elements is a list
  // without prices.
  const Ttextfeld zeilen = PraxisXmlZeilen(gelesen);
  std::string text;
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  setzen(text);
  ZadaParameterSetzen(db, schluessel, datenName, text);
  ZadaParameterSetzen(db, schluessel, stempelName, stempel);
  return IstLeer(text) ? Laborlistenstand::leer : Laborlistenstand::gelesen;
}

// The hint keys for a named lab whose lists are not used (see the header).
Ttextfeld LaborHinweise(std::string_view labor, Laborlistenstand bel, Laborlistenstand lap) {
  if (labor.empty()) return {};
  const std::string name = HinweisParameter(labor);
  if (!LabornameGueltig(labor)) return {"laborname|" + name};
  if (bel == Laborlistenstand::fehlt && lap == Laborlistenstand::fehlt) return {"laborfehlt|" + name};
  Ttextfeld hinweise;
  if (bel == Laborlistenstand::leer) hinweise.push_back("laborliste|" + name + "|bel.xml");
  if (lap == Laborlistenstand::leer) hinweise.push_back("laborliste|" + name + "|lap.xml");
  return hinweise;
}

void ArbeitsfaktorenImportieren(int db, std::string_view ordner, std::string_view schluessel,
                                std::string& aufbauwahl) {
  // No file, or no lines: nothing changes. The last line counts with or
  // without its line break.
  const std::string datei = PraxisDatei(ordner, schluessel, "techfakt12.txt");
  if (datei.empty()) return;
  const Ttextfeld zeilen = TextZuZeilen(Zeilentext(DateiLesen(datei)));
  if (zeilen.empty()) return;
  // The build-up choice: "da" for a "Denti..." value, else "af", with its digits.
  const std::string wahl = DatenWert(zeilen, "aufbauwahl");
  if (IstLeer(wahl)) {
    aufbauwahl.clear();
  } else {
    aufbauwahl = (BeginntMitOhneFall(wahl, "denti") ? "da" : "af") + NurZiffern(wahl);
  }
  // Every line name=value gives the factor of its name (a name given twice
  // keeps its place and takes the later value); the table becomes exactly
  // these rows.
  Tgitter gitter = LeeresGitter(kDefFak);
  for (const std::string& zeile : zeilen) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos || gleich == 0) continue;
    const std::string name = zeile.substr(0, gleich);
    const std::int32_t z = ZeileFuer(gitter, name, false);
    gitter.cells[0][z] = name;
    gitter.cells[1][z] = zeile.substr(gleich + 1);
  }
  TabelleSchreiben(db, schluessel, "FAK", gitter);
  FaktorTabelleSetzen(gitter);
}

// The files of the practice's profile folder, else of the single-practice
// one (when the practice's folder holds none and could be listed whole).
Ttextfeld ProfilDateien(std::string_view ordner, std::string_view schluessel, std::string_view art,
                        Ttextfeld& hinweise, bool& vollstaendig) {
  Ttextfeld dateien;
  bool eigeneGanz = true;
  if (!IstLeer(schluessel)) {
    dateien = DateienDesBaums(UnterOrdner(ordner, "DATEN/EIN/" + std::string(schluessel) + "/" + std::string(art)),
                              hinweise, eigeneGanz);
  }
  if (!eigeneGanz) {
    vollstaendig = false;
    return dateien;
  }
  if (dateien.empty()) dateien = DateienDesBaums(UnterOrdner(ordner, "DATEN/" + std::string(art)), hinweise, vollstaendig);
  return dateien;
}

void ProfileImportieren(int db, std::string_view ordner, std::string_view schluessel, Ttextfeld& hinweise) {
  std::string& profildaten = Motorzustand().praxisdaten.profildaten;
  // The files of both folder trees, each read whole: a profile stands for
  // its file's content, so the lists compared with the stored ones name each
  // file with the key of its bytes (its time and SHA-256). A file that cannot
  // be used is named and left out: its profile is lost, the others stand,
  // and nothing of the profiles is stored.
  bool vollstaendig = true;
  const auto lesen = [&](const Ttextfeld& pfade) {
    std::vector<Praxisdatei> dateien;
    for (const std::string& pfad : pfade) {
      try {
        dateien.push_back(DateiLesen(pfad));
      } catch (const PraxisdatenUnbrauchbar& fehler) {
        HinweisHinzufuegen(hinweise, fehler.Hinweis());
        vollstaendig = false;
      }
    }
    return dateien;
  };
  const auto liste = [](const std::vector<Praxisdatei>& dateien) {
    Ttextfeld eintraege;
    for (const Praxisdatei& datei : dateien) eintraege.push_back(datei.pfad + "|" + datei.schluessel);
    return KommaTextQuotiertVerbinden(eintraege);
  };
  const std::vector<Praxisdatei> pro = lesen(ProfilDateien(ordner, schluessel, "PRO", hinweise, vollstaendig));
  const std::vector<Praxisdatei> sow = lesen(ProfilDateien(ordner, schluessel, "SOW", hinweise, vollstaendig));
  const std::string proText = liste(pro);
  const std::string sowText = liste(sow);
  // The same files with the same contents as last time: the stored profile
  // data.
  if (vollstaendig && GleichOhneFall(proText, Gespeichert(db, schluessel, "PRO-DATEIEN")) &&
      GleichOhneFall(sowText, Gespeichert(db, schluessel, "SOW-DATEIEN"))) {
    // Cells come back trimmed: the blank in front of the first profile is put
    // back, so that the text is the same as after a fresh import.
    profildaten = Gespeichert(db, schluessel, "PROFILDATEN");
    if (!profildaten.empty()) profildaten.insert(0, " ");
    return;
  }
  // Else every file gives a profile: its name the code, its extension "j" or
  // "n", its first line the caption ("???" for an empty file); a code given
  // twice keeps its place and takes the later file.
  Tgitter gitter = LeeresGitter(kDefPro);
  for (const std::vector<Praxisdatei>* dateien : {&pro, &sow}) {
    for (const Praxisdatei& gelesen : *dateien) {
      const fs::path datei(gelesen.pfad);
      const std::string code = datei.stem().string();
      std::string endung = datei.extension().string();
      if (!endung.empty()) endung.erase(0, 1);
      const Ttextfeld zeilen = TextZuZeilen(Zeilentext(gelesen));
      const std::int32_t z = ZeileFuer(gitter, code, false);
      gitter.cells[0][z] = code;
      gitter.cells[1][z] = zeilen.empty() ? std::string("???") : zeilen.front();
      gitter.cells[2][z] = endung;
    }
  }
  std::string neu;
  for (std::int32_t z = 0; z < gitter.rowcount(); ++z) neu += " " + gitter.cells[0][z] + "." + gitter.cells[2][z];
  profildaten = neu;
  // Without a file that could not be used, the table becomes exactly these
  // rows; it, the profile data and the lists of files they stand for are
  // stored together.
  if (!vollstaendig) return;
  TabelleSchreiben(db, schluessel, "PRO", gitter);
  ZadaParameterSetzen(db, schluessel, "PROFILDATEN", neu);
  ZadaParameterSetzen(db, schluessel, "PRO-DATEIEN", proText);
  ZadaParameterSetzen(db, schluessel, "SOW-DATEIEN", sowText);
}

// The association file: "tellbrix.ini" in the practice folder, with a key
// "DATEN/EIN/<key>/merovia.ini"; empty when nothing bears its name. Also
// the path it would have, for a hint naming it missing.
std::string VerbandDatei(std::string_view ordner, std::string_view schluessel, std::string* erwartet = nullptr) {
  if (erwartet != nullptr) {
    *erwartet = IstLeer(schluessel) ? std::string(ordner) + "tellbrix.ini"
                                    : std::string(ordner) + "DATEN/EIN/" + std::string(schluessel) + "/merovia.ini";
  }
  return IstLeer(schluessel) ? plattform::DateiSuchenOhneFall(ordner, "tellbrix.ini")
                             : PraxisDatei(ordner, schluessel, "merovia.ini");
}

// The association file read: its association in any spelling of one of the
// 17 names (KzvErkennen), by that name, and its lab rate. A value that names
// none ("Nord", "Nordrhei", "Gibtsnicht": its prefix might choose another
// region's price list), or several, leaves it unknown; so does an empty
// file, named as such.
void VerbandAusDatei(const Praxisdatei& gelesen, std::string& kzv, std::string& satz) {
  if (OhneInhalt(gelesen.bytes)) Unvollstaendig(gelesen.pfad, "ist leer");
  const plattform::IniText ini(Zeilentext(gelesen));
  const std::string wert = ini.Lesen("Therapierechner", "KZV", "");
  const std::vector<std::string_view> namen = KzvErkennen(wert);
  if (namen.size() != 1) {
    throw VerbandUnbekannt(plattform::IstUtf8(wert) ? plattform::Utf8ZuCp1252(wert) : wert, Name(gelesen.pfad));
  }
  kzv = std::string(namen.front());
  satz = ini.Lesen("Therapierechner", "BEB-Satz", "75");
}

void VerbandImportieren(int db, std::string_view ordner, std::string_view schluessel) {
  std::string erwartet;
  const std::string datei = VerbandDatei(ordner, schluessel, &erwartet);
  // No file: the practice's association, and with it the price list of its
  // region, is unknown. An association stored by an earlier import is not
  // taken instead: a request would then price by another list than the same
  // request with a fresh database.
  if (datei.empty()) throw VerbandUnbekannt(Name(erwartet));
  const Praxisdatei gelesen = DateiLesen(datei);
  // Unchanged file: the stored association and lab rate, when the stored
  // association is one the engine knows (a copy stored by an older import
  // may name none: the file is then read).
  const std::string& stempel = gelesen.schluessel;
  if (StempelGleich(db, schluessel, "KZV-ZEITSTEMPEL", stempel)) {
    const std::string kzv = Gespeichert(db, schluessel, "KZV");
    if (KzvBekannt(kzv)) {
      KzvBereichSetzen(kzv);
      LaborsatzSetzen(Gespeichert(db, schluessel, "LABORSATZ"));
      return;
    }
  }
  // Else the file's section: stored and handed on when it names one
  // association; otherwise nothing is stored or handed over.
  std::string kzv;
  std::string satz;
  VerbandAusDatei(gelesen, kzv, satz);
  ZadaParameterSetzen(db, schluessel, "KZV", kzv);
  ZadaParameterSetzen(db, schluessel, "LABORSATZ", satz);
  ZadaParameterSetzen(db, schluessel, "KZV-ZEITSTEMPEL", stempel);
  KzvBereichSetzen(kzv);
  LaborsatzSetzen(satz);
}

// The practice's "Daten/BEH/1/" file (with a key below "Daten/EIN/<key>/"):
// the path of whatever bears the name, empty when nothing does.
std::string BehandlerDatei(std::string_view ordner, std::string_view schluessel, std::string_view name) {
  const std::string relativ = IstLeer(schluessel) ? "Daten/BEH/1/" + std::string(name)
                                                  : "Daten/EIN/" + std::string(schluessel) + "/BEH/1/" + std::string(name);
  return plattform::DateiSuchenOhneFall(ordner, relativ);
}

void StundensatzImportieren(int db, std::string_view ordner, std::string_view schluessel) {
  const std::string datei = BehandlerDatei(ordner, schluessel, "KZV.xml");
  // No file: no rate of the practice; one stored by an earlier import is not
  // taken instead.
  if (datei.empty()) return;
  const Praxisdatei gelesen = DateiLesen(datei);
  // Unchanged file: the stored rate.
  const std::string& stempel = gelesen.schluessel;
  if (StempelGleich(db, schluessel, "BEH-ZEITSTEMPEL", stempel)) {
    StundensatzSetzen(Gespeichert(db, schluessel, "STUNDENSATZ"));
    return;
  }
  // Else the file's rate, when it is a positive number.
  const XmlWerte xml(gelesen);
  const std::string satz = xml("stdsatz");
  if (TextZuZahl(satz) <= 0) return;
  StundensatzSetzen(satz);
  ZadaParameterSetzen(db, schluessel, "STUNDENSATZ", satz);
  ZadaParameterSetzen(db, schluessel, "BEH-ZEITSTEMPEL", stempel);
}

// The practice's data folder ("DATEN/", with a key "DATEN/EIN/<key>/"), when
// something bears its name, must be a folder whose entries can be listed:
// otherwise none of its files could be told from missing ones.
void DatenordnerPruefen(std::string_view ordner, std::string_view schluessel) {
  const std::string relativ = IstLeer(schluessel) ? std::string("DATEN") : "DATEN/EIN/" + std::string(schluessel);
  const std::string pfad = plattform::DateiSuchenOhneFall(ordner, relativ);
  if (pfad.empty() || plattform::OrdnerLesbar(pfad)) return;
  std::error_code fehler;
  if (!fs::is_directory(pfad, fehler)) Unlesbar(pfad, "ist eine Datei, kein Ordner");
  Unlesbar(pfad, "kann nicht aufgelistet werden");
}

}  // namespace

bool PraxisschluesselGueltig(std::string_view schluessel) { return schluessel.empty() || NurErlaubt(schluessel, 32, ""); }

bool LabornameGueltig(std::string_view labor) {
  if (labor.empty()) return true;
  if (labor.size() > 64 || labor.front() == '.') return false;
  return std::none_of(labor.begin(), labor.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 32 || b == 127 || c == '/' || c == '\\' || c == ':';
  });
}

std::string HinweisParameter(std::string_view text) {
  std::string aus = HtmlMaskieren(text);
  for (const auto& [zeichen, referenz] : {std::pair<const char*, const char*>{"|", "&#124;"},
                                          {"%", "&#37;"},
                                          {",", "&#44;"},
                                          {" ", "&#32;"},
                                          {"^", "&#94;"}}) {
    aus = AllesErsetzen(aus, zeichen, referenz);
  }
  return aus;
}

std::string PraxisdateiHinweis(std::string_view datei, std::string_view grund) {
  return "praxisdatei|" + HinweisParameter(datei) + "|" + HinweisParameter(grund);
}

std::string ParameterSchluessel(std::string_view schluessel, std::string_view name) {
  if (IstLeer(schluessel)) return std::string(name);
  return std::string(schluessel) + "_" + std::string(name);
}

std::string Zeitstempel(const std::string& datei) {
  if (datei.empty()) return {};
  std::error_code fehler;
  if (!fs::is_regular_file(datei, fehler)) return {};
  const auto zeit = fs::last_write_time(datei, fehler);
  if (fehler) return {};
  // Whole seconds and what the file system keeps below them: a file written
  // again within the second of its last import gets another stamp.
  const auto systemzeit = std::chrono::file_clock::to_sys(zeit);
  const auto ganz = std::chrono::floor<std::chrono::seconds>(systemzeit);
  const auto bruchteil = std::chrono::duration_cast<std::chrono::nanoseconds>(systemzeit - ganz).count();
  const std::time_t sekunden = std::chrono::system_clock::to_time_t(ganz);
  std::tm ortszeit{};
  if (localtime_r(&sekunden, &ortszeit) == nullptr) return {};
  plattform::Zeitpunkt punkt;
  punkt.datum = {ortszeit.tm_year + 1900, ortszeit.tm_mon + 1, ortszeit.tm_mday};
  punkt.stunde = ortszeit.tm_hour;
  punkt.minute = ortszeit.tm_min;
  punkt.sekunde = ortszeit.tm_sec;
  char nachkomma[16];
  std::snprintf(nachkomma, sizeof nachkomma, ".%09lld", static_cast<long long>(bruchteil));
  return IsoDatumZeit(punkt) + nachkomma;
}

std::string PraxisDatei(std::string_view ordner, std::string_view schluessel, std::string_view name) {
  if (!PraxisschluesselGueltig(schluessel)) return {};
  const std::string relativ = IstLeer(schluessel) ? "DATEN/" + std::string(name)
                                                  : "DATEN/EIN/" + std::string(schluessel) + "/" + std::string(name);
  return plattform::DateiSuchenOhneFall(ordner, relativ);
}

std::string LaborDatei(std::string_view ordner, std::string_view schluessel, std::string_view labor,
                       std::string_view name) {
  if (!PraxisschluesselGueltig(schluessel) || !LabornameGueltig(labor)) return {};
  std::string relativ = "DATEN/";
  if (!IstLeer(schluessel)) relativ += "EIN/" + std::string(schluessel) + "/";
  if (!IstLeer(labor)) relativ += "LAB/" + plattform::Cp1252ZuUtf8(labor) + "/";
  relativ += name;
  return plattform::DateiSuchenOhneFall(ordner, relativ);
}

bool OrdnerBeschreibbar(const std::string& ordner) {
  if (ordner.empty()) return false;
  const std::string probe = PfadMitTrenner(ordner) + ".zada-probe-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::string ZadaDatei() {
  if (OrdnerBeschreibbar(plattform::HostOrdner())) return "ZADA.db3";
  const std::string daten = plattform::SpezialOrdner(plattform::kCsidlLokaleAnwendungsdaten, true);
  if (daten.empty()) return {};
  return PfadMitTrenner(daten) + "Orvan/ZADA.db3";
}

bool ZadaOeffnen(int& index) {
  index = -1;
  try {
    const std::string datei = ZadaDatei();
    // The practice software and other engine processes share the file: a
    // locked database is waited for rather than failed at once, from the
    // first statement on.
    if (datei.empty() || !DatenbankOeffnen(datei, true, false, index, kZadaWartezeitMs)) {
      index = -1;
      return false;
    }
    TabellenAnlegen(index, Definitionen(), Beschriftungen());
    return true;
  } catch (const std::exception&) {
    // A database whose tables cannot be made is no use: closed again.
    if (index >= 0) DatenbankSchliessen(index);
    index = -1;
    return false;
  }
}

void ZadaSchliessen(int index) { DatenbankSchliessen(index); }

void ZadaParameterLesen(int db, std::string_view schluessel, std::string_view name, std::string& wert) {
  wert.clear();
  Tgitter gitter;
  if (SqlAbfrageMitWerten(db, "select WERT from PARAMETER where BEZE=?;", {ParameterSchluessel(schluessel, name)},
                          gitter)) {
    wert = gitter.cells[0][0];
  }
}

void ZadaParameterLesen(int db, std::string_view schluessel, std::span<const std::string_view> namen,
                        Ttextfeld& werte) {
  werte.assign(namen.size(), std::string());
  if (namen.empty()) return;
  // One select per key, joined into one statement: each row carries the
  // place of its key, and the rows of each key come in the order its own
  // query gives them, so the first row of each place counts.
  Ttextfeld bezeichnungen;
  bezeichnungen.reserve(namen.size());
  std::string sql;
  for (std::size_t i = 0; i < namen.size(); ++i) {
    bezeichnungen.push_back(ParameterSchluessel(schluessel, namen[i]));
    if (i > 0) sql += " union all ";
    sql += "select " + std::to_string(i) + ",WERT from PARAMETER where BEZE=?";
  }
  sql += ';';
  Tgitter gitter;
  if (!SqlAbfrageMitWerten(db, sql, bezeichnungen, gitter)) return;
  std::vector<bool> gesetzt(namen.size(), false);
  for (std::int32_t z = 0; z < gitter.rowcount(); ++z) {
    const std::size_t i = static_cast<std::size_t>(TextZuZahl(gitter.cells[0][z]));
    if (i >= namen.size() || gesetzt[i]) continue;
    werte[i] = gitter.cells[1][z];
    gesetzt[i] = true;
  }
}

bool ZadaParameterVorhanden(int db, std::string_view schluessel, std::string_view name) {
  Tgitter gitter;
  if (!SqlAbfrageMitWerten(db, "select count(*) from PARAMETER where BEZE=?;", {ParameterSchluessel(schluessel, name)},
                           gitter)) {
    return false;
  }
  return TextZuZahl(gitter.cells[0][0]) > 0;
}

void ZadaParameterSetzen(int db, std::string_view schluessel, std::string_view name, std::string_view wert) {
  const std::string beze = ParameterSchluessel(schluessel, name);
  if (ZadaParameterVorhanden(db, schluessel, name)) {
    SqlMitWertenAusfuehren(db, "update PARAMETER set WERT=? where BEZE=?;", {std::string(wert), beze});
  } else {
    SqlMitWertenAusfuehren(db, "insert into PARAMETER (BEZE,WERT) values (?,?);", {beze, std::string(wert)});
  }
}

void ZadaParameterSchreiben(int db, std::string_view schluessel, std::string_view name, std::string_view wert) {
  if (IstLeer(wert)) return;
  ZadaParameterSetzen(db, schluessel, name, wert);
}

bool ZadaTabelleLesen(int db, std::string_view schluessel, std::string_view tabelle, Tgitter& gitter) {
  const std::string definition = DefinitionVon(tabelle);
  gitter.Size(Spaltenzahl(definition) + 1, 0);
  if (definition.empty() || !PraxisschluesselGueltig(schluessel)) return false;
  TabellenVorbereiten(db, schluessel);
  if (TabelleLesen(db, Prefix(schluessel), definition, gitter, "", "")) return true;
  gitter.Size(Spaltenzahl(definition) + 1, 0);
  return false;
}

void VerbandLesen(std::string_view ordner, std::string_view schluessel, std::string& kzv, std::string& laborsatz) {
  if (!PraxisschluesselGueltig(schluessel)) return;
  std::string erwartet;
  const std::string datei = VerbandDatei(ordner, schluessel, &erwartet);
  if (datei.empty()) throw VerbandUnbekannt(Name(erwartet));
  VerbandAusDatei(DateiLesen(datei), kzv, laborsatz);
}

Ttextfeld PraxisdatenImportieren(int db, std::string_view ordner, std::string_view schluessel,
                                 std::string& aufbauwahl, std::string_view labor) {
  SchluesselPruefen(schluessel);
  // Nothing an earlier import handed on stays: what the cost unit holds
  // afterwards comes from this folder and the stored copies of its unchanged
  // files alone.
  PraxisdatenVerwerfen();
  TabellenVorbereiten(db, schluessel);
  // Everything one import stores, it stores together; a file that cannot be
  // used rolls back its own step alone.
  Schreibvorgang schreiben(db);
  Ttextfeld hinweise;
  // A data folder that cannot be listed: none of its files can be told from
  // missing ones, so all of them count as missing and nothing of them is
  // stored; the association file beside it stands.
  bool datenLesbar = true;
  try {
    DatenordnerPruefen(ordner, schluessel);
  } catch (const PraxisdatenUnbrauchbar& fehler) {
    HinweisHinzufuegen(hinweise, fehler.Hinweis());
    datenLesbar = false;
  }
  Laborlistenstand bel = Laborlistenstand::unbrauchbar;
  Laborlistenstand lap = Laborlistenstand::unbrauchbar;
  if (datenLesbar) {
    SchrittAusfuehren(db, hinweise, [&] { MaterialienImportieren(db, ordner, schluessel); },
                      [] { MaterialTabelleSetzen(LeeresGitter(kDefMat)); });
    SchrittAusfuehren(db, hinweise, [&] { PraxislaborImportieren(db, ordner, schluessel); },
                      [] { PebTabelleSetzen(LeeresGitter(kDefPeb)); });
    SchrittAusfuehren(
        db, hinweise, [&] { bel = LaborlisteImportieren(db, ordner, schluessel, labor, "bel.xml", "BEL", BelDatenSetzen); },
        [&] {
          BelDatenSetzen("");
          bel = Laborlistenstand::unbrauchbar;
        });
    SchrittAusfuehren(
        db, hinweise, [&] { lap = LaborlisteImportieren(db, ordner, schluessel, labor, "lap.xml", "LAP", LapDatenSetzen); },
        [&] {
          LapDatenSetzen("");
          lap = Laborlistenstand::unbrauchbar;
        });
    SchrittAusfuehren(db, hinweise, [&] { ArbeitsfaktorenImportieren(db, ordner, schluessel, aufbauwahl); }, [] {});
    SchrittAusfuehren(db, hinweise, [&] { ProfileImportieren(db, ordner, schluessel, hinweise); },
                      [] { Motorzustand().praxisdaten.profildaten.clear(); });
  }
  SchrittAusfuehren(db, hinweise, [&] { VerbandImportieren(db, ordner, schluessel); }, [] {});
  if (datenLesbar) SchrittAusfuehren(db, hinweise, [&] { StundensatzImportieren(db, ordner, schluessel); }, [] {});
  // Without the practice's association, the list of Baden-Württemberg prices
  // its BEL items: the result says so.
  if (IstLeer(Motorzustand().kosten.kzvBereich)) HinweisHinzufuegen(hinweise, std::string(kHinweisRegionUnbekannt));
  schreiben.Abschliessen();
  for (const std::string& hinweis : LaborHinweise(labor, bel, lap)) HinweisHinzufuegen(hinweise, hinweis);
  return hinweise;
}

std::string ProfildatenLesen() { return Motorzustand().praxisdaten.profildaten; }

void PraxisdatenVerwerfen() {
  TMotorzustand& zustand = Motorzustand();
  zustand.kosten = TKostenstelle{};
  zustand.faktortabelle = Tgitter{};
  zustand.praxisdaten.profildaten.clear();
}

bool PraxisLesen(std::string_view ordner, std::string_view schluessel, Tpraxis& praxis, Ttextfeld* hinweise) {
  if (!PraxisschluesselGueltig(schluessel)) return false;
  // The values of one file; a file that cannot be used gives none, and is
  // named in `hinweise` (thrown without).
  const auto lesen = [hinweise](const std::string& pfad) -> std::optional<XmlWerte> {
    try {
      return XmlWerte(DateiLesen(pfad));
    } catch (const PraxisdatenUnbrauchbar& fehler) {
      if (hinweise == nullptr) throw;
      HinweisHinzufuegen(*hinweise, fehler.Hinweis());
      return std::nullopt;
    }
  };
  bool gefunden = false;
  // The practice's stamp file: name and address.
  const std::string stempel = BehandlerDatei(ordner, schluessel, "Stempel.xml");
  if (!stempel.empty()) {
    if (const std::optional<XmlWerte> xml = lesen(stempel)) {
      praxis.zahnarzt = (*xml)("praxisname");
      praxis.strasse = Getrimmt((*xml)("strasse") + " " + (*xml)("hausnummer"));
      praxis.hnr = Getrimmt((*xml)("hausnummer"));
      praxis.ort = (*xml)("ort");
      praxis.plz = (*xml)("plz");
      praxis.partner = (*xml)("partner");
      praxis.telefon = (*xml)("telefon");
      praxis.fax = (*xml)("fax");
      gefunden = true;
    }
  }
  // The practice file beside it: shared practice, treating dentist, rate.
  const std::string kzv = BehandlerDatei(ordner, schluessel, "KZV.XML");
  if (!kzv.empty()) {
    if (const std::optional<XmlWerte> xml = lesen(kzv)) {
      praxis.praxisgemeinschaft = GleichOhneFall((*xml)("praxisgemeinschaft"), "j");
      praxis.behname = (*xml)("behname1");
      praxis.behbez = (*xml)("behbez1");
      praxis.stundensatz = (*xml)("stdsatz");
    }
  }
  return gefunden;
}
