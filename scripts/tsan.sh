#!/usr/bin/env bash
# Builds the tests of the library border into build-tsan/ with clang and
# ThreadSanitizer and runs them: rulomat_test calls ZE and BRIXO from four
# threads at once, grenze_test checks that the border lets one call in at a
# time. A report of the sanitizer fails the run. Not part of CI (a build of
# its own for two tests); run it after a change to the border or to state
# that lives beyond one request. Needs clang (scripts/setup.sh installs it).
# PLAVO_JOBS sets the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${PLAVO_JOBS:-$(nproc)}"

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DPLAVO_BENCH=OFF -DPLAVO_WERROR=OFF
cmake --build build-tsan -j "$jobs" --target rulomat_test grenze_test

export TSAN_OPTIONS="halt_on_error=1:${TSAN_OPTIONS:-}"
export PLAVO_HEUTE=
build-tsan/tests/grenze_test
build-tsan/tests/rulomat_test
