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

using T = Tip;

// The flag is inverted: is_tip is true while the tip may still be offered and false once it is
// done with.
bool Seen(Tip tip) { return !CurrentProfile.is_tip[TipIndex(tip)]; }

int FirstTaskRemaining() { return TaskPanel.slots[0].target - TaskPanel.slots[0].current; }

// A level without time (or a broken one) counts as full, so no condition on
// the time left holds by accident.
int TimeLeftPercent() {
    const int total = TimerPanel.level_time;
    if (total <= 0) return 100;
    // The product is taken in 64 bits so that a long time cannot overflow, and the division drops
    // the fraction: 47999 ms left of 120000 gives 39, which passes a "< 40" test, while 48000
    // gives 40 and does not.
    return static_cast<int>(static_cast<long long>(TimerPanel.time_left) * 100 / total);
}

int TimeUsedMs() { return TimerPanel.level_time - static_cast<int>(TimerPanel.time_left); }

// The name is compared as well as the slot, because several heroes are looked for in the same slot
// 2.
bool HeroAtRank(int slot, const char* hero) {
    const HeroSlot& s = HeroPanel.slots[slot];
    return s.built && s.hero_name == hero && s.rank >= 1;
}

// Tips shown on their level once the tip before them was seen.
struct SeenPair {
    Tip tip, level_tip;
};
// In each pair the first tip waits for the second: kKey is offered on its level only after kDoor
// was seen.
const SeenPair kAfterSeen[] = {{T::kLock, T::kTaskChest},         {T::kTaskMonolith, T::kMonolithGem},
                               {T::kBonusLevel2, T::kBonusLevel1}, {T::kTaskPhoenix, T::kPhoenix},
                               {T::kKey, T::kDoor},                {T::kStone, T::kPoseidonInfo}};

// A tip without a level of its own never matches; the null test must come before the comparison.
bool LevelIs(Tip tip) {
    const char* level = TipLevelName(tip);
    return level != nullptr && CurrentLevelName == level;
}

// Add asks this whether or not the level is in play, unlike Condition. A true result is enough to
// queue the tip, unless refuse is set, which makes Add give up at once.
bool EarlyCondition(Tip tip, bool* refuse) {
    switch (tip) {
        case T::kChain: return LevelIs(T::kChain);
        case T::kGoldTiles: return LevelIs(T::kGoldTiles) && LevelStats.chains >= 3;
        case T::kTilesLittle1: {
            const int left = FirstTaskRemaining();
            // With 5 tiles left and 59 percent of the time this holds; with 6 left, none left, or
            // 60 percent it does not.
            return LevelIs(T::kTilesLittle1) && left >= 1 && left <= 5 && TimeLeftPercent() < 60;
        }
        case T::kZeusInfo: return LevelIs(T::kZeusInfo);
        case T::kZeusRank1: {
            const HeroSlot& s = HeroPanel.slots[0];
            const bool holds = s.built && s.rank >= 1;
            // Since early conditions are also asked after the level has ended, this tip needs its
            // own refusal there.
            if (holds && (LevelInterface.won || LevelInterface.lost)) *refuse = true;
            return holds;
        }
        // kTilesLittle2 lands here, so Add does not queue it by itself; ChooseFrontPoint turns a
        // waiting kTilesLittle1 into it when at most one tile is left.
        default: return false;
    }
}

}  // namespace

