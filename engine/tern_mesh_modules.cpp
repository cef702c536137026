/*
 * Drives the vertices of a distortion mesh with sine waves and moves the modules' settings to and
 * from Lua and text parameters. Update advances the clock, measures the mesh, fills a MeshFrame
 * with the handled range and current envelope, and passes it to the concrete module's Reshape.
 * Reshape writes complete positions worked out from the clock, so nothing accumulates between
 * frames. Loading, saving and parameter access are written once in MeshModuleKind and walk the
 * module's Fields() list.
 */
#include "engine/tern_mesh_modules.h"

#include <cmath>
#include <limits>

#include <boost/format.hpp>

#include "engine/tern_fx_track.h"
#include "engine/tern_lua.h"
#include "engine/tern_math.h"
#include "engine/tern_mesh_node.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {

const float kPi = 3.1415927f;
const float kHalfPi = 1.5707964f;

template <class M>
ModulePtr Make() {
    return std::make_shared<M>();
}

// Shading of a crest: 1 in the troughs (v = -A) down to 1 - darkness on the
// crests (v = A), faded along with the envelope.
float Brightness(float envelope, float amplitude, float darkness, float v) {
    // Avoids dividing by zero once the envelope has faded out; a negative or NaN envelope also
    // ends here, unshaded. With envelope 5, amplitude 10 and darkness 0.1, v = 5 gives 0.95, v = 0
    // gives 0.975 and v = -5 gives 1.
    if (!(envelope > 0)) return 1;
    return 1 - (envelope / amplitude) * (darkness - (envelope - v) * darkness / (2 * envelope));
}

// 1 along the middle lines (0, +-pi/2, +-pi) falling linearly to 0 on the
// diagonals (+-alpha, +-(pi - alpha)), for 0 < alpha < pi/2.
float MiddleLineWeight(float theta, float alpha) {
    // The weight is symmetric about zero, so only one half-turn needs its four ramps. With alpha =
    // pi/4, theta = pi/8 gives 0.5, pi/4 gives 0 and pi/2 gives 1.
    const float t = std::fabs(theta);
    if (t <= alpha) return 1 - t / alpha;
    if (t <= kHalfPi) return (t - alpha) / (kHalfPi - alpha);
    if (t <= kPi - alpha) return 1 - (t - kHalfPi) / (kHalfPi - alpha);
    return (t - (kPi - alpha)) / alpha;
}

std::string FormatValue(float v) { return (boost::format("%1%") % v).str(); }

}  // namespace

// ---- common ----------------------------------------------------------------------

float CFXMeshModule::Envelope() const {
    // Tested first, so fade-in wins where the two fades overlap. Amplitude 10 with fade_in_time 2
    // gives 2.5 at 0.5 s.
    if (time_ < fade_in_time) return Lerp(0, amplitude, time_ / fade_in_time);
    if (fade_out_start > 0 && time_ > fade_out_start) {
        const float d = time_ - fade_out_start;
        // d is above 0 here, so passing the test also means a positive divisor. A fade_out_time
        // left at -1 fails it, and the envelope drops straight to 0 after fade_out_start.
        return d < fade_out_time ? Lerp(amplitude, 0, d / fade_out_time) : 0;
    }
    return amplitude;
}

void CFXMeshModule::Update(Node* node, float dt) {
    time_ += dt;
    auto* mesh = dynamic_cast<DistortionMeshNode*>(node);
    if (!mesh) return;
    MeshFrame f;
    f.rows = mesh->GetRows();
    f.columns = mesh->GetColumns();
    float x, y;
    mesh->GetMeshRect(&x, &y, &f.width, &f.height);
    f.envelope = Envelope();
    // A negative border would reach outside the grid.
    const int b = border > 0 ? border : 0;
    f.first_column = f.first_row = b;
    f.end_column = f.columns - b;
    f.end_row = f.rows - b;
    // With 10 columns, border 1 handles columns 1 to 8, while border 5 gives first 5 and end 5 and
    // the frame is skipped. An empty grid stops here too. Since SetGrid stores anything below 2 x
    // 2 as empty, Reshape can divide by columns - 1 and rows - 1.
    if (f.first_column >= f.end_column || f.first_row >= f.end_row) return;
    Reshape(*mesh, f);
}

