#include "app/uebergabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "app/plavotabellen.h"
#include "platform/cp1252.h"
#include "platform/dateikodierung.h"
#include "platform/initext.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::Dateikodierung;
using plattform::DoppelteSektion;
using plattform::DoppelterSchluessel;
using plattform::IniText;

namespace {

constexpr int kPositionen = 32;

struct Uebergabe {
  std::string text;  // Windows-1252, without byte-order mark
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string aufruf;
  std::string aufrufPfad;  // "Aufruf" as a UTF-8 path
  std::string aufrufer;
  void (*schritt)() = nullptr;
};

Uebergabe& U() {
  static Uebergabe u;
  return u;
}

// The hand-over file's INI rules: the first section of a name counts, a
// repeated key keeps its line and reads as its first value.
IniText UebergabeIni(std::string_view text) {
  return IniText(text, DoppelteSektion::verwerfen, DoppelterSchluessel::behalten);
}

// "Aufruf" as a path. A file with a byte-order mark names it in Unicode, read
// from the file's UTF-8 form so that no character is lost. Without a mark the
// value's bytes are taken as UTF-8 when they are valid UTF-8 (what the
// demonstration program writes), else as Windows-1252.
std::string AufrufPfad(std::string_view datei, Dateikodierung kodierung, std::string_view aufruf) {
  if (kodierung != Dateikodierung::ansi)
    return UebergabeIni(plattform::DateitextAlsUtf8(datei)).Lesen("Programm", "Aufruf");
  return plattform::IstUtf8(aufruf) ? std::string(aufruf) : plattform::Cp1252ZuUtf8(aufruf);
}

std::string OhneZeichen(std::string_view text, char zeichen) {
  std::string aus;
  for (char c : text)
    if (c != zeichen) aus += c;
  return aus;
}

// Keys "1".."32" of a section from 32 entries, each without `fuell`: an
// entry that is then empty deletes its key.
void PositionenSchreiben(IniText& ini, std::string_view sektion, const Tplan& eintraege, char fuell) {
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(eintraege[p], fuell);
    if (wert.empty()) ini.SchluesselLoeschen(sektion, std::to_string(p));
    else ini.Schreiben(sektion, std::to_string(p), wert);
  }
}

std::string Patientenzeile(const IniText& ini) {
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

QString Pfad(const std::string& pfad) { return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size()))); }

}  // namespace

bool UebergabeLesen(std::string_view text, std::string& befunde, std::string& therapien, std::string& patient) {
  // The byte-order mark selects the encoding; the program works in
  // Windows-1252 and writes the file back in the encoding it came in.
  Dateikodierung kodierung = Dateikodierung::ansi;
  const std::string ansi = plattform::DateitextLesen(text, kodierung);
  if (IstLeer(ansi)) return false;
  // A text without any section is no hand-over: nothing is kept, so that no
  // hand-back can write an empty case.
  const IniText ini = UebergabeIni(ansi);
  if (ini.Sektionen().empty()) return false;

  befunde.clear();
  therapien.clear();
  U().text = ansi;
  U().kodierung = kodierung;
  Tplan befund, therapie;
  for (int p = 1; p <= kPositionen; ++p) {
    befund[p] = ini.Lesen("Befund", std::to_string(p));
    therapie[p] = ini.Lesen("Therapie", std::to_string(p));
  }
  befunde = ZahnreiheVerbinden(befund, '.');
  therapien = ZahnreiheVerbinden(therapie, '+');

  U().aufruf = ini.Lesen("Programm", "Aufruf");
  U().aufrufPfad = AufrufPfad(text, kodierung, U().aufruf);
  U().aufrufer = ini.Lesen("Programm", "Aufrufer");
  patient = Patientenzeile(ini);
  return true;
}

