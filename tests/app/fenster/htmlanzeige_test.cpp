#include "app/fenster/htmlanzeige.h"

#include "app/fenster/qtext.h"
#include "app/plavotabellen.h"
#include "platform/uhr.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

// The font library keeps a few caches to the end of the process; the leak
// checker of the sanitizer build is told to pass over them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

// The invisible marks in UTF-8: a break opportunity, a word joiner.
#define ZWSP "\xE2\x80\x8B"
#define WJ "\xE2\x81\xA0"

TEST(HtmlFuerAnzeige, CaptionsFontSizesColoursWidthsPaddingsAndCellNames) {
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
       "<td id=\"FZ2.1\"><a name=\"FZ2.1\">2." WJ "1</a></td><td id=\"FZ2.1\"><a name=\"FZ2.1\">13-" WJ "23</a></td>"
       "<td>1</td>"},
      {"<td id=\"leer\"></td>", "<td id=\"leer\"><a name=\"leer\"></a></td>"},
      {"<table width=100%><tr><th width=3%>Nr.</th><td width=20% align=\"right\">1</td><td width=\"5%\">2</td></tr>",
       "<table width=100%><tr><th>Nr.</th><td align=\"right\">1</td><td>2</td></tr>"},
      // The style sheets' horizontal cell padding is halved; everything else
      // of a padding, and text outside the style sheets, stays.
      {"<style>#gut td {border: 1px dotted; padding: 0.1em 0.5em;} #gut th {padding:0.1em 0.5em;}</style>",
       "<style>#gut td {border: 1px dotted; padding: 0.1em 0.25em;} #gut th {padding:0.1em 0.25em;}</style>"},
      {"<STYLE>#tabelle td {border: 1px dotted; padding: 0.1em 1.2em; }</STYLE>",
       "<STYLE>#tabelle td {border: 1px dotted; padding: 0.1em 0.6em; }</STYLE>"},
      {"<style>#a {padding: 2px 4px; padding-bottom: 0.5em;}</style>",
       "<style>#a {padding: 2px 4px; padding-bottom: 0.5em;}</style>"},
      {"<style>#a {padding: 1em 1em;}</style><td>padding: 1em 1em</td>",
       "<style>#a {padding: 1em 0.5em;}</style><td>padding: 1em 1em</td>"},
      {"", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(HtmlFuerAnzeige(QString::fromUtf8(f.eingabe)).toStdString(), f.erwartet) << f.eingabe;
  }
}

