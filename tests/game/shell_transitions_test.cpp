#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tern_config.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a49_olive.h"
#include "tests/game/shell_fixture.h"

using namespace game;

namespace {

class ShellTransitionTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        // The level tables the transitions that open or win levels read.
        ASSERT_EQ(GameScript.DoFile("tern_game.lua"), 0);
    }

    std::string OverlayId() const { return GetTransitionOverlay() ? GetTransitionOverlay()->GetId() : ""; }

    // Frames until the start animation is over; the switch has happened then.
    void RunStartPhase() {
        for (int i = 0; i < 50 && IsTransitionStarting(); ++i) Frame(20);
    }
    void RunToEnd() {
        for (int i = 0; i < 50 && IsTransitionRunning(); ++i) Frame(20);
    }

    static std::vector<int> ActiveScreens() {
        std::vector<int> on;
        for (int s = 0; s < kScreenCount; ++s) {
            if (IsScreenActive(s)) on.push_back(s);
        }
        return on;
    }
};

TEST_F(ShellTransitionTest, OverlaysByCode) {
    struct Case {
        int code;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {2, "trans_cloud_start_3", "trans_cloud_end_3"},
        {3, "trans_cloud_start_3_loading", "trans_cloud_end_3_loading"},
        {8, "trans_menumap_start", "trans_menumap_end"},
        {14, "trans_menumap_start", "trans_menumap_end"},
        {18, "trans_cloud_start_3_loading", "trans_cloud_end_3_loading"},
        {30, "trans_cloud_start_3", "trans_cloud_end_3"},
        {41, "trans_cloud_start_3_loading", "trans_cloud_end_3_loading"},
        {48, "trans_fadeout", "trans_fadein"},
        {51, "trans_cloud_start_3", "trans_cloud_end_3"},
    };
    for (const Case& c : cases) {
        StartTransition(c.code);
        EXPECT_TRUE(IsTransitionStarting()) << c.code;
        EXPECT_EQ(GetTransitionCode(), c.code);
        EXPECT_EQ(OverlayId(), c.start) << c.code;
        RunStartPhase();
        EXPECT_TRUE(IsTransitionRunning()) << c.code << ": the end animation has only begun";
        EXPECT_EQ(OverlayId(), c.end) << c.code;
        RunToEnd();
        EXPECT_EQ(GetTransitionCode(), -1) << c.code;
    }
}

TEST_F(ShellTransitionTest, StartUpCodesOnlyUncoverTheScreen) {
    for (int code : {0, 1}) {
        ResetScreens();
        A13LoadingPhase = false;
        StartTransition(code);
        EXPECT_FALSE(IsTransitionStarting()) << code << " has no start phase";
        EXPECT_TRUE(IsTransitionRunning());
        EXPECT_EQ(OverlayId(), "trans_fadeout");
        EXPECT_EQ(A13LoadingPhase, code == 1);
        RunToEnd();
        EXPECT_TRUE(ActiveScreens().empty()) << code << " switches no screen";
    }
}

TEST_F(ShellTransitionTest, OnlyOneTransitionAtATime) {
    StartTransition(3);
    RunStartPhase();
    ASSERT_TRUE(IsTransitionRunning()) << "code 3 is ending";
    EXPECT_TRUE(IsScreenActive(2));
    StartTransition(8);
    EXPECT_EQ(GetTransitionCode(), 3) << "a change asked for while another ends is dropped";
    RunToEnd();
    EXPECT_TRUE(IsScreenActive(2)) << "the main menu stays";
    EXPECT_FALSE(IsScreenActive(3));

    StartTransition(99);
    EXPECT_FALSE(IsTransitionRunning()) << "no such code";
}

