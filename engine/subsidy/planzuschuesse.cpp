#include "engine/subsidy/planzuschuesse.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/foundation/konstanten.h"
#include "engine/subsidy/kieferplanung.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungaufbau.h"
#include "engine/subsidy/planzuschuss_fest.h"
#include "engine/subsidy/planzuschuss_implantat.h"
#include "engine/subsidy/planzuschuss_prothese.h"
#include "engine/subsidy/planzuschuss_stellen.h"
#include "engine/subsidy/zahnlisten.h"
#include "platform/kollation.h"

using planzuschuss::ZeichenAn;
using planzuschuss::ZeichenSetzen;
using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

// --- The subsidy list --------------------------------------------------------------

void FestzuschussHinzufuegen(TFestzuschuss& zuschuesse, std::string_view nummer, std::string_view zahntext) {
  int index = FestzuschussSuchen(zuschuesse, nummer);
  if (index < 0) {
    TFestzuschussSatz satz;
    satz.nummer = std::string(nummer);
    satz.anzahl = 0;
    satz.zahnnummern = " ";
    zuschuesse.push_back(std::move(satz));
    index = static_cast<int>(zuschuesse.size()) - 1;
  }
  TFestzuschussSatz& satz = zuschuesse[static_cast<std::size_t>(index)];
  if (satz.anzahl < std::numeric_limits<std::int32_t>::max()) ++satz.anzahl;
  satz.zahnnummern += zahntext;
  satz.zahnnummern += ' ';
}

int FestzuschussSuchen(const TFestzuschuss& zuschuesse, std::string_view nummer) {
  for (std::size_t i = 0; i < zuschuesse.size(); ++i) {
    if (GleichOhneFall(zuschuesse[i].nummer, nummer)) return static_cast<int>(i);
  }
  return -1;
}

