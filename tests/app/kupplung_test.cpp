// The engine binding: loading librulomat.so from the program's folder, the
// error answers, unpacking and reading the result document into Tmotor, and
// the real library's answers compared with what zecli shows.
//
// The folder of the host program is pointed at a folder of the test's choice:
// the real library's build folder, the folder of a stand-in library whose ZE
// echoes the request (so any answer can be sent through the real call path),
// a folder with a library lacking ZE, or an empty folder.
#include "app/kupplung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/packen.h"
#include "platform/cp1252.h"
#include "platform/hostordner.h"
#include "tests/app/testordner.h"
#include "tests/app/zecliantwort.h"

namespace fs = std::filesystem;

namespace {

std::string Ordner(const char* datei) { return fs::path(datei).parent_path().string(); }

class Kupplung : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorFreigeben();
    leer_ = EigenerTestordner();
  }
  void TearDown() override {
    MotorFreigeben();
    plattform::HostOrdnerUmleiten("");
    fs::remove_all(leer_);
  }
  fs::path leer_;
};

// A small result document as the engine writes it (lines joined by CR).
std::string Dokument() {
  return "{\"Version\":\"3.2.7\"\r,\"ID\":12345\r,\"Meldung\":\"<b>\x80 \\u00E4</b>\"\r,\"Befund\":\"f\"\r"
         ",\"KIZU64\":\"xyz\"\r,\"PRAXIS\":\"\"\r,\"NEM\":\"w\"\r,\"SPAR\":\"J\"\r,\"OKDECK\":\"W\"\r"
         ",\"Festzuschuesse\":[{\"Zahn\":\"46\",\"Anzahl\":\"1\",\"Nummer\":\"2.1\",\"Satz\":\"422.05\","
         "\"Blabla\":\"Br\\u00FCcke\",\"Extra\":\"x\"}]\r"
         ",\"BEMA-Pflicht\":[{\"Zahn\":\"46\",\"Anzahl\":\"1\",\"Nummer\":\"91b\"},{\"nummer\":\"19\","
         "\"text\":\"a\",\"TEXT\":\"b\"}]\r"
         ",\"GOZ-ZE\":[{\"E-Satz\":\"1,23\",\"R-Faktor\":\"2,3\",\"Nummer\":\"2210\"}]\r"
         ",\"POS\":[{\"Kuerzel\":\"K\",\"Faktor\":\"1\"}]\r,\"POS_XL\":[{\"Kuerzel\":\"X\"}]\r"
         ",\"ZADA\":[{\"gebnr\":\"1\",\"rowid\":\"7\"}]\r,\"Reparaturen\":[{\"Kode\":\"R1\",\"Text\":\"Sprung\"}]\r"
         ",\"ALT-OK\":[{\"Name\":\"A\",\"Beschriftung\":\"B\",\"Therapie16\":\"C\"}]\r,\"ALT-UK\":[]}";
}

