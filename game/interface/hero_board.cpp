/*
 * Connects the hero slots to the board; the functions read Board only when called, so building the
 * table asks nothing of it.
 */
#include "game/interface/hero_board.h"

#include "game/level/board.h"

namespace game {

namespace {

HeroBoardCalls RealBoard() {
    HeroBoardCalls calls;
    calls.has_stone = [] { return Board.HasStone(); };
    calls.has_lock_or_monolith = [] { return Board.HasLockOrMonolith(); };
    calls.has_black_chip = [] { return Board.HasBlackChip(); };
    calls.chests_block = [] { return Board.chest_prize_due && Board.chest_opening; };
    calls.start_hero_power = [](const std::string& hero, int slot, int rank) { Board.StartHeroPower(hero, slot, rank); };
    calls.clear_hero_target = [] { Board.ClearHeroTarget(); };
    return calls;
}

}  // namespace

HeroBoardCalls HeroBoard = RealBoard();

// Replaces all six functions, so no recorder stays behind in one of them.
void ResetHeroBoard() { HeroBoard = RealBoard(); }

}  // namespace game
