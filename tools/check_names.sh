#!/bin/sh
# Screens, transitions, task kinds and prize kinds have names (Screen,
# Transition, TaskKind, PrizeKind); the level data's numbers are turned into
# them once, where the data is read. Prints every bare number the sources
# still give where one of them is meant ("file:line: text") and fails when
# there is one.
# Usage: tools/check_names.sh [source folder ...]   (default: game and tests)
cd "$(dirname "$0")/.." || exit 2
[ $# -gt 0 ] || set -- game tests
found=$(grep -rnE --include='*.h' --include='*.cpp' \
    -e '\b(IsScreen(Active|InputOn|UpdateOn|RenderOn)|ScreenO(n|ff)|OpenScreen|SetScreenOpener|HandlersOf|TellWindowOpen|ScreenName)\( *-?[0-9]' \
    -e '\b(StartTransition|StartOverlayName|EndOverlayName|PerformTransitionSwitch|TransitionSwitch)\( *-?[0-9]' \
    -e '\.(OnEvent|HasOpenTask|GetRemaining|Total)\( *-?[0-9]' \
    -e '\b(TaskKindOf|PrizeKindOf)\( *-?[0-9]' \
    -e '\["type"\]\.ToInt\(\) *(==|!=|[<>]=?) *-?[0-9]' \
    -e 'static_cast< *(game::)?(Screen|Transition|TaskKind|PrizeKind) *> *\( *-?[0-9]' \
    -e '\b(Screen|Transition|TaskKind|PrizeKind) *[({] *-?[0-9]' \
    -e '\b(ScreenIndex|TransitionCode)\([^)]*\) *((==|!=) *-?[0-9]|[<>]=? *-?[1-9])' \
    -e '\bGetTransitionCode\(' \
    -e 'const int k[A-Za-z]*(Screen|Transition)[A-Za-z]* *= *[0-9]' \
    "$@" | grep -vE ':const int k(Screen|Transition)Count = ')
if [ -n "$found" ]; then
    printf '%s\n' "$found"
    echo "$(printf '%s\n' "$found" | wc -l) bare numbers where a screen, transition, task or prize kind is meant" >&2
    exit 1
fi
