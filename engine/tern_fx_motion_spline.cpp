/*
 * Walks a point along a Catmull-Rom curve and builds the point lists for the two motions that use
 * it. Their Start methods end in SetPoints, which measures the straight legs between points;
 * Update then advances segment and fraction until the point is far enough from where that update
 * began. Position and direction come from the curve, but progress comes from the leg lengths, so
 * it only approximates the distance covered. Before Start there are no points, and Update returns
 * at once.
 */
#include <cmath>

#include "engine/tern_fx_motion.h"
#include "engine/tern_lua_writers.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {
// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents, which lets neighbouring
// segments join smoothly. The values 0, 0, 10, 10 give 5 at t = 0.5.
float CatmullRom(float p0, float p1, float p2, float p3, float t) {
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                   (3 * p1 - 3 * p2 + p3 - p0) * t * t * t);
}

float Distance(const hgeVector& a, const hgeVector& b) { return (b - a).Length(); }
}  // namespace

// ---- SplineMotion ------------------------------------------------------------

void SplineMotion::SetPoints(const std::vector<hgeVector>& points) {
    points_ = points;
    segment_ = 0;
    fraction_ = 0;
    total_ = 0;
    cumulative_.clear();
    // Entry i is the length up to the end of segment i, so there is one entry fewer than points:
    // legs of 3 and 7 give 3 and 10.
    for (size_t i = 1; i < points_.size(); ++i) {
        total_ += Distance(points_[i - 1], points_[i]);
        cumulative_.push_back(total_);
    }
    finished_ = false;
}

hgeVector SplineMotion::PointAt(int segment, float fraction) const {
    if (points_.empty()) return hgeVector();
    const int last = static_cast<int>(points_.size()) - 1;
    // A finished motion rests on the last point whatever the fraction holds, and a single point
    // has no segment to evaluate.
    if (finished_ || last == 0) return points_[last];
    const int i = segment;
    // At either end the end point stands in for the missing neighbour: with three points, segment
    // 1 uses points 0, 1, 2 and 2.
    const hgeVector& p0 = points_[i > 0 ? i - 1 : 0];
    const hgeVector& p1 = points_[i];
    const hgeVector& p2 = points_[i + 1];
    const hgeVector& p3 = points_[i + 1 < last ? i + 2 : last];
    return hgeVector(CatmullRom(p0.x, p1.x, p2.x, p3.x, fraction), CatmullRom(p0.y, p1.y, p2.y, p3.y, fraction));
}

float SplineMotion::SegmentLength(int segment) const {
    return segment == 0 ? cumulative_[0] : cumulative_[segment] - cumulative_[segment - 1];
}

void SplineMotion::Update(float dt, float velocity) {
    if (finished_ || cumulative_.empty()) return;
    // The loop measures from this fixed point, so g is a straight-line distance; on a bend the
    // point travels further than g along the curve.
    const hgeVector from = PointAt(segment_, fraction_);
    const float g = dt * velocity;  // the chord to cover
    // Zero and negative velocities leave the point in place, unlike in LinearMotion; NaN also ends
    // here.
    if (!(g > 0)) return;
    // About a tenth of the way per step: g = 5 on a leg of 100 gives 0.005. A leg of length 0
    // gives infinity, which carries the fraction past 1 and so on to the next segment.
    float h = g / (SegmentLength(segment_) * 10);
    hgeVector now;
    do {
        const float next = fraction_ + h;
        // A step below the float resolution of the fraction would never get
        // anywhere: the point stays where it is this update.
        if (next == fraction_) return;
        fraction_ = next;
        if (fraction_ > 1) {
            if (segment_ + 1 >= static_cast<int>(cumulative_.size())) {
                finished_ = true;
                return;
            }
            ++segment_;
            fraction_ = 0;  // the overshoot is dropped
            h = g / (SegmentLength(segment_) * 10);
        }
        now = PointAt(segment_, fraction_);
    } while (Distance(from, now) < g);
}

float SplineMotion::GetDirection() const {
    const hgeVector a = PointAt(segment_, fraction_);
    // Close to a segment's end this looks past 1 and extends the same cubic. Once finished, both
    // points are equal and the direction is 0.
    const hgeVector b = PointAt(segment_, fraction_ + 0.01f);
    return std::atan2(b.y - a.y, b.x - a.x);
}

float SplineMotion::GetProgress() const {
    if (finished_) return 1;
    // All points in one place: nothing to cover yet.
    if (cumulative_.empty() || total_ == 0) return 0;
    // With legs of 3 and 7, halfway through the second gives (3 + 7 * 0.5) / 10 = 0.65.
    const float c0 = segment_ == 0 ? 0 : cumulative_[segment_ - 1];
    const float c1 = cumulative_[segment_];
    return (c0 + (c1 - c0) * fraction_) / total_;
}

void SplineMotion::Rewind() {
    segment_ = 0;
    fraction_ = 0;
    finished_ = false;
}

// ---- PathMotion --------------------------------------------------------------

