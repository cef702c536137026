/*
 * Drops or trims the quads of a recorded frame in two passes over them, in drawing order. The
 * first marks quads that leave nothing to see and gathers cull rects, which therefore lie in
 * rects_ in the order of their quads. The second relies on that order to move one index along
 * rects_, copies or cuts each quad into new arrays and swaps these into the frame. Batches keep
 * their places, and only their counts change.
 */
#include "platform/render/occlusion_cull.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {
namespace render {

namespace {

bool NoAlpha(const Vertex* v) { return (v[0].rgba[3] | v[1].rgba[3] | v[2].rgba[3] | v[3].rgba[3]) == 0; }

bool OutsideView(const Box& box, int w, int h) { return box.x1 <= 0 || box.y1 <= 0 || box.x0 >= w || box.y0 >= h; }

// Alpha-blended black: the texture's colour times black is black, so it
// only darkens what lies under it.
bool BlackBlended(const Vertex* v, int blend) {
    if (!(blend & BLEND_ALPHABLEND) || (blend & BLEND_COLORADD)) return false;
    for (int i = 0; i < 4; ++i) {
        if (v[i].rgba[0] | v[i].rgba[1] | v[i].rgba[2]) return false;
    }
    return true;
}

// The bounds of what a frame has drawn that is not black, quad by quad in
// their order, with the clears between them. Outside them a frame recorded
// from its start is still black.
class DrawnSoFar {
public:
    // Without a frame start in front, or with steps that do not match the quads, nothing is known
    // to be black. Meets then answers true for any box and no black quad is dropped.
    explicit DrawnSoFar(const Recording& frame)
        : frame_(frame),
          everywhere_(frame.batches.empty() || frame.batches.front().kind != Batch::kFrameStart ||
                      frame.quad_step.size() != frame.quad_batch.size()) {}

