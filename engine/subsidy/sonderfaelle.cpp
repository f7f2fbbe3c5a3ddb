#include "engine/subsidy/sonderfaelle.h"

// The rules run in a fixed order over the working lists RV (standard care),
// RV2 (its copy), THE (therapy in plain codes) and BEF (findings): crowns that
// need no renewal, the positions without planned therapy, first-molar free
// ends, clasps and retention elements, the telescopes of the standard care
// and the unilateral prosthesis, superstructures without therapy; then the
// lists are written back, the board-decision hint is added and guideline A2 is
// checked against the standard care as it came in.

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/klammern.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/regelteleskope.h"
#include "engine/subsidy/richtlinie_a2.h"
#include "engine/subsidy/sonderfalllisten.h"
#include "engine/subsidy/unbehandelte.h"
#include "engine/subsidy/zahnlisten.h"
#include "engine/subsidy/zeilenliste.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

char ZeichenAn(std::string_view text, int position) {
  const auto i = static_cast<std::size_t>(position - 1);
  return position >= 1 && i < text.size() ? text[i] : ' ';
}

// The item as PlanEintragNormieren writes it, without a copy.
std::string_view NormierterPlanEintrag(std::string_view eintrag) {
  if (IstLeer(eintrag) || eintrag == "____") return "+";
  return eintrag;
}

// Lines 1..32 joined as a Zahnreihe, each item through PlanEintragNormieren.
std::string Verbinden(const Zeilenliste& liste) {
  std::string text;
  text.reserve(96);
  for (int p = 1; p <= 32; ++p) {
    if (p > 1) text += ',';
    text += NormierterPlanEintrag(ZeilenlisteEintrag(liste, Position(p)));
  }
  return text;
}

// The nearest position before (schritt -1) or after (+1) `position` inside the
// jaw whose finding is no closed gap; 0 at the jaw's end.
int NaechsteOhneLueckenschluss(const Sonderfalllisten& l, const Kieferabschnitt& kiefer, int position, int schritt) {
  for (int q = position + schritt; kiefer.Enthaelt(q); q += schritt)
    if (!GleichOhneFall(l.BEF(q), ")(")) return q;
  return 0;
}

// Existing crowns "k" that need no renewal lose their standard-care crown
// unless they anchor a standard-care bridge, a free-end bridge set them, or
// the care is not feasible otherwise; a clasp stays.
void KronenOhneErneuerung(Sonderfalllisten& l, const Kieferabschnitt& kiefer, std::string_view ankermarken,
                          std::string_view oxymoron, Hinweisliste& hinweise) {
  std::vector<int> zaehne;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p) {
    if (!GleichOhneFall(l.BEF(p), "k") || !BeginntMitOhneFall(l.RV(p), "K")) continue;
    const int vor = NaechsteOhneLueckenschluss(l, kiefer, p, -1);
    const int nach = NaechsteOhneLueckenschluss(l, kiefer, p, +1);
    if ((vor != 0 && BeginntMitOhneFall(l.RV(vor), "B")) || (nach != 0 && BeginntMitOhneFall(l.RV(nach), "B")))
      continue;
    if (plattform::GrossZeichen(ZeichenAn(ankermarken, p)) == 'F') continue;
    if (static_cast<unsigned char>(ZeichenAn(oxymoron, p)) > ' ') continue;
    BeideSetzen(l, p, EnthaeltOhneFall(l.RV(p), "H") ? "H" : "");
    zaehne.push_back(p);
  }
  if (!zaehne.empty()) HinweisAnfuegen(hinweise, "kronen m\374ssen alle kw sein", "kzaehne|" + ZahnlisteAusPositionen(zaehne));
}

