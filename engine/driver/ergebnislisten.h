// The result lists of the fee, lab and material positions: a collector walks
// a position array, picks the positions of one kind by the prefix of their
// code and writes one ";"-separated line per position; a reader splits the
// lines and appends one row per line with the right number of fields.
//
// Prefixes (four characters, compared without regard to case): "bem_" BEMA
// fee, "bem-" BEMA filling replaced under an additional-cost agreement, "goz_"
// GOZ or GOÄ fee (optionally "*" and a factor after the number), "goz+" GOZ
// fee under an additional-cost agreement, "bel_"/"pel_" lab item in BEL
// numbering (commercial / practice lab), "beb_"/"peb_" likewise in BEB
// numbering, "lab_" prefabricated part, "mat_" practice material, "fez_"
// subsidy finding.
//
// Lines: BEMA "teeth;count;number"; GOZ "teeth;count;code number;fee
// number;single fee;standard factor;text"; BEL, PEL, BEB, PEB "teeth;count;
// number;text"; LAB "teeth;count;code;BEL number;text"; MAT "teeth;count;
// keyword;text". Teeth of BEMA and GOZ lines are the position's Zahnliste or
// "OK,UK" when blank; in the lab and material lines every text field goes
// through BeiBedarfQuoten (a multi-tooth list or a BEL number arrives quoted).
// Nothing here reports an error or throws: a position whose number or keyword
// is unknown yields no line.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/driver/ergebnis.h"
#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/rules/regelanwendung.h"

// The fields of a result-list line split at every ";" as TextTeilenAn splits
// it, as views into the line, when there are exactly N of them; false
// otherwise (`felder` is then partly filled).
template <std::size_t N>
bool ZeilenfelderTeilen(std::string_view zeile, std::array<std::string_view, N>& felder) {
  std::size_t anzahl = 0;
  std::size_t anfang = 0;
  for (;;) {
    if (anzahl == N) return false;
    const std::size_t stelle = zeile.find(';', anfang);
    if (stelle == std::string_view::npos) {
      felder[anzahl++] = zeile.substr(anfang);
      return anzahl == N;
    }
    felder[anzahl++] = zeile.substr(anfang, stelle - anfang);
    anfang = stelle + 1;
  }
}

// The row of the fields of a line, one field per member in member order,
// appended to `reihen`.
template <typename Reihe, std::size_t N>
void ReiheAnhaengen(const std::array<std::string_view, N>& felder, std::vector<Reihe>& reihen) {
  std::apply([&](auto... feld) { reihen.push_back(Reihe{std::string(feld)...}); }, felder);
}

// The fields joined by ";" into one line built in one reserved text, each
// field through the rule of BeiBedarfQuoten (in double quotes when it holds
// "," or a character with a code up to 32).
std::string QuotierteFeldzeile(std::initializer_list<std::string_view> felder);

// The tooth-list text, or "OK,UK" when it is blank: a view of `zahnliste`
// (valid as long as the text it views) or of a constant.
std::string_view ZaehneOderKiefer(std::string_view zahnliste);

// The four BEMA line lists and their sums.
struct TBemaListen {
  Ttextfeld pflicht, wahl, nach, begleit;
  std::int32_t pflichtPunkte = 0, wahlPunkte = 0, nachPunkte = 0;
  std::int32_t begleitAnzahl = 0;  // the Begleit list sums counts, not points
};

// Sorts the "bem_" positions in order: a number BemaPunkte does not know to
// Begleit (its count summed), an additional number (IstBemaZusatznummer) to
// Nach, an elective number (IstBemaWahlleistung; "98ak" written "98a") to
// Wahl, every other to Pflicht (count × points summed). The lists and sums are
// emptied first; sums saturate at the 32-bit range.
void BemaZeilenSammeln(const Tpositionen& positionen, TBemaListen& listen);

// BemaZeilenSammeln with the rows BemaZeilenLesen would read from each of its
// line lists built straight into `pflicht`, `wahl`, `nach` and `begleit`
// (each emptied first): a position with ";" in its teeth or number gives no
// row. The sums go to `listen` as there; its line lists stay empty.
void BemaReihenSammeln(const Tpositionen& positionen, TBemaListen& listen, tBEMAx& pflicht, tBEMAx& wahl,
                       tBEMAx& nach, tBEMAx& begleit);

// BEMA rows of the lines with exactly three fields; `punkte` and `text` from
// the catalogue (BemaTextSuchen) or empty. The rows are emptied first.
void BemaZeilenLesen(const Ttextfeld& zeilen, tBEMAx& reihen);

// A "goz_" code with "*" at a character position above 5 (1-based) is cut
// before the "*"; the text after it becomes the position's `faktor`. The
// index counts from 0 within `positionen`; an index outside does nothing.
void GozFaktorAbtrennen(Tpositionen& positionen, std::size_t index);

// The two GOZ line lists with their amount sums and summary texts.
struct TGozListen {
  Ttextfeld ze, kc;
  long double zeSumme = 0.0L, kcSumme = 0.0L;
  std::string zeText, kcText;
};

