#!/bin/bash
# Plays the city's part of the main road in the real window, in a virtual X
# display with a home of its own, driven with xdotool:
#  1. a named player's first start: loading bar, main menu over the city,
#     the options window and back, the map with the city and its ruins; the
#     program ends and keeps the player's save point;
#  2. the same player with three buildings restored (planted in the saved
#     profile): the city behind the main menu shows them in their variants.
# Screenshots (F2) are kept in <game folder>/e2e_city_road/ for a person to
# look at.
. "$(dirname "$0")/lib.sh"
# Before e2e_init, which moves into the run's own folder.
template="$(cd "$(dirname "$0")/.." && pwd)/data/profiles/profile_new.lua"
e2e_init "$1" "$2" "$2/e2e_city_road"

stop_game() {
  kill -TERM "$E2E_GAME"
  e2e_expect_exit_status 0
}

# Ilse has been greeted on the map, but not yet won a level.
sed 's/^save_point = .*/save_point = "ch_01_level_01_3";/' "$template" >"$E2E_STORAGE/profile_2.lua"
cat >"$E2E_STORAGE/profile_list.lua" <<'LIST'
next_uin = 3;
active_num = 0;
is_live = { 1,0,0,0,0,0 };
name = { "Ilse","","","","","" };
slot = { 2,1,3,4,5,6 };
LIST

# ---- 1. first start ----
e2e_start
e2e_wait_log "$(e2e_event transition_finished logos_end)" 120
e2e_settle 1  # the bar fills
e2e_shot 01_loading
e2e_to_menu  # the prompt: a named player goes to the main menu
e2e_shot 02_main_menu_over_city
e2e_click_for "$(e2e_event window_open options)" 190 580  # options
e2e_shot 03_options
e2e_key_for "$(e2e_event screen_off options)" Escape
e2e_shot 04_main_menu_again
e2e_menu_to_map  # play: the map over the city
e2e_shot 05_map
e2e_point 250 290  # rests on a ruin: its name comes up
sleep 0.3  # two moves a few frames apart: the pointer rests there
e2e_point 252 292
e2e_settle 1.5  # the name comes up
e2e_shot 06_map_hover
stop_game
grep -q 'save_point = "ch_01_level_01_3";' "$E2E_STORAGE/profile_2.lua" || e2e_fail "the save point was not kept"
grep -q "node \[m_b_" "$E2E_LOG" && e2e_fail "a building's node is missing"

# ---- 2. three buildings restored ----
sed -i "s/^is_map_build = { false,false,false,false,false,false,false,false,/is_map_build = { false,false,false,true,false,true,false,true,/" "$E2E_STORAGE/profile_2.lua"
sed -i 's/^build_variant = { 0,0,0,0,0,0,0,0,/build_variant = { 0,0,0,0,0,1,0,2,/' "$E2E_STORAGE/profile_2.lua"
grep -q "^is_map_build = { false,false,false,true" "$E2E_STORAGE/profile_2.lua" || e2e_fail "could not plant the restored buildings"
e2e_start
e2e_to_menu
e2e_shot 07_main_menu_restored
stop_game
e2e_check_log
echo "ok: screenshots in $E2E_SHOTS"
