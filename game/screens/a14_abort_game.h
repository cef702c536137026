// Screen 14: the abort-level question. For now it only switches its screen off and answers
// the per-frame calls.
#pragma once

namespace game {

void A14_Close();
void A14_Input();
void A14_Update();
void A14_Render();

}  // namespace game
