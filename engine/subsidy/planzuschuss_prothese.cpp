// The prosthesis subsidies are decided by the number of positions to replace
// (ErsatzstellenZaehlen): 16 means no own tooth is left (total prosthesis),
// 13 to 15 a reduced residual dentition, 12 or fewer a partial prosthesis.
// Within each case the implant-borne prosthesis is tested first, then the
// interim and extension cases, then the ordinary prosthesis of the case.
#include "engine/subsidy/planzuschuss_prothese.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/subsidy/deckprothese.h"
#include "engine/subsidy/hoechstzahl.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/planzuschuesse.h"
#include "engine/subsidy/planzuschuss_fest.h"
#include "engine/subsidy/planzuschuss_stellen.h"
#include "engine/subsidy/prothesenbefund.h"
#include "platform/kollation.h"

using planzuschuss::Kiefertext;
using planzuschuss::Zahntext;
using planzuschuss::ZeichenAn;
using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;
using plattform::KleinZeichen;

namespace {

bool PlanIstE(const TKieferplanung& kiefer, int p) { return KleinZeichen(ZeichenAn(kiefer.planung, p)) == 'e'; }

// A finding of a missing or replaced tooth or of an implant: the set that
// makes a distal position count as to be replaced.
bool IstErsatzbefund(std::string_view befund) { return GleichEinemOhneFall(befund, {"e", "ew", "x", "ix", "f", "fi"}); }

// The implant-borne prosthesis: 7.5 for the jaw with its connectors.
void ImplantatprotheseGeben(const TKieferplanung& kiefer, bool oberkiefer, TFestzuschuss& zuschuesse,
                            Hinweisliste& hinweise, bool atrophiert, bool mit98e, bool mitHinweis, bool& fz75) {
  if (mitHinweis) HinweisAnfuegen(hinweise, "Implantatgetragene Prothese", "iproth");
  FestzuschussHinzufuegen(zuschuesse, "7.5", Kiefertext(oberkiefer));
  fz75 = true;
  KonnektorFestzuschuesse(kiefer, oberkiefer, atrophiert, zuschuesse, mit98e);
}

// The extension of an existing prosthesis: the main number for the jaw, which
// covers the first planned replacement, and the per-tooth number for each
// further one that is no closed gap.
void ErweiterungGeben(const TKieferplanung& kiefer, bool oberkiefer, TFestzuschuss& zuschuesse, Hinweisliste& hinweise,
                      const char* hauptnummer, const char* zahnnummer) {
  HinweisAnfuegen(hinweise, "Erweiterung einer vorhandenen Prothese", "erweit");
  FestzuschussHinzufuegen(zuschuesse, hauptnummer, Kiefertext(oberkiefer));
  if (VorJanuar2007()) return;
  bool erste = true;
  for (int p = 2; p <= 15; ++p) {
    if (!PlanIstE(kiefer, p)) continue;
    if (erste) {
      erste = false;
      continue;
    }
    if (kiefer.hkpbefund[p] != ")(") FestzuschussHinzufuegen(zuschuesse, zahnnummer, Zahntext(oberkiefer, p));
  }
}

void RestgebissHinweis(Hinweisliste& hinweise, bool sw, const char* sonst) {
  if (sw) {
    HinweisAnfuegen(hinweise, "Restgebiss mit Suprakonstruktionen", "rrgebissi");
  } else {
    HinweisAnfuegen(hinweise, "Prothese bei Restgebiss", sonst);
  }
}

}  // namespace

// --- Counts and tests on the jaw's record ---------------------------------------

int ErsatzstellenZaehlen(const TKieferplanung& kiefer) {
  if (kiefer.planung.empty()) return 0;
  int anzahl = 0;
  for (int p = 1; p <= 16; ++p) {
    const std::string& b = kiefer.hkpbefund[p];
    const bool ungeplant = IstLeerOderPlus(kiefer.therapie[p]);
    const bool ersatzGeplant = PlanIstE(kiefer, p) && !GleichEinemOhneFall(b, {"r", "rw"});
    if (p == 1 || p == 16) {
      // The third molars count when they are missing or replaced.
      if (IstErsatzbefund(b)) ++anzahl;
    } else if (p == 2 || p == 15) {
      // The second molars: an unplanned replaced tooth only with its outer neighbour.
      const std::string& aussen = kiefer.hkpbefund[p == 2 ? 1 : 16];
      if (ersatzGeplant || (ungeplant && IstErsatzbefund(b) && IstErsatzbefund(aussen))) ++anzahl;
    } else if (ersatzGeplant || (ungeplant && GleichOhneFall(b, "e"))) {
      ++anzahl;
    }
  }
  return anzahl;
}

