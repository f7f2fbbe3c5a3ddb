// Each builder first turns the standard-care letters into its own codes,
// then places retainers at the free ends and the inner gaps (longest gap
// first), adds a counter-retainer when all retainers lie on one side of the
// jaw, and finally decides whether the proposal stands, is relabelled or is
// dropped.
#include "engine/subsidy/teleskopalternativen.h"

#include <cstddef>

#include "engine/subsidy/alternativen.h"
#include "engine/subsidy/erlaubtecodes.h"
#include "engine/subsidy/kieferplanung.h"
#include "engine/subsidy/kiefertests.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

bool InKiefer(int k) { return k >= 1 && k <= 16; }
bool IstInnen(const Tspanne& s) { return s.anfang != 1 && s.ende != 16; }

// The inner spans, longest first.
tspannen InnereSpannen(const tspannen& spannen) {
  tspannen innen;
  for (const Tspanne& s : spannen)
    if (IstInnen(s)) innen.push_back(s);
  SpannenNachLaengeSortieren(innen);
  return innen;
}

// Both halves of the jaw (1..8 and 9..16) hold a code containing the letter.
bool BeideSeitenMit(const Tkiefereingabe& codes, std::string_view buchstabe) {
  bool rechts = false, links = false;
  for (int k = 1; k <= 16; ++k)
    if (EnthaeltOhneFall(codes[k], buchstabe)) (k <= 8 ? rechts : links) = true;
  return rechts && links;
}

int ZaehleBeginnend(const Tkiefereingabe& codes, std::string_view anfang) {
  int n = 0;
  for (const std::string& c : codes)
    if (BeginntMitOhneFall(c, anfang)) ++n;
  return n;
}

// The first position from a free end inwards that is no gap (`schritt` +1
// from the front free end, -1 from the back one); 0 beyond the jaw.
int ErsterPfeiler(const Kieferbau& j, int start, int schritt) {
  if (!InKiefer(start)) return 0;
  int k = start;
  while (j.Luecke(k) && InKiefer(k + schritt)) k += schritt;
  return k;
}

}  // namespace

bool HatVerblendung(const TKieferplanung& kiefer, Kieferposition k) {
  if (k.nr < 1 || static_cast<std::size_t>(k.nr) > kiefer.verblendung.size()) return false;
  const char c = kiefer.verblendung[static_cast<std::size_t>(k.nr - 1)];
  return c != '+' && c != '.' && c != ' ';
}

// --- Telescope prosthesis ----------------------------------------------------------------------