// Break opportunities only after a comma and at blanks; none inside a tooth
// range, a number or a word, in amounts, headings and the style sheet.
TEST(HtmlFuerAnzeige, BreaksOnlyBetweenTeethAndWords) {
  const struct {
    const char* eingabe;
    const char* erwartet;
  } faelle[] = {
      {"<td>14,26,45</td>", "<td>14," ZWSP "26," ZWSP "45</td>"},
      {"<td>37-35,45-47</td>", "<td>37-" WJ "35," ZWSP "45-" WJ "47</td>"},
      {"<td>17,13,11-24,26,27</td>", "<td>17," ZWSP "13," ZWSP "11-" WJ "24," ZWSP "26," ZWSP "27</td>"},
      {"<td>55-51,61</td>", "<td>55-" WJ "51," ZWSP "61</td>"},
      {"<td>Krone,Br\xC3\xBC""cke</td>", "<td>Krone," ZWSP "Br\xC3\xBC""cke</td>"},
      {"<td>14, 26</td>", "<td>14, 26</td>"},
      {"<td>1,5-fach</td>", "<td>1," WJ "5-" WJ "fach</td>"},
      {"<td>6.4.1 z.B.</td>", "<td>6." WJ "4." WJ "1 z.B.</td>"},
      {"<td>14,99 und 19-21</td>", "<td>14," WJ "99 und 19-" WJ "21</td>"},
      {"<td>Teil-/Vollkrone</td>", "<td>Teil-" WJ "/" WJ "Vollkrone</td>"},
      {"<td>Bema-Positionen - alle</td>", "<td>Bema-" WJ "Positionen - alle</td>"},
      {"<td align=\"right\">1234,56 a,b</td><td>12,34</td>",
       "<td align=\"right\">1234," WJ "56 a,b</td><td>12," ZWSP "34</td>"},
      {"<th>70%<br>Bonus 1</th><td>a b</td>", "<th>70%<br>Bonus\xC2\xA0" "1</th><td>a b</td>"},
      {"<th align=\"right\">60%<br>ohne Bonus 2</th>", "<th align=\"right\">60%<br>ohne Bonus\xC2\xA0" "2</th>"},
      {"<style>#gut td {font-family:a,b; border-collapse: collapse;}</style><p>a,b</p>",
       "<style>#gut td {font-family:a,b; border-collapse: collapse;}</style><p>a," ZWSP "b</p>"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(HtmlFuerAnzeige(QString::fromUtf8(f.eingabe)).toStdString(), f.erwartet) << f.eingabe;
  }
  // What leaves the viewer has none of the marks.
  EXPECT_EQ(OhneUmbruchzeichen(HtmlFuerAnzeige(QStringLiteral("<td>37-35,45 Teil-/Vollkrone</td>"))).toStdString(),
            "<td>37-35,45 Teil-/Vollkrone</td>");
}

// The areas of the result tables as the viewer lays them out, at every width
// from one that squeezes the area column to one that leaves it whole: each
// line of an area ends after a comma, never after the "-" of a tooth range,
// and the long areas do break at the narrow widths. A wrong break is given as
// the area's lines joined with "|".
TEST(ErgebnisAnzeige, GebietBrichtNurNachEinemKomma) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (QApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "htmlanzeige_test";
    static char* argv[] = {name, nullptr};
    // Left alive to the end of the process: Qt must outlive every widget.
    new QApplication(argc, argv);
  }
  plattform::HeuteSetzen({2025, 3, 1});

  const char* const gebiete[] = {"37-35,45-47", "18-14,12-22,24-28", "17,13,11-24,26,27", "55-51,61-65"};
  Tmotor ergebnis;
  tFEZU festzuschuesse;
  for (const char* gebiet : gebiete) {
    festzuschuesse.push_back({gebiet, "1", "2.1", "529.97", ""});
    ergebnis.BEMA_Pflicht.push_back({gebiet, "1", "91b", "130", "Br\xFC" "ckenanker"});
    ergebnis.GOZ_ZE.push_back({gebiet, "1", "", "2210", "", "", "Versorgung eines Zahnes"});
  }
  const struct {
    const char* name;
    std::string html;
  } seiten[] = {{"Festzuschuss", FestzuschussTabelleHtml(12, festzuschuesse, true)},
                {"Bema", BemaTabelleHtml(12, ergebnis)},
                {"GOZ", GozTabelleHtml(12, ergebnis)}};
  for (const auto& seite : seiten) {
    // The viewer as the main window sets it up: lines break at word
    // boundaries only.
    TErgebnisAnzeige anzeige;
    anzeige.setWordWrapMode(QTextOption::WordWrap);
    anzeige.setHtml(HtmlFuerAnzeige(Text(seite.html)));
    anzeige.resize(160, 600);
    anzeige.show();
    QCoreApplication::processEvents();
    QStringList falsch;
    int gebrochen = 0;
    for (int breite = 160; breite <= 960; breite += 4) {
      anzeige.resize(breite, 600);
      QTextDocument* dokument = anzeige.document();
      dokument->size();
      int gefunden = 0;
      for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const std::string sichtbar = OhneUmbruchzeichen(text).toStdString();
        if (std::find(std::begin(gebiete), std::end(gebiete), sichtbar) == std::end(gebiete)) continue;
        ++gefunden;
        const QTextLayout* satz = block.layout();
        ASSERT_NE(satz, nullptr);
        QStringList zeilen;
        for (int i = 0; i < satz->lineCount(); ++i)
          zeilen << OhneUmbruchzeichen(text.mid(satz->lineAt(i).textStart(), satz->lineAt(i).textLength()));
        if (zeilen.size() > 1) ++gebrochen;
        for (int i = 0; i + 1 < zeilen.size(); ++i) {
          if (!zeilen[i].endsWith(QLatin1Char(',')) && !falsch.contains(zeilen.join(QLatin1Char('|'))))
            falsch << zeilen.join(QLatin1Char('|'));
        }
      }
      EXPECT_EQ(gefunden, 4) << seite.name << " " << breite;
    }
    EXPECT_TRUE(falsch.isEmpty()) << seite.name << ": " << falsch.join(QStringLiteral(" / ")).toStdString();
    EXPECT_GT(gebrochen, 0) << seite.name;
  }
  plattform::HeuteZuruecksetzen();
}

}  // namespace
