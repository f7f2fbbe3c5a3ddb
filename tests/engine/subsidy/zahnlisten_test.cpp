// The tooth lists read once give what reading the text again gives.
#include "engine/subsidy/zahnlisten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/subsidy/zeilenliste.h"
#include "platform/kollation.h"

namespace {

std::string Volle(const char* anfang) {
  std::string text = anfang;
  int n = 1;
  for (char c : text) n += c == ',';
  for (; n < 32; ++n) text += ",+";
  return text;
}

// Therapy texts at the edges of reading: blanks, control characters, "^",
// quotes (also doubled and around commas), empty and surplus items.
std::vector<std::string> Therapieraender() {
  std::string mitNul = Volle("SB,K");
  mitNul[1] = '\0';
  return {
      Volle("SK,SB,SE,SO,SBV,SBM,SEO,SKP,K"),
      Volle(" SB ,SB^,^,  , \t,K\tB,E\x01,,.,+"),
      Volle("\"SB\",\"a,b\",\"\",\"x\"\"y\",SO"),
      Volle("\"SB,SO\",\"a,b\",\"\",\"x\"\"y\",SO"),
      Volle("\"\"\"SB\",\"^SO\",SE"),
      Volle("a\"b,SE") + ",SB,SO",
      Volle("K,B") + ",",
      Volle("K,B") + ",,,",
      "SB,K",
      "",
      "SB",
      mitNul,
      std::string(31, ','),
      std::string(32, ','),
  };
}

}  // namespace

TEST(Zahnlisten, KieferreiheWieAusDemText) {
  const std::string faelle[] = {
      Volle("K,B,K"),
      Volle("SK, SB ,\"a,b\",e,,.,+"),
      Volle(" x ,ix,\"\",f") + ",zu,viele",
      "K,B,K",
      "",
      std::string(31, ','),
  };
  for (const std::string& text : faelle) {
    for (const bool oberkiefer : {true, false}) {
      Tkiefereingabe erwartet;
      KieferreiheTeilen(text, oberkiefer, erwartet);
      EXPECT_EQ(KieferreiheAus(ZahnreiheGeteilt(text), oberkiefer), erwartet) << text << " " << oberkiefer;
    }
  }
}

TEST(Zahnlisten, TherapieOhneS) {
  const Tplan t = TherapieOhneSGeteilt(Volle("SK,SB,SE,SO,SBV,K,,."));
  const char* erwartet[] = {"SK", "B", "E", "SR", "BV", "K", "+", "."};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(t[k], erwartet[k - 1]) << k;
  // A therapy of fewer than 32 items reads as no therapy.
  for (const std::string& e : TherapieOhneSGeteilt("SB,K")) EXPECT_EQ(e, "+");
}

TEST(Zahnlisten, TherapieOhneSWieUeberDenVerbundenenText) {
  // The items equal those read back from the joined S-free text, also for
  // blanks, control characters, "^", quotes, empty and surplus items.
  for (const std::string& text : Therapieraender()) {
    Tplan erwartet;
    ZahnreiheTeilen(ZahnreiheOhneS(text), erwartet);
    EXPECT_EQ(TherapieOhneSGeteilt(text), erwartet) << text;
  }
}

TEST(Zahnlisten, OhneSErneutWieZweimalOhneS) {
  // The S-free text read again gives what ZahnreiheOhneS of it gives, also
  // for blanks, control characters, "^", quotes, empty and surplus items.
  for (const std::string& text : Therapieraender()) {
    const std::string ohneS = ZahnreiheOhneS(text);
    EXPECT_EQ(ZahnreiheOhneSErneut(text, ohneS), ZahnreiheOhneS(ohneS)) << text;
  }
}

