#!/bin/bash
# Starts the real game in a virtual X display with a home of its own, lets it
# run its first transition, takes a screenshot with F2, ends it normally and
# checks what it wrote. Every normal exit must return 0 and print no
# sanitizer report.
# usage: start_and_stop.sh <game> <game folder> [term | close <close_window tool>]
#   term (the default) ends the game with SIGTERM; close asks its window to
#   close as a window manager's close button does.
set -u
exe="$1"
game_dir="$2"
how="${3:-term}"
close_tool="${4:-}"
home=$(mktemp -d)
# F2 writes screenshots into the working folder: one of our own, so that
# runs side by side never take each other's pictures.
run_dir=$(mktemp -d)
trap '[ -n "${KEEP_HOME:-}" ] || rm -rf "$home"; rm -rf "$run_dir"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share"
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
storage="$XDG_DATA_HOME/Quillfen/Aurenfield 3"
log="$storage/game.log"
fail() { echo "FAIL: $*"; [ -f "$log" ] && cat "$log"; exit 1; }
# The game's events (e2e_event) come from the helpers of the other runs.
. "$(dirname "$0")/lib.sh"
first_screen=$(e2e_event screen_on intro)
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"

[ -d "$game_dir" ] || fail "no game folder"
# The game reads its data from the working folder: links to its files.
ln -s "$(cd "$game_dir" && pwd)"/* "$run_dir"/ || fail "cannot link the game folder"
cd "$run_dir" || fail "no working folder"
shots_before=$(ls shot*.png 2>/dev/null)
# The display's name and key are written out, so that keys can be sent to it.
# A display number another run takes meanwhile makes xvfb-run fail: the
# start is tried again on another.
E2E_HOME="$home"
for try in 1 2 3 4 5; do
  e2e_run_in_display "$exe"
  e2e_poll 60 e2e_started_or_gone
  [ -s "$home/pid" ] && break
done
runner=$E2E_RUNNER
# Wait for the first copy to be up: its first screen is on (an event of
# its log, written at the default level) and takes keys. The deadlines are
# generous: the machine may be heavily loaded.
for i in $(seq 1 1200); do
  grep -Eq "$first_screen" "$log" 2>/dev/null && break
  sleep 0.1
done
grep -Eq "$first_screen" "$log" 2>/dev/null || fail "the first screen did not come up"
for i in $(seq 1 300); do [ -s "$home/pid" ] && break; sleep 0.1; done
game=$(cat "$home/pid" 2>/dev/null) || fail "the game is not running"
read -r display xauth <"$home/display" || fail "no display"

# A second copy must refuse to start and leave the first one running, also
# when the lock file names another process.
sleep 300 &
bystander=$!
echo "$bystander" >"$storage/Aurenfield 3.lock"
timeout 20 "$exe" >"$home/out2.txt" 2>&1 || fail "the second copy failed instead of leaving quietly"
kill -0 "$game" 2>/dev/null || fail "the first copy died when the second started"
kill -0 "$bystander" 2>/dev/null || fail "the second copy signalled the pid in the lock file"
kill "$bystander"

# F2 takes a screenshot when it is released; the window has the focus of the
# empty display.
shot=""
for i in 1 2 3; do
  DISPLAY="$display" XAUTHORITY="$xauth" xdotool keydown F2 sleep 0.2 keyup F2
  for j in $(seq 1 100); do
    shot=$(ls shot*.png 2>/dev/null | grep -vxF "$shots_before" | head -n 1)
    [ -n "$shot" ] && break 2
    sleep 0.2
  done
done
[ -n "$shot" ] || fail "F2 took no screenshot"
# The file shows before its pixels are written.
for i in $(seq 1 200); do [ -s "$shot" ] && break; sleep 0.1; done
[ -s "$shot" ] || fail "the screenshot $shot is empty"
rm -f $(ls shot*.png 2>/dev/null | grep -vxF "$shots_before")

if [ "$how" = close ]; then
  window=$(DISPLAY="$display" XAUTHORITY="$xauth" xdotool search --pid "$game" 2>/dev/null | tail -n 1)
  [ -n "$window" ] || fail "the game's window was not found"
  DISPLAY="$display" XAUTHORITY="$xauth" "$close_tool" "$window" || fail "the close request was not sent"
else
  kill -TERM "$game"
fi
for i in $(seq 1 1200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end ($how)"
wait "$runner"
status=$?
[ "$status" -eq 0 ] || { cat "$home/out.txt"; fail "the game ended with status $status ($how)"; }
if grep -Eq "Sanitizer|runtime error:" "$home/out.txt" "$home/out2.txt"; then
  cat "$home/out.txt" "$home/out2.txt"
  fail "a sanitizer reported"
fi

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
for f in options.lua profile_list.lua; do
  [ -s "$storage/$f" ] || fail "$f not written at exit"
done
grep -q '"f2483298"' "$storage/profile_list.lua" && fail "the temporary player was not removed at exit"
[ -e "$storage/profile_0.lua" ] && fail "the unnamed temporary player's file was kept"
echo "ok"
