#include "engine/driver/reparaturplanung.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/driver/ergebnislisten.h"
#include "engine/driver/hinweistexte.h"
#include "engine/driver/reparaturen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/befundkronen.h"
#include "engine/subsidy/festzuschussbefund.h"
#include "engine/subsidy/freiendenbruecken.h"
#include "engine/subsidy/hinweisauswertung.h"
#include "platform/kollation.h"

using plattform::BeginntMit;
using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

// Bridges are read from a string of one letter per chart position: the first
// character of each finding in lower case, a blank for no finding; ")" is a
// gap closure, "k" a crown, "b" a pontic, "t" a telescope. The span rules
// first mark a crown between two pontics as a pontic and every crown beside
// a pontic as an anchor "B"; a span then runs from anchor to anchor, or ends
// on its last pontic where the bridge is open, or on the jaw's end. A bridge
// with no anchor at one end (a free-end bridge, also one whose pontic stands
// at or next to the jaw's end) takes a crown right beside its anchor as its
// second anchor.

namespace {

int KieferAnfang(int p) { return p <= 16 ? 1 : 17; }
int KieferEnde(int p) { return p <= 16 ? 16 : 32; }
bool GleicherKiefer(int p, int q) { return q >= 1 && q <= 32 && KieferAnfang(p) == KieferAnfang(q); }

// The letters of the findings, index 1..32 (index 0 unused).
using Kette = std::array<char, 33>;

Kette Erstzeichen(const Tplan& befund) {
  Kette k{};
  k[0] = ' ';
  for (int p = 1; p <= 32; ++p) {
    const std::string_view e = OhneRand(befund[p]);
    k[static_cast<std::size_t>(p)] = EintragIstLeer(e) ? ' ' : plattform::KleinZeichen(e[0]);
  }
  return k;
}

char Zeichen(const Kette& k, int p) { return k[static_cast<std::size_t>(p)]; }

// The nearest position from p in direction `schritt` within p's jaw whose
// letter is not one of `ueberspringen`; 0 when the walk leaves the jaw.
int NaechsteStelle(const Kette& k, int p, int schritt, std::string_view ueberspringen) {
  for (int q = p + schritt; GleicherKiefer(p, q); q += schritt) {
    if (ueberspringen.find(Zeichen(k, q)) == std::string_view::npos) return q;
  }
  return 0;
}

// The letter of NaechsteStelle, NUL when there is none.
char NaechstesZeichen(const Kette& k, int p, int schritt, std::string_view ueberspringen) {
  const int q = NaechsteStelle(k, p, schritt, ueberspringen);
  return q == 0 ? '\0' : Zeichen(k, q);
}

// Crowns inside a bridge become pontics, then crowns beside a pontic become
// anchors "B".
Kette BrueckenKette(const Tplan& befund) {
  const Kette roh = Erstzeichen(befund);
  Kette innen = roh;
  for (int p = 1; p <= 32; ++p) {
    if (p == KieferAnfang(p) || p == KieferEnde(p) || Zeichen(roh, p) != 'k') continue;
    if (NaechstesZeichen(roh, p, -1, ")") == 'b' && NaechstesZeichen(roh, p, +1, ")") == 'b') {
      innen[static_cast<std::size_t>(p)] = 'b';
    }
  }
  Kette anker = innen;
  for (int p = 1; p <= 32; ++p) {
    if (Zeichen(innen, p) != 'k') continue;
    if (NaechstesZeichen(innen, p, -1, ")") == 'b' || NaechstesZeichen(innen, p, +1, ")") == 'b') {
      anker[static_cast<std::size_t>(p)] = 'B';
    }
  }
  return anker;
}

// The span of a pontic or an anchor q of the marked string.
bool SpanneVon(const Kette& k, int q, int& erste, int& letzte) {
  const int s = KieferAnfang(q);
  const int e = KieferEnde(q);
  int unten = q;
  int oben = q;
  if (Zeichen(k, q) == 'b') {
    // A pontic: down to the first position that is no pontic; a bridge
    // without an anchor there is open below and ends on its lowest pontic.
    int r = q - 1;
    while (r >= s && Zeichen(k, r) == 'b') --r;
    if (r < s) {
      unten = s;
    } else if (r > s && Zeichen(k, r) != 'B') {
      unten = r + 1;
    } else {
      unten = r;
    }
    // Up likewise.
    r = q + 1;
    while (r <= e && Zeichen(k, r) == 'b') ++r;
    if (r > e) {
      oben = e;
    } else if (r < e && Zeichen(k, r) != 'B') {
      oben = r - 1;
    } else {
      oben = r;
    }
  } else if (Zeichen(k, q) == 'B') {
    // An anchor: over the pontics directly above it (or below it).
    if (NaechstesZeichen(k, q, +1, ")") == 'b' || q == s) {
      int r = q + 1;
      while (r <= e && Zeichen(k, r) == 'b') ++r;
      if (r > e) {
        oben = e;
      } else if (r < e && Zeichen(k, r) != 'B') {
        oben = r - 1;
      } else {
        oben = r;
      }
    } else if (NaechstesZeichen(k, q, -1, ")") == 'b' || q == e) {
      int r = q - 1;
      while (r >= s && Zeichen(k, r) == 'b') --r;
      if (r < s) {
        unten = s;
      } else if (r > s && Zeichen(k, r) != 'B') {
        unten = r + 1;
      } else {
        unten = r;
      }
    }
  } else {
    return false;
  }
  // A free-end bridge takes the crown beside its anchor as second anchor.
  // Its free end is the one where no anchor stands: where it is open and
  // ends on a pontic, and also where it reaches the jaw's end, on a pontic
  // at the jaw's last position or on a jaw-end position without an anchor.
  const bool freiOben = Zeichen(k, oben) != 'B';
  const bool freiUnten = Zeichen(k, unten) != 'B';
  if (freiOben && unten - 1 >= s && Zeichen(k, unten - 1) == 'k') --unten;
  if (freiUnten && oben + 1 <= e && Zeichen(k, oben + 1) == 'k') ++oben;
  if (unten >= oben) return false;
  erste = unten;
  letzte = oben;
  return true;
}

// Name and teeth of a symbol line "NAME=teeth".
std::pair<std::string, std::string> SymbolZeileTeilen(const std::string& zeile) {
  const std::size_t gleich = zeile.find('=');
  if (gleich == std::string::npos) return {zeile, std::string()};
  return {zeile.substr(0, gleich), zeile.substr(gleich + 1)};
}

// The chart positions of the teeth of a symbol line, in their order; numbers
// that are no permanent tooth are left out.
std::vector<int> ZahnPositionen(std::string_view zaehne) {
  std::vector<int> positionen;
  for (const std::string& zahn : TextTeilenAn(zaehne, ' ')) {
    if (IstLeer(zahn)) continue;
    const int p = ZahnZuPosition(TextZuZahl(zahn));
    if (p != 0) positionen.push_back(p);
  }
  return positionen;
}

// The line of the symbol `name` (case ignored), or nullptr.
std::string* ZeileVon(Ttextfeld& symbole, std::string_view name, bool mitZaehnen) {
  for (std::string& zeile : symbole) {
    const auto [n, zaehne] = SymbolZeileTeilen(zeile);
    if (GleichOhneFall(n, name) && (!mitZaehnen || !IstLeer(zaehne))) return &zeile;
  }
  return nullptr;
}

// What a "%" of an element stands for at position p; empty without a finding.
std::string ProzentAufloesen(const Tplan& befund, int p) {
  const std::string_view f = OhneRand(befund[p]);
  if (EintragIstLeer(f)) return {};
  if (BeginntMitOhneFall(f, "k")) return KroneOhneBruecke(befund, p) ? "K" : "B";
  if (IstTeleskopBrueckenglied(plattform::KleinZeichen(f[0]), befund, p)) return "TB";
  return std::string(1, plattform::GrossZeichen(f[0]));
}

bool IstVerblendzone(int p) { return (p >= 4 && p <= 13) || (p >= 21 && p <= 28); }

// The plan code with "V" for a veneer in the visible zone.
std::string V(int p, std::string_view code) { return std::string(code) + (IstVerblendzone(p) ? "V" : ""); }

bool BefundIst(const Tplan& w, int p, std::string_view code) { return GleichOhneFall(OhneRand(w[p]), code); }

// Renewed crowns of one position: "k" and "ko" become "kw" with the crown
// plan; a pontic gets the pontic plan when `mitBrueckenglied`.
void KroneErneuern(Tplan& w, Tplan& plan, int p, bool mitBrueckenglied) {
  if (BefundIst(w, p, "k")) {
    w[p] = "kw";
    plan[p] = V(p, "K");
  } else if (BefundIst(w, p, "ko")) {
    w[p] = "kw";
    plan[p] = V(p, "K") + "O";
  } else if (mitBrueckenglied && BefundIst(w, p, "b")) {
    plan[p] = V(p, "B");
  }
}

// A renewed denture over the jaw of p: replaced teeth "ew" with plan "E",
// telescopes "tw" with the telescope plan (with `mitGeschiebe` also the
// crowns "ko"); pontics get their plan only when no replaced tooth was found.
void KieferErneuern(Tplan& w, Tplan& plan, int p, bool mitGeschiebe) {
  bool ersatz = false;
  bool brueckenglied = false;
  for (int j = KieferAnfang(p); j <= KieferEnde(p); ++j) {
    if (BeginntMitOhneFall(OhneRand(w[j]), "e")) {
      w[j] = "ew";
      plan[j] = "E";
      ersatz = true;
    } else if (BefundIst(w, j, "t")) {
      w[j] = "tw";
      plan[j] = V(j, "T");
    } else if (mitGeschiebe && BefundIst(w, j, "ko")) {
      w[j] = "tw";
      plan[j] = V(j, "T");
    }
    if (BefundIst(w, j, "b")) brueckenglied = true;
  }
  if (!brueckenglied || ersatz) return;
  for (int j = KieferAnfang(p); j <= KieferEnde(p); ++j) {
    if (BefundIst(w, j, "b")) plan[j] = V(j, "B");
  }
}

}  // namespace

