// Only four superstructures of a jaw that reach the superstructure step earn
// 7.2: the rest, and all of them beside a cast-clasp prosthesis, are only
// named in the hint "swverblend|". A pontic of a superstructure bridge counts
// within the same four, as the guideline counts 7.2 per implant-borne crown,
// bridge anchor or pontic. The guideline does not say which four; the four
// that bring the insured the most are paid (7.2 with the veneer that comes
// with it before 7.2 alone), among equal ones those nearest the midline,
// whichever side of the jaw they stand on (hoechstzahl.h). The subsidies are
// then added from the midline outwards.
#include "engine/subsidy/planzuschuss_implantat.h"

#include <array>
#include <string>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/hoechstzahl.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/planzuschuesse.h"
#include "engine/subsidy/planzuschuss_fest.h"
#include "engine/subsidy/planzuschuss_prothese.h"
#include "engine/subsidy/planzuschuss_stellen.h"
#include "platform/kollation.h"

using planzuschuss::EintragAn;
using planzuschuss::Kiefertext;
using planzuschuss::Zahntext;
using planzuschuss::ZeichenAn;
using planzuschuss::ZeichenSetzen;
using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;
using plattform::KleinZeichen;

namespace {

// A finding of a present tooth, as the neighbour tests read it.
bool IstVorhandenerNachbar(std::string_view befund) {
  return IstLeer(befund) || GleichEinemOhneFall(befund, {".", "ww", "k", "kw", "t", "tw", "r", "rw", "a", "pw"});
}

// The neighbour of `position` one step `schritt` away, one further over a
// closed gap, is present or lies beyond the jaw.
bool NachbarVorhanden(const Tbefund& befunde, Kieferposition position, int schritt) {
  int q = position + schritt;
  if (EintragAn(befunde, q) == ")(") q += schritt;
  if (q < 1 || q > 16) return true;
  return IstVorhandenerNachbar(befunde[q]);
}

void ZahnMerken(std::string& liste, bool oberkiefer, int p) {
  if (!liste.empty()) liste += ' ';
  liste += Zahntext(oberkiefer, p);
}

}  // namespace

// --- Position predicates ---------------------------------------------------------

bool NachbarLinksVorhanden(const Tbefund& befunde, Kieferposition position) {
  return position == 1 || NachbarVorhanden(befunde, position, -1);
}

bool NachbarRechtsVorhanden(const Tbefund& befunde, Kieferposition position) {
  return position == 16 || NachbarVorhanden(befunde, position, 1);
}

bool NachbarnVorhanden(const Tbefund& befunde, Kieferposition position) {
  return NachbarLinksVorhanden(befunde, position) && NachbarRechtsVorhanden(befunde, position);
}

bool IstUnversorgterZahn(std::string_view zeichen, std::string_view befund) {
  return IstLeerstelle(zeichen) && !EnthaeltOhneFall(befund, "w") && !GleichEinemOhneFall(befund, {"i", "f", "b"}) &&
         !EnthaeltOhneFall(befund, "x");
}

bool NachbarnUnversorgt(const TKieferplanung& kiefer, Kieferposition position) {
  auto unversorgt = [&](int p) {
    return IstUnversorgterZahn(std::string(1, ZeichenAn(kiefer.planung, p)), EintragAn(kiefer.hkpbefund, p));
  };
  if (position == 1) return unversorgt(2);
  if (position == 16) return unversorgt(15);
  if (position < 1 || position > 16) return false;
  return unversorgt(position - 1) && unversorgt(position + 1);
}

bool IstInBrueckenspanne(const TKieferplanung& kiefer, Kieferposition position) {
  tspannen spannen;
  BrueckenspannenErmitteln(kiefer, spannen);
  for (const Tspanne& s : spannen) {
    if (s.anfang <= position && position <= s.ende) return true;
  }
  return false;
}

