#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds everything into build/. PLAVO_JOBS sets the parallel
# jobs (default: all processors).
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
        libsqlite3-dev zlib1g-dev libdeflate-dev libzip-dev libexpat1-dev nettle-dev libacl1-dev libjpeg62-turbo-dev qt6-base-dev
        qt6-translations-l10n nlohmann-json3-dev clang libclang-rt-dev xvfb xauth gdb valgrind)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${PLAVO_JOBS:-$(nproc)}"
