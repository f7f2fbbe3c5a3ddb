#include "engine/subsidy/freiendenbruecken.h"

// The rules run in a fixed order, each for the upper and then for the lower
// jaw: renewal of removable replacements, the free-end bridge rules, removable
// replacement beyond a bridge at a jaw end, clasps, root caps, attachments on
// removable replacements, single removable teeth at a jaw end, adhesive
// bridges, removable replacement added at free ends, implant crowns, crowns
// on teeth with insufficient retention; then the therapy gets its implant
// notation back.
//
// The free-end bridge rules work on a working copy W of the jaw's therapy:
// pontic runs of W (with closed gaps and single anchors between pontics taken
// in) are widened by their anchors; a run without any anchor is a floating
// pontic run and becomes removable replacement; a run that ends in a pontic is
// a free-end bridge, judged by its number of free-end pontics, where its free
// end lies and how many anchors it has.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/regelversorgung.h"
#include "engine/subsidy/sonderfalllisten.h"
#include "engine/subsidy/zahnlisten.h"
#include "engine/subsidy/zaehlhilfen.h"
#include "engine/subsidy/zeilenliste.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::Enthaelt;
using plattform::EnthaeltOhneFall;
using plattform::Gleich;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

// The case's lists as 33-line lists (line = chart position).
struct Listen {
  Zeilenliste bef;  // findings
  Zeilenliste rv;   // standard care
  Zeilenliste the;  // therapy in plain codes
  Zeilenliste aw;   // renewal marks of adhesive bridges
};

const std::string& An(const Zeilenliste& liste, int position) { return ZeilenlisteEintrag(liste, Position(position)); }

// An item without content: empty after trimming, or "+".
bool Leer(std::string_view code) { return IstLeerOderPlus(code); }
bool IstLueckenschluss(std::string_view befund) { return GleichOhneFall(befund, ")("); }
bool IstBrueckenglied(std::string_view code) { return BeginntMitOhneFall(code, "B"); }
bool HatKroneOderTeleskop(std::string_view code) { return EnthaeltOhneFall(code, "K") || EnthaeltOhneFall(code, "T"); }

Kieferposition KieferpositionVon(const Kieferabschnitt& kiefer, int position) {
  return Kieferposition(kiefer.oberkiefer ? position : 33 - position);
}

bool ImVerblendbereich(const Kieferabschnitt& kiefer, int position, const Zeilenliste& befunde) {
  int uebersprungen = 0;
  return IstImVerblendbereich(kiefer.oberkiefer, KieferpositionVon(kiefer, position), befunde, uebersprungen);
}

// The nearest position after (schritt +1) or before (schritt -1) `position`
// inside the jaw whose finding is no closed gap; 0 when there is none.
int NaechsteOhneLueckenschluss(const Zeilenliste& befunde, const Kieferabschnitt& kiefer, int position, int schritt) {
  for (int q = position + schritt; kiefer.Enthaelt(q); q += schritt)
    if (!IstLueckenschluss(An(befunde, q))) return q;
  return 0;
}

using Lauf = Positionslauf;

// The maximal runs of items beginning with "B" inside the jaw, in order.
std::vector<Lauf> Brueckenlaeufe(const Zeilenliste& liste, const Kieferabschnitt& kiefer) {
  return LaeufeMitPraefix(liste, kiefer, "B");
}

// --- Renewal of removable replacements ----------------------------------------------

// When the jaw has any planned therapy and fewer than half of its renewal-needed
// replacements "ew" in the middle (jaw positions 4..13) are planned, every
// unplanned "ew" of the jaw is replaced anew.
void ErsatzErneuern(Listen& l, const Kieferabschnitt& kiefer) {
  bool geplant = false;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p)
    if (!IstLeerstelle(An(l.the, p))) geplant = true;
  if (!geplant) return;
  int erneuerung = 0;
  int ungeplant = 0;
  for (int p = kiefer.erste + 3; p <= kiefer.erste + 12; ++p) {
    if (!GleichOhneFall(An(l.bef, p), "ew")) continue;
    ++erneuerung;
    if (Leer(An(l.the, p))) ++ungeplant;
  }
  if (erneuerung == 0 || erneuerung >= 2 * ungeplant) return;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p)
    if (GleichOhneFall(An(l.bef, p), "ew") && Leer(An(l.the, p))) ZeileAn(l.the, p) = "E";
}