TEST_F(ShellTransitionTest, SwitchesOpenAndCloseTheirScreens) {
    struct Case {
        const char* what;
        std::vector<int> before;
        int code;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"start-up to main menu", {13}, 3, {2, 29}},
        {"main menu to map", {2, 29}, 8, {3, 29}},
        {"map to main menu", {3, 29}, 14, {2, 29}},
        // The trophy room awards its queue at once and goes back to the map.
        {"map to trophy room closes the map and an open scenery view", {3, 29, 31}, 13, {25}},
        {"map to level", {3, 29}, 18, {1}},
        {"level over to map", {1, 7}, 30, {3, 29}},
        {"level restarted", {1, 4, 36}, 34, {1}},
        {"olive scene to map", {49}, 44, {3, 29}},
        {"hero mode to level", {18}, 41, {1}},
        {"heroes gallery to main menu", {19}, 50, {2, 29}},
        {"hidden-object level to new-hero window", {1}, 37, {6}},
    };
    // A level has begun.
    LevelStarted = true;
    for (const Case& c : cases) {
        ResetScreens();
        for (int s : c.before) ScreenOn(s);
        StartTransition(c.code);
        EXPECT_EQ(ActiveScreens(), c.before) << c.what << ": nothing switches before the screen is covered";
        RunToEnd();
        EXPECT_EQ(ActiveScreens(), c.after) << c.what;
    }
}

TEST_F(ShellTransitionTest, ScreenFieldsWrittenBySwitches) {
    ScreenOn(2);
    StartTransition(11);
    RunToEnd();
    EXPECT_EQ(OliveSceneOrigin, 1) << "opened from the main menu";

    ResetScreens();
    ScreenOn(1);
    StartTransition(35);
    RunToEnd();
    EXPECT_EQ(TrophyRoomOrigin, 4);

    ResetScreens();
    ScreenOn(13);
    A13LogoPhase = true;
    StartTransition(2);
    RunToEnd();
    EXPECT_FALSE(A13LogoPhase);
    EXPECT_TRUE(A13LoadingPhase) << "the switch starts the loading";
}

TEST_F(ShellTransitionTest, NewGameStartsFromItsSavePoint) {
    CurrentProfile.save_point = "ch_05_level_03";
    CurrentProfile.gold = 12345;
    ScreenOn(2);
    StartTransition(9);
    RunStartPhase();
    EXPECT_EQ(CurrentProfile.save_point, "ch_01_level_01_2");
    EXPECT_EQ(CurrentProfile.gold, 0) << "a new lap starts over (no game script: no start gold)";
    EXPECT_TRUE(IsScreenActive(3));
    EXPECT_FALSE(IsScreenActive(2));
}

TEST_F(ShellTransitionTest, ChapterFinishedAtOnce) {
    for (int chapter : {7, 3}) {
        ResetScreens();
        ScreenOn(3);
        ScreenOn(29);
        CurrentProfile.chapter = chapter;
        StartTransition(49);
        RunToEnd();
        if (chapter == 7) {
            // The final comic ends at once, on the main menu.
            EXPECT_EQ(ActiveScreens(), (std::vector<int>{2, 29})) << "the last chapter ends through the final comic";
        } else {
            EXPECT_EQ(ActiveScreens(), (std::vector<int>{3, 29})) << "back to the map";
        }
    }
}

TEST_F(ShellTransitionTest, QuitEndsTheProgramAfterItsFade) {
    ScreenOn(2);
    StartTransition(6);
    EXPECT_EQ(OverlayId(), "trans_fadein");
    int frames = 0;
    bool ended = false;
    while (!ended && frames < 50) {
        ended = Frame(20);
        ++frames;
        if (!ended) {
            EXPECT_TRUE(IsTransitionStarting()) << "the fade runs until the frame that ends the program";
        }
    }
    EXPECT_TRUE(ended);
    EXPECT_GE(frames * 20, testing_support::kOverlayMs);
    EXPECT_FALSE(IsTransitionRunning()) << "no end phase";
}

TEST_F(ShellTransitionTest, AnOverlayWithoutEffectEndsItsPhaseAtOnce) {
    // The descriptor is gone: the factory answers with a plain node, which
    // would otherwise keep input blocked for good.
    tern_engine::Lua::GetEngineState()->DoString("NODES.trans_cloud_start_3 = nil; NODES.trans_cloud_end_3.fx = nil");
    ScreenOn(19);
    StartTransition(50);
    EXPECT_EQ(CountLogLines("transition overlay [trans_cloud_start_3] has no effect"), 1);
    Frame();
    EXPECT_EQ(CountLogLines("transition overlay [trans_cloud_end_3] has no effect"), 1);
    EXPECT_FALSE(IsTransitionRunning()) << "both phases over in one frame";
    EXPECT_TRUE(IsScreenActive(2));
}

