// The lab side of the cost unit: the BEL II price lists of the 17 regional
// associations, the choice of the list by the practice's region, the
// practice's own BEL and LAP prices, the price of a BEB item from its planned
// time and the lab hourly rate, the regional factor and the prefabricated lab
// parts with their default prices.
//
// Price lists: data files engine/katalog/belpreise/bel_*.csv, each a header
// ("BELNR,PREIS-BW" ...) and 216 lines "BEL number,price[,text]" (the number
// with a blank before its last digit, the price with a decimal point; the line
// "000 0" carries the list's edition). The prefabricated parts and regional
// factors are engine/katalog/konfektionsteile.csv and regionalfaktoren.csv.
//
// Practice data are the name=value lines of the cost unit's settings
// (gebuehrenkatalog.h): "p"/"a" + BEL number with its blank written "-"
// (p001-0) in the BEL data; "n", "a", "p", "k" + BEB number in the LAP data.
//
// Texts are Windows-1252; regions and keywords are compared without regard to
// case. Nothing here reports an error or throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/laborkatalog.h"
#include "engine/foundation/textwerkzeuge.h"

// The header of the price list of the region: "-" removed from the region, the
// first prefix of "sachsenan", "baden", "bayer", "berli", "brand", "breme",
// "hambu", "hesse", "meckl", "nordr", "niede", "rhein", "saarl", "sachs",
// "schle", "thüri", "westf" it begins with; any other region has the list of
// "baden" ("BELNR,PREIS-BW").
std::string BelPreislisteKopf(std::string_view region);

// The regional associations a value written by a practice names, each by its
// whole name as the price lists know it ("Baden-Württemberg", "Bayern",
// "Berlin", "Brandenburg", "Bremen", "Hamburg", "Hessen",
// "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein", "Rheinland-Pfalz",
// "Saarland", "Sachsen", "Sachsen-Anhalt", "Schleswig-Holstein",
// "Thüringen", "Westfalen-Lippe"). Every spelling of a name counts: letters
// in any case, an umlaut or its transliteration ("ue" for "ü", "ss" for
// "ß"), blanks or hyphens between its words or none, Windows-1252 or
// UTF-8, blanks and tabs around it, and a comment after ";". The value is
// folded so (KzvFaltung) and compared whole with each name folded alike:
// "Sachsen" is Sachsen, never Sachsen-Anhalt; a name cut short ("Nord",
// "Nordrhei"), run on or unknown names none. No two names fold alike, so a
// value names at most one; the result is a list so that a caller tells "none"
// from "several" all the same.
std::vector<std::string_view> KzvErkennen(std::string_view wert);

// The form KzvErkennen compares: the comment from the first ";" on dropped,
// UTF-8 turned into Windows-1252, letters in lower case with the umlauts
// transliterated, blanks, tabs and hyphens dropped.
std::string KzvFaltung(std::string_view wert);

// Whether the value names exactly one association (KzvErkennen).
bool KzvBekannt(std::string_view kzv);

// The regional price of the BEL number: `preis` starts at 0, `text` empty. The
// first data line that begins with nummer + "," and has at least two items
// gives the price (and the text when it has exactly three items); without a
// text the BEL catalogue's text (BelTextSuchen) is taken. True when the list
// has the number or a text is known for it.
bool BelPreisSuchen(std::string_view region, std::string_view nummer, long double& preis, std::string& text);

// BelPreisSuchen; on success a non-blank value of "p" + number (blank written
// "-") in `belDaten` replaces the price. False when BelPreisSuchen fails.
bool BelPraxispreisSuchen(std::string_view region, std::string_view nummer, const Ttextfeld& belDaten,
                          long double& preis, std::string& text);

// The price times the region's factor: "berl" 1.18, "baden" and "rheinl"
// 1.25, "hesse" 1.08, "hambu", "breme", "westf" 1.2, "nordr" 1.0, any other
// region 1.15 (prefixes compared without regard to case, in this order).
long double Regionalfaktor(std::string_view region, long double preis);

// The prefabricated lab part of the keyword: its BEL number (empty for
// "stegreiter" and "goldsteg"), long and short text and price. A part with a
// BEL number takes the practice price of the region (BelPraxispreisSuchen)
// and the text found there; when that fails or gives at most 0.01 euros
// ("versand": only when it fails) the default text and price apply, the
// default of "zahnfront" and "zahnseite" times the regional factor, and
// "vitafront" and "vitaseite" also take the default text as short text. Any
// other keyword: short text "sonstiges", long text "Sonstiges", 11.11 euros,
// empty BEL number, false.
bool KonfektionsteilSuchen(std::string_view region, std::string_view schluessel, const Ttextfeld& belDaten,
                           std::string& belNummer, std::string& langtext, std::string& kurztext, long double& preis);

// The practice's LAP data for the BEB item `nummer` (in and out) with its text
// (in and out): `preistext` is the practice's price, a BEL price through a "k"
// mapping, or a "k" price, or empty; `neueNummer` is set when the LAP data
// replace the number ("n"). See the cost-line routines for its use.
void BebPraxisdatenAnwenden(std::string_view region, std::string& nummer, bool privathkp, std::string& text,
                            std::string& preistext, bool& neueNummer);

// The BEB catalogue line of the number: its Leistungstext and Planzeit in
// hundredths of a minute (BebTextSuchen).
inline bool BebZeitSuchen(std::string_view nummer, std::string& text, std::string& planzeit) {
  return BebTextSuchen(nummer, text, planzeit);
}

// The price of a BEB cost line: AufCentRunden(Planzeit × 0.01 × Laborsatz /
// 60), then the practice's LAP data (region KzvBereich, the case's
// `privathkp`), whose non-blank price text replaces the price. `nummer` and
// `text` may be replaced. False (no line) when the catalogue lacks the number
// or the price is not above 0.1.
bool BebKostenpreis(std::string& nummer, bool privathkp, std::string& text, long double& preis);

// The price of a BEL cost line: region "baden" when KzvBereich begins with
// "-", else KzvBereich; BelPreisSuchen, then the practice's own "p" price.
// False (no line) when the lookup fails or the price lies within 0.01 of 0.
bool BelKostenpreis(std::string_view nummer, std::string& text, long double& preis);
