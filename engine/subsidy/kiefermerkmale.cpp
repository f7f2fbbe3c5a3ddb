// The feature flags of one jaw follow a fixed order: the findings are surveyed
// first (work needed, implants, counts of missing, extracted, pontic and
// replaced teeth), then an "f" beside a replaced tooth is counted as a tooth
// to be extracted, the interim state is read from the counts, and the repair
// and extension flags are settled last from what the survey of positions
// 2..15 found: a replaced or missing wisdom tooth alone makes no repair or
// extension case.
#include "engine/subsidy/kiefermerkmale.h"

#include "engine/foundation/konstanten.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/prothesenbefund.h"
#include "engine/subsidy/zahnlisten.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

// Chart positions of one jaw as a range.
struct Kieferbereich {
  int erste;
  int letzte;
};
Kieferbereich Bereich(bool oberkiefer) { return oberkiefer ? Kieferbereich{1, 16} : Kieferbereich{17, 32}; }

// Walks from `p` in steps of `schritt` within the jaw, passing the items that
// `ueberspringen` accepts; true when the first other item equals `ziel`.
template <typename Ueberspringen>
bool ErsterNachbarIst(const Tplan& reihe, Kieferbereich b, int p, int schritt, Ueberspringen ueberspringen,
                      std::string_view ziel) {
  for (int q = p + schritt; q >= b.erste && q <= b.letzte; q += schritt) {
    if (ueberspringen(reihe[q])) continue;
    return GleichOhneFall(reihe[q], ziel);
  }
  return false;
}

bool IstLueckenschluss(const std::string& eintrag) { return eintrag == ")("; }
bool IstGliedOderLueckenschluss(const std::string& eintrag) {
  return GleichOhneFall(eintrag, "b") || eintrag == ")(";
}

bool KroneDavorOderDanach(const Tplan& reihe, Kieferbereich b, int p) {
  return ErsterNachbarIst(reihe, b, p, -1, IstGliedOderLueckenschluss, "k") ||
         ErsterNachbarIst(reihe, b, p, +1, IstGliedOderLueckenschluss, "k");
}

bool GliedDavorOderDanach(const Tplan& reihe, Kieferbereich b, int p) {
  return ErsterNachbarIst(reihe, b, p, -1, IstLueckenschluss, "b") ||
         ErsterNachbarIst(reihe, b, p, +1, IstLueckenschluss, "b");
}

// Counts the items of each jaw that `zaehlt` accepts; the flags say "above 0".
template <typename Zaehlt>
JeKiefer<bool> JeKieferZaehlen(const Tplan& reihe, Zaehlt zaehlt) {
  JeKiefer<bool> flag;
  for (bool oberkiefer : {true, false}) {
    const Kieferbereich b = Bereich(oberkiefer);
    int anzahl = 0;
    for (int p = b.erste; p <= b.letzte; ++p)
      if (zaehlt(reihe, b, p)) ++anzahl;
    flag[oberkiefer] = anzahl > 0;
  }
  return flag;
}

bool IstE(const std::string& code) { return GleichOhneFall(code, "e"); }

}  // namespace

