// The open dialog of the hand-over demonstration as the program builds it,
// under an English process locale (LANG=C): its file list shows sizes and
// dates in German, and at its opening size every column lies whole within
// the list, also beside a file of the kind "Einfaches Textdokument".
#include "anbindung/dateidialog.h"

#include "app/qtuebersetzung.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

struct Datei {
  const char* name;
  qint64 groesse;
  const char* groesseText;
};

// Two finding files of plain text (their kind is "Einfaches Textdokument"),
// the larger with the widest size text of the list.
const Datei kDateien[] = {{"Muster.PLAVO", 509, "509 Bytes"}, {"Meier Anna.PLAVO", 123456, "120,56 KiB"}};

// One application per test process, drawing offscreen, with Qt's German
// texts and formats under the English process locale; the settings Qt's
// dialog keeps between openings (its splitter, its columns) go to a folder
// of the process's own.
void AnwendungEinrichten() {
  if (QApplication::instance() != nullptr) return;
  static QTemporaryDir einstellungen;
  ASSERT_TRUE(einstellungen.isValid());
  setenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit().constData(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LANG", "C", 1);
  setenv("LC_ALL", "C", 1);
  unsetenv("LANGUAGE");
  static int argc = 1;
  static char name[] = "dateidialog_test";
  static char* argv[] = {name, nullptr};
  // Left alive to the end of the process: Qt must outlive every widget.
  QtDeutschEinrichten(*new QApplication(argc, argv));
}

// The files of kDateien in `ordner`, each last changed on 15.12.2026 14:35.
void DateienAnlegen(const QTemporaryDir& ordner) {
  const QDateTime geaendert(QDate(2026, 12, 15), QTime(14, 35, 8));
  for (const Datei& d : kDateien) {
    QFile datei(ordner.filePath(QString::fromUtf8(d.name)));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(d.groesse, 'x'));
    datei.close();
    ASSERT_TRUE(datei.open(QIODevice::Append));
    ASSERT_TRUE(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
  }
}

// The row of the file named `name` in the dialog's list; -1 when missing.
int Zeile(const QTreeView& baum, const char* name) {
  const QAbstractItemModel* liste = baum.model();
  for (int zeile = 0; zeile < liste->rowCount(baum.rootIndex()); ++zeile)
    if (liste->index(zeile, 0, baum.rootIndex()).data().toString() == QString::fromUtf8(name)) return zeile;
  return -1;
}

TEST(Dateidialog, DeutscheGroessenUndDatenUnterEnglischemLocale) {
  AnwendungEinrichten();
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  DateienAnlegen(ordner);

  QFileDialog dialog(nullptr, QString(), ordner.path(), QStringLiteral("Plavo-Dateien (*.PLAVO)"));
  DateidialogEinrichten(dialog);
  dialog.resize(700, 400);
  dialog.show();
  auto* baum = dialog.findChild<QTreeView*>();
  ASSERT_NE(baum, nullptr);
  QAbstractItemModel* liste = baum->model();
  // The model reads the folder in a thread of its own.
  QElapsedTimer uhr;
  uhr.start();
  while (liste->rowCount(baum->rootIndex()) < 2 && uhr.elapsed() < 10000) QApplication::processEvents();
  ASSERT_EQ(liste->rowCount(baum->rootIndex()), 2);
  QApplication::processEvents();

  const auto* ansicht = static_cast<const QAbstractItemView*>(baum);
  for (const Datei& d : kDateien) {
    int zeile = 0;
    while (zeile < 2 && liste->index(zeile, 0, baum->rootIndex()).data().toString() != QString::fromUtf8(d.name))
      ++zeile;
    ASSERT_LT(zeile, 2) << d.name;
    EXPECT_EQ(liste->index(zeile, 1, baum->rootIndex()).data().toString().toStdString(), d.groesseText);
    EXPECT_EQ(liste->index(zeile, 3, baum->rootIndex()).data().toString().toStdString(), "15.12.2026 14:35");
  }
  // Size, kind and date whole: each column at least as wide as its texts.
  for (int spalte : {1, 2, 3}) {
    EXPECT_GE(baum->header()->sectionSize(spalte), ansicht->sizeHintForColumn(spalte)) << spalte;
    EXPECT_FALSE(baum->isColumnHidden(spalte)) << spalte;
  }
}

// The dialog as "Befunddatei auswählen" opens it, left at its opening size,
// listing files of the kind "Einfaches Textdokument": every column lies
// within the list (none past its right edge, no horizontal scroll bar) and is
// at least as wide as its heading and its texts.
TEST(Dateidialog, JedeSpalteGanzInDerOeffnungsgroesse) {
  AnwendungEinrichten();
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  DateienAnlegen(ordner);

  bool geprueft = false;
  QElapsedTimer seit;
  seit.start();
  QTimer uhr;
  QObject::connect(&uhr, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    auto* baum = dialog->findChild<QTreeView*>();
    // The model reads the folder in a thread of its own.
    const bool gelesen = baum != nullptr && baum->model()->rowCount(baum->rootIndex()) == 2;
    if (!gelesen && seit.elapsed() < 10000) return;
    uhr.stop();
    if (gelesen) {
      QApplication::processEvents();
      const std::string groesse =
          std::to_string(dialog->width()) + " x " + std::to_string(dialog->height()) + ", Liste " +
          std::to_string(baum->viewport()->width()) + " breit";
      const int muster = Zeile(*baum, "Muster.PLAVO");
      EXPECT_GE(muster, 0);
      EXPECT_EQ(baum->model()->index(muster, 2, baum->rootIndex()).data().toString().toStdString(),
                "Einfaches Textdokument");
      const QHeaderView* kopf = baum->header();
      const auto* ansicht = static_cast<const QAbstractItemView*>(baum);
      for (int spalte = 0; spalte < 4; ++spalte) {
        const int links = kopf->sectionViewportPosition(spalte), breite = kopf->sectionSize(spalte);
        EXPECT_FALSE(baum->isColumnHidden(spalte)) << spalte;
        EXPECT_GE(links, 0) << spalte << ": " << groesse;
        EXPECT_LE(links + breite, baum->viewport()->width()) << spalte << " ab " << links << ": " << groesse;
        EXPECT_GE(breite, std::max(ansicht->sizeHintForColumn(spalte), kopf->sectionSizeHint(spalte)))
            << spalte << ": " << groesse;
      }
      EXPECT_EQ(baum->horizontalScrollBar()->maximum(), 0) << groesse;
      geprueft = true;
    }
    dialog->reject();
  });
  uhr.start(20);
  EXPECT_TRUE(BefunddateiWaehlen(nullptr, ordner.path()).isEmpty());
  EXPECT_TRUE(geprueft);
}

}  // namespace
