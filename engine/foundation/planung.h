// The records and enumerations in which the subsidy rules, the standard-care
// rules, the therapy proposals and the driver hand planning results to one
// another. Plain values without behaviour: a fresh record has empty strings,
// integers 0, Booleans false and every enumeration at its FIRST value (so a
// producer that means "not decided" sets taUnbekannt / r3Unbekannt itself);
// dynamic arrays are std::vector, and a copy of a record is a full copy.
//
// Pairs ending in _ok/_uk (or beginning ok/uk) hold the same item for the
// upper and the lower jaw. Chart positions run 1..32, jaw positions 1..16.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/typen.h"

// --- Fixed arrays of strings -------------------------------------------------

// One per-tooth list of both jaws, chart positions 1..32 (a Zahnreihe as array).
using TPlaneingabe = Tplan;
// One jaw, jaw positions 1..16 (a Kieferreihe as array).
using Tkiefereingabe = Textreihe<16>;
// Per jaw position codes of one jaw (findings, therapies or fillings).
using Tbefund = Textreihe<16>;
// The finding codes of both jaws as entered, chart positions 1..32.
using Toriginalbefund = Textreihe<32>;

// --- Enumerations (one byte each) ----------------------------------------------

// The two kinds of prosthesis the subsidy rules tell apart for one jaw, and
// not yet known.
enum Ttherapieart : std::uint8_t { taFestKombi, taSchlappen, taUnbekannt };

// Outcome of the guideline test A3 for one jaw: met, not met, not decided.
enum Tr3 : std::uint8_t { r3Erfuellt, r3Nichterfuellt, r3Unbekannt };

// Whether a free end of the jaw stays without care: no, yes, possibly.
enum Tfreiendunversorgt : std::uint8_t { fu_nein, fu_ja, fu_moeglich };

// --- Spans ---------------------------------------------------------------------

// A run of neighbouring jaw positions. laenge starts as ende - anfang + 1;
// the span helpers of the subsidy rules lower it by the closed gaps inside the
// run, so it may be smaller than the run.
struct Tspanne {
  std::int32_t anfang = 0;  // first jaw position
  std::int32_t ende = 0;    // last jaw position (inclusive)
  std::int32_t laenge = 0;  // counted positions

  bool operator==(const Tspanne&) const = default;
};
using tspannen = std::vector<Tspanne>;

// --- Subsidy and BEMA lines ----------------------------------------------------

// One subsidy line of a jaw or a case.
struct TFestzuschussSatz {
  std::string nummer;       // subsidy finding number "1.1" .. "7.7"
  std::string zaehne;       // the teeth concerned as a Zahnliste text
  std::string zahnnummern;  // the teeth concerned as a list of tooth numbers
  std::int32_t anzahl = 0;  // how many times the subsidy applies

  bool operator==(const TFestzuschussSatz&) const = default;
};
using TFestzuschuss = std::vector<TFestzuschussSatz>;

// One subsidy line of the result with money.
struct tfurz {
  std::string nummer;  // subsidy finding number
  std::string region;  // teeth or region text
  std::string anzahl;  // count as text
  long double bonusbetrag = 0.0L;  // amount with bonus, euros
  long double betrag = 0.0L;       // amount, euros

  bool operator==(const tfurz&) const = default;
};
using tfez = std::vector<tfurz>;

// One BEMA line with points and money.
struct tBEM {
  std::string nummer;  // BEMA number, e.g. "19", "91d/2"
  std::string region;  // teeth or region text
  std::string anzahl;  // count as text
  long double punkte = 0.0L;  // points
  long double betrag = 0.0L;  // amount, euros

  bool operator==(const tBEM&) const = default;
};
using tBEMA = std::vector<tBEM>;

// --- Result of the subsidy-finding determination -------------------------------