// --- Bridges -------------------------------------------------------------------

bool Brueckenspanne(const Tplan& befund, int p, int& erste, int& letzte) {
  if (p < 1 || p > 32) return false;
  const Kette k = BrueckenKette(befund);
  if (Zeichen(k, p) == 'k') {
    // A crown that is no anchor belongs to the span of an anchor beside it.
    for (const int nachbar : {p + 1, p - 1}) {
      if (!GleicherKiefer(p, nachbar) || Zeichen(k, nachbar) != 'B') continue;
      int a = 0;
      int b = 0;
      if (SpanneVon(k, nachbar, a, b) && a <= p && p <= b && b > a) {
        erste = a;
        letzte = b;
        return true;
      }
    }
    return false;
  }
  return SpanneVon(k, p, erste, letzte);
}

bool KroneOhneBruecke(const Tplan& befund, int p) {
  if (p < 1 || p > 32) return false;
  const Kette k = Erstzeichen(befund);
  if (Zeichen(k, p) != 'k') return false;
  if (NaechstesZeichen(k, p, -1, ")") == 'b' || NaechstesZeichen(k, p, +1, ")") == 'b') return false;
  // The second anchor of a free-end bridge: a crown, then pontics, and no
  // crown beyond them.
  for (const int schritt : {-1, +1}) {
    const int krone = NaechsteStelle(k, p, schritt, ")");
    if (krone == 0 || Zeichen(k, krone) != 'k') continue;
    if (NaechstesZeichen(k, krone, schritt, ")") != 'b') continue;
    if (NaechstesZeichen(k, krone, schritt, ")b") != 'k') return false;
  }
  return true;
}

