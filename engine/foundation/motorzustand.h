// Engine-wide state: the values that live from loading to unloading of the
// engine library and are shared by all requests (which run one at a time:
// the library's border lets one in at a time, whatever thread calls).
// One object, reachable from Motorzustand(); tests reset it first.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/foundation/datenbank.h"
#include "engine/foundation/gebuehren.h"
#include "engine/foundation/gitter.h"
#include "engine/foundation/textwerkzeuge.h"

struct Tbasis;

// The cost unit's settings: filled by the import of the practice data through
// the setters of the fee catalogue (engine/driver/gebuehrenkatalog.h), read by
// every later calculation of the process.
struct TKostenstelle {
  std::string kzvBereich;   // the practice's regional association, as given
  std::int32_t laborsatz = 90;     // euros per hour of lab work
  std::int32_t stundensatz = 350;  // euros per hour of treatment
  Tgitter materialTabelle;  // practice materials: key, text, order number, price
  Tgitter pebTabelle;       // practice lab: number, text, price in euros
  Ttextfeld belDaten;       // the practice's BEL data, name=value lines
  Ttextfeld lapDaten;       // the practice's LAP data, name=value lines
};

// The practice data imported from the practice software (engine/driver/
// praxisdaten.h, aufruf.h): kept from one request to the next.
struct TPraxisdatenzustand {
  // The index of the practice-data database "ZADA.db3" in `datenbanken`; -1
  // while it is not open.
  int zada = -1;
  // The practice software's folder last used, with a trailing "/".
  std::string praxisordner;
  // The search for an installation found nothing: it is not repeated.
  bool sucheErfolglos = false;
  // The profile data text of the last import.
  std::string profildaten;
  // The practice keys whose tables exist, sorted, compared without regard to
  // case.
  Ttextfeld vorbereiteteSchluessel;
};

// The hash of texts for maps looked up by std::string_view as well.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// The value remembered under `schluessel` in `gemerkt`, a map of the engine
// state keyed by text (with TextHash, so looked up without a copy); on a miss
// `ermitteln()` works it out and it is remembered. Part of the keys come from
// outside, so the map starts afresh once it holds `hoechstens` entries. The
// reference stays valid until the map starts afresh, which a later call on
// it may do.
template <class Karte, class Ermitteln>
const typename Karte::mapped_type& GemerktOderErmittelt(Karte& gemerkt, std::string_view schluessel,
                                                       std::size_t hoechstens, Ermitteln&& ermitteln) {
  auto it = gemerkt.find(schluessel);
  if (it == gemerkt.end()) {
    if (gemerkt.size() >= hoechstens) gemerkt.clear();
    it = gemerkt.emplace(std::string(schluessel), ermitteln()).first;
  }
  return it->second;
}

// What the request in progress keeps of the files beside the host (TJeAnfrage,
// modus.h): the point value once worked out, and each period marker file
// looked for with whether it was there.
struct TAnfragewerte {
  bool anfrageLaeuft = false;
  std::optional<long double> punktwert;
  std::vector<std::pair<std::string, bool>> marker;
};

// A regional BEL price as BelPreisSuchen (engine/driver/laborpreise.h) gives
// it: its result, the price and the text.
struct TBelPreisGemerkt {
  bool gefunden = false;
  long double preis = 0.0L;
  std::string text;
};

struct TMotorzustand {
  // The mode text (ModusSetzen / ModusLesen, typen.h): empty after loading,
  // set by every calculation from its own rule basis.
  std::string modus;
  // The GOZ-2012 flag (BeiGoz2012Setzen / BeiGoz2012, typen.h): written again
  // by every main calculation.
  bool beiGoz2012 = false;
  // Always on.
  bool neueGozNummern = true;
  // The GOZ factor table per work name (FaktorTabelleSetzen, wunschspalten.h):
  // column 0 work name, column 1 factor; empty until the practice data import.
  Tgitter faktortabelle;
  // The table store's databases (DatenbankOeffnen, tabellen.h), appended to,
  // never removed; and whether the SQLite library was set up for them.
  TDaBa datenbanken;
  bool sqliteBereit = false;
  // The rule database's connection (regeldb.h), opened on first use.
  TDB regeldb;
  // The compiled-in rule bases by name, each loaded on its first use
  // (BasisGeteilt, regelbasis.h) and read-only from then on.
  std::map<std::string, std::shared_ptr<const Tbasis>, std::less<>> eingebauteBasen;
  // The sort numbers of the texts that grids were sorted by (gitter.h);
  // bounded there.
  TSortiernummern sortiernummern;
  // The normal forms of tooth lists (ZahnlisteNormieren, zahnschema.h), each
  // worked out once; bounded there. Heterogeneous lookup by string_view.
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> zahnlistennormalformen;
  // The chart positions each tooth list names (ZahnlisteMarkieren,
  // zahnschema.h) as bits 0..31 for positions 1..32, -1 for a blank or
  // invalid list; each list is read once. Bounded there.
  std::unordered_map<std::string, std::int64_t, TextHash, std::equal_to<>> zahnlistenpositionen;
  // The fee positions looked up so far (GozPositionZeile, gebuehren.h), by
  // the state of the switch NeueGozNummern ("1" on, "0" off) followed by the
  // number: GozPositionSuchen's row, or nothing for a number no schedule has.
  // Bounded there.
  std::unordered_map<std::string, std::optional<TGozZeile>, TextHash, std::equal_to<>> gozpositionen;
  // The regional BEL prices looked up so far (BelPreisSuchen,
  // laborpreise.h), by region, a NUL and the number, each as given. Bounded
  // there.
  std::unordered_map<std::string, TBelPreisGemerkt, TextHash, std::equal_to<>> belpreise;
  // The BEMA catalogue lookups made so far (gebuehrenkatalog.h), by trimmed
  // number: the line found read into its columns, or nothing for a number no
  // line has. Bounded there.
  std::unordered_map<std::string, std::optional<TBemaZeile>, TextHash, std::equal_to<>> bemazeilen;
  // The condition of each Bedingung text of a rule row (regelauswertung.cpp)
  // as its index in the condition table, -1 for none; each text is matched
  // once. Found by where the text stands (a cell of a rule base, read again
  // and again) and taken only when the copy kept still equals the text there.
  // Bounded there.
  struct TBedingungsverweis {
    std::string text;
    int eintrag = -1;
  };
  std::unordered_map<const char*, TBedingungsverweis> bedingungsverweise;
  // The line indexes of embedded files (zeilenindex.h), each built on its
  // first use, by file name, separator, case rule and kind of field.
  std::unordered_map<std::string, std::unordered_map<std::string, int>> zeilenindizes;
  // The cost unit's settings.
  TKostenstelle kosten;
  // The practice data's database, folder and profile text.
  TPraxisdatenzustand praxisdaten;
  // The point value and the marker files of the request in progress.
  TAnfragewerte anfrage;
};

TMotorzustand& Motorzustand();

// Back to the state right after loading. For tests only.
void MotorzustandZuruecksetzen();
