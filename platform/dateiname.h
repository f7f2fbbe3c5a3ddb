// Names of files and folders as the file system holds them: UTF-8 bytes, and
// other UTF-8 text compared by the same rule (INI texts held in UTF-8).
// "Without regard to case" folds, as for engine text (kollation.h), the ASCII
// letters and the umlauts, here in their UTF-8 forms: "Ä" (C3 84) and "ä"
// (C3 A4), "Ö" (C3 96) and "ö" (C3 B6), "Ü" (C3 9C) and "ü" (C3 BC); nothing
// else ("ß", accented letters and every other byte compare exactly). The
// Windows-1252 folding of kollation.h must not be used on such names: there
// the umlauts are single bytes, so the two bytes of "Ü" and "ü" would not
// fold.
#pragma once

#include <string>
#include <string_view>

namespace plattform {

// True when the two names are equal without regard to case.
bool DateinameGleichOhneFall(std::string_view a, std::string_view b);

// `text` with the ASCII letters and the umlauts in upper case by the rule
// above; every other byte stays. Two texts are equal without regard to case
// exactly when their upper-case forms are equal.
std::string Utf8Gross(std::string_view text);

// True when `name` ends with `ende` without regard to case; an empty `ende`
// ends every name.
bool DateinameEndetMitOhneFall(std::string_view name, std::string_view ende);

// The longest beginning of `name` of at most `hoechstens` bytes that does not
// end inside a UTF-8 character: where the cut would fall after a lead byte
// and before all the bytes its character needs, it falls before that lead
// byte. Bytes that form no UTF-8 character (Windows-1252 text, a stray
// continuation byte) count as characters of one byte. `name` itself when it
// is no longer.
std::string_view Utf8Anfang(std::string_view name, std::size_t hoechstens);

// The longest name, in bytes, that the folder `ordner` takes for an entry
// (empty: the working folder); 0 when it sets no limit. A folder that cannot
// be asked (one that does not exist) gives the limit of the usual file
// systems, NAME_MAX (255).
std::size_t NamensgrenzeDesOrdners(const std::string& ordner);

}  // namespace plattform
