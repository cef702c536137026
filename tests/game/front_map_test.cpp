// The map screen: the buy group's rules, the allowed-button filter, the
// pending trophy, the mini-game countdown, the music and the reminder. The
// play button that waits for the shop is tried with the shop's tests.
#include <gtest/gtest.h>

#include "game/screens/a3_map.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Runs the map screen with its groups sliding in and out and checks which parts show, which input
// gets through and which transition follows. Most of the state is global: the danger, cover and
// buy-hidden flags, the pending trophy, reel and mini-game, and the current profile. What matters
// at the opening is set before the map opens, and the rest is changed afterwards, followed by
// frames because the screen reacts in its update. Time is counted in frames of 20 ms, so frame
// counts stand for slides, delays and countdowns.
class FrontMapTest : public testing_support::FrontTest {
protected:
    // Opened and slid in; the fixture's groups slide 100 to 300 px at
    // 1000 px/s.
    void OpenMap() {
        A3_Open();
        // 20 frames of 20 ms make 400 ms, while the longest slide of 300 px takes 300 ms.
        RunFrames(20, 20);
    }
};

TEST_F(FrontMapTest, BuyGroupFollowsItsRules) {
    struct Case {
        const char* what;
        int chapter;
        const char* level_type;
        bool danger;
        bool hidden;
    };
    const Case cases[] = {
        {"an ordinary chapter", 2, "level_basic", false, false},
        {"the last chapter", 7, "level_basic", false, true},
        {"the chapter's final level", 2, "level_final", false, true},
        {"a disaster", 2, "level_basic", true, true},
    };
    for (const Case& c : cases) {
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.level_type = c.level_type;
        OpenMap();
        // Hidden and slid out first, so that the show below has something to bring back.
        A3_HideGroup("buy");
        RunFrames(20, 20);
        // Set right before the show and after the frames above, because an update with no disaster
        // running clears the flag again.
        MapDanger = c.danger;
        A3_ShowGroup("buy");
        EXPECT_EQ(MapBuyHidden, c.hidden) << c.what;
        RunFrames(20, 20);
        // The group's home is 0 and its hidden place is 300 px to the left.
        EXPECT_EQ(A3GroupX("buy"), c.hidden ? -300 : 0) << c.what;
        // No frame follows: the position must be 0 at once, with no slide.
        A3_ShowAllNow();
        EXPECT_FALSE(MapBuyHidden) << c.what << ": the instant show ignores the rules";
        EXPECT_EQ(A3GroupX("buy"), 0) << c.what;
        A3_Close();
    }
    // Passes when the call simply returns.
    A3_ShowGroup("nothing");  // unknown names do nothing
}

TEST_F(FrontMapTest, ShopHideTimerHidesTheBuyGroupForTheRestOfTheVisit) {
    CurrentProfile.level_type = "level_final";
    OpenMap();
    EXPECT_TRUE(MapBuyHidden);
    A3_HideShopLater();
    A3_ShowGroup("buy");
    EXPECT_FALSE(MapBuyHidden) << "a pending hide lets the final level's shop show";
    // 2600 ms leaves room for the hide timer and for the 300 ms slide after it.
    RunFrames(130, 20);
    EXPECT_TRUE(MapBuyHidden);
    EXPECT_EQ(A3GroupX("buy"), -300);
}

TEST_F(FrontMapTest, AllowedButtonFiltersInputEscapeIncluded) {
    for (const char* allowed : {"view", "menu", ""}) {
        ResetScreens();
        ResetTransition();
        OpenMap();
        MapReelRunning = std::string(allowed) != "";
        MapAllowedButton = allowed;
        // With view allowed Escape is dropped, and with menu allowed it leads to the main menu
        // even while the reel runs.
        Tap(HGEK_ESCAPE);
        EXPECT_EQ(GetTransition(), std::string(allowed) == "view" ? Transition::kNone : Transition::kMapToMainMenu) << allowed;
        RunUntil([] { return !IsTransitionRunning(); });
        A3_Close();
    }
}

TEST_F(FrontMapTest, PlayStartsTheLevelAndAppliesThePendingSavePoint) {
    OpenMap();
    // Any value but 0 will do: the save point applied on leaving resets it, which shows that it
    // was really applied.
    CurrentProfile.stat_build_contract = 3;
    CityMap.pending_save_point = true;
    CityMap.pending_save_point_name = "build_house1_2";
    ClickAt(930, 670);
    EXPECT_EQ(GetTransition(), Transition::kMapToLevel);
    EXPECT_EQ(CurrentProfile.stat_build_contract, 0);
    EXPECT_FALSE(CityMap.pending_save_point);
}

TEST_F(FrontMapTest, PendingTrophyOpensTheRoomASecondAfterTheWindowCloses) {
    OpenMap();
    MapScreenCovered = true;
    // The entry and the count go together: 3 is stored at the old count, then the count grows by
    // one.
    TrophyBook.pending[TrophyBook.pending_count++] = 3;
    // Two seconds, twice the delay, so time spent under the window evidently does not count
    // towards it.
    RunFrames(100, 20);
    EXPECT_FALSE(A3TrophyWaiting()) << "no trophy while a window covers the map";
    MapScreenCovered = false;
    Frame(20);
    EXPECT_TRUE(A3TrophyWaiting());
    // With the frame above this makes 920 ms, just short of the second; the ten frames further
    // down pass it at 1120 ms.
    RunFrames(45, 20);
    EXPECT_EQ(GetTransition(), Transition::kNone);
    RunFrames(10, 20);
    EXPECT_EQ(GetTransition(), Transition::kMapToTreasures);
}

