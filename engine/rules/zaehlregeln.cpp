// The counting rules read the plan letters P, the retention letters H and the
// findings F of one jaw in jaw positions 1..16, or the findings and therapies
// of a range of chart positions. Several rules complete their count of
// replaced positions by the two wisdom-tooth places when it exceeds 10: an end
// position without a plan letter whose finding is missing or closed counts as
// replaced (`EndenErgaenzen`).
#include "engine/rules/zaehlregeln.h"

#include "engine/foundation/zahnschema.h"
#include "engine/rules/kieferzeilen.h"

namespace {

// The rows of the tooth's jaw (position 0 counts as the upper jaw).
Kieferzeilen KieferDesZahns(std::string_view zahn, const Tkiefer& kiefer) {
  return KieferzeilenLesen(kiefer, IstOberkieferPosition(ZahnPositionLesen(zahn)));
}

char P(const Kieferzeilen& z, int k) { return BuchstabeAn(z.plan, k); }
char H(const Kieferzeilen& z, int k) { return BuchstabeAn(z.halt, k); }

// The completion of the ends on a count above 10.
void EndenErgaenzen(const Kieferzeilen& z, std::string_view plan, int& anzahl) {
  if (anzahl <= 10) return;
  if (BuchstabeAn(plan, 1) == ' ' && IstFehlendOderLuecke(z.Befund(1))) ++anzahl;
  if (BuchstabeAn(plan, 16) == ' ' && IstFehlendOderLuecke(z.Befund(16))) ++anzahl;
}

bool MoguGesetzt(const Kieferzeilen& z, const Tkiefer& kiefer) { return z.oben ? kiefer.okmogu : kiefer.ukmogu; }
bool DeckGesetzt(const Kieferzeilen& z, const Tkiefer& kiefer) { return z.oben ? kiefer.okdeck : kiefer.ukdeck; }

bool IstImplantatanker(std::string_view befund) { return IstCodeAus(befund, {"sw", "fi", "i"}); }

using Bereich = Kieferbereich;

// The counts of the full-denture family over the tooth's jaw.
struct Totalzaehlung {
  bool alleErsetzt = false;  // m = 16 before the completion
  int m = 0;                 // "E", "R", "r"
  int tel = 0;               // "T", "t"
  int ft = 0;                // findings "t"
  int h = 0;                 // clasps "H"
  int kr = 0;                // crowns "K", "k"
  bool mogu = false;
  bool deck = false;
};

Totalzaehlung TotaleZaehlen(std::string_view zahn, const Tkiefer& kiefer) {
  const Kieferzeilen z = KieferDesZahns(zahn, kiefer);
  Totalzaehlung t;
  for (int i = 1; i <= 16; ++i) {
    const char p = P(z, i);
    if (p == 'E' || p == 'R' || p == 'r') ++t.m;
    if (p == 'T' || p == 't') ++t.tel;
    if (p == 'K' || p == 'k') ++t.kr;
    if (IstCodeAus(z.Befund(i), {"t"})) ++t.ft;
    if (H(z, i) == 'H') ++t.h;
  }
  t.alleErsetzt = t.m == 16;
  EndenErgaenzen(z, z.plan, t.m);
  t.mogu = MoguGesetzt(z, kiefer);
  t.deck = DeckGesetzt(z, kiefer);
  return t;
}

// The counts of the findings rules over the range of the tooth list.
struct Befundzaehlung {
  int j = 0;   // positions of the range
  int e = 0;   // beginning "e", or "f" at the range's ends
  int t = 0;   // beginning "t"
  int r = 0;   // beginning "r"
  int ko = 0;  // beginning "ko"
  int i = 0;   // containing "i"
};

Befundzaehlung BefundeZaehlen(std::string_view zahn, const Tkiefer& kiefer) {
  const Bereich b = KieferbereichDerListe(zahn);
  Befundzaehlung z;
  z.j = b.Anzahl();
  for (int p = b.von; p <= b.bis; ++p) {
    const std::string& f = kiefer.befu[p];
    if (BeginntMitOhneFall(f, "e") || ((p == b.von || p == b.bis) && BeginntMitOhneFall(f, "f"))) ++z.e;
    if (BeginntMitOhneFall(f, "t")) ++z.t;
    if (BeginntMitOhneFall(f, "r")) ++z.r;
    if (BeginntMitOhneFall(f, "ko")) ++z.ko;
    if (EnthaeltOhneFall(f, "i")) ++z.i;
  }
  return z;
}

}  // namespace

