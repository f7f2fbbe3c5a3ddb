// The records the engine's parts hand to one another for one case: the case
// state `Tkieferzustand`, the per-jaw record `Tkiefer` the rule engine reads,
// the case data `Tfalldaten`, the call parameters `tnutzerparams`, the
// practice `Tpraxis`, the rule-base records and the small records inside them.
// Also the access to the two engine-wide values of this unit (mode text and
// GOZ-2012 flag), which live in the engine state object (motorzustand.h).
//
// All records are plain values: a fresh record has empty strings, integers 0,
// Booleans false, enumerations at their first value and empty arrays; a copy
// is a full, independent copy. Text is Windows-1252; amounts are long double.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/foundation/gitter.h"

// A fixed row of N texts addressed 1..N (chart positions 1..32 for a Tplan,
// jaw positions 1..16 for a jaw row). An index outside 1..N throws
// std::out_of_range; callers that walk neighbours test the bounds first.
template <std::size_t N>
struct Textreihe {
  static constexpr int Anzahl = static_cast<int>(N);

  std::array<std::string, N> eintraege{};

  std::string& operator[](int pos) { return eintraege.at(Stelle(pos)); }
  const std::string& operator[](int pos) const { return eintraege.at(Stelle(pos)); }

  auto begin() { return eintraege.begin(); }
  auto end() { return eintraege.end(); }
  auto begin() const { return eintraege.begin(); }
  auto end() const { return eintraege.end(); }

  // Every entry becomes empty.
  void Leeren() {
    for (auto& e : eintraege) e.clear();
  }

  bool operator==(const Textreihe&) const = default;

 private:
  static std::size_t Stelle(int pos) {
    if (pos < 1 || pos > Anzahl) throw std::out_of_range("Textreihe: Stelle " + std::to_string(pos));
    return static_cast<std::size_t>(pos - 1);
  }
};

// One per-tooth list of both jaws, indexed by chart position 1..32; the array
// form of a Zahnreihe.
using Tplan = Textreihe<32>;

// An answer of the kind don't know, no, yes (one byte; 0, 1, 2).
enum class Tjaneinweissnicht : std::uint8_t { weissnicht = 0, nein = 1, ja = 2 };

// One root-canal treatment (case-document keys "Zahn", "Kanäle",
// "Ingleklasse", "Sitzungen", "Bemerkung", "WBPrivat").
struct twbh {
  std::string zahn;
  std::string kanalzahl;
  std::string ingleklasse;
  std::string sitzungen;
  std::string bemerkung;
  bool privat = false;

  bool operator==(const twbh&) const = default;
};

// The root-canal treatments of a case.
using twbhn = std::vector<twbh>;

// One block of extra services from the case document (implant services,
// bone build-up): fee numbers, texts, HTML, position list, fee and material
// amounts in euros, and a switch flag.
struct Tleistungssatz {
  std::string goz;
  std::string gaz;
  std::string verbal;
  std::string htm;
  std::string gozpos;
  long double gozeuro = 0.0L;
  long double mateuro = 0.0L;
  bool gozwechsel = false;

  bool operator==(const Tleistungssatz&) const = default;
};

// Lab lines and sums of the case by catalogue (BEL, BEB, metals, lab), with
// the regional association and the own-BEB-numbers flag.
struct taltlabor {
  std::string kzv;
  std::string labgaz;
  std::string bel;
  std::string beb;
  std::string met;
  std::string metzaehne;
  std::string lab;
  long double beleuro = 0.0L;
  long double bebeuro = 0.0L;
  long double meteuro = 0.0L;
  long double nemeuro = 0.0L;
  long double labeuro = 0.0L;
  bool eigenebebnummern = false;

  bool operator==(const taltlabor&) const = default;
};

// One rule line: condition name, its parameter, the target when it holds,
// the target when it does not.
struct TRegelSatz {
  std::string Bedingung;
  std::string Parameter;
  std::string Wahr;
  std::string Falsch;

  bool operator==(const TRegelSatz&) const = default;
};