// Handed in partly filled: Ersatz_*_neu, kreuzIMP_*, kreuzINT_*,
// interimsersatz and therapie_* come from the call parameters and are read
// by the determination before it writes the rest.
struct Trili3 {
  // Replaced teeth "e" kept under an existing prosthesis (chart positions
  // 1, 16, 17, 32 not counted).
  std::int32_t ersatz_ok = 0;
  std::int32_t ersatz_uk = 0;
  // Retainer findings "r", "t", "ko", "tw", "rw" of the jaw.
  std::int32_t kombi_ok = 0;
  std::int32_t kombi_uk = 0;
  // Kind of prosthesis of the jaw; taUnbekannt is decided later.
  Ttherapieart therapie_ok = taFestKombi;
  Ttherapieart therapie_uk = taFestKombi;
  // Outcome of the guideline test A3 of the jaw.
  Tr3 Status_ok = r3Erfuellt;
  Tr3 Status_uk = r3Erfuellt;
  bool Ersatz_ok_neu = false;  // the jaw's prosthesis is new
  bool Ersatz_uk_neu = false;
  bool kreuzFK_ok = false;  // tick FK
  bool kreuzFK_uk = false;
  bool kreuzIMP_ok = false;  // tick implant
  bool kreuzIMP_uk = false;
  bool kreuzINT_ok = false;  // planned prosthesis counts as interim prosthesis
  bool kreuzINT_uk = false;
  std::string implantate;      // 32 chars, "I" where the finding is "fi"
  std::string oxymoron;        // 32 chars; non-blank other than "b": care not feasible
  std::string interimsersatz;  // 32 chars, "E" at interim prosthesis positions
  std::string nb;              // 32 chars, "N" where the finding is "nb"
  std::string brueckenanker;   // 32 chars, non-blank at bridge anchors
  std::string fuellungen;      // 32 chars, "C" where the finding is "c"
  std::string schneidezahnbruecke;  // per upper-jaw position: incisor-bridge exception
  std::string wbh;                  // text of the wbh list
  std::string webbefu;              // finding text for display
  bool okatromoeglich = false;  // the jaw may be declared atrophied
  bool ukatromoeglich = false;
  bool okdeckmoeglich = false;  // a cover denture is possible
  bool ukdeckmoeglich = false;
  bool okdecksinnvoll = false;  // a cover denture is advisable
  bool ukdecksinnvoll = false;
  bool reparatur_ok = false;  // the jaw is a repair case
  bool reparatur_uk = false;
  bool tp_ersatz_ok = false;  // TP replacement in the jaw
  bool tp_ersatz_uk = false;
  bool erweiterung_ok = false;  // the jaw's prosthesis is extended
  bool erweiterung_uk = false;
  Tfreiendunversorgt fu_ok = fu_nein;  // a free end stays without care
  Tfreiendunversorgt fu_uk = fu_nein;
  bool tarvest_implantatprothese_ok = false;  // implant-borne prosthesis case
  bool tarvest_implantatprothese_uk = false;
  bool fz75_ok = false;  // the 75 % case of the jaw
  bool fz75_uk = false;
  bool nix_wkappe_ok = false;  // no root cap for the jaw
  bool nix_wkappe_uk = false;
  std::string aw;  // marks of the positions with the finding "aw"

  bool operator==(const Trili3&) const = default;
};

// --- Working state of the guideline rules of one calculation -------------------

struct Tg_ba {
  bool orvanunterbrochen = false;  // the association's rule chain is interrupted
  bool geteilteschneidezahnluecke = false;  // an incisor gap is split
  bool orvan_fall_gefunden_ok = false;  // association telescope case found
  bool orvan_fall_gefunden_uk = false;
  bool sw_fehlt = false;
  bool ok_swangesteckt = false;  // superstructure findings changed by renewal
  bool uk_swangesteckt = false;
  bool ok_fwangesteckt = false;  // superstructure joined to a planned element
  bool uk_fwangesteckt = false;
  TPlaneingabe quellerand;             // "fw" at joined superstructures
  TPlaneingabe eingabebefund;          // the finding list as received
  TPlaneingabe letzteregelversorgung;  // the plan as last received
  TPlaneingabe letztetherapie;         // the plain therapy list as last received
  std::string ok_befundveraenderung;   // tooth list of finding changes
  std::string uk_befundveraenderung;
  std::string ok_sw_wird_f;  // superstructures that count as missing
  std::string uk_sw_wird_f;
  Tkiefereingabe ostrimmi_ok;  // therapy copy with the "Y" marks
  Tkiefereingabe ostrimmi_uk;
  bool nichtidentisch_ok = false;  // non-identical renewal found
  bool nichtidentisch_uk = false;
  std::string hybrid_ok;  // positions of hybrid bridges
  std::string hybrid_uk;
  std::string hybrid_ok_befaender;  // finding changes inside hybrid bridges
  std::string hybrid_uk_befaender;
  std::string swansteck_ok;  // 16 chars, "X" where the superstructure finding changed
  std::string swansteck_uk;
  std::string bef2022;  // findings in the code set from 1.7.2022 (a Zahnreihe)

