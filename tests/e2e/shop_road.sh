#!/bin/bash
# The building shop, the welcome reel and the trophy room, played as a person
# would, with F2 screenshots kept in the output folder:
#  1. a player in chapter 1 with 160 gold: the four buy slots, a slot's
#     panel, a click on a slot too dear, the shop of the first house with a
#     variant previewed, the purchase, the building's appearance and the
#     gold counter running down;
#  2. a player who has just begun a new game: the welcome reel's yes/no
#     and ok windows, the gold note, the slots note that waits for a click,
#     the note that lets only the first slot through, and the purchase that
#     ends the reel;
#  3. a player with two trophies waiting: main menu -> trophies, two
#     new-trophy windows in queue order, each followed by its stand's show,
#     and back to the main menu.
# usage: shop_road.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

to_map() {
    e2e_start
    e2e_to_menu
    e2e_menu_to_map
}
# A step of the reel: the line of its action number (and type).
reel_action() { e2e_event reel_step reel_welcome "$@"; }

leave() {
    kill -TERM "$E2E_GAME"
    e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
    e2e_expect_exit_status 0
}

# ---- 1. the shop ----
e2e_plant_player "$template" Tester level_basic 1 1 gold=160 gold_draw=160 'save_point="ch_01_level_02"'
to_map
e2e_shot 01_map_slots
e2e_log_mark
e2e_point_place slot_1
e2e_wait_log "$(e2e_event shop_slot 0 pointed)"
e2e_shot 02_slot_panel
e2e_click_place_for "$(e2e_event shop_slot 2 too_dear)" slot_3
e2e_shot 03_slot_too_dear
e2e_click_place_for "$(e2e_event shop_open)" slot_1
e2e_point_place shop_variant_2
e2e_settle 1.5  # the variant shows on the house
e2e_shot 04_variant_preview
e2e_log_mark
e2e_click_place shop_variant_1
e2e_settle 2  # the house appears (its line, below, comes once it stands)
e2e_shot 05_appearing
e2e_wait_log "$(e2e_event building_restored build_house1)"
e2e_settle 2  # the gold counter runs down
e2e_shot 06_restored
leave
grep -q "^gold = 35;" "$E2E_STORAGE/profile_0.lua" || e2e_fail "the first house was not paid: $(grep '^gold' "$E2E_STORAGE/profile_0.lua")"
grep -q "^is_map_build = { false,false,false,false,false,false,false,true," "$E2E_STORAGE/profile_0.lua" ||
    e2e_fail "the first house was not restored"
e2e_check_run_log shop

# ---- 2. the welcome reel ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 0 0 'save_point="ch_01_level_01_2"'
to_map
e2e_wait_log "$(reel_action 1 win_yes_no)"
e2e_wait_dialog reel
e2e_settle 1  # the note comes in
e2e_shot 07_reel_welcome
e2e_click_place_for "$(reel_action 2 win_ok)" a30_no
e2e_wait_dialog reel  # the answer's note, opened since the click
e2e_settle 1  # the answer comes in
e2e_shot 08_reel_answer_no
e2e_click_place_for "$(reel_action 3)" a30_ok
e2e_wait_dialog difficulty             # the new player's name is kept; the play style is asked
e2e_shot 09_reel_play_style
e2e_click_place_for "$(reel_action 12)" a20_timed
e2e_settle 1  # the note comes in
e2e_shot 09_reel_gold
e2e_wait_log "$(reel_action 13)"
e2e_settle 1  # the note comes in
e2e_shot 10_reel_slots
# Any click ends this wait; the menu itself takes none.
e2e_click_until "$(reel_action 15)" 56 56  # the map's menu button
e2e_settle 1  # the note comes in
e2e_shot 11_reel_buy
e2e_running || e2e_fail "the reel let the menu through"
e2e_log_new_has "$(e2e_event screen_on main_menu)" && e2e_fail "the reel let the menu through"
e2e_click_place_for "$(e2e_event shop_open)" slot_1
e2e_shot 12_reel_shop
e2e_click_place_for "$(e2e_event building_restored build_house1)" shop_variant_1
e2e_settle 2  # the gold counter runs down
e2e_shot 13_reel_done
leave
grep -q "^is_map_build = { false,false,false,false,false,false,false,true," "$E2E_STORAGE/profile_0.lua" ||
    e2e_fail "the reel's purchase did not restore the first house"
e2e_check_run_log reel

# ---- 3. the trophy room ----
e2e_new_home
e2e_plant_player "$template" Tester level_basic 1 1 \
    'trophy_agent_order_num=2;\ntrophy_agent_order = { 11,0 }' 'trophy={ -1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,0 }'
e2e_start
e2e_to_menu
e2e_wait_open main_menu
e2e_click_place_for "$(e2e_event window_open new_trophy)" a2_treasures 120
e2e_shot 14_trophy_window_1
e2e_key_for "$(e2e_event screen_off new_trophy)" Escape
e2e_settle 3  # the stand's show
e2e_shot 15_trophy_show_1
e2e_wait_dialog new_trophy
e2e_shot 16_trophy_window_2
e2e_click_place_for "$(e2e_event screen_off new_trophy)" a37_ok
e2e_wait_log "$(e2e_event trophy_show_over)" 120  # the stand's show
e2e_shot 17_trophy_room
e2e_point 430 540
e2e_settle 1.5  # the stand's name comes up
e2e_shot 18_trophy_hover
e2e_key_for "$(e2e_event screen_on main_menu)" Escape
e2e_wait_transitions
e2e_shot 19_back_to_menu
e2e_wait_open main_menu
e2e_click_place_for "$(e2e_event window_open exit)" a2_exit
e2e_click_place a10_yes
e2e_expect_exit_status 0
grep -q "^trophy = { 0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,1 };" "$E2E_STORAGE/profile_0.lua" ||
    e2e_fail "the trophies were not awarded: $(grep '^trophy =' "$E2E_STORAGE/profile_0.lua")"
e2e_check_run_log trophies
echo "ok: screenshots in $E2E_SHOTS"
