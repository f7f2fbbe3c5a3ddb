#include "platform/initext.h"

#include <algorithm>

#include "platform/kollation.h"

namespace plattform {
namespace {

std::string_view Trimmen(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

}  // namespace

void IniText::TextSetzen(std::string_view text, DoppelteSektion doppelt, DoppelterSchluessel doppelterSchluessel) {
  sektionen_.clear();
  Sektion* aktuell = nullptr;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find_first_of("\r\n", pos);
    if (ende == std::string_view::npos) ende = text.size();
    const std::string_view zeile = Trimmen(text.substr(pos, ende - pos));
    pos = ende + 1;
    if (zeile.empty() || zeile.front() == ';') continue;
    if (zeile.front() == '[' && zeile.back() == ']') {
      const std::string_view name = Trimmen(zeile.substr(1, zeile.size() - 2));
      aktuell = Finden(name);
      if (aktuell != nullptr && doppelt == DoppelteSektion::verwerfen) {
        // Lines up to the next section are dropped.
        aktuell = nullptr;
        continue;
      }
      if (aktuell == nullptr) {
        sektionen_.push_back({std::string(name), {}});
        aktuell = &sektionen_.back();
      }
      continue;
    }
    if (aktuell == nullptr) continue;
    const std::size_t gleich = zeile.find('=');
    const std::string_view schluessel = Trimmen(zeile.substr(0, gleich));
    const std::string_view wert =
        gleich == std::string_view::npos ? std::string_view() : Trimmen(zeile.substr(gleich + 1));
    auto it = std::find_if(aktuell->werte.begin(), aktuell->werte.end(),
                           [&](const auto& w) { return GleichOhneFall(w.first, schluessel); });
    if (it == aktuell->werte.end() || doppelterSchluessel == DoppelterSchluessel::behalten)
      aktuell->werte.emplace_back(std::string(schluessel), std::string(wert));
    else
      it->second = std::string(wert);
  }
}

std::string IniText::Text() const {
  std::string aus;
  for (const auto& s : sektionen_) {
    aus += "[" + s.name + "]\r\n";
    for (const auto& [schluessel, wert] : s.werte) aus += schluessel + "=" + wert + "\r\n";
    aus += "\r\n";
  }
  return aus;
}

const IniText::Sektion* IniText::Finden(std::string_view sektion) const {
  for (const auto& s : sektionen_)
    if (GleichOhneFall(s.name, sektion)) return &s;
  return nullptr;
}

IniText::Sektion* IniText::Finden(std::string_view sektion) {
  return const_cast<Sektion*>(static_cast<const IniText*>(this)->Finden(sektion));
}

std::string IniText::Lesen(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) const {
  if (const Sektion* s = Finden(sektion))
    for (const auto& w : s->werte)
      if (GleichOhneFall(w.first, schluessel)) return w.second;
  return std::string(vorgabe);
}

void IniText::Schreiben(std::string_view sektion, std::string_view schluessel, std::string_view wert) {
  Sektion* s = Finden(sektion);
  if (s == nullptr) {
    sektionen_.push_back({std::string(sektion), {}});
    s = &sektionen_.back();
  }
  for (auto& w : s->werte) {
    if (GleichOhneFall(w.first, schluessel)) {
      w.second = std::string(wert);
      return;
    }
  }
  s->werte.emplace_back(std::string(schluessel), std::string(wert));
}

bool IniText::SektionVorhanden(std::string_view sektion) const { return Finden(sektion) != nullptr; }

bool IniText::WertVorhanden(std::string_view sektion, std::string_view schluessel) const {
  if (const Sektion* s = Finden(sektion))
    for (const auto& w : s->werte)
      if (GleichOhneFall(w.first, schluessel)) return true;
  return false;
}

std::vector<std::string> IniText::Sektionen() const {
  std::vector<std::string> namen;
  for (const auto& s : sektionen_) namen.push_back(s.name);
  return namen;
}

std::vector<std::string> IniText::Schluessel(std::string_view sektion) const {
  std::vector<std::string> namen;
  if (const Sektion* s = Finden(sektion))
    for (const auto& w : s->werte) namen.push_back(w.first);
  return namen;
}

std::vector<std::string> IniText::SektionsZeilen(std::string_view sektion) const {
  std::vector<std::string> zeilen;
  if (const Sektion* s = Finden(sektion))
    for (const auto& w : s->werte) zeilen.push_back(w.first + "=" + w.second);
  return zeilen;
}

void IniText::SchluesselLoeschen(std::string_view sektion, std::string_view schluessel) {
  if (Sektion* s = Finden(sektion))
    std::erase_if(s->werte, [&](const auto& w) { return GleichOhneFall(w.first, schluessel); });
}

void IniText::SektionLoeschen(std::string_view sektion) {
  std::erase_if(sektionen_, [&](const Sektion& s) { return GleichOhneFall(s.name, sektion); });
}

}  // namespace plattform
