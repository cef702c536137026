/*
 * Presents a level's tasks on a scroll, holds the game modal meanwhile and hands over to the
 * level's start banner. A35_Open builds the scroll, or takes the one A35_MakeAhead prepared, and
 * starts the first of two appear effects. A35_Update moves it through appearing, waiting and
 * prompting, and A35_Input answers only after the prompt. A35_CloseAnimation starts the way out,
 * which A35_Update finishes. Tasks come through the LevelWindows callbacks, each of which may be
 * unset.
 */
#include "game/screens/a35_level_start.h"

#include <boost/format.hpp>
#include <string>

#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/interface/level_window_link.h"
#include "game/profiles/player_profile.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

const int kTaskSlots = 4;

NodePtr g_window, g_logo;
std::shared_ptr<TextNode> g_task_text[kTaskSlots];
NodePtr g_icon_holder[kTaskSlots];
NodePtr g_icon[kTaskSlots];
std::string g_task_copy[kTaskSlots];
int g_task_count = 0;
std::shared_ptr<TextNode> g_level_text, g_continue;
bool g_appearing = false;
int g_appear_step = 0;
bool g_closing = false;
bool g_prompt_shown = false;
// ModalState as it was before the scroll opened, put back when the scroll has gone.
unsigned char g_saved_modal = 0;
Countdown g_prompt_wait;

// Made ahead for g_mode_ahead (see A35_MakeAhead).
NodePtr g_window_ahead, g_logo_ahead;
// The mode the nodes made ahead belong to. A35_Open takes them only if this equals the current
// mode.
std::string g_mode_ahead;

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

// The modes with window and logo nodes of their own. The mode is joined to "a35_win_" and
// "a35_logo_", so a mode added here needs both nodes.
bool HasScroll(const std::string& mode) {
    return mode == "normal" || mode == "bonus" || mode == "crash" || mode == "puzzle";
}

void Adopt(const NodePtr& child) {
    if (g_window && child) g_window->AddChild(child, false);
}

void BuildTasks() {
    g_task_count = 0;
    for (int k = 0; k < kTaskSlots; ++k) {
        g_task_copy[k].clear();
        g_task_text[k] = CreateTextNode((boost::format("nt_a35_task_text_%1%") % (k + 1)).str());
        g_icon_holder[k] = Create((boost::format("a35_task_icon_main_%1%") % (k + 1)).str());
        // An empty node stands in for the icon, so a slot without one still holds a valid node.
        g_icon[k] = Create("empty");
    }
    int count = LevelWindows.task_count ? LevelWindows.task_count() : 0;
    // The count is held between 0 and kTaskSlots, the size of the arrays: -1 gives 0 and 6 gives
    // 4.
    g_task_count = count < 0 ? 0 : (count > kTaskSlots ? kTaskSlots : count);
    for (int i = 0; i < g_task_count; ++i) {
        g_task_copy[i] = LevelWindows.task_text ? LevelWindows.task_text(i) : std::string();
        if (g_task_text[i]) g_task_text[i]->SetText(g_task_copy[i]);
        NodePtr icon = LevelWindows.task_icon ? LevelWindows.task_icon(i) : NodePtr();
        // A task without an icon keeps its text and the empty node.
        if (!icon) continue;
        // The scroll hangs up a copy, so the icon the callback returned is not moved or given a
        // new parent.
        g_icon[i] = icon->CloneTree(true);
        g_icon[i]->SetPosition(0, 0, true);
        g_icon_holder[i]->AddChild(g_icon[i], false);
    }
    // All four pairs join the window, also those beyond g_task_count.
    for (int k = 0; k < kTaskSlots; ++k) {
        Adopt(g_task_text[k]);
        Adopt(g_icon_holder[k]);
    }
}

void BeginLevel() {
    if (LevelWindows.show_start_banner) LevelWindows.show_start_banner();
}

}  // namespace

