// Special folders through the XDG base-directory and user-directory rules.
// user-dirs.dirs holds lines such as  XDG_DESKTOP_DIR="$HOME/Desktop"  : a
// quoted value that is "$HOME/..." or an absolute path.
#include "platform/ordner.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/dateilesen.h"

namespace plattform {
namespace {

std::string Zuhause() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/') {
    return pw->pw_dir;
  }
  return {};
}

// An XDG base variable, or the fallback below the home folder.
std::string Basisordner(const char* variable, std::string_view unterHome) {
  if (const char* wert = std::getenv(variable); wert != nullptr && wert[0] == '/') return wert;
  const std::string home = Zuhause();
  if (home.empty()) return {};
  return home + "/" + std::string(unterHome);
}

// A user folder from user-dirs.dirs in the configuration folder.
std::optional<std::string> Benutzerordner(std::string_view schluessel) {
  const std::string konfig = Basisordner("XDG_CONFIG_HOME", ".config");
  if (konfig.empty()) return std::nullopt;
  // Only a regular file is read, opened without waiting: a pipe in its place
  // counts as missing, as does a file that cannot be read.
  std::string inhalt;
  if (!RegulaereDateiLesen(konfig + "/user-dirs.dirs", inhalt)) return std::nullopt;
  std::optional<std::string> gefunden;
  std::string_view rest = inhalt;
  while (!rest.empty()) {
    const std::size_t zeilenende = rest.find('\n');
    std::string_view z = rest.substr(0, zeilenende);
    rest = zeilenende == std::string_view::npos ? std::string_view() : rest.substr(zeilenende + 1);
    while (!z.empty() && (z.front() == ' ' || z.front() == '\t')) z.remove_prefix(1);
    if (!z.starts_with(schluessel)) continue;
    z.remove_prefix(schluessel.size());
    if (!z.starts_with("=\"")) continue;
    z.remove_prefix(2);
    const std::size_t ende = z.find('"');
    if (ende == std::string_view::npos) continue;
    z = z.substr(0, ende);
    if (z.starts_with("$HOME")) {
      const std::string home = Zuhause();
      if (home.empty()) continue;
      gefunden = home + std::string(z.substr(5));
    } else if (z.starts_with("/")) {
      gefunden = std::string(z);
    }
    // The last assignment in the file counts, as when the shell sources it.
  }
  return gefunden;
}

std::string Benutzerordner(std::string_view schluessel, std::string_view unterHome) {
  if (auto pfad = Benutzerordner(schluessel)) return *pfad;
  const std::string home = Zuhause();
  if (home.empty()) return {};
  return home + "/" + std::string(unterHome);
}

std::string OhneTrenner(std::string pfad) {
  while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
  return pfad;
}

}  // namespace

std::vector<std::string> KonfigurationsOrdner() {
  std::vector<std::string> ordner;
  if (const std::string eigen = Basisordner("XDG_CONFIG_HOME", ".config"); !eigen.empty())
    ordner.push_back(OhneTrenner(eigen));
  const char* system = std::getenv("XDG_CONFIG_DIRS");
  std::string_view liste = system != nullptr && system[0] != '\0' ? system : "/etc/xdg";
  while (true) {
    const std::size_t ende = liste.find(':');
    const std::string_view eintrag = liste.substr(0, ende);
    if (eintrag.starts_with('/')) ordner.push_back(OhneTrenner(std::string(eintrag)));
    if (ende == std::string_view::npos) break;
    liste.remove_prefix(ende + 1);
  }
  return ordner;
}

std::string SpezialOrdner(int kennung, bool anlegen) {
  std::string pfad;
  switch (kennung & 0xFF) {
    case kCsidlAnwendungsdaten: pfad = Basisordner("XDG_CONFIG_HOME", ".config"); break;
    case kCsidlLokaleAnwendungsdaten: pfad = Basisordner("XDG_DATA_HOME", ".local/share"); break;
    case kCsidlDesktop:
    case kCsidlDesktopOrdner: pfad = Benutzerordner("XDG_DESKTOP_DIR", "Desktop"); break;
    case kCsidlPersoenlich: pfad = Benutzerordner("XDG_DOCUMENTS_DIR", "Documents"); break;
    case kCsidlProfil: pfad = Zuhause(); break;
    default: return {};
  }
  if (pfad.empty()) return {};
  pfad = OhneTrenner(std::move(pfad));

  std::error_code fehler;
  if (std::filesystem::is_directory(pfad, fehler)) return pfad;
  if (!anlegen) return {};
  std::filesystem::create_directories(pfad, fehler);
  if (fehler || !std::filesystem::is_directory(pfad, fehler)) return {};
  return pfad;
}

}  // namespace plattform
