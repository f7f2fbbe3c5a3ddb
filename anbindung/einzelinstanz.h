// One running instance per user: the running instance listens on a local
// socket; a later start finds it there, hands it the file it was started
// with (if any), asks it to show its window and ends. A later start writes
// nothing itself: what becomes of its file is the running instance's
// decision.
//
// The socket lies in $XDG_RUNTIME_DIR ("ANBINDUNG-PLAVO"), else in the
// temporary folder with the user id in its name ("ANBINDUNG-PLAVO-<uid>"),
// open to the user only. A socket left behind by an instance that ended
// without removing it is removed when the next instance takes over. A lock
// file beside the socket makes the test and the take-over one step, so two
// instances started at once cannot both become the running one.
//
// A connection carries one request: the file's path in the file system's
// bytes (empty: none), ended by a NUL byte. The running instance reads it,
// closes the connection and calls its handler with the path; a connection
// that closes or stays silent before the NUL is a request without a file (a
// path cut short is never handed on). Main thread only; the handler runs from
// the event loop.
#pragma once

#include <QLocalServer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

// The socket's path for this user.
QString InstanzName();

class Einzelinstanz {
 public:
  explicit Einzelinstanz(QString name = InstanzName());
  ~Einzelinstanz();
  Einzelinstanz(const Einzelinstanz&) = delete;
  Einzelinstanz& operator=(const Einzelinstanz&) = delete;

  enum class Stand {
    erste,      // this process is now the running instance
    weitere,    // another instance runs; it was handed `datei` and asked to show its window
    unbekannt,  // neither: the socket could not be set up (`Fehler` says why)
  };

  // Looks for a running instance and hands it `datei` (an absolute path in
  // the file system's bytes, or empty), or becomes the running instance.
  Stand Anmelden(const std::string& datei = {});

  // What the running instance does on a request, with the file a later
  // start handed in (empty: none). Set before the event loop.
  void AnfrageSetzen(std::function<void(const std::string& datei)> anfrage) { anfrage_ = std::move(anfrage); }

  QString Fehler() const { return fehler_; }

 private:
  bool Wecken(const std::string& datei);
  void Verbindung();

  QString name_;
  QString fehler_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void(const std::string&)> anfrage_;
};
