// One place of the heroes panel: the hero of this level in that place, its
// node tree, its charge (rank 0 to 3, reached by power units, one unit per
// chip of the hero's colour that lands here), the chips in flight, the
// reminders of a charged hero and the slide in and out (hero_slot.cpp).
// The player's side, hover, click, aiming, firing and the spent phase that
// returns the hero to rank 0, is in hero_slot_input.cpp.
#pragma once

#include <string>

#include "engine/tern_input.h"
#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "game/shell/countdown.h"

namespace game {

class HeroSlot {
public:
    static constexpr int kFlights = 20;
    static constexpr int kMarks = 10;
    static constexpr int kSpentMs = 500;

    // An empty name leaves the slot unbuilt. Missing hero tables or
    // positions raise Lua::Error (the panel logs it and drops the slot).
    void Build(int slot_index, const std::string& hero_name);
    void Update();
    void Render();
    void Show();
    void Hide();
    void Input();
    void StartChipFlight(float x, float y);
    void AddPowerUnit();
    void BankPowerUnit() { ++banked_units; }
    void RefreshFill();
    void Activate();
    void Fire();
    void EndFire();
    // Drops the aim, keeping the charge (a click or the level's wait).
    void CancelAim();
    void SetTarget(float x, float y) { (void)x; (void)y; }
    void DisableHints();
    void ShowRankHint();
    void ShowClickHint();
    void ShowNoTargetHint();
    bool IsChipFlying() const;
    bool IsBusy() const { return armed || firing; }
    bool IsArmed() const { return armed; }

    bool built = false;
    int slot_index = 0;
    std::string hero_name;
    int hero_index = 0;
    int rank = 0;
    int units = 0;
    tern_engine::hgeVector hide_pos, show_pos;
    int collect[3] = {1, 1, 1};
    int chip_colour = 0;
    std::string hit_shape;
    bool hovered = false;
    tern_engine::KeySet left_keys, right_keys;
    bool is_ready = false;
    bool armed = false;
    bool firing = false;
    Countdown fire_timer;
    std::string ready_cursor;
    int fire_time = 0;
    bool spent = false;
    Countdown spent_timer;
    bool flight_used[kFlights] = {};
    int flight_id[kFlights] = {};
    std::string hint_rank[4];
    std::string hint_click, hint_no_target;
    tern_engine::NodePtr main, ring, back, flychip;
    tern_engine::NodePtr but_passive, but_active, but_cover, but_down, face;
    tern_engine::NodePtr fill[3][kMarks];
    tern_engine::NodePtr spot_passive[3], spot_active[3];
    tern_engine::NodePtr reminder[3], reminder_holder[3];
    tern_engine::NodePtr fire_spot[3], fire_spot_holder[3];
    tern_engine::NodePtr rank_fx[3], rank_fx_clone[3], rank_fx_holder[3];
    tern_engine::NodePtr rank_full, rank_full_clone, rank_full_holder;
    tern_engine::NodePtr rank_done, rank_done_clone, rank_done_holder;
    Countdown fire_spot_timer;
    Countdown reminder_timer;
    bool hidden = true;
    int banked_units = 0;
    bool chip_sound_lock = false;
    int chip_sound_ms = 0;
    bool pressed = false;

private:
    void UpdateChipFlights();
    // The fire countdown; held while the view is open or both chest flags
    // are set.
    void AdvanceFire();
    void ReplaceHolder(tern_engine::NodePtr& holder, const tern_engine::NodePtr& templ);
    void Refill(tern_engine::NodePtr& holder, tern_engine::NodePtr& clone, const tern_engine::NodePtr& templ);
    void SetHint(const std::string& entry, bool on);
};

}  // namespace game
