#include "engine/driver/kuerzelpruefung.h"

#include <array>

#include "engine/driver/hinweistexte.h"
#include "engine/driver/reparaturen.h"
#include "engine/foundation/eingabe.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/wunschspalten.h"
#include "engine/foundation/zahnschema.h"

namespace {

// Findings the calculation reads besides the parser's codes: the root posts
// "wb" and "wbh" (calculated as "ww") and the finding chain's implant to be
// removed beside a superstructure.
constexpr std::array<std::string_view, 3> kWeitereBefunde = {"wb", "wbh", "sx"};

// The code between German quotation marks, written as HTML text.
std::string Zitiert(std::string_view kuerzel) { return "\x84" + HtmlMaskieren(kuerzel) + "\x93"; }

void ZeileAnhaengen(std::string& zeilen, int position, std::string_view art, std::string_view kuerzel,
                    std::string_view was = "ist unbekannt!") {
  if (!zeilen.empty()) zeilen += "<br>";
  zeilen += "Zahn " + std::to_string(PositionZuZahn(Position(position))) + ": " + std::string(art) + " " +
            Zitiert(kuerzel) + " " + std::string(was);
}

// The name of a code of the list in the message.
std::string_view Kuerzelart(Eingabeliste liste) {
  switch (liste) {
    case Eingabeliste::befund: return "Befundk\xFCrzel";
    case Eingabeliste::therapie: return "Therapiek\xFCrzel";
    case Eingabeliste::labor: return "Laborwunsch";
    case Eingabeliste::aufbau: return "Aufbauwunsch";
    case Eingabeliste::reparatur: return "Reparaturk\xFCrzel";
  }
  return "K\xFCrzel";
}

}  // namespace

bool BefundkuerzelBekannt(std::string_view kuerzel) {
  if (EintragIstLeer(kuerzel)) return true;
  const std::string code = Getrimmt(kuerzel);
  if (IstBefundkuerzel(BefundkuerzelVereinfachen(code))) return true;
  for (std::string_view weiterer : kWeitereBefunde) {
    if (code == weiterer) return true;
  }
  return false;
}

bool TherapiekuerzelBekannt(std::string_view kuerzel) {
  if (EintragIstLeer(kuerzel)) return true;
  std::string code(Getrimmt(kuerzel));
  // A superstructure code may end with its implant marker.
  std::string implantatkrone;
  ImplantatkroneAusKuerzel(code, implantatkrone);
  return IstTherapiekuerzel(SKuerzelEntfernen(code));
}

bool KuerzelfehlerMelden(std::string_view befund, std::string_view therapie, std::string_view reparatur,
                         const std::vector<Ueberlauf>& ueberlauf, std::string& meldung, std::string& markierung) {
  meldung.clear();
  markierung.clear();
  const Tplan befunde = ZahnreiheGeteilt(befund);
  const Tplan therapien = ZahnreiheGeteilt(therapie);
  const Tplan reparaturen = ZahnreiheGeteilt(reparatur);
  std::string zeilen;
  std::string maske(32, ' ');
  for (int p = 1; p <= 32; ++p) {
    const std::size_t vorher = zeilen.size();
    if (!BefundkuerzelBekannt(befunde[p])) ZeileAnhaengen(zeilen, p, "Befundk\xFCrzel", Getrimmt(befunde[p]));
    if (!TherapiekuerzelBekannt(therapien[p])) ZeileAnhaengen(zeilen, p, "Therapiek\xFCrzel", Getrimmt(therapien[p]));
    if (!EintragIstLeer(reparaturen[p])) {
      for (const std::string& wort : TextTeilenAn(reparaturen[p], ' ')) {
        if (wort.empty() || ReparaturelementSuchen(wort) != nullptr) continue;
        ZeileAnhaengen(zeilen, p, "Reparaturk\xFCrzel", wort);
      }
    }
    // Codes that would run past the last tooth of the jaw from here, and
    // repetitions past the limit.
    for (const Ueberlauf& u : ueberlauf) {
      if (u.position != p) continue;
      if (u.art == Ueberlaufart::wiederholung) {
        ZeileAnhaengen(zeilen, p, Kuerzelart(u.liste), u.wort,
                       "wird \xF6" "fter als " + std::to_string(kMeisteWiederholungen) + "-mal wiederholt!");
      } else {
        ZeileAnhaengen(zeilen, p, Kuerzelart(u.liste), u.wort,
                       "reicht \xFC" "ber den letzten Zahn des Kiefers hinaus!");
      }
    }
    if (zeilen.size() != vorher) maske[static_cast<std::size_t>(p - 1)] = 'X';
  }
  if (zeilen.empty()) return false;
  meldung = "<font color=\"red\"><b>" + zeilen + "</b></font>";
  markierung = std::move(maske);
  return true;
}