bool IstFehlendOderLuecke(std::string_view befund) { return IstCodeAus(befund, {"f", "x", "ix", "ew", ")("}); }

void BrueckengliederAnTeleskopErsetzen(std::string& buchstaben) {
  bool vorigeGeaendert = false;
  for (int j = 2; j <= 15; ++j) {
    const char vorher = BuchstabeAn(buchstaben, j - 1);
    const char nachher = BuchstabeAn(buchstaben, j + 1);
    bool geaendert = false;
    if (BuchstabeAn(buchstaben, j) == 'B' &&
        (vorher == 'T' || vorher == 't' || nachher == 'T' || nachher == 't' || vorigeGeaendert)) {
      buchstaben[static_cast<std::size_t>(j - 1)] = 'E';
      geaendert = true;
    }
    vorigeGeaendert = geaendert;
  }
}

bool IstReduziertesRestgebiss(std::string_view zahn, const Tkiefer& kiefer) {
  const Kieferzeilen z = KieferDesZahns(zahn, kiefer);
  // Pontics next to telescopes count as replaced teeth.
  std::string plan(std::string_view(z.plan));
  BrueckengliederAnTeleskopErsetzen(plan);
  // Count replaced positions, implant-borne telescopes and root caps, clasps.
  int e = 0, k = 0, h = 0;
  for (int i = 1; i <= 16; ++i) {
    const char p = BuchstabeAn(plan, i);
    const char vorher = BuchstabeAn(plan, i == 1 ? 1 : i - 1);
    const char nachher = BuchstabeAn(plan, i == 16 ? 16 : i + 1);
    if (p == 'E' || (p == ' ' && IstCodeAus(z.Befund(i), {")("}) && (vorher == 'E' || nachher == 'E'))) ++e;
    if ((p == 't' || p == 'r') && IstImplantatanker(z.Befund(i))) ++k;
    if (H(z, i) == 'H') ++h;
  }
  // Completion of the ends.
  EndenErgaenzen(z, plan, e);
  // More than twelve replaced, or twelve with four implant-borne anchors and
  // no clasp.
  return e > 12 || (e == 12 && k == 4 && h == 0);
}

bool IstReduziertesRestgebissMitTele(std::string_view zahn, const Tkiefer& kiefer) {
  const Kieferzeilen z = KieferDesZahns(zahn, kiefer);
  // The counts.
  int m = 0, n = 0, r = 0, k = 0, s = 0, h = 0, j = 0;
  for (int i = 1; i <= 16; ++i) {
    const char p = P(z, i);
    const std::string& f = z.Befund(i);
    const std::string& fVorher = z.Befund(i == 1 ? 1 : i - 1);
    const std::string& fNachher = z.Befund(i == 16 ? 16 : i + 1);
    if (p == 'E') ++m;
    if (p == 'T' || p == 't' || p == 'R' || p == 'r') ++n;
    if (p == 'R' || p == 'r') ++r;
    if ((p == 't' || p == 'r') && IstImplantatanker(f)) ++k;
    if (IstCodeAus(f, {"t", "r", "ko"}) ||
        (IstCodeAus(f, {"i"}) && (BeginntMitOhneFall(fVorher, "e") || BeginntMitOhneFall(fNachher, "e")))) {
      ++s;
    }
    if (H(z, i) == 'H') ++h;
    if (IstLeer(f) && p == ' ') ++j;
  }
  // A position with neither finding nor plan decides no; a jaw of
  // replaced teeth decides yes; then the completion of the ends.
  if (j > 0) return false;
  if (m == 16) return true;
  EndenErgaenzen(z, z.plan, m);
  // Mostly replaced with anchors and without clasps; anchors by
  // finding alone do not do when a cast partial denture is wanted.
  if (m > 12 && n + s > 0 && h == 0) return !(s > 0 && n == 0 && MoguGesetzt(z, kiefer));
  // Root caps only, or implant-borne anchors by their number.
  return (n == r && m + r == 16 && h == 0 && s == 0) || (m == 12 && k == 4 && h == 0) ||
         (m == 11 && k == 5 && h == 0) || (m == 10 && k == 6 && h == 0);
}

