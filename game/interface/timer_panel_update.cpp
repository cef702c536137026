// The timer panel's frame: flights land, earned score and gold are counted
// into the shown numbers in steps (and reported to the tasks as events 13
// and 14), the one running sequence advances, and otherwise the clock runs
// down, warns, and marks the level lost (won, in a bonus level) once its
// time or turns are used up and all is quiet.
#include <algorithm>
#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/tip_queue.h"
#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

const int kLevelTipContext = 0;

void Sound(const std::string& name) { PlaySound(name, -1000); }

// Moves pending amounts into the shown value `step` at a time every
// `period` ms, taking back what the last step overshot. A step or period of
// 0 or less moves everything at once.
template <typename OnStep>
void CountInSteps(int ms, int& pending, int& gathered, int period, int step, OnStep on_step) {
    if (pending <= 0) return;
    if (step <= 0 || period <= 0) {
        on_step(pending);
        pending = 0;
        gathered = 0;
        return;
    }
    gathered += ms;
    bool stepped = false;
    // With pending 25, step 10, period 50 and 170 ms gathered, three steps add 30 and leave
    // pending at -5. The correction below then passes -5, so the sum is exactly 25.
    while (gathered > period && pending > 0) {
        gathered -= period;
        on_step(step);
        pending -= step;
        stepped = true;
    }
    if (stepped && pending <= 0) {
        on_step(pending);
        pending = 0;
        // Leftover time is dropped so that the next amount starts with a full period.
        gathered = 0;
    }
}

}  // namespace

// One frame of the panel. Flights come first so that gold landing now is counted in the same
// frame. Both counters run before the sequences, so earned amounts go on being paid during the
// start, fail and summary sequences, while the clock and the bubbles stand still.
void TimerPanelModule::Update() {
    const int ms = GetFrameDeltaMs();
    if (gold_sound_recent) {
        gold_sound_ms += ms;
        // For a second after a gold sound, further landings are silent, so a burst of flights does
        // not pile up sounds.
        if (gold_sound_ms > 1000) gold_sound_recent = false;
    }
    if (CurrentLevelMode == "puzzle" && puzzle_turns_left == 0 && puzzle_end_countdown.Update()) {
        LevelInPlay = false;
        // Out of turns is not lost yet: the level must be quiet, and a win that comes in meanwhile
        // stands.
        if (LevelInterface.IsQuiet() && !LevelInterface.won && !LevelInterface.lost) {
            LevelInterface.lost = true;
            return;
        }
    }
    UpdateFlights(ms);
    CountScore(ms);
    CountGold(ms);
    // Set here as well as after the clock, because a running sequence leaves the method on the
    // next line.
    remaining_ms = TruncToInt(time_left);
    if (UpdateSequences(ms)) return;
    if (time_add_shown && IsNodeFxDone(time_add)) {
        time_add_shown = false;
        time_add->RemoveAllChildren(false);
    }
    // Time won before the clock's first tick is still counted in: the level's
    // end waits until no time is being added.
    if (clock_running || time_adding) UpdateClock(ms);
    remaining_ms = TruncToInt(time_left);
    UpdateBubbles(ms);
}

