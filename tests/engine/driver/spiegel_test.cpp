// Left and right of the jaw are billed alike: a request and its mirror (the
// same request with the quadrants 1<->2 and 3<->4 swapped) must give the same
// subsidies with their amounts, BEMA, GOZ, BEL, BEB, lab-part and material
// numbers with the same counts, the same metal rows (alloy, class, grams), the
// same cost lines with their amounts and sums, the same repair words, and the
// same message with mirrored teeth.
//
// The requests: every request of the recorded answers that names its teeth in
// a way that mirrors tooth by tooth, at the dates of the recorded answers, and
// a fixed set of generated cases on 1.3.2026 (crowns, bridges, dentures with
// clasps and telescopes, implants and repairs in both jaws), and the bridge
// shapes of erzeugteanfragen.h in every quadrant on 1.3.2026 (a tooth bridge
// sharing a jaw with a superstructure bridge; an existing bridge anchored on
// a tooth to crown or an intact crown), findings only and planned. A request
// mirrors tooth by tooth when its words are teeth, tooth lists or ranges
// within one jaw, and codes; a request with glued notation, repetition marks,
// a range across the jaws, or two codes of one kind after one tooth group
// (which the parser spreads over the following chart positions, so in one
// direction only) is left out. The generated set of the recorded answers
// (erzeugteanfragen.h, some 2,500 pairs) is compared by its euros alone:
// every sum line of the cost rows, or the refusal.
//
// Rows are compared as multisets of their values without their teeth, since
// their order and their tooth texts follow the chart order. The host folder is an empty folder
// of its own and no practice software is configured or searched for, so no
// practice data of the machine enter the answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "platform/kollation.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"
#include "tests/engine/driver/erzeugteanfragen.h"
#include "tests/engine/driver/sollanfragen.h"
#include "tests/engine/driver/zufall.h"

namespace {

// --- Mirroring a request ------------------------------------------------------

// The FDI number of the tooth on the other side of the jaw; 0 for a number
// that is no permanent tooth.
int ZahnGespiegelt(int zahn) {
  const int quadrant = zahn / 10;
  const int stelle = zahn % 10;
  if (quadrant < 1 || quadrant > 4 || stelle < 1 || stelle > 8) return 0;
  return (quadrant % 2 == 1 ? quadrant + 1 : quadrant - 1) * 10 + stelle;
}

// A two-digit tooth number at the start of `text`, or 0.
int ZahnLesen(std::string_view text) {
  if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      !std::isdigit(static_cast<unsigned char>(text[1]))) {
    return 0;
  }
  const int zahn = (text[0] - '0') * 10 + (text[1] - '0');
  return ZahnGespiegelt(zahn) == 0 ? 0 : zahn;
}

bool Oben(int zahn) { return zahn < 30; }

// A tooth word of the request mirrored: "ok", "uk", a tooth, a range of two
// teeth of one jaw, or a comma list of those. False for anything else.
bool ZahnwortSpiegeln(std::string_view wort, std::string& gespiegelt) {
  gespiegelt.clear();
  if (plattform::Klein(wort) == "ok" || plattform::Klein(wort) == "uk") {
    gespiegelt = wort;
    return true;
  }
  if (wort.empty()) return false;
  std::size_t von = 0;
  while (von <= wort.size()) {
    const std::size_t komma = std::min(wort.find(',', von), wort.size());
    const std::string_view teil = wort.substr(von, komma - von);
    const std::size_t strich = teil.find('-');
    if (strich == std::string_view::npos) {
      const int zahn = ZahnLesen(teil);
      if (zahn == 0) return false;
      gespiegelt += std::to_string(ZahnGespiegelt(zahn));
    } else {
      const int a = ZahnLesen(teil.substr(0, strich));
      const int b = ZahnLesen(teil.substr(strich + 1));
      if (a == 0 || b == 0 || Oben(a) != Oben(b)) return false;
      gespiegelt += std::to_string(ZahnGespiegelt(a)) + "-" + std::to_string(ZahnGespiegelt(b));
    }
    if (komma == wort.size()) break;
    gespiegelt += ',';
    von = komma + 1;
  }
  return true;
}

// The kind of list a code word goes to (findings, therapy, lab, build-up,
// repair), or "" for a word that goes to none of them.
std::string Liste(std::string_view wort) {
  if (wort.starts_with("&")) return "labor";
  if (wort.starts_with("/")) return "aufbau";
  if (wort.starts_with(">")) return "reparatur";
  if (plattform::Klein(wort) == wort) return "befund";
  if (plattform::Gross(wort) == wort) return "therapie";
  return "";
}

// The request mirrored; false when it does not mirror tooth by tooth (see
// the top of this file). Bracketed texts are kept as they stand.
bool AnfrageSpiegeln(const std::string& anfrage, std::string& spiegel) {
  // The bracketed texts as the parser takes them out.
  std::vector<bool> geschuetzt(anfrage.size(), false);
  for (const auto& [auf, zu] : {std::pair{'{', '}'}, std::pair{'(', ')'}, std::pair{'[', ']'}}) {
    const std::size_t a = anfrage.find(auf);
    const std::size_t z = anfrage.find(zu);
    if (a == std::string::npos && z == std::string::npos) continue;
    if (a == std::string::npos || z == std::string::npos || z < a) return false;
    for (std::size_t i = a; i <= z; ++i) geschuetzt[i] = true;
  }
  // Words and protected pieces in their order.
  struct Stueck {
    std::string text;
    bool wort;
  };
  std::vector<Stueck> stuecke;
  for (std::size_t i = 0; i < anfrage.size();) {
    if (geschuetzt[i]) {
      std::size_t j = i;
      while (j < anfrage.size() && geschuetzt[j]) ++j;
      stuecke.push_back({anfrage.substr(i, j - i), false});
      i = j;
    } else if (anfrage[i] == ' ') {
      ++i;
    } else {
      std::size_t j = i;
      while (j < anfrage.size() && anfrage[j] != ' ' && !geschuetzt[j]) ++j;
      stuecke.push_back({anfrage.substr(i, j - i), true});
      i = j;
    }
  }
  // Mirror the tooth words; check the code words of each tooth group.
  std::map<std::string, int> jeListe;
  bool inGruppe = false;
  bool zaehne = false;
  spiegel.clear();
  for (const Stueck& s : stuecke) {
    std::string aus = s.text;
    if (s.wort) {
      std::string gespiegelt;
      if (ZahnwortSpiegeln(s.text, gespiegelt)) {
        if (!inGruppe) jeListe.clear();
        inGruppe = true;
        zaehne = true;
        aus = gespiegelt;
      } else {
        inGruppe = false;
        const char erstes = s.text[0];
        if (std::isdigit(static_cast<unsigned char>(erstes))) return false;
        if (erstes != '+' && erstes != '@') {
          if (s.text.find_first_of(",:#!;_?*-.&/", 1) != std::string::npos && !s.text.ends_with(".j") &&
              !s.text.ends_with(".n")) {
            return false;
          }
          const std::string liste = Liste(s.text);
          if (!liste.empty() && ++jeListe[liste] > 1) return false;
        }
      }
    }
    if (!spiegel.empty()) spiegel += ' ';
    spiegel += aus;
  }
  return zaehne;
}

