/*
 * Turns an emitter's settings into particles: it reads and writes the settings as Lua text, works
 * out how many births are due in a frame and fills in the start values of new particles. The
 * timing methods are const and keep all progress in the EmitterState they are given, so one
 * emitter can serve several systems at once. ResetState fills that state, ComputeCount counts it
 * down and StopState empties it.
 */
#include "engine/tern_emitters.h"

#include <cmath>

#include "engine/tern_lua.h"
#include "engine/tern_lua_writers.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {
const char* const kDefaultSprite = "default_image";

// LoadSprite answers an unknown name with a bare white square; particles
// of such an emitter are rather not drawn at all.
SpritePtr LoadParticleSprite(const std::string& name) {
    Lua::StackValue images = Lua::GetEngineState()->GetGlobal("IMAGES");
    if (!images.IsTable() || !images[name].IsTable()) return SpritePtr();
    return LoadSprite(name, true);
}
}  // namespace

Emitter::Emitter() : sprite_(LoadParticleSprite(kDefaultSprite)) {}

void Emitter::SetSprite(const std::string& image) { sprite_ = LoadParticleSprite(image); }

void Emitter::Load(const Lua::StackValue& t) {
    Lua::ReadVector(position, t["position"]);
    // A key the table lacks does not keep the constructor's default: each field is overwritten
    // with whatever the conversion returns.
    width = static_cast<float>(t["width"].ToFloat());
    height = static_cast<float>(t["height"].ToFloat());
    duration = static_cast<float>(t["duration"].ToFloat());
    start_time = static_cast<float>(t["start_time"].ToFloat());
    idle_time = static_cast<float>(t["idle_time"].ToFloat());
    repeat_count = t["repeat_count"].ToInt();
    emission_rate = static_cast<float>(t["emission_rate"].ToFloat());
    time_to_live_min = static_cast<float>(t["time_to_live_min"].ToFloat());
    time_to_live_max = static_cast<float>(t["time_to_live_max"].ToFloat());
    velocity_min = static_cast<float>(t["velocity_min"].ToFloat());
    velocity_max = static_cast<float>(t["velocity_max"].ToFloat());
    direction = static_cast<float>(t["direction"].ToFloat());
    spread = static_cast<float>(t["spread"].ToFloat());
    const std::string sprite = t["sprite"].ToString();
    const int blend_mode = t["blend_mode"].ToInt();
    SetSprite(sprite);
    // The blend mode lives on the sprite, not in the emitter, so it is set after SetSprite; set
    // earlier it would land on the sprite being replaced. Without a sprite it is dropped.
    if (sprite_) sprite_->SetBlendMode(blend_mode);
    LoadShape(t);
}

// Leaves the table open: the caller appends the keys and the closing brace.
std::string Emitter::OpenLua() const { return "{ type = \"" + GetTypeName() + "\";"; }

std::string Emitter::SaveKeysToLua() const {
    // Without a sprite there is no blend mode to read back: the device default.
    const int blend_mode = sprite_ ? sprite_->GetBlendMode() : BLEND_DEFAULT;
    return FormatLuaPair("position", position.x, position.y) + FormatLuaNumber("width", width) +
           FormatLuaNumber("height", height) + FormatLuaNumber("duration", duration) +
           FormatLuaNumber("start_time", start_time) + FormatLuaNumber("idle_time", idle_time) +
           FormatLuaInt("repeat_count", repeat_count) + FormatLuaNumber("emission_rate", emission_rate) +
           FormatLuaNumber("time_to_live_min", time_to_live_min) +
           FormatLuaNumber("time_to_live_max", time_to_live_max) + FormatLuaNumber("velocity_min", velocity_min) +
           FormatLuaNumber("velocity_max", velocity_max) + FormatLuaNumber("direction", direction) +
           FormatLuaNumber("spread", spread) + FormatLuaInt("blend_mode", blend_mode);
}

void Emitter::ResetState(EmitterState& s) const {
    s.start_delay = start_time;
    s.time_left = duration;
    s.idle_left = idle_time;
    s.repeats_left = repeat_count;
    // A fraction of a particle left from an earlier run must not count towards the new one.
    s.carry = 0;
}

void Emitter::StopState(EmitterState& s) const {
    s.time_left = 0;
    s.start_delay = 0;
    s.idle_left = 0;
    // With repeats left, ComputeCount would start another run from the zeroed state.
    s.repeats_left = 0;
}

// During the start delay time_left already holds the duration, so a waiting emitter counts as
// active. The idle time after the last run does not.
bool Emitter::IsActive(const EmitterState& s) const {
    return s.repeats_left != 0 || s.time_left > 0 || s.time_left == EmitterState::kEndless;
}

// Each call serves one phase, in this order: start delay, emission, idle time, renewal. A call in
// which a phase runs out does not pass its surplus time on to the next.
int Emitter::ComputeCount(EmitterState& s, float dt) const {
    if (s.start_delay > 0) {
        s.start_delay -= dt;
        return 0;
    }
    if (s.time_left > 0 || s.time_left == EmitterState::kEndless) {
        // The endless mark is not counted down, since any subtraction would turn it into an
        // ordinary, expired time.
        if (s.time_left > 0) s.time_left -= dt;
        const float acc = dt * emission_rate + s.carry;
        const float whole = std::trunc(acc);
        // The fraction waits for the next frame: at 10 per second and dt 0.25, the sum 2.5 emits 2
        // and carries 0.5, and the next sum of 3 emits 3.
        s.carry = acc - whole;
        // A frame never needs more than the pool holds; this also keeps an
        // absurd rate from overflowing the count.
        if (!(whole > 0)) return 0;
        return whole >= kParticlePoolSize ? kParticlePoolSize : static_cast<int>(whole);
    }
    if (s.idle_left > 0) {
        s.idle_left -= dt;
        return 0;
    }
    if (s.repeats_left != 0) {
        // A count of 2 gives three runs; a negative one is left as it is and never reaches 0. The
        // start delay is not applied again.
        if (s.repeats_left > 0) --s.repeats_left;
        s.time_left = duration;
        s.idle_left = idle_time;
    }
    return 0;
}

void Emitter::InitVelocity(Particle& p) const {
    const float speed = RandomFloat(velocity_min, velocity_max);
    // The cone is centred on direction: a spread of 1 gives offsets from -0.5 to 0.5 radians.
    const float offset = RandomFloat(-spread * 0.5f, spread * 0.5f);
    hgeVector v(speed, 0);
    v.Rotate(direction + offset);
    p.vx = v.x;
    p.vy = v.y;
}

// Sets everything but the birth point, which is Spawn's part.
void Emitter::InitParticle(Particle& p) const {
    p.age = 0;
    p.life = RandomFloat(time_to_live_min, time_to_live_max);
    InitVelocity(p);
    p.r = p.g = p.b = p.a = 1;
    p.scale = 1;
    p.sprite = sprite_;
    p.rotation = 0;
}

}  // namespace tern_engine
