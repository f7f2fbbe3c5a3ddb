// The finding change runs as one fixed sequence over both jaws; later parts
// read what earlier ones wrote, so the order below is the rule:
// - closed gaps inside a bridge become pontics;
// - implant-borne prosthesis cases turn "fi" into "sw";
// - replaced teeth under a new prosthesis become "ew" (the effective text);
// - superstructures joined to a planned construction are noted ("fw");
// - planned implants "i" that are no part of an intact bridge become "sw";
// - implants beside renewal-needing bridges become "sw" (the reference);
// - pontics on "sw" anchors beside planned gaps go, "sw" beside planned gaps
//   become "fs";
// - changed superstructures are marked;
// - non-identical renewals turn "sw" into "fi";
// - hybrid bridges (tooth and implant anchors) are marked "Y";
// - the effective text is rebuilt, "fs" resolved;
// - inside hybrid bridges the reference findings come back;
// - implants to remove become "sx" or "x";
// - tooth lists and hints.
#include "engine/subsidy/befundaenderung.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/subsidy/gleichartigkeit.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/prothesenbefund.h"
#include "engine/subsidy/planungspraedikate.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

constexpr const char* kLueckenschluss = ")(";

// --- Reading and writing jaws ------------------------------------------------------

// The items of a finding text as given (a blank text has none), and joined
// again with "." for a blank item: the first steps keep the item count.
Ttextfeld Posten(std::string_view text) { return IstLeer(text) ? Ttextfeld() : KommaTextTeilen(text); }

// Items 1..32 as an array: ZahnreiheGeteilt of the text these items were
// split from (fewer than 32 items give blanks).
Tplan AlsReihe(const Ttextfeld& posten) {
  Tplan reihe;
  if (posten.size() < 32) return reihe;
  for (int p = 1; p <= 32; ++p) reihe[p] = posten[static_cast<std::size_t>(p - 1)];
  return reihe;
}

// SuprakonstruktionsfallAnwenden and ErsatzNeuAnwenden on the items of the
// findings text: `befunde` is that text, `therapien` the split therapy.
void SuprakonstruktionsfallPosten(std::string_view befunde, Ttextfeld& posten, const Tplan& therapien, Trili3& rili);
void ErsatzNeuPosten(Ttextfeld& posten, const Trili3& rili);

std::string PostenVerbinden(const Ttextfeld& posten) {
  std::string text;
  for (std::size_t i = 0; i < posten.size(); ++i) {
    if (i > 0) text += ',';
    text += IstLeer(posten[i]) ? std::string(".") : posten[i];
  }
  return text;
}

Tbefund KieferAus(const Tplan& plan, bool ok) {
  Tbefund kiefer;
  for (int k = 1; k <= 16; ++k) kiefer[k] = plan[PositionSpiegeln(ok, Kieferposition(k))];
  return kiefer;
}

void KieferEin(Tplan& plan, bool ok, const Tbefund& kiefer) {
  for (int k = 1; k <= 16; ++k) plan[PositionSpiegeln(ok, Kieferposition(k))] = kiefer[k];
}

bool Geplant(std::string_view therapie) { return !IstLeerstelle(therapie); }

// EintragIstLeer without a trimmed copy: blank, "+" or "." once the
// characters up to the blank are taken off both ends.
bool OhneEintrag(std::string_view eintrag) {
  const auto randzeichen = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!eintrag.empty() && randzeichen(eintrag.front())) eintrag.remove_prefix(1);
  while (!eintrag.empty() && randzeichen(eintrag.back())) eintrag.remove_suffix(1);
  return eintrag.empty() || eintrag == "+" || eintrag == ".";
}

bool IstCode(std::string_view eintrag, std::string_view code) { return GleichOhneFall(eintrag, code); }

std::string Zahntext(bool ok, int k) { return KieferPositionZuZahntext(ok, Kieferposition(k)) + " "; }

bool KieferEnthaelt(const Tbefund& kiefer, std::string_view code) {
  for (const auto& e : kiefer)
    if (IstCode(e, code)) return true;
  return false;
}

bool Unterscheiden(const Tbefund& a, const Tbefund& b) {
  for (int k = 1; k <= 16; ++k)
    if (!IstCode(a[k], b[k])) return true;
  return false;
}

// --- Runs --------------------------------------------------------------------------

struct Lauf {
  int anfang;
  int ende;
};

// A list of at most N values kept in place; the caller never adds more.
template <typename T, std::size_t N>
class FesteListe {
 public:
  void Anfuegen(T wert) { werte_[anzahl_++] = wert; }
  std::size_t size() const { return anzahl_; }
  const T& operator[](std::size_t i) const { return werte_[i]; }
  const T* begin() const { return werte_.data(); }
  const T* end() const { return werte_.data() + anzahl_; }

 private:
  std::array<T, N> werte_{};
  std::size_t anzahl_ = 0;
};

// The runs of one jaw. Runs are maximal and separated by at least one other
// position, so at most eight fit in 16 positions.
using Laufliste = FesteListe<Lauf, 8>;

// Maximal runs of entries for which `glied` holds or that are ")(", keeping only
// the runs with at least one entry for which `glied` holds.
template <typename Glied>
Laufliste Laeufe(const Tbefund& eintraege, Glied glied) {
  Laufliste laeufe;
  int k = 1;
  while (k <= 16) {
    if (!glied(k) && !IstCode(eintraege[k], kLueckenschluss)) {
      ++k;
      continue;
    }
    const int anfang = k;
    bool kern = false;
    while (k <= 16 && (glied(k) || IstCode(eintraege[k], kLueckenschluss))) {
      if (glied(k)) kern = true;
      ++k;
    }
    if (kern) laeufe.Anfuegen({anfang, k - 1});
  }
  return laeufe;
}

// The pontic runs: entries exactly "b" (or ")(").
Laufliste Brueckengliedlaeufe(const Tbefund& befunde) {
  return Laeufe(befunde, [&](int k) { return IstCode(befunde[k], "b"); });
}

// The neighbour positions of a run: after it for a run from 1, before it for a
// run up to 16, both for an inner run, none for the whole jaw.
FesteListe<int, 2> Nachbarstellen(const Lauf& lauf) {
  FesteListe<int, 2> stellen;
  if (lauf.anfang > 1) stellen.Anfuegen(lauf.anfang - 1);
  if (lauf.ende < 16) stellen.Anfuegen(lauf.ende + 1);
  return stellen;
}

// Repeats `runde` (which answers whether it changed an entry) at most
// `hoechstens` times. A round that changed nothing would change nothing when
// repeated on the same entries, so the repetition ends there.
template <typename Runde>
void BisUnveraendert(int hoechstens, Runde runde) {
  for (int i = 0; i < hoechstens; ++i)
    if (!runde()) return;
}

bool HatNachbar(const Tbefund& eintraege, const Lauf& lauf, std::string_view code) {
  for (int s : Nachbarstellen(lauf))
    if (IstCode(eintraege[s], code)) return true;
  return false;
}

// The anchors of the bridge planned over the gap at k: the gap (missing, to
// extract, a planned implant or a replaced tooth to renew) is planned as a
// pontic, and the anchors are the nearest entries on each side beyond further
// such gaps and closed gaps, each planned as a crown ("K", "SK" and, with
// `stiftkrone`, "P"; the therapy may come with its superstructure "S" taken
// off). None when the gap is no such pontic or a side has no crowned anchor.
std::optional<Lauf> AnkerkronenDerLuecke(const Tbefund& befunde, const Tbefund& therapien, int k, bool stiftkrone) {
  auto lueckeMitGlied = [&](int j) {
    return GleichEinemOhneFall(befunde[j], {"f", "x", "fi", "ew"}) && BeginntMitOhneFall(therapien[j], "B");
  };
  if (k < 2 || k > 15 || !lueckeMitGlied(k)) return std::nullopt;
  std::array<int, 2> anker{};
  for (const int seite : {0, 1}) {
    const int schritt = seite == 0 ? -1 : 1;
    int j = k + schritt;
    while (j >= 1 && j <= 16 && (lueckeMitGlied(j) || IstCode(befunde[j], kLueckenschluss))) j += schritt;
    if (j < 1 || j > 16) return std::nullopt;
    const std::string& t = therapien[j];
    const bool krone = BeginntMitOhneFall(t, "K") || BeginntMitOhneFall(t, "SK") ||
                       (stiftkrone && BeginntMitOhneFall(t, "P"));
    if (!krone) return std::nullopt;
    anker[static_cast<std::size_t>(seite)] = j;
  }
  return Lauf{anker[0], anker[1]};
}

