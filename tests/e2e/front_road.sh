#!/bin/bash
# Plays the front end's main road in the real window, in a virtual X display
# with a home of its own, driven with xdotool:
#  1. a fresh start: logos, loading bar and prompt; a click leads the new
#     (temporary) player through the intro to the map, which greets them
#     and asks their name; a close request there ends the program, and the
#     unnamed player is not kept;
#  2. a named player at the third level, with the chapter's shortest clock: the main menu, whose
#     exit question follows the pointer and whose "no" brings the menu back;
#     the map, the level-start window and the level; the time runs out into the
#     level-failed window, whose menu button leads to the main menu; back in
#     the level, a close request asks, "no" goes on with the level, and a
#     second request and its answer end the game.
# Screenshots (F2) are kept in <game folder>/e2e_front_road/ for a person
# to look at.
# usage: front_road.sh <exe> <game folder>
. "$(dirname "$0")/lib.sh"
template="$(cd "$(dirname "$0")/.." && pwd)/data/profiles/profile_new.lua"
e2e_init "$1" "$2" "$2/e2e_front_road"

# ---- 1. a fresh start ----
e2e_start
e2e_settle 1  # the first logo fades in
e2e_shot 01_logo
e2e_wait_prompt
e2e_shot 02_prompt
e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y  # the temporary player goes through the intro to the map
e2e_skip_intro
e2e_wait_log "$(e2e_event reel_step reel_welcome 1 win_yes_no)"
e2e_settle 1  # the note comes in
e2e_shot 03_map_greeting
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0

for f in options.lua profile_list.lua config.lua; do
  [ -s "$E2E_STORAGE/$f" ] || e2e_fail "$f not written at exit"
done
grep -q '"f2483298"' "$E2E_STORAGE/profile_list.lua" && e2e_fail "the temporary player was not removed at exit"
[ -e "$E2E_STORAGE/profile_0.lua" ] && e2e_fail "the unnamed temporary player's file was kept"
e2e_check_log "$E2E_FIRST_START_ERRORS"

# ---- 2. a named player at the level with the shortest clock ----
e2e_plant_player "$template" Ilse level_basic 2 2
e2e_start
e2e_wait_prompt
e2e_shot 08_prompt_named
e2e_click_prompt_for "$(e2e_event screen_on main_menu)"  # a named player goes to the main menu
e2e_wait_transitions
e2e_shot 09_main_menu_named
e2e_wait_open main_menu
e2e_click_place_for "$(e2e_event window_open exit)" a2_exit
e2e_point_place a10_yes
e2e_settle 0.6  # the button lights under the pointer
e2e_shot 09a_exit_yes
e2e_point_place a10_no
e2e_settle 0.6  # the button lights under the pointer
e2e_shot 09b_exit_no
e2e_click_place_for "$(e2e_event screen_off exit)" a10_no
e2e_running || e2e_fail "'no' ended the program"
e2e_shot 09c_menu_again
e2e_menu_to_map
e2e_shot 10_map
e2e_wait_open map 120
e2e_click_place_for "$(e2e_event screen_on level_start)" a3_play 120
e2e_wait_transitions
e2e_settle 1  # the scroll opens
e2e_shot 11_level_start
e2e_click_until "$(e2e_event screen_off level_start)" $E2E_LEVEL_START_CLICK_X $E2E_LEVEL_START_CLICK_Y
e2e_wait_level_begun
e2e_wait_board
e2e_shot 12_level

# The first chain starts the clock of two minutes; it runs out, the board
# goes and the level-failed window comes up.
e2e_play_chain 12 2 12 3 12 4
e2e_settle 90  # a picture well into the two minutes: the time is the point
e2e_shot 12a_time_running_out
e2e_wait_log "$(e2e_event level_ended "[^ ]+" failed)" 120
e2e_wait_screen level_failed 60
e2e_settle 2  # the window comes in
e2e_shot 12b_level_failed
# Its menu button, of either variant, once the window takes it.
e2e_act_until "$(e2e_event transition_started)" 60 e2e_click_place "a36_(normal|med)_menu"
e2e_wait_screen main_menu
e2e_wait_transitions
e2e_running || e2e_fail "the level-failed window's menu button ended the game"
e2e_shot 12c_main_menu_after_fail
e2e_menu_to_level
e2e_shot 12d_level_again

e2e_log_mark
kill -TERM "$E2E_GAME"  # a close request during the level
e2e_wait_dialog exit_in_level
e2e_running || e2e_fail "a close request during a level ended the game without asking"
e2e_shot 13_exit_in_level
e2e_click_place_for "$(e2e_event screen_off exit_in_level)" a10_no
e2e_running || e2e_fail "'no' in the level ended the program"
e2e_shot 14_level_again
e2e_close_twice

grep -q '"Ilse"' "$E2E_STORAGE/profile_list.lua" || e2e_fail "the named player was not kept"
grep -qx "is_play = 1;" "$E2E_STORAGE/profile_0.lua" || e2e_fail "the player's visit to the map was not saved"
grep -qx "level_num = 2;" "$E2E_STORAGE/profile_0.lua" || e2e_fail "a lost level moved the player on"
e2e_check_log
echo "ok: screenshots in $E2E_SHOTS"
