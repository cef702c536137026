#include "game/interface/level_stats.h"

#include "engine/tern_core.h"

namespace game {

LevelStatsModule LevelStats;

void LevelStatsModule::AddPlayTime() { play_time_ms += tern_engine::GetFrameDeltaMs(); }

}  // namespace game