bool IstSuprakonstruktionsbefund(const std::string& befund) { return GleichEinemOhneFall(befund, {"sw", "i"}); }

// The bridge over the gap at k when both its anchors are superstructures, to
// renew "sw" or intact implants "i" (as "sk" reads), planned as crowns. The
// bridge reaches from anchor to anchor. Such a bridge rests on the implants
// as they stand: the superstructures keep their finding and count as the
// natural teeth beside the gap, as they do when the findings alone are
// judged, so the gap is no change of their surroundings.
std::optional<Lauf> BrueckeZwischenSuprakronen(const Tbefund& befunde, const Tbefund& therapien, int k) {
  const std::optional<Lauf> anker = AnkerkronenDerLuecke(befunde, therapien, k, false);
  if (!anker || !IstSuprakonstruktionsbefund(befunde[anker->anfang]) ||
      !IstSuprakonstruktionsbefund(befunde[anker->ende]))
    return std::nullopt;
  return anker;
}

bool ZwischenSuprakronenUeberbrueckt(const Tbefund& befunde, const Tbefund& therapien, int k) {
  return BrueckeZwischenSuprakronen(befunde, therapien, k).has_value();
}

// The bridge over the gap at k rests on a superstructure crown and on a
// crowned tooth or a second superstructure. Such a bridge is fixed and partly
// tooth-borne, so the superstructure counts as the natural tooth beside the
// gap.
bool BrueckeAufSuprakrone(const Tbefund& befunde, const Tbefund& therapien, int k) {
  const std::optional<Lauf> anker = AnkerkronenDerLuecke(befunde, therapien, k, true);
  return anker && (IstSuprakonstruktionsbefund(befunde[anker->anfang]) ||
                   IstSuprakonstruktionsbefund(befunde[anker->ende]));
}

// The pontic run `glieder` ("b", closed gaps inside) is a superstructure
// bridge renewed in its form beside a new bridge: its pontics are planned as
// pontics "B"; the entries just outside the run are superstructures ("sw", an
// intact implant "i", or "fs" for one beside a planned gap) planned as crowns
// ("K", "SK"); and the planned gap beyond such an anchor (past closed gaps) is
// planned as the pontic of a bridge that this anchor carries as a crown, on
// at least one side and on every side that has a planned gap. The new bridge
// counts the shared superstructure as the natural tooth beside its gap; the
// superstructure bridge stays borne by its implants alone, and its pontics
// stay pontics.
bool SuprabrueckeNebenNeuerBruecke(const Tbefund& befunde, const Tbefund& therapien, const Lauf& glieder) {
  const auto suprakrone = [&](int j) {
    return j >= 1 && j <= 16 && GleichEinemOhneFall(befunde[j], {"sw", "i", "fs"}) &&
           (BeginntMitOhneFall(therapien[j], "K") || BeginntMitOhneFall(therapien[j], "SK"));
  };
  if (!suprakrone(glieder.anfang - 1) || !suprakrone(glieder.ende + 1)) return false;
  for (int j = glieder.anfang; j <= glieder.ende; ++j)
    if (IstCode(befunde[j], "b") && !BeginntMitOhneFall(therapien[j], "B")) return false;
  bool neueBruecke = false;
  for (const int schritt : {-1, 1}) {
    const int anker = schritt < 0 ? glieder.anfang - 1 : glieder.ende + 1;
    int j = anker + schritt;
    while (j >= 1 && j <= 16 && IstCode(befunde[j], kLueckenschluss)) j += schritt;
    if (j < 1 || j > 16 || !Geplant(therapien[j]) || !GleichEinemOhneFall(befunde[j], {"f", "x", "fi", "ew"})) continue;
    const std::optional<Lauf> bruecke = AnkerkronenDerLuecke(befunde, therapien, j, true);
    if (!bruecke || (bruecke->anfang != anker && bruecke->ende != anker)) return false;
    neueBruecke = true;
  }
  return neueBruecke;
}

// True when a position of the run is planned.
bool LaufGeplant(const Tbefund& therapien, const Lauf& l) {
  for (int k = l.anfang; k <= l.ende; ++k)
    if (Geplant(therapien[k])) return true;
  return false;
}

// The pontic runs beside an entry `code` that `entfernen` accepts become
// missing teeth ("f"). True when an entry changed.
template <typename Bedingung>
bool GliederEntfernenWenn(Tbefund& befunde, std::string_view code, Bedingung entfernen) {
  bool geaendert = false;
  for (const Lauf& l : Brueckengliedlaeufe(befunde)) {
    if (!HatNachbar(befunde, l, code) || !entfernen(l)) continue;
    for (int k = l.anfang; k <= l.ende; ++k) befunde[k] = "f";
    geaendert = true;
  }
  return geaendert;
}

// As BrueckengliedNebenBefundEntfernen (with `nurGeplante`, as
// GeplantesBrueckengliedNebenBefundEntfernen), except the runs of a
// superstructure bridge renewed in its form beside a new bridge.
bool GliederNebenBefundEntfernen(Tbefund& befunde, const Tbefund& therapien, std::string_view code,
                                 bool nurGeplante) {
  return GliederEntfernenWenn(befunde, code, [&](const Lauf& l) {
    return (!nurGeplante || LaufGeplant(therapien, l)) && !SuprabrueckeNebenNeuerBruecke(befunde, therapien, l);
  });
}

// --- The hybrid-bridge marks ---------------------------------------------------------

bool IstKroneKP(std::string_view t) { return BeginntMitOhneFall(t, "K") || BeginntMitOhneFall(t, "P"); }
bool IstKroneSK(std::string_view t) { return BeginntMitOhneFall(t, "SK"); }
bool IstAnkerkrone(std::string_view t) { return IstKroneKP(t) || IstKroneSK(t); }

// One crown "K"/"P" and one implant crown "SK", in either order.
bool IstHybridpaar(std::string_view a, std::string_view b) {
  return (IstKroneKP(a) && IstKroneSK(b)) || (IstKroneSK(a) && IstKroneKP(b));
}

// The positions whose finding is a closed gap: all that preparing the hybrid
// marks reads of the findings.
std::array<bool, 17> Lueckenschlussstellen(const Tbefund& befunde) {
  std::array<bool, 17> stellen{};
  for (int k = 1; k <= 16; ++k) stellen[static_cast<std::size_t>(k)] = IstCode(befunde[k], kLueckenschluss);
  return stellen;
}

Tbefund HybridVorbereitet(const Tbefund& therapien, const Tbefund& befunde) {
  Tbefund kopie = therapien;
  BisUnveraendert(16, [&] { return ErsatzAusdehnen(kopie); });
  HybridbrueckenMarkieren(kopie, befunde, "Y");
  return kopie;
}

// IstHybridOhneErsatz and IstHybridUeberLuecke on the prepared copy.
bool HybridOhneErsatz(const Tbefund& vorbereitet) {
  bool y = false;
  for (const auto& t : vorbereitet) {
    if (IstCode(t, "Y")) y = true;
    if (IstCode(t, "E")) return false;
  }
  return y;
}

