#include "engine/driver/kuerzelpruefung.h"

#include <array>
#include <unordered_set>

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

// The lines of one position, each once: a word typed again at its tooth
// ("36 q 36 q", a mark that stands in its list and is handed out as well)
// is named once.
class Zeilen {
 public:
  void Anhaengen(int position, std::string_view art, std::string_view kuerzel,
                 std::string_view was = "ist unbekannt!") {
    std::string zeile = "Zahn " + std::to_string(PositionZuZahn(Position(position))) + ": " + std::string(art) +
                        " " + Zitiert(kuerzel) + " " + std::string(was);
    if (!dieserZahn_.insert(zeile).second) return;
    if (!text_.empty()) text_ += "<br>";
    text_ += zeile;
  }
  // A group whose teeth cannot be read, named by its teeth as typed, once:
  // "Zahnangabe „17-15-13“ ist unbekannt!". It has no tooth to name.
  void ZahnangabeAnhaengen(std::string_view zaehne) {
    std::string zeile = "Zahnangabe " + Zitiert(zaehne) + " ist unbekannt!";
    if (!zahnangaben_.insert(zeile).second) return;
    if (!text_.empty()) text_ += "<br>";
    text_ += zeile;
  }
  // The next position begins.
  void NaechsterZahn() { dieserZahn_.clear(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::unordered_set<std::string> dieserZahn_;
  std::unordered_set<std::string> zahnangaben_;
};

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
  // The handed-out words of each position, in the parser's order.
  std::array<std::vector<const Ueberlauf*>, 33> jeZahn;
  for (const Ueberlauf& u : ueberlauf) {
    if (u.position >= 1 && u.position <= 32) jeZahn[static_cast<std::size_t>(u.position)].push_back(&u);
  }
  // The words of a list that stood at the position but are not its entry
  // now: marks no code stood before, and unknown codes a later group
  // replaced; named before the entry, as typed before it.
  const auto verdeckteNennen = [&](Zeilen& zeilen, int p, Eingabeliste liste) {
    for (const Ueberlauf* u : jeZahn[static_cast<std::size_t>(p)]) {
      if (u->liste != liste) continue;
      if (u->art == Ueberlaufart::unlesbar) {
        zeilen.Anhaengen(p, Kuerzelart(liste), u->wort);
      } else if (u->art == Ueberlaufart::verdeckt &&
                 ((liste == Eingabeliste::befund && !BefundkuerzelBekannt(u->wort)) ||
                  (liste == Eingabeliste::therapie && !TherapiekuerzelBekannt(u->wort)))) {
        zeilen.Anhaengen(p, Kuerzelart(liste), u->wort);
      }
    }
  };
  Zeilen zeilen;
  // Groups whose teeth cannot be read come first, in the order typed; they
  // mark no position.
  for (const Ueberlauf& u : ueberlauf) {
    if (u.art == Ueberlaufart::zahnangabe) zeilen.ZahnangabeAnhaengen(u.wort);
  }
  std::string maske(32, ' ');
  for (int p = 1; p <= 32; ++p) {
    zeilen.NaechsterZahn();
    const std::size_t vorher = zeilen.Text().size();
    verdeckteNennen(zeilen, p, Eingabeliste::befund);
    if (!BefundkuerzelBekannt(befunde[p])) zeilen.Anhaengen(p, "Befundk\xFCrzel", Getrimmt(befunde[p]));
    verdeckteNennen(zeilen, p, Eingabeliste::therapie);
    if (!TherapiekuerzelBekannt(therapien[p])) zeilen.Anhaengen(p, "Therapiek\xFCrzel", Getrimmt(therapien[p]));
    for (Eingabeliste wunsch : {Eingabeliste::labor, Eingabeliste::aufbau, Eingabeliste::reparatur}) {
      verdeckteNennen(zeilen, p, wunsch);
    }
    if (!EintragIstLeer(reparaturen[p])) {
      for (const std::string& wort : TextTeilenAn(reparaturen[p], ' ')) {
        if (wort.empty() || ReparaturelementSuchen(wort) != nullptr) continue;
        zeilen.Anhaengen(p, "Reparaturk\xFCrzel", wort);
      }
    }
    // Codes that would run past the last tooth of the jaw from here, and
    // repetitions past the limit.
    for (const Ueberlauf* u : jeZahn[static_cast<std::size_t>(p)]) {
      if (u->art == Ueberlaufart::wiederholung) {
        zeilen.Anhaengen(p, Kuerzelart(u->liste), u->wort,
                         "wird \xF6" "fter als " + std::to_string(kMeisteWiederholungen) + "-mal wiederholt!");
      } else if (u->art == Ueberlaufart::kieferende) {
        zeilen.Anhaengen(p, Kuerzelart(u->liste), u->wort, "reicht \xFC" "ber den letzten Zahn des Kiefers hinaus!");
      }
    }
    if (zeilen.Text().size() != vorher) maske[static_cast<std::size_t>(p - 1)] = 'X';
  }
  if (zeilen.Text().empty()) return false;
  meldung = "<font color=\"red\"><b>" + zeilen.Text() + "</b></font>";
  markierung = std::move(maske);
  return true;
}