void LueckenschlussErsatzZaehlen(const TKieferplanung& kiefer, int& lueckenschluesse, int& ersatz) {
  lueckenschluesse = 0;
  ersatz = 0;
  for (int p = 2; p <= 15; ++p) {
    if (!PlanIstE(kiefer, p)) continue;
    ++ersatz;
    if (kiefer.hkpbefund[p] == ")(") ++lueckenschluesse;
  }
}

int ProthesentherapienZaehlen(const TKieferplanung& kiefer) {
  int anzahl = 0;
  for (const std::string& t : kiefer.therapie) {
    if (BeginntMitOhneFall(t, "E") || GleichEinemOhneFall(t, {"BP", "AP", "SKP"})) ++anzahl;
  }
  return anzahl;
}

int ErsatzMitTherapieZaehlen(const TKieferplanung& kiefer) {
  int anzahl = 0;
  for (int p = 1; p <= 16; ++p) {
    if (PlanIstE(kiefer, p) && !IstLeerstelle(kiefer.therapie[p])) ++anzahl;
  }
  return anzahl;
}

bool IstReineProthesentherapie(const TKieferplanung& kiefer) {
  bool prothese = false;
  for (const std::string& t : kiefer.therapie) {
    if (GleichEinemOhneFall(t, {"E", "BP", "AP", "SKP", "KP"})) prothese = true;
    for (const char* halt : {"T", "O", "H", "R"}) {
      if (EnthaeltOhneFall(t, halt)) return false;
    }
  }
  return prothese;
}

bool HatUnversorgtenHalteanker(const TKieferplanung& kiefer) {
  for (int p = 1; p <= 16; ++p) {
    if (IstLeerstelle(kiefer.therapie[p]) && GleichEinemOhneFall(kiefer.hkpbefund[p], {"t", "ko", "r"})) return true;
  }
  return false;
}

int InterimszaehneZaehlen(const TKieferplanung& kiefer) {
  int anzahl = ProthesentherapienZaehlen(kiefer);
  // A missing third molar beside a replaced second molar is replaced as well.
  for (const auto& [ende, nachbar] : {std::pair{1, 2}, std::pair{16, 15}}) {
    if (IstLeerstelle(kiefer.therapie[ende]) && BeginntMitOhneFall(kiefer.therapie[nachbar], "E") &&
        IstFehlenderZahn(kiefer.hkpbefund[ende])) {
      ++anzahl;
    }
  }
  return anzahl;
}

std::string ErsatzstellenZahntexte(const TKieferplanung& kiefer, bool oberkiefer) {
  std::string text;
  for (int p = 2; p <= 15; ++p) {
    if (!PlanIstE(kiefer, p)) continue;
    if (!text.empty()) text += ' ';
    text += Zahntext(oberkiefer, p);
  }
  return text;
}

bool NichtNurSuprakonstruktion(const TKieferplanung& kiefer) {
  int suprakonstruktionen = 0;
  int extraktionen = 0;
  int fehlendeGeplant = 0;
  for (int p = 1; p <= 16; ++p) {
    const std::string& b = kiefer.hkpbefund[p];
    if (GleichOhneFall(b, "sw") || (GleichOhneFall(b, "i") && BeginntMitOhneFall(kiefer.therapie[p], "S"))) {
      ++suprakonstruktionen;
      continue;
    }
    if (GleichOhneFall(b, "x")) ++extraktionen;
    if (p >= 2 && p <= 15 && GleichOhneFall(b, "f") && !IstLeerstelle(std::string(1, ZeichenAn(kiefer.planung, p)))) {
      ++fehlendeGeplant;
    }
  }
  return !(suprakonstruktionen > 0 && extraktionen + fehlendeGeplant == 0);
}

bool ImplantatgetragenPruefen(const TKieferplanung& kiefer, bool sw, bool fw, int& implantate) {
  implantate = 0;
  int alleImplantate = 0;
  bool ersatzGeplant = false;
  for (int p = 1; p <= 16; ++p) {
    if (EnthaeltOhneFall(kiefer.therapie[p], "E")) ersatzGeplant = true;
    if (!GleichOhneFall(kiefer.hkpbefund[p], "i")) continue;
    ++alleImplantate;
    if (GleichEinemOhneFall(kiefer.hkpbefund[std::max(p - 1, 1)], {"e", "ew"}) ||
        GleichEinemOhneFall(kiefer.hkpbefund[std::min(p + 1, 16)], {"e", "ew"})) {
      ++implantate;
    }
  }
  if (!ersatzGeplant || alleImplantate < 4) implantate = 0;
  if (NichtNurSuprakonstruktion(kiefer) || sw) return false;
  return implantate > 0 || fw;
}

