#!/bin/bash
# Plays the scenes of the front end in the real window under a virtual X
# display, as a person would:
#  1. a player planted at the first level of chapter 2 goes into it: the bay
#     with its boats, gulls and fish is behind the board;
#  2. a player at the start: the main menu's heroes button opens the gallery,
#     next and prev turn its pages and back returns; the options' credits
#     button runs the credits over them and Escape rolls them up; on the map
#     the help opens and a click closes it, and the view button shows the
#     town alone with its panel, which Escape ends.
# Screenshots (F2) are kept in the output folder for a person to look at.
# usage: scenes_road.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# ---- 1. a scene behind a level ----
e2e_plant_player "$template" Tester level_basic 0 0 chapter=1
e2e_enter_level
e2e_wait_board
e2e_shot scenes_level_serene
e2e_close_twice
e2e_check_run_log serene_level

# ---- 2. gallery, credits, map help and view ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 0 0
e2e_start
e2e_to_menu
e2e_click_for "$(e2e_event screen_on hero_gallery)" 190 510  # the heroes gallery
e2e_wait_transitions
e2e_shot scenes_gallery_first
# Next and prev, each once the page has turned and takes them again.
e2e_click_for "$(e2e_event gallery_turned 0)" 850 458  # next: from the last hero round to the first
e2e_shot scenes_gallery_next
e2e_click_for "$(e2e_event gallery_turned 7)" 446 458  # prev
e2e_shot scenes_gallery_prev
e2e_click_for "$(e2e_event screen_on main_menu)" 60 700   # back
e2e_wait_transitions
e2e_shot scenes_menu_again
e2e_click_for "$(e2e_event window_open options)" 190 580  # options
e2e_click_for "$(e2e_event screen_on credits)" 402 544  # credits
e2e_wait_dialog credits  # open: they roll, and Escape rolls them up
e2e_shot scenes_credits
e2e_key_for "$(e2e_event screen_off credits)" Escape
e2e_shot scenes_options_again
e2e_click_for "$(e2e_event screen_off options)" 622 544  # options ok
e2e_menu_to_map
e2e_click_for "$(e2e_event screen_on map_help)" 132 56   # the map help
e2e_settle 1.5  # it opens
e2e_shot scenes_map_help
e2e_click_until "$(e2e_event screen_off map_help)" 512 700  # once it has opened
e2e_shot scenes_map_after_help
e2e_click_for "$(e2e_event screen_on view)" 968 56   # the view
e2e_point 600 300
e2e_settle 1  # the panel slides in
e2e_shot scenes_view_panel
e2e_key_for "$(e2e_event screen_off view)" Escape
e2e_shot scenes_map_back
e2e_running || e2e_fail "the game ended on the way"
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_wait_exit 30
e2e_check_run_log front_scenes
echo "ok"
