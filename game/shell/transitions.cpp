#include "game/shell/transitions.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "engine/tern_texture.h"
#include "game/shell/game_events.h"

namespace game {

using namespace tern_engine;

void (*TransitionSwitch)(Transition transition) = nullptr;
std::vector<std::string> (*TransitionGroupsAhead)(Transition transition) = nullptr;
bool (*TransitionPartAhead)(Transition transition) = nullptr;
std::vector<std::string> (*TransitionGroupsCovered)(Transition transition) = nullptr;
std::vector<std::string> (*TransitionGroupsShownAgain)(Transition transition) = nullptr;

namespace {

using T = Transition;

// Of a frame of about 17 ms, the part that readying pictures may take.
const double kReadyingMsAFrame = 4.0;

bool g_starting = false;
bool g_ending = false;
Transition g_current = T::kNone;
NodePtr g_overlay;
std::vector<std::string> g_groups_ahead;  // of the running transition
std::vector<std::string> g_groups_again;  // of the running transition
bool g_parts_ahead_left = false;          // of the running transition

bool Valid(Transition t) { return TransitionCode(t) >= 0 && TransitionCode(t) < kTransitionCount; }

// The start-up's fades have no start phase: the screen is only uncovered.
bool OnlyUncovers(Transition t) { return t == T::kStartUpFadeIn || t == T::kStartUpLoad; }

bool UsesLoadingClouds(Transition t) {
    switch (t) {
        case T::kStartUpToMainMenu: case T::kStartUpToLevel: case T::kMainMenuToTreasures: case T::kMapToTreasures:
        case T::kMapToLevel: case T::kLevelOverToTreasures: case T::kRestartLevel: case T::kLevelToTreasures:
        case T::kExtraToLevel:
            return true;
        default:
            return false;
    }
}

bool IsFade(Transition t) {
    return OnlyUncovers(t) || t == T::kWinLevelAtOnce || t == T::kFinishChapterAtOnce;
}

bool IsMenuMap(Transition t) { return t == T::kMainMenuToMap || t == T::kMapToMainMenu; }

// The fades, the quit and the menu-map animation are silent.
bool StartsWithClouds(Transition t) { return !IsFade(t) && !IsMenuMap(t) && t != T::kQuit; }

// An overlay without an effect could never end its phase and would block
// input for good, so it counts as finished at once.
void MakeOverlay(const std::string& name) {
    g_overlay = NodeFactory::Instance().CreateNode(name);
    if (!g_overlay->GetFX()) {
        LogFormat(LOG_WARNING, "transitions", __LINE__,
                  boost::format("transition overlay [%1%] has no effect; its phase ends at once") % name);
    }
}

bool OverlayFinished() {
    if (!g_overlay || !g_overlay->GetFX()) return true;
    return g_overlay->GetFX()->IsFinished();
}

}  // namespace

const char* TransitionName(Transition t) {
    switch (t) {
        case T::kNone: return "none";
        case T::kStartUpFadeIn: return "start_up_fade_in";
        case T::kStartUpLoad: return "start_up_load";
        case T::kLogosEnd: return "logos_end";
        case T::kStartUpToMainMenu: return "start_up_to_main_menu";
        case T::kStartUpToIntroComic: return "start_up_to_intro_comic";
        case T::kStartUpToLevel: return "start_up_to_level";
        case T::kQuit: return "quit";
        case T::kMainMenuToTreasures: return "main_menu_to_treasures";
        case T::kMainMenuToMap: return "main_menu_to_map";
        case T::kMainMenuToNewGame: return "main_menu_to_new_game";
        case T::kMainMenuToExtra: return "main_menu_to_extra";
        case T::kMainMenuToOlive: return "main_menu_to_olive";
        case T::kMainMenuToHeroGallery: return "main_menu_to_hero_gallery";
        case T::kMapToTreasures: return "map_to_treasures";
        case T::kMapToMainMenu: return "map_to_main_menu";
        case T::kMapToPictureGame: return "map_to_picture_game";
        case T::kMapToOlive: return "map_to_olive";
        case T::kMapToOliveUpgrade: return "map_to_olive_upgrade";
        case T::kMapToLevel: return "map_to_level";
        case T::kLevelAbandonedToMainMenu: return "level_abandoned_to_main_menu";
        case T::kLevelAbandonedToExtra: return "level_abandoned_to_extra";
        case T::kComicToMap: return "comic_to_map";
        case T::kMainMenuToFinalComic: return "main_menu_to_final_comic";
        case T::kTreasuresToMainMenu: return "treasures_to_main_menu";
        case T::kTreasuresToMap: return "treasures_to_map";
        case T::kTreasuresToMapAnew: return "treasures_to_map_anew";
        case T::kTreasuresToLevel: return "treasures_to_level";
        case T::kTreasuresToInGameMenu: return "treasures_to_in_game_menu";
        case T::kTreasuresToExtra: return "treasures_to_extra";
        case T::kCastleToMainMenu: return "castle_to_main_menu";
        case T::kLevelOverToMap: return "level_over_to_map";
        case T::kLevelOverToTreasures: return "level_over_to_treasures";
        case T::kLevelFailedToMainMenu: return "level_failed_to_main_menu";
        case T::kLevelEndToExtra: return "level_end_to_extra";
        case T::kRestartLevel: return "restart_level";
        case T::kLevelToTreasures: return "level_to_treasures";
        case T::kNewPlayerToIntroComic: return "new_player_to_intro_comic";
        case T::kHiddenObjectToHeroOpen: return "hidden_object_to_hero_open";
        case T::kHeroOpenToMap: return "hero_open_to_map";
        case T::kHeroOpenToTreasures: return "hero_open_to_treasures";
        case T::kExtraToMainMenu: return "extra_to_main_menu";
        case T::kExtraToLevel: return "extra_to_level";
        case T::kPictureGameToMainMenu: return "picture_game_to_main_menu";
        case T::kPictureGameToMap: return "picture_game_to_map";
        case T::kOliveToMap: return "olive_to_map";
        case T::kOliveToMainMenu: return "olive_to_main_menu";
        case T::kComicToMainMenu: return "comic_to_main_menu";
        case T::kHiddenObjectToFinalComic: return "hidden_object_to_final_comic";
        case T::kWinLevelAtOnce: return "win_level_at_once";
        case T::kFinishChapterAtOnce: return "finish_chapter_at_once";
        case T::kHeroGalleryToMainMenu: return "hero_gallery_to_main_menu";
        case T::kChangePlayer: return "change_player";
    }
    return "";
}

std::string StartOverlayName(Transition t) {
    if (OnlyUncovers(t)) return "trans_fadeout";
    if (t == T::kQuit) return "trans_fadein";
    if (IsMenuMap(t)) return "trans_menumap_start";
    if (IsFade(t)) return "trans_fadeout";
    return UsesLoadingClouds(t) ? "trans_cloud_start_3_loading" : "trans_cloud_start_3";
}

std::string EndOverlayName(Transition t) {
    if (OnlyUncovers(t)) return "trans_fadeout";
    if (t == T::kQuit) return "";
    if (IsMenuMap(t)) return "trans_menumap_end";
    if (IsFade(t)) return "trans_fadein";
    return UsesLoadingClouds(t) ? "trans_cloud_end_3_loading" : "trans_cloud_end_3";
}

void StartTransition(Transition t) {
    if (g_starting || g_ending) return;
    if (!Valid(t)) {
        LogFormat(LOG_WARNING, "transitions", __LINE__, boost::format("no transition %1%") % TransitionCode(t));
        return;
    }
    g_starting = true;
    g_ending = false;
    g_current = t;
    TellEvent(Event::kTransitionStarted, {TransitionName(t)});
    if (OnlyUncovers(t)) {
        g_starting = false;
        g_ending = true;
        if (TransitionSwitch) TransitionSwitch(t);
        MakeOverlay(StartOverlayName(t));
        return;
    }
    if (t == T::kQuit) StopMusic(1000);
    g_groups_ahead = TransitionGroupsAhead ? TransitionGroupsAhead(t) : std::vector<std::string>();
    g_groups_again = TransitionGroupsShownAgain ? TransitionGroupsShownAgain(t) : std::vector<std::string>();
    g_parts_ahead_left = TransitionPartAhead != nullptr;
    MakeOverlay(StartOverlayName(t));
    if (StartsWithClouds(t)) PlaySound("trans_cloud_start", -1000);
}

void StepTransition() {
    // While the picture is being covered, the next screen's parts are built
    // one a frame, and the pictures that nodes already made hold (the next
    // screen's, built ahead) and those of the groups the next screen will
    // show are readied a few a frame, so that the frame that switches need
    // not build, read and decode them all.
    if (g_starting && g_parts_ahead_left) g_parts_ahead_left = TransitionPartAhead(g_current);
    if (g_starting) ReadyHeldTextures(kReadyingMsAFrame, g_groups_ahead, g_groups_again);
    if (g_starting && OverlayFinished()) {
        g_starting = false;
        g_ending = true;
        const std::string end = EndOverlayName(g_current);
        if (!end.empty()) MakeOverlay(end);
        if (TransitionSwitch) TransitionSwitch(g_current);
        // A screen loaded under the clouds: the one it replaced may leave
        // its pictures loaded (the map's stay while a level plays), and
        // their copies would stay on the device beside the new screen's
        // until idle a while.
        if (UsesLoadingClouds(g_current)) EvictUnheldTextures(g_groups_ahead);
        if (TransitionGroupsCovered) EvictTexturesOfGroups(TransitionGroupsCovered(g_current));
        // Sounds played once would otherwise stay decoded all session.
        RestIdleSounds();
    }
    if (g_ending && OverlayFinished()) {
        g_starting = false;
        g_ending = false;
        TellEvent(Event::kTransitionFinished, {TransitionName(g_current)});
        if (g_current == T::kStartUpLoad || g_current == T::kLogosEnd) PlayMusic("music_menu", -1000, -1000);
    }
}

void RenderTransition() {
    if ((g_starting || g_ending) && g_overlay) UpdateAndRenderNode(g_overlay);
}

bool ResetTransition() {
    g_starting = false;
    g_ending = false;
    return true;
}

bool IsTransitionRunning() { return g_starting || g_ending; }
bool IsTransitionStarting() { return g_starting; }
Transition GetTransition() { return IsTransitionRunning() ? g_current : T::kNone; }
const NodePtr& GetTransitionOverlay() { return g_overlay; }

}  // namespace game
