#include "app/fenster/hauptfenster.h"

#include "app/fenster/bildschirmfoto.h"
#include "app/fenster/htmlanzeige.h"
#include "app/kuerzelsatz.h"
#include "app/schrift.h"
#include "platform/uhr.h"
#include "tests/app/testordner.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

// The font library keeps a few caches to the end of the process; the leak
// checker of the sanitizer build is told to pass over them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

// One application per test process, drawing offscreen; the settings store
// goes to the test's own folder. Every test sets the date: before July 2022
// the two finding-code sets can be switched.
class Seiten : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = EigenerTestordner();
    const std::string ordner = ordner_.string();
    setenv("XDG_DATA_HOME", ordner.c_str(), 1);
    // Screenshots go to the desktop folder below the test's home folder; the
    // viewer stays closed.
    setenv("HOME", ordner.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (ordner_ / "config").c_str(), 1);
    setenv("PLAVO_KEIN_BETRACHTER", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "ergebnisseiten_test";
      static char* argv[] = {name, nullptr};
      // Left alive to the end of the process: Qt must outlive every window.
      new QApplication(argc, argv);
    }
    BildschirmZuruecksetzen();
    plattform::HeuteSetzen({2022, 1, 15});
    NeuerKuerzelsatzSetzen(false);
  }
  void TearDown() override {
    plattform::HeuteZuruecksetzen();
    NeuerKuerzelsatzSetzen(false);
  }

  // Shows the window and waits for the first layout.
  static std::unique_ptr<TF_Plavo> Zeigen(const Startdaten& start = {}) {
    auto fenster = std::make_unique<TF_Plavo>(start, nullptr);
    fenster->resize(1200, 800);
    fenster->show();
    QElapsedTimer uhr;
    uhr.start();
    while (!fenster->SchemaGebaut() && uhr.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fenster;
  }

  // A result with two subsidies, one BEMA and one GOZ row and hints of the
  // upper jaw.
  static Tmotor Beispiel() {
    Tmotor e;
    e.FEZ.push_back({"13-23", "1", "2.1", "1000.00", "<b>Zahnbegrenzte L\xFC""cke</b> bis zu einem Zahn"});
    e.FEZ.push_back({"45", "1", "1.1", "300.00", "Erhaltungsw\xFCrdiger Zahn"});
    e.BEMA_Pflicht.push_back({"13-23", "1", "91b", "130", "Br\xFC""ckenanker"});
    e.GOZ_ZE.push_back({"45", "1", "", "2210", "", "", "Versorgung eines Zahnes"});
    e.bem_ok = "Ein Hinweis\xA6Noch einer";
    return e;
  }

  std::filesystem::path ordner_;

  static QString Bild(const TF_Plavo& f) { return f.K_hinweis->property("bild").toString(); }
  static void SchliesseMeldungGleich() {
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
  }
};

TEST_F(Seiten, APendingMessageShowsInsteadOfTheResults) {
  auto f = Zeigen();
  f->Ergebnis = Beispiel();
  f->GROBER_FEHLER = "<font color=\"red\">Falsch</font>";
  f->ErgebnisAnzeigen();
  EXPECT_EQ(f->Ansicht(), Seite::Meldung);
  EXPECT_EQ(Bild(*f), QStringLiteral("Info"));
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("FEHLERMELDUNG")));
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("Falsch")));
  // The hints are there: the button leads to them and back to the message,
  // keeping the image "Info" while the message is pending.
  EXPECT_TRUE(f->K_hinweis->isEnabled());
  f->K_hinweisClick();
  EXPECT_EQ(f->Ansicht(), Seite::Hinweise);
  EXPECT_EQ(Bild(*f), QStringLiteral("Info"));
  f->K_hinweisClick();
  EXPECT_EQ(f->Ansicht(), Seite::Meldung);
  EXPECT_EQ(Bild(*f), QStringLiteral("Info"));
  // Without hints the button is off on the message page.
  f->Ergebnis.bem_ok.clear();
  f->MeldungAnzeigen();
  EXPECT_FALSE(f->K_hinweis->isEnabled());
}

