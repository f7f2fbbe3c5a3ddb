// The small questions the standard-care and subsidy rules ask about one jaw:
// entries at a jaw position, gaps and implant gaps, free ends and posterior
// gaps, counts of missing teeth and of gaps, gap spans, front-tooth regions.
//
// Inputs and numberings:
// - `kette`: the jaw's finding string (the `befund` of TKieferplanung, cut
//   from the finding chain), one character per jaw position 1..16: character
//   p - 1 is jaw position p. Letters read: "f" missing, "x" to be extracted,
//   "-" closed gap between standing teeth, "b" pontic, "s" implant; every
//   other letter is a standing tooth. A jaw position outside 1..length counts
//   as a gap (an empty string makes every position a gap).
// - `befundliste`: the effective findings as a 33-line list (zeilenliste.h),
//   jaw position p read at line PositionSpiegeln(oberkiefer, p).
// - `reihe`: a chart array (Tplan, 32 codes in chart order), jaw position p
//   read at entry PositionSpiegeln(oberkiefer, p).
// - `kiefer`: a jaw array (Tbefund, 16 codes), jaw position p at entry p.
// - Jaw positions 1 and 16 are the distal ends (18/48 and 28/38), 6 and 11
//   the canines, 7..10 the incisors. "Rechts" means the side of position 1,
//   "Links" the side of position 16.
// Codes compare without regard to case; ")(" is a closed gap (a space closed
// by the neighbouring teeth). Nothing here throws; only OrvanFallSetzen, the
// span operations on the array passed in and the hint operations write.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/zeilenliste.h"

// --- Entry tests ---------------------------------------------------------------

// The chart-array entry of jaw position `position` equals / begins with `text`.
// A position outside 1..16 gives false.
bool ReiheneintragGleich(const Tplan& reihe, bool oberkiefer, Kieferposition position, std::string_view text);
bool ReiheneintragBeginntMit(const Tplan& reihe, bool oberkiefer, Kieferposition position, std::string_view text);
// The finding-list line of jaw position `position` equals `text`. A position
// outside 1..16 gives false.
bool ListeneintragGleich(const Befundliste& befundliste, bool oberkiefer, Kieferposition position,
                         std::string_view text);

// The code is blank after trimming, or exactly "+" or ".".
bool IstLeerstelle(std::string_view code);

// `position` lies in 1..length of `kette` and the jaw-array entry there is
// "fi", "sw" or "i"; false outside.
bool IstImplantatAnStelle(std::string_view kette, Kieferposition position, const Tbefund& kiefer);
// `position` lies in 1..length of `kette` and the jaw-array entry there is
// ".", "+" or blank after trimming; false outside.
bool IstStelleLeer(std::string_view kette, Kieferposition position, const Tbefund& kiefer);

// The code is none of "fi", "i", "r", "e", "ew", "x", "f", "ix", "sw", "rw",
// "pw", "b", "t", "ko", ")(".
bool IstEinfacherBefund(std::string_view code);

// --- Implant gaps and gaps ---------------------------------------------------

// Character "s" at the position and the finding there "b", "x", "ix", "f" or
// ")(". A position outside the string is no implant gap.
bool IstImplantatluecke(std::string_view kette, Kieferposition position, bool oberkiefer,
                        const Befundliste& befundliste);
// The same on a chart array, accepting "b", "x", "ix", "f" or "sx".
bool IstImplantatlueckeInReihe(std::string_view kette, Kieferposition position, bool oberkiefer, const Tplan& reihe);

// The gap tests. Each is true for a position outside 1..length of `kette`.
// "f", "-", "x", or an implant gap.
bool IstLuecke(std::string_view kette, Kieferposition position, bool oberkiefer, const Befundliste& befundliste);
// The same test as IstLuecke.
bool IstLuecke2(std::string_view kette, Kieferposition position, bool oberkiefer, const Befundliste& befundliste);
// "f", "x", or an implant gap.
bool IstFehlendOderImplantatluecke(std::string_view kette, Kieferposition position, bool oberkiefer,
                                   const Befundliste& befundliste);
// "f", "-", "x", the finding ")(", "e" or "ew", or an implant gap.
bool IstLueckeOderErsetztInListe(std::string_view kette, Kieferposition position, bool oberkiefer,
                                 const Befundliste& befundliste);
// "f", "-", "x", the finding ")(", "e", "ew", "sw" or "i", or an implant gap.
bool IstKeinNatuerlicherZahn(std::string_view kette, Kieferposition position, bool oberkiefer,
                             const Befundliste& befundliste);
// Chart-array forms: "f", "-", "x", the entry ")(", "e" or "ew", or an implant
// gap (IstImplantatlueckeInReihe).
bool IstLueckeOderErsetzt(std::string_view kette, Kieferposition position, bool oberkiefer, const Tplan& reihe);
// ... or the entry "b" as well.
bool IstLueckeErsetztOderBrueckenglied(std::string_view kette, Kieferposition position, bool oberkiefer,
                                       const Tplan& reihe);
