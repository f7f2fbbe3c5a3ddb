#include "engine/foundation/gitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/motorzustand.h"
#include "platform/kollation.h"

namespace {

// The grid as text: rows joined by "/", cells by "|", dimensions in front.
std::string Zeigen(const Tgitter& g) {
  std::string s = std::to_string(g.colcount()) + "x" + std::to_string(g.rowcount()) + ":";
  for (std::int32_t r = 0; r < g.rowcount(); ++r) {
    if (r > 0) s += "/";
    for (std::int32_t c = 0; c < g.colcount(); ++c) s += (c ? "|" : "") + g.cells[c][r];
  }
  return s;
}

// A byte string from a literal that may hold NUL bytes.
template <std::size_t N>
std::string Bytes(const char (&s)[N]) {
  return std::string(s, N - 1);
}

// A grid of the given rows (all of the width of the first), set cell by cell;
// loading would leave the rows of a one-column grid empty.
Tgitter Bauen(const std::vector<std::vector<std::string>>& zeilen) {
  Tgitter g;
  g.Size(zeilen.empty() ? 0 : static_cast<std::int32_t>(zeilen[0].size()), static_cast<std::int32_t>(zeilen.size()));
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    for (std::size_t c = 0; c < zeilen[r].size(); ++c) g.cells[static_cast<std::ptrdiff_t>(c)][static_cast<std::ptrdiff_t>(r)] = zeilen[r][c];
  }
  return g;
}

// Rows given as comma texts, set cell by cell (so one-column grids keep
// their rows).
Tgitter AusZeilen(const std::vector<std::string_view>& zeilen) {
  std::vector<std::vector<std::string>> z;
  for (std::string_view zeile : zeilen) z.push_back(TextTeilenAn(zeile, ','));
  return Bauen(z);
}

Tgitter Laden(std::initializer_list<std::string_view> zeilen) {
  Tgitter g;
  g.LoadFromConst(zeilen);
  return g;
}

// A small pseudo-random sequence, the same on every run.
class Zufall {
 public:
  explicit Zufall(std::uint32_t start) : stand_(start) {}
  // The next number in 0..grenze-1.
  std::uint32_t operator()(std::uint32_t grenze) {
    stand_ = stand_ * 1103515245u + 12345u;
    return (stand_ >> 8) % grenze;
  }

 private:
  std::uint32_t stand_;
};

// Texts to sort by: many equal, some differing only in case or by an umlaut.
const std::vector<std::string> kSortiertexte = {"bel_102 1", "Bel_102 1", "bem_20a", "REG_203", "reg_203", "gum_006",
                                                "",          "goz_221",   "g\xF6z",  "goz",     "a-b",     "ab"};

std::string DateiSchreiben(const std::string& name, const std::string& bytes) {
  const std::string pfad = testing::TempDir() + "gitter_test_" + name;
  std::ofstream(pfad, std::ios::binary) << bytes;
  return pfad;
}

TEST(Gitter, Neu) {
  Tgitter g;
  EXPECT_EQ(g.colcount(), 0);
  EXPECT_EQ(g.rowcount(), 0);
  EXPECT_EQ(g.cells.size(), 0u);
}

TEST(Gitter, LoadFromConst) {
  struct Fall { std::vector<std::string_view> zeilen; const char* aus; };
  const Fall faelle[] = {
      {{"a,b", "1,2", ";x", "3,4"}, "2x4:a|b/1|2/|/3|4"},
      {{"a", "1", "2"}, "1x3:a//"},
      {{"a,b", "1,2,3"}, "2x2:a|b/1|2"},
      {{"a,b"}, "2x1:a|b"},
      {{"a b,c", "1 2 3"}, "3x2:a|b|c/1|2|3"},                  // blanks separate
      {{"a,b", "\"x y\",\"p,q\""}, "2x2:a|b/x y|p,q"},          // quotes group
      {{"a,b", "  1 , 2  "}, "2x2:a|b/1|2"},                    // trimmed
      {{"a,b", ",2"}, "2x2:a|b/|2"},                            // empty first item
      {{"a,b", "1,2", ";"}, "2x3:a|b/1|2/|"},                   // ";" later than line 1
      {{"a,b", "\xE4,\xDF"}, "2x2:a|b/\xE4|\xDF"},
  };
  for (const auto& f : faelle) {
    Tgitter g;
    g.LoadFromConst(std::span<const std::string_view>(f.zeilen));
    EXPECT_EQ(Zeigen(g), f.aus) << f.zeilen[0] << " ... " << f.zeilen.size() << " lines";
  }
}

TEST(Gitter, LoadFromConstLaesstGitterUnveraendert) {
  const std::vector<std::vector<std::string_view>> faelle = {{}, {"a,b", ";"}, {"x", ";", "1"}};
  for (const auto& zeilen : faelle) {
    Tgitter g = Laden({"k,l", "1,2"});
    g.LoadFromConst(std::span<const std::string_view>(zeilen));
    EXPECT_EQ(Zeigen(g), "2x2:k|l/1|2") << zeilen.size() << " lines";
  }
}

TEST(Gitter, LoadFromConstErsetztAltenInhalt) {
  Tgitter g = Laden({"a,b,c", "1,2,3", "4,5,6"});
  g.LoadFromConst({"x,y", "7,8"});
  EXPECT_EQ(Zeigen(g), "2x2:x|y/7|8");
  const std::vector<std::string> texte = {"p,q", "r,s"};
  g.LoadFromConst(std::span<const std::string>(texte));
  EXPECT_EQ(Zeigen(g), "2x2:p|q/r|s");
}