// --- Free-end bridges -------------------------------------------------------------------

class Freiendbruecken {
 public:
  Freiendbruecken(Listen& l, const Kieferabschnitt& kiefer, Trili3& rili, std::string& maske, Hinweisliste& hinweise)
      : l_(l), kiefer_(kiefer), rili_(rili), maske_(maske), hinweise_(hinweise), w_(l.the) {}

  void Ausfuehren() {
    const std::vector<Lauf> erste = Brueckenlaeufe(w_, kiefer_);
    LueckenschluesseAnBruecken(erste);
    const std::vector<Lauf> zweite = VerankerteLaeufe();
    FreischwebendeGlieder(zweite);
    // Every run is judged on its own, so that a jaw's verdict does not hang
    // on which of its bridges comes first along the chart.
    for (const Lauf& lauf : zweite) LaufPruefen(lauf, erste);
    HinweiseSchreiben();
  }

 private:
  const std::string& W(int p) const { return An(w_, p); }
  const std::string& Bef(int p) const { return An(l_.bef, p); }

  // Closed gaps at bridges: a closed gap beside a pontic run, with no therapy
  // there and beyond, becomes a pontic of the run; a missing tooth beside a
  // pontic that stands on a closed gap becomes a pontic of the therapy as well.
  void LueckenschluesseAnBruecken(const std::vector<Lauf>& laeufe) {
    for (const Lauf& lauf : laeufe) {
      const int s = lauf.anfang;
      const int e = lauf.ende;
      if (s >= kiefer_.erste + 2 && IstLueckenschluss(Bef(s - 1)) && Leer(W(s - 1)) && Leer(W(s - 2)))
        ZeileAn(w_, s - 1) = "B";
      if (s >= kiefer_.erste + 1 && IstLueckenschluss(Bef(s)) && IstFehlenderZahn(Bef(s - 1)) && Leer(W(s - 1)))
        GliedSetzen(s - 1);
      if (e <= kiefer_.letzte - 2 && IstLueckenschluss(Bef(e + 1)) && Leer(W(e + 1)) && Leer(W(e + 2)))
        ZeileAn(w_, e + 1) = "B";
      if (e <= kiefer_.letzte - 1 && IstLueckenschluss(Bef(e)) && IstFehlenderZahn(Bef(e + 1)) && Leer(W(e + 1)))
        GliedSetzen(e + 1);
    }
  }

  void GliedSetzen(int p) {
    ZeileAn(w_, p) = "B";
    ZeileAn(l_.the, p) = ImVerblendbereich(kiefer_, p, l_.bef) ? "BV" : "B";
  }

  // The pontic runs with single crowns or telescopes between pontics taken in
  // (neighbours found past closed gaps), each widened by the crown or
  // telescope directly beside it.
  std::vector<Lauf> VerankerteLaeufe() const {
    Zeilenliste c = w_;
    for (int p = kiefer_.erste; p <= kiefer_.letzte; ++p) {
      if (!HatKroneOderTeleskop(W(p))) continue;
      const int links = NaechsteOhneLueckenschluss(l_.bef, kiefer_, p, -1);
      const int rechts = NaechsteOhneLueckenschluss(l_.bef, kiefer_, p, +1);
      if (links != 0 && rechts != 0 && IstBrueckenglied(W(links)) && IstBrueckenglied(W(rechts))) ZeileAn(c, p) = "B";
    }
    std::vector<Lauf> laeufe = Brueckenlaeufe(c, kiefer_);
    for (Lauf& lauf : laeufe) {
      if (kiefer_.Enthaelt(lauf.anfang - 1) && HatKroneOderTeleskop(An(c, lauf.anfang - 1))) --lauf.anfang;
      if (kiefer_.Enthaelt(lauf.ende + 1) && HatKroneOderTeleskop(An(c, lauf.ende + 1))) ++lauf.ende;
    }
    return laeufe;
  }

  // A run without any crown or telescope floats: its pontics become
  // removable replacement.
  void FreischwebendeGlieder(const std::vector<Lauf>& laeufe) {
    for (const Lauf& lauf : laeufe) {
      bool verankert = false;
      for (int p = lauf.anfang; p <= lauf.ende; ++p)
        if (HatKroneOderTeleskop(W(p))) verankert = true;
      if (verankert) continue;
      for (int p = lauf.anfang; p <= lauf.ende; ++p) {
        ZeileAn(l_.the, p) = "E";
        schwebend_.push_back(p);
      }
    }
  }

