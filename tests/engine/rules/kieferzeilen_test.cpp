#include "engine/rules/kieferzeilen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(Kieferzeilen, KieferbereichDerListe) {
  struct Fall { std::string zahn; int von, bis; };
  const Fall faelle[] = {
      {"11", 1, 16},   {"18-28", 1, 16}, {"OK", 1, 16},  {"31,47", 17, 32}, {"uk", 17, 32},
      {"11,41", 1, 32}, {"OK,UK", 1, 32}, {"", 1, 32},    {"99", 1, 32},     {"11,xx", 1, 32},
  };
  for (const auto& f : faelle) {
    const Kieferbereich b = KieferbereichDerListe(f.zahn);
    EXPECT_EQ(b.von, f.von) << "[" << f.zahn << "]";
    EXPECT_EQ(b.bis, f.bis) << "[" << f.zahn << "]";
    EXPECT_EQ(b.Anzahl(), f.bis - f.von + 1) << "[" << f.zahn << "]";
  }
}

TEST(Kieferzeilen, KieferbereichDerMaske) {
  struct Fall { std::string maske; int von, bis; };
  const Fall faelle[] = {
      {std::string(32, ' '), 1, 32},
      {std::string(15, ' ') + "f" + std::string(16, ' '), 1, 16},
      {std::string(16, ' ') + "X", 17, 32},
      {"X" + std::string(30, ' ') + "X", 1, 32},
  };
  for (const auto& f : faelle) {
    const Kieferbereich b = KieferbereichDerMaske(f.maske);
    EXPECT_EQ(b.von, f.von) << "[" << f.maske << "]";
    EXPECT_EQ(b.bis, f.bis) << "[" << f.maske << "]";
  }
}

// The letter rows read as the 16-character texts the record's letter texts
// give for the jaw (shorter texts read as blanks), and count letters as the
// texts do.
TEST(Kieferzeilen, BuchstabenzeileWieText) {
  struct Fall { std::string plan; bool oben; };
  const Fall faelle[] = {
      {"", true},
      {"  BBK  TtT", true},
      {"KBK" + std::string(13, ' ') + "EEB  TT" + std::string(8, ' ') + "t", false},
      {std::string(20, 'B'), false},
      {std::string(40, 'E'), true},
  };
  for (const auto& f : faelle) {
    Tkiefer kiefer;
    kiefer.plan = f.plan;
    const Kieferzeilen z = KieferzeilenLesen(kiefer, f.oben);
    std::string erwartet(16, ' ');
    for (int k = 1; k <= 16; ++k) erwartet[static_cast<std::size_t>(k - 1)] = BuchstabeAn(f.plan, KieferBasis(f.oben) + k);
    EXPECT_EQ(std::string_view(z.plan), erwartet) << "[" << f.plan << "]";
    EXPECT_EQ(std::string_view(z.halt), std::string(16, ' ')) << "[" << f.plan << "]";
    for (const char c : {'B', 'E', 'K', 'T', 't', ' ', 'X'}) {
      const auto anzahl = static_cast<int>(std::count(erwartet.begin(), erwartet.end(), c));
      EXPECT_EQ(z.plan.Anzahl(c), anzahl) << "[" << f.plan << "] " << c;
      EXPECT_EQ(z.plan.Enthaelt(c), erwartet.find(c) != std::string::npos) << "[" << f.plan << "] " << c;
    }
  }
}