TEST(Gitter, LoadFromConstZuWenigFelder) {
  struct Fall { std::vector<std::string_view> zeilen; std::int32_t zeile; const char* danach; };
  const Fall faelle[] = {
      {{"a,b", "1,2", "3", "4,5"}, 3, "2x4:a|b/1|2/|/|"},
      {{"a,b,c", "1,2"}, 2, "3x2:a|b|c/||"},
      {{"a,b", "1,2", ""}, 3, "2x3:a|b/1|2/|"},     // a blank line is a format error here
      {{"a,b", "  "}, 2, "2x2:a|b/|"},
  };
  for (const auto& f : faelle) {
    Tgitter g;
    try {
      g.LoadFromConst(std::span<const std::string_view>(f.zeilen), "engine/regeln/test.csv");
      ADD_FAILURE() << "no error for line " << f.zeile;
    } catch (const EGitterFormat& e) {
      EXPECT_EQ(e.zeile(), f.zeile);
      EXPECT_EQ(e.quelle(), "engine/regeln/test.csv");
      const std::string meldung = e.what();
      EXPECT_NE(meldung.find("engine/regeln/test.csv"), std::string::npos) << meldung;
      EXPECT_NE(meldung.find("Zeile " + std::to_string(f.zeile)), std::string::npos) << meldung;
    }
    EXPECT_EQ(Zeigen(g), f.danach) << "line " << f.zeile;
  }
}

TEST(Gitter, LoadFromConstAusEingebetteterDatei) {
  // The substitution table's lines "00 00" .. "FF FF" read as a grid: two
  // columns separated by the blank, one row per line.
  const auto zeilen = EingebetteteDatei("engine/texte/entwuerfeln.txt");
  ASSERT_EQ(zeilen.size(), 256u);
  Tgitter g;
  g.LoadFromConst(zeilen, "engine/texte/entwuerfeln.txt");
  EXPECT_EQ(g.colcount(), 2);
  EXPECT_EQ(g.rowcount(), 256);
  EXPECT_EQ(g.cells[0][0], "00");
  EXPECT_EQ(g.cells[0][0x61], "61");
  EXPECT_EQ(g.cells[1][0x61], "32");
}

TEST(Gitter, LoadFromFile) {
  struct Fall { const char* name; std::string bytes; const char* aus; };
  const Fall faelle[] = {
      {"crlf.csv", "a,b\r\n1,2\r\n;x\r\n3,4\r\n", "2x4:a|b/1|2/|/3|4"},
      {"lf.csv", "a,b\n1,2", "2x2:a|b/1|2"},
      {"cr.csv", "a,b\r1,2\r", "2x2:a|b/1|2"},
      {"semikolon.csv", "a,b\n;\n1,2\n", "2x3:a|b/|/1|2"},       // no ";" test on line 1
      {"leer.csv", "a,b\n\n   \n1,2\n", "2x4:a|b/|/|/1|2"},     // blank lines stay empty
      {"ungetrimmt.csv", "a,b\n ;1,2\n", "2x2:a|b/;1|2"},       // ";" only counts first
      {"eins.csv", "a\n1\n2\n", "1x3:a//"},
      {"ansi.csv", "a,b\n\xE4,\xFC\n", "2x2:a|b/\xE4|\xFC"},
      {"utf8.csv", "\xEF\xBB\xBF" "a,b\n\xC3\xA4,\xE2\x82\xAC\n", "2x2:a|b/\xE4|\x80"},
      {"utf16le.csv", Bytes("\xFF\xFE" "a\0,\0b\0\n\0\xE4\0,\0\xAC\x20"), "2x2:a|b/\xE4|\x80"},
      {"utf16be.csv", Bytes("\xFE\xFF\0a\0,\0b\0\n\0x\0,\0y"), "2x2:a|b/x|y"},
  };
  for (const auto& f : faelle) {
    Tgitter g;
    g.LoadFromFile(DateiSchreiben(f.name, f.bytes));
    EXPECT_EQ(Zeigen(g), f.aus) << f.name;
  }
}

TEST(Gitter, LoadFromFileLeereDateiLaesstGitterUnveraendert) {
  Tgitter g = Laden({"k,l", "1,2"});
  g.LoadFromFile(DateiSchreiben("ganzleer.csv", ""));
  EXPECT_EQ(Zeigen(g), "2x2:k|l/1|2");
}

TEST(Gitter, LoadFromFileFehlendeDatei) {
  Tgitter g = Laden({"k,l", "1,2"});
  const std::string pfad = testing::TempDir() + "gitter_test_gibtsnicht.csv";
  try {
    g.LoadFromFile(pfad);
    ADD_FAILURE() << "no error";
  } catch (const EGitterDatei& e) {
    EXPECT_NE(std::string(e.what()).find(pfad), std::string::npos) << e.what();
  }
  EXPECT_THROW(g.LoadFromFile(testing::TempDir()), EGitterDatei);
  EXPECT_EQ(Zeigen(g), "2x2:k|l/1|2");
}

TEST(Gitter, LoadFromFileZuWenigFelder) {
  const std::string pfad = DateiSchreiben("kurz.csv", "a,b,c\r\n1,2,3\r\n;\r\n4,5\r\n7,8,9\r\n");
  Tgitter g;
  try {
    g.LoadFromFile(pfad);
    ADD_FAILURE() << "no error";
  } catch (const EGitterFormat& e) {
    EXPECT_EQ(e.quelle(), pfad);
    EXPECT_EQ(e.zeile(), 4);
    const std::string meldung = e.what();
    EXPECT_NE(meldung.find(pfad), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("Zeile 4"), std::string::npos) << meldung;
  }
  // Dimensions of the whole file; the rows before the faulty line filled.
  EXPECT_EQ(Zeigen(g), "3x5:a|b|c/1|2|3/||/||/||");
}

