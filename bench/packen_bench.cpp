// Time to pack a result document of about 100 KB, as the engine does for
// every answer, and to write the Base64 field of a case state.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/foundation/json.h"
#include "engine/foundation/packen.h"

namespace {

// A document of the writer's form with about `groesse` bytes: a few pairs and
// an array of position rows.
std::string Dokument(std::size_t groesse) {
  tJSON j;
  JsonAnfang(j);
  JsonPaar(j, "Version", "3.2.7");
  JsonPaar(j, "Meldung", "");
  JsonFeldStart(j, "BEMA", "Nummer,Text,Anzahl,#Punkte,Zahn", "");
  std::string text;
  for (int i = 0; text.size() < groesse; ++i) {
    JsonObjekt(j,
               std::to_string(19 + i % 80) + ",\"Krone f\xFCr Zahn " + std::to_string(11 + i % 38) +
                   ", vollverblendet\"," + std::to_string(1 + i % 3) + "," + std::to_string(100 + i % 250) +
                   "," + std::to_string(11 + i % 38),
               "");
    if (i % 64 == 0) {
      tJSON probe = j;
      JsonFeldEnde(probe);
      text = JsonText(probe);
    }
  }
  JsonFeldEnde(j);
  return JsonText(j);
}

void BM_TextPacken100KB(benchmark::State& state) {
  const std::string dokument = Dokument(100 * 1024);
  for (auto _ : state) {
    std::string gepackt = TextPacken(dokument);
    benchmark::DoNotOptimize(gepackt);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(dokument.size()));
  state.counters["Eingabe"] = static_cast<double>(dokument.size());
  state.counters["Ausgabe"] = static_cast<double>(TextPacken(dokument).size());
}
BENCHMARK(BM_TextPacken100KB)->Unit(benchmark::kMillisecond);

void BM_DatensatzZuBase64(benchmark::State& state) {
  Tkieferzustand kz;
  for (int i = 1; i <= 32; ++i) {
    kz.ze_befund[i] = "f";
    kz.ze_planung[i] = "K";
  }
  kz.profil = std::string(2000, 'p');
  for (auto _ : state) {
    std::string text = DatensatzZuBase64(kz);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_DatensatzZuBase64)->Unit(benchmark::kMicrosecond);

}  // namespace