bool HatSuprakonstruktionUndErsatz(const TKieferplanung& kiefer) {
  bool ersatz = false;
  bool suprakonstruktion = false;
  for (const std::string& t : kiefer.therapie) {
    if (BeginntMitOhneFall(t, "E")) ersatz = true;
    if (BeginntMitOhneFall(t, "ST") || BeginntMitOhneFall(t, "SR") ||
        (BeginntMitOhneFall(t, "SK") && EnthaeltOhneFall(t, "O"))) {
      suprakonstruktion = true;
    }
  }
  return ersatz && suprakonstruktion;
}

bool IstTotalprothesenplanung(const TKieferplanung& kiefer) {
  if (KieferTherapiePruefen(kiefer)) return true;
  int anzahl = 0;
  for (const std::string& t : kiefer.therapie) {
    if (BeginntMitOhneFall(t, "E")) ++anzahl;
    if (EnthaeltOhneFall(t, "R")) ++anzahl;
  }
  return anzahl == 16;
}

bool IstSuprakonstruktionsplanung(const TKieferplanung& kiefer) {
  return IstSuprakonstruktionsfall(kiefer.hkpbefund, kiefer.therapie);
}

bool IstImplantatgetrageneTotale(const TKieferplanung& kiefer) {
  int anzahl = 0;
  for (int p = 1; p <= 16; ++p) {
    const std::string& b = kiefer.hkpbefund[p];
    const std::string& t = kiefer.therapie[p];
    if (GleichOhneFall(b, "fi") && GleichOhneFall(t, "SR") && PlanIstE(kiefer, p)) ++anzahl;
    if (IstLeerstelle(t) && GleichOhneFall(b, "e")) ++anzahl;
    if ((p == 1 || p == 16) && IstLeerstelle(t) && GleichOhneFall(b, "f")) ++anzahl;
  }
  return anzahl == 16;
}

bool TherapienNurKpOderBp(const TKieferplanung& kiefer) {
  return std::all_of(kiefer.therapie.begin(), kiefer.therapie.end(), [](const std::string& t) {
    return IstLeerstelle(t) || GleichEinemOhneFall(t, {"KP", "BP"});
  });
}

// --- The rule groups --------------------------------------------------------------

void KonnektorFestzuschuesse(const TKieferplanung& kiefer, bool oberkiefer, bool atrophiert, TFestzuschuss& zuschuesse,
                             bool mit98e) {
  if (!atrophiert) return;
  for (const std::string& b : kiefer.hkpbefund) {
    if (IstZahnVorhanden(b)) return;
  }
  // The connectors: four per jaw, all of one amount, chosen from the midline
  // outwards whichever side they stand on.
  long double betrag = 0.0L;
  FestzuschussBetrag("7.6", betrag);
  std::vector<Hoechstzahlbewerber> bewerber;
  for (int p = 1; p <= 16; ++p) {
    const std::string& t = kiefer.therapie[p];
    if (BeginntMitOhneFall(t, "ST") || BeginntMitOhneFall(t, "SR") ||
        (BeginntMitOhneFall(t, "S") && EnthaeltOhneFall(t, "O"))) {
      bewerber.push_back({Kieferposition(p), betrag});
    }
  }
  const std::array<bool, 17> gewaehlt = HoechstzahlAuswaehlen(kiefer, bewerber, 4);
  int konnektoren = 0;
  for (int p = 1; p <= 16; ++p) {
    if (!gewaehlt[static_cast<std::size_t>(p)]) continue;
    FestzuschussHinzufuegen(zuschuesse, "7.6", Zahntext(oberkiefer, p));
    ++konnektoren;
  }
  if (konnektoren > 0 && (mit98e || IstOrvanModus()))
    FestzuschussHinzufuegen(zuschuesse, "4.5", Kiefertext(oberkiefer));
}