TEST(Gitter, SizeAddRowClear) {
  Tgitter g = Laden({"a,b", "1,2", "3,4"});
  g.Size(3, 4);
  EXPECT_EQ(Zeigen(g), "3x4:a|b|/1|2|/3|4|/||");
  g.Size(1, 2);
  EXPECT_EQ(Zeigen(g), "1x2:a/1");
  g.AddRow();
  EXPECT_EQ(Zeigen(g), "1x3:a/1/");
  g.Clear();
  EXPECT_EQ(Zeigen(g), "1x3://");
  g.Size(-1, -5);
  EXPECT_EQ(Zeigen(g), "0x0:");
  g.AddRow();
  EXPECT_EQ(g.rowcount(), 1);
  EXPECT_EQ(g.colcount(), 0);

  // Growing past the rows given up before: the freed rows and the new ones
  // all come back empty, the rows kept keep their texts.
  Tgitter h = Laden({"a,b", "1,2", "3,4", "5,6"});
  h.Size(2, 2);
  h.Size(2, 6);
  EXPECT_EQ(Zeigen(h), "2x6:a|b/1|2/|/|/|/|");
  h.cells[0][5] = "x";
  h.Size(3, 7);
  EXPECT_EQ(Zeigen(h), "3x7:a|b|/1|2|/||/||/||/x||/||");
}

TEST(Gitter, RemoveRowUndAddRow) {
  Tgitter g = Bauen({{"x"}, {"y"}, {"z"}});
  g.RemoveRow(2);
  EXPECT_EQ(Zeigen(g), "1x2:x/y");
  g.AddRow();
  EXPECT_EQ(Zeigen(g), "1x3:x/y/");

  struct Fall { std::int32_t zeile; const char* aus; };
  const Fall faelle[] = {{0, "2x2:1|2/3|4"}, {1, "2x2:a|b/3|4"}, {2, "2x2:a|b/1|2"},
                         {3, "2x3:a|b/1|2/3|4"}, {-1, "2x3:a|b/1|2/3|4"}};
  for (const auto& f : faelle) {
    Tgitter h = Laden({"a,b", "1,2", "3,4"});
    h.RemoveRow(f.zeile);
    EXPECT_EQ(Zeigen(h), f.aus) << f.zeile;
  }
}

TEST(Gitter, InsertRow) {
  struct Fall { std::int32_t zeile; const char* aus; };
  const Fall faelle[] = {{1, "1x3:x/y/y"}, {5, "1x3:x/y/"}, {2, "1x3:x/y/"},
                         {0, "1x3:x/x/y"}, {-3, "1x3:x/x/y"}};
  for (const auto& f : faelle) {
    Tgitter g = Bauen({{"x"}, {"y"}});
    g.InsertRow(f.zeile);
    EXPECT_EQ(Zeigen(g), f.aus) << f.zeile;
  }
  Tgitter leer;
  leer.InsertRow(0);
  EXPECT_EQ(leer.rowcount(), 1);
  // A grid with columns but no rows: any index appends an empty row.
  for (std::int32_t zeile : {-1, 0, 3}) {
    Tgitter ohneZeilen;
    ohneZeilen.Size(2, 0);
    ohneZeilen.InsertRow(zeile);
    EXPECT_EQ(Zeigen(ohneZeilen), "2x1:|") << zeile;
  }
}

TEST(Gitter, SortByColumn) {
  struct Fall { std::vector<std::string_view> zeilen; std::int32_t spalte; bool auf; const char* aus; };
  const Fall faelle[] = {
      // The header row takes part in the sort.
      {{"b", "a", "c"}, 0, false, "1x3:c/b/a"},
      {{"b", "a", "c"}, 0, true, "1x3:a/b/c"},
      {{"k,n", "b,1", "a,2", "c,3"}, 0, true, "2x4:a|2/b|1/c|3/k|n"},
      {{"k,n", "b,1", "a,2", "c,3"}, 1, true, "2x4:b|1/a|2/c|3/k|n"},
      // Column index clamped to the last and to the first column.
      {{"k,n", "b,1", "a,2", "c,3"}, 99, false, "2x4:k|n/c|3/a|2/b|1"},
      {{"k,n", "b,1", "a,2", "c,3"}, -4, true, "2x4:a|2/b|1/c|3/k|n"},
      // Equal keys keep the order of the system's sort, reversed when descending.
      {{"c,0", "b,1", "b,2", "a,3", "b,4"}, 0, true, "2x5:a|3/b|2/b|4/b|1/c|0"},
      {{"c,0", "b,1", "b,2", "a,3", "b,4"}, 0, false, "2x5:c|0/b|1/b|4/b|2/a|3"},
      // Fewer than two rows: nothing happens.
      {{"z,y"}, 0, true, "2x1:z|y"},
  };
  for (const auto& f : faelle) {
    Tgitter g = AusZeilen(f.zeilen);
    g.SortByColumn(f.spalte, f.auf);
    EXPECT_EQ(Zeigen(g), f.aus) << f.zeilen[0] << " column " << f.spalte << (f.auf ? " up" : " down");
  }
  Tgitter ohneSpalten;
  ohneSpalten.Size(0, 3);
  ohneSpalten.SortByColumn(0, true);
  EXPECT_EQ(Zeigen(ohneSpalten), "0x3://");
}

TEST(Gitter, SortByColumns) {
  struct Fall { std::vector<std::string_view> zeilen; Tintarray spalten; bool auf; const char* aus; };
  const Fall faelle[] = {
      {{"datum", "02.01.2020", "01.02.2019"}, {0}, true, "1x3:01.02.2019/02.01.2020/datum"},
      {{"datum", "02.01.2020", "01.02.2019"}, {0}, false, "1x3:datum/02.01.2020/01.02.2019"},
      // Not dates (day 32, month 13, wrong length): plain text order.
      {{"d", "32.01.2019", "31.01.2020"}, {0}, true, "1x3:31.01.2020/32.01.2019/d"},
      {{"d", "01.13.2020", "02.13.2019"}, {0}, true, "1x3:01.13.2020/02.13.2019/d"},
      {{"d", "01.00.2020", "02.00.2019"}, {0}, true, "1x3:01.00.2020/02.00.2019/d"},
      {{"d", "00.01.2020", "01.01.2019"}, {0}, true, "1x3:00.01.2020/01.01.2019/d"},
      // "10.01.2019" is a date and enters as "2019.01.10"; "2.01.2020" is none.
      {{"d", "2.01.2020", "10.01.2019"}, {0}, true, "1x3:2.01.2020/10.01.2019/d"},
      // Key from several columns in the order of the list.
      {{"a,b", "x,2", "y,1", "x,1"}, {0, 1}, true, "2x4:a|b/x|1/x|2/y|1"},
      {{"a,b", "x,2", "y,1", "x,1"}, {1, 0}, true, "2x4:x|1/y|1/x|2/a|b"},
      // A column that does not exist adds nothing to the key.
      {{"a,b", "x,2", "y,1"}, {7, 1, -1}, true, "2x3:y|1/x|2/a|b"},
      {{"a,b", "x,2", "y,1"}, {}, true, "2x3:a|b/x|2/y|1"},
  };
  for (const auto& f : faelle) {
    Tgitter g = AusZeilen(f.zeilen);
    g.SortByColumns(f.spalten, f.auf);
    EXPECT_EQ(Zeigen(g), f.aus) << f.zeilen[1] << (f.auf ? " up" : " down");
  }
}

