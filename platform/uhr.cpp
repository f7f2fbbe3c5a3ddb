/*
 * Supplies today's date and the current time, with a date override checked in order: a value set
 * by HeuteSetzen, then PLAVO_HEUTE when it parses, then the local system date. Jetzt always takes
 * the time of day from the system clock and replaces only its date part. Day numbers convert
 * between calendar dates and the day count of uhr.h by shifting a 1970-based civil-day count by
 * kEpocheZuNull.
 */
#include "platform/uhr.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace plattform {
namespace {

std::optional<Datum>& Festgelegt() {
  // A function-local static, created on first call and shared by Jetzt, Heute, HeuteSetzen and
  // HeuteZuruecksetzen.
  static std::optional<Datum> datum;
  return datum;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long TageSeitEpoche(int j, int m, int t) {
  // Counting January and February as the end of the previous year puts the leap day last, so no
  // leap test is needed. Traced for 1970-01-01: j=1969, doy=306, yoe=369, doe=135080, era=4,
  // giving 584388+135080-719468=0.
  j -= m <= 2;
  const long era = (j >= 0 ? j : j - 399) / 400;
  const long yoe = j - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// So TagesNummer of 1970-01-01 is 0+25569.
constexpr long kEpocheZuNull = 25569;  // 1970-01-01 as day number

}  // namespace

bool DatumGueltig(const Datum& d) {
  if (d.jahr < 1 || d.jahr > 9999 || d.monat < 1 || d.monat > 12 || d.tag < 1) return false;
  static constexpr int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schalt = (d.jahr % 4 == 0 && d.jahr % 100 != 0) || d.jahr % 400 == 0;
  const int max = kTage[d.monat - 1] + (d.monat == 2 && schalt ? 1 : 0);
  return d.tag <= max;
}

bool DatumLesen(const std::string& text, Datum& datum) {
  // Only the exact ten-character form passes; a month or day without its leading zero makes the
  // text shorter and fails here.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return false;
  // The digit groups' values, read in place (all eight are digits).
  const auto zahl = [&](std::size_t von, std::size_t laenge) {
    int wert = 0;
    for (std::size_t i = von; i < von + laenge; ++i) wert = wert * 10 + (text[i] - '0');
    return wert;
  };
  Datum d{zahl(0, 4), zahl(5, 2), zahl(8, 2)};
  if (!DatumGueltig(d)) return false;
  datum = d;
  return true;
}

Zeitpunkt Jetzt() {
  const auto jetzt = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(jetzt);
  std::tm lokal{};
  localtime_r(&t, &lokal);
  Zeitpunkt z;
  z.datum = {lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday};
  z.stunde = lokal.tm_hour;
  z.minute = lokal.tm_min;
  z.sekunde = lokal.tm_sec;
  // Taken from the same time point as the seconds above, so both describe one instant.
  z.millisekunde = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000);
  if (Festgelegt()) {
    z.datum = *Festgelegt();
  } else if (const char* heute = std::getenv("PLAVO_HEUTE")) {
    Datum d;
    if (DatumLesen(heute, d)) z.datum = d;
  }
  return z;
}

Datum Heute() {
  // The date set by a test or by PLAVO_HEUTE comes without a look at the
  // system clock and the time zone; otherwise it is the local date.
  if (Festgelegt()) return *Festgelegt();
  if (const char* heute = std::getenv("PLAVO_HEUTE")) {
    Datum d;
    if (DatumLesen(heute, d)) return d;
  }
  return Jetzt().datum;
}

void HeuteSetzen(const Datum& datum) { Festgelegt() = datum; }
void HeuteZuruecksetzen() { Festgelegt().reset(); }

long TagesNummer(const Datum& d) { return TageSeitEpoche(d.jahr, d.monat, d.tag) + kEpocheZuNull; }

Datum AusTagesNummer(long nummer) {
  // Adding 719468 counts days from 0000-03-01; subtracting 146096 before dividing a negative count
  // makes the era round down.
  long z = nummer - kEpocheZuNull + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int jahr = static_cast<int>(yoe + era * 400 + (monat <= 2 ? 1 : 0));
  return {jahr, monat, tag};
}

}  // namespace plattform
