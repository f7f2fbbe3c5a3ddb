#include "app/fenster/hauptfenster.h"

#include "app/fenster/htmlanzeige.h"
#include "app/schrift.h"
#include "tests/app/testordner.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QFrame>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

// The font library keeps a few caches to the end of the process; the leak
// checker of the sanitizer build is told to pass over them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

// One application per test process, drawing offscreen; the settings store
// goes to the test's own folder.
class Fenster : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string ordner = EigenerTestordner().string();
    setenv("XDG_DATA_HOME", ordner.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "hauptfenster_test";
      static char* argv[] = {name, nullptr};
      // Left alive to the end of the process: Qt must outlive every window.
      new QApplication(argc, argv);
    }
    BildschirmZuruecksetzen();
  }

  // Shows the window with the size asked for and waits for the first layout.
  std::unique_ptr<TF_Plavo> Zeigen(int breite, int hoehe, const Startdaten& start = {}) {
    auto fenster = std::make_unique<TF_Plavo>(start, nullptr);
    fenster->resize(breite, hoehe);
    fenster->show();
    QElapsedTimer uhr;
    uhr.start();
    while (!fenster->SchemaGebaut() && uhr.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fenster;
  }
};

TEST(Schemamasse, ClientWidth1200) {
  const Schemamasse m = SchemaMasseBerechnen(1200, 29);
  EXPECT_EQ(m.Schemabreite, 1116);
  EXPECT_EQ(m.Rand, 24);
  EXPECT_EQ(m.Feinabstand, 2);
  // f = rnd((1116 - 48 - 2) / 16.2) = 66
  EXPECT_EQ(m.Feldbreite, 53);
  EXPECT_EQ(m.Luecke, 13);
  EXPECT_EQ(SchemaMitte(m), 159);
}

TEST(Schemamasse, ColumnsMirrorAndTheMiddleGapIsHalfAFieldWider) {
  const Schemamasse m = SchemaMasseBerechnen(1200, 29);
  const struct {
    int position, spalte;
  } faelle[] = {{1, 1}, {8, 8}, {9, 9}, {16, 16}, {17, 16}, {24, 9}, {25, 8}, {32, 1}, {0, 0}, {33, 0}};
  for (const auto& f : faelle) EXPECT_EQ(SpalteVonPosition(f.position), f.spalte) << "position " << f.position;
  EXPECT_EQ(SpalteLinks(m, 1), 24);
  EXPECT_EQ(SpalteLinks(m, 2) - SpalteLinks(m, 1), 66);
  EXPECT_EQ(SpalteLinks(m, 9) - SpalteLinks(m, 8), 66 + 26);
}

TEST(Schemamasse, RowsOfTheLowerJawMirrorTheUpper) {
  const Schemamasse m = SchemaMasseBerechnen(1200, 29);
  // Upper jaw from the top: therapy, standard care, finding, number.
  EXPECT_LT(TherapieZeileOben(m, 1), ErgebnisZeileOben(m, 1));
  EXPECT_LT(ErgebnisZeileOben(m, 1), BefundZeileOben(m, 1));
  EXPECT_LT(BefundZeileOben(m, 1), NummerZeileOben(m, 1));
  EXPECT_LT(NummerZeileOben(m, 1), NummerZeileOben(m, 17));
  // Lower jaw from the top: number, finding, standard care, therapy.
  EXPECT_LT(NummerZeileOben(m, 17), BefundZeileOben(m, 17));
  EXPECT_LT(BefundZeileOben(m, 17), ErgebnisZeileOben(m, 17));
  EXPECT_LT(ErgebnisZeileOben(m, 17), TherapieZeileOben(m, 17));
}

