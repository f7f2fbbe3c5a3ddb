#include "engine/subsidy/regelteleskope.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundation/modus.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/prothesenbefund.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::Enthaelt;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

const std::string& An(const Zeilenliste& liste, int position) { return ZeilenlisteEintrag(liste, Position(position)); }

bool E(std::string_view code) { return BeginntMitOhneFall(code, "E"); }
bool IstKlammerkronenCode(std::string_view code) { return GleichEinemOhneFall(code, {"K", "KM", "KV"}); }

// What the neighbours of a position inside the jaw plan.
struct Nachbarn {
  bool brueckenglied = false;    // a neighbour begins with "B"
  bool ersatz = false;           // a neighbour begins with "E"
  bool geschiebeersatz = false;  // a neighbour begins with "EO"
};

Nachbarn NachbarnVon(const Zeilenliste& liste, const Kieferabschnitt& kiefer, int p) {
  Nachbarn n;
  for (int q : {p - 1, p + 1}) {
    if (!kiefer.Enthaelt(q)) continue;
    const std::string& c = An(liste, q);
    n.brueckenglied = n.brueckenglied || BeginntMitOhneFall(c, "B");
    n.ersatz = n.ersatz || E(c);
    n.geschiebeersatz = n.geschiebeersatz || BeginntMitOhneFall(c, "EO");
  }
  return n;
}

// A standard-care telescope that the therapy plans as a clasp crown: a clasp,
// or a plain crown beside a removable replacement that has no attachment.
bool IstKlammerkrone(const std::string& regel, const std::string& therapie, const Nachbarn& n) {
  return BeginntMitOhneFall(regel, "T") &&
         (EnthaeltOhneFall(therapie, "H") || (IstKlammerkronenCode(therapie) && n.ersatz && !n.geschiebeersatz));
}

}  // namespace

int BenoetigteAnker(const Sonderfalllisten& listen, const Kieferabschnitt& kiefer, bool restgebiss) {
  if (!restgebiss) return 2;
  int teleskope = 0;
  for (int p = kiefer.erste; p <= kiefer.letzte; ++p)
    if (BeginntMitOhneFall(listen.RV(p), "T")) ++teleskope;
  return teleskope;
}

