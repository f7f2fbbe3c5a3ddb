// Small bridges between the program's Windows-1252 texts and Qt, shared by
// the units of the main window. Main thread only.
#pragma once

#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <string>

// A Windows-1252 text as a QString.
inline QString Text(const std::string& ansi) {
  return QString::fromStdU16String(plattform::Cp1252ZuUtf16(ansi));
}

// A QString as Windows-1252 (characters outside the code page as the
// platform's replacement).
inline std::string Ansi(const QString& text) {
  return plattform::Utf16ZuCp1252(text.toStdU16String());
}

// Point size (at least 1) and weight of a control's font.
inline void SchriftSetzen(QWidget* w, int punkte, bool fett) {
  QFont schrift = w->font();
  schrift.setPointSize(std::max(1, punkte));
  schrift.setBold(fett);
  w->setFont(schrift);
}

// Lets pending window messages run.
inline void Verarbeiten() {
  QCoreApplication::processEvents();
}
