#include "game/interface/level_stats.h"

#include <algorithm>

#include "engine/tern_core.h"
#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"
#include "game/shell/game_scripts.h"

namespace game {

LevelStatsModule LevelStats;

void LevelStatsModule::Reset() {
    const int play_time = play_time_ms;
    *this = LevelStatsModule();
    play_time_ms = play_time;
}

void LevelStatsModule::AddPlayTime() { play_time_ms += tern_engine::GetFrameDeltaMs(); }

void LevelStatsModule::CountChain() {
    ++chains;
    if (CurrentLevelMode == "puzzle") ++puzzle_moves;
}

void LevelStatsModule::SetMaxChain(int length) {
    if (CurrentLevelMode == "bonus" && DebugSwitches.is_bonus_level_collapse) return;
    max_chain = std::max(max_chain, length);
    CurrentProfile.stat_max_chain = std::max(CurrentProfile.stat_max_chain, length);
}

void LevelStatsModule::SetMaxCombo(int combo) {
    max_combo = std::max(max_combo, combo);
    CurrentProfile.stat_max_combo = std::max(CurrentProfile.stat_max_combo, combo);
}

void LevelStatsModule::SetMaxChainValue(int count) { max_chain_value = std::max(max_chain_value, count); }

void LevelStatsModule::AddToTotals() { CurrentProfile.stat_chains += chains; }

}  // namespace game
