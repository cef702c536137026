// The level's timer panel. For now only its hold flag.
#pragma once

namespace game {

class TimerPanelModule {
public:
    // While set the level timer stands still (focus lost, hero fire, tips).
    bool timer_hold = false;
};

extern TimerPanelModule TimerPanel;

}  // namespace game