TEST_F(Seiten, NoSubsidyShowsTheOverviewOfAllNumbers) {
  auto f = Zeigen();
  f->Ergebnis = Beispiel();
  f->Ergebnis.FEZ.clear();
  f->HinweiseZuerst = true;
  f->ErgebnisAnzeigen();
  EXPECT_EQ(f->Ansicht(), Seite::Uebersicht);
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("7.7")));
  // The overview comes before the hints asked for.
  EXPECT_TRUE(f->HinweiseZuerst);
}

TEST_F(Seiten, HintsFirstOnceThenTheResults) {
  auto f = Zeigen();
  f->Ergebnis = Beispiel();
  f->HinweiseZuerst = true;
  f->ErgebnisAnzeigen();
  EXPECT_EQ(f->Ansicht(), Seite::Hinweise);
  EXPECT_FALSE(f->HinweiseZuerst);
  EXPECT_TRUE(f->K_hinweis->isEnabled());
  EXPECT_EQ(Bild(*f), QStringLiteral("Currency Euro"));
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("Hinweise Oberkiefer")));
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("Noch einer")));
  f->K_hinweisClick();
  EXPECT_EQ(f->Ansicht(), Seite::Ergebnis);
  EXPECT_EQ(Bild(*f), QStringLiteral("Info"));
  // The viewer's text without its invisible break marks.
  const QString seite = OhneUmbruchzeichen(f->H_aus->toPlainText());
  EXPECT_TRUE(seite.contains(QStringLiteral("Festzuschuss/Bonus"))) << seite.toStdString();
  EXPECT_TRUE(seite.contains(QStringLiteral("Zugeordnete Bema-Positionen")));
  EXPECT_TRUE(seite.contains(QStringLiteral("Zugeordnete GOZ-Positionen")));
  // Once more: the hints again.
  f->K_hinweisClick();
  EXPECT_EQ(f->Ansicht(), Seite::Hinweise);
}

TEST_F(Seiten, TheResultPageLeavesOutEmptyTables) {
  auto f = Zeigen();
  f->Ergebnis = Beispiel();
  f->Ergebnis.BEMA_Pflicht.clear();
  f->Ergebnis.GOZ_ZE.clear();
  f->ErgebnisAnzeigen();
  EXPECT_EQ(f->Ansicht(), Seite::Ergebnis);
  EXPECT_FALSE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("Bema")));
  EXPECT_FALSE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("GOZ")));
}

TEST_F(Seiten, TheAboutButtonTogglesWithTheResults) {
  auto f = Zeigen();
  f->Ergebnis = Beispiel();
  ASSERT_EQ(f->Ansicht(), Seite::Impressum);
  f->K_impressClick();
  EXPECT_EQ(f->Ansicht(), Seite::Ergebnis);
  f->K_impressClick();
  EXPECT_EQ(f->Ansicht(), Seite::Impressum);
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("IMPRESSUM")));
  // The buttons are wired to their handlers.
  f->K_impress->click();
  EXPECT_EQ(f->Ansicht(), Seite::Ergebnis);
  f->K_hinweis->setEnabled(true);
  f->K_hinweis->click();
  EXPECT_EQ(f->Ansicht(), Seite::Hinweise);
}

TEST_F(Seiten, TheCodeTableFollowsTheActiveSet) {
  auto f = Zeigen();
  f->KuerzelListeAnzeigen();
  EXPECT_EQ(f->Ansicht(), Seite::Kuerzel);
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("bis 30.6.2022")));
  NeuerKuerzelsatzSetzen(true);
  f->KuerzelListeAnzeigen();
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("ab 1.7.2022")));
}

