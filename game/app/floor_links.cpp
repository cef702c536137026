// The floors below reach what lies above them only through the slots they
// define; the top floor fills them here, before main, so that every program
// that uses the game (the game itself, the tests, the benchmarks) has them.
#include "game/app/transition_switches.h"
#include "game/city/city_map.h"
#include "game/city/map_buildings.h"
#include "game/city/map_flags.h"
#include "game/city/map_screen_link.h"
#include "game/city/save_points.h"
#include "game/interface/results_window_link.h"
#include "game/interface/tip_queue.h"
#include "game/level/city_link.h"
#include "game/level/hidden_object_link.h"
#include "game/minigames/hidden_object_game.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/new_player.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a30_reel.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a36_level_failed.h"
#include "game/screens/a3_map.h"
#include "game/screens/a44_game_help.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a7_level_results.h"
#include "game/screens/a8_tips.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

namespace {

// Each Link function only stores callables in slots; none of the stored functions runs while the
// links are being made.
void LinkProfiles() { ClearMapDanger = [] { MapDanger = false; }; }

// TransitionSwitch and its companions give the shell's transition code the app's group logic, and
// each SetScreenOpener call pairs one screen with the function that opens it. The openers are
// handed over here, not called.
void LinkShell() {
    TransitionSwitch = PerformTransitionSwitch;
    TransitionGroupsAhead = GroupsShownAfter;
    TransitionPartAhead = BuildPartAhead;
    TransitionGroupsCovered = GroupsCoveredBy;
    TransitionGroupsShownAgain = GroupsShownAgainBy;
    SetScreenOpener(Screen::kInGameMenu, A4_Open);
    SetScreenOpener(Screen::kLevelResults, A7_Open);
    SetScreenOpener(Screen::kLevelStart, A35_Open);
    SetScreenOpener(Screen::kLevelFailed, A36_Open);
    SetScreenOpener(Screen::kGameHelp, A44_Open);
}

void LinkLevel() {
    TipWindow.is_open = A8_IsOpen;
    TipWindow.is_showing = A8_IsShowing;
    TipWindow.show = A8_Show;
    TipWindow.show_at = A8_ShowAt;
    TipWindow.close = A8_CloseAnimation;
    ResultsWindow.show_result = A7_ShowResult;
    ResultsWindow.effect_pool = A7_EffectPool;
    // The lambdas turn calls on the HiddenObjectGame object into plain callables without
    // arguments. The object is touched when the slot is called, not here, so it need not be
    // constructed yet when this runs.
    HiddenObjectLevel.load = [] { HiddenObjectGame.Load(); };
    HiddenObjectLevel.input = [] { HiddenObjectGame.Input(); };
    HiddenObjectLevel.update = [] { HiddenObjectGame.Update(); };
    HiddenObjectLevel.render = [] { HiddenObjectGame.Render(); };
    HiddenObjectLevel.leave = [] { HiddenObjectGame.Leave(); };
    LevelCity.find_building = FindMapBuildingIndex;
    LevelCity.restart = [] { CityMap.Restart(); };
    LevelCity.apply_save_point = ApplySavePoint;
}

void LinkCity() {
    MapScreen.play_music = A3_PlayMusic;
    MapScreen.hide_shop_later = A3_HideShopLater;
    MapScreen.is_play_enabled = A3_IsPlayEnabled;
    MapScreen.hide_buttons = A3_HideButtons;
    MapScreen.start_reel = A30_Start;
    MapScreen.continue_reel = A30_Continue;
    // The reel's window and arrow are handed out only while A30WindowShown() holds. At other times
    // the caller gets an empty NodePtr and must test for it before use.
    MapScreen.reel_window = [] { return A30WindowShown() ? A30Window() : tern_engine::NodePtr(); };
    MapScreen.reel_arrow = [] { return A30WindowShown() ? A30Arrow() : tern_engine::NodePtr(); };
    MapScreen.panels_shown = A3PanelsShown;
}

void LinkMiniGames() { OpenConfirmWindow = A11_Open; }

// The constructor is all this type is for. The five functions fill different slots, so their order
// among themselves does not matter.
struct FloorLinks {
    FloorLinks() {
        LinkProfiles();
        LinkShell();
        LinkLevel();
        LinkCity();
        LinkMiniGames();
    }
};

// Constructing this namespace-scope object does the linking during static initialization; nothing
// reads it afterwards. Removing it as unused would leave every slot above unfilled.
const FloorLinks g_floor_links;

}  // namespace

}  // namespace game