bool HybridUeberLuecke(const Tbefund& vorbereitet, const Tbefund& befunde) {
  for (int k = 1; k <= 16; ++k)
    if (IstCode(vorbereitet[k], "Y") && GleichEinemOhneFall(befunde[k], {"f", "x"})) return true;
  return false;
}

// --- The work of one jaw ---------------------------------------------------------------

struct Kiefer {
  bool ok = true;
  Tbefund eingabe;     // the entered findings (after the closed gaps became pontics)
  Tbefund befunde;     // the findings as the steps change them
  Tbefund referenz;    // the findings once the implants became "sw" (the reference)
  Tbefund therapien;   // the planned therapy
  Tbefund markierung;  // the therapy copy with the hybrid marks "Y"
  std::array<bool, 17> markierungLueckenschluesse{};  // the closed gaps `markierung` was prepared on
  bool hatteSw = false;
  bool hatY = false;
  bool kombi = false;
  bool nichtidentisch = false;
  std::string nichtidentischListe;  // teeth of the non-identical renewals
  std::string swWirdFListe;         // superstructures that count as missing
  std::string luecken;              // gaps beside hybrid bridges
  std::string aenderung;            // changes inside hybrid bridges
  std::string kwListe;

  std::string& Aenderungsfeld(Tg_ba& g) const { return ok ? g.ok_befundveraenderung : g.uk_befundveraenderung; }
  std::string& SwWirdFFeld(Tg_ba& g) const { return ok ? g.ok_sw_wird_f : g.uk_sw_wird_f; }
  std::string& HybridFeld(Tg_ba& g) const { return ok ? g.hybrid_ok : g.hybrid_uk; }
  std::string& HybridAenderungFeld(Tg_ba& g) const { return ok ? g.hybrid_ok_befaender : g.hybrid_uk_befaender; }
  bool& SwAngesteckt(Tg_ba& g) const { return ok ? g.ok_swangesteckt : g.uk_swangesteckt; }
  bool Implantatprothese(const Trili3& r) const {
    return ok ? r.tarvest_implantatprothese_ok : r.tarvest_implantatprothese_uk;
  }
};

// The superstructure at k is renewed for itself: its planned therapy is a
// crown ("K" or "SK") without attachment, telescope or clasp, and the nearest
// tooth on each side (past closed gaps) is planned as neither pontic nor
// replaced tooth, unless that pontic belongs to a fixed bridge this
// superstructure carries as a crown (BrueckeAufSuprakrone). A new gap or
// prosthesis elsewhere in the jaw does not make such a renewal
// non-identical: the implant keeps its superstructure finding.
bool FuerSichErneuert(const Kiefer& kf, int k) {
  const std::string& t = kf.therapien[k];
  const bool krone = BeginntMitOhneFall(t, "K") || BeginntMitOhneFall(t, "SK");
  if (!krone || EnthaeltOhneFall(t, "O") || EnthaeltOhneFall(t, "T") || EnthaeltOhneFall(t, "H")) return false;
  for (const int schritt : {-1, 1}) {
    int q = k + schritt;
    while (q >= 1 && q <= 16 && IstCode(kf.befunde[q], ")(")) q += schritt;
    if (q < 1 || q > 16) continue;
    if (BeginntMitOhneFall(kf.therapien[q], "E")) return false;
    if (BeginntMitOhneFall(kf.therapien[q], "B") && !BrueckeAufSuprakrone(kf.befunde, kf.therapien, q)) return false;
  }
  return true;
}

// Every "sw" of the jaw that is not renewed for itself becomes "fi", its
// tooth noted as counting missing; then the planned pontics beside an "fi"
// go.
void SwWirdFi(Kiefer& kf) {
  for (int k = 1; k <= 16; ++k) {
    if (!IstCode(kf.befunde[k], "sw") || FuerSichErneuert(kf, k)) continue;
    kf.befunde[k] = "fi";
    kf.swWirdFListe += Zahntext(kf.ok, k);
  }
  BisUnveraendert(16, [&] { return GeplantesBrueckengliedNebenBefundEntfernen(kf.befunde, kf.therapien, "fi"); });
}

// Non-identical renewal of one jaw.
void NichtidentischPruefen(Kiefer& kf, Tg_ba& gba, const Trili3& rili) {
  bool& geaendert = kf.SwAngesteckt(gba);
  bool flag = false;

  // Without a changed superstructure: new gaps, prostheses over pontics,
  // telescopes on crowns and bridges over renewed replacements are marked.
  if (!geaendert) {
    bool markiert = false;
    for (int k = 1; k <= 16; ++k) {
      const std::string& b = kf.befunde[k];
      const std::string& t = kf.therapien[k];
      const bool luecke = !kf.Implantatprothese(rili) && k >= 2 && k <= 15 && Geplant(t) &&
                          (BeginntMitOhneFall(b, "f") || IstCode(b, "x")) &&
                          !ZwischenSuprakronenUeberbrueckt(kf.befunde, kf.therapien, k);
      const bool prothese = IstCode(b, "b") && BeginntMitOhneFall(t, "E");
      const bool teleskop = (OhneEintrag(b) || IstCode(b, "kw")) && BeginntMitOhneFall(t, "T");
      const bool bruecke = IstCode(b, "ew") && BeginntMitOhneFall(t, "B") &&
                           !IstBrueckengliedAnTeleskop(kf.therapien, Kieferposition(k)) &&
                           !BrueckeAufSuprakrone(kf.befunde, kf.therapien, k);
      if (!(luecke || prothese || teleskop || bruecke)) continue;
      markiert = true;
      flag = true;
      if (!GleichEinemOhneFall(b, {"sw", "fi", "fs"})) kf.nichtidentischListe += Zahntext(kf.ok, k);
    }
    if (markiert) {
      SwWirdFi(kf);
      geaendert = true;
    }
  }

  // With a changed superstructure: a planned new gap makes the renewal
  // non-identical unless the jaw is a hybrid bridge without prosthesis.
  if (geaendert && !kf.Implantatprothese(rili)) {
    for (int k = 2; k <= 15; ++k)
      if (Geplant(kf.therapien[k]) && (BeginntMitOhneFall(kf.befunde[k], "f") || IstCode(kf.befunde[k], "x")) &&
          !ZwischenSuprakronenUeberbrueckt(kf.befunde, kf.therapien, k))
        flag = true;
    if (flag && !IstHybridOhneErsatz(kf.therapien, kf.befunde)) SwWirdFi(kf);
  }

  (kf.ok ? gba.nichtidentisch_ok : gba.nichtidentisch_uk) = flag;
}

// The effective findings of one jaw are written back into the chart-order
// text once the hybrid marks are known: "fs" resolves to "sw" inside a hybrid
// bridge and to "fi" elsewhere; the changes and superstructures that count
// missing are listed.
void Zurueckschreiben(Kiefer& kf, Tg_ba& gba, Tplan& wirksam) {
  std::string& aenderungen = kf.Aenderungsfeld(gba);
  std::string& swWirdF = kf.SwWirdFFeld(gba);
  for (int k = 1; k <= 16; ++k) {
    const std::string& r0 = kf.referenz[k];
    std::string& f = kf.befunde[k];
    const std::string& m = kf.markierung[k];
    const std::string ersatz = IstCode(m, "Y") ? "sw" : "fi";
    const bool fs = IstCode(f, "fs");
    const bool lueckeGeplant = !IstLeerstelle(m) &&
                               (GleichEinemOhneFall(r0, {"f", "x"}) || (IstCode(r0, "ww") && kf.kombi)) &&
                               !ZwischenSuprakronenUeberbrueckt(kf.befunde, kf.therapien, k);
    const bool endstelle = k == 1 || k == 16;
    if ((fs && !IstCode(r0, ersatz)) || lueckeGeplant) {
      const bool ignoriert = endstelle && !fs && lueckeGeplant;
      if (!ignoriert && !IstCode(r0, "sw") && Geplant(kf.therapien[k])) aenderungen += Zahntext(kf.ok, k);
    }
    if (fs && !IstCode(r0, ersatz)) swWirdF += Zahntext(kf.ok, k);
    if (fs) f = ersatz;
  }
  KieferEin(wirksam, kf.ok, kf.befunde);
}

