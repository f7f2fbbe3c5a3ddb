// The program block of `anbindung`: keeps one instance per user, hands an
// argument file over, then runs the window.
//
//   anbindung [FILE]
//
// FILE is taken exactly as given: blanks and tabs at its ends are parts of
// its name (a relative FILE is taken in the working folder).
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
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "anbindung/anbindungsfenster.h"
#include "anbindung/einzelinstanz.h"
#include "app/qtuebersetzung.h"

namespace {

// The first argument exactly as given (argv after Qt took its own options
// out): its bytes, blanks and tabs included, since "u.ini " beside "u.ini"
// is another file. Empty when there is none.
std::string Argument(int argc, char** argv) {
  if (argc < 2 || argv[1] == nullptr) return {};
  return argv[1];
}

// The argument as an absolute path: a relative one is put after the working
// folder, nothing else is changed (no "." or ".." taken out, which could
// name another file behind a link).
std::string AbsoluterPfad(const std::string& argument) {
  if (argument.empty() || argument.front() == '/') return argument;
  std::error_code fehler;
  const std::string ordner = std::filesystem::current_path(fehler).string();
  if (fehler || ordner.empty()) return argument;
  return ordner.back() == '/' ? ordner + argument : ordner + "/" + argument;
}

// The file named by the argument, as an absolute path in the file system's
// bytes; empty when there is no argument or it names no regular file.
std::string ErsterParameter(const std::string& argument) {
  if (argument.empty()) return {};
  const std::string datei = AbsoluterPfad(argument);
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) return {};
  return datei;
}

// The message for an argument that is given but names no file, the path as
// given between „ and “ (so that blanks at its ends show); else empty.
QString KeineDatei(const std::string& argument, const std::string& datei) {
  if (!datei.empty() || argument.empty()) return {};
  QString name = QFile::decodeName(QByteArray::fromStdString(argument));
  for (QChar& c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar(QChar::ReplacementCharacter);
  std::error_code fehler;
  const bool da = std::filesystem::exists(std::filesystem::status(AbsoluterPfad(argument), fehler));
  return QStringLiteral("Datei nicht übergeben:\n„") + name +
         (da ? QStringLiteral("“ ist keine Datei.") : QStringLiteral("“ ist nicht vorhanden."));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Anbindung-Plavo"));
    QtDeutschEinrichten(app);

    const std::string argument = Argument(argc, argv);
    const std::string datei = ErsterParameter(argument);

    // A running instance is handed the file and decides what becomes of it
    // (while a hand-over runs, it must not be taken for that hand-over's
    // result); this start writes nothing and ends with its answer.
    Einzelinstanz instanz;
    switch (instanz.Anmelden(datei)) {
      case Einzelinstanz::Stand::weitere:
        // An argument that names no file was not handed over.
        if (const QString keine = KeineDatei(argument, datei); !keine.isEmpty()) {
          MeldungZeigen(nullptr, QStringLiteral("Anbindung-Plavo"), keine);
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
