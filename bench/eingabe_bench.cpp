// Time to parse one request line that names all 32 teeth with findings,
// therapy, lab, build-up and repair words, as the engine does for every
// request and the main program for every change of the input line.
// Target: below 10 µs per line.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/foundation/eingabe.h"

namespace {

// The line as the main program rebuilds it from its chart: one group per
// tooth, then the option words.
const std::string kVolleZeile =
    "18 x 17 kw 16 k 15 ww 14 e 13 ww 12 ww 11 ww 21 ww 22 ww 23 ww 24 k 25 ww 26 f 27 b 28 x "
    "38 x 37 f 36 kw 35 ww 34 ww 33 ww 32 ww 31 ww 41 ww 42 ww 43 ww 44 ww 45 k 46 f 47 e 48 x "
    "17 KV &zirkon /af1 16 K &vmk >wv 15 BV 14 KV /af2 24 K >a >b 25 BV 26 BM 27 K &nem "
    "37 E 36 E 46 K 45 KV &zirkon 47 E 13-23 >re +okdeck +ukdeck @kzv";

// The same kind of line typed in compact notation with repetitions.
const std::string kKompaktZeile =
    "18x17kw16k15ww14e13ww12ww11ww21ww22ww23ww24k25ww26f27b28x38x37f36kw35ww34ww33ww32ww31ww"
    "41ww42ww43ww44ww45k46f47e48x 17 KV.2 &zirkon /af1 14 KV 24 K.2 >a >b 26 BM 27 K 37 E.2 "
    "46 K 45 KV 47 E +okdeck @kzv";

void Zerlegen(benchmark::State& state, const std::string& zeile) {
  Eingabeteile teile;
  for (auto _ : state) {
    const bool ok = EingabeZerlegen(zeile, false, teile);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(teile.befund.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_EingabeZerlegenVolleZeile(benchmark::State& state) { Zerlegen(state, kVolleZeile); }
void BM_EingabeZerlegenKompakt(benchmark::State& state) { Zerlegen(state, kKompaktZeile); }

BENCHMARK(BM_EingabeZerlegenVolleZeile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EingabeZerlegenKompakt)->Unit(benchmark::kMicrosecond);

std::string LangeZeile(const benchmark::State& state) {
  return "11 " + std::string(static_cast<std::size_t>(state.range(0)), 'f');
}

void BM_KompaktnotationTrennenLang(benchmark::State& state) {
  const std::string zeile = LangeZeile(state);
  for (auto _ : state) {
    std::string getrennt = KompaktnotationTrennen(zeile);
    benchmark::DoNotOptimize(getrennt.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(zeile.size()));
}

void BM_EingabeZerlegenLang(benchmark::State& state) {
  const std::string zeile = LangeZeile(state) + " @kzv";
  Eingabeteile teile;
  for (auto _ : state) {
    const bool ok = EingabeZerlegen(zeile, false, teile);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(teile.befund.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(zeile.size()));
}

BENCHMARK(BM_KompaktnotationTrennenLang)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EingabeZerlegenLang)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
