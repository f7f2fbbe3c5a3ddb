#!/usr/bin/env bash
# Builds everything a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-san/ (-O1, no benchmarks) and runs all
# tests there; a sanitizer report fails its test. With clang the same tree
# also holds the libFuzzer targets of fuzz/ (scripts/fuzz.sh runs them);
# without clang the tree is built with g++ and has no fuzz targets.
# Expects the packages of scripts/setup.sh. PLAVO_JOBS sets the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${PLAVO_JOBS:-$(nproc)}"

if command -v clang++ >/dev/null 2>&1; then
  compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPLAVO_FUZZ=ON)
else
  echo "sanitizer.sh: clang++ not found; sanitizer build with g++, without fuzz targets"
  compiler=(-DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ -DPLAVO_FUZZ=OFF)
fi

# Warnings stay warnings here: the other compiler's warnings are not this
# build's business; the main build keeps them errors.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLAVO_SANITIZE=ON -DPLAVO_BENCH=OFF \
  -DPLAVO_WERROR=OFF "${compiler[@]}"
cmake --build build-san -j "$jobs"

# intercept_tls_get_addr=0: the leak check at exit must not depend on where
# the heap puts a block. With it on, the runtime records each block of
# thread-local storage of a library loaded with dlopen (the engine, the
# picture library, Qt's plugins) as it is handed out, and takes a block that
# begins 16 bytes into a page for the layout of C libraries before 2.25, whose
# blocks carry a header in front: it reads the allocator's own chunk header as
# that header, and the leak check then scans from a bogus address and its
# tracer dies ("Tracer caught signal 11"). Which block lands there depends on
# how many small blocks came before, so a test fails or passes with unrelated
# changes and differs between machines. With it off, these blocks are what the
# C library makes them, ordinary heap blocks reachable from the thread's block
# vector, and the check scans them as any other reachable block: a pointer
# held in thread-local storage keeps its block, a lost one is reported.
# tests/sanitizer/ proves both on a block placed at the start of a page.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:intercept_tls_get_addr=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-san --output-on-failure -j "$jobs"