  // One run of the widened list. A free-end bridge with more than one
  // free-end pontic ends the examination of its own run.
  void LaufPruefen(const Lauf& lauf, const std::vector<Lauf>& erste) {
    int s = lauf.anfang;
    int e = lauf.ende;
    const bool offenLinks = IstBrueckenglied(W(s));
    const bool offenRechts = IstBrueckenglied(W(e));

    // An open run takes the next crown or telescope past closed gaps on its
    // anchored side.
    if (offenLinks && e < kiefer_.letzte) {
      const int q = NaechsteOhneLueckenschluss(l_.bef, kiefer_, e, +1);
      if (q != 0 && HatKroneOderTeleskop(W(q))) e = q;
    }
    if (offenRechts && s > kiefer_.erste) {
      const int q = NaechsteOhneLueckenschluss(l_.bef, kiefer_, s, -1);
      if (q != 0 && HatKroneOderTeleskop(W(q))) s = q;
    }

    // A free-end bridge with more than one free-end pontic on real findings.
    if (offenLinks || offenRechts) {
      for (const Lauf& glieder : erste) {
        if (glieder.anfang != s && glieder.ende != e) continue;
        int echte = 0;
        for (int p = glieder.anfang; p <= glieder.ende; ++p)
          if (!IstLueckenschluss(Bef(p)) && IstBrueckenglied(W(p))) ++echte;
        if (echte > 1) {
          for (int p = glieder.anfang; p <= glieder.ende; ++p) mehrAlsEins_.push_back(p);
          if (EnthaeltOhneFall(W(s), "T") || EnthaeltOhneFall(W(e), "T")) mehrAlsEinsTeleskop_ = true;
          return;
        }
        break;
      }
    }

    // Free end at the right: a free-end pontic on 16, 13, 23, 26, 27, 36, 33,
    // 43, 46 or 47 in front of a gap bounded by a tooth; a standard-care
    // anchor beyond the free end moves to the run's anchor.
    if (offenRechts) {
      if (GehoertZu(e, {3, 6, 11, 14, 15, 19, 22, 27, 30, 31}) && Leer(W(e + 1)) && StehtEinZahn(e + 1, kiefer_.letzte))
        schaltluecke_.push_back(e);
      if (e < kiefer_.letzte) AnkerVerlegen(s, e, e + 1, NaechsteOhneLueckenschluss(l_.bef, kiefer_, e, +1), s);
    }
    // Free end at the left, mirrored.
    if (offenLinks) {
      if (GehoertZu(s, {2, 3, 6, 11, 14, 18, 19, 22, 27, 30}) && Leer(W(s - 1)) && StehtEinZahn(kiefer_.erste, s - 1))
        schaltluecke_.push_back(s);
      if (s > kiefer_.erste) AnkerVerlegen(s, e, s - 1, NaechsteOhneLueckenschluss(l_.bef, kiefer_, s, -1), e);
    }

    // Anchors of the run: crowns win over telescopes when the run has both.
    int anker = 0;
    int kronen = 0;
    int teleskope = 0;
    for (int p = s; p <= e; ++p) {
      if (!HatKroneOderTeleskop(W(p))) continue;
      ++anker;
      if (EnthaeltOhneFall(W(p), "K")) ++kronen;
      if (EnthaeltOhneFall(W(p), "T")) ++teleskope;
    }
    if (kronen > 0 && kronen < anker) {
      anker = kronen;
    } else if (teleskope > 0 && teleskope < anker) {
      anker = teleskope;
    }
    if (anker == 1) {
      if (offenRechts) einAnker_.push_back(e);
      if (offenLinks) einAnker_.push_back(s);
      bool nurTeleskope = true;
      for (int p = s; p <= e; ++p)
        if (!IstBrueckenglied(W(p)) && !EnthaeltOhneFall(W(p), "T")) nurTeleskope = false;
      if (nurTeleskope) einAnkerTeleskop_ = true;
    }
  }

  static bool GehoertZu(int wert, std::initializer_list<int> auswahl) {
    for (int a : auswahl)
      if (wert == a) return true;
    return false;
  }

  // Some position von..bis holds a tooth (its finding is not missing).
  bool StehtEinZahn(int von, int bis) const {
    for (int p = von; p <= bis; ++p)
      if (!IstFehlenderZahn(Bef(p))) return true;
    return false;
  }