// Inside hybrid bridges the reference findings come back.
void HybridbrueckenAufloesen(Kiefer& kf, Tg_ba& gba, Tplan& wirksam) {
  if (kf.hatY) {
    kf.SwWirdFFeld(gba).clear();
    std::string aenderungen;
    std::array<bool, 17> gemerkt{};
    bool etwasGemerkt = false;
    for (int k = 1; k <= 16; ++k) {
      const std::string r0 = kf.referenz[k];
      const bool y = IstCode(kf.markierung[k], "Y");
      if (!y) {
        kf.befunde[k] = r0;
        if (k >= 2 && k <= 15 && GleichEinemOhneFall(r0, {"f", "fi", "x"})) kf.luecken += Zahntext(kf.ok, k);
        if (k >= 2 && k <= 15 && IstCode(r0, "sw")) {
          // Inside a run of planned marks that holds a "Y"?
          int a = k;
          while (a > 1 && !IstLeerstelle(kf.markierung[a - 1])) --a;
          int e = k;
          while (e < 16 && !IstLeerstelle(kf.markierung[e + 1])) ++e;
          bool mitY = false;
          for (int j = a; j <= e; ++j)
            if (IstCode(kf.markierung[j], "Y")) mitY = true;
          if (mitY && !IstLeerstelle(kf.markierung[k])) {
            gemerkt[static_cast<std::size_t>(k)] = true;
            etwasGemerkt = true;
          }
        }
        continue;
      }
      if (IstCode(r0, "ww") ||
          ((BeginntMitOhneFall(r0, "f") || IstCode(r0, "x")) && Geplant(kf.therapien[k]))) {
        aenderungen += Zahntext(kf.ok, k);
      } else if (IstCode(r0, "ix") && (NachbarRechtsGleich(kf.referenz, Kieferposition(k), "b") ||
                                       NachbarLinksGleich(kf.referenz, Kieferposition(k), "b"))) {
        aenderungen += Zahntext(kf.ok, k);
        kf.befunde[k] = "f";
      }
      kf.HybridFeld(gba) += Zahntext(kf.ok, k);
    }
    kf.aenderung = aenderungen;
    kf.HybridAenderungFeld(gba) = aenderungen;

    // Every planned position inside the marks?
    bool allesMarkiert = true;
    for (int k = 1; k <= 16; ++k) {
      const std::string& t = kf.therapien[k];
      if (!IstLeer(t) && !plattform::Gleich(OhneRand(t), "+")) {
        const std::string& m = kf.markierung[k];
        if (IstLeer(m) || plattform::Gleich(OhneRand(m), "+")) allesMarkiert = false;
      }
    }
    if (aenderungen.empty() && !allesMarkiert) {
      for (int k = 1; k <= 16; ++k) {
        if (!IstCode(kf.markierung[k], "Y") || !GleichEinemOhneFall(kf.befunde[k], {"sw", "fs"})) continue;
        kf.befunde[k] = "fi";
        kf.swWirdFListe += Zahntext(kf.ok, k);
      }
    } else {
      for (int k = 1; k <= 16; ++k)
        if (IstCode(kf.markierung[k], "Y") && IstCode(kf.befunde[k], "fs")) kf.befunde[k] = "sw";
      BisUnveraendert(16, [&] { return GliederNebenBefundEntfernen(kf.befunde, kf.therapien, "sw", true); });
    }
    if (!kf.swWirdFListe.empty() && etwasGemerkt) {
      for (int k = 1; k <= 16; ++k) {
        if (!gemerkt[static_cast<std::size_t>(k)]) continue;
        kf.befunde[k] = "fi";
        kf.swWirdFListe += Zahntext(kf.ok, k);
      }
      BisUnveraendert(16, [&] { return GeplantesBrueckengliedNebenBefundEntfernen(kf.befunde, kf.therapien, "fi"); });
    }
    KieferEin(wirksam, kf.ok, kf.befunde);
  } else if (!kf.Aenderungsfeld(gba).empty()) {
    // A change without hybrid bridge: every superstructure that is not
    // renewed for itself counts as missing.
    for (int k = 1; k <= 16; ++k) {
      if (FuerSichErneuert(kf, k)) continue;
      std::string& e = wirksam[PositionSpiegeln(kf.ok, Kieferposition(k))];
      if (IstCode(e, "sw")) e = "fi";
      if (IstCode(kf.eingabe[k], "sw")) kf.swWirdFListe += Zahntext(kf.ok, k);
    }
  }
}

std::string Normiert(std::string_view liste) { return ZahnlisteStellenNormieren(liste); }

// The hints of one jaw.
// `ohneErsatz` and `ueberLuecke` are IstHybridOhneErsatz and
// IstHybridUeberLuecke of the jaw's therapies and findings.
void HinweiseAnfuegen(const Kiefer& kf, Tg_ba& gba, const Tplan& wirksam, bool ohneErsatz, bool ueberLuecke,
                      Hinweisliste& hinweise) {
  const std::string& aenderungen = kf.Aenderungsfeld(gba);
  const std::string& swWirdF = kf.SwWirdFFeld(gba);
  const std::string mitLuecken = aenderungen + kf.luecken;
  if (!mitLuecken.empty() && !swWirdF.empty()) {
    HinweisAnfuegen(hinweise, "befundänderung: superstruktur zählt als fehlend",
                    "befaender|" + Normiert(mitLuecken) + "|" + Normiert(swWirdF));
  } else if (!kf.nichtidentischListe.empty() && !swWirdF.empty()) {
    HinweisAnfuegen(hinweise, "nichtidentische erneuerung", "ni_erneu|" + Normiert(kf.nichtidentischListe));
  } else if (!kf.kwListe.empty()) {
    HinweisAnfuegen(hinweise, "superstruktur wird wie krone behandelt", "swwirdkw|" + Normiert(kf.kwListe));
  } else if (!kf.HybridAenderungFeld(gba).empty()) {
    HinweisAnfuegen(hinweise, "befundänderung in der verbundbrücke",
                    "swunda1|" + Normiert(kf.HybridAenderungFeld(gba)));
  }

  // Bridges between superstructures that keep their finding, anchors included.
  std::array<bool, 17> swBruecke{};
  for (int k = 2; k <= 15; ++k) {
    const std::optional<Lauf> bruecke = BrueckeZwischenSuprakronen(kf.befunde, kf.therapien, k);
    if (!bruecke) continue;
    for (int j = bruecke->anfang; j <= bruecke->ende; ++j) swBruecke[static_cast<std::size_t>(j)] = true;
  }
  std::string swBrueckenListe;
  for (int k = 1; k <= 16; ++k)
    if (swBruecke[static_cast<std::size_t>(k)]) swBrueckenListe += Zahntext(kf.ok, k);
  if (!swBrueckenListe.empty()) {
    HinweisAnfuegen(hinweise, "brücke zwischen suprakonstruktionen", "swbruecke|" + Normiert(swBrueckenListe));
  }

  std::string ixListe;
  for (int k = 1; k <= 16; ++k)
    if (IstCode(kf.eingabe[k], "ix")) ixListe += Zahntext(kf.ok, k);
  if (!ixListe.empty()) HinweisAnfuegen(hinweise, "implantat wird entfernt", "ixbef|" + Normiert(ixListe));

  std::string swListe;
  for (int k = 1; k <= 16; ++k)
    if (IstCode(wirksam[PositionSpiegeln(kf.ok, Kieferposition(k))], "sw")) swListe += Zahntext(kf.ok, k);
  if (!swListe.empty() && ixListe.empty() && aenderungen.empty() && kf.luecken.empty() &&
      kf.HybridFeld(gba).empty() && swWirdF.empty() && kf.kwListe.empty() &&
      ohneErsatz && !ueberLuecke) {
    HinweisAnfuegen(hinweise, "superstruktur bleibt superstruktur", "swbleibtsw|" + Normiert(swListe));
  }
}

}  // namespace