bool ReduziertMitKassenkronen(std::string_view zahn, const Tkiefer& kiefer) {
  const Kieferzeilen z = KieferDesZahns(zahn, kiefer);
  int e = 0, a = 0;
  for (int i = 1; i <= 16; ++i) {
    const char p = P(z, i);
    if (p == 'E') ++e;
    if (p == 'T' || p == 'K') ++a;
  }
  return e == 16 || (e > 12 && a > 0);
}

bool BefundReduziert(std::string_view zahn, const Tkiefer& kiefer) {
  const Befundzaehlung b = BefundeZaehlen(zahn, kiefer);
  return b.e == b.j || b.e > b.j - 4 || (b.e == b.j - 4 && b.i + b.r == 4);
}

bool BefundReduziertMitTele(std::string_view zahn, const Tkiefer& kiefer) {
  const Befundzaehlung b = BefundeZaehlen(zahn, kiefer);
  return b.e == b.j || (b.e > b.j - 4 && b.t + b.ko + b.r > 0) || (b.e == b.j - 4 && b.i + b.r == 4);
}

bool BefundZahnarm(std::string_view zahn, const Tkiefer& kiefer) {
  const Bereich b = KieferbereichDerListe(zahn);
  int summe = 0;
  for (int p = b.von; p <= b.bis; ++p) {
    const std::string& f = kiefer.befu[p];
    if (BeginntMitOhneFall(f, "e")) ++summe;
    if (IstCodeAus(f, {"f"})) ++summe;
    if (EnthaeltOhneFall(f, "x")) ++summe;
  }
  return summe > 10;
}

bool PlanungErsatzMitTele(std::string_view zahn, const Tkiefer& kiefer) {
  const Bereich b = KieferbereichDerListe(zahn);
  bool ersatz = false;
  bool tele = false;
  for (int p = b.von; p <= b.bis; ++p) {
    const std::string& t = kiefer.tp[p];
    if (BeginntMitOhneFall(t, "E")) ersatz = true;
    if (EnthaeltOhneFall(t, "T") || EnthaeltOhneFall(t, "O")) tele = true;
  }
  return ersatz && tele;
}

bool BefundImplantatverankert(std::string_view zahn, const Tkiefer& kiefer) {
  const Bereich b = KieferbereichDerListe(zahn);
  const int a = b.von;
  const int z = b.bis;
  // An implant that is to be removed carries nothing.
  const auto implantat = [](const std::string& f) {
    return (EnthaeltOhneFall(f, "i") && !IstCodeAus(f, {"ix"})) || BeginntMitOhneFall(f, "sw");
  };
  // A replaced tooth beside p within the range and within p's own jaw.
  const auto nebenErsatz = [&](int p) {
    const bool oben = p <= 16;
    for (const int q : {p - 1, p + 1}) {
      if (q < a || q > z || (q <= 16) != oben) continue;
      if (BeginntMitOhneFall(kiefer.befu[q], "e")) return true;
    }
    return false;
  };
  // The denture rests on implants only where an implant or bone screw
  // carries a replaced tooth beside it. An implant apart from the replaced
  // teeth carries none of the denture, however few natural teeth remain, so
  // the answer is the one the jaw would give without it.
  for (int p = a; p <= z; ++p) {
    if (implantat(kiefer.befu[p]) && nebenErsatz(p)) return true;
  }
  return false;
}

bool IstTotale(std::string_view zahn, const Tkiefer& kiefer) {
  const Totalzaehlung t = TotaleZaehlen(zahn, kiefer);
  return t.alleErsetzt || (t.m >= 13 && t.tel + t.ft == 0 && t.h == 0);
}

