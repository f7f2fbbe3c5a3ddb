#include "app/uebergabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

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
  // The text as read, without its mark: a file without a mark in its
  // Windows-1252 bytes, a file with one in UTF-8 (every character kept).
  std::string text;
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string aufruf;      // Windows-1252
  std::string aufrufPfad;  // "Aufruf" as a UTF-8 path
  std::string aufrufer;    // Windows-1252
  std::vector<tUngelesenerWert> ungelesen;
  void (*schritt)() = nullptr;
};

Uebergabe& U() {
  static Uebergabe u;
  return u;
}

// The hand-over text as an INI file in the form it was read in: the first
// section of a name counts, a repeated key keeps its line and reads as its
// first value. The program's texts pass in and out in Windows-1252; a file
// with a byte-order mark is held in UTF-8, so that the keys and values the
// program does not write go back with every character they came with.
class Uebergabeinhalt {
 public:
  Uebergabeinhalt(std::string_view text, Dateikodierung kodierung)
      : utf8_(kodierung != Dateikodierung::ansi),
        text_(text),
        ini_(text, DoppelteSektion::verwerfen, DoppelterSchluessel::behalten, Zeichensatz()) {}

  bool OhneSektion() const { return ini_.Sektionen().empty(); }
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
  void Schreiben(std::string_view sektion, std::string_view schluessel, std::string_view wert) {
    ini_.Schreiben(sektion, Form(schluessel), Form(wert));
  }
  void SchluesselLoeschen(std::string_view sektion, std::string_view schluessel) {
    ini_.SchluesselLoeschen(sektion, Form(schluessel));
  }
  void SektionLoeschen(std::string_view sektion) { ini_.SektionLoeschen(sektion); }
  bool SektionVorhanden(std::string_view sektion) const { return ini_.SektionVorhanden(sektion); }
  std::string Text() const { return ini_.Text(); }

  // The lines of every section of the name as the text holds them, key and
  // value, those of the first section first; `erste` receives their number.
  std::vector<std::pair<std::string, std::string>> AlleZeilen(std::string_view sektion, std::size_t& erste) const {
    erste = ini_.SektionsZeilen(sektion).size();
    const IniText alle(text_, DoppelteSektion::zusammenfuehren, DoppelterSchluessel::behalten, Zeichensatz());
    std::vector<std::pair<std::string, std::string>> zeilen;
    for (const std::string& zeile : alle.SektionsZeilen(sektion)) {
      const std::size_t gleich = zeile.find('=');
      zeilen.emplace_back(zeile.substr(0, gleich), zeile.substr(gleich + 1));
    }
    return zeilen;
  }
  // A text as the kept text holds it, in Windows-1252.
  std::string Ansi(const std::string& getreu) const { return utf8_ ? plattform::Utf8ZuCp1252(getreu) : getreu; }
  // Appends a line in the kept text's own form, also beside a line of the
  // same key.
  void GetreuAnfuegen(std::string_view sektion, std::string_view schluessel, std::string_view wert) {
    ini_.ZeileAnfuegen(sektion, schluessel, wert);
  }

 private:
  std::string Form(std::string_view ansi) const { return utf8_ ? plattform::Cp1252ZuUtf8(ansi) : std::string(ansi); }
  plattform::Zeichensatz Zeichensatz() const {
    return utf8_ ? plattform::Zeichensatz::utf8 : plattform::Zeichensatz::cp1252;
  }

  bool utf8_;
  std::string text_;
  IniText ini_;
};

// A value the chart does not take, with its key and value as the kept text
// holds them (to give them back unchanged) and its line's place among the
// lines of its section's name.
struct Ausgelassen {
  tUngelesenerWert wert;
  std::string schluesselGetreu, wertGetreu;
  std::size_t zeile = 0;
};

// What the chart takes of [Befund] and [Therapie], and what it leaves out.
struct Aufnahme {
  Tplan befund, therapie;  // Windows-1252, by chart position
  std::vector<Ausgelassen> ausgelassen;  // by position, then without one
};