bool IstTeleskopBrueckenglied(char buchstabe, const Tplan& befund, int p) {
  if (buchstabe != 'b' || p < 1 || p > 32) return false;
  const Kette k = Erstzeichen(befund);
  return NaechstesZeichen(k, p, -1, ")b") == 't' || NaechstesZeichen(k, p, +1, ")b") == 't';
}

bool VerblendbereichDerPosition(const Tplan& befund, int p) {
  const auto luecken = [&befund](int von, int bis) {
    int n = 0;
    for (int q = von; q <= bis; ++q) n += OhneRand(befund[q]) == ")(" ? 1 : 0;
    return n;
  };
  if (p >= 1 && p <= 16) return p >= 4 - luecken(4, 8) && p <= 13 + luecken(9, 13);
  if (p >= 17 && p <= 32) return p >= 21 - luecken(21, 24) && p <= 28 + luecken(25, 28);
  return false;
}

namespace {

// The lab symbol `bestes` ("WDR_%_...") of a bridge at its position p: the
// symbol itself for a full veneer or inside the veneer zone, else the one
// without a veneer.
std::string LaborsymbolDerPosition(const Tplan& befund, int p, const std::string& bestes) {
  return GleichOhneFall(bestes, "WDR_%_2") || VerblendbereichDerPosition(befund, p) ? bestes : std::string("WDR_%_0");
}

}  // namespace

std::string WiedereinsetzKennzeichen(std::string_view name) {
  if (GleichOhneFall(name, "WDE_B_1")) return "v";
  if (GleichOhneFall(name, "WDE_B_2")) return "m";
  if (GleichOhneFall(name, "WDR_%_1")) return "V";
  if (GleichOhneFall(name, "WDR_%_2")) return "M";
  return {};
}

// --- Elements --------------------------------------------------------------------

Ttextfeld SymbolAlternativenTrennen(const Ttextfeld& symbole) {
  Ttextfeld kopie;
  std::vector<std::pair<std::string, std::string>> zurueckgestellt;
  for (const std::string& zeile : symbole) {
    const auto [name, zaehne] = SymbolZeileTeilen(zeile);
    if (name.find('|') == std::string::npos) {
      kopie.push_back(zeile);
      continue;
    }
    const Ttextfeld namen = TextTeilenAn(name, '|');
    kopie.push_back(namen[0] + "=" + zaehne);
    for (std::size_t i = 1; i < namen.size(); ++i) zurueckgestellt.emplace_back(namen[i], zaehne);
  }
  for (const auto& [name, zaehne] : zurueckgestellt) {
    if (std::string* zeile = ZeileVon(kopie, name, true)) {
      *zeile += " " + zaehne;
    } else {
      kopie.push_back(name + "=" + zaehne);
    }
  }
  return kopie;
}

