#include "game/app/transition_switches.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_cursor.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/city/save_points.h"
#include "game/level/a1_level.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/game_options.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a14_abort_game.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a19_hero_gallery.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a31_view.h"
#include "game/screens/a36_level_failed.h"
#include "game/screens/a3_map.h"
#include "game/screens/a48_new_player_prompt.h"
#include "game/screens/a49_olive.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a6_hero_open.h"
#include "game/screens/a7_level_results.h"
#include "game/screens/a9_players.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

void PlayEndSound() { PlaySound("trans_cloud_end", -1000); }

void OpenTrophyRoom(int origin) { A25_Open(origin); }

void CloseScenery() {
    if (IsScreenActive(31)) A31_Close();
}

void CloseLevelEndWindows() {
    if (IsScreenActive(7)) A7_Close();
    if (IsScreenActive(36)) A36_Close();
    A1_Close();
}

void ChangePlayer() {
    const int active = ActiveSlotIndex();
    const std::string name = active >= 0 ? ProfileList.name[active] : std::string();
    WriteGameplayLog((boost::format("\n\n********** CHANGE PLAYER - %1% **********\n\n") % name).str());
    SetSystemCursor(GameOptions.is_cursor_system, true, kArrowCursorId);
    SetGroupVolume(0, GameOptions.sound_volume);
    SetGroupVolume(1, GameOptions.music_volume);
    CityMap.Restart();
    ApplySavePoint(CurrentProfile.save_point);
}

// Codes whose switch ends without the cloud's end sound, or plays it
// itself at a set point.
bool EndSoundAfterSwitch(int code) {
    switch (code) {
        case 0: case 1: case 6: case 8: case 9: case 14: case 44: case 45: case 48: case 49: case 50: case 51:
            return false;
        default:
            return true;
    }
}

}  // namespace

