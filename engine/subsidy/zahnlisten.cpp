// A therapy text without quotes reads back from the joined text of its
// S-free items item for item: its items hold no comma, quote, control
// character or "^" (the split turns "^" into a blank), and a blank item is
// joined as "+". So the items are taken off the text once; only a text with
// quotes takes the way through the joined text.
#include "engine/subsidy/zahnlisten.h"

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/kollation.h"

Tkiefereingabe KieferreiheAus(const Tplan& reihe, bool oberkiefer) {
  Tkiefereingabe kiefer;
  for (int k = 1; k <= 16; ++k) kiefer[k] = reihe[oberkiefer ? k : 33 - k];
  return kiefer;
}

Tplan TherapieOhneSGeteilt(std::string_view therapie) {
  if (therapie.find('"') != std::string_view::npos) return ZahnreiheGeteilt(ZahnreiheOhneS(therapie));
  Tplan reihe = ZahnreiheGeteilt(therapie);
  for (std::string& eintrag : reihe) {
    // Only a code beginning with "S" loses its superstructure mark.
    if (!eintrag.empty() && eintrag.front() == 'S') eintrag = SKuerzelEntfernen(eintrag);
    if (IstLeer(eintrag)) eintrag = "+";
  }
  return reihe;
}

Zeilenliste TherapieOhneSZeilen(std::string_view therapie, const Tplan& therapieOhneS) {
  if (therapie.find('"') != std::string_view::npos) return ZeilenlisteAusZahnreihe(ZahnreiheOhneS(therapie));
  return ZeilenlisteAusReihe(therapieOhneS);
}

void TherapieOhneSNeuLesen(std::string_view therapie, Tplan& reihe) { reihe = TherapieOhneSGeteilt(therapie); }

void ZahnreiheNeuLesen(std::string_view text, Tplan& reihe) {
  // A text of fewer than 32 items writes nothing: all items stay empty.
  reihe.Leeren();
  ZahnreiheTeilen(text, reihe);
}

std::string ZahnreiheOhneSErneut(std::string_view therapie, std::string_view ohneS) {
  if (therapie.find('"') != std::string_view::npos) return ZahnreiheOhneS(ohneS);
  return std::string(ohneS);
}

bool ZahnreiheIstWoertlich(std::string_view text) {
  // Outside quotes and blank protection a comma is the only separator left
  // once no byte below the blank occurs; an item of blanks only is blank.
  int kommas = 0;
  bool nurBlanks = true;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < ' ' || c == '"' || c == '^') return false;
    if (c == ',') {
      if (nurBlanks) return false;
      ++kommas;
      nurBlanks = true;
    } else if (c != ' ') {
      nurBlanks = false;
    }
  }
  return kommas == 31 && !nurBlanks;
}

std::string BefundeOhneKuerzel(std::string_view befunde, std::string_view code) {
  if (!ZahnreiheIstWoertlich(befunde)) {
    Tplan plan = ZahnreiheGeteilt(befunde);
    if (!code.empty()) {
      for (std::string& e : plan)
        if (plattform::GleichOhneFall(e, code)) e.clear();
    }
    return ZahnreiheVerbinden(plan, '.');
  }
  std::string text;
  text.reserve(befunde.size());
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t komma = befunde.find(',', anfang);
    const std::size_t ende = komma == std::string_view::npos ? befunde.size() : komma;
    const std::string_view eintrag = befunde.substr(anfang, ende - anfang);
    if (!code.empty() && plattform::GleichOhneFall(eintrag, code)) {
      text += '.';
    } else {
      text += eintrag;
    }
    if (komma == std::string_view::npos) return text;
    text += ',';
    anfang = komma + 1;
  }
}
