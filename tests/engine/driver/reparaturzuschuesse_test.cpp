// Subsidies of entered repairs through the repair rule base, request by
// request as a practice enters them: the subsidy numbers with their counts
// and teeth (amounts are left to the subsidy table's own tests).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"

namespace {

using Liste = std::vector<std::string>;

using Reparaturzuschuesse = AmErstenMaerz2025;

// The fields of an answer row, split at "|".
std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> felder;
  std::size_t von = 0;
  for (std::size_t bis; (bis = zeile.find('|', von)) != std::string::npos; von = bis + 1) {
    felder.push_back(zeile.substr(von, bis - von));
  }
  felder.push_back(zeile.substr(von));
  return felder;
}

// The BEMA numbers of the answer as "number|count|teeth".
Liste Bema(const std::string& dokument) {
  Liste zeilen;
  for (const std::string& zeile : Zeilen(dokument, "BEMA-Pflicht")) {
    const std::size_t a = zeile.find('|');
    const std::size_t b = zeile.find('|', a + 1);
    const std::size_t c = zeile.find('|', b + 1);
    zeilen.push_back(zeile.substr(b + 1, c - b - 1) + "|" + zeile.substr(a + 1, b - a - 1) + "|" + zeile.substr(0, a));
  }
  return zeilen;
}

// The lab numbers of the answer as "number|count|teeth" (the number without
// its quotes).
Liste Bel(const std::string& dokument) {
  Liste zeilen;
  for (const std::string& zeile : Zeilen(dokument, "BEL")) {
    const std::vector<std::string> felder = Felder(zeile);
    if (felder.size() < 3) continue;
    std::string nummer;
    for (const char c : felder[2])
      if (c != '"' && c != '\\') nummer += c;
    zeilen.push_back(nummer + "|" + felder[1] + "|" + felder[0]);
  }
  return zeilen;
}

// The rows of the answer list `schluessel` ("GOZ-KC") as
// "number|count|teeth".
Liste Gebuehrenzeilen(const std::string& dokument, std::string_view schluessel) {
  Liste zeilen;
  for (const auto& zeile : ZeilenMitNamen(dokument, schluessel)) {
    zeilen.push_back(Feldwert(zeile, "Nummer") + "|" + Feldwert(zeile, "Anzahl") + "|" + Feldwert(zeile, "Zahn"));
  }
  return zeilen;
}

// The subsidy rows with their amounts, "number|count|teeth|amount".
Liste ZuschuesseMitBetrag(const std::string& dokument) {
  Liste zeilen;
  for (const std::string& zeile : Zeilen(dokument, "Festzuschuesse")) {
    const std::vector<std::string> felder = Felder(zeile);
    if (felder.size() >= 4) zeilen.push_back(felder[2] + "|" + felder[1] + "|" + felder[0] + "|" + felder[3]);
  }
  return zeilen;
}

struct Fall {
  std::string anfrage;
  Liste zuschuesse;
};

void FaellePruefen(const std::vector<Fall>& faelle) {
  for (const Fall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(Zuschusszeilen(a.dokument), f.zuschuesse) << f.anfrage;
  }
}

TEST_F(Reparaturzuschuesse, FestsitzenderZahnersatz) {
  FaellePruefen({
      // Re-cementing a bridge: 6.8 for each cemented anchor, not the pontic.
      {"44 k 45 k 46 b 47 f 48 f 44,45,46 >wdeb @kzv", {"6.8|2|44,45"}},
      {"44 k 45 k 46 b 47 f 48 f 44,45,46 >wdebvv @kzv", {"6.8|2|44,45"}},
      // A two-wing adhesive bridge: 6.8.1 per wing and no 6.8 beside it.
      {"12 a 11 ab 21 a 12,11,21 >wdebad @kzv", {"6.8.1|2|12,21"}},
      // A single crown.
      {"16 k >wdek @kzv", {"6.8|1|16"}},
      // Veneers renewed in the lab: the crown is taken off and set again
      // (6.8), and in the veneering zone (15 to 25, 34 to 44) its veneer
      // earns 6.9 beside it.
      {"14 k >ernvvl @kzv", {"6.8|1|14", "6.9|1|14"}},
      {"36 k >ernvvl @kzv", {"6.8|1|36"}},
      // The veneers of a bridge renewed in the lab: 6.8 and 6.9 at both
      // anchors, the pontic that is only mended gets nothing.
      {"13 k >ernvvl 12 b 11 k >ernvvl @kzv", {"6.8|2|13,11", "6.9|2|13,11"}},
      // A crown re-cemented beside the crack repair of a denture of the same
      // jaw keeps its 6.8.
      {"16 k >wdek 26 27 e 26 >sprung @kzv", {"6.1|1|OK", "6.8|1|16"}},
  });
}

// The wings of an adhesive bridge earn 6.8.1 whichever word takes the bridge
// out and puts it back; the pontic's veneer its 6.9.
TEST_F(Reparaturzuschuesse, AdhaesivbrueckeJeFluegel) {
  FaellePruefen({
      {"12 a 11 ab 21 a 12,11,21 >wdebad @kzv", {"6.8.1|2|12,21"}},
      {"12 a 11 ab 21 a 12,11,21 >wdebad 11 >ernvvm @kzv", {"6.8.1|2|12,21", "6.9|1|11"}},
      {"12 a 11 ab 21 a 12,11,21 >wdebad 11 >ernvvl @kzv", {"6.8.1|2|12,21", "6.9|1|11"}},
      {"12 a 11 ab 21 a 11 >ernvvl @kzv", {"6.8.1|2|12,21", "6.9|1|11"}},
      {"12 a 11 ab 21 a 12,11,21 >wdeb @kzv", {"6.8.1|2|12,21"}},
      // A crown bridge keeps 6.8 per anchor.
      {"13 k 12 b 11 k 12 >ernvvl @kzv", {"6.8|2|13,11", "6.9|1|12"}},
  });
}

TEST_F(Reparaturzuschuesse, ErweiterungJeWeiteremZahn) {
  FaellePruefen({
      // One tooth: 6.4 or 6.5 alone.
      {"36 37 e 35 x 35 >erwzankst @kzv", {"6.4|1|UK"}},
      {"36 37 e 35 x 35 >erwzanmog @kzv", {"6.5|1|UK"}},
      // Three teeth: the first tooth 6.4 or 6.5, each further tooth 6.4.1 or
      // 6.5.1 (the lab bills "802 3" three times).
      {"36 37 e 33-35 x 33-35 >erwzankst @kzv", {"6.4|1|UK", "6.4.1|2|34,33"}},
      {"36 37 e 33-35 x 33-35 >erwzanmog @kzv", {"6.5|1|UK", "6.5.1|2|34,33"}},
  });
}

// An extension that mixes resin and cast teeth in one jaw is one extension of
// the cast kind: 6.5 once, 6.5.1 for every further tooth, resin or cast.
TEST_F(Reparaturzuschuesse, ErweiterungGemischterArt) {
  FaellePruefen({
      {"36 37 e 33-35 x 33 >erwzankst 34 35 >erwzanmog @kzv", {"6.5|1|UK", "6.5.1|2|34,33"}},
      {"36 37 e 33-35 x 35 >erwzankst 33 34 >erwzanmog @kzv", {"6.5|1|UK", "6.5.1|2|34,33"}},
      {"36 37 e 33-35 x 33 34 >erwzankst 35 >erwzanmog @kzv", {"6.5|1|UK", "6.5.1|2|34,33"}},
      // Each jaw is its own extension: the upper one all resin, the lower one
      // mixed.
      {"36 37 e 33-35 x 26 27 e 23-25 x 33 34 >erwzankst 35 >erwzanmog 23-25 >erwzankst @kzv",
       {"6.4|1|OK", "6.4.1|2|24,25", "6.5|1|UK", "6.5.1|2|34,33"}},
  });
}