void TeleskopeVorschlagen(std::string_view name, std::string_view beschriftung, const tspannen& spannen,
                          Tvorschlag& liste, Tplan& erlaubt, const TKieferplanung& kiefer, bool oberkiefer) {
  const std::size_t vorher = liste.size();
  Tkiefervorschlag& v = VorschlagAnfuegen(liste, name, beschriftung);
  const Kieferbau j{oberkiefer, kiefer, v.vorschlag, erlaubt};
  const auto verblendet = [&](int k) { return HatVerblendung(kiefer, Kieferposition(k)); };
  const auto inBruecke = [&](int k) { return StelleInVorhandenerBruecke(oberkiefer, kiefer, Kieferposition(k)); };
  // A telescope anchor, unless the tooth carries one already or belongs to an
  // existing bridge.
  const auto ankerMachen = [&](int k) {
    if (!InKiefer(k)) return;
    if (!GleichOhneFall(j.Befund(k), "t") && !inBruecke(k)) j.Setzen(k, j.Conv(k, verblendet(k) ? "TV" : "T"));
    j.Zulassen(k, {"TV", "TM"});
    if (!verblendet(k)) j.Zulassen(k, {"T"});
  };

  // The standard-care letters in telescope form.
  for (int k = 1; k <= 16; ++k) {
    switch (j.Planung(k)) {
      case 'E':
        j.Setzen(k, j.Conv(k, "E"));
        j.Zulassen(k, {"E"});
        break;
      case 'K':
      case 'T':
        j.Zulassen(k, {"KM", "K", "TV", "TM"});
        if (verblendet(k)) {
          j.Setzen(k, j.Conv(k, "TV"));
        } else {
          j.Setzen(k, j.Conv(k, "T"));
          j.Zulassen(k, {"T"});
        }
        break;
      case 'B':
        j.Zulassen(k, {"BM", "E"});
        j.Setzen(k, j.Conv(k, "E"));
        break;
      case 'P':
        j.Zulassen(k, {"PK", "K", "TV", "TM"});
        j.Setzen(k, j.Conv(k, "PK"));
        if (!verblendet(k)) j.Zulassen(k, {"T"});
        break;
      case '+':
        if (j.Luecke(k)) break;
        j.Zulassen(k, {"TM", "TV"});
        if (!verblendet(k)) j.Zulassen(k, {"T"});
        break;
      default:
        break;
    }
  }
  // Free ends longer than one tooth: a telescope on the first tooth beyond.
  for (const Tspanne& s : spannen) {
    if (s.anfang == 1 && s.laenge > 1) ankerMachen(ErsterPfeiler(j, s.ende + 1, +1));
    if (s.ende == 16 && s.laenge > 1) ankerMachen(ErsterPfeiler(j, s.anfang - 1, -1));
  }
  // Short inner gaps may take pontics.
  for (const Tspanne& s : spannen) {
    if (!IstInnen(s) || s.laenge > 4) continue;
    for (int k = s.anfang; k <= s.ende; ++k)
      if (j.Planung(k) == 'E') {
        j.Zulassen(k, {"BV", "BM"});
        if (!verblendet(k)) j.Zulassen(k, {"B"});
      }
  }
  // Unplanned teeth bordering an inner gap become telescopes, longest gap first.
  const tspannen innen = InnereSpannen(spannen);
  for (const Tspanne& s : innen)
    for (int anker : {s.anfang - 1, s.ende + 1})
      if (InKiefer(anker) && j.Planung(anker) == '+' && !j.Luecke(anker)) ankerMachen(anker);
  // A single veneered tooth between telescopes may be a pontic.
  for (const Tspanne& s : innen)
    if (s.laenge == 1 && BeginntMitOhneFall(j.Code(s.anfang), "E") && verblendet(s.anfang) &&
        BeginntMitOhneFall(j.Code(s.anfang - 1), "T") && BeginntMitOhneFall(j.Code(s.anfang + 1), "T"))
      j.Zulassen(s.anfang, {"BV"});
  // Telescopes on one side only: a counter-anchor on a crown or clasp tooth.
  if (!BeideSeitenMit(v.vorschlag, "T")) {
    char markierung = 0;
    const int k = GegenankerSuchen(
        v.vorschlag, 'T',
        [&](int n) -> char {
          if (j.Planung(n) == 'K') return 'K';
          if (j.Klammer(n) == 'H' && j.Planung(n) != 'K') return 'H';
          return 0;
        },
        markierung);
    if (k > 0) {
      if (!inBruecke(k)) j.Setzen(k, "TV");
      else if (markierung == 'H' && !GleichEinemOhneFall(j.Befund(k), {"t", "ko"})) j.Setzen(k, "H");
    }
  }
  // Telescopes in the veneering zone are veneered; one telescope is no
  // telescope prosthesis.
  for (int k = 1; k <= 16; ++k)
    if (j.Zone(k) && GleichOhneFall(j.Code(k), "T")) j.Setzen(k, "TV");
  if (ZaehleBeginnend(v.vorschlag, "T") < 2) liste.resize(vorher);
}

// --- Telescope bridge --------------------------------------------------------------------------

