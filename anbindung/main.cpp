// The program block of `anbindung`: keeps one instance per user, hands an
// argument file over, then runs the window.
//
//   anbindung [FILE]
//
// FILE is taken exactly as given: blanks and tabs at its ends are parts of
// its name (a relative FILE is taken in the working folder).
//
// Every start first reads FILE as the main program takes its argument
// (UebergabeDateiAnnehmen): a FILE the main program refuses (not there, no
// file, not readable, empty, holding a NUL, without a section) is refused
// with the same cause and the start ends. A first start then sets a result
// lying in the result file aside, writes FILE's bytes there and takes them
// over and shows them, before it answers any later start. A later start
// hands FILE's bytes (with its path, to name it by) to the running
// instance and waits for its answer, which comes after the running
// instance's take-over of it, also while a message box is open there.
// Exit code 0 when FILE was taken over and shown (by this window, which
// then ran until it was closed, or by the running instance), or, without
// FILE, when the window was closed or the running instance asked to show
// itself; 1, after a message naming FILE and the cause, when FILE was not
// taken over and shown (refused, could not be written or taken over, a
// hand-over runs) or the running instance did not answer; 1 also when the
// main program is not installed, or when the instance socket cannot be set
// up or belongs to another user.
//
// Before anything else, the old bytes of every file of the hand-over folder
// and of FILE whose write was killed midway are put back, and the user is
// told (FILE, when they cannot be put back, is not handed over: exit 1).

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "anbindung/anbindungsfenster.h"
#include "anbindung/einzelinstanz.h"
#include "anbindung/uebergabeordner.h"
#include "app/qtuebersetzung.h"
#include "app/schreiben/schreiben.h"
#include "app/uebergabedatei.h"

namespace {

// The first argument exactly as given (argv after Qt took its own options
// out): its bytes, blanks and tabs included, since "u.ini " beside "u.ini"
// is another file. Empty when there is none.
std::string Argument(int argc, char** argv) {
  if (argc < 2 || argv[1] == nullptr) return {};
  return argv[1];
}

// The argument as an absolute path in the file system's bytes (empty when
// there is none), by which the file is read and named. A
// relative one is put after the working folder, nothing else is changed (no
// "." or ".." taken out, which could name another file behind a link).
std::string AbsoluterPfad(const std::string& argument) {
  if (argument.empty() || argument.front() == '/') return argument;
  std::error_code fehler;
  const std::string ordner = std::filesystem::current_path(fehler).string();
  if (fehler || ordner.empty()) return argument;
  return ordner.back() == '/' ? ordner + argument : ordner + "/" + argument;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit makes a write fail instead of killing the program
  // midway.
  SchreibsignaleEinrichten();
  try {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Anbindung-Plavo"));
    QtDeutschEinrichten(app);

    // The file is read below, once, as the main program would read it: what
    // it refuses is refused, and a running instance is handed these bytes,
    // never a path that could name another file there.
    Startdatei datei{AbsoluterPfad(Argument(argc, argv)), {}};

    // Writes killed midway (of the main program's hand-back, of this
    // program's copies) are undone first; the user is told.
    bool unvollstaendig = false;
    std::vector<Wiederherstellung> wiederhergestellt = UnterbrochenesSchreibenImOrdnerBeheben(UebergabeOrdner());
    if (!datei.pfad.empty())
      for (Wiederherstellung& w : UnterbrochenesSchreibenBeheben(datei.pfad)) {
        unvollstaendig = unvollstaendig || !w.gelungen;
        // What lies beside a file of the folder and stays was named already.
        if (std::none_of(wiederhergestellt.begin(), wiederhergestellt.end(),
                         [&](const Wiederherstellung& da) { return da.text == w.text; }))
          wiederhergestellt.push_back(std::move(w));
      }
    for (const Wiederherstellung& w : wiederhergestellt)
      MeldungZeigen(nullptr, QStringLiteral("Anbindung-Plavo"), QString::fromStdString(w.text));
    if (unvollstaendig) return 1;

    if (std::string ursache; !datei.pfad.empty() && !UebergabeDateiAnnehmen(datei.pfad, datei.text, ursache)) {
      MeldungZeigen(nullptr, QStringLiteral("Dateifehler"),
                    NichtUebergeben(datei.pfad) + QLatin1Char(' ') + QString::fromUtf8(ursache));
      return 1;
    }

    // A running instance is handed the file and decides what becomes of it
    // (while a hand-over runs, it must not be taken for that hand-over's
    // result); this start writes nothing and ends with its answer.
    Einzelinstanz instanz;
    switch (instanz.Anmelden(datei)) {
      case Einzelinstanz::Stand::weitere:
        return 0;
      case Einzelinstanz::Stand::abgelehnt:
      case Einzelinstanz::Stand::unbekannt:
        MeldungZeigen(nullptr, QStringLiteral("Anbindung-Plavo"), instanz.Fehler());
        return 1;
      case Einzelinstanz::Stand::erste:
        break;
    }

    // The file of this start becomes the result file, after a result lying
    // there was set aside, and is taken over and shown; one that is not (the
    // window named it and why) ends this start. Later starts' requests wait
    // until the window is made (its start-up messages closed).
    TForm1 form(StandardDialoge(), nullptr, datei);
    if (!form.Installiert() || !form.StartdateiUebernommen()) return 1;
    instanz.AnfrageSetzen([&form](const Startdatei& spaeter) { return form.WeitererStart(spaeter); });
    form.show();
    return QApplication::exec();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "anbindung: %s\n", e.what());
    return 1;
  }
}
