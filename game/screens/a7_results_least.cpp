// The results window's least form: it draws the summary's effect pool and
// the result lines as plain text, and closes when the summary has shown
// its total or when the player clicks once the results are ready.
#include <boost/format.hpp>

#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"
#include "game/interface/timer_panel.h"
#include "game/screens/a7_level_results.h"
#include "game/screens/a7_results_link.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

bool ResultsReady = false;

namespace {

const int kResultsScreen = 7;
const int kResultsLayer = 110;
const char* const kLines[] = {"gold", "score", "time", "total"};
const int kLineCount = 4;

KeyedNodePool g_pool;
std::shared_ptr<TextNode> g_line_text[kLineCount];
int g_line_value[kLineCount];
bool g_line_shown[kLineCount];
bool g_total_shown = false;

}  // namespace

KeyedNodePool& A7_EffectPool() { return g_pool; }

void __attribute__((weak)) A7_Open() {
    ScreenOn(kResultsScreen);
    ResultsReady = false;
    g_pool.Reset(kResultsLayer);
    g_total_shown = false;
    for (int i = 0; i < kLineCount; ++i) {
        g_line_shown[i] = false;
        g_line_value[i] = 0;
        g_line_text[i] = CreateTextNode((boost::format("nt_a7_result_%1%") % kLines[i]).str());
    }
}

void __attribute__((weak)) A7_ShowResult(const std::string& line, int value, bool with_effects, bool skipped) {
    (void)with_effects;
    (void)skipped;
    for (int i = 0; i < kLineCount; ++i) {
        if (line != kLines[i]) continue;
        g_line_shown[i] = true;
        g_line_value[i] = value;
        if (g_line_text[i]) g_line_text[i]->SetText(NumberText(value));
        if (i == kLineCount - 1) g_total_shown = true;
    }
}

void __attribute__((weak)) A7_ShowAllResults() {
    if (!ResultsReady) return;
    TimerPanel.EndResultCount();
    A7_ShowResult("gold", TimerPanel.result_gold, false, true);
    A7_ShowResult("score", TimerPanel.result_score_gold, false, true);
    A7_ShowResult("time", TimerPanel.result_time_gold, false, true);
    A7_ShowResult("total", TimerPanel.result_total, false, true);
}

void A7LeastInput() {
    if (!ResultsReady || !KeyClick.WasReleased()) return;
    if (!g_total_shown) {
        A7_ShowAllResults();
        return;
    }
    A7_Close();
}

void A7LeastUpdate() {
    // The summary has landed its total: the window has done its work.
    if (g_total_shown && ResultsReady && TimerPanel.sequence_phase >= 11) A7_Close();
}

void A7LeastRender() {
    g_pool.Render();
    for (int i = 0; i < kLineCount; ++i) {
        if (g_line_shown[i] && g_line_text[i]) UpdateAndRenderNode(g_line_text[i]);
    }
}

}  // namespace game