  // When the standard care at `naechste` (the nearest position beyond the free
  // end, closed gaps skipped) holds a crown, the standard-care anchor directly
  // beyond the free end is given up (unless the run rests on an implant), its
  // bridge-anchor digit goes to the run's far end, and that end, when it is a
  // planned crown without standard care, becomes the standard-care anchor.
  void AnkerVerlegen(int s, int e, int jenseits, int naechste, int neuerAnker) {
    if (naechste == 0 || !EnthaeltOhneFall(An(l_.rv, naechste), "K")) return;
    bool aufImplantat = false;
    for (int p = s; p <= e; ++p)
      if (!IstBrueckenglied(W(p)) && BeginntMitOhneFall(W(p), "S")) aufImplantat = true;
    if (!aufImplantat) ZeileAn(l_.rv, jenseits).clear();
    ZifferAnStelleAendern(rili_.brueckenanker, Position(jenseits), true);
    ZifferAnStelleAendern(rili_.brueckenanker, Position(neuerAnker), false);
    if (Leer(An(l_.rv, neuerAnker)) && EnthaeltOhneFall(W(neuerAnker), "K")) {
      ZeileAn(l_.rv, neuerAnker) = ImVerblendbereich(kiefer_, neuerAnker, l_.bef) ? "KV" : "K";
      maske_[static_cast<std::size_t>(neuerAnker - 1)] = 'F';
      kassenfreiend_.push_back(neuerAnker);
    }
  }

  void HinweiseSchreiben() {
    const std::string schwebend = ZahnlisteAusPositionen(schwebend_);
    if (!schwebend_.empty()) HinweisAnfuegen(hinweise_, "freischwebende br\374ckenglieder", "freib|" + schwebend);
    // Floating pontics, already replaced removably, are no free-end pontics
    // of a bridge.
    std::vector<int> freiendglieder;
    for (int p : mehrAlsEins_)
      if (std::find(schwebend_.begin(), schwebend_.end(), p) == schwebend_.end()) freiendglieder.push_back(p);
    if (!freiendglieder.empty())
      HinweisAnfuegen(hinweise_, "mehr als 1 freiendglied",
                      (mehrAlsEinsTeleskop_ ? "-freit22|" : "-frei22|") + ZahnlisteAusPositionen(freiendglieder));
    if (!schaltluecke_.empty())
      HinweisAnfuegen(hinweise_, "freiendglied auf 367 in schaltl\374cke", "-schalt367|" + ZahnlisteAusPositionen(schaltluecke_));
    if (!kassenfreiend_.empty())
      HinweisAnfuegen(hinweise_, "freiendbr\374cke kassenleistung", "freiendkl|" + ZahnlisteAusPositionen(kassenfreiend_));
    if (!einAnker_.empty())
      HinweisAnfuegen(hinweise_, "freiendbr\374cke mit einem anker",
                      (einAnkerTeleskop_ ? "-einankert|" : "-einanker|") + ZahnlisteAusPositionen(einAnker_));
  }

  Listen& l_;
  const Kieferabschnitt kiefer_;
  Trili3& rili_;
  std::string& maske_;
  Hinweisliste& hinweise_;
  Zeilenliste w_;
  std::vector<int> schwebend_;
  std::vector<int> mehrAlsEins_;
  bool mehrAlsEinsTeleskop_ = false;
  std::vector<int> schaltluecke_;
  std::vector<int> kassenfreiend_;
  std::vector<int> einAnker_;
  bool einAnkerTeleskop_ = false;
};

// --- Removable replacement, clasps, root caps, attachments -------------------------

// A removable replacement at a jaw end beyond a bridge is dropped: one "E" at
// the end before a pontic, or two before a pontic on the third position.
void ErsatzHinterBrueckeEntfernen(Listen& l, const Kieferabschnitt& kiefer) {
  for (const int schritt : {+1, -1}) {
    const int a = schritt > 0 ? kiefer.erste : kiefer.letzte;
    const auto the = [&](int i) -> const std::string& { return An(l.the, a + i * schritt); };
    if (BeginntMitOhneFall(the(0), "E") && IstBrueckenglied(the(1))) ZeileAn(l.the, a).clear();
    if (BeginntMitOhneFall(the(0), "E") && BeginntMitOhneFall(the(1), "E") && IstBrueckenglied(the(2))) {
      ZeileAn(l.the, a).clear();
      ZeileAn(l.the, a + schritt).clear();
    }
  }
}

