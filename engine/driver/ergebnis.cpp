/*
 * Turns a result record into its JSON document and gives each row type's written fields as a list.
 * Every row type has a Werte overload that yields its fields as views in column order. Feld writes
 * those views as one array per row list, and Zeilenfelder copies the same views into a Ttextfeld,
 * so the document and the field lists keep one field order. Dokument writes plain pairs, the two
 * Base64 records, the flags and then the arrays in a fixed order. The two public entry points
 * differ only in whether a case state is passed.
 */
#include "engine/driver/ergebnis.h"

#include <array>
#include <span>

#include "engine/foundation/json.h"
#include "engine/foundation/packen.h"

namespace {

// The fields of a row as views, in the order of the document's columns.
std::array<std::string_view, 5> Werte(const tFEZ& z) { return {z.zahn, z.anzahl, z.nummer, z.satz, z.blabla}; }
std::array<std::string_view, 2> Werte(const tREPs& z) { return {z.schluessel, z.beschreibung}; }
std::array<std::string_view, 5> Werte(const tBEMx& z) { return {z.zahn, z.anzahl, z.nummer, z.punkte, z.text}; }
std::array<std::string_view, 7> Werte(const tGOS& z) {
  return {z.zahn, z.anzahl, z.kuerzel, z.nummer, z.esatz, z.rfaktor, z.text};
}
std::array<std::string_view, 4> Werte(const tBELS& z) { return {z.zahn, z.anzahl, z.nummer, z.text}; }
std::array<std::string_view, 5> Werte(const tLABS& z) { return {z.zahn, z.anzahl, z.kuerzel, z.nummer, z.text}; }
std::array<std::string_view, 4> Werte(const tMATS& z) { return {z.zahn, z.anzahl, z.kuerzel, z.text}; }
std::array<std::string_view, 7> Werte(const tPOSI& z) {
  return {z.zahn, z.anzahl, z.kuerzel, z.faktor, z.pfg, z.sitzung, z.reihe};
}
// The 13 views leave out `rowid`, so that field never reaches the document or Zeilenfelder.
std::array<std::string_view, 13> Werte(const tZA& z) {
  return {z.zahn, z.anzahl, z.kuerzel, z.faktor, z.pfg,   z.sitzung,  z.reihe,
          z.gebnr, z.textus, z.satz, z.euro, z.schwelle, z.gruppe};
}
std::array<std::string_view, 3> Werte(const tALTI& z) { return {z.name, z.beschriftung, z.therapie16}; }

// Copies each view into an owned string. The views point into the row, so the row must stay alive
// only until this call returns.
template <std::size_t N>
Ttextfeld Texte(const std::array<std::string_view, N>& werte) {
  return Ttextfeld(werte.begin(), werte.end());
}

}  // namespace

// Each overload builds on the Werte overload for its row type, so a change of column order there
// changes both these lists and the document.
Ttextfeld Zeilenfelder(const tFEZ& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tREPs& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tBEMx& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tGOS& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tBELS& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tLABS& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tMATS& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tPOSI& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tZA& z) { return Texte(Werte(z)); }
Ttextfeld Zeilenfelder(const tALTI& z) { return Texte(Werte(z)); }

