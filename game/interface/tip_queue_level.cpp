// Which tips are offered: the second-lap rule, the refusals, the early
// conditions, each tip's own condition and the board searches.
#include "game/interface/tip_queue.h"

#include "game/interface/hero_panel.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"

namespace game {

namespace {

const int kMagnetTip = 43, kPuzzleInfoTip = 4, kPuzzleTurnsTip = 5;

bool Seen(int tip) { return !CurrentProfile.is_tip[tip]; }

int FirstTaskRemaining() { return TaskPanel.slots[0].target - TaskPanel.slots[0].current; }

// A level without time (or a broken one) counts as full, so no condition on
// the time left holds by accident.
int TimeLeftPercent() {
    const int total = TimerPanel.level_time;
    if (total <= 0) return 100;
    return static_cast<int>(static_cast<long long>(TimerPanel.time_left) * 100 / total);
}

int TimeUsedMs() { return TimerPanel.level_time - static_cast<int>(TimerPanel.time_left); }

bool HeroAtRank(int slot, const char* hero) {
    const HeroSlot& s = HeroPanel.slots[slot];
    return s.built && s.hero_name == hero && s.rank >= 1;
}

// Tips shown on their level once the tip before them was seen.
struct SeenPair {
    int tip, level_tip;
};
const SeenPair kAfterSeen[] = {{17, 16}, {25, 24}, {30, 29}, {33, 32}, {41, 40}, {45, 44}};

bool LevelIs(int tip) {
    const char* level = TipLevelName(tip);
    return level != nullptr && CurrentLevelName == level;
}

bool EarlyCondition(int tip, bool* refuse) {
    switch (tip) {
        case 0: return LevelIs(0);
        case 1: return LevelIs(1) && LevelStats.chains >= 3;
        case 2: {
            const int left = FirstTaskRemaining();
            return LevelIs(2) && left >= 1 && left <= 5 && TimeLeftPercent() < 60;
        }
        case 13: return LevelIs(13);
        case 14: {
            const HeroSlot& s = HeroPanel.slots[0];
            const bool holds = s.built && s.rank >= 1;
            if (holds && (LevelInterface.won || LevelInterface.lost)) *refuse = true;
            return holds;
        }
        default: return false;
    }
}

}  // namespace

const char* TipLevelName(int tip) {
    switch (tip) {
        case 0: case 1: case 2: case 3: return "level_1_01_normal";
        case 7: case 21: return "level_1_final";
        case 9: return "level_1_02_normal";
        case 11: case 12: return "level_1_03_normal";
        case 13: return "level_1_04_normal";
        case 16: case 17: return "level_1_05_normal";
        case 18: return "level_crash_1_1";
        case 19: case 20: return "level_1_06_normal";
        case 22: case 23: return "level_2_01_normal";
        case 24: case 25: return "level_2_02_normal";
        case 26: return "level_2_03_normal";
        case 28: return "level_2_04_normal";
        case 29: case 30: return "level_bonus_2";
        case 31: return "level_2_05_normal";
        case 32: case 33: return "level_2_06_normal";
        case 34: case 35: return "level_2_final";
        case 36: return "level_3_01_normal";
        case 37: return "level_3_07_normal";
        case 38: return "level_3_03_normal";
        case 40: case 41: return "level_3_05_normal";
        case 42: return "level_4_01_normal";
        case 43: return "level_castle_normal_01";
        case 44: case 45: return "level_4_03_normal";
        case 47: return "level_4_04_normal";
        case 48: return "level_4_05_normal";
        case 49: return "level_4_08_normal";
        case 50: return "level_5_03_normal";
        case 52: return "level_5_05_normal";
        case 53: return "level_6_03_normal";
        case 55: return "level_7_03_normal";
        case 57: return "level_crash_8_01";
        default: return nullptr;
    }
}

bool TipQueueModule::Condition(int t, bool& found, float& fx, float& fy) const {
    found = false;
    const std::string& mode = CurrentLevelMode;
    const PlayerProfile& p = CurrentProfile;
    switch (t) {
        case 4: return mode == "puzzle";
        case 5: return mode == "puzzle" && Seen(4);
        case 6: return p.level_common >= 1 && mode != "puzzle" && mode != "bonus" && TimeLeftPercent() < 40;
        case 8: return (p.chapter > 0 || p.level_common > 1) && mode == "normal" && TimeLeftPercent() < 30;
        case 10: return found = FindElement(ElementKind::kCoin, fx, fy);
        case 12: return LevelIs(12) && LevelStats.chains > 7;
        case 15:
            for (int kind = 26; kind <= 30; ++kind) {
                if (FindElement(kind, fx, fy)) return found = true;
            }
            return false;
        case 20: return LevelIs(20) && LevelStats.chains >= 1;
        case 21: return LevelIs(21) && TimeUsedMs() > 25000;
        case 23: {
            float ux = 0, uy = 0;
            return LevelIs(23) && CountElements(ElementKind::kTrigger, ux, uy) == 1;
        }
        case 27: return HeroAtRank(1, "perseus");
        case 35: return LevelIs(35) && CountMegamonolithCells() == 6;
        case 39: return HeroAtRank(2, "apollo");
        case 46: return HeroAtRank(2, "poseidon");
        case 51: return HeroAtRank(2, "heracles");
        case 54: return HeroAtRank(2, "boreas");
        case 56: return HeroAtRank(2, "artemis");
        case 58: return HeroAtRank(2, "athena");
        default: break;
    }
    for (const SeenPair& pair : kAfterSeen) {
        if (pair.tip == t) return LevelIs(t) && Seen(pair.level_tip);
    }
    return LevelIs(t);
}

void TipQueueModule::Add(int t, int ctx, int px, int py) {
    if (t < 0 || t >= kTipCount) return;
    const PlayerProfile& p = CurrentProfile;
    if (p.play_lap > 0) {
        const bool passes = (t == kMagnetTip && p.extra_num == 1) ||
                            ((t == kPuzzleInfoTip || t == kPuzzleTurnsTip) && p.extra_num <= 2);
        if (!passes) return;
    }
    if (TipWindow.is_showing(t)) return;
    if (ctx == kLevelContext && quiet_time > 0 && (quiet_ms < quiet_time || HasPendingFor(kLevelContext))) return;
    if (!p.is_show_tips && !is_not_off[t]) return;
    if (!p.is_tip[t]) return;
    if (Contains(t) || count >= kMax) return;

    bool refuse = false;
    const bool early = EarlyCondition(t, &refuse);
    if (refuse) return;
    bool pass = false, found = false;
    float fx = 0, fy = 0;
    const bool ended = LevelInterface.won || LevelInterface.lost;
    const bool own = !(t <= 3 || t == 13 || t == 14 || t >= 59);
    if (!ended && LevelInPlay && own) pass = Condition(t, found, fx, fy);
    // Hidden-object tips, on every path.
    if (t >= 59) pass = (t == 60) ? Seen(59) : (t == 66) ? Seen(65) : true;
    if (!pass && !early) return;

    const int i = count;
    tip[i] = t;
    delay[i] = show_pause[t];
    context[i] = ctx;
    x[i] = found ? static_cast<int>(fx) : px;
    y[i] = found ? static_cast<int>(fy) : py;
    ++count;
    if (i == 0) delay_timer.Start(delay[0]);
}

bool TipQueueModule::FindElement(int kind, float& fx, float& fy) const {
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardColumns; ++col) {
            const int k = CellIndex(col, row);
            const FieldCell& cell = Board.cells[k];
            if (cell.exists && cell.has_element && Board.elements[k].kind == kind) {
                fx = static_cast<float>(cell.x);
                fy = static_cast<float>(cell.y);
                return true;
            }
        }
    }
    return false;
}

int TipQueueModule::CountElements(int kind, float& fx, float& fy) const {
    int n = 0;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardColumns; ++col) {
            const int k = CellIndex(col, row);
            const FieldCell& cell = Board.cells[k];
            if (cell.exists && cell.has_element && Board.elements[k].kind == kind) {
                ++n;
                fx = static_cast<float>(cell.x);
                fy = static_cast<float>(cell.y);
            }
        }
    }
    return n;
}

int TipQueueModule::CountMegamonolithCells() const {
    int n = 0;
    for (const FieldCell& cell : Board.cells) {
        if (cell.exists && cell.monolith_level == 0 && cell.megamonolith) ++n;
    }
    return n;
}

}  // namespace game
