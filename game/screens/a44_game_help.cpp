/*
 * Runs a tabbed, paged help window whose pages come from the script table a44_gamehelp, filtered
 * by the profile's flags. Opening builds the nodes, lists the first tab's pages, picks a start
 * page and takes the modal state. A tab change rebuilds the list, the arrows move a position
 * within it, and both end in ShowPage, which refills the holder node and the counter. Closing has
 * two steps: the closing effect starts first, and the update gives back the modal state and the
 * input flags when it is done.
 */
#include "game/screens/a44_game_help.h"

#include <vector>

#include <boost/format.hpp>

#include "engine/tern_color.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/interface/hero_panel.h"
#include "game/interface/level_interface.h"
#include "game/interface/task_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/help_pages.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

// The number indexes the profile's is_gamehelp flags. The nodes are descriptor names, from which
// ShowPage makes fresh nodes each time the page is shown.
struct Page {
    std::string name;
    int number = 0;
    std::vector<std::string> nodes;
};

// Counts from 0, while A44_OnMode and the script's fields "mode_1" to "mode_3" count from 1.
int g_tab = 0;
std::vector<Page> g_pages;
int g_position = 0;
std::string g_counter_format;
std::string g_counter_text;
ColorRGBA g_inactive{1, 1, 1, 1};
bool g_appearing = false;
int g_appear_step = 0;
bool g_closing = false;
// The modal state found at opening, put back by Close; it also decides whether the shadow is
// drawn.
unsigned char g_saved_modal = 0;

NodePtr g_window, g_logo, g_shadow, g_marker, g_holder;
std::shared_ptr<TextNode> g_counter;
ButtonPtr g_modes[kHelpTabs];
ButtonPtr g_ok, g_next, g_prev;

int PageCount() { return static_cast<int>(g_pages.size()); }

// The button becomes a child of g_window, so the window must be made before any button.
ButtonPtr MakeButton(const std::string& name, const std::function<void(Gui::Button*)>& handler) {
    ButtonPtr button = CreateButton(name);
    BindClick(button, handler);
    if (button) g_window->AddChild(button, false);
    return button;
}

void BindButtons() {
    for (int k = 0; k < kHelpTabs; ++k) {
        g_modes[k] = MakeButton((boost::format("a44_mode_%1%") % (k + 1)).str(),
                                [k](Gui::Button*) { A44_OnMode(k + 1); });
    }
    g_ok = MakeButton("a44_ok", A44_OnOk);
    g_next = MakeButton("a44_next", A44_OnNext);
    g_prev = MakeButton("a44_prev", A44_OnPrev);
}

void SetArrowColour(const ColorRGBA& c) {
    for (const ButtonPtr& b : {g_next, g_prev}) {
        if (b) b->SetColor(c.r, c.g, c.b, c.a);
    }
}

