#!/bin/bash
# Starts the real game in a virtual X display: a first start reaches the map;
# then, for a player planted at each level of chapter 1, the game is played
# through the main menu, the map and the level-start window into that level.
# Each run takes an F2 screenshot, kept in the output folder as
# level_<name>.png (map_first_start.png for the first start), leaves with
# close requests and an exit status of 0, and its game.log must hold no
# unexpected error.
# The runs come in two parts that the tests start side by side: 1, the
# first start and the first half of the levels; 2, the other half. Without
# a part, both.
# usage: level_start.sh <exe> <game folder> <profile template> <output folder> [1|2]
. "$(dirname "$0")/lib.sh"
template="$3"
out_dir="$4"
part="${5:-}"
e2e_init "$1" "$2" "$out_dir"

run() {
  name="$1" type="$2" num="$3" common="$4"
  e2e_new_home
  e2e_plant_player "$template" Tester "$type" "$num" "$common"
  e2e_enter_level
  e2e_shot "level_$name"
  e2e_close_twice
  e2e_check_run_log "$name"
}

if [ "$part" != 2 ]; then
# A first start: the prompt's click takes the new player through the intro
# to the map.
e2e_start
e2e_wait_prompt
e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y
e2e_skip_intro
e2e_shot map_first_start
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
e2e_check_run_log first_start

run level_1_01_normal level_basic 0 0
run level_1_07_normal level_basic 1 1
run level_1_03_normal level_basic 2 2
run level_puzzle_1 level_basic 3 3
fi

if [ "$part" != 1 ]; then
run level_crash_1_1 level_basic 4 4
run level_1_02_normal level_basic 7 7
run level_bonus_2 level_reserve 0 5
# The extra levels: the map lets them be played while the player's gold
# falls short of the chapter's buildings still to restore.
run level_1_06_normal level_extra 0 6
run level_med_1 level_extra 1 7
run level_1_final level_final 0 8
fi
echo "ok: screenshots in $out_dir"
