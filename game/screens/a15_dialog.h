// Screen::kDialog: a dialog screen that nothing opens. Its handlers answer as
// a dialog would (Escape closes it, giving the main menu back), and its flag
// is the one the continue-or-new-game question sets while it covers it.
#pragma once

namespace game {

// Set while the confirmation dialog covers Screen::kDialog.
extern bool A15DialogCovered;

void A15_Input();
void A15_Update();
void A15_Render();
void A15_CloseAnimation();

}  // namespace game
