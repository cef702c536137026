// Screen::kNewTrophy: the new-trophy window the trophy room shows during an
// award. A small modal window on the dialog frame with a title, the trophy's
// description and three stars (as many filled as the level says); the newly
// filled star gets a star effect once the window has grown. Its own ok button
// or Escape closes it without a sound; the close lets the room's award show go
// on.
#pragma once

#include "engine/tern_gui_button.h"
#include "engine/tern_node.h"

namespace game {

void A37_Open(int kind, bool is_new);
void A37_Input();
void A37_Update();
void A37_Render();
void A37_CloseAnimation();
void A37_Close();
void A37_OnOk(tern_engine::Gui::Button*);

// For tests: the frame, the description node in use, and the star effect
// (empty until the appear animation has ended).
tern_engine::NodePtr A37Frame();
tern_engine::NodePtr A37Description();
bool A37DescriptionIsLong();
tern_engine::NodePtr A37StarEffect();

}  // namespace game
