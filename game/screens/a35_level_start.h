// Screen::kLevelStart: the scroll that opens when a board level begins. It
// names the level by chapter and number and lists its tasks with their icons.
// After its appear animation and half a second a continue prompt fades in; a
// click or Escape then rolls it up, and when it has gone the level begins with
// its start banner.
#pragma once

#include "engine/tern_node.h"

namespace game {

// A level that is not played on the board has no scroll: it begins at once.
void A35_Open();
void A35_Input();
void A35_Update();
void A35_Render();
void A35_CloseAnimation();

// The scroll and the mode's logo of the level chosen now, made while a
// screen change that opens the level covers the picture, so that their
// pictures are readied before it opens; A35_Open takes them for that mode.
// Nothing while the scroll is open or for a level without one.
void A35_MakeAhead();
// What was made ahead and not taken goes (the screen change is over).
void A35_ForgetAhead();

// For tests.
bool A35Appearing();
bool A35Closing();
bool A35PromptShown();
int A35TaskCount();
// The scroll open last, and the one made ahead.
const tern_engine::NodePtr& A35Scroll();
const tern_engine::NodePtr& A35ScrollAhead();

}  // namespace game