TEST(Gitter, LoadFromGitter) {
  const Tgitter quelle = Laden({"a,b", "1,2"});
  Tgitter g = Laden({"x", "y", "z"});
  g.LoadFromGitter(quelle);
  EXPECT_EQ(Zeigen(g), "2x2:a|b/1|2");
  g.cells[0][1] = "neu";
  EXPECT_EQ(quelle.cells[0][1], "1");
  g.LoadFromGitter(g);
  EXPECT_EQ(Zeigen(g), "2x2:a|b/neu|2");
}

// The sort must leave rows exactly where TextfeldSortieren leaves their keys,
// equal keys included: random columns drawn from few texts (many equal, some
// differing only in case or by an umlaut), unsorted, sorted, nearly sorted
// and reversed, both directions, and again after the engine state is reset.
TEST(Gitter, SortierungWieTextfeldSortieren) {
  const std::vector<std::string>& texte = kSortiertexte;
  Zufall naechste(12345u);
  for (int fall = 0; fall < 300; ++fall) {
    if (fall == 150) MotorzustandZuruecksetzen();
    const std::size_t n = 1 + naechste(60);
    Ttextfeld spalte(n);
    for (auto& text : spalte) text = texte[naechste(static_cast<std::uint32_t>(texte.size()))];
    // Some columns start in order, some reversed, some with a few rows moved.
    Ttextfeld vorsortiert = spalte;
    Tintarray unbenutzt;
    TextfeldSortieren(vorsortiert, unbenutzt);
    if (fall % 4 == 1) spalte = vorsortiert;
    if (fall % 4 == 2) spalte.assign(vorsortiert.rbegin(), vorsortiert.rend());
    if (fall % 4 == 3) {
      spalte = vorsortiert;
      for (int k = 0; k < 3; ++k) std::swap(spalte[naechste(static_cast<std::uint32_t>(n))], spalte[naechste(static_cast<std::uint32_t>(n))]);
    }
    for (const bool auf : {true, false}) {
      // Column 0 the text, column 1 the original row number.
      Tgitter g;
      g.Size(2, static_cast<std::int32_t>(n));
      for (std::size_t z = 0; z < n; ++z) {
        g.cells[0][static_cast<std::ptrdiff_t>(z)] = spalte[z];
        g.cells[1][static_cast<std::ptrdiff_t>(z)] = std::to_string(z);
      }
      g.SortByColumn(0, auf);
      Ttextfeld erwartet = spalte;
      Tintarray permutation;
      TextfeldSortieren(erwartet, permutation);
      std::string ist, soll;
      for (std::size_t j = 0; j < n; ++j) {
        const std::size_t z = auf ? j : n - 1 - j;
        soll += std::to_string(permutation[j]) + " ";
        ist += g.cells[1][static_cast<std::ptrdiff_t>(z)] + " ";
      }
      EXPECT_EQ(ist, soll) << "case " << fall << (auf ? " up" : " down");
    }
  }
}

namespace {

// The numbers of `texte` from `store`, asked without hints.
void NummernOhneHinweise(TSortiernummern& store, const std::vector<std::string>& texte,
                         std::vector<std::uint32_t>& nummern) {
  const std::vector<std::string_view> ansichten(texte.begin(), texte.end());
  std::vector<std::uint32_t> hinweise(texte.size(), TSortiernummern::kKeinHinweis);
  nummern.assign(texte.size(), 0);
  store.Nummern(ansichten, hinweise, nummern);
}

}  // namespace

// The sort numbers against the collation keys they stand for: texts added in
// several calls (new texts falling between, before and after known ones) keep
// numbers that compare exactly as their keys do, in every later call too.
TEST(Gitter, SortiernummernWieKollationsschluessel) {
  const std::vector<std::vector<std::string>> aufrufe = {
      {"reg_203", "bem_20a", "reg_203", "goz"},
      {"REG_203", "a-b", "ab", "", "zz"},
      {"g\xF6z", "goz_221", "bel_102 1", "Bel_102 1", "bem_20a"},
      {"goz", "zz", "0", "_x"},
  };
  TSortiernummern store;
  std::vector<std::string> bekannt;
  for (const auto& aufruf : aufrufe) {
    std::vector<std::uint32_t> nummern;
    NummernOhneHinweise(store, aufruf, nummern);
    ASSERT_EQ(nummern.size(), aufruf.size());
    bekannt.insert(bekannt.end(), aufruf.begin(), aufruf.end());
    // All texts known so far, asked again in one call.
    std::vector<std::uint32_t> alleNummern;
    NummernOhneHinweise(store, bekannt, alleNummern);
    for (std::size_t a = 0; a < bekannt.size(); ++a) {
      for (std::size_t b = 0; b < bekannt.size(); ++b) {
        const std::string ka = plattform::KollationsSchluessel(bekannt[a], true);
        const std::string kb = plattform::KollationsSchluessel(bekannt[b], true);
        EXPECT_EQ(alleNummern[a] < alleNummern[b], ka < kb) << bekannt[a] << " / " << bekannt[b];
        EXPECT_EQ(alleNummern[a] == alleNummern[b], ka == kb) << bekannt[a] << " / " << bekannt[b];
      }
    }
    // Within the call the numbers were those of all texts known by then.
    for (std::size_t i = 0; i < aufruf.size(); ++i) {
      EXPECT_EQ(nummern[i], alleNummern[bekannt.size() - aufruf.size() + i]) << aufruf[i];
    }
  }
  EXPECT_EQ(store.size(), 14u);
}

