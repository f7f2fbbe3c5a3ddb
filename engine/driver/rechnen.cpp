#include "engine/driver/rechnen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/driver/alternativzeilen.h"
#include "engine/driver/ergebnisaufbau.h"
#include "engine/driver/hinweistexte.h"
#include "engine/driver/reparaturen.h"
#include "engine/driver/reparaturplanung.h"
#include "engine/driver/ressourcen.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/textwerkzeuge.h"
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
#include "engine/subsidy/jekiefer.h"
#include "engine/subsidy/kiefermerkmale.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/klebebruecken.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/planzuschuesse.h"
#include "engine/subsidy/plausibilitaet.h"
#include "engine/subsidy/regelplankorrektur.h"
#include "engine/subsidy/regelversorgung.h"
#include "engine/subsidy/sonderfaelle.h"
#include "engine/subsidy/zahnlisten.h"
#include "engine/subsidy/zeilenliste.h"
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

// The lines of a list (hint keys or message lines), each ended by CR LF.
template <typename Liste>
std::string Zeilentext(const Liste& zeilen) {
  std::string text;
  for (const std::string& zeile : zeilen) {
    text += zeile;
    text += "\r\n";
  }
  return text;
}

// The front positions 6..11 of a tooth list, read in place.
constexpr std::size_t kErsteFront = 6;
constexpr std::size_t kLetzteFront = 11;

// Some chart position of 6..11 holds an item beginning `a` in the first list
// and an item beginning `b` in the second. A list of fewer than 32 items has
// no item there. Only the items of the front are read, in place.
bool FrontPaar(std::string_view erste, std::string_view a, std::string_view zweite, std::string_view b) {
  Zahnreiheneintraege x;
  Zahnreiheneintraege y;
  if (!ZahnreiheEintraegeLesen(erste, x) || !ZahnreiheEintraegeLesen(zweite, y)) return false;
  std::string pufferX;
  std::string pufferY;
  for (std::size_t k = kErsteFront; k <= kLetzteFront; ++k) {
    if (BeginntMitOhneFall(x[k - 1].Ansicht(pufferX), a) && BeginntMitOhneFall(y[k - 1].Ansicht(pufferY), b))
      return true;
  }
  return false;
}

// What the calculation reports besides the document: the standard care of
// the subsidy-finding step and the hint keys. The call parameters leave the
// finished case at the end of the calculation.
void ErgebnisMelden(const Tfallrechnung& fall, Rechenergebnis& ergebnis) {
  ergebnis.regelplan = fall.gesamtplan;
  ergebnis.hinweiseOk = Zeilentext(fall.hinweise.ok);
  ergebnis.hinweiseUk = Zeilentext(fall.hinweise.uk);
}

