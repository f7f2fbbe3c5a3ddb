// Qt's own texts (standard buttons, file dialogs, context menus) in German,
// the language of every text of the programs, and German number and date
// formats in Qt's own widgets, whatever the user's locale.
#pragma once

class QCoreApplication;

// Makes German (Germany) the default locale of Qt (QLocale::setDefault: what
// Qt's widgets use for numbers, dates and data sizes, such as "15.12.2026"
// and "509 Bytes") and installs Qt's German translations (qtbase_de from
// Qt's translations folder, Debian package qt6-translations-l10n) into the
// application. Qt's file system model formats with the system's locale
// instead; the open dialog of the hand-over demonstration shows its list
// through the default locale (anbindung/dateidialog.h).
// False when the translations are missing or unreadable: Qt's texts then stay
// English and nothing else changes. Call once in each program, right after the
// application object exists; the translator lives as long as the
// application.
bool QtDeutschEinrichten(QCoreApplication& anwendung);
