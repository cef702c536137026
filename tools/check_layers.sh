#!/bin/sh
# The game folders are floors, bottom up; a file may include only its own
# floor and the floors below it. Prints every include that points upward
# ("file -> included header") and fails when there is one.
# Usage: tools/check_layers.sh [game folder]
game=${1:-"$(dirname "$0")/../game"}

floor() {
    case "$1" in
        profiles) echo 0 ;;
        shell) echo 1 ;;
        backgrounds) echo 2 ;;
        level | interface) echo 3 ;;
        city) echo 4 ;;
        minigames) echo 5 ;;
        screens) echo 6 ;;
        app) echo 7 ;;
        *) echo 99 ;;  # a folder without a floor may be used by none
    esac
}

upward=$(cd "$game" && grep -Ho '^#include "game/[a-z_]*/[^"]*"' */*.h */*.cpp |
    sed 's|:#include "game/| |; s|"$||' | while read -r file header; do
        from=$(floor "${file%%/*}")
        to=$(floor "${header%%/*}")
        [ "$to" -gt "$from" ] && echo "$file -> $header"
    done)
[ -z "$upward" ] && exit 0
echo "$upward"
echo "$(echo "$upward" | wc -l) includes point to a higher floor" >&2
exit 1