// An early end: the head fields, the message and the case state, which the
// document takes straight from the case.
void FruehesEnde(const Tfallrechnung& fall, Tmotor& motor, std::string_view meldung, Rechenergebnis& ergebnis) {
  MotorKopfFuellen(fall.parameter, motor);
  motor.meldung = std::string(meldung);
  ergebnis.dokument = ErgebnisJsonMitZustand(motor, fall.zustand);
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

namespace {

// WeisheitszahnBefundKorrigieren on the items.
void WeisheitszahnKorrigieren(Tplan& f) {
  constexpr std::array<std::pair<int, int>, 4> kPaare = {{{18, 17}, {28, 27}, {38, 37}, {48, 47}}};
  for (const auto& [weisheitszahn, nachbar] : kPaare) {
    const int w = ZahnZuPosition(weisheitszahn);
    const int n = ZahnZuPosition(nachbar);
    if (BeginntMitOhneFall(f[w], "e") && !IstFehlenderZahn(f[n])) f[w] = "f";
  }
}

// FuellungenUndWbhMarkieren on the items.
void FuellungenUndWbhInMasken(Tplan& f, Trili3& rili) {
  if (rili.fuellungen.size() < 32) rili.fuellungen = LeereMaske();
  if (rili.wbh.size() < 32) rili.wbh = LeereMaske();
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
}

}  // namespace

void WeisheitszahnBefundKorrigieren(std::string& befund) {
  Tplan f = ZahnreiheGeteilt(befund);
  WeisheitszahnKorrigieren(f);
  befund = ZahnreiheVerbinden(f, '.');
}

void FuellungenUndWbhMarkieren(std::string& befund, Trili3& rili) {
  Tplan f = ZahnreiheGeteilt(befund);
  FuellungenUndWbhInMasken(f, rili);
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

std::string CBefundeEntfernen(std::string_view befund) { return BefundeOhneKuerzel(befund, "c"); }

std::string VollereZahnreihe(std::string_view a, std::string_view b) {
  // Items 1..32 that are neither blank nor "+"; a text of fewer than 32 items
  // has none. The items are read in place.
  const auto belegt = [](std::string_view text) {
    const Zahnreihenposten posten(text);
    if (posten.size() < 32) return 0;
    int n = 0;
    for (std::size_t i = 0; i < 32; ++i) {
      if (!IstLeer(posten[i]) && OhneRand(posten[i]) != "+") ++n;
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

bool FrontProtheseGeplant(std::string_view therapie) {
  Zahnreiheneintraege t;
  if (!ZahnreiheEintraegeLesen(therapie, t)) return false;
  std::string puffer;
  for (std::size_t k = kErsteFront; k <= kLetzteFront; ++k) {
    if (BeginntMitOhneFall(t[k - 1].Ansicht(puffer), "E")) return true;
  }
  return false;
}

namespace {

bool IstProthesenwiederherstellungszuschuss(const TFestzuschussSatz& satz) {
  for (std::string_view anfang : {"6.4", "7.7", "6.5", "6.2"}) {
    if (BeginntMitOhneFall(satz.nummer, anfang)) return true;
  }
  return false;
}

}  // namespace

bool HatProthesenwiederherstellungszuschuss(const TFestzuschuss& festzuschuesse) {
  for (const TFestzuschussSatz& satz : festzuschuesse) {
    if (IstProthesenwiederherstellungszuschuss(satz)) return true;
  }
  return false;
}

JeKiefer<bool> ProthesenwiederherstellungszuschussKiefer(const TFestzuschuss& festzuschuesse) {
  JeKiefer<bool> kiefer;
  for (const TFestzuschussSatz& satz : festzuschuesse) {
    if (!IstProthesenwiederherstellungszuschuss(satz)) continue;
    const std::string namen = ZahnlisteZuKiefer(satz.zaehne);
    const bool ok = namen == "OK" || namen == "OK,UK";
    const bool uk = namen == "UK" || namen == "OK,UK";
    kiefer.ok = kiefer.ok || ok || !uk;
    kiefer.uk = kiefer.uk || uk || !ok;
  }
  return kiefer;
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
  std::string ori(regelversorgungOri);
  TFestzuschussbefund befundErgebnis = FestzuschussBefundErmitteln(befund, t, regelversorgung, g, r);
  std::string& rv = befundErgebnis.regelversorgung;
  FestzuschussSonderfaelle(befund, planungstext, r, g, t, rv, ori, p, befundErgebnis.hinweise.ok,
                           befundErgebnis.hinweise.uk);
  return rv;
}

// --- The calculation ----------------------------------------------------------

namespace {

// How a calculation ended: through to its result, at a therapy on positions
// marked as not feasible (the answer still shows the therapy), or early with
// a refusal or another message.
enum class Rechenende { durchgerechnet, markiert, abgebrochen };

// The working state of one calculation: the case record, the result record
// of an early end and what the stages hand on to later stages.
struct Rechenlauf {
  Tfallrechnung fall;
  Tmotor motor;
  std::string befundGemerkt;    // the findings before the rules, restored after them
  std::string befundErweitert;  // the findings the subsidy rules read
  bool neueArbeit = false;      // work needed, an implant, a renewal or prosthetic work planned
  JeKiefer<bool> markiert;      // a position marked not feasible has a therapy
  std::optional<TBefundaenderung> befundaenderung;  // the finding change of the subsidy findings, for reuse
  std::optional<TBefundkettentabelle> kettentabelle;  // the chain table of the subsidy findings, for reuse
  TherapieOhneSLeser therapieOhneS;  // the therapy's S-free items, read again only when the therapy changed
  ZahnreiheLeser befundReihe;        // the findings' items, read again only when the findings changed
  ZahnreiheLeser regelplanReihe;     // the standard care's items, likewise
  ZahnreiheLeser klassenReihe;       // the kind list's items, likewise
  // With entered repairs: per chart position (1..32), whether the same
  // request without its repair words plans new care there.
  std::array<bool, 33> neuversorgung{};
  Rechenende ende = Rechenende::durchgerechnet;
  // With an early end, the jaws whose findings or therapy it stems from;
  // both when its cause lies in no one jaw.
  JeKiefer<bool> endeKiefer;
};

// An early end with a refusal or a message, stemming from the jaws of
// `kiefer`: from both when it names neither.
void AbbruchVermerken(Rechenlauf& lauf, const JeKiefer<bool>& kiefer) {
  lauf.ende = Rechenende::abgebrochen;
  lauf.endeKiefer = InEinemKiefer(kiefer) ? kiefer : JeKiefer<bool>{true, true};
}

// The flags of both jaws that decide between a repair, an extension and new
// work.
struct Kiefermerkmale {
  JeKiefer<TBefundMerkmale> befund;
  JeKiefer<TProtheseStattBruecke> therapie;
  JeKiefer<bool> brueckenglied, intakteKrone, teleskopOderErsetzt, erneuerung, zahnersatzTherapie;
};

// Whether a repair or an extension of existing dentures is calculated.
struct Reparaturart {
  bool reparatur = false;
  bool erweiterung = false;
};

// The new-denture choice of one jaw, in the call parameters and in the case's
// record alike.
void NeuenErsatzEintragen(Tfallrechnung& fall, bool oberkiefer, bool neu) {
  if (oberkiefer) {
    fall.parameter.okersatz = fall.rili.Ersatz_ok_neu = neu;
  } else {
    fall.parameter.ukersatz = fall.rili.Ersatz_uk_neu = neu;
  }
}

// Adhesive bridges converted (their "aw" marks kept) and wisdom teeth beside a
// standing molar read as missing; implant crowns read off the therapy codes;
// caries and root-canal findings moved into their masks; the engine switched
// into the association's mode for the basis "kzv"; every request is a first
// calculation, so the kinds of prosthesis are not known yet and no jaw counts
// as a repair.
Rechenlauf FallVorbereiten(const std::string& befund, const std::string& therapie, tnutzerparams&& parameter) {
  Rechenlauf lauf;
  Tfallrechnung& fall = lauf.fall;
  fall.parameter = std::move(parameter);
  fall.befundAngefragt = befund;
  fall.therapie = therapie;
  ImplantatkronenBestimmen(fall.therapie, fall.implantatkronen);
  if (ZahnreiheIstWoertlich(befund)) {
    // Findings that read back byte for byte read back so after each step
    // too: they are split once for all three and joined once.
    Tplan f = ZahnreiheGeteilt(befund);
    AdhaesivbrueckenUmsetzen(f, fall.rili.aw);
    WeisheitszahnKorrigieren(f);
    FuellungenUndWbhInMasken(f, fall.rili);
    fall.befund = ZahnreiheVerbinden(f, '.');
  } else {
    AdhaesivbrueckenUmsetzen(befund, fall.rili.aw, fall.befund);
    WeisheitszahnBefundKorrigieren(fall.befund);
    FuellungenUndWbhMarkieren(fall.befund, fall.rili);
  }
  fall.elongationen = LeereMaske();
  // The mode follows this request's own basis, so no answer depends on the
  // requests before it.
  ModusSetzen(IstOrvanBasis(fall.parameter.basis) ? "Orvan" : "");
  if (PatientenaufklaerungGewuenscht(fall.parameter) && RessourceVorhanden("KASSE")) {
    fall.kasse = RessourceZeilen("KASSE");
  }
  fall.gba.orvanunterbrochen = false;
  fall.gba.geteilteschneidezahnluecke = false;
  fall.gba.sw_fehlt = false;

  fall.rili.therapie_ok = taUnbekannt;
  fall.rili.therapie_uk = taUnbekannt;
  fall.rili.reparatur_ok = false;
  fall.rili.reparatur_uk = false;
  fall.rili.tp_ersatz_ok = false;
  fall.rili.tp_ersatz_uk = false;
  fall.rili.interimsersatz = LeereMaske();
  return lauf;
}

// A refused case: the message lines are the error text and the document's
// message.
void FallAbweisen(Rechenlauf& lauf, const Ttextfeld& meldungen, Rechenergebnis& ergebnis) {
  ergebnis.fehler = Zeilentext(meldungen);
  FruehesEnde(lauf.fall, lauf.motor, ergebnis.fehler, ergebnis);
}

// The feature flags of both jaws from the findings, the therapy and the
// standard care.
Kiefermerkmale KiefermerkmaleErmitteln(Rechenlauf& lauf) {
  const Tfallrechnung& fall = lauf.fall;
  const Tplan& befund = lauf.befundReihe.Reihe(fall.befund);
  const Tplan& therapieOhneS = lauf.therapieOhneS.Reihe(fall.therapie);
  Kiefermerkmale m;
  m.befund = KieferBefundMerkmale(befund, therapieOhneS);
  m.therapie = ProtheseStattBrueckeJeKiefer(lauf.regelplanReihe.Reihe(fall.regelplan), therapieOhneS);
  m.brueckenglied = BrueckengliedJeKiefer(befund);
  m.intakteKrone = IntakteKroneJeKiefer(befund);
  m.teleskopOderErsetzt = TeleskopOderErsetztJeKiefer(befund);
  m.erneuerung = ErneuerungJeKiefer(befund);
  m.zahnersatzTherapie = ZahnersatzTherapieJeKiefer(therapieOhneS);
  return m;
}

// Interim dentures: an undecided jaw takes the request's option. The answers
// and the 98e options go into the case state.
void InterimUnd98eEintragen(const Kiefermerkmale& m, const tnutzerparams& parameter, Tkieferzustand& kz) {
  JeKiefer<Tjaneinweissnicht> interim{m.befund.ok.interim, m.befund.uk.interim};
  if (interim.ok == Tjaneinweissnicht::weissnicht && parameter.interim_ok) interim.ok = Tjaneinweissnicht::ja;
  if (interim.uk == Tjaneinweissnicht::weissnicht && parameter.interim_uk) interim.uk = Tjaneinweissnicht::ja;
  kz.interimstotale_ok = interim.ok;
  kz.interimstotale_uk = interim.uk;
  kz.istinterimstotale_ok = interim.ok == Tjaneinweissnicht::ja;
  kz.istinterimstotale_uk = interim.uk == Tjaneinweissnicht::ja;
  kz.OK_98e = parameter.mit_OK_98e;
  kz.UK_98e = parameter.mit_UK_98e;
  kz.OK_98eprivat = parameter.mit_OK_98e_privat;
  kz.UK_98eprivat = parameter.mit_UK_98e_privat;
}

// Work needed, an implant, a renewal finding or prosthetic work in the
// therapy, in either jaw: then the case is neither a repair nor an extension.
bool NeueArbeitNoetig(const Kiefermerkmale& m) {
  for (const bool oberkiefer : {true, false}) {
    const TBefundMerkmale& b = m.befund[oberkiefer];
    if (b.arbeitNoetig || b.implantat || m.erneuerung[oberkiefer] || m.zahnersatzTherapie[oberkiefer]) return true;
  }
  return false;
}

// Repair and extension: existing work without a plan reads as a repair,
// unless something needs treatment, implants or renewals are found, new
// dentures are chosen or prosthetic work is planned.
Reparaturart ReparaturOderErweiterung(const Kiefermerkmale& m, const tnutzerparams& parameter, bool neueArbeit,
                                      std::string_view therapie) {
  const JeKiefer<bool> moeglich{m.befund.ok.reparatur, m.befund.uk.reparatur};
  const auto& t = m.therapie;
  const bool kronenFlag = (m.intakteKrone.ok && t.ok.versorgungLeer) || (m.intakteKrone.uk && t.uk.versorgungLeer);
  const auto vorhanden = [&](bool ok) {
    return (m.brueckenglied[ok] || m.intakteKrone[ok] || m.teleskopOderErsetzt[ok]) && t[ok].versorgungLeer;
  };
  Reparaturart art;
  art.erweiterung = InEinemKiefer(moeglich) || kronenFlag;
  art.reparatur = (InEinemKiefer(moeglich) && ((t.ok.prothese && !t.ok.versorgungLeer) ||
                                               (t.uk.prothese && !t.uk.versorgungLeer))) ||
                  vorhanden(true) || vorhanden(false);
  const bool arbeit = m.befund.ok.arbeitNoetig || m.befund.uk.arbeitNoetig;
  if (arbeit || parameter.okersatz || parameter.ukersatz) art.reparatur = false;
  if (neueArbeit) art = Reparaturart{};
  if (!ZahnreiheTextIstLeer(therapie)) art.reparatur = false;
  return art;
}

// New work leaves no repair: the case state and the repair mask say so.
void KeineReparatur(Tfallrechnung& fall) {
  fall.zustand.IstReparatur = false;
  fall.reparaturmaske.clear();
}

// The subsidy findings: a first pass on scratch records gives the standard
// care the second pass, on the case's records and hint lists, reads. The
// "nb" findings have done their part then; the standard care of this step is
// the one reported. No further findings are added in a first calculation.
void FestzuschussbefundeErmitteln(Rechenlauf& lauf) {
  Tfallrechnung& fall = lauf.fall;
  // The findings read and written again as 32 items, "." for a blank item.
  lauf.befundErweitert = BefundeOhneKuerzel(fall.befund, "");
  const std::string ohneC = CBefundeEntfernen(lauf.befundErweitert);
  TFestzuschussEingabe eingabe = FestzuschussEingabeLesen(ohneC, fall.therapie, fall.rili);
  // What both passes read before their runs is the same for both: it is
  // built once, on the case's records, before the first pass copies them.
  TFestzuschussVorlauf vorlauf = FestzuschussVorlaufBilden(eingabe, fall.gba, fall.rili);
  {
    Trili3 rili = fall.rili;
    Tg_ba gba = fall.gba;
    fall.regelplan = FestzuschussBefundErmitteln(eingabe, vorlauf, fall.regelplan, gba, rili).regelversorgung;
  }
  TFestzuschussbefund befund = FestzuschussBefundErmitteln(eingabe, vorlauf, fall.regelplan, fall.gba, fall.rili);
  fall.regelplan = std::move(befund.regelversorgung);
  fall.hinweise = std::move(befund.hinweise);
  lauf.befundaenderung = std::move(eingabe.aenderung);
  lauf.kettentabelle = std::move(vorlauf.tabelle);

  fall.nb = fall.rili.nb;
  NbBefundeEntfernen(fall.befund);
  fall.gesamtplan = fall.regelplan;
}

// The repairs the findings allow (none entered here); new work allows none.
// New work without entered repairs keeps nothing of the analysis but its
// message, which is empty when no teeth are entered, and the mark that the
// case was calculated, which only the planning of repairs reads: the
// analysis is not run then.
bool ReparaturfallErkennen(Rechenlauf& lauf) {
  Tfallrechnung& fall = lauf.fall;
  if (lauf.neueArbeit && !fall.parameter.hat_reparatur) {
    fall.reparaturen.clear();
    fall.reparaturtext.clear();
    fall.schonmalgerechnet = true;
    KeineReparatur(fall);
    return false;
  }
  const bool reparaturfall = ReparaturenAnalysieren(fall.befund, fall.regelplan, {}, fall.schonmalgerechnet,
                                                    fall.reparaturen, fall.reparaturmaske, fall.reparaturtext);
  if (!lauf.neueArbeit) return reparaturfall;
  KeineReparatur(fall);
  return false;
}

// The hint key of teeth whose new care an entered repair leaves unplanned.
constexpr std::string_view kHinweisNeuversorgungNebenReparatur = "neuneben";

// Per jaw, the chart positions (1..32) of `neuversorgung` (index 1..32) that
// no repair word of `reparatur` (Zahnreihe) names: the new care a request
// with entered repairs leaves unplanned.
JeKiefer<std::vector<int>> NeuversorgungNebenReparatur(const std::array<bool, 33>& neuversorgung,
                                                       std::string_view reparatur) {
  const Tplan rep = ZahnreiheGeteilt(reparatur);
  JeKiefer<std::vector<int>> zaehne;
  for (int p = 1; p <= 32; ++p) {
    if (neuversorgung[static_cast<std::size_t>(p)] && IstLeerstelle(rep[p])) zaehne[p <= 16].push_back(p);
  }
  return zaehne;
}

// Standard care with the proposals of both jaws; repaired positions leave the
// therapy and the standard care. An entered repair has no standard care and
// no hints but one per jaw naming the teeth whose new care it leaves
// unplanned, which a request of their own calculates.
void RegelversorgungPlanen(Rechenlauf& lauf) {
  Tfallrechnung& fall = lauf.fall;
  RegelversorgungErmitteln(lauf.befundErweitert, fall.regelplan, fall.therapie, fall.planung, fall.tpKuerzel,
                           fall.vorschlaege, fall.gba, fall.rili, fall.hinweise.ok, fall.hinweise.uk,
                           lauf.befundaenderung ? &*lauf.befundaenderung : nullptr,
                           lauf.kettentabelle ? &*lauf.kettentabelle : nullptr);
  ReparaturstellenFreigeben(fall.therapie, fall.reparaturmaske);
  ReparaturstellenFreigeben(fall.regelplan, fall.reparaturmaske);
  if (fall.parameter.hat_reparatur) {
    const JeKiefer<std::vector<int>> neu = NeuversorgungNebenReparatur(lauf.neuversorgung, fall.parameter.reparatur);
    fall.regelplan = AllePlus();
    fall.gesamtplan = fall.regelplan;
    fall.hinweise = {};
    for (const bool oberkiefer : {true, false}) {
      if (neu[oberkiefer].empty()) continue;
      fall.hinweise[oberkiefer].Hinzufuegen(std::string(kHinweisNeuversorgungNebenReparatur) + "|" +
                                            ZahnlisteAusPositionen(neu[oberkiefer]));
    }
  }
}

// Without a therapy the standard care is planned; with one, the therapy rules
// check it and may propose a corrected therapy. Repairs keep their therapy.
// Gives the call parameters' `dumm_e` as the therapy rules leave it.
bool TherapiePlanen(Rechenlauf& lauf) {
  Tfallrechnung& fall = lauf.fall;
  bool dummE = fall.parameter.dumm_e;
  if (fall.reparaturfall || fall.parameter.hat_reparatur) return dummE;
  if (ZahnreiheTextIstLeer(fall.therapie)) {
    fall.therapie = TherapieAusVorschlaegen(fall.vorschlaege);
    return dummE;
  }
  TherapieRegelnAnwenden(fall.rili, fall.befund, fall.regelplan, dummE, fall.hinweise.ok, fall.hinweise.uk,
                         fall.vorgeschlageneTherapie, fall.befundAngefragt, fall.therapie,
                         lauf.therapieOhneS.Reihe(fall.therapie), fall.planungstext);
  fall.therapiekorrektur = ZahnreiheMitFuellzeichen(fall.vorgeschlageneTherapie, '+');
  if (GleichOhneFall(fall.therapiekorrektur, fall.therapie)) fall.therapiekorrektur.clear();
  return dummE;
}

// The special cases of the subsidy rules, on the standard care kept before
// them. A front prosthesis planned where the standard care has a bridge, or
// the other way round, takes the standard care of the therapy.
void SonderfaelleAnwenden(Rechenlauf& lauf) {
  Tfallrechnung& fall = lauf.fall;
  fall.webPlanOri = fall.regelplan;
  FestzuschussSonderfaelle(fall.befund, fall.planungstext, fall.rili, fall.gba, fall.therapie,
                           lauf.therapieOhneS.Reihe(fall.therapie), fall.regelplan, fall.webPlanOri, fall.planung,
                           fall.hinweise.ok, fall.hinweise.uk);
  // The standard care of the therapy is worked out only where it can decide:
  // a bridge in place of a front prosthesis needs a front prosthesis planned.
  const bool protheseStattBruecke = FrontProtheseStattBruecke(fall.therapie, fall.regelplan);
  if (!protheseStattBruecke && !FrontProtheseGeplant(fall.therapie)) return;
  std::string regelplanNachTherapie =
      RegelversorgungNachTherapie(fall.befund, fall.therapie, fall.regelplan, fall.rili, fall.gba, fall.planung,
                                  fall.webPlanOri, fall.planungstext);
  if (protheseStattBruecke || FrontBrueckeStattProthese(fall.therapie, regelplanNachTherapie)) {
    fall.regelplan = std::move(regelplanNachTherapie);
  }
}

// The case state the planned subsidies read: jaw shape, private plan, bridge
// anchors, profile.
void FallzustandFuellen(Tfallrechnung& fall) {
  const tnutzerparams& parameter = fall.parameter;
  Tkieferzustand& kz = fall.zustand;
  kz.okmogu = !(parameter.okdeck || parameter.okatrophiert);
  kz.ukmogu = !(parameter.ukdeck || parameter.ukatrophiert);
  kz.okatro = parameter.okatrophiert;
  kz.ukatro = parameter.ukatrophiert;
  kz.privathkp = parameter.privathkp;
  kz.brueckenanker = fall.rili.brueckenanker;
  kz.schneidezahnbruecke = fall.rili.schneidezahnbruecke;
  kz.profil = parameter.profil;
}

// Restorations of existing dentures are not calculated; under the association's
// basis neither are cases with a restoration subsidy. The end stems from the
// jaws whose findings call for a restoration and from those of the
// restoration subsidies' teeth.
bool WiederherstellungAbweisen(Rechenlauf& lauf, Rechenergebnis& ergebnis) {
  const Tfallrechnung& fall = lauf.fall;
  const bool zuschuss =
      IstOrvanBasis(fall.parameter.basis) && HatProthesenwiederherstellungszuschuss(fall.festzuschuesse);
  const Tplan& befund = lauf.befundReihe.Reihe(fall.befund);
  const Tplan& therapieOhneS = lauf.therapieOhneS.Reihe(fall.therapie);
  const Tplan& regelplan = lauf.regelplanReihe.Reihe(fall.regelplan);
  if (!zuschuss && !IstWiederherstellung(befund, therapieOhneS, regelplan)) return false;
  JeKiefer<bool> kiefer = zuschuss ? ProthesenwiederherstellungszuschussKiefer(fall.festzuschuesse) : JeKiefer<bool>{};
  for (const bool oberkiefer : {true, false}) {
    if (KieferIstWiederherstellung(befund, therapieOhneS, regelplan, oberkiefer)) kiefer[oberkiefer] = true;
  }
  AbbruchVermerken(lauf, kiefer);
  FruehesEnde(fall, lauf.motor, kMeldungWiederherstellung, ergebnis);
  return true;
}

// A therapy at a position the rules marked as not feasible: the marks and the
// therapy with its implant positions go into the message.
void MarkierungenMelden(Rechenlauf& lauf, Rechenergebnis& ergebnis) {
  const Tfallrechnung& fall = lauf.fall;
  lauf.ende = Rechenende::markiert;
  lauf.motor.markierung = fall.rili.oxymoron;
  lauf.motor.therapieplan = ImplantatStellenMarkieren(fall.therapie, fall.rili.oxymoron, fall.befund);
  FruehesEnde(fall, lauf.motor, kMeldungMarkierungen, ergebnis);
}

// The display list: the fuller of the standard care and the one kept before
// the special cases, checked against its neighbours.
void ZeigeplanBilden(Rechenlauf& lauf) {
  Tfallrechnung& fall = lauf.fall;
  std::string korrigiert;
  RegelplanNachbarnPruefen(VollereZahnreihe(fall.regelplan, fall.webPlanOri), fall.artdesze,
                           lauf.befundReihe.Reihe(fall.befund), fall.nb,
                           lauf.therapieOhneS.Reihe(fall.therapie), fall.zustand.okatro, fall.zustand.ukatro, fall.rili.fz75_ok,
                           fall.rili.fz75_uk, fall.hinweise.ok, fall.hinweise.uk, korrigiert);
  fall.zeigeplan = std::move(korrigiert);
}

// Kinds of prosthesis of the final therapy; the fee schedule in force; the
// kind list from the "nb" marks.
//
// The display list is formed once, after the rule base: nothing before it
// reads the list, the kind list it could rewrite here is replaced by the "nb"
// marks, and its hint keys ("ostrimmel", "avam") come out after the rule
// base at least as they would here: the kind list it reads then can only
// blank more standard care, and a hint list holds each key once.
void TherapieartenUndGebuehrenordnung(Tfallrechnung& fall) {
  TherapieartenSetzen(fall.rili, fall.therapie, fall.parameter, fall.befund);
  BeiGoz2012Setzen(!fall.parameter.istgoz88);
  fall.zustand.beigoz2012 = !fall.parameter.istgoz88;
  fall.artdesze = fall.nb;
}

// Work columns, wishes and options of the case state for the rule base; the
// rule base named by the request; empty position arrays.
void RegelbasisVorbereiten(Tfallrechnung& fall) {
  const tnutzerparams& parameter = fall.parameter;
  Tkieferzustand& kz = fall.zustand;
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
}

// Positions of the rule base: the fee-schedule base bills the wishes per
// tooth, every other base the planned prosthesis. A base of files beside the
// host program is read only under a plain file name; any other name counts
// as files not found. Repairs are planned by their own rule base.
void RegelbasisAnwenden(Tfallrechnung& fall) {
  const tnutzerparams& parameter = fall.parameter;
  Tkieferzustand& kz = fall.zustand;
  const bool basisDateienLesbar = !EndetMit(fall.basisname, ".") || BasisdateinameZulaessig(fall.basisname);
  if (parameter.hat_reparatur || fall.reparaturfall || !basisDateienLesbar) return;
  if (!GleichOhneFall(fall.basisname, "GOZ")) {
    PositionenErmitteln(fall.basisname, fall.befund, fall.regelplan, fall.therapie, fall.artdesze, fall.positionen,
                        fall.positionenGozGa, fall.verbal, fall.zweiteRegelliste, kz, fall.festzuschuesse);
    return;
  }
  if (!IstLeer(parameter.kode)) kz.laborname = AllesErsetzen(parameter.kode, "&", "");
  if (IstLeer(parameter.impkna)) {
    GozPositionenErmitteln(fall.basisname, parameter.wunschliste_WBH, parameter.profil, fall.befund, fall.therapie,
                           fall.artdesze, fall.positionen, fall.positionenGozGa, fall.verbal);
  } else {
    ImplantatPositionenErmitteln(fall.basisname, parameter.wunschliste_IMP, parameter.profil, fall.befund,
                                 fall.therapie, parameter.impkna, fall.artdesze, fall.positionen,
                                 fall.positionenGozGa, fall.verbal, kz);
  }
}

namespace {

// The wings of adhesive bridges as requested ("a"); the findings the rules
// see hold crowns there.
std::string AdhaesivfluegelMaske(std::string_view befund) {
  std::string maske(32, ' ');
  const Tplan f = ZahnreiheGeteilt(befund);
  for (int p = 1; p <= 32; ++p) {
    if (GleichOhneFall(OhneRand(f[p]), "a")) maske[static_cast<std::size_t>(p - 1)] = 'X';
  }
  return maske;
}

}  // namespace

// Repairs, entered or found, are planned by their own rule base.
void ReparaturenPlanen(Tfallrechnung& fall) {
  if (!fall.parameter.hat_reparatur && !fall.reparaturfall) return;
  ReparaturenErmitteln(fall.befund, fall.regelplan, fall.zeigeplan, fall.schonmalgerechnet, fall.reparaturtext,
                       fall.positionen, fall.artdesze, fall.festzuschuesse, fall.rili, fall.gba,
                       fall.parameter.reparatur, fall.therapie, AdhaesivfluegelMaske(fall.befundAngefragt));
}

// A rule base of files that gave nothing: its files are missing.
bool FehlendeBasisdateienMelden(Rechenlauf& lauf, Rechenergebnis& ergebnis) {
  const Tfallrechnung& fall = lauf.fall;
  if (!fall.positionen.empty() || !fall.positionenGozGa.empty() || !EndetMit(fall.basisname, ".")) return false;
  // The rule base serves both jaws.
  AbbruchVermerken(lauf, {true, true});
  FruehesEnde(fall, lauf.motor, HtmlMaskieren(fall.basisname) + ": Dateien nicht gefunden!", ergebnis);
  return true;
}

// Elongations and same-kind care; then the findings as kept before the rules.
void ElongationUndGleichartigkeitPruefen(Rechenlauf& lauf) {
  Tfallrechnung& fall = lauf.fall;
  const std::string& gelesen = ZahnreiheTextIstLeer(fall.therapie) ? fall.regelplan : fall.therapie;
  ElongationenPruefen(lauf.befundReihe.Reihe(fall.befund), lauf.therapieOhneS.Reihe(gelesen), fall.hinweise.ok,
                      fall.elongationen, fall.hinweise.uk);
  GleichartigkeitErmitteln(fall.befund, lauf.befundReihe.Reihe(fall.befund), lauf.regelplanReihe.Reihe(fall.regelplan),
                           lauf.therapieOhneS.Reihe(fall.therapie), lauf.klassenReihe.Reihe(fall.artdesze), fall.nb,
                           fall.hinweise.ok, fall.hinweise.uk, fall.rili);
  fall.befund = lauf.befundGemerkt;
}

// The planning hints join the jaw's hints; a jaw whose hints forbid its
// subsidy drops them. Gives the drop flag of each jaw.
JeKiefer<bool> HinweiseAuswerten(Rechenlauf& lauf) {
  Tfallrechnung& fall = lauf.fall;
  JeKiefer<Verwerfung> verwerfung;
  const Tplan zeigeplan = ZahnreiheGeteilt(fall.zeigeplan);
  const Tplan& therapieOhneS = lauf.therapieOhneS.Reihe(fall.therapie);
  for (const bool oberkiefer : {true, false}) {
    Hinweisliste& hinweise = fall.hinweise[oberkiefer];
    for (const std::string& schluessel : fall.planungshinweise[oberkiefer]) hinweise.Hinzufuegen(schluessel);
    verwerfung[oberkiefer] = FestzuschussHinweiseAuswerten(hinweise, false, lauf.markiert[oberkiefer], oberkiefer,
                                                           zeigeplan, therapieOhneS);
  }
  FestzuschussVerwerfen(fall.festzuschuesse, verwerfung, fall.zeigeplan);
  return {verwerfung.ok.verwerfen, verwerfung.uk.verwerfen};
}

// The association's basis cannot process a therapy whose subsidy is forbidden:
// the hints and the alternatives say why.
bool VerworfeneTherapieMelden(Rechenlauf& lauf, const JeKiefer<bool>& verwerfen, Rechenergebnis& ergebnis) {
  const Tfallrechnung& fall = lauf.fall;
  if (!IstOrvanBasis(fall.parameter.basis) || !InEinemKiefer(verwerfen)) return false;
  AbbruchVermerken(lauf, verwerfen);
  Tmotor& motor = lauf.motor;
  HinweistexteFuellen(fall.hinweise, motor);
  AlternativenZeilenBilden(fall.vorschlaege.ok, motor.ALT_OK);
  AlternativenZeilenBilden(fall.vorschlaege.uk, motor.ALT_UK);
  FruehesEnde(fall, motor, kMeldungVerworfen, ergebnis);
  return true;
}

// From the plausibility check to the subsidy findings and the standard care:
// false when the case was refused.
bool BefundeUndRegelversorgung(Rechenlauf& lauf, Rechenergebnis& ergebnis) {
  Tfallrechnung& fall = lauf.fall;
  const TPlausibilitaet plausibilitaet = PlausibilitaetsHinweise(fall.befund, fall.therapie);
  ergebnis.plausibel = plausibilitaet.fehler.empty();
  if (!ergebnis.plausibel) {
    AbbruchVermerken(lauf, plausibilitaet.kiefer);
    FallAbweisen(lauf, plausibilitaet.meldungen, ergebnis);
    return false;
  }
  // A jaw whose planned therapy renews replaced teeth gets a new denture.
  for (const bool oberkiefer : {true, false})
    if (plausibilitaet.ersatzGeplant[oberkiefer]) NeuenErsatzEintragen(fall, oberkiefer, true);

  lauf.befundGemerkt = fall.befund;
  fall.regelplan.clear();
  const Kiefermerkmale merkmale = KiefermerkmaleErmitteln(lauf);
  InterimUnd98eEintragen(merkmale, fall.parameter, fall.zustand);
  lauf.neueArbeit = NeueArbeitNoetig(merkmale);
  const Reparaturart art = ReparaturOderErweiterung(merkmale, fall.parameter, lauf.neueArbeit, fall.therapie);
  fall.reparatur = art.reparatur;
  fall.erweiterung = art.erweiterung;
  if (lauf.neueArbeit) KeineReparatur(fall);
  if (art.reparatur || art.erweiterung) {
    for (const bool oberkiefer : {true, false}) NeuenErsatzEintragen(fall, oberkiefer, false);
  }

  FestzuschussbefundeErmitteln(lauf);
  fall.reparaturfall = ReparaturfallErkennen(lauf);
  RegelversorgungPlanen(lauf);
  return true;
}

// From the therapy to the planned subsidies and their early ends: false when
// the case ended early.
bool TherapieUndFestzuschuesse(Rechenlauf& lauf, Rechenergebnis& ergebnis) {
  Tfallrechnung& fall = lauf.fall;
  fall.parameter.dumm_e = TherapiePlanen(lauf);
  SonderfaelleAnwenden(lauf);
  FallzustandFuellen(fall);
  FestzuschuessePlanungErmitteln(fall.befund, fall.regelplan, fall.therapie, fall.festzuschuesse,
                               fall.planungshinweise.ok, fall.planungshinweise.uk, fall.gba, fall.rili, fall.zustand,
                                 lauf.befundaenderung ? &*lauf.befundaenderung : nullptr,
                                 lauf.kettentabelle ? &*lauf.kettentabelle : nullptr);
  if (WiederherstellungAbweisen(lauf, ergebnis)) return false;
  lauf.markiert = TherapieAnMarkierungen(fall.rili.oxymoron, fall.therapie);
  fall.parameter.nicht_realisierbar = InEinemKiefer(lauf.markiert);
  if (fall.parameter.nicht_realisierbar) {
    MarkierungenMelden(lauf, ergebnis);
    return false;
  }
  return true;
}

// From the rule base to the last checks of the hints: positions, repairs,
// elongations, same-kind care and the subsidies the hints discard. False
// when the case ended early.
bool PositionenUndHinweise(Rechenlauf& lauf, Rechenergebnis& ergebnis) {
  Tfallrechnung& fall = lauf.fall;
  TherapieartenUndGebuehrenordnung(fall);
  RegelbasisVorbereiten(fall);
  RegelbasisAnwenden(fall);
  ZeigeplanBilden(lauf);
  ReparaturenPlanen(fall);
  if (FehlendeBasisdateienMelden(lauf, ergebnis)) return false;
  ElongationUndGleichartigkeitPruefen(lauf);
  const JeKiefer<bool> verwerfen = HinweiseAuswerten(lauf);
  return !VerworfeneTherapieMelden(lauf, verwerfen, ergebnis);
}

// The calculation up to the result: false when the case was refused or
// ended early, its document then written.
bool Durchrechnen(Rechenlauf& lauf, Rechenergebnis& ergebnis) {
  return BefundeUndRegelversorgung(lauf, ergebnis) && TherapieUndFestzuschuesse(lauf, ergebnis) &&
         PositionenUndHinweise(lauf, ergebnis);
}

// The same calculation on the same findings and therapy with the repair list
// emptied, run up to its result or its early end.
Rechenlauf OhneReparaturRechnen(const std::string& befund, const std::string& therapie,
                                const tnutzerparams& parameter) {
  tnutzerparams ohneReparatur = parameter;
  ohneReparatur.reparatur = AllePlus();
  ohneReparatur.hat_reparatur = false;
  Rechenlauf lauf = FallVorbereiten(befund, therapie, std::move(ohneReparatur));
  Rechenergebnis ergebnis;
  Durchrechnen(lauf, ergebnis);
  return lauf;
}

// A Zahnreihe text with the items of one jaw (true = upper) emptied;
// `fueller` is written for them and for every other empty item.
std::string OhneKiefer(std::string_view zahnreihe, bool oberkiefer, char fueller) {
  Tplan t = ZahnreiheGeteilt(zahnreihe);
  for (int p = oberkiefer ? 1 : 17; p <= (oberkiefer ? 16 : 32); ++p) t[p].clear();
  return ZahnreiheVerbinden(t, fueller);
}

// Where a calculated case plans new care in one jaw (true = upper): the
// positions (1..32) of its therapy items, except a clasp alone ("H"), which a
// denture lays on a tooth it leaves as it is; and, when the answer shows its
// subsidy rows (a case calculated through, not a private plan), the teeth
// the rows list. A row for a whole jaw ("OK", "UK") lists no tooth: the
// teeth it pays for are those its therapy treats.
void NeuversorgungImKiefer(const Rechenlauf& lauf, bool oberkiefer, std::array<bool, 33>& neu) {
  const Tfallrechnung& fall = lauf.fall;
  const int erste = oberkiefer ? 1 : 17;
  const int letzte = oberkiefer ? 16 : 32;
  const Tplan t = ZahnreiheGeteilt(fall.therapie);
  for (int p = erste; p <= letzte; ++p) {
    if (!IstLeerstelle(t[p]) && !GleichOhneFall(OhneRand(t[p]), "H")) neu[static_cast<std::size_t>(p)] = true;
  }
  if (lauf.ende != Rechenende::durchgerechnet || fall.zustand.privathkp) return;
  std::string maske = LeereMaske();
  for (const TFestzuschussSatz& satz : fall.festzuschuesse) {
    for (const std::string& eintrag : KommaTextTeilen(satz.zaehne)) {
      if (!GleichEinemOhneFall(OhneRand(eintrag), {"OK", "UK"})) ZahnlisteMarkieren(eintrag, 'X', maske);
    }
  }
  for (int p = erste; p <= letzte; ++p) {
    if (maske[static_cast<std::size_t>(p - 1)] != ' ') neu[static_cast<std::size_t>(p)] = true;
  }
}

// Where the request without its repair words plans new care: per chart
// position (1..32), judged per jaw by NeuversorgungImKiefer on that request's
// calculation. An answer asking to check marked positions counts the therapy
// it shows. An early end with a refusal or another message leaves nothing
// planned in the jaws it stems from; the other jaw is judged by the same
// request with the findings and therapy of the jaw at fault emptied, the
// jaw's own request (nothing when that ends early too). The engine-wide
// GOZ-2012 flag these calculations set is put back, so the request with the
// repairs answers as it would alone.
std::array<bool, 33> NeuversorgungOhneReparatur(const std::string& befund, const std::string& therapie,
                                                const tnutzerparams& parameter) {
  const bool beiGoz2012 = BeiGoz2012();
  std::array<bool, 33> neu{};
  const Rechenlauf lauf = OhneReparaturRechnen(befund, therapie, parameter);
  if (lauf.ende != Rechenende::abgebrochen) {
    for (const bool oberkiefer : {true, false}) NeuversorgungImKiefer(lauf, oberkiefer, neu);
  } else if (lauf.endeKiefer.ok != lauf.endeKiefer.uk) {
    const bool schuld = lauf.endeKiefer.ok;
    const Rechenlauf allein = OhneReparaturRechnen(OhneKiefer(befund, schuld, '.'), OhneKiefer(therapie, schuld, '+'),
                                                   parameter);
    if (allein.ende != Rechenende::abgebrochen) NeuversorgungImKiefer(allein, !schuld, neu);
  }
  BeiGoz2012Setzen(beiGoz2012);
  return neu;
}

}  // namespace

void Rechnen(const std::string& befund, const std::string& therapie, tnutzerparams& parameter,
             Rechenergebnis& ergebnis) {
  ergebnis = Rechenergebnis{};
  // Entered repairs name the new care beside them that the same request
  // without them would plan; that request is calculated first.
  std::array<bool, 33> neuversorgung{};
  if (parameter.hat_reparatur) neuversorgung = NeuversorgungOhneReparatur(befund, therapie, parameter);
  // The call parameters move into the case and back out of it.
  Rechenlauf lauf = FallVorbereiten(befund, therapie, std::move(parameter));
  lauf.neuversorgung = neuversorgung;
  if (Durchrechnen(lauf, ergebnis)) {
    ErgebnisAufbauen(lauf.fall, lauf.motor, ergebnis.dokument);
    ErgebnisMelden(lauf.fall, ergebnis);
  }
  parameter = std::move(lauf.fall.parameter);
}

void EingabeAbweisen(const std::string& befund, const std::string& therapie, tnutzerparams& parameter,
                     std::string_view meldung, std::string_view markierung, Rechenergebnis& ergebnis) {
  ergebnis = Rechenergebnis{};
  // The case as prepared, not calculated: its state goes into the document
  // beside the message and the marked positions.
  Rechenlauf lauf = FallVorbereiten(befund, therapie, std::move(parameter));
  lauf.motor.markierung = std::string(markierung);
  FruehesEnde(lauf.fall, lauf.motor, meldung, ergebnis);
  parameter = std::move(lauf.fall.parameter);
}