// Hints change only the speed: given none, the right ones, ones naming other
// texts, ones out of range, or ones from before the store forgot its texts,
// the numbers are those of a call without hints, and afterwards every hint
// names its text (equal texts get equal hints, different texts different).
TEST(Gitter, SortiernummernMitHinweisen) {
  const std::vector<std::string_view> texte = {"reg_203", "bem_20a", "REG_203", "", "goz", "reg_203", "g\xF6z"};
  const std::uint32_t kein = TSortiernummern::kKeinHinweis;
  struct Fall {
    const char* name;
    std::vector<std::uint32_t> hinweise;
  };
  const std::vector<Fall> faelle = {
      {"keine", std::vector<std::uint32_t>(texte.size(), kein)},
      {"verdreht", {1, 0, 3, 2, 5, 4, 0}},
      {"ausserhalb", {7, 99, 1000000, kein - 1, 8, 6, 50}},
      {"alle gleich", std::vector<std::uint32_t>(texte.size(), 0)},
  };
  for (const auto& fall : faelle) {
    TSortiernummern store;
    std::vector<std::string> alsText(texte.begin(), texte.end());
    std::vector<std::uint32_t> soll;
    NummernOhneHinweise(store, alsText, soll);
    std::vector<std::uint32_t> hinweise = fall.hinweise;
    std::vector<std::uint32_t> ist(texte.size());
    store.Nummern(texte, hinweise, ist);
    EXPECT_EQ(ist, soll) << fall.name;
    for (std::size_t a = 0; a < texte.size(); ++a) {
      for (std::size_t b = 0; b < texte.size(); ++b) {
        EXPECT_EQ(hinweise[a] == hinweise[b], texte[a] == texte[b]) << fall.name << " " << a << "/" << b;
      }
    }
    // The hints just given are right; asked again the numbers stay.
    std::vector<std::uint32_t> wieder(texte.size());
    store.Nummern(texte, hinweise, wieder);
    EXPECT_EQ(wieder, soll) << fall.name;
  }
}

// A hint is taken only for the very text it names: texts of every length
// up to three words, each differing from the next in one byte at one place
// (or in the case of one letter, or in its length), are asked with the hint
// of their neighbour; the numbers are those of a call without hints.
TEST(Gitter, SortiernummernHinweisNurFuerGleicheBytes) {
  std::vector<std::string> texte;
  for (std::size_t laenge = 0; laenge <= 24; ++laenge) {
    const std::string grund = std::string("reg_203bem_20agoz_221XYZW").substr(0, laenge);
    texte.push_back(grund);
    for (std::size_t stelle = 0; stelle < laenge; ++stelle) {
      std::string anders = grund;
      anders[stelle] = static_cast<char>(anders[stelle] ^ 0x20);
      texte.push_back(anders);
      anders[stelle] = '\xE4';
      texte.push_back(anders);
    }
    texte.push_back(grund + '\0');
  }
  TSortiernummern store;
  std::vector<std::uint32_t> soll;
  NummernOhneHinweise(store, texte, soll);
  // Every text with the place of the text before it, and of the one after it.
  for (const std::ptrdiff_t versatz : {1, -1}) {
    TSortiernummern frisch;
    const std::vector<std::string_view> ansichten(texte.begin(), texte.end());
    // The place of each text, from a first call without hints.
    std::vector<std::uint32_t> erst(texte.size(), TSortiernummern::kKeinHinweis);
    std::vector<std::uint32_t> nummern(texte.size());
    frisch.Nummern(ansichten, erst, nummern);
    std::vector<std::uint32_t> hinweise(texte.size(), TSortiernummern::kKeinHinweis);
    for (std::size_t i = 0; i < texte.size(); ++i) {
      const auto j = static_cast<std::ptrdiff_t>(i) + versatz;
      if (j >= 0 && static_cast<std::size_t>(j) < texte.size()) hinweise[i] = erst[static_cast<std::size_t>(j)];
    }
    std::vector<std::uint32_t> ist(texte.size());
    frisch.Nummern(ansichten, hinweise, ist);
    EXPECT_EQ(ist, soll) << versatz;
    for (std::size_t i = 0; i < texte.size(); ++i) EXPECT_EQ(hinweise[i], erst[i]) << versatz << " " << i;
  }
}

// A store that forgets its texts (more known than it keeps) treats the hints
// of before as stale: the texts get the numbers a fresh store gives them.
TEST(Gitter, SortiernummernHinweiseNachDemVergessen) {
  TSortiernummern store;
  const std::vector<std::string_view> texte = {"zz", "a", "m", "a"};
  std::vector<std::uint32_t> hinweise(texte.size(), TSortiernummern::kKeinHinweis);
  std::vector<std::uint32_t> nummern(texte.size());
  store.Nummern(texte, hinweise, nummern);
  // Enough other texts that the next call forgets all first.
  std::vector<std::string> viele;
  for (std::size_t i = 0; i <= TSortiernummern::kTexteMax; ++i) viele.push_back("t" + std::to_string(i));
  std::vector<std::string_view> vieleAnsichten(viele.begin(), viele.end());
  std::vector<std::uint32_t> vieleHinweise(viele.size(), TSortiernummern::kKeinHinweis);
  std::vector<std::uint32_t> vieleNummern(viele.size());
  store.Nummern(vieleAnsichten, vieleHinweise, vieleNummern);
  ASSERT_GT(store.size(), TSortiernummern::kTexteMax);
  store.Nummern(texte, hinweise, nummern);
  EXPECT_EQ(store.size(), 3u);
  EXPECT_EQ(nummern, (std::vector<std::uint32_t>{2, 0, 1, 0}));
  // The old hints of the many texts now name places out of range or of other
  // texts; the numbers are still right.
  store.Nummern(std::span(vieleAnsichten).first(3), std::span(vieleHinweise).first(3), std::span(vieleNummern).first(3));
  EXPECT_EQ(store.size(), 6u);
  std::vector<std::uint32_t> frisch(3);
  std::vector<std::uint32_t> keine(3, TSortiernummern::kKeinHinweis);
  store.Nummern(std::span(vieleAnsichten).first(3), keine, frisch);
  EXPECT_EQ(std::vector<std::uint32_t>(vieleNummern.begin(), vieleNummern.begin() + 3), frisch);
}