TEST(Zahnlisten, WoertlicheZahnreihe) {
  struct Fall {
    std::string text;
    bool woertlich;
  };
  std::string punkte = ".";
  for (int i = 1; i < 32; ++i) punkte += ",.";
  const Fall genau[] = {
      {punkte, true},
      {Volle("SK,B,.,+"), true},
      {Volle("f,,k"), false},
      {punkte + ",", false},
      {punkte + ",.", false},
      {punkte.substr(2), false},
      {"f" + punkte.substr(1), true},
      {" f " + punkte.substr(1), true},
      {"  " + punkte.substr(1), false},
      {"a b" + punkte.substr(1), true},
      {"a^b" + punkte.substr(1), false},
      {"\"f\"" + punkte.substr(1), false},
      {"a\"b" + punkte.substr(1), false},
      {"f\t" + punkte.substr(1), false},
      {"\xE4" + punkte.substr(1), true},
      {"", false},
  };
  for (const Fall& f : genau) {
    EXPECT_EQ(ZahnreiheIstWoertlich(f.text), f.woertlich) << f.text;
    if (f.woertlich) {
      EXPECT_EQ(ZahnreiheVerbinden(ZahnreiheGeteilt(f.text), '.'), f.text) << f.text;
    }
  }
}

TEST(Zahnlisten, BefundeOhneKuerzelWieGeteiltUndVerbunden) {
  // The same text as the split, cleared and joined items, on texts that read
  // back byte for byte and on texts that do not.
  std::string mitNul = Volle("c,K");
  mitNul[1] = '\0';
  std::string punkte = ".";
  for (int i = 1; i < 32; ++i) punkte += ",.";
  const std::string faelle[] = {
      Volle("c,C,k,nb,NB,Nb,cc,ww,f"),
      "c" + punkte.substr(1),
      "nb, c ,C" + punkte.substr(5),
      Volle(" c ,c^,^,  , \t,K\tc,E\x01,,.,+"),
      Volle("\"c\",\"a,b\",\"\",\"x\"\"y\",nb"),
      Volle("a\"b,c") + ",c,nb",
      Volle("c,nb") + ",",
      "c,K",
      "",
      "c",
      mitNul,
      std::string(31, ','),
      std::string(32, ','),
  };
  for (const std::string& text : faelle) {
    for (const std::string_view code : {"c", "nb", ""}) {
      Tplan plan = ZahnreiheGeteilt(text);
      for (std::string& e : plan)
        if (plattform::GleichOhneFall(e, code)) e.clear();
      EXPECT_EQ(BefundeOhneKuerzel(text, code), ZahnreiheVerbinden(plan, '.')) << text << " / " << code;
    }
  }
}

TEST(Zahnlisten, TherapieOhneSLeserWieGeteilt) {
  // Reading changing texts one after the other gives each text's items,
  // whether the text is new, the same again or back to an earlier one.
  const std::string a = Volle("SK,SB,SE,SO");
  const std::string b = Volle("K,B,\"S,B\"");
  const std::string faelle[] = {a, a, b, a, "", b, b, "SB,K", a};
  TherapieOhneSLeser leser;
  for (const std::string& text : faelle) EXPECT_EQ(leser.Reihe(text), TherapieOhneSGeteilt(text)) << text;
}

TEST(Zahnlisten, ZahnreiheLeserWieGeteilt) {
  // A short text after a full one leaves no item of the full one behind; a
  // text read again, quoted items and blank items read as ZahnreiheGeteilt
  // reads them.
  const std::string a = Volle("k,f,ww,e");
  const std::string b = Volle("\"k,w\",,^,x");
  const std::string faelle[] = {a, a, b, "k,f", a, "", b, b, std::string(31, ','), a, std::string(32, ','), b};
  ZahnreiheLeser leser;
  for (const std::string& text : faelle) EXPECT_EQ(leser.Reihe(text), ZahnreiheGeteilt(text)) << text;
}

TEST(Zahnlisten, TherapieOhneSZeilenWieAusDemText) {
  // The 33 lines of the S-free therapy taken from its items are the lines
  // read from its S-free text, for every therapy at the edges of reading
  // (a quoted one among them whose S-free text reads as one item).
  for (const std::string& text : Therapieraender()) {
    EXPECT_EQ(TherapieOhneSZeilen(text, TherapieOhneSGeteilt(text)), ZeilenlisteAusZahnreihe(ZahnreiheOhneS(text)))
        << text;
  }
}