// --- Steps ---------------------------------------------------------------------------

std::string LueckenschlussZuBrueckenglied(std::string_view befunde) {
  if (!EnthaeltOhneFall(befunde, kLueckenschluss) || !EnthaeltOhneFall(befunde, "b")) return std::string(befunde);
  Ttextfeld posten = Posten(befunde);
  if (posten.size() >= 32) {
    // Every closed gap is judged on the findings as entered.
    const Ttextfeld vorher = posten;
    auto eintrag = [&](int p) -> const std::string& { return vorher[static_cast<std::size_t>(p - 1)]; };
    for (int erste : {1, 17}) {
      const int letzte = erste + 15;
      for (int p = erste + 1; p < letzte; ++p) {
        if (!IstCode(eintrag(p), kLueckenschluss)) continue;
        int l = p - 1;
        while (l > erste && IstCode(eintrag(l), kLueckenschluss)) --l;
        int r = p + 1;
        while (r < letzte && IstCode(eintrag(r), kLueckenschluss)) ++r;
        const std::string& a = eintrag(l);
        const std::string& b = eintrag(r);
        if ((IstCode(a, "b") && IstCode(b, "k")) || (IstCode(a, "k") && IstCode(b, "b")))
          posten[static_cast<std::size_t>(p - 1)] = "b";
      }
    }
  }
  return PostenVerbinden(posten);
}

void SuprakonstruktionsfallAnwenden(std::string_view therapie, std::string& befunde, Trili3& rili) {
  Ttextfeld posten = Posten(befunde);
  SuprakonstruktionsfallPosten(befunde, posten, ZahnreiheGeteilt(therapie), rili);
  befunde = PostenVerbinden(posten);
}

std::string ErsatzNeuAnwenden(std::string_view befunde, const Trili3& rili) {
  Ttextfeld posten = Posten(befunde);
  ErsatzNeuPosten(posten, rili);
  return PostenVerbinden(posten);
}

Ttextfeld BefundpostenWiederGeteilt(const Ttextfeld& posten) {
  // Written as a blank item is, a plain item comes back from the split as it
  // is: nothing in it starts a quote, ends an item or is turned into a blank.
  const auto schlicht = [](const std::string& e) {
    if (IstLeer(e)) return true;
    for (const char c : e) {
      const auto code = static_cast<unsigned char>(c);
      if (code < 32 || c == ',' || c == '"' || c == '^') return false;
    }
    return true;
  };
  bool alleSchlicht = posten.size() >= 2;
  for (std::size_t i = 0; alleSchlicht && i < posten.size(); ++i) alleSchlicht = schlicht(posten[i]);
  if (!alleSchlicht) return Posten(PostenVerbinden(posten));
  Ttextfeld wieder = posten;
  for (auto& e : wieder)
    if (IstLeer(e)) e = ".";
  return wieder;
}

namespace {

void SuprakonstruktionsfallPosten(std::string_view befunde, Ttextfeld& posten, const Tplan& therapien, Trili3& rili) {
  rili.tarvest_implantatprothese_ok = false;
  rili.tarvest_implantatprothese_uk = false;
  if (EnthaeltOhneFall(befunde, "fi") && posten.size() >= 32) {
    // A text holding "fi" is not blank: its items are the split findings.
    const Tplan plan = AlsReihe(posten);
    for (bool ok : {true, false}) {
      Tbefund kiefer = KieferAus(plan, ok);
      if (!IstSuprakonstruktionsfall(kiefer, KieferAus(therapien, ok))) continue;
      (ok ? rili.tarvest_implantatprothese_ok : rili.tarvest_implantatprothese_uk) = true;
      for (int k = 1; k <= 16; ++k) {
        if (!IstCode(kiefer[k], "fi")) continue;
        posten[static_cast<std::size_t>(PositionSpiegeln(ok, Kieferposition(k)) - 1)] = "sw";
      }
    }
  }
  for (auto& e : posten)
    if (plattform::Gleich(e, "____")) e.clear();
}

void ErsatzNeuPosten(Ttextfeld& posten, const Trili3& rili) {
  if (posten.size() >= 32) {
    for (bool ok : {true, false}) {
      if (!(ok ? rili.Ersatz_ok_neu : rili.Ersatz_uk_neu)) continue;
      for (int k = 1; k <= 16; ++k) {
        std::string& e = posten[static_cast<std::size_t>(PositionSpiegeln(ok, Kieferposition(k)) - 1)];
        if (IstCode(e, "e")) e = "ew";
      }
    }
  }
}

}  // namespace

void BrueckenAnKwSwMarkieren(Tbefund& befunde) {
  Tbefund kopie = befunde;
  const auto laeufe = Laeufe(kopie, [&](int k) { return BeginntMitOhneFall(kopie[k], "b"); });
  for (const Lauf& l : laeufe) {
    if (!HatNachbar(kopie, l, "kw") && !HatNachbar(kopie, l, "sw")) continue;
    for (int k = l.anfang; k <= l.ende; ++k) kopie[k] = "bw";
  }
  for (int k = 1; k <= 16; ++k) {
    if (!IstCode(befunde[k], "i")) continue;
    if (IstCode(kopie[k > 1 ? k - 1 : 1], "bw") || IstCode(kopie[k < 16 ? k + 1 : 16], "bw")) befunde[k] = "sw";
  }
}

void BrueckenAnSwMarkieren(Tbefund& befunde, const Tbefund& therapien) {
  // Pontic runs hanging on an "sw", and the abutments between two of them.
  Tbefund kopie = befunde;
  for (const Lauf& l : Brueckengliedlaeufe(kopie)) {
    if (!HatNachbar(kopie, l, "sw")) continue;
    for (int k = l.anfang; k <= l.ende; ++k) kopie[k] = "sb";
  }
  for (int k = 2; k <= 15; ++k) {
    if (IstCode(NachbarRechtsHolen(kopie, kopie, Kieferposition(k)), "sb") &&
        IstCode(NachbarLinksHolen(kopie, kopie, Kieferposition(k)), "sb"))
      kopie[k] = "sb";
  }

  // Each such bridge, widened over its anchors, that borders a planned gap
  // loses its pontics.
  auto istLaufglied = [&](int k) { return GleichEinemOhneFall(kopie[k], {"sb", "b", kLueckenschluss}); };
  auto istAnker = [&](int k) {
    const std::string& e = kopie[k];
    return BeginntMitOhneFall(e, "k") || BeginntMitOhneFall(e, "p") || BeginntMitOhneFall(e, "s") || IstCode(e, "i");
  };
  int k = 1;
  while (k <= 16) {
    if (!GleichEinemOhneFall(kopie[k], {"sb", kLueckenschluss})) {
      ++k;
      continue;
    }
    Lauf lauf{k, k};
    while (lauf.ende < 16 && istLaufglied(lauf.ende + 1)) ++lauf.ende;
    k = lauf.ende + 1;
    // Only bridges that hang on a superstructure.
    bool aufSw = false;
    for (int j = lauf.anfang; j <= lauf.ende; ++j)
      if (IstCode(kopie[j], "sb")) aufSw = true;
    if (!aufSw) continue;
    // A superstructure bridge renewed in its form keeps its pontics beside
    // the new bridge that its anchor carries.
    if (SuprabrueckeNebenNeuerBruecke(befunde, therapien, lauf)) continue;
    if (lauf.anfang > 1 && istAnker(lauf.anfang - 1)) --lauf.anfang;
    if (lauf.ende < 16 && istAnker(lauf.ende + 1)) ++lauf.ende;
    bool anGeplanterLuecke = false;
    for (int s : Nachbarstellen(lauf))
      if (Geplant(therapien[s]) && GleichEinemOhneFall(befunde[s], {"f", "x", "fi", "fs"})) anGeplanterLuecke = true;
    if (!anGeplanterLuecke) continue;
    for (int j = lauf.anfang; j <= lauf.ende; ++j)
      if (IstCode(befunde[j], "b")) befunde[j] = "f";
  }
}

