/*
 * Drives hover hints, kept in the numbered slots of a CoverNodeSet, with a faked mouse and
 * hand-made frames. The fixture first runs three Lua scripts: effects and nodes, hit shapes, and
 * the hint groups with their windows and lists. They refer to each other by name only, so a name
 * changed in one has to change in the others. The tests then load a list, place the mouse, step
 * frames and look at the slots, or check how the lists themselves load. No sound is defined, so a
 * "sound not found" log line serves as the sign that one was played.
 */
#include <gtest/gtest.h>

#include "engine/tern_config.h"
#include "engine/tern_lua.h"
#include "game/shell/cover_node.h"
#include "game/shell/hit_shapes.h"
#include "tests/game/shell_fixture.h"

using namespace game;

namespace {

class ShellCoverNodeTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        // The quadrant cases count on this size: half the width is 512, the x that two of them sit
        // on.
        tern_engine::EngineConfig.screen_width = 1024;
        tern_engine::EngineConfig.screen_heigth = 768;
        // DoString gives 0 when the chunk ran. The 300 ms of hint_out is what the leaving test
        // counts off in frames of 100 ms.
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
FX.hint_in = { stopflags = 1, restarts = 0, lifetime = 100, pos = { 0, 0, 0, 0 } }
FX.hint_out = { stopflags = 1, restarts = 0, lifetime = 300, pos = { 0, 0, 0, 0 } }
for _, q in ipairs({ "lu", "ru", "rd", "ld" }) do
    NODES["win_" .. q] = { id = "win_" .. q, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
NODES.hint_content = { id = "content", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
)lua"),
                  0);
        // Shape "sN" is a band from x = N * 10; "far" lies in the corner.
        ASSERT_EQ(IntersectScript.DoString(R"lua(
hints = { far = { nr = 1, rect = { { 0, 0, 5, 5 } } } }
for n = 0, 9 do hints["s" .. n] = { nr = 1, rect = { { n * 10, 100, 1000, 600 } } } end
hints.whole = { nr = 1, rect = { { 0, 0, 1024, 768 } } }
)lua"),
                  0);
        // Keys missing from an entry come from the default_ keys of its group: "whole" has no
        // ttime and waits 500 ms, while "quick" sets 0 and the "sN" entries set 200.
        ASSERT_EQ(CoverNodeScript.DoString(R"lua(
covernodes = {
    g = {
        default_ttime = 500, default_win = "style", default_intersect_group = "hints",
        default_fx_app = "hint_in", default_fx_dis = "hint_out",
        sound_app_name = "snd_app", sound_dis_name = "snd_dis",
        far = { intersect = "far", node = "hint_content" },
        whole = { intersect = "whole", node = "hint_content" },
        quick = { intersect = "whole", node = "hint_content", ttime = 0 },
    },
}
for n = 0, 9 do covernodes.g["s" .. n] = { intersect = "s" .. n, node = "hint_content", ttime = 200 } end
windows = {
    style = {
        node = { left_up = "win_lu", right_up = "win_ru", right_down = "win_rd", left_down = "win_ld" },
        hotspot = { left_up = { 1, 2 }, right_up = { 3, 4 }, right_down = { 5, 6 }, left_down = { 7, 8 } },
    },
}
managers = {
    one = { { "g", "whole" } },
    quick = { { "g", "quick" } },
    -- Slots 3, 7 and 9 overlap where x >= 90; the others lie elsewhere.
    overlap = { { "g", "far" }, { "g", "far" }, { "g", "far" }, { "g", "s3" }, { "g", "far" },
                { "g", "far" }, { "g", "far" }, { "g", "s7" }, { "g", "far" }, { "g", "s9" } },
    broken = { { "g", "far" }, { "g", "far" }, { "g", "far" }, 4, { "g", "far" } },
}
managers.many = {}
for i = 1, 60 do managers.many[i] = { "g", "far" } end
)lua"),
                  0);
    }

    void Mouse(float x, float y) { fake->SetMousePos(x, y); }
    // One frame of the owning screen.
    void Step(int ms = 100) {
        // The frame goes first, so that Update already counts this step's time: after the first
        // Step of 100 ms a hovered hint stands at 100, not 0.
        Frame(ms);
        set.Update();
        set.Render();
    }

    CoverNodeSet set;
};

