#!/bin/bash
# Plays both comics in the real window under a virtual X display, as a
# person would:
#  1. a first start: the prompt's click opens the intro comic; once the skip
#     hint shows a click turns to the next picture, Escape (the close
#     button's key) jumps to the title page, and the comic ends on the map;
#  2. a player at the story's end: Play on the main menu opens the final
#     comic; its close button jumps to the last page, and the comic returns
#     to the main menu.
# Screenshots (F2) are kept in the output folder for a person to look at.
# usage: comics_road.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# ---- 1. the intro comic of a new player ----
e2e_start
e2e_wait_prompt
e2e_click_prompt_for "$(e2e_event screen_on comics)"
e2e_wait_transitions
e2e_wait_log "$(e2e_event comic_button intro skip_hint shown)"
e2e_shot comics_intro_first
e2e_click 512 400  # the hint is up: the storm comes at once
e2e_wait_log "$(e2e_event comic_button intro close_button shown)"
e2e_settle 1  # the storm rages
e2e_shot comics_intro_storm
# Escape, the close button's key, jumps to the title page; on a loaded
# machine the comic may have got there by itself, its button gone.
intro_on="$(e2e_event comic_closed intro)|$(e2e_event comic_button intro close_button hidden)|$(e2e_event screen_off comics)"
e2e_log_has "$intro_on" || e2e_key Escape
e2e_poll 60 e2e_log_has "$intro_on" || e2e_fail "the intro did not go on to its title page"
e2e_settle 2  # the title page comes in
e2e_shot comics_intro_title
e2e_wait_screen map
e2e_wait_transitions
e2e_shot comics_intro_map
e2e_running || e2e_fail "the game ended in the intro"
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
e2e_check_run_log comics_intro

# ---- 2. the final comic from the main menu ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 0 0 is_game_ending=1
e2e_start
e2e_to_menu
e2e_click_place_for "$(e2e_event screen_on comics)" a2_play 120
e2e_wait_transitions
e2e_wait_log "$(e2e_event comic_button "[a-z_]+" close_button shown)"
e2e_settle 1  # the button slides in
e2e_shot comics_final_feast
# The close button, once in its place (unless the comic has ended by itself).
e2e_click_unless_there "$(e2e_event comic_closed)|$(e2e_event comic_button "[a-z_]+" close_button hidden)|$(e2e_event screen_off comics)" 900 52
e2e_settle 2  # the title page comes in
e2e_shot comics_final_title
e2e_wait_screen main_menu
e2e_wait_transitions
e2e_shot comics_final_menu
e2e_running || e2e_fail "the game ended in the final comic"
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
grep -q 'is_game_win = 1' "$E2E_STORAGE/profile_0.lua" || e2e_fail "the final comic did not mark the game won"
e2e_check_run_log comics_final
echo "ok"
