#!/bin/sh
# Runs the real-window sprite programs in turn, round by round, on one
# Xvfb server (Mesa's software renderer), so that the figures of one round
# share the machine's state: compare programs only within a round. Not part
# of the test suite.
#
# usage: bench/window_sprites.sh <build dir> [<other build dir>]
#   The other build (e.g. of an older commit) runs the same scenes in the
#   same rounds, for a before/after comparison. Where LOVE is installed
#   (Debian package "love", installed by hand for the measurement only), its
#   version of the scene runs in each round too, twice: as shipped, and with
#   the glibc allocator limits the game sets for itself (GLIBC_TUNABLES), so
#   that the comparison is of the renderers, not of the allocators. After
#   each case a line gives the game renderer's frame rate (quads) over the
#   plain program's and over both of LOVE's. Each round starts with the
#   machine's load (uptime) and ends with the start-up time to the first
#   presented frame of sprite_window and of the bare SDL2 + GL program.
# Environment: ROUNDS (3), SECONDS_EACH (4), MODES ("quads nodes"),
#   CASES ("10000:32:1 50000:8:1 2000:16:16": sprites:px:textures, the
#   textures used in turn, one draw call a sprite), PIN (a taskset CPU list
#   for every program, e.g. "0-3"; empty: no pinning).
set -eu
build=${1:?usage: $0 <build dir> [<other build dir>]}
other=${2:-}
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
rounds=${ROUNDS:-3}
seconds=${SECONDS_EACH:-4}
modes=${MODES:-quads nodes}
cases=${CASES:-10000:32:1 50000:8:1 2000:16:16}
pin=""
[ -n "${PIN:-}" ] && pin="taskset -c $PIN"
export vblank_mode=0
here=$(cd "$(dirname "$0")" && pwd)
love_tunables=glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=33554432:glibc.malloc.arena_max=1

fps_of() { echo "$1" | grep -o 'fps=[0-9.]*' | cut -d= -f2; }
# a / b to two places; "-" when either is missing.
ratio() {
    if [ -n "$1" ] && [ -n "$2" ]; then echo "scale=2; $1 / $2" | bc; else echo -; fi
}
r=1
while [ "$r" -le "$rounds" ]; do
    printf 'round=%s load=%s\n' "$r" "$(uptime | sed 's/.*load average: //')"
    for c in $cases; do
        n=${c%%:*} rest=${c#*:}
        px=${rest%%:*} textures=${rest#*:}
        ours="" plain="" love="" love_tuned=""
        for dir in "$build" $other; do
            for mode in $modes; do
                line=$($pin "$dir/bench/sprite_window" "$mode" "$n" "$seconds" "$px" "$textures")
                printf 'round=%s build=%s %s\n' "$r" "$dir" "$line"
                [ "$dir" = "$build" ] && [ "$mode" = quads ] && ours=$(fps_of "$line")
            done
        done
        line=$($pin "$build/bench/plain_gl_sprites" "$n" "$seconds" "$px" "$textures")
        printf 'round=%s build=reference %s\n' "$r" "$line"
        plain=$(fps_of "$line")
        if command -v love >/dev/null 2>&1; then
            # As shipped, then with the allocator limits the game sets for
            # itself (KeepFreedStorageForReuse), given from outside.
            line=$($pin love "$here/window/love_sprites" "$n" "$seconds" "$px" "$textures" 2>/dev/null | grep '^love ' || true)
            printf 'round=%s build=love %s\n' "$r" "$line"
            love=$(fps_of "$line")
            line=$(GLIBC_TUNABLES=$love_tunables $pin love "$here/window/love_sprites" "$n" "$seconds" "$px" \
                "$textures" 2>/dev/null | grep '^love ' || true)
            printf 'round=%s build=love_tuned %s\n' "$r" "$line"
            love_tuned=$(fps_of "$line")
        fi
        printf 'round=%s case=%s quads_vs_plain=%s quads_vs_love=%s quads_vs_love_tuned=%s\n' "$r" "$c" \
            "$(ratio "$ours" "$plain")" "$(ratio "$ours" "$love")" "$(ratio "$ours" "$love_tuned")"
    done
    for dir in "$build" $other; do
        t0=$(date +%s.%N)
        $pin "$dir/bench/sprite_window" quads 1 0
        t1=$(date +%s.%N)
        printf 'round=%s build=%s startup_s=%s\n' "$r" "$dir" "$(echo "$t1 - $t0" | bc)"
    done
    t0=$(date +%s.%N)
    $pin "$build/bench/plain_gl_sprites" 1 0
    t1=$(date +%s.%N)
    printf 'round=%s build=reference startup_s=%s\n' "$r" "$(echo "$t1 - $t0" | bc)"
    r=$((r + 1))
done
