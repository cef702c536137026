// The game's frame and render functions, which drive the numbered screens
// every frame in their fixed orders.
#pragma once

namespace game {

// The frame: input, play time, tick, transition, the screens' updates,
// the cursor and the scene registry. Always true.
bool UpdateFrame();
// Input of the frame: the screenshot key and the two debug chords, then
// the screens' input unless a transition's start animation runs. Nothing
// while the window has no focus. Always true.
bool DispatchScreenInput();
// The screens back to front, the transition overlay, the border nodes, the
// topmost scene layer and the frame rate. Always true.
bool RenderFrame();

}  // namespace game
