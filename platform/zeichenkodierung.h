// Text encodings by name: the encoding a label names, read as the WHATWG
// Encoding Standard reads labels (the way browsers and the Windows programs
// that write "ISO-8859-1" over Windows-1252 bytes agree on), and bytes in
// such an encoding turned into UTF-8 with iconv of the C library.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plattform {

// The encoding a label names: its ASCII white space at either end dropped
// and its letters taken without regard to case, it is looked up among the
// labels of the Encoding Standard, which gives the encoding's name in lower
// case ("utf-8", "windows-1252", "iso-8859-15", "utf-16le", "replacement",
// "x-user-defined", ...). So "ISO-8859-1", "latin1", "US-ASCII", "ascii"
// and "cp1252" all name "windows-1252", while "ISO-8859-15" and "latin9"
// name "iso-8859-15". Empty for a label the standard does not know.
std::string KodierungDesEtiketts(std::string_view etikett);

// What became of bytes turned into UTF-8.
enum class Umwandlung {
  ganz,        // every byte read
  abgebrochen, // the bytes end inside a character
  fehlerhaft,  // a sequence that is no character of the encoding
};

// The bytes, in the encoding named `kodierung` (a name KodierungDesEtiketts
// gives, other than "replacement" and "x-user-defined"), as UTF-8 in `utf8`:
// Windows-1252 by the platform's table (every byte a character), UTF-8
// checked as it stands, every other encoding by iconv. On failure `utf8`
// holds the text before the fault and `fehlerstelle` the fault's byte offset
// in `bytes`. Throws std::invalid_argument for a name it does not know.
Umwandlung NachUtf8Wandeln(std::string_view bytes, std::string_view kodierung, std::string& utf8,
                           std::size_t& fehlerstelle);

}  // namespace plattform
