#include "app/kupplung.h"

#include <dlfcn.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "app/erfassung.h"
#include "engine/driver/rulomat.h"
#include "engine/foundation/eingabe.h"
#include "engine/foundation/packen.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/hostordner.h"
#include "platform/kollation.h"
#include "platform/olestring.h"

using plattform::GleichOhneFall;

namespace {

struct Bindung {
  void* griff = nullptr;
  bool gebunden = false;
  ZeFunktion ze = nullptr;
  int ladeversuche = 0;
};

Bindung& B() {
  static Bindung b;
  return b;
}

// --- Reading the document -----------------------------------------------------

template <class Satz>
using Spalten = std::initializer_list<std::pair<std::string_view, std::string Satz::*>>;

// One row from the element grid: later rows of the same name win.
template <class Satz>
void ZeileFuellen(const Tgitter& gitter, Satz& satz, Spalten<Satz> spalten) {
  for (std::int32_t zeile = 0; zeile < gitter.rowcount(); ++zeile) {
    const std::string& name = Zelle(gitter, 0, zeile);
    for (const auto& [spalte, feld] : spalten)
      if (GleichOhneFall(name, spalte)) satz.*feld = Zelle(gitter, 1, zeile);
  }
}

template <class Satz>
void ListeLesen(const JsonWert& wert, std::vector<Satz>& liste, Tgitter& gitter, Spalten<Satz> spalten) {
  liste.clear();
  if (wert.art != JsonWert::Art::feld) return;
  for (const JsonWert& element : wert.werte) {
    ElementZuGitter(element, gitter);
    liste.emplace_back();
    ZeileFuellen(gitter, liste.back(), spalten);
  }
}

bool ListenFeld(std::string_view name, const JsonWert& wert, Tmotor& m, Tgitter& g) {
  const Spalten<tBEMx> bema = {{"zahn", &tBEMx::zahn}, {"anzahl", &tBEMx::anzahl}, {"nummer", &tBEMx::nummer},
                               {"punkte", &tBEMx::punkte}, {"text", &tBEMx::text}};
  const Spalten<tGOS> goz = {{"zahn", &tGOS::zahn},       {"anzahl", &tGOS::anzahl}, {"kuerzel", &tGOS::kuerzel},
                             {"nummer", &tGOS::nummer},   {"text", &tGOS::text},     {"e-satz", &tGOS::esatz},
                             {"r-faktor", &tGOS::rfaktor}};
  const Spalten<tBELS> bel = {
      {"zahn", &tBELS::zahn}, {"anzahl", &tBELS::anzahl}, {"nummer", &tBELS::nummer}, {"text", &tBELS::text}};
  const Spalten<tLABS> lab = {{"zahn", &tLABS::zahn},
                              {"anzahl", &tLABS::anzahl},
                              {"kuerzel", &tLABS::kuerzel},
                              {"nummer", &tLABS::nummer},
                              {"text", &tLABS::text}};

  struct Bema {
    std::string_view name;
    tBEMAx Tmotor::*liste;
  };
  for (const Bema& b : {Bema{"BEMA-Pflicht", &Tmotor::BEMA_Pflicht}, Bema{"BEMA-Wahl", &Tmotor::BEMA_Wahl},
                        Bema{"BEMA-Nachtrag", &Tmotor::BEMA_Nach}, Bema{"BEMA-Begleit", &Tmotor::BEMA_Begleit},
                        Bema{"BEMA-MKV", &Tmotor::BEMA_MKV}}) {
    if (GleichOhneFall(name, b.name)) {
      ListeLesen(wert, m.*b.liste, g, bema);
      return true;
    }
  }
  struct Goz {
    std::string_view name;
    tGOZ Tmotor::*liste;
  };
  for (const Goz& z : {Goz{"GOZ-ZE", &Tmotor::GOZ_ZE}, Goz{"GOZ-KC", &Tmotor::GOZ_KC}, Goz{"GOZ-GA", &Tmotor::GOZ_GA},
                       Goz{"GOZ-MKV", &Tmotor::GOZ_MKV}}) {
    if (GleichOhneFall(name, z.name)) {
      ListeLesen(wert, m.*z.liste, g, goz);
      return true;
    }
  }
  struct Bel {
    std::string_view name;
    tBEL Tmotor::*liste;
  };
  for (const Bel& b : {Bel{"BEL", &Tmotor::BEL}, Bel{"PEL", &Tmotor::PEL}, Bel{"BEB", &Tmotor::BEB},
                       Bel{"PEB", &Tmotor::PEB}}) {
    if (GleichOhneFall(name, b.name)) {
      ListeLesen(wert, m.*b.liste, g, bel);
      return true;
    }
  }
  if (GleichOhneFall(name, "LAB")) ListeLesen(wert, m.LAB, g, lab);
  else if (GleichOhneFall(name, "MET")) ListeLesen(wert, m.MET, g, lab);
  else if (GleichOhneFall(name, "Festzuschuesse"))
    ListeLesen<tFEZ>(wert, m.FEZ, g,
                     {{"zahn", &tFEZ::zahn}, {"anzahl", &tFEZ::anzahl}, {"nummer", &tFEZ::nummer},
                      {"satz", &tFEZ::satz}, {"blabla", &tFEZ::blabla}});
  else if (GleichOhneFall(name, "Reparaturen"))
    ListeLesen<tREPs>(wert, m.REP, g, {{"kode", &tREPs::schluessel}, {"text", &tREPs::beschreibung}});
  else if (GleichOhneFall(name, "MAT"))
    ListeLesen<tMATS>(wert, m.MAT, g,
                      {{"zahn", &tMATS::zahn}, {"anzahl", &tMATS::anzahl}, {"kuerzel", &tMATS::kuerzel},
                       {"text", &tMATS::text}});
  else if (GleichOhneFall(name, "POS"))
    ListeLesen<tPOSI>(wert, m.POS_XL, g,
                      {{"zahn", &tPOSI::zahn}, {"anzahl", &tPOSI::anzahl}, {"kuerzel", &tPOSI::kuerzel},
                       {"faktor", &tPOSI::faktor}, {"pfg", &tPOSI::pfg}, {"sitzung", &tPOSI::sitzung},
                       {"reihe", &tPOSI::reihe}});
  else if (GleichOhneFall(name, "ZADA"))
    ListeLesen<tZA>(wert, m.ZADA, g,
                    {{"zahn", &tZA::zahn}, {"anzahl", &tZA::anzahl}, {"kuerzel", &tZA::kuerzel},
                     {"faktor", &tZA::faktor}, {"pfg", &tZA::pfg}, {"sitzung", &tZA::sitzung},
                     {"reihe", &tZA::reihe}, {"gebnr", &tZA::gebnr}, {"textus", &tZA::textus},
                     {"satz", &tZA::satz}, {"euro", &tZA::euro}, {"schwelle", &tZA::schwelle},
                     {"gruppe", &tZA::gruppe}});
  else if (GleichOhneFall(name, "ALT-OK") || GleichOhneFall(name, "ALT-UK"))
    ListeLesen<tALTI>(wert, GleichOhneFall(name, "ALT-OK") ? m.ALT_OK : m.ALT_UK, g,
                      {{"name", &tALTI::name}, {"beschriftung", &tALTI::beschriftung},
                       {"therapie16", &tALTI::therapie16}});
  else return false;
  return true;
}

bool TextFeld(std::string_view name, const JsonWert& wert, Tmotor& m) {
  static constexpr std::pair<std::string_view, std::string Tmotor::*> kTexte[] = {
      {"Version", &Tmotor::version},
      {"Versionsdatum", &Tmotor::versionsdatum},
      {"ID", &Tmotor::id},
      {"Eingabe", &Tmotor::eingabe},
      {"Parameter", &Tmotor::parameter},
      {"Markierung", &Tmotor::markierung},
      {"Therapiekorrektur", &Tmotor::therapiekorrektur},
      {"Elongationen", &Tmotor::elongationen},
      {"Befund", &Tmotor::befund},
      {"Therapieplan", &Tmotor::therapieplan},
      {"Labor", &Tmotor::labor},
      {"Aufbau", &Tmotor::aufbau},
      {"Regelplan", &Tmotor::regelplan},
      {"Zeigeplan", &Tmotor::zeigeplan},
      {"Gesamtplan", &Tmotor::gesamtplan},
      {"ArtdesZE", &Tmotor::artdesze},
      {"TPkuerzel", &Tmotor::TPkuerzel},
      {"OK-Bild", &Tmotor::okbild},
      {"UK-Bild", &Tmotor::ukbild},
      {"Meldung", &Tmotor::meldung},
      {"KOM-OK", &Tmotor::kom_ok},
      {"KOM-UK", &Tmotor::kom_uk},
      {"BEM-OK", &Tmotor::bem_ok},
      {"BEM-UK", &Tmotor::bem_uk},
      {"VERBAL", &Tmotor::verbal},
      {"PATAUF", &Tmotor::aufklaerung},
  };
  static constexpr std::pair<std::string_view, bool Tmotor::*> kFlaggen[] = {
      {"PrivatHKP", &Tmotor::privathkp},
      {"NEM", &Tmotor::nem},
      {"SPAR", &Tmotor::spar},
      {"REDUZ", &Tmotor::reduz},
      {"OKDECKMOEGLICH", &Tmotor::okdeckmoeglich},
      {"UKDECKMOEGLICH", &Tmotor::ukdeckmoeglich},
      {"OKATROMOEGLICH", &Tmotor::okatromoeglich},
      {"UKATROMOEGLICH", &Tmotor::ukatromoeglich},
      {"OKDECK", &Tmotor::okdeck},
      {"UKDECK", &Tmotor::ukdeck},
      {"OKATRO", &Tmotor::okatro},
      {"UKATRO", &Tmotor::ukatro},
      {"OKPENG", &Tmotor::peng_ok},
      {"UKPENG", &Tmotor::peng_uk},
  };
  for (const auto& [schluessel, feld] : kTexte) {
    if (GleichOhneFall(name, schluessel)) {
      m.*feld = JsonAlsText(wert);
      return true;
    }
  }
  for (const auto& [schluessel, feld] : kFlaggen) {
    if (GleichOhneFall(name, schluessel)) {
      m.*feld = GleichOhneFall(JsonAlsText(wert), "W");
      return true;
    }
  }
  // The practice record travels as Base64 of its byte form; an empty or
  // unreadable value leaves it as it was.
  if (GleichOhneFall(name, "PRAXIS")) {
    const std::string kodiert = JsonAlsText(wert);
    if (!kodiert.empty()) Base64ZuDatensatz(kodiert, m.PRAXIS);
    return true;
  }
  return false;
}

std::string HtmlSicher(std::string_view text) {
  std::string aus;
  for (char c : text) {
    if (c == '<') aus += "&lt;";
    else if (c == '>') aus += "&gt;";
    else if (c == '&') aus += "&amp;";
    else aus += c;
  }
  return aus;
}

}  // namespace