    // Takes in the clears before the quad of this step.
    void ClearsBefore(uint32_t step) {
        if (frame_.quad_step.empty()) return;
        // next_ stays between calls, so steps must not go backwards. A clear later than this quad
        // stops the walk without being passed, and the next quad looks at it again.
        for (; next_ < frame_.batches.size(); ++next_) {
            const Batch& b = frame_.batches[next_];
            if (b.kind != Batch::kClear) continue;
            if (b.step > step) return;
            // Only the colour counts, not the alpha: 0xFF000000 masks to 0. A black clear must
            // reset any_ as well, or the bounds of what it wiped would live on.
            if ((b.argb & 0xFFFFFFu) == 0) {
                everywhere_ = any_ = false;
            } else {
                everywhere_ = true;
            }
        }
    }
    void Add(const Box& box) {
        // The first box since the start or a black clear replaces bounds_, so that old bounds do
        // not stay in the union.
        if (!any_) bounds_ = box;
        bounds_.Add(box);
        any_ = true;
    }
    bool Everywhere() const { return everywhere_; }
    bool Meets(const Box& box) const { return everywhere_ || (any_ && box.Overlaps(bounds_)); }
    // When neither everywhere nor empty.
    const Box& Bounds() const { return bounds_; }

private:
    const Recording& frame_;
    size_t next_ = 0;
    bool everywhere_;
    bool any_ = false;
    Box bounds_{};
};

}  // namespace

void OcclusionCull::AddCullRects(const Recording& frame, const TextureFacts& textures, size_t quad) {
    const Vertex* v = &frame.vertices[quad * 4];
    const Batch& batch = frame.batches[frame.quad_batch[quad]];
    // One corner's alpha speaks for all four, since Apply sends only plain rects here.
    const bool opaque = (batch.blend & BLEND_ALPHABLEND) && v[0].rgba[3] == 255;
    const float x0 = v[0].x, x1 = v[1].x, y0 = v[0].y, y1 = v[3].y;
    // Whole pixels whose centres lie in [lo, hi), held a hair off edges that
    // are not shared with a neighbouring rect.
    const float edge = 0.01f;
    // Gives the first pixel whose centre is at or past the edge: 10.4 gives 10 (centre 10.5), 10.6
    // gives 11. Used for both ends it makes a half-open range, so a quad from 10 to 20 takes
    // pixels 10 to 19.
    auto first_pixel = [](float at) { return std::ceil(at - 0.5f); };
    if (batch.tex == 0) {
        const PixelRect r{first_pixel(x0 + edge), first_pixel(y0 + edge), first_pixel(x1 - edge), first_pixel(y1 - edge)};
        if (opaque && r.x1 > r.x0 && r.y1 > r.y0) rects_.push_back(CullRect{quad, false, r});
        return;
    }
    const CoverageMap* coverage = textures.Coverage(batch.tex);
    if (!coverage) return;
    const float w = float(textures.SurfaceWidth(batch.tex)), h = float(textures.SurfaceHeight(batch.tex));
    const float u0 = v[0].u * w, u1 = v[1].u * w, t0 = v[0].v * h, t1 = v[3].v * h;
    // Texels within the surface only (coordinates past it wrap).
    if (!(u1 > u0 && t1 > t0 && u0 > -1 && t0 > -1 && u1 < w + 1 && t1 < h + 1)) return;
    // Rounding inwards leaves out texels shown in part and takes back the texel of slack allowed
    // above: on a surface 64 wide, -0.5 becomes 0 and 64.5 becomes 64.
    const int col0 = int(std::ceil(u0)), col1 = int(std::floor(u1));
    const int row0 = int(std::ceil(t0)), row1 = int(std::floor(t1));
    if (col1 <= col0 || row1 <= row0) return;
    // A linear sample reads the texels half a texel either side; a margin
    // keeps rounding in the sampler from reaching past them.
    const int reach = batch.linear ? 1 : 0;
    const float half = batch.linear ? 0.5f : 0.0f, margin = 0.01f;
    const float sx = (x1 - x0) / (u1 - u0), sy = (y1 - y0) / (t1 - t0);
    auto x_at = [&](float u) { return x0 + (u - u0) * sx; };
    auto y_at = [&](float t) { return y0 + (t - t0) * sy; };
    // Each slice finds its own rows: a ridge is opaque from a height that
    // changes along it, a glow clear towards its corners.
    const int slices = int(std::max(1.0f, std::min(float(col1 - col0), (x1 - x0) / kSliceWidth + 0.5f)));
    for (int k = 0; k < slices; ++k) {
        // Whole-number division spreads the remainder without gaps: 10 columns in 3 slices end at
        // 3, 6 and 10. There are never more slices than columns, so none is empty.
        const int ca = col0 + (col1 - col0) * k / slices, cb = col0 + (col1 - col0) * (k + 1) / slices;
        // Neighbouring slices share their edge: samples up to cb read texels
        // up to cb, which both looked at.
        const float lo_x = k == 0 ? std::max(x0, x_at(col0 + half + margin)) + edge : x_at(float(ca));
        // Only the quad's outer sides are drawn in. At a seam both slices take x_at of the same
        // column, so they round to the same pixel and leave no uncovered strip between them.
        const float hi_x = k == slices - 1 ? std::min(x1, x_at(col1 - half - margin)) - edge : x_at(float(cb));
        for (const CoverageMap::Alpha alpha : {CoverageMap::Alpha::kOpaque, CoverageMap::Alpha::kClear}) {
            if (alpha == CoverageMap::Alpha::kOpaque && !opaque) continue;
            // The longest band of the slice, then the longest on either side.
            int spans[3][2] = {{row0, row1}, {0, 0}, {0, 0}};
            for (int i = 0; i < 3; ++i) {
                int band0 = 0, band1 = 0;
                if (spans[i][1] <= spans[i][0] ||
                    !coverage->LongestBand(alpha, std::max(col0, ca - reach), std::min(col1, cb + reach), spans[i][0],
                                           spans[i][1], &band0, &band1)) {
                    // With no band in all the rows there is none on either side of it. Later on,
                    // one side may fail and the other still have a band.
                    if (i == 0) break;
                    continue;
                }
                if (i == 0) {
                    // The row next to the longest band is what ended it, so the sides skip it:
                    // rows 0 to 64 with a band 20 to 40 leave 0 to 19 and 41 to 64. A band that
                    // starts at row0 gives an end below its start, which the test above passes
                    // over.
                    spans[1][0] = row0, spans[1][1] = band0 - 1;
                    spans[2][0] = band1 + 1, spans[2][1] = row1;
                }
                const float lo_y = std::max(y0, y_at(band0 + half + margin)) + edge;
                const float hi_y = std::min(y1, y_at(band1 - half - margin)) - edge;
                const PixelRect r{first_pixel(lo_x), first_pixel(lo_y), first_pixel(hi_x), first_pixel(hi_y)};
                if (r.x1 > r.x0 && r.y1 > r.y0) rects_.push_back(CullRect{quad, alpha == CoverageMap::Alpha::kClear, r});
            }
        }
    }
}

void OcclusionCull::AddBlackOverBlack(const Vertex* v, size_t quad, const Box& drawn) {
    // To whole pixels outwards: a pixel whose centre lies in the bounds is
    // wholly inside these.
    const float x0 = std::floor(drawn.x0), y0 = std::floor(drawn.y0), x1 = std::ceil(drawn.x1), y1 = std::ceil(drawn.y1);
    const PixelRect q{v[0].x, v[0].y, v[1].x, v[3].y};
    // Above and below take the full width, left and right only the rows between, so the four never
    // overlap. For a quad 0 to 100 each way and bounds 40 to 60, left is x 0 to 40, y 40 to 60.
    const PixelRect around[4] = {
        {q.x0, q.y0, q.x1, std::min(y0, q.y1)},                                       // above
        {q.x0, std::max(y1, q.y0), q.x1, q.y1},                                       // below
        {q.x0, std::max(y0, q.y0), std::min(x0, q.x1), std::min(y1, q.y1)},           // left
        {std::max(x1, q.x0), std::max(y0, q.y0), q.x1, std::min(y1, q.y1)},           // right
    };
    for (const PixelRect& r : around) {
        if (r.x1 > r.x0 && r.y1 > r.y0) rects_.push_back(CullRect{quad, true, r});
    }
}

bool OcclusionCull::CutAround(const Vertex* v, size_t quad, size_t first_rect) {
    const PixelRect q{v[0].x, v[0].y, v[1].x, v[3].y};
    over_.clear();
    for (size_t i = first_rect; i < rects_.size(); ++i) {
        const PixelRect& r = rects_[i].r;
        // The two tests differ for a quad's own opaque rects, which must not hide the quad itself,
        // and for later quads' clear rects, which hide nothing beneath them.
        if ((rects_[i].quad == quad) != rects_[i].clear) continue;  // its own empty rects, others' occluders
        if (r.x1 <= q.x0 || r.x0 >= q.x1 || r.y1 <= q.y0 || r.y0 >= q.y1) continue;
        over_.push_back(PixelRect{std::max(r.x0, q.x0), std::max(r.y0, q.y0), std::min(r.x1, q.x1), std::min(r.y1, q.y1)});
    }
    if (over_.empty()) return false;
    edges_.clear();
    edges_.push_back(q.x0);
    edges_.push_back(q.x1);
    for (const PixelRect& r : over_) edges_.push_back(r.x0), edges_.push_back(r.x1);
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    pieces_.clear();
    last_rows_.clear();
    size_t open = 0;  // pieces of the column before start here
    bool cut = false;
    for (size_t e = 0; e + 1 < edges_.size(); ++e) {
        const float xa = edges_[e], xb = edges_[e + 1];
        spans_.clear();
        for (const PixelRect& r : over_) {
            // Every rect's sides are among the edges, so a rect spans a column wholly or not at
            // all.
            if (r.x0 <= xa && r.x1 >= xb) spans_.emplace_back(r.y0, r.y1);
        }
        std::sort(spans_.begin(), spans_.end());
        rows_.clear();
        float y = q.y0;
        // Sweeps down the spans sorted by their tops, keeping the gaps: in rows 0 to 100, spans 20
        // to 50 and 30 to 70 leave 0 to 20 and 70 to 100. The max keeps a span inside another from
        // moving y back up.
        for (const auto& sp : spans_) {
            if (sp.first > y) rows_.emplace_back(y, sp.first);
            y = std::max(y, sp.second);
        }
        if (y < q.y1) rows_.emplace_back(y, q.y1);
        if (!spans_.empty()) cut = true;
        // The pieces from open on belong to the last column that differed, so widening them joins
        // this column to it.
        if (e > 0 && rows_ == last_rows_) {
            for (size_t i = open; i < pieces_.size(); ++i) pieces_[i].x1 = xb;
            continue;
        }
        open = pieces_.size();
        for (const auto& row : rows_) pieces_.push_back(PixelRect{xa, row.first, xb, row.second});
        last_rows_ = rows_;
    }
    // True with pieces_ empty means the quad is hidden whole.
    return cut;
}

void OcclusionCull::Apply(Recording& frame, const TextureFacts& textures, int w, int h, RenderStats* stats) {
    grid_.Resize(w, h);
    rects_.clear();
    const size_t quads = frame.quad_batch.size();
    left_out_.assign(quads, 0);
    bool unseen = false;  // a quad left out whole
    DrawnSoFar drawn(frame);
    for (size_t q = 0; q < quads; ++q) {
        const Vertex* v = &frame.vertices[q * 4];
        const Box box = BoundsOf(v);
        if (NoAlpha(v) || OutsideView(box, w, h)) {
            left_out_[q] = 1, unseen = true;
            continue;
        }
        if (!frame.quad_step.empty()) drawn.ClearsBefore(frame.quad_step[q]);
        const bool black = BlackBlended(v, frame.batches[frame.quad_batch[q]].blend);
        if (black && !drawn.Meets(box)) {
            left_out_[q] = 1, unseen = true;
            continue;
        }
        // Comes before the size and shape test below, so that small or turned quads count towards
        // the bounds too. Black ones do not, as they leave black pixels black.
        if (!black) drawn.Add(box);
        if ((v[1].x - v[0].x) * (v[3].y - v[0].y) < kLeastArea || !IsPlainRect(v)) continue;
        AddCullRects(frame, textures, q);
        // The quad got past the Meets test and not everything is drawn, so the bounds are set
        // here.
        if (black && !drawn.Everywhere()) AddBlackOverBlack(v, q, drawn.Bounds());
    }
    // Quads left out need the rewrite below even when no rect was found. Otherwise the frame stays
    // as it is, and each quad is its own source.
    if (rects_.empty() && !unseen) {
        sources_.resize(quads);
        std::iota(sources_.begin(), sources_.end(), 0u);
        return;
    }
    latest_occluder_.assign(size_t(CellGrid::kColumns) * CellGrid::kRows, 0);
    for (const CullRect& b : rects_) {
        if (b.clear) continue;
        grid_.ForEachCell(b.r, [&](size_t cell) {
            // Stored plus one so that 0 can mean no occluder.
            latest_occluder_[cell] = std::max(latest_occluder_[cell], uint32_t(b.quad + 1));
        });
    }
    cut_vertices_.clear();
    cut_batches_.clear();
    sources_.clear();
    size_t first_rect = 0;  // rects of quads before this one are passed
    for (size_t q = 0; q < quads; ++q) {
        while (first_rect < rects_.size() && rects_[first_rect].quad < q) ++first_rect;
        const Vertex* v = &frame.vertices[q * 4];
        const uint32_t batch = frame.quad_batch[q];
        if (left_out_[q]) {
            frame.batches[batch].count -= 1;
            if (stats) ++stats->quads_left_out;
            continue;
        }
        bool covered = first_rect < rects_.size() && rects_[first_rect].quad == q;
        if (!covered && first_rect < rects_.size()) {
            const PixelRect box{v[0].x, v[0].y, v[2].x, v[2].y};
            // For quad 5 its own mark is 6, so only 7 or more means a later occluder. The grid
            // only hints at a cover; CutAround tests the rects themselves.
            grid_.ForEachCell(box, [&](size_t cell) { covered = covered || latest_occluder_[cell] > q + 1; });
        }
        if (!covered || !IsPlainRect(v) || !CutAround(v, q, first_rect)) {
            cut_vertices_.insert(cut_vertices_.end(), v, v + 4);
            cut_batches_.push_back(batch);
            sources_.push_back(uint32_t(q));
            continue;
        }
        // The quad is taken off its batch and each piece added back: three pieces make the count
        // two higher, none makes it one lower.
        frame.batches[batch].count -= 1;
        if (stats) {
            if (pieces_.empty()) {
                ++stats->quads_left_out;
            } else {
                ++stats->quads_cut;
                stats->pieces += pieces_.size();
            }
        }
        for (const PixelRect& p : pieces_) {
            Vertex c[4];
            CutPiece(v, p, c);
            cut_vertices_.insert(cut_vertices_.end(), c, c + 4);
            cut_batches_.push_back(batch);
            sources_.push_back(uint32_t(q));
            frame.batches[batch].count += 1;
        }
    }
    // Quads were appended in their old order, so drawing order holds. The frame's former arrays
    // become work space for the next Apply.
    frame.vertices.swap(cut_vertices_);
    frame.quad_batch.swap(cut_batches_);
    // Every piece takes the step of the quad it came from. A frame without a step for each quad
    // keeps its list as it was.
    if (frame.quad_step.size() == quads) {
        cut_steps_.resize(sources_.size());
        for (size_t i = 0; i < sources_.size(); ++i) cut_steps_[i] = frame.quad_step[sources_[i]];
        frame.quad_step.swap(cut_steps_);
    }
}

}  // namespace render
}  // namespace platform
