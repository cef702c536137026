// Emitter shapes: when a particle system gives birth, how many, where and
// with which start values. An emitter holds only settings and is shared by
// every system of its template; each system keeps an EmitterState per
// emitter, which the emitter's timing operations advance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fx_params.h"
#include "engine/tern_math.h"
#include "engine/tern_particle_system.h"

namespace tern_engine {

namespace Lua {
class StackValue;
}

class Emitter : public EditableParams {
public:
    // The defaults, drawn with the sprite "default_image".
    Emitter();

    // The whole emitter table as Lua text that Load reads back.
    virtual std::string SaveToLua() const = 0;
    // Gives each of the count records a birth point and start values.
    virtual void Spawn(Particle* const* particles, int count) const = 0;
    virtual std::string GetTypeName() const = 0;
    // Same settings, same sprite (shared).
    virtual std::shared_ptr<Emitter> Clone() const = 0;

    // Every base key, read whether or not present, then the shape's keys.
    // A missing or non-table position raises Lua::Error.
    void Load(const Lua::StackValue& table);
    std::string SaveKeysToLua() const;

    // Particles to emit this frame; advances the state.
    int ComputeCount(EmitterState& state, float dt) const;
    void ResetState(EmitterState& state) const;
    void StopState(EmitterState& state) const;
    bool IsActive(const EmitterState& state) const;

    void InitParticle(Particle& p) const;
    void InitVelocity(Particle& p) const;

    // An IMAGES name; a name IMAGES lacks leaves the emitter without a
    // sprite, so its particles live but are not drawn.
    void SetSprite(const std::string& image);
    const SpritePtr& GetSprite() const { return sprite_; }

    hgeVector position;
    float width = 0, height = 0;  // half-extents of the rectangle, semi-axes of the ellipse
    float duration = 5;  // seconds per run; -1 endless
    float start_time = 0, idle_time = 0;
    int repeat_count = 0;  // further runs; negative endless
    float emission_rate = 10;  // per second
    float time_to_live_min = 2, time_to_live_max = 2;
    float velocity_min = 50, velocity_max = 50;
    float direction = 0;  // radians, 0 = +x
    float spread = 6.28f;  // width of the cone of directions

protected:
    Emitter(const Emitter&) = default;
    // The shape's own keys; nothing for most shapes.
    virtual void LoadShape(const Lua::StackValue& table) {}
    // The opening "{ type = "<name>";" of the saved table.
    std::string OpenLua() const;

private:
    SpritePtr sprite_;
};

typedef std::shared_ptr<Emitter> EmitterPtr;

}  // namespace tern_engine
