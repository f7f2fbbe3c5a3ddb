// A jaw with a planned implant ("fi") or a superstructure to renew ("sw")
// gets an implant-borne standard care. Its open gaps decide between a bridge
// on implants and teeth (short gaps, few missing teeth) and a prosthesis on
// implant telescopes or root caps; each branch rewrites the jaw's standard-
// care row and allows the codes it offers. A fixed sequence of tidying steps
// then removes what the chosen branch leaves over (clasps, closed gaps,
// unveneered forms), and ImplantatRegelversorgung trims short free ends and
// lone replaced teeth at the jaw's ends.
#include "engine/subsidy/suprakonstruktion.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/subsidy/erlaubtecodes.h"
#include "engine/subsidy/kieferplanung.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/planzuschuss_fest.h"
#include "engine/subsidy/teleskopalternativen.h"
#include "engine/subsidy/zaehlhilfen.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;
using implantatversorgung::IstLueckenbefund;

namespace {

bool InKiefer(int k) { return k >= 1 && k <= 16; }

const std::string& Leer() {
  static const std::string leer;
  return leer;
}

// Entry k of a jaw row; empty outside 1..16.
const std::string& Eintrag(const Tkiefereingabe& reihe, int k) { return InKiefer(k) ? reihe[k] : Leer(); }

// A pontic of the row beside k: the crown at k anchors a bridge.
bool BrueckengliedDaneben(const Tkiefereingabe& reihe, int k) {
  return BeginntMitOhneFall(Eintrag(reihe, k - 1), "B") || BeginntMitOhneFall(Eintrag(reihe, k + 1), "B");
}

const std::string& Befund(const TKieferplanung& kiefer, int k) { return InKiefer(k) ? kiefer.hkpbefund[k] : Leer(); }

char Zeichen(const std::string& kette, int k) {
  if (k < 1 || static_cast<std::size_t>(k) > kette.size()) return ' ';
  return kette[static_cast<std::size_t>(k - 1)];
}

// The text without any of the letter (exact).
std::string Ohne(std::string_view text, char buchstabe) {
  std::string neu;
  for (char c : text)
    if (c != buchstabe) neu += c;
  return neu;
}

bool IstFreiendeVorn(const Tspanne& s) { return s.anfang == 1; }
bool IstFreiendeHinten(const Tspanne& s) { return s.ende == 16; }
bool IstInnen(const Tspanne& s) { return !IstFreiendeVorn(s) && !IstFreiendeHinten(s); }

// A position 1 or 16 next to an implant ("fi" or "sw"): its one neighbour; any
// other position: either neighbour.
bool NachbarIstFiOderSw(const TKieferplanung& kp, int k) {
  const auto fiSw = [&](int n) { return InKiefer(n) && IstFiOderSwBefund(kp, Kieferposition(n)); };
  if (k == 1) return fiSw(2);
  if (k == 16) return fiSw(15);
  return fiSw(k - 1) || fiSw(k + 1);
}

// The short free end of one side: the run from `start` in direction `schritt`.
bool FreiendeKurz(bool ok, const TKieferplanung& kp, const Tkiefereingabe& reihe, int start, int schritt,
                  int& laenge) {
  laenge = 0;
  int k = start;
  while (InKiefer(k) && IstBrueckenluecke(ok, kp, Kieferposition(k)) && !BeginntMitOhneFall(reihe[k], "B")) {
    ++laenge;
    k += schritt;
  }
  if (laenge == 0) return false;
  const int anfang = schritt > 0 ? start : start - laenge + 1;
  tspannen spannen{{anfang, anfang + laenge - 1, laenge}};
  SpannenOhneLueckenschluesseKiefer(kp, spannen);
  return !spannen.empty() && spannen.front().laenge < 3;
}

}  // namespace

// --- Finding sets ---------------------------------------------------------------------

bool IstFehlenderBefund(std::string_view befund) {
  return GleichEinemOhneFall(befund, {"f", "x", "ix", "e", "ew", "b"});
}
bool implantatversorgung::IstLueckenbefund(std::string_view befund) {
  return GleichEinemOhneFall(befund, {"f", "x", "ix", "sx", ")(", "b", "e", "ew", "sw", "fi"});
}
bool IstVersorgterPfeiler(std::string_view befund) { return GleichEinemOhneFall(befund, {"t", "k", "ko", "i"}); }

// --- Conversions --------------------------------------------------------------------------

