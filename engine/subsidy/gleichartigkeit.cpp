// The per-jaw rules run in a fixed order over one jaw: a survey of telescopes,
// pontics, prosthesis teeth and "nb" marks; partial crowns beside bridges;
// crowns on wisdom teeth; hint keys of earlier steps that no longer apply are
// deleted; closed gaps from orthodontics; the anchor elements measured
// against the standard care; the reduced residual dentition; the kind of the
// combined prosthesis; then the remaining clean-ups and the hint keys from the
// collected tooth lists, in the order the user reads them.
#include "engine/subsidy/gleichartigkeit.h"

#include <algorithm>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/zahnlisten.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

// Tooth numbers of jaw positions, joined by blanks as they are collected.
class Zahnsammlung {
 public:
  explicit Zahnsammlung(bool oberkiefer) : oberkiefer_(oberkiefer) {}
  void Hinzufuegen(int k) {
    if (!text_.empty()) text_ += ' ';
    text_ += KieferPositionZuZahntext(oberkiefer_, Kieferposition(k));
  }
  bool Leer() const { return text_.empty(); }
  void Leeren() { text_.clear(); }
  // The normalised tooth list for a hint key.
  std::string Normiert() const { return ZahnlisteStellenNormieren(text_); }

 private:
  bool oberkiefer_;
  std::string text_;
};

// A class letter item is one of `buchstaben` when it is a non-empty text
// contained in them.
bool KlasseIn(std::string_view klasse, std::string_view buchstaben) {
  return !klasse.empty() && buchstaben.find(klasse) != std::string_view::npos;
}

bool IstLueckenschluss(std::string_view befund) { return befund == ")("; }

// The four lists of the case, each read once.
struct Fallreihen {
  const Tplan& befund;
  const Tplan& regelversorgung;
  const Tplan& therapieOhneS;
  const Tplan& klassen;
};

// The first line of the list that begins with `anfang`, -1 when none does.
int ErsteZeileMit(const Hinweisliste& hinweise, std::string_view anfang) {
  for (int i = 0; i < hinweise.Anzahl(); ++i)
    if (BeginntMitOhneFall(hinweise.Zeile(i), anfang)) return i;
  return -1;
}

// The neighbour of `k` in direction `schritt`, kept within 1..16, passing one
// closed gap by one more position.
int NachbarMitEinemLueckenschluss(const Tbefund& befund, int k, int schritt) {
  int n = std::clamp(k + schritt, 1, 16);
  if (IstLueckenschluss(befund[n])) n = std::clamp(n + schritt, 1, 16);
  return n;
}

// The step for one jaw of the case (upper jaw when `oberkiefer`).
void KieferBearbeiten(bool oberkiefer, const Fallreihen& reihen, std::string_view nb,
                      const Befundliste& befundliste, bool atrophieMoeglich, Hinweisliste& hinweise) {
  Tbefund marken;
  if (nb.size() == 32)
    for (int k = 1; k <= 16; ++k)
      marken[k] = std::string(1, nb[static_cast<std::size_t>(PositionSpiegeln(oberkiefer, Kieferposition(k)) - 1)]);
  const Tbefund kl = KieferreiheAus(reihen.klassen, oberkiefer);
  const Tbefund gegenTherapie = KieferreiheAus(reihen.therapieOhneS, !oberkiefer);
  GleichartigkeitJeKiefer(oberkiefer, KieferreiheAus(reihen.befund, oberkiefer),
                          KieferreiheAus(reihen.regelversorgung, oberkiefer),
                          KieferreiheAus(reihen.therapieOhneS, oberkiefer), gegenTherapie, kl, marken, befundliste,
                          atrophieMoeglich, hinweise);

  // A jaw whose guideline case needs the opposite jaw: that jaw is empty.
  if (hinweise.Enthaelt("rili3-")) {
    const Tbefund gegenBefund = KieferreiheAus(reihen.befund, !oberkiefer);
    bool gegenLeer = true;
    for (int k = 1; k <= 16; ++k)
      if (!IstLeerstelle(gegenTherapie[k]) || GleichOhneFall(gegenBefund[k], "e")) gegenLeer = false;
    if (gegenLeer) HinweisAnfuegen(hinweise, "gegenkiefer leer", "rili3!");
  }

  // A same-kind letter set by hand.
  for (int k = 1; k <= 16; ++k)
    if (kl[k] == "G") {
      HinweisAnfuegen(hinweise, "gleichartig per ordre de mufti", "gleichodm");
      break;
    }
}

}  // namespace

