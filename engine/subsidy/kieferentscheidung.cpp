/*
 * Decides for one jaw which standard care its findings call for and runs the guideline-A3 tests
 * that decision leans on. KieferversorgungFestlegen reads the jaw's measures once, then walks a
 * fixed ladder: no missing tooth, three or fewer standing, more than four missing, a free end,
 * exactly four missing, three single gaps, and last the A3 ladder. The first rung that applies
 * settles the case. Each branch appends its hint keys to `hinweise` and hands the letters to the
 * crown, bridge, cast-clasp or few-teeth rules, all of which share `kette`, `versorgung`,
 * `halteelemente` and `w`. Each call of the a3 lambda reruns RichtlinieA3Pruefen, so it may
 * rewrite the jaw's A3 status.
 */
#include "engine/subsidy/kieferentscheidung.h"

#include <algorithm>
#include <functional>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/kronenbruecken.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/prothesenbefund.h"
#include "engine/subsidy/prothesenversorgung.h"
#include "engine/subsidy/versorgungskette.h"
#include "platform/kollation.h"

using plattform::GleichOhneFall;

namespace {

// Hint texts used by more than one branch; every call site pairs a text with its own short key.
constexpr const char* kModellguss3 = "freiendsituation -> befunde nach 3 (modellguss)";
constexpr const char* kAetsch = "fehlende 7er und 8er -> bereits freiendsituation";
constexpr const char* kZweiMalZwei =
    "2.5 nicht anwendbar, weil angrenzende lücke ZWEI fehlende zähne hat -> befunde nach 3 (modellguss)";
constexpr const char* kNixAetsch = "neue regelung ab 1.1.08";
constexpr const char* kRili3 = "richtlinie a3 erfüllt -> befunde nach 2 (brücken)";
constexpr const char* kRili3Nicht = "richtlinie a3 nicht erfüllt -> befunde nach 3 (modellguss)";
constexpr const char* kVorhErsatz = "vorhandener ersatz: befunde nach 6 (wiederherst./erweiterung)";
constexpr const char* kA3Luecke = "NICHT alle lücken im schneidezahnbereich -> ziffer 3 (modellguss)";
constexpr const char* kNurEinmal = "befund nummer 2.5 maximal 1x je brücke -> ziffer 3 (modellguss)";
constexpr const char* kNichtMoeglich = "befund nummer 2.5 bei dieser situation nicht möglich -> ziffer 3 (modellguss)";

// The guideline-A3 hint over the side ranges von1..bis1 and von2..bis2.
bool A3HinweisInBereichen(std::string_view kette, bool oberkiefer, bool neueVersorgung, const Befundliste& befundliste,
                          Hinweisliste& hinweise, int von1, int bis1, int von2, int bis2) {
  // A missing canine, or more than one missing tooth on a side: no bridges.
  const bool eckzahn = EckzahnFehlt(kette, oberkiefer, befundliste);
  // The canine test comes first, so a missing canine settles the case before the side counts are
  // read. Example: with von1..bis1 = 1..5, two missing teeth among positions 1..5 already rule out
  // bridges.
  if (eckzahn ||
      FehlendeImBereichZaehlen(kette, Kieferposition(von1), Kieferposition(bis1), oberkiefer, befundliste) > 1 ||
      FehlendeImBereichZaehlen(kette, Kieferposition(von2), Kieferposition(bis2), oberkiefer, befundliste) > 1) {
    // When the canine and a side count both fail, only the canine hint is written.
    if (eckzahn)
      HinweisAnfuegen(hinweise, "neue a3: eckzahn fehlt->mogu", "eckzahn");
    else
      HinweisAnfuegen(hinweise, kRili3Nicht, "rili3-");
    return false;
  }
  // The front region alone: no gap, one gap, or two single gaps allow
  // bridges.
  std::string front(kette);
  // The copy keeps only positions 7..10 of the chain and masks every other position, so the two
  // counts that follow see the incisor region alone.
  for (int p = 1; p <= 16; ++p)
    if (p <= 6 || p >= 11) ZeichenSetzen(front, p, '~');
  const int fehlend = FehlendeImBereichZaehlen(front, Kieferposition(6), Kieferposition(11), oberkiefer, befundliste);
  const int luecken = LueckenZaehlen(front, oberkiefer, befundliste);
  // Examples: two missing teeth in one gap give luecken 1 and pass; two single gaps give luecken 2
  // with fehlend 2 and pass; a gap of two plus a single gap give luecken 2 with fehlend 3 and
  // fail.
  if (fehlend == 0 || luecken == 1 || (luecken == 2 && fehlend == 2)) {
    // When A3 allows bridges but new care is not allowed, the result is still false, and the
    // caller falls back to the cast-clasp rules.
    if (neueVersorgung) {
      HinweisAnfuegen(hinweise, kRili3, "rili3");
      return true;
    }
    HinweisAnfuegen(hinweise, kVorhErsatz, "vorhersatz");
    return false;
  }
  HinweisAnfuegen(hinweise, kRili3Nicht, "rili3-");
  return false;
}

}  // namespace

