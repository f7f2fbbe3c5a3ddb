// Test helpers: hint lists and subsidy lists as one readable line each.
#pragma once

#include <string>

#include "engine/foundation/planung.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/planzuschuesse.h"

// The hint keys in list order, joined with blanks.
inline std::string HinweisText(const Hinweisliste& h) {
  std::string text;
  for (const auto& z : h) text += (text.empty() ? "" : " ") + z;
  return text;
}

// The subsidy rows after FestzuschussZaehneNormieren as "number[teeth]",
// followed by "xN" when a row counts N > 1 (unless `mitAnzahl` is false),
// joined with blanks.
inline std::string Nummern(TFestzuschuss liste, bool mitAnzahl = true) {
  FestzuschussZaehneNormieren(liste);
  std::string text;
  for (const auto& z : liste) {
    text += (text.empty() ? "" : " ") + z.nummer + "[" + z.zaehne + "]";
    if (mitAnzahl && z.anzahl > 1) text += "x" + std::to_string(z.anzahl);
  }
  return text;
}