// The chart position a key names: exactly "1" to "32", else 0.
int SchluesselPosition(std::string_view schluessel) {
  for (int p = 1; p <= kPositionen; ++p)
    if (schluessel == std::to_string(p)) return p;
  return 0;
}

// True when the value comes out of a Zahnreihe as the one item it went in
// as: no comma, quote, "^" or control character splits, joins or changes it,
// so it stays at its own position and moves no other one.
bool Unverrueckbar(const std::string& wert) {
  Tplan plan, zurueck;
  plan[1] = wert;
  return ZahnreiheTeilen(ZahnreiheVerbinden(plan, '.'), zurueck) && zurueck[1] == wert && zurueck[2] == ".";
}

Aufnahme Aufnehmen(const Uebergabeinhalt& ini) {
  using Grund = tUngelesenerWert::Grund;
  Aufnahme a;
  std::array<std::array<std::string, kPositionen + 1>, 2> ersterWert;  // per section, as held
  std::array<std::array<std::size_t, kPositionen + 1>, 2> ersteZeile{};
  for (const bool befund : {true, false}) {
    const std::size_t art = befund ? 0 : 1;
    Tplan& plan = befund ? a.befund : a.therapie;
    std::array<bool, kPositionen + 1> gelesen{};
    std::size_t erste = 0;
    const auto zeilen = ini.AlleZeilen(befund ? "Befund" : "Therapie", erste);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const std::string& schluessel = zeilen[i].first;
      const std::string& wert = zeilen[i].second;
      const int position = SchluesselPosition(schluessel);
      const auto auslassen = [&](Grund grund) {
        a.ausgelassen.push_back({{grund, befund, position, ini.Ansi(schluessel), ini.Ansi(wert)}, schluessel, wert, i});
      };
      if (i >= erste) {
        // A second section of the name: never read.
        if (!IstLeer(wert)) auslassen(Grund::zweiteSektion);
      } else if (position == 0) {
        if (!IstLeer(wert)) auslassen(Grund::keinZahn);
      } else if (gelesen[static_cast<std::size_t>(position)]) {
        // Reading finds the first line of a key; a further one with the
        // same value says nothing new.
        if (!IstLeer(wert) && wert != ersterWert[art][static_cast<std::size_t>(position)])
          auslassen(Grund::weitererWert);
      } else {
        gelesen[static_cast<std::size_t>(position)] = true;
        ersterWert[art][static_cast<std::size_t>(position)] = wert;
        ersteZeile[art][static_cast<std::size_t>(position)] = i;
        if (IstLeer(wert)) continue;
        const std::string ansi = ini.Ansi(wert);
        if (Unverrueckbar(ansi)) plan[position] = ansi;
        else auslassen(Grund::zeichen);
      }
    }
  }
  // Values of the other kind: the chart would take them as the other one.
  for (const tFremdesKuerzel& k :
       ArtFremdeKuerzel(ZahnreiheVerbinden(a.befund, '.'), ZahnreiheVerbinden(a.therapie, '+'))) {
    const int p = k.position.nr;
    const std::size_t art = k.befund ? 0 : 1;
    (k.befund ? a.befund : a.therapie)[p].clear();
    a.ausgelassen.push_back({{Grund::andereArt, k.befund, p, std::to_string(p), k.kuerzel},
                             std::to_string(p),
                             ersterWert[art][static_cast<std::size_t>(p)],
                             ersteZeile[art][static_cast<std::size_t>(p)]});
  }
  std::stable_sort(a.ausgelassen.begin(), a.ausgelassen.end(), [](const Ausgelassen& x, const Ausgelassen& y) {
    const auto rang = [](const Ausgelassen& u) {
      return std::tuple(u.wert.position == 0 ? kPositionen + 1 : u.wert.position, u.wert.befund ? 0 : 1, u.zeile);
    };
    return rang(x) < rang(y);
  });
  return a;
}

