// Screen 6: the new-hero window. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

#include <string>

namespace game {

// `hero`: the name of the hero just opened.
void A6_Open(const std::string& hero);
void A6_Close();
void A6_Input();
void A6_Update();
void A6_Render();

}  // namespace game
