// The scheduler of context tips. For now it holds no tips; loading its
// settings empties it.
#pragma once

namespace game {

class TipQueueModule {
public:
    // Once at start-up, after the game scripts have run.
    void LoadSettings();
    // The level's calls (tip_queue_level.cpp); for now no tip is ever queued.
    void Clear();
    void Add(int tip, int context, int x, int y);
    void Update(int context);
    bool HasPendingFor(int context) const;

    int count = 0;  // tips waiting to be shown
};

extern TipQueueModule TipQueue;

}  // namespace game