// One grid sorted again and again while its texts change between the sorts
// (cells written, rows added, inserted and removed, the grid copied, the
// engine state reset): every sort leaves the rows where TextfeldSortieren
// leaves their keys, by one column and by several.
TEST(Gitter, WiederholtesSortierenWieTextfeldSortieren) {
  MotorzustandZuruecksetzen();
  // One of the texts a date, which a key of several columns turns round.
  std::vector<std::string> texte = kSortiertexte;
  texte.back() = "01.02.2020";
  Zufall naechste(777u);
  const auto beliebig = [&] { return texte[naechste(static_cast<std::uint32_t>(texte.size()))]; };
  // Column 0 and 2 the texts, column 1 a row name that says where a row went.
  Tgitter g;
  g.Size(3, 0);
  int namen = 0;
  const auto zeileFuellen = [&](std::int32_t z) {
    g.cells[0][z] = beliebig();
    g.cells[1][z] = std::to_string(namen++);
    g.cells[2][z] = beliebig();
  };
  for (int runde = 0; runde < 400; ++runde) {
    if (runde == 200) MotorzustandZuruecksetzen();
    switch (naechste(6)) {
      case 0:
        for (int k = 0; k < 3; ++k) {
          g.AddRow();
          zeileFuellen(g.rowcount() - 1);
        }
        break;
      case 1:
        if (g.rowcount() > 0) g.cells[0][naechste(static_cast<std::uint32_t>(g.rowcount()))] = beliebig();
        break;
      case 2:
        if (g.rowcount() > 0) g.RemoveRow(static_cast<std::int32_t>(naechste(static_cast<std::uint32_t>(g.rowcount()))));
        break;
      case 3: {
        const auto z = static_cast<std::int32_t>(naechste(static_cast<std::uint32_t>(g.rowcount() + 1)));
        g.LeereZeilenEinfuegen(z, 1);
        zeileFuellen(z);
        break;
      }
      case 4: {
        Tgitter kopie = g;
        if (kopie.rowcount() > 0) kopie.cells[2][0] = beliebig();
        g = kopie;
        break;
      }
      default:
        if (g.rowcount() > 0) g.cells[2][naechste(static_cast<std::uint32_t>(g.rowcount()))] = beliebig();
        break;
    }
    const bool auf = naechste(2) == 0;
    const bool mehrere = naechste(3) == 0;
    // The keys and row names in the order before the sort.
    Ttextfeld schluessel, vorher;
    for (std::int32_t z = 0; z < g.rowcount(); ++z) {
      // The only date among the texts enters a key of several columns as
      // year, month, day.
      const auto teil = [&](const std::string& d) {
        return d == "01.02.2020" ? std::string("2020.02.01") : d;
      };
      std::string s = mehrere ? teil(g.cells[0][z]) + teil(g.cells[2][z]) : g.cells[0][z];
      schluessel.push_back(s);
      vorher.push_back(g.cells[1][z]);
    }
    if (mehrere) {
      g.SortByColumns({0, 2}, auf);
    } else {
      g.SortByColumn(0, auf);
    }
    if (schluessel.size() < 2) continue;
    Tintarray permutation;
    TextfeldSortieren(schluessel, permutation);
    const std::size_t n = schluessel.size();
    std::string ist, soll;
    for (std::size_t j = 0; j < n; ++j) {
      soll += vorher[static_cast<std::size_t>(permutation[j])] + " ";
      ist += g.cells[1][static_cast<std::ptrdiff_t>(auf ? j : n - 1 - j)] + " ";
    }
    ASSERT_EQ(ist, soll) << "round " << runde << (mehrere ? " by columns" : " by column") << (auf ? " up" : " down");
  }
  EXPECT_GT(g.rowcount(), 40);
}