void BrueckenreparaturenAusdehnen(const Ttextfeld& kopie, const Tplan& befund, Tplan& verblendung,
                                  Ttextfeld& symbole) {
  // The bridge symbols leave their lines and mark their teeth.
  symbole.clear();
  std::array<std::string, 33> eigenes{};
  std::array<bool, 33> adhaesiv{};
  // The positions named with a bridge word ("WDE_B_..."), whatever else was
  // named there.
  std::array<bool, 33> brueckenwort{};
  bool genommen = false;
  for (const std::string& zeile : kopie) {
    const auto [name, zaehne] = SymbolZeileTeilen(zeile);
    bool dieseZeile = false;
    if (BeginntMitOhneFall(name, "WDE_B_") || BeginntMitOhneFall(name, "WDR_%_")) {
      for (const int p : ZahnPositionen(zaehne)) {
        if (EintragIstLeer(befund[p])) continue;
        eigenes[static_cast<std::size_t>(p)] = name;
        if (GleichOhneFall(name, "WDE_B_3")) adhaesiv[static_cast<std::size_t>(p)] = true;
        if (BeginntMitOhneFall(name, "WDE_B_")) brueckenwort[static_cast<std::size_t>(p)] = true;
        verblendung[p] += WiedereinsetzKennzeichen(name);
        dieseZeile = true;
      }
    }
    if (dieseZeile) {
      symbole.push_back(name + "=");
      genommen = true;
    } else {
      symbole.push_back(zeile);
    }
  }
  if (!genommen) return;

  const Kette zeichen = Erstzeichen(befund);
  // A crown named with a bridge word is set again with its bridge, as one of
  // its anchors. A crown repair entered there ("WDE_K_R") mends it in the
  // lab, and the crown cannot leave the mouth without its bridge: the bridge
  // is mended in the lab.
  const auto mitBrueckenwort = [&](int p) {
    return brueckenwort[static_cast<std::size_t>(p)] && Zeichen(zeichen, p) == 'k';
  };
  for (const std::string& zeile : kopie) {
    const auto [name, zaehne] = SymbolZeileTeilen(zeile);
    if (!GleichOhneFall(name, "WDE_K_R")) continue;
    for (const int p : ZahnPositionen(zaehne)) {
      std::string& eigen = eigenes[static_cast<std::size_t>(p)];
      if (mitBrueckenwort(p) && !BeginntMitOhneFall(eigen, "WDR_%_")) eigen = "WDR_%_0";
    }
  }

  // Each span carries its greatest symbol; a renewed veneer covers the
  // span's positions without a symbol of their own as well. Mending a bridge
  // in the lab takes the whole bridge out and sets it again, so beside it a
  // position that is only re-cemented counts as one without a symbol of its
  // own: it is mended with the bridge. So does a crown splinted beyond an
  // anchor that is named with the bridge word: it leaves the mouth with the
  // bridge and is planned as one of its anchors; its own symbol takes part
  // in the span's greatest one.
  std::array<std::string, 33> endgueltig{};
  // The crowns that leave the mouth with a bridge mended in the lab.
  std::array<bool, 33> mitBrueckeImLabor{};
  const auto eigen = [&eigenes](int p) -> const std::string& { return eigenes[static_cast<std::size_t>(p)]; };
  // The crowns splinted beyond the end `ende` of a span in direction
  // `schritt`, as long as each is named with a bridge word and borders no
  // pontic of a bridge of its own.
  const auto geschient = [&](int ende, int schritt) {
    std::vector<int> kronen;
    for (int q = NaechsteStelle(zeichen, ende, schritt, ")"); q != 0; q = NaechsteStelle(zeichen, q, schritt, ")")) {
      if (!mitBrueckenwort(q)) break;
      if (NaechstesZeichen(zeichen, q, schritt, ")") == 'b') break;
      kronen.push_back(q);
    }
    return kronen;
  };
  struct Laborspanne {
    int erste;
    int letzte;
    std::string bestes;
  };
  std::vector<Laborspanne> laborspannen;
  for (int p = 1; p <= 32; ++p) {
    if (eigen(p).empty()) continue;
    int erste = 0;
    int letzte = 0;
    if (!Brueckenspanne(befund, p, erste, letzte)) {
      endgueltig[static_cast<std::size_t>(p)] = eigen(p);
      continue;
    }
    std::vector<int> mitglieder;
    for (int j = erste; j <= letzte; ++j) mitglieder.push_back(j);
    for (const int schritt : {-1, +1}) {
      for (const int q : geschient(schritt < 0 ? erste : letzte, schritt)) mitglieder.push_back(q);
    }
    std::string bestes;
    for (const int j : mitglieder) {
      if (!eigen(j).empty() && (bestes.empty() || plattform::VergleichOhneFall(eigen(j), bestes) > 0)) bestes = eigen(j);
    }
    const bool imLabor = BeginntMitOhneFall(bestes, "WDR_%_");
    for (int j = erste; j <= letzte; ++j) {
      std::string& ziel = endgueltig[static_cast<std::size_t>(j)];
      const bool nurWiedereinsetzen = GleichOhneFall(eigen(j), "WDE_B_0");
      if (!eigen(j).empty() && !(nurWiedereinsetzen && imLabor)) {
        ziel = nurWiedereinsetzen ? eigen(j) : bestes;
      } else if (imLabor && !EintragIstLeer(befund[j])) {
        // A span end without a finding (a free jaw end) has nothing to renew.
        ziel = LaborsymbolDerPosition(befund, j, bestes);
      }
      if (imLabor && Zeichen(zeichen, j) == 'k') mitBrueckeImLabor[static_cast<std::size_t>(j)] = true;
    }
    const bool neu = laborspannen.empty() || laborspannen.back().erste != erste || laborspannen.back().letzte != letzte;
    if (imLabor && neu) laborspannen.push_back({erste, letzte, bestes});
  }
  // The crowns splinted beyond the ends of a span mended in the lab get the
  // span's lab symbol, the greatest one where their own is a lab symbol;
  // "%" stands for an anchor there.
  for (const auto& [erste, letzte, bestes] : laborspannen) {
    for (const int schritt : {-1, +1}) {
      for (const int q : geschient(schritt < 0 ? erste : letzte, schritt)) {
        const std::string symbol =
            BeginntMitOhneFall(eigen(q), "WDR_%_") ? bestes : LaborsymbolDerPosition(befund, q, bestes);
        endgueltig[static_cast<std::size_t>(q)] = AllesErsetzen(symbol, "%", "B");
        mitBrueckeImLabor[static_cast<std::size_t>(q)] = true;
      }
    }
  }

  // A crown that is set again with its bridge (named with the bridge word,
  // or leaving the mouth with a bridge mended in the lab) is re-cemented by
  // the bridge's re-insertion: a crown word entered there plans nothing of
  // its own. Where it asked for adhesive fixing ("WDE_K_3", "WDE_K_4") the
  // bridge is fixed adhesively at that crown; a crown repair has sent the
  // bridge to the lab above.
  std::array<bool, 33> adhaesiveKrone{};
  for (std::string& zeile : symbole) {
    const auto [name, zaehne] = SymbolZeileTeilen(zeile);
    if (!BeginntMitOhneFall(name, "WDE_K_")) continue;
    const bool adhaesivesWort = GleichEinemOhneFall(name, {"WDE_K_3", "WDE_K_4"});
    std::string bleibt;
    bool entfernt = false;
    for (const std::string& zahn : TextTeilenAn(zaehne, ' ')) {
      if (IstLeer(zahn)) continue;
      const int p = ZahnZuPosition(TextZuZahl(zahn));
      if (p != 0 && (mitBrueckenwort(p) || mitBrueckeImLabor[static_cast<std::size_t>(p)])) {
        if (adhaesivesWort) adhaesiveKrone[static_cast<std::size_t>(p)] = true;
        entfernt = true;
        continue;
      }
      bleibt += (bleibt.empty() ? "" : " ") + zahn;
    }
    if (entfernt) zeile = name + "=" + bleibt;
  }

  // The teeth back to the lines of their final symbols, in chart order. A
  // position mended in the lab that was named for adhesive re-cementing keeps
  // that element as well: the bridge is fixed adhesively when it comes back.
  // A position re-cemented with its bridge whose crown asked for adhesive
  // fixing is re-cemented adhesively.
  const auto eintragen = [&symbole](const std::string& symbol, int p) {
    const std::string zahn = std::to_string(PositionZuZahn(Position(p)));
    if (std::string* zeile = ZeileVon(symbole, symbol, false)) {
      *zeile += " " + zahn;
    } else {
      symbole.push_back(symbol + "=" + zahn);
    }
  };
  for (int p = 1; p <= 32; ++p) {
    const std::string& symbol = endgueltig[static_cast<std::size_t>(p)];
    if (symbol.empty()) continue;
    const bool adhaesivKrone = adhaesiveKrone[static_cast<std::size_t>(p)];
    if (adhaesivKrone && BeginntMitOhneFall(symbol, "WDE_B_")) {
      eintragen("WDE_B_3", p);
      continue;
    }
    eintragen(symbol, p);
    if ((adhaesiv[static_cast<std::size_t>(p)] || adhaesivKrone) && BeginntMitOhneFall(symbol, "WDR_")) {
      eintragen("WDE_B_3", p);
    }
  }

  // At a crown named with the bridge word a "%" of any other symbol (a
  // renewed veneer, a root post) stands for an anchor, also where the crown
  // is splinted beyond the bridge's anchor and so borders no pontic.
  std::vector<std::pair<std::string, std::string>> alsAnker;
  for (std::string& zeile : symbole) {
    const auto [name, zaehne] = SymbolZeileTeilen(zeile);
    if (name.find('%') == std::string::npos) continue;
    std::string bleibt;
    bool verschoben = false;
    for (const std::string& zahn : TextTeilenAn(zaehne, ' ')) {
      if (IstLeer(zahn)) continue;
      const int p = ZahnZuPosition(TextZuZahl(zahn));
      if (p != 0 && mitBrueckenwort(p) && KroneOhneBruecke(befund, p)) {
        alsAnker.emplace_back(AllesErsetzen(name, "%", "B"), zahn);
        verschoben = true;
        continue;
      }
      bleibt += (bleibt.empty() ? "" : " ") + zahn;
    }
    if (verschoben) zeile = name + "=" + bleibt;
  }
  for (const auto& [name, zahn] : alsAnker) {
    if (std::string* zeile = ZeileVon(symbole, name, false)) {
      *zeile += " " + zahn;
    } else {
      symbole.push_back(name + "=" + zahn);
    }
  }
}

