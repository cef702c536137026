// The level summary of a won level: the level's gold flies to the results
// window, the score is counted into gold, the time left drains out of the
// bar into gold, and each line lands on the results window in turn. A skip
// in the results window cuts it short.
#include <algorithm>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/results_window_link.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

void Sound(const char* name) { PlaySound(name, -1000); }

std::string Plus(int n) { return FormatText("+%1%", {std::to_string(n)}); }

void SetText(const TextPtr& t, const std::string& s) {
    if (t) t->SetText(s);
}

void Fx(const NodePtr& n, const char* fx) {
    if (n) n->StartFX(fx);
}

// Starts `fx` on the summary's copy in the pool and runs it between two points.
void FlyCopy(int id, const char* fx, const hgeVector& from, const hgeVector& to) {
    KeyedNodePool& pool = ResultsWindow.effect_pool();
    const int slot = pool.Find(id);
    NodePtr node = slot >= 0 ? pool.NodeInSlot(slot) : NodePtr();
    // A missing copy is passed over. Callers set the next phase before calling, so the summary
    // still moves on.
    if (!node) return;
    node->StartFX(fx);
    if (node->GetFX()) node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

}  // namespace

// Prepares the state that UpdateSummary works through frame by frame. The result amounts,
// score_shown and time_left must be final by now, because the steps and the drain rate are worked
// out from them once. Crash levels and the castle have no summary and only hide the panel.
void TimerPanelModule::BeginSummary() {
    if (CurrentLevelMode == "crash" || CastleFlag) {
        Hide();
        return;
    }
    summary_active = true;
    sequence_phase = 0;
    sequence_countdown.Start(300);
    // The drain works on its own copy, so time_left keeps the value the level ended with.
    drain_time_left = time_left;
    drain_active = true;
    // Time drained per ms, chosen so that the drain lasts bonus_nominal_time ms however much is
    // left: 30000 left and a nominal 1500 give 20 per ms. A rate of 0 makes phase 6 end on its
    // first pass.
    drain_rate = bonus_nominal_time > 0 ? time_left / bonus_nominal_time : 0;
    drain_converted = drain_paid = 0;
    summary_gold_text = CreateTextNode("nt_a7_ls_gold");
    summary_score_text = CreateTextNode("nt_a7_ls_score");
    summary_time_text = CreateTextNode("nt_a7_ls_time");
    Lua::StackValue gi = GameScript.GetGlobal("g_interface");
    summary_count_period = gi["ls_score_inc_time"].ToInt();
    // A divisor below 1 counts as 1.
    const int k = std::max(1, gi["ls_score_inc_mult"].ToInt());
    // A step of at least 1 guarantees that the count ends. With 250 gold and k = 20 the step is
    // 12, so the 21st step reaches 252 and phase 3 cuts it back to 250.
    summary_gold_step = std::max(1, result_score_gold / k);
    summary_score_step = std::max(1, score_shown / k);
    Lua::ReadVector(pos_ls_normal_gold_start, gi["pos_ls_normal_gold_start"]);
    Lua::ReadVector(pos_ls_normal_gold_end, gi["pos_ls_normal_gold_end"]);
    // The notime end points serve normal levels without a clock, where UpdateSummary lands no time
    // line.
    Lua::ReadVector(pos_ls_notime_gold_end, gi["pos_ls_notime_gold_end"]);
    Lua::ReadVector(pos_ls_normal_score_start, gi["pos_ls_normal_score_start"]);
    Lua::ReadVector(pos_ls_normal_score_end, gi["pos_ls_normal_score_end"]);
    Lua::ReadVector(pos_ls_notime_score_end, gi["pos_ls_notime_score_end"]);
    Lua::ReadVector(pos_ls_normal_time_end, gi["pos_ls_normal_time_end"]);
}

// Jumps to the end from whatever phase is running: the counting texts go, a copy still in flight
// is removed, and the panel hides. It calls no show_result itself.
void TimerPanelModule::EndResultCount() {
    for (const NodePtr& n : {NodePtr(score_text), NodePtr(gold_text), NodePtr(summary_score_text),
                             NodePtr(summary_time_text)}) {
        Fx(n, "noalpha");
    }
    const int p = sequence_phase;
    // These are the phases in which a gold, score or time copy is waiting or flying under
    // summary_effect_id.
    if (p == 1 || p == 2 || p == 4 || p == 5 || p == 7 || p == 8) ResultsWindow.effect_pool().Remove(summary_effect_id);
    if (p <= 4 && LevelTimed) {
        Fx(fill_holder, "noalpha");
        Fx(fill_up, "noalpha");
        Fx(fill_up2, "noalpha");
    }
    // No branch of UpdateSummary handles 11, so the summary stays finished.
    sequence_phase = 11;
    Hide();
}

