/*
 * Tests the driver's handling of a request: how option lines are matched, how the request's words
 * become user parameters, how the therapy row is fixed up before calculation, and what whole
 * requests answer. The free helpers are checked on their own. The ZeAnfrage fixture resets the
 * engine state before each test, so each ZeAntworten call starts fresh. AnfragenNacheinander also
 * points the host folder at a new temporary folder, sends the practice folder to a missing path
 * and fixes the clock, then compares answers asked in a row with answers after a reset. Parameter
 * and Therapie run EingabeZerlegen first, and its parts feed NutzerparamsFuellen or
 * TherapieVorbereiten.
 */
#include "engine/driver/aufruf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/packen.h"
#include "engine/foundation/zahnschema.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"

namespace {

// Option lines as the parser writes them: one word a line, CR LF.
std::string Zeilen(std::initializer_list<const char*> woerter) {
  std::string text;
  for (const char* w : woerter) text += std::string(w) + "\r\n";
  return text;
}

// A line matches only when "+" is directly followed by the word, with case ignored. The word need
// only begin the line's word, so "+bonus100" matches "bonus1". A line word shorter than the word
// ("+pr" for "pri"), a blank after "+", or an "@" line does not match.
TEST(Aufruf, HasOptionVergleichtAnfangOhneFall) {
  struct Fall {
    const char* zeile;
    const char* wort;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"+okdeck", "okdeck", true},     {"+OKDECK", "okdeck", true},   {"+bonus100", "bonus1", true},
      {"+privat", "pri", true},        {"+pr", "pri", false},         {"okdeck", "okdeck", false},
      {"@okdeck", "okdeck", false},    {"+mit98eok", "mit98eOK", true}, {"+ okdeck", "okdeck", false},
  };
  // Each case is an option text of one line.
  for (const auto& f : faelle) EXPECT_EQ(HasOption(Zeilen({f.zeile}), f.wort), f.erwartet) << f.zeile << " " << f.wort;
  EXPECT_FALSE(HasOption("", "okdeck"));
}

// The parameters of a request consisting of option words only.
tnutzerparams Parameter(const std::string& anfrage) {
  Eingabeteile teile;
  // "11f " goes in front so the request has a finding. NutzerparamsFuellen reads the same full
  // request and the parts it was split into.
  EXPECT_TRUE(EingabeZerlegen("11f " + anfrage, false, teile)) << anfrage;
  return NutzerparamsFuellen("11f " + anfrage, teile, "DLL");
}

TEST(Aufruf, BonusNachDerReihenfolgeDerWoerter) {
  struct Fall {
    const char* anfrage;
    int bonus;
  };
  // The result does not follow the order in the request: "+bonus30 +bonus20" and "+bonus20
  // +bonus30" both give 20. "+bonus10" gives 1, since by prefix it contains "bonus1", yet
  // "+bonus100" gives 100. A bare "+bonus" gives 0.
  const Fall faelle[] = {{"+bonus100", 100}, {"+bonus10", 1}, {"+bonus2", 2},  {"+bonus30 +bonus20", 20},
                         {"+bonus20 +bonus30", 20}, {"+bonus30", 30}, {"", 0}, {"+bonus", 0}, {"+bonus1", 1}};
  for (const auto& f : faelle) EXPECT_EQ(Parameter(f.anfrage).bonusproz, f.bonus) << f.anfrage;
}

TEST(Aufruf, HoechstensEineLegierung) {
  // With both "+spar" and "+nem" only leg_nem is set, and the reduced alloy stays off.
  const tnutzerparams beide = Parameter("+spar +nem");
  EXPECT_TRUE(beide.leg_nem);
  EXPECT_FALSE(beide.leg_spar);
  EXPECT_FALSE(beide.leg_reduz);
  const tnutzerparams reduz = Parameter("+reduz");
  EXPECT_TRUE(reduz.leg_reduz);
  EXPECT_FALSE(reduz.leg_nem);
}

