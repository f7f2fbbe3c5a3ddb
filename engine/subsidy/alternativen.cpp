// The alternatives of a jaw are tried in a fixed order: fixed prosthesis,
// telescope prosthesis with its fully veneered twin, telescope bridge,
// attachment prosthesis, then the provisional kinds and a fully veneered copy
// of the standard care. Feasibility tests on the jaw's gap spans decide which
// builders run; a builder may still drop its entry when its result does not
// hold up (an existing bridge cut apart, nothing to place).
#include "engine/subsidy/alternativen.h"

#include <algorithm>
#include <cstddef>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/subsidy/erlaubtecodes.h"
#include "engine/subsidy/kieferplanung.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/teleskopalternativen.h"
#include "engine/subsidy/zeilenliste.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

bool InKiefer(int k) { return k >= 1 && k <= 16; }

bool IstFreiendeVorn(const Tspanne& s) { return s.anfang == 1; }
bool IstFreiendeHinten(const Tspanne& s) { return s.ende == 16; }
bool IstInnen(const Tspanne& s) { return s.anfang != 1 && s.ende != 16; }

bool FreiendeLaengerAls(const tspannen& spannen, int laenge) {
  return std::any_of(spannen.begin(), spannen.end(),
                     [&](const Tspanne& s) { return !IstInnen(s) && s.laenge > laenge; });
}

// The span holds a standard-care letter other than "+".
bool SpanneGeplant(const Kieferbau& j, const Tspanne& s) {
  for (int k = s.anfang; k <= s.ende; ++k)
    if (j.Planung(k) != '+' && j.Planung(k) != ' ') return true;
  return false;
}

// A missing tooth stands beside an inner span.
bool FehlenderZahnNebenSpanne(const tspannen& spannen, const TKieferplanung& kiefer) {
  for (const Tspanne& s : spannen) {
    if (!IstInnen(s)) continue;
    for (int k : {s.anfang - 1, s.ende + 1})
      if (InKiefer(k) && IstFehlenderZahn(kiefer.hkpbefund[k])) return true;
  }
  return false;
}

void Verwerfen(Tvorschlag& liste, std::size_t laengeVorher) {
  if (liste.size() > laengeVorher) liste.resize(laengeVorher);
}

}  // namespace

// --- Shared by the builders -------------------------------------------------------------------

Tkiefervorschlag& VorschlagAnfuegen(Tvorschlag& liste, std::string_view name, std::string_view beschriftung) {
  Tkiefervorschlag& neu = liste.emplace_back();
  neu.name = std::string(name);
  neu.beschriftung = std::string(beschriftung);
  return neu;
}

bool StelleInVorhandenerBruecke(bool oberkiefer, const TKieferplanung& kiefer, Kieferposition k) {
  if (!InKiefer(k.nr)) return false;
  return IstInVorhandenerBruecke(ZeilenlisteAusReihe(kiefer.originalbefund), oberkiefer,
                                 PositionSpiegeln(oberkiefer, k));
}

bool IstFehlendeStelle(const TKieferplanung& kiefer, Kieferposition k) {
  if (!InKiefer(k.nr)) return false;
  const std::string& befund = kiefer.hkpbefund[k.nr];
  if (EnthaeltOhneFall(befund, "x") || GleichOhneFall(befund, "f")) return true;
  const std::size_t i = static_cast<std::size_t>(k.nr - 1);
  if (i < kiefer.befund.size() && (kiefer.befund[i] == 'f' || kiefer.befund[i] == 'x')) return true;
  if (!GleichOhneFall(befund, ")(")) return false;
  for (int n : {k.nr - 1, k.nr + 1})
    if (InKiefer(n) && (BeginntMitOhneFall(kiefer.hkpbefund[n], "x") || BeginntMitOhneFall(kiefer.hkpbefund[n], "f")))
      return true;
  return false;
}

bool VorhandeneBrueckeGetrennt(Tkiefereingabe& codes, bool oberkiefer, const TKieferplanung& kiefer) {
  // New crowns on crowned teeth of an existing bridge.
  bool markiert[17] = {};
  bool irgendeine = false;
  for (int k = 1; k <= 16; ++k)
    if (BeginntMitOhneFall(codes[k], "K") && GleichOhneFall(kiefer.hkpbefund[k], "k") &&
        StelleInVorhandenerBruecke(oberkiefer, kiefer, Kieferposition(k)))
      markiert[k] = irgendeine = true;
  if (!irgendeine) return false;
  // Each pontic position carries its run's length (9 for a posterior tooth
  // and for runs of 10 or more).
  int zahl[18] = {};
  tspannen laeufe;
  SpannenMitPraefix("B", codes, laeufe);
  for (const Tspanne& s : laeufe)
    for (int k = s.anfang; k <= s.ende; ++k)
      zahl[k] = IstSeitenzahnstelle(Kieferposition(k)) ? 9 : std::min(s.laenge, 9);
  // A marked crown beside a pontic run counts; the others are cleared.
  bool getrennt = false;
  for (int k = 1; k <= 16; ++k) {
    if (!markiert[k]) continue;
    if (zahl[k - 1] > 1 || zahl[k + 1] > 1) getrennt = true;
    else codes[k].clear();
  }
  return getrennt;
}

