// Screen::kGameHelp: the game help, a scroll of illustrated pages over a
// running level, opened from the level's help button or the in-game menu.
// Pages sit in three tabs and a tab lists only the pages the player has met
// (the profile's flags, set at level starts). While it is up the level stands
// still; over the in-game menu it holds the menu instead, which already holds
// the level. Escape or its ok button rolls it up.
#pragma once

#include <string>

#include "engine/tern_node.h"

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

const int kHelpTabs = 3;
const int kHelpPagesPerTab = 20;
const int kHelpNodesPerPage = 10;

void A44_Open();
void A44_Input();
void A44_Update();
void A44_Render();
void A44_CloseAnimation();

// Tab 1 to 3.
void A44_OnMode(int tab);
void A44_OnNext(tern_engine::Gui::Button* = nullptr);
void A44_OnPrev(tern_engine::Gui::Button* = nullptr);
void A44_OnOk(tern_engine::Gui::Button* = nullptr);

// For tests.
int A44Tab();
int A44Position();
int A44PageCount();
// The names of the met pages listed in the current tab.
std::string A44PageName(int i);
std::string A44CounterText();
bool A44Appearing();
tern_engine::NodePtr A44PageHolder();
tern_engine::NodePtr A44Button(const char* name);

}  // namespace game