// One block line: quantity mode, service key, multiplier, reason,
// appointment, row.
struct TBlocksatz {
  std::string Modus;
  std::string Leistung;
  std::string Multiplikator;
  std::string Grund;
  std::string sitzung;
  std::string reihe;

  bool operator==(const TBlocksatz&) const = default;
};

// The lines of one block.
using Tblocksaetze = std::vector<TBlocksatz>;

// A loaded rule base: its name and the grids of its three tables. The record
// owns its grids; the rule-base loader fills them and its release empties them.
struct Tbasis {
  std::string name;
  Tgitter elemente;
  Tgitter regeln;
  Tgitter bloecke;
};

// The practice, filled from the practice software's data.
struct Tpraxis {
  std::string zahnarzt;     // dentist
  std::string partner;
  std::string strasse;      // street
  std::string plz;          // postcode
  std::string ort;          // town
  std::string telefon;
  std::string fax;
  std::string kzv;          // regional association
  std::string ustid;        // VAT number
  std::string behname;      // treating dentist's name
  std::string behbez;       // treating dentist's title
  std::string stundensatz;  // hourly rate
  bool praxisgemeinschaft = false;  // shared practice
  bool mitinhalt = false;
  std::string hnr;  // house number

  bool operator==(const Tpraxis&) const = default;
};

// The case state of one calculation: flags of both jaws, answers, 33
// per-tooth columns, texts and sub-records. Filled by the driver and by
// WunschspaltenFuellen; read by the rule engine and the subsidy rules.
struct Tkieferzustand {
  bool okatro = false;  // upper jaw atrophied ("OK-Atrophiert"; option "okatro")
  bool ukatro = false;  // lower jaw atrophied ("UK-Atrophiert"; option "ukatro")
  bool okmogu = false;  // cast partial denture wanted, upper jaw
  bool ukmogu = false;  // cast partial denture wanted, lower jaw
  bool nem = false;     // non-precious alloy chosen for the case
  bool kst = false;
  bool _alt = false;
  bool privathkp = false;  // private treatment plan ("Privat"; option "pri")
  bool okdeck = false;     // overdenture wanted, upper jaw ("OK-Deckprothese"; "okdeck")
  bool ukdeck = false;     // overdenture wanted, lower jaw ("UK-Deckprothese"; "ukdeck")
  bool leichte_teleskope = false;
  bool Planungsmodelle_sollweg = false;       // "Abwahl_7b"; option "nix7b"
  bool Stuetzstiftregistrat_sollweg = false;  // "Abwahl_98d"; option "nix98d"
  bool Indivloeffel_sollweg = false;          // "Abwahl_98a"; option "nix98a"
  bool okersatz = false;                      // "OK-Ersatzneu"
  bool ukersatz = false;                      // "UK-Ersatzneu"
  bool optischerabdruck = false;              // "3D-Abformung"
  bool ExtraFAL = false;  // functional-analysis value of the case document above 1
  bool OK_98e = false;
  bool UK_98e = false;
  bool OK_98eprivat = false;
  bool UK_98eprivat = false;
  bool IstReparatur = false;
  bool istinterimstotale_ok = false;
  bool istinterimstotale_uk = false;
  bool eigenebebnummern = false;

  Tjaneinweissnicht Planungsmodelle = Tjaneinweissnicht::weissnicht;
  Tjaneinweissnicht Stuetzstiftregistrat = Tjaneinweissnicht::weissnicht;
  Tjaneinweissnicht Indivloeffel = Tjaneinweissnicht::weissnicht;
  Tjaneinweissnicht MoguExostose_OK = Tjaneinweissnicht::weissnicht;
  Tjaneinweissnicht MoguExostose_UK = Tjaneinweissnicht::weissnicht;
  Tjaneinweissnicht MoguTotale_OK = Tjaneinweissnicht::weissnicht;
  Tjaneinweissnicht MoguTotale_UK = Tjaneinweissnicht::weissnicht;
  Tjaneinweissnicht interimstotale_ok = Tjaneinweissnicht::weissnicht;
  Tjaneinweissnicht interimstotale_uk = Tjaneinweissnicht::weissnicht;

