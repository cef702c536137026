/*
 * Changes live particles in batches, and carries each affector's settings between Lua tables,
 * named text parameters and the object. The forces add to a particle's velocity on each frame that
 * lies wholly inside their window. The rotation, scale and colour drivers share one law, which
 * stores a speed in the particle when the window opens and lets later Apply calls advance the
 * value by it. A window that starts at 0 is opened by InitParticles, so newborns must go through
 * that before their first Apply; later windows are opened by Apply itself. RegisterAffectors has
 * to run before the factory can make these kinds by type name.
 */
#include "engine/tern_affectors.h"

#include <cmath>
#include <cstdlib>

#include "engine/tern_factory_lua.h"
#include "engine/tern_fx_track.h"
#include "engine/tern_lua.h"
#include "engine/tern_lua_writers.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {

// Floor for the distance in PointForceAffector::Strength. It keeps 1 / r at 0.1 or less, so a
// fading force does not shoot up as a particle nears the position.
const float kMinRadius = 10;

// The law the three drivers share, over N channels of a particle: a value
// and its speed per channel, a start range and an end range. Random draws
// go channel by channel, the whole start before the whole end.
template <size_t N>
struct DriverLaw {
    // Pointers to Particle members, so the same code drives one field or four. value[c] and
    // speed[c] must belong together, since Apply adds one to the other.
    float Particle::*value[N];
    float Particle::*speed[N];
    float start_low[N], start_high[N];
    float end_low[N], end_high[N];

    // Newborns, only for a window that opens at birth.
    void Init(const Affector& a, Particle* const* particles, int count) const {
        // Apply opens a window when age passes from below its start to at or above it. An age of 0
        // or more is never below a start of 0, so that case has to be handled here; other windows
        // are left to Apply.
        if (a.start_time != 0) return;
        for (int i = 0; i < count; ++i) {
            Particle& p = *particles[i];
            float start[N], end[N];
            // Merging these two loops would hand the random numbers to other channels and so
            // change the look for a given random sequence.
            for (size_t c = 0; c < N; ++c) start[c] = RandomFloat(start_low[c], start_high[c]);
            for (size_t c = 0; c < N; ++c) end[c] = RandomFloat(end_low[c], end_high[c]);
            // Fractions of life become a length in the units of age. With life 4 and a window of 0
            // to 0.5 the span is 2, so a value going from 1 to 0.5 gets a speed of -0.25.
            const float span = (a.end_time - a.start_time) * p.life;
            for (size_t c = 0; c < N; ++c) {
                p.*value[c] = start[c];
                // An empty or reversed window, or a life of zero, gives speed 0 instead of a
                // division by zero, and the value stays at its start.
                p.*speed[c] = span > 0 ? (end[c] - start[c]) / span : 0;
            }
        }
    }

    // A frame covers age to age + dt. Each particle takes at most one of the two branches, since
    // the first needs age at or past the start and the second needs it before. With life 4, window
    // 0.25 to 0.75 and dt 0.1, the window is 1 to 3: the frame at age 0.95 only sets the speed,
    // and steps begin with the next.
    void Apply(const Affector& a, Particle* const* particles, int count, float dt) const {
        for (int i = 0; i < count; ++i) {
            Particle& p = *particles[i];
            const float s = a.start_time * p.life, e = a.end_time * p.life;
            // Only frames wholly inside the window move the value, so the steps add up to less
            // than the span and do not carry it past the chosen end.
            if (p.age >= s && p.age + dt < e) {
                for (size_t c = 0; c < N; ++c) p.*value[c] += dt * (p.*speed[c]);
            }
            // With frames that follow on from each other exactly one meets this test, so the end
            // value is drawn once per particle.
            if (p.age < s && s <= p.age + dt) {
                // The window opens this frame: head from whatever the
                // particle holds now towards a fresh end value.
                float end[N];
                for (size_t c = 0; c < N; ++c) end[c] = RandomFloat(end_low[c], end_high[c]);
                const float span = e - s;
                // The start range plays no part here. Setting out from the current value avoids a
                // jump when the window opens.
                for (size_t c = 0; c < N; ++c) p.*speed[c] = span > 0 ? (end[c] - p.*value[c]) / span : 0;
            }
        }
    }
};

// The law is built afresh for every call, so edited settings count from the next draw, while
// speeds already stored in particles stay as they are.
DriverLaw<1> ScalarLaw(float Particle::*value, float Particle::*speed, float start_low, float start_high,
                       float end_low, float end_high) {
    return DriverLaw<1>{{value}, {speed}, {start_low}, {start_high}, {end_low}, {end_high}};
}

