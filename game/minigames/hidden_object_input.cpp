// The player's control of a hidden-object level. Parts of the main scene
// are taken when the button goes down; every other click acts when it is
// released, so a press that takes a part is not also the release that
// opens a window under it. Each branch ends the call for this frame.
#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_sound.h"
#include "game/interface/tip_queue.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/cursor_name.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

// Turns one frame of mouse and key state into play actions. Input first waits out tips, events and
// the intro, then hands the frame to the open window, the medal or final wait, or the main scene.
// The main scene asks the slots, the return of a held item, the parts, the hiddens and the windows
// in that order, and the first that acts stops the rest for that frame. What may react depends on
// shared state: the held item, the tutorial step and the done flags of the hiddens.
bool InShape(const std::string& group, const std::string& shape) {
    return IsMouseInShape(group, shape, kNoPlacement, kNoPlacement);
}

// Shape names count from 1 and slots from 0, so slot 0 is "int_slot_1".
std::string SlotShape(int k) { return "int_slot_" + std::to_string(k + 1); }

void SlideFromHere(const NodePtr& node, const hgeVector& to) {
    // The start point is read before the effect begins and is wherever the node stands now, so a
    // slide reversed halfway goes on from there instead of jumping to an end position.
    const hgeVector from = node->GetPosition();
    node->StartFX("w_int_slot_object_cover");
    if (node->GetFX()) node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

}  // namespace

// The tutorial's one allowed action per step: 1 take item 1 part 1, 2 take
// item 1 part 2, 3 pick slot 1, 4 use on hidden 1, 5 take item 2 part 1.
bool HiddenObjectGameModule::TutorialAllows(int step) const {
    // The step number alone is not enough: while the tutorial timer runs even the current step's
    // action is refused. With tutorial_step 4 and the timer running, TutorialAllows(4) is false.
    return tutorial_step == step && !tutorial_timer_running;
}

void HiddenObjectGameModule::CloseTutorialTip() {
    // The tutorial's pointer tips close when the player does what they show.
    if (tutorial_active && TipWindow.is_open()) TipWindow.close();
}

void HiddenObjectGameModule::Input() {
    if (load_failed) return;
    if (TipQueue.HasPendingFor(kIspyTipContext) || event_running || intro_running) return;
    // During the tutorial the window, medal and final branches are passed over, and the frame goes
    // straight to the main scene.
    if (!tutorial_active) {
        if (window_open) {
            InputWindow();
            return;
        }
        if (medal_running) {
            // The wait can be cut short only once continue_shown is set; a key released earlier is
            // dropped by the return below.
            if (continue_shown && KeyGoOn.WasReleased()) medal_timer.JumpToEnd();
            return;
        }
        if (final_running) {
            if (continue_shown && KeyGoOn.WasReleased()) final_timer.JumpToEnd();
            return;
        }
    }
    InputMainScene();
}

bool HiddenObjectGameModule::InputWindow() {
    IspyWindow& w = windows[open_window];
    // Once the last part is taken the window only counts down. Escape, clicks and the close button
    // are ignored until the timer ends and FinishWindow runs.
    if (w.closing) {
        if (w.close_timer.Update()) FinishWindow();
        return true;
    }
    if (KeyEscape.WasReleased()) {
        CloseWindow();
        return true;
    }
    // The "win" shape is tested at the position of the open window, so a release outside the frame
    // counts as a wish to close it.
    const bool inside = IsMouseInShape("w_common", "win", static_cast<int>(open_window_pos.x),
                                       static_cast<int>(open_window_pos.y));
    if (KeyClick.WasReleased() && !inside) {
        CloseWindow();
        return true;
    }
    if (KeyClick.WasReleased()) {
        for (int i = 0; i < window_part_count; ++i) {
            const int k = window_part_slot[i], m = window_part_index[i];
            IspyPart& p = slots[k].parts[m];
            // The first part in list order whose shape is hit wins, and the return below keeps one
            // click from taking two overlapping parts.
            if (window_part_taken[i] || p.found || !InShape(shape_group, p.shape)) continue;
            // The part flies from where the player sees it in the window.
            p.scene_node->SetPosition(p.scene_node->GetPosition().x + w.root->GetPosition().x,
                                      p.scene_node->GetPosition().y + w.root->GetPosition().y, true);
            TakePart(k, m);
            window_part_taken[i] = true;
            // The window closes itself when no entry of its list is left untaken. The 1000 given
            // to the timer keeps it open for a moment after the last take.
            bool all = true;
            for (int j = 0; j < window_part_count; ++j) all = all && window_part_taken[j];
            if (all) {
                w.close_timer.Start(1000);
                w.closing = true;
            }
            return true;
        }
    }
    // The close button gets the mouse only in frames where no part was taken.
    if (w.close_button) w.close_button->HandleMouse();
    return true;
}

