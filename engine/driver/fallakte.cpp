/*
 * Reads a case document's INI text into a Fallakte. FallDokumentLesen takes the given text, or a
 * file's text when that is blank, and builds one IniText over it. It fills a fresh record in
 * order: per-tooth sections, patient data, names, amounts, then case state and the verbal text. It
 * moves the record into the caller's only at the end. Sections needed as raw lines go through
 * AbschnittZeilen over the same text, whose header rule matches the INI reader's, so both see the
 * same sections. BrixoAntworten wraps this and returns only the verbal description, or "-".
 */
#include "engine/driver/fallakte.h"

#include <cmath>
#include <optional>

#include "engine/foundation/konstanten.h"
#include "platform/dateilesen.h"
#include "platform/initext.h"
#include "platform/kollation.h"

using plattform::IniText;

namespace {

// A flag of the document: the value's leading number is not 0; a missing key
// is false.
bool Flagge(const IniText& ini, std::string_view sektion, std::string_view schluessel) {
  // The default "0" makes a missing key false, and so does a value with no leading number, such as
  // "ja".
  return TextZuZahl(ini.Lesen(sektion, schluessel, "0")) != 0;
}

// Keys "1".."32" of a per-tooth section into the array.
void Zahnabschnitt(const IniText& ini, std::string_view sektion, std::string_view vorgabe, Tplan& plan) {
  // Slots 1 to Anzahl are written and slot 0 is left alone; each tooth whose key is missing takes
  // `vorgabe`.
  for (int k = 1; k <= Tplan::Anzahl; ++k) plan[k] = ini.Lesen(sektion, std::to_string(k), vorgabe);
}

// "Gültig" after the short date: an eight-character "dd.mm.yy" becomes
// "mm/yy".
std::string GueltigKurz(std::string_view datum) {
  std::string kurz = DatumKurz(datum);
  // Any result that is not exactly eight characters, a blank one included, passes through
  // unchanged.
  if (kurz.size() == 8) kurz = AllesErsetzen(kurz.substr(3), ".", "/");
  return kurz;
}

void PatientLesen(const IniText& ini, Tfalldaten& f) {
  constexpr std::string_view p = "Patient";
  f.vorname = ini.Lesen(p, "Vorname");
  f.nachname = ini.Lesen(p, "Nachname");
  f.geburtsdatum = DatumKurz(ini.Lesen(p, "Geburtsdatum"));
  f.geschlecht = ini.Lesen(p, "Geschlecht");
  f.strasse = ini.Lesen(p, "Strasse");
  f.ort = ini.Lesen(p, "Ort");
  f.patnr = ini.Lesen(p, "Patientennummer");
  f.patno = f.patnr;
  f.zaprofil = ini.Lesen(p, "Profil");
  f.bemerkungen = ini.Lesen(p, "Bemerkungen");
  f.kasse = ini.Lesen(p, "Kasse");
  f.kassennr = ini.Lesen(p, "Kassennr");
  f.versnr = ini.Lesen(p, "Versichertennr");
  f.status = ini.Lesen(p, "Status");
  f.gueltig = GueltigKurz(ini.Lesen(p, "G\xFCltig"));
  f.lesedatum = DatumKurz(ini.Lesen(p, "Einlesedatum"));
  f.beh = ini.Lesen(p, "Behandler");
  f.behkzvnr = ini.Lesen(p, "BehandlerKZVnr");
  f.behname = ini.Lesen(p, "Behandlername");
  f.behbez = ini.Lesen(p, "Behandlerbezeichnung");
  f.behstrasse = ini.Lesen(p, "Behandlerstrasse");
  f.behort = ini.Lesen(p, "Behandlerort");
  f.behtelefon = ini.Lesen(p, "Behandlertelefon");
  f.behustid = ini.Lesen(p, "BehandlerUSTID");
  f.planart = ini.Lesen(p, "Planart");
  f.labor = ini.Lesen(p, "Labor");
  f.eigene_laborkosten = ini.Lesen(p, "Laborkostenvoranschlag");
  f.bonus_satz = ini.Lesen(p, "Bonus", kBonusSatzVorgabe);
  f.konspw = ini.Lesen(p, "KonsPunktwert");
  // The fallback is tested on the read value, so it applies whether the key is missing or its
  // value is blank.
  if (IstLeer(f.konspw)) f.konspw = "1,1456";
  f.goz_satz = ini.Lesen(p, "GOZ-Satz", kGozSatzVorgabe);
  f.beb_satz = ini.Lesen(p, "BEB-Satz", kBebSatzVorgabe);
  f.privat_hkp = Flagge(ini, p, "Privat");
  f.ost_abschlag = Flagge(ini, p, "Ost-Abschlag");
  f.nem = Flagge(ini, p, "NEM");
  f.reduz = Flagge(ini, p, "REDUZ");
  f.spar = Flagge(ini, p, "SPAR");
  f.em = Flagge(ini, p, "EM");
  // Read as numbers; a missing or non-numeric value gives 0.
  f.therapieok = TextZuZahl(ini.Lesen(p, "TherapieOK"));
  f.therapieuk = TextZuZahl(ini.Lesen(p, "TherapieUK"));
  // These copies give the case state the same lab, private-plan and NEM values that the patient
  // record holds.
  f.kz.eigenematlab = f.eigene_laborkosten;
  f.kz.privathkp = f.privat_hkp;
  f.kz.nem = f.nem;
}

void FallzustandLesen(const IniText& ini, std::string_view text, Fallakte& akte) {
  Tfalldaten& f = akte.falldaten;
  Tkieferzustand& kz = f.kz;

  // Any non-blank, non-comment line sets this flag, even one without "=".
  akte.reparaturpositionen = !AbschnittZeilen(text, "Reparaturpositionen").empty();
  kz.reptext = ini.Lesen("Reparaturen", "Reparaturbeschreibung");
  // The repair positions' text is kept only when a repair description exists; otherwise rephtm is
  // not assigned here.
  if (!IstLeer(kz.reptext)) kz.rephtm = AbschnittText(text, "Reparaturpositionen");
  f.ist_reparatur = Flagge(ini, "HKP-Status", "IstReparatur");

  kz.Planungsmodelle_sollweg = Flagge(ini, "HKP-Formulare", "Abwahl_7b");
  kz.Indivloeffel_sollweg = Flagge(ini, "HKP-Formulare", "Abwahl_98a");
  kz.Stuetzstiftregistrat_sollweg = Flagge(ini, "HKP-Formulare", "Abwahl_98d");
  kz.optischerabdruck = Flagge(ini, "HKP-Formulare", "3D-Abformung");
  // Both fields carry the same "3D-Abformung" flag.
  kz.digitaler_abdruck = kz.optischerabdruck;

  kz.okersatz = Flagge(ini, "Schalter", "OK-Ersatzneu");
  kz.ukersatz = Flagge(ini, "Schalter", "UK-Ersatzneu");
  kz.okdeck = Flagge(ini, "Schalter", "OK-Deckprothese");
  kz.ukdeck = Flagge(ini, "Schalter", "UK-Deckprothese");
  kz.okatro = Flagge(ini, "Schalter", "OK-Atrophiert");
  kz.ukatro = Flagge(ini, "Schalter", "UK-Atrophiert");
  kz.zweizeitig = Flagge(ini, "Schalter", "KNA-zweizeitig");
  akte.abdingung = Flagge(ini, "Schalter", "Abdingung23");

  f.zielextern = ini.Lesen("Programm", "Aufruf");
  f.pvpextern = ini.Lesen("Programm", "Aufrufer");

  // Per-tooth columns of the case state, in the document's order.
  const std::pair<std::string_view, Tplan Tkieferzustand::*> kSpalten[] = {
      {"Ausf\xFChrung", &Tkieferzustand::labor},
      {"Zahnfaktoren", &Tkieferzustand::zahnfaktoren},
      {"Aufbaufllg", &Tkieferzustand::aufbau},
      {"Teleskope", &Tkieferzustand::tele},
      {"Teilkronen", &Tkieferzustand::peka},
      {"Implantatpr\xE4paration", &Tkieferzustand::implantatpraep},
      {"Implantate", &Tkieferzustand::implantat},
      {"Implantattyp", &Tkieferzustand::impl},
      {"Implantiert", &Tkieferzustand::implantiert},
      {"Inlays", &Tkieferzustand::inlay},
      {"Karies", &Tkieferzustand::karies},
      {"R\xFC" "ckenschutzplatte", &Tkieferzustand::rsp},
      {"Gingivaformer", &Tkieferzustand::ging},
      {"Bohrersatz", &Tkieferzustand::bohr},
      {"Hautlappenplastik", &Tkieferzustand::haut},
      {"Membran", &Tkieferzustand::netz},
      {"Knochenblock", &Tkieferzustand::blok},
      {"Sinuslift-Ext", &Tkieferzustand::sile},
      {"Sinuslist-Int", &Tkieferzustand::sili},
      {"Knochensp\xE4ne", &Tkieferzustand::span},
      {"Granulat", &Tkieferzustand::gran},
      {"KnochenSchraube", &Tkieferzustand::dreh},
      {"Titangitter", &Tkieferzustand::loch},
  };
  // The member pointer picks which plan of the case state each section fills; teeth without a key
  // get a blank entry.
  for (const auto& [sektion, spalte] : kSpalten) Zahnabschnitt(ini, sektion, "", kz.*spalte);

  kz.falhtm = AbschnittText(text, "FAL");
  // Only a fixed price above 1 counts: "1,00", a missing key or a non-numeric value all give
  // false.
  kz.ExtraFAL = TextZuZahlReal(ini.Lesen("FAL", "festpreis")) > 1.0L;

  // Root-canal treatments: one per section whose tooth is given.
  kz.wbh.clear();
  // Sections WBH0 to WBH31 are probed in turn, so gaps are allowed and the list follows the
  // section number; a section without a tooth adds nothing.
  for (int i = 0; i < 32; ++i) {
    const std::string sektion = "WBH" + std::to_string(i);
    twbh w;
    w.zahn = ini.Lesen(sektion, "Zahn");
    if (IstLeer(w.zahn)) continue;
    w.kanalzahl = ini.Lesen(sektion, "Kan\xE4le");
    w.ingleklasse = ini.Lesen(sektion, "Ingleklasse");
    w.sitzungen = ini.Lesen(sektion, "Sitzungen");
    w.bemerkung = ini.Lesen(sektion, "Bemerkung");
    w.privat = Flagge(ini, sektion, "WBPrivat");
    kz.wbh.push_back(std::move(w));
  }
  kz.wbhhtm = AbschnittText(text, "WBHHTM");
}

// "teeth;count" of a subsidy or BEMA line.
void RegionUndAnzahl(std::string_view wert, std::string& region, std::string& anzahl) {
  // Without ";" the whole value is the region and the count is blank. For example, "11,12;2" gives
  // region "11,12" and count "2".
  const std::size_t strich = wert.find(';');
  region = Getrimmt(wert.substr(0, strich));
  anzahl = strich == std::string_view::npos ? std::string() : Getrimmt(wert.substr(strich + 1));
}

// The share of the subsidy amount that the bonus gives.
long double Bonusfaktor(std::int32_t bonus) {
  // Before the cutoff, bonus 20 gives 1.2. From the cutoff on, the same bonus falls to the default
  // share of 0.6.
  if (!AbOktober2020()) return 1.0L + static_cast<long double>(bonus) / 100.0L;
  switch (bonus) {
    case 1: return 0.7L;
    case 2: return 0.75L;
    case 100: return 1.0L;
    default: return 0.6L;
  }
}

void BetraegeLesen(const IniText& ini, std::string_view text, Fallakte& akte) {
  // bonus_satz must already be read by PatientLesen; a missing or non-numeric bonus reads as 0.
  const std::int32_t bonus = TextZuZahl(akte.falldaten.bonus_satz);
  for (const std::string& zeile : AbschnittZeilen(text, "Festzuschuss")) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos) continue;
    tfurz satz;
    satz.nummer = Getrimmt(std::string_view(zeile).substr(0, gleich));
    RegionUndAnzahl(std::string_view(zeile).substr(gleich + 1), satz.region, satz.anzahl);
    long double betrag = 0.0L;
    // The bonus share is cent-rounded per unit before the count multiplies it. For example, count
    // 2, unit amount 100 and bonus 1 give an amount of 200 and a bonus amount of 2 × 70.00 = 140.
    // An unknown number still adds its line, with both amounts at 0.
    if (FestzuschussBetrag(satz.nummer, betrag)) {
      const auto anzahl = static_cast<long double>(TextZuZahl(satz.anzahl));
      satz.betrag = anzahl * betrag;
      satz.bonusbetrag = anzahl * CentAufrunden(Bonusfaktor(bonus) * betrag);
    }
    akte.festzuschuesse.push_back(std::move(satz));
  }
  if (bonus == 100) akte.haertefallbetrag = ini.Lesen("Haertefall", "FZ-Betrag");

  for (const std::string& zeile : AbschnittZeilen(text, "BEMA")) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos) continue;
    tBEM satz;
    satz.nummer = Getrimmt(std::string_view(zeile).substr(0, gleich));
    RegionUndAnzahl(std::string_view(zeile).substr(gleich + 1), satz.region, satz.anzahl);
    akte.bema.push_back(std::move(satz));
  }

  constexpr std::string_view l = "Laborkostenaufteilung";
  // The two sums stay text as written, while the three cost parts are parsed into numbers.
  akte.labordaten.summe_fremd = ini.Lesen(l, "Summe_Labor_inkl_MwSt", "0,00");
  akte.labordaten.summe_praxis = ini.Lesen(l, "Summe_Zahnarzt", "0,00");
  akte.labordaten.lab_hon = TextZuZahlReal(ini.Lesen(l, "Laborkosten_inkl_MwSt", "0,00"));
  akte.labordaten.lab_mat = TextZuZahlReal(ini.Lesen(l, "MaterialkostenLabor_inkl_MwSt", "0,00"));
  akte.labordaten.lab_met = TextZuZahlReal(ini.Lesen(l, "MetallkostenLabor_inkl_MwSt", "0,00"));
}