// --- Feasibility --------------------------------------------------------------------------------

bool FestsitzendMoeglich(const tspannen& spannen, int luecken, const TKieferplanung& kiefer) {
  if (spannen.empty()) return true;
  bool nurKronenUndBruecken = true;
  for (char c : kiefer.planung)
    if (c != '+' && c != 'K' && c != 'B') nurKronenUndBruecken = false;
  if (nurKronenUndBruecken) return true;
  if (FreiendeLaengerAls(spannen, 3)) return false;
  if (luecken > 8) return false;
  if (FehlenderZahnNebenSpanne(spannen, kiefer)) return false;
  return true;
}

bool TeleskopeMoeglich(const tspannen& spannen, int offen, int luecken, int ungeplantErsetzt) {
  if (ungeplantErsetzt > 0) return false;
  if (FreiendeLaengerAls(spannen, 3) && offen <= 4) return true;
  return offen > 4 && luecken < 13;
}

bool TeleskopbrueckeMoeglich(const tspannen& spannen, int luecken, const TKieferplanung& kiefer) {
  if (spannen.empty()) return true;
  if (FreiendeLaengerAls(spannen, 3)) return false;
  for (const Tspanne& s : spannen)
    if (s.laenge > 4) return false;
  if (luecken > 10) return false;
  if (FehlenderZahnNebenSpanne(spannen, kiefer)) return false;
  return true;
}

bool AlleFreiendenDreizaehnig(const TPlanung& planung) {
  for (const bool ok : {true, false}) {
    tspannen spannen;
    LueckenspannenErmitteln(ok, ok ? planung.ok : planung.uk, spannen);
    bool vorn = false, hinten = false;
    for (const Tspanne& s : spannen) {
      if (IstFreiendeVorn(s) && s.laenge == 3) vorn = true;
      if (IstFreiendeHinten(s) && s.laenge == 3) hinten = true;
    }
    if (!vorn || !hinten) return false;
  }
  return true;
}

// --- List steps ------------------------------------------------------------------------------------

std::string VollverblendetesKuerzel(std::string_view code) {
  if (GleichEinemOhneFall(code, {"KV", "K"})) return "KM";
  if (GleichEinemOhneFall(code, {"KH", "KVH"})) return "KMH";
  if (GleichEinemOhneFall(code, {"KO", "KVO"})) return "KMO";
  if (GleichEinemOhneFall(code, {"B", "BV"})) return "BM";
  if (GleichEinemOhneFall(code, {"T", "TV"})) return "TM";
  return std::string(code);
}

void VollverblendetenVorschlagAnfuegen(std::string_view name, std::string_view beschriftung, Tvorschlag& liste,
                                       int index) {
  if (liste.empty() || index < 0 || static_cast<std::size_t>(index) >= liste.size()) return;
  for (const Tkiefervorschlag& v : liste)
    if (GleichOhneFall(v.beschriftung, beschriftung)) return;
  const Tkiefereingabe vorlage = liste[static_cast<std::size_t>(index)].vorschlag;
  Tkiefervorschlag& neu = VorschlagAnfuegen(liste, name, beschriftung);
  for (int k = 1; k <= 16; ++k) neu.vorschlag[k] = VollverblendetesKuerzel(vorlage[k]);
}

void DoppeltenVorschlagEntfernen(Tvorschlag& liste) {
  if (liste.size() < 2) return;
  const Tkiefereingabe& letzter = liste.back().vorschlag;
  for (std::size_t i = 0; i + 1 < liste.size(); ++i) {
    bool gleich = true;
    for (int k = 1; k <= 16 && gleich; ++k) gleich = GleichOhneFall(liste[i].vorschlag[k], letzter[k]);
    if (gleich) {
      liste.pop_back();
      return;
    }
  }
}

void BelegteSpannen(const Tkiefereingabe& codes, tspannen& spannen) {
  spannen.clear();
  for (int k = 1; k <= 16; ++k) {
    if (IstLeerstelle(codes[k])) continue;
    int ende = k;
    while (ende < 16 && !IstLeerstelle(codes[ende + 1])) ++ende;
    SpanneHinzufuegen(spannen, k, ende);
    k = ende;
  }
}

