// The application object of plavo3: no exception reaches the event loop;
// one thrown by an event handler is shown in a message box and the program
// goes on. Hints of all windows appear 540 ms after the mouse came to rest;
// Qt's own buttons and dialogs speak German and use German number and date
// formats (QtDeutschEinrichten).
#pragma once

#include <QApplication>

class TPlavoAnwendung : public QApplication {
 public:
  TPlavoAnwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Shows the text of a failure in a message box (the caption is the program's
// title).
void FehlerZeigen(const QString& text);