void PlanungselementeBilden(Ttextfeld& symbole, Tplan& verblendung, const Tplan& befund,
                            Tplanungselemente& elemente) {
  elemente = Tplanungselemente{};
  verblendung.Leeren();
  const Ttextfeld kopie = SymbolAlternativenTrennen(symbole);
  BrueckenreparaturenAusdehnen(kopie, befund, verblendung, symbole);
  for (const std::string& zeile : symbole) {
    const auto [name, zaehne] = SymbolZeileTeilen(zeile);
    for (const int p : ZahnPositionen(zaehne)) {
      std::string element = name;
      if (element.find('%') != std::string::npos) {
        const std::string ersatz = ProzentAufloesen(befund, p);
        if (ersatz.empty()) continue;
        element = AllesErsetzen(element, "%", ersatz);
      }
      elemente.Eintragen(p, element);
    }
  }
}

// --- Repaired state ------------------------------------------------------------

void ReparaturzustandBilden(std::string& befundliste, std::string_view maske, Tplan& plan) {
  plan.Leeren();
  if (IstLeer(maske)) return;
  Tplan w = ZahnreiheGeteilt(befundliste);
  const Tplan m = ZahnreiheGeteilt(maske);
  for (int i = 1; i <= 32; ++i) {
    const std::string& buchstaben = m[i];
    // A bridge unit or a crown renewed.
    if (EnthaeltOhneFall(buchstaben, "b")) KroneErneuern(w, plan, i, true);
    if (EnthaeltOhneFall(buchstaben, "k")) KroneErneuern(w, plan, i, false);
    // Veneers: the whole bridge, and a telescope with its denture's teeth.
    if (EnthaeltOhneFall(buchstaben, "v")) {
      int erste = 0;
      int letzte = 0;
      if (Brueckenspanne(w, i, erste, letzte)) {
        for (int j = erste; j <= letzte; ++j) KroneErneuern(w, plan, j, true);
      }
      if (BefundIst(w, i, "t")) {
        w[i] = "tw";
        plan[i] = V(i, "T");
        for (int j = KieferAnfang(i); j <= KieferEnde(i); ++j) {
          if (BefundIst(w, j, "e")) w[j] = "ew";
        }
      }
    }
    // A telescope renews the denture of its jaw.
    if (EnthaeltOhneFall(buchstaben, "t") && BefundIst(w, i, "t")) {
      w[i] = "tw";
      plan[i] = V(i, "T");
      KieferErneuern(w, plan, i, false);
    }
    // Denture base and teeth: the denture of the jaw with its attachments.
    if (EnthaeltOhneFall(buchstaben, "e")) KieferErneuern(w, plan, i, true);
    // An attachment: its crown and the denture of the jaw.
    if (EnthaeltOhneFall(buchstaben, "o") && BefundIst(w, i, "ko")) {
      w[i] = "kw";
      plan[i] = V(i, "T");
      for (int j = KieferAnfang(i); j <= KieferEnde(i); ++j) {
        if (BeginntMitOhneFall(OhneRand(w[j]), "e")) {
          w[j] = "ew";
          plan[j] = "E";
        } else if (BefundIst(w, j, "ko")) {
          w[j] = "kw";
          plan[j] = V(j, "T");
        }
      }
    }
  }
  befundliste = ZahnreiheVerbinden(w, '+');
}

