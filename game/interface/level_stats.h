// The statistics of the level being played: play time, chains and their
// records. A win adds them to the player's lifetime totals.
#pragma once

namespace game {

class LevelStatsModule {
public:
    // Clears the level's figures (not the play time); at every level start.
    void Reset();
    // Adds this frame's milliseconds; every frame, whatever screen is open.
    void AddPlayTime();
    void CountChain();
    void SetMaxChain(int length);
    void SetMaxCombo(int combo);
    void SetMaxChainValue(int count);
    // The board rests this frame.
    void MarkFieldReady() { field_ready = true; }
    // At a win: the level's figures go to the player's totals.
    void AddToTotals();

    int play_time_ms = 0;
    int chains = 0;
    int puzzle_moves = 0;
    int max_chain = 0;
    int max_combo = 0;
    int max_chain_value = 0;
    bool field_ready = false;
};

extern LevelStatsModule LevelStats;

}  // namespace game