// A denture carried by implants in an edentulous atrophic jaw: every repair
// of it earns 7.7 for the jaw, whichever word names it, and never a subsidy
// of the conventional denture repairs.
TEST_F(Reparaturzuschuesse, ImplantatgetrageneProtheseWiederhergestellt) {
  std::vector<Fall> faelle;
  // Base, teeth and back-protection plate, entered at a replaced tooth.
  for (const char* wort :
       {"bruchoa", "bruchkst", "bruchmet", "sprung", "zanbef", "protern", "zanern", "zanernoa", "ernrspv"}) {
    faelle.push_back({std::string("uk e 33 43 i 36 >") + wort + " +ukatro @kzv", {"7.7|1|UK"}});
    faelle.push_back({std::string("ok e 13 23 i 16 >") + wort + " +okatro @kzv", {"7.7|1|OK"}});
  }
  // Clasp, bar and ball-anchor words, entered at an implant.
  for (const char* wort : {"buegelrep", "gklamrep", "erngklam", "erndklam", "erwgklam", "aktiv"}) {
    faelle.push_back({std::string("uk e 33 43 i 33 >") + wort + " +ukatro @kzv", {"7.7|1|UK"}});
    faelle.push_back({std::string("ok e 13 23 i 13 >") + wort + " +okatro @kzv", {"7.7|1|OK"}});
  }
  // Bone screws in place of implants.
  faelle.push_back({"uk e 33 43 sw 36 >bruchkst +ukatro @kzv", {"7.7|1|UK"}});
  FaellePruefen(faelle);
}

TEST_F(Reparaturzuschuesse, ImplantatgetrageneProtheseEinmalJeKiefer) {
  FaellePruefen({
      // Repairs and relinings of one prosthesis, in the appointments of taking
      // it out and of inserting it again: 7.7 once.
      {"uk e 33 43 i 36 >bruchkst 46 >sprung +ukatro @kzv", {"7.7|1|UK"}},
      {"uk e 33 43 i 36 >bruchkst 33 >aktiv +ukatro @kzv", {"7.7|1|UK"}},
      {"uk e 33 43 i 46 >uflab 44 >ufdirekt +ukatro @kzv", {"7.7|1|UK"}},
      {"uk e 33 43 i 36 >bruchkst 46 >uflab 33 >aktiv 44 >ufdirekt +ukatro @kzv", {"7.7|1|UK"}},
      // Two prostheses: once for each jaw, also when one appointment holds
      // words of both jaws and the other of one.
      {"ok e 13 23 i uk e 33 43 i 36 >ufdirekt 16 >bruchkst 13 >aktiv +okatro +ukatro @kzv", {"7.7|2|OK,UK"}},
      {"ok e 13 23 i uk e 33 43 i 36 >bruchkst 13 >aktiv 33 >aktiv +okatro +ukatro @kzv", {"7.7|2|OK,UK"}},
      // A conventional complete denture in the other jaw keeps its own repair
      // subsidy.
      {"ok e uk e 33 43 i 36 >bruchkst 16 >sprung +ukatro @kzv", {"6.1|1|OK", "7.7|1|UK"}},
  });
}

using ImplantatNebenProthese = AmErstenMaerz2026;

// A single implant crown elsewhere in the jaw carries nothing of a partial
// denture: its repair or relining is answered as without the implant, also
// for an implant position counted as missing ("fi") and for an implant to be
// removed ("ix").
TEST_F(ImplantatNebenProthese, ImplantatAbseitsAendertNichts) {
  struct Paar {
    std::string befund;  // the findings before the repair word
    std::string reparatur;
    Liste zuschuesse;    // with amounts
    std::string bel;     // the lab row of the service
  };
  const std::vector<Paar> paare = {
      {"34 35 36 37 e 44 k", "36 >sprung", {"6.1|1|UK|96.73"}, "801 0"},
      {"35 36 37 e 34 k", "34 >gklamrep", {"6.3|1|UK|223.52"}, "801 0"},
      {"34 35 36 37 e 44 k", "36 >uflab", {"6.6|1|UK|180.13"}, "809 0"},
  };
  for (const Paar& p : paare) {
    MotorzustandZuruecksetzen();
    const ZeAntwort ohne = ZeFragen(p.befund + " " + p.reparatur + " @kzv");
    ASSERT_FALSE(ohne.dokument.empty()) << p.befund;
    EXPECT_EQ(ZuschuesseMitBetrag(ohne.dokument), p.zuschuesse) << p.befund;
    const Liste bel = Bel(ohne.dokument);
    EXPECT_NE(std::find(bel.begin(), bel.end(), p.bel + "|1|UK"), bel.end()) << p.befund;
    for (const char* implantat : {"46 i", "47 i", "47 fi", "47 ix"}) {
      const std::string anfrage = p.befund + " " + implantat + " " + p.reparatur + " @kzv";
      MotorzustandZuruecksetzen();
      const ZeAntwort mit = ZeFragen(anfrage);
      ASSERT_FALSE(mit.dokument.empty()) << anfrage << ": " << mit.roh.substr(0, 200);
      EXPECT_EQ(Wert(mit.dokument, "Meldung"), "") << anfrage;
      EXPECT_EQ(ZuschuesseMitBetrag(mit.dokument), p.zuschuesse) << anfrage;
      EXPECT_EQ(Bema(mit.dokument), Bema(ohne.dokument)) << anfrage;
      EXPECT_EQ(Bel(mit.dokument), bel) << anfrage;
    }
  }
}

// A denture on implants keeps 7.7 once per jaw: the edentulous jaw on
// implants or bone screws, and an implant beside a replaced tooth.
TEST_F(ImplantatNebenProthese, ImplantatgetrageneProtheseBehaelt77) {
  FaellePruefen({
      {"uk e 43 i 33 i 41 >bruchkst +ukatro @kzv", {"7.7|1|UK"}},
      {"uk e 43 sw 33 sw 41 >uflab @kzv", {"7.7|1|UK"}},
      {"35 36 37 e 34 k 38 i 36 >sprung @kzv", {"7.7|1|UK"}},
      {"35 36 37 e 34 k 38 i 36 >sprung 34 >gklamrep @kzv", {"7.7|1|UK"}},
  });
}

// Where a repair earns 7.7, the implant variant of the same service is
// billed: BEMA "100ai" to "100fi" and the lab rows "801 8", "808 8",
// "809 8", "810 8"; the kind of service stays the word's.
TEST_F(ImplantatNebenProthese, Bei77DieImplantatnummern) {
  struct Abrechnung {
    std::string anfrage;
    Liste bema;      // "number|count|teeth"
    Liste belDabei;  // lab rows that must be there
  };
  const std::vector<Abrechnung> faelle = {
      {"uk e 43 i 33 i 41 >bruchkst +ukatro @kzv", {"100bi|1|UK", "89|1|UK"}, {"801 8|1|UK", "802 2|1|UK"}},
      {"uk e 43 i 33 i 41 >sprung +ukatro @kzv", {"100ai|1|UK", "89|1|UK"}, {"801 8|1|UK", "802 1|1|UK"}},
      {"uk e 43 i 33 i 43 >aktiv +ukatro @kzv", {"100ai|1|UK"}, {}},
      {"uk e 43 i 33 i 43 >gklamrep +ukatro @kzv", {"100bi|1|UK", "89|1|UK"}, {"801 8|1|UK"}},
      {"uk e 43 i 33 i 41 >ufdirekt +ukatro @kzv", {"100ci|1|UK", "89|1|UK"}, {}},
      {"35 36 37 e 34 k 38 i 36 >sprung @kzv", {"100ai|1|UK", "89|1|UK"}, {"801 8|1|UK"}},
      // A partial denture on an implant relined in the lab: the complete
      // relining's lab row.
      {"35 36 37 e 34 k 38 i 36 >uflab @kzv", {"100di|1|UK", "89|1|UK"}, {"809 8|1|UK"}},
      // Relinings with border moulding, and with a new base.
      {"uk e 43 i 33 i 41 >ufrandkst +ukatro @kzv", {}, {"809 8|1|UK", "021 2|1|UK"}},
      {"uk e 43 i 33 i 41 >ufrebaskst +ukatro @kzv", {}, {"810 8|1|UK", "021 2|1|UK"}},
      // The upper jaw.
      {"ok e 13 i 23 i 16 >bruchkst +okatro @kzv", {"100bi|1|OK", "89|1|OK"}, {"801 8|1|OK"}},
  };
  for (const Abrechnung& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(Zuschusszeilen(a.dokument).size(), 1u) << f.anfrage;
    const Liste bema = Bema(a.dokument);
    if (!f.bema.empty()) {
      EXPECT_EQ(bema, f.bema) << f.anfrage;
    }
    // No conventional repair or relining number beside the implant ones.
    for (const std::string& zeile : bema) {
      if (zeile.starts_with("100")) {
        EXPECT_EQ(zeile[4], 'i') << f.anfrage << ": " << zeile;
      }
    }
    const Liste bel = Bel(a.dokument);
    for (const std::string& zeile : f.belDabei) {
      EXPECT_NE(std::find(bel.begin(), bel.end(), zeile), bel.end()) << f.anfrage << ": " << zeile;
    }
    for (const std::string& zeile : bel) {
      for (const char* konventionell : {"801 0", "808 0", "809 0", "810 0"}) {
        EXPECT_FALSE(zeile.starts_with(konventionell)) << f.anfrage << ": " << zeile;
      }
    }
  }
}

