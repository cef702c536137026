/*
 * Checks when the warm-up draws fall due and that the list of them is complete, without drawing
 * anything. The pacer is fed made-up frame shares and asked at the end whether it is due. The list
 * is walked once and sorted by kind into sets: a failed insert shows a duplicate, and lookups over
 * the full product of states afterwards show a gap.
 */
#include "platform/render/draw_state_warmup.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using platform::render::DrawsToWarm;
using platform::render::WarmDraw;
using platform::render::WarmupPacer;

TEST(WarmupPacerTest, DueOnlyAfterEnoughStillFramesInARow) {
    const int held = WarmupPacer::kStillFrames;
    // A share equal to kStillShare still counts as still; 0.5 stands for a frame that does not.
    const float still = WarmupPacer::kStillShare, busy = 0.5f;
    struct Case {
        const char* what;
        std::vector<float> shares;
        bool due;
    } cases[] = {
        {"nothing shown yet", {}, false},
        {"one still frame short", std::vector<float>(held - 1, 0.0f), false},
        {"enough still frames", std::vector<float>(held, 0.0f), true},
        {"at the still share itself", std::vector<float>(held, still), true},
        {"a busy frame last", [&] { auto v = std::vector<float>(held, 0.0f); v.push_back(busy); return v; }(), false},
        {"a busy frame between starts the count again",
         [&] {
             // That makes 2 x (held - 1) still frames in all, yet neither run reaches held, so the
             // pacer must not be due.
             auto v = std::vector<float>(held - 1, 0.0f);
             v.push_back(busy);
             v.insert(v.end(), held - 1, 0.0f);
             return v;
         }(),
         false},
        {"still goes on being due", std::vector<float>(held * 3, 0.01f), true},
    };
    for (const Case& c : cases) {
        WarmupPacer pacer;
        // Due is asked only after the last share, so a case tells how the whole sequence ends, not
        // whether it was due on the way.
        for (float share : c.shares) pacer.FrameShown(share);
        EXPECT_EQ(pacer.Due(), c.due) << c.what;
    }
}

// Every state a batch can be replayed with, into every kind of target, is
// drawn once: a state left out is a shader built in the middle of a fade.
TEST(DrawsToWarmTest, EveryBatchStateOnceIntoEveryTarget) {
    using T = WarmDraw::Target;
    using P = WarmDraw::Picture;
    // The key is target, picture, linear and blend, in the order the lookups below use.
    std::set<std::tuple<int, int, bool, int>> quads;
    std::set<std::pair<int, bool>> copies;
    int cut_clears = 0;
    for (const WarmDraw& d : DrawsToWarm()) {
        switch (d.kind) {
        case WarmDraw::Kind::kQuad:
            EXPECT_TRUE(quads.insert({int(d.target), int(d.picture), d.linear, d.blend}).second) << "drawn twice";
            break;
        case WarmDraw::Kind::kCopy:
            EXPECT_NE(d.target, T::kPremultiplied) << "the cache's pictures are laid onto frames only";
            EXPECT_TRUE(copies.insert({int(d.target), d.copy_premultiplied}).second);
            break;
        case WarmDraw::Kind::kCutClear:
            EXPECT_NE(d.target, T::kWindow) << "would change a pixel";
            ++cut_clears;
            break;
        }
    }
    for (T target : {T::kWindow, T::kRgb, T::kPremultiplied}) {
        // Two blend flags, each on or off, make four values; with 3 targets and 1 + 4 x 2 picture
        // and filter pairs that is 108 quads looked up.
        for (int blend : {0, int(BLEND_COLORADD), int(BLEND_ALPHABLEND), int(BLEND_COLORADD | BLEND_ALPHABLEND)}) {
            // Without a picture there is nothing to filter, so only the unfiltered state is asked
            // for.
            EXPECT_EQ(quads.count({int(target), int(P::kNone), false, blend}), 1u);
            for (P picture : {P::kBothPowers, P::kWidthPower, P::kHeightPower, P::kNeitherPower}) {
                for (bool linear : {false, true}) {
                    EXPECT_EQ(quads.count({int(target), int(picture), linear, blend}), 1u)
                        << "target " << int(target) << ", picture " << int(picture) << ", blend " << blend;
                }
            }
        }
    }
    // With kPremultiplied ruled out above, two targets remain, each with copy_premultiplied on and
    // off: 2 x 2.
    EXPECT_EQ(copies.size(), 4u);
    // With kWindow ruled out above, this matches the two targets that are left.
    EXPECT_EQ(cut_clears, 2);
}

}  // namespace