void HiddenObjectGameModule::InputMainScene() {
    // The tester's win: the medal at once, and in the last chapter the story's
    // end, as when the last hidden is found (a medal there would only lead
    // round to the same scene again).
    if (DebugSwitches.is_cheats && KeyShift.IsDown() && KeyA.IsDown() && KeyRight.WasReleased()) {
        if (CurrentProfile.chapter == kLastChapter) {
            FinalWin();
            return;
        }
        ShowMedalPlace();
        TakeMedal();
        return;
    }
    // Read once at the top, so the tests below agree even if a button or a slot click changes the
    // tip later in the frame.
    const bool tip_open = TipWindow.is_open();
    if (!tip_open) cover_texts.Update();
    if (!tutorial_active) {
        if (!tip_open && !medal_place_shown && !held.active && KeyEscape.WasReleased()) {
            OpenScreen(Screen::kInGameMenu);
            return;
        }
        if (!tip_open && !medal_place_shown) {
            if (menu_button && !held.active) menu_button->HandleMouse();
            if (hint.button && !medal_running && hint.ready && !held.active) hint.button->HandleMouse();
            // Tested after the two buttons, so the menu and hint buttons still get the mouse when
            // the rest of the level's input is blocked.
            if (LevelInputBlocked) return;
        }
        if (!tip_open && medal_place_shown) {
            // While the medal waits nothing else of the scene reacts.
            if (InShape(shape_group, "med_spy_" + hero_name)) {
                SetCursorName("cursor_hand");
                if (KeyClick.WasReleased()) TakeMedal();
            }
            return;
        }
    }
    // Must come before the return test below. The release that picks an item ends the frame here;
    // otherwise that same release, still over the slot, would put the item straight back.
    if (InputSlots()) return;
    // A held item goes back by a click on its own slot or by a right click anywhere. The tutorial
    // allows neither.
    if (!tutorial_active && !tip_open && held.active &&
        ((KeyClick.WasReleased() && InShape("w_common", SlotShape(held.slot))) || KeyRightClick.WasReleased())) {
        ReturnHeldItem();
        PlaySound("w_int_object_toslot", -1000);
        return;
    }
    if (InputParts()) return;
    if (InputHiddens()) return;
    if (InputWindows()) return;
    InputSparks();
}

bool HiddenObjectGameModule::InputSlots() {
    if (held.active) return false;
    for (int k = 0; k < kIspyItems; ++k) {
        IspySlot& s = slots[k];
        // A used slot no longer reacts. In the tutorial only the first slot does, and only at step
        // 4.
        if (s.used || (tutorial_active && !(k == 0 && TutorialAllows(4)))) continue;
        if (InShape("w_common", SlotShape(k))) {
            if (!s.hovered) {
                s.hovered = true;
                // An incomplete item is marked as hovered but has nothing to slide. A full one
                // goes on to the click test, so entering and clicking in the same frame still
                // picks it.
                if (!s.full) continue;
                SlideFromHere(s.full_node, full_object_pos_cover);
                SlideFromHere(s.full_shadow, full_shadow_pos_cover);
            }
            if (s.full && KeyClick.WasReleased()) {
                PickItem(k);
                PlaySound("w_int_object_fromslot", -1000);
                CloseTutorialTip();
                return true;
            }
        } else if (s.hovered) {
            s.hovered = false;
            SlideFromHere(s.full_node, full_object_pos_uncover);
            SlideFromHere(s.full_shadow, full_shadow_pos_uncover);
        }
    }
    return false;
}

