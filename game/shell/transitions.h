// Screen transitions: every change between the main screens goes through
// one. A start animation covers the picture, the screens are switched behind
// it, and an end animation uncovers it again. A change is named by its code,
// 0 to 51; only one transition runs at a time.
#pragma once

#include <string>

#include "engine/tern_node.h"

namespace game {

// Ignored while a transition runs, and for codes outside 0..51.
void StartTransition(int code);
// Once a frame, after input and before the screens update: ends a phase
// whose animation has finished.
void StepTransition();
// Once a frame, above every screen: the covering animation.
void RenderTransition();
// No transition runs; start-up only.
bool ResetTransition();
bool IsTransitionRunning();
// Screens get no input while this is true.
bool IsTransitionStarting();
// The running transition's code, -1 when none runs.
int GetTransitionCode();

// What a code does behind its start animation (screens closed and opened,
// a level loaded, the music changed): filled at start-up by the floor that
// knows every screen; codes 0 and 1, which have no start phase, switch at
// once. Without it a transition only covers and uncovers.
extern void (*TransitionSwitch)(int code);

// The covering node of the current phase (kept after the transition ends).
const tern_engine::NodePtr& GetTransitionOverlay();

// The start overlay's descriptor name for a code; codes 0 and 1 have no
// start phase and name their end overlay.
std::string StartOverlayName(int code);
// The end overlay's descriptor name; empty when the code has none.
std::string EndOverlayName(int code);

}  // namespace game