// Quadrant ends are half a gap wider than a field, inner labels a whole gap;
// with an odd gap (13 at width 1200) a pixel stays free after a quadrant start.
TEST(Schemamasse, NumberLabelPlaces) {
  const Schemamasse m = SchemaMasseBerechnen(1200, 29);
  const struct {
    int position, links, breite;
  } faelle[] = {{1, 24, 59},  {2, 84, 66},   {8, 480, 59},  {9, 578, 59},  {10, 638, 66},
                {16, 1034, 59}, {17, 1034, 59}, {24, 578, 59}, {25, 480, 59}, {32, 24, 59}};
  for (const auto& f : faelle) {
    int links = 0, breite = 0;
    NummerFeldLage(m, f.position, links, breite);
    EXPECT_EQ(links, f.links) << "position " << f.position;
    EXPECT_EQ(breite, f.breite) << "position " << f.position;
  }
}

TEST_F(Fenster, SizeRuleAtShowGives960x640For1200x500AndTheAboutPageShows) {
  auto fenster = Zeigen(1200, 500);
  EXPECT_EQ(fenster->width(), 960);
  EXPECT_EQ(fenster->height(), 640);
  EXPECT_EQ(fenster->Ansicht(), Seite::Impressum);
  EXPECT_TRUE(fenster->H_aus->isVisible());
  EXPECT_TRUE(OhneUmbruchzeichen(fenster->H_aus->toPlainText()).contains(QStringLiteral("IMPRESSUM")));
}

TEST_F(Fenster, TheLayoutPlacesAll128ChartFields) {
  auto fenster = Zeigen(1200, 800);
  ASSERT_TRUE(fenster->SchemaGebaut());
  ASSERT_EQ(fenster->width(), 1200);
  const Schemamasse& m = fenster->Masse();
  EXPECT_EQ(m.Schemabreite, 1116);
  EXPECT_EQ(m.Feldbreite, 53);
  EXPECT_EQ(m.Zeilenhoehe, Groesse29());
  int felder = 0;
  for (std::size_t p = 1; p <= 32; ++p) {
    for (QWidget* w : {static_cast<QWidget*>(fenster->Nummernfelder[p]), static_cast<QWidget*>(fenster->Befundfelder[p]),
                       static_cast<QWidget*>(fenster->Ergebnisfelder[p]), static_cast<QWidget*>(fenster->Therapiefelder[p])}) {
      ASSERT_NE(w, nullptr) << "position " << p;
      if (w->isVisible()) ++felder;
    }
  }
  EXPECT_EQ(felder, 128);
  // Tooth 38 stands at the right end of the lower rows, 48 at the left end.
  for (std::size_t p = 18; p <= 32; ++p) {
    EXPECT_GT(fenster->Befundfelder[17]->x(), fenster->Befundfelder[p]->x()) << "position " << p;
    if (p != 32) {
      EXPECT_LT(fenster->Befundfelder[32]->x(), fenster->Befundfelder[p]->x()) << "position " << p;
    }
  }
  EXPECT_EQ(fenster->Befundfelder[32]->x(), fenster->Befundfelder[1]->x());
  EXPECT_EQ(fenster->Nummernfelder[17]->text(), QStringLiteral("38"));
  EXPECT_EQ(fenster->Nummernfelder[32]->text(), QStringLiteral("48"));
  // Upper jaw above the lower one.
  EXPECT_LT(fenster->Nummernfelder[1]->y(), fenster->Nummernfelder[32]->y());
  // The captions stand in the gap between the quadrants.
  EXPECT_TRUE(fenster->_okZ->isVisible());
  EXPECT_LT(fenster->_okZ->geometry().right(), fenster->Therapiefelder[9]->x());
  EXPECT_GT(fenster->_okZ->x(), fenster->Therapiefelder[8]->geometry().right());
}