TEST_F(ShellTransitionTest, TheLogTellsWhichScreensAreUpAndWhenTheChangeIsOver) {
    ScreenOn(19);
    ScreenOn(19);
    StartTransition(50);
    RunToEnd();
    const std::vector<std::string> lines = LogLines();
    std::vector<std::string> told;
    for (const std::string& line : lines) {
        for (const char* what : {"| ScreenO", "| transition "}) {
            const size_t at = line.find(what);
            if (at != std::string::npos) told.push_back(line.substr(at + 2, line.find(". |") - at - 2));
        }
    }
    ASSERT_GE(told.size(), 5u);
    EXPECT_EQ(told.front(), "ScreenOn 19");
    EXPECT_EQ(std::count(told.begin(), told.end(), "ScreenOn 19"), 1) << "a screen already on is not told twice";
    EXPECT_EQ(told[1], "transition 50 started");
    EXPECT_EQ(told.back(), "transition 50 finished");
    const auto off = std::find(told.begin(), told.end(), "ScreenOff 19");
    const auto menu = std::find(told.begin(), told.end(), "ScreenOn 2");
    EXPECT_TRUE(off != told.end() && menu != told.end() && off < menu) << "switched behind the cover";

    const int debug_lines = CountLogLines("| Debug     |");
    tern_engine::EngineConfig.log_level = tern_engine::LOG_NOTICE;
    ScreenOff(2);
    ScreenOn(19);
    StartTransition(50);
    RunToEnd();
    tern_engine::EngineConfig.log_level = tern_engine::LOG_DEBUG;
    EXPECT_EQ(CountLogLines("| Debug     |"), debug_lines) << "nothing below the configured level";
}

TEST_F(ShellTransitionTest, ChangingPlayerLogsAndTakesTheirSettings) {
    SetGameplayLogOn(true);
    ProfileList.active_num = 2;
    ProfileList.is_live[2] = true;
    ProfileList.name[2] = "Ann";
    GameOptions.sound_volume = 30;
    GameOptions.music_volume = 70;
    ScreenOn(3);
    StartTransition(51);
    RunStartPhase();
    EXPECT_NE(ReadFile(Storage() + "/gameplay.log").find("\n\n********** CHANGE PLAYER - Ann **********\n\n"),
              std::string::npos);
    EXPECT_EQ(tern_engine::EngineConfig.sound_volume, 30);
    EXPECT_EQ(tern_engine::EngineConfig.music_volume, 70);
    EXPECT_EQ(ActiveScreens(), (std::vector<int>{3})) << "the screens stay";
}

TEST_F(ShellTransitionTest, LevelSkipChordsNeedCheats) {
    CurrentProfile.chapter = 3;
    auto press_chord = [this](int key) {
        fake->SetKeyDown(HGEK_SHIFT, true);
        fake->SetKeyDown(key, true);
        fake->SetKeyDown(HGEK_RIGHT, true);
        Frame();
        fake->SetKeyDown(HGEK_RIGHT, false);
        Frame();
        fake->SetKeyDown(HGEK_SHIFT, false);
        fake->SetKeyDown(key, false);
    };
    ScreenOn(3);
    ScreenOn(29);
    for (int key : {HGEK_S, HGEK_A}) {
        press_chord(key);
        EXPECT_FALSE(IsTransitionRunning()) << "a stray chord skips nothing";
    }
    DebugSwitches.is_cheats = true;
    press_chord(HGEK_A);
    EXPECT_EQ(GetTransitionCode(), 48);
    RunToEnd();
    press_chord(HGEK_S);
    EXPECT_EQ(GetTransitionCode(), 49);
}

}  // namespace
