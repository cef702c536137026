#!/bin/bash
# A player's frames in the real game: scripted play in the real window,
# figures per moment. The game runs as the end-to-end runs start it (a
# virtual X display, Mesa's software renderer, a planted player) with
# bench/window/frame_probe.c preloaded writing a line for every presented
# frame, and the renderer logging its own counters each second with the
# fragments counted (AURENFIELD_RENDER_STATS=fragments). The moments:
#   prompt_loading           the loading bar behind the start-up prompt,
#                            from the logos' end to the prompt (the map's
#                            groups and the sounds load there);
#   fade_prompt_menu, fade_menu_map, fade_map_level_start,
#   fade_level_start_level   each fade of the road from the start-up prompt
#                            into the first level, click to the end of its
#                            transitions;
#   hero_zeus                Zeus, charged by a chain of red chips, fires
#                            on the first level, until the board rests;
#   view_mode                the first level's view (interface and board
#                            gone), SECONDS_EACH seconds;
#   bomb_chain               the known chain of the first chapter's last
#                            level through the megabomb, the bomb and the
#                            lightning to the destroyer, until the board
#                            rests;
#   play_<kind>              continuous board play on a level of each
#                            background kind: bench/play_chains.py draws a
#                            chain of three whenever the board rests, at
#                            most every 0.3 s, for PLAY_SECONDS seconds;
#   hidden_object            the hidden-object scene with the pointer
#                            moving, SECONDS_EACH seconds;
#   comic                    the intro comic of a new player, SECONDS_EACH
#                            seconds.
# Each prints: frames, fps, the frame times' median, p95, p99 and worst (ms,
# present to present), CPU a frame (the whole process), fill a frame
# (screens of fragments, the renderer's count), the most resident memory
# (MB), and for board play the chains taken (bench/frame_figures.py). Not
# part of the test suite; bench/NOTES.md keeps the figures.
#
# usage: bench/play.sh <build dir> [rounds] [other build dir]
#   The other build (e.g. of an older commit) plays each part right after
#   the first, so that the two share the machine's load: compare builds
#   moment by moment. Each plays its own game folder (the data of its
#   commit). Each line names its build (a, b) and the load.
# Environment: PLAY_SECONDS (15), SECONDS_EACH (5); KINDS, the background
#   kinds to play (all, bench/level_kinds.sh); PARTS, the parts to run
#   ("front bombs kinds hidden_object comic"); PIN, a taskset CPU list for
#   the game and its X server together (e.g. "6,7", with LP_NUM_THREADS=2
#   for the driver's threads).
set -u
export E2E_TIME_SCALE=${E2E_TIME_SCALE:-1.6}
usage="usage: $0 <build dir> [rounds] [other build dir]"
build=$(cd "${1:?$usage}" && pwd)
rounds=${2:-1}
other=""
[ -n "${3:-}" ] && other=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/lib.sh"
. "$here/level_kinds.sh"
template="$here/../tests/data/profiles/profile_new.lua"
frames=$(mktemp)
pin=""
[ -n "${PIN:-}" ] && pin="taskset -c $PIN"
wrapper_of() {
    local probe="$1/bench/libframe_probe.so" wrapper
    [ -f "$probe" ] || e2e_fail "no $probe (build the frame_probe target)"
    wrapper=$(mktemp)
    printf '#!/bin/sh\ncd %s/aurenfield3-game || exit 1\nAURENFIELD_RENDER_STATS=fragments FRAME_PROBE_FRAMES=%s LD_PRELOAD=%s exec %s ./aurenfield3\n' \
        "$1" "$frames" "$probe" "$pin" >"$wrapper"
    chmod +x "$wrapper"
    echo "$wrapper"
}
wrapper_a=$(wrapper_of "$build")
wrapper_b=""
[ -n "$other" ] && wrapper_b=$(wrapper_of "$other")
builds="a"
[ -n "$other" ] && builds="a b"
e2e_init "$wrapper_a" "$build/aurenfield3-game"

# The game's X server shares the game's cores: it copies every frame to the
# screen.
start_game() {
    : >"$frames"
    e2e_start
    if [ -n "$pin" ]; then
        local server
        for server in $(pgrep -P "$E2E_RUNNER" Xvfb); do taskset -a -p -c "$PIN" "$server" >/dev/null; done
    fi
}

moment_begin() {
    moment_frames=$(wc -l <"$frames")
    moment_log=$(wc -l <"$E2E_LOG")
}
moment_end() {
    local name=$1 extra=${2:-}
    e2e_running || e2e_fail "the game ended in $name"
    printf 'round=%s build=%s load=%s moment=%s %s%s\n' "$r" "$b" "$(cut -d' ' -f1 /proc/loadavg)" "$name" \
        "$(python3 "$here/frame_figures.py" "$frames" "$moment_frames" "$E2E_LOG" "$moment_log")" "${extra:+ $extra}"
}

