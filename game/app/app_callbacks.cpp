#include "game/app/app_callbacks.h"

#include "game/interface/level_interface.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/screens/a22_exit_in_level.h"
#include "game/screens/a8_tips.h"
#include "game/shell/screen_table.h"

namespace game {

namespace {

// A window over the level or a tip holds the timer itself; focus changes
// must leave its hold alone.
bool LevelPlayedWithNothingOver() {
    return IsScreenActive(Screen::kLevel) && !LevelInputBlocked && !A8_IsOpen();
}

}  // namespace

bool ConfirmExit() {
    // A level (or picture) that is won is recorded first: leaving then
    // loses nothing, and the level counts as finished.
    KeepWonLevel();
    if (IsScreenActive(Screen::kExitInLevel) || !IsScreenActive(Screen::kLevel) || !LevelStarted) {
        RestoreLevelStartTotals();
        return true;
    }
    A22_Open();
    return false;
}

bool PauseOnFocusLost() {
    AppInactive = true;
    if (LevelPlayedWithNothingOver()) TimerPanel.paused = true;
    return true;
}

bool ResumeOnFocusGained() {
    AppInactive = false;
    if (LevelPlayedWithNothingOver()) TimerPanel.paused = false;
    return true;
}

// The options stay open: their full-screen box follows the window.
bool CanSwitchFullscreen() { return WindowedModePossible; }

}  // namespace game
