// The hand-over text as lines: what each line is by the rules of reading,
// the section it stands in, and the text put back with every untouched line
// in its own bytes.
#include "app/zeilentext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each line of a text with what it is ("K name" a header, "F name" a line
// that begins a section reading does not take, either with " >rest" when
// text that could carry a value follows its "]"; "E key@section" a key
// line, "-" anything else; the section -1 for none), one per line of the
// text.
std::string Einordnung(const Zeilentext& zt) {
  std::string aus;
  for (const Zeile& z : zt.Zeilen()) {
    const std::string rest = z.rest.empty() ? std::string() : " >" + z.rest;
    switch (z.art) {
      case Zeile::Art::kopf: aus += "K " + z.name + rest; break;
      case Zeile::Art::fremdkopf: aus += "F " + z.name + rest; break;
      case Zeile::Art::eintrag: aus += "E " + z.name + "@" + std::to_string(z.sektion); break;
      case Zeile::Art::anderes: aus += "-"; break;
    }
    aus += ";";
  }
  return aus;
}

TEST(Zeilentext, ZeilenEingeordnet) {
  struct Fall {
    const char* text;
    const char* einordnung;
  };
  const Fall faelle[] = {
      {"vorher=1\r\n[Befund]\r\n3=k\r\n; 4=x\r\n\r\n[Therapie]\n3=K\rleer\r\n", "-;K Befund;E 3@0;-;-;K Therapie;E 3@1;E leer@1;"},
      {"[Befund] ; vom Praxisprogramm\r\n3=k\r\n", "K Befund;E 3@0;"},
      {" [ Befund ]\t\r\n3=k\r\n", "K Befund;E 3@0;"},
      {"[Befund]]\r\n3=k\r\n[Befund]\r\n4=f\r\n", "F Befund;E 3@-1;K Befund;E 4@0;"},
      {"[Befund ; x]\r\n3=k\r\n", "F Befund;E 3@-1;"},
      {"[Therapie]\r\n3=K\r\n[Befund\r\n3=k\r\n[Patient]\r\nName=Eva\r\n",
       "K Therapie;E 3@0;F Befund;E 3@-1;K Patient;E Name@1;"},
      // Text after the "]": the header is its section all the same; a
      // comment there is nothing.
      {"[Befund] 19=f\r\n3=k\r\n", "K Befund >19=f;E 3@0;"},
      {"[Befund]19=f\r\n3=k\r\n", "K Befund >19=f;E 3@0;"},
      {"[Befund] ; 19=f\r\n3=k\r\n", "K Befund;E 3@0;"},
      {"[Befund] x\r\n3=k\r\n", "K Befund >x;E 3@0;"},
      {"\t[Befund]\t19=f\t\r\n3=k\r\n", "K Befund >19=f;E 3@0;"},
      {"[Befund]\r\n3=k\r\n[Therapie] 19=B\r\n3=K\r\n", "K Befund;E 3@0;K Therapie >19=B;E 3@1;"},
      {"[Befund]] 19=f\r\n3=k\r\n", "F Befund >19=f;E 3@-1;"},
      {"[Befund 19=f\r\n3=k\r\n", "F Befund 19=f;E 3@-1;"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Einordnung(Zeilentext(f.text, false)), f.einordnung) << f.text;
}

// Only what the writer changes comes out changed: a value replaced after
// its key, "=" and blanks; a line removed; lines added after a line and at
// the end with the file's first line break; every other line with its own
// bytes and break, a last line without one given one before what follows.
TEST(Zeilentext, NurGeaendertesAnders) {
  Zeilentext zt("; Kopf\n[Befund]\r\n3 =  k ; alt\r\n4=f\r\n[BEMA]\r01=x\r\n[Praxis]\r\nx=1", false);
  EXPECT_EQ(zt.Umbruch(), "\n");
  zt.WertErsetzen(2, "kw");
  zt.Entfernen(5);
  zt.Danach(3, zt.Eintragszeile("5", "ww"));
  zt.Anhaengen("[Neu]" + zt.Umbruch());
  EXPECT_EQ(zt.Text(), "; Kopf\n[Befund]\r\n3 =  kw\r\n4=f\r\n5=ww\n[BEMA]\r[Praxis]\r\nx=1\n[Neu]\n");
  EXPECT_EQ(zt.Ende(zt.Sektionen()[0]), 3u);
}

// In a UTF-8 text the values go in and come out in Windows-1252, and names
// with umlauts compare without regard to case.
TEST(Zeilentext, Utf8) {
  Zeilentext zt("[Pr\xC3\xBC" "fung]\r\nName=J\xC3\xBCrgen\r\n", true);
  EXPECT_EQ(zt.Erste("PR\xC3\x9C" "FUNG"), 0);
  EXPECT_EQ(zt.Ansi(Zeilentext::Wert(zt.Zeilen()[1])), "J\xFCrgen");
  zt.WertErsetzen(1, "M\xFCller");
  EXPECT_EQ(zt.Text(), "[Pr\xC3\xBC" "fung]\r\nName=M\xC3\xBCller\r\n");
}

}  // namespace
