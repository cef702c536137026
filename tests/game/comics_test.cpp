// The comic player driven frame by frame through the shell on the recording
// HGE: the clock and every kind of step, skipping, the close button and
// Escape, the endings and the final comic's marks on the profile.
#include <gtest/gtest.h>

#include <string>

#include "game/city/save_points.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a23_comics.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Names the comics build; the step pictures ("pic", "hero", ...) are left
// out on purpose: a missing node is an empty one.
const char* kComicNodes = R"lua(
local function plain() return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } end
for _, n in ipairs({ "a23_sky_frame", "a23_sky_frame2", "a23_button_close", "nt_a23_skip", "cb", "ci" }) do
    NODES[n] = plain()
end
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { -1000, -1000, -1000, -1000 } } end
for _, n in ipairs({ "a23_text_dis", "a23_text_app", "a23_skip_app", "a23_skip_dis" }) do FX[n] = timed(100) end
local function slide() return { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                                velocity = { type = 1, param = 0, data = { 0, 1000, 1000 } } } end
FX.a31_show, FX.a31_hide = slide(), slide()
GUI.a23_close = { type = 1, name = "a23_close", width = 100, height = 40,
                  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
)lua";

// Step times (ms): 100, 1100, 2100, 3100, 4100, 4100, 5100, 6100.
const char* kComics = R"lua(
a23_comics = {
    button_close_show_pos = { 900, 50 }, button_close_hide_pos = { 1100, 50 },
    intro = {
        back_name = "cb", int_name = "ci", skip_blocked_time = 200, final_scenes_start_step = 5,
        scenes = {
            { time = 100, text = "t1", pers = { "hero", true }, reel = { "pic", 3, 0 }, voice = "v1", close = true, skip = true },
            { time = 1000, frame = "fr", reel = { "shake", 3, 1 }, sound = "s1", voice = "v2" },
            { time = 1000, reel = { "", 3, 2 }, music = "m1", text = "t2" },
            { time = 1000, voice = "v3", reel = { "pic2", 25, 0 } },
            { time = 1000, text = "t3", close = false, skip = 0, pers = { "hero2", 0 } },
            { time = 0, sound = "s2" },
            { time = 1000, reelend = "yes" },
            { time = 1000, sound = "never" },
        },
    },
    -- No final scenes, and no end step: it ends after its last step.
    final = {
        back_name = "cb", int_name = "ci", skip_blocked_time = 0, final_scenes_start_step = 1,
        scenes = { { time = 0, close = 1 }, { time = 5000 } },
    },
}
)lua";

// Plays two small comics written in Lua and checks each step against the comic clock. A23_Open
// starts a comic, Frame and RunTo move the clock, and a step runs in the first frame that reaches
// its summed time, one step per frame. Results are read from the A23 getters, the profile, the
// transition and the log, where each attempt to play a missing sound leaves a line that can be
// counted.
class ComicsTest : public testing_support::FrontTest {
protected:
    // Two scripts are loaded into two places: the nodes and effects go to the engine's Lua state,
    // and the comics to GameScript. Both must succeed before a test can open a comic.
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kComicNodes), 0);
        ASSERT_EQ(GameScript.DoString(kComics), 0);
    }
    // Switches the comic screen off before the base cleanup, since several tests end with the
    // comic still running.
    void TearDown() override {
        ScreenOff(Screen::kComics);
        FrontTest::TearDown();
    }
    // The tests have no sound files, so a request to play one shows up as a "sound not found"
    // line. The number of such lines is the number of times the sound was asked for.
    int Sounds(const std::string& name) { return CountLogLines("sound not found [" + name + "]"); }
    // Frames until the comic clock reaches `ms`; a step of that time has run then.
    void RunTo(int ms) { RunUntil([&] { return A23ElapsedMs() >= ms; }, 20, 1000); }
};

