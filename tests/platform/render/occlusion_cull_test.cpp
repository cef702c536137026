// Culling: what it leaves out, against the pictures' texels.
#include "platform/render/occlusion_cull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/render/fake_textures.h"

namespace platform {
namespace render {
namespace {

// Every frame here has this view size. The table relies on it for its edge cases: a quad starting
// at x = kW has no pixel in view, one ending at x = 1 has a single column.
constexpr int kW = 320, kH = 240;

// One frame's recording from before and after culling. sources[i] is the index in `before` of the
// quad that quad i of `after` came from, so several entries may name the same source.
struct Culled {
    Recording before, after;
    std::vector<uint32_t> sources;
    std::vector<OcclusionCull::CullRect> rects;
    RenderStats stats;
    // The quads left of a source quad.
    std::vector<const Vertex*> Of(size_t source) const {
        // The pointers lead into after.vertices, so they hold only while this Culled lives and its
        // vertices stay put. A quad takes four vertices, so quad i starts at i * 4.
        std::vector<const Vertex*> out;
        for (size_t i = 0; i < sources.size(); ++i) {
            if (sources[i] == source) out.push_back(&after.vertices[i * 4]);
        }
        return out;
    }
};

Culled Cull(const std::vector<std::pair<hgeQuad, bool>>& quads, const TextureFacts& textures) {
    Batcher batcher;
    batcher.BeginFrame(kW, kH);
    // Of the blend bits only these two go to the batcher, so the checks further down read just
    // them from a batch. Quads keep the order of the list, which makes a quad's index here its
    // index in `before`.
    for (const auto& q : quads) batcher.AddQuad(q.first, q.first.blend & (BLEND_COLORADD | BLEND_ALPHABLEND), q.second, false, BoxOf(q.first));
    Culled c;
    // This has to be a copy taken before Apply, because Apply changes the batcher's recording in
    // place and `after` is read from that same recording.
    c.before = batcher.recording();
    OcclusionCull cull;
    cull.Apply(batcher.recording(), textures, kW, kH, &c.stats);
    c.after = batcher.recording();
    // Both lists are filled by Apply and belong to the local cull, so they are copied out before
    // it goes away.
    c.sources = cull.Sources();
    c.rects = cull.CullRects();
    return c;
}

// Compares places and texture coordinates exactly, with no tolerance: a quad that is left whole
// must come through untouched, not worked out again. Colours are not compared.
bool SameQuad(const Vertex* a, const Vertex* b) {
    for (int i = 0; i < 4; ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].u != b[i].u || a[i].v != b[i].v) return false;
    }
    return true;
}

// A ridge: clear above, opaque below a line that slopes, 64 x 64.
uint32_t Ridge(int x, int y) { return y + x / 8 < 32 ? 0x00FFFFFFu : 0xFF2040C0u; }

TEST(OcclusionCull, LeavesOutWhatALaterOpaqueQuadHidesOrWhatShowsNothing) {
    FakeTextures textures;
    // Drawn at 256 x 256, a texel is 4 pixels. In the last columns x / 8 is 7, so clear ends after
    // y = 24: rows 0 to 24 are clear right across, a band 100 pixels high to cut away.
    const HTEXTURE ridge = textures.Add(64, 64, Ridge);
    // Half alpha is neither clear nor opaque, so this picture gives nothing to cut from its own
    // quad and nothing that could hide another.
    const HTEXTURE half = textures.Add(64, 64, [](int, int) { return 0x80FFFFFFu; });
    // The black rows rest on the blend: black with alpha only darkens what lies beneath, so over
    // black it changes nothing and can go. That fails once the texture's colour is added, or when
    // the quad does not alpha-blend, and those rows expect it whole.
    struct Case {
        const char* what;
        std::vector<std::pair<hgeQuad, bool>> quads;
        // Index of the quad looked at, in the order of `quads`; the others are there only to act
        // on it.
        size_t source;
        // What is left of the source: none, itself whole, or pieces.
        enum { kNone, kWhole, kPieces } left;
    } cases[] = {
        {"under an opaque quad", {{RectQuad(10, 10, 100, 100, 0xFF00FF00), false}, {RectQuad(0, 0, 200, 200, 0xFFFF0000), false}},
         0, Case::kNone},
        {"partly under one", {{RectQuad(10, 10, 100, 100, 0xFF00FF00), false}, {RectQuad(60, 0, 200, 200, 0xFFFF0000), false}},
         0, Case::kPieces},
        {"under a half-alpha quad", {{RectQuad(10, 10, 100, 100, 0xFF00FF00), false}, {RectQuad(0, 0, 200, 200, 0x80FF0000), false}},
         0, Case::kWhole},
        {"under an additive quad", {{RectQuad(10, 10, 100, 100, 0xFF00FF00), false},
                                    {RectQuad(0, 0, 200, 200, 0xFFFF0000, 0, BLEND_ALPHAADD), false}},
         0, Case::kWhole},
        {"over an opaque quad", {{RectQuad(0, 0, 200, 200, 0xFFFF0000), false}, {RectQuad(10, 10, 100, 100, 0xFF00FF00), false}},
         1, Case::kWhole},
        {"of no alpha", {{RectQuad(10, 10, 100, 100, 0x00FFFFFF), false}}, 0, Case::kNone},
        {"its own clear texels", {{RectQuad(0, 0, 256, 256, 0xFFFFFFFF, ridge), false}}, 0, Case::kPieces},
        {"a picture of half alpha", {{RectQuad(0, 0, 256, 256, 0xFFFFFFFF, half), false}}, 0, Case::kWhole},
        {"too small to look at", {{RectQuad(0, 0, 40, 40, 0xFFFFFFFF, ridge), false}}, 0, Case::kWhole},
        {"turned", {{MakeQuad({10, 200, 210, 20}, {0, 10, 200, 190}, {0, 1, 1, 0}, {0, 0, 1, 1}, 0xFFFFFFFF, ridge, BLEND_DEFAULT), false}},
         0, Case::kWhole},
        {"texture repeated", {{RectQuad(0, 0, 256, 256, 0xFFFFFFFF, ridge, BLEND_DEFAULT, 0, 0, 2, 2), false}}, 0, Case::kWhole},
        {"outside the view", {{RectQuad(kW, 0, 100, kH, 0xFFFFFFFF), false}}, 0, Case::kNone},
        {"a pixel inside the view", {{RectQuad(-100, 0, 101, kH, 0xFFFFFFFF), false}}, 0, Case::kWhole},
        {"black over the frame's black start", {{RectQuad(0, 0, kW, kH, 0xFF000000, half), true}}, 0, Case::kNone},
        {"black beside a quad before it", {{RectQuad(10, 10, 50, 50, 0xFFFF0000), false}, {RectQuad(100, 100, 80, 80, 0x80000000), false}},
         1, Case::kNone},
        {"black over a quad before it", {{RectQuad(10, 10, 100, 100, 0xFFFF0000), false}, {RectQuad(0, 0, 200, 200, 0x80000000), false}},
         1, Case::kPieces},
        {"black under a quad after it", {{RectQuad(0, 0, 200, 200, 0x80000000), false}, {RectQuad(10, 10, 100, 100, 0x80FF0000), false}},
         0, Case::kNone},
        {"black, its texture's colour added", {{RectQuad(0, 0, 200, 200, 0xFF000000, half, BLEND_DEFAULT | BLEND_COLORADD), true}},
         0, Case::kWhole},
        {"black added", {{RectQuad(0, 0, 200, 200, 0xFF000000, half, BLEND_ALPHAADD), true}}, 0, Case::kWhole},
    };
    for (const Case& c : cases) {
        const Culled culled = Cull(c.quads, textures);
        const std::vector<const Vertex*> left = culled.Of(c.source);
        switch (c.left) {
        case Case::kNone:
            EXPECT_TRUE(left.empty()) << c.what;
            break;
        case Case::kWhole:
            // The count must stop the test if it is wrong, since left[0] is read next.
            ASSERT_EQ(left.size(), 1u) << c.what;
            EXPECT_TRUE(SameQuad(left[0], &culled.before.vertices[c.source * 4])) << c.what;
            break;
        case Case::kPieces:
            EXPECT_GE(left.size(), 1u) << c.what;
            // A whole quad also leaves one entry, so the number left can't tell a cut from no cut;
            // the stats can. In the row "partly under one" the second quad covers x 60 to 110 of
            // the first one's 10 to 110, and only the first counts as cut.
            EXPECT_EQ(culled.stats.quads_cut, 1u) << c.what;
            break;
        }
    }
}

// A red quad, a clear, then a black quad over the red one: a clear of a
// colour leaves no black to blend over, a black one leaves nothing else.
TEST(OcclusionCull, BlackIsLeftOutWhereTheClearsBeforeItLeftBlack) {
    // Only the colour bits decide whether a clear is black: 0x00000100 has a green of 1 and is
    // not, while 0x00000000 and 0xFF000000 are, whatever their alpha.
    const struct Case {
        uint32_t clear;
        bool left_out;
    } cases[] = {{0xFF204060, false}, {0x00000100, false}, {0xFF000000, true}, {0x00000000, true}};
    for (const Case& c : cases) {
        Batcher batcher;
        batcher.BeginFrame(kW, kH);
        const hgeQuad red = RectQuad(10, 10, 100, 100, 0xFFFF0000), black = RectQuad(0, 0, 200, 200, 0x80000000);
        batcher.AddQuad(red, red.blend & BLEND_ALPHABLEND, false, false, BoxOf(red));
        // The clear has to be recorded between the two quads: it wipes the red one, so what the
        // black quad blends over is the clear's colour and not red.
        batcher.Clear(c.clear);
        batcher.AddQuad(black, black.blend & BLEND_ALPHABLEND, false, false, BoxOf(black));
        const Recording before = batcher.recording();
        OcclusionCull cull;
        RenderStats stats;
        // Neither quad names a texture, so an empty set of pictures will do.
        cull.Apply(batcher.recording(), FakeTextures(), kW, kH, &stats);
        const std::vector<uint32_t>& sources = cull.Sources();
        // The black quad was added second, so it is source 1; the clear is no quad and takes no
        // index.
        const size_t left = size_t(std::count(sources.begin(), sources.end(), 1u));
        EXPECT_EQ(left, c.left_out ? 0u : 1u) << std::hex << c.clear;
        if (!c.left_out && left == 1) {
            // Vertex 4 starts the second quad in both recordings, which counts on the red quad
            // still standing first and in one piece.
            EXPECT_TRUE(SameQuad(&batcher.recording().vertices[4], &before.vertices[4])) << std::hex << c.clear;
        }
    }
}

// Each side is held at zero by itself. Rectangles that miss each other both ways come out of Meet
// with two negative sides, whose product would otherwise be a positive area.
float Area(const PixelRect& r) { return std::max(0.0f, r.x1 - r.x0) * std::max(0.0f, r.y1 - r.y0); }

// Where the two do not meet, the result is turned inside out: 0 to 10 with 20 to 30 gives x0 = 20,
// x1 = 10. Only Area, which takes that as zero, should judge it.
PixelRect Meet(const PixelRect& a, const PixelRect& b) {
    return PixelRect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The area of a union of rectangles, cell by cell between their edges.
float UnionArea(const std::vector<PixelRect>& rects) {
    // Every edge goes in, repeats too. Equal edges make cells of no width, which add nothing, so
    // there is no need to remove them.
    std::vector<float> xs, ys;
    for (const PixelRect& r : rects) xs.push_back(r.x0), xs.push_back(r.x1), ys.push_back(r.y0), ys.push_back(r.y1);
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    float area = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            // No edge runs through the inside of a cell, so its centre speaks for all of it.
            const float cx = (xs[i] + xs[i + 1]) / 2, cy = (ys[j] + ys[j + 1]) / 2;
            for (const PixelRect& r : rects) {
                if (cx > r.x0 && cx < r.x1 && cy > r.y0 && cy < r.y1) {
                    area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
                    // A cell counts once however many rectangles hold it. Squares at x 0 to 10 and
                    // 5 to 15, both 10 high, give three cells of 50: 150, not 200.
                    break;
                }
            }
        }
    }
    return area;
}