TEST(Aufruf, RegelbasisAusDerErstenAtZeile) {
  // Only the first "@" line counts. A bare "@" gives an empty basis, which is why "@ @kzv" stays
  // empty. RegelbasisOption returns false for it and leaves the caller's basis as it was.
  EXPECT_EQ(Parameter("@").basis, "");
  EXPECT_EQ(Parameter("@kzv @goz").basis, "kzv");
  EXPECT_EQ(Parameter("@ @kzv").basis, "");
  EXPECT_EQ(Parameter("+okdeck").basis, "");
  std::string basis = "alt";
  EXPECT_FALSE(RegelbasisOption(Zeilen({"@"}), basis));
  EXPECT_EQ(basis, "alt");
}

TEST(Aufruf, FunktionsanalyseMitZiffern) {
  const tnutzerparams allein = Parameter("+fal");
  EXPECT_TRUE(allein.mit_fal);
  EXPECT_EQ(allein.falziffern, "");
  // Digits joined by dots after "+fal" come out separated by commas.
  const tnutzerparams ziffern = Parameter("+fal.3.4.5");
  EXPECT_TRUE(ziffern.mit_fal);
  EXPECT_EQ(ziffern.falziffern, "3,4,5");
  EXPECT_FALSE(Parameter("+okdeck").mit_fal);
}

TEST(Aufruf, EinzelneOptionsfelder) {
  const tnutzerparams p = Parameter(
      "+okdeck +UKDECK +okatro +ukatro +goz88 +pri +pos +digital +okint +ukint +nix7b +nix98a +nix98d "
      "+mit98eOK +mit98eUK +mitp98eOK +mitp98eUK");
  EXPECT_TRUE(p.okdeck && p.ukdeck && p.okatrophiert && p.ukatrophiert && p.istgoz88 && p.privathkp);
  EXPECT_TRUE(p.will_positionen && p.digital && p.interim_ok && p.interim_uk);
  EXPECT_TRUE(p.planungsmodelle_weg && p.indivloeffel_weg && p.stuetzstiftregistrat_weg);
  EXPECT_TRUE(p.mit_OK_98e && p.mit_UK_98e && p.mit_OK_98e_privat && p.mit_UK_98e_privat);
  // Options the request does not name stay false.
  EXPECT_FALSE(p.okersatz || p.ukersatz || p.okimplant || p.ukimplant);
  const tnutzerparams leer = Parameter("");
  EXPECT_FALSE(leer.okdeck || leer.privathkp || leer.will_positionen || leer.interim_ok);
}

TEST(Aufruf, ParameterEingabeUndListen) {
  // The bracketed part and the outer blanks leave eingabe. parameter keeps the "+" and "@" words
  // in order, the word in parentheses becomes kode and "mehr.j" the profile.
  const std::string anfrage = "  [Kasse] 11f 12ww +bonus30 @kzv 45 &zirkon (abc) mehr.j ";
  Eingabeteile teile;
  ASSERT_TRUE(EingabeZerlegen(anfrage, false, teile));
  const tnutzerparams p = NutzerparamsFuellen(anfrage, teile, "DLL");
  EXPECT_EQ(p.parameter, "+bonus30 @kzv");
  EXPECT_EQ(p.eingabe, "11f 12ww +bonus30 @kzv 45 &zirkon (abc) mehr.j");
  EXPECT_EQ(p.id, "DLL");
  EXPECT_EQ(p.kode, "abc");
  EXPECT_EQ(p.profil, "mehr.j");
  EXPECT_EQ(p.labor, teile.labor);
  EXPECT_FALSE(p.hat_reparatur);
  EXPECT_TRUE(p.okbild.empty());
}

TEST(Aufruf, KlammerteilEntfernen) {
  struct Fall {
    const char* ein;
    const char* aus;
  };
  // Only the first "[" that is closed by a later "]" is cut out, so "[x][y] 11f" keeps "[y]". The
  // blanks around the cut stay, which gives "11f  12f", while the ends are trimmed. "11f ] x ["
  // and "a [b" have no such pair and stay as they are.
  const Fall faelle[] = {{"[abc] 11f", "11f"},         {"11f ] x [", "11f ] x ["}, {"11f", "11f"},
                         {" 11f [a] 12f ", "11f  12f"}, {"a [b", "a [b"},          {"]a[b] c", "]a c"},
                         {"[x][y] 11f", "[y] 11f"}};
  for (const auto& f : faelle) EXPECT_EQ(KlammerteilEntfernen(f.ein), f.aus) << f.ein;
}

