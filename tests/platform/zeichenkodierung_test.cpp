#include "platform/zeichenkodierung.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/plattformdaten.h"

namespace {

struct Fall {
  std::string_view etikett;
  std::string_view kodierung;  // empty: no encoding
};

// One label of each of the 40 encodings (not always its name, in the case
// the label is written in by programs), the first and the last label of the
// table, and the labels that look like one but are none.
constexpr Fall kFaelle[] = {
    {"UTF-8", "utf-8"},
    {"unicode-1-1-utf-8", "utf-8"},
    {"cp866", "ibm866"},
    {"latin2", "iso-8859-2"},
    {"ISO_8859-3:1988", "iso-8859-3"},
    {"l4", "iso-8859-4"},
    {"cyrillic", "iso-8859-5"},
    {"ASMO-708", "iso-8859-6"},
    {"sun_eu_greek", "iso-8859-7"},
    {"visual", "iso-8859-8"},
    {"logical", "iso-8859-8-i"},
    {"latin6", "iso-8859-10"},
    {"ISO8859-13", "iso-8859-13"},
    {"iso885914", "iso-8859-14"},
    {"ISO-8859-15", "iso-8859-15"},
    {"l9", "iso-8859-15"},
    {"iso-8859-16", "iso-8859-16"},
    {"KOI8_R", "koi8-r"},
    {"koi8-ru", "koi8-u"},
    {"x-mac-roman", "macintosh"},
    {"TIS-620", "windows-874"},
    {"x-cp1250", "windows-1250"},
    {"cp1251", "windows-1251"},
    {"latin1", "windows-1252"},
    {"ISO-8859-1", "windows-1252"},
    {"US-ASCII", "windows-1252"},
    {"ansi_x3.4-1968", "windows-1252"},
    {"Windows-1252", "windows-1252"},
    {"windows-1253", "windows-1253"},
    {"latin5", "windows-1254"},
    {"cp1255", "windows-1255"},
    {"x-cp1256", "windows-1256"},
    {"windows-1257", "windows-1257"},
    {"cp1258", "windows-1258"},
    {"x-mac-ukrainian", "x-mac-cyrillic"},
    {"GB2312", "gbk"},
    {"GB18030", "gb18030"},
    {"Big5-HKSCS", "big5"},
    {"cseucpkdfmtjapanese", "euc-jp"},
    {"csISO2022JP", "iso-2022-jp"},
    {"Shift_JIS", "shift_jis"},
    {"windows-31j", "shift_jis"},
    {"ks_c_5601-1987", "euc-kr"},
    {"hz-gb-2312", "replacement"},
    {"iso-2022-kr", "replacement"},
    {"unicodeFFFE", "utf-16be"},
    {"UTF-16", "utf-16le"},
    {"x-user-defined", "x-user-defined"},
    // ASCII white space at either end is dropped, case is ignored.
    {" UTF-8 ", "utf-8"},
    {"\t\n\f\rlatin1\r\n", "windows-1252"},
    {"  ISO-8859-15\t", "iso-8859-15"},
    // No label of the standard.
    {"latin9", ""},
    {"utf-7", ""},
    {"utf8 x", ""},
    {"iso-8859-1x", ""},
    {"iso 8859-1", ""},
    {"windows1252", ""},
    {"", ""},
    {" ", ""},
    // White space other than ASCII's stays part of the label.
    {"\vutf-8", ""},
    {"utf-8\xA0", ""},
    {"utf-8\xC2\xA0", ""},
    // Only ASCII letters are folded: the Kelvin sign is no "k".
    {"\xE2\x84\xAAoi8-r", ""},
    // The table's header line is no label.
    {"etikett", ""},
    {"etikett,kodierung", ""},
};

TEST(Zeichenkodierung, EtikettNenntKodierung) {
  for (const Fall& f : kFaelle) {
    EXPECT_EQ(plattform::KodierungDesEtiketts(f.etikett), f.kodierung) << "\"" << f.etikett << "\"";
  }
  // The second time reads the same.
  for (const Fall& f : kFaelle) {
    EXPECT_EQ(plattform::KodierungDesEtiketts(f.etikett), f.kodierung) << "\"" << f.etikett << "\"";
  }
}

// Eight threads that ask at once on first use all get the table's answers.
TEST(Zeichenkodierung, ErsteNutzungAusMehrerenFaeden) {
  std::vector<std::vector<std::string>> antworten(8);
  std::vector<std::thread> faeden;
  for (auto& a : antworten) {
    faeden.emplace_back([&a] {
      for (const Fall& f : kFaelle) a.push_back(plattform::KodierungDesEtiketts(f.etikett));
    });
  }
  for (auto& t : faeden) t.join();
  for (std::size_t n = 0; n < antworten.size(); ++n) {
    ASSERT_EQ(antworten[n].size(), std::size(kFaelle)) << n;
    for (std::size_t i = 0; i < std::size(kFaelle); ++i)
      EXPECT_EQ(antworten[n][i], kFaelle[i].kodierung) << n << " \"" << kFaelle[i].etikett << "\"";
  }
}

// The library embeds the label table, its header line and 227 labels, and
// no other file.
TEST(Zeichenkodierung, EtikettentabelleEingebettet) {
  const auto zeilen = plattformdaten::EingebetteteDatei("platform/kodierungsetiketten.csv");
  ASSERT_EQ(zeilen.size(), 228u);
  EXPECT_EQ(zeilen.front(), "etikett,kodierung");
  EXPECT_EQ(zeilen[1], "unicode-1-1-utf-8,utf-8");
  EXPECT_EQ(zeilen.back(), "x-user-defined,x-user-defined");
  EXPECT_EQ(plattformdaten::EingebetteteDateien(),
            std::vector<std::string_view>{"platform/kodierungsetiketten.csv"});
  EXPECT_TRUE(plattformdaten::EingebetteteDatei("platform/gibtsnicht.csv").empty());
}

}  // namespace
