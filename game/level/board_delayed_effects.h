// Board effects that appear later than they are computed: each posts one of
// four small calls, with copies of its arguments, to the level's delayed
// calls, which the level screen runs before the board's update.
#pragma once

#include <string>

namespace game {

// The node with its fx at (x, y) in pool_effects.
void PostBoardEffect(const std::string& node, const std::string& fx, float x, float y, int delay_ms);
// The explosion node with its fx at (x, y) in pool_top, and its sound.
void PostBoardExplosion(const std::string& node, const std::string& fx, float x, float y, int delay_ms);
// The node with its fx in pool_top, where its descriptor puts it.
void PostBoardNode(const std::string& node, const std::string& fx, int delay_ms);
// Poseidon's squid of the power's rank (1 to 3) in pool_hero.
void PostPoseidonSquid(int rank, int delay_ms);

}  // namespace game
