// One instance per user: the first becomes the running instance, a later one
// wakes it and hands it its file, a socket left behind is replaced.

#include "anbindung/einzelinstanz.h"

#include <unistd.h>

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <iterator>
#include <string>

class EinzelinstanzTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(laufzeit_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit_.path()));
  }

  void nameImLaufzeitordner() {
    QCOMPARE(InstanzName(), laufzeit_.filePath(QStringLiteral("ANBINDUNG-PLAVO")));
    // Without a runtime folder: the temporary folder, with the user id.
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString ohne = InstanzName();
    qputenv("XDG_RUNTIME_DIR", "relativ/ordner");
    const QString relativ = InstanzName();
    qputenv("XDG_RUNTIME_DIR", alt);
    const QString erwartet = QDir::tempPath() + QStringLiteral("/ANBINDUNG-PLAVO-%1").arg(::getuid());
    QCOMPARE(ohne, erwartet);
    QCOMPARE(relativ, erwartet);
  }

  // Each later start's file reaches the running instance byte for byte,
  // whatever its path holds; none stands for no file.
  void ersteUndWeitere() {
    Einzelinstanz erste;
    QList<std::string> angefragt;
    erste.AnfrageSetzen([&angefragt](const std::string& datei) { angefragt.push_back(datei); });
    QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);

    const std::string dateien[] = {
        "",
        "/home/max muster/Meier Anna.PLAVO",
        "/tmp/zeile\numbruch/J\xFCrgen.PLAVO",
        "/tmp/" + std::string(5000, 'x') + ".PLAVO",
    };
    for (const std::string& datei : dateien) {
      Einzelinstanz weitere;
      QVERIFY2(weitere.Anmelden(datei) == Einzelinstanz::Stand::weitere, datei.substr(0, 60).c_str());
    }
    QTRY_COMPARE(angefragt.size(), static_cast<qsizetype>(std::size(dateien)));
    for (std::size_t i = 0; i < std::size(dateien); ++i)
      QVERIFY2(angefragt[static_cast<qsizetype>(i)] == dateien[i], dateien[i].substr(0, 60).c_str());
  }

  // A request cut short (no NUL before the connection ends) hands on no
  // file: a part of a path could name another file.
  void abgebrocheneAnfrageOhneDatei() {
    Einzelinstanz erste;
    QList<std::string> angefragt;
    erste.AnfrageSetzen([&angefragt](const std::string& datei) { angefragt.push_back(datei); });
    QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);
    QLocalSocket socket;
    socket.connectToServer(InstanzName());
    QVERIFY(socket.waitForConnected(1000));
    socket.write("/tmp/Meier");
    QVERIFY(socket.waitForBytesWritten(1000));
    socket.disconnectFromServer();
    QTRY_COMPARE(angefragt.size(), 1);
    QCOMPARE(angefragt[0], std::string());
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
    Einzelinstanz erste;
    int gezeigt = 0;
    erste.AnfrageSetzen([&gezeigt](const std::string&) { ++gezeigt; });
    QCOMPARE(erste.Anmelden(), Einzelinstanz::Stand::erste);
    Einzelinstanz weitere;
    QCOMPARE(weitere.Anmelden(), Einzelinstanz::Stand::weitere);
    QTRY_COMPARE(gezeigt, 1);
  }

 private:
  QTemporaryDir laufzeit_;
};

QTEST_MAIN(EinzelinstanzTest)
#include "einzelinstanz_test.moc"
