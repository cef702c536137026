/*
 * Builds a hero's slot from the script tables and runs its charge from a chip in flight to a full
 * rank. A flight that ends gives one power unit; units fill the next rank's row, and a full row
 * raises the rank, tells the event and starts the reminder timers. Update drives the flights and
 * timers, drops an interrupted aim, counts the fire down and resets the charge after it. Units
 * that cannot count yet wait in banked_units. Build has to succeed first, as it makes the nodes
 * the rest works on.
 */
#include "game/interface/hero_slot.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/hero_board.h"
#include "game/interface/hero_panel.h"
#include "game/interface/level_interface.h"
#include "game/interface/tip_queue.h"
#include "game/interface/view_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/game_events.h"
#include "game/shell/heroes.h"

namespace game {

using namespace tern_engine;

namespace {

// The level screen's context of tips.
const int kLevelTips = 0;

std::string Fmt(const char* format, const std::string& a) { return (boost::format(format) % a).str(); }
std::string Fmt(const char* format, int a) { return (boost::format(format) % a).str(); }

NodePtr Make(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

void Sound(const char* name) { PlaySound(name, -1000); }

void StartFx(const NodePtr& node, const char* fx) {
    if (node) node->StartFX(fx);
}

int GeneralTime(const char* key) {
    Lua::StackValue heroes = GameScript.GetGlobal("g_heroes");
    return heroes.IsTable() ? heroes[key].ToInt() : 0;
}

}  // namespace

void HeroSlot::Build(int slot_index_, const std::string& hero_name_) {
    slot_index = slot_index_;
    built = true;
    hero_name = hero_name_;
    if (hero_name.empty()) {
        built = false;
        return;
    }
    // Unbuilt until everything it needs has been read.
    built = false;
    hero_index = HeroIndexOf(hero_name);
    rank = units = 0;

    Lua::StackValue heroes = GameScript.GetGlobal("g_heroes");
    Lua::StackValue hero = heroes[hero_name];
    if (!hero.IsTable()) Lua::RaiseDataError("g_heroes." + hero_name + " is missing");
    Lua::StackValue counts = hero["collect"];
    // Script rows count from 1, so collect[0] here is row 1 there. A count of 12 becomes 10, and
    // without a collect table the 0 becomes 1, each with a warning. fill has ten places a row, so
    // a larger count would run past it.
    for (int r = 0; r < 3; ++r) {
        const int n = counts.IsTable() ? counts[r + 1].ToInt() : 0;
        // A rank row holds ten marks.
        collect[r] = n < 1 ? 1 : (n > kMarks ? kMarks : n);
        if (collect[r] != n) {
            LogFormat(LOG_WARNING, "hero_slot", __LINE__,
                      boost::format("g_heroes.%1%.collect[%2%] = %3% lies outside 1..10; %4% is used") % hero_name %
                          (r + 1) % n % collect[r]);
        }
    }
    chip_colour = hero["chip"].ToInt();
    is_ready = hero["is_ready"].ToBool();
    ready_cursor = hero["ready_cursor"].ToString();
    fire_time = hero["fire_time"].ToInt();

    fire_spot_timer.Finish();
    reminder_timer.Finish();
    hidden = true;
    Lua::StackValue gi = GameScript.GetGlobal("g_interface");
    // The slot index counts from 0 and the script's names from 1: slot 0 reads
    // pos_hide_hero_slot_1.
    Lua::StackValue hide = gi[Fmt("pos_hide_hero_slot_%1%", slot_index + 1)];
    Lua::StackValue show = gi[Fmt("pos_show_hero_slot_%1%", slot_index + 1)];
    if (!hide.IsTable() || !show.IsTable()) Lua::RaiseDataError("g_interface has no positions of hero slot " + std::to_string(slot_index + 1));
    Lua::ReadVector(hide_pos, hide);
    Lua::ReadVector(show_pos, show);

    hit_shape = Fmt("hero_slot_%1%", slot_index + 1);
    hovered = false;
    left_keys = KeySet();
    left_keys.Add(1);
    right_keys = KeySet();
    right_keys.Add(2);
    armed = firing = false;

    for (int r = 0; r < 4; ++r) hint_rank[r] = hero_name + Fmt("_cover_%1%", r);
    hint_click = hero_name + "_click";
    hint_no_target = hero_name + "_click_notarget";
    // All six hints share the slot's one shape, so the hint methods keep at most one of them
    // enabled. The names have to be set before ShowRankHint, which switches the entries by them.
    for (const std::string& entry : {hint_rank[0], hint_rank[1], hint_rank[2], hint_rank[3], hint_click, hint_no_target}) {
        HeroPanel.hints.SetIntersect("g_heroes", entry, hit_shape);
    }
    ShowRankHint();

    main = Make("g_hero_main");
    ring = Make("g_hero_ring");
    back = Make("g_hero_back");
    flychip = Make("g_int_hero_flychip_" + hero_name);
    but_passive = Make(Fmt("g_hero_%1%_but_passive", hero_name));
    but_active = Make(Fmt("g_hero_%1%_but_active", hero_name));
    but_cover = Make("g_hero_but_cover");
    but_down = Make(Fmt("g_hero_%1%_but_down", hero_name));
    face = Make(Fmt("g_hero_%1%_face", hero_name));

    main->AddChild(back, false);
    for (const NodePtr& b : {but_passive, but_active, but_cover, but_down}) main->AddChild(b, false);
    for (const NodePtr& b : {but_cover, but_down, but_active}) b->StartFX("noalpha");
    main->AddChild(ring, false);
    for (int r = 0; r < 3; ++r) {
        // All ten places are emptied first, so a hero with shorter rows than the one built here
        // before keeps none of its marks.
        for (int u = 0; u < kMarks; ++u) fill[r][u].reset();
        for (int u = 0; u < collect[r]; ++u) {
            fill[r][u] = Make((boost::format("g_hero_fill_%1%_%2%") % (r + 1) % (u + 1)).str());
            fill[r][u]->SetVisible(false);
            main->AddChild(fill[r][u], false);
        }
    }
    for (int i = 0; i < 3; ++i) {
        spot_passive[i] = Make(Fmt("g_hero_spot_passive_%1%", i + 1));
        main->AddChild(spot_passive[i], false);
    }
    for (int i = 0; i < 3; ++i) {
        spot_active[i] = Make(Fmt("g_hero_spot_active_%1%", i + 1));
        spot_active[i]->StartFX("noalpha");
        main->AddChild(spot_active[i], false);
    }
    main->AddChild(face, false);
    for (int i = 0; i < 3; ++i) {
        // These nodes are templates and are not put under main themselves; copies of them go into
        // the holders made below.
        reminder[i] = Make(Fmt("g_hero_spot_reminder_%1%", i + 1));
        fire_spot[i] = Make(Fmt("g_hero_spot_fire_%1%", i + 1));
        rank_fx[i] = Make(Fmt("g_hero_rank_%1%_fx", i + 1));
        rank_fx_clone[i].reset();
    }
    rank_full = Make("g_hero_rank_full_anim");
    rank_done = Make("g_hero_rank_done");
    rank_full_clone.reset();
    rank_done_clone.reset();
    for (NodePtr* holders : {reminder_holder, fire_spot_holder, rank_fx_holder}) {
        for (int i = 0; i < 3; ++i) {
            holders[i] = Make("empty");
            main->AddChild(holders[i], false);
        }
    }
    rank_full_holder = Make("empty");
    main->AddChild(rank_full_holder, false);
    rank_done_holder = Make("empty");
    main->AddChild(rank_done_holder, false);

    RefreshFill();
    for (int i = 0; i < kFlights; ++i) flight_used[i] = false;
    banked_units = 0;
    main->StartFX("noalpha");
    main->SetPosition(hide_pos.x, hide_pos.y, true);
    chip_sound_lock = pressed = false;
    // Set last: an error raised above leaves the slot unbuilt, and the panel skips unbuilt slots.
    built = true;
}

// Hides all marks, then shows one per row: the last mark of each full row and, in the row being
// filled, the mark of the current count. With collect 3, 5, 8, rank 1 and 2 units, that is mark 3
// of row 1 and mark 2 of row 2.
void HeroSlot::RefreshFill() {
    for (auto& row : fill) {
        for (const NodePtr& mark : row) {
            if (mark) mark->SetVisible(false);
        }
    }
    // Mark u of row r (both from 1); marks outside a row are never touched.
    auto show = [this](int r, int u) {
        if (r < 1 || r > 3 || u < 1 || u > collect[r - 1]) return;
        if (fill[r - 1][u - 1]) fill[r - 1][u - 1]->SetVisible(true);
    };
    for (int r = 1; r <= rank && r <= 3; ++r) show(r, collect[r - 1]);
    if (rank < 3 && units > 0) show(rank + 1, units);
}

bool HeroSlot::IsChipFlying() const {
    for (bool used : flight_used) {
        if (used) return true;
    }
    return false;
}

void HeroSlot::StartChipFlight(float x, float y) {
    int place = -1;
    for (int i = 0; i < kFlights && place < 0; ++i) {
        if (!flight_used[i]) place = i;
    }
    if (place < 0) return;  // twenty in the air: this chip brings nothing
    flight_used[place] = true;
    flight_id[place] = LevelInterface.effects.AddNodeMoving(flychip, "g_int_hero_flychip", x, y, show_pos.x, show_pos.y);
    // The lock holds the sound back until more than 1000 ms have passed, so a long chain of chips
    // does not play it once per chip.
    if (!chip_sound_lock) {
        Sound("g_hero_chip_fly");
        chip_sound_lock = true;
        chip_sound_ms = 0;
    }
}

void HeroSlot::UpdateChipFlights() {
    for (int i = 0; i < kFlights; ++i) {
        if (flight_used[i] && LevelInterface.effects.IsDone(flight_id[i])) {
            flight_used[i] = false;
            AddPowerUnit();
        }
    }
}

// Keeps the holder under main and swaps only its content for a fresh copy of the template.
void HeroSlot::Refill(NodePtr& holder, NodePtr& clone, const NodePtr& templ) {
    if (!holder || !templ) return;
    holder->RemoveAllChildren(false);
    clone = templ->CloneTree(true);
    holder->AddChild(clone, false);
}

// Swaps the holder itself: the copy becomes the new holder, so the next call removes this copy
// instead of adding a second one beside it.
void HeroSlot::ReplaceHolder(NodePtr& holder, const NodePtr& templ) {
    if (!main || !templ) return;
    if (holder) main->RemoveChild(holder, false);
    holder = templ->CloneTree(true);
    main->AddChild(holder, false);
}

// Turns one unit into charge. With collect[0] = 3, the first two units only move the mark; the
// third is no longer below 3, so rank becomes 1, units returns to 0 and the second row starts.
void HeroSlot::AddPowerUnit() {
    // collect has no row for rank 3, so this test must come before collect[rank] is read.
    if (rank >= 3 || spent) {
        ++banked_units;
        return;
    }
    ++units;
    if (units < collect[rank]) {
        StartFx(but_passive, "g_hero_but_passive_add");
        RefreshFill();
        return;
    }
    rank += 1;
    units = 0;
    TellEvent(Event::kHeroRank, {hero_name, std::to_string(rank)});
    StartFx(spot_active[rank - 1], "g_hero_spot_active_app");
    Refill(rank_fx_holder[rank - 1], rank_fx_clone[rank - 1], rank_fx[rank - 1]);
    // A hero can be clicked from rank 1 on, so the active button appears there and not again at
    // ranks 2 and 3.
    if (rank == 1) StartFx(but_active, "g_int_hero_active_app");
    fire_spot_timer.Start(GeneralTime("remind_start_after_power"));
    if (rank == 3) {
        reminder_timer.Start(GeneralTime("remind_cycle_rank_max_pause"));
        Refill(rank_done_holder, rank_done_clone, rank_done);
        Sound("g_hero_rank_3");
    } else {
        reminder_timer.Start(GeneralTime("remind_cycle_rank_normal_pause"));
        Sound(rank == 1 ? "g_hero_rank_1" : "g_hero_rank_23");
    }
    RefreshFill();
}

void HeroSlot::AdvanceFire() {
    // These tests stand before the timer's own update, so a held countdown does not advance and
    // later goes on from where it stopped.
    if (!firing || ViewPanel.open || HeroBoard.chests_block()) return;
    if (fire_timer.Update()) EndFire();
}

void HeroSlot::Update() {
    if (!built) return;
    if (chip_sound_lock) {
        chip_sound_ms += GetFrameDeltaMs();
        if (chip_sound_ms > 1000) chip_sound_lock = false;
    }
    // rank is read when the timer ends, not when it started, so the effect goes to the row reached
    // by then. The range test covers a hero that is back at rank 0 in the meantime.
    if (fire_spot_timer.running && fire_spot_timer.Update() && rank >= 1 && rank <= 3) {
        ReplaceHolder(fire_spot_holder[rank - 1], fire_spot[rank - 1]);
    }
    // The hidden test comes before the timer's update, so this countdown stands still while the
    // slot is hidden.
    if (reminder_timer.running && !hidden && reminder_timer.Update()) {
        reminder_timer.Restart();
        for (int i = 0; i < rank && i < 3; ++i) ReplaceHolder(reminder_holder[i], reminder[i]);
        if (rank == 3) Refill(rank_full_holder, rank_full_clone, rank_full);
    }
    // The level stops giving input (a finished puzzle, a tip that waits for
    // a quiet board): an aim cannot be finished, so it is dropped, charge kept.
    if (armed && (!LevelInPlay || TipQueue.HasPendingFor(kLevelTips) || TipWindow.is_open())) CancelAim();
    // The fire runs out here rather than in the input, which stops when the
    // level does, so a firing hero always ends.
    AdvanceFire();
    // EndFire leaves rank and units as they were; they are cleared only here, once the spent phase
    // is over.
    if (spent && spent_timer.Update()) {
        rank = units = 0;
        spent = false;
        RefreshFill();
        ShowRankHint();
    }
    // Runs after the reset above, so a chip landing in the update that ends the spent phase counts
    // towards the new charge.
    UpdateChipFlights();
    // The test mirrors the one in AddPowerUnit; without it a unit taken from the bank would go
    // straight back into it. One unit per update lets each pass through the normal steps.
    if (rank < 3 && !spent && banked_units > 0) {
        --banked_units;
        AddPowerUnit();
    }
}

void HeroSlot::Render() {
    if (built && main) UpdateAndRenderNode(main);
}

void HeroSlot::Show() {
    hidden = false;
    if (!main) return;
    main->StartFX("g_int_hero_show");
    if (main->GetFX()) main->GetFX()->Restart(hide_pos.x, hide_pos.y, show_pos.x, show_pos.y);
}

void HeroSlot::Hide() {
    // Set at once, so the reminders stop before the slide out has finished.
    hidden = true;
    if (!main) return;
    main->StartFX("g_int_hero_hide");
    if (main->GetFX()) main->GetFX()->Restart(show_pos.x, show_pos.y, hide_pos.x, hide_pos.y);
}

}  // namespace game
