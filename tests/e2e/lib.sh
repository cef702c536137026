#!/bin/bash
# Shared helpers of the end-to-end runs: the real game in a virtual X display
# (xvfb-run) with a home of its own, driven with xdotool in the coordinates
# of its 1024 x 768 picture.
#
# A script sources this file, calls e2e_init, and then starts the game, points,
# clicks, presses keys and takes F2 screenshots kept under a name. A failed
# run prints the game's log and always ends its game and display (an EXIT
# trap); KEEP_HOME=1 keeps the home folder for a look afterwards.
#
# How a script waits. The machines running these may be loaded so heavily
# that the game draws a dozen frames a second, so a script never acts after
# a fixed sleep where something tells that the game is ready:
#  - the game's events in game.log (e2e_new_home sets the log level in
#    config.lua): the declared list of game/shell/game_events.h, each line
#    read through e2e_event <name> [argument ...], which gives its regular
#    expression (never a wording of a script's own): each screen switched on
#    and off ("e2e_event screen_on map"), each transition started and
#    finished, a window open and taking input ("window_open options"; the
#    main menu and the map also each time they come to rest), the start-up
#    prompt up, a comic's buttons, the board at rest and its chains, a level
#    begun and ended, each reel step, the shop, the hidden-object and
#    picture games' steps, the name field's text after each key, and the
#    place of every thing the player clicks by name (e2e_click_place).
#    Mark the log (e2e_log_mark), act, then wait (e2e_wait_screen,
#    e2e_wait_transitions, e2e_wait_dialog, e2e_wait_log ...);
#    e2e_click_for and e2e_key_for do the three in one;
#  - a harmless click or key that may come before a window takes it is sent
#    again every few seconds until its line shows (e2e_click_until,
#    e2e_key_until); a chain's pointer move the game has not taken after
#    10 s is sent once more, and said (e2e_press_chain);
#  - a file (e2e_wait_file), the window (e2e_start), the game's exit
#    (e2e_wait_exit) or, where nothing else tells, a pixel of an F2
#    screenshot (png_pixel.py);
#  - e2e_settle, a bare time, only for an animation within one screen before
#    a screenshot kept for a look, where nothing tells its end.
# Every wait has a generous deadline; E2E_TIME_SCALE (default 1) stretches
# the deadlines only. Older scripts that call e2e_settle between steps still
# run, but should move to the waits above.
#
#   e2e_init <exe> <game folder> [screenshot folder]
#   e2e_plant_player <template> <name> <level_type> <level_num> <level_common> [key=value ...]
#   e2e_start                  start the game, wait for its window
#   e2e_enter_level            start-up -> main menu -> map -> level-start window -> level
#   e2e_menu_to_level          the same from the main menu
#   e2e_point/e2e_click x y    in picture coordinates; e2e_key <keysym>
#   e2e_type <text>            types into a name field, each key once the one before shows
#   e2e_drag_chain c r c r ... draws a chain through board cells (column, row)
#   e2e_shot <name>            F2 screenshot kept as <screenshot folder>/<name>.png
#   e2e_event <name> [arg ...] the regular expression of a game event's line
#   e2e_wait_log <regex> [s]   a line of game.log written since the last e2e_log_mark
#   e2e_wait_screen <screen> [s], e2e_wait_screen_off <screen> [s]   the same for a screen
#   e2e_wait_transitions [s]   every transition started since the mark has finished
#   e2e_wait_dialog <screen> [s]   the screen's window has opened and takes input
#   e2e_point_place/e2e_click_place <name>   points at, or clicks, the middle of the
#                              place the game told for the name, once it holds still
#   e2e_wait_level_begun [s], e2e_wait_level_ended [s]
#   e2e_wait_board [s]         the board has come to rest and takes a chain
#   e2e_play_chain c r c r ... draws a chain and waits until the board is at rest again
#   e2e_click_for <regex> x y [s], e2e_key_for <regex> <keysym> [s]
#                              mark, act once, wait for the line
#   e2e_click_until <regex> x y [s], e2e_key_until <regex> <keysym> [s]
#                              the same, acting again every few seconds
#   e2e_click_unless_there <regex> x y [s]   clicks while the whole log lacks the line
#   e2e_wait_prompt            the start-up prompt takes a click
#   e2e_click_prompt_for <regex> [s]   clicks the prompt (unless it has gone on
#                              by itself) and waits for the line from the prompt on
#   e2e_to_menu                start-up -> main menu (a named player)
#   e2e_wait_file <path> [s], e2e_wait_exit [s], e2e_running
#   e2e_check_log [allowed regex ...], e2e_expect_exit_status <code>
set -u

