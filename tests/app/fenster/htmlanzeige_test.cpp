#include "app/fenster/htmlanzeige.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlFuerAnzeige, CaptionsFontSizesColoursWidthsAndCellNames) {
  const struct {
    const char* eingabe;
    const char* erwartet;
  } faelle[] = {
      {"<table width=100% id=\"gut\" ><caption><b>Titel</b></caption><tr><td>x</td></tr></table>",
       "<p align=\"center\"><b>Titel</b></p><table width=100% id=\"gut\" ><tr><td>x</td></tr></table>"},
      {"<TABLE><CAPTION>a\r\nb</CAPTION></TABLE>", "<p align=\"center\">a\r\nb</p><TABLE></TABLE>"},
      {"<font size=\"13\">x</font>", "<font style=\"font-size:13pt\">x</font>"},
      {"<font color=red size=9>x</font>", "<font color=red style=\"font-size:9pt\">x</font>"},
      {"<font color=\"red\"><b>Fehler</b></font>", "<font color=\"red\"><b>Fehler</b></font>"},
      {"<tr bgcolor=\"F0F0F0\"><td>x</td></tr>", "<tr bgcolor=\"#F0F0F0\"><td>x</td></tr>"},
      {"<tr bgcolor=\"red\">", "<tr bgcolor=\"red\">"},
      {"<td width=3% id=\"FZ2.1\">2.1</td><td id=\"FZ2.1\">13-23</td><td>1</td>",
       "<td id=\"FZ2.1\"><a name=\"FZ2.1\">2.1</a></td><td id=\"FZ2.1\"><a name=\"FZ2.1\">13-23</a></td>"
       "<td>1</td>"},
      {"<td id=\"leer\"></td>", "<td id=\"leer\"><a name=\"leer\"></a></td>"},
      {"<table width=100%><tr><th width=3%>Nr.</th><td width=20% align=\"right\">1</td><td width=\"5%\">2</td></tr>",
       "<table width=100%><tr><th>Nr.</th><td align=\"right\">1</td><td>2</td></tr>"},
      {"", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(HtmlFuerAnzeige(QString::fromUtf8(f.eingabe)).toStdString(), f.erwartet) << f.eingabe;
  }
}

}  // namespace
