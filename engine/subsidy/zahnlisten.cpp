// A therapy text without quotes reads back from the joined text of its
// S-free items item for item: its items hold no comma, quote, control
// character or "^" (the split turns "^" into a blank), and a blank item is
// joined as "+". So the items are taken off the text once; only a text with
// quotes takes the way through the joined text.
#include "engine/subsidy/zahnlisten.h"

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"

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

std::string ZahnreiheOhneSErneut(std::string_view therapie, std::string_view ohneS) {
  if (therapie.find('"') != std::string_view::npos) return ZahnreiheOhneS(ohneS);
  return std::string(ohneS);
}
