// The scheduler of context tips. For now it holds no tips; loading its
// settings empties it.
#pragma once

namespace game {

class TipQueueModule {
public:
    // Once at start-up, after the game scripts have run.
    void LoadSettings();

    int count = 0;  // tips waiting to be shown
};

extern TipQueueModule TipQueue;

}  // namespace game
