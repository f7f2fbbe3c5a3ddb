#include "engine/rules/anker.h"

#include <algorithm>

#include "engine/foundation/zahnschema.h"
#include "engine/rules/spannen.h"
#include "platform/kollation.h"

namespace {

bool IstLueckenschluss(const Kieferzeilen& zeilen, int k) {
  return plattform::GleichOhneFall(zeilen.Befund(k), ")(");
}

// The tooth's jaw rows and jaw position; false for a text without a position.
bool ZahnImKiefer(std::string_view zahn, const Tkiefer& kiefer, Kieferzeilen& zeilen, int& k) {
  const int position = ZahnPositionLesen(zahn);
  if (position == 0) return false;
  zeilen = KieferzeilenLesen(kiefer, IstOberkieferPosition(position));
  k = KieferStelleVon(position);
  return true;
}

bool IstImplantatbefund(std::string_view befund) { return IstCodeAus(befund, {"fi", "sw"}); }

// The jaw positions 2..15 of the tooth's jaw that the tooth list names.
std::string MarkierteStellen(std::string_view zahn, const Kieferzeilen& zeilen) {
  std::string maske(32, ' ');
  ZahnlisteMarkieren(zahn, 'X', maske);
  return maske.substr(static_cast<std::size_t>(zeilen.basis), 16);
}

// "InTherapieNeben:" on the jaw rows: at the jaw's ends the tooth's own
// therapy stands in for the missing neighbour.
bool NachbarTherapieEnthaeltPosten(const Kieferzeilen& zeilen, int k, const Ttextfeld& posten) {
  const std::string& links = k - 1 < 1 ? zeilen.Therapie(k) : zeilen.Therapie(k - 1);
  const std::string& rechts = k + 1 > 16 ? zeilen.Therapie(k) : zeilen.Therapie(k + 1);
  return std::any_of(posten.begin(), posten.end(), [&](const std::string& p) {
    return EnthaeltOhneFall(links, p) || EnthaeltOhneFall(rechts, p);
  });
}

}  // namespace

// --- Neighbour searches ----------------------------------------------------------

char LinkerBuchstabe(std::string_view buchstaben, const Kieferzeilen& zeilen, int i, int& schritte) {
  for (int j = i - 1; j >= 1; --j) {
    ++schritte;
    if (!IstLueckenschluss(zeilen, j)) return BuchstabeAn(buchstaben, j);
  }
  return ' ';
}

char LinkerBuchstabe(std::string_view buchstaben, const Kieferzeilen& zeilen, int i) {
  int schritte = 0;
  return LinkerBuchstabe(buchstaben, zeilen, i, schritte);
}

char RechterBuchstabe(std::string_view buchstaben, const Kieferzeilen& zeilen, int i, int& schritte) {
  for (int j = i + 1; j <= 16; ++j) {
    ++schritte;
    if (!IstLueckenschluss(zeilen, j)) return BuchstabeAn(buchstaben, j);
  }
  return ' ';
}

char RechterBuchstabe(std::string_view buchstaben, const Kieferzeilen& zeilen, int i) {
  int schritte = 0;
  return RechterBuchstabe(buchstaben, zeilen, i, schritte);
}

std::string LinkerEintrag(const Kieferzeilen& zeilen, int i) {
  if (i < 2 || i > 16) return {};
  for (int j = i - 1; j >= 1; --j) {
    if (!IstLueckenschluss(zeilen, j)) return zeilen.Therapie(j);
  }
  return {};
}

std::string RechterEintrag(const Kieferzeilen& zeilen, int i) {
  if (i < 1 || i > 15) return {};
  for (int j = i + 1; j <= 16; ++j) {
    if (!IstLueckenschluss(zeilen, j)) return zeilen.Therapie(j);
  }
  return {};
}

std::string LinkerBefund(const Kieferzeilen& zeilen, int i, int& stelle) {
  if (i < 2) {
    stelle = i;
    return " ";
  }
  for (int j = i - 1; j >= 1; --j) {
    if (!IstCodeAus(zeilen.Befund(j), {")(", "fi"})) {
      stelle = j;
      return zeilen.Befund(j);
    }
  }
  stelle = 1;
  return " ";
}

