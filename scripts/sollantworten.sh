#!/usr/bin/env bash
# Records the engine's answers anew into tests/fixtures/sollantworten/:
# antworten.z (the fixed table of requests, sollantworten_test) and erzeugt.z
# (the generated set, erzeugte_sollantworten_test), and lists the requests
# whose answers changed against the fixtures before, the generated ones group
# by group. Run it after a deliberate change of answers; name every listed
# change and its reason where the change is described. The answers are
# computed by the comparison tests themselves (same requests, same order,
# same settings).
# Uses build/ (override with PLAVO_BUILD); PLAVO_JOBS sets the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bau="${PLAVO_BUILD:-build}"
cmake --build "$bau" -j "${PLAVO_JOBS:-3}" --target sollantworten_test erzeugte_sollantworten_test
mkdir -p tests/fixtures/sollantworten
neu="$(mktemp)"
trap 'rm -f "$neu"' EXIT

# aufnehmen PROGRAM TEST VARIABLE FIXTURE
aufnehmen() {
  echo "== $4"
  env PLAVO_HEUTE= "$3=$neu" "$bau/tests/$1" --gtest_filter="$2" --gtest_brief=1
  install -m 644 "$neu" "$4"
  echo "written: $4 ($(stat -c %s "$4") bytes)"
}
aufnehmen sollantworten_test Sollantworten.GleichDenAufgenommenen PLAVO_SOLLANTWORTEN_NEU \
  tests/fixtures/sollantworten/antworten.z
aufnehmen erzeugte_sollantworten_test ErzeugteSollantworten.GleichDenAufgenommenen \
  PLAVO_ERZEUGTE_SOLLANTWORTEN_NEU tests/fixtures/sollantworten/erzeugt.z
