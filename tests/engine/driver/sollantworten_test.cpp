// The recorded answers of the engine: a table of requests at two fixed dates,
// each answer of ZE (the unpacked document, or the error answer as given)
// compared byte for byte with the fixture tests/fixtures/sollantworten/
// antworten.z. A difference names the request, the document's top-level field,
// the row of an array and its column.
//
// The requests: the full 32-tooth case of the benchmark, the samples of the
// README and the seed lines of the ZE fuzz target, each as given and under the
// option words "@kzv", "@fez", "@goz", "@rep07" and "+pos @kzv" (any rule
// basis of the line taken out first), on 15.6.2020 and on 1.3.2025.
//
// The requests are asked one after another in one process, the engine state
// reset only once before all of them: every answer must be the answer of an
// engine as after loading, since no answer depends on the requests before
// it. Each request is asked twice; the second answer, which meets the caches
// the first one filled, must equal the first. The host folder is an empty
// folder of its own (no marker files, no point-value file, a fresh "ZADA.db3")
// and no practice software is configured or searched for, so no practice
// data of the machine enter the answers.
//
// Re-recording: scripts/sollantworten.sh runs the comparison with
// PLAVO_SOLLANTWORTEN_NEU set to a file; the answers are then written there
// (in the same order, by the same code) and the requests whose answers
// changed against the fixture are listed on the standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/engine/driver/dokument.h"
#include "tests/engine/driver/sollanfragen.h"
#include "tests/engine/driver/sollantwortdatei.h"

namespace {

const std::string kFixtur = std::string(PLAVO_FIXTURES) + "/sollantworten/antworten.z";
const sollantwortdatei::Form kForm{"PLAVO-SOLLANTWORTEN 1\n"};

using sollanfragen::Fall;
using sollanfragen::Faelle;
using sollantwortdatei::Antworten;
using sollantwortdatei::ErsterUnterschied;

std::string Schluessel(const Fall& f) { return sollantwortdatei::Schluessel(f.datum, f.anfrage); }

// An empty host folder of its own and a practice folder that does not exist,
// for the time of one test.
class Sollantworten : public EigenerHostordner {
 protected:
  Sollantworten() : EigenerHostordner("sollantworten") {}

  // The answers of the cases in the given order, each as an engine after
  // loading gives it; a second call that answers otherwise is a failure.
  Antworten Beantworten(const std::vector<Fall>& faelle) {
    Antworten antworten;
    for (const Fall& f : faelle) {
      sollantwortdatei::DatumSetzen(f.datum);
      const std::string erste = sollantwortdatei::Fragen(f.anfrage);
      const std::string zweite = sollantwortdatei::Fragen(f.anfrage);
      if (zweite != erste) {
        ADD_FAILURE() << Schluessel(f) << ": the second call answers otherwise, "
                      << ErsterUnterschied(erste, zweite);
      }
      antworten.emplace_back(Schluessel(f), erste);
    }
    return antworten;
  }
};

TEST_F(Sollantworten, GleichDenAufgenommenen) {
  const Antworten antworten = Beantworten(Faelle());
  const char* neu = std::getenv("PLAVO_SOLLANTWORTEN_NEU");
  if (neu == nullptr || *neu == '\0') {
    sollantwortdatei::Vergleichen(kFixtur, kForm, antworten);
    return;
  }
  // Re-recording: write the new fixture, list what changed.
  sollantwortdatei::Neuaufnehmen(kFixtur, kForm, antworten, neu);
}

// The same answers when the requests come in the reverse order: nothing one
// request leaves in the engine changes the answer of another.
TEST_F(Sollantworten, ReihenfolgeEgal) {
  std::vector<Fall> faelle = Faelle();
  std::reverse(faelle.begin(), faelle.end());
  sollantwortdatei::Vergleichen(kFixtur, kForm, Beantworten(faelle));
}

}  // namespace
