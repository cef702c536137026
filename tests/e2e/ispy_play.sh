#!/bin/bash
# The hidden-object level in Apollo's meadow, played as a person would: a
# player planted at the level goes in through the main menu and the map,
# takes a part from the scene and one from a close-up window, clicks the
# stone and watches its event, carries the completed sun disc to the
# pillar's slot, then opens the in-game menu and goes back to play. F2
# screenshots of the scene, the window, an event and the menu land in the
# output folder; game.log must hold no unexpected error.
# usage: ispy_play.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
out_dir="$4"
e2e_init "$1" "$2" "$out_dir"

e2e_new_home
e2e_plant_player "$template" Tester level_extra 1 7
e2e_enter_level
e2e_settle 2  # the start sequence slides the panel in
e2e_shot ispy_scene
# Places from the demo level's data (level_med_1.lua, intersects.lua). Each
# click waits for the line that shows the game took it.
e2e_click_for "$(e2e_ispy_line part_taken "sun_disc 1")" 665 600   # a sun-disc part lying by the rock
e2e_click_for "$(e2e_ispy_line window_open hollow)" 150 470        # the hollow in the big tree opens its close-up
e2e_settle 1  # it opens
e2e_shot ispy_window
e2e_click_for "$(e2e_ispy_line part_taken "sun_disc 3")" 402 360   # the sun-disc part in the hollow
e2e_key_for "$(e2e_ispy_line window_closed hollow)" Escape
e2e_click_for "$(e2e_ispy_line event_started stone)" 430 592      # the stone rolls aside and releases the last part
e2e_settle 0.6  # it rolls
e2e_shot ispy_event
e2e_wait_log "$(e2e_ispy_line event_over stone)"
e2e_log_mark
e2e_click 430 600      # the part under the stone
e2e_wait_log "$(e2e_ispy_line part_taken "sun_disc 2")"
e2e_wait_log "$(e2e_ispy_line item_whole sun_disc)"
e2e_click_for "$(e2e_ispy_line item_in_hand sun_disc)" 250 713     # the sun disc, whole, out of its slot
e2e_click_for "$(e2e_ispy_line event_started slot)" 512 365       # onto the pillar's slot: the statue appears
e2e_settle 2  # it rises
e2e_shot ispy_statue
e2e_wait_log "$(e2e_ispy_line event_over slot)"
e2e_key_for "$(e2e_event window_open in_game_menu)" Escape    # the in-game menu
e2e_shot ispy_menu
e2e_key_for "$(e2e_event screen_off in_game_menu)" Escape     # back to play
e2e_running || e2e_fail "the game ended in the hidden-object level"
e2e_close_twice
e2e_check_run_log ispy_play
echo "ok: screenshots in $out_dir"