TEST(Aufruf, LaborAusKode) {
  // The laboratory is the word after "&" up to the next blank, and "&" alone gives an empty text.
  EXPECT_EQ(LaborAusKode("+praxis &Dentallabor Nord"), "Dentallabor");
  EXPECT_EQ(LaborAusKode("&Lab"), "Lab");
  EXPECT_EQ(LaborAusKode("+praxis"), "");
  EXPECT_EQ(LaborAusKode("&"), "");
}

TEST(Aufruf, BefundtestsOhneFall) {
  for (const char* b : {"f", "X", "ix", "b", "E", "ew"}) EXPECT_TRUE(IstErsatzBefund(b)) << b;
  // "e " with a trailing blank is not "e" and is no replacement finding.
  for (const char* b : {"", "k", "ww", "e "}) EXPECT_FALSE(IstErsatzBefund(b)) << b;
  for (const char* b : {"ww", "C", "kw", "tw", "PW"}) EXPECT_TRUE(IstAufbauBefund(b)) << b;
  for (const char* b : {"", "k", "f", "w"}) EXPECT_FALSE(IstAufbauBefund(b)) << b;
}

// The therapy a request leads to, after the fix-ups.
std::string Therapie(const std::string& anfrage) {
  Eingabeteile teile;
  EXPECT_TRUE(EingabeZerlegen(anfrage, false, teile)) << anfrage;
  return TherapieVorbereiten(teile);
}

// The therapy item at one tooth of a Zahnreihe text.
std::string AmZahn(const std::string& reihe, int zahn) {
  Tplan plan;
  ZahnreiheTeilen(reihe, plan);
  return plan[ZahnZuPosition(zahn)];
}

TEST(Aufruf, AufbauWirdTherapieWoKeineIst) {
  // At 36 there is no therapy, so the build-up "/da2" becomes its therapy, in upper case. At 37
  // the planned K stays.
  const std::string t = Therapie("36 ww /da2 37 ww K /da1");
  EXPECT_EQ(AmZahn(t, 36), "DA2");
  EXPECT_EQ(AmZahn(t, 37), "K");
}

TEST(Aufruf, WeisheitszahnNebenErsetztemMolar) {
  // A missing or extracted third molar beside a replaced second molar (therapy E) is replaced too.
  // A sound third molar, or a neighbour that is crowned rather than replaced, leaves it "+".
  EXPECT_EQ(AmZahn(Therapie("18 f 17 f E"), 18), "E");
  EXPECT_EQ(AmZahn(Therapie("48 x 47 f E"), 48), "E");
  EXPECT_EQ(AmZahn(Therapie("18 k 17 f E"), 18), "+");
  EXPECT_EQ(AmZahn(Therapie("18 f 17 f K"), 18), "+");
}

TEST(Aufruf, UnterstrichIstKeineTherapie) {
  Tplan therapie;
  // "_" at position 3 comes out as "+", the mark for no therapy.
  therapie[3] = "_";
  therapie[4] = "K";
  Eingabeteile teile;
  teile.therapie = ZahnreiheVerbinden(therapie, '+');
  teile.befund = ZahnreiheVerbinden(Tplan{}, '.');
  const std::string t = TherapieVorbereiten(teile);
  Tplan ergebnis;
  ZahnreiheTeilen(t, ergebnis);
  EXPECT_EQ(ergebnis[3], "+");
  EXPECT_EQ(ergebnis[4], "K");
}

