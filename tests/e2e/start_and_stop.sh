#!/bin/bash
# Starts the real game in a virtual X display with a home of its own, lets it
# run its first transition, takes a screenshot with F2, ends it with SIGTERM
# (a close request) and checks what it wrote.
# usage: start_and_stop.sh <exe> <game folder>
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2" "$(mktemp -d)"

e2e_start
e2e_settle 2

# A second copy must refuse to start and leave the first one running.
timeout "$(e2e_secs 30)" "$E2E_EXE" >"$E2E_HOME/out2.txt" 2>&1 || e2e_fail "the second copy failed instead of leaving quietly"
e2e_running || e2e_fail "the first copy died when the second started"

e2e_shot "$E2E_SHOTS/first_start.png"
[ -s "$E2E_SHOTS/first_start.png" ] || e2e_fail "the screenshot is empty"
rm -rf "$E2E_SHOTS"

# A close request ends the program (where a screen asks first, a second
# request answers).
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0

log="$E2E_LOG" storage="$E2E_STORAGE"
[ -f "$log" ] || e2e_fail "no game.log"
grep -q "^Aurenfield 3 v.0.1$" "$log" || e2e_fail "banner missing"
grep -Eq "^[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{4} \| Debug     \| storage dir : $storage\. \| at tern_core:258$" "$log" \
  || e2e_fail "storage line missing"
grep -q "| Notice    | average FPS: " "$log" || e2e_fail "shut-down statistics missing"
grep -q "transition overlay \[" "$log" && e2e_fail "a transition overlay had no effect"
e2e_check_log "$E2E_FIRST_START_ERRORS" "$E2E_LOGO_END"
head -n 1 "$storage/config.lua" | grep -qx "CONFIG = {" || e2e_fail "config.lua not written"
tail -n 1 "$storage/config.lua" | grep -qx "};" || e2e_fail "config.lua not closed"
grep -qx "screen_width = 1024;" "$storage/config.lua" || e2e_fail "screen width not saved"
for f in options.lua profile_list.lua profile_0.lua; do
  [ -s "$storage/$f" ] || e2e_fail "$f not written at exit"
done
grep -q '"f2483298"' "$storage/profile_list.lua" && e2e_fail "the temporary player was not removed at exit"
echo "ok"
