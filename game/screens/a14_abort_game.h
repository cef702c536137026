// Screen 14: the abort-level question. For now the question is not asked:
// opening it abandons the level at once (transition 19, back to the main
// menu over the city) with the level's start totals put back.
#pragma once

namespace game {

void A14_Open();
void A14_Close();
void A14_Input();
void A14_Update();
void A14_Render();

}  // namespace game