// "f", "-", "x", "s", or the entry "fi", "i", "r", "e", "rw", "pw", "ko",
// "b", "t" or ")(".
bool IstLueckeOderSonderbefund(std::string_view kette, Kieferposition position, bool oberkiefer, const Tplan& reihe);
// "f", "-", "x" with a finding other than ")(", or an implant gap whose
// finding is not ")(".
bool IstOffeneLuecke(std::string_view kette, Kieferposition position, bool oberkiefer,
                     const Befundliste& befundliste);
// The same test as IstOffeneLuecke.
bool IstOffeneLuecke2(std::string_view kette, Kieferposition position, bool oberkiefer,
                      const Befundliste& befundliste);
// The chart-array form of IstOffeneLuecke.
bool IstOffeneLueckeInReihe(std::string_view kette, Kieferposition position, bool oberkiefer, const Tplan& reihe);

// --- Free ends and posterior gaps of one side ------------------------------------
// Here a gap is a position for which IstLueckeOderErsetztInListe holds, a
// natural tooth one for which IstKeinNatuerlicherZahn does not.

// Natural tooth at 6; gaps at 1..5.
bool FreiendBisEckzahnRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Not FreiendBisEckzahnRechts; natural tooth at 6; gaps at 1..4.
bool FreiendBisPraemolarRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Natural tooth at 6; not FreiendBisEckzahnRechts; gaps at 5 and 4; when the
// finding at 5 or 4 is ")(", also a gap at 3.
bool LueckeHinterEckzahnRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Natural tooth at 5; not FreiendBisPraemolarRechts; gaps at 4 and 3; when the
// finding at 4 or 3 is ")(", also a gap at 2.
bool LueckeHinterPraemolarRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Natural tooth at 11; gaps at 12 up to the string's last position.
bool FreiendBisEckzahnLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Not FreiendBisEckzahnLinks; natural tooth at 11; gaps at 13 up to the last
// position.
bool FreiendBisPraemolarLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Natural tooth at 11; not FreiendBisEckzahnLinks; gaps at 12 and 13; when the
// finding at 12 or 13 is ")(", also a gap at 14.
bool LueckeHinterEckzahnLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Natural tooth at 12; not FreiendBisPraemolarLinks; gaps at 13 and 14; when
// the finding at 13 or 14 is ")(", also a gap at 15.
bool LueckeHinterPraemolarLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);

// Counts positions 2..15 whose character is "f" or "x" or whose finding is "e"
// or "ew", and whose finding is not ")("; adds the implant gaps among 1..16;
// true when the count reaches `schwelle`.
bool MindestensFehlende(std::string_view kette, int schwelle, bool oberkiefer, const Befundliste& befundliste);

// A canine situation (free end up to the canine, or the gap behind it) on both
// sides and MindestensFehlende with threshold 4. `gba` is not read.
bool BeidseitigeLueckenHinterEckzahn(bool oberkiefer, std::string_view kette, const Befundliste& befundliste,
                                     const Tg_ba& gba);

// Writes `wert` into orvan_fall_gefunden_ok (upper jaw) or _uk (lower jaw).
void OrvanFallSetzen(Tg_ba& gba, bool oberkiefer, bool wert);

// The telescope cases of subsidy finding 3.2: the side of position 1 and the
// side of position 16 each show the named situation (canine situation:
// FreiendBisEckzahn* or LueckeHinterEckzahn*; premolar situation:
// FreiendBisPraemolar* or LueckeHinterPraemolar*) and MindestensFehlende with
// threshold 4 holds. When true and `mitHinweis` is set, the key "teleskope"
// goes to `hinweise`. TeleskopfallEckzahnEckzahn first sets the jaw's
// orvan_fall_gefunden flag of `gba` to false; the other three leave `gba`.
bool TeleskopfallEckzahnEckzahn(bool oberkiefer, bool mitHinweis, std::string_view kette,
                                const Befundliste& befundliste, Hinweisliste& hinweise, Tg_ba& gba);
bool TeleskopfallPraemolarPraemolar(bool oberkiefer, bool mitHinweis, std::string_view kette,
                                    const Befundliste& befundliste, Hinweisliste& hinweise, Tg_ba& gba);
bool TeleskopfallPraemolarEckzahn(bool oberkiefer, bool mitHinweis, std::string_view kette,
                                  const Befundliste& befundliste, Hinweisliste& hinweise, Tg_ba& gba);
bool TeleskopfallEckzahnPraemolar(bool oberkiefer, bool mitHinweis, std::string_view kette,
                                  const Befundliste& befundliste, Hinweisliste& hinweise, Tg_ba& gba);

// --- Counting --------------------------------------------------------------------