std::string OhneH(std::string_view code) {
  std::string ergebnis;
  for (char c : code)
    if (c != 'H' && c != 'h') ergebnis += c;
  return ergebnis;
}

// No clasp on an attachment crown "ko"; without removable replacement in the
// jaw, clasps stay only where the standard care holds a telescope.
void KlammernBereinigen(Listen& l, const Kieferabschnitt& kiefer) {
  bool ersatz = false;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p) {
    if (GleichOhneFall(An(l.bef, p), "ko")) ZeileAn(l.the, p) = OhneH(An(l.the, p));
    if (BeginntMitOhneFall(An(l.the, p), "E")) ersatz = true;
  }
  if (ersatz) return;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p)
    if (!BeginntMitOhneFall(An(l.rv, p), "T")) ZeileAn(l.the, p) = OhneH(An(l.the, p));
}

bool IstGeschiebeOhneEO(std::string_view code) { return EnthaeltOhneFall(code, "O") && !GleichOhneFall(code, "EO"); }

// Root caps beside crowns or anchors of a removable replacement: telescopes
// and attachments on root findings become root caps, and with more than ten
// replaced teeth every crown does.
void WurzelkappenSetzen(Listen& l, const Kieferabschnitt& kiefer) {
  int kappen = 0;
  int kronen = 0;
  int ersatz = 0;
  int halte = 0;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p) {
    const std::string& t = An(l.the, p);
    if (BeginntMitOhneFall(t, "R")) ++kappen;
    if (BeginntMitOhneFall(t, "K")) ++kronen;
    if (BeginntMitOhneFall(t, "E")) ++ersatz;
    if (EnthaeltOhneFall(t, "T") || IstGeschiebeOhneEO(t)) ++halte;
  }
  if (kappen == 0 || kronen + halte == 0 || ersatz == 0) return;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p) {
    const std::string& t = An(l.the, p);
    if ((BeginntMitOhneFall(t, "T") || IstGeschiebeOhneEO(t)) && BeginntMitOhneFall(An(l.bef, p), "r"))
      ZeileAn(l.the, p) = "R";
  }
  if (ersatz <= 10) return;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p)
    if (BeginntMitOhneFall(An(l.the, p), "K")) ZeileAn(l.the, p) = "R";
}

bool IstPfeiler(std::string_view code) { return GleichEinemOhneFall(code, {"K", "R", "S", "SK", "SR", "SO"}); }

// An attachment replacement "EO" between anchors on both sides spreads to the
// replaced teeth "E" beside it, up to the first other therapy and never onto
// the jaw's end positions.
void GeschiebeAufErsatz(Listen& l, const Kieferabschnitt& kiefer) {
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p) {
    if (!GleichOhneFall(An(l.the, p), "EO")) continue;
    bool links = false;
    bool rechts = false;
    for (int q = kiefer.erste; q < p; ++q) links = links || IstPfeiler(An(l.the, q));
    for (int q = p + 1; q <= kiefer.letzte; ++q) rechts = rechts || IstPfeiler(An(l.the, q));
    if (!links || !rechts) continue;
    for (int q = p - 1; q > kiefer.erste && GleichOhneFall(An(l.the, q), "E"); --q) ZeileAn(l.the, q) = "EO";
    for (int q = p + 1; q < kiefer.letzte && GleichOhneFall(An(l.the, q), "E"); ++q) ZeileAn(l.the, q) = "EO";
  }
}

// A single removable tooth "E" at a jaw end beside an empty position is dropped.
void EinzelersatzAmEndeEntfernen(Listen& l, const Kieferabschnitt& kiefer) {
  if (GleichOhneFall(An(l.the, kiefer.erste), "E") && IstLeerstelle(An(l.the, kiefer.erste + 1)))
    ZeileAn(l.the, kiefer.erste) = "+";
  if (GleichOhneFall(An(l.the, kiefer.letzte), "E") && IstLeerstelle(An(l.the, kiefer.letzte - 1)))
    ZeileAn(l.the, kiefer.letzte) = "+";
}

// --- Adhesive bridges ----------------------------------------------------------------

bool IstKlebeglied(std::string_view code) { return GleichEinemOhneFall(code, {"ABV", "ABM"}); }
bool OhneBefund(std::string_view befund) { return IstOhneEintrag(befund); }

