#!/bin/sh
# What a copy to the window costs against a pixel of it (bench/window/
# copy_cost.c), on a virtual X display whose server shares the program's
# cores, as the game's does in bench/play.sh. Not part of the test suite;
# bench/NOTES.md keeps the figures.
# usage: bench/copy_cost.sh <build dir> [rounds]
# Environment: PIN, a taskset CPU list for the program and its X server
#   (e.g. "6,7"; empty: no pinning).
set -eu
build=$(cd "${1:?usage: $0 <build dir> [rounds]}" && pwd)
rounds=${2:-3}
pin=""
[ -n "${PIN:-}" ] && pin="taskset -c $PIN"
r=1
while [ "$r" -le "$rounds" ]; do
    printf 'round=%s load=%s\n' "$r" "$(cut -d' ' -f1-3 /proc/loadavg)"
    # The server started under taskset keeps its cores.
    LIBGL_ALWAYS_SOFTWARE=1 $pin xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/copy_cost"
    r=$((r + 1))
done
