#!/bin/sh
# Start-up to the first presented frame: the game against the bare SDL2 +
# GL program (plain_gl_sprites), in turn on one Xvfb server, round by round.
# Both run with bench/window/frame_probe.c preloaded, which ends each right
# after its first frame is on screen; the time is from exec to that end.
# The game starts with a fresh home each time (a new player's first start).
# Each round times both window modes, the game's and the bare program's
# alike: over the whole desktop (a first start's default) and in a window
# (fullscreen = 0 in config.lua). The screen is larger than the game so that
# a window is allowed. Compare within a mode: on X11, SDL waits up to 100 ms
# for a window manager to take a window over the whole desktop, and Xvfb has
# none, so that mode costs any program the same 100 ms more.
# Not part of the test suite.
#
# usage: bench/startup.sh <build dir> [<other build dir>]
# Environment: ROUNDS (5).
set -eu
build=$(cd "${1:?usage: $0 <build dir> [<other build dir>]}" && pwd)
other=${2:+$(cd "$2" && pwd)}
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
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
# A fresh home for a new player; with "windowed", settings that ask for a
# window.
new_home() {
    home=$(mktemp -d)
    if [ "$1" = windowed ]; then
        storage="$home/.local/share/Quillfen/Aurenfield 3"
        mkdir -p "$storage"
        printf 'CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 32;\nfullscreen = 0;\n};\n' \
            >"$storage/config.lua"
    fi
}
r=1
while [ "$r" -le "${ROUNDS:-5}" ]; do
    printf 'round=%s load=%s\n' "$r" "$(cut -d' ' -f1-3 /proc/loadavg)"
    for mode in fullscreen windowed; do
        for dir in "$build" $other; do
            new_home "$mode"
            t=$(cd "$dir/aurenfield3-game" && seconds env HOME="$home" XDG_DATA_HOME="$home/.local/share" \
                FRAME_PROBE_EXIT=1 LD_PRELOAD="$build/bench/libframe_probe.so" ./aurenfield3)
            rm -rf "$home"
            printf 'round=%s mode=%s build=%s game_first_frame_s=%s game_cpu_s=%s\n' "$r" "$mode" "$dir" $t
        done
        full=0
        [ "$mode" = fullscreen ] && full=1
        t=$(seconds env PLAIN_GL_FULLSCREEN=$full FRAME_PROBE_EXIT=1 LD_PRELOAD="$build/bench/libframe_probe.so" \
            "$build/bench/plain_gl_sprites" 1 1000)
        printf 'round=%s mode=%s build=reference bare_first_frame_s=%s bare_cpu_s=%s\n' "$r" "$mode" $t
    done
    r=$((r + 1))
done
