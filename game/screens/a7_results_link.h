// What the in-level interface reaches of the level results window (screen
// 7), through the slots of results_window_link.h and the screen's number:
// opening it after a won level, showing one result line, the skip that
// shows every line at once, the flag that allows the skip, and the effect
// pool the level summary flies its texts in.
#pragma once

#include <string>

#include "game/interface/results_window_link.h"
#include "game/shell/node_pool.h"

namespace game {

void A7_Open();
// line is "gold", "score", "time" or "total".
void A7_ShowResult(const std::string& line, int value, bool with_effects, bool skipped);
void A7_ShowAllResults();
KeyedNodePool& A7_EffectPool();

// The value a result line shows, -1 while it is not shown.
int A7ShownValue(const std::string& line);

}  // namespace game