// Reads the four measures in the order their fields are declared; KieferversorgungFestlegen takes
// this result when no measures are handed in.
TKiefermasse KiefermasseErmitteln(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  TKiefermasse m;
  m.fehlend = FehlendeZaehlen(kette, oberkiefer, befundliste);
  m.stehend = StehendeZaehneZaehlen(oberkiefer, befundliste);
  m.luecken = LueckenmasseErmitteln(kette, oberkiefer, befundliste);
  m.schluesse = LueckenschluesseZaehlen(kette, oberkiefer, befundliste);
  return m;
}

void KieferversorgungFestlegen(std::string& kette, std::string_view gegenkette, std::string_view /*startkette*/,
                               bool oberkiefer, std::string& versorgung, std::string& halteelemente,
                               std::string& oxymoron, Hinweisliste& hinweise, Trili3& w, const Befundliste& befundliste,
                               std::string_view therapie, Tg_ba& gba, const TKiefermasse* gelesen) {
  // A jaw without findings keeps no standard care.
  MitPlusFuellen(versorgung, kette.size());
  MitPlusFuellen(halteelemente, kette.size());
  // The outputs are padded before this return, so a jaw without findings still hands back care and
  // retention strings as long as its chain.
  if (IstKetteOhneBefund(kette)) return;

  // The measures of the jaw; new care is allowed in a repair case only
  // without a planned prosthesis, else only when the jaw is no extension.
  Tfreiendunversorgt& freiende = oberkiefer ? w.fu_ok : w.fu_uk;
  // The flag is reset first so every early return leaves a defined value; only the free-end branch
  // sets fu_moeglich or fu_ja.
  freiende = fu_nein;
  const TKiefermasse kiefermasse = gelesen ? *gelesen : KiefermasseErmitteln(kette, oberkiefer, befundliste);
  int fehlend = kiefermasse.fehlend;
  const int stehend = kiefermasse.stehend;
  const Lueckenmasse& masse = kiefermasse.luecken;
  const int luecken = masse.luecken;
  const int schaltluecken = masse.schaltluecken;
  const Kieferposition grossEnde = masse.groessteEnde;
  const int groesste = masse.groesste;
  const int schluesse = kiefermasse.schluesse;
  const bool reparatur = oberkiefer ? w.reparatur_ok : w.reparatur_uk;
  // Example: a repair case with a planned partial prosthesis gives neu false; outside a repair
  // case, an extension gives neu false.
  const bool neu =
      reparatur ? !(oberkiefer ? w.tp_ersatz_ok : w.tp_ersatz_uk) : !(oberkiefer ? w.erweiterung_ok : w.erweiterung_uk);
  const bool interim = oberkiefer ? w.kreuzINT_ok : w.kreuzINT_uk;

  // These lambdas capture by reference, so each one sees `kette` as earlier rules may have changed
  // it.
  const auto modellguss = [&] {
    ModellgussversorgungFestlegen(kette, gegenkette, therapie, oberkiefer, versorgung, halteelemente, hinweise,
                                  befundliste, gba, w);
  };
  const auto bruecken = [&](int rechts, int links) {
    BrueckenversorgungFestlegen(kette, oberkiefer, versorgung, halteelemente, oxymoron, hinweise, befundliste, w,
                                rechts, links);
  };
  const auto restgebiss = [&] {
    RestgebissversorgungFestlegen(kette, oberkiefer, versorgung, halteelemente, hinweise, befundliste, gba, w);
  };
  // Every call reruns the test and may write Status_ok or Status_uk again.
  const auto a3 = [&] { return RichtlinieA3Pruefen(oberkiefer, w, gegenkette, befundliste, gba); };
  // Bridges with new care allowed, else the existing prosthesis is restored.
  const auto brueckenOderVorhandenerErsatz = [&] {
    // With new care the bridge rule gets free-end lengths 0 and 0, that is, no free end to span.
    if (neu) {
      HinweisAnfuegen(hinweise, kRili3, "rili3");
      bruecken(0, 0);
    } else {
      HinweisAnfuegen(hinweise, kVorhErsatz, "vorhersatz");
      modellguss();
    }
  };

  // Closed gaps that bring the missing teeth down to four or fewer are named.
  if (schluesse > 0 && fehlend > 4 && fehlend - schluesse <= 4) {
    // Example: 6 missing with 2 closed gaps leaves 4 and the hint is written; 7 missing with 2
    // closed gaps leaves 5 and it is not.
    HinweisAnfuegen(
        hinweise,
        std::to_string(schluesse) + (schluesse == 1 ? " lückenschluss verringert die anzahl fehlender zähne"
                                                    : " lückenschlüsse verringern die anzahl fehlender zähne"),
        "luecke");
  }

  // Closed gaps do not count as missing.
  fehlend = std::max(fehlend - schluesse, 0);

  // The A3 ladder: guideline A3 decides; failing it, a single incisor gap of
  // the four-teeth case or the guideline hint itself.
  const auto a3Leiter = [&](bool vierZaehneRest) {
    // vierZaehneRest is true only from the several-gaps branch of four missing teeth, the only
    // place the single-incisor-gap rung applies.
    if (a3()) {
      brueckenOderVorhandenerErsatz();
    } else if (vierZaehneRest && luecken == 1) {
      if (!NurSchneidezahnLuecken(kette, grossEnde, oberkiefer, befundliste)) {
        HinweisAnfuegen(hinweise, kA3Luecke, "a3luecke");
        modellguss();
      } else {
        brueckenOderVorhandenerErsatz();
      }
    } else if (RichtlinieA3Hinweis(kette, oberkiefer, neu, befundliste, hinweise)) {
      bruecken(0, 0);
    } else {
      modellguss();
    }
  };

  // No missing tooth: crowns, or the few-teeth care, or the existing
  // prosthesis.
  if (fehlend == 0) {
    // The few-teeth rule wins over crowns even when new care is allowed.
    if (stehend <= 3) {
      restgebiss();
    } else if (neu) {
      KronenversorgungFestlegen(kette, versorgung, hinweise, befundliste, oberkiefer, gba);
    } else {
      HinweisAnfuegen(hinweise, kVorhErsatz, "vorhersatz");
      modellguss();
    }
    return;
  }

  // Three or fewer standing teeth: the few-teeth care.
  if (stehend <= 3) {
    restgebiss();
    return;
  }

  // More than four missing teeth: cast-clasp prosthesis.
  if (fehlend > 4) {
    HinweisAnfuegen(
        hinweise, std::to_string(fehlend) + " zähne fehlen - mehr als 4 fehlende zähne -> befunde nach 3 (modellguss)",
        "mogu5");
    modellguss();
    return;
  }

  // A free end: cast-clasp prosthesis, unless only the last two molars are
  // missing without a therapy there and guideline A3 allows bridges.
  int rechts = 0;
  int links = 0;
  // The left free end is tested only when the right one fails, so at most one of `rechts` and
  // `links` is set here and the other stays 0.
  const bool freiendeRechts = FreiendeRechts(kette, oberkiefer, befundliste, rechts, hinweise);
  const bool freiendeLinks = !freiendeRechts && FreiendeLinks(kette, oberkiefer, befundliste, links, hinweise);
  if (freiendeRechts || freiendeLinks) {
    // An interim case always gets the cast-clasp prosthesis; a free end of length 2 adds the extra
    // hint.
    if (interim) {
      HinweisAnfuegen(hinweise, kModellguss3, "mogu3");
      if (rechts == 2 || links == 2) HinweisAnfuegen(hinweise, kAetsch, "aetsch");
      modellguss();
    } else if (rechts != 2 && links != 2) {
      HinweisAnfuegen(hinweise, kModellguss3, "mogu3");
      modellguss();
    } else {
      // fu_moeglich stays when a later test falls back to the cast-clasp prosthesis; only the
      // bridge outcomes raise it to fu_ja.
      freiende = fu_moeglich;
      int rf = 0;
      int lf = 0;
      // KurzesFreiendePruefen tests both sides afresh, so rf and lf may hold a free end on the
      // side the test above did not look at.
      const bool kurz = KurzesFreiendePruefen(w.webbefu, kette, oberkiefer, befundliste, gba.letztetherapie, rf, lf);
      // Example: a right free end of 2 that passes next to a left free end of 3 gives lf 3 and
      // rules out bridges.
      if (!kurz || rf > 2 || lf > 2) {
        modellguss();
        HinweisAnfuegen(hinweise, kAetsch, "aetsch");
      } else if (a3()) {
        // More than two bounded gaps that become a single gap once the short free ends are left
        // out fall under the 2x2 rule.
        if (schaltluecken > 2 && LueckenZaehlenOhneKurzeFreienden(kette, oberkiefer, befundliste) == 1) {
          HinweisAnfuegen(hinweise, kZweiMalZwei, "2x2");
          modellguss();
        } else {
          bruecken(rf, lf);
          HinweisAnfuegen(hinweise, kNixAetsch, "nixaetsch");
          HinweisAnfuegen(hinweise, kRili3, "rili3");
          freiende = fu_ja;
        }
      } else if (!RichtlinieA3HinweisBereich(kette, oberkiefer, neu, befundliste, hinweise, rf, lf)) {
        modellguss();
        HinweisAnfuegen(hinweise, kRili3Nicht, "rili3-");
      } else if (schaltluecken > 2 && LueckenZaehlenOhneKurzeFreienden(kette, oberkiefer, befundliste) == 1) {
        HinweisAnfuegen(hinweise, kZweiMalZwei, "2x2");
        modellguss();
      } else {
        bruecken(rf, lf);
        HinweisAnfuegen(hinweise, kNixAetsch, "nixaetsch");
        freiende = fu_ja;
      }
    }
    return;
  }

  // Four missing teeth.
  if (fehlend == 4) {
    // One gap of four teeth.
    if (groesste == 4) {
      // One gap of four: the front region (A3 met) or the incisor region
      // (A3 failed) allows bridges.
      if (a3()) {
        if (!NurFrontzahnLuecken(kette, grossEnde, oberkiefer, befundliste)) {
          HinweisAnfuegen(hinweise, "NICHT alle lücken im frontzahnbereich -> ziffer 3 (modellguss)", "fluecke");
          modellguss();
        } else if (neu) {
          HinweisAnfuegen(hinweise, "alle lücken im frontzahnbereich -> ziffer 2 (brücken)", "front4");
          bruecken(0, 0);
        } else {
          HinweisAnfuegen(hinweise, kVorhErsatz, "vorhersatz");
          modellguss();
        }
      } else if (!NurSchneidezahnLuecken(kette, grossEnde, oberkiefer, befundliste)) {
        HinweisAnfuegen(hinweise, kA3Luecke, "a3luecke");
        modellguss();
      } else if (neu) {
        HinweisAnfuegen(hinweise, "alle lücken im schneidezahnbereich -> ziffer 2 (brücken)", "schneide4");
        bruecken(0, 0);
      } else {
        HinweisAnfuegen(hinweise, kVorhErsatz, "vorhersatz");
        modellguss();
      }
    } else if (groesste == 2 && luecken == 2) {
      // Two gaps of two.
      if (LueckenZaehlenNachBereinigung(kette, oberkiefer, befundliste) == 1) {
        HinweisAnfuegen(hinweise, kZweiMalZwei, "2x2");
        modellguss();
      } else if (!a3()) {
        HinweisAnfuegen(hinweise, kRili3Nicht, "rili3-");
        modellguss();
      } else {
        brueckenOderVorhandenerErsatz();
      }
    } else {
      // Several gaps: subsidy finding 2.5 only once per bridge.
      const int bereinigt = LueckenZaehlenNachBereinigung(kette, oberkiefer, befundliste);
      // Example: four single gaps that clean up into one gap give 4x1; three gaps that clean up
      // into one give 1-2-1.
      if (luecken == 4 && bereinigt == 1) {
        HinweisAnfuegen(hinweise, kNurEinmal, "4x1");
        modellguss();
      } else if (luecken == 3 && bereinigt == 1) {
        HinweisAnfuegen(hinweise, kNichtMoeglich, "1-2-1");
        modellguss();
      } else if (luecken == 4 && bereinigt == 2 && !LueckenspannenPruefen(kette, oberkiefer, befundliste)) {
        HinweisAnfuegen(hinweise, kNichtMoeglich, "1-1-1-1");
        modellguss();
      } else {
        a3Leiter(true);
      }
    }
    return;
  }

  // Three single gaps that close up into one.
  if (fehlend == 3 && luecken == 3 && LueckenZaehlenNachBereinigung(kette, oberkiefer, befundliste) == 1) {
    HinweisAnfuegen(hinweise, kNurEinmal, "1-1-1");
    modellguss();
    return;
  }

  // Every other jaw: the A3 ladder.
  a3Leiter(false);
}