std::string NachbarRechtsHolen(const Tbefund& eintraege, const Tbefund& befund, Kieferposition position) {
  if (position < 1 || position > 16) return {};
  for (int q = position - 1; q >= 1; --q)
    if (!IstLueckenschluss(befund[q])) return eintraege[q];
  return {};
}

std::string NachbarLinksHolen(const Tbefund& eintraege, const Tbefund& befund, Kieferposition position) {
  if (position < 1 || position > 16) return {};
  for (int q = position + 1; q <= 16; ++q)
    if (!IstLueckenschluss(befund[q])) return eintraege[q];
  return {};
}

bool IstBrueckengliedAnTeleskop(const Tbefund& therapie, Kieferposition position) {
  if (position < 1 || position > 16 || !BeginntMitOhneFall(therapie[position], "B")) return false;
  int q = position;
  while (q < 16 && BeginntMitOhneFall(therapie[q], "B")) ++q;
  if (EnthaeltOhneFall(therapie[q], "T")) return true;
  q = position;
  while (q > 1 && BeginntMitOhneFall(therapie[q], "B")) --q;
  return EnthaeltOhneFall(therapie[q], "T");
}

bool IstKroneNebenBruecke(const Tbefund& befund, const Tbefund& eintraege, Kieferposition position) {
  if (position < 1 || position > 16 || !EnthaeltOhneFall(eintraege[position], "K")) return false;
  return BeginntMitOhneFall(eintraege[NachbarMitEinemLueckenschluss(befund, position, -1)], "B") ||
         BeginntMitOhneFall(eintraege[NachbarMitEinemLueckenschluss(befund, position, +1)], "B");
}

bool GeschiebeNebenErsatz(const Tbefund& befund, const Tbefund& therapie, Kieferposition position) {
  if (position < 1 || position > 16 || !EnthaeltOhneFall(therapie[position], "O")) return false;
  return BeginntMitOhneFall(therapie[NachbarMitEinemLueckenschluss(befund, position, -1)], "E") ||
         BeginntMitOhneFall(therapie[NachbarMitEinemLueckenschluss(befund, position, +1)], "E");
}

bool TeleskopbrueckeErkennen(const Tbefund& therapie, const Tbefund& klassen, int& anzahlA, int& anzahlG) {
  anzahlA = 0;
  anzahlG = 0;
  bool mitT = false, mitE = false;
  for (int k = 1; k <= 16; ++k) {
    if (EnthaeltOhneFall(therapie[k], "T")) mitT = true;
    if (BeginntMitOhneFall(therapie[k], "E")) mitE = true;
    if (!BeginntMitOhneFall(therapie[k], "B") || !IstBrueckengliedAnTeleskop(therapie, Kieferposition(k))) continue;
    if (KlasseIn(klassen[k], "aA"))
      ++anzahlA;
    else if (KlasseIn(klassen[k], "gG"))
      ++anzahlG;
  }
  return mitT && anzahlA + anzahlG >= 1 && !mitE;
}