std::string HinweiszaehneMarkieren(const Hinweisliste& hinweiseOk, const Hinweisliste& hinweiseUk) {
  std::string maske(32, ' ');
  for (const Hinweisliste* liste : {&hinweiseOk, &hinweiseUk}) {
    for (const std::string& zeile : *liste) {
      if (!BeginntMit(zeile, "-")) continue;
      const Ttextfeld teile = TextTeilenAn(zeile, '|');
      if (teile.size() >= 2) ZahnlisteMarkieren(teile[1], 'x', maske);
    }
  }
  return maske;
}

// --- The planning ------------------------------------------------------------

namespace {

// True when chart position p is a pontic whose bridge rests on adhesive wings
// only (`fluegel`: Zahnmaske, non-blank at a wing): walking from p over
// pontics and gap closures in each direction, every crown reached is a wing,
// and at least one is.
bool RuhtAufFluegeln(const Tplan& befund, int p, std::string_view fluegel) {
  const Kette k = Erstzeichen(befund);
  if (p < 1 || p > 32 || Zeichen(k, p) != 'b') return false;
  bool fluegelGefunden = false;
  for (const int schritt : {-1, +1}) {
    const int q = NaechsteStelle(k, p, schritt, "b)");
    if (q == 0 || Zeichen(k, q) != 'k') continue;
    if (static_cast<std::size_t>(q) > fluegel.size() || fluegel[static_cast<std::size_t>(q - 1)] == ' ') return false;
    fluegelGefunden = true;
  }
  return fluegelGefunden;
}

// The checks of a new free-end bridge that do not hold against a bridge the
// findings already hold, which the repair only sets again or mends:
// - where a free-end pontic may stand ("-schalt367|": not on 16, 13, 23,
//   26, 27, 36, 33, 43, 46, 47 in front of a gap bounded by a tooth): the
//   pontic stands there already, and the anchors and the veneers of its
//   bridge keep their own subsidies;
// - a free-end bridge on one anchor ("-einanker|"), when that anchor is an
//   adhesive wing: an adhesive bridge with one wing rests on it by design.
// A key leaves the list when every tooth it names is such a pontic.
void FreiendHinweiseStreichen(Hinweisliste& hinweise, const Tplan& befund, std::string_view fluegel) {
  const Kette k = Erstzeichen(befund);
  const auto giltNicht = [&](std::string_view schluessel, int p) {
    if (GleichOhneFall(schluessel, "-schalt367")) return Zeichen(k, p) == 'b';
    if (GleichOhneFall(schluessel, "-einanker")) return RuhtAufFluegeln(befund, p, fluegel);
    return false;
  };
  for (int i = hinweise.Anzahl() - 1; i >= 0; --i) {
    const Ttextfeld teile = TextTeilenAn(hinweise.Zeile(i), '|');
    if (teile.size() < 2 || !GleichEinemOhneFall(teile[0], {"-schalt367", "-einanker"})) continue;
    std::string maske(32, ' ');
    ZahnlisteMarkieren(teile[1], 'x', maske);
    bool alle = maske.find('x') != std::string::npos;
    for (int p = 1; p <= 32 && alle; ++p) {
      if (maske[static_cast<std::size_t>(p - 1)] != ' ' && !giltNicht(teile[0], p)) alle = false;
    }
    if (alle) hinweise.Loeschen(i);
  }
}

}  // namespace