// An empty chain counts as without findings, because all_of holds on an empty range.
bool IstKetteOhneBefund(std::string_view kette) {
  return std::all_of(kette.begin(), kette.end(), [](char c) { return c == '~'; });
}

// A pontic "b" counts as missing only when IstInVorhandenerBruecke denies that it lies in an
// existing bridge.
bool IstFehlendAusserBruecke(Position position, const Befundliste& befundliste, bool oberkiefer) {
  const std::string& befund = ZeilenlisteEintrag(befundliste, position);
  if (plattform::GleichEinemOhneFall(befund, {"f", "x", "ix", ")(", "e", "ew"})) return true;
  return GleichOhneFall(befund, "b") && !IstInVorhandenerBruecke(befundliste, oberkiefer, position);
}

// Jaw positions 1..16 are mirrored to chart positions first, so one loop serves both jaws.
int StehendeZaehneZaehlen(bool oberkiefer, const Befundliste& befundliste) {
  int anzahl = 0;
  for (int p = 1; p <= 16; ++p)
    if (!IstFehlendAusserBruecke(PositionSpiegeln(oberkiefer, Kieferposition(p)), befundliste, oberkiefer)) ++anzahl;
  return anzahl;
}

// Once Vor16Juli2010 is false, the test holds without reading or writing `rili`.
bool RichtlinieA3Pruefen(bool oberkiefer, Trili3& rili, std::string_view gegenkette, const Befundliste& befundliste,
                         const Tg_ba& gba) {
  // From 16.7.2010 on guideline A3 no longer looks at the opposing jaw.
  if (!Vor16Juli2010()) return true;
  // Before: a fixed or combined opposing jaw meets it; a plain removable one
  // does not; else the opposing jaw's gaps decide.
  const Ttherapieart gegenart = oberkiefer ? rili.therapie_uk : rili.therapie_ok;
  const int ersetzt = oberkiefer ? rili.ersatz_uk : rili.ersatz_ok;
  const int kombi = oberkiefer ? rili.kombi_uk : rili.kombi_ok;
  const bool erfuellt =
      gegenart == taFestKombi ||
      (gegenart != taSchlappen && GegenkieferA3Pruefen(!oberkiefer, gegenkette, ersetzt, kombi, befundliste, gba));
  (oberkiefer ? rili.Status_ok : rili.Status_uk) = erfuellt ? r3Erfuellt : r3Nichterfuellt;
  return erfuellt;
}

