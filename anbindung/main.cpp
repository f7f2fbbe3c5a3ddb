// The program block of `anbindung`: keeps one instance per user, hands an
// argument file over, then runs the window.
//
//   anbindung [FILE]
//
// Exit code 0 when the window was closed or the running instance was asked
// to show itself; 1 when the main program is not installed or the instance
// socket cannot be set up.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "anbindung/anbindungsfenster.h"
#include "anbindung/einzelinstanz.h"
#include "anbindung/uebergabeordner.h"
#include "app/qtuebersetzung.h"
#include "app/uebergabe.h"

namespace {

// The file named by the first argument, as an absolute path in the file
// system's bytes; empty when there is no argument or it names no file.
std::string ErsterParameter(const QStringList& argumente) {
  if (argumente.size() < 2 || argumente[1].isEmpty()) return {};
  const QByteArray pfad = QFile::encodeName(QFileInfo(argumente[1]).absoluteFilePath());
  const std::string datei(pfad.constData(), static_cast<std::size_t>(pfad.size()));
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) return {};
  return datei;
}

// The file of this start (the running instance) becomes the result file, so
// that it is taken over on the first poll. The copy replaces the result file
// in one step, so a poll never reads it half-written. True when the file was
// copied there.
bool ErstenParameterUebergeben(const std::string& datei) {
  if (datei.empty()) return false;
  std::string text;
  const std::string aus = AusDatei();
  if (!aus.empty() && UebergabeDateiLesen(datei, text) && DateiAtomarSchreiben(aus, text)) return true;
  QMessageBox::warning(nullptr, QStringLiteral("Dateifehler"),
                       QStringLiteral("Datei nicht übergeben:\n") + QFile::decodeName(datei.c_str()) +
                           QStringLiteral(" - Rechteproblem?"));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Anbindung-Plavo"));
    QtDeutschEinrichten(app);

    const std::string datei = ErsterParameter(QApplication::arguments());

    // A running instance is handed the file, decides what becomes of it
    // (while a hand-over runs, it must not be taken for that hand-over's
    // result) and shows its window; this start writes nothing and ends.
    Einzelinstanz instanz;
    switch (instanz.Anmelden(datei)) {
      case Einzelinstanz::Stand::weitere:
        return 0;
      case Einzelinstanz::Stand::unbekannt:
        QMessageBox::warning(nullptr, QStringLiteral("Anbindung-Plavo"), instanz.Fehler());
        return 1;
      case Einzelinstanz::Stand::erste:
        break;
    }

    // The file just handed over is this start's to take over; any other
    // result lying there is set aside.
    const bool uebergeben = ErstenParameterUebergeben(datei);
    TForm1 form(StandardDialoge(), nullptr, uebergeben);
    if (!form.Installiert()) return 1;
    instanz.AnfrageSetzen([&form](const std::string& spaeter) { form.WeitererStart(spaeter); });
    form.show();
    return QApplication::exec();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "anbindung: %s\n", e.what());
    return 1;
  }
}