template <class Module>
void MeshModuleKind<Module>::Load(const Lua::StackValue& d) {
    Module& self = static_cast<Module&>(*this);
    for (const MeshField<Module>& field : Module::Fields()) {
        Lua::StackValue value = d[field.lua_key];
        // The border is an int in the base class and its entry has a null member pointer, so it
        // must be caught before self.*field.value is used.
        if (field.unit == MeshFieldUnit::kBorder) {
            border = value.ToInt();
        } else if (field.unit == MeshFieldUnit::kSeconds) {
            if (value.IsNumber()) self.*field.value = static_cast<float>(value.ToFloat());
        } else {
            self.*field.value = static_cast<float>(value.ToFloat());
        }
    }
}

// Builds a Lua table as text with the keys Load reads. A new rect module gives { name = "rect",
// amplitude = 0.4, frequency = 7, border = 0, fade_in_time = -1, fade_out_start = -1,
// fade_out_time = -1 }.
template <class Module>
std::string MeshModuleKind<Module>::SaveToLua() const {
    const Module& self = static_cast<const Module&>(*this);
    std::string s = "{ name = \"" + GetName() + "\"";
    for (const MeshField<Module>& field : Module::Fields()) {
        s += std::string(", ") + field.lua_key + " = ";
        s += field.unit == MeshFieldUnit::kBorder ? std::to_string(border) : FormatValue(self.*field.value);
    }
    return s + " }";
}

template <class Module>
std::vector<std::string> MeshModuleKind<Module>::GetParamNames() const {
    std::vector<std::string> names;
    for (const MeshField<Module>& field : Module::Fields()) names.push_back(field.param_name);
    return names;
}

template <class Module>
std::string MeshModuleKind<Module>::GetParam(const std::string& name) const {
    const Module& self = static_cast<const Module&>(*this);
    for (const MeshField<Module>& field : Module::Fields()) {
        if (name != field.param_name) continue;
        switch (field.unit) {
            case MeshFieldUnit::kBorder: return IntToText(border);
            case MeshFieldUnit::kSeconds: return FloatToText(self.*field.value * 1000);
            // The cast drops the fraction: 1 radian is about 57.3 degrees and reads as 57, so
            // feeding the text back to SetParam shifts the angle slightly.
            case MeshFieldUnit::kDegrees: return IntToText(static_cast<int>(RadToDeg(self.*field.value)));
            case MeshFieldUnit::kPlain: return FloatToText(self.*field.value);
        }
    }
    return {};
}

template <class Module>
void MeshModuleKind<Module>::SetParam(const std::string& name, const std::string& text) {
    Module& self = static_cast<Module&>(*this);
    for (const MeshField<Module>& field : Module::Fields()) {
        if (name != field.param_name) continue;
        if (field.unit == MeshFieldUnit::kBorder) {
            TextToInt(text, border);
        } else if (field.unit == MeshFieldUnit::kPlain) {
            TextToFloat(text, self.*field.value);
        } else {
            // Converted fields keep their value when the text does not parse.
            float parsed = std::numeric_limits<float>::quiet_NaN();
            TextToFloat(text, parsed);
            // NaN still present after the call means no number was read. Otherwise 500 for a time
            // is stored as 0.5 s, and 180 for an angle as about 3.14.
            if (std::isnan(parsed)) return;
            self.*field.value = field.unit == MeshFieldUnit::kSeconds ? parsed * 0.001f : DegToRad(parsed);
        }
        return;
    }
}

// The member templates are defined in this source file, so other files link to the versions
// instantiated here. A new module kind needs its own line, after the definitions above.
template class MeshModuleKind<CFXMeshWaveModule>;
template class MeshModuleKind<CFXMeshRectModule>;
template class MeshModuleKind<CFXMeshTwistModule>;
template class MeshModuleKind<CFXMeshFlagModule>;

// ---- wave ------------------------------------------------------------------------

const std::vector<MeshField<CFXMeshWaveModule>>& CFXMeshWaveModule::Fields() {
    typedef CFXMeshWaveModule M;
    // Built on the first call and shared by all wave modules. A row here is what brings a setting
    // into Load, SaveToLua, GetParam and SetParam.
    static const std::vector<MeshField<M>> fields = {
        {"amplitude", "amplitude", MeshFieldUnit::kPlain, &M::amplitude},
        {"frequency", "frequency", MeshFieldUnit::kPlain, &M::frequency},
        {"velocity", "velocity", MeshFieldUnit::kPlain, &M::velocity},
        {"darkness", "dark_coef", MeshFieldUnit::kPlain, &M::darkness},
        {"border", "border", MeshFieldUnit::kBorder, nullptr},
        {"fade_in_time", "fade_in_time", MeshFieldUnit::kSeconds, &M::fade_in_time},
        {"fade_out_start", "fade_out_start", MeshFieldUnit::kSeconds, &M::fade_out_start},
        {"fade_out_time", "fade_out_time", MeshFieldUnit::kSeconds, &M::fade_out_time},
    };
    return fields;
}