// Every repair of a denture that implants carry bills the implant variant,
// also the words that earn no 7.7 themselves (telescope work, extensions),
// so that the group keeps one number of the denture per appointment: the
// highest. Beside an implant that carries nothing the numbers stay the
// conventional ones.
TEST_F(ImplantatNebenProthese, EineNummerJeProtheseAuchNebenAnderenWorten) {
  struct Abrechnung {
    std::string anfrage;
    Liste bema;  // "number|count|teeth"
  };
  const std::vector<Abrechnung> faelle = {
      {"uk e 33 t 43 i 43 >bruchkst 33 >teleaktiv +ukatro @kzv", {"100bi|1|UK", "89|1|UK"}},
      // An extension by a tooth (with an impression) beside a repair.
      {"uk e 43 i 33 i 42 x 41 >bruchkst 42 >erwzankst +ukatro @kzv", {"100bi|1|UK", "89|1|UK"}},
      {"35 36 37 e 34 x 33 k 38 i 36 >sprung 34 >erwzankst @kzv", {"100bi|1|UK", "89|1|UK"}},
      {"uk e 33 t 43 i 33 >teleaktiv +ukatro @kzv", {"100ai|1|UK"}},
      {"uk e 33 t 44 k 43 >bruchkst 33 >teleaktiv @kzv", {"100b|1|UK", "89|1|UK"}},
      {"34 35 36 37 e 33 x 44 k 46 i 36 >sprung 33 >erwzankst @kzv", {"100b|1|UK", "89|1|UK"}},
  };
  for (const Abrechnung& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(Bema(a.dokument), f.bema) << f.anfrage;
  }
}

// The answer rows a repair test compares: subsidies, BEMA and lab rows, each
// "number|count|teeth".
struct Abrechnungszeilen {
  Liste zuschuesse;
  Liste bema;
  Liste bel;
};

Abrechnungszeilen AbrechnungFragen(const std::string& anfrage) {
  MotorzustandZuruecksetzen();
  const ZeAntwort a = ZeFragen(anfrage);
  EXPECT_FALSE(a.dokument.empty()) << anfrage << ": " << a.roh.substr(0, 200);
  EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << anfrage;
  return {Zuschusszeilen(a.dokument), Bema(a.dokument), Bel(a.dokument)};
}

bool HatZeile(const Liste& zeilen, const std::string& zeile) {
  return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

// The rows that begin with `anfang` ("801", "95", "89|").
Liste ZeilenMit(const Liste& zeilen, std::string_view anfang) {
  Liste gefunden;
  for (const std::string& zeile : zeilen) {
    if (zeile.starts_with(anfang)) gefunden.push_back(zeile);
  }
  return gefunden;
}

using RepariertAm1Maerz2026 = AmErstenMaerz2026;

// An adhesive bridge with one wing re-cemented: 6.8.1 once for its wing,
// whichever bridge word takes it out and puts it back, and the same BEMA
// rows as the two-wing bridge (95a once, the adhesive conditioning per
// tooth), nothing billed privately. A crown bridge on one anchor keeps its
// answer.
TEST_F(RepariertAm1Maerz2026, AdhaesivbrueckeMitEinemFluegel) {
  struct Brueckenfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste bema;
  };
  const std::vector<Brueckenfall> faelle = {
      {"11 ab 21 a 11,21 >wdebad @kzv", {"6.8.1|1|21"}, {"95a|1|11,21"}},
      {"11 ab 21 a 11,21 >wdeb @kzv", {"6.8.1|1|21"}, {"95a|1|11,21"}},
      {"11 ab 21 a 11,21 >wdebvv @kzv", {"6.8.1|1|21"}, {"95a|1|11,21"}},
      {"11 ab 21 a 11,21 >wdebvo @kzv", {"6.8.1|1|21"}, {"95a|1|11,21"}},
      {"12 a 11 ab 12,11 >wdebad @kzv", {"6.8.1|1|12"}, {"95a|1|12,11"}},
      {"32 a 31 ab 32,31 >wdebad @kzv", {"6.8.1|1|32"}, {"95a|1|32,31"}},
      {"11 ab 21 a 21 >wdekad @kzv", {"6.8.1|1|21"}, {"24a|1|21"}},
      // The two-wing bridge.
      {"12 a 11 ab 21 a 12,11,21 >wdebad @kzv", {"6.8.1|2|12,21"}, {"95a|1|12-21"}},
      // A free-end crown bridge on one anchor earns no subsidy.
      {"11 b 21 k 11,21 >wdeb @kzv", {}, {}},
  };
  for (const Brueckenfall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(Zuschusszeilen(a.dokument), f.zuschuesse) << f.anfrage;
    EXPECT_EQ(Bema(a.dokument), f.bema) << f.anfrage;
    if (!f.zuschuesse.empty()) {
      EXPECT_TRUE(Zeilen(a.dokument, "GOZ-ZE").empty()) << f.anfrage;
    }
  }
}

// A denture that implants carry: every word that restores it (breaks,
// clasps, telescopes, attachments, relinings) earns 7.7 once per denture,
// never a subsidy 6.0 to 6.3 beside it; the extension words keep 6.4 and
// 6.5. The conventional twin keeps its single subsidy of section 6.
TEST_F(RepariertAm1Maerz2026, ImplantatgetrageneProtheseNur77) {
  struct Prothesenfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste bema;  // empty: not compared
  };
  std::vector<Prothesenfall> faelle = {
      {"uk e 33 t 43 i 43 >bruchkst 33 >teleaktiv +ukatro @kzv", {"7.7|1|UK"}, {"100bi|1|UK", "89|1|UK"}},
      {"uk e 33 t 43 i 43 >bruchkst 33 >teleauflab +ukatro @kzv", {"7.7|1|UK"}, {"100bi|1|UK", "89|1|UK"}},
      {"uk e 33 t 43 i 33 >teleaktiv @kzv", {"7.7|1|UK"}, {"100ai|1|UK"}},
      {"uk e 33 t 43 i 33 >teleauflab @kzv", {"7.7|1|UK"}, {"100bi|1|UK", "89|1|UK"}},
      {"uk e 33 t 43 i 33 >telesbef @kzv", {"7.7|1|UK"}, {"100bi|1|UK", "89|1|UK"}},
      {"uk e 33 t 43 i 33 >frikelemneu @kzv", {"7.7|1|UK"}, {"100ai|1|UK"}},
      {"uk e 33 t 43 i 33 >aktiv @kzv", {"7.7|1|UK"}, {"100ai|1|UK"}},
      {"uk e 33 ko 43 i 33 >geschaktiv @kzv", {"7.7|1|UK"}, {"100ai|1|UK"}},
      // The conventional twin.
      {"uk e 33 t 44 k 43 >bruchkst 33 >teleaktiv @kzv", {"6.2|1|UK"}, {"100b|1|UK", "89|1|UK"}},
      // Extensions keep their own subsidy beside the denture's 7.7.
      {"35 36 37 e 34 x 33 k 38 i 34 >erwzankst @kzv", {"6.4|1|UK"}, {"100bi|1|UK", "89|1|UK"}},
      {"35 36 37 e 34 x 33 k 38 i 34 >erwzanmog @kzv", {"6.5|1|UK"}, {"100bi|1|UK", "89|1|UK"}},
      {"35 36 37 e 34 x 33 k 38 i 34 >erwzankst 36 >sprung @kzv", {"6.4|1|UK", "7.7|1|UK"}, {}},
  };
  // Every telescope word alone and beside a fracture repair of the same
  // denture.
  for (const char* wort : {"teleaktiv", "teleauf", "teleauflab", "telesbef", "telesvvbef", "telesvobef", "frikelemneu"}) {
    faelle.push_back({std::string("uk e 33 t 43 i 33 >") + wort + " @kzv", {"7.7|1|UK"}, {}});
    faelle.push_back({std::string("uk e 33 t 43 i 43 >bruchkst 33 >") + wort + " +ukatro @kzv", {"7.7|1|UK"}, {}});
  }
  for (const Prothesenfall& f : faelle) {
    const Abrechnungszeilen a = AbrechnungFragen(f.anfrage);
    EXPECT_EQ(a.zuschuesse, f.zuschuesse) << f.anfrage;
    if (!f.bema.empty()) {
      EXPECT_EQ(a.bema, f.bema) << f.anfrage;
    }
  }
}