bool UebergabeSchreiben(const std::string& dateiname, tErfassung& erfassung, const Tmotor& ergebnis) {
  if (IstLeer(U().text)) return false;
  IniText ini = UebergabeIni(U().text);

  // Findings and therapies of the chart, sections replaced.
  ini.SektionLoeschen("Befund");
  Tplan befunde;
  BefundeJePosition(erfassung, befunde);
  PositionenSchreiben(ini, "Befund", befunde, '.');

  ini.SektionLoeschen("Therapie");
  Tplan therapien;
  TherapienJePosition(erfassung, therapien);
  PositionenSchreiben(ini, "Therapie", therapien, '+');

  // Standard care: keys other than "1".."32" of the input stay.
  Tplan regel;
  ZahnreiheTeilen(ergebnis.zeigeplan, regel);
  PositionenSchreiben(ini, "Regelversorgung", regel, '+');

  // BEMA: required and optional rows merged by number.
  ini.SektionLoeschen("BEMA");
  tBEMAx bema;
  BemaZeilenZusammenfassen(bema, ergebnis.BEMA_Pflicht);
  BemaZeilenZusammenfassen(bema, ergebnis.BEMA_Wahl);
  for (const auto& z : bema)
    ini.Schreiben("BEMA", z.nummer, z.zahn + ";" + z.anzahl + (IstIndikationsabhaengig(z.nummer) ? "?" : ""));

  // GOZ: without blank and hidden numbers; a later row replaces an earlier.
  ini.SektionLoeschen("GOZ");
  for (const auto& z : ergebnis.GOZ_ZE) {
    if (IstLeer(z.nummer) || IstAusgeblendeteNummer(z.nummer)) continue;
    ini.Schreiben("GOZ", z.nummer, z.zahn + ";" + z.anzahl);
  }

  // Subsidies.
  ini.SektionLoeschen("Festzuschuss");
  for (const auto& z : ergebnis.FEZ)
    ini.Schreiben("Festzuschuss", z.nummer, z.zahn + ";" + z.anzahl + (IstIndikationsabhaengig(z.nummer) ? "?" : ""));

  // Same kind / different kind per position.
  ini.SektionLoeschen("Gleich-Anders");
  Tplan art;
  ZahnreiheTeilen(ergebnis.artdesze, art);
  PositionenSchreiben(ini, "Gleich-Anders", art, '+');

  // Saved to the caller's result file, or over the hand-over file.
  const std::string ziel = IstLeer(U().aufruf) ? dateiname : U().aufrufPfad;
  return DateiAtomarSchreiben(ziel, plattform::DateitextSchreiben(ini.Text(), U().kodierung));
}

bool IstUebergabeText(std::string_view text) {
  return !UebergabeIni(plattform::DateitextLesen(text)).Sektionen().empty();
}

const std::string& UebergabeText() { return U().text; }
plattform::Dateikodierung UebergabeKodierung() { return U().kodierung; }
const std::string& UebergabeAufruf() { return U().aufruf; }
const std::string& UebergabeAufrufer() { return U().aufrufer; }

void UebergabeZuruecksetzen() {
  auto* schritt = U().schritt;
  U() = Uebergabe{};
  U().schritt = schritt;
}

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

bool UebergabeDateiLesen(const std::string& pfad, std::string& text) {
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) return false;
  text.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  return !datei.bad();
}

bool DateiAtomarSchreiben(const std::string& pfad, std::string_view bytes) {
  if (pfad.empty()) return false;
  const QString ziel = Pfad(pfad);
  if (!QDir().mkpath(QFileInfo(ziel).absolutePath())) return false;
  QSaveFile datei(ziel);
  if (!datei.open(QIODevice::WriteOnly)) return false;
  // In blocks, so that a writer stopped half-way leaves only its temporary
  // file behind.
  constexpr std::size_t kBlock = 64 * 1024;
  std::size_t pos = 0;
  do {
    const std::size_t laenge = std::min(kBlock, bytes.size() - pos);
    if (datei.write(bytes.data() + pos, static_cast<qint64>(laenge)) != static_cast<qint64>(laenge)) {
      datei.cancelWriting();
      return false;
    }
    pos += laenge;
    if (U().schritt != nullptr) U().schritt();
  } while (pos < bytes.size());
  return datei.commit();
}

void SchreibSchrittSetzen(void (*schritt)()) { U().schritt = schritt; }