bool LadeMotor() {
  Bindung& b = B();
  if (b.gebunden) return true;

  // Only the file in the program's folder, by its absolute path.
  ++b.ladeversuche;
  const std::string pfad = plattform::HostOrdner() + std::string(kMotorDatei);
  void* griff = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (griff == nullptr) {
    MotorFreigeben();
    return false;
  }

  b.gebunden = true;
  b.griff = griff;
  b.ze = reinterpret_cast<ZeFunktion>(dlsym(griff, "ZE"));
  if (b.ze == nullptr) {
    MotorFreigeben();
    return false;
  }
  return true;
}

void MotorFreigeben() {
  Bindung& b = B();
  if (!b.gebunden) return;
  if (b.griff != nullptr) dlclose(b.griff);
  b.griff = nullptr;
  b.ze = nullptr;
  b.gebunden = false;
}

bool MotorGebunden() { return B().gebunden; }

int MotorLadeversuche() { return B().ladeversuche; }

void MotorRufen(std::string_view anfrage, std::string& antwort) {
  if (!B().gebunden && !LadeMotor()) {
    antwort = "--";
    return;
  }
  plattform::OleString ein = plattform::OleStringAusAnsi(anfrage);
  plattform::OleString aus = nullptr;
  B().ze(ein, &aus);
  // The library allocated the answer; its length travels with it.
  antwort = plattform::OleStringZuAnsi(aus);
  plattform::OleStringFreigeben(aus);
  plattform::OleStringFreigeben(ein);
}