  // Per-tooth columns (case-document section in brackets).
  Tplan zahnfaktoren;    // GOZ factor items ("Zahnfaktoren"), e.g. "A2.3,P2.3"
  Tplan labor;           // crown and prosthesis work ("Ausführung")
  Tplan implantat;       // implants ("Implantate")
  Tplan implantatpraep;  // implant preparation ("Implantatpräparation")
  Tplan implantiert;     // implanted teeth ("Implantiert")
  Tplan rsp;             // back-protection plate ("Rückenschutzplatte")
  Tplan ze_planung;      // prosthetic planning
  Tplan ze_befund;       // findings
  Tplan ze_bef2022;      // findings in the code set from 1.7.2022
  Tplan tele;            // telescopes ("Teleskope")
  Tplan peka;            // partial crowns ("Teilkronen")
  Tplan aufbau;          // build-up fillings ("Aufbaufllg")
  Tplan fllg1;           // multilayer fillings of 1..4 surfaces
  Tplan fllg2;
  Tplan fllg3;
  Tplan fllg4;
  Tplan inlay;  // inlays ("Inlays")
  Tplan karies;  // caries ("Karies")
  Tplan blok;   // bone block ("Knochenblock")
  Tplan span;   // bone chips ("Knochenspäne")
  Tplan gran;   // granulate ("Granulat")
  Tplan dreh;   // bone screws ("KnochenSchraube")
  Tplan netz;   // membrane ("Membran")
  Tplan loch;   // titanium mesh ("Titangitter")
  Tplan sili;   // internal sinus lift ("Sinuslist-Int")
  Tplan sile;   // external sinus lift ("Sinuslift-Ext")
  Tplan impl;   // implant type ("Implantattyp")
  Tplan ging;   // gingiva formers ("Gingivaformer")
  Tplan bohr;   // drill set ("Bohrersatz")
  Tplan haut;   // skin flap plasty ("Hautlappenplastik")
  Tplan part;
  Tplan nemz;  // non-precious metal per tooth
  Tplan rohr;

  std::string letzterpraesiplan;
  std::string letztelabortera;
  std::string laborname;            // lab name
  std::string abform;               // impression
  std::string abformrep;            // impression for repairs
  std::string implabtext;           // implant lab text
  std::string brueckenanker;        // 32 characters, one digit per chart position
  std::string schneidezahnbruecke;  // incisor bridge
  std::string gozpos;               // GOZ position list
  std::string bempos;               // BEMA position list
  std::string bemwbh;               // root-canal BEMA position list
  std::string matpos;               // material position list
  std::string profil;               // wish profile
  std::string falziffern;           // functional-analysis numbers, comma list
  long double implab = 0.0L;        // implant lab amount
  std::string falhtm;               // functional-analysis HTML
  std::string wbhhtm;               // root-canal HTML
  std::string rephtm;               // repair HTML
  std::string reptext;              // "Reparaturbeschreibung"
  std::string rephkpname;
  std::string eigenematlab;  // "Laborkostenvoranschlag"
  std::string wbhaufklaerung;
  std::string r3wbh;
  twbhn wbh;
  Tleistungssatz impsatz;  // implant services
  Tleistungssatz knasatz;  // bone build-up
  bool isttotale_ok = false;  // the jaw carries a full denture
  bool isttotale_uk = false;
  taltlabor altlabor;
  bool beigoz2012 = false;         // billed under GOZ 2012
  bool zweizeitig = false;         // bone build-up in two stages ("KNA-zweizeitig")
  bool mit_FAL = false;            // with functional analysis
  bool digitaler_abdruck = false;  // digital impression
  bool deckmoeglich_ok = false;    // an overdenture is possible in the jaw
  bool deckmoeglich_uk = false;
  bool mit9050 = false;

