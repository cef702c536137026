/*
 * Rolls the credits open over another window, runs their lines in a loop and rolls them up again.
 * A12_Open builds the nodes, remembers ModalState and starts the first effect; from then on
 * A12_Update moves the state forward, through two opening stages, the looping lines and the close.
 * A12_Render copies each running line's effect onto its text node just before the frame is drawn
 * with its children. A12_CloseAnimation only starts the roll-up: the screen goes off in the later
 * A12_Update that finds the frame's effect done.
 */
#include "game/screens/a12_credits.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/profiles/game_scripts.h"
#include "game/screens/a5_options.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

struct Line {
    bool active = false;
    NodePtr node;
    FX fx;
};

int g_count = 0;
Line g_lines[kCreditsLines];
NodePtr g_frame, g_logo, g_content, g_shadow;
ButtonPtr g_ok;
bool g_opening = false;
// 0 during the first unrolling effect, 1 during the second; it counts only while g_opening is set.
int g_stage = 0;
bool g_closing = false;
unsigned char g_saved_modal = 0;

}  // namespace

int A12LineCount() { return g_count; }
bool A12LineRunning(int i) { return g_lines[i].active && !g_lines[i].fx.IsFinished(); }
bool A12Opening() { return g_opening; }
const FX& A12LineFx(int i) { return g_lines[i].fx; }

void A12_Open() {
    ScreenOn(Screen::kCredits);
    for (Line& line : g_lines) line.active = false;
    g_count = 0;
    const int listed = Lua::GetEngineState()->GetGlobal("texts").GetField("a12_credits").GetField("strings").Length();
    g_count = listed;
    // With 130 entries `listed` stays 130 for the message while g_count drops to 100, which keeps
    // the loops below inside g_lines.
    if (g_count > kCreditsLines) {
        LogFormat(LOG_WARNING, "a12_credits", __LINE__,
                  boost::format("%1% credits lines; the first %2% are shown") % listed % kCreditsLines);
        g_count = kCreditsLines;
    }
    for (int i = 0; i < g_count; ++i) {
        // Node names count from 1, so entry 0 is nt_a12_string_1. An entry without a node stays
        // inactive and is neither drawn nor waited for.
        g_lines[i].node = CreateTextNode((boost::format("nt_a12_string_%1%") % (i + 1)).str());
        g_lines[i].active = g_lines[i].node != nullptr;
    }
    NodeFactory& nodes = NodeFactory::Instance();
    g_frame = nodes.CreateNode("win_scrool_1_dark");
    g_logo = nodes.CreateNode("a12_win_logo");
    g_content = nodes.CreateNode("a12_win");
    g_frame->AddChild(g_logo, false);
    g_frame->AddChild(g_content, false);
    StartWindowFx(g_logo, "a35_logo_app");
    g_shadow = nodes.CreateNode("windows_shadow");
    for (int i = 0; i < g_count; ++i) {
        if (g_lines[i].active) g_frame->AddChild(g_lines[i].node, false);
    }
    g_ok = CreateButton("a12_ok");
    BindClick(g_ok, [](Gui::Button*) { A12_CloseAnimation(); });
    if (g_ok) g_frame->AddChild(g_ok, false);
    StartWindowFx(g_frame, "win_scrool_app_norm");
    g_opening = true;
    g_stage = 0;
    g_closing = false;
    // Saved before it is overwritten, as A12_Update puts this value back after the close.
    g_saved_modal = ModalState;
    ModalState = 1;
    OptionsDialogOpen = true;
    A12_StartStrings();
    PlaySound("win_scrool_app", -1000);
}

void A12_StartStrings() {
    float delay_s = 0;
    for (int i = 0; i < g_count; ++i) {
        g_lines[i].fx.Load("a12_string", -1000, -1000, -1000, -1000);
        // With a string_pause of 0.5 the first line waits 0 ms, the second 500 and the third 1000.
        // Inactive entries add to the delay too, so a missing text leaves a gap.
        g_lines[i].fx.SetPause(delay_s * 1000.0f, 0);
        delay_s += static_cast<float>(GameScript.GetGlobal("a12_credits").GetField("string_pause").ToFloat());
    }
}

void A12_Update() {
    if (g_closing && WindowFxDone(g_frame)) {
        g_closing = false;
        ModalState = g_saved_modal;
        OptionsDialogOpen = false;
        ScreenOff(Screen::kCredits);
        return;
    }
    if (g_opening && WindowFxDone(g_frame)) {
        if (g_stage == 0) {
            g_stage = 1;
            StartWindowFx(g_frame, "win_scrool_app2_norm");
        } else {
            g_opening = false;
            TellWindowOpen(Screen::kCredits);  // Escape rolls them up from now on
        }
    }
    bool running = false;
    for (int i = 0; i < g_count; ++i) {
        if (!g_lines[i].active) continue;
        g_lines[i].fx.Update(-1);
        running = running || !g_lines[i].fx.IsFinished();
    }
    if (!running) A12_StartStrings();
}

void A12_Render() {
    if (g_saved_modal == 0 && g_shadow) UpdateAndRenderNode(g_shadow);
    for (int i = 0; i < g_count; ++i) {
        Line& line = g_lines[i];
        // A finished line keeps the colour and position last copied to its node.
        if (!line.active || line.fx.IsFinished()) continue;
        const ColorRGBA c = line.fx.GetColor();
        line.node->SetColor(c.r, c.g, c.b, c.a);
        line.node->SetPosition(line.fx.GetX(), line.fx.GetY(), false);
    }
    if (g_frame) UpdateAndRenderNode(g_frame);
}

void A12_Input() {
    // Opening and closing both run on g_frame, so a close started during either would replace the
    // effect A12_Update is waiting for.
    if (g_opening || g_closing) return;
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A12_CloseAnimation();
        return;
    }
    if (g_ok) g_ok->HandleMouse();
}

void A12_CloseAnimation() {
    g_closing = true;
    StartWindowFx(g_frame, "win_scrool_dis_norm");
    StartWindowFx(g_shadow, "windows_shadow_disappear_normal");
    PlaySound("win_scrool_dis", -1000);
    StartWindowFx(g_logo, "a35_logo_dis");
}

}  // namespace game