TEST_F(Seiten, TheLayoutRedrawsThePageShownButNotTheOverview) {
  auto f = Zeigen();
  f->KuerzelListeAnzeigen();
  f->FensterAnordnen();
  EXPECT_EQ(f->Ansicht(), Seite::Kuerzel);
  EXPECT_TRUE(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("Liste der Befundk\u00fcrzel")));
  f->Ergebnis = Beispiel();
  f->ErgebnisAnzeigen();
  f->FensterAnordnen();
  EXPECT_EQ(f->Ansicht(), Seite::Ergebnis);
  f->HinweiseAnzeigen();
  f->FensterAnordnen();
  EXPECT_EQ(f->Ansicht(), Seite::Hinweise);
  f->Ergebnis.FEZ.clear();
  f->ErgebnisAnzeigen();
  f->H_aus->setHtml(QStringLiteral("unver\u00e4ndert"));
  f->FensterAnordnen();
  EXPECT_EQ(f->Ansicht(), Seite::Uebersicht);
  EXPECT_EQ(OhneUmbruchzeichen(f->H_aus->toPlainText()), QStringLiteral("unver\u00e4ndert"));
}

TEST(FestzuschussHinweisText, TheBoldHeadBecomesTheSubsidyNumber) {
  struct Fall {
    const char* text;
    const char* nummer;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"<b>Zahnbegrenzte L\xFC""cke</b> bis zu einem Zahn", "2.1", "<b>Festzuschuss 2.1:</b> bis zu einem Zahn"},
      {"vorn <b>a</b> b</b> c", "1.1", "<b>Festzuschuss 1.1:</b> b</b> c"},
      {"ohne Fett", "1.1", "ohne Fett"},
      {"", "1.1", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(TF_Plavo::FestzuschussHinweisText(f.text, f.nummer), f.erwartet) << f.text;
}

TEST_F(Seiten, SubsidyHintsComeFromTheResultRows) {
  auto f = Zeigen();
  f->Ergebnis = Beispiel();
  EXPECT_EQ(f->FestzuschussHinweis("2.1"), "<b>Festzuschuss 2.1:</b> bis zu einem Zahn");
  EXPECT_EQ(f->FestzuschussHinweis("1.1"), "Erhaltungsw\xFCrdiger Zahn");
  EXPECT_EQ(f->FestzuschussHinweis("3.1"), "");
  struct Fall {
    const char* abschnitt;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {"td FZ2.1", "<b>Festzuschuss 2.1:</b> bis zu einem Zahn"},
      {"TD fz2.1", "<b>Festzuschuss 2.1:</b> bis zu einem Zahn"},
      {"td FZ9.9", ""},
      {"th FZ2.1", ""},
  };
  f->ErgebnisAnzeigen();
  for (const auto& fall : faelle) {
    f->H_ausSectionOver(fall.abschnitt);
    EXPECT_EQ(f->H_aus->toolTip().toStdString(), QString::fromLatin1(fall.hinweis).toStdString()) << fall.abschnitt;
  }
}

TEST_F(Seiten, TheViewerNamesTheSubsidyCellUnderTheMouse) {
  auto f = Zeigen();
  f->Ergebnis = Beispiel();
  f->ErgebnisAnzeigen();
  QCoreApplication::processEvents();
  const QTextCursor fund = f->H_aus->document()->find(HtmlFuerAnzeige(QStringLiteral("13-23")));
  ASSERT_FALSE(fund.isNull());
  QTextCursor mitte = fund;
  mitte.setPosition(fund.selectionStart() + 2);
  const QPoint punkt = f->H_aus->cursorRect(mitte).center();
  EXPECT_EQ(f->AbschnittAn(punkt), "td FZ2.1");
  // Outside any table: no section.
  f->H_aus->setHtml(QStringLiteral("<p>Text</p>"));
  EXPECT_EQ(f->AbschnittAn(QPoint(2, 2)), "");
}

TEST_F(Seiten, TheAboutPageHintsAtTheSwitchBeforeJuly2022Only) {
  auto f = Zeigen();
  ASSERT_EQ(f->Ansicht(), Seite::Impressum);
  f->H_ausSectionOver("p");
  EXPECT_EQ(f->H_aus->toolTip(), QStringLiteral("Doppelklick um auf \"NEUE\" K\u00fcrzel umzuschalten"));
  f->NeueKuerzelAktiv = true;
  f->H_ausSectionOver("p");
  EXPECT_EQ(f->H_aus->toolTip(), QStringLiteral("Doppelklick um auf \"ALTE\" K\u00fcrzel umzuschalten"));
  plattform::HeuteSetzen({2022, 7, 1});
  f->H_ausSectionOver("p");
  EXPECT_TRUE(f->H_aus->toolTip().isEmpty());
  plattform::HeuteSetzen({2022, 1, 15});
  f->KuerzelListeAnzeigen();
  f->H_ausSectionOver("p");
  EXPECT_TRUE(f->H_aus->toolTip().isEmpty());
}

TEST_F(Seiten, ADoubleClickSwitchesTheCodeSetOnTheAboutPageOnly) {
  auto f = Zeigen();
  ASSERT_EQ(f->Ansicht(), Seite::Impressum);
  ASSERT_FALSE(f->NeueKuerzelAktiv);
  f->E_ein0->setText(QStringLiteral("36 f"));
  // A real double click on the viewer; the message box is closed at once.
  SchliesseMeldungGleich();
  const QPoint punkt(5, 5);
  QMouseEvent doppel(QEvent::MouseButtonDblClick, punkt, f->H_aus->viewport()->mapToGlobal(punkt), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f->H_aus->viewport(), &doppel);
  EXPECT_TRUE(f->NeueKuerzelAktiv);
  EXPECT_TRUE(NeuerKuerzelsatz());
  // The whole input is cleared.
  EXPECT_TRUE(f->E_ein0->text().isEmpty());
  // Back on the about page it switches back.
  f->ImpressumAnzeigen();
  SchliesseMeldungGleich();
  f->H_ausMouseDouble();
  EXPECT_FALSE(f->NeueKuerzelAktiv);
  EXPECT_FALSE(NeuerKuerzelsatz());
  // On any other page it only clears.
  f->KuerzelListeAnzeigen();
  f->E_ein0->setText(QStringLiteral("36 f"));
  f->H_ausMouseDouble();
  EXPECT_FALSE(f->NeueKuerzelAktiv);
  EXPECT_TRUE(f->E_ein0->text().isEmpty());
}

TEST_F(Seiten, FromJuly2022ADoubleClickAlwaysSetsTheNewCodes) {
  auto f = Zeigen();
  f->KuerzelListeAnzeigen();
  plattform::HeuteSetzen({2022, 7, 1});
  f->H_ausMouseDouble();
  EXPECT_TRUE(f->NeueKuerzelAktiv);
  NeuerKuerzelsatzSetzen(false);
  plattform::HeuteSetzen({2022, 1, 15});
  EXPECT_FALSE(NeuerKuerzelsatz());
}

TEST_F(Seiten, InHandOverModeADoubleClickNeverSwitches) {
  Startdaten start;
  start.UebergabePfad = "/tmp/uebergabe.ini";
  start.UebergabeText = "[Befund]\r\n1=f\r\n";
  auto f = Zeigen(start);
  f->ImpressumAnzeigen();
  f->E_ein0->setText(QStringLiteral("18 f"));
  f->H_ausMouseDouble();
  EXPECT_FALSE(f->NeueKuerzelAktiv);
  EXPECT_FALSE(NeuerKuerzelsatz());
  EXPECT_TRUE(f->E_ein0->text().isEmpty());
  f->H_ausSectionOver("p");
  EXPECT_TRUE(f->H_aus->toolTip().isEmpty());
  plattform::HeuteSetzen({2022, 7, 1});
  f->H_ausMouseDouble();
  EXPECT_FALSE(f->NeueKuerzelAktiv);
}

TEST_F(Seiten, ShowingTheWindowFromJuly2022SetsTheNewCodes) {
  plattform::HeuteSetzen({2022, 6, 30});
  EXPECT_FALSE(Zeigen()->NeueKuerzelAktiv);
  EXPECT_FALSE(NeuerKuerzelsatz());
  plattform::HeuteSetzen({2022, 7, 1});
  EXPECT_TRUE(Zeigen()->NeueKuerzelAktiv);
  plattform::HeuteSetzen({2022, 1, 15});
  EXPECT_TRUE(NeuerKuerzelsatz());
}

TEST_F(Seiten, KeyCCopiesTheWholePage) {
  auto f = Zeigen();
  f->GROBER_FEHLER = "Kopiere mich";
  f->MeldungAnzeigen();
  QApplication::clipboard()->clear();
  f->H_ausKeyUp(Qt::Key_A);
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
  QKeyEvent taste(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
  QApplication::sendEvent(f->H_aus, &taste);
  const QString kopie = QApplication::clipboard()->text();
  EXPECT_TRUE(kopie.contains(QStringLiteral("FEHLERMELDUNG"))) << kopie.toStdString();
  EXPECT_TRUE(kopie.contains(QStringLiteral("Kopiere mich")));
  EXPECT_FALSE(f->H_aus->textCursor().hasSelection());
}

TEST_F(Seiten, EveryHintHasThePageSizeAndAWidthLimit) {
  auto f = Zeigen();
  EXPECT_EQ(f->HinweisFormen(QStringLiteral("Text")),
            QStringLiteral("<font size=\"%1\">Text</font>").arg(Schrift16()));
  EXPECT_EQ(f->HinweisBreite(), Runden(f->Masse().Schemabreite * 0.5L));
  // A tool-tip event of a button shows its hint in that form.
  const QPoint punkt(2, 2);
  QHelpEvent frage(QEvent::ToolTip, punkt, f->K_rechnen->mapToGlobal(punkt));
  QApplication::sendEvent(f->K_rechnen, &frage);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), HtmlFuerAnzeige(f->HinweisFormen(f->K_rechnen->toolTip())));
  QToolTip::hideText();
}

