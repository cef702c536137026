/*
 * Drives the hover labels of CoverText with a faked mouse and hand-made frames. The fixture
 * defines effects, two hit shapes and one text group, then loads the group and two of its entries.
 * The tests follow a label through resting, ready, shown and leaving, and check which entries are
 * kept. Unlike a plain timer, the count starts at 0 on the first frame over a shape, and the label
 * comes up one frame after it is ready, so the frame counts in the tests depend on both.
 */
#include <gtest/gtest.h>

#include "engine/tern_config.h"
#include "engine/tern_lua.h"
#include "game/shell/cover_text.h"
#include "game/shell/hit_shapes.h"
#include "tests/game/shell_fixture.h"

using namespace game;

namespace {

class ShellCoverTextTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        tern_engine::EngineConfig.screen_width = 1024;
        tern_engine::EngineConfig.screen_heigth = 768;
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
FX.label_in = { stopflags = 1, restarts = 0, lifetime = 100, pos = { 0, 0, 0, 0 } }
FX.label_out = { stopflags = 1, restarts = 0, lifetime = 150, pos = { 0, 0, 0, 0 } }
)lua"),
                  0);
        // A rect is x, y, width, height: the right shape runs from 600 to 600 + 424 = 1024, which
        // leaves a gap from 300 to 600 that touches neither.
        ASSERT_EQ(IntersectScript.DoString(R"lua(
labels = {
    left = { nr = 1, rect = { { 0, 0, 300, 768 } } },
    right = { nr = 1, rect = { { 600, 0, 424, 768 } } },
}
)lua"),
                  0);
        ASSERT_EQ(CoverTextScript.DoString(R"lua(
covertext = {
    g = {
        default_node = "noimage", default_node_left = "label_l", default_node_right = "label_r",
        default_intersect_group = "labels", default_time_wait = 300,
        default_fx_appear = "label_in", default_fx_disappear = "label_out",
        sound_app_name = "snd_app", sound_dis_name = "snd_dis",
        left = { intersect = "left", text = "on the left" },
        right = { intersect = "right", text = "on the right", ttime = 100 },
        mute = { intersect = "left", text = "" },
        nowhere = { text = "no shape" },
    },
}
)lua"),
                  0);
        // LoadEntries takes names from within the group, so the group has to be loaded first.
        text.Load("g");
        text.LoadEntries("left");
        text.LoadEntries("right");
    }

    void Mouse(float x, float y) { fake->SetMousePos(x, y); }
    void Step(int ms = 100) {
        Frame(ms);
        text.Update();
        text.Render();
    }

    CoverText text;
};

TEST_F(ShellCoverTextTest, TheLabelComesUpTheFrameAfterItsRestTime) {
    Mouse(100, 100);
    // The wait is 300 ms and must be passed: frame 4 stands at exactly 300 and is not ready, frame
    // 5 at 400 is, and frame 6 shows the label.
    const int expected_ms[] = {0, 100, 200, 300, 400};
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        EXPECT_EQ(text.GetHoverMs(), expected_ms[frame]) << "frame " << frame + 1;
        EXPECT_FALSE(text.IsShown());
        EXPECT_EQ(text.IsReady(), frame == 4) << "frame " << frame + 1;
    }
    Step();
    EXPECT_TRUE(text.IsShown()) << "up on the sixth frame";
    ASSERT_TRUE(text.GetLabel());
    EXPECT_EQ(text.GetLabel()->GetText(), u"on the left");
}

TEST_F(ShellCoverTextTest, TheSideOfTheLabelFollowsTheScreenHalf) {
    // Stretched over the whole screen, so that 511 and 512 hit the same entry and only the screen
    // half can make the difference.
    ASSERT_EQ(IntersectScript.DoString("labels.left.rect[1] = { 0, 0, 1024, 768 }"), 0);
    struct Case {
        float x;
        const char* node;
    };
    for (const Case& c : {Case{511.0f, "label_l"}, Case{512.0f, "label_r"}}) {
        // Takes away the label of the case before; otherwise IsShown would end the loop at once
        // and the old side would be compared.
        text.Hide();
        Mouse(c.x, 100);
        for (int i = 0; i < 6 && !text.IsShown(); ++i) Step();
        ASSERT_TRUE(text.IsShown());
        EXPECT_EQ(text.GetLabelDescriptor(), c.node) << "x = " << c.x;
    }
}

TEST_F(ShellCoverTextTest, MovingToAnotherShapeRestartsTheCount) {
    Mouse(100, 100);
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_TRUE(text.IsShown());

    Mouse(700, 100);
    // One frame does it all: the old label starts to leave, its sound plays, and the count for the
    // new shape begins at 0.
    Step();
    EXPECT_FALSE(text.IsShown());
    EXPECT_TRUE(text.IsVisible()) << "the old label leaves with its effect";
    EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 1);
    EXPECT_EQ(text.GetHoverMs(), 0);
    Step();
    // The 150 ms effect has ended before the new 100 ms rest is over: the
    // count starts once more.
    Step();
    EXPECT_FALSE(text.IsVisible());
    EXPECT_EQ(text.GetHoverMs(), 0);
    // The right entry waits only 100 ms, but again it has to be passed, so 200 is the first count
    // that is ready and the label follows a frame later.
    Step();
    Step();
    Step();
    EXPECT_FALSE(text.IsShown()) << "0, 100, 200: ready only now";
    Step();
    EXPECT_TRUE(text.IsShown());
    EXPECT_EQ(text.GetLabel()->GetText(), u"on the right");
    EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 1) << "the sound played once";
}

TEST_F(ShellCoverTextTest, EntriesWithoutTextOrShapeAreNotKeptAndAtMostHundred) {
    EXPECT_EQ(text.Count(), 2);
    // An empty text, a missing shape and an empty name are each skipped quietly, leaving the count
    // at 2.
    text.LoadEntries("mute");
    text.LoadEntries("nowhere");
    text.LoadEntries("");
    EXPECT_EQ(text.Count(), 2);
    // Loading the same name again adds another entry, so 2 + 120 would be 122 without the limit.
    for (int i = 0; i < 120; ++i) text.LoadEntries("left");
    EXPECT_EQ(text.Count(), CoverText::kMaxEntries);
}

TEST_F(ShellCoverTextTest, ClearRemovesAShownLabelAtOnce) {
    Mouse(100, 100);
    for (int i = 0; i < 6; ++i) Step();
    ASSERT_TRUE(text.IsShown());
    // Clear skips the disappear effect and its sound, unlike moving the mouse off the shape.
    text.Clear();
    EXPECT_FALSE(text.IsVisible());
    EXPECT_EQ(text.Count(), 0);
    Step();
    EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 0);
}

}  // namespace