bool GegenkieferA3Pruefen(bool gegenOberkiefer, std::string_view gegenkette, int ersetzt, int kombi,
                          const Befundliste& befundliste, const Tg_ba& gba) {
  // The opposing jaw's missing teeth less its closed gaps.
  const int netto = FehlendeZaehlen(gegenkette, gegenOberkiefer, befundliste) -
                    LueckenschluesseZaehlen(gegenkette, gegenOberkiefer, befundliste);
  const auto beidseitig = [&] {
    return BeidseitigeLueckenHinterEckzahn(gegenOberkiefer, gegenkette, befundliste, gba);
  };
  const auto prothese = [&] { return IstProthesenbefund(gegenkette, gegenOberkiefer, befundliste, gba); };
  // Missing teeth in the opposing jaw.
  if (netto >= 1) {
    // Over 13 net missing teeth, any standing tooth in the list meets A3. From 11 to 13 the test
    // always holds. From 1 to 10 it fails only without bilateral gaps behind the canine and with a
    // prosthesis finding.
    if (netto > 13) return StehendeListenzaehneZaehlen(gegenOberkiefer, befundliste) > 0;
    if (netto < 11 && !beidseitig() && prothese()) return false;
    return true;
  }
  // None missing: the existing prosthesis of the opposing jaw decides.
  if (ersetzt > 0 && kombi == 0) return beidseitig();
  if ((ersetzt > 0 && kombi > 0) || (ersetzt == 0 && kombi == 0)) {
    if (netto == 0) return true;
    // Reached only with a negative net count.
    return !(!beidseitig() && prothese());
  }
  // Retention elements without replaced teeth always meet A3.
  return true;
}