TEST_F(Kupplung, DokumentLesen) {
  Tmotor m;
  m.ALT_UK = {{"alt", "", ""}};
  m.BEL = {{"1", "1", "001", "bleibt"}};
  m.verbal = "bleibt";
  MotorAntwortLesen(Dokument(), m);
  EXPECT_EQ(m.version, "3.2.7");
  EXPECT_EQ(m.id, "12345");
  EXPECT_EQ(m.meldung, "<b>\x80 \xE4</b>");
  EXPECT_EQ(m.befund, "f");
  EXPECT_EQ(m.verbal, "bleibt");
  EXPECT_TRUE(m.nem);
  EXPECT_FALSE(m.spar);
  EXPECT_TRUE(m.okdeck);
  EXPECT_FALSE(m.PRAXIS.mitinhalt);
  ASSERT_EQ(m.FEZ.size(), 1u);
  EXPECT_EQ(m.FEZ[0].nummer, "2.1");
  EXPECT_EQ(m.FEZ[0].satz, "422.05");
  EXPECT_EQ(m.FEZ[0].blabla, "Br\xFC" "cke");
  ASSERT_EQ(m.BEMA_Pflicht.size(), 2u);
  EXPECT_EQ(m.BEMA_Pflicht[0].text, "");
  EXPECT_EQ(m.BEMA_Pflicht[1].text, "b");  // the later of two names wins
  EXPECT_EQ(m.GOZ_ZE[0].esatz, "1,23");
  EXPECT_EQ(m.GOZ_ZE[0].rfaktor, "2,3");
  ASSERT_EQ(m.POS_XL.size(), 1u);
  EXPECT_EQ(m.POS_XL[0].kuerzel, "K");
  EXPECT_EQ(m.ZADA[0].gebnr, "1");
  EXPECT_EQ(m.ZADA[0].rowid, "");
  EXPECT_EQ(m.REP[0].schluessel, "R1");
  EXPECT_EQ(m.REP[0].beschreibung, "Sprung");
  EXPECT_EQ(m.ALT_OK[0].therapie16, "C");
  EXPECT_TRUE(m.ALT_UK.empty());
  EXPECT_EQ(m.BEL.size(), 1u);  // a list the document lacks stays
}

TEST_F(Kupplung, GepacktWieUngepackt) {
  Tmotor roh, gepackt;
  MotorAntwortLesen(Dokument(), roh);
  const std::string strom = TextPacken(Dokument());
  ASSERT_EQ(static_cast<unsigned char>(strom[0]), 0x78);
  MotorAntwortLesen(strom, gepackt);
  EXPECT_EQ(gepackt.meldung, roh.meldung);
  EXPECT_EQ(gepackt.FEZ.size(), roh.FEZ.size());
  EXPECT_EQ(gepackt.BEMA_Pflicht[1].text, roh.BEMA_Pflicht[1].text);
  std::string json;
  ASSERT_TRUE(AntwortEntpacken(strom, json));
  EXPECT_EQ(json, Dokument());
}

TEST_F(Kupplung, SchluesselOhneFallUndDoppelt) {
  Tmotor m;
  MotorAntwortLesen("{\"version\":\"1\",\"VERSION\":\"2\",\"okatro\":\"w\",\"OKATRO\":\"1\","
                    "\"Festzuschuesse\":[{\"nummer\":\"1.1\"}],\"festzuschuesse\":[{\"nummer\":\"2.1\"},{}]}",
                    m);
  EXPECT_EQ(m.version, "2");
  EXPECT_FALSE(m.okatro);
  ASSERT_EQ(m.FEZ.size(), 2u);
  EXPECT_EQ(m.FEZ[0].nummer, "2.1");
  EXPECT_EQ(m.FEZ[1].nummer, "");
  struct Fall {
    const char* wert;
    bool flagge;
  };
  for (const Fall& f : {Fall{"\"W\"", true}, Fall{"\"w\"", true}, Fall{"\"F\"", false}, Fall{"\"J\"", false},
                        Fall{"\"1\"", false}, Fall{"\"\"", false}, Fall{"1", false}, Fall{"true", false}}) {
    Tmotor t;
    t.peng_uk = !f.flagge;
    MotorAntwortLesen(std::string("{\"UKPENG\":") + f.wert + "}", t);
    EXPECT_EQ(t.peng_uk, f.flagge) << f.wert;
  }
}

TEST_F(Kupplung, PraxisAusBase64) {
  Tpraxis p;
  p.zahnarzt = "Dr. M\xFCller";
  p.mitinhalt = true;
  Tmotor m;
  MotorAntwortLesen("{\"PRAXIS\":\"" + AllesErsetzen(DatensatzZuBase64(p), "\r\n", "\\r\\n") + "\"}", m);
  EXPECT_EQ(m.PRAXIS.zahnarzt, "Dr. M\xFCller");
  MotorAntwortLesen("{\"PRAXIS\":\"\"}", m);
  EXPECT_EQ(m.PRAXIS.zahnarzt, "Dr. M\xFCller");
}

