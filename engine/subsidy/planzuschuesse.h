// The fixed subsidies ("Festzuschüsse", numbers 1.1 to 7.7) that the planned
// therapy of a case earns, once its standard care is known: per jaw the
// planning record is built and the rule groups for removable prostheses,
// bridges, crowns, partial crowns, telescopes, implant superstructures and
// root caps run over it (planzuschuss_prothese.h, planzuschuss_fest.h,
// planzuschuss_implantat.h); the result is one subsidy list with each number
// once, its count and its teeth. Also here: the list operations on
// TFestzuschuss, the marks where the standard care contradicts the finding,
// and two yes/no tests other steps ask (restoration of an existing denture,
// extension of an existing prosthesis).
//
// Numberings: Zahnreihe texts are 32 items in chart order (chart position
// 1..32). In a TKieferplanung every 16-item field and 16-character string is
// in jaw-position order 1..16 (character k at index k - 1): the upper jaw's
// jaw position k is chart position k, the lower jaw's chart position 33 - k
// (PositionSpiegeln). `oxymoron` and `brueckenanker` are 32 characters in
// chart order. A planning string shorter than 16 reads as "+" beyond its
// end. Codes compare without regard to case unless a routine says otherwise.
// Nothing here throws.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/befundaenderung.h"
#include "engine/subsidy/befundkette.h"
#include "engine/subsidy/hinweise.h"

// --- The subsidies of a case ----------------------------------------------------

// Fills `zuschuesse` (normally empty on entry; lines already there are kept
// and added to) with the subsidies the planned therapy earns. `befunde`,
// `regelversorgung` and `therapie` are Zahnreihe texts; the S codes of the
// therapy are taken off first. When the planning record cannot be built
// (a line of fewer than 32 items) nothing changes: no subsidy, no hint, no
// mark. A jaw whose 16 therapy items are all "+" earns nothing, but the
// contradictions of both jaws are always marked in `rili.oxymoron` (padded
// with blanks to 32 characters first when shorter). Hint keys go to the jaw's list.
// Written besides: `rili.fz75_ok`/`fz75_uk`; `gba` and `rili` as the
// planning record's build writes them. `zustand` is read (`okatro`, `ukatro`,
// `okmogu`, `ukmogu`, `Stuetzstiftregistrat_sollweg`, `OK_98e`, `UK_98e`,
// `IstReparatur`, `istinterimstotale_ok`/`_uk`, `brueckenanker`); its
// `brueckenanker` is not changed. 4.9 is counted once however many jaws earn
// it, and every line's `zaehne` is its normalised tooth list. `aufgenommen`
// is a finding change recorded earlier, played back where it fits
// (PlanungAufbauen); so is `tabelle`, a chain table read earlier.
void FestzuschuessePlanungErmitteln(std::string_view befunde, std::string_view regelversorgung,
                                    std::string_view therapie, TFestzuschuss& zuschuesse, Hinweisliste& hinweise_ok,
                                    Hinweisliste& hinweise_uk, Tg_ba& gba, Trili3& rili, const Tkieferzustand& zustand,
                                    const TBefundaenderung* aufgenommen = nullptr,
                                    const TBefundkettentabelle* tabelle = nullptr);

// The subsidies of one jaw: runs the rule groups on a copy of `kiefer` (with
// `therapie` filled), so `kiefer` itself is not changed. `brueckenanker` is
// the 32-character chart-order string; another length is first replaced by
// 32 blanks (it is passed by reference for that reason). `fz75` comes out
// true when the jaw earned the implant-borne prosthesis 7.5; then only crowns
// and partial crowns are evaluated besides it.
void KieferFestzuschuesseErmitteln(const TKieferplanung& kiefer, bool oberkiefer, TFestzuschuss& zuschuesse,
                                   Hinweisliste& hinweise, const Tg_ba& gba, std::string& brueckenanker,
                                   bool atrophiert, bool mogu, bool stuetzstiftSollweg, bool mit98e,
                                   bool interimstotale, bool reparatur, bool nixWkappe, bool& fz75);

// --- The subsidy list --------------------------------------------------------------

// Adds one count of `nummer` for `zahntext` (a tooth number such as "36", or
// "OK", "UK", "OK UK"): the number's line (appended with `anzahl` 0 and
// `zahnnummern` " " when the list has none) gets `anzahl` + 1 and the text
// followed by a blank appended to `zahnnummern`. A count at the largest
// 32-bit value stays there.
void FestzuschussHinzufuegen(TFestzuschuss& zuschuesse, std::string_view nummer, std::string_view zahntext);

// Index (0-based) of the line of `nummer` (case ignored), -1 when none.
int FestzuschussSuchen(const TFestzuschuss& zuschuesse, std::string_view nummer);