bool MotorRechnen(std::string_view anfrage, Tmotor& ergebnis, std::string& meldung) {
  meldung.clear();
  try {
    std::string antwort;
    MotorRufen(anfrage, antwort);
    // An error answer carries its message after the "-".
    if (antwort.starts_with("-")) {
      meldung = antwort.substr(1);
      return false;
    }
    if (IstLeer(antwort)) return false;
    MotorAntwortLesen(antwort, ergebnis);
    return true;
  } catch (const std::exception& e) {
    meldung = HtmlSicher(e.what());
  } catch (...) {
    meldung = "Unbekannter Fehler bei der Berechnung.";
  }
  return false;
}

bool AntwortEntpacken(std::string_view antwort, std::string& json) {
  if (antwort.starts_with("{\"")) {
    json = std::string(antwort);
    return true;
  }
  return TextEntpacken(antwort, json);
}

void ElementZuGitter(const JsonWert& element, Tgitter& gitter) {
  gitter.Size(2, 0);
  if (element.art != JsonWert::Art::objekt) return;
  for (std::size_t i = 0; i < element.namen.size(); ++i) {
    gitter.AddRow();
    const std::int32_t zeile = gitter.rowcount() - 1;
    Zelle(gitter, 0, zeile) = element.namen[i];
    Zelle(gitter, 1, zeile) = JsonAlsText(element.werte[i]);
  }
}

