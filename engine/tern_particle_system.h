// One running particle effect: a fixed pool of particles and the timing of
// each emitter of its template. Emitters give birth, affectors steer the
// living, and every live particle is drawn with its emitter's sprite. Many
// systems share one template and never change it.
#pragma once

#include <memory>

#include "engine/tern_sprite.h"

namespace tern_engine {

class ParticleSystemTemplate;

// Constants of the data model, not settings.
constexpr int kParticlePoolSize = 500;
constexpr int kMaxEmitters = 20;
constexpr int kMaxAffectors = 20;

struct Particle {
    float x = 0, y = 0;  // relative to the system's position
    float vx = 0, vy = 0;  // pixels per second
    float rotation = 0, rotation_speed = 0;  // radians, radians per second
    float scale = 1, scale_speed = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float dr = 0, dg = 0, db = 0, da = 0;  // colour change per second
    float age = 0, life = 1;  // seconds; live while age < life
    SpritePtr sprite;  // the emitter's, shared; none: not drawn

    bool IsAlive() const { return age < life; }
};

// The running timing of one emitter inside one system; the emitter itself
// holds only settings, so many systems can share it.
struct EmitterState {
    static constexpr float kEndless = -1.0f;

    float time_left = 5;  // seconds of the current run; kEndless: for ever
    float start_delay = 0;
    float idle_left = 0;
    int repeats_left = 0;  // negative: without end
    float carry = 0;  // the fraction of a particle owed from earlier frames
};

class ParticleSystem {
public:
    ParticleSystem();
    // A copy owns its own pool; its live list names its own records in the
    // source's order.
    ParticleSystem(const ParticleSystem& other);
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    void SetTemplate(const std::shared_ptr<const ParticleSystemTemplate>& t) { template_ = t; }
    const std::shared_ptr<const ParticleSystemTemplate>& GetTemplate() const { return template_; }

    // The owner's world angle and scales, set before every update.
    void SetTransform(float angle, float hscale, float vscale);

    // One frame: drop the dead, give birth, steer. A dt of -1 takes the
    // engine's frame time.
    void Update(float dt = -1);
    // With move_particles off, live particles keep their place on the screen.
    void SetPosition(float x, float y);
    void Render(float x, float y, float angle, float hscale, float vscale, float r, float g, float b, float a);

    // Removes every particle and rewinds every emitter.
    void Restart();
    // Silences every emitter until the next restart; with kill_particles the
    // live ones go too.
    void Stop(bool kill_particles);
    bool AnyEmitterActive() const;

    int GetLiveCount() const { return live_count_; }
    // Live particle i, in drawing order (older first).
    const Particle& GetParticle(int i) const { return *live_[i]; }
    Particle& GetParticle(int i) { return *live_[i]; }
    const EmitterState& GetEmitterState(int i) const { return states_[i]; }
    float GetX() const { return x_; }
    float GetY() const { return y_; }

private:
    int EmitterCount() const;
    int AffectorCount() const;
    void RemoveDead();
    void Emit(float dt);
    void ApplyAffectors(float dt);

    std::shared_ptr<const ParticleSystemTemplate> template_;
    Particle pool_[kParticlePoolSize];
    // The first live_count_ entries are the live particles in birth order;
    // the rest name the free records.
    Particle* live_[kParticlePoolSize];
    EmitterState states_[kMaxEmitters];
    int live_count_ = 0;
    float x_ = 0, y_ = 0;
    float angle_ = 0, hscale_ = 1, vscale_ = 1;
};

}  // namespace tern_engine
