# Sourced by the benches that visit a level behind each background kind the
# levels use (bench/screens.sh, bench/play.sh).
#
# level_of <kind>: the chapter, step type and number of a board level of that
# kind (data/config_gamedata/levels/levels.lua); olimp's is the chapter's
# final, as its other level is the hidden-object scene.
level_of() {
    case $1 in
    meadow) echo 0 level_basic 0 ;;
    cave) echo 0 level_basic 2 ;;
    favn) echo 0 level_basic 3 ;;
    pompeii) echo 0 level_basic 4 ;;
    coast) echo 0 level_basic 5 ;;
    lab) echo 0 level_extra 0 ;;
    olimp) echo 0 level_final 0 ;;
    bonus) echo 0 level_reserve 0 ;;
    serene) echo 1 level_basic 0 ;;
    stimf) echo 1 level_basic 1 ;;
    sea_boats) echo 1 level_basic 2 ;;
    ship) echo 1 level_basic 3 ;;
    stix) echo 1 level_basic 4 ;;
    vortex) echo 1 level_extra 0 ;;
    zeus_day) echo 1 level_extra 1 ;;
    sea_boats_blue) echo 2 level_basic 0 ;;
    zeus_night) echo 2 level_basic 1 ;;
    esac
}
LEVEL_KINDS="meadow cave favn pompeii coast lab olimp bonus serene stimf sea_boats ship stix vortex zeus_day sea_boats_blue zeus_night"
