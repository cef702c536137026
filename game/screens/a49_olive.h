// Screen::kOlive: the olive-tree scene. A full-screen view of the olive over
// the sea, with drifting clouds, light rays, dust gusts, ambient sounds and a
// back button. Opened with the upgrade, it first grows the tree a level (the
// city's save point for that level is applied at once, so leaving later keeps
// it), then a hero comes out between clouds with a text window the player
// clicks through page by page. Leaving returns to the map or, when the scene
// was opened from the main menu, to the main menu.
#pragma once

#include <string>

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

// The leave mode: 0 back to the map, 1 back to the main menu.
extern int OliveSceneOrigin;

// `upgrade`: the tree grows a level while the scene is shown.
void A49_Open(bool upgrade);
// Clears the effects and unloads the scene's groups; the transitions back
// call it.
void A49_Close();
void A49_Input();
void A49_Update();
void A49_Render();
// The back button's handler, also run by Escape.
void A49_Leave(tern_engine::Gui::Button* = nullptr);
// Slides the back-button panel in.
void A49_ShowPanel();

// The percent the hero music is lowered to while the tree grows, or -1
// when it is not lowered (either volume at 0).
int A49DuckPercent(int music_volume, int sound_volume);

// For tests.
bool A49Upgrading();
bool A49HeroRunning();
int A49UpgradeStep();
int A49HeroStep();
int A49PageCount();
int A49CurrentPage();
std::string A49OliveNodeName();
int A49AmbientCount();

}  // namespace game
