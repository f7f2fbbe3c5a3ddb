// The hand-back edits the practice's file instead of writing it anew: the
// kept text is split into lines (each with its own line break), each line is
// classified by the rules of reading (header, key line, anything else, and
// the section it stands in), and the writer only replaces, removes or adds
// lines; Zeilentext::Text then puts every untouched line out with its own
// bytes. Reading and writing share that classification, so the line the
// writer rewrites is the very line whose value reading took.
#include "app/uebergabe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/aufrufziel.h"
#include "app/plavotabellen.h"
#include "app/schreiben/schreiben.h"
#include "app/uebergabedatei.h"
#include "app/zahnaufnahme.h"
#include "app/zeilentext.h"
#include "platform/cp1252.h"
#include "platform/dateikodierung.h"
#include "platform/dateilesen.h"
#include "platform/initext.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::Dateikodierung;
using plattform::DoppelteSektion;
using plattform::DoppelterSchluessel;
using plattform::IniText;

namespace {

constexpr int kPositionen = kUebergabePositionen;
constexpr std::size_t kKeine = kKeineZeile;

struct Uebergabe {
  // The text as read, without its mark: a file without a mark in its
  // Windows-1252 bytes, a file with one in UTF-8 (DateitextGetreuLesen:
  // every byte kept, a UTF-16 file's lone surrogates too).
  std::string text;
  // The bytes the hand-over file holds as far as this program knows: as
  // read, or as last written here.
  std::string stand;
  Dateikodierung kodierung = Dateikodierung::ansi;
  // The odd last byte of a UTF-16 file, which the text cannot hold: it goes
  // back as the file's last byte.
  std::string ungeradesEnde;
  std::string aufruf;      // Windows-1252
  std::string aufrufPfad;  // "Aufruf" as a UTF-8 path
  std::string aufrufer;    // Windows-1252
  std::vector<tUngelesenerWert> ungelesen;
};

Uebergabe& U() {
  static Uebergabe u;
  return u;
}

// The practice's sections the program only reads ([Programm], [Patient]) as
// an INI file: the first section of a name counts, a repeated key reads as
// its first value. Values come out in Windows-1252.
class Uebergabeinhalt {
 public:
  Uebergabeinhalt(std::string_view text, Dateikodierung kodierung)
      : utf8_(kodierung != Dateikodierung::ansi),
        ini_(text, DoppelteSektion::verwerfen, DoppelterSchluessel::behalten,
             utf8_ ? plattform::Zeichensatz::utf8 : plattform::Zeichensatz::cp1252) {}

  // The value in Windows-1252 (characters the code page lacks as "?").
  std::string Lesen(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe = {}) const {
    const std::string wert = ini_.Lesen(sektion, schluessel, vorgabe);
    return utf8_ ? plattform::Utf8ZuCp1252(wert) : wert;
  }
  // The value as a UTF-8 path: a file with a mark names it in Unicode. Without
  // a mark the value's bytes are taken as UTF-8 when they are valid UTF-8
  // (what the demonstration program writes), else as Windows-1252.
  std::string PfadLesen(std::string_view sektion, std::string_view schluessel) const {
    const std::string wert = ini_.Lesen(sektion, schluessel);
    return utf8_ || plattform::IstUtf8(wert) ? wert : plattform::Cp1252ZuUtf8(wert);
  }

