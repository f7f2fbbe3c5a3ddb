#include "engine/subsidy/richtlinie_a2.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/prothesenbefund.h"
#include "platform/kollation.h"

using plattform::EnthaeltOhneFall;
using plattform::GleichOhneFall;

namespace {

bool Leer(std::string_view code) { return IstLeerstelle(code); }
bool IstOffen(std::string_view befund) { return IstFehlendOderFi(befund); }

std::string OhneKlammerUndVerblendung(std::string_view code) {
  std::string ergebnis;
  for (char c : code)
    if (plattform::GrossZeichen(c) != 'H' && plattform::GrossZeichen(c) != 'V') ergebnis += c;
  return ergebnis;
}

bool Markiert(std::string_view marken, int position) {
  const auto i = static_cast<std::size_t>(position - 1);
  return position >= 1 && i < marken.size() && static_cast<unsigned char>(marken[i]) > ' ';
}

void A2Hinweis(Hinweisliste& hinweise, std::string_view schluessel, const std::vector<int>& positionen) {
  HinweisAnfuegen(hinweise, "Rili A2 verletzt!", std::string(schluessel) + ZahnlisteAusPositionen(positionen));
}

// The inner positions a gap must lie in: one position in from each jaw end,
// two where the end tooth is missing, but never past an implant "fi" next to
// the end.
void Grenzen(const Kieferabschnitt& kiefer, const Tplan& befunde, int& unten, int& oben) {
  unten = IstFehlenderZahn(befunde[kiefer.erste]) ? kiefer.erste + 2 : kiefer.erste + 1;
  oben = IstFehlenderZahn(befunde[kiefer.letzte]) ? kiefer.letzte - 2 : kiefer.letzte - 1;
  if (GleichOhneFall(befunde[kiefer.letzte - 1], "fi")) oben = kiefer.letzte - 1;
  if (GleichOhneFall(befunde[kiefer.erste + 1], "fi")) unten = kiefer.erste + 1;
}

}  // namespace

void RichtlinieA2Pruefen(std::string_view regelversorgungVorher, std::string_view regelversorgungNachher,
                         std::string_view befunde, std::string_view therapie, const Trili3& rili,
                         Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk) {
  // Standard care the special-case rules left unchanged needs no check.
  if (GleichOhneFall(regelversorgungVorher, regelversorgungNachher)) return;

  Tplan a1;
  Tplan a2;
  Tplan a3;
  Tplan t;
  ZahnreiheTeilen(regelversorgungVorher, a1);
  ZahnreiheTeilen(regelversorgungNachher, a2);
  ZahnreiheTeilen(befunde, a3);
  ZahnreiheTeilen(ZahnreiheOhneS(therapie), t);
  const Kieferabschnitt kiefer[2] = {Kieferabschnitt::Von(true), Kieferabschnitt::Von(false)};

  // A full replacement keeps only the replaced teeth the therapy plans.
  for (const auto& k : kiefer) {
    bool vollersatz = true;
    for (int p = k.erste; p <= k.letzte; ++p)
      if (!GleichOhneFall(a2[p], "E")) vollersatz = false;
    if (!vollersatz) continue;
    for (int p = k.erste; p <= k.letzte; ++p)
      if (Leer(t[p])) a2[p].clear();
  }

  // The clasps and telescopes the returned standard care holds per jaw.
  int halteelemente[2] = {0, 0};
  for (int j = 0; j < 2; ++j)
    for (int p = kiefer[j].erste; p <= kiefer[j].letzte; ++p)
      if (EnthaeltOhneFall(a2[p], "H") || EnthaeltOhneFall(a2[p], "T")) ++halteelemente[j];

  // Blank items empty; clasps and veneers do not count as care.
  for (int p = 1; p <= 32; ++p) {
    for (Tplan* a : {&a1, &a2, &a3})
      if (Leer((*a)[p])) (*a)[p].clear();
    a1[p] = OhneKlammerUndVerblendung(a1[p]);
    a2[p] = OhneKlammerUndVerblendung(a2[p]);
  }

  // A pontic outside an intact bridge counts as a missing tooth.
  for (const auto& k : kiefer) {
    Tbefund reihe;
    for (int j = 1; j <= 16; ++j) reihe[j] = a3[k.erste + j - 1];
    for (int j = 1; j <= 16; ++j)
      if (GleichOhneFall(reihe[j], "b") && !BrueckeAnStellePruefen(reihe, Kieferposition(j))) a3[k.erste + j - 1] = "f";
  }

  // The findings under returned standard care, and those without.
  Tplan a4;
  Tplan a5;
  for (int p = 1; p <= 32; ++p) (Leer(a2[p]) ? a5[p] : a4[p]) = a3[p];

  const std::string marken = rili.brueckenanker.size() == 32 ? rili.brueckenanker : std::string(32, ' ');
  RichtlinieA2JeKiefer(kiefer[0], a4, a5, a1, a2, a3, marken, halteelemente[0], rili.kreuzINT_ok, hinweiseOk);
  RichtlinieA2JeKiefer(kiefer[1], a4, a5, a1, a2, a3, marken, halteelemente[1], rili.kreuzINT_uk, hinweiseUk);
}

