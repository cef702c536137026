#!/bin/bash
# Player files a person edited, on their roads in the real window:
#  1. a trophy at level 99 with that trophy waiting: main menu -> trophies,
#     where the award show runs and the room is left as usual;
#  2. level_num 9999: main menu -> map -> play, into a level of the chapter.
# Each time the game stays up, the player is kept, the file is saved with
# sound values, game.log names the replaced value, and the game ends with 0.
# usage: edited_player.sh <exe> <game folder> <profile template> <output folder>
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

# The player is still there, with the gold of the template.
expect_player_kept() {
    grep -q '"Tester"' "$E2E_STORAGE/profile_list.lua" || e2e_fail "$1: the player is gone"
    grep -q "^gold = 500;" "$E2E_STORAGE/profile_0.lua" || e2e_fail "$1: the player's gold is gone"
}

# ---- 1. a trophy level of 99, that trophy waiting ----
e2e_plant_player "$template" Tester level_basic 1 1 \
    'trophy_agent_order_num=1;\ntrophy_agent_order = { 0 }' 'trophy={ 99,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1 }'
e2e_start
e2e_to_menu
e2e_wait_open main_menu
e2e_click_place_for "$(e2e_event window_open new_trophy)" a2_treasures 120
e2e_shot 1_trophy_window
e2e_key_for "$(e2e_event screen_off new_trophy)" Escape
e2e_wait_log "$(e2e_event trophy_show_over)" 120  # the stand's show
e2e_shot 2_trophy_room
e2e_running || e2e_fail "the trophy room ended the game"
e2e_key_for "$(e2e_event screen_on main_menu)" Escape
e2e_wait_transitions
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
grep -q "profile_0.lua: trophy\[1\] = 99 is out of range; 2 is used" "$E2E_LOG" ||
    e2e_fail "no Warning for the trophy level"
grep -q "^trophy = { 2,-1," "$E2E_STORAGE/profile_0.lua" || e2e_fail "trophy level not saved in range"
expect_player_kept trophies
e2e_check_run_log trophies

# ---- 2. level_num 9999 ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 9999 1
e2e_enter_level
e2e_shot 3_level
e2e_running || e2e_fail "the level ended the game"
grep -q "profile_0.lua: level_num = 9999 is out of range; 1 is used" "$E2E_LOG" ||
    e2e_fail "no Warning for the level"
e2e_close_twice
grep -q "^level_num = 1;" "$E2E_STORAGE/profile_0.lua" || e2e_fail "level_num not saved in range"
expect_player_kept level
e2e_check_run_log level
echo "ok: screenshots in $E2E_SHOTS"
