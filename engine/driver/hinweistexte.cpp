#include "engine/driver/hinweistexte.h"

#include <iterator>
#include <map>
#include <mutex>

#include "engine/driver/fallakte.h"
#include "engine/driver/ressourcen.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/initext.h"
#include "platform/kollation.h"

namespace {

constexpr std::string_view kAlarm = "\xB0";      // °
constexpr std::string_view kTrenner = "\xA6";    // ¦

}  // namespace

std::string HtmlMaskieren(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': aus += "&amp;"; break;
      case '<': aus += "&lt;"; break;
      case '>': aus += "&gt;"; break;
      case '"': aus += "&quot;"; break;
      default: aus += c;
    }
  }
  return aus;
}

void HinweiseFormatieren(std::string_view schluessel, bool& alarm, std::string& text) {
  text.clear();
  alarm = false;
  if (IstLeer(schluessel)) return;

  Ttextfeld ausgabe;
  for (const std::string& eintrag : KommaTextTeilen(schluessel)) {
    if (IstLeer(eintrag)) continue;

    // The key's text with its parameters put in.
    const Ttextfeld teile = TextTeilenAn(eintrag, '|');
    Ttextfeld zeilen;
    bool gefunden = true;
    try {
      RessourceLesen(RessourcenName(teile[0]), zeilen);
    } catch (const RessourceFehlt&) {
      // A key without text must not end the calculation: it stands for itself.
      zeilen = {"<b>" + HtmlMaskieren(teile[0]) + "</b><br>"};
      gefunden = false;
    }
    if (gefunden) {
      for (std::string& zeile : zeilen) {
        if (teile.size() >= 2) zeile = AllesErsetzen(zeile, "%1", teile[1]);
        if (teile.size() >= 3) zeile = AllesErsetzen(zeile, "%2", teile[2]);
      }

      // The alert sign marks the hint and is not shown.
      for (std::string& zeile : zeilen) {
        if (zeile.find(kAlarm) == std::string::npos) continue;
        alarm = true;
        zeile = AllesErsetzen(zeile, kAlarm, "");
      }
    }

    // A separator line between two keys' texts.
    if (!ausgabe.empty()) ausgabe.emplace_back(kTrenner);
    ausgabe.insert(ausgabe.end(), std::make_move_iterator(zeilen.begin()), std::make_move_iterator(zeilen.end()));
  }

  // The lines joined in one text, each followed by CR LF.
  std::size_t laenge = 0;
  for (const std::string& zeile : ausgabe) laenge += zeile.size() + 2;
  text.reserve(laenge);
  for (const std::string& zeile : ausgabe) text.append(zeile).append("\r\n");
}

namespace {

// The text of a subsidy number read from its resource, as FestzuschussText.
std::string FestzuschussTextLesen(std::string_view name, bool kurz) {
  Ttextfeld zeilen;
  try {
    RessourceLesen(name, zeilen);
  } catch (const RessourceFehlt&) {
    return {};
  }
  std::string inhalt;
  for (const std::string& zeile : zeilen) inhalt += zeile + "\r\n";
  const plattform::IniText ini(inhalt);
  if (kurz) return ini.Lesen("Kopf", "Kurztext");
  return "<b>" + ini.Lesen("Kopf", "Titel") + "</b><br>" + TextVerbinden(AbschnittZeilen(inhalt, "Text"), ' ');
}

// The short texts of the subsidy numbers, each read once from its resource:
// the resources are compiled in and never change. Only names of existing
// resources are kept, so the store holds at most one text per resource.
class TKurztexte {
 public:
  std::string Text(std::string_view name) {
    const std::string schluessel = plattform::Gross(name);
    const std::lock_guard<std::mutex> sperre(sperre_);
    auto it = texte_.find(schluessel);
    if (it == texte_.end()) {
      if (!RessourceVorhanden(schluessel)) return {};
      it = texte_.emplace(schluessel, FestzuschussTextLesen(schluessel, true)).first;
    }
    return it->second;
  }

 private:
  std::mutex sperre_;
  std::map<std::string, std::string, std::less<>> texte_;
};

}  // namespace

std::string FestzuschussText(std::string_view nummer, bool kurz) {
  const std::string name = AllesErsetzen(nummer, ".", "_");
  if (!kurz) return FestzuschussTextLesen(name, false);
  static TKurztexte kurztexte;
  return kurztexte.Text(name);
}
