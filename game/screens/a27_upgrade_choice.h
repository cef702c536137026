// Screen::kUpgradeChoice: the scroll on which the player picks one of the two
// castle upgrades offered for the next upgrade number. Hero mode draws it
// inside its smith scene; its OK hands the chosen name back to hero mode.
#pragma once

#include <string>

#include "engine/tern_gui_button.h"
#include "engine/tern_node.h"

namespace game {

void A27_Open();
void A27_Input();
void A27_Update();
// Draws nothing: hero mode draws the shadow and the scroll.
void A27_Render();
void A27_CloseAnimation();
void A27_Close();
void A27_OnOk(tern_engine::Gui::Button*);
void A27_OnSelect1(tern_engine::Gui::Button*);
void A27_OnSelect2(tern_engine::Gui::Button*);

// What hero mode draws, and the state for tests.
const tern_engine::NodePtr& A27Shadow();
const tern_engine::NodePtr& A27Scroll();
int A27Selected();
const std::string& A27Offer(int index);
bool A27FrameVisible(int index);
bool A27Animating();

}  // namespace game
