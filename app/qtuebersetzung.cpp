#include "app/qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtDeutschEinrichten(QCoreApplication& anwendung) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // The translator belongs to the application, so it lives as long as the
  // texts it translates.
  auto* uebersetzer = new QTranslator(&anwendung);
  if (!uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzer;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzer);
}
