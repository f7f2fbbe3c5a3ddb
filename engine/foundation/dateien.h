// Folder searches by extension or by the end of a name, used to find the
// practice software's files. Paths use "/"; names are the file system's bytes
// (UTF-8), compared without regard to case as platform/dateiname.h does.
//
// The folder argument of the three searches is taken through its directory
// part: a folder is given with a trailing "/" ("/a/b/" searches b; "/a/b"
// searches a). The searches append full paths to the list and never clear it;
// within a folder the order is the order in which the file system lists it.
// A folder that does not exist or cannot be read adds nothing; nothing is
// raised. Symbolic links to folders are listed like other entries but never
// searched into, so a link loop cannot make a search run forever.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/textwerkzeuge.h"

// The path with every run of "/" reduced to one; a leading "//" (a network
// path) stays.
std::string DoppelteTrennerEntfernen(std::string_view pfad);

// Appends the files (not folders, nor links to folders) of that one folder
// whose extension, the text from the last "." of the name on, equals
// `endung` without regard to case. `endung` is used as it stands when it has
// fewer than two characters or begins with "."; otherwise "." is put in front
// ("xml" and ".xml" behave the same). Paths: folder + "/" + name, through
// DoppelteTrennerEntfernen.
void DateienMitEndung(std::string_view ordner, std::string_view endung, Ttextfeld& liste);

// Walks the folder tree: for every entry, a subfolder is searched first, then
// the entry is appended when its extension matches (`endung` as above; a
// folder with such an extension counts), or, with an empty `endung`, every
// entry is appended, folders included, each folder after its content.
// Paths: folder + name.
void DateienRekursiv(std::string_view ordner, std::string_view endung, Ttextfeld& liste);

// Walks the folder tree: for every entry, a subfolder is searched first, then
// the entry, file or folder, is appended when its name ends with `ende`
// without regard to case. Paths: folder + "/" + name, through
// DoppelteTrennerEntfernen.
void DateienMitNamensende(std::string_view ordner, std::string_view ende, Ttextfeld& liste);
