/*
 * Tests AnfrageBeantworten, which turns a wide request string into narrow text, hands it to a
 * function and writes that function's result into an out string. An exception from the function
 * becomes a reply starting with "-". The tests check that the conversion keeps the result's full
 * length, and that calls from several threads never overlap.
 */
#include "engine/driver/grenze.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/olestring.h"

namespace {

std::string Echo(std::string_view text) { return "Echo:" + std::string(text); }
std::string Wirft(std::string_view) { throw std::runtime_error("JSON_Feldwert: 3<>2Wert=a\\b\\c"); }
std::string WirftEtwas(std::string_view) { throw 42; }
std::string MitNull(std::string_view) { return std::string("x\0\xDA\x81y", 5); }

// The out string starts as a non-empty allocation, so each expectation also proves the old content
// was replaced, not appended to.
std::string Antwort(const char16_t* anfrage, Anfragefunktion f) {
  plattform::OleString aus = plattform::OleStringAusAnsi("vorher");
  AnfrageBeantworten(anfrage, &aus, f);
  std::string text = plattform::OleStringZuAnsi(aus);
  plattform::OleStringFreigeben(aus);
  return text;
}

TEST(Grenze, AusnahmenWerdenZurFehlerantwort) {
  // The message follows the "-" unchanged, including "<", ">", "=" and backslashes; a non-standard
  // exception gets a fixed text instead.
  EXPECT_EQ(Antwort(nullptr, Wirft), "-JSON_Feldwert: 3<>2Wert=a\\b\\c");
  EXPECT_EQ(Antwort(nullptr, WirftEtwas), "-Unbekannter Fehler");
}

TEST(Grenze, AnfrageAlsWindows1252) {
  plattform::OleString ein = plattform::OleStringAnlegen(u"11f \u00E4 \u0141");
  EXPECT_EQ(Antwort(ein, Echo), "Echo:11f \xE4 ?");
  plattform::OleStringFreigeben(ein);
  // A null request reaches the function as empty text.
  EXPECT_EQ(Antwort(nullptr, Echo), "Echo:");
}

TEST(Grenze, AntwortTraegtIhreLaenge) {
  plattform::OleString aus = nullptr;
  AnfrageBeantworten(nullptr, &aus, MitNull);
  // All five units survive, including the embedded null, and each byte widens to the code unit of
  // the same value, e.g. 0xDA to U+00DA.
  ASSERT_EQ(plattform::OleStringLaenge(aus), 5u);
  EXPECT_EQ(aus[1], u'\0');
  EXPECT_EQ(aus[2], u'\u00DA');
  EXPECT_EQ(aus[3], u'\u0081');
  EXPECT_EQ(plattform::OleStringZuAnsi(aus), std::string("x\0\xDA\x81y", 5));
  plattform::OleStringFreigeben(aus);
  // A null out pointer is accepted without a crash.
  AnfrageBeantworten(nullptr, nullptr, MitNull);
}

// Calls from several threads run one after another: no run of a function
// passed to the border overlaps another's, whichever function it is.
std::atomic<int> laufende{0};
std::atomic<int> hoechstensZugleich{0};
// Raises the high-water mark with a compare-exchange loop; on failure `bisher` is reloaded, and
// the loop stops once the mark already reaches `jetzt`. The sleep keeps a run open long enough for
// an overlap to show.
std::string Zaehlend(std::string_view text) {
  const int jetzt = ++laufende;
  int bisher = hoechstensZugleich.load();
  while (jetzt > bisher && !hoechstensZugleich.compare_exchange_weak(bisher, jetzt)) {
  }
  std::this_thread::sleep_for(std::chrono::microseconds(200));
  --laufende;
  return std::string(text);
}
// A second, distinct function, so the test shows that serialization spans different functions.
std::string AuchZaehlend(std::string_view text) { return Zaehlend(text); }

TEST(Grenze, AufrufeAusMehrerenFaedenLaufenNacheinander) {
  std::vector<std::thread> faeden;
  for (int f = 0; f < 4; ++f) {
    faeden.emplace_back([f] {
      for (int k = 0; k < 50; ++k) {
        const std::string text = std::to_string(f) + "/" + std::to_string(k);
        plattform::OleString ein = plattform::OleStringAusAnsi(text);
        // Even threads use one function and odd threads the other: 4 × 50 = 200 calls in all.
        EXPECT_EQ(Antwort(ein, f % 2 == 0 ? Zaehlend : AuchZaehlend), text);
        plattform::OleStringFreigeben(ein);
      }
    });
  }
  for (std::thread& t : faeden) t.join();
  // A mark of 1 means no two runs were ever in flight together.
  EXPECT_EQ(hoechstensZugleich.load(), 1);
}

}  // namespace