// The met pages of the current tab, in the tab's order, with their nodes.
void SelectMode() {
    g_pages.clear();
    g_position = 0;
    const std::string tab = (boost::format("mode_%1%") % (g_tab + 1)).str();
    const Lua::StackValue help = GameScript.GetGlobal("a44_gamehelp");
    // When the global is not a table, mode takes that same value and fails the next test, which
    // leaves the tab with no pages.
    const Lua::StackValue mode = help.IsTable() ? help.GetField(tab) : help;
    if (mode.IsTable()) {
        const int n = mode.GetField("max_pages").ToInt();
        const Lua::StackValue order = mode.GetField("order");
        for (int i = 1; i <= n && order.IsTable(); ++i) {
            Page page;
            page.name = order.GetIndex(i).ToString();
            page.number = A44_PageNumber(page.name);
            if (!CurrentProfile.is_gamehelp[page.number]) continue;
            // Unmet pages are skipped before this test, so they do not use up the limit: 25 pages
            // in the order with 20 of them met all fit, and the 21st met page ends the list with a
            // warning.
            if (PageCount() == kHelpPagesPerTab) {
                LogFormat(LOG_WARNING, "a44_game_help", __LINE__,
                          boost::format("tab %1% has more than %2% met pages; \"%3%\" and later are not shown") %
                              tab % kHelpPagesPerTab % page.name);
                break;
            }
            const Lua::StackValue nodes = mode.GetField(page.name);
            const int count = nodes.IsTable() ? nodes.Length() : 0;
            if (count > kHelpNodesPerPage) {
                LogFormat(LOG_WARNING, "a44_game_help", __LINE__,
                          boost::format("help page \"%1%\" has %2% nodes; the first %3% are shown") % page.name %
                              count % kHelpNodesPerPage);
            }
            // Script lists count from 1. A page with 12 nodes logs the warning and keeps nodes 1
            // to 10.
            for (int k = 1; k <= count && k <= kHelpNodesPerPage; ++k) page.nodes.push_back(nodes.GetIndex(k).ToString());
            g_pages.push_back(page);
        }
    }
    if (g_marker && g_modes[g_tab]) {
        const hgeVector at = g_modes[g_tab]->GetPosition();
        g_marker->SetPosition(at.x, at.y, false);
        StartWindowFx(g_marker, "a44_active_app");
    }
    // The arrows look inactive for no page or a single one, the same cases in which A44_Input
    // gives them no mouse.
    SetArrowColour(PageCount() <= 1 ? g_inactive : ColorRGBA(1, 1, 1, 1));
}

void ShowPage() {
    if (!g_holder) return;
    g_holder->RemoveAllChildren(false);
    // An empty list must return here, since indexing g_pages below would read past its end.
    if (PageCount() == 0) {
        g_holder->AddChild(NodeFactory::Instance().CreateNode("nt_a44_no_pages"), false);
        g_counter_text.clear();
        if (g_counter) g_counter->SetText(g_counter_text);
        return;
    }
    for (const std::string& name : g_pages[g_position].nodes) {
        g_holder->AddChild(NodeFactory::Instance().CreateNode(name), false);
    }
    // The position counts from 0 and the text from 1: position 2 of 7 pages fills in "3" and "7".
    g_counter_text = FormatText(g_counter_format, {std::to_string(g_position + 1), std::to_string(PageCount())});
    if (g_counter) g_counter->SetText(g_counter_text);
}

// The page of the level's mode, when the first tab has that many met pages.
int StartPosition() {
    int position = 0;
    if (CurrentLevelMode == "crash") position = 1;
    if (CurrentLevelMode == "bonus") position = 2;
    if (CurrentLevelMode == "puzzle") position = 3;
    // The choice goes by place among the met pages, not by page name. For "puzzle" the position is
    // 3, which needs at least four met pages; with three it falls back to 0.
    return position < PageCount() ? position : 0;
}

void Build() {
    const Lua::StackValue map = GameScript.GetGlobal("a3_map");
    if (map.IsTable()) ReadColor(g_inactive, map.GetField("color_button_play_noactive"));
    NodeFactory& nodes = NodeFactory::Instance();
    g_window = nodes.CreateNode("win_scrool_2_dark");
    g_logo = nodes.CreateNode("a44_win_logo");
    g_shadow = nodes.CreateNode("windows_shadow");
    g_marker = nodes.CreateNode("a44_active");
    // Must come before SelectMode, which reads the tab button's position to place the marker.
    BindButtons();
    g_holder = nodes.CreateNode("empty");
    g_counter_format = ScreenText("a44_gamehelp", "counter");
    g_counter = CreateTextNode("nt_a44_counter");
    g_tab = 0;
    SelectMode();
    // SelectMode sets the position to 0 and fills the list that StartPosition measures, so this
    // must follow it and precede ShowPage.
    g_position = StartPosition();
    ShowPage();
    g_window->AddChild(g_holder, false);
    if (g_counter) g_window->AddChild(g_counter, false);
    g_window->AddChild(g_marker, false);
    g_window->AddChild(g_logo, false);
    StartWindowFx(g_logo, "a35_logo_app");
    StartWindowFx(g_window, "win_scrool_app_norm");
}

