#include "app/qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool QtUebersetzungLaden(QCoreApplication& anwendung) {
  // The translator belongs to the application, so it lives as long as the
  // texts it translates.
  auto* uebersetzer = new QTranslator(&anwendung);
  if (!uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzer;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzer);
}
