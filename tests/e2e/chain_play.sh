#!/bin/bash
# Plays chains in the real window under a virtual X display, as a person
# would: a player planted at the first level goes through the menu and the
# map into it, where the mouse presses on the level's line of red chips,
# moves through its cell centres and lets go (screenshots of the shaking
# chain and of the refilled board); then a player planted at the puzzle
# level draws its three known chains, the level is won and the player's file
# points to the next level.
# usage: chain_play.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# The centre of board cell (column, row) in picture coordinates.
cell_x() { echo $((107 + 54 * $1)); }
cell_y() { echo $((58 + 62 * $2 + ($1 % 2) * 31)); }

# Presses on the first cell and moves through the others, holding the button.
press() {
  e2e_point "$(cell_x "$1")" "$(cell_y "$1" "$2")"
  xdotool sleep 0.3 mousedown 1 sleep 0.3
  shift 2
  while [ $# -ge 2 ]; do
    e2e_point "$(cell_x "$1")" "$(cell_y "$1" "$2")"
    xdotool sleep 0.3
    shift 2
  done
}
release() { xdotool mouseup 1; }


e2e_plant_player "$template" Tester level_basic 0 0
e2e_enter_level
e2e_settle 6
press 7 3 7 4 7 5 7 6
xdotool sleep 0.5
e2e_shot chain_selected
release
e2e_settle 3
e2e_shot chain_refilled
e2e_close_twice
e2e_check_run_log first_level

# The puzzle: three known chains of red chips win it.
e2e_new_home
e2e_plant_player "$template" Tester level_basic 3 3
e2e_enter_level
e2e_settle 6
e2e_shot puzzle_start
press 7 2 7 3 7 4
release
e2e_settle 2
press 0 1 0 2 0 3
release
e2e_settle 2
press 1 0 1 1 1 2 1 3
release
e2e_poll 60 grep -q 'level_num = 4;' "$E2E_STORAGE/profile_0.lua" \
  || e2e_fail "the player's file does not point to the next level: $(grep level_ "$E2E_STORAGE/profile_0.lua")"
e2e_shot puzzle_won
# Past the level a close request may end the game at once.
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
e2e_check_run_log puzzle
echo "ok"
