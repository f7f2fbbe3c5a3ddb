// The result of one engine request: the record `Tmotor` with its row records,
// and the result document, the JSON text that ZE packs and the main program
// reads back into the same record.
//
// Document form (the JSON writer of json.h, no value left out for being
// empty): "{", the lines joined by CR, "}". In this order:
// - pairs Version, Versionsdatum, ID, OK-Bild and UK-Bild (each only when not
//   blank), Eingabe, Parameter, Meldung, Markierung, Therapiekorrektur,
//   Elongationen, Befund, Therapieplan, Labor, Aufbau, Regelplan, Zeigeplan,
//   Gesamtplan, ArtdesZE, TPkuerzel, KOM-OK, KOM-UK, BEM-OK, BEM-UK, VERBAL,
//   PATAUF;
// - KIZU64 (the case state as Base64 of its byte form, or empty without
//   state) and PRAXIS (the practice record likewise when its `mitinhalt` is
//   set, else empty);
// - the flags PrivatHKP, NEM, SPAR, REDUZ, OKDECKMOEGLICH, UKDECKMOEGLICH,
//   OKATROMOEGLICH, UKATROMOEGLICH, OKDECK, UKDECK, OKATRO, UKATRO, OKPENG,
//   UKPENG, each "W" or "F";
// - the 22 arrays Festzuschuesse, Reparaturen, BEMA-Pflicht, BEMA-Wahl,
//   BEMA-Nachtrag, BEMA-Begleit, GOZ-ZE, GOZ-KC, GOZ-GA, GOZ-MKV, BEMA-MKV,
//   BEL, BEB, PEL, PEB, LAB, MET, MAT, POS, ZADA, ALT-OK, ALT-UK, each written
//   also when empty, its rows in record order, every row value a quoted text.
//
// Every text is Windows-1252. Row values may hold any character: rows reach
// the writer as field lists, never as one joined text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// The engine's version and version date as the document states them.
inline constexpr std::string_view kMotorVersion = "3.2.7";
inline constexpr std::string_view kMotorVersionsdatum = "30.12.2024";

// A subsidy row: teeth, count, subsidy number, amount in euros with two
// decimals and a decimal point, short text of the number.
struct tFEZ {
  std::string zahn, anzahl, nummer, satz, blabla;
};
// A repair row: key and description.
struct tREPs {
  std::string schluessel, beschreibung;
};
// A BEMA row.
struct tBEMx {
  std::string zahn, anzahl, nummer, punkte, text;
};
// A GOZ row: teeth, count, short code, fee number, single fee, factor, text.
struct tGOS {
  std::string zahn, anzahl, kuerzel, nummer, esatz, rfaktor, text;
};
// A lab row by BEL number (regional list or practice lab); BEB rows alike.
struct tBELS {
  std::string zahn, anzahl, nummer, text;
};
using tBEBS = tBELS;
// A lab-item row; metal rows alike.
struct tLABS {
  std::string zahn, anzahl, kuerzel, nummer, text;
};
using tMETS = tLABS;
// A practice-material row.
struct tMATS {
  std::string zahn, anzahl, kuerzel, text;
};
// A fee position as the rule engine delivered it.
struct tPOSI {
  std::string zahn, anzahl, kuerzel, faktor, pfg, sitzung, reihe;
};
// A priced row of a position; `rowid` is never written.
struct tZA {
  std::string zahn, anzahl, kuerzel, faktor, pfg, sitzung, reihe, gebnr, textus, satz, euro, schwelle, gruppe,
      rowid;
};
// A therapy alternative of one jaw: name, label, 16 therapy items.
struct tALTI {
  std::string name, beschriftung, therapie16;
};

using tFEZU = std::vector<tFEZ>;
using tREP = std::vector<tREPs>;
using tBEMAx = std::vector<tBEMx>;
using tGOZ = std::vector<tGOS>;
using tBEL = std::vector<tBELS>;
using tBEB = std::vector<tBEBS>;
using tLAB = std::vector<tLABS>;
using tMET = std::vector<tMETS>;
using tMAT = std::vector<tMATS>;
using tPOS = std::vector<tPOSI>;
using tZADA = std::vector<tZA>;
using tALT = std::vector<tALTI>;