bool HiddenObjectGameModule::InputParts() {
    if (held.active || !KeyClick.WasPressed()) return false;
    for (int k = 0; k < kIspyItems; ++k) {
        for (int m = 0; m < slots[k].part_count; ++m) {
            const IspyPart& p = slots[k].parts[m];
            // Parts that belong to a window are taken in InputWindow only. The others must wait
            // until the hidden they need is done.
            if (p.found || p.need_window != -1 || !NeedMet(p.need_hidden)) continue;
            if (tutorial_active) {
                // Indices count from 0: item 1 part 1 is allowed at step 2, item 1 part 2 at step
                // 3 and item 2 part 1 at step 6.
                const bool allowed = (k == 0 && m == 0 && TutorialAllows(2)) || (k == 0 && m == 1 && TutorialAllows(3)) ||
                                     (k == 1 && m == 0 && TutorialAllows(6));
                if (!allowed) continue;
            }
            if (!InShape(shape_group, p.shape)) continue;
            TakePart(k, m);
            CloseTutorialTip();
            return true;
        }
    }
    return false;
}

bool HiddenObjectGameModule::InputHiddens() {
    for (int h = 0; h < hidden_count; ++h) {
        IspyHidden& hid = hiddens[h];
        const bool plain = hid.use_item.empty();
        // A plain hidden ignores the mouse while an item is held. One that wants an item still
        // reacts to an empty hand with its cursor and cover, but cannot be resolved that way.
        if (hid.done || (plain && held.active) || (tutorial_active && !(h == 0 && TutorialAllows(5)))) continue;
        if (!NeedMet(hid.need)) continue;
        if (InShape("w_common", hid.shape)) {
            SetCursorName(plain ? "cursor_spy_move" : "cursor_spy_use");
            if (!hid.hovered) {
                hid.cover->StartFX("w_hidden_cover");
                hid.hovered = true;
            }
            if (!KeyClick.WasReleased()) continue;
            if (plain && !held.active) {
                ActivateHidden(h);
                return true;
            }
            // The held slot's item name must equal use_item. A wrong item changes nothing: it
            // stays held, and the loop goes on to the next hidden.
            if (held.active && slots[held.slot].name == hid.use_item) {
                ActivateHidden(h);
                CloseTutorialTip();
                return true;
            }
        } else if (hid.hovered) {
            hid.cover->StartFX("noalpha");
            hid.hovered = false;
        }
    }
    return false;
}

bool HiddenObjectGameModule::InputWindows() {
    if (tutorial_active || held.active) return false;
    for (int i = 0; i < window_count; ++i) {
        IspyWindow& w = windows[i];
        if (w.done || !NeedMet(w.need)) continue;
        if (InShape(shape_group, w.shape)) {
            SetCursorName("cursor_spy_magnify");
            if (!w.hovered) {
                w.hovered = true;
                // The cursor's particles pause over a window's shape and start again when the
                // mouse leaves it or the window opens.
                if (cursor_ps) cursor_ps->Stop(false);
            }
            if (KeyClick.WasReleased()) {
                OpenWindow(i);
                if (cursor_ps) cursor_ps->Restart();
                return true;
            }
        } else if (w.hovered) {
            w.hovered = false;
            if (cursor_ps) cursor_ps->Restart();
        }
    }
    return false;
}

void HiddenObjectGameModule::InputSparks() {
    if (tutorial_active || window_open || held.active) return;
    // Time is counted only in frames that get this far, so holding an item, an open window or an
    // action taken this frame delays the next spark.
    spark_elapsed_ms += GetFrameDeltaMs();
    if (spark_elapsed_ms <= spark_wait_ms) return;
    spark_elapsed_ms = 0;
    spark_wait_ms = RandomInRange(spark_min_ms, spark_max_ms);
    // At most 20 windows and 20 hiddens can add a point, 40 in all, so the 50 places are enough.
    hgeVector points[50];
    int count = 0;
    for (int i = 0; i < window_count && count < 50; ++i) {
        if (!windows[i].done && NeedMet(windows[i].need)) points[count++] = windows[i].hint_pos;
    }
    for (int h = 0; h < hidden_count && count < 50; ++h) {
        const IspyHidden& q = hiddens[h];
        // Only hiddens that resolve by a plain click get sparks; those that want an item are left
        // out.
        if (!q.done && q.use_item.empty() && NeedMet(q.need)) points[count++] = q.hint_pos;
    }
    // The timer has already been reset, so a try without any candidate waits a whole new interval.
    if (count == 0) return;
    const hgeVector& at = points[RandomInRange(0, count)];
    ui_pool.AddByNameAt("w_int_spark", "", at.x, at.y);
}

}  // namespace game
