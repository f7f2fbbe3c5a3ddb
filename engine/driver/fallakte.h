// The case document of the practice software: an INI text describing one
// treatment and cost plan (patient, findings, standard care, therapy, kind of
// care, switches, root-canal treatments, verbal description). The reader
// takes what the engine's case records hold; the export BRIXO answers the
// document's verbal description.
//
// Sections and keys are found without regard to case; a header is what the
// platform's INI text takes as one (plattform::IniKopf: "[Patient] ; x" is
// [Patient]), for the keys read through it and the sections read as lines
// alike; the text after a header's "]" is read by neither, as the profile
// functions do not read it. Per-tooth sections use the keys "1".."32" (chart
// positions). Text is Windows-1252.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// The lab costs of the plan ([Laborkostenaufteilung]): the two sums as
// written (default "0,00"), fee, material and metal costs in euros.
struct tlabordaten {
  std::string summe_fremd;   // "Summe_Labor_inkl_MwSt"
  std::string summe_praxis;  // "Summe_Zahnarzt"
  long double lab_hon = 0.0L;  // "Laborkosten_inkl_MwSt"
  long double lab_mat = 0.0L;  // "MaterialkostenLabor_inkl_MwSt"
  long double lab_met = 0.0L;  // "MetallkostenLabor_inkl_MwSt"
};

// Trunc(x * 100 + 0.51) / 100: an amount whose fraction of a cent is 0.49 or
// more goes up to the next cent (12.345 gives 12.35, 12.3448 gives 12.34).
long double CentAufrunden(long double betrag);

// The lines of a section as written ("key=value" or any other text), without
// trimming, in document order; lines blank after trimming and comment lines
// (beginning ";" after trimming) are left out. Sections of the same name are
// read as one. Lines end at CR LF, LF or CR. Empty for a missing section.
Ttextfeld AbschnittZeilen(std::string_view ini, std::string_view sektion);

// AbschnittZeilen with every line ended by CR LF.
std::string AbschnittText(std::string_view ini, std::string_view sektion);

// What the reader takes from a case document.
struct Fallakte {
  Tfalldaten falldaten;  // [Patient], [HKP-Status]; the case state in `kz`
  Tplan befund;          // [Befund]
  Tplan regelversorgung;  // [Regelversorgung]
  Tplan therapie;        // [Therapie], "+" where a key is missing
  std::string therapietext;  // the therapy as one comma text
  Tplan gleichanders;    // [Gleich-Anders], "+" where a key is missing
  bool reparaturpositionen = false;  // [Reparaturpositionen] holds a line
  bool abdingung = false;            // [Schalter] "Abdingung23"
  std::string verbal;                // [Verbalbeschreibung] (AbschnittText)
  // The patient as the plan names them: "Name" of [Patient]; without it
  // "Herr"/"Frau" (by "Geschlecht" beginning "m"/"w"), first and last name
  // and " *" with the birth date ("??.??.????" when blank).
  std::string patientenname;
  // "Versicherungsnehmerin" when "Geschlecht" contains "W" (case ignored),
  // else "Versicherungsnehmer".
  std::string versichertenbezeichnung;
  tlabordaten labordaten;
  // [Festzuschuss]: number = "teeth;count"; the amount is count times the
  // amount in force today, the bonus amount count times the cent-rounded
  // bonus share (from 1.10.2020: 0.7 for bonus 1, 0.75 for bonus 2, 1.0 for
  // bonus 100, 0.6 otherwise; before: 1 + bonus / 100). A number without an
  // amount keeps both at 0.
  tfez festzuschuesse;
  // [Haertefall] "FZ-Betrag", read only with bonus 100.
  std::string haertefallbetrag;
  // [BEMA]: number = "teeth;count"; points and amount stay 0 here.
  tBEMA bema;
};

// Reads the case document `dokument`; when it is blank, the file `dateiname`
// instead (its bytes taken as Windows-1252). False only when the document is
// blank and no such file can be read; `akte` is then unchanged. No content
// makes the reading fail: numbers read as their leading numeric part or 0,
// missing keys take their defaults.
bool FallDokumentLesen(std::string_view dateiname, std::string_view dokument, Fallakte& akte);

// The answer of BRIXO to a case document: "-" when it cannot be read (a blank
// document), else the text of its [Verbalbeschreibung], which may be empty.
std::string BrixoAntworten(std::string_view dokument);
