#include "platform/hostordner.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/dateiname.h"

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

// What a folder looked like when its entries were read: a folder whose
// identity, size, link count and both change times are still the same holds
// the same entries, since adding, removing or renaming an entry changes its
// modification and change times. `ruhig` tells whether the list may be trusted
// on that ground: the times are stamped with the file system's granularity,
// so an entry added within one step of it after the last change may carry the
// very same stamp; a list read that soon after the last change is read again
// the next time.
struct Ordnerstand {
  dev_t geraet = 0;
  ino_t knoten = 0;
  off_t groesse = 0;
  nlink_t verweise = 0;
  timespec geaendert{};
  timespec umgestellt{};
  bool ruhig = false;
};

bool GleicheZeit(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Nanoseconds since the epoch.
long long Nanosekunden(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

// How long after a change a list must have been read to be trusted. Stamps
// finer than a millisecond come from a file system that stamps with the
// kernel's clock tick (at most a few milliseconds): a tenth of a second is
// ample. Whole seconds or milliseconds may be one- or two-second steps (FAT,
// older or remote file systems): three seconds then.
long long Ruhezeit(const timespec& geaendert, const timespec& umgestellt) {
  constexpr long long kMillisekunde = 1000000LL;
  const bool fein = geaendert.tv_nsec % kMillisekunde != 0 && umgestellt.tv_nsec % kMillisekunde != 0;
  return fein ? 100 * kMillisekunde : 3000 * kMillisekunde;
}

// The folder's state now; nothing when it cannot be asked.
std::optional<Ordnerstand> StandLesen(const std::filesystem::path& ordner) {
  struct stat info {};
  if (::stat(ordner.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  Ordnerstand stand;
  stand.geraet = info.st_dev;
  stand.knoten = info.st_ino;
  stand.groesse = info.st_size;
  stand.verweise = info.st_nlink;
  stand.geaendert = info.st_mtim;
  stand.umgestellt = info.st_ctim;
  timespec jetzt{};
  ::clock_gettime(CLOCK_REALTIME, &jetzt);
  const long long letzte = std::max(Nanosekunden(info.st_mtim), Nanosekunden(info.st_ctim));
  stand.ruhig = Nanosekunden(jetzt) - letzte >= Ruhezeit(info.st_mtim, info.st_ctim);
  return stand;
}

bool Unveraendert(const Ordnerstand& vorher, const Ordnerstand& jetzt) {
  return vorher.ruhig && vorher.geraet == jetzt.geraet && vorher.knoten == jetzt.knoten &&
         vorher.groesse == jetzt.groesse && vorher.verweise == jetzt.verweise &&
         GleicheZeit(vorher.geaendert, jetzt.geaendert) && GleicheZeit(vorher.umgestellt, jetzt.umgestellt);
}

// One folder's entries as an OrdnerlistenBehalten keeps them, in the order
// the folder listed them (a folder that could not be read keeps an empty
// list), with the folder's state taken just before they were read.
// `geprueft` tells whether the list stands for the current outermost scope.
struct Ordnerliste {
  std::string pfad;
  std::vector<std::string> eintraege;
  std::optional<Ordnerstand> stand;
  bool geprueft = false;
};

// What OrdnerlistenBehalten keeps on its thread: the executable's folder,
// read once, and the lists of the folders searched so far, at most
// kGemerkteOrdner of them (the oldest gives way).
struct Behaltenes {
  int offen = 0;
  std::optional<std::string> hostOrdner;
  std::vector<Ordnerliste> listen;
};

constexpr std::size_t kGemerkteOrdner = 16;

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

// The folder's entries into `liste`, with `stand`, the folder's state taken
// just before.
void ListeLesen(const std::filesystem::path& ordner, std::optional<Ordnerstand> stand, Ordnerliste& liste) {
  liste.stand = std::move(stand);
  liste.eintraege.clear();
  EintraegeDurchgehen(ordner, [&](std::string_view name) {
    liste.eintraege.emplace_back(name);
    return false;
  });
  liste.geprueft = true;
}

// The folder's entries as kept on this thread. Within one outermost scope a
// folder is looked at once: a list kept from an earlier scope is taken again
// when the folder has not changed since it was read, else the folder is
// listed anew.
const std::vector<std::string>& BehalteneEintraege(const std::filesystem::path& ordner) {
  auto& listen = DieBehaltenen().listen;
  for (Ordnerliste& liste : listen) {
    if (liste.pfad != ordner.native()) continue;
    if (!liste.geprueft) {
      std::optional<Ordnerstand> jetzt = StandLesen(ordner);
      if (jetzt && liste.stand && Unveraendert(*liste.stand, *jetzt)) {
        liste.geprueft = true;
      } else {
        ListeLesen(ordner, std::move(jetzt), liste);
      }
    }
    return liste.eintraege;
  }
  if (listen.size() >= kGemerkteOrdner) listen.erase(listen.begin());
  Ordnerliste& neu = listen.emplace_back();
  neu.pfad = ordner.native();
  ListeLesen(ordner, StandLesen(ordner), neu);
  return neu.eintraege;
}

// The name of the first entry of the folder, in the order the folder lists
// its entries, that equals `name` without regard to case (UTF-8 names,
// dateiname.h); empty when there is none or the folder cannot be read. The
// names are compared as the folder hands them over, without a path object per
// entry.
std::string EintragOhneFall(const std::filesystem::path& ordner, std::string_view name) {
  if (DieBehaltenen().offen > 0) {
    for (const std::string& eintrag : BehalteneEintraege(ordner)) {
      if (DateinameGleichOhneFall(eintrag, name)) return eintrag;
    }
    return {};
  }
  std::string gefunden;
  EintraegeDurchgehen(ordner, [&](std::string_view gelesen) {
    if (!DateinameGleichOhneFall(gelesen, name)) return false;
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
  // The running executable stays where it was started from: its folder is
  // read in the first scope and kept for the thread's life.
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
    for (Ordnerliste& liste : behalten.listen) liste.geprueft = false;
  }
}

}  // namespace plattform
