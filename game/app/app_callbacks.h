// The game's answers to the window: close requests, focus changes and the
// window-mode switch.
#pragma once

#include "game/shell/window_state.h"

namespace game {

// True lets the window close. During a level still in play it opens the
// in-level exit question instead, unless that question is already open; a
// won level (or picture) is recorded as won first and asks nothing.
bool ConfirmExit();
// Holds the level timer when a level is played with nothing over it.
bool PauseOnFocusLost();
bool ResumeOnFocusGained();
// Whether a window-mode switch may happen; an open options window starts
// closing first.
bool CanSwitchFullscreen();

}  // namespace game
