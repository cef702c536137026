#!/bin/bash
# Hero mode in the real window:
#  1. a player who has won hero-mode levels and has coins for a part opens
#     hero mode from the main menu: locks open, the counter runs and the
#     build plaque lights; build -> the smith -> the choice scroll -> the
#     second offer -> OK -> the castle builds the part -> back -> panels;
#     an open plaque starts its castle level;
#  2. a player before the story's end meets the smith's "first" window, and
#     after a click the notice that sends them back to the main menu.
# Screenshots are kept as hero_<name>.png in the output folder.
# usage: hero_mode.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
out_dir="$4"
e2e_init "$1" "$2" "$out_dir"

# The main menu's hero-mode plaque, clicked again while the town's guide
# holds the click, until the change of screen starts.
e2e_open_hero_mode() {
    e2e_point_place a2_heroes
    local at
    at=$(e2e_place_of a2_heroes)
    e2e_click_until "$(e2e_event transition_started)" "${at% *}" "${at#* }"
    e2e_wait_transitions
}

# ---- 1. locks, coins, an upgrade and a castle level ----
e2e_plant_player "$template" Tester level_basic 0 0 extra_num=3 is_extra_first_time=0 \
    is_extra_start_time=0 castle_coins=300 castle_coins_draw=0
e2e_start
e2e_to_menu
e2e_open_hero_mode
# The panels slide in and the castle's coins count up: the build plaque
# lights once they reach the first part's price.
e2e_wait_log "$(e2e_event hero_mode buttons_in)"
e2e_wait_log "$(e2e_event hero_mode build_lit)"
e2e_shot hero_mode
e2e_click_for "$(e2e_event window_open upgrade_choice)" 170 114 120  # build: the smith, then the choice scroll
e2e_shot hero_choice
e2e_click_for "$(e2e_event upgrade_chosen 2)" 740 350   # the second offer
e2e_click_for "$(e2e_event screen_off upgrade_choice)" 640 470   # OK
e2e_wait_log "$(e2e_event castle_part_built)"
e2e_settle 1  # the back button slides in
e2e_shot hero_castle_built
e2e_click_until "$(e2e_event hero_mode buttons_in)" 80 700   # back to the panels, once its button is in
e2e_shot hero_panels_again
e2e_click_for "$(e2e_event screen_on level)" 252 236 120  # the first plaque: its castle level
e2e_wait_level_begun
e2e_shot hero_castle_level
e2e_running || e2e_fail "the game ended on the way into the castle level"
e2e_close_twice
grep -q 'castle_name = { "walls_timber"' "$E2E_STORAGE/profile_0.lua" ||
    e2e_fail "the profile does not hold the chosen castle part"
e2e_check_run_log upgrade

# ---- 2. before the story's end ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 0 0
e2e_start
e2e_to_menu
e2e_click_place_for "$(e2e_event transition_started)" a2_heroes  # once: a second click would skip the smith
e2e_wait_transitions
e2e_wait_dialog extra  # the smith comes in with his window
e2e_shot hero_first_window
e2e_click_for "$(e2e_event window_open confirm)" 512 400   # he goes; the notice comes
e2e_shot hero_forbidden
e2e_click_for "$(e2e_event screen_on main_menu)" 512 440   # its OK: back to the main menu
e2e_wait_transitions
e2e_shot hero_back_to_menu
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_check_run_log first
e2e_cleanup
echo "hero_mode: ok"
