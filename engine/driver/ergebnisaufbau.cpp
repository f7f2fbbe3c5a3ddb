#include "engine/driver/ergebnisaufbau.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/driver/alternativzeilen.h"
#include "engine/driver/aufklaerung.h"
#include "engine/driver/fallakte.h"
#include "engine/driver/hinweistexte.h"
#include "engine/driver/kostenzeilen.h"
#include "engine/driver/reparaturplanung.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

long double Bonuswert(long double betrag, std::int32_t bonusprozent) {
  if (AbOktober2020()) {
    switch (bonusprozent) {
      case 100: return betrag;
      case 30:
      case 2: return CentAufrunden(betrag * 0.75L);
      case 20:
      case 1: return CentAufrunden(betrag * 0.7L);
      default: return CentAufrunden(betrag * 0.6L);
    }
  }
  // Before the change of October 2020 the bonus added to the amount; its
  // cents are rounded up as the published tables have them. The words 1 and
  // 2 name the two bonus steps in either period, as the cost overview sums
  // them: 1 the 20 % step, 2 the 30 % step.
  switch (bonusprozent) {
    case 100: return betrag * 2.0L;
    case 30:
    case 2: return CentAufrunden(betrag * 1.3L);
    case 20:
    case 1: return CentAufrunden(betrag * 1.2L);
    default: return betrag;
  }
}

std::string BetragMitPunkt(long double betrag) {
  if (!std::isfinite(betrag)) return "0.00";
  // Whole cents, so that the text does not depend on the C library's
  // rounding of a binary fraction or on the locale.
  const long double cent = std::round(std::fabs(betrag) * 100.0L);
  if (cent > static_cast<long double>(std::numeric_limits<long long>::max() / 2)) return "0.00";
  const long long ganz = static_cast<long long>(cent);
  // Sign, euros, point and the two cent digits written straight into a
  // buffer that holds the longest text.
  char puffer[32];
  char* ende = puffer;
  if (betrag < 0 && ganz != 0) *ende++ = '-';
  ende = std::to_chars(ende, puffer + sizeof puffer, ganz / 100).ptr;
  const long long rest = ganz % 100;
  *ende++ = '.';
  *ende++ = static_cast<char>('0' + rest / 10);
  *ende++ = static_cast<char>('0' + rest % 10);
  return std::string(puffer, ende);
}

void FestzuschussZeilenBilden(const TFestzuschuss& festzuschuesse, bool privathkp, std::int32_t bonusprozent,
                              bool orvan, tFEZU& zeilen, tfez& preise) {
  if (festzuschuesse.empty() || privathkp) return;
  zeilen.reserve(zeilen.size() + festzuschuesse.size());
  preise.reserve(preise.size() + festzuschuesse.size());
  for (const TFestzuschussSatz& satz : festzuschuesse) {
    // The row with the short text of the number.
    tFEZ zeile;
    zeile.zahn = satz.zaehne;
    zeile.anzahl = std::to_string(satz.anzahl);
    zeile.nummer = satz.nummer;
    zeile.blabla = FestzuschussText(satz.nummer, true);

    // The amount in force today and its bonus value.
    long double betrag = 0.0L;
    const bool bekannt = FestzuschussBetrag(satz.nummer, betrag);
    if (!bekannt) betrag = 0.0L;
    const long double bonus = bekannt ? Bonuswert(betrag, bonusprozent) : 0.0L;
    if (bekannt) zeile.satz = BetragMitPunkt(orvan ? betrag : bonus);
    zeilen.push_back(std::move(zeile));

    tfurz preis;
    preis.nummer = satz.nummer;
    preis.region = satz.zaehne;
    preis.anzahl = std::to_string(satz.anzahl);
    preis.bonusbetrag = bonus;
    preis.betrag = betrag;
    preise.push_back(std::move(preis));
  }
}

// The hint key of a result calculated without the practice's data.
constexpr std::string_view kHinweisOhnePraxisdaten = "praxisdaten";

std::string AlsKommatext(const Hinweisliste& hinweise) { return KommaTextQuotiertVerbinden(hinweise.Zeilen()); }

namespace {

// The hint texts of both jaws from their keys as comma texts.
void HinweistexteFormatieren(std::string_view kommatextOk, std::string_view kommatextUk, Tmotor& motor) {
  HinweiseFormatieren(kommatextOk, motor.peng_ok, motor.bem_ok);
  HinweiseFormatieren(kommatextUk, motor.peng_uk, motor.bem_uk);
}

}  // namespace

void HinweistexteFuellen(const JeKiefer<Hinweisliste>& hinweise, Tmotor& motor) {
  HinweistexteFormatieren(AlsKommatext(hinweise.ok), AlsKommatext(hinweise.uk), motor);
}

void MotorKopfFuellen(const tnutzerparams& parameter, Tmotor& motor) {
  motor.version = std::string(kMotorVersion);
  motor.versionsdatum = std::string(kMotorVersionsdatum);
  motor.id = parameter.id;
  motor.parameter = parameter.parameter;
  motor.eingabe = parameter.eingabe;
}

