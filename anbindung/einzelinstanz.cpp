#include "anbindung/einzelinstanz.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kWartezeitMs = 1000;
// How long the running instance waits for the next byte of a request.
constexpr int kAnfrageMs = 5000;
// The most digits the number of a file's bytes may have.
constexpr qsizetype kLaengeStellen = 12;
// How long a later start waits for the running instance's answer: the
// running instance keeps the request while a message of its own start is
// open, until the user closes it.
constexpr int kAntwortMs = 5 * 60 * 1000;
// The longest socket path QLocalServer listens on and QLocalSocket connects
// to. Qt keeps room in `sun_path` for two NUL bytes besides the path (the
// terminating one, and the leading one of a name in the abstract namespace),
// also for a path in the file system: a path one byte longer than this is
// refused as a bad name.
constexpr qsizetype kSocketPfadMax = sizeof(sockaddr_un::sun_path) - 2;

const QString kSocketName = QStringLiteral("ANBINDUNG-PLAVO");

// The user the process on the other end of a local socket runs as; false
// when the system does not tell.
bool PeerBenutzer(qintptr socket, uid_t& benutzer) {
  ucred peer{};
  socklen_t laenge = sizeof peer;
  if (socket < 0 || ::getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &peer, &laenge) != 0)
    return false;
  benutzer = peer.uid;
  return true;
}

bool PeerIstDieserBenutzer(qintptr socket) {
  uid_t benutzer = 0;
  return PeerBenutzer(socket, benutzer) && benutzer == ::geteuid();
}

// Whether the other end of `socket` is still there: a closed end reads as
// the end of the data, without waiting and without taking anything.
bool NochVerbunden(QLocalSocket* socket) {
  if (socket == nullptr || socket->state() != QLocalSocket::ConnectedState) return false;
  char zeichen = 0;
  const ssize_t n = ::recv(static_cast<int>(socket->socketDescriptor()), &zeichen, 1, MSG_PEEK | MSG_DONTWAIT);
  return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

}  // namespace

QString PrivatOrdnerPruefen(const QString& ordner) {
  struct stat eintrag {};
  if (::lstat(QFile::encodeName(ordner).constData(), &eintrag) != 0)
    return ordner + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
  if (S_ISLNK(eintrag.st_mode)) return ordner + QStringLiteral(" ist ein Verweis, kein Ordner");
  if (!S_ISDIR(eintrag.st_mode)) return ordner + QStringLiteral(" ist kein Ordner");
  if (eintrag.st_uid != ::geteuid())
    return ordner + QStringLiteral(" gehört einem anderen Benutzer (Benutzerkennung %1)").arg(eintrag.st_uid);
  if ((eintrag.st_mode & 077) != 0)
    return ordner + QStringLiteral(" ist auch anderen Benutzern zugänglich (Rechte %1)")
                        .arg(eintrag.st_mode & 07777, 4, 8, QLatin1Char('0'));
  return {};
}

Instanzort InstanzOrtSuchen() {
  Instanzort ort;
  QStringList gruende;
  // The socket goes into the first folder that is the user's alone and
  // whose socket path a local socket takes.
  const auto versuchen = [&ort, &gruende](const QString& ordner) {
    QString grund = PrivatOrdnerPruefen(ordner);
    if (grund.isEmpty()) {
      const QString name = QDir(ordner).filePath(kSocketName);
      if (QFile::encodeName(name).size() <= kSocketPfadMax) {
        ort.name = name;
        return true;
      }
      grund = name + QStringLiteral(" ist für einen Socket zu lang (höchstens %1 Bytes)").arg(kSocketPfadMax);
    }
    gruende << grund;
    return false;
  };

  const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!laufzeit.isEmpty() && QDir::isAbsolutePath(laufzeit) && versuchen(QDir::cleanPath(laufzeit))) return ort;

  // The folder in the temporary folder is made for the user alone; one that
  // lies there already is taken only as the check finds it, never changed.
  const QString eigen = QDir(QDir::tempPath()).filePath(QStringLiteral("anbindung-%1").arg(::geteuid()));
  ::mkdir(QFile::encodeName(eigen).constData(), 0700);
  if (versuchen(eigen)) return ort;

  ort.fehler = QStringLiteral("Kein eigener Ordner für die Verbindung zwischen den Starts der Anbindung:\n") +
               gruende.join(QLatin1Char('\n'));
  return ort;
}

