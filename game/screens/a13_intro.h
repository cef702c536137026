// Screen 13: the start-up logos and loading screen. For now it opens with
// its first transition and answers a load request by clearing it.
#pragma once

namespace game {

// The logos are still to be shown; a transition ends the phase.
extern bool A13LogoPhase;
// The next update starts loading the game's resources.
extern bool A13LoadRequested;

// Switches the screen on and starts transition 0 during the logo phase,
// else transition 1.
void A13_Open();
void A13_Close();
void A13_Input();
void A13_Update();
void A13_Render();
// Starts the transition into the player's level once none runs (a13_to_level.cpp).
void A13_GoToLevelOnceShown();

}  // namespace game