 private:
  bool utf8_;
  IniText ini_;
};


std::string OhneZeichen(std::string_view text, char zeichen) {
  std::string aus;
  for (char c : text)
    if (c != zeichen) aus += c;
  return aus;
}

// [Befund] (or [Therapie]): the first line of key p of the first section
// takes the chart's code where it differs from what reading made of it; a
// code where the section has no key p is added after its last key line (or
// in a new section at the end). Every other line stays.
void ZaehneSchreiben(Zeilentext& zt, bool befund, const Tplan& eintraege, const Aufnahme& aufnahme) {
  const std::size_t art = befund ? 0 : 1;
  const char* const name = befund ? "Befund" : "Therapie";
  const char fuell = befund ? '.' : '+';
  std::string neu;
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(eintraege[p], fuell);
    const std::size_t zeile = aufnahme.ersteZeile[art][static_cast<std::size_t>(p)];
    if (zeile != kKeine) {
      if (wert != aufnahme.gelesen[art][static_cast<std::size_t>(p)]) zt.WertErsetzen(zeile, wert);
    } else if (!wert.empty()) {
      neu += zt.Eintragszeile(std::to_string(p), wert);
    }
  }
  if (neu.empty()) return;
  const int s = zt.Erste(name);
  if (s >= 0) zt.Danach(zt.Ende(zt.Sektionen()[static_cast<std::size_t>(s)]), neu);
  else zt.Anhaengen(std::string("[") + name + "]" + zt.Umbruch() + neu + zt.Umbruch());
}

// [Regelversorgung]: keys "1".."32" from the 32 entries (each without "+");
// an empty entry takes every line of its key out of the first section, a
// filled one sets its first line (further lines of the key go). Other keys
// stay.
void RegelversorgungSchreiben(Zeilentext& zt, const Tplan& eintraege) {
  const char* const name = "Regelversorgung";
  const int s = zt.Erste(name);
  std::array<bool, kPositionen + 1> gesetzt{};
  if (s >= 0) {
    const Sektion& sektion = zt.Sektionen()[static_cast<std::size_t>(s)];
    for (std::size_t i = sektion.kopf + 1; i < sektion.ende; ++i) {
      const Zeile& z = zt.Zeilen()[i];
      const int p = z.art == Zeile::Art::eintrag ? SchluesselPosition(z.name) : 0;
      if (p == 0) continue;
      const std::string wert = OhneZeichen(eintraege[p], '+');
      if (wert.empty() || gesetzt[static_cast<std::size_t>(p)]) {
        zt.Entfernen(i);
      } else {
        gesetzt[static_cast<std::size_t>(p)] = true;
        if (zt.Ansi(Zeilentext::Wert(z)) != wert) zt.WertErsetzen(i, wert);
      }
    }
  }
  std::string neu;
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(eintraege[p], '+');
    if (!wert.empty() && !gesetzt[static_cast<std::size_t>(p)]) neu += zt.Eintragszeile(std::to_string(p), wert);
  }
  if (neu.empty()) return;
  if (s >= 0) zt.Danach(zt.Ende(zt.Sektionen()[static_cast<std::size_t>(s)]), neu);
  else zt.Anhaengen(std::string("[") + name + "]" + zt.Umbruch() + neu + zt.Umbruch());
}

// Keys and values of a section, a later key (without regard to case)
// replacing an earlier one's value in its place.
class Schluesselliste {
 public:
  void Setzen(const std::string& schluessel, const std::string& wert) {
    for (auto& [s, w] : zeilen_)
      if (plattform::GleichOhneFall(s, schluessel)) {
        w = wert;
        return;
      }
    zeilen_.emplace_back(schluessel, wert);
  }
  const std::vector<std::pair<std::string, std::string>>& Zeilen() const { return zeilen_; }

 private:
  std::vector<std::pair<std::string, std::string>> zeilen_;
};

// A section the program owns whole: the key lines of its first section go,
// the new ones stand where the first of them stood (or after its header); a
// section without new keys loses its header as well, unless text that no
// reader takes follows the header's "]" ("[BEMA] 01=x", named at reading).
// Comments and empty lines in it stay. A section the text lacks is added at
// the end when it has keys.
void SektionSchreiben(Zeilentext& zt, const char* name, const Schluesselliste& liste) {
  std::string neu;
  for (const auto& [schluessel, wert] : liste.Zeilen()) neu += zt.Eintragszeile(schluessel, wert);
  const int s = zt.Erste(name);
  if (s < 0) {
    if (!neu.empty()) zt.Anhaengen(std::string("[") + name + "]" + zt.Umbruch() + neu + zt.Umbruch());
    return;
  }
  const Sektion& sektion = zt.Sektionen()[static_cast<std::size_t>(s)];
  std::size_t erste = kKeine;
  for (std::size_t i = sektion.kopf + 1; i < sektion.ende; ++i) {
    if (zt.Zeilen()[i].art != Zeile::Art::eintrag) continue;
    if (erste == kKeine) erste = i;
    zt.Entfernen(i);
  }
  if (neu.empty()) {
    if (zt.Zeilen()[sektion.kopf].rest.empty()) zt.Entfernen(sektion.kopf);
  } else if (erste != kKeine) zt.Ersetzen(erste, neu);
  else zt.Danach(sektion.kopf, neu);
}

