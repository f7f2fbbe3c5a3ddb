#include "engine/driver/aufruf.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "engine/driver/gebuehrenkatalog.h"
#include "engine/driver/kuerzelpruefung.h"
#include "engine/driver/praxisdaten.h"
#include "engine/driver/praxisordner.h"
#include "engine/driver/rechnen.h"
#include "engine/foundation/datenbank.h"
#include "engine/foundation/json.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/packen.h"
#include "engine/foundation/zahnschema.h"
#include "platform/hostordner.h"
#include "platform/kollation.h"

using plattform::BeginntMit;
using plattform::Enthaelt;
using plattform::BeginntMitOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

bool ZeileHatOption(std::string_view zeile, std::string_view wort) {
  return BeginntMit(zeile, "+") && BeginntMitOhneFall(zeile.substr(1), wort);
}

// The first of the words that matches, tested in the given order.
template <std::size_t N>
int ErsteOption(const Ttextfeld& optionszeilen, const std::array<std::string_view, N>& woerter) {
  for (std::size_t i = 0; i < N; ++i) {
    if (HasOption(optionszeilen, woerter[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

bool OptionWerte(std::string_view optionen, std::string_view wort, std::string& werte) {
  return OptionWerte(Optionszeilen(optionen), wort, werte);
}

bool OptionWerte(const Ttextfeld& optionszeilen, std::string_view wort, std::string& werte) {
  for (const std::string& zeile : optionszeilen) {
    if (!ZeileHatOption(zeile, wort)) continue;
    Ttextfeld teile = TextTeilenAn(zeile, '.');
    teile.erase(teile.begin());
    werte = KommaTextVerbinden(teile);
    return true;
  }
  return false;
}

bool RegelbasisOption(std::string_view optionen, std::string& basis) {
  return RegelbasisOption(Optionszeilen(optionen), basis);
}

bool RegelbasisOption(const Ttextfeld& optionszeilen, std::string& basis) {
  for (const std::string& zeile : optionszeilen) {
    if (!BeginntMit(zeile, "@")) continue;
    const std::string rest = zeile.substr(1);
    if (IstLeer(rest)) return false;
    basis = rest;
    return true;
  }
  return false;
}

std::string KlammerteilEntfernen(std::string_view text) {
  const std::size_t auf = text.find('[');
  if (auf == std::string_view::npos) return std::string(text);
  const std::size_t zu = text.find(']', auf);
  if (zu == std::string_view::npos) return std::string(text);
  std::string rest(text.substr(0, auf));
  rest += text.substr(zu + 1);
  return Getrimmt(rest);
}

std::string LaborAusKode(std::string_view kode) {
  const std::size_t und = kode.find('&');
  if (und == std::string_view::npos) return {};
  const std::string_view rest = kode.substr(und + 1);
  return std::string(rest.substr(0, rest.find(' ')));
}

bool PraxisprogrammVorhanden(std::string_view ordner) {
  return !IstLeer(ordner) && !plattform::DateiSuchenOhneFall(ordner, "tellbrix.exe").empty();
}

bool IstErsatzBefund(std::string_view befund) {
  return GleichEinemOhneFall(befund, {"f", "x", "ix", "b", "e", "ew"});
}

bool IstAufbauBefund(std::string_view befund) { return GleichEinemOhneFall(befund, {"ww", "c", "kw", "tw", "pw"}); }

void AufbauInTherapie(Tplan& therapie, std::string_view aufbau) {
  Tplan auf;
  ZahnreiheFuerErgebnis(aufbau, auf);
  for (int k = 1; k <= Tplan::Anzahl; ++k) {
    if (BeginntMitOhneFall(auf[k], "da") && EintragIstLeer(therapie[k])) therapie[k] = plattform::Gross(auf[k]);
  }
}

void WeisheitszahnErsatz(Tplan& therapie, const Tplan& befund) {
  constexpr std::array<std::pair<int, int>, 4> kPaare = {{{18, 17}, {38, 37}, {28, 27}, {48, 47}}};
  for (const auto& [weisheitszahn, nachbar] : kPaare) {
    const int w = ZahnZuPosition(weisheitszahn);
    const int n = ZahnZuPosition(nachbar);
    if (GleichOhneFall(therapie[n], "E") && IstLeer(therapie[w]) && IstErsatzBefund(befund[w])) therapie[w] = "E";
  }
}

bool AufbauwahlEintragen(std::string_view wahl, const Tplan& therapie, const Tplan& befund, std::string& aufbau) {
  if (IstLeer(wahl) || KommaTextTeilen(aufbau).size() < static_cast<std::size_t>(Tplan::Anzahl)) return false;
  Tplan auf;
  ZahnreiheFuerErgebnis(aufbau, auf);
  bool geaendert = false;
  for (int k = 1; k <= Tplan::Anzahl; ++k) {
    if (IstAufbauBefund(befund[k]) && !EintragIstLeer(therapie[k]) && IstLeer(auf[k])) {
      auf[k] = std::string(wahl);
      geaendert = true;
    }
  }
  if (geaendert) aufbau = ZahnreiheVerbinden(auf, '+');
  return geaendert;
}

std::string TherapieVorbereiten(const Eingabeteile& teile) {
  // Both lists as 32 entries, "+" and "." blank.
  Tplan therapie;
  Tplan befund;
  ZahnreiheFuerErgebnis(teile.therapie, therapie);
  ZahnreiheFuerErgebnis(teile.befund, befund);

  // A build-up "da..." without therapy becomes the therapy.
  AufbauInTherapie(therapie, teile.aufbau);

  // A missing wisdom tooth beside a replaced second molar is replaced too.
  WeisheitszahnErsatz(therapie, befund);

  // "_" stands for no therapy.
  for (std::string& eintrag : therapie) {
    if (eintrag == "_") eintrag.clear();
  }
  return ZahnreiheVerbinden(therapie, '+');
}

tnutzerparams NutzerparamsFuellen(std::string_view anfrage, const Eingabeteile& teile, std::string_view aufrufer) {
  // The option lines, read once for all the options below.
  const Ttextfeld o = Optionszeilen(teile.optionen);
  tnutzerparams p;

  // Options, one field each.
  p.okdeck = HasOption(o, "okdeck");
  p.ukdeck = HasOption(o, "ukdeck");
  p.okatrophiert = HasOption(o, "okatro");
  p.ukatrophiert = HasOption(o, "ukatro");
  p.istgoz88 = HasOption(o, "goz88");
  p.privathkp = HasOption(o, "pri");
  p.will_positionen = HasOption(o, "pos");
  p.digital = HasOption(o, "digital");
  p.interim_ok = HasOption(o, "okint");
  p.interim_uk = HasOption(o, "ukint");
  p.planungsmodelle_weg = HasOption(o, "nix7b");
  p.indivloeffel_weg = HasOption(o, "nix98a");
  p.stuetzstiftregistrat_weg = HasOption(o, "nix98d");
  p.mit_OK_98e = HasOption(o, "mit98eOK");
  p.mit_UK_98e = HasOption(o, "mit98eUK");
  p.mit_OK_98e_privat = HasOption(o, "mitp98eOK");
  p.mit_UK_98e_privat = HasOption(o, "mitp98eUK");
  p.mit_fal = OptionWerte(o, "fal", p.falziffern);

  // One alloy at most: the first word that matches wins.
  constexpr std::array<std::string_view, 3> kLegierungen = {"nem", "spar", "reduz"};
  switch (ErsteOption(o, kLegierungen)) {
    case 0: p.leg_nem = true; break;
    case 1: p.leg_spar = true; break;
    case 2: p.leg_reduz = true; break;
    default: break;
  }

  // The bonus: the first word that matches wins ("+bonus10" is "bonus1").
  constexpr std::array<std::string_view, 5> kBoni = {"bonus20", "bonus30", "bonus100", "bonus1", "bonus2"};
  constexpr std::array<std::int32_t, 5> kProzente = {20, 30, 100, 1, 2};
  const int bonus = ErsteOption(o, kBoni);
  p.bonusproz = bonus < 0 ? 0 : kProzente[static_cast<std::size_t>(bonus)];

  RegelbasisOption(o, p.basis);

  // All option lines, each after a blank.
  std::string parameter;
  for (const std::string& zeile : o) parameter += " " + zeile;
  p.parameter = Getrimmt(parameter);

  p.eingabe = KlammerteilEntfernen(anfrage);
  p.id = std::string(aufrufer);
  p.labor = teile.labor;
  p.aufbau = teile.aufbau;
  p.reparatur = teile.reparatur;
  p.hat_reparatur = !ZahnreiheTextIstLeer(teile.reparatur);
  p.profil = teile.profil;
  p.kode = teile.kode;
  return p;
}

namespace {

// The hint key of an "&" in the code part that names no lab.
constexpr std::string_view kLaborOhneName = "laborohnename";

// The hint key of a request calculated without the practice's data.
constexpr std::string_view kHinweisOhnePraxisdaten = "praxisdaten";

// The practice's data cannot be used: the request goes on as in an
// engine that never imported any (no practice prices, record, profiles or
// build-up choice), and its result carries the hint "praxisdaten". The
// practice's region still counts where the folder is known and its
// association file can be read: it needs no database. Where it stays
// unknown, the hints say so, and why when the file is there but cannot be
// used.
void OhnePraxisdaten(tnutzerparams& parameter, const std::string& ordner) {
  PraxisdatenVerwerfen();
  parameter.kode.clear();
  parameter.praxishinweise.clear();
  parameter.praxishinweise.emplace_back(kHinweisOhnePraxisdaten);
  parameter.ohne_praxisdaten = true;
  if (!ordner.empty()) {
    try {
      std::string kzv;
      std::string laborsatz;
      VerbandLesen(ordner, "", kzv, laborsatz);
      KzvBereichSetzen(kzv);
      LaborsatzSetzen(laborsatz);
      return;
    } catch (const PraxisdatenUnbrauchbar& fehler) {
      parameter.praxishinweise.push_back(fehler.Hinweis());
    }
  }
  parameter.praxishinweise.emplace_back(kHinweisRegionUnbekannt);
}

// No practice software is found and none is configured: the request uses no
// practice data, and the engine holds none of an earlier import either, so
// the answer is that of an engine that never imported any. Nothing is
// reported: without a practice software there is nothing amiss.
void OhnePraxisordner(tnutzerparams& parameter) {
  PraxisdatenVerwerfen();
  parameter.kode.clear();
}

// `ordner` becomes the practice folder as soon as it is known, so that a
// database error later on can still read the region from it.
void PraxisdatenAusDerDatenbank(int db, std::string_view therapie, std::string_view befund,
                                tnutzerparams& parameter, std::string& ordner) {
  TPraxisdatenzustand& zustand = Motorzustand().praxisdaten;
  // No practice key is passed: the single-practice folders count.
  const std::string schluessel;
  // The folder stored by an earlier search and the configured folder, both
  // read in one query.
  constexpr std::array<std::string_view, 2> kParameter = {"MEROVIAPFAD", "PRAXISORDNER"};
  Ttextfeld gelesen;
  ZadaParameterLesen(db, "", kParameter, gelesen);
  const std::string& gespeichert = gelesen[0];
  // The lab of the code part; a name that is no plain folder name only
  // leaves the lab's own lists unread (the import checks it).
  const std::string labor = LaborAusKode(parameter.kode);
  // The folder: configured, else stored while it still holds the program,
  // else searched (and then stored).
  bool ausSpeicher = false;
  const std::string konfiguriert = KonfigurierterPraxisordner(gelesen[1]);
  if (!konfiguriert.empty()) {
    // A configured practice whose folder is gone, empty or unreadable: its
    // data are not used, and the result says so.
    if (!PraxisordnerMitDaten(konfiguriert)) {
      OhnePraxisdaten(parameter, "");
      return;
    }
    ordner = konfiguriert;
  } else if (PraxisprogrammVorhanden(gespeichert)) {
    ordner = PfadMitTrenner(gespeichert);
    ausSpeicher = true;
  } else {
    if (!PraxisprogrammOrdner(ordner)) {
      OhnePraxisordner(parameter);
      return;
    }
    ZadaParameterSchreiben(db, "", "MEROVIAPFAD", ordner);
  }
  zustand.praxisordner = ordner;
  // The practice record, when the code part asks for it; a record file that
  // cannot be used fills none of its fields and is named.
  Tpraxis praxis = parameter.praxis;
  Ttextfeld hinweise;
  const bool mitPraxis = Enthaelt(parameter.kode, "+praxis") && PraxisLesen(ordner, schluessel, praxis, &hinweise);
  // The import; a failure with a stored folder does not stop the calculation.
  std::string aufbauwahl;
  try {
    for (const std::string& hinweis : PraxisdatenImportieren(db, ordner, schluessel, aufbauwahl, labor)) {
      if (std::find(hinweise.begin(), hinweise.end(), hinweis) == hinweise.end()) hinweise.push_back(hinweis);
    }
    parameter.praxishinweise = std::move(hinweise);
    // An "&" that names no lab (a blank or the end right after it): the
    // practice's own lists stand, and the result says so.
    if (labor.empty() && Enthaelt(parameter.kode, "&")) parameter.praxishinweise.push_back(std::string(kLaborOhneName));
  } catch (const SqliteFehler&) {
    throw;
  } catch (const PraxisdatenUnbrauchbar&) {
    throw;
  } catch (const std::exception&) {
    if (!ausSpeicher) throw;
  }
  if (mitPraxis) {
    parameter.praxis = praxis;
    parameter.praxis.mitinhalt = true;
  }
  // No profile words: the practice's profiles.
  if (IstLeer(parameter.profil)) parameter.profil = ProfildatenLesen();
  // The practice's build-up choice where a treated tooth has none.
  Tplan therapieReihe;
  Tplan befundReihe;
  ZahnreiheFuerErgebnis(therapie, therapieReihe);
  ZahnreiheFuerErgebnis(befund, befundReihe);
  AufbauwahlEintragen(aufbauwahl, therapieReihe, befundReihe, parameter.aufbau);
}

}  // namespace

void PraxisdatenEinbringen(std::string_view therapie, std::string_view befund, tnutzerparams& parameter) {
  TPraxisdatenzustand& zustand = Motorzustand().praxisdaten;
  // The database, opened on first use and kept open.
  // Without the database, the configured folder (when it holds practice
  // data) still gives the region.
  if (zustand.zada < 0 && !ZadaOeffnen(zustand.zada)) {
    const std::string konfiguriert = KonfigurierterPraxisordner("");
    OhnePraxisdaten(parameter, !konfiguriert.empty() && PraxisordnerMitDaten(konfiguriert) ? konfiguriert : "");
    return;
  }
  // A database that fails on the way (locked past the wait, broken, full)
  // leaves no half-imported data behind.
  std::string ordner;
  try {
    PraxisdatenAusDerDatenbank(zustand.zada, therapie, befund, parameter, ordner);
  } catch (const SqliteFehler&) {
    OhnePraxisdaten(parameter, ordner);
  } catch (const PraxisdatenUnbrauchbar& fehler) {
    OhnePraxisdaten(parameter, ordner);
    parameter.praxishinweise.insert(parameter.praxishinweise.begin() + 1, fehler.Hinweis());
  }
}

void ZeRechnen(std::string_view anfrage, const Eingabeteile& teile, std::string_view aufrufer, ZeErgebnis& ergebnis) {
  ergebnis = ZeErgebnis{};
  // One point-value lookup and one look for each marker file serve the
  // whole request.
  const TJeAnfrage jeAnfrage;

  // The therapy the calculation takes; the findings go on as parsed.
  const std::string therapie = TherapieVorbereiten(teile);

  tnutzerparams parameter = NutzerparamsFuellen(anfrage, teile, aufrufer);

  // A code that no code set knows, as typed, or one that found no tooth
  // before the end of its jaw: the answer says which one and where, and
  // nothing is calculated.
  std::string meldung;
  std::string markierung;
  if (KuerzelfehlerMelden(teile.befund, teile.therapie, teile.reparatur, teile.ueberlauf, meldung, markierung)) {
    Rechenergebnis abgewiesen;
    EingabeAbweisen(teile.befund, therapie, parameter, meldung, markierung, abgewiesen);
    ergebnis.antwort = TextPacken(abgewiesen.dokument);
    return;
  }

  // The practice software's data: costs, profiles, build-up choice, record.
  PraxisdatenEinbringen(therapie, teile.befund, parameter);

  Rechenergebnis rechnung;
  Rechnen(teile.befund, therapie, parameter, rechnung);
  ergebnis.hinweiseOk = std::move(rechnung.hinweiseOk);
  ergebnis.hinweiseUk = std::move(rechnung.hinweiseUk);
  ergebnis.regelplan = std::move(rechnung.regelplan);

  // A refused case passes its message up unpacked.
  if (!IstLeer(rechnung.fehler)) {
    ergebnis.fehler = std::move(rechnung.fehler);
    return;
  }
  ergebnis.antwort = TextPacken(rechnung.dokument);
}

std::string ZeAntworten(std::string_view anfrage) {
  Eingabeteile teile;
  if (!EingabeZerlegen(anfrage, false, teile)) return "-";
  ZeErgebnis ergebnis;
  ZeRechnen(anfrage, teile, "DLL", ergebnis);
  if (IstLeer(ergebnis.fehler)) return std::move(ergebnis.antwort);
  return "-" + ergebnis.fehler;
}
