// The olive-tree scene: the upgrade's timed steps with the save point at
// the first, the hero's pages turned by clicks, no input while anything
// runs, and the way back by button or Escape.
#include <gtest/gtest.h>

#include "engine/tern_lua.h"
#include "game/city/save_points.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a49_olive.h"
#include "game/shell/random_geometry.h"
#include "game/shell/transitions.h"
#include "tests/game/city_fixture.h"

using namespace game;

namespace {

// The back button at (500, 600) once shown; three pages for the step from
// level 0 to 1, none for the step to 3.
const char kOliveNodes[] = R"lua(
GUI.a49_back = { type = 1, name = "a49_back", width = 80, height = 80,
                 node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
FX.a31_show = { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                velocity = { type = 1; param = 0; data = { 0, 100000, 100000 } } }
texts.man_edip = { a49_win_text_1 = { "one", "two", "three" } }
)lua";

// Asking for 25 surrounding sounds goes above the cap of twenty checked below. The shown position
// of the back button is the point the tests click; the hidden one lies away at x = 1200.
const char kOliveTable[] = R"lua(
a49_olive = {
    dust_fast_time_start = { 3000, 3001 }, dust_fast_time = { 5000, 5001 },
    button_back_show_pos = { 500, 600 }, button_back_hide_pos = { 1200, 600 },
    hero_cloud_start_pos = {}, hero_cloud_end_pos = {},
    sounds = { sound_surr_num = 25, sound_surr_name = {}, sound_surr_time = {} },
}
)lua";

class FrontOliveSceneTest : public testing_support::FrontTest {
protected:
    // The nodes and texts go into the engine's Lua state, the a49_olive table into GameScript.
    // Growth starts at level 0, so an upgrade leads to level 1 unless a test sets another level
    // before opening.
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kOliveNodes), 0);
        ASSERT_EQ(GameScript.DoString(kOliveTable), 0);
        // The seam is a member of the fixture, so TearDown has to clear this pointer before the
        // object dies.
        SetSavePointSeam(&seam_);
        ResetTransition();
        CurrentProfile.olive = 0;
    }
    void TearDown() override {
        // A test may end with the scene still open, as the one for level 7 does.
        if (IsScreenActive(Screen::kOlive)) A49_Close();
        SetSavePointSeam(nullptr);
        LastSavePointName.clear();
        FrontTest::TearDown();
    }
    // Frames of 50 ms with a click and an Escape in the middle; true when
    // neither started a transition.
    bool PokeWhile(int ms) {
        bool quiet = true;
        for (int t = 0; t < ms; t += 50) {
            Frame(50);
            // The poke comes only if half of ms is a multiple of 50: 800 gives t = 400, 3800 gives
            // 1900. A negative ms runs no frame and returns true.
            if (t == ms / 2) {
                Tap(HGEK_ESCAPE);
                ClickAt(500, 600);
                quiet = quiet && !IsTransitionRunning();
            }
        }
        return quiet;
    }
    testing_support::RecordingSeam seam_;
};

