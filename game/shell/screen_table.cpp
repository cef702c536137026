#include "game/shell/screen_table.h"

namespace game {

ScreenFlagSet ScreenFlags[kScreenCount];

namespace {
bool Valid(int screen) { return screen >= 0 && screen < kScreenCount; }
}  // namespace

void ResetScreens() {
    for (ScreenFlagSet& f : ScreenFlags) f = ScreenFlagSet();
}

void ScreenOn(int screen) {
    if (Valid(screen)) ScreenFlags[screen] = ScreenFlagSet{true, true, true};
}

void ScreenOff(int screen) {
    if (Valid(screen)) ScreenFlags[screen] = ScreenFlagSet();
}

bool IsScreenActive(int screen) {
    if (!Valid(screen)) return false;
    const ScreenFlagSet& f = ScreenFlags[screen];
    return f.input || f.update || f.render;
}

bool IsScreenInputOn(int screen) { return Valid(screen) && ScreenFlags[screen].input; }
bool IsScreenUpdateOn(int screen) { return Valid(screen) && ScreenFlags[screen].update; }
bool IsScreenRenderOn(int screen) { return Valid(screen) && ScreenFlags[screen].render; }

}  // namespace game
