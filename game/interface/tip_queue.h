// The scheduler of context tips. The level screen offers its tips every
// frame and the hidden-object game offers its own; a tip is queued when its
// condition holds and the player has not yet closed it. Queued tips wait in
// a short line, each for its own pause, and are shown one at a time through
// the tips window. While a level tip waits or is shown, the level stands.
// The tips' settings may ask for quiet between level tips: then a level tip
// is offered in vain until that much play has passed since the last one was
// shown, and while another waits; the level offers it again every frame.
// Conditions are in tip_queue_level.cpp, the showing in tip_queue_show.cpp.
#pragma once

#include <string>

#include "game/shell/countdown.h"

namespace game {

const int kTipCount = 67;
// The tip's identifier, the key of its entry in a8_tips; "" for any other number.
std::string TipName(int tip);
// The level a tip is shown on, for the tips that belong to one level;
// nullptr for the others (those shown wherever their thing or hero is).
const char* TipLevelName(int tip);

class TipQueueModule {
public:
    static constexpr int kMax = 10;
    static constexpr int kNoPoint = -1000;
    static constexpr int kLevelContext = 0;

    // Once at start-up: empties the queue and reads each tip's settings.
    void LoadSettings();
    // At every level start; the delay timer is left alone.
    void Clear();
    void Add(int tip, int context, int x, int y);
    void Update(int context);
    bool ShowFront();
    bool HasPendingFor(int context) const;
    bool Contains(int tip) const;

    // Board searches, row by row from the top, left to right.
    bool FindElement(int kind, float& fx, float& fy) const;
    int CountElements(int kind, float& fx, float& fy) const;
    int CountMegamonolithCells() const;

    int count = 0;
    Countdown delay_timer;
    int tip[kMax] = {};
    int delay[kMax] = {};
    int context[kMax] = {};
    int x[kMax] = {};
    int y[kMax] = {};
    bool is_not_off[kTipCount] = {};
    int show_pause[kTipCount] = {};
    // Play (ms) that must pass between two level tips; 0: none asked for.
    int quiet_time = 0;
    // Play since the last level tip was shown: the level in play with no
    // tip waiting or open.
    int quiet_ms = 0;

private:
    // The tip's own condition; a search may supply the target point.
    bool Condition(int tip, bool& found, float& fx, float& fy) const;
    void ChooseFrontPoint();
};

extern TipQueueModule TipQueue;

// The tips window, which lies above the level and the mini-games: the top
// floor fills these slots before main.
struct TipWindowLink {
    bool (*is_open)() = nullptr;
    bool (*is_showing)(int tip) = nullptr;
    void (*show)(int tip) = nullptr;
    void (*show_at)(int tip, float x, float y) = nullptr;
    void (*close)() = nullptr;
};

extern TipWindowLink TipWindow;

}  // namespace game