std::string Patientenzeile(const Uebergabeinhalt& ini) {
  const std::string name = ini.Lesen("Patient", "Name");
  if (!IstLeer(name)) return name;
  const std::string vorname = ini.Lesen("Patient", "Vorname");
  const std::string nachname = ini.Lesen("Patient", "Nachname");
  std::string geburt = ini.Lesen("Patient", "Geburtsdatum");
  const std::string geschlecht = ini.Lesen("Patient", "Geschlecht");
  if (IstLeer(vorname) && IstLeer(nachname) && IstLeer(geburt) && IstLeer(geschlecht)) return {};
  const std::string nummer = ini.Lesen("Patient", "Patientennummer", "??");
  std::string anrede;
  if (BeginntMitOhneFall(geschlecht, "m")) anrede = "Herr";
  else if (BeginntMitOhneFall(geschlecht, "w")) anrede = "Frau";
  if (IstLeer(geburt)) geburt = "??.??.????";
  std::string zeile = anrede + " " + vorname + " " + nachname + " *" + geburt + " (" + nummer + ")";
  const std::size_t erstes = zeile.find_first_not_of(' ');
  return erstes == std::string::npos ? std::string() : zeile.substr(erstes);
}

}  // namespace

bool UebergabeLesen(std::string_view text, std::string& befunde, std::string& therapien, std::string& patient) {
  // The byte-order mark selects the encoding; the text is kept in a form
  // that loses no character, the program's values are read in Windows-1252.
  // A text that is no hand-over is not kept, so that no hand-back can write
  // an empty case.
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string getreu;
  if (!UebergabetextNehmen(text, getreu, kodierung)) return false;
  const Uebergabeinhalt ini(Zeilentext(getreu, kodierung != Dateikodierung::ansi).GelesenerText(), kodierung);

  befunde.clear();
  therapien.clear();
  U().text = std::move(getreu);
  U().stand = std::string(text);
  U().kodierung = kodierung;
  U().ungeradesEnde = plattform::DateitextUngeradesEnde(text);
  // Each value the chart takes at its own position; the others left out and
  // kept to be named.
  const Aufnahme aufnahme = Aufnehmen(Zeilentext(U().text, kodierung != Dateikodierung::ansi));
  befunde = ZahnreiheVerbinden(aufnahme.befund, '.');
  therapien = ZahnreiheVerbinden(aufnahme.therapie, '+');
  U().ungelesen.clear();
  for (const Ausgelassen& a : aufnahme.ausgelassen) U().ungelesen.push_back(a.wert);

  U().aufruf = ini.Lesen("Programm", "Aufruf");
  U().aufrufPfad = ini.PfadLesen("Programm", "Aufruf");
  U().aufrufer = ini.Lesen("Programm", "Aufrufer");
  patient = Patientenzeile(ini);
  return true;
}

std::string UebergabeErgebnisdatei(const std::string& dateiname, std::string_view text) {
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string getreu;
  if (!UebergabetextNehmen(text, getreu, kodierung)) return {};
  const Uebergabeinhalt ini(Zeilentext(getreu, kodierung != Dateikodierung::ansi).GelesenerText(), kodierung);
  if (IstLeer(ini.Lesen("Programm", "Aufruf"))) return {};
  return AufrufZiel(dateiname, ini.PfadLesen("Programm", "Aufruf"));
}

