#include "engine/driver/rechnen.h"

#include <array>
#include <utility>

#include "engine/driver/alternativzeilen.h"
#include "engine/driver/ergebnisaufbau.h"
#include "engine/driver/hinweistexte.h"
#include "engine/driver/reparaturen.h"
#include "engine/driver/reparaturplanung.h"
#include "engine/driver/ressourcen.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/wunschspalten.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/regelanwendung.h"
#include "engine/subsidy/befundkette.h"
#include "engine/subsidy/elongation.h"
#include "engine/subsidy/festzuschussbefund.h"
#include "engine/subsidy/freiendenbruecken.h"
#include "engine/subsidy/ersatzart.h"
#include "engine/subsidy/gleichartigkeit.h"
#include "engine/subsidy/hinweisauswertung.h"
#include "engine/subsidy/kiefermerkmale.h"
#include "engine/subsidy/klebebruecken.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/planzuschuesse.h"
#include "engine/subsidy/plausibilitaet.h"
#include "engine/subsidy/regelplankorrektur.h"
#include "engine/subsidy/regelversorgung.h"
#include "engine/subsidy/sonderfaelle.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EndetMit;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

std::string LeereMaske() { return std::string(32, ' '); }

std::string AllePlus() {
  Tplan leer;
  return ZahnreiheVerbinden(leer, '+');
}

std::string AlsZeilen(const Hinweisliste& hinweise) {
  std::string text;
  for (const std::string& zeile : hinweise) text += zeile + "\r\n";
  return text;
}

std::string AlsKommatext(const Hinweisliste& hinweise) { return KommaTextQuotiertVerbinden(hinweise.Zeilen()); }

std::string ZeilenText(const Ttextfeld& zeilen) {
  std::string text;
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  return text;
}

// Some chart position of 6..11 holds an item beginning `a` in the first list
// and an item beginning `b` in the second.
bool FrontPaar(std::string_view erste, std::string_view a, std::string_view zweite, std::string_view b) {
  const Tplan x = ZahnreiheGeteilt(erste);
  const Tplan y = ZahnreiheGeteilt(zweite);
  for (int k = 6; k <= 11; ++k) {
    if (BeginntMitOhneFall(x[k], a) && BeginntMitOhneFall(y[k], b)) return true;
  }
  return false;
}

// What the calculation reports besides the document: the standard care of
// the subsidy-finding step, the hint keys and the proposals.
void ErgebnisMelden(const Tfallrechnung& fall, Rechenergebnis& ergebnis) {
  ergebnis.regelplan = fall.gesamtplan;
  ergebnis.hinweiseOk = AlsZeilen(fall.hinweiseOk);
  ergebnis.hinweiseUk = AlsZeilen(fall.hinweiseUk);
  ergebnis.vorschlaege = fall.vorschlaege;
}

// An early end: the head fields, the message and the case state.
void FruehesEnde(const Tfallrechnung& fall, Tmotor& motor, std::string_view meldung, Rechenergebnis& ergebnis) {
  MotorKopfFuellen(fall.parameter, motor);
  motor.meldung = std::string(meldung);
  motor.KIZU = fall.zustand;
  ergebnis.dokument = ErgebnisJsonMitZustand(motor);
  ErgebnisMelden(fall, ergebnis);
}

constexpr std::string_view kMeldungWiederherstellung =
    "<font color=\"red\">Die digitale Velmira ermittelt Festzusch\xFCsse f\xFCr Erst- und Neuversorgungen, nicht f\xFCr "
    "Wiederherstellungsma\xDFnahmen. Geben Sie als Befundk\xFCrzel \"ew\" ein, falls der vorhandene Ersatz "
    "unbrauchbar ist.</b></font>";
constexpr std::string_view kMeldungMarkierungen =
    "<font color=\"red\">Bitte pr\xFC"
    "fen Sie die markierten Stellen in der Planung und/oder dem Befund und planen Sie eine "
    "eingliederungsf\xE4hige Situation.</b></font>";
