// What each transition does behind its start animation.
#pragma once

namespace game {

// The switch of that code: screens closed and opened, a level loaded, a
// save point applied or the music changed, and the end sound where the
// code has one. Called once, when the start animation has finished (codes
// 0 and 1 at once); the transitions reach it through TransitionSwitch.
void PerformTransitionSwitch(int code);

}  // namespace game
