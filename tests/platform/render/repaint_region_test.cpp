/*
 * Checks which parts of a 1024 x 768 screen are to be painted again between two frames, each given
 * as an ordered list of signatures: a hash and a box. A small scene is built once and copied, the
 * copy is changed, and Find compares the two lists. When it returns true, the rectangles must hold
 * all that changed and leave the rest alone; false stands for painting the whole screen. An
 * outline callback, set before Find, can narrow the box of a signature that differs.
 */
#include "platform/render/repaint_region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::render::RepaintRegion;
using Signature = RepaintRegion::Signature;

// Takes a width and a height, while a Signature holds the far corner. Where only the box matters,
// the hash is 0.
Signature M(uint64_t hash, float x, float y, float w, float h) { return Signature{hash, x, y, x + w, y + h}; }

bool Covered(const std::vector<RepaintRegion::Rect>& rects, float x, float y) {
    for (const auto& r : rects) {
        // The right and bottom edges are outside, so rectangles side by side do not both hold
        // their common edge.
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
    }
    return false;
}

// Every pixel a signature may light lies in some rectangle.
void ExpectCovered(const std::vector<RepaintRegion::Rect>& rects, const Signature& m, const std::string& what) {
    // Looks at every fourth pixel of the part on the screen; a box wholly off it has none and
    // passes.
    for (float y = std::max(0.0f, m.y0); y < std::min(768.0f, m.y1); y += 4) {
        for (float x = std::max(0.0f, m.x0); x < std::min(1024.0f, m.x1); x += 4) {
            // A failed ASSERT leaves only this helper, and the calling test goes on.
            ASSERT_TRUE(Covered(rects, x, y)) << what << ": (" << x << ", " << y << ") is left as it was";
        }
    }
}

// A level's frame in miniature: a sky, a ridge, a row of trees, a board
// and some words.
std::vector<Signature> Scene() {
    // The tests pick signatures by index, so the order matters: 0 is the sky, 1 the ridge, 2 to 6
    // the trees, 7 the board and 8 to 27 the words. Index 4 is thus the tree at x = 440.
    std::vector<Signature> s = {M(1, 0, 0, 1024, 768), M(2, 0, 300, 1024, 468)};
    for (int i = 0; i < 5; ++i) s.push_back(M(10 + i, 40 + i * 200.0f, 320, 130, 256));
    s.push_back(M(20, 260, 120, 500, 500));
    for (int i = 0; i < 20; ++i) s.push_back(M(100 + i, 300 + i * 20.0f, 600, 18, 24));  // on the board
    return s;
}

TEST(RepaintRegion, PaintsAgainExactlyWhereTheFramesDiffer) {
    struct Case {
        const char* what;
        std::vector<Signature> now;
        std::vector<Signature> dirty;      // must be painted again
        std::vector<Signature> kept;       // may stay (a point in the middle is checked)
    };
    const std::vector<Signature> before = Scene();
    // Each change works on a fresh copy, so `before` stays as the common first frame.
    auto with = [&](auto change) {
        std::vector<Signature> s = before;
        change(s);
        return s;
    };
    // In the row where board and word swap, no hash or box changes. Both still count as dirty,
    // since the order decides which one is drawn on top.
    const Case cases[] = {
        {"nothing changed", before, {}, {M(0, 500, 40, 8, 8)}},
        {"a tree swayed", with([](std::vector<Signature>& s) { s[4] = M(99, 445, 318, 132, 258); }),
         {before[4], M(0, 445, 318, 132, 258)},
         {M(0, 900, 40, 8, 8), M(0, 40, 740, 8, 8)}},
        {"a word came in the middle",
         with([](std::vector<Signature>& s) { s.insert(s.begin() + 15, M(500, 600, 40, 30, 30)); }),
         {M(0, 600, 40, 30, 30)},
         {M(0, 100, 40, 8, 8), M(0, 300, 700, 8, 8)}},
        {"a word went", with([](std::vector<Signature>& s) { s.erase(s.begin() + 20); }), {before[20]},
         {M(0, 100, 40, 8, 8)}},
        {"the board and a word on it swapped places in the order",
         with([](std::vector<Signature>& s) { std::swap(s[7], s[8]); }), {before[7], before[8]},
         {M(0, 100, 40, 8, 8)}},
        {"a particle off the screen moved",
         with([](std::vector<Signature>& s) { s.push_back(M(700, 1400, 200, 32, 32)); }), {}, {M(0, 500, 40, 8, 8)}},
    };
    for (const Case& c : cases) {
        RepaintRegion region;
        // False would mean painting the whole screen, and the rectangles checked below would say
        // nothing.
        ASSERT_TRUE(region.Find(before, c.now, 1024, 768)) << c.what;
        for (const Signature& m : c.dirty) ExpectCovered(region.Rects(), m, c.what);
        for (const Signature& m : c.kept) {
            // The point tested is the box's top left corner.
            EXPECT_FALSE(Covered(region.Rects(), m.x0, m.y0)) << c.what << ": (" << m.x0 << ", " << m.y0 << ")";
        }
        EXPECT_LE(region.Rects().size(), RepaintRegion::kMostRects) << c.what;
        // Painting everything would pass the checks of the dirty boxes, so the number and the
        // share of the rectangles are limited as well.
        EXPECT_LT(region.DirtyShare(), 0.5f) << c.what;
    }
}

