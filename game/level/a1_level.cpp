/*
 * Runs the level screen by passing each frame's input, update and drawing to whichever game the
 * current mode needs: the board with its background and interface, or the hidden-object game for
 * "med". Both ways of opening reset the screen's flags before StartLevel. Until LevelScreenLive is
 * set, the frame functions return at once; a transition or LevelInputBlocked stops input and
 * update but not drawing.
 */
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

// The order in which the level offers its tips every frame.
const Tip kLevelTips[kLevelTipCount] = {
    Tip::kChain, Tip::kGoldTiles, Tip::kZeusInfo, Tip::kZeusRank1, Tip::kTilesLittle1, Tip::kTilesLittle2,
    Tip::kCoin, Tip::kTimer, Tip::kGem1, Tip::kLightning, Tip::kMonolith, Tip::kTwoTasks, Tip::kLock,
    Tip::kTriggerCommon2, Tip::kTriggerAppAction, Tip::kPuzzleInfo, Tip::kPuzzleTurns, Tip::kTasksReminder,
    Tip::kMonolithGem, Tip::kView, Tip::kStone, Tip::kStoneDown, Tip::kBonusBomb, Tip::kMegamonolith,
    Tip::kBlackChip, Tip::kDoor, Tip::kKey, Tip::kTriggerReminder, Tip::kTriggerDestroyAction,
    Tip::kTriggerAddAction, Tip::kPhoenix, Tip::kTaskPhoenix, Tip::kTaskMonolith, Tip::kTaskChest, Tip::kTaskCoin,
    Tip::kTaskChip, Tip::kTaskStone, Tip::kTaskHero, Tip::kBonusLevel1, Tip::kBonusLevel2, Tip::kPerseusInfo,
    Tip::kPerseusRank1, Tip::kApolloInfo, Tip::kApolloRank1, Tip::kPoseidonInfo, Tip::kPoseidonRank1,
    Tip::kHeraclesInfo, Tip::kHeraclesRank1, Tip::kHeraclesLock, Tip::kBoreasInfo, Tip::kBoreasRank1,
    Tip::kArtemisInfo, Tip::kArtemisRank1, Tip::kAthenaInfo, Tip::kAthenaRank1, Tip::kTeleport, Tip::kCrash,
    Tip::kMagnet, Tip::kMegabomb,
};

namespace {

// Adding, updating and checking tips must all use this one value, or A1_Input would not wait for
// the tips that A1_Update queues.
const int kLevelContext = 0;

// Runs before StartLevel, so a block left over from an earlier level cannot freeze the new one,
// and nothing is drawn or updated too early.
void OpenScreen() {
    ScreenOn(Screen::kLevel);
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
        // A waiting or open tip holds back all board input, the cheat below included, while
        // A1_Update keeps running.
        if (TipQueue.HasPendingFor(kLevelContext) || TipWindow.is_open()) return;
        // Tested before LevelInPlay, so the restart also works when the level is not in play.
        if (DebugSwitches.is_cheats && KeyShift.IsDown() && KeyR.IsDown() && KeyRight.WasReleased()) {
            StartTransition(Transition::kRestartLevel);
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
        // Offered after TipQueue.Update, so a tip added now gets its first update on the next
        // frame.
        for (Tip tip : kLevelTips) TipQueue.Add(tip, kLevelContext, -1000, -1000);
        Board.Update();
        // Comes after Board.Update so that the end of the level is judged on this frame's board.
        LevelInterface.UpdateLevelEnd();
    } else if (CurrentLevelMode == "med") {
        HiddenObjectLevel.update();
    }
}

// Drawn back to front, with the trophy popup on top. BoardVisible leaves out only the board; the
// background and interface still show.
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
    ScreenOff(Screen::kLevel);
    // CurrentLevelMode must still be that of the level being left, since it alone picks what is
    // released. Background, interface and pools are cleared before the resource groups are
    // unloaded.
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