TBefundMerkmale BefundMerkmaleBerechnen(const Tbefund& befund, const Tbefund& therapie) {
  TBefundMerkmale m;
  const auto& F = befund;
  const auto& T = therapie;

  // Findings that need treatment anywhere in the jaw.
  for (int p = 1; p <= 16; ++p)
    if (GleichEinemOhneFall(F[p], {"fi", "rw", "kw", "ur", "ww", "sw", "pw", "tw", "aw", "ew", "abw"}) ||
        BeginntMitOhneFall(F[p], "ws"))
      m.arbeitNoetig = true;

  // Implants, and implants whose nearest neighbour beyond closed gaps is a
  // replaced tooth or a pontic.
  for (int p = 1; p <= 16; ++p) {
    if (!GleichOhneFall(F[p], "i")) continue;
    m.implantat = true;
    const Kieferposition k(p);
    if (NachbarRechtsGleich(F, k, "e") || NachbarRechtsGleich(F, k, "b") || NachbarLinksGleich(F, k, "e") ||
        NachbarLinksGleich(F, k, "b"))
      m.implantatNebenErsatz = true;
  }

  // Counts over the whole jaw: to be extracted (X), missing (Fm), pontics (B),
  // replaced (E).
  int X = 0, Fm = 0, B = 0, E = 0;
  for (int p = 1; p <= 16; ++p) {
    if (GleichEinemOhneFall(F[p], {"x", "ix"})) ++X;
    if (GleichOhneFall(F[p], "f")) ++Fm;
    if (GleichOhneFall(F[p], "b")) ++B;
    if (GleichEinemOhneFall(F[p], {"e", "ew"})) ++E;
  }
  // A missing tooth right beside a replaced one is one the prosthesis replaces
  // after extraction: it counts as to be extracted.
  if (Fm > 0)
    for (int p = 3; p <= 14; ++p)
      if (GleichOhneFall(F[p], "f") && (IstE(F[p - 1]) || IstE(F[p + 1]))) {
        --Fm;
        ++X;
      }

  // Interim state: a jaw without standing teeth is an interim case when at
  // least six teeth are still to be extracted, none when no tooth is; with
  // replaced teeth it cannot be told.
  if (Fm + X + B == 16) {
    if (X >= 6)
      m.interim = Tjaneinweissnicht::ja;
    else if (X == 0)
      m.interim = Tjaneinweissnicht::nein;
    else
      m.interim = Tjaneinweissnicht::weissnicht;
  } else if (Fm + X + E + B == 16) {
    m.interim = Tjaneinweissnicht::weissnicht;
  } else {
    m.interim = Tjaneinweissnicht::nein;
  }

  // Survey of positions 2..15: replaced teeth, newly planned prosthesis teeth,
  // crowns, renewals of replaced teeth and open gaps.
  bool hatE = false, neuesE = false, hatK = false, hatEw = false, luecke = false;
  for (int p = 2; p <= 15; ++p) {
    if (IstE(F[p])) hatE = true;
    if (!IstE(F[p]) && GleichOhneFall(T[p], "E")) neuesE = true;
    if (GleichEinemOhneFall(F[p], {"k", "ko"})) hatK = true;
    if (GleichOhneFall(F[p], "ew")) hatEw = true;
    if (GleichEinemOhneFall(F[p], {"x", "ix"}) || (GleichOhneFall(F[p], "f") && IstLeerstelle(T[p]))) luecke = true;
    if (p >= 3 && p <= 14 && GleichOhneFall(F[p], "f") && IstLeerstelle(T[p]) && (IstE(F[p - 1]) || IstE(F[p + 1])))
      luecke = true;
  }

  // Planned adhesive work also needs treatment.
  for (int p = 2; p <= 15; ++p)
    if (GleichOhneFall(T[p], "A") || (GleichOhneFall(F[p], "f") && BeginntMitOhneFall(T[p], "AB")))
      m.arbeitNoetig = true;

  // Extension: an existing prosthesis gets more teeth.
  m.erweiterung = hatE && (neuesE || X > 0);

  // Repair: an existing prosthesis or crowns, nothing to renew or treat, and
  // a gap that the existing prosthesis leaves.
  if ((!hatE && !hatK) || hatEw || m.arbeitNoetig)
    m.reparatur = false;
  else
    m.reparatur = hatE && luecke;
  return m;
}

JeKiefer<TBefundMerkmale> KieferBefundMerkmale(std::string_view befund, std::string_view therapie) {
  return KieferBefundMerkmale(ZahnreiheGeteilt(befund), TherapieOhneSGeteilt(therapie));
}

JeKiefer<TBefundMerkmale> KieferBefundMerkmale(const Tplan& befund, const Tplan& therapieOhneS) {
  return {BefundMerkmaleBerechnen(KieferreiheAus(befund, true), KieferreiheAus(therapieOhneS, true)),
          BefundMerkmaleBerechnen(KieferreiheAus(befund, false), KieferreiheAus(therapieOhneS, false))};
}

bool KieferplanungMerkmalPruefen(const TKieferplanung& kiefer) {
  return BefundMerkmaleBerechnen(kiefer.hkpbefund, kiefer.therapie).reparatur;
}

namespace {

// One jaw of a 32-item row read in place: item k (jaw position 1..16) is the
// item KieferreiheAus would copy there.
class Kieferansicht {
 public:
  Kieferansicht(const Tplan& reihe, bool oberkiefer) : reihe_(reihe), oberkiefer_(oberkiefer) {}
  const std::string& operator[](int k) const { return reihe_[oberkiefer_ ? k : 33 - k]; }

