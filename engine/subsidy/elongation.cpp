#include "engine/subsidy/elongation.h"

#include "engine/foundation/konstanten.h"
#include "engine/foundation/planung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/gleichartigkeit.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/zaehlhilfen.h"
#include "engine/subsidy/zeilenliste.h"

namespace {

Tbefund KieferAus(const Tplan& plan, bool ok) {
  Tbefund kiefer;
  for (int k = 1; k <= 16; ++k) kiefer[k] = plan[PositionSpiegeln(ok, Kieferposition(k))];
  return kiefer;
}

// The counted length of the jaw's unplanned free end on one side (0 when it
// is shorter than 2).
int FreiendeLaenge(bool ok, bool rechts, const Tbefund& befunde, const Tbefund& therapien,
                   const Befundliste& befundliste) {
  int laenge = 0;
  if (rechts)
    UnversorgtesFreiendeRechts(befunde, therapien, laenge);
  else
    UnversorgtesFreiendeLinks(befunde, therapien, laenge);
  if (laenge <= 0) return 0;
  tspannen spannen;
  if (rechts)
    SpanneHinzufuegen(spannen, 1, laenge);
  else
    SpanneHinzufuegen(spannen, 17 - laenge, 16);
  SpannenOhneLueckenschluesse(spannen, ok, befundliste);
  const int gezaehlt = spannen.empty() ? 0 : spannen.front().laenge;
  return gezaehlt >= 2 ? gezaehlt : 0;
}

}  // namespace

void ElongationenPruefen(std::string_view befunde, const Tplan& the, Hinweisliste& hinweiseOk, std::string& maske,
                         Hinweisliste& hinweiseUk) {
  ElongationenPruefen(ZahnreiheGeteilt(befunde), the, hinweiseOk, maske, hinweiseUk);
}

void ElongationenPruefen(const Tplan& bef, const Tplan& the, Hinweisliste& hinweiseOk, std::string& maske,
                         Hinweisliste& hinweiseUk) {
  const Befundliste befundliste = ZeilenlisteAusReihe(bef);
  const Tbefund befOk = KieferAus(bef, true);
  const Tbefund befUk = KieferAus(bef, false);
  const Tbefund theOk = KieferAus(the, true);
  const Tbefund theUk = KieferAus(the, false);

  maske = std::string(32, ' ');
  std::string zaehneOk;
  std::string zaehneUk;

  for (bool rechts : {true, false}) {
    // The free ends of both jaws on this side.
    const int u = FreiendeLaenge(true, rechts, befOk, theOk, befundliste);
    const int l = FreiendeLaenge(false, rechts, befUk, theUk, befundliste);

    // The jaw with the shorter free end faces the longer one.
    if (u == l) continue;
    const bool zielOk = u < l;
    const int laenge = zielOk ? l : u;

    const Tbefund& zielBef = zielOk ? befOk : befUk;
    const Tbefund& zielThe = zielOk ? theOk : theUk;
    std::string& zaehne = zielOk ? zaehneOk : zaehneUk;
    for (int i = 2; i <= laenge; ++i) {
      const int k = rechts ? i : 17 - i;
      const Position p = PositionSpiegeln(zielOk, Kieferposition(k));
      // A tooth counts unless missing, inside an existing bridge, or planned
      // as a crown beside a planned pontic.
      if (IstFehlenderZahn(zielBef[k])) continue;
      if (IstInVorhandenerBruecke(befundliste, zielOk, p)) continue;
      if (IstKroneNebenBruecke(zielBef, zielThe, Kieferposition(k))) continue;
      maske[static_cast<std::size_t>(p - 1)] = 'X';
      zaehne += KieferPositionZuZahntext(zielOk, Kieferposition(k)) + " ";
    }
  }

  if (!zaehneOk.empty())
    HinweisAnfuegen(hinweiseOk, "Elongationshinweis", "elong|" + ZahnlisteStellenNormieren(zaehneOk));
  if (!zaehneUk.empty())
    HinweisAnfuegen(hinweiseUk, "Elongationshinweis", "elong|" + ZahnlisteStellenNormieren(zaehneUk));
}

JeKiefer<bool> TherapieAnMarkierungen(std::string_view planmaske, std::string_view therapie) {
  const Zahnreihenposten eintraege(therapie);
  if (eintraege.size() < 32 || planmaske.size() < 32) return {};
  // Only flags at planned positions count.
  std::string kopie(planmaske.substr(0, 32));
  for (int p = 1; p <= 32; ++p)
    if (IstLeerOderPlus(eintraege[static_cast<std::size_t>(p - 1)])) kopie[static_cast<std::size_t>(p - 1)] = ' ';
  return {!IstLeer(kopie.substr(0, 16)), !IstLeer(kopie.substr(16, 16))};
}