// The secondary telescope filled in the lab bills the implant variant of the
// partial relining on a denture that implants carry.
TEST_F(RepariertAm1Maerz2026, TeleskopImLaborAufgefuellt) {
  struct Laborfall {
    std::string anfrage;
    std::string bel;
    std::string nicht;
  };
  const Laborfall faelle[] = {
      {"uk e 33 t 43 i 33 >teleauflab @kzv", "808 8|1|33", "808 0|1|33"},
      {"uk e 33 t 44 k 33 >teleauflab @kzv", "808 0|1|33", "808 8|1|33"},
  };
  for (const Laborfall& f : faelle) {
    const Abrechnungszeilen a = AbrechnungFragen(f.anfrage);
    EXPECT_TRUE(HatZeile(a.bel, f.bel)) << f.anfrage;
    EXPECT_FALSE(HatZeile(a.bel, f.nicht)) << f.anfrage;
  }
}

// Extending a denture bills one base unit: 801 8 when implants carry it,
// 801 0 otherwise.
TEST_F(RepariertAm1Maerz2026, ErweiterungEineGrundeinheit) {
  struct Erweiterungsfall {
    std::string anfrage;
    std::string grundeinheit;
  };
  const Erweiterungsfall faelle[] = {
      {"35 36 37 e 34 x 33 k 38 i 34 >erwzankst @kzv", "801 8|1|UK"},
      {"35 36 37 e 34 x 33 k 38 i 34 >erwzanmog @kzv", "801 8|1|UK"},
      {"35 36 37 e 34 x 33 k 34 >erwzankst @kzv", "801 0|1|UK"},
      {"35 36 37 e 34 x 33 k 34 >erwzanmog @kzv", "801 0|1|UK"},
  };
  for (const Erweiterungsfall& f : faelle) {
    EXPECT_EQ(ZeilenMit(AbrechnungFragen(f.anfrage).bel, "801"), Liste{f.grundeinheit}) << f.anfrage;
  }
}

// A relining in a repair reads the jaw's findings for complete or partial
// only for its subsidy (6.6 or 6.7). The relining itself bills by its kind,
// on every denture: with border moulding 100e in the upper and 100f in the
// lower jaw, in the lab 100d with 809 0; on implants the "i" forms with
// 809 8. The lab's base unit (801 0, on implants 801 8) comes once per
// denture and not beside a relining alone: only another repair of the same
// denture brings it.
TEST_F(RepariertAm1Maerz2026, UnterfuetterungDerTotalenNachBefund) {
  struct Unterfuetterungsfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste bema;
    std::string bel;      // the relining's lab row; empty: none asked for
    Liste grundeinheiten;  // the lab rows "801 ..."
  };
  const std::vector<Unterfuetterungsfall> faelle = {
      {"uk e 41 >ufrandkst @kzv", {"6.7|1|UK"}, {"100f|1|UK", "89|1|UK"}, "809 0|1|UK", {}},
      {"ok e 11 >ufrandkst @kzv", {"6.7|1|OK"}, {"100e|1|OK", "89|1|OK"}, "809 0|1|OK", {}},
      {"uk e 41 >uflab @kzv", {"6.7|1|UK"}, {"100d|1|UK", "89|1|UK"}, "809 0|1|UK", {}},
      {"ok e 11 >uflab @kzv", {"6.7|1|OK"}, {"100d|1|OK", "89|1|OK"}, "809 0|1|OK", {}},
      {"uk e 41 >ufrebaskst @kzv", {"6.7|1|UK"}, {"100f|1|UK", "89|1|UK"}, "810 0|1|UK", {}},
      {"uk e 33 43 t 36 >uflab @kzv", {"6.7|1|UK"}, {"100d|1|UK", "89|1|UK"}, "809 0|1|UK", {}},
      {"uk e 43 i 33 i 41 >ufrandkst +ukatro @kzv", {"7.7|1|UK"}, {"100fi|1|UK", "89|1|UK"}, "809 8|1|UK", {}},
      {"ok e 13 i 23 i 11 >ufrandkst +okatro @kzv", {"7.7|1|OK"}, {"100ei|1|OK", "89|1|OK"}, "809 8|1|OK", {}},
      {"uk e 43 i 33 i 41 >uflab +ukatro @kzv", {"7.7|1|UK"}, {"100di|1|UK", "89|1|UK"}, "809 8|1|UK", {}},
      // Partial dentures.
      {"uk e 33 43 44 k 36 >ufrandkst @kzv", {"6.6|1|UK"}, {"100f|1|UK", "89|1|UK"}, "809 0|1|UK", {}},
      {"uk e 33 43 44 k 36 >ufrebaskst @kzv", {"6.6|1|UK"}, {"100f|1|UK", "89|1|UK"}, "810 0|1|UK", {}},
      {"34 35 36 37 e 36 >uflab @kzv", {"6.6|1|UK"}, {"100d|1|UK", "89|1|UK"}, "809 0|1|UK", {}},
      {"46-47 e 36-37 e 36 >uflab @kzv", {"6.6|1|UK"}, {"100d|1|UK", "89|1|UK"}, "809 0|1|UK", {}},
      {"16-17 e 26-27 e 16 >uflab @kzv", {"6.6|1|OK"}, {"100d|1|OK", "89|1|OK"}, "809 0|1|OK", {}},
      {"35 36 37 e 34 k 38 i 36 >uflab @kzv", {"7.7|1|UK"}, {"100di|1|UK", "89|1|UK"}, "809 8|1|UK", {}},
      // The direct relining in the mouth stays the partial relining 100c.
      {"16-17 e 26-27 e 16 >ufdirekt @kzv", {"6.6|1|OK"}, {"100c|1|OK", "89|1|OK"}, "", {}},
      {"ok e 16 >ufdirekt @kzv", {"6.7|1|OK"}, {"100c|1|OK", "89|1|OK"}, "", {}},
      // A fracture and a relining of the same denture: only the higher
      // number of the two, and the base unit once for the denture.
      {"46-47 e 36-37 e 46 >bruchkst 36 >uflab @kzv", {"6.2|1|UK", "6.6|1|UK"}, {"100d|1|UK", "89|1|UK"},
       "809 0|1|UK", {"801 0|1|UK"}},
      {"uk e 33 43 k 36 >ufrandkst 46 >zanbef @kzv", {"6.1|1|UK", "6.6|1|UK"}, {"100f|1|UK", "89|1|UK"},
       "809 0|1|UK", {"801 0|1|UK"}},
      {"uk e 43 i 33 i 41 >uflab 36 >bruchkst +ukatro @kzv", {"7.7|1|UK"}, {"100di|1|UK", "89|1|UK"}, "809 8|1|UK",
       {"801 8|1|UK"}},
      // Two dentures: the one mended bills its base unit, the one only
      // relined none.
      {"ok e uk e 16 >bruchkst 36 >uflab @kzv", {"6.2|1|OK", "6.7|1|UK"}, {"100b|1|OK", "100d|1|UK", "89|1|OK,UK"},
       "809 0|1|UK", {"801 0|1|OK"}},
  };
  for (const Unterfuetterungsfall& f : faelle) {
    const Abrechnungszeilen a = AbrechnungFragen(f.anfrage);
    EXPECT_EQ(a.zuschuesse, f.zuschuesse) << f.anfrage;
    EXPECT_EQ(a.bema, f.bema) << f.anfrage;
    if (!f.bel.empty()) {
      EXPECT_TRUE(HatZeile(a.bel, f.bel)) << f.anfrage << ": " << f.bel;
    }
    EXPECT_EQ(ZeilenMit(a.bel, "801"), f.grundeinheiten) << f.anfrage;
  }
}