bool BrueckengliedNebenBefundEntfernen(Tbefund& befunde, std::string_view code) {
  return GliederEntfernenWenn(befunde, code, [](const Lauf&) { return true; });
}

bool GeplantesBrueckengliedNebenBefundEntfernen(Tbefund& befunde, const Tbefund& therapien, std::string_view code) {
  return GliederEntfernenWenn(befunde, code, [&](const Lauf& l) { return LaufGeplant(therapien, l); });
}

bool SwNebenGeplanterLueckeMarkieren(Tbefund& befunde, const Tbefund& therapien) {
  bool geaendert = false;
  auto durchlaessig = [&](int j) { return GleichEinemOhneFall(befunde[j], {kLueckenschluss, "b", "ew"}); };
  auto markieren = [&](int j) {
    if (!IstCode(befunde[j], "sw")) return;
    befunde[j] = "fs";
    geaendert = true;
  };
  for (int k = 2; k <= 15; ++k) {
    if (!Geplant(therapien[k]) || !GleichEinemOhneFall(befunde[k], {"f", "x", "fi", "fs"})) continue;
    if (ZwischenSuprakronenUeberbrueckt(befunde, therapien, k)) continue;
    int j = k - 1;
    while (j > 1 && durchlaessig(j)) --j;
    markieren(j);
    j = k + 1;
    while (j < 16 && durchlaessig(j)) ++j;
    markieren(j);
  }
  return geaendert;
}

bool ImplantatAnFreiendePruefen(const Tbefund& befunde, const Tbefund& therapien, Kieferposition position) {
  const int p = position;
  if (p < 1 || p > 16 || !IstCode(befunde[p], "i")) return true;
  auto istLuecke = [&](int j) { return GleichEinemOhneFall(befunde[j], {"f", "x", "ix"}); };
  int laenge = 0;
  bool rechts = true;
  for (int j = p - 1; j >= 2; --j) {
    if (IstCode(befunde[j], kLueckenschluss)) continue;
    if (istLuecke(j)) rechts = UnversorgtesFreiendeRechts(befunde, therapien, laenge);
    break;
  }
  bool links = true;
  for (int j = p + 1; j <= 15; ++j) {
    if (IstCode(befunde[j], kLueckenschluss)) continue;
    if (istLuecke(j)) links = UnversorgtesFreiendeLinks(befunde, therapien, laenge);
    break;
  }
  return rechts && links;
}

bool ErsatzAusdehnen(Tbefund& therapien) {
  const auto laeufe = Laeufe(therapien, [&](int k) { return BeginntMitOhneFall(therapien[k], "E"); });
  if (laeufe.size() == 1 && laeufe[0].ende - laeufe[0].anfang + 1 >= 13) return false;
  bool geaendert = false;
  auto wirdErsatz = [&](int k) {
    const std::string& t = therapien[k];
    return BeginntMitOhneFall(t, "ST") || BeginntMitOhneFall(t, "SR") || BeginntMitOhneFall(t, "B") ||
           (BeginntMitOhneFall(t, "S") && EnthaeltOhneFall(t, "O"));
  };
  // A therapy that becomes "E" begins with "S" or "B", so every assignment is
  // a change.
  for (const Lauf& l : laeufe) {
    if (l.ende < 16 && wirdErsatz(l.ende + 1)) {
      therapien[l.ende + 1] = "E";
      geaendert = true;
    }
    if (l.anfang > 1 && wirdErsatz(l.anfang - 1)) {
      therapien[l.anfang - 1] = "E";
      geaendert = true;
    }
  }
  return geaendert;
}

void HybridbrueckenMarkieren(Tbefund& therapien, const Tbefund& befunde, std::string_view zeichen) {
  // The bridge members: therapies beginning with "B", and a single other
  // therapy between two of them (unless it begins with "S") joins them.
  std::array<bool, 17> beginntMitB{};
  for (int k = 1; k <= 16; ++k) beginntMitB[static_cast<std::size_t>(k)] = BeginntMitOhneFall(therapien[k], "B");
  std::array<bool, 17> brueckenglied = beginntMitB;
  for (int k = 2; k <= 15; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (!beginntMitB[i] && !BeginntMitOhneFall(therapien[k], "S") && beginntMitB[i - 1] && beginntMitB[i + 1])
      brueckenglied[i] = true;
  }
  Laufliste laeufe;
  {
    int k = 1;
    auto glied = [&](int j) { return brueckenglied[static_cast<std::size_t>(j)]; };
    auto innen = [&](int j) {
      return glied(j) || IstCode(therapien[j], kLueckenschluss) || IstCode(befunde[j], kLueckenschluss);
    };
    while (k <= 16) {
      if (!innen(k)) {
        ++k;
        continue;
      }
      const int anfang = k;
      bool kern = false;
      while (k <= 16 && innen(k)) {
        if (glied(k)) kern = true;
        ++k;
      }
      if (kern) laeufe.Anfuegen({anfang, k - 1});
    }
  }

  if (laeufe.size() == 0) return;

  // The anchors: without a prosthesis, telescopes at both ends of a bridge
  // widened over telescopes and pontics count as crowns.
  Tbefund anker = therapien;
  bool ohneErsatz = true;
  for (const auto& t : therapien)
    if (BeginntMitOhneFall(t, "E")) ohneErsatz = false;
  if (ohneErsatz) {
    auto weitet = [&](int j) { return BeginntMitOhneFall(anker[j], "B") || EnthaeltOhneFall(anker[j], "T"); };
    for (const Lauf& l : laeufe) {
      int a = l.anfang;
      int e = l.ende;
      while (a > 1 && weitet(a - 1)) --a;
      while (e < 16 && weitet(e + 1)) ++e;
      if (!EnthaeltOhneFall(anker[a], "T") || !EnthaeltOhneFall(anker[e], "T")) continue;
      for (int j = a; j <= e; ++j)
        for (char& c : anker[j])
          if (c == 'T' || c == 't') c = 'K';
    }
  }

  const std::string mark(zeichen);
  // The anchors as planned, before any mark: a bridge between two implant
  // crowns is borne by implants alone, also where one of its anchors carries
  // a hybrid bridge on its other side as well. It is judged so whichever of
  // the two bridges comes first, so that a jaw and its mirror image are
  // marked alike.
  const Tbefund geplant = anker;
  auto setzen = [&](int j) {
    if (BeginntMitOhneFall(anker[j], mark)) return false;
    therapien[j] = mark;
    anker[j] = mark;
    return true;
  };
  // A bridge is hybrid by the crowns beside it as planned, or when a mark
  // already reached one of its anchors. The pairs are read before any mark,
  // and the marks spread until none is added, so that a bridge joined to a
  // hybrid bridge through a shared anchor is marked whichever side it stands
  // on and whichever bridge is judged first.
  BisUnveraendert(static_cast<int>(laeufe.size()) + 1, [&] {
    bool neu = false;
    for (const Lauf& b : laeufe) {
      const int l = b.anfang - 1;
      const int r = b.ende + 1;
      if (l < 1 || r > 16) continue;
      const bool paar = IstHybridpaar(geplant[l], geplant[r]);
      const bool zwischenImplantaten = IstKroneSK(geplant[l]) && IstKroneSK(geplant[r]);
      const bool schonMarkiert =
          !zwischenImplantaten && (BeginntMitOhneFall(anker[l], mark) || BeginntMitOhneFall(anker[r], mark));
      const bool rLeer = IstLeerstelle(geplant[r]);
      const bool lLeer = IstLeerstelle(geplant[l]);
      const bool rechtsDoppelt = lLeer && r < 16 && IstHybridpaar(geplant[r], geplant[r + 1]);
      const bool linksDoppelt = rLeer && l > 1 && IstHybridpaar(geplant[l], geplant[l - 1]);
      if (!(paar || schonMarkiert || rechtsDoppelt || linksDoppelt)) continue;
      for (int j = l; j <= r; ++j)
        if (!IstLeerstelle(geplant[j]) && setzen(j)) neu = true;
      if (rLeer && l > 1 && IstAnkerkrone(geplant[l - 1]) && setzen(l - 1)) neu = true;
      if (lLeer && r < 16 && IstAnkerkrone(geplant[r + 1]) && setzen(r + 1)) neu = true;
    }
    return neu;
  });
}

