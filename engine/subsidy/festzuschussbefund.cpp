// The determination runs the per-jaw decision twice: the first run settles
// the kind of prosthesis of each jaw from the new standard-care line, the
// second decides again with those kinds known. The bridge-anchor digits are
// not reset between the runs, so a tooth that anchors one bridge carries "2"
// afterwards; the readers of the digits count on that.
#include "engine/subsidy/festzuschussbefund.h"

#include <algorithm>
#include <utility>

#include "engine/foundation/konstanten.h"
#include "engine/subsidy/befundkette.h"
#include "engine/subsidy/ersatzart.h"
#include "engine/subsidy/kieferentscheidung.h"
#include "engine/subsidy/kiefermerkmale.h"
#include "engine/subsidy/kieferuebergreifend.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/versorgungskette.h"
#include "engine/subsidy/zahnlisten.h"

namespace {

// The 16 characters of one jaw in jaw-position order from a 32-character
// chain in chart order; missing characters read "~".
std::string Kieferkette(std::string_view kette, bool oberkiefer) {
  std::string jaw(16, '~');
  for (int k = 1; k <= 16; ++k) {
    const std::size_t stelle = static_cast<std::size_t>(PositionSpiegeln(oberkiefer, Kieferposition(k)).nr);
    if (stelle <= kette.size()) jaw[static_cast<std::size_t>(k - 1)] = kette[stelle - 1];
  }
  return jaw;
}

bool EnthaeltEines(std::string_view text, std::string_view zeichen) {
  return text.find_first_of(zeichen) != std::string_view::npos;
}

// The kind of prosthesis of a jaw after the first run, from the findings and
// the first run's line, each split once for both jaws.
Ttherapieart ArtNachErstemLauf(const Zahnreihenposten& befunde, std::string_view kette,
                               const Zahnreihenposten& zeile, bool oberkiefer, int anzahl,
                               Ttherapieart vomAufrufer) {
  if (anzahl == 0) return ErsatzartAusBefund(befunde, oberkiefer);
  if (ErsatzartAusBefundUndTherapie(befunde, kette, zeile, oberkiefer) == taSchlappen && vomAufrufer != taFestKombi)
    return taSchlappen;
  if (vomAufrufer == taUnbekannt) return ErsatzartAusTherapie(zeile, befunde, oberkiefer);
  return vomAufrufer;
}

// The working record of a determination: everything empty but the choices
// of the caller.
Trili3 Arbeitskopie(const Trili3& rili) {
  Trili3 w;
  w.therapie_ok = taUnbekannt;
  w.therapie_uk = taUnbekannt;
  w.Status_ok = w.Status_uk = r3Erfuellt;
  w.Ersatz_ok_neu = rili.Ersatz_ok_neu;
  w.Ersatz_uk_neu = rili.Ersatz_uk_neu;
  w.kreuzIMP_ok = rili.kreuzIMP_ok;
  w.kreuzIMP_uk = rili.kreuzIMP_uk;
  w.kreuzINT_ok = rili.kreuzINT_ok;
  w.kreuzINT_uk = rili.kreuzINT_uk;
  w.interimsersatz = rili.interimsersatz;
  w.kreuzFK_ok = rili.therapie_ok == taFestKombi;
  w.kreuzFK_uk = rili.therapie_uk == taFestKombi;
  w.implantate = std::string(32, ' ');
  return w;
}

// What of the working record reaches the caller's record.
void ErgebnisUebernehmen(const Trili3& w, Trili3& rili) {
  rili.oxymoron = w.oxymoron.empty() ? std::string(32, ' ') : w.oxymoron;
  rili.nb = w.nb.empty() ? std::string(32, ' ') : w.nb;
  rili.brueckenanker = w.brueckenanker;
  rili.schneidezahnbruecke = w.schneidezahnbruecke;
  rili.nix_wkappe_ok = w.nix_wkappe_ok;
  rili.nix_wkappe_uk = w.nix_wkappe_uk;
}

}  // namespace

