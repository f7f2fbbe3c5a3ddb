// The spellings of a section header the case-document tests sweep: "{}"
// stands for the section's name, written in capitals where `gross` says so.
// `gelesen`: the line begins that section (the name between "[" and the
// last "]", trimmed; what follows that "]" no part of it, a value there
// included), written out by hand for each spelling.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testhilfe {

struct Kopfschreibweise {
  const char* muster;
  bool gelesen;
  bool gross = false;
};

inline constexpr Kopfschreibweise kKopfschreibweisen[] = {
    {"[{}]", true},
    {"[{}] ; vom Praxisprogramm", true},
    {"[{}];x", true},
    {" \t[{}]\t; x ", true},
    {"[ {} ]", true},
    {"[\t{}\t]", true},
    {"[{}]", true, true},
    {"[{}]  \t", true},
    {"[{}]]", false},
    {"[{}] ; [alt]", false},
    {"[{} ; x]", false},
    {"[{}", false},
    {"[{} ; x", false},
    {"{}]", false},
    {"; [{}]", false},
    // Text after the "]": a value or other text, read by no one; a comment.
    {"[{}] 19=f", true},
    {"[{}]19=f", true},
    {"[{}] ; 19=f", true},
    {"[{}] x", true},
    {"[{}]x", true},
    {"[{}]\t19=f\t", true},
    {"\t[{}]\t19 = f ; x", true},
};

// The header line of the section in that spelling.
inline std::string Kopfzeile(const Kopfschreibweise& s, std::string_view name) {
  std::string n(name);
  if (s.gross)
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string zeile = s.muster;
  zeile.replace(zeile.find("{}"), 2, n);
  return zeile;
}

}  // namespace testhilfe
