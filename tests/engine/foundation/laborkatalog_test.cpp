// Tests of the lab catalogues (BEL II, BEB) and the keyword tables of lab
// parts and practice materials: the embedded content and the lookups.
#include "engine/foundation/laborkatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "engine/foundation/daten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/cp1252.h"
#include "platform/kollation.h"

namespace {

std::string W(std::string_view utf8) { return plattform::Utf8ZuCp1252(utf8); }

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

TEST(Laborkatalog, BelListe) {
  const auto zeilen = EingebetteteDatei("engine/katalog/bel.csv");
  ASSERT_EQ(zeilen.size(), 252u);
  EXPECT_EQ(zeilen[0], "BELNR,TEXT");
  EXPECT_EQ(zeilen[1], "001 0,Modell");
  EXPECT_TRUE(zeilen.back().starts_with("996 0,"));
  std::set<std::string_view> nummern;
  std::string_view vorige;
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    const std::string_view z = zeilen[i];
    EXPECT_EQ(std::count(z.begin(), z.end(), ','), 1) << z;
    ASSERT_GE(z.size(), 7u) << z;
    EXPECT_TRUE(Ziffer(z[0]) && Ziffer(z[1]) && Ziffer(z[2]) && z[3] == ' ' && Ziffer(z[4]) && z[5] == ',') << z;
    EXPECT_FALSE(IstLeer(z.substr(6))) << z;
    EXPECT_TRUE(nummern.insert(z.substr(0, 5)).second) << z;
    EXPECT_LT(vorige, z.substr(0, 5)) << z;
    vorige = z.substr(0, 5);
  }
}

TEST(Laborkatalog, BebListe) {
  const auto zeilen = EingebetteteDatei("engine/katalog/beb.csv");
  ASSERT_EQ(zeilen.size(), 743u);
  EXPECT_EQ(zeilen[0], "Planzeit,BEB-Nr.,Leistungstext");
  EXPECT_EQ(zeilen[1], " 800,0001,\"Modell aus Hartgips\"");
  EXPECT_TRUE(zeilen.back().substr(4).starts_with(",8883,")) << zeilen.back();
  std::set<std::string_view> nummern;
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    const std::string_view z = zeilen[i];
    ASSERT_GE(z.size(), 13u) << z;
    // Plan time right-aligned to four characters.
    const std::string_view zeit = z.substr(0, 4);
    const auto erste = zeit.find_first_not_of(' ');
    ASSERT_NE(erste, std::string_view::npos) << z;
    for (std::size_t k = erste; k < 4; ++k) EXPECT_TRUE(Ziffer(zeit[k])) << z;
    // Four-digit number, then the text in double quotes.
    EXPECT_EQ(z[4], ',') << z;
    for (std::size_t k = 5; k < 9; ++k) EXPECT_TRUE(Ziffer(z[k])) << z;
    EXPECT_EQ(z.substr(9, 2), ",\"") << z;
    EXPECT_EQ(z.back(), '"') << z;
    EXPECT_EQ(std::count(z.begin(), z.end(), '"'), 2) << z;
    EXPECT_TRUE(nummern.insert(z.substr(5, 4)).second) << z;
  }
}

// The BEL lookup answers from a table of the list read once; for every
// number of the list (in upper, lower and given case, cut short, with a comma
// or a blank added) it gives what the walk over the lines gives.
TEST(Laborkatalog, BelTextSuchenWieDerGang) {
  const auto zeilen = EingebetteteDatei("engine/katalog/bel.csv");
  const auto gelaufen = [&](const std::string& nummer, std::string& text) {
    text.clear();
    for (std::string_view zeile : zeilen) {
      if (!plattform::BeginntMitOhneFall(zeile, nummer + ",")) continue;
      const Ttextfeld felder = KommaTextTeilen(zeile);
      if (felder.size() == 2) text = felder[1];
    }
    return !IstLeer(text);
  };
  std::set<std::string> nummern = {"", "x", ",", "\"", "001 0,Modell", "gibtesnicht"};
  for (std::string_view zeile : zeilen) {
    const std::string erstes(zeile.substr(0, zeile.find(',')));
    for (const std::string& n : {erstes, plattform::Gross(erstes), plattform::Klein(erstes), erstes.substr(0, 3),
                                 erstes + ",", erstes + " ", std::string(zeile)}) {
      nummern.insert(n);
    }
  }
  for (const std::string& n : nummern) {
    std::string soll;
    std::string ist = "alt";
    const bool gefunden = gelaufen(n, soll);
    EXPECT_EQ(BelTextSuchen(n, ist), gefunden) << n;
    EXPECT_EQ(ist, soll) << n;
  }
}