// Each adhesive pontic in the incisor area gets one wing on a tooth without
// finding; wings without a pontic beside them are dropped; and when a
// renewal-needed adhesive bridge is in the findings and the incisor area had
// no wing yet, the wings go to the marked positions.
void Klebebruecken(Listen& l, const Kieferabschnitt& kiefer) {
  const int e = kiefer.erste;
  const auto the = [&](int p) -> std::string& { return ZeileAn(l.the, p); };
  bool fluegelVorher = false;
  for (int p = e + 5; p <= e + 10; ++p)
    if (GleichOhneFall(An(l.the, p), "A")) fluegelVorher = true;

  bool klebeglied = false;
  for (int p = e + 6; p <= e + 9; ++p) {
    if (!IstKlebeglied(An(l.the, p))) continue;
    klebeglied = true;
    for (int n : {p - 1, p + 1})
      if (!GleichEinemOhneFall(the(n), {"A", "+"}) && (OhneBefund(An(l.bef, n)) || GleichOhneFall(An(l.bef, n), "b")))
        the(n) = "+";
    const bool linksFrei = Gleich(the(p - 1), "+");
    const bool rechtsFrei = Gleich(the(p + 1), "+");
    if (linksFrei && rechtsFrei) {
      if (OhneBefund(An(l.bef, p + 1))) {
        the(p + 1) = "A";
      } else if (OhneBefund(An(l.bef, p - 1))) {
        the(p - 1) = "A";
      }
    } else if (linksFrei && !GleichOhneFall(the(p + 1), "A")) {
      the(p - 1) = "A";
    } else if (rechtsFrei && !GleichOhneFall(the(p - 1), "A")) {
      the(p + 1) = "A";
    }
  }

  for (int p = e + 5; p <= e + 10; ++p)
    if (GleichOhneFall(the(p), "A") && !IstKlebeglied(the(p - 1)) && !IstKlebeglied(the(p + 1))) the(p) = "+";

  bool erneuerung = false;
  for (int p = 1; p <= 32; ++p)
    if (!IstOhneEintrag(An(l.aw, p))) erneuerung = true;
  if (!klebeglied || !erneuerung || fluegelVorher) return;
  for (int p = e + 4; p <= e + 11; ++p) {
    if (IstOhneEintrag(An(l.aw, p))) {
      if (GleichOhneFall(the(p), "A")) the(p) = "+";
    } else {
      the(p) = "A";
    }
  }
}

// --- Free ends, implant crowns, insufficient retention ----------------------------------

bool IstFreiendbefund(std::string_view befund) { return GleichEinemOhneFall(befund, {"f", "ew"}); }

// Removable replacement reaches the free end: one or two unplanned missing
// end teeth before a planned "E", where the standard care replaces them too.
void ErsatzAmFreiend(Listen& l, const Kieferabschnitt& kiefer, bool& dummE) {
  for (const int schritt : {+1, -1}) {
    const int a = schritt > 0 ? kiefer.erste : kiefer.letzte;
    const int b = a + schritt;
    const int c = b + schritt;
    const auto e = [&](const Zeilenliste& liste, int p) { return BeginntMitOhneFall(An(liste, p), "E"); };
    if (IstLeerstelle(An(l.the, a)) && e(l.the, b) && e(l.rv, a) && IstFreiendbefund(An(l.bef, a))) {
      ZeileAn(l.the, a) = "E";
      dummE = true;
    }
    if (IstLeerstelle(An(l.the, a)) && IstLeerstelle(An(l.the, b)) && e(l.the, c) && e(l.rv, a) && e(l.rv, b) &&
        IstFreiendbefund(An(l.bef, a)) && IstFreiendbefund(An(l.bef, b))) {
      ZeileAn(l.the, a) = "E";
      ZeileAn(l.the, b) = "E";
      dummE = true;
    }
  }
}

// A planned crown or telescope on an implant "i" is a superstructure.
void ImplantatkronenSetzen(Listen& l, const Kieferabschnitt& kiefer) {
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p) {
    const std::string& t = An(l.the, p);
    if (GleichOhneFall(An(l.bef, p), "i") && !IstLeerstelle(t) && !BeginntMitOhneFall(t, "S") &&
        (Enthaelt(t, "K") || Enthaelt(t, "T")))
      ZeileAn(l.the, p) = "S" + t;
  }
}

