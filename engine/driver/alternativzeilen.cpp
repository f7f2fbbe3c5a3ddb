#include "engine/driver/alternativzeilen.h"

#include <utility>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

void AlternativenZeilenBilden(const Tvorschlag& vorschlaege, tALT& zeilen) {
  zeilen.clear();
  zeilen.reserve(vorschlaege.size());
  for (const Tkiefervorschlag& vorschlag : vorschlaege) {
    if (KieferreiheIstLeer(vorschlag.vorschlag)) continue;
    std::string therapie;
    for (int k = 1; k <= 16; ++k) {
      if (k > 1) therapie += ',';
      therapie += EintragOderFueller(vorschlag.vorschlag[k], '+');
    }
    bool doppelt = false;
    for (const tALTI& zeile : zeilen) doppelt = doppelt || plattform::GleichOhneFall(zeile.therapie16, therapie);
    if (doppelt) continue;
    zeilen.push_back({vorschlag.name, vorschlag.beschriftung, std::move(therapie)});
  }
}
