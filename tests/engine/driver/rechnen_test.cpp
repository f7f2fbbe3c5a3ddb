#include "engine/driver/rechnen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"
#include "tests/engine/subsidy/zahnreihentext.h"

namespace {

const std::string kLeerPlus = Zahnreihe(kLeer, kLeer, '+');

using Rechnung = AmErstenMaerz2025;

// The subsidy rows without their text: "teeth|count|number|amount".
std::vector<std::string> Zuschuesse(const std::string& dokument) {
  std::vector<std::string> zeilen;
  for (std::string zeile : Zeilen(dokument, "Festzuschuesse")) {
    zeilen.push_back(zeile.substr(0, zeile.rfind('|')));
  }
  return zeilen;
}

using Liste = std::vector<std::string>;

// --- Steps ---------------------------------------------------------------

TEST(RechnenSchritte, WeisheitszahnNebenStehendemMolarFehlt) {
  std::string befund = Zahnreihe("e . . . . . . . . . . . . . e e", "e f . . . . . . . . . . . . . E");
  WeisheitszahnBefundKorrigieren(befund);
  // 18 beside a standing 17 is missing; 27 is replaced, so 28 stays; 48 has
  // a missing neighbour; 38 "E" begins with "e" without regard to case.
  EXPECT_EQ(befund, Zahnreihe("f . . . . . . . . . . . . . e e", "e f . . . . . . . . . . . . . f"));
}

TEST(RechnenSchritte, FuellungenUndWurzelbehandlungInMasken) {
  std::string befund = Zahnreihe("c wb wbh C . . . . . . . . . . . .");
  Trili3 rili;
  rili.fuellungen = "X";
  FuellungenUndWbhMarkieren(befund, rili);
  EXPECT_EQ(befund, Zahnreihe(". ww ww C . . . . . . . . . . . ."));
  EXPECT_EQ(rili.fuellungen, "C" + std::string(31, ' '));
  EXPECT_EQ(rili.wbh, " WW" + std::string(29, ' '));
}

TEST(RechnenSchritte, ListenHelfer) {
  EXPECT_EQ(CBefundeEntfernen(Zahnreihe("c C k . . . . . . . . . . . . .")), Zahnreihe(". . k . . . . . . . . . . . . ."));
  const std::string a = Zahnreihe("K . . . . . . . . . . . . . . .", kLeer, '+');
  const std::string b = Zahnreihe("K B K . . . . . . . . . . . . .", kLeer, '+');
  EXPECT_EQ(VollereZahnreihe(a, b), b);
  EXPECT_EQ(VollereZahnreihe(b, a), b);
  EXPECT_EQ(VollereZahnreihe(a, a), a);
}

TEST(RechnenSchritte, FrontProtheseOderBruecke) {
  // Chart positions 6..11 are teeth 13..23.
  const std::string bruecke = Zahnreihe(". . . . . K B K . . . . . . . .", kLeer, '+');
  const std::string prothese = Zahnreihe(". . . . . E E E . . . . . . . .", kLeer, '+');
  const std::string seitlich = Zahnreihe(". . . E . . . . . . . . . . . .", kLeer, '+');
  const std::string seitlichB = Zahnreihe(". . . B . . . . . . . . . . . .", kLeer, '+');
  EXPECT_TRUE(FrontProtheseStattBruecke(bruecke, prothese));
  EXPECT_FALSE(FrontProtheseStattBruecke(prothese, bruecke));
  EXPECT_TRUE(FrontBrueckeStattProthese(prothese, bruecke));
  EXPECT_FALSE(FrontProtheseStattBruecke(seitlichB, seitlich));
  EXPECT_TRUE(FrontProtheseGeplant(prothese));
  EXPECT_TRUE(FrontProtheseGeplant(Zahnreihe(". . . . . . . . . . e . . . . .", kLeer, '+')));
  EXPECT_FALSE(FrontProtheseGeplant(bruecke));
  EXPECT_FALSE(FrontProtheseGeplant(seitlich));
  // A list of fewer than 32 items has no front; a quoted front item reads as
  // its text, a blank-protected one with its blanks.
  const std::string kurz = prothese.substr(0, prothese.rfind(','));
  EXPECT_FALSE(FrontProtheseGeplant(kurz));
  EXPECT_FALSE(FrontProtheseStattBruecke(bruecke, kurz));
  EXPECT_FALSE(FrontProtheseStattBruecke(kurz, prothese));
  const std::string quotiert = Zahnreihe(". . . . . . \"EO\" . . . . . . . . .", kLeer, '+');
  EXPECT_TRUE(FrontProtheseGeplant(quotiert));
  EXPECT_TRUE(FrontProtheseStattBruecke(bruecke, quotiert));
  EXPECT_FALSE(FrontProtheseGeplant(Zahnreihe(". . . . . . ^E . . . . . . . . .", kLeer, '+')));
  // Without a front prosthesis planned no standard care makes a bridge in
  // its place.
  for (const std::string* t : {&bruecke, &prothese, &seitlich, &seitlichB}) {
    for (const std::string* r : {&bruecke, &prothese, &seitlich, &seitlichB}) {
      EXPECT_TRUE(!FrontBrueckeStattProthese(*t, *r) || FrontProtheseGeplant(*t)) << *t << " / " << *r;
    }
  }
}

TEST(RechnenSchritte, WiederherstellungsZuschuesse) {
  for (const char* nummer : {"6.4", "6.4.1", "7.7", "6.5", "6.2"}) {
    EXPECT_TRUE(HatProthesenwiederherstellungszuschuss({{nummer, "", "", 1}})) << nummer;
  }
  for (const char* nummer : {"6.0", "6.1", "7.1", "2.1"})
    EXPECT_FALSE(HatProthesenwiederherstellungszuschuss({{nummer, "", "", 1}})) << nummer;
}

// The jaws of the restoration subsidies: those their teeth lie in, both for
// a row that names no jaw; other subsidies count for none.
TEST(RechnenSchritte, WiederherstellungsZuschuesseJeKiefer) {
  struct Fall {
    TFestzuschuss zuschuesse;
    bool ok;
    bool uk;
  };
  const Fall faelle[] = {
      {{{"6.4", "OK", "", 1}}, true, false},
      {{{"6.5", "UK", "", 1}}, false, true},
      {{{"6.2", "15-13", "", 1}}, true, false},
      {{{"7.7", "45,47", "", 1}}, false, true},
      {{{"6.4.1", "OK,UK", "", 1}}, true, true},
      {{{"6.4", "OK", "", 1}, {"6.5", "35", "", 1}}, true, true},
      {{{"6.4", "", "", 1}}, true, true},
      {{{"6.8", "OK", "", 1}, {"2.1", "35-37", "", 1}}, false, false},
      {{}, false, false},
  };
  for (const Fall& f : faelle) {
    const JeKiefer<bool> kiefer = ProthesenwiederherstellungszuschussKiefer(f.zuschuesse);
    const std::string name = f.zuschuesse.empty() ? "" : f.zuschuesse.front().nummer + " " + f.zuschuesse.front().zaehne;
    EXPECT_EQ(kiefer.ok, f.ok) << name;
    EXPECT_EQ(kiefer.uk, f.uk) << name;
  }
}

TEST(RechnenSchritte, ImplantatStellenMarkieren) {
  const std::string befund = Zahnreihe(". i i I . . . . . . . . . . . .");
  const std::string therapie = Zahnreihe(". K SK K . . . . . . . . . . . .", kLeer, '+');
  std::string maske(32, ' ');
  maske[1] = maske[2] = maske[3] = 'X';
  EXPECT_EQ(ImplantatStellenMarkieren(therapie, maske, befund),
            Zahnreihe(". SK SK SK . . . . . . . . . . . .", kLeer, '+'));
  EXPECT_EQ(ImplantatStellenMarkieren(therapie, "X", befund), therapie);
  EXPECT_EQ(ImplantatStellenMarkieren("a,b", std::string(32, ' '), befund), "a,b");
}

TEST(RechnenSchritte, TherapieAusErstenVorschlaegen) {
  Tvorschlaege v;
  v.ok.resize(2);
  v.uk.resize(1);
  v.ok[0].vorschlag[2] = "K";
  v.ok[1].vorschlag[2] = "KM";
  v.uk[0].vorschlag[3] = "B";  // jaw position 3 of the lower jaw is 46
  EXPECT_EQ(TherapieAusVorschlaegen(v),
            Zahnreihe(". K . . . . . . . . . . . . . .", ". . B . . . . . . . . . . . . .", '+'));
  // A jaw without proposals gives no therapy.
  v.uk.clear();
  EXPECT_EQ(TherapieAusVorschlaegen(v), Zahnreihe(". K . . . . . . . . . . . . . .", kLeer, '+'));
}

TEST(RechnenSchritte, BasisdateinamenNurSchlicht) {
  for (const char* name : {"test.", "Praxis_2-a.", "a.b."}) EXPECT_TRUE(BasisdateinameZulaessig(name)) << name;
  for (const char* name : {"", ".", ".x.", "../x.", "a..b.", "a/b.", "a b.", "<b>.", "\xE4."}) {
    EXPECT_FALSE(BasisdateinameZulaessig(name)) << name;
  }
}

// --- Whole calculations through ZE -----------------------------------------

TEST_F(Rechnung, BrueckeMitBetragKurztextUndAlternativen) {
  const ZeAntwort a = ZeFragen("46 f @kzv");
  ASSERT_FALSE(a.dokument.empty()) << a.roh;
  EXPECT_EQ(Wert(a.dokument, "Meldung"), "");
  EXPECT_EQ(Zeilen(a.dokument, "Festzuschuesse"), Liste{"45-47|1|2.1|883.29|Br\\u00FCcke, 1 fehlender Zahn"});
  const std::string kbk = Zahnreihe(kLeer, ". K B K . . . . . . . . . . . .", '+');
  EXPECT_EQ(Wert(a.dokument, "Regelplan"), kbk);
  EXPECT_EQ(Wert(a.dokument, "Gesamtplan"), kbk);
  // Without a therapy the standard care is planned.
  EXPECT_EQ(Wert(a.dokument, "Therapieplan"), kbk);
  const Liste alternativen = Zeilen(a.dokument, "ALT-UK");
  ASSERT_GE(alternativen.size(), 2u);
  EXPECT_EQ(alternativen[0], "Regelversorgung|Standardversorgung|+,K,B,K,+,+,+,+,+,+,+,+,+,+,+,+");
  EXPECT_TRUE(Zeilen(a.dokument, "ALT-OK").empty());
}

TEST_F(Rechnung, PrivatplanOhneZuschussZeilen) {
  const ZeAntwort a = ZeFragen("46 f +pri @kzv");
  EXPECT_TRUE(Zeilen(a.dokument, "Festzuschuesse").empty());
  EXPECT_EQ(Wert(a.dokument, "PrivatHKP"), "W");
  // The findings are still determined.
  EXPECT_EQ(Wert(a.dokument, "Regelplan"), Zahnreihe(kLeer, ". K B K . . . . . . . . . . . .", '+'));
}

TEST_F(Rechnung, NurKlammerteilOhneAbsturz) {
  const ZeAntwort a = ZeFragen("{x}");
  ASSERT_FALSE(a.dokument.empty()) << a.roh;
  EXPECT_TRUE(Zeilen(a.dokument, "Festzuschuesse").empty());
  EXPECT_EQ(Wert(a.dokument, "Therapieplan"), kLeerPlus);
}

TEST_F(Rechnung, FehlendeBasisdateien) {
  EXPECT_EQ(Wert(ZeFragen("16 ww @test.").dokument, "Meldung"), "test.: Dateien nicht gefunden!");
  // A name that may not become a file name counts as absent; the message
  // shows it as text.
  EXPECT_EQ(Wert(ZeFragen("16 ww @.x.").dokument, "Meldung"), ".x.: Dateien nicht gefunden!");
  EXPECT_EQ(Wert(ZeFragen("16 ww @<b>.").dokument, "Meldung"), "&lt;b&gt;.: Dateien nicht gefunden!");
}

TEST_F(Rechnung, UnplausiblerBefundWirdAbgelehnt) {
  const ZeAntwort a = ZeFragen("16 tw");
  ASSERT_TRUE(a.roh.starts_with("-<")) << a.roh;
  EXPECT_NE(a.roh.find("16"), std::string::npos);
  EXPECT_TRUE(a.dokument.empty());
}

TEST_F(Rechnung, EingetrageneReparaturOhneRegelversorgung) {
  const ZeAntwort a = ZeFragen("16 k >wdek");
  ASSERT_FALSE(a.dokument.empty()) << a.roh;
  EXPECT_EQ(Wert(a.dokument, "Gesamtplan"), kLeerPlus);
  EXPECT_EQ(Wert(a.dokument, "KOM-OK"), "");
  EXPECT_EQ(Wert(a.dokument, "KOM-UK"), "");
  // Only the subsidy of the repair itself.
  EXPECT_EQ(Zuschuesse(a.dokument), Liste{"16|1|6.8|16.19"});
}

TEST_F(Rechnung, VorhandeneKroneBietetReparaturenAn) {
  // An existing crown without a plan reads as a repair case: the repairs of
  // grinding in, veneers and crowns are offered.
  const ZeAntwort a = ZeFragen("16 k");
  const Liste reparaturen = Zeilen(a.dokument, "Reparaturen");
  ASSERT_FALSE(reparaturen.empty());
  EXPECT_EQ(reparaturen.front(), "einschl|Einschleifen");
  bool krone = false;
  for (const std::string& z : reparaturen) krone = krone || z == "wdek|Wiedereins. Krone";
  EXPECT_TRUE(krone);
  // With a planned crown it is new work.
  EXPECT_TRUE(Zeilen(ZeFragen("16 k 16 K").dokument, "Reparaturen").empty());
}

TEST_F(Rechnung, WbWirdAlsWwGerechnet) {
  const ZeAntwort a = ZeFragen("16 wb");
  EXPECT_EQ(Zuschuesse(a.dokument), Liste{"16|1|1.1|229.25"});
  // The document echoes the findings as requested.
  EXPECT_EQ(Wert(a.dokument, "Befund"), Zahnreihe(". . wb . . . . . . . . . . . . ."));
}

// Typical plans on 1.3.2025 outside the association's mode (bonus value
// without bonus: the amount × 0.6, cents rounded up from 0.49).
TEST_F(Rechnung, TypischePlaene) {
  struct Fall {
    const char* anfrage;
    Liste zuschuesse;
  };
  const Fall faelle[] = {
      // Single crowns; a front crown adds its veneer.
      {"16 ww", {"16|1|1.1|229.25"}},
      {"16 ww 16 KM", {"16|1|1.1|229.25"}},
      {"11 ww", {"11|1|1.1|229.25", "11|1|1.3|78.26"}},
      // Bridges of one, two and three missing teeth, two bridges, a gap
      // beside a bridge.
      {"46 f", {"45-47|1|2.1|529.97"}},
      {"46 f 45 K 46 B 47 K", {"45-47|1|2.1|529.97"}},
      {"45 46 f", {"44-47|1|2.2|604.56", "44|1|2.7|77.12"}},
      {"14 15 16 f", {"17-13|1|2.3|675.02", "15-13|3|2.7|77.12"}},
      {"36 f 46 f", {"37-35,45-47|2|2.1|529.97"}},
      {"14 f 16 f", {"17-15|1|2.1|529.97", "14,13|1|2.5|293.93", "15-13|3|2.7|77.12"}},
      // Free ends: two molars stay without care, three need a prosthesis.
      {"47 48 f", {}},
      {"46 47 48 f", {"UK|1|3.1|540.58"}},
      {"46 47 48 f 46 47 48 E 45 35 H", {"UK|1|3.1|540.58"}},
      // Removable work with telescopes.
      {"35 36 37 38 45 46 47 48 f", {"UK|1|3.1|540.58", "34,44|2|3.2|385.97", "34,44|2|4.7|62.32"}},
      {"18 17 16 15 14 24 25 26 27 28 f", {"OK|1|3.1|540.58", "13,23|2|3.2|385.97", "13,23|2|4.7|62.32"}},
      {"34 35 36 37 f 33 T 38 T 34 35 36 37 E", {"UK|1|3.1|540.58"}},
      // Complete dentures.
      {"ok f", {"OK|1|4.2|544.97", "OK,UK|1|4.9|89.88"}},
      {"uk f", {"UK|1|4.4|584.38", "OK,UK|1|4.9|89.88"}},
      {"ok f uk f", {"OK|1|4.2|544.97", "OK,UK|1|4.9|89.88", "UK|1|4.4|584.38"}},
      // Implants: an implant crown in a single gap earns the gap's subsidy; an
      // implant without a plan needs nothing.
      {"46 f 46 SK", {"45-47|1|2.1|529.97"}},
      {"46 ix", {"45-47|1|2.1|529.97"}},
      {"46 i", {}},
      // Existing work: a replaced tooth under a denture needs nothing; a
      // renewal is new work.
      {"46 e", {}},
      {"46 ew", {"45-47|1|2.1|529.97"}},
      // An entered repair: the repair's subsidy (recementing a crown), no
      // new-work subsidies.
      {"16 k >wdek", {"16|1|6.8|16.19"}},
  };
  for (const Fall& f : faelle) {
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(Zuschuesse(a.dokument), f.zuschuesse) << f.anfrage;
  }
}

// The bridge of one missing tooth on the last day of each period and the
// first day of the next, in the association's mode (the amount itself).
TEST_F(Rechnung, ZuschussbetragJeZeitraum) {
  struct Fall {
    plattform::Datum heute;
    const char* betrag;
  };
  const Fall faelle[] = {
      {{2014, 3, 31}, "300.36"},  {{2014, 4, 1}, "319.73"},  {{2014, 12, 31}, "319.73"}, {{2015, 1, 1}, "319.77"},
      {{2015, 12, 31}, "319.77"}, {{2016, 1, 1}, "324.45"},  {{2016, 3, 31}, "324.45"},  {{2016, 4, 1}, "330.13"},
      {{2016, 12, 31}, "330.13"}, {{2017, 1, 1}, "336.50"},  {{2018, 3, 31}, "336.50"},  {{2018, 4, 1}, "350.95"},
      {{2018, 6, 30}, "350.95"},  {{2018, 7, 1}, "360.03"},  {{2018, 12, 31}, "360.03"}, {{2019, 1, 1}, "363.46"},
      {{2019, 12, 31}, "363.46"}, {{2020, 1, 1}, "374.38"},  {{2020, 9, 30}, "374.38"},  {{2020, 10, 1}, "742.41"},
      {{2020, 12, 31}, "742.41"}, {{2021, 1, 1}, "767.67"},  {{2021, 12, 31}, "767.67"}, {{2022, 1, 1}, "785.23"},
      {{2022, 12, 31}, "785.23"}, {{2023, 1, 1}, "811.74"},  {{2023, 12, 31}, "811.74"}, {{2024, 1, 1}, "845.99"},
      {{2024, 12, 31}, "845.99"}, {{2025, 1, 1}, "883.29"},  {{2025, 12, 31}, "883.29"}, {{2026, 1, 1}, "921.60"},
  };
  for (const Fall& f : faelle) {
    // A fresh engine state for every date, but the practice-data database
    // stays open: opened again under a new date it would be backed up first,
    // and the backup waits 5 s.
    TDaBa datenbanken = std::move(Motorzustand().datenbanken);
    const TPraxisdatenzustand praxisdaten = Motorzustand().praxisdaten;
    MotorzustandZuruecksetzen();
    Motorzustand().datenbanken = std::move(datenbanken);
    Motorzustand().praxisdaten = praxisdaten;
    plattform::HeuteSetzen(f.heute);
    const ZeAntwort a = ZeFragen("46 f @kzv");
    EXPECT_EQ(Zuschuesse(a.dokument), Liste{"45-47|1|2.1|" + std::string(f.betrag)})
        << f.heute.jahr << "-" << f.heute.monat << "-" << f.heute.tag;
  }
}

// The marker file "abJanuar2026.txt" beside the host program lets a practice
// switch to the 2026 figures before the new year, end to end through ZE: on
// the last day of 2025 the bridge of one missing tooth answers the 2026
// amount with the marker (also written in capitals) and the 2025 amount
// without it; on the first day of 2026 the marker changes nothing.
TEST_F(Rechnung, MarkerDateiSchaltetAufDenZeitraum2026Vor) {
  namespace fs = std::filesystem;
  const fs::path host = fs::path(::testing::TempDir()) / "rechnen_marker2026";
  fs::remove_all(host);
  fs::create_directories(host);
  plattform::HostOrdnerUmleiten(host.string());
  struct Fall {
    plattform::Datum heute;
    const char* marker;  // file name beside the host, or nullptr
    const char* betrag;
  };
  const Fall faelle[] = {
      {{2025, 12, 31}, nullptr, "883.29"},
      {{2025, 12, 31}, "abJanuar2026.txt", "921.60"},
      {{2025, 12, 31}, "ABJANUAR2026.TXT", "921.60"},
      {{2026, 1, 1}, nullptr, "921.60"},
      {{2026, 1, 1}, "abJanuar2026.txt", "921.60"},
  };
  for (const Fall& f : faelle) {
    for (const char* name : {"abJanuar2026.txt", "ABJANUAR2026.TXT"}) fs::remove(host / name);
    if (f.marker != nullptr) std::ofstream(host / f.marker) << "";
    plattform::HeuteSetzen(f.heute);
    const ZeAntwort a = ZeFragen("46 f @kzv");
    EXPECT_EQ(Zuschuesse(a.dokument), Liste{"45-47|1|2.1|" + std::string(f.betrag)})
        << f.heute.jahr << "-" << f.heute.monat << "-" << f.heute.tag << " " << (f.marker ? f.marker : "-");
  }
  MotorzustandZuruecksetzen();
  plattform::HostOrdnerUmleiten("");
  fs::remove_all(host);
}

// The bonus on both sides of the change of October 2020.
TEST_F(Rechnung, BonusVorUndNachOktober2020) {
  struct Fall {
    plattform::Datum heute;
    const char* option;
    const char* satz;
  };
  const Fall faelle[] = {
      {{2020, 9, 30}, "", "374.38"},          {{2020, 9, 30}, "+bonus20", "449.26"},
      {{2020, 9, 30}, "+bonus30", "486.69"},  {{2020, 9, 30}, "+bonus100", "748.76"},
      {{2020, 10, 1}, "", "445.45"},          {{2020, 10, 1}, "+bonus20", "519.69"},
      {{2020, 10, 1}, "+bonus30", "556.81"},  {{2020, 10, 1}, "+bonus100", "742.41"},
  };
  for (const Fall& f : faelle) {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen(f.heute);
    const std::string anfrage = std::string("46 f ") + f.option;
    EXPECT_EQ(Zuschuesse(ZeFragen(anfrage).dokument), Liste{"45-47|1|2.1|" + std::string(f.satz)})
        << anfrage << " " << f.heute.jahr << "-" << f.heute.monat;
  }
}

// A hint key with a tooth list keeps it whole: KOM-UK lists it quoted and its
// text names all the teeth in one block, none on its own.
TEST_F(Rechnung, HinweisMitZahnlisteBleibtGanz) {
  struct Fall {
    const char* anfrage;
    const char* kom;
    const char* titel;
  };
  const Fall faelle[] = {
      {"36 f 37 f 46 f 47 f @kzv", "\\\"ankerauf8|38,48\\\"", "Weisheitszahn 38,48:"},
      {"47 f 46 f 45 ww 45 K 46 B 47 B", "\\\"-frei22|46,47\\\"", "regio 46,47:"},
  };
  for (const Fall& f : faelle) {
    const std::string dokument = ZeFragen(f.anfrage).dokument;
    EXPECT_EQ(Wert(dokument, "KOM-UK"), f.kom) << f.anfrage;
    const std::string text = Wert(dokument, "BEM-UK");
    EXPECT_NE(text.find(f.titel), std::string::npos) << f.anfrage << ": " << text;
    EXPECT_EQ(text.find("\xA6"), std::string::npos) << f.anfrage << ": " << text;
    EXPECT_EQ(text.find("<b>4"), std::string::npos) << f.anfrage << ": " << text;
  }
  // The verbal lines as a comma text of whole lines.
  const std::string verbal = Wert(ZeFragen("47 f 46 f 45 ww 45 K 46 B 47 B").dokument, "VERBAL");
  EXPECT_NE(verbal.find("\\\"46,47 Br\\u00FCckenglied unverblendet\\\""), std::string::npos) << verbal;
}

// Non-precious metal in the cost overview: telescope parts are pieces under
// "+spar" too, and the non-precious sum prices posts as non-precious units.
TEST_F(Rechnung, NichtedelmetallInDerKostenuebersicht) {
  // A field of the first ZADA element that holds all the given pairs, "-"
  // for none.
  const auto feld = [](const std::string& dokument, std::vector<std::string> paare, const std::string& name) {
    const std::size_t zada = dokument.find("\"ZADA\":[");
    for (std::size_t auf = dokument.find('{', zada); auf != std::string::npos; auf = dokument.find('{', auf + 1)) {
      const std::string element = dokument.substr(auf, dokument.find('}', auf) - auf);
      if (!std::all_of(paare.begin(), paare.end(), [&](const std::string& p) { return element.find(p) != std::string::npos; }))
        continue;
      const std::size_t wert = element.find("\"" + name + "\":\"") + name.size() + 4;
      return element.substr(wert, element.find('"', wert) - wert);
    }
    return std::string("-");
  };
  const auto euro = [&](const std::string& dokument, const std::string& gruppe) {
    return feld(dokument, {"\"gruppe\":\"" + gruppe + "\""}, "euro");
  };
  const auto anzahl = [&](const std::string& dokument, const std::string& kuerzel) {
    const std::vector<std::string> paare = {"\"Kuerzel\":\"" + kuerzel + "\"", "\"gruppe\":\"MET\""};
    return feld(dokument, paare, "Anzahl") + " " + feld(dokument, paare, "euro");
  };
  // Four telescope parts stay four under "+spar", at the same price; the
  // metal is all non-precious, so "+MET" equals "+NEM".
  const std::string tele = "14-18 f E 24-28 f E 13 TV &N 23 TV &N @kzv +pos";
  const std::string spar = ZeFragen(tele + " +spar").dokument;
  const std::string em = ZeFragen(tele).dokument;
  EXPECT_TRUE(anzahl(spar, "nem_tele").starts_with("4,00 ")) << anzahl(spar, "nem_tele");
  EXPECT_EQ(anzahl(spar, "nem_tele"), anzahl(em, "nem_tele"));
  EXPECT_EQ(euro(spar, "+MET"), euro(spar, "+NEM"));
  EXPECT_EQ(euro(spar, "+PAT"), euro(em, "+PAT"));
  // Two non-precious posts cost the same in the non-precious sum whether or
  // not the plan's alloy is non-precious: 2 units of 970 0 with VAT.
  const std::string stifte = "48-44 f E 43 ww R 42-32 f E 33 ww R 34-38 f E @kzv +pos";
  const std::string ohne = ZeFragen(stifte).dokument;
  EXPECT_EQ(euro(ohne, "+NEM"), euro(ZeFragen(stifte + " +nem").dokument, "+NEM"));
  EXPECT_NE(euro(ohne, "+NEM"), "171,20");
  EXPECT_NE(euro(ohne, "+NEM"), "-");
}

// The rate follows each request's own basis: the association's request gets
// the amount itself, a later request under another basis its bonus value
// again.
TEST_F(Rechnung, ZuschusssatzFolgtDerBasisDerAnfrage) {
  const std::pair<const char*, const char*> anfragen[] = {
      {"46 f +bonus30", "662.47"}, {"46 f @kzv", "883.29"}, {"46 f +bonus30", "662.47"}, {"46 f", "529.97"}};
  for (const auto& [anfrage, satz] : anfragen) {
    EXPECT_EQ(Zuschuesse(ZeFragen(anfrage).dokument), Liste{"45-47|1|2.1|" + std::string(satz)}) << anfrage;
  }
  EXPECT_EQ(ModusLesen(), "");
}

TEST_F(Rechnung, EingetrageneBrueckenreparaturMitReparaturpositionen) {
  // Veneers renewed in the lab at both anchors of the bridge 13-11: the
  // repair rule base gives re-cementing the bridge and the veneers, the
  // lab's mending of the two renewed units and the repair subsidies; no
  // patient information.
  const ZeAntwort a = ZeFragen("13 k >ernvvl 12 b 11 k >ernvvl @kzv");
  ASSERT_FALSE(a.dokument.empty()) << a.roh;
  EXPECT_EQ(Wert(a.dokument, "Meldung"), "");
  Liste bema;
  for (const std::string& z : Zeilen(a.dokument, "BEMA-Pflicht")) bema.push_back(z.substr(0, z.rfind('|')));
  EXPECT_NE(std::find(bema.begin(), bema.end(), "13-11|1|95a|34"), bema.end()) << ::testing::PrintToString(bema);
  EXPECT_NE(std::find(bema.begin(), bema.end(), "13,11|2|95c|36"), bema.end()) << ::testing::PrintToString(bema);
  bool mending = false;
  for (const std::string& z : Zeilen(a.dokument, "BEL")) mending = mending || z.starts_with("\\\"13,11\\\"|2|\\\"820 0");
  EXPECT_TRUE(mending);
  // The anchors set again and their veneers; the pontic, only mended, is no
  // cemented tooth.
  EXPECT_EQ(Zuschuesse(a.dokument), (Liste{"13,11|2|6.8|26.99", "13,11|2|6.9|148.37"}));
  EXPECT_EQ(Wert(a.dokument, "ArtdesZE"), Zahnreihe(". . . . . z z z . . . . . . . .", kLeer, '+'));
  EXPECT_EQ(Wert(a.dokument, "PATAUF"), "");
}

// Entered repairs plan no new care: the answer stays that of the repair,
// and a hint in the jaw names the teeth outside the repair words for which
// the same request without its repair words plans new care (a therapy or a
// subsidy), for a request of their own. Mirrored cases answer alike.
TEST_F(Rechnung, NeuversorgungNebenEingetragenerReparaturWirdGenannt) {
  struct Fall {
    const char* anfrage;
    const char* komOk;
    const char* komUk;
    Liste zuschuesse;  // "teeth|count|number"
  };
  const Fall faelle[] = {
      // A missing tooth: the bridge the standard care plans over it, anchors
      // included.
      {"15 k 14 b 13 k 15,14,13 >wdeb 46 f @kzv", "", "neuneben|45-47", {"15,13|2|6.8"}},
      {"25 k 24 b 23 k 25,24,23 >wdeb 36 f @kzv", "", "neuneben|37-35", {"23,25|2|6.8"}},
      {"45 k 44 b 43 k 45,44,43 >wdeb 16 f @kzv", "neuneben|17-15", "", {"43,45|2|6.8"}},
      {"35 k 34 b 33 k 35,34,33 >wdeb 26 f @kzv", "neuneben|25-27", "", {"35,33|2|6.8"}},
      // A therapy written beside the repair: every tooth it plans.
      {"15 k 14 b 13 k 15,14,13 >wdeb 46 f 47 K 46 B 45 K @kzv", "", "neuneben|45-47", {"15,13|2|6.8"}},
      // Findings to treat or renew, a tooth to be extracted.
      {"15 k 14 b 13 k 15,14,13 >wdeb 46 ww @kzv", "", "neuneben|46", {"15,13|2|6.8"}},
      {"15 k 14 b 13 k 15,14,13 >wdeb 46 x @kzv", "", "neuneben|45-47", {"15,13|2|6.8"}},
      {"15 k 14 b 13 k 15,14,13 >wdeb 25 kw @kzv", "neuneben|25", "", {"15,13|2|6.8"}},
      // New care in both jaws: one hint in each.
      {"15 k 14 b 13 k 15,14,13 >wdeb 26 f 36 ww @kzv", "neuneben|25-27", "neuneben|36", {"15,13|2|6.8"}},
      // An implant, with or without its superstructure, that the request
      // without the repair plans nothing for.
      {"15 k 14 b 13 k 15,14,13 >wdeb 36 sk @kzv", "", "", {"15,13|2|6.8"}},
      {"15 k 14 b 13 k 15,14,13 >wdeb 36 i @kzv", "", "", {"15,13|2|6.8"}},
      {"15 k 14 b 13 k 15,14,13 >wdeb 36 so @kzv", "", "", {"15,13|2|6.8"}},
      {"15 k 14 b 13 k 15,14,13 >wdeb 36 st @kzv", "", "", {"15,13|2|6.8"}},
      {"45 k 44 b 43 k 45,44,43 >wdeb 26 sk @kzv", "", "", {"43,45|2|6.8"}},
      {"45 k 44 b 43 k 45,44,43 >wdeb 26 i @kzv", "", "", {"43,45|2|6.8"}},
      // A gap the standard care leaves open is no new care; nor is the repair alone.
      {"15 k 14 b 13 k 15,14,13 >wdeb 18 f @kzv", "", "", {"15,13|2|6.8"}},
      {"15 k 14 b 13 k 15,14,13 >wdeb @kzv", "", "", {"15,13|2|6.8"}},
      {"16 k >wdek @kzv", "", "", {"16|1|6.8"}},
  };
  for (const Fall& f : faelle) {
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh;
    EXPECT_EQ(Wert(a.dokument, "KOM-OK"), f.komOk) << f.anfrage;
    EXPECT_EQ(Wert(a.dokument, "KOM-UK"), f.komUk) << f.anfrage;
    Liste zuschuesse;
    for (const std::string& z : Zuschuesse(a.dokument)) zuschuesse.push_back(z.substr(0, z.rfind('|')));
    EXPECT_EQ(zuschuesse, f.zuschuesse) << f.anfrage;
    EXPECT_EQ(Wert(a.dokument, "Gesamtplan"), kLeerPlus) << f.anfrage;
    for (const char* kiefer : {"OK", "UK"}) {
      const std::string kom = Wert(a.dokument, std::string("KOM-") + kiefer);
      const std::string text = Wert(a.dokument, std::string("BEM-") + kiefer);
      if (kom.empty()) {
        EXPECT_EQ(text, "") << f.anfrage << " " << kiefer;
        continue;
      }
      const std::string regio = kom.substr(kom.find('|') + 1);
      EXPECT_NE(text.find("Neuversorgung neben der Wiederherstellung regio " + regio + ":"), std::string::npos)
          << f.anfrage << ": " << text;
      EXPECT_NE(text.find("eigenen Anfrage"), std::string::npos) << f.anfrage << ": " << text;
    }
    // The same teeth as the request without its repair words plans for.
    const NeunebenSoll soll = NeunebenErwartet(f.anfrage, ZeFragen(OhneReparaturworte(f.anfrage)));
    EXPECT_TRUE(soll.beurteilt) << f.anfrage;
    EXPECT_EQ(soll.ok, NeunebenStellen(f.komOk)) << f.anfrage;
    EXPECT_EQ(soll.uk, NeunebenStellen(f.komUk)) << f.anfrage;
  }
}

// A denture relined beside teeth that need nothing: the request without the
// relining plans nothing in that jaw, so no tooth of it is named, the
// missing wisdom tooth included.
TEST_F(Rechnung, NeuversorgungNebenUnterfuetterungNurWoOhneSieGeplant) {
  const char* anfrage = "38 f 37 f 36 f 35 e >ufrandkst 34 e 33 f 31 e 41 e 42 e 43 e 44 k 45 k 46 k 47 e 48 f";
  const ZeAntwort a = ZeFragen(anfrage);
  ASSERT_FALSE(a.dokument.empty()) << a.roh;
  const NeunebenSoll soll = NeunebenErwartet(anfrage, ZeFragen(OhneReparaturworte(anfrage)));
  EXPECT_TRUE(soll.beurteilt);
  EXPECT_EQ(NeunebenStellen(NeunebenHinweis(Wert(a.dokument, "KOM-OK"))), soll.ok);
  EXPECT_EQ(NeunebenStellen(NeunebenHinweis(Wert(a.dokument, "KOM-UK"))), soll.uk);
  EXPECT_EQ(NeunebenHinweis(Wert(a.dokument, "KOM-UK")).find("38"), std::string::npos)
      << Wert(a.dokument, "KOM-UK");
}

TEST_F(Rechnung, AbgelehnteReparaturMeldetSich) {
  // Entered repairs that the input checks refuse: the message of the check
  // is the answer's Meldung, the teeth of the entered repairs are marked; a
  // repair that passes has no message.
  struct Fall {
    const char* anfrage;
    const char* meldung;  // as the document writes it
    const char* markierung;
  };
  const Fall faelle[] = {
      {"12 k >wdeb 21 k >wdeb 11 b @kzv",
       R"(<font color=\"red\"><b>12 21 Wiedereins. Br\u00FCcke:<br>...und wo ist das Br\u00FCckenglied!???<\/b><\/font>)",
       "      X X                       "},
      {"12 k >wdeb 11 b 21 k @kzv",
       R"(<font color=\"red\"><b>12: bitte Br\u00FCcke vollst\u00E4ndig angeben!<br>12 Wiedereins. Br\u00FCcke:<br>)"
       R"(...und wo ist das Br\u00FCckenglied!???<\/b><\/font>)",
       "      X                         "},
      {"16 f >wdek @kzv", R"(<font color=\"red\"><b>Zahn 16 hat keine konventionelle Krone!<\/b><\/font>)",
       "  X                             "},
      {"12 k >wdeb 11 b >wdeb 21 k >wdeb @kzv", "", ""},
  };
  for (const Fall& f : faelle) {
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh;
    EXPECT_EQ(Wert(a.dokument, "Meldung"), f.meldung) << f.anfrage;
    EXPECT_EQ(Wert(a.dokument, "Markierung"), f.markierung) << f.anfrage;
  }
}

TEST_F(Rechnung, PatientenaufklaerungAusserhalbDerKzvBasis) {
  // Under any base but "kzv" the result carries the patient information.
  for (const char* anfrage : {"16 ww 15 f 14 ww", "16 ww 15 f 14 ww @fez"}) {
    const std::string text = Wert(ZeFragen(anfrage).dokument, "PATAUF");
    EXPECT_TRUE(text.starts_with("<b>Diagnose und Behandlungsplan<\\/b><br>\\r\\n")) << anfrage << ": " << text;
    EXPECT_NE(text.find("Die Z\\u00E4hne 16,14 sind als Ankerz\\u00E4hne vorgesehen."), std::string::npos) << text;
    EXPECT_NE(text.find("<U>UNTERSCHRIFT!<\\/U>"), std::string::npos) << text;
  }
  // The association's base has none.
  EXPECT_EQ(Wert(ZeFragen("16 ww 15 f 14 ww @kzv").dokument, "PATAUF"), "");
}

}  // namespace
