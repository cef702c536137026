// Motions: how an effect moves its point from a start towards an end point.
// The effect hands each update its time step and the velocity of its
// velocity track, and reads back position, heading and progress. Kinds are
// made by type number from a motion table { type = N; data = ... }.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fx_params.h"
#include "engine/tern_fx_track.h"
#include "engine/tern_lua.h"
#include "engine/tern_math.h"

namespace tern_engine {

class FXMotion : public EditableParams {
public:
    virtual std::shared_ptr<FXMotion> Clone() const = 0;  // the whole state, drawn values included
    virtual int GetType() const = 0;
    // The motion table as Lua text, loadable by CreateFXMotion.
    virtual std::string SaveToLua() const = 0;
    virtual void Load(const Lua::StackValue& data) = 0;
    // Draws again what Load draws, so that a copy of a loaded motion equals
    // a fresh load of the same data (the FX descriptor cache relies on it).
    virtual void RedrawLoaded() {}
    virtual void Start(float sx, float sy, float ex, float ey) = 0;
    // dt in seconds, velocity in units per second.
    virtual void Update(float dt, float velocity) = 0;
    virtual bool IsRunning() const = 0;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    virtual float GetDirection() const = 0;  // the unit depends on the kind
    virtual float GetProgress() const = 0;   // 0..1
};

// Type 1: straight from start to end at the given velocity.
class LinearMotion : public FXMotion {
public:
    std::shared_ptr<FXMotion> Clone() const override { return std::make_shared<LinearMotion>(*this); }
    int GetType() const override { return 1; }
    std::string SaveToLua() const override;
    void Load(const Lua::StackValue& data) override {}
    void Start(float sx, float sy, float ex, float ey) override;
    void Update(float dt, float velocity) override;
    bool IsRunning() const override { return distance_ < length_; }
    float GetX() const override { return start_.x + distance_ * dir_.x; }
    float GetY() const override { return start_.y + distance_ * dir_.y; }
    float GetDirection() const override { return heading_; }  // radians
    float GetProgress() const override { return length_ != 0 ? distance_ / length_ : 0; }

private:
    hgeVector start_, end_, dir_;
    float heading_ = 0, length_ = 0, distance_ = 0;
};

// Type 2: from the start point along a heading (degrees) that a track gives
// over time. It never ends by itself and never reports running.
class SteeredMotion : public FXMotion {
public:
    std::shared_ptr<FXMotion> Clone() const override { return std::make_shared<SteeredMotion>(*this); }
    int GetType() const override { return 2; }
    std::string SaveToLua() const override;
    void Load(const Lua::StackValue& data) override;
    void RedrawLoaded() override;
    void Start(float sx, float sy, float ex, float ey) override;
    void Update(float dt, float velocity) override;
    bool IsRunning() const override { return false; }
    float GetX() const override { return pos_.x; }
    float GetY() const override { return pos_.y; }
    float GetDirection() const override { return heading_.GetValue(time_, 0); }  // degrees
    float GetProgress() const override { return 0; }

private:
    hgeVector pos_;
    float time_ = 0;
    FXTrack heading_;
    int loaded_param_ = 0;  // the heading's param as read; Load then sets 0
};

// A uniform Catmull-Rom curve through a list of points, walked in chords of
// about the distance each update asks for.
class SplineMotion : public FXMotion {
public:
    void Update(float dt, float velocity) override;
    bool IsRunning() const override { return !finished_; }
    float GetX() const override { return PointAt(segment_, fraction_).x; }
    float GetY() const override { return PointAt(segment_, fraction_).y; }
    float GetDirection() const override;  // radians
    float GetProgress() const override;

    // Back to the first point, keeping the point list.
    virtual void Rewind();
    const std::vector<hgeVector>& GetPoints() const { return points_; }

protected:
    void SetPoints(const std::vector<hgeVector>& points);

private:
    hgeVector PointAt(int segment, float fraction) const;
    float SegmentLength(int segment) const;

    std::vector<hgeVector> points_;
    std::vector<float> cumulative_;  // polyline length from the first point to point i + 1
    int segment_ = 0;
    float total_ = 0;
    float fraction_ = 0;  // within the segment, 0..1
    bool finished_ = false;
};

// Type 3: through offsets from the start point, then in even steps on to the end.
class PathMotion : public SplineMotion {
public:
    std::shared_ptr<FXMotion> Clone() const override { return std::make_shared<PathMotion>(*this); }
    int GetType() const override { return 3; }
    std::string SaveToLua() const override;
    void Load(const Lua::StackValue& data) override;
    void Start(float sx, float sy, float ex, float ey) override;

private:
    std::vector<hgeVector> offsets_;
};

// Type 4: swings out through a middle point drawn around the start, then
// comes to the end point.
class RadialMotion : public SplineMotion {
public:
    std::shared_ptr<FXMotion> Clone() const override { return std::make_shared<RadialMotion>(*this); }
    int GetType() const override { return 4; }
    std::string SaveToLua() const override;
    void Load(const Lua::StackValue& data) override;
    void RedrawLoaded() override { Randomize(); }
    void Start(float sx, float sy, float ex, float ey) override;

    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    // Takes effect at the next Start, which draws again.
    void SetParam(const std::string& name, const std::string& text) override;

private:
    void Randomize();
    // The setting of an editable name; null for other names.
    static float RadialMotion::*FieldOf(const std::string& name);

    float radius_factor_ = 0;
    float angle_offset_ = 0;  // radians
    float angle_dir_ = 0;     // degrees
    float angle_spread_ = 0;  // degrees
    float rmax_ = 0;
    float rmin_ = 0;
};

using FXMotionCreator = std::function<std::shared_ptr<FXMotion>(const Lua::StackValue& data)>;
using FXMotionRegistry = std::map<int, FXMotionCreator>;

// The four kinds by type number, made on first use.
const FXMotionRegistry& GetFXMotionRegistry();
// The motion of the table's type, loaded from its data; empty for an unknown type.
std::shared_ptr<FXMotion> CreateFXMotion(const FXMotionRegistry& registry, const Lua::StackValue& motion);

}  // namespace tern_engine
