#!/bin/bash
# The collapse input of bonus levels in the real window under a virtual X
# display: in a copy of the game folder whose start-up script turns the
# collapse switch on, a player planted at the bonus level points at its
# known group of four chips (the group shakes), moves off it (the shaking
# stops), points again and clicks (the group is taken and the board refills),
# then idles for the chip flashes.
# usage: board_collapse.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# The run folder links to the game's files: its start-up script becomes a
# copy with the switch on.
rm tern_game.lua
sed 's/^debug.is_bonus_level_collapse = .*/debug.is_bonus_level_collapse = true/' \
    "$E2E_GAME_DIR/tern_game.lua" >tern_game.lua
grep -q '^debug.is_bonus_level_collapse = true' tern_game.lua || e2e_fail "the collapse switch was not set"

cell_x() { echo $((107 + 54 * $1)); }
cell_y() { echo $((58 + 62 * $2 + ($1 % 2) * 31)); }
point_cell() { e2e_point "$(cell_x "$1")" "$(cell_y "$1" "$2")"; }

e2e_plant_player "$template" Tester level_reserve 0 5
e2e_enter_level
e2e_wait_board
# Each pointing waits for what the group shows; the click only once it shakes.
shakes=$(e2e_event collapse_group shakes)
e2e_log_mark
point_cell 7 7
e2e_wait_log "$shakes"
e2e_shot collapse_group_shakes
e2e_log_mark
e2e_point 1000 20
e2e_wait_log "$(e2e_event collapse_group rests)"
e2e_shot collapse_shaking_stopped
e2e_log_mark
point_cell 7 8
e2e_wait_log "$shakes"
e2e_log_mark
xdotool mousedown 1 sleep 0.15 mouseup 1
e2e_wait_log "$(e2e_event collapse_group taken)"
e2e_shot collapse_group_taken
e2e_point 1000 20
e2e_wait_board
e2e_shot collapse_refilled_idle
e2e_close_twice
e2e_check_run_log collapse
echo "ok"