// An implant that stands beside no replaced tooth changes nothing, however
// many positions are replaced and in either jaw: the answer equals the one
// without it. The edentulous jaw on implants keeps 7.7.
TEST_F(RepariertAm1Maerz2026, ImplantatZwischenKronenAendertNichts) {
  struct Paar {
    std::string mit;
    std::string ohne;
  };
  const Paar paare[] = {
      {"38 37 36 35 31 41 42 43 44 45 46 47 e 34 k 33 i 32 k 48 k 36 >sprung @kzv",
       "38 37 36 35 31 41 42 43 44 45 46 47 e 34 k 32 k 48 k 36 >sprung @kzv"},
      {"37 36 35 31 41 42 43 44 45 46 47 e 34 k 33 i 32 k 48 k 38 k 36 >sprung @kzv",
       "37 36 35 31 41 42 43 44 45 46 47 e 34 k 32 k 48 k 38 k 36 >sprung @kzv"},
      {"38 37 36 35 31 41 42 43 44 45 46 47 48 e 34 k 33 i 32 k 36 >sprung @kzv",
       "38 37 36 35 31 41 42 43 44 45 46 47 48 e 34 k 32 k 36 >sprung @kzv"},
      {"38 37 36 35 31 41 42 43 44 45 46 47 48 e 34 k 33 sw 32 k 36 >uflab @kzv",
       "38 37 36 35 31 41 42 43 44 45 46 47 48 e 34 k 32 k 36 >uflab @kzv"},
      {"18 17 16 15 11 21 22 23 24 25 26 27 e 14 k 13 i 12 k 28 k 16 >sprung @kzv",
       "18 17 16 15 11 21 22 23 24 25 26 27 e 14 k 12 k 28 k 16 >sprung @kzv"},
  };
  for (const Paar& p : paare) {
    const Abrechnungszeilen mit = AbrechnungFragen(p.mit);
    const Abrechnungszeilen ohne = AbrechnungFragen(p.ohne);
    EXPECT_EQ(mit.zuschuesse, ohne.zuschuesse) << p.mit;
    EXPECT_EQ(mit.bema, ohne.bema) << p.mit;
    EXPECT_EQ(mit.bel, ohne.bel) << p.mit;
    EXPECT_FALSE(HatZeile(mit.zuschuesse, "7.7|1|UK") || HatZeile(mit.zuschuesse, "7.7|1|OK")) << p.mit;
  }
  EXPECT_EQ(AbrechnungFragen("uk e 43 i 33 i 41 >bruchkst +ukatro @kzv").zuschuesse, Liste{"7.7|1|UK"});
}

TEST_F(Reparaturzuschuesse, UnterfuetterungNachVorhandenerProthese) {
  std::vector<Fall> faelle;
  // Every relining word on a complete denture: 6.7 for the jaw.
  for (const char* wort : {"uflab", "ufrandkst", "ufrandmog", "ufrebaskst", "ufrebasmog", "ufdirekt"}) {
    faelle.push_back({std::string("uk e 36 >") + wort + " @kzv", {"6.7|1|UK"}});
    faelle.push_back({std::string("ok e 16 >") + wort + " @kzv", {"6.7|1|OK"}});
  }
  // A mucosa-borne cover denture over root caps or telescopes: 6.7.
  faelle.push_back({"uk e 33 43 r 36 >uflab @kzv", {"6.7|1|UK"}});
  faelle.push_back({"uk e 33 43 t 36 >uflab @kzv", {"6.7|1|UK"}});
  // Partial dentures: 6.6.
  faelle.push_back({"34 35 36 37 e 36 >uflab @kzv", {"6.6|1|UK"}});
  faelle.push_back({"34 35 36 37 e 36 >ufdirekt @kzv", {"6.6|1|UK"}});
  faelle.push_back({"uk e 33 43 44 k 36 >ufrandkst @kzv", {"6.6|1|UK"}});
  faelle.push_back({"uk e 33 43 44 k 36 >ufrebasmog @kzv", {"6.6|1|UK"}});
  FaellePruefen(faelle);
}

TEST_F(Reparaturzuschuesse, TeleskopteileErneuert) {
  FaellePruefen({
      // One part renewed: 6.10.
      {"13 t 12 11 e 13 >telepneu @kzv", {"6.10|1|13"}},
      {"13 t 12 11 e 13 >telesneu @kzv", {"6.10|1|13"}},
      {"13 t 12 11 e 13 >telesvvern @kzv", {"4.7|1|13", "6.10|1|13"}},
      // Primary and secondary telescope of one tooth renewed: new care, no
      // 6.10, in either order.
      {"13 t 12 11 e 13 >telepneu 13 >telesneu @kzv", {}},
      {"13 t 12 11 e 13 >telesneu 13 >telepneu @kzv", {}},
      // Both parts at 13, only the secondary at 23: 6.10 at 23 alone.
      {"13 23 t 12-22 e 13 >telepneu 13 23 >telesneu @kzv", {"6.10|1|23"}},
  });
}

// Two repair words at one tooth: re-cementing the crown and renewing its
// veneer in the lab. Both words reach the tooth when each names it.
TEST_F(Reparaturzuschuesse, ZweiReparaturenAnEinemZahn) {
  for (const char* anfrage : {"36 k 36 >wdek 36 >ernvvl @kzv", "36 k 36 >ernvvl 36 >wdek @kzv"}) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(anfrage);
    ASSERT_FALSE(a.dokument.empty()) << anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << anfrage;
    // 36 lies outside the veneering zone: the crown's 6.8 once.
    EXPECT_EQ(Zuschusszeilen(a.dokument), Liste{"6.8|1|36"}) << anfrage;
    EXPECT_EQ(Bema(a.dokument), (Liste{"19|1|36", "24a|1|36", "24b|1|36"})) << anfrage;
  }
  // In the veneering zone the veneer's 6.9 stands beside the crown's 6.8.
  MotorzustandZuruecksetzen();
  const ZeAntwort a = ZeFragen("14 k 14 >wdek 14 >ernvvl @kzv");
  EXPECT_EQ(Zuschusszeilen(a.dokument), (Liste{"6.8|1|14", "6.9|1|14"}));
}

// Re-cementing bridges bills 95a for a bridge of two anchors and 95b for one
// with more, once per bridge: an anchor at the jaw's end counts, and two
// bridges whose anchor crowns stand side by side are two bridges.
TEST_F(RepariertAm1Maerz2026, WiedereinsetzenJeBruecke) {
  struct Brueckenfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste wiedereinsetzen;  // the BEMA rows 95a and 95b
  };
  const std::vector<Brueckenfall> faelle = {
      {"48 k 47 b 46 k 45 k 48,47,46,45 >wdeb @kzv", {"6.8|3|45,46,48"}, {"95b|1|45-48"}},
      {"18 k 17 k 16 b 15 k 18,17,16,15 >wdeb @kzv", {"6.8|3|18,17,15"}, {"95b|1|18-15"}},
      {"28 k 27 k 26 b 25 k 28,27,26,25 >wdeb @kzv", {"6.8|3|25,27,28"}, {"95b|1|25-28"}},
      {"38 k 37 b 36 k 35 k 38,37,36,35 >wdeb @kzv", {"6.8|3|38,36,35"}, {"95b|1|38-35"}},
      {"47 k 46 b 45 k 44 k 43 b 42 k 47,46,45 >wdeb 44,43,42 >wdeb @kzv", {"6.8|4|42,44,45,47"},
       {"95a|2|42-47"}},
      {"37 k 36 b 35 k 34 k 33 b 32 k 37,36,35 >wdeb 34,33,32 >wdeb @kzv", {"6.8|4|37,35,34,32"},
       {"95a|2|37-32"}},
      // Beside each other a bridge of three anchors and one of two.
      {"48 k 47 k 46 b 45 k 44 k 43 b 42 k 48,47,46,45 >wdeb 44,43,42 >wdeb @kzv", {"6.8|5|42,44,45,47,48"},
       {"95a|1|42-44", "95b|1|45-48"}},
  };
  for (const Brueckenfall& f : faelle) {
    const Abrechnungszeilen a = AbrechnungFragen(f.anfrage);
    EXPECT_EQ(a.zuschuesse, f.zuschuesse) << f.anfrage;
    EXPECT_EQ(ZeilenMit(a.bema, "95"), f.wiedereinsetzen) << f.anfrage;
  }
}