// Pushes vertices along the line from the middle by a sine that lags with distance. With the
// default frequency 5 and velocity 100, crests lie 2 * pi * 100 / 5, about 126 pixels, apart.
void CFXMeshWaveModule::Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const {
    const float A = f.envelope;
    for (int c = f.first_column; c < f.end_column; ++c) {
        for (int r = f.first_row; r < f.end_row; ++r) {
            const float dx0 = static_cast<float>(c) * f.width / static_cast<float>(f.columns) - f.width / 2;
            const float dy0 = static_cast<float>(r) * f.height / static_cast<float>(f.rows) - f.height / 2;
            const float dist = std::sqrt(dx0 * dx0 + dy0 * dy0);
            // A negative velocity turns the delay into a lead, so the ripples run inward.
            const float delay = velocity != 0 ? dist / velocity : 0;
            const float v = A * std::sin((time_ - delay) * frequency);
            // Dividing by dist gives a unit direction: (30, 40) with v = 10 moves the vertex by
            // (6, 8). At dist 0 there is no direction, so the vertex stays put but is still
            // shaded.
            if (dist > 0) {
                mesh.SetVertexOffset(c, r, v * dx0 / dist, v * dy0 / dist, 0);
            } else {
                mesh.SetVertexOffset(c, r, 0, 0, 0);
            }
            const float b = Brightness(A, amplitude, darkness, v);
            mesh.SetVertexColor(c, r, ColorRGBA(b, b, b, 1));
        }
    }
}

// ---- rect ------------------------------------------------------------------------

const std::vector<MeshField<CFXMeshRectModule>>& CFXMeshRectModule::Fields() {
    typedef CFXMeshRectModule M;
    static const std::vector<MeshField<M>> fields = {
        {"amplitude", "amplitude", MeshFieldUnit::kPlain, &M::amplitude},
        {"frequency", "frequency", MeshFieldUnit::kPlain, &M::frequency},
        {"border", "border", MeshFieldUnit::kBorder, nullptr},
        {"fade_in_time", "fade_in_time", MeshFieldUnit::kSeconds, &M::fade_in_time},
        {"fade_out_start", "fade_out_start", MeshFieldUnit::kSeconds, &M::fade_out_start},
        {"fade_out_time", "fade_out_time", MeshFieldUnit::kSeconds, &M::fade_out_time},
    };
    return fields;
}

// Scales each handled vertex's distance from the centre by u. The diagonals have weight 0 and keep
// u = 1; on the middle lines u = 1 - k, so k = 0.4 pulls them in to 60 percent and k = -0.4 pushes
// them out to 140 percent.
void CFXMeshRectModule::Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const {
    const float k = f.envelope * std::cos(frequency * time_);
    const float last_column = static_cast<float>(f.columns - 1), last_row = static_cast<float>(f.rows - 1);
    // The direction of the corners in index space, rows along the first axis.
    const float alpha = std::atan2(last_column, last_row);
    for (int c = f.first_column; c < f.end_column; ++c) {
        for (int r = f.first_row; r < f.end_row; ++r) {
            // Uses the same axis order as alpha, so corners get weight 0. With 9 columns and 5
            // rows the last corner has atan2(4, 2), the same angle as alpha = atan2(8, 4).
            const float theta = std::atan2(static_cast<float>(c) - last_column / 2, static_cast<float>(r) - last_row / 2);
            const float u = 1 - std::sin(MiddleLineWeight(theta, alpha) * kHalfPi) * k;
            const float dx0 = static_cast<float>(c) * f.width / last_column - f.width / 2;
            const float dy0 = static_cast<float>(r) * f.height / last_row - f.height / 2;
            mesh.SetVertexOffset(c, r, u * dx0, u * dy0, 1);
        }
    }
}

// ---- twist -----------------------------------------------------------------------

const std::vector<MeshField<CFXMeshTwistModule>>& CFXMeshTwistModule::Fields() {
    typedef CFXMeshTwistModule M;
    static const std::vector<MeshField<M>> fields = {
        {"amplitude", "amplitude", MeshFieldUnit::kPlain, &M::amplitude},
        {"frequency", "frequency", MeshFieldUnit::kPlain, &M::frequency},
        {"twist", "twist_coef", MeshFieldUnit::kPlain, &M::twist},
        {"border", "border", MeshFieldUnit::kBorder, nullptr},
        {"fade_in_time", "fade_in_time", MeshFieldUnit::kSeconds, &M::fade_in_time},
        {"fade_out_start", "fade_out_start", MeshFieldUnit::kSeconds, &M::fade_out_start},
        {"fade_out_time", "fade_out_time", MeshFieldUnit::kSeconds, &M::fade_out_time},
    };
    return fields;
}

