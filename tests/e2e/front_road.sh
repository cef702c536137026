#!/bin/bash
# Plays the front end's main road in the real window, in a virtual X display
# with a home of its own, driven with xdotool:
#  1. a fresh start: logos, loading bar and prompt; a click leads the new
#     (temporary) player to the map, whose menu button opens the main menu;
#     the exit question follows the pointer, "no" brings the menu back and
#     "yes" ends the program;
#  2. a named player: main menu, map, the level-start window and the level;
#     a close request during the level asks, "no" goes on with the level, and
#     a second request and its answer end the game.
# Screenshots (F2) are kept in <game folder>/e2e_front_road/ for a person
# to look at.
# usage: front_road.sh <exe> <game folder>
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2" "$2/e2e_front_road"

# ---- 1. a fresh start ----
e2e_start
e2e_settle 1
e2e_shot 01_logo
e2e_wait_prompt
e2e_shot 02_prompt
e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y  # the temporary player goes through the intro to the map
e2e_settle 4
e2e_shot 03_map
e2e_click $E2E_MAP_MENU_X $E2E_MAP_MENU_Y
e2e_settle 3
e2e_shot 04_main_menu
e2e_click $E2E_MENU_EXIT_X $E2E_MENU_EXIT_Y
e2e_settle 1.5
e2e_point $E2E_EXIT_YES_X $E2E_EXIT_YES_Y
e2e_settle 0.6
e2e_shot 05_exit_yes
e2e_point $E2E_EXIT_NO_X $E2E_EXIT_NO_Y
e2e_settle 0.6
e2e_shot 06_exit_no
e2e_click $E2E_EXIT_NO_X $E2E_EXIT_NO_Y
e2e_settle 1.5
e2e_running || e2e_fail "'no' ended the program"
e2e_shot 07_menu_again
e2e_click $E2E_MENU_EXIT_X $E2E_MENU_EXIT_Y
e2e_settle 1.5
e2e_click $E2E_EXIT_YES_X $E2E_EXIT_YES_Y
e2e_expect_exit_status 0

for f in options.lua profile_list.lua profile_0.lua config.lua; do
  [ -s "$E2E_STORAGE/$f" ] || e2e_fail "$f not written at exit"
done
grep -q '"f2483298"' "$E2E_STORAGE/profile_list.lua" && e2e_fail "the temporary player was not removed at exit"
e2e_check_log "$E2E_FIRST_START_ERRORS" "$E2E_LOGO_END"

# ---- 2. a named player ----
cat >"$E2E_STORAGE/profile_list.lua" <<'LIST'
next_uin = 3;
active_num = 0;
is_live = { 1,0,0,0,0,0 };
name = { "Ilse","","","","","" };
slot = { 2,1,3,4,5,6 };
LIST
e2e_start
e2e_wait_prompt
e2e_shot 08_prompt_named
e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y  # a named player goes to the main menu
e2e_settle 3
e2e_shot 09_main_menu_named
e2e_click $E2E_MENU_PLAY_X $E2E_MENU_PLAY_Y
e2e_settle 3
e2e_shot 10_map
e2e_click $E2E_MAP_PLAY_X $E2E_MAP_PLAY_Y
e2e_settle 3.5
e2e_shot 11_level_start
e2e_click $E2E_LEVEL_START_CLICK_X $E2E_LEVEL_START_CLICK_Y  # the level-start window, where there is one
e2e_settle 3
e2e_shot 12_level

# ---- TIME-OUT STEP (waits for the in-level interface's timer) ----
# Once a timed level runs out, this is the place to wait for the level-failed
# window (shot 12b_level_failed), take its menu button back to the main menu,
# and go into the level again before the close requests below.

kill -TERM "$E2E_GAME"  # a close request during the level
e2e_settle 1.5
e2e_running || e2e_fail "a close request during a level ended the game without asking"
e2e_shot 13_exit_in_level
e2e_click $E2E_EXIT_NO_X $E2E_EXIT_NO_Y
e2e_settle 1.5
e2e_running || e2e_fail "'no' in the level ended the program"
e2e_shot 14_level_again
e2e_close_twice

grep -q '"Ilse"' "$E2E_STORAGE/profile_list.lua" || e2e_fail "the named player was not kept"
[ -s "$E2E_STORAGE/profile_2.lua" ] || e2e_fail "the named player's progress was not saved"
grep -qx "is_play = 1;" "$E2E_STORAGE/profile_2.lua" || e2e_fail "the player's visit to the map was not saved"
e2e_check_log "can't do lua file \[[^]]*/profile_2\.lua\]" "$E2E_LOGO_END"
echo "ok: screenshots in $E2E_SHOTS"