// The cells through every change of dimensions against a plain table of rows:
// rows added one at a time past every growth of the room, columns added and
// dropped with rows in use, rows inserted, copied, removed and taken again,
// the cells emptied, the grid copied.
TEST(Gitter, ZellenWieEineTabelleVonZeilen) {
  Zufall naechste(4242u);
  std::vector<std::vector<std::string>> modell;
  std::size_t spaltenzahl = 0;
  Tgitter g;
  const auto zeigenModell = [&] {
    std::string s = std::to_string(spaltenzahl) + "x" + std::to_string(modell.size()) + ":";
    for (std::size_t r = 0; r < modell.size(); ++r) {
      if (r > 0) s += "/";
      for (std::size_t c = 0; c < spaltenzahl; ++c) s += (c ? "|" : "") + modell[r][c];
    }
    return s;
  };
  int texte = 0;
  for (int runde = 0; runde < 600; ++runde) {
    const auto zeilen = static_cast<std::uint32_t>(modell.size());
    const auto zeile = static_cast<std::int32_t>(naechste(zeilen + 2)) - 1;
    const auto anzahl = static_cast<std::int32_t>(naechste(4));
    switch (naechste(9)) {
      case 0: {
        // Sometimes fewer or more columns, and rows.
        const auto c = static_cast<std::int32_t>(naechste(6));
        const auto r = static_cast<std::int32_t>(zeilen) + static_cast<std::int32_t>(naechste(7)) - 2;
        g.Size(c, r);
        spaltenzahl = static_cast<std::size_t>(c);
        modell.resize(static_cast<std::size_t>(std::max(r, 0)));
        for (auto& z : modell) z.resize(spaltenzahl);
        break;
      }
      case 1:
      case 2:
        g.AddRow();
        modell.emplace_back(spaltenzahl);
        break;
      case 3: {
        g.InsertRows(zeile, anzahl);
        const std::size_t z = static_cast<std::size_t>(std::max(zeile, 0));
        if (anzahl > 0) {
          const auto neu = z >= modell.size() ? std::vector<std::string>(spaltenzahl) : modell[z];
          modell.insert(modell.begin() + static_cast<std::ptrdiff_t>(std::min(z, modell.size())),
                        static_cast<std::size_t>(anzahl), neu);
        }
        break;
      }
      case 4: {
        g.LeereZeilenEinfuegen(zeile, anzahl);
        const std::size_t z = std::min(static_cast<std::size_t>(std::max(zeile, 0)), modell.size());
        if (anzahl > 0) {
          modell.insert(modell.begin() + static_cast<std::ptrdiff_t>(z), static_cast<std::size_t>(anzahl),
                        std::vector<std::string>(spaltenzahl));
        }
        break;
      }
      case 5:
        g.RemoveRow(zeile);
        if (zeile >= 0 && static_cast<std::size_t>(zeile) < modell.size()) modell.erase(modell.begin() + zeile);
        break;
      case 6:
        if (naechste(8) == 0) {
          g.Clear();
          for (auto& z : modell) std::fill(z.begin(), z.end(), std::string());
        } else {
          const Tgitter kopie = g;
          g = Tgitter{};
          g.LoadFromGitter(kopie);
        }
        break;
      default:
        // Fill a few cells; long texts as well as short ones.
        for (int k = 0; k < 4 && spaltenzahl > 0 && !modell.empty(); ++k) {
          const auto r = naechste(static_cast<std::uint32_t>(modell.size()));
          const auto c = naechste(static_cast<std::uint32_t>(spaltenzahl));
          const std::string text = (texte % 3 == 0 ? "ein langer Text, der nicht in den String passt, " : "t") +
                                   std::to_string(texte);
          ++texte;
          g.cells[static_cast<std::ptrdiff_t>(c)][static_cast<std::ptrdiff_t>(r)] = text;
          modell[r][c] = text;
        }
        break;
    }
    ASSERT_EQ(Zeigen(g), zeigenModell()) << "round " << runde;
  }
}

TEST(Gitter, InsertRowsWieEinzelneInsertRow) {
  for (const std::int32_t zeile : {-2, 0, 1, 2, 3, 7}) {
    for (const std::int32_t anzahl : {-1, 0, 1, 3}) {
      Tgitter einzeln = Bauen({{"a", "1"}, {"b", "2"}, {"c", "3"}});
      Tgitter zugleich = einzeln;
      for (std::int32_t i = 0; i < anzahl; ++i) einzeln.InsertRow(zeile);
      zugleich.InsertRows(zeile, anzahl);
      EXPECT_EQ(Zeigen(zugleich), Zeigen(einzeln)) << zeile << " x" << anzahl;
    }
  }
  Tgitter ohneZeilen;
  ohneZeilen.Size(2, 0);
  ohneZeilen.InsertRows(0, 2);
  EXPECT_EQ(Zeigen(ohneZeilen), "2x2:|/|");
}

