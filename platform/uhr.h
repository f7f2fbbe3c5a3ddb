// The one clock of the system. The environment variable PLAVO_HEUTE
// (JJJJ-MM-TT) sets today's date for tests and tools; unset or malformed, the
// system's date counts. The time of day always comes from the system.
#pragma once

#include <string>

namespace plattform {

struct Datum {
  int jahr = 0;
  int monat = 0;
  int tag = 0;
  auto operator<=>(const Datum&) const = default;
};

struct Zeitpunkt {
  Datum datum;
  int stunde = 0;
  int minute = 0;
  int sekunde = 0;
  int millisekunde = 0;
};

Datum Heute();
Zeitpunkt Jetzt();

// Tests set the date directly; an unset override falls back to PLAVO_HEUTE
// and then to the system.
void HeuteSetzen(const Datum& datum);
void HeuteZuruecksetzen();

// Reads "JJJJ-MM-TT"; false for anything else or an impossible date.
bool DatumLesen(const std::string& text, Datum& datum);
bool DatumGueltig(const Datum& datum);

// Day numbers as stored dates and Windows hosts count them (the OLE
// automation date): day 0 is 30.12.1899.
long TagesNummer(const Datum& datum);
Datum AusTagesNummer(long nummer);

}  // namespace plattform
