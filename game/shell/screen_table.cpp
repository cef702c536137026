/*
 * Keeps three switches for each screen (input, update and render) and one opener function.
 * ScreenOn and ScreenOff set or clear all three together and report real changes as events, while
 * the query functions only read them. Opening is separate: OpenScreen runs whatever opener was
 * registered and touches no switch itself. Screens outside the table are turned away before any
 * array is indexed.
 */
#include "game/shell/screen_table.h"

#include "game/shell/game_events.h"

namespace game {

ScreenFlagSet ScreenFlags[kScreenCount];

namespace {

// An entry stays empty until SetScreenOpener fills it, and OpenScreen passes over empty ones.
ScreenOpener g_openers[kScreenCount];

// Only a cast can make a screen outside the table; it reads as off.
bool Valid(Screen screen) { return ScreenIndex(screen) >= 0 && ScreenIndex(screen) < kScreenCount; }

// Which screens are up, told only when a screen really changes.
void TellSwitch(Screen screen, bool on) {
    // Compares with the switches as they still are, so it has to run before they are written. A
    // screen with just one switch on already counts as active, and turning it fully on tells
    // nothing.
    if (IsScreenActive(screen) == on) return;
    TellEvent(on ? Event::kScreenOn : Event::kScreenOff, {ScreenName(screen)});
}

}  // namespace

// These names go out with the screen events, so changing one changes what listeners receive. A
// value that matches no case gives an empty string.
const char* ScreenName(Screen screen) {
    switch (screen) {
        case Screen::kLevel: return "level";
        case Screen::kMainMenu: return "main_menu";
        case Screen::kMap: return "map";
        case Screen::kInGameMenu: return "in_game_menu";
        case Screen::kOptions: return "options";
        case Screen::kHeroOpen: return "hero_open";
        case Screen::kLevelResults: return "level_results";
        case Screen::kTips: return "tips";
        case Screen::kPlayers: return "players";
        case Screen::kExit: return "exit";
        case Screen::kConfirm: return "confirm";
        case Screen::kCredits: return "credits";
        case Screen::kIntro: return "intro";
        case Screen::kAbortGame: return "abort_game";
        case Screen::kDialog: return "dialog";
        case Screen::kPlayerName: return "player_name";
        case Screen::kDeletePlayer: return "delete_player";
        case Screen::kExtra: return "extra";
        case Screen::kHeroGallery: return "hero_gallery";
        case Screen::kDifficulty: return "difficulty";
        case Screen::kStorageNotice: return "storage_notice";
        case Screen::kExitInLevel: return "exit_in_level";
        case Screen::kComics: return "comics";
        case Screen::kTreasures: return "treasures";
        case Screen::kCastle: return "castle";
        case Screen::kUpgradeChoice: return "upgrade_choice";
        case Screen::kCity: return "city";
        case Screen::kReel: return "reel";
        case Screen::kView: return "view";
        case Screen::kPictureGame: return "picture_game";
        case Screen::kLevelStart: return "level_start";
        case Screen::kLevelFailed: return "level_failed";
        case Screen::kNewTrophy: return "new_trophy";
        case Screen::kMapHelp: return "map_help";
        case Screen::kGameHelp: return "game_help";
        case Screen::kQuit: return "quit";
        case Screen::kHiddenCredits: return "hidden_credits";
        case Screen::kNewPlayerPrompt: return "new_player_prompt";
        case Screen::kOlive: return "olive";
    }
    return "";
}

// Clears the switches without telling any event, and leaves the openers registered.
void ResetScreens() {
    for (ScreenFlagSet& f : ScreenFlags) f = ScreenFlagSet();
}

void ScreenOn(Screen screen) {
    if (!Valid(screen)) return;
    // Told before the write below; the other way round, the screen would already read as active
    // and no event would go out.
    TellSwitch(screen, true);
    ScreenFlags[ScreenIndex(screen)] = ScreenFlagSet{true, true, true};
}

void ScreenOff(Screen screen) {
    if (!Valid(screen)) return;
    TellSwitch(screen, false);
    ScreenFlags[ScreenIndex(screen)] = ScreenFlagSet();
}

bool IsScreenActive(Screen screen) {
    if (!Valid(screen)) return false;
    const ScreenFlagSet& f = ScreenFlags[ScreenIndex(screen)];
    // One switch is enough, so a screen that is drawn but takes no input still counts as active.
    return f.input || f.update || f.render;
}

// In these three, Valid comes first so that a bad index never reaches the array.
bool IsScreenInputOn(Screen screen) { return Valid(screen) && ScreenFlags[ScreenIndex(screen)].input; }
bool IsScreenUpdateOn(Screen screen) { return Valid(screen) && ScreenFlags[ScreenIndex(screen)].update; }
bool IsScreenRenderOn(Screen screen) { return Valid(screen) && ScreenFlags[ScreenIndex(screen)].render; }

// The result follows the order of kAllScreens, not the order in which screens were turned on.
std::vector<Screen> ActiveScreens() {
    std::vector<Screen> on;
    for (Screen s : kAllScreens) {
        if (IsScreenActive(s)) on.push_back(s);
    }
    return on;
}

// A later call replaces the earlier opener.
void SetScreenOpener(Screen screen, ScreenOpener opener) {
    if (Valid(screen)) g_openers[ScreenIndex(screen)] = opener;
}

void OpenScreen(Screen screen) {
    if (Valid(screen) && g_openers[ScreenIndex(screen)]) g_openers[ScreenIndex(screen)]();
}

}  // namespace game
