#include "engine/subsidy/planungspraedikate.h"

#include <algorithm>
#include <cstddef>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/kieferplanung.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

// --- Code classes ----------------------------------------------------------------

bool IstFehlenderZahn(std::string_view code) {
  return GleichEinemOhneFall(code, {"f", "x", "ix", ")(", "b", "e", "ew"});
}

bool IstFehlenderZahn2(std::string_view code) { return IstFehlenderZahn(code); }

bool IstFehlendOderErsetzt(std::string_view code) { return GleichEinemOhneFall(code, {"f", "x", "ix", "e", "ew"}); }

bool IstFehlendOderFi(std::string_view code) { return GleichEinemOhneFall(code, {"f", "x", "ix", "fi", "ew"}); }

bool IstVersorgungsbedarf(std::string_view code) {
  return GleichEinemOhneFall(code, {"ww", "kw", "pw", "wsk", "wsg", "wsa", "tw", "ur"});
}

bool IstVersorgungsbedarfUrSchalter(std::string_view code) { return IstVersorgungsbedarf(code); }

bool IstOhneEintrag(std::string_view code) { return IstLeerstelle(code); }

bool IstZahnVorhanden(std::string_view code) {
  return IstLeer(code) || GleichEinemOhneFall(code, {".", "+", "pw", "ww", "kw", "t", "k", "ko", "nb", "r", "rw",
                                                     "wsg", "wsa", "wsk", "tw", "ur"});
}

bool IstLeerstelle2(std::string_view code) { return IstLeerstelle(code); }

bool IstLeerOderPlus(std::string_view code) { return IstLeer(code) || code == "+"; }

// --- Other operations ------------------------------------------------------------

void ListeneintragHolen(const std::vector<std::string>& liste, int index, int untergrenze, std::string& text,
                        int obergrenze) {
  text.clear();
  if (index < untergrenze || index > obergrenze) return;
  if (index < 0 || static_cast<std::size_t>(index) >= liste.size()) return;
  text = liste[static_cast<std::size_t>(index)];
}

namespace {

// Jaw position p is line p of the upper jaw, line 33 - p of the lower.
bool Lueckenschluss(const Befundliste& liste, bool oberkiefer, int p) {
  if (p < 1 || p > 16) return false;
  return GleichOhneFall(ZeilenlisteEintrag(liste, Position(oberkiefer ? p : 33 - p)), ")(");
}

}  // namespace

Verblendbereich VerblendbereichErmitteln(bool oberkiefer, const Befundliste& befundliste) {
  Verblendbereich bereich;
  bereich.unten = oberkiefer ? 4 : 5;
  bereich.oben = oberkiefer ? 13 : 12;
  // Each bound moves outwards over the closed gaps between it and the midline;
  // a moved bound is examined as well.
  for (int p = 8; p >= bereich.unten; --p) {
    if (Lueckenschluss(befundliste, oberkiefer, p)) {
      --bereich.unten;
      ++bereich.uebersprungen;
    }
  }
  for (int p = 9; p <= bereich.oben; ++p) {
    if (Lueckenschluss(befundliste, oberkiefer, p)) {
      ++bereich.oben;
      ++bereich.uebersprungen;
    }
  }
  return bereich;
}

bool IstImVerblendbereich(bool oberkiefer, Kieferposition position, const Befundliste& befundliste, int& zaehler) {
  return VerblendbereichErmitteln(oberkiefer, befundliste).Enthaelt(position, zaehler);
}

namespace {

bool IstKroneOderTeleskop(const std::string& therapie) {
  return EnthaeltOhneFall(therapie, "K") || EnthaeltOhneFall(therapie, "T");
}

// The nearest jaw position from `von` in steps of `schritt` whose finding is
// not a closed gap; 0 at the jaw's end.
int NaechsteStelle(const Tbefund& befunde, int von, int schritt) {
  for (int k = von; k >= 1 && k <= 16; k += schritt)
    if (!GleichOhneFall(befunde[k], ")(")) return k;
  return 0;
}

}  // namespace

