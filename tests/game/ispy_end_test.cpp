#include <gtest/gtest.h>

#include "game/profiles/profile_list.h"
#include "tests/game/ispy_fixture.h"

using namespace game;

namespace {

class IspyEndTest : public testing_support::IspyTest {
protected:
    void SetUp() override {
        IspyTest::SetUp();
        ASSERT_EQ(IntersectScript.DoString("w_t.med_spy_apollo = { nc = 1, sx = 0, sy = 0, circ = { { 600, 200, 30 } } }"),
                  0);
        ProfileList = ProfileListRecord();
        ProfileList.is_live[0] = true;
        ProfileList.active_num = 0;
        CurrentProfile.level_type = "level_basic";
    }
    void TearDown() override {
        ProfileList = ProfileListRecord();
        IspyTest::TearDown();
    }
    // In play, with every hidden done but the first, which ends play now.
    void FinishPlay(int play_ms) {
        Play();
        game.play_time_ms = play_ms;
        for (int i = 1; i < game.hidden_count; ++i) game.hiddens[i].done = true;
        game.OnHiddenDone(game.hiddens[0].name);
    }
    int WinLines() { return CountIn(PlayLog(), "ISPY WIN"); }
    static int CountIn(const std::string& text, const std::string& needle) {
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
    // Runs frames until the medal lands (its flight lasts 100 ms here).
    void UntilLanded() {
        for (int i = 0; i < 20 && game.medal_step == 0; ++i) Frame();
        ASSERT_EQ(game.medal_step, 1);
    }
    // Runs frames until the transition starts; the time it took in ms.
    int UntilTransition(int limit_ms, int ms = 20) {
        int elapsed = 0;
        while (!IsTransitionRunning() && elapsed < limit_ms) {
            Frame(ms);
            elapsed += ms;
        }
        return elapsed;
    }
};

TEST_F(IspyEndTest, TheMedalWaitsFliesAndHandsOverToTheNewHeroWindow) {
    FinishPlay(61000);
    ASSERT_TRUE(game.medal_place_shown);
    EXPECT_TRUE(game.medal_place->IsVisible());
    EXPECT_TRUE(game.medal_place_arrow->IsVisible());
    EXPECT_FALSE(game.medal_running);
    // Only the medal reacts: Escape opens no menu, a click elsewhere does nothing.
    fake->SetKeyDown(HGEK_ESCAPE, true);
    Frame();
    fake->SetKeyDown(HGEK_ESCAPE, false);
    Frame();
    EXPECT_FALSE(LevelInputBlocked);
    Click(100, 400);
    EXPECT_FALSE(game.medal_running);
    EXPECT_FALSE(game.slots[0].parts[0].found);
    EXPECT_EQ(WinLines(), 0);

    Click(600, 200);
    ASSERT_TRUE(game.medal_running);
    EXPECT_FALSE(LevelInPlay);
    EXPECT_EQ(Sounds("w_med_spy"), 1);
    EXPECT_NE(PlayLog().find("========== ISPY WIN - apollo (time = 01:01) =========="), std::string::npos);

    // A click while it flies is not passed on.
    Click(600, 200);
    EXPECT_EQ(game.medal_step, 0);
    UntilLanded();
    EXPECT_TRUE(game.continue_shown);
    EXPECT_TRUE(LevelInPlay);
    EXPECT_EQ(game.medal->GetParent(), game.medal_main.get());
    EXPECT_EQ(game.medal->GetPosition(), hgeVector(0, 0));

    // A click on the continue text starts the rise in the same frame.
    fake->SetKeyDown(HGEK_LBUTTON, true);
    Frame();
    fake->SetKeyDown(HGEK_LBUTTON, false);
    Frame();
    EXPECT_EQ(game.medal_step, 2);
    EXPECT_FALSE(LevelInPlay);
    EXPECT_EQ(Sounds("w_med_flyup"), 1);
    const int rise = UntilTransition(5000);
    EXPECT_GT(rise, 1400 - 20);
    EXPECT_LE(rise, 1400 + 20);
    EXPECT_EQ(GetTransition(), Transition::kHiddenObjectToHeroOpen);
    EXPECT_EQ(game.medal_step, 3);

    // Nothing starts a second time.
    ResetTransition();
    Frames(100);
    EXPECT_FALSE(IsTransitionRunning());
    EXPECT_EQ(WinLines(), 1);
}

TEST_F(IspyEndTest, TheContinueTextGivesWayAfterItsTimeout) {
    FinishPlay(0);
    Click(600, 200);
    UntilLanded();
    Frame(150000 - 20);
    EXPECT_EQ(game.medal_step, 1);
    Frame(40);
    EXPECT_EQ(game.medal_step, 2);
    UntilTransition(2000);
    EXPECT_EQ(GetTransition(), Transition::kHiddenObjectToHeroOpen);
}

// The tester's chord wins the scene whatever remains: the medal, and in the
// last chapter the story's end, as the last hidden found would. A tutorial
// still running ends with it.
TEST_F(IspyEndTest, TheCheatChordWinsTheSceneWhateverRemains) {
    DebugSwitches.is_cheats = true;
    for (int chapter : {2, kLastChapter}) {
        CurrentProfile.chapter = chapter;
        Play();
        game.tutorial_active = true;
        fake->SetKeyDown(HGEK_SHIFT, true);
        fake->SetKeyDown(HGEK_A, true);
        fake->SetKeyDown(HGEK_RIGHT, true);
        Frame();
        fake->SetKeyDown(HGEK_RIGHT, false);
        Frame();
        fake->SetKeyDown(HGEK_SHIFT, false);
        fake->SetKeyDown(HGEK_A, false);
        const bool last = chapter == kLastChapter;
        EXPECT_EQ(game.medal_place_shown, !last) << chapter;
        EXPECT_EQ(game.medal_running, !last) << chapter;
        EXPECT_EQ(game.final_running, last) << chapter;
        EXPECT_EQ(CurrentProfile.is_game_ending, last) << chapter;
        EXPECT_FALSE(game.hiddens[0].done) << chapter;
        EXPECT_FALSE(game.tutorial_active) << chapter;
        ResetTransition();
    }
}

TEST_F(IspyEndTest, TheLastChapterEndsWithTheFinalWinSavedAfterItsValues) {
    CurrentProfile.chapter = kLastChapter;
    CurrentProfile.level_common = 2;
    FinishPlay(125000);
    EXPECT_FALSE(game.medal_place_shown);
    ASSERT_TRUE(game.final_running);
    EXPECT_FALSE(LevelInPlay);
    EXPECT_EQ(CurrentProfile.chapter, 7);
    EXPECT_EQ(CurrentProfile.level_common, 0);
    EXPECT_TRUE(CurrentProfile.is_game_ending);
    const std::string saved = ReadFile(scratch + "/profile_0.lua");
    EXPECT_NE(saved.find("level_common = 0;"), std::string::npos) << saved;
    EXPECT_NE(saved.find("is_game_ending = 1;"), std::string::npos) << saved;
    EXPECT_EQ(Sounds("g_level_win_music"), 1);
    EXPECT_NE(PlayLog().find("ISPY WIN - apollo (time = 02:05)"), std::string::npos);

    // The texts stand 3000 ms, then a click or 1000 s leads to the final comic.
    Frames(149);
    EXPECT_FALSE(game.continue_shown);
    Frame();
    Frame();
    EXPECT_TRUE(game.continue_shown);
    EXPECT_TRUE(LevelInPlay);
    EXPECT_FALSE(IsTransitionRunning());
    Click(600, 200);
    EXPECT_EQ(GetTransition(), Transition::kHiddenObjectToFinalComic);
    EXPECT_EQ(game.final_step, 2);
    ResetTransition();
    Frames(20);
    EXPECT_FALSE(IsTransitionRunning());
    EXPECT_EQ(WinLines(), 1);

    FinishPlay(0);
    Frames(151);
    Frame(1000000);
    EXPECT_EQ(GetTransition(), Transition::kHiddenObjectToFinalComic);
}

}  // namespace