std::string RechterBefund(const Kieferzeilen& zeilen, int i, int& stelle) {
  if (i > 15) {
    stelle = i;
    return " ";
  }
  for (int j = i + 1; j <= 16; ++j) {
    if (!IstCodeAus(zeilen.Befund(j), {")(", "fi"})) {
      stelle = j;
      return zeilen.Befund(j);
    }
  }
  stelle = 16;
  return " ";
}

std::string AnkerLinks(const Kieferzeilen& zeilen, int i, int& stelle) {
  for (int j = i - 1; j >= 1; --j) {
    if (BuchstabeAn(zeilen.plan, j) != 'B') {
      stelle = j;
      return zeilen.Befund(j);
    }
  }
  stelle = -1;
  return {};
}

std::string AnkerRechts(const Kieferzeilen& zeilen, int i, int& stelle) {
  for (int j = i + 1; j <= 16; ++j) {
    if (BuchstabeAn(zeilen.plan, j) != 'B') {
      stelle = j;
      return zeilen.Befund(j);
    }
  }
  stelle = -1;
  return {};
}

// --- Bridge spans --------------------------------------------------------------

bool LiegtInBrueckenspanne(int k, const Kieferzeilen& zeilen) {
  const Buchstabenzeile& L = zeilen.plan;
  // Pontics whose therapy begins with "A" form no span.
  Buchstabenzeile S = L;
  for (int j = 1; j <= 16; ++j) {
    if (BuchstabeAn(S, j) == 'B' && BeginntMitOhneFall(zeilen.Therapie(j), "A")) {
      S[static_cast<std::size_t>(j - 1)] = ' ';
    }
  }
  // A crown between pontics is an inner abutment and joins the span.
  for (int j = 1; j <= 16; ++j) {
    if (BuchstabeAn(S, j) == 'K' && LinkerBuchstabe(S, zeilen, j) == 'B' && RechterBuchstabe(S, zeilen, j) == 'B') {
      S[static_cast<std::size_t>(j - 1)] = 'B';
    }
  }
  // The runs of pontics.
  tspannen spannen;
  SpannenSammeln('B', S, 1, 16, spannen);
  if (spannen.empty()) return false;
  // Each span takes its abutments.
  for (Tspanne& s : spannen) {
    int c = 0;
    // a. the crown before the span (behind closed gaps)
    if (LinkerBuchstabe(S, zeilen, s.anfang, c) == 'K') {
      s.anfang -= c;
      s.laenge += c;
    }
    // b. the crown after the span
    c = 0;
    if (RechterBuchstabe(S, zeilen, s.ende, c) == 'K') {
      s.ende += c;
      s.laenge += c;
    }
    // c. a span that ends in a pontic (a free end) takes a second crown on its
    //    other side, read in the unchanged letters
    c = 0;
    if (BuchstabeAn(L, s.anfang) == 'B' && s.ende < 16 && RechterBuchstabe(L, zeilen, s.ende, c) == 'K') {
      s.ende += c;
      s.laenge += c;
    }
    c = 0;
    if (BuchstabeAn(L, s.ende) == 'B' && s.anfang > 1 && LinkerBuchstabe(L, zeilen, s.anfang, c) == 'K') {
      s.anfang -= c;
      s.laenge += c;
    }
  }
  // The tooth lies in one of the spans.
  return std::any_of(spannen.begin(), spannen.end(), [&](const Tspanne& s) { return s.anfang <= k && k <= s.ende; });
}

// --- Conditions ----------------------------------------------------------------

bool IstBrueckenanker(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  // The preceding letter is a pontic not planned as "A..." therapy.
  if (BuchstabeAn(z.plan, k - 1) == 'B' && !BeginntMitOhneFall(LinkerEintrag(z, k), "A")) return true;
  // The same for the following letter.
  if (BuchstabeAn(z.plan, k + 1) == 'B' && !BeginntMitOhneFall(RechterEintrag(z, k), "A")) return true;
  // A bar on either side.
  const char links = BuchstabeAn(z.halt, k - 1);
  const char rechts = BuchstabeAn(z.halt, k + 1);
  return links == '=' || links == '-' || rechts == '=' || rechts == '-';
}

bool IstBrueckenankerOderTele(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  if (BuchstabeAn(z.plan, k - 1) == 'B' || BuchstabeAn(z.plan, k + 1) == 'B') return true;
  const char links = BuchstabeAn(z.halt, k - 1);
  const char rechts = BuchstabeAn(z.halt, k + 1);
  if (links == '=' || links == '-' || rechts == '=' || rechts == '-') return true;
  const char eigen = BuchstabeAn(z.plan, k);
  return eigen == 'T' || eigen == 't' || BuchstabeAn(z.halt, k) == 'O';
}

