#!/bin/bash
# The tests follow the game through its declared events only
# (game/shell/game_events.h), each read through one helper: e2e_event in the
# end-to-end scripts, ReadEvent in C++. Prints what breaks that
# ("file:line: text") and fails when there is any:
#  - a script but the helpers' own (tests/e2e/lib.sh) that writes a log
#    line's form of its own (an escaped "|"), but for the Error and Critical
#    checks and the engine's own line form, or a string that begins an
#    event's line ("event <name>");
#  - an event a script asks e2e_event for, or a screen it names
#    (e2e_wait_screen, e2e_wait_screen_off, e2e_wait_dialog, e2e_wait_open,
#    e2e_opened_since_on and the screen events), that the game does not
#    declare;
#  - a C++ test that writes an event's line by hand.
# Usage: tools/check_events.sh
cd "$(dirname "$0")/.." || exit 2
scripts=$(ls tests/e2e/*.sh bench/*.sh 2>/dev/null)
events=$(sed -n 's/.*case Event::k[A-Za-z]*: return "\([a-z_]*\)";.*/\1/p' game/shell/game_events.cpp)
screens=$(sed -n 's/.*case Screen::k[A-Za-z]*: return "\([a-z_]*\)";.*/\1/p' game/shell/screen_table.cpp)
[ -n "$events" ] && [ -n "$screens" ] || { echo "no events or screens found in the game's sources" >&2; exit 2; }

found=""
add() { found+="$1"$'\n'; }

# Log wording of a script's own.
while IFS= read -r line; do
    [ -n "$line" ] && add "$line: a log line's form of the script's own (use e2e_event)"
done < <(grep -nE '\\\||["'"'"']event [a-z_]+' $(printf '%s\n' $scripts | grep -vx tests/e2e/lib.sh) |
    grep -vE '\((Error\|Critical)\)|at tern_core:' |
    grep -vE ':[0-9]+: *#')

# Names a script gives: each must be declared. A name may be a regular
# expression in quotes ("transition_(started|finished)"): it must match a
# declared one. A script's own variable is not looked at.
given() {  # <what> <declared names> <expression before the name>
    local what="$1" names="$2" at name
    while IFS=$'\t' read -r at name; do
        name=${name#\"}
        name=${name%\"}
        case "$name" in '$'* | '') continue ;; esac
        printf '%s\n' "$names" | grep -qxE -- "$name" || add "$at: $name is no $what the game declares"
    done < <(grep -noE "$3 +(\"[^\"]*\"|[a-z_]+)" $scripts | sed -E "s/^([^:]+:[0-9]+):$3 +/\1\t/")
}
given event "$events" 'e2e_event'
given screen "$screens" 'e2e_event +(screen_on|screen_off|window_open)'
given screen "$screens" 'e2e_(wait_screen|wait_screen_off|wait_dialog|wait_open|opened_since_on)'

# Event lines written by hand in C++ tests (but in the events' own test,
# which shows lines that are none).
while IFS= read -r line; do
    [ -n "$line" ] && add "$line: an event's line written by hand (use game::ReadEvent)"
done < <(grep -rnE --include='*.cpp' --include='*.h' '"[^"]*(\| Debug +\| )?event (started|[a-z]+_[a-z_]+)' tests |
    grep -v '^tests/game/game_events_test\.cpp:')

found=$(printf '%s' "$found" | grep -v '^$')
if [ -n "$found" ]; then
    printf '%s\n' "$found"
    echo "places where a test leaves the game's declared events: $(printf '%s\n' "$found" | wc -l)" >&2
    exit 1
fi