void GleichartigkeitJeKiefer(bool oberkiefer, const Tbefund& befund, const Tbefund& regelversorgung,
                             const Tbefund& therapie, const Tbefund& gegenTherapie, const Tbefund& klassen,
                             const Tbefund& nb, const Befundliste& befundliste, bool atrophieMoeglich,
                             Hinweisliste& hinweise) {
  const Tbefund& BEF = befund;
  const Tbefund& RV = regelversorgung;
  const Tbefund& THE = therapie;
  const Tbefund& K = klassen;

  // Survey: telescopes of a different-kind or same-kind construction (BEL
  // 508), pontics beside a telescope, prosthesis teeth outside a
  // different-kind construction, "nb" marks, different-kind telescopes and
  // pontics.
  Zahnsammlung liste508(oberkiefer), gliedliste(oberkiefer), nbliste(oberkiefer);
  int ersatzNichtA = 0, teleskopeA = 0, glieder = 0;
  for (int k = 1; k <= 16; ++k) {
    const Kieferposition kp(k);
    if (EnthaeltOhneFall(THE[k], "T") && KlasseIn(K[k], "agGA")) liste508.Hinzufuegen(k);
    if (BeginntMitOhneFall(THE[k], "B") && KlasseIn(K[k], "agGA") &&
        (EnthaeltOhneFall(NachbarRechtsHolen(THE, BEF, kp), "T") ||
         EnthaeltOhneFall(NachbarLinksHolen(THE, BEF, kp), "T")))
      gliedliste.Hinzufuegen(k);
    if (BeginntMitOhneFall(THE[k], "E") && !KlasseIn(K[k], "aA")) ++ersatzNichtA;
    if (!IstLeerstelle(nb[k])) nbliste.Hinzufuegen(k);
    if (EnthaeltOhneFall(THE[k], "T") && KlasseIn(K[k], "aA")) ++teleskopeA;
    if (BeginntMitOhneFall(THE[k], "B")) ++glieder;
  }

  // Partial crowns in the veneer region beside a bridge get no veneer.
  bool teilkroneNebenBruecke = false;
  for (int k = 1; k <= 16; ++k) {
    const Kieferposition kp(k);
    int uebersprungen = 0;
    if (GleichOhneFall(THE[k], "PK") && IstImVerblendbereich(oberkiefer, kp, befundliste, uebersprungen) &&
        (EnthaeltOhneFall(NachbarRechtsHolen(THE, BEF, kp), "B") ||
         EnthaeltOhneFall(NachbarLinksHolen(THE, BEF, kp), "B")))
      teilkroneNebenBruecke = true;
  }

  // Crowns on wisdom teeth: a bridge anchor when a pontic follows, else a
  // single crown.
  Zahnsammlung anker8(oberkiefer), krone8(oberkiefer);
  for (const auto& [weisheitszahn, nachbar] : {std::pair{1, 2}, std::pair{16, 15}}) {
    if (!BeginntMitOhneFall(THE[weisheitszahn], "K")) continue;
    if (BeginntMitOhneFall(THE[nachbar], "B"))
      anker8.Hinzufuegen(weisheitszahn);
    else
      krone8.Hinzufuegen(weisheitszahn);
  }

  // "lunde" applies only to different-kind prosthesis teeth planned on a
  // closed gap.
  if (const int zeile = ErsteZeileMit(hinweise, "lunde|"); zeile >= 0) {
    bool mitE = false, eAufLueckenschluss = false, alleEA = true;
    for (int k = 1; k <= 16; ++k) {
      if (!BeginntMitOhneFall(THE[k], "E")) continue;
      mitE = true;
      if (IstLueckenschluss(BEF[k])) eAufLueckenschluss = true;
      if (!KlasseIn(K[k], "aA")) alleEA = false;
    }
    if (!mitE || !eAufLueckenschluss || alleEA) hinweise.Loeschen(zeile);
  }

  // Gaps closed by orthodontics: more than one closed gap in a half, or one
  // beside a missing wisdom tooth, unless a half ends in two missing teeth.
  {
    int rechts = 0, links = 0;
    for (int k = 2; k <= 8; ++k)
      if (IstLueckenschluss(BEF[k])) ++rechts;
    for (int k = 9; k <= 15; ++k)
      if (IstLueckenschluss(BEF[k])) ++links;
    const bool geschlossen = rechts > 1 || (rechts == 1 && IstFehlenderZahn(BEF[1])) || links > 1 ||
                             (links == 1 && IstFehlenderZahn(BEF[16]));
    const bool freiendRechts = IstFehlenderZahn(BEF[1]) && IstFehlenderZahn(BEF[2]);
    const bool freiendLinks = IstFehlenderZahn(BEF[15]) && IstFehlenderZahn(BEF[16]);
    if (geschlossen && !freiendRechts && !freiendLinks)
      HinweisAnfuegen(hinweise, "kieferorthop\xE4" "discher l\xFC" "ckenschluss", "luecken");
  }

  // A veneer hint needs a veneered standard care in the posterior region.
  if (const int zeile = ErsteZeileMit(hinweise, "verblend"); zeile >= 0) {
    bool verblendet = false;
    const int innenRechts = oberkiefer ? 3 : 4;
    const int innenLinks = oberkiefer ? 14 : 13;
    for (int k = 1; k <= 16; ++k)
      if ((k <= innenRechts || k >= innenLinks) && EnthaeltOhneFall(RV[k], "V")) verblendet = true;
    if (!verblendet) hinweise.Loeschen(zeile);
  }

  // Anchor elements (telescopes, attachments beside a prosthesis) measured
  // against the standard care at their position.
  int regelteleskope = 0, implantatteleskope = 0, ersatz = 0, geplant = 0, markiert = 0, zusatzanker = 0,
      eOhneTherapie = 0;
  Zahnsammlung zusatzliste(oberkiefer), kronenliste(oberkiefer), kronenNebenGliedern(oberkiefer);
  for (int k = 1; k <= 16; ++k) {
    const Kieferposition kp(k);
    if (BeginntMitOhneFall(RV[k], "T")) ++regelteleskope;
    if (BeginntMitOhneFall(THE[k], "ST")) ++implantatteleskope;
    if (BeginntMitOhneFall(THE[k], "E")) ++ersatz;
    if (!IstLeer(THE[k]) && THE[k] != "+") ++geplant;
    if (KlasseIn(K[k], "aA")) ++markiert;
    const bool ankerelement = EnthaeltOhneFall(THE[k], "T") || GeschiebeNebenErsatz(BEF, THE, kp);
    if (ankerelement) {
      if (IstLeer(RV[k]) || RV[k] == "+" || GleichOhneFall(RV[k], "H")) {
        ++zusatzanker;
        zusatzliste.Hinzufuegen(k);
      }
      if (BeginntMitOhneFall(RV[k], "K") || BeginntMitOhneFall(RV[k], "P")) {
        kronenliste.Hinzufuegen(k);
        if (IstKroneNebenBruecke(BEF, RV, kp)) kronenNebenGliedern.Hinzufuegen(k);
      }
    }
    if (IstLeerstelle(THE[k]) && GleichOhneFall(BEF[k], "e")) ++eOhneTherapie;
  }

  // Reduced residual dentition (subsidy 4.6): which teeth carry standard-care
  // telescopes and which standing teeth do not.
  Zahnsammlung liste46(oberkiefer), listeOhne46(oberkiefer);
  int suprakonstruktionen = 0;
  {
    int rvErsatz = 0;
    for (int k = 1; k <= 16; ++k)
      if (BeginntMitOhneFall(RV[k], "E")) ++rvErsatz;
    if (rvErsatz > 12)
      for (int k = 1; k <= 16; ++k) {
        if (BeginntMitOhneFall(RV[k], "T") && (GleichEinemOhneFall(BEF[k], {"k", "t"}) || IstLeerstelle(BEF[k])))
          liste46.Hinzufuegen(k);
        if ((BeginntMitOhneFall(THE[k], "K") || IstLeerstelle(THE[k]) || EnthaeltOhneFall(THE[k], "H")) &&
            !BeginntMitOhneFall(RV[k], "T") && !IstFehlenderZahn(BEF[k]))
          listeOhne46.Hinzufuegen(k);
      }
    for (int k = 1; k <= 16; ++k)
      if (BeginntMitOhneFall(THE[k], "ST") || BeginntMitOhneFall(THE[k], "SR")) ++suprakonstruktionen;
  }

  // Kind of the combined prosthesis.
  int anzahlA = 0, anzahlG = 0;
  if (TeleskopbrueckeErkennen(THE, K, anzahlA, anzahlG)) {
    if (anzahlA > 0)
      HinweisAnfuegen(hinweise, "ausnahme teleskopbr\xFC" "cke", "telebr");
    else if (anzahlG > 0)
      HinweisAnfuegen(hinweise, "ausnahme teleskopbr\xFC" "cke", "telebrg");
  } else {
    // Telescopes added to a telescope standard care stay of the same kind.
    if (regelteleskope > 0 && !zusatzliste.Leer() && implantatteleskope == 0) {
      HinweisAnfuegen(hinweise, "weitere teleskope machen nicht andersartig", "gleich|" + zusatzliste.Normiert());
      if (ersatz > 0) HinweisAnfuegen(hinweise, "abrechnung der prothese erkl\xE4ren", "prothese");
    }
    // Anchor elements on teeth whose standard care is a crown.
    if (regelteleskope == 0 && !kronenliste.Leer()) {
      if (zusatzanker == 0) {
        if (geplant > 0 && geplant == markiert) {
          if (implantatteleskope > 0) HinweisAnfuegen(hinweise, "implantatprothese immer andersartig", "imptele");
        } else {
          if (teleskopeA == 0)
            HinweisAnfuegen(hinweise, "alle kronen befunde nach 1.1", "gleicher|" + kronenliste.Normiert());
          else if (glieder > 0)
            HinweisAnfuegen(hinweise, "nicht alle kronen befunde nach 1.1",
                            "gleichnix|" + kronenliste.Normiert() + "|" + kronenNebenGliedern.Normiert());
          if (ersatz > 0) HinweisAnfuegen(hinweise, "abrechnung der prothese erkl\xE4ren", "prothese");
        }
      } else if (implantatteleskope > 0) {
        HinweisAnfuegen(hinweise, "implantatprothese immer andersartig", "imptele");
      } else {
        HinweisAnfuegen(hinweise, "hier andersartig", "anders|" + zusatzliste.Normiert());
      }
    }
    // Anchor elements where the standard care has neither telescope nor crown.
    if (regelteleskope == 0 && kronenliste.Leer() && zusatzanker > 0) {
      if (implantatteleskope > 0)
        HinweisAnfuegen(hinweise, "implantatprothese immer andersartig", "imptele");
      else
        HinweisAnfuegen(hinweise, "hier andersartig", "anders|" + zusatzliste.Normiert());
    }
  }

  // The incisor hint needs a bridge in the front region.
  if (const int zeile = hinweise.IndexVon("schneide"); zeile >= 0) {
    bool frontbruecke = false;
    for (int k = 6; k <= 11; ++k)
      if (BeginntMitOhneFall(THE[k], "B")) frontbruecke = true;
    if (!frontbruecke) {
      hinweise.Loeschen(zeile);
      hinweise.Loeschen(hinweise.IndexVon("eb"));
    }
  }

  // The jaw may be declared atrophied.
  if (atrophieMoeglich) hinweise.Hinzufuegen("atrophiert");

  // Replaced teeth without therapy: an existing prosthesis stays.
  if (const int zeile = hinweise.IndexVon("rili3"); zeile >= 0 && eOhneTherapie > 0) {
    hinweise.Loeschen(zeile);
    HinweisAnfuegen(hinweise, "vorhandener ersatz", "vorhersatz");
  }

  // Tooth lists of single findings: lone implants, retention crowns without
  // therapy, private work, root caps.
  Zahnsammlung implantatliste(oberkiefer), retentionsliste(oberkiefer), privatliste(oberkiefer),
      wurzelkappenliste(oberkiefer), kappeAufTeleskop(oberkiefer), kappenliste(oberkiefer);
  bool teleskopGeplant = false;
  for (int k = 1; k <= 16; ++k) {
    if (GleichOhneFall(BEF[k], "fi") && IstLeerstelle(BEF[std::max(k - 1, 1)]) &&
        IstLeerstelle(BEF[std::min(k + 1, 16)]))
      implantatliste.Hinzufuegen(k);
    if (GleichOhneFall(BEF[k], "ur") && BeginntMitOhneFall(RV[k], "K") && IstLeerstelle(THE[k]))
      retentionsliste.Hinzufuegen(k);
    if (K[k] == "p" && IstLeerstelle(BEF[k]) && !IstLeerstelle(THE[k]) && !GleichOhneFall(THE[k], "H"))
      privatliste.Hinzufuegen(k);
    if (GleichOhneFall(RV[k], "R") && IstLeerstelle(BEF[k])) wurzelkappenliste.Hinzufuegen(k);
    if (GleichOhneFall(THE[k], "R") && BeginntMitOhneFall(RV[k], "T")) kappeAufTeleskop.Hinzufuegen(k);
    if (GleichOhneFall(THE[k], "R")) kappenliste.Hinzufuegen(k);
    if (BeginntMitOhneFall(THE[k], "T")) teleskopGeplant = true;
  }
  if (!teleskopGeplant) kappenliste.Leeren();

  // Implant-borne combined care: implants and replaced teeth fill the jaw
  // while the opposite jaw gets crowns.
  {
    int implantate = 0, ersetzt = 0;
    bool gegenKrone = false;
    for (int k = 1; k <= 16; ++k) {
      if (GleichEinemOhneFall(BEF[k], {"i", "fi"})) ++implantate;
      if (GleichOhneFall(BEF[k], "e")) ++ersetzt;
      if (BeginntMitOhneFall(gegenTherapie[k], "K")) gegenKrone = true;
    }
    if (GleichOhneFall(BEF[1], "f")) ++ersetzt;
    if (GleichOhneFall(BEF[16], "f")) ++ersetzt;
    if (implantate > 0 && gegenKrone && ersetzt + implantate == 16)
      HinweisAnfuegen(hinweise, "implantatgetragen=kombiersatz", "ikombi");
  }

  // "1-1-1" does not apply when renewed replaced teeth meet superstructures.
  {
    bool mitEw = false, mitSw = false;
    for (int k = 1; k <= 16; ++k) {
      if (GleichOhneFall(BEF[k], "ew")) mitEw = true;
      if (GleichOhneFall(BEF[k], "sw")) mitSw = true;
    }
    if (mitEw && mitSw) {
      int zeile = hinweise.IndexVon("1-1-1");
      if (zeile < 0) zeile = ErsteZeileMit(hinweise, "1-1-1");
      hinweise.Loeschen(zeile);
    }
  }

  // Hint keys from the tooth lists, in this order.
  const auto mitListe = [&hinweise](const Zahnsammlung& liste, std::string_view beschreibung,
                                    const std::string& schluessel) {
    if (!liste.Leer()) HinweisAnfuegen(hinweise, beschreibung, schluessel + liste.Normiert());
  };
  mitListe(wurzelkappenliste, "R  ohne Befund", "rgleich|");
  mitListe(liste508, "508 \xFC" "berpr\xFC" "fen!", "tele508|");
  if (ersatzNichtA > 0) mitListe(gliedliste, "andersartige bgl", "bmanders|");
  mitListe(nbliste, "nb erkl\xE4ren", "enbe|");
  mitListe(anker8, "br\xFC" "ckenanker auf 8er", "ankerauf8|");
  mitListe(krone8, "krone auf 8er", "kroneauf8|");
  mitListe(implantatliste, "nb ist denkbar", "skb1|");
  mitListe(privatliste, "privatkronen erkl\xE4ren", "privat|");
  mitListe(retentionsliste, "es gibt wieder ur!", "urwieder|");
  if (suprakonstruktionen > 0)
    mitListe(liste46, "es gibt 4.6 im rrg mit implantaten!", "rrg46i|");
  else
    mitListe(liste46, "es gibt 4.6 im rrg!", "rrg46|");
  mitListe(listeOhne46, "es gibt kein 4.6 im rrg!", "rrgnix46|");
  if (teilkroneNebenBruecke) HinweisAnfuegen(hinweise, "kein v bei pk", "pv");
  mitListe(kappeAufTeleskop, "R auf Regelteleskop", "-wktele|");
  mitListe(kappenliste, "R mit T", "-rmitt|");
}

