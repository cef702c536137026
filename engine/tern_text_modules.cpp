/*
 * Computes where each letter of a text node stands, frame by frame, for three animations. Update
 * moves the clock on, then asks the concrete class for each letter's transform, which depends only
 * on that clock, the letter's index and the parameters, so no state is kept per letter. Parameters
 * travel by two routes: Load and SaveToLua use Lua keys, GetParam and SetParam use text values
 * under listed names.
 */
#include "engine/tern_text_modules.h"

#include <cmath>

#include <boost/format.hpp>

#include "engine/tern_fx_track.h"
#include "engine/tern_lua.h"
#include "engine/tern_text_node.h"

namespace tern_engine {

namespace {

const float kPi = 3.1415927f;

float ReadFloat(const Lua::StackValue& d, const char* key) { return static_cast<float>(d[key].ToFloat()); }

template <class M>
ModulePtr Make() {
    return std::make_shared<M>();
}

}  // namespace

void CFXTextModule::Update(Node* node, float dt) {
    time_ += dt;
    auto* text = dynamic_cast<TextNode*>(node);
    if (!text) return;
    LetterNodeList& letters = text->GetLetters();
    for (int i = 0; i < letters.Count(); ++i) letters.SetLetterTransform(i, LetterTransform(i));
}

// ---- move ------------------------------------------------------------------

NodeTransform CFXTextMoveModule::LetterTransform(int index) const {
    // Letter 3 with delay 0.2 and velocity 200 at time 1.0 has travelled (1.0 - 0.6) * 200 = 80
    // pixels. A negative result means its turn has not come, and f stays 0.
    const float travelled = (time_ - static_cast<float>(index) * delay_) * velocity_;
    float f = 0;
    if (travelled >= 0) {
        const float distance = std::sqrt(dx_ * dx_ + dy_ * dy_);
        if (travelled > distance) {
            f = 1;
        } else if (distance == 0) {
            // Reached only when travelled is 0 too; without this case 0 / 0 would give NaN.
            f = 0;
        } else {
            f = travelled / distance;
        }
    }
    // f is the share of the full offset. Sliding in, it falls from 1 to 0: 80 of 300 pixels
    // travelled leave 0.733, so dy = -300 gives y = -220.
    if (mode_ == 0) f = 1 - f;
    NodeTransform t;
    t.x = f * dx_;
    t.y = f * dy_;
    return t;
}

void CFXTextMoveModule::Load(const Lua::StackValue& d) {
    dx_ = ReadFloat(d, "dx");
    dy_ = ReadFloat(d, "dy");
    mode_ = d["mode"].ToInt();
    delay_ = ReadFloat(d, "delay");
    velocity_ = ReadFloat(d, "velocity");
}

std::string CFXTextMoveModule::SaveToLua() const {
    // The keys must stay those that Load reads; the clock is not saved.
    return (boost::format("{ name = \"move\", dx = %1%, dy = %2%, mode = %3%, delay = %4%, velocity = %5% }") % dx_ %
            dy_ % mode_ % delay_ % velocity_)
        .str();
}

std::vector<std::string> CFXTextMoveModule::GetParamNames() const {
    // The first two differ from the Lua keys dx and dy; GetParam and SetParam must match this
    // list.
    return {"delta_x", "delta_y", "velocity", "delay", "mode"};
}

std::string CFXTextMoveModule::GetParam(const std::string& name) const {
    if (name == "delta_x") return FloatToText(dx_);
    if (name == "delta_y") return FloatToText(dy_);
    if (name == "velocity") return FloatToText(velocity_);
    if (name == "delay") return FloatToText(delay_);
    if (name == "mode") return IntToText(mode_);
    return {};
}

// An unknown name changes nothing. The clock is not reset, so a new velocity or delay applies to
// all the time elapsed and letters can jump.
void CFXTextMoveModule::SetParam(const std::string& name, const std::string& text) {
    if (name == "delta_x") TextToFloat(text, dx_);
    else if (name == "delta_y") TextToFloat(text, dy_);
    else if (name == "velocity") TextToFloat(text, velocity_);
    else if (name == "delay") TextToFloat(text, delay_);
    else if (name == "mode") TextToInt(text, mode_);
}

// ---- zoom ------------------------------------------------------------------

NodeTransform CFXTextZoomModule::LetterTransform(int index) const {
    const float a = (time_ - static_cast<float>(index) * delay_) * velocity_;
    // Half a sine wave, once per letter. With scale 3, a = pi / 2 gives 1 * 2 + 1 = 3, while both
    // ends give 1, so the letter meets its resting size smoothly.
    const float s = a > 0 && a < kPi ? std::sin(a) * (scale_ - 1) + 1 : 1.0f;
    NodeTransform t;
    t.hscale = t.vscale = s;
    return t;
}

void CFXTextZoomModule::Load(const Lua::StackValue& d) {
    scale_ = ReadFloat(d, "scale");
    velocity_ = ReadFloat(d, "velocity");
    delay_ = ReadFloat(d, "delay");
}

std::string CFXTextZoomModule::SaveToLua() const {
    return (boost::format("{ name = \"zoom\", scale = %1%, velocity = %2%, delay = %3% }") % scale_ % velocity_ %
            delay_)
        .str();
}

std::vector<std::string> CFXTextZoomModule::GetParamNames() const { return {"scale", "delay", "velocity"}; }

std::string CFXTextZoomModule::GetParam(const std::string& name) const {
    if (name == "scale") return FloatToText(scale_);
    if (name == "delay") return FloatToText(delay_);
    if (name == "velocity") return FloatToText(velocity_);
    return {};
}

void CFXTextZoomModule::SetParam(const std::string& name, const std::string& text) {
    if (name == "scale") TextToFloat(text, scale_);
    else if (name == "delay") TextToFloat(text, delay_);
    else if (name == "velocity") TextToFloat(text, velocity_);
}

// ---- wave ------------------------------------------------------------------

NodeTransform CFXTextWaveModule::LetterTransform(int index) const {
    NodeTransform t;
    // The index shifts the clock before frequency multiplies it: with velocity 200 and frequency
    // 5, neighbours are 1000 radians apart, about 0.97 past whole turns. No letter waits for a
    // start, and the motion has no end.
    t.y = std::sin((static_cast<float>(index) * velocity_ + time_) * frequency_) * amplitude_;
    return t;
}

void CFXTextWaveModule::Load(const Lua::StackValue& d) {
    amplitude_ = ReadFloat(d, "amplitude");
    frequency_ = ReadFloat(d, "frequency");
    velocity_ = ReadFloat(d, "velocity");
}

std::string CFXTextWaveModule::SaveToLua() const {
    return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3% }") % amplitude_ %
            frequency_ % velocity_)
        .str();
}

std::vector<std::string> CFXTextWaveModule::GetParamNames() const { return {"amplitude", "frequency", "velocity"}; }

std::string CFXTextWaveModule::GetParam(const std::string& name) const {
    if (name == "amplitude") return FloatToText(amplitude_);
    if (name == "frequency") return FloatToText(frequency_);
    if (name == "velocity") return FloatToText(velocity_);
    return {};
}

void CFXTextWaveModule::SetParam(const std::string& name, const std::string& text) {
    if (name == "amplitude") TextToFloat(text, amplitude_);
    else if (name == "frequency") TextToFloat(text, frequency_);
    else if (name == "velocity") TextToFloat(text, velocity_);
}

void RegisterTextModules(ModuleRegistry& registry) {
    // Each name is also what the class returns from GetName and writes in SaveToLua.
    registry.Register("wave", Make<CFXTextWaveModule>);
    registry.Register("zoom", Make<CFXTextZoomModule>);
    registry.Register("move", Make<CFXTextMoveModule>);
}

}  // namespace tern_engine
