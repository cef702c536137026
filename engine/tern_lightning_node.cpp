/*
 * Builds a jagged strip of four-cornered segments from start to end and animates it until it has
 * faded. Load reads the settings and calls Generate, which fixes the random shape once. Update
 * then leaves those points alone: it computes a sideways offset for each joint and moves the
 * alphas through appearing, staying, fading and done. Render adds the offsets while drawing, which
 * relies on offsets_ being as long as segments_.
 */
#include "engine/tern_lightning_node.h"

#include <cmath>

#include "engine/tern_core.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {

const float kHalfPi = 1.5707964f;
const float kSixthPi = 0.5235988f;  // the cone a step may stray into, seen from the end
const float kJitter = 0.09817477f;  // pi / 32

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The angle of v measured from the +y axis towards +x.
float AngleFromY(const hgeVector& v) { return std::atan2(v.x, v.y); }

float ReadFloat(const Lua::StackValue& d, const char* key) { return static_cast<float>(d[key].ToFloat()); }

}  // namespace

LightningNode::LightningNode() : sprite_(std::make_shared<Sprite>(TextureRef(), 1.0f, 1.0f, 1.0f, 1.0f)) {}

NodePtr LightningNode::Clone() const { return NodePtr(new LightningNode(*this)); }

void LightningNode::Load(const Lua::StackValue& d) {
    start.x = ReadFloat(d, "start_x");
    start.y = ReadFloat(d, "start_y");
    end.x = ReadFloat(d, "end_x");
    end.y = ReadFloat(d, "end_y");
    stay_time = ReadFloat(d, "stay_time");
    segment_length = ReadFloat(d, "segment_length");
    segment_width = ReadFloat(d, "segment_width");
    delta_angle = ReadFloat(d, "delta_angle");
    shape_amplitude = ReadFloat(d, "shape_amplitude");
    shape_freq = ReadFloat(d, "shape_freq");
    shape_phase = ReadFloat(d, "shape_phase");
    alfa1 = ReadFloat(d, "alfa1");
    alfa2 = ReadFloat(d, "alfa2");
    amplitude = ReadFloat(d, "amplitude");
    frequency = ReadFloat(d, "frequency");
    velocity = ReadFloat(d, "velocity");
    amplitude2 = ReadFloat(d, "amplitude2");
    frequency2 = ReadFloat(d, "frequency2");
    velocity2 = ReadFloat(d, "velocity2");
    Lua::StackValue image = d["image"];
    // Loaded now: no screen group loads the bolt's texture, and an unloaded
    // one would draw a solid block.
    if (image.Type() == 4) sprite_ = LoadSprite(image.ToString(), true);
    // The descriptor gives these two in degrees; they must be radians before Generate uses them.
    // The shape frequency and phase are taken as they are.
    delta_angle = DegToRad(delta_angle);
    shape_amplitude = DegToRad(shape_amplitude);
    // Loading again restarts the animation from the beginning.
    time_ = 0;
    fade_time_ = 0;
    state_ = kAppearing;
    Generate();
}

void LightningNode::Generate() {
    segments_.clear();
    offsets_.clear();
    const hgeVector v = end - start;
    const float length = v.Length();
    // Start and end together: no direction to build along, no bolt.
    if (!(length > 0)) return;
    const float theta0 = v.Angle();
    // w stands at a right angle to the bolt and is segment_width long. It is applied to both sides
    // of the start, so a segment_width of 4 makes a strip 8 wide.
    hgeVector w = v;
    w.Rotate(kHalfPi);
    w *= segment_width / length;

    hgeVector a = start + w, b = start - w, c = start;
    const float home = AngleFromY(start - end);
    // Leaves a closing piece of reasonable length: with segments of 20, steps go on while at least
    // 35 remain, so a step leaves at least 15. kMaxSegments ends the loop when the steps do not
    // get near the end.
    const float min_remaining = 1.75f * segment_length;
    for (int i = 0; (end - c).Length() >= min_remaining && i < kMaxSegments; ++i) {
        // The bend follows the share of the line covered so far: with a length of 200 and segments
        // of 20, step 5 takes the cosine of half of shape_freq.
        const float bend = std::cos(shape_freq * static_cast<float>(i) * segment_length / length);
        const float r1 = RandomFloat(-delta_angle, delta_angle);
        hgeVector step(segment_length, 0);
        step.Rotate(theta0 + bend * shape_amplitude + r1);
        // The new point as seen from the end. Turning u about the end keeps its distance, so
        // pulling a stray point back costs no progress.
        hgeVector u = c + step - end;
        const float d = AngleFromY(u) - home;
        const float r2 = RandomFloat(-kJitter, kJitter);
        // A point straying more than 30 degrees from the line, seen from
        // the end, is brought back to the edge of that cone.
        if (d > kSixthPi) {
            // AngleFromY falls as Rotate turns forward, so a positive turn reduces d: 0.70 is
            // turned by 0.176 + r2 and ends at 0.524 - r2. The jitter keeps corrected points from
            // all lying exactly on the edge of the cone.
            u.Rotate(d - kSixthPi + r2);
        } else if (d < -kSixthPi) {
            u.Rotate(d + kSixthPi + r2);
        }
        const hgeVector n = end + u;
        // The step really taken, after any correction. Both edges move by it, so the next segment
        // begins exactly where this one stops.
        const hgeVector dn = n - c;
        LightningSegment s;
        s.p0 = a;
        s.p1 = b;
        s.p2 = b + dn;
        s.p3 = a + dn;
        for (ColorRGBA& col : s.color) col = ColorRGBA(1, 1, 1, 1);
        segments_.push_back(s);
        a += dn;
        b += dn;
        c = n;
    }
    LightningSegment closing;
    closing.p0 = a;
    closing.p1 = b;
    // Both far corners meet in the end point, so the bolt tapers to a tip.
    closing.p2 = closing.p3 = end;
    for (ColorRGBA& col : closing.color) col = ColorRGBA(1, 1, 1, 1);
    segments_.push_back(closing);
    offsets_.assign(segments_.size(), hgeVector(0, 0));
}