// Moves three sets of flight slots. Gold from source 5 and crash parts have two stages: first
// their own effect, drawn by Render, then a flight in LevelInterface.effects. Other gold and the
// time flights are only checked for arrival. An amount takes effect on landing, not at the start.
void TimerPanelModule::UpdateFlights(int ms) {
    (void)ms;
    KeyedNodePool& effects = LevelInterface.effects;
    for (int i = 0; i < kGoldFlights; ++i) {
        if (!gold_fly_used[i]) continue;
        if (gold_fly_source[i] == 5 && gold_fly_stage[i] == 0) {
            const NodePtr& node = gold_fly_node[i];
            if (node && node->GetFX() && !node->GetFX()->IsFinished()) continue;
            gold_fly_stage[i] = 1;
            // The second flight starts where the first effect ended, so the node does not jump.
            // Without a node the target itself is used.
            const hgeVector from = node ? node->GetFX() ? node->GetFX()->GetPosition() : node->GetPosition() : gold_pos;
            const hgeVector to = CastleFlag ? coins_pos : gold_pos;
            gold_fly_effect_id[i] = -1;
            if (node) {
                node->SetPosition(from.x, from.y, false);
                gold_fly_effect_id[i] =
                    effects.AddNodeMoving(node, "g_int_gold_add_gem_gf_1", from.x, from.y, to.x, to.y);
            }
            const int slot = effects.Find(gold_fly_effect_id[i]);
            if (slot >= 0) {
                NodePtr copy = effects.NodeInSlot(slot);
                if (copy && copy->GetFX()) copy->GetFX()->SetPause(100000, SpeedFactor(IntDistanceF(from.x, from.y, gold_pos.x, gold_pos.y)));
            }
            // Arrival is checked from the next frame on.
            continue;
        }
        if (!effects.IsDone(gold_fly_effect_id[i])) continue;
        gold_fly_used[i] = false;
        gold_fly_node[i].reset();
        // In the castle the coins go up at once, with no counting steps and no change to the
        // profile here.
        if (CastleFlag) {
            if (coins_text) coins_text->StartFX("g_int_text_gold_add");
            coins_shown += gold_fly_amount[i];
            if (coins_text) coins_text->SetText(NumberText(coins_shown));
            Sound("g_gold_add");
        } else {
            if (gold_icon) gold_icon->StartFX("g_int_icon_gold_add");
            if (gold_text) gold_text->StartFX("g_int_text_gold_add");
            // Only queued here; CountGold adds it to the profile and the shown number.
            gold_pending += gold_fly_amount[i];
            if (!gold_sound_recent) {
                Sound("g_gold_add");
                gold_sound_recent = true;
                gold_sound_ms = 0;
            }
        }
    }
    for (int i = 0; i < kTimeFlights; ++i) {
        if (!time_fly_used[i] || !effects.IsDone(time_fly_effect_id[i])) continue;
        time_fly_used[i] = false;
        // Passes the amount on at landing, so time still in flight is not yet on the clock.
        ShowTimeAdded(time_fly_amount[i]);
    }
    for (int i = 0; i < kCrashFlights; ++i) {
        if (!crash_fly_used[i]) continue;
        if (crash_fly_stage[i] == 0) {
            const NodePtr& m = crash_fly_main[i];
            if (m && m->GetFX() && !m->GetFX()->IsFinished()) continue;
            crash_fly_stage[i] = 1;
            // Without a main node or its effect the flight begins at its target, with a distance
            // of 0.
            const hgeVector from = m && m->GetFX() ? m->GetFX()->GetPosition() : crash_fly_target[i];
            const hgeVector& to = crash_fly_target[i];
            const float p = SpeedFactor(IntDistanceF(from.x, from.y, to.x, to.y));
            crash_fly_main_id[i] = -1;
            crash_fly_shadow_id[i] = -1;
            if (m) crash_fly_main_id[i] = effects.AddNodeMoving(m, "g_int_gold_add_gem_gf_1", from.x, from.y, to.x, to.y);
            if (crash_fly_shadow[i]) {
                crash_fly_shadow_id[i] =
                    effects.AddNodeMoving(crash_fly_shadow[i], "g_int_gold_add_gem_gf_1", from.x, from.y, to.x, to.y);
            }
            for (int id : {crash_fly_main_id[i], crash_fly_shadow_id[i]}) {
                const int slot = effects.Find(id);
                NodePtr copy = slot >= 0 ? effects.NodeInSlot(slot) : NodePtr();
                // Main node and shadow get the same speed factor, so they stay together on the
                // way.
                if (copy && copy->GetFX()) copy->GetFX()->SetPause(100000, p);
            }
            continue;
        }
        // The main node alone decides the arrival; the shadow is not waited for.
        if (!effects.IsDone(crash_fly_main_id[i])) continue;
        crash_fly_used[i] = false;
        const int part = crash_fly_part[i];
        // The range check protects the array. A part outside it gets no effect but still counts as
        // placed.
        if (part >= 0 && part < kMaxCrashParts && crash_part_nodes[part]) crash_part_nodes[part]->StartFX("g_int_crash_part_app");
        ++crash_parts_placed;
        RefreshCrashCount();
        Sound("g_crash_place");
    }
}

// Each step changes the profile, the shown score and the task event by the same n, so the three
// agree. The closing correction passes a negative n, so the task panel can receive negative
// amounts.
void TimerPanelModule::CountScore(int ms) {
    CountInSteps(ms, score_pending, score_count_ms, score_count_period, score_count_step, [this](int n) {
        AddSaturated(CurrentProfile.score, n);
        score_shown += n;
        TaskPanel.OnEvent(TaskKind::kScore, n, 0);
        if (score_text) score_text->SetText(NumberText(score_shown));
    });
}

// Works as CountScore does, negative correction included. Gold reaches the profile here and not
// when its flight lands.
void TimerPanelModule::CountGold(int ms) {
    CountInSteps(ms, gold_pending, gold_count_ms, gold_count_period, gold_count_step, [this](int n) {
        AddSaturated(CurrentProfile.gold, n);
        gold_shown += n;
        TaskPanel.OnEvent(TaskKind::kGold, n, 0);
        if (gold_text) gold_text->SetText(NumberText(gold_shown));
    });
}

