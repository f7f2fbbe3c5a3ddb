#include "engine/driver/aufklaerung.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/driver/ressourcen.h"
#include "engine/foundation/zahnschema.h"
#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/zahnreihentext.h"

namespace {

int Pos(int zahn) { return ZahnZuPosition(zahn); }

// A case view: findings "g", standard care "+", therapy "N" and the tooth
// numbers, with the given entries put in.
Aufklaerungsfall LeererFall() {
  Aufklaerungsfall f;
  for (int p = 1; p <= 32; ++p) {
    f.befund[p] = "g";
    f.regelversorgung[p] = "+";
    f.therapie[p] = "N";
    f.zahn[p] = std::to_string(PositionZuZahn(Position(p)));
  }
  return f;
}

// Teeth 36 and 37 to extract, a crown planned at 16 beside the pontic 15.
Aufklaerungsfall Beispiel() {
  Aufklaerungsfall f = LeererFall();
  f.befund[Pos(36)] = "x";
  f.befund[Pos(37)] = "x";
  f.therapie[Pos(16)] = "K";
  f.therapie[Pos(15)] = "B";
  f.befund[Pos(15)] = "f";
  return f;
}

std::string Auswerten(std::string_view vorlage, const Aufklaerungsfall& fall = Beispiel()) {
  return AufklaerungsvorlageAuswerten(vorlage, fall);
}

TEST(Aufklaerungsvorlage, Abschnitte) {
  struct Fall {
    const char* vorlage;
    const char* ergebnis;
  };
  const Fall faelle[] = {
      // A section kept or dropped; an alternative.
      {"a[70:x]b[70]c", "abc"},
      {"a[70:ww]b[70]c", "ac"},
      {"[70:x]Extraktion|70|keine Extraktion[70]", "Extraktion"},
      {"[70:ww]Extraktion|70|keine Extraktion[70]", "keine Extraktion"},
      // A tag without ":" is its own condition: "3482" asks for 3482 teeth.
      {"[3482,x,ww]ja[3482]", "ja"},
      {"[3482,ww]ja[3482]", ""},
      // Definitions produce nothing; a defined name stands for its pattern.
      {"[1:ext=x/.N][1][20:EXT]#20 zu entfernen. [20]", "Die Z\xE4hne 37,36 sind zu entfernen. "},
      {"[1:ext=x][1][20:ext2]nein[20]", ""},
      // Placeholders.
      {"[30:x]&30|$30|!30|%30|#30|*30[30]",
       "den Z\xE4hnen 37,36|der Z\xE4hne 37,36|die Z\xE4hne 37,36|werden die Z\xE4hne 37 36|Die Z\xE4hne 37,36 sind|37,36"},
      {"[30:x@37]&30 $30 !30 %30[30]", "dem Zahn 37 des Zahnes 37 der Zahn 37 wird der Zahn 37"},
      // Anchors; a section about anchors without any disappears.
      {"[40:.K?]@40, _40, \xB0" "40.[40]", "Der Zahn 16 ist, 16, 16."},
      {"[40:x]Anker: @40[40]rest", "rest"},
      // "Im" at a sentence start, "im" inside.
      {"\xA7" "50 x.[50:x][50]", "Im Bereich der Z\xE4hne 37,36 x."},
      {"Es ist \xA7" "50.[50:x@36][50]", "Es ist im Bereich des Zahnes 36."},
      {"<b>\xA7" "50</b>[50:x][50]", "<b>Im Bereich der Z\xE4hne 37,36</b>"},
      // A placeholder only where no further digit follows its number.
      {"[300:x]&300 / &3001[300]", "den Z\xE4hnen 37,36 / &3001"},
      {"[300:x][300][3001:x@36]&300|&3001[3001]", "den Z\xE4hnen 37,36|dem Zahn 36"},
      // A held section's sentence replaces a later wish condition.
      {"[9100:x]#9100[9100][9101:#9100]!9101[9101]", "Die Z\xE4hne 37,36 sind"},
      // Sections inside sections; a list of an enclosing section in a count.
      {"[6400:x]A[6410:<4+*6400]B[6410]C[6400]", "ABC"},
      {"[6400:x]A[6410:>1+*6400]B[6410]C[6400]", "AC"},
      // Malformed templates end the evaluation.
      {"[x:1]a[70:x]b[70]", "[x:1]a[70:x]b[70]"},
      {"[70:x]a[71:x]b[71]", "[70:x]a[71:x]b[71]"},
      {"[70:x]a[70] [0:x]", "a [0:x]"},
      {"", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Auswerten(f.vorlage), f.ergebnis) << f.vorlage;
  // An opening tag longer than 889 characters.
  const std::string lang = "[70:" + std::string(890, 'x') + "]a[70]";
  EXPECT_EQ(Auswerten(lang), lang);
}

TEST(Aufklaerungsvorlage, MaterialUndWurzelbehandlung) {
  Aufklaerungsfall fall = Beispiel();
  fall.granulat[Pos(36)] = "Bio-Oss";
  fall.granulat[Pos(37)] = "Eigenknochen, fein";
  fall.membran[Pos(36)] = "Kollagen";
  EXPECT_EQ(Auswerten("[11116:#gran] (=11116)[11116]", fall), " (Bio-Oss,\"Eigenknochen, fein\")");
  // An empty value among others stays empty; alone it is written "".
  EXPECT_EQ(Auswerten("[7:x](~7)[7]", fall), "(,Kollagen)");
  EXPECT_EQ(Auswerten("[7:x@37](~7)[7]", fall), "(\"\")");

  fall.wbh[static_cast<std::size_t>(Pos(36))] = {"36", "3", "II", "2", "Revision", true};
  fall.wbh[static_cast<std::size_t>(Pos(37))] = {"37", "2", "i", "1", "gerade", true};
  EXPECT_EQ(Auswerten("[12710:x]~WBHBLA12710[12710]", fall),
            "Zahn 37 - gerade, Zahn 36 - Revision. Die Wurzelbehandlung kann nicht nach Ingle-Klasse I "
            "(unkompliziert, gerade oder leicht gebogen) eingestuft werden.");
}

TEST(Aufklaerungsvorlage, HilfsschritteUndBereinigen) {
  EXPECT_EQ(AbschnittsnummerLesen("[3001:x]", 1), 3001);
  EXPECT_EQ(AbschnittsnummerLesen("[0:x]", 1), 0);
  EXPECT_EQ(AbschnittsnummerLesen("[x", 1), 0);
  EXPECT_EQ(AbschnittsnummerLesen("[12", 3), 0);
  EXPECT_EQ(KommentarzeilenEntfernen("a\r\n// b\n c\r// d"), "a\r\n c\r\n");

  struct Fall {
    const char* text;
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {"", ""},
      {"  \r\n", ""},
      // Two headings in a row: the first chapter is empty.
      {"{<b>A</b>}\r\n{<b>B</b>}\r\nText\r\n", "<b>B</b>\r\nText\r\n"},
      // Blank lines do not separate; a heading at the end is dropped.
      {"{A}\r\n\r\nText\r\n\r\n{B}", "A\r\nText\r\n"},
      {"{A}\r\n{B}\r\n{C}", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(AufklaerungBereinigen(f.text), f.ergebnis) << f.text;
}

// --- The case view ----------------------------------------------------------------

Tkieferzustand Zustand(std::string_view befundOk, std::string_view therapieOk) {
  Tkieferzustand z;
  ZahnreiheTeilen(Zahnreihe(befundOk), z.ze_befund);
  ZahnreiheTeilen(Zahnreihe(therapieOk, kLeer, '+'), z.ze_planung);
  return z;
}

TEST(Aufklaerungsfall, TotaleProthese) {
  // The therapy "E" at 17..27 (positions 2..15) over a missing 18: a total
  // denture; with an implant bar among them an implant-borne one.
  const Tkieferzustand z = Zustand("f . . . . . . . . . . . . . . .", ". E E E E E E E E E E E E E E .");
  const Aufklaerungsfall fall = AufklaerungsfallBilden("", z, "", "", "");
  EXPECT_EQ(fall.therapie[Pos(17)], "TO");
  EXPECT_EQ(fall.therapie[Pos(27)], "TO");
  EXPECT_EQ(fall.therapie[Pos(18)], "N");
  const Tkieferzustand s = Zustand("f . . . . . . . . . . . . . . .", ". E E E E E E ST E E E E E E E .");
  const Aufklaerungsfall fs = AufklaerungsfallBilden("", s, "", "", "");
  EXPECT_EQ(fs.therapie[Pos(17)], "SO");
  EXPECT_EQ(fs.therapie[Pos(11)], "ST");
  // A telescope in the jaw keeps the partial denture.
  const Tkieferzustand t = Zustand("f . . . . . . . . . . . . . . .", ". E E E E E E T E E E E E E E .");
  EXPECT_EQ(AufklaerungsfallBilden("", t, "", "", "").therapie[Pos(17)], "E");

  Tplan befund, plan;
  for (int p = 1; p <= 16; ++p) plan[p] = "E";
  EXPECT_TRUE(TotaleErkennen(befund, plan, 1, 16));
  plan[5] = "H";
  EXPECT_FALSE(TotaleErkennen(befund, plan, 1, 16));
  plan[5] = "E";
  plan[1] = "+";
  plan[2] = "+";
  plan[16] = "+";
  befund[1] = "x";
  befund[16] = "F";
  EXPECT_TRUE(TotaleErkennen(befund, plan, 1, 16));   // 13 + 2 jaw ends
  EXPECT_TRUE(DeckprotheseErkennen(befund, plan, 1, 16, false));
  plan[3] = "T";
  EXPECT_FALSE(TotaleErkennen(befund, plan, 1, 16));
  EXPECT_FALSE(DeckprotheseErkennen(befund, plan, 1, 16, false));
  EXPECT_TRUE(DeckprotheseErkennen(befund, plan, 1, 16, true));
}

TEST(Aufklaerungsfall, DeckprotheseUndBrueckenAufImplantaten) {
  // A cover denture over the telescopes 13 and 23 with the cover flag.
  Tkieferzustand z = Zustand(". . . . . . . . . . . . . . . .", "E E E E E T E E E E T E E E E E");
  z.okdeck = true;
  const Aufklaerungsfall fall = AufklaerungsfallBilden("", z, "", "", "");
  EXPECT_EQ(fall.therapie[Pos(17)], "DO");
  EXPECT_EQ(fall.therapie[Pos(13)], "TR");
  EXPECT_EQ(fall.therapie[Pos(23)], "TR");
  // A pontic between implant crowns is implant-borne.
  const Tkieferzustand i = Zustand(". . . . . . . . . . . . . . . .", ". . SK B B K . . . . . . . . . .");
  const Aufklaerungsfall fi = AufklaerungsfallBilden("", i, "", "", "");
  EXPECT_EQ(fi.therapie[Pos(15)], "SB");
  EXPECT_EQ(fi.therapie[Pos(14)], "SB");
  EXPECT_EQ(fi.therapie[Pos(13)], "K");
}

TEST(Aufklaerungsfall, BefundeWuenscheUndMaterial) {
  Tkieferzustand z = Zustand(". . sb ww . . . . . . . . . . . .", ". . K . . . . . . . . . . . . .");
  z.karies[Pos(14)] = "C";
  z.wbhaufklaerung = "   X";  // position 4 (15)
  z.wbh.push_back({"11", "1", "", "1", "", false});
  z.wbh.push_back({"99", "1", "", "1", "", false});
  z.aufbau[Pos(16)] = "Dentinadh\xE4siv";
  z.aufbau[Pos(15)] = "Composite";
  z.labor[Pos(16)] = "Zirkon vollanatomisch";
  z.inlay[Pos(26)] = "Cerec";
  z.ze_planung[Pos(26)] = "IN2";
  z.peka[Pos(24)] = "Presskeramik";
  z.labor[Pos(25)] = "NEM Schulter";
  z.implantat[Pos(36)] = "zementiert";
  z.implantat[Pos(46)] = "Sofortimplantat";
  z.knasatz.htm = "s|gran|36=Bio-Oss\r\ns|netz|36=Kollagen\r\ns|gran|99=x\r\ns|gran|37=a=b\r\ns|gran|36=Eigen";
  z.privathkp = true;
  z.optischerabdruck = true;
  const Aufklaerungsfall fall =
      AufklaerungsfallBilden(Zahnreihe(". . K . . . . . . . . . . . . .", kLeer, '+'), z, "WBH-2360,9010@36 37", "9010",
                             "WBH-1");
  EXPECT_EQ(fall.befund[Pos(16)], "b");    // simplified
  EXPECT_EQ(fall.befund[Pos(15)], "ww-");  // root-canal mark
  EXPECT_EQ(fall.befund[Pos(14)], "c");    // caries
  EXPECT_EQ(fall.befund[Pos(11)], "g-");   // root-canal record
  EXPECT_EQ(fall.befund[Pos(12)], "g");
  EXPECT_EQ(fall.wbh[static_cast<std::size_t>(Pos(11))].zahn, "11");
  EXPECT_EQ(fall.regelversorgung[Pos(16)], "K");
  EXPECT_EQ(fall.aufbau[Pos(16)], "+da");
  EXPECT_EQ(fall.aufbau[Pos(15)], "+f");
  EXPECT_EQ(fall.aufbau[Pos(14)], "");
  EXPECT_EQ(fall.material[Pos(16)], "Z");
  EXPECT_EQ(fall.material[Pos(26)], "IN2");
  EXPECT_EQ(fall.material[Pos(24)], "E");
  EXPECT_EQ(fall.material[Pos(25)], "M");
  EXPECT_EQ(fall.befestigung[Pos(36)], "ZEM");
  EXPECT_EQ(fall.befestigung[Pos(46)], "SOF");
  EXPECT_EQ(fall.granulat[Pos(36)], "Eigen");  // a later line wins
  EXPECT_EQ(fall.membran[Pos(36)], "Kollagen");
  EXPECT_EQ(fall.granulat[Pos(37)], "");
  EXPECT_EQ(fall.wuensche[static_cast<std::size_t>(Pos(36))], (Ttextfeld{"9010"}));
  EXPECT_EQ(fall.wuensche[0], (Ttextfeld{"WBH-2360", "9010", "WBH-1"}));
  EXPECT_TRUE(fall.wbhWunsch);
  EXPECT_TRUE(fall.privat);
  EXPECT_TRUE(fall.dreiD);
  // Only the first wish list decides the root-canal wish.
  EXPECT_FALSE(AufklaerungsfallBilden("", z, "", "", "WBH-1").wbhWunsch);
}

// --- The whole text -----------------------------------------------------------------

TEST(Patientenaufklaerung, VorlageUndErgebnis) {
  const Tkieferzustand z = Zustand(". . ww f ww . . . . . . . . x . .", ". . K B K . . . . . . . . . . .");
  EXPECT_EQ(PatientenaufklaerungErstellen("", "", z, "", "", ""), "");
  const std::string vorlage =
      "[1:krone=.K?][1]\r\n// comment [2:x]\r\n{<b>Plan</b>}\r\n[10:krone]#10 zu \xFC"
      "berkronen.[10]\r\n{<b>Leer</b>}\r\n[11:.E?]Prothese[11]\r\n{<b>Extraktion</b>}\r\n[12:x]&12[12]\r\n";
  EXPECT_EQ(PatientenaufklaerungErstellen("", vorlage, z, "", "", ""),
            "<b>Plan</b>\r\nDie Z\xE4hne 16,14 sind zu \xFC" "berkronen.\r\n<b>Extraktion</b>\r\ndem Zahn 26\r\n");
  // A template that does not begin "[1:" is stored scrambled.
  EXPECT_EQ(PatientenaufklaerungErstellen("", Entwuerfeln("[2:x]&2[2]"), z, "", "", ""), "dem Zahn 26\r\n");
}

TEST(Patientenaufklaerung, VorlageKasse) {
  Ttextfeld zeilen;
  RessourceLesen("KASSE", zeilen);
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen[0], "[1:mogu=.E^.H?;.T;.TV;.TM;.O?][1]");
  EXPECT_EQ(zeilen[9], "[9999:versionvom=25.10.2024][9999]");
  std::string vorlage;
  for (const std::string& z : zeilen) vorlage += z + "\r\n";
  // Every chapter heading and the given sections are there.
  for (const char* teil : {"{<b>Diagnose und Behandlungsplan</b><br>}", "{<br><b>\xDC" "bliche Vorgehensweise</b><br>}",
                           "{<br><B>Merkblatt zur Kostenerstattung bei Wurzelbehandlung </b><br>}",
                           "[9000:x/.N]#9000 zur Extraktion vorgesehen. [9000]", "<br><U>UNTERSCHRIFT!</U><br>",
                           "[6410:<4+*6400]Langzeitprovisorien oder [6410]"}) {
    EXPECT_NE(vorlage.find(teil), std::string::npos) << teil;
  }

  // A bridge 16-14 with 36 to extract: every section is decided, no tag is
  // left, the chapters that apply have their headings.
  const Tkieferzustand z = Zustand(". . ww f ww . . . . . . . . . . .", ". . K B K . . . . . . . . . . .");
  Tkieferzustand mitExtraktion = z;
  mitExtraktion.ze_befund[Pos(36)] = "x";
  const std::string text = PatientenaufklaerungErstellen("", vorlage, mitExtraktion, "", "", "");
  EXPECT_EQ(text.find('['), std::string::npos) << text;
  EXPECT_EQ(text.find('{'), std::string::npos);
  EXPECT_NE(text.find("Der Zahn 36 ist zur Extraktion vorgesehen."), std::string::npos) << text;
  EXPECT_NE(text.find("Die Z\xE4hne 16,14 sind als Ankerz\xE4hne vorgesehen."), std::string::npos) << text;
  EXPECT_NE(text.find("<b>Die wichtigsten Risiken der Behandlung</b>"), std::string::npos);
  EXPECT_EQ(text.find("Merkblatt"), std::string::npos);  // no root-canal treatment
  EXPECT_TRUE(text.ends_with("\r\n"));
}

}  // namespace
