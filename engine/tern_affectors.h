// Affectors change the live particles of a system while they fly: three
// forces on the velocity, and three drivers that carry rotation, scale or
// colour in straight lines from a random start to a random end. Each acts
// in a window of every particle's life, given as fractions of that life.
// An affector holds only settings; what it changes lives in the particles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_color.h"
#include "engine/tern_fx_params.h"
#include "engine/tern_math.h"
#include "engine/tern_particle_system.h"

namespace tern_engine {

namespace Lua {
class StackValue;
}

class Affector : public EditableParams {
public:
    virtual std::string SaveToLua() const = 0;
    // Sets up newborn particles; the forces leave them alone.
    virtual void InitParticles(Particle* const* particles, int count) const {}
    virtual void Apply(Particle* const* particles, int count, float dt) const = 0;
    virtual std::string GetTypeName() const = 0;
    virtual std::shared_ptr<Affector> Clone() const = 0;

    // The base keys, then the affector's own. A missing or non-table
    // position raises Lua::Error.
    void Load(const Lua::StackValue& table);
    std::string SaveKeysToLua() const;

    // The force window: the whole frame lies inside [start, end) of the life.
    bool InWindow(const Particle& p, float dt) const {
        return start_time * p.life <= p.age && p.age + dt < end_time * p.life;
    }

    bool enabled = true;  // a system skips an affector with it cleared
    hgeVector position;  // centre of the radial and tangential forces
    float start_time = 0, end_time = 1;  // fractions of each particle's life

protected:
    virtual void LoadParams(const Lua::StackValue& table) {}
    std::string OpenLua() const { return "{ type = \"" + GetTypeName() + "\";"; }
};

typedef std::shared_ptr<Affector> AffectorPtr;

// Implements the kind-independent virtuals for an affector class.
template <class Derived>
class AffectorKind : public Affector {
public:
    std::shared_ptr<Affector> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    std::string GetTypeName() const override { return Derived::kTypeName; }
    std::string SaveToLua() const override { return OpenLua() + SaveKeysToLua() + SaveParamsToLua() + "}"; }

protected:
    virtual std::string SaveParamsToLua() const = 0;
};

// A constant push, velocity += dt * force. Edited as an angle and a length.
class LinearForceAffector : public AffectorKind<LinearForceAffector> {
public:
    static constexpr const char* kTypeName = "linear_force";
    void Apply(Particle* const* particles, int count, float dt) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    hgeVector force{0, 10};

protected:
    void LoadParams(const Lua::StackValue& table) override;
    std::string SaveParamsToLua() const override;
};

// Shared by the push away from the position and the push around it.
class PointForceAffector : public Affector {
public:
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    float force = 10;
    // Positive: the push grows with distance to that power; negative: it
    // fades. Distances under 10 count as 10.
    int radius_index = 0;

protected:
    void LoadParams(const Lua::StackValue& table) override;
    std::string SaveForceToLua() const;
    // The frame's push strength and the unit vector away from the position
    // ((0, 0) at the position itself).
    float Strength(const Particle& p, float dt, hgeVector& away) const;
};

class RadialForceAffector : public PointForceAffector {
public:
    static constexpr const char* kTypeName = "radial_force";
    void Apply(Particle* const* particles, int count, float dt) const override;
    std::string GetTypeName() const override { return kTypeName; }
    std::shared_ptr<Affector> Clone() const override { return std::make_shared<RadialForceAffector>(*this); }
    std::string SaveToLua() const override { return OpenLua() + SaveKeysToLua() + SaveForceToLua() + "}"; }
};

class TangentialForceAffector : public PointForceAffector {
public:
    static constexpr const char* kTypeName = "tangential_force";
    void Apply(Particle* const* particles, int count, float dt) const override;
    std::string GetTypeName() const override { return kTypeName; }
    std::shared_ptr<Affector> Clone() const override { return std::make_shared<TangentialForceAffector>(*this); }
    std::string SaveToLua() const override { return OpenLua() + SaveKeysToLua() + SaveForceToLua() + "}"; }
};

// Rotation from start_direction_min..max to end_direction..end_direction_max.
class RotationAffector : public AffectorKind<RotationAffector> {
public:
    static constexpr const char* kTypeName = "rotation";
    void InitParticles(Particle* const* particles, int count) const override;
    void Apply(Particle* const* particles, int count, float dt) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    float start_direction_min = 0, start_direction_max = 0;
    float end_direction = 12, end_direction_max = 12;

protected:
    void LoadParams(const Lua::StackValue& table) override;
    std::string SaveParamsToLua() const override;
};

class ScaleAffector : public AffectorKind<ScaleAffector> {
public:
    static constexpr const char* kTypeName = "scale";
    void InitParticles(Particle* const* particles, int count) const override;
    void Apply(Particle* const* particles, int count, float dt) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    float start_scale_min = 0.9f, start_scale_max = 1.1f;
    float end_scale = 0.5f, end_scale_max = 0.5f;

protected:
    void LoadParams(const Lua::StackValue& table) override;
    std::string SaveParamsToLua() const override;
};

class ColorAffector : public AffectorKind<ColorAffector> {
public:
    static constexpr const char* kTypeName = "color";
    void InitParticles(Particle* const* particles, int count) const override;
    void Apply(Particle* const* particles, int count, float dt) const override;
    // One channel of one colour each, "start_color_min_a" ... "end_color_max_b".
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    ColorRGBA start_color_min{1, 1, 1, 1}, start_color_max{1, 1, 1, 1};
    ColorRGBA end_color{1, 1, 1, 1}, end_color_max{1, 1, 1, 1};

protected:
    // Missing start_color_min, start_color_max or end_color raise Lua::Error.
    void LoadParams(const Lua::StackValue& table) override;
    std::string SaveParamsToLua() const override;
};

}  // namespace tern_engine