// --- Generated cases -----------------------------------------------------------

std::string Zahn(int quadrant, int stelle) { return std::to_string(quadrant * 10 + stelle); }

// One piece of a case in quadrant q (a second quadrant of the same jaw is
// q's neighbour across the midline).
std::string Stueck(Zufall& z, int q) {
  const int gegenueber = q % 2 == 1 ? q + 1 : q - 1;
  const bool oben = q <= 2;
  switch (z.Bis(14)) {
    case 0: {
      // A gap between two teeth, findings only.
      const int a = 2 + z.Bis(5);
      const int lang = 1 + z.Bis(2);
      std::string s = Zahn(q, a) + " ww";
      for (int i = 1; i <= lang; ++i) s += " " + Zahn(q, a + i) + " f";
      return s + " " + Zahn(q, a + lang + 1) + " " + z.Eines<std::string>({"ww", "kw", "k", "ur"});
    }
    case 1: {
      // A bridge planned.
      const int a = 3 + z.Bis(4);
      const std::string anker = a <= 5 ? z.Eines<std::string>({"KV", "KM", "K"}) : "K";
      const std::string glied = a <= 4 ? z.Eines<std::string>({"BV", "BM", "B"}) : "B";
      return Zahn(q, a) + " ww " + anker + " " + Zahn(q, a + 1) + " f " + glied + " " + Zahn(q, a + 2) + " ww " + anker;
    }
    case 2: {
      // A gap across the midline.
      return Zahn(q, 2) + " ww " + Zahn(q, 1) + " f " + Zahn(gegenueber, 1) + " " +
             z.Eines<std::string>({"ww", "f"}) + " " + Zahn(gegenueber, 2) + " ww";
    }
    case 3: {
      // Crowns.
      const std::string s = Zahn(q, 1 + z.Bis(7)) + " " + z.Eines<std::string>({"ww", "kw", "ur", "pw", "tw", "k"});
      return s + " " + Zahn(gegenueber, 1 + z.Bis(7)) + " ww " + z.Eines<std::string>({"K", "KV", "KM", "PK"});
    }
    case 4: {
      // A partial denture with clasps, both sides of the jaw.
      const int a = 4 + z.Bis(3);
      std::string s = Zahn(q, a - 1) + " ww H";
      for (int i = a; i <= 7; ++i) s += " " + Zahn(q, i) + " f";
      const int b = 5 + z.Bis(3);
      s += " " + Zahn(gegenueber, b - 1) + " " + z.Eines<std::string>({"ww H", "ww", "kw H"});
      for (int i = b; i <= 8; ++i) s += " " + Zahn(gegenueber, i) + " " + z.Eines<std::string>({"f", "e", "x"});
      return s;
    }
    case 5: {
      // Telescopes on the canines, the rest missing.
      const std::string tele = z.Eines<std::string>({"T", "TV", "TM"});
      std::string s = Zahn(q, 3) + " ww " + tele + " " + Zahn(gegenueber, 3) + " ww " + tele;
      for (int i = 4; i <= 7; ++i) s += " " + Zahn(q, i) + " f";
      for (int i = 4 + z.Bis(3); i <= 7; ++i) s += " " + Zahn(gegenueber, i) + " f";
      return s;
    }
    case 6: {
      // An implant.
      const int a = 4 + z.Bis(4);
      return Zahn(q, a) + " " +
             z.Eines<std::string>({"ix", "sw", "i SK", "i SKM", "f SK", "sw SKV", "i"}) +
             (z.Bis(2) == 0 ? " " + Zahn(q, a - 1) + " f" : "");
    }
    case 7: {
      // A bridge re-cemented, two or more anchors.
      const int a = 2 + z.Bis(3);
      const int k = z.Bis(2);
      std::string zaehne;
      std::string s;
      for (int i = 0; i <= 2 + k; ++i) {
        const bool glied = i == 1 + k;
        s += (s.empty() ? "" : " ") + Zahn(q, a + i) + (glied ? " b" : " k");
        zaehne += (zaehne.empty() ? "" : ",") + Zahn(q, a + i);
      }
      return s + " " + zaehne + " " + z.Eines<std::string>({">wdeb", ">wdebvv", ">ernvvl"});
    }
    case 8: {
      // A crown repaired.
      return Zahn(q, 1 + z.Bis(7)) + " k " + z.Eines<std::string>({">wdek", ">wdevvk", ">ernvvl", ">ernvvm", ">repk"});
    }
    case 9: {
      // A denture repaired.
      const int a = 4 + z.Bis(3);
      std::string s;
      for (int i = a; i <= 7; ++i) s += (s.empty() ? "" : " ") + Zahn(q, i);
      s += " e " + Zahn(q, a) + " " +
           z.Eines<std::string>({">sprung", ">bruchkst", ">zanbef", ">zanern", ">uflab", ">erwzankst"});
      return s;
    }
    case 10: {
      // A whole jaw without teeth but two.
      const std::string kiefer = oben ? "ok" : "uk";
      return kiefer + " " + z.Eines<std::string>({"f", "e", "ew"}) + " " + Zahn(q, 3) + " " +
             z.Eines<std::string>({"ww", "t", "i", "k"}) + " " + Zahn(gegenueber, 3 + z.Bis(2)) + " " +
             z.Eines<std::string>({"ww", "t", "i", "kw"});
    }
    case 12:
    case 13: {
      // A jaw with gaps on both sides, findings only: the engine plans it.
      std::string s;
      for (const int quadrant : {q, gegenueber}) {
        for (int i = 1; i <= 8; ++i) {
          const std::string befund = z.Eines<std::string>({"f", "f", "f", "f", "ww", "ww", "", "", "", "kw", "e", "ew"});
          if (!befund.empty()) s += (s.empty() ? "" : " ") + Zahn(quadrant, i) + " " + befund;
        }
      }
      return s.empty() ? Zahn(q, 6) + " f" : s;
    }
    default: {
      // Teeth missing at the end of the row, findings only.
      const int a = 5 + z.Bis(3);
      std::string s;
      for (int i = a; i <= 8; ++i) s += (s.empty() ? "" : " ") + Zahn(q, i) + " " + z.Eines<std::string>({"f", "e", "x"});
      return s + " " + Zahn(q, a - 1) + " " + z.Eines<std::string>({"ww", "kw", "k"});
    }
  }
}

