// Screen::kOptions: the options window, opened from the main menu and from the
// in-game menu. Every control acts at once on the setting it shows (the
// volumes and the cursor go to options.lua, colour depth and full screen to
// the engine's config.lua, tips and relaxed play to the player's profile);
// the ok button and Escape close it and write one play-log line.
#pragma once

namespace tern_engine {
namespace Gui {
class Button;
class Slider;
class CheckBox;
}  // namespace Gui
}  // namespace tern_engine

namespace game {

// Set while a notice or the credits opened from the window are up.
extern bool OptionsDialogOpen;

void A5_Open();
void A5_Input();
void A5_Update();
void A5_Render();
void A5_CloseAnimation();
void A5_Close();

void A5_OnOk(tern_engine::Gui::Button*);
void A5_OnMusicVolume(tern_engine::Gui::Slider*, int value);
void A5_OnSoundVolume(tern_engine::Gui::Slider*, int value);
void A5_OnCustomCursor(tern_engine::Gui::CheckBox*, bool ticked);
void A5_OnFullscreen(tern_engine::Gui::CheckBox*, bool ticked);
void A5_OnQuality(tern_engine::Gui::CheckBox*, bool ticked);
void A5_OnTips(tern_engine::Gui::CheckBox*, bool ticked);
void A5_OnDifficulty(tern_engine::Gui::CheckBox*, bool ticked);
void A5_OnCredits(tern_engine::Gui::Button*);

// The menu built at the last opening ("a5_options" or
// "a5_options_no_windowed_mode").
const char* A5MenuName();
bool A5Appearing();
bool A5Closing();

}  // namespace game
