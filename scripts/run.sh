#!/usr/bin/env bash
# Sets everything up and runs the main job on the sample hand-over file
# data/beispiele/uebergabe.ini: the main program opens it when a display is
# there (results handed back go into a copy under build/beispiel/, never into
# the repository); without a display the same case goes to the engine
# through zecli. Further arguments are passed to the main program instead of
# the sample file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

beispiel=data/beispiele/uebergabe.ini
mkdir -p build/beispiel
cp "$beispiel" build/beispiel/uebergabe.ini

# A program folder of its own for the sample: the program with both
# libraries and the marker file that makes it its own data folder, so the
# jaw pictures show without an installation; build/bin stays as built. It is
# laid out as an installation folder as well (the pictures' marker
# Daten/DTX/OZE.jpg; the pictures come from libbildora.so), which a
# configuration may name for anbindung (see README.md).
programm=build/beispiel/programm
if [ -x build/bin/plavo3 ]; then
  mkdir -p "$programm/Daten/DTX"
  for datei in plavo3 librulomat.so libbildora.so; do ln -f "build/bin/$datei" "$programm/$datei"; done
  : > "$programm/Plavo3.txt"
  [ -e "$programm/Daten/DTX/OZE.jpg" ] || : > "$programm/Daten/DTX/OZE.jpg"
fi

if [ -x build/bin/plavo3 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  if [ $# -gt 0 ]; then exec "$programm/plavo3" "$@"; fi
  exec "$programm/plavo3" build/beispiel/uebergabe.ini
fi

# The findings of [Befund] as an input line: chart position to tooth number.
zeile=$(awk -F= '
  /^\[/ { abschnitt = tolower($0); next }
  abschnitt == "[befund]" && $1 ~ /^ *[0-9]+ *$/ && $2 !~ /^ *$/ {
    p = $1 + 0
    if (p >= 1 && p <= 8) z = 19 - p; else if (p <= 16) z = 12 + p; else if (p <= 24) z = 55 - p; else if (p <= 32) z = 16 + p; else next
    gsub(/ /, "", $2); printf "%s%d %s", (n++ ? " " : ""), z, $2
  }' "$beispiel")
echo "Kein Bildschirm (DISPLAY) für plavo3: der Beispielfall geht an zecli: build/bin/zecli '$zeile @kzv'"
build/bin/zecli "$zeile @kzv" | cut -c1-150 | sed -n 1,60p
echo "..."
