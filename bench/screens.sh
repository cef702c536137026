#!/bin/bash
# Frames a second, CPU, draw calls and fragments a frame, and resident
# memory, of the real game on its screens: the main menu, the map with its
# people, a level behind each background kind the levels use, the
# hidden-object scene and the picture game. The game runs as the end-to-end
# runs start it (a virtual X display, Mesa's software renderer, a planted
# player) with bench/window/frame_probe.c preloaded, which writes a line a
# second; each screen is watched for SECONDS_EACH seconds once it has
# settled, and the median of its lines is printed. Fragments are counted
# with an occlusion query around each frame, in screens of 1024 x 768: on a
# machine without a GPU, painting them is most of a frame's cost. The game
# also logs the renderer's own counters each second (AURENFIELD_RENDER_STATS):
# the medians of its repainted rectangles and share of frames painted whole
# follow ("-" for a build that does not log them). Not part of the test
# suite; bench/NOTES.md keeps the figures.
#
# usage: bench/screens.sh <build dir> [rounds] [other build dir]
#   The other build (e.g. of an older commit) is watched on each screen
#   right after the first, so that the two share the machine's load:
#   compare builds screen by screen. Both play the first build's game
#   folder. Each line names its build (a, b).
# Environment: SECONDS_EACH (6); KINDS, the background kinds to visit (all
#   below); PIN, a taskset CPU list for the game (e.g. "6,7", with
#   LP_NUM_THREADS=2 for the driver's threads).
set -u
# The start-up screen takes longer on a loaded machine.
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
stats=$(mktemp)
pin=""
[ -n "${PIN:-}" ] && pin="taskset -c $PIN"
# A wrapper a build that starts its game with the probe preloaded.
wrapper_of() {
    local probe="$1/bench/libframe_probe.so" wrapper
    [ -f "$probe" ] || e2e_fail "no $probe (build the frame_probe target)"
    wrapper=$(mktemp)
    printf '#!/bin/sh\nAURENFIELD_RENDER_STATS=1 FRAME_PROBE_FILL=1 FRAME_PROBE_OUT=%s LD_PRELOAD=%s exec %s %s\n' "$stats" \
        "$probe" "$pin" "$1/aurenfield3-game/aurenfield3" >"$wrapper"
    chmod +x "$wrapper"
    echo "$wrapper"
}
wrapper_a=$(wrapper_of "$build")
wrapper_b=""
[ -n "$other" ] && wrapper_b=$(wrapper_of "$other")
builds="a"
[ -n "$other" ] && builds="a b"
e2e_init "$wrapper_a" "$build/aurenfield3-game"

# The median of one figure (key=value) over the lines written while watching
# (the probe's, or the given file's); "-" when there are none.
median() {
    grep -o "$1=[0-9.]*" "${2:-$stats}" 2>/dev/null | cut -d= -f2 | sort -n |
        awk '{ v[NR] = $1 } END { print NR ? (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) : "-" }'
}

watch_screen() {
    local name=$1 logged
    e2e_settle 2
    : >"$stats"
    logged=$(wc -l <"$E2E_LOG" 2>/dev/null || echo 0)
    sleep "${SECONDS_EACH:-6}"
    e2e_running || e2e_fail "the game ended on $name"
    tail -n +"$((logged + 1))" "$E2E_LOG" 2>/dev/null | grep '^render: ' >"$stats.render"
    printf 'round=%s build=%s load=%s screen=%s fps=%s fill_screens_per_frame=%s draw_calls_per_frame=%s cpu_ms_per_frame=%s rss_mb=%s rects_per_frame=%s painted_whole_share=%s\n' \
        "$r" "$b" "$(cut -d' ' -f1 /proc/loadavg)" "$name" "$(median frames)" "$(median fill_screens_per_frame)" \
        "$(median draw_calls_per_frame)" "$(median cpu_ms_per_frame)" "$(median rss_mb)" \
        "$(median rects_per_frame "$stats.render")" "$(median painted_whole_share "$stats.render")"
}

kinds=${KINDS:-$LEVEL_KINDS}

# Each screen once: how the game is brought to it, then watched.
menu_and_map() {
    # A named player at the third level of the first chapter: the menu, the
    # map with its townsfolk.
    e2e_new_home
    e2e_plant_player "$template" Ilse level_basic 2 2 save_point='"ch_01_level_03"'
    e2e_start
    e2e_to_menu
    e2e_point 1000 150
    watch_screen main_menu
    e2e_menu_to_map
    e2e_point 1000 150
    watch_screen map
    e2e_kill_game
}

level() {
    local kind=$1
    set -- $(level_of "$kind")
    [ $# = 3 ] || e2e_fail "no level of the kind $kind"
    e2e_new_home
    e2e_plant_player "$template" Tester "$2" "$3" 0 chapter="$1"
    e2e_enter_level
    e2e_point 1000 20
    watch_screen "level_$kind"
    e2e_kill_game
}

hidden_object() {
    # The hidden-object level in Apollo's meadow.
    e2e_new_home
    e2e_plant_player "$template" Tester level_extra 1 7
    e2e_enter_level
    watch_screen hidden_object
    e2e_kill_game
}

picture() {
    # The picture game, from the map's countdown.
    e2e_new_home
    e2e_plant_player "$template" Tester level_basic 1 1 'run_minigame="p_crash_1"'
    e2e_start
    e2e_to_menu
    e2e_click_place_for "$(e2e_event screen_on picture_game)" a2_play 120
    e2e_wait_transitions
    e2e_click_for "$(e2e_event picture tip_closed)" 600 60
    e2e_point 1000 20
    watch_screen picture
    e2e_kill_game
}

# Runs one screen in each build in turn.
in_each_build() {
    for b in $builds; do
        if [ "$b" = a ]; then E2E_EXE=$wrapper_a; else E2E_EXE=$wrapper_b; fi
        "$@"
    done
}

for r in $(seq "$rounds"); do
    in_each_build menu_and_map
    for kind in $kinds; do
        in_each_build level "$kind"
    done
    in_each_build hidden_object
    in_each_build picture
done
rm -f "$stats" "$stats.render" "$wrapper_a" "$wrapper_b"
