#include "platform/hostordner.h"

#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/kollation.h"

namespace plattform {
namespace {

std::string& Umleitung() {
  static std::string ordner;
  return ordner;
}

std::string MitTrenner(std::string pfad) {
  if (pfad.empty() || pfad.back() != '/') pfad.push_back('/');
  return pfad;
}

// The name of the first entry of the folder, in the order the folder lists
// its entries, that equals `name` without regard to case; empty when there is
// none or the folder cannot be read. The names are compared as the folder
// hands them over, without a path object per entry.
std::string EintragOhneFall(const std::filesystem::path& ordner, std::string_view name) {
  const std::unique_ptr<DIR, int (*)(DIR*)> liste(opendir(ordner.c_str()), closedir);
  if (!liste) return {};
  while (const dirent* eintrag = readdir(liste.get())) {
    const std::string_view gelesen = eintrag->d_name;
    if (gelesen == "." || gelesen == "..") continue;
    if (GleichOhneFall(gelesen, name)) return std::string(gelesen);
  }
  return {};
}

}  // namespace

std::string HostOrdner() {
  if (!Umleitung().empty()) return Umleitung();
  std::error_code fehler;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", fehler);
  if (fehler) return MitTrenner(std::filesystem::current_path(fehler).string());
  return MitTrenner(exe.parent_path().string());
}

void HostOrdnerUmleiten(std::string ordner) {
  Umleitung() = ordner.empty() ? std::string() : MitTrenner(std::move(ordner));
}

std::string DateiSuchenOhneFall(std::string_view ordner, std::string_view relativ) {
  std::filesystem::path pfad{std::string(ordner)};
  std::size_t pos = 0;
  bool gefunden = false;
  while (pos <= relativ.size()) {
    std::size_t ende = relativ.find_first_of("/\\", pos);
    if (ende == std::string_view::npos) ende = relativ.size();
    const std::string_view teil = relativ.substr(pos, ende - pos);
    pos = ende + 1;
    if (teil.empty() || teil == "." || teil == "..") return {};
    std::error_code fehler;
    const auto genau = pfad / std::string(teil);
    if (std::filesystem::exists(genau, fehler)) {
      pfad = genau;
      gefunden = true;
      continue;
    }
    const std::string name = EintragOhneFall(pfad, teil);
    gefunden = !name.empty();
    if (!gefunden) return {};
    pfad /= name;
  }
  return gefunden ? pfad.string() : std::string();
}

std::string DateiBeimHost(std::string_view relativ) { return DateiSuchenOhneFall(HostOrdner(), relativ); }

}  // namespace plattform
