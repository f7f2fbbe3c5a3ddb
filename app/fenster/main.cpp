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
#include "app/fenster/anwendung.h"
#include "app/fenster/bildschirmfoto.h"
#include "app/fenster/hauptfenster.h"
#include "app/fenster/schild.h"

#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

bool FotoUndEnde() {
  const QByteArray wert = qgetenv("PLAVO_FOTO_UND_ENDE");
  return !wert.isEmpty() && wert != "0";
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

}  // namespace

int main(int argc, char** argv) {
  TPlavoAnwendung anwendung(argc, argv);
  anwendung.setApplicationName(QStringLiteral("Orvan-Plavo 3.1"));
  // The splash window shows while the hand-over file is read.
  TF_Schild* schild = SchildZeigen();
  const Startdaten start = StartdatenLesen(argc, argv);
  TF_Plavo F_Plavo(start, schild);
  F_Plavo.show();
  if (FotoUndEnde()) FotoNachAnordnung(F_Plavo);
  return anwendung.exec();
}