TEST_F(Fenster, KindOfCareLabels) {
  auto fenster = Zeigen(1200, 800);
  std::array<std::string, 33> marken{};
  marken[3] = "g";
  marken[4] = "G";
  fenster->VersorgungsartAnzeigen(marken);
  EXPECT_TRUE(fenster->T_VartOK->isVisible());
  EXPECT_EQ(fenster->T_VartOK->text(), QStringLiteral("Gleichartig"));
  EXPECT_EQ(fenster->T_VartOK->palette().color(QPalette::Window), QColor(0x66, 0xF0, 0x5C));
  EXPECT_FALSE(fenster->T_VartUK->isVisible());

  marken[20] = "a";
  marken[21] = "g";
  fenster->VersorgungsartAnzeigen(marken);
  EXPECT_EQ(fenster->T_VartUK->text(), QStringLiteral("Mischfall"));
  EXPECT_EQ(fenster->T_VartUK->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  marken[21] = "";
  fenster->VersorgungsartAnzeigen(marken);
  EXPECT_EQ(fenster->T_VartUK->text(), QStringLiteral("Andersartig"));
  EXPECT_EQ(fenster->T_VartUK->palette().color(QPalette::Window), QColor(0x0B, 0x81, 0x03));
}

TEST_F(Fenster, MarksOnToothNumbers) {
  auto fenster = Zeigen(1200, 800);
  std::string maske(32, ' ');
  maske[0] = 'X';
  maske[31] = '1';
  fenster->PositionenMarkieren(maske);
  EXPECT_TRUE(fenster->Nummernfelder[1]->styleSheet().contains(QStringLiteral("background: black")));
  EXPECT_TRUE(fenster->Nummernfelder[32]->styleSheet().contains(QStringLiteral("background: black")));
  EXPECT_FALSE(fenster->Nummernfelder[2]->styleSheet().contains(QStringLiteral("background: black")));
  // A short mask changes nothing.
  fenster->PositionenMarkieren("    ");
  EXPECT_TRUE(fenster->Nummernfelder[1]->styleSheet().contains(QStringLiteral("background: black")));
  fenster->PositionenZuruecksetzen();
  EXPECT_FALSE(fenster->Nummernfelder[1]->styleSheet().contains(QStringLiteral("background: black")));
  EXPECT_EQ(fenster->Nummernfelder[1]->text(), QStringLiteral("18"));
}

// A window larger than the desktop (800 x 600 offscreen) keeps its frame's
// left and top edges on the desktop's, from wherever it was stored.
TEST_F(Fenster, StoredPositionIsPulledBackOntoTheDesktop) {
  auto fenster = Zeigen(1200, 800);
  const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
  for (const char* gespeichert : {"99999,-500,1200,800", "-700,99999,1200,800", "-5,-5,1200,800"}) {
    fenster->FensterPositionSetzen(gespeichert);
    EXPECT_EQ(fenster->frameGeometry().topLeft(), desktop.topLeft()) << gespeichert;
    EXPECT_EQ(fenster->size(), QSize(1200, 800)) << gespeichert;
  }
  // Three numbers: ignored.
  fenster->move(40, 30);
  fenster->FensterPositionSetzen("10,20,900");
  EXPECT_EQ(fenster->pos(), QPoint(40, 30));
}

TEST_F(Fenster, LaterSizesFollowTheSizeRule) {
  auto fenster = Zeigen(1200, 800);
  fenster->resize(1000, 700);
  EXPECT_EQ(fenster->width(), 1050);
  EXPECT_EQ(fenster->height(), 700);
  fenster->resize(1000, 500);
  EXPECT_EQ(fenster->width(), 960);
  EXPECT_EQ(fenster->height(), 640);
}

TEST_F(Fenster, OrdinaryModeAfterTheFirstLayout) {
  auto fenster = Zeigen(1200, 800);
  EXPECT_TRUE(fenster->k_sichern->isVisible());
  EXPECT_FALSE(fenster->K_fertig->isVisible());
  EXPECT_FALSE(fenster->K_hinweis->isEnabled());
  EXPECT_TRUE(fenster->S_knopf->isVisible());
}

TEST_F(Fenster, AnUnreadableHandOverFileShowsTheRedPage) {
  Startdaten start;
  start.UebergabePfad = "/nicht/lesbar.ini";
  start.UebergabeFehler = true;
  auto fenster = Zeigen(1200, 800, start);
  EXPECT_EQ(fenster->Ansicht(), Seite::Meldung);
  EXPECT_TRUE(OhneUmbruchzeichen(fenster->H_aus->toPlainText()).contains(QStringLiteral("Fehler bei der Übergabe!")));
}

// The red page of a hand-over file the start refused keeps to the viewer's
// width, whatever the path and the cause (a torn file whose old bytes cannot
// go back names the file twice and its journal): a long path, and a name of
// 249 characters without a blank, break inside it instead of running past
// the right edge; the page's text is the path and the cause exactly as given
// (what looks like HTML in them shown as it stands). The table: the path,
// the cause, and the page's text written out; each at two window sizes.
TEST_F(Fenster, TheRedPageOfARefusedFileKeepsToTheViewersWidth) {
  const std::string tief = "/srv/praxis/uebergabe/abteilung-zahnersatz/patienten-2026/maerz/woche-09/behandler-dr-x";
  const std::string lang = tief + "/" + std::string(249, 'd') + ".ini";
  const std::string journal = tief + "/." + std::string(249, 'd') + ".ini.journal";
  const std::string kopf = "Fehler bei der Übergabe! Die Übergabedatei mit dem Befund konnte nicht gelesen werden... ";
  struct Fall {
    std::string pfad, ursache, seite;
  };
  const Fall faelle[] = {
      {tief + "/u.ini",
       "ist unvollständig. Das Speichern von „" + tief + "/u.ini“ wurde unterbrochen, und die bisherige Fassung "
       "lässt sich nicht zurückschreiben: „" + tief + "/u.ini“ ist schreibgeschützt; sie liegt in „" + tief +
       "/.u.ini.journal“",
       kopf + "„" + tief + "/u.ini“ ist unvollständig. Das Speichern von „" + tief + "/u.ini“ wurde unterbrochen, "
       "und die bisherige Fassung lässt sich nicht zurückschreiben: „" + tief + "/u.ini“ ist schreibgeschützt; sie "
       "liegt in „" + tief + "/.u.ini.journal“."},
      {lang,
       "ist unvollständig. Das Speichern von „" + lang + "“ wurde unterbrochen; seine Sicherung „" + journal +
       "“ ist nicht lesbar",
       kopf + "„" + lang + "“ ist unvollständig. Das Speichern von „" + lang + "“ wurde unterbrochen; seine "
       "Sicherung „" + journal + "“ ist nicht lesbar."},
      {"/praxis/<b>fett</b> & co/u.ini",
       "ist unvollständig. Das Speichern von „/praxis/<b>fett</b> & co/u.ini“ wurde unterbrochen; seine Sicherung "
       "„/praxis/<b>fett</b> & co/.u.ini.journal“ ist nicht lesbar",
       kopf + "„/praxis/<b>fett</b> & co/u.ini“ ist unvollständig. Das Speichern von „/praxis/<b>fett</b> & "
       "co/u.ini“ wurde unterbrochen; seine Sicherung „/praxis/<b>fett</b> & co/.u.ini.journal“ ist nicht lesbar."},
      {"/nicht/da.ini", "ist nicht vorhanden",
       kopf + "„/nicht/da.ini“ ist nicht vorhanden."},
  };
  for (const Fall& f : faelle) {
    for (const QSize groesse : {QSize(960, 640), QSize(1200, 800)}) {
      Startdaten start;
      start.UebergabePfad = f.pfad;
      start.UebergabeFehler = true;
      start.UebergabeUrsache = f.ursache;
      auto fenster = Zeigen(groesse.width(), groesse.height(), start);
      const std::string fall = f.pfad + " at " + std::to_string(groesse.width());
      ASSERT_EQ(fenster->Ansicht(), Seite::Meldung) << fall;
      QCoreApplication::processEvents();
      QString text = OhneUmbruchzeichen(fenster->H_aus->toPlainText());
      text.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
      text.replace(QLatin1Char('\n'), QLatin1Char(' '));
      EXPECT_EQ(text.trimmed().toStdString(), "FEHLERMELDUNG " + f.seite) << fall;
      const int breite = fenster->H_aus->viewport()->width();
      EXPECT_LE(fenster->H_aus->document()->documentLayout()->documentSize().width(), breite) << fall;
      EXPECT_EQ(fenster->H_aus->horizontalScrollBar()->maximum(), 0) << fall;
    }
  }
}

// The patient line shows its whole text where it fits; a longer one is
// shortened in the middle, beginning and end (the patient number) visible,
// with the whole text as its tip.
TEST_F(Fenster, PatientLineShortensInTheMiddleWithTheWholeTextAsTip) {
  auto fenster = Zeigen(960, 640);
  struct Fall {
    const char* text;
    bool gekuerzt;
  };
  const Fall faelle[] = {{"Frau Anna Meier *01.01.1960 (12)", false},
                         {"Herr Jürgen Müller-Lüdenscheidt *01.02.1950 (0815)", true}};
  for (const Fall& f : faelle) {
    const QString text = QString::fromUtf8(f.text);
    fenster->_Patient->setText(text);
    fenster->_Patient->repaint();
    const QString gezeigt = fenster->_Patient->Gezeigt();
    EXPECT_LE(fenster->_Patient->fontMetrics().horizontalAdvance(gezeigt), fenster->_Patient->contentsRect().width())
        << f.text;
    EXPECT_EQ(fenster->_Patient->text(), text) << f.text;
    if (f.gekuerzt) {
      EXPECT_TRUE(gezeigt.contains(QChar(0x2026))) << gezeigt.toStdString();
      EXPECT_TRUE(gezeigt.startsWith(QStringLiteral("Herr J"))) << gezeigt.toStdString();
      EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("1950 (0815)"))) << gezeigt.toStdString();
      EXPECT_EQ(fenster->_Patient->toolTip(), text);
    } else {
      EXPECT_EQ(gezeigt, text);
      EXPECT_TRUE(fenster->_Patient->toolTip().isEmpty()) << f.text;
    }
  }
}