e2e_fail() {
    echo "FAIL: $*"
    # Whether the game still ran, and where X had the pointer, at the failure.
    if [ -n "${E2E_GAME:-}" ]; then
        if kill -0 "$E2E_GAME" 2>/dev/null; then echo "the game was still running"; else echo "the game had ended"; fi
        [ -n "${DISPLAY:-}" ] && echo "pointer: $(xdotool getmouselocation 2>&1), window at +${E2E_WIN_X:-?}+${E2E_WIN_Y:-?}"
        kill -0 "$E2E_GAME" 2>/dev/null && e2e_threads
    fi
    [ -n "${E2E_LOG:-}" ] && [ -f "$E2E_LOG" ] && { echo "---- game.log ----"; cat "$E2E_LOG"; }
    [ -n "${E2E_HOME:-}" ] && [ -f "$E2E_HOME/out.txt" ] && { echo "---- output ----"; tail -n 40 "$E2E_HOME/out.txt"; }
    exit 1
}

# What each of the game's threads is doing, twice a second apart: a game that
# still runs but takes no input shows here whether it works (CPU ticks
# rising), waits on a lock (futex) or waits on the X server or the driver.
e2e_threads() {
    local round task
    for round in 1 2; do
        echo "threads ($round): name state wchan utime stime"
        for task in /proc/"$E2E_GAME"/task/*; do
            [ -r "$task/stat" ] || continue
            echo "  $(cat "$task/comm" 2>/dev/null) $(sed 's/^.*) //' "$task/stat" | cut -d' ' -f1,12,13 | \
                awk -v w="$(cat "$task/wchan" 2>/dev/null)" '{ print $1, w, $2, $3 }')"
        done
        [ $round = 1 ] && sleep 1
    done
}

# Seconds scaled for a loaded machine (fractions allowed).
e2e_secs() { awk -v s="$1" -v k="${E2E_TIME_SCALE:-1}" 'BEGIN { print s * k }'; }

# Polls a command until it succeeds or the deadline (seconds) passes.
e2e_poll() {
    local secs deadline
    secs=$(awk -v s="$(e2e_secs "$1")" 'BEGIN { printf "%d", s + 0.999 }'); shift
    deadline=$((SECONDS + secs))
    while ! "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

e2e_init() {
    E2E_EXE="$1"
    E2E_GAME_DIR="$2"
    E2E_SHOTS="${3:-}"
    command -v xdotool >/dev/null || e2e_fail "xdotool is missing (tools/setup.sh installs it)"
    command -v xvfb-run >/dev/null || e2e_fail "xvfb-run is missing (tools/setup.sh installs it)"
    [ -d "$E2E_GAME_DIR" ] || e2e_fail "no game folder $E2E_GAME_DIR"
    if [ -n "$E2E_SHOTS" ]; then
        rm -rf "$E2E_SHOTS"
        mkdir -p "$E2E_SHOTS"
    fi
    E2E_GAME="" E2E_RUNNER="" E2E_HOME=""
    trap e2e_cleanup EXIT
    # The game reads its data from the working folder and F2 writes its
    # screenshots there: a folder of our own that links to the game's files,
    # so that runs side by side never take each other's pictures.
    E2E_GAME_DIR=$(cd "$E2E_GAME_DIR" && pwd)
    E2E_RUN_DIR=$(mktemp -d)
    ln -s "$E2E_GAME_DIR"/* "$E2E_RUN_DIR"/ || e2e_fail "cannot link the game folder"
    cd "$E2E_RUN_DIR" || e2e_fail "no working folder"
    e2e_new_home
}

# A fresh home (and so fresh settings, players and log) for the next start.
e2e_new_home() {
    [ -n "$E2E_HOME" ] && [ -z "${KEEP_HOME:-}" ] && rm -rf "$E2E_HOME"
    E2E_HOME=$(mktemp -d)
    export HOME="$E2E_HOME" XDG_DATA_HOME="$E2E_HOME/.local/share"
    export TERN_NO_MESSAGE_BOXES=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
    E2E_STORAGE="$XDG_DATA_HOME/Quillfen/Aurenfield 3"
    E2E_LOG="$E2E_STORAGE/game.log"
    E2E_LOG_MARK=0
    mkdir -p "$E2E_STORAGE"
    # The settings of a first start, with the Debug lines the runs wait on.
    printf 'CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 32;\nfullscreen = 1;\ncustom_cursor = 0;\nsound_volume = 50;\nmusic_volume = 50;\nlog_level = 0;\n};\n' \
        >"$E2E_STORAGE/config.lua"
}

# Ends a game left running (and with it its display: xvfb-run stops the X
# server once the game is gone; if it does not, its children go by id).
e2e_kill_game() {
    if [ -n "$E2E_GAME" ] && kill -0 "$E2E_GAME" 2>/dev/null; then
        kill -KILL "$E2E_GAME" 2>/dev/null
    fi
    if [ -n "$E2E_RUNNER" ] && kill -0 "$E2E_RUNNER" 2>/dev/null; then
        e2e_poll 10 e2e_runner_gone
        if kill -0 "$E2E_RUNNER" 2>/dev/null; then
            local child
            for child in $(pgrep -P "$E2E_RUNNER"); do kill -TERM "$child" 2>/dev/null; done
            kill -TERM "$E2E_RUNNER" 2>/dev/null
        fi
    fi
    E2E_GAME="" E2E_RUNNER=""
}
e2e_runner_gone() { ! kill -0 "$E2E_RUNNER" 2>/dev/null; }

e2e_cleanup() {
    local status=$?
    e2e_kill_game
    [ -n "$E2E_HOME" ] && [ -z "${KEEP_HOME:-}" ] && rm -rf "$E2E_HOME"
    [ -n "${KEEP_HOME:-}" ] && [ -n "$E2E_HOME" ] && echo "home kept: $E2E_HOME"
    [ -n "${E2E_RUN_DIR:-}" ] && rm -rf "$E2E_RUN_DIR"
    exit "$status"
}

# The regular expression of a game event's line: its name and, when given,
# its first arguments, each a regular expression of one word (the last may
# take the rest of the line); arguments not given are not looked at.
e2e_event() {
    local re="\\| Debug +\\| event $1"
    shift
    local a
    for a in "$@"; do re+=" $a"; done
    echo "$re( [^|]*)?\\. \\|"
}

e2e_log_has() { grep -Eq -- "$1" "$E2E_LOG" 2>/dev/null; }
# Lines of game.log after the mark.
e2e_log_since() { tail -n +"$((E2E_LOG_MARK + 1))" "$E2E_LOG" 2>/dev/null; }
e2e_log_mark() { E2E_LOG_MARK=$(wc -l <"$E2E_LOG" 2>/dev/null || echo 0); }
e2e_log_new_has() { e2e_log_since | grep -Eq -- "$1"; }
e2e_wait_log() {
    e2e_poll "${2:-60}" e2e_log_new_has "$1" || e2e_fail "no log line /$1/ within ${2:-60} s"
}
# The game's events (see the top of this file).
e2e_wait_screen() { e2e_wait_log "$(e2e_event screen_on "$1")" "${2:-60}"; }
e2e_wait_screen_off() { e2e_wait_log "$(e2e_event screen_off "$1")" "${2:-60}"; }
# A window takes input once it has opened.
e2e_wait_dialog() { e2e_wait_log "$(e2e_event window_open "$1")" "${2:-60}"; }
# The board has come to rest and takes a chain.
e2e_wait_board() { e2e_wait_log "$(e2e_event board_ready)" "${1:-180}"; }
e2e_wait_level_begun() { e2e_wait_log "$(e2e_event level_begun)" "${2:-60}"; }
e2e_wait_level_ended() { e2e_wait_log "$(e2e_event level_ended)" "${2:-60}"; }
# At least one transition started since the mark, and the last one has finished.
e2e_transitions_done() {
    local last
    last=$(e2e_log_since | grep -E "$(e2e_event "transition_(started|finished)")" | tail -n 1)
    case "$last" in *transition_finished*) return 0 ;; *) return 1 ;; esac
}
e2e_wait_transitions() {
    e2e_poll "${1:-60}" e2e_transitions_done || e2e_fail "a transition did not finish within ${1:-60} s"
}

# Marks the log, acts once and waits for the line that shows the game took it.
e2e_click_for() { e2e_log_mark; e2e_click "$2" "$3"; e2e_wait_log "$1" "${4:-60}"; }
# The same for a click on a place the game told (e2e_click_place); the log
# is marked once the pointer is there, so that what the place's own coming
# to rest told is not taken for the answer.
e2e_click_place_for() {
    e2e_point_place "$2"
    e2e_log_mark
    e2e_press
    e2e_wait_log "$1" "${3:-60}"
}

# The middle of the place the game told last for the name (a GUI element's
# descriptor, or a spot it names), in picture coordinates; empty while none
# is told.
e2e_place_of() {
    grep -E "$(e2e_event place "$1")" "$E2E_LOG" 2>/dev/null | tail -n 1 |
        sed -E 's/.* event place [^ ]+ (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+)\. .*/\1 \2 \3 \4/' |
        awk 'NF == 4 { printf "%d %d", ($1 + $3) / 2, ($2 + $4) / 2 }'
}
# The place is told and has held still a moment: a button that slides in
# tells a new place every frame until it stands.
e2e_place_settled() {
    local at
    at=$(e2e_place_of "$1")
    [ -n "$at" ] || return 1
    sleep 0.3
    [ "$at" = "$(e2e_place_of "$1")" ]
}
# Points at, or clicks, the middle of a place once the game has told where
# it is and it stands there.
e2e_point_place() {
    e2e_poll "${2:-60}" e2e_place_settled "$1" || e2e_fail "no place of $1 held still within ${2:-60} s"
    local at
    at=$(e2e_place_of "$1")
    e2e_point "${at% *}" "${at#* }"
}
e2e_press() {
    sleep 0.3
    xdotool mousedown 1 sleep 0.15 mouseup 1
}
e2e_click_place() {
    e2e_point_place "$@"
    e2e_press
}

