// Generated requests for the tests that guard the engine's answers: a fixed
// set of a few thousand cases drawn with the tests' own generator (zufall.h),
// and the bridge shapes that the left-right mirror test and the proposal test
// ask in every quadrant.
//
// A generated case is one main piece of care in one jaw, with up to two
// smaller pieces beside it in either jaw, findings only or with a planned
// therapy at every tooth of the pieces: bridges over gaps, existing bridges,
// free ends, partial dentures with clasps, telescopes, implants,
// superstructure bridges beside tooth bridges and gaps, single crowns, a mix
// of any finding and therapy codes, and repairs. A repair case names the
// option word of a row of the repair element table (engine/reparatur/
// elemente.csv, through `Reparaturelemente`) at teeth whose findings the
// row's repair letter fits. Pieces lie anywhere along the jaw's 16 positions,
// so every quadrant is met. Each case is asked at one of two fixed dates,
// under an association's rule basis and now and then another option word.
//
// Every draw is a statement of its own: the order in which a compiler
// evaluates the arguments of one call or the operands of one "+" is not
// fixed, and the cases must be the same with every compiler.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/driver/reparaturen.h"
#include "engine/foundation/zahnschema.h"
#include "tests/engine/driver/zufall.h"

namespace erzeugteanfragen {

struct Fall {
  std::string datum;   // JJJJ-MM-TT
  std::string gruppe;  // the kind of the main piece, and whether therapies are planned
  std::string anfrage;
};

// The teeth of a case by jaw position, each with its finding code and
// planned therapy code (either may be empty), and the repair words.
class Gebiss {
 public:
  // The FDI number of a jaw position (1..16) as text.
  static std::string Zahn(bool oben, int k) { return KieferPositionZuZahntext(oben, Kieferposition(k)); }

  bool Frei(bool oben, int k) const { return k >= 1 && k <= 16 && !belegt_[Index(oben, k)]; }

  // Sets a free jaw position (1..16); an occupied one or one outside the jaw
  // stays as it is, so that a piece beside the main piece never changes it.
  void Setzen(bool oben, int k, const std::string& befund, const std::string& therapie) {
    if (!Frei(oben, k)) return;
    belegt_[Index(oben, k)] = true;
    stellen_[Index(oben, k)] = {befund, therapie};
  }

  // The finding code at a jaw position ("" when healthy or not set).
  const std::string& Befund(bool oben, int k) const { return stellen_[Index(oben, k)].befund; }

  // A repair word (without ">") at a tooth list.
  void Reparatur(const std::string& zaehne, const std::string& wort) { reparaturen_.push_back(zaehne + " >" + wort); }

  // The request: each set tooth with its codes, upper jaw first, each jaw
  // from jaw position 1 to 16, then the repair words.
  std::string Text() const {
    std::string text;
    for (const bool oben : {true, false}) {
      for (int k = 1; k <= 16; ++k) {
        const Stelle& s = stellen_[Index(oben, k)];
        if (s.befund.empty() && s.therapie.empty()) continue;
        text += (text.empty() ? "" : " ") + Zahn(oben, k);
        if (!s.befund.empty()) text += " " + s.befund;
        if (!s.therapie.empty()) text += " " + s.therapie;
      }
    }
    for (const std::string& r : reparaturen_) text += (text.empty() ? "" : " ") + r;
    return text;
  }

 private:
  struct Stelle {
    std::string befund;
    std::string therapie;
  };
  static std::size_t Index(bool oben, int k) { return static_cast<std::size_t>((oben ? 0 : 16) + k - 1); }

