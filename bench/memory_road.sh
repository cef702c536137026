#!/bin/bash
# Resident memory of the game along the campaign's road
# (tests/e2e/campaign_road.sh, the testers' chords, from a fresh home), a
# line per level won: the peak since the last win (the kernel's high-water
# mark, VmHWM, reset at each win through /proc/PID/clear_refs, so no peak
# between samples is missed) and the lowest resident size seen in that time
# (sampled each second: the floor on the map between levels). Lines are
# "start S level N peak P floor F (anon A file B shmem C)" in MB, the
# floor's resident parts (anonymous, file pages, shared) of the moment it
# was seen; a summary of the peak per ten levels of each start follows.
# The game's process is found by its executable's path among this script's
# descendants, so other games running beside it, of the same build too,
# are not counted. The game finds its data
# beside its executable: an executable of another build goes in a folder
# like the game folder. Run by hand (about an hour for the whole road); not
# part of the test suite.
#
# usage: bench/memory_road.sh <build dir> [output file]
#   The build dir holds aurenfield3-game/ and tests/campaign_player (PLAYER
#   names another campaign player, for a game folder without one); PIN
#   (e.g. "4,5", with LP_NUM_THREADS=2) pins the whole road; ROAD=chapter_one
#   plays the first chapter's shorter road instead; LEVELS=N stops the road
#   after N levels won in all (the game it watches is ended) and adds the
#   peak and the median floor of each ten of them over the starts.
set -u
build=$(cd "${1:?usage: $0 <build dir> [output file]}" && pwd)
out=${2:-/dev/stdout}
here=$(cd "$(dirname "$0")" && pwd)
exe=$(readlink -f "$build/aurenfield3-game/aurenfield3")
player=${PLAYER:-$build/tests/campaign_player}
pin=""
[ -n "${PIN:-}" ] && pin="taskset -c $PIN"

# Our road's game: its executable, and a descendant of this script (other
# runs may play the same build beside it).
ours() {
    local p=$1
    while [ -n "$p" ] && [ "$p" -gt 1 ]; do
        [ "$p" = "$$" ] && return 0
        p=$(awk '$1 == "PPid:" { print $2 }' "/proc/$p/status" 2>/dev/null)
    done
    return 1
}
game_pid() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = "$exe" ] && ours "${p#/proc/}" && { echo "${p#/proc/}"; return; }
    done
}
status_mb() { awk -v k="$1:" '$1 == k { printf "%.1f", $2 / 1024 }' "/proc/$2/status" 2>/dev/null; }

pid="" rss="" start=0 level=0 floor="" parts="" partial="" won=0
{
    $pin "$here/../tests/e2e/campaign_road.sh" "$exe" "$build/aurenfield3-game" "$player" "" "${ROAD:-whole}" 2>&1
} | while true; do
    line=""
    IFS= read -r -t 1 line
    got=$?
    # A timeout may split a line: its start waits for the rest.
    if [ "$got" -gt 128 ]; then
        partial+=$line
        line=""
    else
        line=$partial$line
        partial=""
    fi
    if [ -z "$pid" ] || [ ! -d "/proc/$pid" ]; then
        pid=$(game_pid)
        if [ -n "$pid" ]; then start=$((start + 1)) level=0 floor=""; fi
    fi
    if [ -n "$pid" ]; then
        rss=$(status_mb VmRSS "$pid")
        if [ -n "$rss" ] && { [ -z "$floor" ] || awk -v a="$rss" -v b="$floor" 'BEGIN { exit !(a < b) }'; }; then
            floor=$rss
            parts="anon $(status_mb RssAnon "$pid") file $(status_mb RssFile "$pid") shmem $(status_mb RssShmem "$pid")"
        fi
    fi
    case "$line" in
    "won "*)
        level=$((level + 1))
        echo "start $start level $level peak $(status_mb VmHWM "$pid") floor $floor ($parts)  ($line)" >>"$out"
        echo 5 >"/proc/$pid/clear_refs" 2>/dev/null
        floor=""
        won=$((won + 1))
        # The road fails once its game is gone: its report is not read.
        if [ "$won" = "${LEVELS:-}" ]; then
            kill "$pid"
            break
        fi
        ;;
    "") ;;
    *) echo "# $line" >>"$out" ;;
    esac
    # read's status is above 128 on a timeout, 1 at the end of the output.
    [ "$got" -eq 1 ] && [ -z "$line" ] && break
done
[ "$out" != /dev/stdout ] && awk '
    $1 == "start" && $3 == "level" { s = $2; n = $4; t = int((n - 1) / 10); if ($6 > peak[s, t]) peak[s, t] = $6; last[s] = t; starts[s] = 1 }
    END { for (s in starts) { line = "start " s " peak per ten levels:"; for (t = 0; t <= last[s]; t++) line = line " " peak[s, t]; print line } }
' "$out" | sort | tee -a "$out"
[ "$out" != /dev/stdout ] && [ -n "${LEVELS:-}" ] && awk '
    function median(t,   n, i, j, v) {
        n = split(floors[t], v, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { x = v[j]; v[j] = v[j - 1]; v[j - 1] = x }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    # The lines of levels only: the summary above is in the same file.
    $1 == "start" && $3 == "level" { t = int(k / 10); k++; if ($6 > peak[t]) peak[t] = $6; if ($4 > 1) floors[t] = floors[t] " " $8; last = t }
    END { for (t = 0; t <= last; t++) printf "levels %d-%d peak %s floor %s\n", 10 * t + 1, 10 * t + 10, peak[t], median(t) }
' "$out" | tee -a "$out"