# The screen's window has opened (or, for the main menu and the map, come to
# rest) since the screen was last switched on.
e2e_opened_since_on() {
    local on
    on=$(grep -nE "$(e2e_event screen_on "$1")" "$E2E_LOG" 2>/dev/null | tail -n 1 | cut -d: -f1)
    [ -n "$on" ] && tail -n +"$on" "$E2E_LOG" | grep -qE "$(e2e_event window_open "$1")"
}
e2e_wait_open() { e2e_poll "${2:-60}" e2e_opened_since_on "$1" || e2e_fail "$1 did not open within ${2:-60} s"; }
e2e_key_for() { e2e_log_mark; e2e_key "$2"; e2e_wait_log "$1" "${3:-60}"; }
# The same for a window that takes input only once it has opened: a click or
# key that may land too early and does no harm twice is sent again every few
# seconds until the line shows.
e2e_act_until() {
    local regex="$1" secs="$2" deadline
    shift 2
    e2e_log_mark
    deadline=$((SECONDS + $(awk -v s="$(e2e_secs "$secs")" 'BEGIN { printf "%d", s + 0.999 }')))
    while :; do
        "$@"
        e2e_poll 5 e2e_log_new_has "$regex" && return 0
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no log line /$regex/ within $secs s of $*"
    done
}
e2e_click_until() { e2e_act_until "$1" "${4:-60}" e2e_click "$2" "$3"; }
# Clicks while the game's log lacks the line, then every few seconds until
# it shows: for a window that may go on by itself before the click (a comic
# at its end, the results at their continue).
e2e_click_unless_there() {
    local regex="$1" deadline
    deadline=$((SECONDS + $(awk -v s="$(e2e_secs "${4:-60}")" 'BEGIN { printf "%d", s + 0.999 }')))
    until e2e_log_has "$regex"; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no log line /$regex/ within ${4:-60} s"
        e2e_click "$2" "$3"
        e2e_poll 5 e2e_log_has "$regex"
    done
}
e2e_key_until() { e2e_act_until "$1" "${3:-60}" e2e_key "$2"; }
e2e_file_there() { [ -s "$1" ]; }
e2e_wait_file() { e2e_poll "${2:-30}" e2e_file_there "$1" || e2e_fail "no file $1 within ${2:-30} s"; }

