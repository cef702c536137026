// Screen::kHeroOpen: the new-hero window, the scene a won hidden-object level
// ends in. It records the won level, marks the hero as opened, and stages the
// hero's medallion, figure and story over a sky for about ten seconds, in
// which it takes no input. Then a back button slides in; back (or Escape) goes
// to the trophy room when a trophy waits, else to the city map.
#pragma once

#include <string>

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

// `hero`: the name of the hero just opened ("zeus" ... "athena").
void A6_Open(const std::string& hero);
// Clears the effects and unloads the window's resource groups.
void A6_Close();
void A6_Input();
void A6_Update();
void A6_Render();
void A6_OnBack(tern_engine::Gui::Button* = nullptr);

// For tests: the appear sequence's step (0, 1, 2, 3, 7) and whether it runs.
int A6Step();
bool A6Appearing();
std::string A6PanelText();

}  // namespace game