// Returns true while a sequence owns the frame, which keeps Update from running the clock. Start
// comes before fail, and fail before summary. All three share sequence_phase, so starting one must
// reset it.
bool TimerPanelModule::UpdateSequences(int ms) {
    const std::string& mode = CurrentLevelMode;
    if (start_active) {
        if (mode == "puzzle") {
            if (sequence_phase == 0) {
                if (fill_holder) fill_holder->StartFX("nofx");
                rising = false;
                start_active = false;
            }
            // True even on the frame the start ends, so the clock gets its first chance one frame
            // later.
            return true;
        }
        if (sequence_phase == 0) {
            // The rise waits for the panel's entry effect; a missing node or effect counts as
            // finished.
            if (!main_node || !main_node->GetFX() || main_node->GetFX()->IsFinished()) {
                sequence_phase = 1;
                rising = true;
                if (fill_holder) fill_holder->StartFX("nofx");
            }
        } else if (sequence_phase == 1) {
            if (!loaded) {
                start_active = false;
            } else {
                // RenderBar shows rise_value while rising is set. At a rate of 20 per ms, a level
                // of 60000 fills in a little over 3000 ms.
                rise_value += ms * rise_rate;
                // A level without time has nothing to rise to.
                if (level_time <= 0 || TruncToInt(rise_value) > level_time) {
                    rising = false;
                    sequence_phase = 2;
                    start_active = false;
                }
            }
        }
        return true;
    }
    if (fail_active) {
        if (sequence_phase == 0 && sequence_countdown.Update()) {
            // Moving to phase 1 makes Hide run once; fail_active goes on holding the clock.
            sequence_phase = 1;
            Hide();
        }
        return true;
    }
    if (summary_active) {
        if (mode == "normal" || mode == "bonus") UpdateSummary(ms);
        return true;
    }
    return false;
}

// Runs the clock or, in a puzzle, lowers the bar toward its target. A waiting tip, the exit screen
// or an unloaded panel stops everything here, so the level cannot be lost behind them. A pause
// stops the countdown and the play time, but not time being added.
void TimerPanelModule::UpdateClock(int ms) {
    const std::string& mode = CurrentLevelMode;
    const bool tip_waits = TipQueue.HasPendingFor(kLevelTipContext);
    const bool exit_open = IsScreenActive(Screen::kExitInLevel);
    if (loaded && !tip_waits && !exit_open && mode != "puzzle" && !time_adding && !paused) play_time_ms += ms;
    if (!loaded || tip_waits || exit_open) return;
    if (mode == "puzzle") {
        if (puzzle_bar > puzzle_bar_target) {
            puzzle_bar_ms += ms;
            while (puzzle_bar_ms > puzzle_bar_period && puzzle_bar > puzzle_bar_target) {
                puzzle_bar -= 0.5f;
                // Taking off at least 1 ms ends the loop even with a period of 0: 16 ms gathered
                // then gives up to 16 steps of 0.5, or 8 units.
                puzzle_bar_ms -= std::max(1, puzzle_bar_period);
            }
            if (puzzle_bar <= puzzle_bar_target) {
                // The half steps may pass the target, so the bar is set onto it.
                puzzle_bar = puzzle_bar_target;
                puzzle_bar_ms = 0;
            }
        }
        return;
    }
    if (level_time <= 0) return;  // a level without time keeps no clock
    if (time_adding) {
        float d = ms * time_add_rate;
        time_to_add -= d;
        // A portion of 0 also ends the adding, since it would otherwise hold the countdown and the
        // level's end forever.
        if (time_to_add <= 0 || d <= 0) {
            time_adding = false;
            // Trims the last portion to what was left: with 10 to add and d = 16, time_to_add
            // becomes -6 and d becomes 10.
            if (time_to_add < 0) d += time_to_add;
        }
        // Won time cannot lift the clock above the level's full time.
        time_left = std::min(time_left + d, static_cast<float>(level_time));
    } else {
        const bool runs = (mode == "normal" && LevelTimed) || mode == "bonus" || (mode == "crash" && LevelTimed);
        if (runs && !paused) {
            const int pct = TruncToInt(time_left * 100.0 / level_time);
            float k = 1;
            if (pct < green_per) k = green_mult;
            // Tested last, so red wins where both limits apply. With red_per 25 and red_mult 0.5,
            // a clock at 20 percent loses only 8 for a 16 ms frame.
            if (pct < red_per) k = red_mult;
            time_left -= ms * k;
        }
    }
    LevelInterfaceModule& root = LevelInterface;
    if (!root.lost && !root.won) {
        const int t = TruncToInt(time_left);
        if (t < warning_time && !warning_on) WarningOn();
        // Runs every frame above the limit, so won time ends a warning. WarningOff must therefore
        // be harmless when repeated.
        if (t >= warning_time) WarningOff();
        // The end waits for a quiet level. Until then time_left may run below 0, and a win still
        // counts.
        if (t <= 0 && root.IsQuiet()) {
            if (mode == "bonus") {
                root.won = true;
                WarningOff();
            } else if (!root.won) {
                root.lost = true;
                WarningOff();
            }
        }
    }
    // Covers a level won or lost elsewhere, which the block above skips.
    if ((root.lost || root.won) && warning_on) WarningOff();
}

