#!/bin/bash
# The living city in the real window under a virtual X display: a player
# planted past the tutorial's save points, with the forum and the shipyard
# restored, goes from the main menu to the map; the guide walks the city
# and speaks in his balloon (screenshots a few seconds apart), and a click
# on the ruined Parthenon plays its scene and calls the guide over.
# usage: city_life.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# Forum (index 10) and shipyard (25) restored in variants 2 and 1.
built="false,false,false,false,false,false,false,false,false,false,true,false,false,false,false,false,false,false"
built="$built,false,false,false,false,false,false,false,true,false,false,false,false,false,false,false,false,false,false"
variants="0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
variants=$(echo "$variants" | awk -F, -v OFS=, '{ $26 = 0; print }')
e2e_plant_player "$template" Ilse level_basic 2 2 save_point='"ch_01_level_03"' \
    is_map_build="{ $built }" build_variant="{ $variants }"
e2e_start
e2e_to_menu
e2e_menu_to_map
e2e_point 1000 300  # the mouse off the buildings
for n in 1 2 3 4 5 6 7 8; do
    e2e_settle 1.2  # pictures apart in time: the guide's walk is the point
    e2e_shot "guide_$n"
done
e2e_click_for "$(e2e_event guide event)" 690 180  # the ruined Parthenon
e2e_settle 1  # its scene begins
e2e_shot parthenon_scene
e2e_point 1000 300
for n in 1 2 3; do
    e2e_settle 2.5  # pictures apart in time: the guide coming over
    e2e_shot "parthenon_guide_$n"
done
e2e_running || e2e_fail "the game ended on the map"
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_check_run_log city_life
echo "ok: screenshots in $E2E_SHOTS"
