#!/bin/bash
# What a player has is kept, in the real window:
#  1. a name typed fast (12 ms a key, Backspaces as fast) arrives whole, and
#     the named player is in the player list on disk at once;
#  2. a close request the moment a level is won asks nothing, the game ends
#     with 0 and the win is on disk;
#  3. a player list that is gone: the player's file brings them back, the
#     player is told, and the Players window lists them;
#  4. a value of the wrong type in the player's file: the backup's value,
#     and the player is told.
# usage: saved_progress.sh <exe> <game folder> <profile template> <output folder>
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

list_line() { grep "^$1 = " "$E2E_STORAGE/profile_list.lua"; }
# The notice about saved games is up, and says this (its key in the log).
expect_told() {
    e2e_wait_dialog storage_notice 120
    e2e_log_has "$(e2e_event notice_shown "$1")" || e2e_fail "the player was not told $1"
}

# ---- 1. fast typing ----
e2e_start
e2e_wait_prompt
e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y
e2e_skip_intro
e2e_wait_log "$(e2e_event reel_step reel_welcome 1 win_yes_no)" 120
e2e_wait_dialog reel
e2e_click_place_for "$(e2e_event reel_step reel_welcome 11 new_player)" a30_yes
e2e_wait_dialog player_name
xdotool type --delay 12 Theodora
e2e_wait_log "$(e2e_event name_text Theodora)" 30
xdotool key --delay 12 BackSpace BackSpace BackSpace BackSpace
e2e_wait_log "$(e2e_event name_text Theo)" 30
e2e_settle 1  # the caret's blink
e2e_shot 1_name_typed_fast
e2e_key_for "$(e2e_event window_open difficulty)" Return
[ "$(list_line name)" = 'name = { "Theo","","","","","" };' ] ||
    e2e_fail "the name is not on disk at once: $(list_line name)"
e2e_click_place_for "$(e2e_event reel_step reel_welcome 12)" a20_timed
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_check_run_log fast_typing

# ---- 2. a close request the moment a level is won ----
e2e_new_home
rm tern_game.lua
{ cat "$E2E_GAME_DIR/tern_game.lua"; echo "debug.is_cheats = true"; } >tern_game.lua  # the testers' win chord
e2e_plant_player "$template" Tester level_basic 1 1
e2e_enter_level
e2e_log_mark
xdotool keydown shift keydown a sleep 0.2 key Right sleep 0.2 keyup a keyup shift
e2e_poll 60 e2e_log_new_has "$(e2e_event level_ended "[^ ]+" won)" || e2e_fail "the chord did not win the level"
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_log_has "$(e2e_event screen_on exit_in_level)" && e2e_fail "leaving a won level asked whether to leave an unfinished one"
grep -q "^level_common = 2;" "$E2E_STORAGE/profile_0.lua" ||
    e2e_fail "the win is not on disk: $(grep ^level_ "$E2E_STORAGE/profile_0.lua")"
rm tern_game.lua
ln -s "$E2E_GAME_DIR/tern_game.lua" tern_game.lua
e2e_check_run_log quit_after_win

# ---- 3. the player list is gone ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 3 3 gold=8000
rm "$E2E_STORAGE/profile_list.lua"
e2e_start
e2e_to_menu
expect_told list_rebuilt
e2e_shot 3_list_rebuilt
e2e_click_place_for "$(e2e_event screen_off storage_notice)" a21_ok
e2e_wait_open main_menu
e2e_click_place_for "$(e2e_event screen_on players)" a2_change
e2e_wait_dialog players
e2e_shot 3_players_back
e2e_key_for "$(e2e_event screen_off players)" Escape
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
[ "$(list_line is_live)" = "is_live = { 1,0,0,0,0,0 };" ] || e2e_fail "the player is not back: $(list_line is_live)"
grep -q "^gold = 8000;" "$E2E_STORAGE/profile_0.lua" || e2e_fail "the player's gold is gone"
e2e_check_run_log lost_list

# ---- 4. a value of the wrong type ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 3 3 gold=8000
cp "$E2E_STORAGE/profile_0.lua" "$E2E_STORAGE/profile_0.lua.bak"
sed -i 's/^gold = .*/gold = { 500 };/' "$E2E_STORAGE/profile_0.lua"
e2e_start
e2e_to_menu
expect_told from_backup
e2e_shot 4_from_backup
e2e_click_place_for "$(e2e_event screen_off storage_notice)" a21_ok
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
grep -q "^gold = 8000;" "$E2E_STORAGE/profile_0.lua" || e2e_fail "the gold was not taken from the backup"
grep -q "^level_common = 3;" "$E2E_STORAGE/profile_0.lua" || e2e_fail "the player's place is gone"
e2e_check_run_log wrong_value
echo "ok: screenshots in $E2E_SHOTS"