bool IstSuprakonstruktionsbruecke(const Tbefund& therapien, Kieferposition position) {
  if (position < 1 || position > 16 || !BeginntMitOhneFall(therapien[position], "ST")) return false;
  auto teil = [&](int p) { return BeginntMitOhneFall(therapien[p], "B") || EnthaeltOhneFall(therapien[p], "T"); };
  int anfang = position;
  while (anfang > 1 && teil(anfang - 1)) --anfang;
  int ende = position;
  while (ende < 16 && teil(ende + 1)) ++ende;
  return anfang <= 4 && ende > 12;
}

// --- The rule group ----------------------------------------------------------------

namespace {

// What a superstructure "S" earns, decided on the record alone.
enum class Stufe {
  Nichts,              // skipped
  Implantatprothese,   // an implant of an implant-borne total prosthesis: 7.7 once
  Einzelkrone,         // a single implant crown in a gap closed by teeth: 7.1
  Suprakonstruktion,   // the superstructure step: 7.2 within four per jaw
};

struct Kieferlage {
  bool sw = false;
  bool fw = false;
  const Tkiefereingabe* ostrimmi = nullptr;
  const std::string* swansteck = nullptr;
  bool nichtNurSuprakonstruktion = false;
};

Stufe StufeAn(const TKieferplanung& kiefer, const Kieferlage& lage, Kieferposition p) {
  const std::string& b = kiefer.hkpbefund[p];
  const std::string& t = kiefer.therapie[p];
  const bool ausnahme = GleichOhneFall((*lage.ostrimmi)[p], "Y");

  // Only superstructures, and none at a closed gap.
  if (KleinZeichen(ZeichenAn(kiefer.planung, p)) != 's' || b == ")(") return Stufe::Nichts;

  // An implant of an implant-borne total prosthesis.
  int implantate = 0;
  if (ImplantatgetragenPruefen(kiefer, lage.sw, lage.fw, implantate) && IstImplantatStelle(kiefer.therapie, p)) {
    return Stufe::Implantatprothese;
  }

  // Implant places of a combined prosthesis and one-sided telescope bridges
  // earn nothing here.
  if (IstImplantatStelle(kiefer.therapie, p)) return Stufe::Nichts;
  if (IstEinseitigeTeleskopbruecke(kiefer.therapie, p)) return Stufe::Nichts;

  // A single implant crown in a gap closed by teeth.
  if ((NachbarnVorhanden(kiefer.hkpbefund, p) || NachbarnUnversorgt(kiefer, p)) && !IstFehlenderZahn(b) &&
      !ausnahme) {
    return Stufe::Einzelkrone;
  }

  // A superstructure: not a telescope outside a long superstructure bridge,
  // not a root-cap superstructure or a replacement.
  if (BeginntMitOhneFall(t, "ST") && !IstSuprakonstruktionsbruecke(kiefer.therapie, p)) return Stufe::Nichts;
  if (BeginntMitOhneFall(t, "SR") || BeginntMitOhneFall(t, "E")) return Stufe::Nichts;

  // The person-named exception at a changed superstructure finding.
  const std::string& swansteck = *lage.swansteck;
  const bool angesteckt =
      static_cast<std::size_t>(p) <= swansteck.size() && swansteck[static_cast<std::size_t>(p - 1)] != ' ';
  if ((lage.sw || lage.nichtNurSuprakonstruktion) && ausnahme && angesteckt) return Stufe::Nichts;

  return Stufe::Suprakonstruktion;
}

// The veneer of a superstructure: inside a bridge span the bridge veneer.
const char* Verblendungsnummer(const TKieferplanung& kiefer, Kieferposition p) {
  return IstInBrueckenspanne(kiefer, p) ? "2.7" : "1.3";
}

// The amount of a subsidy number today; 0 for a number without one.
long double Betrag(const char* nummer) {
  long double betrag = 0.0L;
  FestzuschussBetrag(nummer, betrag);
  return betrag;
}

// A pontic at p: no planning letter, no closed gap, and a planned pontic "B"
// or, without therapy, an existing pontic "b".
bool IstBrueckenglied(const TKieferplanung& kiefer, int p) {
  if (!IstLeerstelle(std::string(1, ZeichenAn(kiefer.planung, p)))) return false;
  const std::string& b = kiefer.hkpbefund[p];
  const std::string& t = kiefer.therapie[p];
  if (b == ")(") return false;
  if (IstLeerstelle(t)) return GleichOhneFall(b, "b");
  return BeginntMitOhneFall(t, "B");
}

// The pontic at p belongs to a superstructure bridge: its run of pontics
// (closed gaps included) has on one side a superstructure that reaches the
// 7.2 step, and on neither side a tooth anchor (another planning letter);
// it is no pontic of a one-sided telescope bridge.
bool IstSuprakonstruktionsglied(const TKieferplanung& kiefer, const Kieferlage& lage, int p) {
  // A pontic of a one-sided telescope bridge earns nothing, as its anchor.
  if (!IstBrueckenglied(kiefer, p) || IstEinseitigeTeleskopbruecke(kiefer.therapie, Kieferposition(p))) return false;
  bool getragen = false;
  for (const int schritt : {-1, 1}) {
    int q = p + schritt;
    while (q >= 1 && q <= 16 && (IstBrueckenglied(kiefer, q) || EintragAn(kiefer.hkpbefund, q) == ")(")) q += schritt;
    if (q < 1 || q > 16) continue;
    const char l = ZeichenAn(kiefer.planung, q);
    if (KleinZeichen(l) == 's') {
      if (StufeAn(kiefer, lage, Kieferposition(q)) == Stufe::Suprakonstruktion) getragen = true;
    } else if (!IstLeerstelle(std::string(1, l))) {
      return false;
    }
  }
  return getragen;
}

}  // namespace

