// The table of screens: three flags per screen (input, update, render) that
// the per-frame dispatchers read. Screens switch themselves and each other
// fully on or fully off; no code sets a single flag.
//
// The shell folder is the toolkit floor, above the profiles: the screen
// table, the transitions, node pools, cover nodes, hover texts, the text
// format, key sets and the window's state. It uses the profiles and the
// engine; what a screen or a transition does is filled in from the top
// floor (OpenScreen, TransitionSwitch).
#pragma once

#include <array>
#include <vector>

namespace game {

// Every screen by the name of its module. The numbers are the screens'
// places in the table; numbers without a module (0, 24, 28, 33, 34,
// 38 to 42, 45) have no name.
enum class Screen {
    kLevel = 1,
    kMainMenu = 2,
    kMap = 3,
    kInGameMenu = 4,
    kOptions = 5,
    kHeroOpen = 6,
    kLevelResults = 7,
    kTips = 8,
    kPlayers = 9,
    kExit = 10,
    kConfirm = 11,
    kCredits = 12,
    kIntro = 13,  // the start-up screen: logos, loading bar and prompt
    kAbortGame = 14,
    kDialog = 15,
    kPlayerName = 16,
    kDeletePlayer = 17,
    kExtra = 18,  // hero mode
    kHeroGallery = 19,
    kDifficulty = 20,  // the play style
    kStorageNotice = 21,  // what the player is told about their saved games
    kExitInLevel = 22,
    kComics = 23,
    kTreasures = 25,  // the trophy room
    kCastle = 26,
    kUpgradeChoice = 27,
    kCity = 29,  // the city scene behind the map and the main menu
    kReel = 30,
    kView = 31,
    kPictureGame = 32,
    kLevelStart = 35,
    kLevelFailed = 36,
    kNewTrophy = 37,
    kMapHelp = 43,
    kGameHelp = 44,
    kQuit = 46,
    kHiddenCredits = 47,
    kNewPlayerPrompt = 48,
    kOlive = 49,
};

const int kScreenCount = 50;  // places 0 to 49

// Every named screen, in the order of their numbers.
inline constexpr std::array<Screen, 39> kAllScreens = {
    Screen::kLevel,
    Screen::kMainMenu,
    Screen::kMap,
    Screen::kInGameMenu,
    Screen::kOptions,
    Screen::kHeroOpen,
    Screen::kLevelResults,
    Screen::kTips,
    Screen::kPlayers,
    Screen::kExit,
    Screen::kConfirm,
    Screen::kCredits,
    Screen::kIntro,
    Screen::kAbortGame,
    Screen::kDialog,
    Screen::kPlayerName,
    Screen::kDeletePlayer,
    Screen::kExtra,
    Screen::kHeroGallery,
    Screen::kDifficulty,
    Screen::kStorageNotice,
    Screen::kExitInLevel,
    Screen::kComics,
    Screen::kTreasures,
    Screen::kCastle,
    Screen::kUpgradeChoice,
    Screen::kCity,
    Screen::kReel,
    Screen::kView,
    Screen::kPictureGame,
    Screen::kLevelStart,
    Screen::kLevelFailed,
    Screen::kNewTrophy,
    Screen::kMapHelp,
    Screen::kGameHelp,
    Screen::kQuit,
    Screen::kHiddenCredits,
    Screen::kNewPlayerPrompt,
    Screen::kOlive,
};

// The screen's place in the table.
inline int ScreenIndex(Screen screen) { return static_cast<int>(screen); }
// The module's name in lower case with underscores ("main_menu"), as the
// game's test events name screens.
const char* ScreenName(Screen screen);

struct ScreenFlagSet {
    bool input = false;
    bool update = false;
    bool render = false;
};

extern ScreenFlagSet ScreenFlags[kScreenCount];

// Every flag false; at start-up, before any screen opens, and between tests.
void ResetScreens();
void ScreenOn(Screen screen);
void ScreenOff(Screen screen);
bool IsScreenActive(Screen screen);
bool IsScreenInputOn(Screen screen);
bool IsScreenUpdateOn(Screen screen);
bool IsScreenRenderOn(Screen screen);
// The screens up now, in the order of their numbers.
std::vector<Screen> ActiveScreens();

// Opens a screen by its name, for the floors below the screens (the level
// end opens the results window, the menu panel the in-game menu). The top
// floor fills the openers before main; a screen without one stays closed.
typedef void (*ScreenOpener)();
void SetScreenOpener(Screen screen, ScreenOpener opener);
void OpenScreen(Screen screen);

}  // namespace game
