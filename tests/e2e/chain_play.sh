#!/bin/bash
# Plays chains in the real window under a virtual X display, as a person
# would: a player planted at the first level goes through the menu and the
# map into it, where the mouse presses on one of the level's lines of red chips,
# moves through its cell centres and lets go (screenshots of the shaking
# chain and of the refilled board); then a player planted at the puzzle
# level draws its three known chains, the level is won and the player's file
# points to the next level; last, the first level is paused with Escape
# (the in-game menu, its options window and back), won by its three lines
# of red chips, its results counted (a click skips the count) and continued
# to the map, and the player's file holds the next level and save point.
# usage: chain_play.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"


# Presses on the first cell and moves through the others, holding the button.
press() { e2e_press_chain "$@"; }
release() { xdotool mouseup 1; }
# Lets go and waits until the board has taken the chain and is at rest.
release_and_rest() { e2e_log_mark; release; e2e_wait_board; }


e2e_plant_player "$template" Tester level_basic 0 0
e2e_enter_level
e2e_wait_board
press 7 3 7 4 7 5 7 6
xdotool sleep 0.5
e2e_shot chain_selected
release_and_rest
e2e_shot chain_refilled
e2e_close_twice
e2e_check_run_log first_level

# The puzzle: three known chains of red chips win it.
e2e_new_home
e2e_plant_player "$template" Tester level_basic 3 3
e2e_enter_level
e2e_wait_board
e2e_shot puzzle_start
press 9 2 9 3 9 4
release_and_rest
press 14 1 14 2 14 3
release_and_rest
press 6 4 6 5 6 6
release
e2e_poll 60 grep -q 'level_num = 4;' "$E2E_STORAGE/profile_0.lua" \
  || e2e_fail "the player's file does not point to the next level: $(grep level_ "$E2E_STORAGE/profile_0.lua")"
e2e_shot puzzle_won
# Past the level a close request may end the game at once.
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
e2e_check_run_log puzzle

# The first level won through the in-game menu, the results and the map.
e2e_new_home
e2e_plant_player "$template" Tester level_basic 0 0
e2e_enter_level
e2e_wait_board
e2e_key_for "$(e2e_event window_open in_game_menu)" Escape
e2e_shot pause_menu
e2e_click_for "$(e2e_event window_open options)" 512 433  # options
e2e_shot pause_options
e2e_click_for "$(e2e_event screen_off options)" 622 544  # OK
e2e_click_for "$(e2e_event screen_off in_game_menu)" 512 311  # resume
e2e_log_mark
for column in 7 5; do
  press "$column" 3 "$column" 4 "$column" 5 "$column" 6
  release_and_rest
done
e2e_log_mark
press 9 3 9 4 9 5 9 6
release
e2e_wait_log "$(e2e_event level_ended "[^ ]+" won)"
e2e_wait_dialog level_results
e2e_wait_log "$(e2e_event results_count begun)"  # open, it takes the count's skip
e2e_shot results_counting
e2e_click 512 384  # skips the count (or, when it is over, continues)
e2e_poll 60 e2e_log_has "$(e2e_event results_count "(counted|skipped)")" || e2e_fail "the results were not counted"
e2e_shot results_counted
# The window takes its continue half a second of its own time after the
# count, unless the click above was it: clicked until the window goes (a
# click while it closes does nothing).
e2e_click_unless_there "$(e2e_event screen_off level_results)" 512 524
e2e_poll 60 grep -q 'level_num = 1;' "$E2E_STORAGE/profile_0.lua" \
  || e2e_fail "the won level was not recorded: $(grep level_ "$E2E_STORAGE/profile_0.lua")"
e2e_wait_screen map
e2e_wait_transitions
e2e_shot map_after_win
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
grep -q 'save_point = "ch_01_level_02";' "$E2E_STORAGE/profile_0.lua" \
  || e2e_fail "the next save point was not kept: $(grep save_point "$E2E_STORAGE/profile_0.lua")"
e2e_check_run_log first_level_won
echo "ok"
