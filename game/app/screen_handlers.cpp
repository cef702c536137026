/*
 * Keeps one table with the input, update and render function of each screen, and the lists that
 * say in which order a frame goes through them. The table is filled from a switch during static
 * initialization, before main, and is indexed by ScreenIndex. Each frame the dispatcher walks a
 * list, tests the screen's flag and calls what HandlersOf finds in the table. A new screen
 * therefore needs both a case in the switch and a place in the lists: without the case its
 * handlers are null and skipped, and without the place they are never reached.
 */
#include "game/app/screen_handlers.h"

#include "game/city/city_map.h"
#include "game/level/a1_level.h"
#include "game/minigames/picture_game.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a14_abort_game.h"
#include "game/screens/a15_dialog.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_delete_player.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a19_hero_gallery.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a21_storage_notice.h"
#include "game/screens/a22_exit_in_level.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade_choice.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a30_reel.h"
#include "game/screens/a31_view.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a36_level_failed.h"
#include "game/screens/a37_new_trophy.h"
#include "game/screens/a3_map.h"
#include "game/screens/a43_map_help.h"
#include "game/screens/a44_game_help.h"
#include "game/screens/a46_quit.h"
#include "game/screens/a47_hidden_credits.h"
#include "game/screens/a48_new_player_prompt.h"
#include "game/screens/a49_olive.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a5_options.h"
#include "game/screens/a6_hero_open.h"
#include "game/screens/a7_level_results.h"
#include "game/screens/a8_tips.h"
#include "game/screens/a9_players.h"