std::vector<std::string> ErzeugteAnfragen() {
  Zufall z(20260301);
  std::vector<std::string> anfragen;
  for (int i = 0; i < 300; ++i) {
    const int stuecke = 1 + z.Bis(3);
    std::string a;
    for (int k = 0; k < stuecke; ++k) a += (a.empty() ? "" : " ") + Stueck(z, 1 + z.Bis(4));
    a += z.Eines<std::string>({"", "", "", " +okatro", " +ukatro", " +bonus30"});
    anfragen.push_back(a + " @kzv");
  }
  return anfragen;
}

// --- Reading and comparing the answers ----------------------------------------

// The rows that must agree, sorted: each row of the billing arrays as the
// array's name and the row's values but its teeth (number and count, the
// subsidy's amount, the fee's single rate and factor), the metal rows with
// their alloy, grams and name, and the cost lines with their amounts, rates
// and sums.
std::vector<std::string> Abrechnung(const std::string& dokument) {
  struct Feld {
    const char* name;
    std::vector<const char*> spalten;
  };
  const Feld felder[] = {
      {"Festzuschuesse", {"Nummer", "Anzahl", "Satz"}},
      {"BEMA-Pflicht", {"Nummer", "Anzahl"}},
      {"BEMA-Wahl", {"Nummer", "Anzahl"}},
      {"BEMA-Nachtrag", {"Nummer", "Anzahl"}},
      {"BEMA-Begleit", {"Nummer", "Anzahl"}},
      {"BEMA-MKV", {"Nummer", "Anzahl"}},
      {"GOZ-ZE", {"Nummer", "Anzahl", "E-Satz", "R-Faktor"}},
      {"GOZ-KC", {"Nummer", "Anzahl", "E-Satz", "R-Faktor"}},
      {"GOZ-GA", {"Nummer", "Anzahl", "E-Satz", "R-Faktor"}},
      {"GOZ-MKV", {"Nummer", "Anzahl", "E-Satz", "R-Faktor"}},
      {"BEL", {"Nummer", "Anzahl"}},
      {"BEB", {"Nummer", "Anzahl"}},
      {"PEL", {"Nummer", "Anzahl"}},
      {"PEB", {"Nummer", "Anzahl"}},
      {"LAB", {"Kuerzel", "Anzahl"}},
      {"MAT", {"Kuerzel", "Anzahl"}},
      {"MET", {"Kuerzel", "Nummer", "Anzahl", "Text"}},
      {"Reparaturen", {"Kode"}},
      {"ZADA", {"gruppe", "Kuerzel", "Anzahl", "Faktor", "satz", "euro", "textus"}},
  };
  std::vector<std::string> zeilen;
  for (const Feld& feld : felder) {
    for (const auto& zeile : ZeilenMitNamen(dokument, feld.name)) {
      std::string text = feld.name;
      for (const char* spalte : feld.spalten) text += std::string(" ") + spalte + "=" + Feldwert(zeile, spalte);
      zeilen.push_back(text);
    }
  }
  std::sort(zeilen.begin(), zeilen.end());
  return zeilen;
}

// A message with its tooth numbers (optionally) mirrored, in a form that
// does not depend on the order of the teeth: its lines (split at "<br>",
// without their HTML tags) with "#" for each tooth number, sorted, and the
// tooth numbers, sorted. A number that names no tooth ("ZE-Richtlinie 35")
// stays as it is.
std::pair<std::vector<std::string>, std::vector<int>> MeldungGespiegelt(const std::string& meldung, bool spiegeln) {
  std::string text;
  std::vector<int> zaehne;
  for (std::size_t i = 0; i < meldung.size();) {
    const bool ziffer = std::isdigit(static_cast<unsigned char>(meldung[i])) != 0;
    std::size_t j = i;
    while (j < meldung.size() && (std::isdigit(static_cast<unsigned char>(meldung[j])) != 0) == ziffer) ++j;
    const std::string teil = meldung.substr(i, j - i);
    const int zahn = ziffer && !text.ends_with("Richtlinie ") ? ZahnLesen(teil) : 0;
    if (zahn != 0) {
      zaehne.push_back(spiegeln ? ZahnGespiegelt(zahn) : zahn);
      text += '#';
    } else {
      text += teil;
    }
    i = j;
  }
  std::vector<std::string> zeilen;
  for (std::size_t von = 0;;) {
    const std::size_t bis = text.find("<br>", von);
    std::string zeile = text.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
    for (std::size_t auf = zeile.find('<'); auf != std::string::npos; auf = zeile.find('<', auf)) {
      const std::size_t zu = zeile.find('>', auf);
      if (zu == std::string::npos) break;
      zeile.erase(auf, zu - auf + 1);
    }
    zeilen.push_back(zeile);
    if (bis == std::string::npos) break;
    von = bis + 4;
  }
  std::sort(zeilen.begin(), zeilen.end());
  std::sort(zaehne.begin(), zaehne.end());
  return {zeilen, zaehne};
}