void RichtlinieA2JeKiefer(const Kieferabschnitt& kiefer, const Tplan& a4, const Tplan& a5, const Tplan& a1,
                          const Tplan& a2, const Tplan& a3, std::string_view marken, int halteelemente, bool interim,
                          Hinweisliste& hinweise) {
  const int erste = kiefer.erste;
  const int letzte = kiefer.letzte;

  // Insufficient retention "ur" without standard care is no unserved need.
  Tplan w = a5;
  for (int p = erste; p <= letzte; ++p)
    if (GleichOhneFall(w[p], "ur")) w[p].clear();

  // Nothing to serve.
  bool nichts = true;
  for (int p = erste; p <= letzte; ++p)
    if (!Leer(a4[p]) || !Leer(w[p])) nichts = false;
  if (nichts) return;

  // A full denture (or an interim prosthesis) without clasps or telescopes.
  bool einE = false;
  bool nurE = true;
  for (int p = erste; p <= letzte; ++p) {
    if (GleichOhneFall(a2[p], "E")) {
      einE = true;
    } else if (!Leer(a2[p])) {
      nurE = false;
    }
  }
  if (einE && (nurE || interim) && halteelemente == 0) return;

  bool luecke = false;
  std::vector<int> pflege;
  for (int p = erste; p <= letzte; ++p) {
    if (IstOffen(a4[p])) luecke = true;
    if (IstVersorgungsbedarf(w[p])) pflege.push_back(p);
  }

  if (luecke) {
    // Open gaps left without standard care inside the jaw, else inside the
    // other jaw.
    std::vector<int> luecken;
    int unten = 0;
    int oben = 0;
    Grenzen(kiefer, a3, unten, oben);
    for (int p = unten; p <= oben; ++p)
      if (IstOffen(w[p])) luecken.push_back(p);
    if (luecken.empty()) {
      const Kieferabschnitt anderer = Kieferabschnitt::Von(!kiefer.oberkiefer);
      Grenzen(anderer, a3, unten, oben);
      for (int p = unten; p <= oben; ++p)
        if (IstOffen(w[p])) luecken.push_back(p);
    }
    if (!luecken.empty() && !VerkuerzteZahnreiheBeidseits(a1, a2)) {
      A2Hinweis(hinweise, "-rilia2|", luecken);
    } else if (!pflege.empty()) {
      A2Hinweis(hinweise, "-rilia2|", pflege);
    }
    return;
  }

  // No gap: a bridge anchor of the subsidy finding under standard care, or
  // beside an open gap left without standard care.
  std::vector<int> anker;
  for (int p = erste; p <= letzte; ++p)
    if (!Leer(a4[p]) && Markiert(marken, p)) anker.push_back(p);
  if (!anker.empty()) {
    A2Hinweis(hinweise, "-rilia2a|", anker);
    return;
  }
  for (int p = erste; p <= letzte; ++p)
    if (Markiert(marken, p) && !Leer(a2[p]) &&
        (IstOffen(w[std::max(p - 1, erste)]) || IstOffen(w[std::min(p + 1, letzte)])))
      anker.push_back(p);
  if (!anker.empty()) A2Hinweis(hinweise, "-rilia2a|", anker);
}

bool VerkuerzteZahnreiheBeidseits(const Tplan& a1, const Tplan& a2) {
  // Replaced teeth "E" the standard care dropped, from a jaw end inwards.
  const auto lauf = [&](int start, int schritt) {
    int n = 0;
    for (int p = start; n < 9 && GleichOhneFall(a1[p], "E") && Leer(a2[p]); p += schritt) ++n;
    return n;
  };
  int zaehler = 0;
  const auto seite = [&](int i, int j) {
    if (i == 0 && j == 0) return true;
    zaehler = std::max(i, j);
    return i == j && (i == 2 || i == 3);
  };
  if (!seite(lauf(1, +1), lauf(32, -1))) return false;
  if (!seite(lauf(16, -1), lauf(17, +1))) return false;
  return zaehler > 0;
}