bool PatientenaufklaerungGewuenscht(const tnutzerparams& parameter) {
  return !parameter.hat_reparatur && !IstOrvanBasis(parameter.basis);
}

void ErgebnisAufbauen(Tfallrechnung& fall, Tmotor& motor, std::string& dokument) {
  const tnutzerparams& p = fall.parameter;
  Tkieferzustand& kz = fall.zustand;

  // Repair rows: the repairs the findings allow, unless repairs were entered.
  if (fall.reparatur && !p.hat_reparatur) {
    for (const trepsatz& satz : fall.reparaturen) motor.REP.push_back({satz.kuerzel, satz.beschreibung});
  }

  // The lists of the case in the case state.
  kz.ze_planung = ZahnreiheGeteilt(fall.therapie);
  kz.ze_befund = ZahnreiheGeteilt(fall.befund);
  kz.ze_bef2022 = ZahnreiheGeteilt(fall.befundAngefragt);

  if (PatientenaufklaerungGewuenscht(p)) {
    std::string vorlage;
    std::size_t laenge = 0;
    for (const std::string_view zeile : fall.kasse) laenge += zeile.size() + 2;
    vorlage.reserve(laenge);
    for (const std::string_view zeile : fall.kasse) vorlage.append(zeile).append("\r\n");
    motor.aufklaerung = PatientenaufklaerungErstellen(fall.zeigeplan, vorlage, kz, "", "", "");
  }

  // The practice's data could not be used: a hint with the upper jaw's
  // says so, or the keys that name the file or value at fault.
  if (p.ohne_praxisdaten && p.praxishinweise.empty()) fall.hinweise.ok.Hinzufuegen(kHinweisOhnePraxisdaten);
  // A named lab whose price lists were not used, or the file or value that
  // kept the practice's data out: a hint says which and why.
  for (const std::string& hinweis : p.praxishinweise) fall.hinweise.ok.Hinzufuegen(hinweis);

  // The hint keys of each jaw as a comma text, which the hint texts are
  // formatted from too.
  motor.kom_ok = AlsKommatext(fall.hinweise.ok);
  motor.kom_uk = AlsKommatext(fall.hinweise.uk);
  HinweistexteFormatieren(motor.kom_ok, motor.kom_uk, motor);

  // Plain fields; the case's own texts move into the record.
  motor.elongationen = std::move(fall.elongationen);
  motor.therapiekorrektur = std::move(fall.therapiekorrektur);
  MotorKopfFuellen(p, motor);
  motor.okbild = p.okbild;
  motor.ukbild = p.ukbild;
  motor.labor = p.labor;
  motor.aufbau = p.aufbau;
  motor.privathkp = kz.privathkp;
  motor.nem = p.leg_nem;
  motor.spar = p.leg_spar;
  motor.reduz = p.leg_reduz;
  motor.befund = std::move(fall.befundAngefragt);
  motor.therapieplan = std::move(fall.therapie);
  motor.regelplan = std::move(fall.regelplan);
  motor.gesamtplan = fall.gesamtplan;
  motor.zeigeplan = std::move(fall.zeigeplan);
  motor.artdesze = std::move(fall.artdesze);
  motor.TPkuerzel = ZahnreiheAlsZeilen(fall.tpKuerzel);
  motor.verbal = KommaTextQuotiertVerbinden(fall.verbal);
  motor.okdeckmoeglich = fall.rili.okdeckmoeglich;
  motor.ukdeckmoeglich = fall.rili.ukdeckmoeglich;
  motor.okatromoeglich = fall.rili.okatromoeglich;
  motor.ukatromoeglich = fall.rili.ukatromoeglich;
  motor.okdeck = p.okdeck;
  motor.ukdeck = p.ukdeck;
  motor.okatro = p.okatrophiert;
  motor.ukatro = p.ukatrophiert;

  // Therapy alternatives of both jaws.
  AlternativenZeilenBilden(fall.vorschlaege.ok, motor.ALT_OK);
  AlternativenZeilenBilden(fall.vorschlaege.uk, motor.ALT_UK);

  // Subsidy rows with their amounts.
  tfez preise;
  FestzuschussZeilenBilden(fall.festzuschuesse, kz.privathkp, p.bonusproz, IstOrvanBasis(p.basis), motor.FEZ,
                           preise);

  // Fee, lab, metal, material and priced rows of the positions.
  KostenzeilenBilden(std::move(fall.positionen), fall.positionenGozGa, kz, p, motor.artdesze, preise, motor);

  if (p.praxis.mitinhalt) motor.PRAXIS = p.praxis;
  motor.meldung.clear();
  // Entered repairs that were refused leave the result empty: the message
  // says why, so that the answer never looks like an empty result.
  ReparaturAblehnungMelden(fall.reparaturtext, p.reparatur, motor.meldung, motor.markierung);
  // The document carries the case state straight from the case; the
  // record's own case state is not filled.
  dokument = ErgebnisJsonMitZustand(motor, kz);
}
