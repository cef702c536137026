#!/bin/bash
# The hidden-object levels of Zeus, Perseus, Poseidon and Heracles, each
# entered from the map by a player planted at it: a screenshot of the scene
# once its start sequence is over, then a click on a hidden that needs no
# item and a screenshot while its event plays. game.log must stay clean.
# usage: ispy_heroes.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
out_dir="$4"
e2e_init "$1" "$2" "$out_dir"

# visit <hero> <chapter> <extra level index> <x> <y> of a plain hidden
visit() {
    local hero="$1" chapter="$2" num="$3" x="$4" y="$5"
    e2e_new_home
    # play_lap 1: past the first lap, so Zeus's tutorial stays out of the way.
    e2e_plant_player "$template" Tester level_extra "$num" 7 chapter="$chapter" play_lap=1
    e2e_enter_level
    e2e_shot "ispy_$hero"
    e2e_click_for "$(e2e_ispy_line event_started "[a-z_0-9]+")" "$x" "$y"
    e2e_settle 0.8  # it plays
    e2e_shot "ispy_${hero}_event"
    e2e_wait_log "$(e2e_ispy_line event_over "[a-z_0-9]+")"
    e2e_running || e2e_fail "the game ended in the $hero level"
    e2e_close_twice
    e2e_check_run_log "ispy_$hero"
}

# Places from the levels' data (level_med_<hero>.lua, intersects.lua).
visit zeus 0 2 140 520      # the loose rock falls
visit perseus 1 2 760 600   # the scum fades
visit poseidon 2 2 550 392  # the ship's eye opens
visit heracles 3 2 560 610  # the mound opens
echo "ok: screenshots in $out_dir"
