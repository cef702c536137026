// Chance and 2-D tests on screen coordinates (x to the right, y downwards).
// Every draw comes from the engine's one random generator.
#pragma once

#include <vector>

#include "engine/tern_math.h"

namespace game {

using Point = tern_engine::hgeVector;

// A whole number from a up to but not including b; a, without a draw, when
// the range holds one value or none.
int RandomInRange(int a, int b);
// For tests: the results of the next draws of RandomInRange that have a
// range to draw from, in order, each held inside its range.
void ScriptRandomDraws(const std::vector<int>& values);
// On a tick frame, one chance in n that a draw from 0 to n - 1 equals k
// (always true for n <= 1); false on other frames.
bool TickChance(int n, int k);
// x from the first corner's up to the second's, y likewise, on whole pixels.
Point RandomPointInRect(const Point& corner1, const Point& corner2);
// The first corner plus whole offsets below the rectangle's width and height.
Point RandomOffsetInRect(const Point& corner1, const Point& corner2);
// A whole-pixel distance below r at a whole-degree angle: points gather
// towards the centre.
Point RandomPointInCircle(int cx, int cy, int r);

bool PointsEqual(const Point& a, const Point& b);
// Edges count as inside.
bool PointInRect(int px, int py, int x, int y, int w, int h);
// A point on the circle is outside; offsets or radii of 2,000 or more never hit.
bool PointInCircle(int px, int py, int cx, int cy, int r);

// Where p lies against the directed segment p0 -> p1.
enum PointClass {
    kRightOfSegment = 0,  // as seen from p0 towards p1, y downwards
    kLeftOfSegment = 1,
    kBeyondSegment = 2,
    kBehindSegment = 3,
    kBetweenEnds = 4,
    kAtOrigin = 5,
    kAtDestination = 6,
};
int ClassifyPoint(const Point& p0, const Point& p1, const Point& p);

// How the edge v -> w counts for a crossing test from p.
enum EdgeKind { kEdgeTouching = 0, kEdgeCrossing = 1, kEdgeInessential = 2 };
int EdgeCrossing(const Point& p, const Point& v, const Point& w);
// Crossing parity over the polygon's edges, in either winding order.
bool PointInPolygon(float x, float y, const Point* points, int count);

// The nearest point of the rectangle (left, top)-(right, bottom) to p, or
// (-1000, -1000) when p lies inside or on the edge.
Point ClampPointToRect(const Point& p, const Point& left_top, const Point& right_bottom);

// The distance rounded down; differences are capped at 1,999 on each axis.
int IntDistance(int x1, int y1, int x2, int y2);
// Coordinates truncated towards zero, then IntDistance.
int IntDistanceF(float x1, float y1, float x2, float y2);

}  // namespace game
