#include "platform/render/layer_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using platform::render::LayerCache;
using platform::render::RepaintRegion;
using Piece = LayerCache::Piece;

Piece P(uint64_t hash, uint32_t step, float x0, float y0, float x1, float y1, bool cuttable = true) {
    return Piece{hash, step, x0, y0, x1, y1, cuttable};
}

constexpr int kW = 2 * LayerCache::kCellWidth, kH = 2 * LayerCache::kCellHeight;  // four cells
constexpr float kCW = LayerCache::kCellWidth, kCH = LayerCache::kCellHeight;

// A background in miniature: a sky and a ridge over the whole screen, a
// layer drifting across the top row only (step 2, its hash the frame's),
// a hill over everything, and a sprite in the bottom right cell.
std::vector<Piece> Scene(uint64_t drift) {
    return {P(1, 0, 0, 0, kW, kH), P(2, 1, 0, 0, kW, kH), P(100 + drift, 2, 0, 2, kW, kCH - 2),
            P(3, 3, 0, 0, kW, kH), P(4, 4, kCW + 4, kCH + 4, kW - 4, kH - 4)};
}

// Frames of the scene until every cell has held kFramesHeld frames.
void Settle(LayerCache& cache, uint64_t* t, const std::function<std::vector<Piece>(uint64_t)>& scene) {
    for (int i = 0; i <= LayerCache::kFramesHeld; ++i) cache.Update(scene((*t)++), kW, kH);
}

// Two frames of a changed scene, and the cells listed to draw into the
// picture (the top runs' when top) over both.
std::vector<size_t> RedrawnOverTwoFrames(LayerCache& cache, uint64_t* t,
                                         const std::function<std::vector<Piece>(uint64_t)>& changed, bool top) {
    std::vector<size_t> redraw;
    for (int i = 0; i < 2; ++i) {
        cache.Update(changed((*t)++), kW, kH);
        const std::vector<size_t>& listed = top ? cache.RedrawTop() : cache.Redraw();
        redraw.insert(redraw.end(), listed.begin(), listed.end());
    }
    return redraw;
}