TEST_F(Kupplung, BeschaedigteAntwortLaesstSatzUnberuehrt) {
  for (const std::string& antwort : {std::string("\x78\xDA\x01\x02", 4), std::string("{\"Version\":\"9\""),
                                    std::string("[1,2]"), std::string("nichts")}) {
    Tmotor m;
    m.version = "alt";
    EXPECT_THROW(MotorAntwortLesen(antwort, m), std::runtime_error) << antwort;
    EXPECT_EQ(m.version, "alt");
  }
  Tmotor m;
  m.version = "alt";
  MotorAntwortLesen("  ", m);
  EXPECT_EQ(m.version, "alt");
}

TEST_F(Kupplung, EingabeZerlegenKurz) {
  std::string b = "x", t = "x";
  ASSERT_TRUE(EingabeZerlegenKurz("36 f 45 ww K", b, t));
  Tplan befunde, therapien;
  ZahnreiheTeilen(b, befunde);
  ZahnreiheTeilen(t, therapien);
  EXPECT_EQ(befunde[19], "f");
  EXPECT_EQ(befunde[29], "ww");
  EXPECT_EQ(therapien[29], "K");
  EXPECT_EQ(therapien[1], "+");
  ASSERT_TRUE(EingabeZerlegenKurz("", b, t));
  EXPECT_TRUE(ZahnreiheTextIstLeer(b));
  EXPECT_TRUE(ZahnreiheTextIstLeer(t));
  EXPECT_FALSE(EingabeZerlegenKurz("xyz", b, t));
}

TEST_F(Kupplung, EingabeMitReparatur) {
  struct Fall {
    const char* zeile;
    bool reparatur;
  };
  const Fall faelle[] = {{"44 k 45 k 46 b 47 f 48 f 44,45,46 >wdeb", true},
                         {"uk e 33 43 i 36 >bruchkst 46 >uflab +ukatro", true},
                         {"11 k >ernvvl", true},
                         {"44 k 45 k 46 b 47 f 48 f", false},
                         {"48-38 f 33,43 fi +ukatro", false},
                         {"36 f &lab /aufbau", false},
                         {"", false},
                         {"xyz >wdeb", false},
                         {"+ukatro", false}};
  for (const Fall& f : faelle) EXPECT_EQ(EingabeMitReparatur(f.zeile), f.reparatur) << f.zeile;
}

// A word the chart would pass over sends the line to the engine as it
// stands: past the last tooth of its jaw or the repetition limit, a mark no
// code stands before or without its count behind a code, an unknown code a
// later group replaced, a group whose teeth cannot be read. A known code
// typed anew at its tooth is no such word, nor is a "#" between words.
TEST_F(Kupplung, EingabeMitUebergangenemWort) {
  struct Fall {
    const char* zeile;
    bool uebergangen;
  };
  const Fall faelle[] = {{"28 ww.3", true},
                         {"11 ww.40", true},
                         {"45 .3 36 f", true},
                         {"45 . 36 f", true},
                         {"36 f 45 #3 37 k", true},
                         {"36 q 36 k", true},
                         {"17 ww\" 17 kw", true},
                         {"17 ww.3\" 17 kw", true},
                         {"17 ww 17 Q 17 K", true},
                         {"36 f 17-15-13 ww", true},
                         {"36 f 17- ww", true},
                         {"36 f -17 ww", true},
                         {"36 f.", true},
                         {"36#f", false},
                         {"36 f # 45 ww", false},
                         {"36 f 36 k", false},
                         {"17 ww 17 K 17 KV", false},
                         {"36 &KV 36 &KM", false},
                         {"36 f .3", false},
                         {"36 q", false},
                         {"", false},
                         {"xyz .3", false}};
  for (const Fall& f : faelle) EXPECT_EQ(EingabeMitUebergangenemWort(f.zeile), f.uebergangen) << f.zeile;
}