// Walks the intro from its first step to its end and checks the effect of each key a step can
// carry.
TEST_F(ComicsTest, StepsRunByTheClockOnePerFrameWithEveryKey) {
    A23_Open("intro");
    EXPECT_EQ(A23StepCount(), 8);
    EXPECT_EQ(A23HeroName(), "empty");
    EXPECT_EQ(A23FrameName(), "a23_sky_frame");
    // Two frames of 60 ms put the clock at 60 and then 120, on either side of the first step's 100
    // ms.
    Frame(60);
    EXPECT_EQ(A23StepIndex(), 0) << "the first step waits its 100 ms";
    Frame(60);
    EXPECT_EQ(A23StepIndex(), 1);
    EXPECT_EQ(A23HeroName(), "hero");
    EXPECT_EQ(Sounds("a23_hero_app"), 1);
    EXPECT_EQ(A23SlotName(3), "pic");
    EXPECT_TRUE(A23SlotVisible(3));
    // There are two caption places used in turn: "t1" goes to place 1, and the next text, "t2",
    // goes to place 0.
    EXPECT_EQ(A23TextShown(), 1);
    EXPECT_EQ(A23TextName(1), "t1");
    EXPECT_EQ(A23Voice(), "v1");
    EXPECT_EQ(Sounds("v1"), 1);
    EXPECT_TRUE(A23CloseShown());
    EXPECT_TRUE(A23SkipHintShown());
    EXPECT_TRUE(A23SkipBlocked()) << "a new caption holds the skip key";

    RunTo(1100);
    EXPECT_EQ(A23FrameName(), "fr");
    EXPECT_EQ(Sounds("s1"), 1);
    EXPECT_EQ(A23Voice(), "v2");
    EXPECT_TRUE(A23SlotVisible(3)) << "mode 1 starts an effect on the slot";
    // Reel mode 2 hides the slot. It is given with an empty picture name, because only the slot
    // number matters here.
    RunTo(2100);
    EXPECT_FALSE(A23SlotVisible(3));
    EXPECT_EQ(Sounds("m1"), 1);
    EXPECT_EQ(A23TextShown(), 0);
    EXPECT_EQ(A23TextName(0), "t2");
    // Slot 25 is out of range, so the picture is dropped with a log line while the rest of the
    // step, such as its voice, still runs.
    RunTo(3100);
    EXPECT_EQ(A23Voice(), "v3");
    EXPECT_EQ(CountLogLines("picture slot 25 ignored"), 1);
    // Step 4 hides the close button with false and the skip hint with 0. Plain Lua treats 0 as
    // true, so the reader has to accept it as "off" by itself.
    RunTo(4100);
    EXPECT_EQ(A23StepIndex(), 5);
    EXPECT_FALSE(A23CloseShown());
    EXPECT_FALSE(A23SkipHintShown());
    EXPECT_EQ(A23HeroName(), "hero2");
    EXPECT_EQ(Sounds("a23_hero_dis"), 1);
    EXPECT_EQ(Sounds("s2"), 0) << "a step of the same time waits for the next frame";
    // Steps 4 and 5 are both due at 4100 ms, but only one step runs per frame, so "s2" needs this
    // extra frame.
    Frame();
    EXPECT_EQ(Sounds("s2"), 1);
    // The step with reelend finishes the comic at 5100 ms. One more step is due at 6100 ms, and
    // the frames run below prove that its sound is never asked for.
    RunTo(5100);
    EXPECT_TRUE(A23Finished());
    EXPECT_EQ(GetTransition(), Transition::kComicToMap) << "the intro leads to the map";
    RunFrames(100);
    EXPECT_EQ(Sounds("never"), 0);
    EXPECT_FALSE(IsScreenActive(Screen::kComics));
    EXPECT_TRUE(IsScreenActive(Screen::kMap));
    EXPECT_TRUE(LastSavePointName.empty() || LastSavePointName != "game_final");
}

// A skip needs two things: the hint must be showing, and the 200 ms hold after a new caption must
// be over. The test tries a click before each of them and then with both met.
TEST_F(ComicsTest, SkipAdvancesOneStepOnlyWhileTheHintShowsAndTheCaptionHasSettled) {
    A23_Open("intro");
    Frame(60);
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A23StepIndex(), 0) << "no hint yet: the click does nothing";
    EXPECT_LT(A23ElapsedMs(), 100);
    // The first step has run: hint shown but the caption just changed.
    Tap(HGEK_LBUTTON);
    // The frames of this tap carry the clock past 100 ms, so step 0 runs by time alone. An index
    // of 1 and not 2 shows that the click added nothing.
    EXPECT_EQ(A23StepIndex(), 1);
    EXPECT_LT(A23ElapsedMs(), 400);
    RunFrames(10);  // past the 200 ms hold
    EXPECT_FALSE(A23SkipBlocked());
    const int before = A23ElapsedMs();
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A23StepIndex(), 2) << "one press, one step";
    // The skip moves the clock forward to 1100 ms, when step 1 is due, so later steps keep their
    // distance. Step 2, due at 2100 ms, must not run yet, so "m1" stays silent.
    EXPECT_GE(A23ElapsedMs(), 1100);
    EXPECT_LT(A23ElapsedMs() - before, 1100);
    EXPECT_EQ(Sounds("s1"), 1);
    EXPECT_EQ(Sounds("m1"), 0);
}

