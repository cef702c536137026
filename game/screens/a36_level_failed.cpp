/*
 * Stops a lost level under a modal window and turns the player's choice into a transition.
 * A36_Open picks the variant first, because A36_Build and A36_BindButtons choose their nodes and
 * buttons by it. A36_Input stays silent until A36_Update sees the appear effect end. The button
 * handlers change the profile and start transitions but leave the window up; A36_Close undoes the
 * modal state and the input block that A36_Open set.
 */
#include "game/screens/a36_level_failed.h"

#include <boost/format.hpp>

#include "engine/tern_color.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/interface/level_stats.h"
#include "game/interface/level_window_link.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

std::string g_variant;
NodePtr g_frame, g_shadow;
ButtonPtr g_menu, g_restart, g_skip;
// The colour for a skip button with nothing left to spend. It outlives the window, so the last
// colour read serves when a script table lacks it.
ColorRGBA g_inactive;
bool g_appearing = false;
// ModalState before opening. It is put back on closing and also decides whether the shadow is
// drawn.
unsigned char g_saved_modal = 0;

// The later tests override the earlier ones. In mode "normal", chapter 0 with level_common 2 gives
// "normal_no_skip" and level_common 3 gives "normal_skip", unless CastleFlag takes the skip away.
// "puzzle" comes last and wins even over CastleFlag.
std::string ChooseVariant(const std::string& mode) {
    std::string variant = "normal_skip";
    if (mode == "normal") {
        const bool first_levels = CurrentProfile.chapter == 0 && CurrentProfile.level_common >= 0 &&
                                  CurrentProfile.level_common <= 2;
        variant = first_levels ? "normal_no_skip" : "normal_skip";
    }
    if (mode == "crash" || mode == "bonus" || CastleFlag) variant = "normal_no_skip";
    if (mode == "puzzle") variant = "puzzle";
    return variant;
}

void AddToFrame(const NodePtr& child) {
    if (g_frame && child) g_frame->AddChild(child, false);
}

}  // namespace

void A36_Open() {
    ScreenOn(Screen::kLevelFailed);
    const std::string mode = CurrentLevelModeForWindows();
    g_variant = ChooseVariant(mode);
    if (mode != "puzzle") CurrentProfile.supertime = 1;
    A36_Build();
    g_appearing = true;
    g_saved_modal = ModalState;
    ModalState = 1;
    PlaySound("win_normal_app", -1000);
    WriteGameplayLog((boost::format("========== LEVEL FAILED - %1%, mode: %2% ==========") %
                      CurrentLevelNameForWindows() % mode)
                         .str());
    // Stays set until A36_Close, so each way out of the window has to lead there.
    LevelInputBlocked = true;
}

void A36_Build() {
    NodeFactory& factory = NodeFactory::Instance();
    g_frame = factory.CreateNode("win_medium_2");
    if (g_variant == "normal_skip") {
        AddToFrame(factory.CreateNode("a36_win_normal"));
        std::shared_ptr<TextNode> text = CreateTextNode("nt_a36_normal_skip");
        if (text) {
            text->SetText(FormatScreenText("a36_levelfailed", "normal_skip_text", {std::to_string(CurrentProfile.skips)}));
        }
        AddToFrame(text);
        Lua::StackValue g_interface = GameScript.GetGlobal("g_interface");
        // A table without the colour (another script's tuning) keeps the last one.
        if (g_interface.IsTable() && g_interface.GetField("color_set_no_active").IsTable()) {
            ReadColor(g_inactive, g_interface.GetField("color_set_no_active"));
        }
    } else {
        // Both variants without a skip share the buttons of the other set; only the picture
        // differs between them.
        AddToFrame(factory.CreateNode(g_variant == "puzzle" ? "a36_win_puzzle" : "a36_win_med"));
    }
    g_shadow = factory.CreateNode("windows_shadow");
    A36_BindButtons();
    StartWindowFx(g_frame, "win_cloud_app_norm");
}

void A36_BindButtons() {
    const bool skip_variant = g_variant == "normal_skip";
    g_menu = CreateButton(skip_variant ? "a36_normal_menu" : "a36_med_menu");
    g_restart = CreateButton(skip_variant ? "a36_normal_restart" : "a36_med_restart");
    // Without the skip variant the pointer is empty, and the later uses in the file test it.
    g_skip = skip_variant ? CreateButton("a36_normal_skip") : ButtonPtr();
    BindClick(g_menu, A36_OnMenu);
    BindClick(g_restart, A36_OnRestart);
    BindClick(g_skip, A36_OnSkip);
    AddToFrame(g_menu);
    AddToFrame(g_restart);
    AddToFrame(g_skip);
    // This only dims the button. What keeps it from being pressed is the matching test in
    // A36_Input.
    if (g_skip && CurrentProfile.skips <= 0) g_skip->SetColor(g_inactive.r, g_inactive.g, g_inactive.b, g_inactive.a);
}

void A36_Input() {
    if (g_appearing) return;
    // Escape is the way back, as the menu button; Enter plays again.
    if (!IsTransitionRunning()) {
        if (KeyEscape.WasReleased() && g_menu) {
            // The key goes through the button's own click, so it ends in the same handler as the
            // mouse.
            g_menu->Click();
            return;
        }
        if (KeyEnter.WasReleased() && g_restart) {
            g_restart->Click();
            return;
        }
    }
    if (g_menu) g_menu->HandleMouse();
    if (g_restart) g_restart->HandleMouse();
    // Tested each frame against the live count, so a spent last skip stops the button at once.
    if (g_skip && CurrentProfile.skips > 0) g_skip->HandleMouse();
}

void A36_Update() {
    if (g_appearing && WindowFxDone(g_frame)) g_appearing = false;
}

void A36_Render() {
    // The shadow is left out when something modal was open already before this window.
    if (g_saved_modal == 0 && g_shadow) UpdateAndRenderNode(g_shadow);
    if (g_frame) UpdateAndRenderNode(g_frame);
}

void A36_Close() {
    ModalState = g_saved_modal;
    LevelInputBlocked = false;
    ScreenOff(Screen::kLevelFailed);
}

void A36_OnMenu(Gui::Button*) {
    StartTransition(CastleFlag ? Transition::kLevelEndToExtra : Transition::kLevelFailedToMainMenu);
    WriteGameplayLog("*** main menu ***");
}

void A36_OnRestart(Gui::Button*) {
    StartTransition(Transition::kRestartLevel);
    WriteGameplayLog("*** restart ***");
}

// Counts the level as won at the price of one skip. Gold goes back to what the player had at the
// level's start and the level's fixed value is added: with 200 at the start, 250 now and a value
// of 80, the result is 280 as long as no upper limit cuts in.
void A36_OnSkip(Gui::Button*) {
    // The count stops at 0 and cannot turn negative.
    CurrentProfile.skips = CurrentProfile.skips > 0 ? CurrentProfile.skips - 1 : 0;
    const int value = LevelWindows.level_gold_value ? LevelWindows.level_gold_value() : 0;
    CurrentProfile.gold = LevelStartProfile.gold;
    AddSaturated(CurrentProfile.gold, value);
    // Called after the gold is settled, so the win sees the final sum.
    if (LevelWindows.win_level) LevelWindows.win_level();
    StartTransition(Transition::kLevelOverToMap);
    WriteGameplayLog("*** skip normal ***");
}

const std::string& A36Variant() { return g_variant; }
bool A36Appearing() { return g_appearing; }

}  // namespace game