# The road from the start-up prompt into the first level, Zeus's fire and
# the level's view.
front() {
    e2e_new_home
    e2e_plant_player "$template" Tester level_basic 0 0
    start_game
    e2e_wait_log "$(e2e_event transition_started logos_end)" 120
    moment_begin
    e2e_wait_prompt
    moment_end prompt_loading
    moment_begin
    e2e_click_prompt_for "$(e2e_event screen_on main_menu)"
    e2e_wait_transitions
    moment_end fade_prompt_menu
    e2e_log_mark
    moment_begin
    e2e_menu_to_map
    moment_end fade_menu_map
    moment_begin
    e2e_click_place_for "$(e2e_event screen_on level_start)" a3_play 120
    e2e_wait_transitions
    moment_end fade_map_level_start
    moment_begin
    e2e_click_until "$(e2e_event screen_off level_start)" $E2E_LEVEL_START_CLICK_X $E2E_LEVEL_START_CLICK_Y
    e2e_wait_level_begun
    moment_end fade_level_start_level
    e2e_wait_board
    # A line of red chips charges red Zeus in the first hero slot.
    e2e_press_chain 7 3 7 4 7 5 7 6
    e2e_log_mark
    xdotool mouseup 1
    e2e_wait_log "$(e2e_event hero_rank zeus 1)"
    e2e_wait_board
    e2e_point 64 586
    e2e_settle 2
    moment_begin
    e2e_log_mark
    xdotool mousedown 1 sleep 0.15 mouseup 1
    e2e_wait_log "$(e2e_event hero_fires zeus)"
    e2e_wait_board
    moment_end hero_zeus
    e2e_click_until "$(e2e_event level_view open)" 960 42
    e2e_settle 2
    moment_begin
    sleep "${SECONDS_EACH:-5}"
    moment_end view_mode
    e2e_kill_game
}

bombs() {
    e2e_new_home
    e2e_plant_player "$template" Tester level_basic 7 7
    start_game
    e2e_to_menu
    e2e_menu_to_level
    e2e_wait_board
    e2e_press_chain 14 2 14 3 13 3 12 3 11 3 10 3 9 3 8 3 7 3
    moment_begin
    e2e_log_mark
    xdotool mouseup 1
    e2e_wait_board
    moment_end bomb_chain
    e2e_kill_game
}

play_kind() {
    local kind=$1 taken
    set -- $(level_of "$kind")
    [ $# = 3 ] || e2e_fail "no level of the kind $kind"
    e2e_new_home
    e2e_plant_player "$template" Tester "$2" "$3" 0 chapter="$1"
    start_game
    e2e_to_menu
    e2e_menu_to_level
    e2e_wait_board
    moment_begin
    taken=$(python3 "$here/play_chains.py" chains "$E2E_LOG" "$E2E_WIN_X" "$E2E_WIN_Y" "${PLAY_SECONDS:-15}")
    moment_end "play_$kind" "$taken"
    e2e_kill_game
}

hidden_object() {
    # The hidden-object level in Apollo's meadow.
    e2e_new_home
    e2e_plant_player "$template" Tester level_extra 1 7
    start_game
    e2e_to_menu
    e2e_menu_to_level
    e2e_settle 2
    moment_begin
    python3 "$here/play_chains.py" wander "$E2E_WIN_X" "$E2E_WIN_Y" "${SECONDS_EACH:-5}"
    moment_end hidden_object
    e2e_kill_game
}

comic() {
    # A new player's first start: the prompt opens the intro comic.
    e2e_new_home
    start_game
    e2e_wait_prompt
    e2e_click_prompt_for "$(e2e_event screen_on comics)"
    e2e_wait_transitions
    moment_begin
    sleep "${SECONDS_EACH:-5}"
    moment_end comic
    e2e_kill_game
}

kinds() {
    local kind
    for kind in ${KINDS:-$LEVEL_KINDS}; do in_each_build play_kind "$kind"; done
}

in_each_build() {
    for b in $builds; do
        if [ "$b" = a ]; then E2E_EXE=$wrapper_a; else E2E_EXE=$wrapper_b; fi
        "$@"
    done
}

for r in $(seq "$rounds"); do
    for part in ${PARTS:-front bombs kinds hidden_object comic}; do
        case $part in
        kinds) kinds ;;
        *) in_each_build "$part" ;;
        esac
    done
done
rm -f "$frames" "$wrapper_a" "$wrapper_b"
