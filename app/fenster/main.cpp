// plavo3: the planning aid's window program. The first argument may name a
// hand-over file from the practice software.
//
// With the environment variable PLAVO_FOTO_UND_ENDE set (and not "0") the
// program takes one screenshot once the first layout has built the chart,
// writes the file's path and the window's outer size ("PFAD BREITExHOEHE") as
// one line to the standard output and ends as a close of its window does (the
// window position is stored): exit code 0 when the file was saved, 1 when
// not. The viewer stays closed then. Used by the tests and for
// looking at the window on a machine without a person at it.
//
// With the environment variable PLAVO_RUECKGABE_UND_ENDE set (and not "0")
// the program, once the first layout has taken the hand-over file and its
// calculation has run, writes what it shows of the case to the standard
// output, one line each: "Patient: " with the patient line and "Seite: "
// with the text of the result viewer (line breaks as blanks). Then it
// presses the hand-back when that is offered and ends: exit code 0 when the
// hand-back closed the window, 1 when none was offered ("Rueckgabe: keine")
// or it failed (the text of its message box follows as "Meldung: ", and the
// box is closed); "Rueckgabe: geschrieben" before a hand-back's end. Used by
// the tests of the program as a whole.
//
// Before the file is read, the old bytes of a hand-back of it that was
// killed midway are put back, and then those of the result file its
// [Programm] "Aufruf" names, and a message box says so (on a platform
// without a screen, "offscreen", the text goes to the standard error
// output as "plavo3: TEXT").
#include "app/fenster/anwendung.h"
#include "app/fenster/bildschirmfoto.h"
#include "app/fenster/hauptfenster.h"
#include "app/fenster/htmlanzeige.h"
#include "app/fenster/schild.h"
#include "app/schreiben/schreiben.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QGuiApplication>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

bool Gesetzt(const char* variable) {
  const QByteArray wert = qgetenv(variable);
  return !wert.isEmpty() && wert != "0";
}

bool FotoUndEnde() { return Gesetzt("PLAVO_FOTO_UND_ENDE"); }

bool RueckgabeUndEnde() { return Gesetzt("PLAVO_RUECKGABE_UND_ENDE"); }

// The first layout has built the chart (and taken the hand-over file), the
// splash window is gone.
bool Angeordnet(const TF_Plavo& fenster) {
  if (!fenster.SchemaGebaut() || !fenster.isVisible()) return false;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != &fenster && w->isVisible() && w->isWindow() && w->windowType() != Qt::ToolTip) return false;
  return true;
}

void Ausgeben(const char* was, QString text) {
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char(' '));
  text.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
  std::printf("%s: %s\n", was, text.toUtf8().constData());
  std::fflush(stdout);
}

// Waits for the first layout and the calculation it starts, writes the
// patient line and the page shown, and presses the hand-back.
void RueckgabeNachAnordnung(TF_Plavo& fenster) {
  auto* uhr = new QTimer(&fenster);
  uhr->setInterval(50);
  QObject::connect(uhr, &QTimer::timeout, &fenster, [&fenster, uhr] {
    if (!Angeordnet(fenster)) return;
    uhr->stop();
    // Some time for what the layout tick left queued.
    QTimer::singleShot(300, &fenster, [&fenster] {
      Ausgeben("Patient", fenster._Patient->text());
      Ausgeben("Seite", OhneUmbruchzeichen(fenster.H_aus->toPlainText()));
      if (!fenster.K_fertig->isVisible() || !fenster.K_fertig->isEnabled()) {
        Ausgeben("Rueckgabe", QStringLiteral("keine"));
        QCoreApplication::exit(1);
        return;
      }
      // A message box of the hand-back is written out and closed.
      bool gemeldet = false;
      auto* wache = new QTimer(&fenster);
      wache->setInterval(50);
      QObject::connect(wache, &QTimer::timeout, &fenster, [wache, &gemeldet] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        wache->stop();
        gemeldet = true;
        Ausgeben("Meldung", box->text());
        box->reject();
      });
      wache->start();
      fenster.K_fertig->click();
      wache->stop();
      wache->deleteLater();
      if (gemeldet || fenster.isVisible()) {
        if (!gemeldet) Ausgeben("Rueckgabe", QStringLiteral("nicht geschrieben"));
        QCoreApplication::exit(1);
        return;
      }
      Ausgeben("Rueckgabe", QStringLiteral("geschrieben"));
    });
  });
  uhr->start();
}

// Waits for the first layout, lets the window paint, takes the screenshot and
// ends the program.
void FotoNachAnordnung(TF_Plavo& fenster) {
  qputenv("PLAVO_KEIN_BETRACHTER", "1");
  auto* uhr = new QTimer(&fenster);
  uhr->setInterval(50);
  QObject::connect(uhr, &QTimer::timeout, &fenster, [&fenster, uhr] {
    // The chart built, the window shown by the window system, the splash
    // window gone.
    if (!fenster.SchemaGebaut() || !fenster.isVisible()) return;
    if (fenster.windowHandle() == nullptr || !fenster.windowHandle()->isExposed()) return;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
      if (w != &fenster && w->isVisible() && w->isWindow() && w->windowType() != Qt::ToolTip) return;
    }
    uhr->stop();
    fenster.repaint();
    // Some time for the window system to show the painted window.
    QTimer::singleShot(500, &fenster, [&fenster] {
      fenster.repaint();
      QCoreApplication::processEvents();
      const bool gespeichert = Bildschirmfoto(&fenster);
      const QRect r = fenster.frameGeometry();
      std::printf("%s %dx%d\n", FotoDatei().toLocal8Bit().constData(), r.width(), r.height());
      std::fflush(stdout);
      fenster.close();
      QCoreApplication::exit(gespeichert ? 0 : 1);
    });
  });
  uhr->start();
}

// What the start put back of an interrupted hand-back, told to the user.
void WiederhergestelltMelden(const std::vector<std::string>& texte) {
  for (const std::string& text : texte) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
      std::fprintf(stderr, "plavo3: %s\n", text.c_str());
      std::fflush(stderr);
    } else {
      QMessageBox::information(nullptr, QApplication::applicationName(), QString::fromStdString(text));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit makes a write fail instead of killing the program
  // midway.
  SchreibsignaleEinrichten();
  TPlavoAnwendung anwendung(argc, argv);
  anwendung.setApplicationName(QStringLiteral("Orvan-Plavo 3.1"));
  // The splash window shows while the hand-over file is read.
  TF_Schild* schild = SchildZeigen();
  const Startdaten start = StartdatenLesen(argc, argv);
  WiederhergestelltMelden(start.Wiederhergestellt);
  TF_Plavo F_Plavo(start, schild);
  F_Plavo.show();
  if (FotoUndEnde()) FotoNachAnordnung(F_Plavo);
  else if (RueckgabeUndEnde()) RueckgabeNachAnordnung(F_Plavo);
  return anwendung.exec();
}