// The GOZ lines of the "goz_" positions. Changes the positions in place: the
// factor split off the code, and a factor below 2.3 raised to "2,30" for fees
// with an input letter on teeth. A prosthetic number (IstZePosition) gives a
// ZE line unless the call holds exactly one prosthetic and exactly one
// "goz_517" position (then every line is a KC line). Amount =
// AufCentAbschneiden(single fee × factor) × count, the factor being the
// standard factor when it is at most 1.8, else the position's factor or 2.3.
// ZE sums whole euros unless `privathkp`. An unknown number adds ", " and its
// code to the ZE summary text. The lists and sums are emptied first.
void GozZeilenSammeln(bool privathkp, bool istgoz88, Tpositionen& positionen, TGozListen& listen);

// GozZeilenSammeln with the rows GozZeilenLesen would read from its lines
// appended straight to `ze` and `kc` (not emptied): a fee with ";" in a
// field gives no row. The positions change as there; no sums or summary
// texts are worked out.
void GozReihenSammeln(bool privathkp, bool istgoz88, Tpositionen& positionen, tGOZ& ze, tGOZ& kc);

// GOZ rows of the lines with exactly seven fields. The rows are emptied first.
void GozZeilenLesen(const Ttextfeld& zeilen, tGOZ& reihen);

// Appends (lists not emptied) the GOZ lines of the "goz+" positions (text
// through BeiBedarfQuoten, factor raised as in GozZeilenSammeln, no "*" split,
// no sums) to `gozMkv`, then "teeth;-count;BEMA number" for every "bem-"
// position whose build-up code FuellungZuBema knows to `bemaMkv`.
void MkvZeilenSammeln(Tpositionen& positionen, bool privathkp, bool istgoz88, Ttextfeld& bemaMkv,
                      Ttextfeld& gozMkv);

// Append one line per "lab_" position whose keyword LaborteilSuchen knows,
// with the code (prefix included), the BEL number and the long text.
void LabZeilenSammeln(const Tpositionen& positionen, Ttextfeld& zeilen);
// Append one line per "mat_" position whose keyword PraxismaterialText knows,
// with the keyword and the long text.
void MatZeilenSammeln(const Tpositionen& positionen, Ttextfeld& zeilen);

// One row per "bel_", "pel_", "beb_" or "peb_" position whose number the BEL
// (BelTextSuchen) or BEB catalogue (BebTextSuchen) knows: teeth, count,
// number and text, each field in double quotes when it holds a comma, a
// blank or a control character (as BeiBedarfQuoten); a position with ";" in a
// field gives no row. The rows are emptied first.
void BelReihenBilden(const Tpositionen& positionen, tBEL& reihen);
void PelReihenBilden(const Tpositionen& positionen, tBEL& reihen);
void BebReihenBilden(const Tpositionen& positionen, tBEB& reihen);
void PebReihenBilden(const Tpositionen& positionen, tBEB& reihen);
// The four together, each as its own function gives it, in one walk over
// the positions.
void LaborReihenBilden(const Tpositionen& positionen, tBEL& bel, tBEL& pel, tBEB& beb, tBEB& peb);

// The rows LabZeilenLesen and MatZeilenLesen would read from the lines of
// LabZeilenSammeln and MatZeilenSammeln, built straight from the positions
// (each field through BeiBedarfQuoten; a position with ";" in a field gives
// no row). The rows are emptied first.
void LabReihenSammeln(const Tpositionen& positionen, tLAB& reihen);
void MatReihenSammeln(const Tpositionen& positionen, tMAT& reihen);

// Rows of the lines with exactly 4 (MAT) or 5 (LAB) fields, in field order.
// The rows are emptied first.
void LabZeilenLesen(const Ttextfeld& zeilen, tLAB& reihen);
void MatZeilenLesen(const Ttextfeld& zeilen, tMAT& reihen);

// The fields a POS row and a ZADA row take from their position, written
// into the row: teeth, count, code, factor, mode, appointment, sequence.
template <class Reihe>
void PositionsfelderFuellen(const Tposition& p, Reihe& reihe) {
  reihe.zahn = p.zahn;
  reihe.anzahl = std::to_string(p.anz);
  reihe.kuerzel = p.gebnr;
  reihe.faktor = p.faktor;
  reihe.pfg = p.pfg;
  reihe.sitzung = p.sitzung;
  reihe.reihe = p.reihe;
}

// One POS row per position (PositionsfelderFuellen). The rows are emptied
// first.
void PosZeilenBilden(const Tpositionen& positionen, tPOS& reihen);

// Appends a subsidy entry (number, teeth, count) for every "fez_" position
// whose number FestzuschussBetrag knows, and returns the sum of
// AufCentRunden(count × amount) of those entries (0 when none). Reads the
// clock.
long double FestzuschuesseAusPositionen(const Tpositionen& positionen, TFestzuschuss& festzuschuesse);
