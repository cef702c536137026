/*
 * Asks whether to begin a new player and, on yes, fills a free slot of the profile list, writes
 * the profile and sets the city to its start. One DialogFrame holds the window from A48_Open on.
 * No, the dialog's own close input and a yes that fails all end in the closing animation, after
 * which A48_Update turns the screen off; a yes that succeeds starts the transition and leaves the
 * window up for A48_Close.
 */
#include "game/screens/a48_new_player_prompt.h"

#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/city/save_points.h"
#include "game/profiles/game_options.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_files.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a9_players.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

const int kSoundGroup = 0;
const int kMusicGroup = 1;

DialogFrame g_dialog;

int FirstFreeIndex() {
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (!ProfileList.is_live[i]) return i;
    }
    return -1;
}

}  // namespace

void A48_Open() {
    g_dialog.Begin(Screen::kNewPlayerPrompt, "", "win_light_small_2", "a48_win", "windows_shadow");
    g_dialog.MakeMenu("a48_player_new");
    BindClick(GetMenuButton(g_dialog.menu, "a48_yes"), A48_OnYes);
    BindClick(GetMenuButton(g_dialog.menu, "a48_no"), A48_OnNo);
    g_dialog.blocking = {&PlayersDialogOpen};
    g_dialog.Show("win_modal_app_norm", "win_small_app");
}

bool A48_CreateProfile() {
    const int index = FirstFreeIndex();
    if (index < 0) return false;
    // Never a number whose file is on disk: it holds a player's progress.
    const int number = FreeFileNumber();
    if (number < 0) return false;
    // Both searches are done before the first write, so a failure leaves the list and the current
    // profile as they were.
    ProfileList.name[index] = kTemporaryPlayerName;
    ProfileList.is_live[index] = true;
    ProfileList.slot[index] = number;
    ProfileList.active_num = index;
    SetDefaultOptions();
    ResetProfile();
    SaveProfile();
    // Wraps at the limit: kUinLimit - 1 is followed by 0.
    ProfileList.next_uin = (ProfileList.next_uin + 1) % kUinLimit;
    // The options have just gone back to their defaults, so both sound groups must be given the
    // new volumes.
    SetGroupVolume(kSoundGroup, GameOptions.sound_volume);
    SetGroupVolume(kMusicGroup, GameOptions.music_volume);
    CityMap.Restart();
    // A copy, so the name stays intact even if applying the save point changes CurrentProfile.
    const std::string save_point = CurrentProfile.save_point;
    ApplySavePoint(save_point);
    return true;
}

void A48_OnYes(Gui::Button*) {
    if (A48_CreateProfile()) {
        StartTransition(Transition::kNewPlayerToIntroComic);
    } else {
        A48_CloseAnimation();
    }
}

void A48_OnNo(Gui::Button*) { A48_CloseAnimation(); }

void A48_Input() { g_dialog.Input(A48_CloseAnimation); }

void A48_CloseAnimation() {
    g_dialog.CloseAnimation("win_modal_dis_norm", "windows_shadow_disappear_normal", "win_small_dis");
}

void A48_Update() {
    if (g_dialog.Update()) ScreenOff(Screen::kNewPlayerPrompt);
}

void A48_Render() {
    if (g_dialog.shadow) UpdateAndRenderNode(g_dialog.shadow);
    if (g_dialog.frame) UpdateAndRenderNode(g_dialog.frame);
}

void A48_Close() {
    if (IsScreenActive(Screen::kNewPlayerPrompt)) g_dialog.CloseNow();
    ScreenOff(Screen::kNewPlayerPrompt);
}

const DialogFrame& A48Dialog() { return g_dialog; }

}  // namespace game
