// The window of the hand-over demonstration, offscreen, against a stand-in
// main program: a shell script "plavo3" beside the (redirected) program
// folder that writes a result into the file its hand-over file names in
// [Programm] "Aufruf", replacing it in one step as the main program does
// ($PLAVO_ATTRAPPE_PAUSE seconds later; with $PLAVO_ATTRAPPE_OHNE_ERGEBNIS
// set it ends without one, as when the user closes the main program; each
// start is noted in $PLAVO_ATTRAPPE_PROTOKOLL when set). Where "Aufruf"
// names something other than a file (a folder, a pipe, a link that leads
// nowhere) it adds the result to its hand-over file instead, as the main
// program does. With $PLAVO_ATTRAPPE_FREIGABE set it stays open until that
// file exists (at most a minute), as a main program the user still works in;
// every test releases it at its end. The user's data folder has a blank in
// its path. The tests of later starts start the real program as a second
// instance.

#include "anbindung/anbindungsfenster.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "anbindung/einzelinstanz.h"
#include "anbindung/uebergabekopie.h"
#include "anbindung/uebergabeordner.h"
#include "app/datenordner.h"
#include "app/erfassung.h"
#include "app/schreiben/schreiben.h"
#include "app/uebergabe.h"
#include "app/uebergabedatei.h"
#include "platform/dateilesen.h"
#include "platform/hostordner.h"
#include "tests/app/dateigrenze.h"

