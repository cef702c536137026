#!/bin/sh
# Starts the real game in a virtual X display with a home of its own, lets it
# run its first transition, takes a screenshot with F2, ends it with SIGTERM
# (a close request) and checks what it wrote.
set -u
exe="$1"
game_dir="$2"
home=$(mktemp -d)
trap '[ -n "${KEEP_HOME:-}" ] || rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share"
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
storage="$XDG_DATA_HOME/Quillfen/Aurenfield 3"
log="$storage/game.log"
fail() { echo "FAIL: $*"; [ -f "$log" ] && cat "$log"; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"

cd "$game_dir" || fail "no game folder"
shots_before=$(ls shot*.png 2>/dev/null)
# The display's name and key are written out, so that keys can be sent to it.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  sh -c 'echo "$DISPLAY $XAUTHORITY" >"$1/display"; exec "$2"' sh "$home" "$exe" >"$home/out1.txt" 2>&1 &
runner=$!
# Wait for the first copy to be up (its start-up lines are in the log).
for i in $(seq 1 100); do
  grep -q "storage dir" "$log" 2>/dev/null && break
  sleep 0.1
done
sleep 2
game=$(pgrep -f -n "^$exe") || fail "the game is not running"
read -r display xauth <"$home/display" || fail "no display"

# A second copy must refuse to start and leave the first one running.
timeout 20 "$exe" >"$home/out2.txt" 2>&1 || fail "the second copy failed instead of leaving quietly"
kill -0 "$game" 2>/dev/null || fail "the first copy died when the second started"

# F2 takes a screenshot when it is released; the window has the focus of the
# empty display.
shot=""
for i in 1 2 3 4 5; do
  DISPLAY="$display" XAUTHORITY="$xauth" xdotool keydown F2 sleep 0.2 keyup F2
  sleep 1
  shot=$(ls shot*.png 2>/dev/null | grep -vxF "$shots_before" | head -n 1)
  [ -n "$shot" ] && break
done
[ -n "$shot" ] || fail "F2 took no screenshot"
[ -s "$shot" ] || fail "the screenshot $shot is empty"
rm -f $(ls shot*.png 2>/dev/null | grep -vxF "$shots_before")

# The game starts in the player's level, where a close request first asks
# whether to leave it; a second request leaves.
kill -TERM "$game"
sleep 1
kill -0 "$game" 2>/dev/null && kill -TERM "$game"
for i in $(seq 1 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end on SIGTERM"
wait "$runner"

[ -f "$log" ] || fail "no game.log"
grep -q "^Aurenfield 3 v.0.1$" "$log" || fail "banner missing"
grep -Eq "^[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{4} \| Debug     \| storage dir : $storage\. \| at tern_core:258$" "$log" \
  || fail "storage line missing"
grep -q "| Notice    | average FPS: " "$log" || fail "shut-down statistics missing"
grep -q "transition overlay \[" "$log" && fail "a transition overlay had no effect"
# The only errors of a first start on the demo data: the settings and player
# files that do not exist yet.
unexpected=$(grep -E "\| (Error|Critical) +\|" "$log" \
  | grep -vE "can't do lua file \[[^]]*/(config|options|profile_list)\.lua\]")
[ -z "$unexpected" ] || fail "unexpected errors: $unexpected"
head -n 1 "$storage/config.lua" | grep -qx "CONFIG = {" || fail "config.lua not written"
tail -n 1 "$storage/config.lua" | grep -qx "};" || fail "config.lua not closed"
grep -qx "screen_width = 1024;" "$storage/config.lua" || fail "screen width not saved"
for f in options.lua profile_list.lua profile_0.lua; do
  [ -s "$storage/$f" ] || fail "$f not written at exit"
done
grep -q '"f2483298"' "$storage/profile_list.lua" && fail "the temporary player was not removed at exit"
echo "ok"
