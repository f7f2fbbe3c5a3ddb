// One instance per user: the first becomes the running instance, a later one
// wakes it, hands it its file and gets its answer, a socket left behind is
// replaced. The socket lies in a folder of the user's alone: a folder
// another user made, or one open to others, never receives a path, and a
// peer of another user is neither sent nor served anything. The tests run as
// root; "another user" is the user nobody (65534), the owner of folders
// chown'ed to it and of a process that gives up root.
//
// A later start blocks while it waits for the answer, so the tests run it in
// a thread of its own while the running instance's event loop turns; the
// tests of the program start the real program.

#include "anbindung/einzelinstanz.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr uid_t kNobody = 65534;

// The bytes a later start read from `pfad` in these tests: any bytes, a NUL
// among them (what becomes of them is the running instance's decision).
std::string BytesVon(const std::string& pfad) {
  return pfad.empty() ? std::string() : std::string("[Patient]\r\nName=\0", 17) + pfad + "\r\n";
}

// A later start, in a thread of its own; `stand` once it has its answer.
struct WeitererStart {
  std::future<std::pair<Einzelinstanz::Stand, QString>> ergebnis;

  explicit WeitererStart(const std::string& datei)
      : ergebnis(std::async(std::launch::async, [datei] {
          Einzelinstanz weitere;
          const Einzelinstanz::Stand stand = weitere.Anmelden(Startdatei{datei, BytesVon(datei)});
          return std::make_pair(stand, weitere.Fehler());
        })) {}

  bool Fertig() const { return ergebnis.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

void Schreiben(const std::string& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

std::string Bytes(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

}  // namespace

class EinzelinstanzTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(laufzeit_.isValid());
    QVERIFY(temp_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit_.path()));
    qputenv("TMPDIR", QFile::encodeName(temp_.path()));
  }

