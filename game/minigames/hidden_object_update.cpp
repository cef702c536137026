// The hidden-object game's frame: tips and the first-level tutorial, the
// start sequence, then everything of play that moves by time. Every step
// chain tests its steps in order within one frame, so a delay started in a
// frame already counts that frame's time once.
#include <algorithm>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_image_node.h"
#include "engine/tern_sound.h"
#include "game/interface/tip_queue.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

// Tutorial tips by the step that queues them, and the delay after each.
const Tip kTutorialTips[9] = {Tip::kChain,     Tip::kIspyCommon, Tip::kIspyPart1,   Tip::kIspyPart2, Tip::kIspyObject,
                              Tip::kIspyUse,   Tip::kIspyNewPart, Tip::kIspyGo,     Tip::kIspyTip};
// Indexed by tutorial_step from 1 to 8, like the tips: once the tip of step 2 is closed, 1500 ms
// pass before step 3.
const int kTutorialDelays[9] = {100, 100, 1500, 1500, 100, 2500, 1500, 100, 100};

int StartStepTime(int k) { return GameScript.GetGlobal("levels_med_levels")["start_step_time"][k].ToInt(); }

// Does nothing for an empty node or one without an effect, so the result of AddedNode can be
// passed straight in.
void SetPaceOf(const NodePtr& node, float factor) {
    if (node && node->GetFX()) node->GetFX()->SetPause(100000, factor);
}

// The node an add put into the pool; empty when the pool refused it.
NodePtr AddedNode(const KeyedNodePool& pool, int id) {
    if (id == -1) return NodePtr();
    return pool.NodeInSlot(pool.Find(id));
}

}  // namespace

// A failed load runs none of the play: it waits for a running transition to end, then starts the
// way out once, which load_exit_started ensures. During the intro only the tips and the tutorial
// run beside it, so play_time_ms counts just the frames after it.
void HiddenObjectGameModule::Update() {
    if (load_failed) {
        if (!load_exit_started && !IsTransitionRunning()) {
            load_exit_started = true;
            StartTransition(Transition::kLevelAbandonedToMainMenu);
        }
        return;
    }
    TipQueue.Update(kIspyTipContext);
    UpdateTutorial();
    if (intro_running) {
        UpdateIntro();
        return;
    }
    UpdateMedal();
    UpdateFinal();
    UpdateFlights();
    UpdateRecharge();
    UpdateSurroundSounds();
    UpdateHintFlight();
    SceneUpdateEvents();
    play_time_ms += GetFrameDeltaMs();
}

// Alternates between two waits: the timer runs out and queues the next tip, then the tip has to be
// gone from queue and window before the timer starts again. Going past step 8 ends the tutorial.
void HiddenObjectGameModule::UpdateTutorial() {
    if (!tutorial_active) return;
    if (tutorial_timer_running) {
        tutorial_elapsed_ms += GetFrameDeltaMs();
        if (tutorial_elapsed_ms > tutorial_delay_ms) {
            ++tutorial_step;
            tutorial_timer_running = false;
            tutorial_waiting_tip = true;
            cover_texts.Hide();
            if (tutorial_step >= 1 && tutorial_step <= 8) {
                TipQueue.Add(kTutorialTips[tutorial_step], kIspyTipContext, -1000, -1000);
            } else {
                tutorial_active = false;
            }
        }
    }
    if (tutorial_waiting_tip && !tutorial_timer_running && !TipQueue.HasPendingFor(kIspyTipContext) &&
        !TipWindow.is_open()) {
        tutorial_waiting_tip = false;
        tutorial_timer_running = true;
        tutorial_elapsed_ms = 0;
        tutorial_delay_ms = tutorial_step >= 1 && tutorial_step <= 8 ? kTutorialDelays[tutorial_step] : 100;
    }
}

// Three waits in a row on one timer: the start text appears after the first, the panel after the
// second, and play opens after the third.
void HiddenObjectGameModule::UpdateIntro() {
    if (intro_step == 0 && intro_timer.Update()) {
        intro_step = 1;
        intro_timer.Start(StartStepTime(2));
        ui_pool.AddByName("nt_w_int_start_common", "w_start_text");
        PlaySound("w_int_start", -1000);
    }
    if (intro_step == 1 && intro_timer.Update()) {
        intro_step = 2;
        intro_timer.Start(StartStepTime(3));
        ShowMenu();
    }
    if (intro_step == 2 && intro_timer.Update()) {
        LevelInPlay = true;
        intro_running = false;
        LogLevelBegun();
    }
}