int FestzuschussMitZahnSuchen(const TFestzuschuss& zuschuesse, std::string_view nummer, std::string_view text) {
  for (std::size_t i = 0; i < zuschuesse.size(); ++i) {
    if (GleichOhneFall(zuschuesse[i].nummer, nummer) && EnthaeltOhneFall(zuschuesse[i].zahnnummern, text)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void FestzuschussAnzahlBegrenzen(TFestzuschuss& zuschuesse, std::string_view nummer, int maximum) {
  const int index = FestzuschussSuchen(zuschuesse, nummer);
  if (index < 0) return;
  TFestzuschussSatz& satz = zuschuesse[static_cast<std::size_t>(index)];
  satz.anzahl = std::min(satz.anzahl, static_cast<std::int32_t>(maximum));
}

void FestzuschussZaehneNormieren(TFestzuschuss& zuschuesse) {
  for (TFestzuschussSatz& satz : zuschuesse) {
    std::string fehler;
    satz.zaehne = ZahnlisteStellenPruefen(satz.zahnnummern, fehler);
  }
}

// --- Extension of an existing prosthesis ---------------------------------------------

int ErweiterungsfallZaehlen(const TKieferplanung& kiefer) {
  int ersetzteSumme = 0;
  int fensterOhneErsetzte = 0;
  int teleskope = 0;
  for (int j = 2; j <= 15; ++j) {
    // Only planned replacements at a gap open a window.
    if (!GleichEinemOhneFall(kiefer.hkpbefund[j], {"x", "f", "b", "ix"})) continue;
    const std::size_t stelle = static_cast<std::size_t>(j - 1);
    if (stelle >= kiefer.planung.size() || plattform::KleinZeichen(kiefer.planung[stelle]) != 'e') continue;
    int ersetzte = 0;
    for (int k = std::max(j - 1, 1); k <= std::min(j + 1, 16); ++k) {
      if (GleichEinemOhneFall(kiefer.hkpbefund[k], {"e", "ew"})) ++ersetzte;
      if (GleichEinemOhneFall(kiefer.hkpbefund[k], {"t", "tw"})) ++teleskope;
    }
    ersetzteSumme += ersetzte;
    if (ersetzte == 0) ++fensterOhneErsetzte;
  }
  return (fensterOhneErsetzte == 0 && teleskope == 0) ? ersetzteSumme : 0;
}

bool IstKeineErweiterung(const TKieferplanung& kiefer) { return ErweiterungsfallZaehlen(kiefer) < 1; }

// --- Contradictions between standard care and finding -----------------------------

bool IstAnkerbefund(std::string_view befund) {
  return BeginntMitOhneFall(befund, "k") || GleichOhneFall(befund, "b") || BeginntMitOhneFall(befund, "fi") ||
         BeginntMitOhneFall(befund, "i") || BeginntMitOhneFall(befund, "p") || BeginntMitOhneFall(befund, "s");
}

bool IstInBefundbruecke(const Tbefund& befunde, Kieferposition position) {
  const int k = position.nr;
  if (k < 1 || k > 16) return false;
  // Only an anchor or a pontic can lie in a bridge.
  if (!IstAnkerbefund(befunde[k]) && !GleichOhneFall(befunde[k], "b")) return false;

  // An anchor between two pontics belongs to the pontic run; so does an
  // anchor at the jaw's end beside a pontic.
  Tbefund kopie = befunde;
  for (int p = 2; p <= 15; ++p) {
    if (IstAnkerbefund(kopie[p]) && GleichOhneFall(kopie[p - 1], "b") && GleichOhneFall(kopie[p + 1], "b")) {
      kopie[p] = "b";
    }
  }
  if (IstAnkerbefund(kopie[1]) && GleichOhneFall(kopie[2], "b")) kopie[1] = "b";
  if (IstAnkerbefund(kopie[16]) && GleichOhneFall(kopie[15], "b")) kopie[16] = "b";

  // Each pontic run widened to its anchors; a side without an anchor moves
  // the other side one anchor further (a bridge anchored twice on one side).
  tspannen laeufe;
  SpannenMitPraefix("b", kopie, laeufe);
  for (const Tspanne& lauf : laeufe) {
    int d = std::max(lauf.anfang - 1, 1);
    int e = std::min(lauf.ende + 1, 16);
    if (!IstAnkerbefund(kopie[d]) && IstAnkerbefund(kopie[e])) {
      d = d + 1;
      const int weiter = std::min(e + 1, 16);
      if (IstAnkerbefund(kopie[weiter])) e = weiter;
    } else if (IstAnkerbefund(kopie[d]) && !IstAnkerbefund(kopie[e])) {
      e = e - 1;
      const int weiter = std::max(d - 1, 1);
      if (IstAnkerbefund(kopie[weiter])) d = weiter;
    }
    if (d <= k && k <= e) return true;
  }
  return false;
}

namespace {

// The crown at k is the anchor left to a bridge that has lost its other
// anchor: the finding chain counts it a member of a bridge to renew ("w"),
// and beyond the pontics beside it stands a tooth to crown ("ww"), the lost
// anchor. The bridge is renewed on both teeth, so the crown at k is renewed
// with it.
bool IstRestankerErneuerterBruecke(const TKieferplanung& kiefer, int k) {
  if (ZeichenAn(kiefer.befund, k) != 'w') return false;
  for (const int schritt : {-1, 1}) {
    bool glied = false;
    int j = k + schritt;
    for (; j >= 1 && j <= 16 && GleichEinemOhneFall(kiefer.hkpbefund[j], {"b", ")("}); j += schritt)
      glied = glied || GleichOhneFall(kiefer.hkpbefund[j], "b");
    if (glied && j >= 1 && j <= 16 && GleichOhneFall(kiefer.hkpbefund[j], "ww")) return true;
  }
  return false;
}

}  // namespace

bool IstWiderspruchsstelle(const TKieferplanung& kiefer, Kieferposition position) {
  const int k = position.nr;
  if (k < 1 || k > 16) return false;
  const std::string& f = kiefer.hkpbefund[k];
  const std::string& t = kiefer.therapie[k];
  const char l = plattform::KleinZeichen(ZeichenAn(kiefer.planung, k));

  // A superstructure planned on an implant.
  bool r = BeginntMitOhneFall(t, "ST") && GleichOhneFall(f, "i");
  // A crown on an implant or pontic of an existing bridge.
  if (l == 'k' && GleichEinemOhneFall(f, {"i", "b"})) r = r || IstInBefundbruecke(kiefer.hkpbefund, position);
  // A crown on a telescope or a replaced tooth; a telescope on the canine or
  // first premolar may carry the crown.
  if (l == 'k' && GleichEinemOhneFall(f, {"t", "e"}))
    r = !(GleichOhneFall(f, "t") && IstEckzahnPraemolarStelle(position));
  // A telescope on a crown.
  if (l == 't' && GleichOhneFall(f, "k")) r = true;
  // A crown on a crown that anchors an existing bridge, unless that bridge
  // has lost its other anchor and is renewed.
  if (l == 'k' && GleichOhneFall(f, "k"))
    r = r || (IstInBefundbruecke(kiefer.hkpbefund, position) && !IstRestankerErneuerterBruecke(kiefer, k));
  // Any crown letter on an implant, unless the implant's superstructure is
  // renewed there as a crown: an intact superstructure that the standard care
  // crowns as a bridge anchor counts as a natural tooth.
  if (l == 'k' && GleichOhneFall(f, "i") && !BeginntMitOhneFall(t, "SK")) r = true;
  return r;
}

bool IstKroneMitKlammer(const TKieferplanung& kiefer, Kieferposition position) {
  const int k = position.nr;
  if (k < 1 || k > 16) return false;
  return plattform::KleinZeichen(ZeichenAn(kiefer.planung, k)) == 'k' && GleichOhneFall(kiefer.hkpbefund[k], "k") &&
         GleichOhneFall(kiefer.therapie[k], "H");
}

void WiderspruecheMarkieren(const TKieferplanung& kiefer, bool oberkiefer, Trili3& rili) {
  if (rili.oxymoron.size() < 32) rili.oxymoron.resize(32, ' ');
  for (int k = 1; k <= 16; ++k) {
    const std::size_t stelle = static_cast<std::size_t>(PositionSpiegeln(oberkiefer, Kieferposition(k)).nr - 1);
    if (IstWiderspruchsstelle(kiefer, Kieferposition(k))) rili.oxymoron[stelle] = 'X';
    if (IstKroneMitKlammer(kiefer, Kieferposition(k))) rili.oxymoron[stelle] = ' ';
  }
}

void KombinationsstellenAusblenden(TKieferplanung& kiefer) {
  if (kiefer.planung.size() < 16) kiefer.planung.resize(16, '+');
  for (int k = 1; k <= 16; ++k) {
    const std::string& t = kiefer.therapie[k];
    if (EnthaeltOhneFall(t, "T") || EnthaeltOhneFall(t, "O") || EnthaeltOhneFall(t, "H")) {
      ZeichenSetzen(kiefer.planung, k, '+');
    }
  }
}

// --- Restoration of an existing denture -----------------------------------------------

namespace {

bool KieferWiederherstellungPruefen(const Tplan& befunde, const Tplan& therapie, const Tplan& regel, int erste,
                                    int letzte) {
  // Without a replaced tooth that stays untreated inside the jaw there is
  // nothing to restore.
  bool ersetzteOhneTherapie = false;
  for (int p = erste + 1; p <= letzte - 1; ++p) {
    if (GleichOhneFall(befunde[p], "e") && IstLeerstelle(therapie[p])) ersetzteOhneTherapie = true;
  }
  if (!ersetzteOhneTherapie) return false;

  // A replacement planned inside the jaw.
  for (int p = erste + 1; p <= letzte - 1; ++p) {
    if (BeginntMitOhneFall(therapie[p], "E")) return true;
  }
  // A crown of the standard care on a replaced tooth.
  for (int p = erste + 1; p <= letzte - 1; ++p) {
    if (BeginntMitOhneFall(regel[p], "K") && GleichOhneFall(befunde[p], "e")) return true;
  }
  // Without standard care: a telescope or root cap planned anywhere in the jaw.
  if (ZahnreiheIstLeer(regel)) {
    for (int p = erste; p <= letzte; ++p) {
      if (BeginntMitOhneFall(therapie[p], "T") || BeginntMitOhneFall(therapie[p], "R")) return true;
    }
  }
  return false;
}

}  // namespace

bool IstWiederherstellung(std::string_view befunde, const Tplan& therapiereihe, std::string_view regelversorgung) {
  return IstWiederherstellung(ZahnreiheGeteilt(befunde), therapiereihe, ZahnreiheGeteilt(regelversorgung));
}

bool IstWiederherstellung(const Tplan& befundreihe, const Tplan& therapiereihe, const Tplan& regelreihe) {
  return KieferIstWiederherstellung(befundreihe, therapiereihe, regelreihe, true) ||
         KieferIstWiederherstellung(befundreihe, therapiereihe, regelreihe, false);
}

bool KieferIstWiederherstellung(const Tplan& befundreihe, const Tplan& therapiereihe, const Tplan& regelreihe,
                                bool oberkiefer) {
  return oberkiefer ? KieferWiederherstellungPruefen(befundreihe, therapiereihe, regelreihe, 1, 16)
                    : KieferWiederherstellungPruefen(befundreihe, therapiereihe, regelreihe, 17, 32);
}

// --- The subsidies of a case ----------------------------------------------------

namespace {

bool PlanEnthaelt(const TKieferplanung& kiefer, char buchstabe) {
  return EnthaeltOhneFall(kiefer.planung, std::string_view(&buchstabe, 1));
}

}  // namespace

void KieferFestzuschuesseErmitteln(const TKieferplanung& kiefer, bool oberkiefer, TFestzuschuss& zuschuesse,
                                   Hinweisliste& hinweise, const Tg_ba& gba, std::string& brueckenanker,
                                   bool atrophiert, bool mogu, bool stuetzstiftSollweg, bool mit98e,
                                   bool interimstotale, bool reparatur, bool nixWkappe, bool& fz75) {
  // The groups work on a copy: what one group paid for is gone for the next.
  TKieferplanung arbeit = kiefer;
  const bool nichtNurSuprakonstruktion = NichtNurSuprakonstruktion(arbeit);
  bool klammerprothese = false;
  fz75 = false;

  // The jaw's bridge anchors in jaw-position order, "+" for none.
  if (brueckenanker.size() != 32) brueckenanker.assign(32, ' ');
  std::string ankerteil(16, '+');
  for (int k = 1; k <= 16; ++k) {
    const char c = brueckenanker[static_cast<std::size_t>(PositionSpiegeln(oberkiefer, Kieferposition(k)).nr - 1)];
    ankerteil[static_cast<std::size_t>(k - 1)] = c == ' ' ? '+' : c;
  }

  // The removable prosthesis first: it decides 7.5 and the cast-clasp prosthesis.
  if (PlanEnthaelt(arbeit, 'E')) {
    ProthesenFestzuschuesse(arbeit, oberkiefer, zuschuesse, hinweise, gba, atrophiert, mogu, stuetzstiftSollweg, mit98e,
                            interimstotale, reparatur, nixWkappe, klammerprothese, fz75);
  }

  // Beside an implant-borne prosthesis only crowns and partial crowns off the
  // combination places are paid.
  if (fz75) {
    TKieferplanung kombi = arbeit;
    KombinationsstellenAusblenden(kombi);
    if (PlanEnthaelt(kombi, 'K')) KronenFestzuschuesse(kombi, oberkiefer, zuschuesse, hinweise, gba);
    if (PlanEnthaelt(kombi, 'P')) TeilkronenFestzuschuesse(kombi, oberkiefer, zuschuesse, gba);
    return;
  }

  // The fixed care in its order: bridges, crowns, partial crowns, telescopes,
  // superstructures, root caps.
  if (PlanEnthaelt(arbeit, 'B')) BrueckenFestzuschuesse(arbeit, oberkiefer, zuschuesse, hinweise, ankerteil);
  if (PlanEnthaelt(arbeit, 'K')) KronenFestzuschuesse(arbeit, oberkiefer, zuschuesse, hinweise, gba);
  if (PlanEnthaelt(arbeit, 'P')) TeilkronenFestzuschuesse(arbeit, oberkiefer, zuschuesse, gba);
  if (PlanEnthaelt(arbeit, 'T')) TeleskopFestzuschuesse(arbeit, oberkiefer, zuschuesse, hinweise, gba);
  if (PlanEnthaelt(arbeit, 'S')) {
    SuprakonstruktionsFestzuschuesse(arbeit, oberkiefer, zuschuesse, hinweise, gba, atrophiert,
                                     nichtNurSuprakonstruktion, klammerprothese);
  }
  if (PlanEnthaelt(arbeit, 'R')) WurzelkappenFestzuschuesse(arbeit, oberkiefer, fz75, hinweise, gba, zuschuesse);
}

void FestzuschuessePlanungErmitteln(std::string_view befunde, std::string_view regelversorgung,
                                    std::string_view therapie, TFestzuschuss& zuschuesse, Hinweisliste& hinweise_ok,
                                    Hinweisliste& hinweise_uk, Tg_ba& gba, Trili3& rili,
                                    const Tkieferzustand& zustand, const TBefundaenderung* aufgenommen,
                                    const TBefundkettentabelle* tabelle) {
  // The bridge anchors are read from a copy; the therapy loses its S codes.
  std::string brueckenanker = zustand.brueckenanker;
  const std::string therapieOhneS = ZahnreiheOhneS(therapie);

  // The planning record; without it nothing is decided.
  TPlanung planung;
  if (!PlanungAufbauen(befunde, ZahnreiheOhneSErneut(therapie, therapieOhneS), regelversorgung, planung, gba, rili,
                       aufgenommen, tabelle))
    return;

  // The planned therapy of each jaw in jaw-position order.
  KieferreiheTeilen(therapieOhneS, true, planung.ok.therapie);
  KieferreiheTeilen(therapieOhneS, false, planung.uk.therapie);
  auto ohneTherapie = [](const Tbefund& t) {
    return std::all_of(t.begin(), t.end(), [](const std::string& e) { return e == "+"; });
  };

  // The subsidies of each jaw that has a therapy.
  if (!ohneTherapie(planung.ok.therapie)) {
    KieferFestzuschuesseErmitteln(planung.ok, true, zuschuesse, hinweise_ok, gba, brueckenanker, zustand.okatro,
                                  zustand.okmogu, zustand.Stuetzstiftregistrat_sollweg, zustand.OK_98e,
                                  zustand.istinterimstotale_ok, zustand.IstReparatur, rili.nix_wkappe_ok, rili.fz75_ok);
  }
  if (!ohneTherapie(planung.uk.therapie)) {
    KieferFestzuschuesseErmitteln(planung.uk, false, zuschuesse, hinweise_uk, gba, brueckenanker, zustand.ukatro,
                                  zustand.ukmogu, zustand.Stuetzstiftregistrat_sollweg, zustand.UK_98e,
                                  zustand.istinterimstotale_uk, zustand.IstReparatur, rili.nix_wkappe_uk, rili.fz75_uk);
  }

  // Contradictions are marked in both jaws, with or without therapy.
  WiderspruecheMarkieren(planung.ok, true, rili);
  WiderspruecheMarkieren(planung.uk, false, rili);

  // 4.9 once per case; the tooth lists in their normal form.
  FestzuschussAnzahlBegrenzen(zuschuesse, "4.9", 1);
  FestzuschussZaehneNormieren(zuschuesse);
}
