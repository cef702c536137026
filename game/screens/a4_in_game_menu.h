// Screen::kInGameMenu: the pause menu of a running level (a match-three level
// or a hidden-object scene). It pauses the level and offers, by the level's
// mode and timing, resume, abort, options, game help and restart.
#pragma once

#include <string>

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

// Set while a window opened from the menu is up; the menu then takes no input.
extern bool InGameMenuDialogOpen;

// The layout of one mode: the menu and its buttons' names (empty: none).
struct InGameMenuLayout {
    const char* menu;
    const char* resume;
    const char* abort;
    const char* options;
    const char* help;
    const char* restart;
    // The panel and its title: the shorter panel for a column of three.
    const char* frame = "win_pause";
    const char* content = "a4_win";
};
const InGameMenuLayout& A4_LayoutFor(const std::string& mode, bool timed);

void A4_Open();
void A4_Build();
void A4_BindButtons();
void A4_Input();
void A4_Update();
void A4_Render();
void A4_CloseAnimation();
// At once, for Transition::kLevelAbandonedToMainMenu,
// Transition::kLevelAbandonedToExtra and Transition::kRestartLevel.
void A4_Close();

void A4_OnResume(tern_engine::Gui::Button*);
void A4_OnAbort(tern_engine::Gui::Button*);
void A4_OnOptions(tern_engine::Gui::Button*);
void A4_OnHelp(tern_engine::Gui::Button*);
void A4_OnRestart(tern_engine::Gui::Button*);

bool A4Appearing();
bool A4Closing();
// The menu's shadow is drawn (no other window was up when it opened).
bool A4DrawsShadow();

}  // namespace game