constexpr std::string_view kMeldungVerworfen =
    "<font color=\"red\">Die eingegebene Therapie kann nicht bearbeitet werden. Weitere Informationen sind ggf. "
    "unter den Erl\xE4uterungen zu finden.</b></font>";

}  // namespace

// --- Steps ------------------------------------------------------------------

void WeisheitszahnBefundKorrigieren(std::string& befund) {
  Tplan f = ZahnreiheGeteilt(befund);
  constexpr std::array<std::pair<int, int>, 4> kPaare = {{{18, 17}, {28, 27}, {38, 37}, {48, 47}}};
  for (const auto& [weisheitszahn, nachbar] : kPaare) {
    const int w = ZahnZuPosition(weisheitszahn);
    const int n = ZahnZuPosition(nachbar);
    if (BeginntMitOhneFall(f[w], "e") && !IstFehlenderZahn(f[n])) f[w] = "f";
  }
  befund = ZahnreiheVerbinden(f, '.');
}

void FuellungenUndWbhMarkieren(std::string& befund, Trili3& rili) {
  if (rili.fuellungen.size() < 32) rili.fuellungen = LeereMaske();
  if (rili.wbh.size() < 32) rili.wbh = LeereMaske();
  Tplan f = ZahnreiheGeteilt(befund);
  for (int k = 1; k <= 32; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    rili.fuellungen[i] = ' ';
    rili.wbh[i] = ' ';
    if (f[k] == "c") {
      f[k].clear();
      rili.fuellungen[i] = 'C';
    } else if (f[k] == "wbh" || f[k] == "wb") {
      f[k] = "ww";
      rili.wbh[i] = 'W';
    }
  }
  befund = ZahnreiheVerbinden(f, '.');
}

void TherapieartenSetzen(Trili3& rili, std::string_view therapie, const tnutzerparams& parameter,
                         std::string_view befund) {
  rili.therapie_ok = TherapieartErmitteln(therapie, befund, true, rili);
  rili.therapie_uk = TherapieartErmitteln(therapie, befund, false, rili);
  rili.Ersatz_ok_neu = parameter.okersatz;
  rili.Ersatz_uk_neu = parameter.ukersatz;
  rili.kreuzIMP_ok = parameter.okimplant;
  rili.kreuzIMP_uk = parameter.ukimplant;
}

std::string ZahnreiheUeberlagern(std::string_view basis, std::string_view ueberlagerung) {
  Tplan b = ZahnreiheGeteilt(basis);
  const Tplan u = ZahnreiheGeteilt(ueberlagerung);
  for (int k = 1; k <= 32; ++k) {
    if (!EintragIstLeer(u[k])) b[k] = u[k];
  }
  return ZahnreiheVerbinden(b, '.');
}

std::string CBefundeEntfernen(std::string_view befund) {
  Tplan f = ZahnreiheGeteilt(befund);
  for (std::string& eintrag : f) {
    if (GleichOhneFall(eintrag, "c")) eintrag.clear();
  }
  return ZahnreiheVerbinden(f, '.');
}

std::string VollereZahnreihe(std::string_view a, std::string_view b) {
  const auto belegt = [](std::string_view text) {
    int n = 0;
    for (const std::string& eintrag : ZahnreiheGeteilt(text)) {
      if (!IstLeer(eintrag) && Getrimmt(eintrag) != "+") ++n;
    }
    return n;
  };
  return std::string(belegt(b) > belegt(a) ? b : a);
}

std::string ZahnreiheMitFuellzeichen(const Tplan& eintraege, char fueller) {
  return ZahnreiheVerbinden(eintraege, fueller);
}

bool FrontProtheseStattBruecke(std::string_view therapie, std::string_view regelversorgung) {
  return FrontPaar(regelversorgung, "E", therapie, "B");
}

bool FrontBrueckeStattProthese(std::string_view therapie, std::string_view regelversorgung) {
  return FrontPaar(therapie, "E", regelversorgung, "B");
}

