// The user's special folders, named by the Windows identifiers (CSIDL values)
// the rest of the system uses, mapped onto the XDG folders of Linux:
//   application data       $XDG_CONFIG_HOME, else ~/.config
//   local application data $XDG_DATA_HOME, else ~/.local/share
//   desktop (both kinds)   XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop
//   documents              XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents
//   profile                ~
// "~" is $HOME, else the home folder of the user database. An XDG variable
// that is not an absolute path is ignored, as the XDG rules ask.
#pragma once

#include <string>
#include <vector>

namespace plattform {

inline constexpr int kCsidlDesktop = 0x0000;
inline constexpr int kCsidlPersoenlich = 0x0005;        // documents
inline constexpr int kCsidlDesktopOrdner = 0x0010;      // desktop directory
inline constexpr int kCsidlAnwendungsdaten = 0x001A;    // application data
inline constexpr int kCsidlLokaleAnwendungsdaten = 0x001C;
inline constexpr int kCsidlProfil = 0x0028;
// Flag bits above the low byte (such as CSIDL_FLAG_CREATE) are ignored; the
// `anlegen` argument decides.

// The folder's path without a trailing "/". When the folder does not exist it
// is created (with its parents) if `anlegen` is set; the result is empty when
// the identifier is unknown, no home folder is known, or the folder neither
// exists nor could be created.
std::string SpezialOrdner(int kennung, bool anlegen);

// The folders in which a configuration file is looked up, the most important
// first, as the XDG base-directory rules order them: the user's folder
// ($XDG_CONFIG_HOME, else ~/.config), then each folder of the colon-separated
// $XDG_CONFIG_DIRS (/etc/xdg when the variable is unset or empty). Entries
// that are not absolute paths are left out; no path ends in "/" (but "/"
// itself); nothing is created or checked for existence.
std::vector<std::string> KonfigurationsOrdner();

}  // namespace plattform
