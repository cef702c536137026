// The heroes by number: 0 zeus, 1 perseus, 2 apollo, 3 poseidon,
// 4 heracles, 5 boreas, 6 artemis, 7 athena, and 8 for the player.
#pragma once

#include <string>

namespace game {

const int kHeroIndexCount = 9;

// Exact, case-sensitive; 0 for any other name.
int HeroIndexOf(const std::string& name);
// "zeus" for any number outside 0..8.
std::string HeroNameOf(int index);

}  // namespace game