bool UebergabeSchreiben(const std::string& dateiname, tErfassung& erfassung, const Tmotor& ergebnis,
                        tRueckgabeFehler* fehler) {
  tRueckgabeFehler f;
  const auto ende = [&](tRueckgabeFehler::Art art, std::string datei, std::string ursache = {}) {
    f.art = art;
    f.datei = std::move(datei);
    f.ursache = std::move(ursache);
    if (fehler != nullptr) *fehler = f;
    return art == tRueckgabeFehler::Art::keiner;
  };
  if (IstLeer(U().text)) return ende(tRueckgabeFehler::Art::nichtsGelesen, dateiname);
  Zeilentext zt(U().text, U().kodierung != Dateikodierung::ansi);

  // Findings and therapies of the chart, where they differ from the file.
  const Aufnahme aufnahme = Aufnehmen(zt);
  Tplan befunde;
  BefundeJePosition(erfassung, befunde);
  ZaehneSchreiben(zt, true, befunde, aufnahme);
  Tplan therapien;
  TherapienJePosition(erfassung, therapien);
  ZaehneSchreiben(zt, false, therapien, aufnahme);

  // Standard care: keys other than "1".."32" of the input stay.
  Tplan regel;
  ZahnreiheTeilen(ergebnis.zeigeplan, regel);
  RegelversorgungSchreiben(zt, regel);

  // BEMA: required and optional rows merged by number.
  tBEMAx bema;
  BemaZeilenZusammenfassen(bema, ergebnis.BEMA_Pflicht);
  BemaZeilenZusammenfassen(bema, ergebnis.BEMA_Wahl);
  Schluesselliste liste;
  for (const auto& z : bema)
    liste.Setzen(z.nummer, z.zahn + ";" + z.anzahl + (IstIndikationsabhaengig(z.nummer) ? "?" : ""));
  SektionSchreiben(zt, "BEMA", liste);

  // GOZ: without blank and hidden numbers; a later row replaces an earlier.
  liste = {};
  for (const auto& z : ergebnis.GOZ_ZE) {
    if (IstLeer(z.nummer) || IstAusgeblendeteNummer(z.nummer)) continue;
    liste.Setzen(z.nummer, z.zahn + ";" + z.anzahl);
  }
  SektionSchreiben(zt, "GOZ", liste);

  // Subsidies.
  liste = {};
  for (const auto& z : ergebnis.FEZ)
    liste.Setzen(z.nummer, z.zahn + ";" + z.anzahl + (IstIndikationsabhaengig(z.nummer) ? "?" : ""));
  SektionSchreiben(zt, "Festzuschuss", liste);

  // Same kind / different kind per position.
  liste = {};
  Tplan art;
  ZahnreiheTeilen(ergebnis.artdesze, art);
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(art[p], '+');
    if (!wert.empty()) liste.Setzen(std::to_string(p), wert);
  }
  SektionSchreiben(zt, "Gleich-Anders", liste);

  const std::string bytes = plattform::DateitextGetreuSchreiben(zt.Text(), U().kodierung) + U().ungeradesEnde;

  // The hand-over file must still be the one the chart was filled from:
  // another patient's file written there meanwhile is not overwritten.
  // Something other than a file put in its place (a pipe, a device) is
  // refused as such, without waiting for it; a folder or a missing file is
  // a file removed.
  std::string jetzt;
  if (!UebergabeDateiLesen(dateiname, jetzt)) {
    if (KeineGewoehnlicheDatei(dateiname))
      return ende(tRueckgabeFehler::Art::nichtGespeichert, dateiname, "ist keine gewöhnliche Datei");
    return ende(tRueckgabeFehler::Art::geaendert, dateiname);
  }
  if (jetzt != U().stand) return ende(tRueckgabeFehler::Art::geaendert, dateiname);

  // Saved to the caller's result file, or over the hand-over file.
  std::string ursache;
  const auto ueberUebergabedatei = [&] {
    if (!DateiAtomarSchreiben(dateiname, bytes, &ursache)) return false;
    U().stand = bytes;
    return true;
  };
  if (IstLeer(U().aufruf)) {
    if (!ueberUebergabedatei()) return ende(tRueckgabeFehler::Art::nichtGespeichert, dateiname, ursache);
    return ende(tRueckgabeFehler::Art::keiner, {});
  }
  const std::string ziel = AufrufZiel(dateiname, U().aufrufPfad);
  if (ziel.empty()) {
    // A result file that cannot be: the results are kept in the hand-over
    // file, and the hand-back still fails, for the caller will not find them
    // where it looks.
    if (!ueberUebergabedatei()) return ende(tRueckgabeFehler::Art::nichtGespeichert, dateiname, ursache);
    return ende(tRueckgabeFehler::Art::zielAbgewiesen, U().aufrufPfad);
  }
  if (!DateiAtomarSchreiben(ziel, bytes, &ursache))
    return ende(tRueckgabeFehler::Art::nichtGespeichert, ziel, ursache);
  return ende(tRueckgabeFehler::Art::keiner, {});
}