  bool operator==(const Tkieferzustand&) const = default;
};

// The per-jaw planning record the rule engine evaluates.
struct Tkiefer {
  // Per chart position the function letter of the planned element, of its
  // root part and of its retention part; 32 characters, blank = none.
  std::string plan;
  std::string wurz;
  std::string halt;
  Tplan befu;  // findings
  Tplan labor;
  Tplan implantat;
  Tplan implantatpraep;
  Tplan implantiert;
  Tplan aufbau;
  Tplan fllgs;        // fillings
  Tplan rsp;          // back-protection plate
  Tplan rv;           // standard care
  Tplan artdesze;     // kind of prosthesis (class letter)
  Tplan verblendung;  // veneering
  Tplan dreh;         // bone screws
  Tplan span;         // bone chips
  Tplan blok;         // bone block
  Tplan tp;           // therapy
  Tplan tele;
  Tplan peka;
  Tplan impl;
  Tplan ging;
  Tplan karies;
  Tplan inlay;
  Tplan fz;  // subsidy finding numbers per position, comma-joined
  Tplan fllg;  // fillings
  bool privat = false;
  bool okmogu = false;
  bool ukmogu = false;
  bool keinemodelle = false;
  bool keineloeffel = false;
  bool keinregistrat = false;
  bool ok_98e = false;
  bool uk_98e = false;
  bool ok_98eprivat = false;
  bool uk_98eprivat = false;
  bool leichte_tele = false;
  bool riliverletzt = false;  // a guideline is violated
  bool will_ok_interimstotale = false;
  bool will_uk_interimstotale = false;
  bool falvorhanden = false;  // functional analysis present
  bool nem = false;
  bool hatinlays = false;
  std::string laborname;
  // One line per wish: key "=" value; read by the quantity modes "?" and "!".
  std::string wunschliste;
  std::string wbhzaehne;  // 32 characters, non-blank where root-canal treated
  std::string profil;     // wish profile
  bool willgoz2012 = false;
  bool zweizeitig = false;
  bool fal_auch_bei_rv = false;
  bool mit_FAL = false;
  bool okdeck = false;
  bool ukdeck = false;
  bool abfodigital = false;  // digital impression
  std::string falziffern;    // functional-analysis numbers

  bool operator==(const Tkiefer&) const = default;
};

// Reader defaults of three case-document keys (used when the key is absent).
inline constexpr const char* kGozSatzVorgabe = "2,3";   // "GOZ-Satz"
inline constexpr const char* kBebSatzVorgabe = "65";    // "BEB-Satz"
inline constexpr const char* kBonusSatzVorgabe = "0";   // "Bonus"

// The case data of a practice-software case document.
struct Tfalldaten {
  bool privat_hkp = false;    // "Privat"
  bool ost_abschlag = false;  // "Ost-Abschlag"
  bool em = false;            // "EM"
  bool nem = false;           // "NEM"
  bool reduz = false;         // "REDUZ"
  bool spar = false;          // "SPAR"
  bool hkp_drucken = false;
  bool ist_reparatur = false;  // "IstReparatur"
  bool mit_FAL = false;
  std::string bemerkungen;  // "Bemerkungen"
  // Patient, insurance and treating-dentist data (section "Patient").
  std::string patno;
  std::string vorname;
  std::string nachname;
  std::string geburtsdatum;
  std::string geschlecht;
  std::string kasse;
  std::string strasse;
  std::string ort;
  std::string kassennr;
  std::string versnr;
  std::string status;
  std::string gueltig;
  std::string lesedatum;
  std::string patnr;
  std::string beh;
  std::string behkzvnr;
  std::string behname;
  std::string behbez;
  std::string behstrasse;
  std::string behort;
  std::string behtelefon;
  std::string behustid;
  std::string goz_satz;    // "GOZ-Satz" (reader default kGozSatzVorgabe)
  std::string beb_satz;    // "BEB-Satz" (reader default kBebSatzVorgabe)
  std::string bonus_satz;  // "Bonus" (reader default kBonusSatzVorgabe)
  std::string labor;
  std::string eigene_laborkosten;
  std::string planart;  // "Planart"
  std::string zebefund;
  std::string konspw;  // "KonsPunktwert"
  std::int32_t hkpx0 = 0;
  std::int32_t hkpy0 = 0;
  std::int32_t hkpy1 = 0;
  std::int32_t therapieok = 0;  // "TherapieOK"
  std::int32_t therapieuk = 0;  // "TherapieUK"
  Tkieferzustand kz;
  std::string zaprofil;  // "Profil"
  std::string gleichanders;
  std::string zielextern;  // "Aufruf"
  std::string pvpextern;   // "Aufrufer"

