#include "engine/driver/hinweistexte.h"

#include <iterator>
#include <map>
#include <mutex>
#include <span>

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

namespace {

// Appends the line with the key's parameters put in ("%1" first, then "%2"
// in what that gave), its alert sign removed, and CR LF; true when it carried
// the sign. A line without "%" and without the sign is appended as it is.
bool HinweiszeileAnhaengen(std::string_view zeile, const Ttextfeld& teile, std::string& text) {
  if (zeile.find('%') == std::string_view::npos && zeile.find(kAlarm) == std::string_view::npos) {
    text.append(zeile).append("\r\n");
    return false;
  }
  std::string z(zeile);
  if (teile.size() >= 2) z = AllesErsetzen(z, "%1", teile[1]);
  if (teile.size() >= 3) z = AllesErsetzen(z, "%2", teile[2]);
  const bool alarm = z.find(kAlarm) != std::string::npos;
  if (alarm) z = AllesErsetzen(z, kAlarm, "");
  text.append(z).append("\r\n");
  return alarm;
}

}  // namespace

void HinweiseFormatieren(std::string_view schluessel, bool& alarm, std::string& text) {
  text.clear();
  alarm = false;
  if (IstLeer(schluessel)) return;

  // Each key's lines are written straight into the text; a separator line
  // goes before them once the text holds anything.
  for (const std::string& eintrag : KommaTextTeilen(schluessel)) {
    if (IstLeer(eintrag)) continue;

    const Ttextfeld teile = TextTeilenAn(eintrag, '|');
    std::span<const std::string_view> zeilen;
    bool hatText = true;
    try {
      zeilen = RessourceZeilen(RessourcenName(teile[0]));
    } catch (const RessourceFehlt&) {
      hatText = false;
    }
    if (!text.empty()) text.append(kTrenner).append("\r\n");
    if (!hatText) {
      // A key without text must not end the calculation: it stands for itself.
      text.append("<b>").append(HtmlMaskieren(teile[0])).append("</b><br>\r\n");
      continue;
    }
    for (std::string_view zeile : zeilen) {
      if (HinweiszeileAnhaengen(zeile, teile, text)) alarm = true;
    }
  }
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