// A flight plays two effects on one node: when the first ends the second starts along the same
// path, and when that ends LandPart books the part into its slot.
void HiddenObjectGameModule::UpdateFlights() {
    for (int i = 0; i < kIspyFlights; ++i) {
        IspyFlight& f = flights[i];
        if (!f.active) continue;
        // A flight whose effect is missing ends at once rather than never.
        const bool over = !f.node->GetFX() || f.node->GetFX()->IsFinished();
        if (!over) continue;
        if (f.phase == 0) {
            f.phase = 1;
            // The pace is distance * 0.002 with the distance held at 100 or more: 500 gives 1, 250
            // gives 0.5, and a part only 20 from its slot still gets 0.2, not 0.04.
            const int d = std::max(100, IntDistanceF(f.from.x, f.from.y, f.to.x, f.to.y));
            const float factor = static_cast<float>(d) * 0.2f * 0.01f;
            f.node->StartFX("w_int_part_fly_2");
            if (f.node->GetFX()) f.node->GetFX()->Restart(f.from.x, f.from.y, f.to.x, f.to.y);
            SetPaceOf(f.node, factor);
            const int id =
                effect_pool.AddByNameMoving("w_int_part_fly_fx2", "w_int_part_fly_2", f.from.x, f.from.y, f.to.x, f.to.y);
            // A full pool gives no trail; the part flies on without it.
            SetPaceOf(AddedNode(effect_pool, id), factor);
        } else {
            LandPart(i);
        }
    }
}

// The recharge stands still while the panel is hidden.
void HiddenObjectGameModule::UpdateRecharge() {
    if (hint.ready || !menu_shown) return;
    hint.recharge_elapsed_ms += GetFrameDeltaMs();
    if (hint.recharge_duration_ms <= 0) {
        // No recharge time: the hint is ready at once, its bar full.
        hint.percent = 100;
        hint.bar_width = hint.bar_full_width;
    } else {
        // At 2500 of 10000 ms the percent is 25, and a bar of full width 200 gets 50. The clamp
        // keeps a width of at least 2 in the first frames and stops at full width when the last
        // frame overshoots.
        hint.percent = static_cast<float>(hint.recharge_elapsed_ms) * 100.0f / hint.recharge_duration_ms;
        hint.bar_width = static_cast<int>(hint.bar_full_width * hint.percent * 0.01f);
        hint.bar_width = std::max(2, std::min(hint.bar_width, hint.bar_full_width));
    }
    hint.bar->GetSprite().SetTextureRect(hint.bar_rect[0], hint.bar_rect[1], static_cast<float>(hint.bar_width),
                                         hint.bar_rect[3], true);
    // A duration of 0 or less gets past this test too, since the elapsed time is not below it.
    if (hint.recharge_elapsed_ms < hint.recharge_duration_ms) return;
    hint.ready = true;
    if (hint.button) hint.button->SetVisible(true);
    hint.bar_back->SetVisible(false);
    hint.bar->SetVisible(false);
    RefreshCoverTexts();
    ui_pool.AddByName("w_int_help_ready", "");
    PlaySound("w_int_hint_active", -1000);
}

void HiddenObjectGameModule::UpdateSurroundSounds() {
    for (int k = 0; k < sound_count; ++k) {
        sound_elapsed_ms[k] += GetFrameDeltaMs();
        if (sound_elapsed_ms[k] <= sound_wait_ms[k]) continue;
        PlaySound(sound_name[k], -1000);
        sound_elapsed_ms[k] = 0;
        // The wait is drawn anew after each playing, so the gaps vary within the sound's own
        // limits.
        sound_wait_ms[k] = RandomInRange(sound_min_ms[k], sound_max_ms[k]);
    }
}

// Runs the flight UseHint began: 1500 ms with the mark at the slot, 1750 ms for the flight, then
// the mark at the hidden, about 3250 ms after the hint was used.
void HiddenObjectGameModule::UpdateHintFlight() {
    if (!hint_flight_running) return;
    if (hint_flight_phase == 0 && hint_flight_timer.Update()) {
        hint_flight_phase = 1;
        hint_flight_timer.Start(1750);
        const int id = ui_pool.AddByNameMoving("w_int_help_hidden_fly", "w_int_help_hidden_fly", hint_flight_from.x,
                                               hint_flight_from.y, hint_flight_to.x, hint_flight_to.y);
        SetPaceOf(AddedNode(ui_pool, id), hint_flight_factor);
    }
    if (hint_flight_phase == 1 && hint_flight_timer.Update()) {
        hint_flight_running = false;
        ui_pool.AddByNameAt("w_int_help_hidden2", "", hint_flight_to.x, hint_flight_to.y);
    }
}

}  // namespace game
