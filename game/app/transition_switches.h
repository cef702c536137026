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

// A part of the screens that transition opens built ahead (see
// TransitionPartAhead): a board level's panels when no level is open, then
// its start scroll.
bool BuildPartAhead(Transition transition);

}  // namespace game
