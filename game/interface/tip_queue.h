// The scheduler of context tips. The level screen offers its tips every
// frame and the hidden-object game offers its own; a tip is queued when its
// condition holds and the player has not yet closed it. Queued tips wait in
// a short line, each for its own pause, and are shown one at a time through
// the tips window. While a level tip waits or is shown, the level stands.
// The tips' settings may ask for quiet between level tips: then a level tip
// is offered in vain until that much play has passed since the last one was
// shown, and while another waits; the level offers it again every frame.
// Conditions are in tip_queue_level.cpp, the showing in tip_queue_show.cpp.
#pragma once

#include <string>

#include "game/shell/countdown.h"

namespace game {

// Every tip by its entry in a8_tips (TIP_G_CHAIN is kChain); the numbers are
// the places of the player's seen flags (`is_tip`). The hidden-object
// game's tips come last.
enum class Tip {
    kNone = -1,
    kChain = 0,
    kGoldTiles = 1,
    kTilesLittle1 = 2,
    kTilesLittle2 = 3,
    kPuzzleInfo = 4,
    kPuzzleTurns = 5,
    kTimer = 6,
    kTriggerReminder = 7,
    kTasksReminder = 8,
    kGem1 = 9,
    kCoin = 10,
    kMonolith = 11,
    kTwoTasks = 12,
    kZeusInfo = 13,
    kZeusRank1 = 14,
    kLightning = 15,
    kTaskChest = 16,
    kLock = 17,
    kCrash = 18,
    kTriggerCommon2 = 19,
    kTriggerAppAction = 20,
    kView = 21,
    kBonusBomb = 22,
    kTriggerAddAction = 23,
    kMonolithGem = 24,
    kTaskMonolith = 25,
    kPerseusInfo = 26,
    kPerseusRank1 = 27,
    kTaskHero = 28,
    kBonusLevel1 = 29,
    kBonusLevel2 = 30,
    kBlackChip = 31,
    kPhoenix = 32,
    kTaskPhoenix = 33,
    kMegamonolith = 34,
    kTriggerDestroyAction = 35,
    kMegabomb = 36,
    kTaskChip = 37,
    kApolloInfo = 38,
    kApolloRank1 = 39,
    kDoor = 40,
    kKey = 41,
    kTeleport = 42,
    kMagnet = 43,
    kPoseidonInfo = 44,
    kStone = 45,
    kPoseidonRank1 = 46,
    kStoneDown = 47,
    kTaskStone = 48,
    kTaskCoin = 49,
    kHeraclesInfo = 50,
    kHeraclesRank1 = 51,
    kHeraclesLock = 52,
    kBoreasInfo = 53,
    kBoreasRank1 = 54,
    kArtemisInfo = 55,
    kArtemisRank1 = 56,
    kAthenaInfo = 57,
    kAthenaRank1 = 58,
    kIspyCommon = 59,
    kIspyPart1 = 60,
    kIspyPart2 = 61,
    kIspyObject = 62,
    kIspyUse = 63,
    kIspyNewPart = 64,
    kIspyGo = 65,
    kIspyTip = 66,
};

const int kTipCount = 67;

inline int TipIndex(Tip tip) { return static_cast<int>(tip); }
// The tips of the hidden-object game, from kIspyCommon on.
inline bool IsIspyTip(Tip tip) { return TipIndex(tip) >= TipIndex(Tip::kIspyCommon); }
// The tip's identifier, the key of its entry in a8_tips; "" for kNone.
std::string TipName(Tip tip);
// The level a tip is shown on, for the tips that belong to one level;
// nullptr for the others (those shown wherever their thing or hero is).
const char* TipLevelName(Tip tip);

class TipQueueModule {
public:
    static constexpr int kMax = 10;
    static constexpr int kNoPoint = -1000;
    static constexpr int kLevelContext = 0;

    // Once at start-up: empties the queue and reads each tip's settings.
    void LoadSettings();
    // At every level start; the delay timer is left alone.
    void Clear();
    void Add(Tip tip, int context, int x, int y);
    void Update(int context);
    bool ShowFront();
    bool HasPendingFor(int context) const;
    bool Contains(Tip tip) const;

    // What a tip speaks of on the board (a bomb, the triggers, the locks...),
    // for the tips that speak of something there: the tip is offered only
    // while one is on the board, its arrow points at the first, row by row
    // from the top, and its window leaves it uncovered. A tip whose thing has
    // gone while it waited is dropped unseen.
    static bool HasSubject(Tip tip);
    bool IsSubjectCell(Tip tip, int cell) const;
    bool FindSubject(Tip tip, float& fx, float& fy) const;

    // Board searches, row by row from the top, left to right.
    bool FindElement(int kind, float& fx, float& fy) const;
    int CountElements(int kind, float& fx, float& fy) const;
    int CountMegamonolithCells() const;

    int count = 0;
    Countdown delay_timer;
    Tip tip[kMax] = {};
    int delay[kMax] = {};
    int context[kMax] = {};
    int x[kMax] = {};
    int y[kMax] = {};
    bool is_not_off[kTipCount] = {};
    int show_pause[kTipCount] = {};
    // Play (ms) that must pass between two level tips; 0: none asked for.
    int quiet_time = 0;
    // Play since the last level tip was shown: the level in play with no
    // tip waiting or open.
    int quiet_ms = 0;

private:
    // The tip's own condition; a search may supply the target point.
    bool Condition(Tip tip, bool& found, float& fx, float& fy) const;
    bool OwnCondition(Tip tip, bool& found, float& fx, float& fy) const;
    // False when the front tip's thing has gone from the board.
    bool ChooseFrontPoint();
};

extern TipQueueModule TipQueue;

// The tips window, which lies above the level and the mini-games: the top
// floor fills these slots before main.
struct TipWindowLink {
    bool (*is_open)() = nullptr;
    bool (*is_showing)(Tip tip) = nullptr;
    void (*show)(Tip tip) = nullptr;
    void (*show_at)(Tip tip, float x, float y) = nullptr;
    void (*close)() = nullptr;
};

extern TipWindowLink TipWindow;

}  // namespace game