bool IstBrueckenOderFreiendanker(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  // The nearest letter behind closed gaps is a pontic.
  if (LinkerBuchstabe(z.plan, z, k) == 'B' && !BeginntMitOhneFall(LinkerEintrag(z, k), "A")) return true;
  if (RechterBuchstabe(z.plan, z, k) == 'B' && !BeginntMitOhneFall(RechterEintrag(z, k), "A")) return true;
  // A bar on either side.
  const char links = LinkerBuchstabe(z.halt, z, k);
  const char rechts = RechterBuchstabe(z.halt, z, k);
  if (links == '=' || rechts == '=' || links == '-' || rechts == '-') return true;
  // Member of a bridge span with its abutments.
  return LiegtInBrueckenspanne(k, z);
}

bool IstProthesenankerMitGeschiebe(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  if (BuchstabeAn(z.halt, k) != 'O') return false;
  if (BuchstabeAn(z.plan, k - 1) == 'E' || BuchstabeAn(z.plan, k + 1) == 'E') return true;
  const bool hatErsatz = z.plan.Enthaelt('E');
  return hatErsatz && BuchstabeAn(z.plan, k - 1) != 'B' && BuchstabeAn(z.plan, k + 1) != 'B';
}

bool BrueckeEndetAnTeleskop(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  auto istTeleskop = [&](int j) { return BuchstabeAn(z.plan, j) == 'T' || BuchstabeAn(z.plan, j) == 't'; };
  int j = k;
  while (j >= 1 && BuchstabeAn(z.plan, j) == 'B') --j;
  if (j >= 1 && istTeleskop(j)) return true;
  j = k;
  while (j <= 16 && BuchstabeAn(z.plan, j) == 'B') ++j;
  return j <= 16 && istTeleskop(j);
}

bool LiegtEinzelnZwischenZaehnen(std::string_view zahn, std::string_view parameter, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  // The nearest findings on both sides.
  int pl = 0;
  int pr = 0;
  const std::string fl = LinkerBefund(z, k, pl);
  const std::string fr = RechterBefund(z, k, pr);
  // Both are present teeth (a blank at the jaw's end counts as one).
  const bool grund = !IstLueckenbefund(fl) && !IstLueckenbefund(fr);
  // Without a "<" or ">" limit the basic answer stands.
  if (IstLeer(parameter) || (parameter[0] != '<' && parameter[0] != '>') || !grund) return grund;
  // The limit on the positions strictly between the two findings.
  const int n = TextZuZahl(NurZiffern(parameter));
  if (n == 0) return grund;
  const int d = pr - pl - 1;
  return parameter[0] == '>' ? d > n : d < n;
}

bool LiegtDistalNebenGeschiebe(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  // An attachment before the tooth, unless a replaced tooth follows it
  // distally in the right half.
  if (BuchstabeAn(z.halt, k - 1) == 'O') return !(k <= 8 && BuchstabeAn(z.plan, k - 2) == 'E');
  // The same after the tooth, in the left half.
  if (BuchstabeAn(z.halt, k + 1) == 'O') return !(k >= 9 && BuchstabeAn(z.plan, k + 2) == 'E');
  // No attachment beside the tooth.
  return false;
}

bool IstInteradentTeleskop(std::string_view zahn, const Tkiefer& kiefer, std::string& plan) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  if (BuchstabeAn(z.plan, k) != 't') return false;
  if (z.plan.Anzahl('T') >= 2) return true;
  // Too few telescopes of the standard care: the telescope counts as one for
  // the rest of the rule run.
  const int position = z.Position(k);
  if (BuchstabeAn(plan, position) == 't') plan[static_cast<std::size_t>(position - 1)] = 'T';
  return false;
}