  bool operator==(const Tfalldaten&) const = default;
};

// The call parameters of one engine request.
struct tnutzerparams {
  bool okersatz = false;
  bool okimplant = false;
  bool okatrophiert = false;  // option "okatro"
  bool okdeck = false;        // option "okdeck"
  bool fkokja = false;
  bool fkukja = false;
  bool dumm_e = false;
  bool istgoz88 = false;  // option "goz88"
  bool ukersatz = false;
  bool ukimplant = false;
  bool ukatrophiert = false;  // option "ukatro"
  bool ukdeck = false;        // option "ukdeck"
  bool privathkp = false;     // option "pri"
  bool nicht_realisierbar = false;
  std::string id;         // request id
  std::string parameter;  // option text
  std::string eingabe;    // the input line
  std::string basis;      // rule-base name (the "@" word)
  std::string okbild;     // picture texts
  std::string ukbild;
  std::string profil;  // profile words
  std::string kode;    // the text between "(" and ")"
  std::int32_t bonusproz = 0;  // 20, 30, 100, 1 or 2 from "bonus..."; else 0
  bool leg_spar = false;       // alloy "spar"
  bool leg_reduz = false;      // alloy "reduz"
  bool leg_nem = false;        // alloy "nem"
  bool will_positionen = false;  // option "pos"
  bool hat_reparatur = false;    // the request holds repairs
  std::string labor;       // lab Zahnreihe
  std::string aufbau;      // build-up Zahnreihe
  std::string reparatur;   // repair Zahnreihe
  std::string falziffern;  // functional-analysis numbers of option "fal"
  bool planungsmodelle_weg = false;       // "nix7b"
  bool indivloeffel_weg = false;          // "nix98a"
  bool stuetzstiftregistrat_weg = false;  // "nix98d"
  bool mit_OK_98e = false;                // "mit98eOK"
  bool mit_UK_98e = false;                // "mit98eUK"
  bool mit_OK_98e_privat = false;         // "mitp98eOK"
  bool mit_UK_98e_privat = false;         // "mitp98eUK"
  bool mit_fal = false;                   // "fal"
  Tplan implantatart;      // implant kind per position
  bool interim_ok = false;  // "okint"
  bool interim_uk = false;  // "ukint"
  std::string laborliste;   // lab price list
  Tpraxis praxis;
  // The practice's data could not be used for this request (their folder or
  // their database): the result carries the hint "praxisdaten".
  bool ohne_praxisdaten = false;
  // Hint keys of the practice data that join the upper jaw's hints: a
  // practice file that cannot be used and why, an association that names no
  // region, an unknown region, a lab named in the code part whose price
  // lists are not used.
  std::vector<std::string> praxishinweise;
  bool digital = false;  // "digital"
  std::string wunschliste_WBH;
  std::string wunschliste_IMP;
  std::string impliste;
  std::string imppreise;
  std::string knaliste;
  std::string knapreise;
  std::string impkna;
  std::string impfak;
  std::string knafak;

  bool operator==(const tnutzerparams&) const = default;
};

// --- Engine-wide values of this unit (kept in Motorzustand()) ---

// The mode text: empty after loading; set by every calculation from its own
// rule basis ("Orvan" for the association's, else empty).
// ModusLesen is the one way to read it: the engine state's own text, valid
// until the next ModusSetzen or reset of the engine state.
void ModusSetzen(const std::string& modus);
const std::string& ModusLesen();