// A crown or bridge that is set again (24a, 95a or 95b, also when the lab
// renews its veneer and so takes it off) earns 6.8 per cemented tooth beside
// the 6.9 of the renewed veneer; a veneer renewed in the mouth with nothing
// set again earns 6.9 alone. A bridge taken off for its veneer is the same
// case whether its re-cementing is entered as well or not: a provisional per
// unit (BEMA 19), 95a once, 95c for the veneer.
TEST_F(RepariertAm1Maerz2026, WiedereinsetzenNebenErneuerterVerblendung) {
  struct Verblendfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste bema;
  };
  const Liste bruecke13 = {"19|3|15-13", "95a|1|15-13", "95c|1|13"};
  const Liste bruecke43 = {"19|3|43-45", "95a|1|43-45", "95c|1|43"};
  const std::vector<Verblendfall> faelle = {
      {"15 k 14 b 13 k 15,14,13 >wdeb 13 >ernvvl @kzv", {"6.8|2|15,13", "6.9|1|13"}, bruecke13},
      {"15 k 14 b 13 k 13 >ernvvl @kzv", {"6.8|2|15,13", "6.9|1|13"}, bruecke13},
      {"15 k 14 b 13 k 15,14,13 >ernvvl @kzv", {"6.8|2|15,13", "6.9|3|15-13"},
       {"19|3|15-13", "95a|1|15-13", "95c|3|15-13"}},
      {"45 k 44 b 43 k 45,44,43 >wdeb 43 >ernvvl @kzv", {"6.8|2|43,45", "6.9|1|43"}, bruecke43},
      {"45 k 44 b 43 k 43 >ernvvl @kzv", {"6.8|2|43,45", "6.9|1|43"}, bruecke43},
      {"14 k 14 >ernvvl @kzv", {"6.8|1|14", "6.9|1|14"}, {"19|1|14", "24a|1|14", "24b|1|14"}},
      {"14 k 14 >ernvvl 14 >wdek @kzv", {"6.8|1|14", "6.9|1|14"}, {"19|1|14", "24a|1|14", "24b|1|14"}},
      {"34 k 34 >ernvvl 34 >wdek @kzv", {"6.8|1|34", "6.9|1|34"}, {"19|1|34", "24a|1|34", "24b|1|34"}},
      // Renewed in the mouth beside the crown or bridge set again.
      {"24 k 24 >ernvvm 24 >wdek @kzv", {"6.8|1|24", "6.9|1|24"}, {"24a|1|24", "24b|1|24"}},
      {"25 k 24 b 23 k 25,24,23 >wdeb 23 >ernvvm @kzv", {"6.8|2|23,25", "6.9|1|23"}, {"95a|1|23-25", "95c|1|23"}},
      // Renewed in the mouth alone.
      {"24 k 24 >ernvvm @kzv", {"6.9|1|24"}, {"24b|1|24"}},
      {"23 k 24 b 25 k 23,24 >ernvvm @kzv", {"6.9|2|23,24"}, {"95c|2|23,24"}},
  };
  for (const Verblendfall& f : faelle) {
    const Abrechnungszeilen a = AbrechnungFragen(f.anfrage);
    EXPECT_EQ(a.zuschuesse, f.zuschuesse) << f.anfrage;
    EXPECT_EQ(a.bema, f.bema) << f.anfrage;
  }
}

// Fixing a bridge on crowns again adhesively is re-cementing it: 6.8 per
// anchor crown, 95a or 95b as for the plain word, and the adhesive fixing
// (GOZ 2197) per anchor, not at the pontic. A bridge on adhesive wings keeps
// 6.8.1 per wing.
TEST_F(RepariertAm1Maerz2026, AdhaesivesWiedereinsetzenAufKronen) {
  struct Adhaesivfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste wiedereinsetzen;  // the BEMA rows 95a and 95b
    Liste befestigung;      // the GOZ rows 2197
  };
  const std::vector<Adhaesivfall> faelle = {
      {"15 k 14 b 13 k 15,14,13 >wdebad @kzv", {"6.8|2|15,13"}, {"95a|1|15-13"}, {"2197|2|15,13"}},
      {"25 k 24 b 23 k 25,24,23 >wdebad @kzv", {"6.8|2|23,25"}, {"95a|1|23-25"}, {"2197|2|23,25"}},
      {"45 k 44 b 43 k 45,44,43 >wdebad @kzv", {"6.8|2|43,45"}, {"95a|1|43-45"}, {"2197|2|43,45"}},
      {"48 k 47 b 46 k 45 k 48,47,46,45 >wdebad @kzv", {"6.8|3|45,46,48"}, {"95b|1|45-48"}, {"2197|3|45,46,48"}},
      // Wings.
      {"12 a 11 ab 21 a 12,11,21 >wdebad @kzv", {"6.8.1|2|12,21"}, {"95a|1|12-21"}, {"2197|2|12,21"}},
      {"32 a 31 ab 41 a 32,31,41 >wdebad @kzv", {"6.8.1|2|32,41"}, {"95a|1|32-41"}, {"2197|2|32,41"}},
  };
  for (const Adhaesivfall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(Zuschusszeilen(a.dokument), f.zuschuesse) << f.anfrage;
    EXPECT_EQ(ZeilenMit(Bema(a.dokument), "95"), f.wiedereinsetzen) << f.anfrage;
    EXPECT_EQ(ZeilenMit(Gebuehrenzeilen(a.dokument, "GOZ-KC"), "2197"), f.befestigung) << f.anfrage;
  }
}

