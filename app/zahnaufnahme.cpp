#include "app/zahnaufnahme.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "app/erfassung.h"
#include "app/plavotabellen.h"
#include "platform/initext.h"
#include "platform/kollation.h"

int SchluesselPosition(std::string_view schluessel) {
  for (int p = 1; p <= kUebergabePositionen; ++p)
    if (schluessel == std::to_string(p)) return p;
  return 0;
}

std::optional<std::string> Genommen(std::string_view wert, bool befund, int position, std::string_view befundcode) {
  if (wert.empty() || wert == "." || wert == "+" || (befund && wert == "g")) return std::string();
  const Position p(position);
  if (befund ? BefundAngeboten(wert, p) : TherapieZumBefundAngeboten(wert, befundcode, p))
    return std::string(wert);
  return std::nullopt;
}

namespace {

// A value left out for its place on or under the header line `kopf`: a
// finding, or a therapy under a line named Therapie; of another section than
// those two without a tooth.
tUngelesenerWert KopfWert(const Zeilentext& zt, const Zeile& kopf, tUngelesenerWert::Grund grund) {
  const bool befunde = plattform::GleichOhneFall(kopf.name, "Befund");
  const bool therapien = plattform::GleichOhneFall(kopf.name, "Therapie");
  tUngelesenerWert w;
  w.grund = grund;
  w.befund = !therapien;
  w.kopf = zt.Ansi(plattform::IniTrimmen(kopf.text));
  w.praxisabschnitt = !befunde && !therapien;
  return w;
}

}  // namespace

void KopfresteAuslassen(const Zeilentext& zt, std::vector<Ausgelassen>& ausgelassen) {
  const std::vector<Zeile>& zeilen = zt.Zeilen();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Zeile& kopf = zeilen[i];
    if (kopf.rest.empty()) continue;
    tUngelesenerWert w = KopfWert(zt, kopf, tUngelesenerWert::Grund::nachKopf);
    const std::string_view rest = kopf.rest;
    const std::size_t gleich = rest.find('=');
    const std::string_view schluessel = plattform::IniTrimmen(rest.substr(0, gleich));
    w.schluessel = zt.Ansi(schluessel);
    w.wert = gleich == std::string_view::npos ? std::string() : zt.Ansi(BlankTrimmen(rest.substr(gleich + 1)));
    w.kopfrest = zt.Ansi(rest);
    w.position = w.praxisabschnitt ? 0 : SchluesselPosition(schluessel);
    ausgelassen.push_back({std::move(w), i});
  }
}

void FremdeAbschnitteAuslassen(const Zeilentext& zt, std::vector<Ausgelassen>& ausgelassen) {
  const std::vector<Zeile>& zeilen = zt.Zeilen();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Zeile& kopf = zeilen[i];
    if (kopf.art != Zeile::Art::fremdkopf) continue;
    const tUngelesenerWert w = KopfWert(zt, kopf, tUngelesenerWert::Grund::keinAbschnitt);
    bool werte = false;
    for (std::size_t k = i + 1; k < zeilen.size() && zeilen[k].fremd == i; ++k) {
      const Zeile& z = zeilen[k];
      if (z.art != Zeile::Art::eintrag) continue;
      werte = true;
      tUngelesenerWert wert = w;
      wert.schluessel = zt.Ansi(z.name);
      wert.wert = zt.Ansi(Zeilentext::Wert(z));
      wert.position = w.praxisabschnitt ? 0 : SchluesselPosition(z.name);
      ausgelassen.push_back({std::move(wert), k});
    }
    if (!werte) ausgelassen.push_back({w, i});
  }
}

Aufnahme Aufnehmen(const Zeilentext& zt) {
  using Grund = tUngelesenerWert::Grund;
  Aufnahme a;
  for (auto& zeilen : a.ersteZeile) zeilen.fill(kKeineZeile);
  for (const bool befund : {true, false}) {
    const std::size_t art = befund ? 0 : 1;
    const char* const name = befund ? "Befund" : "Therapie";
    Tplan& plan = befund ? a.befund : a.therapie;
    const int erste = zt.Erste(name);
    const std::vector<Zeile>& zeilen = zt.Zeilen();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const Zeile& z = zeilen[i];
      if (z.art != Zeile::Art::eintrag || !zt.InSektion(z, name)) continue;
      const int position = SchluesselPosition(z.name);
      const std::string wert = zt.Ansi(Zeilentext::Wert(z));
      // The findings are read first: a therapy is judged by its tooth's.
      const std::optional<std::string> genommen =
          position > 0 ? Genommen(wert, befund, position, a.befund[position]) : std::nullopt;
      // What the value says: the code the chart takes, else the value.
      const std::string sinn = genommen ? *genommen : wert;
      const auto auslassen = [&](Grund grund) {
        a.ausgelassen.push_back({{grund, befund, position, zt.Ansi(z.name), wert, {}, false, {}}, i});
      };
      const auto p = static_cast<std::size_t>(position);
      if (z.sektion != erste) {
        // A second section of the name: never read.
        if (!sinn.empty()) auslassen(Grund::zweiteSektion);
      } else if (position == 0) {
        if (!wert.empty()) auslassen(Grund::keinZahn);
      } else if (a.ersteZeile[art][p] != kKeineZeile) {
        // Reading finds the first line of a key; a further one that says
        // the same says nothing new.
        if (!sinn.empty() && sinn != a.gelesen[art][p]) auslassen(Grund::weitererWert);
      } else {
        a.ersteZeile[art][p] = i;
        a.gelesen[art][p] = sinn;
        a.genommen[art][p] = genommen.has_value();
        if (genommen) plan[position] = *genommen;
        else auslassen(Grund::keinKuerzel);
      }
    }
  }
  FremdeAbschnitteAuslassen(zt, a.ausgelassen);
  KopfresteAuslassen(zt, a.ausgelassen);
  std::stable_sort(a.ausgelassen.begin(), a.ausgelassen.end(), [](const Ausgelassen& x, const Ausgelassen& y) {
    const auto rang = [](const Ausgelassen& u) {
      return std::tuple(u.wert.position == 0 ? kUebergabePositionen + 1 : u.wert.position, u.wert.befund ? 0 : 1, u.zeile);
    };
    return rang(x) < rang(y);
  });
  return a;
}