  bool operator==(const Tg_ba&) const = default;
};

// --- Planning of one jaw --------------------------------------------------------

struct TKieferplanung {
  std::string befund;       // finding chain, 16 characters
  std::string planung;      // planning chain, "+" where nothing is planned
  std::string verblendung;  // "V" or "M", "+" where none
  std::string klammern;     // "H", "+" where none
  std::string geschiebe;    // "O", "+" where none
  Tbefund hkpbefund;        // the effective finding per jaw position
  Tbefund therapie;         // the therapy code per jaw position
  Tbefund fuellungen;       // the filling code per jaw position
  Toriginalbefund originalbefund;  // the 32 finding codes of the chain's input

  bool operator==(const TKieferplanung&) const = default;
};

struct TPlanung {
  TKieferplanung ok;
  TKieferplanung uk;

  bool operator==(const TPlanung&) const = default;
};

// --- Therapy proposals ------------------------------------------------------------

// One therapy proposal for one jaw.
struct Tkiefervorschlag {
  std::string name;          // "Regelversorgung" / "Implantate" for entry 0
  std::string beschriftung;  // caption shown to the user
  Tkiefereingabe vorschlag;  // proposed therapy per jaw position; empty = none

  bool operator==(const Tkiefervorschlag&) const = default;
};
using Tvorschlag = std::vector<Tkiefervorschlag>;

// The proposals of both jaws: entry 0 the standard care, then the alternatives.
struct Tvorschlaege {
  Tvorschlag ok;
  Tvorschlag uk;
  Tkiefereingabe okr;  // the standard care of the jaw per jaw position
  Tkiefereingabe ukr;
  bool okimplantat = false;  // standard care rests on implant superstructures
  bool ukimplantat = false;

  bool operator==(const Tvorschlaege&) const = default;
};

// --- Addresses, ticks, picture catalogue ----------------------------------------

// The practice and laboratory address.
struct Tadresse {
  bool blanko = false;  // no address is printed
  std::string zahnarzt;
  std::string partner;
  std::string strasse;
  std::string plz;
  std::string ort;
  std::string telefon;
  std::string fax;
  std::string kzv;
  std::string ustid;
  std::string lname1;  // laboratory name lines, street, house number, ...
  std::string lname2;
  std::string lstrasse;
  std::string lhausnr;
  std::string lplz;
  std::string lort;
  std::string ltelefon;
  std::string lfax;
  std::string lnachsatz;  // trailing line
  std::string kzvnr;      // number of the practice at its association
  std::string behname;
  std::string hkpdrucken;  // treatment-plan print setting
  std::string behbez;
  std::string farbschema;  // colour scheme
  std::string laborauftrag;
  std::int32_t hkp_x = 0;  // print offsets of the treatment-plan form
  std::int32_t hkp_y = 0;
  std::int32_t hkp_y1 = 0;
  std::int32_t stdsatz = 0;  // hourly rate
  bool praxisgemeinschaft = false;
  bool eigenlabor = false;  // practice laboratory
  std::string herstellort;  // place of manufacture
  std::string laborverzeichnis;

  bool operator==(const Tadresse&) const = default;
};

// The ticks of a case form: per jaw FK, ED, implant, atrophied, cover denture;
// then private treatment plan.
struct Tkreuze {
  bool ok_fk = false;
  bool ok_ed = false;
  bool uk_fk = false;
  bool uk_ed = false;
  bool ok_imp = false;
  bool uk_imp = false;
  bool ok_atro = false;
  bool uk_atro = false;
  bool ok_deck = false;
  bool uk_deck = false;
  bool privathkp = false;

  bool operator==(const Tkreuze&) const = default;
};

// A proposal of the picture catalogue.
struct Tvippvorschlag {
  std::string titel;
  std::string titel_ok;
  std::string titel_uk;
  std::string bilddatei;
  std::string bilddatei_ok;
  std::string befudatei_ok;
  std::string bilddatei_uk;
  std::string befudatei_uk;
  std::string webbefu;
  std::string bemerkung;
  std::string verbal;
  std::string therapieplan;
  std::string info;
  std::string zusatz;
  std::string verbalbef_ok;
  std::string verbalbef_uk;
  long double eigen = 0.0L;
  bool kreuz = false;
  bool ist_ok = false;
  bool ist_befund = false;
  bool bild_extern = false;

  bool operator==(const Tvippvorschlag&) const = default;
};
using Tvippvorschlaege = std::vector<Tvippvorschlag>;
