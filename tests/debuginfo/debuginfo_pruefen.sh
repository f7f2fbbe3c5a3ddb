#!/usr/bin/env bash
# Checks that gdb and valgrind read the debug information of every program
# and library the build makes.
#
# Usage: debuginfo_pruefen.sh BIN_FOLDER LADEPROBE
#
# gdb: for every program, the line of "main"; for every library, the line of
# each exported function: each answer must name a source file and line.
# valgrind: memcheck and callgrind run zecli with one request (the program
# and the engine library); memcheck runs the probe that loads every library;
# the window programs are started under valgrind's plain core without a
# display platform, which reads their debug information before they end.
# No valgrind run may warn that it could not read a file's debug
# information, and callgrind's annotation must name source files of zecli and
# of the engine library.
set -uo pipefail
bin="$1"
probe="$2"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
fehler=0

schlecht() { echo "FEHLER: $*"; fehler=1; }

# gdb: one symbol of each file must give "Line N of "FILE.cpp"".
zeile_pruefen() {
  local datei="$1" symbol="$2"
  local aus
  aus="$(gdb -nx -batch -ex "info line $symbol" "$datei" 2>&1)"
  if ! grep -Eq 'Line [0-9]+ of "[^"]+\.cpp"' <<<"$aus"; then
    schlecht "gdb liest $datei nicht ($symbol): $aus"
  elif grep -Eiq 'dwarf error|could not find|no debugging symbols' <<<"$aus"; then
    schlecht "gdb warnt bei $datei: $aus"
  fi
}
for p in zecli plavo3 anbindung; do zeile_pruefen "$bin/$p" main; done
zeile_pruefen "$bin/librulomat.so" ZE
zeile_pruefen "$bin/librulomat.so" BRIXO
zeile_pruefen "$bin/libbildora.so" ZG_Plavo

# valgrind's warnings about debug information it gives up on or cannot read.
warnungen_pruefen() {
  local log="$1" was="$2"
  local warnungen
  warnungen="$(grep -v 'Command:' "$log" | grep -Ei 'debuginfo|giving up|DWARF|unhandled|Warning')"
  if [ -n "$warnungen" ]; then
    schlecht "valgrind liest $was nicht:"
    head -5 <<<"$warnungen"
  fi
  if ! grep -q 'Command:' "$log"; then
    schlecht "valgrind lief für $was nicht:"
    head -5 "$log"
  fi
}

export PLAVO_HEUTE=2026-03-01
valgrind --tool=memcheck --error-exitcode=99 --log-file="$arbeit/memcheck.log" \
  "$bin/zecli" '36 f 45 ww @kzv' >"$arbeit/zecli.aus" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { schlecht "memcheck mit zecli endet mit $rc"; tail -20 "$arbeit/memcheck.log"; }
warnungen_pruefen "$arbeit/memcheck.log" "zecli unter memcheck"

valgrind --tool=callgrind --callgrind-out-file="$arbeit/callgrind.out" --log-file="$arbeit/callgrind.log" \
  "$bin/zecli" '36 f 45 ww @kzv' >/dev/null 2>&1 || schlecht "callgrind mit zecli scheitert"
warnungen_pruefen "$arbeit/callgrind.log" "zecli unter callgrind"
callgrind_annotate --auto=no "$arbeit/callgrind.out" >"$arbeit/annotiert.txt" 2>&1
for quelle in 'tools/zecli/zecli\.cpp' 'engine/(foundation|rules|subsidy|driver)/[a-z_]+\.cpp'; do
  grep -Eq "$quelle" "$arbeit/annotiert.txt" || schlecht "callgrind nennt keine Quelle $quelle"
done

valgrind --tool=memcheck --error-exitcode=99 --log-file="$arbeit/ladeprobe.log" \
  "$probe" "$bin/librulomat.so" "$bin/libbildora.so" >/dev/null 2>&1
rc=$?
[ "$rc" -eq 0 ] || { schlecht "memcheck mit der Ladeprobe endet mit $rc"; tail -20 "$arbeit/ladeprobe.log"; }
warnungen_pruefen "$arbeit/ladeprobe.log" "die Bibliotheken"

# The window programs end at once when their display platform is missing;
# by then valgrind has read the program and every library it links.
for p in plavo3 anbindung; do
  (QT_QPA_PLATFORM=keine-plattform valgrind --tool=none --log-file="$arbeit/$p.log" "$bin/$p"; true) >/dev/null 2>&1
  warnungen_pruefen "$arbeit/$p.log" "$p"
done

[ "$fehler" -eq 0 ] && echo "debuginfo: gdb und valgrind lesen alle Programme und Bibliotheken"
exit "$fehler"