// A crown re-cemented or mended on its own beside a re-cemented bridge is no
// splinted anchor of that bridge: the bridge of two anchors keeps 95a, the
// crown bills its own 24a and 6.8. A crown named with the bridge stays its
// anchor.
TEST_F(RepariertAm1Maerz2026, EinzelkroneNebenBrueckeIstKeinAnker) {
  struct Nachbarfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste bema;
  };
  const std::vector<Nachbarfall> faelle = {
      {"14 k 15 b 16 k 17 k 14,15,16 >wdeb 17 >wdek @kzv", {"6.8|3|17,16,14"}, {"24a|1|17", "95a|1|16-14"}},
      {"24 k 25 b 26 k 27 k 24,25,26 >wdeb 27 >wdek @kzv", {"6.8|3|24,26,27"}, {"24a|1|27", "95a|1|24-26"}},
      {"34 k 35 b 36 k 37 k 34,35,36 >wdeb 37 >wdek @kzv", {"6.8|3|37,36,34"}, {"24a|1|37", "95a|1|36-34"}},
      {"44 k 45 b 46 k 47 k 44,45,46 >wdeb 47 >wdek @kzv", {"6.8|3|44,46,47"}, {"24a|1|47", "95a|1|44-46"}},
      {"14 k 15 b 16 k 17 k 14,15,16 >wdeb 17 >wdekad @kzv", {"6.8|3|17,16,14"}, {"24a|1|17", "95a|1|16-14"}},
      {"14 k 15 b 16 k 17 k 14,15,16 >wdeb 17 >repk @kzv", {"6.8|3|17,16,14"},
       {"19|1|17", "24a|1|17", "95a|1|16-14"}},
      {"14 k 15 b 16 k 17 k 16 >ernvvl 17 >wdek @kzv", {"6.8|3|17,16,14"},
       {"19|3|16-14", "24a|1|17", "95a|1|16-14", "95c|1|16"}},
      // Without the crown's repair, and with the crown named with the bridge.
      {"14 k 15 b 16 k 17 k 14,15,16 >wdeb @kzv", {"6.8|2|16,14"}, {"95a|1|16-14"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb @kzv", {"6.8|3|17,16,14"}, {"95b|1|17-14"}},
      // A bridge of three anchors beside the crown keeps 95b.
      {"18 k 17 k 16 b 15 k 14 k 18,17,16,15 >wdeb 14 >wdek @kzv", {"6.8|4|18,17,15,14"},
       {"24a|1|14", "95b|1|18-15"}},
  };
  for (const Nachbarfall& f : faelle) {
    const Abrechnungszeilen a = AbrechnungFragen(f.anfrage);
    EXPECT_EQ(a.zuschuesse, f.zuschuesse) << f.anfrage;
    EXPECT_EQ(a.bema, f.bema) << f.anfrage;
  }
}

// GOZ 2030 (adhesive technique) counts once per jaw half or front region
// (canine to canine) whose anchors or crowns the repair fixes, not per unit
// (the pontics between them are no teeth of the row): a bridge in one
// posterior region once, a bridge from the premolars to the canine twice
// (the canine lies in the front region), a bridge of the front region once,
// bridges in two jaws once per region each.
TEST_F(RepariertAm1Maerz2026, Adhaesivtechnik2030JeKieferhaelfteOderFrontzahnbereich) {
  struct Fall2030 {
    const char* anfrage;
    const char* zeile;  // the GOZ row 2030 as "number|count|teeth"
  };
  const Fall2030 faelle[] = {
      {"44 k 45 b 46 k 44,45,46 >wdebad @kzv", "2030|1|44,46"},
      {"34 k 35 b 36 k 34,35,36 >wdebad @kzv", "2030|1|36,34"},
      {"14 k 15 b 16 k 14,15,16 >wdebad @kzv", "2030|1|16,14"},
      {"24 k 25 b 26 k 24,25,26 >wdebad @kzv", "2030|1|24,26"},
      {"15 k 14 b 13 k 15,14,13 >wdebad @kzv", "2030|2|15,13"},
      {"25 k 24 b 23 k 25,24,23 >wdebad @kzv", "2030|2|23,25"},
      {"35 k 34 b 33 k 35,34,33 >wdebad @kzv", "2030|2|35,33"},
      {"45 k 44 b 43 k 45,44,43 >wdebad @kzv", "2030|2|43,45"},
      {"13 k 12 b 11 b 21 k 13,12,11,21 >wdebad @kzv", "2030|1|13,21"},
      {"15 k 14 b 13 k 15,14,13 >wdebad 44 k 45 b 46 k 44,45,46 >wdebad @kzv", "2030|3|15,13,44,46"},
      // Two single crowns fixed adhesively in two jaw halves, and a crown
      // beside the bridge in the same jaw half.
      {"14 k 14 >wdekads 24 k 24 >wdekads @kzv", "2030|2|14,24"},
      {"15 k 14 b 13 k 15,14,13 >wdebad 16 k 16 >wdekads @kzv", "2030|2|16,15,13"},
  };
  for (const Fall2030& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(ZeilenMit(Gebuehrenzeilen(a.dokument, "GOZ-KC"), "2030|"), Liste{f.zeile}) << f.anfrage;
  }
}

// A bridge taken off so that the lab renews the veneer of some of its units:
// the lab rows (820 0, 807 0) and the veneer alloy belong to the units whose
// veneer is renewed; every unit taken off, a crown splinted beyond an anchor
// and named with the bridge included, gets a provisional (BEMA 19); bMF
// counts once per jaw half or front region of the anchors and crowns taken
// off and the units whose veneer is renewed; 95c stands beside 95a and 95b
// alike; a bridge named for adhesive re-cementing keeps GOZ 2197 per anchor.
// The subsidies stay 6.8 per anchor and 6.9 per renewed veneer.
TEST_F(RepariertAm1Maerz2026, VerblendungImLaborNurAnDenErneuertenGliedern) {
  struct Laborfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste bema;        // BEMA rows 19 and 95a-95d
    Liste labor;       // BEL rows 807 0 and 820 0
    std::string bmf;   // the bMF row
    Liste metall;      // metal rows as "abbreviation|grams|teeth"
    Liste befestigung; // GOZ rows 2197
  };
  const Liste bema13 = {"19|3|15-13", "95a|1|15-13", "95c|1|13"};
  const Liste labor13 = {"807 0|1|13", "820 0|1|13"};
  const Liste gold13 = {"goldverb|3|13"};
  const std::vector<Laborfall> faelle = {
      {"15 k 14 b 13 k 13 >ernvvl @kzv", {"6.8|2|15,13", "6.9|1|13"}, bema13, labor13, "bmf|2|15,13", gold13, {}},
      {"15 k 14 b 13 k 15,14,13 >wdeb 13 >ernvvl @kzv", {"6.8|2|15,13", "6.9|1|13"}, bema13, labor13, "bmf|2|15,13",
       gold13, {}},
      {"25 k 24 b 23 k 23 >ernvvl @kzv", {"6.8|2|23,25", "6.9|1|23"}, {"19|3|23-25", "95a|1|23-25", "95c|1|23"},
       {"807 0|1|23", "820 0|1|23"}, "bmf|2|23,25", {"goldverb|3|23"}, {}},
      {"35 k 34 b 33 k 33 >ernvvl @kzv", {"6.8|2|35,33", "6.9|1|33"}, {"19|3|35-33", "95a|1|35-33", "95c|1|33"},
       {"807 0|1|33", "820 0|1|33"}, "bmf|2|35,33", {"goldverb|2|33"}, {}},
      {"45 k 44 b 43 k 43 >ernvvl @kzv", {"6.8|2|43,45", "6.9|1|43"}, {"19|3|43-45", "95a|1|43-45", "95c|1|43"},
       {"807 0|1|43", "820 0|1|43"}, "bmf|2|43,45", {"goldverb|2|43"}, {}},
      // A single crown: its own veneer.
      {"14 k 14 >ernvvl @kzv", {"6.8|1|14", "6.9|1|14"}, {"19|1|14"}, {"820 0|1|14"}, "bmf|1|14", {"goldverb|4|14"}, {}},
      // Four units taken off, the crown 13 splinted beyond the anchor 14.
      {"16 k 15 b 14 k 13 k 16,15,14,13 >wdeb 14 >ernvvl @kzv", {"6.8|3|16,14,13", "6.9|1|14"},
       {"19|4|16-13", "95b|1|16-13", "95c|1|14"}, {"807 0|1|14", "820 0|1|14"}, "bmf|2|16,14,13", {"goldverb|4|14"}, {}},
      {"46 k 45 b 44 k 43 k 46,45,44,43 >wdeb 44 >ernvvl @kzv", {"6.8|3|43,44,46", "6.9|1|44"},
       {"19|4|43-46", "95b|1|43-46", "95c|1|44"}, {"807 0|1|44", "820 0|1|44"}, "bmf|2|43,44,46", {"goldverb|2|44"}, {}},
      // A bridge of five units with three anchors.
      {"17 k 16 b 15 k 14 b 13 k 13 >ernvvl @kzv", {"6.8|3|17,15,13", "6.9|1|13"},
       {"19|5|17-13", "95b|1|17-13", "95c|1|13"}, labor13, "bmf|2|17,15,13", gold13, {}},
      // Fixed adhesively when it comes back from the lab.
      {"15 k 14 b 13 k 15,14,13 >wdebad 13 >ernvvl @kzv", {"6.8|2|15,13", "6.9|1|13"}, bema13, labor13,
       "bmf|2|15,13", gold13, {"2197|2|15,13"}},
      {"45 k 44 b 43 k 45,44,43 >wdebad 43 >ernvvl @kzv", {"6.8|2|43,45", "6.9|1|43"},
       {"19|3|43-45", "95a|1|43-45", "95c|1|43"}, {"807 0|1|43", "820 0|1|43"}, "bmf|2|43,45", {"goldverb|2|43"},
       {"2197|2|43,45"}},
  };
  for (const Laborfall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(Zuschusszeilen(a.dokument), f.zuschuesse) << f.anfrage;
    const Liste bema = Bema(a.dokument);
    Liste bemaRepariert = ZeilenMit(bema, "19|");
    for (const std::string& zeile : ZeilenMit(bema, "95")) bemaRepariert.push_back(zeile);
    EXPECT_EQ(bemaRepariert, f.bema) << f.anfrage;
    Liste labor = ZeilenMit(Gebuehrenzeilen(a.dokument, "BEL"), "807 0|");
    for (const std::string& zeile : ZeilenMit(Gebuehrenzeilen(a.dokument, "BEL"), "820 0|")) labor.push_back(zeile);
    EXPECT_EQ(labor, f.labor) << f.anfrage;
    EXPECT_EQ(ZeilenMit(Gebuehrenzeilen(a.dokument, "BEMA-Begleit"), "bmf|"), Liste{f.bmf}) << f.anfrage;
    Liste metall;
    for (const auto& zeile : ZeilenMitNamen(a.dokument, "MET")) {
      metall.push_back(Feldwert(zeile, "Kuerzel") + "|" + Feldwert(zeile, "Anzahl") + "|" + Feldwert(zeile, "Zahn"));
    }
    EXPECT_EQ(metall, f.metall) << f.anfrage;
    EXPECT_EQ(ZeilenMit(Gebuehrenzeilen(a.dokument, "GOZ-KC"), "2197|"), f.befestigung) << f.anfrage;
  }
}