bool VerankerungAusreichend(const Sonderfalllisten& listen, const Kieferabschnitt& kiefer, bool restgebiss,
                            int benoetigteAnker, bool& einseitig, bool& teleskop) {
  if (restgebiss) return VerankerungImRestgebiss(listen, kiefer, benoetigteAnker);

  int geschiebe = 0;
  int teleskope = 0;
  int implantate = 0;
  int anker[2] = {0, 0};
  int offen[2] = {0, 0};
  int ersetzt[2] = {0, 0};
  int glieder[2] = {0, 0};
  int klammerkronen[2] = {0, 0};
  int klammern[2] = {0, 0};
  bool halteelement = false;  // an attachment, telescope, implant anchor or clasp was counted

  for (int i = kiefer.erste; i <= kiefer.letzte; ++i) {
    const int h = kiefer.Haelfte(i);
    const std::string& the = listen.THE(i);
    const std::string& rv = listen.RV(i);
    const Nachbarn n = NachbarnVon(listen.the, kiefer, i);

    // An attachment counts unless it stands beside a pontic and no replaced
    // tooth; beside a missing jaw end it always counts.
    if (EnthaeltOhneFall(the, "O")) {
      bool zaehlt = !(n.brueckenglied && !n.ersatz);
      if (i == kiefer.erste + 1 && IstFehlenderZahn(listen.BEF(kiefer.erste))) zaehlt = true;
      if (i == kiefer.letzte - 1 && IstFehlenderZahn(listen.BEF(kiefer.letzte))) zaehlt = true;
      if (zaehlt) {
        ++geschiebe;
        ++anker[h];
        halteelement = true;
      }
    }
    // A planned telescope.
    if (BeginntMitOhneFall(the, "T")) {
      ++teleskope;
      ++anker[h];
      halteelement = true;
    }
    // An implant telescope or implant attachment crown closes an open telescope.
    if (BeginntMitOhneFall(the, "ST") || IstSKOKuerzel(the)) {
      ++implantate;
      ++anker[h];
      --offen[h];
      halteelement = true;
    }
    // A standard-care telescope without therapy stays open.
    if (IstLeerstelle(the) && BeginntMitOhneFall(rv, "T")) ++offen[h];
    // Replaced teeth and pontics.
    if (E(the)) ++ersetzt[h];
    if (BeginntMitOhneFall(the, "B")) ++glieder[h];
    // A standard-care telescope planned as a clasp crown.
    if (IstKlammerkrone(rv, the, n)) ++klammerkronen[h];
    // Clasps.
    if (EnthaeltOhneFall(the, "H")) {
      ++klammern[h];
      halteelement = true;
    }
    // An existing telescope or attachment crown without therapy.
    if (IstLeerstelle(the) && GleichEinemOhneFall(listen.BEF(i), {"t", "ko"})) {
      ++teleskope;
      ++anker[h];
      halteelement = true;
    }
  }

  // A half with bridges only is anchored by them.
  for (int h = 0; h < 2; ++h) {
    offen[h] = std::max(offen[h], 0);
    if (anker[h] == 0 && ersetzt[h] == 0 && glieder[h] > 0) {
      anker[h] = 1;
      ++geschiebe;
      offen[h] = std::max(offen[h] - 1, 0);
    }
  }

  const int gesamt = geschiebe + teleskope + implantate;
  bool ok = gesamt > 0 && gesamt >= benoetigteAnker;
  for (int h = 0; h < 2; ++h)
    if ((ersetzt[h] > 0 && anker[h] == 0) || offen[h] > 0 || klammerkronen[h] > 0) ok = false;

  // Open telescopes beside replaced teeth: a half without any hold makes the
  // prosthesis one-sided, otherwise the telescope is in doubt.
  if ((offen[0] > 0 || offen[1] > 0) && ersetzt[0] + ersetzt[1] > 0 && halteelement) {
    bool ohneHalt = false;
    for (int h = 0; h < 2; ++h)
      if (offen[h] > 0 && anker[h] == 0 && klammern[h] == 0) ohneHalt = true;
    if (ohneHalt) {
      einseitig = true;
    } else {
      teleskop = true;
    }
  }
  if (ok || einseitig) return ok;

  if (klammerkronen[0] + klammerkronen[1] > 0) teleskop = true;
  for (int h = 0; h < 2; ++h)
    if ((klammerkronen[h] > 0 || klammern[h] > 0) && anker[h] == 0 && anker[1 - h] > 0) einseitig = true;
  return ok;
}

bool VerankerungImRestgebiss(const Sonderfalllisten& listen, const Kieferabschnitt& kiefer, int benoetigteAnker) {
  Zeilenliste w = listen.the;
  GeschiebeUebertragen(w, kiefer);
  GeschiebeUebertragen(w, kiefer);

  int anker = 0;
  int implantate = 0;
  int implantateJe[2] = {0, 0};
  int unbehandelt[2] = {0, 0};
  int klammerkronen = 0;
  for (int i = kiefer.erste; i <= kiefer.letzte; ++i) {
    const int h = kiefer.Haelfte(i);
    const std::string& c = An(w, i);
    if (EnthaeltOhneFall(c, "O")) ++anker;
    if (BeginntMitOhneFall(c, "T")) ++anker;
    if (BeginntMitOhneFall(c, "ST") || (BeginntMitOhneFall(c, "S") && EnthaeltOhneFall(c, "O"))) {
      ++implantate;
      ++implantateJe[h];
    }
    if (IstLeerstelle(c) && !IstFehlenderZahn(listen.BEF(i))) ++unbehandelt[h];
    if (IstKlammerkrone(listen.RV(i), c, NachbarnVon(w, kiefer, i))) ++klammerkronen;
  }
  bool unbedeckt = false;
  for (int h = 0; h < 2; ++h)
    if (std::max(std::min(unbehandelt[h], 1) - implantateJe[h], 0) > 0) unbedeckt = true;
  const int alle = anker + implantate;
  return (alle > 0 && alle >= benoetigteAnker && !unbedeckt && klammerkronen == 0) || implantate > 0;
}

