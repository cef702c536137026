#!/bin/sh
# Plays the city's part of the main road in the real window, in a virtual X
# display with a home of its own, driven with xdotool:
#  1. a named player's first start: loading bar, main menu over the city,
#     the options window and back, the map with the city and its ruins; the
#     program ends and keeps the player's save point;
#  2. the same player with three buildings restored (planted in the saved
#     profile): the city behind the main menu shows them in their variants.
# Screenshots (F2) are kept in <game folder>/e2e_city_road/ for a person to
# look at.
set -u
exe="$1"
game_dir="$2"
home=$(mktemp -d)
# F2 writes screenshots into the working folder: one of our own, so that
# runs side by side never take each other's pictures.
run_dir=$(mktemp -d)
trap '[ -n "${KEEP_HOME:-}" ] || rm -rf "$home"; rm -rf "$run_dir"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share"
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
storage="$XDG_DATA_HOME/Quillfen/Aurenfield 3"
log="$storage/game.log"
shots="$game_dir/e2e_city_road"
fail() { echo "FAIL: $*"; [ -f "$log" ] && cat "$log"; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"
[ -d "$game_dir" ] || fail "no game folder"
# The game reads its data from the working folder: links to its files.
ln -s "$(cd "$game_dir" && pwd)"/* "$run_dir"/ || fail "cannot link the game folder"
cd "$run_dir" || fail "no working folder"
rm -rf "$shots"
mkdir -p "$shots" "$storage"

game=""
runner=""
start_game() {
  rm -f "$home/pid" "$home/display"
  xvfb-run -n "$(shuf -i 100-30000 -n 1)" -s "-screen 0 1280x1024x24" \
    sh -c 'echo "$DISPLAY $XAUTHORITY" >"$1/display"; echo $$ >"$1/pid"; exec "$2"' sh "$home" "$exe" >>"$home/out.txt" 2>&1 &
  runner=$!
  for i in $(seq 1 100); do
    grep -q "storage dir" "$log" 2>/dev/null && break
    sleep 0.1
  done
  sleep 1
  for i in $(seq 1 300); do [ -s "$home/pid" ] && break; sleep 0.1; done
  game=$(cat "$home/pid" 2>/dev/null) || fail "the game is not running"
  read -r display xauth <"$home/display" || fail "no display"
  export DISPLAY="$display" XAUTHORITY="$xauth"
  geometry=""
  for i in $(seq 1 50); do
    geometry=$(xwininfo -root -tree 2>/dev/null | grep '"Aurenfield 3"' | grep -o '+[0-9]*+[0-9]*' | head -n 1)
    [ -n "$geometry" ] && break
    sleep 0.1
  done
  [ -n "$geometry" ] || fail "no game window"
  win_x=$(echo "$geometry" | cut -d+ -f2)
  win_y=$(echo "$geometry" | cut -d+ -f3)
}
point() { xdotool mousemove $(($1 + win_x)) $(($2 + win_y)); }
click() {
  point "$1" "$2"
  sleep 0.3
  xdotool mousedown 1 sleep 0.15 mouseup 1
}
key() { xdotool keydown "$1" sleep 0.15 keyup "$1"; }
shot() {
  before=$(ls shot*.png 2>/dev/null)
  xdotool keydown F2 sleep 0.15 keyup F2
  for i in $(seq 1 30); do
    new=$(ls shot*.png 2>/dev/null | grep -vxF "$before" | head -n 1)
    [ -n "$new" ] && break
    sleep 0.1
  done
  [ -n "$new" ] || fail "F2 took no screenshot ($1)"
  sleep 0.2
  mv "$new" "$shots/$1.png"
}
running() { kill -0 "$game" 2>/dev/null; }
wait_end() {
  for i in $(seq 1 100); do running || break; sleep 0.1; done
  running && fail "$1"
  wait "$runner"
}
stop_game() {
  kill -TERM "$game"
  wait_end "a close request did not end the game"
}

# Ilse has been greeted on the map, but not yet won a level.
sed 's/^save_point = .*/save_point = "ch_01_level_01_3";/' "$(cd "$(dirname "$0")/.." && pwd)/data/profiles/profile_new.lua" \
  >"$storage/profile_2.lua"
cat >"$storage/profile_list.lua" <<'LIST'
next_uin = 3;
active_num = 0;
is_live = { 1,0,0,0,0,0 };
name = { "Ilse","","","","","" };
slot = { 2,1,3,4,5,6 };
LIST

# ---- 1. first start ----
start_game
sleep 5.3
shot 01_loading
sleep 5
click 512 400  # the prompt: a named player goes to the main menu
sleep 3
shot 02_main_menu_over_city
click 190 580  # options
sleep 2
shot 03_options
key Escape
sleep 2
shot 04_main_menu_again
click 190 290  # play: the map over the city
sleep 3.5
shot 05_map
point 250 290  # rests on a ruin: its name comes up
sleep 0.3
point 252 292
sleep 1.5
shot 06_map_hover
stop_game
grep -q 'save_point = "ch_01_level_01_3";' "$storage/profile_2.lua" || fail "the save point was not kept"
grep -q "node \[m_b_" "$log" && fail "a building's node is missing"

# ---- 2. three buildings restored ----
sed -i "s/^is_map_build = { false,false,false,false,false,false,false,false,/is_map_build = { false,false,false,true,false,true,false,true,/" "$storage/profile_2.lua"
sed -i 's/^build_variant = { 0,0,0,0,0,0,0,0,/build_variant = { 0,0,0,0,0,1,0,2,/' "$storage/profile_2.lua"
grep -q "^is_map_build = { false,false,false,true" "$storage/profile_2.lua" || fail "could not plant the restored buildings"
mv "$log" "$home/first.log"
start_game
sleep 11.5
click 512 400
sleep 5
shot 07_main_menu_restored
stop_game
unexpected=$(grep -E "\| (Error|Critical) +\|" "$log" | grep -vF "can't find resouce : logo_3.")
[ -z "$unexpected" ] || fail "unexpected errors: $unexpected"
echo "ok: screenshots in $shots"
