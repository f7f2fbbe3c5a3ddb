// The dated figures come from three compiled-in tables, read once on first
// use:
//   engine/konstanten/bema_punkte.csv     nummer,punkte
//   engine/konstanten/festzuschuesse.csv  nummer,P1,...,P17 (newest first)
//   engine/konstanten/punktwerte_ze.csv   vor,marker,wert (first match wins)
// Amounts are read as long double from their decimal text; a malformed line
// is a fault of the build and throws std::logic_error naming file and line.
//
// What is never cached is the date and the marker files: every lookup asks
// the clock and the host folder again, so a marker placed while the host
// program runs counts from the next calculation on.
#include "engine/foundation/konstanten.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/foundation/daten.h"
#include "engine/foundation/motorzustand.h"
#include "platform/hostordner.h"
#include "platform/kollation.h"
#include "platform/uhr.h"

namespace {

using plattform::Datum;
using plattform::GleichOhneFall;

// --- Reading the tables ---

[[noreturn]] void Datenfehler(std::string_view datei, std::size_t zeile, std::string_view was) {
  throw std::logic_error(std::string(datei) + ":" + std::to_string(zeile) + ": " + std::string(was));
}

// The lines of an embedded table below its header line, split at ",". Each
// line must have exactly `spalten` fields.
std::vector<Ttextfeld> TabelleLesen(std::string_view datei, std::size_t spalten) {
  const auto zeilen = EingebetteteDatei(datei);
  if (zeilen.empty()) Datenfehler(datei, 0, "missing table");
  std::vector<Ttextfeld> tabelle;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i].empty()) continue;
    Ttextfeld felder = TextTeilenAn(zeilen[i], ',');
    if (felder.size() != spalten) Datenfehler(datei, i + 1, "wrong number of fields");
    if (i > 0) tabelle.push_back(std::move(felder));
  }
  return tabelle;
}

// A decimal number of the tables: digits with an optional "." and fraction.
long double BetragLesen(std::string_view datei, std::size_t zeile, std::string_view text) {
  bool ziffer = false;
  int punkte = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ziffer = true;
    } else if (c == '.') {
      ++punkte;
    } else {
      Datenfehler(datei, zeile, "not a number: " + std::string(text));
    }
  }
  if (!ziffer || punkte > 1) Datenfehler(datei, zeile, "not a number: " + std::string(text));
  return TextZuZahlReal(text);
}

struct BemaEintrag {
  std::string nummer;
  std::int32_t punkte = 0;
};

const std::vector<BemaEintrag>& BemaTabelle() {
  static const std::vector<BemaEintrag> tabelle = [] {
    constexpr std::string_view datei = "engine/konstanten/bema_punkte.csv";
    std::vector<BemaEintrag> t;
    std::size_t zeile = 1;
    for (const auto& f : TabelleLesen(datei, 2)) {
      ++zeile;
      const long double punkte = BetragLesen(datei, zeile, f[1]);
      if (f[0].empty() || f[1].find('.') != std::string::npos) Datenfehler(datei, zeile, "bad line");
      t.push_back({f[0], static_cast<std::int32_t>(punkte)});
    }
    return t;
  }();
  return tabelle;
}

constexpr std::size_t kZeitraeume = 17;

struct Festzuschuesse {
  std::vector<std::string> nummern;
  // betraege[n][z]: number n, period z (0 = P1, the newest).
  std::vector<std::array<long double, kZeitraeume>> betraege;
};

const Festzuschuesse& FestzuschussTabelle() {
  static const Festzuschuesse tabelle = [] {
    constexpr std::string_view datei = "engine/konstanten/festzuschuesse.csv";
    Festzuschuesse t;
    std::size_t zeile = 1;
    for (const auto& f : TabelleLesen(datei, kZeitraeume + 1)) {
      ++zeile;
      if (f[0].empty()) Datenfehler(datei, zeile, "missing number");
      std::array<long double, kZeitraeume> b{};
      for (std::size_t z = 0; z < kZeitraeume; ++z) b[z] = BetragLesen(datei, zeile, f[z + 1]);
      t.nummern.push_back(f[0]);
      t.betraege.push_back(b);
    }
    return t;
  }();
  return tabelle;
}

struct PunktwertZeile {
  bool mitDatum = false;
  Datum vor;
  std::string marker;
  long double wert = 0.0L;
};

