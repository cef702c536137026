#!/bin/sh
# Draws every background scene in a virtual X display with software OpenGL
# and compares the SHA-256 of each picture's decoded pixels with the line of
# its kind in the committed hash file. The pictures stay in the given
# folder for inspection.
# usage: run_golden_backgrounds.sh <scene program> <pixel dumper> <hash file> <game folder> <picture folder>
set -u
scene=$(realpath "$1")
pixels=$(realpath "$2")
hashes=$(realpath "$3")
game="$4"
out="$5"
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
game=$(cd "$game" && pwd)
rm -rf "$out"
mkdir -p "$out"
cd "$out" || exit 1
if ! "$(dirname "$0")/../e2e/in_display.sh" "$scene" "$game" "$out" >"$out/out.txt" 2>&1; then
  echo "FAIL: the background scene program failed"
  cat "$out/out.txt" "$out"/*.log 2>/dev/null
  exit 1
fi
status=0
: >"$out/actual.sha256"
while read -r expected kind; do
  if [ ! -f "$out/$kind.png" ]; then
    echo "FAIL: no picture of $kind"
    status=1
    continue
  fi
  actual=$("$pixels" "$out/$kind.png" | sha256sum | cut -d' ' -f1)
  echo "$actual $kind" >>"$out/actual.sha256"
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $kind differs; see $out/$kind.png"
    status=1
  fi
done <"$hashes"
pictures=$(ls "$out"/*.png | wc -l)
lines=$(wc -l <"$hashes")
if [ "$pictures" -ne "$lines" ]; then
  echo "FAIL: $pictures pictures but $lines hashes"
  status=1
fi
[ $status -eq 0 ] && echo "ok"
[ $status -ne 0 ] && echo "the hashes of this run are in $out/actual.sha256"
exit $status