// The names must equal CurrentLevelName exactly. A tip missing here gets nullptr, so it needs a
// case of its own in OwnCondition to be offered at all, unless it is a hidden-object tip.
const char* TipLevelName(Tip tip) {
    switch (tip) {
        case T::kChain: case T::kGoldTiles: case T::kTilesLittle1: case T::kTilesLittle2: return "level_1_01_normal";
        case T::kTriggerReminder: case T::kView: return "level_1_final";
        case T::kGem1: return "level_1_02_normal";
        case T::kMonolith: case T::kTwoTasks: return "level_1_03_normal";
        case T::kZeusInfo: return "level_1_04_normal";
        case T::kTaskChest: case T::kLock: return "level_1_05_normal";
        case T::kCrash: return "level_crash_1_1";
        case T::kTriggerCommon2: case T::kTriggerAppAction: return "level_1_06_normal";
        case T::kBonusBomb: case T::kTriggerAddAction: return "level_2_01_normal";
        case T::kMonolithGem: case T::kTaskMonolith: return "level_2_02_normal";
        case T::kPerseusInfo: return "level_2_03_normal";
        case T::kTaskHero: return "level_2_04_normal";
        case T::kBonusLevel1: case T::kBonusLevel2: return "level_bonus_2";
        case T::kBlackChip: return "level_2_05_normal";
        case T::kPhoenix: case T::kTaskPhoenix: return "level_2_06_normal";
        case T::kMegamonolith: case T::kTriggerDestroyAction: return "level_2_final";
        case T::kMegabomb: return "level_3_01_normal";
        case T::kTaskChip: return "level_3_07_normal";
        case T::kApolloInfo: return "level_3_03_normal";
        case T::kDoor: case T::kKey: return "level_3_05_normal";
        case T::kTeleport: return "level_4_01_normal";
        case T::kMagnet: return "level_castle_normal_01";
        case T::kPoseidonInfo: case T::kStone: return "level_4_03_normal";
        case T::kStoneDown: return "level_4_04_normal";
        case T::kTaskStone: return "level_4_05_normal";
        case T::kTaskCoin: return "level_4_08_normal";
        case T::kHeraclesInfo: return "level_5_03_normal";
        case T::kHeraclesLock: return "level_5_05_normal";
        case T::kBoreasInfo: return "level_6_03_normal";
        case T::kArtemisInfo: return "level_7_03_normal";
        case T::kAthenaInfo: return "level_crash_8_01";
        default: return nullptr;
    }
}

// Two gates in turn: the tip's own condition, then, for a tip with a subject, that the subject is
// on the board.
bool TipQueueModule::Condition(Tip t, bool& found, float& fx, float& fy) const {
    if (!OwnCondition(t, found, fx, fy)) return false;
    // The assignment is meant: found both decides the result and tells Add to use the board point
    // instead of the caller's.
    if (HasSubject(t)) return found = FindSubject(t, fx, fy);
    return true;
}

// The cases cover tips with a special rule; the others fall through to the kAfterSeen pairs and at
// last to the plain level test.
bool TipQueueModule::OwnCondition(Tip t, bool& found, float& fx, float& fy) const {
    found = false;
    const std::string& mode = CurrentLevelMode;
    const PlayerProfile& p = CurrentProfile;
    switch (t) {
        case T::kPuzzleInfo: return mode == "puzzle";
        case T::kPuzzleTurns: return mode == "puzzle" && Seen(T::kPuzzleInfo);
        case T::kTimer: return p.level_common >= 1 && mode != "puzzle" && mode != "bonus" && TimeLeftPercent() < 40;
        case T::kTasksReminder: return (p.chapter > 0 || p.level_common > 1) && mode == "normal" && TimeLeftPercent() < 30;
        // True here leaves the decision to FindSubject in Condition, so without a coin on the
        // board the tip is still turned down.
        case T::kCoin: return true;  // wherever a coin lies
        case T::kTwoTasks: return LevelIs(T::kTwoTasks) && LevelStats.chains > 7;
        case T::kLightning: return true;  // wherever a lightning orb lies
        case T::kTriggerAppAction: return LevelIs(T::kTriggerAppAction) && LevelStats.chains >= 1;
        case T::kView: return LevelIs(T::kView) && TimeUsedMs() > 25000;
        case T::kTriggerAddAction: {
            float ux = 0, uy = 0;
            // The point goes to throwaway variables, because FindSubject sets the target
            // afterwards.
            return LevelIs(T::kTriggerAddAction) && CountElements(ElementKind::kTrigger, ux, uy) == 1;
        }
        case T::kPerseusRank1: return HeroAtRank(1, "perseus");
        case T::kTriggerDestroyAction: return LevelIs(T::kTriggerDestroyAction) && CountMegamonolithCells() == 6;
        case T::kApolloRank1: return HeroAtRank(2, "apollo");
        case T::kPoseidonRank1: return HeroAtRank(2, "poseidon");
        case T::kHeraclesRank1: return HeroAtRank(2, "heracles");
        case T::kBoreasRank1: return HeroAtRank(2, "boreas");
        case T::kArtemisRank1: return HeroAtRank(2, "artemis");
        case T::kAthenaRank1: return HeroAtRank(2, "athena");
        default: break;
    }
    for (const SeenPair& pair : kAfterSeen) {
        // A tip found in the table is decided here, even when the answer is false, and does not
        // reach the plain level test below.
        if (pair.tip == t) return LevelIs(t) && Seen(pair.level_tip);
    }
    return LevelIs(t);
}