// The BEB lookup answers from the list split once and an index of its first
// lines; for every number of the list (in upper, lower and given case, cut
// short, with a comma or a blank added) it gives what the walk over the lines
// gives.
TEST(Laborkatalog, BebTextSuchenWieDerGang) {
  const auto zeilen = EingebetteteDatei("engine/katalog/beb.csv");
  const auto gelaufen = [&](const std::string& nummer, std::string& text, std::string& planzeit) {
    text.clear();
    planzeit.clear();
    for (std::string_view zeile : zeilen) {
      if (!plattform::EnthaeltOhneFall(zeile, "," + nummer + ",")) continue;
      const Ttextfeld felder = KommaTextTeilen(zeile);
      if (felder.size() > 2) text = felder[2];
      if (!felder.empty()) planzeit = felder[0];
      return true;
    }
    return false;
  };
  std::set<std::string> nummern = {"", "x", ",", "\"", "8883,\"Sonstiges", "gibtesnicht", "BEB-Nr."};
  for (std::string_view zeile : zeilen) {
    const std::size_t komma = zeile.find(',');
    const std::string zweites(zeile.substr(komma + 1, zeile.find(',', komma + 1) - komma - 1));
    for (const std::string& n : {zweites, plattform::Gross(zweites), plattform::Klein(zweites), zweites.substr(0, 3),
                                 zweites + ",", zweites + " ", std::string(zeile.substr(0, komma)),
                                 std::string(zeile)}) {
      nummern.insert(n);
    }
  }
  for (const std::string& n : nummern) {
    std::string sollText, sollZeit;
    std::string istText = "alt", istZeit = "alt";
    const bool gefunden = gelaufen(n, sollText, sollZeit);
    EXPECT_EQ(BebTextSuchen(n, istText, istZeit), gefunden) << n;
    EXPECT_EQ(istText, sollText) << n;
    EXPECT_EQ(istZeit, sollZeit) << n;
  }
}

TEST(Laborkatalog, BelTextSuchen) {
  struct Fall {
    const char* nummer;
    bool gefunden;
    const char* text;
  };
  const Fall faelle[] = {
      {"001 0", true, "Modell"},
      {"933 0", true, "Versandkosten"},
      {"996 0", true, "Sonstiges Material"},
      {"102 1", true, "Vollkrone Metall"},
      {"001 8", true, "Modell bei Implantatversorgung"},
      {"021 1", true, "Individueller Löffel"},
      {"807 0", true, "Metallverbindung bei Instandsetzung/Erweiterung"},
      {"001 5", true, "Modell UKPS"},
      {"162 0", true, "Vestibuläre Verblendung Keramik"},
      {"202 3", true, "Fortlaufende Klammer"},
      {"933 8", true, "Versandkosten bei Implantatversorgung"},
      {"870 0", true, "Remontieren KFO-Gerät"},
      {"811 0", true, "KfO-Basis erneuern"},
      {"001", false, ""},
      {"933 1", false, ""},
      {"920 3", false, ""},
      {"", false, ""},
      {"0010", false, ""},
      // The header line is a line like any other; its number is compared without regard to case.
      {"belnr", true, "TEXT"},
  };
  for (const Fall& f : faelle) {
    std::string text = "alt";
    EXPECT_EQ(BelTextSuchen(f.nummer, text), f.gefunden) << f.nummer;
    EXPECT_EQ(text, W(f.text)) << f.nummer;
  }
}

TEST(Laborkatalog, BebTextSuchen) {
  struct Fall {
    const char* nummer;
    bool gefunden;
    const char* text;
    const char* planzeit;
  };
  const Fall faelle[] = {
      {"0001", true, "Modell aus Hartgips", " 800"},
      {"8883", true, "Sonstiges Material", "   0"},
      {"0002", true, "Modell aus Superhartgips", "1000"},
      {"8016", true, "Erweitern einer Aufbissschiene, Grundeinheit", "3000"},
      {"1", false, "", ""},
      {"9999", false, "", ""},
      {"", false, "", ""},
      {"800", false, "", ""},
      {"beb-nr.", true, "Leistungstext", "Planzeit"},
  };
  for (const Fall& f : faelle) {
    std::string text = "alt", planzeit = "alt";
    EXPECT_EQ(BebTextSuchen(f.nummer, text, planzeit), f.gefunden) << f.nummer;
    EXPECT_EQ(text, W(f.text)) << f.nummer;
    EXPECT_EQ(planzeit, f.gefunden ? f.planzeit : "") << f.nummer;
  }
}