// Random frames of upright quads over pictures of opaque, clear and
// half-alpha blocks: the pieces left of each quad and the cull rects that
// cover it tile it exactly, the pieces overlap nothing, their texture
// coordinates are the quad's own at their corners, and every cull rect
// holds only pixels whose texels, as the sampler reads them, are of its
// kind.
TEST(OcclusionCull, PiecesAndCullRectsTileEachQuadAndEveryRectTellsTheTruth) {
    // The seed is fixed and the standard defines this generator's numbers, so a failing frame
    // comes back under the same number. One more or one fewer pick shifts all that follow it.
    std::mt19937 rng(11);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Every value is a multiple of a quarter, which a float holds exactly, as it does the sums of
    // x and w. Edges can therefore be compared without rounding.
    auto quarter = [&](int lo, int hi) { return float(lo + pick((hi - lo) * 4)) / 4; };
    FakeTextures textures;
    std::vector<HTEXTURE> pictures;
    for (int i = 0; i < 4; ++i) {
        std::vector<int> blocks(64);
        // Each picture is 8 x 8 blocks of 8 x 8 texels, with about two fifths clear, two fifths
        // opaque and one fifth half-alpha.
        for (int& b : blocks) b = pick(5);  // 0, 1 clear; 2, 3 opaque; 4 half
        pictures.push_back(textures.Add(64, 64, [&](int x, int y) {
            const int b = blocks[(y / 8) * 8 + x / 8];
            return b < 2 ? 0x00FFFFFFu : b < 4 ? 0xFF336699u : 0x80336699u;
        }));
    }
    // Counts the quads that reach the tiling checks, so that the test can't pass by having had
    // nothing to check.
    size_t cut = 0;
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<std::pair<hgeQuad, bool>> quads;
        const int n = 2 + pick(10);
        for (int i = 0; i < n; ++i) {
            const float x = quarter(-30, kW - 20), y = quarter(-30, kH - 20);
            const float w = quarter(8, 260), h = quarter(8, 200);
            // About one in six is half-alpha, one in ten has no alpha and the rest, some 73 in a
            // hundred, are opaque.
            const uint32_t alpha = pick(6) == 0 ? 0x80u : pick(8) == 0 ? 0u : 0xFFu;
            const HTEXTURE tex = pick(5) == 0 ? 0 : pictures[size_t(pick(4))];
            // The small offset, up to 0.006 or 0.384 of a texel, moves the edge off the texel
            // grid. The largest u0 is about 0.490 and the widest span 31 / 64, so u1 stays below
            // 0.975 and the texture never repeats.
            const float u0 = pick(2) ? 0 : float(pick(32)) / 64 + 0.003f * float(pick(3));
            const float v0 = pick(2) ? 0 : float(pick(32)) / 64;
            const float u1 = pick(2) ? 1 : u0 + float(8 + pick(24)) / 64;
            const float v1 = pick(2) ? 1 : v0 + float(8 + pick(24)) / 64;
            const int blend = pick(4) == 0 ? BLEND_ALPHAADD : BLEND_DEFAULT;
            // A third of the quads are black, to bring up frames where black falls on what is
            // still black.
            const uint32_t rgb = pick(3) == 0 ? 0 : 0xFFFFFF;
            quads.push_back({RectQuad(x, y, w, h, alpha << 24 | rgb, tex, blend, u0, v0, u1, v1), pick(2) == 0});
        }
        const Culled c = Cull(quads, textures);
        const std::string at = "frame " + std::to_string(frame);
        // Whether a quad blends black, and whether the quads before it that
        // are not black draw at a pixel (or within a box).
        auto black = [&](size_t q) {
            // The first vertex stands for all four, since each quad was made with one colour.
            const Vertex* v = &c.before.vertices[q * 4];
            const int blend = c.before.batches[c.before.quad_batch[q]].blend;
            return (blend & BLEND_ALPHABLEND) && !(blend & BLEND_COLORADD) && (v[0].rgba[0] | v[0].rgba[1] | v[0].rgba[2]) == 0;
        };
        // Vertex 0 is the top left corner, 1 the top right and 3 the bottom left. A quad that only
        // touches the view's edge is outside.
        auto outside = [](const Vertex* v) { return v[1].x <= 0 || v[0].x >= kW || v[3].y <= 0 || v[0].y >= kH; };
        auto drawn_before = [&](size_t q, float x0, float y0, float x1, float y1) {
            for (size_t e = 0; e < q; ++e) {
                const Vertex* v = &c.before.vertices[e * 4];
                // These leave no colour behind: black keeps black, no alpha draws nothing, and the
                // last is out of view.
                if (black(e) || v[0].rgba[3] == 0 || outside(v)) continue;
                // Takes the earlier quad's whole box, edges and clear texels included. Answering
                // yes too often only makes the checks stricter, as a no is what lets them be
                // skipped.
                if (v[0].x <= x1 && v[1].x >= x0 && v[0].y <= y1 && v[3].y >= y0) return true;
            }
            return false;
        };
        // Every cull rect is of its kind where the sampler reads.
        for (const OcclusionCull::CullRect& r : c.rects) {
            const Vertex* v = &c.before.vertices[r.quad * 4];
            const Batch& batch = c.before.batches[c.before.quad_batch[r.quad]];
            // A rect that hides others must come from a quad that alpha-blends at full vertex
            // alpha; a clear one may come from any quad.
            ASSERT_TRUE(r.clear || ((batch.blend & BLEND_ALPHABLEND) && v[0].rgba[3] == 255)) << at;
            // Steps a pixel at a time from half a pixel inside the corner, which lands on pixel
            // centres when the rect's edges are whole pixels.
            for (float py = r.r.y0 + 0.5f; py < r.r.y1; ++py) {
                for (float px = r.r.x0 + 0.5f; px < r.r.x1; ++px) {
                    ASSERT_TRUE(px > v[0].x && px < v[1].x && py > v[0].y && py < v[3].y) << at << ": outside its quad";
                    // Black over what is still black.
                    if (r.clear && black(r.quad) && !drawn_before(r.quad, px, py, px, py)) continue;
                    // Without a texture there are no texels to look up, and for a hiding rect the
                    // check of blend and vertex alpha above is enough.
                    if (batch.tex == 0) continue;
                    // From pixel to texel in a 64-texel picture: with a quad at x 0 to 256 and u 0
                    // to 1, px = 100.5 gives 25.125.
                    const float tx = (v[0].u + (px - v[0].x) / (v[1].x - v[0].x) * (v[1].u - v[0].u)) * 64;
                    const float ty = (v[0].v + (py - v[0].y) / (v[3].y - v[0].y) * (v[3].v - v[0].v)) * 64;
                    // A linear sample mixes texels half a texel to either side: 25.125 reads 24
                    // and 25, a nearest one only 25.
                    const float reach = batch.linear ? 0.5f : 0.0f;
                    for (int ty_i = int(std::floor(ty - reach)); ty_i <= int(std::floor(ty + reach)); ++ty_i) {
                        for (int tx_i = int(std::floor(tx - reach)); tx_i <= int(std::floor(tx + reach)); ++tx_i) {
                            const uint32_t a = textures.Alpha(batch.tex, tx_i, ty_i);
                            // Each texel the sample touches has to be of the kind, since a single
                            // other one would be mixed into the pixel.
                            ASSERT_EQ(a, r.clear ? 0u : 255u) << at << ": texel " << tx_i << "," << ty_i << " under ("
                                                              << px << ", " << py << ")";
                        }
                    }
                }
            }
        }
        // The quads left, each source's in turn.
        uint32_t counted = 0;
        for (const Batch& b : c.after.batches) counted += b.kind == Batch::kQuads ? b.count : 0;
        // The batches' counts must add up to the quads left, or a draw would run past or short of
        // them.
        ASSERT_EQ(counted, c.sources.size()) << at;
        for (size_t s = 0; s < c.before.Quads(); ++s) {
            const Vertex* q = &c.before.vertices[s * 4];
            const std::vector<const Vertex*> left = c.Of(s);
            for (size_t i = 0; i < c.sources.size(); ++i) {
                if (c.sources[i] == s) {
                    // A piece stays in its source's batch, and so keeps that batch's texture and
                    // blend.
                    ASSERT_EQ(c.after.quad_batch[i], c.before.quad_batch[s]) << at << ": its batch";
                }
            }
            // No alpha comes first because it settles the matter alone: such a quad has to be gone
            // wherever it lies.
            if (q[0].rgba[3] == 0) {
                ASSERT_TRUE(left.empty()) << at << ": a quad of no alpha";
                continue;
            }
            if (left.empty() && outside(q)) continue;
            // Black over black only (otherwise what covers it must tile it).
            if (left.empty() && black(s) && !drawn_before(s, q[0].x, q[0].y, q[1].x, q[3].y)) continue;
            // A single piece with other corners than the quad's goes on to the checks below.
            if (left.size() == 1 && SameQuad(left[0], q)) continue;  // whole
            ++cut;
            const PixelRect quad{q[0].x, q[0].y, q[1].x, q[3].y};
            std::vector<PixelRect> covers;
            for (const OcclusionCull::CullRect& r : c.rects) {
                // What may take a part away: the quad's own clear rects, and hiding rects of quads
                // drawn later. A hiding rect of an earlier quad lies beneath and hides nothing of
                // this one.
                if ((r.quad == s && r.clear) || (r.quad > s && !r.clear)) covers.push_back(r.r);
            }
            // Pieces meet neither each other nor what covers the quad, and
            // with it they make up the whole quad.
            float pieces = 0;
            for (size_t i = 0; i < left.size(); ++i) {
                const PixelRect p{left[i][0].x, left[i][0].y, left[i][1].x, left[i][3].y};
                pieces += Area(p);
                for (size_t k = i + 1; k < left.size(); ++k) {
                    // Exactly zero is asked for: neighbours may share an edge but not a sliver.
                    ASSERT_EQ(Area(Meet(p, PixelRect{left[k][0].x, left[k][0].y, left[k][1].x, left[k][3].y})), 0.0f)
                        << at << ": pieces of quad " << s << " overlap";
                }
                for (const PixelRect& r : covers) {
                    ASSERT_EQ(Area(Meet(p, r)), 0.0f) << at << ": a piece of quad " << s << " is covered";
                }
            }
            // Rects of later quads can reach beyond this one, so they are clipped to it before
            // areas are compared.
            for (PixelRect& r : covers) r = Meet(r, quad);
            covers.erase(std::remove_if(covers.begin(), covers.end(), [](const PixelRect& r) { return Area(r) == 0; }),
                         covers.end());
            // The covers may overlap one another, hence their union and not their sum. The
            // tolerance is a thousandth of the quad, 20 square pixels for one of 200 x 100, to
            // take up float rounding in the sums.
            ASSERT_NEAR(pieces + UnionArea(covers), Area(quad), 1e-3f * Area(quad)) << at << ": quad " << s << " is not tiled";
            for (const Vertex* p : left) {
                ASSERT_TRUE(p[0].x >= q[0].x && p[1].x <= q[1].x && p[0].y >= q[0].y && p[3].y <= q[3].y) << at;
                // The quad's own map from screen to texture, at the piece's corners.
                for (int i = 0; i < 4; ++i) {
                    // A piece must show the same part of the picture as before: with x 0 to 256
                    // and u 0 to 1, a corner at x = 64 has u = 0.25.
                    const float u = q[0].u + (p[i].x - q[0].x) / (q[1].x - q[0].x) * (q[1].u - q[0].u);
                    const float v = q[0].v + (p[i].y - q[0].y) / (q[3].y - q[0].y) * (q[3].v - q[0].v);
                    ASSERT_NEAR(p[i].u, u, 1e-5f) << at;
                    ASSERT_NEAR(p[i].v, v, 1e-5f) << at;
                    // No tolerance here, unlike above: rounding must not carry a corner past the
                    // quad's own coordinates, where it would read other texels.
                    ASSERT_TRUE(p[i].u >= std::min(q[0].u, q[1].u) && p[i].u <= std::max(q[0].u, q[1].u)) << at;
                    ASSERT_TRUE(p[i].v >= std::min(q[0].v, q[3].v) && p[i].v <= std::max(q[0].v, q[3].v)) << at;
                    ASSERT_EQ(std::memcmp(p[i].rgba, q[0].rgba, 4), 0) << at;
                }
            }
        }
    }
    // Without this floor a culler that left every visible quad whole would pass the tiling checks.
    EXPECT_GT(cut, 100u) << "the frames cut few quads: the test shows little";
}

}  // namespace
}  // namespace render
}  // namespace platform
