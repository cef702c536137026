#include "game/shell/transitions.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"

namespace game {

using namespace tern_engine;

void (*TransitionSwitch)(int code) = nullptr;

namespace {

bool g_starting = false;
bool g_ending = false;
int g_code = 0;
NodePtr g_overlay;

const int kLastCode = 51;

bool UsesLoadingClouds(int code) {
    switch (code) {
        case 3: case 5: case 7: case 13: case 18: case 31: case 34: case 35: case 41:
            return true;
        default:
            return false;
    }
}

// The fades (0, 1, 6, 48, 49) and the menu-map animation (8, 14) are silent.
bool StartsWithClouds(int code) {
    switch (code) {
        case 0: case 1: case 6: case 8: case 14: case 48: case 49:
            return false;
        default:
            return true;
    }
}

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
void LogTransition(int code, const char* what) {
    if (!LogEnabled(LOG_DEBUG)) return;
    Log(LOG_DEBUG, "transitions", __LINE__, "transition " + std::to_string(code) + " " + what);
}

bool OverlayFinished() {
    if (!g_overlay || !g_overlay->GetFX()) return true;
    return g_overlay->GetFX()->IsFinished();
}

}  // namespace

std::string StartOverlayName(int code) {
    switch (code) {
        case 0: case 1: return "trans_fadeout";
        case 6: return "trans_fadein";
        case 8: case 14: return "trans_menumap_start";
        case 48: case 49: return "trans_fadeout";
        default: return UsesLoadingClouds(code) ? "trans_cloud_start_3_loading" : "trans_cloud_start_3";
    }
}

std::string EndOverlayName(int code) {
    switch (code) {
        case 0: case 1: return "trans_fadeout";
        case 6: return "";
        case 8: case 14: return "trans_menumap_end";
        case 48: case 49: return "trans_fadein";
        default: return UsesLoadingClouds(code) ? "trans_cloud_end_3_loading" : "trans_cloud_end_3";
    }
}

void StartTransition(int code) {
    if (g_starting || g_ending) return;
    if (code < 0 || code > kLastCode) {
        LogFormat(LOG_WARNING, "transitions", __LINE__, boost::format("no transition %1%") % code);
        return;
    }
    g_starting = true;
    g_ending = false;
    g_code = code;
    LogTransition(code, "started");
    if (code == 0 || code == 1) {
        // No start phase: the screen is only uncovered.
        g_starting = false;
        g_ending = true;
        if (TransitionSwitch) TransitionSwitch(code);
        MakeOverlay(StartOverlayName(code));
        return;
    }
    if (code == 6) StopMusic(1000);
    MakeOverlay(StartOverlayName(code));
    if (StartsWithClouds(code)) PlaySound("trans_cloud_start", -1000);
}

void StepTransition() {
    if (g_starting && OverlayFinished()) {
        g_starting = false;
        g_ending = true;
        const std::string end = EndOverlayName(g_code);
        if (!end.empty()) MakeOverlay(end);
        if (TransitionSwitch) TransitionSwitch(g_code);
    }
    if (g_ending && OverlayFinished()) {
        g_starting = false;
        g_ending = false;
        LogTransition(g_code, "finished");
        if (g_code == 1 || g_code == 2) PlayMusic("music_menu", -1000, -1000);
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
int GetTransitionCode() { return IsTransitionRunning() ? g_code : -1; }
const NodePtr& GetTransitionOverlay() { return g_overlay; }

}  // namespace game
