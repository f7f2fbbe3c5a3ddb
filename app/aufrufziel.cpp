#include "app/aufrufziel.h"

#include <filesystem>
#include <system_error>

bool ErsetzbaresZiel(const std::string& pfad) {
  if (pfad.empty() || pfad.find('\0') != std::string::npos) return false;
  std::error_code fehler;
  const auto status = std::filesystem::status(pfad, fehler);
  return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

bool KeineGewoehnlicheDatei(const std::string& pfad) {
  std::error_code fehler;
  const auto status = std::filesystem::status(pfad, fehler);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
         !std::filesystem::is_directory(status);
}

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

bool LinkInsLeere(const std::string& pfad) {
  std::error_code fehler;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(pfad, fehler))) return false;
  return !std::filesystem::exists(std::filesystem::status(pfad, fehler));
}

std::string AufrufZiel(const std::string& dateiname, const std::string& aufruf) {
  if (UnmoeglichesZiel(aufruf)) return {};
  const std::filesystem::path pfad(aufruf);
  const std::string ziel = pfad.is_absolute() ? aufruf : (std::filesystem::path(dateiname).parent_path() / pfad).string();
  if (LinkInsLeere(ziel)) return {};
  return ErsetzbaresZiel(ziel) ? ziel : std::string();
}