TFestzuschussEingabe FestzuschussEingabeLesen(std::string_view befunde, std::string_view therapie) {
  TFestzuschussEingabe eingabe;
  eingabe.befunde = befunde;
  eingabe.befundeGelesen = ZahnreiheTeilen(befunde, eingabe.befundreihe);
  eingabe.ohneS = ZahnreiheOhneS(therapie);
  ZahnreiheTeilen(eingabe.ohneS, eingabe.ohneSReihe);
  // The S-free items of a therapy without quotes are free of S codes
  // already (ZahnreiheOhneSErneut): they are the items just split; only a
  // therapy with quotes is read again.
  if (therapie.find('"') == std::string_view::npos) {
    eingabe.therapieOhneS = eingabe.ohneSReihe;
  } else {
    eingabe.therapieOhneS = TherapieOhneSGeteilt(eingabe.ohneS);
  }
  eingabe.merkmale = KieferBefundMerkmale(eingabe.befundreihe, eingabe.therapieOhneS);
  return eingabe;
}

TFestzuschussEingabe FestzuschussEingabeLesen(std::string_view befunde, std::string_view therapie,
                                              const Trili3& rili) {
  TFestzuschussEingabe eingabe = FestzuschussEingabeLesen(befunde, therapie);
  // `ohneSReihe` holds exactly what splitting `ohneS` gives: 32 items, or
  // none when it has fewer.
  eingabe.aenderung = BefundaenderungAufnehmen(befunde, eingabe.ohneS, eingabe.ohneSReihe, rili);
  return eingabe;
}

TFestzuschussbefund FestzuschussBefundErmitteln(std::string_view befunde, std::string_view therapie,
                                                std::string_view regelversorgung, Tg_ba& gba, Trili3& rili) {
  return FestzuschussBefundErmitteln(FestzuschussEingabeLesen(befunde, therapie), regelversorgung, gba, rili);
}

TFestzuschussbefund FestzuschussBefundErmitteln(const TFestzuschussEingabe& eingabe, std::string_view regelversorgung,
                                                Tg_ba& gba, Trili3& rili) {
  const TFestzuschussVorlauf vorlauf = FestzuschussVorlaufBilden(eingabe, gba, rili);
  return FestzuschussBefundErmitteln(eingabe, vorlauf, regelversorgung, gba, rili);
}

TFestzuschussVorlauf FestzuschussVorlaufBilden(const TFestzuschussEingabe& eingabe, Tg_ba& gba, const Trili3& rili) {
  TFestzuschussVorlauf vorlauf;

  // The working copy: everything empty, the choices of the caller copied.
  Trili3& w = vorlauf.w;
  w = Arbeitskopie(rili);

  // The findings and the therapy without S codes of this call, as read once.
  if (eingabe.befundeGelesen) gba.eingabebefund = eingabe.befundreihe;
  gba.letztetherapie = eingabe.ohneSReihe;

  // The effective findings after the finding change, recorded or run here,
  // and the chain table of the finding list.
  std::string gelaufen;
  const std::string* wirksam = &gelaufen;
  if (eingabe.aenderung && BefundaenderungPasst(*eingabe.aenderung, eingabe.befunde, eingabe.ohneS, w)) {
    wirksam = &BefundaenderungEinspielen(*eingabe.aenderung, gba, w, vorlauf.vor.ok, vorlauf.vor.uk);
  } else {
    BefundaenderungErmitteln(eingabe.befunde, eingabe.ohneSReihe, gba, w, gelaufen, vorlauf.vor.ok, vorlauf.vor.uk);
  }
  vorlauf.tabelle = BefundkettentabelleLesen(*wirksam, w);
  BefundkettentabelleEinspielen(vorlauf.tabelle, w);
  return vorlauf;
}