bool EckzahnFehlt(std::string_view kette, bool oberkiefer, const Befundliste& befundliste) {
  const auto fehlt = [&](int eckzahn, int nachbar) {
    // A closed-gap marker at the canine counts as a missing canine only when its front neighbour
    // is "f" or "x".
    return IstOffeneLuecke(kette, Kieferposition(eckzahn), oberkiefer, befundliste) ||
           (BefundIstEiner(befundliste, oberkiefer, eckzahn, {")("}) && ZeichenIstEines(kette, nachbar, "fx"));
  };
  return fehlt(6, 5) || fehlt(11, 12);
}

bool RichtlinieA3Hinweis(std::string_view kette, bool oberkiefer, bool neueVersorgung, const Befundliste& befundliste,
                         Hinweisliste& hinweise) {
  // The full side ranges: positions 1..5 on the right, 12..16 on the left.
  return A3HinweisInBereichen(kette, oberkiefer, neueVersorgung, befundliste, hinweise, 1, 5, 12, 16);
}

bool RichtlinieA3HinweisBereich(std::string_view kette, bool oberkiefer, bool neueVersorgung,
                                const Befundliste& befundliste, Hinweisliste& hinweise, int rechts, int links) {
  // Example: rechts 2 and links 1 give the ranges 3..5 and 12..15.
  return A3HinweisInBereichen(kette, oberkiefer, neueVersorgung, befundliste, hinweise, rechts + 1, 5, 12, 16 - links);
}

