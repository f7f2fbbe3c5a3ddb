#pragma once

// Steps shared by the window tests that drive the main window against the
// engine and picture libraries: reading a file back, waiting for the first
// layout and putting the program-wide state back to its start between test
// functions.

#include "app/fenster/hauptfenster.h"
#include "app/kuerzelsatz.h"
#include "app/uebergabe.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fenstertest {

// The whole file at `pfad` as bytes; empty where there is none.
inline std::string DateiLesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Shows the window and waits, at most ten seconds, for its first layout tick,
// which builds the chart and takes a hand-over text. The wait sleeps between
// rounds of events (a loop of processEvents alone would keep a processor
// busy that the other tests of a parallel run need).
inline void ZeigenUndLayoutAbwarten(TF_Plavo& fenster) {
  fenster.show();
  [[maybe_unused]] const bool gebaut = QTest::qWaitFor([&fenster] { return fenster.SchemaGebaut(); }, 10000);
}

// The program-wide state of the main program as at its start: the old code
// set, no hand-over, and no settings database below the test's data folder.
inline void ProgrammzustandZuruecksetzen(const QTemporaryDir& datenordner) {
  NeuerKuerzelsatzSetzen(false);
  UebergabeZuruecksetzen();
  std::filesystem::remove_all(std::filesystem::path(datenordner.path().toStdString()) / "Orvan");
}

// What a message box showed: its caption, its text and the text's format.
struct Meldungsbox {
  QString titel;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
};

// Reads and closes the message box that the next step opens modally: the
// reading runs from the event loop the box starts, and fills `box` (which
// must outlive that step); nothing is read when no box opens.
inline void NaechsteMeldungLesen(Meldungsbox& box) {
  QTimer::singleShot(0, [&box] {
    if (auto* offen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box.titel = offen->windowTitle();
      box.text = offen->text();
      box.format = offen->textFormat();
      offen->close();
    }
  });
}

}  // namespace fenstertest