// Differences of two sorted lists, "-" for rows only in the first, "+" for
// rows only in the second.
std::string Unterschiede(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> nurA;
  std::vector<std::string> nurB;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(nurA));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(nurB));
  std::string text;
  for (const std::string& z : nurA) text += "\n    as asked:  " + z;
  for (const std::string& z : nurB) text += "\n    mirrored:  " + z;
  return text;
}

using sollanfragen::Fall;

// Requests whose difference belongs to a fault outside this test's reach.
const std::set<std::string>& Ausgenommen() {
  static const std::set<std::string> anfragen = {};
  return anfragen;
}

class Spiegel : public EigenerHostordner {
 protected:
  Spiegel() : EigenerHostordner("spiegel") {}

  // The answer of a request on its date. The engine state is reset once for
  // the whole test: no answer depends on the requests before it (the
  // recorded-answer test holds that).
  static ZeAntwort Fragen(const Fall& f) {
    plattform::HeuteSetzen({std::stoi(f.datum.substr(0, 4)), std::stoi(f.datum.substr(5, 2)),
                            std::stoi(f.datum.substr(8, 2))});
    return ZeFragen(f.anfrage);
  }

  // Every case against its mirror; returns the number of cases compared.
  static int Vergleichen(const std::vector<Fall>& faelle) {
    int verglichen = 0;
    for (const Fall& f : faelle) {
      std::string spiegel;
      if (!AnfrageSpiegeln(f.anfrage, spiegel) || spiegel == f.anfrage) continue;
      if (Ausgenommen().contains(f.anfrage)) continue;
      ++verglichen;
      const ZeAntwort a = Fragen(f);
      const ZeAntwort b = Fragen({f.datum, spiegel});
      const std::string wer = f.datum + " \"" + f.anfrage + "\" against \"" + spiegel + "\"";
      if (a.dokument.empty() || b.dokument.empty()) {
        EXPECT_EQ(MeldungGespiegelt(a.roh, true), MeldungGespiegelt(b.roh, false)) << wer;
        continue;
      }
      const std::vector<std::string> zeilenA = Abrechnung(a.dokument);
      const std::vector<std::string> zeilenB = Abrechnung(b.dokument);
      EXPECT_EQ(zeilenA, zeilenB) << wer << Unterschiede(zeilenA, zeilenB);
      EXPECT_EQ(MeldungGespiegelt(Wert(a.dokument, "Meldung"), true),
                MeldungGespiegelt(Wert(b.dokument, "Meldung"), false))
          << wer << "\n    as asked:  " << Wert(a.dokument, "Meldung") << "\n    mirrored:  "
          << Wert(b.dokument, "Meldung");
    }
    return verglichen;
  }

};

TEST(SpiegelAnfrage, ZaehneUndGruppen) {
  struct Wort {
    const char* ein;
    const char* aus;  // nullptr: does not mirror tooth by tooth
  };
  const Wort faelle[] = {
      {"36 f 45 ww @kzv", "46 f 35 ww @kzv"},
      {"43 k 44 k 45 b 46 k 43,44,45,46 >wdeb", "33 k 34 k 35 b 36 k 33,34,35,36 >wdeb"},
      {"48-44 f E 43 ww KV", "38-34 f E 33 ww KV"},
      {"13-23 f 13-23 E +okint", "23-13 f 23-13 E +okint"},
      {"ok f uk f", "ok f uk f"},
      {"uk e 33 t 43 i +ukatro", "uk e 43 t 33 i +ukatro"},
      {"26 ww 26 KV &Labor1 /da [Kasse] +nem @fez", "16 ww 16 KV &Labor1 /da [Kasse] +nem @fez"},
      {"11 f (+praxis)", "21 f (+praxis)"},
      {"16 ww 17 E.3", nullptr},
      {"36f45ww37k.3", nullptr},
      {"24a 24b", nullptr},
      {"18-38 f", nullptr},
      {"36 f k", nullptr},
      {"36 >a >b", nullptr},
      {"55 f", nullptr},
  };
  for (const Wort& f : faelle) {
    std::string spiegel;
    const bool geht = AnfrageSpiegeln(f.ein, spiegel);
    EXPECT_EQ(geht, f.aus != nullptr) << f.ein;
    if (geht && f.aus != nullptr) {
      EXPECT_EQ(spiegel, f.aus) << f.ein;
    }
  }
}

