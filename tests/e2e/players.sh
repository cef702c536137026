#!/bin/bash
# The players window in the real window: from the main menu it lists two
# planted players; the second is renamed, then deleted; deleting the player
# who plays only explains; add asks whether a new player begins, and yes
# starts the new player's story with the temporary player in the list.
# Screenshots are kept as players_<name>.png in the output folder.
# usage: players.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
out_dir="$4"
e2e_init "$1" "$2" "$out_dir"

e2e_plant_player "$template" Tester level_basic 0 0
sed -e 's/^uin = .*/uin = 7;/' "$E2E_STORAGE/profile_0.lua" >"$E2E_STORAGE/profile_1.lua"
printf 'next_uin = 8;\nactive_num = 0;\nis_live = { 1,1,0,0,0,0 };\nname = { "Tester","Bob","","","","" };\nslot = { 0,1,2,3,4,5 };\n' \
    >"$E2E_STORAGE/profile_list.lua"

e2e_start
e2e_to_menu
e2e_wait_open main_menu
e2e_click_place_for "$(e2e_event screen_on players)" a2_change  # the change-player button beside the player's name
e2e_wait_dialog players
e2e_shot players_window

# Rename the second player.
e2e_click_place_for "$(e2e_event player_picked 1)" a9_slot_2
e2e_click_place_for "$(e2e_event window_open player_name)" a9_rename
e2e_type by
e2e_shot players_rename
e2e_key_for "$(e2e_event screen_off player_name)" Return

# The player who plays cannot be deleted; the other one can.
e2e_click_place_for "$(e2e_event player_picked 0)" a9_slot_1
e2e_click_place_for "$(e2e_event window_open)" a9_delete
e2e_shot players_delete_playing
e2e_click_place_for "$(e2e_event screen_off)" a11_player_active_delete_ok
e2e_click_place_for "$(e2e_event player_picked 1)" a9_slot_2
e2e_click_place_for "$(e2e_event window_open)" a9_delete
e2e_shot players_delete_question
e2e_click_place_for "$(e2e_event screen_off)" a17_yes
e2e_shot players_after_delete

# Add: the question, then yes.
e2e_click_place_for "$(e2e_event window_open)" a9_add
e2e_shot players_new_question
e2e_log_mark
e2e_click_place a48_yes
e2e_poll 20 grep -q 'f2483298' "$E2E_STORAGE/profile_list.lua" ||
    e2e_fail "the new player's slot was not saved"
e2e_wait_screen comics  # the new player's story
e2e_wait_transitions
e2e_shot players_new_story
grep -q '"Tester","f2483298"' "$E2E_STORAGE/profile_list.lua" ||
    e2e_fail "the list is not Tester and the new player: $(cat "$E2E_STORAGE/profile_list.lua")"
[ -s "$E2E_STORAGE/profile_1.lua" ] || e2e_fail "no file for the new player"
grep -q '^uin = 8;' "$E2E_STORAGE/profile_1.lua" || e2e_fail "the new player did not take the next uin"
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_check_run_log players
echo "ok: screenshots in $out_dir"
