// Screen 23: the comic player. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

#include <string>

namespace game {

// `comic`: "intro" or "final".
void A23_Open(const std::string& comic);
void A23_Close();
void A23_Input();
void A23_Update();
void A23_Render();

}  // namespace game
