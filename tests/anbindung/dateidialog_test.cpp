// The open dialog of the hand-over demonstration as the program builds it,
// under an English process locale (LANG=C): its file list shows sizes and
// dates in German, and the size, kind and date columns show their texts
// whole.
#include "anbindung/dateidialog.h"

#include "app/qtuebersetzung.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

struct Datei {
  const char* name;
  qint64 groesse;
  const char* groesseText;
};

TEST(Dateidialog, DeutscheGroessenUndDatenUnterEnglischemLocale) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LANG", "C", 1);
  setenv("LC_ALL", "C", 1);
  unsetenv("LANGUAGE");
  static int argc = 1;
  static char name[] = "dateidialog_test";
  static char* argv[] = {name, nullptr};
  QApplication anwendung(argc, argv);
  QtDeutschEinrichten(anwendung);

  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QDateTime geaendert(QDate(2026, 12, 15), QTime(14, 35, 8));
  const Datei dateien[] = {{"Muster.PLAVO", 509, "509 Bytes"}, {"Meier Anna.PLAVO", 123456, "120,56 KiB"}};
  for (const Datei& d : dateien) {
    QFile datei(ordner.filePath(QString::fromUtf8(d.name)));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(d.groesse, 'x'));
    datei.close();
    ASSERT_TRUE(datei.open(QIODevice::Append));
    ASSERT_TRUE(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
  }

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
  for (const Datei& d : dateien) {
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

}  // namespace
