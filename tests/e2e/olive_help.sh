#!/bin/bash
# The hidden credits, the olive scene and the game help in the real window:
# three clicks on the hidden places of the main menu's title open the
# credits, Escape closes them; a player whose olive tree is ready clicks the
# tree behind the main menu for the olive scene and comes back with Escape,
# then plays the first level, opens the help from the menu plate over it and
# closes it with Escape. Each window
# is checked by a colour where it stands.
# usage: olive_help.sh <exe> <game folder> <profile template> <output folder>
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"
probe() { python3 "$here/png_pixel.py" "$E2E_SHOTS/$1.png" "$2" "$3"; }
# True when the mean colour at (x, y) of the shot is within 40 of "r g b".
near() {
    local got
    got=$(probe "$1" "$2" "$3")
    awk -v a="$got" -v b="$4" 'BEGIN { split(a, x); split(b, y)
        for (i = 1; i <= 3; i++) if (x[i] - y[i] > 40 || y[i] - x[i] > 40) exit 1 }'
}
expect_near() { near "$@" || e2e_fail "$1: at ($2, $3) $(probe "$1" "$2" "$3"), not near $4"; }
expect_not_near() { near "$@" && e2e_fail "$1: at ($2, $3) still $(probe "$1" "$2" "$3")"; return 0; }
# Fades and clouds take their time, longer on a loaded machine: a picture is
# taken again until the colour comes (or goes), then checked.
shot_near() { e2e_shot "$1"; near "$@"; }
shot_not_near() { e2e_shot "$1"; ! near "$@"; }
look_near() { e2e_poll 30 shot_near "$@"; expect_near "$@"; }
look_not_near() { e2e_poll 30 shot_not_near "$@"; expect_not_near "$@"; }

# A click held long enough to be seen on a slow, loaded machine.
slow_click() {
    e2e_point "$1" "$2"
    sleep 0.3
    xdotool mousedown 1 sleep 0.6 mouseup 1
}

e2e_plant_player "$template" Tester level_basic 0 0 is_city_tree=1
e2e_start
e2e_to_menu
# The middles of the three hidden places, left to right.
e2e_log_mark
slow_click 275 96
e2e_wait_log "$(e2e_event hidden_place 1)"
slow_click 515 96
e2e_wait_log "$(e2e_event hidden_place 2)"
slow_click 755 96
e2e_wait_screen hidden_credits
e2e_wait_dialog hidden_credits  # they open
look_near credits_open 700 450 "233 210 161"   # the credits' parchment
e2e_key_for "$(e2e_event screen_off hidden_credits)" Escape
look_not_near credits_closed 700 450 "233 210 161"
# The olive tree behind the main menu: a click may come before the city
# takes it again after the credits, and is sent again.
e2e_act_until "$(e2e_event transition_started)" 60 slow_click 470 215
e2e_wait_screen olive
e2e_wait_transitions
look_near olive_scene 300 345 "117 172 221"   # the sky under the clouds
e2e_key_for "$(e2e_event screen_off olive)" Escape
e2e_wait_transitions
look_not_near olive_left 300 345 "117 172 221"

e2e_menu_to_level
e2e_log_mark
slow_click 148 722   # the help button on the menu plate
e2e_wait_screen game_help
e2e_wait_dialog game_help  # it opens
look_near help_open 100 60 "33 42 51"   # the level darkened under the help
e2e_key_for "$(e2e_event screen_off game_help)" Escape
look_not_near help_closed 100 60 "33 42 51"
e2e_running || e2e_fail "the game ended"
e2e_close_twice
e2e_check_run_log olive_help
echo "ok: screenshots in $E2E_SHOTS"