TEST(Aufruf, AufbauwahlNurWoBefundTherapieUndKeinAufbau) {
  Tplan befund, therapie, aufbau;
  befund[3] = "ww";
  therapie[3] = "K";  // gets the choice
  befund[4] = "kw";
  therapie[4] = "K";
  aufbau[4] = "af1";  // keeps its own
  befund[5] = "ww";   // no therapy
  befund[6] = "k";
  therapie[6] = "K";  // no build-up finding
  std::string text = ZahnreiheVerbinden(aufbau, '+');
  // The choice goes only where the finding is a build-up finding, a therapy is planned and no
  // build-up is given, which here means position 3. With an empty choice the call returns false
  // and the text is left unchanged.
  EXPECT_TRUE(AufbauwahlEintragen("da2", therapie, befund, text));
  Tplan neu;
  ZahnreiheTeilen(text, neu);
  EXPECT_EQ(neu[3], "da2");
  EXPECT_EQ(neu[4], "af1");
  EXPECT_EQ(neu[5], "+");
  EXPECT_EQ(neu[6], "+");
  const std::string vorher = text;
  EXPECT_FALSE(AufbauwahlEintragen("", therapie, befund, text));
  EXPECT_EQ(text, vorher);
}

class ZeAnfrage : public ::testing::Test {
 protected:
  // ZeAntworten keeps engine state between calls, so each test begins from a reset.
  void SetUp() override { MotorzustandZuruecksetzen(); }
};

// A request that cannot be read answers "-" alone, unpacked.
TEST_F(ZeAnfrage, UnlesbareAnfrageIstMinusAllein) { EXPECT_EQ(ZeAntworten("abc"), "-"); }

TEST_F(ZeAnfrage, LeereAnfrageWirdBerechnet) {
  const std::string antwort = ZeAntworten("");
  std::string dokument;
  ASSERT_TRUE(TextEntpacken(antwort, dokument));
  // Even an empty request gets a full document, opened by the version fields and the id "DLL".
  EXPECT_TRUE(dokument.starts_with("{\"Version\":\"3.2.7\"\r,\"Versionsdatum\":\"30.12.2024\"\r,\"ID\":\"DLL\""));
}

TEST_F(ZeAnfrage, GepacktesDokumentMitEchoUndOptionen) {
  const std::string antwort = ZeAntworten("[x] 11f +bonus30 +nem +pri @kzv");
  ASSERT_GE(antwort.size(), 2u);
  // The answer is packed, and its first two bytes are checked before it is unpacked.
  EXPECT_EQ(antwort.substr(0, 2), "\x78\xDA");
  std::string dokument;
  ASSERT_TRUE(TextEntpacken(antwort, dokument));
  // The echo leaves out the bracketed part. Fields follow each other as CR, comma, field.
  EXPECT_NE(dokument.find("\r,\"Eingabe\":\"11f +bonus30 +nem +pri @kzv\"\r"), std::string::npos);
  EXPECT_NE(dokument.find("\r,\"Parameter\":\"+bonus30 +nem +pri @kzv\"\r"), std::string::npos);
  EXPECT_NE(dokument.find("\r,\"PrivatHKP\":\"W\"\r,\"NEM\":\"W\"\r,\"SPAR\":\"F\"\r"), std::string::npos);
  EXPECT_NE(dokument.find("\r,\"Befund\":\".,.,.,.,.,.,.,f,"), std::string::npos);
  // The document ends with an empty ALT-UK array.
  EXPECT_TRUE(dokument.ends_with("\r,\"ALT-UK\":[\r]}"));
}

TEST_F(ZeAnfrage, ZeRechnenGibtDieGepackteAntwort) {
  Eingabeteile teile;
  ASSERT_TRUE(EingabeZerlegen("11f", false, teile));
  ZeErgebnis e;
  // For a valid request ZeRechnen fills e.antwort with the packed text and leaves error and log
  // empty.
  ZeRechnen("11f", teile, "DLL", e);
  EXPECT_TRUE(e.fehler.empty());
  EXPECT_TRUE(e.protokoll.empty());
  std::string dokument;
  EXPECT_TRUE(TextEntpacken(e.antwort, dokument));
}

}  // namespace

