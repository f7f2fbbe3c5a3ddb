/*
 * Checks the hint and subsidy texts of the engine's driver. HinweiseFormatieren splits a comma
 * list of keys, where quoted items may hold commas, and looks up each key's resource by
 * RessourcenName. It substitutes "|"-separated parameters for "%1"/"%2", sets the alarm flag for
 * keys beginning with "-", and joins the texts with "\xA6" lines. Further tests cover
 * FestzuschussText, the layout and amounts of the subsidy resources, and RessourceLesen's failure.
 * The last test runs a full request through ZeFragen. The tests that set the date or engine state
 * reset them before returning.
 */
#include "engine/driver/hinweistexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/driver/ressourcen.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"

namespace {

// Every hint key the rules of the engine emit, in the form they emit it
// (lower case, "-" and "!" as written, a sample parameter where the key
// carries one), and the driver's own "praxisdaten", "praxisdatei", "praxiskzv", "praxisregion", lab hints and
// "neuneben".
const char* const kSchluessel[] = {
    "1-1-1", "1-1-1-1", "1-2-1", "2x2", "4x1", "a3luecke", "aetsch", "ostrimmel", "altersheim|11",
    "anders|13", "ankerauf8|18", "atrophiert", "ausnahme", "avam", "avb", "befaender|14|15", "bmanders|25",
    "distal6", "eb", "eckzahn", "elong|47", "enbe|12", "erweit", "exostose", "fluecke", "freib|14,15",
    "freiend", "freiendkl|46", "front4", "gleich|13", "gleicher|13,23", "gleichnix|13|14", "gleichodm",
    "tarvesttv|13", "ikombi", "impanker|36", "impankert|36", "impew|36", "impkappe", "imptele", "interim",
    "intmogu|24", "iproth", "ixbef|36", "ixbruecke", "ixersatz3", "ixersatz4", "kaufi", "keinrep",
    "keintele|13", "kroneauf8|28", "kronen", "kzaehne|11", "luecke", "luecke2", "luecken", "lunde|12",
    "mgtotale", "mogu3", "mogu5", "monoredukt", "nix32|13,23", "nix32gesund", "nixaetsch", "nixur32|OK",
    "ni_erneu|36", "oxymoron", "privat|11", "prothese", "pv", "pvfront", "rgleich|13", "rili3", "rili3front",
    "rili3-", "rili3!", "rilia1", "rilia2", "rrg46|13", "rrg46i|13", "rrgebiss", "rrgebissi", "rrgnix46|13",
    "schneide", "schneide4", "skb", "skb1|36", "slzaehne", "stbranker|13", "supra", "swan", "swbleibtsw|36",
    "swbruecke|44-46", "sweinzel", "swident|36", "swnix72|36|35", "swunda1|36", "swverblend|13", "swwirdf|36", "swwirdfi|36",
    "swwirdkw|36", "tele2", "tele508|13", "teleanker", "telebr", "telebrg", "telegba0711", "teleintakt",
    "teleskope", "tgesund", "totale", "urdoch", "urfehlt", "urnicht", "urwieder|13", "verblend",
    "vorhersatz", "wkappe", "wkgesund", "wktele", "-einanker|15", "-einankert|15", "-frei22|14,15",
    "-frei22t", "-freit22|14,15", "-keinrep|13", "-mogukappe|13", "-rili22", "-rilia2|46", "-rilia2a|45",
    "-rmitt|13", "-schalt367|46", "-vorstand", "-wktele|13", "praxisdaten",
    "laborname|a/b", "laborfehlt|Zahnwerk", "laborliste|Zahnwerk|bel.xml", "laborohnename", "neuneben|45-47",
    "praxisdatei|/p/tellbrix.ini|fehlt", "praxiskzv|Nord|/p/tellbrix.ini", "praxisregion"};

TEST(Hinweise, JederSchluesselDerRegelnHatSeinenText) {
  // The count of 143 is matched against the "hinweise" folder below: every key has a resource and
  // the counts agree, so no resource in that folder lacks a key, given that no two keys share a
  // resource name.
  EXPECT_EQ(std::size(kSchluessel), 143u);
  for (const char* eintrag : kSchluessel) {
    // The key is everything before the first "|"; for example "befaender|14|15" gives "befaender".
    const std::string schluessel = TextTeilenAn(eintrag, '|')[0];
    EXPECT_TRUE(RessourceVorhanden(RessourcenName(schluessel))) << schluessel;
    bool alarm = false;
    std::string text;
    // A key whose parameter holds a comma travels in quotes, as comma texts write it.
    const std::string item = std::string(eintrag).find(',') == std::string::npos
                                 ? std::string(eintrag)
                                 : std::string("\"") + eintrag + "\"";
    HinweiseFormatieren(item, alarm, text);
    EXPECT_TRUE(text.starts_with("<b>")) << eintrag << ": " << text;
    // The resource's text, not the key standing for itself: title and explanation.
    EXPECT_GE(TextTeilenAn(text, '\n').size(), 3u) << eintrag << ": " << text;
    // Each sample parameter must fill every placeholder, and a key without a parameter must have
    // none.
    EXPECT_EQ(text.find("%1"), std::string::npos) << eintrag;
    EXPECT_EQ(text.find("%2"), std::string::npos) << eintrag;
    // Every key that discards the jaw's subsidy is an alert.
    EXPECT_EQ(alarm, schluessel.front() == '-') << eintrag;
  }
  EXPECT_EQ(RessourcenImOrdner("hinweise").size(), 143u);
  EXPECT_EQ(RessourcenImOrdner("festzuschuss").size(), 47u);
}

TEST(Hinweise, RessourcenName) {
  struct Fall {
    const char* schluessel;
    const char* name;
  };
  // Letters are upper-cased, "-" becomes "__" and "!" becomes "___". That is why "rili3-"
  // (RILI3__) and "rili3!" (RILI3___) do not collide, while "_" stays as it is.
  const Fall faelle[] = {{"-einanker", "__EINANKER"}, {"rili3!", "RILI3___"}, {"rili3-", "RILI3__"},
                         {"1-1-1", "1__1__1"},         {"2x2", "2X2"},        {"ni_erneu", "NI_ERNEU"}};
  for (const auto& f : faelle) EXPECT_EQ(RessourcenName(f.schluessel), f.name) << f.schluessel;
}

TEST(Hinweise, ZweiSchluesselMitTrennerUndParameter) {
  bool alarm = false;
  std::string text;
  HinweiseFormatieren("a3luecke,-einanker|15", alarm, text);
  Ttextfeld a3, einanker;
  RessourceLesen("A3LUECKE", a3);
  RessourceLesen("__EINANKER", einanker);
  std::string erwartet;
  // Expected text: each A3LUECKE line plus CRLF, a separator line "\xA6", then each line of the
  // second key with "%1" replaced by 15 and every "\xB0" removed.
  for (const auto& z : a3) erwartet += z + "\r\n";
  erwartet += "\xA6\r\n";
  for (const auto& z : einanker) erwartet += AllesErsetzen(AllesErsetzen(z, "%1", "15"), "\xB0", "") + "\r\n";
  EXPECT_EQ(text, erwartet);
  // One alarm key in the list is enough to raise the flag for the whole text.
  EXPECT_TRUE(alarm);
  EXPECT_EQ(text.find('\xB0'), std::string::npos);
  // The literal is split after "\xFC" because a hex escape would otherwise also swallow the hex
  // digit "c".
  EXPECT_NE(text.find("<b>Freiendbr\xFC" "cke 15:</b><br>\r\n"), std::string::npos);
}

TEST(Hinweise, ZweiterParameterUndZahnlistenMitKomma) {
  bool alarm = true;
  std::string text;
  // Inside quotes the commas stay within the item: the first parameter is "13,14" and the second
  // is "15-17". The flag starts true and must end false, because the key has no "-".
  HinweiseFormatieren("\"befaender|13,14|15-17\"", alarm, text);
  EXPECT_FALSE(alarm);
  EXPECT_NE(text.find("regio 13,14"), std::string::npos) << text;
  EXPECT_NE(text.find("15-17"), std::string::npos) << text;
}

TEST(Hinweise, LeereSchluessel) {
  bool alarm = true;
  std::string text = "alt";
  // An empty list clears both the text and the flag.
  HinweiseFormatieren("", alarm, text);
  EXPECT_EQ(text, "");
  EXPECT_FALSE(alarm);
  // A blank item and a trailing comma produce no text at all.
  HinweiseFormatieren(" ,", alarm, text);
  EXPECT_EQ(text, "");
}

TEST(Hinweise, SchluesselOhneTextStehtFuerSich) {
  bool alarm = false;
  std::string text;
  // A key without a resource becomes its own bold heading, HTML-escaped, with "\xB0" kept and its
  // parameter not shown. It is framed by separators because the keys on either side have texts.
  HinweiseFormatieren("pv,\"x<y>&\xB0|12\",eb", alarm, text);
  EXPECT_FALSE(alarm);
  EXPECT_NE(text.find("\xA6\r\n<b>x&lt;y&gt;&amp;\xB0</b><br>\r\n\xA6\r\n"), std::string::npos) << text;
}

TEST(Hinweise, FestzuschussTexte) {
  // With true the short name comes back; with false a bold title plus the description. Unknown
  // numbers such as "9.9" and "6.8.1" give empty text in both forms.
  EXPECT_EQ(FestzuschussText("6.4.1", true), "Reparatur KST mit Befund\xE4nderung");
  EXPECT_EQ(FestzuschussText("1.1", true), "Krone");
  EXPECT_EQ(FestzuschussText("6.10", true), "Reparatur Teleskop");
  EXPECT_EQ(FestzuschussText("9.9", true), "");
  EXPECT_EQ(FestzuschussText("9.9", false), "");
  EXPECT_EQ(FestzuschussText("6.8.1", true), "");
  EXPECT_EQ(FestzuschussText("1.1", false),
            "<b>Erhaltungsw\xFCrdiger Zahn</b><br>Erhaltungsw\xFCrdiger Zahn mit weitgehender Zerst\xF6rung der "
            "klinischen Krone oder unzureichende Retentionsm\xF6glichkeit, je Zahn");
}

TEST(Hinweise, JederFestzuschussMitKopfUndText) {
  for (const std::string& name : RessourcenImOrdner("festzuschuss")) {
    // Resource names use "_" where the number has ".", e.g. "6_4_1" stands for "6.4.1".
    const std::string nummer = AllesErsetzen(name, "_", ".");
    EXPECT_FALSE(FestzuschussText(nummer, true).empty()) << nummer;
    EXPECT_GT(FestzuschussText(nummer, false).size(), 20u) << nummer;
    Ttextfeld zeilen;
    RessourceLesen(name, zeilen);
    // Every subsidy resource opens with the same three header lines, the third repeating its own
    // number.
    EXPECT_EQ(zeilen[0], "[Kopf]") << nummer;
    EXPECT_EQ(zeilen[1], "Art=Befund") << nummer;
    EXPECT_EQ(zeilen[2], "Nummer=" + nummer);
  }
}

// "Cent" names the amount of the newest subsidy period; it follows the
// period table, so the texts say what the engine computes today.
TEST(Hinweise, FestzuschussCentIstDerNeuesteZeitraum) {
  // A date far ahead makes FestzuschussBetrag return the amount of the newest period.
  plattform::HeuteSetzen({2040, 1, 1});
  for (const std::string& name : RessourcenImOrdner("festzuschuss")) {
    const std::string nummer = AllesErsetzen(name, "_", ".");
    Ttextfeld zeilen;
    RessourceLesen(name, zeilen);
    long double betrag = -1.0L;
    ASSERT_TRUE(FestzuschussBetrag(nummer, betrag)) << nummer;
    // The amount is rounded to whole cents, e.g. 123.456 gives 12345.6 and then 12346, which must
    // appear exactly once as "Cent=12346".
    const std::string cent = std::to_string(std::llround(betrag * 100.0L));
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "Cent=" + cent), 1) << nummer;
  }
  // Restores the real date so later tests in the process do not run at the set one.
  plattform::HeuteZuruecksetzen();
}

