// The start-up screen: logos, loading bar, prompt and the way out.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "game/city/map_loading.h"
#include "game/screens/a13_intro.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Plays the start-up screen frame by frame, from the first transition through the logos and the
// loading to the prompt or the way out. Opening the screen picks the first phase: with logos on
// disk the logo phase runs and a second transition leads to loading, without them loading is
// chosen at once. The helpers open the screen, wait for loading to begin and put a live, active
// player in slot 0, whose name decides where the screen leads. Logo files, the player list and the
// screen table must be in place before the opening.
class FrontIntroTest : public testing_support::FrontTest {
protected:
    void OpenIntro() {
        A13_Open();
    }
    void RunToLoading() {
        // Both conditions are needed: without logos the loading phase is already on while the
        // first transition still runs, and no step is taken until that ends.
        RunUntil([] { return A13LoadingPhase && !IsTransitionRunning(); });
    }
    void NamePlayer(const std::string& name) {
        ProfileList.is_live[0] = true;
        ProfileList.name[0] = name;
        ProfileList.active_num = 0;
    }
};

TEST_F(FrontIntroTest, LogosAreCountedUpToTheFirstMissingOne) {
    struct Case {
        const char* what;
        std::vector<int> files;
        int count;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"two", {1, 2}, 2},
        {"the second missing", {1, 3}, 1},
        {"six: only five shown", {1, 2, 3, 4, 5, 6}, 5},
    };
    for (const Case& c : cases) {
        // All cases share one scratch folder, so the files of the case before must go first.
        for (int n = 1; n <= 6; ++n) std::remove((scratch + "/logo_" + std::to_string(n) + ".png").c_str());
        WriteLogos(c.files);
        // A number missing in an earlier case may exist now, so its failed load has to be dropped
        // or the new file would not be tried.
        for (int n = 1; n <= 6; ++n) tern_engine::GetResource("logo_" + std::to_string(n))->ForgetFailedLoad();
        ResetScreens();
        ResetTransition();
        A13_Open();
        // Counting stops at the first gap: files 1 and 3 give 1, since 2 is missing, and six files
        // give 5.
        EXPECT_EQ(A13LogoCount(), c.count) << c.what;
        EXPECT_EQ(A13LogoPhase, c.count > 0) << c.what;
        EXPECT_EQ(GetTransition(), c.count > 0 ? Transition::kStartUpFadeIn : Transition::kStartUpLoad) << c.what;
        EXPECT_EQ(A13LoadingPhase, c.count == 0) << c.what << ": without logos the loading starts with transition 1";
        A13_Close();
    }
}

TEST_F(FrontIntroTest, LogosThenCloudsThenLoading) {
    WriteLogos({1, 2});
    OpenIntro();
    RunUntil([] { return !IsTransitionRunning(); });
    EXPECT_EQ(A13LogoIndex(), 0);
    RunUntil([] { return A13LogoIndex() == 1; });
    EXPECT_FALSE(A13LogosFinished());
    RunUntil([] { return A13LogosFinished(); });
    EXPECT_EQ(A13LogoIndex(), 1) << "back to the last logo";
    RunUntil([] { return IsTransitionRunning(); });
    EXPECT_EQ(GetTransition(), Transition::kLogosEnd);
    EXPECT_EQ(MapLoadingProgress, 0) << "no loading step under a transition";
    RunUntil([] { return !IsTransitionRunning(); });
    EXPECT_FALSE(A13LogoPhase);
    EXPECT_TRUE(A13LoadingPhase);
    EXPECT_EQ(MapLoadingProgress, 5) << "the first step in the frame the clouds are gone";
    // The step is 5, so this frame takes the progress from 5 to 10.
    Frame();
    EXPECT_EQ(MapLoadingProgress, 10) << "then one step per frame";
}