e2e_running() { [ -n "$E2E_GAME" ] && kill -0 "$E2E_GAME" 2>/dev/null; }
e2e_not_running() { ! e2e_running; }

e2e_window_found() {
    local geometry
    geometry=$(xwininfo -root -tree 2>/dev/null | grep '"Aurenfield 3"' | grep -o '+[0-9]*+[0-9]*' | head -n 1)
    [ -n "$geometry" ] || return 1
    E2E_WIN_X=$(echo "$geometry" | cut -d+ -f2)
    E2E_WIN_Y=$(echo "$geometry" | cut -d+ -f3)
}

# Runs a program in a virtual display of its own, writing the display's name
# and key to <home>/display and the program's id to <home>/pid. Runs side by
# side each pick a display number at random (xvfb-run -a takes the lowest
# free one, which two runs starting together can both take); a number taken
# meanwhile makes xvfb-run fail, and the caller tries again. The display
# does not repeat keys: on a busy machine a key held a little long by a late
# key-up would otherwise type its letter twice.
e2e_run_in_display() {
    local n
    for n in $(shuf -i 100-30000 -n 40); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    xvfb-run -n "$n" -s "-screen 0 1280x1024x24 -r" \
        sh -c 'echo "$DISPLAY $XAUTHORITY" >"$1/display"; echo $$ >"$1/pid"; exec "$2"' \
        sh "$E2E_HOME" "$1" >>"$E2E_HOME/out.txt" 2>&1 &
    E2E_RUNNER=$!
}
e2e_started_or_gone() { [ -s "$E2E_HOME/pid" ] || ! kill -0 "$E2E_RUNNER" 2>/dev/null; }