void TeleskopbrueckeVorschlagen(std::string_view name, std::string_view beschriftung, const tspannen& spannen,
                                Tvorschlag& liste, Tplan& erlaubt, const TKieferplanung& kiefer, bool oberkiefer) {
  Tkiefervorschlag& v = VorschlagAnfuegen(liste, name, beschriftung);
  const Kieferbau j{oberkiefer, kiefer, v.vorschlag, erlaubt};
  int pontics = 0;

  // The standard-care letters in bridge form.
  for (int k = 1; k <= 16; ++k) {
    switch (j.Planung(k)) {
      case 'E':
        j.Setzen(k, j.Conv(k, "E"));
        j.Zulassen(k, {"E"});
        break;
      case 'K':
      case 'T':
        j.Zulassen(k, {"KM", "K", "KMO"});
        if (j.Zone(k)) {
          j.Setzen(k, j.Conv(k, "TM"));
        } else {
          j.Setzen(k, j.Conv(k, "T"));
          j.Zulassen(k, {"K"});
        }
        break;
      case 'B':
        j.Zulassen(k, {"BM", "E"});
        j.Setzen(k, j.Conv(k, "BM"));
        ++pontics;
        break;
      case '+':
        if (j.Luecke(k)) break;
        j.Zulassen(k, {"KM", "KMO", "KVO"}, {"KO"});
        break;
      default:
        break;
    }
  }
  // Free ends longer than one tooth: a telescope on the tooth beside.
  for (const Tspanne& s : spannen) {
    if (s.anfang == 1 && s.laenge > 1 && InKiefer(s.ende + 1)) {
      const int k = s.ende + 1;
      if (j.Zone(k)) {
        j.Setzen(k, j.Conv(k, "TM"));
        j.Zulassen(k, {"KVO"});
      } else {
        j.Setzen(k, j.Conv(k, "T"));
        j.Zulassen(k, {"KO"});
      }
      j.Zulassen(k, {"KMO", "KM"});
    }
    if (s.ende == 16 && s.laenge > 1 && InKiefer(s.anfang - 1)) {
      const int k = s.anfang - 1;
      j.Setzen(k, j.Conv(k, "TM"));
      if (j.Zone(k)) j.Zulassen(k, {"KVO", "KMO", "KM"});
      else j.Zulassen(k, {"KO", "KMO", "K", "KVO"});
    }
  }
  // Short inner gaps may take pontics.
  for (const Tspanne& s : spannen) {
    if (!IstInnen(s) || s.laenge > 2) continue;
    for (int k = s.anfang; k <= s.ende; ++k)
      if (j.Planung(k) == 'E') {
        j.Zulassen(k, {"BV", "BM"}, {"B"});
      }
  }
  const tspannen innen = InnereSpannen(spannen);
  // Long inner gaps: telescopes on both sides, replaced teeth between.
  for (const Tspanne& s : innen) {
    if (s.laenge <= 3) continue;
    for (int k : {s.anfang - 1, s.ende + 1}) {
      if (!InKiefer(k)) continue;
      j.Setzen(k, j.Conv(k, "TM"));
      if (j.Zone(k)) j.Zulassen(k, {"KVO", "KMO", "KM"});
      else j.Zulassen(k, {"KO", "KMO", "K", "KVO"});
    }
    for (int k = s.anfang; k <= s.ende; ++k) {
      j.Setzen(k, j.Conv(k, "E"));
      j.Zulassen(k, {"E"});
    }
  }
  // Inner gaps up to four teeth: pontics on telescope anchors.
  const auto ankerSetzen = [&](int k) {
    if (!InKiefer(k) || !IstLeerstelle(j.Code(k)) || j.Luecke(k)) return;
    j.Setzen(k, j.Conv(k, "TM"));
    j.Zulassen(k, {"KM", "KV"}, {"K"});
  };
  for (const Tspanne& s : innen) {
    if (s.laenge > 4) continue;
    for (int k = s.anfang; k <= s.ende; ++k) {
      j.Setzen(k, j.Conv(k, "BM"));
      j.Zulassen(k, {"BM", "BV"}, {"B"});
      ++pontics;
    }
    ankerSetzen(s.anfang - 1);
    ankerSetzen(s.ende + 1);
    if (s.laenge > 2) {
      ankerSetzen(s.anfang - 2);
      ankerSetzen(s.ende + 2);
    }
  }
  // Telescopes on one side only: a counter-anchor on a crown or clasp tooth.
  if (!BeideSeitenMit(v.vorschlag, "T")) {
    char markierung = 0;
    const int k = GegenankerSuchen(
        v.vorschlag, 'T',
        [&](int n) -> char {
          if (j.Luecke(n)) return 0;
          if (j.Planung(n) == 'K' && j.Klammer(n) != 'H') return 'K';
          if (j.Planung(n) != 'K' && j.Klammer(n) == 'H') return 'H';
          return 0;
        },
        markierung);
    if (k > 0) j.Setzen(k, "TM");
  }
  // Replaced teeth only in short free ends: the free ends are shortened to a
  // cantilever pontic or left out. Without pontics the bridge is a fully
  // veneered telescope prosthesis.
  if (pontics > 0) {
    const int e = ZaehleBeginnend(v.vorschlag, "E");
    int f = 0, b = 0;
    while (f < 7 && BeginntMitOhneFall(v.vorschlag[f + 1], "E")) ++f;
    while (16 - b >= 10 && BeginntMitOhneFall(v.vorschlag[16 - b], "E")) ++b;
    if (e > 0 && e == f + b && f <= 3 && b <= 3) {
      if (f > 1) {
        j.Setzen(1, "");
        j.Setzen(2, "");
      }
      if (b > 1) {
        j.Setzen(15, "");
        j.Setzen(16, "");
      }
      if (f == 3) j.Setzen(3, "BM");
      if (b == 3) j.Setzen(14, "BM");
    }
  } else {
    v.name = "teleskope vollverbl.";
    v.beschriftung = "Klammerfreie vollverbl. Teleskopprothese";
  }
}

