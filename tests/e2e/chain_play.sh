#!/bin/sh
# Plays chains in the real window under a virtual X display, as a person
# would: the first start opens the first level, where the mouse presses on
# the level's line of red chips, moves through its cell centres and lets go
# (screenshots of the shaking chain and of the refilled board); then a
# player planted at the puzzle level draws its three known chains, the
# level is won, the next level opens and the player's file points to it.
# usage: chain_play.sh <exe> <game folder> <profile template> <output folder>
set -u
exe="$1"
game_dir="$2"
template="$3"
out_dir="$4"
mkdir -p "$out_dir"
fail() { echo "FAIL: $*"; [ -n "${log:-}" ] && [ -f "$log" ] && tail -n 40 "$log"; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"
cd "$game_dir" || fail "no game folder"

# The centre of board cell (column, row) in the window: the demo levels put
# cell (0, 0) at (107, 58); 54 px a column, 62 a row, odd columns 31 lower.
cell_x() { echo $((win_x + 107 + 54 * $1)); }
cell_y() { echo $((win_y + 58 + 62 * $2 + ($1 % 2) * 31)); }

start() {
  home=$(mktemp -d)
  export HOME="$home" XDG_DATA_HOME="$home/.local/share"
  export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
  storage="$XDG_DATA_HOME/Quillfen/Aurenfield 3"
  log="$storage/game.log"
  mkdir -p "$storage"
  if [ -n "$1" ]; then
    printf 'next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\nname = { "Tester","","","","","" };\nslot = { 0,1,2,3,4,5 };' \
      >"$storage/profile_list.lua"
    sed -e "s/^level_type = .*/level_type = \"$1\";/" -e "s/^level_num = .*/level_num = $2;/" \
        -e "s/^level_common = .*/level_common = $3;/" "$template" >"$storage/profile_0.lua"
  fi
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c 'echo "$DISPLAY $XAUTHORITY" >"$1/display"; exec "$2"' sh "$home" "$exe" >"$home/out.txt" 2>&1 &
  runner=$!
  for i in $(seq 1 100); do
    grep -q "storage dir" "$log" 2>/dev/null && break
    sleep 0.1
  done
  sleep 2
  game=$(pgrep -f -n "^$exe") || fail "the game is not running"
  read -r display xauth <"$home/display" || fail "no display"
  export DISPLAY="$display" XAUTHORITY="$xauth"
  # Where the window stands on the display (the game's logical screen is
  # its client area); centred when nothing says otherwise.
  origin=$(xwininfo -root -tree 2>/dev/null | grep '"Aurenfield 3"' | sed -n 's/.* +\([0-9]*\)+\([0-9]*\) *$/\1 \2/p' | head -n 1)
  [ -n "$origin" ] || origin="128 128"
  win_x=${origin% *}
  win_y=${origin#* }
}

# Waits for the board to appear and the chips to fall in.
settle() { sleep "${1:-4}"; }

shoot() {
  before=$(ls shot*.png 2>/dev/null)
  shot=""
  for i in 1 2 3 4 5; do
    xdotool keydown F2 sleep 0.2 keyup F2
    sleep 1
    shot=$(ls shot*.png 2>/dev/null | grep -vxF "$before" | head -n 1)
    [ -n "$shot" ] && break
  done
  [ -n "$shot" ] || fail "F2 took no screenshot"
  mv "$shot" "$out_dir/$1.png"
}

# press <col> <row> ... : presses on the first cell, moves through the others.
press() {
  xdotool mousemove "$(cell_x "$1")" "$(cell_y "$1" "$2")" sleep 0.3 mousedown 1 sleep 0.3
  shift 2
  while [ $# -ge 2 ]; do
    xdotool mousemove "$(cell_x "$1")" "$(cell_y "$1" "$2")" sleep 0.3
    shift 2
  done
}
release() { xdotool mouseup 1; }

stop() {
  kill -TERM "$game"
  sleep 1
  kill -0 "$game" 2>/dev/null && kill -TERM "$game"
  for i in $(seq 1 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the game did not end"
  wait "$runner"
  grep -q "sound not found" "$log" && fail "a sound is missing: $(grep 'sound not found' "$log" | head -n 3)"
  grep -q "node \[.*\] not found" "$log" && fail "a node is missing: $(grep 'not found' "$log" | head -n 3)"
  grep -q "fx \[.*\] not found\|FX \[.*\] not found" "$log" && fail "an effect is missing"
  return 0
}

# The first level: the line of four red chips in column 7, rows 3 to 6.
start ""
settle 6
press 7 3 7 4 7 5 7 6
sleep 0.5
shoot chain_selected
release
sleep 3
shoot chain_refilled
stop
rm -rf "$home"

# The puzzle: three known chains of red chips win it; the game then opens
# the next level of the chapter.
start level_basic 3 3
settle 6
shoot puzzle_start
press 7 2 7 3 7 4
release
sleep 2
press 0 1 0 2 0 3
release
sleep 2
press 1 0 1 1 1 2 1 3
release
sleep 8
shoot puzzle_next_level
grep -q 'level_num = 4;' "$storage/profile_0.lua" || fail "the player's file does not point to the next level: $(grep level_ "$storage/profile_0.lua")"
stop
rm -rf "$home"
echo "ok"
