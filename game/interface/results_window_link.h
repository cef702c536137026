// What the level end and the timer panel's summary ask of the level results
// window (Screen::kLevelResults), which lies above the level: it opens by its
// number, and the top floor fills these slots before main.
#pragma once

#include <string>

#include "game/shell/node_pool.h"

namespace game {

struct ResultsWindowLink {
    // line is "gold", "score", "time" or "total".
    void (*show_result)(const std::string& line, int value, bool with_effects, bool skipped) = nullptr;
    // The pool the level summary flies its texts in.
    KeyedNodePool& (*effect_pool)() = nullptr;
};

extern ResultsWindowLink ResultsWindow;

// Set once the payout of the won level is computed; the skip waits for it.
extern bool ResultsReady;

}  // namespace game
