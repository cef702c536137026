/*
 * Checks the queue that runs functions after a delay in milliseconds, counted down by the seconds
 * passed to Update. Each queued call writes its name into one string, so a single comparison shows
 * both which calls ran and in what order. Calls may add to the queue or clear it while Update is
 * running, and the later tests pin down what then happens. The last test lets Update take its time
 * from the engine's frame clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tern_delayed_calls.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class DelayedCallsTest : public ::testing::Test {
protected:
    // A call that writes its name into the run log.
    std::function<void()> Note(const std::string& name) {
        // The name is captured by value, because the closure runs long after the parameter has
        // gone.
        return [this, name] { ran += name + " "; };
    }
    DelayedCallQueue queue;
    std::string ran;
};

}  // namespace

TEST_F(DelayedCallsTest, ACallRunsInTheFirstUpdateAfterItsDelay) {
    queue.Add(Note("f"), 100);
    queue.Update(0.05f);
    EXPECT_EQ(ran, "");
    queue.Update(0.05f);
    EXPECT_EQ(ran, "f ");
    queue.Update(1.0f);
    EXPECT_EQ(ran, "f ") << "a call runs once";
    EXPECT_EQ(queue.Size(), 0u);

    for (int delay : {0, -50}) {
        ran.clear();
        queue.Add(Note("now"), delay);
        queue.Update(0);
        EXPECT_EQ(ran, "now ") << "delay " << delay << " runs at the next update, whatever its dt";
    }
}

TEST_F(DelayedCallsTest, DueCallsRunInTheOrderAddedAndTheRestKeepTheirPlace) {
    // The delays are out of order on purpose: b is due earlier than a, yet both fall due in the
    // same update and run in the order they were added.
    queue.Add(Note("a"), 30);
    queue.Add(Note("late"), 100);
    queue.Add(Note("b"), 10);
    queue.Update(0.04f);
    EXPECT_EQ(ran, "a b ");
    EXPECT_EQ(queue.Size(), 1u);
    queue.Add(Note("c"), 0);
    queue.Update(0.05f);
    EXPECT_EQ(ran, "a b c ") << "late has 10 ms left";
    // Slightly more than the remaining 10 ms, so float rounding in the earlier subtractions cannot
    // leave the call pending.
    queue.Update(0.0101f);
    EXPECT_EQ(ran, "a b c late ");
}

TEST_F(DelayedCallsTest, CallsAddedWhileRunningAreReachedInTheSameUpdate) {
    queue.Add(
        [this] {
            ran += "outer ";
            queue.Add(Note("same_update"), 0);
            queue.Add(Note("used_up"), 20);   // the same dt uses it up
            // The running update takes its 50 ms off this one as well, which leaves 30, so the
            // next 50 ms update runs it.
            queue.Add(Note("next_time"), 80);
        },
        10);
    queue.Update(0.05f);
    EXPECT_EQ(ran, "outer same_update used_up ");
    queue.Update(0.05f);
    EXPECT_EQ(ran, "outer same_update used_up next_time ");
    EXPECT_EQ(queue.Size(), 0u);
}

TEST_F(DelayedCallsTest, ClearDropsPendingCallsUnrunEvenFromARunningCall) {
    queue.Add(Note("x"), 10);
    queue.Add(Note("y"), 500);
    queue.Clear();
    queue.Update(1.0f);
    EXPECT_EQ(ran, "");

    // A screen closed by one of its own delayed calls clears its queue.
    queue.Add(Note("before"), 0);
    queue.Add(
        [this] {
            ran += "closer ";
            // The closure goes on using its captured pointer after this line, so clearing the
            // queue must not destroy the call that is running.
            queue.Clear();
            queue.Add(Note("after_clear"), 0);
        },
        0);
    queue.Add(Note("dropped"), 0);
    queue.Add(Note("dropped_later"), 500);
    queue.Update(0.01f);
    EXPECT_EQ(ran, "before closer after_clear ");
    queue.Update(1.0f);
    EXPECT_EQ(ran, "before closer after_clear ");
    EXPECT_EQ(queue.Size(), 0u);
}

class DelayedCallsFrameTimeTest : public testing_support::EngineTest {};

// A step below 0 means the engine's own frame time, here 100 ms: of the 150 ms delay 50 remain
// after the first update, and the second runs the call.
TEST_F(DelayedCallsFrameTimeTest, ANegativeStepTakesTheFrameTime) {
    AttachFake();
    fake->frame_delta = 0.1f;
    fake->StepFrame();
    DelayedCallQueue queue;
    int runs = 0;
    queue.Add([&runs] { ++runs; }, 150);
    queue.Update(-1);
    EXPECT_EQ(runs, 0);
    queue.Update(-1);
    EXPECT_EQ(runs, 1);
}
