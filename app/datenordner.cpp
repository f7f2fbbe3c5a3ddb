#include "app/datenordner.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/foundation/textwerkzeuge.h"
#include "platform/hostordner.h"
#include "platform/initext.h"
#include "platform/ordner.h"

namespace {

// The program's own file name with its extension replaced by ".txt".
std::string EigeneMarkerDatei() {
  std::error_code fehler;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", fehler);
  if (fehler) return {};
  return exe.filename().replace_extension(".txt").string();
}

bool BeimHost(std::string_view name) {
  if (name.empty()) return false;
  const std::string pfad = plattform::DateiBeimHost(name);
  std::error_code fehler;
  return !pfad.empty() && std::filesystem::is_regular_file(pfad, fehler);
}

}  // namespace

Installation InstallationSuchen() {
  Installation gefunden;
  for (const std::string& ordner : plattform::KonfigurationsOrdner()) {
    const std::string pfad = PfadMitTrenner(ordner) + "Orvan/Plavo.conf";
    gefunden.gesucht.push_back(pfad);
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) continue;
    const std::string text{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    // The value is a path: kept as the file system's bytes.
    std::string wert = Getrimmt(plattform::IniText(text).Lesen("General", "Verzeichnis"));
    if (IstLeer(wert)) continue;
    gefunden.ordner = std::move(wert);
    gefunden.datei = pfad;
    break;
  }
  return gefunden;
}

std::string InstallationsOrdner() { return InstallationSuchen().ordner; }

std::string DatenOrdner() {
  // A marker file beside the program makes its folder the data folder.
  if (BeimHost(EigeneMarkerDatei()) || BeimHost("Plavo3.txt") || BeimHost("Plavo.txt")) return plattform::HostOrdner();

  // Else the installation folder, when it holds the pictures.
  const std::string ordner = InstallationsOrdner();
  if (IstLeer(ordner)) return {};
  const std::string bild = plattform::DateiSuchenOhneFall(ordner, "Daten/DTX/OZE.jpg");
  std::error_code fehler;
  if (bild.empty() || !std::filesystem::is_regular_file(bild, fehler)) return {};
  return ordner;
}