// The metal of a bridge and of its mirror, written out: its alloy, class and
// grams in the metal list, and its cost line (grams of the chosen alloy with
// two decimals, price per gram, amount). The anchors weigh by the crown or
// veneer table, the pontics by the pontic table, each sum exact and rounded
// to the nearest gram, a half to the even gram.
TEST_F(Spiegel, MetallBeiderSeiten) {
  struct Metall {
    const char* anfrage;
    const char* spiegel;
    const char* zeile;       // MET: Kuerzel Nummer Anzahl
    const char* kosten;      // ZADA: Anzahl satz euro
  };
  const Metall faelle[] = {
      // 37 and 35 by the crown table (4.3 + 3.9 = 8.2), 36 by the pontic
      // table (3.2): 8 + 3 grams.
      {"36 f @kzv", "46 f @kzv", "goldguss EM 11", "11,00 71,0000 781,00"},
      // 17 by the crown table (4.5), 16 by the pontic table (3.5), 15 by the
      // veneer table (3.5): 4 + 4 + 4 grams, billed as veneering alloy.
      {"16 f @kzv", "26 f @kzv", "goldverb EM 12", "12,00 82,0000 984,00"},
      // 11 reference grams times 11/18.
      {"36 f +spar @kzv", "46 f +spar @kzv", "goldguss SPAR 7", "6,72 60,0000 403,33"},
      // 12 reference grams times 14/18.
      {"16 f +reduz @kzv", "26 f +reduz @kzv", "goldverb REDUZ 9", "9,33 76,0000 709,33"},
      // 4 + 4 grams as above, 15 to 13 by the veneer table (3.5 + 3.5 + 2.8).
      {"14 f 16 f @kzv", "24 f 26 f @kzv", "goldverb EM 18", "18,00 82,0000 1476,00"},
  };
  for (const Metall& f : faelle) {
    for (const char* anfrage : {f.anfrage, f.spiegel}) {
      const ZeAntwort a = Fragen({"2026-03-01", anfrage});
      ASSERT_FALSE(a.dokument.empty()) << anfrage << ": " << a.roh.substr(0, 200);
      std::vector<std::string> zeilen;
      for (const auto& z : ZeilenMitNamen(a.dokument, "MET")) {
        zeilen.push_back(Feldwert(z, "Kuerzel") + " " + Feldwert(z, "Nummer") + " " + Feldwert(z, "Anzahl"));
      }
      EXPECT_EQ(zeilen, std::vector<std::string>{f.zeile}) << anfrage;
      std::vector<std::string> kosten;
      for (const auto& z : ZeilenMitNamen(a.dokument, "ZADA")) {
        if (Feldwert(z, "gruppe") != "MET") continue;
        kosten.push_back(Feldwert(z, "Anzahl") + " " + Feldwert(z, "satz") + " " + Feldwert(z, "euro"));
      }
      EXPECT_EQ(kosten, std::vector<std::string>{f.kosten}) << anfrage;
    }
  }
}

// The cast base of a jaw stands in the plan at the jaw's first position
// without a retention element (18 or 38), whichever teeth the case has: it
// bills no excision (GOZ 3070), which would fall on that tooth and ask for
// its finding, so that a case and its mirror bill the excision alike, at the
// crowns that are not to be renewed (45 and 35 here).
TEST_F(Spiegel, ExzisionNichtAnDerModellgussbasis) {
  struct Exzision {
    const char* anfrage;
    const char* spiegel;
    std::vector<std::string> goz;  // the GOZ-KC rows of 3070, "number xcount"
  };
  const Exzision faelle[] = {
      {"48 pw KM 47 x BM 46 f BM 45 k KM @fez", "38 pw KM 37 x BM 36 f BM 35 k KM @fez", {"3070 x1"}},
      {"36 f @fez", "46 f @fez", {}},
      {"18 ww 17 f 16 x 15 k 33 skw 34 sb 35 sk 36 f 37 ww @fez",
       "28 ww 27 f 26 x 25 k 43 skw 44 sb 45 sk 46 f 47 ww @fez", {}},
  };
  for (const Exzision& f : faelle) {
    for (const char* anfrage : {f.anfrage, f.spiegel}) {
      const ZeAntwort a = Fragen({"2026-03-01", anfrage});
      ASSERT_FALSE(a.dokument.empty()) << anfrage << ": " << a.roh.substr(0, 200);
      std::vector<std::string> zeilen;
      for (const auto& z : ZeilenMitNamen(a.dokument, "GOZ-KC")) {
        if (Feldwert(z, "Nummer") == "3070") zeilen.push_back("3070 x" + Feldwert(z, "Anzahl"));
      }
      EXPECT_EQ(zeilen, f.goz) << anfrage;
    }
  }
}

// A superstructure joined to a crowned tooth through a pontic, or carrying
// a pontic at the end beside such a pair of crowns, belongs to a bridge of
// tooth and implant and earns no 7.2. Which bridge of a jaw is judged first
// must not matter: a case and its mirror name the same hybrid bridge and bill
// the same subsidies with mirrored teeth. The rows are "number|count|teeth",
// the hint the jaw's "swnix72" entry.
TEST_F(Spiegel, Hybridbruecken) {
  struct Seite {
    const char* anfrage;
    std::vector<std::string> zuschuesse;
    const char* hinweis;  // in KOM-OK or KOM-UK
  };
  struct Paar {
    Seite links;
    Seite rechts;
  };
  const Paar faelle[] = {
      {{"12 sw 11 f 22 sw 23 x 24 sbw @kzv", {"2.1|1|11,21", "2.7|4|12-21,23", "7.2|2|23,24"}, "swnix72|12-23|11,23"},
       {"22 sw 21 f 12 sw 13 x 14 sbw @kzv", {"2.1|1|11,21", "2.7|4|13,11-22", "7.2|2|14,13"}, "swnix72|13-22|13,21"}},
      {{"12 sw 11 sew 22 sw 23 x 24 sbw 26 k 27 ew 28 f @kzv",
        {"2.1|1|11,21", "2.7|4|12-21,23", "7.2|2|23,24"}, "swnix72|12-23|23"},
       {"22 sw 21 sew 12 sw 13 x 14 sbw 16 k 17 ew 18 f @kzv",
        {"2.1|1|11,21", "2.7|4|13,11-22", "7.2|2|14,13"}, "swnix72|13-22|13"}},
      {{"13 sw 12 f 11 k 21 sw 22 x 23 sbw @kzv", {"2.1|1|12,11", "2.7|4|13-11,22", "7.2|2|22,23"}, "swnix72|13-22|12,22"},
       {"23 sw 22 f 21 k 11 sw 12 x 13 sbw @kzv", {"2.1|1|21,22", "2.7|4|12,21-23", "7.2|2|13,12"}, "swnix72|12-23|12,22"}},
      {{"42 sw 41 f 32 sw 33 x 34 sbw @kzv", {"2.1|1|31,41", "2.7|4|33,31-42", "7.2|2|34,33"}, "swnix72|33-42|33,41"},
       {"32 sw 31 f 42 sw 43 x 44 sbw @kzv", {"2.1|1|31,41", "2.7|4|32-41,43", "7.2|2|43,44"}, "swnix72|32-43|31,43"}},
      {{"12 sw 11 f 21 k 22 sw 23 sb 24 sw @kzv", {"2.1|1|11,21", "2.7|6|12-24", "7.2|3|22-24"}, "swnix72|12-21|11"},
       {"22 sw 21 f 11 k 12 sw 13 sb 14 sw @kzv", {"2.1|1|11,21", "2.7|6|14-22", "7.2|3|14-12"}, "swnix72|11-22|21"}},
  };
  for (const Paar& f : faelle) {
    for (const Seite* s : {&f.links, &f.rechts}) {
      const ZeAntwort a = Fragen({"2026-03-01", s->anfrage});
      ASSERT_FALSE(a.dokument.empty()) << s->anfrage << ": " << a.roh.substr(0, 200);
      EXPECT_EQ(Zuschusszeilen(a.dokument), s->zuschuesse) << s->anfrage;
      const std::string hinweise = Wert(a.dokument, "KOM-OK") + " " + Wert(a.dokument, "KOM-UK");
      const std::size_t p = hinweise.find(s->hinweis);
      const std::size_t e = p == std::string::npos ? p : p + std::string_view(s->hinweis).size();
      const bool ganz = e != std::string::npos && (e == hinweise.size() || hinweise.find_first_of(",-0123456789", e) != e);
      EXPECT_TRUE(ganz) << s->anfrage << ": " << hinweise;
    }
  }
}