void MotorAntwortLesen(std::string_view antwort, Tmotor& ergebnis) {
  if (IstLeer(antwort)) return;

  // Unpack and parse completely before anything is written.
  std::string json;
  if (!AntwortEntpacken(antwort, json))
    throw std::runtime_error("Die Antwort der Rechenbibliothek ist besch\xE4" "digt (kein g\xFCltiger zlib-Strom).");
  JsonWert dokument;
  std::string fehler;
  if (!JsonLesen(json, dokument, fehler))
    throw std::runtime_error("Die Antwort der Rechenbibliothek ist besch\xE4" "digt (" + fehler + ").");
  if (dokument.art != JsonWert::Art::objekt)
    throw std::runtime_error("Die Antwort der Rechenbibliothek ist kein Ergebnisdokument.");

  // The fields in document order: a name met twice is read twice.
  Tgitter gitter;
  for (std::size_t i = 0; i < dokument.namen.size(); ++i) {
    const std::string& name = dokument.namen[i];
    if (!TextFeld(name, dokument.werte[i], ergebnis)) ListenFeld(name, dokument.werte[i], ergebnis, gitter);
  }
}

bool EingabeZerlegenKurz(std::string_view zeile, std::string& befunde, std::string& therapien) {
  Eingabeteile teile;
  const bool ok = EingabeZerlegen(zeile, false, teile);
  befunde = teile.befund;
  therapien = teile.therapie;
  return ok;
}

std::vector<std::string> EingabeOptionsworte(std::string_view zeile) {
  Eingabeteile teile;
  if (!EingabeZerlegen(zeile, false, teile)) return {};
  std::vector<std::string> worte;
  for (std::string& wort : TextTeilenAn(teile.optionen, '\n')) {
    wort = Getrimmt(wort);
    if (!wort.empty()) worte.push_back(std::move(wort));
  }
  return worte;
}

bool EingabeMitReparatur(std::string_view zeile) {
  Eingabeteile teile;
  return EingabeZerlegen(zeile, false, teile) && !ZahnreiheTextIstLeer(teile.reparatur);
}

bool EingabeMitUebergangenemWort(std::string_view zeile) {
  Eingabeteile teile;
  if (!EingabeZerlegen(zeile, false, teile)) return false;
  return std::any_of(teile.ueberlauf.begin(), teile.ueberlauf.end(), [](const Ueberlauf& u) {
    if (u.art != Ueberlaufart::verdeckt) return true;
    // A replaced code the chart knows is a code typed anew; a replaced wish
    // is no code of the chart.
    if (u.liste == Eingabeliste::befund) return !BefundImSchema(u.wort);
    if (u.liste == Eingabeliste::therapie) return !TherapieImSchema(u.wort);
    return false;
  });
}
