#!/bin/sh
# Draws the demo node scene in a virtual X display with software OpenGL and
# compares it with the committed picture, pixel for pixel.
# usage: run_node_scene.sh <scene program> <comparer> <game folder> <expected png>
# On a difference the drawn picture is kept and its path printed; after
# checking it by eye it may replace the expected one.
set -u
scene="$1"
compare="$2"
game_dir="$3"
expected="$4"
work=$(mktemp -d)
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

cd "$work" || exit 1
if ! xvfb-run -a -s "-screen 0 1280x1024x24" "$scene" "$game_dir" "$work/node_scene.png" >"$work/out.txt" 2>&1; then
  echo "FAIL: the scene program failed"
  cat "$work/out.txt" "$work/node_scene.log" 2>/dev/null
  exit 1
fi
if ! "$compare" "$expected" "$work/node_scene.png"; then
  echo "FAIL: the picture differs from $expected; it is kept as $work/node_scene.png"
  exit 1
fi
rm -rf "$work"
echo "ok"
