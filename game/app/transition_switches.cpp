/*
 * Carries out the swap behind each transition: it closes or hides the screens being left, opens or
 * closes the city map, and starts the screen, level or comic that comes next.
 * PerformTransitionSwitch does the swap itself, while the three Groups functions and
 * BuildPartAhead answer, from the same codes, what can be readied for it. A code added or changed
 * in one switch therefore has to be checked against the others. Almost no state is kept here: the
 * code works on the screens, CityMap, CurrentProfile and the current level's globals.
 */
#include "game/app/transition_switches.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_cursor.h"
#include "engine/tern_sound.h"
#include "game/backgrounds/background_manager.h"
#include "game/city/city_map.h"
#include "game/city/save_points.h"
#include "game/interface/level_interface.h"
#include "game/level/a1_level.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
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
#include "game/screens/a35_level_start.h"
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

using T = Transition;
using S = Screen;

// Played at the tail of PerformTransitionSwitch, or by a case at its own point;
// EndSoundAfterSwitch must be false for such a case, or the sound would start twice.
void PlayEndSound() { PlaySound("trans_cloud_end", -1000); }

// The origin tells the trophy room where it was entered from, as the cases below pass it: 0 main
// menu, 1 map, 2 hero window, 3 finished level, 4 level in progress.
void OpenTrophyRoom(int origin) { A25_Open(origin); }

// The view screen may or may not be up over the menu or the map, so it is closed only when active.
void CloseScenery() {
    if (IsScreenActive(S::kView)) A31_Close();
}

// A level can end with the results or the failed window, so each is checked before it is closed;
// the level under them is closed last and without a check.
void CloseLevelEndWindows() {
    if (IsScreenActive(S::kLevelResults)) A7_Close();
    if (IsScreenActive(S::kLevelFailed)) A36_Close();
    A1_Close();
}

// Expects the new player's slot, options and profile to be in place already, as it only applies
// them: cursor, volumes and city. The city is restarted before the save point is applied, so the
// new state does not land on the previous player's city.
void ChangePlayer() {
    const int active = ActiveSlotIndex();
    // A negative slot means no active player; it must not index the list, and the log line then
    // carries an empty name.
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
bool EndSoundAfterSwitch(Transition t) {
    switch (t) {
        case T::kStartUpFadeIn:
        case T::kStartUpLoad:
        case T::kQuit:
        case T::kMainMenuToMap:
        case T::kMainMenuToNewGame:
        case T::kMapToMainMenu:
        // This code, kOliveToMainMenu and kHeroGalleryToMainMenu call PlayEndSound inside their
        // own case.
        case T::kOliveToMap:
        case T::kOliveToMainMenu:
        case T::kWinLevelAtOnce:
        case T::kFinishChapterAtOnce:
        case T::kHeroGalleryToMainMenu:
        case T::kChangePlayer:
            return false;
        default:
            return true;
    }
}

// A board level's own group, its interface's, the fonts' and its
// background's.
std::vector<std::string> BoardLevelGroups() {
    std::vector<std::string> groups = {"100", "interface", "text"};
    // levels_back maps a level name to a table whose name field picks the background. When the
    // table or the level's entry is missing, only the three fixed groups are returned.
    const Lua::StackValue backs = GameScript.GetGlobal("levels_back");
    if (!backs.IsTable()) return groups;
    const Lua::StackValue back = backs[CurrentLevelName];
    if (!back.IsTable()) return groups;
    for (std::string& group : BackgroundGroupsOf(back["name"].ToString())) groups.push_back(std::move(group));
    return groups;
}

}  // namespace

// Reads CurrentLevelMode and CurrentLevelName at the time of the call, so the level must be chosen
// before asking. A level that is not a board level gives an empty list.
std::vector<std::string> GroupsShownAfter(Transition t) {
    switch (t) {
        case T::kStartUpToLevel:
        case T::kMapToLevel:
        case T::kRestartLevel:
        case T::kExtraToLevel:
            if (IsBoardMode(CurrentLevelMode)) return BoardLevelGroups();
            return {};
        default:
            return {};
    }
}

