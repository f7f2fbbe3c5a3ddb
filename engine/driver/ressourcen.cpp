#include "engine/driver/ressourcen.h"

#include <map>

#include "engine/foundation/daten.h"
#include "platform/kollation.h"

namespace {

constexpr std::string_view kWurzel = "engine/ressourcen/";

struct Eintrag {
  std::string_view ordner;
  std::string_view pfad;
};

// The compiled-in resources by upper-case name; built once from the embedded
// files, read-only afterwards.
const std::map<std::string, Eintrag, std::less<>>& Verzeichnis() {
  static const auto verzeichnis = [] {
    std::map<std::string, Eintrag, std::less<>> v;
    for (std::string_view pfad : EingebetteteDateien()) {
      if (!pfad.starts_with(kWurzel)) continue;
      const std::string_view rest = pfad.substr(kWurzel.size());
      const std::size_t strich = rest.rfind('/');
      const std::string_view datei = strich == std::string_view::npos ? rest : rest.substr(strich + 1);
      const std::string_view ordner = strich == std::string_view::npos ? std::string_view() : rest.substr(0, strich);
      v.emplace(plattform::Gross(datei.substr(0, datei.rfind('.'))), Eintrag{ordner, pfad});
    }
    return v;
  }();
  return verzeichnis;
}

}  // namespace

RessourceFehlt::RessourceFehlt(std::string_view name)
    : std::runtime_error("Ressource nicht gefunden: " + std::string(name)) {}

std::span<const std::string_view> RessourceZeilen(std::string_view name) {
  const auto& v = Verzeichnis();
  const auto it = v.find(GefalteterText(name, GefalteterText::Fall::gross).Text());
  if (it == v.end()) throw RessourceFehlt(name);
  return EingebetteteDatei(it->second.pfad);
}

void RessourceLesen(std::string_view name, Ttextfeld& zeilen) {
  const auto datei = RessourceZeilen(name);
  zeilen.assign(datei.begin(), datei.end());
}

bool RessourceVorhanden(std::string_view name) {
  return Verzeichnis().contains(GefalteterText(name, GefalteterText::Fall::gross).Text());
}

std::vector<std::string> RessourcenImOrdner(std::string_view ordner) {
  std::vector<std::string> namen;
  for (const auto& [name, eintrag] : Verzeichnis()) {
    if (eintrag.ordner == ordner) namen.push_back(name);
  }
  return namen;
}

std::string RessourcenName(std::string_view schluessel) {
  const std::string gross = plattform::Gross(schluessel);
  return AllesErsetzen(AllesErsetzen(gross, "-", "__"), "!", "___");
}
