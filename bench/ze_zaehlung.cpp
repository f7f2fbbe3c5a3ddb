// One ZE call of the benchmark's full case, for counting instructions with
// callgrind: the call to count runs inside GezaehlterAufruf, so that
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=GezaehlterAufruf build/bench/ze_zaehlung
//
// counts one steady call of ZE (after a first call that warms the engine).
// Arguments:
//   erster    counts the first call of the process instead;
//   warm N    runs N calls before the counted one instead of one, so that a
//             cache model (--cache-sim=yes) sees the caches as a run of
//             calls leaves them;
//   zlib9     counts, in GezaehltesZlibPacken instead, the reference packing
//             of the answer's document, zlib at level 9, which the
//             benchmark times against ZE.
// Reading the answer back happens outside the count.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/messfall.h"
#include "engine/driver/rulomat.h"
#include "engine/foundation/packen.h"
#include "platform/olestring.h"
#include "platform/uhr.h"

namespace {

// The number of calls before the counted one: 0 for "erster", N for
// "warm N", else 1. -1 for arguments it does not know.
int Vorlauf(int argc, char** argv) {
  if (argc == 1) return 1;
  if (argc == 2 && std::strcmp(argv[1], "erster") == 0) return 0;
  if (argc == 3 && std::strcmp(argv[1], "warm") == 0) {
    char* ende = nullptr;
    const long n = std::strtol(argv[2], &ende, 10);
    if (*argv[2] != '\0' && *ende == '\0' && n >= 0 && n <= 1000) return static_cast<int>(n);
  }
  return -1;
}

}  // namespace

// Kept out of line: callgrind switches counting on and off at their edges.
extern "C" __attribute__((noinline)) char16_t* GezaehlterAufruf(const char16_t* anfrage) {
  char16_t* antwort = nullptr;
  ZE(anfrage, &antwort);
  return antwort;
}

extern "C" __attribute__((noinline)) std::size_t GezaehltesZlibPacken(const std::string& dokument) {
  return ZlibStufe9(dokument).size();
}

int main(int argc, char** argv) {
  plattform::HeuteSetzen({2025, 3, 1});
  plattform::OleString anfrage = plattform::OleStringAusAnsi(kAnfrage);
  if (argc == 2 && std::strcmp(argv[1], "zlib9") == 0) {
    std::string dokument;
    if (!TextEntpacken(Antwort(anfrage), dokument)) {
      std::fprintf(stderr, "the answer does not unpack\n");
      return 1;
    }
    ZlibStufe9(dokument);
    const std::size_t gepackt = GezaehltesZlibPacken(dokument);
    std::printf("document: %zu bytes, zlib level 9: %zu bytes\n", dokument.size(), gepackt);
    plattform::OleStringFreigeben(anfrage);
    return 0;
  }
  const int vorlauf = Vorlauf(argc, argv);
  if (vorlauf < 0) {
    std::fprintf(stderr, "usage: ze_zaehlung [erster | warm N | zlib9]\n");
    return 2;
  }
  for (int i = 0; i < vorlauf; ++i) Antwort(anfrage);
  const std::size_t laenge = AntwortBytes(GezaehlterAufruf(anfrage)).size();
  std::printf("answer: %zu bytes\n", laenge);
  plattform::OleStringFreigeben(anfrage);
  return 0;
}
