/*
 * Checks when the level screen runs its delayed calls and accepts the restart keys, and that the
 * list of level tips is complete. The gates are global flags, so each case sets all of them,
 * queues one call, runs a frame and then presses the keys. The results are whether the call ran
 * and which transition was started.
 */
#include <gtest/gtest.h>

#include "game/interface/level_interface.h"
#include "game/level/a1_level.h"
#include "game/level/level_flow.h"
#include "tests/game/shell_fixture.h"

using namespace game;

namespace {

class LevelScreenTest : public testing_support::ShellTest {
protected:
    // The panels are built before the screen is switched on, so its first frame already finds
    // them.
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        LevelInterface.LoadLayout();
        ScreenOn(Screen::kLevel);
    }
    void TearDown() override {
        LevelScreenLive = LevelInPlay = false;
        ShellTest::TearDown();
    }
    // Shift and R held while Right is released.
    void PressRestartChord() {
        // The restart is triggered when Right is released, so one frame must see the key down and
        // the next one see it up. Shift and R stay held through both frames.
        fake->SetKeyDown(HGEK_SHIFT, true);
        fake->SetKeyDown(HGEK_R, true);
        fake->SetKeyDown(HGEK_RIGHT, true);
        Frame();
        fake->SetKeyDown(HGEK_RIGHT, false);
        Frame();
        fake->SetKeyDown(HGEK_SHIFT, false);
        fake->SetKeyDown(HGEK_R, false);
    }
};

TEST_F(LevelScreenTest, UpdateAndInputGates) {
    struct Case {
        const char* mode;
        bool live, blocked, cheats, tip_window;
        bool calls_run, restarts;
    };
    const Case cases[] = {
        {"normal", true, false, true, false, true, true},
        {"normal", false, false, true, false, false, false},  // before the music starts
        {"normal", true, true, true, false, false, false},    // a window over the level
        {"normal", true, false, false, false, true, false},   // the chord needs the cheats
        {"normal", true, false, true, true, true, false},     // the tip window takes input
        {"puzzle", true, false, true, false, true, true},
        {"med", true, false, true, false, true, false},       // hidden objects: no chord
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " live " << c.live << " blocked " << c.blocked << " cheats "
                                        << c.cheats << " tip " << c.tip_window);
        CurrentLevelMode = c.mode;
        LevelScreenLive = c.live;
        LevelInputBlocked = c.blocked;
        LevelInPlay = true;
        DebugSwitches.is_cheats = c.cheats;
        if (c.tip_window) ScreenOn(Screen::kTips); else ScreenOff(Screen::kTips);
        int ran = 0;
        // A call that was held back in the case before still refers to that case's ran, which is
        // gone by now. The queue must be emptied before the next Frame.
        LevelCalls.Clear();
        LevelCalls.Add([&ran] { ++ran; }, 0);
        Frame();
        // The call has a delay of 0, so a single frame runs it if the gate is open.
        EXPECT_EQ(ran == 1, c.calls_run);
        PressRestartChord();
        EXPECT_EQ(GetTransition() == Transition::kRestartLevel, c.restarts);
        // Without this, a restart started here would still be set in the next case and count as
        // its result.
        ResetTransition();
    }
    ScreenOff(Screen::kTips);
}

TEST_F(LevelScreenTest, TheLevelTipsAreOfferedInTheirFixedOrder) {
    EXPECT_EQ(kLevelTips[0], Tip::kChain);
    EXPECT_EQ(kLevelTips[2], Tip::kZeusInfo);
    EXPECT_EQ(kLevelTips[kLevelTipCount - 1], Tip::kMegabomb);
    std::vector<bool> seen(kLevelTipCount, false);
    for (Tip level_tip : kLevelTips) {
        const int tip = TipIndex(level_tip);
        // The range is asserted first because tip is used as an index into seen. With
        // kLevelTipCount entries, all in range and none repeated, each tip occurs exactly once.
        ASSERT_GE(tip, 0);
        ASSERT_LT(tip, kLevelTipCount);
        EXPECT_FALSE(seen[tip]) << tip;
        seen[tip] = true;
    }
}

}  // namespace
