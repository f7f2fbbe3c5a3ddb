// One poll of the result file: the take-over of a result the main program
// wrote, by renaming it. The rename is the take-over: a file the main program
// is still writing is never seen (it saves into a temporary file and renames
// that), and a result is taken over once. Before a hand-over starts, a result
// file already lying there is set aside as an older result, so that the poll
// of that hand-over takes only the result written for it. A result file the
// main program cannot write (something other than a file lies there) or a
// copy's name that cannot be freed ends the polling: no result could ever be
// taken over.
#pragma once

#include <string>

enum class Uebernahmestand {
  keine,        // no result file, or the rename failed for a passing cause (tried again next time; `fehler` says why)
  uebernommen,  // renamed and read: `text` holds the file's bytes
  unlesbar,     // renamed, but the copy cannot be read: `fehler` says why
  unbrauchbar,  // no result can ever be taken over: `fehler` says why
};

struct Uebernahme {
  Uebernahmestand stand = Uebernahmestand::keine;
  std::string text;
  std::string fehler;
};

// The poll's steps in order: delete `tmpDatei` (a missing file is no error);
// when `ausDatei` is a regular file and renaming it to `tmpDatei` succeeds,
// give `tmpDatei` mode 0600 (PrivatMachen) and read it. `unbrauchbar`, with
// nothing moved, when something stays at `tmpDatei` (a folder that is not
// empty, another user's file in a shared folder with the sticky bit, a file
// in a folder that may not be written: nothing can be renamed over it),
// when something other than a regular file lies at `ausDatei` (a folder, a
// pipe, a device, a link that leads nowhere: the main program writes no
// result there), or when the rename is refused for the folder's rights
// (EACCES, EPERM, EROFS). `fehler` then names the path and the cause.
// Paths are the file system's bytes; empty paths give `keine`. Never
// throws.
Uebernahme ErgebnisUebernehmen(const std::string& ausDatei, const std::string& tmpDatei);

enum class Beiseitestand {
  keins,            // no result file lay there
  beiseitegelegt,   // moved to `pfad`
  gescheitert,      // it lies there still
};

struct Beiseitelegung {
  Beiseitestand stand = Beiseitestand::keins;
  std::string pfad;
  // gescheitert: the system's error number of the step that failed (EACCES:
  // the folder may not be written), or 0 when every name is taken.
  int fehlernummer = 0;
};

// The highest number of AltesErgebnisDatei that AltesErgebnisBeiseitelegen
// tries.
constexpr int kHoechsteBeiseite = 9999;

// The names an older result is kept under, in the folder of the result file
// `ausDatei`: "ANBINDUNG-ALT.AUS", then "ANBINDUNG-ALT-2.AUS",
// "ANBINDUNG-ALT-3.AUS" and so on; the `nummer`-th name (1 gives the first).
// Empty when `ausDatei` is empty or `nummer` is below 1.
std::string AltesErgebnisDatei(const std::string& ausDatei, int nummer);

// Sets a result file lying at `ausDatei` aside under the first of the names
// of AltesErgebnisDatei that no file has yet; a file kept there earlier is
// never replaced and nothing is deleted. `keins` when no regular file lies at
// `ausDatei` (or the path is empty); `gescheitert` when it cannot be moved
// (no rights, 9999 older results kept already): the file then still lies at
// `ausDatei`. Paths are the file system's bytes. Never throws.
Beiseitelegung AltesErgebnisBeiseitelegen(const std::string& ausDatei);