// A 32-item comma text with the given items at chart positions (1..32).
std::string Zahnreihe(std::initializer_list<std::pair<int, const char*>> eintraege) {
  std::array<std::string, 33> teile{};
  for (const auto& [p, text] : eintraege) teile[static_cast<std::size_t>(p)] = text;
  std::string ergebnis;
  for (std::size_t p = 1; p <= 32; ++p) ergebnis += (p > 1 ? "," : "") + teile[p];
  return ergebnis;
}

bool Markiert(const QLabel* label) {
  return label->styleSheet().contains(QStringLiteral("background: black"));
}

TEST_F(Fenster, ThirdMolarCrownsReplaceOtherMarks) {
  auto fenster = Zeigen(1200, 800);
  fenster->PositionMarkieren(5);
  // A crown on tooth 28 only; a crown on 17 (position 2) is no third molar.
  fenster->EndKronenMarkieren(Zahnreihe({{16, "kv"}, {2, "K"}}));
  EXPECT_TRUE(Markiert(fenster->Nummernfelder[16]));
  EXPECT_FALSE(Markiert(fenster->Nummernfelder[5]));
  EXPECT_FALSE(Markiert(fenster->Nummernfelder[2]));
  // No third-molar crown: the other marks stay.
  fenster->PositionMarkieren(5);
  fenster->EndKronenMarkieren(Zahnreihe({{3, "K"}}));
  EXPECT_TRUE(Markiert(fenster->Nummernfelder[5]));
}

