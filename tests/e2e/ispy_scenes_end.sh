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

# Takes a part (or clicks a plain hidden) and gives it time to fly.
take() { e2e_click "$1" "$2"; e2e_settle 0.8; }
# Takes a part an event has just released; a second click, harmless where
# these parts lie, catches an event that a busy machine slowed down.
take_released() { take "$1" "$2"; e2e_settle 1; take "$1" "$2"; }
# Carries the item of slot n (1 to 5) onto (x, y), then waits s seconds.
use() { e2e_click $((125 + 125 * $1)) 713; e2e_settle 0.4; e2e_click "$2" "$3"; e2e_settle "$4"; }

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
e2e_click 610 480; e2e_settle 1              # the urn's close-up
take 402 360; take 492 380; take 602 340; take 652 290
e2e_settle 1.5
take 660 565; e2e_settle 3; take_released 640 590   # the bush hides a hammer's head
take 950 605; e2e_settle 1.5; take_released 930 650   # the lizard's shrub, a drum's half
use 3 110 450 3.2                            # the sun tablet
use 1 720 560 1.8; take_released 790 640     # the hammer breaks the statue
use 4 290 450 4.2                            # the wave tablet
use 5 200 450 3.9                            # the wind tablet
use 2 440 340 1.5                            # the drum mends the pillar
e2e_shot ispy_boreas_event
e2e_settle 3.5
e2e_shot ispy_boreas_medal_waits
e2e_click 470 330                            # the medal
e2e_settle 1.5
e2e_shot ispy_boreas_medal_continue
e2e_click 512 400
e2e_settle 4
e2e_shot ispy_new_hero
e2e_settle 9
e2e_key Escape                               # back to the map
e2e_settle 3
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
e2e_click 150 600; e2e_settle 1              # the chest's close-up
take 422 350; take 572 360; take 632 290
e2e_settle 1.5
take 300 612; e2e_settle 0.5; take_released 300 612   # the cracked block, a helmet's half
take 905 330; e2e_settle 0.5; take_released 905 476   # the curtain, a torch's half
use 4 830 560 5.0; take_released 640 616     # the bone calms Cerber
use 1 372 450 1.9; take_released 372 560     # the helmet drives Demos off
use 2 230 470 1.6                            # the shield drives Fobos off
use 3 716 520 5.8                            # the torch lights the fire
use 5 512 330 2.5                            # the spear wakes Ares
e2e_settle 1
e2e_shot ispy_final_win
e2e_settle 2.5
e2e_click 512 400                            # on to the final comic
e2e_settle 4
e2e_shot ispy_final_comic
e2e_running || e2e_fail "the game ended at the final win"
kill -TERM "$E2E_GAME"
e2e_poll 5 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
e2e_check_run_log ispy_ares
echo "ok: screenshots in $out_dir"
