/*
 * Shows the winnings of a level line by line and lets the player skip the count or leave. A7_Open
 * picks one of three layouts and builds its nodes with the lines still blank. The caller then
 * feeds figures through A7_ShowResult, and the total, which must come last, clears g_counting.
 * A7_OnContinue is the common end of the button, the keys and a plain click: it does nothing until
 * ResultsReady is set, skips while g_counting holds and closes afterwards. The closing runs in
 * g_dialog, and A7_Update switches the screen off when that reports its end.
 */
#include "game/screens/a7_level_results.h"

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/interface/level_stats.h"
#include "game/interface/level_window_link.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;


namespace {

KeyedNodePool g_effect_pool;

const int kClickDelayMs = 500;

// What one variant of the window is made of.
struct ResultVariant {
    const char* name;
    const char* cover;
    const char* button;
    // Indexed by Line, so the order here must match that enum.
    const char* texts[5];  // gold, score, time, chests, total
    // One entry fewer than the texts, because chests have no icon of their own: the total is text
    // 4 but icon 3.
    const char* icons[4];  // gold, score, time, total
};

const ResultVariant kTimed = {"timed", "empty", "a7_ok_normal",
                              {"nt_a7_normal_gold", "nt_a7_normal_score", "nt_a7_normal_time", "nt_a7_normal_chests",
                               "nt_a7_normal_total"},
                              {"a7_icon_normal_gold", "a7_icon_normal_score", "a7_icon_normal_time",
                               "a7_icon_normal_total"}};
// A bonus level's third line pays for chests: its cover names it, and its
// icon is a chest (the timed line's hourglass comes with its own name).
const ResultVariant kBonus = {"bonus", "a7_bonus_cover", "a7_ok_normal",
                              {"nt_a7_normal_gold", "nt_a7_normal_score", "nt_a7_normal_time", "nt_a7_normal_chests",
                               "nt_a7_normal_total"},
                              {"a7_icon_normal_gold", "a7_icon_normal_score", "a7_icon_bonus_time",
                               "a7_icon_normal_total"}};
const ResultVariant kUntimed = {"untimed", "a7_notime_cover", "a7_ok_notime",
                                {"nt_a7_notime_gold", "nt_a7_notime_score", "nt_a7_notime_time",
                                 "nt_a7_normal_chests", "nt_a7_notime_total"},
                                {"a7_icon_notime_gold", "a7_icon_notime_score", "empty", "a7_icon_normal_total"}};

enum Line { kGold, kScore, kTime, kChests, kTotal };

DialogFrame g_dialog;
// Points at one of the three constants above, so code may compare addresses to learn the variant.
const ResultVariant* g_variant = &kTimed;
// The continue holder is not a child of the dialog's frame, so it is drawn and faded on its own.
NodePtr g_cover, g_continue_holder;
ButtonPtr g_button;
std::shared_ptr<TextNode> g_texts[5];
NodePtr g_icons[4];
// Latest landing effect of each line, indexed like the icons.
NodePtr g_landing[4];
Countdown g_click_delay;
bool g_counting = false;
bool g_click_armed = false;
// Indexed by icon, not by Line; A7_ShowAllResults reads it to leave alone the lines that are
// already in place.
bool g_shown[4] = {};
int g_values[5] = {-1, -1, -1, -1, -1};  // gold, score, time, chests, total; -1 not shown

// Timing matters only in "normal" mode: a "bonus" level gets kBonus whatever LevelTimed says, and
// a "normal" level without a timer falls through to kUntimed.
const ResultVariant& ChooseVariant() {
    if (CurrentLevelMode == "normal" && LevelTimed) return kTimed;
    if (CurrentLevelMode == "bonus") return kBonus;
    return kUntimed;
}


// The number is recorded even if the text node is missing, so A7ShownValue still reports it.
void SetValue(Line line, int value) {
    g_values[line] = value;
    if (g_texts[line]) g_texts[line]->SetText(std::to_string(value));
}

void Attach(const NodePtr& node) {
    if (g_dialog.frame && node) g_dialog.frame->AddChild(node, false);
}

// The landing effect of a line at its icon, replacing the line's handle.
void Land(int handle, const std::string& effect, const NodePtr& icon, bool at_icon) {
    NodePtr node = NodeFactory::Instance().CreateNode(effect);
    // A failed creation leaves the line's earlier handle in place.
    if (!node) return;
    g_landing[handle] = node;
    if (at_icon && icon) node->SetPosition(icon->GetPosition().x, icon->GetPosition().y, true);
    Attach(node);
}

// Takes the text index and the icon index separately because the two arrays are numbered
// differently. With `land` false the number and icon still appear, but without the text's effect
// and the landing flash.
void ShowLine(Line line, int icon, int value, bool land) {
    SetValue(line, value);
    StartWindowFx(g_icons[icon], "a7_icon_app");
    g_shown[icon] = true;
    if (land) {
        StartWindowFx(g_texts[line], "a7_result_app");
        Land(icon, "a7_fx_result_land", g_icons[icon], true);
    }
}

}  // namespace