TEST_F(FrontMapTest, MiniGameCountdownAndMusic) {
    CurrentProfile.run_minigame = "p_zeus";
    OpenMap();
    EXPECT_TRUE(A3MiniGameCountdownRunning()) << "started with run_minigame_time";
    // The sound does not exist here, so each attempt to play it adds a log line, and the number of
    // lines tells whether the music was changed.
    const int danger_before = CountLogLines("sound not found [music_map_danger]");
    A3_PlayMusic(true);
    EXPECT_TRUE(MapDanger);
    EXPECT_EQ(CountLogLines("sound not found [music_map_danger]"), danger_before) << "no music change meanwhile";
    Tap(HGEK_ESCAPE);
    EXPECT_EQ(GetTransition(), Transition::kNone) << "no input while the countdown runs";
    RunUntil([] { return IsTransitionRunning(); }, 100, 100);
    EXPECT_EQ(GetTransition(), Transition::kMapToPictureGame);

    ResetScreens();
    ResetTransition();
    // Cleared before the map opens, because the opening itself starts the countdown for a pending
    // mini-game.
    CurrentProfile.run_minigame.clear();
    OpenMap();
    A3_StartMiniGameCountdown(true);
    EXPECT_FALSE(A3MiniGameCountdownRunning()) << "nothing pending, nothing counts";
    A3_PlayMusic(true);
    EXPECT_EQ(CountLogLines("sound not found [music_map_danger]"), danger_before + 1);
    // One update is enough to drop the danger that was set by hand.
    Frame();
    EXPECT_FALSE(MapDanger) << "no disaster runs: the update goes back to the map music";
}

TEST_F(FrontMapTest, PendingReelOpensBeforeTheCountdown) {
    CurrentProfile.run_minigame = "p_zeus";
    // Reel and mini-game are both pending; the reel takes the opening and the countdown has to
    // wait until it is started by a call.
    PendingReelSet = true;
    PendingReelName = "firstbuild";
    ASSERT_EQ(GameScript.DoString("a30_reel = { firstbuild = { actions = { { type = 'wait', ttime = -2 } } } }"), 0);
    OpenMap();
    EXPECT_EQ(A30ReelName(), "firstbuild");
    EXPECT_TRUE(A30Running());
    EXPECT_FALSE(A3MiniGameCountdownRunning());
    A3_StartMiniGameCountdown(true);
    EXPECT_TRUE(A3MiniGameCountdownRunning());
}

TEST_F(FrontMapTest, ReminderHidesUnderWindowsAndComesBack) {
    OpenMap();
    EXPECT_TRUE(A3ReminderShown()) << "no buy slot: the reminder sits on the play button";
    MapScreenCovered = true;
    Frame();
    EXPECT_FALSE(A3ReminderShown());
    MapScreenCovered = false;
    Frame();
    EXPECT_TRUE(A3ReminderShown());
    // The same point that starts the level when clicked in the play test.
    fake->SetMousePos(930, 670);
    Frame();
    EXPECT_FALSE(A3ReminderShown()) << "not over the play button itself";
}

TEST_F(FrontMapTest, InterfaceTakesTheTownsClicks) {
    OpenMap();
    // A point that the interface covers only while the buy slots show; the one at (50, 50) below
    // is covered in both shapes.
    fake->SetMousePos(150, 50);
    // The town's clicks are switched in the update, so each change needs a frame before it can be
    // seen.
    Frame();
    EXPECT_FALSE(CityMap.IsInteractionOn());
    EXPECT_TRUE(MapInteractionSuspended);
    MapBuyHidden = true;  // the smaller shape without the buy slots
    Frame();
    EXPECT_TRUE(CityMap.IsInteractionOn());
    fake->SetMousePos(50, 50);
    Frame();
    EXPECT_FALSE(CityMap.IsInteractionOn());
}

TEST_F(FrontMapTest, DebugChordsNeedTheCheatSwitch) {
    OpenMap();
    auto chord = [this](int key) {
        fake->SetKeyDown(HGEK_SHIFT, true);
        fake->SetKeyDown(key, true);
        Tap(HGEK_RIGHT);
        // Released again, so that the next chord does not find an old key still held.
        fake->SetKeyDown(HGEK_SHIFT, false);
        fake->SetKeyDown(key, false);
    };
    chord(HGEK_A);
    EXPECT_EQ(GetTransition(), Transition::kNone);
    DebugSwitches.is_cheats = true;
    chord(HGEK_A);
    EXPECT_EQ(GetTransition(), Transition::kWinLevelAtOnce) << "Shift+A+Right wins the level";
    // The next chord needs the first transition finished, and the map gets 400 ms to slide in.
    RunUntil([] { return !IsTransitionRunning(); });
    RunFrames(20, 20);
    chord(HGEK_S);
    EXPECT_EQ(GetTransition(), Transition::kFinishChapterAtOnce) << "Shift+S+Right completes the chapter";
}

}  // namespace