QString InstanzName() { return InstanzOrtSuchen().name; }

Einzelinstanz::Einzelinstanz() {
  const Instanzort ort = InstanzOrtSuchen();
  name_ = ort.name;
  fehler_ = ort.fehler;
}

Einzelinstanz::~Einzelinstanz() {
  if (server_) server_->close();
}

Einzelinstanz::Stand Einzelinstanz::Wecken(QLocalSocket& socket, const Startdatei& datei) {
  // Nothing goes to a process of another user.
  uid_t benutzer = 0;
  if (!PeerBenutzer(socket.socketDescriptor(), benutzer) || benutzer != ::geteuid()) {
    socket.abort();
    fehler_ = QStringLiteral("Am Socket\n") + name_ +
              QStringLiteral("\nwartet ein Programm eines anderen Benutzers; ihm wird nichts übergeben.");
    return Stand::unbekannt;
  }

  // The path, and with it the file's bytes as this start read them.
  QByteArray anfrage(datei.pfad.data(), static_cast<qsizetype>(datei.pfad.size()));
  anfrage.append('\0');
  if (!datei.pfad.empty()) {
    anfrage += QByteArray::number(static_cast<qulonglong>(datei.text.size()));
    anfrage.append('\0');
    anfrage.append(datei.text.data(), static_cast<qsizetype>(datei.text.size()));
  }
  socket.write(anfrage);
  while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWartezeitMs)) {
  }

  // The answer: "1" or "0", a message, NUL.
  QByteArray antwort;
  QElapsedTimer uhr;
  uhr.start();
  while (!antwort.contains('\0')) {
    antwort += socket.readAll();
    if (antwort.contains('\0')) break;
    const qint64 rest = kAntwortMs - uhr.elapsed();
    if (rest <= 0 || !socket.waitForReadyRead(static_cast<int>(rest))) {
      antwort += socket.readAll();
      break;
    }
  }
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWartezeitMs);

  const qsizetype nul = antwort.indexOf('\0');
  if (nul >= 1 && antwort[0] == '1') return Stand::weitere;
  if (nul >= 1 && antwort[0] == '0') {
    fehler_ = QString::fromUtf8(antwort.mid(1, nul - 1));
    return Stand::abgelehnt;
  }
  fehler_ = QStringLiteral("Die laufende Anbindung hat nicht bestätigt, dass sie die Datei übernommen hat.");
  if (!datei.pfad.empty())
    fehler_ += QStringLiteral("\nNicht übergeben: ") + QFile::decodeName(QByteArray::fromStdString(datei.pfad));
  return Stand::abgelehnt;
}