TEST(LayerCache, CachesTheRunEachCellKeptAndDrawsItOnce) {
    LayerCache cache;
    uint64_t t = 0;
    std::vector<size_t> first_redraw;
    for (int i = 0; i <= LayerCache::kFramesHeld; ++i) {
        cache.Update(Scene(t++), kW, kH);
        if (!cache.Redraw().empty()) first_redraw = cache.Redraw();
    }
    // Top row: the run ends where the drifting layer comes; bottom row:
    // the whole list is still.
    EXPECT_EQ(first_redraw, (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_EQ(cache.CachedUntil(0), 2u);
    EXPECT_EQ(cache.CachedUntil(1), 2u);
    EXPECT_EQ(cache.CachedUntil(2), LayerCache::kWholeList);
    EXPECT_EQ(cache.CachedUntil(3), LayerCache::kWholeList);
    // Held runs are not drawn again, frame after frame.
    for (int i = 0; i < 3 * LayerCache::kFramesHeld; ++i) {
        cache.Update(Scene(t++), kW, kH);
        ASSERT_TRUE(cache.Redraw().empty()) << "frame " << i;
        ASSERT_EQ(cache.CachedUntil(0), 2u);
    }

    // A still sprite turned under the hill in the bottom left cannot be cut
    // away where the cache would hold it: the run there ends before it.
    LayerCache turned;
    t = 0;
    Settle(turned, &t, [](uint64_t frame) {
        std::vector<Piece> s = Scene(frame);
        s.insert(s.begin() + 3, P(10, 2, 4, kCH + 4, 20, kH - 4, false));
        return s;
    });
    EXPECT_EQ(turned.CachedUntil(2), 2u);
    EXPECT_EQ(turned.CachedUntil(3), LayerCache::kWholeList);
}

TEST(LayerCache, AChangeInsideARunEndsItThereOnlyInTheCellsItReaches) {
    struct Case {
        const char* what;
        std::function<void(std::vector<Piece>&)> change;  // from one frame on
        std::vector<uint32_t> until;                      // per cell, the frame after
        std::vector<size_t> redraw;                       // over the two frames
    };
    const uint32_t kWhole = LayerCache::kWholeList;
    const Case cases[] = {
        {"nothing", [](std::vector<Piece>&) {}, {2, 2, kWhole, kWhole}, {}},
        {"the sprite moved: its cell keeps the run under it",
         [](std::vector<Piece>& s) { s[4].hash = 5, s[4].x0 += 1; },
         {2, 2, kWhole, 4},
         {3}},
        {"the hill rose: the top row keeps its run, the bottom row's ends at it",
         [](std::vector<Piece>& s) { s[3].hash = 6; },
         {2, 2, 3, 3},
         {2, 3}},
        {"the ridge changed under everything",
         [](std::vector<Piece>& s) { s[1].hash = 7; },
         {0, 0, 0, 0},
         {}},
        {"a quad came in the bottom left cell only, at the top",
         [](std::vector<Piece>& s) { s.push_back(P(8, 5, 4, kCH + 4, 20, kH - 4)); },
         {2, 2, 5, kWhole},
         {}},
        {"bounds that are not numbers reach every cell",
         [](std::vector<Piece>& s) { s.insert(s.begin() + 1, P(9, 50, NAN, NAN, NAN, NAN)); },
         {0, 0, 0, 0},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerCache cache;
        uint64_t t = 0;
        Settle(cache, &t, Scene);
        Settle(cache, &t, Scene);  // redrawn long enough ago to redraw at once
        const std::vector<size_t> redraw = RedrawnOverTwoFrames(
            cache, &t,
            [&c](uint64_t frame) {
                std::vector<Piece> s = Scene(frame);
                c.change(s);
                return s;
            },
            false);
        std::vector<uint32_t> until;
        for (size_t i = 0; i < 4; ++i) until.push_back(cache.CachedUntil(i));
        EXPECT_EQ(until, c.until);
        EXPECT_EQ(redraw, c.redraw);
    }
}

TEST(LayerCache, ALayerThatChangesOftenIsNotDrawnAgainEachTime) {
    LayerCache cache;
    uint64_t t = 0;
    Settle(cache, &t, Scene);
    Settle(cache, &t, Scene);
    // The hill flickers every third frame: the bottom cells draw their run
    // again under the hill once, and keep it.
    int redraws = 0;
    for (int i = 0; i < 4 * LayerCache::kFramesHeld; ++i) {
        std::vector<Piece> s = Scene(t++);
        if (i % 3 == 0) s[3].hash = 1000 + uint64_t(i);
        cache.Update(s, kW, kH);
        for (size_t cell : cache.Redraw()) redraws += cell >= 2;
    }
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(cache.CachedUntil(2), 3u) << "the run under the hill";
}

// How many frames after a change a cell is first listed to draw: a screen
// first shown settles sooner than a run that changed soon after it was
// drawn.
TEST(LayerCache, AScreenFirstShownSettlesSoonerThanARunThatKeepsChanging) {
    const int kFirst = LayerCache::kFramesHeldFirst, kHeld = LayerCache::kFramesHeld;
    // Another screen: every layer's hash differs from the scene's.
    auto other = [](uint64_t frame) {
        std::vector<Piece> s = Scene(frame);
        for (Piece& p : s) p.hash += 1000000;
        return s;
    };
    struct Case {
        const char* what;
        int frames_before;  // of the scene, from a new cache, before the other screen
        int least, most;    // frames of the other screen until its cells are listed
    };
    const Case cases[] = {
        {"a new cache", 0, kFirst, kFirst + 1},
        {"after a screen held long", 4 * kHeld, kFirst, 2 * kFirst + 1},
        {"two frames after the scene was drawn: it waits until that is kFramesHeld frames old", kFirst + 2,
         kHeld - kFirst, kHeld + kFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerCache cache;
        uint64_t t = 0;
        for (int i = 0; i < c.frames_before; ++i) cache.Update(Scene(t++), kW, kH);
        int frames = 0;
        while (frames < 3 * kHeld) {
            cache.Update(other(t++), kW, kH);
            ++frames;
            if (!cache.Redraw().empty()) break;
        }
        EXPECT_GE(frames, c.least);
        EXPECT_LE(frames, c.most);
        EXPECT_EQ(cache.Redraw(), (std::vector<size_t>{0, 1, 2, 3}));
    }
}

TEST(LayerCache, ThinRunsAreLeftOutAndSkippedFramesKeepThePictures) {
    LayerCache cache;
    uint64_t t = 0;
    // One layer and a small sprite: the cached picture would cost what it
    // saves.
    auto thin = [](uint64_t) { return std::vector<Piece>{P(1, 0, 0, 0, kW, kH), P(2, 1, 4, 4, 20, 20)}; };
    Settle(cache, &t, thin);
    Settle(cache, &t, thin);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(cache.CachedUntil(i), 0u) << "cell " << i;

    LayerCache kept;
    t = 0;
    Settle(kept, &t, Scene);
    kept.Skip();  // a frame drawn otherwise
    EXPECT_EQ(kept.CachedUntil(2), 0u) << "serves no frame it was not asked for";
    kept.Update(Scene(t++), kW, kH);
    EXPECT_TRUE(kept.Redraw().empty());
    EXPECT_EQ(kept.CachedUntil(2), LayerCache::kWholeList) << "the pictures it holds serve again";
    kept.Forget();
    kept.Update(Scene(t++), kW, kH);
    EXPECT_EQ(kept.CachedUntil(2), 0u) << "forgotten pictures serve nothing";
}

// The scene with a board over it all (step 5): in the top row the hill and
// the board, still over the drifting layer, make a top run.
std::vector<Piece> Boarded(uint64_t drift) {
    std::vector<Piece> s = Scene(drift);
    s.push_back(P(5, 5, 0, 0, kW, kH));
    return s;
}

// The cells listed to draw into the pictures frame by frame once a scene
// settles, a few a frame: waiting cells are drawn plainly, drawn ones are
// served as they would be with every cell drawn at once.
TEST(LayerCache, ASettledScreenIsDrawnIntoThePicturesAFewCellsAFrame) {
    struct Case {
        const char* what;
        size_t cells_a_frame;
        std::function<std::vector<Piece>(uint64_t)> scene;
        std::vector<std::vector<size_t>> redraw, redraw_top;  // per frame from the first listing any
    };
    const Case cases[] = {
        {"one a frame, in the screen's order", 1, Scene, {{0}, {1}, {2}, {3}, {}}, {{}, {}, {}, {}, {}}},
        {"the top runs share the budget, cell by cell", 3, Boarded, {{0, 1}, {2, 3}, {}}, {{0}, {1}, {}}},
        {"a budget the screen fits in", LayerCache::kCellsRedrawnAFrame, Boarded, {{0, 1, 2, 3}, {}}, {{0, 1}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerCache cache(c.cells_a_frame), at_once(4 * 2);
        std::vector<std::vector<size_t>> redraw, redraw_top;
        for (uint64_t t = 0; t < 2 * LayerCache::kFramesHeld; ++t) {
            cache.Update(c.scene(t), kW, kH);
            at_once.Update(c.scene(t), kW, kH);
            if (redraw.empty() && cache.Redraw().empty() && cache.RedrawTop().empty()) continue;
            if (redraw.size() == c.redraw.size()) break;
            redraw.push_back(cache.Redraw());
            redraw_top.push_back(cache.RedrawTop());
            for (size_t i = 0; i < 4; ++i) {
                const bool bottom_waits = cache.CachedUntil(i) == 0, top_waits = cache.TopFrom(i) == LayerCache::kNoTop;
                if (!bottom_waits) EXPECT_EQ(cache.CachedUntil(i), at_once.CachedUntil(i)) << "cell " << i;
                if (!top_waits) EXPECT_EQ(cache.TopFrom(i), at_once.TopFrom(i)) << "cell " << i;
            }
        }
        EXPECT_EQ(redraw, c.redraw);
        EXPECT_EQ(redraw_top, c.redraw_top);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(cache.CachedUntil(i), at_once.CachedUntil(i)) << "cell " << i << " at the end";
            EXPECT_EQ(cache.TopFrom(i), at_once.TopFrom(i)) << "cell " << i << " at the end";
        }
    }
}

TEST(LayerCache, AWaitingCellKeepsThePictureOfWhatItsRunGrewFromAndDropsARunThatChanged) {
    const uint32_t kWhole = LayerCache::kWholeList;
    // The drift stops: once held, the top row's runs grow over it to the
    // whole list. With one cell a frame, cell 1 waits a frame served by its
    // picture up to the drifting layer.
    LayerCache grows(1);
    uint64_t t = 0;
    for (int i = 0; i < 6; ++i) Settle(grows, &t, Scene);
    std::vector<std::vector<uint32_t>> until;
    for (int i = 0; i < 2 * LayerCache::kFramesHeld + 2 && until.size() < 2; ++i) {
        grows.Update(Scene(0), kW, kH);
        if (!grows.Redraw().empty()) until.push_back({grows.CachedUntil(0), grows.CachedUntil(1)});
    }
    EXPECT_EQ(until, (std::vector<std::vector<uint32_t>>{{kWhole, 2}, {kWhole, kWhole}}));

    // A run that changes while it waits is dropped (no stale picture
    // serves it); the cells it does not reach are drawn in turn.
    struct Case {
        const char* what;
        std::function<void(std::vector<Piece>&)> change;  // from the frame after the first listing
        std::vector<size_t> redrawn_after;                // over the frames after
        std::vector<uint32_t> until;                      // per cell, at the end
    };
    const Case cases[] = {
        {"the sprite moved in cell 3", [](std::vector<Piece>& s) { s[4].hash = 5, s[4].x0 += 1; }, {1, 2}, {2, 2, kWhole, 0}},
        {"the ridge changed under everything", [](std::vector<Piece>& s) { s[1].hash = 7; }, {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerCache cache(1);
        t = 0;
        while (cache.Redraw().empty() && t < 2 * LayerCache::kFramesHeld) cache.Update(Scene(t++), kW, kH);
        ASSERT_EQ(cache.Redraw(), (std::vector<size_t>{0}));
        std::vector<size_t> redrawn;
        for (int i = 0; i < 6; ++i) {
            std::vector<Piece> s = Scene(t++);
            c.change(s);
            cache.Update(s, kW, kH);
            redrawn.insert(redrawn.end(), cache.Redraw().begin(), cache.Redraw().end());
        }
        EXPECT_EQ(redrawn, c.redrawn_after);
        std::vector<uint32_t> until_now;
        for (size_t i = 0; i < 4; ++i) until_now.push_back(cache.CachedUntil(i));
        EXPECT_EQ(until_now, c.until);
    }
}

TEST(LayerCache, SegmentsJoinNeighboursOfOneRunWithinTheRect) {
    LayerCache cache;
    uint64_t t = 0;
    Settle(cache, &t, Scene);
    std::vector<LayerCache::Segment> segments;
    cache.Segments(RepaintRegion::Rect{0, 0, kW, kH}, &segments);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].r.y1, int(kCH));
    EXPECT_EQ(segments[0].r.x1, kW) << "the top row's cells join across";
    EXPECT_EQ(segments[0].cached_until, 2u);
    EXPECT_EQ(segments[1].r.y0, int(kCH));
    EXPECT_EQ(segments[1].cached_until, LayerCache::kWholeList);

    // A rect within one column: the rows keep to it.
    cache.Segments(RepaintRegion::Rect{10, 5, 30, kH - 3}, &segments);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].r.x0, 10);
    EXPECT_EQ(segments[0].r.y0, 5);
    EXPECT_EQ(segments[1].r.y1, kH - 3);

    // Rows of one run join down.
    LayerCache still;
    t = 0;
    Settle(still, &t, [](uint64_t) {
        return std::vector<Piece>{P(1, 0, 0, 0, kW, kH), P(2, 1, 0, 0, kW, kH), P(3, 2, 0, 0, kW, kH)};
    });
    still.Segments(RepaintRegion::Rect{0, 0, kW, kH}, &segments);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].r.y1, kH);
}

// The cells drawn into the cache when the runs settle, as the rectangles
// drawn: each is one run, as large as its cells allow.
TEST(LayerCache, CellsToDrawJoinAcrossAndDownByRun) {
    struct Case {
        const char* name;
        std::function<std::vector<Piece>(uint64_t)> scene;
        std::vector<std::vector<int>> rects;  // x0, y0, x1, y1, and the run's end (-1: the whole list)
    };
    const int kWhole = -1;
    const int cw = int(kCW), ch = int(kCH);
    const std::vector<Case> cases = {
        {"still", [](uint64_t) { return std::vector<Piece>{P(1, 0, 0, 0, kW, kH), P(2, 1, 0, 0, kW, kH)}; },
         {{0, 0, kW, kH, kWhole}}},
        {"a layer drifting across the top row", Scene, {{0, 0, kW, ch, 2}, {0, ch, kW, kH, kWhole}}},
        {"a sprite changing in the top right cell",
         [](uint64_t frame) {
             return std::vector<Piece>{P(1, 0, 0, 0, kW, kH), P(2, 1, 0, 0, kW, kH),
                                       P(100 + frame, 2, kCW + 4, 4, kW - 4, kCH - 4)};
         },
         {{0, 0, cw, ch, kWhole}, {cw, 0, kW, ch, 2}, {0, ch, kW, kH, kWhole}}},
        {"a layer drifting down the left column",
         [](uint64_t frame) {
             return std::vector<Piece>{P(1, 0, 0, 0, kW, kH), P(2, 1, 0, 0, kW, kH),
                                       P(100 + frame, 2, 2, 0, kCW - 2, kH), P(3, 3, 0, 0, kW, kH)};
         },
         {{0, 0, cw, kH, 2}, {cw, 0, kW, kH, kWhole}}},
    };
    for (const Case& c : cases) {
        LayerCache cache;
        std::vector<LayerCache::Segment> segments;
        for (uint64_t t = 0; t <= LayerCache::kFramesHeld && segments.empty(); ++t) {
            cache.Update(c.scene(t), kW, kH);
            cache.RedrawSegments(&segments);
        }
        std::vector<std::vector<int>> rects;
        for (const LayerCache::Segment& s : segments) {
            const int until = s.cached_until == LayerCache::kWholeList ? kWhole : int(s.cached_until);
            rects.push_back({s.r.x0, s.r.y0, s.r.x1, s.r.y1, until});
        }
        EXPECT_EQ(rects, c.rects) << c.name;
    }
}

TEST(LayerCache, KeepsTheStillLayersOverAMovingOneAsATopRun) {
    struct Case {
        const char* what;
        std::function<void(std::vector<Piece>&, uint64_t)> change;  // from one frame on
        std::vector<uint32_t> top_from;                             // per cell, the frame after
        std::vector<size_t> redraw_top;                             // over the two frames
    };
    const uint32_t kNo = LayerCache::kNoTop;
    const Case cases[] = {
        {"nothing: the top row's top run begins at the hill, the bottom row caches it all from the start",
         [](std::vector<Piece>&, uint64_t) {}, {3, 3, kNo, kNo}, {}},
        {"the board changed once: the top runs go, and come back only once held again",
         [](std::vector<Piece>& s, uint64_t) { s[5].hash = 50; }, {kNo, kNo, kNo, kNo}, {}},
        {"a sprite moves over the board in the top left cell: its top run goes there only",
         [](std::vector<Piece>& s, uint64_t frame) { s.push_back(P(60 + frame, 6, 4, 4, 20, 20)); },
         {kNo, 3, kNo, kNo}, {}},
        {"a still sprite over the hill that cannot be cut: the top run after it would hold the board alone",
         [](std::vector<Piece>& s, uint64_t) { s.insert(s.begin() + 5, P(10, 4, 4, 4, 20, 20, false)); },
         {kNo, 3, kNo, kNo}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerCache cache;
        uint64_t t = 0;
        std::vector<size_t> first_redraw;
        std::vector<LayerCache::Segment> drawn;
        for (int i = 0; i <= LayerCache::kFramesHeld; ++i) {
            cache.Update(Boarded(t++), kW, kH);
            first_redraw.insert(first_redraw.end(), cache.RedrawTop().begin(), cache.RedrawTop().end());
            if (drawn.empty()) cache.RedrawSegments(&drawn, true);
        }
        EXPECT_EQ(first_redraw, (std::vector<size_t>{0, 1})) << "drawn once, where held";
        ASSERT_EQ(drawn.size(), 1u) << "the top row's cells in one rectangle";
        EXPECT_EQ(drawn[0].r.x1, kW);
        EXPECT_EQ(drawn[0].r.y1, int(kCH));
        EXPECT_EQ(drawn[0].cached_until, 3u);
        Settle(cache, &t, Boarded);
        const std::vector<size_t> redraw = RedrawnOverTwoFrames(
            cache, &t,
            [&c](uint64_t frame) {
                std::vector<Piece> s = Boarded(frame);
                c.change(s, frame);
                return s;
            },
            true);
        std::vector<uint32_t> top_from;
        for (size_t i = 0; i < 4; ++i) top_from.push_back(cache.TopFrom(i));
        EXPECT_EQ(top_from, c.top_from);
        EXPECT_EQ(redraw, c.redraw_top);
        EXPECT_EQ(cache.CachedUntil(0), 2u) << "the run from the start stays";
    }

    // A single still layer over the moving one saves nothing: no top run.
    LayerCache thin;
    uint64_t t = 0;
    Settle(thin, &t, Scene);
    EXPECT_EQ(thin.TopFrom(0), kNo);
}

TEST(LayerCache, AnAddedLayerUnderOneBlendedOverItEndsTheTopRun) {
    // In the top row the top run is the hill (step 3) and the board (step
    // 5) over the drifting layer. What an added layer adds is clamped at
    // white before a layer blended over it darkens it, which a picture of
    // the two cannot do.
    const uint32_t kNo = LayerCache::kNoTop;
    const struct {
        const char* what;
        size_t added;       // the entry of the scene drawn by adding
        uint32_t top_from;  // of the top row's cells
    } cases[] = {
        {"the hill added, under the board: the board alone is left, too thin", 3, kNo},
        {"the board added, over the hill: both stay", 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayerCache cache;
        uint64_t t = 0;
        Settle(cache, &t, [&c](uint64_t frame) {
            std::vector<Piece> s = Boarded(frame);
            s[c.added].added = true;
            return s;
        });
        EXPECT_EQ(cache.TopFrom(0), c.top_from);
        EXPECT_EQ(cache.TopFrom(1), c.top_from);
    }
}

TEST(LayerCache, LeavesOutOfTheFrameWhatTheTopRunsHold) {
    LayerCache cache;
    uint64_t t = 0;
    Settle(cache, &t, Boarded);
    ASSERT_EQ(cache.TopFrom(0), 3u);
    // The frame's hill (step 3) over the whole screen, and the drifting
    // layer (step 2) across the top row.
    platform::render::Recording frame;
    auto add = [&frame](uint32_t step, float x0, float y0, float x1, float y1) {
        const platform::render::Vertex v[4] = {{x0, y0, 0, 0, {9, 9, 9, 99}},
                                               {x1, y0, 1, 0, {9, 9, 9, 99}},
                                               {x1, y1, 1, 1, {9, 9, 9, 99}},
                                               {x0, y1, 0, 1, {9, 9, 9, 99}}};
        frame.vertices.insert(frame.vertices.end(), v, v + 4);
        frame.quad_batch.push_back(uint32_t(frame.batches.size()));
        frame.quad_step.push_back(step);
        platform::render::Batch b{};
        b.kind = platform::render::Batch::kQuads;
        b.count = 1;
        frame.batches.push_back(b);
    };
    add(2, 0, 2, kW, kCH - 2);
    add(3, 0, 0, kW, kH);
    EXPECT_EQ(cache.LeaveOutCached(frame), 1u);
    ASSERT_EQ(frame.quad_step, (std::vector<uint32_t>{2}))
        << "the drifting layer stays; the hill is held in the top row by the top runs, in the bottom by the runs from the start";
}

}  // namespace
