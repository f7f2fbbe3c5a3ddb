/*
 * Installs a proxy of the platform style that sets the hint delay to 540 ms, sets up German Qt
 * texts, and wraps event dispatch so that an exception from a handler is shown in a critical
 * message box instead of leaving the event loop.
 */
#include "app/fenster/anwendung.h"

#include "app/qtuebersetzung.h"

#include <QMessageBox>
#include <QProxyStyle>

#include <exception>

namespace {

// The platform's style, with hints that appear 540 ms after the mouse came
// to rest.
class TPlavoStil : public QProxyStyle {
 public:
  int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* rueckgabe) const override {
    if (hinweis == QStyle::SH_ToolTip_WakeUpDelay) return 540;
    return QProxyStyle::styleHint(hinweis, option, widget, rueckgabe);
  }
};

}  // namespace

TPlavoAnwendung::TPlavoAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
  // QApplication takes ownership of the style object.
  setStyle(new TPlavoStil);
  QtDeutschEinrichten(*this);
}

bool TPlavoAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& fehler) {
    FehlerZeigen(QString::fromLocal8Bit(fehler.what()));
  } catch (...) {
    FehlerZeigen(QStringLiteral("Unbekannter Fehler"));
  }
  // Reached only after a caught exception: the event counts as not handled.
  return false;
}

void FehlerZeigen(const QString& text) {
  QMessageBox::critical(nullptr, QApplication::applicationName(), text);
}