namespace {

// The mode text follows each request's own basis.
TEST_F(ZeAnfrage, ModusFolgtDerBasisDerAnfrage) {
  // Each request sets the mode from its own basis: "@kzv" in either case gives "Orvan", any other
  // basis or none gives an empty mode. A kzv request therefore does not pass its mode on to the
  // next.
  EXPECT_EQ(ModusLesen(), "");
  const std::pair<const char*, const char*> faelle[] = {
      {"11f @goz", ""}, {"11f @KZV", "Orvan"}, {"11f", ""}, {"11f @kzv", "Orvan"}, {"11f @fez", ""}};
  for (const auto& [anfrage, modus] : faelle) {
    ZeAntworten(anfrage);
    EXPECT_EQ(ModusLesen(), modus) << anfrage;
  }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Requests in one process: the host folder is an empty folder of its own and
// the configured practice folder does not exist, so no practice data of the
// machine enter the answers; the clock stands at 1.3.2025.
class AnfragenNacheinander : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "nacheinander-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string's own buffer and returns null on failure.
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    host_ = muster;
    plattform::HostOrdnerUmleiten(host_.string() + "/");
    // The third argument 1 overwrites any value the environment already has.
    setenv("PLAVO_PRAXISORDNER", (host_ / "keine-praxis").c_str(), 1);
    plattform::HeuteSetzen({2025, 3, 1});
    // The day's backup of the database exists: reopening it waits for none.
    fs::create_directories(host_ / "DASI");
    // Flushing the temporary stream creates the empty file under the day's name.
    std::ofstream(host_ / "DASI" / "2025-03-01_ZADA.zip").flush();
    MotorzustandZuruecksetzen();
  }
  void TearDown() override {
    // Each step of SetUp is undone, so later tests see the real host folder, clock and
    // environment. remove_all with an error_code does not throw.
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    unsetenv("PLAVO_PRAXISORDNER");
    std::error_code fehler;
    fs::remove_all(host_, fehler);
  }

  // The unpacked document, or the error answer as given.
  static std::string Antwort(const std::string& anfrage) {
    const std::string roh = ZeAntworten(anfrage);
    std::string dokument;
    // An answer beginning with "-", or one that does not unpack, is returned raw, so error answers
    // are compared too.
    if (roh.starts_with("-") || !TextEntpacken(roh, dokument)) return roh;
    return dokument;
  }

  fs::path host_;
};

// Mixed requests under the association's, the GOZ and the subsidy basis and
// without one, asked one after another in one process in two orders, the
// engine state never reset between them: each answers as the same request
// in a freshly loaded engine.
TEST_F(AnfragenNacheinander, JedeAnfrageAntwortetWieImFrischenProzess) {
  const std::vector<std::string> anfragen = {
      "47 f 47 E @goz",
      "36 f 45 ww @kzv",
      "47 f 47 E @goz",
      "46 f @fez",
      "16 ww 16 K @goz",
      "ok f uk f @kzv",
      "ok f uk f @goz",
      "34 35 36 37 f 33 T 38 T 34 35 36 37 E @fez",
      "14 f 16 f",
      "46 47 48 f 46 47 48 E 45 35 H @goz",
      "13-23 f 13-23 E +okint @kzv",
      "13-23 f 13-23 E +okint @fez",
      "36 f 45 ww",
  };
  // The answer of each request in a freshly loaded engine.
  std::map<std::string, std::string> frisch;
  // The reset before every request makes each stored answer that of a fresh engine. A repeated
  // request is simply stored again under the same key.
  for (const std::string& anfrage : anfragen) {
    MotorzustandZuruecksetzen();
    frisch[anfrage] = Antwort(anfrage);
  }
  const std::vector<std::string> rueckwaerts(anfragen.rbegin(), anfragen.rend());
  for (const auto* reihe : {&anfragen, &rueckwaerts}) {
    // The engine is reset only once per order, so state left by each request reaches the next one.
    MotorzustandZuruecksetzen();
    std::string vorige = "(none)";
    for (const std::string& anfrage : *reihe) {
      const std::string antwort = Antwort(anfrage);
      // The sizes are compared on their own, so a difference in length shows as two numbers.
      EXPECT_EQ(antwort.size(), frisch[anfrage].size()) << anfrage << " after " << vorige;
      EXPECT_TRUE(antwort == frisch[anfrage]) << anfrage << " after " << vorige;
      vorige = anfrage;
    }
  }
}

}  // namespace