bool HatZuschuss6oder7(const TFestzuschuss& festzuschuesse) {
  for (const TFestzuschussSatz& satz : festzuschuesse) {
    for (std::string_view anfang : {"6.4", "7.7", "6.5", "6.2"}) {
      if (BeginntMitOhneFall(satz.nummer, anfang)) return true;
    }
  }
  return false;
}

std::string ImplantatStellenMarkieren(std::string_view therapie, std::string_view maske, std::string_view befund) {
  if (maske.size() != 32) return std::string(therapie);
  Tplan t = ZahnreiheGeteilt(therapie);
  const Tplan f = ZahnreiheGeteilt(befund);
  bool geaendert = false;
  for (int k = 1; k <= 32; ++k) {
    if (maske[static_cast<std::size_t>(k - 1)] == ' ') continue;
    if (!GleichOhneFall(f[k], "i") || BeginntMitOhneFall(t[k], "S")) continue;
    t[k] = "S" + t[k];
    geaendert = true;
  }
  return geaendert ? ZahnreiheVerbinden(t, '+') : std::string(therapie);
}

std::string TherapieAusVorschlaegen(const Tvorschlaege& vorschlaege) {
  Tplan t;
  if (!vorschlaege.ok.empty()) {
    for (int k = 1; k <= 16; ++k) t[k] = vorschlaege.ok.front().vorschlag[k];
  }
  if (!vorschlaege.uk.empty()) {
    for (int k = 1; k <= 16; ++k) t[33 - k] = vorschlaege.uk.front().vorschlag[k];
  }
  return ZahnreiheVerbinden(t, '+');
}