// A planned first-molar free end: the missing end teeth without standard care
// get the replacement "E", at most three from each jaw end.
void ErsteMolarenFreiend(Sonderfalllisten& l) {
  const auto geplant = [&](int p) { return !IstLeerOderPlus(l.THE(p)); };
  const auto fehlt = [&](int p) { return GleichEinemOhneFall(l.BEF(p), {"e", "ew", "b", "f", "x", "ix", "fi"}); };
  const auto ohneRegel = [&](int p) { return IstLeerOderPlus(l.RV(p)); };
  const auto frei = [&](int p) { return fehlt(p) && ohneRegel(p); };
  std::vector<bool> ersatz(33, false);
  for (const auto& [ende, schritt] : {std::pair{1, +1}, std::pair{16, -1}, std::pair{17, +1}, std::pair{32, -1}}) {
    const int p1 = ende;
    const int p2 = ende + schritt;
    const int p3 = ende + 2 * schritt;
    if (geplant(p1) && frei(p1) && fehlt(p2)) ersatz[static_cast<std::size_t>(p1)] = true;
    if (geplant(p2) && frei(p2) && frei(p1)) ersatz[static_cast<std::size_t>(p2)] = true;
    if (geplant(p3) && frei(p3) && frei(p2) && frei(p1)) ersatz[static_cast<std::size_t>(p3)] = true;
  }
  for (int p = 1; p <= 32; ++p)
    if (ersatz[static_cast<std::size_t>(p)] && IstLeer(l.RV(p))) BeideSetzen(l, p, "E");
}

// A planned root cap gets a standard-care root cap, except on an implant.
void WurzelkappenUebernehmen(Sonderfalllisten& l, const Kieferabschnitt& kiefer) {
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p)
    if (EnthaeltOhneFall(l.THE(p), "R") && !EnthaeltOhneFall(l.RV(p), "R") &&
        !GleichEinemOhneFall(l.BEF(p), {"fi", "sw"}))
      BeideSetzen(l, p, "R");
}

}  // namespace

bool IstFehlenderZahnOderFi(std::string_view befund) {
  return GleichEinemOhneFall(befund, {"f", "x", "ix", ")(", "b", "e", "ew", "fi"});
}

std::string PlanEintragNormieren(std::string_view eintrag) { return std::string(NormierterPlanEintrag(eintrag)); }

void FestzuschussSonderfaelle(std::string_view befunde, std::string_view ankermarken, Trili3& rili, const Tg_ba& gba,
                              std::string& therapie, std::string& regelversorgung, std::string& regelversorgungKopie,
                              Tplan& plan, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk) {
  FestzuschussSonderfaelle(befunde, ankermarken, rili, gba, therapie, TherapieOhneSGeteilt(therapie), regelversorgung,
                           regelversorgungKopie, plan, hinweiseOk, hinweiseUk);
}