bool IstHybridOhneErsatz(const Tbefund& therapien, const Tbefund& befunde) {
  return HybridOhneErsatz(HybridVorbereitet(therapien, befunde));
}

bool IstHybridUeberLuecke(const Tbefund& therapien, const Tbefund& befunde) {
  return HybridUeberLuecke(HybridVorbereitet(therapien, befunde), befunde);
}

bool IstKombiTherapie(const Tbefund& therapien) {
  bool implantat = false;
  bool ersatz = false;
  bool halt = false;
  for (const auto& t : therapien) {
    if (IstLeerstelle(t)) continue;
    if (BeginntMitOhneFall(t, "ST") || IstSKOKuerzel(t)) implantat = true;
    if (BeginntMitOhneFall(t, "E")) ersatz = true;
    if (BeginntMitOhneFall(t, "T") || BeginntMitOhneFall(t, "H") || EnthaeltOhneFall(t, "O")) halt = true;
  }
  return implantat && ersatz && halt;
}

// --- The whole change ------------------------------------------------------------------

void BefundaenderungErmitteln(std::string_view befunde, std::string_view therapie, Tg_ba& gba, Trili3& rili,
                              std::string& wirksam, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk) {
  BefundaenderungErmitteln(befunde, ZahnreiheGeteilt(therapie), gba, rili, wirksam, hinweiseOk, hinweiseUk);
}

void BefundaenderungErmitteln(std::string_view befunde, const Tplan& therapien, Tg_ba& gba, Trili3& rili,
                              std::string& wirksam, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk) {
  // Closed gaps inside bridges first: the result counts as the entered findings.
  const std::string eingabe = LueckenschlussZuBrueckenglied(befunde);

  // Implant-borne prosthesis cases, then replaced teeth under a new
  // prosthesis. Each step works on the items of the text the step before
  // wrote; the texts are split once and their items handed on.
  Ttextfeld posten = Posten(eingabe);
  const Tplan eingabeReihe = AlsReihe(posten);
  SuprakonstruktionsfallPosten(eingabe, posten, therapien, rili);
  Ttextfeld wirksamePosten = BefundpostenWiederGeteilt(posten);
  ErsatzNeuPosten(wirksamePosten, rili);
  wirksam = PostenVerbinden(wirksamePosten);
  if (wirksam.empty()) return;
  Tplan reihe = AlsReihe(BefundpostenWiederGeteilt(wirksamePosten));

  std::array<Kiefer, 2> kiefer;
  for (int i = 0; i < 2; ++i) {
    Kiefer& kf = kiefer[static_cast<std::size_t>(i)];
    kf.ok = i == 0;
    kf.eingabe = KieferAus(eingabeReihe, kf.ok);
    kf.therapien = KieferAus(therapien, kf.ok);
  }

  // Superstructures joined to a planned telescope, superstructure or
  // replacement: noted in quellerand, the effective text stays as it is.
  gba.quellerand.Leeren();
  for (Kiefer& kf : kiefer) {
    // The jaw's effective findings, kept as the starting point of the next step.
    kf.befunde = KieferAus(reihe, kf.ok);
    const Tbefund& vorher = kf.befunde;
    Tbefund kopie = vorher;
    if (KieferEnthaelt(kopie, "sw")) {
      for (int runde = 0; runde < 16; ++runde) {
        bool geaendert = false;
        for (int k = 1; k <= 16; ++k) {
          const std::string& t = kf.therapien[k];
          if (IstCode(kopie[k], "sw") &&
              (BeginntMitOhneFall(t, "ST") || (BeginntMitOhneFall(t, "S") && EnthaeltOhneFall(t, "O")))) {
            kopie[k] = "fw";
            geaendert = true;
          }
        }
        for (int k = 2; k <= 15; ++k) {
          if (!Geplant(kf.therapien[k]) || !GleichEinemOhneFall(kopie[k], {"ew", "fw"})) continue;
          bool angesteckt = false;
          for (int richtung : {-1, 1}) {
            int j = k + richtung;
            while (j >= 1 && j <= 16 && GleichEinemOhneFall(kopie[j], {kLueckenschluss, "e"})) j += richtung;
            if (j >= 1 && j <= 16 && IstCode(kopie[j], "sw")) {
              kopie[j] = "fw";
              angesteckt = true;
              geaendert = true;
            }
          }
          if (angesteckt) kopie[k] = "fw";
        }
        // A round without a change leaves the copy as it was: the next would
        // change nothing either.
        if (!geaendert) break;
        for (auto& e : kopie)
          if (IstCode(e, "ew")) e = "fw";
      }
    }
    (kf.ok ? gba.ok_fwangesteckt : gba.uk_fwangesteckt) = Unterscheiden(kopie, vorher);
    for (int k = 1; k <= 16; ++k)
      if (IstCode(kopie[k], "fw")) gba.quellerand[PositionSpiegeln(kf.ok, Kieferposition(k))] = "fw";
  }

  // Planned implants that are no part of an intact bridge and not excused by
  // an unplanned free end count as superstructures to renew.
  for (Kiefer& kf : kiefer) {
    for (int k = 1; k <= 16; ++k) {
      if (!IstCode(kf.befunde[k], "i") || OhneEintrag(kf.therapien[k])) continue;
      if (BrueckeAnStellePruefen(kf.befunde, Kieferposition(k))) continue;
      if (ImplantatAnFreiendePruefen(kf.befunde, kf.therapien, Kieferposition(k))) continue;
      kf.befunde[k] = "sw";
    }
  }

  // Implants beside renewal-needing bridges; the result is the reference.
  for (Kiefer& kf : kiefer) {
    BrueckenAnKwSwMarkieren(kf.befunde);
    kf.referenz = kf.befunde;
    kf.hatteSw = KieferEnthaelt(kf.befunde, "sw");
  }

  // Pontics on superstructures, pontics beside implants to remove, and
  // superstructures beside planned gaps.
  for (Kiefer& kf : kiefer) {
    BrueckenAnSwMarkieren(kf.befunde, kf.therapien);
    BrueckengliedNebenBefundEntfernen(kf.befunde, "ix");
    if (!kf.hatteSw) continue;
    BisUnveraendert(16, [&] {
      const bool markiert = SwNebenGeplanterLueckeMarkieren(kf.befunde, kf.therapien);
      return GliederNebenBefundEntfernen(kf.befunde, kf.therapien, "fs", false) || markiert;
    });
  }

  // Changed superstructures: "X" at every position that differs from the
  // reference.
  gba.ok_swangesteckt = false;
  gba.uk_swangesteckt = false;
  gba.swansteck_ok = std::string(16, ' ');
  gba.swansteck_uk = std::string(16, ' ');
  for (Kiefer& kf : kiefer) {
    std::string& maske = kf.ok ? gba.swansteck_ok : gba.swansteck_uk;
    for (int k = 1; k <= 16; ++k) {
      if (IstCode(kf.befunde[k], kf.referenz[k])) continue;
      maske[static_cast<std::size_t>(k - 1)] = 'X';
      kf.SwAngesteckt(gba) = true;
    }
  }

  // Non-identical renewal.
  for (Kiefer& kf : kiefer) NichtidentischPruefen(kf, gba, rili);

  // Hybrid bridges of teeth and implants: the marked therapy copy.
  gba.ok_befundveraenderung.clear();
  gba.uk_befundveraenderung.clear();
  gba.ok_sw_wird_f.clear();
  gba.uk_sw_wird_f.clear();
  gba.hybrid_ok.clear();
  gba.hybrid_uk.clear();
  gba.hybrid_ok_befaender.clear();
  gba.hybrid_uk_befaender.clear();
  for (Kiefer& kf : kiefer) {
    kf.markierung = HybridVorbereitet(kf.therapien, kf.befunde);
    kf.markierungLueckenschluesse = Lueckenschlussstellen(kf.befunde);
    (kf.ok ? gba.ostrimmi_ok : gba.ostrimmi_uk) = kf.markierung;
    kf.hatY = KieferEnthaelt(kf.markierung, "Y");
    kf.kombi = IstKombiTherapie(kf.therapien);
  }

  // The effective text from the jaws, "fs" resolved.
  for (Kiefer& kf : kiefer) Zurueckschreiben(kf, gba, reihe);

  // Inside hybrid bridges the reference findings come back.
  for (Kiefer& kf : kiefer) HybridbrueckenAufloesen(kf, gba, reihe);

  // Implants to remove: "sx" beside a superstructure, else "x".
  for (Kiefer& kf : kiefer) {
    if (!kf.Aenderungsfeld(gba).empty() || kf.hatY) continue;
    bool mitSw = false;
    for (int k = 1; k <= 16; ++k) mitSw = mitSw || IstCode(reihe[PositionSpiegeln(kf.ok, Kieferposition(k))], "sw");
    for (int k = 1; k <= 16; ++k) {
      std::string& e = reihe[PositionSpiegeln(kf.ok, Kieferposition(k))];
      if (IstCode(e, "ix")) e = mitSw ? "sx" : "x";
    }
  }

  for (Kiefer& kf : kiefer) {
    // Each tooth is listed once, also when two steps found it.
    std::string& swWirdF = kf.SwWirdFFeld(gba);
    for (const std::string& zahn : TextTeilenAn(kf.swWirdFListe, ' '))
      if (!zahn.empty() && !plattform::Enthaelt(" " + swWirdF, " " + zahn + " ")) swWirdF += zahn + " ";
    // Superstructures inside a hybrid bridge over a gap are treated like crowns.
    // The jaw's therapies and findings are final here: one prepared copy
    // serves this test and the hints. The therapies have not changed since
    // the marks were prepared; while the closed gaps of the findings have
    // not either, the prepared marks are that copy.
    Tbefund neuVorbereitet;
    const bool unveraendert = Lueckenschlussstellen(kf.befunde) == kf.markierungLueckenschluesse;
    if (!unveraendert) neuVorbereitet = HybridVorbereitet(kf.therapien, kf.befunde);
    const Tbefund& vorbereitet = unveraendert ? kf.markierung : neuVorbereitet;
    const bool ohneErsatz = HybridOhneErsatz(vorbereitet);
    const bool ueberLuecke = HybridUeberLuecke(vorbereitet, kf.befunde);
    if (ohneErsatz && ueberLuecke) {
      for (int k = 1; k <= 16; ++k)
        if (IstCode(kf.markierung[k], "Y") && IstCode(reihe[PositionSpiegeln(kf.ok, Kieferposition(k))], "sw"))
          kf.kwListe += Zahntext(kf.ok, k);
    }
    HinweiseAnfuegen(kf, gba, reihe, ohneErsatz, ueberLuecke, kf.ok ? hinweiseOk : hinweiseUk);
  }

  wirksam = ZahnreiheVerbinden(reihe, '.');
}

