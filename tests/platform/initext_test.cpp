#include "platform/initext.h"

#include <gtest/gtest.h>

namespace {

TEST(IniText, LesenOhneFallUndSchreiben) {
  plattform::IniText ini("vorher=x\r\n[Befund]\r\n1 = f \r\n; Kommentar\r\n2=ww\n[PROGRAMM]\nAufruf=C:\\a.aus\nleer\n");
  EXPECT_EQ(ini.Lesen("befund", "1"), "f");
  EXPECT_EQ(ini.Lesen("Befund", "2"), "ww");
  EXPECT_EQ(ini.Lesen("Programm", "aufruf"), "C:\\a.aus");
  EXPECT_TRUE(ini.WertVorhanden("programm", "LEER"));
  EXPECT_EQ(ini.Lesen("Befund", "3", "-"), "-");
  EXPECT_FALSE(ini.SektionVorhanden("vorher"));

  ini.Schreiben("befund", "1", "k");
  ini.Schreiben("Therapie", "1", "K");
  EXPECT_EQ(ini.Text(), "[Befund]\r\n1=k\r\n2=ww\r\n\r\n[PROGRAMM]\r\nAufruf=C:\\a.aus\r\nleer=\r\n\r\n"
                        "[Therapie]\r\n1=K\r\n\r\n");
  ini.SektionLoeschen("PROGRAMM");
  ini.SchluesselLoeschen("Befund", "2");
  EXPECT_EQ(ini.Sektionen(), (std::vector<std::string>{"Befund", "Therapie"}));
  EXPECT_EQ(ini.SektionsZeilen("befund"), (std::vector<std::string>{"1=k"}));
}

TEST(IniText, DoppelteSektion) {
  const std::string text = "[Befund]\r\n1=f\r\n[Therapie]\r\n1=K\r\n[befund]\r\n1=ww\r\n2=x\r\n";
  // Merged by default: the later value wins, the later key joins.
  const plattform::IniText zusammen(text);
  EXPECT_EQ(zusammen.Lesen("Befund", "1"), "ww");
  EXPECT_EQ(zusammen.Lesen("Befund", "2"), "x");
  // Dropped: the first section of the name wins, the second is gone with its
  // lines, also when written back.
  const plattform::IniText erste(text, plattform::DoppelteSektion::verwerfen);
  EXPECT_EQ(erste.Lesen("Befund", "1"), "f");
  EXPECT_FALSE(erste.WertVorhanden("Befund", "2"));
  EXPECT_EQ(erste.Text(), "[Befund]\r\n1=f\r\n\r\n[Therapie]\r\n1=K\r\n\r\n");
}

TEST(IniText, DoppelterSchluessel) {
  const std::string text = "[Befund]\r\n5=kw\r\n5=f\r\n6=x\r\n";
  // Replaced by default: the later value wins, one line is written.
  EXPECT_EQ(plattform::IniText(text).Lesen("Befund", "5"), "f");
  EXPECT_EQ(plattform::IniText(text).Text(), "[Befund]\r\n5=f\r\n6=x\r\n\r\n");
  // Kept: the first value is read and written to, both lines stay; deleting
  // the key removes both.
  plattform::IniText behalten(text, plattform::DoppelteSektion::verwerfen, plattform::DoppelterSchluessel::behalten);
  EXPECT_EQ(behalten.Lesen("Befund", "5"), "kw");
  EXPECT_EQ(behalten.Text(), "[Befund]\r\n5=kw\r\n5=f\r\n6=x\r\n\r\n");
  behalten.Schreiben("befund", "5", "ww");
  EXPECT_EQ(behalten.SektionsZeilen("Befund"), (std::vector<std::string>{"5=ww", "5=f", "6=x"}));
  behalten.SchluesselLoeschen("Befund", "5");
  EXPECT_EQ(behalten.SektionsZeilen("Befund"), (std::vector<std::string>{"6=x"}));
}

}  // namespace
