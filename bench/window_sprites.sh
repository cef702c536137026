#!/bin/sh
# Runs the real-window sprite programs in turn, round by round, on one
# Xvfb server (Mesa's software renderer), so that the figures of one round
# share the machine's state. Not part of the test suite.
#
# usage: bench/window_sprites.sh <build dir> [<other build dir>] 
#   The other build (e.g. of an older commit) runs the same scenes in the
#   same rounds, for a before/after comparison. Where LOVE is installed
#   (Debian package "love"), its version of the scene runs in each round too.
#   Each round ends with the start-up time to the first presented frame of
#   sprite_window and of the bare SDL2 + GL program.
# Environment: ROUNDS (3), SECONDS_EACH (4), COUNTS ("1000 10000 50000").
set -eu
build=${1:?usage: $0 <build dir> [<other build dir>]}
other=${2:-}
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
rounds=${ROUNDS:-3}
seconds=${SECONDS_EACH:-4}
counts=${COUNTS:-1000 10000 50000}
export vblank_mode=0
r=1
while [ "$r" -le "$rounds" ]; do
    for n in $counts; do
        for dir in "$build" $other; do
            for mode in quads nodes; do
                printf 'round=%s build=%s ' "$r" "$dir"
                "$dir/bench/sprite_window" "$mode" "$n" "$seconds"
            done
        done
        printf 'round=%s build=reference ' "$r"
        "$build/bench/plain_gl_sprites" "$n" "$seconds"
        if command -v love >/dev/null 2>&1; then
            printf 'round=%s build=love ' "$r"
            love "$(dirname "$0")/window/love_sprites" "$n" "$seconds" 2>/dev/null | grep '^love '
        fi
    done
    for dir in "$build" $other; do
        t0=$(date +%s.%N)
        "$dir/bench/sprite_window" quads 1 0
        t1=$(date +%s.%N)
        printf 'round=%s build=%s startup_s=%s\n' "$r" "$dir" "$(echo "$t1 - $t0" | bc)"
    done
    t0=$(date +%s.%N)
    "$build/bench/plain_gl_sprites" 1 0
    t1=$(date +%s.%N)
    printf 'round=%s build=reference startup_s=%s\n' "$r" "$(echo "$t1 - $t0" | bc)"
    r=$((r + 1))
done