TEST_F(ShellCoverNodeTest, AHintComesUpAfterItsRestTime) {
    set.LoadManager("one");
    const CoverNode& hint = set.Slot(0);
    EXPECT_EQ(hint.GetRestTime(), 500) << "the group's default";
    Mouse(100, 100);
    // The rest time must be passed, not just reached: five frames give 5 * 100 = 500, which is
    // still not enough, and the sixth gives 600.
    for (int frame = 1; frame <= 5; ++frame) {
        Step();
        EXPECT_FALSE(hint.IsShown()) << "frame " << frame << ": " << hint.GetHoverMs() << " ms is not past 500";
    }
    Step();
    EXPECT_TRUE(hint.IsShown()) << "600 ms on the sixth frame";
    EXPECT_EQ(CountLogLines("sound not found [snd_app]"), 1);

    set.LoadManager("quick");
    Step(1);
    EXPECT_TRUE(set.Slot(0).IsShown()) << "a rest time of 0 shows on the first frame with time";
}

TEST_F(ShellCoverNodeTest, TheWindowFollowsTheQuadrantOfTheMouse) {
    struct Case {
        float x, y;
        const char* window;
        float hot_x, hot_y;
    };
    // The middle line x = 512 belongs to the right window in the upper half but to the left one in
    // the lower half. The last two numbers are the hotspot pair of the window in the Lua table,
    // which the window takes over as its position unchanged.
    const Case cases[] = {
        {100, 100, "win_lu", 1, 2},
        {512, 100, "win_ru", 3, 4},
        {900, 700, "win_rd", 5, 6},
        {512, 700, "win_ld", 7, 8},  // the middle line of the lower half
        {100, 700, "win_ld", 7, 8},
    };
    for (const Case& c : cases) {
        // Loading the list again starts each case with a fresh hint, so the window is chosen for
        // this mouse position and not carried over from the case before.
        set.LoadManager("quick");
        Mouse(c.x, c.y);
        Step(1);
        const CoverNode& hint = set.Slot(0);
        ASSERT_TRUE(hint.IsShown());
        EXPECT_EQ(hint.GetWindow()->GetId(), c.window) << c.x << ", " << c.y;
        EXPECT_EQ(hint.GetWindow()->GetPosition().x, c.hot_x);
        EXPECT_EQ(hint.GetWindow()->GetPosition().y, c.hot_y);
        EXPECT_EQ(hint.GetContent()->GetParent(), hint.GetWindow().get()) << "the content moves to the new window";
        EXPECT_EQ(hint.GetRoot()->GetPosition().x, c.x) << "the hint follows the mouse";
    }
}

TEST_F(ShellCoverNodeTest, LeavingPlaysTheDisappearEffectOnceAndStaysUntilItEnds) {
    set.LoadManager("quick");
    // Narrowed after the list was loaded, so the test also needs the shape to be looked up while
    // hovering: with the old full-screen shape the mouse at x = 700 would still be on it.
    ASSERT_EQ(IntersectScript.DoString("hints.whole.rect[1] = { 0, 0, 500, 768 }"), 0);
    Mouse(100, 100);
    Step();
    ASSERT_TRUE(set.Slot(0).IsShown());
    Mouse(700, 100);
    Step();
    const CoverNode& hint = set.Slot(0);
    EXPECT_FALSE(hint.IsShown());
    EXPECT_TRUE(hint.IsVisible()) << "drawn while the effect runs";
    EXPECT_EQ(hint.GetRoot()->GetPosition().x, 100) << "where the mouse left it";
    // Counted from the frame of leaving, two more frames reach 200 ms and the hint is still drawn;
    // the third makes up the 300 ms and it goes.
    Step();
    Step();
    EXPECT_TRUE(hint.IsVisible());
    Step();
    EXPECT_FALSE(hint.IsVisible()) << "gone when the 300 ms effect has finished";
    EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 1) << "the sound plays once";
}

