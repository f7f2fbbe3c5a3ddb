// The engine's figures that change with the calendar, and the small per-jaw
// list operations the subsidy rules use everywhere.
//
// Four questions are answered here: how many BEMA points a BEMA number has;
// which amount a subsidy finding number has in the period in force today;
// which point value applies to prosthetic BEMA points today; and, through a
// family of period tests, whether today lies before a given change date.
// "Today" is plattform::Heute(). The figures are the compiled-in tables
// engine/konstanten/*.csv; the change dates are fixed here.
//
// Marker files beside the host program move the periods from 1.10.2020 on
// forward, so that a practice can switch to the next year's figures before the
// date: "abOktober2020.txt", "abJanuar2021.txt" ... "abJanuar2026.txt". Only
// their presence counts (found without regard to case, content never read),
// tested afresh on every call: nothing is cached. A missing host folder means
// no marker is found. Nothing here raises an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"

// --- Tables and point value ---

// True and the points of the BEMA number when it is one of the 66 numbers of
// prosthetic care (compared without regard to case; "98AK" is "98ak"); false
// with `punkte` untouched otherwise.
bool BemaPunkte(std::string_view nummer, std::int32_t& punkte);

// True for the BEMA additional numbers "24c", "95d" and "24ci" (without regard
// to case), which the cost calculation keeps apart as a list of their own.
bool IstBemaZusatznummer(std::string_view nummer);

// True and the amount in euros of the subsidy finding number in the period in
// force today when the number is one of the 48 numbers "1.1" ... "7.7"
// (without regard to case); false with `betrag` untouched otherwise, so
// callers initialise it. A known number may have the amount 0 ("6.8.1" before
// 2020). The amount never passes through double.
bool FestzuschussBetrag(std::string_view nummer, long double& betrag);

// The 48 subsidy finding numbers in their fixed order ("1.1", "1.2" ... "7.7").
const std::vector<std::string>& FestzuschussNummern();

// The point value in euros of prosthetic BEMA points in the period in force
// today (0.7143 before 1.4.2006 ... 1.1304 in 2025, 1.1844 from 2026). The
// local override of the practice is PunktwertZE (modus.h).
long double PunktwertZENachDatum();

// The rule application puts this mode in place of the mode "Z905" of a block
// line.
inline constexpr const char* kModusStattZ905 = "3";

// True when the marker file `name` lies beside the host program (found without
// regard to case; a folder of that name does not count). Within a request
// (TJeAnfrage, modus.h) each name is looked for once and its answer kept
// until the request ends; outside one, on every call.
bool MarkerVorhanden(std::string_view name);

// --- Period tests ---
// "Before D" means today's date lies before D. A test with a marker also
// yields false when that marker file exists.

bool VorJanuar2007();
bool VorApril2009();
bool VorJanuar2010();
bool VorJanuar2011();
bool VorJanuar2012();
bool VorApril2014();
bool VorJanuar2015();
bool VorJanuar2016();
bool VorApril2016();
bool VorJanuar2017();
bool VorApril2018();
bool VorJuli2018();
bool VorJanuar2019();
bool VorJanuar2020();
bool VorOktober2020();  // marker "abOktober2020.txt"
bool AbOktober2020();   // exactly !VorOktober2020()
bool VorJanuar2021();   // marker "abJanuar2021.txt"
bool VorJanuar2022();   // marker "abJanuar2022.txt"
bool VorJanuar2023();   // marker "abJanuar2023.txt"
bool VorJanuar2024();   // marker "abJanuar2024.txt"
bool VorJanuar2025();   // marker "abJanuar2025.txt"
bool VorJanuar2026();   // marker "abJanuar2026.txt"

// --- Per-jaw and per-tooth list operations ---

// The chart position of jaw position k (1..16): k in the upper jaw, 33 - k in
// the lower jaw (jaw position 1 of the lower jaw is chart position 32, tooth
// 48). No bounds test; callers keep k within 1..16.
Position PositionSpiegeln(bool oberkiefer, Kieferposition k);

// Splits the Zahnreihe `text` (KommaTextTeilen) into the jaw's 16 entries in
// jaw-position order: upper jaw items 1..16, lower jaw entry k := item 33 - k.
// Only a text of at least 32 items is taken (items past 32 are ignored); with
// fewer, `kiefer` is left as it was.
void KieferreiheTeilen(std::string_view text, bool oberkiefer, Tkiefereingabe& kiefer);

// True when each of the 16 entries is blank, "." or "+".
bool KieferreiheIstLeer(const Tkiefereingabe& kiefer);

// True when one of the 16 entries equals `text` without regard to case.
bool KieferreiheEnthaelt(const Tkiefereingabe& kiefer, std::string_view text);

// A 33-line list (line 0 unused, line k = chart position k) as a Zahnreihe:
// lines 1..32 joined with ",", a blank line written as `fueller`. Any other
// line count gives the empty text.
std::string ZahnreiheAus33Zeilen(const std::vector<std::string>& liste, char fueller);

// Therapy codes with the "S" of a superstructure taken off: "SBV" -> "BV",
// "SBM" -> "BM", "SB" -> "B", "SE" -> "E", "SEO" -> "EO", "SO" -> "SR",
// "SKP" -> "KP"; every other code unchanged. Compared with regard to case.
std::string SKuerzelEntfernen(std::string_view code);

// The Zahnreihe with SKuerzelEntfernen applied to each of its 32 entries,
// joined again with "+" for an empty entry. A text of fewer than 32 items
// gives 32 "+".
std::string ZahnreiheOhneS(std::string_view text);

// The therapy code with the "S" of a superstructure put on where the finding
// is a superstructure (begins with "s") or an implant ("fi"), both without
// regard to case: "E" -> "SE", "EO" -> "SEO", "B" -> "SB", "BV" -> "SBV",
// "BM" -> "SBM", "SR" -> "SO" (codes compared with regard to case); every
// other code, and every code under another finding, unchanged.
std::string SKuerzelSetzen(std::string_view code, std::string_view befund);
