// The subsidy-finding determination of one case: from the findings and the
// planned therapy of all 32 chart positions it decides, jaw by jaw, the
// standard care of every tooth (crown, pontic, replaced tooth, telescope,
// root cap, superstructure, retention element) as one standard-care line,
// and reports its decisions as hint keys in one list per jaw. The subsidy
// findings 1.1 to 7.7 are derived from that line later.
//
// Numberings: Zahnreihe texts are 32 comma items in chart order 1..32 (the
// upper jaw 1..16 = teeth 18..11, 21..28; the lower 17..32 = 38..31,
// 41..48); the masks of Trili3 are 32 characters in chart order; care and
// retention strings use jaw positions 1..16 (versorgungskette.h).
//
// Standard-care items: "+" none, "K" crown, "B" pontic, "E" replaced tooth,
// "T" telescope, "S" superstructure, "R" root cap, "PK" care of a partial
// crown, "H" retention element; "V" is appended to "K", "B", "T", "S" in the
// veneer region, "H" to a crown that also holds a retention element ("KH",
// "KVH"). Nothing throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/befundaenderung.h"
#include "engine/subsidy/befundkette.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/jekiefer.h"
#include "engine/subsidy/kieferentscheidung.h"
#include "engine/subsidy/kiefermerkmale.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/zeilenliste.h"

// What the determination gives.
struct TFestzuschussbefund {
  std::string regelversorgung;      // the new standard-care line of 32 items
  JeKiefer<Hinweisliste> hinweise;  // the hint keys of each jaw; empty for a jaw without care
  int anzahl = 0;                   // the number of items with care of both jaws
};

// The findings and the therapy of a determination, read once: a caller that
// runs the determination more than once on the same findings and therapy
// reads them once and hands the result to each run. `befunde` views the
// caller's text, which must outlive the record.
struct TFestzuschussEingabe {
  std::string_view befunde;           // the findings (Zahnreihe)
  Tplan befundreihe;                  // the items of `befunde` (ZahnreiheGeteilt)
  bool befundeGelesen = false;        // `befunde` holds 32 items, so ZahnreiheTeilen writes them
  std::string ohneS;                  // ZahnreiheOhneS of the therapy
  Tplan ohneSReihe;                   // the items of `ohneS` as ZahnreiheTeilen reads them
  Tplan therapieOhneS;                // the items of `ohneS` (TherapieOhneSGeteilt)
  JeKiefer<TBefundMerkmale> merkmale;  // the jaw flags of the findings and `ohneS` (KieferBefundMerkmale)
  std::optional<TBefundaenderung> aenderung;  // the finding change of `befunde` and `ohneS`, when read
};

// Reads the findings and the therapy for FestzuschussBefundErmitteln.
TFestzuschussEingabe FestzuschussEingabeLesen(std::string_view befunde, std::string_view therapie);
// The same, with the finding change run once for the new-prosthesis choices
// of `rili`; a determination on a record with the same choices uses it, one
// with other choices runs the change itself.
TFestzuschussEingabe FestzuschussEingabeLesen(std::string_view befunde, std::string_view therapie, const Trili3& rili);

// The determination. `regelversorgung` is the line of an earlier run (or
// empty). Writes `eingabebefund`, `letztetherapie` and
// `letzteregelversorgung` of `gba` (besides what the rules write there). Of
// `rili` it reads therapie_ok/_uk, Ersatz_ok_neu/_uk_neu, kreuzIMP_*,
// kreuzINT_* and interimsersatz and writes oxymoron and nb (32 blanks when
// none), brueckenanker, schneidezahnbruecke and nix_wkappe_ok/_uk; every
// other field stays. When the kinds of prosthesis are known after the first
// run it runs a second time without resetting the bridge-anchor digits, so a
// tooth anchoring one bridge ends with "2". A findings text of other than 32
// items gives 32 "+", count 0, empty hint lists.
TFestzuschussbefund FestzuschussBefundErmitteln(std::string_view befunde, std::string_view therapie,
                                                std::string_view regelversorgung, Tg_ba& gba, Trili3& rili);

// The same on findings and therapy already read (FestzuschussEingabeLesen).
TFestzuschussbefund FestzuschussBefundErmitteln(const TFestzuschussEingabe& eingabe, std::string_view regelversorgung,
                                                Tg_ba& gba, Trili3& rili);

// The part of a determination that the standard care given to it does not
// change: the working record with the finding change played in, the hint
// keys of the finding change, and the finding list with the chain before the
// bridge refinement. Determinations on the same read findings and therapy,
// each on records in the state the first was built on (copies of them, or
// the records themselves), share it instead of building it each.
struct TFestzuschussVorlauf {
  Trili3 w;                         // the working record
  JeKiefer<Hinweisliste> vor;       // the hint keys of the finding change
  TBefundkettentabelle tabelle;     // the chain table of the effective findings
};

// Builds the shared part. Writes to `gba` what a determination writes there
// before its runs: `eingabebefund`, `letztetherapie` and the fields of the
// finding change. Reads `rili` as the determination does; changes nothing
// there.
TFestzuschussVorlauf FestzuschussVorlaufBilden(const TFestzuschussEingabe& eingabe, Tg_ba& gba, const Trili3& rili);

// The determination after its shared part: `gba` and `rili` must be the
// records `vorlauf` was built on (or copies of them made after it), in the
// state it left them. Gives and writes what FestzuschussBefundErmitteln does.
TFestzuschussbefund FestzuschussBefundErmitteln(const TFestzuschussEingabe& eingabe,
                                                const TFestzuschussVorlauf& vorlauf, std::string_view regelversorgung,
                                                Tg_ba& gba, Trili3& rili);

// What one run over both jaws gives.
struct Regelversorgungslauf {
  std::string zeile;                // the line of 32 items
  JeKiefer<Hinweisliste> hinweise;  // the hint keys each jaw's decision added
  JeKiefer<int> anzahl;             // the items with care per jaw
};

// One run over both jaws: the per-jaw decision (upper jaw first), the
// cross-jaw finishing, then the line and the counts of items with care per
// jaw. `befundkette` and `ausgangskette` are 32 characters in chart order;
// `therapie` is without S codes; `w` is the working record. A veneer-border
// hint "verblend" is added to a jaw whose veneer region was moved over closed
// gaps. `masse`, when given, holds the measures of each jaw's chain
// (KiefermasseErmitteln) from an earlier run on the same `befundkette` and
// `befundliste`, or is filled with them here for the next one.
Regelversorgungslauf RegelversorgungBeiderKiefer(std::string_view befundkette, std::string_view ausgangskette,
                                                 std::string_view therapie, const Befundliste& befundliste,
                                                 Trili3& w, Tg_ba& gba,
                                                 JeKiefer<std::optional<TKiefermasse>>* masse = nullptr);

// One item of the line for jaw position `position`, from the care letter and
// the retention sign there (a position past a string reads "+"): "+" for
// none; else the care ("P" written "PK", "Z" written "K") with "V" in the
// veneer region (at a closed gap only on "K") and "H" appended to a crown;
// a retention element alone reads "H". `anzahl` grows by one for an item
// other than "+"; `verblendzaehler` collects the closed gaps the veneer
// borders moved over (IstImVerblendbereich). `verblendbereich` is the jaw's
// veneer region, read once for the items of a whole jaw
// (VerblendbereichErmitteln on the same jaw and finding list).
std::string RegelversorgungseintragBilden(bool oberkiefer, Kieferposition position, std::string_view versorgung,
                                          std::string_view halteelemente, int& anzahl, int& verblendzaehler,
                                          const Befundliste& befundliste, const Verblendbereich& verblendbereich);
