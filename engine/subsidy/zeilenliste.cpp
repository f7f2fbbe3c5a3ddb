#include "engine/subsidy/zeilenliste.h"

#include <algorithm>
#include <cstddef>

#include "engine/foundation/textwerkzeuge.h"

Zeilenliste ZeilenlisteAusZahnreihe(std::string_view zahnreihe) {
  // The items move into lines 1..32 of the split list itself.
  Zeilenliste liste = KommaTextTeilen(zahnreihe);
  liste.resize(std::min<std::size_t>(liste.size(), 32));
  liste.insert(liste.begin(), std::string());
  liste.resize(33);
  return liste;
}

Zeilenliste ZeilenlisteAusReihe(const Tplan& reihe) {
  Zeilenliste liste(33);
  for (int k = 1; k <= 32; ++k) liste[static_cast<std::size_t>(k)] = reihe[k];
  return liste;
}