namespace {

// Column names are separated by "\\", and their count matches the Werte count of the row type they
// head: five here for the five views of tFEZ, thirteen for tZA.
constexpr std::string_view kKopfFez = "Zahn\\Anzahl\\Nummer\\Satz\\Blabla";
constexpr std::string_view kKopfRep = "Kode\\Text";
constexpr std::string_view kKopfBema = "Zahn\\Anzahl\\Nummer\\Punkte\\Text";
constexpr std::string_view kKopfGoz = "Zahn\\Anzahl\\Kuerzel\\Nummer\\E-Satz\\R-Faktor\\Text";
constexpr std::string_view kKopfBel = "Zahn\\Anzahl\\Nummer\\Text";
constexpr std::string_view kKopfLab = "Zahn\\Anzahl\\Kuerzel\\Nummer\\Text";
constexpr std::string_view kKopfMat = "Zahn\\Anzahl\\Kuerzel\\Text";
constexpr std::string_view kKopfPos = "Zahn\\Anzahl\\Kuerzel\\Faktor\\PFG\\Sitzung\\Reihe";
constexpr std::string_view kKopfZada =
    "Zahn\\Anzahl\\Kuerzel\\Faktor\\PFG\\Sitzung\\Reihe\\gebnr\\textus\\satz\\euro\\schwelle\\gruppe";
constexpr std::string_view kKopfAlt = "Name\\Beschriftung\\Therapie16";

// Any container whose elements have a Werte overload can be written. An empty container still gets
// its start and end, so the array is always present.
template <class Zeilen>
void Feld(tJSON& json, std::string_view schluessel, std::string_view kopf, const Zeilen& zeilen) {
  JsonFeldStart(json, schluessel, kopf, "\\");
  for (const auto& zeile : zeilen) {
    // `werte` lives only for this iteration. The span covers its N views, which point into `zeile`
    // and are used only during JsonObjekt.
    const auto werte = Werte(zeile);
    JsonObjekt(json, std::span<const std::string_view>(werte));
  }
  JsonFeldEnde(json);
}

// True is written as "W" and false as "F".
void Flagge(tJSON& json, std::string_view schluessel, bool wert) { JsonPaar(json, schluessel, wert ? "W" : "F"); }

// The document of the record with `zustand` as KIZU64, or an empty KIZU64
// without it.
std::string Dokument(const Tmotor& m, const Tkieferzustand* zustand) {
  tJSON json;
  JsonAnfang(json);

  // Plain pairs; the picture texts only when there are any.
  JsonPaar(json, "Version", m.version);
  JsonPaar(json, "Versionsdatum", m.versionsdatum);
  JsonPaar(json, "ID", m.id);
  // These two keys are left out of the document when their text is blank (IstLeer); every other
  // pair is written even when empty.
  if (!IstLeer(m.okbild)) JsonPaar(json, "OK-Bild", m.okbild);
  if (!IstLeer(m.ukbild)) JsonPaar(json, "UK-Bild", m.ukbild);
  JsonPaar(json, "Eingabe", m.eingabe);
  JsonPaar(json, "Parameter", m.parameter);
  JsonPaar(json, "Meldung", m.meldung);
  JsonPaar(json, "Markierung", m.markierung);
  JsonPaar(json, "Therapiekorrektur", m.therapiekorrektur);
  JsonPaar(json, "Elongationen", m.elongationen);
  JsonPaar(json, "Befund", m.befund);
  JsonPaar(json, "Therapieplan", m.therapieplan);
  JsonPaar(json, "Labor", m.labor);
  JsonPaar(json, "Aufbau", m.aufbau);
  JsonPaar(json, "Regelplan", m.regelplan);
  JsonPaar(json, "Zeigeplan", m.zeigeplan);
  JsonPaar(json, "Gesamtplan", m.gesamtplan);
  JsonPaar(json, "ArtdesZE", m.artdesze);
  JsonPaar(json, "TPkuerzel", m.TPkuerzel);
  JsonPaar(json, "KOM-OK", m.kom_ok);
  JsonPaar(json, "KOM-UK", m.kom_uk);
  JsonPaar(json, "BEM-OK", m.bem_ok);
  JsonPaar(json, "BEM-UK", m.bem_uk);
  JsonPaar(json, "VERBAL", m.verbal);
  JsonPaar(json, "PATAUF", m.aufklaerung);

  // The two records in their byte form, as Base64 written escaped at once.
  // Each is appended straight to the document.
  JsonPaarMaskiertAnhaengen(json, "KIZU64", [&](std::string& text) {
    // Without a case state the callback appends nothing, so KIZU64 is written as an empty text.
    if (zustand != nullptr) DatensatzZuBase64FuerJsonAnhaengen(*zustand, text);
  });
  JsonPaarMaskiertAnhaengen(json, "PRAXIS", [&](std::string& text) {
    // The practice record is written only when its `mitinhalt` is set; otherwise PRAXIS stays
    // empty.
    if (m.PRAXIS.mitinhalt) DatensatzZuBase64FuerJsonAnhaengen(m.PRAXIS, text);
  });

  // Flags.
  Flagge(json, "PrivatHKP", m.privathkp);
  Flagge(json, "NEM", m.nem);
  Flagge(json, "SPAR", m.spar);
  Flagge(json, "REDUZ", m.reduz);
  Flagge(json, "OKDECKMOEGLICH", m.okdeckmoeglich);
  Flagge(json, "UKDECKMOEGLICH", m.ukdeckmoeglich);
  Flagge(json, "OKATROMOEGLICH", m.okatromoeglich);
  Flagge(json, "UKATROMOEGLICH", m.ukatromoeglich);
  Flagge(json, "OKDECK", m.okdeck);
  Flagge(json, "UKDECK", m.ukdeck);
  Flagge(json, "OKATRO", m.okatro);
  Flagge(json, "UKATRO", m.ukatro);
  Flagge(json, "OKPENG", m.peng_ok);
  Flagge(json, "UKPENG", m.peng_uk);

  // Arrays, each also when empty.
  Feld(json, "Festzuschuesse", kKopfFez, m.FEZ);
  Feld(json, "Reparaturen", kKopfRep, m.REP);
  Feld(json, "BEMA-Pflicht", kKopfBema, m.BEMA_Pflicht);
  Feld(json, "BEMA-Wahl", kKopfBema, m.BEMA_Wahl);
  Feld(json, "BEMA-Nachtrag", kKopfBema, m.BEMA_Nach);
  Feld(json, "BEMA-Begleit", kKopfBema, m.BEMA_Begleit);
  Feld(json, "GOZ-ZE", kKopfGoz, m.GOZ_ZE);
  Feld(json, "GOZ-KC", kKopfGoz, m.GOZ_KC);
  Feld(json, "GOZ-GA", kKopfGoz, m.GOZ_GA);
  Feld(json, "GOZ-MKV", kKopfGoz, m.GOZ_MKV);
  Feld(json, "BEMA-MKV", kKopfBema, m.BEMA_MKV);
  Feld(json, "BEL", kKopfBel, m.BEL);
  Feld(json, "BEB", kKopfBel, m.BEB);
  Feld(json, "PEL", kKopfBel, m.PEL);
  Feld(json, "PEB", kKopfBel, m.PEB);
  Feld(json, "LAB", kKopfLab, m.LAB);
  Feld(json, "MET", kKopfLab, m.MET);
  Feld(json, "MAT", kKopfMat, m.MAT);
  // The key is "POS", but the rows come from `POS_XL`.
  Feld(json, "POS", kKopfPos, m.POS_XL);
  Feld(json, "ZADA", kKopfZada, m.ZADA);
  Feld(json, "ALT-OK", kKopfAlt, m.ALT_OK);
  Feld(json, "ALT-UK", kKopfAlt, m.ALT_UK);

  return JsonText(json);
}

}  // namespace

// Only the address of `zustand` is passed. Dokument reads it while writing and does not keep it.
std::string ErgebnisJsonMitZustand(const Tmotor& motor, const Tkieferzustand& zustand) {
  return Dokument(motor, &zustand);
}

std::string ErgebnisJsonOhneZustand(const Tmotor& motor) { return Dokument(motor, nullptr); }

// The first pass adds two characters per entry for CR LF, so that a single reserve holds the whole
// text. For example, 32 one-character entries give 96 characters. An empty array gives an empty
// text, and the entry count is not checked.
std::string ZahnreiheAlsZeilen(const Tplan& eintraege) {
  std::size_t laenge = 0;
  for (const std::string& eintrag : eintraege) laenge += eintrag.size() + 2;
  std::string text;
  text.reserve(laenge);
  for (const std::string& eintrag : eintraege) {
    text += eintrag;
    text += "\r\n";
  }
  return text;
}