void PerformTransitionSwitch(int code) {
    switch (code) {
        case 1:
            A13LoadingPhase = true;
            break;
        case 2:
            A13LogoPhase = false;
            A13LoadingPhase = true;
            break;
        case 3:
            A13_Close();
            CityMap.Open();
            A2_Open(13);
            break;
        case 4:
            A13_Close();
            A23_Open("intro");
            break;
        case 5:
            A13_Close();
            A1_OpenWithMusic();
            break;
        case 6:
            RequestExit();
            break;
        case 7:
            CloseScenery();
            ScreenOff(2);
            CityMap.Close();
            OpenTrophyRoom(0);
            break;
        case 8:
            A2_Close();
            A3_Open();
            if (CurrentProfile.is_play) ChooseLevel();
            break;
        case 9:
            A2_Close();
            InitProfile(false);
            CityMap.Restart();
            CurrentProfile.save_point = kNewGameSavePoint;
            ApplySavePoint(CurrentProfile.save_point);
            A3_Open();
            if (CurrentProfile.is_play) ChooseLevel();
            break;
        case 10:
            A2_Close();
            CityMap.Close();
            A18_Open(0);
            break;
        case 11:
            ScreenOff(2);
            CityMap.Close();
            A49_Open(false);
            OliveSceneOrigin = 1;
            break;
        case 12:
            ScreenOff(2);
            CityMap.Close();
            A19_Open();
            break;
        case 13:
            CloseScenery();
            ScreenOff(3);
            CityMap.Close();
            OpenTrophyRoom(1);
            break;
        case 14:
            A3_Close();
            A2_Open(-1);
            break;
        case 15:
            A3_Close();
            CityMap.Close();
            PictureGame.Open(CurrentProfile.run_minigame);
            break;
        case 16:
        case 17:
            ScreenOff(3);
            CityMap.Close();
            A49_Open(code == 17);
            break;
        case 18:
            A3_Close();
            CityMap.Close();
            A1_Open();
            PlayLevelMusic();
            BeginLevelInterface();
            break;
        case 19:
            A14_Close();
            A4_Close();
            A1_Close();
            CityMap.Open();
            A2_Open(-1);
            break;
        case 20:
            A14_Close();
            A4_Close();
            A1_Close();
            A18_Open(2);
            break;
        case 21:
            A23_Close();
            CityMap.Open();
            A3_Open();
            break;
        case 22:
            CityMap.Close();
            A2_Close();
            A23_Open("final");
            break;
        case 23:
            A25_Close();
            ScreenOn(2);
            CityMap.Open();
            break;
        case 24:
            A25_Close();
            ScreenOn(3);
            CityMap.Open();
            break;
        case 25:
            A25_Close();
            CityMap.Open();
            A3_Open();
            break;
        case 26:
            A25_Close();
            ScreenOn(1);
            break;
        case 27:
            A25_Close();
            ScreenOn(1);
            ScreenOn(4);
            break;
        case 28:
            A25_Close();
            A18_Open(3);
            break;
        case 29:
            A26_Close();
            ScreenOn(2);
            CityMap.Open();
            break;
        case 30:
            CloseLevelEndWindows();
            CityMap.Open();
            A3_Open();
            break;
        case 31:
            CloseLevelEndWindows();
            OpenTrophyRoom(3);
            break;
        case 32:
            if (IsScreenActive(36)) A36_Close();
            A1_Close();
            CityMap.Open();
            A2_Open(-1);
            break;
        case 33:
            if (IsScreenActive(36)) A36_Close();
            A1_Close();
            A18_Open(1);
            break;
        case 34:
            if (IsScreenActive(36)) A36_Close();
            if (IsScreenActive(4)) A4_Close();
            A1_Close();
            A1_OpenWithMusic();
            break;
        case 35:
            ScreenOff(1);
            ScreenOff(4);
            OpenTrophyRoom(4);
            break;
        case 36:
            CityMap.Close();
            A2_Close();
            // The prompt first: it gives back the modal state it found over
            // the players window, which then gives back the one from before.
            A48_Close();
            A9_Close();
            A23_Open("intro");
            break;
        case 37:
            A1_Close();
            A6_Open(HiddenObjectGame.hero_name);
            break;
        case 38:
            A6_Close();
            CityMap.Open();
            A3_Open();
            break;
        case 39:
            A6_Close();
            OpenTrophyRoom(2);
            break;
        case 40:
            A18_Close();
            A2_Open(-1);
            CityMap.Open();
            break;
        case 41:
            A18_Close();
            A1_Open();
            break;
        case 42:
            PictureGame.Close();
            CityMap.Open();
            A2_Open(-1);
            break;
        case 43:
            PictureGame.Close();
            A3_Open();
            CityMap.Open();
            break;
        case 44:
            A49_Close();
            ScreenOn(3);
            CityMap.Open();
            if (!IsScreenActive(31)) A3_ShowButtons();
            A3_StartMiniGameCountdown(false);
            PlayEndSound();
            PlayMusic("music_map", -1000, -1000);
            break;
        case 45:
            A49_Close();
            ScreenOn(2);
            CityMap.Open();
            PlayEndSound();
            PlayMusic("music_menu", -1000, -1000);
            break;
        case 46:
            A23_Close();
            CityMap.Open();
            A2_Open(-1);
            break;
        case 47:
            A1_Close();
            A23_Open("final");
            break;
        case 48:
            A3_Close();
            CityMap.Close();
            ChooseAndWinLevel();
            A3_Open();
            CityMap.Open();
            break;
        case 49:
            A3_Close();
            CityMap.Close();
            if (CurrentProfile.chapter == kLastChapter) {
                WinChapterFinal();
                A23_Open("final");
            } else {
                CompleteChapter();
                A3_Open();
                CityMap.Open();
            }
            break;
        case 50:
            A19_Close();
            ScreenOn(2);
            CityMap.Open();
            PlayMusic("music_menu", -1000, -1000);
            PlayEndSound();
            break;
        case 51:
            ChangePlayer();
            break;
        default:
            break;
    }
    if (EndSoundAfterSwitch(code)) PlayEndSound();
}

}  // namespace game