void BrueckenspannenErmitteln(const TKieferplanung& planung, tspannen& spannen) {
  spannen.clear();
  Tbefund t = planung.therapie;
  const Tbefund& f = planung.hkpbefund;

  // A crown or telescope between two pontics belongs to the bridge.
  for (int p = 1; p <= 16; ++p) {
    if (!IstKroneOderTeleskop(t[p])) continue;
    const int links = NaechsteStelle(f, p - 1, -1);
    const int rechts = NaechsteStelle(f, p + 1, +1);
    if (links != 0 && rechts != 0 && BeginntMitOhneFall(t[links], "B") && BeginntMitOhneFall(t[rechts], "B"))
      t[p] = "B";
  }

  // Runs of pontics, closed gaps included.
  for (int p = 1; p <= 16; ++p) {
    if (!BeginntMitOhneFall(t[p], "B")) continue;
    int ende = p;
    while (ende + 1 <= 16 && (BeginntMitOhneFall(t[ende + 1], "B") || GleichOhneFall(f[ende + 1], ")("))) ++ende;
    SpanneHinzufuegen(spannen, p, ende);
    p = ende;
  }

  // Each run takes the anchor crown or telescope on each side.
  auto nachLinks = [&](Tspanne& s) {
    const int k = NaechsteStelle(f, s.anfang - 1, -1);
    if (k != 0 && IstKroneOderTeleskop(t[k])) {
      s.laenge += s.anfang - k;
      s.anfang = k;
    }
  };
  auto nachRechts = [&](Tspanne& s) {
    const int k = NaechsteStelle(f, s.ende + 1, +1);
    if (k != 0 && IstKroneOderTeleskop(t[k])) {
      s.laenge += k - s.ende;
      s.ende = k;
    }
  };
  for (Tspanne& s : spannen) {
    nachLinks(s);
    nachRechts(s);
    // A free-end bridge takes a second anchor on its anchored side.
    if (BeginntMitOhneFall(t[s.anfang], "B") && s.ende < 16) nachRechts(s);
    if (BeginntMitOhneFall(t[s.ende], "B") && s.anfang > 1) nachLinks(s);
  }
}

namespace {

bool UnversorgtFehlend(const Tbefund& befunde, const Tbefund& therapien, int p) {
  return GleichEinemOhneFall(befunde[p], {"f", "x", "ix", "b", "ew"}) && IstLeerOderPlus(therapien[p]);
}

}  // namespace

bool UnversorgtesFreiendeRechts(const Tbefund& befunde, const Tbefund& therapien, int& laenge) {
  laenge = 0;
  for (int p = 1; p <= 16 && UnversorgtFehlend(befunde, therapien, p); ++p) ++laenge;
  return laenge > 1;
}

bool UnversorgtesFreiendeLinks(const Tbefund& befunde, const Tbefund& therapien, int& laenge) {
  laenge = 0;
  for (int p = 16; p >= 1 && UnversorgtFehlend(befunde, therapien, p); --p) ++laenge;
  return laenge > 1;
}

namespace {

bool IstFestInBruecke(const std::string& befund) {
  return BeginntMitOhneFall(befund, "k") || BeginntMitOhneFall(befund, "fi") || BeginntMitOhneFall(befund, "p") ||
         BeginntMitOhneFall(befund, "s") || GleichEinemOhneFall(befund, {"b", "i"});
}

}  // namespace

