#!/bin/bash
# The city's disasters in the real window under a virtual X display. Two
# players planted at save points of the story: the first finds the storm
# raging over the city behind the map screen, until it is lifted and its
# light shines; the second finds asteroids falling and fires burning,
# lifted the same way.
# usage: city_disasters.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# A save point whose disaster rages from the city's load and is lifted eight
# seconds later: the map shows it raging, then its light.
see_disaster() {
    local name="$1" save_point="$2"
    e2e_new_home
    e2e_plant_player "$template" Ione level_basic 2 2 save_point="\"$save_point\""
    e2e_start
    e2e_wait_prompt
    e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y
    e2e_settle 2
    e2e_click $E2E_MENU_PLAY_X $E2E_MENU_PLAY_Y
    e2e_settle 2
    e2e_point 1000 300
    e2e_shot "${name}_raging"
    e2e_settle 1.5
    e2e_shot "${name}_raging_later"
    e2e_settle 4.5
    e2e_shot "${name}_light"
    e2e_running || e2e_fail "the game ended on the map ($name)"
    kill -TERM "$E2E_GAME"
    e2e_expect_exit_status 0
    e2e_check_run_log "$name"
}

see_disaster storm ch_04_level_03
see_disaster asteroids ch_02_level_03
echo "ok: screenshots in $E2E_SHOTS"