// Cases whose mirror was billed otherwise, each side written out: its
// subsidy rows ("number|count|teeth"), whether BEMA 89 is billed, a text
// its hints (KOM-OK, KOM-UK, BEM-OK, BEM-UK) or its refusal must hold, and
// the patient's sum ("" where the answer has no cost lines). Every bridge
// of a jaw is judged, whichever comes first along the chart (a single-anchor
// or a two-pontic free-end bridge beside floating pontics, a single
// telescope anchor); an attachment crown between two bridges of the care
// keeps the standard care's attachment; the cast base at its stand-in tooth
// (18 or 38) raises no BEMA 89 of its own; a refusal names the teeth of
// both jaws jaw by jaw.
TEST_F(Spiegel, SeitengleicheFaelle) {
  struct Seite {
    const char* anfrage;
    std::vector<std::string> zuschuesse;
    bool bema89;
    const char* text;
    const char* patient;
  };
  struct Paar {
    const char* datum;
    Seite links;
    Seite rechts;
  };
  const Paar faelle[] = {
      {"2026-03-01",
       {"18 k 17 b B 16 b B 15 k 21 k K 22 b BV 23 k 41 ww 42 x B 43 x B 44 x BV 45 ww K @fez", {}, true,
        "-einanker|22", "4259,34"},
       {"28 k 27 b B 26 b B 25 k 11 k K 12 b BV 13 k 31 ww 32 x B 33 x B 34 x BV 35 ww K @fez", {}, true,
        "-einanker|12", "4259,34"}},
      {"2026-03-01",
       {"13 pw PK 12 f B 11 f BV 21 k 24 ww KM 26 k 27 f BM 28 x B @goz", {}, false, "-frei22|12,11", ""},
       {"23 pw PK 22 f B 21 f BV 11 k 14 ww KM 16 k 17 f BM 18 x B @goz", {}, false, "-frei22|21,22", ""}},
      {"2026-03-01",
       {"34 tw TV 33 f B 41 k 42 b BV 43 b B 44 k @kzv", {}, false,
        "mit einem Teleskopanker 33:", ""},
       {"44 tw TV 43 f B 31 k 32 b BV 33 b B 34 k @kzv", {}, false,
        "mit einem Teleskopanker 43:", ""}},
      {"2026-03-01",
       {"25 k 26 f BM 27 f 28 f BV 36 k 35 k 34 sb 32 ww KM 31 x B 41 ww KM 42 f E 43 f BV 44 kw +reduz @fez", {},
        false, "-schalt367|26", "3256,12"},
       {"15 k 16 f BM 17 f 18 f BV 46 k 45 k 44 sb 42 ww KM 41 x B 31 ww KM 32 f E 33 f BV 34 kw +reduz @fez", {},
        false, "-schalt367|16", "3256,12"}},
      {"2026-03-01",
       {"26 ww 27 x B 28 x BV 34 sk 33 f E 32 i SKV +reduz @fez", {"3.1|1|OK", "2.1|1|34-32", "2.7|3|34-32"}, false,
        "-rilia2|26", "2695,52"},
       {"16 ww 17 x B 18 x BV 44 sk 43 f E 42 i SKV +reduz @fez", {"3.1|1|OK", "2.1|1|42-44", "2.7|3|42-44"}, false,
        "-rilia2|16", "2695,52"}},
      {"2025-03-01",
       {"26 sw SKV 27 f BV 28 ww KV 48 x B 47 f B 46 ww K 33 sk SKV 34 f BV 35 ww KV @fez", {}, false,
        "-frei22|47,48", "7023,23"},
       {"16 sw SKV 17 f BV 18 ww KV 38 x B 37 f B 36 ww K 43 sk SKV 44 f BV 45 ww KV @fez", {}, false,
        "-frei22|38,37", "7023,23"}},
      {"2026-03-01",
       {"13 ww 12 f 11 pw 26 sew 27 sb 28 sb 38 sb 37 sbw 36 f +nem @kzv", {}, false, "Bereich 27,28,38,37:", ""},
       {"23 ww 22 f 21 pw 16 sew 17 sb 18 sb 48 sb 47 sbw 46 f +nem @kzv", {}, false, "Bereich 18,17,47,48:", ""}},
      {"2026-03-01",
       {"13 aw KP 22 sw SK 23 sb B 24 sbw B 25 kw KO 26 f B 27 ww K 33 k K 34 f B 35 f B 36 x B 37 kw K +pos @kzv",
        {"2.2|1|23-25", "2.5|1|26,27", "2.7|6|22-25,34,33", "2.6|1|25", "2.3|1|37-33"}, true, "privat|13",
        "6902,48"},
       {"23 aw KP 12 sw SK 13 sb B 14 sbw B 15 kw KO 16 f B 17 ww K 43 k K 44 f B 45 f B 46 x B 47 kw K +pos @kzv",
        {"2.2|1|15-13", "2.5|1|17,16", "2.7|6|15-12,43,44", "2.6|1|15", "2.3|1|43-47"}, true, "privat|23",
        "6902,48"}},
  };
  for (const Paar& f : faelle) {
    for (const Seite* s : {&f.links, &f.rechts}) {
      const ZeAntwort a = Fragen({f.datum, s->anfrage});
      if (a.dokument.empty()) {
        EXPECT_TRUE(s->zuschuesse.empty() && !s->bema89 && std::string(s->patient).empty()) << s->anfrage;
        std::string meldung = a.roh;
        for (std::size_t auf = meldung.find('<'); auf != std::string::npos; auf = meldung.find('<', auf)) {
          meldung.erase(auf, meldung.find('>', auf) - auf + 1);
        }
        EXPECT_NE(meldung.find(s->text), std::string::npos) << s->anfrage << ": " << meldung;
        continue;
      }
      EXPECT_EQ(Zuschusszeilen(a.dokument), s->zuschuesse) << s->anfrage;
      bool bema89 = false;
      for (const auto& z : ZeilenMitNamen(a.dokument, "BEMA-Pflicht")) bema89 = bema89 || Feldwert(z, "Nummer") == "89";
      EXPECT_EQ(bema89, s->bema89) << s->anfrage;
      const std::string hinweise = Wert(a.dokument, "KOM-OK") + " " + Wert(a.dokument, "KOM-UK") + " " +
                                   Wert(a.dokument, "BEM-OK") + " " + Wert(a.dokument, "BEM-UK");
      EXPECT_NE(hinweise.find(s->text), std::string::npos) << s->anfrage << ": " << hinweise;
      std::string patient;
      for (const auto& z : ZeilenMitNamen(a.dokument, "ZADA")) {
        if (Feldwert(z, "gruppe") == "+PAT") patient = Feldwert(z, "euro");
      }
      EXPECT_EQ(patient, s->patient) << s->anfrage;
    }
  }
}