// A chain of phases held in sequence_phase. The tests are separate ifs, not else branches, so one
// call can pass through several phases. Gold takes phases 0 to 2, score 3 to 5, time 6 to 8, and
// the total 9 and 10. A bonus level goes from 5 to 8 and an untimed normal level from 5 to 9, so
// only timed normal levels drain the bar.
void TimerPanelModule::UpdateSummary(int ms) {
    KeyedNodePool& pool = ResultsWindow.effect_pool();
    const bool bonus = CurrentLevelMode == "bonus";
    const bool relaxed = CurrentLevelMode == "normal" && !LevelTimed;
    // The phase is tested first so that the shared countdown is advanced only by the phase that is
    // waiting on it.
    if (sequence_phase == 0 && sequence_countdown.Update()) {
        sequence_phase = 1;
        sequence_countdown.Start(300);
        // Text and position are set before AddNode, so the pool receives a text that already shows
        // the amount.
        SetText(summary_gold_text, Plus(result_gold));
        if (summary_gold_text) summary_gold_text->SetPosition(pos_ls_normal_gold_start.x, pos_ls_normal_gold_start.y, true);
        Fx(gold_text, "a7_g_gold_dis");
        pool.AddByNameAt("a7_gold_start", "", pos_ls_normal_gold_start.x, pos_ls_normal_gold_start.y);
        summary_effect_id = summary_gold_text ? pool.AddNode(summary_gold_text, "a7_g_gold_fly_1") : -1;
        Sound("a7_res_fly");
    }
    if (sequence_phase == 1 && sequence_countdown.Update()) {
        sequence_phase = 2;
        FlyCopy(summary_effect_id, "a7_g_gold_fly_2", pos_ls_normal_gold_start,
                relaxed ? pos_ls_notime_gold_end : pos_ls_normal_gold_end);
    }
    // The line appears on the results window only when the flight is done, so the number seems to
    // land there.
    if (sequence_phase == 2 && pool.IsDone(summary_effect_id)) {
        sequence_phase = 3;
        ResultsWindow.show_result("gold", result_gold, true, false);
        Sound("a7_res_place");
        SetText(summary_score_text, "+0");
        if (summary_score_text) {
            summary_score_text->SetPosition(pos_ls_normal_score_start.x, pos_ls_normal_score_start.y, true);
            summary_score_text->StartFX("a7_g_score_inc");
        }
        summary_count_ms = 0;
        summary_gold_counted = 0;
        summary_score_left = score_shown;
    }
    if (sequence_phase == 3) {
        summary_count_ms += ms;
        // At most one step a frame, with the remainder carried over: at a period of 40 and 16 ms
        // frames, the third frame reaches 48, steps and keeps 8. A period of 0 or less steps every
        // frame, and the max keeps a negative one from adding time.
        if (summary_count_ms >= summary_count_period) {
            summary_count_ms -= std::max(0, summary_count_period);
            summary_gold_counted += summary_gold_step;
            summary_score_left = std::max(0, summary_score_left - summary_score_step);
            SetText(summary_score_text, Plus(summary_gold_counted));
            SetText(score_text, NumberText(summary_score_left));
            Sound("a7_res_inc");
            // The gold decides when the count ends. Both numbers are then set to their exact ends,
            // because rounded steps may overshoot the gold or leave some score over.
            if (summary_gold_counted >= result_score_gold) {
                sequence_phase = 4;
                sequence_countdown.Start(300);
                summary_gold_counted = result_score_gold;
                summary_score_left = 0;
                SetText(summary_score_text, Plus(summary_gold_counted));
                SetText(score_text, NumberText(summary_score_left));
                Fx(score_text, "a7_g_gold_dis");
                pool.AddByNameAt("a7_score_start", "", pos_ls_normal_score_start.x, pos_ls_normal_score_start.y);
                summary_effect_id = summary_score_text ? pool.AddNode(summary_score_text, "a7_g_score_fly_1") : -1;
                Fx(summary_score_text, "noalpha");
                Sound("a7_res_fly");
            }
        }
    }
    if (sequence_phase == 4 && sequence_countdown.Update()) {
        sequence_phase = 5;
        FlyCopy(summary_effect_id, "a7_g_score_fly_2", pos_ls_normal_score_start,
                relaxed ? pos_ls_notime_score_end : pos_ls_normal_score_end);
    }
    if (sequence_phase == 5 && pool.IsDone(summary_effect_id)) {
        sequence_phase = 6;
        ResultsWindow.show_result("score", result_score_gold, true, false);
        Sound("a7_res_place");
        summary_time_gold = 0;
        summary_time_counted = 0;
        SetText(summary_time_text, "+0");
        Fx(summary_time_text, "a7_g_time_inc");
        if (relaxed) {
            sequence_phase = 9;
        } else if (bonus) {
            // A bonus level has no time flight, so a plain wait of 800 ms takes its place.
            sequence_phase = 8;
            sequence_countdown.Start(800);
        }
    }
    if (sequence_phase == 6) {
        if (summary_time_text && main_node && fill_active) {
            const hgeVector a = main_node->GetPosition();
            const hgeVector b = fill_active->GetPosition();
            // The text rides on the top edge of the fill, which RenderBar lowers as
            // drain_time_left shrinks. The fill's position is relative to main_node, hence the
            // sum.
            summary_time_text->SetPosition(a.x + b.x + 60, a.y + b.y, false);
        }
        drain_converted += ms * drain_rate;
        if (bonus_time_score > 0) {
            // Drained time is paid out in portions of bonus_time_score. With portions of 1000 and
            // 3200 drained, three are paid and 200 waits. The check above keeps a portion of 0
            // from looping forever.
            while (drain_converted - drain_paid > bonus_time_score) {
                drain_paid += bonus_time_score;
                summary_time_counted += bonus_time_score_d;
                // The running total may hold a fraction; the text shows whole gold and never more
                // than the final amount.
                summary_time_gold = std::min(TruncToInt(summary_time_counted), result_time_gold);
                SetText(summary_time_text, Plus(summary_time_gold));
                Sound("a7_res_inc");
            }
        }
        drain_time_left -= ms * drain_rate;
        // The drain ends also when nothing is left or nothing drains.
        if (drain_time_left <= 0 || drain_rate <= 0) {
            sequence_phase = 7;
            sequence_countdown.Start(300);
            // From here RenderBar reads time_left again, which the drain did not lower, so the bar
            // parts get their closing effect in the same step.
            drain_active = false;
            Fx(fill_holder, "noalpha");
            Fx(fill_up, "noalpha");
            Fx(fill_up2, "noalpha");
            const hgeVector at = summary_time_text ? summary_time_text->GetPosition() : hgeVector();
            pool.AddByNameAt("a7_time_start", "", at.x, at.y);
            // Sets the exact amount, since the portions may not add up to it.
            SetText(summary_time_text, Plus(result_time_gold));
            summary_effect_id = summary_time_text ? pool.AddNode(summary_time_text, "a7_g_time_fly_1") : -1;
            Sound("a7_res_fly");
        }
    }
    if (sequence_phase == 7 && sequence_countdown.Update()) {
        sequence_phase = 8;
        const int slot = pool.Find(summary_effect_id);
        NodePtr copy = slot >= 0 ? pool.NodeInSlot(slot) : NodePtr();
        // The second flight starts where the first effect has brought the copy. Gold and score use
        // fixed starting points instead.
        const hgeVector from = copy ? (copy->GetFX() ? copy->GetFX()->GetPosition() : copy->GetPosition()) : hgeVector();
        FlyCopy(summary_effect_id, "a7_g_time_fly_2", from, pos_ls_normal_time_end);
    }
    if (sequence_phase == 8) {
        const bool ready = bonus ? sequence_countdown.Update() : pool.IsDone(summary_effect_id);
        if (ready) {
            sequence_phase = 9;
            // In a bonus level the time line carries the chest's gold.
            ResultsWindow.show_result("time", bonus ? result_chest_gold : result_time_gold, true, false);
            Sound("a7_res_place");
        }
    }
    // The three routes meet here for the same pause before the total.
    if (sequence_phase == 9) {
        sequence_phase = 10;
        sequence_countdown.Start(300);
    }
    if (sequence_phase == 10 && sequence_countdown.Update()) {
        sequence_phase = 11;
        ResultsWindow.show_result("total", result_total, true, false);
        Sound("a7_total_place");
        Hide();
    }
}

}  // namespace game