// Runs the cheap refusals first, then the conditions, and writes the entry only when everything
// has passed. A refused tip leaves no trace, so the caller may offer it again at any time.
void TipQueueModule::Add(Tip t, int ctx, int px, int py) {
    if (TipIndex(t) < 0 || TipIndex(t) >= kTipCount) return;
    const PlayerProfile& p = CurrentProfile;
    // On later laps only these three tips go on, and they must still pass all the checks below.
    if (p.play_lap > 0) {
        const bool passes = (t == T::kMagnet && p.extra_num == 1) ||
                            ((t == T::kPuzzleInfo || t == T::kPuzzleTurns) && p.extra_num <= 2);
        if (!passes) return;
    }
    // A tip on show has already left the queue, so Contains would not find it.
    if (TipWindow.is_showing(t)) return;
    // With quiet_time 30000 and quiet_ms 12000 a level tip is refused. Other contexts are exempt,
    // and with quiet_time 0 several level tips may wait together.
    if (ctx == kLevelContext && quiet_time > 0 && (quiet_ms < quiet_time || HasPendingFor(kLevelContext))) return;
    // A tip marked is_not_off comes even when the player has switched tips off.
    if (!p.is_show_tips && !is_not_off[TipIndex(t)]) return;
    if (!p.is_tip[TipIndex(t)]) return;
    // A full queue drops the newcomer and keeps those already waiting.
    if (Contains(t) || count >= kMax) return;

    bool refuse = false;
    const bool early = EarlyCondition(t, &refuse);
    if (refuse) return;
    bool pass = false, found = false;
    float fx = 0, fy = 0;
    const bool ended = LevelInterface.won || LevelInterface.lost;
    // The first level's tips and Zeus's have only their early condition.
    const bool early_only = t == T::kChain || t == T::kGoldTiles || t == T::kTilesLittle1 || t == T::kTilesLittle2 ||
                            t == T::kZeusInfo || t == T::kZeusRank1;
    // Hidden-object tips are kept out because they have no level name, and the level test would
    // turn them down; their rule follows below.
    const bool own = !early_only && !IsIspyTip(t);
    // Once the level is won, lost or out of play, no board condition is tried and pass stays
    // false.
    if (!ended && LevelInPlay && own) pass = Condition(t, found, fx, fy);
    // Hidden-object tips, on every path.
    if (IsIspyTip(t)) pass = t == T::kIspyPart1 ? Seen(T::kIspyCommon) : t == T::kIspyTip ? Seen(T::kIspyGo) : true;
    if (!pass && !early) return;

    const int i = count;
    tip[i] = t;
    delay[i] = show_pause[TipIndex(t)];
    context[i] = ctx;
    // A point found on the board wins over the caller's. ChooseFrontPoint may replace either one
    // when the tip is shown, since the board can change during the wait.
    x[i] = found ? static_cast<int>(fx) : px;
    y[i] = found ? static_cast<int>(fy) : py;
    ++count;
    // Only a tip entering an empty queue starts the timer; starting it for later ones would put
    // off the front tip again.
    if (i == 0) delay_timer.Start(delay[0]);
}