bool IstInVorhandenerBruecke(const Befundliste& befundliste, bool oberkiefer, Position position) {
  const int erste = oberkiefer ? 1 : 17;
  if (position.nr < erste || position.nr > erste + 15) return false;
  const int p = oberkiefer ? position.nr : 33 - position.nr;

  // The jaw's findings in jaw order.
  Tbefund b;
  for (int k = 1; k <= 16; ++k) b[k] = ZeilenlisteEintrag(befundliste, PositionSpiegeln(oberkiefer, Kieferposition(k)));
  if (!IstFestInBruecke(b[p]) && !GleichOhneFall(b[p], "b")) return false;

  // A single restoration between two pontics is part of the pontic run.
  for (int k = 2; k <= 15; ++k)
    if (IstFestInBruecke(b[k]) && GleichOhneFall(b[k - 1], "b") && GleichOhneFall(b[k + 1], "b")) b[k] = "b";
  if (IstFestInBruecke(b[1]) && GleichOhneFall(b[2], "b")) b[1] = "b";
  if (IstFestInBruecke(b[16]) && GleichOhneFall(b[15], "b")) b[16] = "b";

  // Each pontic run with its anchors; a bridge anchored on one side only moves
  // its region one position towards that side.
  tspannen laeufe;
  SpannenMitPraefix("b", b, laeufe);
  for (const Tspanne& s : laeufe) {
    int d = std::max(s.anfang - 1, 1);
    int g = std::min(s.ende + 1, 16);
    if (!IstFestInBruecke(b[d]) && IstFestInBruecke(b[g])) {
      ++d;
      if (IstFestInBruecke(b[std::min(g + 1, 16)])) g = std::min(g + 1, 16);
    } else if (IstFestInBruecke(b[d]) && !IstFestInBruecke(b[g])) {
      --g;
      if (IstFestInBruecke(b[std::max(d - 1, 1)])) d = std::max(d - 1, 1);
    }
    if (d <= p && p <= g) return true;
  }
  return false;
}

namespace {

char Zeichen(const std::string& text, int p) {
  const std::size_t i = static_cast<std::size_t>(p - 1);
  return i < text.size() ? text[i] : '+';
}

}  // namespace

int HalteelementeZaehlen(const TKieferplanung& planung) {
  int anzahl = 0;
  for (int p = 1; p <= 16; ++p) {
    const char plan = Zeichen(planung.planung, p);
    const std::string& befund = planung.hkpbefund[p];
    const std::string& therapie = planung.therapie[p];
    if (Zeichen(planung.klammern, p) != '+') ++anzahl;
    if (Zeichen(planung.geschiebe, p) != '+') ++anzahl;
    if (plan == 'T') ++anzahl;
    if (plan == 'R') ++anzahl;
    // An existing retainer kept as it is, otherwise a planned telescope.
    if ((befund == "t" || befund == "ko" || befund == "r") && therapie == "+")
      ++anzahl;
    else if (therapie.starts_with("T"))
      ++anzahl;
    if (befund == "i" && plan == '+') ++anzahl;
    if (befund == "ko" && plan == '+' && therapie.find('O') != std::string::npos) ++anzahl;
    if (befund == "t" && plan == '+' &&
        (therapie.find('O') != std::string::npos || therapie.find('T') != std::string::npos))
      ++anzahl;
    if (therapie == "EO") ++anzahl;
    if (therapie.starts_with("ST"))
      ++anzahl;
    else if (therapie.starts_with("SR"))
      ++anzahl;
  }
  return anzahl;
}

int AnkerkronenZaehlen(const TKieferplanung& planung) {
  const Tbefund& t = planung.therapie;
  int anzahl = 0;
  for (int p = 1; p <= 16; ++p) {
    const int links = std::max(p - 1, 1);
    const int rechts = std::min(p + 1, 16);
    if (Zeichen(planung.klammern, p) != '+') ++anzahl;
    if (planung.hkpbefund[p] == "ko") ++anzahl;
    if (t[p].find('K') != std::string::npos && (t[links].starts_with("E") || t[rechts].starts_with("E"))) ++anzahl;
    if (t[p].find('T') != std::string::npos && (t[links].starts_with("B") || t[rechts].starts_with("B"))) ++anzahl;
  }
  return anzahl;
}
