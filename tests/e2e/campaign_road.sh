#!/bin/bash
# The whole demo campaign in the real window, from a fresh home to the final
# comic, as a person would play it with the testers' win chords (the game
# folder's copy has debug.is_cheats on): the player (campaign_player.py)
# reads the game's Debug lines, answers every window, buys what the gold
# allows and wins each level with its chord; it prints a line per level won.
# On the way it leaves twice through the main menu's exit, in the middle of
# the first chapter and at the start of the third, and each next start must
# go on from where the player left. Run by hand (it takes about an hour:
# the levels, comics and windows run at their own pace); not part of ./test.
# usage: campaign_road.sh <exe> <game folder> [screenshot folder]
. "$(dirname "$0")/lib.sh"
player="$(cd "$(dirname "$0")" && pwd)/campaign_player.py"
e2e_init "$1" "$2" "${3:-}"
started=$SECONDS

# The testers' chords, in this run's own copy of the game script.
rm tern_game.lua
cp "$E2E_GAME_DIR/tern_game.lua" tern_game.lua
printf '\ndebug.is_cheats = true\n' >>tern_game.lua

profile_value() { sed -n "s/^$1 = \(.*\);/\1/p" "$(ls -t "$E2E_STORAGE"/profile_[0-9].lua | head -n 1)" | tr -d '"'; }
where() { echo "chapter $(($(profile_value chapter) + 1)), $(profile_value level_type) $(profile_value level_num) (level_common $(profile_value level_common)), gold $(profile_value gold)"; }
play() {
    python3 "$player" "$E2E_LOG" "$E2E_STORAGE" "$E2E_WIN_X" "$E2E_WIN_Y" "$@" || e2e_fail "the campaign stopped"
}
leave_and_come_back() {
    e2e_wait_exit 60
    e2e_expect_exit_status 0
    local left
    left=$(where)
    echo "left at $left after $((SECONDS - started)) s"
    resume="$(profile_value chapter):$(profile_value level_common)"
    e2e_start
}

e2e_start
play --quit-after-wins 3
leave_and_come_back
# Each next start goes on at the level where the last one left.
play --quit-at-chapter 2 --resume-at "$resume"
leave_and_come_back
play --final-comic --resume-at "$resume"
[ -n "$E2E_SHOTS" ] && e2e_shot campaign_final_comic
echo "the final comic after $((SECONDS - started)) s"
kill -TERM "$E2E_GAME"
e2e_poll 10 e2e_not_running || kill -TERM "$E2E_GAME" 2>/dev/null
e2e_expect_exit_status 0
grep -q 'is_game_win = 1' "$E2E_STORAGE"/profile_[0-9].lua || e2e_fail "the final comic did not mark the story won"
echo "ok"