// The GOZ-2012 flag: false after loading; written by every main calculation.
void BeiGoz2012Setzen(bool wert);
bool BeiGoz2012();

// A condition that always answers true.
inline bool ImmerWahr() { return true; }

// --- Field lists for the record streamer and writers ---
//
// FelderBesuchen(satz, f) calls f(name, field) for every field of the record
// in declaration order, with the field's name as written in the record. The
// field is passed as a (const) reference of its own type; sub-records
// (twbh, Tleistungssatz, taltlabor) are passed whole, and the visitor may walk
// them with FelderBesuchen in turn. Works on const and non-const records.

template <class S, class F>
  requires std::same_as<std::remove_const_t<S>, twbh>
void FelderBesuchen(S& s, F&& f) {
  f("zahn", s.zahn);
  f("kanalzahl", s.kanalzahl);
  f("ingleklasse", s.ingleklasse);
  f("sitzungen", s.sitzungen);
  f("bemerkung", s.bemerkung);
  f("privat", s.privat);
}

template <class S, class F>
  requires std::same_as<std::remove_const_t<S>, Tleistungssatz>
void FelderBesuchen(S& s, F&& f) {
  f("goz", s.goz);
  f("gaz", s.gaz);
  f("verbal", s.verbal);
  f("htm", s.htm);
  f("gozpos", s.gozpos);
  f("gozeuro", s.gozeuro);
  f("mateuro", s.mateuro);
  f("gozwechsel", s.gozwechsel);
}

template <class S, class F>
  requires std::same_as<std::remove_const_t<S>, taltlabor>
void FelderBesuchen(S& s, F&& f) {
  f("kzv", s.kzv);
  f("labgaz", s.labgaz);
  f("bel", s.bel);
  f("beb", s.beb);
  f("met", s.met);
  f("metzaehne", s.metzaehne);
  f("lab", s.lab);
  f("beleuro", s.beleuro);
  f("bebeuro", s.bebeuro);
  f("meteuro", s.meteuro);
  f("nemeuro", s.nemeuro);
  f("labeuro", s.labeuro);
  f("eigenebebnummern", s.eigenebebnummern);
}

template <class S, class F>
  requires std::same_as<std::remove_const_t<S>, Tpraxis>
void FelderBesuchen(S& s, F&& f) {
  f("zahnarzt", s.zahnarzt);
  f("partner", s.partner);
  f("strasse", s.strasse);
  f("plz", s.plz);
  f("ort", s.ort);
  f("telefon", s.telefon);
  f("fax", s.fax);
  f("kzv", s.kzv);
  f("ustid", s.ustid);
  f("behname", s.behname);
  f("behbez", s.behbez);
  f("stundensatz", s.stundensatz);
  f("praxisgemeinschaft", s.praxisgemeinschaft);
  f("mitinhalt", s.mitinhalt);
  f("hnr", s.hnr);
}

template <class S, class F>
  requires std::same_as<std::remove_const_t<S>, Tkieferzustand>