// The file's text in the form it is kept in, with its encoding; false when
// the file is no hand-over text: blank, without any section, or holding a NUL
// character. A NUL is no text; a program that reads up to it sees another
// file than this one, so the file is refused whole and nothing is written back.
bool Uebergabetext(std::string_view bytes, std::string& getreu, Dateikodierung& kodierung) {
  getreu = plattform::DateitextGetreuLesen(bytes, kodierung);
  if (IstLeer(getreu) || getreu.find('\0') != std::string::npos) return false;
  return !Uebergabeinhalt(getreu, kodierung).OhneSektion();
}

std::string OhneZeichen(std::string_view text, char zeichen) {
  std::string aus;
  for (char c : text)
    if (c != zeichen) aus += c;
  return aus;
}

// Keys "1".."32" of a section from 32 entries, each without `fuell`: an
// entry that is then empty deletes its key.
void PositionenSchreiben(Uebergabeinhalt& ini, std::string_view sektion, const Tplan& eintraege, char fuell) {
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(eintraege[p], fuell);
    if (wert.empty()) ini.SchluesselLoeschen(sektion, std::to_string(p));
    else ini.Schreiben(sektion, std::to_string(p), wert);
  }
}

// [Befund] (or [Therapie]) from the chart's 32 entries, each without its
// fill; then the values the chart left out, as they came: one at a position
// whose chart entry is still what the file gave there right after that
// position's line, one without a position at the section's end, one of a
// second section of the name into `zweiteSektionen`, such a section's text.
// A value whose position the user has entered otherwise gives way.
void ZaehneSchreiben(Uebergabeinhalt& ini, bool befund, const Tplan& eintraege, const Aufnahme& aufnahme,
                     std::string& zweiteSektionen) {
  using Grund = tUngelesenerWert::Grund;
  const char* const sektion = befund ? "Befund" : "Therapie";
  const char fuell = befund ? '.' : '+';
  const Tplan& gelesen = befund ? aufnahme.befund : aufnahme.therapie;
  const auto bleibt = [&](const Ausgelassen& a) {
    const int p = a.wert.position;
    return a.wert.befund == befund && (p == 0 || OhneZeichen(eintraege[p], fuell) == OhneZeichen(gelesen[p], fuell));
  };
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(eintraege[p], fuell);
    if (!wert.empty()) ini.Schreiben(sektion, std::to_string(p), wert);
    for (const Ausgelassen& a : aufnahme.ausgelassen)
      if (a.wert.position == p && a.wert.grund != Grund::zweiteSektion && bleibt(a))
        ini.GetreuAnfuegen(sektion, a.schluesselGetreu, a.wertGetreu);
  }
  std::string zweite;
  for (const Ausgelassen& a : aufnahme.ausgelassen) {
    if (!bleibt(a)) continue;
    if (a.wert.grund == Grund::zweiteSektion) zweite += a.schluesselGetreu + "=" + a.wertGetreu + "\r\n";
    else if (a.wert.position == 0) ini.GetreuAnfuegen(sektion, a.schluesselGetreu, a.wertGetreu);
  }
  if (zweite.empty()) return;
  // Behind a first section of the name, also an empty one, so that a reader
  // still passes over these values.
  const std::string kopf = std::string("[") + sektion + "]\r\n";
  if (!ini.SektionVorhanden(sektion)) zweiteSektionen += kopf + "\r\n";
  zweiteSektionen += kopf + zweite + "\r\n";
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

QString Pfad(const std::string& pfad) { return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size()))); }

// True when a file may be put at `pfad`: the path holds no NUL (which would
// cut it short), and nothing stands there or a regular file does (a link to
// one counts as one). A device, a pipe or a folder is never replaced.
bool ErsetzbaresZiel(const std::string& pfad) {
  if (pfad.empty() || pfad.find('\0') != std::string::npos) return false;
  std::error_code fehler;
  const auto status = std::filesystem::status(pfad, fehler);
  return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

// True when "Aufruf" cannot name a file a practice program means: it holds a
// control character or DEL, a character no practice's file name holds ('"',
// '<', '>', '|', '*', '?'), a backslash or a drive letter (a Windows path,
// which here would become one odd file name beside the hand-over file), or
// it ends without a file name (in "/", "." or "..": a folder).
bool UnmoeglichesZiel(std::string_view aufruf) {
  constexpr std::string_view kVerboten = "\"<>|*?\\";
  for (const char c : aufruf) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || kVerboten.find(c) != std::string_view::npos) return true;
  }
  const auto ascii = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (aufruf.size() >= 2 && ascii(aufruf[0]) && aufruf[1] == ':') return true;
  const std::filesystem::path name = std::filesystem::path(aufruf).filename();
  return name.empty() || name == "." || name == "..";
}