Einzelinstanz::Stand Einzelinstanz::Anmelden(const Startdatei& datei) {
  if (name_.isEmpty()) return Stand::unbekannt;

  // The test and the take-over are one step for all instances of the user.
  QLockFile sperre(name_ + QStringLiteral(".lock"));
  sperre.setStaleLockTime(10000);
  if (!sperre.tryLock(5000)) {
    fehler_ = QStringLiteral("Sperrdatei nicht verfügbar: ") + sperre.fileName();
    return Stand::unbekannt;
  }

  // A running instance answers on the socket. Its answer may take a while
  // (it keeps the request until it is ready): the next start need not wait
  // for that.
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (socket.waitForConnected(kWartezeitMs)) {
    sperre.unlock();
    return Wecken(socket, datei);
  }
  socket.abort();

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

void Einzelinstanz::AnfrageSetzen(std::function<Annahme(const Startdatei& datei)> anfrage) {
  anfrage_ = std::move(anfrage);
  // Requests that came before are handled from the event loop.
  if (server_ && anfrage_ && !warteschlange_.empty())
    QTimer::singleShot(0, server_.get(), [this] { Zustellen(); });
}

void Einzelinstanz::Verbindung() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    // Nothing is taken from a process of another user.
    if (!PeerIstDieserBenutzer(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // The request is read as it comes; it is complete when its path's NUL
    // has come and, with a path, the file's bytes; without a path, also
    // when the connection ends or falls silent before. Then it waits its
    // turn.
    struct Lesen {
      QByteArray daten;
      bool fertig = false;
    };
    auto lesen = std::make_shared<Lesen>();
    auto* stille = new QTimer(socket);
    stille->setSingleShot(true);
    stille->setInterval(kAnfrageMs);
    auto abschliessen = [this, socket, lesen, stille](bool ende) {
      if (lesen->fertig) return;
      lesen->daten += socket->readAll();
      stille->start();
      Anfrage anfrage;
      anfrage.socket = socket;
      const QByteArray& d = lesen->daten;
      const qsizetype nul = d.indexOf('\0');
      if (nul < 0 && !ende) return;
      anfrage.mitDatei = nul > 0;
      if (anfrage.mitDatei) {
        anfrage.datei.pfad = d.left(nul).toStdString();
        // The number of the file's bytes, then the bytes.
        const qsizetype nul2 = d.indexOf('\0', nul + 1);
        bool zahl = false;
        const qulonglong laenge = nul2 > nul + 1 && nul2 - nul - 1 <= kLaengeStellen
                                      ? d.mid(nul + 1, nul2 - nul - 1).toULongLong(&zahl)
                                      : 0;
        const bool unlesbar = (nul2 < 0 && d.size() - nul - 1 > kLaengeStellen) || (nul2 >= 0 && !zahl);
        const bool ganz = nul2 >= 0 && zahl && static_cast<qulonglong>(d.size() - nul2 - 1) >= laenge;
        if (!ganz && !unlesbar && !ende) return;
        if (ganz)
          anfrage.datei.text = d.mid(nul2 + 1, static_cast<qsizetype>(laenge)).toStdString();
        else
          anfrage.abgebrochen = true;
      }
      lesen->fertig = true;
      stille->stop();
      lesen->daten.clear();
      warteschlange_.push_back(std::move(anfrage));
      Zustellen();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [abschliessen] { abschliessen(false); });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [abschliessen] { abschliessen(true); });
    QObject::connect(stille, &QTimer::timeout, socket, [abschliessen] { abschliessen(true); });
    abschliessen(socket->state() == QLocalSocket::UnconnectedState);
  }
}

void Einzelinstanz::Zustellen() {
  // One request at a time, in order, and only once the handler is set; a
  // handler that opens a dialog leaves the requests coming meanwhile to this
  // loop.
  if (beschaeftigt_ || !anfrage_) return;
  beschaeftigt_ = true;
  struct Frei {
    bool& marke;
    ~Frei() { marke = false; }
  } frei{beschaeftigt_};

  while (!warteschlange_.empty() && anfrage_) {
    Anfrage anfrage = std::move(warteschlange_.front());
    warteschlange_.pop_front();
    QLocalSocket* socket = anfrage.socket.data();

    // A sender that has gone has reported its file as not taken.
    if (anfrage.mitDatei && !NochVerbunden(socket)) {
      if (socket != nullptr) {
        socket->abort();
        socket->deleteLater();
      }
      continue;
    }

    // A file cut short is never handed on.
    Annahme annahme;
    if (anfrage.abgebrochen) {
      annahme.angenommen = false;
      annahme.meldung = QStringLiteral("Datei nicht übergeben:\n„") +
                        QFile::decodeName(QByteArray::fromStdString(anfrage.datei.pfad)) +
                        QStringLiteral("“ kam nicht vollständig bei der laufenden Anbindung an.");
    } else {
      annahme = anfrage_(anfrage.datei);
    }
    if (socket == nullptr) continue;
    if (socket->state() == QLocalSocket::ConnectedState) {
      QByteArray antwort(annahme.angenommen ? "1" : "0");
      antwort += annahme.meldung.toUtf8().replace('\0', ' ');
      antwort.append('\0');
      socket->write(antwort);
      socket->flush();
      socket->disconnectFromServer();
    }
    socket->deleteLater();
  }
}
