#!/bin/sh
# Start-up to the first presented frame: the game against the bare SDL2 +
# GL program (plain_gl_sprites), in turn on one Xvfb server, round by round.
# Both run with bench/window/frame_probe.c preloaded, which ends each right
# after its first frame is on screen; the time is from exec to that end.
# The game starts with a fresh home each time (a new player's first start).
# Not part of the test suite.
#
# usage: bench/startup.sh <build dir> [<other build dir>]
# Environment: ROUNDS (5).
set -eu
build=$(cd "${1:?usage: $0 <build dir> [<other build dir>]}" && pwd)
other=${2:+$(cd "$2" && pwd)}
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export vblank_mode=0 SDL_AUDIODRIVER=dummy TERN_NO_MESSAGE_BOXES=1
# Wall seconds, then the process's CPU seconds (user + system): on a loaded
# machine the wall time waits for the processor, the CPU time much less so.
seconds() {
    cpu=$(mktemp)
    t0=$(date +%s.%N)
    /usr/bin/time -o "$cpu" -f "%U + %S" "$@" >/dev/null 2>&1 || true
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc
    tail -n 1 "$cpu" | bc
    rm -f "$cpu"
}
r=1
while [ "$r" -le "${ROUNDS:-5}" ]; do
    printf 'round=%s load=%s\n' "$r" "$(cut -d' ' -f1-3 /proc/loadavg)"
    for dir in "$build" $other; do
        home=$(mktemp -d)
        t=$(cd "$dir/aurenfield3-game" && seconds env HOME="$home" XDG_DATA_HOME="$home/.local/share" \
            FRAME_PROBE_EXIT=1 LD_PRELOAD="$build/bench/libframe_probe.so" ./aurenfield3)
        rm -rf "$home"
        printf 'round=%s build=%s game_first_frame_s=%s game_cpu_s=%s\n' "$r" "$dir" $t
    done
    t=$(seconds env FRAME_PROBE_EXIT=1 LD_PRELOAD="$build/bench/libframe_probe.so" "$build/bench/plain_gl_sprites" 1 1000)
    printf 'round=%s build=reference bare_first_frame_s=%s bare_cpu_s=%s\n' "$r" $t
    r=$((r + 1))
done
