// What the hero slots ask of the board and tell it: the target tests of
// the powers that need one, the two chest flags that hold the slots, the
// start of a power and the cancel of an aim. Each goes to the board; a
// test may put a recorder in its place and ResetHeroBoard puts the board back.
#pragma once

#include <functional>
#include <string>

namespace game {

struct HeroBoardCalls {
    std::function<bool()> has_stone;
    std::function<bool()> has_lock_or_monolith;
    std::function<bool()> has_black_chip;
    // Both chest flags are set: a chest's prize is being given.
    std::function<bool()> chests_block;
    std::function<void(const std::string& hero, int slot, int rank)> start_hero_power;
    std::function<void()> clear_hero_target;
};

extern HeroBoardCalls HeroBoard;

void ResetHeroBoard();

}  // namespace game