// kTreasuresToLevel belongs here although it only turns a hidden level back on. kRestartLevel does
// not: it goes from level to level and never touches the city.
std::vector<std::string> GroupsCoveredBy(Transition t) {
    switch (t) {
        case T::kStartUpToLevel:
        case T::kMapToLevel:
        case T::kExtraToLevel:
        case T::kTreasuresToLevel:
            return {kCityGroup};
        default:
            return {};
    }
}

// These codes call CityMap.Open in their switch, except kMainMenuToMap, kMainMenuToNewGame and
// kMapToMainMenu, which keep the city open throughout and still name its group.
std::vector<std::string> GroupsShownAgainBy(Transition t) {
    switch (t) {
        case T::kStartUpToMainMenu:
        case T::kMainMenuToMap:
        case T::kMainMenuToNewGame:
        case T::kMapToMainMenu:
        case T::kLevelAbandonedToMainMenu:
        case T::kComicToMap:
        case T::kTreasuresToMainMenu:
        case T::kTreasuresToMap:
        case T::kTreasuresToMapAnew:
        case T::kCastleToMainMenu:
        case T::kLevelOverToMap:
        case T::kLevelFailedToMainMenu:
        case T::kHeroOpenToMap:
        case T::kExtraToMainMenu:
        case T::kPictureGameToMainMenu:
        case T::kPictureGameToMap:
        case T::kOliveToMap:
        case T::kOliveToMainMenu:
        case T::kComicToMainMenu:
        case T::kHeroGalleryToMainMenu:
            return {kCityGroup};
        default:
            return {};
    }
}

// True asks for another call, false means there is nothing more to build. If LoadLayoutPartAhead
// gives true twice and then false, the calls return true, true and false, and the third one also
// makes the start scroll.
bool BuildPartAhead(Transition t) {
    switch (t) {
        case T::kStartUpToLevel:
        case T::kMapToLevel:
        case T::kExtraToLevel:
            if (LevelInterface.LoadLayoutPartAhead()) return true;
            A35_MakeAhead();
            return false;
        default:
            return false;
    }
}

