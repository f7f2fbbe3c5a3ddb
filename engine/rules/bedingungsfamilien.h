// The rule conditions with longer rules of their own, by family: anchors,
// bridges and neighbours; the counting rules for reduced dentition and full
// dentures; crowns and bridges in the findings; gaps and spans; the conditions
// on the result grid. The rule evaluator (regelauswertung.h) reaches them
// through its condition table under the names given with each declaration;
// each receives what the evaluator hands it, nothing more.
//
// Each family is defined by its own unit; the declarations here are the
// contract between those units and the evaluator's condition table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/gitter.h"
#include "engine/foundation/typen.h"

// --- Anchors, bridges and neighbours -----------------------------------------
bool IstBrueckenanker(std::string_view zahn, const Tkiefer& kiefer);              // "Brückenanker"
bool IstBrueckenankerOderTele(std::string_view zahn, const Tkiefer& kiefer);      // "BrückenankeroderTele"
bool IstBrueckenOderFreiendanker(std::string_view zahn, const Tkiefer& kiefer);   // "BrückenankerOderFreiendanker"
bool IstProthesenankerMitGeschiebe(std::string_view zahn, const Tkiefer& kiefer); // "ProthesenankerMitGeschiebe"
bool LiegtEinzelnZwischenZaehnen(std::string_view zahn, std::string_view parameter,
                                 const Tkiefer& kiefer);                          // "EinzelnZwischenZahn:"
bool LiegtDistalNebenGeschiebe(std::string_view zahn, const Tkiefer& kiefer);     // "IstDistalNebenGeschiebe"
bool BrueckeEndetAnTeleskop(std::string_view zahn, const Tkiefer& kiefer);        // "HatTeleskopanker"
// May change one letter of `plan` (the record's plan letters) for the rest
// of the rule run.
bool IstInteradentTeleskop(std::string_view zahn, const Tkiefer& kiefer,
                           std::string& plan);                                    // "IstInteradentPrivatTeleskop"
bool LiegtImBefundVerblendbereich(std::string_view zahn, const Tkiefer& kiefer);  // "ImBefundVerblendbereich"
bool MonoreduktorNachbarTherapie(std::string_view zahn, std::string_view parameter,
                                 const Tkiefer& kiefer);                          // "BeiMonoreduktorNeben:"
bool IstImplantatverankert(std::string_view zahn, const Tkiefer& kiefer);         // "Implantatverankert"
bool IstImplantatBGL(std::string_view zahn, const Tkiefer& kiefer);               // "ImplantatBGL"
bool IstImplantatBGLImplantiert(std::string_view zahn, const Tkiefer& kiefer);    // "ImplantatBGLimplantiert"

// --- Counting rules for reduced dentition and full dentures ------------------
bool IstReduziertesRestgebiss(std::string_view zahn, const Tkiefer& kiefer);         // "Reduz. Restgebiss"
bool IstReduziertesRestgebissMitTele(std::string_view zahn, const Tkiefer& kiefer);  // "Reduz. Restgebiss u. Tele"
bool ReduziertMitKassenkronen(std::string_view zahn, const Tkiefer& kiefer);         // "Reduz. Restgebiss u. Kassenkronen"
bool BefundReduziert(std::string_view zahn, const Tkiefer& kiefer);                  // "IstBefundReduzRestgebiss"
bool BefundReduziertMitTele(std::string_view zahn, const Tkiefer& kiefer);           // "IstBefundReduzRestgebissMitTele"
bool BefundZahnarm(std::string_view zahn, const Tkiefer& kiefer);                    // "IstBefundZahnarm"
bool PlanungErsatzMitTele(std::string_view zahn, const Tkiefer& kiefer);             // "BeiPlanungErsatzMitTele"
bool IstTotale(std::string_view zahn, const Tkiefer& kiefer);                        // "BeiTotaler"
bool IstTotaleBis4(std::string_view zahn, const Tkiefer& kiefer);                    // "BeiTotalerBis4"
bool IstTotaleBis0(std::string_view zahn, const Tkiefer& kiefer);                    // "BeiTotalerBis0"
bool IstTotale16OderDeckprothese(std::string_view zahn, const Tkiefer& kiefer);      // "BeiTotaler_16_OderDeckprothese"
bool IstTotaleOderDeckprothese(std::string_view zahn, const Tkiefer& kiefer);        // "BeiTotalerOderDeckprothese"
bool BefundTotaleOderDeckprothese(std::string_view zahn, const Tkiefer& kiefer);     // "BeiTotalerOderDeckprotheseImBefund"
// The same with implant findings ("i", "fi", "sw") counted as the anchors of
// a cover denture, as telescopes are: the complete denture on implants.
bool BefundTotaleOderDeckprotheseAufImplantaten(std::string_view zahn,
                                                const Tkiefer& kiefer);  // "BeiTotalerOderDeckprotheseAufImplantatenImBefund"
bool IstKstBasis(std::string_view zahn, const Tkiefer& kiefer);                      // "BeiKSTBasis"
bool OhneHalteelemente(std::string_view zahn, const Tkiefer& kiefer);                // "KeineHalteelemente"
bool OhneHalteelementeNichtTotale(std::string_view zahn, const Tkiefer& kiefer);     // "KeineHalteelementeUndNichtTotale"
bool BefundImplantatverankert(std::string_view zahn, const Tkiefer& kiefer);         // "ImBefundImplantatverankert"

