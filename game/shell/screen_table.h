// The table of numbered screens: three flags per screen (input, update,
// render) that the per-frame dispatchers read. Screens switch themselves
// and each other fully on or fully off; no code sets a single flag.
//
// The shell folder is the toolkit floor, above the profiles: the screen
// table, the transitions, node pools, cover nodes, hover texts, the text
// format, key sets and the window's state. It uses the profiles and the
// engine; what a screen or a transition does is filled in from the top
// floor (OpenScreen, TransitionSwitch).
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

// Opens a screen by its number, for the floors below the screens (the level
// end opens the results window, the menu panel the in-game menu). The top
// floor fills the openers before main; a screen without one stays closed.
typedef void (*ScreenOpener)();
extern ScreenOpener ScreenOpeners[kScreenCount];
void OpenScreen(int screen);

}  // namespace game