 private:
  const Tplan& reihe_;
  bool oberkiefer_;
};

// ProtheseStattBrueckePruefen on any two rows of jaw positions 1..16.
template <typename Reihe>
TProtheseStattBruecke ProtheseStattBrueckeZaehlen(const Reihe& therapie, const Reihe& regelversorgung) {
  TProtheseStattBruecke m;
  int leer = 0, nb = 0, ne = 0;
  m.versorgungLeer = true;
  for (int p = 1; p <= 16; ++p) {
    if (IstLeerstelle(therapie[p])) ++leer;
    if (BeginntMitOhneFall(therapie[p], "B")) ++nb;
    if (BeginntMitOhneFall(therapie[p], "E")) ++ne;
    if (!IstLeerstelle(regelversorgung[p]) && !GleichOhneFall(regelversorgung[p], "H")) m.versorgungLeer = false;
  }
  // No therapy at all: the jaw counts as a prosthesis case with empty care.
  if (leer == 16) {
    m.prothese = true;
    m.versorgungLeer = true;
    return m;
  }
  m.prothese = ne > 0 && nb < ne;
  return m;
}

}  // namespace

TProtheseStattBruecke ProtheseStattBrueckePruefen(const Tkiefereingabe& therapie,
                                                  const Tkiefereingabe& regelversorgung) {
  return ProtheseStattBrueckeZaehlen(therapie, regelversorgung);
}

JeKiefer<TProtheseStattBruecke> ProtheseStattBrueckeJeKiefer(std::string_view regelversorgung,
                                                             std::string_view therapie) {
  return ProtheseStattBrueckeJeKiefer(ZahnreiheGeteilt(regelversorgung), TherapieOhneSGeteilt(therapie));
}

JeKiefer<TProtheseStattBruecke> ProtheseStattBrueckeJeKiefer(const Tplan& regelversorgung,
                                                             const Tplan& therapieOhneS) {
  // Both jaws read in place instead of copied out (KieferreiheAus).
  return {ProtheseStattBrueckeZaehlen(Kieferansicht(therapieOhneS, true), Kieferansicht(regelversorgung, true)),
          ProtheseStattBrueckeZaehlen(Kieferansicht(therapieOhneS, false), Kieferansicht(regelversorgung, false))};
}

JeKiefer<bool> BrueckengliedJeKiefer(std::string_view befund) { return BrueckengliedJeKiefer(ZahnreiheGeteilt(befund)); }

JeKiefer<bool> BrueckengliedJeKiefer(const Tplan& befund) {
  return JeKieferZaehlen(
      befund,
      [](const Tplan& r, Kieferbereich b, int p) {
        return GleichOhneFall(r[p], "b") && KroneDavorOderDanach(r, b, p);
      });
}

JeKiefer<bool> IntakteKroneJeKiefer(std::string_view befund) { return IntakteKroneJeKiefer(ZahnreiheGeteilt(befund)); }

JeKiefer<bool> IntakteKroneJeKiefer(const Tplan& befund) {
  return JeKieferZaehlen(
      befund,
      [](const Tplan& r, Kieferbereich b, int p) {
        return GleichEinemOhneFall(r[p], {"k", "ko"}) && !GliedDavorOderDanach(r, b, p);
      });
}

JeKiefer<bool> TeleskopOderErsetztJeKiefer(std::string_view befund) { return TeleskopOderErsetztJeKiefer(ZahnreiheGeteilt(befund)); }

JeKiefer<bool> TeleskopOderErsetztJeKiefer(const Tplan& befund) {
  return JeKieferZaehlen(
      befund,
      [](const Tplan& r, Kieferbereich, int p) { return GleichEinemOhneFall(r[p], {"t", "e"}); });
}

JeKiefer<bool> ErneuerungJeKiefer(std::string_view befund) { return ErneuerungJeKiefer(ZahnreiheGeteilt(befund)); }

JeKiefer<bool> ErneuerungJeKiefer(const Tplan& befund) {
  return JeKieferZaehlen(
      befund,
      [](const Tplan& r, Kieferbereich, int p) { return GleichEinemOhneFall(r[p], {"tw", "ew"}); });
}

JeKiefer<bool> ZahnersatzTherapieJeKiefer(std::string_view therapie) {
  return ZahnersatzTherapieJeKiefer(TherapieOhneSGeteilt(therapie));
}

JeKiefer<bool> ZahnersatzTherapieJeKiefer(const Tplan& therapieOhneS) {
  return JeKieferZaehlen(
      therapieOhneS,
      [](const Tplan& r, Kieferbereich b, int p) {
        if (GleichOhneFall(r[p], "B") && KroneDavorOderDanach(r, b, p)) return true;
        return EnthaeltOhneFall(r[p], "K") || GleichEinemOhneFall(r[p], {"E", "H"});
      });
}
