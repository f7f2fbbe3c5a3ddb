// A repair word at a tooth whose finding it cannot treat is answered with
// the message of its input check and nothing is calculated; at a tooth it
// fits, it is billed. Every option word of the repair element table is asked
// at tooth 45 over every finding code, each in a mouth the plausibility check
// accepts, with the outcome written out per finding and group of words.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/driver/reparaturen.h"
#include "tests/engine/driver/dokument.h"

namespace {

// The option words by the group that shares its outcomes: the letter of the
// table, with the root posts apart from the veneers (letter "v") and the
// denture's cleaning apart from its base and teeth.
struct Gruppe {
  char name;
  std::vector<std::string> woerter;
  std::string zaehne;  // where the word is entered
};

const std::vector<Gruppe>& Gruppen() {
  static const std::vector<Gruppe> gruppen = {
      {'S', {"einschl"}, "45"},
      {'V', {"ernvvm", "ernvom", "ernvvl", "ernvol"}, "45"},
      {'W', {"wustko", "wustad", "wustgo"}, "45"},
      {'K', {"wdek", "wdevvk", "wdevok", "wdekad", "wdekads", "repk"}, "45"},
      {'B', {"wdeb", "wdebvv", "wdebvo", "wdebad"}, "44,45,46"},
      {'R', {"protrein"}, "45"},
      {'P',
       {"bruchoa", "bruchkst", "bruchmet", "sprung", "zanbef", "protern", "zanern", "zanernoa", "ernrspv", "uflab",
        "ufdirekt"},
       "45"},
      {'U', {"ufrandkst", "ufrandmog", "ufrebaskst", "ufrebasmog"}, "45"},
      {'E', {"buegelrep", "gklamrep", "erngklam", "erndklam", "erwgklam", "aktiv"}, "45"},
      {'X', {"erwzankst", "erwzanmog", "erwbaskst", "erwbasmog"}, "45"},
      {'T',
       {"teleaktiv", "telepneu", "telesneu", "telesvvern", "telesvoern", "telepwdb", "telepwdbad", "teleauf",
        "teleauflab", "telesbef", "telesvvbef", "telesvobef", "frikelemneu"},
       "45"},
      {'O', {"geschaktiv"}, "45"},
  };
  return gruppen;
}

// The message lines a code of the wants stands for ('+': billed, no message).
const std::map<char, std::string>& Meldungszeilen() {
  static const std::map<char, std::string> zeilen = {
      {'s', "Zahn 45 kann nicht eingeschliffen werden!"},
      {'v', "Zahn 45 kann nicht verwendet werden!"},
      {'k', "Zahn 45 hat keine konventionelle Krone!"},
      {'b', "Zahn 45 ist nicht Teil einer Br\\u00FCcke!"},
      {'g', "...und wo ist das Br\\u00FCckenglied!???"},
      {'e', "Zahn 45 ist nicht ersetzt!"},
      {'E', "Zahn 45 ist ersetzt!"},
      {'x', "Erweiterung? Zahn 45 fehlt nicht!"},
      {'t', "Zahn 45 hat kein Teleskop!"},
      {'o', "Zahn 45 hat kein Geschiebe!"},
  };
  return zeilen;
}

// One finding at 45 in its mouth, and the outcome of each group in the order
// of `Gruppen` (S V W K B R P U E X T O), blank-separated: "+" billed, else
// the codes of the message lines. The mouth is a lower denture with crowns at
// 44 and 46 (a root cap stands beside a replaced tooth, "nb" beside an
// implant counted as missing), so that every group has what it needs but
// the finding at 45.
struct Befundzeile {
  const char* befund;
  const char* mund;  // "%" stands for the finding
  const char* soll;
};

constexpr const char* kMund = "uk e 44 k 45 % 46 k";

// Rulings: a root post needs a root (crowns, telescopes), never a pontic;
// veneers are renewed at crowns, pontics and telescopes; a clasp or bar
// holds on a tooth that stands, not on a replaced tooth, a pontic or a place
// where nothing stands; grinding in needs a tooth of one's own or a pontic;
// the denture's words, its cleaning among them, go at its replaced teeth,
// implants and root caps; relining with border moulding names the jaw of a
// reduced residual dentition by any of its teeth. The engine reads "a" as a
// crown, "ab", "bw", "sb", "sbw" as a pontic, "abw" as a tooth to extract,
// "pkw" as "pw", "se" as "e", "sew" as "ew", "sk", "so", "st" as an implant
// "i" and "skw", "sow", "stw" as "sw"; "l" is a closed gap.
const std::vector<Befundzeile>& Befundzeilen() {
  static const std::vector<Befundzeile> zeilen = {
      //                      S  V  W  K  B  R  P  U  E  X  T  O
      {"g", kMund, /*      */ "+ v v k bg e e + + x t o"},
      {"ww", kMund, /*     */ "+ v v k bg e e + + x t o"},
      {"ur", kMund, /*     */ "+ v v k bg e e + + x t o"},
      {"k", kMund, /*      */ "+ + + + g e e + + x t o"},
      {"kw", kMund, /*     */ "+ + + + g e e + + x t o"},
      {"ko", kMund, /*     */ "+ + + + g e e + + x t +"},
      {"b", kMund, /*      */ "+ + v k + e e + v x t o"},
      {"bw", kMund, /*     */ "+ + v k + e e + v x t o"},
      {"e", kMund, /*      */ "s v v k bg + + + E x t o"},
      {"ew", kMund, /*     */ "s v v k bg e e + E x t o"},
      {"f", kMund, /*      */ "s v v k bg e e + v + t o"},
      {"pkw", kMund, /*    */ "+ v v k bg e e + + x t o"},
      {"pw", kMund, /*     */ "+ v v k bg e e + + x t o"},
      {"x", kMund, /*      */ "s v v k bg e e + v + t o"},
      {"tw", kMund, /*     */ "+ v v k bg e e + + x + o"},
      {"t", kMund, /*      */ "+ + + k bg e e + + x + o"},
      {")(", kMund, /*     */ "s v v k bg e e + v x t o"},
      {"r", "uk e 46 k 45 %", "+ v v k bg + + + + x t o"},
      {"rw", "uk e 46 k 45 %", "+ v v k bg e e + + x t o"},
      {"ix", kMund, /*     */ "s v v k bg e e + v + t o"},
      {"a", kMund, /*      */ "+ + + + g e e + + x t o"},
      {"l", kMund, /*      */ "s v v k bg e e + v x t o"},
      {"wsg", kMund, /*    */ "+ v v k bg e e + + x t o"},
      {"wsk", kMund, /*    */ "+ v v k bg e e + + x t o"},
      {"wsa", kMund, /*    */ "+ v v k bg e e + + x t o"},
      {"fi", kMund, /*     */ "+ v v k bg e e + + x t o"},
      {"i", kMund, /*      */ "+ v v k bg + + + + x t o"},
      {"sw", kMund, /*     */ "+ v v k bg e e + + x t o"},
      {"nb", "uk e 44 k 45 % 46 fi", "+ v v k bg e e + + x t o"},
      {"c", kMund, /*      */ "+ v v k bg e e + + x t o"},
      {"ab", kMund, /*     */ "+ + v k + e e + v x t o"},
      {"abw", kMund, /*    */ "s v v k bg e e + v + t o"},
      {"aw", kMund, /*     */ "+ v v k bg e e + + x t o"},
      {"sb", kMund, /*     */ "+ + v k + e e + v x t o"},
      {"sbw", kMund, /*    */ "+ + v k + e e + v x t o"},
      {"se", kMund, /*     */ "s v v k bg + + + E x t o"},
      {"sk", kMund, /*     */ "+ v v k bg + + + + x t o"},
      {"so", kMund, /*     */ "+ v v k bg + + + + x t o"},
      {"st", kMund, /*     */ "+ v v k bg + + + + x t o"},
      {"sew", kMund, /*    */ "s v v k bg e e + E x t o"},
      {"skw", kMund, /*    */ "+ v v k bg e e + + x t o"},
      {"sow", kMund, /*    */ "+ v v k bg e e + + x t o"},
      {"stw", kMund, /*    */ "+ v v k bg e e + + x t o"},
  };
  return zeilen;
}

// The arrays of the answer that hold calculated rows.
const std::vector<std::string>& Ergebnislisten() {
  static const std::vector<std::string> listen = {
      "Festzuschuesse", "BEMA-Pflicht", "BEMA-Wahl", "BEMA-Nachtrag", "BEMA-Begleit", "GOZ-ZE", "GOZ-KC",
      "GOZ-GA", "GOZ-MKV", "BEMA-MKV", "BEL", "BEB", "PEL", "PEB", "LAB", "MET", "MAT"};
  return listen;
}

std::size_t Ergebniszeilen(const std::string& dokument) {
  std::size_t n = 0;
  for (const std::string& liste : Ergebnislisten()) n += ZeilenMitNamen(dokument, liste).size();
  return n;
}

std::string Ersetzt(std::string mund, const std::string& befund) {
  mund.replace(mund.find('%'), 1, befund);
  return mund;
}

// The answer to a request against its want: billed without a message when
// no line is wanted, else every wanted line in the message and nothing
// calculated.
void Pruefen(const std::string& anfrage, const std::vector<std::string>& zeilen) {
  const ZeAntwort a = ZeFragen(anfrage);
  ASSERT_FALSE(a.dokument.empty()) << anfrage << ": refused: " << a.roh;
  const std::string meldung = Wert(a.dokument, "Meldung");
  if (zeilen.empty()) {
    EXPECT_EQ(meldung, "") << anfrage;
    EXPECT_GT(Ergebniszeilen(a.dokument), 0u) << anfrage << ": nothing billed";
    return;
  }
  for (const std::string& zeile : zeilen) {
    EXPECT_NE(meldung.find(zeile), std::string::npos) << anfrage << ": wants \"" << zeile << "\", has \"" << meldung
                                                      << "\"";
  }
  EXPECT_EQ(Ergebniszeilen(a.dokument), 0u) << anfrage << ": calculated beside the message";
}

// The message lines of a cell of the wants ("+": none).
std::vector<std::string> Sollzeilen(const std::string& codes) {
  std::vector<std::string> zeilen;
  if (codes == "+") return zeilen;
  for (const char code : codes) zeilen.push_back(Meldungszeilen().at(code));
  return zeilen;
}

class Reparaturwort : public AmErstenMaerz2026 {};

// The groups hold every option word of the table once.
TEST(ReparaturwortGruppen, HaltenJedesWortDerTabelle) {
  std::multiset<std::string> tabelle;
  for (const Reparaturelement& e : Reparaturelemente()) {
    const std::size_t gleich = e.behandlungselement.find('=');
    if (e.funktion != "*" && gleich != std::string::npos) tabelle.insert(e.behandlungselement.substr(0, gleich));
  }
  std::multiset<std::string> gruppen;
  for (const Gruppe& g : Gruppen()) gruppen.insert(g.woerter.begin(), g.woerter.end());
  EXPECT_EQ(gruppen, tabelle);
  EXPECT_EQ(gruppen.size(), 58u);
}

TEST_F(Reparaturwort, JedesWortAnJedemBefund) {
  for (const Befundzeile& z : Befundzeilen()) {
    std::vector<std::string> soll;
    std::string teil;
    for (const char c : std::string(z.soll) + " ") {
      if (c != ' ') {
        teil += c;
      } else if (!teil.empty()) {
        soll.push_back(teil);
        teil.clear();
      }
    }
    ASSERT_EQ(soll.size(), Gruppen().size()) << z.befund;
    const std::string mund = Ersetzt(z.mund, z.befund);
    for (std::size_t g = 0; g < Gruppen().size(); ++g) {
      for (const std::string& wort : Gruppen()[g].woerter) {
        Pruefen(mund + " " + Gruppen()[g].zaehne + " >" + wort + " @kzv", Sollzeilen(soll[g]));
      }
    }
  }
}

// A message of one word stands beside a denture's word given over teeth of
// which some are replaced (its other teeth dropped without a message); in
// every quadrant, and asked twice in one run.
TEST_F(Reparaturwort, MeldungBleibtInJedemQuadrantenUndBeimZweitenMal) {
  struct Fall {
    const char* anfrage;
    const char* meldung;  // empty: billed
  };
  const Fall faelle[] = {
      {"44 k 45 b 46 k 44,45,46 >wdeb 45 >wustad @kzv", "Zahn 45 kann nicht verwendet werden!"},
      {"44 k 45 b 46 k 44,45,46 >wdeb 45 >wustko @kzv", "Zahn 45 kann nicht verwendet werden!"},
      {"44 k 45 b 46 k 44,45,46 >wdeb 45 >wustgo @kzv", "Zahn 45 kann nicht verwendet werden!"},
      {"34 k 35 b 36 k 34,35,36 >wdeb 35 >wustad @kzv", "Zahn 35 kann nicht verwendet werden!"},
      {"14 k 15 b 16 k 14,15,16 >wdeb 15 >wustad @kzv", "Zahn 15 kann nicht verwendet werden!"},
      {"24 k 25 b 26 k 24,25,26 >wdeb 25 >wustad @kzv", "Zahn 25 kann nicht verwendet werden!"},
      {"44 k 45 b 46 k 44,45,46 >wdeb 44 >wustad @kzv", ""},
      {"24 k 25 b 26 k 24,25,26 >wdeb 26 >wustko @kzv", ""},
      {"44 k 45 b 46 k 45 >wustad 36 e 35 k 36,35 >bruchkst @kzv", "Zahn 45 kann nicht verwendet werden!"},
      {"34 k 35 b 36 k 35 >wustad 46 e 45 k 46,45 >bruchkst @kzv", "Zahn 35 kann nicht verwendet werden!"},
      {"14 k 15 b 16 k 15 >wustad 26 e 25 k 26,25 >protrein @kzv", "Zahn 15 kann nicht verwendet werden!"},
      {"46 e 45 k 45,46 >bruchkst @kzv", ""},
      {"36 e 35 k 35,36 >bruchkst @kzv", ""},
      {"44 k 45 k 46 k 45 >protrein @kzv", "Zahn 45 ist nicht ersetzt!"},
      {"ok e 15 f 15 >gklamrep @kzv", "Zahn 15 kann nicht verwendet werden!"},
      {"ok e 25 x 25 >aktiv @kzv", "Zahn 25 kann nicht verwendet werden!"},
  };
  for (const Fall& f : faelle) {
    for (int mal = 0; mal < 2; ++mal) {
      Pruefen(f.anfrage, *f.meldung == '\0' ? std::vector<std::string>{} : std::vector<std::string>{f.meldung});
    }
  }
}

// The item of a chart position (1..32) in a comma list of the answer.
std::string Eintrag(const std::string& liste, int position) {
  std::size_t anfang = 0;
  for (int p = 1; p < position; ++p) anfang = liste.find(',', anfang) + 1;
  return liste.substr(anfang, liste.find(',', anfang) - anfang);
}

// A denture's word over a replaced tooth and a crown keeps the replaced one,
// marked as repaired, alike on both sides of the jaw (whichever of the two
// the check meets first).
TEST_F(Reparaturwort, ErsetzterZahnNebenKroneBeidseitsGleich) {
  const ZeAntwort rechts = ZeFragen("46 e 45 k 45,46 >bruchkst @kzv");
  const ZeAntwort links = ZeFragen("36 e 35 k 35,36 >bruchkst @kzv");
  const std::string artRechts = Wert(rechts.dokument, "ArtdesZE");
  const std::string artLinks = Wert(links.dokument, "ArtdesZE");
  EXPECT_EQ(Eintrag(artRechts, 30), "a") << artRechts;  // 46
  EXPECT_EQ(Eintrag(artRechts, 29), "+") << artRechts;  // 45
  EXPECT_EQ(Eintrag(artLinks, 19), "a") << artLinks;    // 36
  EXPECT_EQ(Eintrag(artLinks, 20), "+") << artLinks;    // 35
  EXPECT_EQ(Zuschusszeilen(rechts.dokument), (std::vector<std::string>{"6.2|1|UK"}));
  for (const std::string& liste : Ergebnislisten()) {
    EXPECT_EQ(Zeilen(links.dokument, liste), Zeilen(rechts.dokument, liste)) << liste;
  }
}

}  // namespace