void TeleskopbrueckeNurEinBlock(Tvorschlag& liste) {
  if (liste.empty()) return;
  tspannen spannen;
  BelegteSpannen(liste.back().vorschlag, spannen);
  if (spannen.size() != 1) liste.pop_back();
}

// --- Builders ---------------------------------------------------------------------------------------

void FestsitzendVorschlagen(std::string_view name, std::string_view beschriftung, const tspannen& spannen,
                            Tvorschlag& liste, Tplan& erlaubt, const TKieferplanung& kiefer, bool oberkiefer) {
  // A free end longer than three teeth cannot be bridged.
  if (FreiendeLaengerAls(spannen, 3)) return;
  const std::size_t vorher = liste.size();
  Tkiefervorschlag& v = VorschlagAnfuegen(liste, name, beschriftung);
  const Kieferbau j{oberkiefer, kiefer, v.vorschlag, erlaubt};
  const auto ankersatz = [&](int k) { j.Zulassen(k, {"TV", "TM", "KVO", "KMO", "KM", "KV", "K"}); };

  // Without gaps: veneered crowns and post crowns.
  if (spannen.empty()) {
    for (int k = 1; k <= 16; ++k) {
      const char plan = j.Planung(k);
      if (plan != 'K' && plan != 'P') continue;
      const std::string_view eigen = plan == 'K' ? "KM" : "PKM";
      j.Setzen(k, j.Conv(k, eigen));
      j.Zulassen(k, {"KV", "TV", "TM", "KVO", "KMO", eigen}, {plan == 'K' ? "K" : "PK", "T", "KO"});
    }
    return;
  }

  for (const Tspanne& s : spannen) {
    // A free end: its innermost gap may become a cantilever pontic.
    if (IstFreiendeVorn(s) && InKiefer(s.ende + 1) && !j.Luecke(s.ende + 1)) {
      j.Zulassen(s.ende, {"BM", "BV", "E"}, {"B"});
    }
    if (IstFreiendeHinten(s) && InKiefer(s.anfang - 1) && !j.Luecke(s.anfang - 1)) {
      j.Zulassen(s.anfang, {"BM", "BV", "E"}, {"B"});
    }
    // An inner gap with standard care: a bridge with its anchors, and second
    // anchors for a long gap.
    if (!IstInnen(s) || !SpanneGeplant(j, s)) continue;
    j.BrueckeSetzen(s, ankersatz);
    if (s.laenge > 2)
      for (int anker : {s.anfang - 2, s.ende + 2}) {
        if (anker < 2 || anker > 15 || j.Luecke(anker)) continue;
        ankersatz(anker);
        if (!IstOrvanModus()) j.Setzen(anker, j.Conv(anker, "KM"));
      }
  }

  // Planned crowns and post crowns become veneered crowns.
  for (int k = 1; k <= 16; ++k) {
    const char plan = j.Planung(k);
    if (plan != 'K' && plan != 'P') continue;
    j.Setzen(k, j.Conv(k, GleichOhneFall(j.Befund(k), "pw") ? "PKM" : "KM"));
    j.Zulassen(k, {"KM", "KV", "TV", "TM", "KVO", "KMO"}, {"K", "T", "KO"});
  }

  // An existing bridge must not be cut apart.
  if (VorhandeneBrueckeGetrennt(v.vorschlag, oberkiefer, kiefer)) {
    Verwerfen(liste, vorher);
    return;
  }

  // A free end of three teeth needs a double anchor for its cantilever.
  for (const Tspanne& s : spannen) {
    if (s.laenge != 3) continue;
    int pontic = 0;
    if (IstFreiendeVorn(s)) {
      if (!BeginntMitOhneFall(j.Code(4), "K") || IstLeerstelle(j.Code(5))) {
        Verwerfen(liste, vorher);
        return;
      }
      pontic = 3;
    } else if (IstFreiendeHinten(s)) {
      if (!BeginntMitOhneFall(j.Code(13), "K") || IstLeerstelle(j.Code(12))) {
        Verwerfen(liste, vorher);
        return;
      }
      pontic = 14;
    } else {
      continue;
    }
    j.Setzen(pontic, j.Conv(pontic, "BM"));
    j.Zulassen(pontic, {"BM", "E", "BV", "B"});
  }
}

