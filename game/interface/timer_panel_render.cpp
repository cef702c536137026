// Drawing the timer panel: flights it draws itself, the bar, the panel's
// tree, the summary's counting texts and the debug play time.
#include <algorithm>
#include <boost/format.hpp>

#include "engine/tern_node.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

// Takes an empty pointer quietly, so callers can pass optional nodes straight in.
void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

// The debug play time: minutes (not wrapped at 60) and seconds, two digits each.
std::string PlayTimeText(int ms) {
    // Part seconds are dropped: 125900 ms gives s = 125, m = 2, r = 5 and the text "02:05".
    const int s = ms / 1000;
    const int m = s / 60;
    const int r = s % 60;
    const char* format = m < 10 ? (r < 10 ? "0%1%:0%2%" : "0%1%:%2%") : (r < 10 ? "%1%:0%2%" : "%1%:%2%");
    return FormatText(format, {std::to_string(m), std::to_string(r)});
}

}  // namespace

void TimerPanelModule::RenderBar() {
    const std::string& mode = CurrentLevelMode;
    const float H = static_cast<float>(bar_height);
    const float x = bar_pos.x;
    const float y0 = bar_pos.y;
    float v = 0;
    float p = 100;
    const bool clock_mode = mode != "puzzle";
    if (!clock_mode) {
        v = puzzle_bar;
        bar_fill = v;
    } else {
        // Later lines override earlier ones: a drain replaces the running or rising time, and
        // full_bar replaces both.
        float t = rising ? rise_value : time_left;
        if ((mode == "normal" || mode == "crash") && drain_active) t = drain_time_left;
        if (full_bar) t = static_cast<float>(level_time);
        // A level without time shows a full bar.
        p = level_time > 0 ? t * 100.0f / static_cast<float>(level_time) : 100.0f;
        // With H = 200, t = 15000 and level_time = 60000, p is 25 and bar_fill 50. UpdateBubbles
        // reads bar_fill as the liquid's height, so it is stored before the clamp below.
        bar_fill = H * p * 0.01f;
        v = bar_fill;
    }
    // At least 2 units of fill stay showing, and the fill cannot rise past the top of the bar.
    v = std::max(2.0f, std::min(v, H));
    const float y = y0 + (H - v);
    if (fill_active) fill_active->SetPosition(x, y, false);
    // Darkens evenly as the bar empties: with dark_per 20 and dark_k 0.5, p = 10 gives c = 0.75,
    // and p = 0 gives 0.5.
    if (clock_mode && !rising && p < dark_per && dark_per > 0) {
        const float c = 1 - (dark_k - p * dark_k / dark_per);
        if (fill_active) fill_active->SetColor(c, c, c, 1);
    }
    if (clock_mode && warning_on) {
        if (fill_warning) fill_warning->SetPosition(x, y, false);
        // The pulse is only read here; UpdateBubbles advances it.
        const ColorRGBA c = warning_fx.GetColor();
        if (warning_light) warning_light->SetColor(c.r, c.g, c.b, c.a);
        if (fill_warning) fill_warning->SetColor(1, 1, 1, c.a);
        if (steam) steam->SetPosition(x + 17, y + 4, false);
        if (bubble2_ps) bubble2_ps->SetPosition(x + 17, y + 4, false);
        if (bubble_ps) bubble_ps->SetPosition(x + 17, std::max(y + 70, 287.0f), false);
    }
    if (fill_up) fill_up->SetPosition(x, y, false);
    if (fill_up2) fill_up2->SetPosition(x + 16, y + 2, false);
}

void TimerPanelModule::Render() {
    // Only first-stage flights are drawn here. UpdateFlights then hands them to
    // LevelInterface.effects. This comes before the loaded check, so flights show even without a
    // loaded panel.
    for (int i = 0; i < kGoldFlights; ++i) {
        if (gold_fly_used[i] && gold_fly_source[i] == 5 && gold_fly_stage[i] == 0) Draw(gold_fly_node[i]);
    }
    for (int i = 0; i < kCrashFlights; ++i) {
        if (crash_fly_used[i] && crash_fly_stage[i] == 0) {
            Draw(crash_fly_main[i]);
            Draw(crash_fly_shadow[i]);
        }
    }
    if (!loaded) return;
    // Sets positions and colours only, so it has to run before the tree is drawn.
    RenderBar();
    Draw(main_node);
    const std::string& mode = CurrentLevelMode;
    // Each text is drawn just in its counting phase; before and after that the results window's
    // pool carries the flying text.
    if (summary_active && (mode == "normal" || mode == "bonus")) {
        if (sequence_phase == 3) Draw(summary_score_text);
        if (sequence_phase == 6) Draw(summary_time_text);
    }
    if (DebugSwitches.is_dbg_timer && debug_timer_text) {
        debug_timer_text->SetText(PlayTimeText(play_time_ms));
        Draw(debug_timer_text);
    }
}

}  // namespace game