std::string SuprakonstruktionsKuerzelBefund(std::string_view code, std::string_view befund) {
  if (GleichEinemOhneFall(befund, {"fi", "sw", "fs"}) &&
      (BeginntMitOhneFall(code, "K") || BeginntMitOhneFall(code, "T")))
    return "S" + std::string(code);
  return std::string(code);
}

int ImplantatbefundeZaehlen(const TKieferplanung& kiefer) {
  int implantate = 0;
  for (int k = 1; k <= 16; ++k) {
    const std::string& b = kiefer.hkpbefund[k];
    if (!IstLueckenbefund(b)) return 0;
    if (GleichEinemOhneFall(b, {"fi", "sw"})) ++implantate;
  }
  return implantate;
}

std::string WurzelkappeOderTV(const TKieferplanung& kiefer) {
  const int i = ImplantatbefundeZaehlen(kiefer);
  return (i >= 1 && i <= 4) ? "R" : "TV";
}
std::string WurzelkappeOderT(const TKieferplanung& kiefer) {
  const int i = ImplantatbefundeZaehlen(kiefer);
  return (i >= 1 && i <= 4) ? "R" : "T";
}

// --- Span helpers -----------------------------------------------------------------------

void OffeneLueckenspannenErmitteln(bool oberkiefer, const TKieferplanung& kiefer, tspannen& spannen) {
  spannen.clear();
  const auto offen = [&](int k) {
    return IstLueckeOderErsetzt(kiefer.befund, Kieferposition(k), oberkiefer, kiefer.originalbefund) &&
           !GleichEinemOhneFall(kiefer.hkpbefund[k], {"sw", "i", "e", "fi"});
  };
  for (int k = 1; k <= 16; ++k) {
    if (!offen(k)) continue;
    int ende = k;
    while (ende < 16 && offen(ende + 1)) ++ende;
    SpanneHinzufuegen(spannen, k, ende);
    k = ende;
  }
  SpannenOhneLueckenschluesseReihe(spannen, oberkiefer, kiefer.originalbefund);
}

void SpannenOhneLueckenschluesseKiefer(const TKieferplanung& kiefer, tspannen& spannen) {
  SpannenUmLueckenschluesseKuerzen(kiefer, spannen);
  std::erase_if(spannen, [](const Tspanne& s) { return s.laenge <= 0; });
}

bool IstSpannenNachbar(const tspannen& spannen, int k) {
  for (const Tspanne& s : spannen)
    if ((s.anfang == k + 1 && k + 1 > 1) || (s.ende == k - 1 && k - 1 <= 15)) return true;
  return false;
}

bool FreiendeVornKurz(bool oberkiefer, const TKieferplanung& kiefer, const Tkiefereingabe& reihe, int& laenge) {
  return FreiendeKurz(oberkiefer, kiefer, reihe, 1, +1, laenge);
}
bool FreiendeHintenKurz(bool oberkiefer, const TKieferplanung& kiefer, const Tkiefereingabe& reihe, int& laenge) {
  return FreiendeKurz(oberkiefer, kiefer, reihe, 16, -1, laenge);
}

// --- Bridge branch --------------------------------------------------------------------------

bool ImplantatBrueckeMoeglich(const tspannen& spannen, int n, bool oberkiefer, Hinweisliste& hinweise,
                              const TKieferplanung& kiefer, bool swangesteckt, const Tkiefereingabe& reihe) {
  if (spannen.empty()) return true;
  for (const Tspanne& s : spannen)
    if (s.laenge > 3) return false;
  if (n > 8) return false;
  int ew = 0, t = 0, b = 0;
  std::string zaehne;
  for (int k = 2; k <= 15; ++k) {
    const std::string& befund = kiefer.hkpbefund[k];
    if (GleichOhneFall(befund, "ew")) {
      ++ew;
      zaehne += (zaehne.empty() ? "" : " ") + KieferPositionZuZahntext(oberkiefer, Kieferposition(k));
    }
    if (GleichOhneFall(befund, "t")) ++t;
    if (GleichOhneFall(befund, "b")) ++b;
  }
  // An existing telescope keeps the jaw removable when the standard care
  // replaces a tooth, or when a bridge would crown the telescope as its
  // anchor where no crown may go on a telescope.
  const auto ersatz = [&] {
    return std::any_of(reihe.begin(), reihe.end(),
                       [](const std::string& code) { return BeginntMitOhneFall(code, "E"); });
  };
  const auto teleskopAnker = [&] {
    for (const Tspanne& s : spannen)
      for (const int a : {s.anfang - 1, s.ende + 1})
        if (InKiefer(a) && GleichOhneFall(kiefer.hkpbefund[a], "t") && !IstEckzahnPraemolarStelle(Kieferposition(a)))
          return true;
    return false;
  };
  if (t > 0 && (ersatz() || teleskopAnker())) return false;
  if (ew == 0) return true;
  if (b > 0 || !swangesteckt) return true;
  HinweisAnfuegen(hinweise, "prothese wegen ew", "impew|" + ZahnlisteStellenNormieren(zaehne));
  return false;
}