# Starts the game in a display of its own and waits until it has written its
# start-up lines and shown its window. The log of an earlier start in the
# same home is kept beside it as game.<n>.log.
e2e_start() {
    rm -f "$E2E_HOME/display" "$E2E_HOME/pid"
    if [ -f "$E2E_LOG" ]; then
        local n=1
        while [ -f "$E2E_HOME/game.$n.log" ]; do n=$((n + 1)); done
        mv "$E2E_LOG" "$E2E_HOME/game.$n.log"
    fi
    E2E_LOG_MARK=0
    local try
    for try in 1 2 3 4 5; do
        e2e_run_in_display "$E2E_EXE"
        e2e_poll 60 e2e_started_or_gone
        [ -s "$E2E_HOME/pid" ] && break
    done
    [ -s "$E2E_HOME/pid" ] || e2e_fail "no display for the game"
    E2E_GAME=$(cat "$E2E_HOME/pid")
    local display xauth
    read -r display xauth <"$E2E_HOME/display" || e2e_fail "no display"
    export DISPLAY="$display" XAUTHORITY="$xauth"
    e2e_wait_log "$(e2e_event started)" 60
    e2e_poll 60 e2e_window_found || e2e_fail "no game window"
    e2e_running || e2e_fail "the game ended at start-up"
}

