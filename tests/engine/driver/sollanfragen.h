// The requests of the recorded answers (sollantworten_test.cpp) as given,
// before the option words of the table are put on them; shared with the
// tests that ask the same requests another way.
#pragma once

#include <string>
#include <vector>

// The full case of bench/ze_bench.cpp.
inline constexpr const char* kVollerFall =
    "18 f 17 ww K 16 ww BV 15 f BV 14 ww BV 13 ww K 12 k 11 ww KV 21 ww KV 22 k 23 ww K 24 f E 25 f E "
    "26 ww TM 27 ww TM 28 f 38 f 37 ww K 36 f B 35 ww B 34 ww K 33 k 32 k 31 ww K 41 ww K 42 k 43 k "
    "44 ww K 45 f B 46 ww B 47 ww K 48 f +bonus30 +pos @kzv";

// The requests as given: the full case, the README's samples (the command
// line examples and the sample hand-over file's findings), the seed lines of
// fuzz/korpus/ze/ in the order of their file names.
inline const std::vector<std::string>& Grundanfragen() {
  static const std::vector<std::string> anfragen = {
      kVollerFall,
      "36 f 45 ww @kzv",
      "11 f (+praxis)",
      "14 kw 36 f 45 ww",
      "46 f @kzv",
      "46 f +pri @kzv",
      "{x}",
      "16 ww @test.",
      "16 ww",
      "11 ww 11 KM",
      "45 46 f",
      "14 15 16 f",
      "36 f 46 f +bonus30",
      "14 f 16 f",
      "46 47 48 f 46 47 48 E 45 35 H",
      "35 36 37 38 45 46 47 48 f",
      "34 35 36 37 f 33 T 38 T 34 35 36 37 E",
      "ok f uk f",
      "18 17 16 15 14 24 25 26 27 28 f 13 23 ww",
      "46 f 46 SKIS",
      "46 ix +ukimp",
      "46 ew 45 47 kw",
      "16 k >wdek",
      "12 k 11 b 21 k >wdeb 12 >wdeb 11 >wdeb 21",
      "46 e 45 e 44 e >zanbef",
      "16 tw",
      "[Kasse] 26 ww 26 KV &Labor1 /da +nem +bonus20 @fez",
      "13-23 f 13-23 E +okint +mit98eOK",
      "36f45ww37k.3 +goz88 +pos",
      "16 ww 16 K (&Praxislabor) @GOZ",
      "11 aw 21 aw",
      "48 e 47 k 38 e 37 f",
      "24a 24b",
      "- f +okatro +okdeck",
  };
  return anfragen;
}
