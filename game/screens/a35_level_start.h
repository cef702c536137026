// Screen::kLevelStart: the scroll that opens when a board level begins. It
// names the level by chapter and number and lists its tasks with their icons.
// After its appear animation and half a second a continue prompt fades in; a
// click or Escape then rolls it up, and when it has gone the level begins with
// its start banner.
#pragma once

namespace game {

// A level that is not played on the board has no scroll: it begins at once.
void A35_Open();
void A35_Input();
void A35_Update();
void A35_Render();
void A35_CloseAnimation();

// For tests.
bool A35Appearing();
bool A35Closing();
bool A35PromptShown();
int A35TaskCount();

}  // namespace game