// Channels in the order of the random draws: a, r, g, b.
DriverLaw<4> ColorLaw(const ColorAffector& c) {
    // The braces follow the field order of DriverLaw, and every row must keep the same channel
    // order. end_color serves as the low side of the end range and end_color_max as the high side.
    return DriverLaw<4>{{&Particle::a, &Particle::r, &Particle::g, &Particle::b},
                        {&Particle::da, &Particle::dr, &Particle::dg, &Particle::db},
                        {c.start_color_min.a, c.start_color_min.r, c.start_color_min.g, c.start_color_min.b},
                        {c.start_color_max.a, c.start_color_max.r, c.start_color_max.g, c.start_color_max.b},
                        {c.end_color.a, c.end_color.r, c.end_color.g, c.end_color.b},
                        {c.end_color_max.a, c.end_color_max.r, c.end_color_max.g, c.end_color_max.b}};
}

// Editable float fields of an affector class, by parameter name.
template <class Kind>
struct NamedField {
    const char* name;
    float Kind::*field;
};

// Names come out in table order, which is the order GetParamNames reports.
template <class Kind, size_t N>
std::vector<std::string> FieldNames(const NamedField<Kind> (&fields)[N]) {
    std::vector<std::string> names;
    for (const NamedField<Kind>& f : fields) names.push_back(f.name);
    return names;
}

// Gives an empty string for a name that is not in the table.
template <class Kind, size_t N>
std::string GetField(const NamedField<Kind> (&fields)[N], const Kind& a, const std::string& name) {
    for (const NamedField<Kind>& f : fields) {
        if (name == f.name) return FloatToText(a.*f.field);
    }
    return {};
}

// Writes straight into the affector's field; a name that is not in the table changes nothing.
template <class Kind, size_t N>
void SetField(const NamedField<Kind> (&fields)[N], Kind& a, const std::string& name, const std::string& text) {
    for (const NamedField<Kind>& f : fields) {
        if (name == f.name) TextToFloat(text, a.*f.field);
    }
}

// This table serves the three parameter methods only. LoadParams and SaveParamsToLua spell out
// their keys themselves, so a new field has to be added there as well.
const NamedField<RotationAffector> kRotationFields[] = {
    {"start_direction_min", &RotationAffector::start_direction_min},
    {"start_direction_max", &RotationAffector::start_direction_max},
    {"end_direction", &RotationAffector::end_direction},
    {"end_direction_max", &RotationAffector::end_direction_max}};

const NamedField<ScaleAffector> kScaleFields[] = {{"start_scale_min", &ScaleAffector::start_scale_min},
                                                  {"start_scale_max", &ScaleAffector::start_scale_max},
                                                  {"end_scale", &ScaleAffector::end_scale},
                                                  {"end_scale_max", &ScaleAffector::end_scale_max}};

// The colours of the colour affector and the channel letters, in parameter order.
const struct {
    const char* name;
    ColorRGBA ColorAffector::*color;
} kColors[] = {{"start_color_min", &ColorAffector::start_color_min},
               {"start_color_max", &ColorAffector::start_color_max},
               {"end_color", &ColorAffector::end_color},
               {"end_color_max", &ColorAffector::end_color_max}};

// Crossed with kColors this yields 16 parameters, from start_color_min_a to end_color_max_b.
const struct {
    char letter;
    float ColorRGBA::*channel;
} kChannels[] = {{'a', &ColorRGBA::a}, {'r', &ColorRGBA::r}, {'g', &ColorRGBA::g}, {'b', &ColorRGBA::b}};

// One channel of one colour by its parameter name, e.g. "end_color_max_g";
// null for another name. Const-correct for either kind of affector reference.
template <class Self>
auto FindChannel(Self& self, const std::string& name) -> decltype(&self.end_color.a) {
    for (const auto& color : kColors) {
        for (const auto& channel : kChannels) {
            // Whole names are compared, so "end_color_max_g" cannot be taken for a channel of
            // end_color. The member pointers apply in turn: first the colour within the affector,
            // then the channel within that colour.
            if (name == std::string(color.name) + "_" + channel.letter) return &(self.*color.color.*channel.channel);
        }
    }
    return nullptr;
}

float ReadNumber(const Lua::StackValue& t, const char* key) { return static_cast<float>(t[key].ToFloat()); }

