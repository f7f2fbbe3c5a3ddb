// The application object of plavo3: Qt's own buttons and dialogs in German,
// with German number and date formats, whatever the user's locale. Needs
// Qt's translations (Debian package qt6-translations-l10n; scripts/setup.sh
// installs it).
#include "app/fenster/anwendung.h"

#include "app/qtuebersetzung.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

TEST(PlavoAnwendung, StandardButtonsSpeakGerman) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // An English locale: the program's texts are German all the same.
  setenv("LANG", "C", 1);
  setenv("LC_ALL", "C", 1);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  static int argc = 1;
  static char name[] = "anwendung_test";
  static char* argv[] = {name, nullptr};
  TPlavoAnwendung anwendung(argc, argv);
  QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
  struct Fall {
    QDialogButtonBox::StandardButton knopf;
    const char* text;
  };
  const Fall faelle[] = {{QDialogButtonBox::Cancel, "Abbrechen"}, {QDialogButtonBox::Open, "Öffnen"}};
  for (const auto& f : faelle) {
    ASSERT_NE(knoepfe.button(f.knopf), nullptr) << f.text;
    EXPECT_EQ(knoepfe.button(f.knopf)->text().remove(QLatin1Char('&')).toStdString(), f.text);
  }
  // Qt's widgets format numbers, dates and sizes in German.
  EXPECT_EQ(QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat).toStdString(), "15.12.26");
  EXPECT_EQ(QLocale().toString(1234.5, 'f', 1).toStdString(), "1.234,5");
  EXPECT_EQ(QLocale().formattedDataSize(509).toStdString(), "509 Bytes");
  // A second load (the other program does the same at its start) works too.
  EXPECT_TRUE(QtDeutschEinrichten(anwendung));
}

}  // namespace
