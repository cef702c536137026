// Screen::kLevelResults: the window a won "normal" or "bonus" level ends in.
// It lists gold, score, a third line (time bonus of a timed level, or the
// chest prize of a bonus level) and the total. The in-level interface computes
// the figures and flies each into the window, calling A7_ShowResult as it
// lands. A click skips the count-up; once it is over the continue button,
// Escape, or a click after a short delay close the window, and the interface
// then leaves the level.
#pragma once

#include <string>

#include "game/screens/a7_results_link.h"

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

// A7_Open, A7_ShowResult, the skip A7_ShowAllResults, the effect pool
// (layer 80) and ResultsReady are what the in-level interface calls
// (a7_results_link.h).
// The continue action: skip while counting, else close.
void A7_OnContinue(tern_engine::Gui::Button*);
void A7_Input();
void A7_Update();
void A7_Render();
void A7_CloseAnimation();
// At once, for Transition::kLevelOverToMap and
// Transition::kLevelOverToTreasures.
void A7_Close();

// "timed", "bonus" or "untimed": the variant of the open window.
std::string A7Variant();
// Whether the window is still counting, appearing or closing.
bool A7Counting();
bool A7Appearing();
bool A7Closing();

}  // namespace game