TBefundaenderung BefundaenderungAufnehmen(std::string_view befunde, std::string_view therapie, const Trili3& rili) {
  return BefundaenderungAufnehmen(befunde, therapie, ZahnreiheGeteilt(therapie), rili);
}

TBefundaenderung BefundaenderungAufnehmen(std::string_view befunde, std::string_view therapie,
                                          const Tplan& therapiereihe, const Trili3& rili) {
  TBefundaenderung a;
  a.befunde = befunde;
  a.therapie = therapie;
  a.ersatzOkNeu = rili.Ersatz_ok_neu;
  a.ersatzUkNeu = rili.Ersatz_uk_neu;
  Trili3 r;
  r.Ersatz_ok_neu = rili.Ersatz_ok_neu;
  r.Ersatz_uk_neu = rili.Ersatz_uk_neu;
  BefundaenderungErmitteln(befunde, therapiereihe, a.gba, r, a.wirksam, a.hinweise.ok, a.hinweise.uk);
  a.tarvestOk = r.tarvest_implantatprothese_ok;
  a.tarvestUk = r.tarvest_implantatprothese_uk;
  return a;
}

bool BefundaenderungPasst(const TBefundaenderung& aenderung, std::string_view befunde, std::string_view therapie,
                          const Trili3& rili) {
  return aenderung.befunde == befunde && aenderung.therapie == therapie && aenderung.ersatzOkNeu == rili.Ersatz_ok_neu && aenderung.ersatzUkNeu == rili.Ersatz_uk_neu;
}

const std::string& BefundaenderungEinspielen(const TBefundaenderung& aenderung, Tg_ba& gba, Trili3& rili,
                                             Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk) {
  rili.tarvest_implantatprothese_ok = aenderung.tarvestOk;
  rili.tarvest_implantatprothese_uk = aenderung.tarvestUk;
  for (const std::string& h : aenderung.hinweise.ok) hinweiseOk.Hinzufuegen(h);
  for (const std::string& h : aenderung.hinweise.uk) hinweiseUk.Hinzufuegen(h);
  if (aenderung.wirksam.empty()) return aenderung.wirksam;
  const Tg_ba& von = aenderung.gba;
  gba.ok_fwangesteckt = von.ok_fwangesteckt;
  gba.uk_fwangesteckt = von.uk_fwangesteckt;
  gba.quellerand = von.quellerand;
  gba.ok_swangesteckt = von.ok_swangesteckt;
  gba.uk_swangesteckt = von.uk_swangesteckt;
  gba.swansteck_ok = von.swansteck_ok;
  gba.swansteck_uk = von.swansteck_uk;
  gba.nichtidentisch_ok = von.nichtidentisch_ok;
  gba.nichtidentisch_uk = von.nichtidentisch_uk;
  gba.ostrimmi_ok = von.ostrimmi_ok;
  gba.ostrimmi_uk = von.ostrimmi_uk;
  gba.ok_befundveraenderung = von.ok_befundveraenderung;
  gba.uk_befundveraenderung = von.uk_befundveraenderung;
  gba.ok_sw_wird_f = von.ok_sw_wird_f;
  gba.uk_sw_wird_f = von.uk_sw_wird_f;
  gba.hybrid_ok = von.hybrid_ok;
  gba.hybrid_uk = von.hybrid_uk;
  gba.hybrid_ok_befaender = von.hybrid_ok_befaender;
  gba.hybrid_uk_befaender = von.hybrid_uk_befaender;
  return aenderung.wirksam;
}