Tplan ReparaturLaborliste(const Ttextfeld& eingegeben, const Ttextfeld& symbole, const Tplanungselemente& elemente,
                          const Tplan& befund) {
  Tplan labor;
  const auto eintragen = [&labor](int p, std::string_view item) {
    std::string& eintrag = labor[p];
    if (!eintrag.empty()) eintrag += ',';
    eintrag += item;
  };
  const auto zaehneVon = [](const Ttextfeld& liste) {
    std::vector<int> positionen;
    for (const std::string& zeile : liste) {
      const auto [name, zaehne] = SymbolZeileTeilen(zeile);
      if (!GleichOhneFall(name, "WDE_K_R")) continue;
      for (const int p : ZahnPositionen(zaehne)) positionen.push_back(p);
    }
    return positionen;
  };
  const std::vector<int> geplant = zaehneVon(symbole);
  for (const int p : zaehneVon(eingegeben)) {
    if (std::find(geplant.begin(), geplant.end(), p) != geplant.end()) continue;
    const auto& plan = elemente[p].plan;
    const bool brueckeImLabor = std::any_of(
        plan.begin(), plan.end(), [](const std::string& item) { return BeginntMitOhneFall(item, "WDR_B_"); });
    if (brueckeImLabor) eintragen(p, "kronenreparatur");
  }
  // The units a bridge element sets again or mends, wherever it stands
  // among the position's elements.
  const auto istBrueckenelement = [](const std::string& item) {
    return BeginntMitOhneFall(item, "WDE_B_") || BeginntMitOhneFall(item, "WDR_B_");
  };
  for (int p = 1; p <= 32; ++p) {
    if (EintragIstLeer(befund[p])) continue;
    const Tplanungselement& element = elemente[p];
    if (std::any_of(element.plan.begin(), element.plan.end(), istBrueckenelement) ||
        std::any_of(element.ueberlauf.begin(), element.ueberlauf.end(), istBrueckenelement)) {
      eintragen(p, kMitDerBrueckeImLabor);
    }
  }
  return labor;
}

void ReparaturenErmitteln(std::string_view befund, std::string_view regelplan, std::string_view zeigeplan,
                          bool& schonmalgerechnet, std::string& meldung, Tpositionen& positionen,
                          std::string& ergebnisliste, TFestzuschuss& festzuschuesse, const Trili3& rili,
                          const Tg_ba& gba, std::string_view reparaturliste, std::string_view therapie,
                          std::string_view fluegel) {
  // The entered repairs; none of the table: nothing to plan.
  Ttextfeld symbole = ReparatursymboleSammeln(reparaturliste);
  if (symbole.empty()) return;

  // The input checks; a refusal ends the planning with its message.
  trepsaetze saetze;
  std::string maske;
  std::string text;
  ReparaturenAnalysieren(befund, regelplan, symbole, schonmalgerechnet, saetze, maske, text);
  if (!IstLeer(text)) {
    meldung = text;
    return;
  }

  // The elements of every position.
  const Tplan f = ZahnreiheGeteilt(befund);
  Tplan verblendung;
  Tplanungselemente elemente;
  const Ttextfeld eingegeben = symbole;
  PlanungselementeBilden(symbole, verblendung, f, elemente);
  // The crowns whose repair the lab makes with their bridge, and the units
  // of every bridge set again or mended.
  const Tplan labor = ReparaturLaborliste(eingegeben, symbole, elemente, f);

  // The repaired state and its plan, on copies of the case's records.
  Trili3 riliKopie = rili;
  Tg_ba gbaKopie = gba;
  std::string befundRepariert(befund);
  Tplan plan;
  ReparaturzustandBilden(befundRepariert, maske, plan);

  // Where the repair plans nothing, the therapy stands.
  const Tplan t = ZahnreiheGeteilt(therapie);
  for (int k = 1; k <= 32; ++k) {
    if (EintragIstLeer(plan[k]) && !EintragIstLeer(t[k])) plan[k] = t[k];
  }
  const std::string plantext = ZahnreiheVerbinden(plan, '+');

  // Standard care and subsidy findings of the repaired state.
  TFestzuschussbefund befundErgebnis = FestzuschussBefundErmitteln(befundRepariert, plantext, "", gbaKopie, riliKopie);
  std::string regelversorgung = std::move(befundErgebnis.regelversorgung);
  Hinweisliste& hinweiseOk = befundErgebnis.hinweise.ok;
  Hinweisliste& hinweiseUk = befundErgebnis.hinweise.uk;
  bool dummE = false;
  std::string freiendmaske;
  TherapieRegelnAnwenden(riliKopie, befundRepariert, regelversorgung, dummE, hinweiseOk, hinweiseUk, plan,
                         gba.bef2022, plantext, freiendmaske);
  Tplan geplant = plan;
  FreiendHinweiseStreichen(hinweiseOk, f, fluegel);
  FreiendHinweiseStreichen(hinweiseUk, f, fluegel);

  // Hints that forbid a subsidy: one drop flag for both jaws, the upper
  // jaw's drop carried into the lower jaw's evaluation.
  const Verwerfung oben = FestzuschussHinweiseAuswerten(hinweiseOk, false, false, true, zeigeplan, plantext);
  const bool verwerfen =
      FestzuschussHinweiseAuswerten(hinweiseUk, oben.verwerfen, false, false, zeigeplan, plantext).verwerfen;

  // Teeth a forbidding hint names: the bridges of the standard care become
  // removable replacement.
  const std::string markiert = HinweiszaehneMarkieren(hinweiseOk, hinweiseUk);
  Tplan rv = ZahnreiheGeteilt(regelversorgung);
  if (!IstLeer(markiert)) {
    for (std::string& eintrag : rv) {
      if (BeginntMitOhneFall(eintrag, "B")) eintrag = "E";
    }
  }
  for (Tplan* liste : {&rv, &geplant}) {
    for (std::string& eintrag : *liste) {
      if (OhneRand(eintrag) == "+") eintrag.clear();
    }
  }

  // The repair rule base.
  Ttextfeld elementzeilen;
  Tplan ergebnis;
  ReparaturPositionenErmitteln("REP07", elemente, positionen, elementzeilen, f, verblendung, labor, rv, geplant,
                               ergebnis, verwerfen);
  ergebnisliste = ZahnreiheVerbinden(ergebnis, '+');

  // Its subsidy positions become subsidies of the case.
  FluegelZuschuesseSetzen(positionen, fluegel);
  FestzuschuesseAusPositionen(positionen, festzuschuesse);
}