bool KurzesFreiendePruefen(std::string_view webbefu, std::string_view kette, bool oberkiefer,
                           const Befundliste& befundliste, const TPlaneingabe& letztetherapie, int& rechts,
                           int& links) {
  Tplan web;
  // `web` is indexed in chart order 1..32, like `letztetherapie`.
  ZahnreiheTeilen(webbefu, web);
  // The free-end tests write hints; collecting them here keeps them out of the caller's list.
  Hinweisliste verworfen;
  int laengeRechts = 0;
  int laengeLinks = 0;
  const bool freiendeRechts = FreiendeRechts(kette, oberkiefer, befundliste, laengeRechts, verworfen);
  const bool freiendeLinks = FreiendeLinks(kette, oberkiefer, befundliste, laengeLinks, verworfen);
  // A free end of two passes only when nothing is planned there and no
  // implant stands in it.
  const auto frei = [&](int a, int b) {
    for (int stelle : {a, b})
      if (!IstLeerstelle(letztetherapie[stelle]) || GleichOhneFall(web[stelle], "fi")) return false;
    return true;
  };
  // A side that is not a free end of length 2 passes without the check. Example: a right free end
  // of 3 passes, and `rechts` then receives 3.
  const bool rechtsFrei = !(freiendeRechts && laengeRechts == 2) || (oberkiefer ? frei(1, 2) : frei(31, 32));
  const bool linksFrei = !(freiendeLinks && laengeLinks == 2) || (oberkiefer ? frei(15, 16) : frei(17, 18));
  // A side that failed reports 0, so the caller cannot take its length for a bridge span.
  rechts = rechtsFrei ? laengeRechts : 0;
  links = linksFrei ? laengeLinks : 0;
  return rechtsFrei && linksFrei;
}
