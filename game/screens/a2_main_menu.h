// Screen::kMainMenu: the main menu over the city. Five groups slide in and out
// (the main buttons, the player panel, the exit button, the view button and
// the logo); cascade sparks, a blinking play button and a one-time castle tip
// animate it. A hidden click pattern opens the hidden credits, and idle time
// opens the view panel.
#pragma once

namespace game {

// A window covers the menu, which then takes no input.
extern bool MainMenuCovered;

// The start-up screen opens the menu with its welcome; every other way
// plays the menu music.
void A2_Open(bool from_start_up);
void A2_Close();
void A2_Build();
void A2_Input();
void A2_Update();
void A2_Render();
void A2_ReleaseResources();
void A2_Show();
void A2_Hide();
// 0 slides the menu out and starts Transition::kMainMenuToMap (to the map); 1
// starts Transition::kMainMenuToNewGame (a new lap); other values do nothing.
void A2_StartPlay(int mode);
void A2_UpdatePlayerText();
// The play highlight shown (a player who has not played yet) or hidden.
void A2_ShowPlayHighlight(bool show);

// For tests.
int A2HiddenPatternCount();
bool A2CastleTipShown();
int A2CastleTipState();
int A2IdleMs();
// The number of fresh play highlights the blink has made.
int A2BlinkCount();

}  // namespace game