// Gives a new affector with its default settings, ready for Load. RegisterAffectors stores one
// instance of this template per kind.
template <class Kind>
AffectorPtr Make() {
    return std::make_shared<Kind>();
}

}  // namespace

// ---- base ----------------------------------------------------------------------

void Affector::Load(const Lua::StackValue& t) {
    Lua::ReadVector(position, t["position"]);
    Lua::StackValue start = t["start_time"];
    // An absent start_time or end_time keeps the default, so a table with neither acts over the
    // whole life, 0 to 1.
    if (!start.IsNil()) start_time = static_cast<float>(start.ToFloat());
    Lua::StackValue end = t["end_time"];
    if (!end.IsNil()) end_time = static_cast<float>(end.ToFloat());
    // Virtual, so this one Load serves every kind; each reads its own keys from the same table.
    LoadParams(t);
}

// Only the keys, without braces: SaveToLua puts OpenLua before them and the kind's own keys and
// the closing brace after.
std::string Affector::SaveKeysToLua() const {
    return FormatLuaPair("position", position.x, position.y) + FormatLuaNumber("start_time", start_time) +
           FormatLuaNumber("end_time", end_time);
}

// ---- linear force --------------------------------------------------------------

void LinearForceAffector::Apply(Particle* const* particles, int count, float dt) const {
    // The same for every particle, so worked out once outside the loop.
    const float fx = dt * force.x, fy = dt * force.y;
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        // A frame that straddles either edge of the window gives no push. With life 4, window 0 to
        // 0.5 and dt 0.1, the frame at age 1.95 is left out because it ends at 2.05, past 2.
        if (!InWindow(p, dt)) continue;
        p.vx += fx;
        p.vy += fy;
    }
}

std::vector<std::string> LinearForceAffector::GetParamNames() const { return {"direction", "power"}; }

// Only the vector is stored; direction and power are worked out from it on each request. The
// default force (0, 10) has a power of 10.
std::string LinearForceAffector::GetParam(const std::string& name) const {
    if (name == "direction") return FloatToText(force.Angle());
    if (name == "power") return FloatToText(force.Length());
    return {};
}

void LinearForceAffector::SetParam(const std::string& name, const std::string& text) {
    if (name != "direction" && name != "power") return;
    // Not-a-number marks "nothing parsed". Starting from 0 would make unreadable text look like a
    // real 0.
    float parsed = std::nanf("");
    TextToFloat(text, parsed);
    if (std::isnan(parsed)) return;  // text that does not parse leaves the force alone
    // Only the named half changes and the other is taken from the present vector, which must be
    // read before force is overwritten below.
    const float angle = name == "direction" ? parsed : force.Angle();
    const float power = name == "power" ? parsed : force.Length();
    // Lays the power along the x axis, then turns it to the angle. Setting power to 5 on a force
    // of (0, 10) gives (5, 0), turned to (0, 5).
    force = hgeVector(power, 0);
    force.Rotate(angle);
}

void LinearForceAffector::LoadParams(const Lua::StackValue& t) { Lua::ReadVector(force, t["force"]); }

std::string LinearForceAffector::SaveParamsToLua() const { return FormatLuaPair("force", force.x, force.y); }

// ---- radial and tangential forces ------------------------------------------------

float PointForceAffector::Strength(const Particle& p, float dt, hgeVector& away) const {
    // Points from the affector's position to the particle, so a positive force pushes outwards and
    // a negative one pulls in.
    const hgeVector d(p.x - position.x, p.y - position.y);
    float strength = dt * force;
    if (radius_index != 0) {
        float r = d.Length();
        if (r < kMinRadius) r = kMinRadius;
        // The sign of radius_index picks growth or fading and its size the power. At distance 20,
        // index 1 multiplies the force by 20 and index -2 by 1/400. Index 0 skips this block and
        // leaves the force the same at every distance.
        const float h = radius_index > 0 ? r : 1 / r;
        // A power, not a loop: radius_index comes from data and may be huge.
        strength *= std::pow(h, static_cast<float>(std::abs(static_cast<long>(radius_index))));
    }
    // Uses the real distance, not the one raised to kMinRadius, so the direction keeps unit length
    // close to the position.
    const float len2 = d.x * d.x + d.y * d.y;
    // A particle exactly on the position has no direction. The zero vector avoids InvSqrt of 0 and
    // makes both callers add nothing.
    away = len2 > 0 ? d * InvSqrt(len2) : hgeVector(0, 0);
    return strength;
}

