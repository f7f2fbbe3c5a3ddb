#include "engine/rules/kieferkonstruktion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/foundation/zahnschema.h"

namespace {

// One tooth of a case as the caller hands it in: FDI number, finding,
// standard care, therapy (retention letters still in), incoming class letter.
struct Zahn {
  int fdi;
  const char* befund;
  const char* rv;
  const char* tp;
  const char* ein = "";
};

struct Ergebnis {
  Tplan klassen, aufbau, plan, halt;
};

Ergebnis Analysieren(const std::vector<Zahn>& zaehne, const std::function<void(Tkieferzustand&)>& zustandSetzen = {}) {
  Tplan befund, rv, tp;
  Ergebnis e;
  for (const auto& z : zaehne) {
    const int p = ZahnZuPosition(z.fdi);
    befund[p] = z.befund;
    rv[p] = z.rv;
    tp[p] = z.tp;
    e.klassen[p] = z.ein;
  }
  Tkieferzustand zustand;
  if (zustandSetzen) zustandSetzen(zustand);
  KieferKonstruktionAnalysieren(befund, rv, tp, zustand, e.klassen, e.aufbau, e.plan, e.halt);
  return e;
}

// "FDI:code" for every non-empty item, in chart order.
std::string Darstellung(const Tplan& zeile) {
  std::string text;
  for (int p = 1; p <= 32; ++p) {
    if (zeile[p].empty()) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(PositionZuZahn(Position(p))) + ":" + zeile[p];
  }
  return text;
}

struct Fall {
  const char* name;
  std::vector<Zahn> zaehne;
  const char* plan;
  const char* klassen;
  const char* halt = "";
  const char* aufbau = "";
  std::function<void(Tkieferzustand&)> zustand = {};
};

const std::vector<Fall>& Faelle() {
  static const std::vector<Fall> faelle = {
      {"ohne Therapie: X~Y genau bei e",
       {{16, "e", "", ""}, {15, "E", "", ""}, {11, "k", "+", "+"}, {36, "e", ".", "+"}},
       "16:X~Y 36:X~Y",
       "16:e 36:e"},
      {"Klammer am Regelteleskop", {{13, "", "T", "KH"}}, "13:T~K", "13:z", "13:H~H"},
      {"Klammer am Regelteleskop mit Implantatteleskop",
       {{16, "i", "", "ST"}, {13, "", "T", "KH"}},
       "16:A~ST 13:T~K",
       "16:a 13:p",
       "13:~H"},
      {"Lueckenschluss L~BP", {{24, "", "", "K"}, {25, ")(", "", "BP"}, {26, "", "", "K"}}, "24:~K 25:L~BP 26:~K",
       "24:p 25:p 26:p"},
      {"Lueckenschluss LA~B", {{23, "", "K", "K"}, {24, ")(", "E", "B"}, {25, "", "K", "K"}}, "23:A~K 24:LA~B 25:A~K",
       "23:a 24:a 25:a"},
      {"Lueckenschluss LE~B im Teleskopbereich",
       {{22, "", "T", "T"}, {23, "f", "E", "E"}, {24, ")(", "E", "B"}, {25, "f", "E", "E"}, {26, "", "T", "T"}},
       "22:T~T 23:E~E 24:LE~B 25:E~E 26:T~T",
       "22:z 23:z 24:G 25:z 26:z"},
      // Class "g" gives "LE~B" first; the last correction then writes the
      // same-kind pontic over removable care as "G~B".
      {"Lueckenschluss mit Klasse g", {{23, "", "T", "T"}, {24, ")(", "E", "B"}, {25, "", "K", "K"}},
       "23:T~T 24:G~B 25:K~K", "23:z 24:g 25:z"},
      {"Privatplan",
       {{13, "wsg", "KH", "KMH"}, {12, "", "km", "KM"}},
       "13:~KM 12:~KM",
       "13:g 12:g",
       "13:~H",
       "13:~wsg",
       [](Tkieferzustand& z) {
         z.privathkp = true;
         z.okmogu = true;
       }},
      {"zweiflueglige Adhaesivbruecke",
       {{12, "", "K", "A"}, {11, "f", "BV", "ABV"}, {21, "", "K", "A"}},
       "12:K~A 11:BV~ABV2 21:K~A",
       "12:z 11:z 21:z"},
      // Only a wing bridge of class "z" gets the "2".
      {"zweiflueglige Adhaesivbruecke gleichartig",
       {{12, "", "K", "A"}, {11, "f", "B", "AV"}, {21, "", "K", "A"}},
       "12:G~A 11:B~AV 21:G~A",
       "12:g 11:g 21:g"},
      // A new removable prosthesis in the lower jaw leaves the upper jaw's
      // extension of its resin denture as it is.
      {"Kunststofferweiterung im OK, neue Prothese im UK",
       {{16, "e", "", ""}, {15, "f", "E", "E"}, {45, "f", "E", "E"}},
       "16:X~Y 15:X~E 45:E~E",
       "16:e 15:k 45:z"},
      {"Verblendbruecke durch Ersatz zwischen Freienden",
       {{18, "f", "E", "E"},
        {17, "f", "E", "E"},
        {13, "", "KV", "KV"},
        {12, "f", "BV", "E"},
        {11, "f", "BV", "E"},
        {21, "", "KV", "KV"},
        {27, "f", "E", "E"},
        {28, "f", "E", "E"}},
       "18:E~E 17:E~E 13:KV~KV 12:BV~E 11:BV~E 21:KV~KV 27:E~E 28:E~E",
       "18:z 17:z 13:z 12:z 11:z 21:z 27:z 28:z"},
      {"Geschiebe an einer Regelbruecke nur an einem Anker",
       {{15, "", "KO", "KO"}, {14, "f", "B", "B"}, {13, "", "KO", "KO"}},
       "15:G~K 14:G~B 13:G~K",
       "15:g 14:g 13:g",
       "15:~O 13:O~O"},
      // An anchor between two bridges of the care: the bridge beside it
      // whose other anchor is no crown takes the attachment back, the bridge
      // between crowns gives it again, in whichever order the two bridges
      // stand along the chart (the case and its mirror).
      {"Geschiebe zwischen zwei Regelbruecken",
       {{27, "", "K", "K"}, {26, "f", "B", "B"}, {25, "", "KO", "KO"}, {24, "f", "B", "B"}, {23, "f", "B", "B"},
        {22, "", "T", "T"}},
       "22:T~T 23:G~B 24:G~B 25:K~K 26:B~B 27:K~K", "22:z 23:g 24:g 25:z 26:z 27:z", "25:O~O"},
      {"Geschiebe zwischen zwei Regelbruecken, gespiegelt",
       {{17, "", "K", "K"}, {16, "f", "B", "B"}, {15, "", "KO", "KO"}, {14, "f", "B", "B"}, {13, "f", "B", "B"},
        {12, "", "T", "T"}},
       "17:K~K 16:B~B 15:K~K 14:G~B 13:G~B 12:T~T", "17:z 16:z 15:z 14:g 13:g 12:z", "15:O~O"},
      {"Geschiebe zwischen zwei Regelbruecken im Unterkiefer",
       {{47, "", "K", "K"}, {46, "f", "B", "B"}, {45, "", "KO", "KO"}, {44, "f", "B", "B"}, {43, "f", "B", "B"},
        {42, "", "T", "T"}},
       "42:T~T 43:G~B 44:G~B 45:K~K 46:B~B 47:K~K", "42:z 43:g 44:g 45:z 46:z 47:z", "45:O~O"},
      {"Geschiebe zwischen zwei Regelbruecken im Unterkiefer, gespiegelt",
       {{37, "", "K", "K"}, {36, "f", "B", "B"}, {35, "", "KO", "KO"}, {34, "f", "B", "B"}, {33, "f", "B", "B"},
        {32, "", "T", "T"}},
       "37:K~K 36:B~B 35:K~K 34:G~B 33:G~B 32:T~T", "37:z 36:z 35:z 34:g 33:g 32:z", "35:O~O"},
      {"EO wird Steggeschiebe", {{15, "f", "E", "EO"}}, "15:G~E", "15:g", "15:~-"},
      {"Aufbauten",
       {{15, "wsk", "BV", "E"}, {14, "wsa", "K", "K"}, {13, "wsg", "R", "R"}},
       "15:A~E 14:A~K 13:R~R",
       "15:a 14:A 13:z",
       "",
       "15:A~wsk 14:G~wsa"},
      // A telescope without a removable replacement holds no denture, so no
      // cast base stands in the jaw (the sweep below holds the whole class).
      {"Modellguss mit Teleskop", {{15, "", "T", "T"}}, "15:T~T", "15:z", "",
       "", [](Tkieferzustand& z) { z.okmogu = true; }},
      {"Modellguss nur Ersatz", {{15, "f", "E", "E"}}, "15:E~E", "15:z", "", "",
       [](Tkieferzustand& z) { z.okmogu = true; }},
      {"Interimstotale", {{36, "f", "BV", "E"}}, "36:E~E", "36:z", "", "",
       [](Tkieferzustand& z) { z.istinterimstotale_uk = true; }},
      {"Deckprothese nicht moeglich", {{15, "f", "E", "E"}}, "15:G~ED", "15:g", "", "",
       [](Tkieferzustand& z) { z.okdeck = true; }},
      {"Deckprothese moeglich", {{15, "f", "E", "E"}}, "15:E~E", "15:z", "", "",
       [](Tkieferzustand& z) {
         z.okdeck = true;
         z.deckmoeglich_ok = true;
       }},
      {"spezielles System", {{15, "f", "E", "E"}}, "15:G~EE", "15:g", "", "",
       [](Tkieferzustand& z) { z.labor[ZahnZuPosition(15)] = "spez. System XY"; }},
      {"Cerec", {{15, "f", "B", "BM"}}, "15:B~BC", "15:g", "", "",
       [](Tkieferzustand& z) { z.labor[ZahnZuPosition(15)] = "CEREC vollkeramisch"; }},
      // The bridge walks of the lower jaw's telescope-retained crown stay in
      // the lower jaw: 28 keeps its letter.
      {"Teleskopverankerte Krone im UK", {{28, "", "K", "K"}, {37, "", "T", "KO"}, {36, "f", "BV", "E"}},
       "28:K~K 37:A~K 36:A~E", "28:z 37:g 36:a", "37:~O"},
      {"98e privat", {{35, "f", "E", "E"}}, "35:G~EMG", "35:g", "", "",
       [](Tkieferzustand& z) { z.UK_98eprivat = true; }},
      // An implant root cap under a removable replacement gets a retention
      // code: "E~E" when the jaw holds a removable "E~E", else "~E".
      {"Wurzelkappe auf Implantat", {{16, "i", "", "SR"}, {15, "f", "E", "E"}}, "16:A~SR 15:A~E", "16:a 15:a",
       "16:~E"},
      {"Wurzelkappe auf Implantat bei Interimstotale", {{16, "i", "", "SR"}, {15, "f", "E", "E"}}, "16:A~SR 15:E~E",
       "16:a 15:z", "16:E~E", "", [](Tkieferzustand& z) { z.istinterimstotale_ok = true; }},
      {"Wurzelkappe bei Modellguss", {{15, "", "R", "R"}}, "15:G~R", "15:g", "", "",
       [](Tkieferzustand& z) { z.okmogu = true; }},
      // Crowns beside an implant in a bridge gap of the care are adhesive
      // anchors unless the bridge-anchor digit is above 2; the implant crown
      // in the bridge makes them different-kind either way.
      {"Anker am Implantat in der Brueckenluecke", {{16, "", "K", "K"}, {15, "fi", "B", "SK"}, {14, "", "K", "K"}},
       "16:A~K 15:A~SK 14:A~K", "16:a 15:a 14:a"},
      {"Anker am Implantat mit Brueckenankerziffer 3",
       {{16, "", "K", "K"}, {15, "fi", "B", "SK"}, {14, "", "K", "K"}},
       "16:K~K 15:A~SK 14:A~K",
       "16:a 15:a 14:a",
       "",
       "",
       [](Tkieferzustand& z) { z.brueckenanker = "  3"; }},
      {"E~AP ist andersartig", {{14, "f", "E", "AP"}}, "14:E~AP", "14:a"},
      {"~A ist andersartig", {{13, "", "", "A"}}, "13:~A", "13:a"},
      {"Kieferende E neben Teleskop", {{27, "", "T", "T"}, {28, "f", "", "E"}}, "27:T~T 28:~E", "27:z 28:z"},
  };
  return faelle;
}

TEST(KieferKonstruktionAnalysieren, CodesBeiderKiefer) {
  for (const auto& f : Faelle()) {
    const Ergebnis e = Analysieren(f.zaehne, f.zustand);
    EXPECT_EQ(Darstellung(e.plan), f.plan) << f.name;
    EXPECT_EQ(Darstellung(e.klassen), f.klassen) << f.name;
    EXPECT_EQ(Darstellung(e.halt), f.halt) << f.name;
    EXPECT_EQ(Darstellung(e.aufbau), f.aufbau) << f.name;
  }
}

// The cast base ("Z~H") stands at the first position of a jaw without a
// retention code (positions 1..15 or 17..31), and only in a jaw whose plan
// holds a removable denture on a cast base: a replacement of the standard
// care or of the same kind held by clasps, attachments, telescopes or root
// caps (planned, or existing telescopes and attachment crowns). Never in a
// jaw without such a replacement (none, of a different kind, without
// standard care, an extension), for a full or resin denture without
// retention, an interim denture, a private plan or a private cast base, nor
// where an overdenture or an atrophied jaw leaves the cast base unwanted
// (the mogu flag off). Every case is asked in the upper and in the lower
// jaw, written out, with the retention row it must give.
TEST(KieferKonstruktionAnalysieren, ModellgussbasisNurBeiProtheseMitBasis) {
  struct Basisfall {
    const char* name;
    std::vector<Zahn> zaehne;
    const char* halt;
    std::function<void(Tkieferzustand&)> zustand = {};
  };
  const auto vollprothese = [](bool oben) {
    std::vector<Zahn> zaehne;
    for (int p = oben ? 1 : 17; p <= (oben ? 16 : 32); ++p) {
      zaehne.push_back({PositionZuZahn(Position(p)), "f", "E", "E"});
    }
    return zaehne;
  };
  const std::vector<Basisfall> faelle = {
      // Nothing removable planned.
      {"Bruecke OK", {{17, "", "K", "K"}, {16, "f", "B", "B"}, {15, "", "K", "K"}}, ""},
      {"Bruecke UK", {{37, "", "K", "K"}, {36, "f", "B", "B"}, {35, "", "K", "K"}}, ""},
      {"Krone OK", {{26, "ww", "KV", "KV"}}, ""},
      {"Krone UK", {{46, "ww", "K", "K"}}, ""},
      {"vorhandener Ersatz ohne Plan OK", {{16, "e", "", ""}, {15, "e", "", ""}, {13, "k", "", ""}}, ""},
      {"vorhandener Ersatz ohne Plan UK", {{46, "e", "", ""}, {45, "e", "", ""}, {43, "k", "", ""}}, ""},
      {"Teleskop ohne Ersatz OK", {{13, "", "T", "T"}}, ""},
      {"Wurzelkappe ohne Ersatz UK", {{33, "", "R", "R"}}, ""},
      {"Klammer ohne Ersatz UK", {{35, "", "H", "H"}}, "35:H~H"},
      // A cast partial denture with clasps, in either jaw and in both.
      {"Modellguss OK", {{17, "f", "E", "E"}, {16, "f", "E", "E"}, {15, "", "H", "H"}, {25, "", "H", "H"}},
       "18:Z~H 15:H~H 25:H~H"},
      {"Modellguss UK", {{37, "f", "E", "E"}, {36, "f", "E", "E"}, {35, "", "H", "H"}, {45, "", "H", "H"}},
       "38:Z~H 35:H~H 45:H~H"},
      {"Modellguss OK, Bruecke UK",
       {{27, "f", "E", "E"}, {26, "f", "E", "E"}, {25, "", "H", "H"}, {15, "", "H", "H"}, {37, "", "K", "K"},
        {36, "f", "B", "B"}, {35, "", "K", "K"}},
       "18:Z~H 15:H~H 25:H~H"},
      {"Modellguss beider Kiefer",
       {{17, "f", "E", "E"}, {15, "", "H", "H"}, {47, "f", "E", "E"}, {45, "", "H", "H"}},
       "18:Z~H 15:H~H 38:Z~H 45:H~H"},
      // The first position without a retention code stands in.
      {"Klammer am ersten Platz OK", {{18, "", "H", "H"}, {17, "f", "E", "E"}, {16, "", "H", "H"}},
       "18:H~H 17:Z~H 16:H~H"},
      {"Klammer am ersten Platz UK", {{38, "", "H", "H"}, {37, "f", "E", "E"}, {36, "", "H", "H"}},
       "38:H~H 37:Z~H 36:H~H"},
      // A clasp planned without care is a clasp as well.
      {"Klammer ohne Regelversorgung UK", {{36, "f", "E", "E"}, {35, "", "", "H"}}, "38:Z~H 35:~H"},
      // Telescope and root-cap dentures.
      {"Teleskopprothese OK", {{14, "f", "E", "E"}, {13, "ww", "TV", "TV"}, {23, "ww", "TV", "TV"}}, "18:Z~H"},
      {"Teleskopprothese UK", {{44, "f", "E", "E"}, {43, "ww", "TV", "TV"}, {33, "ww", "TV", "TV"}}, "38:Z~H"},
      {"Wurzelkappenprothese UK", {{36, "f", "E", "E"}, {33, "", "R", "R"}}, "38:Z~H"},
      {"vorhandenes Teleskop OK", {{16, "f", "E", "E"}, {13, "t", "", ""}}, "18:Z~H"},
      {"vorhandene Geschiebekrone UK", {{46, "f", "E", "E"}, {43, "ko", "", ""}}, "38:Z~H"},
      // A removable replacement of a different kind, without standard care
      // or extending an existing denture is no denture of the care on a cast
      // base.
      {"andersartiger Ersatz UK", {{37, "", "K", "K"}, {36, "f", "BV", "E"}, {35, "", "K", "KH"}}, "35:~H"},
      {"andersartiger Ersatz OK", {{17, "", "K", "K"}, {16, "f", "BV", "E"}, {15, "", "K", "KH"}}, "15:~H"},
      {"Ersatz ohne Regelversorgung UK", {{38, "e", "", "E"}, {37, "ww", "", "H"}}, "37:~H"},
      {"Ersatz ohne Regelversorgung OK", {{28, "e", "", "E"}, {27, "ww", "", "H"}}, "27:~H"},
      {"Erweiterung einer Modellgussprothese OK",
       {{16, "e", "", ""}, {15, "e", "", ""}, {14, "f", "E", "E"}, {13, "", "H", "H"}}, "13:H~H"},
      {"Erweiterung einer Modellgussprothese UK",
       {{46, "e", "", ""}, {45, "e", "", ""}, {44, "f", "E", "E"}, {43, "", "H", "H"}}, "43:H~H"},
      // Removable replacement without retention: full and resin dentures.
      {"Vollprothese OK", vollprothese(true), ""},
      {"Vollprothese UK", vollprothese(false), ""},
      {"Kunststoffersatz OK", {{26, "f", "E", "E"}}, ""},
      {"Kunststoffersatz UK", {{46, "f", "E", "E"}}, ""},
      // A metal base wished for a full denture is billed with the denture.
      {"Vollprothese mit Metallbasis OK", vollprothese(true), "", [](Tkieferzustand& z) { z.OK_98e = true; }},
      {"Vollprothese mit Metallbasis UK", vollprothese(false), "", [](Tkieferzustand& z) { z.UK_98e = true; }},
      // No cast base where it is not wanted or private.
      {"Interimsprothese OK", {{17, "f", "E", "E"}, {15, "", "H", "H"}}, "15:H~H",
       [](Tkieferzustand& z) { z.istinterimstotale_ok = true; }},
      {"Interimsprothese UK", {{47, "f", "E", "E"}, {45, "", "H", "H"}}, "45:H~H",
       [](Tkieferzustand& z) { z.istinterimstotale_uk = true; }},
      {"Privatplan", {{47, "f", "E", "E"}, {45, "", "H", "H"}}, "45:~H", [](Tkieferzustand& z) { z.privathkp = true; }},
      {"private Metallbasis OK", {{17, "f", "E", "E"}, {15, "", "H", "H"}}, "15:H~H",
       [](Tkieferzustand& z) { z.OK_98eprivat = true; }},
      {"private Metallbasis UK", {{47, "f", "E", "E"}, {45, "", "H", "H"}}, "45:H~H",
       [](Tkieferzustand& z) { z.UK_98eprivat = true; }},
      {"ohne Modellguss OK", {{17, "f", "E", "E"}, {15, "", "H", "H"}}, "15:H~H",
       [](Tkieferzustand& z) { z.okmogu = false; }},
      {"ohne Modellguss UK", {{47, "f", "E", "E"}, {45, "", "H", "H"}}, "45:H~H",
       [](Tkieferzustand& z) { z.ukmogu = false; }},
  };
  for (const auto& f : faelle) {
    const Ergebnis e = Analysieren(f.zaehne, [&](Tkieferzustand& z) {
      z.okmogu = true;
      z.ukmogu = true;
      if (f.zustand) f.zustand(z);
    });
    EXPECT_EQ(Darstellung(e.halt), f.halt) << f.name;
  }
}

TEST(KieferKonstruktionAnalysieren, ZeilenWerdenErsetzt) {
  Tplan befund, rv, tp, klassen, aufbau, plan, halt;
  aufbau[3] = "alt";
  plan[3] = "alt";
  halt[3] = "alt";
  klassen[3] = "z";
  KieferKonstruktionAnalysieren(befund, rv, tp, Tkieferzustand{}, klassen, aufbau, plan, halt);
  EXPECT_EQ(Darstellung(aufbau) + Darstellung(plan) + Darstellung(halt) + Darstellung(klassen), "");
}

TEST(Klassentext, HinUndZurueck) {
  const std::string text = "e" + std::string(30, ' ') + "N";
  const Tplan klassen = KlassenAusText(text);
  EXPECT_EQ(klassen[1], "e");
  EXPECT_EQ(klassen[2], "");
  EXPECT_EQ(klassen[32], "N");
  std::string erwartet = "e";
  for (int i = 0; i < 30; ++i) erwartet += ",+";
  EXPECT_EQ(KlassenAlsKommatext(klassen), erwartet + ",N");
  // Fewer than 32 characters: no letters.
  EXPECT_EQ(KlassenAlsKommatext(KlassenAusText("eee")), KlassenAlsKommatext(Tplan{}));
}

}  // namespace
