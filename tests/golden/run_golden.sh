#!/bin/sh
# Draws a scene program's picture in a virtual X display with software
# OpenGL and compares it with the committed one, pixel for pixel.
# usage: run_golden.sh <name> <scene program> <comparer> <expected png> [scene arguments...]
# The scene program is called with its arguments followed by the path of the
# picture to write. On a difference the drawn picture is kept and its path
# printed; after checking it by eye it may replace the expected one.
set -u
name="$1"
scene="$2"
compare="$3"
expected="$4"
shift 4
work=$(mktemp -d)
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

cd "$work" || exit 1
if ! "$(dirname "$0")/../e2e/in_display.sh" "$scene" "$@" "$work/$name.png" >"$work/out.txt" 2>&1; then
  echo "FAIL: the $name program failed"
  cat "$work/out.txt" "$work"/*.log 2>/dev/null
  exit 1
fi
if ! "$compare" "$expected" "$work/$name.png"; then
  echo "FAIL: the picture differs from $expected; it is kept as $work/$name.png"
  exit 1
fi
rm -rf "$work"
echo "ok"
