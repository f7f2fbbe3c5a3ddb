// Small services that the standard-care rules and the cost calculation query:
// the engine's mode (the association's mode "ORVAN", the advisor mode
// "BERATER"), three fixed-date tests, the point value for prosthetic BEMA
// points with the practice's local override, cent truncation, the switch of
// the GOZ numbering and the path of a file in the engine's profile folder.
//
// The mode text and the GOZ flags are the engine-wide values of
// Motorzustand(); "today" is plattform::Heute(); the files are looked up
// beside the host program without regard to case (plattform::DateiBeimHost).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/foundation/konstanten.h"
#include "platform/hostordner.h"

// True when the engine's mode text equals "ORVAN", case ignored. The driver
// sets the mode text at the start of every calculation from that request's
// own rule basis: "Orvan" for the association's, empty for any other.
bool IstOrvanModus();
bool IstNichtOrvanModus();

// True when a request's rule basis is the association's ("kzv", case
// ignored). The driver's own association rules (the early ends for repairs
// and forbidden subsidies, the subsidy rate without bonus) ask this of the
// request they calculate.
bool IstOrvanBasis(std::string_view basis);

// True when the mode text equals "BERATER" (case ignored) and today lies
// before 1.1.2008.
bool BeraterVor2008();
bool NichtBeraterVor2008();

// Today lies before 16.7.2010; no marker file moves this date.
bool Vor16Juli2010();

// A condition that never holds.
bool ImmerFalsch();

// The switch of the 2012 GOZ numbering (always on).
bool NeueGozNummern();
// Switches NeueGozNummern on and sets the engine-wide GOZ-2012 flag.
void NeueGozNummernSetzen();

// The value cut to whole cents toward zero: the integer part of wert * 100,
// times 0.01, in long double throughout (2.349 gives 2.34, -2.349 -2.34,
// 0.29 stays 0.29).
long double AufCentAbschneiden(long double wert);

// The largest point-value file that is read: 64 KiB. The file holds one
// section with one key, a few dozen bytes; even with long comments a real one
// stays far below. A longer file is not read on (reading a file of gigabytes
// whole would take minutes and its size in memory) and counts as malformed.
inline constexpr std::size_t kPunktwertdateiHoechstens = 64 * 1024;

// The point value in euros for prosthetic BEMA points. When the file
// "punktwerte.ini" lies beside the host program and the marker file
// "zerechnung.j" lies in the profile folder, key "ZE" of section "Punktwerte"
// (decimal comma or point) counts, unless it is not finite, below 0.01 or
// above 100, or the file is longer than kPunktwertdateiHoechstens bytes; in
// every other case the value of the period in force (PunktwertZENachDatum).
// The file is read anew on every call; a file that exists but cannot be read
// throws std::runtime_error.
long double PunktwertZE();

// The point value of the request in progress: while a TJeAnfrage lives,
// PunktwertZE is worked out on the first use and that value answers every
// later use (an error is not kept: the next use tries again); without one,
// PunktwertZE on every use. So one request reads the point-value file once,
// however many positions it prices.
long double PunktwertZEDerAnfrage();

// Marks one request from its construction to its end (not nested). While it
// lives, the point value (PunktwertZEDerAnfrage) and the presence of each
// period marker file (MarkerVorhanden, konstanten.h) are looked up once and
// kept, and so are the host program's folder and the folder lists that the
// search for files without regard to case reads (plattform::
// OrdnerlistenBehalten). Its end forgets the point value and the markers; the
// folder lists stay, and the next request lists a folder anew only when the
// folder changed since (OrdnerlistenBehalten says how that is told).
class TJeAnfrage {
 public:
  TJeAnfrage();
  ~TJeAnfrage();
  TJeAnfrage(const TJeAnfrage&) = delete;
  TJeAnfrage& operator=(const TJeAnfrage&) = delete;

 private:
  plattform::OrdnerlistenBehalten ordnerlisten_;
};

// The engine's profile folder: the folder "Daten/PRO" beside the host program
// (an existing folder of that name is found without regard to case), ending
// in "/".
std::string ProfilOrdner();

// The path of the file `name` in the profile folder, with doubled separators
// cleaned (BackslashesBereinigen). An existing file is found without regard
// to case; otherwise the path is built with the name as given.
std::string ProfilDatei(std::string_view name);

// Doubled path separators made single, in one pass from left to right: every
// "\\" becomes "\" and every "//" becomes "/", except that a path starting
// with a doubled separator (a network path "\\server\share") keeps that start.
std::string BackslashesBereinigen(std::string_view pfad);
