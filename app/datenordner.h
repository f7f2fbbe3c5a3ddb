// The program's data folder: the folder below which the tooth pictures lie
// ("Daten/DTX/OZE.jpg"). The picture request asks the picture library only
// when it is not empty.
//
// The installation folder is a setting that no program writes: the key
// "Verzeichnis" in section [General] of the configuration file
// "Orvan/Plavo.conf" (an INI text; the value is a path in the file system's
// bytes), looked up as the XDG rules look up configuration: in the user's
// folder first ($XDG_CONFIG_HOME, else ~/.config), then in each folder of
// $XDG_CONFIG_DIRS (else /etc/xdg). So a user without root rights can set it
// in ~/.config/Orvan/Plavo.conf, and the system's /etc/xdg/Orvan/Plavo.conf
// holds for every user who does not. Nothing is cached: marker files and the
// configuration files are read on every call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The data folder, the first rule that applies:
// - a marker file beside the program (its own file name with the extension
//   replaced by ".txt", "Plavo3.txt" or "Plavo.txt", found without regard to
//   case): the program's folder, ending in "/";
// - the configured installation folder, when "Daten/DTX/OZE.jpg" lies below it
//   (found without regard to case): that folder as configured (no "/" added);
// - otherwise empty (no configuration file, a blank value, no picture file).
std::string DatenOrdner();

// What the lookup of the installation folder found.
struct Installation {
  // "Verzeichnis", trimmed; empty when no file names a folder.
  std::string ordner;
  // The configuration file that named it; empty when none did.
  std::string datei;
  // Every configuration file looked at, in the order of the lookup.
  std::vector<std::string> gesucht;
};

// The first configuration file "Orvan/Plavo.conf" in the order of the XDG
// folders whose "Verzeichnis" is not blank gives the folder; a file that is
// missing, unreadable or without the key leaves the lookup to the next one.
Installation InstallationSuchen();

// The configured installation folder (InstallationSuchen().ordner).
std::string InstallationsOrdner();
