// The kinds of a level's tasks and of the prizes tasks and chests pay. The
// level data gives both as numbers (levels_task's `type` and `prize`); they
// are turned into these names once, where the data is read.
#pragma once

namespace game {

// What a task counts. The board, the heroes and the timer panel report
// each event with its kind and an amount.
enum class TaskKind {
    kTile = 1,
    kGem = 2,  // a crash part in crash levels, a star in castle levels
    kMonolith = 3,
    kChest = 5,
    kPhoenix = 6,
    kCoin = 7,
    kChip = 8,  // of one colour, the task's parameter
    kStone = 9,
    kHeroPower = 10,  // of one hero, the task's parameter
    kBomb = 11,
    kCombo = 12,
    kScore = 13,
    kGold = 14,
};

// What a task or a chest pays.
enum class PrizeKind {
    kNone = -1,
    kScore = 0,
    kGold = 1,
    kPhoenix = 2,  // gold in a chest, nothing as a task's prize
    kTime = 3,     // milliseconds
    kCoin = 4,     // coins that fly to the gold
    kMan = 5,      // inhabitants of the city
};

// The kind a number of the level data names; a number that names none
// stays as it is and counts nothing.
inline TaskKind TaskKindOf(int number) { return static_cast<TaskKind>(number); }
// A number that names no prize is none.
inline PrizeKind PrizeKindOf(int number) {
    const bool named = number >= static_cast<int>(PrizeKind::kScore) && number <= static_cast<int>(PrizeKind::kMan);
    return named ? static_cast<PrizeKind>(number) : PrizeKind::kNone;
}

}  // namespace game
