#include "platform/initext.h"

#include <algorithm>

#include "platform/dateiname.h"
#include "platform/kollation.h"

namespace plattform {

std::string_view IniTrimmen(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

std::optional<std::string_view> IniKopf(std::string_view zeile) {
  const std::string_view t = IniTrimmen(zeile);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const std::size_t zu = t.rfind(']');
  if (zu == std::string_view::npos) return std::nullopt;
  return IniTrimmen(t.substr(1, zu - 1));
}

std::string_view IniKopfRest(std::string_view zeile) {
  if (!IniKopf(zeile)) return {};
  const std::string_view t = IniTrimmen(zeile);
  const std::string_view rest = IniTrimmen(t.substr(t.rfind(']') + 1));
  return rest.empty() || rest.front() == ';' ? std::string_view() : rest;
}

// Two names are the same without regard to case exactly when their folded
// forms are equal: for Windows-1252 that is GleichOhneFall's rule, for UTF-8
// DateinameGleichOhneFall's.
std::string IniText::Gefaltet(std::string_view name) const {
  return zeichensatz_ == Zeichensatz::utf8 ? Utf8Gross(name) : Gross(name);
}

void IniText::TextSetzen(std::string_view text, DoppelteSektion doppelt, DoppelterSchluessel doppelterSchluessel,
                         Zeichensatz zeichensatz) {
  zeichensatz_ = zeichensatz;
  Leeren();
  Sektion* aktuell = nullptr;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find_first_of("\r\n", pos);
    if (ende == std::string_view::npos) ende = text.size();
    const std::string_view zeile = IniTrimmen(text.substr(pos, ende - pos));
    pos = ende + 1;
    if (zeile.empty() || zeile.front() == ';') continue;
    if (const std::optional<std::string_view> kopf = IniKopf(zeile)) {
      const std::string_view name = *kopf;
      aktuell = Finden(name);
      if (aktuell != nullptr && doppelt == DoppelteSektion::verwerfen) {
        // Lines up to the next section are dropped.
        aktuell = nullptr;
        continue;
      }
      if (aktuell == nullptr) aktuell = &Anlegen(std::string(name));
      continue;
    }
    if (aktuell == nullptr) continue;
    const std::size_t gleich = zeile.find('=');
    const std::string_view schluessel = IniTrimmen(zeile.substr(0, gleich));
    const std::string_view wert =
        gleich == std::string_view::npos ? std::string_view() : IniTrimmen(zeile.substr(gleich + 1));
    std::string gefaltet = Gefaltet(schluessel);
    const auto erste = aktuell->ersteZeile.find(gefaltet);
    if (erste == aktuell->ersteZeile.end() || doppelterSchluessel == DoppelterSchluessel::behalten)
      ZeileAnhaengen(*aktuell, std::move(gefaltet), schluessel, wert);
    else
      aktuell->werte[erste->second].second = std::string(wert);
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

void IniText::Leeren() {
  sektionen_.clear();
  sektionsIndex_.clear();
}

const IniText::Sektion* IniText::Finden(std::string_view sektion) const {
  const auto it = sektionsIndex_.find(Gefaltet(sektion));
  return it == sektionsIndex_.end() ? nullptr : &sektionen_[it->second];
}

IniText::Sektion* IniText::Finden(std::string_view sektion) {
  return const_cast<Sektion*>(static_cast<const IniText*>(this)->Finden(sektion));
}

IniText::Sektion& IniText::Anlegen(std::string name) {
  sektionsIndex_.emplace(Gefaltet(name), sektionen_.size());
  sektionen_.push_back({std::move(name), {}, {}});
  return sektionen_.back();
}

const std::pair<std::string, std::string>* IniText::Zeile(const Sektion& s, std::string_view schluessel) const {
  const auto it = s.ersteZeile.find(Gefaltet(schluessel));
  return it == s.ersteZeile.end() ? nullptr : &s.werte[it->second];
}

void IniText::ZeileAnhaengen(Sektion& s, std::string gefaltet, std::string_view schluessel, std::string_view wert) {
  s.ersteZeile.emplace(std::move(gefaltet), s.werte.size());
  s.werte.emplace_back(std::string(schluessel), std::string(wert));
}

void IniText::ZeilenVerzeichnen(Sektion& s) const {
  s.ersteZeile.clear();
  for (std::size_t i = 0; i < s.werte.size(); ++i) s.ersteZeile.emplace(Gefaltet(s.werte[i].first), i);
}

void IniText::SektionenVerzeichnen() {
  sektionsIndex_.clear();
  for (std::size_t i = 0; i < sektionen_.size(); ++i) sektionsIndex_.emplace(Gefaltet(sektionen_[i].name), i);
}

std::string IniText::Lesen(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) const {
  if (const Sektion* s = Finden(sektion))
    if (const auto* zeile = Zeile(*s, schluessel)) return zeile->second;
  return std::string(vorgabe);
}

void IniText::Schreiben(std::string_view sektion, std::string_view schluessel, std::string_view wert) {
  Sektion* s = Finden(sektion);
  if (s == nullptr) s = &Anlegen(std::string(sektion));
  std::string gefaltet = Gefaltet(schluessel);
  const auto erste = s->ersteZeile.find(gefaltet);
  if (erste != s->ersteZeile.end()) s->werte[erste->second].second = std::string(wert);
  else ZeileAnhaengen(*s, std::move(gefaltet), schluessel, wert);
}

void IniText::ZeileAnfuegen(std::string_view sektion, std::string_view schluessel, std::string_view wert) {
  Sektion* s = Finden(sektion);
  if (s == nullptr) s = &Anlegen(std::string(sektion));
  ZeileAnhaengen(*s, Gefaltet(schluessel), schluessel, wert);
}

bool IniText::SektionVorhanden(std::string_view sektion) const { return Finden(sektion) != nullptr; }

bool IniText::WertVorhanden(std::string_view sektion, std::string_view schluessel) const {
  const Sektion* s = Finden(sektion);
  return s != nullptr && Zeile(*s, schluessel) != nullptr;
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
  Sektion* s = Finden(sektion);
  if (s == nullptr) return;
  const std::string gefaltet = Gefaltet(schluessel);
  if (!s->ersteZeile.contains(gefaltet)) return;
  std::erase_if(s->werte, [&](const auto& w) { return Gefaltet(w.first) == gefaltet; });
  ZeilenVerzeichnen(*s);
}

void IniText::SektionLoeschen(std::string_view sektion) {
  const auto it = sektionsIndex_.find(Gefaltet(sektion));
  if (it == sektionsIndex_.end()) return;
  sektionen_.erase(sektionen_.begin() + static_cast<std::ptrdiff_t>(it->second));
  SektionenVerzeichnen();
}

}  // namespace plattform
