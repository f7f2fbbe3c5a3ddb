// One running instance per user: the running instance listens on a local
// socket; a later start finds it there, hands it the file it was started
// with (if any) and waits for its answer: whether the running instance took
// the file. A later start writes nothing itself: what becomes of its file is
// the running instance's decision. It hands over the file's bytes as it read
// them, with the path to name it by, never the path alone: a path may name
// another file in the running instance ("/proc/self/environ", a folder
// mounted for one process only) or have changed meanwhile.
//
// The socket ("ANBINDUNG-PLAVO") and its lock file lie in a folder that only
// this user may enter, so that no other user can listen in its place (and
// receive the patient's file) or block it: $XDG_RUNTIME_DIR when that is
// such a folder, else the folder "anbindung-<uid>" in the temporary folder,
// created with mode 0700. Such a folder is the user's own, a folder and not
// a link, and grants nothing to group or others (PrivatOrdnerPruefen); a
// folder that is not is never used nor changed. Besides, each side of a
// connection checks that the other runs as this user (the socket's peer
// credentials) before it sends or takes anything.
//
// A socket left behind by an instance that ended without removing it is
// removed when the next instance takes over. The lock file makes the test
// and the take-over one step, so two instances started at once cannot both
// become the running one.
//
// A connection carries one request: the file's path in the file system's
// bytes (empty: none), ended by a NUL byte; with a path, the number of the
// file's bytes in decimal digits, a NUL byte, and the bytes. The answer is
// "1" (taken) or "0" (not taken), a message in UTF-8 and a NUL byte.
// Requests are kept until the running instance is ready for them
// (AnfrageSetzen) and handled one at a time, in the order they came. A
// request with a file whose sender has gone meanwhile is dropped unhandled:
// the sender has reported it as not taken. A connection that closes or stays
// silent (five seconds without a byte) before its path's NUL is a request
// without a file; one that does so after the path, before the file's last
// byte, is a file cut short: it is never handed on, and a sender still
// there is answered that it was not taken. Main thread only, except that a
// later start may register from any thread that has no running instance of
// its own.
#pragma once

#include <QLocalServer>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QLocalSocket;

// Why `ordner` cannot hold the instance socket; empty when it can: a folder
// (not a link to one) owned by this process's user whose mode grants no
// rights to group or others. Never changes the folder.
QString PrivatOrdnerPruefen(const QString& ordner);

// Where this user's instance socket lies: `name` is its path, empty when no
// folder serves; then `fehler` names each folder tried and why it does not
// serve. Tries $XDG_RUNTIME_DIR (an absolute path that PrivatOrdnerPruefen
// passes), then "anbindung-<uid>" in the temporary folder (QDir::tempPath(),
// which follows $TMPDIR), which is created with mode 0700 when missing. A
// folder whose socket path is longer than a local socket of Qt takes (106
// bytes) does not serve.
struct Instanzort {
  QString name;
  QString fehler;
};
Instanzort InstanzOrtSuchen();

// The socket's path for this user: InstanzOrtSuchen().name.
QString InstanzName();

// The file a start was given, as that start read it.
struct Startdatei {
  std::string pfad;  // as an absolute path in the file system's bytes; empty: none
  std::string text;  // its bytes
};

// What the running instance answers a later start.
struct Annahme {
  bool angenommen = true;  // the file was taken (or there was none)
  QString meldung;         // why not; empty when taken
};

class Einzelinstanz {
 public:
  // The instance socket where InstanzOrtSuchen puts it.
  Einzelinstanz();
  ~Einzelinstanz();
  Einzelinstanz(const Einzelinstanz&) = delete;
  Einzelinstanz& operator=(const Einzelinstanz&) = delete;

  enum class Stand {
    erste,       // this process is now the running instance
    weitere,     // another instance runs; it took `datei` (or there was none) and shows its window
    abgelehnt,   // another instance runs, but did not take `datei`; `Fehler` says why
    unbekannt,   // neither: the socket could not be set up, or its owner is another user (`Fehler` says why)
  };

  // Looks for a running instance and hands it `datei` (its path and bytes;
  // an empty path: none), or becomes the running instance. A later start
  // waits for the running instance's answer (a few minutes at most; without
  // one, `abgelehnt`); meanwhile it holds no lock.
  Stand Anmelden(const Startdatei& datei = {});

  // What the running instance does on a request, with the file a later
  // start handed in (an empty path: none); its answer goes back to that
  // start. Requests that came before are handled from the event loop once
  // it is set: set it when the window is ready for them.
  void AnfrageSetzen(std::function<Annahme(const Startdatei& datei)> anfrage);

  QString Fehler() const { return fehler_; }

  // How many complete requests wait for AnfrageSetzen.
  std::size_t WartendeAnfragen() const { return anfrage_ ? 0 : warteschlange_.size(); }

 private:
  struct Anfrage {
    QPointer<QLocalSocket> socket;
    Startdatei datei;
    bool mitDatei = false;
    bool abgebrochen = false;  // the file's bytes were cut short
  };

  Stand Wecken(QLocalSocket& socket, const Startdatei& datei);
  void Verbindung();
  void Zustellen();

  QString name_;
  QString fehler_;
  std::unique_ptr<QLocalServer> server_;
  std::function<Annahme(const Startdatei&)> anfrage_;
  std::deque<Anfrage> warteschlange_;
  bool beschaeftigt_ = false;
};