void GleichartigkeitErmitteln(std::string_view befund, std::string_view regelversorgung, const Tplan& therapieOhneS,
                              std::string_view klassen, std::string_view nb, Hinweisliste& hinweise_ok,
                              Hinweisliste& hinweise_uk, const Trili3& rili) {
  GleichartigkeitErmitteln(befund, ZahnreiheGeteilt(befund), ZahnreiheGeteilt(regelversorgung), therapieOhneS,
                           ZahnreiheGeteilt(klassen), nb, hinweise_ok, hinweise_uk, rili);
}

void GleichartigkeitErmitteln(std::string_view befund, const Tplan& befundreihe, const Tplan& regelreihe,
                              const Tplan& therapieOhneS, const Tplan& klassenreihe, std::string_view nb,
                              Hinweisliste& hinweise_ok, Hinweisliste& hinweise_uk, const Trili3& rili) {
  const Fallreihen reihen{befundreihe, regelreihe, therapieOhneS, klassenreihe};
  const Befundliste befundliste = ZeilenlisteAusZahnreihe(befund);

  // Upper jaw.
  KieferBearbeiten(true, reihen, nb, befundliste, rili.okatromoeglich, hinweise_ok);

  // Upper jaw only: prosthesis teeth planned under the incisor-bridge
  // exception on standard-care positions.
  if (!IstLeer(rili.schneidezahnbruecke)) {
    const Tbefund THE = KieferreiheAus(reihen.therapieOhneS, true);
    const Tbefund K = KieferreiheAus(reihen.klassen, true);
    Zahnsammlung liste(true);
    for (int k = 1; k <= 16; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      const bool markiert = i < rili.schneidezahnbruecke.size() && rili.schneidezahnbruecke[i] != ' ';
      if (markiert && K[k] == "z" && BeginntMitOhneFall(THE[k], "E")) liste.Hinzufuegen(k);
    }
    if (!liste.Leer()) HinweisAnfuegen(hinweise_ok, "altersheimprothese", "altersheim|" + liste.Normiert());
  }

  // Lower jaw.
  KieferBearbeiten(false, reihen, nb, befundliste, rili.ukatromoeglich, hinweise_uk);
}
