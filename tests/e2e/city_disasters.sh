#!/bin/bash
# The city's disasters in the real window under a virtual X display. Two
# players planted at save points of the story: the first finds the storm
# raging over the city behind the map screen until it is lifted and its
# light shines; the second sees asteroids break out and fires start burning.
# usage: city_disasters.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# From the main menu to the map with a player at the save point.
to_map() {
    e2e_new_home
    e2e_plant_player "$template" Ione level_basic 2 2 save_point="\"$1\""
    e2e_start
    e2e_to_menu
    e2e_menu_to_map
    e2e_point 1000 300
}
leave() {
    e2e_running || e2e_fail "the game ended on the map ($1)"
    kill -TERM "$E2E_GAME"
    e2e_expect_exit_status 0
    e2e_check_run_log "$1"
}

# The storm rages from the city's load on and is lifted about twenty-seven
# seconds later, when its light shines (counted from the city's load, which
# comes with the main menu: the line may come before the map is up).
to_map ch_04_level_03
e2e_shot storm_raging
e2e_settle 1.5  # it rages on
e2e_shot storm_raging_later
e2e_poll 120 e2e_log_has "$(e2e_event disaster_lifted 3)" || e2e_fail "the storm was not lifted"
e2e_settle 1.5  # the light comes up
e2e_shot storm_lifted
leave storm

# The asteroids break out at this save point, their strikes setting the
# fires one by one, and rage on.
to_map ch_02_level_02
e2e_shot asteroids_breaking_out
e2e_settle 1.5  # they rage on
e2e_shot asteroids_raging
leave asteroids
echo "ok: screenshots in $E2E_SHOTS"
