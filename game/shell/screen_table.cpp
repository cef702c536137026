#include "game/shell/screen_table.h"

#include <string>

#include "engine/tern_log.h"
#include "engine/tern_log_level.h"

namespace game {

ScreenFlagSet ScreenFlags[kScreenCount];
ScreenOpener ScreenOpeners[kScreenCount];

namespace {
bool Valid(int screen) { return screen >= 0 && screen < kScreenCount; }

// Which screens are up, for whoever reads the log (the end-to-end runs wait
// on these lines); written only when a screen really changes.
void LogSwitch(int screen, bool on) {
    if (IsScreenActive(screen) == on || !tern_engine::LogEnabled(tern_engine::LOG_DEBUG)) return;
    tern_engine::Log(tern_engine::LOG_DEBUG, "screen_table", __LINE__,
                     (on ? "ScreenOn " : "ScreenOff ") + std::to_string(screen));
}
}  // namespace

void ResetScreens() {
    for (ScreenFlagSet& f : ScreenFlags) f = ScreenFlagSet();
}

void ScreenOn(int screen) {
    if (!Valid(screen)) return;
    LogSwitch(screen, true);
    ScreenFlags[screen] = ScreenFlagSet{true, true, true};
}

void ScreenOff(int screen) {
    if (!Valid(screen)) return;
    LogSwitch(screen, false);
    ScreenFlags[screen] = ScreenFlagSet();
}

bool IsScreenActive(int screen) {
    if (!Valid(screen)) return false;
    const ScreenFlagSet& f = ScreenFlags[screen];
    return f.input || f.update || f.render;
}

bool IsScreenInputOn(int screen) { return Valid(screen) && ScreenFlags[screen].input; }
bool IsScreenUpdateOn(int screen) { return Valid(screen) && ScreenFlags[screen].update; }
bool IsScreenRenderOn(int screen) { return Valid(screen) && ScreenFlags[screen].render; }

void OpenScreen(int screen) {
    if (Valid(screen) && ScreenOpeners[screen]) ScreenOpeners[screen]();
}

}  // namespace game
