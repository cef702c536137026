#!/bin/bash
# The hidden-object scenes of Artemis, Boreas and Ares, and the two ends of
# a hidden-object level, played as a person would with planted players:
# Artemis' glade is entered and looked at; Boreas' coast is played to its
# end, the medal is clicked, the continue text is clicked, the new-hero
# window shows and Escape goes back to the map; Ares' hall, the last
# chapter's level, is played to the final win and the final comic. F2
# screenshots land in the output folder; game.log must hold no unexpected
# error.
# usage: ispy_scenes_end.sh <exe> <game folder> <profile template> <output folder>
. "$(dirname "$0")/lib.sh"
template="$3"
out_dir="$4"
e2e_init "$1" "$2" "$out_dir"

# Takes a part from the scene or an open close-up.
take() { e2e_click_for "$(e2e_ispy_line part_taken "[a-z_]+ [0-9]+")" "$1" "$2"; }
# Clicks a hidden that needs no item and waits until its event is over.
uncover() {
    e2e_click_for "$(e2e_ispy_line event_started "$1")" "$2" "$3"
    e2e_wait_log "$(e2e_ispy_line event_over "$1")"
}
# Carries the item of slot n (1 to 5) onto its hidden at (x, y), and waits
# until its event is over. The slot gives the item once its last part has
# landed: a click before does nothing, and is sent again.
use() {
    e2e_click_until "$(e2e_ispy_line item_in_hand "$2")" $((125 + 125 * $1)) 713
    uncover "$3" "$4" "$5"
}

# ---- Artemis: the glade after the start sequence ----
e2e_new_home
e2e_plant_player "$template" Tester level_extra 1 7 chapter=4
e2e_enter_level
e2e_shot ispy_artemis
e2e_close_twice
e2e_check_run_log ispy_artemis

# ---- Boreas: the whole level, the medal and the new-hero window ----
e2e_new_home
e2e_plant_player "$template" Tester level_extra 1 7 chapter=5
e2e_enter_level
e2e_shot ispy_boreas
take 380 530; take 570 530; take 840 520     # the free parts
e2e_click_for "$(e2e_ispy_line window_open urn)" 610 480   # the urn's close-up
take 402 360; take 492 380; take 602 340
take 652 290                                 # the last part: the close-up goes
e2e_wait_log "$(e2e_ispy_line window_closed urn)"
uncover bush 660 565; take 640 590           # the bush hides a hammer's head
uncover shrub 950 605; take 930 650          # the lizard's shrub, a drum's half
use 3 sun_tablet slot1 110 450
use 1 hammer statue 720 560; take 790 640    # the hammer breaks the statue
use 4 wave_tablet slot2 290 450
use 5 wind_tablet slot3 200 450
use 2 drum debris 440 340                    # the drum mends the pillar
e2e_shot ispy_boreas_event
e2e_wait_log "$(e2e_ispy_line medal_waits boreas)"
e2e_settle 1  # it comes in
e2e_shot ispy_boreas_medal_waits
e2e_click_for "$(e2e_event level_ended "[^ ]+" won)" 470 330   # the medal
e2e_wait_log "$(e2e_ispy_line continue_shown boreas)"
e2e_shot ispy_boreas_medal_continue
e2e_click_for "$(e2e_event transition_started)" 512 400
e2e_wait_screen hero_open
e2e_settle 4  # the medal's light
e2e_shot ispy_new_hero
e2e_wait_dialog hero_open
e2e_key_for "$(e2e_event screen_on map)" Escape   # back to the map
e2e_wait_transitions
e2e_shot ispy_back_on_map
e2e_running || e2e_fail "the game ended after the medal"
# On the map a close request leaves at once.
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
e2e_check_run_log ispy_boreas

# ---- Ares: the last chapter's level ends the game ----
e2e_new_home
e2e_plant_player "$template" Tester level_extra 1 7 chapter=7
e2e_enter_level
e2e_shot ispy_ares
take 600 300; take 420 360; take 560 628     # the free parts
e2e_click_for "$(e2e_ispy_line window_open chest)" 150 600   # the chest's close-up
take 422 350; take 572 360
take 632 290                                 # the last part: the close-up goes
e2e_wait_log "$(e2e_ispy_line window_closed chest)"
uncover stone 300 612; take 300 612          # the cracked block, a helmet's half
uncover fabric 905 330; take 905 476         # the curtain, a torch's half
use 4 bone cerber 830 560; take 640 616      # the bone calms Cerber
use 1 helmet demos 372 450; take 372 560     # the helmet drives Demos off
use 2 shield fobos 230 470                   # the shield drives Fobos off
use 3 torch fire 716 520                     # the torch lights the fire
use 5 spear ares 512 330                     # the spear wakes Ares
e2e_settle 1  # the win's words come in
e2e_shot ispy_final_win
e2e_wait_log "$(e2e_ispy_line continue_shown ares)"
e2e_click_for "$(e2e_event screen_on comics)" 512 400   # on to the final comic
e2e_wait_transitions
e2e_shot ispy_final_comic
e2e_running || e2e_fail "the game ended at the final win"
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
e2e_check_run_log ispy_ares
echo "ok: screenshots in $out_dir"