void LangzeitprovisorienVorschlagen(std::string_view name, std::string_view beschriftung, const tspannen& spannen,
                                    Tvorschlag& liste, Tplan& erlaubt, const TKieferplanung& kiefer,
                                    bool oberkiefer) {
  if (IstOrvanModus()) return;
  if (FreiendeLaengerAls(spannen, 2)) return;
  const std::size_t vorher = liste.size();
  Tkiefervorschlag& v = VorschlagAnfuegen(liste, name, beschriftung);
  const Kieferbau j{oberkiefer, kiefer, v.vorschlag, erlaubt};

  // Without gaps: provisional crowns.
  if (spannen.empty()) {
    for (int k = 1; k <= 16; ++k) {
      if (j.Planung(k) == 'K') {
        j.Setzen(k, j.Conv(k, "KP"));
        j.Zulassen(k, {"KM", "KV"}, {"K"});
      } else if (j.Planung(k) == 'P') {
        j.Setzen(k, j.Conv(k, "KP"));
        j.Zulassen(k, {"PKM", "KV"}, {"PK"});
      }
    }
    return;
  }

  // Inner gaps with standard care: provisional bridges.
  for (const Tspanne& s : spannen) {
    if (!IstInnen(s) || !SpanneGeplant(j, s)) continue;
    for (int k = s.anfang; k <= s.ende; ++k) j.Setzen(k, j.Conv(k, "BP"));
    for (int anker : {s.anfang - 1, s.ende + 1})
      if (InKiefer(anker) && !j.Luecke(anker)) j.Setzen(anker, j.Conv(anker, "KP"));
    if (s.laenge > 2)
      for (int anker : {s.anfang - 2, s.ende + 2})
        if (anker >= 2 && anker <= 15 && !j.Luecke(anker)) j.Setzen(anker, j.Conv(anker, "KP"));
  }
  // Planned crowns and post crowns become provisional crowns.
  for (int k = 1; k <= 16; ++k) {
    if (j.Planung(k) != 'K' && j.Planung(k) != 'P') continue;
    j.Setzen(k, j.Conv(k, "KP"));
    j.Zulassen(k, {"KM", "KV"}, {"K", "T", "KO"});
  }
  // An existing bridge must not be cut apart.
  if (VorhandeneBrueckeGetrennt(v.vorschlag, oberkiefer, kiefer)) Verwerfen(liste, vorher);
}

void InterimsersatzVorschlagen(std::string_view name, std::string_view beschriftung, Tvorschlag& liste,
                               Tplan& erlaubt, const TKieferplanung& kiefer, bool oberkiefer) {
  const std::size_t vorher = liste.size();
  Tkiefervorschlag& v = VorschlagAnfuegen(liste, name, beschriftung);
  const Kieferbau j{oberkiefer, kiefer, v.vorschlag, erlaubt};
  // An end position is replaced only together with a gap beside it.
  const auto endeMitLuecke = [&](int nachbar) { return j.Luecke(nachbar) && !GleichOhneFall(j.Befund(nachbar), "e"); };
  bool gesetzt = false;
  for (int k = 1; k <= 16; ++k) {
    if (!IstFehlendeStelle(kiefer, Kieferposition(k))) continue;
    if (k == 1 && !endeMitLuecke(2)) continue;
    if (k == 16 && !endeMitLuecke(15)) continue;
    j.Setzen(k, j.Conv(k, "E"));
    gesetzt = true;
  }
  if (!gesetzt) Verwerfen(liste, vorher);
}

void AdhaesivProvisoriumVorschlagen(std::string_view name, std::string_view beschriftung, Tvorschlag& liste,
                                    Tplan& erlaubt, const TKieferplanung& kiefer, bool oberkiefer) {
  const std::size_t vorher = liste.size();
  Tkiefervorschlag& v = VorschlagAnfuegen(liste, name, beschriftung);
  const Kieferbau j{oberkiefer, kiefer, v.vorschlag, erlaubt};
  bool gesetzt = false;
  // Single-tooth gaps away from the jaw's ends.
  for (int k = 2; k <= 15; ++k) {
    if (!IstFehlendeStelle(kiefer, Kieferposition(k))) continue;
    if (j.Luecke(k - 1) || j.Luecke(k + 1)) continue;
    j.Setzen(k, "AP");
    gesetzt = true;
  }
  if (!gesetzt) Verwerfen(liste, vorher);
}

// --- The step of one jaw ------------------------------------------------------------------------

