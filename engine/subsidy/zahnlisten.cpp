#include "engine/subsidy/zahnlisten.h"

#include "engine/foundation/konstanten.h"

Tkiefereingabe KieferreiheAus(const Tplan& reihe, bool oberkiefer) {
  Tkiefereingabe kiefer;
  for (int k = 1; k <= 16; ++k) kiefer[k] = reihe[oberkiefer ? k : 33 - k];
  return kiefer;
}

Tplan TherapieOhneSGeteilt(std::string_view therapie) { return ZahnreiheGeteilt(ZahnreiheOhneS(therapie)); }
