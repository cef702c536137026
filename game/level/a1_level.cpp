#include "game/level/a1_level.h"

#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "game/backgrounds/background_manager.h"
#include "game/interface/level_interface.h"
#include "game/interface/tip_queue.h"
#include "game/level/board.h"
#include "game/level/hidden_object_link.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/trophy_book.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

// TIP_G_CHAIN, TIP_G_GOLD_TILES, TIP_G_ZEUS_INFO, ... TIP_G_MEGABOMB.
const int kLevelTips[kLevelTipCount] = {
    0,  1,  13, 14, 2,  3,  10, 6,  9,  15, 11, 12, 17, 19, 20, 4,  5,  8,  24, 21,
    45, 47, 22, 34, 31, 40, 41, 7,  35, 23, 32, 33, 25, 16, 49, 37, 48, 28, 29, 30,
    26, 27, 38, 39, 44, 46, 50, 51, 52, 53, 54, 55, 56, 57, 58, 42, 18, 43, 36,
};

namespace {

const int kLevelScreen = 1;
const int kLevelContext = 0;
const int kRestartLevelTransition = 34;

void OpenScreen() {
    ScreenOn(kLevelScreen);
    LevelInputBlocked = false;
    LevelScreenLive = false;
    SceneRegistry::Instance().Clear();
}

}  // namespace

void A1_Open() {
    OpenScreen();
    StartLevel();
}

void A1_OpenWithMusic() {
    OpenScreen();
    StartLevel();
    PlayLevelMusic();
    BeginLevelInterface();
}

void A1_Input() {
    if (!LevelScreenLive || IsTransitionRunning() || LevelInputBlocked) return;
    if (IsBoardMode(CurrentLevelMode)) {
        if (TipQueue.HasPendingFor(kLevelContext) || TipWindow.is_open()) return;
        if (DebugSwitches.is_cheats && KeyShift.IsDown() && KeyR.IsDown() && KeyRight.WasReleased()) {
            StartTransition(kRestartLevelTransition);
            return;
        }
        if (!LevelInPlay) return;
        LevelBackground.Input();
        LevelInterface.Input();
        Board.Input();
    } else if (CurrentLevelMode == "med") {
        if (LevelInPlay) HiddenObjectLevel.input();
    }
}

void A1_Update() {
    if (!LevelScreenLive || IsTransitionRunning() || LevelInputBlocked) return;
    LevelCalls.Update(-1.0f);
    if (IsBoardMode(CurrentLevelMode)) {
        TipQueue.Update(kLevelContext);
        LevelBackground.Update();
        LevelInterface.Update();
        for (int tip : kLevelTips) TipQueue.Add(tip, kLevelContext, -1000, -1000);
        Board.Update();
        LevelInterface.UpdateLevelEnd();
    } else if (CurrentLevelMode == "med") {
        HiddenObjectLevel.update();
    }
}

void A1_Render() {
    if (!LevelScreenLive) return;
    if (IsBoardMode(CurrentLevelMode)) {
        LevelBackground.Render();
        if (BoardVisible) Board.Render();
        LevelInterface.Render();
        TrophyBook.RenderPopup();
    } else if (CurrentLevelMode == "med") {
        HiddenObjectLevel.render();
    }
}

void A1_Close() {
    LogLevelEnded("left");
    ScreenOff(kLevelScreen);
    if (IsBoardMode(CurrentLevelMode)) {
        LevelBackground.Unload();
        LevelInterface.Clear();
        Board.ClearPools();
        UnloadResourceGroup("100");
        UnloadResourceGroup("102");
    } else if (CurrentLevelMode == "med") {
        HiddenObjectLevel.leave();
    }
    SceneRegistry::Instance().Clear();
}

}  // namespace game
