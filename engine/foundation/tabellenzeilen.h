// The rows of a compiled-in comma-text table.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/textwerkzeuge.h"

// The rows of the compiled-in table `datei` (EingebetteteDatei): every data
// line below its header that KommaTextTeilen splits into at least
// `mindestens` items, made into a row by `zeile(items)`, in file order. The
// items are handed over as an rvalue, so `zeile` may keep them. A table not
// compiled in gives no rows.
template <class Zeile, class Machen>
std::vector<Zeile> TabellenzeilenLesen(std::string_view datei, std::size_t mindestens, Machen zeile) {
  std::vector<Zeile> zeilen;
  const auto linien = EingebetteteDatei(datei);
  for (std::size_t i = 1; i < linien.size(); ++i) {
    Ttextfeld felder = KommaTextTeilen(linien[i]);
    if (felder.size() >= mindestens) zeilen.push_back(zeile(std::move(felder)));
  }
  return zeilen;
}
