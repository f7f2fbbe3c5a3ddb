#!/usr/bin/env bash
# Records the engine's answers anew into tests/fixtures/sollantworten/antworten.z
# and lists the requests whose answers changed against the fixture before.
# Run it after a deliberate change of answers; name every listed change and
# its reason where the change is described. The answers are computed by the
# comparison test itself (same requests, same order, same settings).
# Uses build/ (override with PLAVO_BUILD); PLAVO_JOBS sets the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bau="${PLAVO_BUILD:-build}"
cmake --build "$bau" -j "${PLAVO_JOBS:-3}" --target sollantworten_test
neu="$(mktemp)"
trap 'rm -f "$neu"' EXIT
PLAVO_HEUTE= PLAVO_SOLLANTWORTEN_NEU="$neu" "$bau/tests/sollantworten_test" \
  --gtest_filter=Sollantworten.GleichDenAufgenommenen --gtest_brief=1
mkdir -p tests/fixtures/sollantworten
install -m 644 "$neu" tests/fixtures/sollantworten/antworten.z
echo "written: tests/fixtures/sollantworten/antworten.z ($(stat -c %s tests/fixtures/sollantworten/antworten.z) bytes)"
