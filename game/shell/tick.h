// The 33 ms tick: a flag raised on about 30 frames a second, so that chance
// tests run at a steady rate whatever the frame rate.
#pragma once

namespace game {

// Once at start-up.
void ResetTick();
// Once a frame, before the screens update.
void UpdateTick();
bool IsTickFrame();

}  // namespace game
