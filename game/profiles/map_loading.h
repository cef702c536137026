// The city map's loading, one step per call, so that the start-up screen
// can draw its bar between the steps.
#pragma once

namespace game {

// 0 to 110; 110 when the loading is done.
extern int MapLoadingProgress;

// One step: 0 to 25 and 35 to 45 and 55 to 65 and 75 to 95 add 5; 30 loads
// the resource group "0", 50 the sound group 0, 70 the city map with the
// player's save point; 100 becomes 110; 110 stays. Every step except those
// from 0, 30, 50 and 70 sleeps 10 ms, so the bar moves visibly.
bool StepMapLoading();

}  // namespace game