// Only four superstructures of a jaw earn 7.2 and only four connectors of an
// atrophied jaw 7.6; which four does not follow the side of the jaw. A case
// and its mirror pay the same amount with mirrored teeth, and where the
// veneers make the choice matter the four that bring the insured the most
// are paid (the veneered superstructures, 1.3 before 2.7). Each side written
// out with its subsidy rows ("number|count|teeth") and the subsidy in euros,
// in both jaws.
TEST_F(Spiegel, HoechstensVierJeKiefer) {
  struct Seite {
    const char* anfrage;
    std::vector<std::string> zuschuesse;
    const char* festzuschuss;
  };
  struct Paar {
    Seite links;
    Seite rechts;
  };
  const Paar faelle[] = {
      // Seven superstructures, two of them veneered (13 and 24 across the
      // midline): both veneered ones are paid.
      {{"14 sbw 13 sw 12 sb 11 k 21 sbw 22 sb 23 sb 24 x @kzv",
        {"7.2|4|13,21,22,24", "1.3|1|13", "2.7|1|24"}, "745,68"},
       {"24 sbw 23 sw 22 sb 21 k 11 sbw 12 sb 13 sb 14 x @kzv",
        {"7.2|4|14,12,11,23", "1.3|1|23", "2.7|1|14"}, "745,68"}},
      {{"44 sbw 43 sw 42 sb 41 k 31 sbw 32 sb 33 sb 34 x @kzv",
        {"7.2|4|34,32,31,43", "1.3|1|43", "2.7|1|34"}, "745,68"},
       {"34 sbw 33 sw 32 sb 31 k 41 sbw 42 sb 43 sb 44 x @kzv",
        {"7.2|4|33,41,42,44", "1.3|1|33", "2.7|1|44"}, "745,68"}},
      // Five veneered: the crown veneer 1.3 of the canine before a bridge
      // veneer 2.7 nearer the midline.
      {{"13 stw 12 i 11 sb 21 sbw 22 skw @fez", {"7.2|4|13,11-22", "2.7|3|11-22", "1.3|1|13"}, "904,60"},
       {"23 stw 22 i 21 sb 11 sbw 12 skw @fez", {"7.2|4|12-21,23", "2.7|3|12-21", "1.3|1|23"}, "904,60"}},
      {{"43 stw 42 i 41 sb 31 sbw 32 skw @fez", {"7.2|4|32-41,43", "2.7|3|32-41", "1.3|1|43"}, "904,60"},
       {"33 stw 32 i 31 sb 41 sbw 42 skw @fez", {"7.2|4|33,31-42", "2.7|3|31-42", "1.3|1|33"}, "904,60"}},
      // Alike amounts, two at equal distance for the last place: mirrored
      // teeth, the same euros.
      {{"17 sw 16 sb 15 sw 12 sw 11 sb 21 sw 25 sw 26 sb 27 sw @kzv", {"7.2|4|15,12-21", "2.7|4|15,12-21"}, "903,40"},
       {"27 sw 26 sb 25 sw 22 sw 21 sb 11 sw 15 sw 16 sb 17 sw @kzv", {"7.2|4|11-22,25", "2.7|4|11-22,25"}, "903,40"}},
      {{"47 sw 46 sb 45 sw 42 sw 41 sb 31 sw 35 sw 36 sb 37 sw @kzv", {"7.2|4|31-42,45", "2.7|3|31-42"}, "823,94"},
       {"37 sw 36 sb 35 sw 32 sw 31 sb 41 sw 45 sw 46 sb 47 sw @kzv", {"7.2|4|35,32-41", "2.7|3|32-41"}, "823,94"}},
      // Six on both sides alike: no choice to make.
      {{"47 sw 46 sb 45 sw 35 sw 36 sb 37 sw 38 k @kzv", {"7.2|4|36,35,45,46"}, "585,56"},
       {"37 sw 36 sb 35 sw 45 sw 46 sb 47 sw 48 k @kzv", {"7.2|4|36,35,45,46"}, "585,56"}},
      // Six connectors of an atrophied jaw without teeth: the four nearest
      // the midline, of 14 and 25 (24 and 15) the one on the side of 12.
      {{"ok e E 16 i SKO 14 i SKO 12 i SKO 22 i SKO 23 i SKO 25 i SKO +okatro @kzv",
        {"7.5|1|OK", "7.6|4|14,12,22,23", "4.5|1|OK"}, "791,25"},
       {"ok e E 26 i SKO 24 i SKO 22 i SKO 12 i SKO 13 i SKO 15 i SKO +okatro @kzv",
        {"7.5|1|OK", "7.6|4|13,12,22,24", "4.5|1|OK"}, "791,25"}},
      {{"uk e E 46 i SKO 44 i SKO 42 i SKO 32 i SKO 33 i SKO 35 i SKO +ukatro @kzv",
        {"7.5|1|UK", "7.6|4|33,32,42,44", "4.5|1|UK"}, "791,25"},
       {"uk e E 36 i SKO 34 i SKO 32 i SKO 42 i SKO 43 i SKO 45 i SKO +ukatro @kzv",
        {"7.5|1|UK", "7.6|4|34,32,42,43", "4.5|1|UK"}, "791,25"}},
  };
  for (const Paar& f : faelle) {
    for (const Seite* s : {&f.links, &f.rechts}) {
      const ZeAntwort a = Fragen({"2026-03-01", s->anfrage});
      ASSERT_FALSE(a.dokument.empty()) << s->anfrage << ": " << a.roh.substr(0, 200);
      EXPECT_EQ(Zuschusszeilen(a.dokument), s->zuschuesse) << s->anfrage;
      std::string festzuschuss;
      for (const auto& z : ZeilenMitNamen(a.dokument, "ZADA")) {
        if (Feldwert(z, "gruppe") == "+FEZ") festzuschuss = Feldwert(z, "euro");
      }
      EXPECT_EQ(festzuschuss, s->festzuschuss) << s->anfrage;
    }
  }
}

