#!/bin/sh
# Plays the front end's main road in the real window, in a virtual X display
# with a home of its own, driven with xdotool:
#  1. a fresh start: logos, loading bar and prompt; a click leads the new
#     (temporary) player to the map, whose menu button opens the main menu;
#     the exit question follows the pointer, "no" brings the menu back and
#     "yes" ends the program;
#  2. a named player: main menu, map, the level-start window with its tasks,
#     the level's time running out into the level-failed window, its menu
#     button back to the main menu; then a close request during a level
#     asks, and a second one ends the game.
# Screenshots (F2) are kept in <game folder>/e2e_front_road/ for a person
# to look at.
set -u
exe="$1"
game_dir="$2"
home=$(mktemp -d)
trap '[ -n "${KEEP_HOME:-}" ] || rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share"
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
storage="$XDG_DATA_HOME/Quillfen/Aurenfield 3"
log="$storage/game.log"
shots="$game_dir/e2e_front_road"
fail() { echo "FAIL: $*"; [ -f "$log" ] && cat "$log"; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"
cd "$game_dir" || fail "no game folder"
rm -rf "$shots"
mkdir -p "$shots"

game=""
runner=""
start_game() {
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c 'echo "$DISPLAY $XAUTHORITY" >"$1/display"; exec "$2"' sh "$home" "$exe" >>"$home/out.txt" 2>&1 &
  runner=$!
  for i in $(seq 1 100); do
    grep -q "storage dir" "$log" 2>/dev/null && break
    sleep 0.1
  done
  sleep 1
  game=$(pgrep -f -n "^$exe") || fail "the game is not running"
  read -r display xauth <"$home/display" || fail "no display"
  export DISPLAY="$display" XAUTHORITY="$xauth"
  # Where the window lies on the virtual screen.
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

# Points at (x, y) of the 1024 x 768 picture.
point() { xdotool mousemove $(($1 + win_x)) $(($2 + win_y)); }
click() {
  point "$1" "$2"
  sleep 0.3
  xdotool mousedown 1 sleep 0.15 mouseup 1
}
# F2 saves a screenshot when it is released; it is kept under a name.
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

# ---- 1. a fresh start ----
start_game
sleep 1.5
shot 01_logo
sleep 10
shot 02_prompt
click 512 400  # the prompt: the temporary player goes through the intro to the map
sleep 4
shot 03_map
click 56 56  # the map's menu button
sleep 3
shot 04_main_menu
click 964 712  # exit
sleep 1.5
point 572 500  # over "yes"
sleep 0.6
shot 05_exit_yes
point 732 500  # over "no"
sleep 0.6
shot 06_exit_no
click 732 500
sleep 1.5
running || fail "'no' ended the program"
shot 07_menu_again
click 964 712
sleep 1.5
click 572 500  # yes
wait_end "'yes' did not end the program"

[ -f "$log" ] || fail "no game.log"
for f in options.lua profile_list.lua profile_0.lua config.lua; do
  [ -s "$storage/$f" ] || fail "$f not written at exit"
done
grep -q '"f2483298"' "$storage/profile_list.lua" && fail "the temporary player was not removed at exit"
# The only errors of a first start on the demo data: the settings and player
# files that do not exist yet, and the end of the logo list.
unexpected=$(grep -E "\| (Error|Critical) +\|" "$log" \
  | grep -vE "can't do lua file \[[^]]*/(config|options|profile_list)\.lua\]" \
  | grep -vF "can't find resouce : logo_3.")
[ -z "$unexpected" ] || fail "unexpected errors: $unexpected"

# ---- 2. a named player ----
cat >"$storage/profile_list.lua" <<'LIST'
next_uin = 3;
active_num = 0;
is_live = { 1,0,0,0,0,0 };
name = { "Ilse","","","","","" };
slot = { 2,1,3,4,5,6 };
LIST
mv "$log" "$home/first.log"
start_game
sleep 11
shot 08_prompt_named
click 512 400  # a named player goes to the main menu
sleep 3
shot 09_main_menu_named
click 190 290  # play
sleep 3
shot 10_map
click 930 668  # the map's play button
sleep 3.5
shot 11_level_start
sleep 1
click 512 400  # after the prompt the level begins
sleep 6
shot 12_level_failed
click 410 512  # the failed window's menu button
sleep 3.5
shot 13_main_menu_after_level
click 190 290
sleep 3
click 930 668
sleep 4
kill -TERM "$game"  # a close request during the level
sleep 1.5
running || fail "a close request during a level ended the game without asking"
shot 14_exit_in_level
kill -TERM "$game"
wait_end "a second close request did not end the game"

grep -q '"Ilse"' "$storage/profile_list.lua" || fail "the named player was not kept"
[ -s "$storage/profile_2.lua" ] || fail "the named player's progress was not saved"
grep -qx "is_play = 1;" "$storage/profile_2.lua" || fail "the player's visit to the map was not saved"
unexpected=$(grep -E "\| (Error|Critical) +\|" "$log" \
  | grep -vE "can't do lua file \[[^]]*/profile_2\.lua\]" \
  | grep -vF "can't find resouce : logo_3.")
[ -z "$unexpected" ] || fail "unexpected errors: $unexpected"
echo "ok: screenshots in $shots"
