// Screen::kLevelFailed: the window after a lost board level. It holds the
// level while it is up and offers the way back to the menu, a restart and,
// where the level allows it, a skip that spends one of the player's skips. It
// never closes itself: each button starts a transition, whose switch closes
// it.
#pragma once

#include <string>

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

void A36_Open();
void A36_Build();
void A36_BindButtons();
void A36_Close();
void A36_Input();
void A36_Update();
void A36_Render();

void A36_OnMenu(tern_engine::Gui::Button*);
void A36_OnRestart(tern_engine::Gui::Button*);
void A36_OnSkip(tern_engine::Gui::Button*);

// "normal_skip", "normal_no_skip" or "puzzle"; for tests.
const std::string& A36Variant();
bool A36Appearing();

}  // namespace game
