#!/bin/sh
# The game folders are floors, bottom up; a file may include only its own
# floor and the floors below it. Prints every include that points upward
# ("file -> included header") and fails when there is one.
# Usage: tools/check_layers.sh [game folder]
cd "${1:-"$(dirname "$0")/../game"}" || exit 2
grep -Ho '^#include "game/[a-z_]*/[^"]*"' */*.h */*.cpp | awk '
    BEGIN {
        split("profiles shell backgrounds level city minigames screens app", order, " ")
        for (i in order) floor[order[i]] = i + 0
        floor["interface"] = floor["level"]  # one floor with the level
    }
    {
        sub(/:#include "game\//, " "); sub(/"$/, "")
        from = $1; sub(/\/.*/, "", from)
        to = $2; sub(/\/.*/, "", to)
        # A folder without a floor may be used by none.
        if (!(to in floor) || (from in floor && floor[to] > floor[from])) {
            print $1 " -> " $2
            upward++
        }
    }
    END {
        if (upward) {
            print upward " includes point to a higher floor" > "/dev/stderr"
            exit 1
        }
    }'