TEST_F(Kupplung, AntwortenUeberDenEchtenAufrufweg) {
  plattform::HostOrdnerUmleiten(Ordner(PLAVO_ATTRAPPE));
  const int vorher = MotorLadeversuche();
  struct Fall {
    std::string anfrage;
    bool ok;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"-<b>Befund unklar</b>", false, "<b>Befund unklar</b>"},
      {"-", false, ""},
      {"--", false, "-"},
      {"   ", false, ""},
      {"{\"Version\":\"9\",\"Meldung\":\"m\"}", true, ""},
  };
  for (const auto& f : faelle) {
    Tmotor m;
    std::string meldung = "alt";
    EXPECT_EQ(MotorRechnen(f.anfrage, m, meldung), f.ok) << f.anfrage;
    EXPECT_EQ(meldung, f.meldung) << f.anfrage;
  }
  // One load for all requests.
  EXPECT_EQ(MotorLadeversuche(), vorher + 1);
  EXPECT_TRUE(MotorGebunden());

  // A damaged answer (it holds NUL bytes) becomes a message; the record stays.
  for (const char* anfrage : {"x\xDA%00%00\x01", "{\"Version\":\"9\",", "{\"a\":[1,2}"}) {
    Tmotor m;
    m.version = "alt";
    std::string meldung;
    EXPECT_FALSE(MotorRechnen(anfrage, m, meldung)) << anfrage;
    EXPECT_NE(meldung.find("Rechenbibliothek"), std::string::npos) << anfrage;
    EXPECT_EQ(meldung.find('<'), std::string::npos) << meldung;
    EXPECT_EQ(m.version, "alt");
  }
}

TEST_F(Kupplung, OhneBibliothekJedesMalNeuerVersuch) {
  plattform::HostOrdnerUmleiten(leer_.string());
  const int vorher = MotorLadeversuche();
  for (int i = 1; i <= 2; ++i) {
    Tmotor m;
    std::string meldung;
    EXPECT_FALSE(MotorRechnen("36 f", m, meldung));
    EXPECT_EQ(meldung, "-");
    EXPECT_EQ(MotorLadeversuche(), vorher + i);
    EXPECT_FALSE(MotorGebunden());
  }
  // A library without the export ZE is freed again.
  fs::copy_file(PLAVO_EXPORT_BEISPIEL, leer_ / std::string(kMotorDatei));
  EXPECT_FALSE(LadeMotor());
  EXPECT_FALSE(MotorGebunden());
  std::string antwort;
  MotorRufen("36 f", antwort);
  EXPECT_EQ(antwort, "--");
  EXPECT_EQ(MotorLadeversuche(), vorher + 4);
}

TEST_F(Kupplung, EchteBibliothek) {
  plattform::HostOrdnerUmleiten(Ordner(PLAVO_RULOMAT));
  ASSERT_TRUE(LadeMotor());
  std::string antwort;
  MotorRufen("36 f 45 ww @kzv", antwort);
  ASSERT_GE(antwort.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(antwort[0]), 0x78);
  EXPECT_EQ(static_cast<unsigned char>(antwort[1]), 0xDA);
  std::string json;
  ASSERT_TRUE(AntwortEntpacken(antwort, json));
  EXPECT_EQ(json, ZecliDokument("36 f 45 ww @kzv"));

  Tmotor m;
  std::string meldung;
  ASSERT_TRUE(MotorRechnen("36 f 45 ww @kzv", m, meldung)) << meldung;
  EXPECT_EQ(m.version, "3.2.7");
  EXPECT_EQ(m.eingabe, "36 f 45 ww @kzv");
  Tplan befunde;
  ZahnreiheTeilen(m.befund, befunde);
  EXPECT_EQ(befunde[19], "f");
  EXPECT_EQ(befunde[29], "ww");

  // The engine's bare "-" for a line without teeth: false, no message.
  EXPECT_FALSE(MotorRechnen("xyz", m, meldung));
  EXPECT_EQ(meldung, "");
}