namespace game {

namespace {

using S = Screen;

// ScreenHandler is a plain function pointer, which cannot hold a member function together with its
// object. These wrappers give CityMap and PictureGame the same shape as the free functions of the
// other screens.
void CityMapInput() { CityMap.Input(); }
void CityMapUpdate() { CityMap.Update(); }
void CityMapRender() { CityMap.Render(); }
void PictureGameInput() { PictureGame.Input(); }
void PictureGameUpdate() { PictureGame.Update(); }
void PictureGameRender() { PictureGame.Render(); }

// Maps a screen to its three functions in the order input, update, render. The three share one
// pointer type, so the compiler does not notice two of them swapped.
ScreenHandlerSet ModuleHandlers(Screen screen) {
    switch (screen) {
        case S::kLevel: return ScreenHandlerSet{A1_Input, A1_Update, A1_Render};
        case S::kMainMenu: return ScreenHandlerSet{A2_Input, A2_Update, A2_Render};
        case S::kMap: return ScreenHandlerSet{A3_Input, A3_Update, A3_Render};
        case S::kInGameMenu: return ScreenHandlerSet{A4_Input, A4_Update, A4_Render};
        case S::kOptions: return ScreenHandlerSet{A5_Input, A5_Update, A5_Render};
        case S::kHeroOpen: return ScreenHandlerSet{A6_Input, A6_Update, A6_Render};
        case S::kLevelResults: return ScreenHandlerSet{A7_Input, A7_Update, A7_Render};
        case S::kTips: return ScreenHandlerSet{A8_Input, A8_Update, A8_Render};
        case S::kPlayers: return ScreenHandlerSet{A9_Input, A9_Update, A9_Render};
        case S::kExit: return ScreenHandlerSet{A10_Input, A10_Update, A10_Render};
        case S::kConfirm: return ScreenHandlerSet{A11_Input, A11_Update, A11_Render};
        case S::kCredits: return ScreenHandlerSet{A12_Input, A12_Update, A12_Render};
        case S::kIntro: return ScreenHandlerSet{A13_Input, A13_Update, A13_Render};
        case S::kAbortGame: return ScreenHandlerSet{A14_Input, A14_Update, A14_Render};
        case S::kDialog: return ScreenHandlerSet{A15_Input, A15_Update, A15_Render};
        case S::kPlayerName: return ScreenHandlerSet{A16_Input, A16_Update, A16_Render};
        case S::kDeletePlayer: return ScreenHandlerSet{A17_Input, A17_Update, A17_Render};
        case S::kExtra: return ScreenHandlerSet{A18_Input, A18_Update, A18_Render};
        case S::kHeroGallery: return ScreenHandlerSet{A19_Input, A19_Update, A19_Render};
        case S::kDifficulty: return ScreenHandlerSet{A20_Input, A20_Update, A20_Render};
        case S::kStorageNotice: return ScreenHandlerSet{A21_Input, A21_Update, A21_Render};
        case S::kExitInLevel: return ScreenHandlerSet{A22_Input, A22_Update, A22_Render};
        case S::kComics: return ScreenHandlerSet{A23_Input, A23_Update, A23_Render};
        case S::kTreasures: return ScreenHandlerSet{A25_Input, A25_Update, A25_Render};
        case S::kCastle: return ScreenHandlerSet{A26_Input, A26_Update, A26_Render};
        case S::kUpgradeChoice: return ScreenHandlerSet{A27_Input, A27_Update, A27_Render};
        case S::kCity: return ScreenHandlerSet{CityMapInput, CityMapUpdate, CityMapRender};
        case S::kReel: return ScreenHandlerSet{A30_Input, A30_Update, A30_Render};
        case S::kView: return ScreenHandlerSet{A31_Input, A31_Update, A31_Render};
        case S::kPictureGame: return ScreenHandlerSet{PictureGameInput, PictureGameUpdate, PictureGameRender};
        case S::kLevelStart: return ScreenHandlerSet{A35_Input, A35_Update, A35_Render};
        case S::kLevelFailed: return ScreenHandlerSet{A36_Input, A36_Update, A36_Render};
        case S::kNewTrophy: return ScreenHandlerSet{A37_Input, A37_Update, A37_Render};
        case S::kMapHelp: return ScreenHandlerSet{A43_Input, A43_Update, A43_Render};
        case S::kGameHelp: return ScreenHandlerSet{A44_Input, A44_Update, A44_Render};
        case S::kQuit: return ScreenHandlerSet{A46_Input, A46_Update, A46_Render};
        case S::kHiddenCredits: return ScreenHandlerSet{A47_Input, A47_Update, A47_Render};
        case S::kNewPlayerPrompt: return ScreenHandlerSet{A48_Input, A48_Update, A48_Render};
        case S::kOlive: return ScreenHandlerSet{A49_Input, A49_Update, A49_Render};
    }
    // A screen without a case gets three null handlers. The dispatcher tests for null before each
    // call, so such a screen does nothing.
    return ScreenHandlerSet();
}

// Holds the live handlers, which tests may replace. ModuleHandlers is read only while the table is
// being filled, so later changes to an entry last until it is written again.
ScreenHandlerSet g_handlers[kScreenCount];

// Fills the table from its constructor, so no start-up code has to remember to do it.
struct HandlerTableInit {
    HandlerTableInit() {
        for (Screen s : kAllScreens) g_handlers[ScreenIndex(s)] = ModuleHandlers(s);
    }
};

// Must stay below g_handlers: objects of one file are initialized in the order of their
// definitions, and the table has to exist before it is filled.
HandlerTableInit g_handler_table_init;

}  // namespace

// Returns a reference into the table, so assigning through it replaces the handlers for all later
// frames. A caller who only wants to look should not write to the result.
ScreenHandlerSet& HandlersOf(Screen screen) { return g_handlers[ScreenIndex(screen)]; }

// The copy is in table order, by screen index, which is the order RestoreScreenHandlers expects.
std::vector<ScreenHandlerSet> SaveScreenHandlers() {
    return std::vector<ScreenHandlerSet>(g_handlers, g_handlers + kScreenCount);
}

// Copies entries up to the shorter of the two lengths. A saved list of 2 entries restores indexes
// 0 and 1 and leaves the rest of the table as it is; a longer list than the table has its surplus
// ignored.
void RestoreScreenHandlers(const std::vector<ScreenHandlerSet>& saved) {
    for (int i = 0; i < kScreenCount && i < static_cast<int>(saved.size()); ++i) g_handlers[i] = saved[i];
}

// With several of these flags set, only the first screen in the list gets the input: hidden
// credits before the exit question, and that before the storage notice. None of the three appears
// in kInputOrder, so this list is their only way to input.
const std::vector<Screen> kExclusiveInputScreens = {
    S::kHiddenCredits, S::kExitInLevel, S::kStorageNotice,
};

// The place in the list also decides when a switch takes effect. If the level's handler turns on
// the input of the tips, which stand last, the tips handle input in the same frame; if the tips
// turn on the level's input, the level has already been passed and waits for the next frame.
const std::vector<Screen> kInputOrder = {
    S::kLevel, S::kMainMenu, S::kMap, S::kInGameMenu, S::kOptions, S::kHeroOpen, S::kLevelResults, S::kPlayers,
    S::kExit, S::kIntro, S::kAbortGame, S::kDialog, S::kPlayerName, S::kDeletePlayer, S::kExtra, S::kHeroGallery,
    S::kCredits, S::kDifficulty, S::kComics, S::kTreasures, S::kCastle, S::kUpgradeChoice, S::kReel,
    S::kLevelStart, S::kLevelFailed, S::kNewTrophy, S::kMapHelp, S::kGameHelp, S::kQuit, S::kNewPlayerPrompt,
    S::kOlive, S::kConfirm, S::kCity, S::kView, S::kPictureGame, S::kTips,
};

// Runs after the frame's input, tick and transition step. Each screen sees what those before it
// changed in this frame, so the tips, for instance, follow the level and its results. The
// dispatcher passes over the comics while the window has no focus.
const std::vector<Screen> kUpdateOrder = {
    S::kExitInLevel, S::kStorageNotice, S::kLevel, S::kMainMenu, S::kMap, S::kInGameMenu, S::kOptions, S::kHeroOpen, S::kLevelResults,
    S::kTips, S::kPlayers, S::kIntro, S::kExit, S::kAbortGame, S::kDialog, S::kPlayerName, S::kDeletePlayer,
    S::kExtra, S::kHeroGallery, S::kCredits, S::kDifficulty, S::kComics, S::kTreasures, S::kCastle,
    S::kUpgradeChoice, S::kReel, S::kView, S::kLevelStart, S::kLevelFailed, S::kNewTrophy, S::kMapHelp,
    S::kGameHelp, S::kQuit, S::kHiddenCredits, S::kNewPlayerPrompt, S::kOlive, S::kConfirm, S::kCity,
    S::kPictureGame,
};

// A later entry covers an earlier one, so the city lies at the bottom and the exit question on
// top, even over the storage notice. The order is not that of the updates: the difficulty window
// updates long before the confirm window yet is drawn after it. The transition overlay and the
// paused note come after this whole list.
const std::vector<Screen> kRenderOrder = {
    S::kCity, S::kLevel, S::kMainMenu, S::kMap, S::kInGameMenu, S::kOptions, S::kHeroOpen, S::kLevelResults,
    S::kPlayers, S::kIntro, S::kExit, S::kAbortGame, S::kDialog, S::kPlayerName, S::kDeletePlayer, S::kHeroGallery,
    S::kCredits, S::kComics, S::kTreasures, S::kCastle, S::kExtra, S::kUpgradeChoice, S::kReel, S::kView,
    S::kPictureGame, S::kLevelStart, S::kLevelFailed, S::kNewTrophy, S::kMapHelp, S::kGameHelp, S::kQuit,
    S::kHiddenCredits, S::kNewPlayerPrompt, S::kOlive, S::kConfirm, S::kDifficulty, S::kTips, S::kStorageNotice,
    S::kExitInLevel,
};

}  // namespace game
