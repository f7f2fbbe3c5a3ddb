// The 33-line list: line k is chart position k.
#include "engine/subsidy/zeilenliste.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/textwerkzeuge.h"

namespace {

TEST(Zeilenliste, AusZahnreihe) {
  std::string text = "f";
  for (int k = 2; k <= 32; ++k) text += "," + std::to_string(k);
  const Zeilenliste l = ZeilenlisteAusZahnreihe(text + ",33");
  ASSERT_EQ(l.size(), 33u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "f");
  EXPECT_EQ(l[32], "32");
  const Zeilenliste kurz = ZeilenlisteAusZahnreihe("a,b");
  ASSERT_EQ(kurz.size(), 33u);
  EXPECT_EQ(kurz[2], "b");
  EXPECT_EQ(kurz[3], "");
}

// The items read in place against KommaTextTeilen.
TEST(Zeilenliste, ZahnreihenpostenWieKommaTextTeilen) {
  const std::string faelle[] = {"",       "k",      ",",       "k,",      ",k",    "k,,b",     " k , b ",
                                "k,b,,",  "a^b,c",  "\"k,b\",x", "k,\"b\"", "k\tb,x", "k,\t,b", "k,\x01",
                                std::string("k,\0,b", 5), "\xe4,\xfc",  "a b,c d", "^"};
  for (const std::string& text : faelle) {
    const Zahnreihenposten posten(text);
    const Ttextfeld erwartet = KommaTextTeilen(text);
    ASSERT_EQ(posten.size(), erwartet.size()) << text;
    for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(posten[i], erwartet[i]) << text << " @" << i;
  }
  // Texts of 33 items and more: the items beyond the object's own room.
  for (const std::size_t anzahl : {32u, 33u, 34u, 40u, 70u}) {
    std::string text = "p0";
    for (std::size_t i = 1; i < anzahl; ++i) text += ",p" + std::to_string(i);
    const Zahnreihenposten posten(text);
    const Ttextfeld erwartet = KommaTextTeilen(text);
    ASSERT_EQ(posten.size(), erwartet.size()) << anzahl;
    for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(posten[i], erwartet[i]) << anzahl << " @" << i;
  }
  std::string zahnreihe = ".";
  for (int k = 2; k <= 32; ++k) zahnreihe += k % 3 == 0 ? ",kw" : ",.";
  const Zahnreihenposten posten(zahnreihe);
  ASSERT_EQ(posten.size(), 32u);
  EXPECT_EQ(posten[2], "kw");
  EXPECT_EQ(posten[31], ".");
}

TEST(Zeilenliste, EintragAusserhalbIstLeer) {
  Tplan r;
  r[17] = "kw";
  const Zeilenliste l = ZeilenlisteAusReihe(r);
  EXPECT_EQ(ZeilenlisteEintrag(l, Position(17)), "kw");
  EXPECT_EQ(ZeilenlisteEintrag(l, Position(33)), "");
  EXPECT_EQ(ZeilenlisteEintrag(l, Position(-1)), "");
  EXPECT_EQ(ZeilenlisteEintrag(Zeilenliste{}, Position(1)), "");
}

}  // namespace