void ImplantatBrueckenVersorgen(const tspannen& spannen, bool oberkiefer, const TKieferplanung& kiefer,
                                Tkiefereingabe& reihe, Tplan& erlaubt) {
  const Kieferbau j{oberkiefer, kiefer, reihe, erlaubt};
  const auto kronenZulassen = [&](int k) {
    j.Zulassen(k, {"KM", "KV", "TV", "TM", "KVO", "KMO"}, {"K", "T", "KO"});
  };
  const auto ankerZulassen = [&](int k) { j.Zulassen(k, {"TV", "TM", "KVO", "KMO", "KM", "KV", "K"}); };

  // Without gaps: crowns and post crowns only.
  if (spannen.empty()) {
    for (int k = 1; k <= 16; ++k) {
      if (BeginntMitOhneFall(j.Code(k), "P")) kronenZulassen(k);
      if (BeginntMitOhneFall(j.Code(k), "K")) {
        j.Setzen(k, GleichOhneFall(Befund(kiefer, k), "ur") ? std::string("+") : j.Conv(k, "KM"));
        kronenZulassen(k);
      }
    }
    return;
  }
  // A long free end is no bridge.
  for (const Tspanne& s : spannen)
    if ((s.anfang == 1 || s.ende == 16) && s.laenge > 3) return;

  // Short free ends: a cantilever pontic beside a crowned or implant anchor.
  for (const Tspanne& s : spannen) {
    const bool vorn = IstFreiendeVorn(s) && (s.laenge == 2 || s.laenge == 3);
    const bool hinten = !vorn && IstFreiendeHinten(s) && (s.laenge == 2 || s.laenge == 3);
    if (!vorn && !hinten) continue;
    const int g = vorn ? s.ende : s.anfang;
    const int anker = vorn ? g + 1 : g - 1;
    if (!InKiefer(anker) || j.Luecke(anker)) continue;
    const bool getragen =
        (!IstLeerstelle(j.Code(anker)) && EnthaeltOhneFall(j.Code(anker), "K")) || IstFiOderSwBefund(kiefer, Kieferposition(anker));
    if (getragen && s.laenge == 3) j.Setzen(g, j.Conv(g, "BM"));
    j.Zulassen(g, {"BM", "BV", "E"}, {"B"});
  }

  // Inner gaps with standard care: bridges with their anchors.
  for (const Tspanne& s : spannen) {
    if (!IstInnen(s)) continue;
    bool versorgt = false;
    for (int k = s.anfang; k <= s.ende; ++k)
      if (!IstLeerstelle(j.Code(k))) versorgt = true;
    if (!versorgt) continue;
    j.BrueckeSetzen(s, ankerZulassen);
    if (s.laenge > 2)
      for (int anker : {s.anfang - 2, s.ende + 2})
        if (InKiefer(anker) && !j.Luecke(anker)) ankerZulassen(anker);
  }

  // Crowns everywhere else; a replaced tooth on an implant becomes its crown.
  for (int k = 1; k <= 16; ++k) {
    const std::string& code = j.Code(k);
    if (BeginntMitOhneFall(code, "K") || BeginntMitOhneFall(code, "P") || BeginntMitOhneFall(code, "T")) {
      kronenZulassen(k);
    } else if (BeginntMitOhneFall(code, "E") && IstFiOderSwBefund(kiefer, Kieferposition(k))) {
      j.Setzen(k, j.Conv(k, "KM"));
      kronenZulassen(k);
    }
  }
}