bool IstTotaleBis4(std::string_view zahn, const Tkiefer& kiefer) {
  const Totalzaehlung t = TotaleZaehlen(zahn, kiefer);
  return t.alleErsetzt || (t.m >= 12 && t.tel + t.ft == 0 && t.h == 0);
}

bool IstTotaleBis0(std::string_view zahn, const Tkiefer& kiefer) {
  const Totalzaehlung t = TotaleZaehlen(zahn, kiefer);
  return t.alleErsetzt || (t.m >= 15 && t.tel + t.ft == 0 && t.h == 0);
}

bool IstTotaleOderDeckprothese(std::string_view zahn, const Tkiefer& kiefer) {
  const Totalzaehlung t = TotaleZaehlen(zahn, kiefer);
  if (t.alleErsetzt) return true;
  const bool v = !t.mogu || t.deck;
  if (t.m >= 13 && (t.tel + t.ft == 0 || v) && t.h == 0) return true;
  return v && t.h == 0 && t.tel + t.ft > 0 && t.tel + t.ft + t.m >= 16;
}

bool IstTotale16OderDeckprothese(std::string_view zahn, const Tkiefer& kiefer) {
  const Totalzaehlung t = TotaleZaehlen(zahn, kiefer);
  if (t.alleErsetzt) return true;
  const bool v = !t.mogu;
  return t.m >= 15 && (t.tel + t.ft == 0 || v) && t.h == 0;
}

bool IstKstBasis(std::string_view zahn, const Tkiefer& kiefer) {
  const Totalzaehlung t = TotaleZaehlen(zahn, kiefer);
  return t.alleErsetzt || (t.m >= 13 && t.h == 0 && t.kr == 0);
}

namespace {

// The complete or cover denture of the findings: m replaced teeth and root
// caps, t anchors of a cover denture (telescopes, and implants when
// `implantate` is set); 16 replaced, or at least 13 with the missing wisdom
// teeth and every other position an anchor. Compared with regard to case.
bool TotaleOderDeckprotheseImBefund(std::string_view zahn, const Tkiefer& kiefer, bool implantate) {
  const Kieferzeilen z = KieferDesZahns(zahn, kiefer);
  int m = 0, t = 0;
  for (int i = 1; i <= 16; ++i) {
    const std::string& f = z.Befund(i);
    if (f == "e" || f == "r") ++m;
    if (f == "t" || (implantate && (f == "i" || f == "fi" || f == "sw"))) ++t;
  }
  if (m == 16) return true;
  if (m > 10) {
    if (z.Befund(1) == "f") ++m;
    if (z.Befund(16) == "f") ++m;
  }
  return m >= 13 && m + t == 16;
}

}  // namespace

bool BefundTotaleOderDeckprothese(std::string_view zahn, const Tkiefer& kiefer) {
  return TotaleOderDeckprotheseImBefund(zahn, kiefer, false);
}

bool BefundTotaleOderDeckprotheseAufImplantaten(std::string_view zahn, const Tkiefer& kiefer) {
  return TotaleOderDeckprotheseImBefund(zahn, kiefer, true);
}

bool OhneHalteelemente(std::string_view zahn, const Tkiefer& kiefer) {
  const Kieferzeilen z = KieferDesZahns(zahn, kiefer);
  for (int i = 1; i <= 16; ++i) {
    const char p = P(z, i);
    if (H(z, i) != ' ') return false;
    if (p == 'R' || p == 'T' || p == 't') return false;
    if (IstCodeAus(z.Befund(i), {"t", "ko"})) return false;
  }
  return true;
}

bool OhneHalteelementeNichtTotale(std::string_view zahn, const Tkiefer& kiefer) {
  const Kieferzeilen z = KieferDesZahns(zahn, kiefer);
  int ersetzt = 0;
  for (int i = 1; i <= 16; ++i) {
    const char p = P(z, i);
    if (H(z, i) != ' ') return false;
    if (p == 'R' || p == 'T' || p == 'r' || p == 't') return false;
    if (IstCodeAus(z.Befund(i), {"t", "ko", "r"})) return false;
    if (p == 'E') ++ersetzt;
  }
  return ersetzt <= 15;
}
