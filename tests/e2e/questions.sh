#!/bin/bash
# The small questions in the real window:
#  1. in a level, Escape opens the in-game menu; its "Main menu" button asks
#     whether to leave the level; no keeps the level, yes returns to the main
#     menu over the city;
#  2. in the options window, switching the colour quality shows its notice;
#  3. a player who has won the story is asked at Play whether to begin a new
#     lap; no gives the menu back, yes starts the lap on the map.
# Screenshots are kept as questions_<name>.png in the output folder.
# usage: questions.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
out_dir="$4"
e2e_init "$1" "$2" "$out_dir"

# ---- 1. abort a level ----
e2e_plant_player "$template" Tester level_basic 0 0
e2e_enter_level
e2e_key_for "$(e2e_event window_open in_game_menu)" Escape
e2e_shot questions_in_game_menu
e2e_click_place_for "$(e2e_event window_open abort_game)" a4_abort_normal_timed  # "Main menu"
e2e_shot questions_abort
e2e_click_place_for "$(e2e_event screen_off abort_game)" a14_no  # the question goes and the menu takes input again
e2e_shot questions_abort_no
e2e_click_place_for "$(e2e_event window_open abort_game)" a4_abort_normal_timed
e2e_click_place_for "$(e2e_event screen_on main_menu)" a14_yes
e2e_wait_transitions
e2e_shot questions_abort_yes_main_menu
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_check_run_log abort

# ---- 2. the colour-quality notice; 3. a new lap ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 0 0 is_game_win=1
e2e_start
e2e_to_menu
e2e_click_place_for "$(e2e_event window_open options)" a2_options
e2e_click_place_for "$(e2e_event window_open)" a5_quality  # the colour-quality box
e2e_shot questions_quality_notice
e2e_click_place_for "$(e2e_event screen_off)" a11_restart_ok
e2e_key_for "$(e2e_event screen_off options)" Escape      # closes the options
e2e_click_place_for "$(e2e_event window_open confirm)" a2_play
e2e_shot questions_new_lap
e2e_click_place_for "$(e2e_event screen_off)" a11_newlap_no
e2e_shot questions_new_lap_no
e2e_click_place_for "$(e2e_event window_open confirm)" a2_play
e2e_click_place_for "$(e2e_event screen_on map)" a11_newlap_yes
e2e_wait_transitions
e2e_shot questions_new_lap_map
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_check_run_log new_lap
grep -q '^play_lap = 1;' "$E2E_STORAGE/profile_0.lua" || e2e_fail "the new lap was not counted"
echo "ok: screenshots in $out_dir"