// True when `pfad` is a link that leads to nothing (or round in a loop):
// writing through it would make a file wherever the link points.
bool LinkInsLeere(const std::string& pfad) {
  std::error_code fehler;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(pfad, fehler))) return false;
  return !std::filesystem::exists(std::filesystem::status(pfad, fehler));
}

// The result file that "Aufruf" names, or empty when it names none: a path
// no practice program can mean is refused, a relative path is taken from the
// hand-over file's folder, not from the folder the program happened to be
// started in. Only looks; nothing is made.
std::string AufrufZiel(const std::string& dateiname, const std::string& aufruf) {
  if (UnmoeglichesZiel(aufruf)) return {};
  const std::filesystem::path pfad(aufruf);
  const std::string ziel = pfad.is_absolute() ? aufruf : (std::filesystem::path(dateiname).parent_path() / pfad).string();
  if (LinkInsLeere(ziel)) return {};
  return ErsetzbaresZiel(ziel) ? ziel : std::string();
}

}  // namespace

bool UebergabeLesen(std::string_view text, std::string& befunde, std::string& therapien, std::string& patient) {
  // The byte-order mark selects the encoding; the text is kept in a form
  // that loses no character, the program's values are read in Windows-1252.
  // A text that is no hand-over is not kept, so that no hand-back can write
  // an empty case.
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string getreu;
  if (!Uebergabetext(text, getreu, kodierung)) return false;
  const Uebergabeinhalt ini(getreu, kodierung);

  befunde.clear();
  therapien.clear();
  U().text = std::move(getreu);
  U().kodierung = kodierung;
  // Each value the chart takes at its own position; the others left out and
  // kept to be named.
  const Aufnahme aufnahme = Aufnehmen(ini);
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

bool UebergabeSchreiben(const std::string& dateiname, tErfassung& erfassung, const Tmotor& ergebnis,
                        std::string* abgewiesen) {
  if (abgewiesen != nullptr) abgewiesen->clear();
  if (IstLeer(U().text)) return false;
  Uebergabeinhalt ini(U().text, U().kodierung);

  // Findings and therapies of the chart, sections replaced; the values the
  // chart left out go back as they came.
  const Aufnahme aufnahme = Aufnehmen(ini);
  std::string zweiteSektionen;
  ini.SektionLoeschen("Befund");
  Tplan befunde;
  BefundeJePosition(erfassung, befunde);
  ZaehneSchreiben(ini, true, befunde, aufnahme, zweiteSektionen);

  ini.SektionLoeschen("Therapie");
  Tplan therapien;
  TherapienJePosition(erfassung, therapien);
  ZaehneSchreiben(ini, false, therapien, aufnahme, zweiteSektionen);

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
  const std::string bytes = plattform::DateitextGetreuSchreiben(ini.Text() + zweiteSektionen, U().kodierung);
  if (IstLeer(U().aufruf)) return DateiAtomarSchreiben(dateiname, bytes);
  const std::string ziel = AufrufZiel(dateiname, U().aufrufPfad);
  if (ziel.empty()) {
    // A result file that cannot be: the results are kept in the hand-over
    // file, and the hand-back still fails, for the caller will not find them
    // where it looks.
    if (DateiAtomarSchreiben(dateiname, bytes) && abgewiesen != nullptr) *abgewiesen = U().aufrufPfad;
    return false;
  }
  return DateiAtomarSchreiben(ziel, bytes);
}

bool IstUebergabeText(std::string_view text) {
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string getreu;
  return Uebergabetext(text, getreu, kodierung);
}

const std::vector<tUngelesenerWert>& UebergabeUngelesen() { return U().ungelesen; }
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
  if (!ErsetzbaresZiel(pfad)) return false;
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
