// The player's side of a hero slot: hover and press, a click on a charged
// hero (the target test, then arming or firing), the aim and its cancel,
// the fire with its task event, sound, log line and clock pause, and its
// end. The hint operations switch the slot's six entries of the panel's
// hint set.
#include <boost/format.hpp>

#include "engine/tern_log_level.h"
#include "engine/tern_log.h"
#include "engine/tern_sound.h"
#include "game/interface/hero_board.h"
#include "game/interface/hero_panel.h"
#include "game/interface/hero_slot.h"
#include "game/interface/level_interface.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/view_panel.h"
#include "game/profiles/gameplay_log.h"
#include "game/shell/cursor_name.h"
#include "game/shell/game_events.h"
#include "game/shell/hit_shapes.h"

namespace game {

using tern_engine::PlaySound;

namespace {

void StartFx(const NodePtr& node, const char* fx) {
    if (node) node->StartFX(fx);
}

}  // namespace

// Follows a click as hover, press and release on the slot, but only while the hero is idle and the
// field is ready. An armed hero listens only for the cancel.
void HeroSlot::Input() {
    if (!built || ViewPanel.open || spent || HeroBoard.chests_block()) return;
    const bool inside = IsMouseInShape("g_int", hit_shape, kNoPlacement, kNoPlacement);
    if (!armed && !firing && LevelInterface.IsFieldReady() && !TaskPanel.IsCompleting()) {
        if (inside) {
            if (rank > 0) SetCursorName("cursor_hand");
            if (!hovered) {
                hovered = true;
                ShowRankHint();
                if (rank > 0) {
                    StartFx(but_cover, "g_int_hero_cover1_app");
                    reminder_timer.Finish();
                    PlaySound("menu_cover", -1000);
                }
            }
        } else if (hovered) {
            hovered = false;
            if (rank > 0) {
                StartFx(but_cover, "g_int_hero_cover1_dis");
                reminder_timer.Restart();
            }
        }
        if (left_keys.WasPressed()) {
            // Remembers that the press began on this slot, so a button pressed elsewhere and
            // released here starts nothing.
            pressed = hovered;
            if (hovered && rank > 0) StartFx(but_down, "g_int_hero_down_app");
        }
        if (left_keys.WasReleased() && pressed) {
            if (hovered) {
                if (rank > 0) {
                    PlaySound("menu_up", -1000);
                    Activate();
                } else {
                    ShowClickHint();
                }
                pressed = false;
                StartFx(but_cover, "noalpha");
                StartFx(but_down, "noalpha");
                // Leaves before the armed branch below: Activate may just have armed the hero, and
                // the same release would cancel the aim at once.
                return;
            }
            StartFx(but_cover, "noalpha");
            StartFx(but_down, "noalpha");
            pressed = false;
        }
    }
    if (armed) {
        SetCursorName(ready_cursor);
        if ((left_keys.WasReleased() && inside) || right_keys.WasReleased()) CancelAim();
    }
    // The fire countdown runs in the slot's update (hero_slot.cpp).
}

// Reverses Activate's steps for an aim: the rank hint, the reminders and the active button come
// back. rank and units are not touched, so the hero can be clicked again.
void HeroSlot::CancelAim() {
    armed = false;
    ShowRankHint();
    HeroBoard.clear_hero_target();
    reminder_timer.Restart();
    StartFx(but_active, "g_int_hero_active_app");
}

void HeroSlot::Activate() {
    bool has_target = true;
    // Three heroes need something on the board to work on; the others start without a test. A
    // refused click changes only the hint, so the charge stays.
    if (hero_name == "poseidon") has_target = HeroBoard.has_stone();
    if (hero_name == "heracles") has_target = HeroBoard.has_lock_or_monolith();
    if (hero_name == "athena") has_target = HeroBoard.has_stone() || HeroBoard.has_black_chip();
    if (!has_target) {
        ShowNoTargetHint();
        return;
    }
    reminder_timer.Finish();
    StartFx(but_active, "nofx");
    // An is_ready hero only takes aim here and is fired later through the panel's FireArmedHero;
    // the others fire at once. Either flag is set before the board is told, so IsBusy already
    // holds during that call.
    if (is_ready) {
        armed = true;
        DisableHints();
        HeroBoard.start_hero_power(hero_name, slot_index, rank);
        return;
    }
    firing = true;
    HeroBoard.start_hero_power(hero_name, slot_index, rank);
    Fire();
}

// The charge is not taken here: rank stays for the sound and the log line, and EndFire follows
// when fire_time has run out.
void HeroSlot::Fire() {
    armed = false;
    firing = true;
    fire_timer.Start(fire_time);
    DisableHints();
    TaskPanel.OnEvent(TaskKind::kHeroPower, 1, hero_index);
    if (hero_name == "zeus" && rank >= 1 && rank <= 3) {
        PlaySound((boost::format("g_hero_zeus_fire_%1%") % rank).str(), -1000);
    }
    WriteGameplayLog((boost::format("*** hero - %1% fire: %2% ***") % hero_name % rank).str());
    TellEvent(Event::kHeroFires, {hero_name});
    // Paired with EndFire, which lets the clock go on.
    TimerPanel.paused = true;
}

void HeroSlot::EndFire() {
    firing = false;
    spent = true;
    spent_timer.Start(kSpentMs);
    // Units banked so far are lost; those landing during the spent phase are banked afresh and go
    // to the next charge.
    banked_units = 0;
    // rank keeps its old value until the spent phase ends, so RefreshFill would show the old marks
    // again; they are hidden directly instead.
    for (auto& row : fill) {
        for (const NodePtr& mark : row) {
            if (mark) mark->SetVisible(false);
        }
    }
    StartFx(but_active, "g_int_hero_active_dis");
    StartFx(but_cover, "noalpha");
    StartFx(but_down, "noalpha");
    for (const NodePtr& spot : spot_active) StartFx(spot, "noalpha");
    TimerPanel.paused = false;
}

void HeroSlot::SetHint(const std::string& entry, bool on) { HeroPanel.hints.Enable("g_heroes", entry, on); }

void HeroSlot::DisableHints() {
    for (const std::string& e : hint_rank) SetHint(e, false);
    SetHint(hint_click, false);
    SetHint(hint_no_target, false);
}

// Leaves one of the six hints on. At rank 2 the hints for 0, 1 and 3, the click hint and the
// no-target hint go off, then hint 2 goes on.
void HeroSlot::ShowRankHint() {
    for (int r = 0; r < 4; ++r) {
        if (r != rank) SetHint(hint_rank[r], false);
    }
    SetHint(hint_click, false);
    SetHint(hint_no_target, false);
    if (rank >= 0 && rank <= 3) SetHint(hint_rank[rank], true);
}

void HeroSlot::ShowClickHint() {
    for (const std::string& e : hint_rank) SetHint(e, false);
    SetHint(hint_no_target, false);
    SetHint(hint_click, true);
}

// Stays on until a rank hint replaces it, for example when the mouse leaves the slot and comes
// back.
void HeroSlot::ShowNoTargetHint() {
    for (const std::string& e : hint_rank) SetHint(e, false);
    SetHint(hint_click, false);
    SetHint(hint_no_target, true);
}

}  // namespace game
