#!/bin/bash
# The demo campaign in the real window, from a fresh home, as a person would
# play it with the testers' win chords (the game folder's copy has
# debug.is_cheats on): the campaign player (tests/campaign, the same player
# the recording window's campaign test uses) reads the game's events, finds
# what to click by name where the game says it is, answers every window,
# buys what the map points at and wins each level with its chord; it prints
# a line per level won.
#
# The whole road (the default) goes to the final comic and leaves twice on
# the way through the main menu's exit, in the middle of the first chapter
# and at the start of the third; each next start must go on from where the
# player left. It takes about an hour (the levels, comics and windows run at
# their own pace) and is run by hand. The first chapter's road ("chapter_one",
# in ./test) leaves in the middle of the chapter the same way, and its next
# start plays on through the rescue level, the picture game and a purchase to
# the next level's win, and leaves again (the rest of the chapter only goes
# round its extra levels for gold, which the whole road plays).
# usage: campaign_road.sh <exe> <game folder> <campaign player> [screenshot folder] [whole|chapter_one]
. "$(dirname "$0")/lib.sh"
player="$3"
road="${5:-whole}"
e2e_init "$1" "$2" "${4:-}"
started=$SECONDS
[ -x "$player" ] || e2e_fail "no campaign player $player"

# The testers' chords, in this run's own copy of the game script.
rm tern_game.lua
cp "$E2E_GAME_DIR/tern_game.lua" tern_game.lua
printf '\ndebug.is_cheats = true\n' >>tern_game.lua

profile_value() { sed -n "s/^$1 = \(.*\);/\1/p" "$(ls -t "$E2E_STORAGE"/profile_[0-9].lua | head -n 1)" | tr -d '"'; }
where() { echo "chapter $(($(profile_value chapter) + 1)), $(profile_value level_type) $(profile_value level_num) (level_common $(profile_value level_common)), gold $(profile_value gold)"; }
play() {
    "$player" "$E2E_LOG" "$E2E_WIN_X" "$E2E_WIN_Y" "$E2E_GAME" "$@" || e2e_fail "the campaign stopped"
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
e2e_log_has "$(e2e_event building_restored)" || e2e_fail "the first start bought nothing"
leave_and_come_back
# Each next start goes on at the level where the last one left.
if [ "$road" = chapter_one ]; then
    # The gold a win brings depends on how fast it was won: on a loaded
    # machine the third win may not pay for a purchase yet, and the start
    # plays on round the extra levels until it has bought something.
    play --quit-after-wins 3 --after-a-purchase --resume-at "$resume"
    e2e_wait_exit 60
    e2e_expect_exit_status 0
    e2e_log_has "$(e2e_event level_begun "[^ ]+" crash)" || e2e_fail "no rescue level was played"
    e2e_log_has "$(e2e_event picture won)" || e2e_fail "the picture game was not won"
    e2e_log_has "$(e2e_event building_restored)" || e2e_fail "the second start bought nothing"
    echo "left at $(where) after $((SECONDS - started)) s"
    echo "ok"
    exit 0
fi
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