KeyedNodePool& A7_EffectPool() { return g_effect_pool; }

int A7ShownValue(const std::string& line) {
    const char* const names[5] = {"gold", "score", "time", "chests", "total"};
    for (int i = 0; i < 5; ++i) {
        if (line == names[i]) return g_values[i];
    }
    // An unknown name gives the same answer as a line that is not shown yet.
    return -1;
}

std::string A7Variant() { return g_variant->name; }
bool A7Counting() { return g_counting; }
bool A7Appearing() { return g_dialog.opening; }
bool A7Closing() { return g_dialog.closing; }

void A7_Open() {
    g_effect_pool.Reset(80);
    g_counting = true;
    for (bool& shown : g_shown) shown = false;
    // Holds back every way of continuing until the caller has its figures ready.
    ResultsReady = false;
    // Chosen before any node is created, since the cover, button, texts and icons all take their
    // names from it.
    g_variant = &ChooseVariant();
    for (int& v : g_values) v = -1;
    g_dialog.blocking.clear();
    // Attach skips its node while the dialog has no frame, so this comes before the Attach calls.
    g_dialog.Begin(Screen::kLevelResults, "", "a7_scrool", "", "windows_shadow");
    NodeFactory& factory = NodeFactory::Instance();
    g_cover = factory.CreateNode(g_variant->cover);
    g_button = CreateButton(g_variant->button);
    for (int i = 0; i < 5; ++i) g_texts[i] = CreateTextNode(g_variant->texts[i]);
    for (int i = 0; i < 4; ++i) g_icons[i] = factory.CreateNode(g_variant->icons[i]);
    for (NodePtr& handle : g_landing) handle = factory.CreateNode("empty");
    Attach(g_cover);
    Attach(g_button);
    for (auto& text : g_texts) Attach(text);
    for (auto& icon : g_icons) Attach(icon);
    BindClick(g_button, A7_OnContinue);
    g_continue_holder = factory.CreateNode("empty");
    NodePtr continue_text = CreateTextNode("nt_a7_ls_continue");
    if (g_continue_holder && continue_text) g_continue_holder->AddChild(continue_text, false);
    if (g_continue_holder) g_continue_holder->StartFX("noalpha");
    for (auto& icon : g_icons) {
        // Icons wait on this effect until A7_ShowResult starts their appear effect.
        if (icon) icon->StartFX("noalpha");
    }
    g_click_delay.Start(kClickDelayMs);
    g_click_armed = false;
    g_dialog.Show("win_cloud_app_norm", "a7_win_app");
}

