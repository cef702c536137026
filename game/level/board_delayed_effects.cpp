/*
 * Queues the creation of board nodes as closures in LevelCalls: each captures its strings and
 * numbers by value and reaches into the Board's pools only when it is run after its delay.
 */
#include "game/level/board_delayed_effects.h"

#include "engine/tern_sound.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"

namespace game {

void PostBoardEffect(const std::string& node, const std::string& fx, float x, float y, int delay_ms) {
    LevelCalls.Add([node, fx, x, y] { Board.pool_effects.AddByNameAt(node, fx, x, y); }, delay_ms);
}

void PostBoardExplosion(const std::string& node, const std::string& fx, float x, float y, int delay_ms) {
    LevelCalls.Add(
        [node, fx, x, y] {
            Board.pool_top.AddByNameAt(node, fx, x, y);
            // Only vzriv_bomba gets the bomb sound; any other node name plays the megabomb one,
            // started together with the node.
            tern_engine::PlaySound(node == "vzriv_bomba" ? "g_bomb_expl" : "g_megabomb_expl", -1000);
        },
        delay_ms);
}

void PostBoardNode(const std::string& node, const std::string& fx, int delay_ms) {
    LevelCalls.Add([node, fx] { Board.pool_top.AddByName(node, fx); }, delay_ms);
}

void PostPoseidonSquid(int rank, int delay_ms) {
    LevelCalls.Add(
        [rank] { Board.pool_hero.AddByName("g_hero_poseidon_fire_squid_" + std::to_string(rank), ""); }, delay_ms);
}

}  // namespace game
