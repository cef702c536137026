/*
 * Puts the globals shared by the shell, the map, the level and the profiles back to start values,
 * group by group. Simple flags are assigned directly, records are replaced by default-constructed
 * ones, and objects with their own state are cleared through their own calls. No script is run or
 * closed here, so settings that ReadSettings took from the scripts into the records reset below
 * come back only when it runs again.
 */
#include "game/app/reset_game_state.h"

#include "engine/tern_scene_registry.h"
#include "game/city/city_map.h"
#include "game/city/map_flags.h"
#include "game/city/map_loading.h"
#include "game/city/save_points.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_window_link.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/storage_notices.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a31_view.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a5_options.h"
#include "game/screens/a9_players.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/cursor_name.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "game/shell/window_state.h"

namespace game {

void ResetGameState() {
    ResetScreens();
    ResetTransition();
    ModalState = 0;
    MainMenuCovered = MapScreenCovered = ViewCovered = HeroModeCovered = MiniGameCovered = false;
    OptionsDialogOpen = PlayersDialogOpen = InGameMenuDialogOpen = false;
    A13LogoPhase = A13LoadingPhase = false;
    // With WindowedModePossible false, CanSwitchFullscreen refuses a window-mode switch until
    // something sets the flag again, as RunGame does from the work area.
    AppInactive = WindowedModePossible = false;
    CursorWanted.clear();
    // An empty shown name differs from the "cursor_menu" that UpdateFrame asks for, so the next
    // frame pushes a cursor again.
    CursorShown.clear();

    MapDanger = MapReelRunning = MapBuyHidden = MapBuildAppearing = false;
    MapAllowedButton.clear();
    MapShopState = 0;
    MapLoadingProgress = 0;
    PendingReelSet = false;
    PendingReelName.clear();
    LastSavePointName.clear();
    CityMap.EnableInteraction();

    LevelInterface.Clear();
    Board.ClearPools();
    // No cell or chip of a former level stays on the field.
    for (FieldCell& cell : Board.cells) cell = FieldCell();
    for (FieldElement& element : Board.elements) element = FieldElement();
    // A board left shown, or coming in, goes on with its waves and tips.
    Board.appear_running = Board.board_shown = Board.ready_told = false;
    LevelWindows = LevelWindowLink();
    LevelInputBlocked = LevelStarted = LevelInPlay = LevelScreenLive = false;
    LevelCheated = false;
    CastleFlag = false;
    HoldWin(nullptr);
    TimerPanel.paused = false;

    CurrentProfile = PlayerProfile();
    // The level type is set after the whole record has been replaced; in the other order the fresh
    // PlayerProfile would overwrite it. LevelStartProfile below keeps the plain default.
    CurrentProfile.level_type = "level_basic";
    LevelStartProfile = PlayerProfile();
    GameOptions = GameOptionsRecord();
    ProfileList = ProfileListRecord();
    TrophyBook.ClearPending();
    // The profiles lose their pointer to the game script here. LoadPlayers sets it again, so a
    // test that needs it must go through there or set it itself.
    SetProfileGameScript(nullptr);
    SetGameplayLogOn(false);
    ForgetStorageNotices();

    // This also drops the debug switches and number forms read from the scripts, not just those
    // changed by key chords during play.
    DebugSwitches = DebugSwitchSet();
    TextsFormat = TextsFormatRules();
    BindKeys();
    tern_engine::SceneRegistry::Instance().Clear();
    ForgetPlaces();
}

}  // namespace game