namespace {

const char* const kAttrappe =
    "#!/bin/sh\n"
    "[ -n \"$PLAVO_ATTRAPPE_PROTOKOLL\" ] && echo \"$1\" >> \"$PLAVO_ATTRAPPE_PROTOKOLL\"\n"
    "if [ -n \"$PLAVO_ATTRAPPE_FREIGABE\" ]; then\n"
    "  n=0\n"
    "  while [ ! -e \"$PLAVO_ATTRAPPE_FREIGABE\" ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n + 1)); done\n"
    "fi\n"
    "sleep \"${PLAVO_ATTRAPPE_PAUSE:-0}\"\n"
    "[ -n \"$PLAVO_ATTRAPPE_OHNE_ERGEBNIS\" ] && exit 0\n"
    "ziel=$(tr -d '\\r' < \"$1\" | sed -n 's/^Aufruf=//p')\n"
    "ergebnis='[Ergebnis]\\r\\nArgument=%s\\r\\n\\r\\n[Festzuschuss]\\r\\n1.1=11;1\\r\\n'\n"
    "if [ -e \"$ziel\" ] && [ ! -f \"$ziel\" ] || { [ -L \"$ziel\" ] && [ ! -e \"$ziel\" ]; }; then\n"
    "  { cat \"$1\"; printf \"$ergebnis\" \"$1\"; } > \"$1.teil\" && mv \"$1.teil\" \"$1\"\n"
    "else\n"
    "  printf \"$ergebnis\" \"$1\" > \"$ziel.teil\" && mv \"$ziel.teil\" \"$ziel\"\n"
    "fi\n";

std::string Lesen(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void Schreiben(const std::string& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

using testhilfe::MitDateigrenze;

bool Existiert(const std::string& pfad) { return std::filesystem::exists(pfad); }

// The file `pfad` as a start of the program hands it on: its path and its
// bytes as read (nothing for an empty path).
Startdatei Gelesen(const std::string& pfad) { return pfad.empty() ? Startdatei{} : Startdatei{pfad, Lesen(pfad)}; }

// The message lines a program wrote to its error output ("anbindung: ..."),
// in order.
QStringList Meldungszeilen(const QString& ausgabe) {
  QStringList zeilen;
  for (const QString& zeile : ausgabe.split(QLatin1Char('\n')))
    if (zeile.startsWith(QStringLiteral("anbindung: "))) zeilen << zeile;
  return zeilen;
}

// The bytes of a file holding `text`: 0 Windows-1252 (every character of
// the text is one of its bytes: Latin-1, or one of the few the test uses
// from 0x80 to 0x9F), 1 UTF-8 with its mark, 2 UTF-16 LE, 3 UTF-16 BE with
// theirs. Built with Qt, apart from the converters under test.
std::string InKodierung(const QString& text, int art) {
  if (art == 1) return "\xEF\xBB\xBF" + text.toUtf8().toStdString();
  if (art == 2 || art == 3) {
    std::string bytes = art == 3 ? "\xFE\xFF" : "\xFF\xFE";
    for (const QChar c : text) {
      const char hoch = static_cast<char>(c.unicode() >> 8), tief = static_cast<char>(c.unicode() & 0xFF);
      bytes += art == 3 ? std::string{hoch, tief} : std::string{tief, hoch};
    }
    return bytes;
  }
  std::string bytes;
  for (const QChar c : text) {
    switch (c.unicode()) {
      case 0x20AC: bytes += '\x80'; break;  // €
      case 0x201E: bytes += '\x84'; break;  // „
      case 0x2013: bytes += '\x96'; break;  // –
      case 0x201C: bytes += '\x93'; break;  // “
      case 0x017D: bytes += '\x8E'; break;  // Ž
      default: bytes += static_cast<char>(c.unicode()); break;
    }
  }
  return bytes;
}

struct Meldung {
  QString titel;
  QString text;
};

}  // namespace

class AnbindungsfensterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(wurzel_.isValid());
    const std::string w = wurzel_.path().toStdString();
    daten_ = w + "/Max Muster/daten";
    bin_ = w + "/bin/";
    etc_ = w + "/etc";
    befund_ = std::string(PLAVO_FIXTURES) + "/anbindung/Meier Anna.PLAVO";
    std::filesystem::create_directories(bin_);
    std::filesystem::create_directories(etc_ + "/Orvan");
    // The runtime folder and the temporary folder are the user's alone, as
    // the instance socket needs them.
    std::filesystem::create_directories(w + "/laufzeit");
    std::filesystem::create_directories(w + "/temp");
    chmod((w + "/laufzeit").c_str(), 0700);
    chmod((w + "/temp").c_str(), 0700);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(daten_));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(w + "/laufzeit"));
    qputenv("TMPDIR", QByteArray::fromStdString(w + "/temp"));
    qunsetenv("PLAVO_ATTRAPPE_PAUSE");
    plattform::HostOrdnerUmleiten(bin_);
    // The installation in the system's configuration; the user has none.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(w + "/benutzer"));
    qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString(etc_));
    Schreiben(etc_ + "/Orvan/Plavo.conf", "[General]\nVerzeichnis=" + w + "/installation\n");
  }

  void init() {
    std::error_code fehler;
    std::filesystem::remove_all(daten_, fehler);
    std::filesystem::remove(bin_ + "plavo3", fehler);
    Schreiben(bin_ + "plavo3", kAttrappe);
    chmod((bin_ + "plavo3").c_str(), 0755);
    meldungen_.clear();
    gewaehlt_.clear();
    qunsetenv("PLAVO_ATTRAPPE_PAUSE");
    qunsetenv("PLAVO_ATTRAPPE_OHNE_ERGEBNIS");
    qunsetenv("PLAVO_ATTRAPPE_PROTOKOLL");
    qunsetenv("PLAVO_ATTRAPPE_FREIGABE");
    freigabe_ = wurzel_.path().toStdString() + "/freigabe";
    std::filesystem::remove(freigabe_, fehler);
  }

  // A stand-in still waiting ends.
  void cleanup() { Schreiben(freigabe_, ""); }

  void cleanupTestCase() { plattform::HostOrdnerUmleiten({}); }

  void ohneInstallationEndetDasProgramm() {
    const std::string w = wurzel_.path().toStdString();
    qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString(w + "/leer:" + w + "/leer2"));
    TForm1 form(Dialoge_());
    qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString(etc_));
    QVERIFY(!form.Installiert());
    QCOMPARE(meldungen_.size(), 1);
    QCOMPARE(meldungen_[0].titel, QStringLiteral("Installationsfehler:"));
    // The message names every file looked in, the user's first.
    QCOMPARE(meldungen_[0].text, QString::fromStdString("Kein Eintrag in " + w + "/benutzer/Orvan/Plavo.conf oder " + w +
                                                        "/leer/Orvan/Plavo.conf oder " + w +
                                                        "/leer2/Orvan/Plavo.conf - Plavo nicht installiert?"));
  }

  // A user without root rights: the installation only in the user's own
  // configuration ($XDG_CONFIG_HOME), none in the system's.
  void installationNurBeimBenutzer() {
    const std::string w = wurzel_.path().toStdString();
    const std::string eigen = w + "/eigen";
    std::filesystem::create_directories(eigen + "/Orvan");
    Schreiben(eigen + "/Orvan/Plavo.conf", "[General]\r\nVerzeichnis=" + w + "/meine installation/\r\n");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(eigen));
    qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString(w + "/leer"));
    TForm1 form(Dialoge_());
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(w + "/benutzer"));
    qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString(etc_));
    QVERIFY2(form.Installiert(), meldungen_.isEmpty() ? "" : qPrintable(meldungen_[0].text));
    QVERIFY(meldungen_.isEmpty());
    QCOMPARE(form.ProgrammOrdner(), w + "/meine installation/");
    QCOMPARE(form.Label2->text(), QString::fromStdString("Pfad zum Plavo-Programm: Datei='" + eigen +
                                                         "/Orvan/Plavo.conf'                  Wert='Verzeichnis'\n" +
                                                         w + "/meine installation/"));
  }

  void fensterNachVorgabe() {
    TForm1 form(Dialoge_());
    QVERIFY(form.Installiert());
    QVERIFY(meldungen_.isEmpty());
    QCOMPARE(form.windowTitle(), QStringLiteral("Anbindung Plavo3 - Demonstration"));
    QCOMPARE(form.size(), QSize(495, 545));
    QCOMPARE(form.Button2->text(), QStringLiteral("Befunddatei auswählen"));
    QCOMPARE(form.Button1->text(), QStringLiteral("Übergabe an Plavo"));
    QVERIFY(!form.Button1->isEnabled());
    QVERIFY(form.UHR->isActive());
    QCOMPARE(form.UHR->interval(), 1000);
    QVERIFY(form.Label2->text().endsWith(QStringLiteral("\n") + wurzel_.path() + QStringLiteral("/installation")));
    QVERIFY(form.Label2->text().contains(QStringLiteral("Datei='") + QString::fromStdString(etc_) +
                                         QStringLiteral("/Orvan/Plavo.conf'")));
    // The caption is shown whole: it wraps within the label's height; the
    // buttons stand below it and the text area still reaches the bottom.
    QVERIFY(form.Label2->text().startsWith(QStringLiteral("Pfad zum Plavo-Programm: ")));
    QVERIFY(form.Label2->wordWrap());
    QVERIFY(form.Label2->heightForWidth(form.Label2->width()) <= form.Label2->height());
    QVERIFY(form.Label2->geometry().right() < form.width());
    QVERIFY(form.Button2->y() > form.Label2->geometry().bottom());
    QCOMPARE(form.Button1->y(), form.Button2->y());
    QVERIFY(form.Memo1->y() > form.Button2->geometry().bottom());
    QCOMPARE(form.Memo1->geometry().bottom(), form.height() - 1);
  }

  void befunddateiZeigtAufruf() {
    TForm1 form(Dialoge_());
    gewaehlt_ = QString::fromStdString(befund_);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    const QString memo = form.Memo1->toPlainText();
    QVERIFY2(memo.contains(QStringLiteral("[Programm]\nAufruf=") + QString::fromStdString(AusDatei()) + "\n"),
             qPrintable(memo));
    QVERIFY(!memo.contains(QStringLiteral("C:\\PRAXIS")));
    QVERIFY(!memo.contains(QStringLiteral("; Fall")));
    QVERIFY(memo.contains(QStringLiteral("[Befund]\n11=f\n21=ww\n")));
    QVERIFY(form.Button1->isEnabled());
    // The copy lies in the per-user folder under the chosen file's name.
    const std::string kopie = daten_ + "/Orvan/Meier Anna.PLAVO";
    QCOMPARE(form.UebergabeDatei(), kopie);
    QCOMPARE(QString::fromStdString(Lesen(kopie)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), memo);
    QCOMPARE(form.ProgrammDatei(), bin_ + "plavo3");
    // The call, shortened to the label's width where it does not fit.
    LabelZeigtAufruf(form, QString::fromStdString(bin_ + "plavo3 \"" + kopie + "\""));
    // A cancelled dialog changes nothing.
    gewaehlt_.clear();
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(form.Memo1->toPlainText(), memo);
  }

  // A long file name: the call is shortened in the middle, both ends
  // showing, and the whole call is the label's tip.
  void langerDateinameWirdGekuerzt() {
    const std::string lang = wurzel_.path().toStdString() + "/Patient_4711_Mustermann_Erika_Befund_vom_15.12.2026.PLAVO";
    std::filesystem::copy_file(befund_, lang, std::filesystem::copy_options::overwrite_existing);
    TForm1 form(Dialoge_());
    gewaehlt_ = QString::fromStdString(lang);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    const QString aufruf = QString::fromStdString(bin_ + "plavo3 \"" + form.UebergabeDatei() + "\"");
    LabelZeigtAufruf(form, aufruf);
    QCOMPARE(form.Label1->toolTip(), aufruf);
    const QString zeile = form.Label1->text().section(QLatin1Char('\n'), 1);
    QVERIFY2(zeile.startsWith(aufruf.left(4)) && zeile.endsWith(QStringLiteral(".PLAVO\"")), qPrintable(zeile));
  }

  // Chosen files whose names are 240 to 255 bytes long, 255 being the longest
  // a folder of the usual file systems takes, in ASCII and with characters
  // of two, three and four bytes at every offset. Wants: the copy is written
  // under the chosen file's name with the chosen file's text and "Aufruf",
  // nothing else is left in the folder (no temporary file), no message; a
  // copy that holds results by then stays byte for byte, and the next copy
  // is written under a name of at most 255 bytes ending in "-2.PLAVO", its
  // stem a beginning of the chosen file's stem that ends between two
  // characters, cut only as far as the limit asks.
  void langeNamenBisZurGrenze() {
    QCOMPARE(::pathconf(wurzel_.path().toLocal8Bit().constData(), _PC_NAME_MAX), 255L);
    const std::string wahl = wurzel_.path().toStdString() + "/wahl/";
    std::filesystem::create_directories(wahl);
    const std::string befund = "[Patient]\r\nName=Lang\r\n\r\n[Befund]\r\n11=f\r\n";
    const std::string ergebnisse = "[Festzuschuss]\r\n1.1=11;1\r\n";
    const auto istUtf8 = [](const std::string& bytes) { return QString::fromStdString(bytes).toStdString() == bytes; };
    const auto eintraege = [this] {
      std::vector<std::string> namen;
      for (const auto& e : std::filesystem::directory_iterator(daten_ + "/Orvan"))
        namen.push_back(e.path().filename().string());
      std::sort(namen.begin(), namen.end());
      return namen;
    };
    const std::string zeichen[] = {"a", "\u00e4", "\u20ac", "\U0001F600"};
    for (std::size_t laenge = 240; laenge <= 255; ++laenge) {
      for (const std::string& z : zeichen) {
        for (std::size_t vorne = 0; vorne < z.size(); ++vorne) {
          std::string stamm(vorne, 'v');
          while (stamm.size() + z.size() + 6 <= laenge) stamm += z;
          while (stamm.size() + 6 < laenge) stamm += 'n';
          const std::string name = stamm + ".PLAVO";
          const std::string was = std::to_string(laenge) + " " + z + " +" + std::to_string(vorne);
          QVERIFY2(name.size() == laenge && istUtf8(name), was.c_str());
          std::error_code egal;
          std::filesystem::remove_all(daten_, egal);
          meldungen_.clear();
          Schreiben(wahl + name, befund);

          TForm1 form(Dialoge_());
          form.BefunddateiUebernehmen(wahl + name);
          const std::string kopie = daten_ + "/Orvan/" + name;
          QVERIFY2(meldungen_.isEmpty(), qPrintable(meldungen_.value(0).text));
          QVERIFY2(form.UebergabeDatei() == kopie, was.c_str());
          const std::string text = befund + "\r\n[Programm]\r\nAufruf=" + AusDatei() + "\r\n\r\n";
          QVERIFY2(Lesen(kopie) == text, (was + ": " + Lesen(kopie)).c_str());
          QVERIFY2(eintraege() == std::vector<std::string>{name}, was.c_str());

          // The copy holds results now: it stays, the next copy has a name
          // of its own.
          Schreiben(kopie, text + ergebnisse);
          form.BefunddateiUebernehmen(wahl + name);
          const std::string weitere = form.UebergabeDatei();
          const std::string weitererName = weitere.substr(weitere.rfind('/') + 1);
          QVERIFY2(weitererName.size() <= 255 && istUtf8(weitererName), (was + ": " + weitererName).c_str());
          QVERIFY2(weitererName.size() >= 8 && weitererName.substr(weitererName.size() - 8) == "-2.PLAVO",
                   (was + ": " + weitererName).c_str());
          const std::string weitererStamm = weitererName.substr(0, weitererName.size() - 8);
          QVERIFY2(stamm.compare(0, weitererStamm.size(), weitererStamm) == 0, (was + ": " + weitererName).c_str());
          if (weitererStamm.size() < stamm.size()) {
            std::size_t naechstes = 1;
            while ((static_cast<unsigned char>(stamm[weitererStamm.size() + naechstes]) & 0xC0) == 0x80) ++naechstes;
            QVERIFY2(weitererName.size() + naechstes > 255, (was + ": " + weitererName).c_str());
          }
          QVERIFY2(Lesen(weitere) == text, was.c_str());
          QVERIFY2(Lesen(kopie) == text + ergebnisse, was.c_str());
          std::vector<std::string> beide{name, weitererName};
          std::sort(beide.begin(), beide.end());
          QVERIFY2(eintraege() == beide, was.c_str());
          QCOMPARE(meldungen_.size(), 1);
          QCOMPARE(meldungen_[0].titel, QStringLiteral("Anbindung-Plavo"));
        }
      }
    }
  }

  void ganzerWeg() {
    TForm1 form(Dialoge_());
    gewaehlt_ = QString::fromStdString(befund_);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    // The user's edit reaches the main program.
    form.Memo1->appendPlainText(QStringLiteral("[Notiz]\nText=geändert"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(meldungen_.isEmpty());
    QVERIFY(form.UHR->isActive());
    QVERIFY(Lesen(form.UebergabeDatei()).find("[Notiz]\r\nText=ge\xE4ndert\r\n") != std::string::npos);

    // The result is taken over within about a second of being written.
    QVERIFY(WartenAufDatei(AusDatei(), 10000));
    QElapsedTimer uhr;
    uhr.start();
    QTRY_VERIFY_WITH_TIMEOUT(form.Memo1->toPlainText().contains(QStringLiteral("1.1=11;1")), 1800);
    QVERIFY(uhr.elapsed() <= 1800);
    QVERIFY(!Existiert(AusDatei()));
    QVERIFY(Existiert(TmpDatei()));
    QVERIFY(!form.UHR->isActive());
    QVERIFY(!form.Button1->isEnabled());
    // The main program got the copy's whole path, blanks and all.
    QVERIFY2(form.Memo1->toPlainText().contains(QStringLiteral("Argument=") +
                                                QString::fromStdString(form.UebergabeDatei()) + "\n"),
             qPrintable(form.Memo1->toPlainText()));

    // A later result waits for the next start.
    Schreiben(AusDatei(), "[Spaet]\r\n");
    QTest::qWait(1300);
    QVERIFY(Existiert(AusDatei()));
    QVERIFY(form.Memo1->toPlainText().contains(QStringLiteral("1.1=11;1")));
    std::filesystem::remove(AusDatei());

    // The next start: the first tick deletes the copy, a later one takes the
    // new result over.
    qputenv("PLAVO_ATTRAPPE_PAUSE", "2");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.UHR->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!Existiert(TmpDatei()), 1800);
    QVERIFY(form.UHR->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(Existiert(TmpDatei()), 10000);
    QVERIFY(!form.UHR->isActive());
    QVERIFY(form.Memo1->toPlainText().contains(QStringLiteral("1.1=11;1")));
    QVERIFY(meldungen_.isEmpty());
  }

  // A result that lies there when a hand-over starts (here one handed in
  // later for another patient) is not taken as that hand-over's result: it
  // is kept under a name of its own, never over an earlier kept one, the
  // user is told, and the polling waits for the hand-over's own result.
  void altesErgebnisWirdNichtUebernommen() {
    struct Fall {
      const char* alt;       // what lies in the result file at the start
      const char* behalten;  // the name it is kept under
    };
    const Fall faelle[] = {
        {"[Patient]\r\nName=J\xFCrgen Wei\xDF\r\n", "ANBINDUNG-ALT.AUS"},
        {"[Patient]\r\nName=Otto Spaet\r\n", "ANBINDUNG-ALT-2.AUS"},
    };
    TForm1 form(Dialoge_());
    gewaehlt_ = QString::fromStdString(befund_);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    // The stand-in writes its result only after the first ticks, which would
    // find the old file.
    qputenv("PLAVO_ATTRAPPE_PAUSE", "2");
    for (const Fall& f : faelle) {
      const std::string ordner = daten_ + "/Orvan/";
      meldungen_.clear();
      Schreiben(AusDatei(), f.alt);
      if (!form.Button1->isEnabled()) QTest::mouseClick(form.Button2, Qt::LeftButton);
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QVERIFY2(form.UHR->isActive(), f.behalten);
      // Kept, unchanged, and said so.
      QCOMPARE(Lesen(ordner + f.behalten), std::string(f.alt));
      QCOMPARE(meldungen_.size(), 1);
      QVERIFY2(meldungen_[0].text.startsWith(QStringLiteral("Ein älteres Ergebnis lag noch vor")),
               qPrintable(meldungen_[0].text));
      QVERIFY2(meldungen_[0].text.endsWith(QString::fromStdString(ordner + f.behalten)),
               qPrintable(meldungen_[0].text));
      // Ticks before the own result take nothing and keep polling.
      QTest::qWait(1300);
      QVERIFY2(form.UHR->isActive(), f.behalten);
      QVERIFY2(!form.Memo1->toPlainText().contains(QStringLiteral("Name=")), f.behalten);
      // The own result is taken over.
      QTRY_VERIFY_WITH_TIMEOUT(form.Memo1->toPlainText().contains(QStringLiteral("1.1=11;1")), 10000);
      QVERIFY2(form.Memo1->toPlainText().contains(QStringLiteral("Argument=") +
                                                  QString::fromStdString(form.UebergabeDatei())),
               qPrintable(form.Memo1->toPlainText()));
      QVERIFY(!form.UHR->isActive());
    }
    // Nothing kept earlier was replaced.
    QCOMPARE(Lesen(daten_ + "/Orvan/ANBINDUNG-ALT.AUS"), std::string(faelle[0].alt));
  }

  // While a hand-over runs, no second one starts, also when another file is
  // chosen meanwhile; the result is shown under the call of the hand-over
  // it belongs to, and then the next file may be handed over.
  void keineZweiteUebergabeWaehrendEineLaeuft() {
    const std::string protokoll = wurzel_.path().toStdString() + "/protokoll";
    std::filesystem::remove(protokoll);
    qputenv("PLAVO_ATTRAPPE_PROTOKOLL", QByteArray::fromStdString(protokoll));
    qputenv("PLAVO_ATTRAPPE_PAUSE", "1");
    const std::string zweiter = wurzel_.path().toStdString() + "/Weber Bernd.PLAVO";
    std::filesystem::copy_file(befund_, zweiter, std::filesystem::copy_options::overwrite_existing);

    TForm1 form(Dialoge_());
    gewaehlt_ = QString::fromStdString(befund_);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    const std::string ersteKopie = form.UebergabeDatei();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.UebergabeLaeuft());
    QVERIFY(!form.Button1->isEnabled());
    QVERIFY2(form.Button1->toolTip().startsWith(QStringLiteral("Eine Übergabe läuft noch")),
             qPrintable(form.Button1->toolTip()));

    // The next patient chosen: still no second hand-over.
    gewaehlt_ = QString::fromStdString(zweiter);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(form.UebergabeDatei(), daten_ + "/Orvan/Weber Bernd.PLAVO");
    QVERIFY(!form.Button1->isEnabled());
    form.Button1Click();
    QVERIFY(form.UebergabeLaeuft());

    // The first hand-over's result, under its own call.
    QTRY_VERIFY_WITH_TIMEOUT(form.Memo1->toPlainText().contains(QStringLiteral("1.1=11;1")), 10000);
    QVERIFY2(form.Memo1->toPlainText().contains(QStringLiteral("Argument=") + QString::fromStdString(ersteKopie) + "\n"),
             qPrintable(form.Memo1->toPlainText()));
    LabelZeigtAufruf(form, QString::fromStdString(bin_ + "plavo3 \"" + ersteKopie + "\""));
    QVERIFY(!form.UebergabeLaeuft());
    QVERIFY(form.Button1->toolTip().isEmpty());
    QCOMPARE(Lesen(protokoll), ersteKopie + "\n");
    QVERIFY(meldungen_.isEmpty());

    // Now the next patient can be handed over.
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(form.Button1->isEnabled());
  }

  // A main program that ends without writing a result ends its hand-over:
  // the next one may start, and the polling goes on.
  void uebergabeEndetMitIhremProgramm() {
    qputenv("PLAVO_ATTRAPPE_OHNE_ERGEBNIS", "1");
    TForm1 form(Dialoge_());
    gewaehlt_ = QString::fromStdString(befund_);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.UebergabeLaeuft());
    QVERIFY(!form.Button1->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(form.Button1->isEnabled(), 5000);
    QVERIFY(!form.UebergabeLaeuft());
    QVERIFY(form.Button1->toolTip().isEmpty());
    QVERIFY(form.UHR->isActive());
    QVERIFY(meldungen_.isEmpty());
  }

  // A result lying there when the window is made is set aside and named, as
  // at the start of a hand-over; so it is when this start was given a file,
  // which is then taken over.
  void altesErgebnisBeimStartWirdBeiseitegelegt() {
    const std::string alt = "[Patient]\r\nName=Alt\r\n";
    Schreiben(AusDatei(), alt);
    {
      TForm1 form(Dialoge_());
      QVERIFY(!Existiert(AusDatei()));
      const std::string behalten = daten_ + "/Orvan/ANBINDUNG-ALT.AUS";
      QCOMPARE(Lesen(behalten), alt);
      QCOMPARE(meldungen_.size(), 1);
      QVERIFY2(meldungen_[0].text.startsWith(QStringLiteral("Ein älteres Ergebnis lag beim Start noch vor")),
               qPrintable(meldungen_[0].text));
      QVERIFY2(meldungen_[0].text.endsWith(QString::fromStdString(behalten)), qPrintable(meldungen_[0].text));
      QVERIFY(form.UHR->isActive());
      QVERIFY(form.Memo1->toPlainText().isEmpty());
    }
    meldungen_.clear();
    const std::string ergebnis = "[Patient]\r\nName=Alt\r\n\r\n[BEMA]\r\n19=1\r\n\r\n[Festzuschuss]\r\n1.1=11;1\r\n";
    Schreiben(AusDatei(), ergebnis);
    const std::string neu = wurzel_.path().toStdString() + "/Neu.PLAVO";
    Schreiben(neu, "[Patient]\r\nName=Neu\r\n");
    TForm1 form(Dialoge_(), nullptr, Gelesen(neu));
    const std::string behalten = daten_ + "/Orvan/ANBINDUNG-ALT-2.AUS";
    QCOMPARE(Lesen(behalten), ergebnis);
    // The file of this start is taken over as the window is made.
    QVERIFY(!Existiert(AusDatei()));
    QCOMPARE(Lesen(TmpDatei()), Lesen(neu));
    QVERIFY(form.Memo1->toPlainText().contains(QStringLiteral("Name=Neu")));
    QVERIFY(!form.UHR->isActive());
    QCOMPARE(meldungen_.size(), 1);
    QVERIFY2(meldungen_[0].text.startsWith(QStringLiteral("Ein älteres Ergebnis lag beim Start noch vor")),
             qPrintable(meldungen_[0].text));
    QVERIFY2(meldungen_[0].text.endsWith(QString::fromStdString(behalten)), qPrintable(meldungen_[0].text));
  }

  // A result file the main program refuses to write (it keeps its results
  // in the hand-over file then), or a copy's name taken by a folder, is
  // reported once and the polling ends.
  void unbrauchbaresZielWirdGemeldet() {
    struct Fall {
      const char* was;
      void (*anlegen)();
      std::string (*pfad)();
    };
    const Fall faelle[] = {
        {"Ordner", [] { std::filesystem::create_directory(AusDatei()); }, &AusDatei},
        {"Pipe", [] { QCOMPARE(mkfifo(AusDatei().c_str(), 0600), 0); }, &AusDatei},
        {"Verweis", [] { std::filesystem::create_symlink(AusDatei() + ".fehlt", AusDatei()); }, &AusDatei},
        {"Ordner als Kopie",
         [] {
           std::filesystem::create_directories(TmpDatei() + "/inhalt");
           Schreiben(AusDatei(), "[Ergebnis]\r\n");
         },
         &TmpDatei},
    };
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      meldungen_.clear();
      TForm1 form(Dialoge_());
      gewaehlt_ = QString::fromStdString(befund_);
      QTest::mouseClick(form.Button2, Qt::LeftButton);
      f.anlegen();
      form.UHRTimer();
      QVERIFY2(!form.UHR->isActive(), f.was);
      QCOMPARE(meldungen_.size(), 1);
      QCOMPARE(meldungen_[0].titel, QStringLiteral("Dateifehler"));
      const QString& text = meldungen_[0].text;
      QVERIFY2(text.startsWith(QStringLiteral("Das Ergebnis kann nicht übernommen werden:\n") +
                               QString::fromStdString(f.pfad())),
               qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("in der Übergabedatei:\n") + QString::fromStdString(form.UebergabeDatei())),
               qPrintable(text));
      QVERIFY2(form.Button1->isEnabled(), f.was);
    }
  }

  // A result file the main program cannot write, found while a hand-over
  // runs, is said once; while that hand-over's main program is still open no
  // other hand-over starts, whatever lies in the result file's place. The
  // main program then keeps its results in its hand-over copy: once it has
  // ended, that copy is never written over. The next hand-over of the
  // patient, and the patient chosen again, write a new copy under the next
  // free name and say so.
  void unbrauchbaresZielWaehrendDerUebergabe() {
    struct Fall {
      const char* was;
      void (*anlegen)();
      bool ergebnisInKopie;  // the main program keeps its results in the copy
    };
    const Fall faelle[] = {
        {"Ordner", [] { std::filesystem::create_directory(AusDatei()); }, true},
        {"Pipe", [] { QCOMPARE(mkfifo(AusDatei().c_str(), 0600), 0); }, true},
        {"Verweis", [] { std::filesystem::create_symlink(AusDatei() + ".fehlt", AusDatei()); }, true},
        {"Ordner als Kopie", [] { std::filesystem::create_directories(TmpDatei() + "/inhalt"); }, false},
    };
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      std::filesystem::remove(freigabe_);
      meldungen_.clear();
      qunsetenv("PLAVO_ATTRAPPE_OHNE_ERGEBNIS");
      qputenv("PLAVO_ATTRAPPE_FREIGABE", QByteArray::fromStdString(freigabe_));
      TForm1 form(Dialoge_());
      gewaehlt_ = QString::fromStdString(befund_);
      QTest::mouseClick(form.Button2, Qt::LeftButton);
      const std::string kopie = form.UebergabeDatei();
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QVERIFY2(form.UebergabeLaeuft(), f.was);

      f.anlegen();
      form.UHRTimer();
      QCOMPARE(meldungen_.size(), 1);
      QVERIFY2(meldungen_[0].text.startsWith(QStringLiteral("Das Ergebnis kann nicht übernommen werden:")),
               qPrintable(meldungen_[0].text));

      // While its main program is open: no second hand-over, also with the
      // patient chosen again, and nothing said twice.
      QTest::mouseClick(form.Button2, Qt::LeftButton);
      QVERIFY2(!form.Button1->isEnabled(), f.was);
      form.Button1Click();
      QTest::qWait(1100);
      QVERIFY2(!form.Button1->isEnabled(), f.was);
      QVERIFY2(form.UebergabeLaeuft(), f.was);
      QCOMPARE(meldungen_.size(), 1);

      // It ends, and the hand-over with it.
      Schreiben(freigabe_, "");
      QTRY_VERIFY2_WITH_TIMEOUT(form.Button1->isEnabled(), f.was, 5000);
      QVERIFY2(!form.UebergabeLaeuft(), f.was);
      QVERIFY2(!form.UHR->isActive(), f.was);
      const std::string mitErgebnis = Lesen(kopie);
      QVERIFY2((mitErgebnis.find("[Festzuschuss]") != std::string::npos) == f.ergebnisInKopie, f.was);

      // The next hand-over of the patient, then the patient chosen again:
      // the copy with the results stays as it is.
      const std::string neu = f.ergebnisInKopie ? KopieDatei(kopie, 2) : kopie;
      const QString gesagt = QStringLiteral("Die Übergabedatei\n") + QString::fromStdString(kopie) +
                             QStringLiteral("\nenthält Ergebnisse");
      qputenv("PLAVO_ATTRAPPE_OHNE_ERGEBNIS", "1");
      for (QPushButton* knopf : {form.Button1, form.Button2}) {
        meldungen_.clear();
        QTRY_VERIFY2_WITH_TIMEOUT(form.Button1->isEnabled(), f.was, 5000);
        QTest::mouseClick(knopf, Qt::LeftButton);
        if (f.ergebnisInKopie) QCOMPARE(Lesen(kopie), mitErgebnis);
        QCOMPARE(form.UebergabeDatei(), neu);
        LabelZeigtAufruf(form, QString::fromStdString(bin_ + "plavo3 \"" + neu + "\""));
        const bool neueKopieGesagt = std::any_of(meldungen_.begin(), meldungen_.end(), [&](const Meldung& m) {
          return m.text.startsWith(gesagt) && m.text.endsWith(QString::fromStdString(neu));
        });
        QVERIFY2(neueKopieGesagt == f.ergebnisInKopie, f.was);
      }
      QTRY_VERIFY2_WITH_TIMEOUT(form.Button1->isEnabled(), f.was, 5000);
    }
  }

  void plavoVorPlavo3() {
    Schreiben(bin_ + "plavo", std::string(kAttrappe) + "touch \"$ziel.plavo\"\n");
    chmod((bin_ + "plavo").c_str(), 0755);
    TForm1 form(Dialoge_());
    gewaehlt_ = QString::fromStdString(befund_);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(form.ProgrammDatei(), bin_ + "plavo");
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(WartenAufDatei(AusDatei() + ".plavo", 10000));
    std::filesystem::remove(bin_ + "plavo");
  }

  void startGescheitert() {
    std::filesystem::remove(bin_ + "plavo3");
    TForm1 form(Dialoge_());
    form.UHR->stop();
    gewaehlt_ = QString::fromStdString(befund_);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(meldungen_.size(), 1);
    QCOMPARE(meldungen_[0].text, QStringLiteral("Programmausführung gescheitert!"));
    QVERIFY(!form.UHR->isActive());
    QVERIFY(form.Button1->isEnabled());
  }

  void dateifehlerWerdenGemeldet() {
    TForm1 form(Dialoge_());
    // A chosen file that cannot be read.
    gewaehlt_ = wurzel_.path() + QStringLiteral("/fehlt.PLAVO");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(meldungen_.size(), 1);
    QCOMPARE(meldungen_[0].text, QStringLiteral("Befunddatei nicht lesbar:\n") + gewaehlt_ +
                                     QStringLiteral(" ist nicht vorhanden"));
    QVERIFY(!form.Button1->isEnabled());
    QVERIFY(form.Memo1->toPlainText().isEmpty());

    // A per-user folder that cannot be created (a file in its place; the
    // window made it at its start).
    std::filesystem::remove_all(daten_);
    std::filesystem::create_directories(daten_);
    Schreiben(daten_ + "/Orvan", "x");
    gewaehlt_ = QString::fromStdString(befund_);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(meldungen_.size(), 2);
    // The message names the folder and why it cannot be made.
    QCOMPARE(meldungen_[1].text, QString::fromStdString("Kein Übergabeordner: " + daten_ + "/Orvan/ kann nicht angelegt "
                                                        "werden: „" + daten_ + "/Orvan“ ist kein Ordner"));
    QVERIFY(!form.Button1->isEnabled());
    std::filesystem::remove(daten_ + "/Orvan");

    // A copy that cannot be written (a folder in its place) leaves nothing
    // to hand over, not even the copy chosen before.
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(form.Button1->isEnabled());
    std::filesystem::remove(daten_ + "/Orvan/Meier Anna.PLAVO");
    std::filesystem::create_directories(daten_ + "/Orvan/Meier Anna.PLAVO/x");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(meldungen_.size(), 3);
    QVERIFY(meldungen_[2].text.startsWith(QStringLiteral("Übergabedatei nicht speicherbar:")));
    // The message names the file and the cause.
    QVERIFY2(meldungen_[2].text.endsWith(QStringLiteral("/Orvan/Meier Anna.PLAVO ist ein Ordner")),
             qPrintable(meldungen_[2].text));
    QVERIFY(!form.Button1->isEnabled());
    QVERIFY(form.UebergabeDatei().empty());
  }

  // A later start while a hand-over runs hands in a file that is not that
  // hand-over's result: it is refused, nothing is written (neither the
  // result file, nor the file itself), and the hand-over takes its own
  // result, with nothing set aside. The later start says why and ends with
  // exit code 1.
  void zweiterStartWaehrendEinerUebergabe() {
    enum class Lage { plavoOffen, ergebnisLiegtVor, zielUnbrauchbar };
    struct Fall {
      const char* was;
      Lage lage;
    };
    const Fall faelle[] = {
        {"Plavo noch geöffnet", Lage::plavoOffen},
        {"Ergebnis noch nicht übernommen", Lage::ergebnisLiegtVor},
        {"Ziel ist ein Ordner", Lage::zielUnbrauchbar},
    };
    const std::string fremd = wurzel_.path().toStdString() + "/Weber Bernd.PLAVO";
    const std::string fremdText = "[Patient]\r\nName=Weber Bernd\r\n\r\n[Befund]\r\n5=kw\r\n";
    Schreiben(fremd, fremdText);
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      std::filesystem::remove(freigabe_);
      meldungen_.clear();
      qputenv("PLAVO_ATTRAPPE_FREIGABE", QByteArray::fromStdString(freigabe_));
      TForm1 form(Dialoge_());
      Einzelinstanz instanz;
      QCOMPARE(instanz.Anmelden(), Einzelinstanz::Stand::erste);
      int anfragen = 0;
      instanz.AnfrageSetzen([&](const Startdatei& datei) {
        ++anfragen;
        return form.WeitererStart(datei);
      });
      gewaehlt_ = QString::fromStdString(befund_);
      QTest::mouseClick(form.Button2, Qt::LeftButton);
      const std::string kopie = form.UebergabeDatei();
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QVERIFY2(form.UebergabeLaeuft(), f.was);
      switch (f.lage) {
        case Lage::plavoOffen:
          break;
        case Lage::ergebnisLiegtVor:
          // Written, not yet taken over.
          form.UHR->stop();
          Schreiben(freigabe_, "");
          QVERIFY(WartenAufDatei(AusDatei(), 10000));
          break;
        case Lage::zielUnbrauchbar:
          std::filesystem::create_directory(AusDatei());
          form.UHRTimer();
          meldungen_.clear();
          break;
      }
      const std::string vorher = f.lage == Lage::ergebnisLiegtVor ? Lesen(AusDatei()) : std::string();

      QProcess zweite;
      zweite.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(fremd)});
      QTRY_VERIFY_WITH_TIMEOUT(zweite.state() == QProcess::NotRunning, 20000);
      QCOMPARE(zweite.exitStatus(), QProcess::NormalExit);
      const QString ausgabe = QString::fromLocal8Bit(zweite.readAllStandardError());
      QVERIFY2(zweite.exitCode() == 1, qPrintable(ausgabe));
      QCOMPARE(anfragen, 1);

      // Nothing written, refused and said so.
      QVERIFY2(form.UebergabeLaeuft(), f.was);
      QCOMPARE(Lesen(fremd), fremdText);
      switch (f.lage) {
        case Lage::plavoOffen:
          QVERIFY2(!Existiert(AusDatei()), f.was);
          break;
        case Lage::ergebnisLiegtVor:
          QCOMPARE(Lesen(AusDatei()), vorher);
          break;
        case Lage::zielUnbrauchbar:
          QVERIFY2(std::filesystem::is_empty(AusDatei()), f.was);
          break;
      }
      QVERIFY2(ausgabe.startsWith(QStringLiteral("anbindung: Anbindung-Plavo: Die Datei ") + QString::fromStdString(fremd) +
                                  QStringLiteral(" wird nicht übernommen: Eine Übergabe läuft noch")),
               qPrintable(ausgabe));
      QTest::qWait(1100);
      QVERIFY2(meldungen_.isEmpty(), qPrintable(meldungen_.value(0).text));
      QVERIFY2(!form.Memo1->toPlainText().contains(QStringLiteral("Weber Bernd")), f.was);

      // The hand-over's own result.
      const QString eigenes = QStringLiteral("Argument=") + QString::fromStdString(kopie);
      switch (f.lage) {
        case Lage::plavoOffen:
          Schreiben(freigabe_, "");
          QTRY_VERIFY2_WITH_TIMEOUT(form.Memo1->toPlainText().contains(eigenes), f.was, 10000);
          break;
        case Lage::ergebnisLiegtVor:
          form.UHR->start();
          QTRY_VERIFY2_WITH_TIMEOUT(form.Memo1->toPlainText().contains(eigenes), f.was, 10000);
          break;
        case Lage::zielUnbrauchbar:
          Schreiben(freigabe_, "");
          QTRY_VERIFY2_WITH_TIMEOUT(form.Button1->isEnabled(), f.was, 10000);
          QVERIFY2(Lesen(kopie).find(eigenes.toStdString()) != std::string::npos, f.was);
          break;
      }
      QVERIFY2(!form.UebergabeLaeuft(), f.was);
      QVERIFY2(!form.Memo1->toPlainText().contains(QStringLiteral("Weber Bernd")), f.was);
      QVERIFY2(!Existiert(AltesErgebnisDatei(AusDatei(), 1)), f.was);
      QVERIFY2(meldungen_.isEmpty(), f.was);
    }
  }

  void zweiteInstanzUebergibtIhreDatei() {
    TForm1 form(Dialoge_());
    Einzelinstanz instanz;
    QCOMPARE(instanz.Anmelden(), Einzelinstanz::Stand::erste);
    int gezeigt = 0;
    instanz.AnfrageSetzen([&](const Startdatei& datei) {
      ++gezeigt;
      return form.WeitererStart(datei);
    });
    form.showMinimized();
    // The state after a take-over: the timer stands still.
    form.UHR->stop();

    // The later start waits for the running instance's answer.
    QProcess zweite;
    zweite.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(befund_)});
    QTRY_VERIFY_WITH_TIMEOUT(zweite.state() == QProcess::NotRunning, 20000);
    QCOMPARE(zweite.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zweite.exitCode(), 0);
    QCOMPARE(gezeigt, 1);
    QVERIFY(!(form.windowState() & Qt::WindowMinimized));
    QVERIFY(form.isVisible());

    // The file is taken over and shown by the time the answer comes, also
    // with the timer standing still.
    QVERIFY(form.Memo1->toPlainText().contains(QStringLiteral("Aufruf=C:\\PRAXIS\\RUECK.INI")));
    QVERIFY(!Existiert(AusDatei()));
    QCOMPARE(Lesen(TmpDatei()), Lesen(befund_));
    QVERIFY(!form.UHR->isActive());

    // An argument that names no file is not handed over: the later start
    // says so and ends with exit code 1, without asking the window.
    const std::string fehlt = wurzel_.path().toStdString() + "/Fehlt.PLAVO";
    QProcess dritte;
    dritte.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(fehlt)});
    QTRY_VERIFY_WITH_TIMEOUT(dritte.state() == QProcess::NotRunning, 20000);
    const QString ausgabe = QString::fromLocal8Bit(dritte.readAllStandardError());
    QVERIFY2(dritte.exitCode() == 1, qPrintable(ausgabe));
    QVERIFY2(ausgabe.contains(QStringLiteral("Datei nicht übergeben: „") + QString::fromStdString(fehlt) +
                              QStringLiteral("“ ist nicht vorhanden")),
             qPrintable(ausgabe));
    QCOMPARE(gezeigt, 1);
  }

  // Later starts after a take-over (of a first start's file, or of a
  // hand-over's result), one after the other: the running instance takes
  // each file over and shows it by the time its start has the answer, as it
  // takes over the first; nothing waits in the result file, nothing is set
  // aside, and the next hand-over takes its own result with nothing set
  // aside either. The running instance is this window, or the real program
  // (whose taken-over file is the copy it shows).
  void weitereStartsNachEinerUebernahme() {
    enum class Instanz { fenster, programm };
    enum class Vorher { ersteDatei, uebergabe };
    struct Fall {
      const char* was;
      Instanz instanz;
      Vorher vorher;
    };
    const Fall faelle[] = {
        {"window, after a first start's file", Instanz::fenster, Vorher::ersteDatei},
        {"window, after a hand-over's result", Instanz::fenster, Vorher::uebergabe},
        {"program, after a first start's file", Instanz::programm, Vorher::ersteDatei},
    };
    const std::string w = wurzel_.path().toStdString();
    const std::string erste = w + "/Erste Anna.PLAVO";
    Schreiben(erste, "[Patient]\r\nName=Erste Anna\r\n");
    struct Weiterer {
      std::string datei;
      QString name;
    };
    const Weiterer weitere[] = {{w + "/Weber Bernd.PLAVO", QStringLiteral("Weber Bernd")},
                                {w + "/Zweig Carla.PLAVO", QStringLiteral("Zweig Carla")}};
    Schreiben(weitere[0].datei, "[Patient]\r\nName=Weber Bernd\r\n\r\n[Befund]\r\n5=kw\r\n");
    Schreiben(weitere[1].datei, "[Patient]\r\nName=Zweig Carla\r\n\r\n[Befund]\r\n30=f\r\n");
    const auto nichtsBeiseite = [this] {
      for (const auto& eintrag : std::filesystem::directory_iterator(daten_ + "/Orvan"))
        if (eintrag.path().filename().string().rfind("ANBINDUNG-ALT", 0) == 0) return false;
      return true;
    };

    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      meldungen_.clear();
      std::unique_ptr<TForm1> form;
      std::unique_ptr<Einzelinstanz> instanz;
      QProcess programm;
      // The first take-over.
      if (f.instanz == Instanz::programm) {
        programm.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(erste)});
        QTRY_VERIFY2_WITH_TIMEOUT(Lesen(TmpDatei()) == Lesen(erste) || programm.state() == QProcess::NotRunning, f.was,
                                  20000);
        QVERIFY2(programm.state() == QProcess::Running, qPrintable(programm.readAllStandardError()));
      } else {
        form = std::make_unique<TForm1>(Dialoge_(), nullptr, Gelesen(f.vorher == Vorher::ersteDatei ? erste : std::string()));
        instanz = std::make_unique<Einzelinstanz>();
        QCOMPARE(instanz->Anmelden(), Einzelinstanz::Stand::erste);
        instanz->AnfrageSetzen([&form](const Startdatei& datei) { return form->WeitererStart(datei); });
        if (f.vorher == Vorher::ersteDatei) {
          QTRY_VERIFY2_WITH_TIMEOUT(form->Memo1->toPlainText().contains(QStringLiteral("Name=Erste Anna")), f.was, 5000);
        } else {
          gewaehlt_ = QString::fromStdString(befund_);
          QTest::mouseClick(form->Button2, Qt::LeftButton);
          QTest::mouseClick(form->Button1, Qt::LeftButton);
          QTRY_VERIFY2_WITH_TIMEOUT(form->Memo1->toPlainText().contains(QStringLiteral("1.1=11;1")), f.was, 10000);
        }
        QVERIFY2(!form->UHR->isActive(), f.was);
      }
      QVERIFY2(!Existiert(AusDatei()), f.was);

      // Each later start's file is taken over and shown when its start ends.
      for (const auto& [datei, name] : weitere) {
        QProcess spaeter;
        spaeter.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(datei)});
        QTRY_VERIFY2_WITH_TIMEOUT(spaeter.state() == QProcess::NotRunning, f.was, 20000);
        const QString ausgabe = QString::fromLocal8Bit(spaeter.readAllStandardError());
        QCOMPARE(spaeter.exitStatus(), QProcess::NormalExit);
        QVERIFY2(spaeter.exitCode() == 0, qPrintable(ausgabe));
        QVERIFY2(!Existiert(AusDatei()), (std::string(f.was) + ": " + datei).c_str());
        QVERIFY2(Lesen(TmpDatei()) == Lesen(datei), (std::string(f.was) + ": " + datei).c_str());
        if (form) {
          QVERIFY2(form->Memo1->toPlainText().contains(QStringLiteral("Name=") + name),
                   qPrintable(form->Memo1->toPlainText()));
          QVERIFY2(!form->UHR->isActive(), f.was);
        }
        QVERIFY2(nichtsBeiseite(), f.was);
      }

      // The next hand-over takes its own result; nothing is set aside.
      if (form) {
        gewaehlt_ = QString::fromStdString(befund_);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        const QString eigenes = QStringLiteral("Argument=") + QString::fromStdString(form->UebergabeDatei());
        QTRY_VERIFY2_WITH_TIMEOUT(form->Memo1->toPlainText().contains(eigenes), f.was, 10000);
        QVERIFY2(meldungen_.isEmpty(), qPrintable(meldungen_.value(0).text));
      } else {
        QTest::qWait(1200);
        programm.kill();
        programm.waitForFinished(10000);
        const QString ausgabe = QString::fromLocal8Bit(programm.readAllStandardError());
        QVERIFY2(!ausgabe.contains(QStringLiteral("Ergebnis")), qPrintable(ausgabe));
      }
      QVERIFY2(nichtsBeiseite(), f.was);
      instanz.reset();
      form.reset();
    }
  }

  // A later start while the running instance still shows a message of its
  // own start (an older result set aside) waits for it: its file is handed
  // over once the window is ready, and only then does it end with exit code
  // 0. A running instance that ends before it is ready takes nothing: the
  // later start says so and ends with exit code 1.
  void weitererStartWaehrendDerStartmeldung() {
    struct Fall {
      const char* was;
      bool ersteEndet;  // the running instance ends while its message shows
    };
    const Fall faelle[] = {
        {"message closed, window ready", false},
        {"running instance ends during its message", true},
    };
    const std::string fremd = wurzel_.path().toStdString() + "/Weber Bernd.PLAVO";
    const std::string fremdText = "[Patient]\r\nName=Weber Bernd\r\n\r\n[Befund]\r\n5=kw\r\n";
    Schreiben(fremd, fremdText);
    const std::string alt = "[Patient]\r\nName=Alt\r\n\r\n[Festzuschuss]\r\n1.1=11;1\r\n";
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      meldungen_.clear();
      Schreiben(AusDatei(), alt);

      // The program block's order: the instance first, then the window,
      // whose start shows its message; requests are taken once it is made.
      auto instanz = std::make_unique<Einzelinstanz>();
      QCOMPARE(instanz->Anmelden(), Einzelinstanz::Stand::erste);
      QProcess zweite;
      bool zweiteLiefWaehrendDerMeldung = false;
      Dialoge d = Dialoge_();
      d.meldung = [&](QWidget*, const QString& titel, const QString& text) {
        meldungen_.push_back({titel, text});
        if (!text.startsWith(QStringLiteral("Ein älteres Ergebnis lag beim Start noch vor"))) return;
        // While the message shows, the event loop turns.
        zweite.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(fremd)});
        QTRY_VERIFY_WITH_TIMEOUT(instanz->WartendeAnfragen() == 1 || zweite.state() == QProcess::NotRunning, 15000);
        QTest::qWait(500);
        zweiteLiefWaehrendDerMeldung = zweite.state() != QProcess::NotRunning;
        if (f.ersteEndet) instanz.reset();
      };
      TForm1 form(d);
      QVERIFY2(zweiteLiefWaehrendDerMeldung, f.was);
      QVERIFY2(!Existiert(AusDatei()), f.was);
      QCOMPARE(Lesen(daten_ + "/Orvan/ANBINDUNG-ALT.AUS"), alt);
      if (instanz)
        instanz->AnfrageSetzen([&form](const Startdatei& datei) { return form.WeitererStart(datei); });

      QTRY_VERIFY2_WITH_TIMEOUT(zweite.state() == QProcess::NotRunning, f.was, 20000);
      const QString ausgabe = QString::fromLocal8Bit(zweite.readAllStandardError());
      QCOMPARE(zweite.exitStatus(), QProcess::NormalExit);
      if (f.ersteEndet) {
        QVERIFY2(zweite.exitCode() == 1, qPrintable(ausgabe));
        QVERIFY2(ausgabe.contains(QStringLiteral("nicht bestätigt")) && ausgabe.contains(QString::fromStdString(fremd)),
                 qPrintable(ausgabe));
        QTest::qWait(1200);
        QVERIFY2(!Existiert(AusDatei()), f.was);
        QVERIFY2(form.Memo1->toPlainText().isEmpty(), f.was);
      } else {
        QVERIFY2(zweite.exitCode() == 0, qPrintable(ausgabe));
        QTRY_VERIFY2_WITH_TIMEOUT(form.Memo1->toPlainText().contains(QStringLiteral("Name=Weber Bernd")), f.was, 1800);
      }
      QCOMPARE(Lesen(fremd), fremdText);
      QCOMPARE(meldungen_.size(), 1);
    }
  }

  // The real program's first start with a file: a result still waiting in
  // the result file is set aside first, under a name no kept result has,
  // and named; then the file is taken over.
  void ersterStartMitDateiLegtErgebnisBeiseite() {
    struct Fall {
      const char* was;
      const char* ergebnis;       // in the result file before the start; null: none
      bool altBelegt;             // "ANBINDUNG-ALT.AUS" holds a kept result already
      const char* behalten;       // where the result is kept
    };
    const Fall faelle[] = {
        {"hand-back waiting",
         "[Patient]\r\nName=Alt\r\n\r\n[BEMA]\r\n19=1\r\n\r\n[Festzuschuss]\r\n2.1=36-34;1\r\n", false,
         "ANBINDUNG-ALT.AUS"},
        {"hand-back waiting, one kept before", "[Festzuschuss]\r\n1.1=11;1\r\n", true, "ANBINDUNG-ALT-2.AUS"},
        {"nothing waiting", nullptr, false, nullptr},
    };
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      std::filesystem::create_directories(daten_ + "/Orvan");
      const std::string frueher = "[Festzuschuss]\r\n3.1=13;1\r\n";
      if (f.altBelegt) Schreiben(daten_ + "/Orvan/ANBINDUNG-ALT.AUS", frueher);
      if (f.ergebnis != nullptr) Schreiben(AusDatei(), f.ergebnis);

      QProcess erste;
      erste.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(befund_)});
      QVERIFY2(erste.waitForStarted(10000), f.was);
      // The file reaches the result file and is taken over.
      QElapsedTimer uhr;
      uhr.start();
      while (Lesen(AusDatei()) != Lesen(befund_) && Lesen(TmpDatei()) != Lesen(befund_) &&
             erste.state() != QProcess::NotRunning && uhr.elapsed() < 20000)
        QTest::qWait(20);
      QTest::qWait(300);
      const bool lief = erste.state() != QProcess::NotRunning;
      erste.kill();
      erste.waitForFinished(10000);
      const QString ausgabe = QString::fromLocal8Bit(erste.readAllStandardError());
      QVERIFY2(lief, qPrintable(ausgabe));
      QVERIFY2(Lesen(AusDatei()) == Lesen(befund_) || Lesen(TmpDatei()) == Lesen(befund_), f.was);

      if (f.ergebnis == nullptr) {
        QVERIFY2(!Existiert(daten_ + "/Orvan/ANBINDUNG-ALT.AUS"), f.was);
        QVERIFY2(!ausgabe.contains(QStringLiteral("Ergebnis")), qPrintable(ausgabe));
        continue;
      }
      const std::string behalten = daten_ + "/Orvan/" + f.behalten;
      QVERIFY2(Lesen(behalten) == f.ergebnis, f.was);
      if (f.altBelegt) QVERIFY2(Lesen(daten_ + "/Orvan/ANBINDUNG-ALT.AUS") == frueher, f.was);
      QVERIFY2(ausgabe.contains(QStringLiteral("Ein älteres Ergebnis lag beim Start noch vor; es wird nicht übernommen.")) &&
                   ausgabe.contains(QString::fromStdString(behalten)),
               qPrintable(ausgabe));
    }
  }

  // A copy that stops short (a full disk; here a file size limit below the
  // file's size) leaves the file lying there as it was, nothing beside it,
  // and the message names the file and the full disk: the hand-over copy
  // of a chosen file, and the file a first start copies over the result
  // file.
  void kurzesSchreibenNenntUrsache() {
    const std::string voll = " kann nicht gespeichert werden: der Datenträger ist voll";
    const std::string kopie = daten_ + "/Orvan/Meier Anna.PLAVO";
    const std::string alt = "[Patient]\r\nName=Alt\r\n";
    struct Fall {
      const char* was;
      bool ersterStart;    // a first start with the file, else the choice of it
      bool liegtSchonDa;   // a file lies there already (an older copy)
    };
    const Fall faelle[] = {
        {"Kopie", false, false},
        {"Kopie über einer älteren", false, true},
        {"erster Start", true, false},
    };
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      std::filesystem::create_directories(daten_ + "/Orvan");
      if (f.liegtSchonDa) Schreiben(kopie, alt);
      meldungen_.clear();
      const std::string antwort = MitDateigrenze(60, [&] {
        std::string texte;
        if (f.ersterStart) {
          TForm1 form(Dialoge_(), nullptr, Gelesen(befund_));
        } else {
          TForm1 form(Dialoge_());
          gewaehlt_ = QString::fromStdString(befund_);
          QTest::mouseClick(form.Button2, Qt::LeftButton);
          if (!form.UebergabeDatei().empty()) texte += "übergeben: " + form.UebergabeDatei() + "\n";
        }
        for (const Meldung& m : meldungen_) texte += (m.titel + QLatin1Char('|') + m.text).toStdString() + "\n";
        return texte;
      });
      const std::string erwartet =
          f.ersterStart ? "Dateifehler|Datei nicht übergeben:\n„" + befund_ + "“\n" + AusDatei() + voll + "\n"
                        : "Dateifehler|Übergabedatei nicht speicherbar:\n" + kopie + voll + "\n";
      QCOMPARE(QString::fromStdString(antwort), QString::fromStdString(erwartet));
      // Only what lay there before.
      std::vector<std::string> namen;
      for (const auto& eintrag : std::filesystem::directory_iterator(daten_ + "/Orvan"))
        namen.push_back(eintrag.path().filename().string());
      QCOMPARE(namen.size(), f.liegtSchonDa ? std::size_t{1} : std::size_t{0});
      if (f.liegtSchonDa) QCOMPARE(QString::fromStdString(Lesen(kopie)), QString::fromStdString(alt));
    }
  }

  // A first start of the real program whose file its first tick cannot take
  // over (a folder that is not empty in the place of "ANBINDUNG.TMP"): the
  // file is taken out of the result file again and named as not handed
  // over, so nothing later sets it aside as an older result, and the start
  // ends with exit code 1. A result lying there before is kept as an older
  // result, as always.
  void ersterStartOhneUebernahme() {
    struct Fall {
      const char* was;
      bool altesErgebnis;  // a result lies in the result file before
    };
    const Fall faelle[] = {{"TMP ein Ordner", false}, {"TMP ein Ordner, ein älteres Ergebnis", true}};
    const std::string alt = "[Patient]\r\nName=Alt\r\n\r\n[Festzuschuss]\r\n1.1=11;1\r\n";
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      std::filesystem::create_directories(daten_ + "/Orvan");
      std::filesystem::create_directories(TmpDatei() + "/inhalt");
      if (f.altesErgebnis) Schreiben(AusDatei(), alt);
      QProcess erste;
      erste.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(befund_)});
      QVERIFY2(erste.waitForStarted(10000), f.was);
      QString ausgabe;
      QVERIFY2(erste.waitForFinished(20000), f.was);
      ausgabe += QString::fromLocal8Bit(erste.readAllStandardError());
      QCOMPARE(erste.exitStatus(), QProcess::NormalExit);
      QVERIFY2(erste.exitCode() == 1, qPrintable(ausgabe));
      const std::string behalten = AltesErgebnisDatei(AusDatei(), 1);
      QStringList erwartet;
      if (f.altesErgebnis)
        erwartet << QString::fromStdString("anbindung: Anbindung-Plavo: Ein älteres Ergebnis lag beim Start noch vor; es "
                                           "wird nicht übernommen. Es ist aufbewahrt als " + behalten);
      erwartet << QString::fromStdString("anbindung: Dateifehler: Datei nicht übergeben: „" + befund_ +
                                         "“ Sie kann nicht übernommen werden: " + TmpDatei() +
                                         " ist ein Ordner, der nicht leer ist.");
      QCOMPARE(Meldungszeilen(ausgabe), erwartet);
      QVERIFY2(!Existiert(AusDatei()), f.was);
      QVERIFY2(Existiert(behalten) == f.altesErgebnis, f.was);
      if (f.altesErgebnis) QCOMPARE(Lesen(behalten), alt);
      QVERIFY2(!Existiert(AltesErgebnisDatei(AusDatei(), 2)), f.was);
    }
  }

  // Where every name an older result or a copy could go to is taken, the
  // message says so, not a permission problem: an older result lying there
  // at the window's start, and the copy of a chosen file.
  void belegteNamenWerdenGenannt() {
    struct Fall {
      const char* was;
      bool kopie;  // the copy's names are taken, else those of older results
    };
    const Fall faelle[] = {{"ältere Ergebnisse", false}, {"Kopien", true}};
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      std::filesystem::create_directories(daten_ + "/Orvan");
      meldungen_.clear();
      const std::string kopie = daten_ + "/Orvan/Meier Anna.PLAVO";
      const std::string ergebnis = "[Festzuschuss]\r\n1.1=11;1\r\n";
      for (int nummer = 1; nummer <= 9999; ++nummer)
        Schreiben(f.kopie ? KopieDatei(kopie, nummer) : AltesErgebnisDatei(AusDatei(), nummer), ergebnis);
      if (!f.kopie) Schreiben(AusDatei(), "[Patient]\r\nName=Alt\r\n");
      TForm1 form(Dialoge_());
      if (f.kopie) {
        gewaehlt_ = QString::fromStdString(befund_);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
      }
      QCOMPARE(meldungen_.size(), 1);
      QCOMPARE(meldungen_[0].titel, QStringLiteral("Dateifehler"));
      const std::string erwartet =
          f.kopie ? "Übergabedatei nicht speicherbar:\n" + kopie + "\nKein freier Name: diese Datei und jede weitere bis\n" +
                        daten_ + "/Orvan/Meier Anna-9999.PLAVO\nhalten Ergebnisse oder sind nicht lesbar."
                  : "Ein älteres Ergebnis liegt noch in\n" + AusDatei() +
                        "\nund lässt sich nicht beiseitelegen: jeder Name bis " + daten_ +
                        "/Orvan/ANBINDUNG-ALT-9999.AUS ist belegt\nEs wird nicht übernommen.";
      QCOMPARE(meldungen_[0].text, QString::fromStdString(erwartet));
    }
  }

  // A file the user may not read is named as a permission problem: in the
  // window, a read barred as if without permission (the first start's file,
  // the chosen file, a later start's file); by the system, for a user other
  // than root (a forked child as "nobody").
  void nichtLesbareDateiIstRechteproblem() {
    const std::string ordner = wurzel_.path().toStdString() + "/rechte";
    const std::string gesperrt = ordner + "/Geheim Anna.PLAVO";
    std::filesystem::create_directories(ordner);
    Schreiben(gesperrt, "[Patient]\r\nName=Geheim\r\n");
    const QString kein = QStringLiteral(" ist nicht lesbar - Rechteproblem?");
    const QString pfad = QString::fromStdString(gesperrt);

    plattform::LesesperreSetzen([gesperrt](const std::string& p) { return p == gesperrt; });
    {
      // A start (first or later) reads its file as the main program does.
      std::string text, ursache;
      QVERIFY(!UebergabeDateiAnnehmen(gesperrt, text, ursache));
      QCOMPARE(QStringLiteral(" ") + QString::fromStdString(ursache), kein);
      TForm1 form(Dialoge_());
      gewaehlt_ = pfad;
      QTest::mouseClick(form.Button2, Qt::LeftButton);
      plattform::LesesperreSetzen(nullptr);
      QCOMPARE(meldungen_.size(), 1);
      QCOMPARE(meldungen_[0].titel, QStringLiteral("Dateifehler"));
      QCOMPARE(meldungen_[0].text, QStringLiteral("Befunddatei nicht lesbar:\n") + pfad + kein);
      QVERIFY(!Existiert(AusDatei()));
    }

    // Without the read permission, for a user the permissions bind.
    chmod(gesperrt.c_str(), 0600);
    struct stat wurzel {};
    QCOMPARE(stat(wurzel_.path().toLocal8Bit().constData(), &wurzel), 0);
    chmod(wurzel_.path().toLocal8Bit().constData(), 0755);
    chmod(ordner.c_str(), 0755);
    int rohr[2];
    QCOMPARE(pipe(rohr), 0);
    const pid_t kind = fork();
    if (kind == 0) {
      close(rohr[0]);
      std::string text, ursache;
      if (setgid(65534) != 0 || setuid(65534) != 0) ursache = "setuid gescheitert";
      else if (UebergabeDateiLesen(gesperrt, text, &ursache)) ursache = "gelesen";
      if (write(rohr[1], ursache.data(), ursache.size()) < 0) _exit(2);
      _exit(0);
    }
    close(rohr[1]);
    std::string antwort;
    char puffer[256];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) antwort.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    chmod(wurzel_.path().toLocal8Bit().constData(), wurzel.st_mode & 07777);
    QCOMPARE(QString::fromStdString(antwort), QStringLiteral("ist nicht lesbar - Rechteproblem?"));
  }

  // A later start (the real program) whose file the running instance does
  // not take over ends with exit code 1 and the reason: a take-over that
  // cannot be done (a folder that is not empty in the place of
  // "ANBINDUNG.TMP"; a file the start refuses itself is in startwege_test).
  // Such a file is not left in the result
  // file: the next hand-over sets nothing of it aside. A result lying there
  // before is kept as an older result, as always. The running instance is
  // this window or the real program.
  void weitererStartMeldetDieUebernahme() {
    enum class Instanz { fenster, programm };
    struct Fall {
      const char* was;
      Instanz instanz;
      const char* name;       // the later start's file, in the folder `w`
      bool tmpOrdner;         // "ANBINDUNG.TMP" is a folder that is not empty
      bool altesErgebnis;     // a result lies in the result file before
      int rc;                 // the later start's exit code
      const char* meldung;    // the message after the file's path; null: none
    };
    const Fall faelle[] = {
        {"TMP ein Ordner", Instanz::fenster, "Weber Bernd.PLAVO", true, false, 1,
         "\nSie kann nicht übernommen werden: %TMP% ist ein Ordner, der nicht leer ist."},
        {"TMP ein Ordner, ein älteres Ergebnis", Instanz::fenster, "Weber Bernd.PLAVO", true, true, 1,
         "\nSie kann nicht übernommen werden: %TMP% ist ein Ordner, der nicht leer ist."},
        {"TMP ein Ordner, das Programm", Instanz::programm, "Weber Bernd.PLAVO", true, false, 1,
         "\nSie kann nicht übernommen werden: %TMP% ist ein Ordner, der nicht leer ist."},
        {"übernommen", Instanz::fenster, "Weber Bernd.PLAVO", false, false, 0, nullptr},
    };
    const std::string w = wurzel_.path().toStdString() + "/weiterer start";
    std::filesystem::remove_all(w);
    std::filesystem::create_directories(w);
    const std::string fremdText = "[Patient]\r\nName=Weber Bernd\r\n\r\n[Befund]\r\n5=kw\r\n";
    Schreiben(w + "/Weber Bernd.PLAVO", fremdText);
    const std::string alt = "[Patient]\r\nName=Alt\r\n\r\n[Festzuschuss]\r\n1.1=11;1\r\n";
    const auto beiseite = [this] {
      std::vector<std::string> namen;
      for (const auto& eintrag : std::filesystem::directory_iterator(daten_ + "/Orvan"))
        if (eintrag.path().filename().string().rfind("ANBINDUNG-ALT", 0) == 0)
          namen.push_back(eintrag.path().filename().string());
      std::sort(namen.begin(), namen.end());
      return namen;
    };

    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      std::filesystem::create_directories(daten_ + "/Orvan");
      meldungen_.clear();
      qputenv("PLAVO_ATTRAPPE_OHNE_ERGEBNIS", "1");
      const std::string datei = w + "/" + f.name;
      if (f.tmpOrdner) std::filesystem::create_directories(TmpDatei() + "/inhalt");

      std::unique_ptr<TForm1> form;
      std::unique_ptr<Einzelinstanz> instanz;
      QProcess programm;
      if (f.instanz == Instanz::programm) {
        programm.start(QStringLiteral(PLAVO_ANBINDUNG), QStringList());
        QVERIFY2(programm.waitForStarted(10000), f.was);
        // Ready once its socket answers.
        QTRY_VERIFY2_WITH_TIMEOUT(Existiert(wurzel_.path().toStdString() + "/laufzeit/ANBINDUNG-PLAVO") ||
                                      programm.state() == QProcess::NotRunning,
                                  f.was, 20000);
        QTest::qWait(1300);
      } else {
        form = std::make_unique<TForm1>(Dialoge_());
        // The timer stands still, as after a take-over: the only tick is the
        // one the later start's file gets.
        form->UHR->stop();
        instanz = std::make_unique<Einzelinstanz>();
        QCOMPARE(instanz->Anmelden(), Einzelinstanz::Stand::erste);
        instanz->AnfrageSetzen([&form](const Startdatei& d) { return form->WeitererStart(d); });
      }
      if (f.altesErgebnis) Schreiben(AusDatei(), alt);

      QProcess spaeter;
      spaeter.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(datei)});
      QTRY_VERIFY2_WITH_TIMEOUT(spaeter.state() == QProcess::NotRunning, f.was, 20000);
      QCOMPARE(spaeter.exitStatus(), QProcess::NormalExit);
      const QString ausgabe = QString::fromLocal8Bit(spaeter.readAllStandardError());
      QVERIFY2(spaeter.exitCode() == f.rc, qPrintable(QString::fromUtf8(f.was) + QStringLiteral(": ") + ausgabe));
      QStringList erwartet;
      if (f.meldung != nullptr) {
        QString text = QStringLiteral("anbindung: Anbindung-Plavo: Datei nicht übergeben: „") +
                       QString::fromStdString(datei) + QStringLiteral("“") + QString::fromUtf8(f.meldung);
        text.replace(QStringLiteral("%TMP%"), QString::fromStdString(TmpDatei()));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        erwartet << text;
      }
      QCOMPARE(Meldungszeilen(ausgabe), erwartet);

      // The file lies nowhere but where it was: not in the result file, not
      // set aside; an older result is kept as such.
      QTest::qWait(300);
      QVERIFY2(!Existiert(AusDatei()), f.was);
      if (f.name == std::string("Weber Bernd.PLAVO")) QCOMPARE(Lesen(datei), fremdText);
      const std::vector<std::string> altErwartet =
          f.altesErgebnis ? std::vector<std::string>{"ANBINDUNG-ALT.AUS"} : std::vector<std::string>{};
      QVERIFY2(beiseite() == altErwartet, f.was);
      if (f.altesErgebnis) QCOMPARE(Lesen(daten_ + "/Orvan/ANBINDUNG-ALT.AUS"), alt);
      if (f.rc == 0) QCOMPARE(Lesen(TmpDatei()), fremdText);

      if (form) {
        QTest::qWait(100);
        QVERIFY2(form->Memo1->toPlainText().contains(QStringLiteral("Weber Bernd")) == (f.rc == 0), f.was);
        // The window says nothing of a file it refused; an older result it
        // set aside it names.
        QStringList gesagt;
        for (const Meldung& m : meldungen_) gesagt << m.text.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(gesagt, f.altesErgebnis ? QStringList{QStringLiteral(
                                               "Ein älteres Ergebnis lag noch vor, als eine Datei übergeben wurde; "
                                               "es wird nicht übernommen.")}
                                         : QStringList{});
        // The next hand-over sets nothing more aside.
        gewaehlt_ = QString::fromStdString(befund_);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY2(form->UebergabeLaeuft(), f.was);
        QVERIFY2(beiseite() == altErwartet, f.was);
      } else {
        programm.kill();
        programm.waitForFinished(10000);
      }
      instanz.reset();
      form.reset();
    }
  }

  // A later start (the real program) gets as its exit code the outcome of
  // its file's take-over, also while the window shows a message box (here
  // a dialog that turns the event loop until it returns, as a box does
  // until it is closed); and the file the window's own start was given is
  // taken over before any later start is answered, also where the timer
  // has not ticked yet (a busy machine). A file taken over shows, and lies
  // in "ANBINDUNG.TMP", when its start has the answer; nothing is left to a
  // later tick, and nothing is ever set aside as an older result. In some
  // cases what kept files from being taken over is mended while the box is
  // open.
  void weitererStartGleichNachDemErstenUndWaehrendEinerMeldung() {
    enum class Lage {
      ersteDateiOhneTick,   // the window was given a file; its timer has not ticked since
      ersteDateiTmpOrdner,  // the window's file cannot be taken over ("ANBINDUNG.TMP" a folder): its message
      tickTmpOrdner,        // a tick finds "ANBINDUNG.TMP" a folder that is not empty: its message
      tickUnlesbar,         // a tick takes a result over whose copy cannot be read: its message
      startGescheitert,     // the main program does not start: its message ("ANBINDUNG.TMP" a folder)
    };
    struct Fall {
      const char* was;
      Lage lage;
      bool behoben;           // the cause is mended while the message shows
      const char* vorher;     // the patient the window shows when the later start begins; "" none
      int rc;                 // the later start's exit code
      const char* meldung;    // its message after the file's path; null: none
      const char* gezeigt;    // the patient the window shows when the later start has ended; "" none
      const char* tmp;        // the patient in "ANBINDUNG.TMP" then; "" a folder, "-" nothing there
      const char* fenster;    // the window's messages, the first line of each joined by "|"
    };
    const char* const tmpOrdner = "\nSie kann nicht übernommen werden: %TMP% ist ein Ordner, der nicht leer ist.";
    const Fall faelle[] = {
        {"first start's file, no tick since", Lage::ersteDateiOhneTick, false, "Erste Anna", 0, nullptr,
         "Weber Bernd", "Weber Bernd", ""},
        {"first start's file not taken over, its message open", Lage::ersteDateiTmpOrdner, false, "", 1, tmpOrdner,
         "", "", "Datei nicht übergeben:"},
        {"first start's file not taken over, folder gone while its message shows", Lage::ersteDateiTmpOrdner, true,
         "", 0, nullptr, "Weber Bernd", "Weber Bernd", "Datei nicht übergeben:"},
        {"a tick finds TMP a folder, its message open", Lage::tickTmpOrdner, false, "", 1, tmpOrdner, "", "",
         "Das Ergebnis kann nicht übernommen werden:"},
        {"a tick finds TMP a folder, folder gone while its message shows", Lage::tickTmpOrdner, true, "", 0, nullptr,
         "Weber Bernd", "Weber Bernd", "Das Ergebnis kann nicht übernommen werden:"},
        {"a tick's result cannot be read, its message open", Lage::tickUnlesbar, false, "", 1,
         "\nSie kann nicht übernommen werden: Ergebnisdatei nicht lesbar: %TMP%.", "", "Weber Bernd",
         "Ergebnisdatei nicht lesbar: %TMP%"},
        {"a tick's result cannot be read, readable again while its message shows", Lage::tickUnlesbar, true, "", 0,
         nullptr, "Weber Bernd", "Weber Bernd", "Ergebnisdatei nicht lesbar: %TMP%"},
        {"main program not started, its message open", Lage::startGescheitert, false, "", 1, tmpOrdner, "", "",
         "Programmausführung gescheitert!"},
    };
    const std::string w = wurzel_.path().toStdString() + "/gleich danach";
    std::filesystem::remove_all(w);
    std::filesystem::create_directories(w);
    const std::string erste = w + "/Erste Anna.PLAVO";
    const std::string ersteText = "[Patient]\r\nName=Erste Anna\r\n\r\n[Befund]\r\n19=f\r\n";
    Schreiben(erste, ersteText);
    const std::string weber = w + "/Weber Bernd.PLAVO";
    const std::string weberText = "[Patient]\r\nName=Weber Bernd\r\n\r\n[Befund]\r\n5=kw\r\n";
    Schreiben(weber, weberText);
    const auto patient = [](const std::string& text) {
      const std::size_t name = text.find("Name=");
      return name == std::string::npos ? std::string() : text.substr(name + 5, text.find_first_of("\r\n", name) - name - 5);
    };
    const auto ersetzt = [this](QString text) { return text.replace(QStringLiteral("%TMP%"), QString::fromStdString(TmpDatei())); };
    bool gesperrt = false;
    plattform::LesesperreSetzen([&gesperrt](const std::string& p) { return gesperrt && p == TmpDatei(); });

    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      std::filesystem::create_directories(daten_ + "/Orvan");
      meldungen_.clear();
      gesperrt = false;
      const bool tmpAlsOrdner = f.lage == Lage::ersteDateiTmpOrdner || f.lage == Lage::startGescheitert;
      if (tmpAlsOrdner) std::filesystem::create_directories(TmpDatei() + "/inhalt");
      if (f.lage == Lage::startGescheitert) std::filesystem::remove(bin_ + "plavo3");

      // The later start: begun from the message (or at once), it is waited
      // for until it has ended or waits for the window to be made.
      std::unique_ptr<Einzelinstanz> instanz = std::make_unique<Einzelinstanz>();
      QCOMPARE(instanz->Anmelden(), Einzelinstanz::Stand::erste);
      QProcess spaeter;
      bool begonnen = false;
      std::string vorher = "-";
      const auto beginnen = [&](TForm1& form) {
        begonnen = true;
        vorher = patient(form.Memo1->toPlainText().toStdString());
        spaeter.start(QStringLiteral(PLAVO_ANBINDUNG), {QString::fromStdString(weber)});
        QElapsedTimer uhr;
        uhr.start();
        while (spaeter.state() != QProcess::NotRunning && instanz->WartendeAnfragen() == 0 && uhr.elapsed() < 20000)
          QTest::qWait(10);
      };
      Dialoge d = Dialoge_();
      d.meldung = [&](QWidget* eltern, const QString& titel, const QString& text) {
        meldungen_.push_back({titel, text});
        if (begonnen || f.lage == Lage::ersteDateiOhneTick) return;
        if (f.behoben) {
          std::error_code egal;
          std::filesystem::remove_all(TmpDatei(), egal);
          gesperrt = false;
        }
        // While the message shows, the event loop turns.
        beginnen(*static_cast<TForm1*>(eltern));
      };

      const bool ersteDatei = f.lage == Lage::ersteDateiOhneTick || f.lage == Lage::ersteDateiTmpOrdner;
      TForm1 form(d, nullptr, Gelesen(ersteDatei ? erste : std::string()));
      instanz->AnfrageSetzen([&form](const Startdatei& datei) { return form.WeitererStart(datei); });
      switch (f.lage) {
        case Lage::ersteDateiOhneTick:
          // A busy machine: the timer's first tick has not come yet.
          form.UHR->stop();
          beginnen(form);
          break;
        case Lage::ersteDateiTmpOrdner:
          break;
        case Lage::tickTmpOrdner:
          std::filesystem::create_directories(TmpDatei() + "/inhalt");
          break;
        case Lage::tickUnlesbar:
          Schreiben(AusDatei(), "[Patient]\r\nName=Ergebnis Emil\r\n\r\n[Festzuschuss]\r\n1.1=11;1\r\n");
          gesperrt = true;
          break;
        case Lage::startGescheitert:
          // No tick meets the folder in the place of "ANBINDUNG.TMP" first.
          form.UHR->stop();
          gewaehlt_ = QString::fromStdString(befund_);
          QTest::mouseClick(form.Button2, Qt::LeftButton);
          QTest::mouseClick(form.Button1, Qt::LeftButton);
          break;
      }
      QTRY_VERIFY2_WITH_TIMEOUT(begonnen, f.was, 5000);
      QTRY_VERIFY2_WITH_TIMEOUT(spaeter.state() == QProcess::NotRunning, f.was, 20000);
      const QString ausgabe = QString::fromLocal8Bit(spaeter.readAllStandardError());
      QCOMPARE(spaeter.exitStatus(), QProcess::NormalExit);

      // The state when the later start has its answer.
      const std::string gezeigt = patient(form.Memo1->toPlainText().toStdString());
      std::string tmp = "-";
      if (std::filesystem::is_directory(TmpDatei())) tmp.clear();
      else if (Existiert(TmpDatei())) tmp = patient(Lesen(TmpDatei()));
      const bool uhrLaeuft = form.UHR->isActive();
      QTest::qWait(50);
      QStringList fenster;
      for (const Meldung& m : meldungen_) fenster << m.text.section(QLatin1Char('\n'), 0, 0);

      QVERIFY2(vorher == f.vorher, (std::string(f.was) + ": shown before " + vorher).c_str());
      QVERIFY2(spaeter.exitCode() == f.rc, qPrintable(QString::fromUtf8(f.was) + QStringLiteral(": ") + ausgabe));
      QStringList erwartet;
      if (f.meldung != nullptr)
        erwartet << ersetzt(QStringLiteral("anbindung: Anbindung-Plavo: Datei nicht übergeben: „") +
                            QString::fromStdString(weber) + QStringLiteral("“") + QString::fromUtf8(f.meldung))
                        .replace(QLatin1Char('\n'), QLatin1Char(' '));
      QCOMPARE(Meldungszeilen(ausgabe), erwartet);
      QVERIFY2(gezeigt == f.gezeigt, (std::string(f.was) + ": shown " + gezeigt).c_str());
      QVERIFY2(tmp == f.tmp, (std::string(f.was) + ": TMP " + tmp).c_str());
      QVERIFY2(!uhrLaeuft, f.was);
      QCOMPARE(fenster.join(QLatin1Char('|')), ersetzt(QString::fromUtf8(f.fenster)));
      // Nothing waits in the result file, nothing is set aside; the files
      // handed in are as they were.
      QVERIFY2(!Existiert(AusDatei()), f.was);
      QVERIFY2(!Existiert(AltesErgebnisDatei(AusDatei(), 1)), f.was);
      QCOMPARE(Lesen(erste), ersteText);
      QCOMPARE(Lesen(weber), weberText);
      instanz.reset();
    }
    plattform::LesesperreSetzen(nullptr);
  }

  // A finding file chosen in the window is copied for the main program in
  // its own encoding, with every character: UTF-8 and UTF-16 with their
  // mark, Windows-1252 and UTF-8 without a mark as their bytes. The copy
  // holds the INI text as the window shows it (comments and empty lines
  // dropped, "Aufruf" set); the main program's hand-back keeps its lines
  // byte for byte, and the result taken over shows every character.
  void kopieBehaeltKodierungUndZeichen() {
    enum class Art { utf8, utf8OhneMarke, utf16le, utf16be, ansi };
    struct Fall {
      const char* was;
      Art art;
      const char* vorname;   // as the window shows it
      const char* nachname;
      const char* patient;   // the main program's patient line (Windows-1252)
    };
    const Fall faelle[] = {
        {"UTF-8", Art::utf8, "Łukasz", "Żak", "?ukasz ?ak *??.??.????" " (??" ")"},
        {"UTF-8 ohne Marke", Art::utf8OhneMarke, "\xC3\x85\xC2\x81ukasz", "\xC3\x85\xC2\xBB" "ak",
         "\xC5\x81ukasz \xC5\xBB" "ak *??.??.????" " (??" ")"},
        {"UTF-16 LE", Art::utf16le, "Łukasz", "Żak", "?ukasz ?ak *??.??.????" " (??" ")"},
        {"UTF-16 BE", Art::utf16be, "Łukasz", "Żak", "?ukasz ?ak *??.??.????" " (??" ")"},
        {"Windows-1252", Art::ansi, "Žofia", "Müller-€", "\x8Eofia M\xFCller-\x80 *??.??.????" " (??" ")"},
    };
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      meldungen_.clear();
      const std::string datei = wurzel_.path().toStdString() + "/Kodierung.PLAVO";
      const QString vorname = QString::fromUtf8(f.vorname), nachname = QString::fromUtf8(f.nachname);
      const bool ohneMarke = f.art == Art::ansi || f.art == Art::utf8OhneMarke;
      const QString notiz = ohneMarke ? QStringLiteral("Zahn „gut“ – ok") : QStringLiteral("Zahn „gut“ – 😀 Ωμέγα");
      // The practice's file, with a comment and blanks around "=".
      const QString eingabe = QStringLiteral("; Fall der Praxis\r\n[Patient]\r\nVorname = ") + vorname +
                              QStringLiteral("\r\nNachname=") + nachname + QStringLiteral("\r\n\r\n[Praxis]\r\nNotiz=") +
                              notiz + QStringLiteral("\r\n[Programm]\r\nAufruf=C:\\PRAXIS\\RUECK.INI\r\n");
      // The copy: the INI text as shown, "Aufruf" naming the result file.
      const QString kopieText = QStringLiteral("[Patient]\r\nVorname=") + vorname + QStringLiteral("\r\nNachname=") +
                                nachname + QStringLiteral("\r\n\r\n[Praxis]\r\nNotiz=") + notiz +
                                QStringLiteral("\r\n\r\n[Programm]\r\nAufruf=") + QString::fromStdString(AusDatei()) +
                                QStringLiteral("\r\n\r\n");
      // The copy "Übergabe an Plavo" writes: the lines shown, each ended by
      // CR LF, the last empty one too.
      const QString uebergabeText = kopieText + QStringLiteral("\r\n");
      // The main program's hand-back adds its subsidy section at the end.
      const QString ergebnisText = uebergabeText + QStringLiteral("[Festzuschuss]\r\n1.1=11;1\r\n\r\n");
      const auto bytes = [&f](const QString& text) { return InKodierung(text, f.art == Art::utf8 ? 1
                                                                            : f.art == Art::utf16le ? 2
                                                                            : f.art == Art::utf16be ? 3
                                                                                                    : 0); };
      Schreiben(datei, bytes(eingabe));

      TForm1 form(Dialoge_());
      gewaehlt_ = QString::fromStdString(datei);
      QTest::mouseClick(form.Button2, Qt::LeftButton);
      QVERIFY2(meldungen_.isEmpty(), qPrintable(meldungen_.value(0).text));
      QString gezeigt = kopieText;
      gezeigt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      QCOMPARE(form.Memo1->toPlainText(), gezeigt);
      QVERIFY2(Lesen(form.UebergabeDatei()) == bytes(kopieText), f.was);

      // "Übergabe an Plavo" writes the text shown again, in the same
      // encoding (here with a main program that writes nothing).
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QVERIFY2(Lesen(form.UebergabeDatei()) == bytes(uebergabeText), f.was);
      QTRY_VERIFY2_WITH_TIMEOUT(!form.UebergabeLaeuft(), f.was, 5000);

      // The main program reads the copy and hands its results back.
      std::string befunde, therapien, patient;
      QVERIFY2(UebergabeLesen(Lesen(form.UebergabeDatei()), befunde, therapien, patient), f.was);
      QCOMPARE(QByteArray::fromStdString(patient), QByteArray(f.patient));
      tErfassung erfassung;
      Tmotor ergebnis;
      ergebnis.FEZ = {{"11", "1", "1.1", "100.00", ""}};
      QVERIFY2(UebergabeSchreiben(form.UebergabeDatei(), erfassung, ergebnis), f.was);
      UebergabeZuruecksetzen();
      QVERIFY2(Lesen(AusDatei()) == bytes(ergebnisText), f.was);

      // Taken over and shown with every character.
      form.UHRTimer();
      QVERIFY2(Lesen(TmpDatei()) == bytes(ergebnisText), f.was);
      QString ergebnisGezeigt = ergebnisText;
      ergebnisGezeigt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      QCOMPARE(form.Memo1->toPlainText(), ergebnisGezeigt);
      QVERIFY2(meldungen_.isEmpty(), qPrintable(meldungen_.value(0).text));
    }
  }

  // Every copy of the patient's file in "Orvan/" is the user's alone from
  // its first byte on, whatever the umask: the copy of a chosen file (also
  // one that lay there open to others), the result file a start's file is
  // written to, the result the main program writes, the taken-over copy and
  // every temporary file beside them (looked at after each written block);
  // "Orvan/" itself is made 0700, or closed to others when it lay there
  // open (0755) as an earlier version made it.
  void kopienNurFuerDenBenutzer() {
    struct Fall {
      const char* was;
      mode_t maske;
      bool vorhanden;  // "Orvan/" 0755 with a copy 0644 lies there before
    };
    const Fall faelle[] = {
        {"umask 022", 022, false},
        {"umask 000", 000, false},
        {"umask 000, an open folder and copy", 000, true},
    };
    static std::vector<std::string>* gesehen = nullptr;
    std::vector<std::string> eintraege;
    gesehen = &eintraege;
    // After each written block: every entry of "Orvan/" with its mode.
    SchreibSchrittSetzen([] {
      for (const auto& e : std::filesystem::directory_iterator(AusDatei().substr(0, AusDatei().rfind('/')))) {
        struct stat info {};
        lstat(e.path().c_str(), &info);
        char modus[8];
        std::snprintf(modus, sizeof modus, "%04o", info.st_mode & 07777);
        gesehen->push_back(e.path().filename().string() + " " + modus);
      }
    });
    const auto modus = [](const std::string& pfad) {
      struct stat info {};
      return lstat(pfad.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
    };
    const std::string orvan = daten_ + "/Orvan";
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(daten_);
      meldungen_.clear();
      eintraege.clear();
      if (f.vorhanden) {
        std::filesystem::create_directories(orvan);
        chmod(orvan.c_str(), 0755);
        Schreiben(orvan + "/Meier Anna.PLAVO", "[Patient]\r\nName=Alt\r\n");
        chmod((orvan + "/Meier Anna.PLAVO").c_str(), 0644);
      }
      // The copy lying there is left as it is until it is written.
      std::size_t vorDerKopie = 0;
      const mode_t vorher = umask(f.maske);
      {
        // A start's file, then a chosen file handed over.
        TForm1 form(Dialoge_(), nullptr, Gelesen(befund_));
        QVERIFY2(form.StartdateiUebernommen(), f.was);
        QCOMPARE(modus(TmpDatei()), 0600);
        QCOMPARE(modus(orvan), 0700);
        vorDerKopie = eintraege.size();
        gewaehlt_ = QString::fromStdString(befund_);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(form.UebergabeDatei(), orvan + "/Meier Anna.PLAVO");
        QCOMPARE(modus(form.UebergabeDatei()), 0600);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY2(form.UebergabeLaeuft(), f.was);
        form.UHR->stop();
        QVERIFY(WartenAufDatei(AusDatei(), 10000));
        QCOMPARE(modus(AusDatei()), 0600);
        form.UHR->start();
        QTRY_VERIFY2_WITH_TIMEOUT(form.Memo1->toPlainText().contains(QStringLiteral("1.1=11;1")), f.was, 10000);
        QCOMPARE(modus(TmpDatei()), 0600);
      }
      umask(vorher);
      QVERIFY2(meldungen_.isEmpty(), qPrintable(meldungen_.value(0).text));
      // What lay in the folder while the bytes were written: the copies and
      // their temporary files, all of them 0600.
      bool temporaer = false;
      for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const std::string& e = eintraege[i];
        if (f.vorhanden && i < vorDerKopie && e == "Meier Anna.PLAVO 0644") continue;
        QVERIFY2(e.size() > 5 && e.substr(e.size() - 5) == " 0600", (std::string(f.was) + ": " + e).c_str());
        temporaer = temporaer || e.front() == '.';
      }
      QVERIFY2(temporaer, f.was);
    }
    SchreibSchrittSetzen(nullptr);
    gesehen = nullptr;
  }

 private:
  Dialoge Dialoge_() {
    Dialoge d;
    d.meldung = [this](QWidget*, const QString& titel, const QString& text) { meldungen_.push_back({titel, text}); };
    d.dateiWaehlen = [this](QWidget*, const QString&) { return gewaehlt_; };
    return d;
  }

  // Label1 holds the heading and `aufruf` in one line, shortened in the
  // middle where the label is too narrow; then the whole call is its tip.
  static void LabelZeigtAufruf(const TForm1& form, const QString& aufruf) {
    const QStringList zeilen = form.Label1->text().split(QLatin1Char('\n'));
    QCOMPARE(zeilen.size(), 2);
    QCOMPARE(zeilen[0], QStringLiteral("Übergabe: plavo <Befunddatei>"));
    const QFontMetrics masse = form.Label1->fontMetrics();
    QVERIFY2(masse.horizontalAdvance(zeilen[1]) <= form.Label1->contentsRect().width(), qPrintable(zeilen[1]));
    if (zeilen[1] == aufruf) {
      QVERIFY(form.Label1->toolTip().isEmpty());
    } else {
      QCOMPARE(zeilen[1], masse.elidedText(aufruf, Qt::ElideMiddle, form.Label1->contentsRect().width()));
      QVERIFY2(zeilen[1].contains(QChar(0x2026)), qPrintable(zeilen[1]));
      QCOMPARE(form.Label1->toolTip(), aufruf);
    }
  }

  static bool WartenAufDatei(const std::string& pfad, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!Existiert(pfad)) {
      if (uhr.elapsed() > ms) return false;
      QTest::qWait(5);
    }
    return true;
  }

  QTemporaryDir wurzel_;
  std::string daten_, bin_, etc_, befund_, freigabe_;
  QList<Meldung> meldungen_;
  QString gewaehlt_;
};

QTEST_MAIN(AnbindungsfensterTest)
#include "anbindungsfenster_test.moc"