TEST_F(Fenster, KindOfCareFromTheResultColoursTheTherapyLists) {
  auto fenster = Zeigen(1200, 800);
  fenster->ArtFarbenSetzen(Zahnreihe({{3, "g"}, {20, "a"}}));
  EXPECT_EQ(fenster->T_VartOK->text(), QStringLiteral("Gleichartig"));
  EXPECT_EQ(fenster->T_VartUK->text(), QStringLiteral("Andersartig"));
  EXPECT_EQ(fenster->Therapiefelder[3]->toolTip(), QStringLiteral("gleichartige Versorgung"));
  EXPECT_EQ(fenster->Therapiefelder[20]->toolTip(), QStringLiteral("andersartige Versorgung"));
  EXPECT_TRUE(fenster->Therapiefelder[4]->toolTip().isEmpty());
  fenster->ArtFarbenZuruecksetzen();
  // Back to the look of a list without colour.
  EXPECT_EQ(fenster->Therapiefelder[3]->styleSheet(), fenster->Therapiefelder[4]->styleSheet());
  EXPECT_FALSE(fenster->Therapiefelder[3]->styleSheet().contains(QStringLiteral("#66f05c")));
}

TEST_F(Fenster, HandOverFileIsReadWhenTheArgumentNamesOne) {
  const auto ordner = EigenerTestordner();
  std::string datei = (ordner / "uebergabe.ini").string();
  std::ofstream(datei, std::ios::binary) << "[Befund]\r\n18=f\r\n";
  char programm[] = "plavo3";
  char* argv[] = {programm, datei.data(), nullptr};
  const Startdaten start = StartdatenLesen(2, argv);
  EXPECT_EQ(start.UebergabePfad, datei);
  EXPECT_EQ(start.UebergabeText, "[Befund]\r\n18=f\r\n");
  EXPECT_FALSE(start.UebergabeFehler);
  EXPECT_EQ(start.UebergabeUrsache, "");

  // The path is taken exactly as given: with blanks around it, it names
  // another file, here none, and the hand-over failed.
  std::string mitBlanks = "  " + datei + " ";
  char* argvBlanks[] = {programm, mitBlanks.data(), nullptr};
  EXPECT_EQ(StartdatenLesen(2, argvBlanks).UebergabePfad, mitBlanks);
  EXPECT_TRUE(StartdatenLesen(2, argvBlanks).UebergabeFehler);
  EXPECT_EQ(StartdatenLesen(2, argvBlanks).UebergabeUrsache, "ist nicht vorhanden");
  EXPECT_EQ(StartdatenLesen(2, argvBlanks).UebergabeText, "");

  // An argument naming no file is a hand-over that failed.
  std::string fehlt = (ordner / "fehlt.ini").string();
  char* argvFehlt[] = {programm, fehlt.data(), nullptr};
  EXPECT_EQ(StartdatenLesen(2, argvFehlt).UebergabePfad, fehlt);
  EXPECT_TRUE(StartdatenLesen(2, argvFehlt).UebergabeFehler);
  EXPECT_EQ(StartdatenLesen(2, argvFehlt).UebergabeUrsache, "ist nicht vorhanden");
  std::string selbst = ordner.string();
  char* argvOrdner[] = {programm, selbst.data(), nullptr};
  EXPECT_TRUE(StartdatenLesen(2, argvOrdner).UebergabeFehler);
  EXPECT_EQ(StartdatenLesen(2, argvOrdner).UebergabeUrsache, "ist keine Datei");
  EXPECT_TRUE(StartdatenLesen(1, argv).UebergabePfad.empty());
  // Blanks alone name a file too (none here); only an empty argument is no
  // hand-over.
  std::string blank = "  ";
  char* argvBlank[] = {programm, blank.data(), nullptr};
  EXPECT_EQ(StartdatenLesen(2, argvBlank).UebergabePfad, "  ");
  EXPECT_TRUE(StartdatenLesen(2, argvBlank).UebergabeFehler);
  std::string leer;
  char* argvLeer[] = {programm, leer.data(), nullptr};
  EXPECT_TRUE(StartdatenLesen(2, argvLeer).UebergabePfad.empty());
  EXPECT_FALSE(StartdatenLesen(2, argvLeer).UebergabeFehler);
}