// A signature with an outline is painted again only inside it: a tree that
// turned, of a crown and a trunk, in both frames. Other signatures keep their
// bounds.
TEST(RepaintRegion, AnOutlineStandsForTheBoundsOfASignatureThatDiffers) {
    const std::vector<Signature> before = Scene();
    std::vector<Signature> now = before;
    now[4] = M(99, 445, 318, 132, 258);          // the tree turned
    // Inserted behind the tree, so the tree is index 4 in both frames and the word is 15 in the
    // new one.
    now.insert(now.begin() + 15, M(500, 600, 40, 30, 30));  // a word with no outline came
    const Signature crown_before = M(0, 440, 320, 130, 100), trunk_before = M(0, 495, 420, 20, 156);
    const Signature crown_now = M(0, 445, 318, 132, 100), trunk_now = M(0, 500, 418, 22, 158);
    std::vector<std::pair<bool, size_t>> asked;
    RepaintRegion region;
    region.SetOutline([&](bool is_now, size_t index, std::vector<Signature>& parts) {
        asked.emplace_back(is_now, index);
        // Returning false leaves the signature its full box, which is why the word is expected to
        // be covered whole.
        if (index != 4) return false;
        parts.push_back(is_now ? crown_now : crown_before);
        parts.push_back(is_now ? trunk_now : trunk_before);
        return true;
    });
    ASSERT_TRUE(region.Find(before, now, 1024, 768));
    for (const Signature& m : {crown_before, trunk_before, crown_now, trunk_now, M(0, 600, 40, 30, 30)}) {
        ExpectCovered(region.Rects(), m, "the tree and the word");
    }
    // The old tree spans x 440 to 570 and y 320 to 576, but its trunk starts at x = 495, so this
    // point is in the bounds and in no outline.
    EXPECT_FALSE(Covered(region.Rects(), 450, 540)) << "beside the trunk, within the bounds";
    // The list is compared in order: the earlier frame's signature first, then those of the new
    // frame. Unchanged ones such as the sky must not be asked about.
    const std::vector<std::pair<bool, size_t>> expected = {{false, 4}, {true, 4}, {true, 15}};
    EXPECT_EQ(asked, expected) << "only signatures that differ are outlined, each of its own frame";
}

TEST(RepaintRegion, ManyScatteredChangesGoOutAsAFewRectanglesThatHoldThemAll) {
    std::vector<Signature> before = Scene(), now = Scene();
    std::vector<Signature> stars;
    for (int i = 0; i < 40; ++i) {
        // The steps of 211 and 97, wrapped, spread the stars over the screen: star 5 is at (65,
        // 485).
        const Signature star = M(1000 + i, float((i * 211) % 990), float((i * 97) % 740), 16, 16);
        before.push_back(star);
        // Same place, new hash, so a change of looks alone has to be found. All 40 stars together
        // are little more than 1% of the screen, which is why Find must not give up.
        now.push_back(M(2000 + i, star.x0, star.y0, 16, 16));  // twinkled: a new colour
        stars.push_back(star);
    }
    RepaintRegion region;
    ASSERT_TRUE(region.Find(before, now, 1024, 768));
    EXPECT_LE(region.Rects().size(), RepaintRegion::kMostRects);
    for (const Signature& star : stars) ExpectCovered(region.Rects(), star, "a star");
}

TEST(RepaintRegion, PaintsTheWholeScreenWhenMostOfItChangedOrScatteredOrABoundIsNotANumber) {
    const std::vector<Signature> before = Scene();
    std::vector<Signature> moved = before;
    // Its box is 668 of 768 rows high, 87% of the screen.
    moved[1] = M(77, 0, 100, 1024, 668);  // the ridge rose: most of the screen
    std::vector<Signature> broken = before;
    // Comparisons with a NaN are false, so such a box can't be clipped or ordered. The new hash
    // makes the signature differ, so its bound comes into play.
    broken[5].x0 = std::nanf("");
    broken[5].hash = 78;
    std::vector<Signature> cleared = before;
    // A signature the size of the screen, put first, makes all of it dirty.
    cleared.insert(cleared.begin(), M(79, 0, 0, 1024, 768));
    std::vector<Signature> sparks = before, sparks_now = before;  // a spark in every other cell of every other row
    for (int row = 0; row < 24; row += 2) {
        for (int col = 0; col < 32; col += 2) {
            // 12 rows of 16 sparks, 8 x 8 each, are under 2% of the screen: here the scatter
            // brings the whole painting, not the area. The two hash ranges, from 5000 and from
            // 9000, do not meet, so every spark differs.
            sparks.push_back(M(5000 + row * 32 + col, col * 32.0f + 8, row * 32.0f + 8, 8, 8));
            sparks_now.push_back(M(9000 + row * 32 + col, col * 32.0f + 8, row * 32.0f + 8, 8, 8));
        }
    }
    {
        RepaintRegion region;
        EXPECT_FALSE(region.Find(sparks, sparks_now, 1024, 768)) << "changes scattered all over";
    }
    for (const auto* now : {&moved, &broken, &cleared}) {
        RepaintRegion region;
        EXPECT_FALSE(region.Find(before, *now, 1024, 768));
    }
    RepaintRegion region;
    // Even two equal frames give false here, so the size is judged apart from any difference.
    EXPECT_FALSE(region.Find(before, before, 0, 0)) << "a screen of no size";
}

}  // namespace
