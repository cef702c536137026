#include "game/shell/transitions.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"

namespace game {

using namespace tern_engine;

void (*TransitionSwitch)(Transition transition) = nullptr;

namespace {

using T = Transition;

bool g_starting = false;
bool g_ending = false;
Transition g_current = T::kNone;
NodePtr g_overlay;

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

// For whoever reads the log: a test waits for the picture to be uncovered.
void LogTransition(Transition t, const char* what) {
    if (!LogEnabled(LOG_DEBUG)) return;
    Log(LOG_DEBUG, "transitions", __LINE__, "transition " + std::to_string(TransitionCode(t)) + " " + what);
}

bool OverlayFinished() {
    if (!g_overlay || !g_overlay->GetFX()) return true;
    return g_overlay->GetFX()->IsFinished();
}

}  // namespace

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
    LogTransition(t, "started");
    if (OnlyUncovers(t)) {
        g_starting = false;
        g_ending = true;
        if (TransitionSwitch) TransitionSwitch(t);
        MakeOverlay(StartOverlayName(t));
        return;
    }
    if (t == T::kQuit) StopMusic(1000);
    MakeOverlay(StartOverlayName(t));
    if (StartsWithClouds(t)) PlaySound("trans_cloud_start", -1000);
}

void StepTransition() {
    if (g_starting && OverlayFinished()) {
        g_starting = false;
        g_ending = true;
        const std::string end = EndOverlayName(g_current);
        if (!end.empty()) MakeOverlay(end);
        if (TransitionSwitch) TransitionSwitch(g_current);
    }
    if (g_ending && OverlayFinished()) {
        g_starting = false;
        g_ending = false;
        LogTransition(g_current, "finished");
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