void Close() {
    UnloadResourceGroup("8");
    UnloadResourceGroup("44");
    ModalState = g_saved_modal;
    // Releases the hold that A44_Open took. The same test chooses the flag in both places, so the
    // in-game menu must be in the same state at closing as at opening.
    if (IsScreenActive(Screen::kInGameMenu)) {
        InGameMenuDialogOpen = false;
    } else {
        LevelInputBlocked = false;
    }
    ScreenOff(Screen::kGameHelp);
}

}  // namespace

void A44_Open() {
    // A second opening would save the ModalState of 1 set below as the earlier state, and closing
    // would then put back 1.
    if (IsScreenActive(Screen::kGameHelp)) return;
    ScreenOn(Screen::kGameHelp);
    Build();
    g_appearing = true;
    g_appear_step = 0;
    g_closing = false;
    g_saved_modal = ModalState;
    ModalState = 1;
    if (IsScreenActive(Screen::kInGameMenu)) {
        InGameMenuDialogOpen = true;
    } else {
        LevelInterface.hints.HideAll();
        HeroPanel.hints.HideAll();
        TaskPanel.ResetCovers();
        LevelInputBlocked = true;
    }
    PlaySound("win_scrool_app", -1000);
}

void A44_OnMode(int tab) {
    // Choosing the current tab again does nothing, so the reader keeps the page instead of going
    // back to the first.
    if (tab < 1 || tab > kHelpTabs || tab - 1 == g_tab) return;
    g_tab = tab - 1;
    SelectMode();
    ShowPage();
}

void A44_OnNext(Gui::Button*) {
    if (PageCount() == 0) return;
    // Wraps at the end: with 5 pages, position 4 goes to 0. The test above also keeps the
    // remainder from dividing by zero.
    g_position = (g_position + 1) % PageCount();
    ShowPage();
}

void A44_OnPrev(Gui::Button*) {
    if (PageCount() == 0) return;
    // Wraps the other way: with 5 pages, position 0 goes to 4.
    g_position = g_position == 0 ? PageCount() - 1 : g_position - 1;
    ShowPage();
}

void A44_OnOk(Gui::Button*) { A44_CloseAnimation(); }

void A44_Input() {
    if (g_appearing || g_closing) return;
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A44_CloseAnimation();
        return;
    }
    for (int k = 0; k < kHelpTabs; ++k) {
        if (k != g_tab && g_modes[k]) g_modes[k]->HandleMouse();
    }
    if (g_ok) g_ok->HandleMouse();
    if (PageCount() > 1) {
        if (g_next) g_next->HandleMouse();
        if (g_prev) g_prev->HandleMouse();
    }
}

void A44_Update() {
    // The screen is released only after the window's closing effect ends, and the opening steps
    // below are not run during a close.
    if (g_closing) {
        if (WindowFxDone(g_window)) {
            g_closing = false;
            Close();
        }
        return;
    }
    StepScrollAppear(Screen::kGameHelp, g_window, g_appearing, g_appear_step);
}

void A44_Render() {
    // When something was already modal at opening, no second shadow is laid over the picture.
    if (g_saved_modal == 0 && g_shadow) UpdateAndRenderNode(g_shadow);
    if (g_window) UpdateAndRenderNode(g_window);
}

void A44_CloseAnimation() {
    g_closing = true;
    StartScrollClose(g_window, g_shadow, g_logo);
}

int A44Tab() { return g_tab; }
int A44Position() { return g_position; }
int A44PageCount() { return PageCount(); }
std::string A44PageName(int i) { return i >= 0 && i < PageCount() ? g_pages[i].name : std::string(); }
std::string A44CounterText() { return g_counter_text; }
bool A44Appearing() { return g_appearing; }
NodePtr A44PageHolder() { return g_holder; }

NodePtr A44Button(const char* name) {
    const std::string n = name;
    for (int k = 0; k < kHelpTabs; ++k) {
        if (n == (boost::format("a44_mode_%1%") % (k + 1)).str()) return g_modes[k];
    }
    if (n == "a44_ok") return g_ok;
    if (n == "a44_next") return g_next;
    if (n == "a44_prev") return g_prev;
    return NodePtr();
}

}  // namespace game