// Both ways of closing lead to the final scenes instead of ending the comic, and the steps in
// between are passed over without their sounds or voices.
TEST_F(ComicsTest, EscapeAndTheCloseButtonJumpToTheFinalScenes) {
    A23_Open("intro");
    Tap(HGEK_ESCAPE);
    EXPECT_EQ(A23StepIndex(), 0) << "Escape waits for the close button";
    // Step 0 shows the close button at 100 ms, so at 120 ms Escape has become valid while step 1
    // is still far off.
    RunTo(120);
    ASSERT_TRUE(A23CloseShown());
    Tap(HGEK_ESCAPE);
    // The start step 5 in the script counts from one, so it is index 4 here. That step runs and
    // leaves the index at 5.
    EXPECT_EQ(A23StepIndex(), 5) << "step 4 ran in the next frame";
    EXPECT_EQ(A23TextName(0), "t3");
    for (const char* skipped : {"s1", "v2", "m1", "v3"}) EXPECT_EQ(Sounds(skipped), 0) << skipped;
    EXPECT_FALSE(A23Finished());

    // Again, by a click on the button once it has slid in.
    A23_Open("intro");
    // By 500 ms the button has reached its shown position, 900, 50, which is where the click goes.
    // Step 1 is due only at 1100 ms, so "s1" must still be silent.
    RunTo(500);
    ClickAt(900, 50);
    EXPECT_EQ(A23StepIndex(), 5);
    EXPECT_EQ(Sounds("s1"), 0);
}

// Opening the final comic already marks the profile as won, before any step runs. The save point
// is checked later, once the screen has gone.
TEST_F(ComicsTest, FinalComicMarksTheWinEndsOnCloseAndAppliesItsSavePoint) {
    struct Case {
        int tip_before, tip_after;
    };
    // The tip is raised to at least 1 and never lowered: 0 becomes 1, while 1 and 2 stay as they
    // are. The expected extra_num is 1 on each pass, so repeated openings must not add to it.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}}) {
        CurrentProfile.mainmenu_castle_tip = c.tip_before;
        CurrentProfile.is_game_ending = true;
        A23_Open("final");
        EXPECT_FALSE(CurrentProfile.is_game_ending);
        EXPECT_TRUE(CurrentProfile.is_game_win);
        EXPECT_EQ(CurrentProfile.extra_num, 1);
        EXPECT_EQ(CurrentProfile.mainmenu_castle_tip, c.tip_after);
    }
    EXPECT_EQ(Sounds("music_comics_final"), 3);

    // Close shown on the first frame; with the final scenes at step 1 it ends the comic.
    Frame();
    ASSERT_TRUE(A23CloseShown());
    // The final scenes start at the first step, which has already run, so there is nothing left to
    // jump to and Escape finishes the comic.
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(A23Finished());
    EXPECT_EQ(GetTransition(), Transition::kComicToMainMenu);
    RunUntil([] { return !IsScreenActive(Screen::kComics); });
    EXPECT_TRUE(IsScreenActive(Screen::kMainMenu)) << "the final comic returns to the main menu";
    EXPECT_EQ(LastSavePointName, "game_final");
}

// The steps are due at 0 and 5000 ms. At 5000 the last one runs and the index reaches 2, the
// number of steps, but the end is noticed only in the following frame.
TEST_F(ComicsTest, ComicWithoutEndStepEndsAfterItsLastStep) {
    A23_Open("final");
    RunTo(5000);
    EXPECT_EQ(A23StepIndex(), 2);
    EXPECT_FALSE(A23Finished());
    Frame();
    EXPECT_TRUE(A23Finished());
    EXPECT_EQ(GetTransition(), Transition::kComicToMainMenu);
}

// Opening twice must not register the skip key twice, so the key list still holds one entry.
TEST_F(ComicsTest, ClockStandsStillWhileTheWindowIsInactiveAndSkipKeyIsAddedOnce) {
    A23_Open("intro");
    A23_Open("intro");
    EXPECT_EQ(ComicSkipKeys.Size(), 1);
    Frame(50);
    const int at = A23ElapsedMs();
    AppInactive = true;
    RunFrames(20);
    EXPECT_EQ(A23ElapsedMs(), at);
    AppInactive = false;
    // The clock moves by exactly this frame's 50 ms. The time spent inactive is lost and not
    // caught up, so no steps rush past when the window returns.
    Frame(50);
    EXPECT_EQ(A23ElapsedMs(), at + 50);
}

TEST_F(ComicsTest, StepsBeyondTheHundredAreCutWithOneLogLine) {
    // Replaces only the scenes of the intro loaded in SetUp, so its other settings stay valid. Of
    // the 130 steps, those above kComicMaxSteps are dropped, and the single log line gives the
    // full number.
    ASSERT_EQ(GameScript.DoString("a23_comics.intro.scenes = {} for i = 1, 130 do a23_comics.intro.scenes[i] = { time = 10 } end"), 0);
    A23_Open("intro");
    EXPECT_EQ(A23StepCount(), kComicMaxSteps);
    EXPECT_EQ(CountLogLines("has 130 steps"), 1);
}

}  // namespace