// --- Crowns and bridges in the findings --------------------------------------
bool BefundEinzelkrone(std::string_view zahn, const Tkiefer& kiefer);                      // "IstEinzelkroneImBefund"
bool BefundEinzelkroneGoz(std::string_view zahn, const Tkiefer& kiefer);                   // "IstEinzelkroneImBefundGOZ"
bool IstMehrspannigeBruecke(std::string_view zahn, const Tkiefer& kiefer);                 // "BeiMehrspannigerBrücke"
bool HatMehrAlsZweiAnker(std::string_view zahn, const Tkiefer& kiefer);                    // "HatMehrAlsZweiAnker"
bool BrueckeNurImVerblendbereichVerblendet(std::string_view zahn, const Tkiefer& kiefer);  // "IstBrückeNurImVerblendbereichVerblendet"
bool IstKasseneinzelkrone(std::string_view zahn, const Tkiefer& kiefer);                   // "Kasseneinzelkrone"

// --- Gaps and spans (each may replace the tooth text) --------------------------
bool LueckeMindestens(std::string& zahn, std::string_view parameter, const Tkiefer& kiefer);    // "AbLücke:"
bool LueckeHoechstens(std::string& zahn, std::string_view parameter, const Tkiefer& kiefer);    // "BisLücke:"
bool LueckeMindestensMm(std::string& zahn, std::string_view parameter, const Tkiefer& kiefer);  // "AbLückenmm:"
bool LueckeHoechstensMm(std::string& zahn, std::string_view parameter, const Tkiefer& kiefer);  // "BisLückenmm:"
bool SpanneMindestens(std::string& zahn, std::string_view parameter, const Tkiefer& kiefer);    // "AbSpanne:"
bool SpanneHoechstens(std::string& zahn, std::string_view parameter, const Tkiefer& kiefer);    // "BisSpanne:"
bool SpanneMindestensMm(std::string& zahn, std::string_view parameter, const Tkiefer& kiefer);  // "AbSpannenmm:"
bool SpanneHoechstensMm(std::string& zahn, std::string_view parameter, const Tkiefer& kiefer);  // "BisSpannenmm:"

// --- Conditions on the result grid (each may replace the tooth text) ----------
// `id` is the id of the rule being evaluated (after the fee-schedule rewrite),
// `modus` and `sitzung` those of the grid row being resolved.
bool MaxPruefen(std::string& zahn, std::string_view id, std::string_view parameter, std::string_view modus,
                const Tgitter& gitter);  // "Max:"
bool MaxBemaPunktePruefen(std::string& zahn, std::string_view id, std::string_view parameter,
                          std::string_view modus, const Tgitter& gitter);  // "MaxBemaPunkte:"
bool MaxFestzuschussPruefen(std::string& zahn, std::string_view id, std::string_view parameter,
                            const Tgitter& gitter);  // "MaxFezu:"
bool MaxFestzuschussSofaPruefen(std::string& zahn, std::string_view id, std::string_view parameter,
                                const Tgitter& gitter);  // "MaxFezuSofa:"
bool HatFestzuschuss(std::string& zahn, std::string_view id, std::string_view parameter, const Tkiefer& kiefer,
                     const Tgitter& gitter);  // "HatFezu:"
bool HatFestzuschussAmZahn(std::string& zahn, std::string_view id, std::string_view parameter,
                           const Tkiefer& kiefer, const Tgitter& gitter);  // "HatFezuamZahn:"
// One row of the result grid that an area condition selected: its teeth (a
// view of the grid's cell, or of a text the condition keeps), its mode letter,
// and its own count by that mode once it has been worked out.
struct TDeckung {
  std::string_view zaehne;
  char modus = ' ';
  std::optional<int> anzahl;
};

// The rows "ImGebiet:" selected from one result grid, per parameter and
// Sitzung, kept while that grid stays unchanged: the teeth of one result row
// are evaluated one at a time against the same grid and ask the same
// questions. The owner empties it before the grid changes; a grid other than
// the one it was filled from empties it as well. The views in it point into
// that grid and into the parameters' texts (the base's rules grid).
struct TGebietsmerker {
  struct Auswahl {
    std::string parameter;
    std::string sitzung;
    std::vector<TDeckung> zeilen;
  };
  const Tgitter* gitter = nullptr;
  std::vector<Auswahl> auswahlen;

  void Leeren() {
    gitter = nullptr;
    auswahlen.clear();
  }
};

// The seven area conditions answer yes when the positions they look for are
// absent; the evaluator takes the rule's Falsch target on yes. `merker`, when
// given, keeps the rows selected for the next tooth asked against the same
// grid (see TGebietsmerker); the answer is the same with or without it.
bool GebietEnthaelt(std::string& zahn, std::string_view id, std::string_view parameter, std::string_view sitzung,
                    const Tgitter& gitter, TGebietsmerker* merker = nullptr);  // "ImGebiet:"
bool GebietGenau(std::string& zahn, std::string_view id, std::string_view parameter, std::string_view sitzung,
                 const Tgitter& gitter);  // "GenauImGebiet:"
bool GebietOhneSitzung(std::string& zahn, std::string_view id, std::string_view parameter,
                       std::string_view sitzung, const Tgitter& gitter);  // "ImGebietSitzungEgal:"
bool GebietImplantat(std::string& zahn, std::string_view id, std::string_view parameter, std::string_view sitzung,
                     const Tgitter& gitter);  // "ImGebietI:"
bool GleicheSpanne(std::string& zahn, std::string_view id, std::string_view parameter, std::string_view sitzung,
                   const Tgitter& gitter, const Tkiefer& kiefer);  // "InGleicherSpanne:"
bool FallEnthaelt(std::string& zahn, std::string_view id, std::string_view parameter,
                  const Tgitter& gitter);  // "ImFall:"
bool FallKuerzelEnthaelt(std::string& zahn, std::string_view id, std::string_view parameter,
                         const Tgitter& gitter);  // "KuerzelImFall:"
