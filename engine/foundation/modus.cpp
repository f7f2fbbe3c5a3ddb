#include "engine/foundation/modus.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/typen.h"
#include "platform/dateilesen.h"
#include "platform/hostordner.h"
#include "platform/initext.h"
#include "platform/kollation.h"
#include "platform/uhr.h"

namespace {

bool IstDatei(const std::string& pfad) {
  std::error_code fehler;
  return !pfad.empty() && std::filesystem::is_regular_file(pfad, fehler);
}

bool IstOrdner(const std::string& pfad) {
  std::error_code fehler;
  return !pfad.empty() && std::filesystem::is_directory(pfad, fehler);
}

// In the rest of the path every doubled separator becomes single, one pass
// from left to right (non-overlapping, so three become two).
std::string DoppelteTrennerBereinigen(std::string_view pfad, char trenner) {
  const char doppelt[] = {trenner, trenner};
  const std::string_view paar(doppelt, 2);
  std::string aus;
  std::size_t pos = 0;
  if (pfad.substr(0, 2) == paar) {
    aus.append(paar);
    pos = 2;
  }
  while (pos < pfad.size()) {
    if (pfad.substr(pos, 2) == paar) {
      aus += trenner;
      pos += 2;
    } else {
      aus += pfad[pos];
      ++pos;
    }
  }
  return aus;
}

// A point value the fee amounts can be computed with: finite and from 0.01 to
// 100 euros a point. Anything above would turn every prosthetic fee into an
// absurd amount without a word.
bool PunktwertBrauchbar(long double wert) { return std::isfinite(wert) && wert >= 0.01L && wert <= 100.0L; }

}  // namespace

bool IstOrvanModus() { return plattform::GleichOhneFall(ModusLesen(), "ORVAN"); }
bool IstNichtOrvanModus() { return !IstOrvanModus(); }

bool IstOrvanBasis(std::string_view basis) { return plattform::GleichOhneFall(basis, "kzv"); }

bool BeraterVor2008() {
  return plattform::GleichOhneFall(ModusLesen(), "BERATER") && plattform::Heute() < plattform::Datum{2008, 1, 1};
}
bool NichtBeraterVor2008() { return !BeraterVor2008(); }

bool Vor16Juli2010() { return plattform::Heute() < plattform::Datum{2010, 7, 16}; }

bool ImmerFalsch() { return false; }

bool NeueGozNummern() { return Motorzustand().neueGozNummern; }

void NeueGozNummernSetzen() {
  Motorzustand().neueGozNummern = true;
  BeiGoz2012Setzen(true);
}

long double AufCentAbschneiden(long double wert) { return std::trunc(wert * 100.0L) * 0.01L; }

long double PunktwertZE() {
  // No point-value file beside the host program: the value of the period.
  const std::string datei = plattform::DateiBeimHost("punktwerte.ini");
  if (!IstDatei(datei)) return PunktwertZENachDatum();

  // The file counts only while the marker "zerechnung.j" is in the profile
  // folder.
  if (!IstDatei(plattform::DateiBeimHost("Daten/PRO/zerechnung.j"))) return PunktwertZENachDatum();

  // Key "ZE" of section "Punktwerte"; missing, malformed, not finite, below
  // 0.01 or above 100 euros a point falls back to the value of the period.
  // The file is opened without waiting and read only while it is a regular
  // file: a pipe put in its place counts as missing. A regular file that does
  // not open or fails while it is read gives one error naming the file.
  // Only the first kPunktwertdateiHoechstens bytes and one more are read: a
  // file longer than that is no point-value file and counts as malformed.
  std::string inhalt;
  if (!plattform::RegulaereDateiLesen(datei, inhalt, kPunktwertdateiHoechstens + 1)) {
    if (!IstDatei(datei)) return PunktwertZENachDatum();
    throw std::runtime_error("Datei kann nicht gelesen werden: " + datei);
  }
  if (inhalt.size() > kPunktwertdateiHoechstens) return PunktwertZENachDatum();
  const plattform::IniText ini(inhalt);
  const long double wert = TextZuZahlReal(ini.Lesen("Punktwerte", "ZE"));
  if (!PunktwertBrauchbar(wert)) return PunktwertZENachDatum();
  return wert;
}

long double PunktwertZEDerAnfrage() {
  TAnfragewerte& anfrage = Motorzustand().anfrage;
  if (!anfrage.anfrageLaeuft) return PunktwertZE();
  if (!anfrage.punktwert) anfrage.punktwert = PunktwertZE();
  return *anfrage.punktwert;
}

TJeAnfrage::TJeAnfrage() {
  Motorzustand().anfrage = {};
  Motorzustand().anfrage.anfrageLaeuft = true;
}

TJeAnfrage::~TJeAnfrage() { Motorzustand().anfrage = {}; }

std::string ProfilOrdner() {
  const std::string gefunden = plattform::DateiBeimHost("Daten/PRO");
  if (IstOrdner(gefunden)) return gefunden + "/";
  return plattform::HostOrdner() + "Daten/PRO/";
}

std::string ProfilDatei(std::string_view name) {
  const std::string ordner = ProfilOrdner();
  const std::string gefunden = plattform::DateiSuchenOhneFall(ordner, name);
  return BackslashesBereinigen(gefunden.empty() ? ordner + std::string(name) : gefunden);
}

std::string BackslashesBereinigen(std::string_view pfad) {
  return DoppelteTrennerBereinigen(DoppelteTrennerBereinigen(pfad, '\\'), '/');
}
