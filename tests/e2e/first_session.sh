#!/bin/bash
# A new player's first session, played as a person would from a fresh home,
# with F2 screenshots kept in the output folder:
#  1. first start: the prompt, the intro comic, the map's greeting; yes, a
#     typed name with Enter, a play style; then a close request, and the
#     player list holds the name as its active player;
#  2. the next start leads to the main menu, which greets the player by that
#     name, and the map greets no more; the main menu's exit ends the game;
#  3. Players > Add: the new player goes through the intro to the same
#     greeting; the first player's name is refused as taken, another one is
#     kept beside the first, and the next start greets the new player.
# usage: first_session.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
# Before e2e_init, which moves into the run's own folder.
pixel="$(cd "$(dirname "$0")" && pwd)/png_pixel.py"
e2e_init "$1" "$2" "$4"

# The line of the main menu's welcome note, left of the change-player button.
WELCOME_LINE="760 195 922 225"

# A line of the welcome reel's log: its action n started.
reel_action() { e2e_event reel_step reel_welcome "$@"; }

# From the map's greeting through the name window and the play style.
answer_greeting() {
    e2e_wait_log "$(reel_action 1 win_yes_no)" 120
    e2e_wait_dialog reel
    e2e_settle 1  # the note comes in
    e2e_shot "$1_greeting"
    e2e_click_place_for "$(reel_action 11 new_player)" a30_yes
    e2e_wait_dialog player_name
    e2e_shot "$1_name_window"
    e2e_type "$2"
    e2e_shot "$1_name_typed"
    e2e_key_for "$(e2e_event window_open difficulty)" Return
    e2e_shot "$1_play_style"
    e2e_click_place_for "$(reel_action 12)" a20_timed
    e2e_settle 1  # the note comes in
    e2e_shot "$1_reel_goes_on"
}

leave_by_close_request() {
    kill -TERM "$E2E_GAME"
    e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
    e2e_expect_exit_status 0
}

# The player list's line of a key, e.g. name = { "Ida","","","","","" };
list_line() { grep "^$1 = " "$E2E_STORAGE/profile_list.lua"; }

# How wide the main menu's welcome line came out, in pixels, once the
# guide's note with it has come in: screenshots until it shows.
welcome_width() {
    local span="none" try
    for try in 1 2 3 4 5 6; do
        e2e_shot "$1"
        span=$(python3 "$pixel" --ink "$E2E_SHOTS/$1.png" $WELCOME_LINE)
        [ "$span" != none ] && break
        sleep 1
    done
    [ "$span" != none ] || e2e_fail "no welcome line in $1"
    echo $((${span#* } - ${span% *}))
}

# ---- 1. first start ----
e2e_start
e2e_wait_prompt
e2e_click $E2E_PROMPT_X $E2E_PROMPT_Y  # a new player: the intro comic, then the map
e2e_skip_intro
answer_greeting 01 Ida
leave_by_close_request
[ "$(list_line name)" = 'name = { "Ida","","","","","" };' ] || e2e_fail "the name was not kept: $(list_line name)"
[ "$(list_line active_num)" = "active_num = 0;" ] || e2e_fail "the named player is not active: $(list_line active_num)"
[ "$(list_line is_live)" = "is_live = { 1,0,0,0,0,0 };" ] || e2e_fail "the slot is not live: $(list_line is_live)"
e2e_check_run_log first_start

# ---- 2. the next start ----
e2e_start
e2e_to_menu
ida_width=$(welcome_width 02_main_menu) || exit 1
# "Welcome, Ida!" is far narrower than the temporary player's greeting.
[ "$ida_width" -lt 105 ] || e2e_fail "the main menu does not greet Ida: its line is $ida_width px wide"
e2e_menu_to_map
e2e_shot 02_map_no_greeting
e2e_log_has "$(reel_action)" && e2e_fail "the greeting came again"
e2e_wait_open map
e2e_click_place_for "$(e2e_event screen_on main_menu)" a3_menu
e2e_wait_transitions
e2e_wait_open main_menu
e2e_click_place_for "$(e2e_event window_open exit)" a2_exit
e2e_click_place a10_yes
e2e_expect_exit_status 0
[ "$(list_line name)" = 'name = { "Ida","","","","","" };' ] || e2e_fail "the name was lost: $(list_line name)"
e2e_check_run_log second_start

# ---- 3. Players > Add ----
e2e_start
e2e_to_menu
e2e_wait_open main_menu
e2e_click_place_for "$(e2e_event screen_on players)" a2_change
e2e_wait_dialog players
e2e_click_place_for "$(e2e_event window_open)" a9_add
e2e_click_place a48_yes  # the new player: intro comic, then the map's greeting
e2e_skip_intro
e2e_wait_log "$(reel_action 1 win_yes_no)" 120
e2e_wait_dialog reel
e2e_settle 1  # the note comes in
e2e_shot 03_greeting
e2e_click_place_for "$(reel_action 11 new_player)" a30_yes
e2e_wait_dialog player_name
e2e_type Ida
e2e_key_for "$(e2e_event name_text Ida)" Return
e2e_settle 1.5  # the wrong-name words fade in
e2e_shot 03_name_taken
e2e_log_new_has "$(e2e_event window_open difficulty)" && e2e_fail "a second player was named Ida"
for _ in 1 2 3; do e2e_key_for "$(e2e_event name_text)" BackSpace; done
e2e_type Alexandrina
e2e_key_for "$(e2e_event window_open difficulty)" Return
e2e_click_place_for "$(reel_action 12)" a20_timed
leave_by_close_request
[ "$(list_line name)" = 'name = { "Ida","Alexandrina","","","","" };' ] ||
    e2e_fail "the two players are not Ida and Alexandrina: $(list_line name)"
[ "$(list_line active_num)" = "active_num = 1;" ] || e2e_fail "the new player is not active: $(list_line active_num)"
e2e_start
e2e_to_menu
alexandrina_width=$(welcome_width 04_main_menu_new_player) || exit 1
[ "$alexandrina_width" -gt $((ida_width + 40)) ] ||
    e2e_fail "the main menu does not greet Alexandrina: $alexandrina_width px against Ida's $ida_width"
leave_by_close_request
e2e_check_run_log players_add
echo "ok: screenshots in $E2E_SHOTS"