std::string ImplantatKuerzelAnpassen(std::string_view code, Kieferposition k, bool oberkiefer,
                                     const TKieferplanung& kiefer) {
  if (IstFiOderSwBefund(kiefer, k)) return "SKM";
  if (Zeichen(kiefer.befund, k.nr) != 's') return std::string(code);
  // An implant of the finding chain: the care follows its existing finding.
  std::string text = Ohne(plattform::Gross(Befund(kiefer, k.nr)), 'W');
  if (text.empty()) text = " ";
  const char erster = text[0];
  if (erster == 'K' || erster == 'T' || erster == 'P') {
    const bool verblendet = ImVerblendbereich(oberkiefer, k) &&
                            (text.find('O') != std::string::npos || text.find('T') != std::string::npos);
    return text + (verblendet ? "V" : "M");
  }
  if (erster == 'B' || text == "SX") return "BM";
  if (erster == 'E') return "E";
  if (erster == 'S' || erster == 'I') {
    const std::string& vorher = Eintrag(kiefer.therapie, k.nr - 1);
    const std::string& nachher = Eintrag(kiefer.therapie, k.nr + 1);
    const bool ersatzDaneben = BeginntMitOhneFall(vorher, "E") || BeginntMitOhneFall(nachher, "E");
    const bool brueckeDaneben = BeginntMitOhneFall(vorher, "B") || BeginntMitOhneFall(nachher, "B");
    return (ersatzDaneben && !brueckeDaneben) ? "STV" : "SKM";
  }
  return IstLeerstelle(code) ? text : std::string(code);
}

// --- Prosthesis branch ---------------------------------------------------------------------

void ImplantatProtheseVersorgen(const tspannen& spannen, bool oberkiefer, const TKieferplanung& kiefer,
                                const Tkiefereingabe& therapie, bool& atroMoeglich, Tkiefereingabe& reihe,
                                Tplan& erlaubt) {
  const Kieferbau j{oberkiefer, kiefer, reihe, erlaubt};
  const std::string kappeTV = WurzelkappeOderTV(kiefer);
  const std::string kappeT = WurzelkappeOderT(kiefer);
  const auto teleskopeZulassen = [&](int k) {
    j.Zulassen(k, {"TM", "TV"}, {"T"});
  };
  // A retainer on a tooth that carries none yet: telescope or root cap.
  const auto ankerSetzen = [&](int k) {
    if (!IstVersorgterPfeiler(Befund(kiefer, k))) j.Setzen(k, j.Conv(k, j.Zone(k) ? kappeTV : kappeT));
    j.Zulassen(k, {"TV", "TM"}, {"T"});
  };

  // Per position: replaced teeth, retainers and the implant positions.
  for (int k = 1; k <= 16; ++k) {
    const std::string code = j.Code(k);
    if (BeginntMitOhneFall(code, "E")) {
      j.Setzen(k, j.Conv(k, "E"));
      j.Zulassen(k, {"E"});
    } else if (BeginntMitOhneFall(code, "K") || BeginntMitOhneFall(code, "T")) {
      j.Zulassen(k, {"KM", "K", "TV", "TM"});
      if (j.Zone(k)) {
        j.Setzen(k, j.Conv(k, kappeTV));
      } else {
        j.Setzen(k, j.Conv(k, kappeT));
        j.Zulassen(k, {"T"});
      }
    } else if (BeginntMitOhneFall(code, "B")) {
      j.Zulassen(k, {"BM", "E"});
      j.Setzen(k, j.Conv(k, "E"));
    } else if (BeginntMitOhneFall(code, "S")) {
      if (j.Luecke(k)) {
        j.Zulassen(k, {"BM", "E"}, {"B"});
        j.Setzen(k, j.Conv(k, "E"));
      } else {
        j.Setzen(k, j.Conv(k, kappeTV));
        teleskopeZulassen(k);
      }
    } else if (IstLeerstelle(code) && !j.Luecke(k)) {
      teleskopeZulassen(k);
    }
  }

  // Free ends longer than one tooth: a retainer on the first tooth beyond.
  for (const Tspanne& s : spannen) {
    if (IstFreiendeVorn(s) && s.laenge > 1) {
      int k = s.ende + 1;
      while (k < 16 && j.Luecke(k)) ++k;
      if (InKiefer(k)) ankerSetzen(k);
    }
    if (IstFreiendeHinten(s) && s.laenge > 1) {
      int k = s.anfang - 1;
      while (k > 1 && j.Luecke(k)) --k;
      if (InKiefer(k)) ankerSetzen(k);
    }
  }

  // Inner gaps: pontic forms in short ones, retainers on the empty anchors,
  // longest gap first.
  tspannen innen;
  for (const Tspanne& s : spannen) {
    if (!IstInnen(s)) continue;
    innen.push_back(s);
    if (s.laenge <= 4)
      for (int k = s.anfang; k <= s.ende; ++k)
        if (BeginntMitOhneFall(j.Code(k), "E")) {
          j.Zulassen(k, {"BV", "BM"}, {"B"});
        }
  }
  SpannenNachLaengeSortieren(innen);
  for (const Tspanne& s : innen)
    for (int anker : {s.anfang - 1, s.ende + 1})
      if (InKiefer(anker) && IstLeerstelle(j.Code(anker)) && !j.Luecke(anker)) ankerSetzen(anker);

  // A single veneered tooth between telescopes may be a pontic.
  for (const Tspanne& s : innen)
    if (s.laenge == 1 && BeginntMitOhneFall(j.Code(s.anfang), "E") && j.Zone(s.anfang) &&
        BeginntMitOhneFall(j.Code(s.anfang - 1), "T") && BeginntMitOhneFall(j.Code(s.anfang + 1), "T"))
      j.Zulassen(s.anfang, {"BV"});

  // Telescopes on one side only: a counter-retainer on the other side, on a
  // planned crown or else on a clasp tooth.
  bool rechtsT = false, linksT = false;
  for (int k = 1; k <= 16; ++k)
    if (EnthaeltOhneFall(j.Code(k), "T")) (k <= 8 ? rechtsT : linksT) = true;
  if (!rechtsT || !linksT) {
    char markierung = 0;
    const int k = GegenankerSuchen(
        reihe, 'T',
        [&](int n) -> char {
          if (j.Planung(n) == 'K') return 'K';
          if (j.Klammer(n) == 'H') return 'H';
          return 0;
        },
        markierung);
    if (k > 0) j.Setzen(k, kappeTV);
  }

  // An edentulous jaw: implant telescopes may become root caps, and few of
  // them without crowns allow the atrophied jaw.
  bool alleLuecken = true;
  for (int k = 1; k <= 16; ++k)
    if (!IstLueckenbefund(kiefer.hkpbefund[k])) alleLuecken = false;
  if (alleLuecken) {
    int implantatteleskope = 0;
    for (int k = 1; k <= 16; ++k)
      if (BeginntMitOhneFall(j.Code(k), "ST")) {
        j.Zulassen(k, {"SR"});
        ++implantatteleskope;
      }
    bool krone = false;
    for (const std::string& code : therapie)
      if (EnthaeltOhneFall(code, "K")) krone = true;
    if (implantatteleskope <= 4 && !krone) atroMoeglich = true;
  }
}