std::vector<std::string> PointForceAffector::GetParamNames() const { return {"force", "radius_index"}; }

std::string PointForceAffector::GetParam(const std::string& name) const {
    if (name == "force") return FloatToText(force);
    if (name == "radius_index") return IntToText(radius_index);
    return {};
}

void PointForceAffector::SetParam(const std::string& name, const std::string& text) {
    if (name == "force") TextToFloat(text, force);
    if (name == "radius_index") TextToInt(text, radius_index);
}

// Both fields are assigned whether or not the key is there, unlike the window times in
// Affector::Load, so the defaults are not kept for an absent key.
void PointForceAffector::LoadParams(const Lua::StackValue& t) {
    force = ReadNumber(t, "force");
    radius_index = t["radius_index"].ToInt();
}

// The part of the text that the radial and tangential kinds share; each one's SaveToLua adds its
// own type name.
std::string PointForceAffector::SaveForceToLua() const {
    return FormatLuaNumber("force", force) + FormatLuaInt("radius_index", radius_index);
}

void RadialForceAffector::Apply(Particle* const* particles, int count, float dt) const {
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        if (!InWindow(p, dt)) continue;
        hgeVector u;
        // Strength already includes dt, so its result is added to the velocity as it stands.
        const float strength = Strength(p, dt, u);
        p.vx += u.x * strength;
        p.vy += u.y * strength;
    }
}

void TangentialForceAffector::Apply(Particle* const* particles, int count, float dt) const {
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        if (!InWindow(p, dt)) continue;
        hgeVector u;
        const float strength = Strength(p, dt, u);
        // (-u.y, u.x) is the outward direction given a quarter turn. A particle at u = (1, 0)
        // gains speed along positive y; a negative force sends it round the other way.
        p.vx += strength * -u.y;
        p.vy += strength * u.x;
    }
}

// ---- rotation ----------------------------------------------------------------

void RotationAffector::InitParticles(Particle* const* particles, int count) const {
    // InitParticles and Apply must name the same value and speed fields, because the speed stored
    // here is what Apply later adds.
    ScalarLaw(&Particle::rotation, &Particle::rotation_speed, start_direction_min, start_direction_max,
              end_direction, end_direction_max)
        .Init(*this, particles, count);
}

void RotationAffector::Apply(Particle* const* particles, int count, float dt) const {
    ScalarLaw(&Particle::rotation, &Particle::rotation_speed, start_direction_min, start_direction_max,
              end_direction, end_direction_max)
        .Apply(*this, particles, count, dt);
}

std::vector<std::string> RotationAffector::GetParamNames() const { return FieldNames(kRotationFields); }

std::string RotationAffector::GetParam(const std::string& name) const {
    return GetField(kRotationFields, *this, name);
}

void RotationAffector::SetParam(const std::string& name, const std::string& text) {
    SetField(kRotationFields, *this, name, text);
}

void RotationAffector::LoadParams(const Lua::StackValue& t) {
    start_direction_min = ReadNumber(t, "start_direction_min");
    start_direction_max = ReadNumber(t, "start_direction_max");
    end_direction = ReadNumber(t, "end_direction");
    Lua::StackValue end_max = t["end_direction_max"];
    // Without a numeric end_direction_max the end range shrinks to the single value end_direction,
    // which therefore has to be read first.
    end_direction_max = end_max.IsNumber() ? static_cast<float>(end_max.ToFloat()) : end_direction;
}

// Writes end_direction_max even when it equals end_direction, so a reload finds a number and does
// not need the fallback.
std::string RotationAffector::SaveParamsToLua() const {
    return FormatLuaNumber("start_direction_min", start_direction_min) +
           FormatLuaNumber("start_direction_max", start_direction_max) +
           FormatLuaNumber("end_direction", end_direction) + FormatLuaNumber("end_direction_max", end_direction_max);
}

// ---- scale ---------------------------------------------------------------------

void ScaleAffector::InitParticles(Particle* const* particles, int count) const {
    // With the default settings, a full window and a life of 2, a newborn drawn at scale 1.0 heads
    // for 0.5 at a speed of -0.25.
    ScalarLaw(&Particle::scale, &Particle::scale_speed, start_scale_min, start_scale_max, end_scale, end_scale_max)
        .Init(*this, particles, count);
}

