#include "engine/subsidy/planungaufbau.h"

#include <optional>
#include <string>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/befundaenderung.h"
#include "engine/subsidy/befundkette.h"
#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/kieferplanung.h"
#include "engine/subsidy/zeilenliste.h"

bool PlanungAufbauen(std::string_view befunde, std::string_view therapieOhneS, std::string_view regelversorgung,
                     TPlanung& planung, Tg_ba& gba, Trili3& rili, const TBefundaenderung* aufgenommen,
                     const TBefundkettentabelle* tabelle) {
  // The items of the standard care, read in place.
  const Zahnreihenposten regel(regelversorgung);

  // The effective findings; the hints of both steps go to lists of their own.
  Hinweisliste hinweiseOk;
  Hinweisliste hinweiseUk;
  std::string gelaufen;
  const std::string* wirksamText = &gelaufen;
  if (aufgenommen && BefundaenderungPasst(*aufgenommen, befunde, therapieOhneS, rili))
    wirksamText = &BefundaenderungEinspielen(*aufgenommen, gba, rili, hinweiseOk, hinweiseUk);
  else
    BefundaenderungErmitteln(befunde, therapieOhneS, gba, rili, gelaufen, hinweiseOk, hinweiseUk);
  const std::string& wirksam = *wirksamText;
  // Item p - 1 of the effective findings is chart position p.
  const Zahnreihenposten wirksameListe(wirksam);

  // Nothing is built from short lines.
  if (regel.size() < 32 || wirksameListe.size() < 32) return false;

  // The finding chain and its finding list from the same effective findings,
  // by way of the chain table: one read earlier from the same effective
  // findings with the same choices is played back, any other is read here.
  std::optional<TBefundkettentabelle> eigeneTabelle;
  if (!tabelle || !BefundkettentabellePasst(*tabelle, wirksam, rili))
    tabelle = &eigeneTabelle.emplace(BefundkettentabelleLesen(wirksam, rili));
  BefundkettentabelleEinspielen(*tabelle, rili);
  const Befundliste& befundliste = tabelle->befundliste;
  std::string kette = tabelle->kette;
  std::string ausgangskette;
  if (tabelle->voll) BefundketteVerfeinern(therapieOhneS, regelversorgung, kette, ausgangskette, befundliste);

  for (int p = 1; p <= 32; ++p) {
    const std::string& zeile = ZeilenlisteEintrag(befundliste, Position(p));
    planung.ok.originalbefund[p] = zeile;
    planung.uk.originalbefund[p] = zeile;
  }

  if (rili.fuellungen.size() < 32) rili.fuellungen = std::string(32, ' ');

  // Per jaw position: chain character, effective finding, filling mark.
  for (bool ok : {true, false}) {
    TKieferplanung& kiefer = ok ? planung.ok : planung.uk;
    kiefer.befund.clear();
    for (int k = 1; k <= 16; ++k) {
      const auto p = static_cast<std::size_t>(PositionSpiegeln(ok, Kieferposition(k)));
      kiefer.hkpbefund[k] = wirksameListe[p - 1];
      kiefer.befund += p <= kette.size() ? kette[p - 1] : '~';
      kiefer.fuellungen[k] = std::string(1, rili.fuellungen[p - 1]);
    }
  }

  // The planning letters of the standard care.
  PlanungszeichenFuellen(regel, 0, 15, planung.ok);
  PlanungszeichenFuellen(regel, 31, 16, planung.uk);
  return true;
}