// A hand-over file that is not there, or no file, is named on the red page
// before the window goes on; the window offers no hand-back.
TEST_F(Fenster, AMissingHandOverFileIsNamedOnTheRedPage) {
  const auto ordner = EigenerTestordner();
  std::filesystem::create_directories(ordner / "ordner.PLAVO");
  struct Fall {
    std::string datei;
    const char* warum;
  };
  const Fall faelle[] = {{(ordner / "Patient <4711> & Co.PLAVO").string(), "ist nicht vorhanden."},
                         {(ordner / "ordner.PLAVO").string(), "ist keine Datei."},
                         // Blanks at the ends show between the quotation marks.
                         {" " + (ordner / "Patient.PLAVO ").string(), "ist nicht vorhanden."}};
  char programm[] = "plavo3";
  for (const auto& [name, warum] : faelle) {
    std::string datei = name;
    char* argv[] = {programm, datei.data(), nullptr};
    const Startdaten start = StartdatenLesen(2, argv);
    EXPECT_TRUE(start.UebergabeFehler) << datei;
    auto fenster = Zeigen(1200, 800, start);
    EXPECT_EQ(fenster->Ansicht(), Seite::Meldung) << datei;
    const QString seite = OhneUmbruchzeichen(fenster->H_aus->toPlainText());
    EXPECT_TRUE(seite.contains(QStringLiteral("Fehler bei der Übergabe!"))) << datei;
    EXPECT_TRUE(seite.contains(QString::fromStdString("„" + datei + "“ " + warum))) << seite.toStdString();
    EXPECT_FALSE(fenster->K_fertig->isVisible()) << datei;
  }
}