  void init() {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit_.path()));
    chmod(Bytes(laufzeit_.path()).c_str(), 0700);
    std::error_code fehler;
    std::filesystem::remove_all(Bytes(EigenerOrdner()), fehler);
  }

  void nameImLaufzeitordner() {
    QCOMPARE(InstanzName(), laufzeit_.filePath(QStringLiteral("ANBINDUNG-PLAVO")));
    // Without a runtime folder: a folder of the user's alone in the
    // temporary folder, with the user id in its name.
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString ohne = InstanzName();
    qputenv("XDG_RUNTIME_DIR", "relativ/ordner");
    const QString relativ = InstanzName();
    qputenv("XDG_RUNTIME_DIR", alt);
    const QString erwartet = EigenerOrdner() + QStringLiteral("/ANBINDUNG-PLAVO");
    QCOMPARE(ohne, erwartet);
    QCOMPARE(relativ, erwartet);
    struct stat eintrag {};
    QCOMPARE(::lstat(Bytes(EigenerOrdner()).c_str(), &eintrag), 0);
    QVERIFY(S_ISDIR(eintrag.st_mode));
    QCOMPARE(eintrag.st_mode & 0777, 0700u);
  }

  // A runtime folder that is not the user's alone is passed over for the
  // folder in the temporary folder; one in the temporary folder that is not
  // is never used nor changed: there is then no place for the socket, and
  // the message names the folder and why.
  void nurEinOrdnerDesBenutzersAllein() {
    enum class Laufzeit { gut, offen, fremd, verweis, zuLang, datei };
    enum class Eigen { fehlt, offen, fremd, fremdOffen, verweis, datei };
    struct Fall {
      const char* was;
      Laufzeit laufzeit;
      Eigen eigen;
      const char* ort;  // "laufzeit", "eigen" or the reason there is none
    };
    const Fall faelle[] = {
        {"runtime folder fine", Laufzeit::gut, Eigen::fremd, "laufzeit"},
        {"runtime folder open to others", Laufzeit::offen, Eigen::fehlt, "eigen"},
        {"runtime folder of another user", Laufzeit::fremd, Eigen::fehlt, "eigen"},
        {"runtime folder a link", Laufzeit::verweis, Eigen::fehlt, "eigen"},
        {"runtime folder a file", Laufzeit::datei, Eigen::fehlt, "eigen"},
        {"runtime folder's socket path too long", Laufzeit::zuLang, Eigen::fehlt, "eigen"},
        {"own folder open to others", Laufzeit::offen, Eigen::offen, "ist auch anderen Benutzern zugänglich (Rechte 0755)"},
        {"own folder of another user", Laufzeit::fremd, Eigen::fremd, "gehört einem anderen Benutzer (Benutzerkennung 65534)"},
        {"own folder of another user, open", Laufzeit::offen, Eigen::fremdOffen,
         "gehört einem anderen Benutzer (Benutzerkennung 65534)"},
        {"own folder a link", Laufzeit::offen, Eigen::verweis, "ist ein Verweis, kein Ordner"},
        {"own folder a file", Laufzeit::offen, Eigen::datei, "ist kein Ordner"},
    };
    const std::string wurzel = Bytes(temp_.path()) + "/faelle";
    const std::string eigen = Bytes(EigenerOrdner());
    for (const Fall& f : faelle) {
      std::error_code fehler;
      std::filesystem::remove_all(wurzel, fehler);
      std::filesystem::remove_all(eigen, fehler);
      std::filesystem::create_directories(wurzel + "/ziel");
      chmod((wurzel + "/ziel").c_str(), 0700);
      std::string laufzeit = wurzel + "/laufzeit";
      switch (f.laufzeit) {
        case Laufzeit::gut:
        case Laufzeit::offen:
        case Laufzeit::fremd:
          std::filesystem::create_directory(laufzeit);
          chmod(laufzeit.c_str(), f.laufzeit == Laufzeit::offen ? 0755 : 0700);
          if (f.laufzeit == Laufzeit::fremd) QCOMPARE(chown(laufzeit.c_str(), kNobody, kNobody), 0);
          break;
        case Laufzeit::verweis:
          std::filesystem::create_directory_symlink(wurzel + "/ziel", laufzeit);
          break;
        case Laufzeit::datei:
          Schreiben(laufzeit, "");
          break;
        case Laufzeit::zuLang:
          laufzeit = wurzel + "/" + std::string(100, 'l');
          std::filesystem::create_directory(laufzeit);
          chmod(laufzeit.c_str(), 0700);
          break;
      }
      switch (f.eigen) {
        case Eigen::fehlt:
          break;
        case Eigen::offen:
        case Eigen::fremd:
        case Eigen::fremdOffen:
          std::filesystem::create_directory(eigen);
          chmod(eigen.c_str(), f.eigen == Eigen::fremd ? 0700 : f.eigen == Eigen::offen ? 0755 : 0777);
          if (f.eigen != Eigen::offen) QCOMPARE(chown(eigen.c_str(), kNobody, kNobody), 0);
          break;
        case Eigen::verweis:
          std::filesystem::create_directory_symlink(wurzel + "/ziel", eigen);
          break;
        case Eigen::datei:
          Schreiben(eigen, "");
          break;
      }
      struct stat vorher {};
      ::lstat(eigen.c_str(), &vorher);
      qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(laufzeit));

      const Instanzort ort = InstanzOrtSuchen();
      const std::string was = f.was;
      if (std::strcmp(f.ort, "laufzeit") == 0) {
        QVERIFY2(ort.name == QString::fromStdString(laufzeit + "/ANBINDUNG-PLAVO"), f.was);
      } else if (std::strcmp(f.ort, "eigen") == 0) {
        QVERIFY2(ort.name == EigenerOrdner() + QStringLiteral("/ANBINDUNG-PLAVO"), (was + ": " + Bytes(ort.name)).c_str());
        struct stat eintrag {};
        QVERIFY2(::lstat(eigen.c_str(), &eintrag) == 0 && S_ISDIR(eintrag.st_mode), f.was);
        QVERIFY2((eintrag.st_mode & 0777) == 0700 && eintrag.st_uid == ::geteuid(), f.was);
      } else {
        QVERIFY2(ort.name.isEmpty(), (was + ": " + Bytes(ort.name)).c_str());
        QVERIFY2(ort.fehler.contains(QString::fromStdString(eigen + " " + f.ort)),
                 (was + ": " + Bytes(ort.fehler)).c_str());
        // The folder found is left as it was.
        struct stat nachher {};
        ::lstat(eigen.c_str(), &nachher);
        QVERIFY2(nachher.st_mode == vorher.st_mode && nachher.st_uid == vorher.st_uid, f.was);
        // And there is no running instance to be: nothing is created.
        Einzelinstanz instanz;
        QVERIFY2(instanz.Anmelden(Startdatei{"/home/max/Meier Anna.PLAVO", "[Patient]\r\n"}) == Einzelinstanz::Stand::unbekannt, f.was);
        QCOMPARE(instanz.Fehler(), ort.fehler);
        QVERIFY2(!std::filesystem::exists(eigen + "/ANBINDUNG-PLAVO.lock"), f.was);
      }
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit_.path()));
    }
  }

  // A runtime folder whose socket path Qt would refuse is passed over for
  // the folder in the temporary folder; either way the folder chosen takes
  // the socket: the running instance listens there and a later start finds
  // it.
  void socketPfadAnDerGrenze() {
    struct Fall {
      int laenge;     // bytes of the socket path in the runtime folder
      bool laufzeit;  // the runtime folder serves
    };
    const Fall faelle[] = {{105, true}, {106, true}, {107, false}, {108, false}};
    const std::string wurzel = Bytes(temp_.path()) + "/grenze";
    const std::string socketName = "/ANBINDUNG-PLAVO";
    for (const Fall& f : faelle) {
      const std::string was = std::to_string(f.laenge) + " bytes";
      std::error_code fehler;
      std::filesystem::remove_all(wurzel, fehler);
      std::filesystem::remove_all(Bytes(EigenerOrdner()), fehler);
      const std::size_t ordnerLaenge = static_cast<std::size_t>(f.laenge) - socketName.size();
      QVERIFY(ordnerLaenge > wurzel.size() + 1);
      const std::string laufzeit = wurzel + "/" + std::string(ordnerLaenge - wurzel.size() - 1, 'l');
      QCOMPARE((laufzeit + socketName).size(), static_cast<std::size_t>(f.laenge));
      std::filesystem::create_directories(laufzeit);
      chmod(laufzeit.c_str(), 0700);
      qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(laufzeit));

      const QString erwartet = f.laufzeit ? QString::fromStdString(laufzeit + socketName)
                                          : EigenerOrdner() + QString::fromStdString(socketName);
      {
        std::optional<WeitererStart> spaeter;
        Einzelinstanz erste;
        int gezeigt = 0;
        erste.AnfrageSetzen([&gezeigt](const Startdatei&) {
          ++gezeigt;
          return Annahme{};
        });
        QVERIFY2(erste.Anmelden() == Einzelinstanz::Stand::erste, (was + ": " + Bytes(erste.Fehler())).c_str());
        const Instanzort ort = InstanzOrtSuchen();
        QVERIFY2(ort.name == erwartet, (was + ": " + Bytes(ort.name) + " " + Bytes(ort.fehler)).c_str());
        QVERIFY2(QFileInfo::exists(erwartet), was.c_str());
        WeitererStart& weitere = spaeter.emplace("/home/max/Meier Anna.PLAVO");
        QTRY_VERIFY2(weitere.Fertig(), was.c_str());
        const auto [stand, meldung] = weitere.ergebnis.get();
        QVERIFY2(stand == Einzelinstanz::Stand::weitere, (was + ": " + Bytes(meldung)).c_str());
        QVERIFY2(gezeigt == 1, was.c_str());
      }
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit_.path()));
    }
  }

  // Another user who sits first where the socket once lay (in the temporary
  // folder) or in the folder it lies in now receives no path from the real
  // program: it names the folder and ends with exit code 1.
  void fremderHoertNichtMit() {
    struct Fall {
      const char* was;
      bool ordnerFremd;  // the folder "anbindung-<uid>" made by another user, a listener inside
    };
    const Fall faelle[] = {
        {"listener at the socket's old place", false},
        {"listener in a folder of another user", true},
    };
    const std::string befund = Bytes(temp_.path()) + "/Meier Anna.PLAVO";
    Schreiben(befund, "[Patient]\r\nName=Meier Anna\r\n");
    for (const Fall& f : faelle) {
      std::error_code fehler;
      std::filesystem::remove_all(Bytes(EigenerOrdner()), fehler);
      const QString alterOrt = QDir(temp_.path()).filePath(QStringLiteral("ANBINDUNG-PLAVO-%1").arg(::getuid()));
      QLocalServer::removeServer(alterOrt);
      QLocalServer alt;
      alt.setSocketOptions(QLocalServer::WorldAccessOption);
      QVERIFY(alt.listen(alterOrt));
      QLocalServer drinnen;
      if (f.ordnerFremd) {
        QVERIFY(QDir().mkpath(EigenerOrdner()));
        drinnen.setSocketOptions(QLocalServer::WorldAccessOption);
        QVERIFY(drinnen.listen(EigenerOrdner() + QStringLiteral("/ANBINDUNG-PLAVO")));
        chmod(Bytes(EigenerOrdner()).c_str(), 0777);
        QCOMPARE(chown(Bytes(EigenerOrdner()).c_str(), kNobody, kNobody), 0);
      }

      QProcess programm;
      QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
      umgebung.remove(QStringLiteral("XDG_RUNTIME_DIR"));
      umgebung.insert(QStringLiteral("TMPDIR"), temp_.path());
      // No installation: a first start ends at once.
      umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), temp_.filePath(QStringLiteral("keine")));
      umgebung.insert(QStringLiteral("XDG_CONFIG_DIRS"), temp_.filePath(QStringLiteral("keine")));
      umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      programm.setProcessEnvironment(umgebung);
      programm.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(befund)});
      QVERIFY2(programm.waitForFinished(20000), f.was);
      const QString ausgabe = QString::fromLocal8Bit(programm.readAllStandardError());
      QCoreApplication::processEvents();

      // Nothing reached either listener.
      for (QLocalServer* server : {&alt, &drinnen}) {
        if (!server->isListening()) continue;
        server->waitForNewConnection(100);
        while (QLocalSocket* verbindung = server->nextPendingConnection()) {
          verbindung->waitForReadyRead(200);
          const QByteArray daten = verbindung->readAll();
          QVERIFY2(daten.isEmpty(), (std::string(f.was) + ": received " + daten.toStdString()).c_str());
        }
      }
      QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
      QVERIFY2(programm.exitCode() == 1, qPrintable(ausgabe));
      if (f.ordnerFremd)
        QVERIFY2(ausgabe.contains(EigenerOrdner() + QStringLiteral(" gehört einem anderen Benutzer")), qPrintable(ausgabe));
      else
        QVERIFY2(ausgabe.contains(QStringLiteral("Installationsfehler")), qPrintable(ausgabe));
      alt.close();
      drinnen.close();
    }
  }

  // Each later start's file reaches the running instance byte for byte,
  // whatever its path holds; none stands for no file. The running
  // instance's answer comes back to each.
  void ersteUndWeitere() {
    // Later starts end before the running instance (on a failure too: they
    // wait for it).
    std::list<WeitererStart> weitere;
    Einzelinstanz erste;
    QList<std::string> angefragt;
    QList<std::string> bytes;
    erste.AnfrageSetzen([&angefragt, &bytes](const Startdatei& datei) {
      angefragt.push_back(datei.pfad);
      bytes.push_back(datei.text);
      Annahme annahme;
      if (datei.pfad.find("Weber") != std::string::npos) annahme = {false, QStringLiteral("Nicht jetzt: Übergabe läuft")};
      return annahme;
    });
    QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);

    struct Fall {
      std::string datei;
      Einzelinstanz::Stand stand;
      QString fehler;
    };
    const Fall faelle[] = {
        {"", Einzelinstanz::Stand::weitere, {}},
        {"/home/max muster/Meier Anna.PLAVO", Einzelinstanz::Stand::weitere, {}},
        {"/tmp/zeile\numbruch/J\xFCrgen.PLAVO", Einzelinstanz::Stand::weitere, {}},
        {"/tmp/" + std::string(5000, 'x') + ".PLAVO", Einzelinstanz::Stand::weitere, {}},
        {"/home/max/Weber Bernd.PLAVO", Einzelinstanz::Stand::abgelehnt, QStringLiteral("Nicht jetzt: Übergabe läuft")},
    };
    for (const Fall& f : faelle) {
      WeitererStart& weiterer = weitere.emplace_back(f.datei);
      QTRY_VERIFY2(weiterer.Fertig(), f.datei.substr(0, 60).c_str());
      const auto [stand, fehler] = weiterer.ergebnis.get();
      QVERIFY2(stand == f.stand, f.datei.substr(0, 60).c_str());
      QCOMPARE(fehler, f.fehler);
    }
    QCOMPARE(angefragt.size(), static_cast<qsizetype>(std::size(faelle)));
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
      QVERIFY2(angefragt[static_cast<qsizetype>(i)] == faelle[i].datei, faelle[i].datei.substr(0, 60).c_str());
      QVERIFY2(bytes[static_cast<qsizetype>(i)] == BytesVon(faelle[i].datei), faelle[i].datei.substr(0, 60).c_str());
    }
  }

  // Requests that come before the running instance is ready wait for it, in
  // order; their senders wait for the answer. A sender that gave up before
  // is not served.
  void anfragenWartenBisZurBereitschaft() {
    std::vector<std::unique_ptr<WeitererStart>> weitere;
    Einzelinstanz erste;
    QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);
    const std::string dateien[] = {"/home/max/Meier Anna.PLAVO", "/home/max/Weber Bernd.PLAVO"};
    for (const std::string& datei : dateien) {
      weitere.push_back(std::make_unique<WeitererStart>(datei));
      QTRY_COMPARE(erste.WartendeAnfragen(), weitere.size());
    }
    // A sender that gives up: its request is complete, then it goes.
    {
      QLocalSocket aufgegeben;
      aufgegeben.connectToServer(InstanzName());
      QVERIFY(aufgegeben.waitForConnected(1000));
      aufgegeben.write(QByteArray("/home/max/Aufgegeben.PLAVO\0" "3\0abc", 33));
      QVERIFY(aufgegeben.waitForBytesWritten(1000));
      QTRY_COMPARE(erste.WartendeAnfragen(), std::size_t{3});
      aufgegeben.abort();
    }
    QTest::qWait(1000);
    for (const auto& w : weitere) QVERIFY(!w->Fertig());

    QList<std::string> angefragt;
    erste.AnfrageSetzen([&angefragt](const Startdatei& datei) {
      angefragt.push_back(datei.pfad);
      return Annahme{};
    });
    for (const auto& w : weitere) {
      QTRY_VERIFY(w->Fertig());
      QVERIFY(w->ergebnis.get().first == Einzelinstanz::Stand::weitere);
    }
    QTest::qWait(100);
    QCOMPARE(angefragt.size(), 2);
    QCOMPARE(angefragt[0], dateien[0]);
    QCOMPARE(angefragt[1], dateien[1]);
  }

  // A running instance that ends without answering: the later start says
  // its file was not taken.
  void ohneAntwortNichtUebernommen() {
    std::optional<WeitererStart> spaeter;
    auto erste = std::make_unique<Einzelinstanz>();
    QCOMPARE(erste->Anmelden(), Einzelinstanz::Stand::erste);
    WeitererStart& weitere = spaeter.emplace("/home/max/Meier Anna.PLAVO");
    QTest::qWait(500);
    QVERIFY(!weitere.Fertig());
    erste.reset();
    QTRY_VERIFY(weitere.Fertig());
    const auto [stand, fehler] = weitere.ergebnis.get();
    QVERIFY(stand == Einzelinstanz::Stand::abgelehnt);
    QVERIFY2(fehler.contains(QStringLiteral("nicht bestätigt")) && fehler.contains(QStringLiteral("Meier Anna.PLAVO")),
             qPrintable(fehler));
  }

  // A process of another user on the socket (one that got there past the
  // folder's rights) is sent nothing, and its request is not served.
  void peerEinesAnderenBenutzers() {
    const std::string socketPfad = Bytes(InstanzName());
    QLocalServer::removeServer(InstanzName());

    // The listener: bound as root, listening as nobody.
    int ergebnis[2];
    QCOMPARE(::pipe(ergebnis), 0);
    const pid_t kind = ::fork();
    QVERIFY(kind >= 0);
    if (kind == 0) {
      const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un adresse{};
      adresse.sun_family = AF_UNIX;
      std::strncpy(adresse.sun_path, socketPfad.c_str(), sizeof adresse.sun_path - 1);
      char gelesen = 'x';
      if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 && ::setgid(kNobody) == 0 &&
          ::setuid(kNobody) == 0 && ::listen(s, 4) == 0) {
        (void)!::write(ergebnis[1], "b", 1);
        pollfd warten{s, POLLIN, 0};
        gelesen = '-';
        if (::poll(&warten, 1, 5000) == 1) {
          const int c = ::accept(s, nullptr, nullptr);
          char puffer[256];
          pollfd lesen{c, POLLIN, 0};
          if (::poll(&lesen, 1, 2000) == 1 && ::read(c, puffer, sizeof puffer) > 0) gelesen = 'D';
        }
      }
      (void)!::write(ergebnis[1], &gelesen, 1);
      ::_exit(0);
    }
    ::close(ergebnis[1]);
    char bereit = 0;
    QCOMPARE(::read(ergebnis[0], &bereit, 1), 1);
    QCOMPARE(bereit, 'b');
    {
      Einzelinstanz weitere;
      QVERIFY(weitere.Anmelden(Startdatei{"/home/max/Meier Anna.PLAVO", "[Patient]\r\n"}) == Einzelinstanz::Stand::unbekannt);
      QVERIFY2(weitere.Fehler().contains(QStringLiteral("eines anderen Benutzers")), qPrintable(weitere.Fehler()));
    }
    char gelesen = 0;
    QCOMPARE(::read(ergebnis[0], &gelesen, 1), 1);
    QCOMPARE(gelesen, '-');
    ::close(ergebnis[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ::unlink(socketPfad.c_str());

    // The running instance serves no request of a process of another user.
    Einzelinstanz erste;
    int angefragt = 0;
    erste.AnfrageSetzen([&angefragt](const Startdatei&) {
      ++angefragt;
      return Annahme{};
    });
    QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);
    // Past the rights of the socket and its folder.
    chmod(socketPfad.c_str(), 0777);
    chmod(Bytes(laufzeit_.path()).c_str(), 0755);
    int antwort[2];
    QCOMPARE(::pipe(antwort), 0);
    const pid_t sender = ::fork();
    QVERIFY(sender >= 0);
    if (sender == 0) {
      char stand = 'x';
      if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, socketPfad.c_str(), sizeof adresse.sun_path - 1);
        stand = 'v';
        if (::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0) {
          stand = 'g';
          (void)!::write(s, "/home/max/Meier Anna.PLAVO", 27);
          char puffer[64];
          pollfd lesen{s, POLLIN, 0};
          if (::poll(&lesen, 1, 3000) == 1 && ::read(s, puffer, sizeof puffer) > 0) stand = 'A';
        }
      }
      (void)!::write(antwort[1], &stand, 1);
      ::_exit(0);
    }
    ::close(antwort[1]);
    char stand = 0;
    // The event loop turns while the sender waits.
    const auto gemeldet = [&antwort] {
      pollfd p{antwort[0], POLLIN, 0};
      return ::poll(&p, 1, 0) == 1;
    };
    QTRY_VERIFY(gemeldet());
    QCOMPARE(::read(antwort[0], &stand, 1), 1);
    ::close(antwort[0]);
    ::waitpid(sender, &status, 0);
    chmod(Bytes(laufzeit_.path()).c_str(), 0700);
    QCOMPARE(stand, 'g');  // connected, but no answer
    QTest::qWait(200);
    QCOMPARE(angefragt, 0);
  }

  // A request cut short hands on no file: a part of a path, or of the
  // file's bytes, could be another file. Without its path's NUL it is a
  // request without a file; after the path, before the file's last byte
  // (or with no number of bytes), the file is not handed on, and a sender
  // still there is answered that it was not taken. A whole request hands
  // its bytes on.
  void abgebrocheneAnfrage() {
    const QByteArray nicht("0Datei nicht übergeben:\n„/tmp/Meier“ kam nicht vollständig bei der laufenden Anbindung an.");
    struct Fall {
      const char* was;
      QByteArray senden;
      bool wartet;         // the sender waits for the answer, else it goes
      QList<Startdatei> angefragt;
      QByteArray antwort;  // without its NUL; of a sender that waits
    };
    const QList<Fall> faelle = {
        {"part of a path, the sender goes", "/tmp/Meier", false, {Startdatei{}}, {}},
        {"bytes cut short, the sender goes", QByteArray("/tmp/Meier\0" "100\0[Patient]", 24), false, {}, {}},
        {"bytes cut short, the sender waits", QByteArray("/tmp/Meier\0" "100\0[Patient]", 24), true, {}, nicht},
        {"no number, the sender waits", QByteArray("/tmp/Meier\0" "x3\0abc", 17), true, {}, nicht},
        {"a number too long, the sender waits", QByteArray("/tmp/Meier\0" "1234567890123", 24), true, {}, nicht},
        {"whole", QByteArray("/tmp/Meier\0" "4\0a\0bc", 17), true, {Startdatei{"/tmp/Meier", std::string("a\0bc", 4)}},
         "1"},
    };
    for (const Fall& f : faelle) {
      Einzelinstanz erste;
      QList<Startdatei> angefragt;
      erste.AnfrageSetzen([&angefragt](const Startdatei& datei) {
        angefragt.push_back(datei);
        return Annahme{};
      });
      QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);
      QLocalSocket socket;
      socket.connectToServer(InstanzName());
      QVERIFY(socket.waitForConnected(1000));
      socket.write(f.senden);
      QVERIFY(socket.waitForBytesWritten(1000));
      QByteArray antwort;
      if (f.wartet) {
        QTRY_VERIFY2_WITH_TIMEOUT((antwort += socket.readAll()).contains('\0'), f.was, 15000);
        QCOMPARE(antwort, f.antwort + QByteArray(1, '\0'));
      } else {
        socket.disconnectFromServer();
        QTest::qWait(300);
      }
      QTest::qWait(100);
      QVERIFY2(angefragt.size() == f.angefragt.size(), f.was);
      for (qsizetype i = 0; i < angefragt.size(); ++i) {
        QVERIFY2(angefragt[i].pfad == f.angefragt[i].pfad, f.was);
        QVERIFY2(angefragt[i].text == f.angefragt[i].text, f.was);
      }
    }
  }

  void nachDemEndeWiederFrei() {
    {
      Einzelinstanz erste;
      QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);
    }
    Einzelinstanz naechste;
    QCOMPARE(naechste.Anmelden(), Einzelinstanz::Stand::erste);
  }

  void liegengebliebenerSocketWirdErsetzt() {
    // What an instance that was killed leaves behind: a socket file no one
    // listens on.
    QFile liegengeblieben(InstanzName());
    QVERIFY(liegengeblieben.open(QIODevice::WriteOnly));
    liegengeblieben.close();
    std::optional<WeitererStart> spaeter;
    Einzelinstanz erste;
    int gezeigt = 0;
    erste.AnfrageSetzen([&gezeigt](const Startdatei&) {
      ++gezeigt;
      return Annahme{};
    });
    QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);
    WeitererStart& weitere = spaeter.emplace(std::string());
    QTRY_VERIFY(weitere.Fertig());
    QVERIFY(weitere.ergebnis.get().first == Einzelinstanz::Stand::weitere);
    QCOMPARE(gezeigt, 1);
  }

 private:
  // The folder for the socket in the temporary folder.
  QString EigenerOrdner() const { return temp_.filePath(QStringLiteral("anbindung-%1").arg(::geteuid())); }

  QTemporaryDir laufzeit_;
  QTemporaryDir temp_;
};

QTEST_MAIN(EinzelinstanzTest)
#include "einzelinstanz_test.moc"
