/*
 * Moves a point straight to its end or along a heading that changes with time, and makes motions
 * of all four kinds from their Lua tables. Start sets the point and clears the distance or the
 * clock; each Update then adds dt times velocity. LinearMotion stores only the distance along a
 * fixed unit vector, while SteeredMotion sums its position step by step and ignores the end point.
 */
#include "engine/tern_fx_motion.h"

#include <cmath>

#include "engine/tern_random.h"

namespace tern_engine {

// ---- LinearMotion --------------------------------------------------------

std::string LinearMotion::SaveToLua() const { return "{ type = 1; };"; }

void LinearMotion::Start(float sx, float sy, float ex, float ey) {
    start_ = hgeVector(sx, sy);
    end_ = hgeVector(ex, ey);
    distance_ = 0;
    const hgeVector span = end_ - start_;
    length_ = span.Length();
    // Start and end coincide, so there is no direction to divide out. The motion then counts as
    // not running from the outset, and its progress stays 0.
    if (length_ == 0) {
        dir_ = hgeVector();
        heading_ = 0;
    } else {
        dir_ = span / length_;
        heading_ = std::atan2(span.y, span.x);
    }
}

void LinearMotion::Update(float dt, float velocity) {
    // No lower bound: a negative velocity backs away past the start.
    distance_ += dt * velocity;
    // Stopping at exactly the length makes IsRunning false and progress 1: at 95 of 100, a step of
    // 10 gives 100, not 105.
    if (distance_ > length_) distance_ = length_;
}

// ---- SteeredMotion -------------------------------------------------------

std::string SteeredMotion::SaveToLua() const { return "{ type = 2; data = " + heading_.SaveToLua() + "};"; }

void SteeredMotion::Load(const Lua::StackValue& data) {
    heading_.Load(data);
    loaded_param_ = heading_.GetParam();
    heading_.SetParam(0);  // the heading always follows time
}

void SteeredMotion::RedrawLoaded() {
    if (!heading_.IsPresent()) return;
    // The keys were scaled by the param as read, before it became 0.
    heading_.SetParam(loaded_param_);
    heading_.Reset();
    heading_.SetParam(0);
}

void SteeredMotion::Start(float sx, float sy, float ex, float ey) {
    pos_ = hgeVector(sx, sy);
    time_ = 0;
    heading_.Reset();
}

void SteeredMotion::Update(float dt, float velocity) {
    time_ += dt;
    // The clock has already advanced, so the heading at the end of the step serves for all of it;
    // a turning path therefore varies slightly with the frame time.
    const float a = DegToRad(heading_.GetValue(time_, 0));
    const float d = dt * velocity;
    pos_.x += std::cos(a) * d;
    pos_.y += std::sin(a) * d;
}

// ---- registry ----------------------------------------------------------------

namespace {
template <typename Kind>
std::shared_ptr<FXMotion> Create(const Lua::StackValue& data) {
    auto motion = std::make_shared<Kind>();
    motion->Load(data);
    return motion;
}
}  // namespace

const FXMotionRegistry& GetFXMotionRegistry() {
    static const FXMotionRegistry registry = {
        {1, Create<LinearMotion>},
        {2, Create<SteeredMotion>},
        {3, Create<PathMotion>},
        {4, Create<RadialMotion>},
    };
    return registry;
}

std::shared_ptr<FXMotion> CreateFXMotion(const FXMotionRegistry& registry, const Lua::StackValue& motion) {
    const auto it = registry.find(motion.GetField("type").ToInt());
    if (it == registry.end()) return nullptr;
    return it->second(motion.GetField("data"));
}

}  // namespace tern_engine
