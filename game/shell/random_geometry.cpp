/*
 * Draws random numbers and points, and answers where points lie against rectangles, circles,
 * segments and polygons. The random points go through RandomInRange, which takes scripted values
 * before it asks the engine's generator. The polygon test builds on EdgeCrossing, which in turn
 * builds on ClassifyPoint.
 */
#include "game/shell/random_geometry.h"

#include <cmath>
#include <cstdlib>
#include <deque>

#include "engine/tern_random.h"
#include "game/shell/tick.h"

namespace game {

using tern_engine::RandomInt;

namespace {
std::deque<int> scripted_draws;
}  // namespace

void ScriptRandomDraws(const std::vector<int>& values) { scripted_draws.assign(values.begin(), values.end()); }

int RandomInRange(int a, int b) {
    // Widened so that b - 1 can't overflow at the lowest int. For a = 3, b = 4 the only value is
    // 3, and a scripted value is not used up.
    if (static_cast<long long>(b) - 1 <= a) return a;
    if (!scripted_draws.empty()) {
        const int v = scripted_draws.front();
        scripted_draws.pop_front();
        // A scripted 25 for the range 0 to 10 comes out as 9, a scripted -2 as 0.
        return v < a ? a : (v > b - 1 ? b - 1 : v);
    }
    return RandomInt(a, b - 1);
}

bool TickChance(int n, int k) {
    if (!IsTickFrame()) return false;
    if (n <= 1) return true;
    // Draws from the engine directly, so scripted values neither steer this nor are used up by it.
    // For n > 1, a k outside 0 to n - 1 never hits.
    return RandomInt(0, n - 1) == k;
}

Point RandomPointInRect(const Point& corner1, const Point& corner2) {
    const int x = RandomInRange(static_cast<int>(corner1.x), static_cast<int>(corner2.x));
    const int y = RandomInRange(static_cast<int>(corner1.y), static_cast<int>(corner2.y));
    return Point(static_cast<float>(x), static_cast<float>(y));
}

Point RandomOffsetInRect(const Point& corner1, const Point& corner2) {
    // Swapped corners still give a positive size, but the offset always runs right and down from
    // corner1: corners (10, 10) and (4, 30) give x from 10 to 15 and y from 10 to 29.
    const int w = static_cast<int>(std::fabs(corner2.x - corner1.x));
    const int h = static_cast<int>(std::fabs(corner2.y - corner1.y));
    return Point(corner1.x + static_cast<float>(RandomInRange(0, w)),
                 corner1.y + static_cast<float>(RandomInRange(0, h)));
}

Point RandomPointInCircle(int cx, int cy, int r) {
    // The distance is drawn evenly, not by area. A radius of 1 or less always gives the centre.
    const int d = RandomInRange(0, r);
    const int degrees = RandomInRange(0, 360);
    const double g = degrees * 3.14159265358979323846 / 180.0;
    return Point(static_cast<float>(d * std::cos(g) + cx), static_cast<float>(d * std::sin(g) + cy));
}

bool PointsEqual(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

bool PointInRect(int px, int py, int x, int y, int w, int h) {
    return px >= x && px <= x + w && py >= y && py <= y + h;
}

bool PointInCircle(int px, int py, int cx, int cy, int r) {
    const long long dx = std::llabs(static_cast<long long>(px) - cx);
    const long long dy = std::llabs(static_cast<long long>(py) - cy);
    if (dx >= 2000 || dy >= 2000 || r < 0 || r >= 2000) return false;
    return dx * dx + dy * dy < static_cast<long long>(r) * r;
}

int ClassifyPoint(const Point& p0, const Point& p1, const Point& p) {
    const Point a = p1 - p0;
    const Point b = p - p0;
    // The cross product's sign tells the side. For (0, 0) -> (10, 0) and p = (5, 3) it is 10 * 3 -
    // 5 * 0 = 30, so p, lower on the screen, is on the right.
    const float s = a.x * b.y - b.x * a.y;
    if (s > 0) return kRightOfSegment;
    if (s < 0) return kLeftOfSegment;
    // From here p is on the segment's line. Behind has to be ruled out before lengths are
    // compared, as a length carries no direction.
    if (a.x * b.x < 0 || a.y * b.y < 0) return kBehindSegment;
    if (b.Length() > a.Length()) return kBeyondSegment;
    if (PointsEqual(p, p0)) return kAtOrigin;
    if (PointsEqual(p, p1)) return kAtDestination;
    return kBetweenEnds;
}

// Counts the edges that a ray from p towards larger x would cross. One end of the height range is
// open, so a corner shared by two edges counts once: at p.y = 5, an edge from y 0 to 5 crosses and
// the next from 5 to 10 doesn't. Level edges never cross.
int EdgeCrossing(const Point& p, const Point& v, const Point& w) {
    switch (ClassifyPoint(v, w, p)) {
        case kRightOfSegment:
            return v.y < p.y && p.y <= w.y ? kEdgeCrossing : kEdgeInessential;
        case kLeftOfSegment:
            return w.y < p.y && p.y <= v.y ? kEdgeCrossing : kEdgeInessential;
        case kBeyondSegment:
        case kBehindSegment:
            return kEdgeInessential;
        default:
            return kEdgeTouching;
    }
}

bool PointInPolygon(float x, float y, const Point* points, int count) {
    if (!points || count <= 0) return false;
    const Point p(x, y);
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        // The first edge runs from the last point to the first, which closes the polygon.
        const Point& from = points[i == 0 ? count - 1 : i - 1];
        // A touching edge decides nothing; the other edges' crossings do.
        if (EdgeCrossing(p, from, points[i]) == kEdgeCrossing) inside = !inside;
    }
    return inside;
}

Point ClampPointToRect(const Point& p, const Point& left_top, const Point& right_bottom) {
    const float left = left_top.x, top = left_top.y, right = right_bottom.x, bottom = right_bottom.y;
    if (p.x >= left && p.x <= right && p.y >= top && p.y <= bottom) return Point(-1000, -1000);
    const float x = p.x < left ? left : (p.x > right ? right : p.x);
    const float y = p.y < top ? top : (p.y > bottom ? bottom : p.y);
    return Point(x, y);
}

int IntDistance(int x1, int y1, int x2, int y2) {
    long long dx = std::llabs(static_cast<long long>(x1) - x2);
    long long dy = std::llabs(static_cast<long long>(y1) - y2);
    if (dx >= 2000) dx = 1999;
    if (dy >= 2000) dy = 1999;
    // The caps keep this within an int: at most 2 * 1,999 * 1,999 = 7,992,002, whose rounded root
    // is 2,827.
    const int f = static_cast<int>(dx * dx + dy * dy);
    // A linear search for the square root rounded down. It goes on past
    // 1,998, so that the capped differences still give their true distance.
    int i = 0;
    while ((i + 1) * (i + 1) <= f) ++i;
    return i;
}

int IntDistanceF(float x1, float y1, float x2, float y2) {
    return IntDistance(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
}

}  // namespace game
