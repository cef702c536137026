// The city map's loading, one step per call, so that the start-up screen
// can draw its bar between the steps.
#pragma once

namespace game {

// 0 at start-up (StartGame sets it), then 5, 10, ... 100, and 110 when the
// loading is done.
extern int MapLoadingProgress;

// Of a frame of about 17 ms, the time a step's loading may take a call (one
// file at least; the longest descriptor file takes about 9 ms).
constexpr double kLoadingMsAFrame = 6.0;

// One step: 0 to 25, 35 to 45, 55 to 65 and 75 to 95 add 5; 30 loads the
// resource group "0", 50 the sound group 0, 70 the city map and applies the
// player's save point; 100 becomes 110. Every plain step from 5 on sleeps
// 10 ms, so the bar moves visibly. Ahead of that, 60 reads the city's
// resource group, and 5 to 25 run their share of the descriptor files
// start-up left for later (tern_later_descriptors.h). The groups and the
// shares load within kLoadingMsAFrame a call: a call that leaves some of
// its load stays at its step, without the sleep. 110 and any other value
// stay. Always true.
bool StepMapLoading();

}  // namespace game
