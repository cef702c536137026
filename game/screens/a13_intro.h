// Screen::kIntro: the first screen of every run. Up to five logos, each
// brought up by the module's own "a13_logo" effect; then a loading screen
// whose bar fills while the city map loads one step per frame; then a prompt,
// after which the screen leaves for the intro comic (a new, temporary player)
// or for the main menu over the city.
#pragma once

#include <string>

namespace game {

// The logos are shown. Transition::kLogosEnd ends the phase at its switch.
extern bool A13LogoPhase;
// The map loads. Transition::kStartUpLoad sets it when it starts,
// Transition::kLogosEnd at its switch.
extern bool A13LoadingPhase;

// The texture of the first logo, the first picture of every run: the
// engine has it decoded while the window opens.
std::string A13FirstLogoTexture();

void A13_Open();
void A13_Build();
void A13_Input();
void A13_Update();
void A13_Render();
// Leaves by Transition::kStartUpToIntroComic (temporary player) or
// Transition::kStartUpToMainMenu.
void A13_Finish();
void A13_Close();
void A13_ReleaseResources();

// For tests.
int A13LogoCount();
int A13LogoIndex();
bool A13LogosFinished();
bool A13PressPhase();
// The filling's drawn width in texels and the end cap's x, as last drawn.
int A13BarFill();
float A13CapX();

}  // namespace game
