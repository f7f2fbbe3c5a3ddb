#include "engine/subsidy/zaehlhilfen.h"

#include <algorithm>
#include <cstddef>

#include "engine/foundation/konstanten.h"
#include "platform/kollation.h"

using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

bool IstFehlenderReiheneintrag(Position position, const Tplan& befunde) {
  if (position.nr < 1 || position.nr > 32) return false;
  return GleichEinemOhneFall(befunde[position.nr], {"f", "x", "ix", ")(", "b", "e", "ew"});
}

int VorhandeneZaehneZaehlen(bool oberkiefer, const Tplan& befunde) {
  const int erste = oberkiefer ? 1 : 17;
  int anzahl = 0;
  for (int p = erste; p < erste + 16; ++p)
    if (!IstFehlenderReiheneintrag(Position(p), befunde)) ++anzahl;
  return anzahl;
}

namespace {

// The span's laenge less the closed gaps inside it; `befund` gives the
// finding of a chart position.
template <typename Befund>
int LaengeOhneSchluesse(const Tspanne& s, bool oberkiefer, const Befund& befund) {
  int geschlossen = 0;
  for (int p = s.anfang; p <= s.ende; ++p) {
    if (p < 1 || p > 16) continue;
    if (GleichOhneFall(befund(PositionSpiegeln(oberkiefer, Kieferposition(p))), ")(")) ++geschlossen;
  }
  return s.laenge - geschlossen;
}

// Shared by both forms: the spans are filtered in place, in their order, so
// the array keeps its storage.
template <typename Befund>
void OhneLueckenschluesse(tspannen& spannen, bool oberkiefer, const Befund& befund) {
  std::size_t behalten = 0;
  for (const Tspanne& s : spannen) {
    // Closed gaps inside the span do not count towards its length.
    const int laenge = LaengeOhneSchluesse(s, oberkiefer, befund);
    if (laenge > 0) spannen[behalten++] = {s.anfang, s.ende, laenge};
  }
  spannen.resize(behalten);
}

}  // namespace

void SpannenOhneLueckenschluesse(tspannen& spannen, bool oberkiefer, const Befundliste& befundliste) {
  OhneLueckenschluesse(spannen, oberkiefer,
                       [&](Position p) -> const std::string& { return ZeilenlisteEintrag(befundliste, p); });
}

int SpanneOhneLueckenschluesse(const Tspanne& spanne, bool oberkiefer, const Befundliste& befundliste) {
  return std::max(0, LaengeOhneSchluesse(spanne, oberkiefer,
                                         [&](Position p) -> const std::string& { return ZeilenlisteEintrag(befundliste, p); }));
}

void SpannenOhneLueckenschluesseReihe(tspannen& spannen, bool oberkiefer, const Tplan& befunde) {
  OhneLueckenschluesse(spannen, oberkiefer, [&](Position p) -> const std::string& { return befunde[p.nr]; });
}

void ZifferAnStelleAendern(std::string& ziffern, Position position, bool senken) {
  if (ziffern.size() != 32) ziffern.assign(32, ' ');
  if (position.nr < 1 || position.nr > 32) return;
  char& zeichen = ziffern[static_cast<std::size_t>(position.nr - 1)];
  // A blank or any other non-digit reads as 0.
  const int wert = (zeichen >= '0' && zeichen <= '9') ? zeichen - '0' : 0;
  if (senken) {
    if (wert > 0) zeichen = static_cast<char>('0' + wert - 1);
  } else {
    if (wert < 9) zeichen = static_cast<char>('0' + wert + 1);
  }
}