bool BasisdateinameZulaessig(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const bool buchstabe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool ziffer = c >= '0' && c <= '9';
    if (!buchstabe && !ziffer && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

std::string RegelversorgungNachTherapie(std::string_view befund, std::string_view therapie,
                                        std::string_view regelversorgung, const Trili3& rili, const Tg_ba& gba,
                                        const Tplan& planung, std::string_view regelversorgungOri,
                                        std::string_view planungstext) {
  if (ZahnreiheTextIstLeer(therapie)) return std::string(regelversorgung);
  Trili3 r = rili;
  Tg_ba g = gba;
  Tplan p = planung;
  std::string t(therapie);
  std::string rv(regelversorgung);
  std::string ori(regelversorgungOri);
  Hinweisliste ok, uk;
  int anzahl = 0;
  FestzuschussBefundErmitteln(befund, t, rv, ok, uk, anzahl, g, r);
  FestzuschussSonderfaelle(befund, planungstext, r, g, t, rv, ori, p, ok, uk);
  return rv;
}

// --- The calculation ----------------------------------------------------------

void Rechnen(const std::string& befund, const std::string& therapie, tnutzerparams& parameter,
             Rechenergebnis& ergebnis) {
  ergebnis = Rechenergebnis{};
  Tfallrechnung fall;
  Tmotor motor;
  const bool orvan = IstOrvanBasis(parameter.basis);

  // Preparation: adhesive bridges converted (their "aw" marks kept), then
  // wisdom teeth marked replaced next to a standing molar count as missing.
  fall.befundAngefragt = befund;
  AdhaesivbrueckenUmsetzen(befund, fall.rili.aw, fall.befund);
  WeisheitszahnBefundKorrigieren(fall.befund);

  // Implant crowns read off the therapy codes; caries and root-canal findings
  // moved into their masks; the engine switched into the association's mode.
  fall.therapie = therapie;
  ImplantatkronenBestimmen(fall.therapie, fall.implantatkronen);
  FuellungenUndWbhMarkieren(fall.befund, fall.rili);
  fall.elongationen = LeereMaske();
  if (orvan) ModusSetzen("Orvan");
  if (RessourceVorhanden("KASSE")) RessourceLesen("KASSE", fall.kasse);
  fall.gba.orvanunterbrochen = false;
  fall.gba.geteilteschneidezahnluecke = false;
  fall.gba.sw_fehlt = false;

  // Every request is a first calculation: the kinds of prosthesis are not
  // known yet and no jaw counts as a repair.
  fall.rili.therapie_ok = taUnbekannt;
  fall.rili.therapie_uk = taUnbekannt;
  fall.rili.reparatur_ok = false;
  fall.rili.reparatur_uk = false;
  fall.rili.tp_ersatz_ok = false;
  fall.rili.tp_ersatz_uk = false;
  fall.rili.interimsersatz = LeereMaske();

  // Plausibility: findings that cannot stand together refuse the case.
  Ttextfeld fehler, weitere, meldungen, weitere2;
  std::uint8_t pruefcode = 0;
  bool ersatzNoetigOk = false;
  bool ersatzNoetigUk = false;
  PlausibilitaetsHinweise(fall.befund, fall.therapie, fall.rili, fehler, weitere, meldungen, weitere2, pruefcode,
                          ersatzNoetigOk, ersatzNoetigUk);
  ergebnis.plausibel = fehler.empty();
  fall.parameter = parameter;
  if (!fehler.empty()) {
    ergebnis.fehler = ZeilenText(meldungen);
    FruehesEnde(fall, motor, ergebnis.fehler, ergebnis);
    return;
  }

  // A jaw whose planned therapy renews replaced teeth gets a new denture.
  if (ersatzNoetigOk) fall.rili.Ersatz_ok_neu = parameter.okersatz = true;
  if (ersatzNoetigUk) fall.rili.Ersatz_uk_neu = parameter.ukersatz = true;

  // The findings as they stand now come back after the rules have run.
  const std::string befundGemerkt = fall.befund;
  fall.regelplan.clear();

  // Feature flags of both jaws.
  bool repMoeglichOk = false, repMoeglichUk = false, arbeitOk = false, arbeitUk = false;
  bool implantatOk = false, implantatUk = false, implNebenOk = false, implNebenUk = false;
  bool erweitOk = false, erweitUk = false;
  Tjaneinweissnicht interimOk = Tjaneinweissnicht::nein, interimUk = Tjaneinweissnicht::nein;
  KieferBefundMerkmale(fall.befund, fall.therapie, fall.regelplan, repMoeglichOk, repMoeglichUk, arbeitOk, arbeitUk,
                       implantatOk, implantatUk, implNebenOk, implNebenUk, erweitOk, erweitUk, interimOk, interimUk);
  bool protheseOk = false, protheseUk = false, planLeerOk = false, planLeerUk = false;
  ProtheseStattBrueckeJeKiefer(fall.regelplan, fall.therapie, protheseOk, protheseUk, planLeerOk, planLeerUk);
  bool gliedOk = false, gliedUk = false, kroneOk = false, kroneUk = false;
  bool teleOk = false, teleUk = false, erneuerungOk = false, erneuerungUk = false;
  bool zeTherapieOk = false, zeTherapieUk = false;
  BrueckengliedJeKiefer(fall.befund, gliedOk, gliedUk);
  IntakteKroneJeKiefer(fall.befund, kroneOk, kroneUk);
  TeleskopOderErsetztJeKiefer(fall.befund, teleOk, teleUk);
  ErneuerungJeKiefer(fall.befund, erneuerungOk, erneuerungUk);
  ZahnersatzTherapieJeKiefer(fall.therapie, zeTherapieOk, zeTherapieUk);

  // Interim dentures: an undecided jaw takes the request's option; the 98e
  // options go with them into the case state.
  if (interimOk == Tjaneinweissnicht::weissnicht && parameter.interim_ok) interimOk = Tjaneinweissnicht::ja;
  if (interimUk == Tjaneinweissnicht::weissnicht && parameter.interim_uk) interimUk = Tjaneinweissnicht::ja;
  Tkieferzustand& kz = fall.zustand;
  kz.interimstotale_ok = interimOk;
  kz.interimstotale_uk = interimUk;
  kz.istinterimstotale_ok = interimOk == Tjaneinweissnicht::ja;
  kz.istinterimstotale_uk = interimUk == Tjaneinweissnicht::ja;
  kz.OK_98e = parameter.mit_OK_98e;
  kz.UK_98e = parameter.mit_UK_98e;
  kz.OK_98eprivat = parameter.mit_OK_98e_privat;
  kz.UK_98eprivat = parameter.mit_UK_98e_privat;

  // Repair and extension: existing work without a plan reads as a repair,
  // unless something needs treatment, implants or renewals are found, or
  // prosthetic work is planned.
  const bool arbeit = arbeitOk || arbeitUk;
  const bool implantat = implantatOk || implantatUk;
  const bool erneuerung = erneuerungOk || erneuerungUk;
  const bool zeTherapie = zeTherapieOk || zeTherapieUk;
  const bool kronenFlag = (kroneOk && planLeerOk) || (kroneUk && planLeerUk);
  fall.erweiterung = repMoeglichOk || repMoeglichUk || kronenFlag;
  fall.reparatur = ((repMoeglichOk || repMoeglichUk) && ((protheseOk && !planLeerOk) || (protheseUk && !planLeerUk))) ||
                   ((gliedOk || kroneOk || teleOk) && planLeerOk) || ((gliedUk || kroneUk || teleUk) && planLeerUk);
  if (arbeit || parameter.okersatz || parameter.ukersatz) fall.reparatur = false;
  if (arbeit || implantat || erneuerung || zeTherapie) {
    fall.reparatur = false;
    fall.erweiterung = false;
    kz.IstReparatur = false;
    fall.reparaturmaske.clear();
  }
  if (!ZahnreiheTextIstLeer(fall.therapie)) fall.reparatur = false;
  if (fall.reparatur || fall.erweiterung) {
    parameter.okersatz = parameter.ukersatz = false;
    fall.rili.Ersatz_ok_neu = fall.rili.Ersatz_uk_neu = false;
  }

  // The findings the subsidy rules read: no further findings are added in a
  // first calculation.
  const std::string befundErweitert = ZahnreiheUeberlagern(fall.befund, "");

  // Subsidy findings, first pass on scratch records: it gives the standard
  // care the second pass reads.
  {
    Trili3 rili = fall.rili;
    Tg_ba gba = fall.gba;
    Hinweisliste ok, uk;
    int anzahl = 0;
    FestzuschussBefundErmitteln(CBefundeEntfernen(befundErweitert), fall.therapie, fall.regelplan, ok, uk, anzahl,
                               gba, rili);
  }

  // Second pass on the case's records with the case's hint lists.
  int befundanzahl = 0;
  FestzuschussBefundErmitteln(CBefundeEntfernen(befundErweitert), fall.therapie, fall.regelplan, fall.hinweiseOk,
                             fall.hinweiseUk, befundanzahl, fall.gba, fall.rili);

  // The "nb" findings have done their part; the standard care of this step is
  // the one reported.
  fall.nb = fall.rili.nb;
  NbBefundeEntfernen(fall.befund);
  fall.gesamtplan = fall.regelplan;

  // Repairs the findings allow (none entered here).
  fall.reparaturfall = ReparaturenAnalysieren(fall.befund, fall.regelplan, {}, fall.schonmalgerechnet,
                                              fall.reparaturen, fall.reparaturmaske, fall.reparaturtext);
  if (arbeit || implantat || erneuerung || zeTherapie) {
    fall.reparaturfall = false;
    kz.IstReparatur = false;
    fall.reparaturmaske.clear();
  }

  // Standard care with the proposals of both jaws; repaired positions leave
  // the therapy and the standard care.
  RegelversorgungErmitteln(befundErweitert, fall.regelplan, fall.therapie, fall.planung, fall.tpKuerzel,
                           fall.vorschlaege, fall.gba, fall.rili, fall.hinweiseOk, fall.hinweiseUk);
  ReparaturstellenFreigeben(fall.therapie, fall.reparaturmaske);
  ReparaturstellenFreigeben(fall.regelplan, fall.reparaturmaske);

  // Entered repairs: no standard care and no hints.
  if (parameter.hat_reparatur) {
    fall.regelplan = AllePlus();
    fall.gesamtplan = fall.regelplan;
    fall.hinweiseOk.Leeren();
    fall.hinweiseUk.Leeren();
  }

  // Without a therapy the standard care is planned; with one, the therapy
  // rules check it and may propose a corrected therapy.
  if (!fall.reparaturfall && !parameter.hat_reparatur) {
    if (ZahnreiheTextIstLeer(fall.therapie)) {
      fall.therapie = TherapieAusVorschlaegen(fall.vorschlaege);
    } else {
      TherapieRegelnAnwenden(fall.rili, fall.befund, fall.regelplan, parameter.dumm_e, fall.hinweiseOk,
                             fall.hinweiseUk, fall.vorgeschlageneTherapie, fall.befundAngefragt, fall.therapie,
                             fall.planungstext);
      fall.therapiekorrektur = ZahnreiheMitFuellzeichen(fall.vorgeschlageneTherapie, '+');
      if (GleichOhneFall(fall.therapiekorrektur, fall.therapie)) fall.therapiekorrektur.clear();
    }
  }

  // Special cases of the subsidy rules, on the standard care kept before them.
  fall.webPlanOri = fall.regelplan;
  FestzuschussSonderfaelle(fall.befund, fall.planungstext, fall.rili, fall.gba, fall.therapie, fall.regelplan,
                           fall.webPlanOri, fall.planung, fall.hinweiseOk, fall.hinweiseUk);

  // A front prosthesis planned where the standard care has a bridge, or the
  // other way round, takes the standard care of the therapy.
  const std::string regelplanNachTherapie =
      RegelversorgungNachTherapie(fall.befund, fall.therapie, fall.regelplan, fall.rili, fall.gba, fall.planung,
                                  fall.webPlanOri, fall.planungstext);
  if (FrontProtheseStattBruecke(fall.therapie, fall.regelplan) ||
      FrontBrueckeStattProthese(fall.therapie, regelplanNachTherapie)) {
    fall.regelplan = regelplanNachTherapie;
  }

  // Case state.
  kz.okmogu = !(parameter.okdeck || parameter.okatrophiert);
  kz.ukmogu = !(parameter.ukdeck || parameter.ukatrophiert);
  kz.okatro = parameter.okatrophiert;
  kz.ukatro = parameter.ukatrophiert;
  kz.privathkp = parameter.privathkp;
  kz.brueckenanker = fall.rili.brueckenanker;
  kz.schneidezahnbruecke = fall.rili.schneidezahnbruecke;
  kz.profil = parameter.profil;

  // Subsidies of the planned therapy.
  FestzuschuessePlanungErmitteln(fall.befund, fall.regelplan, fall.therapie, fall.festzuschuesse,
                               fall.planungshinweiseOk, fall.planungshinweiseUk, fall.gba, fall.rili, kz);

  // Restorations of existing dentures are not calculated in the
  // association's mode.
  fall.parameter = parameter;
  if ((orvan && HatZuschuss6oder7(fall.festzuschuesse)) ||
      IstWiederherstellung(fall.befund, fall.therapie, fall.regelplan)) {
    FruehesEnde(fall, motor, kMeldungWiederherstellung, ergebnis);
    return;
  }

  // A therapy at a position the rules marked as not feasible.
  bool markiertOk = false;
  bool markiertUk = false;
  if (TherapieAnMarkierungen(fall.rili.oxymoron, fall.therapie, markiertOk, markiertUk)) {
    parameter.nicht_realisierbar = true;
    fall.parameter = parameter;
    motor.markierung = fall.rili.oxymoron;
    motor.therapieplan = ImplantatStellenMarkieren(fall.therapie, fall.rili.oxymoron, fall.befund);
    FruehesEnde(fall, motor, kMeldungMarkierungen, ergebnis);
    return;
  }
  parameter.nicht_realisierbar = false;
  fall.parameter = parameter;

  // Kinds of prosthesis of the final therapy; the display list and its
  // neighbour checks; the fee schedule in force.
  TherapieartenSetzen(fall.rili, fall.therapie, parameter, fall.befund);
  fall.zeigeplan = VollereZahnreihe(fall.regelplan, fall.webPlanOri);
  {
    std::string korrigiert;
    RegelplanNachbarnPruefen(fall.zeigeplan, fall.artdesze, fall.befund, fall.nb, fall.therapie, kz.okatro, kz.ukatro,
                             fall.rili.fz75_ok, fall.rili.fz75_uk, fall.hinweiseOk, fall.hinweiseUk, korrigiert);
    fall.zeigeplan = korrigiert;
  }
  BeiGoz2012Setzen(!parameter.istgoz88);
  kz.beigoz2012 = !parameter.istgoz88;
  fall.artdesze = fall.nb;

  // Work columns and wishes of the case state for the rule base.
  WunschspaltenFuellen(fall.befundAngefragt, fall.therapie, parameter.labor, parameter.aufbau, kz);
  kz.implantat = fall.implantatkronen;
  fall.basisname = IstLeer(parameter.basis) ? std::string("FEZ") : parameter.basis;
  fall.positionen.clear();
  fall.positionenGozGa.clear();
  fall.verbal.clear();
  fall.zweiteRegelliste.clear();
  kz.Planungsmodelle_sollweg = parameter.planungsmodelle_weg;
  kz.Indivloeffel_sollweg = parameter.indivloeffel_weg;
  kz.Stuetzstiftregistrat_sollweg = parameter.stuetzstiftregistrat_weg;
  kz.OK_98e = parameter.mit_OK_98e;
  kz.UK_98e = parameter.mit_UK_98e;
  kz.OK_98eprivat = parameter.mit_OK_98e_privat;
  kz.UK_98eprivat = parameter.mit_UK_98e_privat;
  kz.optischerabdruck = parameter.digital;
  kz.digitaler_abdruck = parameter.digital;
  kz.ExtraFAL = parameter.mit_fal;
  kz.mit_FAL = parameter.mit_fal;
  kz.falziffern = parameter.falziffern;
  kz.r3wbh = fall.rili.wbh;
  for (int k = 1; k <= 32; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    kz.karies[k] = i < fall.rili.fuellungen.size() ? std::string(1, fall.rili.fuellungen[i]) : std::string();
  }

  // Positions of the rule base: the fee-schedule base bills the wishes per
  // tooth, every other base the planned prosthesis.
  // A base of files beside the host program is read only under a plain file
  // name; any other name counts as files not found.
  const bool basisDateienLesbar = !EndetMit(fall.basisname, ".") || BasisdateinameZulaessig(fall.basisname);
  if (!parameter.hat_reparatur && !fall.reparaturfall && basisDateienLesbar) {
    if (!GleichOhneFall(fall.basisname, "GOZ")) {
      PositionenErmitteln(fall.basisname, fall.befund, fall.regelplan, fall.therapie, fall.artdesze, fall.positionen,
                          fall.positionenGozGa, fall.verbal, fall.zweiteRegelliste, kz, fall.festzuschuesse);
    } else {
      if (!IstLeer(parameter.kode)) kz.laborname = AllesErsetzen(parameter.kode, "&", "");
      if (IstLeer(parameter.impkna)) {
        GozPositionenErmitteln(fall.basisname, parameter.wunschliste_WBH, parameter.profil, fall.befund,
                               fall.therapie, fall.artdesze, fall.positionen, fall.positionenGozGa, fall.verbal);
      } else {
        ImplantatPositionenErmitteln(fall.basisname, parameter.wunschliste_IMP, parameter.profil, fall.befund,
                                     fall.therapie, parameter.impkna, fall.artdesze, fall.positionen,
                                     fall.positionenGozGa, fall.verbal, kz);
      }
    }
  }

  // The display list once more, after the rule base.
  fall.zeigeplan = VollereZahnreihe(fall.regelplan, fall.webPlanOri);
  {
    std::string korrigiert;
    RegelplanNachbarnPruefen(fall.zeigeplan, fall.artdesze, fall.befund, fall.nb, fall.therapie, kz.okatro, kz.ukatro,
                             fall.rili.fz75_ok, fall.rili.fz75_uk, fall.hinweiseOk, fall.hinweiseUk, korrigiert);
    fall.zeigeplan = korrigiert;
  }

  // Repairs are planned by their own rule base.
  if (parameter.hat_reparatur || fall.reparaturfall) {
    ReparaturenErmitteln(fall.befund, fall.regelplan, fall.zeigeplan, fall.schonmalgerechnet, fall.reparaturtext,
                         fall.positionen, fall.artdesze, fall.festzuschuesse, fall.rili, fall.gba, parameter.reparatur,
                         fall.therapie);
  }

  // A rule base of files that gave nothing: its files are missing.
  if (fall.positionen.empty() && fall.positionenGozGa.empty() && EndetMit(fall.basisname, ".")) {
    FruehesEnde(fall, motor, HtmlMaskieren(fall.basisname) + ": Dateien nicht gefunden!", ergebnis);
    return;
  }

  // Elongations and same-kind care; the findings as kept before the rules.
  ElongationenPruefen(fall.befund, ZahnreiheTextIstLeer(fall.therapie) ? fall.regelplan : fall.therapie,
                      fall.hinweiseOk, fall.elongationen, fall.hinweiseUk);
  GleichartigkeitErmitteln(fall.befund, fall.regelplan, fall.therapie, fall.artdesze, fall.nb, fall.hinweiseOk,
                           fall.hinweiseUk, fall.rili);
  fall.befund = befundGemerkt;

  // The planning hints join the jaw's hints; a jaw whose hints forbid its
  // subsidy drops them.
  for (const std::string& schluessel : fall.planungshinweiseOk) fall.hinweiseOk.Hinzufuegen(schluessel);
  for (const std::string& schluessel : fall.planungshinweiseUk) fall.hinweiseUk.Hinzufuegen(schluessel);
  bool verwerfenOk = false, verwerfenUk = false, a2Ok = false, a2Uk = false;
  FestzuschussHinweiseAuswerten(fall.hinweiseOk, verwerfenOk, markiertOk, a2Ok, true, fall.zeigeplan, fall.therapie);
  FestzuschussHinweiseAuswerten(fall.hinweiseUk, verwerfenUk, markiertUk, a2Uk, false, fall.zeigeplan,
                                fall.therapie);
  FestzuschussVerwerfen(fall.festzuschuesse, verwerfenOk, verwerfenUk, a2Ok, a2Uk, fall.zeigeplan);

  // The association's mode cannot process a therapy whose subsidy is
  // forbidden: the hints say why.
  if (orvan && (verwerfenOk || verwerfenUk)) {
    HinweiseFormatieren(AlsKommatext(fall.hinweiseOk), motor.peng_ok, motor.bem_ok);
    HinweiseFormatieren(AlsKommatext(fall.hinweiseUk), motor.peng_uk, motor.bem_uk);
    AlternativenZeilenBilden(fall.vorschlaege.ok, motor.ALT_OK);
    AlternativenZeilenBilden(fall.vorschlaege.uk, motor.ALT_UK);
    FruehesEnde(fall, motor, kMeldungVerworfen, ergebnis);
    return;
  }

  // The result.
  ErgebnisAufbauen(fall, motor, ergebnis.dokument);
  ErgebnisMelden(fall, ergebnis);
}
