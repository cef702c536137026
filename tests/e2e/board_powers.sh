#!/bin/bash
# Bombs, lightning, the destroyer, the move hint and the reshuffle in the
# real window under a virtual X display, played as a person would: a player
# planted at the first chapter's last basic level (the board that holds
# every item) draws the known chain from a red chip through
# the megabomb, the bomb and the lightning bonuses to the destroyer
# (screenshots of the previews while the chain is held, of the bolts and explosions, of the
# destroyer's fires and of the refilled board), then waits idle for the
# move hint; a player planted at the second level, the small one that starts
# without a move, sees the message and the board dealt anew.
# usage: board_powers.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

press() { e2e_press_chain "$@"; }

e2e_plant_player "$template" Tester level_basic 7 7
e2e_enter_level
e2e_wait_board
press 14 2 14 3 13 3 12 3 11 3 10 3 9 3 8 3 7 3
# Pictures along the powers' play, some tenths of a second apart: the times
# are the point (the board's line, below, comes once it has all played).
xdotool sleep 0.5
e2e_shot powers_previews
e2e_log_mark
xdotool mouseup 1
xdotool sleep 0.4
e2e_shot powers_bolts
xdotool sleep 0.8
e2e_shot powers_explosions
xdotool sleep 1.2
e2e_shot powers_destroyer
e2e_wait_board
e2e_shot powers_refilled
# Idle past the hint delay: the hint plays on one region.
e2e_log_mark
e2e_point 1000 20
e2e_wait_log "$(e2e_event move_hint)"
e2e_shot powers_hint
e2e_close_twice
e2e_check_run_log powers

# The level without a move: its first deal, then (after the message) the new
# one; the board first reports itself at rest once the new deal has landed.
e2e_new_home
e2e_plant_player "$template" Tester level_basic 1 1
e2e_start
e2e_to_menu
e2e_menu_to_map
e2e_wait_open map 120
e2e_click_place_for "$(e2e_event screen_on level_start)" a3_play
e2e_click_until "$(e2e_event screen_off level_start)" $E2E_LEVEL_START_CLICK_X $E2E_LEVEL_START_CLICK_Y
e2e_shot no_moves_start
e2e_wait_level_begun
e2e_wait_board
e2e_shot no_moves_reshuffled
e2e_close_twice
e2e_check_run_log no_moves
echo "ok"