bool LiegtImBefundVerblendbereich(std::string_view zahn, const Tkiefer& kiefer) {
  const int p = ZahnPositionLesen(zahn);
  if (p == 0) return false;
  auto lueckenschluesse = [&](int von, int bis) {
    int anzahl = 0;
    for (int i = von; i <= bis; ++i) {
      if (kiefer.befu[i] == ")(") ++anzahl;
    }
    return anzahl;
  };
  int von = 0;
  int bis = 0;
  if (IstOberkieferPosition(p)) {
    von = 4 - lueckenschluesse(4, 8);
    bis = 13 + lueckenschluesse(9, 13);
  } else {
    von = 21 - lueckenschluesse(21, 24);
    bis = 28 + lueckenschluesse(25, 28);
  }
  return von <= p && p <= bis;
}

bool IstMonoreduktorKiefer(const Tplan& therapien, bool oben) {
  const int s = oben ? 1 : 17;
  const int e = oben ? 16 : 32;
  // Anchors and replaced positions per half of nine.
  auto istAnker = [&](int p) {
    return EnthaeltOhneFall(therapien[p], "O") || EnthaeltOhneFall(therapien[p], "T") ||
           EnthaeltOhneFall(therapien[p], "H");
  };
  auto istErsetzt = [&](int p) { return EnthaeltOhneFall(therapien[p], "E"); };
  int ankerVorn = 0, ersetztVorn = 0, ankerHinten = 0, ersetztHinten = 0;
  for (int p = s; p <= s + 8; ++p) {
    if (istAnker(p)) ++ankerVorn;
    if (istErsetzt(p)) ++ersetztVorn;
  }
  for (int p = e - 8; p <= e; ++p) {
    if (istAnker(p)) ++ankerHinten;
    if (istErsetzt(p)) ++ersetztHinten;
  }
  // Replacements and anchors must each stand in one half only.
  if (ersetztVorn == 0 && ersetztHinten == 0) return false;
  if (ankerVorn == 0 && ankerHinten == 0) return false;
  if (ersetztVorn > 0 && ersetztHinten > 0) return false;
  if (ankerVorn > 0 && ankerHinten > 0) return false;
  // The replacements form one run from the half's distal end.
  int lauf = 0;
  if (ersetztVorn > 0) {
    for (int p = s; p <= s + 7 && istErsetzt(p); ++p) ++lauf;
    return ersetztVorn == lauf;
  }
  for (int p = e; p >= e - 7 && istErsetzt(p); --p) ++lauf;
  return ersetztHinten == lauf;
}

bool MonoreduktorNachbarTherapie(std::string_view zahn, std::string_view parameter, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  if (!IstMonoreduktorKiefer(kiefer.tp, z.oben)) return false;
  const Ttextfeld posten = PostenLesen(parameter);
  return !posten.empty() && NachbarTherapieEnthaeltPosten(z, k, posten);
}

bool IstImplantatverankert(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  const std::string marken = MarkierteStellen(zahn, z);
  for (int i = 2; i <= 15; ++i) {
    if (BuchstabeAn(marken, i) == ' ') continue;
    if (IstImplantatbefund(z.Befund(i - 1)) || IstImplantatbefund(z.Befund(i + 1))) return true;
  }
  return false;
}

bool IstImplantatBGL(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  const std::string marken = MarkierteStellen(zahn, z);
  for (int i = 2; i <= 15; ++i) {
    if (BuchstabeAn(marken, i) == ' ') continue;
    int links = 0;
    int rechts = 0;
    if (IstImplantatbefund(AnkerLinks(z, i, links)) || IstImplantatbefund(AnkerRechts(z, i, rechts))) return true;
  }
  return false;
}

bool IstImplantatBGLImplantiert(std::string_view zahn, const Tkiefer& kiefer) {
  Kieferzeilen z;
  int k = 0;
  if (!ZahnImKiefer(zahn, kiefer, z, k)) return false;
  const std::string marken = MarkierteStellen(zahn, z);
  for (int i = 2; i <= 15; ++i) {
    if (BuchstabeAn(marken, i) == ' ') continue;
    int links = 0;
    int rechts = 0;
    const std::string befundLinks = AnkerLinks(z, i, links);
    const std::string befundRechts = AnkerRechts(z, i, rechts);
    // The walk ends at a pontic without an anchor on one side, or between two
    // anchors without an implant entry; the answer stays no.
    if (links == -1 || rechts == -1) return false;
    if (IstLeer(kiefer.impl[z.Position(links)]) && IstLeer(kiefer.impl[z.Position(rechts)])) return false;
    if (IstImplantatbefund(befundLinks) || IstImplantatbefund(befundRechts)) return true;
  }
  return false;
}
