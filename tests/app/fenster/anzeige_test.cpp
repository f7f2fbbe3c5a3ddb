// What a user sees of a case at the smallest window (960 x 640): where the
// lines of the result pages break, the therapy fields with and without the
// colours of the kind of care, the patient line above the result viewer, and
// a chart that shows the new line only once a message ends a calculation.
// The cases run against the real engine and picture libraries, loaded from
// their build folder as the program loads them.
#include "app/fenster/hauptfenster.h"

#include "app/fenster/htmlanzeige.h"
#include "app/kuerzelsatz.h"
#include "app/uebergabe.h"
#include "app/kupplung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/hostordner.h"
#include "tests/app/fenster/fenstertest.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QPainter>
#include <QScopeGuard>
#include <QtMath>
#include <QTextLayout>
#include <QToolButton>
#include <QAbstractTextDocumentLayout>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

// The README's sample hand-over file.
const char* const kBeispiel = PLAVO_QUELLEN "/data/beispiele/uebergabe.ini";

std::string DateiLesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

bool Unsichtbar(QChar c) { return c == QChar(0x200B) || c == QChar(0x2060); }

// Every line break of the laid-out page that the rule forbids: lines break
// only after a comma, at a blank, and where the page itself ends a line
// (<br>); never inside a tooth range ("37-35"). Each is given as the block's
// text with "|" at the break.
QStringList VerboteneUmbrueche(QTextDocument* dokument) {
  dokument->documentLayout()->documentSize();
  QStringList verboten;
  for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* satz = block.layout();
    const QString text = block.text();
    for (int i = 1; satz != nullptr && i < satz->lineCount(); ++i) {
      const int grenze = satz->lineAt(i).textStart();
      int v = grenze - 1, n = grenze;
      while (v >= 0 && Unsichtbar(text[v])) --v;
      while (n < text.size() && Unsichtbar(text[n])) ++n;
      if (v < 0 || n >= text.size()) continue;
      const QChar x = text[v], y = text[n];
      const bool erlaubt = x == QLatin1Char(' ') || y == QLatin1Char(' ') || x == QLatin1Char(',') ||
                           x == QChar::LineSeparator;
      if (!erlaubt) verboten << OhneUmbruchzeichen(text.left(grenze) + QStringLiteral("|") + text.mid(grenze));
    }
  }
  return verboten;
}

// The width a chart list gives its text (the field without any button).
int Textbreite(QComboBox* liste) {
  QStyleOptionComboBox option;
  option.initFrom(liste);
  option.editable = false;
  option.frame = true;
  option.currentText = liste->currentText();
  option.subControls = QStyle::SC_All;
  return liste->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, liste).width();
}

// The offscreen platform's notes at every opened list (it cannot raise a
// window or grab the keyboard) are left out; everything else goes on to the
// test's handler.
QtMessageHandler gWeiter = nullptr;
void OhnePlattformnotizen(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
  if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (gWeiter != nullptr) gWeiter(art, ort, text);
}

// Dark pixels (text) in the rectangle of the picture.
int DunklePunkte(const QImage& bild, const QRect& rechteck) {
  int dunkel = 0;
  const QRect r = rechteck.intersected(bild.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(bild.pixel(x, y)) < 96) ++dunkel;
  return dunkel;
}

// What the viewer shows wider than its viewport beside the vertical scroll
// bar: a horizontal scroll bar, and the page as drawn (the rightmost column
// of pixels that is not white: table borders, row colours, text); empty when
// everything fits.
QString ZuBreit(QTextBrowser* anzeige) {
  QCoreApplication::processEvents();
  QTextDocument* dokument = anzeige->document();
  const int breite = anzeige->viewport()->width();
  QStringList zuBreit;
  if (anzeige->horizontalScrollBar()->maximum() > 0)
    zuBreit << QStringLiteral("waagrechte Bildlaufleiste bis %1").arg(anzeige->horizontalScrollBar()->maximum());
  const QSizeF groesse = dokument->documentLayout()->documentSize();
  QImage bild(qCeil(groesse.width()) + 100, qCeil(groesse.height()), QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter maler(&bild);
    dokument->drawContents(&maler);
  }
  int rechts = -1;
  for (int x = bild.width() - 1; x >= 0 && rechts < 0; --x)
    for (int y = 0; y < bild.height(); ++y)
      if (bild.pixel(x, y) != qRgb(255, 255, 255)) {
        rechts = x;
        break;
      }
  if (rechts >= breite) zuBreit << QStringLiteral("gezeichnet bis %1").arg(rechts);
  if (!zuBreit.isEmpty()) zuBreit << QStringLiteral("Anzeige %1 breit").arg(breite);
  return zuBreit.join(QStringLiteral(", "));
}

}  // namespace

