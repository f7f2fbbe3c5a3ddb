// Qt's own texts (standard buttons, file dialogs, context menus) in German,
// the language of every text of the programs.
#pragma once

class QCoreApplication;

// Installs Qt's German translations (qtbase_de from Qt's translations folder,
// Debian package qt6-translations-l10n) into the application, whatever the
// user's locale. False when the file is missing or unreadable: Qt's texts
// then stay English and nothing else changes. Call once, right after the
// application object exists; the translator lives as long as the application.
bool QtUebersetzungLaden(QCoreApplication& anwendung);