TEST(Hinweise, FehlendeRessourceWirft) {
  Ttextfeld zeilen = {"bleibt"};
  // A missing resource throws and leaves the output untouched.
  EXPECT_THROW(RessourceLesen("GIBTESNICHT", zeilen), RessourceFehlt);
  EXPECT_EQ(zeilen, Ttextfeld{"bleibt"});
  // A lower-case key also finds its resource.
  RessourceLesen("a3luecke", zeilen);
  EXPECT_EQ(zeilen[0].substr(0, 3), "<b>");
}

// The superstructure on an atrophied edentulous jaw is planned in either
// jaw: its hint stands in the hints of that jaw and speaks of the jaw it
// stands in, naming no subsidy (the answer gives those of the complete
// denture).
TEST(Hinweise, AtrophierterKieferInBeidenKiefern) {
  struct Fall {
    const char* anfrage;
    const char* feld;    // the hints of the jaw
    const char* anderes;  // the hints of the other jaw
    std::vector<std::string> zuschuesse;
  };
  // One request per jaw, each with the subsidies expected in answer order.
  const Fall faelle[] = {
      {"uk f uk E 33 43 fi +ukatro @kzv", "BEM-UK", "BEM-OK", {"4.4", "4.9", "4.5"}},
      {"ok f ok E 13 23 fi +okatro @kzv", "BEM-OK", "BEM-UK", {"4.2", "4.9", "4.5"}},
  };
  // A fixed date keeps the chosen subsidy period the same on every run.
  plattform::HeuteSetzen({2026, 3, 1});
  for (const Fall& f : faelle) {
    // Engine state is reset before each request so the first case cannot colour the second.
    MotorzustandZuruecksetzen();
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    std::vector<std::string> zuschuesse;
    for (const std::string& zeile : Zeilen(a.dokument, "Festzuschuesse")) {
      const Ttextfeld felder = TextTeilenAn(zeile, '|');
      // The subsidy number is the third field; rows with fewer fields are skipped.
      if (felder.size() >= 3) zuschuesse.push_back(felder[2]);
    }
    EXPECT_EQ(zuschuesse, f.zuschuesse) << f.anfrage;
    // The jaw's hints, one after the other, separated by a line "¦".
    std::string hinweis;
    // The jaw's field is split at "\xA6", and the piece carrying the heading is kept.
    for (const std::string& text : TextTeilenAn(Wert(a.dokument, f.feld), '\xA6')) {
      if (text.find("Atrophierter zahnloser Kiefer:") != std::string::npos) hinweis = text;
    }
    ASSERT_FALSE(hinweis.empty()) << f.anfrage << ": " << Wert(a.dokument, f.feld);
    EXPECT_EQ(Wert(a.dokument, f.anderes).find("zahnloser Kiefer"), std::string::npos) << f.anfrage;
    // The hint must name neither jaw, nor any number or subsidy.
    for (const char* falsch : {"Oberkiefer", "Unterkiefer", "Nr.", "7.7", "Festzuschuss"}) {
      EXPECT_EQ(hinweis.find(falsch), std::string::npos) << f.anfrage << ": " << falsch << " in " << hinweis;
    }
  }
  // Leaves engine state and date as they were before the test.
  MotorzustandZuruecksetzen();
  plattform::HeuteZuruecksetzen();
}

}  // namespace