std::vector<tZahnAbweichung> UebergabeAbweichungen(const tErfassung& erfassung) {
  std::vector<tZahnAbweichung> abweichungen;
  if (IstLeer(U().text)) return abweichungen;
  const Zeilentext zt(U().text, U().kodierung != Dateikodierung::ansi);
  const Aufnahme aufnahme = Aufnehmen(zt);
  tErfassung kopie = erfassung;
  Tplan befunde, therapien;
  BefundeJePosition(kopie, befunde);
  TherapienJePosition(kopie, therapien);
  for (int p = 1; p <= kPositionen; ++p) {
    const auto i = static_cast<std::size_t>(p);
    for (const bool befund : {true, false}) {
      const std::size_t art = befund ? 0 : 1;
      const std::string& datei = aufnahme.gelesen[art][i];
      if (!aufnahme.genommen[art][i] || datei.empty()) continue;
      const std::string schema = OhneZeichen((befund ? befunde : therapien)[p], befund ? '.' : '+');
      if (schema != datei) abweichungen.push_back({befund, p, datei, schema});
    }
  }
  return abweichungen;
}

const std::vector<tUngelesenerWert>& UebergabeUngelesen() { return U().ungelesen; }
const std::string& UebergabeText() { return U().text; }
plattform::Dateikodierung UebergabeKodierung() { return U().kodierung; }
const std::string& UebergabeAufruf() { return U().aufruf; }
const std::string& UebergabeAufrufer() { return U().aufrufer; }

void UebergabeZuruecksetzen() { U() = Uebergabe{}; }

bool BemaNummerSuchen(const tBEMAx& liste, std::string_view nummer, std::size_t& index) {
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (plattform::GleichOhneFall(liste[i].nummer, nummer)) {
      index = i;
      return true;
    }
  }
  return false;
}

void BemaZeileZusammenfuehren(tBEMAx& liste, std::size_t index, std::string_view zahn, std::string_view anzahl) {
  if (index >= liste.size()) return;
  tBEMx& z = liste[index];
  z.zahn = ZahnlisteNormieren(z.zahn + "," + std::string(zahn));
  const std::int64_t summe = static_cast<std::int64_t>(TextZuZahl(z.anzahl)) + TextZuZahl(anzahl);
  z.anzahl = std::to_string(std::clamp<std::int64_t>(summe, INT32_MIN, INT32_MAX));
}

void BemaZeilenZusammenfassen(tBEMAx& zusammen, const tBEMAx& zeilen) {
  for (const auto& z : zeilen) {
    std::size_t index = 0;
    if (BemaNummerSuchen(zusammen, z.nummer, index)) BemaZeileZusammenfuehren(zusammen, index, z.zahn, z.anzahl);
    else zusammen.push_back(z);
  }
}

