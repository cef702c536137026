/*
 * Reads the level's heroes from the script tables and then hands each call to the built slots in
 * slot order. Loading comes first: it resets the shared hint set, which the slots fill with their
 * own entries as they are built. Calls meant for one hero, such as taking a chip or firing, stop
 * at the first slot that fits.
 */
#include "game/interface/hero_panel.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "game/interface/view_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/key_sets.h"

namespace game {

using namespace tern_engine;

HeroPanelModule HeroPanel;

namespace {

// Enough for a full charge from nothing: three rows of at most ten units need 30 at the most. The
// slot draws its bank down one unit per update, so the rank climbs over several updates.
const int kCheatUnits = 50;

void LogMissing(const std::string& what) {
    LogFormat(LOG_ERROR, "hero_panel", __LINE__,
              boost::format("%1%: no hero there in level %2%") % what % CurrentLevelName);
}

}  // namespace

void HeroPanelModule::LoadLevelHeroes() {
    loaded = true;
    hints = CoverNodeSet();
    try {
        hints.LoadManager("g_heroes");
    } catch (const Lua::Error&) {
        // Drops a half-read set, so the slots below register their entries in an empty one.
        hints = CoverNodeSet();
    }
    hints.EnableAll(false);
    // Names and slots are emptied before the level is looked up, so the early return below leaves
    // no hero of the previous level at work.
    for (std::string& name : slot_hero_names) name.clear();
    for (HeroSlot& slot : slots) slot.built = false;
    Lua::StackValue levels = GameScript.GetGlobal("levels_hero");
    if (!levels.IsTable() || !levels[CurrentLevelName].IsTable()) {
        LogMissing("levels_hero has no entry");
        return;
    }
    Lua::StackValue entry = levels[CurrentLevelName];
    for (int n = 1; n <= kSlots; ++n) {
        slot_hero_names[n - 1] = entry[(boost::format("hero_%1%") % n).str()].ToString();
        // Each slot has its own try, so a hero with broken tables costs only its own slot. An
        // empty name raises nothing and is not logged.
        try {
            slots[n - 1].Build(n - 1, slot_hero_names[n - 1]);
        } catch (const Lua::Error&) {
            slots[n - 1].built = false;
            LogMissing((boost::format("hero %1% of slot %2% (%3%)") % slot_hero_names[n - 1] % n %
                        Lua::LastErrorContext()).str());
        }
    }
}

void HeroPanelModule::Input() {
    if (ViewPanel.open) return;
    if (DebugSwitches.is_cheats && KeyShift.IsDown() && KeyH.IsDown() && KeyRight.WasReleased()) {
        for (HeroSlot& slot : slots) {
            if (!slot.built) continue;
            for (int i = 0; i < kCheatUnits; ++i) slot.BankPowerUnit();
        }
    }
    for (HeroSlot& slot : slots) {
        if (slot.built) slot.Input();
    }
    hints.Update();
}

void HeroPanelModule::Update() {
    for (HeroSlot& slot : slots) {
        if (slot.built) slot.Update();
    }
}

void HeroPanelModule::Render() {
    if (!loaded) return;
    for (HeroSlot& slot : slots) {
        if (slot.built) slot.Render();
    }
    hints.Render();
}

void HeroPanelModule::Show() {
    for (HeroSlot& slot : slots) {
        if (slot.built) slot.Show();
    }
}

void HeroPanelModule::Hide() {
    for (HeroSlot& slot : slots) {
        if (slot.built) slot.Hide();
    }
}

bool HeroPanelModule::CollectChip(int colour, float x, float y) {
    for (HeroSlot& slot : slots) {
        // With two heroes of one colour the earlier slot takes the chips until it reaches rank 3;
        // only then is the later one fed.
        if (slot.built && slot.chip_colour == colour && slot.rank < 3) {
            slot.StartChipFlight(x, y);
            return true;
        }
    }
    return false;
}

void HeroPanelModule::FireArmedHero() {
    for (HeroSlot& slot : slots) {
        if (slot.built && slot.armed) {
            slot.Fire();
            return;
        }
    }
}

void HeroPanelModule::SetTarget(float x, float y) {
    for (HeroSlot& slot : slots) {
        if (slot.built && slot.IsBusy()) {
            slot.SetTarget(x, y);
            return;
        }
    }
}

void HeroPanelModule::GetActiveHeroPos(float* x, float* y) const {
    *x = *y = 0;
    for (const HeroSlot& slot : slots) {
        // The resting place is given even while the slot is still sliding.
        if (slot.built && slot.IsBusy()) {
            *x = slot.show_pos.x;
            *y = slot.show_pos.y;
            return;
        }
    }
}

bool HeroPanelModule::IsChipFlying() const {
    for (const HeroSlot& slot : slots) {
        if (slot.built && slot.IsChipFlying()) return true;
    }
    return false;
}

bool HeroPanelModule::IsHeroBusy() const {
    for (const HeroSlot& slot : slots) {
        if (slot.built && slot.IsBusy()) return true;
    }
    return false;
}

}  // namespace game