class Anzeigetest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir ordner_;
  std::vector<std::string> anfragen_;

  // The window at 960 x 640, after its first layout; the engine requests of
  // its road are recorded.
  std::unique_ptr<TF_Plavo> Zeigen(const Startdaten& start = {}) {
    anfragen_.clear();
    auto fenster = std::make_unique<TF_Plavo>(start, nullptr);
    fenster->MotorAnfrage = [this](const std::string& anfrage, Tmotor& m, std::string& meldung) {
      anfragen_.push_back(anfrage);
      return MotorRechnen(anfrage, m, meldung);
    };
    fenster->resize(960, 640);
    fenstertest::ZeigenUndLayoutAbwarten(*fenster);
    QCoreApplication::processEvents();
    return fenster;
  }

  static void Tippen(TF_Plavo& fenster, const char* zeile) {
    fenster.E_ein0->setText(QString::fromUtf8(zeile));
    QTest::keyClick(fenster.E_ein0, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  // The page in the viewer has no forbidden break.
  static void OhneVerboteneUmbrueche(TF_Plavo& f, const char* fall) {
    const QStringList verboten = VerboteneUmbrueche(f.H_aus->document());
    QVERIFY2(verboten.isEmpty(), qPrintable(QString::fromUtf8(fall) + QStringLiteral(" (Seite ") +
                                            QString::number(f.Ansicht()) + QStringLiteral("): ") +
                                            verboten.join(QStringLiteral(" / "))));
  }

 private slots:
  void initTestCase() {
    QVERIFY(ordner_.isValid());
    setenv("XDG_DATA_HOME", ordner_.path().toLocal8Bit().constData(), 1);
    setenv("PLAVO_HEUTE", "2025-03-01", 1);
    // A program folder of its own: both libraries and the data-folder
    // marker, so that the jaw pictures are drawn.
    const fs::path host = fs::path(ordner_.path().toStdString()) / "programm";
    fs::create_directories(host);
    fs::create_symlink(PLAVO_RULOMAT, host / "librulomat.so");
    fs::create_symlink(PLAVO_BILDORA, host / "libbildora.so");
    std::ofstream(host / "Plavo3.txt") << "";
    plattform::HostOrdnerUmleiten(host.string());
  }

  void init() { fenstertest::ProgrammzustandZuruecksetzen(ordner_); }

  void cleanupTestCase() { plattform::HostOrdnerUmleiten(""); }

  // Lines of the result, hint and message pages break only between tooth
  // numbers and words, at 960 x 640, for the sample and the cases of long
  // tooth lists.
  void UmbruchNurZwischenZahlenUndWoertern() {
    auto f = Zeigen();
    QCOMPARE(f->width(), 960);
    // The pages without a case: about page, finding codes, all subsidies.
    OhneVerboteneUmbrueche(*f, "Impressum");
    f->KuerzelListeAnzeigen();
    OhneVerboteneUmbrueche(*f, "Befundkuerzel");
    const char* const faelle[] = {"14 kw 36 f 45 ww",
                                  "14 kw 36 f 45 ww 26 ww",
                                  "36,46 f 37,35,45,47 K 36 B 46 BV",
                                  "37-35 f 45-47 f",
                                  "17 13 11 21 22 23 24 26 27 f",
                                  "14-24 f",
                                  "11 k >ernvvl",
                                  "18-28 f 38-48 x"};
    for (const char* fall : faelle) {
      Tippen(*f, fall);
      OhneVerboteneUmbrueche(*f, fall);
      // The other page of the hint button, and back.
      f->K_hinweisClick();
      OhneVerboteneUmbrueche(*f, fall);
      f->K_hinweisClick();
      OhneVerboteneUmbrueche(*f, fall);
    }
    f->K_loeschClick();
    f->ErgebnisAnzeigen();
    QCOMPARE(f->Ansicht(), Seite::Uebersicht);
    OhneVerboteneUmbrueche(*f, "Uebersicht");
  }

  // The therapy fields show the whole code, coloured by the kind of care or
  // not: no drop-down button takes its place.
  void TherapiefeldZeigtDenGanzenCode() {
    auto f = Zeigen();
    Tippen(*f, "14-24 f");
    const int festsitzend = f->A_terOK->findText(QStringLiteral("Festsitzend"));
    QVERIFY(festsitzend > 0);
    f->A_terOKChange(festsitzend);
    QCoreApplication::processEvents();
    QStringList gezeigt;
    for (int p = 1; p <= 32; ++p) {
      QComboBox* feld = f->Therapiefelder[static_cast<std::size_t>(p)];
      const QString code = feld->currentText().trimmed();
      if (code.isEmpty()) continue;
      gezeigt << code;
      const QString farbe = feld->styleSheet();
      for (const char* marke : {"g", "a", ""}) {
        f->ArtFarbeSetzen(p, marke);
        QVERIFY2(Textbreite(feld) >= feld->fontMetrics().horizontalAdvance(code),
                 qPrintable(code + QStringLiteral(" an ") + QString::number(p) + QStringLiteral(" Marke ") +
                            QString::fromLatin1(marke) + QStringLiteral(": ") + QString::number(Textbreite(feld))));
      }
      feld->setStyleSheet(farbe);
    }
    QVERIFY2(gezeigt.contains(QStringLiteral("KM")) && gezeigt.contains(QStringLiteral("BM")),
             qPrintable(gezeigt.join(QLatin1Char(','))));
  }

  // The open list of every chart field shows each of its codes whole (the
  // list is as wide as its widest entry needs) and draws its current code;
  // the closed field shows each code whole.
  void SchemalistenZeigenJedenCodeGanz() {
    auto f = Zeigen();
    Tippen(*f, "14 kw 36 f 45 ww");
    gWeiter = qInstallMessageHandler(OhnePlattformnotizen);
    const auto weiter = qScopeGuard([] { qInstallMessageHandler(gWeiter); });
    QStringList geprueft;
    for (int p = 1; p <= 32; ++p) {
      const auto i = static_cast<std::size_t>(p);
      for (QComboBox* feld : {static_cast<QComboBox*>(f->Therapiefelder[i]), static_cast<QComboBox*>(f->Befundfelder[i])}) {
        const QString wo = feld->objectName();
        // The widest code as the current one.
        int breitester = 0;
        for (int k = 1; k < feld->count(); ++k) {
          if (feld->fontMetrics().horizontalAdvance(feld->itemText(k)) >
              feld->fontMetrics().horizontalAdvance(feld->itemText(breitester)))
            breitester = k;
        }
        // The closed field: every code unshortened.
        const int vorher = feld->currentIndex();
        for (int k = 0; k < feld->count(); ++k) {
          feld->setCurrentIndex(k);
          const QString code = feld->currentText();
          QCOMPARE(feld->fontMetrics().elidedText(code, Qt::ElideRight, Textbreite(feld)), code);
        }
        feld->setCurrentIndex(breitester);
        feld->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView* liste = feld->view();
        QVERIFY2(liste->isVisible(), qPrintable(wo));
        const int platz = liste->viewport()->width();
        for (int k = 0; k < feld->count(); ++k) {
          const QModelIndex index = feld->model()->index(k, 0);
          QVERIFY2(liste->sizeHintForIndex(index).width() <= platz,
                   qPrintable(QStringLiteral("%1: \"%2\" braucht %3, Liste %4")
                                  .arg(wo, feld->itemText(k))
                                  .arg(liste->sizeHintForIndex(index).width())
                                  .arg(platz)));
        }
        // The current code is drawn (not white on white).
        const QImage bild = liste->viewport()->grab().toImage();
        const QRect aktuell = liste->visualRect(feld->model()->index(breitester, 0));
        QVERIFY2(DunklePunkte(bild, aktuell) > 0, qPrintable(wo + QStringLiteral(": ") + feld->itemText(breitester)));
        feld->hidePopup();
        feld->setCurrentIndex(vorher);
        geprueft << feld->itemText(breitester);
      }
    }
    QVERIFY2(geprueft.contains(QStringLiteral("KMH")), qPrintable(geprueft.join(QLatin1Char(','))));
  }

  // The tables of the result, hint and message pages fit the viewer beside
  // its vertical scroll bar: no horizontal scroll bar, for the README's sample
  // and for long cases.
  void TabellenPassenInDieAnzeige() {
    auto f = Zeigen();
    const char* const faelle[] = {"36 f 45 ww",
                                  "14 kw 36 f 45 ww",
                                  "36,46 f 37,35,45,47 K 36 B 46 BV 16,26 f 17,15,25,27 K 16,26 B 12-22 ww",
                                  "18-11 kw 21-28 ww 38-31 f 41-48 x",
                                  "18-28 f 38-48 x",
                                  "13,23 tw 18-14,12-22,24-28 e",
                                  "11 k >ernvvl",
                                  "17 f 16 ww 15 f 14 ww 13 kw 23 kw 24 ww 25 f 26 ww 27 f 37 f 36 ww 35 f 34 ww "
                                  "44 ww 45 f 46 ww 47 f 11 kw 21 kw"};
    bool meldung = false, lang = false;
    QStringList fehler;
    for (const char* fall : faelle) {
      Tippen(*f, fall);
      for (int seite = 0; seite < 2; ++seite) {
        meldung = meldung || f->Ansicht() == Seite::Meldung;
        lang = lang || f->H_aus->verticalScrollBar()->maximum() > 0;
        const QString zuBreit = ZuBreit(f->H_aus);
        if (!zuBreit.isEmpty())
          fehler << QString::fromUtf8(fall) + QStringLiteral(" (Seite ") + QString::number(f->Ansicht()) +
                        QStringLiteral("): ") + zuBreit;
        // The other page of the hint button.
        if (f->K_hinweis->isEnabled()) f->K_hinweisClick();
      }
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    QVERIFY(meldung);
    QVERIFY(lang);
  }

  // The sample hand-over file with its patient: the patient line overlaps
  // the result viewer by Feinabstand at most, also with a result taller than
  // the viewer scrolled to its end, and its text fits its height.
  void PatientenzeileUeberDerAusgabe() {
    Startdaten start;
    start.UebergabePfad = kBeispiel;
    start.UebergabeText = DateiLesen(kBeispiel);
    auto f = Zeigen(start);
    QVERIFY(!f->_Patient->text().isEmpty());
    const auto pruefen = [&f](const char* wann) {
      const int a = f->Masse().Feinabstand;
      const int unten = f->_Patient->geometry().bottom() + 1;
      const int oben = f->H_aus->viewport()->mapTo(f.get(), QPoint(0, 0)).y();
      QVERIFY2(unten - f->H_aus->y() <= a,
               qPrintable(QStringLiteral("%1: Patient bis %2, Ausgabe ab %3").arg(wann).arg(unten).arg(f->H_aus->y())));
      QVERIFY2(oben + a >= unten, qPrintable(QStringLiteral("%1: Text ab %2").arg(wann).arg(oben)));
      QVERIFY(f->_Patient->fontMetrics().height() <= f->_Patient->height());
    };
    pruefen("Beispiel");
    Tippen(*f, "36,46 f 37,35,45,47 K 36 B 46 BV 16,26 f 17,15,25,27 K 16,26 B 12-22 ww KV");
    if (f->Ansicht() == Seite::Hinweise) f->K_hinweisClick();
    QCOMPARE(f->Ansicht(), Seite::Ergebnis);
    f->H_aus->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    QVERIFY2(f->H_aus->verticalScrollBar()->maximum() > 0,
             qPrintable(QStringLiteral("%1 %2").arg(f->H_aus->document()->size().height()).arg(f->H_aus->viewport()->height())));
    pruefen("lang");
    f->H_aus->verticalScrollBar()->setValue(f->H_aus->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    pruefen("gerollt");
    f->ImpressumAnzeigen();
    pruefen("Impressum");
  }

  // A message after a case: the chart shows the new line only (findings,
  // therapy, no standard care of the old result, no alternatives) and the
  // picture that line's therapy view; the next calculation sends nothing
  // of the old case.
  void MeldungLaesstKeinenAltenFall() {
    auto f = Zeigen();
    Tippen(*f, "14-24 f");
    QVERIFY(!f->Ergebnisfelder[5]->text().trimmed().isEmpty());
    QVERIFY(f->A_terOK->isVisible());
    QCOMPARE(f->Therapiefelder[5]->currentText(), QStringLiteral("E"));
    // Only repairs: the engine's message ends the calculation.
    Tippen(*f, "11 k >ernvvl");
    QCOMPARE(f->Ansicht(), Seite::Meldung);
    for (int p = 1; p <= 32; ++p) {
      const auto i = static_cast<std::size_t>(p);
      QCOMPARE(f->Befundfelder[i]->currentText().trimmed(), p == 8 ? QStringLiteral("k") : QString());
      QCOMPARE(f->Therapiefelder[i]->currentText().trimmed(), QString());
      QCOMPARE(f->Ergebnisfelder[i]->text().trimmed(), QString());
    }
    QVERIFY(!f->A_terOK->isVisible());
    QVERIFY(!f->T_VartOK->isVisible());
    // The picture is the therapy view of the new line.
    QCOMPARE(f->BildAnsicht(), 3);
    const QImage nachMeldung = f->Grafik_Plavo->pixmap().toImage();
    f->_okZClick();
    QVERIFY(nachMeldung == f->Grafik_Plavo->pixmap().toImage());
    // The user adds a finding at 14 and calculates: the first request names
    // findings only (no therapy of the old case came along).
    anfragen_.clear();
    QComboBox* liste = f->Befundfelder[5];
    const int index = liste->findText(QStringLiteral("f"));
    QVERIFY(index >= 0);
    liste->setCurrentIndex(index);
    emit liste->activated(index);
    QCOMPARE(f->Therapiefelder[5]->currentText().trimmed(), QString());
    f->K_rechnenClick();
    QVERIFY(!anfragen_.empty());
    const QString erste = QString::fromStdString(anfragen_.front());
    for (const QString& wort : erste.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      QVERIFY2(wort == QStringLiteral("@kzv") || wort == wort.toLower(), qPrintable(erste));
  }
};

QTEST_MAIN(Anzeigetest)
#include "anzeige_test.moc"
