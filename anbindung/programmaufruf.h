// The call of the main program: the hand-over text with its result target,
// the program file to start and the start itself.
#pragma once

#include <string>
#include <string_view>

#include "platform/initext.h"

// The finding file's text read as an INI text (lines trimmed, empty lines and
// ";" comments dropped, a second section of a name dropped with its lines, a
// repeated key kept with its line)
// with [Programm] "Aufruf" set to `ausDatei`, whatever it held before; the
// section is added at the end when missing. Written with CR LF and an empty
// line after each section. The text is Windows-1252 or UTF-8 as `zeichensatz`
// says (which decides how names are compared without regard to case; every
// other byte stays as it is); `ausDatei` is a path in the file system's bytes
// and is written as it stands.
std::string AufrufEintragen(std::string_view befundtext, std::string_view ausDatei,
                            plattform::Zeichensatz zeichensatz = plattform::Zeichensatz::cp1252);

// The main program's file in `ordner` (a folder ending in "/"): "plavo" when
// that regular file exists, else "plavo3" (whether or not it exists; the
// start then reports the failure). Names are matched exactly.
std::string ProgrammDatei(std::string_view ordner);

// The command line shown to the user: the program file, a blank and the
// parameter in double quotes.
std::string AufrufAnzeige(std::string_view programmDatei, std::string_view parameter);

// Starts `datei` as a process of its own with `parameter` as its one
// argument (no shell is involved, so no character of either has a meaning),
// the program file's folder as working folder, with the umask 077, so that
// what it creates (its result file) is the user's alone. The process outlives this one.
// True when it was started; false when the file is missing, not executable or
// the start fails. `lauf` (when given) receives the started process, so
// that the caller can tell when it has ended; it is left as it was on
// failure.
struct Programmlauf;
bool ProgrammStarten(const std::string& datei, const std::string& parameter, Programmlauf* lauf = nullptr);

// A process started by ProgrammStarten, known by its id and its start time
// (so that a later process given the same id is not taken for it). The
// default value is no process.
struct Programmlauf {
  long long prozess = 0;
  unsigned long long startzeit = 0;

  // The process given by `prozess` as it stands now (start time 0 when it
  // runs no longer or never did).
  static Programmlauf Von(long long prozess);
  // True while the process runs: it exists, has not ended (a process ended
  // but not yet collected by its parent counts as ended) and is the one
  // started. False for the default value.
  bool Laeuft() const;
};