// --- One jaw ----------------------------------------------------------------------------------

bool ImplantatRegelversorgungKiefer(bool oberkiefer, Tkiefereingabe& reihe, const TPlanung& /*planung*/,
                                    Hinweisliste& hinweise, const Tkiefereingabe& therapie, bool swangesteckt,
                                    bool& atroMoeglich, Tplan& erlaubt, const TKieferplanung& kiefer) {
  const Kieferbau j{oberkiefer, kiefer, reihe, erlaubt};
  atroMoeglich = false;

  // An implant case needs "fi", or "sw" together with a standard-care letter.
  int fi = 0, sw = 0, geplant = 0;
  for (int k = 1; k <= 16; ++k) {
    if (GleichOhneFall(kiefer.hkpbefund[k], "fi")) ++fi;
    if (GleichOhneFall(kiefer.hkpbefund[k], "sw")) ++sw;
    if (Zeichen(kiefer.planung, k) != '+' && Zeichen(kiefer.planung, k) != ' ') ++geplant;
  }
  if (fi == 0 && (sw == 0 || geplant == 0)) return false;

  // The open gaps and the missing teeth between the jaw's ends.
  tspannen spannen;
  OffeneLueckenspannenErmitteln(oberkiefer, kiefer, spannen);
  int fehlend = 0;
  for (int k = 2; k <= 15; ++k)
    if (IstFehlenderBefund(kiefer.hkpbefund[k])) ++fehlend;

  const bool bruecke = ImplantatBrueckeMoeglich(spannen, fehlend, oberkiefer, hinweise, kiefer, swangesteckt, reihe);
  if (bruecke) {
    // Bridge branch: bridges, then codes adapted at the implants, then the
    // neighbours of a planned implant that no bridge needs are cleared.
    ImplantatBrueckenVersorgen(spannen, oberkiefer, kiefer, reihe, erlaubt);
    for (int k = 1; k <= 16; ++k) reihe[k] = ImplantatKuerzelAnpassen(reihe[k], Kieferposition(k), oberkiefer, kiefer);
    for (int g = 2; g <= 15; ++g) {
      if (!GleichOhneFall(kiefer.hkpbefund[g], "fi")) continue;
      tspannen bSpannen, eSpannen;
      SpannenMitPraefix("B", reihe, bSpannen);
      SpannenOhneLueckenschluesseKiefer(kiefer, bSpannen);
      SpannenMitPraefix("E", reihe, eSpannen);
      SpannenOhneLueckenschluesseKiefer(kiefer, eSpannen);
      for (int richtung : {-1, +1}) {
        const int zwischen = g + richtung;
        const bool ueberspringen = GleichOhneFall(Befund(kiefer, zwischen), ")(") &&
                                   (richtung < 0 ? zwischen > 1 : zwischen < 16);
        const int c = ueberspringen ? g + 2 * richtung : zwischen;
        if (Zeichen(kiefer.befund, c) == '~' && !IstSpannenNachbar(bSpannen, c) && !IstSpannenNachbar(eSpannen, c)) {
          j.Setzen(c, "");
          if (c != zwischen) j.Setzen(zwischen, "");
        }
        if (c != zwischen && Zeichen(kiefer.befund, c) != 'f') j.Setzen(zwischen, "");
      }
    }
  } else {
    ImplantatProtheseVersorgen(spannen, oberkiefer, kiefer, therapie, atroMoeglich, reihe, erlaubt);
  }

  // Clasps go where nothing is replaced or telescopes hold; the implant
  // positions allow their superstructure crowns.
  bool irgendE = false, irgendTK = false;
  for (const std::string& code : reihe) {
    if (EnthaeltOhneFall(code, "E")) irgendE = true;
    if (EnthaeltOhneFall(code, "T") || (EnthaeltOhneFall(code, "K") && EnthaeltOhneFall(code, "O"))) irgendTK = true;
  }
  for (int k = 1; k <= 16; ++k) {
    if (!irgendE || irgendTK) {
      if (BeginntMitOhneFall(reihe[k], "K") && GleichOhneFall(kiefer.hkpbefund[k], "ur") &&
          NachbarIstFiOderSw(kiefer, k) && !BrueckengliedDaneben(reihe, k))
        reihe[k].clear();
      reihe[k] = Ohne(reihe[k], 'H');
    }
    if (IstSxBefund(kiefer, Kieferposition(k))) j.Zulassen(k, {"BM"});
    else if (IstFiOderSwBefund(kiefer, Kieferposition(k))) j.Zulassen(k, {"SKM", "STM", "STV", "SKMO", "SKVO"});
  }

  // A closed gap takes the pontic or replacement beside it.
  for (int k = 2; k <= 15; ++k) {
    if (reihe[k] != ")(") continue;
    if (EnthaeltOhneFall(reihe[k - 1], "B") || EnthaeltOhneFall(reihe[k + 1], "B")) reihe[k] = "BM";
    else if (EnthaeltOhneFall(reihe[k - 1], "E") || EnthaeltOhneFall(reihe[k + 1], "E")) reihe[k] = "E";
  }
  // A pontic on a closed gap between two crowns is no pontic.
  for (int k = 2; k <= 15; ++k)
    if (BeginntMitOhneFall(reihe[k], "B") && GleichOhneFall(kiefer.hkpbefund[k], ")(") &&
        EnthaeltOhneFall(reihe[k - 1], "K") && EnthaeltOhneFall(reihe[k + 1], "K"))
      reihe[k] = "+";
  // Crowns are fully veneered.
  for (int k = 1; k <= 16; ++k)
    if (GleichEinemOhneFall(reihe[k], {"KV", "K", "KH"})) reihe[k] = "KM";

  // The superstructure codes "S" and "SV" by branch.
  for (int k = 1; k <= 16; ++k) {
    const bool s = GleichEinemOhneFall(reihe[k], {"S", "SV"});
    if (!bruecke) {
      if (s) reihe[k] = IstImplantatbefund(kiefer, Kieferposition(k)) ? "STV" : "TV";
    } else if (s) {
      reihe[k] = IstSxBefund(kiefer, Kieferposition(k)) ? "BM" : (IstImplantatbefund(kiefer, Kieferposition(k)) ? "SKM" : "KM");
    } else if (EnthaeltOhneFall(reihe[k], "V")) {
      std::string& code = reihe[k];
      for (char& c : code)
        if (c == 'V' || c == 'v') c = 'M';
    }
  }

  if (!bruecke) {
    // Prosthesis: surplus telescopes on untreated teeth go, a telescope on a
    // root cap to renew becomes a blank, and "T" is veneered.
    int t = 0, e = 0, b = 0;
    for (int k = 1; k <= 16; ++k) {
      if (EnthaeltOhneFall(reihe[k], "T")) ++t;
      if (BeginntMitOhneFall(reihe[k], "E")) ++e;
      if (BeginntMitOhneFall(reihe[k], "B") &&
          (EnthaeltOhneFall(Eintrag(reihe, k - 1), "T") || EnthaeltOhneFall(Eintrag(reihe, k + 1), "T")))
        ++b;
    }
    if (t > 0 && e + b + 1 < t)
      for (int k = 1; k <= 16; ++k) {
        if (!EnthaeltOhneFall(reihe[k], "T") || !IstLeereBefundstelle(kiefer, Kieferposition(k))) continue;
        const auto ersatzOderBruecke = [](const std::string& c) {
          return BeginntMitOhneFall(c, "E") || BeginntMitOhneFall(c, "B");
        };
        if (!ersatzOderBruecke(Eintrag(reihe, k - 1)) && !ersatzOderBruecke(Eintrag(reihe, k + 1))) reihe[k].clear();
      }
    for (int k = 1; k <= 16; ++k) {
      if (BeginntMitOhneFall(reihe[k], "T") && GleichOhneFall(kiefer.hkpbefund[k], "rw")) reihe[k] = " ";
      else if (GleichOhneFall(reihe[k], "T")) reihe[k] = "TV";
    }
  } else {
    // Bridge: without replaced teeth between the ends, telescopes become
    // crowns (or go on intact teeth).
    bool innenE = false, teleskop = false;
    for (int k = 1; k <= 16; ++k) {
      if (k > 2 && k < 15 && EnthaeltOhneFall(reihe[k], "E")) innenE = true;
      if (EnthaeltOhneFall(reihe[k], "T") || (EnthaeltOhneFall(reihe[k], "K") && EnthaeltOhneFall(reihe[k], "O")))
        teleskop = true;
    }
    if (!innenE && teleskop)
      for (int k = 1; k <= 16; ++k)
        if (BeginntMitOhneFall(reihe[k], "T")) {
          if (IstIntakterBefund(kiefer, Kieferposition(k))) reihe[k].clear();
          else reihe[k] = "KM";
        }
  }
  return true;
}

