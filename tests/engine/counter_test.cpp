/*
 * Loads counters from Lua descriptors, advances them by a controlled frame time and compares the
 * frames they show with sequences worked out by hand. CounterTest puts each descriptor into the
 * global COUNTER table and sets the time through the fake HGE, which Counter::Update then reads. A
 * frame ends only when the elapsed time exceeds its duration, and what is left over is carried
 * into the next one; the expected sequences rest on this. The last test drives a CounterNode
 * through its update and render steps and checks the transparency of the quads it draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_counter.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

// Descriptors are positional. As the cases below show, the first five values are the mode, the
// backward flag, the first and last frame and the starting frame. Then come the stop frame, the
// cycles to finish before stopping, the step, the random flag and the duration. Pairs of frame and
// duration may follow.
class CounterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        // A fixed seed makes the random durations the same in every run, so a test cannot fail by
        // chance.
        SetRandomState(7);
        Run("IMAGES = nil; COUNTER = {}");
    }
    void TearDown() override {
        // Runs before the base tear-down, while the engine's Lua state is still there to be used.
        Run("COUNTER = nil; NODES = nil");
        EngineTest::TearDown();
    }
    // A failed ASSERT leaves only this function, so the calling test goes on after a script error
    // and may report further failures.
    void Run(const std::string& lua) { ASSERT_EQ(Lua::GetEngineState()->DoString(lua), 0) << lua; }
    void SetFrameMs(int ms) {
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        fake->StepFrame();  // no frame function: only the clock moves
        // The engine cuts fractions of a millisecond off, so a float that falls just short would
        // come back one lower; the assert catches that before it distorts a sequence.
        ASSERT_EQ(GetFrameDeltaMs(), ms);
    }
    Counter Load(const std::string& descriptor) {
        // Each call overwrites the same entry, c, so a counter loaded earlier must not depend on
        // the table any longer.
        Run("COUNTER.c = " + descriptor);
        Counter c;
        c.Load("c");
        return c;
    }
    // The frame after each of n updates of ms milliseconds.
    std::vector<int> Frames(Counter& c, int n, int ms) {
        // The clock moves once here, and each Update below reads that same frame time again.
        SetFrameMs(ms);
        std::vector<int> frames;
        for (int i = 0; i < n; ++i) {
            c.Update();
            frames.push_back(c.GetFrame());
        }
        return frames;
    }
};

typedef std::vector<int> Seq;

}  // namespace

TEST_F(CounterTest, PlaysItsFramesInOrder) {
    // With 100 ms steps and 100 ms frames the first update still shows frame 0, because 100 does
    // not exceed 100; the second reaches 200, moves on to frame 1 and keeps 100.
    struct Case {
        const char* what;
        const char* descriptor;
        int updates, ms;
        Seq frames;
    } cases[] = {
        {"loop", "{ 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 }", 9, 100, {0, 1, 2, 3, 0, 1, 2, 3, 0}},
        {"back and forth", "{ 1, 0, 0, 3, 0, -10000, 0, 1, false, 100 }", 10, 100, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}},
        {"backward loop", "{ 0, 1, 2, 5, 4, -10000, 0, 1, false, 100 }", 6, 100, {4, 3, 2, 5, 4, 3}},
        {"two frames a step", "{ 0, 0, 0, 5, 0, -10000, 0, 2, false, 100 }", 5, 100, {0, 2, 4, 0, 2}},
        {"runs off its end", "{ 2, 0, 0, 2, 0, -10000, 0, 1, false, 100 }", 5, 100, {0, 1, 2, 3, 4}},
        {"stops on its second arrival at frame 3", "{ 0, 0, 0, 3, 0, 3, 1, 1, false, 100 }", 11, 100,
         {0, 1, 2, 3, 0, 1, 2, 3, 3, 3, 3}},
        {"subcycle 1..2 repeated twice", "{ 0, 0, 0, 4, 0, -10000, 0, 1, false, 100, subcycles = {"
         " { frame1 = 2, frame2 = 1, repeat_min = 2, repeat_max = 2 } } }", 11, 100, {0, 1, 2, 1, 2, 1, 2, 3, 4, 0, 1}},
        {"frame 2 lasts 300 ms", "{ 0, 0, 0, 3, 0, -10000, 0, 1, false, 100, 2, 300 }", 8, 100,
         {0, 1, 2, 2, 2, 3, 0, 1}},
        {"250 ms steps two or three 100 ms frames", "{ 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 }", 3, 250, {2, 0, 3}},
    };
    for (const Case& c : cases) {
        Counter counter = Load(c.descriptor);
        EXPECT_EQ(Frames(counter, c.updates, c.ms), c.frames) << c.what;
    }

    Counter loop = Load("{ 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 }");
    Frames(loop, 1, 250);
    // 250 ms uses up frames 0 and 1 and leaves 50 ms in frame 2, so the previous frame is 1
    // although no update ever showed it.
    EXPECT_FLOAT_EQ(loop.GetElapsed(), 50);
    EXPECT_EQ(loop.GetPreviousFrame(), 1);
}

TEST_F(CounterTest, BackAndForthCountsItsTurnsAndScalesTheWayBack) {
    // In the place of a frame number, 1000 ends the list of pairs, and the value after it is a
    // percentage applied to durations on the backward way: 50 turns 100 ms into 50.
    Counter c = Load("{ 1, 0, 0, 3, 0, -10000, 0, 1, false, 100, 1000, 50 }");
    Seq frames, cycles, durations;
    // Steps much shorter than any frame make sure that no frame is skipped.
    SetFrameMs(10);
    while (frames.size() < 10) {
        c.Update();
        // Only changes are recorded; the empty check comes first because back() on an empty vector
        // is undefined.
        if (frames.empty() || frames.back() != c.GetFrame()) {
            frames.push_back(c.GetFrame());
            cycles.push_back(c.GetCycles());
            durations.push_back(static_cast<int>(c.GetCurrentDuration()));
        }
    }
    EXPECT_EQ(frames, (Seq{0, 1, 2, 3, 2, 1, 0, 1, 2, 3}));
    // A turn is counted on leaving the end frame, not on reaching it: frame 3 still belongs to
    // cycle 0 and frame 2 after it to cycle 1.
    EXPECT_EQ(cycles, (Seq{0, 0, 0, 0, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(durations, (Seq{100, 100, 100, 100, 50, 50, 50, 100, 100, 100}));

    // A percentage after the terminator applies to a counter that starts backward.
    Counter backward = Load("{ 0, 1, 0, 3, 3, -10000, 0, 1, false, 100, 1, 40, 1000, 200 }");
    EXPECT_FLOAT_EQ(backward.GetCurrentDuration(), 200);
    // 201 ms is just over the 200 ms of frame 3, so 1 ms is carried; the next 200 then make 201
    // and end frame 2 as well.
    Frames(backward, 1, 201);
    EXPECT_EQ(backward.GetFrame(), 2);
    Frames(backward, 1, 200);
    EXPECT_EQ(backward.GetFrame(), 1);
    // Frame 1 has its own 40 ms, and the 200 percent applies to that too.
    EXPECT_FLOAT_EQ(backward.GetCurrentDuration(), 80);
}

TEST_F(CounterTest, RandomDurationsIncludeOneAboveTheUpperBound) {
    bool saw_low = false, saw_high = false;
    for (int run = 0; run < 300; ++run) {
        // With the random flag set, two bounds stand where the single duration was.
        Counter c = Load("{ 0, 0, 0, 99, 0, -10000, 0, 1, true, 50, 60 }");
        const int d = static_cast<int>(c.GetCurrentDuration());
        ASSERT_GE(d, 50);
        ASSERT_LE(d, 61);
        saw_low = saw_low || d == 50;
        saw_high = saw_high || d == 61;
    }
    EXPECT_TRUE(saw_low);
    EXPECT_TRUE(saw_high);

    // Per-frame bounds of a random counter come in threes.
    Counter c = Load("{ 0, 0, 0, 3, 0, -10000, 0, 1, true, 100, 100, 0, 7, 7 }");
    // Frame 0 takes its own bounds, 7 and 7, instead of the general 100 and 100.
    EXPECT_FLOAT_EQ(c.GetCurrentDuration(), 7);
}

TEST_F(CounterTest, MissingDescriptorLeavesTheCounterIdle) {
    Counter c;
    c.Load("nowhere");
    EXPECT_EQ(CountLogLines("| Error     | counter descriptor [nowhere] not found"), 1);
    // Even 500 ms a step moves nothing, though the duration is 0, so an unloaded counter is not
    // treated as one with very short frames.
    EXPECT_EQ(Frames(c, 3, 500), (Seq{0, 0, 0}));
    EXPECT_FLOAT_EQ(c.GetCurrentDuration(), 0);

    // A loaded counter keeps running when a later load misses.
    c = Load("{ 0, 0, 0, 3, 2, -10000, 0, 1, false, 100 }");
    c.Load("gone");
    // The counter started at frame 2, and 101 ms is enough to leave it, so its earlier descriptor
    // is still in force.
    EXPECT_EQ(Frames(c, 1, 101), Seq{3});

    // Without the whole table the outcome must be the same logged error, not a Lua failure.
    Run("COUNTER = nil");
    Counter no_table;
    no_table.Load("c");
    EXPECT_EQ(CountLogLines("counter descriptor [c] not found"), 1);
}

TEST_F(CounterTest, DataThatWouldHangOrOverrunIsTamed) {
    // Durations of 0 (here missing) or below count as 1 ms: the update ends.
    Counter zero = Load("{ 0, 0, 0, 3, 0, -10000, 0, 1, false }");
    EXPECT_EQ(Frames(zero, 1, 10), Seq{1});  // nine 1 ms frames passed, 1 ms left
    EXPECT_FLOAT_EQ(zero.GetElapsed(), 1);
    Counter negative = Load("{ 1, 0, 0, 3, 0, -10000, 0, 1, false, 100, 1000, -50 }");
    // Which frame comes out is not checked; the point is that Update returns at all.
    EXPECT_EQ(Frames(negative, 1, 1000).size(), 1u);

    // Frame numbers outside 0..99 are read past and ignored.
    Counter odd = Load("{ 0, 0, 0, 3, 0, -10000, 0, 1, false, 100, -5, 7, 150, 9, 500, 1, 2, 300 }");
    // Frame 2 still lasts 300 ms, which shows that the bad pairs before it were skipped as pairs
    // and did not end the list.
    EXPECT_EQ(Frames(odd, 7, 100), (Seq{0, 1, 2, 2, 2, 3, 0}));

    // Only the first 100 subcycles are kept.
    Run("COUNTER.many = { 0, 0, 0, 4, 0, -10000, 0, 1, false, 100, subcycles = {} }"
        "for i = 1, 150 do COUNTER.many.subcycles[i] = { frame1 = 1, frame2 = 2, repeat_min = 1, repeat_max = 1 } end");
    Counter many;
    many.Load("many");
    // Frames 1 and 2 are repeated only once in all, although many identical subcycles ask for it.
    EXPECT_EQ(Frames(many, 7, 100), (Seq{0, 1, 2, 1, 2, 3, 4}));
}

TEST_F(CounterTest, CounterNodeFadesFromTheOldFrameIntoTheNew) {
    Run("COUNTER.c = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 }"
        "NODES = { fader = { type = 2; counter = 'c'; alfa_window = 0.5;"
        "  node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }");
    auto node = std::make_shared<CounterNode>();
    node->Load(Lua::GetEngineState()->GetGlobal("NODES")["fader"]);
    // 100 ms frames, a window of 50 ms: the new frame fades in over 25 ms,
    // then the old one fades out over the next 25.
    struct Step {
        int elapsed;
        std::vector<int> alphas;  // of the quads drawn, the old frame's first
    } steps[] = {
        {10, {255, 102}}, {20, {255, 204}}, {30, {204, 255}}, {40, {102, 255}}, {50, {255}},
        {60, {255}},      {70, {255}},      {80, {255}},      {90, {255}},      {100, {255}},
        {10, {255, 102}},
    };
    SetFrameMs(10);
    for (const Step& s : steps) {
        node->Update(false);
        node->UpdateWorld(false);
        // Cleared before each render, so the count below covers this step's quads alone.
        fake->quads.clear();
        node->Render(false);
        const std::string at = "at " + std::to_string(s.elapsed) + " ms of frame " +
                               std::to_string(node->GetCounter().GetFrame());
        // The tenth step ends at exactly 100 ms, still in frame 0; the eleventh goes over and
        // starts frame 1 with 10 ms, where the fade begins again.
        ASSERT_EQ(node->GetCounter().GetElapsed(), s.elapsed) << at;
        ASSERT_EQ(fake->quads.size(), s.alphas.size()) << at;
        for (size_t i = 0; i < s.alphas.size(); ++i) {
            // The top byte of an HGE colour is its alpha. For instance, 10 ms of the 25 ms fade-in
            // gives 255 * 10 / 25 = 102, with 1 allowed for rounding.
            EXPECT_NEAR(static_cast<int>(fake->quads[i].v[0].col >> 24), s.alphas[i], 1) << at << " quad " << i;
        }
    }
    EXPECT_EQ(node->GetCounter().GetPreviousFrame(), 0);
    EXPECT_EQ(node->GetCounter().GetFrame(), 1);
    EXPECT_EQ(node->GetSprite().GetFrame(), 0) << "a sprite of one frame shows it whatever the counter says";
}