// --- Attachment prosthesis ---------------------------------------------------------------------

void GeschiebeVorschlagen(std::string_view name, std::string_view beschriftung, const tspannen& spannen,
                          Tvorschlag& liste, Tplan& erlaubt, const TKieferplanung& kiefer, bool oberkiefer) {
  const std::size_t vorher = liste.size();
  Tkiefervorschlag& v = VorschlagAnfuegen(liste, name, beschriftung);
  const Kieferbau j{oberkiefer, kiefer, v.vorschlag, erlaubt};
  int geschiebe = 0;

  // The standard-care letters in crown and bridge form.
  for (int k = 1; k <= 16; ++k) {
    switch (j.Planung(k)) {
      case 'E':
        j.Setzen(k, j.Conv(k, "E"));
        j.Zulassen(k, {"E"});
        break;
      case 'K':
      case 'T':
        j.Zulassen(k, {"KM", "K", "KMO"});
        j.Setzen(k, j.Conv(k, j.Zone(k) ? "KM" : "K"));
        break;
      case 'B':
        j.Zulassen(k, {"BM", "E"});
        j.Setzen(k, j.Conv(k, "BM"));
        break;
      case '+':
        if (j.Luecke(k)) break;
        j.Zulassen(k, {"KM", "KMO", "KVO"}, {"KO"});
        break;
      default:
        break;
    }
  }
  // Free ends longer than one tooth: an attachment crown on the tooth beside.
  for (const Tspanne& s : spannen) {
    if (s.anfang == 1 && s.laenge > 1 && InKiefer(s.ende + 1)) {
      ++geschiebe;
      const int k = s.ende + 1;
      if (j.Zone(k)) {
        j.Setzen(k, j.Conv(k, "KMO"));
        j.Zulassen(k, {"KVO"});
      } else {
        j.Setzen(k, j.Conv(k, "KO"));
        j.Zulassen(k, {"KO"});
      }
      j.Zulassen(k, {"KMO", "KM"});
    }
    if (s.ende == 16 && s.laenge > 1 && InKiefer(s.anfang - 1)) {
      ++geschiebe;
      const int k = s.anfang - 1;
      if (j.Zone(k)) {
        j.Setzen(k, j.Conv(k, "KMO"));
        j.Zulassen(k, {"KVO", "KMO", "KM"});
      } else {
        j.Setzen(k, j.Conv(k, "KVO"));
        j.Zulassen(k, {"KO", "KMO", "K", "KVO"});
      }
    }
  }
  // Short inner gaps may take pontics.
  for (const Tspanne& s : spannen) {
    if (!IstInnen(s) || s.laenge > 2) continue;
    for (int k = s.anfang; k <= s.ende; ++k)
      if (j.Planung(k) == 'E') {
        j.Zulassen(k, {"BV", "BM"}, {"B"});
      }
  }
  // Inner gaps: short ones and front gaps of three or four across the
  // midline are bridged, the others made removable.
  tspannen gebrueckt, herausnehmbar;
  for (const Tspanne& s : InnereSpannen(spannen)) {
    const bool front = (s.laenge == 3 || s.laenge == 4) && j.Zone(s.anfang) && j.Zone(s.ende) && s.anfang <= 8 &&
                       s.ende >= 9;
    (s.laenge < 3 || front ? gebrueckt : herausnehmbar).push_back(s);
  }
  // Removable gaps: attachment crowns on both sides, replaced teeth between.
  const auto geschiebeanker = [&](int k, int endposition) {
    if (!InKiefer(k)) return;
    if (j.Zone(k)) {
      j.Setzen(k, j.Conv(k, "KMO"));
      j.Zulassen(k, {"KVO", "KMO", "KM"});
      return;
    }
    if (k != endposition) j.Setzen(k, j.Conv(k, "KMO"));
    else if (j.Planung(k) == '+' && j.Klammer(k) == 'H') j.Setzen(k, "H");
    else j.Setzen(k, j.Conv(k, "KH"));
    j.Zulassen(k, {"KO", "KMO", "K", "KVO"});
  };
  for (const Tspanne& s : herausnehmbar) {
    geschiebe += 2;
    geschiebeanker(s.anfang - 1, 1);
    geschiebeanker(s.ende + 1, 16);
    for (int k = s.anfang; k <= s.ende; ++k) {
      j.Setzen(k, j.Conv(k, "E"));
      j.Zulassen(k, {"E"});
    }
  }
  // Bridged gaps: pontics on crowned anchors.
  const auto brueckenanker = [&](int k) {
    if (!InKiefer(k) || !IstLeerstelle(j.Code(k))) return;
    j.Setzen(k, j.Conv(k, "KM"));
    j.Zulassen(k, {"KM", "KV"}, {"K"});
  };
  for (const Tspanne& s : gebrueckt) {
    for (int k = s.anfang; k <= s.ende; ++k) {
      j.Setzen(k, j.Conv(k, "BM"));
      j.Zulassen(k, {"BM", "BV"}, {"B"});
    }
    brueckenanker(s.anfang - 1);
    brueckenanker(s.ende + 1);
    if (s.laenge > 2) {
      brueckenanker(s.anfang - 2);
      brueckenanker(s.ende + 2);
    }
  }

  // Nothing removable: a fixed prosthesis.
  if (geschiebe == 0) {
    v.name = "Festsitzend";
    v.beschriftung = "Festsitzender Zahnersatz";
    return;
  }
  // No attachment on a gap or a pontic.
  for (int k = 1; k <= 16; ++k)
    if (EnthaeltOhneFall(j.Code(k), "O") &&
        (IstBrueckenluecke(oberkiefer, kiefer, Kieferposition(k)) || GleichOhneFall(j.Befund(k), "b"))) {
      liste.resize(vorher);
      return;
    }
  // Attachments on one side only: a counter-attachment on a crown or clasp tooth.
  if (!BeideSeitenMit(v.vorschlag, "O")) {
    char markierung = 0;
    const int k = GegenankerSuchen(
        v.vorschlag, 'O',
        [&](int n) -> char {
          if (j.Planung(n) == 'K' && j.Klammer(n) != 'H') return 'K';
          if (j.Planung(n) != 'K' && j.Klammer(n) == 'H') return 'H';
          return 0;
        },
        markierung);
    if (k > 0) j.Setzen(k, "KMO");
  }
  // No crown cutting an existing bridge; attachments on both sides.
  for (int k = 1; k <= 16; ++k)
    if (BeginntMitOhneFall(j.Code(k), "K") && GleichOhneFall(j.Befund(k), "k") &&
        StelleInVorhandenerBruecke(oberkiefer, kiefer, Kieferposition(k))) {
      liste.resize(vorher);
      return;
    }
  if (!BeideSeitenMit(v.vorschlag, "O")) liste.resize(vorher);
}