void GeschiebeUebertragen(Zeilenliste& liste, const Kieferabschnitt& kiefer) {
  const auto krone = [](const std::string& c) { return BeginntMitOhneFall(c, "K") && !EnthaeltOhneFall(c, "O"); };
  for (const Positionslauf& lauf : LaeufeMitPraefix(liste, kiefer, "B")) {
    const int vor = lauf.anfang == kiefer.erste ? lauf.anfang : lauf.anfang - 1;
    const int nach = lauf.ende == kiefer.letzte ? lauf.ende : lauf.ende + 1;
    if (EnthaeltOhneFall(An(liste, vor), "O") && krone(An(liste, nach))) ZeileAn(liste, nach) += "O";
    if (EnthaeltOhneFall(An(liste, nach), "O") && krone(An(liste, vor))) ZeileAn(liste, vor) += "O";
  }
}

void TeleskopeDerRegelversorgungPruefen(Sonderfalllisten& listen, const Kieferabschnitt& kiefer, bool restgebiss,
                                        bool& einseitig, bool& teleskop, bool& nixWkappe, Hinweisliste& hinweise) {
  const Sonderfalllisten& l = listen;
  const int erste = kiefer.erste;
  const int letzte = kiefer.letzte;
  const int benoetigt = BenoetigteAnker(l, kiefer, restgebiss);
  const auto verankert = [&] { return VerankerungAusreichend(l, kiefer, restgebiss, benoetigt, einseitig, teleskop); };
  const auto ersatzIn = [&](int von, int bis) {
    for (int p = von; p <= bis; ++p)
      if (E(l.THE(p))) return true;
    return false;
  };
  // The anchorage holds when it suffices or the jaw's middle replaces nothing.
  const auto haelt = [&] {
    const bool ausreichend = verankert();
    return ausreichend || !ersatzIn(erste + 1, letzte - 1);
  };

  // Repairs: an existing prosthesis stays when more than 8 replaced teeth "e"
  // of the jaw's middle have no therapy; its root caps are repaired.
  int bestehend = 0;
  for (int p = erste + 1; p <= letzte - 1; ++p)
    if (l.BEF(p) == "e" && IstLeerstelle(l.THE(p))) ++bestehend;
  const bool protheseBleibt = bestehend > 8;
  int wurzelkappen = 0;
  std::vector<int> reparatur;
  std::vector<int> umgewandelt;
  std::vector<int> stegUndBrueckenanker;
  bool behalten = false;
  for (int p = erste; p <= letzte; ++p) {
    if (!GleichOhneFall(l.RV(p), "R")) continue;
    ++wurzelkappen;
    if (protheseBleibt) reparatur.push_back(p);
  }

  for (int e = erste; e <= letzte; ++e) {
    if (!BeginntMitOhneFall(l.RV(e), "T")) continue;
    const std::string the = l.THE(e);
    const std::string bef = l.BEF(e);
    const bool wOderUr = EnthaeltOhneFall(bef, "w") || GleichOhneFall(bef, "ur");

    // A planned telescope keeps the standard-care telescope unless the
    // anchorage is in doubt.
    if (BeginntMitOhneFall(the, "T")) {
      if (!verankert()) teleskop = true;
      if (restgebiss || (!einseitig && !teleskop)) {
        behalten = true;
        if (protheseBleibt) reparatur.push_back(e);
        continue;
      }
    }
    // A clasp or nothing planned, without anchorage: a clasp, or nothing where
    // the jaw has root caps.
    if ((GleichOhneFall(the, "H") || IstLeerstelle(the)) && !haelt()) {
      if (wurzelkappen == 0) {
        BeideSetzen(listen, e, "H");
      } else {
        BeideSetzen(listen, e, " ");
        nixWkappe = true;
      }
      umgewandelt.push_back(e);
      continue;
    }
    // A planned clasp crown without anchorage.
    if (EnthaeltOhneFall(the, "H") && !GleichOhneFall(the, "H") && !haelt()) {
      std::string neu;
      if (EnthaeltOhneFall(l.RV(e), "V")) {
        neu = IstLeerstelle(bef) ? "H" : "KVH";
      } else {
        neu = wOderUr ? "KH" : "H";
      }
      BeideSetzen(listen, e, neu);
      umgewandelt.push_back(e);
      continue;
    }
    // Anything but a crown keeps the telescope.
    if (!BeginntMitOhneFall(the, "K") && !BeginntMitOhneFall(the, "PK")) continue;

    // A planned crown keeps the telescope where the prosthesis needs it.
    int ersatzOderFehlend = 0;
    for (int p = erste; p <= letzte; ++p)
      if (E(l.THE(p)) || IstFehlenderZahn(l.BEF(p))) ++ersatzOderFehlend;
    const Nachbarn n = NachbarnVon(l.the, kiefer, e);
    bool geschiebeAmErsatz = false;
    if (EnthaeltOhneFall(the, "O")) {
      if (ersatzOderFehlend < 8) {
        geschiebeAmErsatz = n.ersatz && !n.brueckenglied;
      } else if (ersatzOderFehlend <= 12) {
        geschiebeAmErsatz = n.ersatz;
      } else {
        geschiebeAmErsatz = true;
      }
    }
    bool eoNachbar = false;
    for (int schritt : {-1, +1}) {
      int q = e + schritt;
      while (kiefer.Enthaelt(q) && GleichOhneFall(l.BEF(q), ")(")) q += schritt;
      if (kiefer.Enthaelt(q) && GleichOhneFall(l.THE(q), "EO")) eoNachbar = true;
    }
    const int von = kiefer.InErsterHaelfte(e) ? erste + 1 : erste + 9;
    const int bis = kiefer.InErsterHaelfte(e) ? erste + 6 : letzte - 1;
    bool implantatInHaelfte = false;
    for (int p = von; p <= bis; ++p)
      if (BeginntMitOhneFall(l.THE(p), "ST")) implantatInHaelfte = true;
    const bool bleibt = geschiebeAmErsatz || eoNachbar || verankert() || !ersatzIn(erste, letzte) ||
                        !ersatzIn(von, bis) || (ersatzIn(von, bis) && implantatInHaelfte);
    if (bleibt) {
      if (!protheseBleibt || EnthaeltOhneFall(the, "O")) {
        behalten = true;
        if (eoNachbar) stegUndBrueckenanker.push_back(e);
        continue;
      }
      reparatur.push_back(e);
    }

    // The telescope becomes what the planned crown needs of the standard care.
    const bool rvV = EnthaeltOhneFall(l.RV(e), "V");
    const bool theH = EnthaeltOhneFall(the, "H");
    std::string neu;
    if (rvV && theH) {
      neu = wOderUr ? "KVH" : "H";
    } else if (rvV) {
      neu = wOderUr ? "KV" : " ";
    } else if (theH) {
      neu = wOderUr ? "KH" : "H";
    } else {
      neu = wOderUr ? "K" : " ";
    }
    BeideSetzen(listen, e, neu);
    umgewandelt.push_back(e);
  }

  // A reduced residual dentition without removable replacement keeps clasps
  // where the therapy plans them.
  bool enthaeltE = false;
  for (int p = erste; p <= letzte; ++p)
    if (EnthaeltOhneFall(l.THE(p), "E")) enthaeltE = true;
  if (restgebiss && !enthaeltE) {
    for (int p = erste; p <= letzte; ++p) {
      if (!BeginntMitOhneFall(l.RV(p), "T")) continue;
      if (GleichOhneFall(l.THE(p), "H")) {
        BeideSetzen(listen, p, "H");
        umgewandelt.push_back(p);
      } else if (EnthaeltOhneFall(l.THE(p), "H")) {
        BeideSetzen(listen, p, EnthaeltOhneFall(l.RV(p), "V") ? "KVH" : "KH");
        umgewandelt.push_back(p);
      }
    }
  }

  if (!umgewandelt.empty() && !behalten)
    HinweisAnfuegen(hinweise, "befundklasse 4 -> 3", "keintele|" + ZahnlisteAusPositionen(umgewandelt));
  if (!stegUndBrueckenanker.empty()) {
    int stehend = 0;
    for (int p = erste; p <= letzte; ++p)
      if (!GleichEinemOhneFall(l.BEF(p), {"f", "x", "ix", ")(", "b", "e", "ew", "fi", "sw"})) ++stehend;
    if (stehend > 3)
      HinweisAnfuegen(hinweise, "bei steg- oder br\374ckenankern doch fernsehen",
                      "stbranker|" + ZahnlisteAusPositionen(stegUndBrueckenanker));
  }
  if (IstOrvanModus() && !reparatur.empty())
    HinweisAnfuegen(hinweise, "keine Reparatur!", "-keinrep|" + ZahnlisteAusPositionen(reparatur));
}

