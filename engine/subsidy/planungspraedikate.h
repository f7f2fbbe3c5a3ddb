// Tests and span finders on per-tooth codes that the standard-care, subsidy
// and planning rules share: classes of finding codes, blank items, the veneer
// region of a jaw, the spans of planned bridges, unplanned free ends, whether
// a tooth lies inside an existing bridge, and two scores over a jaw's
// planning record. No side effects beyond the out arguments.
//
// Numberings: jaw positions 1..16 (jaw position p is chart position p in the
// upper jaw, 33 - p in the lower: PositionSpiegeln); a Befundliste is the
// 33-line list (line = chart position); spans hold jaw positions. Codes
// compare without regard to case, except the scores, which compare the
// characters of the planning record exactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/zeilenliste.h"

// --- Code classes (one code in) --------------------------------------------------

// "f", "x", "ix", ")(", "b", "e" or "ew".
bool IstFehlenderZahn(std::string_view code);
// The same test as IstFehlenderZahn.
bool IstFehlenderZahn2(std::string_view code);
// "f", "x", "ix", "e" or "ew".
bool IstFehlendOderErsetzt(std::string_view code);
// "f", "x", "ix", "fi" or "ew".
bool IstFehlendOderFi(std::string_view code);
// "ww", "kw", "pw", "wsk", "wsg", "wsa", "tw" or "ur".
bool IstVersorgungsbedarf(std::string_view code);
// The same test as IstVersorgungsbedarf.
bool IstVersorgungsbedarfUrSchalter(std::string_view code);
// ".", "+" or blank after trimming.
bool IstOhneEintrag(std::string_view code);
// ".", "+", "pw", "ww", "kw", "t", "k", "ko", "nb", "r", "rw", "wsg", "wsa",
// "wsk", "tw", "ur", or blank after trimming.
bool IstZahnVorhanden(std::string_view code);
// The same test as IstLeerstelle (kiefertests.h): blank after trimming, "+"
// or ".".
bool IstLeerstelle2(std::string_view code);
// Blank after trimming, or "+" (a "." does not count).
bool IstLeerOderPlus(std::string_view code);

// --- Other operations ------------------------------------------------------------

// Clears `text`, then reads line `index` (0-based) of `liste` into it when
// untergrenze <= index <= obergrenze and the list holds that line.
void ListeneintragHolen(const std::vector<std::string>& liste, int index, int untergrenze, std::string& text,
                        int obergrenze);

// True when jaw position `position` lies in the jaw's veneer region: jaw
// positions 4..13 in the upper jaw, 5..12 in the lower, each bound moved
// outwards by one for every closed gap ")(" met from the midline (8 or 9) out
// to the bound. On true the closed gaps moved over by both bounds are added to
// `zaehler`; on false it stays unchanged.
bool IstImVerblendbereich(bool oberkiefer, Kieferposition position, const Befundliste& befundliste, int& zaehler);

// The veneer region of one jaw as IstImVerblendbereich reads it, worked out
// once for a caller that asks for many positions of the same jaw and
// findings: jaw positions `unten`..`oben` after the bounds moved, and the
// closed gaps moved over by both bounds.
struct Verblendbereich {
  int unten = 0;
  int oben = 0;
  int uebersprungen = 0;

  // IstImVerblendbereich for a position of the jaw the region was read for.
  bool Enthaelt(Kieferposition position, int& zaehler) const {
    if (position.nr < unten || position.nr > oben) return false;
    zaehler += uebersprungen;
    return true;
  }
};
Verblendbereich VerblendbereichErmitteln(bool oberkiefer, const Befundliste& befundliste);

// The spans of the jaw's planned bridges (from `therapie` and `hkpbefund` of
// the record): runs of pontics "B..." (closed gaps ")(" and a crown "K" or
// telescope "T" between two pontics included), each extended over the anchor
// crowns or telescopes on both sides, a free-end bridge over two anchors on
// its anchored side. `spannen` is emptied first; each run is entered once
// (SpanneHinzufuegen), in the order of its first position.
void BrueckenspannenErmitteln(const TKieferplanung& planung, tspannen& spannen);

// The unplanned free end at jaw position 1 (Rechts) or 16 (Links): the run of
// positions from the end whose finding is "f", "x", "ix", "b" or "ew" and
// whose therapy is blank or "+". `laenge` receives its length (0 when the end
// position does not qualify); true when the length is above 1.
bool UnversorgtesFreiendeRechts(const Tbefund& befunde, const Tbefund& therapien, int& laenge);
bool UnversorgtesFreiendeLinks(const Tbefund& befunde, const Tbefund& therapien, int& laenge);

// True when chart position `position` of the jaw lies inside an existing
// bridge of the findings: a pontic run "b" with single restorations between
// pontics counted as pontics, reaching to the fixed restorations on both sides
// (findings beginning "k", "fi", "p" or "s", or "b" or "i"). A position
// outside the jaw (1..16 upper, 17..32 lower) gives false.
bool IstInVorhandenerBruecke(const Befundliste& befundliste, bool oberkiefer, Position position);

// Retention elements of the jaw's plan: per position one each for a clasp, an
// attachment, the letters "T" and "R" of `planung`, an existing retainer
// without therapy or a planned telescope, an implant "i" without plan letter,
// an attachment "O" planned on "ko" or on "t" ("O" or "T" on "t"), a therapy
// "EO", and a superstructure therapy "ST" or "SR". 0: none.
int HalteelementeZaehlen(const TKieferplanung& planung);
// Anchor crowns of the jaw's plan: clasps, findings "ko", crowns "K" next to a
// therapy "E...", and telescopes "T" next to a pontic "B...".
int AnkerkronenZaehlen(const TKieferplanung& planung);