void SuprakonstruktionsFestzuschuesse(TKieferplanung& kiefer, bool oberkiefer, TFestzuschuss& zuschuesse,
                                      Hinweisliste& hinweise, const Tg_ba& gba, bool /*atrophiert*/,
                                      bool nichtNurSuprakonstruktion, bool klammerprothese) {
  Kieferlage lage;
  lage.sw = oberkiefer ? gba.ok_swangesteckt : gba.uk_swangesteckt;
  lage.fw = oberkiefer ? gba.ok_fwangesteckt : gba.uk_fwangesteckt;
  lage.ostrimmi = oberkiefer ? &gba.ostrimmi_ok : &gba.ostrimmi_uk;
  lage.swansteck = oberkiefer ? &gba.swansteck_ok : &gba.swansteck_uk;
  lage.nichtNurSuprakonstruktion = nichtNurSuprakonstruktion;
  const std::string& hybrid = oberkiefer ? gba.hybrid_ok : gba.hybrid_uk;
  const std::string& hybridBefaender = oberkiefer ? gba.hybrid_ok_befaender : gba.hybrid_uk_befaender;
  const char* kiefertext = Kiefertext(oberkiefer);

  // What each position earns, decided on the record before anything is paid:
  // a pontic of a superstructure bridge counts as a superstructure of its own.
  std::array<bool, 17> glied{};
  std::array<Stufe, 17> stufe{};
  for (int p = 1; p <= 16; ++p) {
    glied[static_cast<std::size_t>(p)] = IstSuprakonstruktionsglied(kiefer, lage, p);
    stufe[static_cast<std::size_t>(p)] =
        glied[static_cast<std::size_t>(p)] ? Stufe::Nichts : StufeAn(kiefer, lage, Kieferposition(p));
  }

  // The four superstructures that earn 7.2: those that bring the most, 7.2
  // and the veneer not yet paid for (a pontic earns no veneer here); beside
  // a cast-clasp prosthesis none.
  std::array<bool, 17> bezahlt{};
  if (!klammerprothese) {
    std::vector<Hoechstzahlbewerber> bewerber;
    for (int p = 1; p <= 16; ++p) {
      long double betrag = Betrag("7.2");
      if (stufe[static_cast<std::size_t>(p)] == Stufe::Suprakonstruktion) {
        if (ZeichenAn(kiefer.verblendung, p) != '+') betrag += Betrag(Verblendungsnummer(kiefer, Kieferposition(p)));
      } else if (!glied[static_cast<std::size_t>(p)]) {
        continue;
      }
      bewerber.push_back({Kieferposition(p), betrag});
    }
    bezahlt = HoechstzahlAuswaehlen(kiefer, bewerber, 4);
  }

  static const int kReihenfolge[] = {8, 9, 7, 10, 6, 11, 5, 12, 4, 13, 3, 14, 2, 15, 1, 16};
  std::string verblendhinweis;
  std::string identhinweis;

  // The superstructure step of one position: 7.2 when chosen above, else
  // only the hint. True when 7.2 was given.
  const auto suprakonstruktion = [&](Kieferposition p) {
    const bool gegeben = bezahlt[static_cast<std::size_t>(p.nr)];
    if (gegeben) {
      FestzuschussHinzufuegen(zuschuesse, "7.2", Zahntext(oberkiefer, p));
      if (!lage.sw) ZahnMerken(identhinweis, oberkiefer, p);
    } else {
      ZahnMerken(verblendhinweis, oberkiefer, p);
    }
    return gegeben;
  };

  for (const int stelle : kReihenfolge) {
    const Kieferposition p(stelle);

    // A pontic of a superstructure bridge: its veneer is left as it is.
    if (glied[static_cast<std::size_t>(stelle)]) {
      suprakonstruktion(p);
      continue;
    }

    switch (stufe[static_cast<std::size_t>(stelle)]) {
      case Stufe::Nichts:
        break;
      case Stufe::Implantatprothese:
        if (ErsetzteOhneEZaehlen(kiefer) > 0 && FestzuschussMitZahnSuchen(zuschuesse, "7.7", kiefertext) < 0) {
          FestzuschussHinzufuegen(zuschuesse, "7.7", kiefertext);
        }
        break;
      case Stufe::Einzelkrone:
        FestzuschussHinzufuegen(zuschuesse, "7.1", Zahntext(oberkiefer, p));
        if (ZeichenAn(kiefer.verblendung, p) != '+') {
          FestzuschussHinzufuegen(zuschuesse, "1.3", Zahntext(oberkiefer, p));
        }
        break;
      case Stufe::Suprakonstruktion: {
        if (suprakonstruktion(p) && ZeichenAn(kiefer.verblendung, p) != '+') {
          FestzuschussHinzufuegen(zuschuesse, Verblendungsnummer(kiefer, p), Zahntext(oberkiefer, p));
          ZeichenSetzen(kiefer.verblendung, p, '+');
        }
        break;
      }
    }
  }

  // The hints of the superstructures that earned no 7.2, of hybrid bridges
  // with changed findings, and of the superstructures paid as identical.
  if (!verblendhinweis.empty()) {
    HinweisAnfuegen(hinweise, "Suprakonstruktionen ohne Festzuschuss 7.2",
                    "swverblend|" + ZahnlisteStellenNormieren(verblendhinweis));
  }
  if (!hybrid.empty() && !hybridBefaender.empty()) {
    HinweisAnfuegen(hinweise, "Hybridbrücke mit geänderten Befunden",
                    "swnix72|" + ZahnlisteStellenNormieren(hybrid) + "|" + ZahnlisteStellenNormieren(hybridBefaender));
  }
  if (!identhinweis.empty()) {
    HinweisAnfuegen(hinweise, "Suprakonstruktionen als identische Versorgung",
                    "swident|" + ZahnlisteStellenNormieren(identhinweis));
  }
}
