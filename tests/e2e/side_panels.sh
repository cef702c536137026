#!/bin/bash
# The side panels and the heroes panel in the real window, as a person
# plays them: in the first level the line of red chips is dragged, so that
# red Zeus in the first hero slot charges to rank 1; the mouse rests on him
# and a click calls him (the clock stands still while he fires). Then the
# view button hides the interface and the board, Escape brings them back,
# a second Escape opens the in-game menu, and after it the help button opens
# the help until its OK. Screenshots: the charged slot, the fire, the open
# view, the interface back, the menu, the help and the level after it.
# usage: side_panels.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"


e2e_plant_player "$template" Tester level_basic 0 0
e2e_enter_level
e2e_wait_board
e2e_shot heroes_start
e2e_press_chain 7 3 7 4 7 5 7 6
e2e_log_mark
xdotool mouseup 1
e2e_wait_log "$(e2e_event hero_rank zeus 1)"   # the charge has flown to the hero
e2e_wait_board
# Zeus's slot, the first, at (64, 586): rest on it until his hint shows.
e2e_point 64 586
e2e_settle 2  # the hint comes in
e2e_shot heroes_charged
e2e_log_mark
xdotool mousedown 1 sleep 0.15 mouseup 1
e2e_wait_log "$(e2e_event hero_fires zeus)"
xdotool sleep 0.4
e2e_shot heroes_firing
e2e_wait_board  # the power plays out
# The view button on the plate at the top right, once the interface is still.
e2e_click_until "$(e2e_event level_view open)" 960 42
e2e_settle 2  # the panels and the board go
e2e_shot view_open
e2e_key_for "$(e2e_event level_view closed)" Escape
e2e_settle 2  # the panels and the board come back
e2e_shot view_closed
e2e_key_for "$(e2e_event window_open in_game_menu)" Escape
e2e_shot ingame_menu
# Escape rolls the menu up; the panel's help button holds the level under
# the help window until its OK gives it back.
e2e_key_for "$(e2e_event screen_off in_game_menu)" Escape
e2e_click_for "$(e2e_event screen_on game_help)" 148 722
e2e_wait_dialog game_help
e2e_shot help_open
e2e_click_for "$(e2e_event screen_off game_help)" 511 524   # its OK
e2e_settle 1  # the level brightens
e2e_shot help_closed
e2e_close_twice
e2e_check_run_log side_panels
echo "ok"
