#include "engine/tern_particle_system.h"

#include <cmath>

#include "engine/tern_core.h"
#include "engine/tern_prefetch.h"
#include "engine/tern_ps_manager.h"

namespace tern_engine {

namespace {

// How many records ahead the first pass of a frame asks for.
const int kPrefetchAhead = 8;

// One colour channel times 255, truncated and held within 0..255 so that
// it cannot spill into its neighbour. Inline: it runs four times a particle.
inline uint32_t ChannelByte(float v) {
    const float f = v * 255.0f;
    if (!(f > 0)) return 0;  // NaN too
    return f >= 255.0f ? 255u : static_cast<uint32_t>(f);
}

inline uint32_t PackARGB(float a, float r, float g, float b) {
    return ChannelByte(a) << 24 | ChannelByte(r) << 16 | ChannelByte(g) << 8 | ChannelByte(b);
}

}  // namespace

ParticleSystem::ParticleSystem() {
    for (int i = 0; i < kParticlePoolSize; ++i) {
        pool_[i].age = 2;  // dead
        pool_[i].life = 1;
        live_[i] = &pool_[i];
    }
}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : template_(other.template_),
      live_count_(other.live_count_),
      x_(other.x_),
      y_(other.y_),
      angle_(other.angle_),
      hscale_(other.hscale_),
      vscale_(other.vscale_) {
    for (int i = 0; i < kParticlePoolSize; ++i) {
        pool_[i] = other.pool_[i];
        live_[i] = pool_ + (other.live_[i] - other.pool_);
    }
    for (int i = 0; i < kMaxEmitters; ++i) states_[i] = other.states_[i];
}

void ParticleSystem::SetTransform(float angle, float hscale, float vscale) {
    angle_ = angle;
    hscale_ = hscale;
    vscale_ = vscale;
}

int ParticleSystem::EmitterCount() const { return template_ ? template_->GetEmitterCount() : 0; }

int ParticleSystem::AffectorCount() const { return template_ ? template_->GetAffectorCount() : 0; }

void ParticleSystem::Update(float dt) {
    if (dt == -1) dt = GetFrameDelta();
    RemoveDead();
    Emit(dt);
    ApplyAffectors(dt);
}

void ParticleSystem::RemoveDead() {
    // A stable partition: survivors keep their order in front, the dead
    // follow them as the free records the next births take.
    Particle* dead[kParticlePoolSize];
    int kept = 0, dropped = 0;
    for (int i = 0; i < live_count_; ++i) {
        // The first pass of a frame over the records: ask for them ahead.
        if (i + kPrefetchAhead < live_count_) PrefetchObject(live_[i + kPrefetchAhead], sizeof(Particle));
        Particle* p = live_[i];
        if (p->IsAlive()) {
            live_[kept++] = p;
        } else {
            dead[dropped++] = p;
        }
    }
    for (int i = 0; i < dropped; ++i) live_[kept + i] = dead[i];
    live_count_ = kept;
}

void ParticleSystem::Emit(float dt) {
    const int emitters = EmitterCount();
    if (emitters == 0) return;
    const int first = live_count_;
    const int free = kParticlePoolSize - first;
    int counts[kMaxEmitters];
    int sum = 0;  // each count is at most the pool size, so this cannot overflow
    for (int i = 0; i < emitters; ++i) {
        counts[i] = template_->GetEmitter(i)->ComputeCount(states_[i], dt);
        sum += counts[i];
    }
    if (sum > free) {
        // Every request shrinks by the same ratio; what is cut is lost.
        const float ratio = static_cast<float>(free) / static_cast<float>(sum);
        sum = 0;
        for (int i = 0; i < emitters; ++i) {
            counts[i] = static_cast<int>(static_cast<float>(counts[i]) * ratio);
            sum += counts[i];
        }
        // Float rounding must never let the births outgrow the free records.
        for (int i = emitters - 1; i >= 0 && sum > free; --i) {
            const int cut = sum - free < counts[i] ? sum - free : counts[i];
            counts[i] -= cut;
            sum -= cut;
        }
    }
    live_count_ = first + sum;
    int at = first;
    for (int i = 0; i < emitters; ++i) {
        template_->GetEmitter(i)->Spawn(live_ + at, counts[i]);
        at += counts[i];
    }
    if (sum == 0) return;
    for (int i = 0; i < AffectorCount(); ++i) {
        const Affector& a = *template_->GetAffector(i);
        if (a.enabled) a.InitParticles(live_ + first, sum);
    }
    const bool scale_offsets = template_->scaling_type == 1;
    const bool turn_offsets = template_->rotation_type == 1;
    if (!scale_offsets && !turn_offsets) return;
    for (int i = first; i < live_count_; ++i) {
        Particle& p = *live_[i];
        if (scale_offsets) {
            p.x *= hscale_;
            p.y *= vscale_;
        }
        if (turn_offsets) {
            hgeVector v(p.x, p.y);
            v.Rotate(angle_);
            p.x = v.x;
            p.y = v.y;
        }
    }
}

void ParticleSystem::ApplyAffectors(float dt) {
    for (int i = 0; i < AffectorCount(); ++i) {
        const Affector& a = *template_->GetAffector(i);
        if (a.enabled) a.Apply(live_, live_count_, dt);
    }
    for (int i = 0; i < live_count_; ++i) {
        Particle& p = *live_[i];
        p.x += dt * p.vx;
        p.y += dt * p.vy;
        p.age += dt;
    }
}

void ParticleSystem::SetPosition(float x, float y) {
    const float old_x = x_, old_y = y_;
    x_ = x;
    y_ = y;
    if (!template_ || template_->move_particles) return;
    // Particles in flight keep their place on the screen.
    const float dx = old_x - x, dy = old_y - y;
    if (dx == 0 && dy == 0) return;
    for (int i = 0; i < live_count_; ++i) {
        live_[i]->x += dx;
        live_[i]->y += dy;
    }
}

void ParticleSystem::Render(float x, float y, float angle, float hscale, float vscale, float r, float g, float b,
                            float a) {
    if (!template_) return;
    float draw_rotation = 0, offset_rotation = 0;
    float sprite_sx = 1, sprite_sy = 1, offset_sx = 1, offset_sy = 1;
    if (template_->rotation_type == 2) draw_rotation = angle;
    if (template_->rotation_type == 3) draw_rotation = offset_rotation = angle;
    if (template_->scaling_type == 2 || template_->scaling_type == 3) {
        sprite_sx = hscale;
        sprite_sy = vscale;
    }
    if (template_->scaling_type == 3) {
        offset_sx = hscale;
        offset_sy = vscale;
    }
    const bool turn = offset_rotation != 0;
    const float c = turn ? std::cos(offset_rotation) : 1, s = turn ? std::sin(offset_rotation) : 0;
    for (int i = 0; i < live_count_; ++i) {
        const Particle& p = *live_[i];
        Sprite* sprite = p.sprite.get();
        if (!sprite) continue;
        const float ox = p.x * offset_sx, oy = p.y * offset_sy;
        const float vx = ox * c - oy * s, vy = ox * s + oy * c;
        // All particles of an emitter share its sprite: colour it each time.
        sprite->SetColor(PackARGB(a * p.a, r * p.r, g * p.g, b * p.b));
        sprite->RenderEx(x + vx, y + vy, draw_rotation + p.rotation, sprite_sx * p.scale, sprite_sy * p.scale);
    }
}

void ParticleSystem::Restart() {
    live_count_ = 0;
    for (int i = 0; i < EmitterCount(); ++i) template_->GetEmitter(i)->ResetState(states_[i]);
}

void ParticleSystem::Stop(bool kill_particles) {
    for (int i = 0; i < EmitterCount(); ++i) template_->GetEmitter(i)->StopState(states_[i]);
    if (kill_particles) live_count_ = 0;
}

bool ParticleSystem::AnyEmitterActive() const {
    for (int i = 0; i < EmitterCount(); ++i) {
        if (template_->GetEmitter(i)->IsActive(states_[i])) return true;
    }
    return false;
}

}  // namespace tern_engine