const std::vector<PunktwertZeile>& PunktwertTabelle() {
  static const std::vector<PunktwertZeile> tabelle = [] {
    constexpr std::string_view datei = "engine/konstanten/punktwerte_ze.csv";
    std::vector<PunktwertZeile> t;
    std::size_t zeile = 1;
    for (const auto& f : TabelleLesen(datei, 3)) {
      ++zeile;
      PunktwertZeile z;
      z.mitDatum = !f[0].empty();
      if (z.mitDatum && !plattform::DatumLesen(f[0], z.vor)) Datenfehler(datei, zeile, "bad date " + f[0]);
      z.marker = f[1];
      z.wert = BetragLesen(datei, zeile, f[2]);
      t.push_back(std::move(z));
    }
    if (t.empty() || t.back().mitDatum) Datenfehler(datei, zeile, "the last line must hold always");
    return t;
  }();
  return tabelle;
}

// The therapy code with the "S" of a superstructure taken off (see
// SKuerzelEntfernen), as a view of a literal or of `code` itself.
std::string_view OhneS(std::string_view code) {
  if (code == "SBV") return "BV";
  if (code == "SBM") return "BM";
  if (code == "SB") return "B";
  if (code == "SE") return "E";
  if (code == "SEO") return "EO";
  if (code == "SO") return "SR";
  if (code == "SKP") return "KP";
  return code;
}

// --- The period tests ---

// The marker file lies beside the host now.
bool MarkerdateiDa(std::string_view name) {
  const std::string pfad = plattform::DateiBeimHost(name);
  if (pfad.empty()) return false;
  std::error_code fehler;
  return std::filesystem::is_regular_file(pfad, fehler);
}

bool VorDatum(int jahr, int monat, int tag) { return plattform::Heute() < Datum{jahr, monat, tag}; }

// Before the date and the marker that ends the period early is absent.
bool VorDatumOhneMarker(int jahr, int monat, int tag, std::string_view marker) {
  return VorDatum(jahr, monat, tag) && !MarkerVorhanden(marker);
}

}  // namespace

// --- Tables and point value ---

bool BemaPunkte(std::string_view nummer, std::int32_t& punkte) {
  for (const auto& e : BemaTabelle()) {
    if (GleichOhneFall(e.nummer, nummer)) {
      punkte = e.punkte;
      return true;
    }
  }
  return false;
}

bool IstBemaZusatznummer(std::string_view nummer) {
  return GleichOhneFall(nummer, "24c") || GleichOhneFall(nummer, "95d") || GleichOhneFall(nummer, "24ci");
}

bool FestzuschussBetrag(std::string_view nummer, long double& betrag) {
  // The number: first match in the fixed order, without regard to case.
  const Festzuschuesse& tabelle = FestzuschussTabelle();
  std::size_t n = 0;
  while (n < tabelle.nummern.size() && !GleichOhneFall(tabelle.nummern[n], nummer)) ++n;
  if (n == tabelle.nummern.size()) return false;

  // The period: the first test that holds, oldest period first; a marker thus
  // only advances the period that contains today. None holds: P1.
  using Test = bool (*)();
  static constexpr Test kTests[kZeitraeume - 1] = {
      VorApril2014,   VorJanuar2015, VorJanuar2016, VorApril2016,  VorJanuar2017,
      VorApril2018,   VorJuli2018,   VorJanuar2019, VorJanuar2020, VorOktober2020,
      VorJanuar2021,  VorJanuar2022, VorJanuar2023, VorJanuar2024, VorJanuar2025,
      VorJanuar2026};
  std::size_t zeitraum = 0;  // P1
  for (std::size_t i = 0; i < kZeitraeume - 1; ++i) {
    if (kTests[i]()) {
      zeitraum = kZeitraeume - 1 - i;  // VorApril2014 selects P17 (index 16)
      break;
    }
  }

  betrag = tabelle.betraege[n][zeitraum];
  return true;
}

const std::vector<std::string>& FestzuschussNummern() { return FestzuschussTabelle().nummern; }

long double PunktwertZENachDatum() {
  const Datum heute = plattform::Heute();
  for (const auto& z : PunktwertTabelle()) {
    if (!z.mitDatum) return z.wert;
    if (heute < z.vor && (z.marker.empty() || !MarkerVorhanden(z.marker))) return z.wert;
  }
  return PunktwertTabelle().back().wert;
}

bool MarkerVorhanden(std::string_view name) {
  TAnfragewerte& anfrage = Motorzustand().anfrage;
  if (!anfrage.anfrageLaeuft) return MarkerdateiDa(name);
  for (const auto& [gesucht, da] : anfrage.marker) {
    if (gesucht == name) return da;
  }
  const bool da = MarkerdateiDa(name);
  anfrage.marker.emplace_back(name, da);
  return da;
}

// --- Period tests ---

