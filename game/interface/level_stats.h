// The statistics of the level being played. For now only the play time.
#pragma once

namespace game {

class LevelStatsModule {
public:
    // Adds this frame's milliseconds; every frame, whatever screen is open.
    void AddPlayTime();

    int play_time_ms = 0;
};

extern LevelStatsModule LevelStats;

}  // namespace game