void PathMotion::Load(const Lua::StackValue& data) {
    offsets_.clear();
    const Lua::StackValue path = data.GetField("start_path");
    // Without offsets, Start makes a straight line from the start to the end point.
    if (!path.IsTable()) return;
    const int n = path.Length() / 2;  // an odd last number is ignored
    for (int i = 0; i < n; ++i) {
        offsets_.emplace_back(static_cast<float>(path.GetIndex(2 * i + 1).ToFloat()),
                              static_cast<float>(path.GetIndex(2 * i + 2).ToFloat()));
    }
}

void PathMotion::Start(float sx, float sy, float ex, float ey) {
    const hgeVector s(sx, sy), e(ex, ey);
    std::vector<hgeVector> points{s};
    for (const hgeVector& o : offsets_) points.push_back(s + o);
    if (points.size() >= 2) {
        // Run on towards the end in steps as long as the last leg, starting
        // three steps out so the curve leaves the path smoothly.
        const hgeVector last = points.back();
        const hgeVector before = points[points.size() - 2];
        float step = Distance(before, last);
        // A last leg of length 0 would otherwise keep the loop below from ever ending.
        if (step < 10) step = 10;
        const hgeVector to_end = e - last;
        // If the last point is already the end, this vector has no meaning, but remaining is then
        // negative and the loop does not use it.
        const hgeVector unit = to_end * InvSqrt(to_end.Dot(to_end));
        float remaining = to_end.Length() - 2 * step;
        // With a step of 20 and the end 100 away, remaining starts at 60 and points are added at
        // 60 and 80; the end itself follows below.
        for (int k = 3; remaining > step; ++k) {
            points.push_back(last + unit * (k * step));
            remaining -= step;
        }
    }
    points.push_back(e);
    SetPoints(points);
}

std::string PathMotion::SaveToLua() const {
    std::vector<float> flat;
    for (const hgeVector& o : offsets_) {
        flat.push_back(o.x);
        flat.push_back(o.y);
    }
    return "{ type = 3; data = { " + FormatLuaFloatList("start_path", flat) + "}};";
}

// ---- RadialMotion ------------------------------------------------------------

void RadialMotion::Load(const Lua::StackValue& data) {
    rmin_ = static_cast<float>(data.GetField("rmin").ToFloat());
    rmax_ = static_cast<float>(data.GetField("rmax").ToFloat());
    angle_dir_ = static_cast<float>(data.GetField("angle_dir").ToFloat());
    angle_spread_ = static_cast<float>(data.GetField("angle_spread").ToFloat());
    // Start replaces these values, but the draws still advance the generator, and RedrawLoaded
    // repeats them for a copy.
    Randomize();
}

void RadialMotion::Randomize() {
    radius_factor_ = RandomFloat(rmin_, rmax_);
    // The spread is the full width: direction 30 with spread 40 draws from 10 to 50 degrees.
    angle_offset_ = DegToRad(RandomFloat(angle_dir_ - angle_spread_ / 2, angle_dir_ + angle_spread_ / 2));
}

void RadialMotion::Start(float sx, float sy, float ex, float ey) {
    Randomize();
    const hgeVector s(sx, sy), e(ex, ey);
    const float dist = Distance(s, e);
    // Angle 0 points from the end back through the start.
    const float a = std::atan2(sy - ey, sx - ex) + angle_offset_;
    // The radius is a share of the distance: start (0, 0), end (100, 0), factor 0.5 and no offset
    // put the middle at (-50, 0), behind the start.
    const hgeVector middle = s + hgeVector(std::cos(a), std::sin(a)) * (radius_factor_ * dist);
    SetPoints({s, middle, e});
}

std::string RadialMotion::SaveToLua() const {
    return "{type = 4; data = { " + FormatLuaNumber("rmin", rmin_) + FormatLuaNumber("rmax", rmax_) +
           FormatLuaNumber("angle_dir", angle_dir_) + FormatLuaNumber("angle_spread", angle_spread_) + " }};";
}

// Getter and setter both look names up here, so a new editable setting needs a line here as well
// as in GetParamNames, Load and SaveToLua.
float RadialMotion::*RadialMotion::FieldOf(const std::string& name) {
    if (name == "rmin") return &RadialMotion::rmin_;
    if (name == "rmax") return &RadialMotion::rmax_;
    if (name == "angle_dir") return &RadialMotion::angle_dir_;
    if (name == "angle_spread") return &RadialMotion::angle_spread_;
    return nullptr;
}

std::vector<std::string> RadialMotion::GetParamNames() const { return {"rmin", "rmax", "angle_dir", "angle_spread"}; }

std::string RadialMotion::GetParam(const std::string& name) const {
    float RadialMotion::*field = FieldOf(name);
    return field ? FloatToText(this->*field) : std::string();
}

void RadialMotion::SetParam(const std::string& name, const std::string& text) {
    float RadialMotion::*field = FieldOf(name);
    if (field) TextToFloat(text, this->*field);
}

}  // namespace tern_engine