# Points at (x, y) of the 1024 x 768 picture.
e2e_point() { xdotool mousemove $(($1 + E2E_WIN_X)) $(($2 + E2E_WIN_Y)); }
e2e_click() {
    e2e_point "$1" "$2"
    e2e_press
}
# The game reads keys on their release.
e2e_key() { xdotool keydown "$1" sleep 0.15 keyup "$1"; }
# Types into the name field a key at a time, each once the field shows the
# one before (a person's pace; fast typing is its own test).
e2e_type() {
    local i typed=""
    for ((i = 0; i < ${#1}; i++)); do
        typed+="${1:i:1}"
        e2e_key_for "$(e2e_event name_text ".*$typed")" "${1:i:1}"
    done
}

e2e_new_shot() {
    E2E_NEW_SHOT=$(ls shot*.png 2>/dev/null | grep -vxF "$E2E_SHOTS_BEFORE" | head -n 1)
    [ -n "$E2E_NEW_SHOT" ]
}
# The file is complete once its size holds still.
e2e_shot_written() {
    local size
    size=$(stat -c %s "$E2E_NEW_SHOT" 2>/dev/null) || return 1
    [ "$size" -gt 0 ] && [ "$size" = "${E2E_SHOT_SIZE:-}" ] && return 0
    E2E_SHOT_SIZE=$size
    sleep 0.2
    return 1
}
# F2 saves a screenshot into the game folder when it is released; it is kept
# as <screenshot folder>/<name>.png (or <folder>/<name>.png for a path). A key
# press lost while the game was busy is sent again.
e2e_shot() {
    local name="$1" target try
    case "$name" in */*) target="$name" ;; *) target="$E2E_SHOTS/$name.png" ;; esac
    E2E_SHOTS_BEFORE=$(ls shot*.png 2>/dev/null)
    for try in 1 2 3; do
        e2e_key F2
        e2e_poll 20 e2e_new_shot && break
    done
    [ -n "$E2E_NEW_SHOT" ] || e2e_fail "F2 took no screenshot ($name)"
    E2E_SHOT_SIZE=""
    e2e_poll 20 e2e_shot_written || e2e_fail "the screenshot $E2E_NEW_SHOT stayed empty ($name)"
    mv "$E2E_NEW_SHOT" "$target"
}

# Writes a player list with one named player in slot 0 and their file made
# from a template, set at the given level. More "key = value;" lines of the
# template can be replaced with key=value arguments. Context tips are off
# unless is_show_tips=1 is given.
e2e_plant_player() {
    local template="$1" name="$2" type="$3" num="$4" common="$5"
    shift 5
    [ -f "$template" ] || e2e_fail "no player template $template"
    mkdir -p "$E2E_STORAGE"
    printf 'next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\nname = { "%s","","","","","" };\nslot = { 0,1,2,3,4,5 };\n' \
        "$name" >"$E2E_STORAGE/profile_list.lua"
    # Context tips stay off unless a script asks for them: they hold a level
    # until they are closed. A named player has been greeted on the map: the
    # first level's save point after the greeting.
    local args=(-e "s/^level_type = .*/level_type = \"$type\";/" -e "s/^level_num = .*/level_num = $num;/"
                -e "s/^level_common = .*/level_common = $common;/" -e "s/^is_show_tips = .*/is_show_tips = 0;/"
                -e "s/^save_point = .*/save_point = \"ch_01_level_01_3\";/")
    local pair
    for pair in "$@"; do args+=(-e "s/^${pair%%=*} = .*/${pair%%=*} = ${pair#*=};/"); done
    sed "${args[@]}" "$template" >"$E2E_STORAGE/profile_0.lua"
}

# A bare time, only for an animation within one screen before a screenshot
# kept for a look, where nothing tells its end (see the top of this file).
e2e_settle() { sleep "${1:-2}"; }

# Clicks that may go anywhere: the start-up prompt's, and the level-start
# window's (below).
E2E_PROMPT_X=512 E2E_PROMPT_Y=400
# The level-start window goes on at a click anywhere: a corner off the board,
# so that a level without the window takes no move from it.
E2E_LEVEL_START_CLICK_X=12 E2E_LEVEL_START_CLICK_Y=756

# An event of the hidden-object game: ispy <what> <name> (part_taken,
# window_open and window_closed, item_whole and item_in_hand, event_started
# and event_over, medal_waits, continue_shown).
e2e_ispy_line() { e2e_event ispy "$1" "$2"; }

# The start-up screen's prompt takes a click after the logos and the loading
# bar (counted from the start: the game's first lines are in the same log).
e2e_wait_prompt() { e2e_wait_log "$(e2e_event prompt_up)" 180; }

# The prompt goes on by itself after some seconds of the game's time: on a
# loaded machine it may be gone before the click. The click is sent while
# it is up, and the line is waited for from the prompt's line on.
e2e_click_prompt_for() {
    E2E_LOG_MARK=$(($(grep -nE "$(e2e_event prompt_up)" "$E2E_LOG" | tail -n 1 | cut -d: -f1) - 1))
    e2e_log_new_has "$(e2e_event transition_started)" || e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y
    e2e_wait_log "$1" "${2:-60}"
}

# Start-up -> main menu for a named player: the prompt's click, the
# transition and the menu up.
e2e_to_menu() {
    e2e_wait_prompt
    e2e_click_prompt_for "$(e2e_event screen_on main_menu)"
    e2e_wait_transitions
}

# Main menu -> map: the menu's play button once the menu is at rest, the
# transition and the map up.
e2e_menu_to_map() {
    e2e_wait_open main_menu
    e2e_click_place_for "$(e2e_event screen_on map)" a2_play
    e2e_wait_transitions
}

# The intro comic a new player meets after the prompt: once its close button
# is in, Escape jumps to its title page, which leads on to the map.
e2e_skip_intro() {
    e2e_wait_screen comics
    e2e_wait_transitions
    e2e_wait_log "$(e2e_event comic_button intro close_button shown)" 120
    e2e_key_for "$(e2e_event transition_started)" Escape
    e2e_wait_screen map
    e2e_wait_transitions
}

# Takes a planted (named) player from the start-up screen through the main
# menu, the map and the level-start window into their level, and waits
# until the level has begun.
e2e_enter_level() {
    e2e_start
    e2e_to_menu
    e2e_menu_to_level
}

# From the main menu through the map and the level-start window into the
# player's level, once it has begun (its start banner is over).
e2e_menu_to_level() {
    e2e_menu_to_map
    e2e_map_to_level
}
e2e_map_to_level() {
    e2e_wait_open map 120
    e2e_click_place_for "$(e2e_event screen_on level_start)|$(e2e_event level_begun)" a3_play 120
    # The level-start window, where the level has one, waits for a click
    # once it has opened.
    if e2e_log_new_has "$(e2e_event screen_on level_start)"; then
        e2e_wait_dialog level_start
        e2e_click_until "$(e2e_event screen_off level_start)" $E2E_LEVEL_START_CLICK_X $E2E_LEVEL_START_CLICK_Y
    fi
    e2e_wait_level_begun
    e2e_running || e2e_fail "the game ended on the way into the level"
}

# Presses on the first board cell (column row) of a level at the usual place
# and moves through the others, holding the button: each cell once the game
# has taken the one before into the chain.
e2e_press_chain() {
    local length=0 x y
    e2e_log_mark
    while [ $# -ge 2 ]; do
        x=$((107 + 54 * $1)) y=$((58 + 62 * $2 + ($1 % 2) * 31))
        e2e_point $x $y
        [ $length = 0 ] && xdotool sleep 0.2 mousedown 1
        length=$((length + 1))
        # A cell not taken within 10 s is pointed at once more, a few pixels
        # off and back inside it, before the run fails. (The one cause found
        # so far was the board, not the pointer: a deal that had knocked down
        # the cell's item before the first move.)
        if ! e2e_poll 10 e2e_log_new_has "$(e2e_event chain "$length")"; then
            echo "chain step $length ($1 $2) not taken within 10 s; pointer $(xdotool getmouselocation 2>&1); moved again"
            e2e_point $((x + 4)) $((y + 4))
            xdotool sleep 0.2
            e2e_point $x $y
            e2e_wait_log "$(e2e_event chain "$length")" 30
        fi
        shift 2
    done
}
# The same, and lets go.
e2e_drag_chain() {
    e2e_press_chain "$@"
    xdotool mouseup 1
}
e2e_play_chain() {
    e2e_log_mark
    e2e_drag_chain "$@"
    e2e_wait_board
}

# game.log must hold no Error or Critical line but those matching one of the
# given regular expressions.
e2e_check_log() {
    [ -f "$E2E_LOG" ] || e2e_fail "no game.log"
    local unexpected allowed
    unexpected=$(grep -E "\| (Error|Critical) +\|" "$E2E_LOG")
    for allowed in "$@"; do
        unexpected=$(printf '%s\n' "$unexpected" | grep -vE -- "$allowed")
    done
    unexpected=$(printf '%s\n' "$unexpected" | grep -v '^$')
    [ -z "$unexpected" ] || e2e_fail "unexpected errors: $unexpected"
}
# The errors of a start without settings or a player list.
E2E_FIRST_START_ERRORS="can't do lua file \[[^]]*/(config|options|profile_list)\.lua\]"

# A run's log: no missing sound or node, no error beyond a first start's.
e2e_check_run_log() {
    grep -q "sound not found" "$E2E_LOG" && e2e_fail "$1: a sound is missing"
    grep -q "node \[.*\] not found" "$E2E_LOG" && e2e_fail "$1: a node is missing"
    e2e_check_log "$E2E_FIRST_START_ERRORS"
}

# Waits for the game to end and checks its exit status (a normal exit is 0).
e2e_wait_exit() {
    e2e_poll "${1:-30}" e2e_not_running || e2e_fail "the game did not end within ${1:-30} s"
}
e2e_expect_exit_status() {
    local want="$1" status
    e2e_wait_exit 30
    wait "$E2E_RUNNER"
    status=$?
    E2E_GAME="" E2E_RUNNER=""
    [ "$status" = "$want" ] || e2e_fail "the game ended with status $status, not $want"
}

# A close request (SIGTERM) during a level asks first; a second one leaves.
e2e_close_twice() {
    e2e_log_mark
    kill -TERM "$E2E_GAME"
    e2e_poll 60 e2e_log_new_has "$(e2e_event screen_on exit_in_level)" || {
        e2e_running || e2e_fail "a close request ended the game without asking"
        e2e_fail "a close request during the level did not ask"
    }
    kill -TERM "$E2E_GAME"
    e2e_expect_exit_status 0
}
