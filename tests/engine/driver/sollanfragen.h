// The requests of the recorded answers: the full 32-tooth case of the
// benchmark, the samples of the README and the seed lines of the ZE fuzz
// target, each as given and under the option words "@kzv", "@fez", "@goz",
// "@rep07" and "+pos @kzv" (any rule basis of the line taken out first), on
// 15.6.2020 and on 1.3.2025. The recorded-answer test and the left-right
// mirror test both ask them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace sollanfragen {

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
      "36 f46.3f.5 @kzv",
      "36f 46.3f.5 @kzv",
      "o6f46.3ww.5 @kzv",
      "13oK.4g*3 @kzv",
      "28 ww.3 @kzv",
  };
  return anfragen;
}

// The line without its words that begin with "@", then " " and `zusatz`.
inline std::string MitBasis(const std::string& anfrage, const std::string& zusatz) {
  std::istringstream woerter(anfrage);
  std::string ohne;
  for (std::string wort; woerter >> wort;) {
    if (wort.starts_with("@")) continue;
    if (!ohne.empty()) ohne += ' ';
    ohne += wort;
  }
  return ohne + " " + zusatz;
}

struct Fall {
  std::string datum;  // JJJJ-MM-TT
  std::string anfrage;
};

inline std::vector<Fall> Faelle() {
  const char* const zusaetze[] = {"@kzv", "@fez", "@goz", "@rep07", "+pos @kzv"};
  std::vector<std::string> anfragen;
  const auto dazu = [&](const std::string& a) {
    for (const std::string& da : anfragen) {
      if (da == a) return;
    }
    anfragen.push_back(a);
  };
  for (const std::string& a : Grundanfragen()) {
    dazu(a);
    for (const char* z : zusaetze) dazu(MitBasis(a, z));
  }
  std::vector<Fall> faelle;
  for (const char* datum : {"2020-06-15", "2025-03-01"}) {
    for (const std::string& a : anfragen) faelle.push_back({datum, a});
  }
  return faelle;
}

}  // namespace sollanfragen