TEST_F(ShellCoverNodeTest, TheLowestSlotWins) {
    set.LoadManager("overlap");
    // Slots count from 0 while Lua lists count from 1, so the fourth entry of "overlap" is slot 3.
    ASSERT_EQ(set.Find("g", "s3"), 3);
    ASSERT_EQ(set.Find("g", "s7"), 7);
    ASSERT_EQ(set.Find("g", "s9"), 9);
    // Slot 3's shape starts further right: at x = 150 only slots 7 and 9 are touched.
    ASSERT_EQ(IntersectScript.DoString("hints.s3.rect[1] = { 200, 100, 800, 600 }"), 0);
    Mouse(150, 300);
    // These hints rest for 200 ms, so two frames of 100 ms are not enough and the third, at 300,
    // brings slot 7 up.
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_TRUE(set.Slot(7).IsShown());
    EXPECT_FALSE(set.Slot(9).IsHovering()) << "above the slot that is up nothing starts";

    Mouse(300, 300);  // on all three shapes
    Step();
    EXPECT_FALSE(set.Slot(7).IsShown()) << "touching a lower slot's shape dismisses the hint that is up";
    EXPECT_TRUE(set.Slot(3).IsHovering());
    // Slot 3 has to wait out its own 200 ms; the time slot 7 had gathered does not pass to it.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(set.Slot(3).IsShown());
    EXPECT_FALSE(set.Slot(9).IsHovering());
    EXPECT_FALSE(set.Slot(9).IsShown());
}

TEST_F(ShellCoverNodeTest, SwitchingAHintOffRemovesItAtOnce) {
    set.LoadManager("quick");
    Mouse(100, 100);
    Step(1);
    ASSERT_TRUE(set.Slot(0).IsShown());
    set.Enable("g", "quick", false);
    EXPECT_FALSE(set.Slot(0).IsVisible());
    // The mouse is still on the shape and the rest time is 0, so this frame would bring the hint
    // back if it were still switched on.
    Step();
    EXPECT_FALSE(set.Slot(0).IsShown()) << "switched off, it does nothing";
    EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 0) << "no disappear sound";
    set.Enable("g", "not_loaded", true);  // no such slot: nothing happens
    set.Enable("g", "quick", true);
    Step(1);
    EXPECT_TRUE(set.Slot(0).IsShown());
}

TEST_F(ShellCoverNodeTest, ListsLoadUpToFiftyHintsAndStopAtAWrongEntry) {
    // The list has 60 entries; those past the fiftieth are dropped without an error.
    set.LoadManager("many");
    EXPECT_EQ(set.UsedCount(), 50);
    // The fourth entry is a number instead of a pair. Loading ends there, so the valid fifth entry
    // is not taken either, and the three before it stay in use.
    set.LoadManager("broken");
    EXPECT_EQ(set.UsedCount(), 3) << "loading again replaces the list";
    // Add appends behind the loaded hints, here into the fourth slot.
    set.Add("g", "far");
    EXPECT_EQ(set.UsedCount(), 4);
}

TEST_F(ShellCoverNodeTest, AHintOfAMissingEntryIsADataError) {
    // Unlike a wrong entry in a list, which just ends the loading, a pair whose group or entry
    // does not exist throws.
    EXPECT_THROW(set.Add("g", "no_such_entry"), tern_engine::Lua::Error);
    EXPECT_THROW(set.Add("no_such_group", "far"), tern_engine::Lua::Error);
}

}  // namespace
