// Names of files and folders as the file system holds them: UTF-8 bytes.
// "Without regard to case" folds, as for engine text (kollation.h), the ASCII
// letters and the umlauts, here in their UTF-8 forms: "Ä" (C3 84) and "ä"
// (C3 A4), "Ö" (C3 96) and "ö" (C3 B6), "Ü" (C3 9C) and "ü" (C3 BC); nothing
// else ("ß", accented letters and every other byte compare exactly). The
// Windows-1252 folding of kollation.h must not be used on such names: there
// the umlauts are single bytes, so the two bytes of "Ü" and "ü" would not
// fold.
#pragma once

#include <string_view>

namespace plattform {

// True when the two names are equal without regard to case.
bool DateinameGleichOhneFall(std::string_view a, std::string_view b);

// True when `name` ends with `ende` without regard to case; an empty `ende`
// ends every name.
bool DateinameEndetMitOhneFall(std::string_view name, std::string_view ende);

}  // namespace plattform