// The result record. A fresh record has empty texts, false flags and empty
// arrays. Per-tooth lists are Zahnreihe texts of 32 items; masks have 32
// characters, one per chart position 1..32.
struct Tmotor {
  std::string version;            // Version
  std::string versionsdatum;      // Versionsdatum
  std::string nutzer;             // never written
  std::string id;                 // ID: the caller tag
  std::string parameter;          // Parameter: the option lines
  std::string eingabe;            // Eingabe: the request without its bracket part
  std::string markierung;         // Markierung: positions a message concerns
  std::string elongationen;       // Elongationen: mask of the elongation check
  std::string therapiekorrektur;  // Therapiekorrektur
  std::string befund;             // Befund: the findings as requested
  std::string therapieplan;       // Therapieplan: the therapy as calculated
  std::string regelplan;          // Regelplan: the standard care
  std::string zeigeplan;          // Zeigeplan: the list used for display
  std::string gesamtplan;         // Gesamtplan
  std::string artdesze;           // ArtdesZE: same-kind/different-kind marks
  std::string labor;              // Labor
  std::string aufbau;             // Aufbau
  std::string okbild, ukbild;     // OK-Bild, UK-Bild
  std::string TPkuerzel;          // TPkuerzel: 32 lines, one code per position
  std::string kom_ok, kom_uk;     // KOM-OK, KOM-UK: hint keys as comma texts
  std::string meldung;            // Meldung: HTML that replaces the result
  std::string verbal;             // VERBAL
  std::string aufklaerung;        // PATAUF: patient information (HTML)
  std::string bem_ok, bem_uk;     // BEM-OK, BEM-UK: formatted hint texts
  bool privathkp = false, nem = false, spar = false, reduz = false;
  tFEZU FEZ;
  tREP REP;
  tBEMAx BEMA_Pflicht, BEMA_Wahl, BEMA_Nach, BEMA_Begleit, BEMA_MKV;
  tGOZ GOZ_ZE, GOZ_KC, GOZ_MKV, GOZ_GA;
  tBEL BEL, PEL;
  tBEB BEB, PEB;
  tLAB LAB;
  tMET MET;
  tMAT MAT;
  tPOS POS_XL;
  tZADA ZADA;
  tALT ALT_OK, ALT_UK;
  bool okdeckmoeglich = false, ukdeckmoeglich = false, okatromoeglich = false, ukatromoeglich = false;
  bool okdeck = false, ukdeck = false, okatro = false, ukatro = false;
  bool peng_ok = false, peng_uk = false;  // the jaw's hint text carried an alert
  Tpraxis PRAXIS;
};

// The written fields of one row, in record order (a tZA without `rowid`).
Ttextfeld Zeilenfelder(const tFEZ& zeile);
Ttextfeld Zeilenfelder(const tREPs& zeile);
Ttextfeld Zeilenfelder(const tBEMx& zeile);
Ttextfeld Zeilenfelder(const tGOS& zeile);
Ttextfeld Zeilenfelder(const tBELS& zeile);
Ttextfeld Zeilenfelder(const tLABS& zeile);
Ttextfeld Zeilenfelder(const tMATS& zeile);
Ttextfeld Zeilenfelder(const tPOSI& zeile);
Ttextfeld Zeilenfelder(const tZA& zeile);
Ttextfeld Zeilenfelder(const tALTI& zeile);

// The document of the record (form above) with `zustand`, the case state, as
// its KIZU64: the record holds no case state of its own, so a case state that
// is not needed afterwards is written without first being moved anywhere.
// Throws nothing for any content of the record.
std::string ErgebnisJsonMitZustand(const Tmotor& motor, const Tkieferzustand& zustand);
// The same document with an empty KIZU64.
std::string ErgebnisJsonOhneZustand(const Tmotor& motor);

// The 32 entries of a per-tooth array (chart positions 1..32) as one text of
// 32 lines, each ended by CR LF.
std::string ZahnreiheAlsZeilen(const Tplan& eintraege);