// BEMA 89 counts once per case, however many repairs ask for it, in one jaw
// or in both; its tooth text names the jaws.
TEST_F(RepariertAm1Maerz2026, Bema89EinmalJeFall) {
  struct Fall89 {
    std::string anfrage;
    std::string zeile;
  };
  const Fall89 faelle[] = {
      {"46 k 46 >einschl ok e 16 >ufdirekt @kzv", "89|1|OK,UK"},
      {"46-47 e 36-37 e 46 >bruchkst 36 >uflab @kzv", "89|1|UK"},
      {"ok e uk e 16 >ufdirekt 36 >ufdirekt @kzv", "89|1|OK,UK"},
      {"ok e 16 >ufdirekt @kzv", "89|1|OK"},
  };
  for (const Fall89& f : faelle) {
    EXPECT_EQ(ZeilenMit(AbrechnungFragen(f.anfrage).bema, "89|"), Liste{f.zeile}) << f.anfrage;
  }
}

// GOZ 2030 and bMF are billed per appointment and region: a post fixed
// adhesively when the crown is taken off and the crown fixed adhesively when
// it is set again are two appointments of one region, so 2030 counts twice;
// two teeth of one region in one appointment count once, two regions in two
// appointments twice. bMF of a post stands in the appointment of taking off
// alone.
TEST_F(RepariertAm1Maerz2026, Adhaesivtechnik2030JeSitzungUndRegion) {
  struct Sitzungsfall {
    const char* anfrage;
    const char* goz2030;  // the GOZ row 2030 as "number|count|teeth"
    Liste bmf;            // the bMF rows
  };
  const Sitzungsfall faelle[] = {
      {"14 k 14 >wustad 14 >wdekads @kzv", "2030|2|14", {"bmf|1|14"}},
      {"24 k 24 >wustad 24 >wdekads @kzv", "2030|2|24", {"bmf|1|24"}},
      {"34 k 34 >wustad 34 >wdekads @kzv", "2030|2|34", {"bmf|1|34"}},
      {"44 k 44 >wustad 44 >wdekads @kzv", "2030|2|44", {"bmf|1|44"}},
      {"14 k 14 >wustad 14 >wdekad @kzv", "2030|2|14", {"bmf|1|14"}},
      {"14 k 15 b 16 k 14,15,16 >wdebad 16 >wustad @kzv", "2030|2|16,14", {"bmf|1|16"}},
      {"44 k 45 b 46 k 44,45,46 >wdebad 46 >wustad @kzv", "2030|2|44,46", {"bmf|1|46"}},
      // A post and a crown in one region, each in its own appointment.
      {"14 k 14 >wustad 15 k 15 >wdekads @kzv", "2030|2|15,14", {"bmf|1|14"}},
      // Two crowns of one region in one appointment; two regions.
      {"14 k 14 >wdekads 15 k 15 >wdekads @kzv", "2030|1|15,14", {}},
      {"14 k 14 >wustad 24 k 24 >wdekads @kzv", "2030|2|14,24", {"bmf|1|14"}},
  };
  for (const Sitzungsfall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(ZeilenMit(Gebuehrenzeilen(a.dokument, "GOZ-KC"), "2030|"), Liste{f.goz2030}) << f.anfrage;
    EXPECT_EQ(ZeilenMit(Gebuehrenzeilen(a.dokument, "BEMA-Begleit"), "bmf|"), f.bmf) << f.anfrage;
  }
}

// A region that holds only pontics of the repaired bridge does not count for
// GOZ 2030 or bMF: they count over the anchors and crowns the repair fixes
// or takes off, and over a pontic only where its own veneer is renewed.
TEST_F(RepariertAm1Maerz2026, NurBrueckengliederZaehlenKeineRegion) {
  struct Gliederfall {
    const char* anfrage;
    Liste goz2030;  // the GOZ rows 2030
    Liste bmf;      // the bMF rows
  };
  const Gliederfall faelle[] = {
      // The front region holds only pontics.
      {"14 k 13 b 12 b 11 b 21 b 22 b 23 b 24 k 14,13,12,11,21,22,23,24 >wdebad @kzv", {"2030|2|14,24"}, {}},
      {"44 k 43 b 42 b 41 b 31 b 32 b 33 b 34 k 44,43,42,41,31,32,33,34 >wdebad @kzv", {"2030|2|34,44"}, {}},
      {"14 k 13 b 12 b 11 b 21 b 22 b 23 b 24 k 14 >ernvvl @kzv", {}, {"bmf|2|14,24"}},
      {"34 k 33 b 32 b 31 b 41 b 42 b 43 b 44 k 34 >ernvvl @kzv", {}, {"bmf|2|34,44"}},
      // A region of pontics beside the anchor's region.
      {"16 k 15 b 14 b 13 k 16,15,14,13 >wdebad @kzv", {"2030|2|16,13"}, {}},
      // A pontic whose veneer is renewed is treated itself.
      {"14 k 13 b 12 b 11 b 21 b 22 b 23 b 24 k 14,13,12,11,21,22,23,24 >wdebad 12 >ernvvm @kzv",
       {"2030|3|14,12,24"}, {}},
      {"15 k 14 b 13 k 14 >ernvvm @kzv", {"2030|1|14"}, {}},
      {"13 k 12 b 11 b 21 k 12 >ernvvl @kzv", {}, {"bmf|1|13,12,21"}},
  };
  for (const Gliederfall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << f.anfrage;
    EXPECT_EQ(ZeilenMit(Gebuehrenzeilen(a.dokument, "GOZ-KC"), "2030|"), f.goz2030) << f.anfrage;
    EXPECT_EQ(ZeilenMit(Gebuehrenzeilen(a.dokument, "BEMA-Begleit"), "bmf|"), f.bmf) << f.anfrage;
  }
}

// A crown named with the bridge word is one of the bridge's anchors: when
// the bridge goes to the lab it leaves the mouth with it (a provisional,
// BEMA 19) and is set again with it, so a bridge of three anchors keeps 95b
// and the crown's own re-cementing word adds no 24a.
TEST_F(RepariertAm1Maerz2026, KroneMitDerBrueckeImLaborEinmalAbgerechnet) {
  struct Ankerfall {
    std::string anfrage;
    Liste zuschuesse;
    Liste bema;
  };
  const std::vector<Ankerfall> faelle = {
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >wdek @kzv", {"6.8|3|44,46,47"},
       {"19|4|44-47", "95b|1|44-47", "95c|1|45"}},
      {"14 k 15 b 16 k 17 k 14,15,16,17 >wdeb 15 >ernvvl 17 >wdek @kzv", {"6.8|3|17,16,14", "6.9|1|15"},
       {"19|4|17-14", "95b|1|17-14", "95c|1|15"}},
      {"24 k 25 b 26 k 27 k 24,25,26,27 >wdeb 25 >ernvvl 27 >wdek @kzv", {"6.8|3|24,26,27", "6.9|1|25"},
       {"19|4|24-27", "95b|1|24-27", "95c|1|25"}},
      {"34 k 35 b 36 k 37 k 34,35,36,37 >wdeb 35 >ernvvl 37 >wdek @kzv", {"6.8|3|37,36,34"},
       {"19|4|37-34", "95b|1|37-34", "95c|1|35"}},
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl 47 >wdevvk @kzv", {"6.8|3|44,46,47"},
       {"19|4|44-47", "95b|1|44-47", "95c|1|45"}},
      // The same without the crown's word.
      {"44 k 45 b 46 k 47 k 44,45,46,47 >wdeb 45 >ernvvl @kzv", {"6.8|3|44,46,47"},
       {"19|4|44-47", "95b|1|44-47", "95c|1|45"}},
      // An anchor of a bridge of two anchors taken off for its veneer.
      {"15 k 14 b 13 k 13 >ernvvl 15 >wdek @kzv", {"6.8|2|15,13", "6.9|1|13"},
       {"19|3|15-13", "95a|1|15-13", "95c|1|13"}},
  };
  for (const Ankerfall& f : faelle) {
    const Abrechnungszeilen a = AbrechnungFragen(f.anfrage);
    EXPECT_EQ(a.zuschuesse, f.zuschuesse) << f.anfrage;
    EXPECT_EQ(a.bema, f.bema) << f.anfrage;
  }
}

}  // namespace