// A file that is no hand-over text is named on the red page with its cause,
// as a file that is not there is: a NUL character (no text file), nothing
// but blanks, no section. A UTF-16 file, whose bytes hold NULs, is a text.
TEST_F(Fenster, AFileThatIsNoHandOverTextIsNamedWithItsCause) {
  const auto ordner = EigenerTestordner();
  struct Fall {
    std::string inhalt;
    const char* warum;  // nullptr: read as a hand-over text
  };
  using namespace std::string_literals;
  const Fall faelle[] = {
      {"[Befund]\r\n3=k\0\r\n"s, "enthält ein Nullzeichen und ist keine Textdatei."},
      {"\0[Befund]\r\n3=k\r\n"s, "enthält ein Nullzeichen und ist keine Textdatei."},
      {"\xEF\xBB\xBF[Befund]\r\n3=k\0\r\n"s, "enthält ein Nullzeichen und ist keine Textdatei."},
      {"", "ist leer."},
      {" \r\n\t\r\n", "ist leer."},
      {"5=kw\r\n19=f\r\n", "enthält keinen Abschnitt."},
      {"\xFF\xFE[\0B\0e\0f\0u\0n\0d\0]\0\r\0\n\0"s, nullptr},
  };
  char programm[] = "plavo3";
  for (const Fall& f : faelle) {
    std::string datei = (ordner / "uebergabe.ini").string();
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << f.inhalt;
    char* argv[] = {programm, datei.data(), nullptr};
    const Startdaten start = StartdatenLesen(2, argv);
    EXPECT_EQ(start.UebergabeFehler, f.warum != nullptr) << f.inhalt.size();
    if (f.warum == nullptr) continue;
    auto fenster = Zeigen(1200, 800, start);
    EXPECT_EQ(fenster->Ansicht(), Seite::Meldung);
    const QString seite = OhneUmbruchzeichen(fenster->H_aus->toPlainText());
    EXPECT_TRUE(seite.contains(QString::fromStdString("„" + datei + "“ " + f.warum))) << seite.toStdString();
  }
}

// A file without any section fails like an unreadable one (the red page);
// a file with a byte-order mark is a hand-over text.
TEST_F(Fenster, HandOverFileWithoutSectionsIsAnError) {
  const auto ordner = EigenerTestordner();
  struct Fall {
    std::string inhalt;
    bool fehler;
  };
  const Fall faelle[] = {{"5=kw\r\n19=f\r\n", true}, {"", true}, {"\xEF\xBB\xBF[Befund]\r\n5=kw\r\n", false}};
  char programm[] = "plavo3";
  for (const Fall& f : faelle) {
    std::string datei = (ordner / "uebergabe.ini").string();
    std::ofstream(datei, std::ios::binary) << f.inhalt;
    char* argv[] = {programm, datei.data(), nullptr};
    const Startdaten start = StartdatenLesen(2, argv);
    EXPECT_EQ(start.UebergabeFehler, f.fehler) << f.inhalt;
    EXPECT_EQ(start.UebergabeText, f.fehler ? std::string() : f.inhalt);
    if (f.fehler) {
      auto fenster = Zeigen(1200, 800, start);
      EXPECT_EQ(fenster->Ansicht(), 6);
      EXPECT_FALSE(fenster->K_fertig->isVisible());
    }
  }
}

}  // namespace