// Teeth with insufficient retention "ur" get no standard-care crown in a jaw
// whose standard care holds a telescope.
void KeinUrBeiTeleskop(Listen& l, const Kieferabschnitt& kiefer, Hinweisliste& hinweise) {
  bool ur = false;
  bool teleskop = false;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p) {
    if (GleichOhneFall(An(l.bef, p), "ur")) ur = true;
    if (BeginntMitOhneFall(An(l.rv, p), "T")) teleskop = true;
  }
  if (!ur || !teleskop) return;
  bool entfernt = false;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p) {
    if (GleichOhneFall(An(l.bef, p), "ur") && BeginntMitOhneFall(An(l.rv, p), "K")) {
      ZeileAn(l.rv, p).clear();
      entfernt = true;
    }
  }
  if (entfernt) HinweisAnfuegen(hinweise, "Kein ur bei 3.2", kiefer.oberkiefer ? "nixur32|OK" : "nixur32|UK");
}

}  // namespace

void TherapieRegelnAnwenden(Trili3& rili, std::string_view befunde, std::string& regelversorgung, bool& dummE,
                            Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, Tplan& therapieErgebnis,
                            std::string_view befundeUnkonvertiert, std::string_view therapie,
                            std::string& freiendmaske) {
  TherapieRegelnAnwenden(rili, befunde, regelversorgung, dummE, hinweiseOk, hinweiseUk, therapieErgebnis,
                         befundeUnkonvertiert, therapie, TherapieOhneSGeteilt(therapie), freiendmaske);
}

void TherapieRegelnAnwenden(Trili3& rili, std::string_view befunde, std::string& regelversorgung, bool& dummE,
                            Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, Tplan& therapieErgebnis,
                            std::string_view befundeUnkonvertiert, std::string_view therapie,
                            const Tplan& therapieOhneS, std::string& freiendmaske) {
  Listen l;
  l.bef = ZeilenlisteAusZahnreihe(befunde);
  l.rv = ZeilenlisteAusZahnreihe(regelversorgung);
  l.the = TherapieOhneSZeilen(therapie, therapieOhneS);
  l.aw = ZeilenlisteAusZahnreihe(rili.aw);
  const Kieferabschnitt kiefer[2] = {Kieferabschnitt::Von(true), Kieferabschnitt::Von(false)};
  const auto hinweise = [&](const Kieferabschnitt& k) -> Hinweisliste& {
    return k.oberkiefer ? hinweiseOk : hinweiseUk;
  };

  for (const auto& k : kiefer) ErsatzErneuern(l, k);
  freiendmaske.assign(32, ' ');
  for (const auto& k : kiefer) Freiendbruecken(l, k, rili, freiendmaske, hinweise(k)).Ausfuehren();
  for (const auto& k : kiefer) ErsatzHinterBrueckeEntfernen(l, k);
  for (const auto& k : kiefer) KlammernBereinigen(l, k);
  for (const auto& k : kiefer) WurzelkappenSetzen(l, k);
  for (const auto& k : kiefer) GeschiebeAufErsatz(l, k);
  for (const auto& k : kiefer) EinzelersatzAmEndeEntfernen(l, k);
  for (const auto& k : kiefer) Klebebruecken(l, k);
  for (const auto& k : kiefer) ErsatzAmFreiend(l, k, dummE);
  for (const auto& k : kiefer) ImplantatkronenSetzen(l, k);
  for (const auto& k : kiefer) KeinUrBeiTeleskop(l, k, hinweise(k));

  // The therapy in implant notation: the prefix of an implant finding first,
  // then the superstructure form of every item that rests on implants.
  const Zeilenliste unkonvertiert = ZeilenlisteAusZahnreihe(befundeUnkonvertiert);
  for (int p = 1; p <= 32; ++p) therapieErgebnis[p] = SKuerzelSetzen(An(l.the, p), An(unkonvertiert, p));
  for (int p = 1; p <= 32; ++p) {
    if (IstImplantatgetragen(Position(p), therapieErgebnis[p], therapieErgebnis))
      therapieErgebnis[p] = TherapieKuerzelImplantat(therapieErgebnis[p]);
    if (GleichOhneFall(therapieErgebnis[p], "SR")) therapieErgebnis[p] = "SO";
  }
  regelversorgung = ZahnreiheAus33Zeilen(l.rv, '+');
}
