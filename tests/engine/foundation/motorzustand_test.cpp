#include "engine/foundation/motorzustand.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include <gtest/gtest.h>

namespace {

using Karte = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;

// Each key is worked out once; a hit answers from the map, and the map
// starts afresh when it is full.
TEST(GemerktOderErmittelt, ErmitteltJedenSchluesselEinmal) {
  Karte karte;
  int aufrufe = 0;
  const auto laenge = [&](std::string_view schluessel) {
    return [&aufrufe, schluessel] {
      ++aufrufe;
      return static_cast<int>(schluessel.size());
    };
  };
  struct Fall {
    const char* schluessel;
    int wert;
    int aufrufeDanach;
    std::size_t groesseDanach;
  };
  const Fall faelle[] = {
      {"ab", 2, 1, 1},   {"ab", 2, 1, 1},     {"abc", 3, 2, 2},
      {"abc", 3, 2, 2},  {"x", 1, 3, 1},  // full at two entries: starts afresh
      {"ab", 2, 4, 2},   {"x", 1, 4, 2},
  };
  for (const Fall& f : faelle) {
    const std::string schluessel = f.schluessel;
    EXPECT_EQ(GemerktOderErmittelt(karte, schluessel, 2, laenge(schluessel)), f.wert) << f.schluessel;
    EXPECT_EQ(aufrufe, f.aufrufeDanach) << f.schluessel;
    EXPECT_EQ(karte.size(), f.groesseDanach) << f.schluessel;
  }
}

// A key given as a view of a longer text is remembered as its own text.
TEST(GemerktOderErmittelt, SchluesselAlsAnsicht) {
  Karte karte;
  const std::string text = "abcdef";
  EXPECT_EQ(GemerktOderErmittelt(karte, std::string_view(text).substr(0, 3), 8, [] { return 7; }), 7);
  EXPECT_TRUE(karte.contains("abc"));
  EXPECT_EQ(GemerktOderErmittelt(karte, "abc", 8, [] { return 9; }), 7);
}

}  // namespace
