#!/bin/bash
# CPU and draw calls a frame, and resident memory, of the real game on four
# screens: the main menu, the map with its people, a board level in play and
# a hidden-object scene. The game runs as the end-to-end runs start it (a
# virtual X display, Mesa's software renderer, a planted player) with
# bench/window/frame_probe.c preloaded, which writes a line a second; each
# screen is watched for SECONDS_EACH seconds once it has settled, and the
# median of its lines is printed. Not part of the test suite.
#
# usage: bench/screens.sh <build dir> [rounds]
# Environment: SECONDS_EACH (6).
set -u
# The start-up screen takes longer on a loaded machine.
export E2E_TIME_SCALE=${E2E_TIME_SCALE:-1.6}
build=$(cd "${1:?usage: $0 <build dir> [rounds]}" && pwd)
rounds=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/lib.sh"
template="$here/../tests/data/profiles/profile_new.lua"
probe="$build/bench/libframe_probe.so"
[ -f "$probe" ] || e2e_fail "no $probe (build the frame_probe target)"
stats=$(mktemp)
wrapper=$(mktemp)
printf '#!/bin/sh\nFRAME_PROBE_OUT=%s LD_PRELOAD=%s exec %s\n' "$stats" "$probe" "$build/aurenfield3-game/aurenfield3" >"$wrapper"
chmod +x "$wrapper"
e2e_init "$wrapper" "$build/aurenfield3-game"

# The median of one figure (key=value) over the lines written while watching.
median() {
    grep -o "$1=[0-9.]*" "$stats" | cut -d= -f2 | sort -n |
        awk '{ v[NR] = $1 } END { if (NR) print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

watch_screen() {
    local name=$1
    e2e_settle 2
    : >"$stats"
    sleep "${SECONDS_EACH:-6}"
    e2e_running || e2e_fail "the game ended on $name"
    printf 'round=%s load=%s screen=%s fps=%s draw_calls_per_frame=%s cpu_ms_per_frame=%s rss_mb=%s\n' "$r" \
        "$(cut -d' ' -f1 /proc/loadavg)" "$name" "$(median frames)" "$(median draw_calls_per_frame)" \
        "$(median cpu_ms_per_frame)" "$(median rss_mb)"
}

for r in $(seq "$rounds"); do
    # A named player at the third level of the first chapter: the menu, the
    # map with its townsfolk, then the board level.
    e2e_new_home
    e2e_plant_player "$template" Ilse level_basic 2 2 save_point='"ch_01_level_03"'
    e2e_start
    e2e_wait_prompt
    e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y
    e2e_settle 3
    e2e_point 1000 150
    watch_screen main_menu
    e2e_click $E2E_MENU_PLAY_X $E2E_MENU_PLAY_Y
    e2e_settle 2
    e2e_point 1000 150
    watch_screen map
    e2e_click $E2E_MAP_PLAY_X $E2E_MAP_PLAY_Y
    e2e_settle 4
    e2e_click $E2E_LEVEL_START_CLICK_X $E2E_LEVEL_START_CLICK_Y
    e2e_settle 2
    watch_screen level
    e2e_kill_game

    # The hidden-object level in Apollo's meadow.
    e2e_new_home
    e2e_plant_player "$template" Tester level_extra 1 7
    e2e_enter_level
    watch_screen hidden_object
    e2e_kill_game
done
rm -f "$stats" "$wrapper"
