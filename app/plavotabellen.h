// The result pages: every result of the engine as an HTML page for the result
// viewer (subsidy/bonus table, BEMA table, GOZ table, hints page, red message
// page, the two lists of finding codes, the overview of all subsidy numbers),
// the number lists that group, hide and mark positions (shared with the
// hand-over file) and the date text of the subsidy amounts in force.
//
// Every builder is a pure function of its arguments, today's date
// (plattform::Heute()), the marker files beside the program and the two font
// numbers; it returns one HTML text (Windows-1252) whose lines end in CR LF.
// The size argument `a` is the page size of the screen (Schrift16,
// schrift.h). Amounts are long double throughout and written with a decimal
// comma and two decimals, whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/ergebnis.h"

// The font-size map of the code lists and the about page: slope 14/9 and
// offset 7 - 8 * slope, both single precision as stored (a = 8 gives 7,
// a = 17 gives 21).
inline constexpr float kSchriftSteigung = 14.0f / 9.0f;
inline constexpr float kSchriftVersatz = 7.0f - 8.0f * kSchriftSteigung;

// R(a * slope + offset): the font size of the code lists.
int SchriftKuerzelListe(int a);
// R((a * slope + offset) * 0.9): the font size of the about page.
int SchriftImpressum(int a);
// x rounded to the nearest integer, ties to even (clamped to the int range).
int RundenGerade(long double x);

// "<html><head><style ...>" + style + "</style></head><body>" + body +
// "</body></html>".
std::string HtmlSeite(std::string_view stil, std::string_view rumpf);

// The style texts; "[?]" stands for the font size.
extern const std::string_view kStilGut;
extern const std::string_view kStilTabelle;

// --- Number lists (compared without regard to case) ---
bool IstIndikationsabhaengig(std::string_view nummer);
bool IstDisparallel(std::string_view nummer);
bool IstNummer5150(std::string_view nummer);
// The GOZ positions kept out of the GOZ table and the hand-over file; the
// number is compared after GozNummerKuerzen.
bool IstAusgeblendeteNummer(std::string_view nummer);
// A number of exactly four digits whose fourth is "0" loses it ("2030" ->
// "203"); every other number unchanged.
std::string GozNummerKuerzen(std::string_view nummer);

// The date from which the subsidy amounts in force today apply ("1.1.2026").
std::string FestzuschussStand();

// Trunc(x * 100 + 0.51) / 100: cents rounded up from 0.49 on.
long double CentAufrunden(long double x);

// The amount with two decimals and a decimal comma, no thousands separator:
// rounded to four decimals (ties to even), then to two (half away from
// zero). Amounts beyond +-922337203685477 are clamped there; NaN gives "0,00".
std::string BetragText(long double betrag);

// The four amount columns of a subsidy row with amount text `satz` (decimal
// point or comma) and count `anzahl`: from 1.10.2020 (or with the marker file
// "abOktober2020.txt") 60, 70, 75 and 100 percent, before that 100, 120, 130
// and 200 percent, each times the count.
void FestzuschussBetraege(std::string_view satz, int anzahl, std::string& spalte1, std::string& spalte2,
                          std::string& spalte3, std::string& spalte4);

// --- Pages ---
std::string BefundKuerzelTabelleAlt(int a);
std::string BefundKuerzelTabelleNeu(int a);
// The new list when NeuerKuerzelsatz holds, else the old one.
std::string BefundKuerzelTabelle(int a);
// The subsidy/bonus table; `gruppiert` puts indication-dependent and
// disparallel rows into groups after the others and adds the sum line.
std::string FestzuschussTabelleHtml(int a, const tFEZU& zeilen, bool gruppiert);
// One row per subsidy number "1.1" ... "7.7" with today's amount.
tFEZU AlleFestzuschuesse();
// The page shown when a result lists no subsidy: a line saying that the case
// gives no subsidy and that the table lists the amounts of all of them, then
// the table of AlleFestzuschuesse without groups and sum.
std::string FestzuschussUebersicht(int a);
// Empty when the result holds no row to show.
std::string BemaTabelleHtml(int a, const Tmotor& ergebnis);
std::string GozTabelleHtml(int a, const Tmotor& ergebnis);
std::string HinweiseHtml(int a, const Tmotor& ergebnis);
// The red message page; the message is HTML and inserted unchanged.
std::string FehlermeldungHtml(int a, std::string_view meldung);

// Shows a text to the user (an entry of a code list that does not split into
// code and meaning). The window program sets a message box; without one the
// text goes to the standard error output.
using Meldungsanzeige = void (*)(const std::string& text);
void MeldungsanzeigeSetzen(Meldungsanzeige anzeige);
