#!/bin/bash
# The picture-reassembly game, played as a person would: a player with a
# pending picture presses Play; on the map the countdown opens the picture.
# The tip is closed, three pieces are carried to their places (taken with a
# press and release, dropped with the next click), the help bar fills and
# solves the rest, the win is clicked through, and the player lands on the
# map. F2 screenshots of each stage land in the output folder; game.log
# must hold no error and no missing node or sound.
# usage: picture_play.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
out_dir="$4"
e2e_init "$1" "$2" "$out_dir"

e2e_new_home
e2e_plant_player "$template" Tester level_basic 1 1 'run_minigame="p_crash_1"'
e2e_start
e2e_to_menu
# The map's countdown, then the transition to the picture.
e2e_click_place_for "$(e2e_event screen_on picture_game)" a2_play 120
e2e_wait_transitions
e2e_running || e2e_fail "the game ended on the way to the picture"
e2e_shot picture_tip
e2e_click_for "$(e2e_event picture tip_closed)" 600 60   # the first click only closes the tip

# A piece taken with a press and release, carried over the picture and
# dropped with the next click (config_gamedata/picture_game.lua).
take() { e2e_click_for "$(e2e_event picture_part taken "$1")" "$2" "$3"; }
drop() { e2e_click_for "$(e2e_event picture_part "(placed|let_go)" "$1")" "$2" "$3"; }
carry() {
    take "$1" "$2" "$3"
    e2e_point "$(( ($2 + $4) / 2 ))" "$(( ($3 + $5) / 2 ))"
    drop "$1" "$4" "$5"
}
carry 1 92 670 332 280
carry 2 932 220 452 280
take 3 514 112
e2e_point 520 420
e2e_settle 0.5  # the piece follows the hand
e2e_shot picture_carry  # part 3 in the hand, over the picture
drop 3 572 280
e2e_shot picture_three_placed
e2e_log_has "$(e2e_event picture_part let_go)" && e2e_fail "a piece was dropped off its place"

# The help bar fills in 20 s of play (counted from the tip's close, so it
# may be ready already); its button then solves the rest.
e2e_poll 120 e2e_log_has "$(e2e_event picture help_ready)" || e2e_fail "the help did not come ready"
e2e_settle 1  # it lights up
e2e_shot picture_help_ready
e2e_click_for "$(e2e_event picture won)" 901 74
e2e_settle 2.5  # the last pieces fly to their places
e2e_shot picture_whole
e2e_wait_log "$(e2e_event picture continue_shown)"
e2e_shot picture_win
e2e_click_until "$(e2e_event transition_started)" 512 400   # the win's click leaves for the map
e2e_wait_screen map
e2e_wait_transitions
e2e_shot picture_back_on_map
e2e_running || e2e_fail "the game ended after the picture"
grep -q '^run_minigame = "";' "$E2E_STORAGE/profile_0.lua" || e2e_fail "the finished picture is still pending"
kill -TERM "$E2E_GAME"
e2e_expect_exit_status 0
e2e_check_run_log picture_play
echo "ok: screenshots in $out_dir"
