// The INI text's rules written plainly, one linear search for every section,
// key and line: the reference that the indexed IniText of platform/initext.h
// is checked against, in tests/platform/initext_test.cpp over generated texts
// and in the fuzz target fuzz/gitter_fuzz.cpp over any input. Windows-1252
// names compared with GleichOhneFall.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/initext.h"
#include "platform/kollation.h"

namespace initext_referenz {

struct Sektion {
  std::string name;
  std::vector<std::pair<std::string, std::string>> werte;
};
using Ini = std::vector<Sektion>;

inline std::string_view Trimmen(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

inline Sektion* Finden(Ini& ini, std::string_view name) {
  for (auto& s : ini)
    if (plattform::GleichOhneFall(s.name, name)) return &s;
  return nullptr;
}

inline Ini Lesen(std::string_view text, plattform::DoppelteSektion doppelt, plattform::DoppelterSchluessel schluessel) {
  Ini ini;
  Sektion* aktuell = nullptr;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find_first_of("\r\n", pos);
    if (ende == std::string_view::npos) ende = text.size();
    const std::string_view zeile = Trimmen(text.substr(pos, ende - pos));
    pos = ende + 1;
    if (zeile.empty() || zeile.front() == ';') continue;
    if (zeile.front() == '[' && zeile.find(']') != std::string_view::npos) {
      // Up to the last "]"; what follows it is a comment.
      const std::string_view name = Trimmen(zeile.substr(1, zeile.rfind(']') - 1));
      aktuell = Finden(ini, name);
      if (aktuell != nullptr && doppelt == plattform::DoppelteSektion::verwerfen) {
        aktuell = nullptr;
        continue;
      }
      if (aktuell == nullptr) {
        ini.push_back({std::string(name), {}});
        aktuell = &ini.back();
      }
      continue;
    }
    if (aktuell == nullptr) continue;
    const std::size_t gleich = zeile.find('=');
    const std::string_view k = Trimmen(zeile.substr(0, gleich));
    const std::string_view w = gleich == std::string_view::npos ? std::string_view() : Trimmen(zeile.substr(gleich + 1));
    auto it = std::find_if(aktuell->werte.begin(), aktuell->werte.end(),
                           [&](const auto& z) { return plattform::GleichOhneFall(z.first, k); });
    if (it == aktuell->werte.end() || schluessel == plattform::DoppelterSchluessel::behalten)
      aktuell->werte.emplace_back(std::string(k), std::string(w));
    else
      it->second = std::string(w);
  }
  return ini;
}

inline void Schreiben(Ini& ini, std::string_view sektion, std::string_view schluessel, std::string_view wert) {
  Sektion* s = Finden(ini, sektion);
  if (s == nullptr) {
    ini.push_back({std::string(sektion), {}});
    s = &ini.back();
  }
  for (auto& z : s->werte) {
    if (plattform::GleichOhneFall(z.first, schluessel)) {
      z.second = std::string(wert);
      return;
    }
  }
  s->werte.emplace_back(std::string(schluessel), std::string(wert));
}

inline void SchluesselLoeschen(Ini& ini, std::string_view sektion, std::string_view schluessel) {
  if (Sektion* s = Finden(ini, sektion))
    std::erase_if(s->werte, [&](const auto& z) { return plattform::GleichOhneFall(z.first, schluessel); });
}

inline void SektionLoeschen(Ini& ini, std::string_view sektion) {
  std::erase_if(ini, [&](const Sektion& s) { return plattform::GleichOhneFall(s.name, sektion); });
}

// True when `ini` holds exactly the reference's sections and lines in their
// order, finds the reference's first value for every key, and writes the
// same text; `umwandeln` turns each name and value of the reference into the
// form `ini` holds it in (a text read in another character set).
template <typename F>
bool Gleich(const plattform::IniText& ini, const Ini& referenz, F umwandeln) {
  std::string text;
  std::vector<std::string> namen;
  for (const auto& s : referenz) {
    const std::string name = umwandeln(s.name);
    namen.push_back(name);
    text += "[" + name + "]\r\n";
    std::vector<std::string> zeilen;
    for (const auto& wert : s.werte) {
      const std::string schluessel = umwandeln(wert.first);
      const std::string zeile = schluessel + "=" + umwandeln(wert.second);
      zeilen.push_back(zeile);
      text += zeile + "\r\n";
      const auto erste = std::find_if(s.werte.begin(), s.werte.end(),
                                      [&](const auto& z) { return plattform::GleichOhneFall(z.first, wert.first); });
      if (!ini.WertVorhanden(name, schluessel) || ini.Lesen(name, schluessel, "-") != umwandeln(erste->second))
        return false;
    }
    text += "\r\n";
    if (!ini.SektionVorhanden(name) || ini.SektionsZeilen(name) != zeilen) return false;
  }
  return ini.Sektionen() == namen && ini.Text() == text;
}

inline bool Gleich(const plattform::IniText& ini, const Ini& referenz) {
  return Gleich(ini, referenz, [](std::string_view s) { return std::string(s); });
}

}  // namespace initext_referenz