// Index of the first line of `nummer` whose `zahnnummern` contain `text`
// (both case ignored), -1 when none.
int FestzuschussMitZahnSuchen(const TFestzuschuss& zuschuesse, std::string_view nummer, std::string_view text);

// Lowers the `anzahl` of the line of `nummer` to `maximum` when it is higher;
// nothing when the list has no such line.
void FestzuschussAnzahlBegrenzen(TFestzuschuss& zuschuesse, std::string_view nummer, int maximum);

// Every line's `zaehne` becomes the slot normal form of its `zahnnummern`
// (ZahnlisteStellenPruefen): " 13 14 " gives "13,14", " OK UK " "OK,UK";
// `zahnnummern` unchanged when it does not parse.
void FestzuschussZaehneNormieren(TFestzuschuss& zuschuesse);

// --- Contradictions between standard care and finding -----------------------------

// For each jaw position k of the jaw: "X" in `rili.oxymoron` at its chart
// position when IstWiderspruchsstelle holds, then a blank there when
// IstKroneMitKlammer holds; other positions are not touched. An `oxymoron`
// shorter than 32 characters is first padded with blanks. `kiefer` needs its
// `therapie` filled.
void WiderspruecheMarkieren(const TKieferplanung& kiefer, bool oberkiefer, Trili3& rili);

// The planning letter at jaw position `position` (1..16) cannot be carried out
// on the finding there: a superstructure "ST..." on an implant "i"; a crown
// on an implant or pontic inside an existing bridge; a crown on a telescope
// "t" (except at the canine and first-premolar places 5, 6, 11, 12) or on a
// replaced tooth "e"; a telescope "T" on a crown "k"; a crown on a crown "k"
// inside an existing bridge; a letter containing "K" on an implant. False
// for a position outside 1..16.
bool IstWiderspruchsstelle(const TKieferplanung& kiefer, Kieferposition position);

// Planning letter "K", finding "k" and planned therapy "H" at the position
// (a crown kept as a clasp crown). False outside 1..16.
bool IstKroneMitKlammer(const TKieferplanung& kiefer, Kieferposition position);

// True when jaw position `position` lies in an existing bridge of the findings
// (the 16 `hkpbefund` items): the item is an anchor finding or "b", and it
// lies within a run of pontics "b" widened to its anchors (an anchor between
// two pontics counts as a pontic; a bridge anchored twice on one side reaches
// over both anchors). False outside 1..16.
bool IstInBefundbruecke(const Tbefund& befunde, Kieferposition position);

// The finding can anchor a bridge: it begins with "k", "fi", "i", "p" or "s",
// or it is "b" (case ignored).
bool IstAnkerbefund(std::string_view befund);

// Every position whose `therapie` contains "T", "O" or "H" (case ignored) gets
// the `planung` letter "+" (a `planung` shorter than 16 is padded with "+").
void KombinationsstellenAusblenden(TKieferplanung& kiefer);

// --- Two tests for other steps ---------------------------------------------------

// True when the case restores an existing denture in either jaw: a replaced
// tooth "e" without therapy at an inner position (chart positions 2..15 or
// 18..31) together with a planned replacement "E..." there, or a standard
// care "K..." on a replaced tooth there, or (with an empty standard-care line)
// a planned telescope or root cap anywhere in the jaw. The S codes of the
// therapy are taken off first. Lines of fewer than 32 items read as blanks
// beyond their end.
// `therapieOhneS` holds the therapy's items as TherapieOhneSGeteilt reads
// them.
bool IstWiederherstellung(std::string_view befunde, const Tplan& therapieOhneS, std::string_view regelversorgung);
// The same on the lines' items as ZahnreiheGeteilt reads them.
bool IstWiederherstellung(const Tplan& befunde, const Tplan& therapieOhneS, const Tplan& regelversorgung);
// The same test for one jaw (true = upper) alone: IstWiederherstellung holds
// exactly when it holds for either jaw.
bool KieferIstWiederherstellung(const Tplan& befunde, const Tplan& therapieOhneS, const Tplan& regelversorgung,
                                bool oberkiefer);

// The number of replaced teeth "e"/"ew" that stand beside the planned
// replacements "E" at gaps ("x", "f", "b", "ix" at jaw positions 2..15),
// counted over the window of each such gap (its two neighbours and itself);
// 0 when some window holds no replaced tooth or any window a telescope "t"
// or "tw".
int ErweiterungsfallZaehlen(const TKieferplanung& kiefer);

// True when the jaw plan is no extension of an existing prosthesis:
// ErweiterungsfallZaehlen is below 1.
bool IstKeineErweiterung(const TKieferplanung& kiefer);