// Puts one figure in its line; a kind that matches no branch is ignored. `skipped` changes only
// the total, where it selects other effects and the word sent with the event.
void A7_ShowResult(const std::string& kind, int value, bool land, bool skipped) {
    if (kind == "gold") {
        ShowLine(kGold, 0, value, land);
    } else if (kind == "score") {
        ShowLine(kScore, 1, value, land);
    } else if (kind == "time" && CurrentLevelMode == "bonus") {
        SetValue(kTime, value);
        StartWindowFx(g_icons[2], "a7_icon_app");
        SetValue(kChests, LevelStats.bonuslevel_chests);
        g_shown[2] = true;
        if (land) {
            StartWindowFx(g_texts[kTime], "a7_result_app");
            StartWindowFx(g_texts[kChests], "a7_result_app");
            Land(2, "a7_fx_result_land", g_icons[2], true);
        }
    } else if (kind == "time") {
        ShowLine(kTime, 2, value, land);
    } else if (kind == "total") {
        SetValue(kTotal, value);
        StartWindowFx(g_icons[3], skipped ? "a7_icon_total_app_skip" : "a7_icon_total_app");
        g_shown[3] = true;
        if (land) {
            StartWindowFx(g_texts[kTotal], skipped ? "a7_result_total_app_skip" : "a7_result_total_app");
            Land(3, "a7_fx_total_land", NodePtr(), false);
        }
        StartWindowFx(g_continue_holder, "a7_continue_app");
        // The total ends the count: from here A7_OnContinue closes the window instead of skipping.
        g_counting = false;
        TellEvent(Event::kResultsCount, {skipped ? "skipped" : "counted"});
    }
}

void A7_OnContinue(Gui::Button*) {
    if (!ResultsReady) return;
    if (g_counting) {
        A7_ShowAllResults();
    } else {
        A7_CloseAnimation();
    }
}

// Fills in only what has not landed yet. If gold and score are already in place in a timed level,
// just the time and the total are added. The total goes last because showing it clears g_counting,
// and it alone keeps its landing effect.
void A7_ShowAllResults() {
    if (!ResultsReady || !g_counting) return;
    const TimerPanelModule& t = TimerPanel;
    // The untimed variant has no third line, so its value stays at -1.
    const bool has_time = g_variant != &kUntimed;
    if (!g_shown[0]) A7_ShowResult("gold", t.result_gold, false, true);
    if (!g_shown[1]) A7_ShowResult("score", t.result_score_gold, false, true);
    if (has_time && !g_shown[2])
        A7_ShowResult("time", g_variant == &kBonus ? t.result_chest_gold : t.result_time_gold, false, true);
    if (!g_shown[3]) A7_ShowResult("total", t.result_total, true, true);
    PlaySound("a7_total_place", -1000);
    // Ends the panel's own count too, now that the figures are all in the window.
    TimerPanel.EndResultCount();
}

void A7_Input() {
    if (IsTransitionRunning() || g_dialog.opening || g_dialog.closing) return;
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A7_OnContinue(nullptr);
        return;
    }
    if (g_button) g_button->HandleMouse();
    // The button may just have begun the closing; the same release must not reach A7_OnContinue a
    // second time below.
    if (g_dialog.closing) return;
    if (g_counting) {
        // While counting, a click anywhere skips at once, and the return keeps that click from
        // also closing the window.
        if (KeyClick.WasReleased()) A7_OnContinue(nullptr);
        return;
    }
    // Polled only after the count is over. The delay guards just the click beside the button; the
    // button, Escape and Enter do not wait for it.
    if (g_click_delay.Update()) g_click_armed = true;
    if (g_click_armed && KeyClick.WasReleased()) A7_OnContinue(nullptr);
}

void A7_Update() {
    if (IsTransitionRunning()) return;
    if (g_dialog.Update()) {
        g_effect_pool.Clear();
        ScreenOff(Screen::kLevelResults);
    }
}

// The pool is drawn last, so figures in flight pass over the window.
void A7_Render() {
    g_dialog.Render();
    if (g_continue_holder) UpdateAndRenderNode(g_continue_holder);
    g_effect_pool.Render();
}

void A7_CloseAnimation() {
    g_dialog.CloseAnimation("win_cloud_dis_norm", "windows_shadow_disappear_normal", "win_normal_dis");
    // The continue text is outside the frame and would stay behind without an effect of its own.
    StartWindowFx(g_continue_holder, "a7_continue_dis");
}

// Ends the window without its closing animation, doing the same clean-up that A7_Update does after
// one.
void A7_Close() {
    g_dialog.CloseNow();
    g_effect_pool.Clear();
    ScreenOff(Screen::kLevelResults);
}

}  // namespace game
