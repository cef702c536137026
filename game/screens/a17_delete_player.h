// Screen 17: the delete player question. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A17_Input();
void A17_Update();
void A17_Render();

}  // namespace game
