// The files of the hand-over in the per-user folder "Orvan/": the folder the
// main program keeps its settings database in, below the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share). Paths are the file system's bytes
// and use "/".
#pragma once

#include <string>
#include <string_view>

// The per-user folder, ending in "/", created for this user alone (mode
// 0700, PrivatenOrdnerAnlegen) with its parents when missing; empty when no
// home folder is known or the folder cannot be created.
std::string UebergabeOrdner();

// Why UebergabeOrdner() is empty, as a UTF-8 sentence naming the folder and
// the cause ("Kein Übergabeordner: /h/.local/share/Orvan/ kann nicht
// angelegt werden: „/h/.local/share/Orvan“ ist kein Ordner"); empty when it
// is not.
std::string UebergabeOrdnerFehler();

// The file the main program writes its results into: UebergabeOrdner() +
// "ANBINDUNG.AUS"; empty when the folder is empty.
std::string AusDatei();

// The name under which a taken-over result is kept: UebergabeOrdner() +
// "ANBINDUNG.TMP"; empty when the folder is empty.
std::string TmpDatei();

// The copy of a chosen finding file that is handed to the main program:
// UebergabeOrdner() + the file name (name and extension, without its
// folders) of `gewaehlt`. Empty when the folder is empty or `gewaehlt` names
// no file (empty, or ending in "/", ".", "..").
std::string UebergabeDateiFuer(std::string_view gewaehlt);