  std::array<Stelle, 32> stellen_{};
  std::array<bool, 32> belegt_{};
  std::vector<std::string> reparaturen_;
};

// --- Pieces of care -------------------------------------------------------------

// A run of `laenge` jaw positions in direction `richtung` (+1 or -1) that
// fits into the jaw: its first position.
inline int Anfang(Zufall& z, int laenge, int richtung) {
  const int erster = 1 + z.Bis(17 - laenge);
  return richtung > 0 ? erster : erster + laenge - 1;
}

inline int Richtung(Zufall& z) { return z.Bis(2) == 0 ? 1 : -1; }

// The veneer of a planned crown or pontic: none, vestibular, full.
inline const std::vector<std::string> kVerblendung = {"", "V", "M"};

// Code `c` when therapies are planned, else nothing.
inline std::string Wenn(bool therapie, const std::string& c) { return therapie ? c : std::string(); }

// A gap of one to three teeth between two teeth in need of crowns or crowned.
inline void Lueckenbruecke(Zufall& z, Gebiss& g, bool oben, bool th) {
  const int laenge = 1 + z.Bis(3);
  const int r = Richtung(z);
  const int a = Anfang(z, laenge + 2, r);
  const std::string v = z.Eines(kVerblendung);
  const std::string erster = z.Eines<std::string>({"ww", "ww", "kw", "k", "ur", "pw"});
  g.Setzen(oben, a, erster, Wenn(th, "K" + v));
  for (int i = 1; i <= laenge; ++i) {
    const std::string luecke = z.Eines<std::string>({"f", "f", "f", "x"});
    g.Setzen(oben, a + i * r, luecke, Wenn(th, "B" + v));
  }
  const std::string letzter = z.Eines<std::string>({"ww", "ww", "kw", "k", "ur", "c"});
  g.Setzen(oben, a + (laenge + 1) * r, letzter, Wenn(th, "K" + v));
}

// An existing bridge whose anchors are intact, in need of renewal or in need
// of a crown, now and then followed by a gap and another crown.
inline void VorhandeneBruecke(Zufall& z, Gebiss& g, bool oben, bool th) {
  const int glieder = 1 + z.Bis(2);
  const bool weiter = z.Bis(3) == 0;
  const int r = Richtung(z);
  const int a = Anfang(z, glieder + 2 + (weiter ? 2 : 0), r);
  const std::string v = z.Eines(kVerblendung);
  const std::string erster = z.Eines<std::string>({"k", "k", "kw", "ww"});
  g.Setzen(oben, a, erster, Wenn(th, "K" + v));
  for (int i = 1; i <= glieder; ++i) {
    const std::string glied = z.Eines<std::string>({"b", "b", "bw"});
    g.Setzen(oben, a + i * r, glied, Wenn(th, "B" + v));
  }
  const std::string letzter = z.Eines<std::string>({"k", "k", "kw", "ww"});
  g.Setzen(oben, a + (glieder + 1) * r, letzter, Wenn(th, "K" + v));
  if (weiter) {
    const std::string dahinter = z.Eines<std::string>({"k", "ww", "kw"});
    g.Setzen(oben, a + (glieder + 2) * r, "f", Wenn(th, "B" + v));
    g.Setzen(oben, a + (glieder + 3) * r, dahinter, Wenn(th, "K" + v));
  }
}

// Teeth missing at the end of the row beside one or two teeth: planned as a
// cantilever bridge, a denture with clasps or telescopes.
inline void Freiende(Zufall& z, Gebiss& g, bool oben, bool th) {
  const int laenge = 1 + z.Bis(3);
  const bool vorne = z.Bis(2) == 0;  // the end at jaw position 1, else at 16
  const int art = z.Bis(3);
  const int anker = 1 + z.Bis(2);
  const std::string v = z.Eines(kVerblendung);
  for (int i = 0; i < laenge; ++i) {
    const std::string luecke = z.Eines<std::string>({"f", "f", "x", "e", "ew"});
    g.Setzen(oben, vorne ? 1 + i : 16 - i, luecke, Wenn(th, art == 0 ? "B" + v : "E"));
  }
  for (int i = laenge; i < laenge + anker; ++i) {
    const std::string zahn = z.Eines<std::string>({"ww", "ww", "kw", "k", ""});
    const std::string plan = art == 0 ? "K" + v : art == 1 ? "H" : "T" + v;
    g.Setzen(oben, vorne ? 1 + i : 16 - i, zahn, Wenn(th, plan));
  }
}

// A partial denture: missing and replaced teeth, the rest with clasps,
// crowns or telescopes.
inline void Prothese(Zufall& z, Gebiss& g, bool oben, bool th) {
  const int dichte = 2 + z.Bis(3);  // of six positions, how many lack a tooth
  for (int k = 1; k <= 16; ++k) {
    const int wahl = z.Bis(6);
    if (wahl < dichte) {
      const std::string luecke = z.Eines<std::string>({"f", "f", "e", "ew", "x"});
      g.Setzen(oben, k, luecke, Wenn(th, "E"));
    } else {
      const std::string zahn = z.Eines<std::string>({"", "", "ww", "kw", "k", "t"});
      const std::string plan = z.Eines<std::string>({"", "H", "KH", "K", "T", "TV"});
      g.Setzen(oben, k, zahn, Wenn(th, plan));
    }
  }
}

// Telescopes and teeth to crown among missing teeth.
inline void Teleskope(Zufall& z, Gebiss& g, bool oben, bool th) {
  const std::string v = z.Eines(kVerblendung);
  const int anzahl = 1 + z.Bis(3);
  for (int i = 0; i < anzahl; ++i) {
    const int k = 1 + z.Bis(16);
    const std::string zahn = z.Eines<std::string>({"t", "tw", "ww", "kw", "tw"});
    g.Setzen(oben, k, zahn, Wenn(th, "T" + v));
  }
  for (int k = 1; k <= 16; ++k) {
    const int wahl = z.Bis(3);
    if (wahl == 0) continue;
    const std::string luecke = z.Eines<std::string>({"f", "f", "e", "ew", "x"});
    g.Setzen(oben, k, luecke, Wenn(th, "E"));
  }
}

// An implant finding beside a gap and a tooth or another implant.
inline void Implantat(Zufall& z, Gebiss& g, bool oben, bool th) {
  const int luecke = z.Bis(3);
  const int r = Richtung(z);
  const int a = Anfang(z, luecke + 2, r);
  const std::string v = z.Eines(kVerblendung);
  const std::string implantat = z.Eines<std::string>({"i", "i", "ix", "sw", "sk", "skw", "fi"});
  const std::string krone = implantat == "ix" || implantat == "fi" ? "" : "SK" + v;
  g.Setzen(oben, a, implantat, Wenn(th, krone));
  for (int i = 1; i <= luecke; ++i) {
    const std::string fehlt = z.Eines<std::string>({"f", "f", "x"});
    g.Setzen(oben, a + i * r, fehlt, Wenn(th, "B" + v));
  }
  const std::string nachbar = z.Eines<std::string>({"ww", "kw", "k", "sw", "i", "skw"});
  const bool aufImplantat = nachbar == "sw" || nachbar == "i" || nachbar == "skw";
  g.Setzen(oben, a + (luecke + 1) * r, nachbar, Wenn(th, (aufImplantat ? "SK" : "K") + v));
}

// A superstructure bridge: beside a tooth bridge that shares an anchor's
// neighbour with it, alone with a gap beside it, or a superstructure
// anchoring a bridge over a gap to a tooth.
inline void Suprakonstruktion(Zufall& z, Gebiss& g, bool oben, bool th) {
  const int art = z.Bis(3);
  const int r = Richtung(z);
  const std::string v = z.Eines(kVerblendung);
  if (art == 0) {
    // A tooth, a gap, an implant anchor, a pontic, an implant crown.
    const int a = Anfang(z, 5, r);
    const std::string zahn = z.Eines<std::string>({"kw", "kw", "ww", "k"});
    const std::string implantat = z.Eines<std::string>({"skw", "sk", "sw"});
    const std::string glied = z.Eines<std::string>({"sb", "sbw", "f"});
    const std::string fern = z.Eines<std::string>({"sk", "skw"});
    g.Setzen(oben, a, zahn, Wenn(th, "K" + v));
    g.Setzen(oben, a + r, "f", Wenn(th, "B" + v));
    g.Setzen(oben, a + 2 * r, implantat, Wenn(th, "SK" + v));
    g.Setzen(oben, a + 3 * r, glied, Wenn(th, "B" + v));
    g.Setzen(oben, a + 4 * r, fern, Wenn(th, "SK" + v));
  } else if (art == 1) {
    // Implant anchors and one or two pontics, then a gap and a tooth.
    const int glieder = 1 + z.Bis(2);
    const int a = Anfang(z, glieder + 4, r);
    const std::string erster = z.Eines<std::string>({"skw", "sk", "sw"});
    g.Setzen(oben, a, erster, Wenn(th, "SK" + v));
    for (int i = 1; i <= glieder; ++i) {
      const std::string glied = z.Eines<std::string>({"sb", "sbw"});
      g.Setzen(oben, a + i * r, glied, Wenn(th, "B" + v));
    }
    const std::string letzter = z.Eines<std::string>({"skw", "sk", "sw"});
    g.Setzen(oben, a + (glieder + 1) * r, letzter, Wenn(th, "SK" + v));
    const std::string zahn = z.Eines<std::string>({"ww", "kw", "k", "ur"});
    g.Setzen(oben, a + (glieder + 2) * r, "f", Wenn(th, "B" + v));
    g.Setzen(oben, a + (glieder + 3) * r, zahn, Wenn(th, "K" + v));
  } else {
    // A superstructure, a gap of one or two teeth, a tooth.
    const int luecke = 1 + z.Bis(2);
    const int a = Anfang(z, luecke + 2, r);
    const std::string implantat = z.Eines<std::string>({"sk", "skw", "sw", "i"});
    g.Setzen(oben, a, implantat, Wenn(th, "SK" + v));
    for (int i = 1; i <= luecke; ++i) g.Setzen(oben, a + i * r, "f", Wenn(th, "B" + v));
    const std::string zahn = z.Eines<std::string>({"ww", "kw", "k"});
    g.Setzen(oben, a + (luecke + 1) * r, zahn, Wenn(th, "K" + v));
  }
}

// Single teeth with findings of every kind and therapies for them.
inline void Kronen(Zufall& z, Gebiss& g, bool oben, bool th) {
  const int anzahl = 1 + z.Bis(4);
  for (int i = 0; i < anzahl; ++i) {
    const int k = 1 + z.Bis(16);
    const std::string zahn = z.Eines<std::string>(
        {"ww", "ww", "kw", "k", "ur", "pw", "pkw", "c", "rw", "r", "ko", "tw", "aw", "a", "abw", "nb", "g"});
    const std::string plan = z.Eines<std::string>({"K", "KV", "KM", "PK", "PKM", "KO", "KVO", "R", "T", "TV", "A",
                                                   "ABV", "KP"});
    g.Setzen(oben, k, zahn, Wenn(th, plan));
  }
}

// Any finding and therapy codes of the chart at any teeth of both jaws.
inline void Gemischt(Zufall& z, Gebiss& g, bool, bool th) {
  static const std::vector<std::string> kBefunde = {
      "ww", "x", "f", "kw", "bw", "pkw", "pw", "ew", "tw", "fi", "sbw", "skw", "stw", "sew", "sow", "ix", "rw", "ur",
      ")(", "k",  "b", "e",  "t",  "r",   "sb", "sk",  "so", "st", "se", "nb", "i",   "sw",  "ko", "c",  "aw", "a"};
  static const std::vector<std::string> kTherapien = {
      "K", "KH", "SKH", "KO", "SKO", "KM", "KMO", "SKMO", "KMH", "KV", "KVO", "SKVO", "SK", "SKM", "SKV", "KVH",
      "SKVH", "H", "B", "BV", "BM", "E", "EO", "T", "ST", "TV", "STV", "TM", "STM", "KP", "BP", "PK",
      "PKM", "R", "SR", "A", "ABV", "ABM", "AP", "", "", "", "", "", "", ""};
  const int anzahl = 2 + z.Bis(7);
  for (int i = 0; i < anzahl; ++i) {
    const bool kiefer = z.Bis(2) == 0;
    const int k = 1 + z.Bis(16);
    const std::string befund = z.Eines(kBefunde);
    const std::string plan = z.Eines(kTherapien);
    g.Setzen(kiefer, k, befund, Wenn(th, plan));
  }
}

// --- Repairs --------------------------------------------------------------------

// The option words of the repair element table by repair letter, in table
// order.
inline const std::map<char, std::vector<std::string>>& Reparaturwoerter() {
  static const std::map<char, std::vector<std::string>> woerter = [] {
    std::map<char, std::vector<std::string>> w;
    for (const Reparaturelement& e : Reparaturelemente()) {
      const std::size_t gleich = e.behandlungselement.find('=');
      if (e.funktion.size() != 1 || e.funktion == "*" || gleich == std::string::npos || gleich == 0) continue;
      w[e.funktion[0]].push_back(e.behandlungselement.substr(0, gleich));
    }
    return w;
  }();
  return woerter;
}

// The FDI numbers of jaw positions as a comma list.
inline std::string Zahnliste(bool oben, const std::vector<int>& positionen) {
  std::string liste;
  for (const int k : positionen) liste += (liste.empty() ? "" : ",") + Gebiss::Zahn(oben, k);
  return liste;
}

// A denture jaw for the repair letters of dentures: replaced teeth, a few
// missing ones inside the row, teeth with or without crowns and telescopes
// between them; `reduziert` leaves a reduced residual dentition of a tooth
// or two (as relining with border moulding asks). The positions of each kind
// are handed back.
struct Prothesenkiefer {
  std::vector<int> ersetzt;
  std::vector<int> fehlend;  // missing, inside the row
  std::vector<int> zaehne;
};

inline Prothesenkiefer ProthesenkieferSetzen(Zufall& z, Gebiss& g, bool oben, bool reduziert) {
  Prothesenkiefer p;
  for (int k = 1; k <= 16; ++k) {
    const int wahl = z.Bis(reduziert ? 16 : 6);
    if (wahl < (reduziert ? 1 : 2) && k > 1 && k < 16) {
      const std::string fehlt = z.Eines<std::string>({"f", "x"});
      g.Setzen(oben, k, fehlt, "");
      p.fehlend.push_back(k);
    } else if (wahl < (reduziert ? 15 : 4)) {
      g.Setzen(oben, k, "e", "");
      p.ersetzt.push_back(k);
    } else {
      const std::string zahn = z.Eines<std::string>({"", "ww", "k", "t", "k"});
      g.Setzen(oben, k, zahn, "");
      p.zaehne.push_back(k);
    }
  }
  return p;
}

// One repair word of a letter at teeth whose findings fit it, setting those
// findings first; the jaw is taken to be empty. The words of a letter are
// taken in turn (`runde` counts per letter), so that each is met.
inline void Reparieren(Zufall& z, Gebiss& g, bool oben, char buchstabe, std::map<char, std::size_t>& runde) {
  const auto p = Reparaturwoerter().find(buchstabe);
  if (p == Reparaturwoerter().end()) return;
  const std::string wort = p->second[runde[buchstabe]++ % p->second.size()];
  const auto einer = [&](const std::vector<int>& stellen) -> std::string {
    if (stellen.empty()) return {};
    const int k = z.Eines(stellen);
    return Gebiss::Zahn(oben, k);
  };
  switch (buchstabe) {
    case 'k':
    case 's':
    case 'v':
    case 'o': {
      // A crown (with an attachment for "o"), now and then a second one.
      const int k = 1 + z.Bis(16);
      const std::string krone = buchstabe == 'o' ? "ko" : "k";
      g.Setzen(oben, k, krone, "");
      std::vector<int> stellen = {k};
      if (z.Bis(3) == 0 && k < 16) {
        g.Setzen(oben, k + 1, krone, "");
        stellen.push_back(k + 1);
      }
      g.Reparatur(Zahnliste(oben, stellen), wort);
      break;
    }
    case 'b': {
      // A bridge: two or three anchors, the whole bridge named.
      const int glieder = 1 + z.Bis(2);
      const int a = Anfang(z, glieder + 2, 1);
      std::vector<int> stellen;
      for (int i = 0; i <= glieder + 1; ++i) {
        g.Setzen(oben, a + i, i == 0 || i == glieder + 1 ? "k" : "b", "");
        stellen.push_back(a + i);
      }
      g.Reparatur(Zahnliste(oben, stellen), wort);
      break;
    }
    case 't': {
      // Telescopes in a denture.
      const Prothesenkiefer pk = ProthesenkieferSetzen(z, g, oben, false);
      std::vector<int> teleskope;
      for (const int k : pk.zaehne) {
        if (g.Befund(oben, k) == "t") teleskope.push_back(k);
      }
      if (teleskope.empty()) {
        const int k = 1 + z.Bis(16);
        g.Setzen(oben, k, "t", "");
        teleskope.push_back(k);
      }
      g.Reparatur(einer(teleskope), wort);
      break;
    }
    case 'u': {
      // Relining with border moulding: a reduced residual dentition.
      const Prothesenkiefer pk = ProthesenkieferSetzen(z, g, oben, true);
      g.Reparatur(einer(pk.ersetzt.empty() ? pk.zaehne : pk.ersetzt), wort);
      break;
    }
    default: {
      // The denture's letters: replaced teeth ("e", "r"), a clasp tooth
      // ("E"), a missing tooth for an extension ("x", "a").
      const Prothesenkiefer pk = ProthesenkieferSetzen(z, g, oben, false);
      const std::vector<int>& stellen = buchstabe == 'E'                     ? pk.zaehne
                                        : buchstabe == 'x' || buchstabe == 'a' ? pk.fehlend
                                                                               : pk.ersetzt;
      std::string zaehne = einer(stellen);
      if (zaehne.empty()) zaehne = einer(pk.ersetzt);
      if (!zaehne.empty()) g.Reparatur(zaehne, wort);
      break;
    }
  }
}

// The repair letters of the table that the generator writes (all lettered
// rows of the table have one of them).
inline const std::vector<char>& Reparaturbuchstaben() {
  static const std::vector<char> buchstaben = {'s', 'v', 'k', 'b', 'e', 'u', 'x', 'a', 'E', 't', 'o', 'r', 'k', 'b'};
  return buchstaben;
}

// --- The generated set -------------------------------------------------------------

using Baustein = void (*)(Zufall&, Gebiss&, bool, bool);

struct Art {
  const char* name;
  Baustein baustein;  // null: repairs
  int gewicht;
};

inline const std::vector<Art>& Arten() {
  static const std::vector<Art> arten = {
      {"Lueckenbruecke", Lueckenbruecke, 3},   {"vorhandene Bruecke", VorhandeneBruecke, 2},
      {"Freiende", Freiende, 2},             {"Prothese", Prothese, 2},
      {"Teleskope", Teleskope, 2},           {"Implantat", Implantat, 2},
      {"Suprakonstruktion", Suprakonstruktion, 3}, {"Einzelzaehne", Kronen, 1},
      {"gemischt", Gemischt, 1},             {"Reparatur", nullptr, 4},
  };
  return arten;
}

// The pieces that may stand beside a main piece.
inline const std::vector<Baustein>& Beistuecke() {
  static const std::vector<Baustein> stuecke = {Lueckenbruecke, VorhandeneBruecke, Implantat, Kronen, Freiende,
                                                Suprakonstruktion};
  return stuecke;
}

// One generated case; `runde` counts the repair words taken per letter.
inline Fall ErzeugterFall(Zufall& z, std::map<char, std::size_t>& runde) {
  int summe = 0;
  for (const Art& a : Arten()) summe += a.gewicht;
  int wahl = z.Bis(summe);
  const Art* art = &Arten().front();
  for (const Art& a : Arten()) {
    if (wahl < a.gewicht) {
      art = &a;
      break;
    }
    wahl -= a.gewicht;
  }
  const bool oben = z.Bis(2) == 0;
  Gebiss g;
  Fall f;
  bool th = false;
  if (art->baustein == nullptr) {
    const char buchstabe = z.Eines(Reparaturbuchstaben());
    Reparieren(z, g, oben, buchstabe, runde);
    if (z.Bis(3) == 0) {
      const char zweiter = z.Eines(Reparaturbuchstaben());
      Reparieren(z, g, !oben, zweiter, runde);
    }
    f.gruppe = std::string(art->name) + " " + buchstabe;
  } else {
    th = z.Bis(2) == 0;
    art->baustein(z, g, oben, th);
    f.gruppe = std::string(art->name) + (th ? ", mit Therapie" : ", nur Befunde");
  }
  const int beistuecke = z.Bis(3);
  for (int i = 0; i < beistuecke; ++i) {
    const Baustein b = z.Eines(Beistuecke());
    const bool kiefer = z.Bis(2) == 0;
    b(z, g, kiefer, th);
  }
  const std::string option =
      z.Eines<std::string>({"@kzv", "@kzv", "@kzv", "@kzv", "@kzv", "@fez", "@goz", "+bonus30 @kzv", "+pos @kzv"});
  f.datum = z.Eines<std::string>({"2026-03-01", "2026-03-01", "2026-03-01", "2025-03-01"});
  const std::string text = g.Text();
  f.anfrage = (text.empty() ? "16 ww" : text) + " " + option;
  return f;
}

// --- Bridge shapes in every quadrant ---------------------------------------------

// Requests of two bridge shapes in every quadrant, each findings only and
// with the dentist's plan:
// - a tooth bridge sharing a jaw with a superstructure bridge: a crowned
//   tooth to renew, a gap, an implant anchor ("skw", "sk", "sw"), a pontic
//   ("sb", "sbw", "f"), an implant crown ("sk", "skw"), from the central
//   incisor and from the canine on;
// - an existing bridge ("b", "bw") over the second premolar between anchors
//   that are teeth in need of a crown ("ww"), intact crowns ("k") or crowns
//   to renew ("kw"), every pairing; and an existing bridge from an intact
//   crown on the second molar to such an anchor on the second premolar,
//   followed by a gap and an intact crown on the canine.
// Each request ends in " @kzv"; 60 per quadrant and kind, 480 in all.
inline std::vector<std::string> Brueckenformen() {
  std::vector<std::string> anfragen;
  const auto zahn = [](int q, int stelle) { return std::to_string(q * 10 + stelle); };
  for (int q = 1; q <= 4; ++q) {
    for (const bool plan : {false, true}) {
      const auto mit = [&](const char* code) { return plan ? std::string(" ") + code : std::string(); };
      for (const int a : {1, 3}) {
        for (const char* implantat : {"skw", "sk", "sw"}) {
          for (const char* glied : {"sb", "sbw", "f"}) {
            for (const char* fern : {"sk", "skw"}) {
              anfragen.push_back(zahn(q, a) + " kw" + mit("K") + " " + zahn(q, a + 1) + " f" + mit("B") + " " +
                                 zahn(q, a + 2) + " " + implantat + mit("SK") + " " + zahn(q, a + 3) + " " + glied +
                                 mit("B") + " " + zahn(q, a + 4) + " " + fern + mit("SK") + " @kzv");
            }
          }
        }
      }
      for (const char* hinten : {"ww", "k", "kw"}) {
        for (const char* glied : {"b", "bw"}) {
          for (const char* vorn : {"k", "ww", "kw"}) {
            anfragen.push_back(zahn(q, 6) + " " + hinten + mit("K") + " " + zahn(q, 5) + " " + glied + mit("B") + " " +
                               zahn(q, 4) + " " + vorn + mit("K") + " @kzv");
          }
        }
        for (const char* glied : {"b", "bw"}) {
          anfragen.push_back(zahn(q, 7) + " k" + mit("K") + " " + zahn(q, 6) + " " + glied + mit("B") + " " +
                             zahn(q, 5) + " " + hinten + mit("K") + " " + zahn(q, 4) + " f" + mit("B") + " " +
                             zahn(q, 3) + " k" + mit("K") + " @kzv");
        }
      }
    }
  }
  return anfragen;
}

// The generated set: `anzahl` cases drawn from the seed, each request once
// per date, and the bridge shapes at 1.3.2026 (group "Brueckenformen").
inline std::vector<Fall> ErzeugteFaelle(int anzahl = 2000) {
  Zufall z(20260301);
  std::vector<Fall> faelle;
  std::set<std::string> schon;
  std::map<char, std::size_t> runde;
  for (int i = 0; i < anzahl; ++i) {
    Fall f = ErzeugterFall(z, runde);
    if (schon.insert(f.datum + " " + f.anfrage).second) faelle.push_back(std::move(f));
  }
  for (const std::string& a : Brueckenformen()) {
    if (schon.insert("2026-03-01 " + a).second) faelle.push_back({"2026-03-01", "Brueckenformen", a});
  }
  return faelle;
}

}  // namespace erzeugteanfragen