// Rotates vertices about the centre by an angle proportional to their distance, which itself does
// not change. The defaults peak at 2 * 0.003 = 0.006 radians per pixel, so a vertex 100 pixels out
// swings up to 0.6 radians either way.
void CFXMeshTwistModule::Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const {
    const float turn_per_pixel = std::sin(frequency * time_) * f.envelope * twist;
    const float last_column = static_cast<float>(f.columns - 1), last_row = static_cast<float>(f.rows - 1);
    for (int c = f.first_column; c < f.end_column; ++c) {
        for (int r = f.first_row; r < f.end_row; ++r) {
            // Dividing by last_column matches the mesh's cell width. With 5 columns over 200
            // pixels, column 1 gives 50 - 100 = -50; mode 1 adds the centre's 100 back, so a turn
            // of 0 lands on the undistorted place.
            const float dx0 = static_cast<float>(c) * f.width / last_column - f.width / 2;
            const float dy0 = static_cast<float>(r) * f.height / last_row - f.height / 2;
            const float phi = std::sqrt(dx0 * dx0 + dy0 * dy0) * turn_per_pixel;
            const float cs = std::cos(phi), sn = std::sin(phi);
            mesh.SetVertexOffset(c, r, dx0 * cs - dy0 * sn, dx0 * sn + dy0 * cs, 1);
        }
    }
}

// ---- flag ------------------------------------------------------------------------

const std::vector<MeshField<CFXMeshFlagModule>>& CFXMeshFlagModule::Fields() {
    typedef CFXMeshFlagModule M;
    static const std::vector<MeshField<M>> fields = {
        {"amplitude", "amplitude", MeshFieldUnit::kPlain, &M::amplitude},
        {"frequency", "frequency", MeshFieldUnit::kPlain, &M::frequency},
        {"velocity", "velocity", MeshFieldUnit::kPlain, &M::velocity},
        {"darkness", "dark_coef", MeshFieldUnit::kPlain, &M::darkness},
        {"border", "border", MeshFieldUnit::kBorder, nullptr},
        {"angle", "angle", MeshFieldUnit::kDegrees, &M::angle},
        {"fade_in_time", "fade_in_time", MeshFieldUnit::kSeconds, &M::fade_in_time},
        {"fade_out_start", "fade_out_start", MeshFieldUnit::kSeconds, &M::fade_out_start},
        {"fade_out_time", "fade_out_time", MeshFieldUnit::kSeconds, &M::fade_out_time},
    };
    return fields;
}

// Moves the handled vertices along one fixed slant, half as far in x as in y, whatever the angle;
// angle only decides how the phase spreads over the mesh.
void CFXMeshFlagModule::Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const {
    const float A = f.envelope;
    for (int c = f.first_column; c < f.end_column; ++c) {
        for (int r = f.first_row; r < f.end_row; ++r) {
            const hgeVector p(static_cast<float>(c) * f.width / static_cast<float>(f.columns),
                              static_cast<float>(r) * f.height / static_cast<float>(f.rows));
            const float length = p.Length();
            // The length of p along the direction the wave runs.
            const float proj = length > 0 ? length * std::cos(angle - p.Angle()) : 0;
            // lag is added to the clock, so vertices farther along angle run ahead: at velocity
            // 200, one 100 pixels along has the phase the top-left corner reaches 0.5 s later.
            const float lag = velocity != 0 ? proj / velocity : 0;
            const float g = A * std::sin((lag + time_) * frequency);
            mesh.SetVertexOffset(c, r, g / 2, g, 0);
            const float b = Brightness(A, amplitude, darkness, g);
            mesh.SetVertexColor(c, r, ColorRGBA(b, b, b, 1));
        }
    }
}

// ---- registration ------------------------------------------------------------------

void RegisterMeshModules(ModuleRegistry& registry) {
    // Each key equals its class's GetName(), which SaveToLua writes as the name. Change the two
    // together, or saved text names a module that is not registered.
    registry.Register("flag", Make<CFXMeshFlagModule>);
    registry.Register("twist", Make<CFXMeshTwistModule>);
    registry.Register("rect", Make<CFXMeshRectModule>);
    registry.Register("wave", Make<CFXMeshWaveModule>);
}

}  // namespace tern_engine