// Empty rows before the index are InsertRows with the copies emptied, also
// when the new rows take the slots of removed rows.
TEST(Gitter, LeereZeilenEinfuegenWieInsertRowsOhneKopie) {
  for (const bool mitFreienPlaetzen : {false, true}) {
    for (const std::int32_t zeile : {-2, 0, 1, 2, 3, 7}) {
      for (const std::int32_t anzahl : {-1, 0, 1, 3}) {
        Tgitter leer = Bauen({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
        if (mitFreienPlaetzen) {
          leer.RemoveRow(4);
          leer.RemoveRow(0);
          leer.RemoveRow(0);
        }
        Tgitter kopiert = leer;
        leer.LeereZeilenEinfuegen(zeile, anzahl);
        const std::int32_t vorher = kopiert.rowcount();
        kopiert.InsertRows(zeile, anzahl);
        if (std::max(zeile, 0) < vorher) {
          for (std::int32_t i = 0; i < anzahl; ++i) {
            for (std::int32_t s = 0; s < kopiert.colcount(); ++s) kopiert.cells[s][std::max(zeile, 0) + i].clear();
          }
        }
        EXPECT_EQ(Zeigen(leer), Zeigen(kopiert)) << mitFreienPlaetzen << " " << zeile << " x" << anzahl;
      }
    }
  }
}

TEST(Gitter, RemoveRowsWieEinzelneRemoveRow) {
  const std::vector<std::vector<bool>> marken = {
      {}, {true}, {false, true, false, true}, {true, true, true, true, true}, {false, false, false, true},
      {true, false, true, false, true, true, true}};
  for (const auto& entfernen : marken) {
    Tgitter einzeln = Bauen({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
    Tgitter zugleich = einzeln;
    std::string liste;
    for (std::size_t z = entfernen.size(); z-- > 0;) {
      if (entfernen[z]) einzeln.RemoveRow(static_cast<std::int32_t>(z));
      liste += entfernen[z] ? "1" : "0";
    }
    zugleich.RemoveRows(entfernen);
    EXPECT_EQ(Zeigen(zugleich), Zeigen(einzeln)) << liste;
  }
}

TEST(Gitter, ZeilenMit) {
  Tgitter g = Laden({"Key,Wert", "a,1", "B,2", "\xE4x,3", "A,4", ";kommentar", "b,6"});
  const auto zeilen = [&](std::string_view schluessel) {
    std::string text;
    for (const std::int32_t z : g.ZeilenMit(0, schluessel)) text += std::to_string(z) + " ";
    return text;
  };
  struct Fall { const char* schluessel; const char* zeilen; };
  const Fall faelle[] = {{"a", "1 4 "}, {"A", "1 4 "}, {"b", "2 6 "}, {"\xC4X", "3 "}, {"", "5 "},
                         {"Key", ""},   {"c", ""},     {"a ", ""}};
  for (const auto& f : faelle) EXPECT_EQ(zeilen(f.schluessel), f.zeilen) << f.schluessel;
  EXPECT_TRUE(g.ZeilenMit(2, "a").empty());
  EXPECT_TRUE(g.ZeilenMit(-1, "a").empty());
  EXPECT_EQ(g.ZeilenMit(1, "3").size(), 1u);
  // Every kind of change is seen by the next lookup.
  g.cells[0][4] = "c";
  EXPECT_EQ(zeilen("a"), "1 ");
  EXPECT_EQ(zeilen("C"), "4 ");
  g.InsertRow(1);
  EXPECT_EQ(zeilen("a"), "1 2 ");
  g.RemoveRow(2);
  g.InsertRows(0, 1);
  EXPECT_EQ(zeilen("key"), "1 ");
  g.SortByColumn(0, false);
  EXPECT_EQ(zeilen("a"), "6 ");
  g.RemoveRows({true});
  EXPECT_EQ(zeilen("a"), "5 ");
  g.Clear();
  EXPECT_EQ(zeilen("a"), "");
  g.LoadFromConst({"k,w", "a,1"});
  EXPECT_EQ(zeilen("a"), "1 ");
  g.LoadFromGitter(Laden({"k,w", "x,1", "a,2"}));
  EXPECT_EQ(zeilen("a"), "2 ");
  g.Size(2, 2);
  EXPECT_EQ(zeilen("a"), "");
  g.AddRow();
  g.cells[0][2] = "a";
  EXPECT_EQ(zeilen("a"), "2 ");
}

namespace {

// A grid whose column 0 holds `texte` from row 1 on, looked up by every text
// and by the `weitere` keys: each lookup gives the rows of a walk over the
// rows with GleichOhneFall, in row order.
void ZeilenMitWieGleichOhneFallPruefen(const std::vector<std::string>& texte, const std::vector<std::string>& weitere) {
  std::vector<std::string> zeilen = {"Key,Wert"};
  for (std::size_t i = 0; i < texte.size(); ++i) zeilen.push_back("\"" + texte[i] + "\"," + std::to_string(i));
  Tgitter g;
  g.LoadFromConst(std::span<const std::string>(zeilen));
  std::vector<std::string> schluessel = texte;
  schluessel.insert(schluessel.end(), weitere.begin(), weitere.end());
  for (const auto& s : schluessel) {
    std::string soll;
    for (std::int32_t z = 1; z < g.rowcount(); ++z) {
      if (plattform::GleichOhneFall(g.cells[0][z], s)) soll += std::to_string(z) + " ";
    }
    std::string ist;
    for (const std::int32_t z : g.ZeilenMit(0, s)) ist += std::to_string(z) + " ";
    EXPECT_EQ(ist, soll) << s;
  }
}

}  // namespace

// Keys of every length up to past two words, in other case and with
// umlauts anywhere, against a walk over the rows with GleichOhneFall; texts
// that differ only where case folding does not apply (a digit against the
// control byte with the same bits but 0x20) are different keys.
TEST(Gitter, ZeilenMitWieGleichOhneFall) {
  const std::vector<std::string> texte = {
      "bel_0010",         "BEL_0010",         "Bel_0010 1",        "goz_2210",          "GOZ_2210",
      "\xE4rztlich",      "\xC4RZTLICH",      "reg_zahn_ersatz_x", "REG_ZAHN_ERSATZ_X", "reg_zahn_ersatz_y",
      "abc",              "ABC",              "a0c",               "a\x10" "c",            "\xFC" "ber_alles_gut_",
      "\xDC" "BER_ALLES_GUT_", "12345678",       "12345679",          "x",                 ""};
  ZeilenMitWieGleichOhneFallPruefen(texte, {"Bel_0010", "bel_001", "\xE4RZTLICH", "Reg_Zahn_Ersatz_X", "aBc", "A0C",
                                            "A\x10" "C", "\xFC" "BER_alles_gut_", "1234567", "X", "y"});
}

// A column of many rows: texts repeated in several spellings, far more
// groups than a small table holds, looked up by every text and by texts
// that are not there (the column name among them).
TEST(Gitter, ZeilenMitVieleZeilenWieGleichOhneFall) {
  const std::vector<std::string> staemme = {"bel_", "GOZ_", "\xE4rzt_", "reg_zahn_ersatz_", "", "x"};
  std::vector<std::string> texte;
  for (int i = 0; i < 400; ++i) {
    std::string text = staemme[static_cast<std::size_t>(i) % staemme.size()] + std::to_string((i * 37) % 151);
    if (i % 3 == 1) std::transform(text.begin(), text.end(), text.begin(), [](char c) { return plattform::GrossZeichen(c); });
    texte.push_back(text);
  }
  ZeilenMitWieGleichOhneFallPruefen(texte, {"Key", "bel_999", "GOZ_", "\xC4RZT_5", "reg_zahn_ersatz_1000", "y"});
}

TEST(Gitter, ZellenAusserhalb) {
  Tgitter g = Laden({"a,b", "1,2"});
  EXPECT_THROW(g.cells[2], std::out_of_range);
  EXPECT_THROW(g.cells[-1], std::out_of_range);
  EXPECT_THROW(g.cells[0][2], std::out_of_range);
  EXPECT_THROW(g.cells[1][-1], std::out_of_range);
  const Tgitter& k = g;
  EXPECT_THROW(k.cells[0][5], std::out_of_range);
  EXPECT_EQ(k.cells[1].size(), 2u);
  std::string alle;
  for (const std::string& text : k.cells[1]) alle += text;
  EXPECT_EQ(alle, "b2");
}

}  // namespace