TEST_F(Spiegel, AufgenommeneAnfragen) {
  const std::vector<Fall> faelle = sollanfragen::Faelle();
  const int verglichen = Vergleichen(faelle);
  RecordProperty("verglichen", verglichen);
  EXPECT_GT(verglichen, 100);
}

TEST_F(Spiegel, ErzeugteFaelle) {
  std::vector<Fall> faelle;
  for (const std::string& a : ErzeugteAnfragen()) faelle.push_back({"2026-03-01", a});
  const int verglichen = Vergleichen(faelle);
  RecordProperty("verglichen", verglichen);
  EXPECT_GT(verglichen, 250);
}

// The euros of a case and of its mirror: every sum line of the cost rows
// (each group, the fee, the lab, the patient's share, the subsidy) with its
// amount, or the refusal when the case is refused. A list of the pairs that
// differ, each with its differing lines.
std::vector<std::string> EuroUnterschiede(const std::vector<Fall>& faelle, int& verglichen) {
  const auto summen = [](const ZeAntwort& a) {
    std::vector<std::string> zeilen;
    if (a.dokument.empty()) return std::vector<std::string>{"abgelehnt"};
    for (const auto& z : ZeilenMitNamen(a.dokument, "ZADA")) {
      if (Feldwert(z, "gruppe").starts_with("+")) zeilen.push_back(Feldwert(z, "textus") + " " + Feldwert(z, "euro"));
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
  };
  std::vector<std::string> paare;
  verglichen = 0;
  for (const Fall& f : faelle) {
    std::string spiegel;
    if (!AnfrageSpiegeln(f.anfrage, spiegel) || spiegel == f.anfrage) continue;
    ++verglichen;
    plattform::HeuteSetzen({std::stoi(f.datum.substr(0, 4)), std::stoi(f.datum.substr(5, 2)),
                            std::stoi(f.datum.substr(8, 2))});
    const std::vector<std::string> a = summen(ZeFragen(f.anfrage));
    const std::vector<std::string> b = summen(ZeFragen(spiegel));
    if (a != b) paare.push_back(f.datum + " \"" + f.anfrage + "\" against \"" + spiegel + "\"" + Unterschiede(a, b));
  }
  return paare;
}

// Every generated case of erzeugteanfragen.h that mirrors tooth by tooth
// earns the same euros as its mirror.
TEST_F(Spiegel, EurosDerErzeugtenFaelle) {
  std::vector<Fall> faelle;
  for (const auto& f : erzeugteanfragen::ErzeugteFaelle()) faelle.push_back({f.datum, f.anfrage});
  int verglichen = 0;
  const std::vector<std::string> paare = EuroUnterschiede(faelle, verglichen);
  RecordProperty("verglichen", verglichen);
  std::string text;
  for (const std::string& p : paare) text += "\n  " + p;
  EXPECT_TRUE(paare.empty()) << paare.size() << " of " << verglichen << " pairs differ:" << text;
  EXPECT_GT(verglichen, 1000);
}

TEST_F(Spiegel, Brueckenformen) {
  std::vector<Fall> faelle;
  for (const std::string& a : erzeugteanfragen::Brueckenformen()) faelle.push_back({"2026-03-01", a});
  EXPECT_EQ(Vergleichen(faelle), 480);
}

}  // namespace