// A typed line with a code no code set knows: the window's reading of the
// line keeps the code at its tooth, as typed, and the line sent through the
// binding is answered with the engine's message naming it.
TEST_F(Kupplung, GetippteZeileMitUnbekanntemKuerzel) {
  plattform::HostOrdnerUmleiten(Ordner(PLAVO_RULOMAT));
  struct Fall {
    const char* zeile;
    int position;
    const char* befund;    // the entry of the findings row at the position
    const char* therapie;  // the entry of the therapy row
    const char* meldung;   // a line of the engine's message
  };
  const Fall faelle[] = {
      {"36 q", 19, "q", "+", "Zahn 36: Befundk\xFCrzel \x84q\x93 ist unbekannt!"},
      {"36 f Bv", 19, "f", "Bv", "Zahn 36: Therapiek\xFCrzel \x84" "Bv\x93 ist unbekannt!"},
      {"36 f 36 qE", 19, "qE", "+", "Zahn 36: Befundk\xFCrzel \x84qE\x93 ist unbekannt!"},
      {"46 k 46 Kq", 30, "k", "Kq", "Zahn 46: Therapiek\xFCrzel \x84Kq\x93 ist unbekannt!"},
      {"36 f 36 EQ", 19, "f", "EQ", "Zahn 36: Therapiek\xFCrzel \x84" "EQ\x93 ist unbekannt!"},
  };
  for (const Fall& f : faelle) {
    std::string b, t;
    ASSERT_TRUE(EingabeZerlegenKurz(f.zeile, b, t)) << f.zeile;
    Tplan befunde, therapien;
    ZahnreiheTeilen(b, befunde);
    ZahnreiheTeilen(t, therapien);
    EXPECT_EQ(befunde[f.position], f.befund) << f.zeile;
    EXPECT_EQ(therapien[f.position], f.therapie) << f.zeile;

    Tmotor m;
    std::string meldung;
    ASSERT_TRUE(MotorRechnen(std::string(f.zeile) + " @kzv", m, meldung)) << f.zeile << ": " << meldung;
    EXPECT_NE(m.meldung.find(f.meldung), std::string::npos) << f.zeile << ": " << m.meldung;
    EXPECT_TRUE(m.FEZ.empty()) << f.zeile;
  }
}

TEST_F(Kupplung, ZuschussZeilenWieZecli) {
  plattform::HostOrdnerUmleiten(Ordner(PLAVO_RULOMAT));
  Tmotor m;
  std::string meldung;
  ASSERT_TRUE(MotorRechnen("46 f @kzv", m, meldung)) << meldung;

  Tmotor z;
  MotorAntwortLesen(ZecliDokument("46 f @kzv"), z);
  ASSERT_EQ(z.version, "3.2.7");
  // The engine answers with the document of an empty calculation until its
  // main calculation is wired in; this check runs from then on.
  if (z.FEZ.empty()) GTEST_SKIP() << "the engine answers \"46 f\" without subsidy rows yet";

  ASSERT_EQ(m.FEZ.size(), z.FEZ.size());
  const auto& nummern = FestzuschussNummern();
  for (std::size_t i = 0; i < z.FEZ.size(); ++i) {
    EXPECT_EQ(m.FEZ[i].nummer, z.FEZ[i].nummer) << i;
    EXPECT_EQ(m.FEZ[i].zahn, z.FEZ[i].zahn) << i;
    EXPECT_EQ(m.FEZ[i].anzahl, z.FEZ[i].anzahl) << i;
    EXPECT_EQ(m.FEZ[i].satz, z.FEZ[i].satz) << i;
    EXPECT_EQ(m.FEZ[i].blabla, z.FEZ[i].blabla) << i;
    EXPECT_NE(std::find(nummern.begin(), nummern.end(), m.FEZ[i].nummer), nummern.end()) << m.FEZ[i].nummer;
    EXPECT_FALSE(m.FEZ[i].satz.empty()) << i;
  }
}

}  // namespace
