#!/bin/sh
# Runs the demo dialog in a virtual X display with software OpenGL: the
# program clicks and types into it and checks what happened, then its
# picture is compared with the committed one, pixel for pixel.
# usage: run_gui_scene.sh <gui program> <comparer> <game folder> <expected png>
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
if ! xvfb-run -a -s "-screen 0 1280x1024x24" "$scene" "$game_dir" "$work/gui_scene.png" >"$work/out.txt" 2>&1; then
  echo "FAIL: the gui program failed"
  cat "$work/out.txt" "$work/gui_scene.log" 2>/dev/null
  exit 1
fi
if ! "$compare" "$expected" "$work/gui_scene.png"; then
  echo "FAIL: the picture differs from $expected; it is kept as $work/gui_scene.png"
  exit 1
fi
rm -rf "$work"
echo "ok"
