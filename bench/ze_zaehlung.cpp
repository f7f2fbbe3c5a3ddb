// One ZE call of the benchmark's full case, for counting instructions with
// callgrind: the call to count runs inside GezaehlterAufruf, so that
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=GezaehlterAufruf build/bench/ze_zaehlung
//
// counts one steady call of ZE (after a first call that warms the engine),
// and with the argument "erster" the first call of the process. Reading the
// answer back happens outside the count.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/driver/rulomat.h"
#include "platform/olestring.h"
#include "platform/uhr.h"

namespace {

constexpr const char* kAnfrage =
    "18 f 17 ww K 16 ww BV 15 f BV 14 ww BV 13 ww K 12 k 11 ww KV 21 ww KV 22 k 23 ww K 24 f E 25 f E "
    "26 ww TM 27 ww TM 28 f 38 f 37 ww K 36 f B 35 ww B 34 ww K 33 k 32 k 31 ww K 41 ww K 42 k 43 k "
    "44 ww K 45 f B 46 ww B 47 ww K 48 f +bonus30 +pos @kzv";

// The length of the answer in bytes; frees it.
std::size_t Laenge(char16_t* antwort) {
  const std::size_t laenge = plattform::OleStringZuAnsi(antwort).size();
  plattform::OleStringFreigeben(antwort);
  return laenge;
}

}  // namespace

// Kept out of line: callgrind switches counting on and off at its edges.
extern "C" __attribute__((noinline)) char16_t* GezaehlterAufruf(const char16_t* anfrage) {
  char16_t* antwort = nullptr;
  ZE(anfrage, &antwort);
  return antwort;
}

int main(int argc, char** argv) {
  plattform::HeuteSetzen({2025, 3, 1});
  plattform::OleString anfrage = plattform::OleStringAusAnsi(kAnfrage);
  const bool erster = argc > 1 && std::strcmp(argv[1], "erster") == 0;
  if (!erster) {
    char16_t* antwort = nullptr;
    ZE(anfrage, &antwort);
    Laenge(antwort);
  }
  const std::size_t laenge = Laenge(GezaehlterAufruf(anfrage));
  std::printf("answer: %zu bytes\n", laenge);
  plattform::OleStringFreigeben(anfrage);
  return 0;
}
