#!/usr/bin/env bash
# Runs the libFuzzer targets that scripts/sanitizer.sh built into
# build-san/fuzz/ (one per fuzz/<name>_fuzz.cpp, seeds in fuzz/korpus/<name>/).
#
#   bash scripts/fuzz.sh               every target, as CI does: a fixed seed
#                                      and the number of runs its source names
#                                      ("Runs in CI: N", else 10000), so the
#                                      same code gives the same result; inputs
#                                      up to the length it names ("Max length:
#                                      N", else 4096 bytes)
#   bash scripts/fuzz.sh NAME SECONDS  one target for that long, keeping the
#                                      inputs it finds in build-san/fuzz-korpus/NAME
#
# Fails on a crash, a sanitizer report, an uncaught exception or an input that
# runs longer than 5 seconds (libFuzzer ends with a nonzero exit code, 70 for
# a unit past its time); the input is kept in build-san/fuzz-funde/. A unit
# that takes seconds is a fault of its own: a loop without end, or work that
# grows far faster than its input.
set -euo pipefail
cd "$(dirname "$0")/.."

ordner=build-san/fuzz
funde=build-san/fuzz-funde
if [ ! -d "$ordner" ]; then
  echo "fuzz.sh: no fuzz targets in $ordner (they need clang; see scripts/sanitizer.sh)"
  exit 0
fi
mkdir -p "$funde"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
gemeinsam=(-timeout=5 -rss_limit_mb=2048 -print_final_stats=1 "-artifact_prefix=$funde/")

# A value the target's source names in a line "// KEY: N", else the default.
angabe() {
  local wert
  wert="$(sed -n "s|^// $2: *\([0-9][0-9]*\).*|\1|p" "$1" | head -n 1)"
  echo "${wert:-$3}"
}

if [ $# -ge 1 ]; then
  name="$1"
  sekunden="${2:-600}"
  korpus="build-san/fuzz-korpus/$name"
  mkdir -p "$korpus"
  exec "$ordner/${name}_fuzz" "${gemeinsam[@]}" -max_len="$(angabe "fuzz/${name}_fuzz.cpp" "Max length" 4096)" \
    -max_total_time="$sekunden" "$korpus" "fuzz/korpus/$name"
fi

fehler=0
zusammenfassung=""
for quelle in fuzz/*_fuzz.cpp; do
  name="$(basename "$quelle" _fuzz.cpp)"
  programm="$ordner/${name}_fuzz"
  if [ ! -x "$programm" ]; then
    echo "fuzz.sh: $programm is missing"
    fehler=1
    continue
  fi
  laeufe="$(angabe "$quelle" "Runs in CI" 10000)"
  laenge="$(angabe "$quelle" "Max length" 4096)"
  seeds="fuzz/korpus/$name"
  [ -d "$seeds" ] || seeds=""
  neu="$(mktemp -d)"
  protokoll="$funde/$name.log"
  beginn=$(date +%s)
  echo "== $name: $laeufe runs, seed 1"
  if "$programm" "${gemeinsam[@]}" -max_len="$laenge" -seed=1 -runs="$laeufe" "$neu" $seeds >"$protokoll" 2>&1; then
    ergebnis="ok"
  else
    ergebnis="FEHLER"
    fehler=1
    tail -n 60 "$protokoll"
  fi
  rm -rf "$neu"
  ausgefuehrt="$(sed -n 's|^stat::number_of_executed_units: *\([0-9]*\)|\1|p' "$protokoll" | tail -n 1)"
  zusammenfassung+="$(printf '%-14s %-7s %10s runs %5ss' "$name" "$ergebnis" "${ausgefuehrt:-?}" "$(( $(date +%s) - beginn ))")"$'\n'
done
echo "== fuzz targets"
printf '%s' "$zusammenfassung"
exit $fehler
