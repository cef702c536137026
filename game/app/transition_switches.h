// What each transition does behind its start animation.
#pragma once

#include <string>
#include <vector>

#include "game/shell/transitions.h"

namespace game {

// The switch of that transition: screens closed and opened, a level loaded,
// a save point applied or the music changed, and the end sound where it has
// one. Called once, when the start animation has finished (the start-up's
// fades at once); the transitions reach it through TransitionSwitch.
void PerformTransitionSwitch(Transition transition);

// The groups whose pictures the screens that transition opens show, readied
// ahead (see TransitionGroupsAhead): a board level's own, its interface's,
// the fonts' and its background's, whose nodes the switch makes.
std::vector<std::string> GroupsShownAfter(Transition transition);

// The city's group for the transitions to a level, which covers the city
// for the whole level (see TransitionGroupsCovered); none for the others.
std::vector<std::string> GroupsCoveredBy(Transition transition);

// The city's group for the transitions to the map and to the main menu,
// which show the city again (see TransitionGroupsShownAgain).
std::vector<std::string> GroupsShownAgainBy(Transition transition);

// A part of the screens that transition opens built ahead (see
// TransitionPartAhead): a board level's panels when no level is open, then
// its start scroll.
bool BuildPartAhead(Transition transition);

}  // namespace game