TEST(Laborkatalog, LaborteilSuchen) {
  struct Fall {
    const char* schluessel;
    bool gefunden;
    const char* bel;
    const char* kurz;
    const char* lang;
  };
  const Fall faelle[] = {
      {"zahnfront", true, "920 3", "Frontzahn", "Frontzahn"},
      {"zahnseite", true, "930 3", "Seitenzahn", "Seitenzahn"},
      {"vitafront", true, "", "Vita-Physiodens Front", "Frontzahn Vita-Physiodens"},
      {"vitaseite", true, "", "Vita-Physiodens Seite", "Seitenzahn Vita-Physiodens"},
      {"versand", true, "933 0", "Versand", "Versandkosten"},
      {"VERSAND", true, "933 0", "Versand", "Versandkosten"},
      {"anker", true, "952 0", "Anker", "Konfektionsanker"},
      {"kugelanker", true, "952 1", "Ankerbasis", "Ankerbasis"},
      {"friktion", true, "952 2", "Friktionselement", "Friktionselement"},
      {"biss", true, "910 0", "Bissplatte", "Bissplatte"},
      {"riegel", true, "953 0", "Riegel", "Konfektionsriegel"},
      {"schraube", true, "949 9", "Schraube", "Schraube für Basis"},
      {"krbasis", true, "949 2", "Kronenbasis", "Kronenbasis für Implantat"},
      {"kronenbasis", true, "949 3", "Kr.-Basis", "Kronenbasis bei zementiertem Implantat"},
      {"labimp", true, "949 0", "Lab.-Impl.", "Laborimplantat"},
      {"pfosten", true, "949 1", "Abdr.-Pfosten", "Abdruckpfosten/Abformkappe"},
      {"stegbasis", true, "949 5", "Basis Stegaufb.", "Basis für Stegaufbau"},
      {"stegaufbau", true, "949 6", "Stegaufbau", "Stegaufbau"},
      {"stegreiter", true, "", "Stegreiter zu €43/g", "Stegreiter zu €43 je Gramm"},
      {"goldsteg", true, "", "Steg zu €43/g", "Steg zu €43 je Gramm"},
      {"zirkon", true, "960 0", "Zirkon", "Zirkon-Keramik pro Zahneinheit"},
      {"Cerec", true, "960 1", "CAM-Keramik", "CAM-Keramik pro Zahneinheit"},
      {"unbekannt", false, "", "sonstiges", "Sonstiges"},
      {"", false, "", "sonstiges", "Sonstiges"},
      {"*", false, "", "sonstiges", "Sonstiges"},
      {"versand ", false, "", "sonstiges", "Sonstiges"},
  };
  for (const Fall& f : faelle) {
    std::string kurz = "alt", lang = "alt", bel = "alt";
    EXPECT_EQ(LaborteilSuchen(f.schluessel, kurz, lang, bel), f.gefunden) << f.schluessel;
    EXPECT_EQ(bel, f.bel) << f.schluessel;
    EXPECT_EQ(kurz, W(f.kurz)) << f.schluessel;
    EXPECT_EQ(lang, W(f.lang)) << f.schluessel;
  }
}

TEST(Laborkatalog, PraxismaterialText) {
  struct Fall {
    const char* schluessel;
    bool gefunden;
    const char* kurz;
    const char* lang;
  };
  const Fall faelle[] = {
      {"alginat", true, "Alg.", "Alginat"},
      {"ALGINAT", true, "Alg.", "Alginat"},
      {"algprov", true, "Alg. Prov.", "Alginat für Provisorien"},
      {"silikon", true, "Silik.", "Silikon je Abdruck"},
      {"ufsilikon", true, "UF-Silik.", "Silikon bei Unterfütterung"},
      {"ufdsilikon", true, "UF-Silik.", "Silikon bei Unterfütterung"},
      {"polymer", true, "Kst-Polymerisat", "Kunststoff-Polymerisat"},
      {"quetsch", true, "Quetschbiss", "Quetschbiss"},
      {"loeffel", true, "Löf.indiv.", "Material für Löffelindividualisierung"},
      {"feinabf", true, "Feinabf.", "Feinabformmaterial"},
      {"kstprov", true, "Kst. Prov.", "Kunststoff für Provisorien"},
      {"gingivaformer", true, "Gingivaformer", "Gingivaformer"},
      {"implantat", true, "Implantat", "Implantat"},
      {"anker", true, "Konf. Anker", "Konf. Anker Stiftverankerung"},
      {"abdeckset", true, "§10 GOÄ Abdeckset", "Abdeckset Implantatchirurgie"},
      {"glasstift", true, "Glasfaserstift", "§4(3)GOZ Verankerungselement Glasfaserstift"},
      {"2195GFS", true, "Glasfaserstift", "§4(3)GOZ Verankerungselement Glasfaserstift"},
      {"feile", true, "NiTi-Wurzelkanalfeile", "§4(3)GOZ Nickel-Titan-Feile z. einmalig. Verw."},
      {"anaest", true, "Anästhetikum", "§4(3)GOZ Anästhetikum"},
      {"naht", true, "Nahtmaterial", "§4(3)GOZ Atraum. Nahtmaterial"},
      {"knochen", true, "Knochenkollektor", "§4(3)GOZ Knochenkollektor"},
      {"fal", true, "FAL-Labor", "FAL-Laborkosten, geschätzt"},
      // Any other keyword: short text "Sonstiges", long text unchanged.
      {"gips", false, "Sonstiges", "alt"},
      {"", false, "Sonstiges", "alt"},
      {"*", false, "Sonstiges", "alt"},
  };
  for (const Fall& f : faelle) {
    std::string kurz = "x", lang = "alt";
    EXPECT_EQ(PraxismaterialText(f.schluessel, kurz, lang), f.gefunden) << f.schluessel;
    EXPECT_EQ(kurz, W(f.kurz)) << f.schluessel;
    EXPECT_EQ(lang, W(f.lang)) << f.schluessel;
  }
}

}  // namespace