bool VorJanuar2007() { return VorDatum(2007, 1, 1); }
bool VorApril2009() { return VorDatum(2009, 4, 1); }
bool VorJanuar2010() { return VorDatum(2010, 1, 1); }
bool VorJanuar2011() { return VorDatum(2011, 1, 1); }
bool VorJanuar2012() { return VorDatum(2012, 1, 1); }
bool VorApril2014() { return VorDatum(2014, 4, 1); }
bool VorJanuar2015() { return VorDatum(2015, 1, 1); }
bool VorJanuar2016() { return VorDatum(2016, 1, 1); }
bool VorApril2016() { return VorDatum(2016, 4, 1); }
bool VorJanuar2017() { return VorDatum(2017, 1, 1); }
bool VorApril2018() { return VorDatum(2018, 4, 1); }
bool VorJuli2018() { return VorDatum(2018, 7, 1); }
bool VorJanuar2019() { return VorDatum(2019, 1, 1); }
bool VorJanuar2020() { return VorDatum(2020, 1, 1); }
bool VorOktober2020() { return VorDatumOhneMarker(2020, 10, 1, "abOktober2020.txt"); }
bool AbOktober2020() { return !VorOktober2020(); }
bool VorJanuar2021() { return VorDatumOhneMarker(2021, 1, 1, "abJanuar2021.txt"); }
bool VorJanuar2022() { return VorDatumOhneMarker(2022, 1, 1, "abJanuar2022.txt"); }
bool VorJanuar2023() { return VorDatumOhneMarker(2023, 1, 1, "abJanuar2023.txt"); }
bool VorJanuar2024() { return VorDatumOhneMarker(2024, 1, 1, "abJanuar2024.txt"); }
bool VorJanuar2025() { return VorDatumOhneMarker(2025, 1, 1, "abJanuar2025.txt"); }
bool VorJanuar2026() { return VorDatumOhneMarker(2026, 1, 1, "abJanuar2026.txt"); }

// --- Per-jaw and per-tooth list operations ---

Position PositionSpiegeln(bool oberkiefer, Kieferposition k) { return Position(oberkiefer ? k.nr : 33 - k.nr); }

void KieferreiheTeilen(std::string_view text, bool oberkiefer, Tkiefereingabe& kiefer) {
  Zahnreiheneintraege posten;
  if (!ZahnreiheEintraegeLesen(text, posten)) return;
  for (int k = 1; k <= 16; ++k) {
    // Item i of the text is posten[i - 1].
    const int item = oberkiefer ? k : 33 - k;
    posten[static_cast<std::size_t>(item - 1)].Schreiben(kiefer[k]);
  }
}

bool KieferreiheIstLeer(const Tkiefereingabe& kiefer) {
  for (const auto& e : kiefer) {
    if (!EintragIstLeer(e)) return false;
  }
  return true;
}

bool KieferreiheEnthaelt(const Tkiefereingabe& kiefer, std::string_view text) {
  for (const auto& e : kiefer) {
    if (GleichOhneFall(e, text)) return true;
  }
  return false;
}

std::string ZahnreiheAus33Zeilen(const std::vector<std::string>& liste, char fueller) {
  if (liste.size() != 33) return {};
  std::string text;
  for (std::size_t i = 1; i <= 32; ++i) {
    if (i > 1) text += ',';
    if (IstLeer(liste[i])) {
      text += fueller;
    } else {
      text += liste[i];
    }
  }
  return text;
}

std::string SKuerzelEntfernen(std::string_view code) { return std::string(OhneS(code)); }

std::string ZahnreiheOhneS(std::string_view text) {
  // Item by item straight into the joined text; a text of fewer than 32
  // items reads as 32 blank entries.
  Zahnreiheneintraege posten;
  const bool geteilt = ZahnreiheEintraegeLesen(text, posten);
  std::string ergebnis;
  ergebnis.reserve(text.size() + 32);
  std::string puffer;
  for (std::size_t i = 0; i < posten.size(); ++i) {
    if (i > 0) ergebnis += ',';
    const std::string_view code = geteilt ? OhneS(posten[i].Ansicht(puffer)) : std::string_view();
    if (IstLeer(code)) {
      ergebnis += '+';
    } else {
      ergebnis += code;
    }
  }
  return ergebnis;
}

std::string SKuerzelSetzen(std::string_view code, std::string_view befund) {
  // Only under a superstructure ("s...") or an implant ("fi") is the S put on.
  const bool suprakonstruktion =
      (!befund.empty() && plattform::KleinZeichen(befund.front()) == 's') || GleichOhneFall(befund, "fi");
  if (!suprakonstruktion) return std::string(code);
  if (code == "E") return "SE";
  if (code == "EO") return "SEO";
  if (code == "B") return "SB";
  if (code == "BV") return "SBV";
  if (code == "BM") return "SBM";
  if (code == "SR") return "SO";
  return std::string(code);
}