void FelderBesuchen(S& s, F&& f) {
  f("okatro", s.okatro);
  f("ukatro", s.ukatro);
  f("okmogu", s.okmogu);
  f("ukmogu", s.ukmogu);
  f("nem", s.nem);
  f("kst", s.kst);
  f("_alt", s._alt);
  f("privathkp", s.privathkp);
  f("okdeck", s.okdeck);
  f("ukdeck", s.ukdeck);
  f("leichte_teleskope", s.leichte_teleskope);
  f("Planungsmodelle_sollweg", s.Planungsmodelle_sollweg);
  f("Stuetzstiftregistrat_sollweg", s.Stuetzstiftregistrat_sollweg);
  f("Indivloeffel_sollweg", s.Indivloeffel_sollweg);
  f("okersatz", s.okersatz);
  f("ukersatz", s.ukersatz);
  f("optischerabdruck", s.optischerabdruck);
  f("ExtraFAL", s.ExtraFAL);
  f("OK_98e", s.OK_98e);
  f("UK_98e", s.UK_98e);
  f("OK_98eprivat", s.OK_98eprivat);
  f("UK_98eprivat", s.UK_98eprivat);
  f("IstReparatur", s.IstReparatur);
  f("istinterimstotale_ok", s.istinterimstotale_ok);
  f("istinterimstotale_uk", s.istinterimstotale_uk);
  f("eigenebebnummern", s.eigenebebnummern);
  f("Planungsmodelle", s.Planungsmodelle);
  f("Stuetzstiftregistrat", s.Stuetzstiftregistrat);
  f("Indivloeffel", s.Indivloeffel);
  f("MoguExostose_OK", s.MoguExostose_OK);
  f("MoguExostose_UK", s.MoguExostose_UK);
  f("MoguTotale_OK", s.MoguTotale_OK);
  f("MoguTotale_UK", s.MoguTotale_UK);
  f("interimstotale_ok", s.interimstotale_ok);
  f("interimstotale_uk", s.interimstotale_uk);
  f("zahnfaktoren", s.zahnfaktoren);
  f("labor", s.labor);
  f("implantat", s.implantat);
  f("implantatpraep", s.implantatpraep);
  f("implantiert", s.implantiert);
  f("rsp", s.rsp);
  f("ze_planung", s.ze_planung);
  f("ze_befund", s.ze_befund);
  f("ze_bef2022", s.ze_bef2022);
  f("tele", s.tele);
  f("peka", s.peka);
  f("aufbau", s.aufbau);
  f("fllg1", s.fllg1);
  f("fllg2", s.fllg2);
  f("fllg3", s.fllg3);
  f("fllg4", s.fllg4);
  f("inlay", s.inlay);
  f("karies", s.karies);
  f("blok", s.blok);
  f("span", s.span);
  f("gran", s.gran);
  f("dreh", s.dreh);
  f("netz", s.netz);
  f("loch", s.loch);
  f("sili", s.sili);
  f("sile", s.sile);
  f("impl", s.impl);
  f("ging", s.ging);
  f("bohr", s.bohr);
  f("haut", s.haut);
  f("part", s.part);
  f("nemz", s.nemz);
  f("rohr", s.rohr);
  f("letzterpraesiplan", s.letzterpraesiplan);
  f("letztelabortera", s.letztelabortera);
  f("laborname", s.laborname);
  f("abform", s.abform);
  f("abformrep", s.abformrep);
  f("implabtext", s.implabtext);
  f("brueckenanker", s.brueckenanker);
  f("schneidezahnbruecke", s.schneidezahnbruecke);
  f("gozpos", s.gozpos);
  f("bempos", s.bempos);
  f("bemwbh", s.bemwbh);
  f("matpos", s.matpos);
  f("profil", s.profil);
  f("falziffern", s.falziffern);
  f("implab", s.implab);
  f("falhtm", s.falhtm);
  f("wbhhtm", s.wbhhtm);
  f("rephtm", s.rephtm);
  f("reptext", s.reptext);
  f("rephkpname", s.rephkpname);
  f("eigenematlab", s.eigenematlab);
  f("wbhaufklaerung", s.wbhaufklaerung);
  f("r3wbh", s.r3wbh);
  f("wbh", s.wbh);
  f("impsatz", s.impsatz);
  f("knasatz", s.knasatz);
  f("isttotale_ok", s.isttotale_ok);
  f("isttotale_uk", s.isttotale_uk);
  f("altlabor", s.altlabor);
  f("beigoz2012", s.beigoz2012);
  f("zweizeitig", s.zweizeitig);
  f("mit_FAL", s.mit_FAL);
  f("digitaler_abdruck", s.digitaler_abdruck);
  f("deckmoeglich_ok", s.deckmoeglich_ok);
  f("deckmoeglich_uk", s.deckmoeglich_uk);
  f("mit9050", s.mit9050);
}
