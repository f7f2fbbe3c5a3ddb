// The program block of `anbindung`: keeps one instance per user, hands an
// argument file over, then runs the window.
//
//   anbindung [FILE]
//
// A first start sets a result lying in the result file aside and copies
// FILE there, to be taken over. A later start hands FILE to the running
// instance and waits for its answer. Exit code 0 when the window was closed,
// or when the running instance took the file (or, without one, was asked to
// show itself); 1, after a message, when it did not take the file or did not
// answer, when a later start's FILE names no file, when the main program is
// not installed, or when the instance socket cannot be set up or belongs to
// another user.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "anbindung/anbindungsfenster.h"
#include "anbindung/einzelinstanz.h"
#include "app/qtuebersetzung.h"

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

// The first argument when it is given but names no file; else empty.
QString KeineDatei(const QStringList& argumente, const std::string& datei) {
  if (!datei.empty() || argumente.size() < 2 || argumente[1].isEmpty()) return {};
  return argumente[1];
}

}  // namespace

int main(int argc, char** argv) {
  try {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Anbindung-Plavo"));
    QtDeutschEinrichten(app);

    const std::string datei = ErsterParameter(QApplication::arguments());

    // A running instance is handed the file and decides what becomes of it
    // (while a hand-over runs, it must not be taken for that hand-over's
    // result); this start writes nothing and ends with its answer.
    Einzelinstanz instanz;
    switch (instanz.Anmelden(datei)) {
      case Einzelinstanz::Stand::weitere:
        // An argument that names no file was not handed over.
        if (const QString keine = KeineDatei(QApplication::arguments(), datei); !keine.isEmpty()) {
          MeldungZeigen(nullptr, QStringLiteral("Anbindung-Plavo"),
                        QStringLiteral("Datei nicht übergeben:\n") + keine + QStringLiteral("\nist keine Datei."));
          return 1;
        }
        return 0;
      case Einzelinstanz::Stand::abgelehnt:
      case Einzelinstanz::Stand::unbekannt:
        MeldungZeigen(nullptr, QStringLiteral("Anbindung-Plavo"), instanz.Fehler());
        return 1;
      case Einzelinstanz::Stand::erste:
        break;
    }

    // The file of this start becomes the result file, after a result lying
    // there was set aside. Later starts' requests wait until the window is
    // made (its start-up messages closed).
    TForm1 form(StandardDialoge(), nullptr, datei);
    if (!form.Installiert()) return 1;
    instanz.AnfrageSetzen([&form](const std::string& spaeter) { return form.WeitererStart(spaeter); });
    form.show();
    return QApplication::exec();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "anbindung: %s\n", e.what());
    return 1;
  }
}
