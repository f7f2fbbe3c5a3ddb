// The corrections run in a fixed order on working copies of the entries; a
// later step sees what an earlier one changed (a superstructure set on an
// atrophied jaw is what the 75 % step then looks at).
#include "engine/subsidy/regelplankorrektur.h"

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/zahnlisten.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

bool NbAn(std::string_view nb, int p) {
  return p >= 1 && static_cast<std::size_t>(p) <= nb.size() && nb[static_cast<std::size_t>(p - 1)] == 'N';
}

// The atrophied jaw without standing teeth gets the superstructure throughout.
// True when it did.
bool AtrophiertenKieferVersorgen(bool ok, Tplan& plan, Tplan& markierungen, const Tplan& befunde,
                                 const Tplan& therapien, Hinweisliste& hinweise) {
  const int erste = ok ? 1 : 17;
  const int letzte = erste + 15;
  int e = 0;
  int fi = 0;
  int sw = 0;
  int enden = 0;
  for (int p = erste; p <= letzte; ++p) {
    // The upper jaw counts its plan, the lower jaw its plan or its therapy.
    if (GleichOhneFall(plan[p], "E") || (!ok && GleichOhneFall(therapien[p], "E"))) ++e;
    if (GleichOhneFall(befunde[p], "fi")) ++fi;
    if (GleichOhneFall(befunde[p], "sw")) ++sw;
  }
  if (ok) {
    // Missing end teeth without plan count as covered.
    for (int p : {1, 16})
      if (IstLeerstelle(plan[p]) && IstFehlenderZahn(befunde[p])) ++enden;
  }
  if (!((e == 16 && fi > 0) || e + sw + enden == 16)) return false;
  for (int p = erste; p <= letzte; ++p) {
    plan[p] = "SE";
    const std::string& t = therapien[p];
    if ((BeginntMitOhneFall(t, "ST") || BeginntMitOhneFall(t, "B") || BeginntMitOhneFall(t, "SR")) &&
        GleichOhneFall(markierungen[p], "a"))
      markierungen[p] = "g";
  }
  HinweisAnfuegen(hinweise, "suprakonstruktion auf atrophiertem kiefer", "ostrimmel");
  return true;
}

// The 75 % case: no prosthesis "E" unless atrophied, nothing at adhesive tags.
void Fall75(bool ok, bool atrophiert, Tplan& plan, const Tplan& markierungen) {
  const int erste = ok ? 1 : 17;
  for (int p = erste; p <= erste + 15; ++p) {
    if (GleichOhneFall(plan[p], "E") && !atrophiert) plan[p] = " ";
    if (GleichOhneFall(markierungen[p], "a")) plan[p] = " ";
  }
}

// A planned adhesive bridge in the incisor region replaces the standard care;
// its neighbours' crowns go or become adhesive wings.
void Adhaesivbruecken(int von, int bis, Tplan& plan, const Tplan& therapien, Hinweisliste& hinweise) {
  auto istKrone = [](std::string_view e) { return GleichEinemOhneFall(e, {"KV", "K"}); };
  for (int p = von; p <= bis; ++p) {
    if (!GleichEinemOhneFall(therapien[p], {"ABV", "ABM"}) || GleichOhneFall(plan[p], "E")) continue;
    plan[p] = "ABV";
    HinweisAnfuegen(hinweise, "adhäsivbrücke im frontzahnbereich", "avam");
    for (int n : {p - 1, p + 1})
      if (istKrone(plan[n]) && IstLeerstelle(therapien[n])) plan[n].clear();
    for (int n : {p - 1, p + 1})
      if (istKrone(plan[n]) && GleichOhneFall(therapien[n], "A")) plan[n] = "A";
  }
}

}  // namespace

void RegelplanNachbarnPruefen(std::string_view plan, std::string& markierungen, std::string_view befunde,
                              std::string_view nb, const Tplan& the, bool okatrophiert, bool ukatrophiert,
                              bool fz75Ok, bool fz75Uk, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk,
                              std::string& korrigiert) {
  RegelplanNachbarnPruefen(plan, markierungen, ZahnreiheGeteilt(befunde), nb, the, okatrophiert, ukatrophiert, fz75Ok,
                           fz75Uk, hinweiseOk, hinweiseUk, korrigiert);
}

void RegelplanNachbarnPruefen(std::string_view plan, std::string& markierungen, const Tplan& bef, std::string_view nb,
                              const Tplan& the, bool okatrophiert, bool ukatrophiert, bool fz75Ok, bool fz75Uk,
                              Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, std::string& korrigiert) {
  Tplan rv = ZahnreiheGeteilt(plan);
  Tplan marken = ZahnreiheGeteilt(markierungen);

  // Superstructure codes stay only beside bridges (as crowns) or between two
  // positions whose finding was "nb".
  for (int p = 1; p <= 32; ++p) {
    if (!plattform::Enthaelt(rv[p], "S")) continue;
    const int erste = p <= 16 ? 1 : 17;
    const int letzte = erste + 15;
    const int l = p > erste ? p - 1 : p;
    const int r = p < letzte ? p + 1 : p;
    if (NbAn(nb, l) && NbAn(nb, r)) continue;
    if (BeginntMitOhneFall(rv[l], "B") || BeginntMitOhneFall(rv[r], "B")) {
      for (char& c : rv[p])
        if (c == 'S' || c == 's') c = 'K';
    } else {
      rv[p].clear();
    }
  }

  // Atrophied jaws.
  bool zurueckschreiben = false;
  if (okatrophiert && AtrophiertenKieferVersorgen(true, rv, marken, bef, the, hinweiseOk)) zurueckschreiben = true;
  if (ukatrophiert && AtrophiertenKieferVersorgen(false, rv, marken, bef, the, hinweiseUk)) zurueckschreiben = true;

  // The 75 % cases.
  if (fz75Ok) Fall75(true, okatrophiert, rv, marken);
  if (fz75Uk) Fall75(false, ukatrophiert, rv, marken);

  // Adhesive bridges in the incisor regions.
  Adhaesivbruecken(7, 11, rv, the, hinweiseOk);
  Adhaesivbruecken(23, 27, rv, the, hinweiseUk);

  korrigiert = ZahnreiheVerbinden(rv, '+');
  if (zurueckschreiben) markierungen = ZahnreiheVerbinden(marken, ' ');
}