TEST_F(Seiten, ThePhotoButtonSavesTheWindow) {
  auto f = Zeigen();
  QMouseEvent links(QEvent::MouseButtonPress, QPointF(3, 3), f->K_foto->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent loslassen(QEvent::MouseButtonRelease, QPointF(3, 3), f->K_foto->mapToGlobal(QPointF(3, 3)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f->K_foto, &links);
  QApplication::sendEvent(f->K_foto, &loslassen);
  const QString datei = FotoDatei();
  ASSERT_TRUE(QFile::exists(datei)) << datei.toStdString();
  EXPECT_EQ(QImageReader(datei).size(), f->frameGeometry().size());
}

TEST_F(Seiten, TheRightButtonTakesThePictureInThePlainLookAndRestoresTheWindow) {
  auto f = Zeigen();
  const QPalette vorher = f->palette();
  const QString stilVorher = f->styleSheet();
  QMouseEvent rechts(QEvent::MouseButtonPress, QPointF(3, 3), f->K_foto->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                     Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(f->K_foto, &rechts);
  const QString datei = FotoDatei();
  ASSERT_TRUE(QFile::exists(datei));
  // Taken in the plain look: the window's background is white (inside the
  // frame the platform draws around it).
  const QImage bild = QImageReader(datei).read();
  ASSERT_FALSE(bild.isNull());
  EXPECT_GT(QColor(bild.pixel(6, bild.height() - 6)).lightness(), 250);
  // Afterwards the window looks as before and shows the picture control.
  EXPECT_EQ(f->palette().color(QPalette::Window), vorher.color(QPalette::Window));
  EXPECT_EQ(f->styleSheet(), stilVorher);
  EXPECT_TRUE(f->Grafik_Plavo->isVisible());
}

TEST_F(Seiten, AFailedScreenshotIsShownInAMessageBox) {
  auto f = Zeigen();
  // A file where the desktop folder should be.
  std::ofstream(ordner_ / "Desktop") << "kein Ordner";
  QString titel, text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      titel = box->windowTitle();
      text = box->text();
      box->close();
    }
  });
  f->K_fotoClick();
  EXPECT_EQ(titel, QStringLiteral("Bildschirmfoto gescheitert"));
  EXPECT_EQ(text, QStringLiteral("Fehler bei Speicherung - Rechteproblem?"));
}

}  // namespace
