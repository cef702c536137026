#!/bin/sh
# Draws the sprite scene in a virtual X display with software OpenGL and
# compares it with the committed picture, pixel for pixel.
# usage: run_sprite_scene.sh <scene program> <comparer> <fixture folder>
# On a difference the drawn picture is kept and its path printed; after
# checking it by eye it may replace <fixture folder>/sprite_scene.png.
set -u
scene="$1"
compare="$2"
fixtures="$3"
work=$(mktemp -d)
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

cd "$work" || exit 1
if ! xvfb-run -a -s "-screen 0 1280x1024x24" "$scene" "$fixtures" "$work/sprite_scene.png" >"$work/out.txt" 2>&1; then
  echo "FAIL: the scene program failed"
  cat "$work/out.txt" "$work/sprite_scene.log" 2>/dev/null
  exit 1
fi
if ! "$compare" "$fixtures/sprite_scene.png" "$work/sprite_scene.png"; then
  echo "FAIL: the picture differs from $fixtures/sprite_scene.png; it is kept as $work/sprite_scene.png"
  exit 1
fi
rm -rf "$work"
echo "ok"