TEST_F(FrontOliveSceneTest, TheUpgradeGrowsTheTreeThenTheHeroSpeaksPageByPage) {
    A49_Open(true);
    EXPECT_EQ(A49OliveNodeName(), "a49_olive_01");
    EXPECT_EQ(A49PageCount(), 3);
    EXPECT_EQ(A49AmbientCount(), 20) << "at most twenty ambient sounds";
    Frame(16);
    EXPECT_EQ(A49UpgradeStep(), 1) << "the first step comes at once";
    EXPECT_EQ(CurrentProfile.olive, 1);
    EXPECT_EQ(LastSavePointName, "olive_upgrade_1");
    EXPECT_EQ(A49OliveNodeName(), "a49_olive_01") << "the new look waits for the next step";

    // 1000, 4000 and 8000 ms of growing, then the hero: 1, 2000, 1000, 3000
    // and 3000 ms until the pages wait. Nothing reacts meanwhile.
    const struct { int ms; bool upgrading; int step; } waits[] = {
        {1000, true, 2}, {4000, true, 3}, {8000, false, 0}, {1, false, 1}, {2000, false, 2},
        {1000, false, 3}, {3000, false, 4}, {3000, false, 5},
    };
    // Two counters follow each other: the upgrade's while the tree grows, then the hero's, which
    // starts at 0. That is why the 8000 ms row goes from upgrade step 3 to hero step 0.
    auto step = [] { return A49Upgrading() ? A49UpgradeStep() : A49HeroStep(); };
    for (const auto& w : waits) {
        SCOPED_TRACE(w.ms);
        const int before = step();
        // Stopping 200 ms early keeps the poke inside the current step. For the 1 ms row this
        // passes -199, so nothing is poked there.
        EXPECT_TRUE(PokeWhile(w.ms - 200)) << "no input while the scene plays";
        EXPECT_EQ(step(), before);
        // Up to 400 ms in fine frames cover the 200 ms left and 200 more. The loop ends on the
        // frame that changes the step, so the next row's time counts from there.
        for (int t = 0; t < 400 && step() == before; t += 10) Frame(10);
        EXPECT_EQ(A49Upgrading(), w.upgrading);
        EXPECT_EQ(step(), w.step);
        if (w.upgrading && w.step == 2) EXPECT_EQ(A49OliveNodeName(), "a49_olive_02");
    }
    EXPECT_TRUE(A49HeroRunning());

    // Three pages, three clicks: the next click counts 1500 ms after a turn.
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A49CurrentPage(), 1);
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A49CurrentPage(), 1) << "too soon after the turn";
    // 80 frames of 20 ms make 1600 ms, just past the 1500 ms lock.
    RunFrames(80, 20);
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A49CurrentPage(), 2);
    RunFrames(80, 20);
    // Pages count from 0, so with three pages the click on page 2 finds no next one and closes the
    // window.
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A49HeroStep(), 7) << "the text window closes";
    RunUntil([] { return !A49HeroRunning(); }, 50, 100);
    EXPECT_FALSE(A49HeroRunning());
    EXPECT_EQ(CurrentProfile.olive, 1) << "leaving keeps the growth";

    RunFrames(5);
    ClickAt(500, 600);
    EXPECT_EQ(GetTransition(), Transition::kOliveToMap);
}

// Level 7 stays 7 although the scene is opened as an upgrade, and the save point is still
// reported. Node names run one ahead of the level: level 0 shows 01, level 7 shows 08.
TEST_F(FrontOliveSceneTest, AtTheTopTheTreeStaysAndWithoutPagesOneClickEndsTheWindow) {
    CurrentProfile.olive = 7;
    A49_Open(true);
    Frame(16);
    EXPECT_EQ(CurrentProfile.olive, 7);
    EXPECT_EQ(LastSavePointName, "olive_upgrade_7");
    // The waits of the test above add up to 13 s of growing and 9 s of the hero, hence the
    // generous limit.
    RunUntil([] { return A49HeroStep() == 5; }, 50, 1000);
    EXPECT_EQ(A49OliveNodeName(), "a49_olive_08");
    EXPECT_EQ(A49PageCount(), 0);
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A49HeroStep(), 7) << "the text window closes";
}

TEST_F(FrontOliveSceneTest, LeavingGoesBackWhereTheSceneWasOpenedAndNotDuringATransition) {
    for (int origin : {0, 1}) {
        SCOPED_TRACE(origin);
        ResetTransition();
        A49_Open(false);
        // The origin is set after opening, so it is the value at the time of leaving that decides:
        // 1 leads to the main menu, 0 to the map.
        OliveSceneOrigin = origin;
        EXPECT_FALSE(A49Upgrading());
        RunFrames(5);
        StartTransition(Transition::kMainMenuToHeroGallery);
        Tap(HGEK_ESCAPE);
        EXPECT_EQ(GetTransition(), Transition::kMainMenuToHeroGallery) << "no leaving while a transition runs";
        ResetTransition();
        Tap(HGEK_ESCAPE);
        EXPECT_EQ(GetTransition(), origin == 1 ? Transition::kOliveToMainMenu : Transition::kOliveToMap);
        // The transition is not played to its end here, so the scene is closed by hand before the
        // next round opens it again.
        A49_Close();
        EXPECT_FALSE(IsScreenActive(Screen::kOlive));
    }
}

// The result is a third of the music volume in whole numbers: 50 gives 16, 100 gives 33. The sound
// volume only has to be above zero, as 40 and 1 show; a zero on either side gives -1.
TEST(OliveSceneDuck, TheHeroMusicIsLoweredOnlyWithBothVolumes) {
    const struct { int music, sound, percent; } cases[] = {{50, 40, 16}, {50, 0, -1}, {0, 40, -1}, {100, 1, 33}};
    for (const auto& c : cases) EXPECT_EQ(A49DuckPercent(c.music, c.sound), c.percent) << c.music << " " << c.sound;
}

}  // namespace
