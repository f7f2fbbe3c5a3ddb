#include "anbindung/einzelinstanz.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

namespace {

constexpr int kWartezeitMs = 1000;
// How long the running instance waits for a request to be complete.
constexpr int kAnfrageMs = 5000;

}  // namespace

QString InstanzName() {
  const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!laufzeit.isEmpty() && QDir::isAbsolutePath(laufzeit) && QFileInfo(laufzeit).isDir())
    return QDir(laufzeit).filePath(QStringLiteral("ANBINDUNG-PLAVO"));
  return QDir(QDir::tempPath()).filePath(QStringLiteral("ANBINDUNG-PLAVO-%1").arg(::getuid()));
}

Einzelinstanz::Einzelinstanz(QString name) : name_(std::move(name)) {}

Einzelinstanz::~Einzelinstanz() {
  if (server_) server_->close();
}

bool Einzelinstanz::Wecken(const std::string& datei) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kWartezeitMs)) return false;
  QByteArray anfrage(datei.data(), static_cast<qsizetype>(datei.size()));
  anfrage.append('\0');
  socket.write(anfrage);
  while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWartezeitMs)) {
  }
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWartezeitMs);
  return true;
}

Einzelinstanz::Stand Einzelinstanz::Anmelden(const std::string& datei) {
  // The test and the take-over are one step for all instances of the user.
  QLockFile sperre(name_ + QStringLiteral(".lock"));
  sperre.setStaleLockTime(10000);
  if (!sperre.tryLock(5000)) {
    fehler_ = QStringLiteral("Sperrdatei nicht verfügbar: ") + sperre.fileName();
    return Stand::unbekannt;
  }

  // A running instance answers on the socket.
  if (Wecken(datei)) return Stand::weitere;

  // Else a socket left behind is stale: this process takes its place.
  QLocalServer::removeServer(name_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) {
    fehler_ = server_->errorString();
    server_.reset();
    return Stand::unbekannt;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { Verbindung(); });
  return Stand::erste;
}

void Einzelinstanz::Verbindung() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    // The request is read as it comes; it is answered once, when its NUL
    // has come, or without a file when the connection ends or times out
    // before. The handler may open a dialog, during which the connection's
    // signals come again.
    struct Anfrage {
      QByteArray daten;
      bool erledigt = false;
    };
    auto anfrage = std::make_shared<Anfrage>();
    auto erledigen = [this, socket, anfrage](bool ende) {
      if (anfrage->erledigt) return;
      anfrage->daten += socket->readAll();
      const qsizetype nul = anfrage->daten.indexOf('\0');
      if (nul < 0 && !ende) return;
      anfrage->erledigt = true;
      const std::string datei = nul < 0 ? std::string() : anfrage->daten.left(nul).toStdString();
      socket->disconnectFromServer();
      socket->deleteLater();
      if (anfrage_) anfrage_(datei);
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [erledigen] { erledigen(false); });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [erledigen] { erledigen(true); });
    QTimer::singleShot(kAnfrageMs, socket, [erledigen] { erledigen(true); });
    erledigen(socket->state() == QLocalSocket::UnconnectedState);
  }
}
