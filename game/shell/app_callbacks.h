// The game's answers to the window: close requests, focus changes and the
// window-mode switch.
#pragma once

namespace game {

// The desktop's work area for full-screen windows is at least 1024 x 768;
// otherwise the game always runs full screen.
extern bool WindowedModePossible;
// The window has lost the focus.
extern bool AppInactive;

// True lets the window close. During a level it opens the in-level exit
// question instead, unless that question is already open.
bool ConfirmExit();
// Holds the level timer when a level is played with nothing over it.
bool PauseOnFocusLost();
bool ResumeOnFocusGained();
// Whether a window-mode switch may happen; an open options window starts
// closing first.
bool CanSwitchFullscreen();

}  // namespace game