// --- Both jaws ---------------------------------------------------------------------------------

namespace {

// Tidies an implant jaw's row after the branch: lone replaced teeth on closed
// gaps, short free ends with their anchor crown, replaced teeth alone at the
// jaw's ends, and the retainers of a jaw left without replaced teeth.
void ImplantatreiheNachbereiten(bool ok, Tkiefereingabe& reihe, const TKieferplanung& kiefer) {
  // Replaced teeth that all stand on closed gaps are dropped.
  bool irgendE = false, alleAufLueckenschluss = true;
  for (int k = 3; k <= 14; ++k)
    if (BeginntMitOhneFall(reihe[k], "E")) {
      irgendE = true;
      if (!GleichOhneFall(kiefer.hkpbefund[k], ")(")) alleAufLueckenschluss = false;
    }
  if (irgendE && alleAufLueckenschluss)
    for (int k = 3; k <= 14; ++k)
      if (BeginntMitOhneFall(reihe[k], "E")) reihe[k].clear();

  // The counts that decide on the short free ends.
  const int d = ErsetzteOhneEZaehlen(kiefer);
  int e = 0;
  for (const std::string& code : reihe)
    if (BeginntMitOhneFall(code, "E")) ++e;
  int v = 0, h = 0;
  const bool vorn = FreiendeVornKurz(ok, kiefer, reihe, v);
  const bool hinten = FreiendeHintenKurz(ok, kiefer, reihe, h);

  // The anchor crown two teeth beyond a cantilever pontic of a short free end;
  // a clasp alone there does not stand in the way, since no clasp stays once
  // the free end holds the last replaced teeth.
  const auto ankerkrone = [&](int pontic, int ziel) {
    if (!InKiefer(pontic) || !InKiefer(ziel)) return;
    if (BeginntMitOhneFall(reihe[pontic], "B") && IstLeerstelle(Ohne(reihe[ziel], 'H')) &&
        !IstFehlenderZahn(kiefer.hkpbefund[ziel]))
      reihe[ziel] = ok ? std::string("KM") : SuprakonstruktionsKuerzelBefund("KM", kiefer.hkpbefund[ziel]);
  };
  const auto vornLeeren = [&] {
    for (int k = 1; k <= v; ++k) reihe[k].clear();
  };
  const auto hintenLeeren = [&] {
    for (int k = 17 - h; k <= 16; ++k) reihe[k].clear();
  };
  // Short free ends that hold all replaced teeth are left without care.
  if (vorn && hinten && d == 0) {
    if (v + h >= e) {
      vornLeeren();
      hintenLeeren();
      ankerkrone(v + 1, v + 3);
      ankerkrone(16 - h, 14 - h);
    }
  } else if (vorn && !hinten && d == 0) {
    if (v >= e) {
      vornLeeren();
      ankerkrone(v + 1, v + 3);
    }
  } else if (!vorn && hinten && d == 0) {
    if (h >= e) {
      hintenLeeren();
      ankerkrone(16 - h, 14 - h);
    }
  }

  // A replaced tooth alone at a jaw end is dropped.
  if (GleichOhneFall(reihe[1], "E") && !GleichOhneFall(reihe[2], "E")) reihe[1].clear();
  if (GleichOhneFall(reihe[16], "E") && !GleichOhneFall(reihe[15], "E")) reihe[16].clear();

  // Nothing replaced any more: telescopes become crowns, root caps stay where
  // planned, and no clasp remains.
  bool nochE = false;
  for (const std::string& code : reihe)
    if (BeginntMitOhneFall(code, "E")) nochE = true;
  if (nochE) return;
  for (int k = 1; k <= 16; ++k) {
    const char plan = Zeichen(kiefer.planung, k);
    const bool wurzel = GleichOhneFall(kiefer.hkpbefund[k], "r");
    if (BeginntMitOhneFall(reihe[k], "T") && plan != 'R' && plan != 'T' && !wurzel) {
      reihe[k] = SuprakonstruktionsKuerzel(kiefer, ok, Kieferposition(k), "KM");
    } else {
      if (wurzel) reihe[k].clear();
      if (plan == 'R') reihe[k] = SuprakonstruktionsKuerzel(kiefer, ok, Kieferposition(k), "R");
    }
    reihe[k] = Ohne(reihe[k], 'H');
  }
}

}  // namespace

