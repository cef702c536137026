/*
 * Shows the options window and applies each change as soon as it is made, so there is no way to
 * cancel. A5_Open builds the menu, ties the handlers and then loads the current settings into the
 * controls, which runs those handlers; the two muted flags keep that first run from acting like a
 * player's click. A5_Update keeps the full-screen box in step with the real window and calls
 * A5_Close once the closing animation has ended. Over the main menu, the city map takes no input
 * until then.
 */
#include "game/screens/a5_options.h"

#include <boost/format.hpp>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_cursor.h"
#include "engine/tern_gui_checkbox.h"
#include "engine/tern_gui_slider.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/screen_table.h"
#include "game/shell/window_state.h"

namespace game {

using namespace tern_engine;

// While this is set, A5_Input ignores all input.
bool OptionsDialogOpen = false;

namespace {

DialogFrame g_dialog;
const char* g_menu_name = "a5_options";
// While set, a change of the difficulty box still stores the setting but opens no confirm window.
bool g_difficulty_muted = false;
// The full-screen box shows whether the window covers its display. A tick
// asks for the change; the box waits this long for the window to follow
// before it shows the state again, which may be the old one (a desktop
// without a window manager keeps a window).
const int kFullscreenSettleMs = 2000;
// Set while the code itself changes the full-screen box, so that A5_OnFullscreen doesn't take it
// for the player's wish.
bool g_fullscreen_muted = false;
int g_fullscreen_wait_ms = 0;

// Null when there is no menu or the element is missing or of another kind; callers test for it
// before use.
std::shared_ptr<Gui::Slider> Slider(const char* name) {
    return g_dialog.menu ? std::dynamic_pointer_cast<Gui::Slider>(g_dialog.menu->GetElement(name)) : nullptr;
}

std::shared_ptr<Gui::CheckBox> Box(const char* name) {
    return g_dialog.menu ? std::dynamic_pointer_cast<Gui::CheckBox>(g_dialog.menu->GetElement(name)) : nullptr;
}

int Bit(bool b) { return b ? 1 : 0; }

}  // namespace

const char* A5MenuName() { return g_menu_name; }
bool A5Appearing() { return g_dialog.opening; }
bool A5Closing() { return g_dialog.closing; }

void A5_Open() {
    // Both flags must be up before the boxes are filled below, since filling them calls the
    // handlers.
    g_difficulty_muted = true;
    g_fullscreen_muted = true;
    g_fullscreen_wait_ms = 0;
    g_dialog.blocking.clear();
    g_dialog.Begin(Screen::kOptions, "", "win_options", "a5_win", "windows_shadow");
    const bool windowed = WindowedModePossible;
    g_menu_name = windowed ? "a5_options" : "a5_options_no_windowed_mode";
    g_dialog.MakeMenu(g_menu_name);
    // The two menus use different names for the difficulty box. The one without windowed mode also
    // has no full-screen box to bind.
    const char* difficulty = windowed ? "a5_dif" : "a5_dif2";
    BindClick(GetMenuButton(g_dialog.menu, "a5_ok"), A5_OnOk);
    auto music = Slider("a5_music");
    auto sound = Slider("a5_sound");
    auto custom = Box("a5_custom");
    auto full = windowed ? Box("a5_fullscreen") : nullptr;
    auto quality = Box("a5_quality");
    auto tips = Box("a5_tips");
    auto relaxed = Box(difficulty);
    if (music) music->SetOnChange(A5_OnMusicVolume);
    if (sound) sound->SetOnChange(A5_OnSoundVolume);
    if (custom) custom->SetOnChange(A5_OnCustomCursor);
    if (full) full->SetOnChange(A5_OnFullscreen);
    if (quality) quality->SetOnChange(A5_OnQuality);
    if (tips) tips->SetOnChange(A5_OnTips);
    if (relaxed) relaxed->SetOnChange(A5_OnDifficulty);
    // Each handler runs once here with the value its setting already has.
    if (music) music->SetValue(GameOptions.music_volume);
    if (sound) sound->SetValue(GameOptions.sound_volume);
    // The box and the setting are opposites: ticked means the game's own cursor. The difficulty
    // box is turned round in the same way, ticked meaning no timer.
    if (custom) custom->SetChecked(!GameOptions.is_cursor_system);
    if (full) full->SetChecked(IsFullscreenShown());
    // Any depth other than 16 counts as high quality.
    if (quality) quality->SetChecked(EngineConfig.screen_bpp != 16);
    if (tips) tips->SetChecked(CurrentProfile.is_show_tips);
    if (relaxed) relaxed->SetChecked(!CurrentProfile.is_time);
    g_difficulty_muted = false;  // also when the box is missing
    g_fullscreen_muted = false;
    BindClick(GetMenuButton(g_dialog.menu, "a5_credits"), A5_OnCredits);
    OptionsDialogOpen = false;
    g_dialog.blocking = {&MainMenuCovered, &InGameMenuDialogOpen};
    g_dialog.Show("win_cloud_app_norm", "win_normal_app");
    // The map lies behind the main menu; A5_Close makes it respond again.
    if (IsScreenActive(Screen::kMainMenu)) CityMap.DisableInteraction();
}

void A5_OnMusicVolume(Gui::Slider*, int value) {
    // Returns when nothing has changed, so filling the slider on opening doesn't set the group's
    // volume again.
    if (value == GameOptions.music_volume) return;
    GameOptions.music_volume = value;
    SetGroupVolume(1, value);
}

void A5_OnSoundVolume(Gui::Slider*, int value) {
    if (value == GameOptions.sound_volume) return;
    GameOptions.sound_volume = value;
    SetGroupVolume(0, value);
}

void A5_OnCustomCursor(Gui::CheckBox*, bool ticked) {
    GameOptions.is_cursor_system = !ticked;
    // Has no test for an unchanged value, so the cursor is also set once each time the window
    // opens.
    SetSystemCursor(!ticked, true, kArrowCursorId);
}

void A5_OnFullscreen(Gui::CheckBox*, bool ticked) {
    if (g_fullscreen_muted) return;
    // The window stays open: the box follows what the window then does.
    g_fullscreen_wait_ms = kFullscreenSettleMs;
    if (ticked != EngineConfig.fullscreen) SetFullscreen(ticked);
}

namespace {

// The box shows the window as it is: after a change made elsewhere (Alt and
// Enter) at once, after its own tick once the window has had time to follow.
void RefreshFullscreenBox() {
    auto full = Box("a5_fullscreen");
    // Leaves the box alone during the opening and closing animations.
    if (!full || g_dialog.opening || g_dialog.closing) return;
    const bool shown = IsFullscreenShown();
    if (shown == full->IsChecked()) {
        // The window has followed, so the rest of the wait is dropped; a later change made
        // elsewhere then shows at once.
        g_fullscreen_wait_ms = 0;
        return;
    }
    if (g_fullscreen_wait_ms > 0) {
        // Box and window still differ after a tick. At 16 ms a frame the 2000 ms last 125 frames,
        // and only then is the box turned back.
        g_fullscreen_wait_ms -= GetFrameDeltaMs();
        return;
    }
    // Without the mute, correcting the box would call A5_OnFullscreen, which would ask for a
    // window change and start the wait again.
    g_fullscreen_muted = true;
    full->SetChecked(shown);
    g_fullscreen_muted = false;
}

}  // namespace

void A5_OnQuality(Gui::CheckBox*, bool ticked) {
    const bool deep = EngineConfig.screen_bpp != 16;
    // True on opening, so no confirm window appears then. It also keeps a depth such as 24 as it
    // is until the box is unticked; ticking it again gives 32.
    if (ticked == deep) return;
    EngineConfig.screen_bpp = ticked ? 32 : 16;
    A11_Open(0, 0);
}

void A5_OnTips(Gui::CheckBox*, bool ticked) { CurrentProfile.is_show_tips = ticked; }

void A5_OnDifficulty(Gui::CheckBox*, bool ticked) {
    CurrentProfile.is_time = !ticked;
    const std::string& mode = CurrentLevelMode;
    // The setting is already stored at this point; the confirm window comes only when a board
    // level is running, not for other modes such as med.
    if (!g_difficulty_muted && IsScreenActive(Screen::kLevel) &&
        (mode == "normal" || mode == "crash" || mode == "bonus" || mode == "puzzle"))
        A11_Open(8, 0);
    // The first call made by A5_Open ends the mute by itself.
    g_difficulty_muted = false;
}

void A5_OnCredits(Gui::Button*) { A12_Open(); }

void A5_OnOk(Gui::Button*) {
    A5_CloseAnimation();
    WriteGameplayLog((boost::format("++++++++++ OPTIONS: sound vol = %1%, music vol = %2%, fullscreen = %3%, "
                                    "quality = %4%, cursor sys = %5%, tips = %6%, is_timer = %7% ++++++++++") %
                      GameOptions.sound_volume % GameOptions.music_volume % Bit(EngineConfig.fullscreen) %
                      EngineConfig.screen_bpp % Bit(GameOptions.is_cursor_system) %
                      Bit(CurrentProfile.is_show_tips) % Bit(CurrentProfile.is_time))
                         .str());
}

void A5_Input() {
    if (OptionsDialogOpen) return;
    // Closing by key goes through the OK handler, so it also writes the log entry.
    g_dialog.Input([] { A5_OnOk(nullptr); });
}

void A5_Update() {
    if (g_dialog.Update()) {
        A5_Close();
        return;
    }
    RefreshFullscreenBox();
}

void A5_Render() { g_dialog.Render(); }

void A5_CloseAnimation() {
    // A second call must not start the closing animation again.
    if (g_dialog.closing) return;
    g_dialog.CloseAnimation("win_cloud_dis_norm", "windows_shadow_disappear_normal", "win_normal_dis");
}

void A5_Close() {
    g_dialog.CloseNow();
    // Undoes what opening over the main menu did: the menu is shown again and the map responds.
    // Over a level neither is touched.
    if (IsScreenActive(Screen::kMainMenu)) {
        A2_Show();
        CityMap.EnableInteraction();
    }
    ScreenOff(Screen::kOptions);
}

}  // namespace game