TFestzuschussbefund FestzuschussBefundErmitteln(const TFestzuschussEingabe& eingabe,
                                                const TFestzuschussVorlauf& vorlauf, std::string_view regelversorgung,
                                                Tg_ba& gba, Trili3& rili) {
  const std::string_view befunde = eingabe.befunde;
  const std::string& ohneS = eingabe.ohneS;
  const JeKiefer<Hinweisliste>& vor = vorlauf.vor;
  const Befundliste& befundliste = vorlauf.tabelle.befundliste;
  Trili3 w = vorlauf.w;

  // The chain refined for the standard care given.
  std::string kette = vorlauf.tabelle.kette;
  std::string ausgangskette;
  if (vorlauf.tabelle.voll) BefundketteVerfeinern(ohneS, regelversorgung, kette, ausgangskette, befundliste);

  // The kind of prosthesis of each jaw: the caller's, or from the chain.
  const Zahnreihenposten befundposten(befunde);
  w.therapie_ok =
      rili.therapie_ok == taUnbekannt ? ErsatzartAusBefundkette(befundposten, kette, true) : rili.therapie_ok;
  w.therapie_uk =
      rili.therapie_uk == taUnbekannt ? ErsatzartAusBefundkette(befundposten, kette, false) : rili.therapie_uk;

  // Repair and extension cases, prosthesis instead of bridges.
  const JeKiefer<TBefundMerkmale>& merkmale = eingabe.merkmale;
  w.reparatur_ok = merkmale.ok.reparatur;
  w.reparatur_uk = merkmale.uk.reparatur;
  w.erweiterung_ok = merkmale.ok.erweiterung;
  w.erweiterung_uk = merkmale.uk.erweiterung;
  // The standard care given to this call, read once: a line of fewer than
  // 32 items reads as blanks here and leaves the record's copy as it was.
  Tplan regelreihe;
  const bool regelGelesen = ZahnreiheTeilen(regelversorgung, regelreihe);
  const JeKiefer<TProtheseStattBruecke> prothese = ProtheseStattBrueckeJeKiefer(regelreihe, eingabe.therapieOhneS);
  w.tp_ersatz_ok = prothese.ok.prothese;
  w.tp_ersatz_uk = prothese.uk.prothese;
  if (regelGelesen) gba.letzteregelversorgung = std::move(regelreihe);

  // First run; the second reads the same chains and keeps their measures.
  JeKiefer<std::optional<TKiefermasse>> masse;
  Regelversorgungslauf lauf = RegelversorgungBeiderKiefer(kette, ausgangskette, ohneS, befundliste, w, gba, &masse);

  // The kind of prosthesis per jaw from the first run.
  {
    const Zahnreihenposten zeilenposten(lauf.zeile);
    w.therapie_ok = ArtNachErstemLauf(befundposten, kette, zeilenposten, true, lauf.anzahl.ok, rili.therapie_ok);
    w.therapie_uk = ArtNachErstemLauf(befundposten, kette, zeilenposten, false, lauf.anzahl.uk, rili.therapie_uk);
  }
  w.nix_wkappe_ok = false;
  w.nix_wkappe_uk = false;

  // Second run with the kinds known.
  if (w.therapie_ok != taUnbekannt || w.therapie_uk != taUnbekannt)
    lauf = RegelversorgungBeiderKiefer(kette, ausgangskette, ohneS, befundliste, w, gba, &masse);

  // The result line and its count; the hints of the finding chain join the
  // jaw's list; a jaw without standard care keeps no hint.
  TFestzuschussbefund ergebnis{std::move(lauf.zeile), std::move(lauf.hinweise), lauf.anzahl.ok + lauf.anzahl.uk};
  for (const bool oberkiefer : {true, false}) {
    for (const std::string& h : vor[oberkiefer]) ergebnis.hinweise[oberkiefer].Hinzufuegen(h);
    if (lauf.anzahl[oberkiefer] == 0) ergebnis.hinweise[oberkiefer].Leeren();
  }

  ErgebnisUebernehmen(w, rili);
  return ergebnis;
}