// Called only while warning_on is false; repeated calls would restart the sound and the pulse.
// UpdateBubbles repeats the sound, and RenderBar uses the pulse for the light and the fill.
void TimerPanelModule::WarningOn() {
    warning_on = true;
    warning_sound_ms = 0;
    Sound("g_int_timer_warning");
    warning_fx.Load("g_int_timer_warning", -1000, -1000, -1000, -1000);
    if (warning_light) warning_light->SetVisible(true);
    for (const ParticlesPtr& ps : {steam, bubble_ps, bubble2_ps}) {
        if (ps) ps->Stop(false);
    }
    // The flag is not cleared by WarningOff, so a second warning sounds again but brings no second
    // message.
    if (!warning_notice_shown) {
        warning_notice_shown = true;
        LevelInterface.messages.AddByName("nt_g_int_timer_warning_notify");
    }
}

void TimerPanelModule::WarningOff() {
    warning_on = false;
    // RenderBar stops colouring this fill once warning_on is false, so it is made fully
    // transparent here.
    if (fill_warning) fill_warning->SetColor(0, 0, 0, 0);
    if (warning_light) warning_light->SetVisible(false);
    for (const ParticlesPtr& ps : {steam, bubble_ps, bubble2_ps}) {
        // Restarting every frame would hold the emitters at their first
        // moment; only a stopped system needs it.
        if (ps && ps->GetSystem() && !ps->GetSystem()->AnyEmitterActive()) ps->Restart();
    }
}

// Advances the warning's sound and pulse, then the bubbles. An invisible bubble is a free slot:
// one is started after each random delay, and the visible ones are hidden when they reach the
// surface or their effect ends.
void TimerPanelModule::UpdateBubbles(int ms) {
    if (warning_on) {
        warning_sound_ms += ms;
        if (warning_sound_ms > warning_sound_time) {
            warning_sound_ms = 0;
            Sound("g_int_timer_warning");
        }
        warning_fx.Update(-1);
    }
    bubble_ms += ms;
    if (bubble_ms > bubble_delay) {
        bubble_ms = 0;
        bubble_delay = RandomInRange(bubble_delay_min, bubble_delay_max);
        for (int i = 0; i < bubble_count; ++i) {
            const NodePtr& b = bubbles[i];
            if (!b || b->IsVisible()) continue;
            b->StartFX((boost::format("g_timer_bubble_%1%") % (1 + RandomInRange(0, 3))).str());
            b->SetVisible(true);
            const float x = static_cast<float>(RandomInRange(bubble_x_min, bubble_x_max));
            // The same x at both ends makes the bubble rise straight up.
            if (b->GetFX()) b->GetFX()->Restart(x, static_cast<float>(bubble_start_y), x, static_cast<float>(bubble_end_y));
            break;
        }
        // A frame in which the delay runs out does no surface check. If no slot was free, the next
        // try comes after a new delay.
        return;
    }
    for (int i = 0; i < bubble_count; ++i) {
        const NodePtr& b = bubbles[i];
        if (!b || !b->IsVisible()) continue;
        if (!b->GetFX() || b->GetFX()->IsFinished()) {
            b->SetVisible(false);
            continue;
        }
        const float y = b->GetFX()->GetPosition().y;
        // Compares the height risen with the fill RenderBar last worked out: from 300 up to y =
        // 197 is 103, which bursts the bubble at a bar_fill of 100.
        if (bubble_start_y - y >= bar_fill + 3) {
            if (bubble_explode) {
                bubble_explode->SetPosition(b->GetFX()->GetPosition().x, y, true);
                bubble_explode->Stop(false);
            }
            b->SetVisible(false);
        }
    }
}

}  // namespace game
