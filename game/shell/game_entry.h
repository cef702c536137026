// The game's side of start-up and shut-down.
#pragma once

namespace game {

// Runs the whole program and returns its exit code.
int RunGame();

// The game's answers to the engine.
bool ConfirmExit();
bool PauseOnFocusLost();
bool ResumeOnFocusGained();
bool CanSwitchFullscreen();

extern bool WindowedModePossible;
extern bool AppInactive;

}  // namespace game
