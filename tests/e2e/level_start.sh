#!/bin/sh
# Starts the real game in a virtual X display: a first start goes straight
# into the first level; then, for a player planted at each other level of
# chapter 1, the game opens that level. Each run takes an F2 screenshot,
# kept in the output folder as level_<name>.png, and its game.log must hold
# no unexpected error.
# usage: level_start.sh <exe> <game folder> <profile template> <output folder>
set -u
exe="$1"
game_dir="$2"
template="$3"
out_dir="$4"
mkdir -p "$out_dir"
fail() { echo "FAIL: $*"; [ -n "${log:-}" ] && [ -f "$log" ] && cat "$log"; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"
cd "$game_dir" || fail "no game folder"

# One run: plants the player (unless the level is "first"), starts the game,
# waits for the level, takes a screenshot and leaves with two close requests
# (the first asks whether to leave the level).
run() {
  name="$1" type="$2" num="$3" common="$4"
  home=$(mktemp -d)
  export HOME="$home" XDG_DATA_HOME="$home/.local/share"
  export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
  storage="$XDG_DATA_HOME/Quillfen/Aurenfield 3"
  log="$storage/game.log"
  mkdir -p "$storage"
  if [ "$name" != "first" ]; then
    printf 'next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\nname = { "Tester","","","","","" };\nslot = { 0,1,2,3,4,5 };' \
      >"$storage/profile_list.lua"
    sed -e "s/^level_type = .*/level_type = \"$type\";/" -e "s/^level_num = .*/level_num = $num;/" \
        -e "s/^level_common = .*/level_common = $common;/" "$template" >"$storage/profile_0.lua"
  fi
  before=$(ls shot*.png 2>/dev/null)
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c 'echo "$DISPLAY $XAUTHORITY" >"$1/display"; exec "$2"' sh "$home" "$exe" >"$home/out.txt" 2>&1 &
  runner=$!
  for i in $(seq 1 100); do
    grep -q "storage dir" "$log" 2>/dev/null && break
    sleep 0.1
  done
  sleep 4
  game=$(pgrep -f -n "^$exe") || fail "$name: the game is not running"
  read -r display xauth <"$home/display" || fail "no display"
  shot=""
  for i in 1 2 3 4 5; do
    DISPLAY="$display" XAUTHORITY="$xauth" xdotool keydown F2 sleep 0.2 keyup F2
    sleep 1
    shot=$(ls shot*.png 2>/dev/null | grep -vxF "$before" | head -n 1)
    [ -n "$shot" ] && break
  done
  [ -n "$shot" ] || fail "$name: F2 took no screenshot"
  mv "$shot" "$out_dir/level_$name.png"
  kill -TERM "$game"
  sleep 1
  kill -0 "$game" 2>/dev/null && kill -TERM "$game"
  for i in $(seq 1 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "$name: the game did not end"
  wait "$runner"
  grep -q "sound not found" "$log" && fail "$name: a sound is missing"
  grep -q "node \[.*\] not found" "$log" && fail "$name: a node is missing"
  unexpected=$(grep -E "\| (Error|Critical) +\|" "$log" \
    | grep -vE "can't do lua file \[[^]]*/(config|options|profile_list)\.lua\]")
  [ -z "$unexpected" ] || fail "$name: unexpected errors: $unexpected"
  rm -rf "$home"
}

run first "" 0 0
run level_1_02_normal level_basic 1 1
run level_1_03_normal level_basic 2 2
run level_puzzle_1 level_basic 3 3
run level_crash_1_1 level_basic 4 4
run level_bonus_2 level_reserve 0 5
run level_1_06_normal level_extra 0 6
run level_med_1 level_extra 1 7
run level_1_final level_final 0 8
echo "ok"