// Positions 2..15 with the character "f", "x" or "-", plus the implant gaps
// among positions 1..16.
int FehlendeZaehlen(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Positions 2..15 whose finding is ")(" and whose character is "-", "f", "b"
// or "s".
int LueckenschluesseZaehlen(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Positions von..bis, cut to 2..15, with the character "f" or "x" and a
// finding other than ")("; 0 when bis < von after cutting.
int FehlendeImBereichZaehlen(std::string_view kette, Kieferposition von, Kieferposition bis, bool oberkiefer,
                             const Befundliste& befundliste);
// Positions 2..15 whose `hkpbefund` is "e" and whose `planung` character is
// not "E" (a missing `planung` character counts as not "E").
int ErsetzteOhneEZaehlen(const TKieferplanung& planung);
// The runs of consecutive IstLuecke positions within 2..15 that hold at least
// one character other than "-" (closed gaps alone are no gap).
int LueckenZaehlen(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// Over the runs of IstLuecke positions within 2..15, a run's size is the
// number of its positions whose finding is not ")(". Returns the largest size
// (0 without gaps); `letzte` receives the last position of the first run of
// that size (0 when no run has a size above 0).
int GroessteLuecke(std::string_view kette, Kieferposition& letzte, bool oberkiefer, const Befundliste& befundliste);

// The gap measures from one reading of the jaw's gaps, for a caller that
// needs them all of the same chain and findings. `schaltluecken` counts as
// LueckenZaehlen does, but only from the first position that is no gap
// (searched upwards from 1, stopping at 16) to the last one (searched
// downwards from 16, stopping at 1); a run ends at 15 at the latest. Free
// ends do not count.
struct Lueckenmasse {
  int luecken = 0;                // LueckenZaehlen
  int schaltluecken = 0;          // the gaps between standing teeth
  int groesste = 0;               // GroessteLuecke
  Kieferposition groessteEnde{0};  // the `letzte` of GroessteLuecke
};
Lueckenmasse LueckenmasseErmitteln(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);

// --- Spans (jaw positions) ---------------------------------------------------------

// Appends (anfang, ende, laenge = ende - anfang + 1) unless a span with the
// same anfang is listed already, in which case nothing changes.
void SpanneHinzufuegen(tspannen& spannen, int anfang, int ende);

// Empties `spannen`, then scans max(von, 2)..min(bis, 15): each run of
// IstLuecke positions (ending at 15 at the latest) becomes a span from its
// first to its last position with laenge = the number of its positions whose
// character is not "-"; a run of laenge 0 is not added.
void LueckenspannenSammeln(std::string_view kette, Kieferposition von, Kieferposition bis, tspannen& spannen,
                           bool oberkiefer, const Befundliste& befundliste);

// The free end at position 1 (Rechts) or 16 (Links): false unless the end
// position is a gap (IstLuecke); the run of gaps from there inwards (from 1
// up to 16 at most; from 16 down to 2 at the lowest) becomes one span, whose
// closed gaps ")(" are taken out (SpannenOhneLueckenschluesse): true when a
// span remains with a laenge above 1.
bool FreiendeRechtsVorhanden(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
bool FreiendeLinksVorhanden(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// The same, a position also qualifying when its finding is "e" or "ew".
bool FreiendeRechtsMitErsetzten(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
bool FreiendeLinksMitErsetzten(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);
// As FreiendeRechtsVorhanden; `laenge` always receives the remaining laenge
// (0 when the end position is no gap or nothing remains). When it is exactly
// 1, the finding at position 2 is ")(" and position 3 holds a tooth (not
// IstFehlendOderImplantatluecke, finding neither "e" nor "ew"), the key
// "distal6" is added to `hinweise` (the first molar moved distally: no free
// end) and the result stays false. FreiendeLinks: the same from position 16,
// with 15 and 14 in place of 2 and 3.
bool FreiendeRechts(std::string_view kette, bool oberkiefer, const Befundliste& befundliste, int& laenge,
                    Hinweisliste& hinweise);
bool FreiendeLinks(std::string_view kette, bool oberkiefer, const Befundliste& befundliste, int& laenge,
                   Hinweisliste& hinweise);

// In a copy of the string every position 3..14 that is no gap while both
// neighbours are gaps (tested on the unchanged string) becomes "f"; the gap
// spans over 1..16 of the copy, less their closed gaps: true when more than
// two remain, or exactly two of equal laenge.
bool LueckenspannenPruefen(std::string_view kette, bool oberkiefer, const Befundliste& befundliste);

// --- Regions ---------------------------------------------------------------------

// Jaw positions 6..11 (canines and incisors).
bool IstFrontzahnStelle(Kieferposition position);
// Jaw positions 7..10.
bool IstSchneidezahnStelle(Kieferposition position);

// False when `start` < 1. Otherwise walks from `start` down to 2 and from
// `start` up to 15: every IstLuecke position outside 6..11 must have the
// finding ")(", else false; true when all do.
bool NurFrontzahnLuecken(std::string_view kette, Kieferposition start, bool oberkiefer,
                         const Befundliste& befundliste);
// The same with the incisor positions 7..10.
bool NurSchneidezahnLuecken(std::string_view kette, Kieferposition start, bool oberkiefer,
                            const Befundliste& befundliste);
