#!/bin/bash
# Triggers, bottom items, keys and doors in the real window under a virtual
# X display, played as a person would. A player planted at chapter 4's
# first level draws the green trigger's chain (the hidden corner appears
# while the border around it fades) and the red one's (its stones go), then
# idles for the chip flashes and tile tips; planted at the second level,
# the player brings down a key (its door opens, the board refills) and a
# chest (it flies to the middle and pays).
# usage: board_triggers.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
e2e_init "$1" "$2" "$4"

e2e_plant_player "$template" Tester level_basic 0 0 chapter=3
e2e_enter_level

e2e_wait_board
e2e_log_mark
e2e_drag_chain 12 8 12 9 12 10
xdotool sleep 1.2  # a picture mid-play: the time is the point
e2e_shot triggers_charging
e2e_wait_board
e2e_shot triggers_corner_appeared
e2e_play_chain 10 8 10 9 10 10
e2e_shot triggers_stones_destroyed
e2e_point 1000 20
e2e_settle 7  # idle long enough for the chip flashes and tile tips
e2e_shot triggers_idle_tips
e2e_close_twice
e2e_check_run_log triggers

e2e_new_home
e2e_plant_player "$template" Tester level_basic 1 0 chapter=3
e2e_enter_level

e2e_wait_board
e2e_log_mark
e2e_drag_chain 12 9 12 10 13 10
xdotool sleep 0.9  # the key mid-flight
e2e_shot items_key_flying
e2e_wait_board
e2e_shot items_door_open
e2e_log_mark
e2e_drag_chain 8 9 8 10 9 10
xdotool sleep 0.9  # the chest mid-flight
e2e_shot items_chest_flying
e2e_wait_board
e2e_shot items_refilled
e2e_close_twice
e2e_check_run_log items

echo "ok"