void ImplantatRegelversorgung(Tplan& arbeitsplan, const TPlanung& planung, Tplan& erlaubt, bool& implantatOk,
                              bool& implantatUk, Trili3& rili, std::string_view therapieOhneS,
                              Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, const Tg_ba& gba) {
  implantatOk = false;
  implantatUk = false;
  for (const bool ok : {true, false}) {
    const TKieferplanung& kiefer = ok ? planung.ok : planung.uk;
    // The therapy row in superstructure form against the effective findings.
    Tkiefereingabe therapie;
    KieferreiheTeilen(therapieOhneS, ok, therapie);
    for (int k = 1; k <= 16; ++k) therapie[k] = SuprakonstruktionsKuerzelBefund(therapie[k], kiefer.hkpbefund[k]);
    // The jaw's standard-care row from the working plan.
    Tkiefereingabe reihe;
    for (int k = 1; k <= 16; ++k) reihe[k] = arbeitsplan[PositionSpiegeln(ok, Kieferposition(k))];
    const bool implantat = ImplantatRegelversorgungKiefer(
        ok, reihe, planung, ok ? hinweiseOk : hinweiseUk, therapie, ok ? gba.ok_swangesteckt : gba.uk_swangesteckt,
        ok ? rili.okatromoeglich : rili.ukatromoeglich, erlaubt, kiefer);
    (ok ? implantatOk : implantatUk) = implantat;
    if (!implantat) continue;
    ImplantatreiheNachbereiten(ok, reihe, kiefer);
    for (int k = 1; k <= 16; ++k) arbeitsplan[PositionSpiegeln(ok, Kieferposition(k))] = reihe[k];
  }
}