Regelversorgungslauf RegelversorgungBeiderKiefer(std::string_view befundkette, std::string_view ausgangskette,
                                                 std::string_view therapie, const Befundliste& befundliste,
                                                 Trili3& w, Tg_ba& gba,
                                                 JeKiefer<std::optional<TKiefermasse>>* masse) {
  Regelversorgungslauf lauf;

  // The chains of both jaws in jaw-position order.
  std::string ketteOk = Kieferkette(befundkette, true);
  std::string ketteUk = Kieferkette(befundkette, false);
  const std::string startOk = Kieferkette(ausgangskette, true);
  const std::string startUk = Kieferkette(ausgangskette, false);

  // The measures of each jaw's chain as handed over, read once for the runs
  // that share them.
  const auto gemessen = [&](bool oberkiefer, const std::string& kette) -> const TKiefermasse* {
    if (!masse || IstKetteOhneBefund(kette)) return nullptr;
    std::optional<TKiefermasse>& m = (*masse)[oberkiefer];
    if (!m) m = KiefermasseErmitteln(kette, oberkiefer, befundliste);
    return &*m;
  };

  // Each jaw's care, the upper jaw first.
  std::string co;
  std::string ho;
  std::string cu;
  std::string hu;
  KieferversorgungFestlegen(ketteOk, ketteUk, startOk, true, co, ho, w.oxymoron, lauf.hinweise.ok, w, befundliste,
                            therapie, gba, gemessen(true, ketteOk));
  KieferversorgungFestlegen(ketteUk, ketteOk, startUk, false, cu, hu, w.oxymoron, lauf.hinweise.uk, w, befundliste,
                            therapie, gba, gemessen(false, ketteUk));

  // Both jaws together.
  VerkuerzteZahnreiheAngleichen(co, cu, ho, hu, ketteOk, ketteUk, befundliste, w);
  GesundeEckzahnteleskopeStreichen(co, cu, ho, hu, ketteOk, ketteUk, befundliste);
  GesundeTeleskopeStreichen(co, cu, ho, hu, ketteOk, ketteUk, befundliste);
  ReparaturversorgungBereinigen(co, cu, ho, hu, ketteOk, ketteUk, befundliste, w);

  // The upper items in chart order 1..16.
  constexpr const char* kVerblendText = "aufgrund von lückenschluss verblendgrenze verschoben!";
  int verschoben = 0;
  const Verblendbereich bereichOk = VerblendbereichErmitteln(true, befundliste);
  for (int b = 1; b <= static_cast<int>(co.size()); ++b) {
    if (b > 1) lauf.zeile += ',';
    lauf.zeile += RegelversorgungseintragBilden(true, Kieferposition(b), co, ho, lauf.anzahl.ok, verschoben,
                                                befundliste, bereichOk);
  }
  if (verschoben > 0 && EnthaeltEines(co, "BKS")) HinweisAnfuegen(lauf.hinweise.ok, kVerblendText, "verblend");

  // The lower items in chart order 17..32 (jaw positions 16 down to 1).
  verschoben = 0;
  const Verblendbereich bereichUk = VerblendbereichErmitteln(false, befundliste);
  for (int i = static_cast<int>(cu.size()); i >= 1; --i) {
    lauf.zeile += ',';
    lauf.zeile += RegelversorgungseintragBilden(false, Kieferposition(i), cu, hu, lauf.anzahl.uk, verschoben,
                                                befundliste, bereichUk);
  }
  if (verschoben > 0 && EnthaeltEines(cu, "BKS")) HinweisAnfuegen(lauf.hinweise.uk, kVerblendText, "verblend");
  return lauf;
}

std::string RegelversorgungseintragBilden(bool oberkiefer, Kieferposition position, std::string_view versorgung,
                                          std::string_view halteelemente, int& anzahl, int& verblendzaehler,
                                          const Befundliste& befundliste, const Verblendbereich& verblendbereich) {
  const char c = ZeichenAn(versorgung, position.nr, '+');
  const char h = ZeichenAn(halteelemente, position.nr, '+');
  std::string eintrag = "+";
  if (c != '+') {
    // The care letter, with the veneer in the veneer region and a retention
    // element on a crown.
    eintrag = std::string(1, c);
    ++anzahl;
    if (c == 'P') eintrag = "PK";
    if (c == 'Z') eintrag = "K";
    if (verblendbereich.Enthaelt(position, verblendzaehler) &&
        (eintrag == "K" || eintrag == "B" || eintrag == "T" || eintrag == "S")) {
      const bool lueckenschluss = BefundIstEiner(befundliste, oberkiefer, position.nr, {")("});
      if (!lueckenschluss || eintrag == "K") eintrag += 'V';
    }
    if (h != '+' && (c == 'K' || c == 'Z')) eintrag += h;
  } else if (h != '+') {
    // A retention element alone.
    eintrag = std::string(1, h);
    ++anzahl;
  }
  return eintrag;
}
