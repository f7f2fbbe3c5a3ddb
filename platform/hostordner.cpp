#include "platform/hostordner.h"

#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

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

// What an OrdnerlistenBehalten keeps on its thread: the executable's folder
// and the entries of each folder listed so far, in the order the folder
// listed them (a folder that could not be read keeps an empty list).
struct Behaltenes {
  int offen = 0;
  std::optional<std::string> hostOrdner;
  std::vector<std::pair<std::string, std::vector<std::string>>> listen;
};

Behaltenes& DieBehaltenen() {
  thread_local Behaltenes behalten;
  return behalten;
}

// Calls `jeEintrag` with the name of each entry of the folder but "." and
// "..", in the order the folder lists them, until it returns true; nothing
// when the folder cannot be read.
template <typename Funktion>
void EintraegeDurchgehen(const std::filesystem::path& ordner, Funktion jeEintrag) {
  const std::unique_ptr<DIR, int (*)(DIR*)> liste(opendir(ordner.c_str()), closedir);
  if (!liste) return;
  while (const dirent* eintrag = readdir(liste.get())) {
    const std::string_view gelesen = eintrag->d_name;
    if (gelesen == "." || gelesen == "..") continue;
    if (jeEintrag(gelesen)) return;
  }
}

// The folder's entries as kept on this thread, listed now if not yet kept.
const std::vector<std::string>& BehalteneEintraege(const std::filesystem::path& ordner) {
  auto& listen = DieBehaltenen().listen;
  for (const auto& [pfad, eintraege] : listen) {
    if (pfad == ordner.native()) return eintraege;
  }
  std::vector<std::string> eintraege;
  EintraegeDurchgehen(ordner, [&](std::string_view name) {
    eintraege.emplace_back(name);
    return false;
  });
  return listen.emplace_back(ordner.native(), std::move(eintraege)).second;
}

// The name of the first entry of the folder, in the order the folder lists
// its entries, that equals `name` without regard to case; empty when there is
// none or the folder cannot be read. The names are compared as the folder
// hands them over, without a path object per entry.
std::string EintragOhneFall(const std::filesystem::path& ordner, std::string_view name) {
  if (DieBehaltenen().offen > 0) {
    for (const std::string& eintrag : BehalteneEintraege(ordner)) {
      if (GleichOhneFall(eintrag, name)) return eintrag;
    }
    return {};
  }
  std::string gefunden;
  EintraegeDurchgehen(ordner, [&](std::string_view gelesen) {
    if (!GleichOhneFall(gelesen, name)) return false;
    gefunden = gelesen;
    return true;
  });
  return gefunden;
}

// The path of the running executable, read from /proc/self/exe with one
// readlink (the buffer grows while the path fills it); empty when it cannot be
// read.
std::string ExePfad() {
  std::string pfad(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", pfad.data(), pfad.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < pfad.size()) {
      pfad.resize(static_cast<std::size_t>(n));
      return pfad;
    }
    pfad.resize(pfad.size() * 2);
  }
}

std::string HostOrdnerLesen() {
  const std::string exe = ExePfad();
  if (exe.empty()) {
    std::error_code fehler;
    return MitTrenner(std::filesystem::current_path(fehler).string());
  }
  return MitTrenner(std::filesystem::path(exe).parent_path().string());
}

}  // namespace

std::string HostOrdner() {
  if (!Umleitung().empty()) return Umleitung();
  Behaltenes& behalten = DieBehaltenen();
  if (behalten.offen == 0) return HostOrdnerLesen();
  if (!behalten.hostOrdner) behalten.hostOrdner = HostOrdnerLesen();
  return *behalten.hostOrdner;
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

OrdnerlistenBehalten::OrdnerlistenBehalten() { ++DieBehaltenen().offen; }

OrdnerlistenBehalten::~OrdnerlistenBehalten() {
  Behaltenes& behalten = DieBehaltenen();
  if (--behalten.offen == 0) {
    behalten.hostOrdner.reset();
    behalten.listen.clear();
  }
}

}  // namespace plattform
