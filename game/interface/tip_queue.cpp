/*
 * Keeps the waiting tips as a first-in, first-out line held in parallel arrays, where one index
 * describes the same tip in each array. Add appends at the end; Update, called with a context,
 * lets the front tip wait out its pause, hands it to ShowFront and, once that returns true, shifts
 * the rest forward. LoadSettings must run before tips are added, since Add reads the pauses and
 * flags it stores. Update also counts the play that must separate two level tips.
 */
#include "game/interface/tip_queue.h"

#include "engine/tern_core.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

TipQueueModule TipQueue;
TipWindowLink TipWindow;

namespace {

// Indexed by Tip, so the order must match the enum: entry 0 is TIP_G_CHAIN for kChain, entry 66 is
// TIP_W_ISPY_TIP for kIspyTip.
const char* const kTipNames[kTipCount] = {
    "TIP_G_CHAIN", "TIP_G_GOLD_TILES", "TIP_G_TILES_LITTLE1", "TIP_G_TILES_LITTLE2", "TIP_G_PUZZLE_INFO",
    "TIP_G_PUZZLE_TURNS", "TIP_G_TIMER", "TIP_G_TRIGGER_REMINDER", "TIP_G_TASKS_REMINDER", "TIP_G_GEM_1",
    "TIP_G_COIN", "TIP_G_MONOLITH", "TIP_G_2TASK", "TIP_G_ZEUS_INFO", "TIP_G_ZEUS_RANK_1", "TIP_G_LIGHTNING",
    "TIP_G_TASK_CHEST", "TIP_G_LOCK", "TIP_G_CRASH", "TIP_G_TRIGGER_COMMON_2", "TIP_G_TRIGGER_APP_ACTION",
    "TIP_G_VIEW", "TIP_G_BONUS_BOMB", "TIP_G_TRIGGER_ADD_ACTION", "TIP_G_MONOLITH_GEM", "TIP_G_TASK_MONOLITH",
    "TIP_G_PERSEUS_INFO", "TIP_G_PERSEUS_RANK1", "TIP_G_TASK_HERO", "TIP_G_BONUSLEVEL_1", "TIP_G_BONUSLEVEL_2",
    "TIP_G_BLACKCHIP", "TIP_G_PHOENIX", "TIP_G_TASK_PHOENIX", "TIP_G_MEGAMONOLITH",
    "TIP_G_TRIGGER_DESTROY_ACTION", "TIP_G_MEGABOMB", "TIP_G_TASK_CHIP", "TIP_G_APOLLO_INFO",
    "TIP_G_APOLLO_RANK1", "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_TELEPORT", "TIP_G_MAGNET", "TIP_G_POSEIDON_INFO",
    "TIP_G_STONE", "TIP_G_POSEIDON_RANK1", "TIP_G_STONE_DOWN", "TIP_G_TASK_STONE", "TIP_G_TASK_COIN",
    "TIP_G_HERACLES_INFO", "TIP_G_HERACLES_RANK1", "TIP_G_HERACLES_LOCK", "TIP_G_BOREAS_INFO",
    "TIP_G_BOREAS_RANK1", "TIP_G_ARTEMIS_INFO", "TIP_G_ARTEMIS_RANK1", "TIP_G_ATHENA_INFO",
    "TIP_G_ATHENA_RANK1", "TIP_W_ISPY_COMMON", "TIP_W_ISPY_PART_1", "TIP_W_ISPY_PART_2", "TIP_W_ISPY_OBJECT",
    "TIP_W_ISPY_USE", "TIP_W_ISPY_NEWPART", "TIP_W_ISPY_GO", "TIP_W_ISPY_TIP",
};

}  // namespace

std::string TipName(Tip tip) { return TipIndex(tip) >= 0 && TipIndex(tip) < kTipCount ? kTipNames[TipIndex(tip)] : ""; }

void TipQueueModule::LoadSettings() {
    count = 0;
    Lua::StackValue tips = GameScript.GetGlobal("a8_tips");
    quiet_time = 0;
    if (tips.IsTable() && tips.GetField("common").IsTable()) quiet_time = tips["common"]["quiet_time"].ToInt();
    // Starting at the full quiet time lets the first level tip come without a wait.
    quiet_ms = quiet_time;
    for (int t = 0; t < kTipCount; ++t) {
        is_not_off[t] = false;
        show_pause[t] = 0;
        if (!tips.IsTable()) continue;
        Lua::StackValue entry = tips.GetField(kTipNames[t]);
        if (!entry.IsTable()) continue;
        is_not_off[t] = entry.GetField("is_not_off").ToBool();
        show_pause[t] = entry.GetField("show_pause").ToInt();
    }
}

void TipQueueModule::Clear() { count = 0; }

bool TipQueueModule::HasPendingFor(int ctx) const {
    for (int i = 0; i < count; ++i) {
        if (context[i] == ctx) return true;
    }
    return false;
}

bool TipQueueModule::Contains(Tip t) const {
    for (int i = 0; i < count; ++i) {
        if (tip[i] == t) return true;
    }
    return false;
}

void TipQueueModule::Update(int ctx) {
    // The count may pass quiet_time by part of a frame, then it stops.
    if (ctx == kLevelContext && count == 0 && !TipWindow.is_open() && LevelInPlay && quiet_ms < quiet_time) {
        quiet_ms += GetFrameDeltaMs();
    }
    if (IsScreenActive(Screen::kTips) || IsScreenActive(Screen::kLevelStart)) return;
    // A front tip of another context holds back those behind it, whatever their context.
    if (count == 0 || context[0] != ctx) return;
    if (!delay_timer.Update()) return;
    // On false the tip keeps its place and is tried again on a later call.
    if (!ShowFront()) return;
    if (count == 1) {
        count = 0;
        return;
    }
    for (int i = 1; i < count; ++i) {
        tip[i - 1] = tip[i];
        delay[i - 1] = delay[i];
        context[i - 1] = context[i];
        x[i - 1] = x[i];
        y[i - 1] = y[i];
    }
    --count;
    // A tip's pause runs from when it reaches the front, not from when it was queued.
    delay_timer.Start(delay[0]);
}

}  // namespace game
