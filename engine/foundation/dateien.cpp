// Folder searches. A folder is read once into a list of entries (name, is a
// folder, is a folder to descend into) and then walked; the walk descends only
// into real folders, never through a symbolic link.
#include "engine/foundation/dateien.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/dateiname.h"

namespace {

namespace fs = std::filesystem;

struct Eintrag {
  std::string name;
  bool ordner = false;    // a folder, or a link to one
  bool absteigen = false;  // a real folder, not a link
};

// The entries of a folder other than "." and ".."; empty when it cannot be
// read. An empty folder text stands for the current folder.
std::vector<Eintrag> Eintraege(const std::string& ordner) {
  std::vector<Eintrag> eintraege;
  std::error_code fehler;
  const fs::path pfad = ordner.empty() ? fs::path(".") : fs::path(ordner);
  fs::directory_iterator it(pfad, fehler);
  for (; !fehler && it != fs::directory_iterator(); it.increment(fehler)) {
    Eintrag e;
    e.name = it->path().filename().string();
    std::error_code f;
    e.ordner = it->is_directory(f);
    e.absteigen = e.ordner && !it->is_symlink(f);
    eintraege.push_back(std::move(e));
  }
  return eintraege;
}

// The directory part of a text: up to and including its last "/".
std::string Verzeichnisteil(std::string_view text) {
  const std::size_t pos = text.rfind('/');
  return pos == std::string_view::npos ? std::string() : std::string(text.substr(0, pos + 1));
}

// The extension of a name: from its last "." on, dot included; empty without.
std::string_view Endung(std::string_view name) {
  const std::size_t pos = name.rfind('.');
  return pos == std::string_view::npos ? std::string_view() : name.substr(pos);
}

// "xml" becomes ".xml"; texts of fewer than two characters and texts
// beginning with "." stay.
std::string EndungNormieren(std::string_view endung) {
  if (endung.size() < 2 || endung.front() == '.') return std::string(endung);
  return "." + std::string(endung);
}

// folder + "/" + name without doubled delimiters. The folder is empty or ends
// with "/", so its own delimiter serves; this also keeps the root folder "/"
// from turning into a network path "//".
std::string Verbinden(const std::string& ordner, const std::string& name) {
  return DoppelteTrennerEntfernen(ordner) + name;
}

void Rekursiv(const std::string& ordner, const std::string& endung, Ttextfeld& liste) {
  for (const Eintrag& e : Eintraege(ordner)) {
    // The content of a subfolder comes before the subfolder itself.
    if (e.absteigen) Rekursiv(ordner + e.name + "/", endung, liste);
    if (endung.empty() || plattform::DateinameGleichOhneFall(Endung(e.name), endung)) {
      liste.push_back(ordner + e.name);
    }
  }
}

void Namensende(const std::string& ordner, std::string_view ende, Ttextfeld& liste) {
  for (const Eintrag& e : Eintraege(ordner)) {
    if (e.absteigen) Namensende(ordner + e.name + "/", ende, liste);
    if (plattform::DateinameEndetMitOhneFall(e.name, ende)) liste.push_back(Verbinden(ordner, e.name));
  }
}

}  // namespace

std::string DoppelteTrennerEntfernen(std::string_view pfad) {
  std::string aus;
  aus.reserve(pfad.size());
  std::size_t i = 0;
  // A network path keeps its two leading delimiters.
  if (pfad.starts_with("//")) {
    aus = "//";
    i = 2;
    while (i < pfad.size() && pfad[i] == '/') ++i;
  }
  for (; i < pfad.size(); ++i) {
    if (pfad[i] == '/' && !aus.empty() && aus.back() == '/') continue;
    aus += pfad[i];
  }
  return aus;
}

void DateienMitEndung(std::string_view ordner, std::string_view endung, Ttextfeld& liste) {
  const std::string verzeichnis = Verzeichnisteil(ordner);
  const std::string gesucht = EndungNormieren(endung);
  for (const Eintrag& e : Eintraege(verzeichnis)) {
    if (e.ordner) continue;
    if (plattform::DateinameGleichOhneFall(Endung(e.name), gesucht)) {
      liste.push_back(Verbinden(verzeichnis, e.name));
    }
  }
}

void DateienRekursiv(std::string_view ordner, std::string_view endung, Ttextfeld& liste) {
  Rekursiv(Verzeichnisteil(ordner), EndungNormieren(endung), liste);
}

void DateienMitNamensende(std::string_view ordner, std::string_view ende, Ttextfeld& liste) {
  Namensende(Verzeichnisteil(ordner), ende, liste);
}