void AlternativenErmitteln(bool oberkiefer, const TPlanung& planung, const TKieferplanung& kiefer, Tvorschlag& liste,
                           Tplan& erlaubt) {
  const bool ok = oberkiefer;
  // The jaw's gap spans and counts.
  tspannen spannen;
  LueckenspannenErmitteln(ok, kiefer, spannen);
  int luecken = 0, offen = 0, ungeplantErsetzt = 0, fehlend = 0;
  bool geplant = false, ersatz = false, suprakonstruktion = false, implantat = false;
  for (int k = 1; k <= 16; ++k) {
    const Kieferposition kp(k);
    if (IstBrueckenluecke(ok, kiefer, kp)) ++luecken;
    if (k >= 2 && k <= 15 && IstOffeneLueckeInReihe(kiefer.befund, kp, ok, kiefer.originalbefund)) ++offen;
    const char plan = k <= static_cast<int>(kiefer.planung.size()) ? kiefer.planung[static_cast<std::size_t>(k - 1)] : '+';
    if (plan == '+' && GleichOhneFall(kiefer.originalbefund[PositionSpiegeln(ok, kp)], "e")) ++ungeplantErsetzt;
    if (GleichEinemOhneFall(kiefer.hkpbefund[k], {"x", "ix", "f"})) ++fehlend;
    if (plan != '+') geplant = true;
    if (plan == 'E') ersatz = true;
    if (plan == 'S') suprakonstruktion = true;
    if (GleichOhneFall(kiefer.hkpbefund[k], "fi")) implantat = true;
  }
  if (!geplant || suprakonstruktion || implantat) return;

  const bool orvan = IstOrvanModus();
  const bool wenige = DeckprotheseMoeglich(ok, kiefer);

  // Fixed prosthesis (full veneering when nothing is replaced).
  bool festsitzendVersucht = false;
  if (FestsitzendMoeglich(spannen, luecken, kiefer)) {
    if (ersatz) FestsitzendVorschlagen("Festsitzend", "Festsitzender Zahnersatz", spannen, liste, erlaubt, kiefer, ok);
    else FestsitzendVorschlagen("Vollverblendung", "Vollverblendeter Zahnersatz", spannen, liste, erlaubt, kiefer, ok);
    festsitzendVersucht = true;
  }

  // Telescope prostheses, the telescope bridge and the attachment prosthesis.
  if (TeleskopeMoeglich(spannen, offen, luecken, ungeplantErsetzt) && !AlleFreiendenDreizaehnig(planung)) {
    const std::size_t ohneTeleskope = liste.size();
    TeleskopeVorschlagen("Teleskope", "Klammerfreie Teleskopprothese", spannen, liste, erlaubt, kiefer, ok);
    // The fully veneered twin is made from the telescope prosthesis only: a
    // dropped telescope proposal leaves nothing to veneer.
    if (liste.size() > ohneTeleskope)
      VollverblendetenVorschlagAnfuegen("Vollverb. Teleskope", "Vollverblendete Teleskopprothese", liste,
                                        static_cast<int>(liste.size()) - 1);
    if (!orvan && !wenige && TeleskopbrueckeMoeglich(spannen, luecken, kiefer)) {
      const std::size_t vorher = liste.size();
      TeleskopbrueckeVorschlagen("Teleskopbr\xFC" "cke", "Herausnehmbare Br\xFC" "cke", spannen, liste, erlaubt, kiefer, ok);
      if (liste.size() > vorher) TeleskopbrueckeNurEinBlock(liste);
    }
    DoppeltenVorschlagEntfernen(liste);
    if (!festsitzendVersucht && !wenige)
      GeschiebeVorschlagen("Geschiebe", "Klammerfreie Geschiebeprothese", spannen, liste, erlaubt, kiefer, ok);
  }

  // Provisional kinds, outside association mode only.
  if (!orvan && fehlend > 0) {
    InterimsersatzVorschlagen("Interimsersatz", "Provisorische Prothese", liste, erlaubt, kiefer, ok);
    if (festsitzendVersucht) {
      LangzeitprovisorienVorschlagen("Langzeitprovisorien", "Provisorische Langzeitversorgung", spannen, liste,
                                     erlaubt, kiefer, ok);
      AdhaesivProvisoriumVorschlagen("Adh\xE4" "siv-Provisorium", "Provisorische Adh\xE4" "sivbr\xFC" "cke", liste, erlaubt, kiefer,
                                     ok);
    }
  }

  // A fully veneered copy of a standard care with unveneered elements.
  if (!orvan && !liste.empty()) {
    bool unverblendet = false;
    for (const std::string& code : liste.front().vorschlag)
      if (GleichEinemOhneFall(code, {"KV", "K", "BV", "TV", "T"})) unverblendet = true;
    if (unverblendet) VollverblendetenVorschlagAnfuegen("Vollverblendung", "Vollverblendeter Zahnersatz", liste, 0);
  }
}
