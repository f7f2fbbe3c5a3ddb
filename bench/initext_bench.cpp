// Time to read an INI text of many keys, as the main program reads its
// hand-over text several times at start. The text has N keys of about ten
// bytes each (80,000 keys make 0.8 MB): all in one section, or one key per
// section; read with the library's default rules and with the hand-over
// file's (first section of a name wins, repeated keys kept). The time per key
// ("je_Schluessel") stays nearly flat as N grows when reading is linear (it
// rises somewhat once the index outgrows the processor's caches); the fitted
// complexity is printed as "BigO", best read from repeated runs
// (--benchmark_repetitions=5).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/initext.h"

namespace {

// N lines "kNNNNN=wert" in one section, or each in its own section.
std::string Text(int anzahl, bool jeSektion) {
  std::string text = jeSektion ? "" : "[Befund]\r\n";
  for (int i = 0; i < anzahl; ++i) {
    if (jeSektion) text += "[S" + std::to_string(i) + "]\r\n";
    text += "k" + std::to_string(i) + "=wert\r\n";
  }
  return text;
}

void Lesen(benchmark::State& state, bool jeSektion, bool uebergaberegeln) {
  const int anzahl = static_cast<int>(state.range(0));
  const std::string text = Text(anzahl, jeSektion);
  for (auto _ : state) {
    const plattform::IniText ini =
        uebergaberegeln ? plattform::IniText(text, plattform::DoppelteSektion::verwerfen,
                                             plattform::DoppelterSchluessel::behalten)
                        : plattform::IniText(text);
    benchmark::DoNotOptimize(ini);
  }
  state.SetComplexityN(anzahl);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  // The time per key: flat for a linear reader, growing with N for a
  // quadratic one.
  state.counters["je_Schluessel"] = benchmark::Counter(
      static_cast<double>(anzahl), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_IniTextEineSektion(benchmark::State& state) { Lesen(state, false, false); }
void BM_IniTextEineSektionUebergabe(benchmark::State& state) { Lesen(state, false, true); }
void BM_IniTextJeSchluesselEineSektion(benchmark::State& state) { Lesen(state, true, false); }

BENCHMARK(BM_IniTextEineSektion)->RangeMultiplier(4)->Range(1250, 80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_IniTextEineSektionUebergabe)
    ->RangeMultiplier(4)
    ->Range(1250, 80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_IniTextJeSchluesselEineSektion)
    ->RangeMultiplier(4)
    ->Range(1250, 80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Reading the 64 positions of [Befund] and [Therapie] from a hand-over text
// whose [Befund] holds 80,000 keys: one lookup costs the same whatever the
// section's size.
void BM_IniTextPositionenLesen(benchmark::State& state) {
  const plattform::IniText ini(Text(80000, false), plattform::DoppelteSektion::verwerfen,
                               plattform::DoppelterSchluessel::behalten);
  for (auto _ : state) {
    for (int p = 1; p <= 32; ++p) {
      benchmark::DoNotOptimize(ini.Lesen("Befund", std::to_string(p)));
      benchmark::DoNotOptimize(ini.Lesen("Therapie", std::to_string(p)));
    }
  }
}
BENCHMARK(BM_IniTextPositionenLesen)->Unit(benchmark::kMicrosecond);

}  // namespace
