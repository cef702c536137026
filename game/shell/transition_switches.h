// What each transition does behind its start animation.
#pragma once

namespace game {

// The switch of that code: screens closed and opened, a level loaded, a
// save point applied or the music changed, and the end sound where the
// code has one. Called once, when the start animation has finished.
void PerformTransitionSwitch(int code);

}  // namespace game
