#!/bin/bash
# Close requests (SIGTERM) at any moment of the game's life end it with
# status 0 and its files saved:
#  1. one at once, before the window exists;
#  2. one at the main menu, then more every 50 ms until the game is gone,
#     so that some arrive while it shuts down and after its window went.
# usage: early_close.sh <exe> <game folder> <profile template> <output folder>
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
e2e_init "$1" "$2" "$4"

# The temporary player of a first start is never named here: their file
# goes with them at exit.
saved() {
    local f
    for f in options.lua profile_list.lua config.lua; do
        [ -s "$E2E_STORAGE/$f" ] || e2e_fail "$1: $f was not saved"
    done
    [ -e "$E2E_STORAGE/profile_0.lua" ] && e2e_fail "$1: the unnamed temporary player's file was kept"
}
# ---- 1. before the window ----
# The game's first log line comes before its window. On a busy machine the
# window may still come first: that start tested nothing, and another is made.
window_up() {
    local display xauth
    read -r display xauth <"$E2E_HOME/display"
    DISPLAY="$display" XAUTHORITY="$xauth" xwininfo -root -tree 2>/dev/null | grep -q '"Aurenfield 3"'
}
# The log is looked for every 10 ms: the window follows its first line soon.
log_started() {
    local deadline=$((SECONDS + 60))
    until [ -s "$E2E_LOG" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no game log within 60 s"
        sleep 0.01
    done
}
for try in 1 2 3 4 5 6 7 8 9 10; do
    e2e_run_in_display "$E2E_EXE"
    log_started
    E2E_GAME=$(cat "$E2E_HOME/pid")
    window_up && early=0 || early=1
    kill -TERM "$E2E_GAME"
    e2e_expect_exit_status 0
    [ "$early" = 1 ] && break
    [ "$try" = 10 ] && e2e_fail "the window came before the request in ten starts"
    e2e_new_home
done
saved "a close request before the window"

# ---- 2. at the main menu and on until the end ----
e2e_new_home
e2e_start
e2e_wait_prompt
game="$E2E_GAME"
while kill -TERM "$game" 2>/dev/null; do sleep 0.05; done
e2e_expect_exit_status 0
saved "close requests during the shut-down"
echo "ok"
