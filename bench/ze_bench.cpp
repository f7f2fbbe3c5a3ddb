// Time of the engine's heaviest request against the time of packing its
// answer: (a) ZE on a full 32-tooth case with findings, therapy and options,
// packing included; (b) the same answer's document packed alone with zlib at
// level 9 (window 15, memory level 8, default strategy), as the answer's
// packing is described. The goal is (a) at most 0.8 of (b). The counters
// give the document's size and the packed answer's size in bytes.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/messfall.h"
#include "engine/foundation/packen.h"
#include "platform/olestring.h"
#include "platform/uhr.h"

namespace {

struct Fall {
  plattform::OleString anfrage = nullptr;
  std::string dokument;
  std::string antwort;
  Fall() {
    plattform::HeuteSetzen({2025, 3, 1});
    anfrage = plattform::OleStringAusAnsi(kAnfrage);
    antwort = Antwort(anfrage);
    TextEntpacken(antwort, dokument);
  }
};

const Fall& DerFall() {
  static const Fall fall;
  return fall;
}

void BM_ZE_VollerFall(benchmark::State& state) {
  const Fall& fall = DerFall();
  for (auto _ : state) {
    std::string antwort = Antwort(fall.anfrage);
    benchmark::DoNotOptimize(antwort);
  }
  state.counters["Dokument"] = static_cast<double>(fall.dokument.size());
  state.counters["Antwort"] = static_cast<double>(fall.antwort.size());
}
BENCHMARK(BM_ZE_VollerFall)->Unit(benchmark::kMillisecond);

void BM_ZlibStufe9_Antwort(benchmark::State& state) {
  const Fall& fall = DerFall();
  for (auto _ : state) {
    std::string gepackt = ZlibStufe9(fall.dokument);
    benchmark::DoNotOptimize(gepackt);
  }
  state.counters["Dokument"] = static_cast<double>(fall.dokument.size());
  state.counters["Gepackt"] = static_cast<double>(ZlibStufe9(fall.dokument).size());
}
BENCHMARK(BM_ZlibStufe9_Antwort)->Unit(benchmark::kMillisecond);

// (a) against (b) in one run on a shared host, whose speed drifts within
// seconds: the two benchmarks above, run one after the other, can each meet
// another speed. Here the two alternate in blocks of `kBlock` calls, so that
// each side runs warm as above and both meet the same machine; one iteration
// is one block of each. "Verhaeltnis" is the median over the blocks of (a)
// over (b); "ZE_ms" and "Zlib_ms" are the medians of one call of each.
void BM_Verhaeltnis_im_Wechsel(benchmark::State& state) {
  using Uhr = std::chrono::steady_clock;
  constexpr int kBlock = 16;
  const Fall& fall = DerFall();
  std::vector<double> ze;
  std::vector<double> zlib;
  std::vector<double> verhaeltnis;
  for (auto _ : state) {
    const auto t0 = Uhr::now();
    for (int i = 0; i < kBlock; ++i) {
      std::string antwort = Antwort(fall.anfrage);
      benchmark::DoNotOptimize(antwort);
    }
    const auto t1 = Uhr::now();
    for (int i = 0; i < kBlock; ++i) {
      std::string gepackt = ZlibStufe9(fall.dokument);
      benchmark::DoNotOptimize(gepackt);
    }
    const auto t2 = Uhr::now();
    const double a = std::chrono::duration<double, std::milli>(t1 - t0).count() / kBlock;
    const double b = std::chrono::duration<double, std::milli>(t2 - t1).count() / kBlock;
    ze.push_back(a);
    zlib.push_back(b);
    verhaeltnis.push_back(a / b);
  }
  const auto median = [](std::vector<double>& werte) {
    const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2);
    std::nth_element(werte.begin(), mitte, werte.end());
    return *mitte;
  };
  state.counters["ZE_ms"] = median(ze);
  state.counters["Zlib_ms"] = median(zlib);
  state.counters["Verhaeltnis"] = median(verhaeltnis);
}
BENCHMARK(BM_Verhaeltnis_im_Wechsel)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The engine's own packing of the same document, for comparison with (b).
void BM_TextPacken_Antwort(benchmark::State& state) {
  const Fall& fall = DerFall();
  for (auto _ : state) {
    std::string gepackt = TextPacken(fall.dokument);
    benchmark::DoNotOptimize(gepackt);
  }
  state.counters["Gepackt"] = static_cast<double>(TextPacken(fall.dokument).size());
}
BENCHMARK(BM_TextPacken_Antwort)->Unit(benchmark::kMillisecond);

}  // namespace