bool MonoreduktorPruefen(Sonderfalllisten& listen, const Kieferabschnitt& kiefer, Hinweisliste& hinweise,
                         int& ankerzahl) {
  const int erste = kiefer.erste;
  const int letzte = kiefer.letzte;
  const auto the = [&](int p) -> const std::string& { return listen.THE(p); };
  const auto ersetzt = [&](int p) { return GleichOhneFall(the(p), "E"); };

  // Replaced teeth, a missing unplanned end beside a replaced tooth included.
  int n = 0;
  for (int p = erste; p <= letzte; ++p)
    if (ersetzt(p)) ++n;
  const auto offenesEnde = [&](int ende, int innen) {
    return IstLeerstelle(the(ende)) && ersetzt(innen) && GleichEinemOhneFall(listen.BEF(ende), {"f", "x"});
  };
  const bool endeErste = offenesEnde(erste, erste + 1);
  const bool endeLetzte = offenesEnde(letzte, letzte - 1);
  n += (endeErste ? 1 : 0) + (endeLetzte ? 1 : 0);
  if (n == 0 || n == 16) return false;

  // The runs of replaced teeth at both ends, and the clasps of each half.
  const auto laufAb = [&](int start, int schritt, bool ende) {
    int lauf = 0;
    int p = start;
    if (ende) {
      ++lauf;
      p += schritt;
    }
    while (kiefer.Enthaelt(p) && ersetzt(p)) {
      ++lauf;
      p += schritt;
    }
    return lauf;
  };
  const int laufErste = laufAb(erste, +1, endeErste);
  const int laufLetzte = laufAb(letzte, -1, endeLetzte);
  int klammern[2] = {0, 0};
  for (int p = erste; p <= letzte; ++p)
    if (EnthaeltOhneFall(the(p), "H")) ++klammern[kiefer.Haelfte(p)];

  bool einseitig = (laufLetzte == n && laufErste == 0 && klammern[0] == 0) ||
                   (laufErste == n && laufLetzte == 0 && klammern[1] == 0);

  // Anchors per half: telescopes and attachments, and a crown beside an
  // attachment towards the middle.
  const auto kroneZurMitte = [&](int p) {
    if (p <= erste + 6) return p + 1;
    if (p >= erste + 9) return p - 1;
    return 0;
  };
  int anker[2] = {0, 0};
  int ersatz[2] = {0, 0};
  for (int p = erste; p <= letzte; ++p) {
    const int h = kiefer.Haelfte(p);
    if (EnthaeltOhneFall(the(p), "T") || EnthaeltOhneFall(the(p), "O")) {
      ++anker[h];
      const int k = kroneZurMitte(p);
      if (Enthaelt(the(p), "O") && k != 0 && BeginntMitOhneFall(the(k), "K")) ++anker[h];
    }
    if (ersetzt(p)) ++ersatz[h];
  }
  if (!einseitig && anker[0] + anker[1] > 0 && ersatz[0] + ersatz[1] > 0) {
    if (ersatz[0] == 0 && anker[0] == 0 && klammern[0] == 0) {
      einseitig = anker[1] > 0;
    } else if (ersatz[1] == 0 && anker[1] == 0 && klammern[1] == 0) {
      einseitig = anker[0] > 0;
    }
  }

  // An untreated telescope or attachment finding on the other side holds the
  // prosthesis there.
  if (einseitig) {
    for (int p = erste; p <= letzte; ++p) {
      if (!IstLeerstelle(the(p))) continue;
      if (!GleichOhneFall(listen.BEF(p), "t") && !EnthaeltOhneFall(listen.BEF(p), "o")) continue;
      const int h = kiefer.Haelfte(p);
      if ((h == 1 && ersatz[0] > 0) || (h == 0 && ersatz[1] > 0)) einseitig = false;
    }
  }

  if (einseitig) {
    HinweisAnfuegen(hinweise, "Monoreduktor bei Tellbrix zulassen", "monoredukt");
    for (int p = erste; p <= letzte; ++p) {
      if (!Enthaelt(the(p), "O")) continue;
      const int k = kroneZurMitte(p);
      if (k != 0 && BeginntMitOhneFall(the(k), "K") && !EnthaeltOhneFall(the(k), "O")) ZeileAn(listen.the, k) += "o";
    }
  }
  ankerzahl = anker[0] + anker[1];
  return einseitig;
}