void NamenBilden(const IniText& ini, Fallakte& akte) {
  const Tfalldaten& f = akte.falldaten;
  akte.patientenname = ini.Lesen("Patient", "Name", "Kein Name!");
  // Presence is tested separately, so a "Name" key that is present but blank is kept as read and
  // is not built from the parts.
  if (!ini.WertVorhanden("Patient", "Name")) {
    std::string anrede;
    // A value starting with "w" takes "Frau"; any value starting with neither letter gives no
    // salutation.
    if (plattform::BeginntMitOhneFall(f.geschlecht, "m")) anrede = "Herr ";
    if (plattform::BeginntMitOhneFall(f.geschlecht, "w")) anrede = "Frau ";
    const std::string geboren = IstLeer(f.geburtsdatum) ? std::string("??.??.????") : f.geburtsdatum;
    akte.patientenname = anrede + f.vorname + " " + f.nachname + " *" + geboren;
  }
  // The test looks for "W" anywhere in the value, unlike the salutation test, which looks only at
  // the first letter.
  akte.versichertenbezeichnung =
      plattform::EnthaeltOhneFall(f.geschlecht, "W") ? "Versicherungsnehmerin" : "Versicherungsnehmer";
}

// Only a regular file is read, opened without waiting: a pipe in the file's
// place counts as missing.
bool DateiLesen(std::string_view pfad, std::string& text) {
  // A blank path fails at once, without touching the file system.
  if (IstLeer(pfad)) return false;
  return plattform::RegulaereDateiLesen(std::string(pfad), text);
}

}  // namespace

