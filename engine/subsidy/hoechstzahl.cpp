// A capped subsidy pays the positions that bring the most; where amounts are
// equal, the positions nearest the midline, as the standard care counts
// superstructures from the midline outwards. Two positions at the same
// distance from the midline are one on each side; between them the jaw's
// own entries decide, read from the midline outwards, so that the choice
// follows the case and not the side it stands on.
#include "engine/subsidy/hoechstzahl.h"

#include <algorithm>
#include <string>

#include "engine/subsidy/planzuschuss_stellen.h"

using planzuschuss::ZeichenAn;

namespace {

// Everything the jaw's record says about position p, as one text per field.
std::array<std::string, 8> Merkmale(const TKieferplanung& kiefer, int p) {
  return {kiefer.hkpbefund[p],
          kiefer.therapie[p],
          kiefer.fuellungen[p],
          std::string(1, ZeichenAn(kiefer.befund, p)),
          std::string(1, ZeichenAn(kiefer.planung, p)),
          std::string(1, ZeichenAn(kiefer.verblendung, p)),
          std::string(1, ZeichenAn(kiefer.klammern, p)),
          std::string(1, ZeichenAn(kiefer.geschiebe, p))};
}

}  // namespace

std::array<Kieferposition, 16> SeitenfreieReihenfolge(const TKieferplanung& kiefer) {
  // The side of position 16 comes first when, at the first distance from the
  // midline where the two sides differ, its entries are the smaller ones.
  bool rechtsZuerst = false;
  for (int abstand = 0; abstand < 8; ++abstand) {
    const auto links = Merkmale(kiefer, 8 - abstand);
    const auto rechts = Merkmale(kiefer, 9 + abstand);
    if (links != rechts) {
      rechtsZuerst = rechts < links;
      break;
    }
  }

  std::array<Kieferposition, 16> reihenfolge{};
  for (int abstand = 0; abstand < 8; ++abstand) {
    const Kieferposition links(8 - abstand);
    const Kieferposition rechts(9 + abstand);
    reihenfolge[static_cast<std::size_t>(2 * abstand)] = rechtsZuerst ? rechts : links;
    reihenfolge[static_cast<std::size_t>(2 * abstand + 1)] = rechtsZuerst ? links : rechts;
  }
  return reihenfolge;
}

std::array<bool, 17> HoechstzahlAuswaehlen(const TKieferplanung& kiefer, std::vector<Hoechstzahlbewerber> bewerber,
                                           int hoechstens) {
  std::array<bool, 17> gewaehlt{};

  // The rank of each position in the side-free order.
  std::array<int, 17> rang{};
  const std::array<Kieferposition, 16> reihenfolge = SeitenfreieReihenfolge(kiefer);
  for (std::size_t i = 0; i < reihenfolge.size(); ++i) {
    rang[static_cast<std::size_t>(reihenfolge[i].nr)] = static_cast<int>(i);
  }

  // Positions outside the jaw take no part.
  std::erase_if(bewerber, [](const Hoechstzahlbewerber& b) { return b.stelle.nr < 1 || b.stelle.nr > 16; });

  // The highest amounts first; equal amounts in the side-free order.
  std::stable_sort(bewerber.begin(), bewerber.end(), [&](const Hoechstzahlbewerber& a, const Hoechstzahlbewerber& b) {
    if (a.betrag != b.betrag) return a.betrag > b.betrag;
    return rang[static_cast<std::size_t>(a.stelle.nr)] < rang[static_cast<std::size_t>(b.stelle.nr)];
  });

  int bezahlt = 0;
  for (const Hoechstzahlbewerber& b : bewerber) {
    if (bezahlt >= hoechstens) break;
    bool& stelle = gewaehlt[static_cast<std::size_t>(b.stelle.nr)];
    if (stelle) continue;
    stelle = true;
    ++bezahlt;
  }
  return gewaehlt;
}
