#include "engine/driver/laborpreise.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/gebuehrenkatalog.h"
#include "engine/foundation/daten.h"
#include "engine/foundation/laborkatalog.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/kollation.h"

namespace {

class Laborpreise : public ::testing::Test {
 protected:
  void SetUp() override { MotorzustandZuruecksetzen(); }
  void TearDown() override { MotorzustandZuruecksetzen(); }
};

TEST_F(Laborpreise, ListeNachRegion) {
  struct Fall {
    const char* region;
    const char* kopf;
  };
  const Fall faelle[] = {{"Sachsen-Anhalt", "BELNR,PREIS-SAN"}, {"Sachsen", "BELNR,PREIS-SA"},
                         {"Nordrhein", "BELNR,PREIS-NR"},       {"Westfalen-Lippe", "BELNR,PREIS-WL"},
                         {"", "BELNR,PREIS-BW"},                {"BAYERN", "BELNR,PREIS-BY[11]"},
                         {"Th\xFCringen", "BELNR,PREIS-TH[55]"}, {"Niedersachsen", "BELNR,PREIS-NS[4]"},
                         {"Ausland", "BELNR,PREIS-BW"}};
  for (const auto& f : faelle) EXPECT_EQ(BelPreislisteKopf(f.region), f.kopf) << f.region;
  // Every regional list: a header, the edition line and 229 numbers in
  // ascending order, each with a price of two decimals. The edition is the
  // year of the published list: 2026, or 2025 where no list of 2026 exists.
  const std::set<std::string> von2025 = {"bel_be", "bel_bbg", "bel_hb", "bel_hs", "bel_saa"};
  int listen = 0;
  for (const auto& datei : EingebetteteDateien()) {
    if (!datei.starts_with("engine/katalog/belpreise/")) continue;
    ++listen;
    const auto zeilen = EingebetteteDatei(datei);
    ASSERT_EQ(zeilen.size(), 231u) << datei;
    const std::string name(datei.substr(datei.rfind('/') + 1, datei.size() - datei.rfind('/') - 5));
    EXPECT_EQ(zeilen[1], von2025.count(name) ? "000 0,2025.1" : "000 0,2026.1") << datei;
    for (std::size_t i = 2; i < zeilen.size(); ++i) {
      const std::string z(zeilen[i]);
      EXPECT_TRUE(z.size() >= 10 && z[3] == ' ' && z[5] == ',' && z[z.size() - 3] == '.') << datei << ": " << z;
      if (i > 2) {
        EXPECT_LT(zeilen[i - 1].substr(0, 5), z.substr(0, 5)) << datei << ": " << z;
      }
    }
  }
  EXPECT_EQ(listen, 17);
}

// The practice's association is known only by its whole name, in any letter
// case; each known name chooses its own list. A name cut at any length, run
// on, or unknown names no association, though a prefix of it may choose a
// list ("Nordr" that of Nordrhein); the one cut that is itself a whole name
// ("Sachsen" of "Sachsen-Anhalt") is that association.
TEST_F(Laborpreise, KzvNurMitGanzemNamen) {
  struct Fall {
    const char* name;
    const char* kopf;
    const char* gross;
    const char* klein;
  };
  const Fall faelle[] = {
      {"Baden-W\xFCrttemberg", "BELNR,PREIS-BW", "BADEN-W\xDCRTTEMBERG", "baden-w\xFCrttemberg"},
      {"Bayern", "BELNR,PREIS-BY[11]", "BAYERN", "bayern"},
      {"Berlin", "BELNR,PREIS-BE", "BERLIN", "berlin"},
      {"Brandenburg", "BELNR,PREIS-BBG", "BRANDENBURG", "brandenburg"},
      {"Bremen", "BELNR,PREIS-HB", "BREMEN", "bremen"},
      {"Hamburg", "BELNR,PREIS-HH[32]", "HAMBURG", "hamburg"},
      {"Hessen", "BELNR,PREIS-HS[20]", "HESSEN", "hessen"},
      {"Mecklenburg-Vorpommern", "BELNR,PREIS-MVO[52]", "MECKLENBURG-VORPOMMERN", "mecklenburg-vorpommern"},
      {"Niedersachsen", "BELNR,PREIS-NS[4]", "NIEDERSACHSEN", "niedersachsen"},
      {"Nordrhein", "BELNR,PREIS-NR", "NORDRHEIN", "nordrhein"},
      {"Rheinland-Pfalz", "BELNR,PREIS-RP[6]", "RHEINLAND-PFALZ", "rheinland-pfalz"},
      {"Saarland", "BELNR,PREIS-SAA[35]", "SAARLAND", "saarland"},
      {"Sachsen", "BELNR,PREIS-SA", "SACHSEN", "sachsen"},
      {"Sachsen-Anhalt", "BELNR,PREIS-SAN", "SACHSEN-ANHALT", "sachsen-anhalt"},
      {"Schleswig-Holstein", "BELNR,PREIS-SH[36]", "SCHLESWIG-HOLSTEIN", "schleswig-holstein"},
      {"Th\xFCringen", "BELNR,PREIS-TH[55]", "TH\xDCRINGEN", "th\xFCringen"},
      {"Westfalen-Lippe", "BELNR,PREIS-WL", "WESTFALEN-LIPPE", "westfalen-lippe"},
  };
  for (const Fall& f : faelle) {
    for (const char* name : {f.name, f.gross, f.klein}) {
      EXPECT_TRUE(KzvBekannt(name)) << name;
      EXPECT_EQ(BelPreislisteKopf(name), f.kopf) << name;
    }
    // A cut name is no name, but for the cuts that differ from a whole name
    // only by a trailing hyphen or blank ("Sachsen-" of "Sachsen-Anhalt").
    const std::string ganz = f.name;
    for (std::size_t n = 0; n < ganz.size(); ++n) {
      const std::string teil = ganz.substr(0, n);
      EXPECT_EQ(KzvBekannt(teil), teil == "Sachsen" || teil == "Sachsen-") << "cut: " << teil;
    }
    EXPECT_FALSE(KzvBekannt(ganz + "x")) << ganz << "x";
    EXPECT_FALSE(KzvBekannt(ganz + "-Nord")) << ganz << "-Nord";
  }
  for (const char* name : {"Nord", "Gibtsnicht", "Ausland", "NR", "Nordrhein-Westfalen", "", " ", ";Nordrhein",
                           "Baden-Wurttemberg", "Sachsen/Anhalt", "Nordrhein Westfalen-Lippe", "KZV Nordrhein"}) {
    EXPECT_FALSE(KzvBekannt(name)) << name;
    EXPECT_TRUE(KzvErkennen(name).empty()) << name;
  }
}

// Every spelling of each of the 17 names is that association and no other:
// letter case, umlauts or their transliteration, blanks or hyphens between
// the words or none, Windows-1252 or UTF-8, blanks and tabs around it, a
// comment after ";". The wants are written out per association.
TEST_F(Laborpreise, KzvInJederSchreibung) {
  struct Fall {
    const char* name;                    // as the price lists know it
    std::vector<const char*> schreibungen;  // Windows-1252 unless marked
  };
  const Fall faelle[] = {
      {"Baden-W\xFCrttemberg",
       {"Baden-W\xFCrttemberg", "Baden-Wuerttemberg", "BADEN-WUERTTEMBERG", "baden w\xFCrttemberg",
        "Baden W\xDCRTTEMBERG", "BadenW\xFCrttemberg", "Baden-W\xC3\xBCrttemberg", "BADEN-W\xC3\x9CRTTEMBERG",
        " Baden-Wuerttemberg\t", "Baden-W\xFCrttemberg ; Stuttgart", "Baden - W\xFCrttemberg"}},
      {"Bayern", {"Bayern", "BAYERN", "bayern", " Bayern ", "\tBayern", "Bayern;", "Bayern ; KZVB"}},
      {"Berlin", {"Berlin", "BERLIN", " berlin ; x"}},
      {"Brandenburg", {"Brandenburg", "BRANDENBURG", "brandenburg ;"}},
      {"Bremen", {"Bremen", "bremen", "BREMEN ; Hansestadt"}},
      {"Hamburg", {"Hamburg", "HAMBURG", "  hamburg  "}},
      {"Hessen", {"Hessen", "HESSEN", "hessen;x"}},
      {"Mecklenburg-Vorpommern",
       {"Mecklenburg-Vorpommern", "Mecklenburg Vorpommern", "MECKLENBURG VORPOMMERN", "mecklenburgvorpommern",
        " Mecklenburg-Vorpommern ; MV"}},
      {"Niedersachsen", {"Niedersachsen", "NIEDERSACHSEN", "Nieder-Sachsen", "Nieder Sachsen"}},
      {"Nordrhein", {"Nordrhein", "NORDRHEIN", "Nordrhein ; Kommentar", "Nord-Rhein", "Nord Rhein", "\tnordrhein\t"}},
      {"Rheinland-Pfalz", {"Rheinland-Pfalz", "Rheinland Pfalz", "RHEINLAND-PFALZ", "rheinlandpfalz ; RLP"}},
      {"Saarland", {"Saarland", "SAARLAND", " saarland"}},
      {"Sachsen", {"Sachsen", "SACHSEN", "sachsen ", " Sachsen ; Dresden"}},
      {"Sachsen-Anhalt", {"Sachsen-Anhalt", "Sachsen Anhalt", "SachsenAnhalt", "SACHSEN-ANHALT ; Magdeburg"}},
      {"Schleswig-Holstein", {"Schleswig-Holstein", "Schleswig Holstein", "SCHLESWIG-HOLSTEIN", "schleswig-holstein;"}},
      {"Th\xFCringen",
       {"Th\xFCringen", "Thueringen", "TH\xDCRINGEN", "THUERINGEN", "Th\xC3\xBCringen", "TH\xC3\x9CRINGEN",
        " th\xFCringen ; Erfurt"}},
      {"Westfalen-Lippe",
       {"Westfalen-Lippe", "Westfalen Lippe", "WESTFALEN LIPPE", "westfalenlippe", "Westfalen-Lippe ; M\xFCnster"}},
  };
  EXPECT_EQ(std::size(faelle), 17u);
  for (const Fall& f : faelle) {
    for (const char* schreibung : f.schreibungen) {
      EXPECT_EQ(KzvErkennen(schreibung), (std::vector<std::string_view>{f.name})) << schreibung;
    }
    // No two names fold alike, so no value names several.
    for (const Fall& g : faelle) {
      if (&g == &f) continue;
      EXPECT_NE(KzvFaltung(f.name), KzvFaltung(g.name)) << f.name << " " << g.name;
    }
  }
}

// Prices of the published lists, to the cent; the Saxony-Anhalt UKPS rows
// come from the list of Saxony; numbers no list holds have no price.
TEST_F(Laborpreise, VeroeffentlichtePreise) {
  struct Fall {
    const char* region;
    const char* nummer;
    long double preis;
  };
  const Fall faelle[] = {
      {"Bayern", "120 0", 325.75L},          {"Bayern", "001 0", 8.45L},
      {"Nordrhein", "001 0", 8.43L},         {"Nordrhein", "001 5", 8.16L},
      {"Baden-W\xFCrttemberg", "102 1", 104.55L}, {"", "102 1", 104.55L},
      {"Rheinland-Pfalz", "120 0", 325.75L}, {"Sachsen-Anhalt", "001 0", 8.45L},
      {"Sachsen-Anhalt", "001 5", 8.30L},    {"Sachsen-Anhalt", "933 5", 7.17L},
      {"Sachsen-Anhalt", "850 0", 62.51L},   {"Sachsen-Anhalt", "002 1", 18.47L},
      {"Sachsen", "001 5", 8.30L},           {"Berlin", "001 0", 8.06L},
      {"Brandenburg", "301 8", 32.76L},      {"Hessen", "820 0", 43.32L},
      {"Westfalen-Lippe", "013 0", 32.93L},  {"Th\xFCringen", "970 0", 17.22L},
      {"Hamburg", "933 0", 7.17L},           {"Niedersachsen", "001 0", 8.42L},
      {"Bayern", "201 2", 0.0L},             {"Saarland", "817 0", 0.0L},
  };
  for (const auto& f : faelle) {
    long double preis = -1;
    std::string text;
    EXPECT_TRUE(BelPreisSuchen(f.region, f.nummer, preis, text)) << f.region << " " << f.nummer;
    EXPECT_EQ(preis, f.preis) << f.region << " " << f.nummer;
  }
}

TEST_F(Laborpreise, BelPreisSuchen) {
  long double preis = -1;
  std::string text;
  ASSERT_TRUE(BelPreisSuchen("Nordrhein", "001 0", preis, text));
  EXPECT_EQ(preis, 8.43L);
  EXPECT_EQ(text, "Modell");
  // In the catalogue but not in the list: price 0 and the catalogue's text.
  ASSERT_TRUE(BelPreisSuchen("Nordrhein", "990 0", preis, text));
  EXPECT_EQ(preis, 0.0L);
  EXPECT_EQ(text, "Praxislabor");
  EXPECT_FALSE(BelPreisSuchen("Nordrhein", "999 9", preis, text));
  EXPECT_TRUE(text.empty());
  // The practice's own price.
  ASSERT_TRUE(BelPraxispreisSuchen("Nordrhein", "001 0", {"p001-0=12,50"}, preis, text));
  EXPECT_EQ(preis, 12.5L);
  ASSERT_TRUE(BelPraxispreisSuchen("Nordrhein", "001 0", {"p001-0= "}, preis, text));
  EXPECT_EQ(preis, 8.43L);
}

// The price lists answer from an index of their lines read once; for every
// region's list and every number in it (in upper, lower and given case, cut
// short, with a comma or a blank added) the lookup gives what the walk over
// the list's lines gives, also when it is asked again and answers from what
// it found the first time.
TEST_F(Laborpreise, BelPreisSuchenWieDerGang) {
  const auto gelaufen = [](std::string_view region, const std::string& nummer, long double& preis,
                           std::string& text) {
    text.clear();
    preis = 0.0L;
    bool gefunden = false;
    const auto liste = EingebetteteDatei("engine/katalog/belpreise/" + std::string(region) + ".csv");
    for (std::size_t i = 1; i < liste.size(); ++i) {
      if (!plattform::BeginntMitOhneFall(liste[i], nummer + ",")) continue;
      const Ttextfeld felder = KommaTextTeilen(liste[i]);
      if (felder.size() < 2) continue;
      preis = TextZuZahlReal(felder[1]);
      gefunden = true;
      if (felder.size() == 3) text = felder[2];
      break;
    }
    if (text.empty()) BelTextSuchen(nummer, text);
    return gefunden || !text.empty();
  };
  struct Region {
    const char* region;
    const char* liste;
  };
  const Region regionen[] = {{"Nordrhein", "bel_nr"}, {"Sachsen-Anhalt", "bel_san"}, {"Sachsen", "bel_sa"},
                             {"Bayern", "bel_by"},    {"Westfalen-Lippe", "bel_wl"}, {"irgendwo", "bel_bw"}};
  for (const Region& r : regionen) {
    std::set<std::string> nummern = {"", "x", ",", "001 0,", "gibtesnicht"};
    for (std::string_view zeile : EingebetteteDatei("engine/katalog/belpreise/" + std::string(r.liste) + ".csv")) {
      const std::string erstes(zeile.substr(0, zeile.find(',')));
      for (const std::string& n : {erstes, plattform::Gross(erstes), plattform::Klein(erstes), erstes.substr(0, 3),
                                   erstes + ",", erstes + " ", std::string(zeile)}) {
        nummern.insert(n);
      }
    }
    // Asked a second time, the answer comes from what the first one found.
    for (int runde = 0; runde < 2; ++runde) {
      for (const std::string& n : nummern) {
        long double sollPreis = 0, istPreis = -1;
        std::string sollText, istText = "alt";
        const bool gefunden = gelaufen(r.liste, n, sollPreis, sollText);
        EXPECT_EQ(BelPreisSuchen(r.region, n, istPreis, istText), gefunden) << r.region << " " << n << " " << runde;
        EXPECT_EQ(istPreis, sollPreis) << r.region << " " << n << " " << runde;
        EXPECT_EQ(istText, sollText) << r.region << " " << n << " " << runde;
      }
    }
  }
}

TEST_F(Laborpreise, BelKostenpreis) {
  KzvBereichSetzen("Nordrhein");
  BelDatenSetzen("p001-0=12,50");
  long double preis = 0;
  std::string text;
  ASSERT_TRUE(BelKostenpreis("001 0", text, preis));
  EXPECT_EQ(preis, 12.5L);
  // A price of 0 gives no line.
  BelDatenSetzen("p001-0=0");
  EXPECT_FALSE(BelKostenpreis("001 0", text, preis));
  // A region beginning with "-" prices by Baden-Württemberg.
  BelDatenSetzen("");
  KzvBereichSetzen("-Nordrhein");
  long double bw = 0;
  ASSERT_TRUE(BelPreisSuchen("baden", "002 1", bw, text));
  ASSERT_TRUE(BelKostenpreis("002 1", text, preis));
  EXPECT_EQ(preis, bw);
}

TEST_F(Laborpreise, Regionalfaktor) {
  struct Fall {
    const char* region;
    long double faktor;
  };
  const Fall faelle[] = {{"Berlin", 1.18L}, {"Baden-W\xFCrttemberg", 1.25L}, {"Rheinland-Pfalz", 1.25L},
                         {"Hessen", 1.08L}, {"Hamburg", 1.2L},              {"Nordrhein", 1.0L},
                         {"Bayern", 1.15L}, {"", 1.15L}};
  for (const auto& f : faelle) EXPECT_EQ(Regionalfaktor(f.region, 10.0L), 10.0L * f.faktor) << f.region;
}

TEST_F(Laborpreise, KonfektionsteilSuchen) {
  std::string nummer, lang, kurz;
  long double preis = 0;
  // Without a list price the default, times the regional factor.
  ASSERT_TRUE(KonfektionsteilSuchen("Berlin", "zahnfront", {}, nummer, lang, kurz, preis));
  EXPECT_EQ(nummer, "920 3");
  EXPECT_EQ(preis, 16.08L * 1.18L);
  EXPECT_EQ(lang, "Frontzahn");
  ASSERT_TRUE(KonfektionsteilSuchen("Berlin", "VITAFRONT", {}, nummer, lang, kurz, preis));
  EXPECT_EQ(kurz, "Frontzahn spez. System");
  EXPECT_EQ(preis, 20.36L);
  // Shipping keeps a price of 0 that the practice gives.
  ASSERT_TRUE(KonfektionsteilSuchen("Berlin", "versand", {"p933-0=0"}, nummer, lang, kurz, preis));
  EXPECT_EQ(preis, 0.0L);
  EXPECT_EQ(lang, "Versandkosten");
  ASSERT_TRUE(KonfektionsteilSuchen("Berlin", "stegreiter", {}, nummer, lang, kurz, preis));
  EXPECT_EQ(preis, 58.0L);
  EXPECT_TRUE(nummer.empty());
  EXPECT_EQ(lang, "Stegreiter zu \x80" "58 je Gramm");
  EXPECT_FALSE(KonfektionsteilSuchen("Berlin", "gibtsnicht", {}, nummer, lang, kurz, preis));
  EXPECT_EQ(kurz, "sonstiges");
  EXPECT_EQ(lang, "Sonstiges");
  EXPECT_EQ(preis, 11.11L);
}

TEST_F(Laborpreise, BebKostenpreis) {
  // Planzeit 800 at the initial lab rate of 90.
  std::string nummer = "0001";
  std::string text;
  long double preis = 0;
  ASSERT_TRUE(BebKostenpreis(nummer, false, text, preis));
  EXPECT_EQ(preis, 12.0L);
  EXPECT_EQ(text, "Modell aus Hartgips");
  // The practice's own price.
  LapDatenSetzen("p0001=9,99");
  ASSERT_TRUE(BebKostenpreis(nummer, false, text, preis));
  EXPECT_EQ(preis, 9.99L);
  // "=9330" prices by BEL 933 0 and keeps the BEB number and text.
  KzvBereichSetzen("Nordrhein");
  LapDatenSetzen("k0001==9330\na0001=1");
  long double versand = 0;
  std::string beltext;
  ASSERT_TRUE(BelPreisSuchen("Nordrhein", "933 0", versand, beltext));
  ASSERT_TRUE(BebKostenpreis(nummer, false, text, preis));
  EXPECT_EQ(nummer, "0001");
  EXPECT_EQ(text, "Modell aus Hartgips");
  EXPECT_EQ(preis, versand);
  // Without "=" the BEL number and text replace the item's own, and the
  // dash mark is the BEL data's.
  LapDatenSetzen("k0001=9330");
  BelDatenSetzen("a933-0=1");
  ASSERT_TRUE(BebKostenpreis(nummer, false, text, preis));
  EXPECT_EQ(nummer, "933 0");
  EXPECT_EQ(text, "-" + beltext);
  // A private plan: the "n" number and the practice price.
  nummer = "0001";
  LapDatenSetzen("n0001=0001x\np0001=5");
  ASSERT_TRUE(BebKostenpreis(nummer, true, text, preis));
  EXPECT_EQ(nummer, "0001x");
  EXPECT_EQ(preis, 5.0L);
  // Not above 0.1: no line.
  nummer = "0001";
  LapDatenSetzen("k0001=0,05");
  EXPECT_FALSE(BebKostenpreis(nummer, false, text, preis));
  nummer = "9999x";
  EXPECT_FALSE(BebKostenpreis(nummer, false, text, preis));
}

TEST_F(Laborpreise, BebPraxisdatenAnwendenMeldetNeueNummer) {
  std::string nummer = "0001";
  std::string text = "Modell";
  std::string preis;
  bool neu = false;
  LapDatenSetzen("n0001=0002\na0001=j");
  BebPraxisdatenAnwenden("Nordrhein", nummer, false, text, preis, neu);
  EXPECT_TRUE(neu);
  EXPECT_EQ(nummer, "0002");
  EXPECT_EQ(text, "-Modell");
  EXPECT_TRUE(preis.empty());
}

}  // namespace