namespace {

// What the tips that speak of the board speak of: element kinds, or the
// cells a blocker holds.
enum class Held { kElement, kMonolith, kMegamonolith, kLock };
// The kind range is inclusive at both ends and is read only for Held::kElement, so the other rows
// leave it at 0.
struct TipSubject {
    Tip tip;
    Held held;
    int first_kind, last_kind;
};
namespace K = ElementKind;
// One row per tip, as SubjectOf stops at the first match. Adding a row also makes the tip depend
// on its thing being on the board, both when offered and when shown.
const TipSubject kSubjects[] = {
    {T::kGem1, Held::kElement, K::kGem, K::kGem},
    {T::kCoin, Held::kElement, K::kCoin, K::kCoinBundle},
    {T::kMonolith, Held::kMonolith, 0, 0},
    {T::kLightning, Held::kElement, K::kBonusFirst, K::kBonusLast},
    {T::kLock, Held::kLock, 0, 0},
    {T::kCrash, Held::kElement, K::kGem, K::kGem},  // the broken picture's parts
    {T::kTriggerCommon2, Held::kElement, K::kTrigger, K::kTrigger},
    {T::kTriggerAppAction, Held::kElement, K::kTrigger, K::kTrigger},
    {T::kBonusBomb, Held::kElement, K::kBomb, K::kMegabomb},
    {T::kTriggerAddAction, Held::kElement, K::kTrigger, K::kTrigger},
    {T::kBonusLevel2, Held::kElement, K::kChest, K::kChest},
    {T::kMegamonolith, Held::kMegamonolith, 0, 0},
    {T::kTriggerDestroyAction, Held::kElement, K::kTrigger, K::kTrigger},
    {T::kDoor, Held::kElement, K::kDoor, K::kDoor},
    {T::kKey, Held::kElement, K::kKey, K::kKey},
    {T::kTeleport, Held::kElement, K::kTrigger, K::kTrigger},
    {T::kStone, Held::kElement, K::kStone, K::kStone},
    {T::kStoneDown, Held::kElement, K::kStone, K::kStone},
};

const TipSubject* SubjectOf(Tip tip) {
    for (const TipSubject& s : kSubjects) {
        if (s.tip == tip) return &s;
    }
    return nullptr;
}

}  // namespace

bool TipQueueModule::HasSubject(Tip tip) { return SubjectOf(tip) != nullptr; }

// True when cell k holds what the tip speaks of; a tip without a subject, an index off the board
// or a cell that does not exist gives false.
bool TipQueueModule::IsSubjectCell(Tip tip, int k) const {
    const TipSubject* s = SubjectOf(tip);
    // The range is tested before the cell is read, so the order of these tests matters.
    if (!s || k < 0 || k >= kBoardCells || !Board.cells[k].exists) return false;
    const FieldCell& cell = Board.cells[k];
    switch (s->held) {
        // Level 0 still counts as a monolith, whereas a lock needs a level above 0.
        case Held::kMonolith: return cell.monolith_level >= 0;
        case Held::kMegamonolith: return cell.monolith_level >= 0 && cell.megamonolith;
        case Held::kLock: return cell.lock_level > 0;
        case Held::kElement: break;
    }
    const int kind = Board.elements[k].kind;
    // The kind counts only where the cell has an element. For kBonusBomb any kind from kBomb to
    // kMegabomb will do.
    return cell.has_element && kind >= s->first_kind && kind <= s->last_kind;
}

// When nothing is found, fx and fy keep the values the caller gave them.
bool TipQueueModule::FindSubject(Tip tip, float& fx, float& fy) const {
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardColumns; ++col) {
            const int k = CellIndex(col, row);
            if (!IsSubjectCell(tip, k)) continue;
            fx = static_cast<float>(Board.cells[k].x);
            fy = static_cast<float>(Board.cells[k].y);
            return true;
        }
    }
    return false;
}

// Matches one exact kind, where FindSubject accepts a range or a blocker; fx and fy are left alone
// on failure.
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

// Goes over the whole board, so fx and fy end at the last match, not the first as in FindElement;
// with no match they are untouched.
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
        // Only level 0 is counted, which is narrower than IsSubjectCell, where any level from 0 up
        // will do. kTriggerDestroyAction waits for exactly six such cells.
        if (cell.exists && cell.monolith_level == 0 && cell.megamonolith) ++n;
    }
    return n;
}

}  // namespace game