// Two ways of leaving a screen must stay paired. ScreenOff only hides a screen that a later code
// brings back with ScreenOn, as kMainMenuToTreasures and kTreasuresToMainMenu do; a screen ended
// with its Close function has to be started again with its Open function. Changing one side of a
// pair means changing the other.
void PerformTransitionSwitch(Transition t) {
    switch (t) {
        case T::kStartUpLoad:
            // Only the phase changes here; the start-up screen stays open until one of the
            // kStartUpTo codes calls A13_Close.
            A13LoadingPhase = true;
            break;
        case T::kLogosEnd:
            A13LogoPhase = false;
            A13LoadingPhase = true;
            break;
        case T::kStartUpToMainMenu:
            A13_Close();
            CityMap.Open();
            // True only when coming from start-up; the other ways into the main menu pass false.
            A2_Open(true);
            break;
        case T::kStartUpToIntroComic:
            A13_Close();
            A23_Open("intro");
            break;
        case T::kStartUpToLevel:
            A13_Close();
            A1_OpenWithMusic();
            break;
        case T::kQuit:
            RequestExit();
            break;
        case T::kMainMenuToTreasures:
            CloseScenery();
            ScreenOff(S::kMainMenu);
            CityMap.Close();
            OpenTrophyRoom(0);
            break;
        case T::kMainMenuToMap:
            A2_Close();
            A3_Open();
            if (CurrentProfile.is_play) ChooseLevel();
            break;
        case T::kMainMenuToNewGame:
            A2_Close();
            // The profile is reset before the starting save point is written into it, and the city
            // is restarted before that point is applied. is_play is read below from the reset
            // profile.
            InitProfile(false);
            CityMap.Restart();
            CurrentProfile.save_point = kNewGameSavePoint;
            ApplySavePoint(CurrentProfile.save_point);
            A3_Open();
            if (CurrentProfile.is_play) ChooseLevel();
            break;
        case T::kMainMenuToExtra:
            A2_Close();
            CityMap.Close();
            // The argument tells where the extra screen was reached from: 0 main menu, 1 level
            // end, 2 abandoned level, 3 trophy room.
            A18_Open(0);
            break;
        case T::kMainMenuToOlive:
            ScreenOff(S::kMainMenu);
            CityMap.Close();
            A49_Open(false);
            OliveSceneOrigin = 1;
            break;
        case T::kMainMenuToHeroGallery:
            ScreenOff(S::kMainMenu);
            CityMap.Close();
            A19_Open();
            break;
        case T::kMapToTreasures:
            CloseScenery();
            ScreenOff(S::kMap);
            CityMap.Close();
            OpenTrophyRoom(1);
            break;
        case T::kMapToMainMenu:
            A3_Close();
            A2_Open(false);
            break;
        case T::kMapToPictureGame:
            A3_Close();
            CityMap.Close();
            PictureGame.Open(CurrentProfile.run_minigame);
            break;
        case T::kMapToOlive:
        case T::kMapToOliveUpgrade:
            ScreenOff(S::kMap);
            CityMap.Close();
            // Both codes share this case; the flag is true only for the upgrade one.
            A49_Open(t == T::kMapToOliveUpgrade);
            break;
        case T::kMapToLevel:
            A3_Close();
            CityMap.Close();
            A1_Open();
            // The level is opened before its music and interface are started; start-up and restart
            // go through A1_OpenWithMusic instead.
            PlayLevelMusic();
            BeginLevelInterface();
            break;
        case T::kLevelAbandonedToMainMenu:
            A14_Close();
            A4_Close();
            A1_Close();
            CityMap.Open();
            A2_Open(false);
            break;
        case T::kLevelAbandonedToExtra:
            A14_Close();
            A4_Close();
            A1_Close();
            A18_Open(2);
            break;
        case T::kComicToMap:
            A23_Close();
            CityMap.Open();
            A3_Open();
            break;
        case T::kMainMenuToFinalComic:
            CityMap.Close();
            A2_Close();
            A23_Open("final");
            break;
        case T::kTreasuresToMainMenu:
            A25_Close();
            ScreenOn(S::kMainMenu);
            CityMap.Open();
            break;
        case T::kTreasuresToMap:
            A25_Close();
            ScreenOn(S::kMap);
            CityMap.Open();
            break;
        case T::kTreasuresToMapAnew:
            // Starts the map screen afresh, where kTreasuresToMap turns on the one hidden by
            // kMapToTreasures. It suits a trophy room entered from a finished level or a hero
            // window, when no hidden map is waiting.
            A25_Close();
            CityMap.Open();
            A3_Open();
            break;
        case T::kTreasuresToLevel:
            A25_Close();
            ScreenOn(S::kLevel);
            break;
        case T::kTreasuresToInGameMenu:
            A25_Close();
            // kLevelToTreasures turned off both the level and the in-game menu; this code brings
            // both back, while kTreasuresToLevel returns to the level without the menu.
            ScreenOn(S::kLevel);
            ScreenOn(S::kInGameMenu);
            break;
        case T::kTreasuresToExtra:
            A25_Close();
            A18_Open(3);
            break;
        case T::kCastleToMainMenu:
            A26_Close();
            ScreenOn(S::kMainMenu);
            CityMap.Open();
            break;
        case T::kLevelOverToMap:
            CloseLevelEndWindows();
            CityMap.Open();
            A3_Open();
            break;
        case T::kLevelOverToTreasures:
            CloseLevelEndWindows();
            OpenTrophyRoom(3);
            break;
        case T::kLevelFailedToMainMenu:
            if (IsScreenActive(S::kLevelFailed)) A36_Close();
            A1_Close();
            CityMap.Open();
            A2_Open(false);
            break;
        case T::kLevelEndToExtra:
            if (IsScreenActive(S::kLevelFailed)) A36_Close();
            A1_Close();
            A18_Open(1);
            break;
        case T::kRestartLevel:
            // A restart can come from the failed window or from the in-game menu, so each is
            // closed only if it is up. The level is then closed fully before it is opened again.
            if (IsScreenActive(S::kLevelFailed)) A36_Close();
            if (IsScreenActive(S::kInGameMenu)) A4_Close();
            A1_Close();
            A1_OpenWithMusic();
            break;
        case T::kLevelToTreasures:
            ScreenOff(S::kLevel);
            ScreenOff(S::kInGameMenu);
            OpenTrophyRoom(4);
            break;
        case T::kNewPlayerToIntroComic:
            CityMap.Close();
            A2_Close();
            // The prompt first: it gives back the modal state it found over
            // the players window, which then gives back the one from before.
            A48_Close();
            A9_Close();
            A23_Open("intro");
            break;
        case T::kHiddenObjectToHeroOpen:
            A1_Close();
            // The name is read after the level has been closed, so A1_Close must leave
            // HiddenObjectGame.hero_name intact.
            A6_Open(HiddenObjectGame.hero_name);
            break;
        case T::kHeroOpenToMap:
            A6_Close();
            CityMap.Open();
            A3_Open();
            break;
        case T::kHeroOpenToTreasures:
            A6_Close();
            OpenTrophyRoom(2);
            break;
        case T::kExtraToMainMenu:
            A18_Close();
            A2_Open(false);
            CityMap.Open();
            break;
        case T::kExtraToLevel:
            A18_Close();
            A1_Open();
            break;
        case T::kPictureGameToMainMenu:
            PictureGame.Close();
            CityMap.Open();
            A2_Open(false);
            break;
        case T::kPictureGameToMap:
            PictureGame.Close();
            A3_Open();
            CityMap.Open();
            break;
        case T::kOliveToMap:
            A49_Close();
            ScreenOn(S::kMap);
            CityMap.Open();
            // kMapToOlive hides the map without closing the view screen, so the view may still be
            // up here; the map's buttons are then left alone.
            if (!IsScreenActive(S::kView)) A3_ShowButtons();
            A3_StartMiniGameCountdown(false);
            PlayEndSound();
            PlayMusic("music_map", -1000, -1000);
            break;
        case T::kOliveToMainMenu:
            A49_Close();
            ScreenOn(S::kMainMenu);
            CityMap.Open();
            PlayEndSound();
            PlayMusic("music_menu", -1000, -1000);
            break;
        case T::kComicToMainMenu:
            A23_Close();
            CityMap.Open();
            A2_Open(false);
            break;
        case T::kHiddenObjectToFinalComic:
            A1_Close();
            A23_Open("final");
            break;
        case T::kWinLevelAtOnce:
            A3_Close();
            CityMap.Close();
            // Runs with the map screen and the city closed, so both open afterwards on the
            // progress it has made.
            ChooseAndWinLevel();
            A3_Open();
            CityMap.Open();
            break;
        case T::kFinishChapterAtOnce:
            A3_Close();
            CityMap.Close();
            // The chapter is tested before either branch finishes it. The last chapter leads to
            // the final comic with the city left closed; an earlier one returns to the map.
            if (CurrentProfile.chapter == kLastChapter) {
                WinChapterFinal();
                A23_Open("final");
            } else {
                CompleteChapter();
                A3_Open();
                CityMap.Open();
            }
            break;
        case T::kHeroGalleryToMainMenu:
            A19_Close();
            ScreenOn(S::kMainMenu);
            CityMap.Open();
            PlayMusic("music_menu", -1000, -1000);
            PlayEndSound();
            break;
        case T::kChangePlayer:
            ChangePlayer();
            break;
        // A code without a case changes no screen but still reaches the two calls below.
        default:
            break;
    }
    if (EndSoundAfterSwitch(t)) PlayEndSound();
    // Drops the start scroll BuildPartAhead may have made. It has to follow the switch, so that a
    // level opened there can still use the scroll, and it runs for every code so that none is left
    // over.
    A35_ForgetAhead();
}

}  // namespace game