void A35_Open() {
    const std::string mode = CurrentLevelModeForWindows();
    if (!HasScroll(mode)) {
        // The level begins straight away here: the screen is never switched on and ModalState
        // stays untouched.
        BeginLevel();
        return;
    }
    ScreenOn(Screen::kLevelStart);
    // A scroll made for another mode is not used; new nodes are created and A35_ForgetAhead below
    // drops the stale ones.
    const bool ahead = g_window_ahead && g_mode_ahead == mode;
    g_window = ahead ? g_window_ahead : Create("a35_win_" + mode);
    g_logo = ahead ? g_logo_ahead : Create("a35_logo_" + mode);
    A35_ForgetAhead();
    // Every mode's scroll tells the player what the level asks of them.
    BuildTasks();
    g_continue = CreateTextNode("nt_a35_continue");
    g_level_text = CreateTextNode("nt_a35_level");
    if (g_level_text) {
        // Both numbers are stored from zero, so chapter 0 with level_common 4 reads as chapter 1,
        // level 5. The level is widened before one is added.
        g_level_text->SetText(FormatScreenText("a35_levelstart", "level",
                                               {std::to_string(CurrentProfile.chapter + 1),
                                                std::to_string(static_cast<long long>(CurrentProfile.level_common) + 1)}));
    }
    g_prompt_wait.Start(500);
    g_prompt_shown = false;
    StartWindowFx(g_continue, "noalpha");
    Adopt(g_logo);
    Adopt(g_level_text);
    Adopt(g_continue);
    StartWindowFx(g_logo, "a35_logo_app");
    StartWindowFx(g_window, "win_scrool_app_norm");
    g_appearing = true;
    g_appear_step = 0;
    g_closing = false;
    // The old value must be kept before the next line overwrites it.
    g_saved_modal = ModalState;
    ModalState = 1;
    PlaySound("win_scrool_app", -1000);
}

void A35_MakeAhead() {
    const std::string mode = CurrentLevelModeForWindows();
    if (IsScreenActive(Screen::kLevelStart) || !HasScroll(mode)) return;
    // Repeated calls for the same mode cost nothing; a changed mode replaces the pair.
    if (g_window_ahead && g_mode_ahead == mode) return;
    g_mode_ahead = mode;
    g_window_ahead = Create("a35_win_" + mode);
    g_logo_ahead = Create("a35_logo_" + mode);
}

void A35_ForgetAhead() {
    g_window_ahead.reset();
    g_logo_ahead.reset();
    g_mode_ahead.clear();
}

void A35_Update() {
    // The end of the closing comes first and returns, so no appear or prompt step runs on a scroll
    // that has gone. The modal state is back before the start banner is asked for.
    if (g_closing && WindowFxDone(g_window)) {
        g_closing = false;
        ModalState = g_saved_modal;
        BeginLevel();
        ScreenOff(Screen::kLevelStart);
        return;
    }
    if (g_appearing) {
        // The scroll appears in two effects, one after the other. The else keeps the second from
        // being tested in the frame that starts it.
        if (g_appear_step == 0 && WindowFxDone(g_window)) {
            g_appear_step = 1;
            StartWindowFx(g_window, "win_scrool_app2_norm");
        } else if (g_appear_step == 1 && WindowFxDone(g_window)) {
            g_appearing = false;
        }
    }
    // The wait is polled only once the appearing has ended, so the prompt cannot come up while the
    // scroll still moves.
    if (!g_closing && !g_appearing && !g_prompt_shown && g_prompt_wait.Update()) {
        g_prompt_shown = true;
        StartWindowFx(g_continue, "a35_con_app");
        TellWindowOpen(Screen::kLevelStart);
    }
}

void A35_Input() {
    // A click made before the prompt is on screen does not close the scroll.
    if (g_appearing || g_closing || !g_prompt_shown) return;
    if (KeyGoOn.WasReleased() || KeyEscape.WasReleased()) A35_CloseAnimation();
}

void A35_CloseAnimation() {
    g_closing = true;
    StartWindowFx(g_window, "win_scrool_dis_norm");
    PlaySound("win_scrool_dis", -1000);
    StartWindowFx(g_logo, "a35_logo_dis");
}

void A35_Render() {
    // Logo, texts and icons are children of the window and are drawn with it.
    if (g_window) UpdateAndRenderNode(g_window);
}

bool A35Appearing() { return g_appearing; }
bool A35Closing() { return g_closing; }
bool A35PromptShown() { return g_prompt_shown; }
int A35TaskCount() { return g_task_count; }
const NodePtr& A35Scroll() { return g_window; }
const NodePtr& A35ScrollAhead() { return g_window_ahead; }

}  // namespace game