TEST_F(FrontIntroTest, SkipEndsTheHoldOnlyAfterTheFirstSecond) {
    // A hold: the logo runs at a tenth of its speed after 200 ms.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(
                  "FX.a13_logo.pause = { type = 1; param = 0; data = { 0, 1, 1, 200, 1, 1, 200.01, 0.1, 0.1 } }"),
              0);
    WriteLogos({1, 2});
    OpenIntro();
    RunUntil([] { return !IsTransitionRunning(); });
    Tap(HGEK_SPACE);  // at about 40 ms: the logo stands still until its first second
    // 40 frames of 20 ms bring the logo to about 840 ms, still inside the first second, so the
    // earlier tap has shown no effect yet.
    RunFrames(40, 20);  // 800 ms more
    EXPECT_EQ(A13LogoIndex(), 0);
    // Another 300 ms makes about 1140 ms, past the second at which the remembered skip takes hold.
    RunFrames(15, 20);  // past one second: full speed, the remaining hold is short
    RunUntil([] { return A13LogoIndex() == 1; }, 20, 60);
    EXPECT_EQ(A13LogoIndex(), 1) << "the skip ended the slow hold";
}

TEST_F(FrontIntroTest, BarFillsWithTheLoadingAndThePromptLeads) {
    OpenIntro();
    RunToLoading();
    // Loading steps: 0 -> 5 -> ... -> 100 -> 110, one per frame; the first
    // came in the frame the transition ended.
    EXPECT_EQ(MapLoadingProgress, 5);
    // Starts at 1 for the step already taken. Progress is 100 at frame 20, and frame 21 takes the
    // last step, which ends the phase.
    int frames = 1;
    while (A13LoadingPhase && frames < 40) {
        Frame();
        ++frames;
        if (MapLoadingProgress == 50) {
            EXPECT_EQ(A13BarFill(), 150) << "at 50 % of 300 texels";
            EXPECT_EQ(A13CapX(), 100 + 150) << "the cap beside the filling";
        }
    }
    EXPECT_EQ(frames, 21);
    EXPECT_TRUE(A13PressPhase());
    // The last step goes to 110, yet the progress reads 100 once loading is over.
    EXPECT_EQ(MapLoadingProgress, 100);
    // Bar start 100 plus the full 300 texels.
    EXPECT_EQ(A13CapX(), 400) << "last drawn full";

    Tap(HGEK_ENTER);
    EXPECT_EQ(GetTransition(), Transition::kStartUpToMainMenu) << "a named player goes to the main menu";
}

TEST_F(FrontIntroTest, WayOutByPlayer) {
    for (const char* name : {"f2483298", "Ilse"}) {
        // The second name needs a closed screen and no transition left from the first.
        ResetScreens();
        ResetTransition();
        NamePlayer(name);
        ASSERT_EQ(GameScript.DoString("a13_intro.time_go = 0"), 0);
        OpenIntro();
        RunToLoading();
        RunUntil([] { return IsTransitionRunning(); }, 20, 40);
        EXPECT_TRUE(A13PressPhase());
        EXPECT_EQ(GetTransition(), std::string(name) == "f2483298" ? Transition::kStartUpToIntroComic : Transition::kStartUpToMainMenu)
            << name << ": time_go 0 leaves in the frame the loading ends";
        // The screen is switched off in the course of the transition, so it has to run out before
        // the check.
        RunUntil([] { return !IsTransitionRunning(); });
        EXPECT_FALSE(IsScreenActive(Screen::kIntro));
    }
}

TEST_F(FrontIntroTest, MissingTableLogsOnceAndGoesOn) {
    ASSERT_EQ(GameScript.DoString("a13_intro = nil"), 0);
    OpenIntro();
    RunToLoading();
    RunUntil([] { return A13PressPhase(); }, 20, 40);
    EXPECT_TRUE(A13PressPhase());
    // The position is wanted in frame after frame, but the message may come just once.
    EXPECT_EQ(CountLogLines("a13_intro.loading_end_pos is missing"), 1);
    // With no position the cap starts at 0, so a full bar puts it at 300 instead of 400.
    EXPECT_EQ(A13CapX(), 300) << "the cap from (0, 0)";
}

}  // namespace
