#!/bin/bash
# Tips, the olive tree and a treasure in the real window under a virtual X
# display: a player past the tutorial, on the third level, goes from the main menu to the
# map, finds the treasure by the western bank (its gold rises), clicks the
# olive tree that is not ready yet, then plays: the monolith tip opens after
# its pause while the clock stands, and its button closes it.
# usage: tips_olive.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4/tips_olive"

# One treasure found before, its trophy given: the next one brings no trophy.
e2e_plant_player "$template" Thea level_basic 2 2 save_point='"ch_01_level_03"' stat_mtreasure=1 is_show_tips=1 \
    trophy='{ -1,-1,-1,-1,-1,-1,-1,-1,-1,-1,0,-1 }'
e2e_start
e2e_to_menu
e2e_menu_to_map
e2e_shot map_olive_treasure
e2e_click_for "$(e2e_event guide event treasure)" 160 437   # the treasure pot
e2e_shot treasure_found
e2e_click_for "$(e2e_event guide event olive)" 470 190   # the olive tree, not ready
e2e_wait_log "$(e2e_event guide balloon_shown)"   # the guide has his say
e2e_settle 1  # it fades in
e2e_shot olive_click
e2e_wait_open map 120
e2e_click_place_for "$(e2e_event screen_on level_start)" a3_play 120
e2e_click_until "$(e2e_event screen_off level_start)" $E2E_LEVEL_START_CLICK_X $E2E_LEVEL_START_CLICK_Y
e2e_wait_dialog tips 120
e2e_shot monolith_tip
e2e_click_for "$(e2e_event screen_off tips)" 622 392   # the tip's button
e2e_shot tip_closed
e2e_running || e2e_fail "the game ended"
e2e_close_twice   # a level asks before it closes
e2e_check_run_log tips_olive
echo "ok: screenshots in $E2E_SHOTS"