void FestzuschussSonderfaelle(std::string_view befunde, std::string_view ankermarken, Trili3& rili, const Tg_ba& gba,
                              std::string& therapie, const Tplan& therapieOhneS, std::string& regelversorgung,
                              std::string& regelversorgungKopie, Tplan& plan, Hinweisliste& hinweiseOk,
                              Hinweisliste& hinweiseUk) {
  // The four lists; a standard care of other than 32 items changes nothing.
  assert(Zahnreihenposten(therapie).size() == 32 && "the therapy always has 32 items");
  if (Zahnreihenposten(regelversorgung).size() != 32) return;
  Sonderfalllisten l;
  l.rv = ZeilenlisteAusZahnreihe(regelversorgung);
  l.rv2 = ZeilenlisteAusZahnreihe(regelversorgungKopie);
  l.the = TherapieOhneSZeilen(therapie, therapieOhneS);
  l.bef = ZeilenlisteAusZahnreihe(befunde);
  const std::string regelversorgungVorher = regelversorgung;
  const std::string marken = ankermarken.size() == 32 ? std::string(ankermarken) : std::string(32, ' ');
  const std::string& oxymoron = rili.oxymoron;

  const Kieferabschnitt kiefer[2] = {Kieferabschnitt::Von(true), Kieferabschnitt::Von(false)};
  Hinweisliste* hinweise[2] = {&hinweiseOk, &hinweiseUk};
  const bool interim[2] = {rili.kreuzINT_ok, rili.kreuzINT_uk};
  bool* nixWkappe[2] = {&rili.nix_wkappe_ok, &rili.nix_wkappe_uk};

  // Per jaw: a full replacement, and a reduced residual dentition (more than
  // 12 missing positions, a superstructure "sw" under standard care "E"
  // counted as missing).
  bool vollersatz[2] = {true, true};
  bool restgebiss[2] = {false, false};
  for (int j = 0; j < 2; ++j) {
    int fehlend = 0;
    for (int p = kiefer[j].erste; p <= kiefer[j].letzte; ++p) {
      if (!GleichOhneFall(l.RV(p), "E")) vollersatz[j] = false;
      if (IstFehlenderZahnOderFi(l.BEF(p)) || (GleichOhneFall(l.BEF(p), "sw") && GleichOhneFall(l.RV(p), "E")))
        ++fehlend;
    }
    restgebiss[j] = fehlend > 12;
  }

  // Existing crowns that need no renewal.
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j]) KronenOhneErneuerung(l, kiefer[j], marken, oxymoron, *hinweise[j]);

  // Positions without planned therapy.
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j]) UnbehandelteStellenPruefen(l, kiefer[j], restgebiss[j], oxymoron, *hinweise[j]);

  // First-molar free ends, in every jaw.
  ErsteMolarenFreiend(l);

  // Clasps and retention elements, each rule for the upper and then the lower jaw.
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j] && !interim[j]) KlammernNebenErsatz(l, kiefer[j]);
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j]) KlammernAbgleichen(l, kiefer[j]);
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j]) WurzelkappenUebernehmen(l, kiefer[j]);
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j]) FreieBrueckengliederEntfernen(l, kiefer[j]);
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j]) GeschiebeInRegelversorgung(l, kiefer[j]);
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j]) InterimTeleskopeEntfernen(l, kiefer[j], interim[j]);
  for (int j = 0; j < 2; ++j)
    if (!vollersatz[j]) InterimBrueckenErsetzen(l, kiefer[j], interim[j]);

  // Telescopes of the standard care and the unilateral free-end prosthesis,
  // which the board decides on when it has fewer than two anchors.
  bool vorstand[2] = {false, false};
  for (int j = 0; j < 2; ++j) {
    if (vollersatz[j]) continue;
    bool einseitig = false;
    bool teleskop = false;
    TeleskopeDerRegelversorgungPruefen(l, kiefer[j], restgebiss[j], einseitig, teleskop, *nixWkappe[j], *hinweise[j]);
    int anker = 0;
    if (MonoreduktorPruefen(l, kiefer[j], *hinweise[j], anker) && anker < 2) vorstand[j] = true;
    InterimKlammernEntfernen(l, kiefer[j], interim[j]);
  }

  // A superstructure of the copy without therapy goes.
  for (int j = 0; j < 2; ++j) {
    if (vollersatz[j]) continue;
    for (int p = kiefer[j].erste; p <= kiefer[j].letzte; ++p)
      if (BeginntMitOhneFall(l.RV2(p), "S") && IstLeerOderPlus(l.THE(p))) ZeileAn(l.rv2, p).clear();
  }

  // The lists written back; the therapy in superstructure codes.
  const Zeilenliste bef2022 =
      Zahnreihenposten(gba.bef2022).size() >= 32 ? ZeilenlisteAusZahnreihe(gba.bef2022) : Zeilenliste(33);
  Zeilenliste therapieNeu(33);
  for (int p = 1; p <= 32; ++p)
    ZeileAn(therapieNeu, p) = SKuerzelSetzen(l.THE(p), ZeilenlisteEintrag(bef2022, Position(p)));
  regelversorgung = Verbinden(l.rv);
  regelversorgungKopie = Verbinden(l.rv2);
  therapie = Verbinden(therapieNeu);
  for (int p = 1; p <= 32; ++p) plan[p] = l.RV(p);

  // Board decision on a unilateral free-end prosthesis.
  for (int j = 0; j < 2; ++j)
    if (vorstand[j] && !restgebiss[j] && !interim[j])
      HinweisAnfuegen(*hinweise[j], "vorstand entscheidet: kein fz bei bl\366dsinn!", "-vorstand");

  // Guideline A2, against the standard care without pontics lacking therapy.
  Zeilenliste ohneGlieder = l.rv;
  for (int p = 1; p <= 32; ++p)
    if (BeginntMitOhneFall(l.RV(p), "B") && IstLeerstelle(l.THE(p))) ZeileAn(ohneGlieder, p).clear();
  RichtlinieA2Pruefen(regelversorgungVorher, Verbinden(ohneGlieder), befunde, therapie, rili, hinweiseOk, hinweiseUk);
}
