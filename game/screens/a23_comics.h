// Screen 23: the comic player. For now a comic ends as soon as no
// transition runs: the intro leads to the map (transition 21), the final
// comic to the main menu (transition 46).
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
