#!/bin/sh
# Start-up to the first presented frame: the game against the bare SDL2 +
# GL program (plain_gl_sprites), in turn on one Xvfb server, round by round.
# Both run with bench/window/frame_probe.c preloaded, which ends each right
# after its first frame is on screen; the time is from exec to that frame.
# The game starts with a fresh home each time (a new player's first start).
# Each round times both window modes, the game's and the bare program's
# alike: over the whole desktop (a first start's default) and in a window
# (fullscreen = 0 in config.lua). The screen is larger than the game so that
# a window is allowed. Compare within a mode: on X11, SDL waits up to 100 ms
# for a window manager to take a window over the whole desktop, and Xvfb has
# none, so that mode costs any program the same 100 ms more.
#
# Mesa keeps what it compiles (llvmpipe's shader variants) in a cache on
# disk, $XDG_CACHE_HOME/mesa_shader_cache; a start that finds it empty
# compiles them all. Every program runs with its own cache folder, in one of
# two states, each mode and round in both:
#   first  an empty folder made for that start (the machine's first start
#          of the program);
#   later  a folder the program filled before the rounds, by running a few
#          seconds in each mode, then starting once more to its first frame
#          (a start after the first two: the game's second start still
#          found one of its first frame's variants missing, compiled again).
# At the end, per build, mode and state, the game's first frame over the
# bare program's (of the same round, mode and state) round by round, and
# the medians of that and of the same ratio of their CPU times.
# Not part of the test suite.
#
# usage: bench/startup.sh <build dir> [<other build dir>]
# Environment: ROUNDS (5), WARM_SECONDS (4, each warming run).
set -eu
build=$(cd "${1:?usage: $0 <build dir> [<other build dir>]}" && pwd)
other=${2:+$(cd "$2" && pwd)}
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export vblank_mode=0 SDL_AUDIODRIVER=dummy TERN_NO_MESSAGE_BOXES=1
probe="$build/bench/libframe_probe.so"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Wall seconds from exec to the first frame on screen (the moment the probe
# writes down, not the process's end: taking down its threads and memory
# after that frame costs a larger process more), then the process's CPU
# seconds (user + system, to its end): on a loaded machine the wall time
# waits for the processor, the CPU time much less so.
seconds() {
    cpu="$work/cpu"
    shown="$work/shown"
    rm -f "$shown"
    t0=$(date +%s.%N)
    FRAME_PROBE_SHOWN_AT="$shown" /usr/bin/time -o "$cpu" -f "%U + %S" "$@" >/dev/null 2>&1 || true
    t1=$(date +%s.%N)
    [ -s "$shown" ] && t1=$(cat "$shown")
    echo "$t1 - $t0" | bc
    tail -n 1 "$cpu" | bc
}
# A fresh home for a new player; with "windowed", settings that ask for a
# window.
new_home() {
    home=$(mktemp -d -p "$work")
    if [ "$1" = windowed ]; then
        storage="$home/.local/share/Quillfen/Aurenfield 3"
        mkdir -p "$storage"
        printf 'CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 32;\nfullscreen = 0;\n};\n' \
            >"$storage/config.lua"
    fi
}
# Each program's later-start cache: filled before the rounds by a run of a
# few seconds in each mode, not ended at its first frame, so that the driver
# has written out all it compiled (its writes go on after the first frame),
# then by a start to the first frame. Its own fresh home as ever; the long
# run is stopped by its process id.
warm=${WARM_SECONDS:-4}
n=0
for dir in "$build" $other; do
    n=$((n + 1))
    mkdir -p "$work/cache/game$n"
    for mode in fullscreen windowed; do
        new_home "$mode"
        (cd "$dir/aurenfield3-game" && exec env HOME="$home" XDG_DATA_HOME="$home/.local/share" \
            XDG_CACHE_HOME="$work/cache/game$n" ./aurenfield3) >/dev/null 2>&1 &
        pid=$!
        sleep "$warm"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        new_home "$mode"
        (cd "$dir/aurenfield3-game" && env HOME="$home" XDG_DATA_HOME="$home/.local/share" \
            XDG_CACHE_HOME="$work/cache/game$n" FRAME_PROBE_EXIT=1 LD_PRELOAD="$probe" ./aurenfield3) \
            >/dev/null 2>&1 || true
    done
done
mkdir -p "$work/cache/bare"
for mode in fullscreen windowed; do
    full=0
    [ "$mode" = fullscreen ] && full=1
    env XDG_CACHE_HOME="$work/cache/bare" PLAIN_GL_FULLSCREEN=$full "$build/bench/plain_gl_sprites" 1 "$warm" \
        >/dev/null 2>&1 || true
    env XDG_CACHE_HOME="$work/cache/bare" PLAIN_GL_FULLSCREEN=$full FRAME_PROBE_EXIT=1 LD_PRELOAD="$probe" \
        "$build/bench/plain_gl_sprites" 1 1000 >/dev/null 2>&1 || true
done
results="$work/results"
: >"$results"
r=1
while [ "$r" -le "${ROUNDS:-5}" ]; do
    printf 'round=%s load=%s\n' "$r" "$(cut -d' ' -f1-3 /proc/loadavg)"
    for mode in fullscreen windowed; do
        for state in first later; do
            n=0
            for dir in "$build" $other; do
                n=$((n + 1))
                cache="$work/cache/game$n"
                [ "$state" = first ] && cache=$(mktemp -d -p "$work")
                new_home "$mode"
                t=$(cd "$dir/aurenfield3-game" && seconds env HOME="$home" XDG_DATA_HOME="$home/.local/share" \
                    XDG_CACHE_HOME="$cache" FRAME_PROBE_EXIT=1 LD_PRELOAD="$probe" ./aurenfield3)
                rm -rf "$home"
                printf 'round=%s mode=%s cache=%s build=%s game_first_frame_s=%s game_cpu_s=%s\n' \
                    "$r" "$mode" "$state" "$dir" $t
                echo "$r $mode $state $n" $t >>"$results"
                [ "$state" = first ] && rm -rf "$cache"
            done
            full=0
            [ "$mode" = fullscreen ] && full=1
            cache="$work/cache/bare"
            [ "$state" = first ] && cache=$(mktemp -d -p "$work")
            t=$(seconds env XDG_CACHE_HOME="$cache" PLAIN_GL_FULLSCREEN=$full FRAME_PROBE_EXIT=1 \
                LD_PRELOAD="$probe" "$build/bench/plain_gl_sprites" 1 1000)
            printf 'round=%s mode=%s cache=%s build=reference bare_first_frame_s=%s bare_cpu_s=%s\n' \
                "$r" "$mode" "$state" $t
            echo "$r $mode $state 0" $t >>"$results"
            [ "$state" = first ] && rm -rf "$cache"
        done
    done
    r=$((r + 1))
done
# Medians of the game's first frame over the bare program's.
n=0
for dir in "$build" $other; do
    n=$((n + 1))
    for mode in fullscreen windowed; do
        for state in first later; do
            for col in 5 6; do
                awk -v m="$mode" -v s="$state" -v b="$n" -v c="$col" '
                    $2 == m && $3 == s && $4 == 0 && $c > 0 { bare[$1] = $c }
                    $2 == m && $3 == s && $4 == b { game[$1] = $c }
                    END { for (r = 1; r in game; ++r) if (r in bare) printf "%.3f\n", game[r] / bare[r] }' \
                    "$results" >"$work/ratios$col"
            done
            median() {
                sort -n "$1" | awk '{ v[NR] = $1 } END {
                    if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
            }
            printf 'build=%s mode=%s cache=%s ratios=%s median=%s cpu_median=%s\n' "$dir" "$mode" "$state" \
                "$(paste -sd, "$work/ratios5")" "$(median "$work/ratios5")" "$(median "$work/ratios6")"
        done
    done
done
