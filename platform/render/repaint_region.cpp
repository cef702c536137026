#include "platform/render/repaint_region.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace render {

namespace {

// How far ahead, in either frame, a signature that differs looks for its
// partner: a few quads come or go between long stretches that stay (a
// cloud drifts, a particle is born), and a shared signature found further on
// would be a longer walk for little.
constexpr size_t kLookAhead = 24;
// Past this share of the cells, painting the whole screen costs less than
// finding and replaying the parts.
constexpr float kMostDirty = 0.7f;

}  // namespace

bool RepaintRegion::Dirty(const Signature& m) {
    if (!(m.x0 == m.x0 && m.y0 == m.y0 && m.x1 == m.x1 && m.y1 == m.y1)) return false;  // NaN
    // A pixel's centre within the bounds lights it; a pixel either side
    // keeps rounding out of it.
    const float x0 = std::max(m.x0 - 1.0f, 0.0f), y0 = std::max(m.y0 - 1.0f, 0.0f);
    const float x1 = std::min(m.x1 + 1.0f, float(w_)), y1 = std::min(m.y1 + 1.0f, float(h_));
    if (x1 <= x0 || y1 <= y0) return true;  // off the screen
    const int c0 = int(x0 * kColumns / w_), c1 = std::min(kColumns - 1, int(x1 * kColumns / w_));
    const int r0 = int(y0 * kRows / h_), r1 = std::min(kRows - 1, int(y1 * kRows / h_));
    const uint32_t up_to_c1 = c1 == kColumns - 1 ? ~uint32_t(0) : (uint32_t(1) << (c1 + 1)) - 1;
    const uint32_t bits = up_to_c1 & ~((uint32_t(1) << c0) - 1);
    for (int r = r0; r <= r1; ++r) rows_[r] |= bits;
    return true;
}

bool RepaintRegion::DirtyWhereLit(bool now, size_t index, const Signature& m) {
    parts_.clear();
    if (!outline_ || !outline_(now, index, parts_)) return Dirty(m);
    for (const Signature& part : parts_) {
        if (!Dirty(part)) return false;
    }
    return true;
}

int RepaintRegion::CountDirty() const {
    int n = 0;
    for (uint32_t row : rows_) n += __builtin_popcount(row);
    return n;
}

bool RepaintRegion::Find(const std::vector<Signature>& before, const std::vector<Signature>& now, int w, int h) {
    rects_.clear();
    dirty_share_ = 1;
    if (w <= 0 || h <= 0) return false;
    w_ = w, h_ = h;
    std::fill(std::begin(rows_), std::end(rows_), 0u);
    const int most = int(kMostDirty * kColumns * kRows);
    size_t counted = 0;
    auto dirty = [&](const std::vector<Signature>& frame, size_t index) {
        if (!DirtyWhereLit(&frame == &now, index, frame[index])) return false;
        // Counting costs a few dozen steps; now and then is enough.
        return ++counted % 16 != 0 || CountDirty() <= most;
    };
    // A common subsequence of the two frames, found greedily: equal signatures
    // pair off; at a difference the nearer partner within kLookAhead wins,
    // and what is skipped to reach it is dirty.
    size_t i = 0, j = 0;
    while (i < before.size() && j < now.size()) {
        if (before[i].hash == now[j].hash) {
            ++i, ++j;
            continue;
        }
        size_t a = 0, b = 0;  // steps to the partner in before, in now; 0 none
        for (size_t k = 1; k <= kLookAhead && i + k < before.size(); ++k) {
            if (before[i + k].hash == now[j].hash) {
                a = k;
                break;
            }
        }
        for (size_t k = 1; k <= kLookAhead && j + k < now.size(); ++k) {
            if (now[j + k].hash == before[i].hash) {
                b = k;
                break;
            }
        }
        if (a != 0 && (b == 0 || a <= b)) {
            for (size_t k = 0; k < a; ++k) {
                if (!dirty(before, i + k)) return false;
            }
            i += a;
        } else if (b != 0) {
            for (size_t k = 0; k < b; ++k) {
                if (!dirty(now, j + k)) return false;
            }
            j += b;
        } else {
            if (!dirty(before, i++) || !dirty(now, j++)) return false;
        }
    }
    for (; i < before.size(); ++i) {
        if (!dirty(before, i)) return false;
    }
    for (; j < now.size(); ++j) {
        if (!dirty(now, j)) return false;
    }
    const int count = CountDirty();
    dirty_share_ = float(count) / float(kColumns * kRows);
    if (count > most) return false;
    return MakeRects();
}

bool RepaintRegion::MakeRects() {
    // Each row's runs of dirty cells, a run going on down the rows below
    // while they hold the same run.
    struct Open {
        int c0, c1, r0;
        bool go_on;
    };
    std::vector<Open> open;
    auto close = [&](const Open& o, int r1) {
        rects_.push_back(Rect{o.c0 * w_ / kColumns, o.r0 * h_ / kRows, (o.c1 + 1) * w_ / kColumns, r1 * h_ / kRows});
    };
    for (int r = 0; r <= kRows; ++r) {
        for (Open& o : open) o.go_on = false;
        const uint32_t row = r < kRows ? rows_[r] : 0;
        for (int c = 0; c < kColumns;) {
            if (!(row >> c & 1)) {
                ++c;
                continue;
            }
            int end = c;
            while (end + 1 < kColumns && (row >> (end + 1) & 1)) ++end;
            bool joined = false;
            for (Open& o : open) {
                if (o.c0 == c && o.c1 == end) o.go_on = joined = true;
            }
            if (!joined) open.push_back(Open{c, end, r, true});
            c = end + 1;
        }
        for (size_t k = 0; k < open.size();) {
            if (open[k].go_on) {
                ++k;
                continue;
            }
            close(open[k], r);
            open.erase(open.begin() + long(k));
        }
    }
    if (rects_.size() <= kMostRects) return true;
    // Cells scattered all over (the joining below takes the cube of their
    // number): painting the whole screen is quicker.
    if (rects_.size() > kMostRectsJoined) {
        rects_.clear();
        return false;
    }
    // Too many: the pair whose joining adds the least area joins, until
    // few enough are left.
    auto area = [](const Rect& r) { return long(r.x1 - r.x0) * long(r.y1 - r.y0); };
    auto join = [](const Rect& a, const Rect& b) {
        return Rect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    while (rects_.size() > kMostRects) {
        size_t best_a = 0, best_b = 1;
        long best = -1;
        for (size_t a = 0; a < rects_.size(); ++a) {
            for (size_t b = a + 1; b < rects_.size(); ++b) {
                const long added = area(join(rects_[a], rects_[b])) - area(rects_[a]) - area(rects_[b]);
                if (best < 0 || added < best) best = std::max(added, 0L), best_a = a, best_b = b;
            }
        }
        rects_[best_a] = join(rects_[best_a], rects_[best_b]);
        rects_.erase(rects_.begin() + long(best_b));
        // What the joined one now holds whole goes.
        for (size_t k = 0; k < rects_.size();) {
            const Rect& r = rects_[k];
            const Rect& j = rects_[best_a];
            if (k != best_a && r.x0 >= j.x0 && r.y0 >= j.y0 && r.x1 <= j.x1 && r.y1 <= j.y1) {
                rects_.erase(rects_.begin() + long(k));
                if (k < best_a) --best_a;
                continue;
            }
            ++k;
        }
    }
    return true;
}

}  // namespace render
}  // namespace platform
