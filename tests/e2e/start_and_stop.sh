#!/bin/sh
# Starts the real game in a virtual X display with a home of its own, lets it
# run, ends it with SIGTERM (a close request) and checks what it wrote.
set -u
exe="$1"
game_dir="$2"
home=$(mktemp -d)
trap '[ -n "${KEEP_HOME:-}" ] || rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share"
export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
storage="$XDG_DATA_HOME/Quillfen/Aurenfield 3"
fail() { echo "FAIL: $*"; [ -f "$storage/game.log" ] && cat "$storage/game.log"; exit 1; }

cd "$game_dir" || fail "no game folder"
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" >"$home/out1.txt" 2>&1 &
runner=$!
# Wait for the first copy to be up (its start-up lines are in the log).
for i in $(seq 1 100); do
  grep -q "storage dir" "$storage/game.log" 2>/dev/null && break
  sleep 0.1
done
sleep 2
game=$(pgrep -f -n "^$exe") || fail "the game is not running"

# A second copy must refuse to start and leave the first one running.
timeout 20 "$exe" >"$home/out2.txt" 2>&1 || fail "the second copy failed instead of leaving quietly"
kill -0 "$game" 2>/dev/null || fail "the first copy died when the second started"

kill -TERM "$game"
for i in $(seq 1 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end on SIGTERM"
wait "$runner"

log="$storage/game.log"
[ -f "$log" ] || fail "no game.log"
grep -q "^Aurenfield 3 v.0.1$" "$log" || fail "banner missing"
grep -Eq "^[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{4} \| Debug     \| storage dir : $storage\. \| at tern_core:258$" "$log" \
  || fail "storage line missing"
grep -q "| Notice    | average FPS: " "$log" || fail "shut-down statistics missing"
head -n 1 "$storage/config.lua" | grep -qx "CONFIG = {" || fail "config.lua not written"
tail -n 1 "$storage/config.lua" | grep -qx "};" || fail "config.lua not closed"
grep -qx "screen_width = 1024;" "$storage/config.lua" || fail "screen width not saved"
for f in options.lua profile_list.lua profile_0.lua; do
  [ -s "$storage/$f" ] || fail "$f not written at exit"
done
grep -q '"f2483298"' "$storage/profile_list.lua" && fail "the temporary player was not removed at exit"
echo "ok"