namespace {

// The FDI numbers of a tooth text of single teeth ("12,21" or "12 21");
// false when an item is a range, a jaw or no permanent tooth.
bool EinzelneZaehne(std::string_view text, Ttextfeld& zaehne) {
  zaehne.clear();
  for (std::string& item : KommaTextRohTeilen(text)) {
    if (item.empty()) continue;
    if (ZahnZuPosition(TextZuZahl(item)) == 0 || std::to_string(TextZuZahl(item)) != item) return false;
    zaehne.push_back(std::move(item));
  }
  return true;
}

}  // namespace

void FluegelZuschuesseSetzen(Tpositionen& positionen, std::string_view fluegel) {
  const auto istFluegel = [fluegel](const std::string& zahn) {
    const int p = ZahnZuPosition(TextZuZahl(zahn));
    return p >= 1 && static_cast<std::size_t>(p) <= fluegel.size() && fluegel[static_cast<std::size_t>(p - 1)] != ' ';
  };
  // The wings that already carry their own subsidy, per appointment.
  const auto schonGezaehlt = [&positionen](const std::string& sitzung, const std::string& zahn) {
    Ttextfeld zaehne;
    for (const Tposition& q : positionen) {
      if (!GleichOhneFall(q.gebnr, "fez_6.8.1") || !GleichOhneFall(q.sitzung, sitzung)) continue;
      if (!EinzelneZaehne(q.zahn, zaehne)) continue;
      for (const std::string& z : zaehne)
        if (z == zahn) return true;
    }
    return false;
  };
  Tpositionen ergebnis;
  ergebnis.reserve(positionen.size() + 1);
  for (std::size_t i = 0; i < positionen.size(); ++i) {
    const Tposition& pos = positionen[i];
    Ttextfeld zaehne;
    if (!GleichOhneFall(pos.gebnr, "fez_6.8") || !EinzelneZaehne(pos.zahn, zaehne) ||
        static_cast<std::size_t>(pos.anz) != zaehne.size()) {
      ergebnis.push_back(pos);
      continue;
    }
    std::vector<std::string> kronen;
    std::vector<std::string> fluegelZaehne;
    for (const std::string& z : zaehne) {
      if (!istFluegel(z)) {
        kronen.push_back(z);
      } else if (!schonGezaehlt(pos.sitzung, z)) {
        fluegelZaehne.push_back(z);
      }
    }
    if (kronen.size() == zaehne.size()) {
      ergebnis.push_back(pos);
      continue;
    }
    if (!kronen.empty()) {
      Tposition krone = pos;
      krone.zahn = KommaTextVerbinden(kronen);
      krone.anz = static_cast<std::int32_t>(kronen.size());
      ergebnis.push_back(std::move(krone));
    }
    if (!fluegelZaehne.empty()) {
      Tposition fluegelPos = pos;
      fluegelPos.gebnr = "fez_6.8.1";
      fluegelPos.zahn = KommaTextVerbinden(fluegelZaehne);
      fluegelPos.anz = static_cast<std::int32_t>(fluegelZaehne.size());
      ergebnis.push_back(std::move(fluegelPos));
    }
  }
  positionen = std::move(ergebnis);
}

// --- A refused repair --------------------------------------------------------

void ReparaturAblehnungMelden(std::string_view ablehnung, std::string_view reparaturliste, std::string& meldung,
                              std::string& markierung) {
  if (IstLeer(ablehnung)) return;
  // The message lines end in LF CR; a line may hold a CR of its own.
  const std::string html = HtmlMaskieren(ablehnung);
  std::string text;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (c != '\n' && c != '\r') {
      text += c;
      continue;
    }
    text += "<br>";
    if (i + 1 < html.size() && (html[i + 1] == '\n' || html[i + 1] == '\r') && html[i + 1] != c) ++i;
  }
  while (text.ends_with("<br>")) text.resize(text.size() - 4);
  meldung = "<font color=\"red\"><b>" + text + "</b></font>";

  // The teeth of the entered repairs: the refusal concerns them all.
  markierung = std::string(32, ' ');
  for (const std::string& zeile : ReparatursymboleSammeln(reparaturliste)) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos) continue;
    std::string zaehne = zeile.substr(gleich + 1);
    for (char& z : zaehne)
      if (z == ' ') z = ',';
    ZahnlisteMarkieren(zaehne, 'X', markierung);
  }
}
