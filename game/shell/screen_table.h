// The table of numbered screens: three flags per screen (input, update,
// render) that the per-frame dispatchers read. Screens switch themselves
// and each other fully on or fully off; no code sets a single flag.
#pragma once

namespace game {

const int kScreenCount = 50;  // screen numbers 0 to 49

struct ScreenFlagSet {
    bool input = false;
    bool update = false;
    bool render = false;
};

extern ScreenFlagSet ScreenFlags[kScreenCount];

// Every flag false; once at start-up, before any screen opens.
void ResetScreens();
// Numbers outside 0..49 are ignored (and read as off).
void ScreenOn(int screen);
void ScreenOff(int screen);
bool IsScreenActive(int screen);
bool IsScreenInputOn(int screen);
bool IsScreenUpdateOn(int screen);
bool IsScreenRenderOn(int screen);

}  // namespace game
