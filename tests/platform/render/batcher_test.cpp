// Batching: which quads share a draw call, and that the order of any two
// quads that overlap survives.
#include "platform/render/batcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/platform/render/fake_textures.h"

namespace platform {
namespace render {
namespace {

struct Step {
    float x, y, w, h;
    HTEXTURE tex;  // 0 with w < 0: a clear
};

// The batches of the quads, as indices among the batches of quads.
std::vector<int> BatchesOf(const std::vector<Step>& steps) {
    Batcher batcher;
    batcher.BeginFrame(1024, 768);
    for (const Step& s : steps) {
        if (s.w < 0) {
            batcher.Clear(0xFF000000);
            continue;
        }
        const hgeQuad q = RectQuad(s.x, s.y, s.w, s.h, 0xFFFFFFFF, s.tex);
        batcher.AddQuad(q, BLEND_ALPHABLEND, false, false, BoxOf(q));
    }
    const Recording& r = batcher.recording();
    std::vector<int> quad_batches(r.batches.size(), -1);
    int n = 0;
    for (size_t i = 0; i < r.batches.size(); ++i) {
        if (r.batches[i].kind == Batch::kQuads) quad_batches[i] = n++;
    }
    std::vector<int> out;
    for (uint32_t b : r.quad_batch) out.push_back(quad_batches[b]);
    return out;
}

TEST(Batcher, JoinsAQuadToAnEarlierBatchOnlyOverWhatItDoesNotTouch) {
    const Step kClear{0, 0, -1, 0, 0};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<int> batches;
    } cases[] = {
        {"apart: the third joins the first", {{0, 0, 10, 10, 1}, {20, 0, 10, 10, 2}, {40, 0, 10, 10, 1}}, {0, 1, 0}},
        {"over the one between: a batch of its own", {{0, 20, 10, 10, 1}, {5, 20, 10, 10, 2}, {12, 20, 10, 10, 1}},
         {0, 1, 2}},
        {"touching counts", {{0, 0, 10, 10, 1}, {10, 0, 10, 10, 2}, {20, 0, 10, 10, 1}}, {0, 1, 2}},
        {"a clear ends the search", {{0, 0, 10, 10, 1}, kClear, {80, 0, 10, 10, 1}}, {0, 1}},
        // Bounds meet, cells do not: a batch spread wide, a bar across its
        // gap, a quad far from the bar.
        {"a spread batch over a bar", {{0, 60, 10, 10, 1}, {900, 60, 10, 10, 1}, {100, 60, 700, 10, 2},
                                        {450, 300, 10, 10, 1}},
         {0, 0, 1, 0}},
        {"and one in the bar's middle", {{0, 60, 10, 10, 1}, {900, 60, 10, 10, 1}, {100, 60, 700, 10, 2},
                                         {450, 60, 10, 10, 1}},
         {0, 0, 1, 2}},
        {"the same kind in a row", {{0, 0, 10, 10, 3}, {0, 0, 10, 10, 3}}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(BatchesOf(c.steps), c.batches) << c.what;

    // A quad looks back kBatchesLookedBack batches and no further.
    std::vector<Step> many = {{0, 0, 4, 4, 1}};
    for (size_t i = 0; i < Batcher::kBatchesLookedBack; ++i) many.push_back({float(10 + 10 * i), 0, 4, 4, HTEXTURE(2 + i)});
    many.push_back({500, 500, 4, 4, 1});
    EXPECT_NE(BatchesOf(many).back(), 0) << "past the last batch looked at";
    many.erase(many.begin() + 1);
    EXPECT_EQ(BatchesOf(many).back(), 0) << "the last batch looked at";
}

// The parts of a split quad share its place among the clears and quads,
// whatever batches they join; the next quad takes the next place.
TEST(Batcher, PiecesOfAQuadKeepItsPlaceInTheOrder) {
    Batcher batcher;
    batcher.BeginFrame(1024, 768);
    const hgeQuad first = RectQuad(0, 0, 10, 10, 0xFFFFFFFF, 1);
    batcher.AddQuad(first, BLEND_ALPHABLEND, false, false, BoxOf(first));
    batcher.Clear(0xFF000000);
    Vertex flat[4], piece[4];
    const hgeQuad parts[2] = {RectQuad(100, 100, 50, 50, 0xFFFFFFFF), RectQuad(100, 150, 50, 10, 0xFFFFFFFF, 2)};
    for (int i = 0; i < 4; ++i) {
        flat[i] = Vertex{parts[0].v[i].x, parts[0].v[i].y, 0, 0, {255, 255, 255, 255}};
        piece[i] = Vertex{parts[1].v[i].x, parts[1].v[i].y, parts[1].v[i].tx, parts[1].v[i].ty, {255, 255, 255, 255}};
    }
    batcher.AddQuad(flat, 0, BLEND_ALPHABLEND, false, false, false);
    batcher.AddQuad(piece, 2, BLEND_ALPHABLEND, true, false, true);
    batcher.AddQuad(piece, 2, BLEND_ALPHABLEND, true, false, true);
    const hgeQuad last = RectQuad(500, 0, 10, 10, 0xFFFFFFFF, 1);
    batcher.AddQuad(last, BLEND_ALPHABLEND, false, false, BoxOf(last));
    const Recording& r = batcher.recording();
    EXPECT_EQ(r.quad_step, (std::vector<uint32_t>{0, 2, 2, 2, 3}));
    EXPECT_EQ(r.batches[r.quad_batch[1]].tex, 0u);
    EXPECT_EQ(r.batches[r.quad_batch[2]].tex, 2u);
    EXPECT_TRUE(r.batches[r.quad_batch[2]].linear);
    EXPECT_EQ(r.vertices[2 * 4 + 1].x, 150) << "the vertices as given";
}

// Random quads of a few pictures: after laying out, any two quads that
// overlap are drawn in the order they came, and every quad is drawn once.
TEST(Batcher, KeepsTheOrderOfQuadsThatOverlap) {
    std::mt19937 rng(7);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    for (int frame = 0; frame < 200; ++frame) {
        Batcher batcher;
        batcher.BeginFrame(1024, 768);
        std::vector<Box> boxes;
        const int quads = 20 + frame % 60;
        for (int i = 0; i < quads; ++i) {
            if (rng() % 40 == 0) batcher.Clear(0xFF000000);
            const hgeQuad q = RectQuad(uniform(-50, 1000), uniform(-50, 740), uniform(1, 200), uniform(1, 120),
                                       0xFFFFFFFF, HTEXTURE(rng() % 5), rng() % 2 ? BLEND_DEFAULT : BLEND_ALPHAADD);
            batcher.AddQuad(q, q.blend & (BLEND_COLORADD | BLEND_ALPHABLEND), rng() % 4 == 0, false, BoxOf(q));
            boxes.push_back(BoxOf(q));
        }
        Recording& r = batcher.recording();
        std::vector<uint32_t> batch_of = r.quad_batch;
        batcher.LayOut();
        // Where each quad is drawn: batches in order, a batch's quads in the
        // order they came; and each batch's slots hold its own quads.
        std::vector<size_t> drawn_at(boxes.size());
        std::vector<uint32_t> next(r.batches.size());
        uint32_t total = 0;
        for (size_t b = 0; b < r.batches.size(); ++b) {
            next[b] = r.batches[b].first;
            if (r.batches[b].kind == Batch::kQuads) total += r.batches[b].count;
        }
        ASSERT_EQ(total, boxes.size());
        for (size_t q = 0; q < boxes.size(); ++q) {
            drawn_at[q] = next[batch_of[q]]++;
            ASSERT_EQ(r.vertices[drawn_at[q] * 4].x, boxes[q].x0) << "frame " << frame << " quad " << q;
        }
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                if (boxes[a].Overlaps(boxes[b])) {
                    ASSERT_LT(drawn_at[a], drawn_at[b]) << "frame " << frame << ": quads " << a << " and " << b;
                }
            }
        }
    }
}

}  // namespace
}  // namespace render
}  // namespace platform
