#!/bin/bash
# The townsfolk in the real window under a virtual X display: from the main
# menu's Play to the map, two screenshots two seconds apart (the men walk
# between them), then the mouse rests on the guard by the tower until his
# name shows, and a click on him opens his balloon.
# usage: city_men.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# The guard stands still at (770, 612) (m_man.lua); his hit shape reaches
# 60 pixels above his feet.
GUARD_X=770 GUARD_Y=585

e2e_plant_player "$template" Ilse level_basic 2 2 save_point='"ch_01_level_03"'
e2e_start
e2e_to_menu
e2e_menu_to_map
e2e_point 1000 150  # the mouse off the men and the buildings
e2e_shot walk_1
e2e_settle 2  # two pictures apart in time: the point of the check below
e2e_shot walk_2
cmp -s "$E2E_SHOTS/walk_1.png" "$E2E_SHOTS/walk_2.png" && e2e_fail "nothing moved on the map in two seconds"

e2e_point $GUARD_X $GUARD_Y
e2e_settle 1.5  # his name comes up
e2e_shot guard_name
e2e_click_for "$(e2e_event man_balloon "[^ ]+" shown)" $GUARD_X $GUARD_Y
e2e_settle 1  # it fades in
e2e_shot guard_balloon
e2e_running || e2e_fail "the game ended on the map"
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_check_run_log city_men
echo "ok: screenshots in $E2E_SHOTS"
