/*
 * Builds the hand-over paths from one per-user folder, "Orvan/" below the user's data folder.
 * Every path getter calls UebergabeOrdner again, so the folder is checked, and created private
 * when missing, on each call rather than once at start-up. UebergabeOrdnerFehler repeats the same
 * creation only to name a cause when UebergabeOrdner came back empty.
 */
#include "anbindung/uebergabeordner.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "anbindung/privatdatei.h"
#include "app/schreiben/schreiben.h"
#include "app/uebergabe.h"
#include "platform/ordner.h"

namespace {

// The user's data folder, made for the user alone when missing.
std::string DatenOrdner() {
  // The umask stays 077 while the data folder is looked up, so a folder made during that lookup
  // gets no group or other rights.
  const NurFuerDenBenutzer privat;
  return plattform::SpezialOrdner(plattform::kCsidlLokaleAnwendungsdaten, true);
}

}  // namespace

std::string UebergabeOrdner() {
  const std::string basis = DatenOrdner();
  if (basis.empty()) return {};
  const std::string ordner = basis + "/Orvan/";
  if (!PrivatenOrdnerAnlegen(basis + "/Orvan")) return {};
  return ordner;
}

std::string UebergabeOrdnerFehler() {
  const std::string basis = DatenOrdner();
  if (basis.empty()) return "Kein Übergabeordner: der Datenordner des Benutzers ist unbekannt (kein Home-Ordner)";
  const std::filesystem::path ordner = std::filesystem::path(basis) / "Orvan";
  if (PrivatenOrdnerAnlegen(ordner.string())) return {};
  // Tried again for the system's reason.
  std::error_code fehler;
  {
    const NurFuerDenBenutzer privat;
    std::filesystem::create_directories(ordner, fehler);
  }
  // The nearest part of the path that is there, when it is no folder; else
  // the system's reason.
  std::filesystem::path da = ordner;
  std::error_code egal;
  // Walks up to the nearest part that exists, stopping at the root. Example: if "/h/.local/share"
  // is a plain file, da stops there and the cause names it as no folder.
  while (!da.empty() && !std::filesystem::exists(std::filesystem::status(da, egal)) && da != da.root_path())
    da = da.parent_path();
  std::string ursache;
  if (!std::filesystem::is_directory(std::filesystem::status(da, egal)))
    ursache = "kann nicht angelegt werden: „" + da.string() + "“ ist kein Ordner";
  else if (fehler.value() == EACCES || fehler.value() == EPERM)
    ursache = "kann nicht angelegt werden: der Ordner „" + da.string() + "“ ist schreibgeschützt - Rechteproblem?";
  else
    ursache = SchreibfehlerUrsache(fehler ? fehler.value() : ENOTDIR);
  return "Kein Übergabeordner: " + ordner.string() + "/ " + ursache;
}

std::string AusDatei() {
  const std::string ordner = UebergabeOrdner();
  return ordner.empty() ? std::string() : ordner + "ANBINDUNG.AUS";
}

std::string TmpDatei() {
  const std::string ordner = UebergabeOrdner();
  return ordner.empty() ? std::string() : ordner + "ANBINDUNG.TMP";
}

std::string UebergabeDateiFuer(std::string_view gewaehlt) {
  const std::string name = std::filesystem::path(gewaehlt).filename().string();
  // "a/" gives an empty file name, and "." or ".." would name the folder itself or its parent
  // rather than a file.
  if (name.empty() || name == "." || name == "..") return {};
  const std::string ordner = UebergabeOrdner();
  return ordner.empty() ? std::string() : ordner + name;
}