void ScaleAffector::Apply(Particle* const* particles, int count, float dt) const {
    ScalarLaw(&Particle::scale, &Particle::scale_speed, start_scale_min, start_scale_max, end_scale, end_scale_max)
        .Apply(*this, particles, count, dt);
}

std::vector<std::string> ScaleAffector::GetParamNames() const { return FieldNames(kScaleFields); }

std::string ScaleAffector::GetParam(const std::string& name) const { return GetField(kScaleFields, *this, name); }

void ScaleAffector::SetParam(const std::string& name, const std::string& text) {
    SetField(kScaleFields, *this, name, text);
}

void ScaleAffector::LoadParams(const Lua::StackValue& t) {
    start_scale_min = ReadNumber(t, "start_scale_min");
    start_scale_max = ReadNumber(t, "start_scale_max");
    end_scale = ReadNumber(t, "end_scale");
    Lua::StackValue end_max = t["end_scale_max"];
    // A table with end_scale 0.5 and no end_scale_max makes every particle head for exactly 0.5.
    end_scale_max = end_max.IsNumber() ? static_cast<float>(end_max.ToFloat()) : end_scale;
}

std::string ScaleAffector::SaveParamsToLua() const {
    return FormatLuaNumber("start_scale_min", start_scale_min) + FormatLuaNumber("start_scale_max", start_scale_max) +
           FormatLuaNumber("end_scale", end_scale) + FormatLuaNumber("end_scale_max", end_scale_max);
}

// ---- colour --------------------------------------------------------------------

void ColorAffector::InitParticles(Particle* const* particles, int count) const {
    // Each channel is drawn separately between its two bounds, so a particle's colour need not be
    // a blend of the two bounding colours.
    ColorLaw(*this).Init(*this, particles, count);
}

void ColorAffector::Apply(Particle* const* particles, int count, float dt) const {
    ColorLaw(*this).Apply(*this, particles, count, dt);
}

// Built from the same two tables and the same joining rule as FindChannel, so each name listed
// here can be read and set.
std::vector<std::string> ColorAffector::GetParamNames() const {
    std::vector<std::string> names;
    for (const auto& color : kColors) {
        for (const auto& channel : kChannels) names.push_back(std::string(color.name) + "_" + channel.letter);
    }
    return names;
}

std::string ColorAffector::GetParam(const std::string& name) const {
    // The affector is const here, so FindChannel deduces a pointer to const float; a null pointer
    // becomes an empty string.
    const float* c = FindChannel(*this, name);
    return c ? FloatToText(*c) : std::string();
}

void ColorAffector::SetParam(const std::string& name, const std::string& text) {
    // The pointer leads into this affector, so the parsed number lands directly in the colour
    // channel.
    if (float* c = FindChannel(*this, name)) TextToFloat(text, *c);
}

void ColorAffector::LoadParams(const Lua::StackValue& t) {
    Lua::ReadColor(start_color_min, t["start_color_min"]);
    Lua::ReadColor(start_color_max, t["start_color_max"]);
    Lua::ReadColor(end_color, t["end_color"]);
    Lua::StackValue end_max = t["end_color_max"];
    // Anything but a table, an absent key included, makes the upper bound equal to end_color, so
    // all particles end on one colour.
    if (end_max.IsTable()) {
        Lua::ReadColor(end_color_max, end_max);
    } else {
        end_color_max = end_color;
    }
}

std::string ColorAffector::SaveParamsToLua() const {
    return FormatLuaColor("start_color_min", start_color_min) + FormatLuaColor("start_color_max", start_color_max) +
           FormatLuaColor("end_color", end_color) + FormatLuaColor("end_color_max", end_color_max);
}

// ---- registration --------------------------------------------------------------

void RegisterAffectors() {
    // Register gives back the slot for a type name, and the maker is assigned to it. The names are
    // the same ones SaveToLua writes as type, so changing kTypeName would cut saved tables off
    // from their maker.
    Factory<Affector>& f = Factory<Affector>::Instance();
    f.Register(LinearForceAffector::kTypeName) = Make<LinearForceAffector>;
    f.Register(RadialForceAffector::kTypeName) = Make<RadialForceAffector>;
    f.Register(TangentialForceAffector::kTypeName) = Make<TangentialForceAffector>;
    f.Register(RotationAffector::kTypeName) = Make<RotationAffector>;
    f.Register(ScaleAffector::kTypeName) = Make<ScaleAffector>;
    f.Register(ColorAffector::kTypeName) = Make<ColorAffector>;
}

}  // namespace tern_engine
