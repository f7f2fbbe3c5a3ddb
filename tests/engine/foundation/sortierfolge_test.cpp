#include "engine/foundation/sortierfolge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"

namespace {

// The numbers as texts that collate as the numbers compare: fixed width.
std::string AlsText(std::uint32_t nummer) {
  std::string text = std::to_string(nummer);
  return std::string(6 - text.size(), '0') + text;
}

// Each sequence against TextfeldSortieren over the same values as texts:
// the same index at every place, ties included.
TEST(Sortierfolge, WieTextfeldSortieren) {
  std::uint32_t stand = 99;
  const auto naechste = [&](std::uint32_t grenze) {
    stand = stand * 1103515245u + 12345u;
    return (stand >> 8) % grenze;
  };
  std::vector<std::vector<std::uint32_t>> folgen = {
      {}, {5}, {1, 1}, {2, 1}, {1, 2}, {3, 3, 1}, {1, 2, 2, 3}, {3, 2, 2, 1}, {0, 0, 0, 0, 0}, {2, 1, 2, 1, 2, 1},
  };
  for (int fall = 0; fall < 400; ++fall) {
    // Few distinct numbers (many ties) up to all distinct, short and long.
    const std::size_t n = 1 + naechste(fall % 2 == 0 ? 20 : 150);
    const std::uint32_t verschiedene = 1 + naechste(fall % 3 == 0 ? 3 : 200);
    std::vector<std::uint32_t> folge(n);
    for (auto& nummer : folge) nummer = naechste(verschiedene);
    // Some already in order, some reversed.
    if (fall % 5 == 1) std::sort(folge.begin(), folge.end());
    if (fall % 5 == 2) std::sort(folge.rbegin(), folge.rend());
    folgen.push_back(folge);
  }
  // Sequences in order but for one item moved or a few pairs swapped, as a
  // grid sorted again after a few of its texts changed: the steps that find
  // their pairs in order dominate.
  for (int fall = 0; fall < 300; ++fall) {
    const std::size_t n = 3 + naechste(fall % 2 == 0 ? 40 : 200);
    const std::uint32_t verschiedene = 1 + naechste(fall % 3 == 0 ? 4 : 300);
    std::vector<std::uint32_t> folge(n);
    for (auto& nummer : folge) nummer = naechste(verschiedene);
    std::sort(folge.begin(), folge.end());
    if (fall % 2 == 0) {
      const std::size_t von = naechste(static_cast<std::uint32_t>(n));
      const std::size_t nach = naechste(static_cast<std::uint32_t>(n));
      const std::uint32_t nummer = fall % 4 == 0 ? naechste(verschiedene + 1) : folge[von];
      folge.erase(folge.begin() + static_cast<std::ptrdiff_t>(von));
      folge.insert(folge.begin() + static_cast<std::ptrdiff_t>(nach), nummer);
    } else {
      for (std::uint32_t k = 1 + naechste(3); k > 0; --k) {
        std::swap(folge[naechste(static_cast<std::uint32_t>(n))], folge[naechste(static_cast<std::uint32_t>(n))]);
      }
    }
    folgen.push_back(folge);
  }
  for (std::size_t f = 0; f < folgen.size(); ++f) {
    const auto& folge = folgen[f];
    std::vector<Sortierplatz> plaetze;
    Ttextfeld texte;
    for (std::size_t i = 0; i < folge.size(); ++i) {
      plaetze.push_back({folge[i], static_cast<std::int32_t>(i)});
      texte.push_back(AlsText(folge[i]));
    }
    SortierfolgeBilden(plaetze);
    Tintarray permutation;
    TextfeldSortieren(texte, permutation);
    ASSERT_EQ(plaetze.size(), permutation.size()) << "sequence " << f;
    for (std::size_t j = 0; j < plaetze.size(); ++j) {
      EXPECT_EQ(plaetze[j].index, permutation[j]) << "sequence " << f << " place " << j;
      EXPECT_EQ(plaetze[j].nummer, folge[static_cast<std::size_t>(plaetze[j].index)]) << "sequence " << f;
    }
  }
}

}  // namespace