// Truncation goes toward zero, so negative amounts do not round away from zero. For example,
// -1.234 × 100 + 0.51 = -122.89, which truncates to -122 and gives -1.22.
long double CentAufrunden(long double betrag) { return std::trunc(betrag * 100.0L + 0.51L) / 100.0L; }

Ttextfeld AbschnittZeilen(std::string_view ini, std::string_view sektion) {
  Ttextfeld zeilen;
  bool drin = false;
  std::size_t pos = 0;
  while (pos < ini.size()) {
    std::size_t ende = ini.find_first_of("\r\n", pos);
    if (ende == std::string_view::npos) ende = ini.size();
    const std::string_view zeile = ini.substr(pos, ende - pos);
    // CR LF skips two characters, while a lone CR or LF skips one. After the last line, pos passes
    // the end and the loop stops.
    pos = ende + (ini.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
    // A header by the INI text's own rule, so that these lines are those of
    // the section the INI reader takes: "[Verbalbeschreibung] ; x" begins
    // it, "[Patient] ; x" ends it; what follows a header's "]" is no line
    // of the section.
    if (const std::optional<std::string_view> name = plattform::IniKopf(zeile)) {
      // Each later header with the sought name turns collecting back on, so repeated sections are
      // read as one. Lines before the first header are never taken, because `drin` starts false.
      drin = plattform::GleichOhneFall(*name, sektion);
      continue;
    }
    if (!drin || IstLeer(zeile) || Getrimmt(zeile).front() == ';') continue;
    zeilen.emplace_back(zeile);
  }
  return zeilen;
}

std::string AbschnittText(std::string_view ini, std::string_view sektion) {
  std::string text;
  for (const std::string& zeile : AbschnittZeilen(ini, sektion)) text += zeile + "\r\n";
  return text;
}

bool FallDokumentLesen(std::string_view dateiname, std::string_view dokument, Fallakte& akte) {
  // A blank document: the file of that name, or failure.
  std::string text(dokument);
  // A non-blank document ignores `dateiname` entirely.
  if (IstLeer(text) && !DateiLesen(dateiname, text)) return false;

  // All reading goes into this fresh record, so a failure cannot leave a half-filled record with
  // the caller.
  Fallakte neu;
  const IniText ini(text);

  // Per-tooth lists.
  Zahnabschnitt(ini, "Befund", "", neu.befund);
  Zahnabschnitt(ini, "Regelversorgung", "", neu.regelversorgung);
  // A missing tooth gets "+" here, unlike the blank default used for findings and standard care.
  Zahnabschnitt(ini, "Therapie", "+", neu.therapie);
  // The comma text is joined from the plan's whole range as given by begin() and end().
  neu.therapietext = KommaTextVerbinden(Ttextfeld(neu.therapie.begin(), neu.therapie.end()));
  Zahnabschnitt(ini, "Gleich-Anders", "+", neu.gleichanders);
  neu.falldaten.gleichanders = KommaTextVerbinden(Ttextfeld(neu.gleichanders.begin(), neu.gleichanders.end()));

  // The order matters: NamenBilden needs the names, gender and birth date from PatientLesen, and
  // BetraegeLesen needs its bonus rate.
  PatientLesen(ini, neu.falldaten);
  NamenBilden(ini, neu);
  BetraegeLesen(ini, text, neu);
  // FallzustandLesen leaves untouched the values that PatientLesen copied into the case state.
  FallzustandLesen(ini, text, neu);
  neu.verbal = AbschnittText(text, "Verbalbeschreibung");

  akte = std::move(neu);
  return true;
}

std::string BrixoAntworten(std::string_view dokument) {
  Fallakte akte;
  // An empty file name makes a blank document fail, so it gives "-" without any file being read.
  if (!FallDokumentLesen({}, dokument, akte)) return "-";
  return akte.verbal;
}