void ProthesenFestzuschuesse(const TKieferplanung& kiefer, bool oberkiefer, TFestzuschuss& zuschuesse,
                             Hinweisliste& hinweise, const Tg_ba& gba, bool atrophiert, bool mogu,
                             bool stuetzstiftSollweg, bool mit98e, bool interimstotale, bool reparatur, bool nixWkappe,
                             bool& klammerprothese, bool& fz75) {
  klammerprothese = false;
  fz75 = false;

  const bool sw = oberkiefer ? gba.ok_swangesteckt : gba.uk_swangesteckt;
  const bool fw = oberkiefer ? gba.ok_fwangesteckt : gba.uk_fwangesteckt;
  const Tkiefereingabe& ostrimmi = oberkiefer ? gba.ostrimmi_ok : gba.ostrimmi_uk;
  const std::string& befundveraenderung = oberkiefer ? gba.ok_befundveraenderung : gba.uk_befundveraenderung;
  const char* kiefertext = Kiefertext(oberkiefer);

  // The counts the cases are decided by.
  const int ersatzstellen = ErsatzstellenZaehlen(kiefer);
  const int ersetzteBleibende = ErsetzteOhneEZaehlen(kiefer);
  int lueckenschluesse = 0;
  int ersatz = 0;
  LueckenschlussErsatzZaehlen(kiefer, lueckenschluesse, ersatz);
  const int halteelemente = HalteelementeZaehlen(kiefer);
  const bool anker = AnkerkronenZaehlen(kiefer) > 0 || mogu;
  int implantate = 0;
  const bool implantatgetragen = ImplantatgetragenPruefen(kiefer, sw, fw, implantate);

  if (ersatzstellen >= 16) {
    // No own tooth left: the implant-borne prosthesis ends the decision.
    if (implantatgetragen) {
      ImplantatprotheseGeben(kiefer, oberkiefer, zuschuesse, hinweise, atrophiert, mit98e, true, fz75);
      return;
    }
    bool implantatTotale = false;
    bool ohne49 = false;
    if (interimstotale) {
      // An interim total prosthesis.
      FestzuschussHinzufuegen(zuschuesse, "5.4", kiefertext);
    } else if (IstImplantatgetrageneTotale(kiefer)) {
      // A total prosthesis on implants: 7.7 only for an atrophied jaw.
      implantatTotale = true;
      if (atrophiert) FestzuschussHinzufuegen(zuschuesse, "7.7", kiefertext);
    } else if (oberkiefer && ersetzteBleibende > 0) {
      // The upper jaw's existing prosthesis keeps replaced teeth: extended.
      if (!reparatur) ErweiterungGeben(kiefer, oberkiefer, zuschuesse, hinweise, "6.4", "6.4.1");
      ohne49 = true;
    } else if (TherapienNurKpOderBp(kiefer)) {
      ohne49 = true;
    } else {
      // The total prosthesis of the jaw.
      FestzuschussHinzufuegen(zuschuesse, oberkiefer ? "4.2" : "4.4", kiefertext);
      RestgebissHinweis(hinweise, sw, "rrgebiss");
    }
    // Support-pin registration, the hint and the metal base of a total prosthesis.
    if (!stuetzstiftSollweg && !interimstotale && !implantatTotale && !ohne49) {
      FestzuschussHinzufuegen(zuschuesse, "4.9", "OK UK");
    }
    HinweisAnfuegen(hinweise, "Totalprothese", "mgtotale");
    if (IstOrvanModus() || mit98e) FestzuschussHinzufuegen(zuschuesse, "4.5", kiefertext);
    return;
  }

  if (ersatzstellen >= 13) {
    // Reduced residual dentition: implant-borne first.
    if (implantatgetragen || implantate > 0 || IstSuprakonstruktionsplanung(kiefer)) {
      ImplantatprotheseGeben(kiefer, oberkiefer, zuschuesse, hinweise, atrophiert, mit98e, true, fz75);
      return;
    }
    // Without any retention element the prosthesis is an interim one.
    if (halteelemente == 0) {
      FestzuschussHinzufuegen(zuschuesse, "5.3", kiefertext);
      HinweisAnfuegen(hinweise, "Interimsprothese", "interim");
      return;
    }
    // Anchor crowns or a wanted cast partial denture.
    if (anker) {
      FestzuschussHinzufuegen(zuschuesse, oberkiefer ? "4.1" : "4.3", kiefertext);
      RestgebissHinweis(hinweise, sw, "totale");
      return;
    }
    // Otherwise the residual-dentition prosthesis, with the support-pin
    // registration of a planned total and the exostosis exception.
    if (!nixWkappe) FestzuschussHinzufuegen(zuschuesse, oberkiefer ? "4.1" : "4.3", kiefertext);
    RestgebissHinweis(hinweise, sw, "rrgebiss");
    const bool totalplanung = IstTotalprothesenplanung(kiefer);
    if (totalplanung && !stuetzstiftSollweg) FestzuschussHinzufuegen(zuschuesse, "4.9", "OK UK");
    const bool exostose = IstOrvanModus() ? totalplanung && !HatSuprakonstruktionUndErsatz(kiefer)
                                          : totalplanung && !HatSuprakonstruktionUndErsatz(kiefer) && mit98e;
    if (exostose) {
      FestzuschussHinzufuegen(zuschuesse, "4.5", kiefertext);
      HinweisAnfuegen(hinweise, "Metallbasis bei Exostosen", "exostose");
    }
    return;
  }

  // Partial prosthesis: nothing when the only planned replacements close gaps.
  if (ersatz == lueckenschluesse) return;

  // Implant-borne: the existing prosthesis, the person-named exception, or 7.5.
  if (implantatgetragen || (implantate > 0 && befundveraenderung.empty())) {
    if (ersetzteBleibende > 0) {
      FestzuschussHinzufuegen(zuschuesse, "7.7", kiefertext);
      return;
    }
    for (int p = 1; p <= 16; ++p) {
      if (GleichOhneFall(ostrimmi[p], "Y") && PlanIstE(kiefer, p)) {
        FestzuschussHinzufuegen(zuschuesse, "3.1", kiefertext);
        klammerprothese = true;
        return;
      }
    }
    ImplantatprotheseGeben(kiefer, oberkiefer, zuschuesse, hinweise, atrophiert, mit98e, true, fz75);
    return;
  }

  // The existing prosthesis keeps replaced teeth: an extension.
  if (ersetzteBleibende > 0) {
    if (reparatur) return;
    if (IstKeineErweiterung(kiefer)) {
      ErweiterungGeben(kiefer, oberkiefer, zuschuesse, hinweise, "6.5", "6.5.1");
    } else {
      ErweiterungGeben(kiefer, oberkiefer, zuschuesse, hinweise, "6.4", "6.4.1");
    }
    return;
  }

  // Interim road: no retention element, or a plain prosthesis therapy without
  // an unplanned retainer.
  if (halteelemente == 0 || (IstReineProthesentherapie(kiefer) && !HatUnversorgtenHalteanker(kiefer))) {
    const int prothesentherapien = ProthesentherapienZaehlen(kiefer);
    const int ersatzMitTherapie = ErsatzMitTherapieZaehlen(kiefer);
    const int interimszaehne = InterimszaehneZaehlen(kiefer);
    if (prothesentherapien > 0) {
      HinweisAnfuegen(hinweise, "Interimsprothese", "interim");
    } else if (ersatzMitTherapie > 0) {
      HinweisAnfuegen(hinweise, "Interimsprothese statt Modellguss",
                      "intmogu|" + ZahnlisteStellenNormieren(ErsatzstellenZahntexte(kiefer, oberkiefer)));
    }
    if (prothesentherapien >= 16) {
      FestzuschussHinzufuegen(zuschuesse, "5.4", kiefertext);
    } else if (interimszaehne > 8) {
      FestzuschussHinzufuegen(zuschuesse, "5.3", kiefertext);
    } else if (interimszaehne > 4) {
      FestzuschussHinzufuegen(zuschuesse, "5.2", kiefertext);
    } else if (interimszaehne > 0) {
      FestzuschussHinzufuegen(zuschuesse, "5.1", kiefertext);
    } else if (ersatzMitTherapie > 0) {
      FestzuschussHinzufuegen(zuschuesse, "3.1", kiefertext);
      klammerprothese = true;
    }
    return;
  }

  // Cast-clasp road, or the implant-borne prosthesis on crowned implants.
  int implantatkronen = 0;
  for (int p = 1; p <= 16; ++p) {
    if (KleinZeichen(ZeichenAn(kiefer.planung, p)) == 'k' && implantatgetragen &&
        IstImplantatStelle(kiefer.therapie, Kieferposition(p))) {
      ++implantatkronen;
    }
  }
  if (ErsatzMitTherapieZaehlen(kiefer) > 0) {
    if (implantatkronen > 0 || IstSuprakonstruktionsplanung(kiefer)) {
      ImplantatprotheseGeben(kiefer, oberkiefer, zuschuesse, hinweise, atrophiert, mit98e, false, fz75);
    } else if (!nixWkappe) {
      FestzuschussHinzufuegen(zuschuesse, "3.1", kiefertext);
      klammerprothese = true;
    }
  }
}