// Joint m starts m * alfa2 seconds late and then changes at alfa1 per second. With alfa1 = 4,
// alfa2 = 0.1 and t = 0.3, joint 2 has 0.4 and joint 3 still 0. Fading takes one minus the same
// ramp, so it also sets out from the start.
void LightningNode::SetAlphas(float t, bool fading) {
    for (size_t m = 0; m < segments_.size(); ++m) {
        float a_start = Clamp01((t - static_cast<float>(m) * alfa2) * alfa1);
        float a_end = Clamp01((t - static_cast<float>(m + 1) * alfa2) * alfa1);
        if (fading) {
            a_start = Clamp01(1 - (t - static_cast<float>(m) * alfa2) * alfa1);
            a_end = Clamp01(1 - (t - static_cast<float>(m + 1) * alfa2) * alfa1);
        }
        ColorRGBA* col = segments_[m].color;
        col[0].a = col[1].a = a_start;
        col[2].a = col[3].a = a_end;
    }
}

void LightningNode::Update(float dt) {
    if (state_ == kDone) return;
    if (segments_.empty()) {
        state_ = kDone;  // nothing to show, nothing to wait for
        return;
    }
    // A dt of -1 asks for the engine's own frame time.
    if (dt == -1) dt = GetFrameDelta();
    time_ += dt;
    fade_time_ += dt;

    hgeVector axis = end - start;
    const float beta = axis.Angle();
    // The last offset stays (0, 0): the end point never moves.
    for (size_t i = 0; i + 1 < segments_.size(); ++i) {
        const float fi = static_cast<float>(i);
        // Two waves added up. Each joint lags the one before it by `velocity` seconds, so a larger
        // value makes the wave travel more slowly.
        const float s = amplitude * std::cos((time_ - fi * velocity) * frequency) +
                        amplitude2 * std::cos((time_ - fi * velocity2) * frequency2 + shape_phase);
        // Turned by the angle of the bolt, the offset points across it whatever way the bolt runs.
        hgeVector o(0, s);
        o.Rotate(beta);
        offsets_[i] = o;
    }

    // A reference, so the tests below see the alphas SetAlphas has just written.
    const LightningSegment& last = segments_.back();
    if (state_ == kAppearing) {
        SetAlphas(time_, false);
        if (last.color[2].a >= 1) state_ = kStaying;
    }
    // stay_time counts from Load, not from full brightness: with 2 seconds and a bolt complete at
    // 0.5, it stays for 1.5 more. These tests are not chained with else, so one call can pass
    // through several states.
    if (state_ == kStaying && time_ > stay_time) {
        state_ = kFading;
        fade_time_ = 0;
    }
    if (state_ == kFading) {
        SetAlphas(fade_time_, true);
        if (last.color[2].a <= 0) state_ = kDone;
    }
}

void LightningNode::Render() {
    const hgeVector none(0, 0);
    for (size_t m = 0; m < segments_.size(); ++m) {
        const LightningSegment& s = segments_[m];
        // The first segment has no joint before it, so its near edge stays fixed at the start.
        const hgeVector& prev = m == 0 ? none : offsets_[m - 1];
        const hgeVector& cur = offsets_[m];
        for (int k = 0; k < 4; ++k) sprite_->SetColor(ColorToARGB(s.color[k]), k);
        const hgeVector v0 = s.p1 + prev, v1 = s.p2 + cur, v2 = s.p3 + cur, v3 = s.p0 + prev;
        sprite_->Render4V(v0.x, v0.y, v1.x, v1.y, v2.x, v2.y, v3.x, v3.y);
    }
}

// Until Load has built segments, Render draws nothing and Update goes straight to kDone.
NodePtr CreateLightningNode() { return std::make_shared<LightningNode>(); }

}  // namespace tern_engine
