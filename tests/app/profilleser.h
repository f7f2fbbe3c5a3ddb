// A reader of a hand-over file as a practice program reads it with the
// system's profile functions, written plainly for the tests, apart from the
// code under test.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace testhilfe {

// The value of a key as such a reader finds it: lines trimmed, ";" lines passed
// over, a header the name between "[" and the last "]" (trimmed), names
// without regard to ASCII case, the first section of a name and the first
// line of a key count. The value, or "-" when the file has none.
inline std::string ErsterAbschnittWert(const std::string& text, const std::string& sektion, const std::string& schluessel) {
  const auto trimmen = [](std::string s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.erase(0, 1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.pop_back();
    return s;
  };
  const auto gross = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
  };
  std::vector<std::string> gesehen;
  bool darin = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find_first_of("\r\n", pos);
    if (ende == std::string::npos) ende = text.size();
    const std::string zeile = trimmen(text.substr(pos, ende - pos));
    pos = ende + 1;
    if (zeile.empty() || zeile[0] == ';') continue;
    if (zeile[0] == '[' && zeile.find(']') != std::string::npos) {
      const std::string name = gross(trimmen(zeile.substr(1, zeile.rfind(']') - 1)));
      darin = name == gross(sektion) && std::find(gesehen.begin(), gesehen.end(), name) == gesehen.end();
      gesehen.push_back(name);
      continue;
    }
    const std::size_t gleich = zeile.find('=');
    if (darin && gleich != std::string::npos && gross(trimmen(zeile.substr(0, gleich))) == gross(schluessel))
      return trimmen(zeile.substr(gleich + 1));
  }
  return "-";
}

}  // namespace testhilfe
